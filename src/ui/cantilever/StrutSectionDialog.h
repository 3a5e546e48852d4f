#pragma once
// Opened by the 选型 button of the rope and strut dialog, on that dialog's copy of the ropes and struts.

#include "calc/cantilever/RopesAndStruts.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// 选择挑梁支杆: the strut's section, an angle, a tube or a channel. 确定 writes every section field of the
// copy, whichever kind is chosen; 取消 writes nothing.
class StrutSectionDialog : public QDialog
{
    Q_OBJECT
public:
    StrutSectionDialog(RopesAndStruts& wire, std::function<void()> markModified, QWidget* parent = nullptr);

    // The 49 angles, as "2号角钢b×d×r=20×3×3.5mm"; the index is the angle's typeid.
    static QStringList angleCaptions();

    // 确定 without exec(): false (nothing written, the dialog open) while the tube's entries are refused.
    bool confirm();
    // The strut kind the radio buttons choose: 1 angle, 2 tube, 3 channel; 0 when none is checked.
    int chosenKind() const;
    // Choosing a kind enables its own controls only.
    void chooseKind(int kind);

    QGroupBox* GroupBox1 = nullptr;       // 选择支杆类型
    QRadioButton* RadioButton1 = nullptr; // 角钢
    QRadioButton* RadioButton2 = nullptr; // 钢管
    QRadioButton* RadioButton3 = nullptr; // 槽钢
    QComboBox* cb_AngleIronType = nullptr;
    QLineEdit* LabeledEdit1 = nullptr; // 直径(mm)
    QLineEdit* LabeledEdit2 = nullptr; // ×壁厚(mm)
    QComboBox* cb_SlotSteelTypeS = nullptr;
    QLabel* Image1 = nullptr; // the strut kinds
    QPushButton* bt_ok = nullptr;
    QPushButton* bt_cancel = nullptr;

private:
    RopesAndStruts& m_wire;
    std::function<void()> m_markModified;
};

#pragma once
// Opened by the 支杆与拉绳 button of both cantilever scaffold pages, which keep it while the page is shown.

#include "calc/cantilever/CantileverGirder.h"
#include "calc/cantilever/RopesAndStruts.h"
#include "ui/DialogBindings.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// What the rope and strut dialog reads from its page.
struct RopeDialogContext
{
    // The beam as it will be written back: the beam dialog's copy while that dialog exists, else the object's.
    std::function<CantileverGirder()> beam;
    // The frame's 横向间距或排距 as it stands (m).
    std::function<double()> rowSpacing;
    std::function<void()> markModified;
};

// 拉绳与支撑杆设置: the rope and strut points, the ropes above and the struts below the beam, and the inner row's
// distance from the wall, on private copies, with a preview of the scheme.
class RopesAndStrutsDialog : public QDialog
{
    Q_OBJECT
public:
    RopesAndStrutsDialog(const RopesAndStruts& wire, double innerDistance, RopeDialogContext context,
                         QWidget* parent = nullptr);

    // The copies, changed by every 确定 (and the strut's section by 选型's 确定).
    const RopesAndStruts& wire() const { return m_wire; }
    double innerDistance() const { return m_innerDistance; }

    // 确定 without exec(): false (the dialog open, nothing written) while an entry or a cross-check refuses.
    bool confirm();
    void reject() override;
    // Redraws the preview from the entries; false when one it needs is not a number.
    bool drawPreview();
    // The picture 悬挑侧面图 shows for the boxes and the count as they stand (below the pictures' folder).
    QString sidePicture() const;
    // 选型: the strut's section on the copy (a seam for the tests).
    virtual void chooseStrut();

    QWidget* Panel1 = nullptr;
    QLineEdit* ed_FirstDis = nullptr;   // 第一道支撑与墙的距离(m)
    QLineEdit* ed_DisBetween = nullptr; // 支撑间距(m)
    QLineEdit* ed_HoldCount = nullptr;  // 支撑数量
    QLineEdit* ed_HPoleOuter = nullptr; // 内排架距离墙长度(m)
    QGroupBox* GroupBox2 = nullptr;     // 上部钢绳布置方式
    QCheckBox* cb_IsLaySteelWire = nullptr;
    QRadioButton* rb_parallel1 = nullptr;
    QRadioButton* rb_samePt1 = nullptr;
    QLineEdit* ed_angle1 = nullptr; // 与梁夹角(°)
    QLineEdit* ed_dis1 = nullptr;   // 与墙支点距离(m)
    QLineEdit* ed_k = nullptr;      // 钢丝绳安全系数K
    QGroupBox* GroupBox3 = nullptr; // 下部支杆布置方式
    QCheckBox* cb_IsLayHold = nullptr;
    QRadioButton* rb_parallel2 = nullptr;
    QRadioButton* rb_samePt2 = nullptr;
    QLineEdit* ed_angle2 = nullptr;
    QLineEdit* ed_dis2 = nullptr;
    QPushButton* bt_hint = nullptr; // 选型
    QLabel* Image1 = nullptr;       // the preview
    QPushButton* BitBtn1 = nullptr; // 悬挑正立面图
    QPushButton* BitBtn2 = nullptr; // 悬挑侧面图
    QPushButton* bt_ok = nullptr;
    QPushButton* bt_cancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fill();
    void applyEnabledStates();
    void changed(bool warnWhenNotANumber);
    void markModified() const;
    QLabel* labelOf(const QWidget* control) const;
    bool refuse(const QString& message);

    RopesAndStruts m_wire;
    double m_innerDistance;
    RopeDialogContext m_context;
    DialogBindings m_bindings;
    bool m_filling = false;
};

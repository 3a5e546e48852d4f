#pragma once
// Opened by the 水平支撑梁 button of the 普通悬挑架 page, which keeps it while the page is shown.

#include "calc/cantilever/CantileverGirder.h"
#include "ui/cantilever/CantileverGirderDialog.h"

// 普通悬挑架水平支撑梁设置: the beam under every pair of standing tubes, on a private copy. Choosing a section
// from a list puts the table's section values into the entries.
class CantileverBeamDialog : public CantileverGirderDialog
{
    Q_OBJECT
public:
    CantileverBeamDialog(const PlainCantileverGirder& girder, CrossCheck crossCheck, std::function<void()> markModified,
                         QWidget* parent = nullptr);

    // The copy: the object's beam when the dialog was made, changed by every 确定 since.
    const PlainCantileverGirder& girder() const { return m_girder; }

    QLineEdit* ed_SectionArea = nullptr;         // 截面积(cm²)
    QLineEdit* ed_SectionInertiaForce = nullptr; // 截面惯性矩(cm⁴)
    QLineEdit* ed_SectionResistForce = nullptr;  // 截面模量(抵抗矩)(cm³)
    QLineEdit* Edit1 = nullptr;                  // 钢材强度设计值(N/mm²): shown, not stored
    QLineEdit* ed_LenBalconyAsAnchor = nullptr;  // hidden: 阳台作为锚固段长度(m)
    SteelChoice gb1;                             // 选择钢梁参数: rb1 槽钢 with cb1, rb2 工型钢 with cb2

protected:
    void showSteel() override;
    void storeSteel() override;

private:
    void takeSection(const QString& table, int typeId);

    PlainCantileverGirder m_girder;
};

#pragma once
// Opened by the 楼板参数 button of the formwork support's page, which keeps it while the page is shown.

#include "analysis/FloorSlab.h"
#include "ui/DialogBindings.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

// 楼板强度计算参数设置: the slab whose early strength is checked, on a working copy. Its thickness must be the
// pouring thickness of the loads, which the dialog shows and holds the entry to. The bar grades listed are those of
// the code edition chosen on the page when the dialog is shown.
class FloorSlabDialog : public QDialog
{
    Q_OBJECT
public:
    // `pouringThickness` answers the loads' pouring thickness (m) as it will be written back, `edition` the code
    // edition the object will be written with (none: 2001).
    FloorSlabDialog(const FloorSlab& slab, std::function<double()> pouringThickness, std::function<qint32()> edition,
                    QWidget* parent = nullptr);

    // The 确认 step without exec(): refused (false, the bad entry focused) while an entry is rejected; otherwise
    // the entries go into the copy and the dialog is accepted.
    bool confirm();
    const FloorSlab& floorBoard() const { return m_slab; }

    static QString thicknessMismatchText() { return QStringLiteral("楼板浇筑厚度要与楼板计算厚度要相等！"); }

    QWidget* Panel1 = nullptr;
    QComboBox* CB_Steel = nullptr;    // 钢筋级别 (item index: the grade's code)
    QComboBox* cb_concrete = nullptr; // 楼板混凝土号, from the concrete table (item index)
    QLineEdit* ed_days = nullptr;     // 每层标准施工天数, whole
    QLineEdit* ed_area = nullptr;     // 每m²楼板截面的钢筋面积 (mm²)
    QLineEdit* ed_width = nullptr;    // 计算楼板的宽度 (m)
    QLineEdit* ed_height = nullptr;   // 计算楼板的厚度 (m), equal to the pouring thickness
    QLineEdit* ed_span = nullptr;     // 计算楼板的长度 (m)
    QLineEdit* ed_Temp = nullptr;     // 施工平均温度 (℃)
    QPushButton* bt_ok = nullptr;     // 确认
    QPushButton* bt_cancel = nullptr;

    void reject() override;

protected:
    // Every show refills the bar grades of the edition and the concrete grades, then the entries from the copy and
    // the thickness from the loads. A stored code a list lacks shows no selection and is kept.
    void showEvent(QShowEvent* event) override;

private:
    void fillSteelGrades();
    void fillConcreteGrades();
    void checkThickness();

    FloorSlab m_slab;
    std::function<double()> m_pouringThickness;
    std::function<qint32()> m_edition;
    DialogBindings m_bindings;
};

#pragma once
// Opened by the 地基参数 button of the parameter pages: FoundationDialog::edit(pageCopyOfGround, this).

#include "analysis/FoundationSettings.h"
#include "analysis/InputRanges.h"
#include "ui/DialogBindings.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The reduction factor kc a foundation dialog offers: the table whose rows (TypeId, TypeName, Value) the list shows,
// and the range of the entry. By default GroundDownRate and 0.01 .. 2.
struct GroundFactorTable
{
    QString table = QStringLiteral("GroundDownRate");
    InputRange range = InputRanges::bearingReduction;
};

// 地基承载力系数设置: soil kind, bearing capacity, base area and reduction factor of a private copy of the
// foundation settings.
class FoundationDialog : public QDialog
{
    Q_OBJECT
public:
    // Modal; true when closed with 确认, `ground` then assigned from the edited copy; unchanged otherwise.
    static bool edit(FoundationSettings& ground, QWidget* parent = nullptr, const GroundFactorTable& factors = {});

    explicit FoundationDialog(const FoundationSettings& ground, QWidget* parent = nullptr,
                              const GroundFactorTable& factors = {});

    // The 确认 step without exec(): refused (false, the bad entry focused) while an entry is rejected; otherwise
    // the controls go into the copy and the dialog is accepted.
    bool confirm();
    const FoundationSettings& ground() const { return m_ground; }

    QWidget* Panel1 = nullptr;
    QComboBox* cb_GroundType = nullptr;    // 地基土类型
    QLineEdit* ed_WeightBearSTD = nullptr; // 地基承载力标准值(kN/m²), 0.01 .. 9000
    QLineEdit* ed_BaseArea = nullptr;      // 基础底面扩展面积(m²), 0.01 .. 1
    QComboBox* cb_LowerType = nullptr;     // rows of the reduction-factor table (item index), the TypeId as data
    QLineEdit* ed_LowerMod = nullptr;      // 基础降低系数, in the table's range (0.01 .. 2 by default)
    QLabel* img_Ground = nullptr;          // the soil kind's table of bearing capacities
    QPushButton* bt_ok = nullptr;          // 确认
    QPushButton* bt_cancel = nullptr;

    void reject() override;

private:
    void showSoilPicture();
    void takeReductionFactor();

    FoundationSettings m_ground;
    GroundFactorTable m_factors;
    DialogBindings m_bindings;
};

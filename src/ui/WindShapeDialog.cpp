/*
 * Edits the scaffold enclosure status and the two areas AN and Aw of a private copy of the wind
 * settings. The radio buttons get ids 0, 1, … in the order of the status names, so a button's id
 * is the stored status. The two area entries are bound with a range of 0.1 to 100, and the note
 * names the code table for the edition. On 确定, a 2022-only ratio check runs first, then the shared
 * bound confirm, whose extra step copies the checked status into the copy.
 */
#include "WindShapeDialog.h"

#include "DialogFace.h"
#include "InputChecks.h"

#include "core/Messages.h"
#include "core/NumberText.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

WindShapeDialog::WindShapeDialog(const WindSettings& wind, qint32 edition, QWidget* parent)
    : QDialog(parent)
    , m_wind(wind)
    , m_edition(edition)
{
    setWindowTitle(QStringLiteral("风荷载体型系数计算"));
    applyDialogFont(this);

    Panel1 = new QWidget(this);
    rg_type = new QGroupBox(QStringLiteral("脚手架类型"), Panel1);
    rg_typeButtons = new QButtonGroup(rg_type);
    auto* options = new QVBoxLayout(rg_type);
    const QStringList types = WindSettings::scaffoldStatusNames();
    for (int i = 0; i < types.size(); ++i) {
        auto* option = new QRadioButton(types.at(i), rg_type);
        rg_typeButtons->addButton(option, i);
        options->addWidget(option);
    }
    ed_areaNoWind = new QLineEdit(Panel1);
    ed_areaWind = new QLineEdit(Panel1);
    lbl_note
        = new QLabel(edition == kEdition2022 ? QStringLiteral("注: 参见规范表4.2.6  挡风系数=1.2×(挡风面积/迎风面积)")
                                             : QStringLiteral("注: 参见规范表4.2.4  挡风系数=1.2×(挡风面积/迎风面积)"),
                     Panel1);
    bt_ok = new QPushButton(QStringLiteral("确定"), this);
    bt_cancel = new QPushButton(QStringLiteral("取消"), this);
    keepEnterForChecks(this);

    auto* grid = new QGridLayout(Panel1);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(rg_type, 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("挡风面积"), Panel1), 1, 0);
    grid->addWidget(ed_areaNoWind, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("迎风面积"), Panel1), 2, 0);
    grid->addWidget(ed_areaWind, 2, 1);
    grid->addWidget(lbl_note, 3, 0, 1, 2);

    layOutPanelAndButtons(this, Panel1, bt_ok, bt_cancel);

    m_bindings = {
        {ed_areaNoWind, &m_wind.AN, 0.1, 100},
        {ed_areaWind, &m_wind.Aw, 0.1, 100},
    };
    m_bindings.installChecks();
    m_bindings.fill();
    // A stored status with no matching button leaves every option unchecked, and confirm then
    // keeps the stored status.
    if (auto* option = rg_typeButtons->button(m_wind.ScaffoldStatus)) {
        option->setChecked(true);
    }
    editCheckOnControls(Panel1, {});

    connect(bt_ok, &QPushButton::clicked, this, &WindShapeDialog::confirm);
    connect(bt_cancel, &QPushButton::clicked, this, &WindShapeDialog::reject);
}

bool WindShapeDialog::confirm()
{
    // A scaffold enclosed by a dense safety net has φ of at least 0.8 (JGJ 130-2011 §4.2.7); the open one's φ comes
    // from Table A.0.5 and is not held here.
    const int status = rg_typeButtons->checkedId();
    // Only statuses 1 and 2 in edition 2022 are checked. Example: An 2 and Aw 3 give 1.2·2/3 = 0.8
    // and pass, while An 1 and Aw 2 give 0.6 and are refused with the focus on 挡风面积. An entry that
    // does not parse, or an Aw of zero or less, skips this check.
    if (m_edition == kEdition2022 && (status == 1 || status == 2)) {
        const std::optional<double> an = textToReal(ed_areaNoWind->text());
        const std::optional<double> aw = textToReal(ed_areaWind->text());
        if (an && aw && *aw > 0 && 1.2 * *an / *aw < 0.8 - 1e-9) { // 0.8 itself passes
            warnUser(QStringLiteral("密目式安全立网全封闭脚手架的挡风系数φ=1.2×挡风面积/迎风面积不宜小于0.8"
                                    "(JGJ 130-2011第4.2.7条)，请检查挡风面积和迎风面积！"));
            ed_areaNoWind->setFocus();
            return false;
        }
    }
    return confirmBound(*this, Panel1, m_bindings, [this] {
        if (rg_typeButtons->checkedId() >= 0) {
            m_wind.ScaffoldStatus = rg_typeButtons->checkedId();
        }
    });
}

void WindShapeDialog::reject()
{
    rejectUnlessRefused(*this, Panel1);
}

/*
 * Edits the terrain class and wind calculation height of a private copy of the wind settings. A
 * binding list ties the controls to the copy's Coarse and High fields, fills the controls and
 * installs the range checks. The height entry can be filled from the scaffold erection-height text
 * handed in at construction. In edition 2022 a label shows μz from table Uz2022 and is recomputed
 * whenever the class or the height changes. 确定 and 取消 run the shared confirm and reject steps over
 * GroupBox1.
 */
#include "WindHeightDialog.h"

#include "DialogFace.h"
#include "InputChecks.h"
#include "core/NumberText.h"
#include "refdata/ReferenceData.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <exception>

WindHeightDialog::WindHeightDialog(const WindSettings& wind, const QString& scaffoldHeightText, qint32 edition,
                                   QWidget* parent)
    : QDialog(parent)
    , m_wind(wind)
    , m_scaffoldHeightText(scaffoldHeightText)
{
    setWindowTitle(QStringLiteral("风荷载高度变化计算"));
    applyDialogFont(this);

    GroupBox1 = new QGroupBox(this);
    cb_coarse = new QComboBox(GroupBox1);
    cb_coarse->addItems(WindSettings::coarseNames());
    ed_High = new QLineEdit(GroupBox1);
    bt_takeHeight = new QPushButton(QStringLiteral("提取脚手架搭设高度"), GroupBox1);
    bt_ok = new QPushButton(QStringLiteral("确定"), this);
    bt_cancel = new QPushButton(QStringLiteral("取消"), this);
    keepEnterForChecks(this);

    auto* grid = new QGridLayout(GroupBox1);
    grid->addWidget(new QLabel(QStringLiteral("地基粗糙程度"), GroupBox1), 0, 0);
    grid->addWidget(cb_coarse, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("风荷载计算高度(m)"), GroupBox1), 1, 0);
    grid->addWidget(ed_High, 1, 1);
    grid->addWidget(bt_takeHeight, 1, 2);
    // lbl_uz stays null outside 2022, and showHeightFactor is connected only when the label
    // exists, so it never touches a null label.
    if (edition == kEdition2022) {
        lbl_uz = new QLabel(GroupBox1);
        lbl_uz->setObjectName(QStringLiteral("lbl_uz"));
        grid->addWidget(new QLabel(QStringLiteral("风荷载高度变化系数μz"), GroupBox1), 2, 0);
        grid->addWidget(lbl_uz, 2, 1, 1, 2);
    }
    grid->setColumnStretch(1, 1);

    layOutPanelAndButtons(this, GroupBox1, bt_ok, bt_cancel);

    m_bindings = {
        {cb_coarse, &m_wind.Coarse},
        {ed_High, &m_wind.High, 1, 100},
    };
    m_bindings.installChecks();
    m_bindings.fill();
    editCheckOnControls(GroupBox1, {});
    if (lbl_uz) {
        showHeightFactor();
        connect(cb_coarse, &QComboBox::currentIndexChanged, this, &WindHeightDialog::showHeightFactor);
        connect(ed_High, &QLineEdit::textChanged, this, &WindHeightDialog::showHeightFactor);
    }

    connect(bt_takeHeight, &QPushButton::clicked, this, &WindHeightDialog::takeScaffoldHeight);
    connect(bt_ok, &QPushButton::clicked, this, &WindHeightDialog::confirm);
    connect(bt_cancel, &QPushButton::clicked, this, &WindHeightDialog::reject);
}

void WindHeightDialog::takeScaffoldHeight()
{
    // Null and empty differ here: a null text leaves the entry alone, but an empty non-null text
    // clears it.
    if (!m_scaffoldHeightText.isNull()) {
        ed_High->setText(m_scaffoldHeightText);
    }
}

void WindHeightDialog::showHeightFactor()
{
    const std::optional<double> height = textToReal(ed_High->text().trimmed());
    double uz = ReferenceData::kNoRow;
    if (height && cb_coarse->currentIndex() >= 0) {
        try {
            uz = referenceData().heightFactor(QStringLiteral("Uz2022"), *height, cb_coarse->currentIndex());
        } catch (const std::exception&) {
            // no reference data: nothing to show
        }
    }
    // Only a uz of zero or more is shown; any other value clears the label.
    lbl_uz->setText(uz >= 0 ? numberText(uz) : QString());
}

bool WindHeightDialog::confirm()
{
    return confirmBound(*this, GroupBox1, m_bindings);
}

void WindHeightDialog::reject()
{
    rejectUnlessRefused(*this, GroupBox1);
}

#include "FloorSlabDialog.h"

#include "analysis/InputRanges.h"
#include "core/CodeEdition.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "core/YsError.h"
#include "refdata/ReferenceData.h"
#include "ui/DialogFace.h"
#include "ui/InputChecks.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace R = InputRanges;

FloorSlabDialog::FloorSlabDialog(const FloorSlab& slab, std::function<double()> pouringThickness,
                                 std::function<qint32()> edition, QWidget* parent)
    : QDialog(parent)
    , m_slab(slab)
    , m_pouringThickness(std::move(pouringThickness))
    , m_edition(std::move(edition))
{
    setObjectName(QStringLiteral("fm_floorBoardPara"));
    setWindowTitle(QStringLiteral("楼板强度计算参数设置"));
    applyDialogFont(this);

    Panel1 = new QWidget(this);
    auto* grid = new QGridLayout(Panel1);
    grid->setContentsMargins(0, 0, 0, 0);
    auto place = [this, grid](QWidget* control, const char* name, const QString& label) {
        control->setObjectName(QString::fromLatin1(name));
        control->setFixedWidth(110);
        auto* text = new QLabel(label, Panel1);
        text->setBuddy(control);
        const int r = grid->rowCount();
        grid->addWidget(text, r, 0);
        grid->addWidget(control, r, 1);
    };
    CB_Steel = new QComboBox(Panel1);
    fillSteelGrades();
    place(CB_Steel, "CB_Steel", QStringLiteral("钢筋级别:"));
    cb_concrete = new QComboBox(Panel1);
    place(cb_concrete, "cb_concrete", QStringLiteral("楼板混凝土号:"));
    auto edit = [this, &place](const char* name, const QString& label) {
        auto* e = new QLineEdit(Panel1);
        place(e, name, label);
        return e;
    };
    ed_days = edit("ed_days", QStringLiteral("每层标准施工天数:"));
    ed_area = edit("ed_area", QStringLiteral("每m²楼板截面的钢筋面积(mm²):"));
    ed_width = edit("ed_width", QStringLiteral("计算楼板的宽度(m):"));
    ed_height = edit("ed_height", QStringLiteral("计算楼板的厚度(m):"));
    ed_span = edit("ed_span", QStringLiteral("计算楼板的长度(m):"));
    ed_Temp = edit("ed_Temp", QStringLiteral("施工平均温度(℃):"));

    bt_ok = new QPushButton(QStringLiteral("确认"), this);
    bt_ok->setObjectName(QStringLiteral("bt_ok"));
    bt_cancel = new QPushButton(QStringLiteral("取消"), this);
    bt_cancel->setObjectName(QStringLiteral("bt_cancel"));
    layOutPanelAndButtons(this, Panel1, bt_ok, bt_cancel);
    keepEnterForChecks(this);

    m_bindings = {
        {CB_Steel, &m_slab.SteelBarType},
        {cb_concrete, &m_slab.ConcreteType},
        {ed_days, &m_slab.DaysOnPerFloor, R::daysPerStorey.min, R::daysPerStorey.max, true},
        {ed_area, &m_slab.SteelBarArea, R::slabSteelArea.min, R::slabSteelArea.max},
        {ed_width, &m_slab.Width, R::slabSize.min, R::slabSize.max},
        {ed_height, &m_slab.Height}, // its own check below: the range, then the pouring thickness
        {ed_span, &m_slab.Span, R::slabSize.min, R::slabSize.max},
        {ed_Temp, &m_slab.Temperature, R::slabTemperature.min, R::slabTemperature.max},
    };
    m_bindings.installChecks();
    setExitHandler(ed_height, [this] { checkThickness(); });
    editCheckOnControls(Panel1, {});

    connect(bt_ok, &QPushButton::clicked, this, &FloorSlabDialog::confirm);
    connect(bt_cancel, &QPushButton::clicked, this, &FloorSlabDialog::reject);
}

void FloorSlabDialog::fillSteelGrades()
{
    CB_Steel->clear();
    if (!m_edition || m_edition() != kEdition2022) {
        // codes 0–2 of ValueOffy (GB 50010-2002 Table 4.2.3-1)
        CB_Steel->addItems({QStringLiteral("Ⅰ级钢筋"), QStringLiteral("Ⅱ级钢筋"), QStringLiteral("Ⅲ级钢筋")});
        return;
    }
    // GB 50010-2010 Table 4.2.3-1, the code being the row's TypeId (HPB300 in place of HPB235)
    try {
        const SqlRows rows = referenceData().openSql(QStringLiteral("Select Type from ValueOffy2010 order by TypeId"));
        for (int i = 0; i < rows.count(); ++i) {
            CB_Steel->addItem(rows.text(i, QStringLiteral("Type")));
        }
    } catch (const YsError&) {
        // the data module warned when it failed to open; the list stays empty and the stored grade is kept
    }
}

void FloorSlabDialog::fillConcreteGrades()
{
    cb_concrete->clear();
    try {
        const SqlRows rows = referenceData().openSql(QStringLiteral("Select type from valueoffcm order by typeid"));
        for (int i = 0; i < rows.count(); ++i) {
            cb_concrete->addItem(rows.text(i, QStringLiteral("type")));
        }
    } catch (const YsError&) {
        // the data module warned when it failed to open; the list stays empty and the stored grade is kept
    }
    cb_concrete->setCurrentIndex(cb_concrete->count() > 0 ? 0 : -1);
}

void FloorSlabDialog::showEvent(QShowEvent* event)
{
    fillSteelGrades();
    fillConcreteGrades();
    m_bindings.fill();
    // a grade the list lacks shows no selection and keeps the stored value
    if (m_slab.SteelBarType >= CB_Steel->count()) {
        CB_Steel->setCurrentIndex(-1);
    }
    if (m_slab.ConcreteType < 0 || m_slab.ConcreteType >= cb_concrete->count()) {
        cb_concrete->setCurrentIndex(-1);
    }
    if (m_pouringThickness) {
        ed_height->setText(numberText(m_pouringThickness()));
    }
    QDialog::showEvent(event);
}

void FloorSlabDialog::checkThickness()
{
    const std::optional<double> entered = textToReal(ed_height->text().trimmed());
    if (!entered || !m_pouringThickness) {
        checkRealInput(ed_height, R::slabThickness.min, R::slabThickness.max); // empty or not a number
        return;
    }
    // compared as numbers: "0.120" is the pouring thickness 0.12. The pouring thickness itself is accepted even
    // outside the range (a stored value): it is corrected in the loads, and the dialog must still close.
    const double pouring = m_pouringThickness();
    if (realToText(*entered) == realToText(pouring)) {
        setInputError(false);
        return;
    }
    if (!checkRealInput(ed_height, R::slabThickness.min, R::slabThickness.max)) {
        return;
    }
    Messages::instance().showInformation(QStringLiteral("提示"), thicknessMismatchText());
    ed_height->setText(numberText(pouring));
    ed_height->setFocus();
    setInputError(true); // the dialog stays open on the thickness it was reset to
}

bool FloorSlabDialog::confirm()
{
    return confirmBound(*this, Panel1, m_bindings);
}

void FloorSlabDialog::reject()
{
    rejectUnlessRefused(*this, Panel1);
}

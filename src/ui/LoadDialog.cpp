/*
 * Edits the dead, live, other and wind load settings of a scaffold in one modal dialog that works
 * on private copies; edit() copies them back, together with the wind switch, only when 确定 is
 * pressed. The constructor builds three group boxes, binds their controls to the copies through
 * DialogBindings, and fills the stored values with the lists' signals blocked. Only then does it
 * connect the lists to lookups in the reference data. Several paths depend on edition2022(): μz is
 * then read from a table and shown rather than typed, and the handrail weight and basic wind
 * pressure come from the 2022 tables. The μz and μs buttons open sub-dialogs whose results feed
 * back through takeHeightFactor and takeShapeFactor.
 */
#include "LoadDialog.h"

#include "DialogFace.h"
#include "InputChecks.h"
#include "WindHeightDialog.h"
#include "WindShapeDialog.h"
#include "analysis/InputRanges.h"
#include "calc/ground/ScaffoldSections.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "refdata/ReferenceData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <exception>

namespace {

// The province shown for a wind setting that has none chosen yet.

QString roundedTo3(double x)
{
    // Formats to three decimals, parses that back and shows it with realToText; if the parse
    // fails, the unrounded x is shown.
    return realToText(textToReal(formatFixedDecimals(x, 3)).value_or(x));
}

void addRow(QGridLayout* grid, int row, const QString& label, QWidget* control)
{
    // The label is parented like the control and made its buddy.
    auto* text = new QLabel(label, control->parentWidget());
    text->setBuddy(control);
    grid->addWidget(text, row, 0);
    grid->addWidget(control, row, 1);
}

} // namespace

bool LoadDialog::edit(DeadLoads& staticLoad, LiveLoads& liveLoad, OtherLoads& otherLoad, WindSettings& windLoad,
                      bool& windLoadValid, const LoadDialogFrame& frame, QWidget* parent)
{
    LoadDialog dialog(staticLoad, liveLoad, otherLoad, windLoad, windLoadValid, frame, parent);
    // When the dialog is refused or cancelled, none of the five outputs changes.
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    staticLoad.assign(dialog.staticLoad());
    liveLoad.assign(dialog.liveLoad());
    otherLoad.assign(dialog.otherLoad());
    windLoad.assign(dialog.windLoad());
    windLoadValid = dialog.windLoadValid();
    return true;
}

LoadDialog::LoadDialog(const DeadLoads& staticLoad, const LiveLoads& liveLoad, const OtherLoads& otherLoad,
                       const WindSettings& windLoad, bool windLoadValid, const LoadDialogFrame& frame, QWidget* parent)
    : QDialog(parent)
    , m_windLoadValid(windLoadValid)
    , m_frame(frame)
{
    // All edits go to these copies; the caller's objects change only in edit().
    m_static.assign(staticLoad);
    m_live.assign(liveLoad);
    m_other.assign(otherLoad);
    m_wind.assign(windLoad);
    setWindowTitle(QStringLiteral("荷载参数设置"));
    applyDialogFont(this);

    Panel1 = new QWidget(this);
    gb_live = new QGroupBox(QStringLiteral(" 活荷载参数 "), Panel1);
    gb_wind = new QGroupBox(QStringLiteral(" 风荷载参数 "), Panel1);
    gb_static = new QGroupBox(QStringLiteral(" 静荷载参数 "), Panel1);

    CB_purpose = new QComboBox(gb_live);
    CB_purpose->addItems(LiveLoads::purposeNames());
    ed_ConstructLoad = new QLineEdit(gb_live);
    ed_ConstructFloor = new QLineEdit(gb_live);
    auto* live = new QGridLayout(gb_live);
    addRow(live, 0, QStringLiteral("脚手架用途"), CB_purpose);
    addRow(live, 1, QStringLiteral("施工荷载均布参数(kN/m²)"), ed_ConstructLoad);
    addRow(live, 2, QStringLiteral("同时施工层数"), ed_ConstructFloor);
    live->setColumnStretch(1, 1);

    cb_isWind = new QCheckBox(QStringLiteral("考虑风荷载"), gb_wind);
    cb_Province = new QComboBox(gb_wind);
    CB_area = new QComboBox(gb_wind);
    Ed_Wo = new QLineEdit(gb_wind);
    bt_uz = new QPushButton(QStringLiteral("风荷载高度变化系数μz:"), gb_wind);
    Ed_uz = new QLineEdit(gb_wind);
    bt_us = new QPushButton(QStringLiteral("风荷载体型系数μs:"), gb_wind);
    Ed_us = new QLineEdit(gb_wind);
    auto* wind = new QGridLayout(gb_wind);
    wind->addWidget(cb_isWind, 0, 0, 1, 2);
    auto* place = new QHBoxLayout;
    auto* provinceLabel = new QLabel(QStringLiteral("省"), gb_wind);
    provinceLabel->setBuddy(cb_Province);
    auto* areaLabel = new QLabel(QStringLiteral("地区"), gb_wind);
    areaLabel->setBuddy(CB_area);
    place->addWidget(provinceLabel);
    place->addWidget(cb_Province, 1);
    place->addWidget(areaLabel);
    place->addWidget(CB_area, 1);
    wind->addLayout(place, 1, 0, 1, 2);
    addRow(wind, 2, QStringLiteral("基本风压Wo(kN/m²)"), Ed_Wo);
    wind->addWidget(bt_uz, 3, 0);
    wind->addWidget(Ed_uz, 3, 1);
    wind->addWidget(bt_us, 4, 0);
    wind->addWidget(Ed_us, 4, 1);
    wind->setColumnStretch(1, 1);

    ed_poleDeadWeight = new QLineEdit(gb_static);
    ed_poleDeadWeight->setEnabled(false);
    cb_ScaffoldBoardType = new QComboBox(gb_static);
    cb_ScaffoldBoardType->addItems(DeadLoads::scaffoldBoardTypeNames());
    ed_BoardDeadWeight = new QLineEdit(gb_static);
    cb_BalusterType = new QComboBox(gb_static);
    cb_BalusterType->addItems(DeadLoads::balusterTypeNames());
    ed_BalusterDeadWeight = new QLineEdit(gb_static);
    ed_safewareDeadWeight = new QLineEdit(gb_static);
    ed_ScaffoldBoardLayer = new QLineEdit(gb_static);
    auto* dead = new QGridLayout(gb_static);
    addRow(dead, 0, QStringLiteral("每米立杆数承受的结构自重标准(kN/m)"), ed_poleDeadWeight);
    addRow(dead, 1, QStringLiteral("脚手板类别"), cb_ScaffoldBoardType);
    addRow(dead, 2, QStringLiteral("脚手板自重标准值(kN/m²)"), ed_BoardDeadWeight);
    addRow(dead, 3, QStringLiteral("脚手板铺设层数"), ed_ScaffoldBoardLayer);
    addRow(dead, 4, QStringLiteral("栏杆挡板类别"), cb_BalusterType);
    addRow(dead, 5, QStringLiteral("栏杆挡脚板自重标准值(kN/m)"), ed_BalusterDeadWeight);
    addRow(dead, 6, QStringLiteral("安全设施与安全网(kN/m²)"), ed_safewareDeadWeight);
    dead->setColumnStretch(1, 1);
    dead->setRowStretch(7, 1);

    auto* panel = new QGridLayout(Panel1);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(gb_live, 0, 0);
    panel->addWidget(gb_wind, 1, 0);
    panel->addWidget(gb_static, 0, 1, 2, 1);
    panel->setRowStretch(1, 1);

    bt_ok = new QPushButton(QStringLiteral("确定"), this);
    bt_cancel = new QPushButton(QStringLiteral("取消"), this);
    layOutPanelAndButtons(this, Panel1, bt_ok, bt_cancel);
    keepEnterForChecks(this);

    // Each entry links a control to a field of the copies, and the two numbers after the field
    // give the range the entry is checked against. Entries given no range, such as the disabled
    // pole dead weight, get no bounds here.
    m_bindings = {
        {ed_ConstructLoad, &m_live.ConstructSTDValue, InputRanges::constructionLoad.min,
         InputRanges::constructionLoad.max},
        {CB_purpose, &m_live.Purpose},
        {Ed_Wo, &m_wind.Wo, InputRanges::basicWindPressure.min, InputRanges::basicWindPressure.max},
        // in 2022 the edit shows the table's μz and stores nothing: no range to check, and the stored μz stays
        edition2022()
            ? DialogBindings::Entry{Ed_uz, &m_tableUz}
            : DialogBindings::Entry{Ed_uz, &m_wind.Uz, InputRanges::heightFactor.min, InputRanges::heightFactor.max},
        {Ed_us, &m_wind.Us, InputRanges::shapeFactor.min, InputRanges::shapeFactor.max},
        {ed_poleDeadWeight, &m_static.DeadWeightPoleSTD},
        {ed_BoardDeadWeight, &m_static.ScaffoldBoardDeadWeight, InputRanges::boardDeadWeight.min,
         InputRanges::boardDeadWeight.max},
        {ed_BalusterDeadWeight, &m_static.BalusterDeadWeight, InputRanges::railDeadWeight.min,
         InputRanges::railDeadWeight.max},
        {ed_safewareDeadWeight, &m_static.SafeWareDeadWeight, InputRanges::safetyNetDeadWeight.min,
         InputRanges::safetyNetDeadWeight.max},
        {ed_ScaffoldBoardLayer, &m_static.ScaffoldBoardLayer, InputRanges::boardLayers.min,
         InputRanges::boardLayers.max},
        {cb_ScaffoldBoardType, &m_static.ScaffoldBoardType},
        {cb_BalusterType, &m_static.BalusterType},
        {ed_ConstructFloor, &m_other.ConstructFloor, InputRanges::storeysWorked.min, InputRanges::storeysWorked.max},
        {cb_isWind, &m_windLoadValid},
    };
    m_bindings.installChecks();
    {
        // The three lists whose handlers look values up are held during the fill, and their
        // lookups are connected only further down, so the stored load and weights survive loading.
        const QSignalBlocker purpose(CB_purpose);
        const QSignalBlocker board(cb_ScaffoldBoardType);
        const QSignalBlocker baluster(cb_BalusterType);
        m_bindings.fill();
    }
    if (edition2022()) {
        // Read-only and painted in the window colour; the value comes from showTableHeightFactor
        // using m_wind.High and m_wind.Coarse.
        Ed_uz->setReadOnly(true);
        QPalette shown = Ed_uz->palette(); // looks like what it is: a value shown, not an entry
        shown.setColor(QPalette::Base, shown.color(QPalette::Window));
        Ed_uz->setPalette(shown);
        Ed_uz->setToolTip(QStringLiteral("按GB 50009-2012表8.2.1由计算高度和地面粗糙度类别查得"));
        showTableHeightFactor();
    }
    // the frame's dead load follows the page's current step, spacing, rows and tube, never the stored value
    const SqlRows tube
        = referenceData().openSql(QStringLiteral("select * from TraitOfPole where typeid = ?"), {m_frame.tubeType});
    const double d = tube.number(0, QStringLiteral("d"));
    if (edition2022()) {
        // the 2022 book's gk (JGJ 130-2011 Table A.0.1): none shown where the table has no value
        const double gk = ScaffoldSections::getGk2022(scaffoldRules(kEdition2022), m_frame.lineCount, m_frame.stepM,
                                                      m_frame.spacingLaM, d);
        // A gk of zero or below leaves the field empty rather than showing a number.
        ed_poleDeadWeight->setText(gk > 0 ? numberText(gk) : QString());
    } else {
        ed_poleDeadWeight->setText(
            numberText(referenceData().getGk(m_frame.lineCount, m_frame.stepM, m_frame.spacingLaM, d)));
    }
    // The province and district lists are not bound, so they are filled here from m_wind directly.
    fillWindLists();
    // editCheckOnControls looks only at direct children, so the panel and each group box get their
    // own call.
    for (QWidget* group :
         {Panel1, static_cast<QWidget*>(gb_live), static_cast<QWidget*>(gb_wind), static_cast<QWidget*>(gb_static)}) {
        editCheckOnControls(group, {});
    }
    // μs from the shape dialog is shown unrounded: room for its 15 significant digits beyond the typing limit
    Ed_us->setMaxLength(20);

    connect(CB_purpose, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The item index is the Typeid key: choosing the third purpose queries Typeid=2.
        lookUpInto(CB_purpose, ed_ConstructLoad, QStringLiteral("select Value from ConstructingloadSTD where Typeid=?"),
                   index);
    });
    connect(cb_ScaffoldBoardType, &QComboBox::currentIndexChanged, this, [this](int index) {
        lookUpInto(cb_ScaffoldBoardType, ed_BoardDeadWeight,
                   QStringLiteral("select Value from DeadWeightOfScaffoldBoard where Typeid=?"), index);
    });
    connect(cb_BalusterType, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (edition2022()) {
            // In 2022, a handrail type missing from the table clears the field instead of warning.
            showTableValue(cb_BalusterType, ed_BalusterDeadWeight, [index] {
                return referenceData().typeValue(QStringLiteral("DeadWeightOfHandrail2022"), index);
            });
            return;
        }
        lookUpInto(cb_BalusterType, ed_BalusterDeadWeight,
                   QStringLiteral("select Value from DeadWeightOfHandrail where Typeid=?"), index);
    });
    connect(CB_area, &QComboBox::currentIndexChanged, this, [this] {
        if (edition2022()) {
            showCityPressure();
            return;
        }
        // Before 2022, the pressure is looked up by the district's text, not its index.
        lookUpInto(CB_area, Ed_Wo, QStringLiteral("select Value from Wo where city=?"), CB_area->currentText());
    });
    connect(cb_Province, &QComboBox::currentIndexChanged, this, &LoadDialog::provinceChosen);
    connect(bt_uz, &QPushButton::clicked, this, &LoadDialog::editHeightFactor);
    connect(bt_us, &QPushButton::clicked, this, &LoadDialog::editShapeFactor);
    connect(bt_ok, &QPushButton::clicked, this, &LoadDialog::confirm);
    connect(bt_cancel, &QPushButton::clicked, this, &LoadDialog::reject);
}

void LoadDialog::fillWindLists()
{
    const QSignalBlocker provinces(cb_Province);
    const QSignalBlocker cities(CB_area);
    cb_Province->clear();
    cb_Province->addItems(referenceData().fillProvinces().items);
    CB_area->clear();
    // With no city chosen yet (a new object) both lists show nothing and the stored w0 stays: the dialog must not
    // pick a place, and a wind pressure, the engineer never chose.
    const bool noneChosen = m_wind.Province < 0 || m_wind.Province >= cb_Province->count();
    // Example: a stored Province of -1, or of 40 when fewer provinces are loaded, selects nothing
    // and fills no districts.
    cb_Province->setCurrentIndex(noneChosen ? -1 : m_wind.Province);
    if (!noneChosen) {
        const ReferenceData::CityFill fill = referenceData().fillCities(cb_Province->currentText());
        CB_area->addItems(fill.items);
        // fill.index is the district the lookup proposes; the stored District replaces it when
        // that name is in the list, otherwise the proposal stays.
        CB_area->setCurrentIndex(fill.index);
        const int city = CB_area->findText(m_wind.District);
        if (city >= 0) {
            CB_area->setCurrentIndex(city);
        }
    }
    fitDropDownWidth(cb_Province);
    fitDropDownWidth(CB_area);
}

void LoadDialog::provinceChosen()
{
    // The district list is refilled with its signals blocked, so the district handler does not
    // fire while the list is being replaced.
    const ReferenceData::CityFill fill = referenceData().fillCities(cb_Province->currentText());
    {
        const QSignalBlocker cities(CB_area);
        CB_area->clear();
        CB_area->addItems(fill.items);
        CB_area->setCurrentIndex(fill.index);
    }
    // In 2022, the pressure follows the district the list now shows, if any. Otherwise the w0
    // returned with the cities goes into the entry when there is one, and without one the entry
    // keeps its text.
    if (edition2022()) {
        if (CB_area->currentIndex() >= 0) {
            showCityPressure();
        }
    } else if (fill.wo) {
        Ed_Wo->setText(numberText(*fill.wo));
    }
    fitDropDownWidth(CB_area);
}

void LoadDialog::lookUpInto(QComboBox* list, QLineEdit* edit, const QString& sql, const QVariant& key)
{
    try {
        // Any std::exception from the lookup warns and puts the focus back on the list, leaving
        // the entry's text as it was.
        edit->setText(numberText(referenceData().getSqlValue(sql, {key})));
    } catch (const std::exception&) {
        warnUser(QStringLiteral("对不起，您输入的值有误，请重新输入！"));
        list->setFocus();
    }
}

void LoadDialog::showTableValue(QComboBox* list, QLineEdit* edit, const std::function<double()>& lookUp)
{
    try {
        const double value = lookUp();
        // A negative value means the table has no entry, and it clears the field; a value of 0.17
        // shows as numberText(0.17).
        if (value >= 0) {
            edit->setText(numberText(value));
        } else {
            edit->clear(); // the table lacks it: the engineer types the value, none is made up
        }
    } catch (const std::exception&) {
        warnUser(QStringLiteral("对不起，您输入的值有误，请重新输入！"));
        list->setFocus();
    }
}

void LoadDialog::showCityPressure()
{
    showTableValue(CB_area, Ed_Wo, [this] {
        return referenceData().basicWindPressure(QStringLiteral("Wo2022"), CB_area->currentText());
    });
}

void LoadDialog::showTableHeightFactor()
{
    // Stays kNoRow when the lookup throws, which the test below treats like a missing row.
    double uz = ReferenceData::kNoRow;
    try {
        uz = referenceData().heightFactor(QStringLiteral("Uz2022"), m_wind.High, m_wind.Coarse);
    } catch (const std::exception&) {
        // no reference data: nothing to show
    }
    // Rounded to three decimals for display; no value leaves the field empty.
    Ed_uz->setText(uz >= 0 ? roundedTo3(uz) : QString());
}

bool LoadDialog::runSubDialog(QDialog& dialog)
{
    // Returns true only when the sub-dialog is accepted; otherwise its copy of the wind settings
    // is dropped.
    return dialog.exec() == QDialog::Accepted;
}

void LoadDialog::editHeightFactor()
{
    // The sub-dialog gets the whole current wind copy, the frame's erection height text and the
    // edition.
    WindHeightDialog dialog(m_wind, m_frame.erectionHeightText, m_frame.edition, this);
    if (runSubDialog(dialog)) {
        takeHeightFactor(dialog.wind());
    }
}

void LoadDialog::editShapeFactor()
{
    WindShapeDialog dialog(m_wind, m_frame.edition, this);
    if (runSubDialog(dialog)) {
        takeShapeFactor(dialog.wind());
    }
}

void LoadDialog::takeHeightFactor(const WindSettings& fromDialog)
{
    // Only these two fields are taken from the sub-dialog; the rest of m_wind stays as this dialog
    // has it.
    m_wind.High = fromDialog.High;
    m_wind.Coarse = fromDialog.Coarse;
    // In 2022, μz is read from the table for the new values; otherwise it is computed from m_wind
    // and rounded to three decimals.
    if (edition2022()) {
        showTableHeightFactor();
        return;
    }
    Ed_uz->setText(roundedTo3(m_wind.computeHeightFactor()));
}

void LoadDialog::takeShapeFactor(const WindSettings& fromDialog)
{
    // Only these three fields are copied before μs is recomputed.
    m_wind.AN = fromDialog.AN;
    m_wind.Aw = fromDialog.Aw;
    m_wind.ScaffoldStatus = fromDialog.ScaffoldStatus;
    // Shown unrounded, which is why Ed_us allows 20 characters.
    Ed_us->setText(numberText(m_wind.computeShapeFactor()));
}

bool LoadDialog::confirm()
{
    // The extra step stores the place only when a province is selected, so a setting with none
    // chosen keeps its stored Province and District.
    return confirmBound(*this, Panel1, m_bindings, [this] {
        if (cb_Province->currentIndex() >= 0) {
            // findText returns the first item with the current text, which matches the current
            // index unless two provinces share a name.
            m_wind.Province = cb_Province->findText(cb_Province->currentText());
            m_wind.District = CB_area->currentText();
        }
    });
}

void LoadDialog::reject()
{
    rejectUnlessRefused(*this, Panel1);
}

/*
 * Builds the door load dialog, binds its controls to private copies of the wind, live, other and
 * fitting loads, and moves entries into those copies only on 确认. Construction and every show run
 * fillFromCopies, which does several things in order: it drops pending values, takes the page's
 * edition, refills the tube lists, rebinds the fields, fills the controls, and then fills the
 * province and city lists. Province, city, terrain and enclosure choices recompute w0, μz or μs
 * into their edits. A terrain choice and the fittings table leave pending values that confirm
 * moves into the copies. In 2022, w0 and μz come from Wo2022 and Uz2022, and ed_uz is bound to
 * m_tableUz.
 */
#include "DoorLoadDialog.h"

#include "DoorFittingsDialog.h"
#include "DoorLists.h"
#include "analysis/InputRanges.h"
#include "core/CodeEdition.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "core/YsError.h"
#include "refdata/ReferenceData.h"
#include "ui/DialogFace.h"
#include "ui/InputChecks.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <exception>

namespace {

namespace R = InputRanges;

// The door dialog's ranges beyond those the book shares: the wind areas, the fasteners and the storeys.
constexpr InputRange kArea{0.01, 100};  // m²
constexpr InputRange kFasteners{1, 10}; // per span
constexpr InputRange kStoreys{1, 10};   // worked at once

QString roundedTo3(double x)
{
    return realToText(textToReal(formatFixedDecimals(x, 3)).value_or(x));
}

// The object name lets the edit be found by name. The eight count edits of the static group are
// narrowed from this width to 50 later.
QLineEdit* numberEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setFixedWidth(80);
    return edit;
}

QComboBox* list(QWidget* parent, const char* name)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    return combo;
}

// Appends at the grid's next free row: the label in column 0, and the control spanning columns 1
// to 4, left-aligned. The label is the control's buddy.
void addRow(QGridLayout* grid, const QString& label, QWidget* control)
{
    auto* text = new QLabel(label, control->parentWidget());
    text->setBuddy(control);
    const int row = grid->rowCount();
    grid->addWidget(text, row, 0);
    grid->addWidget(control, row, 1, 1, 4, Qt::AlignLeft);
}

// "水平架设置: [ ] 步 [ ] 设"
void addCountRow(QGridLayout* grid, const QString& label, QLineEdit* steps, QLineEdit* second, const QString& unit)
{
    // One row of five columns: label, steps edit, "步", second edit and unit, lined up with the
    // four columns that addRow spans.
    QWidget* parent = steps->parentWidget();
    auto* text = new QLabel(label, parent);
    text->setBuddy(steps);
    const int row = grid->rowCount();
    grid->addWidget(text, row, 0);
    grid->addWidget(steps, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("步"), parent), row, 2);
    grid->addWidget(second, row, 3);
    grid->addWidget(new QLabel(unit, parent), row, 4);
}

// A stored number keeps all its digits when shown (the key filter's limit of 10 is for typing).
void roomForStoredNumbers(QWidget* dialog)
{
    // findChildren searches recursively by default, so edits inside both group boxes and the panel
    // are included.
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
        edit->setMaxLength(20);
    }
}

} // namespace

DoorLoadDialog::DoorLoadDialog(const WindSettings& wind, const LiveLoads& live, const OtherLoads& other,
                               const DoorFrameFittings& staticLoad, DoorLoadDialogUse use, QWidget* parent)
    : QDialog(parent)
    , m_live(live)
    , m_other(other)
    , m_static(staticLoad)
    , m_use(std::move(use))
{
    m_wind.assign(wind);
    setObjectName(QStringLiteral("fm_doorLoadPara"));
    setWindowTitle(QStringLiteral("门架荷载参数设置"));
    applyDialogFont(this);

    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("Panel1"));
    gb_wind = new QGroupBox(QStringLiteral("风荷载"), m_panel);
    gb_wind->setObjectName(QStringLiteral("gb_wind"));
    gb_static = new QGroupBox(QStringLiteral(" 静荷载参数 "), m_panel);
    gb_static->setObjectName(QStringLiteral("gb_static"));

    // wind
    cb_province = list(gb_wind, "cb_province");
    CB_district = list(gb_wind, "CB_district");
    ed_wo = numberEdit(gb_wind, "ed_wo");
    cb_coarse = list(gb_wind, "cb_coarse");
    // The list index is the terrain class: terrainChosen casts currentIndex straight into Coarse.
    cb_coarse->addItems(WindSettings::coarseNames());
    ed_uz = numberEdit(gb_wind, "ed_uz");
    rg_type = new QGroupBox(QStringLiteral("脚手架类型"), gb_wind);
    rg_type->setObjectName(QStringLiteral("rg_type"));
    rg_typeButtons = new QButtonGroup(rg_type);
    auto* types = new QVBoxLayout(rg_type);
    const QStringList typeNames = WindSettings::scaffoldStatusNames();
    // Each radio button's id is its index in scaffoldStatusNames, the value that ScaffoldStatus
    // holds and that fillFromCopies looks up with button().
    for (int i = 0; i < typeNames.size(); ++i) {
        auto* button = new QRadioButton(typeNames[i], rg_type);
        rg_typeButtons->addButton(button, i);
        types->addWidget(button);
    }
    ed_areaNoWind = numberEdit(gb_wind, "ed_areaNoWind");
    ed_areaWind = numberEdit(gb_wind, "ed_areaWind");
    Ed_us = numberEdit(gb_wind, "Ed_us");
    auto* windGrid = new QGridLayout(gb_wind);
    auto* place = new QHBoxLayout;
    auto* provinceLabel = new QLabel(QStringLiteral("省"), gb_wind);
    provinceLabel->setBuddy(cb_province);
    auto* districtLabel = new QLabel(QStringLiteral("地区"), gb_wind);
    districtLabel->setBuddy(CB_district);
    place->addWidget(provinceLabel);
    place->addWidget(cb_province, 1);
    place->addWidget(districtLabel);
    place->addWidget(CB_district, 1);
    // Province and city share row 0 across all five columns, so every addRow after this appends
    // below them.
    windGrid->addLayout(place, 0, 0, 1, 5);
    addRow(windGrid, QStringLiteral("基本风压Wo(kN/m²)"), ed_wo);
    addRow(windGrid, QStringLiteral("地基粗糙程度"), cb_coarse);
    addRow(windGrid, QStringLiteral("风荷载高度变化系数μz"), ed_uz);
    windGrid->addWidget(rg_type, windGrid->rowCount(), 0, 1, 5);
    addRow(windGrid, QStringLiteral("挡风面积"), ed_areaNoWind);
    addRow(windGrid, QStringLiteral("迎风面积"), ed_areaWind);
    addRow(windGrid, QStringLiteral("风荷载体型系数μs"), Ed_us);
    // Stretch goes to the empty row after the last one, keeping the rows packed at the top of the
    // group.
    windGrid->setRowStretch(windGrid->rowCount(), 1);
    windGrid->setColumnStretch(4, 1);

    // bracing, fasteners and attachments
    ed_1 = numberEdit(gb_static, "ed_1");
    ed_2 = numberEdit(gb_static, "ed_2");
    Ed_3 = numberEdit(gb_static, "Ed_3");
    Ed_4 = numberEdit(gb_static, "Ed_4");
    Ed_5 = numberEdit(gb_static, "Ed_5");
    Ed_6 = numberEdit(gb_static, "Ed_6");
    Ed_7 = numberEdit(gb_static, "Ed_7");
    Ed_8 = numberEdit(gb_static, "Ed_8");
    // These edits hold small whole counts, so they get a narrower width than the 80 set by
    // numberEdit.
    for (QLineEdit* e : {ed_1, ed_2, Ed_3, Ed_4, Ed_5, Ed_6, Ed_7, Ed_8}) {
        e->setFixedWidth(50);
    }
    // the tubes are listed by the edition of each show
    cb_1 = list(gb_static, "cb_1");
    cb_2 = list(gb_static, "cb_2");
    ed_9 = numberEdit(gb_static, "ed_9");
    ed_10 = numberEdit(gb_static, "ed_10");
    ed_11 = numberEdit(gb_static, "ed_11");
    ed_12 = numberEdit(gb_static, "ed_12");
    auto* staticGrid = new QGridLayout(gb_static);
    addCountRow(staticGrid, QStringLiteral("水平架设置:"), ed_1, ed_2, QStringLiteral("设"));
    addCountRow(staticGrid, QStringLiteral("水平加固杆设置:"), Ed_3, Ed_4, QStringLiteral("设"));
    addCountRow(staticGrid, QStringLiteral("脚手板设置:"), Ed_5, Ed_6, QStringLiteral("设"));
    addCountRow(staticGrid, QStringLiteral("剪刀撑设置:"), Ed_7, Ed_8, QStringLiteral("跨"));
    addRow(staticGrid, QStringLiteral("剪刀撑外壁厚"), cb_1);
    addRow(staticGrid, QStringLiteral("水平加固杆类型"), cb_2);
    addRow(staticGrid, QStringLiteral("附件重量"), ed_9);
    addRow(staticGrid, QStringLiteral("栏杆重量(kN/m)"), ed_10);
    addRow(staticGrid, QStringLiteral("每跨内旋转扣件(个)"), ed_11);
    addRow(staticGrid, QStringLiteral("每跨内直角扣件(个)"), ed_12);
    staticGrid->setRowStretch(staticGrid->rowCount(), 1);
    staticGrid->setColumnStretch(4, 1);

    // live load and storeys, on the dialog itself
    Led_1 = numberEdit(m_panel, "Led_1");
    Led_5 = numberEdit(m_panel, "Led_5");
    bt_fittings = new QPushButton(QStringLiteral("每步架高内的配件重量..."), m_panel);
    bt_fittings->setObjectName(QStringLiteral("bt_fittings"));
    auto* panel = new QGridLayout(m_panel);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(gb_wind, 0, 0);
    panel->addWidget(gb_static, 0, 1);
    auto* labelled = new QGridLayout;
    auto* liveLabel = new QLabel(QStringLiteral("活荷载施工荷载均布标准值"), m_panel);
    liveLabel->setBuddy(Led_1);
    auto* storeysLabel = new QLabel(QStringLiteral("同时施工层数"), m_panel);
    storeysLabel->setBuddy(Led_5);
    labelled->addWidget(liveLabel, 0, 0);
    labelled->addWidget(Led_1, 0, 1);
    labelled->addWidget(storeysLabel, 1, 0);
    labelled->addWidget(Led_5, 1, 1);
    labelled->setColumnStretch(2, 1);
    // The live-load and storeys grid sits under the wind group, and the fittings button under the
    // static group.
    panel->addLayout(labelled, 1, 0);
    panel->addWidget(bt_fittings, 1, 1, Qt::AlignLeft | Qt::AlignTop);

    bt_ok = new QPushButton(QStringLiteral("确认"), this);
    bt_ok->setObjectName(QStringLiteral("bt_ok"));
    bt_cancel = new QPushButton(QStringLiteral("取消"), this);
    bt_cancel->setObjectName(QStringLiteral("bt_cancel"));
    layOutPanelAndButtons(this, m_panel, bt_ok, bt_cancel);
    keepEnterForChecks(this);

    // Taken before takeEdition first recolours ed_uz, so a later 2001 show can restore the edit's
    // own look.
    m_uzPalette = ed_uz->palette();
    // the tables are bound by the edition of each show (fillFromCopies)
    for (QWidget* group : {m_panel, static_cast<QWidget*>(gb_wind), static_cast<QWidget*>(gb_static)}) {
        // For each of the three containers, the callback given is markModified, which reaches the
        // page only through m_use.
        editCheckOnControls(
            group, [this] { markModified(); }, true);
    }
    // Runs after every edit exists, so all of them get the longer limit.
    roomForStoredNumbers(this);
    // The first fill runs before the connections below exist, so it triggers none of the choice
    // handlers and recomputes no w0, μz or μs.
    fillFromCopies();

    connect(cb_province, &QComboBox::currentIndexChanged, this, &DoorLoadDialog::provinceChosen);
    connect(CB_district, &QComboBox::currentIndexChanged, this, &DoorLoadDialog::cityChosen);
    connect(cb_coarse, &QComboBox::currentIndexChanged, this, &DoorLoadDialog::terrainChosen);
    connect(rg_typeButtons, &QButtonGroup::idClicked, this, &DoorLoadDialog::enclosureChosen);
    connect(bt_fittings, &QPushButton::clicked, this, &DoorLoadDialog::editFittings);
    connect(bt_ok, &QPushButton::clicked, this, &DoorLoadDialog::confirm);
    connect(bt_cancel, &QPushButton::clicked, this, &DoorLoadDialog::reject);
}

bool DoorLoadDialog::edition2022() const
{
    return m_edition == kEdition2022;
}

void DoorLoadDialog::takeEdition()
{
    // With no edition callback, the dialog works as 2001.
    m_edition = m_use.edition ? m_use.edition() : kEdition2001;
    ReferenceData::ListFill tubes;
    try {
        tubes = DoorLists::tubes(m_edition);
    } catch (const YsError&) {
        // the data module warned when it failed to open; the lists stay empty and the fields keep their values
    }
    for (QComboBox* tubeList : {cb_1, cb_2}) {
        const QSignalBlocker quiet(tubeList); // filling is not an edit
        tubeList->clear();
        tubeList->addItems(tubes.items);
    }
    // Rebinding runs on every show, after the lists are refilled, because the μz entry binds to a
    // different field in each edition.
    bindFields();
    ed_uz->setReadOnly(edition2022());
    if (edition2022()) {
        QPalette shown = m_uzPalette; // looks like what it is: a value shown, not an entry
        shown.setColor(QPalette::Base, shown.color(QPalette::Window));
        ed_uz->setPalette(shown);
        ed_uz->setToolTip(QStringLiteral("按GB 50009-2012表8.2.1由脚手架搭设高度和地面粗糙度类别查得"));
        setExitHandler(ed_uz, {}); // shown, not entered: nothing to check
    } else {
        ed_uz->setPalette(m_uzPalette);
        ed_uz->setToolTip(QString());
    }
}

// Rebuilds the whole table on each call. Assigning m_bindings drops the entries of the previous
// edition before installChecks acts on the new ones.
void DoorLoadDialog::bindFields()
{
    DoorFrameFittings& s = m_static;
    m_bindings = {
        {ed_wo, &m_wind.Wo, R::doorWindFactor.min, R::doorWindFactor.max},
        {cb_coarse, &m_wind.Coarse},
        // in 2022 the edit shows the table's μz and stores nothing: the stored μz stays
        edition2022() ? DialogBindings::Entry{ed_uz, &m_tableUz}
                      : DialogBindings::Entry{ed_uz, &m_wind.Uz, R::doorWindFactor.min, R::doorWindFactor.max},
        {ed_areaNoWind, &m_wind.AN, kArea.min, kArea.max},
        {ed_areaWind, &m_wind.Aw, kArea.min, kArea.max},
        {Ed_us, &m_wind.Us, R::doorWindFactor.min, R::doorWindFactor.max},
        // the counts are whole numbers (their fields are), checked as such
        {ed_1, &s.HorFrameStepNum, R::doorStepCount.min, R::doorStepCount.max},
        {ed_2, &s.HorFrameStrideNum, R::doorSetCount.min, R::doorSetCount.max},
        {Ed_3, &s.HorStrengthPoleStepNum, R::doorStepCount.min, R::doorStepCount.max},
        {Ed_4, &s.HorStrengthPoleStrideNum, R::doorSetCount.min, R::doorSetCount.max},
        {Ed_5, &s.BoardOfScaffoldStepNum, R::doorStepCount.min, R::doorStepCount.max},
        {Ed_6, &s.BoardOfScaffoldStrideNum, R::doorSetCount.min, R::doorSetCount.max},
        {Ed_7, &s.BridgingStepNum, R::doorStepCount.min, R::doorStepCount.max},
        {Ed_8, &s.BridgingStrideNum, R::doorStepCount.min, R::doorStepCount.max},
        {cb_1, &s.BridgingT},
        {cb_2, &s.HorStrengthPoleT},
        {ed_9, &s.AppendixW, R::doorAppendix.min, R::doorAppendix.max},
        {ed_10, &s.HandrailW, R::doorHandrail.min, R::doorHandrail.max},
        {ed_11, &s.RotateFastenerNumPerStride, kFasteners.min, kFasteners.max},
        {ed_12, &s.RightangleFastenerNumPerStride, kFasteners.min, kFasteners.max},
        {Led_1, &m_live.ConstructSTDValue, R::doorConstructionLoad.min, R::doorConstructionLoad.max},
        {Led_5, &m_other.ConstructFloor, kStoreys.min, kStoreys.max},
    };
    m_bindings.installChecks();
}

void DoorLoadDialog::markModified()
{
    // With no callback from the page, changes mark nothing.
    if (m_use.markModified) {
        m_use.markModified();
    }
}

void DoorLoadDialog::showEvent(QShowEvent* event)
{
    // Refills before the base show, so the dialog opens with the copies' values and not with
    // entries left unconfirmed last time.
    fillFromCopies();
    QDialog::showEvent(event);
}

void DoorLoadDialog::fillFromCopies()
{
    // Pending values are cleared first, so a cancelled show leaves nothing for the next 确认 to
    // store.
    m_pendingHigh.reset();
    m_pendingFittings.reset();
    // The edition must be taken before the fill, since the bindings it builds decide where ed_uz
    // reads from.
    takeEdition();
    {
        // These lists are filled with their signals blocked, so setting them does not count as a
        // choice; for example, a μz recompute from terrainChosen does not run.
        const QSignalBlocker coarse(cb_coarse);
        const QSignalBlocker bracing(cb_1);
        const QSignalBlocker strengthening(cb_2);
        m_bindings.fill();
    }
    // button() gives null for an id that no radio button has, such as a stored ScaffoldStatus of
    // -1 or one past the last name.
    if (QAbstractButton* type = rg_typeButtons->button(m_wind.ScaffoldStatus)) {
        type->setChecked(true);
    } else {
        // a stored type the group lacks: none shown, and the copy keeps it unless one is chosen
        rg_typeButtons->setExclusive(false);
        for (QAbstractButton* b : rg_typeButtons->buttons()) {
            b->setChecked(false);
        }
        rg_typeButtons->setExclusive(true);
    }
    // Runs after the bindings fill, so in 2022 the table's w0 for the stored city replaces the
    // stored Wo that the fill just showed.
    fillWindLists();
    if (edition2022()) {
        // Likewise, μz from Uz2022 replaces what the fill wrote into ed_uz from m_tableUz.
        showTableHeightFactor();
    }
    fitDropDownWidth(cb_coarse);
}

void DoorLoadDialog::fillWindLists()
{
    // Blocked so that restoring the place doesn't run provinceChosen or cityChosen, which would
    // overwrite w0.
    const QSignalBlocker provinces(cb_province);
    const QSignalBlocker cities(CB_district);
    cb_province->clear();
    CB_district->clear();
    try {
        cb_province->addItems(referenceData().fillProvinces().items);
        // No place chosen yet (a new object): nothing is selected and the stored w0 stays; a province without its
        // city shows the province alone. Only the engineer's choice of a city sets w0 from the table.
        const bool chosen = m_wind.Province >= 0 && m_wind.Province < cb_province->count();
        cb_province->setCurrentIndex(chosen ? m_wind.Province : -1);
        if (chosen) {
            CB_district->addItems(referenceData().fillCities(cb_province->currentText()).items);
            // findText gives -1 for a stored city the list lacks, so no city is selected and the
            // province is shown alone.
            CB_district->setCurrentIndex(m_wind.District.isEmpty() ? -1 : CB_district->findText(m_wind.District));
            // the 2022 book takes the stored city's w0 from Wo2022: that value is shown
            if (edition2022() && CB_district->currentIndex() >= 0) {
                const double wo
                    = referenceData().basicWindPressure(QStringLiteral("Wo2022"), CB_district->currentText());
                // A negative value means no w0 was found, and the stored w0 stays shown.
                if (wo >= 0) {
                    ed_wo->setText(numberText(wo));
                }
            }
        }
    } catch (const YsError&) {
        // the data module warned when it failed to open; the place stays as stored
    }
    fitDropDownWidth(cb_province);
    fitDropDownWidth(CB_district);
}

// Refills the cities for the province now shown and selects fill.index. This lookup is not wrapped
// in try, so a failure in fillCities leaves this handler.
void DoorLoadDialog::provinceChosen()
{
    const ReferenceData::CityFill fill = referenceData().fillCities(cb_province->currentText());
    {
        const QSignalBlocker cities(CB_district);
        CB_district->clear();
        CB_district->addItems(fill.items);
        CB_district->setCurrentIndex(fill.index);
    }
    // In 2022, w0 changes only when a city is selected. In 2001 it comes from fill.wo, and when
    // the fill carries none the edit keeps its text.
    if (edition2022()) {
        if (CB_district->currentIndex() >= 0) {
            showCityPressure();
        }
    } else if (fill.wo) {
        ed_wo->setText(numberText(*fill.wo));
    }
    fitDropDownWidth(CB_district);
}

void DoorLoadDialog::cityChosen()
{
    // An index of -1 means no city is selected, so there is nothing to look up.
    if (CB_district->currentIndex() < 0) {
        return;
    }
    if (edition2022()) {
        showCityPressure();
        return;
    }
    // 2001 reads w0 from the Wo table by city name. Any exception warns and returns focus to the
    // city list, with ed_wo unchanged.
    try {
        ed_wo->setText(numberText(referenceData().getSqlValue(QStringLiteral("select Value from Wo where city=?"),
                                                              {CB_district->currentText()})));
    } catch (const std::exception&) {
        warnUser(QStringLiteral("对不起，您输入的值有误，请重新输入！"));
        CB_district->setFocus();
    }
}

void DoorLoadDialog::showCityPressure()
{
    // A failed lookup leaves wo at kNoRow, so it takes the same branch as the lookup's own no-row
    // result.
    double wo = ReferenceData::kNoRow;
    try {
        wo = referenceData().basicWindPressure(QStringLiteral("Wo2022"), CB_district->currentText());
    } catch (const std::exception&) {
        // no reference data: nothing to show
    }
    if (wo >= 0) {
        ed_wo->setText(numberText(wo));
    } else {
        ed_wo->clear(); // the table lacks it: the engineer types w0, none is made up
    }
}

double DoorLoadDialog::heightForUz() const
{
    if (m_use.erectionHeightText) {
        // The page's text wins only when it parses to a positive number. "0", "-3", or text that
        // doesn't parse fall back to the pending height, then to m_wind.High.
        if (const std::optional<double> high = textToReal(m_use.erectionHeightText().trimmed()); high && *high > 0) {
            return *high;
        }
    }
    return m_pendingHigh.value_or(m_wind.High);
}

void DoorLoadDialog::terrainChosen()
{
    if (cb_coarse->currentIndex() < 0) {
        return;
    }
    // μz at the height typed on the page; the copy takes that height and the class on 确认
    m_pendingHigh = heightForUz();
    if (edition2022()) {
        showTableHeightFactor();
        return;
    }
    // Computes on a copy, so m_wind keeps its class and height until 确认.
    WindSettings wind = m_wind;
    wind.High = *m_pendingHigh;
    wind.Coarse = static_cast<quint8>(cb_coarse->currentIndex());
    ed_uz->setText(roundedTo3(wind.computeHeightFactor()));
}

void DoorLoadDialog::showTableHeightFactor()
{
    // the class chosen, else the stored one (a class the list lacks)
    const int category = cb_coarse->currentIndex() >= 0 ? cb_coarse->currentIndex() : m_wind.Coarse;
    double uz = ReferenceData::kNoRow;
    try {
        uz = referenceData().heightFactor(QStringLiteral("Uz2022"), heightForUz(), category);
    } catch (const std::exception&) {
        // no reference data: nothing to show
    }
    // A failed or missing lookup blanks the edit rather than leaving a μz from another class or
    // height.
    ed_uz->setText(uz >= 0 ? roundedTo3(uz) : QString());
}

void DoorLoadDialog::enclosureChosen()
{
    // Marking comes before the area checks, so choosing a type marks the object even when an area
    // is refused.
    markModified();
    // μs from the areas as they stand; an area refused keeps the focus and μs as it was
    if (!checkRealInput(ed_areaNoWind, kArea.min, kArea.max) || !checkRealInput(ed_areaWind, kArea.min, kArea.max)) {
        return;
    }
    WindSettings wind = m_wind;
    // These dereferences rely on checkRealInput having accepted both texts just above.
    wind.AN = *textToReal(ed_areaNoWind->text().trimmed());
    wind.Aw = *textToReal(ed_areaWind->text().trimmed());
    // The chosen type goes only into this copy; m_wind.ScaffoldStatus changes at 确认.
    wind.ScaffoldStatus = rg_typeButtons->checkedId();
    Ed_us->setText(roundedTo3(wind.computeShapeFactor()));
}

const DoorFittingWeights& DoorLoadDialog::shownFittings() const
{
    return m_pendingFittings ? *m_pendingFittings : m_static.FittingsWPerStep;
}

bool DoorLoadDialog::runFittings(QDialog& dialog)
{
    return dialog.exec() == QDialog::Accepted;
}

void DoorLoadDialog::editFittings()
{
    // The table opens on the pending counts if there are any. Its own edits mark the object
    // modified through the callback, and only its 确定 makes its counts pending.
    DoorFittingsDialog table(
        shownFittings(), [this] { markModified(); }, this);
    if (runFittings(table)) {
        takeFittings(table.fittings());
    }
}

void DoorLoadDialog::takeFittings(const DoorFittingWeights& fittings)
{
    m_pendingFittings = fittings;
}

bool DoorLoadDialog::confirm()
{
    // Taken before confirmBound runs the lambda, while m_wind.Province still holds the stored
    // index to compare with.
    const bool provinceKept = cb_province->currentIndex() == m_wind.Province;
    // The lambda moves what bindFields leaves unbound: the enclosure type, the pending height, the
    // place and the fittings.
    return confirmBound(*this, m_panel, m_bindings, [this, provinceKept] {
        // -1 means no button is checked, which keeps a stored type the group lacks.
        if (rg_typeButtons->checkedId() >= 0) {
            m_wind.ScaffoldStatus = rg_typeButtons->checkedId();
        }
        if (m_pendingHigh) {
            m_wind.High = *m_pendingHigh;
        }
        if (cb_province->currentIndex() >= 0) {
            // The province index stored is the first item carrying the current text.
            m_wind.Province = cb_province->findText(cb_province->currentText());
            // a province shown without its city keeps the stored city
            if (CB_district->currentIndex() >= 0 || !provinceKept) {
                m_wind.District = CB_district->currentText();
            }
        }
        if (m_pendingFittings) {
            m_static.FittingsWPerStep = *m_pendingFittings;
        }
        // Cleared so that a second 确认 in the same show doesn't reapply them.
        m_pendingHigh.reset();
        m_pendingFittings.reset();
        markModified();
    });
}

void DoorLoadDialog::reject()
{
    // 取消 goes through rejectUnlessRefused with the panel. The copies keep their last confirmed
    // values, and the next show refills from them.
    rejectUnlessRefused(*this, m_panel);
}

/*
 * Edits the geometry of a door-frame scaffold on one page, with its loads and ground edited in
 * separate dialogs. A static bindings table pairs each control with a DoorFrameGeometry field, its
 * label, key and range check, and m_controls holds the created controls in the same order, so
 * index i of one matches index i of the other. showStep copies the object's geometry into
 * m_pagePara, fills the lists that depend on the code edition and shows the values. writeBack
 * checks the entries, reads them into a copy and writes the geometry together with any load or
 * ground copy the dialogs hold. hideStep drops these copies, and a change of edition refills the
 * lists while keeping the choices already made.
 */
#include "DoorFrameScaffoldPage.h"

#include "DoorLists.h"
#include "DoorLoadDialog.h"
#include "analysis/InputRanges.h"
#include "calc/door/DoorFrameScaffold.h"
#include "core/AppPaths.h"
#include "core/CodeEdition.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "core/YsError.h"
#include "refdata/ReferenceData.h"
#include "ui/FoundationDialog.h"
#include "ui/InputChecks.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

using B = DoorFrameGeometry;
using K = PageControls::Check;

namespace R = InputRanges;

constexpr int kPictureHeight = 360; // the elevation on the page (px)

// These object names are used both by list() and as the bindings' control names, so the two must
// match.
const char* const kFrameType = "cb_1_door";
const char* const kStandTube = "cb_3_door";
const char* const kStrengthTube = "cb_2_door";

// The frame table's columns that fill the page's edits when a type is chosen.
struct FrameColumn
{
    const char* column;
    const char* edit;
};
// Choosing a frame row copies these five columns into the named edits; the height, step and span
// keep what was typed.
constexpr FrameColumn kFrameColumns[] = {
    {"b", "ed_b_door"}, {"b1", "ed_b1_door"}, {"H0", "ed_h0_door"}, {"H1", "ed_h1_door"}, {"H2", "ed_h2_door"},
};

QString sidePicture()
{
    return QStringLiteral("Door/门架侧立面.bmp");
}
QString frontPicture()
{
    return QStringLiteral("Door/门架正立面.bmp");
}

// A stored number keeps all its digits when shown (the key filter's limit of 10 is for typing).
void roomForStoredNumbers(QWidget* panel)
{
    for (QLineEdit* edit : panel->findChildren<QLineEdit*>()) {
        edit->setMaxLength(20);
    }
}

} // namespace

// The table is built once and kept for the program's lifetime, so the exit handlers can hold
// references to its entries.
const std::vector<DoorFrameScaffoldPage::Binding>& DoorFrameScaffoldPage::bindings()
{
    // Every length is an integer entry checked against the doorLength range.
    auto length = [](const char* control, const char* label, const char* key, double B::*field) {
        return Binding{control,    QString::fromUtf8(label), QString::fromUtf8(key), field,
                       K::Integer, R::doorLength.min,        R::doorLength.max,      {}};
    };
    // Lists carry no check. The frame and tube lists start empty and are filled by fillLists,
    // while the layout, connection and fastener lists take their fixed names.
    auto choice = [](const char* control, const char* label, const char* key, Field field, QStringList items) {
        return Binding{control, QString::fromUtf8(label), QString::fromUtf8(key), field, K::None, 0,
                       0,       std::move(items)};
    };
    static const std::vector<Binding> table{
        // the frame types of the edition's frame table, the TypeId as the item's data
        choice(kFrameType, "门架型号", "baseparaOfdoor.TypeName", &B::TypeName, {}),
        Binding{"ed_1_door",
                QStringLiteral("脚手架搭设高度(m)"),
                QStringLiteral("baseparaOfdoor.High"),
                &B::High,
                K::Real,
                R::doorHeight.min,
                R::doorHeight.max,
                {}},
        length("ed_b_door", "b(mm)", "baseparaOfdoor.b", &B::b),
        length("ed_b1_door", "b1(mm)", "baseparaOfdoor.b1", &B::b1),
        length("ed_h0_door", "h0(mm)", "baseparaOfdoor.H0", &B::H0),
        length("ed_h1_door", "h1(mm)", "baseparaOfdoor.H1", &B::H1),
        length("ed_h2_door", "h2(mm)", "baseparaOfdoor.H2", &B::H2),
        length("ed_h_door", "步距(mm)", "baseparaOfdoor.h", &B::h),
        length("ed_La_door", "跨距(mm)", "baseparaOfdoor.la", &B::la),
        // the tubes of door frames, of the edition's tube table
        choice(kStandTube, "立杆钢管类型(mm)", "baseparaOfdoor.StandPoleSteelTubeT", &B::StandPoleSteelTubeT, {}),
        choice(kStrengthTube, "加强杆的钢管类型", "baseparaOfdoor.StrengthPoleSteelTubeT", &B::StrengthPoleSteelTubeT,
               {}),
        choice("cb_WalllinkerLay", "连墙件布置参数", "baseparaOfdoor.WalllinkerLay", &B::WalllinkerLay,
               B::layoutNames()),
        choice("cb_WalllinkerAgraffeType", "连墙件连接方式", "baseparaOfdoor.WalllinkerAgraffeType",
               &B::WalllinkerAgraffeType, B::connectionNames()),
        choice("cbfastenerType_door", "扣件连接方式", "baseparaOfdoor.fastenerType", &B::fastenerType,
               B::fastenerNames()),
    };
    return table;
}

DoorFrameScaffoldPage::DoorFrameScaffoldPage(const QString& kindCaption, Host host, QWidget* parent)
    : ParameterPage(8, kindCaption, QString(), std::move(host), parent)
{
    setObjectName(QStringLiteral("ts_SetDoor"));
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pn_Door"));
    auto* grid = new QGridLayout(panel);
    grid->setVerticalSpacing(6);
    const std::vector<Binding>& table = bindings();
    // m_controls[i] is the control of table[i]; checkEntries, readControls and showControls walk
    // the two in step.
    m_controls.resize(table.size(), nullptr);
    for (size_t i = 0; i < table.size(); ++i) {
        const Binding& b = table[i];
        m_controls[i] = PageControls::addRow(grid, static_cast<int>(i), b.control, b.label, b.items);
        auto* e = qobject_cast<QLineEdit*>(m_controls[i]);
        if (e && b.check == K::Real) {
            // &b points into the static table, so it stays valid for as long as the page exists.
            setExitHandler(e, [e, &b] { checkRealInput(e, b.min, b.max); });
        } else if (e && b.check == K::Integer) {
            // The double bounds are cast to int for the integer check.
            setExitHandler(e, [e, &b] { checkIntInput(e, static_cast<int>(b.min), static_cast<int>(b.max)); });
        }
    }
    grid->setRowStretch(static_cast<int>(table.size()), 1);
    // Edits to every control on the panel are reported through markModified.
    editCheckOnControls(
        panel, [this] { markModified(); }, true);
    roomForStoredNumbers(panel);

    img_Door = new QLabel(this);
    img_Door->setObjectName(QStringLiteral("img_Door"));
    img_Door->setAlignment(Qt::AlignCenter);
    img_Door->setMinimumHeight(kPictureHeight);
    PageControls::showPicture(img_Door, frontPicture(), kPictureHeight);
    auto* columns = new QHBoxLayout;
    columns->addWidget(panel);
    columns->addSpacing(12);
    columns->addWidget(img_Door, 1);
    body()->addLayout(columns);

    auto makeButton = [this](const QString& text, const char* name) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QString::fromLatin1(name));
        return button;
    };
    bt_LoadPara = makeButton(QStringLiteral("荷载参数"), "bt_LoadPara");
    bt_GroundPara = makeButton(QStringLiteral("地基参数"), "bt_GroundPara");
    bt_SideElevation = makeButton(QStringLiteral("门架侧立面"), "bt_SideElevation");
    bt_FrontElevation = makeButton(QStringLiteral("门架正立面"), "bt_FrontElevation");
    bt_Diagram = makeButton(QStringLiteral("简图"), "bt_Diagram");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {bt_LoadPara, bt_GroundPara, bt_SideElevation, bt_FrontElevation, bt_Diagram}) {
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    body()->addLayout(buttons);

    // only the user's choice fills the frame: showing a stored object sets the list without this signal
    connect(list(kFrameType), &QComboBox::activated, this, &DoorFrameScaffoldPage::frameTypeChosen);
    // Another edition has other frame and tube tables, so the lists are refilled.
    connect(editionList(), &QComboBox::currentIndexChanged, this, &DoorFrameScaffoldPage::editionChosen);
    connect(bt_LoadPara, &QPushButton::clicked, this, &DoorFrameScaffoldPage::editLoads);
    connect(bt_GroundPara, &QPushButton::clicked, this, &DoorFrameScaffoldPage::editGround);
    connect(bt_SideElevation, &QPushButton::clicked, this,
            [this] { showPicture(QStringLiteral("门架侧立面"), AppPaths::picPath() + sidePicture(), this); });
    connect(bt_FrontElevation, &QPushButton::clicked, this,
            [this] { showPicture(QStringLiteral("门架正立面"), AppPaths::picPath() + frontPicture(), this); });
    connect(bt_Diagram, &QPushButton::clicked, this, [this] {
        showPicture(QStringLiteral("门架简图"), AppPaths::picPath() + QStringLiteral("door/CAL_DOR1.bmp"), this);
    });
}

DoorFrameScaffoldPage::~DoorFrameScaffoldPage() = default;

QLineEdit* DoorFrameScaffoldPage::edit(const char* name) const
{
    return findChild<QLineEdit*>(QString::fromLatin1(name));
}

QComboBox* DoorFrameScaffoldPage::list(const char* name) const
{
    return findChild<QComboBox*>(QString::fromLatin1(name));
}

DoorLoadDialog* DoorFrameScaffoldPage::loadDialog() const
{
    return m_load;
}

DoorFrameScaffold* DoorFrameScaffoldPage::scaffold() const
{
    // Null while no door-frame scaffold is shown; the button slots then return without doing
    // anything.
    return dynamic_cast<DoorFrameScaffold*>(object());
}

void DoorFrameScaffoldPage::fillLists()
{
    const qint32 edition = codeEdition();
    // The rows are cleared before the read, so a failed read leaves no rows of the previous
    // edition for frameTypeChosen to copy.
    m_frameTypes = SqlRows();
    ReferenceData::ListFill tubes;
    try {
        m_frameTypes = DoorLists::frameRows(edition);
        tubes = DoorLists::tubes(edition);
    } catch (const YsError&) {
        // the data module warned when it failed to open; the lists stay empty and the stored choices are kept
    }
    QComboBox* types = list(kFrameType);
    {
        const QSignalBlocker quiet(types); // filling is not an edit
        types->clear();
        for (int i = 0; i < m_frameTypes.count(); ++i) {
            // The item's data is the TypeId, while its index is its row in m_frameTypes;
            // frameTypeChosen relies on that row order.
            types->addItem(m_frameTypes.text(i, QStringLiteral("DoorFrameName")),
                           m_frameTypes.value(i, QStringLiteral("TypeId")).toInt());
        }
    }
    for (QComboBox* tubeList : {list(kStandTube), list(kStrengthTube)}) {
        const QSignalBlocker quiet(tubeList);
        tubeList->clear();
        // Tube items carry no data, so the stored tube fields are list indexes.
        tubeList->addItems(tubes.items);
    }
}

void DoorFrameScaffoldPage::showFrameType()
{
    QComboBox* types = list(kFrameType);
    const QSignalBlocker quiet(types);
    // findData returns -1 for a TypeName that is not in this edition's list, and the list then
    // shows no selection.
    types->setCurrentIndex(types->findData(static_cast<int>(m_pagePara.TypeName)));
}

void DoorFrameScaffoldPage::editionChosen()
{
    if (!scaffold()) {
        return;
    }
    // the choices made so far are kept by TypeId; one the other edition's list lacks shows no selection and stays
    if (const std::optional<int> type = chosenFrameType()) {
        m_pagePara.TypeName = static_cast<quint8>(*type);
    }
    for (auto [name, field] :
         {std::pair{kStandTube, &B::StandPoleSteelTubeT}, std::pair{kStrengthTube, &B::StrengthPoleSteelTubeT}}) {
        if (list(name)->currentIndex() >= 0) {
            // Tube choices carry over to the new lists by position, not by caption.
            m_pagePara.*field = static_cast<quint8>(list(name)->currentIndex());
        }
    }
    fillLists();
    showFrameType();
    PageControls::selectStored(list(kStandTube), m_pagePara.StandPoleSteelTubeT);
    PageControls::selectStored(list(kStrengthTube), m_pagePara.StrengthPoleSteelTubeT);
}

std::optional<int> DoorFrameScaffoldPage::chosenFrameType() const
{
    const QComboBox* types = list(kFrameType);
    if (types->currentIndex() < 0) {
        return std::nullopt;
    }
    bool ok = false;
    const int type = types->currentData().toInt(&ok);
    // TypeName is a quint8, so data that is not an int or lies outside 0..255 counts as no choice.
    if (!ok || type < 0 || type > 255) {
        return std::nullopt;
    }
    return type;
}

void DoorFrameScaffoldPage::frameTypeChosen(int index)
{
    // index is a row of m_frameTypes because the list was filled in row order; after a failed read
    // the table is empty and the method returns here.
    if (index < 0 || index >= m_frameTypes.count()) {
        return;
    }
    for (const FrameColumn& c : kFrameColumns) {
        edit(c.edit)->setText(realToText(m_frameTypes.number(index, QString::fromLatin1(c.column))));
    }
    PageControls::selectStored(list(kStandTube), m_frameTypes.number(index, QStringLiteral("StandPoleTypeId")));
    PageControls::selectStored(list(kStrengthTube), m_frameTypes.number(index, QStringLiteral("StrengthPoleTypeId")));
    // Choosing a frame counts as a change even when the copied values are the same as before.
    markModified();
}

bool DoorFrameScaffoldPage::checkEntries()
{
    const std::vector<Binding>& table = bindings();
    // Lists are skipped, and an edit whose binding is not Real is checked as an integer; the first
    // refused edit stops the walk.
    for (size_t i = 0; i < table.size(); ++i) {
        auto* e = qobject_cast<QLineEdit*>(m_controls[i]);
        if (!e) {
            continue;
        }
        const Binding& b = table[i];
        const bool ok = b.check == K::Real ? checkRealInput(e, b.min, b.max)
                                           : checkIntInput(e, static_cast<int>(b.min), static_cast<int>(b.max));
        if (!ok) {
            return false;
        }
    }
    return true;
}

bool DoorFrameScaffoldPage::readInto(DoorFrameGeometry& para) const
{
    // Taken before readControls, so an empty or out-of-range frame choice falls back to the value
    // the caller passed in.
    const quint8 storedType = para.TypeName;
    if (!PageControls::readControls(m_controls, bindings(), para)) {
        return false;
    }
    // the frame list holds the TypeId as the item's data, not as its index
    para.TypeName = chosenFrameType().value_or(storedType);
    return true;
}

void DoorFrameScaffoldPage::showStep(ProjectObject& obj)
{
    auto* d = dynamic_cast<DoorFrameScaffold*>(&obj);
    if (!d) {
        return;
    }
    m_pagePara = d->BaseParaOfDoor;
    // fillLists must run before showControls, which selects list items, and showFrameType after
    // it, so the frame list ends on the item whose data is TypeName.
    fillLists();
    PageControls::showControls(m_controls, bindings(), m_pagePara);
    showFrameType();
}

bool DoorFrameScaffoldPage::writeBack(ProjectObject& obj)
{
    auto* d = dynamic_cast<DoorFrameScaffold*>(&obj);
    if (!d) {
        // For any other kind of object this page has nothing to write, so it lets the step pass.
        return true;
    }
    if (!checkEntries()) {
        return false;
    }
    // The entries are read into a copy, so a failed read leaves both m_pagePara and the object
    // unchanged.
    DoorFrameGeometry read = m_pagePara;
    if (!readInto(read)) {
        warnUser(writeBackFailedMessage());
        return false;
    }
    m_pagePara = read;
    d->BaseParaOfDoor.assign(m_pagePara);
    // The ground and the loads are written only if their dialog was opened during this showing;
    // otherwise the object keeps its own values.
    if (m_ground) {
        d->GroundWorkPara.assign(*m_ground);
    }
    if (m_load) {
        d->WindLoad.assign(m_load->windLoad());
        d->LiveLoad = m_load->liveLoad();
        d->OtherLoad = m_load->otherLoad();
        d->StaticLoadOfDoor.assign(m_load->staticLoad());
    }
    return true;
}

void DoorFrameScaffoldPage::hideStep()
{
    // the dialogs go with their copies: what was not written back is lost
    delete m_load;
    m_ground.reset();
    // The geometry and the frame rows are reset too, so the next showStep starts again from the
    // object.
    m_pagePara = DoorFrameGeometry();
    m_frameTypes = SqlRows();
}

void DoorFrameScaffoldPage::editLoads()
{
    DoorFrameScaffold* d = scaffold();
    if (!d) {
        return;
    }
    // One dialog is built per showing, over the object's loads, and reopening it returns the same
    // dialog with its unsaved values. The erection height is read from ed_1_door each time the
    // dialog asks for it, not when the dialog is built.
    if (!m_load) {
        DoorLoadDialogUse use;
        use.erectionHeightText = [this] { return edit("ed_1_door")->text(); };
        use.markModified = [this] { markModified(); };
        use.edition = [this] { return codeEdition(); };
        m_load = new DoorLoadDialog(d->WindLoad, d->LiveLoad, d->OtherLoad, d->StaticLoadOfDoor, std::move(use), this);
    }
    // Opening the dialog counts as a change, even if the dialog is then cancelled.
    markModified();
    m_load->exec();
}

void DoorFrameScaffoldPage::editGround()
{
    DoorFrameScaffold* d = scaffold();
    if (!d) {
        return;
    }
    if (!m_ground) {
        // The copy is taken only on the first opening; later openings edit the same copy, which
        // writeBack writes to the object.
        m_ground = d->GroundWorkPara;
    }
    markModified();
    GroundFactorTable factors;
    // Other editions keep a default-constructed factor table.
    if (codeEdition() == kEdition2022) {
        // kc of JGJ/T 128-2019 Table 5.5.3, at most 1.0
        factors = {QStringLiteral("GroundDownRateDoor2022"), InputRanges::doorBearingReduction2022};
    }
    FoundationDialog::edit(*m_ground, this, factors);
}

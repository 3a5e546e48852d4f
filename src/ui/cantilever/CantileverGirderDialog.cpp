/*
 * Builds the girder group shared by the plain and link-beam cantilever dialogs, and the
 * SteelChoice helper that pairs a channel radio and an I-section radio with a section list from
 * each reference table. A derived dialog adds its own entries below the common ones with addEntry,
 * then calls bind with its copy of the beam, then layOut. bind must run before the first showing,
 * because fill reads through the concrete pointer that bind sets. Each non-spontaneous showing
 * refills every control from the copy. 确定 checks the entries, then runs the page's cross-check,
 * then stores both binding lists and the steel choice before accepting.
 */
#include "CantileverGirderDialog.h"

#include "core/NumberText.h"
#include "core/YsError.h"
#include "refdata/ReferenceData.h"
#include "ui/DialogFace.h"
#include "ui/InputChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

QStringList sectionCaptions(const QString& table)
{
    try {
        return referenceData().fillTypeCaptions(table).items;
    } catch (const YsError&) {
        return {}; // the data module warned when it failed to open; the list stays empty
    }
}

template<class Code> bool readChoice(const SteelChoice& c, quint8& type, Code& code)
{
    const bool channel = c.channel->isChecked();
    // When neither button is checked, as before the first show, nothing is read and the stored
    // steel stays.
    if (!channel && !c.iSection->isChecked()) {
        return false;
    }
    const int index = (channel ? c.channels : c.iSections)->currentIndex();
    if (index < 0) {
        return false; // no section chosen: the stored one stays
    }
    // Type 0 is the channel table and 1 the I-section table, matching what show reads back.
    type = channel ? 0 : 1;
    code = static_cast<Code>(index);
    return true;
}

} // namespace

SteelChoice SteelChoice::make(const QString& title, const char* groupName, const char* channelRadio,
                              const char* iSectionRadio, const char* channelList, const char* iSectionList,
                              QWidget* parent)
{
    SteelChoice c;
    c.group = new QGroupBox(title, parent);
    c.group->setObjectName(QString::fromLatin1(groupName));
    c.channel = new QRadioButton(QStringLiteral("槽钢"), c.group);
    c.channel->setObjectName(QString::fromLatin1(channelRadio));
    c.iSection = new QRadioButton(QStringLiteral("工型钢"), c.group);
    c.iSection->setObjectName(QString::fromLatin1(iSectionRadio));
    c.channels = new QComboBox(c.group);
    c.channels->setObjectName(QString::fromLatin1(channelList));
    c.channels->addItems(sectionCaptions(QStringLiteral("SlotSteelParaOfHoriGirder")));
    c.iSections = new QComboBox(c.group);
    c.iSections->setObjectName(QString::fromLatin1(iSectionList));
    c.iSections->addItems(sectionCaptions(QStringLiteral("OtherSteelParaOfHoriGirder")));
    auto* grid = new QGridLayout(c.group);
    grid->addWidget(c.channel, 0, 0);
    grid->addWidget(c.channels, 0, 1);
    grid->addWidget(c.iSection, 1, 0);
    grid->addWidget(c.iSections, 1, 1);
    grid->setColumnStretch(1, 1);
    // Each list follows its button's checked state, so only the chosen table's list can be used.
    QObject::connect(c.channel, &QRadioButton::toggled, c.channels, &QComboBox::setEnabled);
    QObject::connect(c.iSection, &QRadioButton::toggled, c.iSections, &QComboBox::setEnabled);
    return c;
}

void SteelChoice::show(int type, int code) const
{
    // Blocked so that selecting the stored section does not run a derived dialog's section lookup,
    // which would overwrite the entries just filled from the copy.
    const QSignalBlocker blockChannels(channels);
    const QSignalBlocker blockISections(iSections);
    // Any type other than 1 is shown as channel.
    QRadioButton* checked = type == 1 ? iSection : channel;
    QComboBox* list = type == 1 ? iSections : channels;
    checked->setChecked(true);
    // Set directly as well, because checking a button that is already checked emits no toggled
    // signal.
    channels->setEnabled(type != 1);
    iSections->setEnabled(type == 1);
    // A code outside the list shows no section: for a list of 10, code 12 becomes -1.
    list->setCurrentIndex(code >= 0 && code < list->count() ? code : -1);
}

bool SteelChoice::read(quint8& type, qint32& code) const
{
    return readChoice(*this, type, code);
}

bool SteelChoice::read(quint8& type, quint8& code) const
{
    return readChoice(*this, type, code);
}

CantileverGirderDialog::CantileverGirderDialog(const QString& caption, CrossCheck crossCheck,
                                               std::function<void()> markModified, QWidget* parent)
    : QDialog(parent)
    , m_markModified(std::move(markModified))
    , m_crossCheck(std::move(crossCheck))
{
    setWindowTitle(caption);
    applyDialogFont(this);
    GroupBox9 = new QGroupBox(QStringLiteral("水平支撑梁"), this);
    GroupBox9->setObjectName(QStringLiteral("GroupBox9"));
    m_grid = new QGridLayout(GroupBox9);
    ed_RaiseLen = addEntry("ed_RaiseLen", QStringLiteral("悬挑长度(m)"));
    ed_anchorLen = addEntry("ed_anchorLen", QStringLiteral("锚固长度(m)"));
    ed_DBolt = addEntry("ed_DBolt", QStringLiteral("与楼板连接的螺栓直径(mm)"));
    // The indices 0 to 7 of these grades are the stored FloorConcreteType values.
    cb_concereteCode = new QComboBox(GroupBox9);
    cb_concereteCode->setObjectName(QStringLiteral("cb_concereteCode"));
    cb_concereteCode->addItems({QStringLiteral("C15"), QStringLiteral("C20"), QStringLiteral("C25"),
                                QStringLiteral("C30"), QStringLiteral("C35"), QStringLiteral("C40"),
                                QStringLiteral("C45"), QStringLiteral("C50")});
    const int row = m_grid->rowCount();
    m_grid->addWidget(new QLabel(QStringLiteral("楼板混凝土号"), GroupBox9), row, 0);
    m_grid->addWidget(cb_concereteCode, row, 1);
    // the beam is always hinged at the slab edge and bolted to the floor: shown by neither dialog
    cb_FixType = new QComboBox(GroupBox9);
    cb_FixType->setObjectName(QStringLiteral("cb_FixType"));
    cb_FixType->addItem(QStringLiteral("铰接"));
    cb_FixType->hide();
    // chk1 is still bound to NeedBolt, so its value passes through fill and store unseen;
    // cb_FixType is only reset to its single item.
    chk1 = new QCheckBox(QStringLiteral("锚固与楼板用螺栓进行连接"), GroupBox9);
    chk1->setObjectName(QStringLiteral("chk1"));
    chk1->hide();

    bt_ok = new QPushButton(QStringLiteral("确定"), this);
    bt_ok->setObjectName(QStringLiteral("bt_ok"));
    bt_cancel = new QPushButton(QStringLiteral("取消"), this);
    bt_cancel->setObjectName(QStringLiteral("bt_cancel"));
    connect(bt_ok, &QPushButton::clicked, this, &CantileverGirderDialog::confirm);
    connect(bt_cancel, &QPushButton::clicked, this, &CantileverGirderDialog::reject);
}

QLineEdit* CantileverGirderDialog::addEntry(const char* name, const QString& label)
{
    auto* edit = new QLineEdit(GroupBox9);
    edit->setObjectName(QString::fromLatin1(name));
    auto* text = new QLabel(label, GroupBox9);
    text->setBuddy(edit);
    // Each entry takes the next free row, so the rows follow the call order: the three common
    // entries, the concrete grade, then a derived dialog's entries.
    const int row = m_grid->rowCount();
    m_grid->addWidget(text, row, 0);
    m_grid->addWidget(edit, row, 1);
    return edit;
}

void CantileverGirderDialog::hideEntry(QLineEdit* edit)
{
    edit->hide();
    // The label is found through the buddy set in addEntry.
    const auto labels = GroupBox9->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (label->buddy() == edit) {
            label->hide();
        }
    }
}

void CantileverGirderDialog::markOnClick(const SteelChoice& choice)
{
    editCheckOnControls(choice.group, m_markModified); // a section chosen is an edit too
    for (QRadioButton* button : {choice.channel, choice.iSection}) {
        // clicked, unlike toggled, is not emitted by show's setChecked, so filling the controls
        // does not mark the page.
        connect(button, &QRadioButton::clicked, this, &CantileverGirderDialog::markModified);
    }
}

void CantileverGirderDialog::markModified() const
{
    if (m_markModified) {
        m_markModified();
    }
}

void CantileverGirderDialog::bind(CantileverGirder& girder, InputRange overhang, InputRange anchor, DialogBindings own)
{
    // The overhang and anchorage ranges vary by variant; the bolt range is shared.
    m_common = {
        {ed_RaiseLen, &girder.LenHang, overhang.min, overhang.max},
        {ed_anchorLen, &girder.LenAnchor, anchor.min, anchor.max},
        {ed_DBolt, &girder.DiameterBolt, InputRanges::boltDiameter.min, InputRanges::boltDiameter.max},
        {cb_concereteCode, &girder.FloorConcreteType},
        {chk1, &girder.NeedBolt},
    };
    m_own = std::move(own);
    // Kept for fill's range test of the grade; it points into `girder`, which must outlive the
    // dialog.
    m_concrete = &girder.FloorConcreteType;
    m_common.installChecks();
    m_own.installChecks();
    editCheckOnControls(GroupBox9, m_markModified);
    keepEnterForChecks(this);
}

void CantileverGirderDialog::layOut(std::initializer_list<QWidget*> below, QWidget* extraButton)
{
    auto* v = new QVBoxLayout(this);
    v->addWidget(GroupBox9);
    for (QWidget* w : below) {
        v->addWidget(w);
    }
    auto* buttons = new QHBoxLayout;
    if (extraButton) {
        buttons->addWidget(extraButton);
    }
    buttons->addStretch(1);
    buttons->addWidget(bt_ok);
    buttons->addWidget(bt_cancel);
    v->addLayout(buttons);
}

void CantileverGirderDialog::showEvent(QShowEvent* event)
{
    // Spontaneous shows come from the window system, such as restoring a minimized window, and
    // keep the controls as they are.
    if (!event->spontaneous()) {
        fill(); // every show starts from the copy: what 取消 left in the controls is gone
    }
    QDialog::showEvent(event);
}

void CantileverGirderDialog::fill()
{
    const QSignalBlocker block(cb_concereteCode); // filling is not an edit
    m_common.fill();
    m_own.fill();
    if (*m_concrete < 0 || *m_concrete >= cb_concereteCode->count()) {
        cb_concereteCode->setCurrentIndex(-1); // a grade the list lacks is shown as none and kept
    }
    cb_FixType->setCurrentIndex(0);
    showSteel();
}

bool CantileverGirderDialog::confirm()
{
    // A true result refuses 确定 before anything is stored.
    if (checkEditsOnClose(GroupBox9)) {
        return false;
    }
    const std::optional<double> overhang = textToReal(ed_RaiseLen->text().trimmed());
    // An overhang that does not parse skips the cross-check.
    if (overhang && m_crossCheck && !m_crossCheck(*overhang)) {
        return false;
    }
    // The stores happen only after every check has passed, so a refusal leaves the copy as it was.
    m_common.store();
    m_own.store();
    storeSteel();
    accept();
    return true;
}

void CantileverGirderDialog::reject()
{
    rejectUnlessRefused(*this, GroupBox9);
}

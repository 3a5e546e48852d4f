/*
 * Builds the 联梁悬挑架 beam dialog on a private copy of the girder. The multiple entry is bound to the
 * copy's Multiple field, and the base dialog's showSteel/storeSteel overrides move the two steel
 * choices between the copy and their groups. The 示意图 button opens a picture window without
 * waiting; the dialog tracks it through a guarded pointer, so a closed window is replaced instead
 * of reused.
 */
#include "LinkBeamDialog.h"

#include "LinkBeamHintDialog.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

LinkBeamDialog::LinkBeamDialog(const LinkBeamCantileverGirder& girder, CrossCheck crossCheck,
                               std::function<void()> markModified, QWidget* parent)
    : CantileverGirderDialog(QStringLiteral("联梁悬挑架水平支撑梁设置"), std::move(crossCheck), std::move(markModified),
                             parent)
{
    // The copy is taken before bind(), so the bound field pointers go into this dialog's own
    // girder and the caller's girder stays untouched.
    m_girder.assign(girder);
    ed_1 = addEntry("ed_1", QStringLiteral("主梁间距相当几倍立杆间距(倍数)"));
    gb1 = SteelChoice::make(QStringLiteral("悬挑主梁的材料"), "gb1", "rb1", "rb2", "cb1", "cb2", this);
    gb2 = SteelChoice::make(QStringLiteral("水平联梁的材料"), "gb2", "rb3", "rb4", "cb3", "cb4", this);
    BitBtn1 = new QPushButton(QStringLiteral("示意图"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));

    namespace R = InputRanges;
    // Only ed_1 is bound here, within R::linkMultiple; the overhang and anchor use the B ranges.
    bind(m_girder, R::overhangB, R::anchorB, {{ed_1, &m_girder.Multiple, R::linkMultiple.min, R::linkMultiple.max}});
    layOut({gb1.group, gb2.group}, BitBtn1);
    markOnClick(gb1);
    markOnClick(gb2);
    connect(BitBtn1, &QPushButton::clicked, this, &LinkBeamDialog::showHint);
}

LinkBeamDialog::~LinkBeamDialog() = default;

LinkBeamHintDialog* LinkBeamDialog::hintWindow() const
{
    // Answers nullptr both when no window was made and when the guarded pointer still holds one
    // that is no longer visible.
    return m_hint && m_hint->isVisible() ? m_hint.data() : nullptr;
}

void LinkBeamDialog::showHint()
{
    if (!m_hint || !m_hint->isVisible()) { // one that was just closed is on its way out
        m_hint = new LinkBeamHintDialog(this);
    }
    // A window that is already open is shown again, raised and activated, so repeated presses
    // bring one window forward instead of stacking copies.
    m_hint->show();
    m_hint->raise();
    m_hint->activateWindow();
}

void LinkBeamDialog::showSteel()
{
    // The same pairing is used in storeSteel: gb1 with the primary girder's type and code, gb2
    // with the link girder's. Reading back therefore mirrors showing.
    gb1.show(m_girder.SteelTypeOfPrimaryGirder, m_girder.SteelCodeOfPrimaryGirder);
    gb2.show(m_girder.SteelTypeOfLinkGirder, m_girder.SteelCodeOfLinkGirder);
}

void LinkBeamDialog::storeSteel()
{
    gb1.read(m_girder.SteelTypeOfPrimaryGirder, m_girder.SteelCodeOfPrimaryGirder);
    gb2.read(m_girder.SteelTypeOfLinkGirder, m_girder.SteelCodeOfLinkGirder);
}

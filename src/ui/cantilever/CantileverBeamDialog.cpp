/*
 * Adds to the shared girder dialog the plain cantilever beam's section entries, a hidden balcony
 * anchorage entry, an unstored steel strength entry and one steel choice group, all bound to a
 * private copy of the beam. Picking a section in either list looks that typeid up in its table and
 * puts its A, Ix and Wx into the three section entries. The base class's fill and confirm steps
 * show the copy's steel type and code in the group and read them back.
 */
#include "CantileverBeamDialog.h"

#include "core/YsError.h"
#include "refdata/ReferenceData.h"
#include "ui/InputChecks.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

CantileverBeamDialog::CantileverBeamDialog(const PlainCantileverGirder& girder, CrossCheck crossCheck,
                                           std::function<void()> markModified, QWidget* parent)
    : CantileverGirderDialog(QStringLiteral("普通悬挑架水平支撑梁设置"), std::move(crossCheck), std::move(markModified),
                             parent)
{
    m_girder.assign(girder);
    ed_SectionArea = addEntry("ed_SectionArea", QStringLiteral("截面积(cm²)"));
    ed_SectionInertiaForce = addEntry("ed_SectionInertiaForce", QStringLiteral("截面惯性矩(cm⁴)"));
    ed_SectionResistForce = addEntry("ed_SectionResistForce", QStringLiteral("截面模量(抵抗矩)(cm³)"));
    Edit1 = addEntry("Edit1", QStringLiteral("钢材强度设计值(N/mm²)"));
    // Edit1 is not bound, so fill never resets it: it keeps the last text typed across showings.
    Edit1->setText(QStringLiteral("205"));
    ed_LenBalconyAsAnchor = addEntry("ed_LenBalconyAsAnchor", QStringLiteral("阳台作为锚固段长度(m)"));
    hideEntry(ed_LenBalconyAsAnchor); // stored, not offered
    gb1 = SteelChoice::make(QStringLiteral("选择钢梁参数"), "gb1", "rb1", "rb2", "cb1", "cb2", this);

    namespace R = InputRanges;
    bind(m_girder, R::overhangA, R::anchorA,
         {
             {ed_SectionArea, &m_girder.SectionArea, R::sectionArea.min, R::sectionArea.max},
             {ed_SectionInertiaForce, &m_girder.SectioninertiaForce, R::sectionInertia.min, R::sectionInertia.max},
             {ed_SectionResistForce, &m_girder.SectionResistForce, R::sectionModulus.min, R::sectionModulus.max},
             {ed_LenBalconyAsAnchor, &m_girder.LenBalconyAsAnchor, R::balconyAnchor.min, R::balconyAnchor.max},
         });
    // not stored: checked like the others, so a slip is caught where it was typed
    setExitHandler(Edit1, [this] { checkRealInput(Edit1, R::steelStrength.min, R::steelStrength.max); });
    layOut({gb1.group});

    connect(gb1.channels, &QComboBox::currentIndexChanged, this,
            [this](int index) { takeSection(QStringLiteral("SlotSteelParaOfHoriGirder"), index); });
    connect(gb1.iSections, &QComboBox::currentIndexChanged, this,
            [this](int index) { takeSection(QStringLiteral("OtherSteelParaOfHoriGirder"), index); });
    markOnClick(gb1);
}

void CantileverBeamDialog::takeSection(const QString& table, int typeId)
{
    // A cleared list, or one with no section chosen, gives -1, and nothing is looked up.
    if (typeId < 0) {
        return;
    }
    SqlRows row;
    try {
        // The list index is used as the typeid, and only row 0 of the result is read.
        row = referenceData().openSql(QStringLiteral("select * from %1 Where typeid = ?").arg(table), {typeId});
    } catch (const YsError&) {
        return; // the entries keep what they show
    }
    if (row.isEmpty()) {
        return;
    }
    ed_SectionArea->setText(row.text(0, QStringLiteral("A")));
    ed_SectionInertiaForce->setText(row.text(0, QStringLiteral("Ix")));
    ed_SectionResistForce->setText(row.text(0, QStringLiteral("Wx")));
    // Signals are blocked while fill sets the lists, so only a user's choice reaches this point
    // and marks the page modified.
    markModified();
}

void CantileverBeamDialog::showSteel()
{
    gb1.show(m_girder.SteelType, m_girder.SteelCode);
}

void CantileverBeamDialog::storeSteel()
{
    gb1.read(m_girder.SteelType, m_girder.SteelCode);
}

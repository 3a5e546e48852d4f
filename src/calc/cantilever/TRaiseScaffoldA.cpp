/*
 * The plain variant on the TRaiseScaffold base. The constructor seeds three Expara values and
 * turns wind on. applyEditionDefaults changes only 2022 objects, laying out the beam before
 * choosing its steel. The key table adds the six plain-girder keys after the shared ones.
 */
#include "TRaiseScaffoldA.h"

TRaiseScaffoldA::TRaiseScaffoldA()
{
    Expara.Lb = 1.05;
    Expara.h = 1.5;
    Expara.high = 15;
    WindLoadValid = true;
}

TRaiseScaffoldA::~TRaiseScaffoldA() = default;

void TRaiseScaffoldA::applyEditionDefaults()
{
    // Objects of other editions keep their stored beam.
    if (CodeEdition != kEdition2022) {
        return;
    }
    // Runs before the steel choice, so the SteelType and SteelCode set after it are the ones kept.
    applyCantileverDefaults2022(HoriHoldGirder, 1.5, 1.4);
    HoriHoldGirder.SteelType = 1; // 18 号工字钢
    HoriHoldGirder.SteelCode = 4;
}

const BindingTable<ProjectObject>& TRaiseScaffoldA::bindings() const
{
    // Built on the first call and shared by every object of this class.
    static const BindingTable<ProjectObject> table
        = variantBindings<TRaiseScaffoldA>([](BindingTable<ProjectObject>& t) {
              using T = TRaiseScaffoldA;
              using G = THoriHoldGirderA;
              t.add(QStringLiteral("HoriholdGirder.LenBalconyAsAnchor"), &T::HoriHoldGirder, &G::LenBalconyAsAnchor);
              t.add(QStringLiteral("HoriholdGirder.SectionArea"), &T::HoriHoldGirder, &G::SectionArea);
              t.add(QStringLiteral("HoriholdGirder.SectioninertiaForce"), &T::HoriHoldGirder, &G::SectioninertiaForce);
              t.add(QStringLiteral("HoriholdGirder.SectionResistForce"), &T::HoriHoldGirder, &G::SectionResistForce);
              t.add(QStringLiteral("HoriholdGirder.SteelCode"), &T::HoriHoldGirder, &G::SteelCode);
              t.add(QStringLiteral("HoriholdGirder.SteelType"), &T::HoriHoldGirder, &G::SteelType);
          });
    return table;
}

/*
 * The plain cantilever scaffold's setup. The constructor seeds three Expara values and turns wind
 * on. For 2022 objects, applyEditionDefaults lays out the beam and then picks its steel. bindings
 * adds the six plain-girder keys to the shared ones.
 */
#include "PlainCantileverScaffold.h"

PlainCantileverScaffold::PlainCantileverScaffold()
{
    Expara.Lb = 1.05;
    Expara.h = 1.5;
    Expara.high = 15;
    WindLoadValid = true;
}

PlainCantileverScaffold::~PlainCantileverScaffold() = default;

void PlainCantileverScaffold::applyEditionDefaults()
{
    // Objects of other editions keep their stored beam.
    if (CodeEdition != kEdition2022) {
        return;
    }
    // Applied before the steel choice, so the SteelType and SteelCode set below override whatever
    // the layout leaves.
    applyCantileverDefaults2022(HoriHoldGirder, 1.5, 1.4);
    HoriHoldGirder.SteelType = 1; // 18 号工字钢
    HoriHoldGirder.SteelCode = 4;
}

const BindingTable<ProjectObject>& PlainCantileverScaffold::bindings() const
{
    // Built once on the first call and shared by every object of the class.
    static const BindingTable<ProjectObject> table
        = variantBindings<PlainCantileverScaffold>([](BindingTable<ProjectObject>& t) {
              using T = PlainCantileverScaffold;
              using G = PlainCantileverGirder;
              t.add(QStringLiteral("HoriholdGirder.LenBalconyAsAnchor"), &T::HoriHoldGirder, &G::LenBalconyAsAnchor);
              t.add(QStringLiteral("HoriholdGirder.SectionArea"), &T::HoriHoldGirder, &G::SectionArea);
              t.add(QStringLiteral("HoriholdGirder.SectioninertiaForce"), &T::HoriHoldGirder, &G::SectioninertiaForce);
              t.add(QStringLiteral("HoriholdGirder.SectionResistForce"), &T::HoriHoldGirder, &G::SectionResistForce);
              t.add(QStringLiteral("HoriholdGirder.SteelCode"), &T::HoriHoldGirder, &G::SteelCode);
              t.add(QStringLiteral("HoriholdGirder.SteelType"), &T::HoriHoldGirder, &G::SteelType);
          });
    return table;
}

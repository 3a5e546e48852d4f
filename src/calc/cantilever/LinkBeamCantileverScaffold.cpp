/*
 * The link-beam cantilever scaffold's setup. The constructor leaves wind out. applyEditionDefaults
 * changes only objects of the 2022 edition. bindings builds one key table for the class. The
 * primary-girder type and code set here are what mainBeam() hands on, and the link-girder pair
 * reaches the calculation through linkBeam().
 */
#include "LinkBeamCantileverScaffold.h"

LinkBeamCantileverScaffold::LinkBeamCantileverScaffold()
{
    WindLoadValid = false;
}

LinkBeamCantileverScaffold::~LinkBeamCantileverScaffold() = default;

void LinkBeamCantileverScaffold::applyEditionDefaults()
{
    // Objects of any other edition keep their stored beam untouched.
    if (CodeEdition != kEdition2022) {
        return;
    }
    // The shared 2022 layout runs first, so the two steel assignments after it decide the main
    // beam's steel.
    applyCantileverDefaults2022(HoriHoldGirder, 1.6, 1.55);
    HoriHoldGirder.SteelTypeOfPrimaryGirder = 1; // 25a 号工字钢: it carries two link beams' reactions
    HoriHoldGirder.SteelCodeOfPrimaryGirder = 9;
}

const BindingTable<ProjectObject>& LinkBeamCantileverScaffold::bindings() const
{
    // A function-local static, built on the first call and shared by every object of this class.
    static const BindingTable<ProjectObject> table
        = variantBindings<LinkBeamCantileverScaffold>([](BindingTable<ProjectObject>& t) {
              using T = LinkBeamCantileverScaffold;
              using G = LinkBeamCantileverGirder;
              t.add(QStringLiteral("HoriholdGirder.Multiple"), &T::HoriHoldGirder, &G::Multiple);
              t.add(QStringLiteral("HoriholdGirder.SteelCodeOfLinkGirder"), &T::HoriHoldGirder,
                    &G::SteelCodeOfLinkGirder);
              t.add(QStringLiteral("HoriholdGirder.SteelTypeOfLinkGirder"), &T::HoriHoldGirder,
                    &G::SteelTypeOfLinkGirder);
              t.add(QStringLiteral("HoriholdGirder.SteelCodeOfPrimaryGirder"), &T::HoriHoldGirder,
                    &G::SteelCodeOfPrimaryGirder);
              t.add(QStringLiteral("HoriholdGirder.SteelTypeOfPrimaryGirder"), &T::HoriHoldGirder,
                    &G::SteelTypeOfPrimaryGirder);
          });
    return table;
}

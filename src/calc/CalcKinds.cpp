/*
 * Binds each numeric kind code to a factory that default-constructs its calculation class and
 * hands it to registerKindCreator. Seven classes take two codes each: one in 2 to 8, and the same
 * code plus 7 in 9 to 15. Four classes take a single code each, 16 to 19. Both program entry
 * points call registerCalculationKinds before the command runner or the main window is built.
 */
#include "CalcKinds.h"

#include "calc/cantilever/LinkBeamCantileverScaffold.h"
#include "calc/cantilever/PlainCantileverScaffold.h"
#include "calc/door/DoorFrameScaffold.h"
#include "calc/formwork/BeamHighSupport.h"
#include "calc/formwork/FormworkSupport.h"
#include "calc/formwork/SlabHighSupport.h"
#include "calc/ground/FloorStandingScaffold.h"
#include "calc/ground/WallScaffold.h"
#include "calc/ground/WellScaffold.h"
#include "calc/platform/FloorStandingPlatform.h"
#include "calc/platform/UnloadingPlatform.h"
#include "core/Kinds.h"

namespace {

// One instantiation exists per class, and its address is the creator, so T must be
// default-constructible and derive from ProjectObject.
template<class T> std::unique_ptr<ProjectObject> make()
{
    return std::make_unique<T>();
}

// The two codes of a pair (2-8 with 9-15) create the same class.
template<class T> void pair(int code)
{
    // The partner code is always seven above: pair<FloorStandingPlatform>(8) registers 8 and 15,
    // the top of the paired range.
    registerKindCreator(code, &make<T>);
    registerKindCreator(code + 7, &make<T>);
}

} // namespace

void registerCalculationKinds()
{
    pair<FloorStandingScaffold>(2);
    pair<PlainCantileverScaffold>(3);
    pair<LinkBeamCantileverScaffold>(4);
    pair<FormworkSupport>(5);
    pair<SlabHighSupport>(6);
    pair<BeamHighSupport>(7);
    pair<FloorStandingPlatform>(8);
    registerKindCreator(16, &make<DoorFrameScaffold>);
    registerKindCreator(17, &make<UnloadingPlatform>);
    registerKindCreator(18, &make<WallScaffold>);
    registerKindCreator(19, &make<WellScaffold>);
}

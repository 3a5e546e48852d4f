#pragma once

#include "calc/cantilever/CantileverGirder.h"
#include "calc/cantilever/CantileverScaffold.h"

// 普通悬挑架 (kinds 3 and 10): a cantilever beam under every pair of standing tubes.
class PlainCantileverScaffold : public CantileverScaffold
{
public:
    PlainCantileverScaffold();
    ~PlainCantileverScaffold() override;
    int kindCode() const override { return 3; }
    const BindingTable<ProjectObject>& bindings() const override;
    // A new 2022 object: the 2022 scaffold values and a beam laid out for JGJ 130-2011 §6.10 (a doubly symmetric
    // section, the anchored length at least 1.25 times the overhang, the outer tube 0.1 m from the end, a 20 mm
    // ring, a rope at the outer end with K = 6 of GB 51210-2016 §3.2.4, no strut).
    void applyEditionDefaults() override;

    PlainCantileverGirder HoriHoldGirder;

protected:
    const CantileverGirder& girder() const override { return HoriHoldGirder; }
    SteelChoice mainBeam() const override { return {HoriHoldGirder.SteelType, HoriHoldGirder.SteelCode}; }
    InputRange overhangRange() const override { return InputRanges::overhangA; }
    InputRange anchorRange() const override { return InputRanges::anchorA; }
};

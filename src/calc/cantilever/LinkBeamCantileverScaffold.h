#pragma once

#include "calc/cantilever/CantileverGirder.h"
#include "calc/cantilever/CantileverScaffold.h"

// 联梁悬挑架 (kinds 4 and 11): standing tubes on a link beam between cantilever beams.
class LinkBeamCantileverScaffold : public CantileverScaffold
{
public:
    LinkBeamCantileverScaffold();
    ~LinkBeamCantileverScaffold() override;
    int kindCode() const override { return 4; }
    const BindingTable<ProjectObject>& bindings() const override;
    // A new 2022 object: the 2022 scaffold values and a beam laid out for JGJ 130-2011 §6.10 (a doubly symmetric
    // section, the anchored length at least 1.25 times the overhang, the outer tube 0.1 m from the end, a 20 mm
    // ring, a rope at the outer end with K = 6 of GB 51210-2016 §3.2.4, no strut).
    void applyEditionDefaults() override;

    LinkBeamCantileverGirder HoriHoldGirder;

protected:
    const CantileverGirder& girder() const override { return HoriHoldGirder; }
    SteelChoice mainBeam() const override
    {
        return {HoriHoldGirder.SteelTypeOfPrimaryGirder, HoriHoldGirder.SteelCodeOfPrimaryGirder};
    }
    std::optional<SteelChoice> linkBeam() const override
    {
        return SteelChoice{HoriHoldGirder.SteelTypeOfLinkGirder, HoriHoldGirder.SteelCodeOfLinkGirder};
    }
    int multiple() const override { return HoriHoldGirder.Multiple; }
    InputRange overhangRange() const override { return InputRanges::overhangB; }
    InputRange anchorRange() const override { return InputRanges::anchorB; }
};

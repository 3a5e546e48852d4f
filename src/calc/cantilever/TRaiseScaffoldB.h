/*
 * Declares the link-beam variant on the TRaiseScaffold base. Its HoriHoldGirder holds two steel
 * choices: the primary pair, reported as the main beam, and the link pair, reported as the link
 * beam. It also holds the Multiple value, and the variant uses the B overhang and anchor ranges.
 */
#pragma once

#include "calc/cantilever/THoriHoldGirder.h"
#include "calc/cantilever/TRaiseScaffold.h"

// 联梁悬挑架 (kinds 4 and 11): standing tubes on a link beam between cantilever beams.
class TRaiseScaffoldB : public TRaiseScaffold
{
public:
    TRaiseScaffoldB();
    ~TRaiseScaffoldB() override;
    int KindCode() const override { return 4; }
    const BindingTable<TYsObj>& Bindings() const override;

    THoriHoldGirderB HoriHoldGirder;

protected:
    const THoriHoldGirder& Girder() const override { return HoriHoldGirder; }
    SteelChoice MainBeam() const override
    {
        return {HoriHoldGirder.SteelTypeOfPrimaryGirder, HoriHoldGirder.SteelCodeOfPrimaryGirder};
    }
    // Always holds a value: this kind's tubes stand on a link beam, so the link beam's steel is
    // always handed on.
    std::optional<SteelChoice> LinkBeam() const override
    {
        return SteelChoice{HoriHoldGirder.SteelTypeOfLinkGirder, HoriHoldGirder.SteelCodeOfLinkGirder};
    }
    int Multiple() const override { return HoriHoldGirder.Multiple; }
    InputRange OverhangRange() const override { return InputRanges::overhangB; }
    InputRange AnchorRange() const override { return InputRanges::anchorB; }
};

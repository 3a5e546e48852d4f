/*
 * Declares the plain variant on the TRaiseScaffold base: one beam under each pair of tubes. Its
 * main-beam choice is HoriHoldGirder's SteelType and SteelCode pair, and it uses the A overhang
 * and anchor ranges.
 */
#pragma once

#include "calc/cantilever/THoriHoldGirder.h"
#include "calc/cantilever/TRaiseScaffold.h"

// 普通悬挑架 (kinds 3 and 10): a cantilever beam under every pair of standing tubes.
class TRaiseScaffoldA : public TRaiseScaffold
{
public:
    TRaiseScaffoldA();
    ~TRaiseScaffoldA() override;
    int KindCode() const override { return 3; }
    const BindingTable<TYsObj>& Bindings() const override;

    THoriHoldGirderA HoriHoldGirder;

protected:
    const THoriHoldGirder& Girder() const override { return HoriHoldGirder; }
    SteelChoice MainBeam() const override { return {HoriHoldGirder.SteelType, HoriHoldGirder.SteelCode}; }
    InputRange OverhangRange() const override { return InputRanges::overhangA; }
    InputRange AnchorRange() const override { return InputRanges::anchorA; }
};

/*
 * Declares the shared base of the cantilever scaffolds on steel beams, and the template that
 * builds each variant's key table. The base holds the scaffold parameters, the loads, the wind
 * switch and the rope-and-strut data. Each variant adds its own HoriHoldGirder, which
 * variantBindings reaches through the Variant type. Every variant must therefore declare a member
 * of that name carrying the common girder fields.
 */
#pragma once

#include "analysis/TLiveLoad.h"
#include "analysis/TOtherLoad.h"
#include "analysis/TScaffoldExPara.h"
#include "analysis/TStaticLoad.h"
#include "analysis/TWindload.h"
#include "calc/cantilever/THoriHoldGirder.h"
#include "calc/cantilever/TsteelWire.h"
#include "calc/ground/ScaffoldBindings.h"
#include "report/CalculationObject.h"

// Common base of the cantilever scaffolds on steel beams: the fastener steel-tube scaffold calculated as the
// floor-standing one, standing on cantilevered beams held by ropes above and struts below.
class TRaiseScaffold : public CalculationObject
{
public:
    TRaiseScaffold();
    ~TRaiseScaffold() override;

    TScaffoldExPara Expara;
    TLiveLoad LiveLoad;
    TOtherLoad OtherLoad;
    TStaticLoad StaticLoad;
    // All 17 of its fields are bound under the "SteelWire." keys below, so a new field needs its
    // own key there to be bound.
    TsteelWire SteelWire;
    TWindload WindLoad;
    bool WindLoadValid = false; // whether wind is taken into account

protected:
    // The keys of a variant: the base keys, "SteelWire." × 17, the beam's common "HoriholdGirder." keys, the
    // variant's own beam keys (`addGirder`), then the shared scaffold keys.
    template<class Variant, class AddGirder> static BindingTable<TYsObj> variantBindings(AddGirder addGirder);
};

// Builds a fresh table on each call. TRaiseScaffoldA keeps the result in a function-local static,
// so the work happens once for that variant.
template<class Variant, class AddGirder> BindingTable<TYsObj> TRaiseScaffold::variantBindings(AddGirder addGirder)
{
    using W = TsteelWire;
    using V = Variant;
    // The base object's keys go in first, ahead of every scaffold key.
    BindingTable<TYsObj> t = TYsObj::BaseBindings();
    t.add(QStringLiteral("SteelWire.DisLeaveWall1"), &V::SteelWire, &W::DisLeaveWall1);
    t.add(QStringLiteral("SteelWire.DownAngle"), &V::SteelWire, &W::DownAngle);
    t.add(QStringLiteral("SteelWire.DownDis"), &V::SteelWire, &W::DownDis);
    t.add(QStringLiteral("SteelWire.DownStyle"), &V::SteelWire, &W::DownStyle);
    t.add(QStringLiteral("SteelWire.Holdcount"), &V::SteelWire, &W::Holdcount);
    t.add(QStringLiteral("SteelWire.HoldDis"), &V::SteelWire, &W::HoldDis);
    t.add(QStringLiteral("SteelWire.IsDownHoldPole"), &V::SteelWire, &W::IsDownHoldPole);
    t.add(QStringLiteral("SteelWire.IsUpSteelWire"), &V::SteelWire, &W::IsUpSteelWire);
    t.add(QStringLiteral("SteelWire.UpAngle"), &V::SteelWire, &W::UpAngle);
    t.add(QStringLiteral("SteelWire.UpDis"), &V::SteelWire, &W::UpDis);
    t.add(QStringLiteral("SteelWire.UpStyle"), &V::SteelWire, &W::UpStyle);
    t.add(QStringLiteral("SteelWire.KofSteel"), &V::SteelWire, &W::KofSteel);
    t.add(QStringLiteral("SteelWire.SupportPoleType"), &V::SteelWire, &W::SupportPoleType);
    t.add(QStringLiteral("SteelWire.AngleIronType"), &V::SteelWire, &W::AngleIronType);
    t.add(QStringLiteral("SteelWire.PoleDiameter"), &V::SteelWire, &W::PoleDiameter);
    t.add(QStringLiteral("SteelWire.PolePly"), &V::SteelWire, &W::PolePly);
    t.add(QStringLiteral("SteelWire.SlotSteelTypeS"), &V::SteelWire, &W::SlotSteelTypeS);
    using G = THoriHoldGirder;
    t.add(QStringLiteral("HoriholdGirder.AgraffeType"), &V::HoriHoldGirder, &G::AgraffeType);
    t.add(QStringLiteral("HoriholdGirder.LenAnchor"), &V::HoriHoldGirder, &G::LenAnchor);
    t.add(QStringLiteral("HoriholdGirder.LenHang"), &V::HoriHoldGirder, &G::LenHang);
    t.add(QStringLiteral("HoriholdGirder.DiameterBolt"), &V::HoriHoldGirder, &G::DiameterBolt);
    t.add(QStringLiteral("HoriholdGirder.FloorConcreteType"), &V::HoriHoldGirder, &G::FloorConcreteType);
    t.add(QStringLiteral("HoriholdGirder.NeedBolt"), &V::HoriHoldGirder, &G::NeedBolt);
    // The variant's own girder keys land here, after the common girder keys and before the
    // scaffold keys; addGirder adds to t directly.
    addGirder(t);
    ScaffoldBindings::addExPara(t, &V::Expara);
    // WindLoadValid is bound together with the loads, so the wind switch is stored beside the wind
    // values.
    ScaffoldBindings::addLoads(t, &V::LiveLoad, &V::OtherLoad, &V::StaticLoad, &V::WindLoad, &V::WindLoadValid);
    return t;
}

/*
 * Registers the keys that the formwork support and the slab high support share, adding them to a
 * BindingTable<ProjectObject>. Each template takes a pointer to the owner's ScaffoldSettings,
 * TimberMembers or FormworkLoads member. It adds one key per field by pairing that outer member
 * with the field's own member pointer, so the same code serves either support type T. Each helper
 * writes its keys in the order of its calls, and the caller sets where each block falls among its
 * own keys.
 */
#pragma once

#include "analysis/FormworkLoads.h"
#include "analysis/ScaffoldSettings.h"
#include "analysis/TimberMembers.h"
#include "core/Bindings.h"
#include "core/ProjectObject.h"

// The keys the formwork support and the slab high support write alike, in their stored order.
namespace FormworkBindings {

// "ExParam.DoublePoleHigh" … "ExParam.FrameWidth": the frame after its base geometry.
template<class T> void addFrame(BindingTable<ProjectObject>& t, ScaffoldSettings T::*ex)
{
    using E = ScaffoldSettings;
    // Each t.add gets the outer member ex and the inner field together, so one table entry reaches
    // the field of the ScaffoldSettings held inside an object of type T. Moving a line here
    // changes the stored key order.
    t.add(QStringLiteral("ExParam.DoublePoleHigh"), ex, &E::DoublePoleHigh);
    t.add(QStringLiteral("ExParam.HPoleAgraffeLay"), ex, &E::HPoleAgraffeLay);
    t.add(QStringLiteral("ExParam.HPoleAgraffePoleCount"), ex, &E::HPoleAgraffePoleCount);
    t.add(QStringLiteral("ExParam.HPoleOuterLen"), ex, &E::HPoleOuterLen);
    t.add(QStringLiteral("ExParam.TubeCountASection"), ex, &E::TubeCountASection);
    t.add(QStringLiteral("ExParam.TubeLayType"), ex, &E::TubeLayType);
    t.add(QStringLiteral("ExParam.WalllinkerAgraffeType"), ex, &E::WalllinkerAgraffeType);
    t.add(QStringLiteral("ExParam.WalllinkerLay"), ex, &E::WalllinkerLay);
    t.add(QStringLiteral("ExParam.StandPoleOuterLen"), ex, &E::StandPoleOuterLen);
    t.add(QStringLiteral("ExParam.BoardSupportFormType"), ex, &E::BoardSupportFormType);
    t.add(QStringLiteral("ExParam.BoardSupportDistance"), ex, &E::BoardSupportDistance);
    t.add(QStringLiteral("ExParam.fastenerType"), ex, &E::fastenerType);
    t.add(QStringLiteral("ExParam.fasternerCoefficient"), ex, &E::fasternerCoefficient);
    t.add(QStringLiteral("ExParam.BracingType"), ex, &E::BracingType);
    t.add(QStringLiteral("ExParam.FrameWidth"), ex, &E::FrameWidth);
}

// The base geometry "h", "high", "La", "Lb", "LineCount", "TubeType" under `prefix`.
template<class T> void addGeometry(BindingTable<ProjectObject>& t, ScaffoldSettings T::*ex, const QString& prefix)
{
    using E = ScaffoldSettings;
    // The prefix lets each support register the same six fields under its own section name.
    // formworkEntries names the same two spellings, "ExParam." for the slab high support and
    // "ExPara." for the formwork support.
    t.add(prefix + QStringLiteral("h"), ex, &E::h);
    t.add(prefix + QStringLiteral("high"), ex, &E::high);
    t.add(prefix + QStringLiteral("La"), ex, &E::La);
    t.add(prefix + QStringLiteral("Lb"), ex, &E::Lb);
    t.add(prefix + QStringLiteral("LineCount"), ex, &E::LineCount);
    t.add(prefix + QStringLiteral("TubeType"), ex, &E::TubeType);
}

// "Wood." × 7 in the formwork order, then "LoadParam." × 5.
template<class T> void addWoodAndLoads(BindingTable<ProjectObject>& t, TimberMembers T::*wood, FormworkLoads T::*load)
{
    using W = TimberMembers;
    t.add(QStringLiteral("Wood.SectionHeight"), wood, &W::SectionHeight);
    t.add(QStringLiteral("Wood.IntervalDistance"), wood, &W::IntervalDistance);
    t.add(QStringLiteral("Wood.SectionWidth"), wood, &W::SectionWidth);
    t.add(QStringLiteral("Wood.Diameter"), wood, &W::Diameter);
    t.add(QStringLiteral("Wood.E"), wood, &W::E);
    t.add(QStringLiteral("Wood.T"), wood, &W::T);
    t.add(QStringLiteral("Wood.f"), wood, &W::f);
    using L = FormworkLoads;
    // The load keys follow the timber keys within one call, so a caller cannot place any key of
    // its own between the two groups.
    t.add(QStringLiteral("LoadParam.DeadWeightOfFormWork"), load, &L::DeadWeightOfFormWork);
    t.add(QStringLiteral("LoadParam.DeadWeightOfSteelAndConcrete"), load, &L::DeadWeightOfSteelAndConcrete);
    t.add(QStringLiteral("LoadParam.HeightOfFloorBoard"), load, &L::HeightOfFloorBoard);
    t.add(QStringLiteral("LoadParam.ConstructStd"), load, &L::ConstructStd);
    t.add(QStringLiteral("LoadParam.ConcreteDumpSTD"), load, &L::ConcreteDumpSTD);
}

} // namespace FormworkBindings

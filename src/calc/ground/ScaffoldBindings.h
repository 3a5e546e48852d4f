#pragma once

#include "analysis/TLiveLoad.h"
#include "analysis/TOtherLoad.h"
#include "analysis/TScaffoldExPara.h"
#include "analysis/TStaticLoad.h"
#include "analysis/TWindload.h"
#include "core/Bindings.h"
#include "core/ProjectObject.h"

// The property-list keys a fastener steel-tube scaffold shares with the scaffolds that calculate it the same way
// (floor-standing and cantilever), in the order both store them. Each kind puts its own keys around them.
namespace ScaffoldBindings {

// "ExPara." × 18: the scaffold geometry.
template<class T> void addExPara(BindingTable<ProjectObject>& t, TScaffoldExPara T::*ex)
{
    using E = TScaffoldExPara;
    t.add(QStringLiteral("ExPara.h"), ex, &E::h);
    t.add(QStringLiteral("ExPara.high"), ex, &E::high);
    t.add(QStringLiteral("ExPara.La"), ex, &E::La);
    t.add(QStringLiteral("ExPara.Lb"), ex, &E::Lb);
    t.add(QStringLiteral("ExPara.LineCount"), ex, &E::LineCount);
    t.add(QStringLiteral("ExPara.TubeType"), ex, &E::TubeType);
    t.add(QStringLiteral("ExPara.DoublePoleHigh"), ex, &E::DoublePoleHigh);
    t.add(QStringLiteral("ExPara.HPoleAgraffeLay"), ex, &E::HPoleAgraffeLay);
    t.add(QStringLiteral("ExPara.HPoleAgraffePoleCount"), ex, &E::HPoleAgraffePoleCount);
    t.add(QStringLiteral("ExPara.HPoleOuterLen"), ex, &E::HPoleOuterLen);
    t.add(QStringLiteral("ExPara.TubeCountASection"), ex, &E::TubeCountASection);
    t.add(QStringLiteral("ExPara.TubeLayType"), ex, &E::TubeLayType);
    t.add(QStringLiteral("ExPara.WalllinkerAgraffeType"), ex, &E::WalllinkerAgraffeType);
    t.add(QStringLiteral("ExPara.WalllinkerLay"), ex, &E::WalllinkerLay);
    t.add(QStringLiteral("ExPara.StandPoleOuterLen"), ex, &E::StandPoleOuterLen);
    t.add(QStringLiteral("ExPara.fastenerType"), ex, &E::fastenerType);
    t.add(QStringLiteral("ExPara.fasternerCoefficient"), ex, &E::fasternerCoefficient);
    t.add(QStringLiteral("ExPara.WallLinkerType"), ex, &E::WallLinkerType);
}

// "LiveLoad." × 3, "otherLoad." × 3, "StaticLoad." × 8, "WindLoad." × 11 and "WindLoadValid": the loads.
template<class T>
void addLoads(BindingTable<ProjectObject>& t, TLiveLoad T::*live, TOtherLoad T::*other, TStaticLoad T::*stat,
              TWindload T::*wind, bool T::*windValid)
{
    t.add(QStringLiteral("LiveLoad.ConstructSTDValue"), live, &TLiveLoad::ConstructSTDValue);
    t.add(QStringLiteral("LiveLoad.Purpose"), live, &TLiveLoad::Purpose);
    t.add(QStringLiteral("LiveLoad.StandardValue"), live, &TLiveLoad::StandardValue);
    t.add(QStringLiteral("otherLoad.ConstructFloor"), other, &TOtherLoad::ConstructFloor);
    t.add(QStringLiteral("otherLoad.WalllinkerHoriDis"), other, &TOtherLoad::WalllinkerHoriDis);
    t.add(QStringLiteral("otherLoad.WalllinkerVertDis"), other, &TOtherLoad::WalllinkerVertDis);
    t.add(QStringLiteral("StaticLoad.BalusterDeadWeight"), stat, &TStaticLoad::BalusterDeadWeight);
    t.add(QStringLiteral("StaticLoad.BalusterType"), stat, &TStaticLoad::BalusterType);
    t.add(QStringLiteral("StaticLoad.DeadWeightPoleSTD"), stat, &TStaticLoad::DeadWeightPoleSTD);
    t.add(QStringLiteral("StaticLoad.SafeWareDeadWeight"), stat, &TStaticLoad::SafeWareDeadWeight);
    t.add(QStringLiteral("StaticLoad.ScaffoldBoardDeadWeight"), stat, &TStaticLoad::ScaffoldBoardDeadWeight);
    t.add(QStringLiteral("StaticLoad.ScaffoldBoardLayer"), stat, &TStaticLoad::ScaffoldBoardLayer);
    t.add(QStringLiteral("StaticLoad.ScaffoldBoardType"), stat, &TStaticLoad::ScaffoldBoardType);
    t.add(QStringLiteral("StaticLoad.StandardValue"), stat, &TStaticLoad::StandardValue);
    t.add(QStringLiteral("WindLoad.AN"), wind, &TWindload::AN);
    t.add(QStringLiteral("WindLoad.Aw"), wind, &TWindload::Aw);
    t.add(QStringLiteral("WindLoad.Coarse"), wind, &TWindload::Coarse);
    t.add(QStringLiteral("WindLoad.Province"), wind, &TWindload::Province);
    t.add(QStringLiteral("WindLoad.District"), wind, &TWindload::District);
    t.add(QStringLiteral("WindLoad.High"), wind, &TWindload::High);
    t.add(QStringLiteral("WindLoad.ScaffoldStatus"), wind, &TWindload::ScaffoldStatus);
    t.add(QStringLiteral("WindLoad.StandardValue"), wind, &TWindload::StandardValue);
    t.add(QStringLiteral("WindLoad.Us"), wind, &TWindload::Us);
    t.add(QStringLiteral("WindLoad.Uz"), wind, &TWindload::Uz);
    t.add(QStringLiteral("WindLoad.Wo"), wind, &TWindload::Wo);
    t.add(QStringLiteral("WindLoadValid"), windValid);
}

} // namespace ScaffoldBindings

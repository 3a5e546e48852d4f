/*
 * Adds the property keys that the floor-standing and cantilever scaffolds share to a binding
 * table. The helpers are templates on the owning class, so one body serves both kinds. Each takes
 * pointers to members rather than an object, so a table built once binds any instance. Each add
 * pairs a key string with the member pointer and, for grouped values, a pointer to the field
 * inside that member's struct.
 */
#pragma once

#include "analysis/DeadLoads.h"
#include "analysis/LiveLoads.h"
#include "analysis/OtherLoads.h"
#include "analysis/ScaffoldSettings.h"
#include "analysis/WindSettings.h"
#include "core/Bindings.h"
#include "core/ProjectObject.h"

// The property-list keys a fastener steel-tube scaffold shares with the scaffolds that calculate it the same way
// (floor-standing and cantilever), in the order both store them. Each kind puts its own keys around them.
namespace ScaffoldBindings {

// "ExPara." × 18: the scaffold geometry.
template<class T> void addExPara(BindingTable<ProjectObject>& t, ScaffoldSettings T::*ex)
{
    using E = ScaffoldSettings;
    // ex points into T, and &E::h into ScaffoldSettings. The binding reaches a value as object.*ex
    // then .h, so any ScaffoldSettings member of any class can be passed.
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
    // The last geometry key. A kind adding keys of its own after addExPara gets them after this
    // one.
    t.add(QStringLiteral("ExPara.WallLinkerType"), ex, &E::WallLinkerType);
}

// "LiveLoad." × 3, "otherLoad." × 3, "StaticLoad." × 8, "WindLoad." × 11 and "WindLoadValid": the loads.
template<class T>
void addLoads(BindingTable<ProjectObject>& t, LiveLoads T::*live, OtherLoads T::*other, DeadLoads T::*stat,
              WindSettings T::*wind, bool T::*windValid)
{
    // Each load group is bound through its own member pointer, so a class may keep the five groups
    // under any names.
    t.add(QStringLiteral("LiveLoad.ConstructSTDValue"), live, &LiveLoads::ConstructSTDValue);
    t.add(QStringLiteral("LiveLoad.Purpose"), live, &LiveLoads::Purpose);
    t.add(QStringLiteral("LiveLoad.StandardValue"), live, &LiveLoads::StandardValue);
    // The key prefix "otherLoad" is written in lower case unlike the other groups. Keys are
    // matched as written, so it must stay that way.
    t.add(QStringLiteral("otherLoad.ConstructFloor"), other, &OtherLoads::ConstructFloor);
    t.add(QStringLiteral("otherLoad.WalllinkerHoriDis"), other, &OtherLoads::WalllinkerHoriDis);
    t.add(QStringLiteral("otherLoad.WalllinkerVertDis"), other, &OtherLoads::WalllinkerVertDis);
    // The eight dead-load keys bind fields of the DeadLoads member passed as stat.
    t.add(QStringLiteral("StaticLoad.BalusterDeadWeight"), stat, &DeadLoads::BalusterDeadWeight);
    t.add(QStringLiteral("StaticLoad.BalusterType"), stat, &DeadLoads::BalusterType);
    t.add(QStringLiteral("StaticLoad.DeadWeightPoleSTD"), stat, &DeadLoads::DeadWeightPoleSTD);
    t.add(QStringLiteral("StaticLoad.SafeWareDeadWeight"), stat, &DeadLoads::SafeWareDeadWeight);
    t.add(QStringLiteral("StaticLoad.ScaffoldBoardDeadWeight"), stat, &DeadLoads::ScaffoldBoardDeadWeight);
    t.add(QStringLiteral("StaticLoad.ScaffoldBoardLayer"), stat, &DeadLoads::ScaffoldBoardLayer);
    t.add(QStringLiteral("StaticLoad.ScaffoldBoardType"), stat, &DeadLoads::ScaffoldBoardType);
    t.add(QStringLiteral("StaticLoad.StandardValue"), stat, &DeadLoads::StandardValue);
    // The eleven wind keys all bind fields of one WindSettings member.
    t.add(QStringLiteral("WindLoad.AN"), wind, &WindSettings::AN);
    t.add(QStringLiteral("WindLoad.Aw"), wind, &WindSettings::Aw);
    t.add(QStringLiteral("WindLoad.Coarse"), wind, &WindSettings::Coarse);
    t.add(QStringLiteral("WindLoad.Province"), wind, &WindSettings::Province);
    t.add(QStringLiteral("WindLoad.District"), wind, &WindSettings::District);
    t.add(QStringLiteral("WindLoad.High"), wind, &WindSettings::High);
    t.add(QStringLiteral("WindLoad.ScaffoldStatus"), wind, &WindSettings::ScaffoldStatus);
    t.add(QStringLiteral("WindLoad.StandardValue"), wind, &WindSettings::StandardValue);
    t.add(QStringLiteral("WindLoad.Us"), wind, &WindSettings::Us);
    t.add(QStringLiteral("WindLoad.Uz"), wind, &WindSettings::Uz);
    t.add(QStringLiteral("WindLoad.Wo"), wind, &WindSettings::Wo);
    // A plain bool member is bound directly, with no inner field pointer, unlike every key above.
    t.add(QStringLiteral("WindLoadValid"), windValid);
}

} // namespace ScaffoldBindings

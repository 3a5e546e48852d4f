/*
 * Ties the door-frame scaffold to stored projects and to its report. The constructor replaces
 * several member defaults of DoorComponents and tries to load the fittings' unit weights.
 * bindings() builds, once, the table that maps each stored key to a member of the geometry,
 * ground, wind, load and fittings records. applyEditionDefaults adjusts a new 2022 object.
 * writeReport writes the common part, then hands the object to writeDoorBook, which fills Work.
 * The order of the keys in the table matters for files that hold repeated or missing keys.
 */
#include "DoorFrameScaffold.h"

#include "DoorBook.h"

#include "core/YsError.h"
#include "report/ReportDocument.h"

// Overrides the struct defaults of DoorComponents.h for a new object: the width becomes 1219
// instead of 1220, H2 becomes 100 instead of 80, and the tube TypeIds become 2 and 5. For a 2022
// object, applyEditionDefaults later sets H2 back to 80. If the read of the unit weights fails,
// readUnitWeights leaves them as they stand, so each weight keeps kNoWeight (−3).
DoorFrameScaffold::DoorFrameScaffold()
{
    WindLoad.Wo = 0.55;
    WindLoad.Uz = 1;
    BaseParaOfDoor.b = 1219;
    BaseParaOfDoor.H2 = 100;
    BaseParaOfDoor.StandPoleSteelTubeT = 2;
    BaseParaOfDoor.StrengthPoleSteelTubeT = 5;
    DoorFrameFittings& s = StaticLoadOfDoor;
    s.HorStrengthPoleStepNum = 1;
    s.HorStrengthPoleStrideNum = 4;
    s.BoardOfScaffoldStrideNum = 1;
    s.BridgingStepNum = 4;
    s.HorStrengthPoleT = 2;
    s.RightangleFastenerNumPerStride = 1;
    s.AppendixW = 0.02;
    s.BridgingT = 2;
    s.HandrailW = 0.01;
    LiveLoad.ConstructSTDValue = 2.5;
    // A project holding a door scaffold opens even when the weights cannot be read: its book names them.
    s.FittingsWPerStep.readUnitWeights();
}

DoorFrameScaffold::~DoorFrameScaffold() = default;

// The table is built on the first call and then shared by every DoorFrameScaffold. It starts from
// ProjectObject::baseBindings and appends keys in order. The keys keep their stored spelling:
// "GroundWork.a" feeds A, and the geometry keys begin with a lower-case "baseparaOfdoor".
const BindingTable<ProjectObject>& DoorFrameScaffold::bindings() const
{
    using T = DoorFrameScaffold;
    // The initialisation of a function-local static runs once, even when several threads reach it,
    // so the lambda never runs twice.
    static const BindingTable<ProjectObject> table = [] {
        BindingTable<ProjectObject> t = ProjectObject::baseBindings();
        using G = FoundationSettings;
        t.add(QStringLiteral("GroundWorkPara.fgk"), &T::GroundWorkPara, &G::fgk);
        t.add(QStringLiteral("GroundWork.a"), &T::GroundWorkPara, &G::A);
        t.add(QStringLiteral("GroundWorkPara.GroundType"), &T::GroundWorkPara, &G::GroundType);
        t.add(QStringLiteral("GroundWorkPara.Kc"), &T::GroundWorkPara, &G::Kc);
        t.add(QStringLiteral("GroundWorkPara.LowerType"), &T::GroundWorkPara, &G::LowerType);
        t.add(QStringLiteral("GroundWorkPara.N"), &T::GroundWorkPara, &G::N);
        using W = WindSettings;
        t.add(QStringLiteral("WindLoad.AN"), &T::WindLoad, &W::AN);
        t.add(QStringLiteral("WindLoad.Aw"), &T::WindLoad, &W::Aw);
        t.add(QStringLiteral("WindLoad.Coarse"), &T::WindLoad, &W::Coarse);
        t.add(QStringLiteral("WindLoad.Province"), &T::WindLoad, &W::Province);
        t.add(QStringLiteral("WindLoad.District"), &T::WindLoad, &W::District);
        t.add(QStringLiteral("WindLoad.High"), &T::WindLoad, &W::High);
        t.add(QStringLiteral("WindLoad.ScaffoldStatus"), &T::WindLoad, &W::ScaffoldStatus);
        t.add(QStringLiteral("WindLoad.StandardValue"), &T::WindLoad, &W::StandardValue);
        t.add(QStringLiteral("WindLoad.Us"), &T::WindLoad, &W::Us);
        t.add(QStringLiteral("WindLoad.Uz"), &T::WindLoad, &W::Uz);
        t.add(QStringLiteral("WindLoad.Wo"), &T::WindLoad, &W::Wo);
        using B = DoorFrameGeometry;
        t.add(QStringLiteral("baseparaOfdoor.b"), &T::BaseParaOfDoor, &B::b);
        t.add(QStringLiteral("baseparaOfdoor.b1"), &T::BaseParaOfDoor, &B::b1);
        t.add(QStringLiteral("baseparaOfdoor.H0"), &T::BaseParaOfDoor, &B::H0);
        t.add(QStringLiteral("baseparaOfdoor.H1"), &T::BaseParaOfDoor, &B::H1);
        t.add(QStringLiteral("baseparaOfdoor.H2"), &T::BaseParaOfDoor, &B::H2);
        t.add(QStringLiteral("baseparaOfdoor.High"), &T::BaseParaOfDoor, &B::High);
        t.add(QStringLiteral("baseparaOfdoor.h"), &T::BaseParaOfDoor, &B::h);
        t.add(QStringLiteral("baseparaOfdoor.StandPoleSteelTubeT"), &T::BaseParaOfDoor, &B::StandPoleSteelTubeT);
        t.add(QStringLiteral("baseparaOfdoor.StrengthPoleSteelTubeT"), &T::BaseParaOfDoor, &B::StrengthPoleSteelTubeT);
        t.add(QStringLiteral("baseparaOfdoor.StaticLoadSTD"), &T::BaseParaOfDoor, &B::StaticLoadSTD);
        t.add(QStringLiteral("baseparaOfdoor.TypeName"), &T::BaseParaOfDoor, &B::TypeName);
        t.add(QStringLiteral("baseparaOfdoor.WindLoadSTD"), &T::BaseParaOfDoor, &B::WindLoadSTD);
        t.add(QStringLiteral("baseparaOfdoor.WalllinkerAgraffeType"), &T::BaseParaOfDoor, &B::WalllinkerAgraffeType);
        t.add(QStringLiteral("baseparaOfdoor.WalllinkerLay"), &T::BaseParaOfDoor, &B::WalllinkerLay);
        t.add(QStringLiteral("baseparaOfdoor.fastenerType"), &T::BaseParaOfDoor, &B::fastenerType);
        t.add(QStringLiteral("otherLoad.ConstructFloor"), &T::OtherLoad, &OtherLoads::ConstructFloor);
        t.add(QStringLiteral("otherLoad.WalllinkerHoriDis"), &T::OtherLoad, &OtherLoads::WalllinkerHoriDis);
        t.add(QStringLiteral("otherLoad.WalllinkerVertDis"), &T::OtherLoad, &OtherLoads::WalllinkerVertDis);
        t.add(QStringLiteral("LiveLoad.ConstructSTDValue"), &T::LiveLoad, &LiveLoads::ConstructSTDValue);
        t.add(QStringLiteral("LiveLoad.Purpose"), &T::LiveLoad, &LiveLoads::Purpose);
        t.add(QStringLiteral("LiveLoad.StandardValue"), &T::LiveLoad, &LiveLoads::StandardValue);
        using S = DoorFrameFittings;
        const QString s = QStringLiteral("StaticLoadOfDoor.");
        t.add(s + QStringLiteral("HorStrengthPoleT"), &T::StaticLoadOfDoor, &S::HorStrengthPoleT);
        // The board counts are written twice, as stored files have them; reading takes the last, the same value.
        for (int twice = 0; twice < 2; ++twice) {
            t.add(s + QStringLiteral("BoardOfScaffoldStepNum"), &T::StaticLoadOfDoor, &S::BoardOfScaffoldStepNum);
            t.add(s + QStringLiteral("BoardOfScaffoldStrideNum"), &T::StaticLoadOfDoor, &S::BoardOfScaffoldStrideNum);
            // Only the first pass adds these three keys. The stored order is therefore the board
            // step and stride, the three tube and frame counts, then the board step and stride
            // again.
            if (twice == 0) {
                t.add(s + QStringLiteral("HorStrengthPoleStrideNum"), &T::StaticLoadOfDoor,
                      &S::HorStrengthPoleStrideNum);
                t.add(s + QStringLiteral("HorFrameStepNum"), &T::StaticLoadOfDoor, &S::HorFrameStepNum);
                t.add(s + QStringLiteral("HorFrameStrideNum"), &T::StaticLoadOfDoor, &S::HorFrameStrideNum);
            }
        }
        t.add(s + QStringLiteral("AppendixW"), &T::StaticLoadOfDoor, &S::AppendixW);
        t.add(s + QStringLiteral("RightangleFastenerNumPerStride"), &T::StaticLoadOfDoor,
              &S::RightangleFastenerNumPerStride);
        t.add(s + QStringLiteral("RotateFastenerNumPerStride"), &T::StaticLoadOfDoor, &S::RotateFastenerNumPerStride);
        t.add(s + QStringLiteral("BridgingStepNum"), &T::StaticLoadOfDoor, &S::BridgingStepNum);
        t.add(s + QStringLiteral("BridgingStrideNum"), &T::StaticLoadOfDoor, &S::BridgingStrideNum);
        t.add(s + QStringLiteral("HorStrengthPoleStepNum"), &T::StaticLoadOfDoor, &S::HorStrengthPoleStepNum);
        t.add(s + QStringLiteral("HandrailW"), &T::StaticLoadOfDoor, &S::HandrailW);
        t.add(s + QStringLiteral("BridgingT"), &T::StaticLoadOfDoor, &S::BridgingT);
        // Walks the fittings in their stored position rather than in enum order and adds three
        // keys for each one. For the record name "DoorFrameW" these are
        // "FittingsWPerStep.DoorFrameW.caption", ".Num" and ".Weight".
        for (const DoorFitting f : storedFittingOrder()) {
            const QString key = QStringLiteral("FittingsWPerStep.")
                + QString::fromUtf8(doorFittings()[static_cast<size_t>(f)].record);
            // The lambda captures f by value, so each key's accessor reaches its own record. The
            // static_cast assumes that the object passed in is a DoorFrameScaffold, the type whose
            // bindings() returns this table.
            auto record = [f](ProjectObject& o) -> DoorFittingWeight& {
                return static_cast<T&>(o).StaticLoadOfDoor.FittingsWPerStep[f];
            };
            t.addAccess<QString>(key + QStringLiteral(".caption"),
                                 [record](ProjectObject& o) -> QString& { return record(o).caption; });
            t.addAccess<double>(key + QStringLiteral(".Num"),
                                [record](ProjectObject& o) -> double& { return record(o).Num; });
            t.addAccess<double>(key + QStringLiteral(".Weight"),
                                [record](ProjectObject& o) -> double& { return record(o).Weight; });
        }
        // The span, added after every key older files hold: without it a file keeps the span of a new object.
        t.add(QStringLiteral("baseparaOfdoor.la"), &T::BaseParaOfDoor, &B::la);
        // The edition key goes last, after the span, so it follows every door key.
        addEditionBinding(t);
        return t;
    }();
    return table;
}

// Objects of any edition other than 2022 keep the constructor's values. A 2022 object sets μs to
// 1.0, puts H2 back from the constructor's 100 to 80, and chooses lower ground type 1.
void DoorFrameScaffold::applyEditionDefaults()
{
    if (CodeEdition != kEdition2022) {
        return;
    }
    WindLoad.Us = 1.0;
    BaseParaOfDoor.H2 = 80;
    GroundWorkPara.LowerType = 1; // 碎石土、砂土 分层回填夯实土: kc 0.4
}

// The common part is written first. When unknownEdition reports the edition as unknown, the door
// book is not written, and Work keeps whatever the previous report left in it.
void DoorFrameScaffold::writeReport(ReportDocument& report)
{
    CalculationObject::writeReport(report);
    if (unknownEdition(report)) {
        return;
    }
    writeDoorBook(*this, report);
}

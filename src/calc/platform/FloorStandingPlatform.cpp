/*
 * Holds the floor-standing platform's persisted keys, its 2022 edition defaults and the entry
 * point of its report. The key table maps each stored name to a field of the frame or the loads.
 * applyEditionDefaults changes fields only for the 2022 edition. writeReport writes the common
 * header and then hands the object and the report to the book writer, which reads the fields and
 * fills Work.
 */
#include "FloorStandingPlatform.h"

#include "FloorStandingPlatformBook.h"

FloorStandingPlatform::FloorStandingPlatform() = default;

FloorStandingPlatform::~FloorStandingPlatform() = default;

// The table is built once on the first call and then shared by every platform, because it holds
// member pointers, not values.
const BindingTable<ProjectObject>& FloorStandingPlatform::bindings() const
{
    using T = FloorStandingPlatform;
    static const BindingTable<ProjectObject> table = [] {
        // The base keys come first, so the platform's own keys are added after them.
        BindingTable<ProjectObject> t = ProjectObject::baseBindings();
        // Stored with the object even though the book only uses it to say that wind is not
        // computed.
        t.add(QStringLiteral("WindLoadValid"), &T::WindLoadValid);
        using L = PlatformLoads;
        t.add(QStringLiteral("LoadParam.ScaffoldBoardDeadWeight"), &T::LoadParam, &L::ScaffoldBoardDeadWeight);
        t.add(QStringLiteral("LoadParam.HandrailW"), &T::LoadParam, &L::HandrailW);
        t.add(QStringLiteral("LoadParam.MaterialDumpStd"), &T::LoadParam, &L::MaterialDumpStd);
        t.add(QStringLiteral("LoadParam.ConstructStd"), &T::LoadParam, &L::ConstructStd);
        using B = PlatformFrame;
        // The frame's keys are stored under the prefix "Basepara." exactly as written here; a
        // changed spelling would no longer match the values already saved under the old key.
        t.add(QStringLiteral("Basepara.La"), &T::BasePara, &B::La);
        t.add(QStringLiteral("Basepara.Lb"), &T::BasePara, &B::Lb);
        t.add(QStringLiteral("Basepara.h"), &T::BasePara, &B::h);
        t.add(QStringLiteral("Basepara.High"), &T::BasePara, &B::High);
        t.add(QStringLiteral("Basepara.StandPoleOuterLen"), &T::BasePara, &B::StandPoleOuterLen);
        t.add(QStringLiteral("Basepara.SteelTubeType"), &T::BasePara, &B::SteelTubeType);
        t.add(QStringLiteral("Basepara.BoardSupportDistance"), &T::BasePara, &B::BoardSupportDistance);
        t.add(QStringLiteral("Basepara.fastenerType"), &T::BasePara, &B::fastenerType);
        t.add(QStringLiteral("Basepara.fasternerCoefficient"), &T::BasePara, &B::fasternerCoefficient);
        t.add(QStringLiteral("Basepara.Width"), &T::BasePara, &B::Width);
        t.add(QStringLiteral("Basepara.fg"), &T::BasePara, &B::fg);
        t.add(QStringLiteral("Basepara.PadArea"), &T::BasePara, &B::PadArea);
        t.add(QStringLiteral("Basepara.Backfill"), &T::BasePara, &B::Backfill);
        // The edition key comes last, and the book's rules are chosen from it.
        addEditionBinding(t);
        return t;
    }();
    return table;
}

// Only a 2022 object has all of these entries overwritten; objects of any other edition keep their
// values as they are.
void FloorStandingPlatform::applyEditionDefaults()
{
    if (CodeEdition != kEdition2022) {
        return;
    }
    // JGJ 130-2011 §3.1.2's tube, Table 4.2.1-2's railing, GB 55023-2022's 2.0 kN/m², a double fastener.
    BasePara.SteelTubeType = 6;
    BasePara.La = 1.2;
    BasePara.Lb = 1.2;
    BasePara.h = 1.5;
    BasePara.High = 10;
    BasePara.Width = 6.0;
    BasePara.fastenerType = 1;
    BasePara.fasternerCoefficient = 1.0;
    BasePara.fg = 120;
    BasePara.PadArea = 0.25;
    BasePara.Backfill = false;
    // The material load defaults to zero, so the construction load alone makes up the live load
    // unless the user adds material.
    LoadParam.ScaffoldBoardDeadWeight = 0.30;
    LoadParam.HandrailW = 0.16;
    LoadParam.ConstructStd = 2.0;
    LoadParam.MaterialDumpStd = 0;
}

// The book is written by writeFloorStandingPlatformBook, which resets Work before it starts, so
// every report begins from cleared records.
void FloorStandingPlatform::writeReport(ReportDocument& report)
{
    // The common header is written first, and it is written even for an unknown edition.
    CalculationObject::writeReport(report);
    // An edition the rules do not know ends the report after the header.
    if (unknownEdition(report)) {
        return;
    }
    writeFloorStandingPlatformBook(*this, report);
}

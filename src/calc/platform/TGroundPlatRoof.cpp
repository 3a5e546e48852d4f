/*
 * Gives the ground-platform roof object its table of stored keys and writes its report. Bindings()
 * builds one table the first time it is called: it copies the TYsObj base bindings, then adds
 * plain members and members reached through LoadParam and BasePara. WriteReport writes the base
 * part first, then the platform book, unless refuseEdition stops it.
 */
#include "TGroundPlatRoof.h"

#include "GroundPlatBook.h"

TGroundPlatRoof::TGroundPlatRoof() = default;

TGroundPlatRoof::~TGroundPlatRoof() = default;

const BindingTable<TYsObj>& TGroundPlatRoof::Bindings() const
{
    using T = TGroundPlatRoof;
    // A static local initialised from a lambda, so the table is built once and every later call
    // returns the same object.
    static const BindingTable<TYsObj> table = [] {
        BindingTable<TYsObj> t = TYsObj::BaseBindings();
        t.add(QStringLiteral("WindLoadValid"), &T::WindLoadValid);
        using L = TLoadParamOfplat;
        // The three-argument form binds a key to a member of the LoadParam member, so
        // "LoadParam.HandrailW" reaches LoadParam.HandrailW.
        t.add(QStringLiteral("LoadParam.ScaffoldBoardDeadWeight"), &T::LoadParam, &L::ScaffoldBoardDeadWeight);
        t.add(QStringLiteral("LoadParam.HandrailW"), &T::LoadParam, &L::HandrailW);
        t.add(QStringLiteral("LoadParam.MaterialDumpStd"), &T::LoadParam, &L::MaterialDumpStd);
        t.add(QStringLiteral("LoadParam.ConstructStd"), &T::LoadParam, &L::ConstructStd);
        using B = TBaseParaOfPlat;
        t.add(QStringLiteral("Basepara.La"), &T::BasePara, &B::La);
        t.add(QStringLiteral("Basepara.Lb"), &T::BasePara, &B::Lb);
        t.add(QStringLiteral("Basepara.h"), &T::BasePara, &B::h);
        t.add(QStringLiteral("Basepara.High"), &T::BasePara, &B::High);
        t.add(QStringLiteral("Basepara.StandPoleOuterLen"), &T::BasePara, &B::StandPoleOuterLen);
        t.add(QStringLiteral("Basepara.SteelTubeType"), &T::BasePara, &B::SteelTubeType);
        t.add(QStringLiteral("Basepara.BoardSupportDistance"), &T::BasePara, &B::BoardSupportDistance);
        t.add(QStringLiteral("Basepara.fastenerType"), &T::BasePara, &B::fastenerType);
        t.add(QStringLiteral("Basepara.fasternerCoefficient"), &T::BasePara, &B::fasternerCoefficient);
        addEditionBinding(t);
        return t;
    }();
    return table;
}

void TGroundPlatRoof::WriteReport(ReportDocument& report)
{
    // The base part goes into the report even when refuseEdition then returns true and the book is
    // left out.
    CalculationObject::WriteReport(report);
    if (refuseEdition(report)) {
        return;
    }
    WriteGroundPlatBook(*this, report);
}

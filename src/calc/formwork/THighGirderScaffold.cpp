/*
 * Sets up a beam high support and maps its load, scaffold and wood fields to the property keys
 * they are stored under. The key table starts from TYsObj's base keys. It then adds seven
 * Loadpara, eleven Scaffoldpara and seven Wood entries, each pairing a key with a member of this
 * class and a field inside that member's struct.
 */
#include "THighGirderScaffold.h"

THighGirderScaffold::THighGirderScaffold()
{
    // A new object starts in support-frame layout 0.
    ScaffoldPara.LayTypeOfSupportFrame = 0;
}

THighGirderScaffold::~THighGirderScaffold() = default;

const BindingTable<TYsObj>& THighGirderScaffold::Bindings() const
{
    using T = THighGirderScaffold;
    // Built on the first call as a function-local static and shared by every instance, so the
    // lambda runs once per program.
    static const BindingTable<TYsObj> table = [] {
        BindingTable<TYsObj> t = TYsObj::BaseBindings();
        using L = TLoadParamOfHighGrider;
        // Each key string is matched exactly as written, including its case and spelling. Renaming
        // one binds the field to a different key.
        t.add(QStringLiteral("Loadpara.ConcreteDumpSTD"), &T::LoadPara, &L::ConcreteDumpSTD);
        t.add(QStringLiteral("Loadpara.ConstructStd"), &T::LoadPara, &L::ConstructStd);
        t.add(QStringLiteral("Loadpara.DeadWeightOfFormWorkAndWood"), &T::LoadPara, &L::DeadWeightOfFormWorkAndWood);
        t.add(QStringLiteral("Loadpara.DeadWeightOfSteelAndConcrete"), &T::LoadPara, &L::DeadWeightOfSteelAndConcrete);
        t.add(QStringLiteral("Loadpara.b"), &T::LoadPara, &L::b);
        t.add(QStringLiteral("Loadpara.d"), &T::LoadPara, &L::d);
        t.add(QStringLiteral("Loadpara.NumberOfPole"), &T::LoadPara, &L::NumberOfPole);
        using S = TScaffoldParamOfGrider;
        t.add(QStringLiteral("Scaffoldpara.h"), &T::ScaffoldPara, &S::h);
        t.add(QStringLiteral("Scaffoldpara.High"), &T::ScaffoldPara, &S::High);
        t.add(QStringLiteral("Scaffoldpara.la"), &T::ScaffoldPara, &S::la);
        t.add(QStringLiteral("Scaffoldpara.lb"), &T::ScaffoldPara, &S::lb);
        t.add(QStringLiteral("Scaffoldpara.TubeType"), &T::ScaffoldPara, &S::TubeType);
        t.add(QStringLiteral("Scaffoldpara.a"), &T::ScaffoldPara, &S::a);
        t.add(QStringLiteral("Scaffoldpara.LbOfShpole"), &T::ScaffoldPara, &S::LbOfShpole);
        t.add(QStringLiteral("Scaffoldpara.LayTypeOfSupportFrame"), &T::ScaffoldPara, &S::LayTypeOfSupportFrame);
        t.add(QStringLiteral("Scaffoldpara.fastenerType"), &T::ScaffoldPara, &S::fastenerType);
        t.add(QStringLiteral("Scaffoldpara.fasternerCoefficient"), &T::ScaffoldPara, &S::fasternerCoefficient);
        t.add(QStringLiteral("Scaffoldpara.GirderNum"), &T::ScaffoldPara, &S::GirderNum);
        using W = TWood;
        // The Wood group is added last, after the load and scaffold groups.
        t.add(QStringLiteral("Wood.SectionHeight"), &T::Wood, &W::SectionHeight);
        t.add(QStringLiteral("Wood.IntervalDistance"), &T::Wood, &W::IntervalDistance);
        t.add(QStringLiteral("Wood.SectionWidth"), &T::Wood, &W::SectionWidth);
        t.add(QStringLiteral("Wood.E"), &T::Wood, &W::E);
        t.add(QStringLiteral("Wood.T"), &T::Wood, &W::T);
        t.add(QStringLiteral("Wood.f"), &T::Wood, &W::f);
        t.add(QStringLiteral("Wood.Diameter"), &T::Wood, &W::Diameter);
        return t;
    }();
    return table;
}

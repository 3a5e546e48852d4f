/*
 * Sets up the formwork support object. The constructor seeds its frame, timber, load and slab
 * values, the binding table ties stored keys to those fields, and the report is handed to
 * FormworkSections through a FormworkContext. context() wraps the object's own parts, with La as
 * the member span, Lb as the tube span, the slab included and the slab-high texts off. writeReport
 * clears the working records before each book. For the 2022 edition it works on a copy of the
 * loads, so raising the construction load never changes the stored value.
 */
#include "FormworkSupport.h"

#include "FormworkBindings.h"
#include "core/YsError.h"

#include "report/ReportDocument.h"

// These are the starting values of a new object. For a 2022 object, applyEditionDefaults then
// replaces the tube, the loads and bracing listed for applySupportDefaults2022, and the slab's bar
// type.
FormworkSupport::FormworkSupport()
{
    ExParam.Lb = 1.2;
    ExParam.La = 1.2;
    ExParam.h = 1.2;
    ExParam.high = 3.6;
    ExParam.TubeType = 0;
    ExParam.HPoleOuterLen = 0.3;
    ExParam.BoardSupportFormType = 0;
    ExParam.BoardSupportDistance = 300;
    Wood.E = 9500;
    Wood.f = 13;
    Wood.T = 1.3;
    Wood.SectionWidth = 80;
    Wood.SectionHeight = 100;
    Wood.IntervalDistance = 300;
    LoadParam.DeadWeightOfFormWork = 0.35;
    LoadParam.DeadWeightOfSteelAndConcrete = 25;
    LoadParam.HeightOfFloorBoard = 0.12;
    LoadParam.ConcreteDumpSTD = 1;
    LoadParam.ConstructStd = 1;
    FloorBoard.SteelBarType = 1;
    FloorBoard.ConcreteType = 2;
    FloorBoard.DaysOnPerFloor = 5;
    FloorBoard.SteelBarArea = 1440;
    FloorBoard.Width = 4;
    FloorBoard.Height = 0.12;
    FloorBoard.Span = 4.5;
    FloorBoard.Temperature = 15;
}

FormworkSupport::~FormworkSupport() = default;

const BindingTable<ProjectObject>& FormworkSupport::bindings() const
{
    using T = FormworkSupport;
    // The lambda runs once, on the first call, and every object of this kind shares the table; the
    // member pointers let it reach any instance's fields.
    static const BindingTable<ProjectObject> table = [] {
        BindingTable<ProjectObject> t = ProjectObject::baseBindings();
        using F = FloorSlab;
        t.add(QStringLiteral("FloorBoard.ConcreteType"), &T::FloorBoard, &F::ConcreteType);
        t.add(QStringLiteral("FloorBoard.DaysOnPerFloor"), &T::FloorBoard, &F::DaysOnPerFloor);
        t.add(QStringLiteral("FloorBoard.Height"), &T::FloorBoard, &F::Height);
        t.add(QStringLiteral("FloorBoard.Span"), &T::FloorBoard, &F::Span);
        t.add(QStringLiteral("FloorBoard.Width"), &T::FloorBoard, &F::Width);
        t.add(QStringLiteral("FloorBoard.SteelBarArea"), &T::FloorBoard, &F::SteelBarArea);
        t.add(QStringLiteral("FloorBoard.SteelBarType"), &T::FloorBoard, &F::SteelBarType);
        t.add(QStringLiteral("FloorBoard.Temperature"), &T::FloorBoard, &F::Temperature);
        // The frame is written under two prefixes: its base geometry under "ExPara.", the rest under "ExParam.".
        FormworkBindings::addGeometry(t, &T::ExParam, QStringLiteral("ExPara."));
        FormworkBindings::addFrame(t, &T::ExParam);
        FormworkBindings::addWoodAndLoads(t, &T::Wood, &T::LoadParam);
        // The flag is bound like any other field, so a stored value travels with the object even
        // though the calculation ignores it.
        t.add(QStringLiteral("WindloadValid"), &T::WindLoadValid);
        addEditionBinding(t);
        return t;
    }();
    return table;
}

FormworkContext FormworkSupport::context(ReportDocument& report)
{
    // The order must follow FormworkContext's fields: La lands in memberSpan (the 纵距) and Lb in
    // tubeSpan. The slab's address is passed so section 七 has a slab, and the rules follow the
    // object's edition.
    return FormworkContext{*this,
                           report,
                           ExParam,
                           Wood,
                           LoadParam,
                           &FloorBoard,
                           Work,
                           ExParam.La,
                           ExParam.Lb,
                           false,
                           formworkRules(CodeEdition)};
}

void FormworkSupport::applyEditionDefaults()
{
    // Only a 2022 object is changed; an object of any other edition keeps the constructor's
    // values.
    if (CodeEdition != kEdition2022) {
        return;
    }
    FormworkSections::applySupportDefaults2022(ExParam, LoadParam);
    FloorBoard.SteelBarType = 2; // HRB400
}

void FormworkSupport::writeReport(ReportDocument& report)
{
    // The base part is written first; an edition the rules do not know ends the report there.
    CalculationObject::writeReport(report);
    if (unknownEdition(report)) {
        return;
    }
    // Every report starts from empty records, so any value a later section reads from an earlier
    // one comes from this run only.
    Work = FormworkWork{};
    // The 2022 book raises the construction load to its floor on a copy: the object keeps what it holds.
    FormworkLoads load = LoadParam;
    FormworkContext c = context(report);
    if (CodeEdition == kEdition2022) {
        // This is the same context as context() except that load refers to the copy.
        // raiseConstructionLoad must run before writeBook, because the sections read the raised
        // value while Work keeps the entered one.
        FormworkContext k{*this,
                          report,
                          ExParam,
                          Wood,
                          load,
                          &FloorBoard,
                          Work,
                          ExParam.La,
                          ExParam.Lb,
                          false,
                          formworkRules(CodeEdition)};
        FormworkSections::raiseConstructionLoad(k);
        FormworkSections::writeBook(k);
        return;
    }
    // Earlier editions write from the object's own loads, with no floor applied.
    FormworkSections::writeBook(c);
}

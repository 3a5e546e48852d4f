/*
 * Binds a beam-board high support's stored fields to their property keys and writes its formwork
 * calculation book through the shared FormworkSections writers. Each report first clears Work. It
 * then builds a FormworkContext over the parameters, wood, loads and the edition's rules, with Lb
 * and La passed as the two spans. In the 2022 edition the context is built over a copy of the
 * loads, so the raised construction load never reaches the stored object.
 */
#include "THighBoardScaffold.h"

#include "FormworkBindings.h"

#include "report/ReportDocument.h"

THighBoardScaffold::THighBoardScaffold() = default;

THighBoardScaffold::~THighBoardScaffold() = default;

const BindingTable<ProjectObject>& THighBoardScaffold::bindings() const
{
    using T = THighBoardScaffold;
    // Built on the first call and kept as a function-local static, so every instance of this class
    // shares one table.
    static const BindingTable<ProjectObject> table = [] {
        BindingTable<ProjectObject> t = ProjectObject::baseBindings();
        FormworkBindings::addGeometry(t, &T::ExParam, QStringLiteral("ExParam."));
        FormworkBindings::addFrame(t, &T::ExParam);
        FormworkBindings::addWoodAndLoads(t, &T::Wood, &T::LoadParam);
        addEditionBinding(t);
        return t;
    }();
    return table;
}

FormworkContext THighBoardScaffold::context(ReportDocument& report)
{
    // Lb is this object's 纵距, La its 横距.
    return FormworkContext{*this,
                           report,
                           ExParam,
                           Wood,
                           LoadParam,
                           nullptr,
                           Work,
                           ExParam.Lb,
                           ExParam.La,
                           true,
                           formworkRules(CodeEdition)};
}

void THighBoardScaffold::applyEditionDefaults()
{
    // Only the 2022 edition has starting values; any other edition leaves the fields as they are.
    if (CodeEdition != kEdition2022) {
        return;
    }
    FormworkSections::applySupportDefaults2022(ExParam, LoadParam);
}

void THighBoardScaffold::writeReport(ReportDocument& report)
{
    CalculationObject::writeReport(report);
    if (unknownEdition(report)) {
        return;
    }
    // Cleared first so that every record in Work belongs to this report.
    Work = FormworkWork{};
    // The 2022 book raises the construction load to its floor on a copy: the object keeps what it holds.
    FormworkLoads load = LoadParam;
    if (CodeEdition == kEdition2022) {
        FormworkContext k{*this,
                          report,
                          ExParam,
                          Wood,
                          load,
                          nullptr,
                          Work,
                          ExParam.Lb,
                          ExParam.La,
                          true,
                          formworkRules(CodeEdition)};
        // The raise must come before WriteBook, which reads the loads through k and so sees the
        // raised copy.
        FormworkSections::raiseConstructionLoad(k);
        FormworkSections::WriteBook(k);
        return;
    }
    FormworkContext c = context(report);
    FormworkSections::WriteBook(c);
}

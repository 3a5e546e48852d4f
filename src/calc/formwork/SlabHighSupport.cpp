/*
 * Sets up the slab high support object. Its bindings place the whole frame under the "ExParam."
 * prefix and carry no slab keys. Its context passes no slab, so section 七 has nothing to check. It
 * also turns on slabHigh, which brings the third effective-length formula and the notes above 4 m.
 * writeReport follows the formwork support's pattern: it resets the records and, for 2022, raises
 * the construction load on a copy.
 */
#include "SlabHighSupport.h"

#include "FormworkBindings.h"

#include "report/ReportDocument.h"

// Nothing is seeded here, so each component starts from its own defaults; only
// applyEditionDefaults changes them, and only for 2022.
SlabHighSupport::SlabHighSupport() = default;

SlabHighSupport::~SlabHighSupport() = default;

const BindingTable<ProjectObject>& SlabHighSupport::bindings() const
{
    using T = SlabHighSupport;
    static const BindingTable<ProjectObject> table = [] {
        BindingTable<ProjectObject> t = ProjectObject::baseBindings();
        // Unlike the formwork support, the base geometry here takes the same "ExParam." prefix as
        // the rest of the frame.
        FormworkBindings::addGeometry(t, &T::ExParam, QStringLiteral("ExParam."));
        FormworkBindings::addFrame(t, &T::ExParam);
        FormworkBindings::addWoodAndLoads(t, &T::Wood, &T::LoadParam);
        addEditionBinding(t);
        return t;
    }();
    return table;
}

// Passing nullptr as the slab and true for slabHigh is what separates this book from the formwork
// support's.
FormworkContext SlabHighSupport::context(ReportDocument& report)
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

void SlabHighSupport::applyEditionDefaults()
{
    if (CodeEdition != kEdition2022) {
        return;
    }
    FormworkSections::applySupportDefaults2022(ExParam, LoadParam);
}

void SlabHighSupport::writeReport(ReportDocument& report)
{
    CalculationObject::writeReport(report);
    if (unknownEdition(report)) {
        return;
    }
    // The records are cleared before writing, so sections that read earlier results see only this
    // report's values.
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
        FormworkSections::raiseConstructionLoad(k);
        FormworkSections::writeBook(k);
        return;
    }
    // This context is built only for editions other than 2022, and the object's own loads are used
    // unchanged.
    FormworkContext c = context(report);
    FormworkSections::writeBook(c);
}

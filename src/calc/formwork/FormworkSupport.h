#pragma once

#include "analysis/FloorSlab.h"
#include "analysis/FormworkLoads.h"
#include "analysis/ScaffoldSettings.h"
#include "analysis/TimberMembers.h"
#include "calc/formwork/FormworkSections.h"
#include "report/CalculationObject.h"

// 模板支架 (kinds 5 and 12): the steel-tube support frame under the formwork of a floor slab, with the early
// strength of the slabs below.
class FormworkSupport : public CalculationObject
{
public:
    FormworkSupport();
    ~FormworkSupport() override;
    int kindCode() const override { return 5; }
    const BindingTable<ProjectObject>& bindings() const override;
    // Members under the slab, the supporting tube, the fastener, the axial force, the standing tube's stability and
    // the slabs below, then the conclusions.
    void writeReport(ReportDocument& report) override;
    FormworkContext context(ReportDocument& report);
    // A new 2022 object: the Φ48.3×3.6 tube, GB 55023-2022's construction load, JGJ 162-2008's formwork and
    // concrete weights and vibration load, HRB400 in the slab.
    void applyEditionDefaults() override;

    ScaffoldSettings ExParam;
    FloorSlab FloorBoard;
    FormworkLoads LoadParam;
    TimberMembers Wood;
    bool WindLoadValid = false; // stored; wind does not act on this calculation

    FormworkWork Work; // working records of the last report
};

#pragma once

#include "analysis/FormworkLoads.h"
#include "analysis/ScaffoldSettings.h"
#include "analysis/SlabLoads.h"
#include "analysis/TimberMembers.h"
#include "calc/formwork/FormworkSections.h"
#include "report/CalculationObject.h"

// 板高支撑 (kinds 6 and 13): high support under a slab. The formwork support's calculation with the spacings named
// the other way round (Lb the 纵距, La the 横距), no slab section, a third effective-length formula and the
// construction requirements above 4 m.
class SlabHighSupport : public CalculationObject
{
public:
    SlabHighSupport();
    ~SlabHighSupport() override;
    int kindCode() const override { return 6; }
    const BindingTable<ProjectObject>& bindings() const override;
    void writeReport(ReportDocument& report) override;
    FormworkContext context(ReportDocument& report);
    // A new 2022 object: the Φ48.3×3.6 tube, GB 55023-2022's construction load, JGJ 162-2008's formwork and
    // concrete weights and vibration load.
    void applyEditionDefaults() override;

    SlabLoads BoardPara;   // not used
    double BoardThick = 0; // not used, not stored
    ScaffoldSettings ExParam;
    FormworkLoads LoadParam;
    TimberMembers Wood;

    FormworkWork Work; // working records of the last report
};

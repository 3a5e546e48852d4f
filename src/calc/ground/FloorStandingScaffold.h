#pragma once

#include "analysis/DeadLoads.h"
#include "analysis/FoundationSettings.h"
#include "analysis/LiveLoads.h"
#include "analysis/OtherLoads.h"
#include "analysis/ScaffoldSettings.h"
#include "analysis/WindSettings.h"
#include "calc/ground/ScaffoldSections.h"
#include "report/CalculationObject.h"

// 落地式脚手架 (kinds 2 and 9): the floor-standing fastener steel-tube scaffold.
class FloorStandingScaffold : public CalculationObject
{
public:
    FloorStandingScaffold();
    ~FloorStandingScaffold() override;
    int kindCode() const override { return 2; }
    const BindingTable<ProjectObject>& bindings() const override;
    // The whole calculation book: parameters, horizontal bars, fasteners, loads, stability, permissible height,
    // wall ties and foundation, then the conclusions.
    void writeReport(ReportDocument& report) override;
    // A new 2022 object starts from the 2022 scaffold values (applyScaffoldDefaults2022).
    void applyEditionDefaults() override;
    // The calculation context of a report being written into `report`.
    ScaffoldContext context(ReportDocument& report);

    ScaffoldSettings ExPara;
    FoundationSettings Groundwork;
    LiveLoads LiveLoad;
    OtherLoads OtherLoad;
    DeadLoads StaticLoad;
    WindSettings WindLoad;
    bool WindLoadValid = false; // whether wind is taken into account

    ScaffoldWork Work; // working records of the last report
};

#pragma once

#include "calc/platform/PlatformComponents.h"
#include "calc/platform/PlatformWork.h"
#include "report/CalculationObject.h"

// 落地平台 (kinds 8 and 15): a floor-standing operating platform on a steel-tube fastener frame.
class FloorStandingPlatform : public CalculationObject
{
public:
    FloorStandingPlatform();
    ~FloorStandingPlatform() override;
    int kindCode() const override { return 8; }
    const BindingTable<ProjectObject>& bindings() const override;
    // The deck's longitudinal and transverse tubes, the fasteners, the standing tube's load and stability, then the
    // conclusions.
    void writeReport(ReportDocument& report) override;
    void applyEditionDefaults() override;

    PlatformFrame BasePara;
    PlatformLoads LoadParam;
    bool WindLoadValid = false; // stored; wind does not act on this calculation

    FloorStandingPlatformWork Work; // working records of the last report
};

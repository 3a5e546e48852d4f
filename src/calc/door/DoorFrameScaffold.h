#pragma once

#include "analysis/FoundationSettings.h"
#include "analysis/LiveLoads.h"
#include "analysis/OtherLoads.h"
#include "analysis/WindSettings.h"
#include "calc/door/DoorComponents.h"
#include "calc/door/DoorWork.h"
#include "report/CalculationObject.h"

// 门架 (kind 16): the portal steel-tube scaffold built from prefabricated door frames. Wind always acts on it.
class DoorFrameScaffold : public CalculationObject
{
public:
    DoorFrameScaffold();
    ~DoorFrameScaffold() override;
    int kindCode() const override { return 16; }
    const BindingTable<ProjectObject>& bindings() const override;
    // Parameters, loads, the stability of one frame, the permissible height, the wall ties and the ground, then the
    // conclusions.
    void writeReport(ReportDocument& report) override;
    // A new 2022 object: μs 1.0 of a dense-mesh enclosure (JGJ/T 128-2019 Table 4.2.4), h2 80 mm of MF1219 (Table
    // B.0.1-1), a backfilled gravel or sand ground.
    void applyEditionDefaults() override;

    DoorFrameGeometry BaseParaOfDoor;
    FoundationSettings GroundWorkPara;
    LiveLoads LiveLoad;
    OtherLoads OtherLoad;
    DoorFrameFittings StaticLoadOfDoor;
    WindSettings WindLoad;

    DoorWork Work; // working records of the last report
};

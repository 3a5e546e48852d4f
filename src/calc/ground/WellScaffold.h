#pragma once

#include "analysis/FoundationSettings.h"
#include "report/CalculationObject.h"

// Kind 19: a well (shaft) scaffold that projects can hold. It keeps plain fields only: nothing of it is persisted
// beyond the base keys, it has no defaults, no page and no calculation beyond the common header of its book.
class WellScaffold : public CalculationObject
{
public:
    WellScaffold();
    ~WellScaffold() override;
    int kindCode() const override { return 19; }
    bool hasCalculation() const override { return false; }
    const BindingTable<ProjectObject>& bindings() const override { return baseBindingsWithEdition(); }

    qint32 Eccentricity = 0;
    FoundationSettings GroundWorkPara;
    bool HaveHelpFrame = false;
    double Height = 0;
    qint32 LiveLoadSTD = 0;
    double StandPoleVertSpace = 0;
    qint32 StaticLoadSTD = 0;
    QString SteelTubeT;
    double Step = 0;
    QString WellFrame;
    QString WellFrameT;
    double WindLoad = 0;
    bool WindLoadNeeded = false;
};

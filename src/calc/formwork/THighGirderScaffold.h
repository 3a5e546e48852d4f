#pragma once

#include "analysis/TLoadParamOfHighGrider.h"
#include "analysis/TScaffoldParamOfGrider.h"
#include "analysis/TWood.h"
#include "report/CalculationObject.h"

// 梁高支撑 (kinds 7 and 14): high support under a beam, in one of eleven layouts.
class THighGirderScaffold : public CalculationObject
{
public:
    THighGirderScaffold();
    ~THighGirderScaffold() override;
    int KindCode() const override { return 7; }
    const BindingTable<TYsObj>& Bindings() const override;

    TLoadParamOfHighGrider LoadPara;
    TScaffoldParamOfGrider ScaffoldPara;
    TWood Wood;
};

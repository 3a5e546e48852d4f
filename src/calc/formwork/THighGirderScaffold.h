#pragma once

#include "analysis/TLoadParamOfHighGrider.h"
#include "analysis/TScaffoldParamOfGrider.h"
#include "analysis/TWood.h"
#include "calc/formwork/FormworkSections.h"
#include "report/CalculationObject.h"

#include <vector>

// The working records of one beam high support book, rewritten by every report.
struct HighGirderWork
{
    PoleRecord pole;
    FastenerCapacity fastener;
    double k1 = 0, k2 = 0;
    int n = 0;                     // inner supports of the member model
    double q1 = 0, q2 = 0, P1 = 0; // standard loads (kN/m or kN)
    double q = 0, P = 0;           // design loads
    std::vector<double> N;         // member forces N1 … Nn+2 (kN)
    double Nmax = 0;
    double W = 0, I = 0; // the member's section (cm³ and cm⁴; layout 4: mm³ and mm⁴)
    double qm = 0, M = 0, sigma = 0, Q = 0, T = 0, V = 0; // the member's checks
    double Pt = 0, Pk = 0;                                // layout 4: a batten's design and standard load (kN)
    int nb = 0;                                           // layout 4: battens per span of the tube along the beam
    double RA = 0;                                        // the supporting tube's end reaction (kN)
    double tubeM = 0, tubeV = 0, tubeSigma = 0;
    double R = 0;              // the force the tube hands to the standing tube (kN)
    double N2 = 0, Naxial = 0; // the standing tube's own weight and its axial force (kN)
    StabilityFormula formula1, formula2, formula3;
    QStringList lacking;
    BadEntries bad;
    bool tubeSolved = false;
};

// 梁高支撑 (kinds 7 and 14): high support under a beam, in one of eleven layouts.
class THighGirderScaffold : public CalculationObject
{
public:
    THighGirderScaffold();
    ~THighGirderScaffold() override;
    int KindCode() const override { return 7; }
    const BindingTable<TYsObj>& Bindings() const override;
    // Parameters, the members under the beam, the supporting tube, the fastener, the standing tube's stability,
    // above 4 m the construction requirements, then the conclusions.
    void WriteReport(ReportDocument& report) override;

    TLoadParamOfHighGrider LoadPara;
    TScaffoldParamOfGrider ScaffoldPara;
    TWood Wood;

    HighGirderWork Work; // working records of the last report
};

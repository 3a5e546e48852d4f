#pragma once

#include "analysis/BeamSupportGeometry.h"
#include "analysis/BeamSupportLoads.h"
#include "analysis/TimberMembers.h"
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
    // The 2022 set: the strip's forces under the permanent and the variable standard loads, the point case of
    // JGJ 162-2008 §4.1.2 and which case and form govern, the standard components of the pole's load and its two
    // combinations, the tube's deflection under the permanent loads.
    std::vector<double> NGk, NQk;
    double M3a = 0, M3b = 0;
    bool pointGoverns = false, permanentGoverns = false;
    double RGk = 0, RQk = 0, NPole1 = 0, NPole2 = 0;
    double tubeVk = 0;
};

// 梁高支撑 (kinds 7 and 14): high support under a beam, in one of eleven layouts.
class BeamHighSupport : public CalculationObject
{
public:
    BeamHighSupport();
    ~BeamHighSupport() override;
    int kindCode() const override { return 7; }
    const BindingTable<ProjectObject>& bindings() const override;
    // Parameters, the members under the beam, the supporting tube, the fastener, the standing tube's stability,
    // above 4 m the construction requirements, then the conclusions.
    void writeReport(ReportDocument& report) override;
    // A new 2022 object: the Φ48.3×3.6 tube, GB 55023-2022's construction load 2.5 kN/m², vibration 2.0 kN/m², the
    // slab and beam formwork 0.50 kN/m² of JGJ 162-2008 Table 4.1.1 and 25.5 kN/m³ for the beam's concrete and bars.
    void applyEditionDefaults() override;

    BeamSupportLoads LoadPara;
    BeamSupportGeometry ScaffoldPara;
    TimberMembers Wood;

    HighGirderWork Work; // working records of the last report
};

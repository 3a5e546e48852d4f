#pragma once

#include "analysis/ResultCurve.h"
#include "calc/formwork/FormworkSections.h"
#include "refdata/TubeSection.h"
#include "report/EntryChecks.h"

#include <QStringList>
#include <vector>

// The working records of a floor-standing platform's book, rewritten by every report and never persisted.
struct FloorStandingPlatformWork
{
    TubeSection tube;
    double E = 0, f = 0, gk = 0, mu = 0, k1 = 0, k2 = 0;
    FastenerCapacity fastener; // single and double fastener (kN)
    // The longitudinal tube: span (m), loads (kN/m), moment (kN·m), largest support force (kN), stress (N/mm²),
    // deflection (mm).
    double l = 0, q11 = 0, q12 = 0, p1 = 0, q1 = 0, q2 = 0, M = 0, N = 0, sigma = 0, q = 0, p = 0, V = 0;
    SupportResult transverse; // the transverse tube over three spans of Lb under the longitudinal tubes' forces
    double Rd = 0;            // the fastener's capacity used (kN)
    double NG1 = 0, NG2 = 0, NG3 = 0, NG4 = 0, NG = 0, NQ = 0, Npole = 0;
    // The three effective-length formulas: l0 (m), slenderness, φ, σ; λ ≥ 210 leaves φ and σ unset.
    struct Formula
    {
        double l0 = 0;
        int lambda = 0;
        double phi = 0, sigma = 0;
        bool written = false;
    };
    Formula formulas[3];
    QStringList lacking;
    // The 2022 set (JGJ 80-2016 §6.3 with JGJ 130-2011 §5.3): γ0, the construction load with the material after its
    // floor, the one formula l0 = kμh and its slenderness with k = 1, the ground under a standing tube.
    double gamma0 = 1;
    bool gradeOne = false;
    double qk = 0;     // kN/m²
    double k = 0;      // JGJ 130-2011 Table 5.3.4
    int minSpans = 0;  // Table C-1's least number of spans for the grid used
    int spans = 0;     // spans within the platform's width
    double Pk = 0;     // the transverse tube's standard load (kN)
    Formula formula;   // l0 = kμh
    int lambdaOne = 0; // μh/i (k = 1)
    double Nk = 0, pk = 0, fgUsed = 0;
};

// A channel's section as a beam of the platform uses it: area (cm²), flange width, depth and flange thickness (mm),
// mass (kg/m), and I (cm⁴), W (cm³), i (cm) about the bending axis of its orientation.
struct ChannelSection
{
    double A = 0, b = 0, h = 0, t = 0, g = 0, I = 0, W = 0, i = 0;
    bool found = false;
};

// The working records of an unloading platform's book.
struct UnloadingPlatformWork
{
    ChannelSection secondary, main;
    double f = 0;
    static constexpr double gammaX = 1.05, fy = 235;
    // Secondary beam: loads (kN/m, kN), moment (kN·m), strength, stability.
    double Q1 = 0, Q2 = 0, Q3 = 0, SecQ = 0, SecP = 0, M = 0, sigma = 0, phiB0 = 0, phiB = 0, sigmaB = 0;
    // Main beam.
    double mQ1 = 0, mQ2 = 0, mq = 0, mP = 0;
    bool beamSolved = false;
    std::vector<double> R; // reactions: 0 the free end, 1 the rope point, 2 the wall
    double Rmax = 0, Mmax = 0, Vmax = 0, Naxial = 0, mSigma = 0, mPhiB0 = 0, mPhiB = 0, mSigmaB = 0;
    ResultCurve shear, moment, deflection;
    // Rope and ring.
    double RopeSupport = 0, RopeForce = 0, d = 0, ringN = 0, ringD = 0;
    QStringList lacking;
    // The 2022 set (JGJ 80-2016 Appendix C): the loads after their floors, both load cases of each beam (A the
    // uniform load, B the point load, on the main beam at the secondary beam that governs), the ropes each alone
    // under standard loads, the clamps and the ring.
    double deck = 0, qu = 0, F = 0, Kused = 0;
    double fSecondary = 0, fMain = 0;        // f by the flange's thickness (GB 50017-2017 Table 4.4.1)
    double qch = 0, qck = 0, MA = 0, MB = 0; // the secondary beam
    double PA = 0, PB = 0;                   // each secondary beam's load on the main beam in cases A and B
    struct MainCase
    {
        bool solved = false;
        std::vector<double> R;
        double Mmax = 0, N = 0, sigma = 0, sigmaB = 0;
        int at = -1;        // case B: the secondary beam with the point load, from the wall (0-based)
        double ropeMax = 0; // the largest rope reaction R[1] over the positions of the point load (kN)
        ResultCurve shear, moment;
    };
    MainCase caseA, caseB;
    double outerRk = 0, innerRk = 0, outerSin = 0, innerSin = 0, outerT = 0, innerT = 0;
    double dMin = 0; // the whole part of d plus 1 (mm)
    int clamps = 0;
    double ringSigma = 0;
};

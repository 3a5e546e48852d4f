#pragma once

// The checks of the cantilever scaffold's beams that stand alone: the link beam of variant B, the main beam's
// overall stability, and its anchorage in the floor slab. Units: kN, kN/m, m; sections in mm and cm³.

// The link beam under n standing tubes' loads P on a simple span n·la between two main beams, with its
// self-weight q.
struct LinkBeamForces
{
    double L = 0;     // span (m)
    double RA = 0;    // each support's reaction (kN)
    double Pt = 0;    // the force it hands to a main beam, n·P + q·L (kN)
    double Mmax = 0;  // kN·m
    double sigma = 0; // N/mm², against Wx without plastic factor
};
LinkBeamForces linkBeamForces(int n, double La, double P, double q, double Wx);

// Design strength of a rolled beam by the thickness of its flange (mm): 215 N/mm² up to 16 mm, 205 above.
double beamDesignStrength(double flangeThickness);

// Overall stability factor of a beam bent about its strong axis: φb = 570·t·b·235/(l1·h·fy) with fy = 235 (Q235),
// t, b, h in mm and l1 in m; above 0.6 it becomes 1.07 − 0.282/φb, at most 1.0. `unreduced` receives the first.
double overallStabilityFactor(double t, double b, double h, double l1, double* unreduced = nullptr);

// The anchor's force R (kN) taken by a rebar ring of two legs at 50 N/mm², or by a bolt of diameter d (mm) bonded
// with the slab's ft and bearing on a plate 5d square on the slab's f_cc = 0.95·f_c (N/mm²).
struct AnchorageResult
{
    double ringDiameter = 0; // mm
    double boltDepth = 0;    // mm
    double plate = 0;        // b = 5d (mm)
    double fcc = 0;          // N/mm²
    double capacity = 0;     // (b² − πd²/4)·f_cc (kN)
};
AnchorageResult anchorage(double R, double d, double ft, double fc);

// The beam's stress with ropes or struts: its axial force N (kN) over A (cm²) plus M (kN·m) over 1.05·W (cm³).
double beamStress(double N, double A, double M, double W);

// The wire rope's least diameter (mm) for the largest rope force Fg (kN): Fg = α·0.5·d²/K with α = 0.82.
double ropeDiameter(double Fg, double K);
// The rope's lifting ring (mm), a single leg in shear at 125 N/mm² under N (kN).
double liftingRingDiameter(double N);
// The strut's butt weld to the wall plate (N/mm²) under N (kN), over its outline lw and thickness t (mm).
double weldStress(double N, double lw, double t);

// ---- The 2022 set: GB 50017-2017 for the rolled steel, JGJ 130-2011 §5.6 and GB 50010-2010 for the anchorage ----
// Lengths in mm unless said, A in cm², W in cm³, i in cm, strengths in N/mm², forces in kN.

// φb of a channel bent about its strong axis (GB 50017-2017 formula C.0.3): 570·b·t/(l1·h)·235/fy.
double channelStabilityFactor2017(double b, double t, double l1, double h, double fy);
// φ′b of GB 50017-2017 formula C.0.1-7: above 0.6, 1.07 − 0.282/φb, at most 1.0; φb itself otherwise.
double reducedStabilityFactor2017(double phiB);

// One line βb = a + b·ξ of GB 50017-2017 Table C.0.4, for ξ in 0.60–1.24, 1.24–1.96 and 1.96–3.10.
struct BetaLine
{
    double a = 0;
    double b = 0;
};
// The doubly symmetric I cantilever of GB 50017-2017 C.0.4 (formula C.0.1-1 with ηb = 0): ξ = l1·t1/(b1·h), βb
// from the item's three lines (below 0.60 the first line extended, above 3.10 ξ held at 3.10), λy = l1/iy and
// φb = βb·4320/λy²·(A·h/Wx)·[1 + (λy·t1/(4.4h))²]^½·235/fy, all at full precision.
struct ICantileverStability
{
    double xi = 0;
    double betaB = 0;
    double lambdaY = 0;
    double ahOverW = 0;
    double root = 0; // [1 + (λy·t1/(4.4h))²]^½
    double phiB = 0; // before the reduction of C.0.1-7
};
ICantileverStability iCantileverStability2017(double l1, double t1, double b1, double h, double iy, double A, double Wx,
                                              double fy, const BetaLine (&lines)[3]);

// φ of an axially compressed member of slenderness λ by GB 50017-2017 formula D.0.5, with the α1, α2, α3 of its
// section class; E and fy in N/mm².
double compressionStabilityFactor2017(double lambda, double fy, double E, double a1, double a2, double a3);
// η of a single angle connected by one leg (GB 50017-2017 §7.6.1): 0.6 + 0.0015λ, at most 1.0.
double singleAngleReduction2017(double lambda);

// The anchorage of a steel cantilever beam in the slab (JGJ 130-2011 §5.6.6–§5.6.9): the ring or bolt pair at the
// press point, two sections at fl = 50 N/mm² under γ0·Nm; its anchorage length lab = 0.16·fy/ft·d (GB 50010-2010
// §8.3.1, a plain bar); the concrete under the bolt's plate (5d square less the hole, ω = 1.0) and under the beam
// at the wall support (the flange width squared, ω = 0.75), both at fcc = 0.85·fc with βl = 1 (GB 50010-2010
// App. D.5.1).
struct Anchorage2022
{
    double minDiameter = 0;   // mm, the least d of the ring or bolt for γ0·Nm
    double sigma = 0;         // N/mm², γ0·Nm over 2·πd²/4
    double lab = 0;           // mm
    double plate = 0;         // mm, 5d
    double plateArea = 0;     // mm², plate² − πd²/4
    double fcc = 0;           // N/mm²
    double plateCapacity = 0; // kN, ω·βl·fcc·Al under the plate
    double wallArea = 0;      // mm², flange width squared
    double wallCapacity = 0;  // kN, at the wall support
};
Anchorage2022 anchorage2022(double gamma0, double Nm, double d, double fy, double ft, double fc, double flangeWidth);

// The rope's lifting ring of the 2022 set (GB 50010-2010 §9.7.6): HPB300, two sections at 65 N/mm² under the
// standard force Nk (kN); the least diameter (mm) before JGJ 130-2011 §6.10.4's 20 mm.
double liftingRingDiameter2022(double Nk);
// The link beam's largest deflection (mm) under the standard loads: the n − 1 tubes' forces Pk (kN) at every la (m)
// of its simple span n·la, and its weight qk (kN/m); E in N/mm², Ix in cm⁴.
double linkBeamDeflection2022(int n, double La, double Pk, double qk, double E, double Ix);

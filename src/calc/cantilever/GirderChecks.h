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

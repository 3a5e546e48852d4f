#pragma once

// The cantilevered beam without ropes or struts: a single span l from the anchor B to the wall support A with an
// overhang m beyond A, the two standing tubes at m1 and m2 from A, its self-weight on the whole length. Lengths
// in m, loads in kN and kN/m.
struct SingleSpanBeam
{
    double l = 0;  // anchored length B–A
    double m = 0;  // overhang A–C
    double m1 = 0; // inner tube from A
    double m2 = 0; // outer tube from A
};

struct SingleSpanForces
{
    double k = 0, k1 = 0, k2 = 0; // m/l, m1/l, m2/l
    double RA = 0;                // wall support (kN, upward)
    double RB = 0;                // anchor (kN, upward; negative when it holds the beam down)
    double MA = 0;                // moment over the wall support (kN·m, magnitude)
};

// Reactions and support moment under a design load P at each tube and the self-weight q: moments about B give
// RA = (1 + k)²·q·l/2 + (2 + k1 + k2)·P, so RA + RB = 2P + q(l + m).
SingleSpanForces singleSpanForces(const SingleSpanBeam& b, double P, double q);

// Deflection of the free end C (mm, downward) under standard loads N at each tube (kN) and q (kN/m), E in N/mm²
// and I in cm⁴: for a load at a from A, N·a·l·m/(3EI) from the span's rotation at A plus N·a²(3m − a)/(6EI) of the
// overhang; the self-weight adds q·m·l³(3k³ + 4k² − 1)/(24EI).
double freeEndDeflection(const SingleSpanBeam& b, double N, double q, double E, double I);

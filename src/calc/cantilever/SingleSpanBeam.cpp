/*
 * Evaluates the beam with an overhang. singleSpanForces works in m and kN through the ratios k, k1
 * and k2. freeEndDeflection converts to N and mm, adds one term per tube and then the self-weight
 * term.
 */
#include "SingleSpanBeam.h"

#include <initializer_list>

SingleSpanForces singleSpanForces(const SingleSpanBeam& b, double P, double q)
{
    SingleSpanForces f;
    f.k = b.m / b.l;
    f.k1 = b.m1 / b.l;
    f.k2 = b.m2 / b.l;
    f.RA = (1 + f.k) * (1 + f.k) * q * b.l / 2 + (2 + f.k1 + f.k2) * P;
    // Turns negative once the tubes' moment beyond A outweighs the self-weight's; with q = 0 it is
    // −(k1 + k2)·P.
    f.RB = (1 - f.k * f.k) * q * b.l / 2 - (f.k1 + f.k2) * P;
    f.MA = (b.m1 + b.m2) * P + q * b.m * b.m / 2;
    return f;
}

double freeEndDeflection(const SingleSpanBeam& b, double N, double q, double E, double I)
{
    // N in N, lengths in mm, I in mm⁴; q in kN/m is N/mm already.
    const double EI = E * I * 1e4;
    const double l = 1e3 * b.l;
    const double m = 1e3 * b.m;
    const double P = 1e3 * N;
    double v = 0;
    for (const double a : {1e3 * b.m1, 1e3 * b.m2}) {
        v += P * a * l * m / (3 * EI) + P * a * a * (3 * m - a) / (6 * EI);
    }
    const double k = m / l;
    v += q * m * l * l * l * (3 * k * k * k + 4 * k * k - 1) / (24 * EI);
    return v;
}

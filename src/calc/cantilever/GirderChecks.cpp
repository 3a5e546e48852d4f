#include "GirderChecks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

LinkBeamForces linkBeamForces(int n, double La, double P, double q, double Wx)
{
    LinkBeamForces f;
    f.L = n * La;
    f.RA = P + (n - 1) * P / 2 + q * f.L / 2;
    f.Pt = n * P + q * f.L;
    // n loads at the quarter, third … points: the largest moment of an odd count falls under the middle load.
    f.Mmax = q * f.L * f.L / 8 + (n % 2 == 1 ? (n * n - 1) * P * f.L / (8.0 * n) : n * P * f.L / 8);
    f.sigma = 1e6 * f.Mmax / (1e3 * Wx);
    return f;
}

double beamDesignStrength(double flangeThickness)
{
    return flangeThickness <= 16 ? 215 : 205;
}

double overallStabilityFactor(double t, double b, double h, double l1, double* unreduced)
{
    const double fy = 235;
    const double phi = 570 * t * b * 235 / (1e3 * l1 * h * fy);
    if (unreduced) {
        *unreduced = phi;
    }
    return phi > 0.6 ? std::min(1.07 - 0.282 / phi, 1.0) : phi;
}

AnchorageResult anchorage(double R, double d, double ft, double fc)
{
    AnchorageResult a;
    a.ringDiameter = std::sqrt(1e3 * R * 4 / (std::numbers::pi * 50 * 2));
    a.boltDepth = 1e3 * R / (std::numbers::pi * d * ft);
    a.plate = 5 * d;
    a.fcc = 0.95 * fc;
    a.capacity = (a.plate * a.plate - std::numbers::pi * d * d / 4) * a.fcc / 1e3;
    return a;
}

double beamStress(double N, double A, double M, double W)
{
    return 1e3 * N / (1e2 * A) + 1e6 * M / (1.05 * 1e3 * W);
}

double ropeDiameter(double Fg, double K)
{
    const double alpha = 0.82;
    return std::sqrt(Fg * K / (0.5 * alpha));
}

double liftingRingDiameter(double N)
{
    return std::sqrt(1e3 * N * 4 / (std::numbers::pi * 125));
}

double weldStress(double N, double lw, double t)
{
    return 1e3 * N / (lw * t);
}

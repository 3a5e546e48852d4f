/*
 * Pure functions compute the cantilever beam checks, each from plain numbers, and hand the results
 * back as values or small structs, with no shared state and no required call order. Most of them
 * convert kN, kN·m, cm² and cm³ to N and mm inside the formula by fixed powers of ten. The 2022
 * functions return their intermediate terms as well as the result.
 */
#include "GirderChecks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

LinkBeamForces linkBeamForces(int n, double La, double P, double q, double Wx)
{
    LinkBeamForces f;
    f.L = n * La;
    // For n = 3, P = 10 kN and q = 0, this gives 10 + 2·10/2 = 20 kN.
    f.RA = P + (n - 1) * P / 2 + q * f.L / 2;
    f.Pt = n * P + q * f.L;
    // n loads at the quarter, third … points: the largest moment of an odd count falls under the middle load.
    f.Mmax = q * f.L * f.L / 8 + (n % 2 == 1 ? (n * n - 1) * P * f.L / (8.0 * n) : n * P * f.L / 8);
    // kN·m becomes N·mm (×1e6) and cm³ becomes mm³ (×1e3). For n = 2, La = 1.5 m and P = 10 kN,
    // Mmax = 2·10·3/8 = 7.5 kN·m, which is PL/4 for the single middle load.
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
    // l1 is in m, hence the 1e3. fy is fixed, so 235/fy is 1. For t = 9, b = 63, h = 126 and l1 =
    // 1.5, φ = 570·9·63/(1500·126) ≈ 1.71.
    const double phi = 570 * t * b * 235 / (1e3 * l1 * h * fy);
    if (unreduced) {
        *unreduced = phi;
    }
    // Continuing that example, 1.07 − 0.282/1.71 ≈ 0.905.
    return phi > 0.6 ? std::min(1.07 - 0.282 / phi, 1.0) : phi;
}

AnchorageResult anchorage(double R, double d, double ft, double fc)
{
    AnchorageResult a;
    // πd²/4 per leg times two legs times 50 N/mm² carries 1e3·R N.
    a.ringDiameter = std::sqrt(1e3 * R * 4 / (std::numbers::pi * 50 * 2));
    // The bond acts on the perimeter πd, so the depth grows as 1/d.
    a.boltDepth = 1e3 * R / (std::numbers::pi * d * ft);
    a.plate = 5 * d;
    a.fcc = 0.95 * fc;
    a.capacity = (a.plate * a.plate - std::numbers::pi * d * d / 4) * a.fcc / 1e3;
    return a;
}

double beamStress(double N, double A, double M, double W)
{
    // N goes from kN to N and A from cm² to mm², giving N/mm² for both terms.
    return 1e3 * N / (1e2 * A) + 1e6 * M / (1.05 * 1e3 * W);
}

double ropeDiameter(double Fg, double K)
{
    const double alpha = 0.82;
    // For Fg = 10 kN and K = 6, d = √(60/0.41) ≈ 12.1 mm.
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

double channelStabilityFactor2017(double b, double t, double l1, double h, double fy)
{
    return 570 * b * t / (l1 * h) * 235 / fy;
}

double reducedStabilityFactor2017(double phiB)
{
    return phiB > 0.6 ? std::min(1.07 - 0.282 / phiB, 1.0) : phiB;
}

ICantileverStability iCantileverStability2017(double l1, double t1, double b1, double h, double iy, double A, double Wx,
                                              double fy, const BetaLine (&lines)[3])
{
    ICantileverStability s;
    s.xi = l1 * t1 / (b1 * h);
    // The first line serves below its range too (a smaller βb); the last one stops at its end, where it still rises.
    const double xi = std::min(s.xi, 3.10);
    const BetaLine& line = xi <= 1.24 ? lines[0] : (xi <= 1.96 ? lines[1] : lines[2]);
    s.betaB = line.a + line.b * xi;
    // l1 is in mm and iy in cm, hence the factor 10.
    s.lambdaY = l1 / (10 * iy);
    // A·h is in cm²·mm and Wx in cm³; the factors make both mm³.
    s.ahOverW = 1e2 * A * h / (1e3 * Wx);
    s.root = std::sqrt(1 + std::pow(s.lambdaY * t1 / (4.4 * h), 2));
    s.phiB = s.betaB * 4320 / (s.lambdaY * s.lambdaY) * s.ahOverW * s.root * 235 / fy;
    return s;
}

double compressionStabilityFactor2017(double lambda, double fy, double E, double a1, double a2, double a3)
{
    // This is the normalized slenderness. At or below 0.215 the short parabola applies, and the
    // root formula applies otherwise.
    const double ln = lambda / std::numbers::pi * std::sqrt(fy / E);
    if (ln <= 0.215) {
        return 1 - a1 * ln * ln;
    }
    const double s = a2 + a3 * ln + ln * ln;
    return (s - std::sqrt(s * s - 4 * ln * ln)) / (2 * ln * ln);
}

double singleAngleReduction2017(double lambda)
{
    return std::min(0.6 + 0.0015 * lambda, 1.0);
}

Anchorage2022 anchorage2022(double gamma0, double Nm, double d, double fy, double ft, double fc, double flangeWidth)
{
    constexpr double fl = 50;
    const double pi = std::numbers::pi;
    const double force = 1e3 * gamma0 * Nm; // N
    Anchorage2022 a;
    a.minDiameter = std::sqrt(force * 4 / (pi * fl * 2));
    a.sigma = force / (2 * pi * d * d / 4);
    a.lab = 0.16 * fy / ft * d;
    a.plate = 5 * d;
    a.plateArea = a.plate * a.plate - pi * d * d / 4;
    a.fcc = 0.85 * fc;
    a.plateCapacity = 1.0 * 1.0 * a.fcc * a.plateArea / 1e3;
    a.wallArea = flangeWidth * flangeWidth;
    a.wallCapacity = 0.75 * 1.0 * a.fcc * a.wallArea / 1e3;
    return a;
}

double liftingRingDiameter2022(double Nk)
{
    return std::sqrt(1e3 * Nk * 4 / (std::numbers::pi * 65 * 2));
}

double linkBeamDeflection2022(int n, double La, double Pk, double qk, double E, double Ix)
{
    // The loads stand symmetrically, so the largest deflection is at mid-span: each point load a from its nearer
    // support adds P·a·(3L² − 4a²)/(48EI), the weight 5qL⁴/(384EI).
    const double L = 1e3 * n * La;
    // E·Ix is in N·mm², with cm⁴ becoming mm⁴. qk in kN/m equals N/mm, so it needs no conversion.
    const double EI = E * 1e4 * Ix;
    double v = 5 * qk * std::pow(L, 4) / (384 * EI);
    for (int k = 1; k < n; ++k) {
        // For n = 3 the two loads stand at La and 2La; both are La from their nearer support.
        const double a = std::min(k * 1e3 * La, L - k * 1e3 * La);
        v += 1e3 * Pk * a * (3 * L * L - 4 * a * a) / (48 * EI);
    }
    return v;
}

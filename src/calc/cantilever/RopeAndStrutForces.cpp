/*
 * Splits each support point's upward reaction between the rope above and the strut below the beam.
 * Points are taken from the free end inwards. Each angle is the stored one for parallel members,
 * or the meeting point's height over the point's distance x. The two balances are solved per
 * point, and the horizontal components are added into the beam's axial force.
 */
#include "RopeAndStrutForces.h"

#include <cmath>
#include <numbers>

namespace {

double degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

} // namespace

RopeAndStrutForces ropeAndStrutForces(const RopesAndStruts& w, const std::vector<double>& reactions)
{
    RopeAndStrutForces f;
    const int n = static_cast<int>(reactions.size());
    const bool ropes = w.IsUpSteelWire;
    const bool struts = w.IsDownHoldPole;
    for (int j = 1; j <= n; ++j) {
        // With n = 3, DisLeaveWall1 = 1.2 and HoldDis = 0.6, point 1 lies 2.4 m from the wall and
        // point 3 lies 1.2 m from it.
        const double x = w.DisLeaveWall1 + (n - j) * w.HoldDis;
        const double RC = reactions[static_cast<std::size_t>(j - 1)];
        const double tu = !ropes ? 0 : w.UpStyle == 0 ? w.UpAngle : degrees(std::atan2(w.UpDis, x));
        const double td = !struts ? 0 : w.DownStyle == 0 ? w.DownAngle : degrees(std::atan2(w.DownDis, x));
        const double u = radians(tu);
        const double d = radians(td);
        double RU = 0;
        double RD = 0;
        // Both balances together give RU = RC·cos θD/sin(θU + θD). At 30° each this is cos 30°/sin
        // 60° = 1, so RU = RD = RC.
        if (ropes && struts) {
            const double s = std::sin(u + d); // sin θD·cos θU + cos θD·sin θU
            RU = RC * std::cos(d) / s;
            RD = RC * std::cos(u) / s;
        } else if (ropes) {
            RU = RC / std::sin(u);
        } else if (struts) {
            RD = RC / std::sin(d);
        }
        f.x.push_back(x);
        f.thetaU.push_back(tu);
        f.thetaD.push_back(td);
        f.RU.push_back(RU);
        f.RD.push_back(RD);
        // With both members present, the rope's and the strut's horizontal parts are equal, so
        // taking the rope's alone is enough.
        f.axial += ropes ? RU * std::cos(u) : RD * std::cos(d);
    }
    return f;
}

/*
 * Translates the girder, rope-and-strut and scaffold settings into the frame solver's cantilever
 * layout, runs the solver, and unpacks the reactions and curves into a CantileverBeamSolution.
 * When the solve fails, only the status is filled in.
 */
#include "CantileverBeamModel.h"

CantileverBeamSolution solveCantileverBeam(const CantileverGirder& g, const RopesAndStruts& w,
                                           const ScaffoldSettings& ex, double A, double I, double N, double q)
{
    CantileverBeamSolution s;
    // With neither ropes nor struts the point count is forced to 0, so the solver sees a bare
    // cantilever whatever Holdcount holds.
    const int n = (w.IsUpSteelWire || w.IsDownHoldPole) ? w.Holdcount : 0;
    FrameSolver t;
    s.status = t.solveCantileverBeam({.n = n,
                                      .x0 = g.LenAnchor,
                                      .Lt = g.LenHang,
                                      .s = w.HoldDis,
                                      .dh = ex.Lb,
                                      .g = ex.HPoleOuterLen,
                                      .f0 = w.DisLeaveWall1,
                                      .A = A,
                                      .I = I,
                                      .P = N,
                                      .q = q});
    if (s.status != SolveStatus::Solved) {
        return s;
    }
    // One entry per support record: the free end (nothing), the points from the free end inwards, A, B.
    const std::vector<double>& R = t.reaction();
    // Indices 1 to n are the points, and index 0, the free end, is skipped. With n = 2 the points
    // sit at 1 and 2, RA at 3 and RB at 4.
    for (int j = 1; j <= n; ++j) {
        s.pointReactions.push_back(R[static_cast<std::size_t>(j)]);
        // The point keeps its negative value in pointReactions; slackPoints only adds its 1-based
        // index.
        if (R[static_cast<std::size_t>(j)] < 0) {
            s.slackPoints.push_back(j);
        }
    }
    s.RA = R[static_cast<std::size_t>(n) + 1];
    s.RB = R[static_cast<std::size_t>(n) + 2];
    // Lift-off is judged on RA alone; a negative RB stays a plain reaction and is not flagged.
    s.liftsOffWall = s.RA < 0;
    s.Mmax = t.maxMoment();
    s.shear = t.shearingForce();
    s.moment = t.bendingMoment();
    s.deflection = t.deflection();
    return s;
}

#pragma once

#include "analysis/FrameSolver.h"
#include "analysis/ScaffoldSettings.h"
#include "calc/cantilever/CantileverGirder.h"
#include "calc/cantilever/RopesAndStruts.h"

#include <vector>

// The cantilevered beam with ropes or struts, solved on the frame solver with the arguments by their meaning: the
// anchored length LenAnchor, the overhang LenHang, the inner tube HPoleOuterLen from the wall and the outer one Lb
// further, the points from DisLeaveWall1 every HoldDis. Without ropes and struts the same beam has no points.
struct CantileverBeamSolution
{
    SolveStatus status = SolveStatus::InvalidLayout;
    std::vector<double> pointReactions; // R_C1 … R_Cn, from the free end inwards (kN, upward)
    double RA = 0;                      // wall support (kN, upward; negative: the beam lifts off it)
    double RB = 0;                      // anchor (kN, upward; negative: it holds the beam down)
    double Mmax = 0;                    // largest moment (kN·m)
    std::vector<int> slackPoints;       // points j whose support would have to pull: the rope or strut cannot
    bool liftsOffWall = false;
    ResultCurve shear, moment, deflection; // the solver's curves, x from the free end
};

// N: the load of each standing tube (kN); q: the beam's self-weight (kN/m); A (cm²) and I (cm⁴) of the beam.
CantileverBeamSolution solveCantileverBeam(const CantileverGirder& g, const RopesAndStruts& w,
                                           const ScaffoldSettings& ex, double A, double I, double N, double q);

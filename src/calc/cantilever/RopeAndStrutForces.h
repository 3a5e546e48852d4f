#pragma once

#include "calc/cantilever/RopesAndStruts.h"

#include <vector>

// The forces in the ropes above and the struts below the cantilevered beam. Points are numbered from the free end,
// as the beam's reactions are: point j (1 … n) lies x_j = DisLeaveWall1 + (n − j)·HoldDis from the wall and uses
// its own angles. At each point the support force R_Cj = R_Uj·sin θU + R_Dj·sin θD, and with both a rope and a
// strut their horizontal components balance, R_Uj·cos θU = R_Dj·cos θD.
struct RopeAndStrutForces
{
    std::vector<double> x;      // m from the wall
    std::vector<double> thetaU; // rope to beam (°), 0 without ropes
    std::vector<double> thetaD; // strut to beam (°), 0 without struts
    std::vector<double> RU;     // rope forces (kN, tension positive), 0 without ropes
    std::vector<double> RD;     // strut forces (kN, compression positive), 0 without struts
    // The beam's axial force (kN): the horizontal components of the rope forces, compressing the beam, or of the
    // strut forces, pulling it, where there are no ropes.
    double axial = 0;
};

// `reactions` holds R_C1 … R_Cn, the support points' reactions from the free end inwards (kN, upward).
RopeAndStrutForces ropeAndStrutForces(const RopesAndStruts& w, const std::vector<double>& reactions);

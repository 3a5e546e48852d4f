#pragma once

#include "calc/cantilever/RopesAndStruts.h"

#include <QString>

// The section of the struts under the cantilevered beam, as their stability and their weld to the wall need it.
struct StrutSection
{
    double A = 0;               // cm²
    double i = 0;               // radius of gyration about the axis it buckles about (cm)
    double b = 0, d = 0, r = 0; // an angle's leg, thickness and root radius (mm)
    double weldLength = 0;      // the section's outline welded to the wall plate (mm)
    double weldThickness = 0;   // mm
    QString lacking;            // the section the tables lack, or empty
};

// By SupportPoleType: 1 an angle of AngleIronSpec (i about its weak axis i_y0, weld 2b − d long); 2 a tube
// D × t (weld πD); 3 a channel of SlotSteelParaOfHoriGirder by caption, blanks ignored (i about the weak axis
// i_y, weld h + 2b, thickness the web's).
StrutSection strutSection(const RopesAndStruts& w);

struct StrutStability
{
    double l = 0;     // length of the outermost strut (m)
    int lambda = 0;   // slenderness 100·l/i, rounded
    double phi = 0;   // stability coefficient (a sentinel when the table lacks λ)
    double sigma = 0; // N/mm²
};

// The outermost strut under the largest strut force N (kN): meeting at one point DownDis below A it is
// √(DownDis² + x²) long, parallel at DownAngle it is x/cos(angle), x the outermost point's distance from the wall.
StrutStability strutStability(const RopesAndStruts& w, const StrutSection& s, double N);

#pragma once

#include <QString>

// Geometry of a high support under a beam.
struct BeamSupportGeometry
{
    double a = 0.3;                    // standing tube above the top bar to the support point (m)
    double h = 1.2;                    // step (m)
    double High = 20;                  // erection height (m)
    double la = 1.2;                   // standing tubes on the two sides of the beam (m)
    double lb = 1.2;                   // standing tubes along the beam span (m)
    double LbOfShpole = 1.2;           // transverse tubes under the beam (m)
    quint8 LayTypeOfSupportFrame = 2;  // arrangement of the support, 0 to 10
    quint8 TubeType = 0;               // row of the tube table
    qint32 fastenerType = 0;           // 0 single, 1 double fastener
    double fasternerCoefficient = 0.8; // fastener capacity reduction
    QString GirderNum;                 // free description of the beam segment
    qint32 BracingType = 0;            // 0 普通型, 1 加强型 scissor bracing (JGJ 130-2011 §6.9.3)
    double FrameWidth = 0;             // the frame's width B (m); 0 not entered

    void assign(const BeamSupportGeometry& source) { *this = source; }
};

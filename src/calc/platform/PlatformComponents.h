#pragma once

#include <QString>
#include <QStringList>

// The frame of a floor-standing operating platform: spacings, step and height in m, the deck tubes' spacing in mm.
struct PlatformFrame
{
    double h = 1.5;                    // step of the frame
    double High = 20;                  // erection height H
    double La = 1.2;                   // longitudinal spacing of the standing tubes (lb on the page)
    double Lb = 1.2;                   // transverse spacing of the standing tubes (la on the page)
    double StandPoleOuterLen = 0.3;    // a: the standing tube above the top horizontal tube
    quint8 SteelTubeType = 0;          // typeid of the tube in TraitOfPole
    double BoardSupportDistance = 300; // spacing of the longitudinal tubes under the deck (mm)
    qint32 fastenerType = 0;           // 0 single fastener, any other value double fasteners
    double fasternerCoefficient = 0.8; // reduction of the fastener's anti-slip capacity
    // Read by the 2022 book only: the frame's smaller plan dimension B (m), the ground's characteristic bearing
    // value (kPa), the pad under a standing tube (m²) and whether the ground is backfill.
    double Width = 6.0;
    double fg = 120;
    double PadArea = 0.25;
    bool Backfill = false;

    void assign(const PlatformFrame& source) { *this = source; }
};

// The loads on a floor-standing operating platform.
struct PlatformLoads
{
    double ConstructStd = 1.0;            // construction load (kN/m²)
    double HandrailW = 0.15;              // handrail on every longitudinal tube (kN/m)
    double MaterialDumpStd = 5.0;         // largest stacked material (kN/m²)
    double ScaffoldBoardDeadWeight = 0.3; // deck boards (kN/m²)

    void assign(const PlatformLoads& source) { *this = source; }
};

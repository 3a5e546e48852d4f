#pragma once

#include <QString>
#include <QtGlobal>

// The ropes above and the struts below a cantilevered steel beam, stored under "SteelWire.".
struct RopesAndStruts
{
    double DisLeaveWall1 = 1.2; // innermost rope or strut point from the wall (m)
    qint32 DownAngle = 30;      // strut to beam when the struts are parallel (°)
    double DownDis = 1.5;       // struts meeting at one point: that point below A (m)
    quint8 DownStyle = 1;       // 0 parallel struts (angle), 1 meeting at one point (distance)
    qint32 Holdcount = 1;       // rope or strut points n per beam
    double HoldDis = 0.6;       // spacing of the points along the beam (m)
    bool IsDownHoldPole = true; // struts are used
    bool IsUpSteelWire = true;  // ropes are used
    qint32 UpAngle = 30;        // rope to beam when the ropes are parallel (°)
    double UpDis = 1.2;         // ropes meeting at one point: that point above A (m)
    quint8 UpStyle = 1;         // 0 parallel ropes (angle), 1 meeting at one point (distance)
    double KofSteel = 10;       // safety factor K of the wire rope
    qint32 SupportPoleType = 1; // strut section: 1 angle, 2 tube, 3 channel
    qint32 AngleIronType = 20;  // typeid of the angle in AngleIronSpec
    double PoleDiameter = 110;  // outer diameter of a tube strut (mm)
    double PolePly = 10;        // wall thickness of a tube strut (mm)
    QString SlotSteelTypeS = QStringLiteral("12.6号槽钢"); // typecaption of a channel strut

    void assign(const RopesAndStruts& source) { *this = source; }
};

#pragma once

#include "analysis/InputRanges.h"
#include "analysis/ScaffoldSettings.h"
#include "calc/cantilever/CantileverGirder.h"
#include "calc/cantilever/RopesAndStruts.h"

#include <QString>
#include <QStringList>

// What the cantilever scaffold's page and dialogs refuse, checked again where values arrive without them (a file,
// update.ini, the command line): every entry they range-check, when it is used, and their cross-checks. One
// message per rule broken, the dialogs' own texts for the cross-checks; empty when the geometry describes a beam.
// `overhang` and `anchor` are the variant's ranges of LenHang and LenAnchor.
QStringList cantileverGeometryErrors(const ScaffoldSettings& ex, const RopesAndStruts& w, const CantileverGirder& g,
                                     InputRange overhang, InputRange anchor);

// The cross-checks one by one, for the page and the dialogs that check them as the user enters the values
// (lengths in m).
namespace CantileverRules {

// Ropes or struts hold the beam, so their points count.
inline bool supportsUsed(const RopesAndStruts& w)
{
    return w.IsUpSteelWire || w.IsDownHoldPole;
}
// The outermost rope or strut point from the wall.
inline double outermostPoint(double firstDistance, double spacing, int count)
{
    return firstDistance + (count - 1) * spacing;
}
inline double outermostPoint(const RopesAndStruts& w)
{
    return outermostPoint(w.DisLeaveWall1, w.HoldDis, w.Holdcount);
}

// The outer standing tube stands beyond the free end of the beam.
inline bool tubesBeyondOverhang(double rowSpacing, double innerDistance, double overhang)
{
    return rowSpacing + innerDistance > overhang;
}
// The outermost point lies at the free end or beyond it: at the end counts as beyond, and entered decimals must
// not slip past by rounding.
inline bool outermostPointBeyond(double outermost, double overhang)
{
    return outermost >= overhang - 1e-9;
}
// The innermost point lies between the wall and the inner standing tube.
inline bool firstPointInsideInnerTube(double innerDistance, double firstDistance)
{
    return innerDistance > firstDistance;
}

// A tube strut whose two walls are thicker than its diameter (mm).
inline bool tubeWallTooThick(double diameter, double wall)
{
    return 2 * wall > diameter;
}

inline QString tubesBeyondOverhangText()
{
    return QStringLiteral("设置错误：悬挑长度＜脚手架立杆横距＋内排架距离墙长度！");
}
inline QString outermostPointText()
{
    return QStringLiteral("设置错误,最外端支点超出悬挑长度！");
}
// The same, as the page says it: the points are set in the rope and strut dialog.
inline QString outermostPointPageText()
{
    return outermostPointText() + QStringLiteral("\r\n（相关参数可悬挑架在 拉绳与支杆设置 中进行）");
}
// The same, as the rope and strut dialog says it: the overhang is set in the beam dialog.
inline QString outermostPointDialogText()
{
    return outermostPointText() + QStringLiteral("\r\n（悬挑长度可以在悬挑架 水平支撑梁设置 中进行设置）");
}
inline QString firstPointInsideInnerTubeText()
{
    return QStringLiteral("设置错误，第一道支撑与墙的距离应该不小于内排架距离墙长度！");
}

inline QString tubeWallTooThickText()
{
    return QStringLiteral("壁厚×2<直径！");
}

} // namespace CantileverRules

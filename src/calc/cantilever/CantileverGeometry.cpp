/*
 * Collects every range and cross-check failure as message text rather than stopping at the first
 * one. The overhang, anchorage, bolt and wall-distance lengths are always checked. Point count and
 * spacing are checked only when ropes or struts are on. The angle or meeting distance of each
 * depends on its style flag, and the tube strut's size is checked only for SupportPoleType 2. The
 * cross-checks run last, in a fixed order, with CantileverRules' own texts.
 */
#include "CantileverGeometry.h"

#include "core/NumberText.h"

QStringList cantileverGeometryErrors(const ScaffoldSettings& ex, const RopesAndStruts& w, const CantileverGirder& g,
                                     InputRange overhang, InputRange anchor)
{
    namespace R = InputRanges;
    QStringList errors;
    // When r.holds rejects the value, appends a message naming the entry, its value and the
    // allowed minimum and maximum, each formatted by realToText.
    auto range = [&](const char* name, double value, InputRange r) {
        if (!r.holds(value)) {
            errors << QStringLiteral("参数“%1”的值%2超出允许范围%3～%4")
                          .arg(QString::fromUtf8(name), realToText(value), realToText(r.min), realToText(r.max));
        }
    };
    range("悬挑长度(HoriholdGirder.LenHang)", g.LenHang, overhang);
    range("锚固长度(HoriholdGirder.LenAnchor)", g.LenAnchor, anchor);
    range("与楼板连接的螺栓直径(HoriholdGirder.DiameterBolt)", g.DiameterBolt, R::boltDiameter);
    range("内排架距离墙长度(ExPara.HPoleOuterLen)", ex.HPoleOuterLen, R::cantileverWallDistance);
    const bool ropes = w.IsUpSteelWire;
    const bool struts = w.IsDownHoldPole;
    if (ropes || struts) {
        range("支撑数量(SteelWire.Holdcount)", w.Holdcount, R::supportPoints);
        range("第一道支撑与墙的距离(SteelWire.DisLeaveWall1)", w.DisLeaveWall1, R::pointDistance);
        // With a single point, (count−1)×spacing in outermostPoint is 0, so the spacing plays no
        // part and is not checked.
        if (w.Holdcount > 1) {
            range("支撑间距(SteelWire.HoldDis)", w.HoldDis, R::pointDistance);
        }
    }
    if (ropes) {
        // Style 0 gives the rope by its angle to the beam; any other style gives it by its meeting
        // point's distance from the wall support. Only the entry in use is checked.
        if (w.UpStyle == 0) {
            range("钢丝绳与梁夹角(SteelWire.UpAngle)", w.UpAngle, R::beamAngle);
        } else {
            range("钢丝绳与墙支点距离(SteelWire.UpDis)", w.UpDis, R::meetingPoint);
        }
        range("钢丝绳安全系数K(SteelWire.KofSteel)", w.KofSteel, R::ropeSafety);
    }
    if (struts) {
        if (w.DownStyle == 0) {
            range("支杆与梁夹角(SteelWire.DownAngle)", w.DownAngle, R::beamAngle);
        } else {
            range("支杆与墙支点距离(SteelWire.DownDis)", w.DownDis, R::meetingPoint);
        }
        if (w.SupportPoleType == 2) {
            range("支杆钢管直径(SteelWire.PoleDiameter)", w.PoleDiameter, R::strutTubeDiameter);
            range("支杆钢管壁厚(SteelWire.PolePly)", w.PolePly, R::strutTubeWall);
            // Runs even when the diameter or wall already failed its range, so one entry can
            // produce two messages; a 48 mm tube with a 25 mm wall fails because 2×25 = 50 > 48.
            if (CantileverRules::tubeWallTooThick(w.PoleDiameter, w.PolePly)) {
                errors << CantileverRules::tubeWallTooThickText();
            }
        }
    }
    // The cross-checks of the page and the rope dialog, in their order.
    namespace Rules = CantileverRules;
    if (Rules::tubesBeyondOverhang(ex.Lb, ex.HPoleOuterLen, g.LenHang)) {
        errors << Rules::tubesBeyondOverhangText();
    }
    // A first point at 0.5 m with three points 1.0 m apart reaches 2.5 m, which fails against a
    // 2.5 m overhang, since a point at the free end counts as beyond it.
    if ((ropes || struts) && Rules::outermostPointBeyond(Rules::outermostPoint(w), g.LenHang)) {
        errors << Rules::outermostPointText();
    }
    if ((ropes || struts) && Rules::firstPointInsideInnerTube(ex.HPoleOuterLen, w.DisLeaveWall1)) {
        errors << Rules::firstPointInsideInnerTubeText();
    }
    return errors;
}

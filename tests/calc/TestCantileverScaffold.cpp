#include "TempHome.h"
#include "calc/cantilever/CantileverBeamModel.h"
#include "calc/cantilever/CantileverGeometry.h"
#include "calc/cantilever/GirderChecks.h"
#include "calc/cantilever/LinkBeamCantileverScaffold.h"
#include "calc/cantilever/PlainCantileverScaffold.h"
#include "calc/cantilever/RopeAndStrutForces.h"
#include "calc/cantilever/SingleSpanBeam.h"
#include "calc/cantilever/StrutSection.h"
#include "calc/ground/FloorStandingScaffold.h"
#include "refdata/ReferenceData.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

QStringList keysOf(ProjectObject& obj)
{
    obj.storeToPropList();
    QStringList names;
    for (int i = 0; i < obj.PropList.count(); ++i) {
        names << obj.PropList.name(i);
    }
    return names;
}

QStringList split(const char* keys)
{
    return QString::fromLatin1(keys).split(QLatin1Char(' '));
}

// The keys older and newer files rely on: the base keys, the ropes and struts, the variant's beam, then the keys
// shared with the floor-standing scaffold in its order (less its foundation).
TEST(CantileverScaffold, PropertyListKeysInTheirStoredOrder)
{
    FloorStandingScaffold ground;
    QStringList shared = keysOf(ground).mid(4);
    shared.erase(std::remove_if(shared.begin(), shared.end(),
                                [](const QString& k) { return k.startsWith(QLatin1String("GroundWork.")); }),
                 shared.end());
    const QStringList base = split("caption index P_index typeid");
    const QStringList wire
        = split("SteelWire.DisLeaveWall1 SteelWire.DownAngle SteelWire.DownDis SteelWire.DownStyle SteelWire.Holdcount "
                "SteelWire.HoldDis SteelWire.IsDownHoldPole SteelWire.IsUpSteelWire SteelWire.UpAngle SteelWire.UpDis "
                "SteelWire.UpStyle SteelWire.KofSteel SteelWire.SupportPoleType SteelWire.AngleIronType "
                "SteelWire.PoleDiameter SteelWire.PolePly SteelWire.SlotSteelTypeS");
    const QStringList girder = split("HoriholdGirder.AgraffeType HoriholdGirder.LenAnchor HoriholdGirder.LenHang "
                                     "HoriholdGirder.DiameterBolt HoriholdGirder.FloorConcreteType "
                                     "HoriholdGirder.NeedBolt");
    PlainCantileverScaffold a;
    EXPECT_EQ(keysOf(a),
              base + wire + girder
                  + split("HoriholdGirder.LenBalconyAsAnchor HoriholdGirder.SectionArea "
                          "HoriholdGirder.SectioninertiaForce HoriholdGirder.SectionResistForce "
                          "HoriholdGirder.SteelCode HoriholdGirder.SteelType")
                  + shared);
    EXPECT_EQ(a.PropList.count(), 4 + 74);
    LinkBeamCantileverScaffold b;
    EXPECT_EQ(keysOf(b),
              base + wire + girder
                  + split("HoriholdGirder.Multiple HoriholdGirder.SteelCodeOfLinkGirder "
                          "HoriholdGirder.SteelTypeOfLinkGirder HoriholdGirder.SteelCodeOfPrimaryGirder "
                          "HoriholdGirder.SteelTypeOfPrimaryGirder")
                  + shared);
    EXPECT_EQ(b.PropList.count(), 4 + 73);
}

// A new object's defaults come from the components, then the constructors: A lb 1.05, h 1.5, 15 m, wind on;
// B wind off only. What a file gives back as text reads into the same fields.
TEST(CantileverScaffold, DefaultsAndRoundTrip)
{
    PlainCantileverScaffold a;
    EXPECT_EQ(a.Expara.Lb, 1.05);
    EXPECT_EQ(a.Expara.h, 1.5);
    EXPECT_EQ(a.Expara.high, 15);
    EXPECT_TRUE(a.WindLoadValid);
    EXPECT_EQ(a.SteelWire.DisLeaveWall1, 1.2);
    EXPECT_EQ(a.SteelWire.KofSteel, 10);
    EXPECT_EQ(a.SteelWire.SlotSteelTypeS, QStringLiteral("12.6号槽钢"));
    EXPECT_EQ(a.HoriHoldGirder.LenHang, 2.5);
    EXPECT_EQ(a.HoriHoldGirder.SteelCode, 11);
    LinkBeamCantileverScaffold b;
    EXPECT_EQ(b.Expara.Lb, 1.2);
    EXPECT_EQ(b.Expara.high, 20);
    EXPECT_FALSE(b.WindLoadValid);
    EXPECT_EQ(b.HoriHoldGirder.Multiple, 2);

    a.SteelWire.Holdcount = 2;
    a.SteelWire.IsDownHoldPole = false;
    a.SteelWire.SlotSteelTypeS = QStringLiteral("14a号槽钢");
    a.HoriHoldGirder.SteelType = 1;
    a.Expara.La = 1.35;
    a.storeToPropList();
    PlainCantileverScaffold back;
    for (int i = 0; i < a.PropList.count(); ++i) {
        back.PropList.addValue(a.PropList.name(i), a.PropList.record(i).Value.toText());
    }
    ASSERT_TRUE(back.loadFromPropList());
    EXPECT_EQ(back.SteelWire.Holdcount, 2);
    EXPECT_FALSE(back.SteelWire.IsDownHoldPole);
    EXPECT_EQ(back.SteelWire.SlotSteelTypeS, QStringLiteral("14a号槽钢"));
    EXPECT_EQ(back.HoriHoldGirder.SteelType, 1);
    EXPECT_EQ(back.Expara.La, 1.35);
}

// l = 1.5 m, m = 1.4 m, tubes at 0.3 and 1.35 m from the wall: k = 0.9333, k1 = 0.2, k2 = 0.9.
// Design P = 12 kN, q = 0.25 kN/m: RA = 1.9333²×0.25×1.5/2 + 3.1×12 = 0.7008 + 37.2 = 37.9008 kN,
// RB = (1 − 0.8711)×0.1875 − 1.1×12 = −13.1758 kN (the anchor holds the beam down), RA + RB = 24 + 0.25×2.9,
// MA = 1.65×12 + 0.25×1.4²/2 = 20.045 kN·m.
// Standard N = 10 kN, q = 0.2 kN/m, E = 2.06×10⁵, I = 1130 cm⁴ (EI = 2.3278×10¹² N·mm²): at C
// 0.9021 + 0.2513 (inner tube) + 4.0596 + 3.7189 (outer tube) + 0.0833 (self-weight) = 9.0153 mm.
TEST(CantileverScaffold, SingleSpanBeamByHand)
{
    const SingleSpanBeam b{.l = 1.5, .m = 1.4, .m1 = 0.3, .m2 = 1.35};
    const SingleSpanForces f = singleSpanForces(b, 12, 0.25);
    EXPECT_NEAR(f.RA, 37.900833, 1e-6);
    EXPECT_NEAR(f.RB, -13.175833, 1e-6);
    EXPECT_NEAR(f.RA + f.RB, 2 * 12 + 0.25 * 2.9, 1e-12);
    EXPECT_NEAR(f.MA, 20.045, 1e-12);
    EXPECT_NEAR(freeEndDeflection(b, 10, 0.2, 2.06e5, 1130), 9.015268, 1e-6);
    // A load at the wall support deflects nothing; at the free end it is P·m²(l + m)/(3EI).
    const SingleSpanBeam atEnds{.l = 1.5, .m = 1.4, .m1 = 0, .m2 = 1.4};
    const double EI = 2.06e5 * 1130e4;
    EXPECT_NEAR(freeEndDeflection(atEnds, 10, 0, 2.06e5, 1130), 1e4 * 1400.0 * 1400 * 2900 / (3 * EI), 1e-9);
}

// Two points, ropes meeting 3.0 m above the wall support and struts meeting 1.5 m below it, HoldDis 0.6 and the
// innermost point 1.2 m out: from the free end x1 = 1.8 m, x2 = 1.2 m. With both, R_U·cos θU = R_D·cos θD =
// R_C·x/(3.0 + 1.5): R_C1 = 8 kN gives 3.2 kN, so R_U1 = 3.2×√(1.8² + 3²)/1.8 = 6.2197 and R_D1 =
// 3.2×√(1.8² + 1.5²)/1.8 = 4.1655; R_C2 = 12 kN gives 3.2 kN again, R_U2 = 3.2×√(1.2² + 3²)/1.2 = 8.6163,
// R_D2 = 3.2×√(1.2² + 1.5²)/1.2 = 5.1225. The beam carries the ropes' 6.4 kN as compression.
TEST(CantileverScaffold, RopeAndStrutForcesByHand)
{
    RopesAndStruts w;
    w.Holdcount = 2;
    w.DisLeaveWall1 = 1.2;
    w.HoldDis = 0.6;
    w.UpStyle = 1;
    w.UpDis = 3.0;
    w.DownStyle = 1;
    w.DownDis = 1.5;
    const RopeAndStrutForces both = ropeAndStrutForces(w, {8, 12});
    ASSERT_EQ(both.x.size(), 2u);
    EXPECT_NEAR(both.x[0], 1.8, 1e-12);
    EXPECT_NEAR(both.x[1], 1.2, 1e-12);
    EXPECT_NEAR(both.thetaU[0], 59.0362, 1e-4);
    EXPECT_NEAR(both.thetaD[1], 51.3402, 1e-4);
    EXPECT_NEAR(both.RU[0], 6.219682, 1e-6);
    EXPECT_NEAR(both.RD[0], 4.165466, 1e-6);
    EXPECT_NEAR(both.RU[1], 8.616264, 1e-6);
    EXPECT_NEAR(both.RD[1], 5.122499, 1e-6);
    EXPECT_NEAR(both.axial, 6.4, 1e-9);

    // Ropes only, parallel at 60°: R_U = R_C/sin 60°, the beam compressed by R_U·cos 60° each.
    w.IsDownHoldPole = false;
    w.UpStyle = 0;
    w.UpAngle = 60;
    const RopeAndStrutForces ropes = ropeAndStrutForces(w, {8, 12});
    EXPECT_NEAR(ropes.RU[0], 8 / std::sin(M_PI / 3), 1e-9);
    EXPECT_EQ(ropes.RD[1], 0);
    EXPECT_EQ(ropes.thetaD[0], 0);
    EXPECT_NEAR(ropes.axial, 20 / std::tan(M_PI / 3), 1e-9);

    // Struts only: the beam is pulled by their horizontal components.
    w.IsDownHoldPole = true;
    w.IsUpSteelWire = false;
    const RopeAndStrutForces struts = ropeAndStrutForces(w, {9});
    EXPECT_NEAR(struts.x[0], 1.2, 1e-12);
    EXPECT_NEAR(struts.RD[0], 9 * std::hypot(1.2, 1.5) / 1.5, 1e-9);
    EXPECT_NEAR(struts.axial, 9 * 1.2 / 1.5, 1e-9);
}

class CantileverStrut : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(referenceData().isOpen()) << referenceData().openError().toStdString(); }
    TempHome home;
};

// The three strut kinds under N = 10 kN, one point 1.2 m out unless said.
// Angle (AngleIronSpec 20): A 3.343 cm², i_y0 1.13 cm, b 56, d 3 mm: weld 2×56 − 3 = 109 mm; struts meeting
// 1.5 m below A: l = √(1.5² + 1.2²) = 1.9209 m, λ = 192.09/1.13 = 169.99 → 170, φ 0.245,
// σ = 10×10/(0.245×3.343) = 122.095 N/mm².
// Channel "14a号槽钢" (stored "14a 号槽钢"): A 18.516 cm², buckling about i_y 1.70 cm (not i_x), weld h + 2b = 256 mm
// by the web's 6 mm; parallel at 45° from 1.7 m: l = 1.7/cos 45° = 2.4042 m, λ = 141.42 → 141, φ 0.344,
// σ = 100/(0.344×18.516) = 15.700 N/mm².
// Tube 110×10: A = π(110² − 90²)/400 = 31.416 cm², i = √(110² + 90²)/40 = 3.5532 cm, weld π×110 mm.
TEST_F(CantileverStrut, SectionsAndStabilityByHand)
{
    RopesAndStruts w;
    w.SupportPoleType = 1;
    w.AngleIronType = 20;
    const StrutSection angle = strutSection(w);
    ASSERT_TRUE(angle.lacking.isEmpty());
    EXPECT_DOUBLE_EQ(angle.weldLength, 109);
    EXPECT_DOUBLE_EQ(angle.weldThickness, 3);
    const StrutStability a = strutStability(w, angle, 10);
    EXPECT_NEAR(a.l, 1.920937, 1e-6);
    EXPECT_EQ(a.lambda, 170);
    EXPECT_DOUBLE_EQ(a.phi, 0.245);
    EXPECT_NEAR(a.sigma, 122.094904, 1e-6);

    w.SupportPoleType = 3;
    w.SlotSteelTypeS = QStringLiteral("14a号槽钢");
    w.DownStyle = 0;
    w.DownAngle = 45;
    w.DisLeaveWall1 = 1.7;
    const StrutSection channel = strutSection(w);
    ASSERT_TRUE(channel.lacking.isEmpty());
    EXPECT_DOUBLE_EQ(channel.A, 18.516);
    EXPECT_DOUBLE_EQ(channel.i, 1.7);
    EXPECT_DOUBLE_EQ(channel.weldLength, 256);
    const StrutStability c = strutStability(w, channel, 10);
    EXPECT_EQ(c.lambda, 141);
    EXPECT_NEAR(c.sigma, 15.699810, 1e-6);

    w.SupportPoleType = 2;
    const StrutSection tube = strutSection(w);
    EXPECT_NEAR(tube.A, 31.415927, 1e-6);
    EXPECT_NEAR(tube.i, 3.553168, 1e-6);
    EXPECT_NEAR(tube.weldLength, M_PI * 110, 1e-9);

    w.SupportPoleType = 3;
    w.SlotSteelTypeS = QStringLiteral("99号槽钢");
    EXPECT_EQ(strutSection(w).lacking, QStringLiteral("99号槽钢"));
}

// Link beam over two spacings of 1.5 m, P = 10 kN, q = 0.2 kN/m, Wx 39.7 cm³: L = 3 m, RA = 10 + 5 + 0.3 = 15.3 kN,
// Pt = 20 + 0.6 = 20.6 kN, Mmax = 0.2×9/8 + 2×10×3/8 = 7.725 kN·m, σ = 7.725×10⁶/39700 = 194.584 N/mm². Over three
// spacings: L = 4.5 m, RA = 20.45 kN, Mmax = 0.2×4.5²/8 + 8×10×4.5/24 = 15.50625 kN·m.
// [20a main beam (t 11, b 73, h 200 mm) with l1 = 1.8 m: φb = 570×11×73/(1800×200) = 1.2714 > 0.6, so
// 1.07 − 0.282/1.2714 = 0.8482; 215 N/mm² for an 11 mm flange, 205 above 16 mm.
// Anchor force 13.1758 kN, bolt 50 mm, C35 (ft 1.57, fc 16.7): ring D = √(13175.8×4/(π×100)) = 12.952 mm,
// bolt depth 13175.8/(π×50×1.57) = 53.427 mm, plate 250 mm, f_cc = 15.865, capacity (250² − π×50²/4)×15.865 =
// 960.41 kN.
TEST(CantileverScaffold, LinkBeamStabilityAndAnchorageByHand)
{
    const LinkBeamForces two = linkBeamForces(2, 1.5, 10, 0.2, 39.7);
    EXPECT_DOUBLE_EQ(two.L, 3);
    EXPECT_NEAR(two.RA, 15.3, 1e-12);
    EXPECT_NEAR(two.Pt, 20.6, 1e-12);
    EXPECT_NEAR(two.Mmax, 7.725, 1e-12);
    EXPECT_NEAR(two.sigma, 194.584383, 1e-6);
    const LinkBeamForces three = linkBeamForces(3, 1.5, 10, 0.2, 39.7);
    EXPECT_NEAR(three.RA, 20.45, 1e-12);
    EXPECT_NEAR(three.Mmax, 15.50625, 1e-12);

    double unreduced = 0;
    EXPECT_NEAR(overallStabilityFactor(11, 73, 200, 1.8, &unreduced), 0.848200, 1e-6);
    EXPECT_NEAR(unreduced, 1.271417, 1e-6);
    // Exactly 0.6 stays; a large factor is held to 1.0.
    EXPECT_DOUBLE_EQ(overallStabilityFactor(10, 60, 570, 1.0), 0.6);
    EXPECT_DOUBLE_EQ(overallStabilityFactor(100, 100, 10, 0.1), 1.0);
    EXPECT_EQ(beamDesignStrength(11), 215);
    EXPECT_EQ(beamDesignStrength(16), 215);
    EXPECT_EQ(beamDesignStrength(18), 205);

    const AnchorageResult a = anchorage(13.175833, 50, 1.57, 16.7);
    EXPECT_NEAR(a.ringDiameter, 12.952217, 1e-6);
    EXPECT_NEAR(a.boltDepth, 53.426725, 1e-6);
    EXPECT_DOUBLE_EQ(a.plate, 250);
    EXPECT_NEAR(a.fcc, 15.865, 1e-12);
    EXPECT_NEAR(a.capacity, 960.411645, 1e-5);
}

// The defaults describe a beam; each case breaks one rule the page or a dialog would refuse.
TEST(CantileverScaffold, GeometryThePageWouldRefuseIsNamed)
{
    struct Case
    {
        const char* name;
        std::function<void(ScaffoldSettings&, RopesAndStruts&, PlainCantileverGirder&)> change;
        QString error; // empty: accepted
    };
    const Case cases[] = {
        {"defaults", [](auto&, auto&, auto&) {}, QString()},
        {"overhang", [](auto&, auto&, PlainCantileverGirder& g) { g.LenHang = 12; },
         QStringLiteral("参数“悬挑长度(HoriholdGirder.LenHang)”的值12超出允许范围0.1～10")},
        {"no points with ropes", [](auto&, RopesAndStruts& w, auto&) { w.Holdcount = 0; },
         QStringLiteral("参数“支撑数量(SteelWire.Holdcount)”的值0超出允许范围1～10")},
        {"no points, neither ropes nor struts",
         [](auto&, RopesAndStruts& w, auto&) {
             w.Holdcount = 0;
             w.IsUpSteelWire = false;
             w.IsDownHoldPole = false;
         },
         QString()},
        {"parallel ropes at 90°",
         [](auto&, RopesAndStruts& w, auto&) {
             w.UpStyle = 0;
             w.UpAngle = 90;
         },
         QStringLiteral("参数“钢丝绳与梁夹角(SteelWire.UpAngle)”的值90超出允许范围1～89")},
        {"tubes beyond the overhang", [](ScaffoldSettings& ex, auto&, auto&) { ex.Lb = 2.3; },
         QStringLiteral("设置错误：悬挑长度＜脚手架立杆横距＋内排架距离墙长度！")},
        {"outermost point exactly at the free end",
         [](auto&, RopesAndStruts& w, auto&) {
             w.Holdcount = 3;
             w.HoldDis = 0.65;
         },
         QStringLiteral("设置错误,最外端支点超出悬挑长度！")},
        {"first point inside the inner tube", [](auto&, RopesAndStruts& w, auto&) { w.DisLeaveWall1 = 0.2; },
         QStringLiteral("设置错误，第一道支撑与墙的距离应该不小于内排架距离墙长度！")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlainCantileverScaffold a;
        c.change(a.Expara, a.SteelWire, a.HoriHoldGirder);
        const QStringList errors = cantileverGeometryErrors(a.Expara, a.SteelWire, a.HoriHoldGirder,
                                                            InputRanges::overhangA, InputRanges::anchorA);
        if (c.error.isEmpty()) {
            EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
        } else {
            EXPECT_EQ(errors, QStringList{c.error});
        }
    }
}

// Without ropes and struts the solver's beam is the single span of the formulas: the same reactions and moment
// (l 1.5, m 1.4, tubes 0.3 and 0.3 + 1.05 m from the wall, N 12 kN, q 0.25 kN/m), which shows the arguments go in
// by their meaning. A single rope exactly at the inner tube takes that tube's load and more: the beam lifts off
// the wall support.
TEST(CantileverScaffold, TheSolvedBeamMatchesTheSingleSpanAndFlagsUplift)
{
    ScaffoldSettings ex;
    ex.HPoleOuterLen = 0.3;
    ex.Lb = 1.05;
    PlainCantileverGirder g;
    g.LenAnchor = 1.5;
    g.LenHang = 1.4;
    RopesAndStruts w;
    w.IsUpSteelWire = false;
    w.IsDownHoldPole = false;
    const CantileverBeamSolution single = solveCantileverBeam(g, w, ex, 28.837, 1780, 12, 0.25);
    ASSERT_EQ(single.status, SolveStatus::Solved);
    const SingleSpanForces f = singleSpanForces({.l = 1.5, .m = 1.4, .m1 = 0.3, .m2 = 1.35}, 12, 0.25);
    EXPECT_TRUE(single.pointReactions.empty());
    EXPECT_NEAR(single.RA, f.RA, 1e-6);
    EXPECT_NEAR(single.RB, f.RB, 1e-6);
    EXPECT_NEAR(single.Mmax, f.MA, 1e-6);
    EXPECT_FALSE(single.liftsOffWall);

    w.IsUpSteelWire = true;
    w.Holdcount = 1;
    w.DisLeaveWall1 = 0.3;
    const CantileverBeamSolution rope = solveCantileverBeam(g, w, ex, 28.837, 1780, 12, 0.25);
    ASSERT_EQ(rope.status, SolveStatus::Solved);
    ASSERT_EQ(rope.pointReactions.size(), 1u);
    EXPECT_NEAR(rope.pointReactions[0] + rope.RA + rope.RB, 24 + 0.25 * 2.9, 1e-6);
    EXPECT_GT(rope.pointReactions[0], 12);
    EXPECT_TRUE(rope.liftsOffWall) << rope.RA;
    EXPECT_TRUE(rope.slackPoints.empty());

    // Two ropes at 0.4 and 0.7 m under a 2.5 m overhang: the outer one (j = 1) carries the overhang and the inner
    // one (j = 2) would have to push down.
    g.LenHang = 2.5;
    w.Holdcount = 2;
    w.DisLeaveWall1 = 0.4;
    w.HoldDis = 0.3;
    const CantileverBeamSolution slack = solveCantileverBeam(g, w, ex, 28.837, 1780, 12, 0.25);
    ASSERT_EQ(slack.status, SolveStatus::Solved);
    EXPECT_GT(slack.pointReactions[0], 0);
    EXPECT_LT(slack.pointReactions[1], 0);
    EXPECT_EQ(slack.slackPoints, std::vector<int>{2});
}

// [20a beam (A 28.837 cm², W 178 cm³) with the ropes' 6.4 kN of compression and M 9.26 kN·m:
// σ = 6400/2883.7 + 9.26×10⁶/(1.05×178000) = 2.2194 + 49.5452 = 51.7646 N/mm².
// The largest rope force 8.6163 kN with K = 10: d = √(8.6163×10/(0.5×0.82)) = 14.497 mm; its ring
// D = √(8616.3×4/(π×125)) = 9.368 mm. The angle strut's weld (109 × 3 mm) under 5.1225 kN: 15.665 N/mm².
TEST(CantileverScaffold, BeamStressRopeRingAndWeldByHand)
{
    EXPECT_NEAR(beamStress(6.4, 28.837, 9.26, 178), 51.764582, 1e-6);
    EXPECT_NEAR(ropeDiameter(8.616264, 10), 14.496647, 1e-6);
    EXPECT_NEAR(liftingRingDiameter(8.616264), 9.368273, 1e-6);
    EXPECT_NEAR(weldStress(5.122499, 109, 3), 15.665135, 1e-6);
}

} // namespace

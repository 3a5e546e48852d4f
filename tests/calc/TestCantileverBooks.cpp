#include "BookTestSupport.h"
#include "calc/cantilever/LinkBeamCantileverScaffold.h"
#include "calc/cantilever/PlainCantileverScaffold.h"
#include "refdata/ReferenceData.h"
#include "report/ReportDocument.h"
#include "report/ReportDump.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

// The cantilever scaffolds' books against the hand calculation in data/cantilever_by_hand.py: the beam with ropes
// or struts solved there by the force method, everything else by the design-code formulas as the book prints them.
namespace {

template<class Kind> using Book = BookOf<Kind>;

template<class Scaffold> Book<Scaffold> write(const std::function<void(Scaffold&)>& setUp)
{
    return writeBook<Scaffold>(QStringLiteral("悬挑架"), setUp);
}

Book<PlainCantileverScaffold> writeA(const std::function<void(PlainCantileverScaffold&)>& setUp)
{
    return write<PlainCantileverScaffold>(setUp);
}

Book<LinkBeamCantileverScaffold> writeB(const std::function<void(LinkBeamCantileverScaffold&)>& setUp)
{
    return write<LinkBeamCantileverScaffold>(setUp);
}

void ropesOnly(RopesAndStruts& w)
{
    w.IsDownHoldPole = false;
}

void strutsOnly(RopesAndStruts& w)
{
    w.IsUpSteelWire = false;
}

void neither(RopesAndStruts& w)
{
    w.IsUpSteelWire = false;
    w.IsDownHoldPole = false;
}

class CantileverBook : public BookTest
{
};

// A's defaults: la 1.2, lb 1.05, h 1.5, H 15 m, so NG = 3.2625, NQ = 3.78 and P = 1.2NG + 1.4NQ = 9.207 kN at the
// tubes 0.3 and 1.35 m from the wall; [20a (A 28.837 cm², I 1780 cm⁴, W 178 cm³, t 11, b 73, h 200 mm) anchored
// 1.5 m, overhanging 2.5 m, q = 1.2×28.837×10⁻⁴×78.5 = 0.27165 kN/m; one rope meeting the wall 1.2 m above A
// (θU 45°) and one 56×3 angle strut meeting it 1.5 m below (θD 51.34°) at 1.2 m.
TEST_F(CantileverBook, ADefaultAgainstTheHandCalculation)
{
    const auto b = writeA([](PlainCantileverScaffold&) {});
    const CantileverWork& w = b.w();
    expectClose(w.P, 9.207, "P");
    expectClose(w.q, 0.271645, "q");
    ASSERT_EQ(w.multi.pointReactions.size(), 1u);
    expectClose(w.multi.pointReactions[0], 12.940466, "RC1");
    expectClose(w.multi.RA, 6.697632, "RA");
    expectClose(w.multi.RB, -0.137520, "RB");
    expectClose(w.M, 1.610590, "Mmax");
    // R_U = R_C cos θD / sin(θU + θD), R_D = R_C cos θU / sin(θU + θD); N = R_U cos θU; σ = N/A + M/1.05W.
    expectClose(w.forces.RU[0], 8.133592, "RU1");
    expectClose(w.forces.RD[0], 9.206601, "RD1");
    expectClose(w.axial, 5.751318, "N");
    expectClose(w.sigma, 10.611810, "σ");
    // φb = 570×11×73/(1200×200) = 1.9071 → 1.07 − 0.282/1.9071 = 0.92213; σ = 1.61059×10⁶/(0.92213×178000).
    expectClose(w.phibUnreduced, 1.907125, "φb");
    expectClose(w.phib, 0.922133, "φ'b");
    expectClose(w.stabilitySigma, 9.812307, "σ stability");
    // Rope d = √(8.1336×10/(0.5×0.82)) = 14.08 → 15 mm; ring D = √(8133.6×4/(π×125)) = 9.10 → 10 mm.
    EXPECT_EQ(w.ropeDiameter, 15);
    EXPECT_EQ(w.ringDiameter, 10);
    // Strut l = √(1.5² + 1.2²) = 1.9209 m, λ = 192.09/1.13 = 170, φ = 0.245, σ = 10×9.2066/(0.245×3.343);
    // weld over 2b − d = 109 mm × 3 mm.
    expectClose(w.strutStability.l, 1.920937, "l");
    EXPECT_EQ(w.strutStability.lambda, 170);
    expectClose(w.strutStability.sigma, 112.407912, "σ strut");
    expectClose(w.weldSigma, 28.154744, "weld");
    // Anchorage R = |RB|; C35: fc 16.7, ft 1.57; plate 250 mm, (250² − π50²/4)×0.95×16.7/1000 = 960.41 kN.
    expectClose(w.anchorForce, 0.137520, "R");
    expectClose(w.anchorage.ringDiameter, 1.323237, "ring");
    expectClose(w.anchorage.boltDepth, 0.557629, "h");
    expectClose(w.anchorage.capacity, 960.411645, "capacity");
    // The lines as printed, and λ = 170 > 150 failing on its own.
    for (const char* line :
         {"R[1] = 12.940 kN； ", "R[2] = 6.698 kN； ", "R[3] = -0.138 kN。 ", "最大弯矩 Mmax= 1.611 kN.m；",
          "5.751×103 / 2883.7 = 10.612 N/mm2；", "RU1=8.134kN", "RD1=9.207kN", "钢丝绳最小直径必须大于15.000mm",
          "水平钢梁自重荷载 q=1.2×28.837×0.0001×78.500 = 0.272 kN/m；", "受压斜杆的长细比 λ = l/i = 170 大于 [λ] = 150",
          "计算中取0.950fc=0.950×16.700=15.865N/mm2；", " 十、拉绳与支杆的受力计算:", " 十三、结论和建议:"}) {
        EXPECT_TRUE(b.text.contains(QString::fromUtf8(line))) << line;
    }
    EXPECT_TRUE(b.conclusions().contains(QStringLiteral("受压斜杆的长细比 λ = l/i = 170 大于 [λ] = 150")));
}

// The other braced layouts of A, each against its hand calculation.
TEST_F(CantileverBook, ABracedLayoutsAgainstTheHandCalculation)
{
    {
        // Ropes only: two parallel ropes at 60° at 1.2 and 2.0 m; the points from the free end: 2.0, then 1.2.
        const auto b = writeA([](PlainCantileverScaffold& a) {
            ropesOnly(a.SteelWire);
            a.SteelWire.Holdcount = 2;
            a.SteelWire.HoldDis = 0.8;
            a.SteelWire.UpStyle = 0;
            a.SteelWire.UpAngle = 60;
        });
        const CantileverWork& w = b.w();
        ASSERT_EQ(w.multi.pointReactions.size(), 2u);
        expectClose(w.multi.pointReactions[0], 0.735685, "RC1");
        expectClose(w.multi.pointReactions[1], 11.605334, "RC2");
        expectClose(w.multi.RA, 7.384271, "RA");
        expectClose(w.M, 1.370735, "Mmax");
        expectClose(w.forces.RU[0], 0.849496, "RU1"); // R_C / sin 60°
        expectClose(w.forces.RU[1], 13.400686, "RU2");
        expectClose(w.axial, 7.125091, "N");
        expectClose(w.sigma, 9.804874, "σ");
        expectClose(w.phib, 0.823556, "φ'b over l1 = 2.0 m");
        expectClose(w.stabilitySigma, 9.350625, "σ stability");
        EXPECT_EQ(w.ropeDiameter, 19);
        EXPECT_EQ(w.ringDiameter, 12);
        expectClose(w.anchorForce, 0.224712, "R");
        EXPECT_TRUE(b.text.contains(QStringLiteral(" 十一、拉绳的强度计算:")));
        EXPECT_FALSE(b.text.contains(QStringLiteral("斜撑支杆的焊缝计算")));
    }
    {
        // Struts only: one 14a channel strut (its caption typed without the table's blank) parallel at 45° at
        // 1.4 m: l = 1.4/cos 45° = 1.9799 m, i_y 1.70 cm, λ 116, φ 0.476, A 18.516 cm²; weld h + 2b = 256 × tw 6.
        const auto b = writeA([](PlainCantileverScaffold& a) {
            strutsOnly(a.SteelWire);
            a.SteelWire.DisLeaveWall1 = 1.4;
            a.SteelWire.DownStyle = 0;
            a.SteelWire.DownAngle = 45;
            a.SteelWire.SupportPoleType = 3;
            a.SteelWire.SlotSteelTypeS = QStringLiteral("14a号槽钢");
        });
        const CantileverWork& w = b.w();
        expectClose(w.multi.pointReactions[0], 10.687175, "RC1");
        expectClose(w.forces.RD[0], 15.113948, "RD1");
        expectClose(w.axial, 10.687175, "N: the strut's horizontal component");
        expectClose(w.sigma, 11.363434, "σ");
        expectClose(w.strutStability.l, 1.979899, "l");
        EXPECT_EQ(w.strutStability.lambda, 116);
        expectClose(w.strutStability.phi, 0.476, "φ");
        expectClose(w.strutStability.sigma, 17.148407, "σ strut");
        expectClose(w.weldSigma, 9.839810, "weld");
        expectClose(w.anchorForce, 0.515196, "R");
        EXPECT_TRUE(b.text.contains(QStringLiteral("下面压杆以 14a号槽钢计算")));
        EXPECT_TRUE(b.text.contains(QStringLiteral(" 十一、支杆的强度计算:")));
        EXPECT_FALSE(b.text.contains(QStringLiteral("结论和建议")) && b.conclusions().contains(QStringLiteral("支杆")));
    }
}

// Neither ropes nor struts: the single span with k = 2.5/1.5 > 1. RA = (1 + k)²ql/2 + (2 + k1 + k2)P balances
// the load; the free end's deflection under NG + NQ = 7.0425 kN per tube and the standard self-weight, by virtual
// work, is 8.277 mm against 2×2500/400 = 12.5 mm; l1 = 2×2.5 m gives φb = 0.4577.
TEST_F(CantileverBook, ASingleSpanAgainstTheHandCalculation)
{
    const auto b = writeA([](PlainCantileverScaffold& a) { neither(a.SteelWire); });
    const CantileverWork& w = b.w();
    expectClose(w.single.RA, 29.990471, "RA");
    expectClose(w.single.RB, -10.489893, "RB");
    expectClose(w.single.RA + w.single.RB, 2 * w.P + w.q * 4, "balance");
    expectClose(w.M, 16.040439, "MA");
    expectClose(w.sigma, 85.823645, "σ");
    expectClose(w.Nstd, 7.0425, "N");
    expectClose(w.deflection, 8.277402, "V at C");
    expectClose(w.phib, 0.457710, "φb");
    expectClose(w.stabilitySigma, 196.881927, "σ stability");
    expectClose(w.anchorForce, 10.489893, "R = |RB|");
    for (const char* line : {"悬伸长度的两倍，即 5000.000 mm", "水平支撑梁的最大挠度小于 5000.000 / 400 ,满足要求!",
                             " 十、锚固段与楼板连接的计算: ", " 十一、结论和建议:"}) {
        EXPECT_TRUE(b.text.contains(QString::fromUtf8(line))) << line;
    }
    EXPECT_FALSE(b.text.contains(QStringLiteral("拉绳与支杆的受力计算")));
}

// B's defaults (la = lb = h = 1.2, H 20 m: NG 4.442, NQ 4.32, P = 11.3784 kN) on a [20a link beam over two
// spacings: RA = 1.5P + qL/2, Pt = 2P + qL, M = qL²/8 + 2PL/8; the main beam carries Pt at both tube positions.
TEST_F(CantileverBook, BDefaultAgainstTheHandCalculation)
{
    const auto b = writeB([](LinkBeamCantileverScaffold&) {});
    const CantileverWork& w = b.w();
    ASSERT_TRUE(w.linkForces.has_value());
    expectClose(w.linkForces->RA, 17.393573, "link RA");
    expectClose(w.linkForces->Pt, 23.408747, "Pt");
    expectClose(w.linkForces->Mmax, 7.022624, "link M");
    expectClose(w.linkForces->sigma, 39.452944, "link σ");
    expectClose(w.P, 23.408747, "main beam's N");
    expectClose(w.multi.pointReactions[0], 35.403153, "RC1");
    expectClose(w.multi.RA, 12.631085, "RA");
    expectClose(w.M, 7.252164, "Mmax");
    expectClose(w.forces.RU[0], 22.252275, "RU1");
    expectClose(w.forces.RD[0], 25.187866, "RD1");
    expectClose(w.sigma, 44.258814, "σ");
    expectClose(w.stabilitySigma, 44.182860, "σ stability");
    expectClose(w.anchorForce, 0.130166, "R");
    // B's sections go on after the link beam without repeating a numeral.
    int at = 0;
    for (const char* heading :
         {" 八、联梁的计算:", " 九、悬挑梁的受力计算:", " 十、悬挑梁的整体稳定性计算: ", " 十一、拉绳与支杆的受力计算:",
          " 十二、拉绳与支杆的强度计算:", " 十三、锚固段与楼板连接的计算: ", " 十四、结论和建议:"}) {
        const int next = b.text.indexOf(QString::fromUtf8(heading), at);
        EXPECT_GT(next, at) << heading;
        at = std::max(at, next);
    }
}

// B's main beam under the link beam's Pt = 23.4087 kN with ropes only (two parallel at 30° at 1.2 and 1.8 m), and
// with struts only (a Φ110×8 tube meeting the wall 1.5 m below A: A = 25.635 cm², i = 3.6139 cm, weld π·110 × 8).
TEST_F(CantileverBook, BBracedLayoutsAgainstTheHandCalculation)
{
    {
        const auto b = writeB([](LinkBeamCantileverScaffold& s) {
            ropesOnly(s.SteelWire);
            s.SteelWire.Holdcount = 2;
            s.SteelWire.UpStyle = 0;
            s.SteelWire.UpAngle = 30;
        });
        const CantileverWork& w = b.w();
        expectClose(w.multi.pointReactions[0], 7.778044, "RC1");
        expectClose(w.multi.pointReactions[1], 22.871860, "RC2");
        expectClose(w.multi.RA, 18.075716, "RA");
        expectClose(w.M, 3.503864, "Mmax");
        expectClose(w.forces.RU[1], 45.743720, "RU2");
        expectClose(w.axial, 53.087191, "N");
        expectClose(w.sigma, 37.156669, "σ");
        expectClose(w.phib, 0.848200, "φ'b over l1 = 1.8 m");
        expectClose(w.stabilitySigma, 23.207530, "σ stability");
        EXPECT_EQ(w.ropeDiameter, 34);
        EXPECT_EQ(w.ringDiameter, 22);
        expectClose(w.anchorForce, 0.821548, "R");
    }
    {
        const auto b = writeB([](LinkBeamCantileverScaffold& s) {
            strutsOnly(s.SteelWire);
            s.SteelWire.SupportPoleType = 2;
            s.SteelWire.PolePly = 8;
        });
        const CantileverWork& w = b.w();
        expectClose(w.forces.RD[0], 45.338158, "RD1");
        expectClose(w.axial, 28.322523, "N");
        expectClose(w.sigma, 48.623965, "σ");
        EXPECT_EQ(w.strutStability.lambda, 53);
        expectClose(w.strutStability.sigma, 20.979555, "σ strut");
        expectClose(w.weldSigma, 16.399527, "weld");
        EXPECT_TRUE(b.text.contains(QStringLiteral("下面压杆以 110.0×8.0mm钢管计算")));
        EXPECT_FALSE(b.text.contains(QStringLiteral("结论和建议")));
    }
}

// B over three spacings with an I16 main beam and neither ropes nor struts: M = qL²/8 + 8PL/24 on the link beam;
// the main beam's deflection carries 3(NG + NQ) plus the link beam's own weight over 3.6 m. The main beam fails its
// strength and stability, each with a conclusion.
TEST_F(CantileverBook, BThreeSpacingsOnAnISectionAgainstTheHandCalculation)
{
    const auto b = writeB([](LinkBeamCantileverScaffold& s) {
        neither(s.SteelWire);
        s.HoriHoldGirder.Multiple = 3;
        s.HoriHoldGirder.SteelTypeOfPrimaryGirder = 1;
        s.HoriHoldGirder.SteelCodeOfPrimaryGirder = 3; // 16 号工字钢
    });
    const CantileverWork& w = b.w();
    expectClose(w.linkForces->Pt, 35.113120, "Pt");
    expectClose(w.linkForces->Mmax, 14.094144, "link M");
    expectClose(w.single.RA, 113.674807, "RA");
    expectClose(w.single.RB, -42.463950, "RB");
    expectClose(w.M, 63.972848, "MA");
    expectClose(w.sigma, 432.102992, "σ");
    expectClose(w.Nstd, 27.100934, "N standard");
    expectClose(w.deflection, 54.391216, "V at C");
    expectClose(w.phib, 0.615696, "φ'b");
    expectClose(w.stabilitySigma, 736.902622, "σ stability");
    EXPECT_TRUE(b.text.contains(QStringLiteral("水平支撑梁的计算强度 432.103 大于 215.000 N/mm2,不满足要求!")));
    EXPECT_TRUE(b.text.contains(QStringLiteral("水平钢梁的稳定性计算 σ大于 [f] = 215.000 N/mm2,不满足要求!")));
    const QString tail = b.conclusions();
    EXPECT_TRUE(tail.contains(QStringLiteral("水平支撑梁的计算强度 432.103 大于")));
    EXPECT_TRUE(tail.contains(QStringLiteral("水平钢梁的稳定性计算 σ大于")));
    EXPECT_TRUE(tail.contains(QStringLiteral("水平支撑梁的最大挠度大于 5000.000 / 400 ,不满足要求!")));
    EXPECT_TRUE(b.text.contains(QStringLiteral(" 十二、结论和建议:")));
}

// A rope that would have to push, and a beam that would lift off the wall support: the forces are printed as
// computed, and each gets a failing line of its own with a conclusion.
TEST_F(CantileverBook, ASlackRopeAndAnUpliftAtTheWallFail)
{
    {
        // Ropes parallel at 45° at 0.5 and 1.0 m: the inner rope's reaction is −4.072 kN.
        const auto b = writeA([](PlainCantileverScaffold& a) {
            ropesOnly(a.SteelWire);
            a.SteelWire.Holdcount = 2;
            a.SteelWire.DisLeaveWall1 = 0.5;
            a.SteelWire.HoldDis = 0.5;
            a.SteelWire.UpStyle = 0;
            a.SteelWire.UpAngle = 45;
        });
        const CantileverWork& w = b.w();
        expectClose(w.multi.pointReactions[0], 17.759959, "RC1");
        expectClose(w.multi.pointReactions[1], -4.072264, "RC2");
        expectClose(w.forces.RU[1], -5.759051, "RU2");
        expectClose(w.multi.RA, 5.820224, "RA");
        EXPECT_TRUE(b.text.contains(QStringLiteral("RU2=-5.759kN")));
        const QString slack
            = QStringLiteral("第2道拉绳的拉力RU2=-5.759kN 为负值，拉绳不能受压，计算模型不成立，不满足要求!");
        EXPECT_TRUE(b.text.contains(slack));
        EXPECT_TRUE(b.conclusions().contains(slack));
        EXPECT_EQ(w.ropeDiameter, std::trunc(std::sqrt(25.116375 * 10 / 0.41)) + 1); // the taut rope sizes it
    }
    {
        // One rope exactly at the inner tube: the beam pivots on it and would lift off A (RA = −37.356 kN).
        const auto b = writeA([](PlainCantileverScaffold& a) {
            ropesOnly(a.SteelWire);
            a.SteelWire.DisLeaveWall1 = 0.3;
            a.SteelWire.UpStyle = 0;
            a.SteelWire.UpAngle = 45;
        });
        const CantileverWork& w = b.w();
        expectClose(w.multi.pointReactions[0], 56.122191, "RC1");
        expectClose(w.multi.RA, -37.356158, "RA");
        expectClose(w.multi.RB, 0.734545, "RB");
        expectClose(w.sigma, 74.703869, "σ");
        const QString uplift = QStringLiteral(
            "墙支点A的支座反力RA=-37.356kN 为负值，悬挑梁在墙支点处向上脱离，计算模型不成立，不满足要求!");
        EXPECT_TRUE(b.text.contains(uplift));
        EXPECT_TRUE(b.conclusions().contains(uplift));
        EXPECT_TRUE(b.text.contains(QStringLiteral("水平钢梁与楼板压点的拉环受力R=0.735kN； ")));
    }
}

} // namespace

namespace {

// What a refused geometry leaves: its line in section 一 and among the conclusions, no number resting on the beam,
// one line in place of each beam part, and the scaffold's own sections computed.
TEST_F(CantileverBook, GeometryFromAFileIsCheckedAsThePageChecksIt)
{
    struct Case
    {
        const char* error;
        std::function<void(PlainCantileverScaffold&)> setUp;
    };
    const Case cases[] = {
        {"设置错误,最外端支点超出悬挑长度！", // the outermost point exactly at the free end
         [](PlainCantileverScaffold& a) {
             a.SteelWire.Holdcount = 3;
             a.SteelWire.HoldDis = 0.65;
         }},
        {"设置错误，第一道支撑与墙的距离应该不小于内排架距离墙长度！",
         [](PlainCantileverScaffold& a) { a.SteelWire.DisLeaveWall1 = 0.2; }},
        {"设置错误：悬挑长度＜脚手架立杆横距＋内排架距离墙长度！",
         [](PlainCantileverScaffold& a) { a.HoriHoldGirder.LenHang = 1.2; }},
        {"参数“钢丝绳与梁夹角(SteelWire.UpAngle)”的值0超出允许范围1～89",
         [](PlainCantileverScaffold& a) {
             a.SteelWire.UpStyle = 0;
             a.SteelWire.UpAngle = 0;
         }},
        {"参数“支撑数量(SteelWire.Holdcount)”的值0超出允许范围1～10",
         [](PlainCantileverScaffold& a) { a.SteelWire.Holdcount = 0; }},
    };
    for (const Case& c : cases) {
        const auto b = writeA(c.setUp);
        const QString error = QString::fromUtf8(c.error);
        EXPECT_EQ(b.text.count(error), 2) << c.error; // in section 一 and among the conclusions
        EXPECT_FALSE(b.text.contains(QStringLiteral("R[1] ="))) << c.error;
        EXPECT_FALSE(b.text.contains(QStringLiteral("最大弯矩 Mmax="))) << c.error;
        EXPECT_FALSE(b.text.contains(QStringLiteral("拉环受力R="))) << c.error;
        // 八 to 十二: the beam, its stability, the forces, the strengths, the anchorage.
        EXPECT_EQ(b.text.count(QStringLiteral("因悬挑梁、拉绳与支杆的参数输入有误，本项未作计算。")), 5) << c.error;
        EXPECT_TRUE(b.text.contains(QStringLiteral("立杆稳定性计算 σ ="))) << c.error;
    }
}

// A beam section, a strut section or a concrete grade the tables lack: section 一 names it, every check it reaches
// fails with the missing-data line and its own conclusion, and the rest is computed.
TEST_F(CantileverBook, MissingReferenceDataFailsTheChecksItReaches)
{
    {
        const auto b = writeA([](PlainCantileverScaffold& a) { a.HoriHoldGirder.SteelCode = 99; });
        EXPECT_TRUE(
            b.text.contains(QStringLiteral("参考数据表中缺少槽钢(编号99)的截面特性的取值，用到这些取值的验算")));
        EXPECT_TRUE(b.text.contains(QStringLiteral("悬挑水平钢梁采用[槽钢(编号99)]")));
        for (const char* check : {"悬挑梁的强度计算", "悬挑梁的整体稳定性计算", "拉绳的受力计算", "支杆的受力计算",
                                  "受压斜杆的稳定性计算", "对接焊缝的强度计算", "水平钢梁与楼板压点的拉环强度计算",
                                  "螺栓粘结力锚固强度计算", "楼板混凝土局部承压计算"}) {
            EXPECT_TRUE(b.conclusions().contains(QString::fromUtf8(check) + QStringLiteral("无法进行"))) << check;
        }
        EXPECT_FALSE(b.text.contains(QStringLiteral("R[1] =")));
        EXPECT_TRUE(b.text.contains(QStringLiteral("立杆稳定性计算 σ =")));
    }
    {
        // B: a missing link beam fails the main beam too, whose load includes its weight.
        const auto b = writeB([](LinkBeamCantileverScaffold& s) { s.HoriHoldGirder.SteelCodeOfLinkGirder = 99; });
        EXPECT_TRUE(b.conclusions().contains(QStringLiteral("联梁的强度计算无法进行")));
        EXPECT_TRUE(b.conclusions().contains(QStringLiteral("悬挑梁的强度计算无法进行")));
        EXPECT_FALSE(b.text.contains(QStringLiteral("R[1] =")));
    }
    {
        // An unknown channel strut fails its stability and its weld; the beam and the ropes are computed.
        const auto b = writeA([](PlainCantileverScaffold& a) {
            a.SteelWire.SupportPoleType = 3;
            a.SteelWire.SlotSteelTypeS = QStringLiteral("99号槽钢");
        });
        EXPECT_TRUE(b.text.contains(QStringLiteral("R[1] = 12.940 kN")));
        EXPECT_TRUE(b.conclusions().contains(
            QStringLiteral("受压斜杆的稳定性计算无法进行：参考数据表中缺少99号槽钢的截面特性")));
        EXPECT_TRUE(b.conclusions().contains(QStringLiteral("对接焊缝的强度计算无法进行")));
        EXPECT_TRUE(b.text.contains(QStringLiteral("钢丝绳最小直径必须大于15.000mm")));
    }
    {
        // An unknown concrete grade fails the bolt's two checks; the rebar ring needs no concrete.
        const auto b = writeA([](PlainCantileverScaffold& a) { a.HoriHoldGirder.FloorConcreteType = 99; });
        EXPECT_TRUE(b.text.contains(QStringLiteral("楼板混凝土标号:缺少取值；")));
        EXPECT_TRUE(b.conclusions().contains(QStringLiteral("螺栓粘结力锚固强度计算无法进行")));
        EXPECT_TRUE(b.conclusions().contains(QStringLiteral("楼板混凝土局部承压计算无法进行")));
        EXPECT_TRUE(b.text.contains(QStringLiteral("水平钢梁与楼板压点的拉环受力R=0.138kN")));
    }
}

// One complete book of each variant, pinned as its text dump.
TEST_F(CantileverBook, PinnedBooks)
{
    checkPinned(*writeA([](PlainCantileverScaffold&) {}).report, "cantilever-a-default.txt");
    checkPinned(*writeB([](LinkBeamCantileverScaffold& s) {
                     s.WindLoadValid = true;
                     s.WindLoad.District = QStringLiteral("杭州市");
                 }).report,
                "cantilever-b-wind.txt");
}

} // namespace

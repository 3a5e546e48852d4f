#include "BookTestSupport.h"
#include "calc/formwork/BeamHighSupport.h"
#include "refdata/ReferenceData.h"
#include "report/ReportDocument.h"
#include "report/ReportDump.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

// The beam high support's book against the hand calculation in data/beam_high_by_hand.py: the beam-bottom strip and
// the transverse tube as continuous beams by the force method, everything else by the code formulas.
namespace {

using Book = BookOf<BeamHighSupport>;

Book write(const std::function<void(BeamHighSupport&)>& setUp)
{
    return writeBook<BeamHighSupport>(QStringLiteral("梁高支撑"), setUp);
}

void expectFormula(const StabilityFormula& f, int lambda, double sigma, const char* what)
{
    EXPECT_EQ(f.lambda, lambda) << what;
    expectClose(f.sigma, sigma, what);
}

class BeamHighSupportBook : public BookTest
{
};

// Layout 0, the defaults (B = D = 1 m, lb = la = h = 1.2 m, a 0.3 m, H 20 m, battens 50×80): the strip is one
// span with P 0.01 m right of the middle, both members take its larger reaction (21.326 kN); the battens fail
// bending against f, shear and deflection, the tube (σ 419.8 > f) and the single fastener fail: five checks.
TEST_F(BeamHighSupportBook, LayoutZeroAgainstTheHandCalculation)
{
    const Book b = write([](BeamHighSupport&) {});
    const HighGirderWork& w = b.w();
    ASSERT_EQ(w.N.size(), 2u);
    expectClose(w.N[0], 21.3264, "N1");
    expectClose(w.N[1], 21.3264, "N2 = N1");
    expectClose(w.sigma, 47.9844, "member σ");
    expectClose(w.T, 4.79844, "member T");
    expectClose(w.V, 10.25856, "member V");
    expectClose(w.RA, 21.3264, "RA");
    expectClose(w.R, 21.3264, "R = RA");
    expectClose(w.tubeM, 2.13264, "tube Mmax");
    expectClose(w.tubeV, 15.145344, "tube Vmax", 2e-3);
    expectClose(w.tubeSigma, 419.811024, "tube σ");
    expectClose(w.Naxial, 25.62, "N = R + N2 + 0.72");
    expectFormula(w.formula1, 156, 182.552746, "formula (1) with k1 1.185");
    expectFormula(w.formula2, 114, 107.142409, "formula (2)");
    expectFormula(w.formula3, 142, 154.095994, "formula (3)");
    EXPECT_TRUE(b.has("支撑钢管的计算强度大于205.0 N/mm2,不满足要求!"));
    EXPECT_TRUE(b.has("支撑钢管变形图(mm)"));
    EXPECT_TRUE(b.has("  支座反力 RA = RB=21.326 kN；"));
    EXPECT_FALSE(b.has("中间支座最大反力"));
    EXPECT_TRUE(b.has("六、梁模板高支撑架的构造和施工要求[工程经验]:"));
    EXPECT_TRUE(b.has("   方向不变。"));
    EXPECT_TRUE(b.has("七、结论和建议:"));
    for (const char* c : {"1.木方的计算强度 大于13.0", "2.木方的抗剪强度计算不满足要求!", "3.木方的最大挠度大于",
                          "4.支撑钢管的计算强度大于", "5.单扣件抗滑承载力的设计计算不满足要求"}) {
        EXPECT_TRUE(b.has(c)) << c;
    }
}

// Layouts with members on inner supports, against the hand calculation: 2 (two added standing tubes, B 0.6, la 1.5,
// battens 80×100, H 4 m without formula (3) and construction lines), 10 (round timber Ø100 on np = 5) and 6 (top
// supports, np = 4 so n = 2, no supporting tube and no fastener check).
TEST_F(BeamHighSupportBook, LayoutsOnInnerSupportsAgainstTheHandCalculation)
{
    {
        const Book b = write([](BeamHighSupport& g) {
            g.ScaffoldPara.LayTypeOfSupportFrame = 2;
            g.LoadPara.b = 0.6;
            g.ScaffoldPara.la = 1.5;
            g.Wood.SectionWidth = 80;
            g.Wood.SectionHeight = 100;
            g.ScaffoldPara.High = 4;
        });
        const HighGirderWork& w = b.w();
        ASSERT_EQ(w.N.size(), 4u);
        expectClose(w.N[0], 2.817714, "N1");
        expectClose(w.N[1], 9.948390, "N2");
        expectClose(w.N[2], 10.325634, "N3");
        expectClose(w.N[3], 2.817714, "N4 = N1");
        expectClose(w.sigma, 9.293071, "member σ");
        expectClose(w.T, 1.161634, "member T");
        expectClose(w.V, 1.589409, "member V");
        expectClose(w.RA, 0.480167, "RA");
        expectClose(w.R, 15.159762, "Rmax");
        expectClose(w.tubeM, 0.477923, "tube Mmax", 1e-3);
        expectClose(w.Naxial, 15.933042, "N, gk by la 1.5 (0.1611)");
        expectFormula(w.formula1, 156, 113.529295, "formula (1)");
        expectFormula(w.formula2, 114, 66.631713, "formula (2)");
        EXPECT_FALSE(b.has("公式(3)"));
        EXPECT_FALSE(b.has("构造和施工要求"));
        EXPECT_TRUE(b.has("中间支座最大反力Rmax="));
    }
    {
        const Book b = write([](BeamHighSupport& g) {
            g.ScaffoldPara.LayTypeOfSupportFrame = 10;
            g.LoadPara.NumberOfPole = 5;
            g.LoadPara.b = 0.8;
            g.Wood.Diameter = 100;
        });
        const HighGirderWork& w = b.w();
        ASSERT_EQ(w.N.size(), 7u);
        expectClose(w.Nmax, 9.116337, "Nmax");
        expectClose(w.sigma, 11.142990, "member σ");
        expectClose(w.T, 0.928582, "member T on the circle");
        expectClose(w.R, 9.431351, "Rmax", 1e-3);
        expectClose(w.Naxial, 13.004951, "N", 1e-3);
        EXPECT_TRUE(b.has("T = 4Q/3A < [T]"));
    }
    {
        const Book b = write([](BeamHighSupport& g) {
            g.ScaffoldPara.LayTypeOfSupportFrame = 6;
            g.LoadPara.NumberOfPole = 4;
            g.LoadPara.b = 0.6;
        });
        const HighGirderWork& w = b.w();
        ASSERT_EQ(w.N.size(), 4u);
        expectClose(w.Nmax, 10.325634, "Nmax");
        expectClose(w.sigma, 23.232677, "member σ");
        expectClose(w.Naxial, 13.899234, "N = N2 + Nmax");
        expectFormula(w.formula3, 142, 83.599387, "formula (3)");
        EXPECT_TRUE(b.has("梁混凝土钢筋等荷载没有通过纵向或横向水平杆传给立杆,无需计算。"));
        EXPECT_FALSE(b.has("3.支撑钢管的强度计算"));
    }
}

// Layout 4: battens across the beam spanning la every s, the tube along the beam under nb batten loads, nb at
// least 2 (battens at 700 mm on lb 1.0 m: round(1.43) = 1 would leave no batten inside the span). Layout 5: the
// transverse tube's load over lb.
TEST_F(BeamHighSupportBook, LayoutsFourAndFiveAgainstTheHandCalculation)
{
    {
        const Book b = write([](BeamHighSupport& g) { g.ScaffoldPara.LayTypeOfSupportFrame = 4; });
        const HighGirderWork& w = b.w();
        expectClose(w.Pt, 10.638, "Pt");
        expectClose(w.sigma, 59.83875, "batten σ");
        expectClose(w.T, 1.994625, "batten T");
        expectClose(w.V, 15.480592, "batten V");
        EXPECT_EQ(w.nb, 4);
        expectClose(w.RA, 26.595, "RA");
        expectClose(w.R, 42.552, "R");
        expectClose(w.tubeM, 6.3828, "tube Mmax");
        expectClose(w.tubeSigma, 1256.456693, "tube σ");
        EXPECT_TRUE(b.has("八、结论和建议:"));
    }
    {
        const Book b = write([](BeamHighSupport& g) {
            g.ScaffoldPara.LayTypeOfSupportFrame = 4;
            g.Wood.IntervalDistance = 700;
            g.ScaffoldPara.lb = 1.0;
        });
        const HighGirderWork& w = b.w();
        EXPECT_EQ(w.nb, 2);
        expectClose(w.Pt, 24.822, "Pt");
        expectClose(w.R, 49.644, "R");
        expectClose(w.tubeM, 6.2055, "tube Mmax");
        expectClose(w.tubeSigma, 1221.555118, "tube σ");
    }
    {
        const Book b = write([](BeamHighSupport& g) { g.ScaffoldPara.LayTypeOfSupportFrame = 5; });
        const HighGirderWork& w = b.w();
        expectClose(w.q, 42.552, "q over lb");
        expectClose(w.tubeM, 7.4466, "Mmax");
        expectClose(w.tubeSigma, 1465.866142, "σ");
        expectClose(w.R, 21.276, "R = RA");
        EXPECT_TRUE(b.has("水平钢管的计算强度大于205.0 N/mm2,不满足要求!"));
    }
}

// A set that passes everything, with la ≠ lb: layout 3 on four added tubes, B 0.4, D 0.8, la 1.0, lb 0.6, battens
// 80×100, h 1.5, H 4 m, a 0.1 m, double fasteners: no conclusions; gk by la (held to 1.2, h 1.5: 0.1291), μ by lb (held
// to 1.05: 1.70), k1 by the step (1.167).
TEST_F(BeamHighSupportBook, APassingSetAgainstTheHandCalculation)
{
    const Book b = write([](BeamHighSupport& g) {
        g.ScaffoldPara.LayTypeOfSupportFrame = 3;
        g.LoadPara.NumberOfPole = 4;
        g.LoadPara.b = 0.4;
        g.LoadPara.d = 0.8;
        g.ScaffoldPara.la = 1.0;
        g.ScaffoldPara.lb = 0.6;
        g.Wood.SectionWidth = 80;
        g.Wood.SectionHeight = 100;
        g.ScaffoldPara.h = 1.5;
        g.ScaffoldPara.High = 4;
        g.ScaffoldPara.a = 0.1;
        g.ScaffoldPara.fastenerType = 1;
    });
    const HighGirderWork& w = b.w();
    ASSERT_EQ(w.N.size(), 6u);
    expectClose(w.Nmax, 1.977989, "Nmax");
    expectClose(w.sigma, 0.890095, "member σ");
    expectClose(w.T, 0.222524, "member T");
    expectClose(w.V, 0.038059, "member V");
    expectClose(w.R, 3.076719, "Rmax", 1e-3);
    expectClose(w.tubeSigma, 11.031336, "tube σ", 1e-3);
    expectClose(w.Naxial, 3.696399, "N", 1e-3);
    expectFormula(w.formula1, 188, 37.236933, "formula (1)");
    expectFormula(w.formula2, 108, 14.262448, "formula (2)");
    EXPECT_FALSE(b.has("结论和建议"));
    EXPECT_TRUE(b.has("R < 12.80 kN,所以双扣件抗滑承载力的设计计算满足要求!"));
}

// A value that bypassed the page is refused where the layout reads it; one the layout does not read is not.
TEST_F(BeamHighSupportBook, EntriesAreCheckedWhereTheLayoutReadsThem)
{
    const Book wide = write([](BeamHighSupport& g) { g.LoadPara.b = 1.5; });
    EXPECT_TRUE(wide.has("梁截面宽度不能超过梁两侧立柱间距！"));
    EXPECT_FALSE(wide.has("N1="));
    const Book unused = write([](BeamHighSupport& g) { g.LoadPara.NumberOfPole = 40; });
    EXPECT_FALSE(unused.has("NumberOfPole")); // layout 0 does not read np
    const Book counted = write([](BeamHighSupport& g) {
        g.ScaffoldPara.LayTypeOfSupportFrame = 3;
        g.LoadPara.NumberOfPole = 40;
    });
    EXPECT_TRUE(counted.has("参数“梁底增加承重立杆根数(Loadpara.NumberOfPole)”的值40超出允许范围2～15"));
    const Book text = write([](BeamHighSupport& g) { g.ScaffoldPara.GirderNum = QStringLiteral("KL1 $a$ #b#"); });
    EXPECT_TRUE(text.has("梁段信息:KL1 $a$ #b#；"));
}

TEST_F(BeamHighSupportBook, PinnedBook)
{
    checkPinned(*write([](BeamHighSupport&) {}).report, "beam-high-default.txt");
}

} // namespace

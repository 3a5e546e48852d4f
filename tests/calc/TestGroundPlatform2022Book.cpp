// The floor-standing operating platform's book of the 2022 set against the hand calculation of
// tests/calc/data/platform2022_by_hand.py (JGJ 80-2016 §6.3, JGJ 130-2011 §5.3, GB 55023-2022, GB 51210-2016).
#include "BookTestSupport.h"
#include "calc/platform/FloorStandingPlatform.h"
#include "calc/platform/PlatformRules.h"
#include "core/CodeEdition.h"
#include "refdata/ReferenceData.h"
#include "report/ReportDump.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Book = BookOf<FloorStandingPlatform>;

// Builds a platform book under the 2022 edition. The edition is set first, then its defaults are
// applied, then the case's setUp runs, so a case's values override the edition defaults instead of
// being overwritten by them. The default empty function gives the defaults alone.
Book write2022(const std::function<void(FloorStandingPlatform&)>& setUp = {})
{
    return writeBook<FloorStandingPlatform>(QStringLiteral("平台"), [&](FloorStandingPlatform& s) {
        s.CodeEdition = kEdition2022;
        s.applyEditionDefaults();
        // An empty std::function is skipped here, because calling it would throw
        // std::bad_function_call.
        if (setUp) {
            setUp(s);
        }
    });
}

// Adds nothing to BookTest and only groups the 2022 platform tests under one fixture name.
class GroundPlatform2022 : public BookTest
{
};

} // namespace

// The worked sets K8-1 to K8-5: the numbers the hand calculation gives, the failed checks and the notices.
TEST_F(GroundPlatform2022, TheWorkedSetsAgainstTheHandCalculation)
{
    // One worked set. lines are substrings the book text must contain, failed is the exact list of
    // failed check names, and errors is the expected number of error messages.
    struct Set
    {
        const char* name;
        std::function<void(FloorStandingPlatform&)> setUp;
        QStringList lines;
        QStringList failed;
        int errors;
    };
    // The stability check's title, reused in K8-3's expected failed list.
    const QString stability = QStringLiteral("立杆的稳定性计算");
    const std::vector<Set> sets = {
        {"K8-1 defaults",
         {},
         {"安全等级为Ⅱ级，结构重要性系数γ0=1.0(GB "
          "51210-2016表3.2.1、表3.2.3：满堂支撑脚手架(作业)搭设高度10.0米不大于16米)。",
          "立柱横向间距或排距lb(m):1.20，脚手架步距h(m)：1.50；",
          "平台宽度B(m):6.00，高宽比H/B:1.67；",
          "q11 = 0.160 + 0.300×0.300 = 0.250 kN/m；",
          "p1 = (2.000+0.000)×0.300 = 0.600 kN/m",
          "= 0.185 kN.m ；",
          "= 1.606 kN；",
          "截面应力 σ= γ0M/W = 1.0×0.185×106/(5260.0) = 35.118 N/mm2；",
          ")=0.604mm",
          "挠度按荷载标准值计算，Pk = 1.194 kN；最大变形 Vmax = 2.082 mm ；",
          "Mmax = 0.723 kN.m",
          "Qmax = 7.025 kN",
          "= 137.380 N/mm2；",
          "NG1 = 0.1770×10.000 = 1.770 kN；",
          "NG = NG1+NG2+NG3 = 2.394 kN；",
          "NQ = (2.000+0.000)×1.200×1.200 = 2.880 kN；",
          "= 6.905 kN；",
          "取1.155；",
          "取2.505；",
          "λ = μh/i = 236 ≤ [λ] = 250(JGJ130-2011表5.1.9)",
          "l0 = kμh = 1.155×2.505×1.500 = 4.340 m；λ = l0/i = 273；φ = 0.098；",
          "= 139.243 N/mm2；",
          "pk = 5.274/0.25 = 21.10 kPa ≤ fg = 120.00 kPa，满足要求！"},
         {},
         0},
        {"K8-2 passing",
         [](FloorStandingPlatform& s) {
             // K8-2 narrows both spacings to 0.9 m, lowers the height to 8 m and the width to 5.4
             // m, so every check passes and failed stays empty.
             s.BasePara.La = 0.9;
             s.BasePara.Lb = 0.9;
             s.BasePara.High = 8;
             s.BasePara.Width = 5.4;
         },
         {"= 19.754 N/mm2；", "Mmax = 0.289 kN.m", "Qmax = 3.934 kN", "= 54.958 N/mm2；", "最大变形 Vmax = 0.477 mm ；",
          "NG1 = 0.1489×8.000", "= 4.162 kN；", "取2.335；", "λ = μh/i = 220", "= 4.045 m；λ = l0/i = 254；φ = 0.113；",
          "= 72.787 N/mm2；", "= 12.79 kPa ≤"},
         {},
         0},
        {"K8-3 failing",
         [](FloorStandingPlatform& s) {
             // K8-3 raises the height to 15 m and the material load to 3.0, so the construction
             // load becomes 2.000+3.000=5.000. That fails strength, fastener and stability in the
             // order listed. It still records no errors.
             s.BasePara.High = 15;
             s.LoadParam.MaterialDumpStd = 3.0;
             s.BasePara.fastenerType = 0;
         },
         {"高宽比大于2，应按JGJ130-2011第6.8.6条设置连墙件。",
          "施工荷载2.000+3.000=5.000kN/m2，大于2.0kN/m2，按JGJ80-2016第6.3.1条应作为接料平台进行专项设计。",
          "Mmax = 1.539 kN.m", "= 292.625 N/mm2；", "γ0R = 1.0×14.963 = 14.963 kN；", "= 14.015 kN；",
          "λ = l0/i = 273；", "= 282.625 N/mm2；", "= 41.92 kPa ≤"},
         {QStringLiteral("支撑钢管的强度计算"), QStringLiteral("单扣件抗滑承载力的设计计算"), stability},
         0},
        {"K8-4 a receiving platform on backfill",
         [](FloorStandingPlatform& s) {
             // K8-4 turns on Backfill, which reduces the default fgk of 120 kPa to 120×0.4 = 48
             // kPa, as the expected line shows.
             s.BasePara.La = 1.0;
             s.BasePara.Lb = 1.0;
             s.BasePara.High = 15;
             s.LoadParam.MaterialDumpStd = 1.0;
             s.BasePara.Backfill = true;
         },
         {"= 117.883 N/mm2；", "NG1 = 0.1583×15.000", "= 7.601 kN；", "取2.377；",
          "= 4.118 m；λ = l0/i = 259；φ = 0.109；", "= 137.821 N/mm2；", "fg = fgk×0.4(回填土) = 48.00 kPa；",
          "= 23.34 kPa ≤ fg = 48.00 kPa，满足要求！"},
         {},
         0},
        {"K8-5 values the tables lack",
         [](FloorStandingPlatform& s) {
             // K8-5 uses spacings of 1.3 m and a step of 1.8 m, which fall outside the gk and μ
             // tables. The stability and ground checks fail, and exactly one error is recorded.
             s.BasePara.La = 1.3;
             s.BasePara.Lb = 1.3;
             s.BasePara.h = 1.8;
             s.BasePara.Width = 8;
         },
         {"= 187.384 N/mm2；", "最大变形 Vmax = 3.128 mm ；",
          "参考数据表中缺少结构自重标准值gk(超出JGJ 130-2011表A.0.2的范围)、计算长度系数μ(超出JGJ "
          "130-2011附录C表C-1的范围)"
          "的取值"},
         {QStringLiteral("立杆的稳定性计算"), QStringLiteral("立杆地基承载力计算")},
         1},
    };
    // Each set writes a fresh book. SCOPED_TRACE tags any failure below with the set's name.
    for (const Set& set : sets) {
        SCOPED_TRACE(set.name);
        const Book b = write2022(set.setUp);
        for (const QString& line : set.lines) {
            EXPECT_TRUE(b.text.contains(line)) << line.toStdString();
        }
        // Comparing QStringLists checks order as well as contents, so the checks must fail in the
        // listed sequence.
        EXPECT_EQ(b.obj->lastOutcome().failed, set.failed);
        EXPECT_EQ(b.obj->lastOutcome().errors.size(), set.errors)
            << b.obj->lastOutcome().errors.join('|').toStdString();
        // These strings must appear in no 2022 book, and this is checked for every set, passing or
        // failing.
        for (const char* gone : {"公式(1)", "罗简之", "培训讲座", "JGJ130-2001"}) {
            EXPECT_FALSE(b.text.contains(QString::fromUtf8(gone))) << gone;
        }
    }
}

// One whole 2022 book pinned.
TEST_F(GroundPlatform2022, TheDefaultBookIsPinned)
{
    // checkPinned compares the whole default report with the stored dump file, so any changed
    // literal or number fails here.
    checkPinned(*write2022().report, "ground-plat-2022.txt");
}

// The limits and floors at their edges: the construction load raised to 2.0 with its line, H above 15 and above
// 36 m (k missing), too few spans, wind asked for but without its values.
TEST_F(GroundPlatform2022, TheLimitsAndFloors)
{
    // A construction load of 1.0 is below the 2.0 floor. The book raises it to 2.000 and cites the
    // clause, p1 becomes 2.000×0.300 = 0.600, and no check fails.
    const Book low = write2022([](FloorStandingPlatform& s) { s.LoadParam.ConstructStd = 1.0; });
    EXPECT_TRUE(low.has("施工荷载标准值按GB 55023-2022表4.2.4-1不应低于2.0kN/m2，取2.000kN/m2；"));
    EXPECT_TRUE(low.has("p1 = 2.000×0.300 = 0.600 kN/m"));
    EXPECT_TRUE(low.obj->lastOutcome().failed.isEmpty());
    // A construction load out of its range is an input error: neither raised to the code's value nor judged.
    const Book wrong = write2022([](FloorStandingPlatform& s) { s.LoadParam.ConstructStd = -1; });
    EXPECT_TRUE(wrong.has("参数“施工均布荷载标准值(LoadParam.ConstructStd)”的值-1超出允许范围1～10"));
    EXPECT_FALSE(wrong.has("不应低于2.0kN/m2"));
    EXPECT_FALSE(wrong.has("施工荷载-1.000"));
    // H = 38 m exceeds both 15 m and 36 m. The width of 20 m keeps H/B at 1.9, below 2, so the
    // failures come from the height limit and from stability, which lacks k.
    const Book tall = write2022([](FloorStandingPlatform& s) {
        s.BasePara.High = 38;
        s.BasePara.Width = 20;
    });
    EXPECT_TRUE(tall.has(
        "操作平台高度H=38.00m，大于15m(JGJ80-2016第6.3.1条)，且大于36m，超出JGJ130-2011表5.3.4的范围，不满足要求！"));
    EXPECT_TRUE(tall.has("计算长度附加系数k(超出JGJ 130-2011表5.3.4的范围)"));
    EXPECT_TRUE(tall.obj->lastOutcome().failed.contains(QStringLiteral("操作平台高度")));
    EXPECT_TRUE(tall.obj->lastOutcome().failed.contains(QStringLiteral("立杆的稳定性计算")));
    // A width of 3.6 m with lb = 1.2 m gives 3 spans, fewer than the 4 the μ table needs, so no l0
    // line is printed.
    const Book narrow = write2022([](FloorStandingPlatform& s) { s.BasePara.Width = 3.6; });
    EXPECT_TRUE(
        narrow.has("平台宽度3.60m内跨数3，少于JGJ130-2011附录C表C-1的最少跨数4，μ不适用，立杆稳定性不满足要求！"));
    EXPECT_FALSE(narrow.has("l0 = kμh = "));
    // Wind asked for without its values fails only the wind stability check. The plain stability
    // stress stays at K8-1's 139.243.
    const Book windy = write2022([](FloorStandingPlatform& s) { s.WindLoadValid = true; });
    EXPECT_TRUE(windy.obj->lastOutcome().failed.contains(QStringLiteral("考虑风荷载的立杆稳定性计算")));
    EXPECT_TRUE(windy.has("= 139.243 N/mm2；"));
}

// The same object set back to 2001 writes the book it wrote before; the 2022 book leaves its stored values.
TEST_F(GroundPlatform2022, SwitchingBackGivesThe2001BookAgain)
{
    // A single object is reused. book2001 resets the edition to 2001 on each call, so the second
    // call, made after the 2022 book was written, must reproduce the first dump exactly.
    FloorStandingPlatform s;
    auto book2001 = [&] {
        ReportDocument report;
        s.CodeEdition = kEdition2001;
        s.writeReport(report);
        return dumpReport(report.document());
    };
    const QString before = book2001();
    s.CodeEdition = kEdition2022;
    ReportDocument report;
    s.writeReport(report);
    // Confirms that the 2022 path was actually taken between the two 2001 books.
    EXPECT_TRUE(report.plainText().contains(QStringLiteral("落地式操作平台按满堂脚手架计算")));
    EXPECT_EQ(book2001(), before);
}

// The platforms' rules record holds the values the shipped table PlatformRules2022 gives with their clauses; the two
// must not drift apart.
TEST_F(GroundPlatform2022, TheRulesRecordAgreesWithTheShippedRulesTable)
{
    // Each row pairs a type id in the reference table with the field it must equal. clampsMin is
    // an int, so it is cast to compare as a double.
    const PlatformRules& rules = platformRules(kEdition2022);
    const std::vector<std::pair<int, double>> rows = {
        {0, rules.heightMax},         {1, rules.aspectMax},
        {2, rules.liveLimit},         {4, rules.slendernessLimit},
        {5, rules.deflectionDivisor}, {6, rules.deflectionMax},
        {7, rules.overhangMax},       {8, rules.uniformMax},
        {9, rules.pointMax},          {10, rules.uniformMin},
        {11, rules.pointMin},         {12, rules.deckMin},
        {13, rules.ropeKMin},         {15, static_cast<double>(rules.clampsMin)},
        {16, rules.ringStress},       {17, rules.raiseGamma0},
        {20, rules.liveMin},
    };
    // The type id is streamed on failure so the mismatching row can be identified.
    for (const auto& [typeId, value] : rows) {
        EXPECT_DOUBLE_EQ(referenceData().platformRule2022(typeId), value) << typeId;
    }
}

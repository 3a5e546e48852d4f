// The door-frame scaffold's book of the 2022 set against the hand calculation of tests/calc/data/door2022_by_hand.py
// (JGJ/T 128-2019, GB 55023-2022, GB 51210-2016, GB 50009-2012).
#include "BookTestSupport.h"
#include "calc/door/DoorFrameScaffold.h"
#include "core/CodeEdition.h"
#include "report/ReportDump.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Book = BookOf<DoorFrameScaffold>;

// Each book uses the 2022 edition, whose defaults are applied before `setUp`, so a set's changes
// override those defaults instead of being reset by them. With no `setUp`, the book is the
// edition's defaults alone.
Book write2022(const std::function<void(DoorFrameScaffold&)>& setUp = {})
{
    return writeBook<DoorFrameScaffold>(QStringLiteral("门架"), [&](DoorFrameScaffold& s) {
        s.CodeEdition = kEdition2022;
        s.applyEditionDefaults();
        // An empty `std::function` throws `std::bad_function_call` when called, so the default
        // argument has to be tested before use.
        if (setUp) {
            setUp(s);
        }
    });
}

// The fixture adds nothing of its own: any preparation before and after each test comes from
// `BookTest`.
class Door2022 : public BookTest
{
};

} // namespace

// The five worked sets: every number the hand calculation gives, the failed checks by name.
TEST_F(Door2022, TheWorkedSetsAgainstTheHandCalculation)
{
    // Each set's `name` labels its failures through `SCOPED_TRACE`. Each entry of `lines` need
    // only be a substring of the book's text. `failed` must equal the outcome's list of failed
    // checks exactly, in order.
    struct Set
    {
        const char* name;
        std::function<void(DoorFrameScaffold&)> setUp;
        QStringList lines;
        QStringList failed;
    };
    // These four check titles recur across the sets. Because `failed` is compared with
    // `EXPECT_EQ`, each set lists them in the order the book reports them.
    const QString stability = QStringLiteral("立杆的稳定性计算");
    const QString height = QStringLiteral("脚手架搭设高度的验算");
    const QString coupler = QStringLiteral("连墙件扣件的抗滑计算");
    const QString ground = QStringLiteral("地基承载力的计算");
    const std::vector<Set> sets = {
        {"1 defaults",
         {},
         {"脚手架安全等级为Ⅱ级，结构重要性系数γ0=1.0(JGJ/T "
          "128-2019表5.1.5、表5.1.6：落地作业脚手架搭设高度40.0米不大于40米)；",
          "合计                               0.502 kN",
          "NGk1 = 0.257 kN/m。",
          "NGk2 = 0.225 kN/m；",
          "NG = 0.482 kN/m；",
          "( 1×0.0135+4×0.0145 ) / 1.950 = 0.037 kN/m；",
          "剪刀撑宽度 4×1.830 = 7.32 米，斜杆倾角 46.8°，符合《施工脚手架通用规范》(GB 55023-2022)第4.4.7条的规定。",
          "同时施工2层，各层施工荷载标准值总和为5.000 kN/m2，不小于5.0 kN/m2(GB 55023-2022第4.2.4条)；",
          "NQ = 11.154 kN；",
          "Uz = 1.000；",
          "Wk = 1.000×1.000×0.550 = 0.550 kN/m2。",
          "N = 38.761 kN。",
          "Mwk = 0.05×0.25×0.550×1.830×3.9002 = 0.191 kN·m，Mw = 1.4×0.6×0.191 = 0.161 kN·m。",
          "W=2.89 cm3；",
          "Φ =0.316；",
          "i=1.52 cm；",
          "I=7.20 cm4；",
          "Io=6.07 cm4；",
          "Nd= 40.164 kN。",
          "= 197.84 + 55.62 = 253.46 N/mm2；",
          "不组合风荷载时 Hd1 = 46.82米；",
          "不组合风荷载时 Hd1 = 42.42米；",
          "不组合风荷载时 Hd1 = 36.11米；",
          "组合风荷载时 Hd2 = 26.79米；",
          "不组合风荷载时 Hd1 = 40.00米，组合风荷载时 Hd2 = 26.79米，按照稳定性计算的搭设高度 Hs = 26.79米。",
          "Nw=16.486 kN。",
          "γ0Nl = 1.0×19.486 = 19.486 kN；",
          "Nf =30.053 kN。",
          "连墙件的设计计算 γ0Nl = 19.486 kN ≤ Nf = 30.053 kN，满足要求!",
          "H1×L1 = 3.900×5.490 = 21.41 m2，不大于22 m2",
          "经过计算得到 γ0Nl=19.486大于单扣件的抗滑承载力 8.0 kN，不满足要求!",
          "Nk = N/γu = 38.761/1.254 = 30.910；",
          "p = Nk/Ad = 30.910/0.250 = 123.638；",
          "fa =68.000；"},
         {stability, height, coupler, ground}},
        {"2 passing",
         [](DoorFrameScaffold& s) {
             // A lower height, weaker wind, one working floor, 3.0 kN/m2 and stronger ground are
             // chosen so that no check fails. The set's `failed` list is therefore empty.
             s.BaseParaOfDoor.High = 24;
             s.WindLoad.Wo = 0.30;
             s.OtherLoad.ConstructFloor = 1;
             s.LiveLoad.ConstructSTDValue = 3.0;
             s.BaseParaOfDoor.WalllinkerAgraffeType = 1;
             s.GroundWorkPara.Kc = 0.5;
             s.GroundWorkPara.fgk = 200;
             s.GroundWorkPara.A = 0.40;
         },
         {"Uz = 0.880；", "= 0.264 kN/m2。", "NQ = 6.692 kN；", "N = 23.256 kN。",
          "= 0.092 kN·m，Mw = 1.4×0.6×0.092 = 0.077 kN·m。", "k=1.130；", "Nd= 42.706 kN。",
          "= 111.64 + 26.70 = 138.34 N/mm2；", "不组合风荷载时 Hd1 = 57.61米；", "不组合风荷载时 Hd1 = 42.52米；",
          "组合风荷载时 Hd2 = 37.87米；",
          "不组合风荷载时 Hd1 = 45.00米，组合风荷载时 Hd2 = 40.00米，按照稳定性计算的搭设高度 Hs = 40.00米。",
          "不大于允许搭设高度 [H] = 40.00 米，满足要求！", "Nw=7.914 kN。", "= 10.914", "σ=γ0Nl/(lwt)= 51.849 N/mm2；",
          "= 18.546；", "= 46.364；", "fa =100.000；"},
         {}},
        {"3 failing",
         [](DoorFrameScaffold& s) {
             // 50 m is above the 40 m named in set 1's grade line, so the expected lines switch to
             // γ0 = 1.1 and to the rule for wall ties above 40 m.
             s.BaseParaOfDoor.High = 50;
             s.BaseParaOfDoor.WalllinkerLay = 1;
             s.BaseParaOfDoor.fastenerType = 1;
             s.WindLoad.Wo = 0.45;
             s.WindLoad.Coarse = 1;
             // Two floors at 2.0 kN/m2 give 4.000, below the 5.0 minimum. The total is taken as
             // 5.000, so NQ stays at set 1's 11.154 kN.
             s.LiveLoad.ConstructSTDValue = 2.0;
             // 0.60 m2 is more than 2×0.25, so the expected line takes Ad = 0.500 m2.
             s.GroundWorkPara.A = 0.60;
             // Three bridging strides give a bracing width of 3×1.830 = 5.49 m at 54.9°, against
             // 4×1.830 = 7.32 m at 46.8° in set 1.
             s.StaticLoadOfDoor.BridgingStrideNum = 3;
         },
         {"脚手架安全等级为Ⅰ级，结构重要性系数γ0=1.1",
          "剪刀撑宽度 3×1.830 = 5.49 米，斜杆倾角 54.9°，不符合",
          "各层施工荷载标准值总和4.000 kN/m2小于5.0 kN/m2，按《施工脚手架通用规范》(GB 55023-2022)第4.2.4条取5.000 "
          "kN/m2；",
          "NQ = 11.154 kN；",
          "NG = 0.475 kN/m；",
          "Uz = 1.620；",
          "= 0.729 kN/m2。",
          "N = 44.113 kN。",
          "ξ1 = 0.15；",
          "= 0.342 kN·m，Mw = 1.4×0.6×0.342 = 0.288 kN·m。",
          "k=1.220；",
          "Nd= 37.367 kN。",
          "= 266.21 + 109.48 = 375.69 N/mm2；",
          "不组合风荷载时 Hd1 = 47.53米；",
          "组合风荷载时 Hd2 = 11.15米；",
          "[H] = 11.15 米，不满足要求！",
          "Nw=32.778 kN。",
          "γ0Nl = 1.1×35.778 = 39.356 kN；",
          "搭设高度大于40米，连墙件应按两步三跨设置，不满足JGJ/T 128-2019表6.2.11的要求！",
          "γ0Nl=39.356大于双扣件的抗滑承载力 12.0 kN，不满足要求!",
          "基础底面面积大于2×0.25 m2，取Ad = 0.500 m2。",
          "= 35.178；",
          "= 70.356；"},
         {QStringLiteral("剪刀撑的设置"), stability, height, QStringLiteral("连墙件的设计计算"),
          QStringLiteral("连墙件的布置"), coupler, ground}},
        {"4 the commentary's example",
         [](DoorFrameScaffold& s) {
             s.BaseParaOfDoor.b = 1220;
             s.BaseParaOfDoor.h = 1930;
             s.WindLoad.Wo = 0.30;
             s.WindLoad.Coarse = 1;
             s.OtherLoad.ConstructFloor = 1;
             s.LiveLoad.ConstructSTDValue = 3.0;
             // `counts` has thirteen entries, and the loop reads `counts[f]` for every `f` below
             // `kFittingCount`. The array must therefore cover every `DoorFitting` value.
             const double counts[] = {1, 2, 1, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0};
             for (int f = 0; f < kFittingCount; ++f) {
                 s.StaticLoadOfDoor.FittingsWPerStep[static_cast<DoorFitting>(f)].Num = counts[f];
             }
             s.StaticLoadOfDoor.RightangleFastenerNumPerStride = 0;
             s.StaticLoadOfDoor.RotateFastenerNumPerStride = 0;
             s.StaticLoadOfDoor.HorStrengthPoleStepNum = 4;
             s.StaticLoadOfDoor.HorStrengthPoleStrideNum = 1;
             // The example's 0.022 kN/m of fittings and no railing; the page's railing starts at 0.001.
             s.StaticLoadOfDoor.AppendixW = 0.021;
             s.StaticLoadOfDoor.HandrailW = 0.001;
         },
         {"NG = 0.374 kN/m；", "NQ = 6.698 kN；", "N = 27.327 kN。", "= 0.155 kN·m，Mw = 1.4×0.6×0.155 = 0.131 kN·m。",
          "I=7.20 cm4；", "Φ =0.316；", "= 139.48 + 45.17 = 184.65 N/mm2；", "不组合风荷载时 Hd1 = 54.81米；",
          "组合风荷载时 Hd2 = 40.75米；", "[H] = 40.75 米，满足要求！", "γ0Nl=16.529大于单扣件的抗滑承载力 8.0 kN",
          "= 87.166；"},
         {coupler, ground}},
        {"5 MF1219(Φ48)",
         [](DoorFrameScaffold& s) {
             // Frame type 2 with its own dimensions changes the section: the expected lines show I
             // = 13.35 cm4 instead of 7.20. The 30 m height is then checked against the 45 m
             // limit.
             s.BaseParaOfDoor.TypeName = 2;
             s.BaseParaOfDoor.b = 1200;
             s.BaseParaOfDoor.b1 = 800;
             s.BaseParaOfDoor.H0 = 1900;
             s.BaseParaOfDoor.H1 = 1550;
             s.BaseParaOfDoor.H2 = 100;
             s.BaseParaOfDoor.h = 1900;
             s.BaseParaOfDoor.StandPoleSteelTubeT = 0;
             s.BaseParaOfDoor.High = 30;
             s.WindLoad.Wo = 0.25;
             s.BaseParaOfDoor.WalllinkerAgraffeType = 2;
             s.GroundWorkPara.Kc = 1.0;
         },
         {"合计                               0.548 kN", "NG = 0.517 kN/m；", "NQ = 10.980 kN；", "Uz = 0.880；",
          "= 0.220 kN/m2。", "N = 33.997 kN。", "I=13.35 cm4；", "Nd= 79.394 kN。", "= 87.78 + 12.02 = 99.80 N/mm2；",
          "按JGJ/T 128-2019第6.2.1条，搭设高度不宜超过45米，取[H] = 45.00米。", "= 9.425", "= 108.445；"},
         {}},
    };
    // Each set writes a fresh book from a new object, so no set's changes carry into the next.
    for (const Set& set : sets) {
        SCOPED_TRACE(set.name);
        const Book b = write2022(set.setUp);
        for (const QString& line : set.lines) {
            EXPECT_TRUE(b.text.contains(line)) << line.toStdString();
        }
        EXPECT_EQ(b.obj->lastOutcome().failed, set.failed);
        EXPECT_TRUE(b.obj->lastOutcome().errors.isEmpty()) << b.obj->lastOutcome().errors.join('|').toStdString();
        // No 2022 book may name the older standard, whatever its set changes.
        EXPECT_FALSE(b.has("JGJ128-2000"));
    }
}

// One whole 2022 book, pinned.
TEST_F(Door2022, TheDefaultBookIsPinned)
{
    // The whole default book is passed to `checkPinned` as `door-2022.txt`, so any change to any
    // line of it is caught, not only the lines checked above.
    checkPinned(*write2022().report, "door-2022.txt");
}

// The minimums the codes set on values are applied with their lines and no conclusion.
TEST_F(Door2022, TheAppliedMinimums)
{
    // 1.5 kN/m2 is below the 2.0 minimum and is raised to it, so three floors give 3×2.000 =
    // 6.000, not below 5.0. A basic wind pressure of 0.15 is raised to 0.20, giving Wk =
    // 1.0×1.0×0.20 with the factors of 1.000 seen in set 1.
    const Book low = write2022([](DoorFrameScaffold& s) {
        s.LiveLoad.ConstructSTDValue = 1.5;
        s.OtherLoad.ConstructFloor = 3;
        s.WindLoad.Wo = 0.15;
    });
    EXPECT_TRUE(
        low.has("施工荷载标准值按《施工脚手架通用规范》(GB 55023-2022)表4.2.4-1不应低于2.0 kN/m2，取2.000 kN/m2；"));
    EXPECT_TRUE(low.has("同时施工3层，各层施工荷载标准值总和为6.000 kN/m2，不小于5.0 kN/m2"));
    EXPECT_TRUE(low.has(
        "基本风压小于0.20 kN/m2，按《建筑施工门式钢管脚手架安全技术标准》(JGJ/T 128-2019)第4.2.4条取0.20 kN/m2。"));
    EXPECT_EQ(low.w().Wk, 1.0 * 1.0 * 0.20);
    // With the default two floors, 2×2.0 = 4.0 is below 5.0, so `qkTotal` is raised to 5.0 and the
    // book says why.
    const Book two = write2022([](DoorFrameScaffold& s) { s.LiveLoad.ConstructSTDValue = 2.0; });
    EXPECT_TRUE(two.has("各层施工荷载标准值总和4.000 kN/m2小于5.0 kN/m2"));
    EXPECT_EQ(two.w().qkTotal, 5.0);
    // The stored values are left as entered.
    EXPECT_EQ(low.obj->LiveLoad.ConstructSTDValue, 1.5);
    EXPECT_EQ(low.obj->WindLoad.Wo, 0.15);
}

// Over a table of heights, H ≤ [H] (before the cap) exactly when section 三's check passes: the band rule agrees
// with the check it inverts. Above 60 m the table of k ends: the limit fails and k is missing.
TEST_F(Door2022, TheHeightBandsAgreeWithTheStabilityCheck)
{
    // 2.5 is exact in binary, so the sum stays exact. The loop covers 23 heights, the last being 5
    // + 22×2.5 = 60.
    for (double H = 5; H <= 60; H += 2.5) {
        SCOPED_TRACE(H);
        const Book b = write2022([H](DoorFrameScaffold& s) {
            s.BaseParaOfDoor.High = H;
            s.WindLoad.Wo = 0.30;
        });
        const bool stable = !b.obj->lastOutcome().failed.contains(QStringLiteral("立杆的稳定性计算"));
        // The 1e-9 margin counts a height equal to the smaller band limit as within it, where the
        // stability check should still pass.
        EXPECT_EQ(H <= std::min(b.w().Hd1, b.w().Hd2) + 1e-9, stable);
    }
    // 61 m lies just past the 60 m where the table of k ends. The book must state both the range
    // failure and the missing k, and list the range check as failed.
    const Book tall = write2022([](DoorFrameScaffold& s) { s.BaseParaOfDoor.High = 61; });
    EXPECT_TRUE(tall.has(
        "搭设高度大于60米，超出《建筑施工门式钢管脚手架安全技术标准》(JGJ/T 128-2019)表5.2.4的范围，不满足要求！"));
    EXPECT_TRUE(tall.has("参考数据表中缺少调整系数k的取值"));
    EXPECT_TRUE(tall.obj->lastOutcome().failed.contains(QStringLiteral("搭设高度的适用范围")));
}

// The same object set back to 2001 writes the book it wrote before; the 2022 book leaves its stored values.
TEST_F(Door2022, SwitchingBackGivesThe2001BookAgain)
{
    // One object writes all three reports. `book2001` sets the edition each time it runs, because
    // the 2022 report in between changed it.
    DoorFrameScaffold s;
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
    // Only the 2022 book is expected to carry this basic wind pressure heading, which shows the
    // edition switch took effect.
    EXPECT_TRUE(report.plainText().contains(QStringLiteral("基本风压(重现期10年)")));
    // The 2001 dump must match the one taken before the 2022 report, so writing the 2022 book
    // changed nothing stored on the object.
    EXPECT_EQ(book2001(), before);
}

// The floor-standing scaffold's book of the 2022 set against the hand calculation of tests/calc/data/
// ground2022_by_hand.py (JGJ 130-2011, GB 51210-2016, GB 55023-2022, GB 50009-2012).
#include "BookTestSupport.h"
#include "calc/ground/FloorStandingScaffold.h"
#include "calc/ground/ScaffoldRules.h"
#include "core/NumberText.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Book = BookOf<FloorStandingScaffold>;

// A new 2022 object (its edition's values), then `setUp`.
Book write2022(const std::function<void(FloorStandingScaffold&)>& setUp = {})
{
    // The edition is set and its defaults applied before the case's own `setUp` runs, so a case's
    // entries are written over the 2022 defaults rather than being replaced by them.
    return writeBook<FloorStandingScaffold>(QStringLiteral("落地架"), [&](FloorStandingScaffold& s) {
        s.CodeEdition = kEdition2022;
        s.applyEditionDefaults();
        // Cases written as `{}` hold an empty `std::function`, and calling one throws
        // `std::bad_function_call`, so this test keeps such a case to the plain 2022 defaults.
        if (setUp) {
            setUp(s);
        }
    });
}

// Turns on the wind part of the book and fills in the four wind entries the worked sets vary. Any
// other wind entry keeps what the object already holds.
void wind(FloorStandingScaffold& s, const char* city, int terrain, double high, double us)
{
    s.WindLoadValid = true;
    s.WindLoad.District = QString::fromUtf8(city);
    // Narrowed to `quint8`, so callers must pass small terrain codes; a value above 255 would
    // wrap. The out-of-range test therefore writes `Coarse = 7` directly after calling this.
    s.WindLoad.Coarse = static_cast<quint8>(terrain);
    s.WindLoad.High = high;
    s.WindLoad.Us = us;
}

// S2: a passing set with wind (北京市, terrain C at 30 m, μs 0.80), double fasteners at the ties, backfill.
void setS2(FloorStandingScaffold& s)
{
    // Used both by the S2 worked set and by the pinned book, so a change here moves both the
    // listed lines and the stored file.
    wind(s, "北京市", 2, 30, 0.8);
    s.ExPara.high = 30;
    s.ExPara.La = 1.5;
    s.ExPara.h = 1.8;
    s.ExPara.WallLinkerType = 1;
    s.Groundwork.GroundType = 4;
    s.Groundwork.fgk = 200;
}

// Empty fixture: every test in this file gets only what `BookTest` sets up.
class GroundScaffold2022 : public BookTest
{
};

// The five worked sets: every printed number the hand calculation gives, and the checks that fail, by name.
TEST_F(GroundScaffold2022, TheWorkedSetsAgainstTheHandCalculation)
{
    // `lines` are matched with `contains`, so each only has to appear somewhere in the book, in
    // any order. `failed` is compared whole with `EXPECT_EQ`, so the names, their order and their
    // count must all match, and an empty list means no check fails.
    struct Case
    {
        const char* name;
        std::function<void(FloorStandingScaffold&)> setUp;
        QStringList lines; // printed as the hand calculation gives them
        QStringList failed;
    };
    // S1 keeps the 2022 defaults. Each later set changes only the entries in its `setUp`, so lines
    // it does not list are not checked for that set.
    const std::vector<Case> cases = {
        {"S1 defaults",
         {},
         {"脚手架安全等级为Ⅱ级，结构重要性系数γ0=1.0(GB "
          "51210-2016表3.2.1、表3.2.3：落地作业脚手架搭设高度20.0米不大于40米)；",
          "同时施工层数:2；同时施工层施工荷载总和取5.000 kN/m2(GB 55023-2022第4.2.4条)；",
          "每米立杆数承受的结构自重标准(kN/m):0.1336；",
          "σ=γ0×Max(M1,M2)/W=1.0×Max(0.161×106,0.190×106)/5260.0=36.143 N/mm2；",
          ") = 0.626 mm；",
          "σ = γ0M / W = 1.0×0.491×106/5260.000=93.364 N/mm2 ；",
          "= 1.615 mm；",
          "γ0R=1.0×2.041=2.041 kN；",
          "NG3 = 0.160×4×1.200 = 0.768 kN；",
          "NG =NG1+NG2+NG3+NG4 = 4.652 kN；",
          "NQ= 5.000×1.050×1.200/2 = 3.150 kN；",
          "lo = 2.599 m；",
          "λ=μh/i=1.500×1.500×100/1.59=142 ≤ [λ]=210(JGJ 130-2011表5.1.9)，满足要求！",
          "σ = γ0N/(φA) = 1.0×9992.400/(0.265×506.000)=74.520 N/mm2；",
          "Hs =[0.265×5.060×10-4×205.000×103/1.0-(1.2×1.980+1.4×3.150)]/(1.2×0.134)=129.132 m；",
          "脚手架搭设高度限值 [H] =50.000 m。",
          "不考虑风荷载，连墙件轴向力 Nl = No = 3.000 kN；",
          "Nf=0.85×φ×A×[f]=0.85×0.949×5.060×10-4×205.000×103 = 83.674 kN；",
          "Nk = NG+NQ = 7.802 kN；",
          "pk = Nk/A = 31.208 kN/m2；"},
         {}},
        {"S2 passing with wind",
         setS2,
         {"基本风压(重现期10年)为0.30，风荷载高度变化系数μz为0.88，风荷载体型系数μs为0.80；",
          "Wk = 0.880×0.800×0.300 = 0.211 kN/m2；", "= 13.325 kN；", "= 12.773 kN；",
          "Mw = 0.9×1.4WkLah2/10 = 0.9×1.4×0.211×1.500×1.8002/10 = 0.129 kN.m；", "Lo/i = 196.000 ；", "φ= 0.188",
          "=140.069 N/mm2；", "= 158.862 N/mm2；", "=69.747 m；", "=58.243 m；", "NL= NLw + No= 7.790 kN；",
          "γ0Nl=7.790小于双扣件的抗滑力 9.6 kN，满足要求!",
          "fg = fgk×0.4 = 80.000 kN/m2(回填土，JGJ 130-2011第5.5.2条)；", "Nk = NG+NQ = 10.448 kN；",
          "pk = Nk/A = 41.790 kN/m2；"},
         {}},
        {"S3 failing, grade Ⅰ",
         [](FloorStandingScaffold& s) {
             wind(s, "深圳市", 1, 45, 1.0);
             s.ExPara.high = 45;
             s.ExPara.La = 1.8;
             s.ExPara.Lb = 1.55;
             s.ExPara.h = 1.8;
             s.ExPara.WalllinkerLay = 1;
             // With two working layers (S1's line shows 2), a per-layer load of 3 gives a total of
             // 2 × 3 = 6.000 kN/m2. That is above the 5.0 limit, which is why the first failed
             // name is the working-layer total.
             s.LiveLoad.Purpose = 1;
             s.LiveLoad.ConstructSTDValue = 3;
             s.Groundwork.GroundType = 4;
             s.Groundwork.fgk = 150;
         },
         {"结构重要性系数γ0=1.1(GB 51210-2016表3.2.1、表3.2.3：落地作业脚手架搭设高度45.0米大于40米)；",
          "同时施工层施工荷载总和6.000 kN/m2超过5.0 kN/m2(JGJ 130-2011第4.2.3条)，不满足要求！", "=470.468 N/mm2 ；",
          "= 15.968 mm；", "γ0R=1.1×6.435=7.079 kN；", "Wk = 1.620×1.000×0.450 = 0.729 kN/m2；", "=394.773 N/mm2；",
          "= 487.501 N/mm2；", "=-24.132 m；", "=-57.913 m；", "γ0Nl=36.037大于单扣件的抗滑力 6.4 kN，不满足要求!",
          "pk = Nk/A = 74.322 kN/m2；", "pk=74.322 > fg=60.000 kN/m2 。地基承载力的计算不满足要求！"},
         {"同时施工层施工荷载总和", "小横杆的强度计算", "小横杆的挠度计算", "扣件抗滑承载力的计算", "立杆的稳定性计算",
          "考虑风荷载时立杆的稳定性计算", "最大搭设高度的计算", "考虑风荷载时最大搭设高度的计算",
          "连墙件单扣件抗滑力的计算", "立杆的地基承载力计算"}},
        {"S4 single row with wind",
         [](FloorStandingScaffold& s) {
             wind(s, "上海市", 1, 24, 0.8);
             // `LineCount = 0` is the single-row case, where the height limit is the smaller of
             // the computed 53.064 m and 24 m, giving the printed [H] = 24.000 m.
             s.ExPara.LineCount = 0;
             s.ExPara.Lb = 1.2;
             s.ExPara.La = 1.5;
             s.ExPara.high = 24;
             s.ExPara.WallLinkerType = 1;
         },
         {"每米立杆数承受的结构自重标准(kN/m):0.1570；", "No= 2.000 kN；", "=147.439 N/mm2；", "= 176.777 N/mm2；",
          "=53.064 m；", "=38.251 m；",
          "[H]= 53.064 和 24 比较取较小值(JGJ 130-2011第6.1.2条，单排脚手架搭设高度不应超过24m)，脚手架搭设高度限值 "
          "[H] "
          "=24.000 m。",
          "γ0Nl=10.407大于双扣件的抗滑力 9.6 kN，不满足要求!"},
         {"连墙件双扣件抗滑力的计算"}},
        {"S5 a 2001 default object set to 2022",
         [](FloorStandingScaffold& s) {
             // A default-constructed object holds the 2001 values. Copying these five fields into
             // the 2022 object after its defaults were applied shows how the 2022 book treats an
             // old object's entries, such as the Φ48×3.5 tube.
             const FloorStandingScaffold fresh;
             s.ExPara.TubeType = fresh.ExPara.TubeType;
             s.StaticLoad.SafeWareDeadWeight = fresh.StaticLoad.SafeWareDeadWeight;
             s.LiveLoad.Purpose = fresh.LiveLoad.Purpose;
             s.LiveLoad.ConstructSTDValue = fresh.LiveLoad.ConstructSTDValue;
             s.StaticLoad.BalusterDeadWeight = fresh.StaticLoad.BalusterDeadWeight;
         },
         {"采用的钢管类型为 Φ48×3.5；", "/5080.0=53.631 N/mm2；", "=137.013 N/mm2 ；",
          "(4)吊挂的安全设施荷载，包括安全网(kN/m2)；按JGJ 130-2011第4.2.1条密目式安全立网不低于0.01，取0.010 ",
          "= 10.874 kN；", "Lo/i = 164.000 ；", "=84.878 N/mm2；"},
         {"同时施工层施工荷载总和"}},
        {"S6 transoms on the ledgers, grade Ⅰ, double fasteners, a welded tie",
         [](FloorStandingScaffold& s) {
             // S6 sets no `setUp` for wind. Height 45 puts it in grade Ⅰ, so every γ0 printed is
             // 1.1, as in `γ0R=1.1×2.048=2.253`.
             s.ExPara.HPoleAgraffeLay = 0;
             s.ExPara.high = 45;
             s.ExPara.fastenerType = 1;
             s.ExPara.WalllinkerAgraffeType = 1;
         },
         {"σ = γ0Mqmax/W =1.1×0.181×106/5260.0=37.802 N/mm2；",
          "抗弯强度:σ= γ0M/W = 1.1×0.225×106/5260.0=47.096 N/mm2；",
          "按GB 51210-2016表6.1.7-1,直角、旋转双扣件承载力取值为12.00kN", "γ0R=1.1×2.048=2.253 kN；",
          "γ0R < 9.60 kN,所以双扣件抗滑承载力的设计计算满足要求!", "=117.805 N/mm2；",
          "σ=γ0Nl/(lwt)=1.1×3000.000/(151.739×3.600)=6.041 N/mm2；"},
         {}},
    };
    for (const Case& c : cases) {
        // All sets run inside one test, so the trace puts the set's name on every failure message.
        SCOPED_TRACE(c.name);
        const Book b = write2022(c.setUp);
        for (const QString& line : c.lines) {
            EXPECT_TRUE(b.text.contains(line)) << line.toStdString();
        }
        // The outcome is read from the object after the book is written, so it describes this
        // set's run only.
        EXPECT_EQ(b.obj->lastOutcome().failed, c.failed);
        // Joined errors are streamed so a failure shows which entry the object rejected.
        EXPECT_TRUE(b.obj->lastOutcome().errors.isEmpty()) << b.obj->lastOutcome().errors.join('|').toStdString();
    }
}

// One whole 2022 book, pinned: a changed literal shows in review.
TEST_F(GroundScaffold2022, TheBookWithWindIsPinned)
{
    // The same wind set as S2, compared against the stored text file as a whole.
    const Book b = write2022(setS2);
    checkPinned(*b.report, "ground-2022-wind.txt");
}

// The edges of the limits the 2022 set adds: equal to a limit passes.
TEST_F(GroundScaffold2022, TheLimitsAtTheirEdges)
{
    // `present` lets one table hold both sides of a limit: one side must print the line, the other
    // must not.
    struct Case
    {
        const char* name;
        std::function<void(FloorStandingScaffold&)> setUp;
        const char* line;
        bool present;
    };
    // The pairs straddle each limit. A height of 40.0 stays in grade Ⅱ and 40.1 goes to Ⅰ.
    // Per-layer loads of 2.5 and 2.55 on two layers give totals of 5.0 and 5.1. A single row is
    // tried at 24.0 and 24.1 m.
    const std::vector<Case> cases = {
        {"H 40.0 grade Ⅱ", [](FloorStandingScaffold& s) { s.ExPara.high = 40; }, "等级为Ⅱ级，结构重要性系数γ0=1.0",
         true},
        {"H 40.1 grade Ⅰ", [](FloorStandingScaffold& s) { s.ExPara.high = 40.1; }, "等级为Ⅰ级，结构重要性系数γ0=1.1",
         true},
        {"total 5.0 on a double row", [](FloorStandingScaffold& s) { s.LiveLoad.ConstructSTDValue = 2.5; },
         "超过5.0 kN/m2", false},
        {"total 5.1 on a double row", [](FloorStandingScaffold& s) { s.LiveLoad.ConstructSTDValue = 2.55; },
         "同时施工层施工荷载总和5.100 kN/m2超过5.0 kN/m2(JGJ 130-2011第4.2.3条)，不满足要求！", true},
        {"total 6.0 on a single row",
         [](FloorStandingScaffold& s) {
             // On a single row a 6.0 total gives no over-5.0 line, so that limit is only checked
             // on a double row.
             s.ExPara.LineCount = 0;
             s.LiveLoad.ConstructSTDValue = 3;
         },
         "超过5.0 kN/m2", false},
        {"single row at 24.0 m",
         [](FloorStandingScaffold& s) {
             s.ExPara.LineCount = 0;
             s.ExPara.high = 24;
         },
         "脚手架搭设高度 H = 24.00 m 不大于搭设高度限值 [H] = 24.000 m，满足要求！", true},
        {"single row at 24.1 m",
         [](FloorStandingScaffold& s) {
             s.ExPara.LineCount = 0;
             s.ExPara.high = 24.1;
         },
         "脚手架搭设高度 H = 24.10 m 大于搭设高度限值 [H] = 24.000 m，不满足要求！", true},
        {"lb 1.20 between the rows of Table 5.2.8", [](FloorStandingScaffold& s) { s.ExPara.Lb = 1.2; },
         "计算长度系数参照JGJ 130-2011表5.2.8得 ：U = 1.530", true},
        {"qk below the purpose's floor", [](FloorStandingScaffold& s) { s.LiveLoad.Purpose = 1; },
         "施工荷载标准值按JGJ 130-2011表4.2.2不应低于3.00 kN/m2，取3.000 kN/m2；", true},
        {"la below Table A.0.1", [](FloorStandingScaffold& s) { s.ExPara.La = 1.0; },
         "纵距1.00m小于JGJ 130-2011表A.0.1的最小纵距1.2m，gk按1.2m取值（偏于安全）；", true},
        {"h above Table A.0.1 (Table A.0.1, double row, h 2.0, la 1.2: 0.1134)",
         [](FloorStandingScaffold& s) { s.ExPara.h = 2.2; },
         "步距2.20m大于JGJ 130-2011表A.0.1的最大步距2m，gk按2m取值（偏于安全）；", true},
        {"h above Table A.0.1, the gk used", [](FloorStandingScaffold& s) { s.ExPara.h = 2.2; },
         "每米立杆数承受的结构自重标准(kN/m):0.1134；", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Book b = write2022(c.setUp);
        // `c.line` is UTF-8, so it is converted before searching the book's `QString`.
        EXPECT_EQ(b.text.contains(QString::fromUtf8(c.line)), c.present) << c.line;
    }
    // Beyond the table on the unsafe side gk is missing: every check it reaches fails by name, no number printed.
    const Book beyond = write2022([](FloorStandingScaffold& s) { s.ExPara.La = 2.4; });
    EXPECT_TRUE(beyond.has("纵距2.40m超出JGJ 130-2011表A.0.1的范围(1.2～2.1m)，表中无相应的gk；"));
    EXPECT_TRUE(beyond.has("参考数据表中缺少结构自重标准值gk的取值"));
    EXPECT_TRUE(beyond.obj->lastOutcome().failed.contains(QStringLiteral("立杆的稳定性计算")));
    // No `NG1 = ` line shows the self-weight sum is not printed once gk is missing.
    EXPECT_FALSE(beyond.has("NG1 = "));
}

// Entries the 2022 book does not read are not checked; one it reads out of its range stops only what it reaches.
TEST_F(GroundScaffold2022, StaleEntriesItDoesNotReadAndWrongOnesItDoes)
{
    // Kc, a negative railing weight and a μz of 99 are entries the 2022 book does not read. The
    // book must reject none of them and must print S1's unchanged pk and NG3.
    const Book stale = write2022([](FloorStandingScaffold& s) {
        s.Groundwork.Kc = 7;
        s.StaticLoad.BalusterDeadWeight = -2;
        s.WindLoad.Uz = 99;
    });
    EXPECT_TRUE(stale.obj->lastOutcome().errors.isEmpty()) << stale.obj->lastOutcome().errors.join('|').toStdString();
    EXPECT_TRUE(stale.has("pk = Nk/A = 31.208 kN/m2；"));
    EXPECT_TRUE(stale.has("NG3 = 0.160×4×1.200 = 0.768 kN；"));

    const Book coarse = write2022([](FloorStandingScaffold& s) {
        wind(s, "北京市", 2, 30, 0.8);
        // Set after `wind`, overriding its terrain code 2 with a value past the range 0–3.
        s.WindLoad.Coarse = 7;
    });
    // Exactly one error: only the roughness entry is rejected, and only the wind figures drop out.
    EXPECT_EQ(coarse.obj->lastOutcome().errors.size(), 1);
    EXPECT_TRUE(coarse.has("参数“地面粗糙度类别(WindLoad.Coarse)”的值7超出允许范围0～3"));
    EXPECT_FALSE(coarse.has("Wk = "));
    // The wind-free stability line is the same as S1's, so the bad roughness leaves the rest of
    // the book as computed.
    EXPECT_TRUE(coarse.has("σ = γ0N/(φA) = 1.0×9992.400/(0.265×506.000)=74.520 N/mm2；")); // the rest computed

    // A construction load or a net weight below zero is a wrong entry, not a value the code's floor raises: its
    // input error, no floor line.
    const Book negative = write2022([](FloorStandingScaffold& s) {
        s.LiveLoad.ConstructSTDValue = -1;
        s.StaticLoad.SafeWareDeadWeight = -0.5;
    });
    // One error per bad entry, and neither is raised to the code's minimum instead.
    EXPECT_EQ(negative.obj->lastOutcome().errors.size(), 2);
    EXPECT_TRUE(negative.has("参数“施工荷载均布参数Qk(LiveLoad.ConstructSTDValue)”的值-1超出允许范围0～100"));
    EXPECT_TRUE(negative.has("参数“安全设施与安全网(StaticLoad.SafeWareDeadWeight)”的值-0.5超出允许范围"));
    EXPECT_FALSE(negative.has("不应低于"));
}

// A 2022 book takes the code's values into copies: the object keeps what it holds, and its 2001 book is unchanged.
TEST_F(GroundScaffold2022, The2022BookLeavesTheObjectsValues)
{
    // A default object, written first under the 2001 edition; its book text and stored properties
    // are the baseline.
    FloorStandingScaffold s;
    s.Caption = QStringLiteral("落地架");
    ReportDocument before;
    s.writeReport(before);
    const QString book2001 = dumpReport(before.document());
    // `storeToPropList` fills `PropList` from the object's fields, so it must run before the
    // entries are read.
    s.storeToPropList();
    QStringList stored;
    // Each entry is flattened to `name=value` text so the two snapshots compare as plain string
    // lists.
    for (int i = 0; i < s.PropList.count(); ++i) {
        stored << s.PropList.name(i) + QLatin1Char('=') + s.PropList.record(i).Value.toText();
    }
    s.CodeEdition = kEdition2022;
    ReportDocument y2022;
    s.writeReport(y2022);
    // The edition is set back before storing, so the edition entry matches the first snapshot and
    // only the other values are compared.
    s.CodeEdition = kEdition2001;
    s.storeToPropList();
    QStringList kept;
    for (int i = 0; i < s.PropList.count(); ++i) {
        kept << s.PropList.name(i) + QLatin1Char('=') + s.PropList.record(i).Value.toText();
    }
    EXPECT_EQ(kept, stored);
    ReportDocument after;
    s.writeReport(after);
    // The 2001 book written after a 2022 book must be identical to the first one, text for text.
    EXPECT_EQ(dumpReport(after.document()), book2001);
}

// Each edition's record: a field swapped between them would change a book without failing its own test.
TEST_F(GroundScaffold2022, TheRulesOfEachEdition)
{
    const ScaffoldRules& a = scaffoldRules(kEdition2001);
    const ScaffoldRules& b = scaffoldRules(kEdition2022);
    // Comparing addresses shows 2010 is served by the same record as 2001, not by an equal copy.
    EXPECT_EQ(&scaffoldRules(2010), &a);
    // Grouping fields into tuples lets one expectation cover several fields and print both sides
    // whole when any differs.
    EXPECT_EQ(std::tuple(a.gkTable, a.gkFor51, a.uzTable, a.woTable, a.railTable),
              std::tuple(QStringLiteral("ValueOfgk"), true, QStringLiteral("Uz"), QStringLiteral("Wo"), QString()));
    EXPECT_EQ(std::tuple(b.gkTable, b.gkFor51, b.uzTable, b.woTable, b.railTable),
              std::tuple(QStringLiteral("ValueOfgk2022"), false, QStringLiteral("Uz2022"), QStringLiteral("Wo2022"),
                         QStringLiteral("DeadWeightOfHandrail2022")));
    EXPECT_EQ(std::tuple(a.windFactor, a.windCombination, a.tieN0Single, a.tieN0Double, a.tieStabilityFactor),
              std::tuple(0.7, 0.85, 3.0, 5.0, 1.0));
    EXPECT_EQ(std::tuple(b.windFactor, b.windCombination, b.tieN0Single, b.tieN0Double, b.tieStabilityFactor),
              std::tuple(1.0, 0.9, 2.0, 3.0, 0.85));
    EXPECT_EQ(std::tuple(a.heightReduction, a.heightCapDouble, a.heightCapSingle, a.slendernessK, a.doubleFastener),
              std::tuple(true, 50.0, 50.0, 1.155, 16.0));
    EXPECT_EQ(std::tuple(b.heightReduction, b.heightCapDouble, b.heightCapSingle, b.slendernessK, b.doubleFastener),
              std::tuple(false, 50.0, 24.0, 1.0, 12.0));
    EXPECT_EQ(std::tuple(a.safetyGrade, a.workingLayersTotalMin, a.netMin, a.foundationStandard),
              std::tuple(false, 0.0, 0.0, false));
    // `workingLayersTotalMax` is checked only for 2022.
    EXPECT_EQ(
        std::tuple(b.safetyGrade, b.workingLayersTotalMin, b.workingLayersTotalMax, b.netMin, b.foundationStandard),
        std::tuple(true, 5.0, 5.0, 0.01, true));
    // GB 51210-2016 Table 3.2.1: the row and its grade-Ⅱ height of each kind.
    EXPECT_EQ(std::tuple(b.gradeRow(true).row, b.gradeRow(true).gradeTwoHeight, b.gradeRow(false).row,
                         b.gradeRow(false).gradeTwoHeight),
              std::tuple(QStringLiteral("落地作业脚手架"), 40.0, QStringLiteral("悬挑脚手架"), 20.0));
}

// GB 51210-2016 commentary 6.2.4–6.2.6, Table 1 (Φ48×3.5): λ 164.49 → 164 and 197.34 → 197, φ 0.262 and 0.186 from
// JGJ 130-2011 Table A.0.6; and the railing of the commentary to 4.2.1: 0.30×0.18 + 2×0.0397 + 2×0.0132 → 0.16.
TEST_F(GroundScaffold2022, TheCommentaryExamples)
{
    // lo 2.599 m is taken to mm and divided by i = 15.8 mm: 2599 / 15.8 = 164.49, which rounds to
    // 164. Half-even rounding only differs from ordinary rounding at an exact .5.
    EXPECT_EQ(static_cast<int>(roundHalfEven(2.599 * 1000 / 15.8)), 164);
    // 3118 / 15.8 = 197.34, which rounds to 197.
    EXPECT_EQ(static_cast<int>(roundHalfEven(3.118 * 1000 / 15.8)), 197);
    EXPECT_DOUBLE_EQ(referenceData().getPhi(164), 0.262);
    EXPECT_DOUBLE_EQ(referenceData().getPhi(197), 0.186);
    // The railing entry at index 0 must be 0.16: 0.054 + 0.0794 + 0.0264 = 0.1598, shown as 0.16.
    EXPECT_DOUBLE_EQ(referenceData().typeValue(QStringLiteral("DeadWeightOfHandrail2022"), 0), 0.16);
}

} // namespace

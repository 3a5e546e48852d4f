/*
 * Checks the door-frame scaffold's calculation book and its stored property list against
 * hand-worked values. Most tests go through write, which hands a set-up callback to writeBook and
 * returns a Book. Its w() exposes the worked values, and has(), conclusions() and text expose the
 * printed book. The storage tests store an object, copy all or part of its list into a fresh
 * object and load it back, so key order and the values of absent keys both matter. The
 * unreadable-weights test swaps the database for a writable copy and reopens the original on
 * leaving its scope.
 */
#include "BookTestSupport.h"
#include "calc/door/DoorFrameScaffold.h"
#include "core/AppPaths.h"
#include "refdata/ReferenceData.h"
#include "report/ReportDocument.h"
#include "report/ReportDump.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

// The door-frame scaffold's book against the hand calculation in data/door_by_hand.py (JGJ128's formulas with the
// reference tables' values).
namespace {

using Book = BookOf<DoorFrameScaffold>;

// Builds a new scaffold, lets setUp change it and writes its book under one fixed caption, so
// every book test here shares that caption.
Book write(const std::function<void(DoorFrameScaffold&)>& setUp)
{
    return writeBook<DoorFrameScaffold>(QStringLiteral("门架"), setUp);
}

// Adds nothing of its own; the helpers the tests call, such as home, expectClose and checkPinned,
// come from BookTest.
class DoorBook : public BookTest
{
};

TEST_F(DoorBook, PropertyListKeysInTheirStoredOrder)
{
    DoorFrameScaffold d;
    // Storing must succeed before any key is read; the loop below then skips the list's first four
    // entries, so keys[0] is the fifth entry.
    ASSERT_TRUE(d.storeToPropList());
    QStringList keys;
    for (int i = 4; i < d.PropList.count(); ++i) {
        keys << d.PropList.name(i);
    }
    // 95 = 17 ground and wind keys + 15 geometry keys + 6 other and live load keys + 16
    // static-load keys + 13 fittings × 3 keys + the span + the edition.
    ASSERT_EQ(keys.size(), 95);
    EXPECT_EQ(keys.mid(0, 17).join(QLatin1Char(' ')),
              QStringLiteral("GroundWorkPara.fgk GroundWork.a GroundWorkPara.GroundType GroundWorkPara.Kc "
                             "GroundWorkPara.LowerType GroundWorkPara.N WindLoad.AN WindLoad.Aw WindLoad.Coarse "
                             "WindLoad.Province WindLoad.District WindLoad.High WindLoad.ScaffoldStatus "
                             "WindLoad.StandardValue WindLoad.Us WindLoad.Uz WindLoad.Wo"));
    EXPECT_EQ(keys[17], QStringLiteral("baseparaOfdoor.b"));
    EXPECT_EQ(keys[31], QStringLiteral("baseparaOfdoor.fastenerType"));
    EXPECT_EQ(keys.mid(32, 6).join(QLatin1Char(' ')),
              QStringLiteral("otherLoad.ConstructFloor otherLoad.WalllinkerHoriDis otherLoad.WalllinkerVertDis "
                             "LiveLoad.ConstructSTDValue LiveLoad.Purpose LiveLoad.StandardValue"));
    // The two board counts appear twice in this run, at keys 39–40 and 44–45, so the stored list
    // holds the same name twice; the round-trip test checks that both read back alike.
    EXPECT_EQ(keys.mid(38, 16).join(QLatin1Char(' ')),
              QStringLiteral("StaticLoadOfDoor.HorStrengthPoleT StaticLoadOfDoor.BoardOfScaffoldStepNum "
                             "StaticLoadOfDoor.BoardOfScaffoldStrideNum StaticLoadOfDoor.HorStrengthPoleStrideNum "
                             "StaticLoadOfDoor.HorFrameStepNum StaticLoadOfDoor.HorFrameStrideNum "
                             "StaticLoadOfDoor.BoardOfScaffoldStepNum StaticLoadOfDoor.BoardOfScaffoldStrideNum "
                             "StaticLoadOfDoor.AppendixW StaticLoadOfDoor.RightangleFastenerNumPerStride "
                             "StaticLoadOfDoor.RotateFastenerNumPerStride StaticLoadOfDoor.BridgingStepNum "
                             "StaticLoadOfDoor.BridgingStrideNum StaticLoadOfDoor.HorStrengthPoleStepNum "
                             "StaticLoadOfDoor.HandrailW StaticLoadOfDoor.BridgingT"));
    // The fittings in their stored order, three keys each, then the span after every key older files hold.
    const char* stored[] = {"CrossSupportW", "FixedBaseW",   "DoorFrameW",      "LadderW",      "LinkStickW",
                            "LockArmW",      "MovableBaseW", "MovableBracketW", "NarrowFrameW", "ScaffoldBoardW",
                            "SupportFrameW", "HorFrameW",    "TrapeziumFrameW"};
    // Fitting f owns keys 54 + 3f to 56 + 3f; the last one, f = 12, ends at key 92, which leaves
    // 93 for the span and 94 for the edition.
    for (int f = 0; f < 13; ++f) {
        const QString prefix = QStringLiteral("FittingsWPerStep.") + QString::fromLatin1(stored[f]);
        EXPECT_EQ(keys[54 + 3 * f], prefix + QStringLiteral(".caption"));
        EXPECT_EQ(keys[55 + 3 * f], prefix + QStringLiteral(".Num"));
        EXPECT_EQ(keys[56 + 3 * f], prefix + QStringLiteral(".Weight"));
    }
    // The span sits just before the edition, after every fitting key, so dropping the last two
    // entries removes both of them.
    EXPECT_EQ(keys[keys.size() - 2], QStringLiteral("baseparaOfdoor.la"));
    EXPECT_EQ(keys.last(), QStringLiteral("CodeEdition"));
}

// The fittings' counts, captions and weights come back to the fitting they were stored for; a file older than the
// span's key keeps the span of a new object; the board counts written twice read back alike.
TEST_F(DoorBook, StoredFileRoundTrip)
{
    DoorFrameScaffold d;
    for (int f = 0; f < kFittingCount; ++f) {
        // Each fitting gets its own count (10 + f), weight (0.1 × (f + 1)) and caption, so records
        // read back into the wrong fitting show as a mismatch at that index.
        d.StaticLoadOfDoor.FittingsWPerStep.records[static_cast<size_t>(f)].Num = 10 + f;
        d.StaticLoadOfDoor.FittingsWPerStep.records[static_cast<size_t>(f)].Weight = 0.1 * (f + 1);
        d.StaticLoadOfDoor.FittingsWPerStep.records[static_cast<size_t>(f)].caption = QStringLiteral("配件%1").arg(f);
    }
    // 1524 differs from the constructor's 1830, so the span really has to come from the list.
    d.BaseParaOfDoor.la = 1524;
    d.StaticLoadOfDoor.BoardOfScaffoldStrideNum = 3;
    ASSERT_TRUE(d.storeToPropList());

    // Copies the first `count` entries of the stored list into `to`'s list.
    auto copy = [&d](DoorFrameScaffold& to, int count) {
        for (int i = 0; i < count; ++i) {
            to.PropList.addValue(d.PropList.name(i), d.PropList.record(i).Value);
        }
    };
    DoorFrameScaffold back;
    // The whole list is copied, both copies of the board counts included, before the new object
    // loads it.
    copy(back, d.PropList.count());
    ASSERT_TRUE(back.loadFromPropList());
    for (int f = 0; f < kFittingCount; ++f) {
        const DoorFittingWeight& r = back.StaticLoadOfDoor.FittingsWPerStep.records[static_cast<size_t>(f)];
        EXPECT_EQ(r.Num, 10 + f) << f;
        EXPECT_DOUBLE_EQ(r.Weight, 0.1 * (f + 1)) << f;
        EXPECT_EQ(r.caption, QStringLiteral("配件%1").arg(f));
    }
    EXPECT_EQ(back.BaseParaOfDoor.la, 1524);
    EXPECT_EQ(back.StaticLoadOfDoor.BoardOfScaffoldStrideNum, 3);

    DoorFrameScaffold older;
    copy(older, d.PropList.count() - 2); // no "baseparaOfdoor.la" and no "CodeEdition"
    ASSERT_TRUE(older.loadFromPropList());
    // 1830 is the constructor's span, so an absent key leaves the new object's value as it was.
    EXPECT_EQ(older.BaseParaOfDoor.la, 1830);
}

// The constructor's values, and the unit weights of a new object from the table's first thirteen rows.
TEST_F(DoorBook, NewObjectDefaults)
{
    DoorFrameScaffold d;
    EXPECT_EQ(d.BaseParaOfDoor.b, 1219);
    EXPECT_EQ(d.BaseParaOfDoor.H2, 100);
    EXPECT_EQ(d.BaseParaOfDoor.la, 1830);
    EXPECT_EQ(d.StaticLoadOfDoor.HorStrengthPoleStepNum, 1);
    EXPECT_EQ(d.StaticLoadOfDoor.BridgingStepNum, 4);
    EXPECT_EQ(d.LiveLoad.ConstructSTDValue, 2.5);
    EXPECT_EQ(d.WindLoad.Wo, 0.55);
    EXPECT_EQ(d.WindLoad.Province, -1);
    // The fitting constants index the per-step records, here checked against the unit weights a
    // new object reads from the table.
    const DoorFittingWeights& f = d.StaticLoadOfDoor.FittingsWPerStep;
    EXPECT_EQ(f[kCrossSupport].caption, QStringLiteral("交叉支撑"));
    EXPECT_EQ(f[kCrossSupport].Num, 2);
    EXPECT_DOUBLE_EQ(f[kCrossSupport].Weight, 0.040);
    EXPECT_DOUBLE_EQ(f[kLockArm].Weight, 0.0085);
    EXPECT_DOUBLE_EQ(f[kLadder].Weight, 0.272);
    // A ladder count of 0 means a new object carries no ladder until one is entered.
    EXPECT_EQ(f[kLadder].Num, 0);
}

// One hand-worked case: the set-up applied to a new scaffold, the values its work must reach, and
// the text its book must hold.
struct HandCase
{
    const char* name;
    std::function<void(DoorFrameScaffold&)> setUp;
    // T, NGk1, NGk2, NG, NQ, Wk, N1, N2, Nd, φ, Hs (k = 1.17), [H], Nw, Nl, Nf, σw, p, fg; λ of the entered height
    double v[18];
    // Compared exactly with w.used.lambda, as an integer.
    int lambda;
    std::vector<const char*> lines;  // lines the book must hold
    std::vector<const char*> failed; // the checks that fail, as their conclusions begin
};

TEST_F(DoorBook, CasesAgainstTheHandCalculation)
{
    // Cases that pass every check but the bearing capacity list only that conclusion; the
    // overloaded case also lists one indented line that continues the height conclusion.
    const HandCase cases[] = {
        {"default",
         [](DoorFrameScaffold&) {},
         {0.501800, 0.257333, 0.225236, 0.482569, 11.153850, 0.462000, 38.778700, 38.947095, 40.163600, 0.316000,
          42.100744, 42.100744, 13.848635, 16.848635, 30.053420, 80.046075, 155.788381, 68.000000},
         148,
         {"      锁臂            2副           2×0.009=0.017 kN", "立杆的稳定性计算 N < Nd,满足要求!",
          "不组合风荷载时 Hs1 = 42.39米，组合风荷载时 Hs2 = 42.10米；",
          "脚手架搭设高度 H = 40.00 米，不大于允许搭设高度 [H] = 42.10 米，满足要求！", "Nc = Nw + 3.0 = 16.849",
          "连墙件的设计计算满足要求!", "p = N/A，p = 155.788；"},
         {"1.经过计算得到 Nl=16.849大于单扣件的抗滑力 8.0 kN，不满足要求!", "2.地基承载力的计算不满足要求!"}},
        {"MF1217, three-step ties, welded, a ladder every second step",
         [](DoorFrameScaffold& d) {
             DoorFrameGeometry& b = d.BaseParaOfDoor;
             // TypeName 1 selects the frame the book prints as MF1217, weighing 0.206 kN.
             b.TypeName = 1;
             b.H0 = 1700;
             b.H1 = 1300;
             b.WalllinkerLay = 1;
             b.WalllinkerAgraffeType = 1;
             // A fractional count is allowed: 0.5 ladders per step prints as 0.5×0.272=0.136 kN.
             d.StaticLoadOfDoor.FittingsWPerStep[kLadder].Num = 0.5;
         },
         {0.619800, 0.317846, 0.225236, 0.543082, 11.153850, 0.462000, 41.683315, 44.990091, 49.696100, 0.391000,
          47.221149, 45.000000, 20.772952, 23.772952, 30.053420, 112.942772, 179.960363, 68.000000},
         131,
         {"      MF1217       1榀           0.206 kN", "      梯子            0.5个           0.5×0.272=0.136 kN",
          "连墙件布置参数:三步三跨；", "Hs大于45米，调整系数按 k = 1.22 重新计算：",
          "经计算得到，按照稳定性计算的搭设高度 Hs′ = 42.54米。", "Hs′小于45米，取45米。",
          "不大于允许搭设高度 [H] = 45.00 米，满足要求！", "其中 N为连墙件的轴向拉力，N=23.773 kN；",
          " t为连墙件的壁厚，t=2.500 mm；",
          "经过焊缝抗拉强度σ=112.943小于ft=185.00； 对接焊缝的抗拉或抗压强度计算满足要求!"},
         {"1.地基承载力的计算不满足要求!"}},
        {"Φ48 legs at 24 m, bolted ties",
         [](DoorFrameScaffold& d) {
             // Tube type 0 gives the Φ48.0×3.5 legs named in the book.
             d.BaseParaOfDoor.StandPoleSteelTubeT = 0;
             // At 24 m the height worked from stability is Hs′ = 89.07, which is above 60, so [H]
             // is capped at 60.
             d.BaseParaOfDoor.High = 24;
             d.BaseParaOfDoor.WalllinkerAgraffeType = 2;
         },
         {0.501800, 0.257333, 0.225236, 0.482569, 11.153850, 0.462000, 29.513376, 29.681771, 72.577380, 0.362000,
          98.075094, 60.000000, 13.848635, 16.848635, 30.053420, 80.046075, 118.727086, 68.000000},
         137,
         {"门架立杆采用 Φ48.0×3.5 mm钢管", "经计算得到，按照稳定性计算的搭设高度 Hs′ = 89.07米。",
          "脚手架搭设高度 H > 60米，取60米。", "不大于允许搭设高度 [H] = 60.00 米，满足要求！",
          "连墙件采用普通螺栓连接"},
         {"1.地基承载力的计算不满足要求!"}},
        {"overloaded at 55 m",
         [](DoorFrameScaffold& d) {
             // A greater height, live load and wind, with fgk lowered to 100, make the stability,
             // height, tie and fastener checks fail as well, and fg falls from 68 to 40.
             d.BaseParaOfDoor.High = 55;
             d.LiveLoad.ConstructSTDValue = 3;
             d.WindLoad.Wo = 0.7;
             d.WindLoad.Uz = 1.5;
             d.WindLoad.Us = 1.3;
             d.GroundWorkPara.fgk = 100;
         },
         {0.501800, 0.257333, 0.225236, 0.482569, 13.384620, 0.955500, 50.588019, 52.969841, 37.367400, 0.294000,
          32.885300, 32.885300, 28.641495, 31.641495, 30.053420, 150.325382, 211.879365, 40.000000},
         154,
         {"　　 k -- 调整系数，k=1.220；"},
         {"1.立杆的稳定性计算 N > Nd,不满足要求!",
          "2.脚手架搭设高度 H = 55.00 米，大于允许搭设高度 [H] = 32.89 米，不满足要求！",
          "  建议降低搭设高度，或加大门架立杆、加强杆截面。", "3.连墙件的设计计算不满足要求!",
          "4.经过计算得到 Nl=31.641大于单扣件的抗滑力 8.0 kN，不满足要求!", "5.地基承载力的计算不满足要求!"}},
        {"a span of 1524 mm, light wind, double-fastener ties",
         [](DoorFrameScaffold& d) {
             // The shorter span lowers NGk2 and NQ; Wo = 0.25 gives Wk = 0.462 × 0.25 / 0.55 =
             // 0.21; double fasteners raise the slip limit to 16 kN, so Nl = 8.242 passes.
             d.BaseParaOfDoor.la = 1524;
             d.WindLoad.Wo = 0.25;
             d.BaseParaOfDoor.fastenerType = 1;
         },
         {0.501800, 0.257333, 0.204932, 0.462265, 9.288780, 0.210000, 35.193018, 34.192775, 40.163600, 0.316000,
          48.960554, 45.000000, 5.242255, 8.242255, 30.053420, 39.158079, 140.772071, 68.000000},
         148,
         {"跨距 l = 1.524米。", "扣件连接方式:双扣件；", "经过计算得到 Nl=8.242小于双扣件的抗滑力 16.0 kN，满足要求!"},
         {"1.地基承载力的计算不满足要求!"}},
    };
    for (const HandCase& c : cases) {
        const Book b = write(c.setUp);
        const DoorWork& w = b.w();
        // The order of got and names must follow the order of HandCase::v, since index i pairs all
        // three.
        const double got[] = {w.T,        w.NGk1,       w.NGk2,     w.NG, w.NQ, w.Wk, w.N1,     w.N2, w.used.Nd,
                              w.used.phi, w.heights.Hs, w.Hallowed, w.Nw, w.Nl, w.Nf, w.sigmaW, w.p,  w.fg};
        const char* names[] = {"T", "NGk1", "NGk2", "NG", "NQ", "Wk", "N1", "N2", "Nd",
                               "φ", "Hs",   "[H]",  "Nw", "Nl", "Nf", "σw", "p",  "fg"};
        for (int i = 0; i < 18; ++i) {
            expectClose(got[i], c.v[i], std::string(names[i]) + " — " + c.name);
        }
        EXPECT_EQ(w.used.lambda, c.lambda) << c.name;
        for (const char* line : c.lines) {
            EXPECT_TRUE(b.has(QString::fromUtf8(line))) << c.name << ": " << line;
        }
        const QString conclusions = b.conclusions();
        for (const char* failed : c.failed) {
            EXPECT_TRUE(conclusions.contains(QString::fromUtf8(failed))) << c.name << ": " << failed;
        }
        // A failed line that begins with a space continues the conclusion before it, so only the
        // other lines count as numbered items.
        const auto numbered
            = std::count_if(c.failed.begin(), c.failed.end(), [](const char* s) { return s[0] != ' '; });
        // Numbered items are counted as a newline, optional spaces, digits and a dot; the count
        // must equal the unindented failed lines, so any extra or absent failure breaks it.
        EXPECT_EQ(conclusions.count(QRegularExpression(QStringLiteral("\\n *\\d+\\."))), numbered) << c.name;
        // No value printed anywhere in the book may be a NaN.
        EXPECT_FALSE(b.text.contains(QStringLiteral("nan"))) << c.name;
    }
}

// The bracing's and the wind's intermediate values of the default set against the hand calculation.
TEST_F(DoorBook, BracingAndWindValuesAgainstTheHandCalculation)
{
    const Book b = write([](DoorFrameScaffold&) {});
    const DoorWork& w = b.w();
    expectClose(w.tanA, 1.065574, "tgα");
    expectClose(w.gBr, 0.066924, "bracing per metre");
    expectClose(w.gHs, 0.091594, "horizontal tubes per metre");
    expectClose(w.gF, 0.036718, "fasteners per metre");
    expectClose(w.qk, 0.845460, "qk");
    // Compared with π × 26.8.
    expectClose(w.Lw, M_PI * 26.8, "the tie's outline");
}

// [H] takes the k of the band it lands in whatever height is entered; the stability check the k of the entered
// height.
TEST_F(DoorBook, PermissibleHeightByBand)
{
    // 45 m and 46 m lie on either side of the 45 m band boundary: the stability check's k switches
    // from 1.17 to 1.22, while Hs, Hs′ and [H] stay the same.
    for (const double H : {45.0, 46.0}) {
        const Book b = write([H](DoorFrameScaffold& d) {
            d.OtherLoad.ConstructFloor = 1;
            d.BaseParaOfDoor.High = H;
        });
        expectClose(b.w().heights.Hs, 53.561180, "Hs, one storey");
        expectClose(b.w().heightsHigh.Hs, 48.732509, "Hs′, one storey");
        // With one storey Hs = 53.56 lies above 45, so [H] takes the height worked with k = 1.22,
        // Hs′ = 48.73.
        expectClose(b.w().Hallowed, 48.732509, "[H], one storey");
        EXPECT_EQ(b.w().used.k, H > 45 ? 1.22 : 1.17);
        EXPECT_TRUE(b.has(QStringLiteral("允许搭设高度 [H] = 48.73 米，满足要求！")));
    }
    // H = [H] passes.
    const double allowed = write([](DoorFrameScaffold& d) { d.OtherLoad.ConstructFloor = 1; }).w().Hallowed;
    const Book equal = write([allowed](DoorFrameScaffold& d) {
        d.OtherLoad.ConstructFloor = 1;
        d.BaseParaOfDoor.High = allowed;
    });
    EXPECT_TRUE(equal.has(QStringLiteral("米，不大于允许搭设高度 [H] = 48.73 米，满足要求！")));
}

// Entries that bypassed the pages: divisors held at the page's minimum, negative counts read as 0, each with its line
// and conclusion; a layout out of the list is worked as three steps; a connection out of the list fails its check
// alone; other entries out of range stop what they reach.
TEST_F(DoorBook, EntriesThatBypassedThePages)
{
    {
        const Book b = write([](DoorFrameScaffold& d) {
            // Four entries out of range at once: a stride count of 0 below its minimum of 1,
            // negative storey and link-stick counts, and an area of 0 below 0.01; each is worked
            // at its floor and reported.
            d.StaticLoadOfDoor.BridgingStrideNum = 0;
            d.OtherLoad.ConstructFloor = -2;
            d.StaticLoadOfDoor.FittingsWPerStep[kLinkStick].Num = -1;
            d.GroundWorkPara.A = 0;
        });
        EXPECT_TRUE(b.has(
            QStringLiteral("参数“剪刀撑设置跨数(StaticLoadOfDoor.BridgingStrideNum)”的值0小于最小值1，按1计算！")));
        EXPECT_TRUE(b.has(QStringLiteral("参数“同时施工层数(otherLoad.ConstructFloor)”的值-2小于0，按0计算！")));
        EXPECT_TRUE(b.has(QStringLiteral("参数“连接棒的数量(FittingsWPerStep.LinkStickW.Num)”的值-1小于0，按0计算！")));
        EXPECT_TRUE(b.has(QStringLiteral("参数“基础底面扩展面积(GroundWork.a)”的值0小于最小值0.01，按0.01计算！")));
        EXPECT_TRUE(b.has(QStringLiteral("按照4步1跨设置")));
        // The storey count is worked as 0, which the book prints and which brings NQ to 0.
        EXPECT_TRUE(b.has(QStringLiteral("同时施工0层。")));
        // A link-stick count read as 0 leaves that fitting's row out of the weight table.
        EXPECT_FALSE(b.has(QStringLiteral("连接棒          ")));
        EXPECT_TRUE(b.has(QStringLiteral("A =0.010；")));
        EXPECT_EQ(b.w().NQ, 0);
        EXPECT_TRUE(b.conclusions().contains(QStringLiteral("4.参数“基础底面扩展面积")));
        EXPECT_FALSE(b.text.contains(QStringLiteral("nan")));
        // The object keeps what it holds.
        EXPECT_EQ(b.obj->StaticLoadOfDoor.BridgingStrideNum, 0);
        EXPECT_EQ(b.obj->OtherLoad.ConstructFloor, -2);
    }
    {
        const Book b = write([](DoorFrameScaffold& d) {
            // Layout 5 and connection 7 lie outside their lists: the layout is worked as three
            // steps and three spans, which gives VD = 5.85, while only the connection check fails.
            d.BaseParaOfDoor.WalllinkerLay = 5;
            d.BaseParaOfDoor.WalllinkerAgraffeType = 7;
        });
        EXPECT_TRUE(b.has(QStringLiteral("连墙件的布置或连接方式设置有误，按三步三跨计算！")));
        expectClose(b.w().VD, 5.85, "VD, layout 5");
        EXPECT_TRUE(b.has(QStringLiteral("连墙件的设计计算满足要求!")));
        EXPECT_TRUE(b.conclusions().contains(
            QStringLiteral("连墙件连接方式(baseparaOfdoor.WalllinkerAgraffeType = 7)设置有误，无法进行连接计算！")));
        // No fastener diagram is drawn for a connection type the code does not know.
        EXPECT_FALSE(b.has(QStringLiteral("扣件连接示意图")));
    }
    {
        // A height beyond the page's range: the checks it reaches are not computed, the wall ties are.
        const Book b = write([](DoorFrameScaffold& d) { d.BaseParaOfDoor.High = 70; });
        EXPECT_TRUE(b.has(QStringLiteral("参数“脚手架搭设高度(baseparaOfdoor.High)”的值70超出允许范围0.01～61")));
        // Exactly three checks carry the not-computed line for the out-of-range height.
        EXPECT_EQ(b.text.count(QStringLiteral("因参数“脚手架搭设高度(baseparaOfdoor.High)”的输入有误，本项未作计算。")),
                  3);
        EXPECT_TRUE(b.has(QStringLiteral("连墙件的设计计算满足要求!")));
        // The dead load is still worked and printed despite the bad height.
        EXPECT_TRUE(b.has(QStringLiteral("NGk1 = 0.257")));
    }
}

// Reference values the tables lack: section 一 names them with one conclusion, every check they reach fails with
// the missing-data line and its own conclusion, and no number resting on them is printed.
TEST_F(DoorBook, MissingReferenceValues)
{
    {
        // Tube type 99 has no section values in the tables, so only the checks that use them fail;
        // the ties still pass and the bearing check is worked.
        const Book b = write([](DoorFrameScaffold& d) { d.BaseParaOfDoor.StandPoleSteelTubeT = 99; });
        EXPECT_TRUE(
            b.has(QStringLiteral("参考数据表中缺少门架立杆截面特性的取值，用到这些取值的验算均按不满足要求处理！")));
        EXPECT_TRUE(b.conclusions().contains(QStringLiteral("立杆的稳定性计算无法进行")));
        EXPECT_TRUE(b.conclusions().contains(QStringLiteral("脚手架搭设高度的验算无法进行")));
        // Nd is not printed, because it would rest on the absent section values.
        EXPECT_FALSE(b.has(QStringLiteral("Nd= ")));
        EXPECT_TRUE(b.has(QStringLiteral("连墙件的设计计算满足要求!")));
        EXPECT_TRUE(b.has(QStringLiteral("地基承载力的计算不满足要求!")));
    }
    {
        // A frame type the tables lack under a name they do not know: the dead load and all that rests on it.
        const Book b = write([](DoorFrameScaffold& d) {
            // Type 9 is absent from the tables; the changed caption shows that the printed frame
            // name comes from the fitting's caption.
            d.BaseParaOfDoor.TypeName = 9;
            d.StaticLoadOfDoor.FittingsWPerStep[kDoorFrame].caption = QStringLiteral("MF9999");
        });
        EXPECT_TRUE(b.has(QStringLiteral("门架型号采用MF9999")));
        EXPECT_TRUE(b.has(QStringLiteral("      MF9999       1榀           缺少取值 kN")));
        // With the frame's weight unknown, no NG total is printed.
        EXPECT_FALSE(b.has(QStringLiteral("NG = ")));
        for (const char* check :
             {"立杆的稳定性计算无法进行", "脚手架搭设高度的验算无法进行", "地基承载力的计算无法进行"}) {
            EXPECT_TRUE(b.conclusions().contains(QString::fromUtf8(check))) << check;
        }
        EXPECT_TRUE(b.has(QStringLiteral("连墙件的设计计算满足要求!")));
    }
    {
        // w0 below 0 is looked up by city; 0 is a value.
        const Book hangzhou = write([](DoorFrameScaffold& d) {
            // Wo = -2 together with a district makes the book look the wind pressure up by city,
            // which gives 0.45, so Wk = 0.7 × 0.45 × 1.2 = 0.378.
            d.WindLoad.Wo = -2;
            d.WindLoad.District = QStringLiteral("杭州市");
        });
        EXPECT_TRUE(hangzhou.has(QStringLiteral("浙江省杭州市地区，基本风压为0.45，")));
        expectClose(hangzhou.w().Wk, 0.7 * 0.45 * 1.2, "Wk, 杭州市");
        const Book calm = write([](DoorFrameScaffold& d) { d.WindLoad.Wo = 0; });
        // Zero is a real pressure: Wk is exactly 0 and nothing is looked up.
        EXPECT_EQ(calm.w().Wk, 0);
        EXPECT_TRUE(calm.has(QStringLiteral("基本风压为0.00，")));
        // Wo = -1 without a district finds no value, so every check that uses the wind fails,
        // while NG = 0.483 is still printed.
        const Book nowhere = write([](DoorFrameScaffold& d) { d.WindLoad.Wo = -1; });
        EXPECT_TRUE(nowhere.has(QStringLiteral("基本风压为缺少取值，")));
        for (const char* check :
             {"立杆的稳定性计算无法进行", "脚手架搭设高度的验算无法进行", "连墙件的设计计算无法进行",
              "连墙件扣件的抗滑计算无法进行", "地基承载力的计算无法进行"}) {
            EXPECT_TRUE(nowhere.conclusions().contains(QString::fromUtf8(check))) << check;
        }
        EXPECT_TRUE(nowhere.has(QStringLiteral("静荷载标准值总计为 NG = 0.483 kN/m；")));
    }
}

// A project holding a door scaffold opens while the unit weights cannot be read; its book names them.
TEST_F(DoorBook, UnreadableUnitWeights)
{
    const QString original = referenceData().path();
    const QString copy = home.file(QStringLiteral("db.sqlite"));
    ASSERT_TRUE(QFile::copy(original, copy));
    // The copy is made writable by its owner, since a table is dropped from it below.
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(referenceData().reopen(copy));
    // Reopens the original database when the scope ends, so later tests again see the full tables.
    struct Reopen
    {
        QString path;
        ~Reopen() { referenceData().reopen(path); }
    } back{original};
    // The drop reaches only the copy now open.
    referenceData().execSql(QStringLiteral("drop table UnitWeightOfFittingsOfdoor"));
    {
        DoorFrameScaffold d;
        // A new object built while the table cannot be read already marks its unit weights as
        // lacking.
        EXPECT_TRUE(d.StaticLoadOfDoor.FittingsWPerStep[kCrossSupport].weightMissing());
        ReportDocument r;
        // The caption is set before writeReport, as write does for the other tests.
        d.Caption = QStringLiteral("门架");
        d.writeReport(r);
        const QString text = r.plainText();
        EXPECT_TRUE(text.contains(QStringLiteral("参考数据表中缺少门架自重、配件单件重量的取值")));
        EXPECT_TRUE(text.contains(QStringLiteral("交叉支撑        2副           2×缺少取值")));
        EXPECT_TRUE(text.contains(QStringLiteral("立杆的稳定性计算无法进行")));
    }
}

// The place named with the wind: none for a new object, the province alone without a city.
TEST_F(DoorBook, PlaceOfTheWind)
{
    // A new object holds Province -1, so no place is named with the wind and no province name
    // appears anywhere in the book.
    const Book fresh = write([](DoorFrameScaffold&) {});
    EXPECT_TRUE(fresh.has(QStringLiteral("基本风压为0.55，风荷载高度变化系数")));
    EXPECT_FALSE(fresh.has(QStringLiteral("省")));
    const Book province = write([](DoorFrameScaffold& d) { d.WindLoad.Province = 0; });
    // Province 0 is taken to be the first distinct province of the Wo table in sorted order; the
    // book must name it before the wind pressure.
    const QString first = referenceData()
                              .openSql(QStringLiteral("select distinct Province from Wo order by Province"))
                              .text(0, QStringLiteral("Province"));
    EXPECT_TRUE(province.has(first + QStringLiteral("省，基本风压为0.55，")));
}

TEST_F(DoorBook, PinnedBook)
{
    // Compares the default book's whole text with the pinned file, so any change of wording,
    // numbers or layout shows up here.
    checkPinned(*write([](DoorFrameScaffold&) {}).report, "door-default.txt");
}

} // namespace

// The cantilevered unloading platform's book of the 2022 set against the hand calculation of
// tests/calc/data/platform2022_by_hand.py (JGJ 80-2016 §6.4 and Appendix C, GB 51210-2016, GB 50017-2017).
#include "BookTestSupport.h"
#include "analysis/FrameSolver.h"
#include "analysis/beamlayouts.h"
#include "calc/platform/UnloadingPlatform.h"
#include "core/CodeEdition.h"
#include "report/ReportDump.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <numeric>

namespace {

using Book = BookOf<UnloadingPlatform>;

// A 2022 object from the 2022 set's values (or, with `defaults2022` false, from the constructor's), set up.
Book write2022(const std::function<void(UnloadingPlatform&)>& setUp = {}, bool defaults2022 = true)
{
    return writeBook<UnloadingPlatform>(QStringLiteral("平台"), [&](UnloadingPlatform& s) {
        s.CodeEdition = kEdition2022;
        if (defaults2022) {
            s.applyEditionDefaults();
        }
        if (setUp) {
            setUp(s);
        }
    });
}

// The numbered conclusions of section 八.
int conclusionCount(const QString& text)
{
    const qsizetype at = text.indexOf(QStringLiteral("八、结论和建议:"));
    if (at < 0) {
        return 0;
    }
    static const QRegularExpression numbered(QStringLiteral("^ *\\d+\\."), QRegularExpression::MultilineOption);
    return static_cast<int>(text.mid(at).count(numbered));
}

class RaisePlatform2022 : public BookTest
{
};

const QString kSecondaryStrength = QStringLiteral("次梁槽钢的抗弯强度计算");
const QString kSecondaryStability = QStringLiteral("次梁槽钢的稳定性计算");
const QString kWallNotice = QStringLiteral("墙端支座反力R[2]为负，主梁锚固端受拉，应验算锚固。");

} // namespace

// The worked sets K17-1 to K17-4: the numbers the hand calculation gives, the failed checks and the notice.
TEST_F(RaisePlatform2022, TheWorkedSetsAgainstTheHandCalculation)
{
    struct Set
    {
        const char* name;
        std::function<void(UnloadingPlatform&)> setUp;
        QStringList lines;
        QStringList failed;
        int conclusions;
        bool defaults2022 = true;
    };
    const std::vector<Set> sets = {
        {"K17-1 defaults",
         {},
         {"本平台按JGJ80-2016第6.4节及附录C计算，安全等级按Ⅰ级，结构重要性系数γ0=1.1(GB "
          "51210-2016表3.2.3)，荷载分项系数γG=1.2、γQ=1.4(GB 51210-2016表6.1.11)。",
          "均布荷载时 MA = 1.2×0.338×2.002/8+1.4×1.200×2.002/8 = 1.043kN.m；",
          "集中荷载时 MB = 1.2×0.338×2.002/8+1.4×15.00×2.00/4 = 10.703kN.m；",
          "σ = 1.1×10.703×106/(39.70×103) = 296.55N/mm2；",
          "= 1.163(GB 50017-2017式(C.0.3))；",
          "φ′b = 1.07-0.282/1.163 = 0.827；",
          "= 358.38N/mm2；",
          "R[1] = 13.698 kN；",
          "R[2] = 0.000 kN。",
          "最大弯矩 Mmax=6.075kN.m。",
          "N = 13.698×1.50/3.00 = 6.849kN，",
          "= 65.31N/mm2；",
          "= 89.28N/mm2；",
          "(2)集中荷载时(集中荷载位于第6根次梁，自墙端起算)",
          "R[1] = 24.618 kN；",
          "R[2] = -10.500 kN。",
          "最大弯矩 Mmax=17.289kN.m。",
          "= 182.26N/mm2；",
          "φ′b = 1.07-0.282/0.748 = 0.693；",
          "= 254.09N/mm2；",
          "q = 1.2×(Q1+Q2) = 1.2×(0.16+0.17) = 0.39kN/m",
          "PA = (1.2×0.338+1.4×1.200)×2.00/2 = 2.086kN；",
          "PB = 1.2×0.338×2.00/2 = 0.406kN，集中荷载所在的次梁另加 1.4×15.00/2 = 10.500kN；",
          "外侧钢丝绳：R1k = 18.015kN，sinα = 3.00/(3.002+1.502)1/2 = 0.894，T = 20.142kN；",
          "内侧钢丝绳：R1k = 27.023kN，sinα = 3.00/(3.002+1.002)1/2 = 0.949，T = 28.485kN；",
          "外侧钢丝绳单独受力T=20.142kN；内侧钢丝绳单独受力T=28.485kN；取T=28.485kN。",
          "得到：d=26.4mm。",
          "钢丝绳最小直径必须大于27mm才能满足要求！",
          "钢丝绳夹不少于5个(JGJ80-2016第6.4.7条)。",
          "所需要的吊环最小直径 D=[28484.6×4/(3.142×65.00×2)]1/2=16.7mm。",
          "吊环直径20.0mm，σ = N/(2×πd2/4) = 45.33N/mm2 ≤ 65N/mm2，满足要求！"},
         {kSecondaryStrength, kSecondaryStability, QStringLiteral("主梁槽钢的稳定性计算(集中荷载)")},
         4},
        {"K17-2 passing beams but one",
         [](UnloadingPlatform& s) {
             s.SecGirderTypeS = QStringLiteral("12.6号槽钢");
             s.PriGirderTypeS = QStringLiteral("18a 号槽钢");
             s.Lw = 3.5;
             s.D = 22;
             s.PilingupLoad = 10;
         },
         {"最大堆放材料荷载按JGJ80-2016第C.0.2条取集中荷载不小于15kN，取15.00kN；",
          "集中荷载10.00kN，不大于15kN(JGJ80-2016第6.4.2条)，满足要求！", "= 189.82N/mm2；", "= 234.75N/mm2；",
          "= 50.83N/mm2；", "= 69.37N/mm2；", "R[1] = 24.885 kN；", "最大弯矩 Mmax=17.402kN.m。", "= 140.32N/mm2；",
          "= 195.10N/mm2；", "取T=28.451kN。", "得到：d=26.3mm。", "钢丝绳最小直径必须大于27mm才能满足要求！",
          "钢丝绳夹不少于5个", "= 37.42N/mm2 ≤ 65N/mm2，满足要求！"},
         {kSecondaryStability},
         2},
        {"K17-3 the 2001 object in 2022",
         {},
         {"脚手板自重标准值按JGJ80-2016第C.0.2条不小于0.4kN/m2，取0.40kN/m2；",
          "最大堆放材料荷载按JGJ80-2016第C.0.2条取集中荷载不小于15kN，取15.00kN；", "= 5069.90N/mm2；",
          "次梁绕弱轴受弯，不需计算整体稳定性(GB50017-2017第6.2.2条)。", "R[1] = 15.556 kN；", "R[2] = 5.118 kN。",
          "最大弯矩 Mmax=5.138kN.m。", "= 550.84N/mm2；", "= 653.77N/mm2；", "(集中荷载位于第4根次梁",
          "R[1] = 20.456 kN；", "最大弯矩 Mmax=11.438kN.m。", "= 1219.52N/mm2；", "= 1455.41N/mm2；", "取T=22.890kN。",
          "得到：d=23.6mm。", "必须大于24mm", "钢丝绳夹不少于4个"},
         {kSecondaryStrength, QStringLiteral("主梁的抗弯强度计算(均布荷载)"),
          QStringLiteral("主梁的抗弯强度计算(集中荷载)"), QStringLiteral("主梁槽钢的稳定性计算(均布荷载)"),
          QStringLiteral("主梁槽钢的稳定性计算(集中荷载)")},
         6,
         false},
        {"K17-4 fixed at the wall, ropes further out",
         [](UnloadingPlatform& s) {
             s.CalConditionS = UnloadingPlatform::conditions()[1];
             s.Lsecgirder2 = 0.3;
             s.Lsecgirder = 1.0;
             s.Lraise = 4.5;
             s.Li = 2.0;
             s.Lio = 1.0;
             s.Lw = 4.0;
             s.PriGirderTypeS = QStringLiteral("20a 号槽钢");
             s.SecGirderTypeS = QStringLiteral("12.6号槽钢");
         },
         {"R[1] = 15.517 kN；", "R[2] = 7.094 kN。", "最大弯矩 Mmax=7.365kN.m。", "R[1] = 22.400 kN；",
          "R[2] = -6.089 kN。", "最大弯矩 Mmax=17.515kN.m。", "= 212.83N/mm2；", "= 236.85N/mm2；",
          "内侧钢丝绳单独受力T=30.625kN；", "得到：d=27.3mm。", "必须大于28mm", "= 48.74N/mm2 ≤ 65N/mm2"},
         {kSecondaryStability},
         2},
    };
    for (const Set& set : sets) {
        SCOPED_TRACE(set.name);
        const Book b = write2022(set.setUp, set.defaults2022);
        for (const QString& line : set.lines) {
            EXPECT_TRUE(b.text.contains(line)) << line.toStdString();
        }
        EXPECT_EQ(b.obj->lastOutcome().failed, set.failed);
        EXPECT_TRUE(b.obj->lastOutcome().errors.isEmpty()) << b.obj->lastOutcome().errors.join('|').toStdString();
        EXPECT_TRUE(b.has(kWallNotice)); // the point load on the outermost beam lifts the wall end in every set
        EXPECT_EQ(conclusionCount(b.text), set.conclusions);
        for (const char* gone : {"JGJ59-99", "γx", "内钢绳作为安全储备", "最大挠度", "10.9.8"}) {
            EXPECT_FALSE(b.text.contains(QString::fromUtf8(gone))) << gone;
        }
    }
}

// One whole 2022 book pinned.
TEST_F(RaisePlatform2022, TheDefaultBookIsPinned)
{
    checkPinned(*write2022().report, "raise-plat-2022.txt");
}

// The code values of JGJ 80-2016 C.0.2 and C.0.4-2 under entered values: raised with their line, never an input
// error; an entered value at or above its floor is taken as entered and prints no line.
TEST_F(RaisePlatform2022, TheCodeFloorsRaiseTheEnteredValues)
{
    struct Floor
    {
        const char* name;
        std::function<void(UnloadingPlatform&)> low, high;
        const char* raised;
        const char* used;
        const char* usedHigh;
    };
    const std::vector<Floor> floors = {
        {"deck", [](UnloadingPlatform& s) { s.STDofScaffoldBoard = 0.3; },
         [](UnloadingPlatform& s) { s.STDofScaffoldBoard = 0.5; },
         "脚手板自重标准值按JGJ80-2016第C.0.2条不小于0.4kN/m2，取0.40kN/m2；", "qch = 0.40×0.60+0.098",
         "qch = 0.50×0.60+0.098"},
        {"uniform load", [](UnloadingPlatform& s) { s.ConstructSTD = 1.0; },
         [](UnloadingPlatform& s) { s.ConstructSTD = 2.5; },
         "施工均布荷载按JGJ80-2016第C.0.2条取均布荷载不小于2.0kN/m2，取2.00kN/m2；", "qck = 2.00×0.60 = 1.200kN/m",
         "qck = 2.50×0.60 = 1.500kN/m"},
        {"point load", [](UnloadingPlatform& s) { s.PilingupLoad = 10; },
         [](UnloadingPlatform& s) { s.PilingupLoad = 15; },
         "最大堆放材料荷载按JGJ80-2016第C.0.2条取集中荷载不小于15kN，取15.00kN；", "集中荷载 F = 15.00kN。",
         "集中荷载 F = 15.00kN。"},
        {"rope K", [](UnloadingPlatform& s) { s.K = 8; }, [](UnloadingPlatform& s) { s.K = 12; },
         "钢丝绳安全系数K按JGJ80-2016第C.0.4条不小于10，取10.00；", "K=10.00，得到：d=26.4mm。",
         "K=12.00，得到：d=28.9mm。"},
    };
    for (const Floor& f : floors) {
        SCOPED_TRACE(f.name);
        const Book low = write2022(f.low);
        EXPECT_TRUE(low.has(f.raised));
        EXPECT_TRUE(low.has(f.used));
        EXPECT_TRUE(low.obj->lastOutcome().errors.isEmpty());
        const Book high = write2022(f.high);
        EXPECT_FALSE(high.has(f.raised));
        EXPECT_TRUE(high.has(f.usedHigh));
    }
    // An entry out of its range is an input error, never a value raised to the code's: no floor line, no limit.
    const Book wrong = write2022([](UnloadingPlatform& s) {
        s.STDofScaffoldBoard = -1;
        s.ConstructSTD = -2;
    });
    EXPECT_TRUE(wrong.has("参数“脚手板自重标准值(STDofScaffoldBoard)”的值-1超出允许范围0.001～10"));
    EXPECT_FALSE(wrong.has("脚手板自重标准值按JGJ80-2016第C.0.2条"));
    EXPECT_FALSE(wrong.has("施工均布荷载按JGJ80-2016第C.0.2条"));
    EXPECT_FALSE(wrong.has("均布荷载-2.00"));
    EXPECT_EQ(wrong.obj->lastOutcome().errors.size(), 2);
    // The two variable loads are alternatives: the uniform load never enters case B.
    const Book b = write2022([](UnloadingPlatform& s) { s.ConstructSTD = 5.0; });
    EXPECT_TRUE(b.has("集中荷载时 MB = 1.2×0.338×2.002/8+1.4×15.00×2.00/4 = 10.703kN.m；"));
}

// The limits of §6.4.2 fail with their conclusion while the rest of the book is computed; a channel bent about its
// weak axis gets no stability check; the clamp count above the table's 60 mm is a missing value without a check.
TEST_F(RaisePlatform2022, TheLimitsAndTheWeakAxis)
{
    const Book longer = write2022([](UnloadingPlatform& s) {
        s.Lraise = 5.5;
        s.ConstructSTD = 6.0;
        s.PilingupLoad = 16;
    });
    EXPECT_TRUE(longer.has("悬挑长度5.50m，大于5m，不符合JGJ80-2016第6.4.2条“不宜大于5m”的规定！"));
    EXPECT_TRUE(longer.has("建议减小悬挑长度。"));
    EXPECT_TRUE(longer.has("均布荷载6.00kN/m2，大于5.5kN/m2(JGJ80-2016第6.4.2条)，不满足要求！"));
    EXPECT_TRUE(longer.has("集中荷载16.00kN，大于15kN(JGJ80-2016第6.4.2条)，不满足要求！"));
    const QStringList failed = longer.obj->lastOutcome().failed;
    EXPECT_EQ(failed.mid(0, 3), (QStringList{"悬挑长度", "均布荷载", "集中荷载"}));
    EXPECT_TRUE(longer.has("取T="));
    EXPECT_TRUE(longer.has("吊环直径20.0mm"));

    const Book weak = write2022([](UnloadingPlatform& s) {
        s.SecGirderTypeS2 = UnloadingPlatform::orientations()[1];
        s.PriGirderTypeS2 = UnloadingPlatform::orientations()[1];
    });
    EXPECT_TRUE(weak.has("次梁绕弱轴受弯，不需计算整体稳定性(GB50017-2017第6.2.2条)。"));
    EXPECT_TRUE(weak.has("主梁绕弱轴受弯，不需计算整体稳定性(GB50017-2017第6.2.2条)。"));
    for (const QString& name : weak.obj->lastOutcome().failed) {
        EXPECT_FALSE(name.contains(QStringLiteral("稳定性"))) << name.toStdString();
    }

    const Book thick = write2022([](UnloadingPlatform& s) { s.K = 60; });
    EXPECT_TRUE(thick.has("钢丝绳最小直径必须大于65mm才能满足要求！"));
    EXPECT_TRUE(thick.has("钢丝绳夹的数量(JGJ80-2016第6.4.7条)"));
    EXPECT_FALSE(thick.has("钢丝绳夹不少于"));
    EXPECT_FALSE(thick.obj->lastOutcome().failed.contains(QStringLiteral("钢丝绳夹的数量(JGJ80-2016第6.4.7条)")));
}

// Case B puts the point load on each secondary beam in turn: with the rope near the free end the largest moment
// comes from a beam between the wall and the rope, not from the outermost one.
TEST_F(RaisePlatform2022, ThePointLoadGovernsWhereTheMomentIsLargest)
{
    const Book b = write2022([](UnloadingPlatform& s) {
        s.Lraise = 4.0;
        s.Li = 3.0;
        s.Lio = 0.5;
    });
    const int at = b.obj->Work.caseB.at;
    const std::vector<double> beams = platformSecondaryBeams(PlatformBeam{.Lt = 4.0, .f = 0.6, .e = 0});
    ASSERT_GE(at, 0);
    EXPECT_LT(beams[static_cast<std::size_t>(at)], 3.5);
    EXPECT_TRUE(b.has(QStringLiteral("(集中荷载位于第%1根次梁").arg(at + 1)));
    // Every other position gives no larger moment.
    for (int i = 0; i < static_cast<int>(beams.size()); ++i) {
        PlatformBeam beam{.m = 1,
                          .end = 1,
                          .Lt = 4.0,
                          .s = 0.5,
                          .x1 = 3.5,
                          .f = 0.6,
                          .e = 0,
                          .A = b.obj->Work.main.A,
                          .I = b.obj->Work.main.I,
                          .P = b.obj->Work.PB,
                          .q = b.obj->Work.mq,
                          .extraAt = i,
                          .extra = 1.4 * 15 / 2};
        FrameSolver frame;
        ASSERT_EQ(frame.solvePlatformBeam(beam), SolveStatus::Solved);
        EXPECT_LE(frame.maxMoment(), b.obj->Work.caseB.Mmax + 1e-12) << i;
        // The reactions carry every load.
        const std::vector<double>& R = frame.reaction();
        const double loads = beam.P * static_cast<double>(beams.size()) + beam.extra + beam.q * beam.Lt;
        EXPECT_NEAR(std::accumulate(R.begin(), R.end(), 0.0), loads, 1e-9) << i;
    }
}

// The same object set back to 2001 writes the book it wrote before; the 2022 book changes no stored value.
TEST_F(RaisePlatform2022, SwitchingBackGivesThe2001BookAgain)
{
    UnloadingPlatform s;
    auto book2001 = [&] {
        ReportDocument report;
        s.CodeEdition = kEdition2001;
        s.writeReport(report);
        return dumpReport(report.document());
    };
    const QString before = book2001();
    s.CodeEdition = kEdition2022;
    auto stored = [&] {
        s.storeToPropList();
        QStringList out;
        for (int i = 0; i < s.PropList.count(); ++i) {
            out << s.PropList.name(i) + QLatin1Char('=') + s.PropList.record(i).Value.toText();
        }
        return out;
    };
    const QStringList before2022 = stored();
    ReportDocument report;
    s.writeReport(report);
    EXPECT_TRUE(report.plainText().contains(QStringLiteral("本平台按JGJ80-2016第6.4节及附录C计算")));
    EXPECT_EQ(stored(), before2022);
    EXPECT_EQ(book2001(), before);
}

/*
 * Checks the books of two platform calculations, an unloading platform and a floor-standing
 * platform, against hand-calculated values. Each case builds an object through `writeBook` with a
 * caption and an optional `setUp`, then reads the numbers left in the object's `Work`. Those are
 * compared within a tolerance, together with the count of failed conclusions and chosen lines of
 * the book text. Further tests pin the stored property keys and defaults, the unloading platform's
 * pre-check refusals, and how missing table sections or out-of-range entries stop only the checks
 * that depend on them. Both default books are also compared whole against stored files.
 */
#include "BookTestSupport.h"
#include "calc/platform/FloorStandingPlatform.h"
#include "calc/platform/UnloadingPlatform.h"
#include "refdata/ReferenceData.h"
#include "report/ReportDocument.h"
#include "report/ReportDump.h"

#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

// The platforms' books against the hand calculations in data/raise_plat_by_hand.py and data/ground_plat_by_hand.py.
namespace {

template<class Kind> using Book = BookOf<Kind>;

// Every platform book gets the same caption, so books differ only by what `setUp` changes.
template<class Kind> Book<Kind> write(const std::function<void(Kind&)>& setUp)
{
    return writeBook<Kind>(QStringLiteral("平台"), setUp);
}

// `writeRaise` and `writeGround` are typed forms of `write`, so a lambda can be passed without
// naming the template argument.
Book<UnloadingPlatform> writeRaise(const std::function<void(UnloadingPlatform&)>& setUp)
{
    return write<UnloadingPlatform>(setUp);
}

class PlatformBooks : public BookTest
{
};

TEST_F(PlatformBooks, UnloadingPlatformKeysAndDefaults)
{
    // A default object with no `setUp`, so its stored keys and values are the defaults.
    UnloadingPlatform p;
    ASSERT_TRUE(p.storeToPropList());
    QStringList keys;
    // The loop starts at index 4, leaving the first four entries out of the compared list.
    for (int i = 4; i < p.PropList.count(); ++i) {
        keys << p.PropList.name(i);
    }
    // Joined with spaces and compared as one string, so the keys' order is checked as well as
    // their names.
    EXPECT_EQ(keys.join(QLatin1Char(' ')),
              QStringLiteral("ScaffoldBoardTypeS STDofScaffoldBoard HandrailTypeS STDofHandrail ConstructSTD "
                             "PilingupLoad Li Lio lw CalConditionS d Lraise Lanchor calWidth PriGirderTypeS "
                             "SecGirderTypeS PriGirderTypeS2 SecGirderTypeS2 Lsecgirder Lsecgirder2 K CodeEdition"));
    EXPECT_EQ(p.K, 10); // a rope sized with K = 0 would be 0 mm thick
    EXPECT_EQ(p.Lsecgirder2, 0);
    // The channel name is matched with its inner spaces, exactly as the tables spell it.
    EXPECT_EQ(p.PriGirderTypeS, QStringLiteral("5   号槽钢"));
}

// One hand-calculated unloading-platform set. `v` holds the 21 values in the order of `names` in
// the test below.
struct RaiseCase
{
    const char* name;
    std::function<void(UnloadingPlatform&)> setUp;
    // SecQ, SecP, M, σ, φb (unreduced), φb, σ (stability); main: q, P, R[1], R[2], Mmax, V, Rmax, σ, φb (unreduced),
    // φb, σ (stability); the rope force, the rope's and the ring's least diameters.
    double v[21];
    // `failed` is the number of times "不满足要求" occurs in the conclusions, not a list of names.
    int failed; // conclusions
    std::vector<const char*> lines;
};

// A set that passes. Two cases use it and differ only in `Lsecgirder2` and the wall support, so
// their secondary-beam values are identical and only the main-beam and rope values move.
void passingSet(UnloadingPlatform& p)
{
    p.PriGirderTypeS = QStringLiteral("16a 号槽钢");
    p.SecGirderTypeS = QStringLiteral("10  号槽钢");
    p.SecGirderTypeS2 = QStringLiteral("槽口水平[");
    p.calWidth = 2.0;
    p.Lraise = 3.0;
    p.Lsecgirder = 0.8;
    p.Li = 1.2;
    p.Lio = 1.3;
    p.Lw = 3.5;
    p.PilingupLoad = 8;
}

TEST_F(PlatformBooks, UnloadingPlatformAgainstTheHandCalculation)
{
    // Five sets: the defaults, passing fixed and pinned variants, an overloaded set with four
    // failing conclusions, and a narrow platform.
    const RaiseCase cases[] = {
        {"default: No. 5 channels, a secondary beam on the rope point and one at the wall",
         [](UnloadingPlatform&) {},
         {2.023951,   8.400000, 8.576945,  2300.991211, 0.984200,  0.783473,  3083.758047,
          0.243951,   7.235926, 22.216010, 7.337573,    7.357902,  98.639335, 22.216010,
          683.420624, 1.181040, 0.831227,  851.139604,  23.194195, 23.784703, 17.184809},
         4,
         {"N=RU=23194.195N。", "最大支座反力为 Rmax=22.216kN；", "栏杆、挡板脚手板自重标准值(kN/m)：0.15；",
          "钢丝绳最小直径必须大于24.000mm才能满足要求！", "    R[1] = 22.216 kN； ", "    R[2] = 7.338 kN。 "}},
        {"a set that passes, fixed at the wall, a remainder beam at the wall",
         [](UnloadingPlatform& p) {
             passingSet(p);
             p.Lsecgirder2 = 0.5;
             p.CalConditionS = QStringLiteral("固支");
         },
         {1.685682,  4.480000, 3.082841,  73.955647, 1.162800,  0.827482,  93.843051,
          0.382742,  3.925682, 10.718715, 10.057923, 3.190465,  0.404613,  10.718715,
          31.620734, 0.748125, 0.693058,  42.624652, 13.172268, 17.924141, 12.950464},
         0,
         {"次梁槽钢的抗弯强度计算  σ < [f],满足要求!", "次梁槽钢的稳定性计算 σ< [f],满足要求!",
          "主梁的抗弯计算强度 31.621小于[f]=205.00，满足要求!", "主梁槽钢的稳定性计算  σ=42.62 < [f]=205.00,满足要求!",
          "计算得到 φb=0.693；"}},
        {"the same pinned, no beam at the wall",
         [](UnloadingPlatform& p) {
             passingSet(p);
             p.Lsecgirder2 = 0.7;
         },
         {1.685682,  4.480000, 3.082841,  73.955647, 1.162800,  0.827482,  93.843051,
          0.382742,  3.925682, 11.994901, 4.856055,  3.282836,  1.102281,  11.994901,
          32.850356, 0.748125, 0.693058,  43.858730, 14.740578, 18.961178, 13.699740},
         0,
         {}},
        {"overloaded, fixed at the wall",
         [](UnloadingPlatform& p) {
             p.PriGirderTypeS = QStringLiteral("12.6号槽钢");
             p.SecGirderTypeS = QStringLiteral("8   号槽钢");
             p.SecGirderTypeS2 = QStringLiteral("槽口水平[");
             p.calWidth = 2.5;
             p.Lraise = 4.0;
             p.Li = 1.5;
             p.Lio = 1.0;
             p.Lw = 3.0;
             p.PilingupLoad = 30;
             p.ConstructSTD = 3;
             p.CalConditionS = QStringLiteral("固支");
         },
         {4.054609,   10.500000, 9.730163,  366.277562, 0.980400,  0.782362,  491.577163,
          0.324860,   10.318261, 43.439817, 9.450929,   21.001990, 34.324467, 43.439817,
          345.160696, 0.539464,  0.539464,  626.911378, 56.545969, 37.137178, 26.832176},
         4,
         {}},
        {"a narrow platform: φ′b held to 1.0",
         [](UnloadingPlatform& p) {
             // Here the secondary beam's unreduced φb is 4.522, and the value used is held to
             // 1.000. The main beam's 1.121679 is reduced to 0.818591 instead.
             p.PriGirderTypeS = QStringLiteral("14a号槽钢");
             p.SecGirderTypeS = QStringLiteral("18a号槽钢");
             p.SecGirderTypeS2 = QStringLiteral("槽口水平[");
             p.calWidth = 0.5;
             p.Lraise = 2.0;
             p.Lsecgirder = 0.5;
             p.Li = 0.8;
             p.Lio = 0.7;
             p.PilingupLoad = 2;
         },
         {1.617246, 0.700000, 0.138039, 0.932381, 4.522000, 1.000000, 0.979000, 0.350932, 0.754312, 2.982281, 1.491140,
          0.421022, 0.047812, 2.982281, 5.464233, 1.121679, 0.818591, 6.389136, 3.113592, 8.714429, 6.296308},
         0,
         {"得到 φb=1.000；"}},
    };
    // Labels parallel to `v` and `got`, used only in failure messages; the main beam's labels
    // repeat some of the secondary beam's.
    const char* names[] = {"SecQ", "SecP", "M",    "σ",      "φb0", "φb", "σb", "q",  "P", "R1", "R2",
                           "Mmax", "V",    "Rmax", "σ main", "φb0", "φb", "σb", "RU", "d", "D"};
    for (const RaiseCase& c : cases) {
        const auto b = writeRaise(c.setUp);
        const UnloadingPlatformWork& w = b.obj->Work;
        // `ASSERT` ends the test at once if `R` does not hold three reactions, so `R[1]` and
        // `R[2]` below are never read out of range.
        ASSERT_EQ(w.R.size(), 3u) << c.name;
        const double got[]
            = {w.SecQ, w.SecP, w.M,    w.sigma,  w.phiB0,  w.phiB,  w.sigmaB,  w.mq,        w.mP, w.R[1], w.R[2],
               w.Mmax, w.Vmax, w.Rmax, w.mSigma, w.mPhiB0, w.mPhiB, w.mSigmaB, w.RopeForce, w.d,  w.ringD};
        // Index 12 is the main beam's V (`w.Vmax`), allowed 1e-3 against 2e-4 for the rest.
        for (int i = 0; i < 21; ++i) {
            expectClose(got[i], c.v[i], std::string(names[i]) + " — " + c.name, i == 12 ? 1e-3 : 2e-4);
        }
        // `count` counts occurrences, so a conclusion printed twice would count twice.
        EXPECT_EQ(b.conclusions().count(QStringLiteral("不满足要求")), c.failed) << c.name;
        for (const char* line : c.lines) {
            EXPECT_TRUE(b.has(QString::fromUtf8(line))) << c.name << ": " << line;
        }
    }
}

// The loads of the default unloading platform's secondary beam and the rope's horizontal force in the main beam.
TEST_F(PlatformBooks, UnloadingPlatformLoadsAgainstTheHandCalculation)
{
    // The default platform, whose secondary-beam loads and rope axial force are compared with the
    // hand values.
    const auto b = writeRaise([](UnloadingPlatform&) {});
    const UnloadingPlatformWork& w = b.obj->Work;
    expectClose(w.Q1, 0.300000, "Q1");
    expectClose(w.Q2, 1.333333, "Q2");
    expectClose(w.Q3, 0.053292, "Q3");
    expectClose(w.Naxial, 6664.802988, "N from the rope");
}

// The pre-check refuses what the book cannot be computed with, in the calculation object, so the window and the
// command line run the same one; a refused object's book says why and computes nothing.
TEST_F(PlatformBooks, UnloadingPlatformPreCheck)
{
    // Each entry pairs a change that makes the object unusable with the exact refusal text
    // expected.
    struct Refused
    {
        std::function<void(UnloadingPlatform&)> setUp;
        const char* message;
    };
    const Refused refused[] = {
        {[](UnloadingPlatform& p) { p.Li = 2.0; }, "内侧钢绳与墙的距离+外侧钢绳与内侧钢绳之间的距离<水平钢梁悬挑长度!"},
        {[](UnloadingPlatform& p) { p.Lsecgirder = 2.5; }, "次梁槽钢距<水平钢梁悬挑长度"},
        {[](UnloadingPlatform& p) { p.K = 0; }, "钢丝绳安全系数K：请输入 3 到 10 之间的整数！"},
        {[](UnloadingPlatform& p) { p.Lw = 0; }, "上部拉绳点与墙支点的距离(m)：请输入 0.5 到 10 之间的数！"},
        {[](UnloadingPlatform& p) { p.calWidth = 20; }, "计算宽度(m)：请输入 0.5 到 10 之间的数！"},
    };
    // Each refusal is checked twice: directly from `refusal()` on a bare object, and in the
    // written book, whose conclusions carry the message.
    for (const Refused& r : refused) {
        UnloadingPlatform p;
        r.setUp(p);
        EXPECT_EQ(p.refusal(), QString::fromUtf8(r.message));
        const auto b = writeRaise(r.setUp);
        EXPECT_TRUE(b.conclusions().contains(QString::fromUtf8(r.message))) << r.message;
        // No secondary-beam heading means the book computed nothing after refusing.
        EXPECT_FALSE(b.has(QStringLiteral("二、次梁的计算:")));
    }
    UnloadingPlatform larger;
    larger.K = 12; // a larger safety factor stays
    EXPECT_TRUE(larger.refusal().isEmpty());
    // A secondary beam just beyond the wall by rounding is carried at the wall.
    const auto rounding = writeRaise([](UnloadingPlatform& p) {
        p.Lraise = 4.999;
        p.Lsecgirder = 2.5;
    });
    // The beams were solved, and no `nan` in the text means no division by a zero length reached
    // the book.
    EXPECT_TRUE(rounding.obj->Work.beamSolved);
    EXPECT_FALSE(rounding.has(QStringLiteral("nan")));
}

// A channel or an orientation the tables lack fails every check it reaches, through the loads too; Lsecgirder2
// out of its range stops the main beam and the rope.
TEST_F(PlatformBooks, UnloadingPlatformMissingSectionsAndWrongEntries)
{
    {
        // A channel missing from the tables: the secondary beam's section is absent, and every
        // check downstream of it, through the main beam to the rope and ring, reports that it
        // could not run.
        const auto b = writeRaise([](UnloadingPlatform& p) { p.SecGirderTypeS = QStringLiteral("99号槽钢"); });
        EXPECT_TRUE(b.has(QStringLiteral("参考数据表中缺少次梁99号槽钢槽口竖向U的截面特性的取值")));
        for (const char* check :
             {"次梁槽钢的抗弯强度计算无法进行", "次梁槽钢的稳定性计算无法进行", "主梁的抗弯强度计算无法进行",
              "主梁槽钢的稳定性计算无法进行", "钢丝拉绳的内力计算无法进行", "钢丝拉绳的强度计算无法进行",
              "钢丝拉绳吊环的强度计算无法进行"}) {
            EXPECT_TRUE(b.conclusions().contains(QString::fromUtf8(check))) << check;
        }
        // No reaction line shows the main beam was not solved with missing loads.
        EXPECT_FALSE(b.has(QStringLiteral("R[1] =")));
        EXPECT_FALSE(b.has(QStringLiteral("nan")));
    }
    {
        // An oblique main-beam orientation: the secondary beam is still computed and fails, while
        // the main beam and the rope checks cannot run.
        const auto b = writeRaise([](UnloadingPlatform& p) { p.PriGirderTypeS2 = QStringLiteral("槽口斜向"); });
        EXPECT_TRUE(b.has(QStringLiteral("次梁槽钢的抗弯强度计算  σ > [f],不满足要求!")));
        EXPECT_TRUE(b.conclusions().contains(QStringLiteral("主梁的抗弯强度计算无法进行")));
        EXPECT_TRUE(b.conclusions().contains(QStringLiteral("钢丝拉绳的强度计算无法进行")));
    }
    {
        // `Lsecgirder2` of 3 is outside 0–2. The secondary beam is still computed, but the main
        // beam's reactions are never printed.
        const auto b = writeRaise([](UnloadingPlatform& p) { p.Lsecgirder2 = 3; });
        EXPECT_TRUE(b.has(QStringLiteral("参数“最近次梁与墙的最大允许距离(Lsecgirder2)”的值3超出允许范围0～2")));
        EXPECT_TRUE(b.has(QStringLiteral("次梁槽钢的抗弯强度计算  σ > [f]")));
        EXPECT_FALSE(b.has(QStringLiteral("R[1] =")));
    }
}

// Typed form of `write` for the floor-standing platform.
Book<FloorStandingPlatform> writeGround(const std::function<void(FloorStandingPlatform&)>& setUp)
{
    return write<FloorStandingPlatform>(setUp);
}

TEST_F(PlatformBooks, FloorStandingPlatformKeysAndDefaults)
{
    FloorStandingPlatform p;
    ASSERT_TRUE(p.storeToPropList());
    QStringList keys;
    // As for the unloading platform, the first four entries are skipped and the rest compared in
    // order.
    for (int i = 4; i < p.PropList.count(); ++i) {
        keys << p.PropList.name(i);
    }
    EXPECT_EQ(keys.join(QLatin1Char(' ')),
              QStringLiteral(
                  "WindLoadValid LoadParam.ScaffoldBoardDeadWeight LoadParam.HandrailW "
                  "LoadParam.MaterialDumpStd LoadParam.ConstructStd Basepara.La Basepara.Lb Basepara.h "
                  "Basepara.High Basepara.StandPoleOuterLen Basepara.SteelTubeType "
                  "Basepara.BoardSupportDistance Basepara.fastenerType Basepara.fasternerCoefficient Basepara.Width "
                  "Basepara.fg Basepara.PadArea Basepara.Backfill CodeEdition"));
    EXPECT_EQ(p.BasePara.BoardSupportDistance, 300);
    EXPECT_EQ(p.LoadParam.MaterialDumpStd, 5.0);
}

// One floor-standing set: `v` follows `names` below, and a 0 in a σ slot marks a formula that was
// too slender or not written.
struct GroundCase
{
    const char* name;
    std::function<void(FloorStandingPlatform&)> setUp;
    // q11, q12, p1, q1, q2, M, N, σ, V; the transverse tube's Mmax, Vmax, Qmax, σ; the fastener's capacity; gk, μ,
    // k1, k2; N of the standing tube; σ of formulas (1) to (3) (0: too slender or not written).
    double v[23];
    // `lambdas` holds the slenderness of formulas (1) to (3); 0 means the formula was not written.
    int lambdas[3];
    // `failed` holds substrings of the numbered conclusions; their count must equal the number of
    // numbered lines.
    std::vector<const char*> failed; // conclusions, in order
};

TEST_F(PlatformBooks, FloorStandingPlatformAgainstTheHandCalculation)
{
    const GroundCase cases[] = {
        {"default: the transverse tube and the fastener fail",
         [](FloorStandingPlatform&) {},
         {0.240000, 1.500000, 0.300000,  2.088000,   0.420000,   0.371434,  3.360960, 73.116850,
          1.217980, 1.512634, 6.114386,  14.704368,  297.762528, 6.400000,  0.129100, 1.730000,
          1.167000, 1.043000, 14.488800, 151.945886, 77.767580,  110.557641},
         {192, 133, 162},
         {"1.水平支撑梁的计算强度大于205.000 N/mm2,不满足要求!",
          "2.单扣件抗滑承载力的设计计算不满足要求，且不满足双扣件抗滑承载力设计要求，所以建议减小立杆间距!"}},
        {"the same with double fasteners: 16·c is still short",
         [](FloorStandingPlatform& p) { p.BasePara.fastenerType = 3; },
         {0.240000, 1.500000, 0.300000,  2.088000,   0.420000,   0.371434,  3.360960, 73.116850,
          1.217980, 1.512634, 6.114386,  14.704368,  297.762528, 12.800000, 0.129100, 1.730000,
          1.167000, 1.043000, 14.488800, 151.945886, 77.767580,  110.557641},
         {192, 133, 162},
         {"1.水平支撑梁的计算强度大于", "2.双扣件抗滑承载力的设计计算不满足要求，所以建议减小立杆间距!"}},
        {"a set that passes at 4 m: no formula (3)",
         [](FloorStandingPlatform& p) {
             // At a height of exactly 4 m formula (3) is not written, so its λ and σ are both
             // expected as 0.
             p.BasePara.Lb = 1.05;
             p.BasePara.BoardSupportDistance = 150;
             p.LoadParam.MaterialDumpStd = 2;
             p.BasePara.fastenerType = 1;
             p.BasePara.fasternerCoefficient = 1;
             p.BasePara.High = 4;
         },
         {0.195000, 0.300000, 0.150000, 0.594000,  0.210000,   0.120917,  1.086480, 23.802520,
          0.399350, 0.782331, 2.382642, 8.350437,  154.002123, 16.000000, 0.129100, 1.700000,
          1.167000, 1.000000, 6.050280, 60.949560, 32.474438,  0},
         {188, 133, 0},
         {}},
        {"overloaded: the transverse tube, the fastener and all three formulas too slender",
         [](FloorStandingPlatform& p) {
             // A set where every check fails: all three formulas are too slender (λ 229, 215,
             // 265), so each σ is left at 0.
             p.BasePara.h = 1.8;
             p.BasePara.StandPoleOuterLen = 0.8;
             p.LoadParam.MaterialDumpStd = 10;
             p.LoadParam.ConstructStd = 3;
             p.BasePara.High = 30;
         },
         {0.240000, 3.000000, 0.900000,  3.888000,  1.260000,   0.772157, 6.946560, 151.999370,
          2.547041, 3.126369, 12.637446, 30.391547, 615.426921, 6.400000, 0.116100, 1.730000,
          1.163000, 1.058000, 28.242000, 0,         0,          0},
         {229, 215, 265},
         {"1.水平支撑梁的计算强度大于", "2.支撑钢管的最大挠度大于1200.000/150与10 mm,不满足要求!",
          "3.单扣件抗滑承载力的设计计算不满足要求，且不满足双扣件", "4.公式(1)的计算结果：", "5.公式(2)的计算结果：",
          "6.公式(3)的计算结果："}},
    };
    const char* names[] = {"q11",  "q12", "p1", "q1", "q2", "M",  "N",  "σ",      "V",  "Mmax", "Vmax",
                           "Qmax", "σT",  "Rd", "gk", "μ",  "k1", "k2", "N pole", "σ1", "σ2",   "σ3"};
    // `write<FloorStandingPlatform>` is the same call `writeGround` makes.
    for (const GroundCase& c : cases) {
        const auto b = write<FloorStandingPlatform>(c.setUp);
        const FloorStandingPlatformWork& w = b.obj->Work;
        const double got[] = {w.q11,
                              w.q12,
                              w.p1,
                              w.q1,
                              w.q2,
                              w.M,
                              w.N,
                              w.sigma,
                              w.V,
                              w.transverse.Mmax,
                              w.transverse.Vmax,
                              w.transverse.Qmax,
                              w.transverse.sigma,
                              w.Rd,
                              w.gk,
                              w.mu,
                              w.k1,
                              w.k2,
                              w.Npole,
                              w.formulas[0].sigma,
                              w.formulas[1].sigma,
                              w.formulas[2].sigma};
        // Only the 22 labelled values are compared.
        for (int i = 0; i < 22; ++i) {
            // The solver's deflection is its largest over the points it samples along each member (about 0.2 % short
            // of the curve's peak between loads 150 mm apart).
            expectClose(got[i], c.v[i], std::string(names[i]) + " — " + c.name, i == 10 ? 2.5e-3 : 2e-4);
        }
        // Slenderness is compared exactly as an integer.
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(w.formulas[k].lambda, c.lambdas[k]) << c.name << " formula " << k + 1;
        }
        const QString conclusions = b.conclusions();
        for (const char* failed : c.failed) {
            EXPECT_TRUE(conclusions.contains(QString::fromUtf8(failed))) << c.name << ": " << failed;
        }
        // Each failed conclusion begins on a new line with a number and a dot, so counting that
        // pattern gives the number of failures. The default set has 2, matching its two entries.
        EXPECT_EQ(conclusions.count(QRegularExpression(QStringLiteral("\\n *\\d+\\."))), int(c.failed.size()))
            << c.name;
        // The formula-(3) paragraph for supports above 4 m must appear exactly when `High > 4`; at
        // 4.0 it is absent.
        EXPECT_EQ(b.has(QStringLiteral("支撑高度在4米以上的模板支架")), b.obj->BasePara.High > 4) << c.name;
    }
}

// The default floor-standing platform's axial loads against the hand calculation.
TEST_F(PlatformBooks, FloorStandingPlatformAxialLoadsAgainstTheHandCalculation)
{
    // The default platform's axial loads. NG1 is gk × 20 = 0.1291 × 20 = 2.582 and NG4 is 5.0 ×
    // 1.2 × 1.2 = 7.2, together with the totals NG 10.394 and NQ 1.44.
    const auto b = writeGround([](FloorStandingPlatform&) {});
    const FloorStandingPlatformWork& w = b.obj->Work;
    expectClose(w.NG, 10.394000, "NG");
    expectClose(w.NQ, 1.440000, "NQ");
    expectClose(w.NG1, 0.1291 * 20, "NG1");
    expectClose(w.NG4, 5.0 * 1.2 * 1.2, "NG4");
}

// A tube the tables lack fails every check it reaches, the fastener's too (R is the transverse tube's); entries out
// of the page's ranges or its cross-check stop what they reach.
TEST_F(PlatformBooks, FloorStandingPlatformMissingTubeAndWrongEntries)
{
    {
        // A steel-tube type missing from the tables: every check that needs the section reports it
        // could not run, the fastener's included, because its R comes from the transverse tube.
        const auto b = writeGround([](FloorStandingPlatform& p) { p.BasePara.SteelTubeType = 99; });
        EXPECT_TRUE(b.has(QStringLiteral("参考数据表中缺少钢管截面特性的取值")));
        for (const char* check :
             {"纵向钢管的强度计算无法进行", "纵向钢管的挠度计算无法进行", "支撑钢管的强度计算无法进行",
              "单扣件抗滑承载力的设计计算无法进行", "公式(1)的立杆稳定性计算无法进行",
              "公式(2)的立杆稳定性计算无法进行", "公式(3)的立杆稳定性计算无法进行"}) {
            EXPECT_TRUE(b.conclusions().contains(QString::fromUtf8(check))) << check;
        }
        EXPECT_FALSE(b.has(QStringLiteral("nan")));
    }
    {
        // The deck tubes' spacing not shorter than the transverse tube's span.
        const auto b = writeGround([](FloorStandingPlatform& p) {
            // `Lb` 0.5 m is 500 mm, equal to the deck tubes' spacing of 500 mm. That fails the
            // cross-check, so three dependent items are skipped while the axial-load formula is
            // still printed.
            p.BasePara.Lb = 0.5;
            p.BasePara.BoardSupportDistance = 500;
        });
        EXPECT_TRUE(b.has(QStringLiteral("平台底钢管间距离500mm不小于立柱横向间距500mm，依赖它的计算未进行！")));
        EXPECT_EQ(b.text.count(QStringLiteral("的输入有误，本项未作计算。")), 3);
        EXPECT_TRUE(b.has(QStringLiteral("N = 1.2NG + 1.4NQ")));
    }
    {
        // `Lb` of 0 is outside 0.2–2 and is rejected, yet the longitudinal tube's strength 73.117
        // matches the default set, so that check does not depend on `Lb`.
        const auto b = writeGround([](FloorStandingPlatform& p) { p.BasePara.Lb = 0; });
        EXPECT_TRUE(b.has(QStringLiteral("参数“立柱横向间距或排距la(Basepara.Lb)”的值0超出允许范围0.2～2")));
        EXPECT_TRUE(b.has(QStringLiteral("纵向钢管的计算强度 73.117")));
        EXPECT_FALSE(b.has(QStringLiteral("nan")));
    }
}

// Both default books compared whole against their stored files.
TEST_F(PlatformBooks, PinnedBooks)
{
    checkPinned(*writeRaise([](UnloadingPlatform&) {}).report, "raise-plat-default.txt");
    checkPinned(*writeGround([](FloorStandingPlatform&) {}).report, "ground-plat-default.txt");
}

} // namespace

// The formwork support's and the slab high support's books of the 2022 set against the hand calculation of
// tests/calc/data/formwork2022_by_hand.py (GB 55023-2022, JGJ 130-2011 §5.4, JGJ 162-2008 §4.1, GB 51210-2016).
#include "BookTestSupport.h"
#include "calc/formwork/BeamHighSupport.h"
#include "calc/formwork/FormworkSupport.h"
#include "calc/formwork/SlabHighSupport.h"
#include "core/CodeEdition.h"
#include "report/ReportDump.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// A new 2022 object (its edition's values), then `setUp`.
template<class Kind> BookOf<Kind> write2022(const std::function<void(Kind&)>& setUp = {})
{
    // Each book is titled "支撑架". The lambda's steps run in a fixed order: the edition first, then
    // its defaults, then the caller's values. Setting the edition after `applyEditionDefaults`
    // would give the 2022 book another edition's values, and calling `setUp` before it would let
    // the defaults overwrite the caller's entries.
    return writeBook<Kind>(QStringLiteral("支撑架"), [&](Kind& s) {
        // `applyEditionDefaults` reads this edition on the next line, so it must be set first.
        s.CodeEdition = kEdition2022;
        s.applyEditionDefaults();
        // A default-constructed `std::function` is empty and calling it throws
        // `std::bad_function_call`, so the defaults-only books skip this step.
        if (setUp) {
            setUp(s);
        }
    });
}

// B: a passing formwork support, 0.9 × 0.9 m at h 1.5, battens every 250 mm, double fasteners at c = 1.0, 加强型,
// a C30 slab.
void setB(FormworkSupport& s)
{
    // Kind 5 spans its battens over La, so reducing La from the default 1.2 m is what makes the
    // battens pass.
    s.ExParam.La = 0.9;
    s.ExParam.Lb = 0.9;
    s.ExParam.h = 1.5;
    s.Wood.IntervalDistance = 250;
    // `fastenerType` 1 selects double fasteners. At this coefficient set B's book prints their
    // limit as "γ0R ≤ 12.00 kN".
    s.ExParam.fastenerType = 1;
    // Set G writes 0.8 here and expects "γ0R ≤ 9.60 kN", which is 12.00 × 0.8, so the coefficient
    // scales the double-fastener limit.
    s.ExParam.fasternerCoefficient = 1.0;
    s.ExParam.BracingType = 1;
    // Code 3 shows in the expected lines as "C30混凝土强度近似等效为C14.490", where the default slab prints
    // C25.
    s.FloorBoard.ConcreteType = 3; // C30
}

// D: a slab high support with a = 0.5 m (the a = 0.5 column), 0.9 × 0.9 m at h 1.5, 9 m high, 加强型, battens
// 80 × 100 every 200 mm, double fasteners at c = 1.0.
void setD(SlabHighSupport& s)
{
    // At exactly 0.5 m the top segment uses the a = 0.5 column alone, with no interpolation.
    // Traced: l0 = k·μ1·(h + 2a) = 1.185 × 1.091 × (1.5 + 2 × 0.5) = 3.232 m, the line set D
    // expects.
    s.ExParam.StandPoleOuterLen = 0.5;
    s.ExParam.La = 0.9;
    s.ExParam.Lb = 0.9;
    s.ExParam.h = 1.5;
    // 9 m is above the 8 m bound, so the frame is grade Ⅰ and γ0 = 1.1, as in set D's "γ0R =
    // 1.1×11.353".
    s.ExParam.high = 9;
    s.ExParam.BracingType = 1;
    s.Wood.SectionWidth = 80;
    s.Wood.SectionHeight = 100;
    s.Wood.IntervalDistance = 200;
    s.ExParam.fastenerType = 1;
    s.ExParam.fasternerCoefficient = 1.0;
}

// The fixture adds nothing and only names the suite; everything it uses comes from `BookTest`.
class Formwork2022 : public BookTest
{
};

// A book's text and what its verdict found.
struct Written
{
    // The whole book as plain text, searched by substring.
    QString text;
    // The verdict that `lastOutcome()` returned right after the book was written.
    CalculationObject::Outcome outcome;
};

// One worked set: a way to write its book, and what that book and its verdict must show.
struct Set
{
    // Passed to `SCOPED_TRACE`, so a failure names its set.
    const char* name;
    // Deferred, so each book is written only when the loop reaches its set.
    std::function<Written()> write;
    // Each entry need only appear somewhere in the text, so fragments such as "= 11.753 N/mm2；"
    // are enough. A fragment that occurs in several places still passes if the intended line is
    // missing.
    QStringList lines; // printed as the hand calculation gives them
    // Compared with `EXPECT_EQ` on a `QStringList`, so the names must match in count and in the
    // order the book fails them.
    QStringList failed;
    QStringList errors = {}; // reasons parts could not be computed (section 一's missing values)
};

// `setUp` is captured by value, because the returned closure runs after `book` has returned.
template<class Kind> std::function<Written()> book(std::function<void(Kind&)> setUp = {})
{
    return [setUp] {
        const BookOf<Kind> b = write2022<Kind>(setUp);
        // The outcome is read immediately after the book is written, so it belongs to this book.
        return Written{b.text, b.obj->lastOutcome()};
    };
}

} // namespace

// The worked sets of kinds 5 and 6: every number the hand calculation gives, and the failed checks by name.
TEST_F(Formwork2022, TheWorkedSetsAgainstTheHandCalculation)
{
    // The single-fastener check's name, shared by several sets' failure lists.
    const QString single = QStringLiteral("单扣件抗滑承载力的设计计算");
    const std::vector<Set> sets = {
        {"A kind 5 defaults",
         book<FormworkSupport>(),
         {"本模板支撑工程属于危险性较大的分部分项工程，应编制专项施工方案。",
          "采用的钢管(mm):Φ48.3×3.6 ；",
          "支撑脚手架安全等级为Ⅱ级（GB 51210-2016表3.2.1：搭设高度3.6米不大于8米，荷载标准值7.81kN/m2不大于15kN/"
          "m2），结构重要性系数γ0 = 1.0（表3.2.3）。",
          "q1= 25.100×0.300×0.120 = 0.904 kN/m；",
          "p1 = (2.500 + 2.000)×1.200×0.300 = 1.620 kN；",
          "M1 = 1.2MG + 1.4MQ = 1.2×0.179+1.4×0.486 = 0.895 kN.m；",
          "M2 = 1.35MG + 0.98MQ = 1.35×0.179+0.98×0.486 = 0.718 kN.m；由可变荷载控制；",
          "集中荷载 p3 = 2.5+2.000×1.200×0.300 = 3.220 kN",
          "= max(1.567, 1.188) = 1.567 kN.m",
          "= 11.753 N/mm2；",
          "= 2.969 kN；",
          "= 0.557 N/mm2；",
          "= 0.424 mm；",
          "P = 1.2×0.994×1.200 + 1.4×1.620 = 3.699 kN；",
          "最大支座力 Qmax = 16.182 kN",
          "= 316.478 N/mm2；",
          "NG1 = gkH = 0.2053×3.600 = 0.739 kN；",
          "NG = NG1+NG2+NG3 = 5.508 kN；",
          "= 14.472 kN；",
          "= 13.787 kN；",
          "取 k = 1.155；",
          "μ1 = 1.869，μ2 = 2.492；",
          "λ = μ1(h+2a)/i = 165 ≤ [λ] = 210",
          "顶部立杆段 l0 = kμ1(h+2a) = 1.155×1.869×(1.200+2×0.100) = 3.022 m；",
          "λ = l0/i = 3022.2/15.9 = 190；φ = 0.199；",
          "= 143.727 N/mm2；",
          "λ = μ2h/i = 188 ≤ [λ] = 210",
          "λ = l0/i = 3453.9/15.9 = 217；φ = 0.154；",
          "= 185.725 N/mm2；",
          "宽度范围内配筋HRB400钢筋",
          "G = 2×(0.300 + 25.100×0.120) + 1×(0.739×4×4/4.500/4.000) = 7.281 kN/m2；",
          "= max(15.037, 14.239) = 15.040 kN/m2；",
          "Mmax = 0.0227×67.680×4.0002 = 24.581 kN.m；",
          "C25混凝土强度近似等效为C12.070。",
          "混凝土轴心抗压强度设计值为fc=5.794N/mm2；",
          "= 0.224",
          "αs = 0.199",
          "= 46.120 kN.m；",
          "结论：由于 ∑Mi = 46.120 > γ0Mmax = 1.0×24.581 = 24.581"},
         {QStringLiteral("支撑钢管的强度计算"), single}},
        {"B kind 5 passing",
         book<FormworkSupport>(setB),
         {"M1 = 1.2MG + 1.4MQ = 1.2×0.084+1.4×0.228 = 0.420 kN.m；",
          "= max(1.030, 0.764) = 1.030 kN.m",
          "= 7.724 N/mm2；",
          "= 0.471 N/mm2；",
          "= 0.112 mm；",
          "最大支座力 Qmax = 9.173 kN",
          "= 143.952 N/mm2；",
          "γ0R ≤ 12.00 kN,所以双扣件抗滑承载力的设计计算满足要求!",
          "NG1 = gkH = 0.1534×3.600 = 0.552 kN；",
          "= 8.305 kN；",
          "μ1 = 1.386，μ2 = 1.755；",
          "= 2.721 m；",
          "λ = l0/i = 2721.4/15.9 = 171；φ = 0.243；",
          "= 67.540 N/mm2；",
          "= 3.041 m；",
          "φ = 0.197；",
          "= 83.310 N/mm2；",
          "Mmax = 0.0227×69.080×4.0002 = 25.090 kN.m；",
          "C30混凝土强度近似等效为C14.490。",
          "fc=6.955N/mm2；",
          "= 47.016 kN.m；"},
         {}},
        {"C kind 6 defaults",
         book<SlabHighSupport>(),
         {"高支撑架的计算依据《施工脚手架通用规范》(GB 55023-2022)",
          "本模板支撑工程属于超过一定规模的危险性较大的分部分项工程，专项施工方案应组织专家论证。",
          "支撑脚手架安全等级为Ⅰ级（GB 51210-2016表3.2.1：搭设高度20.0米大于8米，荷载标准值9.82kN/m2不大于15kN/m2），"
          "结构重要性系数γ0 = 1.1（表3.2.3）。",
          "M1 = 1.2MG + 1.4MQ = 1.2×0.287+1.4×0.486 = 1.025 kN.m；",
          "= max(1.697, 1.335) = 1.697 kN.m",
          "= 35.003 N/mm2；",
          "= 3.403 kN；",
          "= 1.404 N/mm2；",
          "= 429.770 N/mm2；",
          "γ0R = 1.1×19.978 = 21.975 kN；",
          "= 21.983 kN；",
          "= 22.236 kN；",
          "由永久荷载控制",
          "取 k = 1.217；",
          "λ = l0/i = 3184.4/15.9 = 200；φ = 0.180；",
          "= 268.546 N/mm2；",
          "λ = l0/i = 3639.3/15.9 = 229；φ = 0.139；",
          "= 347.757 N/mm2；",
          "满堂支撑架搭设高度H = 20.0 m ≤ 30 m(JGJ 130-2011第6.9.1条)，满足要求！",
          "3.剪刀撑按普通型设置(JGJ 130-2011第6.9.3条第1款)",
          "扫地杆的设置层应设置水平剪刀撑"},
         {QStringLiteral("方木的计算强度"), QStringLiteral("方木的抗剪强度"), QStringLiteral("支撑钢管的强度计算"),
          QStringLiteral("支撑钢管的挠度计算"), single, QStringLiteral("顶部立杆段的稳定性计算"),
          QStringLiteral("非顶部立杆段的稳定性计算")}},
        {"D kind 6 with a = 0.5 m",
         book<SlabHighSupport>(setD),
         {"= max(1.030, 0.776) = 1.030 kN.m", "= 8.499 N/mm2；", "= 0.531 N/mm2；", "= 194.919 N/mm2；",
          "γ0R = 1.1×11.353 = 12.488 kN；", "取 k = 1.185；", "μ1 = 1.091，μ2 = 1.755；",
          "顶部立杆段 l0 = kμ1(h+2a) = 1.185×1.091×(1.500+2×0.500) = 3.232 m；",
          "λ = l0/i = 3232.1/15.9 = 203；φ = 0.175；", "= 139.793 N/mm2；", "φ = 0.188；", "= 130.126 N/mm2；",
          "3.剪刀撑按加强型设置(JGJ 130-2011第6.9.3条第2款)"},
         {QStringLiteral("双扣件抗滑承载力的设计计算")}},
        {"H kind 5 with Q1 = 1.0 raised",
         book<FormworkSupport>([](FormworkSupport& s) { s.LoadParam.ConstructStd = 1.0; }),
         {"施工荷载标准值(kN/m2):2.500；", "施工荷载标准值按GB 55023-2022表4.2.4-2不应低于2.5kN/m2，取2.500kN/m2；",
          "= 11.753 N/mm2；", "= 14.472 kN；", "= 143.727 N/mm2；"},
         {QStringLiteral("支撑钢管的强度计算"), single}},
        {"J kind 6 with a = 0.6 m and 32 m",
         book<SlabHighSupport>([](SlabHighSupport& s) {
             // Both values lie beyond their limits: a above 0.5 m and H above 30 m. The book
             // therefore prints two failures, and the k and μ1 table lookups miss, which appears
             // as set J's error string.
             s.ExParam.StandPoleOuterLen = 0.6;
             s.ExParam.high = 32;
         }),
         {"= 25.561 kN；",
          "立杆伸出顶层水平杆中心线至支撑点的长度a = 0.600 m > 0.5 m(JGJ 130-2011第5.4.6条、第6.9.1条)，不满足要求！",
          "满堂支撑架搭设高度H = 32.0 m > 30 m(JGJ 130-2011第6.9.1条)，不满足要求！",
          "参考数据表中缺少计算长度系数μ1(超出JGJ 130-2011附录C表C-2～表C-5的范围)的取值",
          "λ = μ2h/i = 188 ≤ [λ] = 210", "= 35.003 N/mm2；", "= 429.770 N/mm2；"},
         {QStringLiteral("方木的计算强度"), QStringLiteral("方木的抗剪强度"), QStringLiteral("支撑钢管的强度计算"),
          QStringLiteral("支撑钢管的挠度计算"), single, QStringLiteral("顶部立杆段的长细比"),
          QStringLiteral("顶部立杆段的稳定性计算"), QStringLiteral("非顶部立杆段的稳定性计算"),
          QStringLiteral("立杆伸出顶层水平杆中心线至支撑点的长度"), QStringLiteral("满堂支撑架搭设高度")},
         {QStringLiteral("参考数据表中缺少计算长度附加系数k(超出JGJ 130-2011表5.4.6的范围)、计算长度系数μ1(超出JGJ "
                         "130-2011附录C表C-2～表C-5的范围)的取值")}},
    };
    // Each set is written and checked independently, so one failing set does not hide another.
    for (const Set& set : sets) {
        SCOPED_TRACE(set.name);
        // The book is written here, inside the trace scope, so failures inside `writeBook` also
        // carry the set name.
        const Written w = set.write();
        const QString& text = w.text;
        for (const QString& line : set.lines) {
            // The streamed fragment says which expected line is missing.
            EXPECT_TRUE(text.contains(line)) << line.toStdString();
        }
        EXPECT_EQ(w.outcome.failed, set.failed);
        // Set J is the only set that gives a non-empty error list.
        EXPECT_EQ(w.outcome.errors, set.errors);
        // What the 2022 book never prints: the withdrawn formulas, the paper's factors, the lecture's 16 kN.
        for (const char* gone : {"公式(1)", "公式(2)", "罗简之", "培训讲座", "k1uh"}) {
            // `QString::fromUtf8` is used because the literals contain Chinese text in narrow
            // strings.
            EXPECT_FALSE(text.contains(QString::fromUtf8(gone))) << gone;
        }
    }
}

// One whole 2022 book of each kind, pinned.
TEST_F(Formwork2022, TheDefaultBooksArePinned)
{
    // Each kind's default 2022 book is checked against its own pinned file name. The names differ
    // from the 2001 books' pinned files.
    checkPinned(*write2022<FormworkSupport>().report, "formwork-2022.txt");
    checkPinned(*write2022<SlabHighSupport>().report, "slab-high-2022.txt");
    checkPinned(*write2022<BeamHighSupport>().report, "beam-high-2022.txt");
}

// JGJ 130-2011 §5.4.6 for a between 0.2 and 0.5 m: φ computed at both columns and interpolated in a, the printed
// φ entering σ; the top segment's [λ] the larger of its two.
TEST_F(Formwork2022, TheTopSegmentBetweenTheTwoColumnsOfA)
{
    const auto b = write2022<SlabHighSupport>([](SlabHighSupport& s) {
        // Set D is the base here, so only a differs from the a = 0.5 case.
        setD(s);
        // 0.3 lies strictly between the two columns, so the book has to interpolate.
        s.ExParam.StandPoleOuterLen = 0.3;
    });
    const SegmentStability& top = b.w().top;
    // This recomputes the interpolation and rounds to three decimals, as the book prints φ. At a =
    // 0.3 the fraction is (0.3 − 0.2)/0.3 = 1/3 of the way from φ02 towards φ05. The 1e-12
    // tolerance only allows for floating error, so an unrounded φ would fail.
    EXPECT_NEAR(top.phi, std::round(1000 * (top.phi02 + (top.phi05 - top.phi02) * (0.3 - 0.2) / 0.3)) / 1000, 1e-12);
    // The a = 0.2 column must give the larger φ, which is the order the interpolation above
    // assumes.
    EXPECT_GT(top.phi02, top.phi05);
    EXPECT_TRUE(b.has("a = 0.300 m介于0.2m与0.5m之间"));
    const double g0 = b.w().gamma0;
    // N is in kN and is scaled by 1000. A is scaled by 100, so σ comes out in N/mm2. σ has to use
    // the rounded, printed φ rather than either column's value.
    expectClose(top.sigma, g0 * 1000 * b.w().axial.N / (top.phi * 100 * b.w().pole.A), "σ with the printed φ", 1e-12);
}

// The 2022 book works on a copy of the loads: the construction load raised to 2.5 never reaches the object, and the
// same object set back to 2001 writes the book it wrote before.
TEST_F(Formwork2022, The2022BookLeavesTheObjectsValues)
{
    // Default-constructed, so the construction load starts at 1.0, the value checked after the
    // 2022 book.
    FormworkSupport s;
    // The lambda sets 2001 on every call, so it still writes the 2001 book after the object has
    // been switched to 2022.
    auto book2001 = [&] {
        ReportDocument report;
        s.CodeEdition = kEdition2001;
        s.writeReport(report);
        return dumpReport(report.document());
    };
    // The reference dump, taken before any 2022 book has been written from this object.
    const QString before = book2001();
    s.CodeEdition = kEdition2022;
    ReportDocument report;
    s.writeReport(report);
    // The 2022 book raises the construction load to its 2.5 kN/m2 minimum in its own text.
    EXPECT_TRUE(report.plainText().contains(QStringLiteral("取2.500kN/m2；")));
    // Exact comparison: the raised value must not have been written back into the object.
    EXPECT_EQ(s.LoadParam.ConstructStd, 1.0);
    // The dumps match only if writing the 2022 book changed nothing that the 2001 book reads.
    EXPECT_EQ(book2001(), before);
}

// The rules easy to get wrong, each at its edge: the grade at 8 m and 15 kN/m², the limits of a and H, the point
// case not governing (kind 6, La 0.9, Lb 1.5, battens 80 × 100 every 800 mm, Q1 3.0), the spans of each kind.
TEST_F(Formwork2022, TheRulesAtTheirEdges)
{
    // One edge: a change to the defaults, with fragments that must and must not appear.
    struct Case
    {
        const char* name;
        std::function<void(SlabHighSupport&)> setUp;
        QStringList present;
        // Used to prove a line is withheld, as with k once H passes 30 m.
        QStringList absent;
    };
    const std::vector<Case> cases = {
        {"8 m is grade Ⅱ",
         [](SlabHighSupport& s) { s.ExParam.high = 8; },
         {"支撑脚手架安全等级为Ⅱ级", "搭设高度8.0米不大于8米"},
         {}},
        {"8.01 m is grade Ⅰ",
         [](SlabHighSupport& s) { s.ExParam.high = 8.01; },
         {"支撑脚手架安全等级为Ⅰ级", "搭设高度8.0米大于8米"},
         {}},
        {"15 kN/m² is grade Ⅱ",
         [](SlabHighSupport& s) {
             // The height is kept at 6 m, below 8 m, so only the load can decide the grade.
             s.ExParam.high = 6;
             // The load standard value is 0.3 + 25.1·t + 4.5. The defaults' t = 0.2 gives the 9.82
             // printed in set C, and this t makes it exactly 15.00, the inclusive edge of grade Ⅱ.
             s.LoadParam.HeightOfFloorBoard = (15 - 0.3 - 4.5) / 25.1;
         },
         {"荷载标准值15.00kN/m2不大于15kN/m2"},
         {}},
        {"above 15 kN/m² is grade Ⅰ",
         [](SlabHighSupport& s) {
             s.ExParam.high = 6;
             // With t = 0.41 the value is 0.3 + 10.291 + 4.5 = 15.091 kN/m2, above 15.
             s.LoadParam.HeightOfFloorBoard = 0.41;
         },
         {"支撑脚手架安全等级为Ⅰ级", "大于15kN/m2"},
         {}},
        {"a 0.5 m passes", [](SlabHighSupport& s) { s.ExParam.StandPoleOuterLen = 0.5; }, {"a = 0.500 m ≤ 0.5 m"}, {}},
        {"a 0.51 m fails", [](SlabHighSupport& s) { s.ExParam.StandPoleOuterLen = 0.51; }, {"a = 0.510 m > 0.5 m"}, {}},
        {"30 m passes", [](SlabHighSupport& s) { s.ExParam.high = 30; }, {"H = 30.0 m ≤ 30 m", "取 k = 1.291；"}, {}},
        {"30.1 m fails", [](SlabHighSupport& s) { s.ExParam.high = 30.1; }, {"H = 30.1 m > 30 m"}, {"取 k ="}},
        {"H/B above 3",
         [](SlabHighSupport& s) { s.ExParam.FrameWidth = 6; },
         {"高宽比H/B = 20.0/6.0 = 3.33 > 3(GB 55023-2022第4.4.12条)，不满足要求！"},
         {"架体宽度B未输入"}},
        {"the uniform case governing",
         [](SlabHighSupport& s) {
             // Wide battens at 800 mm under Q1 = 3.0 make the uniform-load moment M1 = 4.586
             // exceed the point-load 4.009, so the uniform case governs.
             s.ExParam.La = 0.9;
             s.ExParam.Lb = 1.5;
             s.Wood.SectionWidth = 80;
             s.Wood.SectionHeight = 100;
             s.Wood.IntervalDistance = 800;
             s.LoadParam.ConstructStd = 3.0;
         },
         {"M1 = 1.2MG + 1.4MQ = 1.2×1.197+1.4×2.250 = 4.586 kN.m；", "= max(4.009, 3.417) = 4.009 kN.m",
          "最大弯矩 M = max(M1, M2, M3) = 4.586 kN.m；", "= 37.838 N/mm2；", "= 8.030 kN；", "= 1.656 N/mm2；",
          "= 4.430 mm；", "= 536.290 N/mm2；", "γ0R = 1.1×21.106 = 23.217 kN；",
          "NG1 = gkH = 0.2048×20.000 = 4.096 kN；", "= 21.850 kN；", "= 21.840 kN；"},
         {}},
    };
    // Each case writes its own kind-6 book from the 2022 defaults.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto b = write2022<SlabHighSupport>(c.setUp);
        for (const QString& line : c.present) {
            EXPECT_TRUE(b.text.contains(line)) << line.toStdString();
        }
        for (const QString& line : c.absent) {
            EXPECT_FALSE(b.text.contains(line)) << line.toStdString();
        }
    }
    // Kind 5 spans its members over La and its tube over Lb; kind 6 the other way round.
    const auto five = write2022<FormworkSupport>([](FormworkSupport& s) { s.ExParam.Lb = 0.9; });
    EXPECT_TRUE(five.has("p1 = (2.500 + 2.000)×1.200×0.300 = 1.620 kN；"));
    EXPECT_TRUE(five.has("(步距1.20m，横距0.90m，纵距1.20m)"));
    const auto six = write2022<SlabHighSupport>([](SlabHighSupport& s) { s.ExParam.Lb = 0.9; });
    // Kind 6 takes the same 0.9 into its battens: p1 = 4.5 × 0.9 × 0.3 = 1.215, and its 横距 and 纵距
    // print swapped relative to kind 5.
    EXPECT_TRUE(six.has("p1 = (2.500+2.000)×0.900×0.300 = 1.215 kN；"));
    EXPECT_TRUE(six.has("(步距1.20m，横距1.20m，纵距0.90m)"));
}

// The beam high support's worked sets: layout 0 (E, and I: a light beam on a tall frame, its members governed by the
// variable loads and its pole by the permanent ones), layout 3 (F) and layout 4 (G).
TEST_F(Formwork2022, TheBeamSupportsWorkedSets)
{
    // The helper returns a setter that applies one beam and frame geometry. It gives la and lb the
    // same l, so these sets never test unequal spacings.
    auto beam = [](int layout, double B, double D, double l, double h, double H, double a) {
        return [=](BeamHighSupport& s) {
            // The layout field is a `quint8`, so the `int` is narrowed explicitly.
            s.ScaffoldPara.LayTypeOfSupportFrame = static_cast<quint8>(layout);
            s.LoadPara.b = B;
            s.LoadPara.d = D;
            s.ScaffoldPara.la = l;
            s.ScaffoldPara.lb = l;
            s.ScaffoldPara.h = h;
            s.ScaffoldPara.High = H;
            s.ScaffoldPara.a = a;
            s.Wood.SectionWidth = 80;
            s.Wood.SectionHeight = 100;
        };
    };
    const QString single = QStringLiteral("单扣件抗滑承载力的设计计算");
    const std::vector<Set> sets = {
        {"E layout 0 defaults",
         book<BeamHighSupport>(),
         {"线荷载标准值31.50kN/m大于20kN/m），结构重要性系数γ0 = 1.1（表3.2.3）。",
          "由永久荷载控制",
          "均布荷载 q = 1.35×(30.600+1.800)=43.740 kN/m；",
          "集中荷载 P = 0.98×5.400=5.292 kN；",
          "N1=24.569 kN；",
          "=20.474 kN/m；",
          "= 2.948 kN.m；",
          "q′1 = 17.628 kN/m，P′1 = 3.500 kN；",
          "= max(3.433, 3.395) = 3.433 kN.m",
          "= 70.806 N/mm2；",
          "= 15.055 kN；",
          "= 6.210 N/mm2；",
          "NGmax = 16.200 kN",
          "= 9.351 mm；",
          "Mmax=2.457 kN.m；",
          "= 513.799 N/mm2；",
          "最大变形 V = 11.034 mm；",
          "RGk = 16.200 kN，施工荷载 RQ1k = 1.530 kN，振捣混凝土荷载 RQ2k = 1.224 kN",
          "= 27.709 kN；",
          "= 30.112 kN；",
          "N = max(N1,N2)+0.720 = 30.832 kN；",
          "λ = 229，φ = 0.139；",
          "λ = 236，φ = 0.131；",
          "= 0.136；",
          "= 492.839 N/mm2；"},
         {QStringLiteral("木方的计算强度"), QStringLiteral("木方的抗剪强度计算"), QStringLiteral("木方的最大挠度"),
          QStringLiteral("支撑钢管的强度计算"), QStringLiteral("支撑钢管的挠度计算"), single,
          QStringLiteral("顶部立杆段的稳定性计算"), QStringLiteral("非顶部立杆段的稳定性计算")}},
        {"F layout 3, three poles",
         book<BeamHighSupport>([beam](BeamHighSupport& s) {
             // The helper is applied first, so the pole count and fastener settings that follow
             // are added on top of it.
             beam(3, 0.4, 0.8, 0.9, 1.5, 7.5, 0.3)(s);
             s.LoadPara.NumberOfPole = 3;
             s.ScaffoldPara.fastenerType = 1;
             s.ScaffoldPara.fasternerCoefficient = 1.0;
         }),
         {"N1=1.070 kN；",
          "N2=3.080 kN；",
          "N3=4.139 kN；",
          "N4=3.318 kN；",
          "N5=1.070 kN；",
          "= 0.373 kN.m；",
          "q′1 = 3.649 kN/m",
          "= max(0.967, 0.764) = 0.967 kN.m",
          "= 7.249 N/mm2；",
          "= 0.812 N/mm2；",
          "RA = RB=0.128 kN",
          "中间支座最大反力Rmax=6.614；",
          "Mmax=0.130 kN.m；",
          "= 24.747 N/mm2；",
          "= 7.440 kN；",
          "= 8.167 kN；",
          "N = max(N1,N2) = 8.167 kN；",
          "= 0.156；",
          "= 103.467 N/mm2；",
          "λ = l0/i = ",
          "= 100.881 N/mm2；"},
         {}},
        {"G layout 4",
         book<BeamHighSupport>([beam](BeamHighSupport& s) {
             beam(4, 0.3, 0.6, 0.9, 1.5, 4.5, 0.3)(s);
             s.Wood.IntervalDistance = 300;
             s.ScaffoldPara.fastenerType = 1;
             // The 0.8 coefficient gives the expected "γ0R ≤ 9.60 kN", which is 12.00 × 0.8.
             s.ScaffoldPara.fasternerCoefficient = 0.8;
         }),
         {"= 2.560 kN，由永久荷载控制", "P3 = 2.5+2.000×0.300×0.300 = 2.680 kN；", "= 0.576 kN.m；",
          "max(5.674, 4.789)×0.900/4 = 1.277 kN.m", "= 9.576 N/mm2；", "= 0.532 N/mm2；", "= 0.384 mm；", "=5.119 kN；",
          "=7.679 kN；", "=0.768 kN.m；", "= 145.985 N/mm2；", "γ0R ≤ 9.60 kN", "= 8.070 kN；", "= 8.611 kN；",
          "N = max(N1,N2)+0.720 = 9.331 kN；", "= 118.206 N/mm2；", "= 115.251 N/mm2；"},
         {}},
        {"I a light beam on a tall frame",
         book<BeamHighSupport>([beam](BeamHighSupport& s) { beam(0, 0.2, 0.3, 0.9, 1.5, 20, 0.3)(s); }),
         {"线荷载标准值2.83kN/m不大于20kN/m", "由可变荷载控制", "N1=1.666 kN；", "= 0.790 kN.m（集中荷载",
          "= 6.515 N/mm2；", "= 0.651 N/mm2；", "= 5.264 kN；", "= 5.751 kN；", "N = max(N1,N2)+0.720 = 6.471 kN；",
          "= 0.142；", "= 99.064 N/mm2；", "= 97.014 N/mm2；"},
         {}},
    };
    // Same checks as the kind-5 and kind-6 sets. The banned list swaps "k1uh" for the "[工程经验]"
    // heading used by the older high-support book.
    for (const Set& set : sets) {
        SCOPED_TRACE(set.name);
        const Written w = set.write();
        for (const QString& line : set.lines) {
            EXPECT_TRUE(w.text.contains(line)) << line.toStdString();
        }
        EXPECT_EQ(w.outcome.failed, set.failed);
        EXPECT_EQ(w.outcome.errors, set.errors);
        for (const char* gone : {"公式(1)", "公式(2)", "罗简之", "培训讲座", "[工程经验]"}) {
            EXPECT_FALSE(w.text.contains(QString::fromUtf8(gone))) << gone;
        }
    }
}

// Every layout of the beam high support writes its 2022 book whole: no section stops, the head of layout 6 is
// checked against its 40 kN, layout 5's tube takes the governing form, and the round timber of 7–10 its own shear.
TEST_F(Formwork2022, EveryBeamLayoutWritesItsBook)
{
    // Layouts 0 to 10 inclusive, each with the same beam and frame, so only the layout changes.
    for (int layout = 0; layout <= 10; ++layout) {
        SCOPED_TRACE(layout);
        const auto b = write2022<BeamHighSupport>([layout](BeamHighSupport& s) {
            s.ScaffoldPara.LayTypeOfSupportFrame = static_cast<quint8>(layout);
            s.LoadPara.b = 0.3;
            s.LoadPara.d = 0.6;
            s.ScaffoldPara.la = 0.9;
            s.ScaffoldPara.lb = 0.9;
            s.ScaffoldPara.High = 6;
        });
        // The errors are joined into the failure message, so a stopped section shows why it
        // stopped.
        EXPECT_TRUE(b.obj->lastOutcome().errors.isEmpty()) << b.obj->lastOutcome().errors.join('|').toStdString();
        EXPECT_TRUE(b.has("立杆的轴心压力设计值按GB 51210-2016第6.2.11条"));
        EXPECT_TRUE(b.has("非顶部立杆段 l0 = kμ2h"));
        // Comparing with `layout == 6` also requires the line to be absent from every other
        // layout.
        EXPECT_EQ(b.has("可调托撑承载力(JGJ 130-2011表5.1.7)：γ0N"), layout == 6);
        EXPECT_EQ(b.has("P = max(1.2(q1+q2)+1.4P1, 1.35(q1+q2)+0.98P1)/B"), layout == 5);
        // The round-timber shear form must appear for layouts 7 to 10 and for no lower layout.
        EXPECT_EQ(b.has("T = γ0×4Q/(3A)"), layout >= 7);
        // At these dimensions every layout's axial design value must come out strictly above N2.
        EXPECT_GT(b.w().Naxial, b.w().N2);
    }
}

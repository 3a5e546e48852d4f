/*
 * Writes the calculation book of a fastener-tube formwork support or slab high support from one
 * FormworkContext, section by section. writeBook fixes the order. getParamsFromTable fills c.work
 * from the reference data and records the lacking values, the 2022 safety grade sets γ0, and the
 * parameter page and range checks mark spoiled parts. The members, supporting tube, fastener,
 * axial force, pole stability and slabs then follow, each reading what an earlier writer left in
 * c.work. The members' N becomes the tube's P, the tube's largest reaction becomes the fastener's
 * R, the axial N feeds stability and NG1 feeds the slabs. Most writers branch to a 2022 variant
 * with the two load combinations and γ0, and failures also reach c.obj's conclusions, which are
 * flushed last.
 */
#include "FormworkSections.h"

#include "analysis/FrameSolver.h"
#include "core/CodeEdition.h"
#include "core/NumberText.h"
#include "refdata/ReferenceData.h"
#include "report/CalculationObject.h"
#include "report/ReportDocument.h"
#include "report/Sketches.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <numbers>

namespace FormworkSections {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kLengthFactor = 1.155; // k1 of formula (1)

using ScaffoldSections::kE;
using ScaffoldSections::kF;
using ScaffoldSections::kGk;
using ScaffoldSections::kMu;
using ScaffoldSections::kRc;
using ScaffoldSections::kTube;

bool missing(double v)
{
    return missingValue(v);
}

bool y2022(const FormworkContext& c)
{
    // Every 2022 branch in this file tests the rules record's edition, not a separate flag. A book
    // given the 2001 record, which formworkRules hands to any unknown edition, therefore runs the
    // 2001 formulas throughout.
    return c.rules.edition == kEdition2022;
}

// The values of JGJ 130-2011 §5.4.6 a 2022 book may lack (the tables end where the code's limits of use do).
const QString kK = QStringLiteral("计算长度附加系数k(超出JGJ 130-2011表5.4.6的范围)");
// These names are both report wording and keys of c.work.lacking. need() stores them and lacks()
// and lackingFor() look them up by equality, so a check must name exactly the constant its lookup
// was recorded under.
const QString kMu1 = QStringLiteral("计算长度系数μ$1$(超出JGJ 130-2011附录C表C-2～表C-5的范围)");
const QString kMu2 = QStringLiteral("计算长度系数μ$2$(超出JGJ 130-2011附录C表C-2～表C-5的范围)");
const QString kGk2022 = QStringLiteral("结构自重标准值g$k$(超出JGJ 130-2011表A.0.3的范围)");

// Rounded as the slab section prints and carries it (四舍五入 on the 15-digit form).
double rounded(double x, int decimals)
{
    // The number is printed with formatFixedDecimals and read back, so the value carried on equals
    // the value printed. For example, 2.34567 at two decimals carries as 2.35. If the text cannot
    // be read back, x is returned unrounded.
    const std::optional<double> v = textToReal(formatFixedDecimals(x, decimals));
    return v ? *v : x;
}

void picture(FormworkContext& c, const QString& name, int indent = 4)
{
    // Image names are joined to obj.PicPath as given, with backslash separators and mixed letter
    // case. The default indent is 4, and writeSlabStrength's diagram passes 2.
    c.r.addPicture(c.obj.PicPath + name, indent);
}

QStringList lacks(const FormworkContext& c, std::initializer_list<QString> names)
{
    // An empty result means every named value is present. Callers use both the emptiness test and
    // the list itself, to hand checkMissing just the names that a given check rests on.
    return lackingAmong(c.work.lacking, names);
}

// A check resting on the named values: when one is lacking it fails by the missing-data rule. Returns whether it
// failed so (the caller then prints none of its numbers).
bool lackingFor(FormworkContext& c, const QString& check, std::initializer_list<QString> names)
{
    const QStringList lacking = lacks(c, names);
    if (lacking.isEmpty()) {
        return false;
    }
    c.obj.checkMissing(c.r, check, lacking);
    return true;
}

// The advice of a member under the slab: "建议减少脚手架"纵距"或"横距"，或增大…截面。".

// The formwork loads as the sections name them: γ, t, g and the live loads c and k.
struct Loads
{
    // The field order is also the order of the structured bindings gamma, t, g, live, dump in
    // writeTimberMembers and writeTubeMembers. Reordering either one silently swaps loads without
    // any compile error.
    double gamma, t, g, live, dump;
};

Loads loadsOf(const FormworkContext& c)
{
    // γ is the concrete and steel unit weight (kN/m³), t the poured slab thickness (m) and g the
    // formwork's own weight (kN/m²). live is the construction load and dump the dumping or
    // vibration load, both in kN/m².
    return {c.load.DeadWeightOfSteelAndConcrete, c.load.HeightOfFloorBoard, c.load.DeadWeightOfFormWork,
            c.load.ConstructStd, c.load.ConcreteDumpSTD};
}

QString memberName(const FormworkContext& c)
{
    // Only form 2 is called round timber. Form 0, or any other value, is named as batten. The
    // member writers are reached only for forms 0 and 2.
    return c.ex.BoardSupportFormType == 2 ? QStringLiteral("圆木") : QStringLiteral("方木");
}

// A member check's verdict with its advice: the formwork support's general advice, or the slab high support's own.
CalculationObject::Verdict memberVerdict(const FormworkContext& c, const ReportText& pass, const ReportText& fail)
{
    const QString member = memberName(c);
    // The slab high support advises a larger section or a closer member spacing. The formwork
    // support advises shorter pole spacings or a larger section. Both use the member name chosen
    // above.
    ReportText advice = c.slabHigh
        ? ReportText(QStringLiteral("建议加大"), member, QStringLiteral("截面，或减少"), member,
                     QStringLiteral("间距。\r\n"))
        : ReportText(QStringLiteral("建议减少脚手架\"纵距\"或\"横距\"，或增大"), member, QStringLiteral("截面。\r\n"));
    return {.pass = pass, .fail = fail, .advice = advice};
}

} // namespace

void applySupportDefaults2022(ScaffoldSettings& ex, FormworkLoads& load)
{
    // Only these seven values change: the spacings, heights, board form and timber stay as
    // entered. The construction load is set to the 2022 minimum of 2.5 kN/m², the same value
    // raiseConstructionLoad enforces.
    ex.TubeType = 6; // Φ48.3×3.6
    ex.BracingType = 0;
    ex.FrameWidth = 0;
    load.ConstructStd = 2.5;
    load.ConcreteDumpSTD = 2.0;
    load.DeadWeightOfFormWork = 0.30;
    load.DeadWeightOfSteelAndConcrete = 25.1;
}

void raiseConstructionLoad(FormworkContext& c)
{
    // liveEntered keeps the entered value so writeParameters can print the raise note when it is
    // below the value used. For example, 2.0 entered under a 2.5 minimum is raised to 2.5 and the
    // note shows. A negative entry is left as it is. With the 2001 record the minimum is 0, so the
    // test can never be true.
    c.work.liveEntered = c.load.ConstructStd;
    if (c.load.ConstructStd >= 0 && c.load.ConstructStd < c.rules.constructionLoadMin) {
        c.load.ConstructStd = c.rules.constructionLoadMin;
    }
}

QStringList getParamsFromTable(FormworkContext& c)
{
    FormworkWork& w = c.work;
    ReferenceData& dm = referenceData();
    // The 2001 lookups run for every edition, and the 2022 branch below overwrites Rc1, gk and μ.
    // Those three lines therefore stand only in 2001 books, while E, f and the pole's geometry
    // serve both editions.
    w.fastener.Rc1
        = dm.getSqlValue(QStringLiteral("select Value from SupportForceOfFastenerAndBase where typeid = ?"), {1});
    dm.getPoleTrait(c.ex.TubeType, w.pole);
    w.pole.E = dm.getSqlValue(QStringLiteral("select Value from IntensionAndFlexibilityOfSteel where typeid = ?"), {1});
    w.pole.f = dm.getSqlValue(QStringLiteral("select Value from IntensionAndFlexibilityOfSteel where typeid = ?"), {0});
    // A row count other than single or double has no row in the table: its gk is missing.
    // gk by the 纵距, μ by the 横距, as their tables are keyed.
    w.pole.gk = c.ex.LineCount <= 1 ? dm.getGk(c.ex.LineCount, c.ex.h, c.memberSpan, w.pole.d) : ReferenceData::kNoRow;
    w.pole.mu = dm.getMu(1, 1, c.tubeSpan);
    w.pole.K = kLengthFactor;
    // The timber's section (cm): battens b·h, round timber of diameter d.
    const double b = c.wood.SectionWidth / 10;
    const double h = c.wood.SectionHeight / 10;
    const double d = c.wood.Diameter / 10;
    if (c.ex.BoardSupportFormType == 0) {
        w.member.W = b * h * h / 6;
        w.member.I = b * h * h * h / 12;
    } else if (c.ex.BoardSupportFormType == 2) {
        w.member.W = kPi * d * d * d / 32;
        w.member.I = kPi * d * d * d * d / 64;
    }
    QStringList lacking;
    // Collects each lacking name only once. Rc1 and Rc2 both map to kRc, and μ1 can be needed
    // twice for the top segment, yet the list holds kRc and kMu1 once each.
    auto need = [&](double v, const QString& name) {
        if (missing(v) && !lacking.contains(name)) {
            lacking << name;
        }
    };
    if (y2022(c)) {
        // JGJ 130-2011: the support frame's gk (Table A.0.3), k (Table 5.4.6) and μ (Appendix C); the fasteners of
        // Table 5.1.7 and GB 51210-2016 Table 6.1.7-1.
        w.fastener.Rc1 = dm.typeValue(QStringLiteral("FastenerCapacity2016"), 0);
        w.fastener.Rc2 = dm.typeValue(QStringLiteral("FastenerCapacity2016"), 1);
        w.pole.gk = dm.supportFrameGk(c.ex.h, c.tubeSpan, c.memberSpan);
        // pole.mu is zeroed because the 2022 stability reads top.mu and other.mu instead. This
        // branch never calls need on pole.mu, so the 2001 μ name kMu cannot show up in a 2022
        // list.
        w.pole.mu = 0;
        w.k = dm.supportFrameK(c.ex.high);
        const int bracing = c.ex.BracingType;
        const double a = c.ex.StandPoleOuterLen;
        // With a above aMax, no μ1 row exists, so the top segment reports μ1 as lacking. At aMax
        // within 1e-9, the last argument asks for the 0.5 m column, and below aMax for the other
        // one. With aMax 0.5, a = 0.6 gives kNoRow, a = 0.5 the 0.5 m column, and a = 0.35 the
        // other column plus mu05 below.
        w.top.mu = a > c.rules.aMax + 1e-9
            ? ReferenceData::kNoRow
            : dm.supportFrameMu(bracing, true, c.ex.h, c.memberSpan, c.tubeSpan, a >= c.rules.aMax - 1e-9);
        // Only strictly between 0.2 and aMax does segment2022 interpolate φ, so only then is the
        // second column read. At a = 0.2 or a = aMax a single column serves.
        if (a > 0.2 + 1e-9 && a < c.rules.aMax - 1e-9) {
            w.top.mu05 = dm.supportFrameMu(bracing, true, c.ex.h, c.memberSpan, c.tubeSpan, true);
            need(w.top.mu05, kMu1);
        }
        // The non-top segment always reads the column chosen by false, whatever a is. Its length
        // base is h alone, so a does not enter it.
        w.other.mu = dm.supportFrameMu(bracing, false, c.ex.h, c.memberSpan, c.tubeSpan, false);
        // The 2022 list checks both fastener capacities under one name, and checks gk under
        // kGk2022 instead of kGk. The 2001 and 2022 missing-data messages therefore name different
        // tables.
        need(w.fastener.Rc1, kRc);
        need(w.fastener.Rc2, kRc);
        need(w.pole.A, kTube);
        need(w.pole.E, kE);
        need(w.pole.f, kF);
        need(w.pole.gk, kGk2022);
        need(w.k, kK);
        need(w.top.mu, kMu1);
        need(w.other.mu, kMu2);
    } else {
        need(w.fastener.Rc1, kRc);
        need(w.pole.A, kTube);
        need(w.pole.E, kE);
        need(w.pole.f, kF);
        need(w.pole.gk, kGk);
        need(w.pole.mu, kMu);
        // Formula (3) exists only for a slab high support above 4 m, the same condition as `third`
        // in writePoleStability. k1 and k2 are therefore looked up and required only then, and
        // stay untouched otherwise.
        if (c.slabHigh && c.ex.high > 4) {
            // Formula (3): k1 by the step, k2 by h + 2a and the height.
            w.k1 = dm.getK1(c.ex.h);
            w.k2 = dm.getK2(c.ex.h + 2 * c.ex.StandPoleOuterLen, c.ex.high);
            need(w.k1, kK1);
            need(w.k2, kK2);
        }
    }
    if (c.floor) {
        // The bars' fy and ξb: GB 50010-2010's (with HRB500) in 2022.
        SlabResult& s = w.slab;
        // The bar code indexes the 2010 table in 2022 and ValueOffy otherwise. fy and ξb come from
        // the same table, so the printed bar name in writeParameters matches the strength used.
        const int bar = c.floor->SteelBarType;
        s.fy = y2022(c) ? dm.barStrength2010(bar, QStringLiteral("Value"))
                        : dm.getSqlValue(QStringLiteral("select Value from ValueOffy where typeid = ?"), {bar});
        s.xib = y2022(c) ? dm.barStrength2010(bar, QStringLiteral("Xib"))
                         : dm.getSqlValue(QStringLiteral("select Xib from ValueOffy where typeid = ?"), {bar});
        need(s.fy, kSteelBar);
        need(s.xib, kSteelBar);
        s.grade = dm.getConcreteType(c.floor->ConcreteType);
        // writeSlabStrength reads the 28-day strength from the grade text after its first
        // character. A grade that does not start with C, in either case, is therefore marked
        // lacking, and the slab check stops for want of data.
        if (!s.grade.startsWith(QLatin1Char('C'), Qt::CaseInsensitive)) {
            need(-1, kConcrete);
        }
        // The moment coefficient is keyed by the short-to-long ratio, for example 3.6 by 4.5 m
        // gives 0.8. When both sizes are zero there is no ratio, and the coefficient is not
        // required.
        const double lo = std::min(c.floor->Span, c.floor->Width);
        const double hi = std::max(c.floor->Span, c.floor->Width);
        if (hi > 0) {
            need(dm.getFlinchCoefficient(lo / hi), kFlinch);
        }
    }
    // The list is stored in c.work.lacking for every later lacks() and lackingFor(), and is also
    // returned so writeBook can print it through writeLacking after the parameter page.
    w.lacking = lacking;
    return lacking;
}

std::vector<EntryCheck> formworkEntries(const FormworkContext& c)
{
    namespace R = InputRanges;
    const ScaffoldSettings& ex = c.ex;
    // Each entry's mask names the parts that an out-of-range value leaves uncomputed. A bad 纵距
    // spoils every part. A bad load spoils each computed part from the members through the slabs.
    // The step spoils only the axial force, the stability and the slabs.
    const unsigned all = kEveryFormworkPart;
    const unsigned loads = kMembersPart | kSupportPart | kSlipPart | kAxialPart | kPoleStability | kSlabPart;
    const bool tubes = ex.BoardSupportFormType == 1;
    // The slab high support writes the whole frame under "ExParam." and names its spacings the other way round.
    const QString frame = c.slabHigh ? QStringLiteral("ExParam.") : QStringLiteral("ExPara.");
    // The spans come from the context, not from ex.La and ex.Lb, because the two supports store
    // the transverse and longitudinal spacings under opposite keys. The keys printed in the labels
    // follow the same swap.
    const double transverse = c.tubeSpan;
    const double longitudinal = c.memberSpan;
    const QString transverseKey = frame + (c.slabHigh ? QStringLiteral("La") : QStringLiteral("Lb"));
    const QString longitudinalKey = frame + (c.slabHigh ? QStringLiteral("Lb") : QStringLiteral("La"));
    std::vector<EntryCheck> e{
        {QStringLiteral("横向间距或排距(") + transverseKey + QLatin1Char(')'), transverse, R::formworkRowSpacing,
         kSupportPart | kSlipPart | kAxialPart | kPoleStability | kSlabPart},
        {QStringLiteral("纵距(") + longitudinalKey + QLatin1Char(')'), longitudinal, R::formworkSpacing, all},
        {QStringLiteral("步距(") + frame + QStringLiteral("h)"), ex.h, R::formworkRowSpacing,
         kAxialPart | kPoleStability | kSlabPart},
        {QStringLiteral("立杆上端伸出至模板支撑点长度(ExParam.StandPoleOuterLen)"), ex.StandPoleOuterLen,
         c.slabHigh ? R::standOuterLengthHigh : R::standOuterLength, kPoleStability},
        {QStringLiteral("脚手架搭设高度(") + frame + QStringLiteral("high)"), ex.high,
         c.slabHigh ? R::highSupportHeight : R::formworkHeight, kAxialPart | kPoleStability | kSlabPart},
        {QStringLiteral("板底支撑形式(ExParam.BoardSupportFormType)"),
         static_cast<double>(ex.BoardSupportFormType),
         {0, 2},
         kMembersPart | kSupportPart | kSlipPart,
         true},
        {QStringLiteral("扣件抗滑承载力系数(ExParam.fasternerCoefficient)"), ex.fasternerCoefficient,
         R::fastenerCoefficient, kSlipPart},
        {QStringLiteral("模板与木板自重(LoadParam.DeadWeightOfFormWork)"), c.load.DeadWeightOfFormWork,
         R::formworkDeadWeight, loads},
        {QStringLiteral("混凝土与钢筋自重(LoadParam.DeadWeightOfSteelAndConcrete)"),
         c.load.DeadWeightOfSteelAndConcrete, R::concreteDeadWeight, loads},
        {QStringLiteral("楼板浇筑厚度(LoadParam.HeightOfFloorBoard)"), c.load.HeightOfFloorBoard, R::slabThickness,
         loads},
        {QStringLiteral("倾倒混凝土荷载标准值(LoadParam.ConcreteDumpSTD)"), c.load.ConcreteDumpSTD, R::dumpingLoad,
         loads},
        {QStringLiteral("施工均布荷载标准值(LoadParam.ConstructStd)"), c.load.ConstructStd, R::formworkConstructionLoad,
         loads},
    };
    // Spacing and timber entries join only for the board form that uses them. A batten book is
    // then never failed for an unused tube spacing, and a tube book never for timber strengths.
    const unsigned timberLoads = kMembersPart | kSupportPart | kSlipPart;
    if (tubes) {
        e.push_back({QStringLiteral("板底钢管的间隔距离(ExParam.BoardSupportDistance)"), ex.BoardSupportDistance,
                     R::boardTubeSpacing, timberLoads, true});
    } else if (ex.BoardSupportFormType == 0 || ex.BoardSupportFormType == 2) {
        e.push_back({QStringLiteral("木方(圆木)的间隔距离(Wood.IntervalDistance)"), c.wood.IntervalDistance,
                     R::timberSpacing, timberLoads, true});
        e.push_back({QStringLiteral("木方(圆木)弹性模量E(Wood.E)"), c.wood.E, R::timberE, kMembersPart, true});
        e.push_back(
            {QStringLiteral("木方(圆木)抗弯强度设计值(Wood.f)"), c.wood.f, R::timberBending, kMembersPart, true});
        e.push_back({QStringLiteral("木方(圆木)抗剪强度设计值(Wood.T)"), c.wood.T, R::timberShear, kMembersPart});
        if (ex.BoardSupportFormType == 0) {
            e.push_back({QStringLiteral("木方的截面宽度B(Wood.SectionWidth)"), c.wood.SectionWidth, R::timberSection,
                         kMembersPart});
            e.push_back({QStringLiteral("木方的截面高度H(Wood.SectionHeight)"), c.wood.SectionHeight, R::timberSection,
                         kMembersPart});
        } else {
            e.push_back(
                {QStringLiteral("圆木的小头直径(Wood.Diameter)"), c.wood.Diameter, R::timberDiameter, kMembersPart});
        }
    }
    if (y2022(c)) {
        // The bracing type chooses μ; the frame's width only enters H/B (0: not entered).
        e.push_back({QStringLiteral("剪刀撑设置(ExParam.BracingType)"),
                     static_cast<double>(ex.BracingType),
                     {0, 1},
                     kPoleStability,
                     true});
        // Mask 0: the frame width is range-checked and reported, but marks no part, since it
        // enters only the H/B limit.
        e.push_back({QStringLiteral("架体宽度B(ExParam.FrameWidth)"), ex.FrameWidth, {0, 1000}, 0});
    }
    if (c.floor) {
        const FloorSlab& f = *c.floor;
        // GB 50010-2010 adds HRB500 (code 4) to the 2022 list.
        e.push_back({QStringLiteral("钢筋级别(FloorBoard.SteelBarType)"),
                     static_cast<double>(f.SteelBarType),
                     {0, y2022(c) ? 4.0 : 2.0},
                     kSlabPart,
                     true});
        e.push_back({QStringLiteral("每层标准施工天数(FloorBoard.DaysOnPerFloor)"),
                     static_cast<double>(f.DaysOnPerFloor), R::daysPerStorey, kSlabPart, true});
        e.push_back({QStringLiteral("每m#2#楼板截面的钢筋面积(FloorBoard.SteelBarArea)"), f.SteelBarArea,
                     R::slabSteelArea, kSlabPart});
        e.push_back({QStringLiteral("计算楼板的宽度(FloorBoard.Width)"), f.Width, R::slabSize, kSlabPart});
        e.push_back({QStringLiteral("计算楼板的厚度(FloorBoard.Height)"), f.Height, R::slabThickness, kSlabPart});
        e.push_back({QStringLiteral("计算楼板的长度(FloorBoard.Span)"), f.Span, R::slabSize, kSlabPart});
        e.push_back(
            {QStringLiteral("施工平均温度(FloorBoard.Temperature)"), f.Temperature, R::slabTemperature, kSlabPart});
    }
    return e;
}

void checkEntryRanges(FormworkContext& c)
{
    ::checkEntryRanges(c.obj, c.r, formworkEntries(c), c.work.bad);
    // The cross-checks of the page and the dialogs.
    const ScaffoldSettings& ex = c.ex;
    // Spacings are in mm and the 纵距 in m, hence the factor 1000. A 300 mm spacing under a 0.9 m 纵距
    // passes, while 900 mm already fails, because equality counts as an error.
    if (ex.BoardSupportFormType == 1 && ex.BoardSupportDistance >= 1000 * c.memberSpan) {
        entryError(c.obj, c.r, QStringLiteral("板底钢管的间隔距离(ExParam.BoardSupportDistance)"),
                   QStringLiteral("板底钢管的间隔距离") + realToText(ex.BoardSupportDistance)
                       + QStringLiteral("mm不小于纵距，依赖它的计算未进行！"),
                   kMembersPart | kSupportPart | kSlipPart, c.work.bad);
    }
    if ((ex.BoardSupportFormType == 0 || ex.BoardSupportFormType == 2)
        && c.wood.IntervalDistance >= 1000 * c.memberSpan) {
        entryError(c.obj, c.r, QStringLiteral("木方(圆木)的间隔距离(Wood.IntervalDistance)"),
                   QStringLiteral("木方(圆木)的间隔距离") + realToText(c.wood.IntervalDistance)
                       + QStringLiteral("mm不小于纵距，依赖它的计算未进行！"),
                   kMembersPart | kSupportPart | kSlipPart, c.work.bad);
    }
    // The slab check's thickness must equal the poured thickness within 1e-9. Otherwise only the
    // slab part is marked, and the other sections still use HeightOfFloorBoard.
    if (c.floor && std::abs(c.floor->Height - c.load.HeightOfFloorBoard) > 1e-9) {
        entryError(c.obj, c.r, QStringLiteral("计算楼板的厚度(FloorBoard.Height)"),
                   QStringLiteral("计算楼板的厚度") + realToText(c.floor->Height) + QStringLiteral("m与楼板浇筑厚度")
                       + realToText(c.load.HeightOfFloorBoard) + QStringLiteral("m不相等，楼板强度未作计算！"),
                   kSlabPart, c.work.bad);
    }
}

bool partNotComputed(FormworkContext& c, unsigned part)
{
    return ::partNotComputed(c.r, c.work.bad, part);
}

void writeParameters(FormworkContext& c)
{
    ReportDocument& r = c.r;
    const ScaffoldSettings& ex = c.ex;
    r.addText(QStringLiteral("1.脚手架参数"), 4, 2);
    // The first printed value is the transverse spacing and the second the longitudinal one,
    // whichever keys the support stores them under.
    r.addFormat(QStringLiteral("横向间距或排距(m):%0.2f；纵距(m):%0.2f；步距(m):%0.2f；"), 3, 2,
                {c.tubeSpan, c.memberSpan, ex.h});
    r.addFormat(QStringLiteral("立杆上端伸出至模板支撑点长度(m):%0.2f；脚手架搭设高度(m):%0.2f；"), 3, 2,
                {ex.StandPoleOuterLen, ex.high});
    // The 2022 line prints the diameter through realToText. The 2001 line uses Dec with 0
    // decimals, which would show 48.3 as 48. A lacking tube prints the lack in place of any
    // dimension.
    if (lacks(c, {kTube}).isEmpty() && y2022(c)) {
        r.text(3, 2, "采用的钢管(mm):Φ", Verbatim{realToText(c.work.pole.d)}, "×", Short{c.work.pole.t}, " ；");
    } else if (lacks(c, {kTube}).isEmpty()) {
        r.text(3, 2, "采用的钢管(mm):Φ", Dec{c.work.pole.d, 0}, "×", Short{c.work.pole.t}, " ；");
    } else {
        r.text(3, 2, "采用的钢管(mm):缺少取值；");
    }
    r.addFormat(QStringLiteral("扣件连接方式:%s，扣件抗滑承载力系数:%0.2f；"), 3, 2,
                {ex.fastenerType != 0 ? QStringLiteral("双扣件") : QStringLiteral("单扣件"), ex.fasternerCoefficient});
    // supports is indexed only when form lies in 0..2. Any other form prints an empty name, and
    // that value is reported by the range check.
    const QString supports[] = {QStringLiteral("方木"), QStringLiteral("钢管"), QStringLiteral("圆木")};
    const int form = ex.BoardSupportFormType;
    r.addFormat(QStringLiteral("板底支撑连接方式:%s支撑；"), 3, 2,
                {form >= 0 && form <= 2 ? supports[form] : QString()});
    if (form == 1) {
        r.addFormat(QStringLiteral("板底钢管的间隔距离(mm):%0.2f；"), 3, 2, {ex.BoardSupportDistance});
    }
    const FormworkLoads& l = c.load;
    if (y2022(c)) {
        const FormworkWork& w = c.work;
        // A frame width of 0 or less prints as not entered, matching writeSupportLimits, which
        // then skips the aspect check.
        r.line(2, "执行规范:2022；剪刀撑设置:", ex.BracingType == 1 ? "加强型" : "普通型",
               "；架体宽度B(m):", ex.FrameWidth > 0 ? formatFixed(2, ex.FrameWidth) : QStringLiteral("未输入"), "；");
        const FormworkRules& rules = c.rules;
        // surfaceLoad, gradeOne and gamma0 come from writeSafetyGrade2022, which writeBook runs
        // before this page. Calling this page first would print zero loads and grade Ⅱ.
        const QString load = formatFixed(2, w.surfaceLoad);
        r.line(2, "支撑脚手架安全等级为", w.gradeOne ? "Ⅰ" : "Ⅱ", "级（GB 51210-2016表3.2.1：搭设高度", Dec{ex.high, 1},
               "米", ex.high > rules.gradeHeight ? "大于" : "不大于", realToText(rules.gradeHeight), "米，荷载标准值",
               load, "kN/m#2#", w.surfaceLoad > rules.gradeSurfaceLoad ? "大于" : "不大于",
               realToText(rules.gradeSurfaceLoad), "kN/m#2#），结构重要性系数γ$0$ = ", Dec{w.gamma0, 1},
               "（表3.2.3）。");
        r.addBlankLine();
        r.addText(QStringLiteral("2.荷载参数"), 4, 2);
        r.addFormat(QStringLiteral("模板自重(kN/m#2#):%0.3f；混凝土与钢筋自重(kN/m#3#):%0.3f；"), 3, 2,
                    {l.DeadWeightOfFormWork, l.DeadWeightOfSteelAndConcrete});
        // The slab high support prints the thickness at three decimals and the formwork support at
        // two. Both editions print ConcreteDumpSTD; only its label differs.
        r.addFormat(c.slabHigh ? QStringLiteral("楼板浇筑厚度(m):%0.3f；振捣混凝土时产生的荷载标准值(kN/m#2#):%0.3f；")
                               : QStringLiteral("楼板浇筑厚度(m):%0.2f；振捣混凝土时产生的荷载标准值(kN/m#2#):%0.3f；"),
                    3, 2, {l.HeightOfFloorBoard, l.ConcreteDumpSTD});
        r.addFormat(QStringLiteral("施工荷载标准值(kN/m#2#):%0.3f；"), 3, 2, {l.ConstructStd});
        // The note appears only when raiseConstructionLoad lifted the value. An entry at or above
        // the minimum leaves liveEntered equal to ConstructStd.
        if (w.liveEntered < l.ConstructStd) {
            r.line(2, "施工荷载标准值按GB 55023-2022表4.2.4-2不应低于", Dec{rules.constructionLoadMin, 1},
                   "kN/m#2#，取", l.ConstructStd, "kN/m#2#；");
        }
        r.addBlankLine();
    } else {
        r.addBlankLine();
        r.addText(QStringLiteral("2.荷载参数"), 4, 2);
        r.addFormat(QStringLiteral("模板与木板自重(kN/m#2#):%0.3f；混凝土与钢筋自重(kN/m#3#):%0.3f；"), 3, 2,
                    {l.DeadWeightOfFormWork, l.DeadWeightOfSteelAndConcrete});
        r.addFormat(c.slabHigh ? QStringLiteral("楼板浇筑厚度(m):%0.3f；倾倒混凝土荷载标准值(kN/m#2#):%0.3f；")
                               : QStringLiteral("楼板浇筑厚度(m):%0.2f；倾倒混凝土荷载标准值(kN/m#2#):%0.3f；"),
                    3, 2, {l.HeightOfFloorBoard, l.ConcreteDumpSTD});
        r.addFormat(QStringLiteral("施工均布荷载标准值(kN/m#2#):%0.3f；"), 3, 2, {l.ConstructStd});
        r.addBlankLine();
    }

    // group numbers the timber block 3 without a slab section and 4 with one, so the headings stay
    // consecutive either way.
    int group = 3;
    if (c.floor) {
        const FloorSlab& f = *c.floor;
        // The bar name comes from ValueOffy2010 in 2022 and from ValueOffy before, the same tables
        // getParamsFromTable took fy from. An absent row prints as lacking.
        const SqlRows bar
            = referenceData().openSql(y2022(c) ? QStringLiteral("select Type from ValueOffy2010 where typeid = ?")
                                               : QStringLiteral("select Type from ValueOffy where typeid = ?"),
                                      {f.SteelBarType});
        const QString barText = bar.isEmpty() ? QStringLiteral("缺少取值") : bar.text(0, QStringLiteral("Type"));
        // A concrete grade marked lacking prints as lacking here, even when c.work.slab.grade
        // holds some text.
        const QString grade = lacks(c, {kConcrete}).isEmpty() ? c.work.slab.grade : QStringLiteral("缺少取值");
        r.addText(QStringLiteral("3.楼板参数"), 4, 2);
        r.addFormat(QStringLiteral("钢筋级别:%s；楼板混凝土标号:%s；"), 3, 2, {barText, grade});
        r.addFormat(QStringLiteral("每层标准施工天数:%d；每平米楼板截面的钢筋面积(mm#2#):%0.3f；"), 3, 2,
                    {static_cast<int>(f.DaysOnPerFloor), f.SteelBarArea});
        r.addFormat(QStringLiteral("计算楼板的宽度(m):%0.2f；计算楼板的厚度(m):%0.2f；"), 3, 2, {f.Width, f.Height});
        r.addFormat(QStringLiteral("计算楼板的长度(m):%0.2f；施工平均温度(℃):%0.3f；"), 3, 2, {f.Span, f.Temperature});
        r.addBlankLine();
        group = 4;
    }
    const TimberMembers& wd = c.wood;
    const QString number = QString::number(group) + QLatin1Char('.');
    // Tubes (form 1) have no timber block: their spacing was already printed with the frame above.
    if (form == 0) {
        r.addText(number + QStringLiteral("木方参数"), 4, 2);
        r.addFormat(QStringLiteral("木方弹性模量E(N/mm#2#):%0.3f；木方抗弯强度设计值(N/mm#2#):%0.3f；"), 3, 2,
                    {wd.E, wd.f});
        r.addFormat(QStringLiteral("木方抗剪强度设计值(N/mm#2#):%0.3f；木方的间隔距离(mm):%0.3f；"), 3, 2,
                    {wd.T, wd.IntervalDistance});
        r.addFormat(QStringLiteral("木方的截面宽度(mm):%0.2f；木方的截面高度(mm):%0.2f；"), 3, 2,
                    {wd.SectionWidth, wd.SectionHeight});
        r.addBlankLine();
    } else if (form == 2) {
        r.addText(number + QStringLiteral("圆木参数"), 4, 2);
        r.addFormat(QStringLiteral("圆木弹性模量E(N/mm#2#):%0.3f；圆木抗弯强度设计值(N/mm#2#):%0.3f；"), 3, 2,
                    {wd.E, wd.f});
        r.addFormat(QStringLiteral("圆木抗剪强度设计值(N/mm#2#):%0.3f；圆木的间隔距离(mm):%0.3f；"), 3, 2,
                    {wd.T, wd.IntervalDistance});
        r.addFormat(QStringLiteral("圆木的小头直径(mm):%0.2f；"), 3, 2, {wd.Diameter});
        r.addBlankLine();
    }
}

void writeLookupNotes(FormworkContext& c)
{
    ReportDocument& r = c.r;
    // The 1.2–2.0 m bounds are written into the note itself. Only the tube span's bounds below are
    // read from the table. The notes never stop a calculation.
    if (c.ex.h < 1.2 || c.ex.h > 2.0) {
        r.line(2, "注：步距 h=", Dec{c.ex.h, 2}, " m 超出结构自重标准值表的范围(1.20～2.00 m)，g$k$按表的边界值取用。");
    }
    if (c.memberSpan < 1.2 || c.memberSpan > 2.0) {
        r.line(2, "注：纵距 ", c.slabHigh ? "l$b$" : "l$a$", "=", Dec{c.memberSpan, 2},
               " m 超出结构自重标准值表的范围(1.20～2.00 m)，g$k$按表的边界值取用。");
    }
    // The tube span's bounds are the min and max of lb over the μ rows used. If no rows match, min
    // yields NULL, which the isNull test catches, and no note is printed.
    const SqlRows lb = referenceData().openSql(
        QStringLiteral("select min(lb) as lo, max(lb) as hi from CoefficientOfLengthComputedOfPole "
                       "where linecount = 1 and walllinkerlay = 1"));
    if (!lb.isEmpty() && !lb.value(0, QStringLiteral("lo")).isNull()) {
        const double lo = lb.number(0, QStringLiteral("lo"));
        const double hi = lb.number(0, QStringLiteral("hi"));
        if (c.tubeSpan < lo || c.tubeSpan > hi) {
            r.line(2, "注：横向间距 ", c.slabHigh ? "l$a$" : "l$b$", "=", Dec{c.tubeSpan, 2},
                   " m 超出计算长度系数表的范围(", Dec{lo, 2}, "～", Dec{hi, 2}, " m)，μ按表的边界值取用。");
        }
    }
    if (c.floor) {
        const double lo = std::min(c.floor->Span, c.floor->Width);
        const double hi = std::max(c.floor->Span, c.floor->Width);
        // A ratio below 0.5, for example 2 by 5 m giving 0.4, lies outside the moment coefficient
        // table. Sizes of zero skip the note.
        if (hi > 0 && lo / hi < 0.5) {
            r.line(2, "注：楼板短边与长边之比 ", Dec{lo / hi, 2},
                   " 小于弯矩系数表的范围(0.50～1.00)，m$x$按表的边界值取用。");
        }
    }
}

// ---- Section 二: the members under the slab formwork ----

namespace {

// The two combinations of GB 51210-2016 §6.2.9 on a permanent and a variable effect: 1.2G + 1.4Q and 1.35G + 0.98Q.
double variableForm(const FormworkRules& r, double G, double Q)
{
    // With the 2022 record, G = 0.4 and Q = 0.2 give 1.2·0.4 + 1.4·0.2 = 0.76.
    return r.gammaG * G + r.gammaQ * Q;
}

double permanentForm(const FormworkRules& r, double G, double Q)
{
    // ψc multiplies γQ: 1.35·0.4 + 0.7·1.4·0.2 = 0.736, so the variable form (0.76) governs that
    // example. Under the 2001 record γG′ and ψc are 0, so this form yields 0.
    return r.gammaGPermanent * G + r.psiC * r.gammaQ * Q;
}

const char* governingText(bool permanent)
{
    return permanent ? "由永久荷载控制" : "由可变荷载控制";
}

// The 2022 checks of a simply supported batten or round timber over the 纵距 l: both combinations of the uniform
// case (live loads a mid-span point p1) and the point case of JGJ 162-2008 §4.1.2-1 (2.5 kN at mid-span with the
// vibration load's share), the largest moment governing σ = γ0M/W and, with its case's factors and point, τ;
// the deflection under the permanent standard loads against l/400.
void writeTimberMembers2022(FormworkContext& c)
{
    ReportDocument& r = c.r;
    MemberResult& m = c.work.member;
    const FormworkRules& rules = c.rules;
    const bool round = c.ex.BoardSupportFormType == 2;
    const QString name = memberName(c);
    const double s = c.wood.IntervalDistance / 1000;
    const double L = c.memberSpan;
    const double g0 = c.work.gamma0;
    // qG is the permanent line load of slab and formwork, and p1 the live point. MG = qG·L²/8 is
    // the simply supported span's moment, and MQ = p1·L/4 the moment of the point at mid-span.
    const double qG = m.q1 + m.q2;
    m.MG = qG * L * L / 8;
    m.MQ = m.p1 * L / 4;
    m.M1 = variableForm(rules, m.MG, m.MQ);
    m.M2 = permanentForm(rules, m.MG, m.MQ);
    m.permanentGoverns = m.M2 > m.M1;
    // p3 adds the vibration load on the member's tributary area L·s to the fixed point. With dump
    // 2.0, L 1.0 and s 0.3, that gives 2.5 + 0.6 = 3.1 kN.
    m.p3 = rules.pointLoad + c.load.ConcreteDumpSTD * L * s;
    m.MP = m.p3 * L / 4;
    m.M3a = variableForm(rules, m.MG, m.MP);
    m.M3b = permanentForm(rules, m.MG, m.MP);
    const double M3 = std::max(m.M3a, m.M3b);
    const double Muniform = std::max(m.M1, m.M2);
    // The case that governs: its factors and its point.
    const bool point = M3 > Muniform;
    const bool permanent = point ? m.M3b > m.M3a : m.permanentGoverns;
    // The codes are 1 for uniform/variable, 2 for uniform/permanent, 3 for point/variable and 4
    // for point/permanent. On a tie the uniform case and the variable form win, because both
    // comparisons are strict.
    m.governing = point ? (permanent ? 4 : 3) : (permanent ? 2 : 1);
    const double gG = permanent ? rules.gammaGPermanent : rules.gammaG;
    const double gQ = permanent ? rules.psiC * rules.gammaQ : rules.gammaQ;
    m.M = std::max(Muniform, M3);
    // m.p and m.q carry the governing case's factors into the shear below, so Q uses the same case
    // as M. The point case takes p3, the uniform case p1.
    m.p = gQ * (point ? m.p3 : m.p1);
    m.q = gG * qG;
    // The force handed to the supporting tube: the uniform case with its governing form.
    const double uG = m.permanentGoverns ? rules.gammaGPermanent : rules.gammaG;
    const double uQ = m.permanentGoverns ? rules.psiC * rules.gammaQ : rules.gammaQ;
    // N sums the span's two support forces under the uniform case. With qG = 1.4454, L = 1.0, p1 =
    // 1.35 and factors 1.2/1.4, N = 1.7345 + 1.89 = 3.62 kN. writeSupportingTube takes N as P.
    m.N = uG * qG * L + uQ * m.p1;
    // M in kN·m times 1e6 gives N·mm, and W in cm³ times 1e3 gives mm³. Thus 0.7 kN·m on 83.33 cm³
    // with γ0 = 1.0 gives 8.40 N/mm².
    m.sigma = g0 * m.M * 1e6 / (m.W * 1e3);
    const double f = c.wood.f;
    r.line(2, "2.强度计算:");
    r.line(2, "荷载组合按GB 51210-2016第6.2.9条取可变荷载控制与永久荷载控制的较大值，计算公式如下:");
    picture(c, QStringLiteral("formwork\\Mmax.bmp"));
    r.line(2, "永久荷载弯矩 M$G$ = (q$1$+q$2$)l#2#/8 = (", m.q1, "+", m.q2, ")×", L, "#2#/8 = ", m.MG, " kN.m；");
    r.line(2, "可变荷载弯矩 M$Q$ = p$1$l/4 = ", m.p1, "×", L, "/4 = ", m.MQ, " kN.m；");
    r.line(2, "M$1$ = 1.2M$G$ + 1.4M$Q$ = 1.2×", m.MG, "+1.4×", m.MQ, " = ", m.M1, " kN.m；");
    r.line(2, "M$2$ = 1.35M$G$ + 0.98M$Q$ = 1.35×", m.MG, "+0.98×", m.MQ, " = ", m.M2, " kN.m；",
           governingText(m.permanentGoverns), "；");
    r.line(2, "集中荷载 p$3$ = ", Dec{rules.pointLoad, 1}, "+", c.load.ConcreteDumpSTD, "×", L, "×", s, " = ", m.p3,
           " kN，M$P$ = p$3$l/4 = ", m.MP, " kN.m；");
    r.line(2, "M$3$ = max(1.2M$G$ + 1.4M$P$, 1.35M$G$ + 0.98M$P$) = max(", m.M3a, ", ", m.M3b, ") = ", M3,
           " kN.m（集中荷载2.5kN作用于跨中，JGJ 162-2008第4.1.2条）；");
    r.line(2, "最大弯矩 M = max(M$1$, M$2$, M$3$) = ", m.M, " kN.m；");
    r.line(2, "截面应力 σ = γ$0$M/W = ", Dec{g0, 1}, "×", m.M, "×10#6#/", Dec{1000 * m.W, 2}, " = ", m.sigma,
           " N/mm#2#；\r\n");
    c.obj.check(
        r, name + QStringLiteral("的计算强度"), m.sigma <= f,
        memberVerdict(c, ReportText(name, "的计算强度为 ", m.sigma, " 小于", Dec{f, 1}, " N/mm#2#,满足要求!\r\n"),
                      ReportText(name, "的计算强度为 ", m.sigma, " 大于", Dec{f, 1}, " N/mm#2#,不满足要求!\r\n")));

    // Shear of the governing case: Q = γG(q1 + q2)l/2 + γQ·p/2.
    m.Q = m.q * L / 2 + m.p / 2;
    r.line(2, "3.抗剪计算：");
    r.line(2, "最大剪力按弯矩控制的荷载组合计算: Q = γ$G$(q$1$+q$2$)l/2 + γ$Q$p/2 = ", Verbatim{realToText(gG)}, "×",
           qG, "×", L, "/2+", Verbatim{realToText(gQ)}, "×", point ? m.p3 : m.p1, "/2 = ", m.Q, " kN；");
    if (!round) {
        const double bw = c.wood.SectionWidth;
        const double hw = c.wood.SectionHeight;
        // 3Q/(2bh) with b and h in mm and Q in N. Q = 1.8 kN on a 50×100 batten gives
        // 3·1800/(2·5000) = 0.54 N/mm² at γ0 = 1.0.
        m.T = g0 * 3 * m.Q * 1e3 / (2 * bw * hw);
        r.line(2, "截面抗剪强度计算值 T = γ$0$×3Q/(2bh) = ", Dec{g0, 1}, "×3×", 1000 * m.Q, "/(2×", bw, "×", hw,
               ") = ", m.T, " N/mm#2#；");
    } else {
        // 4Q/(3A) is the round section's peak shear, with A in mm² from the small-end diameter in
        // mm.
        const double area = kPi * c.wood.Diameter * c.wood.Diameter / 4;
        m.T = g0 * 4 * m.Q * 1e3 / (3 * area);
        r.line(2, "截面抗剪强度计算值 T = γ$0$×4Q/(3A) = ", Dec{g0, 1}, "×4×", 1000 * m.Q, "/(3×", area, ") = ", m.T,
               " N/mm#2#；");
    }
    r.line(2, "截面抗剪强度设计值 [T] = ", c.wood.T, " N/mm#2#；\r\n");
    c.obj.check(r, name + QStringLiteral("的抗剪强度"), m.T <= c.wood.T,
                memberVerdict(c, ReportText(name, "的抗剪强度为 ", m.T, " 小于 ", c.wood.T, " 满足要求!\r\n"),
                              ReportText(name, "的抗剪强度为 ", m.T, " 大于 ", c.wood.T, " 不满足要求!\r\n")));

    // Deflection under the permanent standard loads (GB 51210-2016 Table 6.1.11; JGJ 162-2008 Table 4.3.2).
    const double l = 1000 * L;
    const double E = c.wood.E;
    const double EI = E * m.I * 1e4;
    m.V = 5 * qG * std::pow(l, 4) / (384 * EI);
    // The divisor comes from the rules, 400 in 2022: l = 1200 mm allows 3.0 mm. The live point of
    // the 2001 formula is not added here.
    const double limit = l / rules.memberDeflectionDivisor;
    r.line(2, "4.挠度计算:");
    r.line(2, "挠度按永久荷载标准值计算(GB 51210-2016表6.1.11，JGJ 162-2008表4.3.2):");
    r.line(2, "V = 5(q$1$+q$2$)l#4#/(384EI) = 5×", qG, "×", Dec{l, 1}, "#4#/(384×", E, "×", Dec{1e4 * m.I, 1},
           ") = ", m.V, " mm；\r\n");
    c.obj.check(r, name + QStringLiteral("的最大挠度"), m.V <= limit,
                memberVerdict(c,
                              ReportText(name, "的最大挠度 ", m.V, " 小于 ", Dec{l, 1}, "/400 = ", limit,
                                         " mm(GB 55023-2022表4.3.5),满足要求!\r\n"),
                              ReportText(name, "的最大挠度 ", m.V, " 大于 ", Dec{l, 1}, "/400 = ", limit,
                                         " mm(GB 55023-2022表4.3.5),不满足要求!\r\n")));
}

// The 2022 checks of the tubes under the slab, three continuous spans of the 纵距 l (the coefficients of JGJ 130-2011
// Appendix C Tables C.1-1 and C.1-2): both combinations of the uniform case, the point case with 2.5 kN at mid-span
// of a span (0.213Fl) beside the vibration load's share, σ = γ0M/W; the support force of the uniform case's
// governing form; the deflection under the permanent standard loads against l/400.
void writeTubeMembers2022(FormworkContext& c)
{
    ReportDocument& r = c.r;
    MemberResult& m = c.work.member;
    const FormworkRules& rules = c.rules;
    const PoleRecord& pole = c.work.pole;
    const double s = c.ex.BoardSupportDistance / 1000;
    const double L = c.memberSpan;
    const double g0 = c.work.gamma0;
    const double qG = m.q11 + m.q12;
    // These are three-span continuous beam coefficients: 0.1 for the permanent load over all spans
    // and 0.117 for the live load on the worst span pattern.
    m.MG = 0.1 * qG * L * L;
    m.MQ = 0.117 * m.q2k * L * L;
    m.M1 = variableForm(rules, m.MG, m.MQ);
    m.M2 = permanentForm(rules, m.MG, m.MQ);
    m.permanentGoverns = m.M2 > m.M1;
    m.p3 = rules.pointLoad;
    // MP keeps the vibration load as a line load over the tube spacing s, and adds the 2.5 kN
    // point at 0.213·F·l. With dump 2.0, s 0.3 and L 1.0: 0.117·0.6 + 0.213·2.5 = 0.0702 + 0.5325
    // = 0.6027 kN·m.
    m.MP = 0.117 * c.load.ConcreteDumpSTD * s * L * L + 0.213 * m.p3 * L;
    m.M3a = variableForm(rules, m.MG, m.MP);
    m.M3b = permanentForm(rules, m.MG, m.MP);
    const double M3 = std::max(m.M3a, m.M3b);
    const double Muniform = std::max(m.M1, m.M2);
    const bool point = M3 > Muniform;
    // This uses the same four governing codes as the timber writer. The tubes need no p or q of
    // the governing case, since their shear is not checked.
    m.governing = point ? (m.M3b > m.M3a ? 4 : 3) : (m.permanentGoverns ? 2 : 1);
    m.M = std::max(Muniform, M3);
    const double uG = m.permanentGoverns ? rules.gammaGPermanent : rules.gammaG;
    const double uQ = m.permanentGoverns ? rules.psiC * rules.gammaQ : rules.gammaQ;
    m.tq1 = uG * qG;
    m.tq2 = uQ * m.q2k;
    // The support force keeps the uniform case's governing factors and the reaction coefficients
    // 1.1 and 1.2, even when the point case governs the moment.
    m.N = (1.1 * m.tq1 + 1.2 * m.tq2) * L;
    m.sigma = g0 * m.M * 1e6 / (m.W * 1e3);
    r.line(2, "2.强度计算:");
    r.line(2, "最大弯矩考虑为三跨连续梁的弯矩，荷载组合按GB 51210-2016第6.2.9条取可变荷载控制与永久荷载控制的较大值:");
    r.line(2, "M$G$ = 0.1(q$11$+q$12$)l#2# = 0.1×", qG, "×", L, "#2# = ", m.MG, " kN.m；M$Q$ = 0.117q$2$l#2# = 0.117×",
           m.q2k, "×", L, "#2# = ", m.MQ, " kN.m；");
    r.line(2, "M$1$ = 1.2M$G$ + 1.4M$Q$ = ", m.M1, " kN.m；M$2$ = 1.35M$G$ + 0.98M$Q$ = ", m.M2, " kN.m；",
           governingText(m.permanentGoverns), "；");
    r.line(2, "M$P$ = 0.117×", c.load.ConcreteDumpSTD, "×", s, "×", L, "#2#+0.213×", Dec{m.p3, 1}, "×", L, " = ", m.MP,
           " kN.m；");
    r.line(2, "M$3$ = max(1.2M$G$ + 1.4M$P$, 1.35M$G$ + 0.98M$P$) = max(", m.M3a, ", ", m.M3b, ") = ", M3,
           " kN.m（集中荷载2.5kN作用于跨中，JGJ 162-2008第4.1.2条）；");
    r.line(2, "最大弯矩 M = max(M$1$, M$2$, M$3$) = ", m.M, " kN.m；");
    r.line(2, "最大支座力 N = (1.1×", m.tq1, " + 1.2×", m.tq2, ")×", L, " = ", m.N, " kN；");
    r.line(2, "截面应力 σ = γ$0$M/W = ", Dec{g0, 1}, "×", m.M, "×10#6#/", Dec{1000 * m.W, 1}, " = ", m.sigma,
           " N/mm#2#；\r\n");
    const QString strength = QStringLiteral("纵向支撑钢管的强度计算");
    const QString deflection = QStringLiteral("纵向支撑钢管的挠度计算");
    const QString advice = c.slabHigh ? QStringLiteral("建议减少钢管间距！\r\n")
                                      : QStringLiteral("建议减小脚手架\"纵距\"或\"横距\"，或减小钢管间距\r\n");
    // A lacking f skips only the strength verdict, and the deflection still runs. A lacking E, by
    // contrast, ends the method right after the deflection heading.
    if (!lackingFor(c, strength, {kF})) {
        const double f = pole.f;
        c.obj.check(
            r, strength, m.sigma <= f,
            {.pass = ReportText("纵向钢管的计算强度为 ", m.sigma, " 小于", Dec{f, 1}, " N/mm#2#,满足要求!\r\n"),
             .fail = ReportText("纵向钢管的计算强度为 ", m.sigma, " 大于", Dec{f, 1}, " N/mm#2#,不满足要求!\r\n"),
             .advice = ReportText(advice)});
    }
    const double l = 1000 * L;
    r.line(2, "3.挠度计算:");
    r.line(2, "挠度按永久荷载标准值计算(GB 51210-2016表6.1.11):");
    if (lackingFor(c, deflection, {kE})) {
        return;
    }
    const double E = pole.E;
    m.V = 0.677 * qG * std::pow(l, 4) / (100 * E * m.I * 1e4);
    const double limit = l / rules.tubeDeflectionDivisor;
    r.line(2, "V = 0.677(q$11$+q$12$)l#4#/(100EI) = 0.677×", qG, "×", Dec{l, 1}, "#4#/(100×", Dec{E / 1e5, 2},
           "×10#5#×", Dec{1e4 * m.I, 1}, ") = ", m.V, " mm；\r\n");
    c.obj.check(r, deflection, m.V <= limit,
                {.pass = ReportText("纵向钢管的最大挠度 ", m.V, " 小于 ", Dec{l, 1}, "/400 = ", limit,
                                    " mm(GB 55023-2022表4.3.5),满足要求!\r\n"),
                 .fail = ReportText("纵向钢管的最大挠度 ", m.V, " 大于 ", Dec{l, 1}, "/400 = ", limit,
                                    " mm(GB 55023-2022表4.3.5),不满足要求!\r\n"),
                 .advice = ReportText(advice)});
}

} // namespace

void writeTimberMembers(FormworkContext& c)
{
    ReportDocument& r = c.r;
    MemberResult& m = c.work.member;
    const bool round = c.ex.BoardSupportFormType == 2;
    const bool high = c.slabHigh;
    const QString name = memberName(c);
    const double s = c.wood.IntervalDistance / 1000;
    const double L = c.memberSpan;
    // The names bind by position to Loads' fields: gamma is the unit weight, t the thickness and g
    // the formwork weight, then the two live loads.
    const auto [gamma, t, g, live, dump] = loadsOf(c);
    picture(
        c, round ? QStringLiteral("FormWork\\模板支架圆木支撑.bmp") : QStringLiteral("FormWork\\模板支架方木支撑.bmp"));
    picture(c, high ? QStringLiteral("highboard\\1.2.bmp") : QStringLiteral("FormWork\\1.2.bmp"));
    r.line(2, "                       图2  楼板支撑架荷载计算单元", high ? "\r\n" : "");
    r.setTextStyle(1);
    r.line(1, "二、模板支撑", name, "的计算:\r\n");
    // The figures and heading are written before the gate, so a spoiled part still shows its title
    // and the line saying why nothing follows.
    if (partNotComputed(c, kMembersPart)) {
        return;
    }
    r.line(2, name, "按照简支梁计算，", name, "的截面力学参数为");
    r.line(2, "本算例中，", name, "的截面惯性矩I和截面抵抗矩W分别为:\r\n");
    // b, h and d are converted to cm here only to print W and I, which getParamsFromTable already
    // computed from the same conversions.
    const double b = c.wood.SectionWidth / 10;
    const double h = c.wood.SectionHeight / 10;
    const double d = c.wood.Diameter / 10;
    if (!round) {
        r.line(3, "W=", b, "×", h, "×", h, "/6 = ", Dec{m.W, 2}, " cm#3#；");
        r.line(3, "I=", b, "×", h, "×", h, "×", h, "/12 = ", Dec{m.I, 2}, " cm#4#；\r\n");
    } else {
        r.addFormat(QStringLiteral("W=%0.3f×%0.3f#3#/32=%0.3fcm#3#；"), 3, 2, {kPi, d, m.W});
        r.addFormat(QStringLiteral("I=%0.3f×%0.3f#4#/64=%0.3fcm#4#；"), 3, 2, {kPi, d, m.I});
    }
    picture(c, QStringLiteral("FormWork\\q.bmp"));
    if (high) {
        r.line(2, "                       方木楞计算简图");
    } else {
        r.line(5, name, "楞计算简图");
    }

    // These are loads per member over its spacing s in m. 25.1·0.3·0.18 = 1.3554 kN/m of slab,
    // 0.3·0.3 = 0.09 kN/m of formwork, and p1 = (2.5 + 2.0)·1.0·0.3 = 1.35 kN as one point for the
    // span.
    m.q1 = gamma * s * t;
    m.q2 = g * s;
    m.p1 = (live + dump) * L * s;
    r.line(2, "1.荷载的计算：");
    r.line(2, "(1)钢筋混凝土板自重(kN/m)：");
    r.line(3, "q$1$= ", gamma, "×", s, "×", t, " = ", m.q1, " kN/m；\r\n");
    r.line(2, "(2)模板的自重线荷载(kN/m):");
    r.line(3, "q$2$= ", g, "×", s, " = ", m.q2, " kN/m ；\r\n");
    r.line(2, "(3)活荷载为施工荷载标准值与振倒混凝土时产生的荷载(kN)：");
    r.line(3, "p$1$ = (", live, high ? "+" : " + ", dump, ")", "×", L, "×", s, " = ", m.p1, " kN；\r\n");

    // The section figures and loads are printed alike for both editions. The 2022 writer then
    // takes q1, q2 and p1 from m, and nothing below runs for it.
    if (y2022(c)) {
        writeTimberMembers2022(c);
        return;
    }
    // Bending under the design loads, against the timber's entered strength f.
    m.q = 1.2 * m.q1 + 1.2 * m.q2;
    m.p = 1.4 * m.p1;
    m.M = m.p * L / 4 + m.q * L * L / 8;
    m.N = m.p / 2 + m.q * L / 2;
    // The 2001 stress has no γ0. The slab high support prints W and its 10³ factor apart, while
    // the formwork support prints 1000·W.
    m.sigma = m.M * 1e6 / (m.W * 1e3);
    const double f = c.wood.f;
    r.line(2, "2.强度计算:");
    r.line(2, "最大弯矩考虑为静荷载与活荷载的计算值最不利分配的弯矩和，计算公式如下:");
    picture(c, QStringLiteral("formwork\\Mmax.bmp"));
    r.line(2, high ? "均布荷载   q =  1.2×(" : "均布荷载   q =  1.2 × (q$1$ +  q$2$) = 1.2×(", m.q1, " + ", m.q2,
           ") = ", m.q, " kN/m；");
    r.line(2, "集中荷载   p = 1.4×", m.p1, "=", m.p, " kN；");
    r.line(2, "最大弯距   M = Pl/4 + ql#2#/8 = ", m.p, "×", L, " /4 + ", m.q, "×", L, "#2#", "/8 = ", m.M, " kN.m；");
    r.line(2, "最大支座力 N = P/2 + ql/2 = ", m.p, high ? "/2 + " : "/2 +", m.q, "×", L, "/2 = ", m.N, " kN ；");
    if (high) {
        r.line(2, "截面应力   σ= M / w = ", m.M, "×", "10#6#", "/", Dec{m.W, 2}, "×", "10#3#", " = ", m.sigma,
               " N/mm#2#；\r\n");
    } else {
        r.line(2, "截面应力   σ= M /W = ", m.M, "×", "10#6#", "/", Dec{1000 * m.W, 2}, " = ", m.sigma,
               " N/mm#2#；\r\n");
    }
    c.obj.check(
        r, name + QStringLiteral("的计算强度"), m.sigma <= f,
        memberVerdict(
            c, ReportText(name, "的计算强度为 ", m.sigma, high ? " 小" : " 小于", Dec{f, 1}, " N/mm#2#,满足要求!\r\n"),
            ReportText(name, "的计算强度为 ", m.sigma, " 大于", Dec{f, 1}, " N/mm#2#,不满足要求!\r\n")));

    // Shear: a batten's rectangle, round timber's circle.
    m.Q = m.q * L / 2 + m.p / 2;
    r.line(2, "3.抗剪计算：");
    r.line(2, "最大剪力的计算公式如下:");
    r.line(4, "            Q = ql/2 + P/2");
    r.line(2, "截面抗剪强度必须满足:");
    r.line(4, round ? "            T = 4Q/3A < [T]\r\n" : "            T = 3Q/2bh < [T]\r\n");
    r.line(2, "其中最大剪力: Q = ", m.q, "×", L, "/2+", m.p, "/2 = ", m.Q, " kN；");
    if (!round) {
        const double bw = c.wood.SectionWidth;
        const double hw = c.wood.SectionHeight;
        m.T = 3 * m.Q * 1e3 / (2 * bw * hw);
        if (high) {
            r.line(2, "    截面抗剪强度计算值 T = 3 ×", 1000 * m.Q, "/(2 ×", bw, " ×", hw, ") = ", m.T, " N/mm#2#；");
        } else {
            r.line(2, "    截面抗剪强度计算值 T = 3 ×", m.Q, "×", "10#3#", "/(2 ", "×", bw, "×", hw, ") = ", m.T,
                   " N/mm#2#；");
        }
    } else {
        const double area = kPi * c.wood.Diameter * c.wood.Diameter / 4;
        m.T = 4 * m.Q * 1e3 / (3 * area);
        r.line(2, "    截面抗剪强度计算值 T = 4 ×", m.Q, "×", "10#3#", "/(3 ", "×", area, ") = ", m.T, " N/mm#2#；");
    }
    r.line(2, "    截面抗剪强度设计值 [T] = ", c.wood.T, " N/mm#2#；\r\n");
    if (high) {
        // Shear passes only strictly below [T], whereas bending passes at equality.
        c.obj.check(r, name + QStringLiteral("的抗剪强度"), m.T < c.wood.T,
                    memberVerdict(c, ReportText(name, "的抗剪强度为", m.T, "小于 ", c.wood.T, " ，满足要求!\r\n"),
                                  ReportText(name, "的抗剪强度为", m.T, "大于 ", c.wood.T, " ，不满足要求!\r\n")));
    } else {
        c.obj.check(r, name + QStringLiteral("的抗剪强度"), m.T < c.wood.T,
                    memberVerdict(c, ReportText(name, "的抗剪强度为 ", m.T, " 小于 ", c.wood.T, " 满足要求!\r\n"),
                                  ReportText(name, "的抗剪强度为 ", m.T, " 大于 ", c.wood.T, " 不满足要求!\r\n")));
    }

    // Deflection under the standard loads.
    const double qk = m.q1 + m.q2;
    const double pk = m.p1;
    const double l = 1000 * L;
    const double E = c.wood.E;
    const double EI = E * m.I * 1e4;
    // The deflection sums the uniform permanent part and the live point p1 at mid-span, both
    // standard values, with pk times 1000 to N. For example, l = 1000 mm allows l/250 = 4 mm.
    m.V = 5 * qk * std::pow(l, 4) / (384 * EI) + 1000 * pk * std::pow(l, 3) / (48 * EI);
    r.line(2, "4.挠度计算:");
    r.line(2,
           high ? "最大弯矩考虑为静荷载与活荷载的计算值最不利分配的挠度和，计算公式如下:"
                : "最大挠度考虑为静荷载与活荷载的计算值最不利分配的挠度和，计算公式如下:");
    picture(c, QStringLiteral("formWork\\Vmax.bmp"));
    if (high) {
        r.line(2, "    均布荷载   q = q$1$ + q$2$ = ", m.q1, "+", m.q2, "=", qk, " kN/m；");
    } else {
        r.line(2, "    均布荷载   q = q$1$ + q$2$ = ", qk, " kN/m；");
    }
    r.line(2, "    集中荷载   p = ", pk, " kN；");
    r.line(2, "    最大变形   V= 5×", qk, "×", Dec{l, 1}, "#4#", " /(384", "×", E, "×", 1e4 * m.I, ") ", "+");
    r.line(2, high ? "    " : "        ", 1000 * pk, "×", Dec{l, 1}, "#3#", " /( 48", "×", E, "×", Dec{1e4 * m.I, 1},
           ")", "  = ", m.V, " mm；\r\n");
    c.obj.check(r, name + QStringLiteral("的最大挠度"), m.V <= l / 250,
                memberVerdict(c, ReportText(name, "的最大挠度 ", m.V, " 小于 ", l, "/250,满足要求!\r\n"),
                              ReportText(name, "的最大挠度 ", m.V, " 大于 ", l, "/250,不满足要求!\r\n")));
}

void writeTubeMembers(FormworkContext& c)
{
    ReportDocument& r = c.r;
    MemberResult& m = c.work.member;
    const PoleRecord& pole = c.work.pole;
    const bool high = c.slabHigh;
    // The tubes under the slab carry their own spacing.
    const double s = c.ex.BoardSupportDistance / 1000;
    const double L = c.memberSpan;
    const auto [gamma, t, g, live, dump] = loadsOf(c);
    picture(c, high ? QStringLiteral("Highboard\\slabhigh5.bmp") : QStringLiteral("FormWork\\SlabHgh5.bmp"));
    r.line(2, "                       图1  楼板支撑架立面简图");
    picture(c, high ? QStringLiteral("Highboard\\1.2.bmp") : QStringLiteral("FormWork\\1.2.bmp"));
    r.line(2, "                       图2  楼板支撑架荷载计算单元", high ? "" : "\r\n");
    r.setTextStyle(1);
    r.line(1, "二、纵向支撑钢管的计算:\r\n");
    if (partNotComputed(c, kMembersPart)) {
        return;
    }
    const QString strength = QStringLiteral("纵向支撑钢管的强度计算");
    const QString deflection = QStringLiteral("纵向支撑钢管的挠度计算");
    // A lacking tube leaves no W or I, so both checks fail for want of data before any load is
    // printed.
    if (!lacks(c, {kTube}).isEmpty()) {
        c.obj.checkMissing(r, strength, lacks(c, {kTube}));
        c.obj.checkMissing(r, deflection, lacks(c, {kTube}));
        return;
    }
    // The member's section is the tube's own. writeSupportingTube later checks the same pole's W
    // for the supporting tube.
    m.W = pole.W;
    m.I = pole.I;
    r.line(2, "纵向钢管按照均布荷载下连续梁计算，截面力学参数为");
    r.line(2, "截面抵抗矩  w=", Dec{m.W, 2}, high ? "cm#3#" : "cm#3#；");
    r.line(2, "截面惯性矩  I=", Dec{m.I, 2}, high ? "cm#4#" : "cm#4#；");
    if (high) {
        picture(c, QStringLiteral("Highboard\\q1q2.bmp"));
    } else {
        picture(c, QStringLiteral("FormWork\\q1q2.bmp"));
        r.line(2, "                      方木楞计算简图");
    }

    // These are line loads per tube over its spacing s. q2k is a line load here, where the
    // timber's p1 is a point.
    m.q11 = gamma * s * t;
    m.q12 = g * s;
    m.q2k = (live + dump) * s;
    r.line(2, "1.荷载的计算：");
    r.line(2, high ? "(1)钢筋混凝土板自重(kN/m)：" : "(1)钢筋混凝土梁自重(kN/m)：");
    r.line(3, "q$11$= ", gamma, "×", s, "×", t, " = ", m.q11, " kN/m；\r\n");
    r.line(2, "(2)模板的自重线荷载(kN/m):");
    r.line(3, "q$12$= ", g, "×", s, " = ", m.q12, " kN/m ；\r\n");
    r.line(2, "(3)活荷载为施工荷载标准值与振倒混凝土时产生的荷载(kN)：");
    r.line(3, "q$2$ = (", live, " + ", dump, ")", "×", s, " = ", m.q2k, " kN/m；\r\n");

    if (y2022(c)) {
        writeTubeMembers2022(c);
        return;
    }
    // The 2001 form uses factors 1.2/1.4 and three-span coefficients. tq1 = 1.7345 and tq2 =
    // 1.4·1.35 = 1.89 kN/m at L = 1.0 give M = 0.1735 + 0.2211 = 0.3946 kN·m and N = (1.908 +
    // 2.268)·1.0 = 4.18 kN.
    m.tq1 = 1.2 * m.q11 + 1.2 * m.q12;
    m.tq2 = 1.4 * m.q2k;
    m.M = L * L * (0.1 * m.tq1 + 0.117 * m.tq2);
    m.N = (1.1 * m.tq1 + 1.2 * m.tq2) * L;
    m.sigma = m.M * 1e6 / (m.W * 1e3);
    const QString advice = high ? QStringLiteral("建议减少钢管间距！\r\n")
                                : QStringLiteral("建议减小脚手架\"纵距\"或\"横距\"，或减小钢管间距\r\n");
    // The two supports end their verdicts with different exclamation marks, and mark carries that
    // choice into both the pass and fail texts.
    const char* mark = high ? "！" : "!";
    r.line(2, "2.强度计算:");
    r.line(2, "最大弯矩考虑为三跨连续梁均布荷载作用下的弯矩。");
    r.line(2, "最大弯矩考虑为静荷载与活荷载的计算值最不利分配的弯矩和，计算公式如下:");
    r.line(2, "最大弯矩计算公式如下:");
    picture(c, high ? QStringLiteral("Highboard\\CAL_1_3.bmp") : QStringLiteral("formwork\\M2max.bmp"));
    if (high) {
        r.line(2, "静荷载：q$1$ =  1.2 × (q$1$ +  q$2$) = 1.2×", m.q11, "+1.2", "×", m.q12, " = ", m.tq1, " kN/m；");
    } else {
        r.line(2, "静荷载：q$1$ =  1.2 × (q$1$ +  q$2$) = 1.2×(", m.q11, "+", m.q12, ") = ", m.tq1, " kN/m；");
    }
    r.line(2, "活荷载：q$2$ = 1.4×", m.q2k, " = ", m.tq2, " kN/m；");
    r.line(2, "最大弯距 M$max$ = (", 0.1, "×", m.tq1, high ? "+" : "+0.117", high ? "0.117" : "", "×", m.tq2, " ) ",
           "×", L, "#2#", " = ", m.M, " kN.M；");
    if (high) {
        r.line(2, "最大支座力计算公式如下:");
        picture(c, QStringLiteral("Highboard\\CAL_1_5.bmp"));
    } else {
        picture(c, QStringLiteral("formwork\\CAL_1_5.bmp"));
    }
    r.line(2, "最大支座力 N = ( 1.1 ×", m.tq1, " + 1.2", "×", m.tq2, ")", "×", L, " = ", m.N, " kN ；");
    r.line(2, high ? "截面应力  σ= M/W= " : "截面应力  σ= M / W = ", m.M, "×", "10#6#", "/", Dec{1000 * m.W, 1}, " = ",
           m.sigma, " N/mm#2#；\r\n");
    if (!lackingFor(c, strength, {kF})) {
        const double f = pole.f;
        c.obj.check(r, strength, m.sigma <= f,
                    {.pass = ReportText("纵向钢管的计算强度为 ", m.sigma, high ? "小于" : " 小于", Dec{f, 1},
                                        " N/mm#2#,满足要求", mark, "\r\n"),
                     .fail = ReportText("纵向钢管的计算强度为 ", m.sigma, " 大于", Dec{f, 1}, " N/mm#2#,不满足要求",
                                        mark, "\r\n"),
                     .advice = ReportText(advice)});
    }

    const double q1k = m.q11 + m.q12;
    const double l = 1000 * L;
    r.line(2, "3.挠度计算:");
    r.addBlankLine();
    r.line(2, "计算公式如下:");
    picture(c, high ? QStringLiteral("Highboard\\V2max.bmp") : QStringLiteral("formWork\\V2max.bmp"));
    if (high) {
        r.line(2, "静荷载 q$1$ = q$11$ + q$12$ = ", m.q11, "+", m.q12, "=", q1k, " kN/m；");
        r.line(2, "活荷载 q$2$ = ", m.q2k, " kN/m；");
    } else {
        r.line(2, "静荷载 q$1$ = q$11$ + q$12$ = ", q1k, " kN/m");
        r.line(2, "活荷载 q$2$ = ", m.q2k, " kN/m");
    }
    r.line(2, "三跨连续梁均布荷载作用下的最大挠度");
    if (lackingFor(c, deflection, {kE})) {
        return;
    }
    const double E = pole.E;
    // The deflection takes the permanent line load with 0.677 and the live line load with 0.990,
    // both standard. The check needs V below both l/150 and 10 mm. At l = 1800 mm, l/150 is 12, so
    // 10 mm governs.
    m.V = (0.677 * q1k + 0.990 * m.q2k) * std::pow(l, 4) / (100 * E * m.I * 1e4);
    r.line(2, "V= (0.677×", q1k, "+0.990", "×", m.q2k, ")", "×", Dec{l, 1}, "#4#/", "( 100", "×", Dec{E / 1e5, 2}, "×",
           "10#5#", "×", Dec{1e4 * m.I, 1}, " ) =", m.V, " mm；\r\n");
    c.obj.check(r, deflection, m.V < l / 150 && m.V < 10,
                {.pass = ReportText("支撑钢管的最大挠度小于", l, "/150与10 mm,满足要求", mark, "\r\n"),
                 .fail = ReportText("支撑钢管的最大挠度大于", l, "/150与10 mm,不满足要求", mark, "\r\n"),
                 .advice = ReportText(advice)});
}

// ---- Section 三: the supporting tube ----

bool solveSupportingTube(CalculationObject& obj, ReportDocument& r, double span, const TubeSection& tube,
                         SupportResult& sr)
{
    // Models the tube over its span as a three-span beam with P repeated every sr.spacing mm. If
    // the solver rejects the layout, the method reports an input error and returns false.
    // sr.solved is set only on success, and the fastener section reads it.
    FrameSolver solver;
    const SolveStatus status
        = solver.solveThreeSpanBeam({.span = span, .spacing = sr.spacing, .A = tube.A, .I = tube.I, .P = sr.P});
    if (status != SolveStatus::Solved) {
        obj.inputError(r, ReportText(QStringLiteral("支撑钢管的跨度与荷载间距不能构成梁的计算模型，无法计算！")),
                       ReportText(QStringLiteral("请检查横向间距与板底支撑的间隔距离。")));
        return false;
    }
    sr.solved = true;
    // The sketch takes the load spacing in m, while the solver was given it in mm.
    pasteThreeSpanSketch(r, span, sr.spacing / 1000);
    r.line(2, "                       支撑钢管计算简图   \r\n\r\n");
    pasteForceDiagram(r, solver.bendingMoment(), false, span);
    r.line(2, "                       支撑钢管计算弯矩图(kN.m) \r\n\r\n");
    pasteDeflectionDiagram(r, solver.deflection(), span);
    r.line(2, "                       支撑钢管计算变形图(mm) \r\n\r\n");
    pasteForceDiagram(r, solver.shearingForce(), true, span);
    r.line(2, "                       支撑钢管计算剪力图(kN)   \r\n\r\n");
    // Mmax, Vmax and Qmax are the solver's extremes. Qmax later becomes the fastener's R, and Vmax
    // is rescaled in 2022.
    sr.Mmax = solver.maxMoment();
    sr.Vmax = solver.maxDeflection();
    sr.Qmax = solver.maxReaction();
    // σ here carries no γ0. The 2022 writer recomputes it with γ0 from the same Mmax.
    sr.sigma = sr.Mmax * 1e6 / (tube.W * 1e3);
    r.line(2, "最大弯矩 M$max$ = ", sr.Mmax, " kN.m ；");
    r.line(2, "最大变形 V$max$ = ", sr.Vmax, " mm ；");
    r.line(2, "最大支座力 Q$max$ = ", sr.Qmax, " kN ；");
    return true;
}

namespace {

// The 2022 verdicts of the supporting tube: σ = γ0M/W against f, and the deflection under the permanent standard
// loads (the model is linear: the design deflection scaled by Pk/P) against l/400; both failures share one
// conclusion.
void writeSupportingTube2022(FormworkContext& c)
{
    ReportDocument& r = c.r;
    SupportResult& sr = c.work.support;
    const MemberResult& m = c.work.member;
    const PoleRecord& pole = c.work.pole;
    const double g0 = c.work.gamma0;
    sr.sigma = g0 * sr.Mmax * 1e6 / (pole.W * 1e3);
    r.line(2, "截面应力 σ = γ$0$M$max$/W = ", Dec{g0, 1}, "×", sr.Mmax, "×10#6#/", Dec{1000 * pole.W, 1}, " = ",
           sr.sigma, " N/mm#2#；");
    const bool tubes = c.ex.BoardSupportFormType == 1;
    // Pk is the permanent standard part of P: 1.1(q11 + q12)L for tubes, the reaction coefficient
    // used in N, and (q1 + q2)L for timber. With Vmax 2.0 mm under P = 4.0 kN and Pk = 3.0 kN, V =
    // 1.5 mm.
    const double Pk = tubes ? 1.1 * (m.q11 + m.q12) * c.memberSpan : (m.q1 + m.q2) * c.memberSpan;
    // A P of zero or less leaves no ratio, so the deflection is taken as 0 and passes.
    const double Vk = sr.P > 0 ? sr.Vmax * Pk / sr.P : 0;
    sr.Vmax = Vk;
    r.line(2, "挠度按永久荷载标准值计算：P$k$ = ", Pk, " kN，最大变形 V = ", Vk, " mm；\r\n");
    const QString strength = QStringLiteral("支撑钢管的强度计算");
    const QString deflection = QStringLiteral("支撑钢管的挠度计算");
    bool failed = false;
    if (!lackingFor(c, strength, {kF})) {
        const double f = pole.f;
        if (sr.sigma <= f) {
            r.text(2, 2, "支撑钢管的计算强度 ", sr.sigma, " 小于 ", f, " N/mm#2#,满足要求!\r\n");
        } else {
            const ReportText text("支撑钢管的计算强度 ", sr.sigma, " 大于 ", f, " N/mm#2#,不满足要求!");
            r.text(5, 2, text, "\r\n");
            c.obj.failCheck(strength, text);
            failed = true;
        }
    }
    // The limit is over the tube span in mm: 900 mm / 400 = 2.25 mm.
    const double l = 1000 * c.tubeSpan;
    const double limit = l / c.rules.tubeDeflectionDivisor;
    if (Vk <= limit) {
        r.text(2, 2, "支撑钢管的最大挠度 ", Vk, " 小于 ", Dec{l, 1}, "/400 = ", limit, " mm,满足要求!\r\n");
    } else {
        const ReportText text("支撑钢管的最大挠度 ", Vk, " 大于 ", Dec{l, 1}, "/400 = ", limit, " mm,不满足要求!");
        r.text(5, 2, text, "\r\n");
        // When strength already failed, the deflection records only its name and adds its text
        // under that conclusion instead of opening another through failCheck.
        if (failed) {
            c.obj.recordFailure(deflection);
            c.obj.conclusionBuffer().addText(ReportText(QStringLiteral("  "), text), 5, 2);
        } else {
            c.obj.failCheck(deflection, text);
        }
        failed = true;
    }
    // A single advice line follows one or both failures, both in the book and in the conclusions.
    if (failed) {
        r.text(5, 2, QStringLiteral("建议减少木方或钢管间距，或立杆间距。\r\n"));
        c.obj.conclusionBuffer().addText(QStringLiteral("  建议减少木方或钢管间距，或立杆间距。"), 5, 2);
    }
}

} // namespace

void writeSupportingTube(FormworkContext& c)
{
    ReportDocument& r = c.r;
    SupportResult& sr = c.work.support;
    const MemberResult& m = c.work.member;
    if (partNotComputed(c, kSupportPart)) {
        return;
    }
    const QString strength = QStringLiteral("支撑钢管的强度计算");
    const QString deflection = QStringLiteral("支撑钢管的挠度计算");
    const bool tubes = c.ex.BoardSupportFormType == 1;
    // Tubes stop before P when the tube is lacking. Timber books print P from the members first
    // and stop after it.
    if (tubes && !lacks(c, {kTube}).isEmpty()) {
        c.obj.checkMissing(r, strength, lacks(c, {kTube}));
        c.obj.checkMissing(r, deflection, lacks(c, {kTube}));
        return;
    }
    r.line(2, "支撑钢管按照集中荷载作用下的三跨连续梁计算；");
    if (tubes) {
        // Tubes hand their support force N on as P, spaced at the board tube spacing in mm.
        sr.P = m.N;
        sr.spacing = c.ex.BoardSupportDistance;
        if (c.slabHigh) {
            r.line(2, "集中荷载P取纵向板底支撑传递力，P取最大支座反力", sr.P, "kN");
        } else {
            r.line(2, "集中荷载P取纵向板底支撑传递力，P = ", sr.P, " kN； ");
        }
    } else if (y2022(c)) {
        // The uniform case's governing form: the 2.5 kN point is the members' alone.
        const FormworkRules& rules = c.rules;
        const double gG = m.permanentGoverns ? rules.gammaGPermanent : rules.gammaG;
        const double gQ = m.permanentGoverns ? rules.psiC * rules.gammaQ : rules.gammaQ;
        // P equals the member's N, which writeTimberMembers2022 formed with these same factors.
        // The line only prints its terms again.
        sr.P = m.N;
        sr.spacing = c.wood.IntervalDistance;
        r.line(2, "集中荷载P取纵向板底支撑传递力，P = ", Verbatim{realToText(gG)}, "×", m.q1 + m.q2, "×", c.memberSpan,
               " + ", Verbatim{realToText(gQ)}, "×", m.p1, " = ", sr.P, " kN； ");
    } else {
        // In 2001, P = qL + p is the whole member load, twice N = p/2 + qL/2. The example gives
        // 1.7345·1.0 + 1.89 = 3.62 kN.
        sr.P = m.q * c.memberSpan + m.p;
        sr.spacing = c.wood.IntervalDistance;
        r.line(2, "集中荷载P取纵向板底支撑传递力，P = ", m.q, "×", c.memberSpan, " + ", m.p, " = ", sr.P, " kN； ");
    }
    if (!lacks(c, {kTube}).isEmpty()) {
        c.obj.checkMissing(r, strength, lacks(c, {kTube}));
        c.obj.checkMissing(r, deflection, lacks(c, {kTube}));
        return;
    }
    const PoleRecord& pole = c.work.pole;
    r.line(2, "  \r\n");
    // A rejected layout ends here, and neither verdict nor any 2022 rescaling follows.
    if (!solveSupportingTube(c.obj, r, c.tubeSpan, pole, sr)) {
        return;
    }
    if (y2022(c)) {
        writeSupportingTube2022(c);
        return;
    }
    if (c.slabHigh) {
        r.line(2, "截面应力 σ= ", sr.Mmax, "×", "10#6#", "/", 1000 * pole.W, "=", sr.sigma, " N/mm#2# ；\r\n");
    } else {
        r.line(2, "截面应力 σ= ", sr.sigma, " N/mm#2#；\r\n");
    }

    const QString advice = QStringLiteral("建议减少木方或钢管间距，或立杆间距。\r\n");
    bool failed = false;
    if (!lackingFor(c, strength, {kF})) {
        const double f = pole.f;
        // The 2001 tests are strict: σ equal to f fails, as does a deflection equal to either
        // bound.
        if (sr.sigma < f) {
            r.text(2, 2, "支撑钢管的计算强度小于 ", f, " N/mm#2#,满足要求!\r\n");
        } else {
            const ReportText text("支撑钢管的计算强度大于 ", f, " N/mm#2#,不满足要求!");
            r.text(5, 2, text, "\r\n");
            c.obj.failCheck(strength, text);
            failed = true;
        }
    }
    const double limit = 1000 * c.tubeSpan;
    // Both bounds must hold. limit is the tube span in mm: 1200 mm gives 8 mm, which is tighter
    // than 10 mm.
    if (sr.Vmax < limit / 150 && sr.Vmax < 10) {
        r.text(2, 2, "支撑钢管的最大挠度小于", limit, "/150与10 mm,满足要求!\r\n");
    } else {
        const ReportText text("支撑钢管的最大挠度大于", limit, "/150与10 mm,不满足要求!");
        r.text(5, 2, text, "\r\n");
        // Both failures share one conclusion.
        if (failed) {
            c.obj.recordFailure(deflection);
            c.obj.conclusionBuffer().addText(ReportText(QStringLiteral("  "), text), 5, 2);
        } else {
            c.obj.failCheck(deflection, text);
        }
        failed = true;
    }
    if (failed) {
        r.text(5, 2, advice);
        c.obj.conclusionBuffer().addText(QStringLiteral("  建议减少木方或钢管间距，或立杆间距。"), 5, 2);
    }
}

// ---- Section 四: the fastener ----

namespace {

// Filled with Rc2, the coefficient and their product. It serves the twin capacity line and both
// single-fastener failures below.
const QString kDoubleFastenerLine = QStringLiteral(
    "按照《建筑施工扣件式钢管脚手架安全技术规范培训讲座》方柯主编，P96页，双扣件承载力设计值取%0.2fkN，\r\n"
    "        按照扣件抗滑承载力系数%0.2f，该工程实际的旋转双扣件承载力取值为%0.2fkN 。");

} // namespace

double fastenerCapacityLine(ReportDocument& r, bool twin, const FastenerCapacity& capacity, double coefficient)
{
    if (twin) {
        // Returns the capacity times the coefficient: Rc2 for twin, Rc1 for single. Rc1 = 8.0 with
        // 0.8 gives 6.4 kN.
        r.addFormat(kDoubleFastenerLine, 2, 2, {capacity.Rc2, coefficient, capacity.Rc2 * coefficient});
        return capacity.Rc2 * coefficient;
    }
    r.addFormat(QStringLiteral("按规范表5.1.7,直角、旋转单扣件承载力取值为%0.2fkN，按照扣件抗滑承载力系数%0.2f，\r\n"
                               "        该工程实际的旋转单扣件承载力取值为%0.2fkN。"),
                2, 2, {capacity.Rc1, coefficient, capacity.Rc1 * coefficient});
    return capacity.Rc1 * coefficient;
}

void fastenerVerdict(CalculationObject& obj, ReportDocument& r, bool twin, double R, const FastenerCapacity& capacity,
                     double coefficient)
{
    const double Rc2 = capacity.Rc2;
    // Rd is the chosen fastener's capacity. Rc2·coefficient is always computed too, because a
    // failing single fastener is tested against the twin.
    const double Rd = twin ? Rc2 * coefficient : capacity.Rc1 * coefficient;
    if (twin) {
        // The twin passes only when its capacity exceeds R strictly, and it has no further
        // fallback.
        if (Rd > R) {
            r.addFormat(QStringLiteral("R < %0.2f kN,所以双扣件抗滑承载力的设计计算满足要求! \r\n"), 2, 2, {Rd});
        } else {
            const ReportText text("双扣件抗滑承载力的设计计算不满足要求，所以建议减小立杆间距!");
            r.text(5, 2, text, "\r\n");
            obj.failCheck(QStringLiteral("双扣件抗滑承载力的设计计算"), text);
        }
        return;
    }
    // Take Rc1 8, Rc2 12 and coefficient 0.8, so 6.4 and 9.6 kN. R = 5 passes. R = 7 fails single
    // but is below 9.6, so a double fastener is proposed. R = 10 fails both, and the advice turns
    // to the pole spacing.
    if (R < Rd) {
        r.addFormat(QStringLiteral("R < %0.2f kN , 单扣件抗滑承载力的设计计算满足要求!  \r\n"), 2, 2, {Rd});
    } else if (Rc2 * coefficient > R) {
        r.addFormat(QStringLiteral(
                        "R > %0.2f kN 且R < %0.2f kN,所以单扣件抗滑承载力的设计计算不满足要求!建议采用双扣件！ \r\n"),
                    5, 2, {Rd, Rc2 * coefficient});
        r.addFormat(kDoubleFastenerLine, 5, 2, {Rc2, coefficient, Rc2 * coefficient});
        obj.failCheck(QStringLiteral("单扣件抗滑承载力的设计计算"),
                      ReportText("单扣件抗滑承载力的设计计算不满足要求!建议采用双扣件或者减少立杆间距!"));
    } else {
        const ReportText text(
            "单扣件抗滑承载力的设计计算不满足要求，且不满足双扣件抗滑承载力设计要求，所以建议减小立杆间距!");
        r.text(5, 2, text, "\r\n");
        r.addFormat(kDoubleFastenerLine, 5, 2, {Rc2, coefficient, Rc2 * coefficient});
        obj.failCheck(QStringLiteral("单扣件抗滑承载力的设计计算"), text);
    }
}

namespace {

// The 2022 fastener of a support frame: its capacity lines, then γ0R against it (see WriteFastener2022).
void writeFastenerSlip2022(FormworkContext& c)
{
    const bool twin = c.ex.fastenerType != 0;
    const QString check
        = twin ? QStringLiteral("双扣件抗滑承载力的设计计算") : QStringLiteral("单扣件抗滑承载力的设计计算");
    if (lackingFor(c, check, {kRc})) {
        return;
    }
    // formulaLines is true only for the formwork support; the slab high support omits the formula
    // block.
    writeFastener2022(c.obj, c.r, twin, c.work.fastener, c.ex.fasternerCoefficient, !c.slabHigh, c.work.support.solved,
                      c.work.support.Qmax, c.work.gamma0);
}

} // namespace

void writeFastener2022(CalculationObject& obj, ReportDocument& r, bool twin, const FastenerCapacity& cap,
                       double coefficient, bool formulaLines, bool solved, double R, double gamma0)
{
    const QString check
        = twin ? QStringLiteral("双扣件抗滑承载力的设计计算") : QStringLiteral("单扣件抗滑承载力的设计计算");
    r.line(2, "按JGJ 130-2011表5.1.7，直角、旋转单扣件抗滑承载力设计值取", Dec{cap.Rc1, 2},
           "kN；按GB 51210-2016表6.1.7-1，双扣件取", Dec{cap.Rc2, 2}, "kN。");
    // Both capacities are printed whichever fastener is chosen. twin decides which one γ0R is
    // compared with.
    const double single = cap.Rc1 * coefficient;
    const double twice = cap.Rc2 * coefficient;
    r.line(2, "按照扣件抗滑承载力系数", Dec{coefficient, 2}, "，该工程实际的单扣件承载力取值为", Dec{single, 2},
           "kN，双扣件承载力取值为", Dec{twice, 2}, "kN。");
    r.addBlankLine();
    if (formulaLines) {
        r.line(2, "纵向或横向水平杆与立杆连接时，扣件的抗滑承载力按照下式计算(规范5.2.5):\r\n");
        r.line(2, "                            γ$0$R ≤ R$c$\r\n");
        r.line(2, "其中 Rc -- 扣件抗滑承载力设计值,取", Dec{twin ? twice : single, 2}, " kN；");
        r.line(2, "          R-------纵向或横向水平杆传给立杆的竖向作用力设计值; ");
    }
    // Without a solved supporting tube there is no R, so the verdict is skipped after the capacity
    // lines.
    if (!solved) {
        r.addText(QStringLiteral("支撑钢管未能计算，最大支座反力R无法得到，扣件抗滑承载力未作验算！\r\n"), 5, 2);
        return;
    }
    // Here γ0R passes at equality, unlike the strict 2001 tests. With γ0 = 1.1 and R = 6.0, γ0R is
    // 6.6 against 6.4 single and 9.6 twin, so a single fastener is told to become double.
    const double gR = gamma0 * R;
    r.line(2, "计算中R取最大支座反力,R= ", R, " kN；γ$0$R = ", Dec{gamma0, 1}, "×", R, " = ", gR, " kN；\r\n");
    if (twin) {
        if (gR <= twice) {
            r.addFormat(QStringLiteral("γ$0$R ≤ %0.2f kN,所以双扣件抗滑承载力的设计计算满足要求! \r\n"), 2, 2, {twice});
        } else {
            const ReportText text("双扣件抗滑承载力的设计计算不满足要求，所以建议减小立杆间距!");
            r.text(5, 2, text, "\r\n");
            obj.failCheck(check, text);
        }
        return;
    }
    if (gR <= single) {
        r.addFormat(QStringLiteral("γ$0$R ≤ %0.2f kN , 单扣件抗滑承载力的设计计算满足要求!  \r\n"), 2, 2, {single});
    } else if (gR <= twice) {
        r.addFormat(QStringLiteral("γ$0$R > %0.2f kN 且γ$0$R ≤ %0.2f kN,所以单扣件抗滑承载力的设计计算不满足要求!"
                                   "建议采用双扣件！ \r\n"),
                    5, 2, {single, twice});
        obj.failCheck(check, ReportText("单扣件抗滑承载力的设计计算不满足要求!建议采用双扣件或者减少立杆间距!"));
    } else {
        const ReportText text(
            "单扣件抗滑承载力的设计计算不满足要求，且不满足双扣件抗滑承载力设计要求，所以建议减小立杆间距!");
        r.text(5, 2, text, "\r\n");
        obj.failCheck(check, text);
    }
}

void writeFastenerSlip(FormworkContext& c)
{
    ReportDocument& r = c.r;
    if (partNotComputed(c, kSlipPart)) {
        return;
    }
    if (y2022(c)) {
        writeFastenerSlip2022(c);
        return;
    }
    const double coefficient = c.ex.fasternerCoefficient;
    const bool twin = c.ex.fastenerType != 0;
    const QString check
        = twin ? QStringLiteral("双扣件抗滑承载力的设计计算") : QStringLiteral("单扣件抗滑承载力的设计计算");
    if (!twin && lackingFor(c, check, {kRc})) {
        return;
    }
    // Rd is printed both as the capacity line's result and as Rc in the formula block.
    const double Rd = fastenerCapacityLine(r, twin, c.work.fastener, coefficient);
    r.addBlankLine();
    // Only the formwork support prints the formula block. The slab high support goes straight to
    // R.
    if (!c.slabHigh) {
        r.line(2, "纵向或横向水平杆与立杆连接时，扣件的抗滑承载力按照下式计算(规范5.2.5):\r\n");
        r.line(2, "                            R ≤ R$c$\r\n");
        r.addFormat(QStringLiteral("其中 Rc -- 扣件抗滑承载力设计值,取%0.2f kN；"), 3, 2, {Rd});
        r.line(2, "          R-------纵向或横向水平杆传给立杆的竖向作用力设计值; ");
    }
    if (!c.work.support.solved) {
        r.addText(QStringLiteral("支撑钢管未能计算，最大支座反力R无法得到，扣件抗滑承载力未作验算！\r\n"), 5, 2);
        return;
    }
    // R is the supporting tube's largest reaction, the force the fastener transfers to the pole.
    const double R = c.work.support.Qmax;
    if (c.slabHigh) {
        r.line(2, "纵向或横向水平杆传给立杆的竖向作用力设计值 R= ", R, " kN；\r\n");
    } else {
        r.line(2, "计算中R取最大支座反力,R= ", R, " kN；\r\n");
    }
    fastenerVerdict(c.obj, r, twin, R, c.work.fastener, coefficient);
}

// ---- Section 五: the standing tube's axial force ----

namespace {

// The 2022 axial force: gk of the support frame (JGJ 130-2011 Table A.0.3), the two variable loads apart and both
// forms of GB 51210-2016 §6.2.11, the larger used for every segment.
void writeAxial2022(FormworkContext& c)
{
    ReportDocument& r = c.r;
    AxialLoad& a = c.work.axial;
    const FormworkRules& rules = c.rules;
    const double H = c.ex.high;
    const double La = c.memberSpan;
    const double Lb = c.tubeSpan;
    const double g = c.load.DeadWeightOfFormWork;
    const double gamma = c.load.DeadWeightOfSteelAndConcrete;
    const double t = c.load.HeightOfFloorBoard;
    const double q1 = c.load.ConstructStd;
    const double q2 = c.load.ConcreteDumpSTD;
    r.line(2, "作用于模板支架的荷载包括永久荷载和可变荷载(不计风荷载)。\r\n");
    r.line(2, "1.永久荷载标准值包括以下内容：");
    r.line(2, "(1)脚手架的自重(kN)：");
    // Without gk, neither NG1 nor NG nor N can be formed. The other loads are still printed, and
    // the method stops before the design force.
    const bool gkLacking = !lacks(c, {kGk2022}).isEmpty();
    if (gkLacking) {
        r.line(4, "N$G1$：参考数据表中缺少", kGk2022, "的取值，无法计算；\r\n");
    } else {
        a.NG1 = c.work.pole.gk * H;
        r.line(4, "N$G1$ = g$k$H = ", Dec{c.work.pole.gk, 4}, "×", H, " = ", a.NG1, " kN；");
        r.line(2, "g$k$按JGJ 130-2011表A.0.3取值(步距", Dec{c.ex.h, 2}, "m，横距", Dec{Lb, 2}, "m，纵距", Dec{La, 2},
               "m)。\r\n");
    }
    // Each pole carries the tributary area La·Lb. At 1.0 by 1.0 m: 0.3 kN of formwork and
    // 25.1·0.18 = 4.518 kN of slab.
    a.NG2 = g * La * Lb;
    r.line(2, "(2)模板的自重(kN)：");
    r.line(4, "N$G2$ = ", g, "×", La, "×", Lb, " = ", a.NG2, " kN；\r\n");
    a.NG3 = gamma * t * La * Lb;
    r.line(2, "(3)钢筋混凝土楼板自重(kN)：");
    r.line(4, "N$G3$ = ", gamma, "×", t, "×", La, "×", Lb, " = ", a.NG3, " kN；\r\n");
    // The two variable loads stay apart because ψc reduces only the vibration load in the variable
    // form.
    a.NQ1 = q1 * La * Lb;
    a.NQ2 = q2 * La * Lb;
    a.NQ = a.NQ1 + a.NQ2;
    if (gkLacking) {
        r.line(2, "经计算得到，永久荷载标准值 N$G$：参考数据表中缺少", kGk2022, "的取值，无法计算；\r\n");
    } else {
        a.NG = a.NG1 + a.NG2 + a.NG3;
        r.line(2, "经计算得到，永久荷载标准值 N$G$ = N$G1$+N$G2$+N$G3$ = ", a.NG, " kN；\r\n");
    }
    r.line(2, "2.可变荷载标准值：");
    r.line(4, "施工荷载 N$Q1$ = ", q1, "×", La, "×", Lb, " = ", a.NQ1, " kN；");
    r.line(4, "振捣混凝土时产生的荷载 N$Q2$ = ", q2, "×", La, "×", Lb, " = ", a.NQ2, " kN；\r\n");
    r.line(2, "3.立杆的轴向压力设计值(GB 51210-2016第6.2.11条)：");
    if (gkLacking) {
        r.line(2, "         N：参考数据表中缺少", kGk2022, "的取值，无法计算；\r\n");
        return;
    }
    // NG = 10, NQ1 = 2.5 and NQ2 = 2.0 give N1 = 12 + 1.4·3.9 = 17.46 and N2 = 13.5 + 0.98·4.5 =
    // 17.91. So N = 17.91 kN, permanent-governed, and both segments use it.
    a.N1 = rules.gammaG * a.NG + rules.gammaQ * (a.NQ1 + rules.psiC * a.NQ2);
    a.N2 = rules.gammaGPermanent * a.NG + rules.psiC * rules.gammaQ * (a.NQ1 + a.NQ2);
    a.N = std::max(a.N1, a.N2);
    r.line(4, "N$1$ = 1.2N$G$+1.4(N$Q1$+0.7N$Q2$) = 1.2×", a.NG, "+1.4×(", a.NQ1, "+0.7×", a.NQ2, ") = ", a.N1,
           " kN；");
    r.line(4, "N$2$ = 1.35N$G$+0.98(N$Q1$+N$Q2$) = 1.35×", a.NG, "+0.98×(", a.NQ1, "+", a.NQ2, ") = ", a.N2, " kN；");
    r.line(4, "N = max(N$1$,N$2$) = ", a.N, " kN，", governingText(a.N2 > a.N1),
           "；顶部立杆段与非顶部立杆段均取此轴力(偏于安全)。\r\n");
}

} // namespace

void writeAxialForce(FormworkContext& c)
{
    ReportDocument& r = c.r;
    AxialLoad& a = c.work.axial;
    if (partNotComputed(c, kAxialPart)) {
        return;
    }
    if (y2022(c)) {
        writeAxial2022(c);
        return;
    }
    const double H = c.ex.high;
    const double La = c.memberSpan; // the 纵距 and the 横距
    const double Lb = c.tubeSpan;
    const double g = c.load.DeadWeightOfFormWork;
    const double gamma = c.load.DeadWeightOfSteelAndConcrete;
    const double t = c.load.HeightOfFloorBoard;
    const double live = c.load.ConstructStd;
    const double dump = c.load.ConcreteDumpSTD;
    r.line(2, "作用于模板支架的荷载包括静荷载、活荷载和风荷载。\r\n");
    r.line(2, "1.静荷载标准值包括以下内容：");
    r.line(2, "(1)脚手架的自重(kN)：");
    // In 2001 the lack is tested under kGk. The same NG1 feeds the slab section later.
    const bool gkLacking = !lacks(c, {kGk}).isEmpty();
    if (gkLacking) {
        r.line(4, "N$G1$：参考数据表中缺少", kGk, "的取值，无法计算；\r\n");
    } else {
        a.NG1 = c.work.pole.gk * H;
        if (c.slabHigh) {
            r.line(4, "N$G1$ = ", c.work.pole.gk, "×", H, " = ", a.NG1, " kN；");
            r.line(2, "钢管的自重计算参照《扣件式规范》附录A 双排架自重标准值，设计人员可根据情况修改。\r\n");
        } else {
            r.line(4, "N$G1$ = ", c.work.pole.gk, "×", H, " = ", a.NG1, " kN；\r\n");
        }
    }
    a.NG2 = g * La * Lb;
    r.line(2, "(2)模板的自重(kN)：");
    r.line(4, "N$G2$ = ", g, "×", La, "×", Lb, " = ", a.NG2, " kN；\r\n");
    a.NG3 = gamma * t * La * Lb;
    r.line(2, "(3)钢筋混凝土楼板自重(kN)：");
    r.line(4, "N$G3$ = ", gamma, "×", t, "×", La, "×", Lb, " = ", a.NG3, " kN；\r\n");
    // Both live loads are at full value in one sum. The wind load named in the heading does not
    // enter N.
    a.NQ = (live + dump) * Lb * La;
    if (gkLacking) {
        r.line(2, "经计算得到，静荷载标准值 N$G$：参考数据表中缺少", kGk, "的取值，无法计算；\r\n");
    } else {
        a.NG = a.NG1 + a.NG2 + a.NG3;
        r.line(2, "经计算得到，静荷载标准值 N$G$ = N$G1$+N$G2$+N$G3$ = ", a.NG, " kN；\r\n");
    }
    r.line(2, "2.活荷载为施工荷载标准值与振倒混凝土时产生的荷载。\r\n");
    r.line(2, "经计算得到，活荷载标准值 N$Q$ = (", live, "+", dump, " ) ", "×", Lb, "×", La, " = ", a.NQ, " kN；\r\n");
    r.line(2, "3.不考虑风荷载时,立杆的轴向压力设计值计算公式");
    if (gkLacking) {
        r.line(2, "         N：参考数据表中缺少", kGk, "的取值，无法计算；\r\n");
        return;
    }
    // Single 2001 form: NG = 10 and NQ = 4.5 give N = 12 + 6.3 = 18.3 kN.
    a.N = 1.2 * a.NG + 1.4 * a.NQ;
    r.line(2, "         N = 1.2N$G$ + 1.4N$Q$ = ", a.N, " kN；\r\n");
}

// ---- Section 六: the standing tube's stability ----

namespace {

int slenderness(double l0, double i)
{
    // l0 in m becomes mm, and i in cm becomes mm. l0 = 2.5 and i = 1.59 give 2500/15.9 = 157.23,
    // stored as the integer 157 after roundHalfEven.
    return static_cast<int>(roundHalfEven(1000 * l0 / (10 * i)));
}

// The slenderness gate of formula n: at or above the limit the formula's φ and σ are not computed. The slab high
// support writes only the message.
bool tooSlender(FormworkContext& c, int n, int lambda)
{
    // The limit follows the row count: 230 for LineCount 0 and 210 otherwise. A λ equal to the
    // limit already fails.
    const int limit = c.ex.LineCount == 0 ? 230 : 210;
    if (lambda < limit) {
        return false;
    }
    const ReportText heading("公式(", Int{n}, ")的计算结果：");
    const QString message = limit == 230
        ? QStringLiteral("杆件长细比超过JGJ130-2001第14页表5.1.9规定，l$o$/i>230，不满足要求！"
                         "建议减小立杆间距,或者减小立杆步距！")
        : QStringLiteral("杆件长细比超过JGJ130-2001第14页表5.1.9规定，l$o$/i>210， 不满足要求！"
                         "建议减小立杆间距,或者减小立杆步距！");
    if (!c.slabHigh) {
        c.r.line(2, heading);
    }
    c.r.text(5, 2, message, "\r\n");
    c.obj.failCheck(QStringLiteral("公式(%1)的杆件长细比").arg(n), heading, ReportText(message));
    return true;
}

// φ, σ and the verdict of formula n.
void stabilityOf(FormworkContext& c, int n, StabilityFormula& s)
{
    ReportDocument& r = c.r;
    const PoleRecord& pole = c.work.pole;
    const bool high = c.slabHigh;
    // φ is looked up from the λ the caller stored in s, so the caller must set s.lambda first.
    s.phi = referenceData().getPhi(s.lambda);
    const QString check = QStringLiteral("公式(%1)的立杆稳定性计算").arg(n);
    // A λ beyond the φ table fails the formula for want of data, naming that λ.
    if (missing(s.phi)) {
        c.obj.checkMissing(r, check, {QStringLiteral("长细比λ=%1的稳定系数φ").arg(s.lambda)});
        return;
    }
    if (lackingFor(c, check, {kF})) {
        return;
    }
    const double N = c.work.axial.N;
    // σ = N/(φA), with N times 1000 to newtons and A in cm² times 100 to mm². N = 18.3 kN, φ = 0.3
    // and A = 5.06 give 18300/151.8 = 120.55 N/mm². No γ0 enters the 2001 formulas.
    s.sigma = 1000 * N / (s.phi * 100 * pole.A);
    const double f = pole.f;
    if (high) {
        r.line(2, "由长细比 Lo/i  的结果查表得到轴心受压立杆的稳定系数φ= ", s.phi, " ；");
        r.line(2, "钢管立杆受压强度计算值 ；σ=", 1000 * N, "/（", s.phi, "×", 100 * pole.A, "） = ", s.sigma,
               " N/mm#2#；\r\n");
    } else {
        r.line(2, "由长细比 l$o$/i  的结果查表得到轴心受压立杆的稳定系数φ= ", s.phi, " ；");
        r.line(2, n == 1 ? "钢管立杆受压强度计算值 ；σ=" : "钢管立杆受压强度计算值；σ=", 1000 * N, "/(", s.phi, "×",
               100 * pole.A, ") = ", s.sigma, " N/mm#2#；\r\n");
    }
    // A σ equal to f fails.
    if (s.sigma < f) {
        if (high) {
            r.text(2, 2, "立杆稳定性计算 σ= ", s.sigma, " N/mm#2# 小于 [f] = ", f, "满足要求！\r\n");
        } else {
            r.text(2, 2, "立杆稳定性计算 σ= ", s.sigma, " 小于 [f]= ", f, "满足要求！\r\n");
        }
        return;
    }
    const ReportText fail = high ? ReportText("立杆稳定性计算 σ= ", s.sigma, " N/mm#2# 大于 [f] = ", f, "不满足要求！")
                                 : ReportText("立杆稳定性计算 σ= ", s.sigma, " 大于 [f]= ", f, "不满足要求！");
    r.text(5, 2, fail, "\r\n");
    r.text(5, 2, "建议减少立杆间距。\r\n");
    // failCheck receives only the formula heading. The failing σ line and the advice are then
    // appended to the conclusion buffer beneath it.
    c.obj.failCheck(check, ReportText("公式(", Int{n}, ")的计算结果："));
    ReportDocument& buffer = c.obj.conclusionBuffer();
    buffer.addText(ReportText(QStringLiteral("  "), fail), 5, 2);
    buffer.addText(QStringLiteral("  建议减少立杆间距。"), 5, 2);
}

} // namespace

void pasteFactorTables(ReportDocument& r)
{
    // The k1 rows go out in ascending h as (h, value) pairs.
    const SqlRows k1 = referenceData().openSql(QStringLiteral("select h, Value from k1 order by h"));
    std::vector<std::pair<double, double>> rows;
    for (int i = 0; i < k1.count(); ++i) {
        rows.emplace_back(k1.number(i, QStringLiteral("h")), k1.number(i, QStringLiteral("Value")));
    }
    pasteK1Table(r, rows);
    const SqlRows k2 = referenceData().openSql(QStringLiteral("select h, Hv, Value from k2 order by h, Hv"));
    // h values are kept in first-seen order, which the ORDER BY already makes ascending. Hv values
    // are ordered only within each h, so they are sorted after collection.
    std::vector<double> hs;
    std::vector<double> hvs;
    for (int i = 0; i < k2.count(); ++i) {
        const double h = k2.number(i, QStringLiteral("h"));
        const double hv = k2.number(i, QStringLiteral("Hv"));
        if (std::find(hs.begin(), hs.end(), h) == hs.end()) {
            hs.push_back(h);
        }
        if (std::find(hvs.begin(), hvs.end(), hv) == hvs.end()) {
            hvs.push_back(hv);
        }
    }
    std::sort(hvs.begin(), hvs.end());
    // Cells with no row in k2 stay 0 in the grid.
    std::vector<std::vector<double>> values(hs.size(), std::vector<double>(hvs.size(), 0));
    for (int i = 0; i < k2.count(); ++i) {
        // Each cell is placed by finding its h and Hv again. A repeated (h, Hv) pair keeps the
        // last row's value.
        const auto row = std::find(hs.begin(), hs.end(), k2.number(i, QStringLiteral("h"))) - hs.begin();
        const auto col = std::find(hvs.begin(), hvs.end(), k2.number(i, QStringLiteral("Hv"))) - hvs.begin();
        values[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = k2.number(i, QStringLiteral("Value"));
    }
    pasteK2Table(r, hs, hvs, values);
}

namespace { } // namespace

namespace {

// φ of a slenderness: the table's (7320/λ² beyond 250, three decimals).
double phiOf(int lambda)
{
    return referenceData().getPhi(lambda);
}

// One segment of the standing tube by JGJ 130-2011 §5.4.6: [λ] with k = 1, then φ and σ = γ0N/(φA); the top
// segment between a = 0.2 and 0.5 m interpolates φ in a between the two columns of μ1.
void segment2022(FormworkContext& c, bool top)
{
    ReportDocument& r = c.r;
    FormworkWork& w = c.work;
    SegmentStability& s = top ? w.top : w.other;
    const PoleRecord& pole = w.pole;
    const FormworkRules& rules = c.rules;
    const double h = c.ex.h;
    const double a = c.ex.StandPoleOuterLen;
    // i is the radius of gyration in cm, the unit slenderness() expects.
    const double i = pole.iOfPole;
    const QString name = top ? QStringLiteral("顶部立杆段") : QStringLiteral("非顶部立杆段");
    const QString lambdaCheck = name + QStringLiteral("的长细比");
    const QString check = name + QStringLiteral("的稳定性计算");
    r.setTextStyle(3);
    r.line(2, top ? "(1)顶部立杆段：" : "(2)非顶部立杆段：");
    const QString muName = top ? kMu1 : kMu2;
    // Without μ, neither λ nor σ can be formed. The stability check also lists k when that is
    // lacking.
    if (!lacks(c, {muName}).isEmpty()) {
        c.obj.checkMissing(r, lambdaCheck, lacks(c, {muName}));
        c.obj.checkMissing(r, check, lacks(c, {muName, kK}));
        return;
    }
    // This uses the same bounds as getParamsFromTable, so mu05 exists exactly when it is read
    // here. A lacking mu05 already stopped the segment above through kMu1.
    const bool between = top && a > 0.2 + 1e-9 && a < rules.aMax - 1e-9;
    // The length l0/k: h + 2a at the top (a below 0.2 m in the 0.2 m column with its own a), h below.
    const double top02 = between ? h + 0.4 : h + 2 * a;
    const double base = top ? top02 : h;
    const char* formula = top ? "μ$1$(h+2a)" : "μ$2$h";
    // The slenderness with k = 1 (JGJ 130-2011 Table 5.1.9); between 0.2 and 0.5 m the larger of the two.
    s.slenderness = slenderness(s.mu * base, i);
    // With h = 1.5, μ = 1.8, μ05 = 1.5 and i = 1.59: 1.8·1.9 = 3.42 m gives λ 215, and 1.5·2.5 =
    // 3.75 m gives λ 236. The larger, 236, is checked.
    if (between) {
        s.slenderness = std::max(s.slenderness, slenderness(s.mu05 * (h + 1.0), i));
    }
    // A λ equal to the limit passes here. The 2001 gate in tooSlender fails it.
    const int limit = rules.slendernessLimit;
    c.obj.check(r, lambdaCheck, s.slenderness <= limit,
                {.pass = ReportText("长细比验算(k=1)：λ = ", formula, "/i = ", Int{s.slenderness},
                                    " ≤ [λ] = ", Int{limit}, "(JGJ 130-2011表5.1.9)，满足要求！\r\n"),
                 .fail = ReportText(name, "长细比(k=1)λ = ", formula, "/i = ", Int{s.slenderness},
                                    " > [λ] = ", Int{limit}, "(JGJ 130-2011表5.1.9)，不满足要求！\r\n"),
                 .advice = ReportText("建议减小立杆间距或步距。\r\n")});
    // The slenderness verdict does not stop the segment. φ and σ are still computed whenever k and
    // f exist.
    if (lackingFor(c, check, {kK, kF})) {
        return;
    }
    const double k = w.k;
    if (between) {
        // Each column gets its own length, with a fixed at 0.2 m or 0.5 m, its own λ and its own
        // φ.
        s.l0 = k * s.mu * (h + 0.4);
        s.lambda = slenderness(s.l0, i);
        s.phi02 = phiOf(s.lambda);
        s.l005 = k * s.mu05 * (h + 1.0);
        s.lambda05 = slenderness(s.l005, i);
        s.phi05 = phiOf(s.lambda05);
        // Take a = 0.35, φ02 = 0.300, φ05 = 0.240 and aMax 0.5: 0.300 − 0.060·0.15/0.30 = 0.270,
        // carried at three decimals.
        s.phi = rounded(s.phi02 + (s.phi05 - s.phi02) * (a - 0.2) / (rules.aMax - 0.2), 3);
        r.line(2, "a = ", a,
               " m介于0.2m与0.5m之间，按a = 0.2m与a = 0.5m分别计算后对φ线性插入(JGJ 130-2011第5.4.6条)：");
        r.line(2, "a = 0.2m：l$0$ = kμ$1$(h+2a) = ", k, "×", s.mu, "×(", h, "+2×0.200) = ", s.l0,
               " m，λ = ", Int{s.lambda}, "，φ = ", s.phi02, "；");
        r.line(2, "a = 0.5m：l$0$ = kμ$1$(h+2a) = ", k, "×", s.mu05, "×(", h, "+2×0.500) = ", s.l005,
               " m，λ = ", Int{s.lambda05}, "，φ = ", s.phi05, "；");
        r.line(2, "φ = ", s.phi02, "+(", s.phi05, "-", s.phi02, ")×(", a, "-0.200)/0.300 = ", s.phi, "；");
    } else {
        // Outside the interpolation band, base is h + 2a at the top and h below.
        s.l0 = k * s.mu * base;
        s.lambda = slenderness(s.l0, i);
        s.phi = phiOf(s.lambda);
        if (top) {
            r.line(2, "顶部立杆段 l$0$ = kμ$1$(h+2a) = ", k, "×", s.mu, "×(", h, "+2×", a, ") = ", s.l0, " m；");
        } else {
            r.line(2, "非顶部立杆段 l$0$ = kμ$2$h = ", k, "×", s.mu, "×", h, " = ", s.l0, " m；");
        }
        r.line(2, "λ = l$0$/i = ", Dec{1000 * s.l0, 1}, "/", Dec{10 * i, 1}, " = ", Int{s.lambda}, "；φ = ", s.phi,
               "；");
    }
    // φ can be lacking for a λ the table does not hold, which fails this segment's stability for
    // want of data.
    if (missing(s.phi)) {
        c.obj.checkMissing(r, check, {QStringLiteral("长细比λ=%1的稳定系数φ").arg(s.lambda)});
        return;
    }
    const double N = w.axial.N;
    const double g0 = w.gamma0;
    // γ0·N in newtons over φ·A in mm². computed marks that this segment has a σ.
    s.sigma = g0 * 1000 * N / (s.phi * 100 * pole.A);
    s.computed = true;
    r.line(2, "σ = γ$0$N/(φA) = ", Dec{g0, 1}, "×", Dec{1000 * N, 1}, "/(", s.phi, "×", Dec{100 * pole.A, 1},
           ") = ", s.sigma, " N/mm#2#；");
    const double f = pole.f;
    c.obj.check(r, check, s.sigma <= f,
                {.pass = ReportText(name, "稳定性计算 σ = ", s.sigma, " 小于 [f] = ", f, " N/mm#2#，满足要求！\r\n"),
                 .fail = ReportText(name, "稳定性计算 σ = ", s.sigma, " 大于 [f] = ", f, " N/mm#2#，不满足要求！\r\n"),
                 .advice = ReportText("建议减少立杆间距。\r\n")});
}

// The 2022 stability: k of Table 5.4.6, μ1 and μ2 of Appendix C, the top segment and the others.
void writeStability2022(FormworkContext& c)
{
    ReportDocument& r = c.r;
    const PoleRecord& pole = c.work.pole;
    const FormworkWork& w = c.work;
    // N needs gk and σ needs A, so a lack of either fails both segments at once.
    if (!lacks(c, {kTube, kGk2022}).isEmpty()) {
        for (const char* name : {"顶部立杆段", "非顶部立杆段"}) {
            c.obj.checkMissing(r, QString::fromUtf8(name) + QStringLiteral("的稳定性计算"), lacks(c, {kTube, kGk2022}));
        }
        return;
    }
    r.line(2, "立杆的稳定性计算公式(GB 51210-2016第6.2.10条)：σ = γ$0$N/(φA) ≤ f");
    r.line(2,
           "立杆计算长度按《建筑施工扣件式钢管脚手架安全技术规范》JGJ "
           "130-2011第5.4.6条计算，取顶部立杆段与非顶部立杆段的不利值。");
    r.line(2, "顶部立杆段 l$0$ = kμ$1$(h+2a)，非顶部立杆段 l$0$ = kμ$2$h；");
    r.line(2, "其中  N ---- 立杆的轴心压力设计值：N = ", w.axial.N, " kN；");
    r.line(2, "      i ---- 计算立杆的截面回转半径：i = ", Dec{pole.iOfPole, 2}, " cm；");
    r.line(2, "      A ---- 立杆净截面面积：A = ", Dec{pole.A, 2}, " cm#2#；");
    // The f and k lines appear only when present. Their lack is reported by each segment's own
    // check.
    if (lacks(c, {kF}).isEmpty()) {
        r.line(2, "     [f]---- 钢管立杆抗压强度设计值：[f] = ", pole.f, " N/mm#2#；");
    }
    if (lacks(c, {kK}).isEmpty()) {
        r.line(2, "      k ---- 计算长度附加系数，按JGJ 130-2011表5.4.6(搭设高度", Dec{c.ex.high, 1}, "m)取 k = ", w.k,
               "；");
    }
    r.line(2, "      μ$1$、μ$2$ -- 计算长度系数，按JGJ 130-2011附录C表C-",
           c.ex.BracingType == 1 ? "3、表C-5(加强型)" : "2、表C-4(普通型)", "取值",
           lacks(c, {kMu1}).isEmpty() ? QStringLiteral("，μ$1$ = ") + formatFixed(3, w.top.mu) : QString(),
           lacks(c, {kMu2}).isEmpty() ? QStringLiteral("，μ$2$ = ") + formatFixed(3, w.other.mu) : QString(), "；");
    r.line(2, "      a ---- 立杆伸出顶层水平杆中心线至支撑点的长度：a = ", c.ex.StandPoleOuterLen, " m；h = ", c.ex.h,
           " m。\r\n");
    // The top segment runs first, then the other. Each writes its own SegmentStability, and both
    // take the same N.
    segment2022(c, true);
    segment2022(c, false);
}

} // namespace

// The limits of use of a support frame (JGJ 130-2011 §5.4.6, §6.9.1; GB 55023-2022 §4.4.12), each a check.
void writeSupportLimits(FormworkContext& c)
{
    ReportDocument& r = c.r;
    const FormworkRules& rules = c.rules;
    const double a = c.ex.StandPoleOuterLen;
    const double H = c.ex.high;
    const QString aText = formatFixed(3, a);
    // The 1e-9 tolerance lets a = 0.5 pass against aMax 0.5 despite rounding of the entry.
    c.obj.check(r, QStringLiteral("立杆伸出顶层水平杆中心线至支撑点的长度"), a <= rules.aMax + 1e-9,
                {.pass = ReportText("立杆伸出顶层水平杆中心线至支撑点的长度a = ", aText, " m ≤ ", Dec{rules.aMax, 1},
                                    " m(JGJ 130-2011第5.4.6条、第6.9.1条)，满足要求！\r\n"),
                 .fail = ReportText("立杆伸出顶层水平杆中心线至支撑点的长度a = ", aText, " m > ", Dec{rules.aMax, 1},
                                    " m(JGJ 130-2011第5.4.6条、第6.9.1条)，不满足要求！\r\n"),
                 .advice = ReportText("建议减小立杆伸出长度a。\r\n")});
    c.obj.check(r, QStringLiteral("满堂支撑架搭设高度"), H <= rules.heightMax + 1e-9,
                {.pass = ReportText("满堂支撑架搭设高度H = ", Dec{H, 1}, " m ≤ ", realToText(rules.heightMax),
                                    " m(JGJ 130-2011第6.9.1条)，满足要求！\r\n"),
                 .fail = ReportText("满堂支撑架搭设高度H = ", Dec{H, 1}, " m > ", realToText(rules.heightMax),
                                    " m(JGJ 130-2011第6.9.1条)，不满足要求！\r\n"),
                 .advice = ReportText("建议分段搭设或采用其他支撑形式。\r\n")});
    const double B = c.ex.FrameWidth;
    // B is optional. At 0 the aspect check is skipped and a general note is printed. H = 12 and B
    // = 5 give 2.40, which passes against 3.
    if (B > 0) {
        const double ratio = H / B;
        const ReportText text("高宽比H/B = ", Dec{H, 1}, "/", Dec{B, 1}, " = ", Dec{ratio, 2});
        c.obj.check(
            r, QStringLiteral("高宽比"), ratio <= rules.aspectMax + 1e-9,
            {.pass = ReportText(text, " ≤ ", realToText(rules.aspectMax), "(GB 55023-2022第4.4.12条)，满足要求！\r\n"),
             .fail
             = ReportText(text, " > ", realToText(rules.aspectMax), "(GB 55023-2022第4.4.12条)，不满足要求！\r\n"),
             .advice = ReportText("建议加大架体宽度，或将架体与建筑结构可靠连接。\r\n")});
    } else {
        r.line(2, "架体宽度B未输入，支撑脚手架独立架体高宽比不应大于3.0(GB 55023-2022第4.4.12条)。");
    }
}

void writePoleStability(FormworkContext& c)
{
    ReportDocument& r = c.r;
    const PoleRecord& pole = c.work.pole;
    const bool high = c.slabHigh;
    // Formula (3) belongs only to the slab high support above 4 m, the same condition
    // getParamsFromTable used for k1 and k2.
    const bool third = high && c.ex.high > 4;
    if (partNotComputed(c, kPoleStability)) {
        // In 2022 the limits of use are checks apart from stability, so with a slab section they
        // are written even when that part is spoiled. A 2022 slab high support without one gets
        // them from writeSupportRequirements.
        if (y2022(c) && c.floor) {
            writeSupportLimits(c);
        }
        return;
    }
    if (y2022(c)) {
        writeStability2022(c);
        if (c.floor) {
            writeSupportLimits(c);
        }
        return;
    }
    const QString check1 = QStringLiteral("公式(1)的立杆稳定性计算");
    const QString check2 = QStringLiteral("公式(2)的立杆稳定性计算");
    const QString check3 = QStringLiteral("公式(3)的立杆稳定性计算");
    // Formula (1) also needs μ and formula (3) needs k1 and k2. Each check lists only the lacking
    // names of its own inputs.
    if (!lacks(c, {kTube, kGk}).isEmpty()) {
        c.obj.checkMissing(r, check1, lacks(c, {kTube, kGk, kMu}));
        c.obj.checkMissing(r, check2, lacks(c, {kTube, kGk}));
        if (third) {
            c.obj.checkMissing(r, check3, lacks(c, {kTube, kGk, kK1, kK2}));
        }
        return;
    }
    const double a = c.ex.StandPoleOuterLen;
    const double h = c.ex.h;
    r.line(2, high ? "立杆的稳定性计算公式:" : "不考虑风荷载时,立杆的稳定性计算公式");
    picture(c, QStringLiteral("formwork\\σ.bmp"));
    r.line(2, "其中  N ---- 立杆的轴心压力设计值(kN) ：N = ", c.work.axial.N, " kN；");
    r.line(2,
           high ? "      σ---- 轴心受压立杆的稳定系数,由长细比 lo/i 查表得到；"
                : "      σ---- 轴心受压立杆的稳定系数,由长细比 L$o$/i 查表得到；");
    r.line(2, "      i ---- 计算立杆的截面回转半径(cm) ：i = ", Dec{pole.iOfPole, 2}, " cm；");
    r.line(2, "      A ---- 立杆净截面面积(cm#2#)：A = ", Dec{pole.A, 2}, " cm#2#；");
    r.line(2, "      W ---- 立杆净截面模量(抵抗矩)(cm#3#)：W=", Dec{pole.W, 2}, " cm#3#；");
    r.line(2, "      σ-------- 钢管立杆抗压强度计算值 (N/mm#2#)；");
    if (lacks(c, {kF}).isEmpty()) {
        r.line(2, "     [f]---- 钢管立杆抗压强度设计值 ：[f] =", pole.f, " N/mm#2#；");
    }
    r.line(2, "      L$o$---- 计算长度 (m)；\r\n");
    r.line(2, "如果完全参照《扣件式规范》，由公式(1)或(2)计算\r\n");
    r.line(4, "       l$o$ = k$1$uh                    (1)");
    r.line(4, "       l$o$ = (h+2a)                  (2)");
    r.addBlankLine();
    r.line(2, "      k$1$---- 计算长度附加系数，取值为", pole.K, "；");
    if (lacks(c, {kMu}).isEmpty()) {
        r.line(2, "      u ---- 计算长度系数，参照《扣件式规范》表5.3.3；u = ", pole.mu, "；");
    }
    r.line(2, "      a ---- 立杆上端伸出顶层横杆中心线至模板支撑点的长度；a = ", a, " m；\r\n");

    // Formula (1): l0 = k1·μ·h.
    StabilityFormula& f1 = c.work.formula1;
    if (!lackingFor(c, check1, {kMu})) {
        // With K = 1.155, μ = 1.5, h = 1.5 and i = 1.59: l0 = 2.599 m and λ = 2599/15.9 = 163.
        f1.l0 = pole.K * pole.mu * h;
        f1.lambda = slenderness(f1.l0, pole.iOfPole);
        r.setTextStyle(3);
        r.line(2, "公式(1)的计算结果：");
        r.line(2, "立杆计算长度 L$o$ = k$1$uh = ", pole.K, "×", pole.mu, "×", h, " = ", f1.l0, high ? " m；" : " M；");
        r.line(4, "L$o$/i = ", 1000 * f1.l0, " / ", 10 * pole.iOfPole, " = ", Int{f1.lambda}, " ；");
        // At or beyond the limit, φ and σ are skipped, and f1.slender records that.
        f1.slender = tooSlender(c, 1, f1.lambda);
        if (!f1.slender) {
            stabilityOf(c, 1, f1);
        }
    }

    // Formula (2): l0 = h + 2a.
    StabilityFormula& f2 = c.work.formula2;
    // Formula (2) needs no table values, so it runs even when μ is lacking. h = 1.5 and a = 0.3
    // give 2.1 m and λ 132.
    f2.l0 = h + 2 * a;
    f2.lambda = slenderness(f2.l0, pole.iOfPole);
    f2.slender = tooSlender(c, 2, f2.lambda);
    if (!f2.slender) {
        r.setTextStyle(3);
        r.line(2, "公式(2)的计算结果：");
        if (high) {
            r.line(2, "立杆计算长度 L$o$ = h+2a = ", h, "+", a, "×", "2 = ", f2.l0, " m；");
            r.line(4, "L$o$/i = ", 1000 * f2.l0, " / ", 10 * pole.iOfPole, " = ", Int{f2.lambda}, " ；");
        } else {
            r.line(2, "立杆计算长度 L$o$ = h + 2a = ", h, "+", "2", "×", a, " = ", f2.l0, " m ；");
            r.line(4, "L$o$ / i = ", 1000 * f2.l0, " / ", 10 * pole.iOfPole, "=", Int{f2.lambda}, " ；\r\n");
        }
        stabilityOf(c, 2, f2);
    }
    // Below 4 m, or for the formwork support, the section ends after formula (2).
    if (!third) {
        return;
    }

    // Formula (3) of a support higher than 4 m: l0 = k1·k2·(h + 2a), k1 by the step.
    StabilityFormula& f3 = c.work.formula3;
    r.line(2, "如果考虑到高支撑架的安全因素，适宜由公式(3)计算");
    r.line(2, "l$o$ = k$1$k$2$(h+2a)              (3)");
    if (!lackingFor(c, check3, {kK1, kK2})) {
        const double k1 = c.work.k1;
        const double k2 = c.work.k2;
        r.addFormat(QStringLiteral("k$1$ -- 计算长度附加系数按照表1取值%0.3f；"), 3, 2, {k1});
        r.line(2, "k$2$ -- 计算长度附加系数，h+2a = ", h + 2 * a, " 按照表2取值", k2, " ；\r\n");
        // With k1 = 1.2, k2 = 1.0 and h + 2a = 2.1: l0 = 2.52 m.
        f3.l0 = k1 * k2 * (h + 2 * a);
        f3.lambda = slenderness(f3.l0, pole.iOfPole);
        r.line(2, "公式(3)的计算结果：");
        r.line(2, "立杆计算长度 L$o$ = k$1$k$2$(h+2a) = ", k1, "×", k2, "×", "(", h, "+", a, "×", "2) = ", f3.l0,
               " m；");
        r.line(4, "L$o$/i = ", 1000 * f3.l0, " / ", 10 * pole.iOfPole, " = ", Int{f3.lambda}, " ；");
        f3.slender = tooSlender(c, 3, f3.lambda);
        if (!f3.slender) {
            stabilityOf(c, 3, f3);
        }
    }
    // The note and both coefficient tables follow whenever formula (3) applies, even when its
    // values were lacking.
    r.line(2, " 模板承重架应尽量利用剪力墙或柱作为连接连墙件，否则存在安全隐患。");
    pasteFactorTables(r);
    r.line(2, "以上表参照  罗简之:   《扣件式钢管模板高支撑架设计和使用安全》。\r\n");
}

// ---- Section 七: the slabs below ----

void writeSlabStrength(FormworkContext& c)
{
    ReportDocument& r = c.r;
    // Only a book with a slab section writes this part.
    if (!c.floor || partNotComputed(c, kSlabPart)) {
        return;
    }
    const FloorSlab& fb = *c.floor;
    SlabResult& s = c.work.slab;
    const QString check = QStringLiteral("楼板强度的计算");
    const bool y22 = y2022(c);
    const FormworkRules& rules = c.rules;
    // The slabs carry the frame's weight above: NG1 rests on gk.
    const QString gkName = y22 ? kGk2022 : kGk;
    // NG1 rests on gk, so this edition's gk is required along with the bar, the concrete grade and
    // the moment coefficient.
    if (!lacks(c, {gkName, kSteelBar, kConcrete, kFlinch}).isEmpty()) {
        c.obj.checkMissing(r, check, lacks(c, {gkName, kSteelBar, kConcrete, kFlinch}));
        return;
    }
    const int D = fb.DaysOnPerFloor;
    const double As = fb.SteelBarArea;
    s.b = 1000 * fb.Width;
    // b is the slab width in mm. ho is the depth less 20 mm, so 0.18 m gives 160 mm.
    s.ho = 1000 * fb.Height - 20;
    r.text(4, 2, "1. 计算楼板强度说明\r\n");
    r.line(2, "验算楼板强度时按照最不利考虑,楼板的跨度取", Dec{fb.Span, 1}, "M,楼板承受的荷载按照线均布考虑。");
    if (y22) {
        const SqlRows bar = referenceData().openSql(QStringLiteral("select Type from ValueOffy2010 where typeid = ?"),
                                                    {fb.SteelBarType});
        r.line(2, "宽度范围内配筋", Verbatim{bar.isEmpty() ? QString() : bar.text(0, QStringLiteral("Type"))},
               "钢筋,配筋面积As=", Dec{As, 0}, " mm#2#,fy=", Dec{s.fy, 0}, " N/mm#2#。");
    } else {
        r.line(2, "宽度范围内配筋", Int{fb.SteelBarType + 1}, "级钢筋,配筋面积As=", Dec{As, 0},
               " mm#2#,fy=", Dec{s.fy, 0}, " N/mm#2#。");
    }
    r.line(2, "板的截面尺寸为 b×h=", Dec{s.b, 0}, "mm", "×", Dec{1000 * fb.Height, 0},
           "mm,截面有效高度 ho=", Dec{s.ho, 0}, " mm。\r\n");
    r.line(2, "按照楼板每", Int{D}, "天浇筑一层，所以需要验算", Int{D}, "天、", Int{2 * D}, "天、", Int{3 * D},
           "天...的");
    r.line(2, "承载能力是否满足荷载要求，其计算简图如下：\r\n");
    picture(c, QStringLiteral("formwork\\diagram.bmp"), 2);

    const double Lmax = std::max(fb.Span, fb.Width);
    const double Lmin = std::min(fb.Span, fb.Width);
    // Poles in each direction are counted as trunc(size/spacing) + 1: 4.5 m over Lb 1.0 gives 5,
    // and 3.0 m over La 1.2 gives 3. This reads ex.Lb and ex.La directly, not the context's spans.
    const int nx = static_cast<int>(std::trunc(fb.Span / c.ex.Lb)) + 1;
    const int ny = static_cast<int>(std::trunc(fb.Width / c.ex.La)) + 1;
    const double g = c.load.DeadWeightOfFormWork;
    const double gamma = c.load.DeadWeightOfSteelAndConcrete;
    const double t = c.load.HeightOfFloorBoard;
    const double live = c.load.ConstructStd;
    const double dump = c.load.ConcreteDumpSTD;
    // NG1 was set by the axial force section, which writeBook runs earlier.
    const double NG1 = c.work.axial.NG1;
    // The 28-day number comes from the grade text after its first letter: "C30" gives 30, and an
    // unreadable text gives 0.
    const double g28 = textToReal(s.grade.mid(1, 4)).value_or(0);
    double sum = 0;
    bool sufficient = false;
    s.storeys.clear();
    // Storey n is the n-th slab carrying the load, cast D(n−1) days earlier. Capacities are added
    // until their sum exceeds γ0·Mmax, or until n passes 10.
    for (int n = 2; n <= 10 && !sufficient; ++n) {
        SlabStorey st;
        st.n = n;
        st.days = D * (n - 1);
        r.text(4, 2, Int{n}, ".计算楼板混凝土", Int{st.days}, "天的强度是否满足承载力要求\r\n");
        r.line(2, "楼板计算长边", Dec{Lmax, 1}, "m,短边为", Dec{Lmin, 1}, " m；");
        r.line(2, "楼板计算范围跨度内摆放", Int{nx}, "×", Int{ny}, "排脚手架，将其荷载转换为计算宽度内均布荷载。");
        r.line(2, "第", Int{n}, "层楼板所需承受的荷载为\r\n");
        if (y22) {
            // GB 51210-2016 §6.2.9's two forms on the storey's permanent load G and the live loads.
            const double G = n * (g + gamma * t) + (n - 1) * (NG1 * nx * ny / fb.Span / fb.Width);
            // The live loads count once, whatever n is.
            const double Q = live + dump;
            const double q1 = rules.gammaG * G + rules.gammaQ * Q;
            const double q2 = rules.gammaGPermanent * G + rules.psiC * rules.gammaQ * Q;
            st.q = rounded(std::max(q1, q2), 2);
            r.line(2, "    G = ", Int{n}, "×(", g, " + ", gamma, "×", t, ") + ", Int{n - 1}, "×(", NG1, "×", Int{nx},
                   "×", Int{ny}, "/", fb.Span, "/", fb.Width, ") = ", G, " kN/m#2#；");
            r.line(2, "    q = max(1.2G + 1.4(Q$1$+Q$2$), 1.35G + 0.98(Q$1$+Q$2$)) = max(", q1, ", ", q2, ") = ", st.q,
                   " kN/m#2#；\r\n");
        } else {
            // 2001 form: the same G terms each take 1.2, and the live loads take 1.4 once.
            const double q = n * 1.2 * (g + gamma * t) + (n - 1) * 1.2 * (NG1 * nx * ny / fb.Span / fb.Width)
                + 1.4 * (live + dump);
            st.q = rounded(q, 2);
            r.line(2, "    q = ", Int{n}, "×", " 1.2 ", "×", " ( ", g, " + ", gamma, "×", t, " ) + ");
            r.line(2, "      ", Int{n - 1}, "×", " 1.2 ", "×", " ( ", NG1, "×", Int{nx}, "×", Int{ny}, "/", fb.Span,
                   "/", fb.Width, " ) + ");
            r.line(2, "      1.4 ×(", live, " + ", dump, ") = ", st.q, " kN/m#2#；\r\n");
        }
        // The area load becomes a line load over the long side, for example 4.5 m times q.
        st.qL = rounded(Lmax * st.q, 2);
        r.line(2, "计算单元板带所承受均布荷载 q = ", Lmax, "×", st.q, " = ", st.qL, " kN/m；");
        r.line(2, "板带所需承担的最大弯矩按照四边固接双向板计算");
        st.mx = referenceData().getFlinchCoefficient(Lmin / Lmax);
        // This is the coefficient of the fixed two-way panel times qL·Lmin², carried at four
        // decimals.
        st.Mmax = rounded(Lmin * Lmin * st.mx * st.qL, 4);
        r.line(2, "    M$max$ = ", Dec{st.mx, 4}, "×", st.qL, "×", Lmin, "#2#", " = ", st.Mmax, " kN.m；");
        r.line(2, "    (M$max$为四边固接中间区格板的跨中弯矩，按输入的跨中钢筋验算，支座及边区格板未作验算。)\r\n");

        // Strength by age alone: lg d / lg 28, at most the grade itself.
        st.ratio = std::min(1.0, std::log(static_cast<double>(st.days)) / std::log(28.0));
        st.ge = rounded(g28 * st.ratio, 2);
        st.fcm = referenceData().getConcreteStrength(true, st.ge);
        r.line(2, "验算楼板混凝土强度的平均气温为", Dec{fb.Temperature, 0},
               "℃，混凝土强度按龄期估算(lg d/lg 28)，未作温度修正；");
        r.line(2, "得到", Int{st.days}, "天后混凝土强度达到", Dec{rounded(100 * st.ratio, 2), 3}, "%,",
               Verbatim{s.grade}, "混凝土强度近似等效为", "C", st.ge, "。");
        if (y22) {
            r.line(
                2,
                "龄期强度为按lg d/lg 28的估算值，拆除下层支撑前应以同条件养护试块的实测强度复核（GB 55023-2022第4.3.6条"
                "条文说明）。");
        }
        // If the equivalent grade has no strength row, the whole slab check ends here, with this
        // storey neither stored nor concluded.
        if (missing(st.fcm)) {
            c.obj.checkMissing(r, check, {QStringLiteral("C%1混凝土的强度设计值").arg(formatFixed(3, st.ge))});
            return;
        }
        if (y22) {
            // GB 50010-2010: fc and α1 = 1.0 below C50.
            r.line(2, "混凝土轴心抗压强度设计值为f$c$=", st.fcm, "N/mm#2#；\r\n");
            r.line(2, "则可以得到矩形截面相对受压区高度:");
            // With 600 mm² at 360 N/mm² on 1000 by 160 mm and fc 9.6: ξ = 216000/1536000 = 0.141.
            st.xi = rounded(As * s.fy / (s.b * s.ho * st.fcm), 3);
            r.line(2, "    ξ= A$s$f$y$/(α$1$f$c$bh$o$) = ", As, "×", s.fy, "/(1.0×", st.fcm, "×", s.b, "×", s.ho,
                   ")= ", st.xi, "\r\n");
        } else {
            r.line(2, "混凝土弯曲抗压强度设计值为f$cm$=", st.fcm, "N/mm#2#；\r\n");
            r.line(2, "则可以得到矩形截面相对受压区高度:");
            st.xi = rounded(As * s.fy / (s.b * s.ho * st.fcm), 3);
            r.line(2, "    ξ= As× f$y$/ ( b × h$o$ × f$cm$ ) = ", As, "×", s.fy, " / ( ", s.b, "×", s.ho, "×", st.fcm,
                   " )= ", st.xi, "\r\n");
        }
        st.xiUsed = st.xi;
        // A ξ above ξb is capped for αs, while st.xi keeps the uncapped value for the print.
        if (st.xi > s.xib) {
            st.xiUsed = s.xib;
            r.line(2, "    ξ = ", st.xi, " > ξ$b$ = ", s.xib, "，受压区高度超过界限，取ξ = ξ$b$ = ", s.xib, "计算；");
        }
        r.line(2, "查表得到钢筋混凝土受弯构件正截面抗弯能力计算系数为");
        // αs = ξ(1 − ξ/2), so 0.141 gives 0.131.
        st.alphaS = rounded(st.xiUsed * (1 - 0.5 * st.xiUsed), 3);
        r.line(2, "    α$s$ = ", st.alphaS, "\r\n");
        r.line(2, "此楼板所能承受的最大弯矩为:");
        // αs·b·ho²·fc in N·mm times 1e-6 gives kN·m: 0.131·1000·160²·9.6·1e-6 = 32.19.
        st.Mi = st.alphaS * s.b * s.ho * s.ho * st.fcm * 1e-6;
        if (y22) {
            r.line(2, "    M$", Int{n - 1}, "$ = α$s$α$1$f$c$bh$o$#2# = ", st.alphaS, "×1.0×", st.fcm, "×", s.b, "×",
                   s.ho, "#2#×10#-6# = ", st.Mi, " kN.m；\r\n");
        } else {
            r.line(2, "    M$", Int{n - 1}, "$ = α$s$", "×", " b", "×", " ho", "#2#", "×", "fcm = ", st.alphaS, "×",
                   s.b, "×", s.ho, "#2#", "×", st.fcm, "×", "10#-6#", " = ", st.Mi, " kN.m；\r\n");
        }
        sum += st.Mi;
        st.sumM = sum;
        const double g0 = c.work.gamma0;
        // The test is strictly greater. The sum covers every storey so far, not the current one
        // alone.
        st.sufficient = sum > g0 * st.Mmax;
        sufficient = st.sufficient;
        if (sufficient && y22) {
            r.line(2, "结论：由于 ∑M$i$ = ", sum, " > γ$0$M$max$ = ", Dec{g0, 1}, "×", st.Mmax, " = ", g0 * st.Mmax,
                   "\r\n");
            r.line(2, "所以第", Int{st.days}, "天以后的各层楼板强度和足以承受以上楼层传递下来的荷载。\r\n");
        } else if (!sufficient && y22) {
            r.line(2, "结论：由于 ∑M$i$ = ", sum, " <= γ$0$M$max$ = ", Dec{g0, 1}, "×", st.Mmax, " = ", g0 * st.Mmax,
                   "\r\n");
            r.line(2, "所以第", Int{st.days}, "天以后的各层楼板强度和不足以承受以上楼层传递下来的荷载。\r\n");
            r.line(2, "第", Int{n}, "层以下的模板支撑必须保留。\r\n");
        } else if (sufficient) {
            r.line(2, "结论：由于 ∑Mi = ", sum, " > ", " M$max$= ", st.Mmax, "\r\n");
            r.line(2, "所以第", Int{st.days}, "天以后的各层楼板强度和足以承受以上楼层传递下来的荷载。\r\n");
        } else {
            r.line(2, "结论：由于 ∑M$i$ = ", sum, " <= ", " M$max$= ", st.Mmax, "\r\n");
            r.line(2, "所以第", Int{st.days}, "天以后的各层楼板强度和不足以承受以上楼层传递下来的荷载。\r\n");
            r.line(2, "第", Int{n}, "层以下的模板支撑必须保留。\r\n");
        }
        s.storeys.push_back(st);
    }
    // After ten storeys without enough capacity, the slab check fails once, with its own advice.
    if (!sufficient) {
        c.obj.check(
            r, QStringLiteral("楼板强度的计算"), false,
            {.fail = ReportText("验算至第10层楼板，各层楼板强度和仍不足以承受以上楼层传递下来的荷载，不满足要求!\r\n"),
             .advice = ReportText("建议增加每层标准施工天数，或保留更多层的模板支撑并另行验算。\r\n")});
    }
}

} // namespace FormworkSections

namespace FormworkSections {

void writeSafetyGrade2022(FormworkContext& c)
{
    // GB 51210-2016 Table 3.2.1: a support frame is grade Ⅱ up to 8 m and 15 kN/m² (standard values, the
    // construction load after its floor); γ0 of Table 3.2.3. The hazard lines take the design load, the larger form.
    FormworkWork& w = c.work;
    const FormworkRules& rules = c.rules;
    // G = 0.30 + 25.1·0.18 = 4.818 and Q = 4.5, so the surface load is 9.318. The design load is
    // max(12.08, 10.91) = 12.08.
    const double G = c.load.DeadWeightOfFormWork + c.load.DeadWeightOfSteelAndConcrete * c.load.HeightOfFloorBoard;
    const double Q = c.load.ConstructStd + c.load.ConcreteDumpSTD;
    w.surfaceLoad = G + Q;
    w.designLoad
        = std::max(rules.gammaG * G + rules.gammaQ * Q, rules.gammaGPermanent * G + rules.psiC * rules.gammaQ * Q);
    // Either bound exceeded makes the grade Ⅰ. H = 6 m with 9.318 kN/m² stays grade Ⅱ.
    w.gradeOne = c.ex.high > rules.gradeHeight || w.surfaceLoad > rules.gradeSurfaceLoad;
    // γ0 scales every 2022 stress and γ0R in this file, and the slab sum's target. It must be set
    // before the sections run, as writeBook does.
    w.gamma0 = w.gradeOne ? 1.1 : 1.0;
}

void writeIntroduction2022(FormworkContext& c)
{
    ReportDocument& r = c.r;
    // The slab high support prints the high introduction and the formwork support its own. Both
    // are lists of lines from the rules record.
    for (const QString& line : c.slabHigh ? c.rules.highIntroduction : c.rules.introduction) {
        r.line(2, line);
    }
    const FormworkWork& w = c.work;
    // Works of great danger by their design values (the 2018 rules: 5 m, 10 kN/m², 15 kN/m; beyond a certain
    // scale 8 m, 15 kN/m², 20 kN/m).
    const double H = c.ex.high;
    // H = 6 m with a design load of 12.08 kN/m² meets the second threshold but not the first, so
    // only the special scheme line is printed.
    if (H >= 8 || w.designLoad >= 15) {
        r.line(2, "本模板支撑工程属于超过一定规模的危险性较大的分部分项工程，专项施工方案应组织专家论证。");
    } else if (H >= 5 || w.designLoad >= 10) {
        r.line(2, "本模板支撑工程属于危险性较大的分部分项工程，应编制专项施工方案。");
    }
    r.line(2,
           "本计算按室内或无风环境搭设的支撑脚手架计算（GB 51210-2016第6.2.10条第1款）；混凝土模板支撑脚手架不计风荷载"
           "产生的立杆附加轴力（第6.2.13条）。");
    r.addBlankLine();
}

void writeIntroduction(FormworkContext& c)
{
    ReportDocument& r = c.r;
    // The round-timber caveat precedes the code list in both editions.
    if (c.ex.BoardSupportFormType == 2) {
        r.line(2, "    由于原木两头直径不能一致，因此考虑到最不利的因素只能以原木两头直径中较小端直径");
        r.line(2, "作为原木的计算直径。支撑圆木搁置在支撑钢管上应平整且受力均匀；如通过楔形垫块或其他");
        r.line(2, "方法进行水平调整，应保证其充分的稳定性。本工况在国家规范中没有作出具体规定及计算方");
        r.line(2, "式，故本计算书不作为依据只作参考。");
    }
    if (y2022(c)) {
        writeIntroduction2022(c);
        return;
    }
    r.line(2,
           c.slabHigh ? "    高支撑架的计算参照《建筑施工扣件式钢管脚手架安全技术规范》（JGJ130-2001）、"
                      : "    模板支架的计算参照《建筑施工扣件式钢管脚手架安全技术规范》（JGJ130-2001）、");
    r.line(2, "《混凝土结构设计规范》GB50010-2002、《建筑结构荷载规范》(GB 50009-2001)、");
    r.line(2, "《钢结构设计规范》(GB 50017-2003)等规范。");
    r.addBlankLine();
    // The 2001 note on high supports appears only for a slab high support above 4 m, the same
    // condition as formula (3).
    if (c.slabHigh && c.ex.high > 4) {
        r.line(2, "支撑高度在4米以上的模板支架被称为扣件式钢管高支撑架，对于高支撑架的计算规范存在重要");
        r.line(2, "疏漏，使计算极容易出现不能完全确保安全的计算结果。本计算书还参照《施工技术》2002.3.");
        r.line(2, "高支撑架设计和使用安全》，供脚手架设计人员参考。\r\n");
    }
}

void writeMembers(FormworkContext& c)
{
    const int form = c.ex.BoardSupportFormType;
    // Form 1 takes the tube writer and forms 0 and 2 the timber writer.
    if (form == 1) {
        writeTubeMembers(c);
    } else if (form == 0 || form == 2) {
        writeTimberMembers(c);
    } else {
        // A board support out of its range: the heading, then the line that says why nothing follows.
        c.r.setTextStyle(1);
        c.r.addLine(QStringLiteral("二、模板支撑的计算:\r\n"), 1);
        partNotComputed(c, kMembersPart);
    }
}

void writeHighSupportRequirements(ReportDocument& r, bool beam)
{
    static const char* const lines[] = {
        "除了要遵守《扣件架规范》的相关要求外，还要考虑以下内容\r\n",
        "1.模板支架的构造要求：",
        "  a.梁板模板高支撑架可以根据设计荷载采用单立杆或双立杆；",
        "  b.立杆之间必须按步距满设双向水平杆，确保两方向足够的设计刚度；",
        "  c.梁和楼板荷载相差较大时，可以采用不同的立杆间距，但只宜在一个方向变距、而另一个",
        "    方向不变。\r\n",
        "2.立杆步距的设计：",
        "  a.当架体构造荷载在立杆不同高度轴力变化不大时，可以采用等步距设置；",
        "  b.当中部有加强层或支架很高，轴力沿高度分布变化较大，可采用下小上大的变步距设置，",
        "    但变化不要过多；",
        "  c.高支撑架步距以0.9--1.5m为宜，不宜超过1.5m。\r\n",
        "3.整体性构造层的设计：",
        "  a.当支撑架高度≥20m或横向高宽比≥6时，需要设置整体性单或双水平加强层；",
        "  b.单水平加强层可以每4--6米沿水平结构层设置水平斜杆或剪刀撑，且须与立杆连接，设置",
        "    斜杆层数要大于水平框格总数的1/3；",
        "  c.双水平加强层在支撑架的顶部和中部每隔10--15m设置，四周和中部每10--15m设竖向斜杆，",
        "    使其具有较大刚度和变形约束的空间结构层；",
        "  d.在任何情况下，高支撑架的顶部和底部（扫地杆的设置层）必须设水平加强层。\r\n",
        "4.剪刀撑的设计：",
        "  a.沿支架四周外立面应满足立面满设剪刀撑；",
        "  b.中部可根据需要并依构架框格的大小，每隔10--15m设置。\r\n",
        "5.顶部支撑点的设计：",
        "  a.最好在立杆顶部设置支托板，其距离支架顶层横杆的高度不宜大于400mm；",
        "  b.顶部支撑点位于顶层横杆时，应靠近立杆，且不宜大于200mm；",
        "  c.支撑横杆与立杆的连接扣件应进行抗滑验算，当设计荷载N≤12kN时，可用双扣件；大于12kN",
        "    时应用顶托方式。\r\n",
        "6.支撑架搭设的要求：",
        "  a.严格按照设计尺寸搭设，立杆和水平杆的接头均应错开在不同的框格层中设置；",
        "  b.确保立杆的垂直偏差和横杆的水平偏差小于《扣件架规范》的要求；",
        "  c.确保每个扣件和钢管的质量是满足要求的，每个扣件的拧紧力矩都要控制在45-60N.m，钢",
        "    管不能选用已经长期使用发生变形的；",
        "  d.地基支座的设计要满足承载力的要求。\r\n",
        "7.施工使用的要求：",
        "  a.精心设计混凝土浇筑方案，确保模板支架施工过程中均衡受载，最好采用由中部向两边扩",
        "    展的浇筑方式；",
        "  b.严格控制实际施工荷载不超过设计荷载，对出现的超过最大荷载要有相应的控制措施，钢",
        "    筋等材料不能在支架上方堆放；",
        "  c.浇筑过程中，派人检查支架和支承情况，发现下沉、松动和变形情况及时解决。\r\n",
    };
    // The beam high support's book starts five continuation lines with three blanks.
    static const char* const shorter[]
        = {"    方向不变。\r\n", "    时应用顶托方式。\r\n", "    管不能选用已经长期使用发生变形的；",
           "    展的浇筑方式；", "    筋等材料不能在支架上方堆放；"};
    for (const char* line : lines) {
        // A line in shorter, matched by its text, loses its first character, one leading space,
        // through the pointer step. Editing a line in lines without its twin there stops the cut.
        const bool cut = beam
            && std::find_if(std::begin(shorter), std::end(shorter),
                            [&](const char* s) { return std::strcmp(s, line) == 0; })
                != std::end(shorter);
        r.line(2, cut ? line + 1 : line);
    }
}

void writeSupportRequirements(FormworkContext& c, bool heavy)
{
    ReportDocument& r = c.r;
    // numbered counts from 1 across the items below. The limits written first by
    // writeSupportLimits carry no number.
    int item = 0;
    auto numbered = [&](const QString& text) { r.line(2, QString::number(++item) + QStringLiteral("."), text); };
    r.line(2, "以下各项按JGJ 130-2011第6.9节与GB 55023-2022第4.4节的规定，结合本工程参数列出：");
    writeSupportLimits(c);
    numbered(
        QStringLiteral("可调托撑螺杆插入立杆内的长度不得小于150mm，伸出立杆的长度不宜超过300mm(JGJ 130-2011第6.9.6条)，"
                       "且不应大于500mm(GB 55023-2022第4.4.15条，立杆钢管直径48.3mm)；"));
    numbered(QStringLiteral("可调托撑螺杆插入立杆钢管内的间隙不应大于2.5mm(GB 55023-2022第4.4.16条)；"));
    // Bracing type 1 prints the reinforced arrangement and any other value the ordinary one.
    if (c.ex.BracingType == 1) {
        numbered(QStringLiteral(
            "剪刀撑按加强型设置(JGJ "
            "130-2011第6.9.3条第2款)：立杆纵、横间距为0.9m×0.9m～1.2m×1.2m时，在架体外侧周边及内部"
            "纵、横向每4跨(且不大于5m)应由底至顶设置连续竖向剪刀撑，剪刀撑宽度应为4跨；立杆纵、横间距为0.6m×0.6m～0."
            "9m×0.9m"
            "(含0.6m×0.6m，0.9m×0.9m)时，每5跨(且不小于3m)设置，剪刀撑宽度应为5跨；立杆纵、横间距为0.4m×0.4m～0.6m×0.6m"
            "(含0.4m×0.4m)时，每3m～3.2m设置，剪刀撑宽度应为3m～3."
            "2m；在竖向剪刀撑顶部交点平面应设置水平剪刀撑，水平剪刀撑至"
            "架体底平面距离与水平剪刀撑间距不宜超过6m，剪刀撑宽度应为3m～5m；"));
    } else {
        numbered(QStringLiteral("剪刀撑按普通型设置(JGJ "
                                "130-2011第6.9.3条第1款)：在架体外侧周边及内部纵、横向每5m～8m，应由底至顶设置连续竖向"
                                "剪刀撑，剪刀撑宽度应为5m～8m；在竖向剪刀撑顶部交点平面应设置连续水平剪刀撑，水平剪刀撑"
                                "至架体底平面距离与水平"
                                "剪刀撑间距不宜超过8m；"));
    }
    // heavy adds the sweep-level bracing item; writeBook passes the grade Ⅰ test of height and
    // surface load.
    if (heavy) {
        numbered(QStringLiteral("本支撑架搭设高度超过8m或荷载超过15kN/m#2#(20kN/m)，扫地杆的设置层应设置水平剪刀撑"
                                "(JGJ 130-2011第6.9.3条)；"));
    }
    numbered(
        QStringLiteral("满堂支撑架高宽比大于2或2.5(JGJ 130-2011附录C表C-2～表C-5)时，应在支架的四周和中部与结构柱进行"
                       "刚性连接，连墙件水平间距应为6m～9m，竖向间距应为2m～3m(第6.9.7条)；"));
    numbered(QStringLiteral(
        "支撑脚手架的水平杆应按步距沿纵向和横向通长连续设置，且应与相邻立杆连接稳固(GB 55023-2022第4.4.14条)。"));
}

void writeBook(FormworkContext& c)
{
    ReportDocument& r = c.r;
    CalculationObject& obj = c.obj;
    auto heading = [&r](const char* text) {
        r.setTextStyle(1);
        r.addLine(QString::fromUtf8(text) + QStringLiteral("\r\n"), 1);
    };
    // The first section must run getParamsFromTable and, in 2022, the safety grade before anything
    // is printed. The parameter page reads the grade, and every later section reads c.work.lacking
    // and γ0.
    runSection("ParamsGotFromTable  error!", [&] {
        const QStringList lacking = getParamsFromTable(c);
        if (y2022(c)) {
            writeSafetyGrade2022(c);
        }
        writeIntroduction(c);
        heading("一、参数信息:");
        writeParameters(c);
        writeLookupNotes(c);
        // The range checks come after the parameter page and mark the parts that each later
        // partNotComputed call skips.
        checkEntryRanges(c);
        obj.writeLacking(r, lacking);
    });
    // The sections run in data order: members give P, the tube gives R and solved, the axial
    // section gives N and NG1.
    runSection("Members  error!", [&] { writeMembers(c); });
    if (!c.slabHigh) {
        heading("三、板底支撑钢管计算:");
    } else {
        // The slab high support titles the tube section by its board form, batten or otherwise.
        heading(c.ex.BoardSupportFormType == 0 ? "三、木方支撑钢管计算:" : "三、横向支撑钢管计算:");
    }
    runSection("SupportTube  error!", [&] { writeSupportingTube(c); });
    heading("四、扣件抗滑移的计算:");
    runSection("Fastener  error!", [&] { writeFastenerSlip(c); });
    heading("五、模板支架荷载标准值(轴力):");
    runSection("Axial  error!", [&] { writeAxialForce(c); });
    heading("六、立杆的稳定性计算:");
    runSection("Stability  error!", [&] { writePoleStability(c); });
    // The slabs below (the formwork support), or above 4 m the construction requirements (the slab high support).
    QString last = QStringLiteral("七");
    if (c.floor) {
        heading("七、楼板强度的计算:");
        runSection("Slab  error!", [&] { writeSlabStrength(c); });
        last = QStringLiteral("八");
    } else if (c.slabHigh && y2022(c)) {
        heading("七、模板支撑架的构造要求:");
        // heavy repeats the grade Ⅰ test of height and surface load against the record's bounds.
        const bool heavy = c.ex.high > c.rules.gradeHeight || c.work.surfaceLoad > c.rules.gradeSurfaceLoad;
        runSection("Requirements  error!", [&] { writeSupportRequirements(c, heavy); });
        last = QStringLiteral("八");
    } else if (c.slabHigh && c.ex.high > 4) {
        heading("七、梁和楼板模板高支撑架的构造和施工要求[工程经验]:");
        writeHighSupportRequirements(r, false);
        last = QStringLiteral("八");
    }
    // The conclusion takes the next numeral: 七 without a closing section, 八 after one.
    if (obj.HasConclusion) {
        r.setTextStyle(7);
        r.addLine(last + QStringLiteral("、结论和建议:\r\n"), 1);
        obj.flushConclusions(r);
    }
}

} // namespace FormworkSections

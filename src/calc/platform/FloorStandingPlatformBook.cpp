/*
 * Writes the calculation book of the floor-standing operating platform, in the 2001 edition or the
 * 2022 edition (y22). The book object binds the platform, its working records Work, its frame and
 * load entries and the edition's rules. write() clears Work, looks up the reference values and
 * records the lacking ones, writes the parameters, and checks the entries, which fills badEntries.
 * It then writes the deck tubes, the fasteners, the axial force and the stability, plus the limits
 * and the ground in 2022, and closes with the conclusions. Each section reads the results the
 * earlier ones stored in Work, so the order of the sections must not change, and each is skipped
 * when a bad entry reaches its part.
 */
#include "FloorStandingPlatformBook.h"

#include "FloorStandingPlatform.h"
#include "PlatformRules.h"
#include "analysis/InputRanges.h"
#include "calc/formwork/FormworkSections.h"
#include "core/CodeEdition.h"
#include "core/NumberText.h"
#include "refdata/ReferenceData.h"
#include "report/CalculationObject.h"
#include "report/ReportDocument.h"

#include <cmath>

namespace {

using ScaffoldSections::kE;
using ScaffoldSections::kF;
using ScaffoldSections::kGk;
using ScaffoldSections::kMu;
using ScaffoldSections::kRc;
using ScaffoldSections::kTube;
// The k1 and k2 names are taken from the formwork sections; lookUp records these same texts as
// lacking, and the stability checks look them up again by these texts.
const QString kK1 = FormworkSections::kK1;
const QString kK2 = FormworkSections::kK2;
// The values of JGJ 130-2011's 满堂脚手架 tables a 2022 book may lack, and the wind it has no keys for.
const QString kGkFull = QStringLiteral("结构自重标准值g$k$(超出JGJ 130-2011表A.0.2的范围)");
const QString kMuFull = QStringLiteral("计算长度系数μ(超出JGJ 130-2011附录C表C-1的范围)");
const QString kKFull = QStringLiteral("计算长度附加系数k(超出JGJ 130-2011表5.3.4的范围)");
// In 2022 no wind values are looked up, so a platform that asks for wind always has this name
// lacking, and the wind check fails by the missing-data rule.
const QString kWind = QStringLiteral("风荷载参数(基本风压W$0$、风压高度变化系数μ$z$、风荷载体型系数μ$s$)");

// The parts of the book an entry reaches.
enum PlatformPart : unsigned {
    kLongitudinalPart = 1, // 二
    kTransversePart = 2,   // 三
    kFastenerPart = 4,     // 四
    kAxialPart = 8,        // 五
    kStabilityPart = 16,   // 六
    kLimitsPart = 32,      // 2022: the limits of JGJ 80-2016 §6.3.1
    kGroundPart = 64,      // 2022: 七 the ground
};

// Slenderness limit of the 2001 stability formulas; evaluate fails a formula whose rounded λ
// reaches it.
constexpr double kSlendernessLimit = 210;

class FloorStandingPlatformBook
{
public:
    // y22 is fixed when the book is built, from the edition of the rules chosen by the object's
    // CodeEdition, and every branch of the book reads it.
    FloorStandingPlatformBook(FloorStandingPlatform& o, ReportDocument& r)
        : o(o)
        , r(r)
        , w(o.Work)
        , b(o.BasePara)
        , l(o.LoadParam)
        , rules(platformRules(o.CodeEdition))
        , y22(rules.edition == kEdition2022)
    { }
    void write();

private:
    FloorStandingPlatform& o;
    ReportDocument& r;
    FloorStandingPlatformWork& w;
    const PlatformFrame& b;
    const PlatformLoads& l;
    const PlatformRules& rules;
    bool y22;
    // Empty until checkEntries runs; any section that is written before checkEntries would
    // therefore never be stopped by a bad entry.
    BadEntries badEntries;
    // Whether both terms of the construction load are within the page's ranges: otherwise their input-error lines
    // stand for them and the load is neither raised nor judged.
    bool liveEntered() const
    {
        // The whole entry list is rebuilt on every call. An entry whose name does not end with one
        // of the two load keys passes at once; a load entry passes only inside its range. With a
        // construction load outside its range, the function returns false.
        const std::vector<EntryCheck> entries = entryList();
        return std::all_of(entries.begin(), entries.end(), [](const EntryCheck& e) {
            return !(e.name.endsWith(QStringLiteral("(LoadParam.ConstructStd)"))
                     || e.name.endsWith(QStringLiteral("(LoadParam.MaterialDumpStd)")))
                || e.range.holds(e.value);
        });
    }
    std::vector<EntryCheck> entryList() const;
    // 2022: the construction load as the formulas print it, "(2.000+0.000)" or, when raised, "2.000".
    ReportText live() const
    {
        // The raw sum is compared, not w.qk: when the sum falls below liveMin, lookUp already
        // raised w.qk to liveMin, so the single raised value is printed instead of the two terms.
        if (l.ConstructStd + l.MaterialDumpStd < rules.liveMin) {
            return ReportText(w.qk);
        }
        return ReportText("(", l.ConstructStd, "+", l.MaterialDumpStd, ")");
    }
    void writeLimits();
    void writeGround();
    void longitudinal2022();
    void writeStability2022();

    void lookUp();
    void checkEntries();
    void writeParameters();
    void writeLongitudinal();
    void writeDeckDeflection(const QString& deflection, double L, const ReportText& advice);
    void writeTransverse();
    void writeFastener();
    void writeAxial();
    void writeStability();
    void evaluate(int n, FloorStandingPlatformWork::Formula& formula);

    QStringList lacks(std::initializer_list<QString> names) const { return lackingAmong(w.lacking, names); }
    bool notComputed(unsigned part) { return partNotComputed(r, badEntries, part); }
    void picture(const char* name, int indent = 4) { r.addPicture(o.PicPath + QString::fromUtf8(name), indent); }
    // A check resting on values the tables lack fails by the missing-data rule; returns whether it did.
    bool missing(const QString& check, std::initializer_list<QString> names)
    {
        const QStringList lacking = lacks(names);
        // When nothing is lacking, checkMissing is not called and the function returns false, so
        // the caller goes on with the check.
        return !lacking.isEmpty() && !o.checkMissing(r, check, lacking);
    }
};

void FloorStandingPlatformBook::lookUp()
{
    ReferenceData& dm = referenceData();
    dm.getPoleTrait(b.SteelTubeType, w.tube);
    // E and f are read from the same table by type id: row 1 for E and row 0 for f.
    w.E = dm.getSqlValue(QStringLiteral("select Value from IntensionAndFlexibilityOfSteel where typeid = ?"), {1});
    w.f = dm.getSqlValue(QStringLiteral("select Value from IntensionAndFlexibilityOfSteel where typeid = ?"), {0});
    if (y22) {
        w.gk = dm.fullFrameGk(b.h, b.Lb, b.La);
        w.mu = dm.fullFrameMu(b.h, b.La, b.Lb);
        w.minSpans = dm.fullFrameMinSpans(b.La, b.Lb);
        w.k = dm.fullFrameK(b.High);
        // The live load used by the 2022 formulas is the construction load plus the material load,
        // never less than the edition's floor, liveMin.
        w.qk = std::max(l.ConstructStd + l.MaterialDumpStd, rules.liveMin);
        // A platform higher than the rules' grade height is grade Ⅰ with γ0 = 1.1; one at or below
        // it is grade Ⅱ with γ0 = 1.0.
        w.gradeOne = b.High > rules.gradeHeight;
        w.gamma0 = w.gradeOne ? 1.1 : 1.0;
        // Whole spans across the width, with the larger spacing as the bay. Example: a width of
        // 6.0 m with bays of 1.2 m gives 6/1.2 = 5; the 1e-9 keeps a quotient of 4.9999999 from
        // flooring to 4. When both spacings are zero, spans is 0 and no division is made.
        w.spans = b.La > 0 || b.Lb > 0 ? static_cast<int>(std::floor(b.Width / std::max(b.La, b.Lb) + 1e-9)) : 0;
        // Backfill soil takes the rules' reduction factor for the bearing value; natural ground
        // keeps the full fg.
        w.fgUsed = b.fg * (b.Backfill ? rules.backfillFactor : 1.0);
    } else {
        // The 2001 book reads gk and μ from the scaffold tables with a line count of 1 and the
        // tube's diameter.
        w.gk = dm.getGk(1, b.h, b.La, w.tube.d);
        w.mu = dm.getMu(1, 1, b.Lb);
    }
    // The 2001 single-fastener capacity; in 2022 it is replaced by the 2016 capacities below.
    w.fastener.Rc1
        = dm.getSqlValue(QStringLiteral("select Value from SupportForceOfFastenerAndBase where typeid = ?"), {1});
    // k1 and k2 are read in both editions, but only the 2001 book records them as lacking and uses
    // them.
    w.k1 = dm.getK1(b.h);
    w.k2 = dm.getK2(b.h + 2 * b.StandPoleOuterLen, b.High);
    // A value that the lookup marks as missing adds its name to the list once; the formulas later
    // test the name, not the value.
    auto need = [this](double v, const QString& name) {
        if (missingValue(v)) {
            w.lacking << name;
        }
    };
    need(w.tube.A, kTube);
    need(w.E, kE);
    need(w.f, kF);
    // The 2022 branch returns before the 2001 names are recorded, so kGk, kMu, kK1 and kK2 are
    // never lacking in a 2022 book.
    if (y22) {
        w.fastener.Rc1 = dm.typeValue(QStringLiteral("FastenerCapacity2016"), 0);
        w.fastener.Rc2 = dm.typeValue(QStringLiteral("FastenerCapacity2016"), 1);
        need(w.fastener.Rc1, kRc);
        need(w.gk, kGkFull);
        need(w.mu, kMuFull);
        need(w.k, kKFull);
        if (o.WindLoadValid) {
            w.lacking << kWind;
        }
        return;
    }
    need(w.gk, kGk);
    need(w.mu, kMu);
    // Only the 2001 single fastener needs Rc1 from the table; the double fastener is not checked
    // against it here.
    if (b.fastenerType == 0) {
        need(w.fastener.Rc1, kRc);
    }
    need(w.k1, kK1);
    // k2 enters only formula (3), which the stability section writes only for heights above 4 m.
    if (b.High > 4) {
        need(w.k2, kK2);
    }
}

// The entries against the page's ranges and its cross-check, with the parts they reach.
std::vector<EntryCheck> FloorStandingPlatformBook::entryList() const
{
    namespace R = InputRanges;
    // Every load entry reaches every section from 二 to 六, because all of them carry the deck's
    // load down to the standing tube.
    constexpr unsigned kLoads = kLongitudinalPart | kTransversePart | kFastenerPart | kAxialPart | kStabilityPart;
    constexpr unsigned kFrame = kAxialPart | kStabilityPart;
    // Each entry gives its name with its stored key, its value, its allowed range and the parts a
    // value outside that range stops.
    const std::vector<EntryCheck> entries = {
        {QStringLiteral("立柱横向间距或排距la(Basepara.Lb)"), b.Lb, R::platTransverse,
         kTransversePart | kFastenerPart | kFrame},
        {QStringLiteral("立柱纵向间距lb(Basepara.La)"), b.La, R::platLongitudinal, kLoads},
        {QStringLiteral("脚手架步距h(Basepara.h)"), b.h, R::platStep, kFrame},
        {QStringLiteral("脚手架搭设高度H(Basepara.High)"), b.High, R::platHeight, kFrame},
        {QStringLiteral("立杆上端伸出至模板支撑点的长度a(Basepara.StandPoleOuterLen)"), b.StandPoleOuterLen,
         R::platOuterLength, kStabilityPart},
        {QStringLiteral("平台底钢管间距离(Basepara.BoardSupportDistance)"), b.BoardSupportDistance, R::platTubeSpacing,
         kLongitudinalPart | kTransversePart | kFastenerPart},
        {QStringLiteral("扣件抗滑承载力系数(Basepara.fasternerCoefficient)"), b.fasternerCoefficient,
         R::fastenerCoefficient, kFastenerPart},
        {QStringLiteral("脚手板自重(LoadParam.ScaffoldBoardDeadWeight)"), l.ScaffoldBoardDeadWeight, R::platBoardWeight,
         kLoads},
        {QStringLiteral("栏杆自重(LoadParam.HandrailW)"), l.HandrailW, R::platHandrail, kLoads},
        {QStringLiteral("材料堆放最大荷载(LoadParam.MaterialDumpStd)"), l.MaterialDumpStd,
         y22 ? InputRange{0, R::platMaterial.max} : R::platMaterial, kLoads},
        {QStringLiteral("施工均布荷载标准值(LoadParam.ConstructStd)"), l.ConstructStd, R::platConstruction, kLoads},
    };
    // Copied so that the 2022 book can drop entries and add its own without changing the common
    // list.
    std::vector<EntryCheck> all = entries;
    if (y22) {
        // a does not enter the 2022 book.
        std::erase_if(all, [](const EntryCheck& e) { return e.name.contains(QStringLiteral("StandPoleOuterLen")); });
        // The width, the ground's value and the pad are read by the 2022 book only.
        all.push_back({QStringLiteral("平台宽度B(Basepara.Width)"), b.Width,
                       InputRange{std::max(b.La, b.Lb), R::platHeight.max}, kLimitsPart | kStabilityPart});
        // The lower bounds of 0.001 keep fg and the pad area positive, so p_k = N_k/A in the
        // ground section never divides by zero.
        all.push_back({QStringLiteral("地基承载力特征值(Basepara.fg)"), b.fg, InputRange{0.001, 1e4}, kGroundPart});
        all.push_back(
            {QStringLiteral("立杆垫板面积(Basepara.PadArea)"), b.PadArea, InputRange{0.001, 100}, kGroundPart});
    }
    return all;
}

void FloorStandingPlatformBook::checkEntries()
{
    namespace R = InputRanges;
    // Records one input-error line per entry outside its range, together with the parts it
    // reaches, in badEntries.
    checkEntryRanges(o, r, entryList(), badEntries);
    // The deck tubes lie on the transverse tube: their spacing is shorter than its span.
    if (R::platTubeSpacing.holds(b.BoardSupportDistance) && R::platTransverse.holds(b.Lb)
        && !(b.BoardSupportDistance < 1000 * b.Lb)) {
        entryError(o, r, QStringLiteral("平台底钢管间距离(Basepara.BoardSupportDistance)"),
                   QStringLiteral("平台底钢管间距离") + realToText(b.BoardSupportDistance)
                       + QStringLiteral("mm不小于立柱横向间距") + realToText(1000 * b.Lb)
                       + QStringLiteral("mm，依赖它的计算未进行！"),
                   kLongitudinalPart | kTransversePart | kFastenerPart, badEntries);
    }
}

void FloorStandingPlatformBook::writeParameters()
{
    if (y22) {
        // The 2022 book states its grade and γ0 first, from the height compared with the rules'
        // grade height.
        r.line(2, "落地式操作平台按满堂脚手架计算(JGJ130-2011第5.3节)，安全等级为", w.gradeOne ? "Ⅰ" : "Ⅱ",
               "级，结构重要性系数γ$0$=", Dec{w.gamma0, 1},
               "(GB 51210-2016表3.2.1、表3.2.3：满堂支撑脚手架(作业)搭设高度", Dec{b.High, 1}, "米",
               w.gradeOne ? "大于" : "不大于", realToText(rules.gradeHeight), "米)。");
    }
    r.addText(QStringLiteral("1.基本参数"), 4, 2);
    // JGJ 130-2011's symbols: l_b the transverse spacing, l_a the longitudinal one.
    r.addFormat(QStringLiteral("立柱横向间距或排距l$b$(m):%0.2f，脚手架步距h(m)：%0.2f；"), 3, 2, {b.Lb, b.h});
    r.addFormat(QStringLiteral("立杆纵向间距l$a$(m):%0.2f，脚手架搭设高度H(m)：%0.2f；"), 3, 2, {b.La, b.High});
    if (y22) {
        // A zero width prints an aspect ratio of 0 rather than dividing by zero.
        r.line(2, "平台宽度B(m):", Dec{b.Width, 2}, "，高宽比H/B:", Dec{b.Width > 0 ? b.High / b.Width : 0, 2}, "；");
        r.addFormat(QStringLiteral("平台底钢管间距离(mm)：%0.2f；"), 3, 2, {b.BoardSupportDistance});
    } else {
        r.addFormat(QStringLiteral("立杆上端伸出至模板支撑点的长度a(m):%0.2f，平台底钢管间距离(mm)：%0.2f；"), 3, 2,
                    {b.StandPoleOuterLen, b.BoardSupportDistance});
    }
    // The 2022 book prints the diameter as its real value, while the 2001 book rounds it to a
    // whole number.
    const QString diameter = y22 ? realToText(w.tube.d) : formatFixed(0, w.tube.d);
    // Without the tube section the tube is printed as lacking, and the fastener type and
    // coefficient are still printed.
    const QString tube = lacks({kTube}).isEmpty()
        ? QStringLiteral("Φ") + diameter + QStringLiteral("×") + formatShort(w.tube.t)
        : QStringLiteral("缺少取值");
    r.addFormat(
        QStringLiteral("钢管类型(mm):%s，扣件连接方式：%s，扣件抗滑承载力系数:%0.2f；"), 3, 2,
        {tube, b.fastenerType == 0 ? QStringLiteral("单扣件") : QStringLiteral("双扣件"), b.fasternerCoefficient});
    r.addBlankLine();
    r.addText(QStringLiteral("2.荷载参数"), 4, 2);
    r.addFormat(QStringLiteral("脚手板自重(kN/m#2#):%0.3f；"), 3, 2, {l.ScaffoldBoardDeadWeight});
    r.addFormat(QStringLiteral("栏杆自重(kN/m):%0.3f；"), 3, 2, {l.HandrailW});
    r.addFormat(QStringLiteral("材料堆放最大荷载(kN/m#2#):%0.3f；"), 3, 2, {l.MaterialDumpStd});
    r.addFormat(QStringLiteral("施工均布荷载标准值(kN/m#2#):%0.3f；"), 3, 2, {l.ConstructStd});
    if (y22) {
        r.line(2, "地基承载力特征值f$gk$(kPa):", Dec{b.fg, 2}, "，立杆垫板面积A(m#2#):", Dec{b.PadArea, 2},
               "，回填土:", b.Backfill ? "是" : "否", "；");
        // The note on the raised load is written only when both load entries are within range;
        // otherwise their input-error lines stand for them.
        if (l.ConstructStd + l.MaterialDumpStd < rules.liveMin && liveEntered()) {
            r.line(2, "施工荷载标准值按GB 55023-2022表4.2.4-1不应低于", Dec{rules.liveMin, 1}, "kN/m#2#，取", w.qk,
                   "kN/m#2#；");
        }
    }
    r.addBlankLine();
}

// The limits of JGJ 80-2016 §6.3.1 and GB 55023-2022 §4.4.12, and the rules the book leaves to the site.
void FloorStandingPlatformBook::writeLimits()
{
    // 2022 only. The height and the aspect ratio are checked, then the live load is compared with
    // the operating-platform limit, then the tie and connection rules are printed as text.
    r.addText(QStringLiteral("构造要求："), 4, 2);
    const double H = b.High;
    const QString height = formatFixed(2, H);
    const QString limit = realToText(rules.heightMax);
    // Above 36 m the height check fails whatever heightMax is, because the table of k ends there.
    if (H > 36) {
        o.check(
            r, QStringLiteral("操作平台高度"), false,
            {.fail = ReportText("操作平台高度H=", height, "m，大于", limit,
                                "m(JGJ80-2016第6.3.1条)，且大于36m，超出JGJ130-2011表5.3.4的范围，不满足要求！\r\n"),
             .advice = ReportText("建议降低操作平台高度。\r\n")});
    } else {
        o.check(
            r, QStringLiteral("操作平台高度"), H <= rules.heightMax,
            {.pass = ReportText("操作平台高度H=", height, "m，不大于", limit, "m(JGJ80-2016第6.3.1条)，满足要求！\r\n"),
             .fail = ReportText("操作平台高度H=", height, "m，大于", limit, "m(JGJ80-2016第6.3.1条)，不满足要求！\r\n"),
             .advice = ReportText("建议降低操作平台高度。\r\n")});
    }
    // The aspect ratio is skipped when the width entry is bad, since the width is the only entry
    // that reaches kLimitsPart. Example: H = 10 m and B = 6 m give 1.67.
    if (!notComputed(kLimitsPart)) {
        const double ratio = H / b.Width;
        const QString text = formatFixed(2, ratio);
        o.check(r, QStringLiteral("高宽比"), ratio <= rules.aspectMax + 1e-9,
                {.pass = ReportText("高宽比H/B=", text, "，不大于", realToText(rules.aspectMax),
                                    "(JGJ80-2016第6.3.1条、GB55023-2022第4.4.12条)，满足要求！\r\n"),
                 .fail = ReportText("高宽比H/B=", text, "，大于", realToText(rules.aspectMax),
                                    "(JGJ80-2016第6.3.1条、GB55023-2022第4.4.12条)，不满足要求！\r\n"),
                 .advice = ReportText("建议加大平台宽度。\r\n")});
        // A ratio above 2 that still passes adds the note that wall ties are required.
        if (ratio > 2 && ratio <= rules.aspectMax + 1e-9) {
            r.line(2, "高宽比大于2，应按JGJ130-2011第6.8.6条设置连墙件。");
        }
    }
    // The entered sum, which is reported when it exceeds the limit; w.qk may be the raised floor
    // instead.
    const double q = l.ConstructStd + l.MaterialDumpStd;
    // A wrong entry's input-error line stands for the load.
    if (liveEntered() && w.qk <= rules.liveLimit + 1e-9) {
        r.line(2, "施工荷载", l.ConstructStd, "+", l.MaterialDumpStd, "=", w.qk, "kN/m#2#，不大于",
               Dec{rules.liveLimit, 1}, "kN/m#2#(JGJ80-2016第6.3.1条)。");
    } else if (liveEntered()) {
        const ReportText notice("施工荷载", l.ConstructStd, "+", l.MaterialDumpStd, "=", q, "kN/m#2#，大于",
                                Dec{rules.liveLimit, 1}, "kN/m#2#，按JGJ80-2016第6.3.1条应作为接料平台进行专项设计。");
        o.advise(r, notice, ReportText("建议按接料平台进行专项设计与验收。"), notice);
    }
    r.line(2,
           "操作平台应与建筑物刚性连接或设防倾措施，不得与脚手架连接；连墙件自第一步起逐层设置，间隔不大于4m，一次搭设"
           "不超过相邻连墙件以上两步(JGJ80-2016第6.3.1、6.3.4条)。");
    r.line(2,
           "连墙件的强度、稳定性及连接强度应按JGJ130-2011第5.2.12～5.2.15条另行计算(JGJ80-2016第6.3.3条)"
           "，本计算书未包括。");
    r.addBlankLine();
}

// The deck tube's deflection under q and p over three spans of L (JGJ 130-2011 §5.2.4) against the edition's limit:
// 2001 below l/250 and 10 mm, 2022 at most l/150 and 10 mm (Table 5.1.8).
void FloorStandingPlatformBook::writeDeckDeflection(const QString& deflection, double L, const ReportText& advice)
{
    // The deflection needs E; without it the check fails by the missing-data rule and nothing is
    // computed.
    if (missing(deflection, {kE})) {
        return;
    }
    const TubeSection& t = w.tube;
    // q in kN/m is N/mm; E in N/mm² and I in cm⁴ (10⁴ mm⁴).
    w.V = (0.677 * w.q + 0.990 * w.p) * std::pow(1000 * L, 4) / (100 * w.E * 1e4 * t.I);
    r.line(2, "       V = (0.677 ×", w.q, "+0.990", "×", w.p, ")", "×", Dec{1000 * L, 1}, "#4#", "/(100", "×",
           w.E / 1e5, "×", "10#5#", "×", Dec{1e4 * t.I, 1}, ")=", w.V, "mm");
    // The span in mm; the check compares V with span/deflectionDivisor and with deflectionMax.
    const double limit = 1000 * L;
    const double byLength = limit / rules.deflectionDivisor;
    // In 2022 a deflection equal to a limit passes; in 2001 it must stay strictly below both
    // limits.
    const bool ok = y22 ? w.V <= byLength && w.V <= rules.deflectionMax : w.V < byLength && w.V < rules.deflectionMax;
    const QString limits = QStringLiteral(" /") + realToText(rules.deflectionDivisor) + QStringLiteral(" 与 ")
        + realToText(rules.deflectionMax);
    o.check(r, deflection, ok,
            {ReportText("纵向钢管的最大挠度小于 ", limit, limits, ",满足要求!", "\r\n"),
             ReportText("纵向钢管的最大挠度大于 ", limit, limits, ",不满足要求!", "\r\n"), advice});
}

void FloorStandingPlatformBook::writeLongitudinal()
{
    const QString strength = QStringLiteral("纵向钢管的强度计算");
    const QString deflection = QStringLiteral("纵向钢管的挠度计算");
    // Without the tube section both the strength and the deflection checks fail as lacking, and
    // nothing else is written.
    if (missing(strength, {kTube})) {
        o.checkMissing(r, deflection, lacks({kTube}));
        return;
    }
    const TubeSection& t = w.tube;
    const double s = b.BoardSupportDistance / 1000;
    // The span is also stored in w.l, which longitudinal2022 reads as its span.
    const double L = w.l = b.La;
    r.line(2, "纵向钢管按照均布荷载下连续梁计算，截面力学参数为");
    r.line(2, "截面抵抗矩 W = ", Dec{t.W, 2}, " cm#3#；");
    r.line(2, "截面惯性矩 I = ", Dec{t.I, 2}, "cm#4#；");
    picture("GroundPlat\\BigRailDiagram2.bmp", 2);
    r.line(2, "                     纵向钢管计算简图\r\n");

    // The 2022 deck calculation shares the section lines above it and computes its own loads.
    if (y22) {
        longitudinal2022();
        return;
    }
    // The deck tubes are s metres apart, with s converted from mm. Example: 300 mm gives s = 0.3,
    // so every area load times s becomes a line load in kN/m.
    w.q11 = l.HandrailW + l.ScaffoldBoardDeadWeight * s;
    w.q12 = l.MaterialDumpStd * s;
    w.p1 = l.ConstructStd * s;
    r.line(2, "1.荷载的计算：");
    r.line(2, "(1)脚手板与栏杆自重(kN/m)：");
    r.line(4, "q$11$ = ", l.HandrailW, " + ", l.ScaffoldBoardDeadWeight, "×", s, " = ", w.q11, " kN/m；", "\r\n");
    r.line(2, "(2)堆放材料的自重线荷载(kN/m)：");
    r.line(4, "q$12$ = ", l.MaterialDumpStd, "×", s, " = ", w.q12, " kN/m；", "\r\n");
    r.line(2, "(3)活荷载为施工荷载标准值(kN/m)：");
    r.line(4, "p$1$ = ", l.ConstructStd, "×", s, " = ", w.p1, " kN/m", "\r\n");

    // Dead load times 1.2 and live load times 1.4; in the 2001 book the stored material counts as
    // dead load.
    w.q1 = 1.2 * w.q11 + 1.2 * w.q12;
    w.q2 = 1.4 * w.p1;
    // The three-span coefficients put the live load where it gives the greatest moment and support
    // force.
    w.M = 0.1 * w.q1 * L * L + 0.117 * w.q2 * L * L;
    w.N = 1.1 * w.q1 * L + 1.2 * w.q2 * L;
    // M in kN·m times 10⁶ gives N·mm, and W in cm³ times 1000 gives mm³, so σ is in N/mm².
    w.sigma = 1e6 * w.M / (1000 * t.W);
    r.line(2, "2.强度计算:");
    r.line(2, "最大弯矩考虑为三跨连续梁均布荷载作用下的弯矩。");
    r.line(2, "最大弯矩考虑为静荷载与活荷载的计算值最不利分配的弯矩和；\r\n");
    r.line(2, "最大弯矩计算公式如下:");
    picture("GroundPlat\\M2max.bmp");
    r.line(2, "最大支座力计算公式如下:");
    picture("GroundPlat\\CAL_1_5.bmp");
    r.line(2, "均布恒载：q$1$ = 1.2 × q$11$+ 1.2 × q$12$ = 1.2×", w.q11, "+ 1.2", "×", w.q12, " = ", w.q1, " kN/m；");
    r.line(2, "均布活载：q$2$ = 1.4×", w.p1, " = ", w.q2, " kN/m；", "\r\n");
    r.line(2, "最大弯距 M$max$ = 0.1×", w.q1, "×", L, "#2#", " + 0.117 ", "×", w.q2, "×", L, "#2#", " = ", w.M,
           " kN.m ；");
    r.line(2, "最大支座力 N = 1.1×", w.q1, "×", L, " +  1.2", "×", w.q2, "×", L, " = ", w.N, " kN；");
    r.line(2, "截面应力 σ= ", w.M, "×", "10#6#", " / (", Dec{1000 * t.W, 1}, ") = ", w.sigma, " N/mm#2#；", "\r\n");
    const ReportText advice(QStringLiteral("建议减少落地架纵向钢管间距。\r\n"));
    // Without f only the strength check fails as lacking, and the deflection is still computed.
    if (!missing(strength, {kF})) {
        o.check(r, strength, w.sigma < w.f,
                {ReportText("纵向钢管的计算强度 ", w.sigma, " 小于  ", w.f, "  N/mm#2#,满足要求!", "\r\n"),
                 ReportText("纵向钢管的计算强度 ", w.sigma, " 大于  ", w.f, "  N/mm#2#,不满足要求!", "\r\n"), advice});
    }

    // The deflection uses standard loads without the 1.2 and 1.4 factors.
    w.q = w.q11 + w.q12;
    w.p = w.p1;
    r.line(2, "3.挠度计算:");
    r.line(2, "最大挠度考虑为三跨连续梁均布荷载作用下的挠度；\r\n");
    r.line(2, "计算公式如下:");
    picture("GroundPlat\\Vmax.bmp");
    r.line(2, "均布恒载:");
    r.line(2, "       q = q$11$ + q$12$ = ", w.q, " kN/m；", "\r\n");
    r.line(2, "均布活载：");
    r.line(2, "       p = ", w.p, " kN/m；");
    writeDeckDeflection(deflection, L, advice);
}

// The 2022 deck tube: the material is part of the construction load (JGJ 130-2011 §4.2.2), σ = γ0M/W, the deflection
// under standard loads against l/150 and 10 mm (Table 5.1.8).
void FloorStandingPlatformBook::longitudinal2022()
{
    // Needs w.l from writeLongitudinal. The material is already inside w.qk, so q12 is zero and p1
    // carries both the construction and the material load.
    const TubeSection& t = w.tube;
    const double s = b.BoardSupportDistance / 1000;
    const double L = w.l;
    w.q11 = l.HandrailW + l.ScaffoldBoardDeadWeight * s;
    w.q12 = 0;
    w.p1 = w.qk * s;
    r.line(2, "1.荷载的计算：");
    r.line(2, "(1)脚手板与栏杆自重(kN/m)：");
    r.line(4, "q$11$ = ", l.HandrailW, " + ", l.ScaffoldBoardDeadWeight, "×", s, " = ", w.q11, " kN/m；", "\r\n");
    r.line(2, "(2)活荷载为施工荷载与堆放材料荷载标准值(kN/m)：");
    r.line(4, "p$1$ = ", live(), "×", s, " = ", w.p1, " kN/m", "\r\n");
    w.q1 = 1.2 * w.q11;
    w.q2 = 1.4 * w.p1;
    w.M = 0.1 * w.q1 * L * L + 0.117 * w.q2 * L * L;
    w.N = 1.1 * w.q1 * L + 1.2 * w.q2 * L;
    // γ0 scales the stress, not the moment, so w.M and w.N stay the unscaled values that the
    // transverse tube takes as its load.
    w.sigma = w.gamma0 * 1e6 * w.M / (1000 * t.W);
    r.line(2, "2.强度计算:");
    r.line(2, "最大弯矩考虑为三跨连续梁均布荷载作用下的弯矩。");
    r.line(2, "最大弯矩计算公式如下:");
    picture("GroundPlat\\M2max.bmp");
    r.line(2, "最大支座力计算公式如下:");
    picture("GroundPlat\\CAL_1_5.bmp");
    r.line(2, "均布恒载：q$1$ = 1.2 × q$11$ = 1.2×", w.q11, " = ", w.q1, " kN/m；");
    r.line(2, "均布活载：q$2$ = 1.4×", w.p1, " = ", w.q2, " kN/m；", "\r\n");
    r.line(2, "最大弯距 M$max$ = 0.1×", w.q1, "×", L, "#2#", " + 0.117 ", "×", w.q2, "×", L, "#2#", " = ", w.M,
           " kN.m ；");
    r.line(2, "最大支座力 N = 1.1×", w.q1, "×", L, " +  1.2", "×", w.q2, "×", L, " = ", w.N, " kN；");
    r.line(2, "截面应力 σ= γ0M/W = ", Dec{w.gamma0, 1}, "×", w.M, "×10#6#/(", Dec{1000 * t.W, 1}, ") = ", w.sigma,
           " N/mm#2#；", "\r\n");
    const ReportText advice(QStringLiteral("建议减少落地架纵向钢管间距。\r\n"));
    const QString strength = QStringLiteral("纵向钢管的强度计算");
    const QString deflection = QStringLiteral("纵向钢管的挠度计算");
    if (!missing(strength, {kF})) {
        o.check(r, strength, w.sigma <= w.f,
                {ReportText("纵向钢管的计算强度 ", w.sigma, " 小于  ", w.f, "  N/mm#2#,满足要求!", "\r\n"),
                 ReportText("纵向钢管的计算强度 ", w.sigma, " 大于  ", w.f, "  N/mm#2#,不满足要求!", "\r\n"), advice});
    }
    // The standard loads for the deflection: the dead load q11 and the live load p1, without
    // factors.
    w.q = w.q11;
    w.p = w.p1;
    r.line(2, "3.挠度计算(荷载标准值):");
    r.line(2, "       q = q$11$ = ", w.q, " kN/m；p = ", w.p, " kN/m；");
    writeDeckDeflection(deflection, L, advice);
}

void FloorStandingPlatformBook::writeTransverse()
{
    const QString strength = QStringLiteral("支撑钢管的强度计算");
    const QString deflection = QStringLiteral("支撑钢管的挠度计算");
    if (missing(strength, {kTube})) {
        o.checkMissing(r, deflection, lacks({kTube}));
        return;
    }
    // The transverse tube spans the transverse spacing of the standing tubes, under the longitudinal tubes.
    const double span = b.Lb;
    SupportResult& t = w.transverse;
    // The point load is the deck tube's support force from writeLongitudinal of this same report;
    // when that section was not run, w.N is still 0 from the reset.
    t.P = w.N;
    t.spacing = b.BoardSupportDistance;
    r.line(2, "支撑钢管按照集中荷载作用下的三跨连续梁计算；");
    r.line(2, "集中荷载P取纵向板底支撑传递力，P =", t.P, " kN； ", "\r\n");
    // The solver fills t with the moment, the deflection, the reaction and the solved flag; when
    // it fails, both checks fail here, and the fastener section sees that the tube was not solved.
    if (!FormworkSections::solveSupportingTube(o, r, span, w.tube, t)) {
        // No beam, no forces: both checks of the tube fail, and the fastener's after them.
        for (const QString& check : {strength, deflection}) {
            r.addText(ReportText(check, QStringLiteral("无法进行，不满足要求！\r\n")), 5, 2);
            o.failCheck(check, ReportText(check, QStringLiteral("无法进行：支撑钢管的计算模型无法建立。")));
        }
        return;
    }
    if (y22) {
        // The solver's deflection scaled to the standard load (the model is linear), σ with γ0, l/150 and 10 mm.
        w.Pk = 1.1 * w.q11 * b.La + 1.2 * w.p1 * b.La;
        // A zero load leaves a deflection of zero rather than dividing by zero.
        t.Vmax = t.P > 0 ? t.Vmax * w.Pk / t.P : 0;
        // The stress is recomputed from the solver's moment so that γ0 is included.
        t.sigma = w.gamma0 * 1e6 * t.Mmax / (1000 * w.tube.W);
        r.line(2, "挠度按荷载标准值计算，P$k$ = ", w.Pk, " kN；最大变形 V$max$ = ", t.Vmax, " mm ；");
        r.line(2, "截面应力 σ= γ0M/W = ", Dec{w.gamma0, 1}, "×", t.Mmax, "×10#6#/(", Dec{1000 * w.tube.W, 1},
               ") = ", t.sigma, " N/mm#2#；", "\r\n");
    } else {
        r.line(2, "截面应力 σ= ", t.sigma, " N/mm#2# ；", "\r\n");
    }
    const ReportText advice(QStringLiteral("建议减少落地架横向钢管间距。\r\n"));
    if (!missing(strength, {kF})) {
        o.check(r, strength, y22 ? t.sigma <= w.f : t.sigma < w.f,
                {ReportText("横向钢管的计算强度小于 ", w.f, " N/mm#2#,满足要求!", "\r\n"),
                 ReportText("水平支撑梁的计算强度大于", w.f, " N/mm#2#,不满足要求!", "\r\n"), advice});
    }
    // The span in mm, checked against span/150 and 10 mm; equality passes only in 2022.
    const double limit = 1000 * span;
    o.check(r, deflection, y22 ? t.Vmax <= limit / 150 && t.Vmax <= 10 : t.Vmax < limit / 150 && t.Vmax < 10,
            {ReportText("支撑钢管的最大挠度小于", limit, "/150与10 mm,满足要求!", "\r\n"),
             ReportText("支撑钢管的最大挠度大于", limit, "/150与10 mm,不满足要求!", "\r\n"), advice});
}

void FloorStandingPlatformBook::writeFastener()
{
    // Any fastener type other than 0 is the double fastener.
    const bool twin = b.fastenerType != 0;
    const QString check
        = twin ? QStringLiteral("双扣件抗滑承载力的设计计算") : QStringLiteral("单扣件抗滑承载力的设计计算");
    // R is the transverse tube's reaction: without the tube's section, or without a beam, there is none.
    if (missing(check, {kTube}) || (!twin && missing(check, {kRc}))) {
        return;
    }
    const double c = b.fasternerCoefficient;
    if (y22) {
        // The 2022 check is written entirely by the formwork section, from the transverse tube's
        // solved flag, its reaction and γ0.
        FormworkSections::writeFastener2022(o, r, twin, w.fastener, c, false, w.transverse.solved, w.transverse.Qmax,
                                            w.gamma0);
        return;
    }
    // The design capacity, found from the fastener type and the coefficient; it is printed as Rc
    // below.
    w.Rd = FormworkSections::fastenerCapacityLine(r, twin, w.fastener, c);
    r.addBlankLine();
    r.line(4, "R ≤Rc");
    r.addFormat(QStringLiteral("其中 Rc -- 扣件抗滑承载力设计值,取%0.2f kN；"), 3, 2, {w.Rd});
    // Without a solved transverse tube there is no reaction R, so the check fails.
    if (!w.transverse.solved) {
        r.addText(ReportText(QStringLiteral("支撑钢管未能计算，竖向作用力R无法得到，"), check,
                             QStringLiteral("无法进行，不满足要求！\r\n")),
                  5, 2);
        o.failCheck(check, ReportText(check, QStringLiteral("无法进行：支撑钢管未能计算。")));
        return;
    }
    r.line(2, "纵向或横向水平杆传给立杆的竖向作用力设计值 R= ", w.transverse.Qmax, " kN；", "\r\n");
    // R is the transverse tube's largest support reaction, compared with the fastener's capacity.
    FormworkSections::fastenerVerdict(o, r, twin, w.transverse.Qmax, w.fastener, c);
}

void FloorStandingPlatformBook::writeAxial()
{
    // The 2022 axial force puts the material into N_Q through w.qk, so there is no N_G4.
    if (y22) {
        // JGJ 130-2011 Table A.0.2 (满堂脚手架); the material is in N_Q.
        r.line(2, "作用于立杆的荷载包括永久荷载和可变荷载。");
        r.line(2, "1.永久荷载标准值包括以下内容：");
        r.line(2, "(1)脚手架的自重(kN)：\r\n");
        // N_G1, N_G and N are computed only when gk was found. Otherwise Npole stays 0, and the
        // stability and ground sections test the same lacking name before they use it.
        if (lacks({kGkFull}).isEmpty()) {
            w.NG1 = w.gk * b.High;
            r.line(4, "N$G1$ = ", Dec{w.gk, 4}, "×", b.High, " = ", w.NG1, " kN；", "\r\n");
        } else {
            writeMissingLine(r, ReportText("N$G1$"), lacks({kGkFull}), 4);
        }
        r.line(2, "钢管的自重按JGJ130-2011附录A表A.0.2满堂脚手架取值。");
        // The railing is taken over one transverse spacing, and the boards over the tube's area
        // La×Lb.
        w.NG2 = l.HandrailW * b.Lb;
        w.NG3 = l.ScaffoldBoardDeadWeight * b.La * b.Lb;
        r.line(2, "(2)栏杆的自重(kN)：");
        r.line(4, "N$G2$ = ", l.HandrailW, "×", b.Lb, " = ", w.NG2, " kN；", "\r\n");
        r.line(2, "(3)脚手板自重(kN)：");
        r.line(4, "N$G3$ = ", l.ScaffoldBoardDeadWeight, "×", b.La, "×", b.Lb, " = ", w.NG3, " kN；", "\r\n");
        // N_Q uses the possibly raised live load w.qk.
        w.NQ = w.qk * b.La * b.Lb;
        if (lacks({kGkFull}).isEmpty()) {
            w.NG = w.NG1 + w.NG2 + w.NG3;
            r.line(2, " 经计算得到，永久荷载标准值 N$G$ = N$G1$+N$G2$+N$G3$ = ", w.NG, " kN；", "\r\n");
        }
        r.line(2, "2.可变荷载为施工荷载与堆放材料荷载。\r\n");
        r.line(2, " 经计算得到，N$Q$ = ", live(), "×", b.La, "×", b.Lb, " = ", w.NQ, " kN；", "\r\n");
        r.line(2, "3.立杆的轴向压力设计值(JGJ 130-2011第5.2.7条)\r\n");
        if (lacks({kGkFull}).isEmpty()) {
            w.Npole = 1.2 * w.NG + 1.4 * w.NQ;
            r.line(2, "        N = 1.2N$G$ + 1.4N$Q$ = 1.2×", w.NG, "+ 1.4", "×", w.NQ, " = ", w.Npole, " kN；",
                   "\r\n");
        }
        return;
    }
    r.line(2, "作用于模板支架的荷载包括静荷载、活荷载和风荷载。");
    r.line(2, "1.静荷载标准值包括以下内容：");
    r.line(2, "(1)脚手架的自重(kN)：\r\n");
    if (lacks({kGk}).isEmpty()) {
        w.NG1 = w.gk * b.High;
        r.line(4, "N$G1$ = ", w.gk, "×", b.High, " = ", w.NG1, " kN；", "\r\n");
    } else {
        writeMissingLine(r, ReportText("N$G1$"), lacks({kGk}), 4);
    }
    r.line(2, "钢管的自重计算参照《扣件式规范》附录A 双排架自重标准值，设计人员可根据情况修改。");
    w.NG2 = l.HandrailW * b.Lb;
    w.NG3 = l.ScaffoldBoardDeadWeight * b.La * b.Lb;
    // In the 2001 book the material is a dead load over the tube's area, and N_Q has the
    // construction load only.
    w.NG4 = l.MaterialDumpStd * b.La * b.Lb;
    r.line(2, "(2)栏杆的自重(kN)：");
    r.line(4, "N$G2$ = ", l.HandrailW, "×", b.Lb, " = ", w.NG2, " kN；", "\r\n");
    r.line(2, "(3)脚手板自重(kN)：");
    r.line(4, "N$G3$ = ", l.ScaffoldBoardDeadWeight, "×", b.La, "×", b.Lb, " = ", w.NG3, " kN；", "\r\n");
    r.line(2, "(4)堆放荷载(kN)：");
    r.line(4, "N$G4$ = ", l.MaterialDumpStd, "×", b.La, "×", b.Lb, " = ", w.NG4, " kN；", "\r\n");
    w.NQ = l.ConstructStd * b.La * b.Lb;
    if (lacks({kGk}).isEmpty()) {
        w.NG = w.NG1 + w.NG2 + w.NG3 + w.NG4;
        r.line(2, " 经计算得到，静荷载标准值 N$G$ = N$G1$+N$G2$+N$G3$+N$G4$ = ", w.NG, " kN；", "\r\n");
    }
    r.line(2, "2.活荷载为施工荷载标准值产生的荷载。\r\n");
    r.line(2, " 经计算得到，活荷载标准值 N$Q$ = ", l.ConstructStd, "×", b.La, "×", b.Lb, " = ", w.NQ, " kN；", "\r\n");
    r.line(2, "3.不考虑风荷载时,立杆的轴向压力设计值计算公式\r\n");
    if (lacks({kGk}).isEmpty()) {
        w.Npole = 1.2 * w.NG + 1.4 * w.NQ;
        r.line(2, "        N = 1.2N$G$ + 1.4N$Q$ = 1.2×", w.NG, "+ 1.4", "×", w.NQ, " = ", w.Npole, " kN；", "\r\n");
    }
}

// φ, σ and the verdict of formula n, or the slenderness verdict.
void FloorStandingPlatformBook::evaluate(int n, FloorStandingPlatformWork::Formula& s)
{
    const TubeSection& t = w.tube;
    // λ = l0/i with l0 in mm and i in mm, rounded half to even. Example: l0 = 2.7 m and i = 1.58
    // cm give 2700/15.8 = 170.9, so λ = 171.
    s.lambda = static_cast<int>(roundHalfEven(1000 * s.l0 / (10 * t.iOfPole)));
    // Marks the formula as written before any verdict, so a formula that fails on slenderness is
    // still recorded.
    s.written = true;
    r.line(4, "Lo/i = ", 1000 * s.l0, " / ", 10 * t.iOfPole, " = ", static_cast<double>(s.lambda), " ；", "\r\n");
    // A λ of 210 or more fails the formula; φ and σ are then not computed.
    if (s.lambda >= kSlendernessLimit) {
        const QString message = QStringLiteral("杆件长细比超过JGJ130-2001第14页表5.1.9规定，l$o$/i>210， 不满足要求！"
                                               "建议减小立杆间距,或者减小立杆步距！");
        r.text(5, 2, message, "\r\n");
        o.failCheck(QStringLiteral("公式(%1)的杆件长细比").arg(n), ReportText("公式(", Int{n}, ")的计算结果："),
                    ReportText(message));
        return;
    }
    const QString check = QStringLiteral("公式(%1)的立杆稳定性计算").arg(n);
    // φ is read for the rounded λ; a λ that the table does not cover makes this check fail as
    // lacking.
    s.phi = referenceData().getPhi(s.lambda);
    if (missingValue(s.phi)) {
        o.checkMissing(r, check, {QStringLiteral("长细比λ=%1的稳定系数φ").arg(s.lambda)});
        return;
    }
    if (missing(check, {kF})) {
        return;
    }
    // N in kN times 1000 gives N, and A in cm² times 100 gives mm², so σ is in N/mm².
    s.sigma = 1000 * w.Npole / (s.phi * 100 * t.A);
    r.line(2, "由长细比 lo/i  的结果查表得到轴心受压立杆的稳定系数φ= ", s.phi, " ；");
    r.line(2, "钢管立杆受压强度计算值 ； σ =", 1000 * w.Npole, " /( ", s.phi, "×", 100 * t.A, " )= ", s.sigma,
           " N/mm#2#；", "\r\n");
    // The 2001 check passes only when σ is strictly below f.
    o.check(r, check, s.sigma < w.f,
            {ReportText("立杆稳定性计算 σ = ", s.sigma, " 小于 [f] = ", w.f, "满足要求！", "\r\n"),
             ReportText("立杆稳定性计算 σ = ", s.sigma, " 大于 [f] = ", w.f, "不满足要求！", "\r\n"),
             ReportText(QStringLiteral("建议减少立杆间距，或减少脚手架步距。\r\n"))});
}

void FloorStandingPlatformBook::writeStability2022()
{
    const TubeSection& t = w.tube;
    const QString lambdaCheck = QStringLiteral("立杆长细比");
    const QString check = QStringLiteral("立杆的稳定性计算");
    // Without the tube or gk there is no section or no axial force, so only the stability check is
    // failed. Its list also names any μ or k that is lacking.
    if (!lacks({kTube, kGkFull}).isEmpty()) {
        o.checkMissing(r, check, lacks({kTube, kGkFull, kMuFull, kKFull}));
        return;
    }
    r.line(2, "立杆的稳定性计算公式(JGJ130-2011第5.3节)：σ = γ$0$N/(φA) ≤ f，l$0$ = kμh");
    r.line(2, "其中  N ---- 立杆的轴心压力设计值：N = ", w.Npole, " kN；");
    r.line(2, "      i ---- 计算立杆的截面回转半径：i = ", Dec{t.iOfPole, 2}, " cm；");
    r.line(2, "      A ---- 立杆净截面面积：A = ", Dec{t.A, 2}, " cm#2#；");
    if (lacks({kF}).isEmpty()) {
        r.line(2, "     [f]---- 钢管立杆抗压强度设计值：[f] =", Dec{w.f, 2}, " N/mm#2#；");
    }
    // Table C-1 holds for a frame of at least its number of spans across.
    if (lacks({kMuFull}).isEmpty() && w.spans < w.minSpans) {
        const ReportText text("平台宽度", Dec{b.Width, 2}, "m内跨数", Int{w.spans},
                              "，少于JGJ130-2011附录C表C-1的最少跨数", Int{w.minSpans},
                              "，μ不适用，立杆稳定性不满足要求！");
        o.check(r, check, false,
                {.fail = ReportText(text, "\r\n"),
                 .advice = ReportText("建议增加跨数，或按JGJ130-2011第6.8.7条设置连墙件后另行计算。\r\n")});
        return;
    }
    if (lacks({kKFull}).isEmpty()) {
        r.line(2, "      k --- 满堂脚手架立杆计算长度附加系数，按JGJ130-2011表5.3.4取", w.k, "；");
    }
    if (lacks({kMuFull}).isEmpty()) {
        r.line(2, "      μ --- 按JGJ130-2011附录C表C-1，立杆间距", Dec{b.La, 2}, "m×", Dec{b.Lb, 2}, "m，步距",
               Dec{b.h, 2}, "m，取", w.mu, "；");
    }
    // The slenderness with k = 1 (Table 5.1.9) rests on μ only.
    if (lacks({kMuFull}).isEmpty()) {
        // The slenderness is checked with k = 1. Example: μ = 2.0, h = 1.5 m and i = 1.58 cm give
        // 3000/15.8 = 189.9, so λ = 190.
        w.lambdaOne = static_cast<int>(roundHalfEven(1000 * w.mu * b.h / (10 * t.iOfPole)));
        const int limit = rules.slendernessLimit;
        o.check(
            r, lambdaCheck, w.lambdaOne <= limit,
            {.pass = ReportText("λ = μh/i = ", Int{w.lambdaOne}, " ≤ [λ] = ", Int{limit}, "(JGJ130-2011表5.1.9)\r\n"),
             .fail = ReportText("λ = μh/i = ", Int{w.lambdaOne}, " > [λ] = ", Int{limit},
                                "(JGJ130-2011表5.1.9)，不满足要求！\r\n"),
             .advice = ReportText("建议减少立杆间距，或减少脚手架步距。\r\n")});
    } else {
        o.checkMissing(r, lambdaCheck, lacks({kMuFull}));
    }
    // σ needs μ, k and f together; when any of them is lacking the check fails by the missing-data
    // rule and no formula is written.
    if (!lacks({kMuFull, kKFull, kF}).isEmpty()) {
        o.checkMissing(r, check, lacks({kMuFull, kKFull, kF}));
    } else {
        FloorStandingPlatformWork::Formula& f = w.formula;
        // The effective length multiplies k, μ and the step h.
        f.l0 = w.k * w.mu * b.h;
        f.lambda = static_cast<int>(roundHalfEven(1000 * f.l0 / (10 * t.iOfPole)));
        f.phi = referenceData().getPhi(f.lambda);
        f.written = true;
        r.line(2, "l$0$ = kμh = ", w.k, "×", w.mu, "×", b.h, " = ", f.l0, " m；λ = l$0$/i = ", Int{f.lambda},
               "；φ = ", f.phi, "；");
        if (missingValue(f.phi)) {
            o.checkMissing(r, check, {QStringLiteral("长细比λ=%1的稳定系数φ").arg(f.lambda)});
        } else {
            // γ0 scales the stress, with the same unit changes as in the 2001 formulas.
            f.sigma = w.gamma0 * 1000 * w.Npole / (f.phi * 100 * t.A);
            r.line(2, "σ = γ$0$N/(φA) = ", Dec{w.gamma0, 1}, "×", 1000 * w.Npole, "/(", f.phi, "×", 100 * t.A,
                   ") = ", f.sigma, " N/mm#2#；");
            // In 2022 a stress equal to f passes.
            o.check(r, check, f.sigma <= w.f,
                    {ReportText("立杆稳定性计算 σ = ", f.sigma, " 小于 [f] = ", w.f, "满足要求！", "\r\n"),
                     ReportText("立杆稳定性计算 σ = ", f.sigma, " 大于 [f] = ", w.f, "不满足要求！", "\r\n"),
                     ReportText(QStringLiteral("建议减少立杆间距，或减少脚手架步距。\r\n"))});
        }
    }
    // The wind check is always failed as lacking in 2022, because no wind values are looked up.
    if (o.WindLoadValid) {
        o.checkMissing(r, QStringLiteral("考虑风荷载的立杆稳定性计算"), {kWind});
    }
}

// 七 the ground under a standing tube (JGJ 80-2016 §6.3.3; JGJ 130-2011 §5.5.1–5.5.2): standard values.
void FloorStandingPlatformBook::writeGround()
{
    const QString check = QStringLiteral("立杆地基承载力计算");
    // The ground load needs N_G, and N_G needs gk.
    if (!lacks({kGkFull}).isEmpty()) {
        o.checkMissing(r, check, lacks({kGkFull}));
        return;
    }
    // Standard values without load factors. write() runs this section only when neither the
    // ground's entries nor the axial section is stopped, so NG and NQ come from this report.
    w.Nk = w.NG + w.NQ;
    // kN over m² gives kPa. The entry range keeps PadArea at 0.001 or more whenever this section
    // runs.
    w.pk = w.Nk / b.PadArea;
    r.line(2, "立杆基础底面的平均压力 p$k$ = N$k$/A ≤ f$g$，N$k$ = N$G$ + N$Q$ = ", w.Nk, " kN；f$g$ = f$gk$",
           b.Backfill ? "×0.4(回填土)" : "", " = ", Dec{w.fgUsed, 2}, " kPa；");
    const ReportText line("p$k$ = ", w.Nk, "/", realToText(b.PadArea), " = ", Dec{w.pk, 2}, " kPa");
    // A pressure equal to f_g passes.
    o.check(r, check, w.pk <= w.fgUsed,
            {ReportText(line, " ≤ f$g$ = ", Dec{w.fgUsed, 2}, " kPa，满足要求！\r\n"),
             ReportText(line, " > f$g$ = ", Dec{w.fgUsed, 2}, " kPa，不满足要求！\r\n"),
             ReportText(QStringLiteral("建议加大垫板面积或对地基进行处理。\r\n"))});
}

void FloorStandingPlatformBook::writeStability()
{
    if (y22) {
        writeStability2022();
        return;
    }
    const TubeSection& t = w.tube;
    // Formula (3) and the k2 table apply only to heights above 4 m.
    const bool third = b.High > 4;
    const double a = b.StandPoleOuterLen;
    const QString checks[3] = {QStringLiteral("公式(1)的立杆稳定性计算"), QStringLiteral("公式(2)的立杆稳定性计算"),
                               QStringLiteral("公式(3)的立杆稳定性计算")};
    // Every formula rests on the tube and the axial force (gk).
    if (!lacks({kTube, kGk}).isEmpty()) {
        o.checkMissing(r, checks[0], lacks({kTube, kGk, kK1, kMu}));
        o.checkMissing(r, checks[1], lacks({kTube, kGk}));
        if (third) {
            o.checkMissing(r, checks[2], lacks({kTube, kGk, kK1, kK2}));
        }
        return;
    }
    r.line(2, "立杆的稳定性计算公式:");
    picture("GroundPlat\\σ.bmp");
    r.line(2, "其中  N ---- 立杆的轴心压力设计值(kN) ：N = ", w.Npole, " kN；");
    r.line(2, "      σ---- 轴心受压立杆的稳定系数,由长细比 L$o$/i 查表得到；");
    r.line(2, "      i ---- 计算立杆的截面回转半径(cm) ：i = ", Dec{t.iOfPole, 2}, " cm；");
    r.line(2, "      A ---- 立杆净截面面积(cm#2#)：A = ", Dec{t.A, 2}, " cm#2#；");
    r.line(2, "      W ---- 立杆净截面模量(抵抗矩)(cm#3#)：W=", Dec{t.W, 2}, " cm#3#；");
    r.line(2, "      σ-------- 钢管立杆抗压强度计算值 (N/mm#2#)；");
    if (lacks({kF}).isEmpty()) {
        r.line(2, "     [f]---- 钢管立杆抗压强度设计值 ：[f] =", Dec{w.f, 2}, " N/mm#2#；");
    }
    r.line(2, "      L$o$---- 计算长度 (m)；\r\n");
    r.line(2, "如果完全参照《扣件式规范》，由公式(1)或(2)计算\r\n");
    r.line(4, "       l$o$ = k$1$uh                    (1)");
    r.line(4, "       l$o$ = (h+2a)                  (2)");
    r.addBlankLine();
    if (lacks({kK1}).isEmpty()) {
        r.line(2, "      k$1$---- 计算长度附加系数，取值为", w.k1, "；");
    }
    if (lacks({kMu}).isEmpty()) {
        r.line(2, "      u ---- 计算长度系数，参照《扣件式规范》表5.3.3；u = ", w.mu, "；");
    }
    r.line(2, "      a ---- 立杆上端伸出顶层横杆中心线至模板支撑点的长度；a = ", a, " m；", "\r\n");

    // Formula (1) needs k1 and μ; without them it fails as lacking and formula (2) still runs.
    if (!missing(checks[0], {kK1, kMu})) {
        FloorStandingPlatformWork::Formula& f1 = w.formulas[0];
        f1.l0 = w.k1 * w.mu * b.h;
        r.line(2, "公式(1)的计算结果：");
        r.line(2, "立杆计算长度 L$o$ = k$1$uh = ", w.k1, "×", w.mu, "×", b.h, " = ", f1.l0, " m；");
        evaluate(1, f1);
    }
    // Formula (2) uses only the step and the outer length a, so it is always evaluated once the
    // tube and gk are present.
    FloorStandingPlatformWork::Formula& f2 = w.formulas[1];
    f2.l0 = b.h + 2 * a;
    r.line(2, "公式(2)的计算结果：");
    evaluate(2, f2);
    if (!third) {
        return;
    }
    r.line(2, "如果考虑到高支撑架的安全因素，适宜由公式(3)计算");
    r.line(2, "l$o$ = k$1$k$2$(h+2a)              (3)");
    // Formula (3) needs k1 and k2.
    if (!missing(checks[2], {kK1, kK2})) {
        r.line(2, "k$2$ -- 计算长度附加系数，按照表2取值", w.k2, " ；", "\r\n");
        FloorStandingPlatformWork::Formula& f3 = w.formulas[2];
        f3.l0 = w.k1 * w.k2 * (b.h + 2 * a);
        r.line(2, "公式(3)的计算结果：");
        evaluate(3, f3);
    }
    r.line(2, " 模板承重架应尽量利用剪力墙或柱作为连接连墙件，否则存在安全隐患。\r\n");
    FormworkSections::pasteFactorTables(r);
    r.line(2, "以上表参照  罗简之:   《扣件式钢管模板高支撑架设计和使用安全》\r\n");
}

void FloorStandingPlatformBook::write()
{
    // Cleared first, because every section reads results that the earlier ones stored here in this
    // same report.
    w = FloorStandingPlatformWork{};
    // The lookup must come before the parameters, which print the tube, and before any check that
    // tests w.lacking.
    lookUp();
    if (y22) {
        for (const QString& line : rules.groundIntroduction) {
            r.line(2, line);
        }
    } else {
        r.line(2, "钢管脚手架的计算参照《建筑施工扣件式钢管脚手架安全技术规范》(JGJ130-2001)、");
        r.line(2, "《建筑地基基础设计规范》(GB 50007-2002)、《建筑结构荷载规范》(GB 50009-2001)、");
        r.line(2, "《钢结构设计规范》(GB 50017-2003)等规范。");
    }
    r.addBlankLine();
    // The 2001 book adds the high-support note above 4 m, the same height at which formula (3)
    // begins.
    if (b.High > 4 && !y22) {
        r.line(2, "支撑高度在4米以上的模板支架被称为扣件式钢管高支撑架，对于高支撑架的计算规范存在重要");
        r.line(2, "疏漏，使计算极容易出现不能完全确保安全的计算结果。本计算书还参照《施工技术》2002.3.");
        r.line(2, "《扣件式钢管模板高支撑架设计和使用安全》，供脚手架设计人员参考。");
    }
    picture("GroundPlat\\diagram.bmp");
    r.line(5, "落地平台支撑架立面简图");
    picture("GroundPlat\\Loadunit.bmp");
    r.line(5, "落地平台支撑架立杆稳定性荷载计算单元\r\n");
    auto heading = [this](const char* text) { r.addText(QString::fromUtf8(text), 1, 1); };
    heading("一、参数信息:\r\n");
    writeParameters();
    // The entries are checked before any numbered section, so that notComputed sees every bad
    // entry.
    checkEntries();
    // The lacking names are printed after the input-error lines and before the limits and the
    // sections.
    o.writeLacking(r, w.lacking);
    if (y22) {
        // The 2022 limits belong to section 一 and come before section 二.
        runSection("Limits  error!", [&] { writeLimits(); });
    }
    heading("二、纵向支撑钢管计算:\r\n");
    if (!notComputed(kLongitudinalPart)) {
        runSection("CalLongitudinalTube  error!", [&] { writeLongitudinal(); });
    }
    heading("三、横向支撑钢管计算:\r\n");
    if (!notComputed(kTransversePart)) {
        runSection("CalTransverseTube  error!", [&] { writeTransverse(); });
    }
    heading("四、扣件抗滑移的计算:\r\n");
    if (!notComputed(kFastenerPart)) {
        runSection("CalFastenerSlip  error!", [&] { writeFastener(); });
    }
    heading(y22 ? "五、立杆荷载标准值(轴力):\r\n" : "五、模板支架荷载标准值(轴力):\r\n");
    if (!notComputed(kAxialPart)) {
        runSection("CalAxialForce  error!", [&] { writeAxial(); });
    }
    heading("六、立杆的稳定性计算:\r\n");
    if (!notComputed(kStabilityPart)) {
        runSection("CalPoleStability  error!", [&] { writeStability(); });
    }
    // The conclusions take the number after the last section: 七 in 2001, 八 in 2022 where the
    // ground is 七.
    QString last = QStringLiteral("七");
    if (y22) {
        heading("七、立杆地基承载力计算:\r\n");
        // The ground is skipped when either its own entries or the axial section are stopped,
        // because it reads N_G and N_Q.
        if (!notComputed(kGroundPart | kAxialPart)) {
            runSection("CalGround  error!", [&] { writeGround(); });
        }
        last = QStringLiteral("八");
    }
    // The conclusions section is written only when the object has conclusions to give.
    if (o.HasConclusion) {
        r.addText(last + QStringLiteral("、结论和建议:\r\n"), 7, 1);
        o.flushConclusions(r);
    }
}

} // namespace

// A temporary book writes the whole report into the object's Work and the report.
void writeFloorStandingPlatformBook(FloorStandingPlatform& obj, ReportDocument& report)
{
    FloorStandingPlatformBook(obj, report).write();
}

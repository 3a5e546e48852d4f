/*
 * Writes the calculation book of the cantilevered unloading platform in one of two sets: the older
 * formulas, or the 2022 set chosen by the object's CodeEdition. UnloadingPlatformBook binds the
 * object, the report, the object's Work record and the edition's rules. write() resets Work,
 * prints the parameters and stops on a refusal. It then looks up the channel sections and f,
 * range-checks entries into badEntries by part bits, and (2022) computes every number ahead in
 * compute2022. Sections 二 to 七 follow, each gated by its part bits. Missing reference data
 * collects in w.lacking, and sections print a missing line in place of the number. In the older
 * set the numbers are computed while writing, so the secondary beam must precede the main beam and
 * the main beam must precede the rope.
 */
#include "UnloadingPlatformBook.h"

#include "PlatformRules.h"
#include "UnloadingPlatform.h"
#include "analysis/FrameSolver.h"
#include "analysis/InputRanges.h"
#include "calc/cantilever/GirderChecks.h"
#include "calc/cantilever/RopeLines.h"
#include "core/CodeEdition.h"
#include "core/NumberText.h"
#include "refdata/ReferenceData.h"
#include "report/CalculationObject.h"
#include "report/ReportDocument.h"
#include "report/ReportFormat.h"
#include "report/Sketches.h"

#include <cmath>

namespace {

// The parts of the book an entry reaches.
enum PlatformPart : unsigned {
    // Powers of two, so one entry's mask can name several parts and partBad() tests an overlap
    // with &.
    kSecondaryPart = 1, // 二
    kMainPart = 2,      // 三
    // write() gates sections 四, 五 and 六 on this bit, and section 五 also on kRopeSizePart.
    kRopePart = 4,      // 四, 五, 六: the rope force, the rope and its ring
    kRopeSizePart = 8,  // 五: the rope's diameter
    kRingPart = 16,     // 六 of the 2022 set: the ring's stress at the stored diameter
};

// Used in both sets' rope diameter d = sqrt(F·K/(0.5α)). With F = 10 kN and K = 10: 100/0.41 =
// 243.9, and the root is 15.6 mm.
constexpr double kAlpha = 0.82; // unevenness of the rope's wires

// Serves both as the key placed in w.lacking and as the name that lacks({kF}) looks for.
const QString kF = QStringLiteral("钢材强度设计值f");
// Added to w.lacking only when compute2022 finds no clamp count for the rope's diameter.
const QString kClamps = QStringLiteral("钢丝绳夹的数量(JGJ80-2016第6.4.7条)");

class UnloadingPlatformBook
{
public:
    // The rules are picked once from CodeEdition, and y22 caches whether they are the 2022 set. w
    // is a reference into o.Work, so the numbers stay on the object after the report.
    UnloadingPlatformBook(UnloadingPlatform& o, ReportDocument& r)
        : o(o)
        , r(r)
        , w(o.Work)
        , rules(platformRules(o.CodeEdition))
        , y22(rules.edition == kEdition2022)
    { }
    void write();

private:
    UnloadingPlatform& o;
    ReportDocument& r;
    UnloadingPlatformWork& w;
    const PlatformRules& rules;
    bool y22;
    // Built in lookUp() and used as keys of w.lacking; every lacks() call that names them needs
    // lookUp() to have run first.
    QString secondaryName, mainName; // what section 一 calls the channels when the tables lack them
    // The 2022 parts.
    bool entryBad(const QString& key) const;
    bool partBad(unsigned part) const;
    PlatformBeam mainBeam(double x1, double P, double q) const;
    UnloadingPlatformWork::MainCase solveCase(double x1, double P, double q, double extra) const;
    void compute2022();
    void writeGrade2022();
    void writeFloors2022();
    void writeLimits2022();
    void writeStrengthValue(const ChannelSection& s, double f);
    double writePhiB(const ChannelSection& s, double l1);
    void writeSecondary2022();
    void writeMainCase(const QString& title, const UnloadingPlatformWork::MainCase& c, bool& wallNoticed);
    void writeMain2022();
    void writeRopes2022();
    void writeRequirements2022();

    ChannelSection section(const QString& caption, const QString& orientation) const;
    void lookUp();
    void checkEntries();
    void writeParameters();
    void writeSecondarySection();
    void writeSecondary();
    void writeMainSection();
    void writeMainLoads();
    void writeMain();
    bool ropeKnown(const QString& check);
    void writeRopeForce();
    void writeRope();
    void writeRing();
    void writeRequirements();

    // Keeps only the given names that w.lacking holds, in the order given and without repeats. For
    // example, with w.lacking holding kF alone, lacks({secondaryName, kF}) returns {kF}.
    QStringList lacks(const QStringList& names) const
    {
        QStringList out;
        for (const QString& n : names) {
            if (w.lacking.contains(n) && !out.contains(n)) {
                out << n;
            }
        }
        return out;
    }
    QStringList secondaryLacking() const { return lacks({secondaryName}); }
    // The main beam's load includes the secondary beam's weight, and its reactions rest on both sections.
    QStringList mainLacking() const { return lacks({secondaryName, mainName}); }
    // The picture is taken from the RaisePlat folder under the object's PicPath.
    void picture(const char* name)
    {
        r.addPicture(o.PicPath + QStringLiteral("RaisePlat\\") + QString::fromUtf8(name), 4);
    }
    void missingLine(const QString& what, const QStringList& lacking)
    {
        writeMissingLine(r, ReportText(what), lacking);
    }
    // True means the section is skipped; write() asks it before each numbered section with that
    // section's part bits.
    bool notComputed(unsigned part) { return partNotComputed(r, badEntries, part); }
    // Given to checkEntryRanges to fill. entryBad() reads each entry's label (first) and partBad()
    // reads its part mask (second).
    BadEntries badEntries;
    std::vector<EntryCheck> entries;
};

// A channel by its caption (blanks ignored) with the properties of the bending axis its orientation gives.
ChannelSection UnloadingPlatformBook::section(const QString& caption, const QString& orientation) const
{
    // Returned as constructed when the caption has no row or the orientation is neither listed
    // one; callers test found.
    ChannelSection s;
    const SqlRows row = referenceData().sectionByCaption(QStringLiteral("SlotSteelParaOfHoriGirder"), caption);
    // The two orientations select the x-axis or the y-axis properties; any other text is treated
    // as no section.
    const bool across = orientation == UnloadingPlatform::orientations()[0];
    const bool upright = orientation == UnloadingPlatform::orientations()[1];
    if (row.isEmpty() || !(across || upright)) {
        return s;
    }
    s.A = row.number(0, QStringLiteral("A"));
    s.b = row.number(0, QStringLiteral("b"));
    s.h = row.number(0, QStringLiteral("h"));
    s.t = row.number(0, QStringLiteral("t"));
    s.g = row.number(0, QStringLiteral("g"));
    // The horizontal orientation reads Ix, Wx and i_x; the vertical one reads iy, Wy and i_y.
    s.I = row.number(0, across ? QStringLiteral("Ix") : QStringLiteral("iy"));
    s.W = row.number(0, across ? QStringLiteral("Wx") : QStringLiteral("Wy"));
    s.i = row.number(0, across ? QStringLiteral("i_x") : QStringLiteral("i_y"));
    // One missing value marks the whole section as not found, so the book prints no partial
    // properties.
    s.found = !missingValue(s.A) && !missingValue(s.b) && !missingValue(s.h) && !missingValue(s.t) && !missingValue(s.g)
        && !missingValue(s.I) && !missingValue(s.W) && !missingValue(s.i);
    return s;
}

void UnloadingPlatformBook::lookUp()
{
    // Must run before any section is written: the found flags and the two names feed every lacks()
    // test.
    w.secondary = section(o.SecGirderTypeS, o.SecGirderTypeS2);
    w.main = section(o.PriGirderTypeS, o.PriGirderTypeS2);
    w.f = referenceData().getSqlValue(QStringLiteral("Select Value from IntensionAndFlexibilityOfSteel where name = ?"),
                                      {QStringLiteral("f")});
    secondaryName
        = QStringLiteral("次梁") + o.SecGirderTypeS.simplified() + o.SecGirderTypeS2 + QStringLiteral("的截面特性");
    mainName
        = QStringLiteral("主梁") + o.PriGirderTypeS.simplified() + o.PriGirderTypeS2 + QStringLiteral("的截面特性");
    if (!w.secondary.found) {
        w.lacking << secondaryName;
    }
    if (!w.main.found && !w.lacking.contains(mainName)) {
        w.lacking << mainName;
    }
    // The older set's single f; the 2022 set reads f by flange thickness further down.
    if (missingValue(w.f)) {
        w.lacking << kF;
    }
    if (y22) {
        // JGJ 80-2016 C.0.2 and C.0.4-2: floors under the deck, the two variable loads and the rope's K.
        w.deck = std::max(o.STDofScaffoldBoard, rules.deckMin);
        w.qu = std::max(o.ConstructSTD, rules.uniformMin);
        w.F = std::max(o.PilingupLoad, rules.pointMin);
        w.Kused = std::max(o.K, rules.ropeKMin);
        // f by the flange's thickness (GB 50017-2017 Table 4.4.1).
        w.fSecondary = w.secondary.found
            ? referenceData().steelStrength2017(QStringLiteral("Q235"), w.secondary.t, QStringLiteral("f"))
            : ReferenceData::kNoRow;
        w.fMain = w.main.found
            ? referenceData().steelStrength2017(QStringLiteral("Q235"), w.main.t, QStringLiteral("f"))
            : ReferenceData::kNoRow;
        // A section that is not found is already listed under its own name, so only a found
        // section without f adds kF. kF may already be present from w.f; lacks() drops the repeat.
        if ((w.secondary.found && missingValue(w.fSecondary)) || (w.main.found && missingValue(w.fMain))) {
            w.lacking << kF;
        }
    }
}

// Entries the book reads beyond the pre-check's, against the page's ranges.
void UnloadingPlatformBook::checkEntries()
{
    namespace R = InputRanges;
    // The loads that reach every computed beam and rope section.
    constexpr unsigned kAll = kSecondaryPart | kMainPart | kRopePart;
    // Each label ends in the stored key in parentheses, and entryBad() matches on that "(key)"
    // tail. A label that loses it would never be found. A mask of 0, as for Lanchor and D in the
    // older set, means a bad entry blocks no section.
    entries = {
        {QStringLiteral("脚手板自重标准值(STDofScaffoldBoard)"), o.STDofScaffoldBoard, R::raiseBoardWeight, kAll},
        {QStringLiteral("栏杆挡脚手板自重标准值(STDofHandrail)"), o.STDofHandrail, R::raiseHandrail,
         kMainPart | kRopePart},
        {QStringLiteral("施工人员等荷载(ConstructSTD)"), o.ConstructSTD, R::raiseConstruction, kAll},
        {QStringLiteral("堆放荷载(PilingupLoad)"), o.PilingupLoad, R::raisePiling, kAll},
        {QStringLiteral("预埋件的直径(d)"), o.D, R::raiseEmbedded, y22 ? unsigned{kRingPart} : 0u, true},
        {QStringLiteral("水平钢梁锚固长度(Lanchor)"), o.Lanchor, R::raiseAnchorage, 0},
        {QStringLiteral("最近次梁与墙的最大允许距离(Lsecgirder2)"), o.Lsecgirder2, R::raiseRemainder,
         kMainPart | kRopePart},
        // A safety factor above the page's 10 is on the safe side; a fraction is not a factor the page takes.
        {QStringLiteral("钢丝绳安全系数K(K)"), o.K, InputRange{R::raiseRopeSafety.min, 1e9}, kRopeSizePart, true},
    };
    // Fills badEntries, which notComputed(), partBad() and entryBad() read afterwards.
    checkEntryRanges(o, r, entries, badEntries);
}

// Prints the values as entered; the 2022 floors are applied only in the computation and shown in
// writeFloors2022.
void UnloadingPlatformBook::writeParameters()
{
    r.addText(QStringLiteral("1.荷载参数"), 4, 2);
    r.addFormat(QStringLiteral("脚手板类别：%s，脚手板自重标准值(kN/m#2#)：%0.2f；"), 3, 2,
                {o.ScaffoldBoardTypeS, o.STDofScaffoldBoard});
    r.addFormat(QStringLiteral("栏杆、挡杆类别：%s，栏杆、挡板脚手板自重标准值(kN/m)：%0.2f；"), 3, 2,
                {o.HandrailTypeS, o.STDofHandrail});
    r.addFormat(QStringLiteral("施工人员等活荷载(kN/m#2#):%.2f，最大堆放材料荷载(kN):%.2f。"), 3, 2,
                {o.ConstructSTD, o.PilingupLoad});
    r.addBlankLine();
    r.addText(QStringLiteral("2.悬挑参数"), 4, 2);
    r.addFormat(QStringLiteral("内侧钢绳与墙的距离(m)：%0.2f，外侧钢绳与内侧钢绳之间的距离(m)：%0.2f；"), 3, 2,
                {o.Li, o.Lio});
    r.addFormat(QStringLiteral("上部拉绳点与墙支点的距离(m)：%0.2f；"), 3, 2, {o.Lw});
    r.addFormat(QStringLiteral("钢丝绳安全系数K：%0.2f，计算条件：%s；"), 3, 2, {o.K, o.CalConditionS});
    r.addFormat(QStringLiteral("预埋件的直径(mm)：%0.2f。"), 3, 2, {o.D});
    r.addBlankLine();
    r.addText(QStringLiteral("3.水平支撑梁"), 4, 2);
    r.addFormat(QStringLiteral("主梁槽钢型号：%s%s ；"), 3, 2, {o.PriGirderTypeS, o.PriGirderTypeS2});
    r.addFormat(QStringLiteral("次梁槽钢型号：%s%s ；"), 3, 2, {o.SecGirderTypeS, o.SecGirderTypeS2});
    r.addFormat(QStringLiteral("次梁槽钢距(m)：%0.2f，最近次梁与墙的最大允许距离(m)：%0.2f。"), 3, 2,
                {o.Lsecgirder, o.Lsecgirder2});
    r.addBlankLine();
    r.addText(QStringLiteral("4.卸料平台参数"), 4, 2);
    r.addFormat(QStringLiteral("水平钢梁(主梁)的悬挑长度(m)：%.2f，水平钢梁(主梁)的锚固长度(m)：%.2f；"), 3, 2,
                {o.Lraise, o.Lanchor});
    r.addFormat(QStringLiteral("计算宽度(m)：%.2f。"), 3, 2, {o.calWidth});
    r.addBlankLine();
}

void UnloadingPlatformBook::writeSecondarySection()
{
    const ChannelSection& s = w.secondary;
    // The orientation picks which axis's labels (Ix, Wx, ix or Iy, Wy, iy) head the properties
    // read by section().
    const bool across = o.SecGirderTypeS2 == UnloadingPlatform::orientations()[0];
    r.addFormat(QStringLiteral("次梁选择%s%s，间距%0.2fm，其截面特性为："), 3, 2,
                {o.SecGirderTypeS, o.SecGirderTypeS2, o.Lsecgirder});
    const QStringList lacking = secondaryLacking();
    if (lacking.isEmpty()) {
        r.addFormat(
            across
                ? QStringLiteral("面积A=%0.2fcm#2#，惯性距Ix=%0.2fcm#4#，转动惯量Wx=%0.2fcm#3#，回转半径ix=%0.2fcm，")
                : QStringLiteral("面积A=%0.2fcm#2#，惯性距Iy=%0.2fcm#4#，转动惯量Wy=%0.2fcm#3#，回转半径iy=%0.2fcm，"),
            3, 2, {s.A, s.I, s.W, s.i});
        r.addFormat(QStringLiteral("截面尺寸：b=%0.1fmm,h=%0.1fmm,t=%0.1fmm。"), 3, 2, {s.b, s.h, s.t});
    } else {
        missingLine(QStringLiteral("次梁的截面特性"), lacking);
    }
    r.addBlankLine();
}

// Older set. It fills w.SecQ and w.SecP, which writeMain later reads, so it must run first.
void UnloadingPlatformBook::writeSecondary()
{
    const ChannelSection& s = w.secondary;
    writeSecondarySection();
    const QStringList lacking = secondaryLacking();

    const double L = o.calWidth;
    // Deck weight per metre of one secondary beam: 0.3 kN/m² × 1 m spacing = 0.3 kN/m with the
    // defaults.
    w.Q1 = o.STDofScaffoldBoard * o.Lsecgirder;
    // The pile load is spread over the projection times the width, then taken per beam spacing:
    // 10/2.5/3×1 = 1.333 kN/m with the defaults.
    w.Q2 = o.PilingupLoad / o.Lraise / o.calWidth * o.Lsecgirder;
    // The factor 9.8×0.001 turns g into the kN/m that the line prints. With a missing section this
    // and SecQ are computed but printed only when lacking is empty.
    w.Q3 = s.g * 9.8 * 0.001;
    w.SecQ = 1.2 * (w.Q1 + w.Q2 + w.Q3);
    // Defaults: 1.4 × 2 × 1 × 3 = 8.4 kN, treated as one point load at midspan.
    w.SecP = 1.4 * o.ConstructSTD * o.Lsecgirder * o.calWidth;
    // Simply supported span L: qL²/8 + PL/4. With P = 8.4 and L = 3 the point part alone is 6.3
    // kN·m.
    w.M = w.SecQ * L * L / 8 + w.SecP * L / 4;
    r.addText(QStringLiteral("1.荷载计算"), 4, 2);
    r.addFormat(QStringLiteral("(1)脚手板的自重标准值：本例采用%s，标准值为%0.2fkN/m#2#；"), 3, 2,
                {o.ScaffoldBoardTypeS, o.STDofScaffoldBoard});
    r.addFormat(QStringLiteral("    Q1  = %0.2f× %0.2f= %0.2fkN/m；"), 3, 2,
                {o.STDofScaffoldBoard, o.Lsecgirder, w.Q1});
    r.addFormat(QStringLiteral("(2)最大的材料器具堆放荷载为%0.2fkN，转化为线荷载："), 3, 2, {o.PilingupLoad});
    r.addFormat(QStringLiteral("    Q2 =  %0.2f/ %0.2f/ %0.2f× %0.2f= %0.2fkN/m；"), 3, 2,
                {o.PilingupLoad, o.Lraise, o.calWidth, o.Lsecgirder, w.Q2});
    if (!lacking.isEmpty()) {
        missingLine(QStringLiteral("(3)槽钢自重荷载 Q3"), lacking);
        missingLine(QStringLiteral("静荷载计算值 q"), lacking);
    } else {
        r.addFormat(QStringLiteral("(3)槽钢自重荷载 Q3= %0.2fkN/m；"), 3, 2, {w.Q3});
        r.addFormat(
            QStringLiteral("经计算得到，静荷载计算值 q = 1.2×(Q$1$+Q$2$+Q$3$) = 1.2×(%0.2f+%0.2f+%0.2f) =  %0.2fkN；"),
            3, 2, {w.Q1, w.Q2, w.Q3, w.SecQ});
    }
    r.addFormat(QStringLiteral("经计算得到，活荷载计算值 P = 1.4× %0.2f× %0.2f× %0.2f= %0.2fkN。"), 3, 2,
                {o.ConstructSTD, o.Lsecgirder, o.calWidth, w.SecP});
    r.addBlankLine();

    r.addText(QStringLiteral("2.内力计算"), 4, 2);
    r.line(2, "内力按照集中荷载P与均布荷载q作用下的简支梁计算，计算简图如下：");
    r.line(2, "最大弯矩M的计算公式为：");
    picture("1.2.1.bmp");
    if (lacking.isEmpty()) {
        r.addFormat(QStringLiteral("经计算得到，活荷载计算值 M = %0.2f×%0.2f#2#/8+%0.2f×%0.2f/4=%0.2fkN.m。 "), 3, 2,
                    {w.SecQ, L, w.SecP, L, w.M});
    } else {
        missingLine(QStringLiteral("M"), lacking);
    }
    r.addBlankLine();

    // The strength and stability checks need both the section and f.
    const QStringList strength = lacks(lacking + QStringList{kF});
    r.addText(QStringLiteral("3.抗弯强度计算"), 4, 2);
    picture("1.3.1.bmp");
    r.addFormat(QStringLiteral("其中  γx -- 截面塑性发展系数，取%0.2f；"), 3, 2, {UnloadingPlatformWork::gammaX});
    if (lacks({kF}).isEmpty()) {
        r.addFormat(QStringLiteral("     [f] -- 钢材抗压强度设计值，[f] = %0.2fN/mm#2#；"), 3, 2, {w.f});
    }
    const ReportText advice(QStringLiteral("建议增大次梁的型号或减小次梁槽钢距。"));
    if (!strength.isEmpty()) {
        o.checkMissing(r, QStringLiteral("次梁槽钢的抗弯强度计算"), strength);
    } else {
        // M in kN·m is 10⁶ N·mm and W in cm³ is 10³ mm³, so the factor 1000 gives N/mm².
        w.sigma = 1000 * w.M / (UnloadingPlatformWork::gammaX * s.W);
        r.addFormat(QStringLiteral("经过计算得到强度 σ =") + formatSci(1000 * w.M)
                        + QStringLiteral("/(%0.2f×%0.2f)=%0.2fN/mm#2#；"),
                    3, 2, {UnloadingPlatformWork::gammaX, s.W, w.sigma});
        // The check is strict: σ equal to f fails here, unlike the 2022 set's ≤.
        o.check(r, QStringLiteral("次梁槽钢的抗弯强度计算"), w.sigma < w.f,
                {ReportText(QStringLiteral("次梁槽钢的抗弯强度计算  σ < [f],满足要求!")),
                 ReportText(QStringLiteral("次梁槽钢的抗弯强度计算  σ > [f],不满足要求!")), advice});
    }
    r.addBlankLine();

    r.addText(QStringLiteral("4.整体稳定性计算"), 4, 2);
    picture("1.4.1.bmp");
    r.line(2, "其中，φb -- 均匀弯曲的受弯构件整体稳定系数，按照下式计算：");
    picture("1.4.2.bmp");
    if (!strength.isEmpty()) {
        o.checkMissing(r, QStringLiteral("次梁槽钢的稳定性计算"), strength);
        r.addBlankLine();
        return;
    }
    // phiB0 receives the value the printed formula gives, and the return value is the one used.
    // The reduced value is printed only when phiB0 exceeds 0.6.
    w.phiB = overallStabilityFactor(s.t, s.b, s.h, L, &w.phiB0);
    r.addFormat(QStringLiteral("经过计算得到  φb=570×%0.2f×%0.2f×235/(%0.2f×%0.2f×%0.1f)=%0.2f；"), 3, 2,
                {s.t, s.b, 1000 * L, s.h, UnloadingPlatformWork::fy, w.phiB0});
    if (w.phiB0 > 0.6) {
        r.line(2, "由于 φb大于0.6，按照下面公式计算：");
        picture("1.4.3.bmp");
        r.addFormat(QStringLiteral("得到 φb=%0.3f；"), 3, 2, {w.phiB});
    }
    w.sigmaB = 1000 * w.M / (w.phiB * s.W);
    r.addFormat(QStringLiteral("经过计算得到强度 σ=") + formatSci(1000 * w.M)
                    + QStringLiteral("/(%0.3f×%0.3f)=%0.2fN/mm#2#；"),
                3, 2, {w.phiB, s.W, w.sigmaB});
    o.check(r, QStringLiteral("次梁槽钢的稳定性计算"), w.sigmaB < w.f,
            {ReportText(QStringLiteral("次梁槽钢的稳定性计算 σ< [f],满足要求!")),
             ReportText(QStringLiteral("次梁槽钢的稳定性计算 σ> [f],不满足要求!")), advice});
    r.addBlankLine();
}

void UnloadingPlatformBook::writeMainSection()
{
    const ChannelSection& s = w.main;
    const bool across = o.PriGirderTypeS2 == UnloadingPlatform::orientations()[0];
    r.addFormat(QStringLiteral("主梁选择%s%s，其截面特性为： "), 3, 2, {o.PriGirderTypeS, o.PriGirderTypeS2});
    if (lacks({mainName}).isEmpty()) {
        r.addFormat(
            across ? QStringLiteral("面积A=%0.2fcm#2#,惯性距Ix=%0.2fcm#4#,转动惯量Wx=%0.2fcm#3#,回转半径ix=%0.2fcm；")
                   : QStringLiteral("面积A=%0.2fcm#2#,惯性距Iy=%0.2fcm#4#,转动惯量Wy=%0.2fcm#3#,回转半径iy=%0.2fcm；"),
            3, 2, {s.A, s.I, s.W, s.i});
        r.addFormat(QStringLiteral("截面尺寸，b=%0.2fmm,h=%0.2fmm,t=%0.1fmm；"), 3, 2, {s.b, s.h, s.t});
    } else {
        missingLine(QStringLiteral("主梁的截面特性"), lacks({mainName}));
    }
    r.addBlankLine();
}

// The railing and the channel's weight on the main beam, and q.
void UnloadingPlatformBook::writeMainLoads()
{
    r.addFormat(QStringLiteral("(1)栏杆与挡脚手板自重标准值：本例采用%s，标准值为%0.2fkN/m；"), 3, 2,
                {o.HandrailTypeS, o.STDofHandrail});
    r.addFormat(QStringLiteral("    Q1 = %0.2fkN/m；"), 3, 2, {w.mQ1});
    if (lacks({mainName}).isEmpty()) {
        r.addFormat(QStringLiteral("(2)槽钢自重荷载 Q2=%0.2fkN/m "), 3, 2, {w.mQ2});
        r.addFormat(QStringLiteral("经计算得到，静荷载计算值 q = 1.2×(Q1+Q2) = 1.2×(%0.2f+%0.2f) = %0.2fkN/m "), 3, 2,
                    {w.mQ1, w.mQ2, w.mq});
    } else {
        missingLine(QStringLiteral("(2)槽钢自重荷载 Q2"), lacks({mainName}));
    }
}

// Older set. It reads w.SecQ and w.SecP from writeSecondary, and leaves w.RopeSupport and
// w.beamSolved for the rope sections.
void UnloadingPlatformBook::writeMain()
{
    const ChannelSection& s = w.main;
    r.line(2, "根据现场实际情况和一般做法，卸料平台的内钢绳作为安全储备不参与内力的计算。");
    writeMainSection();
    const QStringList lacking = mainLacking();
    // Handrail weight, channel self-weight in kN/m, and their 1.2-factored sum q along the main
    // beam.
    w.mQ1 = o.STDofHandrail;
    w.mQ2 = s.g * 9.8 * 0.001;
    w.mq = 1.2 * (w.mQ1 + w.mQ2);
    // Each secondary beam's support force, half its span's load. For example, SecQ 2 kN/m over 3 m
    // plus SecP 8.4 gives (6 + 8.4)/2 = 7.2 kN.
    w.mP = (w.SecQ * o.calWidth + w.SecP) / 2;
    r.addText(QStringLiteral("1.荷载计算"), 4, 2);
    writeMainLoads();
    if (secondaryLacking().isEmpty()) {
        r.addFormat(QStringLiteral("经计算得到，次梁集中荷载取次梁支座力 P = (%0.2f×%0.2f+%0.2f)/2=%0.2fkN "), 3, 2,
                    {w.SecQ, o.calWidth, w.SecP, w.mP});
    } else {
        missingLine(QStringLiteral("次梁集中荷载 P"), secondaryLacking());
    }
    r.addBlankLine();

    r.addText(QStringLiteral("2.内力计算 "), 4, 2);
    const QStringList checks = {QStringLiteral("主梁的抗弯强度计算"), QStringLiteral("主梁槽钢的稳定性计算")};
    // Returning here leaves beamSolved false, and ropeKnown() later refuses the rope sections for
    // it.
    if (!lacking.isEmpty()) {
        for (const QString& check : checks) {
            o.checkMissing(r, check, lacking);
        }
        return;
    }
    // The main beam from its free end: the secondary beams' loads, its weight, the outer rope and the wall.
    FrameSolver frame;
    // end is 1 when CalConditionS is the first condition (铰支) and 2 otherwise. x1 places the outer
    // rope, and e is clamped so a negative remainder counts as none.
    const PlatformBeam beam{.m = 1,
                            .end = o.CalConditionS == UnloadingPlatform::conditions()[0] ? 1 : 2,
                            .Lt = o.Lraise,
                            .s = o.Lio,
                            .x1 = o.Li + o.Lio,
                            .f = o.Lsecgirder,
                            .e = std::max(o.Lsecgirder2, 0.0),
                            .A = s.A,
                            .I = s.I,
                            .P = w.mP,
                            .q = w.mq};
    // Read later by ropeKnown(); only a Solved status lets the rope force be computed.
    w.beamSolved = frame.solvePlatformBeam(beam) == SolveStatus::Solved;
    if (!w.beamSolved) {
        o.inputError(r,
                     ReportText(QStringLiteral("主梁的计算模型无法建立(悬挑长度、钢绳位置或次梁间距有误)，无法计算！")),
                     ReportText(QStringLiteral("请检查悬挑长度、钢绳位置和次梁槽钢距。")));
        return;
    }
    w.R = frame.reaction();
    // Entry 1 is the rope point's reaction. With fewer entries it becomes 0, which the rope
    // sections read as a rope that does not pull.
    w.RopeSupport = w.R.size() > 1 ? w.R[1] : 0;
    w.Rmax = frame.maxReaction();
    w.Mmax = frame.maxMoment();
    w.Vmax = frame.maxDeflection();
    w.shear = frame.shearingForce();
    w.moment = frame.bendingMoment();
    w.deflection = frame.deflection();

    r.line(2, "卸料平台的主梁按照集中荷载P和均布荷载q作用下的连续梁计算。");
    pastePlatformScheme(r, o.Lio, o.Li, o.Lanchor, o.Lraise, o.Lw);
    r.line(2, "                    悬挑卸料平台示意图");
    pastePlatformSketch(r, o.Lio, o.Li, o.Lraise, o.Lsecgirder, o.Lsecgirder2, w.mq, w.mP);
    r.line(2, "                    悬挑卸料平台水平钢梁计算简图");
    r.line(2, "经过连续梁的计算得到: ");
    r.addBlankLine();
    pastePlatformShear(r, w.shear, o.Lio, o.Li, o.Lraise);
    r.line(2, "                    悬挑水平钢梁支撑梁剪力图(kN) ");
    pastePlatformMoment(r, w.moment, o.Lio, o.Li, o.Lraise);
    r.line(2, "                    悬挑水平钢梁支撑梁弯矩图(kN.m) ");
    pastePlatformDeflection(r, w.deflection, o.Lio, o.Li, o.Lraise);
    r.line(2, "                    悬挑水平钢梁支撑梁变形图(mm) ");
    // The rope point's and the wall's reactions; entry 0 is the free end's, which holds nothing.
    for (std::size_t j = 1; j < w.R.size(); ++j) {
        r.line(2, "    R[", Int{static_cast<qint64>(j)}, "] = ", w.R[j], j + 1 < w.R.size() ? " kN； " : " kN。 ");
    }
    r.addBlankLine();
    r.addFormat(QStringLiteral("最大支座反力为 Rmax=%0.3fkN；"), 3, 2, {w.Rmax});
    r.addFormat(QStringLiteral("最大弯矩 Mmax=%0.3fkN.m；"), 3, 2, {w.Mmax});
    r.addFormat(QStringLiteral("最大挠度 V=%0.3fmm。"), 3, 2, {w.Vmax});
    r.addBlankLine();

    r.addText(QStringLiteral("3.抗弯强度计算"), 4, 2);
    r.addBlankLine();
    picture("2.3.1.bmp");
    const QStringList strength = lacks({kF});
    r.addFormat(QStringLiteral("其中  x -- 截面塑性发展系数，取%0.2f；"), 3, 2, {UnloadingPlatformWork::gammaX});
    const ReportText advice(QStringLiteral("建议增大主梁的型号或增大外侧钢绳与墙的距离。"));
    if (!strength.isEmpty()) {
        for (const QString& check : checks) {
            o.checkMissing(r, check, strength);
        }
        return;
    }
    r.addFormat(QStringLiteral("     [f] -- 钢材抗压强度设计值，[f] = %0.2fN/mm#2#；"), 3, 2, {w.f});
    // The axial push of the rope: the largest reaction times the horizontal over the vertical leg,
    // ×1000 to N. For example, Rmax 10 kN with 1.5 m over Lw 5 m gives 3000 N.
    w.Naxial = (o.Li + o.Lio) * 1000 * w.Rmax / o.Lw;
    // Bending in N·mm over γx·W in mm³, plus N over A converted from cm² to mm² by 100.
    w.mSigma = 1e6 * w.Mmax / (UnloadingPlatformWork::gammaX * 1000 * s.W) + w.Naxial / (100 * s.A);
    r.addFormat(QStringLiteral("经过计算得到强度  σ=") + formatSci(1e6 * w.Mmax) + QStringLiteral("/%0.2f/%0.1f+")
                    + formatSci(w.Naxial) + QStringLiteral("/%0.3f=%0.3fN/mm#2#；"),
                3, 2, {UnloadingPlatformWork::gammaX, 1000 * s.W, 100 * s.A, w.mSigma});
    r.addBlankLine();
    o.check(r, QStringLiteral("主梁的抗弯强度计算"), w.mSigma < w.f,
            {ReportText(QStringLiteral("主梁的抗弯计算强度 "), Dec{w.mSigma, 3}, QStringLiteral("小于[f]="),
                        Dec{w.f, 2}, QStringLiteral("，满足要求!")),
             ReportText(QStringLiteral("主梁的抗弯计算强度 "), Dec{w.mSigma, 3}, QStringLiteral("大于[f]="),
                        Dec{w.f, 2}, QStringLiteral("，不满足要求!")),
             advice});
    r.addBlankLine();

    r.addText(QStringLiteral("4.整体稳定性计算"), 4, 2);
    picture("2.4.1.bmp");
    r.addBlankLine();
    r.line(2, "其中  φb -- 均匀弯曲的受弯构件整体稳定系数，按照下式计算：");
    r.addBlankLine();
    picture("2.4.2.bmp");
    // The unbraced length is the projection Lraise. Unlike the secondary beam, the picture and φb
    // are printed whether or not it was reduced.
    w.mPhiB = overallStabilityFactor(s.t, s.b, s.h, o.Lraise, &w.mPhiB0);
    r.addFormat(QStringLiteral("经过计算得到  φb=570×%0.1f×%0.1f×235/(%0.1f×%0.1f×%0.1f)=%0.3f；"), 3, 2,
                {s.t, s.b, 1000 * o.Lraise, s.h, UnloadingPlatformWork::fy, w.mPhiB0});
    if (w.mPhiB0 > 0.6) {
        r.line(2, "由于 φb大于0.6，按照下面公式计算：");
    }
    picture("2.4.3.bmp");
    r.addFormat(QStringLiteral("计算得到 φb=%0.3f；"), 3, 2, {w.mPhiB});
    w.mSigmaB = 1e6 * w.Mmax / (w.mPhiB * 1000 * s.W);
    r.addFormat(QStringLiteral("经过计算得到强度  σ=") + formatSci(1e6 * w.Mmax)
                    + QStringLiteral("/(%0.3f×%0.2f)=%0.2fN/mm#2#；"),
                3, 2, {w.mPhiB, 1000 * s.W, w.mSigmaB});
    o.check(r, QStringLiteral("主梁槽钢的稳定性计算"), w.mSigmaB < w.f,
            {ReportText(QStringLiteral("主梁槽钢的稳定性计算  σ="), Dec{w.mSigmaB, 2}, QStringLiteral(" < [f]="),
                        Dec{w.f, 2}, QStringLiteral(",满足要求!")),
             ReportText(QStringLiteral("主梁槽钢的稳定性计算  σ="), Dec{w.mSigmaB, 2}, QStringLiteral(" > [f]="),
                        Dec{w.f, 2}, QStringLiteral(",不满足要求!")),
             advice});
    r.addBlankLine();
}

void UnloadingPlatformBook::writeRopeForce()
{
    picture("3.1.1.bmp");
    r.line(2, "水平钢梁的轴力RAH和拉钢绳的轴力RUi按照下面计算，");
    r.line(2, "其中RUicosθi为钢绳的拉力对水平杆产生的轴压力。");
    r.addBlankLine();
    r.line(2, "各支点的支撑力： RCi=RUisinθi；");
    r.line(2, "根据以上公式计算得到外钢绳的拉力为：");
    if (!ropeKnown(QStringLiteral("钢丝拉绳的内力计算"))) {
        return;
    }
    // The rope's angle to the beam. For example, Lw 5 over 1.5 gives sin θ = 5/5.22 = 0.958, so a
    // support of 10 kN needs 10.44 kN in the rope.
    const double theta = std::atan2(o.Lw, o.Li + o.Lio);
    w.RopeForce = w.RopeSupport / std::sin(theta);
    r.addFormat(QStringLiteral("RU1=%0.2fkN；"), 3, 2, {w.RopeForce});
    // The negated test also catches zero and NaN. RopeForce is still printed first, so a negative
    // value shows before the failing check.
    if (!(w.RopeSupport > 0)) {
        // A rope cannot push: the beam is not held by it, and the model of a beam hung from the rope does not hold.
        o.check(r, QStringLiteral("钢丝拉绳的内力计算"), false,
                {ReportText(),
                 ReportText(QStringLiteral("外侧钢丝绳的支座力 R[1] = "), Dec{w.RopeSupport, 3},
                            QStringLiteral(" kN，钢丝绳不受拉，悬挂式卸料平台的计算不成立，不满足要求！\r\n")),
                 ReportText(QStringLiteral("建议调整钢丝绳的位置或主梁的计算条件。\r\n"))});
    }
    r.addBlankLine();
}

// Whether the rope's force is known: the main beam solved with the rope pulling. Otherwise one line says why (a
// missing section fails `check` by the missing-data rule).
bool UnloadingPlatformBook::ropeKnown(const QString& check)
{
    const QStringList lacking = mainLacking();
    if (!lacking.isEmpty()) {
        o.checkMissing(r, check, lacking);
        return false;
    }
    if (!w.beamSolved) {
        r.addText(QStringLiteral("主梁未能计算，本项未作计算。\r\n"), 5, 2);
        return false;
    }
    return true;
}

void UnloadingPlatformBook::writeRope()
{
    if (!ropeKnown(QStringLiteral("钢丝拉绳的强度计算"))) {
        return;
    }
    // A rope that does not pull has no force to size a diameter from.
    if (!(w.RopeSupport > 0)) {
        r.addText(QStringLiteral("钢丝绳不受拉，钢丝绳直径未作计算。\r\n"), 5, 2);
        return;
    }
    // The 2022 d, dMin and clamps come from compute2022 with the floored Kused. The older set
    // computes d here with the entered K.
    if (y22) {
        // JGJ 80-2016 C.0.4-2 with K at least [K]; d and its clamps were found with the ropes' forces.
        r.line(2, "钢丝拉绳的拉力T取最大值进行计算，为", w.RopeForce, "kN；");
        r.line(2, "钢丝绳的安全系数按JGJ80-2016式(C.0.4-2)：K = S$s$/T ≥ [K]，S$s$ = αF$g$；");
    } else {
        r.addFormat(QStringLiteral("钢丝拉绳(斜拉杆)的轴力RU我们均取最大值进行计算，为%0.2fkN；\r\n"), 3, 2,
                    {w.RopeForce});
        w.d = std::sqrt(w.RopeForce * o.K / (0.5 * kAlpha));
    }
    writeRopeAllowance(r, o.PicPath + QStringLiteral("RaisePlat\\4.1.1.bmp"));
    if (!y22) {
        r.line(2, "计算中[Fg]取", w.RopeForce, "kN，", "α=", kAlpha, ",", "K=", o.K,
               formatPrintf(QStringLiteral("，得到：d=%0.1fmm。"), {w.d}), "\r\n");
        // Always the next whole millimetre above d: 15.6 gives 16, and exactly 16.0 gives 17,
        // matching "必须大于".
        r.text(2, 2, "钢丝绳最小直径必须大于", std::trunc(w.d) + 1, "mm才能满足要求！");
        r.addBlankLine();
        return;
    }
    r.line(2, "[K]——吊索用钢丝绳安全系数，取", Dec{w.Kused, 2});
    r.line(2, "计算中[Fg]取", w.RopeForce, "kN，", "α=", kAlpha, ",", "K=", Dec{w.Kused, 2},
           formatPrintf(QStringLiteral("，得到：d=%0.1fmm。"), {w.d}));
    r.text(2, 2, "钢丝绳最小直径必须大于", Int{static_cast<qint64>(w.dMin)}, "mm才能满足要求！");
    const QStringList clamps = lacks({kClamps});
    if (clamps.isEmpty()) {
        r.line(2, "钢丝绳夹不少于", Int{w.clamps}, "个(JGJ80-2016第6.4.7条)。");
    } else {
        missingLine(QStringLiteral("钢丝绳夹的数量"), clamps);
    }
    r.addBlankLine();
}

void UnloadingPlatformBook::writeRing()
{
    // The lead-in line is printed before ropeKnown(), so it appears even when the section computes
    // nothing.
    r.line(2,
           y22 ? "钢丝拉绳的拉力T取最大值作为吊环的拉力N："
               : "钢丝拉绳(斜拉杆)的轴力RU我们均取最大值进行计算作为吊环的拉力N为：");
    if (!ropeKnown(QStringLiteral("钢丝拉绳吊环的强度计算"))) {
        return;
    }
    if (!(w.RopeSupport > 0)) {
        r.addText(QStringLiteral("钢丝绳不受拉，吊环未作计算。\r\n"), 5, 2);
        return;
    }
    const double stress = rules.ringStress;
    w.ringN = 1000 * w.RopeForce;
    // Each ring counts as two cross-sections. With N = 10440 N and a hypothetical stress of 50:
    // 41760/(π×100) = 132.9, and the root is 11.5 mm.
    w.ringD = std::sqrt(4 * w.ringN / (M_PI * stress * 2));
    r.addFormat(y22 ? QStringLiteral("N=T=%0.3fN。") : QStringLiteral("N=RU=%0.3fN。"), 3, 2, {w.ringN});
    r.line(2, "钢板处吊环强度计算公式为：");
    picture("5.1.1.bmp");
    if (y22) {
        r.line(2, "其中，[f]为吊环的应力限值，按《混凝土结构设计规范》(GB 50010-2010)第9.7.6条，吊环采用HPB300钢筋，");
        r.line(2, "每个吊环按2个截面计算，吊环的应力不应大于", realToText(stress), "N/mm#2#，");
    } else {
        r.line(2, "其中， [f]为拉环钢筋抗拉强度，按照《混凝土结构设计规范》10.9.8，");
        r.line(2, "在物件的自重标准值作用下，每个吊环按2个截面计算的。吊环的应力不应大于50N/mm#2#，");
    }
    r.addFormat(QStringLiteral("[f] = %0.1fN/mm#2#；"), 3, 2, {stress});
    r.addFormat(QStringLiteral("所需要的吊环最小直径 D=[%0.1f×4/(%0.3f×%0.2f×2)]#1/2#=%0.1fmm。"), 3, 2,
                {w.ringN, M_PI, stress, w.ringD});
    // The older set stops at the required diameter; only the 2022 set checks the stored D.
    if (!y22) {
        return;
    }
    // 2022: the ring of the stored diameter against the same stress.
    if (partBad(kRingPart)) {
        partNotComputed(r, badEntries, kRingPart);
        return;
    }
    // Two cross-sections of diameter D. For example, D 20 gives 2 × 314.2 = 628.3 mm², and N 10440
    // N gives 16.6 N/mm².
    w.ringSigma = w.ringN / (2 * M_PI * o.D * o.D / 4);
    o.check(r, QStringLiteral("钢丝拉绳吊环的强度计算"), w.ringSigma <= stress,
            {.pass = ReportText("吊环直径", Dec{o.D, 1}, "mm，σ = N/(2×πd#2#/4) = ", Dec{w.ringSigma, 2}, "N/mm#2# ≤ ",
                                realToText(stress), "N/mm#2#，满足要求！"),
             .fail = ReportText("吊环直径", Dec{o.D, 1}, "mm，σ = N/(2×πd#2#/4) = ", Dec{w.ringSigma, 2}, "N/mm#2# > ",
                                realToText(stress), "N/mm#2#，不满足要求！"),
             .advice = ReportText("建议增大吊环(预埋件)的直径。")});
    r.addBlankLine();
}

void UnloadingPlatformBook::writeRequirements()
{
    for (const char* line :
         {"1.卸料平台的上部位结点，必须位于建筑物上，不得设置在脚手架等施工设备上；",
          "2.斜拉杆或钢丝绳，构造上宜两边各设置前后两道，并进行相应的受力计算；",
          "3.卸料平台安装时，钢丝绳应采用专用的挂钩挂牢，建筑物锐角口围系钢丝绳处应加 ",
          "  补软垫物，平台外口应略高于内口；", "4.卸料平台左右两侧必须装置固定的防护栏；",
          "5.卸料平台吊装，需要横梁支撑点电焊固定，接好钢丝绳，经过检验才能松卸起重吊钩；",
          "6.钢丝绳与水平钢梁的夹角最好在45-60度；",
          "7.卸料平台使用时，应有专人负责检查，发现钢丝绳有锈蚀损坏应及时调换，", "  焊缝脱焊应及时修复；",
          "8.操作平台上应显著标明容许荷载，人员和物料总重量严禁超过设计容许荷载，", "  配专人监督。"}) {
        r.line(2, line);
    }
}

// ---- The 2022 set: JGJ 80-2016 §6.4 and Appendix C, γ0 and γG/γQ of GB 51210-2016, f of GB 50017-2017 ----

// Whether the entry of stored key `key` is out of its range (its input-error line stands for it).
bool UnloadingPlatformBook::entryBad(const QString& key) const
{
    const QString tail = QLatin1Char('(') + key + QLatin1Char(')');
    for (const auto& bad : badEntries) {
        if (bad.first.endsWith(tail)) {
            return true;
        }
    }
    return false;
}

// True when any bad entry's mask shares a bit with part.
bool UnloadingPlatformBook::partBad(unsigned part) const
{
    for (const auto& bad : badEntries) {
        if (bad.second & part) {
            return true;
        }
    }
    return false;
}

// The main beam hung from one rope at x1 from the wall, under the secondary beams' loads P and its weight q.
PlatformBeam UnloadingPlatformBook::mainBeam(double x1, double P, double q) const
{
    return PlatformBeam{.m = 1,
                        .end = o.CalConditionS == UnloadingPlatform::conditions()[0] ? 1 : 2,
                        .Lt = o.Lraise,
                        .s = o.Lio,
                        .x1 = x1,
                        .f = o.Lsecgirder,
                        .e = std::max(o.Lsecgirder2, 0.0),
                        .A = w.main.A,
                        .I = w.main.I,
                        .P = P,
                        .q = q};
}

// One load case of the main beam: every secondary beam gives P; with `extra` > 0 one of them also gives extra, each
// in turn from the wall, and the position with the largest moment governs (GB 55023-2022 §4.3.2: the member most
// loaded within the point load's reach).
UnloadingPlatformWork::MainCase UnloadingPlatformBook::solveCase(double x1, double P, double q, double extra) const
{
    UnloadingPlatformWork::MainCase best;
    PlatformBeam beam = mainBeam(x1, P, q);
    // With no extra, one pass. Otherwise one pass for each secondary beam that
    // platformSecondaryBeams finds for this layout.
    const int count = extra > 0 ? static_cast<int>(platformSecondaryBeams(beam).size()) : 1;
    for (int at = 0; at < count; ++at) {
        if (extra > 0) {
            beam.extraAt = at;
            beam.extra = extra;
        }
        FrameSolver frame;
        if (frame.solvePlatformBeam(beam) != SolveStatus::Solved || frame.reaction().size() < 3) {
            return {};
        }
        // The rope's largest reaction over all positions, kept apart from the position that
        // governs the moment.
        best.ropeMax = best.solved ? std::max(best.ropeMax, frame.reaction()[1]) : frame.reaction()[1];
        // A later position replaces the best only when its moment is larger by more than 1e-12. On
        // a tie the earlier position stays, so at names the first.
        if (!best.solved || frame.maxMoment() > best.Mmax + 1e-12) {
            best.solved = true;
            best.R = frame.reaction();
            best.Mmax = frame.maxMoment();
            // at is 0-based and -1 when no extra load was placed; writeMain2022 prints at + 1.
            best.at = extra > 0 ? at : -1;
            best.shear = frame.shearingForce();
            best.moment = frame.bendingMoment();
        }
    }
    return best;
}

// Every number of the 2022 book that the later sections print or that section 一 must know of (the rope's clamps).
void UnloadingPlatformBook::compute2022()
{
    const double L = o.calWidth;
    w.mQ1 = o.STDofHandrail;
    w.mQ2 = w.main.g * 9.8e-3;
    w.mq = 1.2 * (w.mQ1 + w.mQ2);
    if (!w.secondary.found) {
        return;
    }
    // Standard loads per beam spacing: dead load from the floored deck plus the channel, live load
    // from the floored uniform load.
    w.qch = w.deck * o.Lsecgirder + w.secondary.g * 9.8e-3;
    w.qck = w.qu * o.Lsecgirder;
    // Factored uniform case and factored point case of the simply supported span; the larger one
    // governs. For example, with L 3, qch 1, qck 2 and F 10: MA = 1.35 + 3.15 = 4.5 and MB = 1.35
    // + 10.5 = 11.85.
    w.MA = 1.2 * w.qch * L * L / 8 + 1.4 * w.qck * L * L / 8;
    w.MB = 1.2 * w.qch * L * L / 8 + 1.4 * w.F * L / 4;
    // PA includes the uniform live load; PB carries the dead load alone, because the point load
    // comes as solveCase's extra on one beam.
    w.PA = (1.2 * w.qch + 1.4 * w.qck) * L / 2;
    w.PB = 1.2 * w.qch * L / 2;
    if (!w.main.found || partBad(kMainPart)) {
        return;
    }
    const double outer = o.Li + o.Lio;
    w.caseA = solveCase(outer, w.PA, w.mq, 0);
    // Half of the factored F, one share to each of the two main beams.
    w.caseB = solveCase(outer, w.PB, w.mq, 1.4 * w.F / 2);
    w.beamSolved = w.caseA.solved && w.caseB.solved;
    if (!w.beamSolved) {
        return;
    }
    for (UnloadingPlatformWork::MainCase* c : {&w.caseA, &w.caseB}) {
        // The rope's horizontal component from the rope reaction R[1], over the same legs as the
        // older set.
        c->N = c->R[1] * outer / o.Lw;
        // N in kN over A in cm² and M in kN·m over W in cm³, both in N/mm², then multiplied by γ0.
        c->sigma = rules.raiseGamma0 * (1e3 * c->N / (100 * w.main.A) + 1e6 * c->Mmax / (1e3 * w.main.W));
    }
    // The smaller of the two cases: if either case makes the rope push, the result is not positive
    // and the rope sections fail it.
    w.RopeSupport = std::min(w.caseA.R[1], w.caseB.R[1]);
    if (!(w.RopeSupport > 0) || partBad(kRopePart)) {
        return;
    }
    // The ropes under standard loads, each alone carrying its side (JGJ 80-2016 §6.4.3, C.0.4-1): the largest rope
    // reaction of the uniform load and of the point load on each secondary beam in turn.
    const double qk = w.mQ1 + w.mQ2;
    auto ropeReaction = [&](double x) {
        const UnloadingPlatformWork::MainCase a = solveCase(x, (w.qch + w.qck) * L / 2, qk, 0);
        const UnloadingPlatformWork::MainCase b = solveCase(x, w.qch * L / 2, qk, w.F / 2);
        // NaN when either case fails; the isfinite test below then stops before sizing the rope.
        return a.solved && b.solved ? std::max(a.ropeMax, b.ropeMax) : std::nan("");
    };
    w.outerRk = ropeReaction(outer);
    w.innerRk = ropeReaction(o.Li);
    w.outerSin = std::sin(std::atan2(o.Lw, outer));
    w.innerSin = std::sin(std::atan2(o.Lw, o.Li));
    w.outerT = w.outerRk / w.outerSin;
    w.innerT = w.innerRk / w.innerSin;
    // Each rope is checked as carrying its side alone, and the larger force governs the diameter.
    w.RopeForce = std::max(w.outerT, w.innerT);
    if (!std::isfinite(w.RopeForce) || partBad(kRopeSizePart)) {
        return;
    }
    w.d = std::sqrt(w.RopeForce * w.Kused / (0.5 * kAlpha));
    // The next whole millimetre above d, used both to look up clamps and for the printed minimum.
    w.dMin = std::trunc(w.d) + 1;
    const int clamps = referenceData().ropeClamps2022(w.dMin);
    if (clamps < 0) {
        w.lacking << kClamps;
    } else {
        // The count from the table, but never below the rules' minimum.
        w.clamps = std::max(clamps, rules.clampsMin);
    }
}

void UnloadingPlatformBook::writeGrade2022()
{
    r.line(2, "本平台按JGJ80-2016第6.4节及附录C计算，安全等级按Ⅰ级，结构重要性系数γ$0$=", Dec{rules.raiseGamma0, 1},
           "(GB 51210-2016表3.2.3)，荷载分项系数γ$G$=1.2、γ$Q$=1.4(GB 51210-2016表6.1.11)。");
}

// JGJ 80-2016 C.0.2 and C.0.4-2: the code values under the entered loads and factor, one line each when raised.
void UnloadingPlatformBook::writeFloors2022()
{
    // A line appears only where the floor raised the entry; an entry already reported out of range
    // gets no second line.
    if (o.STDofScaffoldBoard < rules.deckMin && !entryBad(QStringLiteral("STDofScaffoldBoard"))) {
        r.line(2, "脚手板自重标准值按JGJ80-2016第C.0.2条不小于", realToText(rules.deckMin), "kN/m#2#，取",
               Dec{w.deck, 2}, "kN/m#2#；");
    }
    if (o.ConstructSTD < rules.uniformMin && !entryBad(QStringLiteral("ConstructSTD"))) {
        r.line(2, "施工均布荷载按JGJ80-2016第C.0.2条取均布荷载不小于", Dec{rules.uniformMin, 1}, "kN/m#2#，取",
               Dec{w.qu, 2}, "kN/m#2#；");
    }
    if (o.PilingupLoad < rules.pointMin && !entryBad(QStringLiteral("PilingupLoad"))) {
        r.line(2, "最大堆放材料荷载按JGJ80-2016第C.0.2条取集中荷载不小于", realToText(rules.pointMin), "kN，取",
               Dec{w.F, 2}, "kN；");
    }
    if (o.K < rules.ropeKMin && !entryBad(QStringLiteral("K"))) {
        r.line(2, "钢丝绳安全系数K按JGJ80-2016第C.0.4条不小于", realToText(rules.ropeKMin), "，取", Dec{w.Kused, 2},
               "；");
    }
}

// The limits of JGJ 80-2016 §6.4.2 on the entered values.
void UnloadingPlatformBook::writeLimits2022()
{
    r.addText(QStringLiteral("构造要求："), 4, 2);
    const QString overhang = realToText(rules.overhangMax);
    // The 1e-9 tolerance lets a projection equal to the limit pass despite rounding.
    o.check(r, QStringLiteral("悬挑长度"), o.Lraise <= rules.overhangMax + 1e-9,
            {.pass = ReportText("悬挑长度", Dec{o.Lraise, 2}, "m，不大于", overhang,
                                "m(JGJ80-2016第6.4.2条)，满足要求！\r\n"),
             .fail = ReportText("悬挑长度", Dec{o.Lraise, 2}, "m，大于", overhang,
                                "m，不符合JGJ80-2016第6.4.2条“不宜大于", overhang, "m”的规定！\r\n"),
             .advice = ReportText("建议减小悬挑长度。\r\n")});
    // The rated loads as entered ("不应"); an entry out of its range has its input-error line and is not judged.
    const auto rated
        = [&](const char* name, const char* key, double value, double max, const char* unit, const char* advice) {
              // An out-of-range entry already has its input-error line and is not judged again.
              if (entryBad(QString::fromLatin1(key))) {
                  return;
              }
              const QString line = QString::fromUtf8(name);
              o.check(r, line, value <= max + 1e-9,
                      {.pass = ReportText(line, Dec{value, 2}, unit, "，不大于", realToText(max), unit,
                                          "(JGJ80-2016第6.4.2条)，满足要求！\r\n"),
                       .fail = ReportText(line, Dec{value, 2}, unit, "，大于", realToText(max), unit,
                                          "(JGJ80-2016第6.4.2条)，不满足要求！\r\n"),
                       .advice = ReportText(advice, "\r\n")});
          };
    // The entered value is judged, not the floored w.qu; a floor only raises values, so it never
    // hides an excess.
    rated("均布荷载", "ConstructSTD", o.ConstructSTD, rules.uniformMax, "kN/m#2#", "建议减小平台的均布荷载。");
    rated("集中荷载", "PilingupLoad", o.PilingupLoad, rules.pointMax, "kN", "建议减小平台的集中荷载。");
    r.addBlankLine();
}

// f by the flange's thickness: the line that names it.
void UnloadingPlatformBook::writeStrengthValue(const ChannelSection& s, double f)
{
    r.line(2, "     [f] -- 钢材抗弯强度设计值，按GB 50017-2017表4.4.1(翼缘厚度", Dec{s.t, 1}, "mm)取", Dec{f, 2},
           "N/mm#2#；");
}

// φb of a channel bent about its strong axis (GB 50017-2017 C.0.3, φ′b by C.0.1-7); returns φ′b.
double UnloadingPlatformBook::writePhiB(const ChannelSection& s, double l1)
{
    // fy, like f, is read by the flange thickness.
    const double fy = referenceData().steelStrength2017(QStringLiteral("Q235"), s.t, QStringLiteral("fy"));
    // l1 in m becomes mm by the 1e3. For example, b 50, t 8, h 100, l1 3 and fy 235 give
    // 228000/300000 = 0.76.
    const double phi = 570 * s.b * s.t / (1e3 * l1 * s.h) * 235 / fy;
    r.line(2, "φ$b$ = 570bt/(l$1$h)·235/f$y$ = 570×", Dec{s.b, 1}, "×", Dec{s.t, 1}, "/(", Dec{1e3 * l1, 1}, "×",
           Dec{s.h, 1}, ")×235/", Dec{fy, 1}, " = ", phi, "(GB 50017-2017式(C.0.3))；");
    if (phi <= 0.6) {
        return phi;
    }
    // The 0.76 above gives 1.07 - 0.371 = 0.699; the min caps the result at 1.0.
    const double reduced = std::min(1.07 - 0.282 / phi, 1.0);
    r.line(2, "由于φ$b$大于0.6，按GB 50017-2017式(C.0.1-7)，φ′$b$ = 1.07-0.282/", phi, " = ", reduced, "；");
    return reduced;
}

void UnloadingPlatformBook::writeSecondary2022()
{
    const ChannelSection& s = w.secondary;
    const double L = o.calWidth;
    writeSecondarySection();
    const QStringList lacking = secondaryLacking();
    r.addText(QStringLiteral("1.荷载计算"), 4, 2);
    if (!lacking.isEmpty()) {
        missingLine(QStringLiteral("恒荷载 q$ch$"), lacking);
    } else {
        r.line(2, "(1)恒荷载标准值：脚手板自重", Dec{w.deck, 2}, "kN/m#2#，槽钢自重", w.secondary.g * 9.8e-3,
               "kN/m，q$ch$ = ", Dec{w.deck, 2}, "×", Dec{o.Lsecgirder, 2}, "+", w.secondary.g * 9.8e-3, " = ", w.qch,
               "kN/m；");
    }
    r.line(2, "(2)活荷载标准值(JGJ80-2016第C.0.2条，均布荷载与集中荷载分别计算)：");
    r.line(2, "    均布荷载 q$ck$ = ", Dec{w.qu, 2}, "×", Dec{o.Lsecgirder, 2}, " = ", w.qck,
           "kN/m，集中荷载 F = ", Dec{w.F, 2}, "kN。");
    r.addBlankLine();
    r.addText(QStringLiteral("2.内力计算"), 4, 2);
    r.line(2, "次梁按简支梁计算(JGJ80-2016第C.0.2条、式(B.0.1))：");
    const QStringList strength = lacks(lacking + QStringList{kF});
    if (!lacking.isEmpty()) {
        missingLine(QStringLiteral("M"), lacking);
    } else {
        r.line(2, "均布荷载时 M$A$ = 1.2×", w.qch, "×", Dec{L, 2}, "#2#/8+1.4×", w.qck, "×", Dec{L, 2},
               "#2#/8 = ", w.MA, "kN.m；");
        r.line(2, "集中荷载时 M$B$ = 1.2×", w.qch, "×", Dec{L, 2}, "#2#/8+1.4×", Dec{w.F, 2}, "×", Dec{L, 2},
               "/4 = ", w.MB, "kN.m；");
        r.line(2, "取 M = ", std::max(w.MA, w.MB), "kN.m。");
    }
    r.addBlankLine();

    // The governing moment, computed even when lacking; it is only used once strength is empty.
    const double M = std::max(w.MA, w.MB);
    const double g0 = rules.raiseGamma0;
    const ReportText advice(QStringLiteral("建议增大次梁的型号或减小次梁槽钢距。"));
    r.addText(QStringLiteral("3.抗弯强度计算"), 4, 2);
    r.line(2, "σ = γ$0$M/W$n$ ≤ [f]  (JGJ80-2016式(A.0.2-2))");
    if (!strength.isEmpty()) {
        o.checkMissing(r, QStringLiteral("次梁槽钢的抗弯强度计算"), strength);
    } else {
        writeStrengthValue(s, w.fSecondary);
        w.sigma = g0 * 1e6 * M / (1e3 * s.W);
        r.line(2, "σ = ", Dec{g0, 1}, "×", M, "×10#6#/(", Dec{s.W, 2}, "×10#3#) = ", Dec{w.sigma, 2}, "N/mm#2#；");
        // Equality passes in the 2022 set.
        const bool ok = w.sigma <= w.fSecondary;
        o.check(r, QStringLiteral("次梁槽钢的抗弯强度计算"), ok,
                {.pass = ReportText("次梁槽钢的抗弯强度计算 σ=", Dec{w.sigma, 2}, " ≤ [f]=", Dec{w.fSecondary, 2},
                                    "，满足要求!"),
                 .fail = ReportText("次梁槽钢的抗弯强度计算 σ=", Dec{w.sigma, 2}, " > [f]=", Dec{w.fSecondary, 2},
                                    "，不满足要求!"),
                 .advice = advice});
    }
    r.addBlankLine();

    r.addText(QStringLiteral("4.整体稳定性计算"), 4, 2);
    // Only the first orientation bends about the strong axis and gets the stability check.
    if (o.SecGirderTypeS2 != UnloadingPlatform::orientations()[0]) {
        r.line(2, "次梁绕弱轴受弯，不需计算整体稳定性(GB50017-2017第6.2.2条)。");
        r.addBlankLine();
        return;
    }
    r.line(2, "σ = γ$0$M/(φ$b$W$x$) ≤ [f]  (GB 50017-2017式(6.2.2))");
    if (!strength.isEmpty()) {
        o.checkMissing(r, QStringLiteral("次梁槽钢的稳定性计算"), strength);
        r.addBlankLine();
        return;
    }
    w.phiB = writePhiB(s, L);
    w.sigmaB = g0 * 1e6 * M / (w.phiB * 1e3 * s.W);
    r.line(2, "σ = ", Dec{g0, 1}, "×", M, "×10#6#/(", w.phiB, "×", Dec{s.W, 2}, "×10#3#) = ", Dec{w.sigmaB, 2},
           "N/mm#2#；");
    o.check(r, QStringLiteral("次梁槽钢的稳定性计算"), w.sigmaB <= w.fSecondary,
            {.pass
             = ReportText("次梁槽钢的稳定性计算 σ=", Dec{w.sigmaB, 2}, " ≤ [f]=", Dec{w.fSecondary, 2}, "，满足要求!"),
             .fail = ReportText("次梁槽钢的稳定性计算 σ=", Dec{w.sigmaB, 2}, " > [f]=", Dec{w.fSecondary, 2},
                                "，不满足要求!"),
             .advice = advice});
    r.addBlankLine();
}

// One load case of the main beam: its reactions and largest moment, the wall's negative reaction as a notice.
void UnloadingPlatformBook::writeMainCase(const QString& title, const UnloadingPlatformWork::MainCase& c,
                                          bool& wallNoticed)
{
    r.line(2, title);
    pastePlatformShear(r, c.shear, o.Lio, o.Li, o.Lraise);
    r.line(2, "                    悬挑水平钢梁支撑梁剪力图(kN) ");
    pastePlatformMoment(r, c.moment, o.Lio, o.Li, o.Lraise);
    r.line(2, "                    悬挑水平钢梁支撑梁弯矩图(kN.m) ");
    for (std::size_t j = 1; j < c.R.size(); ++j) {
        // A pinned beam's wall reaction can be zero to rounding: it prints 0.000.
        const double R = std::abs(c.R[j]) < 5e-10 ? 0.0 : c.R[j];
        r.line(2, "    R[", Int{static_cast<qint64>(j)}, "] = ", R, j + 1 < c.R.size() ? " kN； " : " kN。 ");
    }
    r.line(2, "最大弯矩 M$max$=", c.Mmax, "kN.m。");
    // The -0.0005 threshold ignores reactions that would print as -0.000 at three decimals.
    if (c.R.size() > 2 && c.R[2] < -0.0005) {
        const ReportText notice("墙端支座反力R[2]为负，主梁锚固端受拉，应验算锚固。");
        if (wallNoticed) {
            r.addText(ReportText(notice, QStringLiteral("\r\n")), 5, 2);
        } else {
            o.advise(r, notice, ReportText("建议按主梁锚固端的拉力验算锚固。"), notice);
            wallNoticed = true;
        }
    }
    r.addBlankLine();
}

void UnloadingPlatformBook::writeMain2022()
{
    const ChannelSection& s = w.main;
    writeMainSection();
    r.addText(QStringLiteral("1.荷载计算"), 4, 2);
    writeMainLoads();
    const QStringList lacking = mainLacking();
    if (lacking.isEmpty()) {
        r.line(2, "均布荷载时每根次梁传来的集中荷载 P$A$ = (1.2×", w.qch, "+1.4×", w.qck, ")×", Dec{o.calWidth, 2},
               "/2 = ", w.PA, "kN；");
        r.line(2, "集中荷载时每根次梁传来的集中荷载 P$B$ = 1.2×", w.qch, "×", Dec{o.calWidth, 2}, "/2 = ", w.PB,
               "kN，集中荷载所在的次梁另加 1.4×", Dec{w.F, 2}, "/2 = ", 1.4 * w.F / 2, "kN；");
    } else {
        missingLine(QStringLiteral("次梁集中荷载 P"), lacking);
    }
    r.addBlankLine();

    r.addText(QStringLiteral("2.内力计算 "), 4, 2);
    const QString strengthA = QStringLiteral("主梁的抗弯强度计算(均布荷载)");
    const QString strengthB = QStringLiteral("主梁的抗弯强度计算(集中荷载)");
    const QString stabilityA = QStringLiteral("主梁槽钢的稳定性计算(均布荷载)");
    const QString stabilityB = QStringLiteral("主梁槽钢的稳定性计算(集中荷载)");
    // Stability checks are listed only for the first orientation, so the missing-data lines match
    // the checks made.
    const bool across = o.PriGirderTypeS2 == UnloadingPlatform::orientations()[0];
    QStringList checks = {strengthA, strengthB};
    if (across) {
        checks << stabilityA << stabilityB;
    }
    if (!lacking.isEmpty()) {
        for (const QString& check : checks) {
            o.checkMissing(r, check, lacking);
        }
        return;
    }
    if (!w.beamSolved) {
        o.inputError(r,
                     ReportText(QStringLiteral("主梁的计算模型无法建立(悬挑长度、钢绳位置或次梁间距有误)，无法计算！")),
                     ReportText(QStringLiteral("请检查悬挑长度、钢绳位置和次梁槽钢距。")));
        return;
    }
    r.line(2, "卸料平台的主梁按外侧钢丝绳受力，按照次梁集中荷载P和均布荷载q作用下的连续梁计算(JGJ80-2016第C.0.3条)；");
    r.line(2, "均布荷载与集中荷载分别计算，集中荷载依次作用于每根次梁，取主梁弯矩最大者。");
    pastePlatformScheme(r, o.Lio, o.Li, o.Lanchor, o.Lraise, o.Lw);
    r.line(2, "                    悬挑卸料平台示意图");
    pastePlatformSketch(r, o.Lio, o.Li, o.Lraise, o.Lsecgirder, o.Lsecgirder2, w.mq, w.PA);
    r.line(2, "                    悬挑卸料平台水平钢梁计算简图");
    bool wallNoticed = false;
    writeMainCase(QStringLiteral("(1)均布荷载时，经过连续梁的计算得到："), w.caseA, wallNoticed);
    writeMainCase(
        QStringLiteral("(2)集中荷载时(集中荷载位于第%1根次梁，自墙端起算)，经过连续梁的计算得到：").arg(w.caseB.at + 1),
        w.caseB, wallNoticed);

    r.addText(QStringLiteral("3.抗弯强度计算"), 4, 2);
    r.line(2, "σ = γ$0$(N/A+M/W$n$) ≤ [f]  (JGJ80-2016式(A.0.2-2)、GB 50017-2017第8.1.1条)");
    r.line(2, "其中 N = R[1]×(内侧钢绳与墙的距离+外侧钢绳与内侧钢绳之间的距离)/上部拉绳点与墙支点的距离；");
    const ReportText advice(QStringLiteral("建议增大主梁的型号或增大外侧钢绳与墙的距离。"));
    const QStringList strength = lacks({kF});
    if (!strength.isEmpty()) {
        for (const QString& check : checks) {
            o.checkMissing(r, check, strength);
        }
        return;
    }
    writeStrengthValue(s, w.fMain);
    const double g0 = rules.raiseGamma0;
    // References, so the stability loop writes sigmaB straight into w.caseA and w.caseB.
    struct
    {
        const char* title;
        UnloadingPlatformWork::MainCase& c;
        const QString& strength;
        const QString& stability;
    } cases[] = {{"均布荷载时", w.caseA, strengthA, stabilityA}, {"集中荷载时", w.caseB, strengthB, stabilityB}};
    for (const auto& k : cases) {
        r.line(2, k.title, "：N = ", k.c.R[1], "×", Dec{o.Li + o.Lio, 2}, "/", Dec{o.Lw, 2}, " = ", k.c.N, "kN，");
        r.line(2, "    σ = ", Dec{g0, 1}, "×(", k.c.N, "×10#3#/(", Dec{s.A, 2}, "×10#2#)+", k.c.Mmax, "×10#6#/(",
               Dec{s.W, 2}, "×10#3#)) = ", Dec{k.c.sigma, 2}, "N/mm#2#；");
        o.check(r, k.strength, k.c.sigma <= w.fMain,
                {.pass = ReportText(k.title, "主梁的抗弯计算强度 σ=", Dec{k.c.sigma, 2}, " ≤ [f]=", Dec{w.fMain, 2},
                                    "，满足要求!"),
                 .fail = ReportText(k.title, "主梁的抗弯计算强度 σ=", Dec{k.c.sigma, 2}, " > [f]=", Dec{w.fMain, 2},
                                    "，不满足要求!"),
                 .advice = advice});
    }
    r.addBlankLine();

    r.addText(QStringLiteral("4.整体稳定性计算"), 4, 2);
    if (!across) {
        r.line(2, "主梁绕弱轴受弯，不需计算整体稳定性(GB50017-2017第6.2.2条)。");
        r.addBlankLine();
        return;
    }
    r.line(2, "σ = γ$0$M/(φ$b$W$x$) ≤ [f]，l$1$取主梁的悬挑长度", Dec{o.Lraise, 2}, "m (GB 50017-2017式(6.2.2))");
    // One φb serves both cases: the section and l1 are the same.
    w.mPhiB = writePhiB(s, o.Lraise);
    for (auto& k : cases) {
        UnloadingPlatformWork::MainCase& c = k.c;
        c.sigmaB = g0 * 1e6 * c.Mmax / (w.mPhiB * 1e3 * s.W);
        r.line(2, k.title, "：σ = ", Dec{g0, 1}, "×", c.Mmax, "×10#6#/(", w.mPhiB, "×", Dec{s.W, 2},
               "×10#3#) = ", Dec{c.sigmaB, 2}, "N/mm#2#；");
        o.check(r, k.stability, c.sigmaB <= w.fMain,
                {.pass = ReportText(k.title, "主梁槽钢的稳定性计算 σ=", Dec{c.sigmaB, 2}, " ≤ [f]=", Dec{w.fMain, 2},
                                    "，满足要求!"),
                 .fail = ReportText(k.title, "主梁槽钢的稳定性计算 σ=", Dec{c.sigmaB, 2}, " > [f]=", Dec{w.fMain, 2},
                                    "，不满足要求!"),
                 .advice = advice});
    }
    r.addBlankLine();
}

void UnloadingPlatformBook::writeRopes2022()
{
    r.line(2, "钢丝拉绳的拉力按荷载标准值计算，外侧钢丝绳与内侧钢丝绳分别按单独承受该侧全部荷载计算");
    r.line(2, "(JGJ80-2016第6.4.3条、第C.0.4条)，均布荷载与集中荷载分别计算，取支座力最大者：T = R$1k$/sinα。");
    if (!ropeKnown(QStringLiteral("钢丝拉绳的内力计算"))) {
        return;
    }
    // A rope that pushes fails the check and ends the section before any forces are printed.
    if (!(w.RopeSupport > 0)) {
        o.check(r, QStringLiteral("钢丝拉绳的内力计算"), false,
                {ReportText(),
                 ReportText(QStringLiteral("外侧钢丝绳的支座力 R[1] = "), Dec{w.RopeSupport, 3},
                            QStringLiteral(" kN，钢丝绳不受拉，悬挂式卸料平台的计算不成立，不满足要求！\r\n")),
                 ReportText(QStringLiteral("建议调整钢丝绳的位置或主梁的计算条件。\r\n"))});
        return;
    }
    r.line(2, "外侧钢丝绳：R$1k$ = ", w.outerRk, "kN，sinα = ", Dec{o.Lw, 2}, "/(", Dec{o.Lw, 2}, "#2#+",
           Dec{o.Li + o.Lio, 2}, "#2#)#1/2# = ", w.outerSin, "，T = ", w.outerT, "kN；");
    r.line(2, "内侧钢丝绳：R$1k$ = ", w.innerRk, "kN，sinα = ", Dec{o.Lw, 2}, "/(", Dec{o.Lw, 2}, "#2#+", Dec{o.Li, 2},
           "#2#)#1/2# = ", w.innerSin, "，T = ", w.innerT, "kN；");
    r.line(2, "外侧钢丝绳单独受力T=", w.outerT, "kN；内侧钢丝绳单独受力T=", w.innerT, "kN；取T=", w.RopeForce, "kN。");
    r.addBlankLine();
}

// The site rules of JGJ 80-2016 §6.1.4, §6.4 and C.0.1, in this book's words.
void UnloadingPlatformBook::writeRequirements2022()
{
    for (const char* line :
         {"1.平台的搁置点、拉结点、支撑点应设置在稳定的主体结构上，并应可靠连接；严禁将平台设置在脚手架等临时设施上",
          "  (JGJ80-2016第6.4.1条)；",
          "2.平台两侧的连接吊环应与前后两道斜拉钢丝绳连接，每一道钢丝绳应能承载该侧所有荷载(第6.4.3条)；",
          "3.平台应设置4个吊环，吊运时应使用卡环，不得使吊钩直接钩挂吊环(第6.4.6条)；",
          "4.钢丝绳应采用专用的钢丝绳夹连接，绳夹数量应与钢丝绳直径相匹配，且不得少于4个；建筑物锐角、利口周围",
          "  系钢丝绳处应加衬软垫物(第6.4.7条)；",
          "5.平台外侧应略高于内侧，外侧应安装防护栏杆并应设置防护挡板全封闭(第6.4.8条)；",
          "6.平台明显位置应设置标明允许负载值的限载牌及限定允许的作业人数，物料应及时转运，不得超重、超高堆放",
          "  (第6.1.4条)；",
          "7.平台应满铺厚度不小于50mm的木板或同等强度的其他材料，并应采用螺栓与型钢梁固定(第C.0.1条)；",
          "8.人员不得在平台吊运、安装时上下(第6.4.9条)；使用中应有专人检查，钢丝绳有锈蚀损坏应及时调换，",
          "  焊缝脱焊应及时修复。"}) {
        r.line(2, line);
    }
}

void UnloadingPlatformBook::write()
{
    // Clears every number, flag and lacking entry from a previous report before anything is
    // computed.
    w = UnloadingPlatformWork{};
    if (y22) {
        for (const QString& line : rules.raiseIntroduction) {
            r.text(3, 2, line);
        }
    } else {
        for (const char* line : {"计算依据《建筑施工安全检查标准》(JGJ59-99)和《钢结构设计规范》(GB50017-2003)、",
                                 "《建筑结构荷载规范》(GB 50009-2001)等规范。"}) {
            r.text(3, 2, line);
        }
    }
    for (const char* line : {"悬挂式卸料平台的计算参照连续梁的计算进行。",
                             "由于卸料平台的悬挑长度和所受荷载都很大，因此必须严格地进行设计和验算。"}) {
        r.text(3, 2, line);
    }
    auto heading = [this](const char* text) { r.addText(QString::fromUtf8(text) + QStringLiteral("\r\n"), 1, 1); };
    heading("一、参数信息:");
    if (y22) {
        writeGrade2022();
    }
    writeParameters();
    // The book of a platform the pre-check refuses says why and computes nothing.
    const QString refusal = o.refusal();
    if (!refusal.isEmpty()) {
        o.inputError(r, ReportText(refusal), ReportText(QStringLiteral("请在参数页面中重新输入。")));
        r.addText(QStringLiteral("八、结论和建议:\r\n"), 7, 1);
        o.flushConclusions(r);
        return;
    }
    // The order matters: sections and names first, then entries, then the floors and compute2022,
    // which read both, and only then the lacking list.
    lookUp();
    checkEntries();
    if (y22) {
        writeFloors2022();
    }
    if (y22) {
        runSection("CalPlatform  error!", [&] { compute2022(); });
    }
    o.writeLacking(r, w.lacking);
    if (y22) {
        writeLimits2022();
    }
    heading("二、次梁的计算:");
    if (!notComputed(kSecondaryPart)) {
        runSection("CalSecondaryBeam  error!", [&] { y22 ? writeSecondary2022() : writeSecondary(); });
    }
    heading("三、主梁的计算:");
    if (!notComputed(kMainPart)) {
        runSection("CalMainBeam  error!", [&] { y22 ? writeMain2022() : writeMain(); });
    }
    heading("四、钢丝拉绳的内力计算:");
    if (!notComputed(kRopePart)) {
        y22 ? writeRopes2022() : writeRopeForce();
    }
    heading("五、钢丝拉绳的强度计算:");
    // The rope-size bit also stops section 五, since a bad K leaves d unknown.
    if (!notComputed(kRopePart | kRopeSizePart)) {
        writeRope();
    }
    heading("六、钢丝拉绳吊环的强度计算:");
    if (!notComputed(kRopePart)) {
        writeRing();
    }
    heading("七、操作平台安全要求:");
    y22 ? writeRequirements2022() : writeRequirements();
    // Section 八 appears only when conclusions were recorded.
    if (o.HasConclusion) {
        r.addText(QStringLiteral("八、结论和建议:\r\n"), 7, 1);
        o.flushConclusions(r);
    }
}

} // namespace

void writeUnloadingPlatformBook(UnloadingPlatform& obj, ReportDocument& report)
{
    // The book object lives only for this call; its results stay in obj.Work.
    UnloadingPlatformBook(obj, report).write();
}

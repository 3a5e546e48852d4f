/*
 * Writes the calculation book of a hung unloading platform: its parameters, the secondary beam as
 * a simple span, the main beam as a continuous beam, the outer rope's force and diameter, the
 * lifting ring and the requirements. RaisePlatBook binds the platform, the report and the
 * platform's Work record, which write() resets and then fills. lookUp lists missing sections and
 * the steel strength, and checkEntries records bad entries by the parts they reach, for
 * notComputed to consult. Order matters: writeSecondary sets SecQ and SecP for the main beam's
 * point load, writeMain sets beamSolved and the rope reaction, and writeRopeForce sets the force
 * that the rope and ring sections use.
 */
#include "RaisePlatBook.h"

#include "TRaisePlat.h"
#include "analysis/InputRanges.h"
#include "analysis/Tsubframe.h"
#include "calc/cantilever/GirderChecks.h"
#include "calc/cantilever/RopeLines.h"
#include "core/NumberText.h"
#include "refdata/Tdm1.h"
#include "report/CalculationObject.h"
#include "report/ReportDocument.h"
#include "report/ReportFormat.h"
#include "report/Sketches.h"

#include <cmath>

namespace {

// The parts of the book an entry reaches.
enum RaisePlatPart : unsigned {
    // Bits of an entry's part mask; each section passes its own bits to notComputed together with
    // the recorded bad entries.
    kSecondaryPart = 1, // 二
    kMainPart = 2,      // 三
    kRopePart = 4,      // 四, 五, 六: the rope force, the rope and its ring
    kRopeSizePart = 8,  // 五: the rope's diameter
};

// Enters only writeRope's formula d = √(F·K/(0.5α)).
constexpr double kAlpha = 0.82;    // unevenness of the rope's wires
// The ring's allowed stress; writeRing uses it over both legs and prints it as [f].
constexpr double kRingStress = 50; // N/mm², a lifting ring's two legs

// Serves both as the entry lookUp adds to w.lacking when the strength is missing and as the key
// that lacks() looks for.
const QString kF = QStringLiteral("钢材强度设计值f");

class RaisePlatBook
{
public:
    // w aliases the platform's Work record, so every value computed here stays on the platform
    // after the book is written.
    RaisePlatBook(TRaisePlat& o, ReportDocument& r)
        : o(o)
        , r(r)
        , w(o.Work)
    { }
    void write();

private:
    TRaisePlat& o;
    ReportDocument& r;
    RaisePlatWork& w;
    QString secondaryName, mainName; // what section 一 calls the channels when the tables lack them

    ChannelSection section(const QString& caption, const QString& orientation) const;
    void lookUp();
    void checkEntries();
    void writeParameters();
    void writeSecondary();
    void writeMain();
    bool ropeKnown(const QString& check);
    void writeRopeForce();
    void writeRope();
    void writeRing();
    void writeRequirements();

    // Keeps the given names that w.lacking holds, in the given order and once each; an empty
    // result means all were found. For example, lacks({secondaryName, kF}) with only kF lacking
    // gives {kF}.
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
    // Pictures are taken from the RaisePlat folder under PicPath; the name carries its own
    // extension.
    void picture(const char* name)
    {
        r.AddPicture(o.PicPath + QStringLiteral("RaisePlat\\") + QString::fromUtf8(name), 4);
    }
    void missingLine(const QString& what, const QStringList& lacking)
    {
        WriteMissingLine(r, ReportText(what), lacking);
    }
    // Asks NotComputed whether the bad entries reach the given part bits; on true the caller skips
    // the section.
    bool notComputed(unsigned part) { return NotComputed(r, badEntries, part); }
    BadEntries badEntries;
    std::vector<EntryCheck> entries;
};

// A channel by its caption (blanks ignored) with the properties of the bending axis its orientation gives.
ChannelSection RaisePlatBook::section(const QString& caption, const QString& orientation) const
{
    // Stays with found false and all values zero when the caption has no row or the orientation is
    // neither of the first two.
    ChannelSection s;
    const SqlRows row = dm1().SectionByCaption(QStringLiteral("SlotSteelParaOfHoriGirder"), caption);
    // The first orientation takes the x-axis columns Ix, Wx and i_x; the second takes the y-axis
    // columns.
    const bool across = orientation == TRaisePlat::orientations()[0];
    const bool upright = orientation == TRaisePlat::orientations()[1];
    if (row.isEmpty() || !(across || upright)) {
        return s;
    }
    s.A = row.number(0, QStringLiteral("A"));
    s.b = row.number(0, QStringLiteral("b"));
    s.h = row.number(0, QStringLiteral("h"));
    s.t = row.number(0, QStringLiteral("t"));
    s.g = row.number(0, QStringLiteral("g"));
    s.I = row.number(0, across ? QStringLiteral("Ix") : QStringLiteral("iy"));
    s.W = row.number(0, across ? QStringLiteral("Wx") : QStringLiteral("Wy"));
    s.i = row.number(0, across ? QStringLiteral("i_x") : QStringLiteral("i_y"));
    // found needs all eight values present; one missing column makes the whole section lacking.
    s.found = !missingValue(s.A) && !missingValue(s.b) && !missingValue(s.h) && !missingValue(s.t) && !missingValue(s.g)
        && !missingValue(s.I) && !missingValue(s.W) && !missingValue(s.i);
    return s;
}

void RaisePlatBook::lookUp()
{
    w.secondary = section(o.SecGirderTypeS, o.SecGirderTypeS2);
    w.main = section(o.PriGirderTypeS, o.PriGirderTypeS2);
    w.f = dm1().GetSqlValue(QStringLiteral("Select Value from IntensionAndFlexibilityOfSteel where name = ?"),
                            {QStringLiteral("f")});
    // The names join the caption, without extra blanks, and the orientation; they are both the
    // keys lacks() searches for and the wording of the lacking list.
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
    // A missing strength blocks every stress check, whose lists add kF to the sections' names.
    if (missingValue(w.f)) {
        w.lacking << kF;
    }
}

// Entries the book reads beyond the pre-check's, against the page's ranges.
void RaisePlatBook::checkEntries()
{
    namespace R = InputRanges;
    // kAll leaves out kRopeSizePart; only K's mask holds that bit, and only section 五 passes it to
    // notComputed. Entries with mask 0 name no section of this book.
    constexpr unsigned kAll = kSecondaryPart | kMainPart | kRopePart;
    entries = {
        {QStringLiteral("脚手板自重标准值(STDofScaffoldBoard)"), o.STDofScaffoldBoard, R::raiseBoardWeight, kAll},
        {QStringLiteral("栏杆挡脚手板自重标准值(STDofHandrail)"), o.STDofHandrail, R::raiseHandrail,
         kMainPart | kRopePart},
        {QStringLiteral("施工人员等荷载(ConstructSTD)"), o.ConstructSTD, R::raiseConstruction, kAll},
        {QStringLiteral("堆放荷载(PilingupLoad)"), o.PilingupLoad, R::raisePiling, kAll},
        {QStringLiteral("预埋件的直径(d)"), o.D, R::raiseEmbedded, 0, true},
        {QStringLiteral("水平钢梁锚固长度(Lanchor)"), o.Lanchor, R::raiseAnchorage, 0},
        {QStringLiteral("最近次梁与墙的最大允许距离(Lsecgirder2)"), o.Lsecgirder2, R::raiseRemainder,
         kMainPart | kRopePart},
        // A safety factor above the page's 10 is on the safe side; a fraction is not a factor the page takes.
        {QStringLiteral("钢丝绳安全系数K(K)"), o.K, InputRange{R::raiseRopeSafety.min, 1e9}, kRopeSizePart, true},
    };
    // Fills badEntries, which every notComputed call in write() reads afterwards.
    CheckEntries(o, r, entries, badEntries);
}

// Writes the entries as given, before the refusal check, so a refused book still lists them.
void RaisePlatBook::writeParameters()
{
    r.AddText(QStringLiteral("1.荷载参数"), 4, 2);
    r.AddFormat(QStringLiteral("脚手板类别：%s，脚手板自重标准值(kN/m#2#)：%0.2f；"), 3, 2,
                {o.ScaffoldBoardTypeS, o.STDofScaffoldBoard});
    r.AddFormat(QStringLiteral("栏杆、挡杆类别：%s，栏杆、挡板脚手板自重标准值(kN/m)：%0.2f；"), 3, 2,
                {o.HandrailTypeS, o.STDofHandrail});
    r.AddFormat(QStringLiteral("施工人员等活荷载(kN/m#2#):%.2f，最大堆放材料荷载(kN):%.2f。"), 3, 2,
                {o.ConstructSTD, o.PilingupLoad});
    r.AddBlankLine();
    r.AddText(QStringLiteral("2.悬挑参数"), 4, 2);
    r.AddFormat(QStringLiteral("内侧钢绳与墙的距离(m)：%0.2f，外侧钢绳与内侧钢绳之间的距离(m)：%0.2f；"), 3, 2,
                {o.Li, o.Lio});
    r.AddFormat(QStringLiteral("上部拉绳点与墙支点的距离(m)：%0.2f；"), 3, 2, {o.Lw});
    r.AddFormat(QStringLiteral("钢丝绳安全系数K：%0.2f，计算条件：%s；"), 3, 2, {o.K, o.CalConditionS});
    r.AddFormat(QStringLiteral("预埋件的直径(mm)：%0.2f。"), 3, 2, {o.D});
    r.AddBlankLine();
    r.AddText(QStringLiteral("3.水平支撑梁"), 4, 2);
    r.AddFormat(QStringLiteral("主梁槽钢型号：%s%s ；"), 3, 2, {o.PriGirderTypeS, o.PriGirderTypeS2});
    r.AddFormat(QStringLiteral("次梁槽钢型号：%s%s ；"), 3, 2, {o.SecGirderTypeS, o.SecGirderTypeS2});
    r.AddFormat(QStringLiteral("次梁槽钢距(m)：%0.2f，最近次梁与墙的最大允许距离(m)：%0.2f。"), 3, 2,
                {o.Lsecgirder, o.Lsecgirder2});
    r.AddBlankLine();
    r.AddText(QStringLiteral("4.卸料平台参数"), 4, 2);
    r.AddFormat(QStringLiteral("水平钢梁(主梁)的悬挑长度(m)：%.2f，水平钢梁(主梁)的锚固长度(m)：%.2f；"), 3, 2,
                {o.Lraise, o.Lanchor});
    r.AddFormat(QStringLiteral("计算宽度(m)：%.2f。"), 3, 2, {o.calWidth});
    r.AddBlankLine();
}

void RaisePlatBook::writeSecondary()
{
    const ChannelSection& s = w.secondary;
    // The orientation picks the axis labels, x or y, matching the axis that section() read.
    const bool across = o.SecGirderTypeS2 == TRaisePlat::orientations()[0];
    r.AddFormat(QStringLiteral("次梁选择%s%s，间距%0.2fm，其截面特性为："), 3, 2,
                {o.SecGirderTypeS, o.SecGirderTypeS2, o.Lsecgirder});
    // Only the secondary section can be missing here; the steel strength joins it in the stress
    // checks below.
    const QStringList lacking = secondaryLacking();
    if (lacking.isEmpty()) {
        r.AddFormat(
            across
                ? QStringLiteral("面积A=%0.2fcm#2#，惯性距Ix=%0.2fcm#4#，转动惯量Wx=%0.2fcm#3#，回转半径ix=%0.2fcm，")
                : QStringLiteral("面积A=%0.2fcm#2#，惯性距Iy=%0.2fcm#4#，转动惯量Wy=%0.2fcm#3#，回转半径iy=%0.2fcm，"),
            3, 2, {s.A, s.I, s.W, s.i});
        r.AddFormat(QStringLiteral("截面尺寸：b=%0.1fmm,h=%0.1fmm,t=%0.1fmm。"), 3, 2, {s.b, s.h, s.t});
    } else {
        missingLine(QStringLiteral("次梁的截面特性"), lacking);
    }
    r.AddBlankLine();

    // The secondary beam is a simple span of the calculation width.
    const double L = o.calWidth;
    // The board load on a strip one beam spacing wide, in kN/m.
    w.Q1 = o.STDofScaffoldBoard * o.Lsecgirder;
    // The piled load is spread over the overhang times the width, then taken over one spacing;
    // e.g. 10 kN / 4 m / 2 m × 0.5 m = 0.625 kN/m.
    w.Q2 = o.PilingupLoad / o.Lraise / o.calWidth * o.Lsecgirder;
    // Converts the mass per metre in kg/m to kN/m. With a missing section g is 0, but Q3 is then
    // not printed.
    w.Q3 = s.g * 9.8 * 0.001;
    // Dead loads take the factor 1.2; the construction load below takes 1.4.
    w.SecQ = 1.2 * (w.Q1 + w.Q2 + w.Q3);
    // The construction load over one spacing and the whole width, applied as a single point load.
    w.SecP = 1.4 * o.ConstructSTD * o.Lsecgirder * o.calWidth;
    // A simple span with q over it and P at midspan gives qL²/8 + PL/4; e.g. q = 2 kN/m, L = 2 m
    // and P = 3 kN give 1 + 1.5 = 2.5 kN·m.
    w.M = w.SecQ * L * L / 8 + w.SecP * L / 4;
    r.AddText(QStringLiteral("1.荷载计算"), 4, 2);
    r.AddFormat(QStringLiteral("(1)脚手板的自重标准值：本例采用%s，标准值为%0.2fkN/m#2#；"), 3, 2,
                {o.ScaffoldBoardTypeS, o.STDofScaffoldBoard});
    r.AddFormat(QStringLiteral("    Q1  = %0.2f× %0.2f= %0.2fkN/m；"), 3, 2,
                {o.STDofScaffoldBoard, o.Lsecgirder, w.Q1});
    r.AddFormat(QStringLiteral("(2)最大的材料器具堆放荷载为%0.2fkN，转化为线荷载："), 3, 2, {o.PilingupLoad});
    r.AddFormat(QStringLiteral("    Q2 =  %0.2f/ %0.2f/ %0.2f× %0.2f= %0.2fkN/m；"), 3, 2,
                {o.PilingupLoad, o.Lraise, o.calWidth, o.Lsecgirder, w.Q2});
    // Without the section, the lines that need Q3 show what is missing instead of a value computed
    // with g = 0.
    if (!lacking.isEmpty()) {
        missingLine(QStringLiteral("(3)槽钢自重荷载 Q3"), lacking);
        missingLine(QStringLiteral("静荷载计算值 q"), lacking);
    } else {
        r.AddFormat(QStringLiteral("(3)槽钢自重荷载 Q3= %0.2fkN/m；"), 3, 2, {w.Q3});
        r.AddFormat(
            QStringLiteral("经计算得到，静荷载计算值 q = 1.2×(Q$1$+Q$2$+Q$3$) = 1.2×(%0.2f+%0.2f+%0.2f) =  %0.2fkN；"),
            3, 2, {w.Q1, w.Q2, w.Q3, w.SecQ});
    }
    r.AddFormat(QStringLiteral("经计算得到，活荷载计算值 P = 1.4× %0.2f× %0.2f× %0.2f= %0.2fkN。"), 3, 2,
                {o.ConstructSTD, o.Lsecgirder, o.calWidth, w.SecP});
    r.AddBlankLine();

    r.AddText(QStringLiteral("2.内力计算"), 4, 2);
    r.line(2, "内力按照集中荷载P与均布荷载q作用下的简支梁计算，计算简图如下：");
    r.line(2, "最大弯矩M的计算公式为：");
    picture("1.2.1.bmp");
    if (lacking.isEmpty()) {
        r.AddFormat(QStringLiteral("经计算得到，活荷载计算值 M = %0.2f×%0.2f#2#/8+%0.2f×%0.2f/4=%0.2fkN.m。 "), 3, 2,
                    {w.SecQ, L, w.SecP, L, w.M});
    } else {
        missingLine(QStringLiteral("M"), lacking);
    }
    r.AddBlankLine();

    // The stress checks need both the section and the steel strength.
    const QStringList strength = lacks(lacking + QStringList{kF});
    r.AddText(QStringLiteral("3.抗弯强度计算"), 4, 2);
    picture("1.3.1.bmp");
    r.AddFormat(QStringLiteral("其中  γx -- 截面塑性发展系数，取%0.2f；"), 3, 2, {RaisePlatWork::gammaX});
    if (lacks({kF}).isEmpty()) {
        r.AddFormat(QStringLiteral("     [f] -- 钢材抗压强度设计值，[f] = %0.2fN/mm#2#；"), 3, 2, {w.f});
    }
    const ReportText advice(QStringLiteral("建议增大次梁的型号或减小次梁槽钢距。"));
    if (!strength.isEmpty()) {
        o.CheckMissing(r, QStringLiteral("次梁槽钢的抗弯强度计算"), strength);
    } else {
        // M in kN·m times 10⁶ over W in cm³ times 10³ gives N/mm², hence the factor 1000; e.g.
        // 2500/(1.05×25.3) ≈ 94.1 N/mm².
        w.sigma = 1000 * w.M / (RaisePlatWork::gammaX * s.W);
        r.AddFormat(QStringLiteral("经过计算得到强度 σ =") + FormatSci(1000 * w.M)
                        + QStringLiteral("/(%0.2f×%0.2f)=%0.2fN/mm#2#；"),
                    3, 2, {RaisePlatWork::gammaX, s.W, w.sigma});
        // Passes only when σ is strictly below f; the third text is the advice.
        o.Check(r, QStringLiteral("次梁槽钢的抗弯强度计算"), w.sigma < w.f,
                {ReportText(QStringLiteral("次梁槽钢的抗弯强度计算  σ < [f],满足要求!")),
                 ReportText(QStringLiteral("次梁槽钢的抗弯强度计算  σ > [f],不满足要求!")), advice});
    }
    r.AddBlankLine();

    r.AddText(QStringLiteral("4.整体稳定性计算"), 4, 2);
    picture("1.4.1.bmp");
    r.line(2, "其中，φb -- 均匀弯曲的受弯构件整体稳定系数，按照下式计算：");
    picture("1.4.2.bmp");
    // The stability check is also marked missing, and the section ends early with its blank line.
    if (!strength.isEmpty()) {
        o.CheckMissing(r, QStringLiteral("次梁槽钢的稳定性计算"), strength);
        r.AddBlankLine();
        return;
    }
    // Returns the φb used and stores the unreduced value, printed as 570tb·235/(l·h·fy) with the
    // span in mm, in phiB0.
    w.phiB = overallStabilityFactor(s.t, s.b, s.h, L, &w.phiB0);
    r.AddFormat(QStringLiteral("经过计算得到  φb=570×%0.2f×%0.2f×235/(%0.2f×%0.2f×%0.1f)=%0.2f；"), 3, 2,
                {s.t, s.b, 1000 * L, s.h, RaisePlatWork::fy, w.phiB0});
    // The reduced formula and the φb used are shown only when phiB0 is above 0.6.
    if (w.phiB0 > 0.6) {
        r.line(2, "由于 φb大于0.6，按照下面公式计算：");
        picture("1.4.3.bmp");
        r.AddFormat(QStringLiteral("得到 φb=%0.3f；"), 3, 2, {w.phiB});
    }
    // Uses the same unit factor as the strength check, with φb in place of γx.
    w.sigmaB = 1000 * w.M / (w.phiB * s.W);
    r.AddFormat(QStringLiteral("经过计算得到强度 σ=") + FormatSci(1000 * w.M)
                    + QStringLiteral("/(%0.3f×%0.3f)=%0.2fN/mm#2#；"),
                3, 2, {w.phiB, s.W, w.sigmaB});
    o.Check(r, QStringLiteral("次梁槽钢的稳定性计算"), w.sigmaB < w.f,
            {ReportText(QStringLiteral("次梁槽钢的稳定性计算 σ< [f],满足要求!")),
             ReportText(QStringLiteral("次梁槽钢的稳定性计算 σ> [f],不满足要求!")), advice});
    r.AddBlankLine();
}

void RaisePlatBook::writeMain()
{
    const ChannelSection& s = w.main;
    // across picks the x- or y-axis labels, as in writeSecondary.
    const bool across = o.PriGirderTypeS2 == TRaisePlat::orientations()[0];
    r.line(2, "根据现场实际情况和一般做法，卸料平台的内钢绳作为安全储备不参与内力的计算。");
    r.AddFormat(QStringLiteral("主梁选择%s%s，其截面特性为： "), 3, 2, {o.PriGirderTypeS, o.PriGirderTypeS2});
    if (lacks({mainName}).isEmpty()) {
        r.AddFormat(
            across ? QStringLiteral("面积A=%0.2fcm#2#,惯性距Ix=%0.2fcm#4#,转动惯量Wx=%0.2fcm#3#,回转半径ix=%0.2fcm；")
                   : QStringLiteral("面积A=%0.2fcm#2#,惯性距Iy=%0.2fcm#4#,转动惯量Wy=%0.2fcm#3#,回转半径iy=%0.2fcm；"),
            3, 2, {s.A, s.I, s.W, s.i});
        r.AddFormat(QStringLiteral("截面尺寸，b=%0.2fmm,h=%0.2fmm,t=%0.1fmm；"), 3, 2, {s.b, s.h, s.t});
    } else {
        missingLine(QStringLiteral("主梁的截面特性"), lacks({mainName}));
    }
    r.AddBlankLine();

    // The beam model below needs both sections: the main beam's own section and the secondary
    // beam's weight inside mP.
    const QStringList lacking = mainLacking();
    w.mQ1 = o.STDofHandrail;
    // Converts the main beam's own weight from kg/m to kN/m; it is factored by 1.2 together with
    // the handrail.
    w.mQ2 = s.g * 9.8 * 0.001;
    w.mq = 1.2 * (w.mQ1 + w.mQ2);
    // Each main beam takes half of the secondary beam's total load, which is that simple span's
    // support force; e.g. (2×2 + 3)/2 = 3.5 kN. This relies on writeSecondary having run first.
    w.mP = (w.SecQ * o.calWidth + w.SecP) / 2;
    r.AddText(QStringLiteral("1.荷载计算"), 4, 2);
    r.AddFormat(QStringLiteral("(1)栏杆与挡脚手板自重标准值：本例采用%s，标准值为%0.2fkN/m；"), 3, 2,
                {o.HandrailTypeS, o.STDofHandrail});
    r.AddFormat(QStringLiteral("    Q1 = %0.2fkN/m；"), 3, 2, {w.mQ1});
    if (lacks({mainName}).isEmpty()) {
        r.AddFormat(QStringLiteral("(2)槽钢自重荷载 Q2=%0.2fkN/m "), 3, 2, {w.mQ2});
        r.AddFormat(QStringLiteral("经计算得到，静荷载计算值 q = 1.2×(Q1+Q2) = 1.2×(%0.2f+%0.2f) = %0.2fkN/m "), 3, 2,
                    {w.mQ1, w.mQ2, w.mq});
    } else {
        missingLine(QStringLiteral("(2)槽钢自重荷载 Q2"), lacks({mainName}));
    }
    if (secondaryLacking().isEmpty()) {
        r.AddFormat(QStringLiteral("经计算得到，次梁集中荷载取次梁支座力 P = (%0.2f×%0.2f+%0.2f)/2=%0.2fkN "), 3, 2,
                    {w.SecQ, o.calWidth, w.SecP, w.mP});
    } else {
        missingLine(QStringLiteral("次梁集中荷载 P"), secondaryLacking());
    }
    r.AddBlankLine();

    r.AddText(QStringLiteral("2.内力计算 "), 4, 2);
    const QStringList checks = {QStringLiteral("主梁的抗弯强度计算"), QStringLiteral("主梁槽钢的稳定性计算")};
    // Either missing section marks both checks missing and ends the section before the beam is
    // modelled, so beamSolved stays false.
    if (!lacking.isEmpty()) {
        for (const QString& check : checks) {
            o.CheckMissing(r, check, lacking);
        }
        return;
    }
    // The main beam from its free end: the secondary beams' loads, its weight, the outer rope and the wall.
    Tsubframe frame;
    // The calculation condition conditions()[0] selects end 1 and any other condition selects 2; a
    // negative Lsecgirder2 is passed as 0.
    const PlatformBeam beam{.m = 1,
                            .end = o.CalConditionS == TRaisePlat::conditions()[0] ? 1 : 2,
                            .Lt = o.Lraise,
                            .s = o.Lio,
                            .x1 = o.Li + o.Lio,
                            .f = o.Lsecgirder,
                            .e = std::max(o.Lsecgirder2, 0.0),
                            .A = s.A,
                            .I = s.I,
                            .P = w.mP,
                            .q = w.mq};
    // beamSolved gates the rope sections through ropeKnown; on failure R stays empty and
    // RopeSupport stays 0.
    w.beamSolved = frame.CalPlatformBeam(beam) == SolveStatus::Solved;
    if (!w.beamSolved) {
        o.InputError(r,
                     ReportText(QStringLiteral("主梁的计算模型无法建立(悬挑长度、钢绳位置或次梁间距有误)，无法计算！")),
                     ReportText(QStringLiteral("请检查悬挑长度、钢绳位置和次梁槽钢距。")));
        return;
    }
    w.R = frame.Reaction();
    // R[1] is the outer rope's point. With fewer than two reactions the support stays 0, which the
    // rope sections treat as a rope that does not pull.
    w.RopeSupport = w.R.size() > 1 ? w.R[1] : 0;
    w.Rmax = frame.MaxReaction();
    w.Mmax = frame.MaxMoment();
    // MaxDeflection gives the largest deflection, which is printed in mm as V.
    w.Vmax = frame.MaxDeflection();
    w.shear = frame.ShearingForce();
    w.moment = frame.BendingMoment();
    w.deflection = frame.Deflection();

    r.line(2, "卸料平台的主梁按照集中荷载P和均布荷载q作用下的连续梁计算。");
    // The sketches take the rope positions and the overhang; the three diagrams plot the solved
    // curves over the same lengths.
    PastePlatformScheme(r, o.Lio, o.Li, o.Lanchor, o.Lraise, o.Lw);
    r.line(2, "                    悬挑卸料平台示意图");
    PastePlatformSketch(r, o.Lio, o.Li, o.Lraise, o.Lsecgirder, o.Lsecgirder2, w.mq, w.mP);
    r.line(2, "                    悬挑卸料平台水平钢梁计算简图");
    r.line(2, "经过连续梁的计算得到: ");
    r.AddBlankLine();
    PastePlatformShear(r, w.shear, o.Lio, o.Li, o.Lraise);
    r.line(2, "                    悬挑水平钢梁支撑梁剪力图(kN) ");
    PastePlatformMoment(r, w.moment, o.Lio, o.Li, o.Lraise);
    r.line(2, "                    悬挑水平钢梁支撑梁弯矩图(kN.m) ");
    PastePlatformDeflection(r, w.deflection, o.Lio, o.Li, o.Lraise);
    r.line(2, "                    悬挑水平钢梁支撑梁变形图(mm) ");
    // The rope point's and the wall's reactions; entry 0 is the free end's, which holds nothing.
    for (std::size_t j = 1; j < w.R.size(); ++j) {
        // Each reaction gets its own line; the last one ends with a full stop instead of a
        // semicolon.
        r.line(2, "    R[", Int{static_cast<qint64>(j)}, "] = ", w.R[j], j + 1 < w.R.size() ? " kN； " : " kN。 ");
    }
    r.AddBlankLine();
    r.AddFormat(QStringLiteral("最大支座反力为 Rmax=%0.3fkN；"), 3, 2, {w.Rmax});
    r.AddFormat(QStringLiteral("最大弯矩 Mmax=%0.3fkN.m；"), 3, 2, {w.Mmax});
    r.AddFormat(QStringLiteral("最大挠度 V=%0.3fmm。"), 3, 2, {w.Vmax});
    r.AddBlankLine();

    r.AddText(QStringLiteral("3.抗弯强度计算"), 4, 2);
    r.AddBlankLine();
    picture("2.3.1.bmp");
    // Both sections are known at this point, so only the steel strength can be lacking.
    const QStringList strength = lacks({kF});
    r.AddFormat(QStringLiteral("其中  x -- 截面塑性发展系数，取%0.2f；"), 3, 2, {RaisePlatWork::gammaX});
    const ReportText advice(QStringLiteral("建议增大主梁的型号或增大外侧钢绳与墙的距离。"));
    if (!strength.isEmpty()) {
        for (const QString& check : checks) {
            o.CheckMissing(r, check, strength);
        }
        return;
    }
    r.AddFormat(QStringLiteral("     [f] -- 钢材抗压强度设计值，[f] = %0.2fN/mm#2#；"), 3, 2, {w.f});
    // The rope's horizontal thrust on the beam takes the largest reaction Rmax as the vertical
    // pull, scaled by the run Li + Lio over the height Lw, in N; e.g. 10 kN × 4/3 gives 13333 N.
    w.Naxial = (o.Li + o.Lio) * 1000 * w.Rmax / o.Lw;
    // Bending plus axial stress: M in N·mm over γx·W with W in mm³ (cm³ × 1000), plus N over A in
    // mm² (cm² × 100).
    w.mSigma = 1e6 * w.Mmax / (RaisePlatWork::gammaX * 1000 * s.W) + w.Naxial / (100 * s.A);
    r.AddFormat(QStringLiteral("经过计算得到强度  σ=") + FormatSci(1e6 * w.Mmax) + QStringLiteral("/%0.2f/%0.1f+")
                    + FormatSci(w.Naxial) + QStringLiteral("/%0.3f=%0.3fN/mm#2#；"),
                3, 2, {RaisePlatWork::gammaX, 1000 * s.W, 100 * s.A, w.mSigma});
    r.AddBlankLine();
    o.Check(r, QStringLiteral("主梁的抗弯强度计算"), w.mSigma < w.f,
            {ReportText(QStringLiteral("主梁的抗弯计算强度 "), Dec{w.mSigma, 3}, QStringLiteral("小于[f]="),
                        Dec{w.f, 2}, QStringLiteral("，满足要求!")),
             ReportText(QStringLiteral("主梁的抗弯计算强度 "), Dec{w.mSigma, 3}, QStringLiteral("大于[f]="),
                        Dec{w.f, 2}, QStringLiteral("，不满足要求!")),
             advice});
    r.AddBlankLine();

    r.AddText(QStringLiteral("4.整体稳定性计算"), 4, 2);
    picture("2.4.1.bmp");
    r.AddBlankLine();
    r.line(2, "其中  φb -- 均匀弯曲的受弯构件整体稳定系数，按照下式计算：");
    r.AddBlankLine();
    picture("2.4.2.bmp");
    // The overhang Lraise is the length used in the stability factor.
    w.mPhiB = overallStabilityFactor(s.t, s.b, s.h, o.Lraise, &w.mPhiB0);
    r.AddFormat(QStringLiteral("经过计算得到  φb=570×%0.1f×%0.1f×235/(%0.1f×%0.1f×%0.1f)=%0.3f；"), 3, 2,
                {s.t, s.b, 1000 * o.Lraise, s.h, RaisePlatWork::fy, w.mPhiB0});
    // Unlike the secondary beam, the reduced-formula picture and the φb used are written whatever
    // φb0 is.
    if (w.mPhiB0 > 0.6) {
        r.line(2, "由于 φb大于0.6，按照下面公式计算：");
    }
    picture("2.4.3.bmp");
    r.AddFormat(QStringLiteral("计算得到 φb=%0.3f；"), 3, 2, {w.mPhiB});
    // The stability stress leaves out the axial force; it is bending over φb·W only.
    w.mSigmaB = 1e6 * w.Mmax / (w.mPhiB * 1000 * s.W);
    r.AddFormat(QStringLiteral("经过计算得到强度  σ=") + FormatSci(1e6 * w.Mmax)
                    + QStringLiteral("/(%0.3f×%0.2f)=%0.2fN/mm#2#；"),
                3, 2, {w.mPhiB, 1000 * s.W, w.mSigmaB});
    o.Check(r, QStringLiteral("主梁槽钢的稳定性计算"), w.mSigmaB < w.f,
            {ReportText(QStringLiteral("主梁槽钢的稳定性计算  σ="), Dec{w.mSigmaB, 2}, QStringLiteral(" < [f]="),
                        Dec{w.f, 2}, QStringLiteral(",满足要求!")),
             ReportText(QStringLiteral("主梁槽钢的稳定性计算  σ="), Dec{w.mSigmaB, 2}, QStringLiteral(" > [f]="),
                        Dec{w.f, 2}, QStringLiteral(",不满足要求!")),
             advice});
    r.AddBlankLine();
}

void RaisePlatBook::writeRopeForce()
{
    picture("3.1.1.bmp");
    r.line(2, "水平钢梁的轴力RAH和拉钢绳的轴力RUi按照下面计算，");
    r.line(2, "其中RUicosθi为钢绳的拉力对水平杆产生的轴压力。");
    r.AddBlankLine();
    r.line(2, "各支点的支撑力： RCi=RUisinθi；");
    r.line(2, "根据以上公式计算得到外钢绳的拉力为：");
    if (!ropeKnown(QStringLiteral("钢丝拉绳的内力计算"))) {
        return;
    }
    // θ is the rope's angle to the beam: the rope rises Lw over the run Li + Lio between the outer
    // rope point and the wall.
    const double theta = std::atan2(o.Lw, o.Li + o.Lio);
    // The vertical reaction R[1] is the rope force's vertical component; e.g. R[1] = 12 kN, Lw = 3
    // and Li + Lio = 4 give sin θ = 0.6 and 20 kN.
    w.RopeForce = w.RopeSupport / std::sin(theta);
    r.AddFormat(QStringLiteral("RU1=%0.2fkN；"), 3, 2, {w.RopeForce});
    // The negated test also catches a NaN reaction. The force line is already written, and the
    // check is failed with an empty pass text.
    if (!(w.RopeSupport > 0)) {
        // A rope cannot push: the beam is not held by it, and the model of a beam hung from the rope does not hold.
        o.Check(r, QStringLiteral("钢丝拉绳的内力计算"), false,
                {ReportText(),
                 ReportText(QStringLiteral("外侧钢丝绳的支座力 R[1] = "), Dec{w.RopeSupport, 3},
                            QStringLiteral(" kN，钢丝绳不受拉，悬挂式卸料平台的计算不成立，不满足要求！\r\n")),
                 ReportText(QStringLiteral("建议调整钢丝绳的位置或主梁的计算条件。\r\n"))});
    }
    r.AddBlankLine();
}

// Whether the rope's force is known: the main beam solved with the rope pulling. Otherwise one line says why (a
// missing section fails `check` by the missing-data rule).
bool RaisePlatBook::ropeKnown(const QString& check)
{
    // A missing section is reported before an unsolved beam, since writeMain returns before
    // modelling in that case.
    const QStringList lacking = mainLacking();
    if (!lacking.isEmpty()) {
        o.CheckMissing(r, check, lacking);
        return false;
    }
    if (!w.beamSolved) {
        r.AddText(QStringLiteral("主梁未能计算，本项未作计算。\r\n"), 5, 2);
        return false;
    }
    return true;
}

void RaisePlatBook::writeRope()
{
    if (!ropeKnown(QStringLiteral("钢丝拉绳的强度计算"))) {
        return;
    }
    // A rope that does not pull gets no diameter.
    if (!(w.RopeSupport > 0)) {
        r.AddText(QStringLiteral("钢丝绳不受拉，钢丝绳直径未作计算。\r\n"), 5, 2);
        return;
    }
    r.AddFormat(QStringLiteral("钢丝拉绳(斜拉杆)的轴力RU我们均取最大值进行计算，为%0.2fkN；\r\n"), 3, 2, {w.RopeForce});
    WriteRopeAllowance(r, o.PicPath + QStringLiteral("RaisePlat\\4.1.1.bmp"));
    // F is in kN, with K and α; e.g. F = 20 and K = 10 give √(200/0.41) ≈ 22.1 mm.
    w.d = std::sqrt(w.RopeForce * o.K / (0.5 * kAlpha));
    r.line(2, "计算中[Fg]取", w.RopeForce, "kN，", "α=", kAlpha, ",", "K=", o.K,
           formatPrintf(QStringLiteral("，得到：d=%0.1fmm。"), {w.d}), "\r\n");
    // The required diameter is the whole part plus 1 mm: 22.1 mm asks for more than 23 mm.
    r.text(2, 2, "钢丝绳最小直径必须大于", std::trunc(w.d) + 1, "mm才能满足要求！");
    r.AddBlankLine();
}

void RaisePlatBook::writeRing()
{
    r.line(2, "钢丝拉绳(斜拉杆)的轴力RU我们均取最大值进行计算作为吊环的拉力N为：");
    if (!ropeKnown(QStringLiteral("钢丝拉绳吊环的强度计算"))) {
        return;
    }
    if (!(w.RopeSupport > 0)) {
        r.AddText(QStringLiteral("钢丝绳不受拉，吊环未作计算。\r\n"), 5, 2);
        return;
    }
    // Converts kN to N; the ring carries the full rope force.
    w.ringN = 1000 * w.RopeForce;
    // Two legs, each of area πD²/4 at 50 N/mm², carry N, hence D = √(4N/(π·50·2)); e.g. 20000 N
    // gives about 16.0 mm.
    w.ringD = std::sqrt(4 * w.ringN / (M_PI * kRingStress * 2));
    r.AddFormat(QStringLiteral("N=RU=%0.3fN。"), 3, 2, {w.ringN});
    r.line(2, "钢板处吊环强度计算公式为：");
    picture("5.1.1.bmp");
    r.line(2, "其中， [f]为拉环钢筋抗拉强度，按照《混凝土结构设计规范》10.9.8，");
    r.line(2, "在物件的自重标准值作用下，每个吊环按2个截面计算的。吊环的应力不应大于50N/mm#2#，");
    r.AddFormat(QStringLiteral("[f] = %0.1fN/mm#2#；"), 3, 2, {kRingStress});
    r.AddFormat(QStringLiteral("所需要的吊环最小直径 D=[%0.1f×4/(%0.3f×%0.2f×2)]#1/2#=%0.1fmm。"), 3, 2,
                {w.ringN, M_PI, kRingStress, w.ringD});
}

void RaisePlatBook::writeRequirements()
{
    // Fixed text; lines that start with two blanks continue the numbered item before them.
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

void RaisePlatBook::write()
{
    // The reset clears results and the lacking list from an earlier report, so nothing stale
    // reaches this book.
    w = RaisePlatWork{};
    for (const char* line :
         {"计算依据《建筑施工安全检查标准》(JGJ59-99)和《钢结构设计规范》(GB50017-2003)、",
          "《建筑结构荷载规范》(GB 50009-2001)等规范。", "悬挂式卸料平台的计算参照连续梁的计算进行。",
          "由于卸料平台的悬挑长度和所受荷载都很大，因此必须严格地进行设计和验算。"}) {
        r.text(3, 2, line);
    }
    auto heading = [this](const char* text) { r.AddText(QString::fromUtf8(text) + QStringLiteral("\r\n"), 1, 1); };
    heading("一、参数信息:");
    writeParameters();
    // The book of a platform the pre-check refuses says why and computes nothing.
    const QString refusal = o.Refusal();
    if (!refusal.isEmpty()) {
        o.InputError(r, ReportText(refusal), ReportText(QStringLiteral("请在参数页面中重新输入。")));
        r.AddText(QStringLiteral("八、结论和建议:\r\n"), 7, 1);
        o.FlushConclusions(r);
        return;
    }
    // lookUp and checkEntries both run before WriteLacking, so the list and the bad entries are
    // complete before any section is written.
    lookUp();
    checkEntries();
    o.WriteLacking(r, w.lacking);
    heading("二、次梁的计算:");
    if (!notComputed(kSecondaryPart)) {
        // Each beam section runs through runSection with its own label.
        runSection("CalSecondaryBeam  error!", [&] { writeSecondary(); });
    }
    heading("三、主梁的计算:");
    if (!notComputed(kMainPart)) {
        runSection("CalMainBeam  error!", [&] { writeMain(); });
    }
    heading("四、钢丝拉绳的内力计算:");
    // Sections 四 and 六 depend on kRopePart; 五 also passes kRopeSizePart, the part that only K
    // reaches.
    if (!notComputed(kRopePart)) {
        writeRopeForce();
    }
    heading("五、钢丝拉绳的强度计算:");
    if (!notComputed(kRopePart | kRopeSizePart)) {
        writeRope();
    }
    heading("六、钢丝拉绳吊环的强度计算:");
    if (!notComputed(kRopePart)) {
        writeRing();
    }
    heading("七、操作平台安全要求:");
    writeRequirements();
    // Heading 八 appears only when the platform holds conclusions.
    if (o.HasConclusion) {
        r.AddText(QStringLiteral("八、结论和建议:\r\n"), 7, 1);
        o.FlushConclusions(r);
    }
}

} // namespace

// Builds a book for one call; everything it computes is left in the platform's Work record.
void WriteRaisePlatBook(TRaisePlat& obj, ReportDocument& report)
{
    RaisePlatBook(obj, report).write();
}

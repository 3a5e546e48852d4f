/*
 * Writes the calculation book of a door-frame steel-tube scaffold under either code set, chosen by
 * the object's CodeEdition. writeDoorBook builds a DoorBook over the object and the report.
 * write() first clears the results, then holds or range-checks the entries, looks up the reference
 * values and computes every load, capacity and height. It then writes sections 一 to 七, skipping
 * each part an out-of-range entry reaches. Entries are worked on copies (base, st, n, A), while
 * results go into o.Work, and a few are written back into the object's load and ground records.
 */
#include "DoorBook.h"

#include "DoorFrameScaffold.h"
#include "DoorRules.h"
#include "analysis/InputRanges.h"
#include "core/CodeEdition.h"
#include "core/NumberText.h"
#include "core/YsError.h"
#include "refdata/ReferenceData.h"
#include "report/CalculationObject.h"
#include "report/ReportDocument.h"

#include <algorithm>
#include <cmath>

namespace {

// Names of the reference values a door book may lack, as section 一 lists them.
const QString kFrameWeight = QStringLiteral("门架自重");
const QString kFittingWeights = QStringLiteral("配件单件重量");
const QString kStandTube = QStringLiteral("门架立杆截面特性");
const QString kStrengthTube = QStringLiteral("加强杆截面特性");
const QString kBracingTube = QStringLiteral("剪刀撑钢管截面特性");
const QString kHorizontalTube = QStringLiteral("水平加固杆截面特性");
const QString kFastenerWeight = QStringLiteral("扣件自重");
// These names are also keys. lookUp puts them into w.lacking, and every writer asks lacks() for
// the ones its lines rest on, so one text must stay the same in both places.
const QString kPhi = QStringLiteral("门架立杆稳定系数φ");
const QString kTiePhi = QStringLiteral("连墙件稳定系数φ");
const QString kWo = QStringLiteral("基本风压W$o$");
const QString kUz = QStringLiteral("风荷载高度变化系数μ$z$");
const QString kK = QStringLiteral("调整系数k");
const QString kW = QStringLiteral("门架立杆截面模量W");

// The parts of the book an entry reaches.
enum DoorPart : unsigned {
    kDeadPart = 1,       // 二.1 the dead loads
    kLivePart = 2,       // 二.2 the live load
    kWindPart = 4,       // 二.3 the wind
    kStabilityPart = 8,  // 三
    kHeightPart = 16,    // 四
    kTiePart = 32,       // 五
    kFoundationPart = 64 // 六
};
// Dead loads feed the frame's axial force and so reach stability, height and foundation. The tie
// part is left out because the tie force rests on the wind alone.
constexpr unsigned kAfterDead = kDeadPart | kStabilityPart | kHeightPart | kFoundationPart;
constexpr unsigned kAfterLive = kLivePart | kStabilityPart | kHeightPart | kFoundationPart;
// Wind reaches the tie as well, through N_w = 1.4·w_k·H1·L1, and reaches the foundation through
// the wind form of N in the 2001 set.
constexpr unsigned kAfterWind = kWindPart | kStabilityPart | kHeightPart | kTiePart | kFoundationPart;

// The reference values each part rests on.
const std::initializer_list<QString> kDeadValues
    = {kFrameWeight, kFittingWeights, kBracingTube, kHorizontalTube, kFastenerWeight};

constexpr double kHighBand = 45; // above it the adjustment factor k is 1.22
// The 2001 set's ceiling on [H] in m; the 2022 set uses rules.heightMax instead.
constexpr double kHeightCap = 60;
constexpr double kTieLength = 0.3; // m, the wall tie's length for its slenderness
// kN added to the wind's tie force N_w to give N_l; the book prints it as 3.0.
constexpr double kTieExtraForce = 3.0;
// N/mm², the butt weld strength that the welded-tie check compares σ with.
constexpr double kWeldStrength = 185;

// Rounds half to even, then converts to int; slenderness values are looked up in the φ tables by
// this whole number.
int rounded(double x)
{
    return static_cast<int>(roundHalfEven(x));
}

// Used once per book. The constructor binds the object and the report and copies the entries that
// may be held. write() then runs the compute steps and the writers in a fixed order.
class DoorBook
{
public:
    // Members initialise in declaration order, and y22 reads rules, so rules must stay declared
    // before y22.
    DoorBook(DoorFrameScaffold& o, ReportDocument& r)
        : o(o)
        , r(r)
        , w(o.Work)
        , base(o.BaseParaOfDoor)
        , st(o.StaticLoadOfDoor)
        , n(o.OtherLoad.ConstructFloor)
        , A(o.GroundWorkPara.A)
        , rules(doorRules(o.CodeEdition))
        , y22(rules.edition == kEdition2022)
    { }

    void write();

private:
    DoorFrameScaffold& o;
    ReportDocument& r;
    // Every result lives here, in the object's own work record; write() resets it before anything
    // else.
    DoorWork& w;
    // Working copies: an entry held to its minimum changes the book, not the object.
    DoorFrameGeometry base;
    DoorFrameFittings st;
    // The number of levels worked at once, copied so that a negative count can be held at 0
    // without touching the stored entry.
    int n;
    // The pad area, held at its minimum when below it, so that the pressure p = N/A never divides
    // by zero.
    double A;
    // The basic wind pressure in use, set by lookUp either from the district's table or from the
    // entry.
    double wo = 0;
    double H = 0; // the erection height (m)
    const DoorRules& rules;
    bool y22;                  // the 2022 set
    bool frameUnknown = false; // 2022: the stored frame type is not one of JGJ/T 128-2019's
    // Terrain classes 0 to 3 print as A to D; anything from 4 up prints as a question mark.
    const char* coarseLetter() const
    {
        static const char* const letters[] = {"A", "B", "C", "D"};
        return o.WindLoad.Coarse < 4 ? letters[o.WindLoad.Coarse] : "?";
    }
    // Entries held to their minimum (or 0), and the others with their ranges, reported after the parameters.
    struct HeldEntry
    {
        QString name;
        double stored, used;
    };
    std::vector<HeldEntry> heldEntries;
    // Entries kept as they are, with their ranges and the parts they reach. reportEntries checks
    // them, and the parts they stop end up in w.badEntries.
    std::vector<EntryCheck> entries;

    // The compute steps fill w before any line is written, and write() calls them in declared
    // order because each reads what the one before it set.
    void holdEntries();
    void reportEntries();
    void lookUp();
    void computeLoads();
    void computeFrame();
    DoorHeights heightsFor(const DoorFrameCapacity& cap) const;
    void computeRest();

    void writeParameters();
    void writeFittings();
    void writeBracing();
    void writeLive();
    void writeWind();
    void writeStability();
    void writeHeight();
    void writeTie();
    void writeFoundation();

    QStringList lacks(std::initializer_list<QString> names) const { return lackingAmong(w.lacking, names); }
    QStringList lacks(const QStringList& names) const;
    // True when an out-of-range entry has stopped this part, so the caller writes nothing more for
    // it.
    bool notComputed(unsigned part) { return partNotComputed(r, w.badEntries, part); }
    // Picture names are relative to the object's PicPath.
    void picture(const char* name) { r.addPicture(o.PicPath + QString::fromUtf8(name), 4); }
    void missingLine(const char* symbol, const QStringList& lacking)
    {
        writeMissingLine(r, ReportText(symbol), lacking);
    }
    QStringList deadLacking() const { return lacks(kDeadValues); }
    // The 2001 set prints the stored μz, so only w0 can be missing there; 2022 also needs μz from
    // its table.
    QStringList windLacking() const { return y22 ? lacks({kWo, kUz}) : lacks({kWo}); }
    QStringList frameLacking() const
    {
        // The 2022 set also needs the adjustment factor k from its table, so kK joins the frame's
        // lacking names.
        return y22 ? lacks({kStandTube, kStrengthTube, kPhi, kK}) : lacks({kStandTube, kStrengthTube, kPhi});
    }
    // 2022: the band of JGJ/T 128-2019 Table 5.2.4 (with γ0 of Table 5.1.6) of a height; none above the table.
    const DoorWork::Band* bandOf(double height) const
    {
        for (const DoorWork::Band& b : w.bands) {
            // Bands are sorted by top, so the first band whose top reaches the height contains it.
            // The 1e-9 margin keeps a height exactly on a top, such as 45 with tops 30 and 45, in
            // that band.
            if (height <= b.top + 1e-9) {
                return &b;
            }
        }
        return nullptr;
    }
    double heightFor(const DoorWork::Band& band, bool wind) const;
    void computeHeights2022();
    void writeHeight2022();
    void writeStability2022();
    void writeFrameCapacity();
    void writeAxialTerms(const QStringList& dead);
    void writeTie2022();
    void writeFoundation2022();
    // WalllinkerLay 0 means two steps and 1 means three. Larger values are worked as three steps
    // and reported as an error in writeTie.
    bool windLayoutKnown() const { return base.WalllinkerLay <= 1; }
};

// Keeps the given names in their given order, once each, and only those already in w.lacking; an
// empty list gives an empty result.
QStringList DoorBook::lacks(const QStringList& names) const
{
    QStringList out;
    for (const QString& name : names) {
        if (w.lacking.contains(name) && !out.contains(name)) {
            out << name;
        }
    }
    return out;
}

// Entries from files, update.ini or the command line that would divide by zero are held to the page's minimum,
// negative counts read as 0; each gets its line and conclusion. Other entries outside the page's ranges stop the
// parts they reach.
void DoorBook::holdEntries()
{
    auto held = [this](const QString& name, double stored, double used) {
        heldEntries.push_back({name, stored, used});
    };
    // A divisor: below the minimum it is held there; above the range it stops what it reaches.
    auto divisor = [&](const QString& name, auto& field, InputRange range, unsigned parts, bool whole = true) {
        // The negated test also catches NaN, which is then held at the minimum like any value
        // below it.
        if (!(field >= range.min)) {
            held(name, field, range.min);
            // Cast back to the field's own type, so an int field receives the minimum truncated.
            field = static_cast<std::remove_reference_t<decltype(field)>>(range.min);
        } else {
            entries.push_back({name, static_cast<double>(field), range, parts, whole});
        }
    };
    // A count where 0 means none: a negative one reads as 0.
    auto count = [&](const QString& name, auto& field, InputRange range, unsigned parts) {
        if (field < 0) {
            held(name, field, 0);
            field = 0;
        } else {
            entries.push_back({name, static_cast<double>(field), range, parts, true});
        }
    };
    namespace R = InputRanges;
    // Step and span reach every part: the per-metre loads, the wind moment and the tie spacings
    // all divide by or scale with them.
    constexpr unsigned kAll = kAfterDead | kAfterWind | kTiePart;
    // The height is checked but never held, and it stops only stability, height and foundation.
    entries.push_back({QStringLiteral("脚手架搭设高度(baseparaOfdoor.High)"), base.High, R::doorHeight,
                       kStabilityPart | kHeightPart | kFoundationPart});
    divisor(QStringLiteral("门架宽度b(baseparaOfdoor.b)"), base.b, R::doorLength, kAfterLive);
    // b1 and H2 reach no part (mask 0); they are only printed in section 一.
    entries.push_back({QStringLiteral("门架宽度b1(baseparaOfdoor.b1)"), base.b1, R::doorLength, 0, true});
    divisor(QStringLiteral("门架高度h0(baseparaOfdoor.H0)"), base.H0, R::doorLength, kStabilityPart | kHeightPart);
    entries.push_back({QStringLiteral("加强杆高度h1(baseparaOfdoor.H1)"), base.H1, R::doorLength,
                       kStabilityPart | kHeightPart, true});
    entries.push_back({QStringLiteral("门架高度h2(baseparaOfdoor.H2)"), base.H2, R::doorLength, 0, true});
    divisor(QStringLiteral("步距(baseparaOfdoor.h)"), base.h, R::doorLength, kAll);
    divisor(QStringLiteral("跨距(baseparaOfdoor.la)"), base.la, R::doorLength, kAll);
    if (o.WindLoad.Wo >= 0) {
        // 0 is a value; a negative w0 is looked up by city.
        entries.push_back({QStringLiteral("基本风压W$o$(WindLoad.Wo)"), o.WindLoad.Wo,
                           InputRange{0, R::doorWindFactor.max}, kAfterWind});
    }
    if (y22) {
        // μz comes from the 2012 table by the terrain class; the stored one is not read.
        entries.push_back({QStringLiteral("地面粗糙度类别(WindLoad.Coarse)"),
                           static_cast<double>(o.WindLoad.Coarse),
                           {0, 3},
                           kAfterWind,
                           true});
    } else {
        entries.push_back(
            {QStringLiteral("风荷载高度变化系数μ$z$(WindLoad.Uz)"), o.WindLoad.Uz, R::doorWindFactor, kAfterWind});
    }
    entries.push_back(
        {QStringLiteral("风荷载体型系数μ$s$(WindLoad.Us)"), o.WindLoad.Us, R::doorWindFactor, kAfterWind});
    entries.push_back({QStringLiteral("施工均布荷载(LiveLoad.ConstructSTDValue)"), o.LiveLoad.ConstructSTDValue,
                       R::doorConstructionLoad, kAfterLive});
    // Holds the copy n, so a negative count changes the live load but not the stored entry.
    count(QStringLiteral("同时施工层数(otherLoad.ConstructFloor)"), n, R::doorSetCount, kAfterLive);
    const QString s = QStringLiteral("(StaticLoadOfDoor.");
    // Step numbers divide the per-step weights, so they are held at their minimum; most span
    // counts only multiply, so they may be 0.
    divisor(QStringLiteral("水平架设置步数") + s + QStringLiteral("HorFrameStepNum)"), st.HorFrameStepNum,
            R::doorStepCount, kAfterDead);
    count(QStringLiteral("水平架设置数") + s + QStringLiteral("HorFrameStrideNum)"), st.HorFrameStrideNum,
          R::doorSetCount, kAfterDead);
    divisor(QStringLiteral("水平加固杆设置步数") + s + QStringLiteral("HorStrengthPoleStepNum)"),
            st.HorStrengthPoleStepNum, R::doorStepCount, kAfterDead);
    count(QStringLiteral("水平加固杆设置跨数") + s + QStringLiteral("HorStrengthPoleStrideNum)"),
          st.HorStrengthPoleStrideNum, R::doorSetCount, kAfterDead);
    divisor(QStringLiteral("脚手板设置步数") + s + QStringLiteral("BoardOfScaffoldStepNum)"), st.BoardOfScaffoldStepNum,
            R::doorStepCount, kAfterDead);
    count(QStringLiteral("脚手板设置数") + s + QStringLiteral("BoardOfScaffoldStrideNum)"), st.BoardOfScaffoldStrideNum,
          R::doorSetCount, kAfterDead);
    divisor(QStringLiteral("剪刀撑设置步数") + s + QStringLiteral("BridgingStepNum)"), st.BridgingStepNum,
            R::doorStepCount, kAfterDead);
    // Unlike the other span counts, the bracing's is a divisor, because tgα divides by
    // BridgingStrideNum·la.
    divisor(QStringLiteral("剪刀撑设置跨数") + s + QStringLiteral("BridgingStrideNum)"), st.BridgingStrideNum,
            R::doorStepCount, kAfterDead);
    count(QStringLiteral("每跨内旋转扣件数") + s + QStringLiteral("RotateFastenerNumPerStride)"),
          st.RotateFastenerNumPerStride, R::doorSetCount, kAfterDead);
    count(QStringLiteral("每跨内直角扣件数") + s + QStringLiteral("RightangleFastenerNumPerStride)"),
          st.RightangleFastenerNumPerStride, R::doorSetCount, kAfterDead);
    entries.push_back(
        {QStringLiteral("附件重量") + s + QStringLiteral("AppendixW)"), st.AppendixW, R::doorAppendix, kAfterDead});
    entries.push_back(
        {QStringLiteral("栏杆重量") + s + QStringLiteral("HandrailW)"), st.HandrailW, R::doorHandrail, kAfterDead});
    // Negative fitting counts read as 0, and a zero count drops the fitting from both the weight
    // sum and the listing.
    for (int f = 0; f < kFittingCount; ++f) {
        DoorFittingWeight& fitting = st.FittingsWPerStep[static_cast<DoorFitting>(f)];
        if (fitting.Num < 0) {
            held(fitting.caption + QStringLiteral("的数量(FittingsWPerStep.")
                     + QString::fromUtf8(doorFittings()[static_cast<size_t>(f)].record) + QStringLiteral(".Num)"),
                 fitting.Num, 0);
            fitting.Num = 0;
        }
    }
    entries.push_back({QStringLiteral("地基承载力标准值(GroundWorkPara.fgk)"), o.GroundWorkPara.fgk, R::bearingCapacity,
                       kFoundationPart});
    // A is the book's copy; below the minimum it is held there before computeRest forms p = N/A.
    divisor(QStringLiteral("基础底面扩展面积(GroundWork.a)"), A, R::baseArea, kFoundationPart, false);
    if (y22) {
        // JGJ/T 128-2019 Table 5.5.3: kc at most 1.0.
        entries.push_back({QStringLiteral("地基承载力修正系数(GroundWorkPara.Kc)"),
                           o.GroundWorkPara.Kc,
                           {R::bearingReduction.min, 1.0},
                           kFoundationPart});
    } else {
        entries.push_back({QStringLiteral("基础降低系数(GroundWorkPara.Kc)"), o.GroundWorkPara.Kc, R::bearingReduction,
                           kFoundationPart});
    }
}

// The lines of the entries held or found wrong, after section 一's parameters.
void DoorBook::reportEntries()
{
    for (const HeldEntry& e : heldEntries) {
        // A negative count held at 0 prints "below 0, taken as 0". Any other held entry prints its
        // minimum twice, once as the bound and once as the value used.
        const QString used = e.stored < 0 && e.used == 0 ? QStringLiteral("小于0，按0计算！")
                                                         : QStringLiteral("小于最小值") + realToText(e.used)
                + QStringLiteral("，按") + realToText(e.used) + QStringLiteral("计算！");
        o.inputError(r,
                     ReportText(QStringLiteral("参数“"), e.name, QStringLiteral("”的值"), realToText(e.stored), used),
                     ReportText(QStringLiteral("请在参数页面中重新输入该参数。")));
    }
    // The range checks feed w.badEntries, which every notComputed call afterwards reads.
    checkEntryRanges(o, r, entries, w.badEntries);
    // A 2022 frame type missing from the frame table stops the dead loads and everything after
    // them.
    if (frameUnknown) {
        entryError(
            o, r, QStringLiteral("门架型号(baseparaOfdoor.TypeName)"),
            QStringLiteral("门架型号(baseparaOfdoor.TypeName = %1)不在JGJ/T 128-2019所列门架之内，无法按第5.2.4条计算"
                           "长细比！")
                .arg(base.TypeName),
            kAfterDead, w.badEntries);
    }
}

// Reads every reference value the book needs. Each name whose value cannot be found goes into
// w.lacking, so the writers print missing lines instead of numbers.
void DoorBook::lookUp()
{
    ReferenceData& dm = referenceData();
    const QString table = dm.tableName(rules.tubeTable);
    // A tube with no table or no row keeps found false. W is read only for 2022, whose stability
    // check divides by the section modulus.
    auto tube = [&, y22 = y22](int typeId, DoorTube& t) {
        if (table.isEmpty()) {
            return;
        }
        const SqlRows row = dm.openSql(QStringLiteral("select * from %1 where typeid = ?").arg(table), {typeId});
        if (row.isEmpty()) {
            return;
        }
        if (y22) {
            t.W = row.number(0, QStringLiteral("W"));
        }
        t.d = row.number(0, QStringLiteral("d"));
        t.t = row.number(0, QStringLiteral("t"));
        t.A = row.number(0, QStringLiteral("A"));
        t.I = row.number(0, QStringLiteral("i"));
        t.i = row.number(0, QStringLiteral("iOfpole"));
        // The table's m is scaled by 10 and 1e-3 into g, which the bracing and horizontal weights
        // use per metre in kN/m.
        t.g = 1e-3 * 10 * row.number(0, QStringLiteral("m"));
        t.found = true;
    };
    tube(base.StandPoleSteelTubeT, w.stand);
    tube(base.StrengthPoleSteelTubeT, w.strength);
    tube(st.BridgingT, w.bracing);
    tube(st.HorStrengthPoleT, w.horizontal);
    const QString fastenerTable = dm.tableName(rules.fastenerTable);
    auto fastener = [&dm, &fastenerTable](const QString& name) {
        if (fastenerTable.isEmpty()) {
            // A negative weight marks a fastener table or row that could not be read.
            return -1.0;
        }
        const SqlRows row = dm.openSql(QStringLiteral("select * from %1 where name = ?").arg(fastenerTable), {name});
        return row.isEmpty() ? -1.0 : 1e-3 * row.number(0, QStringLiteral("deadweight"));
    };
    w.wR = fastener(QStringLiteral("直角扣件"));
    w.wS = fastener(QStringLiteral("旋转扣件"));

    // The frame's name and weight; the stored name stands when the type has no row.
    DoorFittingWeight& frame = o.StaticLoadOfDoor.FittingsWPerStep[kDoorFrame];
    const QString frames = dm.tableName(rules.frameTable);
    const SqlRows type = frames.isEmpty()
        ? SqlRows()
        : dm.openSql(QStringLiteral("select * from %1 where typeid = ?").arg(frames), {base.TypeName});
    if (!type.isEmpty()) {
        frame.caption = type.text(0, QStringLiteral("DoorFrameName"));
    }
    // Only 2022 flags an unknown frame, and only when the frame table exists; reportEntries turns
    // the flag into an entry error.
    frameUnknown = y22 && !frames.isEmpty() && type.isEmpty();
    // The other fittings' weights missing when the object was made are read again; the frame's is its type's.
    o.StaticLoadOfDoor.FittingsWPerStep.readMissingWeights();
    // The frame's weight always comes from its caption's row. It is reset first, so a failed or
    // throwing lookup leaves it marked missing instead of keeping the stored value.
    frame.Weight = DoorFittingWeight::kNoWeight;
    try {
        const SqlRows weight = dm.openSql(
            QStringLiteral("select * from %1 where Name = ?").arg(dm.tableName(rules.fittingsTable)), {frame.caption});
        if (!weight.isEmpty()) {
            frame.Weight = weight.number(0, QStringLiteral("Value"));
        }
    } catch (const YsError&) {
        // A table that cannot be read lacks the weight; the book names it.
    }
    // Copies captions and weights into the working copy st, which the load sum and the listing
    // read. The counts in st stay as holdEntries left them.
    for (int f = 0; f < kFittingCount; ++f) {
        st.FittingsWPerStep.records[static_cast<size_t>(f)].caption
            = o.StaticLoadOfDoor.FittingsWPerStep.records[static_cast<size_t>(f)].caption;
        st.FittingsWPerStep.records[static_cast<size_t>(f)].Weight
            = o.StaticLoadOfDoor.FittingsWPerStep.records[static_cast<size_t>(f)].Weight;
    }

    if (y22) {
        // GB 50009-2012: the city's 10-year w0 when a city is stored, else the entered one; μz at the height.
        w.woLookedUp = !o.WindLoad.District.isEmpty();
        // 2022 takes the district's value whenever a district is stored, even when an entry was
        // also given.
        wo = w.woLookedUp ? dm.basicWindPressure(QStringLiteral("Wo2022"), o.WindLoad.District) : o.WindLoad.Wo;
        w.uz = dm.heightFactor(QStringLiteral("Uz2022"), base.High, o.WindLoad.Coarse);
    } else {
        // 2001: a negative stored w0 means it is looked up by district.
        w.woLookedUp = o.WindLoad.Wo < 0;
        wo = w.woLookedUp ? dm.basicWindPressure(o.WindLoad.District) : o.WindLoad.Wo;
    }

    QStringList& lacking = w.lacking;
    // Adds a name only once, however many checks report it.
    auto need = [&lacking](bool missing, const QString& name) {
        if (missing && !lacking.contains(name)) {
            lacking << name;
        }
    };
    need(frame.weightMissing(), kFrameWeight);
    for (int f = kDoorFrame + 1; f < kFittingCount; ++f) {
        const DoorFittingWeight& fitting = st.FittingsWPerStep[static_cast<DoorFitting>(f)];
        // A fitting's weight counts as lacking only when the fitting is used, that is, Num > 0.
        need(fitting.Num > 0 && fitting.weightMissing(), kFittingWeights);
    }
    need(!w.stand.found || missingValue(w.stand.A) || missingValue(w.stand.I), kStandTube);
    need(!w.strength.found || missingValue(w.strength.A) || missingValue(w.strength.I) || missingValue(w.strength.i)
             || missingValue(w.strength.d) || missingValue(w.strength.t),
         kStrengthTube);
    need(!w.bracing.found || missingValue(w.bracing.g), kBracingTube);
    need(!w.horizontal.found || missingValue(w.horizontal.g), kHorizontalTube);
    need((st.RightangleFastenerNumPerStride > 0 && missingValue(w.wR))
             || (st.RotateFastenerNumPerStride > 0 && missingValue(w.wS)),
         kFastenerWeight);
    if (!lacking.contains(kStandTube) && !lacking.contains(kStrengthTube)) {
        // The frame's section and its stability coefficients for both height bands.
        w.h0 = base.H0 / 1000;
        w.h1 = base.H1 / 1000;
        w.Aframe = 2 * w.stand.A;
        // The strengthening tube's inertia is weighted by h1/h0, its height over the frame's;
        // h1/h0 = 0.5 adds half of I1.
        w.I = w.stand.I + w.strength.I * w.h1 / w.h0;
        w.i = std::sqrt(w.I / w.stand.A);
        for (DoorFrameCapacity* cap : {&w.normal, &w.high}) {
            // λ = k·h0 in m × 100 / i in cm; k = 1.17, h0 = 1.93 and i = 1.6 give 141.1, rounded
            // to 141.
            cap->lambda = rounded(w.h0 * cap->k * 100 / w.i);
            cap->phi
                = dm.getSqlValue(QStringLiteral("select Value from ValueOffyAboutFittings where x = ?"), {cap->lambda});
            need(missingValue(cap->phi), kPhi);
            // 0.1·φ·A·f: cm² times N/mm² is 100 N, and /1000 gives kN.
            cap->Nd = 0.1 * cap->phi * w.Aframe * DoorWork::f;
        }
    }
    if (!lacking.contains(kStrengthTube)) {
        // The tie's fixed 0.3 m as 300 mm over i taken from cm to mm; i = 1.6 cm gives 18.75,
        // rounded to 19.
        w.lambdaT = rounded(1e3 * kTieLength / (10 * w.strength.i));
        w.phiT = dm.getSqlValue(QStringLiteral("select Value from ValueOffyAboutFittings where x = ?"), {w.lambdaT});
        need(missingValue(w.phiT), kTiePhi);
    }
    need(!std::isfinite(wo) || wo < 0, kWo);
    if (y22) {
        need(missingValue(w.uz), kUz);
        need(!lacking.contains(kStandTube) && (missingValue(w.stand.W) || !(w.stand.W > 0)), kW);
        // JGJ/T 128-2019 Table 5.2.4's bands, split at the grade's height for γ0 (Tables 5.1.5, 5.1.6).
        const QString kTable = dm.tableName(QStringLiteral("AdjustFactorOfDoor2022"));
        const SqlRows ks = kTable.isEmpty()
            ? SqlRows()
            : dm.openSql(QStringLiteral("select HMax, k from %1 order by HMax").arg(kTable));
        std::vector<std::pair<double, double>> rows;
        for (int i = 0; i < ks.count(); ++i) {
            rows.emplace_back(ks.number(i, QStringLiteral("HMax")), ks.number(i, QStringLiteral("k")));
        }
        std::vector<double> tops;
        for (const auto& row : rows) {
            tops.push_back(row.first);
        }
        // The grade height becomes an extra band top when it lies inside the table, so γ0 can
        // change there; table tops 30, 45 and 60 with a grade height of 40 give bands 30, 40, 45
        // and 60.
        if (!rows.empty() && rules.gradeHeight < rows.back().first) {
            tops.push_back(rules.gradeHeight);
        }
        std::sort(tops.begin(), tops.end());
        // Equal tops collapse into one band, as when the grade height equals a table top.
        tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
        for (const double top : tops) {
            DoorWork::Band band;
            band.top = top;
            for (const auto& row : rows) {
                // A band takes the k of the first table row whose top reaches it, so in the
                // example the split band 40 uses the 45 row's k.
                if (top <= row.first + 1e-9) {
                    band.k = row.second;
                    break;
                }
            }
            // γ0 is 1.0 up to the grade height and 1.1 above it.
            band.gamma0 = top <= rules.gradeHeight + 1e-9 ? 1.0 : 1.1;
            band.cap.k = band.k;
            w.bands.push_back(band);
        }
        // A height above the last band has no k, which is reported as k lacking.
        need(bandOf(base.High) == nullptr, kK);
        if (!lacking.contains(kStandTube) && !lacking.contains(kStrengthTube)) {
            for (DoorWork::Band& band : w.bands) {
                DoorFrameCapacity& cap = band.cap;
                cap.lambda = rounded(w.h0 * cap.k * 100 / w.i);
                cap.phi = dm.getPhi(cap.lambda);
                need(missingValue(cap.phi), kPhi);
                cap.Nd = 0.1 * cap.phi * w.Aframe * DoorWork::f;
            }
        }
    }
}

// Sums the dead loads per metre of height, then forms the live load and the wind's standard value;
// the 2001 set returns after its own simpler forms.
void DoorBook::computeLoads()
{
    // Geometry is stored in mm, and the loads want m.
    const double h = base.h / 1000, la = base.la / 1000;
    const DoorFittingWeights& fit = st.FittingsWPerStep;
    double T = 0;
    for (int f = 0; f < kFittingCount; ++f) {
        const DoorFittingWeight& x = fit[static_cast<DoorFitting>(f)];
        double part = x.Num * x.Weight;
        // Horizontal frames and boards are set only every few steps, so their weight is scaled by
        // sets over steps; 1 set every 4 steps keeps a quarter.
        if (f == kHorFrame) {
            part *= static_cast<double>(st.HorFrameStrideNum) / st.HorFrameStepNum;
        } else if (f == kScaffoldBoard) {
            part *= static_cast<double>(st.BoardOfScaffoldStrideNum) / st.BoardOfScaffoldStepNum;
        }
        // Unused fittings and fittings without a weight add nothing, so a missing-weight sentinel
        // never enters T.
        if (x.Num > 0 && !x.weightMissing()) {
            T += part;
        }
    }
    w.T = T;
    w.NGk1 = T / h;
    // The bracing's rise over its run: BridgingStepNum steps high and BridgingStrideNum spans
    // long.
    w.tanA = (st.BridgingStepNum * h) / (st.BridgingStrideNum * la);
    const double cosA = 1 / std::sqrt(w.tanA * w.tanA + 1);
    // Two diagonals per bracing bay, each (spans·la)/cosα long, spread over the bay's height of
    // steps·h.
    w.gBr = 2 * w.bracing.g * (st.BridgingStrideNum * la) / cosA / (st.BridgingStepNum * h);
    w.gHs = st.HorStrengthPoleStrideNum * la * w.horizontal.g / (st.HorStrengthPoleStepNum * h);
    w.gF = (st.RightangleFastenerNumPerStride * w.wR + st.RotateFastenerNumPerStride * w.wS) / h;
    w.NGk2 = w.gBr + w.gHs + st.AppendixW + st.HandrailW + w.gF;
    w.NG = w.NGk1 + w.NGk2;
    if (!y22) {
        // Lengths are in mm, so b·la·1e-6 is m². 3 kN/m² with b = 1219, la = 1830 and n = 2 gives
        // 13.4 kN.
        w.NQ = o.LiveLoad.ConstructSTDValue * base.b * base.la * n * 1e-6;
        w.Wk = 0.7 * wo * o.WindLoad.Uz * o.WindLoad.Us;
        return;
    }
    // GB 55023-2022 Table 4.2.4-1 per level, §4.2.4-2 for all levels at once; JGJ/T 128-2019 §4.2.4: w0 ≥ 0.20,
    // w_k = μz·μs·w0.
    const double qk = o.LiveLoad.ConstructSTDValue;
    // No levels means no live load; otherwise each level carries at least the code's minimum.
    w.qkLevel = n >= 1 ? std::max(qk, rules.liveMinPerLevel) : 0;
    // From two levels on, the sum is raised to the total minimum. n = 2 with each level at 2.0
    // gives 4.0 before that comparison.
    w.qkTotal = n >= 2 ? std::max(n * w.qkLevel, rules.liveMinTotal) : w.qkLevel;
    w.NQ = w.qkTotal * base.b * base.la * 1e-6;
    // A w0 below the minimum is raised to it, and the raised value also decides the 45 m cap in
    // computeHeights2022.
    w.woUsed = std::max(wo, rules.windMin);
    w.Wk = rules.windFactor * w.uz * o.WindLoad.Us * w.woUsed;
    // Kept for writeBracing's check of the bracing's width and angle.
    w.bracingWidth = st.BridgingStrideNum * la;
    w.bracingAngle = std::atan(w.tanA) * 180 / M_PI;
}

void DoorBook::computeFrame()
{
    H = base.High;
    const int steps = base.WalllinkerLay == 0 ? 2 : 3; // a layout not in the list is worked as three steps
    // The ties' vertical spacing is steps × h, so 2 × 1.95 m gives 3.9 m; the horizontal spacing
    // is always three spans.
    w.VD = steps * base.h / 1000;
    w.HD = 3 * base.la / 1000;
    // Wind per metre of height on one span's width, in kN/m.
    w.qk = w.Wk * base.la / 1000;
    if (y22) {
        // JGJ/T 128-2019 §5.2.2 (no wind in N), §5.2.3 (the wind's moment), §5.2.1-2.
        w.N1 = 1.2 * w.NG * H + 1.4 * w.NQ;
        w.N = w.N1;
        // ξ1 is 0.25 for two-step ties and 0.15 otherwise, including layouts outside the list.
        w.xi1 = base.WalllinkerLay == 0 ? 0.25 : 0.15;
        // ξ1 = 0.25, w_k = 0.3, la = 1.83 and H1 = 3.9 give 0.05 × 0.25 × 0.3 × 1.83 × 15.21 ≈
        // 0.104 kN·m.
        w.Mwk = 0.05 * w.xi1 * w.Wk * (base.la / 1000) * w.VD * w.VD;
        w.Mw = 1.4 * 0.6 * w.Mwk;
        if (const DoorWork::Band* band = bandOf(H)) {
            w.used = band->cap;
            w.gamma0 = band->gamma0;
        }
        // The safety grade follows the height: grade Ⅰ above rules.gradeHeight, with γ0 = 1.1, and
        // grade Ⅱ otherwise.
        w.gradeOne = H > rules.gradeHeight;
        w.gamma0 = w.gradeOne ? 1.1 : 1.0;
        // The stress stays at its default unless φ and W are both positive, so a missing value
        // never divides.
        if (w.used.phi > 0 && w.stand.W > 0) {
            // 1e3·N in N over φ·1e2·A in mm² gives N/mm². The moment term is 1e6·Mw in N·mm over
            // 1e3·W in mm³.
            w.sigmaN = w.gamma0 * 1e3 * w.N / (w.used.phi * 1e2 * w.Aframe);
            w.sigmaM = w.gamma0 * 1e6 * w.Mw / (1e3 * w.stand.W);
            w.sigma = w.sigmaN + w.sigmaM;
        }
        return;
    }
    w.N1 = 1.2 * w.NG * H + 1.4 * w.NQ;
    // The wind form adds 2·qk·H1²/(10·b) to N_Q, with b taken from mm to m so the term is in kN.
    w.N2 = 1.2 * w.NG * H + 1.19 * (w.NQ + 2 * w.qk * w.VD * w.VD / (10 * base.b / 1000));
    // The larger of the two forms governs the 2001 stability check and the foundation's p.
    w.N = w.N1 >= w.N2 ? w.N1 : w.N2;
    // The 2001 set chooses its k by the stored height, at 45 m.
    w.used = H <= kHighBand ? w.normal : w.high;
}

// The permissible height of one band of JGJ/T 128-2019 §5.2.5 with its k and γ0: without wind (5.2.5-1) or with it
// (5.2.5-2).
double DoorBook::heightFor(const DoorWork::Band& band, bool wind) const
{
    const double g0 = band.gamma0;
    const double f = DoorWork::f;
    // With wind, the moment's stress γ0·1e3·Mw/W (kN·m over cm³ gives N/mm²) is taken off f before
    // φAf. Without wind the capacity is the band's Nd.
    const double capacity
        = wind ? 0.1 * band.cap.phi * w.Aframe * (f - g0 * 1e3 * w.Mw / w.stand.W) : band.cap.Nd; // kN
    // Solves γ0(1.2·NG·H + 1.4·NQ) = capacity for H.
    return (capacity - 1.4 * g0 * w.NQ) / (1.2 * g0 * w.NG);
}

// Band by band from the lowest: a height inside its band is the answer (held at the band's bottom from the second
// band on); above the last band 60 m.
void DoorBook::computeHeights2022()
{
    for (DoorWork::Band& band : w.bands) {
        band.Hd1 = heightFor(band, false);
        band.Hd2 = heightFor(band, true);
    }
    auto search = [this](bool wind) {
        double bottom = 0;
        for (const DoorWork::Band& band : w.bands) {
            const double Hd = wind ? band.Hd2 : band.Hd1;
            // With band tops 24 and 50 and results 30 and 20, the first band's 30 lies above 24.
            // The second band is then tried, and its 20 is raised to that band's bottom, 24.
            if (Hd <= band.top) {
                return std::max(Hd, bottom);
            }
            bottom = band.top;
        }
        // When no band holds its own result, the ceiling rules.heightMax is taken.
        return rules.heightMax;
    };
    w.Hd1 = search(false);
    w.Hd2 = search(true);
    // JGJ/T 128-2019 §6.2.1: with w0 ≤ 0.4 and more than 2.0 kN/m² of construction load, not over 45 m.
    w.cap = w.woUsed <= 0.4 && w.qkTotal > 2.0 ? 45 : rules.heightMax;
    w.Hallowed = std::min(std::min(w.Hd1, w.Hd2), w.cap);
}

// The 2001 permissible heights for one k, without wind and with the wind's axial term; the smaller
// of the two governs.
DoorHeights DoorBook::heightsFor(const DoorFrameCapacity& cap) const
{
    DoorHeights hs;
    hs.Hs1 = (cap.Nd - 1.4 * w.NQ) / (1.2 * w.NG);
    hs.Hs2 = (cap.Nd - 1.19 * (w.NQ + 2 * w.qk * w.VD * w.VD / (10 * base.b / 1000))) / (1.2 * w.NG);
    hs.Hs = std::min(hs.Hs1, hs.Hs2);
    return hs;
}

void DoorBook::computeRest()
{
    // [H] takes the k of the band it lands in: with k = 1.17 up to 45 m, else again with k = 1.22, never below the
    // band's start; 60 m at most.
    w.heights = heightsFor(w.normal);
    w.highBand = w.heights.Hs > kHighBand;
    if (w.highBand) {
        w.heightsHigh = heightsFor(w.high);
        // If Hs with k 1.17 exceeds 45, k 1.22 is tried. A result of 40 is raised to 45, and a
        // result of 70 is cut to 60.
        w.Hallowed = std::min(std::max(w.heightsHigh.Hs, kHighBand), kHeightCap);
    } else {
        w.Hallowed = std::min(w.heights.Hs, kHeightCap);
    }
    // The tie force is 1.4·w_k over the area one tie serves, VD × HD.
    w.Nw = 1.4 * w.Wk * w.VD * w.HD;
    w.Nl = w.Nw + kTieExtraForce;
    // 0.85·φ·A·f, with ×1e2 taking cm² to mm² and ×1e-3 taking N to kN.
    w.Nf = 1e2 * 0.85 * w.phiT * w.strength.A * DoorWork::f * 1e-3;
    // The weld runs round the strengthening tube: π·d in mm.
    w.Lw = M_PI * w.strength.d;
    w.sigmaW = 1e3 * w.gamma0 * w.Nl / (w.Lw * w.strength.t); // γ0 = 1 in 2001
    // The 2001 pressure uses the design force N; the 2022 set replaces it just below.
    w.p = w.N / A;
    w.fg = o.GroundWorkPara.Kc * o.GroundWorkPara.fgk;
    if (y22) {
        computeHeights2022();
        w.tieArea = w.VD * w.HD;
        // JGJ/T 128-2019 §5.5: standard values against the characteristic value; the pad of one frame at most
        // 2 × 0.25 m².
        w.Nk = w.N / rules.gammaU;
        w.Ad = std::min(A, rules.padMax);
        // The 2022 pressure is the standard force over the pad area, capped at rules.padMax.
        w.p = w.Nk / w.Ad;
    }
}

// Section 一: the code list, the geometry picture, and the scaffold, load and ground parameters.
// For 2022 it also gives the safety grade and γ0 that computeFrame set.
void DoorBook::writeParameters()
{
    if (y22) {
        for (const QString& line : rules.introduction) {
            r.line(2, line);
        }
    } else {
        r.line(2, "门式钢管脚手架的计算参照《建筑施工门式钢管脚手架安全技术规范》（JGJ128-2000）、");
        r.line(2, "《建筑地基基础设计规范》(GB 50007-2002)、《建筑结构荷载规范》(GB 50009-2001)、");
        r.line(2, "《钢结构设计规范》(GB 50017-2003)等规范。");
    }
    picture("Door\\geometry.bmp");
    r.line(2, "      1--立杆；2--立杆加强杆；3--横杆；4--横杆加强杆");
    r.line(2, "               计算门架的几何尺寸图\r\n");
    r.addText(QStringLiteral("一、参数信息\r\n"), 1, 1);
    r.addText(QStringLiteral("1.脚手架参数"), 4, 2);
    const DoorFittingWeight& frame = st.FittingsWPerStep[kDoorFrame];
    r.line(2, "计算的脚手架搭设高度为", Dec{base.High, 1}, "米，门架型号采用", frame.caption, "，钢材采用Q235。");
    if (y22) {
        r.line(2, "脚手架安全等级为", w.gradeOne ? "Ⅰ" : "Ⅱ", "级，结构重要性系数γ$0$=", Dec{w.gamma0, 1},
               "(JGJ/T 128-2019表5.1.5、表5.1.6：落地作业脚手架搭设高度", Dec{base.High, 1}, "米",
               w.gradeOne ? "大于" : "不大于", realToText(rules.gradeHeight), "米)；");
    }
    r.addFormat(QStringLiteral("扣件连接方式:%s；"), 3, 2,
                {base.fastenerType == 0 ? QStringLiteral("单扣件") : QStringLiteral("双扣件")});
    r.line(2, "搭设尺寸为：门架的宽度 b = ", base.b / 1000, "米，门架的高度 ho = ", base.H0 / 1000, "米，步距",
           base.h / 1000, "米，跨距 l = ", base.la / 1000, "米。");
    r.line(2, "门架 h1 = ", base.H1 / 1000, "米，h2 = ", base.H2 / 1000, "米，b1 = ", base.b1 / 1000, "米。", "\r\n");
    if (lacks({kStandTube, kStrengthTube}).isEmpty()) {
        r.line(2, "门架立杆采用 Φ", Dec{w.stand.d, 1}, "×", Short{w.stand.t}, " mm钢管，立杆加强杆采用 Φ",
               Dec{w.strength.d, 1}, "×", Short{w.strength.t}, " mm钢管，");
    } else {
        missingLine("门架立杆和加强杆的钢管", lacks({kStandTube, kStrengthTube}));
    }
    r.addFormat(QStringLiteral("连墙件布置参数:%s；"), 3, 2,
                {base.WalllinkerLay == 0 ? QStringLiteral("两步三跨") : QStringLiteral("三步三跨")});
    // Writes the tie spacings back into the object's OtherLoad record.
    o.OtherLoad.WalllinkerVertDis = w.VD;
    o.OtherLoad.WalllinkerHoriDis = w.HD;
    const QStringList connections = DoorFrameGeometry::connectionNames();
    // An index beyond the list prints as an error text with the stored number, instead of indexing
    // past the end.
    r.addFormat(QStringLiteral("连墙件连接方式:%s；"), 3, 2,
                {base.WalllinkerAgraffeType < connections.size()
                     ? connections[base.WalllinkerAgraffeType]
                     : QStringLiteral("设置有误(") + QString::number(base.WalllinkerAgraffeType) + QLatin1Char(')')});
    r.line(2, "连墙件的竖向间距", Dec{w.VD, 2}, "米，水平间距", Dec{w.HD, 2}, "米。");
    r.addBlankLine();

    r.addText(QStringLiteral("2.荷载参数"), 4, 2);
    const QString place = o.WindLoad.placeName();
    // A lacking w0 prints as a missing-value text instead of a number.
    const QString woText = lacks({kWo}).isEmpty() ? formatFixed(2, wo) : QStringLiteral("缺少取值");
    if (y22) {
        const QString uz = lacks({kUz}).isEmpty() ? formatFixed(2, w.uz) : QStringLiteral("缺少取值");
        r.addFormat(
            QStringLiteral("%s基本风压(重现期10年)为%s，风荷载高度变化系数μ$z$为%s，风荷载体型系数μ$s$为%0.2f；"), 3, 2,
            {place.isEmpty() ? QString() : place + QStringLiteral("，"), woText, uz, o.WindLoad.Us});
    } else {
        r.addFormat(QStringLiteral("%s基本风压为%s，风荷载高度变化系数μ$z$为%0.2f，风荷载体型系数μ$s$为%0.2f；"), 3, 2,
                    {place.isEmpty() ? QString() : place + QStringLiteral("，"), woText, o.WindLoad.Uz, o.WindLoad.Us});
    }
    r.addBlankLine();
    r.line(2, "施工均布荷载为", o.LiveLoad.ConstructSTDValue, "kN/m#2#，同时施工", Dec{static_cast<double>(n), 0},
           "层。");
    r.addBlankLine();
    r.addText(QStringLiteral("3.地基参数"), 4, 2);
    const QStringList soils = FoundationSettings::groundTypeNames();
    const int soil = o.GroundWorkPara.GroundType;
    // The 2022 lines name fgk a characteristic value and Kc a correction factor; the 2001 lines
    // call them a standard value and a reduction factor.
    if (y22) {
        r.addFormat(QStringLiteral("地基土类型:%s；地基承载力特征值(kN/m#2#):%0.3f；"), 3, 2,
                    {soil < soils.size() ? soils[soil] : QString(), o.GroundWorkPara.fgk});
        r.addFormat(QStringLiteral("基础底面扩展面积(m#2#):%0.3f；地基承载力修正系数:%0.2f。"), 3, 2,
                    {A, o.GroundWorkPara.Kc});
    } else {
        r.addFormat(QStringLiteral("地基土类型:%s；地基承载力标准值(kN/m#2#):%0.3f；"), 3, 2,
                    {soil < soils.size() ? soils[soil] : QString(), o.GroundWorkPara.fgk});
        r.addFormat(QStringLiteral("基础底面扩展面积(m#2#):%0.3f；基础降低系数:%0.2f。"), 3, 2,
                    {A, o.GroundWorkPara.Kc});
    }
    r.addBlankLine();
}

// Lists each fitting's weight per span and step. It then gives the total T and N_Gk1, or missing
// lines when any weight is lacking.
void DoorBook::writeFittings()
{
    const DoorFittingWeights& fit = st.FittingsWPerStep;
    r.line(2, "(1)脚手架自重产生的轴向力(kN/m)");
    r.line(2, "门架的每跨距内，每步架高内的构配件及其重量分别为：");
    // A count prints as a whole number when whole and with its fraction otherwise.
    auto count = [](double num) { return realToText(num); };
    auto weightOf = [](const DoorFittingWeight& x) -> ReportText {
        return x.weightMissing() ? ReportText(QStringLiteral("缺少取值")) : ReportText(x.Num * x.Weight);
    };
    for (int f = 0; f < kFittingCount; ++f) {
        const DoorFittingWeight& x = fit[static_cast<DoorFitting>(f)];
        const FittingInfo& info = doorFittings()[static_cast<size_t>(f)];
        if (f == kDoorFrame) {
            // The frame prints even when its count is 0.
            r.line(2, "      ", x.caption, "       ", count(x.Num), "榀           ", weightOf(x), " kN");
            continue;
        }
        if (f == kHorFrame || f == kScaffoldBoard) {
            const int step = f == kHorFrame ? st.HorFrameStepNum : st.BoardOfScaffoldStepNum;
            const int set = f == kHorFrame ? st.HorFrameStrideNum : st.BoardOfScaffoldStrideNum;
            // Horizontal frames and boards print only when used and set at least once, with their
            // share set/step; 0.5 kN × 1 / 4 gives 0.125 kN.
            if (x.Num <= 0 || set < 1) {
                continue;
            }
            if (x.weightMissing()) {
                r.line(2, info.label, Int{step}, "步", Int{set}, "设           缺少取值");
            } else {
                r.line(2, info.label, Int{step}, "步", Int{set}, "设           ", x.Num * x.Weight, "×", Int{set}, "/",
                       Int{step}, "=", x.Num * x.Weight * set / step, " kN");
            }
            continue;
        }
        if (x.Num <= 0) {
            continue;
        }
        if (x.weightMissing()) {
            r.line(2, info.label, count(x.Num), info.unit, count(x.Num), "×缺少取值");
        } else {
            r.line(2, info.label, count(x.Num), info.unit, count(x.Num), "×", x.Weight, "=", x.Num * x.Weight, " kN");
        }
    }
    // A single missing weight blanks both the total and N_Gk1.
    const QStringList lacking = lacks({kFrameWeight, kFittingWeights});
    if (!lacking.isEmpty()) {
        missingLine("      合计", lacking);
        missingLine("每米高脚手架自重合计N$Gk1$", lacking);
        return;
    }
    r.line(2, "      合计                               ", w.T, " kN");
    r.line(2, "经计算得到，每米高脚手架自重合计N$Gk1$ = ", w.NGk1, " kN/m。", "\r\n");
}

void DoorBook::writeBracing()
{
    const double h = base.h / 1000, la = base.la / 1000;
    r.line(2, "(2)加固杆、剪刀撑和附件等产生的轴向力计算(kN/m)\r\n");
    if (lacks({kBracingTube}).isEmpty()) {
        r.line(2, "剪刀撑采用 Φ", Dec{w.bracing.d, 1}, "×", Dec{w.bracing.t, 1}, " mm钢管，按照",
               Dec{double(st.BridgingStepNum), 0}, "步", Dec{double(st.BridgingStrideNum), 0},
               "跨设置，每米高的钢管重计算：");
    } else {
        r.line(2, "剪刀撑按照", Dec{double(st.BridgingStepNum), 0}, "步", Dec{double(st.BridgingStrideNum), 0},
               "跨设置，每米高的钢管重计算：");
    }
    // tgα prints even when the tube is lacking, since it rests only on counts and spacings.
    r.line(2, "      tgα = ( ", Int{st.BridgingStepNum}, "×", h, " ) / ( ", Int{st.BridgingStrideNum}, "×", la,
           " ) = ", w.tanA);
    if (lacks({kBracingTube}).isEmpty()) {
        r.line(2, "      2 ×", w.bracing.g, "×", " ( ", Int{st.BridgingStrideNum}, "×", la, ")/cosα/(",
               Int{st.BridgingStepNum}, "×", h, " ) = ", w.gBr, " kN/m；", "\r\n");
    } else {
        missingLine("      剪刀撑每米高的钢管重", lacks({kBracingTube}));
    }
    if (y22) {
        // GB 55023-2022 §4.4.7-1: 4–6 spans and 6–9 m wide, 45°–60° steep.
        const bool ok = st.BridgingStrideNum >= 4 && st.BridgingStrideNum <= 6 && w.bracingWidth >= 6 - 1e-9
            && w.bracingWidth <= 9 + 1e-9 && w.bracingAngle >= 45 - 1e-9 && w.bracingAngle <= 60 + 1e-9;
        const ReportText line("剪刀撑宽度 ", Int{st.BridgingStrideNum}, "×", la, " = ", Dec{w.bracingWidth, 2},
                              " 米，斜杆倾角 ", Dec{w.bracingAngle, 1}, "°，");
        o.check(r, QStringLiteral("剪刀撑的设置"), ok,
                {.pass = ReportText(line, "符合《施工脚手架通用规范》(GB 55023-2022)第4.4.7条的规定。\r\n"),
                 .fail = ReportText(line, "不符合《施工脚手架通用规范》(GB 55023-2022)第4.4.7条的规定！\r\n"),
                 .advice = ReportText("建议剪刀撑宽度取4~6跨且6~9米，斜杆倾角取45°~60°。\r\n")});
    }
    if (lacks({kHorizontalTube}).isEmpty()) {
        r.line(2, "水平加固杆采用 Φ", Dec{w.horizontal.d, 1}, "×", Dec{w.horizontal.t, 1}, " mm钢管，按照",
               Dec{double(st.HorStrengthPoleStepNum), 0}, "步", Dec{double(st.HorStrengthPoleStrideNum), 0},
               "跨设置，每米高的钢管重为");
        r.line(2, "      ", w.horizontal.g, "×", " ( ", Int{st.HorStrengthPoleStrideNum}, "×", la, " ) / ( ",
               Int{st.HorStrengthPoleStepNum}, "×", h, " ) = ", w.gHs, " kN/m；", "\r\n");
    } else {
        missingLine("水平加固杆每米高的钢管重", lacks({kHorizontalTube}));
    }
    if (lacks({kFastenerWeight}).isEmpty()) {
        r.line(2, "每跨内的直角扣件", Dec{double(st.RightangleFastenerNumPerStride), 0}, "个，旋转扣件",
               Dec{double(st.RotateFastenerNumPerStride), 0}, "个，每米高的扣件重为", w.gF, "kN/m；");
        r.line(2, "      ( ", Int{st.RightangleFastenerNumPerStride}, "×", Dec{w.wR, 4}, "+",
               Int{st.RotateFastenerNumPerStride}, "×", Dec{w.wS, 4}, " ) / ", h, " = ", w.gF, " kN/m；");
    } else {
        missingLine("每米高的扣件重", lacks({kFastenerWeight}));
    }
    r.line(2, "每米高的附件重量为", st.AppendixW, " kN/m；");
    r.line(2, "每米高的栏杆重量为", st.HandrailW, " kN/m；");
    // N_Gk2 needs the bracing, horizontal tube and fastener weights, while N_G needs every dead
    // value.
    const QStringList bracing = lacks({kBracingTube, kHorizontalTube, kFastenerWeight});
    if (bracing.isEmpty()) {
        r.line(2, "经计算得到，每米高脚手架加固杆、剪刀撑和附件等产生的轴向力合计 N$Gk2$ = ", w.NGk2, " kN/m；");
    } else {
        missingLine("每米高脚手架加固杆、剪刀撑和附件等产生的轴向力合计 N$Gk2$", bracing);
    }
    if (deadLacking().isEmpty()) {
        r.line(2, "经计算得到，静荷载标准值总计为 N$G$ = ", w.NG, " kN/m；", "\r\n");
    } else {
        missingLine("静荷载标准值总计 N$G$", deadLacking());
    }
}

// Stores N_Q in the object's live load record. For 2022 it also prints the lines where an entry
// was raised to a minimum.
void DoorBook::writeLive()
{
    r.line(2, "2.活荷载计算\r\n");
    if (notComputed(kLivePart)) {
        return;
    }
    o.LiveLoad.StandardValue = w.NQ;
    if (y22) {
        const double qk = o.LiveLoad.ConstructSTDValue;
        // Printed only when the per-level minimum replaced the entry.
        if (n >= 1 && qk < rules.liveMinPerLevel) {
            r.line(2, "施工荷载标准值按《施工脚手架通用规范》(GB 55023-2022)表4.2.4-1不应低于",
                   Dec{rules.liveMinPerLevel, 1}, " kN/m#2#，取", w.qkLevel, " kN/m#2#；");
        }
        if (n >= 2) {
            const double sum = n * w.qkLevel;
            // The total minimum applies only from two levels on; a single level keeps its own
            // value.
            if (sum < rules.liveMinTotal) {
                r.line(2, "同时施工", Int{n}, "层，各层施工荷载标准值总和", sum, " kN/m#2#小于",
                       Dec{rules.liveMinTotal, 1}, " kN/m#2#，按《施工脚手架通用规范》(GB 55023-2022)第4.2.4条取",
                       w.qkTotal, " kN/m#2#；");
            } else {
                r.line(2, "同时施工", Int{n}, "层，各层施工荷载标准值总和为", w.qkTotal, " kN/m#2#，不小于",
                       Dec{rules.liveMinTotal, 1}, " kN/m#2#(GB 55023-2022第4.2.4条)；");
            }
        }
    }
    r.line(2, "活荷载为各施工层施工荷载作用于一榀门架产生的轴向力标准值总和。");
    r.line(2, "经计算得到，活荷载标准值 N$Q$ = ", w.NQ, " kN；", "\r\n");
}

// Prints the w0, μz and μs lines under either set. Only when nothing is lacking is w_k stored into
// the object and printed.
void DoorBook::writeWind()
{
    r.line(2, "3 风荷载计算\r\n");
    if (notComputed(kWindPart)) {
        return;
    }
    r.line(2, "风荷载标准值应按照以下公式计算 ");
    if (y22) {
        // JGJ/T 128-2019 §4.2.4: w_k = μz·μs·w0.
        r.line(2, "             W$k$ = U$z$ × U$s$ × W$o$");
        if (lacks({kWo}).isEmpty()) {
            r.line(2,
                   "其中  W$o$ -- 基本风压(kN/m#2#)，按照《建筑结构荷载规范》(GB "
                   "50009-2012)取重现期n=10对应的风压值：W$o$= ",
                   wo, "；");
            // Said only when the minimum replaced w0; the printed w_k then uses woUsed.
            if (wo < rules.windMin) {
                r.line(2, "基本风压小于", Dec{rules.windMin, 2},
                       " kN/m#2#，按《建筑施工门式钢管脚手架安全技术标准》(JGJ/T "
                       "128-2019)第4.2.4条取",
                       Dec{rules.windMin, 2}, " kN/m#2#。");
            }
        } else {
            missingLine("其中  W$o$ -- 基本风压(kN/m#2#)", lacks({kWo}));
        }
        if (lacks({kUz}).isEmpty()) {
            r.line(2, "      U$z$ -- 风荷载高度变化系数，按照《建筑结构荷载规范》(GB 50009-2012)表8.2.1(",
                   coarseLetter(), "类，高度", Dec{base.High, 1}, "米)采用：U$z$ = ", w.uz, "；");
        } else {
            missingLine("      U$z$ -- 风荷载高度变化系数", lacks({kUz}));
        }
        r.line(2, "      U$s$-- 风荷载体型系数，按JGJ/T 128-2019表4.2.4采用：U$s$ =", o.WindLoad.Us, "；", "\r\n");
        r.line(2, "经计算得到，风荷载标准值");
        if (windLacking().isEmpty()) {
            o.WindLoad.Wk = w.Wk;
            r.line(2, "  W$k$ = ", w.uz, "×", o.WindLoad.Us, "×", w.woUsed, " = ", w.Wk, " kN/m#2#。", "\r\n");
        } else {
            missingLine("  W$k$", windLacking());
        }
        return;
    }
    picture("Door\\1.3.1.bmp");
    if (windLacking().isEmpty()) {
        r.line(2, "其中  W$o$ -- 基本风压(kN/m#2#)，按照《建筑结构荷载规范》(GB50009-2001)的规定采用：W$o$= ", wo,
               "；");
    } else {
        missingLine("其中  W$o$ -- 基本风压(kN/m#2#)", windLacking());
    }
    r.line(2,
           "      U$z$ -- 风荷载高度变化系数，按照《建筑结构荷载规范》(GB50009-2001)的规定采用U$z$ = ", o.WindLoad.Uz,
           "；");
    r.line(2, "      U$s$-- 风荷载体型系数：U$s$ =", o.WindLoad.Us, "；", "\r\n");
    r.line(2, "经计算得到，风荷载标准值");
    if (windLacking().isEmpty()) {
        o.WindLoad.Wk = w.Wk;
        r.line(2, "  W$k$ = ", w.Wk, " kN/m#2#。", "\r\n");
    } else {
        missingLine("  W$k$", windLacking());
    }
}

// The terms of a frame's axial force: N_G per metre of height, N_Q and the height.
void DoorBook::writeAxialTerms(const QStringList& dead)
{
    if (dead.isEmpty()) {
        r.line(2, "其中 N$G$ -- 每米高脚手架的静荷载标准值，N$G$ = ", w.NG, " kN/m；");
    } else {
        missingLine("其中 N$G$ -- 每米高脚手架的静荷载标准值", dead);
    }
    r.line(2, "　　 N$Q$ -- 脚手架的活荷载标准值，N$Q$ = ", w.NQ, " kN；");
    r.line(2, "　　 H -- 脚手架的搭设高度，H = ", H, " m。");
}

// The terms of one frame's stability capacity N$d$ (JGJ/T 128 §5.2): its formulas, φ and k, the converted section
// and N$d$ itself.
void DoorBook::writeFrameCapacity()
{
    picture("Door\\2.4.bmp");
    picture("Door\\2.5.bmp");
    picture("Door\\2.6.bmp");
    const QStringList frame = frameLacking();
    const QStringList sections = lacks({kStandTube, kStrengthTube});
    if (y22) {
        if (frame.isEmpty()) {
            r.line(2, " 其中Φ-- 门架立杆的稳定系数,由长细比 kh$o$/i 查表得到，Φ =", w.used.phi, "；");
            r.line(2, "　　 k -- 调整系数(JGJ/T 128-2019表5.2.4)，k=", w.used.k, "；");
        } else {
            missingLine(" 其中Φ、k -- 门架立杆的稳定系数与调整系数", frame);
        }
    } else {
        if (frame.isEmpty()) {
            r.line(2, " 其中Φ-- 门架立杆的稳定系数,由长细比 kh$o$/i 查表得到，Φ =", w.used.phi, "；");
        } else {
            missingLine(" 其中Φ-- 门架立杆的稳定系数", frame);
        }
        r.line(2, "　　 k -- 调整系数，k=", w.used.k, "；");
    }
    // Section values print only when both tubes are known; h0 and h1 come from the entries and
    // always print.
    if (sections.isEmpty()) {
        r.line(2, "　　 i -- 门架立杆的换算截面回转半径，i=", Dec{w.i, 2}, " cm；");
        r.line(2, "　　 I -- 门架立杆的换算截面惯性矩，I=", Dec{w.I, 2}, " cm#4#；");
    }
    r.line(2, "　　 h$o$ -- 门架的高度，h$o$=", Dec{base.H0 / 1000, 2}, "m；");
    if (sections.isEmpty()) {
        r.line(2, "　　 I$o$ -- 门架立杆的截面惯性矩，I$o$=", Dec{w.stand.I, 2}, " cm#4#；");
        r.line(2, "　　 A$1$ -- 门架立杆的截面面积，A$1$=", Dec{w.stand.A, 2}, " cm#2#；");
    }
    r.line(2, "　　 h$1$ -- 门架加强杆的高度，h$1$=", Dec{base.H1 / 1000, 2}, "m；");
    if (sections.isEmpty()) {
        r.line(2, "　　 I$1$ -- 门架加强杆的截面惯性矩，I$1$=", Dec{w.strength.I, 2}, " cm#4#；");
        r.line(2, "　　 A -- 一榀门架立杆的截面面积，A=", Dec{w.Aframe, 2}, " cm#2#；");
    } else {
        missingLine("　　 i、I、A -- 门架立杆的换算截面特性", sections);
    }
    r.line(2, "　　 f -- 门架钢材的强度设计值，f=", Dec{DoorWork::f, 2}, " N/mm#2#。", "\r\n");
    if (frame.isEmpty()) {
        r.line(2, "经计算得到，N$d$= ", w.used.Nd, " kN。", "\r\n");
    } else {
        missingLine("N$d$", frame);
    }
}

// The 2022 check is γ0N/(φA) + γ0Mw/W ≤ f with the band's φ. Each term prints a missing line where
// a value is lacking, and the verdict then only names what is missing.
void DoorBook::writeStability2022()
{
    const QStringList dead = deadLacking();
    const QStringList wind = windLacking();
    r.line(2, "作用于一榀门架的轴向力设计值计算公式");
    r.line(2, "             N = 1.2(N$Gk1$+N$Gk2$)H + 1.4∑N$Qik$");
    writeAxialTerms(dead);
    if (dead.isEmpty()) {
        r.line(2, "经计算得到，N = ", w.N, " kN。\r\n");
    } else {
        missingLine("N", dead);
    }
    r.line(2, "风荷载作用于门架引起的立杆弯矩设计值计算公式");
    r.line(2, "             M$w$ = 1.4×0.6M$wk$，M$wk$ = 0.05ξ$1$w$k$lH$1$#2#");
    r.line(2, "其中 ξ$1$ -- 风荷载弯矩折减系数，连墙件按2步设置取0.25，按3步设置取0.15，ξ$1$ = ", Dec{w.xi1, 2}, "；");
    r.line(2, "　　 H$1$ -- 连墙件的竖向间距，H$1$ =", w.VD, " m；");
    if (wind.isEmpty()) {
        r.line(2, "经计算得到，M$wk$ = 0.05×", Dec{w.xi1, 2}, "×", w.Wk, "×", base.la / 1000, "×", w.VD,
               "#2# = ", w.Mwk, " kN·m，M$w$ = 1.4×0.6×", w.Mwk, " = ", w.Mw, " kN·m。");
    } else {
        missingLine("M$w$", wind);
    }
    r.line(2, "ξ$1$按《建筑施工门式钢管脚手架安全技术标准》(JGJ/T 128-2019)第5.2.3条取值。\r\n");
    r.line(2, "门式钢管脚手架的稳定性按照下列公式计算");
    r.line(2, "             γ$0$N/(φA) + γ$0$M$w$/W ≤ f");
    const QStringList forces = lacks(dead + wind);
    if (dead.isEmpty()) {
        r.line(2, "其中 N -- 作用于一榀门架的轴向力设计值，N = ", w.N, " kN；");
    } else {
        missingLine("其中 N -- 作用于一榀门架的轴向力设计值", dead);
    }
    const QStringList sections = lacks({kStandTube, kStrengthTube});
    if (lacks({kStandTube, kW}).isEmpty()) {
        r.line(2, "　　 W -- 门架单根立杆的截面模量，W=", Dec{w.stand.W, 2}, " cm#3#；");
    } else {
        missingLine("　　 W -- 门架单根立杆的截面模量", lacks({kStandTube, kW}));
    }
    r.line(2, "　　 γ$0$ -- 结构重要性系数，γ$0$=", Dec{w.gamma0, 1}, "；");
    writeFrameCapacity();
    const QStringList frame = frameLacking();
    // A height above the table fails its own check, and the stability check still follows.
    if (H > rules.heightMax) {
        o.check(r, QStringLiteral("搭设高度的适用范围"), false,
                {.fail = ReportText(
                     "搭设高度大于", realToText(rules.heightMax),
                     "米，超出《建筑施工门式钢管脚手架安全技术标准》(JGJ/T 128-2019)表5.2.4的范围，不满足要求！\r\n"),
                 .advice = ReportText("建议降低搭设高度或分段搭设。\r\n")});
    }
    // Everything the stress rests on; any lack ends the section with a missing-value verdict.
    const QStringList all = lacks(forces + frame + lacks({kW}));
    if (!all.isEmpty()) {
        o.checkMissing(r, QStringLiteral("立杆的稳定性计算"), all);
        return;
    }
    r.line(2, "经计算得到，γ$0$N/(φA) + γ$0$M$w$/W = ", Dec{w.sigmaN, 2}, " + ", Dec{w.sigmaM, 2}, " = ",
           Dec{w.sigma, 2}, " N/mm#2#；");
    o.check(r, QStringLiteral("立杆的稳定性计算"), w.sigma <= DoorWork::f,
            {ReportText("立杆的稳定性计算 σ = ", Dec{w.sigma, 2}, " N/mm#2# ≤ f = ", Dec{DoorWork::f, 2},
                        " N/mm#2#，满足要求!\r\n"),
             ReportText("立杆的稳定性计算 σ = ", Dec{w.sigma, 2}, " N/mm#2# > f = ", Dec{DoorWork::f, 2},
                        " N/mm#2#，不满足要求!\r\n"),
             ReportText(QStringLiteral("建议增加立杆或加强杆截面。\r\n"))});
}

// 2001: N is the larger of the forms without and with wind, set against N_d for the k chosen by
// height.
void DoorBook::writeStability()
{
    if (y22) {
        writeStability2022();
        return;
    }
    const QStringList dead = deadLacking();
    const QStringList wind = windLacking();
    r.line(2, "作用于一榀门架的轴向力设计值计算公式(不组合风荷载)");
    picture("Door\\2.1.bmp");
    writeAxialTerms(dead);
    if (dead.isEmpty()) {
        r.line(2, "经计算得到，N = ", w.N1, " kN。");
    } else {
        missingLine("N", dead);
    }
    r.line(2, "作用于一榀门架的轴向力设计值计算公式(组合风荷载)");
    picture("Door\\2.2.bmp");
    if (wind.isEmpty()) {
        r.line(2, "其中 q$k$ -- 风荷载标准值，q$k$ =", w.qk, " kN/m；");
    } else {
        missingLine("其中 q$k$ -- 风荷载标准值", wind);
    }
    r.line(2, " 　  H$1$ -- 连墙件的竖向间距，H$1$ =", w.VD, " m；");
    const QStringList forces = lacks(dead + wind);
    if (forces.isEmpty()) {
        r.line(2, "经计算得到，N =", w.N2, " kN。", "\r\n");
    } else {
        missingLine("N", forces);
    }
    r.line(2, "门式钢管脚手架的稳定性按照下列公式计算");
    picture("Door\\2.3.bmp");
    if (forces.isEmpty()) {
        r.line(2, "其中 N -- 作用于一榀门架的轴向力设计值，取以上两式的较大者，N = ", w.N, " kN；");
    } else {
        missingLine("其中 N -- 作用于一榀门架的轴向力设计值", forces);
    }
    r.line(2, "　　 N$d$ -- 一榀门架的稳定承载力设计值(kN)；\r\n");
    r.line(2, "一榀门架的稳定承载力设计值公式计算\r\n");
    writeFrameCapacity();
    const QStringList frame = frameLacking();
    const QStringList all = lacks(forces + frame);
    if (!all.isEmpty()) {
        o.checkMissing(r, QStringLiteral("立杆的稳定性计算"), all);
        return;
    }
    // The test is strict, so N equal to N_d fails here, while the 2022 check passes σ equal to f.
    o.check(r, QStringLiteral("立杆的稳定性计算"), w.N < w.used.Nd,
            {ReportText(QStringLiteral("立杆的稳定性计算 N < N$d$,满足要求!\r\n")),
             ReportText(QStringLiteral("立杆的稳定性计算 N > N$d$,不满足要求!\r\n")),
             ReportText(QStringLiteral("建议增加立杆或加强杆截面。\r\n"))});
}

void DoorBook::writeHeight2022()
{
    r.line(2, "不组合风荷载时,脚手架搭设高度按照下式计算(JGJ/T 128-2019式5.2.5-1)：");
    r.line(2, "             H$d1$ = (φAf − 1.4γ$0$∑N$Qik$)/(1.2γ$0$(N$Gk1$+N$Gk2$))");
    r.line(2, "组合风荷载时,脚手架搭设高度按照下式计算(JGJ/T 128-2019式5.2.5-2)：");
    r.line(2, "             H$d2$ = (φA(f − γ$0$M$w$/W) − 1.4γ$0$∑N$Qik$)/(1.2γ$0$(N$Gk1$+N$Gk2$))");
    QStringList all = lacks(deadLacking() + windLacking() + lacks({kStandTube, kStrengthTube, kPhi, kW}));
    // An empty band list means the k table gave no rows, so k is named as lacking.
    if (w.bands.empty()) {
        all << kK;
    }
    if (!all.isEmpty()) {
        missingLine("按照稳定性计算的搭设高度 H$s$", all);
        o.checkMissing(r, QStringLiteral("脚手架搭设高度的验算"), all);
        return;
    }
    // The bands visited: those below the result's band and its own.
    auto visit = [this](bool wind) {
        for (const DoorWork::Band& band : w.bands) {
            const double Hd = wind ? band.Hd2 : band.Hd1;
            r.line(2, "调整系数 k = ", Dec{band.k, 2}, "，结构重要性系数 γ$0$ = ", Dec{band.gamma0, 1},
                   "，长细比 kh$o$/i = ", Int{band.cap.lambda}, "，稳定系数 Φ = ", band.cap.phi,
                   "，φAf = ", band.cap.Nd, " kN；");
            r.line(2, wind ? "组合风荷载时 H$d2$ = " : "不组合风荷载时 H$d1$ = ", Dec{Hd, 2}, "米；");
            // Stops at the band that held its own result, matching computeHeights2022's search.
            if (Hd <= band.top) {
                return;
            }
        }
    };
    visit(false);
    visit(true);
    const double Hs = std::min(w.Hd1, w.Hd2);
    r.line(2, "经计算得到，不组合风荷载时 H$d1$ = ", Dec{w.Hd1, 2}, "米，组合风荷载时 H$d2$ = ", Dec{w.Hd2, 2},
           "米，按照稳定性计算的搭设高度 H$s$ = ", Dec{Hs, 2}, "米。");
    // The 6.2.1 line appears only when the cap lies below the stability height and so lowers [H].
    if (w.cap < Hs) {
        r.line(2, "按JGJ/T 128-2019第6.2.1条，搭设高度不宜超过", realToText(w.cap), "米，取[H] = ", Dec{w.cap, 2},
               "米。");
    }
    r.addBlankLine();
    o.check(
        r, QStringLiteral("脚手架搭设高度的验算"), H <= w.Hallowed,
        {ReportText(QStringLiteral("脚手架搭设高度 H = "), Dec{H, 2}, QStringLiteral(" 米，不大于允许搭设高度 [H] = "),
                    Dec{w.Hallowed, 2}, QStringLiteral(" 米，满足要求！")),
         ReportText(QStringLiteral("脚手架搭设高度 H = "), Dec{H, 2}, QStringLiteral(" 米，大于允许搭设高度 [H] = "),
                    Dec{w.Hallowed, 2}, QStringLiteral(" 米，不满足要求！")),
         ReportText(QStringLiteral("建议降低搭设高度，或加大门架立杆、加强杆截面。"))});
}

void DoorBook::writeHeight()
{
    if (y22) {
        writeHeight2022();
        return;
    }
    r.line(2, "组合风荷载时,脚手架搭设高度按照下式计算：");
    picture("Door\\3.1.bmp");
    r.line(2, "不组合风荷载时,脚手架搭设高度按照下式计算：");
    picture("Door\\3.2.bmp");
    const QStringList all = lacks(deadLacking() + windLacking() + frameLacking());
    if (!all.isEmpty()) {
        missingLine("按照稳定性计算的搭设高度 H$s$", all);
        o.checkMissing(r, QStringLiteral("脚手架搭设高度的验算"), all);
        return;
    }
    auto band = [this](const DoorFrameCapacity& cap, const DoorHeights& hs, const char* symbol) {
        r.line(2, "调整系数 k = ", Dec{cap.k, 2}, "，长细比 kh$o$/i = ", Int{cap.lambda}, "，稳定系数 Φ = ", cap.phi,
               "，φAf = ", cap.Nd, " kN；");
        r.line(2, "不组合风荷载时 H$s1$ = ", Dec{hs.Hs1, 2}, "米，组合风荷载时 H$s2$ = ", Dec{hs.Hs2, 2}, "米；");
        r.line(2, "经计算得到，按照稳定性计算的搭设高度 ", symbol, " = ", Dec{hs.Hs, 2}, "米。", "\r\n");
    };
    band(w.normal, w.heights, "H$s$");
    // from follows the height the last band gave, so the held-at-45 and capped-at-60 lines match
    // computeRest's [H].
    double from = w.heights.Hs;
    if (w.highBand) {
        r.line(2, "H$s$大于45米，调整系数按 k = 1.22 重新计算：");
        band(w.high, w.heightsHigh, "H$s$′");
        from = w.heightsHigh.Hs;
        if (from < kHighBand) {
            r.line(2, "H$s$′小于45米，取45米。");
        }
    }
    if (from > kHeightCap) {
        r.line(2, "脚手架搭设高度 H > 60米，取60米。\r\n");
    }
    o.check(
        r, QStringLiteral("脚手架搭设高度的验算"), H <= w.Hallowed,
        {ReportText(QStringLiteral("脚手架搭设高度 H = "), Dec{H, 2}, QStringLiteral(" 米，不大于允许搭设高度 [H] = "),
                    Dec{w.Hallowed, 2}, QStringLiteral(" 米，满足要求！")),
         ReportText(QStringLiteral("脚手架搭设高度 H = "), Dec{H, 2}, QStringLiteral(" 米，大于允许搭设高度 [H] = "),
                    Dec{w.Hallowed, 2}, QStringLiteral(" 米，不满足要求！")),
         ReportText(QStringLiteral("建议降低搭设高度，或加大门架立杆、加强杆截面。"))});
}

void DoorBook::writeTie()
{
    // Layouts other than two or three steps were worked as three steps in computeFrame, and this
    // says so.
    if (!windLayoutKnown()) {
        o.inputError(r, ReportText(QStringLiteral("连墙件的布置或连接方式设置有误，按三步三跨计算！")),
                     ReportText(QStringLiteral("请重新选择连墙件的布置参数。")));
    }
    const QStringList wind = windLacking();
    r.line(2, "连墙件的轴向力设计值应按照下式计算：");
    picture("Door\\4.1.bmp");
    r.line(2, "其中  N$w$ -- 风荷载产生的连墙件轴向力设计值(kN)，应按照下式计算：");
    r.line(2, "              N$w$ = 1.4 × W$k$× H$1$ × L$1$ ");
    const char* wkName = y22 ? "      W$k$ -- 风荷载标准值(kN/m#2#)" : "      W$k$ -- 风荷载基本风压值(kN/m#2#)";
    if (wind.isEmpty()) {
        r.line(2, wkName, "：Wk = ", w.Wk, "；");
    } else {
        missingLine(wkName, wind);
    }
    r.line(2, "      H$1$ -- 连墙件的竖向间距(m)：H$1$ = ", w.VD, "；");
    r.line(2, "      L$1$-- 连墙件的水平间距(m)：L$1$ =", w.HD, "；");
    // 2022 calls the total N_l and multiplies it by γ0; 2001 calls it N_c and checks it as it is.
    if (wind.isEmpty() && y22) {
        r.line(2, "经计算得到，N$w$=", w.Nw, " kN。");
        r.line(2, "      N$l$ -- 风荷载及其它作用对连墙件产生的轴向力设计值(kN)；N$l$ = N$w$ + N$0$ = N$w$ + 3.0 = ",
               w.Nl);
        r.line(2, "γ$0$N$l$ = ", Dec{w.gamma0, 1}, "×", w.Nl, " = ", w.gamma0 * w.Nl, " kN；");
    } else if (wind.isEmpty()) {
        r.line(2, "经计算得到，N$w$=", w.Nw, " kN。");
        r.line(2, "      N$c$ -- 风荷载及其它作用对连墙件产生的拉、压力设计值(kN)；N$c$ = N$w$ + 3.0 = ", w.Nl);
    } else {
        missingLine("N$w$", wind);
        missingLine("      N$c$ -- 风荷载及其它作用对连墙件产生的拉、压力设计值(kN)", wind);
    }
    r.line(2, "      Φ -- 连墙件的稳定系数；");
    r.line(2, "      A -- 连墙件的截面面积；");
    const QStringList capacity = lacks({kStrengthTube, kTiePhi});
    if (capacity.isEmpty()) {
        r.line(2, "经计算得到，N$f$ =", w.Nf, " kN。", "\r\n");
    } else {
        missingLine("N$f$", capacity);
    }
    const QStringList stability = lacks(wind + capacity);
    const double gNl = w.gamma0 * w.Nl; // γ0 = 1 in 2001
    if (!stability.isEmpty()) {
        o.checkMissing(r, QStringLiteral("连墙件的设计计算"), stability);
    } else if (y22) {
        o.check(r, QStringLiteral("连墙件的设计计算"), gNl <= w.Nf,
                {ReportText("连墙件的设计计算 γ$0$N$l$ = ", gNl, " kN ≤ N$f$ = ", w.Nf, " kN，满足要求!\r\n"),
                 ReportText("连墙件的设计计算 γ$0$N$l$ = ", gNl, " kN > N$f$ = ", w.Nf, " kN，不满足要求!\r\n"),
                 ReportText(QStringLiteral("建议减少连墙件布置间距。\r\n"))});
    } else {
        o.check(r, QStringLiteral("连墙件的设计计算"), w.Nl <= w.Nf,
                {ReportText(QStringLiteral("连墙件的设计计算满足要求!\r\n")),
                 ReportText(QStringLiteral("连墙件的设计计算不满足要求!\r\n")),
                 ReportText(QStringLiteral("建议减少连墙件布置间距。\r\n"))});
    }

    if (y22) {
        // JGJ/T 128-2019 Table 6.2.11 and its note 2.
        const bool threeSteps = base.WalllinkerLay != 0;
        // Three-step ties at a height within the grade allow 33 m² per tie; two-step ties allow 22
        // m².
        const double limit = threeSteps && H <= rules.gradeHeight ? 33 : 22;
        const ReportText area("连墙件每根覆盖面积 H$1$×L$1$ = ", w.VD, "×", w.HD, " = ", Dec{w.tieArea, 2}, " m#2#，");
        // The first failing rule sets the message, and an empty text means the layout passes.
        ReportText fail;
        if (threeSteps && H > rules.gradeHeight) {
            fail = ReportText("搭设高度大于", realToText(rules.gradeHeight),
                              "米，连墙件应按两步三跨设置，不满足JGJ/T 128-2019表6.2.11的要求！");
        } else if (w.tieArea > limit) {
            fail = ReportText(area, "大于", realToText(limit), " m#2#，不满足JGJ/T 128-2019表6.2.11的要求！");
        } else if (w.VD > 6) {
            fail = ReportText(area, "竖向间距", w.VD, " m大于6 m，不满足JGJ/T 128-2019表6.2.11的要求！");
        }
        o.check(r, QStringLiteral("连墙件的布置"), fail.text().isEmpty(),
                {.pass = ReportText(area, "不大于", realToText(limit),
                                    " m#2#，竖向间距不大于6 m，满足JGJ/T 128-2019表6.2.11的要求。\r\n"),
                 .fail = ReportText(fail, "\r\n"),
                 .advice = ReportText("建议减少连墙件布置间距。\r\n")});
    }
    // 0 means fasteners, 1 welding, 2 ordinary bolts and 3 expansion bolts; only 0 and 1 are
    // calculated.
    switch (base.WalllinkerAgraffeType) {
    case 0: {
        r.line(2, "连墙件采用扣件与墙体连接。\r\n");
        const bool twin = base.fastenerType != 0;
        // A single or double fastener's slip capacity, taken from the edition's rules by
        // fastenerType.
        const double capacityOf = twin ? rules.doubleFastener : rules.singleFastener;
        const char* which = twin ? "双扣件" : "单扣件";
        if (!wind.isEmpty()) {
            o.checkMissing(r, QStringLiteral("连墙件扣件的抗滑计算"), wind);
        } else {
            const ReportText advice = twin
                ? ReportText(QStringLiteral("建议减少连墙件布置间距，或采用其他连接方式。\r\n"))
                : ReportText(QStringLiteral("建议减少连墙件布置间距，或采用双扣件连接，或采用其他连接方式。\r\n"));
            CalculationObject::Verdict v = y22
                ? CalculationObject::Verdict{ReportText("经过计算得到 γ$0$N$l$=", gNl, "不大于", which, "的抗滑承载力 ",
                                                        Dec{capacityOf, 1}, " kN，满足要求!"),
                                             ReportText("经过计算得到 γ$0$N$l$=", gNl, "大于", which, "的抗滑承载力 ",
                                                        Dec{capacityOf, 1}, " kN，不满足要求!"),
                                             advice}
                : CalculationObject::Verdict{
                    ReportText(QStringLiteral("经过计算得到 N$l$="), w.Nl, QStringLiteral("小于"), which,
                               QStringLiteral("的抗滑力 "), Dec{capacityOf, 1}, QStringLiteral(" kN，满足要求!")),
                    ReportText(QStringLiteral("经过计算得到 N$l$="), w.Nl, QStringLiteral("大于"), which,
                               QStringLiteral("的抗滑力 "), Dec{capacityOf, 1}, QStringLiteral(" kN，不满足要求!")),
                    advice};
            // A single fastener's conclusion also suggests using double fasteners.
            if (!twin) {
                v.conclusionAdvice
                    = ReportText(QStringLiteral("建议减少连墙件布置间距，或采用双扣件连接或采用其他连接方式。"));
            }
            // 2022 passes at equality, while 2001 needs strictly less.
            o.check(r, QStringLiteral("连墙件扣件的抗滑计算"), y22 ? gNl <= capacityOf : w.Nl < capacityOf, v);
        }
        picture("Door\\link.bmp");
        r.line(2, "                              扣件连接示意图");
        break;
    }
    case 1: {
        r.line(2, "连墙件采用焊接方式与墙体连接，对接焊缝强度计算公式如下");
        picture("door\\Wall2_σ.bmp");
        // The weld needs the wind force and the strengthening tube's d and t.
        const QStringList weld = lacks(wind + lacks({kStrengthTube}));
        if (!weld.isEmpty()) {
            missingLine("焊缝强度", weld);
            o.checkMissing(r, QStringLiteral("对接焊缝的抗拉或抗压强度计算"), weld);
        } else {
            r.line(2, "其中 N为连墙件的轴向拉力，N=", w.Nl, " kN；");
            r.line(2, "l$w$为连墙件的周长，取L$w$=pi×d=", w.Lw, " mm；");
            r.line(2, " t为连墙件的壁厚，t=", w.strength.t, " mm；");
            r.line(2, "f$t$或f$c$为对接焊缝的抗拉或抗压强度，取185.0 N/mm#2#；");
            if (y22) {
                r.line(2, "经过焊缝抗拉强度 σ=γ$0$N$l$/(l$w$t)= ", w.sigmaW, " N/mm#2#；", "\r\n");
            } else {
                r.line(2, "经过焊缝抗拉强度 σ=", 1e3 * w.Nl, " /( ", w.Lw, "×", w.strength.t, ")= ", w.sigmaW,
                       " N/mm#2#；", "\r\n");
            }
            o.check(r, QStringLiteral("对接焊缝的抗拉或抗压强度计算"),
                    y22 ? w.sigmaW <= kWeldStrength : w.sigmaW < kWeldStrength,
                    {ReportText(QStringLiteral("经过焊缝抗拉强度σ="), w.sigmaW, QStringLiteral("小于f$t$="),
                                Dec{kWeldStrength, 2}, QStringLiteral("； 对接焊缝的抗拉或抗压强度计算满足要求!")),
                     ReportText(QStringLiteral("经过焊缝抗拉强度σ="), w.sigmaW, QStringLiteral("大于f$t$="),
                                Dec{kWeldStrength, 2}, QStringLiteral("； 对接焊缝的抗拉或抗压强度计算不满足要求!")),
                     ReportText(QStringLiteral("建议减少连墙件布置间距，或采用其他连接方式。\r\n"))});
        }
        picture("door\\link2.bmp");
        r.line(4, "连墙件对接焊缝连接示意图");
        break;
    }
    case 2:
        r.line(2, "连墙件采用普通螺栓连接，普通螺栓计算参见《施工计算手册》钢结构部分。\r\n");
        picture("door\\link3.bmp");
        r.line(2, "                              连墙件普通螺栓连接示意图");
        break;
    case 3:
        r.line(2, "连墙件采用膨胀螺栓连接，预埋铁的计算参见《施工计算手册》钢结构部分。");
        picture("Door\\link4.bmp");
        r.line(2, "                              连墙件膨胀螺栓连接示意图");
        break;
    default:
        o.inputError(r,
                     ReportText(QStringLiteral("连墙件连接方式(baseparaOfdoor.WalllinkerAgraffeType = "),
                                Int{base.WalllinkerAgraffeType}, QStringLiteral(")设置有误，无法进行连接计算！")),
                     ReportText(QStringLiteral("请重新选择连墙件的连接方式。")));
    }
}

void DoorBook::writeFoundation2022()
{
    // JGJ/T 128-2019 §5.5.1–5.5.3: standard values against the characteristic value, no γ0.
    const QStringList forces = deadLacking();
    const FoundationSettings& g = o.GroundWorkPara;
    r.line(2, "立杆基础底面的平均压力应满足下式的要求\r\n");
    r.line(2, "             p = N$k$/A$d$ ≤ f$a$  \r\n");
    // A pad larger than the maximum was cut to it in computeRest, and this line says so.
    if (A > rules.padMax) {
        r.line(2, "基础底面面积大于2×0.25 m#2#，取A$d$ = ", Dec{rules.padMax, 3}, " m#2#。");
    }
    if (forces.isEmpty()) {
        o.GroundWorkPara.p = w.p;
        r.line(2, "其中  p -- 一榀门架立杆基础底面的平均压力 (kN/m#2#)，p = N$k$/A$d$ = ", w.Nk, "/", w.Ad, " = ", w.p,
               "；");
        r.line(2, "      N$k$ -- 作用于一榀门架立杆的轴向力标准值 (kN)：N$k$ = N/γ$u$ = ", w.N, "/", rules.gammaU,
               " = ", w.Nk, "；");
    } else {
        missingLine("其中  p -- 一榀门架立杆基础底面的平均压力 (kN/m#2#)", forces);
    }
    // fg is written back even when p cannot be formed.
    o.GroundWorkPara.fg = w.fg;
    r.line(2, "      A$d$ -- 一榀门架立杆底座底面面积 (m#2#)；A$d$ =", w.Ad, "；");
    r.line(2, "     f$a$ -- 修正后的地基承载力特征值 (kN/m#2#)：f$a$ =", w.fg, "；", "\r\n");
    r.line(2, "                 f$a$= k$c$ × f$ak$ ；\r\n");
    r.line(2, "其中  k$c$ -- 地基承载力修正系数：k$c$ = ", g.Kc, "；");
    r.line(2, "     f$ak$ -- 地基承载力特征值：f$ak$ = ", g.fgk, "；", "\r\n");
    if (!forces.isEmpty()) {
        o.checkMissing(r, QStringLiteral("地基承载力的计算"), forces);
        return;
    }
    o.check(r, QStringLiteral("地基承载力的计算"), w.p <= w.fg,
            {ReportText(QStringLiteral("地基承载力的计算满足要求!")),
             ReportText(QStringLiteral("地基承载力的计算不满足要求!")),
             ReportText(QStringLiteral("建议减少搭设高度，或加固地基土。\r\n"))});
}

void DoorBook::writeFoundation()
{
    if (y22) {
        writeFoundation2022();
        return;
    }
    // The 2001 pressure uses N, whose wind form needs w_k, so wind values count here too.
    const QStringList forces = lacks(deadLacking() + windLacking());
    const FoundationSettings& g = o.GroundWorkPara;
    r.line(2, "立杆基础底面的平均压力应满足下式的要求\r\n");
    r.line(2, "             p ≤ f$g$  \r\n");
    if (forces.isEmpty()) {
        o.GroundWorkPara.p = w.p;
        r.line(2, "其中  p -- 立杆基础底面的平均压力 (kN/m#2#)，p = N/A，p = ", w.p, "；");
        r.line(2, "      N -- 上部结构传至基础顶面的轴向力设计值 (kN)：N =", w.N, "；");
    } else {
        missingLine("其中  p -- 立杆基础底面的平均压力 (kN/m#2#)", forces);
    }
    o.GroundWorkPara.fg = w.fg;
    r.line(2, "      A -- 基础底面面积 (m#2#)；A =", A, "；");
    r.line(2, "     f$g$ -- 地基承载力设计值 (kN/m#2#)：f$g$ =", w.fg, "；", "\r\n");
    r.line(2, "地基承载力设计值应按下式计算\r\n");
    r.line(2, "                 f$g$= k$c$ × f$gk$ ；\r\n");
    r.line(2, "其中  k$c$ -- 脚手架地基承载力调整系数：k$c$ = ", g.Kc, "；");
    r.line(2, "     f$gk$ -- 地基承载力标准值：f$gk$ = ", g.fgk, "；", "\r\n");
    if (!forces.isEmpty()) {
        o.checkMissing(r, QStringLiteral("地基承载力的计算"), forces);
        return;
    }
    o.check(r, QStringLiteral("地基承载力的计算"), w.p <= w.fg,
            {ReportText(QStringLiteral("地基承载力的计算满足要求!")),
             ReportText(QStringLiteral("地基承载力的计算不满足要求!")),
             ReportText(QStringLiteral("建议减少搭设高度，或加固地基土。\r\n"))});
}

void DoorBook::write()
{
    // Clears results left by any earlier book from this object, so lacking names, bad entries and
    // bands start empty.
    w = DoorWork{};
    // Entries are held before the lookups and sums, because the loads divide by them.
    holdEntries();
    lookUp();
    computeLoads();
    computeFrame();
    computeRest();

    // Section 一 also reports the held and out-of-range entries and then the lacking reference
    // values, after the parameters.
    runSection("WriteDoorParameters  error!", [&] {
        writeParameters();
        reportEntries();
        o.writeLacking(r, w.lacking);
        picture("door\\门架侧立面.bmp");
        r.addBlankLine();
        picture("door\\门架正立面.bmp");
        r.addBlankLine();
    });
    r.addText(QStringLiteral("二、脚手架荷载标准值:\r\n"), 1, 1);
    runSection("CalDoorLoads  error!", [&] {
        r.line(2, "作用于脚手架的荷载包括静荷载、活荷载和风荷载。\r\n");
        r.line(2, "1.静荷载计算\r\n");
        r.line(2, "静荷载标准值包括以下内容：");
        // Dead loads are listed only when no bad entry reaches them; the live and wind writers
        // test their own parts inside.
        if (!notComputed(kDeadPart)) {
            writeFittings();
            writeBracing();
        }
        writeLive();
        writeWind();
    });
    r.addText(QStringLiteral("三、立杆的稳定性计算:\r\n"), 1, 1);
    if (!notComputed(kStabilityPart)) {
        runSection("CalDoorStability  error!", [&] { writeStability(); });
    }
    r.addText(QStringLiteral("四、最大搭设高度的计算:\r\n"), 1, 1);
    if (!notComputed(kHeightPart)) {
        runSection("CalDoorMaxHeight  error!", [&] { writeHeight(); });
    }
    r.addText(QStringLiteral("五、连墙件的计算:\r\n"), 1, 1);
    if (!notComputed(kTiePart)) {
        runSection("CalDoorWallTie  error!", [&] { writeTie(); });
    }
    r.addText(QStringLiteral("六、立杆的地基承载力计算:\r\n"), 1, 1);
    if (!notComputed(kFoundationPart)) {
        runSection("CalDoorFoundation  error!", [&] { writeFoundation(); });
    }
    // Section 七 comes last, after every check above.
    if (o.HasConclusion) {
        r.addText(QStringLiteral("七、结论和建议:\r\n"), 7, 1);
        o.flushConclusions(r);
    }
}

} // namespace

// Entry point: the DoorBook lives only for this one call.
void writeDoorBook(DoorFrameScaffold& obj, ReportDocument& report)
{
    DoorBook(obj, report).write();
}

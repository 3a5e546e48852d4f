#include "DoorBook.h"

#include "TDoorScaffold.h"
#include "analysis/InputRanges.h"
#include "core/NumberText.h"
#include "core/YsError.h"
#include "refdata/Tdm1.h"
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
const QString kPhi = QStringLiteral("门架立杆稳定系数φ");
const QString kTiePhi = QStringLiteral("连墙件稳定系数φ");
const QString kWo = QStringLiteral("基本风压W$o$");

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
constexpr unsigned kAfterDead = kDeadPart | kStabilityPart | kHeightPart | kFoundationPart;
constexpr unsigned kAfterLive = kLivePart | kStabilityPart | kHeightPart | kFoundationPart;
constexpr unsigned kAfterWind = kWindPart | kStabilityPart | kHeightPart | kTiePart | kFoundationPart;

// The reference values each part rests on.
const std::initializer_list<QString> kDeadValues
    = {kFrameWeight, kFittingWeights, kBracingTube, kHorizontalTube, kFastenerWeight};

constexpr double kHighBand = 45; // above it the adjustment factor k is 1.22
constexpr double kHeightCap = 60;
constexpr double kTieLength = 0.3; // m, the wall tie's length for its slenderness
constexpr double kTieExtraForce = 3.0;
constexpr double kWeldStrength = 185;

int rounded(double x)
{
    return static_cast<int>(roundHalfEven(x));
}

class DoorBook
{
public:
    DoorBook(TDoorScaffold& o, ReportDocument& r)
        : o(o)
        , r(r)
        , w(o.Work)
        , base(o.BaseParaOfDoor)
        , st(o.StaticLoadOfDoor)
        , n(o.OtherLoad.ConstructFloor)
        , A(o.GroundWorkPara.A)
    { }

    void write();

private:
    TDoorScaffold& o;
    ReportDocument& r;
    DoorWork& w;
    // Working copies: an entry held to its minimum changes the book, not the object.
    TBaseParaOfDoor base;
    TStaticLoadOfDoor st;
    int n;
    double A;
    double wo = 0;
    double H = 0; // the erection height (m)
    // Entries held to their minimum (or 0), and the others with their ranges, reported after the parameters.
    struct HeldEntry
    {
        QString name;
        double stored, used;
    };
    std::vector<HeldEntry> heldEntries;
    std::vector<EntryCheck> entries;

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
    bool notComputed(unsigned part) { return NotComputed(r, w.badEntries, part); }
    void picture(const char* name) { r.AddPicture(o.PicPath + QString::fromUtf8(name), 4); }
    void missingLine(const char* symbol, const QStringList& lacking)
    {
        WriteMissingLine(r, ReportText(symbol), lacking);
    }
    QStringList deadLacking() const { return lacks(kDeadValues); }
    QStringList windLacking() const { return lacks({kWo}); }
    QStringList frameLacking() const { return lacks({kStandTube, kStrengthTube, kPhi}); }
    bool windLayoutKnown() const { return base.WalllinkerLay <= 1; }
};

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
        if (!(field >= range.min)) {
            held(name, field, range.min);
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
    constexpr unsigned kAll = kAfterDead | kAfterWind | kTiePart;
    entries.push_back({QStringLiteral("脚手架搭设高度(baseparaOfdoor.High)"), base.High, R::doorHeight,
                       kStabilityPart | kHeightPart | kFoundationPart});
    divisor(QStringLiteral("门架宽度b(baseparaOfdoor.b)"), base.b, R::doorLength, kAfterLive);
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
    entries.push_back(
        {QStringLiteral("风荷载高度变化系数μ$z$(WindLoad.Uz)"), o.WindLoad.Uz, R::doorWindFactor, kAfterWind});
    entries.push_back(
        {QStringLiteral("风荷载体型系数μ$s$(WindLoad.Us)"), o.WindLoad.Us, R::doorWindFactor, kAfterWind});
    entries.push_back({QStringLiteral("施工均布荷载(LiveLoad.ConstructSTDValue)"), o.LiveLoad.ConstructSTDValue,
                       R::doorConstructionLoad, kAfterLive});
    count(QStringLiteral("同时施工层数(otherLoad.ConstructFloor)"), n, R::doorSetCount, kAfterLive);
    const QString s = QStringLiteral("(StaticLoadOfDoor.");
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
    for (int f = 0; f < kFittingCount; ++f) {
        TfittingsWeightPerStep& fitting = st.FittingsWPerStep[static_cast<DoorFitting>(f)];
        if (fitting.Num < 0) {
            held(fitting.caption + QStringLiteral("的数量(FittingsWPerStep.")
                     + QString::fromUtf8(doorFittings()[static_cast<size_t>(f)].record) + QStringLiteral(".Num)"),
                 fitting.Num, 0);
            fitting.Num = 0;
        }
    }
    entries.push_back({QStringLiteral("地基承载力标准值(GroundWorkPara.fgk)"), o.GroundWorkPara.fgk, R::bearingCapacity,
                       kFoundationPart});
    divisor(QStringLiteral("基础底面扩展面积(GroundWork.a)"), A, R::baseArea, kFoundationPart, false);
    entries.push_back(
        {QStringLiteral("基础降低系数(GroundWorkPara.Kc)"), o.GroundWorkPara.Kc, R::bearingReduction, kFoundationPart});
}

// The lines of the entries held or found wrong, after section 一's parameters.
void DoorBook::reportEntries()
{
    for (const HeldEntry& e : heldEntries) {
        const QString used = e.stored < 0 && e.used == 0 ? QStringLiteral("小于0，按0计算！")
                                                         : QStringLiteral("小于最小值") + realToText(e.used)
                + QStringLiteral("，按") + realToText(e.used) + QStringLiteral("计算！");
        o.InputError(r,
                     ReportText(QStringLiteral("参数“"), e.name, QStringLiteral("”的值"), realToText(e.stored), used),
                     ReportText(QStringLiteral("请在参数页面中重新输入该参数。")));
    }
    CheckEntries(o, r, entries, w.badEntries);
}

void DoorBook::lookUp()
{
    Tdm1& dm = dm1();
    auto tube = [&dm](int typeId, DoorTube& t) {
        const SqlRows row = dm.OpenSql(QStringLiteral("select * from TraitOfPoleOfDoor where typeid = ?"), {typeId});
        if (row.isEmpty()) {
            return;
        }
        t.d = row.number(0, QStringLiteral("d"));
        t.t = row.number(0, QStringLiteral("t"));
        t.A = row.number(0, QStringLiteral("A"));
        t.I = row.number(0, QStringLiteral("i"));
        t.i = row.number(0, QStringLiteral("iOfpole"));
        t.g = 1e-3 * 10 * row.number(0, QStringLiteral("m"));
        t.found = true;
    };
    tube(base.StandPoleSteelTubeT, w.stand);
    tube(base.StrengthPoleSteelTubeT, w.strength);
    tube(st.BridgingT, w.bracing);
    tube(st.HorStrengthPoleT, w.horizontal);
    auto fastener = [&dm](const QString& name) {
        const SqlRows row = dm.OpenSql(QStringLiteral("select * from deadWeightOfTheFittings where name = ?"), {name});
        return row.isEmpty() ? -1.0 : 1e-3 * row.number(0, QStringLiteral("deadweight"));
    };
    w.wR = fastener(QStringLiteral("直角扣件"));
    w.wS = fastener(QStringLiteral("旋转扣件"));

    // The frame's name and weight; the stored name stands when the type has no row.
    TfittingsWeightPerStep& frame = o.StaticLoadOfDoor.FittingsWPerStep[kDoorFrame];
    const SqlRows type = dm.OpenSql(QStringLiteral("select * from DoorFrameList where typeid = ?"), {base.TypeName});
    if (!type.isEmpty()) {
        frame.caption = type.text(0, QStringLiteral("DoorFrameName"));
    }
    // The other fittings' weights missing when the object was made are read again; the frame's is its type's.
    o.StaticLoadOfDoor.FittingsWPerStep.ReadMissingWeights();
    frame.Weight = TfittingsWeightPerStep::kNoWeight;
    try {
        const SqlRows weight
            = dm.OpenSql(QStringLiteral("select * from UnitWeightOfFittingsOfdoor where Name = ?"), {frame.caption});
        if (!weight.isEmpty()) {
            frame.Weight = weight.number(0, QStringLiteral("Value"));
        }
    } catch (const YsError&) {
        // A table that cannot be read lacks the weight; the book names it.
    }
    for (int f = 0; f < kFittingCount; ++f) {
        st.FittingsWPerStep.records[static_cast<size_t>(f)].caption
            = o.StaticLoadOfDoor.FittingsWPerStep.records[static_cast<size_t>(f)].caption;
        st.FittingsWPerStep.records[static_cast<size_t>(f)].Weight
            = o.StaticLoadOfDoor.FittingsWPerStep.records[static_cast<size_t>(f)].Weight;
    }

    w.woLookedUp = o.WindLoad.Wo < 0;
    wo = w.woLookedUp ? dm.basicWindPressure(o.WindLoad.District) : o.WindLoad.Wo;

    QStringList& lacking = w.lacking;
    auto need = [&lacking](bool missing, const QString& name) {
        if (missing && !lacking.contains(name)) {
            lacking << name;
        }
    };
    need(frame.weightMissing(), kFrameWeight);
    for (int f = kDoorFrame + 1; f < kFittingCount; ++f) {
        const TfittingsWeightPerStep& fitting = st.FittingsWPerStep[static_cast<DoorFitting>(f)];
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
        w.I = w.stand.I + w.strength.I * w.h1 / w.h0;
        w.i = std::sqrt(w.I / w.stand.A);
        for (DoorFrameCapacity* cap : {&w.normal, &w.high}) {
            cap->lambda = rounded(w.h0 * cap->k * 100 / w.i);
            cap->phi
                = dm.GetSqlValue(QStringLiteral("select Value from ValueOffyAboutFittings where x = ?"), {cap->lambda});
            need(missingValue(cap->phi), kPhi);
            cap->Nd = 0.1 * cap->phi * w.Aframe * DoorWork::f;
        }
    }
    if (!lacking.contains(kStrengthTube)) {
        w.lambdaT = rounded(1e3 * kTieLength / (10 * w.strength.i));
        w.phiT = dm.GetSqlValue(QStringLiteral("select Value from ValueOffyAboutFittings where x = ?"), {w.lambdaT});
        need(missingValue(w.phiT), kTiePhi);
    }
    need(!std::isfinite(wo) || wo < 0, kWo);
}

void DoorBook::computeLoads()
{
    const double h = base.h / 1000, la = base.la / 1000;
    const TTheFittingsOfDoor& fit = st.FittingsWPerStep;
    double T = 0;
    for (int f = 0; f < kFittingCount; ++f) {
        const TfittingsWeightPerStep& x = fit[static_cast<DoorFitting>(f)];
        double part = x.Num * x.Weight;
        if (f == kHorFrame) {
            part *= static_cast<double>(st.HorFrameStrideNum) / st.HorFrameStepNum;
        } else if (f == kScaffoldBoard) {
            part *= static_cast<double>(st.BoardOfScaffoldStrideNum) / st.BoardOfScaffoldStepNum;
        }
        if (x.Num > 0 && !x.weightMissing()) {
            T += part;
        }
    }
    w.T = T;
    w.NGk1 = T / h;
    w.tanA = (st.BridgingStepNum * h) / (st.BridgingStrideNum * la);
    const double cosA = 1 / std::sqrt(w.tanA * w.tanA + 1);
    w.gBr = 2 * w.bracing.g * (st.BridgingStrideNum * la) / cosA / (st.BridgingStepNum * h);
    w.gHs = st.HorStrengthPoleStrideNum * la * w.horizontal.g / (st.HorStrengthPoleStepNum * h);
    w.gF = (st.RightangleFastenerNumPerStride * w.wR + st.RotateFastenerNumPerStride * w.wS) / h;
    w.NGk2 = w.gBr + w.gHs + st.AppendixW + st.HandrailW + w.gF;
    w.NG = w.NGk1 + w.NGk2;
    w.NQ = o.LiveLoad.ConstructSTDValue * base.b * base.la * n * 1e-6;
    w.Wk = 0.7 * wo * o.WindLoad.Uz * o.WindLoad.Us;
}

void DoorBook::computeFrame()
{
    H = base.High;
    const int steps = base.WalllinkerLay == 0 ? 2 : 3; // a layout not in the list is worked as three steps
    w.VD = steps * base.h / 1000;
    w.HD = 3 * base.la / 1000;
    w.qk = w.Wk * base.la / 1000;
    w.N1 = 1.2 * w.NG * H + 1.4 * w.NQ;
    w.N2 = 1.2 * w.NG * H + 1.19 * (w.NQ + 2 * w.qk * w.VD * w.VD / (10 * base.b / 1000));
    w.N = w.N1 >= w.N2 ? w.N1 : w.N2;
    w.used = H <= kHighBand ? w.normal : w.high;
}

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
        w.Hallowed = std::min(std::max(w.heightsHigh.Hs, kHighBand), kHeightCap);
    } else {
        w.Hallowed = std::min(w.heights.Hs, kHeightCap);
    }
    w.Nw = 1.4 * w.Wk * w.VD * w.HD;
    w.Nl = w.Nw + kTieExtraForce;
    w.Nf = 1e2 * 0.85 * w.phiT * w.strength.A * DoorWork::f * 1e-3;
    w.Lw = M_PI * w.strength.d;
    w.sigmaW = 1e3 * w.Nl / (w.Lw * w.strength.t);
    w.p = w.N / A;
    w.fg = o.GroundWorkPara.Kc * o.GroundWorkPara.fgk;
}

void DoorBook::writeParameters()
{
    r.line(2, "门式钢管脚手架的计算参照《建筑施工门式钢管脚手架安全技术规范》（JGJ128-2000）、");
    r.line(2, "《建筑地基基础设计规范》(GB 50007-2002)、《建筑结构荷载规范》(GB 50009-2001)、");
    r.line(2, "《钢结构设计规范》(GB 50017-2003)等规范。");
    picture("Door\\geometry.bmp");
    r.line(2, "      1--立杆；2--立杆加强杆；3--横杆；4--横杆加强杆");
    r.line(2, "               计算门架的几何尺寸图\r\n");
    r.AddText(QStringLiteral("一、参数信息\r\n"), 1, 1);
    r.AddText(QStringLiteral("1.脚手架参数"), 4, 2);
    const TfittingsWeightPerStep& frame = st.FittingsWPerStep[kDoorFrame];
    r.line(2, "计算的脚手架搭设高度为", Dec{base.High, 1}, "米，门架型号采用", frame.caption, "，钢材采用Q235。");
    r.AddFormat(QStringLiteral("扣件连接方式:%s；"), 3, 2,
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
    r.AddFormat(QStringLiteral("连墙件布置参数:%s；"), 3, 2,
                {base.WalllinkerLay == 0 ? QStringLiteral("两步三跨") : QStringLiteral("三步三跨")});
    o.OtherLoad.WalllinkerVertDis = w.VD;
    o.OtherLoad.WalllinkerHoriDis = w.HD;
    const QStringList connections = TBaseParaOfDoor::connectionNames();
    r.AddFormat(QStringLiteral("连墙件连接方式:%s；"), 3, 2,
                {base.WalllinkerAgraffeType < connections.size()
                     ? connections[base.WalllinkerAgraffeType]
                     : QStringLiteral("设置有误(") + QString::number(base.WalllinkerAgraffeType) + QLatin1Char(')')});
    r.line(2, "连墙件的竖向间距", Dec{w.VD, 2}, "米，水平间距", Dec{w.HD, 2}, "米。");
    r.AddBlankLine();

    r.AddText(QStringLiteral("2.荷载参数"), 4, 2);
    const QString place = o.WindLoad.placeName();
    const QString woText = lacks({kWo}).isEmpty() ? FormatFixed(2, wo) : QStringLiteral("缺少取值");
    r.AddFormat(QStringLiteral("%s基本风压为%s，风荷载高度变化系数μ$z$为%0.2f，风荷载体型系数μ$s$为%0.2f；"), 3, 2,
                {place.isEmpty() ? QString() : place + QStringLiteral("，"), woText, o.WindLoad.Uz, o.WindLoad.Us});
    r.AddBlankLine();
    r.line(2, "施工均布荷载为", o.LiveLoad.ConstructSTDValue, "kN/m#2#，同时施工", Dec{static_cast<double>(n), 0},
           "层。");
    r.AddBlankLine();
    r.AddText(QStringLiteral("3.地基参数"), 4, 2);
    const QStringList soils = TGroundWorkPara::groundTypeNames();
    const int soil = o.GroundWorkPara.GroundType;
    r.AddFormat(QStringLiteral("地基土类型:%s；地基承载力标准值(kN/m#2#):%0.3f；"), 3, 2,
                {soil < soils.size() ? soils[soil] : QString(), o.GroundWorkPara.fgk});
    r.AddFormat(QStringLiteral("基础底面扩展面积(m#2#):%0.3f；基础降低系数:%0.2f。"), 3, 2, {A, o.GroundWorkPara.Kc});
    r.AddBlankLine();
}

void DoorBook::writeFittings()
{
    const TTheFittingsOfDoor& fit = st.FittingsWPerStep;
    r.line(2, "(1)脚手架自重产生的轴向力(kN/m)");
    r.line(2, "门架的每跨距内，每步架高内的构配件及其重量分别为：");
    // A count prints as a whole number when whole and with its fraction otherwise.
    auto count = [](double num) { return realToText(num); };
    auto weightOf = [](const TfittingsWeightPerStep& x) -> ReportText {
        return x.weightMissing() ? ReportText(QStringLiteral("缺少取值")) : ReportText(x.Num * x.Weight);
    };
    for (int f = 0; f < kFittingCount; ++f) {
        const TfittingsWeightPerStep& x = fit[static_cast<DoorFitting>(f)];
        const FittingInfo& info = doorFittings()[static_cast<size_t>(f)];
        if (f == kDoorFrame) {
            r.line(2, "      ", x.caption, "       ", count(x.Num), "榀           ", weightOf(x), " kN");
            continue;
        }
        if (f == kHorFrame || f == kScaffoldBoard) {
            const int step = f == kHorFrame ? st.HorFrameStepNum : st.BoardOfScaffoldStepNum;
            const int set = f == kHorFrame ? st.HorFrameStrideNum : st.BoardOfScaffoldStrideNum;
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
    r.line(2, "      tgα = ( ", Int{st.BridgingStepNum}, "×", h, " ) / ( ", Int{st.BridgingStrideNum}, "×", la,
           " ) = ", w.tanA);
    if (lacks({kBracingTube}).isEmpty()) {
        r.line(2, "      2 ×", w.bracing.g, "×", " ( ", Int{st.BridgingStrideNum}, "×", la, ")/cosα/(",
               Int{st.BridgingStepNum}, "×", h, " ) = ", w.gBr, " kN/m；", "\r\n");
    } else {
        missingLine("      剪刀撑每米高的钢管重", lacks({kBracingTube}));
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

void DoorBook::writeLive()
{
    r.line(2, "2.活荷载计算\r\n");
    if (notComputed(kLivePart)) {
        return;
    }
    o.LiveLoad.StandardValue = w.NQ;
    r.line(2, "活荷载为各施工层施工荷载作用于一榀门架产生的轴向力标准值总和。");
    r.line(2, "经计算得到，活荷载标准值 N$Q$ = ", w.NQ, " kN；", "\r\n");
}

void DoorBook::writeWind()
{
    r.line(2, "3 风荷载计算\r\n");
    if (notComputed(kWindPart)) {
        return;
    }
    r.line(2, "风荷载标准值应按照以下公式计算 ");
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

void DoorBook::writeStability()
{
    const QStringList dead = deadLacking();
    const QStringList wind = windLacking();
    r.line(2, "作用于一榀门架的轴向力设计值计算公式(不组合风荷载)");
    picture("Door\\2.1.bmp");
    if (dead.isEmpty()) {
        r.line(2, "其中 N$G$ -- 每米高脚手架的静荷载标准值，N$G$ = ", w.NG, " kN/m；");
    } else {
        missingLine("其中 N$G$ -- 每米高脚手架的静荷载标准值", dead);
    }
    r.line(2, "　　 N$Q$ -- 脚手架的活荷载标准值，N$Q$ = ", w.NQ, " kN；");
    r.line(2, "　　 H -- 脚手架的搭设高度，H = ", H, " m。");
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
    picture("Door\\2.4.bmp");
    picture("Door\\2.5.bmp");
    picture("Door\\2.6.bmp");
    const QStringList frame = frameLacking();
    const QStringList sections = lacks({kStandTube, kStrengthTube});
    if (frame.isEmpty()) {
        r.line(2, " 其中Φ-- 门架立杆的稳定系数,由长细比 kh$o$/i 查表得到，Φ =", w.used.phi, "；");
    } else {
        missingLine(" 其中Φ-- 门架立杆的稳定系数", frame);
    }
    r.line(2, "　　 k -- 调整系数，k=", w.used.k, "；");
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
    const QStringList all = lacks(forces + frame);
    if (!all.isEmpty()) {
        o.CheckMissing(r, QStringLiteral("立杆的稳定性计算"), all);
        return;
    }
    o.Check(r, QStringLiteral("立杆的稳定性计算"), w.N < w.used.Nd,
            {ReportText(QStringLiteral("立杆的稳定性计算 N < N$d$,满足要求!\r\n")),
             ReportText(QStringLiteral("立杆的稳定性计算 N > N$d$,不满足要求!\r\n")),
             ReportText(QStringLiteral("建议增加立杆或加强杆截面。\r\n"))});
}

void DoorBook::writeHeight()
{
    r.line(2, "组合风荷载时,脚手架搭设高度按照下式计算：");
    picture("Door\\3.1.bmp");
    r.line(2, "不组合风荷载时,脚手架搭设高度按照下式计算：");
    picture("Door\\3.2.bmp");
    const QStringList all = lacks(deadLacking() + windLacking() + frameLacking());
    if (!all.isEmpty()) {
        missingLine("按照稳定性计算的搭设高度 H$s$", all);
        o.CheckMissing(r, QStringLiteral("脚手架搭设高度的验算"), all);
        return;
    }
    auto band = [this](const DoorFrameCapacity& cap, const DoorHeights& hs, const char* symbol) {
        r.line(2, "调整系数 k = ", Dec{cap.k, 2}, "，长细比 kh$o$/i = ", Int{cap.lambda}, "，稳定系数 Φ = ", cap.phi,
               "，φAf = ", cap.Nd, " kN；");
        r.line(2, "不组合风荷载时 H$s1$ = ", Dec{hs.Hs1, 2}, "米，组合风荷载时 H$s2$ = ", Dec{hs.Hs2, 2}, "米；");
        r.line(2, "经计算得到，按照稳定性计算的搭设高度 ", symbol, " = ", Dec{hs.Hs, 2}, "米。", "\r\n");
    };
    band(w.normal, w.heights, "H$s$");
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
    o.Check(
        r, QStringLiteral("脚手架搭设高度的验算"), H <= w.Hallowed,
        {ReportText(QStringLiteral("脚手架搭设高度 H = "), Dec{H, 2}, QStringLiteral(" 米，不大于允许搭设高度 [H] = "),
                    Dec{w.Hallowed, 2}, QStringLiteral(" 米，满足要求！")),
         ReportText(QStringLiteral("脚手架搭设高度 H = "), Dec{H, 2}, QStringLiteral(" 米，大于允许搭设高度 [H] = "),
                    Dec{w.Hallowed, 2}, QStringLiteral(" 米，不满足要求！")),
         ReportText(QStringLiteral("建议降低搭设高度，或加大门架立杆、加强杆截面。"))});
}

void DoorBook::writeTie()
{
    if (!windLayoutKnown()) {
        o.InputError(r, ReportText(QStringLiteral("连墙件的布置或连接方式设置有误，按三步三跨计算！")),
                     ReportText(QStringLiteral("请重新选择连墙件的布置参数。")));
    }
    const QStringList wind = windLacking();
    r.line(2, "连墙件的轴向力设计值应按照下式计算：");
    picture("Door\\4.1.bmp");
    r.line(2, "其中  N$w$ -- 风荷载产生的连墙件轴向力设计值(kN)，应按照下式计算：");
    r.line(2, "              N$w$ = 1.4 × W$k$× H$1$ × L$1$ ");
    if (wind.isEmpty()) {
        r.line(2, "      W$k$ -- 风荷载基本风压值(kN/m#2#)：Wk = ", w.Wk, "；");
    } else {
        missingLine("      W$k$ -- 风荷载基本风压值(kN/m#2#)", wind);
    }
    r.line(2, "      H$1$ -- 连墙件的竖向间距(m)：H$1$ = ", w.VD, "；");
    r.line(2, "      L$1$-- 连墙件的水平间距(m)：L$1$ =", w.HD, "；");
    if (wind.isEmpty()) {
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
    if (!stability.isEmpty()) {
        o.CheckMissing(r, QStringLiteral("连墙件的设计计算"), stability);
    } else {
        o.Check(r, QStringLiteral("连墙件的设计计算"), w.Nl <= w.Nf,
                {ReportText(QStringLiteral("连墙件的设计计算满足要求!\r\n")),
                 ReportText(QStringLiteral("连墙件的设计计算不满足要求!\r\n")),
                 ReportText(QStringLiteral("建议减少连墙件布置间距。\r\n"))});
    }

    switch (base.WalllinkerAgraffeType) {
    case 0: {
        r.line(2, "连墙件采用扣件与墙体连接。\r\n");
        const bool twin = base.fastenerType != 0;
        const double capacityOf = twin ? 16 : 8;
        const char* which = twin ? "双扣件" : "单扣件";
        if (!wind.isEmpty()) {
            o.CheckMissing(r, QStringLiteral("连墙件扣件的抗滑计算"), wind);
        } else {
            const ReportText advice = twin
                ? ReportText(QStringLiteral("建议减少连墙件布置间距，或采用其他连接方式。\r\n"))
                : ReportText(QStringLiteral("建议减少连墙件布置间距，或采用双扣件连接，或采用其他连接方式。\r\n"));
            CalculationObject::Verdict v{
                ReportText(QStringLiteral("经过计算得到 N$l$="), w.Nl, QStringLiteral("小于"), which,
                           QStringLiteral("的抗滑力 "), Dec{capacityOf, 1}, QStringLiteral(" kN，满足要求!")),
                ReportText(QStringLiteral("经过计算得到 N$l$="), w.Nl, QStringLiteral("大于"), which,
                           QStringLiteral("的抗滑力 "), Dec{capacityOf, 1}, QStringLiteral(" kN，不满足要求!")),
                advice};
            if (!twin) {
                v.conclusionAdvice
                    = ReportText(QStringLiteral("建议减少连墙件布置间距，或采用双扣件连接或采用其他连接方式。"));
            }
            o.Check(r, QStringLiteral("连墙件扣件的抗滑计算"), w.Nl < capacityOf, v);
        }
        picture("Door\\link.bmp");
        r.line(2, "                              扣件连接示意图");
        break;
    }
    case 1: {
        r.line(2, "连墙件采用焊接方式与墙体连接，对接焊缝强度计算公式如下");
        picture("door\\Wall2_σ.bmp");
        const QStringList weld = lacks(wind + lacks({kStrengthTube}));
        if (!weld.isEmpty()) {
            missingLine("焊缝强度", weld);
            o.CheckMissing(r, QStringLiteral("对接焊缝的抗拉或抗压强度计算"), weld);
        } else {
            r.line(2, "其中 N为连墙件的轴向拉力，N=", w.Nl, " kN；");
            r.line(2, "l$w$为连墙件的周长，取L$w$=pi×d=", w.Lw, " mm；");
            r.line(2, " t为连墙件的壁厚，t=", w.strength.t, " mm；");
            r.line(2, "f$t$或f$c$为对接焊缝的抗拉或抗压强度，取185.0 N/mm#2#；");
            r.line(2, "经过焊缝抗拉强度 σ=", 1e3 * w.Nl, " /( ", w.Lw, "×", w.strength.t, ")= ", w.sigmaW, " N/mm#2#；",
                   "\r\n");
            o.Check(r, QStringLiteral("对接焊缝的抗拉或抗压强度计算"), w.sigmaW < kWeldStrength,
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
        o.InputError(r,
                     ReportText(QStringLiteral("连墙件连接方式(baseparaOfdoor.WalllinkerAgraffeType = "),
                                Int{base.WalllinkerAgraffeType}, QStringLiteral(")设置有误，无法进行连接计算！")),
                     ReportText(QStringLiteral("请重新选择连墙件的连接方式。")));
    }
}

void DoorBook::writeFoundation()
{
    const QStringList forces = lacks(deadLacking() + windLacking());
    const TGroundWorkPara& g = o.GroundWorkPara;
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
        o.CheckMissing(r, QStringLiteral("地基承载力的计算"), forces);
        return;
    }
    o.Check(r, QStringLiteral("地基承载力的计算"), w.p <= w.fg,
            {ReportText(QStringLiteral("地基承载力的计算满足要求!")),
             ReportText(QStringLiteral("地基承载力的计算不满足要求!")),
             ReportText(QStringLiteral("建议减少搭设高度，或加固地基土。\r\n"))});
}

void DoorBook::write()
{
    w = DoorWork{};
    holdEntries();
    lookUp();
    computeLoads();
    computeFrame();
    computeRest();

    runSection("WriteDoorParameters  error!", [&] {
        writeParameters();
        reportEntries();
        o.WriteLacking(r, w.lacking);
        picture("door\\门架侧立面.bmp");
        r.AddBlankLine();
        picture("door\\门架正立面.bmp");
        r.AddBlankLine();
    });
    r.AddText(QStringLiteral("二、脚手架荷载标准值:\r\n"), 1, 1);
    runSection("CalDoorLoads  error!", [&] {
        r.line(2, "作用于脚手架的荷载包括静荷载、活荷载和风荷载。\r\n");
        r.line(2, "1.静荷载计算\r\n");
        r.line(2, "静荷载标准值包括以下内容：");
        if (!notComputed(kDeadPart)) {
            writeFittings();
            writeBracing();
        }
        writeLive();
        writeWind();
    });
    r.AddText(QStringLiteral("三、立杆的稳定性计算:\r\n"), 1, 1);
    if (!notComputed(kStabilityPart)) {
        runSection("CalDoorStability  error!", [&] { writeStability(); });
    }
    r.AddText(QStringLiteral("四、最大搭设高度的计算:\r\n"), 1, 1);
    if (!notComputed(kHeightPart)) {
        runSection("CalDoorMaxHeight  error!", [&] { writeHeight(); });
    }
    r.AddText(QStringLiteral("五、连墙件的计算:\r\n"), 1, 1);
    if (!notComputed(kTiePart)) {
        runSection("CalDoorWallTie  error!", [&] { writeTie(); });
    }
    r.AddText(QStringLiteral("六、立杆的地基承载力计算:\r\n"), 1, 1);
    if (!notComputed(kFoundationPart)) {
        runSection("CalDoorFoundation  error!", [&] { writeFoundation(); });
    }
    if (o.HasConclusion) {
        r.AddText(QStringLiteral("七、结论和建议:\r\n"), 7, 1);
        o.FlushConclusions(r);
    }
}

} // namespace

void WriteDoorBook(TDoorScaffold& obj, ReportDocument& report)
{
    DoorBook(obj, report).write();
}

/*
 * Writes the calculation book for a fastener-type steel-tube scaffold in two editions, chosen by
 * `edition2022`, with every writer sharing one `ScaffoldContext`. `getParamsFromTable` comes
 * first: it looks up the tube section, gk, μ, φ, the fastener capacities and w0, and stores the
 * names it could not find in `c.work.lacking`. In the 2022 edition it also replaces entered values
 * in the context. `scaffoldEntries` and `checkEntryRanges` record out-of-range entries in
 * `c.work.badEntries`, which `partNotComputed` reads per part bit. The section writers then read
 * that shared state. `writeStandardLoads` must run before the stability, height, tie and
 * foundation writers, since they reuse its loads, N, Wk and Mw.
 */
#include "ScaffoldSections.h"

#include "core/NumberText.h"
#include "core/YsError.h"
#include "refdata/ReferenceData.h"
#include "report/CalculationObject.h"
#include "report/ReportDocument.h"
#include "report/Sketches.h"

#include <algorithm>
#include <cmath>

namespace ScaffoldSections {

namespace {

// Used as the advice text of every horizontal-bar strength and deflection check below.
const QString kGeneralAdvice = QStringLiteral("建议减少脚手架\"纵距\"或\"横距\"，或控制施工荷载。\r\n");

// The name is appended to `PicPath` exactly as given, so each caller supplies its own subfolder
// and backslash separators; the 4 is passed through unchanged.
void picture(ScaffoldContext& c, const char* name)
{
    c.r.addPicture(c.obj.PicPath + QString::fromUtf8(name), 4);
}

// A raw line's text: the pieces with their number forms, no indent and no markup.
template<class... Pieces> QString raw(const Pieces&... pieces)
{
    // Used where the text is kept rather than written at once: the gk notes collected by
    // `getGk2022`, lines passed to `addRawLine`, and the wall-tie layout sentence.
    return ReportText(pieces...).text();
}

// The load sketch of a horizontal bar.
void barSketch(ScaffoldContext& c, int n, bool threeSpan, double span, int originX, int originY)
{
    // Callers pass `threeSpan` true with origin (50, 100) for the ledger and false with (50, 80)
    // for the transverse bar; `span` is the transverse spacing in both.
    pasteBarSketch(c.r, n, threeSpan, span, originX, originY);
}

// What every horizontal-bar writer starts from: tube dead weight g (kN/m), board dead weight b (kN/m²),
// construction load Qk (kN/m²), the spacings la and lb (m) and the number n of lapped bars.
struct BarInputs
{
    // The field order matters: every bar writer unpacks a `BarInputs` with a structured binding by
    // position, as `[g, b, Qk, La, Lb, n]`.
    double g, b, Qk, La, Lb;
    int n;
};

BarInputs barInputs(const ScaffoldContext& c)
{
    // Brace initialisation follows the field order of `BarInputs`: pole dead weight, board dead
    // weight, construction load, La, Lb, then the lapped-bar count.
    return {c.work.pole.DeadWeightSTD, c.stat.ScaffoldBoardDeadWeight, c.live.ConstructSTDValue, c.ex.La, c.ex.Lb,
            c.ex.HPoleAgraffePoleCount};
}

int rounded(double x)
{
    // Converts the already-rounded value to int, so the cast drops no fraction; used for every
    // slenderness that indexes a φ table.
    return static_cast<int>(roundHalfEven(x));
}

// The standing tube's length factor K, effective length l0 = K·μ·h (m) and slenderness l0/i, rounded.
constexpr double kLengthFactor = 1.155;

double effectiveLength(const ScaffoldContext& c, double mu)
{
    // Metres, because h is in metres; e.g. μ = 1.5 and h = 1.8 give 1.155 × 1.5 × 1.8 = 3.1185 m.
    return kLengthFactor * mu * c.ex.h;
}

int standingTubeSlenderness(const ScaffoldContext& c, double mu, double iOfPole)
{
    // The 1e3 turns l0 from m into mm and the 10 turns i from cm into mm, so the ratio has no
    // unit; e.g. l0 = 3.1185 m and i = 1.58 cm give 3118.5 / 15.8 = 197.4, rounded to 197.
    return rounded(1e3 * effectiveLength(c, mu) / (10 * iOfPole));
}

bool missing(double v)
{
    return missingValue(v);
}

// Reads `c.work.lacking`, which `getParamsFromTable` stores, so every check below sees the same
// lookup result; an empty result means all the named values were found.
QStringList lacks(const ScaffoldContext& c, std::initializer_list<QString> names)
{
    return lackingAmong(c.work.lacking, names);
}

// A check that rests on the named values: when one is lacking, the check fails by the missing-data rule and the
// caller prints none of its numbers. Returns whether it failed so.
bool lackingFor(ScaffoldContext& c, const QString& check, std::initializer_list<QString> names)
{
    const QStringList lacking = lacks(c, names);
    // True only when some named value lacks and `checkMissing` returns false. If `checkMissing`
    // returns true, the caller carries on and prints its numbers.
    return !lacking.isEmpty() && !c.obj.checkMissing(c.r, check, lacking);
}

// The verdict of a check whose inputs include reference values: a lacking one fails it by the missing-data rule.
bool verdict(ScaffoldContext& c, bool ok, const QStringList& lacking, const QString& check,
             const CalculationObject::Verdict& v)
{
    // A lacking reference value overrides the computed `ok`: the verdict then comes from the
    // missing-data rule, with the indent of the pass text.
    if (!lacking.isEmpty()) {
        return c.obj.checkMissing(c.r, check, lacking, v.indent);
    }
    return c.obj.check(c.r, check, ok, v);
}

// Without the tube's section nothing of a bar can be computed: both its checks fail by the missing-data rule.
bool tubeLacking(ScaffoldContext& c, const QString& bar)
{
    // Only the tube's name is tested here; f and E are tested later, at the check that needs each.
    const QStringList lacking = lacks(c, {kTube});
    if (lacking.isEmpty()) {
        return false;
    }
    // These names must stay equal to those the bar writers pass to `verdict` and `lackingFor`, so
    // that each check is reported under one name.
    c.obj.checkMissing(c.r, bar + QStringLiteral("的强度计算"), lacking);
    c.obj.checkMissing(c.r, bar + QStringLiteral("的挠度计算"), lacking);
    return true;
}

// A value of a formula that cannot be computed: the symbol and what the tables lack, instead of a number.
void notComputed(ScaffoldContext& c, const char* symbol, std::initializer_list<QString> names)
{
    // Writes the symbol followed by what is lacking, so the reader sees where a number would
    // stand.
    writeMissingLine(c.r, ReportText(symbol), lacks(c, names));
}

// The layout the effective-length table is looked up with: two steps two spans counts as two steps three spans.
int muLayout(int lay)
{
    // Layout 2 (two steps, two spans) maps to 0; layouts 0 and 1 and any larger value pass through
    // unchanged. `getParamsFromTable`, `writeMuNote` and `stabilityCheck` all use it, so the three
    // agree on the μ row.
    return lay == 2 ? 0 : lay;
}

// n = 2 or 3 bars between two standing tubes are the only arrangements the formulas cover.
bool barCountValid(ScaffoldContext& c)
{
    const int n = c.ex.HPoleAgraffePoleCount;
    // Any other count, e.g. n = 4, writes an input error. The calling writer then returns right
    // after its uniform-load moment, so neither its strength nor its deflection verdict is
    // written.
    if (n == 2 || n == 3) {
        return true;
    }
    c.obj.inputError(
        c.r, ReportText(QStringLiteral("搭接的横杆根数为 "), Int{n}, QStringLiteral("，只能取2或3，无法计算！")),
        ReportText(QStringLiteral("请输入2或3。")));
    return false;
}

// The 2022 ranges of the construction load and the net's weight: from 0, as the code's floors raise what is below.
constexpr InputRange kConstructionLoad2022{0, InputRanges::constructionLoad.max};
// Both ranges keep the standard maximum but start at 0: an entry below the 2022 floor is accepted
// here and raised by `applyRules2022` instead of being refused.
constexpr InputRange kNetWeight2022{0, InputRanges::safetyNetDeadWeight.max};

bool edition2022(const ScaffoldContext& c)
{
    // Every edition-dependent branch in this file goes through this test;
    // `c.rules.foundationStandard`, `safetyGrade` and `heightReduction` are separate switches in
    // `c.rules`.
    return c.rules.edition == kEdition2022;
}

// The 2022 values that stand in place of entered ones (the context holds copies then): the railing's weight, μz
// and w0 from their tables, the floors of the net and the construction load, the safety grade and γ0.
void applyRules2022(ScaffoldContext& c, QStringList& lacking)
{
    ReferenceData& dm = referenceData();
    ScaffoldWork& w = c.work;
    const ScaffoldRules& rules = c.rules;
    // Without `safetyGrade`, `gradeOne` and `gamma0` keep whatever `ScaffoldWork` already held.
    if (rules.safetyGrade) {
        // The comparison is strict, so a height equal to `gradeTwoHeight` stays grade two. The row
        // depends on whether a ground object exists, and `writeParameters` uses the same row.
        w.gradeOne = c.ex.high > rules.gradeRow(c.ground != nullptr).gradeTwoHeight;
        w.gamma0 = w.gradeOne ? 1.1 : 1.0;
    }

    // The railing weight is looked up by `BalusterType` and stored over the entered weight even
    // when it is missing, so later writers test `missing(c.stat.BalusterDeadWeight)` to decide
    // whether to print it.
    const double rail = dm.typeValue(rules.railTable, c.stat.BalusterType);
    if (missingValue(rail)) {
        lacking << kRail;
    }
    c.stat.BalusterDeadWeight = rail;
    // A value out of the page's range is not raised: it stays as entered, so that its input error is reported and
    // nothing resting on it is computed.
    w.netEntered = c.stat.SafeWareDeadWeight;
    // `netEntered` keeps the entered weight so that `writeStandardLoads` can tell whether the
    // floor raised it; the floor `netMin` is applied only to an in-range entry.
    if (kNetWeight2022.holds(w.netEntered)) {
        c.stat.SafeWareDeadWeight = std::max(c.stat.SafeWareDeadWeight, rules.netMin);
    }

    // `qkEntered` keeps the entered load for the parameter list. For example, with an entered 2
    // kN/m² and a table floor of 3, Qk becomes 3 and `qkFloor` records 3; a floor at or below the
    // entry changes nothing.
    w.qkEntered = c.live.ConstructSTDValue;
    const double floor
        = dm.getSqlValue(QStringLiteral("select Value from ConstructingloadSTD where TypeId = ?"), {c.live.Purpose});
    // Three conditions must all hold: a floor was found for the purpose, it exceeds the entry, and
    // the entry lies in the 2022 range.
    if (!missingValue(floor) && floor > w.qkEntered && kConstructionLoad2022.holds(w.qkEntered)) {
        w.qkFloor = floor;
        c.live.ConstructSTDValue = floor;
    }
    // Uses Qk after any raise; e.g. two layers at 3 kN/m² give 6, then raised to
    // `workingLayersTotalMin` if that is larger. A single layer keeps n·Qk, and zero layers give
    // 0.
    const int n = c.other.ConstructFloor;
    const double total = n * c.live.ConstructSTDValue;
    w.layersTotal = n >= 2 ? std::max(total, rules.workingLayersTotalMin) : total;

    // A terrain class or a height the entries refuse is reported there, not as a missing value.
    if (c.wind.Coarse <= 3 && c.wind.High > 0) {
        // Only for a terrain class up to 3 and a positive height. Otherwise `Uz` keeps its entered
        // value, and the entry check reports the bad class or height.
        c.wind.Uz = dm.heightFactor(rules.uzTable, c.wind.High, c.wind.Coarse);
        // A missing μz is listed only when wind is taken into account, so a scaffold without wind
        // is never stopped by it.
        if (c.windLoadValid && missingValue(c.wind.Uz)) {
            lacking << kUz;
        }
    }
    if (c.ground) {
        // GroundType 4 selects row 1 of the ground table, every other type row 0; the result is
        // the factor `foundation2022` multiplies into fgk.
        w.fgFactor = dm.typeValue(rules.groundTable, c.ground->GroundType == 4 ? 1 : 0);
        if (missingValue(w.fgFactor)) {
            lacking << kGround;
        }
    }
}

} // namespace

// Returns `kNoRow` in three cases: when the table has no name, when it has no rows (min(la) is
// null), or when la lies above the table or h below it. A la below the table is raised to its
// minimum and an h above it is lowered to its maximum, each with a note. For example, if laMin
// were 1.2, an la of 1.0 would be looked up at 1.2. la is tested before h, so both notes can
// appear together.
double getGk2022(const ScaffoldRules& rules, int lineCount, double h, double la, double d, QStringList* notes)
{
    ReferenceData& dm = referenceData();
    const QString table = dm.tableName(rules.gkTable);
    if (table.isEmpty()) {
        return ReferenceData::kNoRow;
    }
    const SqlRows range = dm.openSql(
        QStringLiteral("select min(la) as laMin, max(la) as laMax, min(h) as hMin, max(h) as hMax from %1").arg(table));
    // `min()` over an empty table yields one row holding null, hence the null test as well as the
    // empty test.
    if (range.isEmpty() || range.value(0, QStringLiteral("laMin")).isNull()) {
        return ReferenceData::kNoRow;
    }
    const double laMin = range.number(0, QStringLiteral("laMin"));
    const double laMax = range.number(0, QStringLiteral("laMax"));
    const double hMin = range.number(0, QStringLiteral("hMin"));
    const double hMax = range.number(0, QStringLiteral("hMax"));
    QStringList ignored;
    // With no list given, notes go to a local list and are dropped, so the range checks below need
    // no null tests.
    QStringList& lines = notes ? *notes : ignored;
    // Set only on the sides where the table has no value at its edge; the notes are still
    // collected, so the reason is printed.
    bool beyond = false;
    if (la < laMin) {
        lines << raw("纵距", Dec{la, 2}, "m小于JGJ 130-2011表A.0.1的最小纵距", realToText(laMin), "m，g$k$按",
                     realToText(laMin), "m取值（偏于安全）；");
        la = laMin;
    } else if (la > laMax) {
        lines << raw("纵距", Dec{la, 2}, "m超出JGJ 130-2011表A.0.1的范围(", realToText(laMin), "～", realToText(laMax),
                     "m)，表中无相应的g$k$；");
        beyond = true;
    }
    if (h > hMax) {
        lines << raw("步距", Dec{h, 2}, "m大于JGJ 130-2011表A.0.1的最大步距", realToText(hMax), "m，g$k$按",
                     realToText(hMax), "m取值（偏于安全）；");
        h = hMax;
    } else if (h < hMin) {
        lines << raw("步距", Dec{h, 2}, "m超出JGJ 130-2011表A.0.1的范围(", realToText(hMin), "～", realToText(hMax),
                     "m)，表中无相应的g$k$；");
        beyond = true;
    }
    // `gkFor51` is passed through unchanged to select the 2022 variant of `getGk`.
    return beyond ? ReferenceData::kNoRow : dm.getGk(table, lineCount, h, la, d, rules.gkFor51);
}

// Fills `c.work` with every table value the book needs and returns the names that could not be
// found; the same list is stored in `w.lacking`. In the 2022 edition it then calls
// `applyRules2022`, which overwrites entered values in the context, so this must run before any
// writer prints parameters or loads.
QStringList getParamsFromTable(ScaffoldContext& c)
{
    ScaffoldWork& w = c.work;
    ReferenceData& dm = referenceData();
    const bool y2022 = edition2022(c);
    if (y2022) {
        // The 2022 table gives both capacities, at index 0 (single fastener) and index 1 (double
        // fastener). The older edition reads only Rc1 here; its Rc2 is set in `writeFastenerSlip`.
        w.fastener.Rc1 = dm.typeValue(c.rules.fastenerTable, 0);
        w.fastener.Rc2 = dm.typeValue(c.rules.fastenerTable, 1);
    } else {
        w.fastener.Rc1
            = dm.getSqlValue(QStringLiteral("select Value from SupportForceOfFastenerAndBase where typeid = ?"), {1});
    }
    TubeSection& tube = w.pole;
    // `tube` refers to `w.pole`, so the section properties (A, W, I, i, d, t, dead weight) land
    // there directly.
    dm.getPoleTrait(c.ex.TubeType, tube);
    w.pole.E = dm.getSqlValue(QStringLiteral("select Value from IntensionAndFlexibilityOfSteel where Name = ?"),
                              {QStringLiteral("E")});
    // The 2022 table's edges are named in section 一 (gkNotes).
    w.pole.gk = y2022 ? getGk2022(c.rules, c.ex.LineCount, c.ex.h, c.ex.La, w.pole.d, &w.gkNotes)
                      : dm.getGk(c.ex.LineCount, c.ex.h, c.ex.La, w.pole.d);
    w.pole.f = dm.getSqlValue(QStringLiteral("select Value from IntensionAndFlexibilityOfSteel where Name = ?"),
                              {QStringLiteral("f")});
    // μ depends on the row count, the mapped tie layout and Lb; `stabilityCheck` looks it up again
    // with the same arguments.
    w.pole.mu = dm.getMu(c.ex.LineCount, muLayout(c.ex.WalllinkerLay), c.ex.Lb);
    if (y2022) {
        // The 10-year value of the chosen city; the entered one only when no city is chosen.
        w.woLookedUp = !c.wind.District.isEmpty();
        if (w.woLookedUp) {
            c.wind.Wo = dm.basicWindPressure(c.rules.woTable, c.wind.District);
        }
    } else {
        // The older edition treats a stored w0 of -1 as a request to look it up from the district.
        // `woLookedUp` also tells `scaffoldEntries` to skip the range check of a w0 that came from
        // the table.
        w.woLookedUp = c.wind.Wo == -1;
        if (w.woLookedUp) {
            c.wind.Wo = dm.basicWindPressure(c.wind.District);
        }
    }
    // LineCount 0 is a single row; every other value takes the double-row force.
    w.tie.N0 = c.ex.LineCount == 0 ? c.rules.tieN0Single : c.rules.tieN0Double;
    // The tie's length is the inner row's distance from the wall: metres to mm over i from cm to
    // mm. E.g. 0.3 m and i = 1.58 cm give 300 / 15.8 = 19.0, rounded to 19, the x looked up for φ.
    w.tie.lambda = rounded(1e3 * c.ex.HPoleOuterLen / (10 * w.pole.iOfPole));
    w.tie.phi = dm.getSqlValue(QStringLiteral("select Value from ValueOffyAboutFittings where x = ?"), {w.tie.lambda});

    QStringList lacking;
    // Appends the name once per missing value; several values share a name (kRc), which `contains`
    // guards below.
    auto need = [&](double v, const QString& name) {
        if (missing(v)) {
            lacking << name;
        }
    };
    need(w.fastener.Rc1, kRc);
    // In 2022 the double capacity is needed only for double fasteners, and it is not added when
    // Rc1 already put kRc in the list.
    if (y2022 && c.ex.fastenerType == 1 && !lacking.contains(kRc)) {
        need(w.fastener.Rc2, kRc);
    }
    // Only A stands for the tube section here; the other section properties are not tested
    // separately.
    need(w.pole.A, kTube);
    need(w.pole.E, kE);
    need(w.pole.f, kF);
    need(w.pole.gk, kGk);
    need(w.pole.mu, kMu);
    // If μ or i is missing, φ is neither looked up nor listed; the missing μ is already listed as
    // kMu.
    if (!missing(w.pole.mu) && !missing(w.pole.iOfPole)) {
        // φ of the standing tube's slenderness, so a slenderness beyond the table is named with the others.
        w.pole.lambda = standingTubeSlenderness(c, w.pole.mu, w.pole.iOfPole);
        // The φ found here is looked up again in `stabilityCheck`; here it serves only to list a
        // slenderness beyond the φ table among the lacking values.
        w.pole.phi = dm.getPhi(w.pole.lambda);
        need(w.pole.phi, kPhi);
    }
    need(w.tie.phi, kTiePhi);
    // Without wind, a missing w0 stops nothing.
    if (c.windLoadValid) {
        need(c.wind.Wo, kWo);
    }
    // Runs after the lookups so that its own lacking names (railing, μz, ground factor) are
    // appended to the same list.
    if (y2022) {
        applyRules2022(c, lacking);
    }
    // Stored before returning so that `lacks()` in every later section sees exactly this list.
    w.lacking = lacking;
    return lacking;
}

// Needs `getParamsFromTable` to have run first: it prints d and t of the tube, the safety grade,
// `qkEntered`, `layersTotal`, gk and the ground factor from `c.work`. The parameter list has four
// groups, or five when a ground object exists. The table edges are reported separately by
// `writeLookupNotes`.
void writeParameters(ScaffoldContext& c, const ParameterTexts& texts)
{
    ReportDocument& r = c.r;
    const ScaffoldSettings& ex = c.ex;
    // Indexed with 1 only when the type is 1; every other value shows the single fastener.
    const QString fasteners[] = {QStringLiteral("单扣件"), QStringLiteral("双扣件")};
    r.addText(QStringLiteral("1.脚手架参数"), 4, 2);
    r.line(2, "搭设尺寸为：立杆的纵距为 ", Dec{ex.La, 2}, "米，立杆的横距为", Dec{ex.Lb, 2}, "米，立杆的步距为",
           Dec{ex.h, 2}, " 米；");
    // LineCount 0 reads as a single row and any other value as a double row, matching the N0 and
    // slenderness choices elsewhere.
    r.line(2, ex.LineCount == 0 ? "计算的脚手架为单排脚手架" : "计算的脚手架为双排脚手架", "搭设高度为 ",
           Dec{ex.high, 1}, " 米，立杆采用单立管；");
    r.addFormat(QStringLiteral("内排架距离墙长度为%0.2f米；"), 3, 2, {ex.HPoleOuterLen});
    // `HPoleAgraffeLay` 0 means the transverse bars lie on top; any other value prints the
    // ledger-on-top sentence.
    r.text(3, 2,
           ex.HPoleAgraffeLay == 0 ? "小横杆在上，搭接在大横杆上的小横杆根数为 "
                                   : "大横杆在上，搭接在小横杆上的大横杆根数为 ",
           Int{ex.HPoleAgraffePoleCount}, "；");
    r.line(2, "采用的钢管类型为 Φ", realToText(c.work.pole.d), "×", Short{c.work.pole.t}, "； ");
    r.addFormat(QStringLiteral("横杆与立杆连接方式为%s；扣件抗滑承载力系数为 %0.2f；"), 3, 2,
                {fasteners[ex.fastenerType == 1 ? 1 : 0], ex.fasternerCoefficient});
    QString layout;
    // Vertical spacing is steps·h and horizontal spacing is spans·La. E.g. case 0 with h = 1.8 and
    // La = 1.5 gives 3.6 m and 4.5 m; `writeWallTie` derives its windward area from the same step
    // and span counts.
    switch (ex.WalllinkerLay) {
    case 0:
        layout = raw("连墙件采用两步三跨，竖向间距 ", Dec{2 * ex.h, 2}, " 米，水平间距", Dec{3 * ex.La, 2}, " 米，");
        break;
    case 1:
        layout = raw("连墙件采用三步三跨，竖向间距 ", Dec{3 * ex.h, 2}, " 米，水平间距", Dec{3 * ex.La, 2}, " 米，");
        break;
    case 2:
        layout = raw("连墙件采用两步两跨，竖向间距 ", Dec{2 * ex.h, 2}, " 米，水平间距", Dec{2 * ex.La, 2}, " 米，");
        break;
    default:
        layout = QStringLiteral("连墙件设置出错！");
    }
    const QString connections[] = {QStringLiteral("扣件连接；"), QStringLiteral("焊缝连接；"),
                                   QStringLiteral("螺栓连接；"), QStringLiteral("膨胀螺栓连接；")};
    // An unknown connection type prints no connection text; the error is raised just below.
    const QString connection = ex.WalllinkerAgraffeType < 4 ? connections[ex.WalllinkerAgraffeType] : QString();
    r.addFormat(QStringLiteral("%s采用%s"), 3, 2, {layout, connection});
    // This is the only input error for these settings: `writeWallTie` returns silently for a
    // layout above 2 and its switch ignores an unknown connection type, relying on this message.
    if (ex.WalllinkerLay > 2 || ex.WalllinkerAgraffeType > 3) {
        c.obj.inputError(r, ReportText(QStringLiteral("连墙件的布置或连接方式设置有误，无法计算连墙件！")),
                         ReportText(QStringLiteral("请重新选择连墙件的布置和连接方式。")));
    }
    // The tie's fastener kind matters only for a fastener connection (type 0).
    if (ex.WalllinkerAgraffeType == 0) {
        r.addFormat(QStringLiteral("连墙件连接方式为%s；"), 3, 2, {fasteners[ex.WallLinkerType == 1 ? 1 : 0]});
    }
    const bool y2022 = edition2022(c);
    // Uses the same `gradeRow` choice as `applyRules2022`, so the printed height limit is the one
    // that decided the grade.
    if (c.rules.safetyGrade) {
        const ScaffoldWork& w = c.work;
        const ScaffoldRules::GradeRow& grade = c.rules.gradeRow(c.ground != nullptr);
        r.line(2, "脚手架安全等级为", w.gradeOne ? "Ⅰ" : "Ⅱ", "级，结构重要性系数γ$0$=", Dec{w.gamma0, 1},
               "(GB 51210-2016表3.2.1、表3.2.3：", grade.row, "搭设高度", Dec{ex.high, 1}, "米",
               w.gradeOne ? "大于" : "不大于", realToText(grade.gradeTwoHeight), "米)；");
    }
    r.addBlankLine();

    r.addText(QStringLiteral("2.活荷载参数"), 4, 2);
    const QStringList purposes = LiveLoads::purposeNames();
    // Purpose 0 and 1 pick their own names; every other value shows the third name.
    const QString purpose = c.live.Purpose == 0 ? purposes[0] : (c.live.Purpose == 1 ? purposes[1] : purposes[2]);
    // The older edition prints Qk as stored. The 2022 edition prints the entered value, because
    // `applyRules2022` may have raised the stored one to its floor.
    if (!y2022) {
        r.addFormat(QStringLiteral("施工荷载均布参数(kN/m#2#):%0.3f；脚手架用途:%s；"), 3, 2,
                    {c.live.ConstructSTDValue, purpose});
        r.addFormat(QStringLiteral("同时施工层数:%d；"), 3, 2, {c.other.ConstructFloor});
    } else {
        const ScaffoldWork& w = c.work;
        r.addFormat(QStringLiteral("施工荷载均布参数(kN/m#2#):%0.3f；脚手架用途:%s；"), 3, 2, {w.qkEntered, purpose});
        if (c.other.ConstructFloor >= 2) {
            r.line(2, "同时施工层数:", Int{c.other.ConstructFloor}, "；同时施工层施工荷载总和取", w.layersTotal,
                   " kN/m#2#(GB 55023-2022第4.2.4条)；");
        } else {
            r.line(2, "同时施工层数:", Int{c.other.ConstructFloor}, "；");
        }
        // JGJ 130-2011 §4.2.3 limits the working layers' total on a double-row scaffold.
        const double limit = c.rules.workingLayersTotalMax;
        // Checked only for a double row (LineCount 1) and only when a positive limit is
        // configured; the check is reported only when it fails.
        if (ex.LineCount == 1 && limit > 0 && w.layersTotal > limit) {
            c.obj.check(r, QStringLiteral("同时施工层施工荷载总和"), false,
                        {.fail = ReportText("同时施工层施工荷载总和", w.layersTotal, " kN/m#2#超过", Dec{limit, 1},
                                            " kN/m#2#(JGJ 130-2011第4.2.3条)，不满足要求！\r\n"),
                         .advice = ReportText("建议减少同时施工层数或降低施工荷载。\r\n")});
        }
    }
    r.addBlankLine();

    r.addText(QStringLiteral("3.风荷载参数"), 4, 2);
    // The place of the chosen city (or province alone); with neither chosen (a new object) the line names none.
    const QString placeName = c.wind.placeName();
    // The place ends with a comma only when one is named, so the format never starts with a bare
    // separator.
    const QString place = placeName.isEmpty() ? QString() : placeName + QStringLiteral("，");
    // A missing w0 prints the lacking-value text instead of a number; the decimals come from the
    // caller's texts.
    const QString wo = missing(c.wind.Wo) ? QStringLiteral("缺少取值") : formatFixed(texts.woDecimals, c.wind.Wo);
    // In 2022, μz can be missing after the table lookup, so it is formatted as text; the older
    // edition passes the number itself to `texts.wind`.
    if (y2022) {
        const QString uz = missing(c.wind.Uz) ? QStringLiteral("缺少取值") : formatFixed(2, c.wind.Uz);
        r.addFormat(
            QStringLiteral("%s基本风压(重现期10年)为%s，风荷载高度变化系数μ$z$为%s，风荷载体型系数μ$s$为%0.2f；"), 3, 2,
            {place, wo, uz, c.wind.Us});
    } else {
        r.addFormat(texts.wind, 3, 2, {place, wo, c.wind.Uz, c.wind.Us});
    }
    r.addFormat(texts.windUse, 3, 2, {c.windLoadValid ? QStringLiteral("考虑风荷载") : QStringLiteral("不考虑风荷载")});
    r.addBlankLine();

    r.addText(QStringLiteral("4.静荷载参数"), 4, 2);
    // The gk the calculation uses: the value looked up for this frame, not the one last stored by the load dialog.
    const QString gk = missing(c.work.pole.gk) ? QStringLiteral("缺少取值") : formatFixed(4, c.work.pole.gk);
    // Formatted to 4 decimals, matching the line in `writeStandardLoads`.
    r.addFormat(QStringLiteral("每米立杆数承受的结构自重标准(kN/m):%s；"), 3, 2, {gk});
    // Only the 2022 railing weight can be missing, since the older edition keeps the entered
    // weight.
    if (y2022 && missing(c.stat.BalusterDeadWeight)) {
        r.line(2, "脚手板自重标准值(kN/m#2# ):", c.stat.ScaffoldBoardDeadWeight,
               "；栏杆挡脚板自重标准值(kN/m):缺少取值；");
    } else {
        r.addFormat(texts.boards, 3, 2, {c.stat.ScaffoldBoardDeadWeight, c.stat.BalusterDeadWeight});
    }
    r.addFormat(texts.nets, 3, 2, {c.stat.SafeWareDeadWeight, c.stat.ScaffoldBoardLayer});
    const QStringList boards = DeadLoads::scaffoldBoardTypeNames();
    const QStringList rails = DeadLoads::balusterTypeNames();
    // `QStringList::value` yields an empty string for an index outside the list, so an unknown
    // board or railing kind prints blank.
    r.addFormat(QStringLiteral("脚手板类别:%s；栏杆挡板类别:%s；"), 3, 2,
                {boards.value(c.stat.ScaffoldBoardType), rails.value(c.stat.BalusterType)});
    r.addBlankLine();

    // The older edition lists Kc, the 2022 edition lists the backfill or natural-ground factor;
    // both list fgk and the base area A.
    if (c.ground && !y2022) {
        r.addText(QStringLiteral("5.地基参数"), 4, 2);
        r.addFormat(QStringLiteral("地基土类型:%s；地基承载力标准值(kN/m#2#):%0.2f；"), 3, 2,
                    {FoundationSettings::groundTypeNames().value(c.ground->GroundType), c.ground->fgk});
        r.addFormat(QStringLiteral("基础底面扩展面积(m#2#):%0.2f；基础降低系数:%0.2f。"), 3, 2,
                    {c.ground->A, c.ground->Kc});
        r.addBlankLine();
    } else if (c.ground) {
        // JGJ 130-2011 §5.5.2: the survey's characteristic value for natural ground, 0.4 of it for backfill.
        const bool backfill = c.ground->GroundType == 4;
        r.addText(QStringLiteral("5.地基参数"), 4, 2);
        r.addFormat(QStringLiteral("地基土类型:%s；地基承载力特征值(kN/m#2#):%0.2f；"), 3, 2,
                    {FoundationSettings::groundTypeNames().value(c.ground->GroundType), c.ground->fgk});
        // Comes from `applyRules2022`; shown as lacking when the ground table has no row for the
        // type.
        const QString factor = missing(c.work.fgFactor) ? QStringLiteral("缺少取值") : formatFixed(2, c.work.fgFactor);
        r.line(2, "基础底面扩展面积(m#2#):", Dec{c.ground->A, 2}, "；地基承载力折减系数:", factor,
               backfill ? "(回填土，JGJ 130-2011第5.5.2条)。" : "(天然地基，JGJ 130-2011第5.5.2条)。");
        r.addBlankLine();
    }
}

void writeLacking(ScaffoldContext& c, const QStringList& lacking)
{
    c.obj.writeLacking(c.r, lacking);
}

// Each entry pairs a value with its permitted range and the parts it feeds. `checkEntryRanges`
// writes the failures into `c.work.badEntries`, and `partNotComputed` later skips any part whose
// bit a failing entry carries. Which entries are listed depends on the edition, wind and ground.
std::vector<EntryCheck> scaffoldEntries(const ScaffoldContext& c, InputRange height)
{
    namespace R = InputRanges;
    // Parts that rest on the axial force of the standing tube; an entry feeding N marks all four.
    const unsigned stands = kLoadsPart | kStabilityPart | kHeightPart | kFoundationPart; // through N on the tube
    const ScaffoldSettings& ex = c.ex;
    // The 2022 book reads the railing by its kind, μz by height and terrain and no Kc; a qk or a net below its
    // floor is raised, not refused. The entries it does not read are not checked: a stale value must not stop it.
    const bool y2022 = edition2022(c);
    // The height range comes from the caller, so the height limit can differ between uses.
    std::vector<EntryCheck> entries{
        {QStringLiteral("纵距l$a$(ExPara.La)"), ex.La, R::spacing, kAllParts},
        {QStringLiteral("横距l$b$(ExPara.Lb)"), ex.Lb, R::spacing, kBarsPart | kFastenerPart | stands},
        {QStringLiteral("步距h(ExPara.h)"), ex.h, R::spacing, stands | kTiePart | kWindPart},
        {QStringLiteral("搭设高度H(ExPara.high)"), ex.high, height, stands},
        {QStringLiteral("排数(ExPara.LineCount)"), static_cast<double>(ex.LineCount), {0, 1}, kAllParts},
        {QStringLiteral("内排架距离墙长度(ExPara.HPoleOuterLen)"), ex.HPoleOuterLen, R::wallDistance, kTiePart},
        {QStringLiteral("扣件抗滑承载力系数(ExPara.fasternerCoefficient)"), ex.fasternerCoefficient,
         R::fastenerCoefficient, kFastenerPart},
        {QStringLiteral("施工荷载均布参数Q$k$(LiveLoad.ConstructSTDValue)"), c.live.ConstructSTDValue,
         y2022 ? kConstructionLoad2022 : R::constructionLoad, kBarsPart | kFastenerPart | stands},
        {QStringLiteral("同时施工层数(otherLoad.ConstructFloor)"), static_cast<double>(c.other.ConstructFloor),
         R::storeysWorked, stands},
        {QStringLiteral("脚手板自重标准值(StaticLoad.ScaffoldBoardDeadWeight)"), c.stat.ScaffoldBoardDeadWeight,
         R::boardDeadWeight, kBarsPart | kFastenerPart | stands},
        {QStringLiteral("安全设施与安全网(StaticLoad.SafeWareDeadWeight)"), c.stat.SafeWareDeadWeight,
         y2022 ? kNetWeight2022 : R::safetyNetDeadWeight, stands},
        {QStringLiteral("脚手板铺设层数(StaticLoad.ScaffoldBoardLayer)"),
         static_cast<double>(c.stat.ScaffoldBoardLayer), R::boardLayers, stands},
    };
    // In 2022 the purpose and the railing kind are indices into tables, so each is checked against
    // its index range; the older edition checks the entered railing weight instead.
    if (y2022) {
        entries.push_back({QStringLiteral("脚手架用途(LiveLoad.Purpose)"),
                           static_cast<double>(c.live.Purpose),
                           {0, 2},
                           kBarsPart | kFastenerPart | stands,
                           true});
        entries.push_back({QStringLiteral("栏杆挡板类别(StaticLoad.BalusterType)"),
                           static_cast<double>(c.stat.BalusterType),
                           {0, 3},
                           stands,
                           true});
    } else {
        entries.push_back({QStringLiteral("栏杆挡脚板自重标准值(StaticLoad.BalusterDeadWeight)"),
                           c.stat.BalusterDeadWeight, R::railDeadWeight, stands});
    }
    // The wind values reach the book only when wind is taken into account; a w0 looked up by city is the table's.
    if (c.windLoadValid) {
        // A w0 looked up by city is the table's and is not checked against the entry range.
        if (!c.work.woLookedUp) {
            entries.push_back(
                {QStringLiteral("基本风压W$o$(WindLoad.Wo)"), c.wind.Wo, R::basicWindPressure, kWindPart | kTiePart});
        }
        // The 2022 μz is looked up from terrain class and height, so those two are checked. The
        // height range only requires a positive value, which is the lookup's own condition in
        // `applyRules2022`.
        if (y2022) {
            entries.push_back({QStringLiteral("地面粗糙度类别(WindLoad.Coarse)"),
                               static_cast<double>(c.wind.Coarse),
                               {0, 3},
                               kWindPart | kTiePart,
                               true});
            entries.push_back({QStringLiteral("风荷载高度变化系数的计算高度(WindLoad.High)"),
                               c.wind.High,
                               {1e-9, 1e9},
                               kWindPart | kTiePart});
        } else {
            // The older edition uses the entered μz directly, so it is range-checked itself.
            entries.push_back({QStringLiteral("风荷载高度变化系数μ$z$(WindLoad.Uz)"), c.wind.Uz, R::heightFactor,
                               kWindPart | kTiePart});
        }
        entries.push_back(
            {QStringLiteral("风荷载体型系数μ$s$(WindLoad.Us)"), c.wind.Us, R::shapeFactor, kWindPart | kTiePart});
    }
    // Ground entries mark only the foundation part. The 2022 edition checks the ground type index
    // instead of Kc, which it does not use.
    if (c.ground) {
        entries.push_back({QStringLiteral("地基承载力标准值f$gk$(GroundWork.fgk)"), c.ground->fgk, R::bearingCapacity,
                           kFoundationPart});
        entries.push_back(
            {QStringLiteral("基础底面扩展面积(GroundWork.a)"), c.ground->A, R::baseArea, kFoundationPart});
        if (y2022) {
            entries.push_back({QStringLiteral("地基土类型(GroundWork.GroundType)"),
                               static_cast<double>(c.ground->GroundType),
                               {0, 7},
                               kFoundationPart,
                               true});
        } else {
            entries.push_back({QStringLiteral("基础降低系数K$c$(GroundWork.Kc)"), c.ground->Kc, R::bearingReduction,
                               kFoundationPart});
        }
    }
    return entries;
}

// Must run before any `partNotComputed` call, since it fills `c.work.badEntries`.
void checkEntryRanges(ScaffoldContext& c, const std::vector<EntryCheck>& entries)
{
    ::checkEntryRanges(c.obj, c.r, entries, c.work.badEntries);
}

bool partNotComputed(ScaffoldContext& c, unsigned part)
{
    // True when some recorded bad entry feeds the part; callers skip that part's numbers.
    return ::partNotComputed(c.r, c.work.badEntries, part);
}

namespace {
// The line on μ looked up at the edge of its table.
void writeMuNote(ScaffoldContext& c);
} // namespace

// Only notes: the values themselves were already looked up at the tables' edges. In 2022 it prints
// the notes `getGk2022` collected; otherwise it tests h against a fixed 1.20–2.00 m range and la
// against the ValueOfgk table's own limits. Both editions finish with the μ note.
void writeLookupNotes(ScaffoldContext& c)
{
    if (edition2022(c)) {
        for (const QString& note : c.work.gkNotes) {
            c.r.line(2, note);
        }
        writeMuNote(c);
        return;
    }
    // Values outside a table's range are looked up at its edge; the book says so.
    const double h = c.ex.h;
    // The bounds are fixed here instead of read from the table; an h of exactly 1.2 or 2.0 gives
    // no note.
    if (h < 1.2 || h > 2.0) {
        c.r.line(2, "注：步距 h=", Dec{h, 2}, " m 超出结构自重标准值表的范围(1.20～2.00 m)，g$k$按表的边界值取用。");
    }
    const SqlRows la = referenceData().openSql(QStringLiteral("select min(la) as lo, max(la) as hi from ValueOfgk"));
    // An empty result prints no la note.
    if (!la.isEmpty()
        && (c.ex.La < la.number(0, QStringLiteral("lo")) || c.ex.La > la.number(0, QStringLiteral("hi")))) {
        c.r.line(2, "注：纵距 l$a$=", Dec{c.ex.La, 2}, " m 超出结构自重标准值表的范围(",
                 Dec{la.number(0, QStringLiteral("lo")), 2}, "～", Dec{la.number(0, QStringLiteral("hi")), 2},
                 " m)，g$k$按表的边界值取用。");
    }
    writeMuNote(c);
}

namespace {

void writeMuNote(ScaffoldContext& c)
{
    // Queries the same row as the μ lookup (row count and mapped layout), so the note describes
    // the range that was actually used.
    const SqlRows lb = referenceData().openSql(
        QStringLiteral("select min(lb) as lo, max(lb) as hi from CoefficientOfLengthComputedOfPole "
                       "where linecount = ? and walllinkerlay = ?"),
        {c.ex.LineCount, muLayout(c.ex.WalllinkerLay)});
    // A layout with no rows gives no note.
    if (lb.isEmpty() || lb.value(0, QStringLiteral("lo")).isNull()) {
        return;
    }
    const double lo = lb.number(0, QStringLiteral("lo"));
    const double hi = lb.number(0, QStringLiteral("hi"));
    // The single row's table only bounds lb from above; e.g. an lb below the smallest value gives
    // no note for LineCount 0.
    if (c.ex.LineCount == 0) {
        // The single row's factor holds for every lb up to the table's one value.
        if (c.ex.Lb > hi) {
            c.r.line(2, "注：横距 l$b$=", Dec{c.ex.Lb, 2}, " m 超出计算长度系数表的范围(≤", Dec{hi, 2},
                     " m)，μ按表的边界值取用。");
        }
    } else if (c.ex.Lb < lo || c.ex.Lb > hi) {
        c.r.line(2, "注：横距 l$b$=", Dec{c.ex.Lb, 2}, " m 超出计算长度系数表的范围(", Dec{lo, 2}, "～", Dec{hi, 2},
                 " m)，μ按表的边界值取用。");
    }
}

} // namespace

// Treats the transverse bar on top as a simple beam under uniform board and live load; each bar
// carries the width La/(n+1) between lapped bars. It writes strength and then deflection, and the
// results stay in `c.work.smallBar`.
void writeTransverseBarWhenOnTop(ScaffoldContext& c)
{
    ReportDocument& r = c.r;
    const PoleRecord& p = c.work.pole;
    BarResult& s = c.work.smallBar;
    // Unpacked before the tube test, which writes both missing-data verdicts and returns when the
    // section lacks.
    const auto [g, b, Qk, La, Lb, n] = barInputs(c);
    if (tubeLacking(c, QStringLiteral("小横杆"))) {
        return;
    }

    r.line(2,
           "小横杆按照简支梁进行强度和挠度计算，小横杆在大横杆的上面。\r\n         "
           "按照小横杆上面的脚手板和活荷载作为均布荷载计算小横杆的最大弯矩和变形。\r\n");
    r.line(2, "1.均布荷载值计算\r\n");
    s.P1 = g;
    r.line(2, "小横杆的自重标准值: P$1$= ", s.P1, " kN/m ；");
    // E.g. b = 0.35 kN/m², La = 1.5 m and n = 2 give 0.35 × 1.5 / 3 = 0.175 kN/m.
    s.P2 = b * La / (n + 1);
    r.line(2, "脚手板的荷载标准值: P$2$= ", b, "×", La, "/", Int{n + 1}, "=", s.P2, " kN/m ；");
    s.Q = Qk * La / (n + 1);
    r.line(2, "活荷载标准值: Q=", Qk, "×", La, "/", Int{n + 1}, "=", s.Q, " kN/m；");
    // Design load: 1.2 on both dead loads, 1.4 on the live load.
    s.q = 1.2 * s.P1 + 1.2 * s.P2 + 1.4 * s.Q;
    r.line(2, "荷载的计算值: q=1.2×", s.P1, "+1.2", "×", s.P2, "+1.4", "×", s.Q, " = ", s.q, " kN/m；");
    picture(c, "Ground\\SmallRailDiagram.bmp");
    r.line(2, "                    小横杆计算简图");
    r.line(2, "2.强度计算\r\n");
    r.line(2, "最大弯矩考虑为简支梁均布荷载作用下的弯矩，");
    r.line(2, "计算公式如下: \r\n");
    picture(c, "Ground\\Mqmax.bmp");
    // The simple-beam moment qLb²/8; e.g. q = 2.0 kN/m over Lb = 1.05 m gives 0.276 kN·m.
    s.M = s.q * Lb * Lb / 8;
    r.line(2, "最大弯矩 M$qmax$ =", s.q, "×", Lb, "#2#", "/8 = ", s.M, " kN.m；", "\r\n");
    const double g0 = c.work.gamma0;
    // The 1e6 turns kN·m into N·mm and the 1e3 turns W from cm³ into mm³; e.g. M = 0.276 and W =
    // 5.08 give 276000 / 5080 = 54.3 N/mm². Both editions multiply by `gamma0`.
    s.sigma = g0 * s.M * 1e6 / (1e3 * p.W);
    if (edition2022(c)) {
        r.line(2, "σ = γ$0$M$qmax$/W =", Dec{g0, 1}, "×", s.M, "×", "10#6#", "/", Dec{1e3 * p.W, 1}, "=", s.sigma,
               " N/mm#2#；", "\r\n");
    } else {
        r.line(2, "σ = M$qmax$/W =", s.sigma, " N/mm#2#；", "\r\n");
    }
    // Passes only when σ is strictly below f; a lacking f turns it into a missing-data verdict
    // while σ is still printed.
    verdict(c, s.sigma < p.f, lacks(c, {kF}), QStringLiteral("小横杆的强度计算"),
            {ReportText("小横杆的计算强度小于 ", Dec{p.f, 1}, " N/mm#2#,满足要求！", "\r\n"),
             ReportText("小横杆的计算强度大于 ", Dec{p.f, 1}, " N/mm#2#,不满足要求！", "\r\n"),
             ReportText(kGeneralAdvice)});

    r.line(2, "3.挠度计算:\r\n");
    // A missing E stops only the deflection; the strength verdict is already written.
    if (lackingFor(c, QStringLiteral("小横杆的挠度计算"), {kE})) {
        return;
    }
    r.line(2, "最大挠度考虑为简支梁均布荷载作用下的挠度");
    // Deflection uses the unfactored loads.
    const double qk = s.P1 + s.P2 + s.Q;
    r.line(2, "荷载标准值q=", s.P1, "+", s.P2, "+", s.Q, " = ", qk, " kN/m ；", "\r\n");
    const double L = 1e3 * Lb;
    s.V = 5 * qk * std::pow(L, 4) / (384 * p.E * 1e4 * p.I);
    picture(c, "Ground\\Vqmax.bmp");
    // E is printed divided by 1e5 next to a literal "×10⁵".
    r.line(2, "最大挠度 V = 5.0×", qk, "×", Dec{L, 1}, "#4#", "/(384", "×", p.E / 1e5, "×", "10#5#", "×",
           Dec{1e4 * p.I, 1}, ")", "=", s.V, " mm；", "\r\n");
    // Both limits must hold strictly: below L/150 and below 10 mm. E.g. L = 1050 mm gives 7 mm,
    // which governs.
    c.obj.check(c.r, QStringLiteral("小横杆的挠度计算"), s.V < L / 150 && s.V < 10,
                {ReportText("小横杆的最大挠度小于 ", Dec{L, 1}, " / 150=", L / 150, " 与10 mm,满足要求！", "\r\n"),
                 ReportText("小横杆的最大挠度大于 ", Dec{L, 1}, " / 150=", L / 150, " 与10mm,不满足要求！", "\r\n"),
                 ReportText(kGeneralAdvice)});
}

// Treats the ledger under the transverse bars as a three-span continuous beam loaded by their
// reactions. Each reaction is half a transverse bar's factored load, taken across the area Lb ×
// La/(n+1). The moment adds self-weight and point-load parts, and the deflection adds them the
// same way. Results go to `c.work.bigBar`.
void writeLedgerWhenTransverseOnTop(ScaffoldContext& c)
{
    ReportDocument& r = c.r;
    const PoleRecord& p = c.work.pole;
    BarResult& s = c.work.bigBar;
    const auto [g, b, Qk, La, Lb, n] = barInputs(c);
    if (tubeLacking(c, QStringLiteral("大横杆"))) {
        return;
    }

    r.line(2, "大横杆按照三跨连续梁进行强度和挠度计算，小横杆在大横杆的上面。\r\n");
    r.line(2, "1.荷载值计算\r\n");
    // Here g times Lb is the weight of one transverse bar, passed on as a point load.
    s.P1 = g * Lb;
    r.line(2, "小横杆的自重标准值: P$1$= ", g, "×", Lb, "=", s.P1, " kN；");
    s.P2 = b * Lb * La / (n + 1);
    r.line(2, "脚手板的荷载标准值: P$2$= ", b, "×", Lb, "×", La, "/", Int{n + 1}, "=", s.P2, " kN；");
    s.Q = Qk * Lb * La / (n + 1);
    r.addRawLine(
        raw("              活荷载标准值: Q= ", Qk, "×", Lb, "×", La, "/", Int{n + 1}, "=", s.Q, " kN；", "\r\n"));
    // Halved because a transverse bar rests on two ledgers. `s.q` holds this point load in kN, not
    // a line load.
    const double P = (1.2 * s.P1 + 1.2 * s.P2 + 1.4 * s.Q) / 2;
    s.q = P;
    r.addRawLine(raw("              荷载的计算值: P=(1.2×", s.P1, "+1.2", "×", s.P2, "+1.4", "×", s.Q, ")/2=", P,
                     " kN；", "\r\n"));
    barSketch(c, n, true, Lb, 50, 100);
    r.line(2, "                  大横杆计算简图");
    r.line(2, "2.强度计算\r\n");
    r.line(2, "最大弯矩考虑为大横杆自重均布荷载与荷载的计算值最不利分配的弯矩和。\r\n");
    picture(c, "Ground\\Mmax.bmp");
    // Ledger self-weight over three spans, 0.08gLa²; e.g. g = 0.038 and La = 1.5 give 0.00855
    // kN·m.
    s.M1 = 0.08 * g * La * La;
    r.line(2, "均布荷载最大弯矩计算:M$1max$=0.08×", g, "×", La, "#2#", "=", s.M1, " kN.m；", "\r\n");
    // Called after M1 is printed, so an invalid count still shows the uniform part and then stops
    // with only the input error.
    if (!barCountValid(c)) {
        return;
    }
    if (n == 2) {
        r.line(2, " 集中荷载最大弯矩计算公式如下:\r\n");
        picture(c, "Ground\\Mpmax.bmp");
        // Two point loads per span; e.g. P = 1.0 kN and La = 1.5 m give 0.267 × 1.0 × 1.5 = 0.4005
        // kN·m.
        s.M2 = 0.267 * P * La;
        r.line(2, "集中荷载最大弯矩计算:M$2max$=0.267×", P, "×", La, "= ", s.M2, " kN.m；", "\r\n");
    } else {
        r.line(2, "集中荷载最大弯矩计算公式如下:\r\n");
        picture(c, "Ground\\Mpmax3.bmp");
        // Three point loads per span take the larger coefficient.
        s.M2 = 0.417 * P * La;
        r.line(2, "集中荷载最大弯矩计算::M$2max$=0.417×", P, "×", La, "= ", s.M2, " kN.m；", "\r\n");
    }
    s.M = s.M1 + s.M2;
    r.line(2, "M = M$1max$ + M$2max$ = ", s.M1, "+", s.M2, "=", s.M, " kN.m", "\r\n");
    const double g0 = c.work.gamma0;
    // Same unit change as the transverse bar: N·mm over mm³.
    s.sigma = g0 * s.M * 1e6 / (1e3 * p.W);
    if (edition2022(c)) {
        r.line(2, "抗弯强度:σ= γ$0$M/W = ", Dec{g0, 1}, "×", s.M, "×", "10#6#", "/", Dec{1e3 * p.W, 1}, "=", s.sigma,
               " N/mm#2#；", "\r\n");
    } else {
        r.line(2, "抗弯强度:σ= ", s.M, "×", "10#6#", "/", Dec{1e3 * p.W, 1}, "=", s.sigma, " N/mm#2#；", "\r\n");
    }
    verdict(c, s.sigma < p.f, lacks(c, {kF}), QStringLiteral("大横杆的强度计算"),
            {ReportText("大横杆的抗弯强度σ=  ", s.sigma, " 小于[f]=", Dec{p.f, 1}, "N/mm#2#；", "\r\n"),
             ReportText("大横杆的抗弯强度σ=  ", s.sigma, "大于或等于[f]=", Dec{p.f, 1}, " N/mm#2#；", "\r\n"),
             ReportText(kGeneralAdvice)});

    r.line(2, "3.挠度计算\r\n");
    if (lackingFor(c, QStringLiteral("大横杆的挠度计算"), {kE})) {
        return;
    }
    r.addBlankLine();
    r.line(2, "均布荷载最大挠度计算公式如下:");
    picture(c, "Ground\\Vmax1.bmp");
    // Deflection spans La in mm.
    const double L = 1e3 * La;
    s.V1 = 0.677 * g * std::pow(L, 4) / (100 * p.E * 1e4 * p.I);
    r.line(2, "大横杆自重均布荷载引起的最大挠度：");
    r.line(2, "        V$max$= 0.677×", g, "×", Dec{L, 1}, "#4#", " /(100", "×", p.E / 1e5, "×", "10#5#", "×",
           Dec{1e4 * p.I, 1}, ") = ", s.V1, " mm；", "\r\n");
    // The same halving as the design load, applied to the unfactored loads.
    const double Pk = (s.P1 + s.P2 + s.Q) / 2;
    const double coefficient = n == 2 ? 1.883 : 3.029;
    // Pk is turned from kN into N; the point-load term uses L³, the uniform term L⁴.
    s.V2 = coefficient * (1e3 * Pk) * std::pow(L, 3) / (100 * p.E * 1e4 * p.I);
    r.line(2, "集中荷载最大挠度计算公式如下:");
    picture(c, n == 2 ? "Ground\\Vpmax.bmp" : "Ground\\Vpmax3.bmp");
    r.line(2, "集中荷载标准值最不利分配引起的最大挠度：");
    r.line(2, "P=（", s.P1, "+", s.P2, "+", s.Q, "）/2=", Pk, "kN ");
    if (n == 2) {
        r.line(2, "V= 1.883×", Pk, "×", Dec{L, 1}, "#3#", "/ ( 100 ", "×", p.E / 1e5, "×", "10#5#", "×",
               Dec{1e4 * p.I, 1}, ") = ", s.V2, " mm；", "\r\n");
    } else {
        r.line(2, "V= 3.029×", Pk, "×", Dec{L, 1}, "#3#", "/ ( 100 ", "×", p.E / 1e5, "×", "10#5#", "×",
               Dec{1e4 * p.I, 1}, " )= ", s.V2, " mm；", "\r\n");
    }
    // The two parts are added as though their maxima coincide.
    s.V = s.V1 + s.V2;
    r.line(2, "最大挠度和：V= V$max$ + V$pmax$ = ", s.V1, "+", s.V2, "=", s.V, " mm；", "\r\n");
    // Passes only when V lies strictly below both L/150 and 10 mm.
    c.obj.check(c.r, QStringLiteral("大横杆的挠度计算"), s.V < L / 150 && s.V < 10,
                {ReportText("大横杆的最大挠度小于 ", Dec{L, 1}, " / 150=", Dec{L / 150, 1}, " 或者 10 ",
                            "mm,满足要求！", "\r\n"),
                 ReportText("大横杆的最大挠度大于 ", Dec{L, 1}, " / 150=", Dec{L / 150, 1}, " 或者 10 ",
                            "mm,不满足要求！", "\r\n"),
                 ReportText(kGeneralAdvice)});
}

// Treats the ledger on top as a three-span continuous beam carrying the board and live load as
// uniform loads over width Lb/(n+1). The dead and live loads are factored separately, so the
// live-load coefficients can differ from the dead-load ones. The larger of the span and support
// moments governs strength; deflection combines both loads. Results go to `c.work.bigBar`.
void writeLedgerWhenOnTop(ScaffoldContext& c)
{
    ReportDocument& r = c.r;
    const PoleRecord& p = c.work.pole;
    BarResult& s = c.work.bigBar;
    const auto [g, b, Qk, La, Lb, n] = barInputs(c);
    if (tubeLacking(c, QStringLiteral("大横杆"))) {
        return;
    }

    r.line(2, "大横杆按照三跨连续梁进行强度和挠度计算，大横杆在小横杆的上面。");
    r.line(2, "按照大横杆上面的脚手板和活荷载作为均布荷载计算大横杆的最大弯矩和变形。\r\n");
    r.line(2, "1.均布荷载值计算");
    s.P1 = g;
    r.line(2, "大横杆的自重标准值:P$1$=", s.P1, " kN/m ；");
    // E.g. b = 0.35, Lb = 1.05 and n = 2 give 0.35 × 1.05 / 3 = 0.1225 kN/m.
    s.P2 = b * Lb / (n + 1);
    r.line(2, "脚手板的荷载标准值:P$2$=", b, "×", Lb, "/(", Int{n}, "+1)=", s.P2, " kN/m ；");
    s.Q = Qk * Lb / (n + 1);
    r.line(2, "活荷载标准值: Q=", Qk, "×", Lb, "/(", Int{n}, "+1)=", s.Q, " kN/m；");
    // Dead part only; the live part gets its own coefficients in the moments below.
    const double q1 = 1.2 * s.P1 + 1.2 * s.P2;
    r.line(2, "静荷载的计算值: q$1$=1.2×", s.P1, "+1.2", "×", s.P2, "=", q1, " kN/m；");
    const double q2 = 1.4 * s.Q;
    r.line(2, "活荷载的计算值: q$2$=1.4×", s.Q, "=", q2, " kN/m；");
    picture(c, "Ground\\BigRailDiagram1.bmp");
    r.line(2, "                  大横杆计算荷载组合简图(跨中最大弯矩和跨中最大挠度)");
    picture(c, "Ground\\BigRailDiagram2.bmp");
    r.line(2, "                  大横杆计算荷载组合简图(支座最大弯矩)\r\n");
    r.line(2, "2.强度计算");
    r.line(2, "最大弯矩考虑为三跨连续梁均布荷载作用下的弯矩");
    r.line(2, "跨中最大弯距计算公式如下:");
    picture(c, "Ground\\M1max.bmp");
    // The 2001 book divides the moments as printed; the 2022 one keeps them whole until printing.
    const bool y2022 = edition2022(c);
    // The older edition rounds each moment to three decimals, half away from zero, so σ uses the
    // printed value; e.g. 0.41749 becomes 0.417. The 2022 edition keeps the full value.
    auto printed = [y2022](double m) { return y2022 ? m : std::round(m * 1e3) / 1e3; };
    s.M1 = printed(0.08 * q1 * La * La + 0.10 * q2 * La * La);
    r.line(2, "跨中最大弯距为M$1max$=0.08×", q1, "×", La, "#2#", "+0.10", "×", q2, "×", La, "#2#", " =", s.M1,
           " kN.m；", "\r\n");
    r.line(2, "支座最大弯距计算公式如下:");
    picture(c, "Ground\\M2max.bmp");
    // Stored as negative; only its magnitude is compared and printed inside Max.
    s.M2 = -printed(0.10 * q1 * La * La + 0.117 * q2 * La * La);
    r.line(2, "支座最大弯距为 M$2max$= -0.10×", q1, "×", La, "#2#", "-0.117", "×", q2, "×", La, "#2#", " =", s.M2,
           " kN.m；", "\r\n");
    // E.g. a span moment of 0.40 and a support moment of -0.47 give M = 0.47.
    s.M = std::max(std::abs(s.M1), std::abs(s.M2));
    const double g0 = c.work.gamma0;
    // Same unit change as the other bars; γ0 multiplies whichever moment governs.
    s.sigma = g0 * s.M * 1e6 / (1e3 * p.W);
    r.line(2, "我们选择支座弯矩和跨中弯矩的最大值进行强度验算：");
    if (y2022) {
        r.line(2, "σ=γ$0$×Max(M$1$,M$2$)/W=", Dec{g0, 1}, "×Max(", std::abs(s.M1), "×", "10#6#", ",", std::abs(s.M2),
               "×", "10#6#", ")/", Dec{1e3 * p.W, 1}, "=", s.sigma, " N/mm#2#；", "\r\n");
    } else {
        r.line(2, "σ=Max(", std::abs(s.M1), "×", "10#6#", ",", std::abs(s.M2), "×", "10#6#", ")/", Dec{1e3 * p.W, 1},
               "=", s.sigma, " N/mm#2#；", "\r\n");
    }
    // Strictly below f passes; a lacking f gives the missing-data verdict.
    verdict(
        c, s.sigma < p.f, lacks(c, {kF}), QStringLiteral("大横杆的强度计算"),
        {ReportText("大横杆的抗弯强度:σ= ", s.sigma, " N/mm#2# 小于 [f]=", Dec{p.f, 1}, " N/mm#2#。满足要求！", "\r\n"),
         ReportText("大横杆的抗弯强度:σ= ", s.sigma, " N/mm#2# 大于或等于 [f]=", Dec{p.f, 1}, " N/mm#2#。不满足要求！",
                    "\r\n"),
         ReportText(kGeneralAdvice)});

    r.line(2, "3.挠度计算:");
    if (lackingFor(c, QStringLiteral("大横杆的挠度计算"), {kE})) {
        return;
    }
    r.line(2, "最大挠度考虑为三跨连续梁均布荷载作用下的挠度\r\n");
    r.line(2, "计算公式如下：");
    picture(c, "Ground\\Vmax.bmp");
    // Unfactored loads, kept separate so each gets its own coefficient.
    const double q1k = s.P1 + s.P2;
    r.line(2, "静荷载标准值: q$1$= P$1$+P$2$=", s.P1, "+", s.P2, "=", q1k, " kN/m；");
    const double q2k = s.Q;
    r.line(2, "活荷载标准值: q$2$= Q =", q2k, " kN/m；", "\r\n");
    const double L = 1e3 * La;
    s.V = (0.677 * q1k + 0.990 * q2k) * std::pow(L, 4) / (100 * p.E * 1e4 * p.I);
    r.line(2, "三跨连续梁均布荷载作用下的最大挠度");
    r.line(2, "V= 0.677×", q1k, "×", Dec{L, 1}, "#4#", "/(100", "×", Dec{p.E / 1e5, 2}, "×", "10#5#", "×",
           Dec{1e4 * p.I, 1}, ")+0.990", "×", q2k, "        ");
    r.line(2, "   ×", Dec{L, 1}, "#4#", "/(100", "×", Dec{p.E / 1e5, 2}, "×", "10#5#", "×", Dec{1e4 * p.I, 1},
           ") = ", s.V, " mm；", "\r\n");
    r.line(2,
           y2022 ? "脚手板,纵向、受弯构件的容许挠度为 l/150与10 mm(JGJ 130-2011表5.1.8，GB 55023-2022表4.3.5)。\r\n"
                 : "脚手板,纵向、受弯构件的容许挠度为 l/150与10 mm 请参考规范表5.1.8。\r\n");
    // Passes only when V is strictly below both L/150 and 10 mm.
    c.obj.check(c.r, QStringLiteral("大横杆的挠度计算"), s.V < L / 150 && s.V < 10,
                {ReportText("大横杆的最大挠度小于 ", Dec{L, 1}, "/150", " mm 或者 10 mm,满足要求!", "\r\n"),
                 ReportText("大横杆的最大挠度大于 ", Dec{L, 1}, "/150", " mm或者 10 mm,不满足要求!", "\r\n"),
                 ReportText(kGeneralAdvice)});
}

// Treats the transverse bar under the ledgers as a simple beam over Lb. It carries its own
// factored self-weight plus the full ledger reactions as point loads, two or three by the lapped
// count. Strength and deflection each add the uniform and point-load parts. Results go to
// `c.work.smallBar`.
void writeTransverseBarWhenLedgerOnTop(ScaffoldContext& c)
{
    ReportDocument& r = c.r;
    const PoleRecord& p = c.work.pole;
    BarResult& s = c.work.smallBar;
    const auto [g, b, Qk, La, Lb, n] = barInputs(c);
    if (tubeLacking(c, QStringLiteral("小横杆"))) {
        return;
    }

    r.line(2, "小横杆按照简支梁进行强度和挠度计算，大横杆在小横杆的上面。");
    r.line(2, " 用大横杆支座的最大反力计算值，在最不利荷载布置下计算小横杆的最大弯矩和变形。\r\n");
    r.line(2, "1.荷载值计算");
    // Here g times La is one ledger span's weight, passed on as a reaction.
    s.P1 = g * La;
    r.line(2, "大横杆的自重标准值：p$1$= ", g, "×", La, " = ", s.P1, " kN；");
    // Area share Lb × La/(n+1), printed with three decimals through `formatPrintf`.
    s.P2 = b * Lb * La / (n + 1);
    r.line(2, "脚手板的荷载标准值：P$2$=", b, "×", Lb, "×", La, "/(", Int{n},
           "+1)=", formatPrintf(QStringLiteral("%5.3f"), {s.P2}), " kN；");
    s.Q = Qk * Lb * La / (n + 1);
    r.addRawLine(raw("              活荷载标准值：Q=", Qk, "×", Lb, "×", La, "/(", Int{n},
                     "+1) =", formatPrintf(QStringLiteral("%5.3f"), {s.Q}), " kN；"));
    // Not halved, unlike the ledger writer: the transverse bar takes the whole reaction.
    const double P = 1.2 * (s.P1 + s.P2) + 1.4 * s.Q;
    s.q = P;
    r.addRawLine(
        raw("              荷载的计算值: P=1.2×(", s.P1, "+", s.P2, ")+1.4 ", "×", s.Q, " = ", P, " kN；", "\r\n"));
    barSketch(c, n, false, Lb, 50, 80);
    r.line(2, "                      小横杆计算简图\r\n");
    r.line(2, "2.强度计算");
    r.line(2, "最大弯矩考虑为小横杆自重均布荷载与荷载的计算值最不利分配的弯矩和 \r\n");
    // Self-weight is factored by 1.2 inside the moment, since g was not factored earlier.
    s.M1 = 1.2 * g * Lb * Lb / 8;
    r.line(2, "均布荷载最大弯矩计算公式如下:");
    picture(c, "Ground\\Mqmax.bmp");
    r.line(2, "M$qmax$ = 1.2×", g, "×", Lb, "#2#", "/8 = ", s.M1, " kN.m；", "\r\n");
    // An invalid count stops here, after the uniform moment and before any verdict.
    if (!barCountValid(c)) {
        return;
    }
    r.line(2, "集中荷载最大弯矩计算公式如下:");
    if (n == 2) {
        // E.g. P = 2.0 kN and Lb = 1.05 m give 0.70 kN·m for two loads.
        s.M2 = P * Lb / 3;
        picture(c, "Ground\\MPmax2.bmp");
        r.line(2, "M$pmax$ = ", P, "×", Lb, "/3 = ", s.M2, " kN.m ；", "\r\n");
    } else {
        // Three loads give PLb/2; e.g. the same P and Lb give 1.05 kN·m.
        s.M2 = P * Lb / 2;
        picture(c, "Ground\\MPmax1.bmp");
        r.line(2, "M$pmax$ = ", P, "×", Lb, "/2 = ", s.M2, " kN.m ；", "\r\n");
    }
    s.M = s.M1 + s.M2;
    r.line(2, "最大弯矩 M= M$qmax$ + M$pmax$ = ", s.M, " kN.m；", "\r\n");
    const double g0 = c.work.gamma0;
    // W is printed as a plain number here, not with `Dec`.
    s.sigma = g0 * s.M * 1e6 / (1e3 * p.W);
    if (edition2022(c)) {
        r.line(2, "σ = γ$0$M / W = ", Dec{g0, 1}, "×", s.M, "×", "10#6#", "/", 1e3 * p.W, "=", s.sigma, " N/mm#2# ；",
               "\r\n");
    } else {
        r.line(2, "σ = M / W = ", s.M, "×", "10#6#", "/", 1e3 * p.W, "=", s.sigma, " N/mm#2# ；", "\r\n");
    }
    // σ strictly below f passes; a lacking f gives the missing-data verdict.
    verdict(c, s.sigma < p.f, lacks(c, {kF}), QStringLiteral("小横杆的强度计算"),
            {ReportText("小横杆的计算强度小于 ", p.f, " N/mm#2#,满足要求！", "\r\n"),
             ReportText("小横杆的计算强度大于 ", p.f, " N/mm#2#,不满足要求！", "\r\n"), ReportText(kGeneralAdvice)});

    r.line(2, "3.挠度计算");
    if (lackingFor(c, QStringLiteral("小横杆的挠度计算"), {kE})) {
        return;
    }
    r.line(2, "最大挠度考虑为小横杆自重均布荷载与荷载的计算值最不利分配的挠度和\r\n");
    const double L = 1e3 * Lb;
    // Uniform self-weight deflection 5gL⁴/(384EI), unfactored, with L in mm.
    s.V1 = 5 * g * std::pow(L, 4) / (384 * p.E * 1e4 * p.I);
    r.line(2, "小横杆自重均布荷载引起的最大挠度计算公式如下:");
    picture(c, "Ground\\Vqmax.bmp");
    r.line(2, "V$qmax$=5×", g, "×", Dec{L, 1}, "#4#", "/(384", "×", p.E / 1e5, "×", "10#5#", "×", 1e4 * p.I,
           ") = ", s.V1, " mm ；", "\r\n");
    // Characteristic point load, summed without factors; it is printed under the label P₂.
    const double Pk = s.P1 + s.P2 + s.Q;
    r.line(2, "P$2$ = p$1$ + p$2$ + Q = ", s.P1, "+", s.P2, "+", s.Q, " = ", Pk, " kN；", "\r\n");
    r.line(2, "集中荷载标准值最不利分配引起的最大挠度计算公式如下:");
    // For two loads this equals Pa(3L² − 4a²)/(24EI) with a = L/3, which becomes the L(3L² −
    // 4L²/9)/72 form coded below.
    if (n == 2) {
        // Two loads at the third points of a simple beam.
        s.V2 = (1e3 * Pk) * L * (3 * L * L - 4 * L * L / 9) / (72 * p.E * 1e4 * p.I);
        picture(c, "Ground\\Vpmax2.bmp");
        r.line(2, "V$pmax$ = ", 1e3 * Pk, "×", Dec{L, 1}, "×", "(3", "×", Dec{L, 1}, "#2#", "-4", "×", Dec{L, 1}, "#2#",
               "/9 ) /(72", "×", p.E / 1e5, "×", "10#5#", "\r\n", "        ", "×", Dec{1e4 * p.I, 1}, ") = ", s.V2,
               " mm；", "\r\n");
    } else {
        // One load at mid-span and two at the quarter points.
        s.V2 = 19 * (1e3 * Pk) * std::pow(L, 3) / (384 * p.E * 1e4 * p.I);
        picture(c, "Ground\\Vpmax1.bmp");
        r.line(2, "V$pmax$ = 19 ×", 1e3 * Pk, "×", L, "#3#", " /(384 ", "×", p.E / 1e5, "×", "10#5#", "\r\n",
               "              ", "×", 1e4 * p.I, ") = ", s.V2, " mm ；", "\r\n");
    }
    // The two maxima are added as though they coincide.
    s.V = s.V1 + s.V2;
    r.line(2, "最大挠度和 V = V$qmax$ + V$pmax$ = ", s.V1, "+", s.V2, " = ", s.V, " mm；", "\r\n");
    // The same as requiring V strictly below both L/150 and 10 mm.
    c.obj.check(c.r, QStringLiteral("小横杆的挠度计算"), !(s.V >= L / 150 || s.V >= 10),
                {ReportText("小横杆的最大挠度小于 (", L, "/150)=", L / 150, " 与 10 mm,满足要求!；", "\r\n"),
                 ReportText("小横杆的最大挠度大于 (", L, "/150)=", L / 150, " 与 10 mm,不满足要求! ；", "\r\n"),
                 ReportText(kGeneralAdvice)});
}

namespace {

// The capacity sentence of a double fastener (style 2).
void doubleFastenerSentence(ScaffoldContext& c)
{
    // Prints Rc2, the site coefficient and their product. In the older edition Rc2 is valid only
    // after `writeFastenerSlip` has set it from `rules.doubleFastener`, and every call here comes
    // after that.
    const double cf = c.ex.fasternerCoefficient;
    const double Rc2 = c.work.fastener.Rc2;
    // The two editions differ only in the cited source; the capacity shown is `cf`·Rc2 in both.
    if (edition2022(c)) {
        c.r.addFormat(
            QStringLiteral(
                "按GB 51210-2016表6.1.7-1,直角、旋转双扣件承载力取值为%0.2fkN，按照扣件抗滑承载力系数%0.2f，\r\n"
                "        该工程实际的旋转双扣件承载力取值为%0.2fkN。"),
            2, 2, {Rc2, cf, cf * Rc2});
        return;
    }
    c.r.addFormat(
        QStringLiteral(
            "按照《建筑施工扣件式钢管脚手架安全技术规范培训讲座》方柯主编，P96页，双扣件承载力设计值取%0.2fkN，\r\n"
            "        按照扣件抗滑承载力系数%0.2f，该工程实际的旋转双扣件承载力取值为%0.2fkN 。"),
        2, 2, {Rc2, cf, cf * Rc2});
}

} // namespace

// Compares the vertical force a horizontal bar passes to the standing tube with the slip capacity
// of one or two fasteners, both reduced by `fasternerCoefficient`. Only failures are registered
// with `c.obj`, through `failCheck`; passing lines are written directly. In the older edition it
// also sets Rc2, which `writeWallTie` later reads.
void writeFastenerSlip(ScaffoldContext& c)
{
    ReportDocument& r = c.r;
    ScaffoldWork& w = c.work;
    FastenerLoad& fl = w.fastenerLoad;
    const bool y2022 = edition2022(c);
    // The older edition takes the double capacity from the rules; the 2022 value was read by
    // `getParamsFromTable`.
    if (!y2022) {
        w.fastener.Rc2 = c.rules.doubleFastener;
    }
    const double cf = c.ex.fasternerCoefficient;
    const double Rc1 = w.fastener.Rc1;
    const double Rc2 = w.fastener.Rc2;
    const bool doubleFastener = c.ex.fastenerType == 1;
    const double g = w.pole.DeadWeightSTD;
    const double b = c.stat.ScaffoldBoardDeadWeight;
    const double Qk = c.live.ConstructSTDValue;
    const double La = c.ex.La;
    const double Lb = c.ex.Lb;

    const QString check = QStringLiteral("扣件抗滑承载力的计算");
    // For double fasteners only the tube's name is tested; for single fasteners kRc is tested too.
    if (doubleFastener ? lackingFor(c, check, {kTube}) : lackingFor(c, check, {kTube, kRc})) {
        return;
    }
    if (doubleFastener) {
        doubleFastenerSentence(c);
    } else {
        r.addFormat(QStringLiteral("按%s表5.1.7,直角、旋转单扣件承载力取值为%0.2fkN，按照扣件抗滑承载力系数%0.2f，\r\n"
                                   "        该工程实际的旋转单扣件承载力取值为%0.2fkN。"),
                    2, 2, {y2022 ? QStringLiteral("JGJ 130-2011") : QStringLiteral("规范"), Rc1, cf, cf * Rc1});
    }
    r.addBlankLine();
    r.line(2, "纵向或横向水平杆与立杆连接时，扣件的抗滑承载力按照下式计算(规范5.2.5):\r\n");
    r.line(2, "                               R ≤ R$c$    \r\n");
    r.addFormat(QStringLiteral("其中 Rc -- 扣件抗滑承载力设计值,取%0.2f kN；"), 3, 2,
                {doubleFastener ? cf * Rc2 : cf * Rc1});
    r.addRawLine(QStringLiteral("              R -- 纵向或横向水平杆传给立杆的竖向作用力设计值；\r\n"));
    // The bar that reaches the standing tube spans Lb when the ledger is on top (`HPoleAgraffeLay`
    // 1), otherwise La.
    const double span = c.ex.HPoleAgraffeLay == 1 ? Lb : La;
    // The 2022 railing and floor rules do not enter here; `ConstructSTDValue` may already be
    // raised to its floor.
    fl.P1 = g * span;
    r.line(2, "横杆的自重标准值: P$1$ = ", g, "×", span, "=", fl.P1, " kN；", "\r\n");
    // Half of one La × Lb bay; e.g. b = 0.35, Lb = 1.05 and La = 1.5 give 0.276 kN.
    fl.P2 = b * Lb * La / 2;
    r.line(2, "脚手板的荷载标准值: P$2$ = ", b, "×", Lb, "×", La, "/2=", fl.P2, " kN；", "\r\n");
    fl.Q = Qk * Lb * La / 2;
    r.line(2, "活荷载标准值: Q = ", Qk, "×", Lb, "×", La, " /2", " = ", fl.Q, " kN；", "\r\n");
    // E.g. P1 = 0.057, P2 = 0.276 and Q = 2.363 give 1.2 × 0.333 + 1.4 × 2.363 = 3.707 kN.
    fl.R = 1.2 * (fl.P1 + fl.P2) + 1.4 * fl.Q;
    r.line(2, "荷载的计算值: R=1.2×(", fl.P1, "+", fl.P2, ")+1.4", "×", fl.Q, "=", fl.R, " kN；", "\r\n");
    // The design effect the capacity is held against: γ0·R in 2022 (GB 51210-2016 §3.2), R before.
    const double R = w.gamma0 * fl.R;
    // Only the printed symbol differs between editions; R already holds γ0 times the force.
    const QString symbol = y2022 ? QStringLiteral("γ$0$R") : QStringLiteral("R");
    if (y2022) {
        r.line(2, "γ$0$R=", Dec{w.gamma0, 1}, "×", fl.R, "=", R, " kN；", "\r\n");
    }

    if (doubleFastener) {
        // Passes when the reduced double capacity strictly exceeds R.
        if (cf * Rc2 > R) {
            r.addFormat(QStringLiteral("%s < %0.2f kN,所以双扣件抗滑承载力的设计计算满足要求! \r\n"), 2, 2,
                        {symbol, cf * Rc2});
        } else {
            const QString text = QStringLiteral("双扣件抗滑承载力的设计计算不满足要求，所以建议减小立杆间距!");
            r.addText(text + QStringLiteral("\r\n"), 5, 2);
            c.obj.failCheck(check, ReportText(text));
        }
    } else if (R < cf * Rc1) {
        // Single fastener, strictly below the reduced capacity: pass. E.g. cf = 1.0, Rc1 = 8 and R
        // = 7.5.
        if (y2022) {
            r.text(2, 2, "γ$0$R = ", R, " < ", Dec{cf * Rc1, 2}, " kN , 单扣件抗滑承载力的设计计算满足要求!");
        } else {
            r.addFormat(QStringLiteral("R < %0.2f kN , 单扣件抗滑承载力的设计计算满足要求!  \r\n"), 2, 2, {cf * Rc1});
        }
    } else if (cf * Rc2 > R) {
        // Single fails but double would pass, e.g. Rc1 = 8, Rc2 = 12 and R = 10: the double
        // capacity is printed and the check fails with that advice.
        r.addFormat(QStringLiteral("%s > %0.2f kN 且%s < %0.2f kN,所以单扣件抗滑承载力的设计计算不满足要求!"
                                   "建议采用双扣件！ \r\n"),
                    5, 2, {symbol, cf * Rc1, symbol, cf * Rc2});
        doubleFastenerSentence(c);
        c.obj.failCheck(
            check, ReportText(QStringLiteral("单扣件抗滑承载力的设计计算不满足要求!建议采用双扣件或者减少立杆间距!")));
    } else {
        // Neither capacity suffices, e.g. R = 13 with Rc2 = 12; the only advice is a smaller
        // spacing.
        const QString text = QStringLiteral(
            "单扣件抗滑承载力的设计计算不满足要求，且不满足双扣件抗滑承载力设计要求，所以建议减小立杆间距!");
        r.addText(text + QStringLiteral("\r\n"), 5, 2);
        doubleFastenerSentence(c);
        c.obj.failCheck(check, ReportText(text));
    }
}

// Derives the standard dead loads NG1–NG4, the live load NQ, the wind pressure Wk and the wind
// moment Mw, and both design axial forces N and NWind, all kept in `c.work` and `c.wind`. The
// stability, height, tie and foundation writers reuse them, so this must run before those. Values
// that rest on a lacking gk or railing weight are still computed but are printed as lacking.
void writeStandardLoads(ScaffoldContext& c)
{
    ReportDocument& r = c.r;
    ScaffoldWork& w = c.work;
    LoadValues& lv = w.loads;
    const double gk = w.pole.gk;
    const double H = c.ex.high;
    const double La = c.ex.La;
    const double Lb = c.ex.Lb;
    const double h = c.ex.h;
    const double b = c.stat.ScaffoldBoardDeadWeight;
    const double rail = c.stat.BalusterDeadWeight;
    const double s = c.stat.SafeWareDeadWeight;
    const int m = c.stat.ScaffoldBoardLayer;
    const int k = c.other.ConstructFloor;
    const double Qk = c.live.ConstructSTDValue;
    WindSettings& wind = c.wind;

    r.line(2, "作用于脚手架的荷载包括静荷载、活荷载和风荷载。静荷载标准值包括以下内容：    ");
    // Decides only what is printed: NG1 and NG below are computed even when gk lacks.
    const bool gkFound = lacks(c, {kGk}).isEmpty();
    lv.NG1 = gk * H;
    if (gkFound) {
        r.line(2, "(1)每米立杆承受的结构自重标准值(kN/m)；本例为", Dec{gk, 4});
        r.line(2, "  N$G1$ = ", gk, "×", H, " = ", lv.NG1, " kN；", "\r\n");
    } else {
        r.line(2, "(1)每米立杆承受的结构自重标准值(kN/m)；");
        notComputed(c, "  N$G1$", {kGk});
    }
    r.line(2, "(2)脚手板的自重标准值(kN/m#2#)；本例采用",
           DeadLoads::scaffoldBoardTypeNames().value(c.stat.ScaffoldBoardType), "，标准值为", Dec{b, 2});
    // Board load over the layers on half a bay widened by 0.3 m; e.g. m = 2, b = 0.35, Lb = 1.05
    // and La = 1.5 give 2 × 0.35 × 1.35 × 1.5 / 2 = 0.709 kN.
    lv.NG2 = m * b * (Lb + 0.3) * La / 2;
    r.line(2, "  N$G2$= ", b, "×", Int{m}, "×", La, "×", "(", Lb, "+0.3)/2", " = ", lv.NG2, " kN；", "\r\n");
    const bool y2022 = edition2022(c);
    const bool railFound = !y2022 || !missing(rail); // the 2001 book prints the stored weight as it is
    r.line(2, "(3)栏杆与挡脚手板自重标准值(kN/m)；本例采用", DeadLoads::balusterTypeNames().value(c.stat.BalusterType),
           "，标准值为", railFound ? formatFixed(2, rail) : QStringLiteral("缺少取值"));
    if (y2022) {
        // The rail and toe board stand on the outer row (JGJ 130-2011 §7.3.12): its upright carries a whole span's.
        r.line(2, "  栏杆与挡脚板由外立杆承受");
        // A whole span's railing per layer in 2022, versus half a span in the older edition below.
        lv.NG3 = rail * m * La;
        if (railFound) {
            r.line(2, "  N$G3$ = ", rail, "×", Int{m}, "×", La, " = ", lv.NG3, " kN；", "\r\n");
        } else {
            notComputed(c, "  N$G3$", {kRail});
        }
    } else {
        lv.NG3 = m * rail * La / 2;
        r.line(2, "  N$G3$ = ", rail, "×", Int{m}, "×", La, "/2", " = ", lv.NG3, " kN；", "\r\n");
    }
    // True only when `applyRules2022` raised the net weight to its floor.
    if (y2022 && s > w.netEntered) {
        r.line(2, "(4)吊挂的安全设施荷载，包括安全网(kN/m#2#)；按JGJ 130-2011第4.2.1条密目式安全立网不低于",
               realToText(c.rules.netMin), "，取", s, " ");
    } else {
        r.line(2, "(4)吊挂的安全设施荷载，包括安全网(kN/m#2#)；", s, " ");
    }
    // Net weight over the full height of one span; e.g. s = 0.01, La = 1.5 and H = 30 give 0.45
    // kN.
    lv.NG4 = s * La * H;
    r.line(2, "  N$G4$ = ", s, "×", La, "×", H, " = ", lv.NG4, " kN；", "\r\n");
    r.line(2, "经计算得到，静荷载标准值");
    lv.NG = lv.NG1 + lv.NG2 + lv.NG3 + lv.NG4;
    // NG is printed only when both gk and the railing weight were found.
    if (gkFound && railFound) {
        r.line(2, "  N$G$ =N$G1$+N$G2$+N$G3$+N$G4$ = ", lv.NG, " kN；", "\r\n");
    } else {
        notComputed(c, "  N$G$", {kGk, kRail});
    }
    r.line(2, "活荷载为施工荷载标准值产生的轴向力总和，内、外立杆按一纵距内施工荷载总和的1/2\r\n        取值。");
    r.line(2, "经计算得到，活荷载标准值");
    if (y2022) {
        // The working layers' total, with the floor of GB 55023-2022 §4.2.4-2.
        lv.NQ = w.layersTotal * Lb * La / 2;
        // Uses the layers' total, floor included, so the layer count does not appear again.
        r.line(2, "  N$Q$= ", w.layersTotal, "×", Lb, "×", La, "/2", " = ", lv.NQ, " kN；", "\r\n");
    } else {
        // E.g. Qk = 3, Lb = 1.05, La = 1.5 and two layers give 4.725 kN.
        lv.NQ = Qk * Lb * La * k / 2;
        r.line(2, "  N$Q$= ", Qk, "×", Lb, "×", La, "×", Int{k}, "/2", " = ", lv.NQ, " kN；", "\r\n");
    }

    r.line(2, "风荷载标准值应按照以下公式计算 ");
    picture(c, "Ground\\Wk.bmp");
    // A wind entry out of range blocks every wind value here, whether or not wind is considered.
    const bool windComputed = !partNotComputed(c, kWindPart);
    // Without a basic wind pressure (a city the table lacks) no wind value is printed, with or without wind.
    const bool woFound = windComputed && !missing(wind.Wo);
    // Only the 2022 μz comes from a table and can be missing.
    const bool uzFound = !y2022 || !missing(wind.Uz);
    // Wk and Mw are set to 0 so that later writers hold no stale wind values.
    if (windComputed && woFound && !uzFound) {
        wind.Wk = wind.Mw = 0;
        r.line(2,
               "其中  U$z$ -- 风荷载高度变化系数，参考数据表中缺少取值，风荷载标准值 W$k$和风荷载产生的弯矩 "
               "M$w$无法计算；",
               "\r\n");
    }
    // A missing w0 also zeroes Wk and Mw; the μz message above then does not apply, since it needs
    // w0.
    if (windComputed && !woFound) {
        wind.Wk = wind.Mw = 0;
        r.line(2,
               "其中  W$o$ -- 基本风压(kN/m#2#)，参考数据表中缺少所选城市的取值，风荷载标准值 W$k$和风荷载产生的弯矩 "
               "M$w$无法计算；",
               "\r\n");
    }
    // Wk is computed and printed whenever it can be, even without wind; the wind combinations
    // below read `windLoadValid` separately.
    if (woFound && uzFound && y2022) {
        r.line(2,
               "其中  W$o$ -- 基本风压(kN/m#2#)，按照《建筑结构荷载规范》(GB "
               "50009-2012)附录E表E.5取重现期n=10年的值：W$o$ = ",
               wind.Wo, " kN/m#2#；");
        r.line(2,
               "      U$z$ -- 风荷载高度变化系数，按照《建筑结构荷载规范》(GB 50009-2012)表8.2.1采用：U$z$= ", wind.Uz,
               " ；");
        r.line(2, "      U$s$ -- 风荷载体型系数：U$s$ =", wind.Us, " ；", "\r\n");
        r.line(2, "经计算得到，风荷载标准值");
        // E.g. μz = 1.0, μs = 0.8 and w0 = 0.3 give 0.24 kN/m².
        wind.Wk = wind.Uz * wind.Us * wind.Wo;
        r.line(2, "   W$k$ = ", wind.Uz, "×", wind.Us, "×", wind.Wo, " = ", wind.Wk, " kN/m#2#；", "\r\n");
    } else if (woFound) {
        r.line(2, "其中  W$o$ -- 基本风压(kN/m#2#)，按照《建筑结构荷载规范》(GB50009-2001)的规定采用：");
        r.line(2, "                 W$o$ = ", wind.Wo, " kN/m#2#；");
        r.line(2, "      U$z$ -- 风荷载高度变化系数，按照《建筑结构荷载规范》(GB50009-2001)的规定采用：");
        r.line(2, "                 U$z$= ", wind.Uz, " ；");
        r.line(2, "      U$s$ -- 风荷载体型系数：U$s$ =", wind.Us, " ；", "\r\n");
        r.line(2, "经计算得到，风荷载标准值");
        // The older edition scales by `c.rules.windFactor`, while the printed formula shows the
        // literal 0.7.
        wind.Wk = c.rules.windFactor * wind.Wo * wind.Uz * wind.Us;
        r.line(2, "   W$k$ = 0.7 ×", wind.Wo, "×", wind.Uz, "×", wind.Us, " = ", wind.Wk, " kN/m#2#；", "\r\n");
    }

    r.line(2, "不考虑风荷载时,立杆的轴向压力设计值计算公式");
    // The combination factor for live load with wind; the printed formulas show 0.9 in 2022 and
    // 0.85 before.
    const double psi = c.rules.windCombination;
    // Both forces are always computed; `writeFoundation` takes the larger one when wind is
    // considered.
    w.pole.N = 1.2 * lv.NG + 1.4 * lv.NQ;
    // E.g. NG = 5 and NQ = 4.725 with ψ = 0.9 give 6 + 5.954 = 11.954 kN, against N = 12.615 kN.
    w.pole.NWind = 1.2 * lv.NG + psi * 1.4 * lv.NQ;
    // The forces are printed as lacking when gk or the railing weight is missing, both with and
    // without wind.
    if (!gkFound || !railFound) {
        notComputed(c, "   N", {kGk, kRail});
        if (c.windLoadValid) {
            r.line(2, "考虑风荷载时,立杆的轴向压力设计值计算公式");
            notComputed(c, "   N", {kGk, kRail});
        }
    } else if (c.windLoadValid && y2022) {
        r.line(2, "   N = 1.2N$G$+1.4N$Q$= 1.2×", lv.NG, "+ 1.4", "×", lv.NQ, "= ", w.pole.N, " kN；", "\r\n");
        r.line(2, "考虑风荷载时,立杆的轴向压力设计值计算公式");
        r.line(2, "   N = 1.2 N$G$+0.9×1.4N$Q$ = 1.2×", lv.NG, "+ 0.9", "×", "1.4", "×", lv.NQ, "= ", w.pole.NWind,
               " kN；", "\r\n");
    } else if (c.windLoadValid) {
        r.line(2, "   N = 1.2N$G$+1.4N$Q$= 1.2×", lv.NG, "+ 1.4", "×", lv.NQ, "= ", w.pole.N, " kN；", "\r\n");
        r.line(2, "考虑风荷载时,立杆的轴向压力设计值计算公式");
        r.line(2, "   N = 1.2 N$G$+0.85×1.4N$Q$ = 1.2×", lv.NG, "+ 0.85", "×", "1.4", "×", lv.NQ, "= ", w.pole.NWind,
               " kN；", "\r\n");
    } else {
        r.line(2, "   N = 1.2N$G$+1.4N$Q$ = 1.2×", lv.NG, "+ 1.4", "×", lv.NQ, "\r\n", "        ", "= ", w.pole.N,
               " kN；", "\r\n");
    }
    if (woFound && uzFound && y2022) {
        r.line(2, "风荷载设计值产生的立杆段弯矩 M$W$计算公式");
        // E.g. ψ = 0.9, Wk = 0.3, La = 1.5 and h = 1.8 give 1.26 × 0.3 × 1.5 × 3.24 / 10 = 0.184
        // kN·m.
        wind.Mw = psi * 1.4 * wind.Wk * La * h * h / 10;
        r.line(2, "  M$w$ = 0.9×1.4W$k$L$a$h#2#/10 = 0.9×1.4×", wind.Wk, "×", La, "×", h, "#2#", "/10 = ", wind.Mw,
               " kN.m；", "\r\n");
    } else if (woFound) {
        r.line(2, "风荷载设计值产生的立杆段弯矩 M$W$计算公式");
        // Same formula as 2022; only the printed factor differs.
        wind.Mw = psi * 1.4 * wind.Wk * La * h * h / 10;
        r.line(2, "  M$w$ = 0.85 ×1.4W$k$L$a$h#2#/10 =0.850 ×1.4×", wind.Wk, "×", La, "×");
        r.line(2, "      ", h, "#2#", "/10 ", " = ", wind.Mw, " kN.m；", "\r\n");
    }
}

namespace {

// The slenderness limit of the standing tube: 210 for a double row, 230 for a single row.
bool slendernessWithinLimit(ScaffoldContext& c, int lambda)
{
    // A limit equal to λ passes, since both tests are strict.
    const bool doubleRow = c.ex.LineCount == 1;
    // A failure writes the message and registers it under its own check name; the stability check
    // then returns before σ.
    if (doubleRow && lambda > 210) {
        const QString text = QStringLiteral(
            "杆件长细比超过JGJ130-2001第14页表5.1.9规定，l$o$/i>210， 不满足要求！建议减小立杆间距,或者减小立杆步距！");
        c.r.addText(text + QStringLiteral("\r\n"), 5, 2);
        c.obj.failCheck(QStringLiteral("杆件长细比"), ReportText(text));
        return false;
    }
    if (!doubleRow && lambda > 230) {
        const QString text = QStringLiteral(
            "杆件长细比超过JGJ130-2001第14页表5.1.9规定，l$o$/i>230，不满足要求！建议减小立杆间距,或者减小立杆步距！");
        c.r.addText(text + QStringLiteral("\r\n"), 5, 2);
        c.obj.failCheck(QStringLiteral("杆件长细比"), ReportText(text));
        return false;
    }
    // Reached for λ up to 210 (double) or 230 (single); every other row value counts as single.
    return true;
}

// Advice for the stability check, pointing to spacing and height rather than load.
const QString kStabilityAdvice = QStringLiteral("建议减少脚手架\"纵距\"或\"横距\"，或降低脚手架搭设高度。\r\n");

// JGJ 130-2011 §5.2.8 and Table 5.1.9: the slenderness with k = 1 against 210 (double row) or 230 (single row),
// equal passing; the stability is computed whatever it gives.
void slendernessLimit2022(ScaffoldContext& c)
{
    PoleRecord& p = c.work.pole;
    // LineCount 1 is the double row; every other value uses the single-row limit.
    const int limit = c.ex.LineCount == 1 ? 210 : 230;
    // `slendernessK` replaces the length factor, and the 100 turns h from m into cm to match i.
    // E.g. μ = 1.5, h = 1.8 and i = 1.58 give 270 / 1.58 = 170.9, rounded to 171.
    const int lambda = rounded(c.rules.slendernessK * p.mu * c.ex.h * 100 / p.iOfPole);
    const ReportText head("长细比验算时取k=1：λ=μh/i=", p.mu, "×", c.ex.h, "×100/", Dec{p.iOfPole, 2}, "=",
                          Int{lambda});
    // An equal λ passes. The verdict does not stop the stability computation that follows.
    c.obj.check(c.r, QStringLiteral("立杆长细比"), lambda <= limit,
                {.pass = ReportText(head, " ≤ [λ]=", Int{limit}, "(JGJ 130-2011表5.1.9)，满足要求！"),
                 .fail = ReportText(head, " > [λ]=", Int{limit}, "，不满足要求！"),
                 .advice = ReportText("建议减小立杆横距或步距，或减小连墙件竖向间距。")});
}

// Computes the standing tube's stability without wind (using N) or with wind (using NWind and Mw
// from `writeStandardLoads`). Each call looks up μ and φ again and overwrites `p.mu`, `p.K`,
// `p.l0`, `p.lambda` and `p.phi`. `writeMaxHeight` later reads that φ. A blocked wind part, a
// lacking value or, in the older edition, an exceeded slenderness ends the call before σ.
void stabilityCheck(ScaffoldContext& c, bool withWind)
{
    ReportDocument& r = c.r;
    PoleRecord& p = c.work.pole;
    const bool y2022 = edition2022(c);
    // Looked up again with the same arguments as in `getParamsFromTable`.
    p.mu = referenceData().getMu(c.ex.LineCount, muLayout(c.ex.WalllinkerLay), c.ex.Lb);
    p.K = kLengthFactor;
    p.l0 = effectiveLength(c, p.mu);
    // The 1.155 length factor, unlike the 2022 slenderness limit's k.
    p.lambda = standingTubeSlenderness(c, p.mu, p.iOfPole);
    // φ of the actual slenderness, also when the limit fails: the permissible height needs it.
    p.phi = referenceData().getPhi(p.lambda);

    if (withWind) {
        r.line(2, "考虑风荷载时,立杆的稳定性计算公式");
        picture(c, "Ground\\σ.bmp");
    } else {
        r.line(2, "不组合风荷载时，立杆的稳定性计算公式为：");
        picture(c, "Ground\\σNoWind.bmp");
    }
    // Reset on each call, so after `writePoleStability` it reflects the last pass.
    c.work.lambdaExceeded = false;
    const QString check
        = withWind ? QStringLiteral("考虑风荷载时立杆的稳定性计算") : QStringLiteral("立杆的稳定性计算");
    // With a bad wind entry the heading is written but no numbers and no verdict.
    if (withWind && partNotComputed(c, kWindPart)) {
        return;
    }
    // The wind pass also needs w0 and μz.
    if (withWind ? lackingFor(c, check, {kTube, kGk, kRail, kMu, kPhi, kF, kWo, kUz})
                 : lackingFor(c, check, {kTube, kGk, kRail, kMu, kPhi, kF})) {
        return;
    }
    if (withWind) {
        r.line(2, "立杆的轴心压力设计值 ：N =", formatPrintf(QStringLiteral("%5.3f"), {p.NWind}), " kN；");
    } else {
        r.line(2, "立杆的轴心压力设计值 ：N =", p.N, " kN；");
    }
    r.line(2, "计算立杆的截面回转半径 ：i = ", Dec{p.iOfPole, 2}, " cm；");
    r.line(2, withWind ? "计算长度附加系数 ： K = " : "计算长度附加系数 ：K = ", p.K, " ；");
    r.line(2, y2022 ? "计算长度系数参照JGJ 130-2011表5.2.8得 ：U = " : "计算长度系数参照《扣件式规范》表5.3.3得 ：U = ",
           p.mu);
    r.line(2,
           withWind ? "计算长度 ,由公式 l$o$ = kuh 确定：l$o$ = " : "计算长度 ,由公式 l$o$ = kuh 确定 ：l$o$ = ", p.l0,
           " m；");
    const double lambda = p.lambda;
    if (!withWind) {
        r.line(4, "L$o$/i = ", lambda, " ；");
    }
    // In 2022 the slenderness limit is checked once, in the no-wind pass, and never stops σ.
    if (y2022) {
        if (!withWind) {
            slendernessLimit2022(c);
        }
    } else {
        // In the older edition the limit is tested on every pass, the wind pass included.
        c.work.lambdaExceeded = !slendernessWithinLimit(c, p.lambda);
        if (c.work.lambdaExceeded) {
            return;
        }
    }
    if (withWind) {
        r.line(4, "L$o$/i = ", lambda, " ；");
        r.line(2, "轴心受压立杆的稳定系数φ,由长细比 l$o$/i 的结果查表得到 ：φ= ", p.phi);
    } else {
        r.line(2, "轴心受压立杆的稳定系数φ,由长细比 l$o$/i 的结果查表得到 ：φ= ", p.phi, " ；");
    }
    r.line(2, "立杆净截面面积 ： A = ", Dec{p.A, 2}, " cm#2#；");
    r.line(2, "立杆净截面模量(抵抗矩) ：W = ", Dec{p.W, 2}, " cm#3#；");
    r.line(2, "钢管立杆抗压强度设计值 ：[f] =", p.f, " N/mm#2#；", "\r\n");
    const double g0 = c.work.gamma0;
    if (withWind && y2022) {
        // The 1e3 turns N from kN into N and the 1e2 turns A from cm² into mm²; Mw goes from kN·m
        // into N·mm over W in mm³. γ0 multiplies both terms.
        p.sigma = g0 * (1e3 * p.NWind / (p.phi * 1e2 * p.A) + 1e6 * c.wind.Mw / (1e3 * p.W));
        r.line(2, "σ = γ$0$N/(φA)+γ$0$M$w$/W = ", Dec{g0, 1}, "×", 1e3 * p.NWind, "/(", p.phi, "×", 1e2 * p.A, ")+",
               Dec{g0, 1}, "×", 1e6 * c.wind.Mw, "/", 1e3 * p.W, " = ", p.sigma, " N/mm#2#；", "\r\n");
    } else if (y2022) {
        // E.g. N = 10 kN, φ = 0.248 and A = 4.89 cm² give 10000 / 121.3 = 82.5 N/mm² before γ0.
        p.sigma = g0 * 1e3 * p.N / (p.phi * 1e2 * p.A);
        r.line(2, "σ = γ$0$N/(φA) = ", Dec{g0, 1}, "×", 1e3 * p.N, "/(", p.phi, "×", 1e2 * p.A, ")=", p.sigma,
               " N/mm#2#；", "\r\n");
    } else if (withWind) {
        // The older edition has no γ0 in either stability formula.
        p.sigma = 1e3 * p.NWind / (p.phi * 1e2 * p.A) + 1e6 * c.wind.Mw / (1e3 * p.W);
        r.line(2, "σ = ", 1e3 * p.NWind, "/(", p.phi, "×", 1e2 * p.A, ")+", 1e6 * c.wind.Mw, "/", 1e3 * p.W, " = ",
               p.sigma, " N/mm#2#；", "\r\n");
    } else {
        p.sigma = 1e3 * p.N / (p.phi * 1e2 * p.A);
        // The printed N is rounded to three decimals, while σ uses the full N.
        r.line(2, "σ = ", 1e3 * (std::round(p.N * 1e3) / 1e3), "/(", p.phi, "×", 1e2 * p.A, ")=", p.sigma, " N/mm#2#；",
               "\r\n");
    }
    // σ equal to f passes.
    c.obj.check(c.r, check, !(p.sigma > p.f),
                {ReportText("立杆稳定性计算 σ = ", p.sigma, " 小于 [f] = ", p.f, " N/mm#2# 满足要求！", "\r\n"),
                 ReportText("立杆稳定性计算 σ = ", p.sigma, " 大于 [f] = ", p.f, " N/mm#2# 不满足要求！", "\r\n"),
                 ReportText(kStabilityAdvice)});
}

} // namespace

// Writes the no-wind stability and then, only when wind is considered, the wind stability. The
// order matters: the wind pass overwrites the shared μ, λ and φ with identical lookups and resets
// `lambdaExceeded`.
void writePoleStability(ScaffoldContext& c)
{
    stabilityCheck(c, false);
    if (c.windLoadValid) {
        stabilityCheck(c, true);
    }
}

namespace {

// [H] = Hs/(1 + 0.001Hs) when Hs reaches 26 m, at most 50 m; the erection height is held against it.
void heightLimit(ScaffoldContext& c, double Hs, bool withWind, double& limit)
{
    // Writes the permitted height [H] and checks H against it. `limit` is an output and is set on
    // every path.
    ReportDocument& r = c.r;
    // The name must match the one `writeMaxHeight` passes to `lackingFor` for the same pass.
    const QString check
        = withWind ? QStringLiteral("考虑风荷载时最大搭设高度的计算") : QStringLiteral("最大搭设高度的计算");
    const double H = c.ex.high;
    // Without `heightReduction`, Hs is capped by the row's cap, and the capped value is the limit.
    if (!c.rules.heightReduction) {
        // JGJ 130-2011 §5.2.11 and §6.1.2: no reduction of Hs, the cap of the row; a negative Hs fails as it is.
        const bool doubleRow = c.ex.LineCount == 1;
        // The cap is truncated to an integer before the comparison.
        const int cap = static_cast<int>(doubleRow ? c.rules.heightCapDouble : c.rules.heightCapSingle);
        // A negative Hs stays negative as the limit, so any positive H fails the check below.
        limit = std::min(static_cast<double>(cap), Hs);
        r.line(2, "[H]= ", Hs, " 和 ", Int{cap}, " 比较取较小值(JGJ 130-2011第6.1.2条，",
               doubleRow ? "双排脚手架搭设高度不宜超过" : "单排脚手架搭设高度不应超过", Int{cap},
               "m)，脚手架搭设高度限值 [H] =", limit, " m。", "\r\n");
    } else if (!(Hs > 0)) {
        // Also reached for a NaN Hs, since `!(Hs > 0)` is then true. The function returns without
        // running the height check below, and the failure is registered through `failCheck`.
        limit = 0;
        const QString text = QStringLiteral("计算得到的可搭设高度 H$s$ 不大于零，按此参数不能搭设脚手架！");
        r.addText(text + QStringLiteral("\r\n"), 5, 2);
        c.obj.failCheck(check, ReportText(text),
                        ReportText(QStringLiteral("建议减小立杆间距或步距，或减轻脚手架荷载。")));
        return;
    } else {
        // Used unchanged below 26 m.
        double adjusted = Hs;
        if (Hs >= 26) {
            r.line(2, "脚手架搭设高度 H$s$等于或大于26米，按照下式调整且不超过50米：");
            picture(c, "Ground\\[H].bmp");
            // E.g. Hs = 40 gives 40 / 1.04 = 38.46 m.
            adjusted = Hs / (1 + 0.001 * Hs);
            r.line(2, "[H] = ", Hs, " /(1+0.001", "×", Hs, ")=", adjusted, " m；", "\r\n");
        } else {
            r.line(2, "H$s$ = ", Hs, " m 小于26米，不需调整，[H] = ", adjusted, " m；", "\r\n");
        }
        // This path takes `heightCapDouble` for either row count, and the text prints 50.
        limit = std::min(c.rules.heightCapDouble, adjusted);
        r.line(2, "[H]= ", adjusted,
               withWind ? " 和 50 比较取较小值。经计算得到，脚手架搭设高度限值 [H] ="
                        : " 和 50 比较取较小值。得到，脚手架搭设高度限值 [H] =",
               limit, " m。", "\r\n");
    }
    // H equal to the limit passes.
    c.obj.check(
        r, check, H <= limit,
        {ReportText("脚手架搭设高度 H = ", Dec{H, 2}, " m 不大于搭设高度限值 [H] = ", limit, " m，满足要求！\r\n"),
         ReportText("脚手架搭设高度 H = ", Dec{H, 2}, " m 大于搭设高度限值 [H] = ", limit, " m，不满足要求！\r\n"),
         ReportText(QStringLiteral("建议降低脚手架搭设高度，或采用双立管、分段卸荷等措施。\r\n"))});
}

} // namespace

// Works out the height Hs that the tube's resistance φAf allows once component and live loads are
// subtracted, dividing the rest by the factored dead weight per metre. It does this without wind
// and, when wind is considered, with wind. It reads φ from `stabilityCheck` and the loads and wind
// values from `writeStandardLoads`, so both must run before it. Each Hs goes to `heightLimit`.
void writeMaxHeight(ScaffoldContext& c)
{
    ReportDocument& r = c.r;
    ScaffoldWork& w = c.work;
    HeightResult& hr = w.height;
    const PoleRecord& p = w.pole;
    const LoadValues& lv = w.loads;
    const double gk = p.gk;
    const bool y2022 = edition2022(c);
    const double g0 = w.gamma0;

    // Prints the shared inputs and recomputes NG2K, so each pass shows the same values.
    auto common = [&] {
        r.line(2, "构配件自重标准值产生的轴向力 N$G2K$(kN)计算公式为：");
        hr.NG2K = lv.NG2 + lv.NG3 + lv.NG4;
        r.line(2, "N$G2K$ = N$G2$+N$G3$+N$G4$ = ", hr.NG2K, " kN；", "\r\n");
        r.line(2, "活荷载标准值 ：N$Q$ = ", lv.NQ, " kN；");
        r.line(2, "每米立杆承受的结构自重标准值 ：G$k$ = ", gk, " kN/m；", "\r\n");
    };

    r.line(2, "不考虑风荷载时,采用单立管的敞开式、全封闭和半封闭的脚手架可搭设高度按照下式计算：\r\n");
    picture(c, "Ground\\HsNoWind.bmp");
    // Computed even when the check below stops for lacking data, so `hr.NG2K` is always set.
    hr.NG2K = lv.NG2 + lv.NG3 + lv.NG4;
    // The no-wind height needs the same values as the stability check without wind.
    if (!lackingFor(c, QStringLiteral("最大搭设高度的计算"), {kTube, kGk, kRail, kMu, kPhi, kF})) {
        common();
        if (y2022) {
            // φAf/γ0: γ0 on the resistance, as GB 51210-2016 §6.2.4 puts it on the stress.
            hr.Hs = (1e3 * 1e-4 * p.phi * p.A * p.f / g0 - (1.2 * hr.NG2K + 1.4 * lv.NQ)) / (1.2 * gk);
            // 1e3 × 1e-4 = 0.1 turns φ·A(cm²)·f(N/mm²) into kN. E.g. φ = 0.248, A = 4.89 and f =
            // 205 give 24.86 kN; minus 10.215 kN of loads, over 1.2 × 0.12, that is 101.7 m.
            r.line(2, "H$s$ =[", p.phi, "×", p.A, "×", "10#-4#", "×", p.f, "×", "10#3#", "/", Dec{g0, 1}, "-(1.2", "×",
                   hr.NG2K, "+1.4×", lv.NQ, ")]/(1.2", "×", gk, ")=", hr.Hs, " m；", "\r\n");
        } else {
            // The same resistance without γ0.
            hr.Hs = (1e3 * 1e-4 * p.phi * p.A * p.f - (1.2 * hr.NG2K + 1.4 * lv.NQ)) / (1.2 * gk);
            r.line(2, "H$s$ =[", p.phi, "×", p.A, "×", "10#-4#", "×", p.f, "×", "10#3#", "-(1.2", "×", hr.NG2K);
            r.line(3, "+1.4×", lv.NQ, ")]/(1.2", "×", gk, ")=", hr.Hs, " m；", "\r\n");
        }
        // The no-wind limit goes to `hr.H`.
        heightLimit(c, hr.Hs, false, hr.H);
    }
    // Without wind the second height is neither computed nor headed.
    if (!c.windLoadValid) {
        return;
    }

    r.line(2, "考虑风荷载时,采用单立管的敞开式、全封闭和半封闭的脚手架可搭设高度按照下式计算：");
    picture(c, "Ground\\Hs.bmp");
    // A bad wind entry or a lacking value (w0 and μz included) stops only the wind height.
    if (partNotComputed(c, kWindPart)
        || lackingFor(c, QStringLiteral("考虑风荷载时最大搭设高度的计算"),
                      {kTube, kGk, kRail, kMu, kPhi, kF, kWo, kUz})) {
        return;
    }
    common();
    if (y2022) {
        // The 2022 characteristic moment comes straight from Wk; e.g. Wk = 0.3, La = 1.5 and h =
        // 1.8 give 0.1458 kN·m.
        c.wind.Mwk = c.wind.Wk * c.ex.La * c.ex.h * c.ex.h / 10;
        r.line(2, "计算立杆段由风荷载标准值产生的弯矩： M$wk$=ω$k$l$a$h#2#/10 = ", c.wind.Wk, "×", c.ex.La, "×", c.ex.h,
               "#2#/10 = ", c.wind.Mwk, " kN.m；", "\r\n");
        const double psi = c.rules.windCombination;
        // The 1e2 turns φ·A(cm²)·Mwk(kN·m)/W(cm³) into kN, giving a wind moment as an equivalent
        // axial load. The factor ψ comes from the rules.
        hr.HsWind = (0.1 * p.phi * p.A * p.f / g0
                     - (1.2 * hr.NG2K + psi * 1.4 * (lv.NQ + 1e2 * p.phi * p.A * c.wind.Mwk / p.W)))
            / (1.2 * gk);
        r.line(2, "H$s$ =(φAf/γ$0$-(1.2N$G2K$+0.9×1.4×(N$Q$+φAM$wk$/W)))/(1.2g$k$)");
        r.line(2, "    =(", p.phi, "×", p.A, "×", "10#-4#", "×", p.f, "×", "10#3#", "/", Dec{g0, 1}, "-(1.2", "×",
               hr.NG2K, "+0.9×1.4×(", lv.NQ, "+", p.phi, "×", p.A, "×", c.wind.Mwk, "/", p.W, ")))/(1.2", "×", gk,
               ")=", hr.HsWind, " m；", "\r\n");
        heightLimit(c, hr.HsWind, true, hr.HWind);
        return;
    }
    // The older edition gets the characteristic moment back from the design moment Mw by dividing
    // by 1.4 × 0.85.
    c.wind.Mwk = c.wind.Mw / (1.4 * 0.85);
    r.line(2, "计算立杆段由风荷载标准值产生的弯矩： M$wk$=M$w$ / (1.4×0.85) = ", c.wind.Mw, " /(1.4 ", "×",
           " 0.85) = ", c.wind.Mwk, " kN.m；", "\r\n");
    // The older edition writes 0.85 as a literal rather than reading `windCombination`.
    hr.HsWind
        = (0.1 * p.phi * p.A * p.f - (1.2 * hr.NG2K + 0.85 * 1.4 * (lv.NQ + 1e2 * p.phi * p.A * c.wind.Mwk / p.W)))
        / (1.2 * gk);
    const double Hs = hr.HsWind;
    r.line(2, "H$s$ =( ", p.phi, "×", p.A, "×", "10#-4#", "×", p.f, "×", "10#3#", "-(1.2", "×", hr.NG2K, "+0.85", "×",
           "1.4", "×", "(", lv.NQ, "+", "\r\n", "              ", p.phi, "×", p.A, "×", c.wind.Mwk, "/", p.W, ")))/",
           "(1.2", "×", gk, ")=", Hs, " m；", "\r\n");
    // The wind limit goes to `hr.HWind`.
    heightLimit(c, Hs, true, hr.HWind);
}

// Works out the tie force Nl from the wind on the area one tie covers plus the out-of-plane force
// N0, and checks it against the tie's own resistance kφAf. It then checks the chosen wall
// connection. It reads Wk from `writeStandardLoads`, the tie φ and N0 from `getParamsFromTable`,
// and the older-edition Rc2 from `writeFastenerSlip`. Without wind the older edition computes
// nothing, while 2022 takes Nl = N0.
void writeWallTie(ScaffoldContext& c)
{
    ReportDocument& r = c.r;
    ScaffoldWork& w = c.work;
    WallTieValues& t = w.tie;
    const PoleRecord& p = w.pole;
    const bool y2022 = edition2022(c);
    // Ties carry wind and the out-of-plane force N0 (JGJ 130-2011 Table 4.3.1); N0 acts without wind too.
    const bool wind = c.windLoadValid;
    // The older edition needs wind for any tie force.
    if (!wind && !y2022) {
        r.addText(QStringLiteral("不考虑风荷载连墙件的轴向力 无需计算!\r\n"), 2, 2);
        return;
    }
    // Covers every layout above 2; `writeParameters` has already reported it as an input error.
    if (c.ex.WalllinkerLay > 2) {
        return; // the layout is reported as an input error with the parameters; nothing here can be computed
    }
    if (wind) {
        r.line(2, " 连墙件的轴向力计算值应按照下式计算：\r\n");
        r.line(2, "      N$l$ = N$lw$ + N$o$");
    }
    // The force rests on the wind pressure, the resistance on the tie's φ, the tube and f: without one of them
    // neither the tie nor its connection can be checked.
    const QStringList lacking = wind ? lacks(c, {kTube, kTiePhi, kF, kWo, kUz}) : lacks(c, {kTube, kTiePhi, kF});
    // Without wind, w0 and μz are not required.
    const bool found = lacking.isEmpty();
    const double g0 = w.gamma0;
    // A lacking value fails the tie check. Nl is not recomputed, but each connection case below
    // still gets its own verdict.
    if (!found) {
        c.obj.checkMissing(r, QStringLiteral("连墙件的计算"), lacking);
    } else if (!wind) {
        // The 2022 edition without wind keeps N0 alone.
        t.NL = t.N0;
        r.line(2, "不考虑风荷载，连墙件轴向力 N$l$ = N$o$ = ", t.NL, " kN；", "\r\n");
    }
    if (found && wind) {
        r.line(2, "风荷载基本风压值 W$k$ = ", c.wind.Wk, " kN/m#2#；");
        const int lay = c.ex.WalllinkerLay;
        // Layout 0: 2 steps by 3 spans; layout 1: 3 by 3; layout 2: 2 by 2, as in the parameter
        // sentence.
        const int steps = lay == 1 ? 3 : 2;
        const int spans = lay == 2 ? 2 : 3;
        // E.g. h = 1.8 and La = 1.5 with layout 0 give 3.6 × 4.5 = 16.2 m².
        t.Aw = c.ex.h * steps * c.ex.La * spans;
        r.line(2, "每个连墙件的覆盖面积内脚手架外侧的迎风面积 A$w$ = ", t.Aw, " m#2#；");
        r.line(2, "连墙件约束脚手架平面外变形所产生的轴向力(kN), N$o$= ", formatPrintf(QStringLiteral("%5.3f"), {t.N0}),
               " kN；", "\r\n");
        // E.g. Wk = 0.3 over 16.2 m² gives 1.4 × 0.3 × 16.2 = 6.804 kN.
        t.NLw = 1.4 * c.wind.Wk * t.Aw;
        r.line(2, "风荷载产生的连墙件轴向力设计值(kN)，应按照下式计算：");
        r.line(2, "N$Lw$ = 1.4×W$k$×A$w$ = ", t.NLw, " kN；", "\r\n");
        // The out-of-plane force comes from the rules by row count.
        t.NL = t.NLw + t.N0;
        r.line(2, "连墙件的轴向力计算值 N$L$= N$Lw$ + N$o$= ", t.NL, " kN；", "\r\n");
    }
    // φ is the one looked up by the tie's l/i in `getParamsFromTable`; the printed lengths are in
    // mm.
    if (found) {
        r.line(2,
               y2022 ? "其中 φ  -- 轴心受压连墙件的稳定系数,l为内排架距离墙的长度,\r\n        由长细比 l/i="
                     : "其中 φ  -- 轴心受压立杆的稳定系数,l为内排架距离墙的长度,\r\n        由长细比 l/i=",
               1e3 * c.ex.HPoleOuterLen, "/", 10 * p.iOfPole, "的结果查表得到", t.phi, "；");
        r.line(3, "A = ", Dec{p.A, 2}, " cm#2#；", "[f]=", Dec{p.f, 2}, " N/mm#2#；", "\r\n");
    }
    // The tie's resistance: k·φAf, with JGJ 130-2011 §5.2.12's 0.85 in 2022 (1.0 before).
    const double k = c.rules.tieStabilityFactor;
    // The 2022 resistance is compared with γ0·Nl; the older one below uses Nl without γ0.
    if (found && y2022) {
        // A(cm²)·1e2 gives mm², times f gives N, and 1e-3 gives kN. E.g. k = 0.85, φ = 0.95, A =
        // 4.89 and f = 205 give 80.9 kN.
        t.Nf = k * 1e2 * t.phi * p.A * p.f * 1e-3;
        r.text(2, 2, "连墙件轴向力设计值 N$f$=0.85×φ×A×[f]=", Dec{k, 2}, "×", t.phi, "×", p.A, "×", "10#-4#", "×", p.f,
               "×", "10#3#", " = ", t.Nf, " kN；", "\r\n");
        r.line(2, "连墙件的强度N$l$/A$c$≤0.85f与稳定性计算的截面相同且φ≤1，由稳定性计算控制；");
        // An Nl equal to Nf fails.
        c.obj.check(r, QStringLiteral("连墙件的计算"), g0 * t.NL < t.Nf,
                    {ReportText("γ$0$N$l$=", g0 * t.NL, "<N$f$=", t.Nf, ",连墙件的设计计算满足要求！", "\r\n"),
                     ReportText("γ$0$N$l$=", g0 * t.NL, "≥N$f$=", t.Nf, ",连墙件的设计计算不满足要求！", "\r\n"),
                     ReportText(QStringLiteral("建议减少连墙件布置间距。\r\n"))});
    } else if (found) {
        // The older edition prints the formula without k while still multiplying by it.
        t.Nf = k * 1e2 * t.phi * p.A * p.f * 1e-3;
        r.text(2, 2, "连墙件轴向力设计值 N$f$=φ×A×[f]=", t.phi, "×", p.A, "×", "10#-4#", "×", p.f, "×", "10#3#", " = ",
               t.Nf, " kN；", "\r\n");
        c.obj.check(r, QStringLiteral("连墙件的计算"), t.NL < t.Nf,
                    {ReportText("N$l$=", t.NL, "<N$f$=", t.Nf, ",连墙件的设计计算满足要求！", "\r\n"),
                     ReportText("N$l$=", t.NL, "≥N$f$=", t.Nf, ",连墙件的设计计算不满足要求！", "\r\n"),
                     ReportText(QStringLiteral("建议减少连墙件布置间距。\r\n"))});
    }

    const QString otherWay = QStringLiteral("建议减少连墙件布置间距，或采用其他连接方式。\r\n");
    // Every fastener and weld verdict below prints this symbol next to γ0·Nl.
    const QString symbol = y2022 ? QStringLiteral("γ$0$N$l$") : QStringLiteral("N$l$");
    // Only the fastener (0) and weld (1) connections are checked; bolts (2) and expansion bolts
    // (3) get a reference and a sketch; any other type writes nothing.
    switch (c.ex.WalllinkerAgraffeType) {
    case 0:
        // `WallLinkerType` 1 is the double fastener; every other value is single.
        if (c.ex.WallLinkerType == 1) {
            r.addText(QStringLiteral("连墙件采用双扣件与墙体连接。\r\n"), 2, 2);
            // The same fasteners as at the horizontal bars, reduced by the same site coefficient.
            const double capacity = c.ex.fasternerCoefficient * w.fastener.Rc2;
            // Reuses the tie's lacking list, which does not name kRc.
            verdict(c, g0 * t.NL < capacity, lacking, QStringLiteral("连墙件双扣件抗滑力的计算"),
                    {ReportText("经过计算得到 ", symbol, "=", g0 * t.NL, "小于双扣件的抗滑力 ", Dec{capacity, 1},
                                " kN，满足要求!"),
                     ReportText("经过计算得到 ", symbol, "=", g0 * t.NL, "大于双扣件的抗滑力 ", Dec{capacity, 1},
                                " kN，不满足要求!"),
                     ReportText(otherWay)});
        } else {
            r.addText(QStringLiteral("连墙件采用单扣件与墙体连接。\r\n"), 2, 2);
            // The single capacity, reduced by the same site coefficient.
            const double capacity = c.ex.fasternerCoefficient * w.fastener.Rc1;
            // Names w0 and μz even without wind, and adds kRc since Rc1 is required here.
            verdict(c, g0 * t.NL < capacity, lacks(c, {kTube, kTiePhi, kF, kWo, kUz, kRc}),
                    QStringLiteral("连墙件单扣件抗滑力的计算"),
                    {ReportText("经过计算得到 ", symbol, "=", g0 * t.NL, "小于单扣件的抗滑力 ", Dec{capacity, 1},
                                " kN，满足要求!"),
                     ReportText("经过计算得到 ", symbol, "=", g0 * t.NL, "大于单扣件的抗滑力 ", Dec{capacity, 1},
                                " kN，不满足要求!"),
                     ReportText(QStringLiteral("建议减少连墙件布置间距，或采用双扣件连接，或采用其他连接方式。\r\n"))});
        }
        picture(c, "Ground\\link.bmp");
        r.addRawLine(QStringLiteral("                              连墙件扣件连接示意图"));
        break;
    case 1: {
        // Butt-weld strength in N/mm², fixed here and printed as 185.0.
        const double ft = 185.0;
        // The weld runs round the tube, so its length is π·d in mm; e.g. d = 48 gives 150.8 mm.
        const double lw = M_PI * p.d;
        const double thickness = p.t;
        r.line(2, "连墙件采用焊接方式与墙体连接，对接焊缝强度计算公式如下");
        picture(c, "Ground\\Wall2_σ.bmp");
        // A lacking value still draws the weld sketch before leaving the case.
        if (lackingFor(c, QStringLiteral("连墙件对接焊缝强度的计算"), {kTube, kTiePhi, kF, kWo, kUz})) {
            picture(c, "Ground\\link2.bmp");
            r.line(4, "连墙件对接焊缝连接示意图");
            break;
        }
        r.line(2, "其中 N为连墙件的轴向拉力，N=", t.NL, " kN；");
        r.line(2, "l$w$为连墙件的周长，取L$w$=pi×d=", lw, " mm；");
        r.line(2, " t为连墙件的壁厚，t=", thickness, " mm；");
        r.line(2, "f$t$或f$c$为对接焊缝的抗拉或抗压强度，取185.0 N/mm#2#；");
        // E.g. Nl = 10 kN with lw = 150.8 and t = 3.0 gives 10000 / 452.4 = 22.1 N/mm² before γ0.
        // Both editions multiply by γ0; only the 2022 line shows it.
        t.sigmaW = g0 * 1e3 * t.NL / (lw * thickness);
        if (y2022) {
            r.text(2, 2, "σ=γ$0$N$l$/(l$w$t)=", Dec{g0, 1}, "×", 1e3 * t.NL, "/(", lw, "×", thickness, ")=", t.sigmaW,
                   " N/mm#2#；", "\r\n");
        } else {
            r.text(2, 2, "经过焊缝抗拉强度 σ=", 1e3 * t.NL, " /( ", lw, "×", thickness, ")= ", t.sigmaW, " N/mm#2#；",
                   "\r\n");
        }
        // σ must be strictly below ft.
        c.obj.check(
            r, QStringLiteral("连墙件对接焊缝强度的计算"), t.sigmaW < ft,
            {ReportText("经过焊缝抗拉强度σ=", t.sigmaW, "<f$t$=", ft, "； 对接焊缝的抗拉或抗压强度计算满足要求!"),
             ReportText("经过焊缝抗拉强度σ=", t.sigmaW, ">=f$t$=", ft, "； 对接焊缝的抗拉或抗压强度计算不满足要求!"),
             ReportText(otherWay)});
        picture(c, "Ground\\link2.bmp");
        r.line(4, "连墙件对接焊缝连接示意图");
        break;
    }
    case 2:
        r.line(2, "连墙件采用普通螺栓连接，普通螺栓计算参见《施工计算手册》钢结构部分。\r\n");
        picture(c, "Ground\\link3.bmp");
        r.addRawLine(QStringLiteral("                              连墙件普通螺栓连接示意图"));
        break;
    case 3:
        r.line(2, "连墙件采用膨胀螺栓连接，预埋铁的计算参见《施工计算手册》钢结构部分。");
        picture(c, "Ground\\link4.bmp");
        r.addRawLine(QStringLiteral("                              连墙件膨胀螺栓连接示意图"));
        break;
    // Covers every unknown connection type.
    default:
        break; // reported with the parameters
    }
}

namespace {

// JGJ 130-2011 §5.5: the mean pressure under the standard axial force against fgk of natural ground, or 0.4 of it
// for backfill; no γ0 (a serviceability check on characteristic values).
void foundation2022(ScaffoldContext& c)
{
    // Runs only with a ground object, since it dereferences `c.ground`. It checks the standard
    // base pressure Nk/A against fgk times the ground factor, with Nk = NG + NQ from
    // `writeStandardLoads`.
    ReportDocument& r = c.r;
    FoundationSettings& g = *c.ground;
    ScaffoldWork& w = c.work;
    // Type 4 is the only backfill type; the same test chose the factor's table row.
    const bool backfill = g.GroundType == 4;
    r.line(2, "立杆基础底面的平均压力应满足下式的要求 \r\n\r\n                p$k$ ≤ f$g$ \r\n");
    // Without the factor nothing is computed and the check is reported as missing.
    if (!lacks(c, {kGround}).isEmpty()) {
        c.obj.checkMissing(r, QStringLiteral("立杆的地基承载力计算"), lacks(c, {kGround}));
        return;
    }
    // E.g. fgk = 120 kN/m² with a factor of 0.4 gives fg = 48 kN/m².
    g.fg = g.fgk * w.fgFactor;
    r.line(2, "地基承载力特征值: f$g$ = f$gk$×", Dec{w.fgFactor, 1}, " = ", g.fg, " kN/m#2#",
           backfill ? "(回填土，JGJ 130-2011第5.5.2条)；" : "(天然地基，JGJ 130-2011第5.5.2条)；");
    // The railing weight is required because it enters NG.
    if (lackingFor(c, QStringLiteral("立杆的地基承载力计算"), {kTube, kGk, kRail})) {
        return;
    }
    // Standard values without factors or γ0.
    w.Nk = w.loads.NG + w.loads.NQ;
    // E.g. Nk = 9.725 kN on A = 0.25 m² gives 38.9 kN/m².
    g.p = w.Nk / g.A;
    r.line(2, "立杆基础底面的平均压力标准值 p$k$ = N$k$/A = ", g.p, " kN/m#2#；");
    r.line(2, "其中，上部结构传至立杆基础顶面的轴向力标准值 N$k$ = N$G$+N$Q$ = ", w.Nk, " kN；");
    r.line(2, "基础底面面积 (m#2#)：A = ", g.A, " m#2# 。", "\r\n");
    // An equal pressure passes.
    c.obj.check(r, QStringLiteral("立杆的地基承载力计算"), g.p <= g.fg,
                {ReportText("p$k$=", g.p, " ≤ f$g$=", g.fg, " kN/m#2# 。地基承载力的计算满足要求！"),
                 ReportText("p$k$=", g.p, " > f$g$=", g.fg, " kN/m#2# 。地基承载力的计算不满足要求！"),
                 ReportText(QStringLiteral("建议减少脚手架搭设高度，或扩大立杆基础底面面积。\r\n"))});
    r.line(2, "地基应平整坚实，设置排水措施，不得积水；冬期施工应采取防冻胀措施(GB 55023-2022第4.1.3条)。");
}

} // namespace

void writeFoundation(ScaffoldContext& c)
{
    // `foundationStandard` chooses the 2022 foundation check, separately from the edition.
    if (c.rules.foundationStandard) {
        foundation2022(c);
        return;
    }
    ReportDocument& r = c.r;
    // Dereferenced without a test, so this is called only when a ground object exists.
    FoundationSettings& g = *c.ground;
    // The ground must carry the worse of the two combinations; without wind that is the only one.
    g.N = c.windLoadValid ? std::max(c.work.pole.N, c.work.pole.NWind) : c.work.pole.N;
    // The force is set before the lack test, so `g.N` is stored even when the check stops.
    r.line(2, "立杆基础底面的平均压力应满足下式的要求 \r\n\r\n                p ≤ f$g$ \r\n");
    r.line(2, "地基承载力设计值:");
    // The older edition reduces fgk by Kc; e.g. fgk = 120 and Kc = 0.4 give 48 kN/m².
    g.fg = g.fgk * g.Kc;
    r.line(2, "f$g$ = f$gk$×K$c$ = ", g.fg, " kN/m#2#； ", "\r\n");
    r.line(2, "其中，地基承载力标准值：f$gk$= ", g.fgk, " kN/m#2# ； ");
    r.line(2, "脚手架地基承载力调整系数：k$c$ = ", g.Kc, " ； ", "\r\n");
    // Unlike the 2022 check, the railing weight is not required.
    if (lackingFor(c, QStringLiteral("立杆的地基承载力计算"), {kTube, kGk})) {
        return;
    }
    // Design pressure: factored N over the base area; e.g. 12.615 kN over 0.25 m² gives 50.5
    // kN/m².
    g.p = g.N / g.A;
    r.line(2, "立杆基础底面的平均压力 ，p = N/A =", g.p, " kN/m#2# ；", "\r\n");
    r.line(2, "其中，上部结构传至基础顶面的轴向力设计值 ：N = ", g.N, " kN；");
    r.line(2, "基础底面面积 (m#2#)：A = ", g.A, " m#2# 。", "\r\n");
    // The pressure must be strictly below fg, unlike the 2022 check, where an equal value passes.
    c.obj.check(r, QStringLiteral("立杆的地基承载力计算"), g.p < g.fg,
                {ReportText("p=", g.p, " ≤ f$g$=", g.fg, " kN/m#2# 。地基承载力的计算满足要求！"),
                 ReportText("p=", g.p, " ≥ f$g$=", g.fg, " kN/m#2# 。地基承载力的计算不满足要求！"),
                 ReportText(QStringLiteral("建议减少脚手架搭设高度。\r\n"))});
}

} // namespace ScaffoldSections

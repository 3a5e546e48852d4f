/*
 * Writes the cantilever scaffold's calculation book in two editions, the 2001 one and the 2022 one
 * chosen by y2022(). writeReport resets the shared Work record and fills it through
 * getParamsFromTable. It then writes numbered sections in a fixed order: parameters, bars,
 * fasteners, loads, pole stability and wall ties, then the link beam, the cantilever beam, its
 * stability, the ropes and struts, the anchorage and, in 2022 only, the detailing. Later sections
 * read what earlier ones leave in Work: the link beam's transferred force, the beam's moment and
 * reactions, the rope and strut forces, and the modelFailed and braceModelFailed flags that stop
 * dependent parts. In 2022 the loads come from copies in m_copies, which context() prefers while
 * they exist.
 */
#include "CantileverScaffold.h"

#include "CantileverGeometry.h"
#include "RopeLines.h"

#include "core/NumberText.h"
#include "core/YsError.h"
#include "refdata/ReferenceData.h"
#include "report/ReportDocument.h"
#include "report/Sketches.h"

#include <algorithm>
#include <cmath>
#include <numbers>

CantileverScaffold::CantileverScaffold() = default;

CantileverScaffold::~CantileverScaffold() = default;

// Fills the 2022 defaults into the stored members: the scaffold-wide values, then the beam's
// lengths and bolt, then the rope settings. The caller supplies the overhang and the innermost
// support point's distance from the wall. For example, with m1 = 0.3 m and lb = 1.05 m, an
// overhang of 1.45 m leaves the outer tube exactly 0.1 m from the beam's end, which is the value
// writeDetailing checks.
void CantileverScaffold::applyCantileverDefaults2022(CantileverGirder& girder, double overhang, double ropeDistance)
{
    applyScaffoldDefaults2022(Expara, LiveLoad, StaticLoad);
    girder.LenHang = overhang; // the outer tube at m1 + lb plus 0.1 m (JGJ 130-2011 §6.10.7)
    girder.LenAnchor = 2.0;    // at least 1.25 times the overhang (§6.10.5)
    girder.DiameterBolt = 20;  // at least 16 mm (§6.10.2)
    // Only the strut switch is turned off here; IsUpSteelWire keeps whatever it held, so the
    // stored rope choice decides whether the default has ropes.
    SteelWire.IsDownHoldPole = false;
    SteelWire.DisLeaveWall1 = ropeDistance;
    SteelWire.KofSteel = 6; // GB 51210-2016 §3.2.4-2
}

// Builds the context every section writes through. While writeReport holds 2022 copies, the
// context points at them, so code-edition values placed in the copies reach the calculation and
// never touch the stored members.
ScaffoldContext CantileverScaffold::context(ReportDocument& report)
{
    // m_copies is set only inside writeReport and only for the 2022 edition. It is dropped when
    // writeReport ends, so a context built at any other time reads the stored loads.
    if (m_copies) {
        Copies& k = *m_copies;
        return ScaffoldContext{*this,
                               report,
                               WindLoadValid,
                               k.ex,
                               k.live,
                               k.other,
                               k.stat,
                               k.wind,
                               nullptr,
                               Work.scaffold,
                               scaffoldRules(CodeEdition)};
    }
    return ScaffoldContext{*this,
                           report,
                           WindLoadValid,
                           Expara,
                           LiveLoad,
                           OtherLoad,
                           StaticLoad,
                           WindLoad,
                           nullptr,
                           Work.scaffold,
                           scaffoldRules(CodeEdition)};
}

namespace {

using namespace ScaffoldSections;

// Printed in the ring and bolt diameter formulas; the diameters themselves come from the helper
// functions.
constexpr double kPi = std::numbers::pi;

// Advice printed under any failed beam check, whether strength, stability or deflection, in either
// edition.
const QString kBeamAdvice = QStringLiteral("建议减少脚手架搭设高度,增强悬挑梁截面，或增加支杆或拉绳数量。");
const QString kStrutAdvice = QStringLiteral("建议增大支杆型号。");
const QString kLinkAdvice = QStringLiteral("建议减少主梁间距或加大联梁尺寸。");
// These two strings serve both as the check names handed to beamPartBlocked and as the names in
// the check calls. A blocked part and a computed one therefore report under the same name.
const QString kLinkStability = QStringLiteral("联梁的整体稳定性计算");
const QString kLinkDeflection = QStringLiteral("联梁的挠度计算");

// Thin wrapper so the calls in this file read alike.
bool missing(double v)
{
    return missingValue(v);
}

// Heading numeral: 1 to 9 come from the table, 10 is 十, and 11 to 19 are 十 followed by the units
// digit. For example, 13 gives 十三. n = 0 yields the empty first entry.
QString numeral(int n)
{
    static const char* const digits[] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    if (n <= 10) {
        return n == 10 ? QStringLiteral("十") : QString::fromUtf8(digits[n]);
    }
    return QStringLiteral("十") + QString::fromUtf8(digits[n - 10]);
}

// Writes one section heading in style 1, 1. For example, heading(r, 8, "联梁的计算:") writes "
// 八、联梁的计算:" and a line break.
void heading(ReportDocument& r, int number, const char* title)
{
    r.addText(QStringLiteral(" ") + numeral(number) + QStringLiteral("、") + QString::fromUtf8(title)
                  + QStringLiteral("\r\n"),
              1, 1);
}

// A rolled beam of a steel table: 0 channels, 1 I-sections, by typeid; blank when the table lacks it.
GirderSection readSection(int type, int code)
{
    // Every field stays at its default when the table has no row, so callers must test lacking
    // before using A, Wx or I.
    GirderSection s;
    const QString table
        = type == 1 ? QStringLiteral("OtherSteelParaOfHoriGirder") : QStringLiteral("SlotSteelParaOfHoriGirder");
    // A type other than 0 or 1 runs no query and is treated as a missing row. Its caption then
    // names a channel, because only type 1 names an I-section.
    const SqlRows rows = type == 0 || type == 1
        ? referenceData().openSql(QStringLiteral("select * from %1 where TypeId = ?").arg(table), {code})
        : SqlRows();
    // No row found: the caption still names the table and typeid, so section 一 can list what is
    // lacking. For example, type 1 with code 11 gives "工字钢(编号11)的截面特性".
    if (rows.isEmpty()) {
        s.TypeCaption
            = (type == 1 ? QStringLiteral("工字钢") : QStringLiteral("槽钢")) + QStringLiteral("(编号%1)").arg(code);
        s.lacking = s.TypeCaption + QStringLiteral("的截面特性");
        return s;
    }
    s.A = rows.number(0, QStringLiteral("A"));
    s.Wx = rows.number(0, QStringLiteral("Wx"));
    // W is kept equal to Wx: the strength checks divide by W, the stability checks by Wx.
    s.W = s.Wx;
    s.I = rows.number(0, QStringLiteral("Ix"));
    // The caption is cut to 20 characters before it is printed or used as a key. readSection2022
    // looks up i_y by this cut caption.
    s.TypeCaption = rows.text(0, QStringLiteral("TypeCaption")).left(20);
    s.t = rows.number(0, QStringLiteral("t"));
    s.b = rows.number(0, QStringLiteral("b"));
    s.h = rows.number(0, QStringLiteral("h"));
    s.type = type;
    // The 2001 strength by flange thickness; readSection2022 replaces it for the 2022 edition.
    s.f = beamDesignStrength(s.t);
    return s;
}

// The 2022 values of a section: f by its flange thickness (GB 50017-2017 Table 4.4.1) and an I-section's i_y (GB/T
// 706-2016); a value the tables lack is named for section 一.
void readSection2022(GirderSection& s)
{
    // A section already lacking keeps its first lacking name, and no 2022 lookup is tried on its
    // blank dimensions.
    if (!s.lacking.isEmpty()) {
        return;
    }
    // f is looked up by the flange thickness t, so two sections of one grade can differ in f.
    s.f = referenceData().steelStrength2017(QStringLiteral("Q235"), s.t, QStringLiteral("f"));
    if (missingValue(s.f)) {
        s.lacking = s.TypeCaption + QStringLiteral("的强度设计值f");
        return;
    }
    // i_y is needed only for the I-section cantilever formula. A failed lookup goes into iyLacking
    // rather than lacking, so beamLacking still lets the strength and deflection checks run, and
    // only girderStability2022 stops on it.
    if (s.type == 1) {
        s.iy = referenceData().iSectionWeakRadius2022(s.TypeCaption);
        if (missingValue(s.iy)) {
            s.iyLacking = s.TypeCaption + QStringLiteral("的弱轴回转半径i$y$");
        }
    }
}

// The design self-weight of a rolled beam (kN/m), and its standard value.
double selfWeight(const GirderSection& s)
{
    // A is in cm², so 1e-4 gives m², 10 stands for g, and 1e-3 turns N into kN, all times the 1.2
    // load factor. For example, A = 28.83 cm² and density 7850 give 28.83e-4 × 10 × 7850 × 1e-3 =
    // 0.226 kN/m standard and 0.272 kN/m design.
    return 1.2 * s.A * 1e-4 * 10 * s.density * 1e-3;
}

// The same weight without the 1.2 factor, used wherever deflection is computed under standard
// loads.
double standardSelfWeight(const GirderSection& s)
{
    return s.A * 1e-4 * 10 * s.density * 1e-3;
}

} // namespace

// Gathers every table value the beam parts need into Work and returns the names of those not
// found. The base scaffold's list comes first, then beam sections, span lengths, concrete, bar and
// strut values. writeReport stores the list in Work.scaffold.lacking and prints it in section 一.
// beamLacking later reads the sections' own lacking fields, not this list.
QStringList CantileverScaffold::getParamsFromTable(ScaffoldContext& c)
{
    QStringList lacking = ScaffoldSections::getParamsFromTable(c);
    const CantileverGirder& g = girder();
    const SteelChoice main = mainBeam();
    Work.girder = readSection(main.type, main.code);
    // linkBeam() yields a value only for the link-beam kind, so Work.link stays blank for the
    // plain kind. The loop below skips its lacking name then.
    if (const auto link = linkBeam()) {
        Work.link = readSection(link->type, link->code);
    }
    // The overall stability span: the outermost rope or strut point's distance from the wall, or twice the free
    // overhang of a beam held by nothing.
    const RopesAndStruts& w = SteelWire;
    // For example, two points 1.2 m apart with the innermost 1.5 m from the wall give (2 - 1) ×
    // 1.2 + 1.5 = 2.7 m. An unbraced 2.5 m overhang gives 5.0 m.
    const double l1 = braced() ? (w.Holdcount - 1) * w.HoldDis + w.DisLeaveWall1 : 2 * g.LenHang;
    Work.girder.l1 = l1;
    Work.link.l1 = l1;
    if (y2022()) {
        // GB 50017-2017 C.0.3 for a channel cantilever takes twice the overhang, C.0.4 for an I-section the
        // overhang; the link beam its span.
        readSection2022(Work.girder);
        // This replaces the braced length computed above, whatever ropes or struts exist. A 2.5 m
        // overhang gives 2.5 m for an I-section and 5.0 m for a channel.
        Work.girder.l1 = Work.girder.type == 1 ? g.LenHang : 2 * g.LenHang;
        if (linked()) {
            readSection2022(Work.link);
            // The link beam is checked by Table C.0.2 or formula C.0.3, neither of which uses i_y.
            // Clearing it keeps an I-section link beam from adding a lacking name.
            Work.link.iy = 0;
            Work.link.iyLacking.clear();
            // For example, n = 2 and la = 1.5 m give a 3.0 m link span.
            Work.link.l1 = multiple() * Expara.La;
            if (Work.link.type == 1 && Work.link.lacking.isEmpty()) {
                // Row 1 is used when n = 2 and row 3 otherwise, matching the loading the stability
                // text names: a point load for n = 2, a uniform load otherwise. The depth is
                // passed divided by 10. The value is stored unreduced; writeLinkBeam2022 reduces
                // it.
                const double phi
                    = referenceData().phiBSimpleI2017(multiple() == 2 ? 1 : 3, Work.link.h / 10, Work.link.l1);
                if (missingValue(phi)) {
                    Work.linkPhibLacking
                        = QStringLiteral("表C.0.2中自由长度%1米的φ$b$").arg(formatFixed(1, Work.link.l1));
                } else {
                    Work.linkPhibUnreduced = phi;
                }
            }
        }
    }
    // Collects the sections' own lacking names. A link section counts only for a link-beam
    // scaffold, and the girder always counts.
    for (const GirderSection* s : {&Work.girder, &Work.link}) {
        if (!s->lacking.isEmpty() && (s == &Work.girder || linked())) {
            lacking << s->lacking;
        }
    }
    if (!Work.girder.iyLacking.isEmpty()) {
        lacking << Work.girder.iyLacking;
    }
    if (!Work.linkPhibLacking.isEmpty()) {
        lacking << Work.linkPhibLacking;
    }
    // The slab's concrete: the grade number of "C30" is its characters 2 to 4.
    Work.concrete = referenceData().getConcreteType(g.FloorConcreteType);
    const std::optional<double> grade = Work.concrete.startsWith(QLatin1Char('C'), Qt::CaseInsensitive)
        ? textToReal(Work.concrete.mid(1, 3).trimmed())
        : std::nullopt;
    // The parsed grade is rounded to two decimals before the strength lookup, so a grade read as
    // 30 or 7.5 is looked up as that number. Text without a leading C gives no grade, and both
    // strengths take kNoRow.
    const double number = grade ? std::round(*grade * 100) / 100 : 0;
    Work.fc = grade ? referenceData().getConcreteStrength(true, number) : ReferenceData::kNoRow;
    Work.ft = grade ? referenceData().getConcreteStrength(false, number) : ReferenceData::kNoRow;
    // One name covers both strengths, carrying the stored typeid so the user can find the entry.
    if (missing(Work.fc) || missing(Work.ft)) {
        lacking << QStringLiteral("楼板混凝土(编号%1)的强度").arg(g.FloorConcreteType);
    }
    if (y2022()) {
        // Read only for 2022, where the anchorage checks the ring's anchoring length with it.
        Work.barFy = referenceData().barStrength2010(0, QStringLiteral("Value")); // HPB300, the ring's bar
        if (missing(Work.barFy)) {
            lacking << QStringLiteral("HPB300钢筋的强度设计值f$y$");
        }
    }
    // The strut's section is read only when struts are used. Its lacking name stops only the
    // strut's own checks, through Work.strut.lacking.
    if (w.IsDownHoldPole) {
        Work.strut = strutSection(w);
        if (!Work.strut.lacking.isEmpty()) {
            lacking << Work.strut.lacking + QStringLiteral("的截面特性");
        }
    }
    return lacking;
}

void CantileverScaffold::writeReport(ReportDocument& report)
{
    // The shared opening is written first. An edition this class does not know stops the book
    // right after it.
    CalculationObject::writeReport(report);
    if (unknownEdition(report)) {
        return;
    }
    // Work is reset so nothing from a previous book carries over. modelFailed and braceModelFailed
    // are only ever set true in this file, so without the reset one failed run would block every
    // later one.
    Work = CantileverWork{};
    // The 2022 book puts the code's values (railing, μz, w0, the floors of the loads) in place of stored ones: it
    // works on copies, so the object keeps what it holds and its 2001 book stays as it was.
    m_copies.reset();
    if (y2022()) {
        m_copies = Copies{Expara, LiveLoad, OtherLoad, StaticLoad, WindLoad};
    }
    // Drops the copies on every way out of this method, so a context built after writeReport reads
    // the stored members again.
    struct DropCopies
    {
        std::optional<Copies>& copies;
        ~DropCopies() { copies.reset(); }
    } dropCopies{m_copies};
    // Built after m_copies is set, because the context points at the copies in 2022.
    ScaffoldContext c = context(report);
    ReportDocument& r = report;

    runSection("ParamsGotFromTable  error!", [&] {
        const QStringList lacking = getParamsFromTable(c);
        Work.scaffold.lacking = lacking;
        ParameterTexts texts;
        // The 2022 introduction comes from the edition's rules. The 2001 book overrides the
        // parameter texts with its own formats, including three decimals for w0.
        if (y2022()) {
            for (const QString& line : beamRules().introduction) {
                r.line(2, line);
            }
        } else {
            r.line(2, "钢管脚手架的计算参照《建筑施工扣件式钢管脚手架安全技术规范》(JGJ130-2001)、");
            r.line(2, "《建筑结构荷载规范》(GB 50009-2001)、《钢结构设计规范》(GB 50017-2003)等规范。");
            texts.wind = QStringLiteral("%s基本风压为%s，风荷载高度变化系数μ$z$为%0.3f，风荷载体型系数μ$s$为%0.3f；");
            texts.woDecimals = 3;
            texts.windUse = QStringLiteral("%s；");
            texts.boards = QStringLiteral("脚手板自重标准值(kN/m#2#):%0.3f；栏杆挡脚板自重标准值(kN/m):%0.3f；");
            texts.nets = QStringLiteral("安全设施与安全网(kN/m#2#):%0.3f；脚手板铺设层数:%d；");
        }
        heading(r, 1, "参数信息:");
        writeParameters(c, texts);
        // γ0 is read here, after writeParameters, and every beam, rope and anchorage check that
        // applies γ0 reads it from Work.gamma0.
        Work.gamma0 = Work.scaffold.gamma0;
        writeHoriGirderParams(r);
        writeSteelWireParams(r);
        writeLookupNotes(c);
        checkEntryRanges(c, scaffoldEntries(c, InputRanges::cantileverHeight));
        // Any error here blocks all beam parts through beamPartBlocked and writeGirder, whatever
        // the edition.
        Work.geometryErrors = cantileverGeometryErrors(Expara, SteelWire, girder(), overhangRange(), anchorRange());
        // The multiple is range-checked only for the link-beam kind, because the plain kind has no
        // main-beam spacing.
        if (linked() && !InputRanges::linkMultiple.holds(multiple())) {
            Work.geometryErrors << QStringLiteral("参数“主梁间距相当于几倍立杆间距(HoriholdGirder.Multiple)”的值%1"
                                                  "超出允许范围%2～%3")
                                       .arg(multiple())
                                       .arg(InputRanges::linkMultiple.min)
                                       .arg(InputRanges::linkMultiple.max);
        }
        if (y2022()) {
            // The beam stands alone in 2022: an entry of the ropes and struts stops only their sections.
            RopesAndStruts none = SteelWire;
            none.IsUpSteelWire = false;
            none.IsDownHoldPole = false;
            // The same check with ropes and struts switched off. An error that appears only in the
            // full list comes from the ropes or struts, so it moves to braceErrors and stops only
            // their sections.
            const QStringList beam = cantileverGeometryErrors(Expara, none, girder(), overhangRange(), anchorRange());
            for (const QString& error : std::as_const(Work.geometryErrors)) {
                if (!beam.contains(error)) {
                    Work.braceErrors << error;
                }
            }
            // Removal is done in a second loop, because the first one iterates geometryErrors
            // itself.
            for (const QString& error : std::as_const(Work.braceErrors)) {
                Work.geometryErrors.removeOne(error);
            }
        }
        // Each error is printed with the part it stops and where to re-enter it.
        for (const QString& error : Work.geometryErrors) {
            inputError(r, ReportText(error, QStringLiteral("，悬挑梁的计算未进行！")),
                       ReportText(QStringLiteral("请在悬挑梁、拉绳与支杆的设置中重新输入。")));
        }
        for (const QString& error : Work.braceErrors) {
            inputError(r, ReportText(error, QStringLiteral("，拉绳与支杆的计算未进行！")),
                       ReportText(QStringLiteral("请在拉绳与支杆的设置中重新输入。")));
        }
        // Lacking table values are listed after the input errors, then the elevation picture
        // closes section 一.
        writeLacking(r, lacking);
        r.addBlankLine();
        r.addPicture(PicPath + QStringLiteral("RaiseScaffold\\悬挑正立面图.bmp"), 4);
        r.addBlankLine();
    });

    // A part that an entry out of its range reaches says so in place of its numbers.
    auto part = [&c](unsigned which, auto&& writer) {
        if (!partNotComputed(c, which)) {
            writer();
        }
    };
    // The construction load raised to the purpose's floor: said once, before the first bar's loads.
    auto liveFloor = [&] {
        if (y2022() && Work.scaffold.qkFloor > 0) {
            r.line(2, "施工荷载标准值按JGJ 130-2011表4.2.2不应低于", Dec{Work.scaffold.qkFloor, 2}, " kN/m#2#，取",
                   c.live.ConstructSTDValue, " kN/m#2#；");
        }
    };
    // Layout 1 puts the ledger on top, so the ledger is computed first. Otherwise the transverse
    // bar is on top and comes first. Either way the bars take headings 2 and 3.
    if (Expara.HPoleAgraffeLay == 1) {
        heading(r, 2, "大横杆的计算:");
        r.setTextStyle(3);
        liveFloor();
        part(kBarsPart,
             [&] { runSection("BHPCalculationWhileBigPoleAbove  error!", [&] { writeLedgerWhenOnTop(c); }); });
        heading(r, 3, "小横杆的计算:");
        r.setTextStyle(3);
        part(kBarsPart, [&] {
            runSection("SHPCalculationWhileBigPoleAbove  error!", [&] { writeTransverseBarWhenLedgerOnTop(c); });
        });
    } else {
        heading(r, 2, "小横杆的计算:");
        liveFloor();
        part(kBarsPart,
             [&] { runSection("SHPCalculationWhileSmallPoleAbove  error!", [&] { writeTransverseBarWhenOnTop(c); }); });
        heading(r, 3, "大横杆的计算:");
        part(kBarsPart, [&] {
            runSection("BHPCalculationWhileSmallPoleAbove  error!", [&] { writeLedgerWhenTransverseOnTop(c); });
        });
    }
    heading(r, 4, "扣件抗滑力的计算:");
    part(kFastenerPart, [&] { writeFastenerSlip(c); });
    heading(r, 5, "脚手架荷载标准值: ");
    part(kLoadsPart, [&] { writeStandardLoads(c); });
    heading(r, 6, "立杆的稳定性计算: ");
    part(kStabilityPart, [&] { writePoleStability(c); });
    heading(r, 7, "连墙件的计算: ");
    part(kTiePart, [&] { writeWallTie(c); });

    // The beams: B's link beam first, its sections going on consecutively after it.
    int number = 8;
    if (linked()) {
        heading(r, number++, "联梁的计算:");
        // The link beam comes before the main beam because writeGirder takes the main beam's point
        // load from Work.linkForces, which only this section sets.
        runSection("LinkGirder  error!", [&] { writeLinkBeam(r); });
    }
    heading(r, number++, "悬挑梁的受力计算:");
    runSection("HoriGirder  error!", [&] { writeGirder(r); });
    heading(r, number++, "悬挑梁的整体稳定性计算: ");
    runSection("GirderStability  error!", [&] { writeGirderStability(r); });
    // Ropes and struts get two sections only when at least one of them exists; the heading names
    // whichever exist.
    const bool ropes = SteelWire.IsUpSteelWire;
    const bool struts = SteelWire.IsDownHoldPole;
    if (ropes || struts) {
        heading(r, number++,
                ropes && struts ? "拉绳与支杆的受力计算:" : (struts ? "支杆的受力计算:" : "拉绳的受力计算:"));
        runSection("SteelWire  error!", [&] {
            if (y2022()) {
                writeRopeAndStrutForces2022(r);
            } else {
                writeRopeAndStrutForces(r);
            }
        });
        heading(r, number++,
                ropes && struts ? "拉绳与支杆的强度计算:" : (struts ? "支杆的强度计算:" : "拉绳的强度计算:"));
        runSection("SteelWire  error!", [&] { writeRopeAndStrutStrength(r); });
    }
    // The anchorage reads Work.anchorForce in 2001 and Work.single in 2022, so it must follow
    // writeGirder.
    heading(r, number++, "锚固段与楼板连接的计算: ");
    runSection("Anchorage  error!", [&] {
        if (y2022()) {
            writeAnchorage2022(r);
        } else {
            writeAnchorage(r);
        }
    });
    if (y2022()) {
        heading(r, number++, "悬挑梁的构造要求: ");
        runSection("Detailing  error!", [&] { writeDetailing(r); });
    }
    // The conclusions take the next free number after the last heading written.
    writeConclusions(r, QStringLiteral(" ") + numeral(number));
}

// ---- Section 一: the beam and the ropes and struts ----

void CantileverScaffold::writeHoriGirderParams(ReportDocument& r)
{
    // Part 5 of section 一: the beam's section, lengths, slab connection and, for the link-beam
    // kind, the link beam and spacing multiple.
    const CantileverGirder& g = girder();
    r.addText(QStringLiteral("5.水平悬挑支撑梁"), 4, 2);
    r.line(2, "悬挑水平钢梁采用[", Verbatim{Work.girder.TypeCaption}, "] ，其中建筑物外悬挑段长度", Dec{g.LenHang, 2},
           "米，建筑物内锚固段长度 ", Dec{g.LenAnchor, 2}, " 米。");
    if (linked()) {
        r.line(2, "悬挑水平钢梁上面的联梁采用 ", Verbatim{Work.link.TypeCaption}, "。");
    }
    // When fc is missing, the concrete is shown as lacking a value rather than by its grade text.
    const QString concrete = missing(Work.fc) ? QStringLiteral("缺少取值") : Work.concrete;
    if (y2022()) {
        r.addFormat(QStringLiteral("锚固压点U形钢筋拉环或螺栓直径(mm):%0.2f，钢筋牌号HPB300；"), 3, 2,
                    {g.DiameterBolt});
        r.addFormat(QStringLiteral("楼板混凝土强度等级:%s；"), 3, 2, {concrete});
    } else {
        r.addFormat(QStringLiteral("与楼板连接的螺栓直径(mm):%0.2f；"), 3, 2, {g.DiameterBolt});
        r.addFormat(QStringLiteral("楼板混凝土标号:%s；"), 3, 2, {concrete});
    }
    if (linked()) {
        r.addFormat(QStringLiteral("主梁间距相当于几倍立杆间距(倍数):%d；"), 3, 2, {multiple()});
    }
    r.addBlankLine();
}

namespace {

// The strut's section as section 一 and the strength check name it.
ReportText strutText(const RopesAndStruts& w, const StrutSection& s)
{
    switch (w.SupportPoleType) {
    case 1:
        // A missing angle section is named by its lacking text instead of blank dimensions.
        if (!s.lacking.isEmpty()) {
            return ReportText(s.lacking);
        }
        return ReportText(Dec{s.b / 10, 1}, "号角钢", Dec{s.b, 0}, "×", Dec{s.d, 0}, "×", Dec{s.r, 1}, "mm角钢");
    case 2:
        return ReportText(Dec{w.PoleDiameter, 1}, "×", Short{w.PolePly}, "mm钢管");
    default:
        return ReportText(Verbatim{w.SlotSteelTypeS});
    }
}

} // namespace

// Part 6 of section 一: the number of supports, a picture for the arrangement, and the rope and
// strut geometry for whichever are used.
void CantileverScaffold::writeSteelWireParams(ReportDocument& r)
{
    const RopesAndStruts& w = SteelWire;
    const bool ropes = w.IsUpSteelWire;
    const bool struts = w.IsDownHoldPole;
    r.addText(QStringLiteral("6.拉绳与支杆参数"), 4, 2);
    r.addFormat(QStringLiteral("支撑数量为:%d；"), 3, 2, {w.Holdcount});
    // More than two points show the two-point arrangement.
    auto picture = [&](const char* one, const char* more) {
        // No picture when there are no supports. One support takes the first picture name, and any
        // larger count takes the second.
        if (w.Holdcount >= 1) {
            r.addPicture(PicPath + QStringLiteral("RaiseScaffold\\") + QString::fromUtf8(w.Holdcount == 1 ? one : more)
                             + QStringLiteral(".bmp"),
                         4);
        }
    };
    const ReportText strut(QStringLiteral("支杆采用 "), strutText(w, Work.strut), QStringLiteral("。"));
    auto ropeGeometry = [&] {
        // Style 1 gives the rope's anchor point as a distance from the wall; any other style gives
        // its angle with the beam. The strut's geometry below follows the same rule.
        if (w.UpStyle == 1) {
            r.addFormat(QStringLiteral("钢丝绳与墙距离为(m):%0.3f；"), 3, 2, {w.UpDis});
        } else {
            r.addFormat(QStringLiteral("钢丝绳与梁夹角为(度):%d；"), 3, 2, {w.UpAngle});
        }
    };
    auto strutGeometry = [&] {
        if (w.DownStyle == 1) {
            r.addFormat(QStringLiteral("支杆与墙距离为(m):%0.3f；"), 3, 2, {w.DownDis});
        } else {
            r.addFormat(QStringLiteral("支杆与梁夹角为(度):%d；"), 3, 2, {w.DownAngle});
        }
    };
    const QString safety = QStringLiteral("钢丝绳安全系数为:%0.3f；");
    // Four arrangements: both, ropes only, struts only, or a bare cantilever. Each has its own
    // picture and wording.
    if (ropes && struts) {
        picture("悬挑5", "悬挑6");
        r.line(2, "悬挑水平钢梁上面采用钢丝绳、下面采用支杆与建筑物拉结。");
        r.addLine(strut, 2);
        r.addFormat(safety, 3, 2, {w.KofSteel});
        ropeGeometry();
        strutGeometry();
        r.line(2, "最里面支点距离建筑物 ", Dec{w.DisLeaveWall1, 2}, " m,", strut);
    } else if (ropes) {
        picture("悬挑2", "悬挑1");
        r.addFormat(safety, 3, 2, {w.KofSteel});
        ropeGeometry();
        r.line(2, "悬挑水平钢梁采用钢丝绳与建筑物拉结，最里面面钢丝绳距离建筑物 ", Dec{w.DisLeaveWall1, 2}, " m。");
    } else if (struts) {
        picture("悬挑3", "悬挑4");
        strutGeometry();
        r.line(2, "最里面支点距离建筑物 ", Dec{w.DisLeaveWall1, 2}, " m,", strut);
    } else {
        r.addPicture(PicPath + QStringLiteral("RaiseScaffold\\无支杆，无拉绳.bmp"), 4);
        r.line(2, " 悬挑水平钢梁采用悬臂式结构，没有钢丝绳或支杆与建筑物拉结。");
    }
    // In 2022 the ropes and struts are sized by detailing only, so the book says so before any
    // beam section.
    if (y2022()) {
        r.line(2,
               "钢丝绳、钢拉杆与支杆不参与悬挑钢梁的受力计算(JGJ 130-2011第6.10.4条、第5.6节)，按构造要求确定其规格。");
    }
}

// ---- The beams ----

QStringList CantileverScaffold::beamLacking() const
{
    QStringList names;
    if (Work.scaffold.lacking.contains(kGk)) {
        names << kGk; // through the standing tube's loads
    }
    if (!Work.girder.lacking.isEmpty()) {
        names << Work.girder.lacking;
    }
    if (linked() && !Work.link.lacking.isEmpty()) {
        names << Work.link.lacking;
    }
    return names;
}

// Returns true when a beam part must not be computed, after writing why. Reasons are tried in
// order: input errors in the beam, ropes or struts; the load part not computed; lacking table
// values, which list each check name as missing; and a beam model that failed earlier. The last is
// set by writeGirder or multiSupport, which is how one failure stops every later part.
bool CantileverScaffold::beamPartBlocked(ReportDocument& r, const QStringList& checks, const QStringList& lacking)
{
    if (!Work.geometryErrors.isEmpty()) {
        r.addText(QStringLiteral("因悬挑梁、拉绳与支杆的参数输入有误，本项未作计算。\r\n"), 5, 2);
        return true;
    }
    ScaffoldContext c = context(r);
    if (partNotComputed(c, kLoadsPart)) {
        return true;
    }
    if (!lacking.isEmpty()) {
        for (const QString& checkName : checks) {
            checkMissing(r, checkName, lacking);
        }
        return true;
    }
    if (Work.modelFailed) {
        r.addText(QStringLiteral("悬挑梁的计算模型不成立，本项未作计算。\r\n"), 5, 2);
        return true;
    }
    return false;
}

void CantileverScaffold::writeLinkBeam(ReportDocument& r)
{
    const int n = multiple();
    const double La = Expara.La;
    const LoadValues& lv = Work.scaffold.loads;
    const QString checkName = QStringLiteral("联梁的强度计算");
    const QStringList checks
        = y2022() ? QStringList{checkName, kLinkStability, kLinkDeflection} : QStringList{checkName};
    // In 2022 the list also names the stability and deflection checks, so a blocked link beam
    // reports all three as not computed.
    if (beamPartBlocked(r, checks, beamLacking())) {
        return;
    }
    // The design load of one standing tube. For example, N_G = 3.0 kN and N_Q = 2.5 kN give 1.2 ×
    // 3.0 + 1.4 × 2.5 = 7.1 kN.
    const double P = 1.2 * lv.NG + 1.4 * lv.NQ;
    Work.linkq = selfWeight(Work.link);
    // The forces come from linkBeamForces. f.Pt is the force the main beam receives later, and the
    // printed lines show the formulas used.
    const LinkBeamForces f = linkBeamForces(n, La, P, Work.linkq, Work.link.Wx);
    Work.linkForces = f;
    const double q = Work.linkq;
    r.line(2, y2022() ? "联梁按照集中荷载作用下的简支梁计算(GB 50017-2017)" : "按照集中荷载作用下的简支梁计算");
    r.line(2, "集中荷载P传递力，P = ", P, " kN");
    r.line(2, "计算简图如下 \r\n");
    pasteSimpleBeamSketch(r, n, 50, 80, La);
    r.line(2, "支撑按照简支梁的计算公式");
    r.addPicture(PicPath + QStringLiteral("RaiseScaffold\\7.2.bmp"), 4);
    r.addPicture(PicPath + QStringLiteral("RaiseScaffold\\7.3.bmp"), 4);
    r.line(2, "其中 n= ", Int{n}, "\r\n");
    r.line(2, "经过简支梁的计算得到\r\n");
    // As printed, n = 2, P = 7.1 kN, L = 3.0 m and q = 0.27 kN/m give R = (2 - 1)/2 × 7.1 + 7.1 +
    // 3.0 × 0.27/2 = 11.06 kN.
    r.line(2, "支座反力(考虑到支撑的自重) R$A$ = R$B$ = ( ", Int{n}, " -1)/2", "×", P, "+", P, "+", f.L, "×", q,
           " /2= ", f.RA, " kN");
    r.line(2, "通过传递到支座的最大力为(考虑到支撑的自重)  ", Int{n}, "×", P, " + ", f.L, "×", q, " = ", f.Pt, " kN");
    // The printed moment formula depends on whether n is odd or even. For n = 2 with the numbers
    // above, M = 2/8 × 7.1 × 3.0 + 0.27 × 3.0²/8 = 5.63 kN·m.
    if (n % 2 == 1) {
        r.line(2, "最大弯矩(考虑到支撑的自重) M$max$= ( ", Int{n}, "×", Int{n}, " -1 ) /( 8", "×", Int{n}, ")", "×", P,
               "×", f.L, "+", q, "×", f.L, "×", f.L, " /8= ", f.Mmax, " kN.m\r\n");
    } else {
        r.line(2, "最大弯矩(考虑到支撑的自重) M$max$= ", Int{n}, " /8", "×", P, "×", f.L, "+", q, "×", f.L, "×", f.L,
               " /8= ", f.Mmax, " kN.m\r\n");
    }
    // The 2022 edition replaces the fixed 205 N/mm² test with the section's own f and adds
    // stability and deflection.
    if (y2022()) {
        writeLinkBeam2022(r, f);
        return;
    }
    r.line(2, "截面应力 = ", f.Mmax, "×", "10#6#", " / ", Dec{1e3 * Work.link.Wx, 1}, " = ", f.sigma, " N/mm#2#\r\n");
    // The 2001 test is strict: a stress of exactly 205 fails.
    check(r, QStringLiteral("联梁的强度计算"), f.sigma < 205,
          {.pass = ReportText("水平支撑梁的计算强度 ", f.sigma, " 小于 205.0N/mm#2#,满足要求!\r\n"),
           .fail = ReportText("水平支撑梁的计算强度 ", f.sigma, " 大于 205.0N/mm#2#,不满足要求!\r\n"),
           .advice = ReportText("建议减少主梁间距或加大联梁尺寸。\r\n")});
}

void CantileverScaffold::writeLinkBeam2022(ReportDocument& r, const LinkBeamForces& f)
{
    const GirderSection& s = Work.link;
    const double g0 = Work.gamma0;
    // Wx is in cm³, so 1e3 gives mm³. For example, γ0 = 1.0, M = 5.63 kN·m and Wx = 39.7 cm³ give
    // 5.63e6/39700 = 141.8 N/mm².
    const double sigma = g0 * 1e6 * f.Mmax / (1e3 * s.Wx);
    r.line(2, "截面应力 σ = γ$0$M$max$/W$x$ = ", Dec{g0, 1}, "×", f.Mmax, "×10#6# / ", Dec{1e3 * s.Wx, 1}, " = ", sigma,
           " N/mm#2#");
    check(r, QStringLiteral("联梁的强度计算"), sigma <= s.f,
          {.pass = ReportText("水平支撑梁的计算强度 ", sigma, " 小于 ", Dec{s.f, 1}, "N/mm#2#,满足要求!\r\n"),
           .fail = ReportText("水平支撑梁的计算强度 ", sigma, " 大于 ", Dec{s.f, 1}, "N/mm#2#,不满足要求!\r\n"),
           .advice = ReportText(kLinkAdvice, "\r\n")});

    // Overall stability: a channel by formula C.0.3 over the span, an I-beam by Table C.0.2.
    if (!Work.linkPhibLacking.isEmpty()) {
        checkMissing(r, kLinkStability, {Work.linkPhibLacking});
    } else {
        double phi = 0;
        if (s.type == 1) {
            phi = Work.linkPhibUnreduced;
            r.line(2, "联梁的整体稳定系数按GB 50017-2017表C.0.2(跨中无侧向支承，",
                   multiple() == 2 ? "集中荷载作用于上翼缘" : "均布荷载作用于上翼缘", ")查得 φ$b$ = ", phi);
        } else {
            // A channel uses formula C.0.3 over the link span n·la stored in l1, with the flange
            // thickness and the yield strength.
            phi = channelStabilityFactor2017(s.b, s.t, 1e3 * s.l1, s.h, s.fy);
            r.line(2, "联梁的整体稳定系数按GB 50017-2017附录C式(C.0.3)计算：φ$b$ = 570×", Dec{s.b, 1}, "×", Dec{s.t, 1},
                   "/(", Dec{1e3 * s.l1, 1}, "×", Dec{s.h, 1}, ") = ", phi);
        }
        // The unreduced value is stored for either shape. For an I-section it rewrites the table
        // value read earlier with itself.
        Work.linkPhibUnreduced = phi;
        // The reduced factor is always used in the stress. The reduction line is printed only when
        // φ exceeds 0.6, the case that changes the value.
        const double reduced = reducedStabilityFactor2017(phi);
        Work.linkPhib = reduced;
        if (phi > 0.6) {
            r.line(2, "由于φ$b$大于0.6，按GB 50017-2017式(C.0.1-7)，φ′$b$ = 1.07-0.282/", phi, " = ", reduced, "。");
        }
        const double st = g0 * 1e6 * f.Mmax / (reduced * 1e3 * s.Wx);
        Work.linkStabilitySigma = st;
        r.line(2, "σ = γ$0$M$max$/(φ$b$W$x$) = ", Dec{g0, 1}, "×", f.Mmax, "×10#6#/(", reduced, "×", Dec{1e3 * s.Wx, 1},
               ") = ", st, " N/mm#2#");
        check(r, kLinkStability, st <= s.f,
              {.pass = ReportText("联梁的整体稳定性计算 σ = ", st, " 小于 [f] = ", s.f, " N/mm#2#,满足要求!\r\n"),
               .fail = ReportText("联梁的整体稳定性计算 σ = ", st, " 大于 [f] = ", s.f, " N/mm#2#,不满足要求!\r\n"),
               .advice = ReportText(kLinkAdvice, "\r\n")});
    }

    // Deflection at mid-span under the standard loads (GB 50017-2017 Table B.1.1: l/250).
    const LoadValues& lv = Work.scaffold.loads;
    // Deflection uses standard loads: no 1.2 or 1.4 on the tube loads and the self-weight without
    // its factor.
    const double Pk = lv.NG + lv.NQ;
    const double qk = standardSelfWeight(s);
    const double v = linkBeamDeflection2022(multiple(), Expara.La, Pk, qk, s.E, s.I);
    Work.linkDeflection = v;
    const double span = 1e3 * f.L;
    // The limit is the span in mm over the edition's divisor, while the printed text names 250.
    // With a divisor of 250, a 3.0 m span allows 3000/250 = 12 mm.
    const double limit = span / beamRules().deflectionDivisor;
    r.line(2, "联梁挠度按荷载标准值计算：P$k$ = N$G$+N$Q$ = ", Pk, " kN，q$k$ = ", qk, " kN/m；最大挠度 v = ", v,
           " mm");
    check(r, kLinkDeflection, v <= limit,
          {.pass = ReportText("联梁的最大挠度 ", v, " 小于 ", Dec{span, 1}, "/250 = ", limit,
                              " mm(GB 50017-2017表B.1.1),满足要求!\r\n"),
           .fail = ReportText("联梁的最大挠度 ", v, " 大于 ", Dec{span, 1}, "/250 = ", limit,
                              " mm(GB 50017-2017表B.1.1),不满足要求!\r\n"),
           .advice = ReportText(kLinkAdvice, "\r\n")});
}

void CantileverScaffold::writeGirder(ReportDocument& r)
{
    const CantileverGirder& g = girder();
    // For example, m1 = 0.3 m and lb = 1.05 m put the inner tube at 0.3 m and the outer at 1.35 m
    // from the wall.
    Work.span = {.l = g.LenAnchor, .m = g.LenHang, .m1 = Expara.HPoleOuterLen, .m2 = Expara.HPoleOuterLen + Expara.Lb};
    // In 2022 the beam stands alone whatever ropes and struts are stored (JGJ 130-2011 §6.10.4, §5.6).
    const bool alone = !braced() || !beamRules().ropesCarryBeam;
    // The braced continuous beam has only a strength check, because multiSupport computes no
    // deflection limit. A beam standing alone adds the deflection check.
    const QStringList checks = !alone
        ? QStringList{QStringLiteral("悬挑梁的强度计算")}
        : QStringList{QStringLiteral("悬挑梁的强度计算"), QStringLiteral("悬挑梁的挠度计算")};
    if (!Work.geometryErrors.isEmpty() || !beamLacking().isEmpty()) {
        Work.modelFailed = true; // nothing downstream rests on a beam not computed
        beamPartBlocked(r, checks, beamLacking());
        return;
    }
    ScaffoldContext c = context(r);
    // The load part not computed also fails the model, so later beam parts stop in beamPartBlocked
    // without repeating a message here.
    if (partNotComputed(c, kLoadsPart)) {
        Work.modelFailed = true;
        return;
    }
    const LoadValues& lv = Work.scaffold.loads;
    // A link-beam scaffold's main beam carries the link beam's total transferred force; otherwise
    // one tube's design load acts at each tube point.
    Work.P = linked() ? Work.linkForces->Pt : 1.2 * lv.NG + 1.4 * lv.NQ;
    Work.q = selfWeight(Work.girder);
    // The braced continuous model runs only when the edition lets ropes carry the beam and some
    // rope or strut exists; otherwise the single span with an overhang is used.
    if (!alone) {
        multiSupport(r);
    } else {
        singleSpan(r);
    }
}

// Computes the beam as a single span with an overhang. It stores the forces in Work.single, the
// wall moment MA as the design moment and |RB| as the anchor force. It then checks strength and
// the free end's deflection. girderStability2022 and writeAnchorage2022 read these stored values.
void CantileverScaffold::singleSpan(ReportDocument& r)
{
    const GirderSection& s = Work.girder;
    const SingleSpanBeam& b = Work.span;
    const double P = Work.P;
    const double q = Work.q;
    const SingleSpanForces f = singleSpanForces(b, P, q);
    Work.single = f;
    Work.M = f.MA;
    Work.anchorForce = std::abs(f.RB);
    const QString folder = PicPath + QStringLiteral("RaiseScaffold\\");
    const bool y22 = y2022();
    if (y22) {
        r.line(2, "悬挑水平钢梁按照JGJ 130-2011第5.6节计算，按带悬臂的单跨梁计算。");
        r.line(2, "钢丝绳、钢拉杆与支杆不参与悬挑钢梁的受力计算(JGJ 130-2011第6.10.4条、第5.6节)。");
    } else {
        r.line(2, "悬挑脚手架按照带悬臂的单跨梁计算");
    }
    r.line(2, "悬出端C受脚手架荷载N的作用，里端B为与楼板的锚固点，A为墙支点。");
    r.addPicture(folder + QStringLiteral("悬臂单跨梁计算简图.bmp"), 4);
    r.line(5, "悬臂单跨梁计算简图");
    r.line(2, "支座反力计算公式");
    r.addPicture(folder + QStringLiteral("单跨支座反力计算\\RA.bmp"), 4);
    r.addPicture(folder + QStringLiteral("单跨支座反力计算\\Rb.bmp"), 4);
    r.line(2, "支座弯矩计算公式");
    r.addPicture(folder + QStringLiteral("单跨支座反力计算\\MA.bmp"), 4);
    r.line(2, "C点最大挠度计算公式");
    r.addPicture(folder + QStringLiteral("单跨支座反力计算\\Vmax.bmp"), 4);
    r.line(2, "其中 k = m/l,k$1$ = m$1$/l,k$2$ = m$2$/l。\r\n");
    r.line(2, "本工程算例中，m =", b.m, " m，l = ", b.l, " m，m$1$ = ", b.m1, " m，m$2$ = ", b.m2, " m；\r\n");
    if (y22) {
        // The same lengths in the symbols of JGJ 130-2011 Fig. 5.6.5.
        r.line(2, "按JGJ 130-2011图5.6.5的符号：l$c$ = l = ", b.l, " m，l$c1$ = m = ", b.m, " m，l$c2$ = m$2$ = ", b.m2,
               " m，l$c3$ = m$1$ = ", b.m1, " m。\r\n");
    }
    r.line(2, "水平支撑梁的截面惯性矩I = ", s.I, " cm#4#，截面模量(抵抗矩) W = ", s.W, " cm#3#。\r\n");
    const LoadValues& lv = Work.scaffold.loads;
    if (y22 && linked()) {
        r.line(2, "受联梁传递集中力 P = ", P, " kN");
    } else if (y22) {
        // JGJ 130-2011 §5.6.2: the larger of formulas 5.2.7-1 and 5.2.7-2; wind adds no axial force here.
        r.line(2, "立杆的轴向力设计值按JGJ 130-2011第5.6.2条取式(5.2.7-1)、式(5.2.7-2)的较大值：");
        r.line(2, "N = 1.2×", lv.NG, "+1.4×", lv.NQ, " = ", P, " kN；");
        // The wind combination is printed only for comparison. P stays 1.2N_G + 1.4N_Q, which is
        // never smaller for a non-negative N_Q. For example, N_Q = 2.5 kN gives 3.5 kN against 0.9
        // × 1.4 × 2.5 = 3.15 kN.
        if (WindLoadValid) {
            r.line(2, "N = 1.2×", lv.NG, "+0.9×1.4×", lv.NQ, " = ", 1.2 * lv.NG + 0.9 * 1.4 * lv.NQ, " kN；");
        }
        r.line(2, "取 P = ", P, " kN");
    } else if (linked()) {
        r.line(2, "受脚手架作用传递集中力 P = ", P, "kN");
    } else {
        r.line(2, "受脚手架作用集中强度计算荷载 P=1.2×", lv.NG, "+1.4", "×", lv.NQ, "=", P, "kN");
    }
    r.line(2, "水平钢梁自重强度计算荷载 q=1.2×", s.A, "×", realToText(1e-4), "×", 10 * s.density, "×", realToText(1e-3),
           " =", q, " kN/m");
    r.line(4, "k=", b.m, "/", b.l, "=", f.k);
    r.line(4, "k$1$=", b.m1, " / ", b.l, " = ", f.k1);
    r.line(4, "k$2$=", b.m2, " / ", b.l, " = ", f.k2, "\r\n");
    r.line(2, "代入公式，经过计算得到");
    // 2022: σ = γ0·Mmax/Wn ≤ f (JGJ 130-2011 (5.6.3), no plastic factor); 2001: M/(1.05W).
    const double g0 = Work.gamma0;
    // For example, M = 12 kN·m and W = 178 cm³ give 12e6/(1.05 × 178000) = 64.2 N/mm² in 2001, and
    // with γ0 = 1.0, 12e6/178000 = 67.4 N/mm² in 2022.
    const double sigma = y22 ? g0 * 1e6 * f.MA / (1e3 * s.W) : 1e6 * f.MA / (1.05 * 1e3 * s.W);
    Work.sigma = sigma;
    r.line(2, "支座反力 RA = ", f.RA, " kN");
    r.line(2, "支座反力 RB = ", f.RB, " kN");
    r.line(2, "最大弯矩 MA = ", f.MA, " kN.m ");
    if (y22) {
        r.addPicture(folder + QStringLiteral("2022\\beam-strength.bmp"), 4);
        r.line(2, "截面应力 σ = γ$0$M$max$/W$n$ = ", Dec{g0, 1}, "×", f.MA, "×10#6#/", Dec{1e3 * s.W, 1}, " = ", sigma,
               " N/mm#2#(JGJ 130-2011式(5.6.3)，W$n$ = W$x$)\r\n");
    } else {
        r.line(2, "截面应力 σ= ", 1e6 * f.MA, " /( 1.05 ×", 1e3 * s.W, " )= ", sigma, " N/mm#2#\r\n");
    }
    // 2022 accepts a stress equal to f; 2001 requires it to be strictly below f.
    check(r, QStringLiteral("悬挑梁的强度计算"), y22 ? sigma <= s.f : sigma < s.f,
          {.pass = ReportText("水平支撑梁的计算强度 ", sigma, " 小于 ", s.f, " N/mm#2#,满足要求!\r\n"),
           .fail = ReportText("水平支撑梁的计算强度 ", sigma, " 大于 ", s.f, " N/mm#2#,不满足要求!\r\n"),
           .advice = ReportText(kBeamAdvice, "\r\n")});

    // The free end's deflection under standard loads: B's main beam carries the link beam's n tubes and its weight.
    double N = lv.NG + lv.NQ;
    const double qs = standardSelfWeight(s);
    if (linked()) {
        const int n = multiple();
        const double L = n * Expara.La;
        const double ql = standardSelfWeight(Work.link);
        // For example, n = 2, N_G = 3.0 kN, N_Q = 2.5 kN and a link weight of 0.226 kN/m over 3.0
        // m give 2 × 5.5 + 0.678 = 11.68 kN.
        N = n * (lv.NG + lv.NQ) + ql * L;
        r.line(2, y22 ? "受联梁传递集中标准荷载 N$k$= " : "受联梁传递集中计算荷载 N= ", Int{n}, "×(", lv.NG, " +",
               lv.NQ, ")+", ql, "×", L, " = ", N, " kN");
    } else {
        r.line(2, y22 ? "受脚手架作用集中标准荷载 N$k$= " : "受脚手架作用集中计算荷载 N= ", lv.NG, " +", lv.NQ, " = ",
               N, " kN");
    }
    r.line(2, y22 ? "水平钢梁自重标准荷载 q= " : "水平钢梁自重计算荷载 q= ", 1e-4 * s.A, " ×", 1e-3 * 10 * s.density,
           " = ", qs, " kN/m\r\n");
    const double V = freeEndDeflection(b, N, qs, s.E, s.I);
    // The standard point load is kept for ropeStrutModel, which sizes the ropes under the same
    // load.
    Work.Nstd = N;
    Work.deflection = V;
    r.line(2, "最大挠度 Vmax= ", V, " mm\r\n");
    // The span for the deflection limit is twice the overhang, in mm. A 2.5 m overhang gives 5000
    // mm: 20 mm with a divisor of 250 in 2022, or under 12.5 mm in 2001, where the test is strict.
    const double span = 2000 * b.m;
    if (y22) {
        const double limit = span / beamRules().deflectionDivisor;
        r.line(2, "按照JGJ 130-2011表5.1.8，型钢悬挑脚手架悬挑钢梁的容许挠度为l/250，l为悬伸长度的两倍，即 ",
               Dec{span, 1}, " mm");
        r.line(2,
               "(挠度按荷载标准组合(永久荷载+施工荷载)计算，JGJ 130-2011第5.1.3条；GB 55023-2022表4.3.5的l/400"
               "适用于作业脚手架的悬挑受弯杆件)\r\n");
        check(r, QStringLiteral("悬挑梁的挠度计算"), V <= limit,
              {.pass = ReportText("水平支撑梁的最大挠度 ", V, " 小于 ", Dec{span, 1}, " / 250 = ", limit,
                                  " mm,满足要求!\r\n"),
               .fail = ReportText("水平支撑梁的最大挠度 ", V, " 大于 ", Dec{span, 1}, " / 250 = ", limit,
                                  " mm,不满足要求!\r\n"),
               .advice = ReportText(kBeamAdvice, "\r\n")});
        return;
    }
    r.line(2, "按照《钢结构设计规范》(GB50017-2003)附录A结构变形规定，受弯构件的跨度对悬臂梁为");
    r.line(2, "悬伸长度的两倍，即 ", span, " mm\r\n");
    check(r, QStringLiteral("悬挑梁的挠度计算"), span / 400 > V,
          {.pass = ReportText("水平支撑梁的最大挠度小于 ", span, " / 400 ,满足要求!\r\n"),
           .fail = ReportText("水平支撑梁的最大挠度大于 ", span, " / 400 ,不满足要求!\r\n"),
           .advice = ReportText(kBeamAdvice, "\r\n")});
}

// Solves the beam as a continuous beam on the rope and strut points, the wall support A and the
// anchor B. On success it draws the model, stores Mmax and |RB|, and derives the rope and strut
// forces from the point reactions for the later sections. The stress adds the axial force's N/A to
// the bending term.
void CantileverScaffold::multiSupport(ReportDocument& r)
{
    const GirderSection& s = Work.girder;
    const RopesAndStruts& w = SteelWire;
    const double N = Work.P;
    const double q = Work.q;
    r.line(2, "悬挑脚手架的水平钢梁按照带悬臂的连续梁计算。");
    r.line(2, "悬臂部分脚手架荷载N的作用，里端B为与楼板的锚固点，A为墙支点。 \r\n");
    r.line(2, "本工程中，脚手架排距为", Dec{1e3 * Expara.Lb, 0}, "mm，内侧脚手架距离墙体",
           Dec{1e3 * Expara.HPoleOuterLen, 0}, "mm，支拉斜杆的支点距离墙体为 ", Dec{1e3 * w.DisLeaveWall1, 0}, "mm，");
    r.line(2, "水平支撑梁的截面惯性矩I = ", Dec{s.I, 2}, " cm#4#，截面抵抗矩W = ", Dec{s.W, 2},
           " cm#3#，截面积A = ", Dec{s.A, 2}, " cm#2#。\r\n");
    const LoadValues& lv = Work.scaffold.loads;
    if (linked()) {
        r.line(2, "受脚手架作用的联梁传递集中力(即传递到支座的最大力) N=", N, " kN；");
    } else {
        r.line(2, "受脚手架集中荷载 N=1.2×", lv.NG, " +1.4", "×", lv.NQ, " = ", N, " kN；");
    }
    r.line(2, "水平钢梁自重荷载 q=1.2×", s.A, "×", realToText(1e-4), "×", 1e-3 * 10 * s.density, " = ", q,
           " kN/m；\r\n");

    Work.multi = solveCantileverBeam(girder(), w, Expara, s.A, s.I, N, q);
    const CantileverBeamSolution& m = Work.multi;
    // A model that cannot be solved sets modelFailed, so the stability, rope and anchorage parts
    // stop in beamPartBlocked rather than reading an empty solution.
    if (m.status != SolveStatus::Solved) {
        Work.modelFailed = true;
        inputError(r, ReportText(QStringLiteral("悬挑梁、拉绳与支杆的参数不能构成梁的计算模型，无法计算！")),
                   ReportText(QStringLiteral("请检查悬挑长度、支撑位置与内排架距离墙长度。")));
        return;
    }
    pasteBeamModel(r, m);
    r.line(2, "最大弯矩 Mmax= ", m.Mmax, " kN.m；");
    Work.M = m.Mmax;
    Work.anchorForce = std::abs(m.RB);
    Work.forces = ropeAndStrutForces(w, m.pointReactions);
    // The beam's axial force: the horizontal components of the rope forces (compression), or of the strut forces
    // (tension) where there are no ropes.
    const double axial = std::abs(Work.forces.axial);
    // Units as printed: M in kN·m against W in mm³, and the axial force in N over A in mm², summed
    // into one stress.
    const double sigma = beamStress(axial, s.A, m.Mmax, s.W);
    Work.axial = axial;
    Work.sigma = sigma;
    r.line(2, "截面应力  σ =M/1.05W+N/A= ", m.Mmax, "×", "10#6#", " /( 1.05 ", "×", Dec{1e3 * s.W, 1}, " )+ ");
    r.line(2, "           ", axial, "×", "10#3#", " / ", Dec{1e2 * s.A, 1}, " = ", sigma, " N/mm#2#；");
    // The braced model's test is strict in either edition.
    check(r, QStringLiteral("悬挑梁的强度计算"), sigma < s.f,
          {.pass = ReportText("水平支撑梁的计算强度 σ =", sigma, " 小于 ", s.f, " N/mm#2#,满足要求！\r\n"),
           .fail = ReportText("水平支撑梁的计算强度 σ =", sigma, " 大于 ", s.f, " N/mm#2#,不满足要求！\r\n"),
           .advice = ReportText(kBeamAdvice, "\r\n")});
}

// Draws the scheme, the calculation sketch and the shear, deflection and moment diagrams from one
// layout built from the stored geometry. It then lists every support reaction.
void CantileverScaffold::pasteBeamModel(ReportDocument& r, const CantileverBeamSolution& m)
{
    const RopesAndStruts& w = SteelWire;
    const CantileverBeamLayout layout{.Holdcount = w.Holdcount,
                                      .HoldDis = w.HoldDis,
                                      .DisLeaveWall1 = w.DisLeaveWall1,
                                      .Lb = Expara.Lb,
                                      .HPoleOuterLen = Expara.HPoleOuterLen,
                                      .LenAnchor = girder().LenAnchor,
                                      .LenHang = girder().LenHang};
    const CantileverBracing bracing{.IsUpSteelWire = w.IsUpSteelWire,
                                    .UpStyle = w.UpStyle,
                                    .UpAngle = static_cast<double>(w.UpAngle),
                                    .UpDis = w.UpDis,
                                    .IsDownHoldPole = w.IsDownHoldPole,
                                    .DownStyle = w.DownStyle,
                                    .DownAngle = static_cast<double>(w.DownAngle),
                                    .DownDis = w.DownDis};
    pasteCantileverScheme(r, layout, bracing);
    r.line(2, "                        悬挑脚手架示意图\r\n\r\n");
    pasteCantileverSketch(r, layout);
    r.line(2, "                       悬挑脚手架计算简图\r\n\r\n");
    r.line(2, "经过连续梁的计算得到\r\n");
    pasteCantileverShear(r, m.shear, layout);
    r.line(2, "                        悬挑脚手架支撑梁剪力图(kN)\r\n\r\n");
    pasteCantileverDeflection(r, m.deflection, layout);
    r.line(2, "                        悬挑脚手架支撑梁变形图(mm)\r\n\r\n");
    pasteCantileverMoment(r, m.moment, layout);
    r.line(2, "                         悬挑脚手架支撑梁弯矩图(kN.m)\r\n");

    // The reactions by support from the free end: the points, then A and B.
    std::vector<double> reactions = m.pointReactions;
    reactions.push_back(m.RA);
    reactions.push_back(m.RB);
    r.line(2, "经过连续梁的计算得到\r\n");
    r.line(2, "各支座对支撑梁的支撑反力由左至右分别为");
    for (std::size_t j = 0; j < reactions.size(); ++j) {
        r.line(2, "R[", Int{static_cast<int>(j + 1)}, "] = ", reactions[j],
               j + 1 == reactions.size() ? " kN。 " : " kN； ");
    }
}

void CantileverScaffold::writeGirderStability(ReportDocument& r)
{
    const QString checkName = QStringLiteral("悬挑梁的整体稳定性计算");
    // Blocked like every beam part, so a failed or uncomputed beam model never reaches the
    // stability formula.
    if (beamPartBlocked(r, {checkName}, beamLacking())) {
        return;
    }
    const GirderSection& s = Work.girder;
    const bool b = linked();
    // The 2022 edition has its own factor, so it leaves before the 2001 formulas.
    if (y2022()) {
        r.line(2, "水平钢梁采用[", Verbatim{s.TypeCaption}, ",计算公式如下");
        r.addPicture(PicPath + QStringLiteral("RaiseScaffold\\2022\\beam-stability.bmp"), 4);
        girderStability2022(r);
        return;
    }
    r.line(2, "水平钢梁采用[", Verbatim{s.TypeCaption}, b ? "],计算公式如下" : ",计算公式如下");
    r.addPicture(PicPath + QStringLiteral("RaiseScaffold\\8.1.bmp"), 4);
    r.line(2, "其中φb -- 均匀弯曲的受弯构件整体稳定系数，按照下式计算：");
    r.addPicture(PicPath + QStringLiteral("RaiseScaffold\\8.2.bmp"), 4);
    double first = 0;
    // The helper returns the factor used in the stress and writes the unreduced formula value into
    // first. The two differ when the formula value exceeds 0.6.
    const double phi = overallStabilityFactor(s.t, s.b, s.h, s.l1, &first);
    const double M = Work.M;
    // Work.M is the wall moment of the single span or Mmax of the continuous beam, whichever
    // writeGirder ran.
    const double sigma = 1e6 * M / (1e3 * phi * s.Wx);
    Work.phib = phi;
    Work.phibUnreduced = first;
    Work.stabilitySigma = sigma;
    // Both branches compute the same values; the link-beam kind only prints them with other
    // wording and precision.
    if (!b) {
        r.line(2, "经过计算得到强度 φb = 570 ×", Dec{s.t, 1}, "×", Dec{s.b, 1}, "×", " 235 ", " /( ",
               Dec{1e3 * s.l1, 1}, "×", Dec{s.h, 1}, "×", Dec{s.fy, 1}, ") = ", Dec{first, 2}, "\r\n");
        if (first > 0.6) {
            r.line(2, "由于φb大于0.6，查《钢结构设计规范》(GB50017-2003)附表B，得到 φb值为", phi, "。");
        }
        r.line(2, "经过计算得到强度 σ = ", M, "×", "10#6#", " /( ", phi, "×", Dec{1e3 * s.Wx, 2}, " )= ", sigma,
               " N/mm#2#；\r\n");
        check(r, QStringLiteral("悬挑梁的整体稳定性计算"), sigma < s.f,
              {.pass = ReportText("水平钢梁的稳定性计算 σ = ", sigma, " 小于 [f] = ", s.f, " N/mm#2# ,满足要求!\r\n"),
               .fail = ReportText("水平钢梁的稳定性计算σ = ", sigma, " 大于 [f] = ", s.f, " N/mm#2# ,不满足要求!\r\n"),
               .advice = ReportText(kBeamAdvice, "\r\n")});
    } else {
        r.line(2, "经过计算得到强度 φb = 570 ×", s.t, "×", s.b, "×", " 235 ", " /( ", 1e3 * s.l1, "×", s.h, "×", s.fy,
               ") =", first, "；\r\n");
        if (first > 0.6) {
            r.line(2, "由于φb大于0.6，按照《钢结构设计规范》(GBJ17-88)附表其值用φ#b#得到其值为", phi, "；");
        }
        r.line(2, "经过计算得到强度σ= ", Dec{M, 2}, "×", "10#6# /( ", phi, "×", s.Wx, "×", 1e3, " )=", sigma,
               " N/mm#2#；");
        check(r, QStringLiteral("悬挑梁的整体稳定性计算"), sigma < s.f,
              {.pass = ReportText("水平钢梁的稳定性计算 σ小于 [f] = ", s.f, " N/mm#2# ,满足要求!\r\n"),
               .fail = ReportText("水平钢梁的稳定性计算 σ大于 [f] = ", s.f, " N/mm#2#,不满足要求!\r\n"),
               .advice = ReportText(kBeamAdvice, "\r\n")});
    }
}

// Overall stability for 2022. An I-section uses the cantilever formula C.0.4 with β_b from the
// table's item 1 and i_y. A channel uses formula C.0.3 over twice the overhang. The factor is
// reduced above 0.6 and the stress γ0·M/(φ′b·Wx) is held to f. The moment is the one writeGirder
// stored.
void CantileverScaffold::girderStability2022(ReportDocument& r)
{
    const GirderSection& s = Work.girder;
    const QString checkName = QStringLiteral("悬挑梁的整体稳定性计算");
    double phi = 0;
    if (s.type == 1) {
        // GB 50017-2017 C.0.4, the doubly symmetric I cantilever, item 1 of Table C.0.4 (a point load on the top
        // flange at the free end: the smallest βb of the table).
        r.line(2,
               "其中φ$b$ -- 型钢悬挑梁的整体稳定系数，按GB 50017-2017附录C第C.0.4条(双轴对称工字形悬臂梁)计算，"
               "l$1$取悬伸长度 ",
               Dec{1e3 * s.l1, 1}, " mm：");
        const auto lines = referenceData().betaBCantileverI2017(1);
        QStringList lacking;
        // Either a missing i_y or a missing β_b table stops this check alone; the strength checks
        // have already run.
        if (!s.iyLacking.isEmpty()) {
            lacking << s.iyLacking;
        }
        if (!lines) {
            lacking << QStringLiteral("表C.0.4的系数β$b$");
        }
        if (!lacking.isEmpty()) {
            checkMissing(r, checkName, lacking);
            return;
        }
        const BetaLine beta[3]
            = {{(*lines)[0].a, (*lines)[0].b}, {(*lines)[1].a, (*lines)[1].b}, {(*lines)[2].a, (*lines)[2].b}};
        const ICantileverStability st
            = iCantileverStability2017(1e3 * s.l1, s.t, s.b, s.h, s.iy, s.A, s.Wx, s.fy, beta);
        Work.iStability = st;
        // ξ is capped at 3.10 to choose the table line and to be printed; the β_b value itself
        // comes from iCantileverStability2017.
        const double xi = std::min(st.xi, 3.10);
        // For example, l1 = 2500 mm, t = 9.9 mm, b = 100 mm and h = 200 mm give ξ = 24750/20000 =
        // 1.24, which still takes the first line because the bound is inclusive.
        const int k = xi <= 1.24 ? 0 : (xi <= 1.96 ? 1 : 2);
        r.addPicture(PicPath + QStringLiteral("RaiseScaffold\\2022\\phib.bmp"), 4);
        r.line(2, "ξ = l$1$t$1$/(b$1$h) = ", Dec{1e3 * s.l1, 1}, "×", Dec{s.t, 1}, "/(", Dec{s.b, 1}, "×", Dec{s.h, 1},
               ") = ", st.xi, "，β$b$ = ", Verbatim{realToText(beta[k].a)}, "+", Verbatim{realToText(beta[k].b)},
               st.xi > 3.10 ? "×3.10" : "ξ", " = ", st.betaB, "(表C.0.4项次1)；");
        r.line(2, "λ$y$ = l$1$/i$y$ = ", Dec{1e3 * s.l1, 1}, "/", Dec{10 * s.iy, 1}, " = ", st.lambdaY, "；");
        r.line(2, "φ$b$ = β$b$×4320/λ$y$#2#×Ah/W$x$×[1+(λ$y$t$1$/(4.4h))#2#]#1/2# = ", st.betaB, "×4320/", st.lambdaY,
               "#2#×", st.ahOverW, "×", st.root, " = ", st.phiB);
        phi = st.phiB;
    } else {
        // GB 50017-2017 C.0.3 has no cantilever formula for channels: the equivalent simple span, twice the overhang.
        phi = channelStabilityFactor2017(s.b, s.t, 1e3 * s.l1, s.h, s.fy);
        r.line(2, "其中φ$b$ -- 按GB 50017-2017附录C式(C.0.3)计算，l$1$取悬伸长度的两倍：");
        r.line(2, "φ$b$ = 570×", Dec{s.b, 1}, "×", Dec{s.t, 1}, "/(", Dec{1e3 * s.l1, 1}, "×", Dec{s.h, 1}, ")×235/",
               Dec{s.fy, 0}, " = ", phi);
    }
    const double reduced = reducedStabilityFactor2017(phi);
    Work.phibUnreduced = phi;
    Work.phib = reduced;
    if (phi > 0.6) {
        r.line(2, "由于φ$b$大于0.6，按GB 50017-2017式(C.0.1-7)，φ′$b$ = 1.07-0.282/", phi, " = ", reduced, "。");
    }
    if (s.type == 1) {
        r.line(2, "悬臂梁由锚固段延伸而出，应在构造上加强墙支点处的抗扭能力(GB 50017-2017表C.0.4注1)。");
    }
    const double g0 = Work.gamma0;
    // The reduced factor is used whether or not the reduction line was printed.
    const double sigma = g0 * 1e6 * Work.M / (reduced * 1e3 * s.Wx);
    Work.stabilitySigma = sigma;
    r.line(2, "经过计算得到 σ = γ$0$M$max$/(φ$b$W) = ", Dec{g0, 1}, "×", Work.M, "×10#6#/(", reduced, "×",
           Dec{1e3 * s.Wx, 1}, ") = ", sigma, " N/mm#2#；\r\n");
    check(r, checkName, sigma <= s.f,
          {.pass = ReportText("水平钢梁的稳定性计算 σ = ", sigma, " 小于 [f] = ", s.f, " N/mm#2# ,满足要求!\r\n"),
           .fail = ReportText("水平钢梁的稳定性计算 σ = ", sigma, " 大于 [f] = ", s.f, " N/mm#2# ,不满足要求!\r\n"),
           .advice = ReportText(kBeamAdvice, "\r\n")});
}

// ---- Ropes and struts ----

void CantileverScaffold::writeRopeAndStrutForces(ReportDocument& r)
{
    const bool ropes = SteelWire.IsUpSteelWire;
    const bool struts = SteelWire.IsDownHoldPole;
    QStringList checks;
    if (ropes) {
        checks << QStringLiteral("拉绳的受力计算");
    }
    if (struts) {
        checks << QStringLiteral("支杆的受力计算");
    }
    // Blocked parts leave Work.forces unread, because multiSupport filled it only for a solved
    // model.
    if (beamPartBlocked(r, checks, beamLacking())) {
        return;
    }
    const RopeAndStrutForces& f = Work.forces;
    const QString folder = PicPath + QStringLiteral("RaiseScaffold\\");
    auto forceLines = [&](const char* symbol, const std::vector<double>& values) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            r.line(2, "R$", symbol, Int{static_cast<int>(i + 1)}, "$=", values[i], "kN");
        }
        r.addBlankLine();
    };
    if (ropes && struts) {
        r.line(2, "水平钢梁的轴力R$AH$和拉钢绳的轴力R$Ui$、支杆的轴力R$Di$按照下面计算");
        r.addPicture(folder + QStringLiteral("9.1.bmp"), 2);
        r.line(2, "其中R$Ui$cosθ$Ui$为钢绳的拉力对水平杆产生的轴压力；\r\n");
        r.line(2, "   R$Di$cosθ$Di$为支杆的顶力对水平杆产生的轴拉力。");
        r.line(2, "当R$AH$>0时，水平钢梁受压；当R$AH$<0时，水平钢梁受拉；当R$AH$=0时，水平钢梁不受力。\r\n");
        r.line(2, "各支点的支撑力  R$Ci$=R$Ui$sinθ$Ui$+R$Di$sinθ$Di$ \r\n");
        r.line(2, "且有            R$Ui$cosθ$Ui$=R$Di$cosθ$Di$ ");
        r.line(2, "可以得到");
        r.addPicture(folder + QStringLiteral("9.2.bmp"), 4);
        r.addPicture(folder + QStringLiteral("9.3.bmp"), 4);
        r.line(2, "按照以上公式计算得到由左至右各杆件力分别为\r\n");
        forceLines("U", f.RU);
        forceLines("D", f.RD);
    } else if (ropes) {
        r.line(2, "水平钢梁的轴力R$AH$和拉钢绳的轴力R$Ui$按照下面计算");
        r.addPicture(folder + QStringLiteral("9.4.bmp"), 2);
        r.line(2, "其中R$Ui$cosθ$i$为钢绳的 拉力对水平杆产生的轴压力。\r\n");
        r.line(2, "各支点的支撑力  R$Ci$=R$Ui$sinθ$i$");
        r.line(2, "按照以上公式计算得到由左至右各钢绳拉力分别为");
        forceLines("U", f.RU);
    } else {
        r.line(2, "水平钢梁的轴力R$AH$和支杆的轴力R$Di$按照下面计算");
        r.addPicture(folder + QStringLiteral("9.5.bmp"), 2);
        r.line(2, "其中R$Di$cosα$i$为支杆的顶力对水平杆产生的轴拉力。");
        r.line(2, "各支点的支撑力  R$Ci$=R$Di$sinα$i$");
        r.line(2, "按照以上公式计算得到由左至右各支杆力分别为");
        forceLines("D", f.RD);
    }
    // A rope would have to push, or a strut to pull: the model of the beam does not hold.
    for (std::size_t i = 0; i < f.RU.size(); ++i) {
        const QString j = QString::number(i + 1);
        if (ropes && f.RU[i] < 0) {
            check(r, QStringLiteral("拉绳的受力计算"), false,
                  {.fail = ReportText("第", j, "道拉绳的拉力R$U", j, "$=", f.RU[i],
                                      "kN 为负值，拉绳不能受压，计算模型不成立，不满足要求!\r\n"),
                   .advice = ReportText("建议调整拉绳的位置、角度或数量。\r\n")});
        }
        if (struts && f.RD[i] < 0) {
            check(r, QStringLiteral("支杆的受力计算"), false,
                  {.fail = ReportText("第", j, "道支杆的轴力R$D", j, "$=", f.RD[i],
                                      "kN 为拉力，支杆不能受拉，计算模型不成立，不满足要求!\r\n"),
                   .advice = ReportText("建议调整支杆的位置、角度或数量。\r\n")});
        }
    }
}

// Solves the continuous beam with every rope and strut, under standard loads when standard is true
// and design loads otherwise, and draws it. A failure sets braceModelFailed, not modelFailed, so
// the beam's own checks stand while the rope and strut sizing stops.
CantileverBeamSolution CantileverScaffold::ropeStrutModel(ReportDocument& r, bool standard)
{
    const GirderSection& s = Work.girder;
    double N = Work.P;
    double q = Work.q;
    if (standard) {
        // The standard load is the one singleSpan stored; the self-weight is recomputed without
        // its 1.2 factor.
        N = Work.Nstd; // the single span's standard load at each tube (B: the link beam's)
        q = standardSelfWeight(s);
        r.line(2, "荷载标准值：P$k$ = ", N, " kN，q$k$ = ", q, " kN/m");
    } else {
        r.line(2, "荷载设计值：P = ", N, " kN，q = ", q, " kN/m");
    }
    CantileverBeamSolution m = solveCantileverBeam(girder(), SteelWire, Expara, s.A, s.I, N, q);
    if (m.status != SolveStatus::Solved) {
        Work.braceModelFailed = true;
        inputError(r, ReportText(QStringLiteral("悬挑梁、拉绳与支杆的参数不能构成梁的计算模型，无法计算！")),
                   ReportText(QStringLiteral("请检查悬挑长度、支撑位置与内排架距离墙长度。")));
        return m;
    }
    pasteBeamModel(r, m);
    return m;
}

// The 2022 forces size the ropes and struts without letting them carry the beam. Ropes take their
// forces from a model under standard loads, struts from one under design loads. Each set is
// derived as if the other member type were absent. A failed solve for the ropes stops before the
// struts are tried.
void CantileverScaffold::writeRopeAndStrutForces2022(ReportDocument& r)
{
    const bool ropes = SteelWire.IsUpSteelWire;
    const bool struts = SteelWire.IsDownHoldPole;
    QStringList checks;
    if (ropes) {
        checks << QStringLiteral("拉绳的受力计算");
    }
    if (struts) {
        checks << QStringLiteral("支杆的受力计算");
    }
    // Blocked parts also set braceModelFailed, so writeRopeAndStrutStrength prints its single
    // notice instead of sizing anything.
    if (beamPartBlocked(r, checks, beamLacking())) {
        Work.braceModelFailed = true;
        return;
    }
    // Errors of the ropes or struts alone stop only these sections; the beam's results above still
    // stand.
    if (!Work.braceErrors.isEmpty()) {
        Work.braceModelFailed = true;
        r.addText(QStringLiteral("因拉绳与支杆的参数输入有误，本项未作计算。\r\n"), 5, 2);
        return;
    }
    // Neither member carries the beam: each is sized as if it alone took its point's whole reaction, the rope
    // under standard loads (GB 51210-2016 §6.2.20), the strut under design loads.
    r.line(2,
           "为确定拉绳与支杆的规格，按各支点为刚性支座的连续梁计算其内力：拉绳取荷载标准值(GB 51210-2016第6.2.20条)，"
           "支杆取荷载设计值。");
    RopesAndStruts ropeAlone = SteelWire;
    ropeAlone.IsDownHoldPole = false;
    RopesAndStruts strutAlone = SteelWire;
    strutAlone.IsUpSteelWire = false;
    if (ropes) {
        Work.ropeModel = ropeStrutModel(r, true);
        if (Work.braceModelFailed) {
            return;
        }
        // Only the rope forces are kept from this model. Deriving them with struts switched off
        // gives each rope its point's whole reaction.
        Work.forces.RU = ropeAndStrutForces(ropeAlone, Work.ropeModel.pointReactions).RU;
    }
    if (struts) {
        Work.strutModel = ropeStrutModel(r, false);
        if (Work.braceModelFailed) {
            return;
        }
        // Only the strut forces are kept, derived with ropes switched off so each strut takes its
        // point's whole reaction.
        Work.forces.RD = ropeAndStrutForces(strutAlone, Work.strutModel.pointReactions).RD;
    }
    if (ropes && struts) {
        r.line(2,
               "拉绳与支杆均不计入悬挑钢梁的受力，各按单独承受支点反力计算：R$Ui$ = R$Ci$/sinθ$Ui$，"
               "R$Di$ = R$Ci$/sinθ$Di$；");
    } else if (ropes) {
        r.line(2, "拉绳不计入悬挑钢梁的受力，按单独承受支点反力计算：R$Ui$ = R$Ci$/sinθ$Ui$；");
    } else {
        r.line(2, "支杆不计入悬挑钢梁的受力，按单独承受支点反力计算：R$Di$ = R$Ci$/sinθ$Di$；");
    }
    r.line(2, "按照以上公式计算得到由左至右各杆件力分别为\r\n");
    auto forceLines = [&](const char* symbol, const std::vector<double>& values) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            r.line(2, "R$", symbol, Int{static_cast<int>(i + 1)}, "$=", values[i], "kN");
        }
        r.addBlankLine();
    };
    if (ropes) {
        forceLines("U", Work.forces.RU);
    }
    if (struts) {
        forceLines("D", Work.forces.RD);
    }
    // A slack rope or a strut in tension is no failure: the beam does not rely on them.
    for (std::size_t i = 0; i < Work.forces.RU.size(); ++i) {
        if (Work.forces.RU[i] < 0) {
            r.line(2, "第", Int{static_cast<int>(i + 1)}, "道拉绳在连续梁模型中不受拉，按构造设置。");
        }
    }
    for (std::size_t i = 0; i < Work.forces.RD.size(); ++i) {
        if (Work.forces.RD[i] < 0) {
            r.line(2, "第", Int{static_cast<int>(i + 1)}, "道支杆在连续梁模型中受拉，按构造设置。");
        }
    }
}

namespace {

// The largest of the forces and its index; a later equal value replaces an earlier one.
double largest(const std::vector<double>& values)
{
    // An empty list gives 0. With only negative values the result is the largest of them, e.g.
    // {-2, -5} gives -2, which the callers treat as no tension.
    double best = values.empty() ? 0 : values.front();
    for (const double v : values) {
        if (v >= best) {
            best = v;
        }
    }
    return best;
}

} // namespace

void CantileverScaffold::writeRopeAndStrutStrength(ReportDocument& r)
{
    const RopesAndStruts& w = SteelWire;
    const bool ropes = w.IsUpSteelWire;
    const bool struts = w.IsDownHoldPole;
    QStringList checks;
    if (struts) {
        checks << QStringLiteral("受压斜杆的稳定性计算") << QStringLiteral("对接焊缝的强度计算");
    }
    // Without the strut's section only its checks fail; the rope is sized from the beam as usual.
    const bool y22 = y2022();
    // In 2022, a brace failure while the beam itself computed gets one notice for the whole
    // section, because the beam's results are sound.
    if (y22 && Work.braceModelFailed && Work.geometryErrors.isEmpty() && !Work.modelFailed && beamLacking().isEmpty()) {
        r.addText(QStringLiteral("因拉绳与支杆的参数输入有误或计算模型不成立，本项未作计算。\r\n"), 5, 2);
        return;
    }
    // Any beam problem, or a brace failure together with one, blocks the section through
    // beamPartBlocked. The rope check is put first so the names follow the order of the parts
    // below.
    if (!Work.geometryErrors.isEmpty() || Work.modelFailed || !beamLacking().isEmpty()
        || (y22 && Work.braceModelFailed)) {
        if (ropes) {
            checks.prepend(QStringLiteral("钢丝绳及吊环的计算"));
        }
        beamPartBlocked(r, checks, beamLacking());
        return;
    }
    ScaffoldContext c = context(r);
    if (partNotComputed(c, kLoadsPart)) {
        return;
    }
    const QString folder = PicPath + QStringLiteral("RaiseScaffold\\");
    // Every rope and every strut is sized from the largest force of its kind.
    const double RU = largest(Work.forces.RU);
    const double RD = largest(Work.forces.RD);
    Work.maxRU = RU;
    Work.maxRD = RD;
    r.addText(QStringLiteral("   钢丝拉绳(支杆)的内力计算："), 4, 1);
    if (ropes && struts) {
        r.line(2, "钢丝拉绳(斜拉杆)的轴力R$U$与支杆的轴力R$D$我们均取最大值进行计算，分别为");
        r.line(2, "    R$U$ = ", RU, "kN    ", " R$D$ ", " = ", RD, "kN\r\n");
    } else if (struts) {
        r.line(2, "斜压支杆的轴力R$D$我们均取最大值进行计算，为");
        r.line(2, "R$D$=", RD, "kN ");
    } else {
        r.line(2, "钢丝拉绳(斜拉杆)的轴力R$U$我们均取最大值进行计算，为");
        r.line(2, "R$U$=", RU, "kN ");
    }

    const CantileverBeamRules& rules = beamRules();
    const double g0 = Work.gamma0;
    // The rope's safety factor: never below the code's minimum (GB 51210-2016 §3.2.4-2), a larger one kept.
    const double K = y22 ? std::max(w.KofSteel, rules.ropeSafetyMin) : w.KofSteel;
    Work.ropeK = K;
    auto rope = [&] {
        if (y22 && K > w.KofSteel) {
            r.line(2, "钢丝绳安全系数按GB 51210-2016第3.2.4条不应小于", realToText(rules.ropeSafetyMin),
                   "(一般结构用钢丝绳)，取K=", K, "；");
        }
        writeRopeAllowance(r, folder + QStringLiteral("10.1.bmp"));
        // JGJ 130-2011 commentary 6.10.4: at least 14 mm and three clips, whatever the force.
        const auto least = [&] {
            if (y22) {
                const QString dMin = realToText(rules.ropeDiameterMin);
                r.line(2, "按JGJ 130-2011第6.10.4条条文说明，钢丝绳直径不应小于", dMin,
                       "mm，钢丝绳卡不得少于3个；取钢丝绳直径不小于",
                       realToText(std::max(Work.ropeDiameter, rules.ropeDiameterMin)), "mm。\r\n");
            }
        };
        // No rope in tension means no diameter is chosen by force; in 2022 the minimum diameter is
        // still stated.
        if (!(RU > 0)) {
            r.addText(QStringLiteral("各道拉绳均不受拉(见拉绳的受力计算)，钢丝绳未按拉力选择直径。\r\n"), 5, 2);
            least();
            return;
        }
        r.line(2, "计算中[Fg]取", RU, "kN，", "α=", 0.82, ",", "K=", K, ",得到：\r\n");
        // The diameter is cut to a whole number and raised by one mm. For example, 13.4 gives 14,
        // and 14.0 gives 15.
        const double d = std::trunc(ropeDiameter(RU, K)) + 1;
        Work.ropeDiameter = d;
        r.text(2, 2, "钢丝绳最小直径必须大于", d, "mm才能满足要求! \r\n\r\n");
        least();
    };
    auto ring = [&] {
        r.addText(QStringLiteral("   钢丝拉绳(斜拉杆)的吊环强度计算"), 4, 1);
        r.line(2, "钢丝拉绳(斜拉杆)的轴力R$U$我们均取最大值进行计算作为吊环的拉力N，为");
        r.line(2, "N=R$U$=", RU, "kN\r\n");
        if (y22) {
            // GB 50010-2010 §9.7.6: HPB300, two sections at 65 N/mm² under the standard load; §6.10.4: 20 mm.
            r.line(2, "吊环按GB 50010-2010第9.7.6条计算(HPB300钢筋，每个吊环按2个截面计算，荷载标准值作用下应力不大于",
                   realToText(rules.ringStress), "N/mm#2#)：");
            r.addPicture(folder + QStringLiteral("2022\\lifting-ring.bmp"), 4);
            double D = 0;
            // With no tension, D stays 0, so the code's minimum diameter becomes the ring's size.
            if (RU > 0) {
                D = std::trunc(liftingRingDiameter2022(RU)) + 1;
                r.text(2, 2, "所需要的钢丝拉绳(斜拉杆)的吊环最小直径 D=(", Dec{1e3 * RU, 1}, "×4/(", kPi, "×",
                       realToText(rules.ringStress), "×2))#1/2# =", Int{static_cast<int>(D)}, "mm;\r\n");
            }
            // For example, a required 12 mm against a 20 mm minimum gives 20 mm.
            Work.ringDiameter = std::max(D, rules.ringDiameterMin);
            r.line(2, "按JGJ 130-2011第6.10.4条，吊环直径不宜小于", realToText(rules.ringDiameterMin), "mm，取",
                   realToText(Work.ringDiameter), "mm。\r\n");
            return;
        }
        r.line(2, "钢丝拉绳(斜拉杆)的吊环强度计算公式为");
        r.addPicture(folder + QStringLiteral("10.3.bmp"), 4);
        r.line(2, "其中 [f] 为吊环受力的单肢抗剪强度，取[f] = ", "125", "N/mm#2#；");
        if (!(RU > 0)) {
            r.addText(QStringLiteral("各道拉绳均不受拉(见拉绳的受力计算)，吊环未按拉力选择直径。\r\n"), 5, 2);
            return;
        }
        const double D = std::trunc(liftingRingDiameter(RU)) + 1;
        Work.ringDiameter = D;
        r.text(2, 2, "所需要的钢丝拉绳(斜拉杆)的吊环最小直径 D=(", 1e3 * RU, "×", "4/", kPi, "×", 125.0, ") #1/2# =", D,
               "mm;\r\n\r\n");
    };
    auto strut = [&] {
        if (y22) {
            r.line(2, "下面压杆以 ", strutText(w, Work.strut),
                   "计算，斜压杆按GB 50017-2017第7.2.1条、第7.6.1条验算稳定性：");
            r.addPicture(folder + QStringLiteral("2022\\strut.bmp"), 4);
        } else {
            r.line(2, "下面压杆以 ", strutText(w, Work.strut), "计算，斜压杆的容许压力按照下式计算：");
            r.addPicture(folder + QStringLiteral("10.2.bmp"), 4);
        }
        const QString checkName = QStringLiteral("受压斜杆的稳定性计算");
        // Without the strut's section only the strut checks fail; the rope's sizing above is not
        // affected.
        if (!Work.strut.lacking.isEmpty()) {
            checkMissing(r, checkName, {Work.strut.lacking + QStringLiteral("的截面特性")});
            return;
        }
        const StrutSection& s = Work.strut;
        StrutStability st = strutStability(w, s, RD);
        double f = 215;
        if (y22) {
            // GB 50017-2017: φ of class b by formula D.0.5 at the λ printed, η of a single angle on one leg
            // (§7.6.1), f by the thickness (Table 4.4.1), γ0 on the load.
            const auto alphas = referenceData().stabilityAlphas2017(QStringLiteral("b"));
            f = referenceData().steelStrength2017(QStringLiteral("Q235"), s.weldThickness, QStringLiteral("f"));
            QStringList lacking;
            if (!alphas) {
                lacking << QStringLiteral("GB 50017-2017表D.0.5的系数α");
            }
            if (missing(f)) {
                lacking << QStringLiteral("支杆钢材的强度设计值f");
            }
            if (!lacking.isEmpty()) {
                checkMissing(r, checkName, lacking);
                return;
            }
            // The 2022 factor is recomputed from λ with fy 235 and E 2.06e5, replacing the φ
            // strutStability gave.
            Work.strutPhi = compressionStabilityFactor2017(st.lambda, 235, 2.06e5, alphas->alpha1, alphas->alpha2,
                                                           alphas->alpha3);
            // Only a single angle on one leg is reduced, by 0.6 + 0.0015λ as printed. For example,
            // λ = 100 gives η = 0.75. Other types keep 1.0.
            Work.strutEta = w.SupportPoleType == 1 ? singleAngleReduction2017(st.lambda) : 1.0;
            Work.strutF = f;
            st.phi = Work.strutPhi;
            // RD in kN times 1e3 gives N, and A in cm² times 1e2 gives mm². For example, γ0 = 1.0,
            // RD = 20 kN, φ = 0.555 and A = 12.3 cm² give 20000/(0.555 × 1230) = 29.3 N/mm².
            st.sigma = g0 * 1e3 * RD / (Work.strutEta * st.phi * 1e2 * s.A);
        }
        Work.strutStability = st;
        r.line(2, "其中  N -- 受压斜杆的轴心压力设计值，N = ", RD, "kN；");
        // The slenderness the φ lookup uses, held to the limit of compression members before the stability.
        auto slenderness = [&] {
            check(
                r, QStringLiteral("受压斜杆的长细比"), st.lambda <= 150,
                {.pass = ReportText("受压斜杆的长细比 λ = l/i = ", Int{st.lambda}, " 不大于 [λ] = 150，满足要求!\r\n"),
                 .fail = ReportText("受压斜杆的长细比 λ = l/i = ", Int{st.lambda}, " 大于 [λ] = 150，不满足要求!\r\n"),
                 .advice = ReportText(kStrutAdvice, "\r\n")});
        };
        // φ missing from the tables: the slenderness is still checked, and only the stability
        // check is reported as missing.
        if (missing(st.phi)) {
            r.line(2, "      i -- 计算受压斜杆的截面回转半径，i =", s.i, "cm； ");
            r.line(2, "      l -- 受最大压力斜杆计算长度，l = ", st.l, "m； ");
            slenderness();
            checkMissing(r, checkName, {QStringLiteral("长细比λ=%1的稳定系数φ").arg(st.lambda)});
            return;
        }
        if (y22) {
            r.line(2, "      φ-- 轴心受压斜杆的稳定系数,按GB 50017-2017附录D(b类截面)由长细比计算得到 φ= ", st.phi,
                   "；");
        } else {
            r.line(2, "      φ-- 轴心受压斜杆的稳定系数,由长细比l/i查表得到 φ= ", st.phi, "； ");
        }
        r.line(2, "      i -- 计算受压斜杆的截面回转半径，i =", s.i, "cm； ");
        r.line(2, "      l -- 受最大压力斜杆计算长度，l = ", st.l, "m； ");
        r.line(2, "      A -- 受压斜杆净截面面积，A =", s.A, "cm#2#；");
        if (y22 && w.SupportPoleType == 1) {
            r.line(2, "      η -- 单角钢单面连接的折减系数，η=0.6+0.0015λ=", Work.strutEta, "；");
        }
        if (y22) {
            r.line(2, "      σ -- 受压斜杆受压强度计算值，经计算得到结果是 ",
                   w.SupportPoleType == 1 ? "γ$0$N/(ηφA)" : "γ$0$N/(φA)", " = ", st.sigma, " N/mm#2#；");
        } else {
            r.line(2, "      σ -- 受压斜杆受压强度计算值，经计算得到结果是", st.sigma, " N/mm#2#； ");
        }
        r.line(2, "      [f] -- 受压斜杆抗压强度设计值，f = ", Dec{f, 0}, "N/mm#2#；");
        slenderness();
        // 2022 accepts σ equal to f; 2001 requires σ strictly below f, whose value stays 215.
        check(r, checkName, y22 ? st.sigma <= f : st.sigma < f,
              {.pass = ReportText("受压斜杆的稳定性计算σ< [f],满足要求!\r\n"),
               .fail = ReportText("受压斜杆的稳定性计算σ>=[f],不满足要求!\r\n"),
               .advice = ReportText(kStrutAdvice, "\r\n")});
    };
    auto weld = [&] {
        r.addText(QStringLiteral("   斜撑支杆的焊缝计算："), 4, 1);
        r.line(2, "斜撑支杆采用焊接方式与墙体预埋件连接，对接焊缝强度计算公式如下");
        r.addPicture(folder + QStringLiteral("10.4.bmp"), 4);
        if (!Work.strut.lacking.isEmpty()) {
            checkMissing(r, QStringLiteral("对接焊缝的强度计算"), {Work.strut.lacking + QStringLiteral("的截面特性")});
            return;
        }
        // The weld length and thickness come from the strut's section read in getParamsFromTable.
        const double lw = Work.strut.weldLength;
        const double t = Work.strut.weldThickness;
        const double ft = 185;
        // γ0 scales the force in both editions; the existing note says 2001 carries 1 here.
        const double sigma = weldStress(g0 * RD, lw, t); // γ0 = 1 in 2001
        Work.weldSigma = sigma;
        if (y22) {
            r.line(2, "其中 N为斜撑支杆的轴向力，N=γ$0$×", RD, "kN；");
        } else {
            r.line(2, "其中 N为斜撑支杆的轴向力，N=", RD, "kN；");
        }
        r.line(2, "     l$w$为斜撑支杆件的周长，取", lw, "mm；");
        r.line(2, "     t为斜撑支杆的厚度，t=", t, "mm；");
        r.line(2, "     f$t$或f$c$为对接焊缝的抗拉或抗压强度，取", ft,
               y22 ? "N/mm#2#(GB 50017-2017表4.4.5，三级焊缝)；" : "N/mm#2#；");
        if (y22) {
            r.line(2, "经过计算得到焊缝抗拉强度  = ", Dec{g0, 1}, "×", 1e3 * RD, "/(", lw, "×", t, ") = ", sigma,
                   "N/mm#2#。");
        } else {
            r.line(2, "经过计算得到焊缝抗拉强度  = ", 1e3 * RD, "/(", lw, "×", t, ") = ", sigma, "N/mm#2#。");
        }
        // The test is strict against the fixed 185 N/mm² in both editions.
        check(r, QStringLiteral("对接焊缝的强度计算"), sigma < ft,
              {.pass = ReportText("对接焊缝的抗拉或抗压强度计算满足要求!\r\n\r\n"),
               .fail = ReportText("对接焊缝的抗拉或抗压强度计算不满足要求!\r\n"),
               .advice = ReportText("建议增大拉杆型号。\r\n")});
    };
    // The parts are written in the order rope, strut, ring, weld, each only for members that
    // exist.
    if (ropes) {
        rope();
    }
    if (struts) {
        strut();
    }
    if (ropes) {
        ring();
    }
    if (struts) {
        weld();
    }
}

// ---- Anchorage ----

void CantileverScaffold::writeAnchorage(ReportDocument& r)
{
    const QString ringCheck = QStringLiteral("水平钢梁与楼板压点的拉环强度计算");
    const QString bondCheck = QStringLiteral("螺栓粘结力锚固强度计算");
    const QString bearingCheck = QStringLiteral("楼板混凝土局部承压计算");
    if (beamPartBlocked(r, {ringCheck, bondCheck, bearingCheck}, beamLacking())) {
        return;
    }
    const bool b = linked();
    const double R = Work.anchorForce;
    const double d = girder().DiameterBolt;
    const QString folder = PicPath + QStringLiteral("RaiseScaffold\\");
    const QStringList concrete = missing(Work.fc) || missing(Work.ft)
        ? QStringList{QStringLiteral("楼板混凝土(编号%1)的强度").arg(girder().FloorConcreteType)}
        : QStringList{};
    // The anchorage values are computed once from the force, bolt diameter and concrete strengths,
    // then only printed and compared below.
    const AnchorageResult a = anchorage(R, d, Work.ft, Work.fc);
    Work.anchorage = a;
    // A negative reaction at the wall support: the beam would have to be held down at the slab's edge.
    if (braced() && Work.multi.liftsOffWall) {
        check(r, QStringLiteral("墙支点A的支座反力"), false,
              {.fail = ReportText("墙支点A的支座反力R$A$=", Work.multi.RA,
                                  "kN 为负值，悬挑梁在墙支点处向上脱离，计算模型不成立，不满足要求!\r\n"),
               .advice = ReportText("建议调整支杆或拉绳的位置，或在楼板边缘增设压点。\r\n")});
    }

    r.addText(QStringLiteral("1.水平钢梁与楼板压点如果采用钢筋拉环，拉环强度计算如下："), 4, 2);
    r.line(2, "水平钢梁与楼板压点的拉环受力R=", R, "kN； ");
    r.line(2, "水平钢梁与楼板压点的拉环强度计算公式为:");
    r.addPicture(folder + QStringLiteral("12.1.bmp"), 4);
    r.line(2, "其中 [f] 为拉环钢筋抗拉强度，按照《混凝土结构设计规范》10.9.8[f] = 50N/mm#2#；");
    r.text(2, 2, "所需要的水平钢梁与楼板压点的拉环最小直径 D=[", 1e3 * R, "×", "4", "/(", kPi, "×", "50", "×", "2",
           ")]", "#1/2# =", a.ringDiameter, "mm");
    r.line(2, "水平钢梁与楼板压点的拉环一定要压在楼板下层钢筋下面，并要保证两侧", "30", "cm以上搭接长度。\r\n");

    r.addText(QStringLiteral("2.水平钢梁与楼板压点如果采用螺栓，螺栓粘结力锚固强度计算如下："), 4, 2);
    r.line(2, b ? "锚固深度计算公式" : "锚固深度计算公式:");
    r.addPicture(folder + QStringLiteral("12.2.bmp"), 4);
    if (!concrete.isEmpty()) {
        checkMissing(r, bondCheck, concrete);
    } else {
        r.line(2, "其中 N -- 锚固力，即作用于楼板螺栓的轴向拉力，N = ", R, "kN；");
        r.line(2, "     d -- 楼板螺栓的直径，d = ", d, "mm");
        r.line(2, "     [fb] -- 楼板螺栓与混凝土的容许粘接强度，计算中取", Work.ft, "N/mm#2#；");
        r.line(2, "     h -- 楼板螺栓在混凝土楼板内的锚固深度，经过计算得到 h 要大于");
        // The indent width only lines the result up under the preceding text: 11 spaces for the
        // link-beam wording, 18 otherwise.
        r.line(2, QString(b ? 11 : 18, QLatin1Char(' ')), 1e3 * R, "/(", kPi, "×", d, "×", Work.ft, ")=", a.boltDepth,
               "mm。\r\n");
    }

    r.addText(b ? QStringLiteral("3.水平钢梁与楼板压点如果采用螺栓，混凝土局部承压计算如下:")
                : QStringLiteral("3.水平钢梁与楼板压点如果采用螺栓，混凝土局部承压计算如下："),
              4, 2);
    r.line(2, "混凝土局部承压的螺栓拉力要满足公式:");
    r.addPicture(folder + QStringLiteral("12.3.bmp"), 4);
    if (!concrete.isEmpty()) {
        checkMissing(r, bearingCheck, concrete);
        return;
    }
    r.line(2, "其中 N -- 锚固力，即作用于楼板螺栓的轴向拉力，N = ", R, "kN；");
    r.line(2, "     d -- 楼板螺栓的直径，d = ", d, "mm；");
    r.line(2, "     b -- 楼板内的螺栓锚板边长，b=", "5", "×", "d=", a.plate, "mm；");
    r.line(2, "     f$cc$ -- 混凝土的局部挤压强度设计值，计算中取", 0.95, "f$c$=", 0.95, "×", Work.fc, "=", a.fcc,
           "N/mm#2#；");
    r.addBlankLine();
    const double C = a.capacity;
    const QString capacity = formatFixed(2, C);
    const QString force = formatFixed(2, R);
    // The bearing capacity must strictly exceed the anchor force; both are printed to two
    // decimals.
    check(r, bearingCheck, R < C,
          {.pass = ReportText("经过计算得到公式右边等于", capacity, " kN 大于锚固力 N=", force,
                              " kN ，楼板混凝土局部承压计算满足要求!"),
           .fail = ReportText("经过计算得到公式右边等于", capacity, "kN 小于锚固力 N=", force,
                              " kN ，楼板混凝土局部承压计算不满足要求!"),
           .advice = ReportText("建议增大螺栓直径。"),
           .conclusion = ReportText("经过计算得到公式右边等于", capacity, "kN 小于锚固力 N=", force,
                                    " ，楼板混凝土局部承压计算不满足要求!")});
}

// ---- The 2022 set: the anchorage (JGJ 130-2011 §5.6.6–§5.6.9) and the detailing of §6.10 ----

void CantileverScaffold::writeAnchorage2022(ReportDocument& r)
{
    const QString ringCheck = QStringLiteral("锚固压点拉环(螺栓)的强度计算");
    const QString labCheck = QStringLiteral("拉环的锚固长度");
    const QString plateCheck = QStringLiteral("螺栓锚板下混凝土局部受压计算");
    const QString wallCheck = QStringLiteral("墙支点处楼板混凝土局部受压计算");
    if (beamPartBlocked(r, {ringCheck, plateCheck, wallCheck}, beamLacking())) {
        return;
    }
    const CantileverBeamRules& rules = beamRules();
    const QString folder = PicPath + QStringLiteral("RaiseScaffold\\2022\\");
    const GirderSection& s = Work.girder;
    const double g0 = Work.gamma0;
    const double d = girder().DiameterBolt;
    // The anchor's uplift and the wall support's reaction of the single span (design loads).
    const double Nm = -Work.single.RB;
    const double RA = Work.single.RA;
    const bool uplift = Nm > 0;
    const QStringList concrete = missing(Work.fc) || missing(Work.ft)
        ? QStringList{QStringLiteral("楼板混凝土(编号%1)的强度").arg(girder().FloorConcreteType)}
        : QStringList{};
    // A negative uplift is clipped to zero before the helper and in Work.anchorForce, so no check
    // sees a compressive anchor force.
    const Anchorage2022 a = anchorage2022(g0, std::max(Nm, 0.0), d, Work.barFy, Work.ft, Work.fc, s.b);
    Work.anchorage2022 = a;
    Work.anchorForce = std::max(Nm, 0.0);
    const QString fl = realToText(rules.anchorStrength);

    r.addText(QStringLiteral("1.型钢悬挑梁锚固压点U形钢筋拉环或螺栓的强度计算(JGJ 130-2011第5.6.6条、第5.6.7条)："), 4,
              2);
    if (!uplift) {
        r.line(2, "锚固压点不受上拔力，拉环(螺栓)按构造设置。");
    } else {
        r.line(2, "锚固压点的拉力设计值 N$m$ = ", Nm, " kN；");
        r.addPicture(folder + QStringLiteral("anchor-ring.bmp"), 4);
        r.line(2, "其中 f$l$ -- 拉环或螺栓的抗拉强度设计值，取", fl, "N/mm#2#；一个拉环或一对螺栓按两个截面计算；");
        r.line(2, "所需要的拉环(螺栓)最小直径 D=[", Dec{g0, 1}, "×", Dec{1e3 * Nm, 1}, "×4/(", kPi, "×", fl,
               "×2)]#1/2# =", Dec{a.minDiameter, 2}, "mm，按JGJ 130-2011第6.10.2条不宜小于",
               realToText(rules.boltDiameterMin), "mm；");
        // The bar's area in mm² is printed for the stress line; the stress itself comes from
        // anchorage2022.
        const QString area = formatFixed(1, kPi * d * d / 4);
        const ReportText sigma("拉环(螺栓)直径 d=", Dec{d, 1}, "mm，σ = ", Dec{g0, 1}, "×", Dec{1e3 * Nm, 1}, "/(2×",
                               area, ") = ", a.sigma, " N/mm#2# ");
        check(r, ringCheck, a.sigma <= rules.anchorStrength,
              {.pass = ReportText(sigma, "小于 ", fl, "N/mm#2#,满足要求!\r\n"),
               .fail = ReportText(sigma, "大于 ", fl, "N/mm#2#,不满足要求!\r\n"),
               .advice = ReportText("建议增大拉环(螺栓)直径或增加压点。\r\n")});
    }
    r.line(2, "压点处采用2个(对)及以上拉环或螺栓时，其承载力应乘以", realToText(rules.groupFactor),
           "的折减系数(第5.6.7条)；拉环采用HPB300钢筋冷弯成型，应预埋至楼板底层钢筋位置并与其焊接或绑扎牢固(第3.5.2条、"
           "第6.10.3条、第6.10.5条)。");

    r.addText(QStringLiteral("2.拉环(螺栓)的锚固长度(GB 50010-2010第8.3.1条)："), 4, 2);
    r.addPicture(folder + QStringLiteral("anchor-length.bmp"), 4);
    // The anchoring length needs the concrete's ft and the bar's f_y, so either one lacking stops
    // only this part.
    QStringList labLacking = concrete;
    if (missing(Work.barFy)) {
        labLacking << QStringLiteral("HPB300钢筋的强度设计值f$y$");
    }
    if (!labLacking.isEmpty()) {
        checkMissing(r, labCheck, labLacking);
    } else {
        // For example, f_y = 270, f_t = 1.43 and d = 20 mm give 0.16 × 270/1.43 × 20 = 604.2 mm.
        r.line(2, "l$ab$ = α×f$y$/f$t$×d = 0.16×", realToText(Work.barFy), "/", Verbatim{realToText(Work.ft)}, "×",
               Dec{d, 1}, " = ", Dec{a.lab, 1}, " mm，拉环在混凝土中的锚固长度不应小于此值。");
    }

    const QString fccLine = QStringLiteral("f$cc$ -- 素混凝土局部受压强度设计值，取%1f$c$=%1×%2=%3N/mm#2#；")
                                .arg(realToText(rules.localStrengthFactor), realToText(Work.fc), formatFixed(3, a.fcc));
    r.addText(QStringLiteral("3.螺栓锚板下混凝土局部受压计算(GB 50010-2010附录D)："), 4, 2);
    r.addPicture(folder + QStringLiteral("local-compression.bmp"), 4);
    if (!concrete.isEmpty()) {
        checkMissing(r, plateCheck, concrete);
    } else if (!uplift) {
        r.line(2, "锚固压点不受上拔力，锚板下混凝土不受压。");
    } else {
        const double Fl = g0 * Nm;
        // For example, d = 20 mm gives a 100 mm plate and A_l = 100² - π × 20²/4 = 9685.8 mm².
        r.line(2, "F$l$ = γ$0$N$m$ = ", Fl, " kN；锚板边长 b=5×d=", Dec{a.plate, 1}, "mm，A$l$ = ", Dec{a.plate, 1},
               "#2#-", kPi, "×", Dec{d, 1}, "#2#/4 = ", Dec{a.plateArea, 1}, " mm#2#；");
        r.line(2, fccLine);
        // ω is printed with one decimal when it is exactly 1 and with two otherwise.
        const ReportText rhs(formatFixed(rules.omegaPlate == 1 ? 1 : 2, rules.omegaPlate), "×1.0×",
                             formatFixed(3, a.fcc), "×", Dec{a.plateArea, 1}, " = ", Dec{a.plateCapacity, 2}, " kN ");
        check(r, plateCheck, Fl <= a.plateCapacity,
              {.pass = ReportText("ωβ$l$f$cc$A$l$ = ", rhs, "大于 F$l$=", Dec{Fl, 2}, " kN，满足要求!\r\n"),
               .fail = ReportText("ωβ$l$f$cc$A$l$ = ", rhs, "小于 F$l$=", Dec{Fl, 2}, " kN，不满足要求!\r\n"),
               .advice = ReportText("建议增大锚板尺寸或对楼板采取加固措施。\r\n")});
    }

    r.addText(QStringLiteral("4.墙支点处楼板混凝土局部受压计算(JGJ 130-2011第5.6.9条)："), 4, 2);
    if (!concrete.isEmpty()) {
        checkMissing(r, wallCheck, concrete);
    } else {
        const double Fl = g0 * RA;
        // The bearing area is a square of the flange width. For example, b = 100 mm gives 10000
        // mm².
        r.line(2, "F$l$ = γ$0$R$A$ = ", Fl, " kN；受压面积取翼缘宽度的正方形 A$l$ = ", Dec{s.b, 1}, "×", Dec{s.b, 1},
               " = ", Dec{a.wallArea, 1}, " mm#2#；梁端支承面压力不均匀，ω取", realToText(rules.omegaWall), "；");
        // The f_cc line appears here only when the plate part skipped it, which happens when there
        // is no uplift; otherwise it was printed there already.
        if (!uplift) {
            r.line(2, fccLine);
        }
        const ReportText rhs(realToText(rules.omegaWall), "×1.0×", formatFixed(3, a.fcc), "×", Dec{a.wallArea, 1},
                             " = ", Dec{a.wallCapacity, 2}, " kN ");
        check(r, wallCheck, Fl <= a.wallCapacity,
              {.pass = ReportText("ωβ$l$f$cc$A$l$ = ", rhs, "大于 F$l$=", Dec{Fl, 2}, " kN，满足要求!\r\n"),
               .fail = ReportText("ωβ$l$f$cc$A$l$ = ", rhs, "小于 F$l$=", Dec{Fl, 2}, " kN，不满足要求!\r\n"),
               .advice = ReportText("建议增大锚板尺寸或对楼板采取加固措施。\r\n")});
    }
    r.line(
        2,
        "计算中楼板混凝土强度应取施工时的实际强度；压点处楼板未设置上层受力钢筋时，应经计算配置承受锚固上拔力引起负弯矩"
        "的受力钢筋(第5.6.8条)；楼板厚度不宜小于120mm(第6.10.8条)。");
}

// The 2022 detailing rules of JGJ 130-2011 §6.10, numbered in the book. A rule worded as a
// requirement becomes a check that can fail. A rule worded as a preference is written as passing
// or as advice without a failed check. The values come from the stored beam, the beam section and
// the edition's rules.
void CantileverScaffold::writeDetailing(ReportDocument& r)
{
    const CantileverBeamRules& rules = beamRules();
    const CantileverGirder& g = girder();
    const GirderSection& s = Work.girder;
    // The book numbers the rules; a conclusion carries its own number.
    int item = 0;
    // Each passing line, check or advice takes the next number, so items skipped below leave no
    // gaps.
    auto number = [&item] { return QString::number(++item) + QStringLiteral("."); };
    auto pass = [&](const ReportText& line) { r.line(2, number(), line); };
    // A rule worded 不应/不得 is a check; one worded 宜/不宜 is advice with its conclusion and no failed check.
    auto rule = [&](const QString& name, bool ok, const ReportText& passLine, const ReportText& fail,
                    const ReportText& advice) {
        const QString n = number();
        check(r, name, ok,
              {.pass = ReportText(n, passLine, "\r\n"),
               .fail = ReportText(n, fail, "\r\n"),
               .advice = ReportText(advice, "\r\n"),
               .conclusion = fail,
               .conclusionAdvice = advice});
    };
    auto advice = [&](const ReportText& line, const ReportText& advice) {
        advise(r, ReportText(number(), line), advice, line);
    };

    // §6.10.1: one stage at most 20 m (不宜).
    const double H = Expara.high;
    const QString Hmax = realToText(rules.stageHeightMax);
    if (H <= rules.stageHeightMax) {
        pass(ReportText("一次悬挑脚手架搭设高度", Dec{H, 1}, "米，不大于", Hmax,
                        "米(JGJ 130-2011第6.10.1条)，满足要求!"));
    } else {
        advice(ReportText("一次悬挑脚手架搭设高度", Dec{H, 1}, "米，大于", Hmax,
                          "米，不符合JGJ 130-2011第6.10.1条“不宜超过", Hmax, "m”的规定!"),
               ReportText("建议分段悬挑，每段搭设高度不超过", Hmax, "米。"));
    }
    // §6.10.2: the beam's depth at least 160 mm (不应) and a doubly symmetric section (宜).
    if (s.lacking.isEmpty()) {
        const QString least = realToText(rules.beamDepthMin);
        rule(QStringLiteral("悬挑钢梁截面高度"), s.h >= rules.beamDepthMin,
             ReportText("悬挑钢梁截面高度", Dec{s.h, 0}, "mm，不小于", least, "mm(第6.10.2条)，满足要求!"),
             ReportText("悬挑钢梁截面高度", Dec{s.h, 0}, "mm，小于", least, "mm，不满足要求!"),
             ReportText("建议增大悬挑钢梁截面。"));
        if (s.type == 1) {
            pass(ReportText("悬挑钢梁采用", Verbatim{s.TypeCaption}, "，为双轴对称截面(第6.10.2条)，满足要求!"));
        } else {
            advice(ReportText("悬挑钢梁采用", Verbatim{s.TypeCaption},
                              "，不是双轴对称截面，不符合第6.10.2条“宜采用双轴对称截面”的规定!"),
                   ReportText("建议采用工字钢。"));
        }
    }
    // §6.10.5: the anchored length at least 1.25 times the overhang (不应).
    const double least = rules.anchorRatioMin * g.LenHang;
    const QString ratio = realToText(rules.anchorRatioMin);
    // The tolerance keeps an anchored length equal to the required multiple from failing by
    // floating-point rounding. The outer-tube distance below uses the same tolerance.
    rule(QStringLiteral("锚固段长度"), g.LenAnchor >= least - 1e-9,
         ReportText("锚固段长度", Dec{g.LenAnchor, 2}, "米，不小于悬挑段长度的", ratio, "倍", Dec{least, 2},
                    "米(第6.10.5条)，满足要求!"),
         ReportText("锚固段长度", Dec{g.LenAnchor, 2}, "米，小于悬挑段长度的", ratio, "倍", Dec{least, 2},
                    "米，不满足要求!"),
         ReportText("建议加长锚固段。"));
    // §6.10.2: the ring or bolt at least 16 mm (不宜).
    const QString dMin = realToText(rules.boltDiameterMin);
    if (g.DiameterBolt >= rules.boltDiameterMin) {
        pass(ReportText("锚固压点拉环或螺栓直径", Dec{g.DiameterBolt, 1}, "mm，不小于", dMin,
                        "mm(第6.10.2条)，满足要求!"));
    } else {
        advice(ReportText("锚固压点拉环或螺栓直径", Dec{g.DiameterBolt, 1}, "mm，小于", dMin,
                          "mm，不符合第6.10.2条“不宜小于", dMin, "mm”的规定!"),
               ReportText("建议增大拉环(螺栓)直径。"));
    }
    // §6.10.7: the outer tube at least 100 mm from the beam's end (不应).
    const double end = g.LenHang - Expara.HPoleOuterLen - Expara.Lb;
    const QString endMin = formatFixed(3, rules.endDistanceMin);
    rule(QStringLiteral("外立杆距悬挑梁端部的距离"), end >= rules.endDistanceMin - 1e-9,
         ReportText("外立杆距悬挑梁端部", Dec{end, 3}, "米，不小于", endMin, "米(第6.10.7条)，满足要求!"),
         ReportText("外立杆距悬挑梁端部", Dec{end, 3}, "米，小于", endMin, "米，不满足要求!"),
         ReportText("建议加长悬挑段。"));
    // §6.10.12: the slab's concrete at least C20 (不得).
    if (!missing(Work.fc)) {
        const std::optional<double> grade = textToReal(Work.concrete.mid(1, 3).trimmed());
        const QString lowest = QStringLiteral("C%1").arg(rules.concreteGradeMin);
        rule(QStringLiteral("楼板混凝土强度等级"), grade && *grade >= rules.concreteGradeMin,
             ReportText("锚固型钢的楼板混凝土强度等级", Verbatim{Work.concrete}, "，不低于", lowest,
                        "(第6.10.12条)，满足要求!"),
             ReportText("锚固型钢的楼板混凝土强度等级", Verbatim{Work.concrete}, "，低于", lowest, "，不满足要求!"),
             ReportText("建议提高楼板混凝土强度等级。"));
    }
    // §6.10.9: one beam in every bay, which a link-beam scaffold's main beams n·la apart cannot meet.
    if (linked()) {
        advice(ReportText("联梁悬挑架主梁间距", Dec{multiple() * Expara.La, 3}, "米，大于立杆纵距", Dec{Expara.La, 3},
                          "米，与JGJ 130-2011第6.10.9条“每一纵距设置一根”的规定不符，联梁悬挑结构应另行专门设计!"),
               ReportText("建议按每一纵距设置一根型钢悬挑梁，或对联梁悬挑结构另行专门设计论证。"));
    }
    r.line(2,
           "悬挑架外立面剪刀撑应由底至顶连续设置，立杆底部应设纵向扫地杆并间断设置水平剪刀撑或水平斜撑杆(GB "
           "55023-2022第4.4.7条、"
           "第4.4.8条)；悬挑结构件应全数检验(第6.0.3条)。");
}

#pragma once

#include "analysis/FloorSlab.h"
#include "analysis/FormworkLoads.h"
#include "analysis/ScaffoldSettings.h"
#include "analysis/TimberMembers.h"
#include "calc/formwork/FormworkRules.h"
#include "calc/ground/ScaffoldSections.h"
#include "report/EntryChecks.h"

#include <QStringList>
#include <vector>

class CalculationObject;
class ReportDocument;

// The members under the slab formwork (section 二): timber battens or round timber, or steel tubes.
struct MemberResult
{
    // 2022: the moments of the two combinations of GB 51210-2016 §6.2.9 under the uniform live loads (M1 1.2/1.4,
    // M2 1.35/0.98), of the point case of JGJ 162-2008 §4.1.2-1 (M3, the larger of its two forms), and which
    // governs: 1 or 2 the uniform case's form, 3 or 4 the point case's.
    double MG = 0, MQ = 0, M1 = 0, M2 = 0, p3 = 0, MP = 0, M3a = 0, M3b = 0;
    int governing = 0;
    bool permanentGoverns = false;         // the uniform case: 1.35/0.98 gave the larger moment
    double W = 0, I = 0;                   // section of the timber (cm³, cm⁴), or of the tube
    double q1 = 0, q2 = 0, p1 = 0;         // timber: standard loads (kN/m, kN)
    double q = 0, p = 0, M = 0, N = 0;     // design loads, moment (kN·m) and support force (kN)
    double sigma = 0, Q = 0, T = 0, V = 0; // N/mm², kN, N/mm², mm
    double q11 = 0, q12 = 0, q2k = 0;      // steel tubes: standard loads (kN/m)
    double tq1 = 0, tq2 = 0;               // steel tubes: design loads (kN/m)
};

// The supporting tube over three spans (section 三).
struct SupportResult
{
    double P = 0, spacing = 0; // load (kN) and its spacing (mm)
    double Qmax = 0, Mmax = 0, Vmax = 0, sigma = 0;
    bool solved = false;
};

// The standing tube's axial force (section 五, kN).
struct AxialLoad
{
    double NG1 = 0, NG2 = 0, NG3 = 0, NG = 0, NQ = 0, N = 0;
    double NQ1 = 0, NQ2 = 0, N1 = 0, N2 = 0; // 2022: the construction and vibration loads, both combinations
};

// One segment of the standing tube by JGJ 130-2011 §5.4.6 (2022): the top one l0 = kμ1(h + 2a), the others kμ2h.
struct SegmentStability
{
    double mu = 0, l0 = 0;
    int lambda = 0;
    double phi = 0;
    int slenderness = 0; // λ with k = 1 against [λ]
    // Between a = 0.2 and 0.5 m the top segment's φ is interpolated in a between those two columns.
    double mu05 = 0, l005 = 0, phi02 = 0, phi05 = 0;
    int lambda05 = 0;
    double sigma = 0;
    bool computed = false;
};

// One effective-length formula of the standing tube (section 六).
struct StabilityFormula
{
    double l0 = 0;
    int lambda = 0;
    double phi = 0;
    double sigma = 0;
    bool slender = false; // λ reached the limit: φ and σ not computed
};

// One storey of the slab check (section 七).
struct SlabStorey
{
    int n = 0;       // the storey whose slab is checked
    int days = 0;    // the age of the youngest slab
    double q = 0;    // slab load, rounded to 2 decimals (kN/m²)
    double qL = 0;   // strip load, rounded to 2 (kN/m)
    double mx = 0;   // moment coefficient
    double Mmax = 0; // rounded to 4 (kN·m)
    double ratio = 0, ge = 0, fcm = 0;
    double xi = 0;     // ξ computed, rounded to 3
    double xiUsed = 0; // ξ, or ξb when ξ exceeds it
    double alphaS = 0; // rounded to 3
    double Mi = 0;     // kN·m
    double sumM = 0;   // ΣMi so far
    bool sufficient = false;
};

struct SlabResult
{
    double fy = 0, xib = 0, ho = 0, b = 0;
    QString grade; // concrete grade text, e.g. "C25"
    std::vector<SlabStorey> storeys;
};

// The working records of one formwork book, rewritten by every report.
struct FormworkWork
{
    PoleRecord pole;
    FastenerCapacity fastener;
    MemberResult member;
    SupportResult support;
    AxialLoad axial;
    StabilityFormula formula1, formula2, formula3;
    double k1 = 0, k2 = 0; // formula (3)'s factors (slab high support above 4 m)
    SlabResult slab;
    QStringList lacking; // the reference values the tables lack, as section 一 names them
    BadEntries bad;      // wrong entries, with the parts they reach
    // The 2022 set: the safety grade, the construction load after its floor, k and the segments.
    double gamma0 = 1;
    bool gradeOne = false;
    double liveEntered = 0; // Q1 as stored (kN/m²)
    double surfaceLoad = 0; // standard load g + γt + Q1 + Q2 (kN/m²)
    double designLoad = 0;  // the larger design form of it (kN/m²)
    double k = 0;           // JGJ 130-2011 Table 5.4.6
    SegmentStability top, other;
};

// The parts of a formwork book an entry reaches.
enum FormworkPart : unsigned {
    kMembersPart = 1,    // 二 the members under the slab
    kSupportPart = 2,    // 三 the supporting tube
    kSlipPart = 4,       // 四 the fastener
    kAxialPart = 8,      // 五 the standing tube's axial force
    kPoleStability = 16, // 六 its stability
    kSlabPart = 32,      // 七 the slabs below
    kEveryFormworkPart = 63,
};

// What the formwork writers are given: the writing object, the report, the components and the working records,
// and the spans: the members under the slab span `memberSpan` and the supporting tube `tubeSpan`.
struct FormworkContext
{
    CalculationObject& obj;
    ReportDocument& r;
    ScaffoldSettings& ex;
    TimberMembers& wood;
    FormworkLoads& load;
    FloorSlab* floor; // the slab checked in section 七, if the kind has one
    FormworkWork& work;
    double memberSpan;     // the 纵距
    double tubeSpan;       // the 横距
    bool slabHigh = false; // the slab high support's texts, its third formula and construction notes above 4 m
    const FormworkRules& rules = formworkRules(0);
};

namespace FormworkSections {

// Names of the reference values a formwork book may lack.
inline const QString kSteelBar = QStringLiteral("钢筋强度设计值f$y$及ξ$b$");
inline const QString kConcrete = QStringLiteral("楼板混凝土强度");
inline const QString kFlinch = QStringLiteral("双向板弯矩系数");
inline const QString kK1 = QStringLiteral("计算长度附加系数k$1$");
inline const QString kK2 = QStringLiteral("计算长度附加系数k$2$");

// The values a new 2022 formwork support or slab high support starts from: the Φ48.3×3.6 tube (JGJ 130-2011
// §3.1.2), the construction load 2.5 kN/m² (GB 55023-2022 Table 4.2.4-2), vibration 2.0 kN/m² (JGJ 162-2008
// §4.1.2), slab formwork 0.30 kN/m² (Table 4.1.1) and concrete with its bars 25.1 kN/m³ (§4.1.1), 普通型 bracing, no
// frame width.
void applySupportDefaults2022(ScaffoldSettings& ex, FormworkLoads& load);
// The 2022 book's construction load: the stored one, raised to GB 55023-2022's floor (the stored value kept in the
// work for section 一's line).
void raiseConstructionLoad(FormworkContext& c);

// The whole book of a formwork support or a slab high support: parameters, members, supporting tube, fastener,
// axial force, stability, then the slabs below or the construction requirements, and the conclusions.
void writeBook(FormworkContext& c);
// The reference values; names of those the tables lack are kept in the work and returned.
QStringList getParamsFromTable(FormworkContext& c);
// Every entry the book reads with its page's or dialog's range, the parts it reaches, and the cross-checks.
std::vector<EntryCheck> formworkEntries(const FormworkContext& c);
void checkEntryRanges(FormworkContext& c);
bool partNotComputed(FormworkContext& c, unsigned part);
// The citations (and the round-timber note, and above 4 m the slab high support's note) before section 一.
void writeIntroduction(FormworkContext& c);
void writeParameters(FormworkContext& c);
// Section 二 by the board support: timber or steel tubes.
void writeMembers(FormworkContext& c);
// Lines for lookups held to their table's edge.
void writeLookupNotes(FormworkContext& c);
void writeTimberMembers(FormworkContext& c);
void writeTubeMembers(FormworkContext& c);
void writeSupportingTube(FormworkContext& c);
// The supporting tube over three spans of `span` (m) under the loads sr.P every sr.spacing (mm) on the frame
// solver: its sketch and three diagrams with their captions, then Mmax, Vmax and Qmax; sr takes them and σ. A span
// and spacing that make no beam give an input-error line and false.
bool solveSupportingTube(CalculationObject& obj, ReportDocument& r, double span, const TubeSection& tube,
                         SupportResult& sr);
void writeFastenerSlip(FormworkContext& c);
// The fastener's capacity line (a single fastener's Rc·c, or 16·c for a double one); returns the capacity used.
double fastenerCapacityLine(ReportDocument& r, bool twin, const FastenerCapacity& capacity, double coefficient);
// The fastener's verdict under R: passes, or fails (a single fastener suggesting a double one when 16·c would hold).
void fastenerVerdict(CalculationObject& obj, ReportDocument& r, bool twin, double R, const FastenerCapacity& capacity,
                     double coefficient);
// The 2022 fastener: single 8 kN (JGJ 130-2011 Table 5.1.7) or double 12 kN (GB 51210-2016 Table 6.1.7-1), both
// times the site coefficient, against γ0R (R the tube's largest reaction, when `solved`); a double fastener
// suggested only where it would hold. `formulaLines`: the formula and its symbols after the capacity lines.
void writeFastener2022(CalculationObject& obj, ReportDocument& r, bool twin, const FastenerCapacity& cap,
                       double coefficient, bool formulaLines, bool solved, double R, double gamma0);
void writeAxialForce(FormworkContext& c);
void writePoleStability(FormworkContext& c);
void writeSlabStrength(FormworkContext& c);
// The limits of use of a support frame in 2022 (a, H, H/B), each a check with its conclusion.
void writeSupportLimits(FormworkContext& c);
// The 2022 construction requirements of a support frame: its limits, then the rules of JGJ 130-2011 §6.9 and
// GB 55023-2022 §4.4 with the object's values (`heavy`: horizontal scissors at the sweeping level).
void writeSupportRequirements(FormworkContext& c, bool heavy);
// The construction and use requirements of a support higher than 4 m (the beam high support's own spacing of five
// continuation lines when `beam`).
void writeHighSupportRequirements(ReportDocument& r, bool beam);
// The tables of k1 and k2 as the lookups read them, drawn from the reference data.
void pasteFactorTables(ReportDocument& r);

} // namespace FormworkSections

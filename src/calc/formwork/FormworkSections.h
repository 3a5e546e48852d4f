#pragma once

#include "analysis/TFloorBoard.h"
#include "analysis/TLoadParam.h"
#include "analysis/TScaffoldExPara.h"
#include "analysis/TWood.h"
#include "calc/ground/ScaffoldSections.h"
#include "report/EntryChecks.h"

#include <QStringList>
#include <vector>

class CalculationObject;
class ReportDocument;

// The members under the slab formwork (section 二): timber battens or round timber, or steel tubes.
struct MemberResult
{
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
    TScaffoldExPara& ex;
    TWood& wood;
    TLoadParam& load;
    TFloorBoard* floor; // the slab checked in section 七, if the kind has one
    FormworkWork& work;
    double memberSpan;     // the 纵距
    double tubeSpan;       // the 横距
    bool slabHigh = false; // the slab high support's texts, its third formula and construction notes above 4 m
};

namespace FormworkSections {

// Names of the reference values a formwork book may lack.
inline const QString kSteelBar = QStringLiteral("钢筋强度设计值f$y$及ξ$b$");
inline const QString kConcrete = QStringLiteral("楼板混凝土强度");
inline const QString kFlinch = QStringLiteral("双向板弯矩系数");
inline const QString kK1 = QStringLiteral("计算长度附加系数k$1$");
inline const QString kK2 = QStringLiteral("计算长度附加系数k$2$");

// The whole book of a formwork support or a slab high support: parameters, members, supporting tube, fastener,
// axial force, stability, then the slabs below or the construction requirements, and the conclusions.
void WriteBook(FormworkContext& c);
// The reference values; names of those the tables lack are kept in the work and returned.
QStringList GetParamsFromTable(FormworkContext& c);
// Every entry the book reads with its page's or dialog's range, the parts it reaches, and the cross-checks.
std::vector<EntryCheck> formworkEntries(const FormworkContext& c);
void CheckEntries(FormworkContext& c);
bool NotComputed(FormworkContext& c, unsigned part);
// The citations (and the round-timber note, and above 4 m the slab high support's note) before section 一.
void WriteIntroduction(FormworkContext& c);
void WriteParameters(FormworkContext& c);
// Section 二 by the board support: timber or steel tubes.
void WriteMembers(FormworkContext& c);
// Lines for lookups held to their table's edge.
void WriteLookupNotes(FormworkContext& c);
void WriteTimberMembers(FormworkContext& c);
void WriteTubeMembers(FormworkContext& c);
void WriteSupportingTube(FormworkContext& c);
// The supporting tube over three spans of `span` (m) under the loads sr.P every sr.spacing (mm) on the frame
// solver: its sketch and three diagrams with their captions, then Mmax, Vmax and Qmax; sr takes them and σ. A span
// and spacing that make no beam give an input-error line and false.
bool SolveSupportingTube(CalculationObject& obj, ReportDocument& r, double span, const TPoleTrait& tube,
                         SupportResult& sr);
void WriteFastenerSlip(FormworkContext& c);
// The fastener's capacity line (a single fastener's Rc·c, or 16·c for a double one); returns the capacity used.
double FastenerCapacityLine(ReportDocument& r, bool twin, const FastenerCapacity& capacity, double coefficient);
// The fastener's verdict under R: passes, or fails (a single fastener suggesting a double one when 16·c would hold).
void FastenerVerdict(CalculationObject& obj, ReportDocument& r, bool twin, double R, const FastenerCapacity& capacity,
                     double coefficient);
void WriteAxialForce(FormworkContext& c);
void WritePoleStability(FormworkContext& c);
void WriteSlabStrength(FormworkContext& c);
// The construction and use requirements of a support higher than 4 m (the beam high support's own spacing of five
// continuation lines when `beam`).
void WriteHighSupportRequirements(ReportDocument& r, bool beam);
// The tables of k1 and k2 as the lookups read them, drawn from the reference data.
void PasteFactorTables(ReportDocument& r);

} // namespace FormworkSections

#pragma once

#include "ScaffoldRules.h"
#include "analysis/DeadLoads.h"
#include "analysis/FoundationSettings.h"
#include "analysis/InputRanges.h"
#include "analysis/LiveLoads.h"
#include "analysis/OtherLoads.h"
#include "analysis/ScaffoldSettings.h"
#include "analysis/WindSettings.h"
#include "refdata/TubeSection.h"
#include "report/EntryChecks.h"

#include <QStringList>
#include <utility>
#include <vector>

class CalculationObject;
class ReportDocument;

// The tube record with the working values a report adds to it.
struct PoleRecord : TubeSection
{
    double E = 0;     // elastic modulus (N/mm²)
    double f = 0;     // design strength (N/mm²)
    double gk = 0;    // dead load of the frame per metre of standing tube (kN/m)
    double mu = 0;    // effective-length factor
    double K = 0;     // additional length factor
    double l0 = 0;    // effective length (m)
    double phi = 0;   // stability coefficient of the standing tube
    int lambda = 0;   // slenderness l0/i, rounded
    double NWind = 0; // axial design force with wind (kN)
    double N = 0;     // axial design force without wind (kN)
    double sigma = 0; // stress (N/mm²)
};

// Anti-slip capacity of one fastener and of a double fastener (kN).
struct FastenerCapacity
{
    double Rc1 = 0;
    double Rc2 = 16;
};

// Loads, moments, stress and deflection of one horizontal bar.
struct BarResult
{
    double P1 = 0, P2 = 0, Q = 0, q = 0, M1 = 0, M2 = 0, M = 0, sigma = 0, V1 = 0, V2 = 0, V = 0;
};

struct FastenerLoad
{
    double P1 = 0, P2 = 0, Q = 0, R = 0;
};

// Standard values of the loads on one standing tube (kN).
struct LoadValues
{
    double NG1 = 0, NG2 = 0, NG3 = 0, NG4 = 0, NG = 0, NQ = 0;
};

// Dead load of the fittings (kN), permissible height and its limit (m), without and with wind.
struct HeightResult
{
    double NG2K = 0, Hs = 0, H = 0, HsWind = 0, HWind = 0;
};

struct WallTieValues
{
    double N0 = 0;                  // out-of-plane force (kN)
    int lambda = 0;                 // slenderness of the wall tie
    double phi = 0;                 // its stability coefficient
    double Aw = 0;                  // windward area per wall tie (m²)
    double NLw = 0, NL = 0, Nf = 0; // wind force, total force, resistance (kN)
    double sigmaW = 0;              // weld stress (N/mm²)
};

// The parts of a scaffold book an entry reaches; an entry out of its range stops the parts it reaches.
enum ScaffoldPart : unsigned {
    kBarsPart = 1,        // 二、三 the horizontal bars
    kFastenerPart = 2,    // 四 the fasteners' anti-slip capacity
    kLoadsPart = 4,       // 五 the loads on a standing tube
    kStabilityPart = 8,   // 六 the standing tube's stability
    kHeightPart = 16,     // 七 the permissible height
    kTiePart = 32,        // 八 the wall ties
    kFoundationPart = 64, // 九 the ground
    kWindPart = 128,      // the wind values of 五 and the checks with wind
    kAllParts = 255,
};

// The working records of one report, rewritten by every report and never persisted.
struct ScaffoldWork
{
    PoleRecord pole;
    FastenerCapacity fastener;
    BarResult smallBar, bigBar;
    FastenerLoad fastenerLoad;
    LoadValues loads;
    HeightResult height;
    WallTieValues tie;
    bool lambdaExceeded = false; // the slenderness limit failed in the last stability check
    QStringList lacking;         // the reference values the tables did not give, as section 一 names them
    bool woLookedUp = false;     // w0 came from the table of cities (not entered)
    BadEntries badEntries;       // entries out of their range, with the parts they reach
    // What the code of the 2022 set sets in place of entered values, and the safety grade.
    double gamma0 = 1.0;    // structural importance factor γ0
    bool gradeOne = false;  // safety grade Ⅰ (else Ⅱ)
    double qkEntered = 0;   // the entered construction load (kN/m²)
    double qkFloor = 0;     // the load the purpose's table sets as its floor (kN/m²)
    double layersTotal = 0; // the working layers' total load on the standing tubes (kN/m²)
    double netEntered = 0;  // the entered safety net (kN/m²)
    QStringList gkNotes;    // lines on gk read at the edge of its table or beyond it
    double fgFactor = 0;    // the bearing value's factor for the soil (natural 1.0, backfill 0.4)
    double Nk = 0;          // standard axial force on the base (kN)
};

// What the section writers of a fastener steel-tube scaffold are given: the writing object (conclusions,
// pictures), the report, the parameters and the working records. The floor-standing and the cantilever
// scaffolds write the same sections with their own components.
struct ScaffoldContext
{
    CalculationObject& obj;
    ReportDocument& r;
    bool windLoadValid;
    ScaffoldSettings& ex;
    LiveLoads& live;
    OtherLoads& other;
    DeadLoads& stat;
    WindSettings& wind;
    FoundationSettings* ground; // none for a scaffold standing on beams
    ScaffoldWork& work;
    const ScaffoldRules& rules; // of the object's code edition
};

namespace ScaffoldSections {

// Names of the reference values a book may lack, as section 一 lists them.
inline const QString kRc = QStringLiteral("扣件抗滑承载力R$c$");
inline const QString kTube = QStringLiteral("钢管截面特性");
inline const QString kE = QStringLiteral("弹性模量E");
inline const QString kF = QStringLiteral("强度设计值f");
inline const QString kGk = QStringLiteral("结构自重标准值g$k$");
inline const QString kMu = QStringLiteral("计算长度系数μ");
inline const QString kPhi = QStringLiteral("立杆稳定系数φ");
inline const QString kTiePhi = QStringLiteral("连墙件稳定系数φ");
inline const QString kWo = QStringLiteral("基本风压W$o$");
inline const QString kRail = QStringLiteral("栏杆挡脚板自重标准值");
inline const QString kUz = QStringLiteral("风荷载高度变化系数μ$z$");
inline const QString kGround = QStringLiteral("地基承载力折减系数");

// The formats of section 一's lines that differ between the floor-standing and the cantilever books.
struct ParameterTexts
{
    QString wind = QStringLiteral("%s基本风压为%s，风荷载高度变化系数μ$z$为%0.2f，风荷载体型系数μ$s$为%0.2f；");
    int woDecimals = 2;
    QString windUse = QStringLiteral("%s");
    QString boards = QStringLiteral("脚手板自重标准值(kN/m#2# ):%0.3f；栏杆挡脚板自重标准值(kN/m):%0.3f；");
    QString nets = QStringLiteral("安全设施与安全网(kN/m#2# ):%0.3f；脚手板铺设层数:%d；");
};

// gk of the 2022 table (JGJ 130-2011 Table A.0.1) for rows of poles `lineCount`, step h and spacing la (m), tube
// diameter d (mm): interpolated inside its grid; outside it the edge value stands only where that errs on the safe
// side (a shorter bay, a taller step), beyond the other edges the table has no value (ReferenceData::kNoRow). Each such
// case adds its line to `notes`.
double getGk2022(const ScaffoldRules& rules, int lineCount, double h, double la, double d,
                 QStringList* notes = nullptr);

// The reference values a report needs; names of the values the tables lack are returned (empty: all found).
QStringList getParamsFromTable(ScaffoldContext& c);
void writeParameters(ScaffoldContext& c, const ParameterTexts& texts = {});
// Section 一's line naming the reference values the tables lack, with its conclusion (nothing when none lack).
void writeLacking(ScaffoldContext& c, const QStringList& lacking);
// The entries of a fastener steel-tube scaffold with their ranges; `height` is the kind's range of the erection
// height. The foundation's entries are included when the scaffold stands on the ground.
std::vector<EntryCheck> scaffoldEntries(const ScaffoldContext& c, InputRange height);
// One input-error line and conclusion for each entry out of its range; the parts they reach are not computed.
void checkEntryRanges(ScaffoldContext& c, const std::vector<EntryCheck>& entries);
// Whether an entry out of its range reaches `part`: then one line says so, in place of the part's numbers.
bool partNotComputed(ScaffoldContext& c, unsigned part);
// One line for each value a table lookup held to the table's range.
void writeLookupNotes(ScaffoldContext& c);
void writeTransverseBarWhenOnTop(ScaffoldContext& c);
void writeLedgerWhenTransverseOnTop(ScaffoldContext& c);
void writeLedgerWhenOnTop(ScaffoldContext& c);
void writeTransverseBarWhenLedgerOnTop(ScaffoldContext& c);
void writeFastenerSlip(ScaffoldContext& c);
void writeStandardLoads(ScaffoldContext& c);
void writePoleStability(ScaffoldContext& c);
void writeMaxHeight(ScaffoldContext& c);
void writeWallTie(ScaffoldContext& c);
void writeFoundation(ScaffoldContext& c);

} // namespace ScaffoldSections

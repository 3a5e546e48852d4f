/*
 * Builds the two ScaffoldRules records, one per code edition, and returns the one a book asks for.
 * Each builder starts from a value-initialised record and sets only the fields its edition uses.
 * The 2001 record therefore keeps empty tables, empty grade rows and zero load floors. Also sets
 * the starting values of a new 2022 scaffold.
 */
#include "ScaffoldRules.h"

#include "analysis/DeadLoads.h"
#include "analysis/LiveLoads.h"
#include "analysis/ScaffoldSettings.h"
#include "core/CodeEdition.h"

namespace {

ScaffoldRules rules2001()
{
    // r{} makes every number 0, every bool false and every string empty. Fields the 2001 set
    // leaves alone (railTable, the grade rows, the load floors, fastenerTable, groundTable) read
    // as none.
    ScaffoldRules r{};
    r.edition = kEdition2001;
    r.introduction = {QStringLiteral("钢管脚手架的计算参照《建筑施工扣件式钢管脚手架安全技术规范》(JGJ130-2001)、"),
                      QStringLiteral("《建筑地基基础设计规范》(GB 50007-2002)、《建筑结构荷载规范》(GB 50009-2001)、"),
                      QStringLiteral("《钢结构设计规范》(GB 50017-2003)等规范。")};
    r.gkTable = QStringLiteral("ValueOfgk");
    r.gkFor51 = true;
    r.uzTable = QStringLiteral("Uz");
    r.woTable = QStringLiteral("Wo");
    // With μz = 1, μs = 1 and ω0 = 0.5 kN/m², ωk is 0.35 kN/m² here against 0.5 kN/m² under 2022's
    // factor of 1.0.
    r.windFactor = 0.7;
    r.windCombination = 0.85;
    r.tieN0Single = 3;
    r.tieN0Double = 5;
    r.tieStabilityFactor = 1.0;
    r.heightReduction = true;
    // Under 2001 both row types share the 50 m cap; 2022 lowers the single row to 24 m.
    r.heightCapDouble = 50;
    r.heightCapSingle = 50;
    // For μ = 1.5 and h = 1.8 m, l0 = 1.155 × 1.5 × 1.8 = 3.1185 m here, against 2.7 m with 2022's
    // K of 1.0.
    r.slendernessK = 1.155;
    r.safetyGrade = false;
    r.doubleFastener = 16;
    r.foundationStandard = false;
    return r;
}

ScaffoldRules rules2022()
{
    ScaffoldRules r{};
    r.edition = kEdition2022;
    r.introduction
        = {QStringLiteral(
               "钢管脚手架的计算依据《施工脚手架通用规范》(GB 55023-2022)、《建筑施工扣件式钢管脚手架安全技术规范》"
               "(JGJ 130-2011)、"),
           QStringLiteral("《建筑施工脚手架安全技术统一标准》(GB 51210-2016)、《建筑结构荷载规范》(GB 50009-2012)、"),
           QStringLiteral(
               "《建筑地基基础设计规范》(GB 50007-2011)等规范；规范规定不一致时，按GB 55023-2022、JGJ 130-2011、"
               "GB 51210-2016的顺序采用。")};
    r.gkTable = QStringLiteral("ValueOfgk2022");
    r.gkFor51 = false; // JGJ 130-2011 commentary A.0.1: a smaller tube may use the table, on the safe side
    r.uzTable = QStringLiteral("Uz2022");
    r.woTable = QStringLiteral("Wo2022");
    r.railTable = QStringLiteral("DeadWeightOfHandrail2022");
    r.windFactor = 1.0;      // JGJ 130-2011 §4.2.5
    r.windCombination = 0.9; // JGJ 130-2011 Table 4.3.1
    r.tieN0Single = 2;       // JGJ 130-2011 §5.2.12
    r.tieN0Double = 3;
    r.tieStabilityFactor = 0.85;
    r.heightReduction = false;
    r.heightCapDouble = 50; // JGJ 130-2011 §6.1.2
    r.heightCapSingle = 24;
    r.slendernessK = 1.0; // JGJ 130-2011 §5.2.8
    r.safetyGrade = true;
    // Each grade row pairs a row name with the height up to which that kind is grade Ⅱ.
    r.floorStanding = {QStringLiteral("落地作业脚手架"), 40};
    r.cantilevered = {QStringLiteral("悬挑脚手架"), 20};
    r.workingLayersTotalMin = 5.0; // GB 55023-2022 §4.2.4-2
    // Minimum and maximum are both 5.0, so the working layers' total is held at exactly 5.0 kN/m².
    r.workingLayersTotalMax = 5.0; // JGJ 130-2011 §4.2.3, double row
    r.netMin = 0.01;               // JGJ 130-2011 §4.2.1-4
    r.fastenerTable = QStringLiteral("FastenerCapacity2016");
    r.doubleFastener = 12;
    r.foundationStandard = true;
    r.groundTable = QStringLiteral("GroundDownRate2022");
    return r;
}

} // namespace

// Overwrites only these five fields and leaves every other stored value untouched.
void applyScaffoldDefaults2022(ScaffoldSettings& ex, LiveLoads& live, DeadLoads& stat)
{
    ex.TubeType = 6;
    stat.SafeWareDeadWeight = 0.01;
    live.Purpose = 0;
    live.ConstructSTDValue = 2.0;
    stat.BalusterDeadWeight = 0.16;
}

const ScaffoldRules& scaffoldRules(int edition)
{
    // Both records are built once, on the first call. Every later call returns a reference to the
    // same static, and any edition other than kEdition2022 gets r2001.
    static const ScaffoldRules r2001 = rules2001();
    static const ScaffoldRules r2022 = rules2022();
    return edition == kEdition2022 ? r2022 : r2001;
}

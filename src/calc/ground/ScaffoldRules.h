#pragma once

#include <QString>
#include <QStringList>

struct ScaffoldSettings;
struct LiveLoads;
struct DeadLoads;

// The rules of one code edition for the fastener steel-tube scaffolds (floor-standing and cantilevered): which
// tables the values come from, the factors and limits, the clauses the book cites. Chosen once per book; the 2001
// record holds the values every book had before the 2022 set, so both editions run the same writers.
struct ScaffoldRules
{
    int edition;
    // The lines of the introduction naming the codes the book follows.
    QStringList introduction;
    // Reference tables: gk per metre of standing tube, μz, w0 by city; the railing's weight (empty: the stored one).
    QString gkTable;
    bool gkFor51; // 0.96 of the table's gk for Φ51 tubes
    QString uzTable;
    QString woTable;
    QString railTable;
    // Wind: ωk = windFactor·μz·μs·ω0; the live load's combination factor with wind.
    double windFactor;
    double windCombination;
    // The tie's out-of-plane force N0 (kN), single and double row.
    double tieN0Single;
    double tieN0Double;
    // The tie's resistance: factor on φAf.
    double tieStabilityFactor;
    // The permissible height: Hs/(1+0.001Hs) from 26 m on, and the caps (m) of the double and single row.
    bool heightReduction;
    double heightCapDouble;
    double heightCapSingle;
    // K of the slenderness limit's l0 = Kμh (the stability's l0 keeps 1.155).
    double slendernessK;
    // Safety grade (GB 51210-2016 Table 3.2.1, γ0 of Table 3.2.3): for each kind the row named and the height up to
    // which it is grade Ⅱ (m); the 2001 set has none (γ0 = 1 and no line).
    struct GradeRow
    {
        QString row;
        double gradeTwoHeight = 0;
    };
    bool safetyGrade;
    GradeRow floorStanding;
    GradeRow cantilevered;
    // The row of a scaffold standing on the ground, or of one on cantilevered beams.
    const GradeRow& gradeRow(bool onGround) const { return onGround ? floorStanding : cantilevered; }
    // Floors on the loads: the working layers' total (kN/m²) and the net (kN/m²); 0: none.
    double workingLayersTotalMin;
    double workingLayersTotalMax; // JGJ 130-2011 §4.2.3, double row; 0: no such limit
    double netMin;
    // Fastener capacities (kN): a double fastener's, and where both come from (empty: today's table and 16 kN).
    QString fastenerTable;
    double doubleFastener;
    // The foundation: standard axial force against fgk (× the backfill factor), or the design one against fgk·Kc.
    bool foundationStandard;
    QString groundTable;
};

// The record of an edition; an edition the program does not know gets the 2001 record (its book computes nothing).
const ScaffoldRules& scaffoldRules(int edition);

// The values a new 2022 fastener-tube scaffold starts from: the Φ48.3×3.6 tube (JGJ 130-2011 §3.1.2), the net of
// §4.2.1, a finishing scaffold's 2.0 kN/m² (two such layers are raised to GB 55023-2022's 5.0; two of 3.0 would
// break §4.2.3) and the railing of Table 4.2.1-2.
void applyScaffoldDefaults2022(ScaffoldSettings& ex, LiveLoads& live, DeadLoads& stat);

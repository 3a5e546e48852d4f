#pragma once

#include <QStringList>

// The rules of one code edition for the operating platforms: the codes the books follow, the floors on loads and
// the limits of JGJ 80-2016, the safety grade. Chosen once per book; the 2001 record holds what every book had
// before the 2022 set.
struct PlatformRules
{
    int edition;
    QStringList groundIntroduction; // the floor-standing platform's
    // The floor-standing platform (JGJ 80-2016 §6.3.1): the height and H/B limits, the construction load's limit,
    // and GB 55023-2022 Table 4.2.4-1's floor on it (kN/m²); grade Ⅱ up to gradeHeight (GB 51210-2016 Table 3.2.1,
    // 满堂支撑脚手架(作业)); the slenderness limit of a 满堂脚手架 (JGJ 130-2011 Table 5.1.9); the deflection limit
    // l/deflectionDivisor and at most deflectionMax mm (Table 5.1.8).
    double heightMax;
    double aspectMax;
    double liveLimit;
    double liveMin;
    double gradeHeight;
    int slendernessLimit;
    double deflectionDivisor;
    double deflectionMax;
    double backfillFactor; // JGJ 130-2011 §5.5.2: 0.4 of fgk on backfill
    // The unloading platform (JGJ 80-2016 §6.4 and Appendix C): its introduction; the floors of C.0.2 and C.0.4-2
    // (deck kN/m², uniform load kN/m², point load kN, rope K); the limits of §6.4.2 (overhang m, rated uniform and
    // point loads); γ0 (GB 51210-2016 Table 3.2.3, grade Ⅰ); the lifting ring's stress (N/mm², two sections; both
    // editions: 50 in 2001, 65 by GB 50010-2010 §9.7.6 in 2022) and the least number of rope clamps (§6.4.7).
    QStringList raiseIntroduction;
    double deckMin;
    double uniformMin;
    double pointMin;
    double ropeKMin;
    double overhangMax;
    double uniformMax;
    double pointMax;
    double raiseGamma0;
    double ringStress;
    int clampsMin;
};

// The record of an edition; an edition the program does not know gets the 2001 record (its book computes nothing).
const PlatformRules& platformRules(int edition);

#pragma once

#include <QString>
#include <QStringList>

// The rules of one code edition for the door-frame scaffold: the codes the book follows, the tables it reads, the
// factors, minimums and limits. Chosen once per book; the 2001 record holds what every book had before the 2022 set.
struct DoorRules
{
    int edition;
    QStringList introduction;
    // Reference tables: frames, tubes, unit weights of fittings, fasteners' weights.
    QString frameTable;
    QString tubeTable;
    QString fittingsTable;
    QString fastenerTable;
    // Wind: w_k = windFactor·μz·μs·w0 (2001 0.7, JGJ/T 128-2019 §4.2.4 1.0) and the least w0 (kN/m², 0: none).
    double windFactor;
    double windMin;
    // The construction load's floors (GB 55023-2022 Table 4.2.4-1 and §4.2.4-2; 0: none), kN/m².
    double liveMinPerLevel;
    double liveMinTotal;
    // Safety grade (JGJ/T 128-2019 Tables 5.1.5 and 5.1.6): grade Ⅱ up to this height (m); 0: no grade.
    double gradeHeight;
    // Coupler capacities (kN): single (JGJ/T 128-2019 §5.3.4) and double (GB 51210-2016 Table 6.1.7-1).
    double singleFastener;
    double doubleFastener;
    // The foundation (JGJ/T 128-2019 §5.5): N_k = N/γu, the pad at most padMax (m²); 0: the 2001 design check.
    double gammaU;
    double padMax;
    // The end of the height table (m).
    double heightMax;
};

// The record of an edition; an edition the program does not know gets the 2001 record (its book computes nothing).
const DoorRules& doorRules(int edition);

#pragma once

#include <QStringList>

// The rules of one code edition for the cantilever scaffolds' steel beam, its ropes and struts and its anchorage:
// the factors, limits and models the book takes, chosen once per book (the scaffold itself follows ScaffoldRules).
// The 2001 record holds what every book had before the 2022 set.
struct CantileverBeamRules
{
    int edition;
    // The lines of the introduction naming the codes the book follows.
    QStringList introduction;
    // The models: whether the ropes and struts carry the beam (2022: JGJ 130-2011 §6.10.4, they do not), whether
    // the rope is sized under standard loads (GB 51210-2016 §6.2.20) or design ones, and whether a point's rope and
    // strut share its reaction (2001) or each takes all of it.
    bool ropesCarryBeam;
    bool ropeUnderStandardLoads;
    bool ropeAndStrutShare;
    // The beam: its deflection limit 2m/divisor (JGJ 130-2011 Table 5.1.8: 250 for the steel beam; 2001: 400).
    double deflectionDivisor;
    // The rope: the least safety factor K (GB 51210-2016 §3.2.4-2: 6; 0 for none) and the least diameter (mm,
    // JGJ 130-2011 commentary 6.10.4: 14; 0 for none); its lifting ring's stress (N/mm²: one leg in shear at 125 in
    // 2001, two sections at 65 by GB 50010-2010 §9.7.6) and least diameter (mm, §6.10.4: 20).
    double ropeSafetyMin;
    double ropeDiameterMin;
    double ringStress;
    double ringDiameterMin;
    // The anchorage: the ring or bolt's strength fl (N/mm², two sections), the group factor printed for two or more
    // (JGJ 130-2011 §5.6.7), the concrete's local strength factor on fc (2001 0.95; 2022 0.85 of GB 50010-2010
    // App. D.5.1) and ω under the plate and at the wall support.
    double anchorStrength;
    double groupFactor;
    double localStrengthFactor;
    double omegaPlate;
    double omegaWall;
    // The detailing of JGJ 130-2011 §6.10 (0: not checked): the stage height (m), the beam's depth (mm), the ring's
    // diameter (mm), the anchored length against the overhang, the outer tube's distance from the end (m), the slab
    // concrete's grade.
    double stageHeightMax;
    double beamDepthMin;
    double boltDiameterMin;
    double anchorRatioMin;
    double endDistanceMin;
    int concreteGradeMin;
};

// The record of an edition; an edition the program does not know gets the 2001 record (its book computes nothing).
const CantileverBeamRules& cantileverBeamRules(int edition);

#pragma once

#include <QString>
#include <QStringList>

// The rules of one code edition for the fastener-tube formwork supports (the formwork support, the slab and the beam
// high supports): the codes the book follows, the load factors and minimums, the limits. Chosen once per book; the
// 2001 record holds what every book had before the 2022 set.
struct FormworkRules
{
    int edition;
    // The introduction naming the codes: the formwork support's (with GB 50666-2011 for its slabs) and the high
    // supports'.
    QStringList introduction;
    QStringList highIntroduction;
    // Combinations of GB 51210-2016 §6.2.9 and §6.2.11: γG and γQ of the variable-governed form, γG of the
    // permanent-governed one and the ψc it gives the variable loads (0: the 2001 single form 1.2/1.4).
    double gammaG;
    double gammaQ;
    double gammaGPermanent;
    double psiC;
    // The least construction load (kN/m², GB 55023-2022 Table 4.2.4-2; 0 none) and the point load that replaces it
    // on the formwork's own members (kN at mid-span, JGJ 162-2008 §4.1.2-1; 0 none).
    double constructionLoadMin;
    double pointLoad;
    // Deflection limits l/divisor of the members under the formwork and of the tubes (GB 55023-2022 Table 4.3.5).
    double memberDeflectionDivisor;
    double tubeDeflectionDivisor;
    // The double fastener's capacity (kN; GB 51210-2016 Table 6.1.7-1) and the slenderness limit of the pole.
    double doubleFastener;
    int slendernessLimit;
    // Limits of use (JGJ 130-2011 §5.4.6, §6.9.1; GB 55023-2022 §4.4.12): a, H, H/B.
    double aMax;
    double heightMax;
    double aspectMax;
    // GB 51210-2016 Table 3.2.1: grade Ⅱ up to this height (m), surface load (kN/m²) and line load (kN/m).
    double gradeHeight;
    double gradeSurfaceLoad;
    double gradeLineLoad;
};

// The record of an edition; an edition the program does not know gets the 2001 record (its book computes nothing).
const FormworkRules& formworkRules(int edition);

/*
 * Builds the two edition records of FormworkRules and hands out one of them by edition number. Any
 * edition other than the 2022 one gets the 2001 record.
 */
#include "FormworkRules.h"

#include "core/CodeEdition.h"

namespace {

FormworkRules rules2001()
{
    // r{} value-initialises the record, so every field left unset below stays 0. For 2001 that
    // covers γG′, ψc, the point load, the load minimum, the limits of use and the grade bounds,
    // which the header reads as none.
    FormworkRules r{};
    r.edition = kEdition2001;
    r.gammaG = 1.2;
    r.gammaQ = 1.4;
    r.memberDeflectionDivisor = 250;
    r.tubeDeflectionDivisor = 150;
    r.doubleFastener = 16;
    r.slendernessLimit = 210;
    return r;
}

FormworkRules rules2022()
{
    FormworkRules r{};
    r.edition = kEdition2022;
    const QString tail = QStringLiteral(
        "《建筑施工模板安全技术规范》(JGJ 162-2008)、《建筑施工脚手架安全技术统一标准》(GB 51210-2016)、");
    r.introduction = {
        QStringLiteral(
            "模板支架的计算依据《施工脚手架通用规范》(GB 55023-2022)、《建筑施工扣件式钢管脚手架安全技术规范》"
            "(JGJ 130-2011)、"),
        tail,
        QStringLiteral(
            "《混凝土结构设计规范》(GB 50010-2010)、《混凝土结构工程施工规范》(GB 50666-2011)等规范；规范规定不一致时，"
            "按GB 55023-2022、JGJ 130-2011、GB 51210-2016的顺序采用。")};
    r.highIntroduction = {
        QStringLiteral(
            "高支撑架的计算依据《施工脚手架通用规范》(GB 55023-2022)、《建筑施工扣件式钢管脚手架安全技术规范》"
            "(JGJ 130-2011)、"),
        tail,
        QStringLiteral("《混凝土结构设计规范》(GB 50010-2010)等规范；规范规定不一致时，按GB 55023-2022、JGJ 130-2011、"
                       "GB 51210-2016的顺序采用。")};
    r.gammaG = 1.2;
    r.gammaQ = 1.4;
    r.gammaGPermanent = 1.35;
    r.psiC = 0.7;
    r.constructionLoadMin = 2.5;
    r.pointLoad = 2.5;
    r.memberDeflectionDivisor = 400;
    r.tubeDeflectionDivisor = 400;
    r.doubleFastener = 12;
    r.slendernessLimit = 210;
    r.aMax = 0.5;
    r.heightMax = 30;
    r.aspectMax = 3;
    r.gradeHeight = 8;
    r.gradeSurfaceLoad = 15;
    r.gradeLineLoad = 20;
    return r;
}

} // namespace

const FormworkRules& formworkRules(int edition)
{
    // Static locals build both records on the first call, whichever edition is asked for. Each
    // later call returns a reference to the same object.
    static const FormworkRules r2001 = rules2001();
    static const FormworkRules r2022 = rules2022();
    return edition == kEdition2022 ? r2022 : r2001;
}

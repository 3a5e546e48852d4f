/*
 * Builds the rule records of the two known editions and hands out one by edition number; the 2001
 * record sets only the slenderness, deflection and ring-stress limits.
 */
#include "PlatformRules.h"

#include "core/CodeEdition.h"

namespace {

// Value-initialized, so every field not set here is zero and both introductions are empty.
PlatformRules rules2001()
{
    PlatformRules r{};
    r.edition = kEdition2001;
    r.slendernessLimit = 210;
    r.deflectionDivisor = 250;
    r.deflectionMax = 10;
    r.ringStress = 50;
    return r;
}

// Sets every field of the record; the introductions are the lines of code references that the
// books print.
PlatformRules rules2022()
{
    PlatformRules r{};
    r.edition = kEdition2022;
    r.groundIntroduction = {
        QStringLiteral("落地式操作平台的计算依据《施工脚手架通用规范》(GB 55023-2022)、《建筑施工高处作业安全技术规范》"
                       "(JGJ 80-2016)、"),
        QStringLiteral("《建筑施工扣件式钢管脚手架安全技术规范》(JGJ 130-2011)、《建筑施工脚手架安全技术统一标准》"
                       "(GB 51210-2016)、"),
        QStringLiteral(
            "《钢结构设计标准》(GB 50017-2017)、《建筑地基基础设计规范》(GB 50007-2011)等规范；规范规定不一致时，"
            "按GB 55023-2022、"),
        QStringLiteral("JGJ 80-2016、JGJ 130-2011、GB 51210-2016的顺序采用。")};
    r.heightMax = 15;
    r.aspectMax = 3;
    r.liveLimit = 2.0;
    r.liveMin = 2.0;
    r.gradeHeight = 16;
    r.slendernessLimit = 250;
    r.deflectionDivisor = 150;
    r.deflectionMax = 10;
    r.backfillFactor = 0.4;
    r.raiseIntroduction = {
        QStringLiteral("悬挑式卸料平台的计算依据《施工脚手架通用规范》(GB 55023-2022)、《建筑施工高处作业安全技术规范》"
                       "(JGJ 80-2016)、"),
        QStringLiteral("《建筑施工脚手架安全技术统一标准》(GB 51210-2016)、《钢结构设计标准》(GB 50017-2017)、"
                       "《混凝土结构设计规范》(GB 50010-2010)、"),
        QStringLiteral("《建筑结构荷载规范》(GB 50009-2012)等规范；规范规定不一致时，按GB 55023-2022、JGJ 80-2016、"
                       "GB 51210-2016的顺序采用。")};
    r.deckMin = 0.4;
    r.uniformMin = 2.0;
    r.pointMin = 15;
    r.ropeKMin = 10;
    r.overhangMax = 5;
    r.uniformMax = 5.5;
    r.pointMax = 15;
    r.raiseGamma0 = 1.1;
    r.ringStress = 65;
    r.clampsMin = 4;
    return r;
}

} // namespace

const PlatformRules& platformRules(int edition)
{
    // Both records are built once, on the first call; later calls return references to the same
    // records.
    static const PlatformRules r2001 = rules2001();
    static const PlatformRules r2022 = rules2022();
    // Any edition other than 2022, whether known or not, gets the 2001 record.
    return edition == kEdition2022 ? r2022 : r2001;
}

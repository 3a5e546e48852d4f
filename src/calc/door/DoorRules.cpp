/*
 * Builds the record of each code edition once and hands out the one that matches an edition code;
 * the door book reads its tables, factors and limits from that record.
 */
#include "DoorRules.h"

#include "core/CodeEdition.h"

namespace {

DoorRules rules2001()
{
    // Empty braces value-initialise every field, so the fields that the 2001 record leaves unset
    // are empty or 0. These are the introduction, the minimums, gradeHeight, gammaU and padMax,
    // and DoorRules reads 0 in them as none.
    DoorRules r{};
    r.edition = kEdition2001;
    r.frameTable = QStringLiteral("DoorFrameList");
    r.tubeTable = QStringLiteral("TraitOfPoleOfDoor");
    r.fittingsTable = QStringLiteral("UnitWeightOfFittingsOfdoor");
    r.fastenerTable = QStringLiteral("deadWeightOfTheFittings");
    r.windFactor = 0.7;
    r.singleFastener = 8;
    r.doubleFastener = 16;
    r.heightMax = 60;
    return r;
}

DoorRules rules2022()
{
    DoorRules r{};
    r.edition = kEdition2022;
    r.introduction
        = {QStringLiteral(
               "门式钢管脚手架的计算依据《施工脚手架通用规范》(GB 55023-2022)、《建筑施工门式钢管脚手架安全技术标准》"
               "(JGJ/T 128-2019)、"),
           QStringLiteral("《建筑施工脚手架安全技术统一标准》(GB 51210-2016)、《建筑结构荷载规范》(GB 50009-2012)、"),
           QStringLiteral(
               "《建筑地基基础设计规范》(GB 50007-2011)等规范；规范规定不一致时，按GB 55023-2022、JGJ/T 128-2019、"
               "GB 51210-2016的顺序采用。")};
    r.frameTable = QStringLiteral("DoorFrameList2022");
    r.tubeTable = QStringLiteral("TraitOfPoleOfDoor2022");
    r.fittingsTable = QStringLiteral("UnitWeightOfFittingsOfdoor2022");
    r.fastenerTable = QStringLiteral("deadWeightOfTheFittingsDoor2022");
    r.windFactor = 1.0;
    r.windMin = 0.20;
    r.liveMinPerLevel = 2.0;
    r.liveMinTotal = 5.0;
    r.gradeHeight = 40;
    r.singleFastener = 8;
    r.doubleFastener = 12;
    r.gammaU = 1.254;
    r.padMax = 0.5;
    r.heightMax = 60;
    return r;
}

} // namespace

// Both records are built on the first call; any edition other than kEdition2022 gets r2001.
const DoorRules& doorRules(int edition)
{
    static const DoorRules r2001 = rules2001();
    static const DoorRules r2022 = rules2022();
    return edition == kEdition2022 ? r2022 : r2001;
}

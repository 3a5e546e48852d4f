/*
 * Builds the two fixed rule records and returns the one that matches a book's edition. rules2001
 * starts from a value-initialized record, so every field it leaves unset stays 0, which the header
 * reads as not checked. That covers the rope and ring minima, the group factor, omegaWall and all
 * detailing limits. Its introduction stays empty.
 */
#include "CantileverBeamRules.h"

#include "core/CodeEdition.h"

namespace {

CantileverBeamRules rules2001()
{
    CantileverBeamRules r{};
    r.edition = kEdition2001;
    r.ropesCarryBeam = true;
    r.ropeUnderStandardLoads = false;
    r.ropeAndStrutShare = true;
    r.deflectionDivisor = 400;
    r.ringStress = 125;
    r.anchorStrength = 50;
    r.localStrengthFactor = 0.95;
    r.omegaPlate = 1.0;
    return r;
}

// The 2022 record sets every field; its introduction lines name the codes and the order in which
// they take precedence.
CantileverBeamRules rules2022()
{
    CantileverBeamRules r{};
    r.edition = kEdition2022;
    r.introduction = {
        QStringLiteral(
            "钢管脚手架的计算依据《施工脚手架通用规范》(GB 55023-2022)、《建筑施工扣件式钢管脚手架安全技术规范》"
            "(JGJ 130-2011)、"),
        QStringLiteral("《建筑施工脚手架安全技术统一标准》(GB 51210-2016)、《建筑结构荷载规范》(GB 50009-2012)、"
                       "《钢结构设计标准》(GB 50017-2017)、"),
        QStringLiteral("《混凝土结构设计规范》(GB 50010-2010)等规范；规范规定不一致时，按GB 55023-2022、JGJ 130-2011、"
                       "GB 51210-2016的顺序采用。")};
    r.ropesCarryBeam = false;
    r.ropeUnderStandardLoads = true;
    r.ropeAndStrutShare = false;
    r.deflectionDivisor = 250;
    r.ropeSafetyMin = 6;
    r.ropeDiameterMin = 14;
    r.ringStress = 65;
    r.ringDiameterMin = 20;
    r.anchorStrength = 50;
    r.groupFactor = 0.85;
    r.localStrengthFactor = 0.85;
    r.omegaPlate = 1.0;
    r.omegaWall = 0.75;
    r.stageHeightMax = 20;
    r.beamDepthMin = 160;
    r.boltDiameterMin = 16;
    r.anchorRatioMin = 1.25;
    r.endDistanceMin = 0.1;
    r.concreteGradeMin = 20;
    return r;
}

} // namespace

const CantileverBeamRules& cantileverBeamRules(int edition)
{
    // Function-local statics are built once, on the first call, and the returned reference stays
    // valid for the rest of the program.
    static const CantileverBeamRules r2001 = rules2001();
    static const CantileverBeamRules r2022 = rules2022();
    // Any value other than kEdition2022, kEdition2001 and unknown values alike, gets the 2001
    // record.
    return edition == kEdition2022 ? r2022 : r2001;
}

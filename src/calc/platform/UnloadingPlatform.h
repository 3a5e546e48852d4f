#pragma once

#include "calc/platform/PlatformWork.h"
#include "report/CalculationObject.h"

// 悬挑卸料平台 (kind 17): a cantilevered unloading platform, two channel main beams hung from the building by
// wire ropes with channel secondary beams across them.
class UnloadingPlatform : public CalculationObject
{
public:
    UnloadingPlatform();
    ~UnloadingPlatform() override;
    int kindCode() const override { return 17; }
    const BindingTable<ProjectObject>& bindings() const override;
    // The ropes beyond the beam, a secondary-beam spacing not shorter than the beam, or an entry out of the page's
    // range: the message that refuses the book (empty when it may be written).
    QString refusal() const override;
    // Secondary beam, main beam, rope force, rope, lifting ring, safety requirements, then the conclusions.
    void writeReport(ReportDocument& report) override;
    // A new object of the 2022 set: JGJ 80-2016 Appendix C's loads, channels, ropes and factor.
    void applyEditionDefaults() override;

    QString ScaffoldBoardTypeS = QStringLiteral("冲压钢脚手板");
    double STDofScaffoldBoard = 0.3; // kN/m²
    QString HandrailTypeS = QStringLiteral("栏杆冲压钢");
    double STDofHandrail = 0.15; // kN/m
    double ConstructSTD = 2;     // kN/m²
    double PilingupLoad = 10;    // kN
    double Li = 1;               // m, the inner rope from the wall
    double Lio = 0.5;            // m, the outer rope from the inner one
    double Lw = 5;               // m, the ropes' upper anchor above the wall support
    QString CalConditionS = QStringLiteral("铰支");
    double D = 20;        // mm, the embedded part; printed only
    double Lraise = 2.5;  // m, the main beam's projection
    double Lanchor = 0.1; // m, its anchored length; printed only
    double calWidth = 3;  // m, the span of the secondary beams
    QString PriGirderTypeS = QStringLiteral("5   号槽钢");
    QString SecGirderTypeS = QStringLiteral("5   号槽钢");
    QString PriGirderTypeS2 = QStringLiteral("槽口水平[");
    QString SecGirderTypeS2 = QStringLiteral("槽口竖向U");
    double Lsecgirder = 1;  // m, spacing of the secondary beams
    double Lsecgirder2 = 0; // m, largest remainder at the wall without a beam of its own; 0: none
    double K = 10;          // safety factor of the wire rope

    UnloadingPlatformWork Work; // working records of the last report

    static QStringList boardKinds();
    static QStringList handrailKinds();
    static QStringList orientations() { return {QStringLiteral("槽口水平["), QStringLiteral("槽口竖向U")}; }
    static QStringList conditions() { return {QStringLiteral("铰支"), QStringLiteral("固支")}; }
};

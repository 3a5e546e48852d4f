/*
 * Writes the calculation book of a floor-standing fastener steel-tube scaffold and maps its
 * geometry, foundation and loads to property keys. writeReport clears Work and looks up the
 * edition's ScaffoldRules. For 2022 it builds the ScaffoldContext over copies of every stored
 * group, so values the writers put in place never reach the object; other editions use context().
 * Sections follow in a fixed order: parameters, then the two horizontal bars in the order set by
 * HPoleAgraffeLay, fastener slip, loads, pole stability, maximum height, wall tie and foundation,
 * ending with the conclusions numbered 十.
 */
#include "FloorStandingScaffold.h"

#include "ScaffoldBindings.h"

#include "core/YsError.h"
#include "report/ReportDocument.h"

FloorStandingScaffold::FloorStandingScaffold()
{
    // A new object starts with these two values. The 2022 defaults do not touch Lb or h, so they
    // hold in both editions.
    ExPara.Lb = 1.05;
    ExPara.h = 1.5;
}

FloorStandingScaffold::~FloorStandingScaffold() = default;

void FloorStandingScaffold::applyEditionDefaults()
{
    // Other editions keep the constructor's values.
    if (CodeEdition != kEdition2022) {
        return;
    }
    applyScaffoldDefaults2022(ExPara, LiveLoad, StaticLoad);
}

const BindingTable<ProjectObject>& FloorStandingScaffold::bindings() const
{
    using T = FloorStandingScaffold;
    static const BindingTable<ProjectObject> table = [] {
        BindingTable<ProjectObject> t = ProjectObject::baseBindings();
        ScaffoldBindings::addExPara(t, &T::ExPara);
        // The foundation keys sit between the shared geometry keys and the shared load keys. The
        // key "GroundWork.a" binds the member A.
        t.add(QStringLiteral("GroundWork.a"), &T::Groundwork, &FoundationSettings::A);
        t.add(QStringLiteral("GroundWork.fgk"), &T::Groundwork, &FoundationSettings::fgk);
        t.add(QStringLiteral("GroundWork.GroundType"), &T::Groundwork, &FoundationSettings::GroundType);
        t.add(QStringLiteral("GroundWork.Kc"), &T::Groundwork, &FoundationSettings::Kc);
        t.add(QStringLiteral("GroundWork.LowerType"), &T::Groundwork, &FoundationSettings::LowerType);
        t.add(QStringLiteral("GroundWork.N"), &T::Groundwork, &FoundationSettings::N);
        ScaffoldBindings::addLoads(t, &T::LiveLoad, &T::OtherLoad, &T::StaticLoad, &T::WindLoad, &T::WindLoadValid);
        addEditionBinding(t);
        return t;
    }();
    return table;
}

ScaffoldContext FloorStandingScaffold::context(ReportDocument& report)
{
    return ScaffoldContext{*this,
                           report,
                           WindLoadValid,
                           ExPara,
                           LiveLoad,
                           OtherLoad,
                           StaticLoad,
                           WindLoad,
                           &Groundwork,
                           Work,
                           scaffoldRules(CodeEdition)};
}

void FloorStandingScaffold::writeReport(ReportDocument& report)
{
    CalculationObject::writeReport(report);
    if (unknownEdition(report)) {
        return;
    }
    // Cleared first so no record from an earlier book survives into this one.
    Work = ScaffoldWork{};
    // The 2022 book puts the code's values (railing, μz, w0, the floors of the loads) in place of stored ones: it
    // works on copies, so the object keeps what it holds and its 2001 book stays as it was.
    struct Copies
    {
        ScaffoldSettings ex;
        LiveLoads live;
        OtherLoads other;
        DeadLoads stat;
        WindSettings wind;
        FoundationSettings ground;
    } copies{ExPara, LiveLoad, OtherLoad, StaticLoad, WindLoad, Groundwork};
    const ScaffoldRules& rules = scaffoldRules(CodeEdition);
    // rules.edition equals kEdition2022 only when CodeEdition does, since scaffoldRules hands any
    // other edition the 2001 record.
    const bool y2022 = rules.edition == kEdition2022;
    // copies lives until the function returns, so the context's references stay valid through
    // every section below.
    ScaffoldContext c = y2022
        ? ScaffoldContext{*this,       report,      WindLoadValid,  copies.ex, copies.live, copies.other,
                          copies.stat, copies.wind, &copies.ground, Work,      rules}
        : context(report);
    ReportDocument& r = report;
    using namespace ScaffoldSections;
    // Section headings are raw lines in the heading style.
    auto heading = [&r](const QString& text) {
        r.setTextStyle(1);
        r.addRawLine(text);
    };

    runSection("ParamsGotFromTable  error!", [&] {
        // getParamsFromTable runs before anything else reads c. The list of entries it could not
        // fill is written after the parameters, not at once.
        const QStringList lacking = getParamsFromTable(c);
        for (const QString& line : rules.introduction) {
            r.line(2, line);
        }
        r.setTextStyle(1);
        r.addLine(QStringLiteral("一、参数信息:\r\n"), 1);
        writeParameters(c);
        writeLookupNotes(c);
        // Entries are checked against their ranges here, before any part below asks
        // partNotComputed.
        checkEntryRanges(c, scaffoldEntries(c, InputRanges::erectionHeight));
        writeLacking(r, lacking);
        r.addPicture(PicPath + QStringLiteral("ground\\落地架侧立面图.bmp"), 4);
        r.addBlankLine();
        r.addPicture(PicPath + QStringLiteral("ground\\落地架正立面图.bmp"), 4);
        r.addBlankLine();
    });

    // A part that an entry out of its range reaches says so in place of its numbers.
    auto part = [&c](unsigned which, auto&& writer) {
        // Only the writer is skipped; the caller writes the heading outside the lambda, so a
        // skipped part still shows its title.
        if (!partNotComputed(c, which)) {
            writer();
        }
    };
    // The construction load raised to the purpose's floor: said once, before the first bar's loads.
    auto liveFloor = [&] {
        // A qkFloor of 0 or less writes nothing. Both bar orders call this before their first bar
        // section, so the line appears at most once.
        if (Work.qkFloor > 0) {
            r.line(2, "施工荷载标准值按JGJ 130-2011表4.2.2不应低于", Dec{Work.qkFloor, 2}, " kN/m#2#，取",
                   c.live.ConstructSTDValue, " kN/m#2#；");
        }
    };
    // With 1 the ledger is checked as section 二 and the transverse bar as 三. Any other value swaps
    // the two, and both use kBarsPart.
    if (ExPara.HPoleAgraffeLay == 1) {
        heading(QStringLiteral("   二、大横杆的计算:\r\n"));
        r.setTextStyle(3);
        liveFloor();
        part(kBarsPart,
             [&] { runSection("BHPCalculationWhileBigPoleAbove  error!", [&] { writeLedgerWhenOnTop(c); }); });
        heading(QStringLiteral("   三、小横杆的计算:\r\n"));
        r.setTextStyle(3);
        part(kBarsPart, [&] {
            runSection("SHPCalculationWhileBigPoleAbove  error!", [&] { writeTransverseBarWhenLedgerOnTop(c); });
        });
    } else {
        heading(QStringLiteral("   二、小横杆的计算:\r\n"));
        liveFloor();
        part(kBarsPart,
             [&] { runSection("SHPCalculationWhileSmallPoleAbove  error!", [&] { writeTransverseBarWhenOnTop(c); }); });
        heading(QStringLiteral("   三、大横杆的计算:\r\n"));
        part(kBarsPart, [&] {
            runSection("BHPCalculationWhileSmallPoleAbove  error!", [&] { writeLedgerWhenTransverseOnTop(c); });
        });
    }
    heading(QStringLiteral("   四、扣件抗滑力的计算:\r\n"));
    part(kFastenerPart, [&] { writeFastenerSlip(c); });
    heading(QStringLiteral("   五、脚手架荷载标准值: \r\n"));
    part(kLoadsPart, [&] { writeStandardLoads(c); });
    heading(QStringLiteral("   六、立杆的稳定性计算: \r\n"));
    part(kStabilityPart, [&] { writePoleStability(c); });
    heading(QStringLiteral("   七、最大搭设高度的计算: \r\n"));
    part(kHeightPart, [&] { writeMaxHeight(c); });
    heading(QStringLiteral("   八、连墙件的计算: \r\n"));
    part(kTiePart, [&] { writeWallTie(c); });
    heading(QStringLiteral("   九、立杆的地基承载力计算: \r\n"));
    part(kFoundationPart, [&] { writeFoundation(c); });
    // The conclusions take the numeral that follows the nine sections above.
    writeConclusions(r, QStringLiteral("十"));
}

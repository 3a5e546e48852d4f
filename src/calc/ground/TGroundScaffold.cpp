/*
 * Builds the calculation book of the floor-standing fastener steel-tube scaffold, keeps the
 * persisted key table of its entries, and bundles its members into the ScaffoldContext that the
 * section writers share. WriteReport clears the working records, writes section 一 (table lookup,
 * parameters, entry checks, lacking values, pictures), then writes the bar, fastener, load,
 * stability, height, wall-tie and ground sections in that order. Each section from 二 on is written
 * only when no out-of-range entry reaches its part. The conclusions close the book.
 */
#include "TGroundScaffold.h"

#include "ScaffoldBindings.h"

#include "core/YsError.h"
#include "report/ReportDocument.h"

// Defaults for a new scaffold: a transverse spacing of 1.05 m and a step of 1.5 m; every other
// entry keeps its member's own default.
TGroundScaffold::TGroundScaffold()
{
    ExPara.Lb = 1.05;
    ExPara.h = 1.5;
}

TGroundScaffold::~TGroundScaffold() = default;

// The key table is built on the first call and shared by every object of this kind afterwards,
// because it stores member pointers rather than values.
const BindingTable<TYsObj>& TGroundScaffold::Bindings() const
{
    using T = TGroundScaffold;
    static const BindingTable<TYsObj> table = [] {
        // The base keys come first, then the scaffold's geometry, the ground work keys, the loads
        // and the edition key, all added to the same table.
        BindingTable<TYsObj> t = TYsObj::BaseBindings();
        ScaffoldBindings::addExPara(t, &T::ExPara);
        t.add(QStringLiteral("GroundWork.a"), &T::Groundwork, &TGroundWorkPara::A);
        t.add(QStringLiteral("GroundWork.fgk"), &T::Groundwork, &TGroundWorkPara::fgk);
        t.add(QStringLiteral("GroundWork.GroundType"), &T::Groundwork, &TGroundWorkPara::GroundType);
        t.add(QStringLiteral("GroundWork.Kc"), &T::Groundwork, &TGroundWorkPara::Kc);
        t.add(QStringLiteral("GroundWork.LowerType"), &T::Groundwork, &TGroundWorkPara::LowerType);
        t.add(QStringLiteral("GroundWork.N"), &T::Groundwork, &TGroundWorkPara::N);
        ScaffoldBindings::addLoads(t, &T::LiveLoad, &T::OtherLoad, &T::StaticLoad, &T::WindLoad, &T::WindLoadValid);
        addEditionBinding(t);
        return t;
    }();
    return table;
}

// The context holds references to this object's members, so the section writers read and write
// Work and the settings in place; the foundation pointer is given because this scaffold stands on
// the ground.
ScaffoldContext TGroundScaffold::context(ReportDocument& report)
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

void TGroundScaffold::WriteReport(ReportDocument& report)
{
    // The common header is written first, even when the edition is then refused.
    CalculationObject::WriteReport(report);
    // A refused edition ends the book after the header and writes no sections.
    if (refuseEdition(report)) {
        return;
    }
    // Cleared so that nothing from an earlier report carries into this one; every section writes
    // its results into Work as it runs.
    Work = ScaffoldWork{};
    // Built after the reset so the context refers to the cleared records.
    ScaffoldContext c = context(report);
    ReportDocument& r = report;
    using namespace ScaffoldSections;
    // Section headings are raw lines in the heading style.
    auto heading = [&r](const QString& text) {
        r.SetTextStyle(1);
        r.AddRawLine(text);
    };

    // The lookup runs first inside this section, because every later section reads the reference
    // values it fills in; the names it could not find are held until after the entry checks and
    // written then.
    runSection("ParamsGotFromTable  error!", [&] {
        const QStringList lacking = GetParamsFromTable(c);
        r.line(2, "钢管脚手架的计算参照《建筑施工扣件式钢管脚手架安全技术规范》(JGJ130-2001)、");
        r.line(2, "《建筑地基基础设计规范》(GB 50007-2002)、《建筑结构荷载规范》(GB 50009-2001)、");
        r.line(2, "《钢结构设计规范》(GB 50017-2003)等规范。");
        r.SetTextStyle(1);
        r.AddLine(QStringLiteral("一、参数信息:\r\n"), 1);
        WriteParameters(c);
        WriteLookupNotes(c);
        // The entry checks are run against the erection-height range of this kind and record which
        // parts the bad entries reach, which the `part` guard below consults; they must come
        // before any section from 二 on.
        CheckEntries(c, scaffoldEntries(c, InputRanges::erectionHeight));
        // The lacking line follows the parameters and the input errors, so that section 一 lists
        // everything the book could not use before the pictures.
        WriteLacking(r, lacking);
        r.AddPicture(PicPath + QStringLiteral("ground\\落地架侧立面图.bmp"), 4);
        r.AddBlankLine();
        r.AddPicture(PicPath + QStringLiteral("ground\\落地架正立面图.bmp"), 4);
        r.AddBlankLine();
    });

    // A part that an entry out of its range reaches says so in place of its numbers.
    auto part = [&c](unsigned which, auto&& writer) {
        // The writer runs only when NotComputed reports that no bad entry reaches the part; the
        // heading before it is written either way.
        if (!NotComputed(c, which)) {
            writer();
        }
    };
    // The fastening layout decides the order: with layout 1 the ledger (大横杆) is computed as
    // section 二 and the transverse bar as 三; any other value swaps them and uses the other pair of
    // bar calculations.
    if (ExPara.HPoleAgraffeLay == 1) {
        heading(QStringLiteral("   二、大横杆的计算:\r\n"));
        r.SetTextStyle(3);
        part(kBarsPart, [&] {
            runSection("BHPCalculationWhileBigPoleAbove  error!", [&] { BHPCalculationWhileBigPoleAbove(c); });
        });
        heading(QStringLiteral("   三、小横杆的计算:\r\n"));
        r.SetTextStyle(3);
        part(kBarsPart, [&] {
            runSection("SHPCalculationWhileBigPoleAbove  error!", [&] { SHPCalculationWhileBigPoleAbove(c); });
        });
    } else {
        heading(QStringLiteral("   二、小横杆的计算:\r\n"));
        part(kBarsPart, [&] {
            runSection("SHPCalculationWhileSmallPoleAbove  error!", [&] { SHPCalculationWhileSmallPoleAbove(c); });
        });
        heading(QStringLiteral("   三、大横杆的计算:\r\n"));
        part(kBarsPart, [&] {
            runSection("BHPCalculationWhileSmallPoleAbove  error!", [&] { BHPCalculationWhileSmallPoleAbove(c); });
        });
    }
    // Sections 四 to 九 have fixed numbers and come after the bars whichever layout is chosen.
    heading(QStringLiteral("   四、扣件抗滑力的计算:\r\n"));
    part(kFastenerPart, [&] { CalFastenerSlip(c); });
    heading(QStringLiteral("   五、脚手架荷载标准值: \r\n"));
    part(kLoadsPart, [&] { CalLoadStandardValues(c); });
    heading(QStringLiteral("   六、立杆的稳定性计算: \r\n"));
    part(kStabilityPart, [&] { CalPoleStability(c); });
    heading(QStringLiteral("   七、最大搭设高度的计算: \r\n"));
    part(kHeightPart, [&] { CalMaxHeight(c); });
    heading(QStringLiteral("   八、连墙件的计算: \r\n"));
    part(kTiePart, [&] { CalWallTie(c); });
    heading(QStringLiteral("   九、立杆的地基承载力计算: \r\n"));
    part(kFoundationPart, [&] { CalFoundation(c); });
    // The conclusions are numbered 十, the section after the ground.
    WriteConclusions(r, QStringLiteral("十"));
}

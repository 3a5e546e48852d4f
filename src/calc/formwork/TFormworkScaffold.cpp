/*
 * Sets up the formwork support object with its report written section by section. The constructor
 * seeds the same frame, timber, load and slab values as FormworkSupport. The binding table lists
 * each stored key itself, with the base geometry under "ExPara." and the remaining frame fields
 * under "ExParam.". WriteReport clears the working records and builds one context. It then passes
 * each section to runSection with a label naming that section, writes headings 三 to 七 between
 * them, and closes with 八 when conclusions exist. No edition is checked on this path.
 */
#include "TFormworkScaffold.h"

#include "core/YsError.h"
#include "report/ReportDocument.h"

// These values match FormworkSupport's starting values field for field, so a new object of either
// kind begins from the same frame, timber, loads and slab.
TFormworkScaffold::TFormworkScaffold()
{
    ExParam.Lb = 1.2;
    ExParam.La = 1.2;
    ExParam.h = 1.2;
    ExParam.high = 3.6;
    ExParam.TubeType = 0;
    ExParam.HPoleOuterLen = 0.3;
    ExParam.BoardSupportFormType = 0;
    ExParam.BoardSupportDistance = 300;
    Wood.E = 9500;
    Wood.f = 13;
    Wood.T = 1.3;
    Wood.SectionWidth = 80;
    Wood.SectionHeight = 100;
    Wood.IntervalDistance = 300;
    LoadParam.DeadWeightOfFormWork = 0.35;
    LoadParam.DeadWeightOfSteelAndConcrete = 25;
    LoadParam.HeightOfFloorBoard = 0.12;
    LoadParam.ConcreteDumpSTD = 1;
    LoadParam.ConstructStd = 1;
    FloorBoard.SteelBarType = 1;
    FloorBoard.ConcreteType = 2;
    FloorBoard.DaysOnPerFloor = 5;
    FloorBoard.SteelBarArea = 1440;
    FloorBoard.Width = 4;
    FloorBoard.Height = 0.12;
    FloorBoard.Span = 4.5;
    FloorBoard.Temperature = 15;
}

TFormworkScaffold::~TFormworkScaffold() = default;

const BindingTable<TYsObj>& TFormworkScaffold::Bindings() const
{
    using T = TFormworkScaffold;
    // The table is built once and shared. It starts from TYsObj's base bindings and adds this
    // object's keys, each mapped through a member pointer to one field.
    static const BindingTable<TYsObj> table = [] {
        BindingTable<TYsObj> t = TYsObj::BaseBindings();
        using F = TFloorBoard;
        t.add(QStringLiteral("FloorBoard.ConcreteType"), &T::FloorBoard, &F::ConcreteType);
        t.add(QStringLiteral("FloorBoard.DaysOnPerFloor"), &T::FloorBoard, &F::DaysOnPerFloor);
        t.add(QStringLiteral("FloorBoard.Height"), &T::FloorBoard, &F::Height);
        t.add(QStringLiteral("FloorBoard.Span"), &T::FloorBoard, &F::Span);
        t.add(QStringLiteral("FloorBoard.Width"), &T::FloorBoard, &F::Width);
        t.add(QStringLiteral("FloorBoard.SteelBarArea"), &T::FloorBoard, &F::SteelBarArea);
        t.add(QStringLiteral("FloorBoard.SteelBarType"), &T::FloorBoard, &F::SteelBarType);
        t.add(QStringLiteral("FloorBoard.Temperature"), &T::FloorBoard, &F::Temperature);
        // The frame is written under two prefixes: its base geometry under "ExPara.", the rest under "ExParam.".
        using E = TScaffoldExPara;
        t.add(QStringLiteral("ExPara.h"), &T::ExParam, &E::h);
        t.add(QStringLiteral("ExPara.high"), &T::ExParam, &E::high);
        t.add(QStringLiteral("ExPara.La"), &T::ExParam, &E::La);
        t.add(QStringLiteral("ExPara.Lb"), &T::ExParam, &E::Lb);
        t.add(QStringLiteral("ExPara.LineCount"), &T::ExParam, &E::LineCount);
        t.add(QStringLiteral("ExPara.TubeType"), &T::ExParam, &E::TubeType);
        t.add(QStringLiteral("ExParam.DoublePoleHigh"), &T::ExParam, &E::DoublePoleHigh);
        t.add(QStringLiteral("ExParam.HPoleAgraffeLay"), &T::ExParam, &E::HPoleAgraffeLay);
        t.add(QStringLiteral("ExParam.HPoleAgraffePoleCount"), &T::ExParam, &E::HPoleAgraffePoleCount);
        t.add(QStringLiteral("ExParam.HPoleOuterLen"), &T::ExParam, &E::HPoleOuterLen);
        t.add(QStringLiteral("ExParam.TubeCountASection"), &T::ExParam, &E::TubeCountASection);
        t.add(QStringLiteral("ExParam.TubeLayType"), &T::ExParam, &E::TubeLayType);
        t.add(QStringLiteral("ExParam.WalllinkerAgraffeType"), &T::ExParam, &E::WalllinkerAgraffeType);
        t.add(QStringLiteral("ExParam.WalllinkerLay"), &T::ExParam, &E::WalllinkerLay);
        t.add(QStringLiteral("ExParam.StandPoleOuterLen"), &T::ExParam, &E::StandPoleOuterLen);
        t.add(QStringLiteral("ExParam.BoardSupportFormType"), &T::ExParam, &E::BoardSupportFormType);
        t.add(QStringLiteral("ExParam.BoardSupportDistance"), &T::ExParam, &E::BoardSupportDistance);
        t.add(QStringLiteral("ExParam.fastenerType"), &T::ExParam, &E::fastenerType);
        t.add(QStringLiteral("ExParam.fasternerCoefficient"), &T::ExParam, &E::fasternerCoefficient);
        using W = TWood;
        t.add(QStringLiteral("Wood.SectionHeight"), &T::Wood, &W::SectionHeight);
        t.add(QStringLiteral("Wood.IntervalDistance"), &T::Wood, &W::IntervalDistance);
        t.add(QStringLiteral("Wood.SectionWidth"), &T::Wood, &W::SectionWidth);
        t.add(QStringLiteral("Wood.Diameter"), &T::Wood, &W::Diameter);
        t.add(QStringLiteral("Wood.E"), &T::Wood, &W::E);
        t.add(QStringLiteral("Wood.T"), &T::Wood, &W::T);
        t.add(QStringLiteral("Wood.f"), &T::Wood, &W::f);
        using L = TLoadParam;
        t.add(QStringLiteral("LoadParam.DeadWeightOfFormWork"), &T::LoadParam, &L::DeadWeightOfFormWork);
        t.add(QStringLiteral("LoadParam.DeadWeightOfSteelAndConcrete"), &T::LoadParam,
              &L::DeadWeightOfSteelAndConcrete);
        t.add(QStringLiteral("LoadParam.HeightOfFloorBoard"), &T::LoadParam, &L::HeightOfFloorBoard);
        t.add(QStringLiteral("LoadParam.ConstructStd"), &T::LoadParam, &L::ConstructStd);
        t.add(QStringLiteral("LoadParam.ConcreteDumpSTD"), &T::LoadParam, &L::ConcreteDumpSTD);
        // The wind flag is stored with the object, although no section on this path reads it.
        t.add(QStringLiteral("WindloadValid"), &T::WindLoadValid);
        return t;
    }();
    return table;
}

FormworkContext TFormworkScaffold::context(ReportDocument& report)
{
    // The fields left out take their defaults: slabHigh is false and the rules are
    // formworkRules(0). La is the member span and Lb the tube span, and the slab is passed so
    // section 七 can run.
    return FormworkContext{*this, report, ExParam, Wood, LoadParam, &FloorBoard, Work, ExParam.La, ExParam.Lb};
}

void TFormworkScaffold::WriteReport(ReportDocument& report)
{
    CalculationObject::WriteReport(report);
    // Sections that read results from earlier ones need this reset, so no record survives from a
    // previous report.
    Work = FormworkWork{};
    FormworkContext c = context(report);
    ReportDocument& r = report;
    using namespace FormworkSections;
    // Every section heading shares this form: text style 1, then the text with a CRLF ending,
    // written at level 1.
    auto heading = [&r](const char* text) {
        r.SetTextStyle(1);
        r.AddLine(QString::fromUtf8(text) + QStringLiteral("\r\n"), 1);
    };
    // The reference lookup runs before any text is written. The names it returns are written last,
    // after the parameters, the lookup notes and the entry checks.
    runSection("ParamsGotFromTable  error!", [&] {
        const QStringList lacking = GetParamsFromTable(c);
        // Board support form 2 is the round-timber case, and only that form adds the note about
        // using the smaller end diameter.
        if (ExParam.BoardSupportFormType == 2) {
            r.line(2, "    由于原木两头直径不能一致，因此考虑到最不利的因素只能以原木两头直径中较小端直径");
            r.line(2, "作为原木的计算直径。支撑圆木搁置在支撑钢管上应平整且受力均匀；如通过楔形垫块或其他");
            r.line(2, "方法进行水平调整，应保证其充分的稳定性。本工况在国家规范中没有作出具体规定及计算方");
            r.line(2, "式，故本计算书不作为依据只作参考。");
        }
        r.line(2, "    模板支架的计算参照《建筑施工扣件式钢管脚手架安全技术规范》（JGJ130-2001）、");
        r.line(2, "《混凝土结构设计规范》GB50010-2002、《建筑结构荷载规范》(GB 50009-2001)、");
        r.line(2, "《钢结构设计规范》(GB 50017-2003)等规范。");
        r.AddBlankLine();
        heading("一、参数信息:");
        WriteParameters(c);
        WriteLookupNotes(c);
        CheckEntries(c);
        WriteLacking(r, lacking);
    });
    runSection("Members  error!", [&] {
        // Form 1 takes the tube writer, and forms 0 and 2 take the timber writer. Any other value
        // writes only the heading of 二 and marks kMembersPart (1) as not computed.
        if (ExParam.BoardSupportFormType == 1) {
            WriteTubeMembers(c);
        } else if (ExParam.BoardSupportFormType == 0 || ExParam.BoardSupportFormType == 2) {
            WriteTimberMembers(c);
        } else {
            heading("二、模板支撑的计算:");
            NotComputed(c, kMembersPart);
        }
    });
    // Headings 三 to 七 are written outside runSection, so each one appears in the report whatever
    // its section then writes.
    heading("三、板底支撑钢管计算:");
    runSection("SupportTube  error!", [&] { WriteSupportingTube(c); });
    heading("四、扣件抗滑移的计算:");
    runSection("Fastener  error!", [&] { WriteFastenerSlip(c); });
    heading("五、模板支架荷载标准值(轴力):");
    runSection("Axial  error!", [&] { WriteAxialForce(c); });
    heading("六、立杆的稳定性计算:");
    runSection("Stability  error!", [&] { WritePoleStability(c); });
    heading("七、楼板强度的计算:");
    runSection("Slab  error!", [&] { WriteSlabStrength(c); });
    // Section 八 is added only when HasConclusion is set. It uses text style 7 instead of the
    // heading style, and FlushConclusions then writes the conclusions gathered so far.
    if (HasConclusion) {
        r.SetTextStyle(7);
        r.AddLine(QStringLiteral("八、结论和建议:\r\n"), 1);
        FlushConclusions(r);
    }
}

#include "THighBoardScaffold.h"

#include "report/ReportDocument.h"

THighBoardScaffold::THighBoardScaffold() = default;

THighBoardScaffold::~THighBoardScaffold() = default;

const BindingTable<TYsObj>& THighBoardScaffold::Bindings() const
{
    using T = THighBoardScaffold;
    static const BindingTable<TYsObj> table = [] {
        BindingTable<TYsObj> t = TYsObj::BaseBindings();
        using E = TScaffoldExPara;
        t.add(QStringLiteral("ExParam.h"), &T::ExParam, &E::h);
        t.add(QStringLiteral("ExParam.high"), &T::ExParam, &E::high);
        t.add(QStringLiteral("ExParam.La"), &T::ExParam, &E::La);
        t.add(QStringLiteral("ExParam.Lb"), &T::ExParam, &E::Lb);
        t.add(QStringLiteral("ExParam.LineCount"), &T::ExParam, &E::LineCount);
        t.add(QStringLiteral("ExParam.TubeType"), &T::ExParam, &E::TubeType);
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
        return t;
    }();
    return table;
}

FormworkContext THighBoardScaffold::context(ReportDocument& report)
{
    // Lb is this object's 纵距, La its 横距.
    return FormworkContext{*this, report, ExParam, Wood, LoadParam, nullptr, Work, ExParam.Lb, ExParam.La, true};
}

void THighBoardScaffold::WriteReport(ReportDocument& report)
{
    CalculationObject::WriteReport(report);
    Work = FormworkWork{};
    FormworkContext c = context(report);
    ReportDocument& r = report;
    using namespace FormworkSections;
    auto heading = [&r](const char* text) {
        r.SetTextStyle(1);
        r.AddLine(QString::fromUtf8(text) + QStringLiteral("\r\n"), 1);
    };
    const bool tall = ExParam.high > 4;
    runSection("ParamsGotFromTable  error!", [&] {
        const QStringList lacking = GetParamsFromTable(c);
        if (ExParam.BoardSupportFormType == 2) {
            r.line(2, "    由于原木两头直径不能一致，因此考虑到最不利的因素只能以原木两头直径中较小端直径");
            r.line(2, "作为原木的计算直径。支撑圆木搁置在支撑钢管上应平整且受力均匀；如通过楔形垫块或其他");
            r.line(2, "方法进行水平调整，应保证其充分的稳定性。本工况在国家规范中没有作出具体规定及计算方");
            r.line(2, "式，故本计算书不作为依据只作参考。");
        }
        r.line(2, "    高支撑架的计算参照《建筑施工扣件式钢管脚手架安全技术规范》（JGJ130-2001）、");
        r.line(2, "《混凝土结构设计规范》GB50010-2002、《建筑结构荷载规范》(GB 50009-2001)、");
        r.line(2, "《钢结构设计规范》(GB 50017-2003)等规范。");
        r.AddBlankLine();
        if (tall) {
            r.line(2, "支撑高度在4米以上的模板支架被称为扣件式钢管高支撑架，对于高支撑架的计算规范存在重要");
            r.line(2, "疏漏，使计算极容易出现不能完全确保安全的计算结果。本计算书还参照《施工技术》2002.3.");
            r.line(2, "高支撑架设计和使用安全》，供脚手架设计人员参考。\r\n");
        }
        heading("一、参数信息:");
        WriteParameters(c);
        WriteLookupNotes(c);
        CheckEntries(c);
        WriteLacking(r, lacking);
    });
    runSection("Members  error!", [&] {
        if (ExParam.BoardSupportFormType == 1) {
            WriteTubeMembers(c);
        } else if (ExParam.BoardSupportFormType == 0 || ExParam.BoardSupportFormType == 2) {
            WriteTimberMembers(c);
        } else {
            heading("二、模板支撑的计算:");
            NotComputed(c, kMembersPart);
        }
    });
    heading(ExParam.BoardSupportFormType == 0 ? "三、木方支撑钢管计算:" : "三、横向支撑钢管计算:");
    runSection("SupportTube  error!", [&] { WriteSupportingTube(c); });
    heading("四、扣件抗滑移的计算:");
    runSection("Fastener  error!", [&] { WriteFastenerSlip(c); });
    heading("五、模板支架荷载标准值(轴力):");
    runSection("Axial  error!", [&] { WriteAxialForce(c); });
    heading("六、立杆的稳定性计算:");
    runSection("Stability  error!", [&] { WritePoleStability(c); });
    if (tall) {
        heading("七、梁和楼板模板高支撑架的构造和施工要求[工程经验]:");
        WriteHighSupportRequirements(c);
    }
    if (HasConclusion) {
        r.SetTextStyle(7);
        r.AddLine(tall ? QStringLiteral("八、结论和建议:\r\n") : QStringLiteral("七、结论和建议:\r\n"), 1);
        FlushConclusions(r);
    }
}

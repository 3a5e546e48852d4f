#include "THighBoardScaffold.h"

#include "FormworkBindings.h"

#include "report/ReportDocument.h"

THighBoardScaffold::THighBoardScaffold() = default;

THighBoardScaffold::~THighBoardScaffold() = default;

const BindingTable<TYsObj>& THighBoardScaffold::Bindings() const
{
    using T = THighBoardScaffold;
    static const BindingTable<TYsObj> table = [] {
        BindingTable<TYsObj> t = TYsObj::BaseBindings();
        FormworkBindings::addGeometry(t, &T::ExParam, QStringLiteral("ExParam."));
        FormworkBindings::addFrame(t, &T::ExParam);
        FormworkBindings::addWoodAndLoads(t, &T::Wood, &T::LoadParam);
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
        WriteIntroduction(c);
        heading("一、参数信息:");
        WriteParameters(c);
        WriteLookupNotes(c);
        CheckEntries(c);
        WriteLacking(r, lacking);
    });
    runSection("Members  error!", [&] { WriteMembers(c); });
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

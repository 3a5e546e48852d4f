/*
 * Writes the shared parts of a calculation book and the verdict lines of its checks, and collects
 * the conclusions of failed checks in a separate buffer that is numbered as it fills. writeReport
 * clears the report, the buffer, the counters and the recorded outcome. The verdict operations
 * then print their lines, add failed names or error reasons to the outcome, and add numbered
 * conclusions through addConclusion. writeConclusions closes the book by appending the buffer
 * under a heading. Free helpers bind and take the code edition, and dispatch report writing for
 * objects that may not be calculations.
 */
#include "CalculationObject.h"

#include <cmath>

#include "core/Project.h"

namespace {

// Line ends belong to the report line, not to the conclusion's statement.
ReportText withoutLineEnd(const ReportText& t)
{
    // Trailing CR/LF are dropped first, then the rest is copied one character at a time so that
    // each keeps its verbatim flag; "ok\r\n" becomes "ok" with both characters flagged as before.
    QString s = t.text();
    int n = s.size();
    while (n > 0 && (s[n - 1] == QLatin1Char('\r') || s[n - 1] == QLatin1Char('\n'))) {
        --n;
    }
    ReportText out;
    for (int i = 0; i < n; ++i) {
        if (t.isVerbatim(i)) {
            out.append(Verbatim{QString(s[i])});
        } else {
            out.append(QString(s[i]));
        }
    }
    return out;
}

// The text of a line without its markup ("$", "#" outside verbatim pieces) and line ends: the reason a verdict names.
QString withoutMarkup(const ReportText& t)
{
    const QString& s = t.text();
    QString out;
    out.reserve(s.size());
    // "$" and "#" are dropped only outside verbatim pieces, so a literal "#" in a verbatim name
    // survives. CR and LF are dropped wherever they stand, even in the middle of the text.
    for (int i = 0; i < s.size(); ++i) {
        const QChar ch = s[i];
        if (!t.isVerbatim(i) && (ch == QLatin1Char('$') || ch == QLatin1Char('#'))) {
            continue;
        }
        if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) {
            continue;
        }
        out += ch;
    }
    return out;
}

} // namespace

CalculationObject::CalculationObject() = default;

ReportDocument& CalculationObject::conclusionBuffer()
{
    // The buffer is created on first use, and later calls return the same document, owned by this
    // object.
    if (!m_conclusions) {
        m_conclusions = std::make_unique<ReportDocument>();
    }
    return *m_conclusions;
}

CalculationObject::~CalculationObject() = default;

void CalculationObject::writeReportHeader(const ProjectObject& obj, ReportDocument& report)
{
    report.clear();
    report.setBaseStyle(3);
    report.setTextStyle(0);
    report.addRawLine(QString(13, QLatin1Char(' ')) + obj.Caption + QStringLiteral("计算书\r\n"));
    writeProjectInfo(report, obj.myActivePrj);
}

void CalculationObject::writeReport(ReportDocument& report)
{
    // The header comes first, because writeReportHeader clears the report. The conclusion state is
    // reset after it, so each book numbers its conclusions from 1 and the outcome reflects this
    // book only.
    writeReportHeader(*this, report);
    conclusionBuffer().clear();
    HasConclusion = false;
    ConclusionCount = 0;
    m_outcome = {};
}

QString CalculationObject::nextConclusionNo()
{
    // The number counts the conclusions since the last writeReport or flush, so the first call
    // returns "1.".
    HasConclusion = true;
    ++ConclusionCount;
    return QString::number(ConclusionCount) + QLatin1Char('.');
}

void CalculationObject::flushConclusions(ReportDocument& report)
{
    // Only the numbering and the flag restart here. The buffer's content is cleared by
    // writeReport.
    report.appendDocument(conclusionBuffer());
    HasConclusion = false;
    ConclusionCount = 0;
}

void CalculationObject::addConclusion(const ReportText& statement, const ReportText& advice)
{
    ReportDocument& buffer = conclusionBuffer();
    buffer.setTextStyle(5);
    // The statement line is the running number followed by the statement, for example "2." and the
    // text. The advice goes on its own line, indented by two spaces, and is written only when it
    // has text.
    buffer.addLine(ReportText(nextConclusionNo(), statement), 2);
    if (!advice.text().isEmpty()) {
        buffer.setTextStyle(5);
        buffer.addLine(ReportText(QStringLiteral("  "), advice), 2);
    }
}

bool CalculationObject::check(ReportDocument& report, const QString& name, bool ok, const Verdict& v)
{
    // A pass writes its line in style 2 and records nothing. A failure records `name`, then writes
    // the fail line and any non-empty advice in style 5.
    if (ok) {
        report.addText(v.pass, 2, v.indent);
        return true;
    }
    m_outcome.failed << name;
    report.addText(v.fail, 5, v.indent);
    if (!v.advice.text().isEmpty()) {
        report.addText(v.advice, 5, v.indent);
    }
    // An unset conclusion or conclusionAdvice falls back to the fail line or advice without its
    // line ends. With an empty advice, addConclusion then writes no advice line.
    addConclusion(v.conclusion.value_or(withoutLineEnd(v.fail)), v.conclusionAdvice.value_or(withoutLineEnd(v.advice)));
    return false;
}

void CalculationObject::failCheck(const QString& name, const ReportText& statement, const ReportText& advice)
{
    // This records the failure and adds the conclusion but writes nothing into the report, since
    // the caller prints its own lines.
    m_outcome.failed << name;
    addConclusion(statement, advice);
}

void CalculationObject::advise(ReportDocument& report, const ReportText& line, const ReportText& advice,
                               const ReportText& conclusion)
{
    // Both lines get a CRLF here, while the conclusion takes the unterminated texts. Unlike check,
    // nothing is added to the failed list.
    report.addText(ReportText(line, QStringLiteral("\r\n")), 5, 2);
    report.addText(ReportText(advice, QStringLiteral("\r\n")), 5, 2);
    addConclusion(conclusion, advice);
}

bool CalculationObject::checkMissing(ReportDocument& report, const QString& check, const QStringList& values,
                                     int indent)
{
    // The values are joined with "、", so {"a","b"} becomes "a、b". The same list is named in the
    // report line and in the conclusion, and the result is always false so that a caller can
    // return it as the check's result.
    const QString lacking = values.join(QStringLiteral("、"));
    m_outcome.failed << check;
    report.addText(ReportText(QStringLiteral("参考数据表中缺少"), lacking, QStringLiteral("的取值，"), check,
                              QStringLiteral("无法进行，不满足要求！\r\n")),
                   5, indent);
    addConclusion(ReportText(check, QStringLiteral("无法进行：参考数据表中缺少"), lacking, QStringLiteral("的取值。")),
                  ReportText(QStringLiteral("请检查参考数据表。")));
    return false;
}

void CalculationObject::writeLacking(ReportDocument& report, const QStringList& lacking)
{
    // An empty list writes and records nothing. The recorded error is rebuilt without the closing
    // clause and stripped of markup, while the line and the conclusion keep the full sentence.
    if (lacking.isEmpty()) {
        return;
    }
    const ReportText text(QStringLiteral("参考数据表中缺少"), lacking.join(QStringLiteral("、")),
                          QStringLiteral("的取值，用到这些取值的验算均按不满足要求处理！"));
    report.addText(ReportText(text, QStringLiteral("\r\n")), 5, 2);
    m_outcome.errors << withoutMarkup(
        ReportText(QStringLiteral("参考数据表中缺少"), lacking.join(QStringLiteral("、")), QStringLiteral("的取值")));
    addConclusion(text, ReportText(QStringLiteral("请检查参考数据表。")));
}

bool missingValue(double v)
{
    // `!(v > 0)` is true for zero, negatives and NaN, and isfinite rules out infinities. So -1, 0
    // and +inf count as missing, and 0.5 does not.
    return !(v > 0) || !std::isfinite(v);
}

void writeMissingLine(ReportDocument& report, const ReportText& symbol, const QStringList& lacking, int indent)
{
    report.line(indent, symbol, "：参考数据表中缺少", lacking.join(QStringLiteral("、")), "的取值，无法计算；");
}

QStringList lackingAmong(const QStringList& lacking, std::initializer_list<QString> names)
{
    QStringList out;
    // The loop walks `names`, not `lacking`, so the result follows the order of `names`, and a
    // name given twice there appears twice.
    for (const QString& name : names) {
        if (lacking.contains(name)) {
            out << name;
        }
    }
    return out;
}

void CalculationObject::inputError(ReportDocument& report, const ReportText& text, const ReportText& advice, int indent)
{
    // The report line gets a CRLF. The recorded error is the same text without markup or line
    // ends.
    report.addText(ReportText(text, QStringLiteral("\r\n")), 5, indent);
    m_outcome.errors << withoutMarkup(text);
    addConclusion(text, advice);
}

bool CalculationObject::unknownEdition(ReportDocument& report)
{
    // A known edition writes nothing and returns false. Otherwise the input error sets
    // HasConclusion, so writeConclusions right after prints section "二" with that one conclusion.
    if (isKnownEdition(CodeEdition)) {
        return false;
    }
    inputError(
        report,
        ReportText(QStringLiteral("执行规范版本"), Int{CodeEdition}, QStringLiteral("无法识别，本计算书不作计算。")),
        ReportText(QStringLiteral("请在参数页面的“执行规范”中选择2001版或2022版。")));
    writeConclusions(report, QStringLiteral("二"));
    return true;
}

void addEditionBinding(BindingTable<ProjectObject>& table)
{
    table.add(codeEditionKey(), &CalculationObject::CodeEdition).notADefault();
}

bool takeProjectEdition(ProjectObject& obj, const Project& project, QString* error)
{
    // Folders and non-calculation objects pass unchanged. An unknown project edition leaves the
    // object untouched and fills `error` only when it is given.
    auto* calc = dynamic_cast<CalculationObject*>(&obj);
    if (!calc || obj.isFolder()) {
        return true;
    }
    if (!isKnownEdition(project.CodeEdition)) {
        if (error) {
            *error = QStringLiteral("工程的执行规范版本%1无法识别").arg(project.CodeEdition);
        }
        return false;
    }
    // The edition is set before applyEditionDefaults because a kind's defaults are chosen by its
    // edition.
    calc->CodeEdition = project.CodeEdition;
    calc->applyEditionDefaults();
    return true;
}

const BindingTable<ProjectObject>& baseBindingsWithEdition()
{
    // The table is built once, on the first call, from a copy of the base bindings plus the
    // edition key, and every later call returns that same table.
    static const BindingTable<ProjectObject> table = [] {
        BindingTable<ProjectObject> t = ProjectObject::baseBindings();
        addEditionBinding(t);
        return t;
    }();
    return table;
}

void CalculationObject::writeConclusions(ReportDocument& report, const QString& numeral)
{
    // Without a conclusion since the last writeReport or flush, not even the heading is written.
    if (!HasConclusion) {
        return;
    }
    report.addBlankLine();
    report.setTextStyle(7);
    report.addLine(numeral + QStringLiteral("、结论和建议:\r\n"), 1);
    flushConclusions(report);
}

void writeProjectInfo(ReportDocument& report, const Project* project)
{
    if (!project || !project->FlagWriteToCal) {
        return;
    }
    static const QString types[]
        = {QStringLiteral("框架"), QStringLiteral("砖混"), QStringLiteral("框剪"), QStringLiteral("剪力墙")};
    // StructureType values 0 to 3 index the names, and 4 or more give an empty type.
    const QString type = project->StructureType < 4 ? types[project->StructureType] : QString();
    // User-entered names are wrapped in Verbatim, so a "$" or "#" in them is not taken as markup.
    report.line(2, "工程名称：", Verbatim{project->prjname}, "；结构类型：", type, "；建筑高度：",
                Dec{project->BuildHigh, 2}, "m；标准层层高：", Dec{project->FloorHigh, 2}, "m ；");
    report.line(2, "总建筑面积：", Dec{project->StructureArea, 2}, "m#2#；总工期：", Dec{project->TimeOfProject, 0},
                "天；施工单位：", Verbatim{project->ConstuctionUnit}, "；");
    report.addBlankLine();
}

void writeReportOf(ProjectObject& obj, ReportDocument& report)
{
    if (auto* calc = dynamic_cast<CalculationObject*>(&obj)) {
        calc->writeReport(report);
    } else {
        CalculationObject::writeReportHeader(obj, report);
    }
}

qint32 editionOf(const ProjectObject& obj)
{
    const auto* calc = dynamic_cast<const CalculationObject*>(&obj);
    // A folder yields 0 even when it is a CalculationObject.
    return calc && !obj.isFolder() ? calc->CodeEdition : 0;
}

QString refusalOf(const ProjectObject& obj)
{
    const auto* calc = dynamic_cast<const CalculationObject*>(&obj);
    return calc ? calc->refusal() : QString();
}

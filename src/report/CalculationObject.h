#pragma once

#include "ReportDocument.h"
#include "core/Bindings.h"
#include "core/CodeEdition.h"
#include "core/ProjectObject.h"
#include "core/YsError.h"

#include <QStringList>
#include <initializer_list>

#include <memory>
#include <optional>

class Project;

// A ProjectObject that writes a calculation book: the base of every calculation kind. It owns the hidden conclusions
// buffer that collects the numbered conclusions of failed checks while a report is written.
class CalculationObject : public ProjectObject
{
public:
    CalculationObject();
    ~CalculationObject() override;

    // Clears the report, writes the title and the project block, and empties the conclusions. Every kind calls it
    // first and then appends its calculation.
    virtual void writeReport(ReportDocument& report);
    // The message that refuses to write the book (an entry the book cannot be computed with), or nothing. The
    // window and the command line ask before they write.
    virtual QString refusal() const { return {}; }
    // Whether the kind computes anything: a kind kept only so that projects can hold it writes the header alone.
    virtual bool hasCalculation() const { return true; }

    // The set of design codes the book follows (kEdition2001, kEdition2022); stored as "CodeEdition", the last key
    // of every kind's list, so a file without it reads as 2001 and its book does not change. A value that names no
    // edition is kept as stored and its book computes nothing.
    qint32 CodeEdition = kEdition2001;
    // The values a new object of the edition starts from, before the user's saved defaults (update.ini) overlay
    // them. Nothing by default: every kind starts from its constructor's values.
    virtual void applyEditionDefaults() { }

    // What the last written book found, recorded by the verdict operations below as they write: the names of the
    // failed checks and the reasons parts of the book could not be computed, each in book order.
    struct Outcome
    {
        QStringList failed;
        QStringList errors;
    };
    const Outcome& lastOutcome() const { return m_outcome; }
    // Records a reason the book could not be computed that no verdict operation writes (a section that stopped).
    void recordError(const QString& reason) { m_outcome.errors << reason; }

    // Made on first use: a project holds many objects, few of which write a book in a session.
    ReportDocument& conclusionBuffer();
    bool HasConclusion = false; // a conclusion was added during the current report
    int ConclusionCount = 0;    // running number of the last conclusion

    // "1.", "2.", ... for the next conclusion of this report.
    QString nextConclusionNo();
    // Appends the conclusions buffer to the report and starts the numbering again.
    void flushConclusions(ReportDocument& report);

    // What one check prints: the line when it passes, the failure line, the advice under it, and what goes into
    // the conclusions (by default the failure line and the advice, without their line ends).
    struct Verdict
    {
        ReportText pass{};
        ReportText fail{};
        ReportText advice{};
        std::optional<ReportText> conclusion{};
        std::optional<ReportText> conclusionAdvice{};
        int indent = 2;
    };
    // The pass line in style 2, or the failure line and advice in style 5 with a numbered conclusion in the
    // buffer; a failure is recorded under `name` (the words of the failure line that name the check). Returns `ok`.
    bool check(ReportDocument& report, const QString& name, bool ok, const Verdict& verdict);
    // A failed check whose lines the caller writes itself: recorded under `name`, with its numbered conclusion.
    void failCheck(const QString& name, const ReportText& statement, const ReportText& advice = {});
    // A rule the code words as advice (宜/不宜) that the object does not follow: the line and its advice in style 5
    // and the conclusion with the advice, not recorded as a failed check.
    void advise(ReportDocument& report, const ReportText& line, const ReportText& advice, const ReportText& conclusion);
    // A failed check whose conclusion another failure's shares.
    void recordFailure(const QString& name) { m_outcome.failed << name; }
    // A check that values the reference tables lack make impossible: one failure line (style 5) naming the values
    // and the check, and a numbered conclusion saying which check could not be made. No number resting on the
    // missing values is printed by the caller. Returns false.
    bool checkMissing(ReportDocument& report, const QString& check, const QStringList& values, int indent = 2);
    // An entry that bypassed the page's ranges and cross-checks (a file, update.ini, the command line): one
    // input-error line naming it (style 5) and one conclusion with the advice. The caller leaves out what
    // depends on it and computes the rest.
    void inputError(ReportDocument& report, const ReportText& text, const ReportText& advice, int indent = 2);
    // Section 一's line naming the reference values the tables lack, with its conclusion (nothing when none lack).
    void writeLacking(ReportDocument& report, const QStringList& lacking);
    // An edition no rules exist for: section 一's place holds one input-error line naming it, with its conclusion.
    // Returns true then; the caller computes nothing.
    bool unknownEdition(ReportDocument& report);
    // At the end of a report with conclusions: a blank line and the heading ("十" gives "十、结论和建议:") in
    // style 7, then the conclusions.
    void writeConclusions(ReportDocument& report, const QString& numeral);

    // The part of a book every object has: title and project block.
    static void writeReportHeader(const ProjectObject& obj, ReportDocument& report);

private:
    // Adds a numbered conclusion (style 5) and, when given, its advice line under it.
    void addConclusion(const ReportText& statement, const ReportText& advice = {});

    std::unique_ptr<ReportDocument> m_conclusions;
    Outcome m_outcome;
};

// Adds "CodeEdition" as the last key of a kind's table, left out of the per-kind defaults.
void addEditionBinding(BindingTable<ProjectObject>& table);
// A new object of `project` takes the project's code edition and that edition's built-in values, before the
// user's saved defaults (update.ini) overlay them. False, with the message in `error`, when the project's edition
// names no edition; folders and kinds without an edition are left as they are.
bool takeProjectEdition(ProjectObject& obj, const Project& project, QString* error);
// The base keys and "CodeEdition": the table of a kind that stores nothing else.
const BindingTable<ProjectObject>& baseBindingsWithEdition();

// A reference value the tables did not give: a lookup's sentinel (negative), zero, or nothing finite.
bool missingValue(double v);
// A value of a formula that the reference tables cannot give: the symbol (or what it stands for) and the values the
// tables lack, in place of the number.
void writeMissingLine(ReportDocument& report, const ReportText& symbol, const QStringList& lacking, int indent = 2);
// Which of `names` stand in `lacking` (the values a report's tables lack), in the order of `names`.
QStringList lackingAmong(const QStringList& lacking, std::initializer_list<QString> names);

// Runs one section writer of a book; an unexpected failure stops the report with the section's message and the
// reason on the next line.
template<class Writer> void runSection(const char* message, Writer&& writer)
{
    try {
        writer();
    } catch (const YsError& e) {
        throw YsError(QString::fromUtf8(message) + QLatin1Char('\n') + e.text());
    }
}

// The project information block, written only when the project asks for it (工程基本信息写入计算书).
void writeProjectInfo(ReportDocument& report, const Project* project);

// The code edition an object follows, or 0 for a folder or an object that is no calculation.
qint32 editionOf(const ProjectObject& obj);

// The refusal of a calculation object's book (nothing for other objects).
QString refusalOf(const ProjectObject& obj);

// The book of any object of a project: its kind's WriteReport, or the title and project block for an object of
// a kind this program does not calculate.
void writeReportOf(ProjectObject& obj, ReportDocument& report);

/*
 * Turns each object of a project into a verdict by writing its calculation book in memory, with
 * pictures left out, and reading the outcome the calculation recorded. The verdicts are then shown
 * as words, tab-separated lines and a totals sentence. verdictOf is the only function that runs a
 * calculation: projectVerdicts calls it once per tree node, in tree order, and the formatting
 * functions read only the ObjectVerdict fields it filled.
 */
#include "ProjectVerdicts.h"

#include "CalculationObject.h"
#include "ReportDocument.h"
#include "core/Kinds.h"
#include "core/Project.h"
#include "core/ProjectObject.h"
#include "core/YsError.h"

namespace {

// Joins several failed check names, or several error texts, into one field.
const QString kSeparator = QStringLiteral("；");

QString kindCaption(const ProjectObject& obj)
{
    // An unknown TypeId shows as its number (TypeId 42 with no KindInfo gives "42"); an empty
    // kindName falls back to className.
    const KindInfo* info = kindInfo(obj.TypeId);
    if (!info) {
        return QString::number(obj.TypeId);
    }
    return info->kindName.isEmpty() ? info->className : info->kindName;
}

} // namespace

ObjectVerdict verdictOf(Project& project, ProjectObject& obj)
{
    ObjectVerdict v;
    v.index = obj.Index;
    v.typeId = obj.TypeId;
    v.kind = kindCaption(obj);
    v.caption = obj.Caption;
    // Folders and kinds that are not CalculationObject return with only index, kind and caption
    // filled, so the outcome stays None.
    auto* calc = dynamic_cast<CalculationObject*>(&obj);
    if (!calc || obj.isFolder()) {
        return v;
    }
    // The edition is filled before the hasCalculation test, so an object without a calculation
    // still shows it.
    v.edition = QString::number(editionOf(obj));
    if (!calc->hasCalculation()) {
        return v;
    }
    // A refusal ends the verdict here: no book is written and the refusal text becomes the reason.
    if (const QString refusal = calc->refusal(); !refusal.isEmpty()) {
        v.outcome = ObjectVerdict::Outcome::Error;
        v.reason = refusal;
        return v;
    }
    // writeReport runs with the object's myActivePrj pointing at this project.
    obj.myActivePrj = &project;
    ReportDocument report;
    report.setPicturesOmitted(true); // the verdict needs none of them
    try {
        // Only YsError is caught and turned into a recorded error, which lastOutcome then reports
        // as Error; any other exception leaves verdictOf.
        calc->writeReport(report);
    } catch (const YsError& e) {
        // A section that stopped the book: what it found so far stands, the rest is not computed.
        calc->recordError(e.text().simplified());
    }
    const CalculationObject::Outcome& found = calc->lastOutcome();
    v.failed = found.failed;
    // Errors win over failed checks: an object with both gets Error, and verdictDetail then shows
    // only the reason, although v.failed keeps the names.
    if (!found.errors.isEmpty()) {
        v.outcome = ObjectVerdict::Outcome::Error;
        v.reason = found.errors.join(kSeparator);
    } else {
        v.outcome = found.failed.isEmpty() ? ObjectVerdict::Outcome::Pass : ObjectVerdict::Outcome::Fail;
    }
    return v;
}

std::vector<ObjectVerdict> projectVerdicts(Project& project)
{
    std::vector<ObjectVerdict> out;
    for (const Project::TreeNode& node : project.tree()) {
        out.push_back(verdictOf(project, *node.obj));
    }
    return out;
}

QString outcomeWord(ObjectVerdict::Outcome outcome)
{
    switch (outcome) {
    case ObjectVerdict::Outcome::Pass:
        return QStringLiteral("满足");
    case ObjectVerdict::Outcome::Fail:
        return QStringLiteral("不满足");
    case ObjectVerdict::Outcome::Error:
        return QStringLiteral("无法计算");
    case ObjectVerdict::Outcome::None:
        break;
    }
    // None, and any value the switch does not name, gives "-".
    return QStringLiteral("-");
}

QString verdictDetail(const ObjectVerdict& v)
{
    switch (v.outcome) {
    case ObjectVerdict::Outcome::Fail:
        return v.failed.join(kSeparator);
    case ObjectVerdict::Outcome::Error:
        return v.reason;
    default:
        return QString();
    }
}

QStringList verdictFields(const ObjectVerdict& v)
{
    // The same six fields in the same order for every outcome; the detail is empty for Pass and
    // None.
    return {QString::number(v.index), v.kind, v.caption, v.edition, outcomeWord(v.outcome), verdictDetail(v)};
}

QString verdictLine(const ObjectVerdict& v)
{
    return verdictFields(v).join(QLatin1Char('\t'));
}

QString verdictTotals(const std::vector<ObjectVerdict>& verdicts)
{
    int pass = 0;
    int fail = 0;
    int error = 0;
    for (const ObjectVerdict& v : verdicts) {
        // Each bool adds 0 or 1, and None verdicts are not counted: 3 passes, 1 failure and 2
        // folders give "共4个计算对象：满足3个，不满足1个，无法计算0个".
        pass += v.outcome == ObjectVerdict::Outcome::Pass;
        fail += v.outcome == ObjectVerdict::Outcome::Fail;
        error += v.outcome == ObjectVerdict::Outcome::Error;
    }
    return QStringLiteral("共%1个计算对象：满足%2个，不满足%3个，无法计算%4个")
        .arg(pass + fail + error)
        .arg(pass)
        .arg(fail)
        .arg(error);
}

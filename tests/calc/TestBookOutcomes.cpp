// What a book records as it is written, against what it prints: every failure the conclusions number is recorded
// by name (or as a reason the book could not be computed), and nothing else is.
#include "BookTestSupport.h"
#include "calc/CalcKinds.h"
#include "core/Kinds.h"
#include "core/Project.h"
#include "core/ProjectFile.h"
#include "report/CalculationObject.h"
#include "report/ProjectVerdicts.h"

#include <QRegularExpression>

namespace {

// The numbered conclusions of a book ("1.…", "2.…" under "结论和建议").
int conclusionCount(const QString& text)
{
    const int at = text.indexOf(QStringLiteral("、结论和建议:"));
    if (at < 0) {
        return 0;
    }
    static const QRegularExpression numbered(QStringLiteral("^\\s*\\d+\\."), QRegularExpression::MultilineOption);
    int n = 0;
    for (auto it = numbered.globalMatch(text.mid(at)); it.hasNext(); it.next()) {
        ++n;
    }
    return n;
}

struct Written
{
    QString text;
    CalculationObject::Outcome outcome;
};

Written write(CalculationObject& obj)
{
    ReportDocument report;
    obj.writeReport(report);
    return {report.plainText(), obj.lastOutcome()};
}

class BookOutcomes : public BookTest
{
protected:
    static void SetUpTestSuite() { registerCalculationKinds(); }
};

// The objects every kind starts from: which of their checks fail, by the names the verdict lists.
TEST_F(BookOutcomes, EachKindsNewObjectRecordsTheChecksItsBookFails)
{
    struct Case
    {
        int kind;
        QStringList failed;
    };
    const std::vector<Case> cases = {
        {2, {}},
        {3, {"连墙件单扣件抗滑力的计算", "受压斜杆的长细比"}},
        {4, {"受压斜杆的长细比", "受压斜杆的稳定性计算"}},
        {5, {"支撑钢管的强度计算", "单扣件抗滑承载力的设计计算"}},
        {6, {"方木的计算强度", "支撑钢管的强度计算", "单扣件抗滑承载力的设计计算"}},
        {7,
         {"木方的计算强度", "木方的抗剪强度计算", "木方的最大挠度", "支撑钢管的强度计算",
          "单扣件抗滑承载力的设计计算"}},
        {8, {"支撑钢管的强度计算", "单扣件抗滑承载力的设计计算"}},
        {16, {"连墙件扣件的抗滑计算", "地基承载力的计算"}},
        {17, {"次梁槽钢的抗弯强度计算", "次梁槽钢的稳定性计算", "主梁的抗弯强度计算", "主梁槽钢的稳定性计算"}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<ProjectObject> made = createObject(c.kind);
        auto* obj = dynamic_cast<CalculationObject*>(made.get());
        ASSERT_NE(obj, nullptr) << c.kind;
        obj->Caption = QStringLiteral("计算书");
        const Written w = write(*obj);
        EXPECT_EQ(w.outcome.failed, c.failed) << "kind " << c.kind;
        EXPECT_TRUE(w.outcome.errors.isEmpty()) << "kind " << c.kind;
        EXPECT_EQ(conclusionCount(w.text), c.failed.size()) << "kind " << c.kind;
    }
}

// Every object of the example project: one conclusion per recorded failure, so no failing line goes unrecorded.
TEST_F(BookOutcomes, TheExampleProjectsBooksNumberOneConclusionPerRecordedFailure)
{
    ProjectFile::ReadResult read = ProjectFile::read(QStringLiteral(YUNSHAN_EXAMPLES "/云杉花园一期.yss"));
    ASSERT_EQ(read.status, ProjectFile::Status::Ok);
    int failing = 0;
    for (const Project::TreeNode& node : read.project->tree()) {
        auto* obj = dynamic_cast<CalculationObject*>(node.obj);
        if (!obj || node.obj->isFolder()) {
            continue;
        }
        obj->myActivePrj = read.project.get();
        const Written w = write(*obj);
        EXPECT_EQ(conclusionCount(w.text), w.outcome.failed.size() + w.outcome.errors.size())
            << obj->Caption.toStdString();
        failing += !w.outcome.failed.isEmpty();
        // The verdict, written without pictures, finds what the whole book found.
        const ObjectVerdict v = verdictOf(*read.project, *obj);
        EXPECT_EQ(v.failed, w.outcome.failed) << obj->Caption.toStdString();
        EXPECT_EQ(v.outcome, w.outcome.failed.isEmpty() ? ObjectVerdict::Outcome::Pass : ObjectVerdict::Outcome::Fail);
    }
    EXPECT_EQ(failing, 2);
}

// A book that cannot be computed says why: a wrong entry, a value the tables lack, the pre-check's refusal.
TEST_F(BookOutcomes, ABookThatCannotBeComputedGivesItsReason)
{
    Project project;
    struct Case
    {
        int kind;
        QString key;
        QString value;
        QString reasonPart;
    };
    const std::vector<Case> cases = {
        {2, "ExPara.LineCount", "5", "参数“"},
        {2, "ExPara.TubeType", "99", "参考数据表中缺少"},
        {17, "Li", "-3", "内侧钢绳与墙的距离"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<ProjectObject> obj = createObject(c.kind);
        obj->Caption = QStringLiteral("计算书");
        const PropertyBinding<ProjectObject>* b = obj->bindings().find(c.key);
        ASSERT_NE(b, nullptr) << c.key.toStdString();
        ASSERT_TRUE(b->set(*obj, PropValue(c.value))) << c.key.toStdString();
        const ObjectVerdict v = verdictOf(project, *obj);
        EXPECT_EQ(v.outcome, ObjectVerdict::Outcome::Error) << c.key.toStdString();
        EXPECT_TRUE(v.reason.contains(c.reasonPart)) << v.reason.toStdString();
        EXPECT_FALSE(v.reason.contains(QLatin1Char('$')) || v.reason.contains(QLatin1Char('\n')))
            << v.reason.toStdString();
    }
}

} // namespace

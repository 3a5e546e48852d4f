#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class ProjectObject;
class Project;

// The verdict of one object of a project, read from the computation that writes its book.
struct ObjectVerdict
{
    enum class Outcome {
        None, // a folder, or a kind without a calculation
        Pass, // every check passed
        Fail, // a check failed
        Error // the book could not be computed: refused, a wrong entry, a value the tables lack, …
    };
    qint32 index = 0;
    int typeId = 0;
    QString kind; // the kind's name as users see it
    QString caption;
    QString edition; // the code edition the object follows, where objects carry one
    Outcome outcome = Outcome::None;
    QStringList failed; // the failed checks by name, in book order
    QString reason;     // why the book could not be computed (Error only)
};

// Writes the object's book in memory, with no file, and reads what it found.
ObjectVerdict verdictOf(Project& project, ProjectObject& obj);

// The verdicts of every live object of the tree, in tree order.
std::vector<ObjectVerdict> projectVerdicts(Project& project);

// "满足", "不满足", "无法计算", or "-" for an object without a calculation.
QString outcomeWord(ObjectVerdict::Outcome outcome);
// What follows the word: the failed checks' names, or the reason; separated by "；".
QString verdictDetail(const ObjectVerdict& v);
// The fields one object's line shows: index, kind, caption, edition, outcomeWord, verdictDetail.
QStringList verdictFields(const ObjectVerdict& v);
// Those fields tab-separated: the line of yunshan-cli check and of the copied summary.
QString verdictLine(const ObjectVerdict& v);
// "共N个计算对象：满足a个，不满足b个，无法计算c个".
QString verdictTotals(const std::vector<ObjectVerdict>& verdicts);

/*
 * Holds a project's attributes and its flat list of objects, and derives free indices, deletions
 * and the displayed tree from the Index and P_index links in that list. Attributes move to and
 * from PropList through one static binding table, and loading returns the keys whose values failed
 * to convert. Objects are never erased from ObjList: markDeleted only sets their deleted flag, and
 * newIndex, findLive, liveObjects and tree all skip flagged objects, so an index becomes free
 * again once every holder of it is deleted.
 */
#include "Project.h"

#include "Clock.h"
#include "ProjectObject.h"

#include <QLocale>
#include <QSet>
#include <functional>

namespace {

// The short date form of a Chinese system, e.g. 2026/12/11.
QString shortDate(const QDate& date)
{
    // The locale is fixed to Chinese/China, not taken from the user's system, so the short form is
    // chosen by that locale alone.
    return QLocale(QLocale::Chinese, QLocale::China).toString(date, QLocale::ShortFormat);
}

} // namespace

// A new project is dated today as Clock reports it; loading a file overwrites this, and a file
// without the key empties it because of emptyWhenMissing.
Project::Project()
    : prjdate(shortDate(Clock::today()))
{ }

Project::~Project() = default;

void Project::setPassword(const QString& text)
{
    // Trimming comes before the cut, so leading blanks never use up any of the 15 characters: "
    // abc  " gives "abc", and a 20-character text keeps its first 15.
    password = text.trimmed().left(kMaxPasswordLength);
}

const BindingTable<Project>& Project::bindings()
{
    // Built once, on the first call, as a function-local static, and shared by every Project.
    static const BindingTable<Project> table = [] {
        BindingTable<Project> t;
        t.add(QStringLiteral("prjname"), &Project::prjname).emptyWhenMissing();
        t.add(QStringLiteral("prjdirector"), &Project::prjdirector).emptyWhenMissing();
        t.add(QStringLiteral("scheduleMaker"), &Project::scheduleMaker).emptyWhenMissing();
        t.add(QStringLiteral("prjdate"), &Project::prjdate).emptyWhenMissing();
        t.add(QStringLiteral("descmemo"), &Project::descmemo).emptyWhenMissing();
        t.add(QStringLiteral("password"), &Project::password).emptyWhenMissing();
        t.add(QStringLiteral("StructureType"), &Project::StructureType).emptyWhenMissing();
        t.add(QStringLiteral("BuildHigh"), &Project::BuildHigh).emptyWhenMissing();
        t.add(QStringLiteral("FloorHigh"), &Project::FloorHigh).emptyWhenMissing();
        t.add(QStringLiteral("StructureArea"), &Project::StructureArea).emptyWhenMissing();
        t.add(QStringLiteral("TimeOfProject"), &Project::TimeOfProject).emptyWhenMissing();
        t.add(QStringLiteral("ConstuctionUnit"), &Project::ConstuctionUnit).emptyWhenMissing();
        t.add(QStringLiteral("FlagWriteToCal"), &Project::FlagWriteToCal).emptyWhenMissing();
        // A project stored before editions existed keeps the constructor's 2022 for its new objects.
        t.add(codeEditionKey(), &Project::CodeEdition);
        return t;
    }();
    return table;
}

bool Project::storeToPropList()
{
    // The list is cleared, so after a store it holds only bound keys; an entry in a file's project
    // list that no binding reads is not written back.
    PropList.clear();
    bindings().store(*this, PropList);
    return true;
}

QStringList Project::loadFromPropList()
{
    // The keys returned here are the ones readBytes lists under 工程信息 in its warning.
    return bindings().load(*this, PropList);
}

// Negative indices are ignored. The search runs over 0..n-1 with n counting deleted objects too;
// at most n live indices exist, so if all of 0..n-1 are taken then n is free. Example: live
// {0,1,3} with n=4 gives 2; live {0,1,2} with n=3 gives 3.
qint32 Project::newIndex() const
{
    QSet<qint32> taken;
    for (const auto& o : ObjList) {
        if (!o->deleted) {
            taken.insert(o->Index);
        }
    }
    const qint32 n = static_cast<qint32>(ObjList.size());
    for (qint32 i = 0; i < n; ++i) {
        if (!taken.contains(i)) {
            return i;
        }
    }
    return n;
}

void Project::markDeleted(qint32 k)
{
    // Only live objects are followed: an index handed out again by newIndex must not pull an unrelated new
    // object into an old folder's deletion, and the visited set ends a cycle of parents.
    QSet<qint32> visited;
    // std::function lets the lambda call itself; recursion depth follows the depth of the subtree.
    std::function<void(qint32)> mark = [&](qint32 index) {
        if (visited.contains(index)) {
            return;
        }
        visited.insert(index);
        // The matches are collected first and flagged afterwards, so every live object sharing
        // this Index is deleted, not only the first.
        std::vector<ProjectObject*> marked;
        for (const auto& o : ObjList) {
            if (!o->deleted && o->Index == index) {
                marked.push_back(o.get());
            }
        }
        // When no live object holds the index, its children are not visited, so objects below it
        // stay live.
        if (marked.empty()) {
            return;
        }
        for (ProjectObject* o : marked) {
            o->deleted = true;
        }
        std::vector<qint32> children;
        for (const auto& o : ObjList) {
            // Children are gathered after the flagging, so an object whose P_index equals its own
            // Index is already deleted and is not listed again.
            if (!o->deleted && o->P_index == index) {
                children.push_back(o->Index);
            }
        }
        for (qint32 c : children) {
            mark(c);
        }
    };
    mark(k);
}

ProjectObject* Project::addObject(std::unique_ptr<ProjectObject> obj)
{
    ObjList.push_back(std::move(obj));
    // The raw pointer stays valid while the project owns the object: push_back moves only the
    // unique_ptr, not the object.
    return ObjList.back().get();
}

ProjectObject* Project::findLive(qint32 index) const
{
    // Duplicate indices can come from a file; only the first live holder in list order is
    // returned.
    for (const auto& o : ObjList) {
        if (!o->deleted && o->Index == index) {
            return o.get();
        }
    }
    return nullptr;
}

std::vector<ProjectObject*> Project::liveObjects() const
{
    std::vector<ProjectObject*> out;
    for (const auto& o : ObjList) {
        if (!o->deleted) {
            out.push_back(o.get());
        }
    }
    return out;
}

std::vector<Project::TreeNode> Project::tree() const
{
    std::vector<TreeNode> out;
    QSet<const ProjectObject*> placed;
    std::function<void(qint32, int)> below = [&](qint32 parent, int depth) {
        for (const auto& o : ObjList) {
            if (o->deleted || o->P_index != parent || placed.contains(o.get())) {
                continue;
            }
            placed.insert(o.get());
            out.push_back(TreeNode{o.get(), depth});
            // An object that still has Index -1 gets no children, because its would-be children
            // are the root's, which the outer call places at depth 0.
            if (o->Index != -1) {
                below(o->Index, depth + 1);
            }
        }
    };
    // Objects in a cycle of parents that never reaches -1 are never visited, so they stay out of
    // the result.
    below(-1, 0);
    return out;
}

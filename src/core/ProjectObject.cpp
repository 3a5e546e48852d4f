/*
 * Base behaviour for objects in the tree. Fields move between members and PropList through a
 * binding table that kinds extend through bindings(), and entries that no binding knows are set
 * aside on load and appended again on store. Per-kind defaults live in update.ini sections chosen
 * through kindInfo(kindCode()): loadDefaults lays a section's values over the current fields, and
 * saveDefaults writes the current fields into a section. Both skip keys flagged notADefault, and
 * both call storeToPropList first so PropList mirrors the fields.
 */
#include "ProjectObject.h"

#include "AppPaths.h"
#include "IniFile.h"
#include "Kinds.h"
#include "YsError.h"

namespace {

// Whether the per-kind defaults leave the key out (it belongs to the object alone).
bool notADefault(const ProjectObject& obj, const QString& name)
{
    // A name with no binding gives false, so it takes part in defaults.
    const PropertyBinding<ProjectObject>* b = obj.bindings().find(name);
    return b && b->notADefault;
}

} // namespace

ProjectObject::ProjectObject()
    : Caption(QStringLiteral("脚手架"))
{
    PicPath = AppPaths::picPath();
    if (PicPath.isEmpty()) {
        // No object can be built without a picture folder; readBytes turns this into an unreadable
        // file.
        throw YsError(QStringLiteral("PicPath  Error!"));
    }
}

ProjectObject::~ProjectObject() = default;

const BindingTable<ProjectObject>& ProjectObject::baseBindings()
{
    static const BindingTable<ProjectObject> table = [] {
        BindingTable<ProjectObject> t;
        t.add(QStringLiteral("caption"), &ProjectObject::Caption).emptyWhenMissing();
        t.add(QStringLiteral("index"), &ProjectObject::Index).emptyWhenMissing();
        t.add(QStringLiteral("P_index"), &ProjectObject::P_index).emptyWhenMissing();
        t.add(QStringLiteral("typeid"), &ProjectObject::TypeId).emptyWhenMissing();
        return t;
    }();
    return table;
}

const BindingTable<ProjectObject>& ProjectObject::bindings() const
{
    return baseBindings();
}

bool ProjectObject::loadFromPropList()
{
    const BindingTable<ProjectObject>& table = bindings();
    // load returns the keys whose values failed to convert; they are kept for badKeys().
    m_badKeys = table.load(*this, PropList);
    PropertyList unknown;
    for (int i = 0; i < PropList.count(); ++i) {
        // Example: a key that this program has no binding for stays in m_unknown and is written
        // back by the next store.
        if (!table.find(PropList.name(i))) {
            unknown.addValue(PropList.name(i), PropList.record(i).Value);
        }
    }
    m_unknown = std::move(unknown);
    return m_badKeys.isEmpty();
}

bool ProjectObject::storeToPropList()
{
    PropList.clear();
    bindings().store(*this, PropList);
    for (int i = 0; i < m_unknown.count(); ++i) {
        PropList.addValue(m_unknown.name(i), m_unknown.record(i).Value);
    }
    return true;
}

bool ProjectObject::loadDefaults(QString* error)
{
    const KindInfo* kind = kindInfo(kindCode());
    // A kind with no row or no read section has no defaults, and the call counts as a success.
    if (!kind || kind->readSection.isEmpty()) {
        return true;
    }
    // Storing first makes PropList list every bound key with its current value; only those keys
    // are looked up in update.ini.
    storeToPropList();
    IniFile ini;
    if (!ini.load(AppPaths::updateIniPath(), error)) {
        return false;
    }
    // n is fixed before the loop, so it visits only the entries that were there before the
    // defaults were added.
    const int n = PropList.count();
    for (int i = 0; i < n; ++i) {
        const QString name = PropList.name(i);
        if (notADefault(*this, name)) {
            continue;
        }
        const QString text = ini.value(kind->readSection, name);
        // A missing or empty ini value keeps the field's current value.
        if (!text.isEmpty()) {
            PropList.addValue(name, text);
        }
    }
    // The object keeps its own identity whatever the section holds.
    const QString caption = Caption;
    const qint32 index = Index;
    const qint32 parent = P_index;
    const qint32 type = TypeId;
    // This also rebuilds badKeys and the unknown entries; storeToPropList put the unknowns back
    // into PropList, so they survive.
    loadFromPropList();
    Caption = caption;
    Index = index;
    P_index = parent;
    TypeId = type;
    return true;
}

bool ProjectObject::saveDefaults(QString* error)
{
    const KindInfo* kind = kindInfo(kindCode());
    if (!kind || kind->writeSection.isEmpty()) {
        return true;
    }
    storeToPropList();
    IniFile ini;
    if (!ini.load(AppPaths::updateIniPath(), error)) {
        return false;
    }
    for (int i = 0; i < PropList.count(); ++i) {
        const QString& name = PropList.name(i);
        if (notADefault(*this, name)) {
            continue;
        }
        // The value comes from findItem, the entry found under this name.
        ini.setValue(kind->writeSection, name, PropList.findItem(name)->Value.toText());
    }
    // The ini was loaded in full first, so saving keeps every other section; a write failure sets
    // `error` and returns false.
    return ini.save(error);
}

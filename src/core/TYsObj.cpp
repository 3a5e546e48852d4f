/*
 * Base behaviour of a project object. A binding table maps its fields to property names:
 * LoadFromPropList reads the fields from PropList and keeps the entries the table does not know,
 * and StoreToPropList rebuilds PropList from the fields followed by those kept entries.
 * LoadDefaults and SaveDefaults exchange the bound values with the kind's sections of the update
 * INI file, calling StoreToPropList first so that PropList mirrors the fields.
 */
#include "TYsObj.h"

#include "AppPaths.h"
#include "IniFile.h"
#include "Kinds.h"
#include "YsError.h"

namespace {

// Whether the per-kind defaults leave the key out (it belongs to the object alone).
bool notADefault(const TYsObj& obj, const QString& name)
{
    // True only for a key the table binds and marks notADefault, so an unknown key counts as a
    // default.
    const PropertyBinding<TYsObj>* b = obj.Bindings().find(name);
    return b && b->notADefault;
}

} // namespace

TYsObj::TYsObj()
    : Caption(QStringLiteral("脚手架"))
{
    // The constructor throws YsError when no picture path is available.
    PicPath = AppPaths::picPath();
    if (PicPath.isEmpty()) {
        throw YsError(QStringLiteral("PicPath  Error!"));
    }
}

TYsObj::~TYsObj() = default;

const BindingTable<TYsObj>& TYsObj::BaseBindings()
{
    static const BindingTable<TYsObj> table = [] {
        BindingTable<TYsObj> t;
        t.add(QStringLiteral("caption"), &TYsObj::Caption).emptyWhenMissing();
        t.add(QStringLiteral("index"), &TYsObj::Index).emptyWhenMissing();
        t.add(QStringLiteral("P_index"), &TYsObj::P_index).emptyWhenMissing();
        t.add(QStringLiteral("typeid"), &TYsObj::TypeId).emptyWhenMissing();
        return t;
    }();
    return table;
}

const BindingTable<TYsObj>& TYsObj::Bindings() const
{
    return BaseBindings();
}

bool TYsObj::LoadFromPropList()
{
    const BindingTable<TYsObj>& table = Bindings();
    // The result is true only when no bound key failed to load.
    m_badKeys = table.load(*this, PropList);
    TMyList unknown;
    for (int i = 0; i < PropList.Count(); ++i) {
        if (!table.find(PropList.name(i))) {
            unknown.AddValue(PropList.name(i), PropList.record(i).Value);
        }
    }
    m_unknown = std::move(unknown);
    return m_badKeys.isEmpty();
}

bool TYsObj::StoreToPropList()
{
    // Adding never replaces, so the list is cleared first to keep repeated stores from piling up
    // entries.
    PropList.Clear();
    Bindings().store(*this, PropList);
    for (int i = 0; i < m_unknown.Count(); ++i) {
        PropList.AddValue(m_unknown.name(i), m_unknown.record(i).Value);
    }
    return true;
}

bool TYsObj::LoadDefaults(QString* error)
{
    const KindInfo* kind = kindInfo(KindCode());
    if (!kind || kind->readSection.isEmpty()) {
        return true;
    }
    StoreToPropList();
    IniFile ini;
    if (!ini.load(AppPaths::updateIniPath(), error)) {
        return false;
    }
    // Counted before the loop, so the entries appended below are not visited again.
    const int n = PropList.Count();
    for (int i = 0; i < n; ++i) {
        const QString name = PropList.name(i);
        if (notADefault(*this, name)) {
            continue;
        }
        // The INI value is appended after the stored entry, so the last-match lookup prefers it.
        // An empty value leaves the stored one in force.
        const QString text = ini.value(kind->readSection, name);
        if (!text.isEmpty()) {
            PropList.AddValue(name, text);
        }
    }
    // The object keeps its own identity whatever the section holds.
    const QString caption = Caption;
    const qint32 index = Index;
    const qint32 parent = P_index;
    const qint32 type = TypeId;
    // Each bound key reads its last entry, which is the INI value where one was appended.
    LoadFromPropList();
    Caption = caption;
    Index = index;
    P_index = parent;
    TypeId = type;
    return true;
}

bool TYsObj::SaveDefaults(QString* error)
{
    const KindInfo* kind = kindInfo(KindCode());
    if (!kind || kind->writeSection.isEmpty()) {
        return true;
    }
    StoreToPropList();
    IniFile ini;
    if (!ini.load(AppPaths::updateIniPath(), error)) {
        return false;
    }
    for (int i = 0; i < PropList.Count(); ++i) {
        const QString& name = PropList.name(i);
        if (notADefault(*this, name)) {
            continue;
        }
        ini.setValue(kind->writeSection, name, PropList.FindItem(name)->Value.toText());
    }
    return ini.save(error);
}

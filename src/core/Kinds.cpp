/*
 * Keeps the kinds table that maps each TypeId to its class, user-facing name, page caption and
 * update.ini sections, together with the registry of per-kind object factories. The table is built
 * once, on first use, and every lookup returns pointers into it that stay valid for the program's
 * lifetime. createObject asks the registry for a kind's creator and falls back to a plain
 * ProjectObject. A kind therefore gets its own class only if its creator is registered before the
 * first object of that kind is made.
 */
#include "Kinds.h"

#include "Project.h"
#include "ProjectObject.h"
#include "YsError.h"

#include <array>
#include <map>

namespace {

// Rows come out in code order 1 to 19, and creatableKinds keeps that order for the new-object
// guide.
QList<KindInfo> buildTable()
{
    struct Row
    {
        const char* className;
        const char* kindName;
        const char* pageCaption;
        const char* readSection;
        const char* writeSection;
    };
    // Kinds 2-8 and 9-15 pair up: both values of a pair create the same class.
    const std::array<Row, 8> paired = {{
        {"", "", "", "", ""}, // unused slot so that the index is the kind code minus one
        {"FloorStandingScaffold", "落地架", "落地式脚手架", "Ground information", "Ground information"},
        {"PlainCantileverScaffold", "普通悬挑架", "普通悬挑架", "RaiseA information", "RaiseA information"},
        {"LinkBeamCantileverScaffold", "联梁悬挑架", "联梁悬挑架", "RaiseB information", "RaiseB information"},
        {"FormworkSupport", "模板支架", "模板支架", "Formwork information", "Formwork information"},
        {"SlabHighSupport", "板高支撑", "板高支撑", "HighBoard information", "HighBoard information"},
        {"BeamHighSupport", "梁高支撑", "梁高支撑", "HighGirder information", "HighGirder information"},
        {"FloorStandingPlatform", "落地平台", "落地平台", "Groundplat information", "GroundPlat information"},
    }};
    QList<KindInfo> table;
    table.append(
        KindInfo{1, QStringLiteral("ProjectObject"), QStringLiteral("文件夹"), QString(), QString(), QString(), 1});
    for (int code = 2; code <= 15; ++code) {
        // Codes 9-15 fold onto 2-8: code 9 gives primary 2 and reads paired[1]
        // (FloorStandingScaffold), exactly as code 2 does, and code 15 gives primary 8 and reads
        // paired[7].
        const int primary = code <= 8 ? code : code - 7;
        const Row& r = paired[static_cast<size_t>(primary - 1)];
        table.append(KindInfo{code, QString::fromUtf8(r.className), QString::fromUtf8(r.kindName),
                              QString::fromUtf8(r.pageCaption), QString::fromUtf8(r.readSection),
                              QString::fromUtf8(r.writeSection), primary});
    }
    table.append(KindInfo{16, QStringLiteral("DoorFrameScaffold"), QStringLiteral("门架"), QStringLiteral("门架"),
                          QStringLiteral("Door information"), QStringLiteral("Door information"), 16});
    table.append(KindInfo{17, QStringLiteral("UnloadingPlatform"), QStringLiteral("悬挑卸料平台"),
                          QStringLiteral("悬挑卸料平台"), QStringLiteral("RaisePlat information"),
                          QStringLiteral("RaisePlat information"), 17});
    // Kinds 18 and 19 have no user name, so kindInfo finds them but creatableKinds leaves them
    // out.
    table.append(KindInfo{18, QStringLiteral("WallScaffold"), QString(), QString(), QString(), QString(), 18});
    table.append(KindInfo{19, QStringLiteral("WellScaffold"), QString(), QString(), QString(), QString(), 19});
    return table;
}

const QList<KindInfo>& table()
{
    static const QList<KindInfo> t = buildTable();
    return t;
}

std::map<int, ObjectCreator>& creators()
{
    // A second registration for the same TypeId replaces the first.
    static std::map<int, ObjectCreator> c;
    return c;
}

} // namespace

const KindInfo* kindInfo(int typeId)
{
    for (const KindInfo& k : table()) {
        if (k.typeId == typeId) {
            return &k;
        }
    }
    return nullptr;
}

QList<const KindInfo*> creatableKinds()
{
    QList<const KindInfo*> out;
    for (const KindInfo& k : table()) {
        // This drops the paired codes 9-15, whose primary is another code, and the unnamed 18 and
        // 19. The folder, 1, stays.
        if (k.primaryTypeId == k.typeId && !k.kindName.isEmpty()) {
            out.append(&k);
        }
    }
    return out;
}

int kindCodeFor(const QString& nameOrCode)
{
    const QString t = nameOrCode.trimmed();
    bool isNumber = false;
    // Any known code is accepted, including 9-15 and 18-19, which the guide does not offer; "0" or
    // "20" gives 0. Names are compared exactly, after trimming, and only against the creatable
    // kinds.
    const int code = t.toInt(&isNumber);
    if (isNumber) {
        return kindInfo(code) ? code : 0;
    }
    for (const KindInfo* k : creatableKinds()) {
        if (k->kindName == t) {
            return k->typeId;
        }
    }
    return 0;
}

void registerKindCreator(int typeId, ObjectCreator creator)
{
    creators()[typeId] = creator;
}

std::unique_ptr<ProjectObject> createObject(int typeId)
{
    try {
        std::unique_ptr<ProjectObject> obj;
        const auto it = creators().find(typeId);
        if (it != creators().end()) {
            obj = it->second();
        } else {
            obj = std::make_unique<ProjectObject>();
        }
        // The requested code overwrites whatever the creator set, so an object made for code 9
        // keeps 9.
        obj->TypeId = typeId;
        return obj;
    } catch (const std::exception&) {
        throw YsError(QStringLiteral("创建脚手架对象时出现错误！"));
    }
}

ProjectObject* createObjectOfType(int typeId, Project& project)
{
    return project.addObject(createObject(typeId));
}

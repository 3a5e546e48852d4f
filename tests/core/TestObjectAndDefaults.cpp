/*
 * These tests cover how ProjectObject copies its fields to and from PropList through a binding
 * table, how defaults are loaded from and saved to the update ini file, and how the kind table and
 * factory behave. SampleKind adds one binding for each stored type on top of the base bindings.
 * Each test builds a TempHome first, so that AppPaths and the files it names belong to that test.
 * A PropList is filled either by storeToPropList or by hand with addValue, and loadFromPropList or
 * loadDefaults then reads it back into the fields. The test results show that keys are matched
 * without regard to letter case.
 */
#include "TempHome.h"
#include "core/AppPaths.h"
#include "core/Gbk.h"
#include "core/IniFile.h"
#include "core/Kinds.h"
#include "core/Project.h"
#include "core/ProjectObject.h"

#include <gtest/gtest.h>

namespace {

// A nested struct reached through two member pointers, so its fields are stored under dotted keys
// such as "ExPara.h".
struct Geometry
{
    double h = 1.8;
    quint8 tubeType = 0;
};

// A kind with one field of every stored type, sharing the floor-standing scaffold's defaults section.
class SampleKind : public ProjectObject
{
public:
    // Code 2 makes loadDefaults and saveDefaults use the section that the Defaults tests write as
    // "Ground information", in any letter case.
    int kindCode() const override { return 2; }
    const BindingTable<ProjectObject>& bindings() const override
    {
        // The function-local static is built once, on the first call. It starts from baseBindings,
        // which is why caption, index, P_index and typeid always come before this kind's keys.
        static const BindingTable<ProjectObject> table = [] {
            BindingTable<ProjectObject> t = ProjectObject::baseBindings();
            // The first pointer picks the member and the second picks the field inside Geometry.
            t.add(QStringLiteral("ExPara.h"), &SampleKind::ExPara, &Geometry::h);
            t.add(QStringLiteral("ExPara.TubeType"), &SampleKind::ExPara, &Geometry::tubeType);
            t.add(QStringLiteral("Layers"), &SampleKind::layers);
            t.add(QStringLiteral("Closed"), &SampleKind::closed);
            t.add(QStringLiteral("City"), &SampleKind::city);
            return t;
        }();
        return table;
    }

    // The starting values h 1.8, layers 4, closed true and the city text are what the tests expect
    // to find unchanged when a key is missing or empty.
    Geometry ExPara;
    qint32 layers = 4;
    bool closed = true;
    QString city = QStringLiteral("杭州市");
};

// Collects the entry names in list order, so the tests can compare the order as well as the
// contents.
QStringList names(const PropertyList& list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i) {
        out << list.name(i);
    }
    return out;
}

TEST(ObjectBase, NewObjectDefaults)
{
    TempHome home;
    // A new object has no place in a tree yet, so Index and P_index are both -1. Its TypeId is 1,
    // the code that kindCodeFor gives for the folder name.
    ProjectObject obj;
    EXPECT_EQ(obj.Caption, QStringLiteral("脚手架"));
    EXPECT_EQ(obj.TypeId, 1);
    EXPECT_EQ(obj.Index, -1);
    EXPECT_EQ(obj.P_index, -1);
    EXPECT_EQ(obj.PropList.count(), 0);
    EXPECT_FALSE(obj.deleted);
    EXPECT_FALSE(obj.Modified);
    EXPECT_TRUE(obj.PicPath.endsWith(QStringLiteral("/Bmp/")));
}

TEST(ObjectBase, StoreWritesBaseKeysFirstAndOnlyOnce)
{
    TempHome home;
    SampleKind obj;
    obj.storeToPropList();
    // A second store must update the existing entries in place: the list has nine names, not
    // eighteen.
    obj.storeToPropList();
    EXPECT_EQ(names(obj.PropList),
              (QStringList{"caption", "index", "P_index", "typeid", "ExPara.h", "ExPara.TubeType", "Layers", "Closed",
                           "City"}));
    // The lowercase "closed" finds "Closed", so findItem ignores case. A bool is stored as the
    // text "True".
    EXPECT_EQ(obj.PropList.findItem(QStringLiteral("closed"))->Value.toText(), QStringLiteral("True"));
}

TEST(ObjectBase, MissingKeys)
{
    TempHome home;
    SampleKind obj;
    obj.ExPara.h = 2.0;
    obj.PropList.addValue(QStringLiteral("caption"), PropValue(QStringLiteral("一号架")));
    // The result is true because no value failed to parse, even though most keys are absent.
    ASSERT_TRUE(obj.loadFromPropList());
    // A missing base key reads as its empty value: no typeid gives 0, not 1.
    EXPECT_EQ(obj.Caption, QStringLiteral("一号架"));
    EXPECT_EQ(obj.TypeId, 0);
    EXPECT_EQ(obj.Index, 0);
    EXPECT_EQ(obj.P_index, 0);
    // A missing parameter key keeps the field's current value, so an older file never zeroes a spacing.
    EXPECT_EQ(obj.ExPara.h, 2.0);
    EXPECT_EQ(obj.layers, 4);
    EXPECT_EQ(obj.city, QStringLiteral("杭州市"));
}

TEST(ObjectBase, BadValueStopsOnlyItsOwnKey)
{
    TempHome home;
    SampleKind obj;
    obj.PropList.addValue(QStringLiteral("typeid"), PropValue(QStringLiteral("2")));
    // "1,8" uses a comma, so it does not parse as a double. On the next line, 300 is outside the
    // 0–255 range of a quint8.
    obj.PropList.addValue(QStringLiteral("ExPara.h"), PropValue(QStringLiteral("1,8")));
    obj.PropList.addValue(QStringLiteral("ExPara.TubeType"), PropValue(QStringLiteral("300"))); // not a byte
    obj.PropList.addValue(QStringLiteral("Layers"), PropValue(QStringLiteral("6")));
    obj.PropList.addValue(QStringLiteral("Closed"), PropValue(QStringLiteral("false")));
    EXPECT_FALSE(obj.loadFromPropList());
    // badKeys lists the keys that failed, in binding order. Each failed field keeps its earlier
    // value.
    EXPECT_EQ(obj.badKeys(), (QStringList{"ExPara.h", "ExPara.TubeType"}));
    EXPECT_EQ(obj.ExPara.h, 1.8);
    EXPECT_EQ(obj.ExPara.tubeType, 0);
    EXPECT_EQ(obj.layers, 6); // read although an earlier key failed
    EXPECT_FALSE(obj.closed);
    EXPECT_EQ(obj.TypeId, 2);
}

TEST(ObjectBase, UnknownEntriesSurviveLoadAndStore)
{
    TempHome home;
    ProjectObject obj;
    obj.PropList.addValue(QStringLiteral("caption"), PropValue(QStringLiteral("新版对象")));
    obj.PropList.addValue(QStringLiteral("typeid"), PropValue(QStringLiteral("42")));
    // No binding knows these keys. They still stay in PropList through load and store, after the
    // base keys and in their original order.
    obj.PropList.addValue(QStringLiteral("Future.x"), PropValue(QStringLiteral("3.5")));
    obj.PropList.addValue(QStringLiteral("Future.name"), PropValue(QStringLiteral("甲")));
    obj.loadFromPropList();
    obj.storeToPropList();
    EXPECT_EQ(names(obj.PropList), (QStringList{"caption", "index", "P_index", "typeid", "Future.x", "Future.name"}));
    // The lowercase lookup finds "Future.name", so the unknown entry keeps its value text as well
    // as its name.
    EXPECT_EQ(obj.PropList.findItem(QStringLiteral("future.name"))->Value.toText(), QStringLiteral("甲"));
    EXPECT_EQ(obj.TypeId, 42);
}

TEST(Defaults, LoadAppliesNonEmptyValuesAndKeepsIdentity)
{
    TempHome home;
    // The ini file is written in GBK. The section name is in mixed case, and Layers is present
    // with an empty value.
    writeFile(AppPaths::updateIniPath(),
              toGbk(QStringLiteral("[ground INFORMATION]\r\nExPara.h=1.8\r\nLayers=\r\n"
                                   "City=上海市\r\ncaption=别的架子\r\nindex=7\r\nP_index=3\r\n"
                                   "typeid=9\r\n")));
    SampleKind obj;
    obj.ExPara.h = 1.5;
    obj.layers = 2;
    obj.Caption = QStringLiteral("我的架子");
    obj.Index = 1;
    obj.P_index = -1;
    obj.TypeId = 2;
    // loadDefaults applies only the non-empty parameter values. It leaves caption, index, P_index
    // and typeid alone, even though the section lists them.
    ASSERT_TRUE(obj.loadDefaults());
    EXPECT_EQ(obj.ExPara.h, 1.8);
    EXPECT_EQ(obj.layers, 2); // present with an empty value: kept
    EXPECT_EQ(obj.city, QStringLiteral("上海市"));
    EXPECT_EQ(obj.Caption, QStringLiteral("我的架子"));
    EXPECT_EQ(obj.Index, 1);
    EXPECT_EQ(obj.P_index, -1);
    EXPECT_EQ(obj.TypeId, 2);
}

TEST(Defaults, MissingUpdateIniChangesNothing)
{
    TempHome home;
    SampleKind obj;
    // Without an update ini file, loadDefaults still reports success and every field keeps its
    // starting value.
    ASSERT_TRUE(obj.loadDefaults());
    EXPECT_EQ(obj.ExPara.h, 1.8);
    EXPECT_EQ(obj.city, QStringLiteral("杭州市"));
}

TEST(Defaults, SaveThenLoadLeavesEveryParameterAndOtherSectionsKept)
{
    TempHome home;
    writeFile(AppPaths::updateIniPath(), toGbk(QStringLiteral("[Door information]\r\nWindLoad.Wo=0.45\r\n")));
    SampleKind saved;
    // 0.1 + 0.2 is not exactly 0.3 as a double. The file still holds "0.3" and reloads as exactly
    // 0.3, so saving writes a shortened text.
    saved.ExPara.h = 0.1 + 0.2;
    saved.ExPara.tubeType = 3;
    saved.layers = 7;
    saved.closed = false;
    saved.city = QStringLiteral("北京市");
    saved.TypeId = 9;
    ASSERT_TRUE(saved.saveDefaults());

    IniFile ini;
    ASSERT_TRUE(ini.load(AppPaths::updateIniPath()));
    EXPECT_EQ(ini.value(QStringLiteral("Door information"), QStringLiteral("WindLoad.Wo")), QStringLiteral("0.45"));
    EXPECT_EQ(ini.value(QStringLiteral("Ground information"), QStringLiteral("ExPara.h")), QStringLiteral("0.3"));
    // typeid is written to the section, yet fresh keeps TypeId 1 and saved keeps 9: loadDefaults
    // never applies it.
    EXPECT_EQ(ini.value(QStringLiteral("Ground information"), QStringLiteral("typeid")), QStringLiteral("9"));

    SampleKind fresh;
    ASSERT_TRUE(fresh.loadDefaults());
    EXPECT_EQ(fresh.ExPara.h, 0.3);
    EXPECT_EQ(fresh.ExPara.tubeType, 3);
    EXPECT_EQ(fresh.layers, 7);
    EXPECT_FALSE(fresh.closed);
    EXPECT_EQ(fresh.city, QStringLiteral("北京市"));
    EXPECT_EQ(fresh.TypeId, 1);

    ASSERT_TRUE(saved.loadDefaults());
    EXPECT_EQ(saved.layers, 7);
    EXPECT_EQ(saved.TypeId, 9);
}

TEST(Kinds, TableAndFactory)
{
    TempHome home;
    // Both codes of a pair share the class's row and its defaults section.
    ASSERT_NE(kindInfo(9), nullptr);
    EXPECT_EQ(kindInfo(9)->className, QStringLiteral("FloorStandingScaffold"));
    EXPECT_EQ(kindInfo(9)->readSection, kindInfo(2)->readSection);
    EXPECT_EQ(kindInfo(15)->readSection, QStringLiteral("Groundplat information"));
    EXPECT_EQ(kindInfo(8)->writeSection, QStringLiteral("GroundPlat information"));
    // Kind 18 has a table row but an empty read section.
    EXPECT_TRUE(kindInfo(18)->readSection.isEmpty());
    EXPECT_EQ(kindInfo(20), nullptr);
    EXPECT_EQ(kindInfo(0), nullptr);

    EXPECT_EQ(kindCodeFor(QStringLiteral("文件夹")), 1);
    EXPECT_EQ(kindCodeFor(QStringLiteral("落地架")), 2);
    EXPECT_EQ(kindCodeFor(QStringLiteral("悬挑卸料平台")), 17);
    // Plain digits are also accepted as a code. An out-of-range number or an unknown name gives 0.
    EXPECT_EQ(kindCodeFor(QStringLiteral("13")), 13);
    EXPECT_EQ(kindCodeFor(QStringLiteral("20")), 0);
    EXPECT_EQ(kindCodeFor(QStringLiteral("落地式脚手架")), 0);

    Project project;
    // Even the unknown code 77 produces an object. The project owns it as the last entry of
    // ObjList, and its TypeId is set to the code.
    ProjectObject* obj = createObjectOfType(77, project);
    ASSERT_EQ(project.ObjList.size(), 1u);
    EXPECT_EQ(project.ObjList[0].get(), obj);
    EXPECT_EQ(obj->TypeId, 77);
}

} // namespace

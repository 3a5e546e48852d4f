// The code edition an object follows: stored as the last key of every kind, left out of the per-kind defaults, and
// the book of an edition a kind cannot compute yet, or of one that names no edition.
#include "BookTestSupport.h"
#include "calc/CalcKinds.h"
#include "core/AppPaths.h"
#include "core/IniFile.h"
#include "core/Kinds.h"
#include "core/Project.h"
#include "report/CalculationObject.h"

namespace {

class Editions : public BookTest
{
protected:
    static void SetUpTestSuite() { registerCalculationKinds(); }

    static std::unique_ptr<CalculationObject> make(int kind)
    {
        std::unique_ptr<ProjectObject> made = createObject(kind);
        auto* calc = dynamic_cast<CalculationObject*>(made.get());
        EXPECT_NE(calc, nullptr) << kind;
        made.release();
        std::unique_ptr<CalculationObject> obj(calc);
        obj->Caption = QStringLiteral("架");
        return obj;
    }
};

// Every kind from 2 to 19 (the pairs 9–15 included): the edition is the last key; a list without it (a file of
// before the editions) reads as 2001 whatever the object held, and 2022 comes back as stored.
TEST_F(Editions, TheEditionIsEveryKindsLastKeyAndAFileWithoutItIs2001)
{
    for (int kind = 2; kind <= 19; ++kind) {
        SCOPED_TRACE(kind);
        std::unique_ptr<CalculationObject> obj = make(kind);
        EXPECT_EQ(obj->CodeEdition, kEdition2001);
        obj->CodeEdition = kEdition2022;
        obj->storeToPropList();
        const int n = obj->PropList.count();
        ASSERT_GT(n, 4);
        EXPECT_EQ(obj->PropList.name(n - 1), QStringLiteral("CodeEdition"));
        EXPECT_EQ(obj->PropList.record(n - 1).Value.toText(), QStringLiteral("2022"));

        std::unique_ptr<CalculationObject> back = make(kind);
        for (int i = 0; i < n; ++i) {
            back->PropList.addValue(obj->PropList.name(i), obj->PropList.record(i).Value.toText());
        }
        back->loadFromPropList();
        EXPECT_EQ(back->CodeEdition, kEdition2022);

        std::unique_ptr<CalculationObject> older = make(kind);
        for (int i = 0; i < n - 1; ++i) {
            older->PropList.addValue(obj->PropList.name(i), obj->PropList.record(i).Value.toText());
        }
        older->loadFromPropList();
        EXPECT_EQ(older->CodeEdition, kEdition2001);
        // An edition the program does not know is kept as stored.
        older->PropList.addValue(QStringLiteral("CodeEdition"), QStringLiteral("2010"));
        older->loadFromPropList();
        EXPECT_EQ(older->CodeEdition, 2010);
    }
}

// The user's saved defaults of a kind never carry the edition: saving leaves it out of update.ini, and a value
// written there by hand does not reach a new object.
TEST_F(Editions, TheSavedDefaultsLeaveTheEditionOut)
{
    std::unique_ptr<CalculationObject> saved = make(2);
    saved->CodeEdition = kEdition2022;
    ASSERT_TRUE(saved->saveDefaults());
    IniFile ini;
    ASSERT_TRUE(ini.load(AppPaths::updateIniPath()));
    EXPECT_EQ(ini.value(QStringLiteral("Ground information"), QStringLiteral("CodeEdition"), QStringLiteral("-")),
              QStringLiteral("-"));
    EXPECT_EQ(ini.value(QStringLiteral("Ground information"), QStringLiteral("ExPara.h")), QStringLiteral("1.5"));

    ini.setValue(QStringLiteral("Ground information"), QStringLiteral("CodeEdition"), QStringLiteral("2022"));
    ini.setValue(QStringLiteral("Ground information"), QStringLiteral("ExPara.h"), QStringLiteral("1.8"));
    ASSERT_TRUE(ini.save());
    std::unique_ptr<CalculationObject> fresh = make(2);
    ASSERT_TRUE(fresh->loadDefaults());
    EXPECT_EQ(fresh->CodeEdition, kEdition2001);
    EXPECT_EQ(fresh->PropList.findItem(QStringLiteral("ExPara.h"))->Value.toText(), QStringLiteral("1.8"));
}

// Kinds without a calculation write their title alone in either edition.
TEST_F(Editions, KindsWithoutACalculationWriteTheirTitleInEitherEdition)
{
    for (const int kind : {18, 19}) {
        std::unique_ptr<CalculationObject> obj = make(kind);
        obj->CodeEdition = kEdition2022;
        ReportDocument report;
        obj->writeReport(report);
        EXPECT_EQ(dumpReport(report.document()), QStringLiteral("[0]             架计算书\n\n\n")) << kind;
    }
}

// A stored edition that names no edition: one input-error line in section 一's place and its conclusion, nothing
// computed, whatever the kind.
TEST_F(Editions, AnEditionThatNamesNoneComputesNothing)
{
    const QString expected = QStringLiteral("[0]             架计算书\n\n"
                                            "[5]        执行规范版本2010无法识别，本计算书不作计算。\n\n"
                                            "\n[7]   二、结论和建议:\n\n"
                                            "[5]        1.执行规范版本2010无法识别，本计算书不作计算。\n"
                                            "[5]          请在参数页面的“执行规范”中选择2001版或2022版。\n\n");
    for (const int kind : {2, 3, 5, 7, 8, 16, 17}) {
        SCOPED_TRACE(kind);
        std::unique_ptr<CalculationObject> obj = make(kind);
        obj->CodeEdition = 2010;
        ReportDocument report;
        obj->writeReport(report);
        EXPECT_EQ(dumpReport(report.document()), expected);
        EXPECT_EQ(obj->lastOutcome().errors,
                  QStringList{QStringLiteral("执行规范版本2010无法识别，本计算书不作计算。")});
    }
}

} // namespace

namespace {

// A new object of the 2022 set starts from that set's values (before the user's saved defaults); a 2001 object, and
// one whose edition is changed later, keeps the constructor's.
TEST_F(Editions, ANew2022ScaffoldStartsFromItsEditionsValues)
{
    struct Case
    {
        int kind;
        QStringList values2022; // key=value as stored
    };
    const std::vector<Case> cases = {
        {2,
         {"ExPara.TubeType=6", "StaticLoad.SafeWareDeadWeight=0.01", "LiveLoad.Purpose=0",
          "LiveLoad.ConstructSTDValue=2", "StaticLoad.BalusterDeadWeight=0.16"}},
        {3,
         {"ExPara.TubeType=6", "HoriholdGirder.SteelType=1", "HoriholdGirder.SteelCode=4", "HoriholdGirder.LenHang=1.5",
          "HoriholdGirder.LenAnchor=2", "HoriholdGirder.DiameterBolt=20", "SteelWire.IsDownHoldPole=False",
          "SteelWire.DisLeaveWall1=1.4", "SteelWire.KofSteel=6"}},
        {4,
         {"ExPara.TubeType=6", "HoriholdGirder.SteelTypeOfPrimaryGirder=1", "HoriholdGirder.SteelCodeOfPrimaryGirder=9",
          "HoriholdGirder.LenHang=1.6", "HoriholdGirder.LenAnchor=2", "HoriholdGirder.DiameterBolt=20",
          "SteelWire.IsDownHoldPole=False", "SteelWire.DisLeaveWall1=1.55", "SteelWire.KofSteel=6"}},
        {17,
         {"STDofScaffoldBoard=0.4", "STDofHandrail=0.16", "PilingupLoad=15", "SecGirderTypeS=10  号槽钢",
          "PriGirderTypeS=16a 号槽钢", "SecGirderTypeS2=槽口水平[", "Lsecgirder=0.6", "calWidth=2", "Lraise=3",
          "Lanchor=1.5", "lw=3"}},
    };
    Project project;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        std::unique_ptr<CalculationObject> y2022 = make(c.kind);
        ASSERT_TRUE(takeProjectEdition(*y2022, project, nullptr));
        y2022->storeToPropList();
        std::unique_ptr<CalculationObject> y2001 = make(c.kind);
        project.CodeEdition = kEdition2001;
        ASSERT_TRUE(takeProjectEdition(*y2001, project, nullptr));
        project.CodeEdition = kEdition2022;
        y2001->storeToPropList();
        const std::unique_ptr<CalculationObject> fresh = make(c.kind);
        fresh->storeToPropList();
        for (const QString& kv : c.values2022) {
            const QString key = kv.section(QLatin1Char('='), 0, 0);
            EXPECT_EQ(y2022->PropList.findItem(key)->Value.toText(), kv.section(QLatin1Char('='), 1))
                << kv.toStdString();
            EXPECT_EQ(y2001->PropList.findItem(key)->Value.toText(), fresh->PropList.findItem(key)->Value.toText())
                << kv.toStdString();
        }
    }
}

} // namespace

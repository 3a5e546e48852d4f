#include "PageTestSupport.h"
#include "ScreenshotSupport.h"
#include "calc/door/DoorFrameScaffold.h"
#include "core/CodeEdition.h"
#include "core/NumberText.h"
#include "refdata/ReferenceData.h"
#include "report/CalculationObject.h"
#include "ui/FoundationDialog.h"
#include "ui/InputChecks.h"
#include "ui/MainWindow.h"
#include "ui/ProjectWindow.h"
#include "ui/door/DoorFittingsDialog.h"
#include "ui/door/DoorFrameScaffoldPage.h"
#include "ui/door/DoorLoadDialog.h"
#include "ui/ground/FloorStandingScaffoldPage.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using namespace PageTests;
using Answer = Messages::Answer;

// A project window holding the door-frame scaffold "1号门架" (defaults of a new object), page 8 shown.
class DoorPageTest : public PageTest<DoorFrameScaffold, DoorFrameScaffoldPage, 16>
{
protected:
    // The page's values as a new object of the 2001 set has them.
    DoorPageTest()
        : PageTest(QStringLiteral("1号门架"), 8, kEdition2001)
    { }
};

// Every control of the page: shown from the object without marking it, the lists from the reference data, each
// edit held to its range (the lengths as whole numbers), every accepted entry and choice reaching its key at the
// write-back, the span included.
TEST_F(DoorPageTest, EachControlIsShownChecksItsEntryAndReachesItsKey)
{
    EXPECT_EQ(page->objectName(), QStringLiteral("ts_SetDoor"));
    EXPECT_EQ(w->pageTitle()->text(), QStringLiteral("1号门架"));
    const std::vector<std::pair<const char*, const char*>> shown{
        {"ed_1_door", "40"},    {"ed_b_door", "1219"}, {"ed_b1_door", "750"}, {"ed_h0_door", "1930"},
        {"ed_h1_door", "1536"}, {"ed_h2_door", "100"}, {"ed_h_door", "1950"}, {"ed_La_door", "1830"},
    };
    for (const auto& [name, text] : shown) {
        EXPECT_EQ(page->edit(name)->text(), QString::fromUtf8(text)) << name;
    }
    EXPECT_EQ(itemsOf(page->list("cb_1_door")), (QStringList{QStringLiteral("MF1219"), QStringLiteral("MF1217")}));
    EXPECT_EQ(page->list("cb_1_door")->currentIndex(), 0);
    const QStringList tubes = referenceData().fillDoorPoleTypes().items;
    ASSERT_EQ(tubes.size(), 6);
    EXPECT_EQ(itemsOf(page->list("cb_3_door")), tubes);
    EXPECT_EQ(itemsOf(page->list("cb_2_door")), tubes);
    EXPECT_EQ(page->list("cb_3_door")->currentIndex(), 2);
    EXPECT_EQ(page->list("cb_2_door")->currentIndex(), 5);
    EXPECT_EQ(itemsOf(page->list("cb_WalllinkerLay")),
              (QStringList{QStringLiteral("二步三跨"), QStringLiteral("三步三跨")}));
    EXPECT_EQ(itemsOf(page->list("cb_WalllinkerAgraffeType")),
              (QStringList{QStringLiteral("扣件连接"), QStringLiteral("焊缝连接"), QStringLiteral("螺栓连接"),
                           QStringLiteral("膨胀螺栓")}));
    EXPECT_EQ(itemsOf(page->list("cbfastenerType_door")),
              (QStringList{QStringLiteral("单扣件"), QStringLiteral("双扣件")}));
    EXPECT_FALSE(obj->Modified);

    const QString lengths = QStringLiteral("请输入 20 到 5000 之间的整数！");
    const EditCase cases[] = {
        {"ed_1_door", "baseparaOfdoor.High", "61", 61, "61.5", "请输入 0.01 到 61 之间的数！"},
        {"ed_b_door", "baseparaOfdoor.b", "1200", 1200, "1219.5", "请输入一个整数，或超出数据范围！"},
        {"ed_b1_door", "baseparaOfdoor.b1", "20", 20, "19", "请输入 20 到 5000 之间的整数！"},
        {"ed_h0_door", "baseparaOfdoor.H0", "5000", 5000, "5001", "请输入 20 到 5000 之间的整数！"},
        {"ed_h1_door", "baseparaOfdoor.H1", "1300", 1300, "", "输入不能为空！"},
        {"ed_h2_door", "baseparaOfdoor.H2", "80", 80, "8..0", "请输入一个整数，或超出数据范围！"},
        {"ed_h_door", "baseparaOfdoor.h", "1700", 1700, "10", "请输入 20 到 5000 之间的整数！"},
        {"ed_La_door", "baseparaOfdoor.la", "1524", 1524, "5100", "请输入 20 到 5000 之间的整数！"},
    };
    enterCases(cases);
    // the lists by item index; a tube chosen by hand is not undone by the frame type
    const std::vector<std::pair<const char*, int>> choices{
        {"cb_3_door", 0},           {"cb_2_door", 4}, {"cb_WalllinkerLay", 1}, {"cb_WalllinkerAgraffeType", 3},
        {"cbfastenerType_door", 1},
    };
    for (const auto& [name, index] : choices) {
        page->list(name)->setCurrentIndex(index);
    }
    EXPECT_EQ(obj->BaseParaOfDoor.High, 40); // nothing reaches the object before the write-back
    EXPECT_TRUE(obj->Modified);

    ASSERT_TRUE(w->commitPage(obj->TypeId));
    EXPECT_FALSE(obj->Modified);
    for (const EditCase& c : cases) {
        EXPECT_DOUBLE_EQ(realOf(QString::fromUtf8(c.key)), c.expected) << c.control;
    }
    EXPECT_EQ(realOf(QStringLiteral("baseparaOfdoor.StandPoleSteelTubeT")), 0);
    EXPECT_EQ(realOf(QStringLiteral("baseparaOfdoor.StrengthPoleSteelTubeT")), 4);
    EXPECT_EQ(realOf(QStringLiteral("baseparaOfdoor.WalllinkerLay")), 1);
    EXPECT_EQ(realOf(QStringLiteral("baseparaOfdoor.WalllinkerAgraffeType")), 3);
    EXPECT_EQ(realOf(QStringLiteral("baseparaOfdoor.fastenerType")), 1);
    EXPECT_EQ(realOf(QStringLiteral("baseparaOfdoor.TypeName")), 0);

    // shown again from the object: what was written back
    showAgain();
    EXPECT_EQ(page->edit("ed_La_door")->text(), QStringLiteral("1524"));
    EXPECT_EQ(page->edit("ed_b_door")->text(), QStringLiteral("1200"));
    EXPECT_EQ(page->list("cb_2_door")->currentIndex(), 4);
    EXPECT_FALSE(obj->Modified);
}

// Picking a frame type fills its dimensions and tubes from the frame table; the step, the span and the height are
// the scaffold's and stay. Showing a stored object, whatever its type, changes none of its geometry.
TEST_F(DoorPageTest, PickingAFrameTypeFillsTheFrameShowingAStoredOneChangesNothing)
{
    obj->BaseParaOfDoor.TypeName = 1;
    obj->BaseParaOfDoor.b = 1250;
    obj->BaseParaOfDoor.H0 = 1900;
    obj->BaseParaOfDoor.StandPoleSteelTubeT = 1;
    showAgain();
    EXPECT_EQ(page->list("cb_1_door")->currentText(), QStringLiteral("MF1217"));
    EXPECT_EQ(page->edit("ed_b_door")->text(), QStringLiteral("1250"));
    EXPECT_EQ(page->edit("ed_h0_door")->text(), QStringLiteral("1900"));
    EXPECT_EQ(page->list("cb_3_door")->currentIndex(), 1);
    EXPECT_FALSE(obj->Modified);

    enter("ed_h_door", QStringLiteral("1800"));
    enter("ed_La_door", QStringLiteral("1500"));
    QComboBox* types = page->list("cb_1_door");
    types->setFocus();
    QTest::keyClick(types, Qt::Key_Up); // the user picks MF1219
    ASSERT_EQ(types->currentText(), QStringLiteral("MF1219"));
    // the frame table's MF1219 row
    const std::vector<std::pair<const char*, const char*>> mf1219{
        {"ed_b_door", "1219"}, {"ed_b1_door", "750"}, {"ed_h0_door", "1930"}, {"ed_h1_door", "1536"},
        {"ed_h2_door", "80"},  {"ed_h_door", "1800"}, {"ed_La_door", "1500"}, {"ed_1_door", "40"},
    };
    for (const auto& [name, text] : mf1219) {
        EXPECT_EQ(page->edit(name)->text(), QString::fromUtf8(text)) << name;
    }
    EXPECT_EQ(page->list("cb_3_door")->currentIndex(), 2);
    EXPECT_EQ(page->list("cb_2_door")->currentIndex(), 5);
    QTest::keyClick(types, Qt::Key_Down); // and MF1217
    EXPECT_EQ(page->edit("ed_h0_door")->text(), QStringLiteral("1700"));
    EXPECT_EQ(page->edit("ed_h1_door")->text(), QStringLiteral("1300"));
    EXPECT_EQ(page->edit("ed_h2_door")->text(), QStringLiteral("100"));
    EXPECT_TRUE(obj->Modified);

    ASSERT_TRUE(w->commitPage(obj->TypeId));
    EXPECT_EQ(obj->BaseParaOfDoor.TypeName, 1);
    EXPECT_EQ(obj->BaseParaOfDoor.H0, 1700);
    EXPECT_EQ(obj->BaseParaOfDoor.b, 1219);
    EXPECT_EQ(obj->BaseParaOfDoor.StandPoleSteelTubeT, 2);
    EXPECT_EQ(obj->BaseParaOfDoor.la, 1500);
}

// A write-back the page refuses stops the command that asked for it: no book, no save, no move to another node; the
// object keeps its values and stays modified.
TEST_F(DoorPageTest, ARefusedWriteBackStopsTheBookTheSaveAndTheMove)
{
    type("ed_La_door", QStringLiteral("1500"));
    type("ed_b_door", QStringLiteral("1219.5")); // typed, never left
    calculate();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("请输入一个整数，或超出数据范围！")});
    EXPECT_TRUE(page->edit("ed_b_door")->hasFocus());
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(obj->BaseParaOfDoor.b, 1219);
    EXPECT_EQ(obj->BaseParaOfDoor.la, 1830); // not half written either
    EXPECT_TRUE(obj->Modified);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    home.messages().clear();
    saveName = home.file(QStringLiteral("a.yss"));
    main.command(QStringLiteral("Act_SavePrj"))->trigger();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("请输入一个整数，或超出数据范围！")});
    EXPECT_FALSE(QFileInfo::exists(saveName));

    home.messages().clear();
    page->edit("ed_b_door")->setText(QStringLiteral("1219"));
    page->edit("ed_1_door")->setText(QStringLiteral("62"));
    home.messages().queueAnswer(Answer::Yes);
    w->tree()->setCurrentItem(w->rootItem());
    EXPECT_EQ(
        texts(),
        (QStringList{QStringLiteral("是否保存 1号门架 的数据？"), QStringLiteral("请输入 0.01 到 61 之间的数！")}));
    EXPECT_EQ(w->currentObject(), obj);
    EXPECT_EQ(w->pageIndex(), 8);

    // mended, the project is saved with the new values
    home.messages().clear();
    page->edit("ed_1_door")->setText(QStringLiteral("30"));
    main.command(QStringLiteral("Act_SavePrj"))->trigger();
    EXPECT_TRUE(texts().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(saveName));
    EXPECT_EQ(obj->BaseParaOfDoor.High, 30);
    EXPECT_EQ(obj->BaseParaOfDoor.la, 1500);
    EXPECT_FALSE(obj->Modified);
}

// What the page and its load dialog hold is what the next book prints: the frame type picked, the span, the height
// and the live load.
TEST_F(DoorPageTest, TheNextBookPrintsWhatThePageAndItsDialogHold)
{
    // the wording pinned is the 2001 book's, chosen on the page like the other entries
    page->editionList()->setCurrentIndex(page->editionList()->findData(kEdition2001));
    QComboBox* types = page->list("cb_1_door");
    types->setFocus();
    QTest::keyClick(types, Qt::Key_Down); // MF1217
    enter("ed_La_door", QStringLiteral("1500"));
    enter("ed_1_door", QStringLiteral("24"));
    withDialog<DoorLoadDialog>(page->bt_LoadPara, [](DoorLoadDialog& d) {
        d.Led_1->setText(QStringLiteral("3"));
        EXPECT_TRUE(d.confirm());
    });
    calculate();
    ASSERT_EQ(reports, 1);
    EXPECT_TRUE(shownReport.contains(QStringLiteral("计算的脚手架搭设高度为24.0米，门架型号采用MF1217")));
    EXPECT_TRUE(shownReport.contains(QStringLiteral("门架的高度 ho = 1.700米")));
    EXPECT_TRUE(shownReport.contains(QStringLiteral("跨距 l = 1.500米")));
    EXPECT_TRUE(shownReport.contains(QStringLiteral("施工均布荷载为3.000kN/m")));
    EXPECT_FALSE(obj->Modified);
}

// The load and foundation dialogs work on their copies: cancelling leaves the object as it was, a confirmed entry is
// shown again on the next press and reaches the object at the write-back; leaving the page without writing back
// loses it.
TEST_F(DoorPageTest, DialogsReachTheObjectOnlyThroughTheWriteBack)
{
    const DoorFrameFittings staticBefore = obj->StaticLoadOfDoor;
    const WindSettings windBefore = obj->WindLoad;
    withDialog<DoorLoadDialog>(page->bt_LoadPara, [](DoorLoadDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("门架荷载参数设置"));
        d.Led_1->setText(QStringLiteral("3"));
        d.ed_2->setText(QStringLiteral("0"));
        d.cb_coarse->setCurrentIndex(0);
        d.rg_typeButtons->button(2)->click();
        d.cb_province->setCurrentIndex(d.cb_province->findText(QStringLiteral("浙江")));
        d.bt_cancel->click();
    });
    EXPECT_TRUE(obj->Modified);
    ASSERT_TRUE(w->commitPage(obj->TypeId));
    EXPECT_EQ(obj->LiveLoad.ConstructSTDValue, 2.5);
    EXPECT_EQ(obj->StaticLoadOfDoor.HorFrameStrideNum, staticBefore.HorFrameStrideNum);
    EXPECT_EQ(obj->WindLoad.Coarse, windBefore.Coarse);
    EXPECT_EQ(obj->WindLoad.High, windBefore.High);
    EXPECT_EQ(obj->WindLoad.ScaffoldStatus, windBefore.ScaffoldStatus);
    EXPECT_EQ(obj->WindLoad.Uz, windBefore.Uz);
    EXPECT_EQ(obj->WindLoad.Us, windBefore.Us);
    EXPECT_EQ(obj->WindLoad.Province, -1);

    withDialog<DoorLoadDialog>(page->bt_LoadPara, [](DoorLoadDialog& d) {
        EXPECT_EQ(d.Led_1->text(), QStringLiteral("2.5")); // the cancelled entry is gone
        EXPECT_EQ(d.cb_province->currentIndex(), -1);
        d.Led_1->setText(QStringLiteral("3"));
        d.ed_2->setText(QStringLiteral("0"));
        EXPECT_TRUE(d.confirm());
    });
    withDialog<FoundationDialog>(page->bt_GroundPara, [](FoundationDialog& d) {
        d.ed_WeightBearSTD->setText(QStringLiteral("120"));
        EXPECT_TRUE(d.confirm());
    });
    withDialog<DoorLoadDialog>(page->bt_LoadPara, [](DoorLoadDialog& d) {
        EXPECT_EQ(d.Led_1->text(), QStringLiteral("3")); // the dialog is kept with its copy
        d.QDialog::reject();
    });
    EXPECT_EQ(obj->LiveLoad.ConstructSTDValue, 2.5);
    EXPECT_EQ(obj->GroundWorkPara.fgk, 170);

    ASSERT_TRUE(w->commitPage(obj->TypeId));
    EXPECT_EQ(obj->LiveLoad.ConstructSTDValue, 3);
    EXPECT_EQ(obj->StaticLoadOfDoor.HorFrameStrideNum, 0);
    EXPECT_EQ(obj->GroundWorkPara.fgk, 120);

    // entered again, then the page is left with No to the save question
    withDialog<DoorLoadDialog>(page->bt_LoadPara, [](DoorLoadDialog& d) {
        d.Led_1->setText(QStringLiteral("4"));
        EXPECT_TRUE(d.confirm());
    });
    home.messages().queueAnswer(Answer::No);
    w->tree()->setCurrentItem(w->rootItem());
    EXPECT_EQ(obj->LiveLoad.ConstructSTDValue, 3);
    EXPECT_EQ(page->loadDialog(), nullptr);
}

// The picture buttons show their pictures in the picture window; a picture that is missing is named so in it.
TEST_F(DoorPageTest, PictureButtonsShowTheirPictureOrSayItIsMissing)
{
    struct Case
    {
        QPushButton* button;
        QString title;
        QString file;
    };
    const std::vector<Case> cases{
        {page->bt_SideElevation, QStringLiteral("门架侧立面"), QStringLiteral("Door/门架侧立面.bmp")},
        {page->bt_FrontElevation, QStringLiteral("门架正立面"), QStringLiteral("Door/门架正立面.bmp")},
        {page->bt_Diagram, QStringLiteral("门架简图"), QStringLiteral("door/CAL_DOR1.bmp")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        QTest::mouseClick(c.button, Qt::LeftButton);
        ASSERT_NO_FATAL_FAILURE(expectPictureWindow(c.title, c.file));
    }
    EXPECT_TRUE(texts().isEmpty());
    w->tree()->setCurrentItem(w->rootItem());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shownPictureWindow(QStringLiteral("门架简图")), nullptr);
}

// A door scaffold's load components as a new object has them.
struct DoorLoads
{
    DoorFrameScaffold door;
    DoorLoadDialogUse use(const QString& heightText = QStringLiteral("24"))
    {
        DoorLoadDialogUse u;
        u.erectionHeightText = [heightText] { return heightText; };
        u.markModified = [this] { ++marks; };
        return u;
    }
    std::unique_ptr<DoorLoadDialog> dialog(const QString& heightText = QStringLiteral("24"))
    {
        auto d = std::make_unique<DoorLoadDialog>(door.WindLoad, door.LiveLoad, door.OtherLoad, door.StaticLoadOfDoor,
                                                  use(heightText));
        d->show();
        d->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d.get()));
        return d;
    }
    int marks = 0;
};

// Every entry of the door dialog: a refused value keeps the dialog open with the message and the focus, an accepted
// one reaches its field on 确认. The counts are whole numbers: the step counts and the bracing's span 1 to 10, the
// counts of what is set 0 (none) to 10.
TEST(DoorLoadDialog, EachEntryIsCheckedAndReachesItsField)
{
    using D = DoorLoadDialog;
    struct Case
    {
        QLineEdit* D::*edit;
        const char* accepted;
        std::function<double(const D&)> field;
        double expected;
        const char* rejected;
        const char* message;
    };
    const char* const steps = "请输入 1 到 10 之间的整数！";
    const char* const sets = "请输入 0 到 10 之间的整数！";
    const char* const whole = "请输入一个整数，或超出数据范围！";
    const std::vector<Case> cases{
        {&D::ed_wo, "0.7", [](const D& d) { return d.windLoad().Wo; }, 0.7, "100.5", "请输入 0.01 到 100 之间的数！"},
        {&D::ed_uz, "1.5", [](const D& d) { return d.windLoad().Uz; }, 1.5, "0", "请输入 0.01 到 100 之间的数！"},
        {&D::ed_areaNoWind, "5", [](const D& d) { return d.windLoad().AN; }, 5, "", "输入不能为空！"},
        {&D::ed_areaWind, "7", [](const D& d) { return d.windLoad().Aw; }, 7, "1..2", "输入数据出错，或超出数据范围！"},
        {&D::Ed_us, "0.01", [](const D& d) { return d.windLoad().Us; }, 0.01, "0.009", "请输入 0.01 到 100 之间的数！"},
        {&D::ed_1, "3", [](const D& d) { return d.staticLoad().HorFrameStepNum; }, 3, "2.5", whole},
        {&D::ed_2, "0", [](const D& d) { return d.staticLoad().HorFrameStrideNum; }, 0, "11", sets},
        {&D::Ed_3, "10", [](const D& d) { return d.staticLoad().HorStrengthPoleStepNum; }, 10, "0", steps},
        {&D::Ed_4, "0", [](const D& d) { return d.staticLoad().HorStrengthPoleStrideNum; }, 0, "0.5", whole},
        {&D::Ed_5, "1", [](const D& d) { return d.staticLoad().BoardOfScaffoldStepNum; }, 1, "11", steps},
        {&D::Ed_6, "10", [](const D& d) { return d.staticLoad().BoardOfScaffoldStrideNum; }, 10, "1.5", whole},
        {&D::Ed_7, "6", [](const D& d) { return d.staticLoad().BridgingStepNum; }, 6, "4.5", whole},
        {&D::Ed_8, "1", [](const D& d) { return d.staticLoad().BridgingStrideNum; }, 1, "0", steps},
        {&D::ed_9, "0.05", [](const D& d) { return d.staticLoad().AppendixW; }, 0.05, "10.5",
         "请输入 0.01 到 10 之间的数！"},
        {&D::ed_10, "0.001", [](const D& d) { return d.staticLoad().HandrailW; }, 0.001, "0.0005",
         "请输入 0.001 到 100 之间的数！"},
        {&D::ed_11, "2", [](const D& d) { return d.staticLoad().RotateFastenerNumPerStride; }, 2, "0", steps},
        {&D::ed_12, "10", [](const D& d) { return d.staticLoad().RightangleFastenerNumPerStride; }, 10, "1.5", whole},
        {&D::Led_1, "50", [](const D& d) { return d.liveLoad().ConstructSTDValue; }, 50, "50.5",
         "请输入 0.01 到 50 之间的数！"},
        {&D::Led_5, "10", [](const D& d) { return d.otherLoad().ConstructFloor; }, 10, "11", steps},
    };
    TempHome home;
    DoorLoads loads;
    auto d = loads.dialog();
    for (const Case& c : cases) {
        QLineEdit* edit = (*d).*(c.edit);
        SCOPED_TRACE(edit->objectName().toStdString());
        home.messages().clear();
        const QString before = edit->text();
        edit->setText(QString::fromUtf8(c.rejected));
        EXPECT_FALSE(d->confirm());
        EXPECT_EQ(home.messages().texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(edit->hasFocus());
        EXPECT_TRUE(d->isVisible());
        edit->setText(QString::fromUtf8(c.accepted));
    }
    d->cb_1->setCurrentIndex(0);
    d->cb_2->setCurrentIndex(3);
    home.messages().clear();
    const int marks = loads.marks;
    ASSERT_TRUE(d->confirm());
    EXPECT_TRUE(home.messages().texts().isEmpty());
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.field(*d), c.expected) << ((*d).*(c.edit))->objectName().toStdString();
    }
    EXPECT_EQ(d->staticLoad().BridgingT, 0);
    EXPECT_EQ(d->staticLoad().HorStrengthPoleT, 3);
    EXPECT_EQ(loads.marks, marks + 1); // confirming marks the object
}

// A new door scaffold has chosen no place: no province or city is shown and its w0 stays, on showing and on 确认. A
// province without its city shows the province alone. Choosing a city takes its w0 from the wind table.
TEST(DoorLoadDialog, ShowsThePlaceChosenOrNoneAndKeepsTheStoredPressure)
{
    TempHome home;
    DoorLoads loads;
    ASSERT_EQ(loads.door.WindLoad.Province, -1);
    ASSERT_EQ(loads.door.WindLoad.District, QString());
    {
        auto d = loads.dialog();
        EXPECT_EQ(d->cb_province->currentIndex(), -1);
        EXPECT_EQ(d->CB_district->count(), 0);
        EXPECT_EQ(d->ed_wo->text(), QStringLiteral("0.55"));
        ASSERT_TRUE(d->confirm());
        EXPECT_EQ(d->windLoad().Province, -1);
        EXPECT_EQ(d->windLoad().District, QString());
        EXPECT_DOUBLE_EQ(d->windLoad().Wo, 0.55);
    }
    const int zhejiang = referenceData().fillProvinces().items.indexOf(QStringLiteral("浙江"));
    ASSERT_GE(zhejiang, 0);
    loads.door.WindLoad.Province = zhejiang;
    {
        auto d = loads.dialog();
        EXPECT_EQ(d->cb_province->currentText(), QStringLiteral("浙江"));
        EXPECT_GT(d->CB_district->count(), 1);
        EXPECT_EQ(d->CB_district->currentIndex(), -1);
        EXPECT_EQ(d->ed_wo->text(), QStringLiteral("0.55"));
        ASSERT_TRUE(d->confirm());
        EXPECT_EQ(d->windLoad().Province, zhejiang);
        EXPECT_EQ(d->windLoad().District, QString());
        EXPECT_DOUBLE_EQ(d->windLoad().Wo, 0.55);
    }
    {
        auto d = loads.dialog();
        d->CB_district->setCurrentIndex(d->CB_district->findText(QStringLiteral("临安县天目山")));
        EXPECT_EQ(d->ed_wo->text(), QStringLiteral("0.75"));
        ASSERT_TRUE(d->confirm());
        EXPECT_EQ(d->windLoad().District, QStringLiteral("临安县天目山"));
        EXPECT_DOUBLE_EQ(d->windLoad().Wo, 0.75);
    }
    // a stored city is shown with the stored w0, even where the table differs
    loads.door.WindLoad.District = QStringLiteral("平湖县乍浦");
    loads.door.WindLoad.Wo = 0.9;
    auto d = loads.dialog();
    EXPECT_EQ(d->CB_district->currentText(), QStringLiteral("平湖县乍浦"));
    EXPECT_EQ(d->ed_wo->text(), QStringLiteral("0.9"));
    EXPECT_TRUE(home.messages().texts().isEmpty());
}

// The terrain class gives μz at the height typed on the page, the enclosure type μs from the areas as they stand,
// both rounded to 3 decimals. The wind copy takes them, with the height, class, type and areas, only on 确认.
TEST(DoorLoadDialog, WindChoicesComputeTheFactorsAndReachTheCopyOnlyOnConfirm)
{
    TempHome home;
    DoorLoads loads;
    const WindSettings before = loads.door.WindLoad;
    auto d = loads.dialog(QStringLiteral("24"));
    d->cb_coarse->setCurrentIndex(0);
    EXPECT_EQ(d->ed_uz->text(), QStringLiteral("1.8")); // class A, first height at or above 24 m: 30 m
    d->cb_coarse->setCurrentIndex(1);
    EXPECT_EQ(d->ed_uz->text(), QStringLiteral("1.42"));
    d->ed_areaNoWind->setText(QStringLiteral("5"));
    d->ed_areaWind->setText(QStringLiteral("7"));
    d->rg_typeButtons->button(2)->click();
    EXPECT_EQ(d->Ed_us->text(), QStringLiteral("1.114")); // 1.3 × 1.2 × 5 / 7 = 1.11428…
    EXPECT_GE(loads.marks, 1);
    // nothing of it in the copy yet
    const WindSettings& copy = d->windLoad();
    EXPECT_EQ(copy.High, before.High);
    EXPECT_EQ(copy.Coarse, before.Coarse);
    EXPECT_EQ(copy.ScaffoldStatus, before.ScaffoldStatus);
    EXPECT_EQ(copy.AN, before.AN);
    EXPECT_EQ(copy.Uz, before.Uz);
    EXPECT_EQ(copy.Us, before.Us);

    // 取消, then shown again: the copy's values
    d->reject();
    EXPECT_FALSE(d->isVisible());
    d->show();
    EXPECT_EQ(d->cb_coarse->currentIndex(), before.Coarse);
    EXPECT_EQ(d->ed_uz->text(), QStringLiteral("1"));
    EXPECT_EQ(d->rg_typeButtons->checkedId(), before.ScaffoldStatus);
    EXPECT_EQ(d->windLoad().High, before.High);

    d->cb_coarse->setCurrentIndex(1);
    d->rg_typeButtons->button(0)->click();
    EXPECT_EQ(d->Ed_us->text(), QStringLiteral("1.2"));
    ASSERT_TRUE(d->confirm());
    EXPECT_EQ(d->windLoad().High, 24);
    EXPECT_EQ(d->windLoad().Coarse, 1);
    EXPECT_EQ(d->windLoad().Uz, 1.42);
    EXPECT_EQ(d->windLoad().ScaffoldStatus, 0);
    EXPECT_EQ(d->windLoad().Us, 1.2);

    // an area refused keeps μs as it was
    d->show();
    home.messages().clear();
    d->ed_areaWind->setText(QStringLiteral("0"));
    d->rg_typeButtons->button(1)->click();
    EXPECT_EQ(home.messages().texts(), QStringList{QStringLiteral("请输入 0.01 到 100 之间的数！")});
    EXPECT_EQ(d->Ed_us->text(), QStringLiteral("1.2"));
}

// The fittings table: one row per fitting in the book's order, its caption beside its count; a count that is not a
// number at least 0 is refused; row i gives the i-th fitting its count and the weights stay those of the copy, which
// the table never reads again. Filling it is no change; editing a count is.
TEST(DoorLoadDialog, FittingsTableRowsAreTheFittingsInOrder)
{
    TempHome home;
    DoorFittingWeights fittings;
    for (int f = 0; f < kFittingCount; ++f) {
        fittings[static_cast<DoorFitting>(f)].Weight = 0.001 * (f + 1); // none of the table's weights
    }
    fittings[kDoorFrame].caption = QStringLiteral("MF1219");
    int marks = 0;
    DoorFittingsDialog d(fittings, [&marks] { ++marks; });
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("配件参数表"));
    QTableWidget* t = d.vl_fittings;
    EXPECT_EQ(t->horizontalHeaderItem(0)->text(), QStringLiteral("门架配件名称"));
    EXPECT_EQ(t->horizontalHeaderItem(1)->text(), QStringLiteral("每步架高内的配件量"));
    ASSERT_EQ(t->rowCount(), kFittingCount);
    for (int f = 0; f < kFittingCount; ++f) {
        const FittingInfo& info = doorFittings()[static_cast<size_t>(f)];
        const QString caption = f == kDoorFrame ? QStringLiteral("MF1219") : QString::fromUtf8(info.caption);
        EXPECT_EQ(t->item(f, 0)->text(), caption) << info.record;
        EXPECT_EQ(t->item(f, 1)->text(), QString::number(info.num)) << info.record;
    }
    EXPECT_EQ(marks, 0);

    const std::vector<std::pair<QString, QString>> refused{
        {QString(), QStringLiteral("输入不能为空！")},
        {QStringLiteral("两"), QStringLiteral("输入数据出错，或超出数据范围！")},
        {QStringLiteral("-1"), QStringLiteral("输入数据出错，或超出数据范围！")},
    };
    for (const auto& [text, message] : refused) {
        home.messages().clear();
        t->item(kLockArm, 1)->setText(text);
        EXPECT_FALSE(d.confirm());
        EXPECT_EQ(home.messages().texts(), QStringList{message});
        EXPECT_EQ(t->currentRow(), static_cast<int>(kLockArm));
        EXPECT_TRUE(d.isVisible());
    }
    EXPECT_GT(marks, 0);
    t->item(kLockArm, 1)->setText(QStringLiteral("4"));
    t->item(kLadder, 1)->setText(QStringLiteral("0.5"));
    ASSERT_TRUE(d.confirm());
    for (int f = 0; f < kFittingCount; ++f) {
        const auto fitting = static_cast<DoorFitting>(f);
        const double expected = f == kLockArm ? 4 : f == kLadder ? 0.5 : doorFittings()[static_cast<size_t>(f)].num;
        EXPECT_EQ(d.fittings()[fitting].Num, expected) << f;
        EXPECT_EQ(d.fittings()[fitting].Weight, 0.001 * (f + 1)) << f;
        EXPECT_EQ(d.fittings()[fitting].caption, t->item(f, 0)->text()) << f;
    }
}

// Through the door dialog: the table opens on the copy's counts, then on those pending; they reach the copy on the
// dialog's 确认 and 取消 drops them. Opening and closing the table leaves the object's Modified flag as it was.
TEST_F(DoorPageTest, FittingsReachTheCopyOnConfirmAndLeaveModifiedAsItWas)
{
    withDialog<DoorLoadDialog>(page->bt_LoadPara, [this](DoorLoadDialog& d) {
        obj->Modified = false;
        withDialog<DoorFittingsDialog>(d.bt_fittings, [](DoorFittingsDialog& t) {
            EXPECT_EQ(t.vl_fittings->item(kLinkStick, 1)->text(), QStringLiteral("2"));
            EXPECT_TRUE(t.confirm());
        });
        EXPECT_FALSE(obj->Modified);
        withDialog<DoorFittingsDialog>(d.bt_fittings, [](DoorFittingsDialog& t) { t.bt_cancel->click(); });
        EXPECT_FALSE(obj->Modified);
        withDialog<DoorFittingsDialog>(d.bt_fittings, [](DoorFittingsDialog& t) {
            t.vl_fittings->item(kLinkStick, 1)->setText(QStringLiteral("3"));
            EXPECT_TRUE(t.confirm());
        });
        EXPECT_TRUE(obj->Modified);
        EXPECT_EQ(d.staticLoad().FittingsWPerStep[kLinkStick].Num, 2);
        withDialog<DoorFittingsDialog>(d.bt_fittings, [](DoorFittingsDialog& t) {
            EXPECT_EQ(t.vl_fittings->item(kLinkStick, 1)->text(), QStringLiteral("3"));
        });
        d.bt_cancel->click();
    });
    withDialog<DoorLoadDialog>(page->bt_LoadPara, [this](DoorLoadDialog& d) {
        EXPECT_EQ(d.shownFittings()[kLinkStick].Num, 2); // cancelled
        withDialog<DoorFittingsDialog>(d.bt_fittings, [](DoorFittingsDialog& t) {
            t.vl_fittings->item(kFixedBase, 1)->setText(QStringLiteral("1"));
            EXPECT_TRUE(t.confirm());
        });
        EXPECT_TRUE(d.confirm());
    });
    const double weight = obj->StaticLoadOfDoor.FittingsWPerStep[kFixedBase].Weight;
    ASSERT_TRUE(w->commitPage(obj->TypeId));
    EXPECT_EQ(obj->StaticLoadOfDoor.FittingsWPerStep[kFixedBase].Num, 1);
    EXPECT_EQ(obj->StaticLoadOfDoor.FittingsWPerStep[kFixedBase].Weight, weight);
    EXPECT_EQ(obj->StaticLoadOfDoor.FittingsWPerStep[kLinkStick].Num, 2);
}

// ---- a door scaffold of the 2022 set ----

// The frames of DoorFrameList2022 (JGJ/T 128-2019 Table B.0.1-1) and the tubes of TraitOfPoleOfDoor2022 (Table
// B.0.4), in TypeId order.
const QStringList kFrames2022{QStringLiteral("MF1219"), QStringLiteral("MF1219(Φ48)")};
const QStringList kTubes2022{
    QStringLiteral("Φ48 × 3.5"), QStringLiteral("Φ42.7 × 2.4"), QStringLiteral("Φ42 × 2.5"),
    QStringLiteral("Φ34 × 2.2"), QStringLiteral("Φ27.2 × 1.9"), QStringLiteral("Φ26.8 × 2.5"),
    QStringLiteral("Φ48 × 3.4"), QStringLiteral("Φ48 × 3.3"),   QStringLiteral("Φ42 × 2.4"),
    QStringLiteral("Φ42 × 2.3"), QStringLiteral("Φ26.8 × 2.4"), QStringLiteral("Φ26.8 × 2.3"),
};

QList<int> dataOf(const QComboBox* list)
{
    QList<int> data;
    for (int i = 0; i < list->count(); ++i) {
        data << list->itemData(i).toInt();
    }
    return data;
}

// "1号门架" made in a project of the 2022 set, page 8 shown.
class DoorPage2022Test : public PageTest<DoorFrameScaffold, DoorFrameScaffoldPage, 16>
{
protected:
    DoorPage2022Test()
        : PageTest(QStringLiteral("1号门架"), 8, kEdition2022)
    { }

    void chooseEdition(qint32 edition)
    {
        QComboBox* editions = page->editionList();
        editions->setCurrentIndex(editions->findData(edition));
    }
};

// The page's lists are those of the edition shown: the two frames of 2022 (TypeIds 0 and 2 as the items' data) and
// its twelve tubes; switching the page to 2001 lists MF1219 and MF1217 (TypeIds 0 and 1) and the six tubes of
// TraitOfPoleOfDoor, and back again. The choices made are kept across the switch.
TEST_F(DoorPage2022Test, TheFramesAndTubesListedAreThoseOfTheEditionShown)
{
    ASSERT_EQ(obj->CodeEdition, kEdition2022);
    const QStringList tubes2001 = referenceData().fillDoorPoleTypes().items;
    ASSERT_EQ(tubes2001.size(), 6);
    const struct
    {
        qint32 edition;
        QStringList frames;
        QList<int> typeIds;
        const QStringList& tubes;
    } cases[] = {
        {kEdition2022, kFrames2022, {0, 2}, kTubes2022},
        {kEdition2001, {QStringLiteral("MF1219"), QStringLiteral("MF1217")}, {0, 1}, tubes2001},
        {kEdition2022, kFrames2022, {0, 2}, kTubes2022},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition);
        chooseEdition(c.edition);
        EXPECT_EQ(itemsOf(page->list("cb_1_door")), c.frames);
        EXPECT_EQ(dataOf(page->list("cb_1_door")), c.typeIds);
        EXPECT_EQ(page->list("cb_1_door")->currentText(), QStringLiteral("MF1219")); // TypeId 0 in both
        EXPECT_EQ(itemsOf(page->list("cb_3_door")), c.tubes);
        EXPECT_EQ(itemsOf(page->list("cb_2_door")), c.tubes);
        EXPECT_EQ(page->list("cb_3_door")->currentIndex(), 2); // MF1219's Φ42 × 2.5
        EXPECT_EQ(page->list("cb_2_door")->currentIndex(), 5); // and Φ26.8 × 2.5
    }
    // a tube of 2022 only: none shown in 2001, kept, and shown again in 2022
    page->list("cb_3_door")->setCurrentIndex(7);
    chooseEdition(kEdition2001);
    EXPECT_EQ(page->list("cb_3_door")->currentIndex(), -1);
    chooseEdition(kEdition2022);
    EXPECT_EQ(page->list("cb_3_door")->currentIndex(), 7);
    ASSERT_TRUE(w->commitPage(obj->TypeId));
    EXPECT_EQ(obj->BaseParaOfDoor.StandPoleSteelTubeT, 7);
    EXPECT_TRUE(texts().isEmpty()) << texts().join('|').toStdString();
}

// Choosing MF1219(Φ48) fills its row of DoorFrameList2022: b 1200, b1 800, h0 1900, h1 1550, h2 100 and the tubes
// Φ48 × 3.5 (TypeId 0) and Φ26.8 × 2.5 (TypeId 5); the write-back stores its TypeId 2, shown again as that frame.
TEST_F(DoorPage2022Test, ChoosingTheFrameOfPhi48FillsItsRowAndStoresItsTypeId)
{
    enter("ed_La_door", QStringLiteral("1500"));
    QComboBox* types = page->list("cb_1_door");
    types->setFocus();
    QTest::keyClick(types, Qt::Key_Down);
    ASSERT_EQ(types->currentText(), QStringLiteral("MF1219(Φ48)"));
    const std::vector<std::pair<const char*, double>> row{
        {"ed_b_door", 1200},  {"ed_b1_door", 800}, {"ed_h0_door", 1900},
        {"ed_h1_door", 1550}, {"ed_h2_door", 100}, {"ed_La_door", 1500}, // the span is the scaffold's
    };
    for (const auto& [name, value] : row) {
        EXPECT_EQ(page->edit(name)->text(), QString::number(value)) << name;
    }
    EXPECT_EQ(page->list("cb_3_door")->currentText(), QStringLiteral("Φ48 × 3.5"));
    EXPECT_EQ(page->list("cb_2_door")->currentText(), QStringLiteral("Φ26.8 × 2.5"));
    EXPECT_TRUE(obj->Modified);

    ASSERT_TRUE(w->commitPage(obj->TypeId));
    const DoorFrameGeometry& b = obj->BaseParaOfDoor;
    EXPECT_EQ(b.TypeName, 2);
    EXPECT_EQ(b.b, 1200);
    EXPECT_EQ(b.b1, 800);
    EXPECT_EQ(b.H0, 1900);
    EXPECT_EQ(b.H1, 1550);
    EXPECT_EQ(b.H2, 100);
    EXPECT_EQ(b.StandPoleSteelTubeT, 0);
    EXPECT_EQ(b.StrengthPoleSteelTubeT, 5);
    showAgain();
    EXPECT_EQ(page->list("cb_1_door")->currentText(), QStringLiteral("MF1219(Φ48)"));
    EXPECT_FALSE(obj->Modified);
}

// A stored frame type the 2022 list lacks (MF1217, TypeId 1 of the 2001 list) shows no selection and is kept by
// the write-back, whatever else changed; the book, not the page, names it as unknown.
TEST_F(DoorPage2022Test, AStoredFrameTypeTheListLacksShowsNoneAndIsKept)
{
    obj->BaseParaOfDoor.TypeName = 1;
    obj->BaseParaOfDoor.b = 1219;
    showAgain();
    EXPECT_EQ(page->list("cb_1_door")->currentIndex(), -1);
    EXPECT_EQ(page->edit("ed_b_door")->text(), QStringLiteral("1219"));
    EXPECT_FALSE(obj->Modified);
    enter("ed_b_door", QStringLiteral("1250"));
    ASSERT_TRUE(w->commitPage(obj->TypeId));
    EXPECT_EQ(obj->BaseParaOfDoor.TypeName, 1);
    EXPECT_EQ(obj->BaseParaOfDoor.b, 1250);
    // in 2001 the same TypeId is MF1217
    chooseEdition(kEdition2001);
    EXPECT_EQ(page->list("cb_1_door")->currentText(), QStringLiteral("MF1217"));
    EXPECT_TRUE(texts().isEmpty()) << texts().join('|').toStdString();
}

// The foundation dialog's kc: for a door scaffold of 2022 the five rows of GroundDownRateDoor2022 (JGJ/T 128-2019
// Table 5.5.3) and 0.01 .. 1; the same door shown in 2001, and a floor-standing scaffold of 2022, keep GroundDownRate
// and 0.01 .. 2.
TEST_F(DoorPage2022Test, TheFoundationDialogListsTheKcOfTheEditionForTheDoorOnly)
{
    const QStringList door2022{QStringLiteral("碎石土、砂土（原状土）"),
                               QStringLiteral("碎石土、砂土（分层回填夯实土）"), QStringLiteral("粉土、黏土（原状土）"),
                               QStringLiteral("粉土、黏土（分层回填夯实土）"), QStringLiteral("岩石、混凝土")};
    const QStringList standard{QStringLiteral("碎石土、砂土、回填土"), QStringLiteral("粘土"),
                               QStringLiteral("岩石、混凝土")};
    QPushButton* doorButton = page->bt_GroundPara;
    w->tree()->setCurrentItem(w->rootItem());
    addObject(2, QStringLiteral("1号落地架"));
    auto* floorPage = dynamic_cast<FloorStandingScaffoldPage*>(w->page(w->pageIndex()));
    ASSERT_NE(floorPage, nullptr);
    ASSERT_EQ(dynamic_cast<CalculationObject*>(w->currentObject())->CodeEdition, kEdition2022);
    const struct
    {
        const char* node;
        qint32 edition; // chosen on the page
        QStringList items;
        int shown;         // the LowerType of the page's copy
        int chosen;        // then chosen
        const char* kc;    // what choosing it shows
        const char* above; // refused, with its message
        const char* message;
        const char* top; // accepted
    } cases[] = {
        {"1号门架", kEdition2022, door2022, 1, 2, "0.7", "1.01", "请输入 0.01 到 1 之间的数！", "1"},
        {"1号门架", kEdition2001, standard, 2, 0, "0.4", "2.01", "请输入 0.01 到 2 之间的数！", "1.5"},
        {"1号落地架", kEdition2022, standard, 0, 1, "0.5", "2.01", "请输入 0.01 到 2 之间的数！", "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        SCOPED_TRACE(c.edition);
        w->tree()->setCurrentItem(
            w->tree()->findItems(QString::fromUtf8(c.node), Qt::MatchExactly | Qt::MatchRecursive).value(0));
        ParameterPage* shown = w->page(w->pageIndex());
        shown->editionList()->setCurrentIndex(shown->editionList()->findData(c.edition));
        QPushButton* button = shown == page ? doorButton : floorPage->bt_GroundPara;
        withDialog<FoundationDialog>(button, [this, &c](FoundationDialog& d) {
            EXPECT_EQ(itemsOf(d.cb_LowerType), c.items);
            EXPECT_EQ(d.cb_LowerType->currentIndex(), c.shown);
            d.cb_LowerType->setCurrentIndex(c.chosen);
            EXPECT_EQ(d.ed_LowerMod->text(), QString::fromUtf8(c.kc));
            home.messages().clear();
            d.ed_LowerMod->setText(QString::fromUtf8(c.above));
            EXPECT_FALSE(d.confirm());
            EXPECT_EQ(texts(), QStringList{QString::fromUtf8(c.message)});
            home.messages().clear();
            d.ed_LowerMod->setText(QString::fromUtf8(c.top));
            EXPECT_TRUE(d.confirm());
            EXPECT_DOUBLE_EQ(d.ground().Kc, *textToReal(QString::fromUtf8(c.top)));
            EXPECT_EQ(d.ground().LowerType, c.chosen);
        });
        ASSERT_TRUE(w->commitPage(w->currentObject()->TypeId));
    }
    EXPECT_EQ(obj->GroundWorkPara.LowerType, 0);
    EXPECT_DOUBLE_EQ(obj->GroundWorkPara.Kc, 1.5);
}

// The load dialog of 2022: the tubes of Table B.0.4; a city's w0 the 10-year value of Wo2022, shown also for the city
// stored; μz that of Uz2022 at the erection height typed on the page and the terrain class, read only and never
// stored. The same dialog, the page switched to 2001, is the 2001 dialog again.
TEST_F(DoorPage2022Test, TheLoadDialogShowsTheWindAndTubesOf2022)
{
    ASSERT_EQ(obj->WindLoad.Coarse, 2);
    ASSERT_DOUBLE_EQ(obj->WindLoad.Uz, 1);
    enter("ed_1_door", QStringLiteral("24"));
    withDialog<DoorLoadDialog>(page->bt_LoadPara, [](DoorLoadDialog& d) {
        EXPECT_EQ(itemsOf(d.cb_1), kTubes2022);
        EXPECT_EQ(itemsOf(d.cb_2), kTubes2022);
        EXPECT_TRUE(d.ed_uz->isReadOnly());
        EXPECT_EQ(d.ed_uz->text(), QStringLiteral("0.88")); // 24 m reads the 30 m row, class C
        d.cb_coarse->setCurrentIndex(0);
        EXPECT_EQ(d.ed_uz->text(), QStringLiteral("1.67"));
        d.cb_province->setCurrentIndex(d.cb_province->findText(QStringLiteral("浙江")));
        EXPECT_EQ(d.CB_district->currentText(), QStringLiteral("杭州市"));
        EXPECT_EQ(d.ed_wo->text(), QStringLiteral("0.3"));
        d.CB_district->setCurrentIndex(d.CB_district->findText(QStringLiteral("临安县天目山")));
        EXPECT_EQ(d.ed_wo->text(), QStringLiteral("0.55"));
        d.cb_1->setCurrentIndex(7);
        d.cb_2->setCurrentIndex(11);
        EXPECT_TRUE(d.confirm());
    });
    ASSERT_TRUE(w->commitPage(obj->TypeId));
    EXPECT_DOUBLE_EQ(obj->WindLoad.Uz, 1); // the book reads μz itself
    EXPECT_EQ(obj->WindLoad.Coarse, 0);
    EXPECT_DOUBLE_EQ(obj->WindLoad.Wo, 0.55);
    EXPECT_EQ(obj->WindLoad.District, QStringLiteral("临安县天目山"));
    EXPECT_EQ(obj->StaticLoadOfDoor.BridgingT, 7);
    EXPECT_EQ(obj->StaticLoadOfDoor.HorStrengthPoleT, 11);

    // a city stored with the w0 of another table shows the value the 2022 book uses
    obj->WindLoad.District = QStringLiteral("平湖县乍浦");
    obj->WindLoad.Wo = 0.45;
    showAgain();
    withDialog<DoorLoadDialog>(page->bt_LoadPara, [](DoorLoadDialog& d) {
        EXPECT_EQ(d.CB_district->currentText(), QStringLiteral("平湖县乍浦"));
        EXPECT_EQ(d.ed_wo->text(), QStringLiteral("0.35"));
        EXPECT_EQ(d.ed_uz->text(), QStringLiteral("1.67")); // 24 m stored, class A
        d.QDialog::reject();
    });

    // the page switched to 2001: the same dialog computes and stores μz, lists six tubes and takes w0 from Wo
    chooseEdition(kEdition2001);
    withDialog<DoorLoadDialog>(page->bt_LoadPara, [](DoorLoadDialog& d) {
        EXPECT_FALSE(d.ed_uz->isReadOnly());
        EXPECT_EQ(d.ed_uz->text(), QStringLiteral("1"));
        EXPECT_EQ(d.ed_wo->text(), QStringLiteral("0.45"));
        EXPECT_EQ(d.cb_1->count(), 6);
        EXPECT_EQ(d.cb_1->currentIndex(), -1); // Φ48 × 3.3 is not a 2001 tube: kept
        d.CB_district->setCurrentIndex(d.CB_district->findText(QStringLiteral("临安县天目山")));
        EXPECT_EQ(d.ed_wo->text(), QStringLiteral("0.75"));
        d.cb_coarse->setCurrentIndex(1);
        EXPECT_EQ(d.ed_uz->text(), QStringLiteral("1.42"));
        EXPECT_TRUE(d.confirm());
    });
    ASSERT_TRUE(w->commitPage(obj->TypeId));
    EXPECT_DOUBLE_EQ(obj->WindLoad.Uz, 1.42);
    EXPECT_EQ(obj->StaticLoadOfDoor.BridgingT, 7);
    EXPECT_EQ(obj->CodeEdition, kEdition2001);
    EXPECT_TRUE(texts().isEmpty()) << texts().join('|').toStdString();
}

} // namespace

using namespace ScreenshotTests;

// With YUNSHAN_SCREENSHOT_DIR set: the door page in its project window, its load dialog and the fittings table.
TEST(Screenshots, DoorPageAndDialogs)
{
    const QString dir = screenshotDir();
    if (dir.isEmpty()) {
        GTEST_SKIP() << "YUNSHAN_SCREENSHOT_DIR not set";
    }
    ScreenshotProject shots(dir);
    shots.addObject(16, QStringLiteral("5号楼门架"));
    EXPECT_TRUE(shots.save(shots.main, "door-page.png"));
    auto* door = dynamic_cast<DoorFrameScaffold*>(shots.w->currentObject());
    ASSERT_NE(door, nullptr);
    DoorLoadDialogUse use;
    use.erectionHeightText = [] { return QStringLiteral("40"); };
    DoorLoadDialog loads(door->WindLoad, door->LiveLoad, door->OtherLoad, door->StaticLoadOfDoor, use, &shots.main);
    EXPECT_TRUE(shots.save(loads, "dialog-door-loads.png"));
    DoorFittingsDialog fittings(door->StaticLoadOfDoor.FittingsWPerStep, {}, &shots.main);
    EXPECT_TRUE(shots.save(fittings, "dialog-door-fittings.png"));
}

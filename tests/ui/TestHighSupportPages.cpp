#include "PageTestSupport.h"
#include "ScreenshotSupport.h"
#include "calc/CalcKinds.h"
#include "calc/formwork/BeamHighSupport.h"
#include "calc/formwork/SlabHighSupport.h"
#include "core/CodeEdition.h"
#include "core/Project.h"
#include "ui/InputChecks.h"
#include "ui/MainWindow.h"
#include "ui/ProjectWindow.h"
#include "ui/ShellDialogs.h"
#include "ui/formwork/BeamHighSupportPage.h"
#include "ui/formwork/FormworkLoadDialog.h"
#include "ui/formwork/SlabHighSupportPage.h"
#include "ui/formwork/TimberDialog.h"
#include "ui/formwork/TimberHintDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using namespace PageTests;

const QString kTimberSpacingRefused = QStringLiteral("该项数据不能大于脚手架纵距或者跨度方向间距！");
const QString kTubeSpacingRefused = QStringLiteral("该项数据不能大于脚手架纵距！");
const QString kWidthRefused = QStringLiteral("梁截面宽度不能超过梁两侧立柱间距！");
const QString kDepthRefused = QStringLiteral("梁截面高度不能超过脚手架搭设高度！");

// Types `text` key by key, Chinese included.
void typeText(QWidget* target, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
}

// A project window with one object of `Kind` (defaults of a new object), its page (index Kind - 1) shown.
template<class Object, class Page, int Kind> class HighSupportTest : public PageTest<Object, Page, Kind>
{
protected:
    HighSupportTest()
        : PageTest<Object, Page, Kind>(QStringLiteral("1号高支撑"), Kind - 1)
    { }
};

using SlabHighPageTest = HighSupportTest<SlabHighSupport, SlabHighSupportPage, 6>;
using BeamHighPageTest = HighSupportTest<BeamHighSupport, BeamHighSupportPage, 7>;

// Every control of the slab high support's page: shown from the object without marking it, each edit held to its
// range, every accepted entry and choice reaching its key at the write-back.
TEST_F(SlabHighPageTest, EachControlChecksItsEntryAndReachesItsKey)
{
    EXPECT_EQ(page->objectName(), QStringLiteral("ts_setHighBoard"));
    EXPECT_EQ(page->edit("ed_hs_bg")->text(), QStringLiteral("20"));
    EXPECT_EQ(page->edit("Ed_IntervalDistance")->text(), QStringLiteral("300"));
    EXPECT_EQ(page->list("cb_SupportMode")->currentText(), QStringLiteral("方木支撑"));
    EXPECT_EQ(page->list("cbfastenerType_Board")->currentText(), QStringLiteral("单扣件"));
    EXPECT_GT(page->list("cb_TubeType_bg")->count(), 1);
    EXPECT_FALSE(obj->Modified);

    const EditCase cases[] = {
        {"ed_lb_bg", "ExParam.Lb", "1.5", 1.5, "3.5", "请输入 0.1 到 3 之间的数！"},
        {"ed_la_bg", "ExParam.La", "0.9", 0.9, "2.1", "请输入 0.1 到 2 之间的数！"},
        {"ed_h_bg", "ExParam.h", "1.5", 1.5, "0.05", "请输入 0.1 到 2 之间的数！"},
        {"ed_StandOuterLen_bg", "ExParam.StandPoleOuterLen", "0.09", 0.09, "0.08", "请输入 0.09 到 1 之间的数！"},
        {"ed_hs_bg", "ExParam.high", "4.01", 4.01, "0.5", "请输入 1 到 100 之间的数！"},
        {"Ed_IntervalDistance", "ExParam.BoardSupportDistance", "250", 250, "40", "请输入 50 到 800 之间的整数！"},
        {"edfasternerCoefficient_hb", "ExParam.fasternerCoefficient", "0.9", 0.9, "1.5",
         "请输入 0.001 到 1 之间的数！"},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.control);
        home.messages().clear();
        QLineEdit* e = enter(c.control, QString::fromUtf8(c.rejected));
        EXPECT_EQ(texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(e->hasFocus());
        home.messages().clear();
        enter(c.control, QString::fromUtf8(c.accepted));
        EXPECT_TRUE(texts().isEmpty());
    }
    page->list("cb_TubeType_bg")->setCurrentIndex(2);
    page->list("cb_SupportMode")->setCurrentIndex(1);
    page->list("cbfastenerType_Board")->setCurrentIndex(1);
    EXPECT_EQ(obj->ExParam.Lb, 1.2); // nothing before the write-back
    EXPECT_TRUE(obj->Modified);

    ASSERT_TRUE(w->commitPage(obj->TypeId));
    EXPECT_FALSE(obj->Modified);
    for (const EditCase& c : cases) {
        EXPECT_DOUBLE_EQ(realOf(QString::fromUtf8(c.key)), c.expected) << c.control;
    }
    EXPECT_EQ(realOf(QStringLiteral("ExParam.TubeType")), 2);
    EXPECT_EQ(realOf(QStringLiteral("ExParam.BoardSupportFormType")), 1);
    EXPECT_EQ(realOf(QStringLiteral("ExParam.fastenerType")), 1);

    // shown again from the object: what was written back
    w->tree()->setCurrentItem(w->rootItem());
    w->tree()->setCurrentItem(w->rootItem()->child(0));
    EXPECT_EQ(page->edit("ed_lb_bg")->text(), QStringLiteral("1.5"));
    EXPECT_EQ(page->list("cb_SupportMode")->currentIndex(), 1);
}

// Here the 纵距 is Lb: the board tubes' spacing stays below it (not below the 横距 La), on leaving the edit and
// again at the write-back, where a 纵距 made smaller afterwards stops the book and leaves the object as it was.
TEST_F(SlabHighPageTest, BoardTubeSpacingStaysBelowTheLongitudinalSpacingLb)
{
    enter("ed_la_bg", QStringLiteral("0.5"));
    enter("ed_lb_bg", QStringLiteral("0.7"));
    struct Case
    {
        const char* entry;
        QString message; // empty: accepted
    };
    const Case cases[] = {
        {"700", kTubeSpacingRefused},
        {"699", QString()}, // above the 横距 in mm
        {"250.5", QStringLiteral("请输入一个整数，或超出数据范围！")},
        {"", QStringLiteral("输入不能为空！")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        home.messages().clear();
        QLineEdit* e = enter("Ed_IntervalDistance", QString::fromUtf8(c.entry));
        if (c.message.isEmpty()) {
            EXPECT_TRUE(texts().isEmpty()) << texts().join('|').toStdString();
        } else {
            EXPECT_EQ(texts(), QStringList{c.message});
            EXPECT_TRUE(e->hasFocus());
        }
    }
    enter("Ed_IntervalDistance", QStringLiteral("650"));
    enter("ed_lb_bg", QStringLiteral("0.6"));
    home.messages().clear();
    calculate();
    EXPECT_EQ(texts(), QStringList{kTubeSpacingRefused});
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(obj->ExParam.Lb, 1.2);
    EXPECT_TRUE(obj->Modified);

    enter("ed_lb_bg", QStringLiteral("1.2"));
    home.messages().clear();
    calculate();
    EXPECT_TRUE(texts().isEmpty()) << texts().join('|').toStdString();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(obj->ExParam.BoardSupportDistance, 650);
    EXPECT_EQ(obj->ExParam.La, 0.5);
}

// The board support chosen enables 木方参数 for timber only and shows its picture on the page and in 板高支撑简图.
TEST_F(SlabHighPageTest, BoardSupportChoiceSetsTheTimberButtonAndThePicture)
{
    struct Case
    {
        int index;
        bool timber;
        QString picture;
    };
    const Case cases[] = {
        {1, false, QStringLiteral("HighBoard/SlabHigh5.bmp")},
        {2, true, QStringLiteral("HighBoard/板高支架圆木支撑.bmp")},
        {0, true, QStringLiteral("HighBoard/板高支架方木支撑.bmp")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        page->list("cb_SupportMode")->setCurrentIndex(c.index);
        EXPECT_EQ(page->bt_WoodPara->isEnabled(), c.timber);
        EXPECT_EQ(page->shownPicture(), c.picture);
        EXPECT_FALSE(page->img_BoardSupport->pixmap().isNull());
        page->bt_Diagram->click();
        EXPECT_NE(shownPictureWindow(QStringLiteral("板高支撑简图")), nullptr);
    }
    EXPECT_TRUE(texts().isEmpty()) << texts().join('|').toStdString(); // every picture was found
    EXPECT_TRUE(obj->Modified);
}

// The timber dialog arranged by the board support, its spacing below the page's 纵距 Lb as typed; the load dialog
// with the page's caption. Both copies reach the object at the write-back, which lets the dialogs go; leaving the
// page without writing back loses what they held.
TEST_F(SlabHighPageTest, TimberAndLoadDialogsReachTheObjectOnlyThroughTheWriteBack)
{
    enter("ed_lb_bg", QStringLiteral("0.9"));
    enter("ed_la_bg", QStringLiteral("1.5"));
    withDialog<TimberDialog>(page->bt_WoodPara, [this](TimberDialog& d) {
        EXPECT_TRUE(d.Ed_Width->isVisible());
        EXPECT_FALSE(d.ed_diameter->isVisible());
        home.messages().clear();
        leaveWith(d.Ed_IntervalDistance, QStringLiteral("900"));
        EXPECT_EQ(texts(), QStringList{kTimberSpacingRefused});
        EXPECT_FALSE(d.confirm());
        d.Ed_IntervalDistance->setText(QStringLiteral("450"));
        d.Ed_Width->setText(QStringLiteral("60"));
        EXPECT_TRUE(d.confirm());
    });
    page->list("cb_SupportMode")->setCurrentIndex(2);
    withDialog<TimberDialog>(page->bt_WoodPara, [](TimberDialog& d) {
        EXPECT_FALSE(d.Ed_Width->isVisible());
        EXPECT_TRUE(d.ed_diameter->isVisible());
        EXPECT_EQ(d.Ed_IntervalDistance->text(), QStringLiteral("450")); // the dialog is kept with its copy
        d.ed_diameter->setText(QStringLiteral("120"));
        EXPECT_TRUE(d.confirm());
    });
    withDialog<FormworkLoadDialog>(page->bt_LoadPara, [](FormworkLoadDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("板高支撑荷载参数设置"));
        EXPECT_EQ(d.ed3->text(), QStringLiteral("0.2"));
        d.ed3->setText(QStringLiteral("0.25"));
        EXPECT_TRUE(d.confirm());
    });
    EXPECT_EQ(obj->Wood.IntervalDistance, 300);
    EXPECT_EQ(obj->LoadParam.HeightOfFloorBoard, 0.2);

    calculate();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(obj->Wood.IntervalDistance, 450);
    EXPECT_EQ(obj->Wood.SectionWidth, 60);
    EXPECT_EQ(obj->Wood.Diameter, 120);
    EXPECT_EQ(obj->LoadParam.HeightOfFloorBoard, 0.25);
    EXPECT_EQ(page->woodDialog(), nullptr);
    EXPECT_EQ(page->loadDialog(), nullptr);

    // made again from the object; then the page is left with No to the save question
    withDialog<FormworkLoadDialog>(page->bt_LoadPara, [](FormworkLoadDialog& d) {
        EXPECT_EQ(d.ed3->text(), QStringLiteral("0.25"));
        d.ed3->setText(QStringLiteral("0.3"));
        EXPECT_TRUE(d.confirm());
    });
    home.messages().queueAnswer(Messages::Answer::No);
    w->tree()->setCurrentItem(w->rootItem());
    EXPECT_EQ(obj->LoadParam.HeightOfFloorBoard, 0.25);
    EXPECT_EQ(page->loadDialog(), nullptr);
}

// Every control of the beam high support's page, each edit held to its range, every entry and choice reaching its
// key at the write-back; the beam segment's text is free.
TEST_F(BeamHighPageTest, EachControlChecksItsEntryAndReachesItsKey)
{
    EXPECT_EQ(page->objectName(), QStringLiteral("ts_SetGirder"));
    EXPECT_EQ(page->list("cb_sup_grider")->count(), 11);
    EXPECT_EQ(page->list("cb_sup_grider")->currentText(), QStringLiteral("无承重立杆，木方垂直梁截面"));
    EXPECT_EQ(page->edit("ed_la_grider")->text(), QStringLiteral("1.2"));
    EXPECT_EQ(page->edit("Ed3_grider")->text(), QStringLiteral("1"));
    EXPECT_GT(page->list("cb_tubeType_grider")->count(), 1);
    EXPECT_FALSE(obj->Modified);

    page->list("cb_sup_grider")->setCurrentIndex(3); // a layout that reads the number of tubes
    const EditCase cases[] = {
        {"ed_lb_grider", "Scaffoldpara.lb", "0.9", 0.9, "2.1", "请输入 0.1 到 2 之间的数！"},
        {"ed_h_grider", "Scaffoldpara.h", "1.5", 1.5, "0.3", "请输入 0.4 到 2 之间的数！"},
        {"ed_la_grider", "Scaffoldpara.la", "1.6", 1.6, "5.5", "请输入 0.1 到 5 之间的数！"},
        {"ed_a_grider", "Scaffoldpara.a", "0.2", 0.2, "0.005", "请输入 0.01 到 1 之间的数！"},
        {"ed_high_grider", "Scaffoldpara.High", "4", 4, "0.5", "请输入 1 到 100 之间的数！"},
        {"ed_sh_grider", "Scaffoldpara.LbOfShpole", "0.6", 0.6, "2.5", "请输入 0.01 到 2 之间的数！"},
        {"edfasternerCoefficient_hg", "Scaffoldpara.fasternerCoefficient", "0.9", 0.9, "1.5",
         "请输入 0.001 到 1 之间的数！"},
        {"Ed1_grider", "Loadpara.DeadWeightOfFormWorkAndWood", "0.5", 0.5, "6", "请输入 0.01 到 5 之间的数！"},
        {"Ed2_grider", "Loadpara.DeadWeightOfSteelAndConcrete", "26", 26, "19", "请输入 20 到 50 之间的数！"},
        {"Ed3_grider", "Loadpara.b", "0.4", 0.4, "0.04", "请输入 0.05 到 5 之间的数！"},
        {"Ed4_grider", "Loadpara.d", "0.9", 0.9, "3.5", "请输入 0.1 到 3 之间的数！"},
        {"Ed5_grider", "Loadpara.ConcreteDumpSTD", "4", 4, "6", "请输入 1 到 5 之间的数！"},
        {"Ed6_grider", "Loadpara.ConstructStd", "2.5", 2.5, "11", "请输入 1 到 10 之间的数！"},
        {"ed_NumberOfPole", "Loadpara.NumberOfPole", "15", 15, "16", "请输入 2 到 15 之间的整数！"},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.control);
        home.messages().clear();
        QLineEdit* e = enter(c.control, QString::fromUtf8(c.rejected));
        EXPECT_EQ(texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(e->hasFocus());
        home.messages().clear();
        enter(c.control, QString::fromUtf8(c.accepted));
        EXPECT_TRUE(texts().isEmpty());
    }
    // the beam segment takes any text, the numeric edits digits and the point only
    QLineEdit* segment = page->edit("ed_num_High");
    segment->setFocus();
    typeText(segment, QStringLiteral("KL-3 (2-8轴) #1"));
    EXPECT_EQ(segment->text(), QStringLiteral("KL-3 (2-8轴) #1"));
    QLineEdit* step = page->edit("ed_h_grider");
    step->clear();
    typeText(step, QStringLiteral("1.2m轴"));
    EXPECT_EQ(step->text(), QStringLiteral("1.2"));
    page->list("cb_tubeType_grider")->setCurrentIndex(1);
    page->list("cbfastenerType_Girder")->setCurrentIndex(1);
    EXPECT_EQ(obj->ScaffoldPara.lb, 1.2); // nothing before the write-back

    ASSERT_TRUE(w->commitPage(obj->TypeId));
    EXPECT_FALSE(obj->Modified);
    for (const EditCase& c : cases) {
        if (qstrcmp(c.control, "ed_h_grider") != 0) {
            EXPECT_DOUBLE_EQ(realOf(QString::fromUtf8(c.key)), c.expected) << c.control;
        }
    }
    EXPECT_EQ(realOf(QStringLiteral("Scaffoldpara.h")), 1.2);
    EXPECT_EQ(realOf(QStringLiteral("Scaffoldpara.LayTypeOfSupportFrame")), 3);
    EXPECT_EQ(realOf(QStringLiteral("Scaffoldpara.TubeType")), 1);
    EXPECT_EQ(realOf(QStringLiteral("Scaffoldpara.fastenerType")), 1);
    EXPECT_EQ(valueOf(QStringLiteral("Scaffoldpara.GirderNum")).toText(), QStringLiteral("KL-3 (2-8轴) #1"));

    w->tree()->setCurrentItem(w->rootItem());
    w->tree()->setCurrentItem(w->rootItem()->child(0));
    EXPECT_EQ(page->edit("ed_num_High")->text(), QStringLiteral("KL-3 (2-8轴) #1"));
    EXPECT_EQ(page->edit("ed_NumberOfPole")->text(), QStringLiteral("15"));
    EXPECT_EQ(page->list("cb_sup_grider")->currentIndex(), 3);
}

// The layout chosen marks the object, enables the number of added tubes only where the layout reads it, and shows
// its picture on the page and in 梁高支撑简图; every layout's picture exists.
TEST_F(BeamHighPageTest, LayoutChoiceEnablesItsControlsAndShowsItsPicture)
{
    const QStringList pictures{
        QStringLiteral("HighGirder/BeamHigh1.bmp"),        QStringLiteral("HighGirder/BeamHigh2.bmp"),
        QStringLiteral("HighGirder/BeamHigh3.bmp"),        QStringLiteral("HighGirder/BeamHigh4.bmp"),
        QStringLiteral("HighGirder/BeamHigh5.bmp"),        QStringLiteral("HighGirder/BeamHigh6.bmp"),
        QStringLiteral("HighGirder/BeamHigh7.bmp"),        QStringLiteral("HighGirder/无承重立杆支撑.bmp"),
        QStringLiteral("HighGirder/一根承重立杆支撑.bmp"), QStringLiteral("HighGirder/梁高圆木两根支撑.bmp"),
        QStringLiteral("HighGirder/多根承重立杆支撑.bmp"),
    };
    for (int layout : {10, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}) {
        SCOPED_TRACE(layout);
        page->list("cb_sup_grider")->setCurrentIndex(layout);
        const bool poles = layout == 3 || layout == 6 || layout == 10;
        EXPECT_EQ(page->edit("ed_NumberOfPole")->isEnabled(), poles);
        EXPECT_EQ(page->shownPicture(), pictures[layout]);
        EXPECT_FALSE(page->img_Layout->pixmap().isNull());
        page->bt_Diagram->click();
        EXPECT_NE(shownPictureWindow(QStringLiteral("梁高支撑简图")), nullptr);
    }
    EXPECT_TRUE(texts().isEmpty()) << texts().join('|').toStdString();
    EXPECT_TRUE(obj->Modified);
}

// The beam stays within the columns beside it and below the support's height: on leaving its edits (B = la is
// allowed) and again at the write-back, when la or the height was made smaller afterwards.
TEST_F(BeamHighPageTest, TheBeamStaysWithinTheColumnsAndBelowTheHeight)
{
    struct Case
    {
        const char* control;
        const char* entry;
        QString message; // empty: accepted
    };
    const Case cases[] = {
        {"Ed3_grider", "1.3", kWidthRefused}, {"Ed3_grider", "1.2", QString()},     {"Ed4_grider", "2.5", QString()},
        {"ed_high_grider", "2", QString()},   {"Ed4_grider", "2.5", kDepthRefused}, {"Ed4_grider", "2", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + c.entry);
        home.messages().clear();
        QLineEdit* e = enter(c.control, QString::fromUtf8(c.entry));
        if (c.message.isEmpty()) {
            EXPECT_TRUE(texts().isEmpty()) << texts().join('|').toStdString();
        } else {
            EXPECT_EQ(texts(), QStringList{c.message});
            EXPECT_TRUE(e->hasFocus());
        }
    }
    enter("ed_la_grider", QStringLiteral("1.1"));
    home.messages().clear();
    calculate();
    EXPECT_EQ(texts(), QStringList{kWidthRefused});
    EXPECT_TRUE(page->edit("Ed3_grider")->hasFocus());
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(obj->ScaffoldPara.la, 1.2);
    EXPECT_EQ(obj->LoadPara.b, 1.0);
    EXPECT_TRUE(obj->Modified);

    enter("Ed3_grider", QStringLiteral("1.1"));
    enter("ed_high_grider", QStringLiteral("1.5"));
    home.messages().clear();
    calculate();
    EXPECT_EQ(texts(), QStringList{kDepthRefused});
    EXPECT_EQ(reports, 0);

    enter("Ed4_grider", QStringLiteral("1.5"));
    home.messages().clear();
    ASSERT_TRUE(w->commitPage(obj->TypeId));
    EXPECT_TRUE(texts().isEmpty()) << texts().join('|').toStdString();
    EXPECT_EQ(obj->LoadPara.b, 1.1);
    EXPECT_EQ(obj->LoadPara.d, 1.5);
    EXPECT_EQ(obj->ScaffoldPara.High, 1.5);
}

// A number of added tubes out of range (from a file) is not refused while the layout does not read it, and is kept;
// a layout that reads it refuses it.
TEST_F(BeamHighPageTest, AStoredNumberOfTubesTheLayoutDoesNotReadIsKept)
{
    obj->LoadPara.NumberOfPole = 0;
    w->refreshPage(obj);
    EXPECT_FALSE(page->edit("ed_NumberOfPole")->isEnabled());
    page->list("cb_sup_grider")->setCurrentIndex(1);
    ASSERT_TRUE(w->commitPage(obj->TypeId));
    EXPECT_TRUE(texts().isEmpty()) << texts().join('|').toStdString();
    EXPECT_EQ(obj->LoadPara.NumberOfPole, 0);
    EXPECT_EQ(obj->ScaffoldPara.LayTypeOfSupportFrame, 1);

    page->list("cb_sup_grider")->setCurrentIndex(6);
    EXPECT_FALSE(w->commitPage(obj->TypeId));
    EXPECT_EQ(texts(), QStringList{QStringLiteral("请输入 2 到 15 之间的整数！")});
    EXPECT_EQ(obj->ScaffoldPara.LayTypeOfSupportFrame, 1);
}

// 梁底木方参数: the timber dialog arranged by the layout chosen on the page (the spacing for the battens along the
// beam only, the diameter for round timber), the spacing below the span-direction spacing as typed, battens of
// 10 mm at least; its copy reaches the object at the write-back.
TEST_F(BeamHighPageTest, TimberDialogFollowsTheLayoutAndReachesTheObjectAtTheWriteBack)
{
    struct Case
    {
        int layout;
        bool spacing; // enabled
        bool round;
    };
    for (const Case& c : {Case{0, false, false}, Case{5, true, false}, Case{9, false, true}, Case{4, true, false}}) {
        SCOPED_TRACE(c.layout);
        page->list("cb_sup_grider")->setCurrentIndex(c.layout);
        withDialog<TimberDialog>(page->bt_WoodPara, [&c](TimberDialog& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("木方参数设置"));
            EXPECT_EQ(d.Ed_IntervalDistance->isEnabled(), c.spacing);
            EXPECT_EQ(d.Ed_Width->isVisible(), !c.round);
            EXPECT_EQ(d.Ed_Height->isVisible(), !c.round);
            EXPECT_EQ(d.ed_diameter->isVisible(), c.round);
        });
    }
    enter("ed_lb_grider", QStringLiteral("0.8"));
    withDialog<TimberDialog>(page->bt_WoodPara, [this](TimberDialog& d) {
        home.messages().clear();
        leaveWith(d.Ed_IntervalDistance, QStringLiteral("800"));
        d.Ed_IntervalDistance->setText(QStringLiteral("400")); // corrected before the focus moves on
        leaveWith(d.Ed_Width, QStringLiteral("8"));
        EXPECT_EQ(texts(), (QStringList{kTimberSpacingRefused, QStringLiteral("请输入 10 到 1000 之间的数！")}));
        d.Ed_Width->setText(QStringLiteral("60"));
        EXPECT_TRUE(d.confirm());
    });
    EXPECT_EQ(obj->Wood.IntervalDistance, 300);
    ASSERT_TRUE(w->commitPage(obj->TypeId));
    EXPECT_EQ(obj->Wood.IntervalDistance, 400);
    EXPECT_EQ(obj->Wood.SectionWidth, 60);
    EXPECT_EQ(obj->ScaffoldPara.LayTypeOfSupportFrame, 4);
    EXPECT_EQ(page->woodDialog(), nullptr);
}

// A project window on which objects of the three formwork supports' kinds are added one after another.
class SupportFramePagesTest : public ProjectWindowTest
{
};

// The scissor bracing and the frame's width B of the pages of kinds 5, 6 and 7, in either edition: shown from the
// object beside the frame's height, B held to 0–1000 m on leaving it and again at the write-back (which then leaves
// the object as it was), an empty B written as 0 (not entered), both reaching their keys and shown again.
TEST_F(SupportFramePagesTest, BracingAndFrameWidthLoadCheckAndWriteBack)
{
    const QString rangeRefused = QStringLiteral("请输入 0 到 1000 之间的数！");
    const struct
    {
        int kind;
        const char* bracing;
        const char* width;
        const char* height; // the frame's height, in the same group
        QString prefix;     // of the keys
    } kinds[] = {
        {5, "cb_BracingType", "ed_FrameWidth", "ed_HS", QStringLiteral("ExParam.")},
        {6, "cb_BracingType_bg", "ed_FrameWidth_bg", "ed_hs_bg", QStringLiteral("ExParam.")},
        {7, "cb_BracingType_grider", "ed_FrameWidth_grider", "ed_high_grider", QStringLiteral("Scaffoldpara.")},
    };
    int added = 0;
    for (const auto& k : kinds) {
        for (const qint32 edition : {kEdition2001, kEdition2022}) {
            SCOPED_TRACE(QStringLiteral("kind %1, edition %2").arg(k.kind).arg(edition).toStdString());
            w->tree()->setCurrentItem(w->rootItem());
            w->project().CodeEdition = edition;
            addObject(k.kind, QStringLiteral("%1号支架").arg(++added));
            ProjectObject* obj = w->currentObject();
            ASSERT_NE(obj, nullptr);
            ASSERT_EQ(w->pageIndex(), k.kind - 1);
            QWidget* page = w->page(k.kind - 1);
            const QString bracingKey = k.prefix + QStringLiteral("BracingType");
            const QString widthKey = k.prefix + QStringLiteral("FrameWidth");
            auto stored = [obj](const QString& key) { return *obj->bindings().find(key)->get(*obj).toReal(); };
            ASSERT_TRUE(obj->bindings().find(bracingKey)->set(*obj, PropValue(qint32{1})));
            ASSERT_TRUE(obj->bindings().find(widthKey)->set(*obj, PropValue(12.5)));
            w->refreshPage(obj);

            auto* bracing = page->findChild<QComboBox*>(QString::fromLatin1(k.bracing));
            auto* width = page->findChild<QLineEdit*>(QString::fromLatin1(k.width));
            ASSERT_NE(bracing, nullptr);
            ASSERT_NE(width, nullptr);
            EXPECT_TRUE(bracing->isVisible());
            EXPECT_TRUE(width->isVisible());
            EXPECT_EQ(width->parentWidget(),
                      page->findChild<QLineEdit*>(QString::fromLatin1(k.height))->parentWidget());
            auto captionOf = [page](const QWidget* control) {
                for (const QLabel* label : page->findChildren<QLabel*>()) {
                    if (label->buddy() == control) {
                        return label->text();
                    }
                }
                return QString();
            };
            EXPECT_EQ(captionOf(bracing), QStringLiteral("剪刀撑设置:"));
            EXPECT_EQ(captionOf(width), QStringLiteral("架体宽度B(m):"));
            EXPECT_EQ(itemsOf(bracing), (QStringList{QStringLiteral("普通型"), QStringLiteral("加强型")}));
            EXPECT_EQ(bracing->currentIndex(), 1);
            EXPECT_EQ(width->text(), QStringLiteral("12.5"));
            EXPECT_FALSE(obj->Modified);

            const struct
            {
                const char* entry;
                QString message; // empty: accepted
            } entries[] = {
                {"1000.01", rangeRefused}, {"1.2.3", QStringLiteral("输入数据出错，或超出数据范围！")},
                {"1000", QString()},       {"0", QString()},
                {"", QString()}, // not entered
                {"36.5", QString()},
            };
            for (const auto& e : entries) {
                SCOPED_TRACE(e.entry);
                home.messages().clear();
                enterInto(width, QString::fromUtf8(e.entry));
                if (e.message.isEmpty()) {
                    EXPECT_TRUE(texts().isEmpty()) << texts().join('|').toStdString();
                    EXPECT_FALSE(hasInputError());
                } else {
                    EXPECT_EQ(texts(), QStringList{e.message});
                    EXPECT_TRUE(width->hasFocus());
                    EXPECT_TRUE(hasInputError());
                }
            }

            // typed over without leaving the edit: the write-back refuses it and the object keeps its values
            typeOver(width, QStringLiteral("2000"));
            bracing->setCurrentIndex(0);
            home.messages().clear();
            EXPECT_FALSE(w->commitPage(obj->TypeId));
            EXPECT_EQ(texts(), QStringList{rangeRefused});
            EXPECT_EQ(stored(bracingKey), 1);
            EXPECT_EQ(stored(widthKey), 12.5);
            EXPECT_TRUE(obj->Modified);

            typeOver(width, QString());
            home.messages().clear();
            ASSERT_TRUE(w->commitPage(obj->TypeId));
            EXPECT_TRUE(texts().isEmpty()) << texts().join('|').toStdString();
            EXPECT_EQ(stored(bracingKey), 0);
            EXPECT_EQ(stored(widthKey), 0);
            w->refreshPage(obj);
            EXPECT_EQ(width->text(), QStringLiteral("0"));

            enterInto(width, QStringLiteral("36.5"));
            bracing->setCurrentIndex(1);
            ASSERT_TRUE(w->commitPage(obj->TypeId));
            EXPECT_FALSE(obj->Modified);
            EXPECT_EQ(stored(bracingKey), 1);
            EXPECT_EQ(stored(widthKey), 36.5);
            w->refreshPage(obj);
            EXPECT_EQ(bracing->currentIndex(), 1);
            EXPECT_EQ(width->text(), QStringLiteral("36.5"));
        }
    }
}

// A project window dropped while an edit of a formwork family's page holds a refused entry and the focus: the
// focus leaves the edit as the page is destroyed, and no check runs on the half-destroyed page (it crashed).
TEST(FormworkFamilyPages, ADroppedWindowRunsNoCheckOfTheEditLeft)
{
    const struct
    {
        int kind;
        const char* edit;
    } cases[] = {{5, "ed_lb"}, {6, "ed_lb_bg"}, {7, "Ed3_grider"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TempHome home;
        registerCalculationKinds();
        shellDialogs().editAttributes = [](Project& p, QWidget*) {
            p.prjname = QStringLiteral("滨江花园");
            return true;
        };
        const int kind = c.kind;
        shellDialogs().chooseNewObject = [kind](QWidget*) {
            return std::optional<ShellDialogs::NewObject>(ShellDialogs::NewObject{kind, QStringLiteral("1号")});
        };
        MainWindow main{MainWindow::RunMode::Standalone};
        main.show();
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        main.command(QStringLiteral("Act_NewPrj"))->trigger();
        ProjectWindow* w = main.activeProjectWindow();
        ASSERT_NE(w, nullptr);
        main.command(QStringLiteral("Act_AddYsObj"))->trigger();
        auto* e = w->page(kind - 1)->findChild<QLineEdit*>(QString::fromLatin1(c.edit));
        ASSERT_NE(e, nullptr);
        e->setFocus();
        e->setText(QStringLiteral("9"));
        w->discard();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(main.projectWindows().isEmpty());
        resetShellDialogs();
    }
}

} // namespace

using namespace ScreenshotTests;

// With YUNSHAN_SCREENSHOT_DIR set: both high supports' pages in their project window, the beam page at a layout
// with added tubes, and the timber dialog as each page arranges it.
TEST(Screenshots, HighSupportPagesAndDialogs)
{
    const QString dir = screenshotDir();
    if (dir.isEmpty()) {
        GTEST_SKIP() << "YUNSHAN_SCREENSHOT_DIR not set";
    }
    ScreenshotProject shots(dir);
    for (int k : {6, 7}) {
        shots.addObject(k, k == 6 ? QStringLiteral("3号楼板高支撑") : QStringLiteral("3号楼KL-3梁高支撑"));
        EXPECT_TRUE(shots.save(shots.main, k == 6 ? "high-board-page.png" : "high-girder-page.png"));
    }
    auto* page = dynamic_cast<BeamHighSupportPage*>(shots.w->page(6));
    ASSERT_NE(page, nullptr);
    page->list("cb_sup_grider")->setCurrentIndex(6);
    EXPECT_TRUE(shots.save(shots.main, "high-girder-page-layout-7.png"));
    auto* beam = dynamic_cast<BeamHighSupport*>(shots.w->currentObject());
    ASSERT_NE(beam, nullptr);
    for (int layout : {4, 9}) {
        WoodDialogUse use;
        use.kind = WoodDialogUse::Kind::BeamHighSupport;
        use.arrangement = [layout] { return layout; };
        use.referenceSpacingM = [] { return 1.2; };
        TimberDialog wood(beam->Wood, use, &shots.main);
        EXPECT_TRUE(
            shots.save(wood, layout == 4 ? "dialog-high-girder-timber.png" : "dialog-high-girder-round-timber.png"));
    }
    FormworkLoadDialog loads(FormworkLoads{}, SlabHighSupportPage::loadDialogCaption(), &shots.main);
    EXPECT_TRUE(shots.save(loads, "dialog-high-board-loads.png"));
}

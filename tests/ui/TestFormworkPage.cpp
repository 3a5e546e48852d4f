#include "PageTestSupport.h"
#include "ScreenshotSupport.h"
#include "calc/formwork/FormworkSupport.h"
#include "core/CodeEdition.h"
#include "ui/InputChecks.h"
#include "ui/MainWindow.h"
#include "ui/ProjectWindow.h"
#include "ui/formwork/FloorSlabDialog.h"
#include "ui/formwork/FormworkLoadDialog.h"
#include "ui/formwork/FormworkSupportPage.h"
#include "ui/formwork/TimberDialog.h"
#include "ui/formwork/TimberHintDialog.h"

#include <QApplication>
#include <QComboBox>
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
const QString kThicknessMismatch = QStringLiteral("楼板浇筑厚度要与楼板计算厚度要相等！");

// A project window with one formwork support "1号模板支架" (defaults of a new object), page 4 shown.
class FormworkPageTest : public PageTest<FormworkSupport, FormworkSupportPage, 5>
{
protected:
    // The page's values as a new object of the 2001 set has them.
    FormworkPageTest()
        : PageTest(QStringLiteral("1号模板支架"), 4, kEdition2001)
    { }
};

// Every control of the page: shown from the object without marking it, each edit held to its range, every
// accepted entry and choice reaching its key at the write-back.
TEST_F(FormworkPageTest, EachControlChecksItsEntryAndReachesItsKey)
{
    EXPECT_EQ(page->objectName(), QStringLiteral("ts_setFormwork"));
    EXPECT_EQ(page->edit("ed_la")->text(), QStringLiteral("1.2"));
    EXPECT_EQ(page->edit("ed_HS")->text(), QStringLiteral("3.6"));
    EXPECT_EQ(page->edit("ed_boardsupportdistance")->text(), QStringLiteral("300"));
    EXPECT_EQ(page->list("cb_boardsupport")->currentText(), QStringLiteral("方木支撑"));
    EXPECT_EQ(page->list("cbfastenertype_formwork")->currentText(), QStringLiteral("单扣件"));
    EXPECT_GT(page->list("cb_TubeType")->count(), 1);
    EXPECT_FALSE(obj->Modified);

    const EditCase cases[] = {
        {"ed_lb", "ExPara.Lb", "0.9", 0.9, "2.1", "请输入 0.1 到 2 之间的数！"},
        {"ed_h", "ExPara.h", "1.5", 1.5, "0.05", "请输入 0.1 到 2 之间的数！"},
        {"ed_la", "ExPara.La", "1.5", 1.5, "3.5", "请输入 0.1 到 3 之间的数！"},
        {"ed_StandOuterLen", "ExParam.StandPoleOuterLen", "0.3", 0.3, "1.5", "请输入 0.01 到 1 之间的数！"},
        {"ed_HS", "ExPara.high", "4", 4, "4.5", "请输入 0.1 到 4 之间的数！"},
        {"ed_boardsupportdistance", "ExParam.BoardSupportDistance", "250", 250, "40", "请输入 50 到 800 之间的整数！"},
        {"edfasternerCoefficient_fm", "ExParam.fasternerCoefficient", "0.9", 0.9, "1.5",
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
    page->list("cb_TubeType")->setCurrentIndex(2);
    page->list("cb_boardsupport")->setCurrentIndex(2);
    page->list("cbfastenertype_formwork")->setCurrentIndex(1);
    EXPECT_EQ(obj->ExParam.La, 1.2); // nothing before the write-back
    EXPECT_TRUE(obj->Modified);

    ASSERT_TRUE(w->commitPage(obj->TypeId));
    EXPECT_FALSE(obj->Modified);
    for (const EditCase& c : cases) {
        EXPECT_DOUBLE_EQ(realOf(QString::fromUtf8(c.key)), c.expected) << c.control;
    }
    EXPECT_EQ(realOf(QStringLiteral("ExPara.TubeType")), 2);
    EXPECT_EQ(realOf(QStringLiteral("ExParam.BoardSupportFormType")), 2);
    EXPECT_EQ(realOf(QStringLiteral("ExParam.fastenerType")), 1);
}

// The board tubes' spacing stays below the 纵距 in mm, on leaving the edit and again at the write-back, where a
// 纵距 made smaller afterwards stops the book and leaves the object as it was.
TEST_F(FormworkPageTest, BoardTubeSpacingStaysBelowTheLongitudinalSpacing)
{
    enter("ed_la", QStringLiteral("0.6"));
    struct Case
    {
        const char* entry;
        QString message; // empty: accepted
    };
    const Case cases[] = {
        {"600", kTubeSpacingRefused},
        {"700", kTubeSpacingRefused},
        {"599", QString()},
        {"250.5", QStringLiteral("请输入一个整数，或超出数据范围！")},
        {"", QStringLiteral("输入不能为空！")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        home.messages().clear();
        QLineEdit* e = enter("ed_boardsupportdistance", QString::fromUtf8(c.entry));
        if (c.message.isEmpty()) {
            EXPECT_TRUE(texts().isEmpty());
        } else {
            EXPECT_EQ(texts(), QStringList{c.message});
            EXPECT_TRUE(e->hasFocus());
        }
    }
    enter("ed_boardsupportdistance", QStringLiteral("500"));
    enter("ed_la", QStringLiteral("0.4"));
    home.messages().clear();
    calculate();
    EXPECT_EQ(texts(), QStringList{kTubeSpacingRefused});
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(obj->ExParam.La, 1.2);
    EXPECT_TRUE(obj->Modified);

    enter("ed_la", QStringLiteral("1.2"));
    home.messages().clear();
    calculate();
    EXPECT_TRUE(texts().isEmpty()) << texts().join('|').toStdString();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(obj->ExParam.BoardSupportDistance, 500);
}

// The board support chosen enables 木方参数 for timber only and shows its picture on the page and in 模板支架简图.
TEST_F(FormworkPageTest, BoardSupportChoiceSetsTheTimberButtonAndThePicture)
{
    struct Case
    {
        int index;
        bool timber;
        QString picture;
    };
    const Case cases[] = {
        {1, false, QStringLiteral("FormWork/SlabHgh5.bmp")},
        {2, true, QStringLiteral("FormWork/模板支架圆木支撑.bmp")},
        {0, true, QStringLiteral("FormWork/模板支架方木支撑.bmp")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        page->list("cb_boardsupport")->setCurrentIndex(c.index);
        EXPECT_EQ(page->bt_WoodPara->isEnabled(), c.timber);
        EXPECT_EQ(page->shownPicture(), c.picture);
        EXPECT_FALSE(page->img_BoardSupport->pixmap().isNull());
        page->bt_Diagram->click();
        EXPECT_NE(shownPictureWindow(QStringLiteral("模板支架简图")), nullptr);
    }
    page->bt_Diagram2->click();
    EXPECT_NE(shownPictureWindow(QStringLiteral("板底支撑简图")), nullptr);
    EXPECT_TRUE(texts().isEmpty()) << texts().join('|').toStdString(); // every picture was found
    EXPECT_TRUE(obj->Modified);
}

// The timber dialog: its fields by board support, its ranges, the spacing against the page's 纵距 as typed, and
// its copy reaching the object only through the write-back.
TEST_F(FormworkPageTest, TimberDialogArrangesChecksAndKeepsItsCopy)
{
    enter("ed_la", QStringLiteral("0.9"));
    withDialog<TimberDialog>(page->bt_WoodPara, [this](TimberDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("木方参数设置"));
        EXPECT_TRUE(d.Ed_Width->isVisible());
        EXPECT_TRUE(d.Ed_IntervalDistance->isVisible());
        EXPECT_FALSE(d.ed_diameter->isVisible());
        EXPECT_EQ(d.Ed_Height->text(), QStringLiteral("100"));
        struct Case
        {
            QLineEdit* edit;
            const char* refused;
            QString message;
        };
        const Case cases[] = {
            {d.Ed_IntervalDistance, "900", kTimberSpacingRefused}, // the 纵距 typed on the page, in mm
            {d.Ed_IntervalDistance, "99", QStringLiteral("请输入 100 到 800 之间的整数！")},
            {d.Ed_IntervalDistance, "", QStringLiteral("不能输入空值！")},
            {d.Ed_Width, "0.5", QStringLiteral("请输入 1 到 1000 之间的数！")},
            {d.ed_E, "999", QStringLiteral("请输入 1000 到 20000 之间的整数！")},
            {d.ed_f, "12.5", QStringLiteral("请输入一个整数，或超出数据范围！")},
            {d.ed_T, "25", QStringLiteral("请输入 1 到 20 之间的数！")},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.refused);
            const QString before = c.edit->text();
            home.messages().clear();
            leaveWith(c.edit, QString::fromUtf8(c.refused));
            EXPECT_EQ(texts(), QStringList{c.message});
            EXPECT_FALSE(d.confirm());
            EXPECT_TRUE(d.isVisible());
            c.edit->setText(before);
        }
        d.Ed_IntervalDistance->setText(QStringLiteral("450"));
        d.ed_f->setText(QStringLiteral("11"));
        d.bt_hint->click(); // shown without waiting, kept with the dialog
        ASSERT_NE(d.hintWindow(), nullptr);
        EXPECT_TRUE(d.hintWindow()->isVisible());
        EXPECT_EQ(d.hintWindow()->size(), QSize(761, 582));
        EXPECT_FALSE(d.hintWindow()->Image3->pixmap().isNull());
        EXPECT_TRUE(d.confirm());
    });
    EXPECT_EQ(obj->Wood.IntervalDistance, 300);

    // round timber: the diameter instead of the section, 1 to 1000 mm; the spacing shown is the one confirmed
    page->list("cb_boardsupport")->setCurrentIndex(2);
    withDialog<TimberDialog>(page->bt_WoodPara, [this](TimberDialog& d) {
        EXPECT_FALSE(d.Ed_Width->isVisible());
        EXPECT_FALSE(d.Ed_Height->isVisible());
        EXPECT_TRUE(d.ed_diameter->isVisible());
        EXPECT_EQ(d.Ed_IntervalDistance->text(), QStringLiteral("450"));
        home.messages().clear();
        leaveWith(d.ed_diameter, QStringLiteral("0"));
        EXPECT_EQ(texts(), QStringList{QStringLiteral("请输入 1 到 1000 之间的数！")});
        d.ed_diameter->setText(QStringLiteral("80"));
        d.Ed_IntervalDistance->setText(QStringLiteral("600"));
        d.reject(); // 取消 keeps the copy as it was
    });
    withDialog<TimberDialog>(page->bt_WoodPara, [](TimberDialog& d) {
        EXPECT_EQ(d.Ed_IntervalDistance->text(), QStringLiteral("450"));
        EXPECT_EQ(d.ed_diameter->text(), QStringLiteral("200"));
        d.ed_diameter->setText(QStringLiteral("80"));
        EXPECT_TRUE(d.confirm());
    });
    ASSERT_TRUE(w->commitPage(obj->TypeId));
    EXPECT_EQ(obj->Wood.IntervalDistance, 450);
    EXPECT_EQ(obj->Wood.f, 11);
    EXPECT_EQ(obj->Wood.Diameter, 80);
    EXPECT_EQ(obj->Wood.SectionWidth, 80); // hidden, kept
    EXPECT_EQ(obj->ExParam.BoardSupportFormType, 2);
}

// Under a beam the timber dialog follows the support layout and takes battens of 10 mm at least.
TEST(FormworkDialogs, TimberDialogUnderABeamFollowsTheLayout)
{
    TempHome home;
    int layout = 0;
    WoodDialogUse use;
    use.kind = WoodDialogUse::Kind::BeamHighSupport;
    use.arrangement = [&layout] { return layout; };
    use.referenceSpacingM = [] { return 1.2; };
    TimberDialog d(TimberMembers{}, use);
    struct Case
    {
        int layout;
        bool spacing; // enabled
        bool round;
    };
    for (const Case& c : {Case{2, false, false}, Case{4, true, false}, Case{5, true, false}, Case{8, false, true}}) {
        SCOPED_TRACE(c.layout);
        layout = c.layout;
        d.show();
        EXPECT_EQ(d.Ed_IntervalDistance->isEnabled(), c.spacing);
        EXPECT_TRUE(d.Ed_IntervalDistance->isVisible());
        EXPECT_EQ(d.Ed_Width->isVisible(), !c.round);
        EXPECT_EQ(d.ed_diameter->isVisible(), c.round);
        d.hide();
    }
    layout = 2;
    d.show();
    leaveWith(d.Ed_Width, QStringLiteral("5"));
    EXPECT_EQ(home.messages().texts(), QStringList{QStringLiteral("请输入 10 到 1000 之间的数！")});
    d.Ed_Width->setText(QStringLiteral("60"));
    EXPECT_TRUE(d.confirm());
    EXPECT_EQ(d.wood().SectionWidth, 60);
}

// The load dialog: its caption, its ranges (a pouring thickness above 0.02 m), 取消 keeping the working values.
TEST_F(FormworkPageTest, LoadDialogChecksItsEntriesAndCancelKeepsTheWorkingValues)
{
    withDialog<FormworkLoadDialog>(page->bt_LoadPara, [this](FormworkLoadDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("模板支架荷载参数"));
        EXPECT_EQ(d.ed3->text(), QStringLiteral("0.12"));
        struct Case
        {
            QLineEdit* edit;
            const char* refused;
            const char* message;
        };
        const Case cases[] = {
            {d.ed1, "5.5", "请输入 0.01 到 5 之间的数！"},   {d.ed2, "19", "请输入 20 到 50 之间的数！"},
            {d.ed3, "0.02", "请输入 0.021 到 4 之间的数！"}, {d.ed4, "0.5", "请输入 1 到 10 之间的数！"},
            {d.ed5, "11", "请输入 1 到 10 之间的数！"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.refused);
            const QString before = c.edit->text();
            home.messages().clear();
            c.edit->setText(QString::fromUtf8(c.refused));
            EXPECT_FALSE(d.confirm());
            EXPECT_EQ(texts(), QStringList{QString::fromUtf8(c.message)});
            EXPECT_EQ(d.focusWidget(), c.edit);
            c.edit->setText(before);
        }
        d.ed3->setText(QStringLiteral("0.18"));
        d.ed5->setText(QStringLiteral("2.5"));
        EXPECT_TRUE(d.confirm());
    });
    withDialog<FormworkLoadDialog>(page->bt_LoadPara, [](FormworkLoadDialog& d) {
        EXPECT_EQ(d.ed3->text(), QStringLiteral("0.18"));
        d.ed3->setText(QStringLiteral("0.25"));
        d.ed1->setText(QStringLiteral("1"));
        d.bt_cancel->click();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.loadParam().HeightOfFloorBoard, 0.18);
        EXPECT_EQ(d.loadParam().DeadWeightOfFormWork, 0.35);
    });
    withDialog<FormworkLoadDialog>(page->bt_LoadPara, [](FormworkLoadDialog& d) {
        EXPECT_EQ(d.ed3->text(), QStringLiteral("0.18"));
        EXPECT_EQ(d.ed1->text(), QStringLiteral("0.35"));
    });
    EXPECT_EQ(obj->LoadParam.ConstructStd, 1);
    ASSERT_TRUE(w->commitPage(obj->TypeId));
    EXPECT_EQ(obj->LoadParam.ConstructStd, 2.5);
    EXPECT_EQ(obj->LoadParam.HeightOfFloorBoard, 0.18);
}

// The slab dialog holds its thickness to the pouring thickness, compared as a number, and takes it from the load
// dialog's copy once that exists.
TEST_F(FormworkPageTest, SlabDialogHoldsTheThicknessToThePouringThickness)
{
    obj->FloorBoard.ConcreteType = 99; // a grade the table lacks: nothing selected, the stored value kept
    withDialog<FloorSlabDialog>(page->bt_FloorPara, [this](FloorSlabDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("楼板强度计算参数设置"));
        EXPECT_EQ(d.CB_Steel->currentText(), QStringLiteral("Ⅱ级钢筋"));
        EXPECT_EQ(d.cb_concrete->itemText(0), QStringLiteral("C15"));
        EXPECT_EQ(d.cb_concrete->currentIndex(), -1);
        EXPECT_EQ(d.ed_height->text(), QStringLiteral("0.12"));

        leaveWith(d.ed_height, QStringLiteral("0.15"));
        ASSERT_EQ(home.messages().shown().size(), 1u);
        EXPECT_EQ(home.messages().shown()[0].title, QStringLiteral("提示"));
        EXPECT_EQ(home.messages().shown()[0].text, kThicknessMismatch);
        EXPECT_EQ(d.ed_height->text(), QStringLiteral("0.12"));
        EXPECT_EQ(d.focusWidget(), d.ed_height);

        home.messages().clear();
        leaveWith(d.ed_height, QStringLiteral("0.120"));
        leaveWith(d.ed_height, QStringLiteral("0.02"));
        d.ed_height->setText(QStringLiteral("0.120")); // corrected before the focus moves on
        leaveWith(d.ed_days, QStringLiteral("4"));
        EXPECT_EQ(texts(),
                  (QStringList{QStringLiteral("请输入 0.021 到 4 之间的数！"),
                               QStringLiteral("请输入 5 到 50 之间的整数！")}));
        d.ed_days->setText(QStringLiteral("7"));
        d.CB_Steel->setCurrentIndex(2);
        EXPECT_TRUE(d.confirm());
        EXPECT_EQ(d.floorBoard().ConcreteType, 99);
    });
    withDialog<FormworkLoadDialog>(page->bt_LoadPara, [](FormworkLoadDialog& d) {
        d.ed3->setText(QStringLiteral("0.15"));
        EXPECT_TRUE(d.confirm());
    });
    withDialog<FloorSlabDialog>(page->bt_FloorPara, [this](FloorSlabDialog& d) {
        EXPECT_EQ(d.ed_height->text(), QStringLiteral("0.15")); // the load dialog's copy, not the object's
        EXPECT_EQ(d.ed_days->text(), QStringLiteral("7"));
        home.messages().clear();
        leaveWith(d.ed_height, QStringLiteral("0.150"));
        EXPECT_TRUE(texts().isEmpty());
    });
}

// The slab dialog lists the bar grades of the edition chosen on the page when it is shown: the three of the 2001
// set, the five of ValueOffy2010 for the 2022 set. Switching the edition keeps the code stored: a grade of both
// lists stays chosen, one the list lacks shows no selection and is kept.
TEST_F(FormworkPageTest, SlabDialogListsTheBarGradesOfTheEditionChosen)
{
    const QStringList grades2001{QStringLiteral("Ⅰ级钢筋"), QStringLiteral("Ⅱ级钢筋"), QStringLiteral("Ⅲ级钢筋")};
    const QStringList grades2022{QStringLiteral("HPB300"), QStringLiteral("HRB335"), QStringLiteral("HRB400"),
                                 QStringLiteral("RRB400"), QStringLiteral("HRB500")};
    ASSERT_EQ(obj->CodeEdition, kEdition2001);
    ASSERT_EQ(obj->FloorBoard.SteelBarType, 1);
    struct Case
    {
        qint32 edition;
        const QStringList& grades;
        int shown;  // the index selected as the dialog opens, -1 none
        int chosen; // then chosen, -1 none
    };
    const Case cases[] = {
        {kEdition2001, grades2001, 1, 2},   // from the object
        {kEdition2022, grades2022, 2, 4},   // HRB400 in both lists
        {kEdition2001, grades2001, -1, -1}, // HRB500 only in 2022
        {kEdition2022, grades2022, 4, -1},  {kEdition2001, grades2001, -1, -1},
    };
    QComboBox* editions = page->editionList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition);
        editions->setCurrentIndex(editions->findData(c.edition));
        withDialog<FloorSlabDialog>(page->bt_FloorPara, [&c](FloorSlabDialog& d) {
            EXPECT_EQ(itemsOf(d.CB_Steel), c.grades);
            EXPECT_EQ(d.CB_Steel->currentIndex(), c.shown);
            if (c.chosen >= 0) {
                d.CB_Steel->setCurrentIndex(c.chosen);
            }
            EXPECT_TRUE(d.confirm());
        });
    }
    EXPECT_EQ(obj->FloorBoard.SteelBarType, 1); // nothing before the write-back
    ASSERT_TRUE(w->commitPage(obj->TypeId));
    EXPECT_EQ(obj->CodeEdition, kEdition2001);
    EXPECT_EQ(obj->FloorBoard.SteelBarType, 4);
    EXPECT_TRUE(texts().isEmpty()) << texts().join('|').toStdString();
}

// A pouring thickness out of range (from a file) is corrected in the loads: the slab dialog still closes on it.
TEST_F(FormworkPageTest, SlabDialogClosesOnAStoredPouringThicknessOutOfRange)
{
    obj->LoadParam.HeightOfFloorBoard = 0.015;
    withDialog<FloorSlabDialog>(page->bt_FloorPara, [this](FloorSlabDialog& d) {
        EXPECT_EQ(d.ed_height->text(), QStringLiteral("0.015"));
        EXPECT_TRUE(d.confirm());
        EXPECT_TRUE(texts().isEmpty());
        d.show();
        d.reject();
        EXPECT_FALSE(d.isVisible());
    });
}

// The write-back: every dialog's copy, then the slab's thickness from the loads' pouring thickness, after the slab
// dialog's copy (which holds the old thickness). Leaving without writing back loses the copies.
TEST_F(FormworkPageTest, WriteBackTakesTheCopiesAndThePouringThicknessLast)
{
    withDialog<FloorSlabDialog>(page->bt_FloorPara, [](FloorSlabDialog& d) {
        d.ed_span->setText(QStringLiteral("6"));
        EXPECT_TRUE(d.confirm());
        EXPECT_EQ(d.floorBoard().Height, 0.12);
    });
    withDialog<FormworkLoadDialog>(page->bt_LoadPara, [](FormworkLoadDialog& d) {
        d.ed3->setText(QStringLiteral("0.2"));
        EXPECT_TRUE(d.confirm());
    });
    calculate();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(obj->FloorBoard.Span, 6);
    EXPECT_EQ(obj->LoadParam.HeightOfFloorBoard, 0.2);
    EXPECT_EQ(obj->FloorBoard.Height, 0.2);

    // entered again, then the page is left with No to the save question: the object keeps what it had
    withDialog<FormworkLoadDialog>(page->bt_LoadPara, [](FormworkLoadDialog& d) {
        d.ed3->setText(QStringLiteral("0.3"));
        EXPECT_TRUE(d.confirm());
    });
    home.messages().queueAnswer(Messages::Answer::No);
    w->tree()->setCurrentItem(w->rootItem());
    EXPECT_EQ(obj->LoadParam.HeightOfFloorBoard, 0.2);
    EXPECT_EQ(obj->FloorBoard.Height, 0.2);
    EXPECT_EQ(page->loadDialog(), nullptr);
}

} // namespace

using namespace ScreenshotTests;

// With YUNSHAN_SCREENSHOT_DIR set: the formwork support's page in its project window and every dialog it opens.
TEST(Screenshots, FormworkPageAndDialogs)
{
    const QString dir = screenshotDir();
    if (dir.isEmpty()) {
        GTEST_SKIP() << "YUNSHAN_SCREENSHOT_DIR not set";
    }
    ScreenshotProject shots(dir);
    shots.addObject(5, QStringLiteral("3号楼模板支架"));
    EXPECT_TRUE(shots.save(shots.main, "formwork-page.png"));
    auto* obj = dynamic_cast<FormworkSupport*>(shots.w->currentObject());
    ASSERT_NE(obj, nullptr);
    for (int board : {0, 2}) {
        WoodDialogUse use;
        use.arrangement = [board] { return board; };
        use.referenceSpacingM = [] { return 1.2; };
        TimberDialog wood(obj->Wood, use, &shots.main);
        EXPECT_TRUE(shots.save(wood, board == 0 ? "dialog-formwork-timber.png" : "dialog-formwork-round-timber.png"));
        if (board == 0) {
            wood.showHint();
            EXPECT_TRUE(shots.save(*wood.hintWindow(), "dialog-formwork-timber-hint.png"));
        }
    }
    FormworkLoadDialog loads(obj->LoadParam, QStringLiteral("模板支架荷载参数"), &shots.main);
    EXPECT_TRUE(shots.save(loads, "dialog-formwork-loads.png"));
    FloorSlabDialog slab(
        obj->FloorBoard, [] { return 0.12; }, [obj] { return obj->CodeEdition; }, &shots.main);
    EXPECT_TRUE(shots.save(slab, "dialog-formwork-slab.png"));
}

/*
 * Tests the two cantilever scaffold pages and their dialogs, plus a screenshot run. Fixture tests
 * build a project window through CantileverPageTest::open, drive the page's edits and dialog
 * buttons as a user does, and check what calculate() or commitPage writes back. Dialog tests build
 * each dialog directly on a local copy inside a TempHome, so its scripted messages can be read.
 * The dialogs work on copies: their confirmed values reach the object only through the page's
 * write-back, which the tests check by reading the object before and after it. The screenshot test
 * runs only when YUNSHAN_SCREENSHOT_DIR is set.
 */
#include "PageTestSupport.h"
#include "ScreenshotSupport.h"
#include "calc/cantilever/CantileverGeometry.h"
#include "calc/cantilever/LinkBeamCantileverScaffold.h"
#include "calc/cantilever/PlainCantileverScaffold.h"
#include "ui/InputChecks.h"
#include "ui/MainWindow.h"
#include "ui/ProjectWindow.h"
#include "ui/ScaffoldFrame.h"
#include "ui/cantilever/CantileverBeamDialog.h"
#include "ui/cantilever/CantileverScaffoldPage.h"
#include "ui/cantilever/LinkBeamDialog.h"
#include "ui/cantilever/LinkBeamHintDialog.h"
#include "ui/cantilever/RopesAndStrutsDialog.h"
#include "ui/cantilever/StrutSectionDialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using namespace PageTests;

// Expected texts are compared whole; the page and the rope dialog word the outermost-point error
// differently, so the two constants below must stay apart.
const QString kTubesBeyond = QStringLiteral("设置错误：悬挑长度＜脚手架立杆横距＋内排架距离墙长度！");
const QString kOutermostPage
    = QStringLiteral("设置错误,最外端支点超出悬挑长度！\r\n（相关参数可悬挑架在 拉绳与支杆设置 中进行）");
// Shown by the rope dialog's own confirm(); calculate() and the beam dialog show kOutermostPage
// instead.
const QString kOutermostDialog
    = QStringLiteral("设置错误,最外端支点超出悬挑长度！\r\n（悬挑长度可以在悬挑架 水平支撑梁设置 中进行设置）");
const QString kFirstInside = QStringLiteral("设置错误，第一道支撑与墙的距离应该不小于内排架距离墙长度！");

// On failure the ASSERT returns from this helper only, so callers carry on; the wait makes the
// window active so the focus checks that follow can see keyboard focus.
void showActive(QWidget& w)
{
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// A project window; `open` adds one cantilever scaffold "1号悬挑架" (defaults of a new object of `kind`) and shows
// its page.
class CantileverPageTest : public ProjectWindowTest
{
protected:
    // CodeEdition is set before the object is added, so the new object takes that edition's
    // defaults; messages are cleared last so each test sees only its own.
    void open(int kind)
    {
        // The page's mechanics on an object of the 2001 set: ropes and struts as that set's new object has them.
        w->project().CodeEdition = kEdition2001;
        addObject(kind, QStringLiteral("1号悬挑架"));
        obj = dynamic_cast<CantileverScaffold*>(w->currentObject());
        ASSERT_NE(obj, nullptr);
        page = dynamic_cast<CantileverScaffoldPage*>(w->page(w->pageIndex()));
        ASSERT_NE(page, nullptr);
        // The frame holds the height, frame width and step edits; enter() types into it, not into
        // the page's own edits.
        frame = page->frame();
        home.messages().clear();
    }

    // Types `text` over the frame edit's text and presses Enter, which runs its range check.
    void enter(const char* name, const QString& text) { enterInto(frame->edit(name), text); }

    // The page shows the object's values again (as after selecting it anew).
    void reshow() { w->refreshPage(obj); }

    // Presses the rope dialog's button and runs `act` on the dialog while it is shown.
    void withRopeDialog(const std::function<void(RopesAndStrutsDialog&)>& act)
    {
        // bt_HoriGirderHold, captioned 支杆与拉绳, opens the rope dialog; bt_HoriHoldGirder opens the
        // beam dialog.
        withDialog<RopesAndStrutsDialog>(page->bt_HoriGirderHold, act);
    }

    // All three stay null until open() runs.
    CantileverScaffold* obj = nullptr;
    CantileverScaffoldPage* page = nullptr;
    ScaffoldFrame* frame = nullptr;
};

TEST_F(CantileverPageTest, PagesShowTheFrameWithTheCantileverRangesAndTheWallDistanceElsewhere)
{
    // Kind 3 gives a PlainCantileverScaffold, shown on page index 2 with the frame's defaults
    // 1.05, 1.5 and 15.
    open(3);
    EXPECT_EQ(w->pageIndex(), 2);
    EXPECT_EQ(page->objectName(), QStringLiteral("ts_SetRaiseScaffoldA"));
    EXPECT_EQ(frame->objectName(), QStringLiteral("Frame12"));
    EXPECT_EQ(frame->edit("ed_lb")->text(), QStringLiteral("1.05"));
    EXPECT_EQ(frame->edit("ed_h")->text(), QStringLiteral("1.5"));
    EXPECT_EQ(frame->edit("ed_high")->text(), QStringLiteral("15"));
    // Hidden on this page: the rope dialog carries its own ed_HPoleOuter, so the write-back leaves
    // the object's default.
    EXPECT_FALSE(frame->edit("ed_HPoleOuter")->isVisible());
    EXPECT_EQ(page->bt_HoriHoldGirder->text(), QStringLiteral("水平支撑梁"));
    EXPECT_EQ(page->bt_HoriGirderHold->text(), QStringLiteral("支杆与拉绳"));
    EXPECT_FALSE(obj->Modified);

    // a height of 4 m suits a cantilever scaffold (1 to 100), not a floor-standing one (5 to 100)
    enter("ed_high", QStringLiteral("4"));
    EXPECT_TRUE(texts().isEmpty());
    // 0.5 is below the floor of 1, so it is refused; 4 is entered again so the frame holds a valid
    // height before commitPage.
    enter("ed_high", QStringLiteral("0.5"));
    EXPECT_EQ(texts(), QStringList{QStringLiteral("请输入 1 到 100 之间的数！")});
    enter("ed_high", QStringLiteral("4"));
    enter("ed_lb", QStringLiteral("0.9"));
    ASSERT_TRUE(w->commitPage(obj->TypeId));
    EXPECT_EQ(obj->Expara.high, 4);
    EXPECT_EQ(obj->Expara.Lb, 0.9);
    EXPECT_EQ(obj->Expara.HPoleOuterLen, ScaffoldSettings().HPoleOuterLen); // hidden, not read from the frame
}

TEST_F(CantileverPageTest, PageThreeIsTheLinkBeamScaffoldsWithItsOwnBeamDialog)
{
    // Kind 4 gives a LinkBeamCantileverScaffold on page index 3.
    open(4);
    EXPECT_EQ(w->pageIndex(), 3);
    EXPECT_EQ(page->objectName(), QStringLiteral("ts_SetRaiseScaffoldB"));
    EXPECT_EQ(frame->objectName(), QStringLiteral("Frame13"));
    EXPECT_FALSE(frame->edit("ed_HPoleOuter")->isVisible());
    // Registered before the click below opens the dialog, so the handler runs while the dialog is
    // shown.
    whenModal([](QWidget* modal) {
        auto* d = qobject_cast<LinkBeamDialog*>(modal);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("联梁悬挑架水平支撑梁设置"));
        d->ed_1->setText(QStringLiteral("3"));
        d->gb1.iSection->click();
        // With the I-section radio checked, list index 8 becomes SteelCodeOfPrimaryGirder 8 and
        // SteelTypeOfPrimaryGirder 1.
        d->gb1.iSections->setCurrentIndex(8);
        EXPECT_TRUE(d->confirm());
    });
    page->bt_HoriHoldGirder->click();
    auto* b = dynamic_cast<LinkBeamCantileverScaffold*>(obj);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->HoriHoldGirder.Multiple, 2); // not before the write-back
    // calculate() runs the page's write-back before the book, so the dialog's copy reaches the
    // object here.
    calculate();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(b->HoriHoldGirder.Multiple, 3);
    EXPECT_EQ(b->HoriHoldGirder.SteelTypeOfPrimaryGirder, 1);
    EXPECT_EQ(b->HoriHoldGirder.SteelCodeOfPrimaryGirder, 8);
}

// The page's cross-checks refuse the write-back, and with it the book; the object keeps its values.
TEST_F(CantileverPageTest, CrossChecksRefuseTheWriteBackAndTheBook)
{
    // One object state per case, set directly on the object and then shown on the page.
    struct Case
    {
        const char* name;
        double lenHang;
        double innerDistance;
        int count;
        double spacing;
        bool ropes;
        QString message; // empty: accepted
    };
    // Traced with the frame width 1.05 and the first point 1.2: 1.05 + 0.6 = 1.65 exceeds a 1.5
    // overhang; 1.2 + (2 − 1) × 1.5 = 2.7 exceeds 2.5; 1.2 + 1.3 = 2.5 is refused too, so a point
    // at the free end fails; with one point 1.2 and 1.05 + 0.3 = 1.35, both fit.
    const Case cases[] = {
        {"tubes beyond the overhang: 1.05 + 0.6 > 1.5", 1.5, 0.6, 1, 0.6, true, kTubesBeyond},
        {"outermost point beyond: 1.2 + 1.5 > 2.5", 2.5, 0.3, 2, 1.5, true, kOutermostPage},
        {"outermost point exactly at the free end: 1.2 + 1.3", 2.5, 0.3, 2, 1.3, true, kOutermostPage},
        {"points without ropes or struts do not count", 2.5, 0.3, 2, 1.5, false, QString()},
        {"defaults", 2.5, 0.3, 1, 0.6, true, QString()},
    };
    open(3);
    auto* a = dynamic_cast<PlainCantileverScaffold*>(obj);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        a->HoriHoldGirder.LenHang = c.lenHang;
        a->Expara.HPoleOuterLen = c.innerDistance;
        a->SteelWire.DisLeaveWall1 = 1.2;
        a->SteelWire.Holdcount = c.count;
        a->SteelWire.HoldDis = c.spacing;
        a->SteelWire.IsUpSteelWire = c.ropes;
        a->SteelWire.IsDownHoldPole = c.ropes;
        a->Expara.high = 15;
        // reshow() loads the values just set; entering height 30 then leaves a page change for
        // calculate() to write back or refuse.
        reshow();
        enter("ed_high", QStringLiteral("30"));
        home.messages().clear();
        // Reset per case so each case's count starts from zero.
        reports = 0;
        calculate();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(texts().isEmpty()) << texts().join('|').toStdString();
            EXPECT_EQ(reports, 1);
            EXPECT_EQ(a->Expara.high, 30);
        } else {
            EXPECT_EQ(texts(), QStringList{c.message});
            EXPECT_EQ(reports, 0);
            // A refusal leaves the height at 15 while Modified stays set.
            EXPECT_EQ(a->Expara.high, 15);
            EXPECT_TRUE(a->Modified);
        }
    }
}

// While the rope dialog exists, the cross-check takes its outer-tube distance and its points, not the object's.
TEST_F(CantileverPageTest, TheCrossCheckReadsTheRopeDialogsValues)
{
    open(3);
    auto* a = dynamic_cast<PlainCantileverScaffold*>(obj);
    // The dialog's confirmed copy holds the first point 1.6 and the inner distance 1.5; the object
    // keeps 0.3 until a write-back.
    withRopeDialog([](RopesAndStrutsDialog& d) {
        EXPECT_EQ(d.ed_HPoleOuter->text(), QStringLiteral("0.3"));
        d.ed_FirstDis->setText(QStringLiteral("1.6"));
        d.ed_HPoleOuter->setText(QStringLiteral("1.5"));
        EXPECT_TRUE(d.confirm());
    });
    EXPECT_EQ(a->Expara.HPoleOuterLen, 0.3);
    calculate(); // 1.05 + 1.5 > 2.5
    EXPECT_EQ(texts(), QStringList{kTubesBeyond});
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(a->Expara.HPoleOuterLen, 0.3);

    home.messages().clear();
    // Frame width 0.9 gives 0.9 + 1.5 = 2.4 ≤ 2.5 and the single point 1.6 lies inside 2.5, so the
    // same calculate() now writes back the dialog's values.
    enter("ed_lb", QStringLiteral("0.9"));
    calculate();
    EXPECT_TRUE(texts().isEmpty()) << texts().join('|').toStdString();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(a->Expara.HPoleOuterLen, 1.5);
    EXPECT_EQ(a->Expara.Lb, 0.9);
    EXPECT_EQ(a->SteelWire.DisLeaveWall1, 1.6);

    // the beam dialog's 确定 runs the same checks with the overhang it shows, against the rope dialog's points:
    // 0.9 + 1.5 fits 2.4 m, the second point 1.6 + 0.8 stands at its end
    withRopeDialog([](RopesAndStrutsDialog& d) {
        d.ed_HoldCount->setText(QStringLiteral("2"));
        d.ed_DisBetween->setText(QStringLiteral("0.8"));
        EXPECT_TRUE(d.confirm());
    });
    // The handler refuses 2.4, where the second point reaches the end, then confirms 3; the
    // frame's 0.9 + 1.5 = 2.4 passes the tube check both times, so only the point check differs.
    whenModal([this](QWidget* modal) {
        auto* d = qobject_cast<CantileverBeamDialog*>(modal);
        ASSERT_NE(d, nullptr);
        d->ed_RaiseLen->setText(QStringLiteral("2.4"));
        EXPECT_FALSE(d->confirm());
        EXPECT_EQ(texts(), QStringList{kOutermostPage});
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->girder().LenHang, 2.5);
        d->ed_RaiseLen->setText(QStringLiteral("3"));
        EXPECT_TRUE(d->confirm());
    });
    // Cleared before the click so the handler's texts() check sees only the refusal it causes.
    home.messages().clear();
    page->bt_HoriHoldGirder->click();
    calculate();
    // The confirmed 3 reaches the object only through calculate()'s write-back.
    EXPECT_EQ(a->HoriHoldGirder.LenHang, 3);
}

// The dialogs' copies reach the object only through the page's write-back; a second press shows what was
// confirmed before, 取消 leaves the copy, and leaving the page without writing back loses them.
TEST_F(CantileverPageTest, DialogCopiesReachTheObjectOnlyThroughTheWriteBack)
{
    open(3);
    auto* a = dynamic_cast<PlainCantileverScaffold*>(obj);
    withRopeDialog([](RopesAndStrutsDialog& d) {
        d.ed_HoldCount->setText(QStringLiteral("2"));
        d.ed_DisBetween->setText(QStringLiteral("0.5"));
        d.rb_parallel1->click();
        d.ed_angle1->setText(QStringLiteral("45"));
        d.cb_IsLayHold->click(); // no struts
        EXPECT_TRUE(d.confirm());
    });
    withRopeDialog([](RopesAndStrutsDialog& d) {
        EXPECT_EQ(d.ed_HoldCount->text(), QStringLiteral("2"));
        EXPECT_EQ(d.ed_angle1->text(), QStringLiteral("45"));
        d.ed_HoldCount->setText(QStringLiteral("5"));
        // 取消 drops the typed 5; the copy keeps the 2 confirmed before.
        d.reject();
    });
    // The act leaves the dialog open, so withDialog closes it with reject().
    withRopeDialog([](RopesAndStrutsDialog& d) { EXPECT_EQ(d.ed_HoldCount->text(), QStringLiteral("2")); });
    whenModal([](QWidget* modal) {
        auto* d = qobject_cast<CantileverBeamDialog*>(modal);
        ASSERT_NE(d, nullptr);
        d->ed_anchorLen->setText(QStringLiteral("1.8"));
        d->cb_concereteCode->setCurrentIndex(2);
        d->gb1.channels->setCurrentIndex(9);
        EXPECT_TRUE(d->confirm());
    });
    page->bt_HoriHoldGirder->click();
    // Defaults still: 1 point and anchor 1.5, though both dialogs were confirmed; only Modified
    // has changed.
    EXPECT_EQ(a->SteelWire.Holdcount, 1);
    EXPECT_EQ(a->HoriHoldGirder.LenAnchor, 1.5);
    EXPECT_TRUE(a->Modified);

    // commitPage writes the rope and beam copies together.
    ASSERT_TRUE(w->commitPage(a->TypeId));
    EXPECT_EQ(a->SteelWire.Holdcount, 2);
    EXPECT_EQ(a->SteelWire.HoldDis, 0.5);
    // rb_parallel1 maps to UpStyle 0.
    EXPECT_EQ(a->SteelWire.UpStyle, 0);
    EXPECT_EQ(a->SteelWire.UpAngle, 45);
    EXPECT_FALSE(a->SteelWire.IsDownHoldPole);
    EXPECT_EQ(a->HoriHoldGirder.LenAnchor, 1.8);
    EXPECT_EQ(a->HoriHoldGirder.FloorConcreteType, 2);
    EXPECT_EQ(a->HoriHoldGirder.SteelCode, 9);
    EXPECT_EQ(a->HoriHoldGirder.AgraffeType, 1); // the one fixing shown, the stored code kept

    // entered again, then the page is left with No to the save question: the object keeps what it had
    withRopeDialog([](RopesAndStrutsDialog& d) {
        d.ed_HoldCount->setText(QStringLiteral("3"));
        EXPECT_TRUE(d.confirm());
    });
    // Selecting the root asks whether to save the page; the queued No leaves it without a
    // write-back, so the count 3 is lost and the rope dialog is gone.
    home.messages().queueAnswer(Messages::Answer::No);
    w->tree()->setCurrentItem(w->rootItem());
    EXPECT_EQ(a->SteelWire.Holdcount, 2);
    EXPECT_EQ(page->ropeDialog(), nullptr);
}

// The beam dialog of variant A on its own: ranges, the sections a list choice brings, the refill after 取消.
TEST(CantileverDialogs, BeamDialogAEntriesSectionsAndRefill)
{
    TempHome home;
    PlainCantileverGirder g;
    int marks = 0;
    // The third argument is a callback; marks counts its calls, none while the dialog is filled on
    // show, some after a section is chosen.
    CantileverBeamDialog d(g, {}, [&marks] { ++marks; });
    showActive(d);
    EXPECT_EQ(d.ed_RaiseLen->text(), QStringLiteral("2.5"));
    EXPECT_EQ(d.ed_SectionArea->text(), QStringLiteral("28.83"));
    EXPECT_EQ(d.Edit1->text(), QStringLiteral("205"));
    EXPECT_EQ(d.cb_concereteCode->currentText(), QStringLiteral("C35"));
    EXPECT_TRUE(d.gb1.channel->isChecked());
    EXPECT_EQ(d.gb1.channels->currentIndex(), 11);
    EXPECT_FALSE(d.gb1.iSections->isEnabled());
    EXPECT_FALSE(d.ed_LenBalconyAsAnchor->isVisible());
    EXPECT_FALSE(d.cb_FixType->isVisible());
    EXPECT_EQ(marks, 0);

    struct Case
    {
        QLineEdit* edit;
        const char* refused;
        const char* message;
    };
    // One refused entry per edit, each with its range message; the other edits keep valid values.
    const Case cases[] = {
        {d.ed_RaiseLen, "10.5", "请输入 0.1 到 10 之间的数！"},
        {d.ed_anchorLen, "2.5", "请输入 0.01 到 2 之间的数！"},
        {d.ed_SectionArea, "0", "请输入 0.01 到 1000 之间的数！"},
        {d.ed_SectionInertiaForce, "300001", "请输入 1 到 300000 之间的数！"},
        {d.ed_SectionResistForce, "0.5", "请输入 1 到 300000 之间的数！"},
        {d.ed_DBolt, "4", "请输入 5 到 500 之间的数！"},
        {d.Edit1, "99", "请输入 100 到 1000 之间的数！"},
    };
    for (const Case& c : cases) {
        const QString before = c.edit->text();
        c.edit->setText(QString::fromUtf8(c.refused));
        home.messages().clear();
        EXPECT_FALSE(d.confirm());
        EXPECT_EQ(home.messages().texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(c.edit->hasFocus());
        // Restored so the next case is refused only for its own edit.
        c.edit->setText(before);
    }

    // choosing a section puts the table's values in, over what was typed; an I-section from the other table
    d.ed_SectionArea->setText(QStringLiteral("99"));
    // Index 0 of the channel table puts its area 6.928, inertia 26 and modulus 10.4 over the typed
    // 99.
    d.gb1.channels->setCurrentIndex(0);
    EXPECT_EQ(d.ed_SectionArea->text(), QStringLiteral("6.928"));
    EXPECT_EQ(d.ed_SectionInertiaForce->text(), QStringLiteral("26"));
    EXPECT_EQ(d.ed_SectionResistForce->text(), QStringLiteral("10.4"));
    // The radio buttons switch which table list is enabled.
    d.gb1.iSection->click();
    EXPECT_TRUE(d.gb1.iSections->isEnabled());
    EXPECT_FALSE(d.gb1.channels->isEnabled());
    d.gb1.iSections->setCurrentIndex(1);
    EXPECT_EQ(d.ed_SectionArea->text(), QStringLiteral("18.118"));
    EXPECT_GT(marks, 0);

    // 取消 keeps the copy; the next show refills the entries from it
    home.messages().clear();
    // 取消 leaves the copy at 28.83 although the entries showed the chosen sections.
    d.bt_cancel->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.girder().SectionArea, 28.83);
    showActive(d);
    EXPECT_EQ(d.ed_SectionArea->text(), QStringLiteral("28.83"));
    EXPECT_TRUE(d.gb1.channel->isChecked());

    d.gb1.iSection->click();
    d.gb1.iSections->setCurrentIndex(2);
    d.ed_RaiseLen->setText(QStringLiteral("3"));
    // Confirm writes the I-section choice as SteelType 1 and its list index 2 as SteelCode, with
    // that row's area and inertia.
    ASSERT_TRUE(d.confirm());
    EXPECT_EQ(d.girder().SteelType, 1);
    EXPECT_EQ(d.girder().SteelCode, 2);
    EXPECT_EQ(d.girder().SectionArea, 21.516);
    EXPECT_EQ(d.girder().SectioninertiaForce, 712);
    EXPECT_EQ(d.girder().LenHang, 3);
    EXPECT_TRUE(home.messages().texts().isEmpty());
}

TEST(CantileverDialogs, BeamDialogBRangesSteelsAndOnePictureWindow)
{
    TempHome home;
    QWidget mainWindow;
    mainWindow.resize(800, 600);
    LinkBeamCantileverGirder g;
    g.SteelCodeOfLinkGirder = 99; // a code the table lacks: nothing chosen, and kept
    // Parented to mainWindow; the two empty arguments leave its callbacks unset.
    LinkBeamDialog d(g, {}, {}, &mainWindow);
    showActive(d);
    EXPECT_EQ(d.gb2.channels->currentIndex(), -1);
    for (auto [edit, refused, message] : {std::tuple{d.ed_RaiseLen, "0.4", "请输入 0.5 到 10 之间的数！"},
                                          std::tuple{d.ed_anchorLen, "5.5", "请输入 0.01 到 5 之间的数！"},
                                          std::tuple{d.ed_1, "51", "请输入 2 到 50 之间的整数！"}}) {
        const QString before = edit->text();
        edit->setText(QString::fromUtf8(refused));
        home.messages().clear();
        EXPECT_FALSE(d.confirm());
        EXPECT_EQ(home.messages().texts(), QStringList{QString::fromUtf8(message)});
        edit->setText(before);
    }

    // 示意图 twice while it is open: one window
    d.BitBtn1->click();
    d.BitBtn1->click();
    QCoreApplication::processEvents();
    // The hint window is a child of the dialog, so findChildren counts what the two presses made.
    const auto windows = d.findChildren<LinkBeamHintDialog*>();
    EXPECT_EQ(windows.size(), 1);
    ASSERT_NE(d.hintWindow(), nullptr);
    EXPECT_EQ(d.hintWindow()->size(), QSize(441, 323));
    EXPECT_TRUE(d.hintWindow()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(d.hintWindow()->Image1->pixmap().isNull());
    EXPECT_TRUE(d.hintWindow()->Memo1->isReadOnly());
    EXPECT_TRUE(d.hintWindow()->Memo1->toPlainText().startsWith(QStringLiteral("说明:阳角型钢\n的计算如果采")));
    d.hintWindow()->bt_ok->click();
    // bt_ok closes the hint window for later deletion; flushing DeferredDelete deletes it now,
    // after which hintWindow() is null and a further press makes a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(d.hintWindow(), nullptr);
    d.BitBtn1->click();
    EXPECT_NE(d.hintWindow(), nullptr);

    home.messages().clear();
    d.gb2.iSection->click();
    d.gb2.iSections->setCurrentIndex(3);
    d.ed_1->setText(QStringLiteral("4"));
    ASSERT_TRUE(d.confirm());
    EXPECT_EQ(d.girder().SteelTypeOfLinkGirder, 1);
    EXPECT_EQ(d.girder().SteelCodeOfLinkGirder, 3);
    // Choosing in gb2 sets the link girder's fields; the primary girder's code reads 11, not
    // chosen here.
    EXPECT_EQ(d.girder().SteelCodeOfPrimaryGirder, 11);
    EXPECT_EQ(d.girder().Multiple, 4);
    EXPECT_TRUE(home.messages().texts().isEmpty());
}

// A rope dialog on a beam of 2.5 m + 1.5 m and a frame 1.05 m wide.
struct RopeDialog
{
    // The dialog reads the beam and the frame width through these callbacks rather than from a
    // page.
    explicit RopeDialog(RopesAndStruts wire = {}, double inner = 0.3)
        : dialog(wire, inner, context())
    { }

    static RopeDialogContext context()
    {
        RopeDialogContext c;
        // A default CantileverGirder: the 2.5 m overhang the cross-checks below measure against.
        c.beam = [] { return CantileverGirder(); };
        c.rowSpacing = [] { return 1.05; };
        return c;
    }

    RopesAndStrutsDialog dialog;
};

TEST(CantileverDialogs, RopeDialogEnablesWhatTheChoicesUse)
{
    TempHome home;
    RopesAndStruts wire;
    // Ropes off, so the rope edits and the parallel choice start disabled.
    wire.IsUpSteelWire = false;
    RopeDialog r(wire);
    RopesAndStrutsDialog& d = r.dialog;
    showActive(d);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("拉绳与支撑杆设置"));
    EXPECT_FALSE(d.ed_k->isEnabled()); // ropes not laid
    EXPECT_FALSE(d.rb_parallel1->isEnabled());
    EXPECT_TRUE(d.bt_hint->isEnabled());
    EXPECT_FALSE(d.ed_DisBetween->isEnabled()); // a single point
    EXPECT_TRUE(d.ed_dis2->isEnabled());        // struts meet at one point
    EXPECT_FALSE(d.ed_angle2->isEnabled());

    d.cb_IsLaySteelWire->click();
    EXPECT_TRUE(d.ed_k->isEnabled());
    EXPECT_TRUE(d.ed_dis1->isEnabled());
    // A parallel rope takes an angle instead of a rope point distance.
    d.rb_parallel1->click();
    EXPECT_TRUE(d.ed_angle1->isEnabled());
    EXPECT_FALSE(d.ed_dis1->isEnabled());
    // The click clears the struts, so the strut choice button and the strut point edit are
    // disabled.
    d.cb_IsLayHold->click();
    EXPECT_FALSE(d.bt_hint->isEnabled());
    EXPECT_FALSE(d.ed_dis2->isEnabled());
    d.ed_HoldCount->setText(QStringLiteral("3"));
    EXPECT_TRUE(d.ed_DisBetween->isEnabled());
    // The side picture follows the count: 悬挑1 for several points, 悬挑2 for one.
    EXPECT_EQ(d.sidePicture(), QStringLiteral("RaiseScaffold/悬挑1.bmp"));
    d.ed_HoldCount->setText(QStringLiteral("1"));
    EXPECT_EQ(d.sidePicture(), QStringLiteral("RaiseScaffold/悬挑2.bmp"));

    // the key filters: two digits for the count and the angles, digits and "." for the lengths
    d.ed_angle1->clear();
    d.ed_angle1->setFocus();
    // "4" is kept, "." refused, "5" kept and "7" refused past two digits, leaving "45".
    QTest::keyClicks(d.ed_angle1, QStringLiteral("4.57"));
    EXPECT_EQ(d.ed_angle1->text(), QStringLiteral("45"));
    d.ed_FirstDis->clear();
    d.ed_FirstDis->setFocus();
    // The letter is dropped; digits and "." stay.
    QTest::keyClicks(d.ed_FirstDis, QStringLiteral("1a.5"));
    EXPECT_EQ(d.ed_FirstDis->text(), QStringLiteral("1.5"));
}

TEST(CantileverDialogs, RopeDialogRangesAndCrossChecks)
{
    TempHome home;
    struct Case
    {
        const char* name;
        // A pointer to member names the edit in each fresh dialog made below.
        QLineEdit* RopesAndStrutsDialog::*edit;
        const char* refused;
        const char* message;
    };
    using D = RopesAndStrutsDialog;
    const Case cases[] = {
        {"first distance", &D::ed_FirstDis, "5.5", "请输入 0.01 到 5 之间的数！"},
        {"count", &D::ed_HoldCount, "11", "请输入 1 到 10 之间的整数！"},
        {"inner row", &D::ed_HPoleOuter, "0.05", "请输入 0.1 到 5 之间的数！"},
        {"K", &D::ed_k, "10.5", "请输入 0.1 到 10 之间的数！"},
        {"rope point", &D::ed_dis1, "0", "请输入 0.1 到 10 之间的数！"},
        {"strut point", &D::ed_dis2, "", "输入不能为空！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh dialog per case, so one refusal does not carry into the next.
        RopeDialog r;
        showActive(r.dialog);
        home.messages().clear();
        (r.dialog.*c.edit)->setText(QString::fromUtf8(c.refused));
        EXPECT_FALSE(r.dialog.confirm());
        // last() needs a non-empty list; only the last text is compared.
        ASSERT_FALSE(home.messages().texts().isEmpty());
        EXPECT_EQ(home.messages().texts().last(), QString::fromUtf8(c.message));
        EXPECT_TRUE(r.dialog.isVisible());
    }

    struct Cross
    {
        const char* name;
        const char* first;
        const char* spacing;
        const char* count;
        const char* inner;
        QString message; // empty: accepted
    };
    // Against the 2.5 m beam: 1.3 + (3 − 1) × 0.6 = 2.5 and a single point 2.5 both stand at the
    // free end and are refused; first 0.8 < inner 0.9 is refused, first 0.9 equals it and is
    // accepted, with 1.05 + 0.9 = 1.95 fitting the beam.
    const Cross crosses[] = {
        {"outermost point at the free end: 1.3 + 2 × 0.6", "1.3", "0.6", "3", "0.3", kOutermostDialog},
        {"a single point at the free end", "2.5", "0.6", "1", "0.3", kOutermostDialog},
        {"first point inside the inner row", "0.8", "0.6", "2", "0.9", kFirstInside},
        {"first point at the inner row", "0.9", "0.6", "2", "0.9", QString()},
    };
    for (const Cross& c : crosses) {
        SCOPED_TRACE(c.name);
        RopeDialog r;
        D& d = r.dialog;
        showActive(d);
        d.ed_HoldCount->setText(QString::fromUtf8(c.count));
        d.ed_DisBetween->setText(QString::fromUtf8(c.spacing));
        d.ed_FirstDis->setText(QString::fromUtf8(c.first));
        d.ed_HPoleOuter->setText(QString::fromUtf8(c.inner));
        home.messages().clear();
        const bool accepted = d.confirm();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(accepted);
            EXPECT_TRUE(home.messages().texts().isEmpty()) << home.messages().texts().join('|').toStdString();
            EXPECT_EQ(d.wire().DisLeaveWall1, textToReal(QString::fromUtf8(c.first)));
            EXPECT_EQ(d.innerDistance(), textToReal(QString::fromUtf8(c.inner)));
        } else {
            EXPECT_FALSE(accepted);
            EXPECT_EQ(home.messages().texts(), QStringList{c.message});
            // On a refusal the first-point edit takes the focus with its whole text selected, and
            // the copy is not written.
            EXPECT_TRUE(d.ed_FirstDis->hasFocus());
            EXPECT_EQ(d.ed_FirstDis->selectedText(), d.ed_FirstDis->text());
            EXPECT_EQ(d.wire().DisLeaveWall1, RopesAndStruts().DisLeaveWall1); // nothing written
        }
    }
}

// The preview spans the picture less its margins and draws the inner row where the dialog's own entry puts it.
TEST(CantileverDialogs, RopeDialogPreviewSpansThePictureAndFollowsItsOwnInnerRow)
{
    TempHome home;
    RopeDialog r;
    RopesAndStrutsDialog& d = r.dialog;
    showActive(d);
    const QImage first = d.Image1->pixmap().toImage();
    ASSERT_FALSE(first.isNull());
    // The middle row crosses the drawing; x 41 from each side lies on it, x 20 in the margin.
    const int y = first.height() / 2;
    auto dark = [](const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    EXPECT_TRUE(dark(first, 41, y));
    EXPECT_TRUE(dark(first, first.width() - 41, y));
    EXPECT_FALSE(dark(first, 20, y));

    // The preview redraws on each edit change, without confirm; going back to 0.3 gives the same
    // image again.
    d.ed_HPoleOuter->setText(QStringLiteral("1"));
    EXPECT_NE(d.Image1->pixmap().toImage(), first);
    d.ed_HPoleOuter->setText(QStringLiteral("0.3"));
    EXPECT_EQ(d.Image1->pixmap().toImage(), first);

    // a length that is not a number is reported and leaves the picture
    d.ed_FirstDis->setText(QStringLiteral("1..2"));
    // The report comes as the text is set, not on confirm.
    EXPECT_EQ(home.messages().texts(), QStringList{QStringLiteral("输入数据错误！")});
    EXPECT_EQ(d.Image1->pixmap().toImage(), first);
}

TEST(CantileverDialogs, StrutDialogWritesTheCopysSectionFields)
{
    TempHome home;
    const QStringList angles = StrutSectionDialog::angleCaptions();
    // 49 angle captions; the list index is what AngleIronType stores.
    ASSERT_EQ(angles.size(), 49);
    EXPECT_EQ(angles.first(), QStringLiteral("2号角钢b×d×r=20×3×3.5mm"));
    EXPECT_EQ(angles[23], QStringLiteral("5.6号角钢b×d×r=56×8×7mm"));
    EXPECT_EQ(angles.last(), QStringLiteral("9号角钢b×d×r=90×12×10mm"));

    RopesAndStruts wire;
    wire.SlotSteelTypeS = QStringLiteral("14a号槽钢"); // stored without the table's blank
    {
        StrutSectionDialog d(wire, {});
        showActive(d);
        EXPECT_TRUE(d.RadioButton1->isChecked());
        EXPECT_TRUE(d.cb_AngleIronType->isEnabled());
        EXPECT_FALSE(d.LabeledEdit1->isEnabled());
        EXPECT_EQ(d.cb_AngleIronType->currentIndex(), 20);
        // Table captions hold a blank that the stored name lacks, so both sides are compared
        // without blanks.
        EXPECT_EQ(d.cb_SlotSteelTypeS->currentText().remove(' '), QStringLiteral("14a号槽钢"));
        EXPECT_FALSE(d.Image1->pixmap().isNull());

        d.RadioButton2->click();
        EXPECT_TRUE(d.LabeledEdit1->isEnabled());
        EXPECT_FALSE(d.cb_AngleIronType->isEnabled());
        d.LabeledEdit1->setText(QStringLiteral("40"));
        d.LabeledEdit2->setText(QStringLiteral("20.5"));
        // 2 × 20.5 = 41 exceeds the diameter 40, so it is refused and the copy keeps type 1.
        EXPECT_FALSE(d.confirm());
        EXPECT_EQ(home.messages().texts(), QStringList{QStringLiteral("壁厚×2<直径！")});
        EXPECT_EQ(wire.SupportPoleType, 1);
        d.LabeledEdit2->setText(QStringLiteral("20")); // 2 × 20 = 40 is a tube still
        d.cb_AngleIronType->setCurrentIndex(3);
        // confirm writes into the wire the dialog was given, as the checks after the block show.
        ASSERT_TRUE(d.confirm());
    }
    EXPECT_EQ(wire.SupportPoleType, 2);
    EXPECT_EQ(wire.PoleDiameter, 40);
    EXPECT_EQ(wire.PolePly, 20);
    EXPECT_EQ(wire.AngleIronType, 3); // written whatever the kind
    EXPECT_EQ(wire.SlotSteelTypeS.remove(' '), QStringLiteral("14a号槽钢"));

    // RadioButton3 chosen, then reject(): the wire keeps type 2.
    StrutSectionDialog cancelled(wire, {});
    cancelled.RadioButton3->click();
    cancelled.reject();
    EXPECT_EQ(wire.SupportPoleType, 2);

    // what the dialog refuses, the book refuses when it arrives from a file
    wire.PolePly = 20.5;
    // The geometry check applies the same wall rule to data loaded from a file.
    EXPECT_EQ(cantileverGeometryErrors(ScaffoldSettings(), wire, PlainCantileverGirder(), InputRanges::overhangA,
                                       InputRanges::anchorA),
              QStringList{QStringLiteral("壁厚×2<直径！")});
    wire.PolePly = 0.05;
    // Below the range 0.1 to 100 the message names the field and its key.
    EXPECT_EQ(cantileverGeometryErrors(ScaffoldSettings(), wire, PlainCantileverGirder(), InputRanges::overhangA,
                                       InputRanges::anchorA),
              QStringList{QStringLiteral("参数“支杆钢管壁厚(SteelWire.PolePly)”的值0.05超出允许范围0.1～100")});
}

// 选型 of the rope dialog works on that dialog's copy.
TEST_F(CantileverPageTest, StrutChoiceGoesThroughTheRopeDialogsCopy)
{
    open(3);
    withRopeDialog([](RopesAndStrutsDialog& d) {
        // Registered inside the rope dialog's handler, before bt_hint opens the strut dialog as a
        // modal over it.
        whenModal([](QWidget* modal) {
            auto* strut = qobject_cast<StrutSectionDialog*>(modal);
            ASSERT_NE(strut, nullptr);
            strut->RadioButton3->click();
            strut->cb_SlotSteelTypeS->setCurrentIndex(2);
            EXPECT_TRUE(strut->confirm());
        });
        d.bt_hint->click();
        // The strut dialog wrote into the rope dialog's copy; the object still has type 1 until
        // commitPage.
        EXPECT_EQ(d.wire().SupportPoleType, 3);
        EXPECT_TRUE(d.confirm());
    });
    EXPECT_EQ(obj->SteelWire.SupportPoleType, 1);
    ASSERT_TRUE(w->commitPage(obj->TypeId));
    EXPECT_EQ(obj->SteelWire.SupportPoleType, 3);
    // Index 2 of the channel list is 8号槽钢 once blanks are removed.
    EXPECT_EQ(obj->SteelWire.SlotSteelTypeS.remove(' '), QStringLiteral("8号槽钢"));
}

} // namespace

using namespace ScreenshotTests;

// With YUNSHAN_SCREENSHOT_DIR set: both cantilever pages in their project window, and every dialog they open.
TEST(Screenshots, CantileverPagesAndDialogs)
{
    const QString dir = screenshotDir();
    // An empty variable means no folder, so the test is skipped rather than saving anywhere.
    if (dir.isEmpty()) {
        GTEST_SKIP() << "YUNSHAN_SCREENSHOT_DIR not set";
    }
    ScreenshotProject shots(dir);
    for (int k : {3, 4}) {
        // Kinds 3 and 4 give the plain and the link-beam pages, each added below the root and
        // saved with the main window.
        shots.addObject(k, k == 3 ? QStringLiteral("2号楼悬挑架") : QStringLiteral("3号楼联梁悬挑架"));
        EXPECT_TRUE(shots.save(shots.main, k == 3 ? "cantilever-page-a.png" : "cantilever-page-b.png"));
    }
    // the dialogs as the pages make them, for the scaffold shown last
    auto* page = dynamic_cast<CantileverScaffoldPage*>(shots.w->page(3));
    ASSERT_NE(page, nullptr);
    auto* b = dynamic_cast<LinkBeamCantileverScaffold*>(shots.w->currentObject());
    ASSERT_NE(b, nullptr);
    // Built on the current object's girder with the main window as parent, as the page's button
    // makes it.
    LinkBeamDialog girderB(b->HoriHoldGirder, {}, {}, &shots.main);
    EXPECT_TRUE(shots.save(girderB, "dialog-cantilever-beam-b.png"));
    // showHint creates the hint window that hintWindow() returns for saving.
    girderB.showHint();
    EXPECT_TRUE(shots.save(*girderB.hintWindow(), "dialog-cantilever-beam-b-hint.png"));
    CantileverBeamDialog girderA(PlainCantileverGirder{}, {}, {}, &shots.main);
    EXPECT_TRUE(shots.save(girderA, "dialog-cantilever-beam-a.png"));
    RopesAndStruts wire;
    wire.Holdcount = 2;
    wire.HoldDis = 0.9;
    // The same context as RopeDialog::context: the default beam and a 1.05 m frame width.
    RopeDialogContext context;
    context.beam = [] { return CantileverGirder(); };
    context.rowSpacing = [] { return 1.05; };
    RopesAndStrutsDialog rope(wire, 0.3, context, &shots.main);
    EXPECT_TRUE(shots.save(rope, "dialog-cantilever-ropes.png"));
    // Built on the same wire, two points 0.9 apart.
    StrutSectionDialog strut(wire, {}, &shots.main);
    EXPECT_TRUE(shots.save(strut, "dialog-cantilever-strut.png"));
}

/*
 * Checks the load-parameter dialog, its two wind sub-dialogs (height factor μz and shape factor
 * μs) and the foundation dialog by driving their public edits, combo boxes and buttons. Most tests
 * follow one path: build a dialog from default or prepared settings, show it active, type into a
 * QLineEdit, call confirm() or click a button, then read the dialog's copy (liveLoad(),
 * windLoad(), wind(), ground()) and the warnings recorded by a fresh TempHome. runEntryCases runs
 * the table-driven accept/refuse checks. ScriptedLoadPara answers the sub-dialogs with a script so
 * the wind tests stay synchronous, and whenModal answers the modal dialog opened by the static
 * edit() calls.
 */
#include "TempHome.h"
#include "WhenModal.h"
#include "report/ReportFonts.h"
#include "ui/DialogBindings.h"
#include "ui/DialogFace.h"
#include "ui/FoundationDialog.h"
#include "ui/LoadDialog.h"
#include "ui/WindHeightDialog.h"
#include "ui/WindShapeDialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Shows the dialog as the active window, so the checks can give an edit the focus.
void showActive(QDialog& dialog)
{
    dialog.show();
    dialog.activateWindow();
    // A fatal assertion here ends only this helper, not the calling test. The focus checks that
    // follow need the dialog to be the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

// One numeric entry of a dialog: a value it takes (and the field it must reach after 确定), a value it refuses
// with the exact warning.
template<class Dialog> struct EntryCase
{
    const char* name;
    // A pointer to member, so one case table can name any of the dialog's public edits and each
    // case reaches its edit through the dialog it just built.
    QLineEdit* Dialog::*edit;
    const char* accepted;
    // Reads the confirmed value from the dialog's copy, which is where an accepted entry must land
    // after confirm().
    std::function<double(const Dialog&)> field;
    double expected;
    const char* rejected;
    // Compared for exact equality with the last recorded warning, so the text must match to the
    // character.
    const char* message;
};

// Every case on a fresh dialog: the refused value keeps the dialog open with the message and the focus on the
// edit, then the accepted value reaches the copy on 确定.
template<class Dialog>
void runEntryCases(const std::vector<EntryCase<Dialog>>& cases, const std::function<std::unique_ptr<Dialog>()>& make)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own TempHome, so the recorded warnings start empty and one case's
        // messages cannot leak into the next.
        TempHome home;
        auto dialog = make();
        showActive(*dialog);
        // Looks up the case's edit on this fresh dialog through the pointer to member.
        QLineEdit* edit = (*dialog).*(c.edit);
        edit->setText(QString::fromUtf8(c.rejected));
        EXPECT_FALSE(dialog->confirm());
        // A fatal assertion, so last() is never called on an empty list.
        ASSERT_FALSE(home.messages().texts().isEmpty());
        EXPECT_EQ(home.messages().texts().last(), QString::fromUtf8(c.message));
        EXPECT_TRUE(edit->hasFocus());
        EXPECT_TRUE(dialog->isVisible());
        // A refused entry must leave the dialog open and unaccepted; its result stays whatever it
        // was before.
        EXPECT_NE(dialog->result(), QDialog::Accepted);

        // Clears the refusal's warning so the check below sees only warnings raised by the
        // accepted value. The accepted value goes into the same dialog, which also shows a refusal
        // leaves it usable.
        home.messages().clear();
        edit->setText(QString::fromUtf8(c.accepted));
        EXPECT_TRUE(dialog->confirm());
        // On failure, prints every unexpected warning, one per line.
        EXPECT_TRUE(home.messages().texts().isEmpty()) << home.messages().texts().join('\n').toStdString();
        EXPECT_DOUBLE_EQ(c.field(*dialog), c.expected);
    }
}

// The frame every LoadDialog here is built with: double rows (lineCount 1), step 1.8 m, spacing
// 1.5 m. The pole dead weight the dialog shows, 0.1248, comes from these values. The height text
// "24" is what the height sub-dialog's takeScaffoldHeight copies.
LoadDialogFrame doubleRowFrame()
{
    LoadDialogFrame frame;
    frame.lineCount = 1;
    frame.stepM = 1.8;
    frame.spacingLaM = 1.5;
    frame.tubeType = 0;
    frame.erectionHeightText = QStringLiteral("24");
    return frame;
}

std::unique_ptr<LoadDialog> defaultLoadDialog()
{
    return std::make_unique<LoadDialog>(DeadLoads{}, LiveLoads{}, OtherLoads{}, WindSettings{}, true, doubleRowFrame());
}

// The load dialog with its two sub-dialogs answered by a script instead of exec().
class ScriptedLoadPara : public LoadDialog
{
public:
    using LoadDialog::LoadDialog;
    std::function<bool(QDialog&)> script;

protected:
    // Runs the sub-dialog without exec(), so no nested event loop blocks the test. script must be
    // set before editHeightFactor or editShapeFactor runs, and its return value stands for the
    // sub-dialog's confirmed or cancelled outcome.
    bool runSubDialog(QDialog& dialog) override
    {
        dialog.show();
        return script(dialog);
    }
};

} // namespace

TEST(LoadDialogs, LoadParaEntriesReachTheCopiesOrAreRefused)
{
    using D = LoadDialog;
    // The refused values cover a value above the range, a value below it, empty text, malformed
    // text ("1..2") and a fraction for an integer field, each with its own message. Several
    // accepted values lie on a bound (us 0.1, safeware 0.001, layers 100, floors 1), so the bounds
    // are inclusive.
    const std::vector<EntryCase<D>> cases = {
        {"construct load", &D::ed_ConstructLoad, "2.5", [](const D& d) { return d.liveLoad().ConstructSTDValue; }, 2.5,
         "100.5", "请输入 0.01 到 100 之间的数！"},
        {"wo", &D::Ed_Wo, "0.7", [](const D& d) { return d.windLoad().Wo; }, 0.7, "0", "请输入 0.01 到 10 之间的数！"},
        {"uz", &D::Ed_uz, "1.25", [](const D& d) { return d.windLoad().Uz; }, 1.25, "10.01",
         "请输入 0.01 到 10 之间的数！"},
        {"us", &D::Ed_us, "0.1", [](const D& d) { return d.windLoad().Us; }, 0.1, "0.09",
         "请输入 0.1 到 10 之间的数！"},
        {"board", &D::ed_BoardDeadWeight, "0.35", [](const D& d) { return d.staticLoad().ScaffoldBoardDeadWeight; },
         0.35, "", "输入不能为空！"},
        {"baluster", &D::ed_BalusterDeadWeight, "10", [](const D& d) { return d.staticLoad().BalusterDeadWeight; }, 10,
         "1..2", "输入数据出错，或超出数据范围！"},
        {"safeware", &D::ed_safewareDeadWeight, "0.001", [](const D& d) { return d.staticLoad().SafeWareDeadWeight; },
         0.001, "0.0009", "请输入 0.001 到 10 之间的数！"},
        {"board layers", &D::ed_ScaffoldBoardLayer, "100", [](const D& d) { return d.staticLoad().ScaffoldBoardLayer; },
         100, "2.5", "请输入一个整数，或超出数据范围！"},
        {"floors", &D::ed_ConstructFloor, "1", [](const D& d) { return d.otherLoad().ConstructFloor; }, 1, "101",
         "请输入 1 到 100 之间的整数！"},
    };
    runEntryCases<D>(cases, defaultLoadDialog);
}

TEST(LoadDialogs, LoadParaListsLookUpTheirValues)
{
    TempHome home;
    auto d = defaultLoadDialog();
    showActive(*d);
    // a new object's purpose is 结构脚手架, not the list's first item
    EXPECT_EQ(d->CB_purpose->currentText(), QStringLiteral("结构脚手架"));
    EXPECT_EQ(d->ed_ConstructLoad->text(), QStringLiteral("3"));
    EXPECT_EQ(d->ed_poleDeadWeight->text(), QStringLiteral("0.1248")); // double rows, h 1.8 m, la 1.5 m
    // The edit is read only because the value is derived from the frame, not typed.
    EXPECT_FALSE(d->ed_poleDeadWeight->isEnabled());

    // Index 0 of the purpose list brings its own construction load, 2, into the edit.
    d->CB_purpose->setCurrentIndex(0);
    EXPECT_EQ(d->ed_ConstructLoad->text(), QStringLiteral("2"));
    d->cb_ScaffoldBoardType->setCurrentIndex(3);
    EXPECT_EQ(d->ed_BoardDeadWeight->text(), QStringLiteral("0.1"));
    d->cb_BalusterType->setCurrentIndex(1);
    EXPECT_EQ(d->ed_BalusterDeadWeight->text(), QStringLiteral("0.14"));
    // With wind switched off, the confirmed copy reports windLoadValid() false, checked below.
    d->cb_isWind->setChecked(false);

    // Choosing a province refills the city list, selects its first city and shows that city's
    // pressure.
    d->cb_Province->setCurrentIndex(d->cb_Province->findText(QStringLiteral("北京")));
    EXPECT_EQ(d->CB_area->currentText(), QStringLiteral("北京市"));
    EXPECT_EQ(d->Ed_Wo->text(), QStringLiteral("0.45"));
    d->cb_Province->setCurrentIndex(d->cb_Province->findText(QStringLiteral("浙江")));
    d->CB_area->setCurrentIndex(d->CB_area->findText(QStringLiteral("临安县天目山")));
    EXPECT_EQ(d->Ed_Wo->text(), QStringLiteral("0.75"));

    // The open list is wide enough for its longest city as the list's font draws it.
    const QFontMetrics metrics(d->CB_area->view()->font());
    int widest = 0;
    for (int i = 0; i < d->CB_area->count(); ++i) {
        widest = std::max(widest, metrics.horizontalAdvance(d->CB_area->itemText(i)));
    }
    EXPECT_GT(widest, 0);
    // The drop-down view's minimum width must cover the widest city as drawn by the view's own
    // font.
    EXPECT_GE(d->CB_area->view()->minimumWidth(), widest);

    ASSERT_TRUE(d->confirm());
    EXPECT_EQ(d->liveLoad().Purpose, 0);
    EXPECT_DOUBLE_EQ(d->liveLoad().ConstructSTDValue, 2);
    EXPECT_EQ(d->staticLoad().ScaffoldBoardType, 3);
    EXPECT_DOUBLE_EQ(d->staticLoad().ScaffoldBoardDeadWeight, 0.1);
    EXPECT_EQ(d->staticLoad().BalusterType, 1);
    // The confirmed copy holds the frame-derived pole weight shown in the disabled edit.
    EXPECT_DOUBLE_EQ(d->staticLoad().DeadWeightPoleSTD, 0.1248);
    EXPECT_FALSE(d->windLoadValid());
    // The province is stored as its index in the province list, the district as the city's text.
    EXPECT_EQ(d->windLoad().Province, d->cb_Province->findText(QStringLiteral("浙江")));
    EXPECT_EQ(d->windLoad().District, QStringLiteral("临安县天目山"));
    EXPECT_DOUBLE_EQ(d->windLoad().Wo, 0.75);
    EXPECT_TRUE(home.messages().texts().isEmpty());
}

TEST(LoadDialogs, LoadParaShowsTheChosenCityOrNoneWhenNoneIsChosen)
{
    TempHome home;
    // A new object: no city chosen. The dialog selects none and keeps the stored w0; confirming changes neither.
    WindSettings none;
    none.Wo = 0.9;
    LoadDialog fresh(DeadLoads{}, LiveLoads{}, OtherLoads{}, none, true, doubleRowFrame());
    // An index of -1 means no province is selected, so the city list stays empty.
    EXPECT_EQ(fresh.cb_Province->currentIndex(), -1);
    EXPECT_EQ(fresh.CB_area->count(), 0);
    EXPECT_EQ(fresh.Ed_Wo->text(), QStringLiteral("0.9"));
    ASSERT_TRUE(fresh.confirm());
    EXPECT_EQ(fresh.windLoad().Province, -1);
    EXPECT_EQ(fresh.windLoad().District, QString());
    EXPECT_DOUBLE_EQ(fresh.windLoad().Wo, 0.9);
    // Choosing a province then fills its cities and their pressure.
    fresh.cb_Province->setCurrentIndex(fresh.cb_Province->findText(QStringLiteral("浙江")));
    // Selecting a province picks its first city and replaces the kept pressure with that city's
    // value.
    EXPECT_EQ(fresh.CB_area->currentText(), QStringLiteral("杭州市"));
    EXPECT_EQ(fresh.Ed_Wo->text(), QStringLiteral("0.45"));

    WindSettings chosen;
    chosen.Province = fresh.cb_Province->findText(QStringLiteral("浙江"));
    chosen.District = QStringLiteral("平湖县乍浦");
    chosen.Wo = 0.9; // the stored pressure stands, even where the table differs
    LoadDialog stored(DeadLoads{}, LiveLoads{}, OtherLoads{}, chosen, true, doubleRowFrame());
    // A stored province index and district are selected again when the dialog opens.
    EXPECT_EQ(stored.cb_Province->currentText(), QStringLiteral("浙江"));
    EXPECT_EQ(stored.CB_area->currentText(), QStringLiteral("平湖县乍浦"));
    EXPECT_EQ(stored.Ed_Wo->text(), QStringLiteral("0.9"));
}

TEST(LoadDialogs, LoadParaEditAssignsOnlyOnConfirm)
{
    TempHome home;
    DeadLoads st;
    st.DeadWeightPoleSTD = 0.99;
    LiveLoads live;
    OtherLoads other;
    WindSettings wind;
    bool windValid = true;

    // Cancels after changing entries: edit() must return false and leave every passed-in copy as
    // it was.
    whenModal([](QWidget* w) {
        auto* d = qobject_cast<LoadDialog*>(w);
        ASSERT_NE(d, nullptr);
        d->ed_ConstructLoad->setText(QStringLiteral("5"));
        d->cb_isWind->setChecked(false);
        d->bt_cancel->click();
    });
    EXPECT_FALSE(LoadDialog::edit(st, live, other, wind, windValid, doubleRowFrame()));
    // Still the default construction load, although the cancelled dialog showed 5.
    EXPECT_DOUBLE_EQ(live.ConstructSTDValue, 3);
    EXPECT_DOUBLE_EQ(st.DeadWeightPoleSTD, 0.99);
    // Unchecking wind in a cancelled dialog does not clear windValid.
    EXPECT_TRUE(windValid);
    EXPECT_EQ(wind.Province, -1);

    whenModal([](QWidget* w) {
        auto* d = qobject_cast<LoadDialog*>(w);
        ASSERT_NE(d, nullptr);
        d->ed_ConstructLoad->setText(QStringLiteral("5"));
        d->cb_isWind->setChecked(false);
        d->bt_ok->click();
    });
    // The same changes confirmed with 确定 are written back into the caller's structs.
    EXPECT_TRUE(LoadDialog::edit(st, live, other, wind, windValid, doubleRowFrame()));
    EXPECT_DOUBLE_EQ(live.ConstructSTDValue, 5);
    EXPECT_DOUBLE_EQ(st.DeadWeightPoleSTD, 0.1248); // recomputed from the frame, not the stored value
    EXPECT_FALSE(windValid);
    EXPECT_EQ(wind.District, QString()); // no city was chosen, none is stored
    EXPECT_EQ(wind.Province, -1);
    EXPECT_DOUBLE_EQ(wind.Wo, WindSettings{}.Wo);
}

TEST(LoadDialogs, LoadParaRefusesToCloseWhileAnEntryIsRejected)
{
    TempHome home;
    auto d = defaultLoadDialog();
    showActive(*d);
    d->Ed_Wo->setText(QStringLiteral("11"));
    // Cancel still checks the entries. An invalid w0 raises exactly one warning, keeps the dialog
    // open and puts the focus back on the bad edit.
    d->bt_cancel->click();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(home.messages().texts(), QStringList{QStringLiteral("请输入 0.01 到 10 之间的数！")});
    EXPECT_TRUE(d->Ed_Wo->hasFocus());
    d->Ed_Wo->setText(QStringLiteral("0.5"));
    // Once the entry is valid, cancel closes the dialog with Rejected.
    d->bt_cancel->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Rejected);
}

TEST(LoadDialogs, WindSubDialogsChangeTheLoadDialogOnlyOnConfirm)
{
    TempHome home;
    ScriptedLoadPara d(DeadLoads{}, LiveLoads{}, OtherLoads{}, WindSettings{}, true, doubleRowFrame());
    showActive(d);

    // cancelled: neither the entries nor the wind copy change
    d.script = [](QDialog& sub) {
        auto& high = dynamic_cast<WindHeightDialog&>(sub);
        high.cb_coarse->setCurrentIndex(0);
        high.ed_High->setText(QStringLiteral("12"));
        high.reject();
        return false;
    };
    // Opens WindHeightDialog through runSubDialog, so the script above answers it.
    d.editHeightFactor();
    d.script = [](QDialog& sub) {
        auto& mod = dynamic_cast<WindShapeDialog&>(sub);
        mod.rg_typeButtons->button(0)->setChecked(true);
        mod.ed_areaNoWind->setText(QStringLiteral("3"));
        mod.reject();
        return false;
    };
    d.editShapeFactor();
    // Both cancelled sub-dialogs leave the edits and the wind copy at the values built from
    // WindSettings{}.
    EXPECT_EQ(d.Ed_uz->text(), QStringLiteral("0.84"));
    EXPECT_EQ(d.Ed_us->text(), QStringLiteral("1.2"));
    EXPECT_DOUBLE_EQ(d.windLoad().High, 18.6);
    EXPECT_EQ(d.windLoad().Coarse, 2);
    EXPECT_DOUBLE_EQ(d.windLoad().AN, 12.25);
    EXPECT_EQ(d.windLoad().ScaffoldStatus, 1);

    // confirmed: μz of the first tabulated height at or above 12 m for terrain A (15 m: 1.52)
    d.script = [](QDialog& sub) {
        auto& high = dynamic_cast<WindHeightDialog&>(sub);
        // The sub-dialog starts from the load dialog's current wind copy, not from what the
        // cancelled run typed.
        EXPECT_EQ(high.cb_coarse->currentIndex(), 2);
        EXPECT_EQ(high.ed_High->text(), QStringLiteral("18.6"));
        // Copies the scaffold height text the dialog was built with, "24", into the height edit.
        high.takeScaffoldHeight();
        EXPECT_EQ(high.ed_High->text(), QStringLiteral("24"));
        high.cb_coarse->setCurrentIndex(0);
        high.ed_High->setText(QStringLiteral("12"));
        return high.confirm();
    };
    d.editHeightFactor();
    EXPECT_EQ(d.Ed_uz->text(), QStringLiteral("1.52"));
    // μs unrounded: 1.0 × 1.2 × 1 / 7
    d.script = [](QDialog& sub) {
        auto& mod = dynamic_cast<WindShapeDialog&>(sub);
        // Button 1 is checked because the copy's ScaffoldStatus is 1; the button ids are the
        // status values.
        EXPECT_TRUE(mod.rg_typeButtons->button(1)->isChecked());
        mod.ed_areaNoWind->setText(QStringLiteral("1"));
        mod.ed_areaWind->setText(QStringLiteral("7"));
        return mod.confirm();
    };
    d.editShapeFactor();
    // The μs text keeps the full quotient 1.2 × 1 / 7 to fifteen significant digits; it is not
    // rounded to a few decimals.
    EXPECT_EQ(d.Ed_us->text(), QStringLiteral("0.171428571428571"));

    // Confirming the load dialog moves the sub-dialogs' height, terrain and areas, along with the
    // μz and μs texts, into windLoad().
    ASSERT_TRUE(d.confirm());
    EXPECT_DOUBLE_EQ(d.windLoad().High, 12);
    EXPECT_EQ(d.windLoad().Coarse, 0);
    EXPECT_DOUBLE_EQ(d.windLoad().Uz, 1.52);
    EXPECT_DOUBLE_EQ(d.windLoad().AN, 1);
    EXPECT_DOUBLE_EQ(d.windLoad().Aw, 7);
    EXPECT_DOUBLE_EQ(d.windLoad().Us, 0.171428571428571);
    EXPECT_TRUE(home.messages().texts().isEmpty());
}

TEST(LoadDialogs, WindSubDialogEntriesReachTheCopyOrAreRefused)
{
    using H = WindHeightDialog;
    // The height dialog's second argument is the scaffold height text; it is empty here because
    // the case only types into ed_High.
    runEntryCases<H>({{"height", &H::ed_High, "100", [](const H& d) { return d.wind().High; }, 100, "0.5",
                       "请输入 1 到 100 之间的数！"}},
                     [] { return std::make_unique<H>(WindSettings{}, QString()); });
    using M = WindShapeDialog;
    // 0.1 is the lowest accepted area and 100 the highest, while 0.09 and 0 are refused with the
    // same range message.
    runEntryCases<M>({{"blocking area", &M::ed_areaNoWind, "0.1", [](const M& d) { return d.wind().AN; }, 0.1, "0.09",
                       "请输入 0.1 到 100 之间的数！"},
                      {"windward area", &M::ed_areaWind, "100", [](const M& d) { return d.wind().Aw; }, 100, "0",
                       "请输入 0.1 到 100 之间的数！"}},
                     [] { return std::make_unique<M>(WindSettings{}); });
}

TEST(LoadDialogs, GroundWorkParaEntriesReachTheCopyOrAreRefused)
{
    using G = FoundationDialog;
    const std::vector<EntryCase<G>> cases = {
        {"fgk", &G::ed_WeightBearSTD, "9000", [](const G& d) { return d.ground().fgk; }, 9000, "9000.5",
         "请输入 0.01 到 9000 之间的数！"},
        {"area", &G::ed_BaseArea, "0.5", [](const G& d) { return d.ground().A; }, 0.5, "1.2",
         "请输入 0.01 到 1 之间的数！"},
        {"kc", &G::ed_LowerMod, "2", [](const G& d) { return d.ground().Kc; }, 2, "0", "请输入 0.01 到 2 之间的数！"},
    };
    runEntryCases<G>(cases, [] { return std::make_unique<G>(FoundationSettings{}); });
}

TEST(LoadDialogs, GroundWorkParaListsAndEdit)
{
    TempHome home;
    FoundationSettings ground;
    // N has no edit in the dialog; it must pass through both edits unchanged, as checked at the
    // end.
    ground.N = 33;
    {
        FoundationDialog d(ground);
        showActive(d);
        EXPECT_EQ(d.cb_LowerType->count(), 3);
        EXPECT_EQ(d.cb_LowerType->currentText(), QStringLiteral("碎石土、砂土、回填土"));
        // The default lower soil type brings Kc 0.4; choosing index 1 replaces it with 0.5.
        EXPECT_EQ(d.ed_LowerMod->text(), QStringLiteral("0.4"));
        d.cb_LowerType->setCurrentIndex(1);
        EXPECT_EQ(d.ed_LowerMod->text(), QStringLiteral("0.5"));
        // every soil kind shows its table of bearing capacities, not the fallback naming it
        for (int kind = 0; kind < d.cb_GroundType->count(); ++kind) {
            d.cb_GroundType->setCurrentIndex(kind);
            // A null pixmap or a non-empty label text would mean the fallback text was shown
            // instead of the table image.
            EXPECT_FALSE(d.img_Ground->pixmap().isNull()) << d.cb_GroundType->currentText().toStdString();
            EXPECT_TRUE(d.img_Ground->text().isEmpty()) << d.img_Ground->text().toStdString();
        }
        EXPECT_EQ(d.cb_GroundType->count(), 8);
        d.cb_GroundType->setCurrentIndex(5);
        // Changing the ground type moves the focus to the bearing-capacity edit.
        EXPECT_TRUE(d.ed_WeightBearSTD->hasFocus());
        ASSERT_TRUE(d.confirm());
        EXPECT_EQ(d.ground().LowerType, 1);
        EXPECT_DOUBLE_EQ(d.ground().Kc, 0.5);
        EXPECT_EQ(d.ground().GroundType, 5);
    }

    whenModal([](QWidget* w) {
        auto* d = qobject_cast<FoundationDialog*>(w);
        ASSERT_NE(d, nullptr);
        d->ed_BaseArea->setText(QStringLiteral("0.5"));
        d->bt_cancel->click();
    });
    EXPECT_FALSE(FoundationDialog::edit(ground));
    // The cancelled edit leaves A at its default, 0.25.
    EXPECT_DOUBLE_EQ(ground.A, 0.25);

    whenModal([](QWidget* w) {
        auto* d = qobject_cast<FoundationDialog*>(w);
        ASSERT_NE(d, nullptr);
        d->ed_BaseArea->setText(QStringLiteral("0.5"));
        d->bt_ok->click();
    });
    EXPECT_TRUE(FoundationDialog::edit(ground));
    EXPECT_DOUBLE_EQ(ground.A, 0.5);
    EXPECT_DOUBLE_EQ(ground.N, 33);
    EXPECT_TRUE(home.messages().texts().isEmpty());
}

// With YUNSHAN_SCREENSHOT_DIR set: each of the four dialogs filled with the defaults, and the load and μz dialogs
// of a 2022 object.
TEST(Screenshots, LoadDialogs)
{
    const QString dir = qEnvironmentVariable("YUNSHAN_SCREENSHOT_DIR");
    // Skips the test unless the variable names a directory to write the PNGs into.
    if (dir.isEmpty()) {
        GTEST_SKIP() << "YUNSHAN_SCREENSHOT_DIR is not set";
    }
    // The captures are drawn with the report fonts installed.
    installReportFonts();
    TempHome home;
    QDir().mkpath(dir);
    // Shows the widget and processes pending events so layout and painting finish before grab(),
    // then hides it so the next dialog is captured alone.
    auto save = [&dir](QWidget& w, const char* name) {
        w.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(w.grab().save(QDir(dir).filePath(QLatin1String(name))));
        w.hide();
    };
    auto load = defaultLoadDialog();
    save(*load, "dialog-load-parameters.png");
    WindHeightDialog high(WindSettings{}, QStringLiteral("24"));
    save(high, "dialog-wind-height.png");
    // the 2022 face: μz of the 2022 table, read only, and shown in the μz dialog too
    LoadDialogFrame frame2022 = doubleRowFrame();
    // Switching the frame's edition selects the 2022 μz table, shown read only.
    frame2022.edition = kEdition2022;
    LoadDialog load2022(DeadLoads{}, LiveLoads{}, OtherLoads{}, WindSettings{}, true, frame2022);
    save(load2022, "dialog-load-parameters-2022.png");
    WindHeightDialog high2022(WindSettings{}, QStringLiteral("24"), kEdition2022);
    save(high2022, "dialog-wind-height-2022.png");
    WindShapeDialog mod(WindSettings{});
    save(mod, "dialog-wind-shape.png");
    FoundationDialog ground(FoundationSettings{});
    save(ground, "dialog-ground.png");
}

namespace {

TEST(LoadDialogs, ANarrowDropDownOpensWideEnoughForItsLongestItem)
{
    // The dialogs' pixel-sized font has no point size: the width must come from the drawn text.
    QWidget dialog;
    // Gives the widget the dialogs' pixel-sized font, so the combo's pointSize() is negative and a
    // point-size-based width could not be used.
    applyDialogFont(&dialog);
    auto* list = new QComboBox(&dialog);
    list->addItems({QStringLiteral("北京市"), QStringLiteral("内蒙古自治区阿拉善左旗吉兰泰镇")});
    // Much narrower than either item, so only fitDropDownWidth can make the list wide enough.
    list->setFixedWidth(40);
    ASSERT_LT(list->font().pointSize(), 0);
    fitDropDownWidth(list);
    const int longest = QFontMetrics(list->view()->font()).horizontalAdvance(list->itemText(1));
    EXPECT_GE(list->view()->minimumWidth(), longest);
    // 80 pixels of slack is the ceiling for margins and scroll bar on top of the text width.
    EXPECT_LT(list->view()->minimumWidth(), longest + 80); // wide enough, not absurdly so
}

} // namespace

// In 2022 an enclosed scaffold's φ = 1.2·An/Aw below 0.8 is refused (JGJ 130-2011 §4.2.7); an open scaffold's and
// every 2001 one's is taken as entered. Equal to 0.8 passes.
TEST(LoadDialogs, ShapeFactorDialogHoldsTheNetsWindFactorIn2022)
{
    struct Case
    {
        qint32 edition;
        int status;
        const char* an;
        const char* aw;
        bool accepted;
    };
    // Traced through φ = 1.2·An/Aw: 1/7 gives about 0.171, refused in 2022 for status 1 and 2 but
    // accepted for status 0 and in 2001. 2/3 gives exactly 0.8, which passes. 6.6/10 gives 0.792,
    // which is refused.
    const Case cases[] = {
        {kEdition2022, 1, "1", "7", false}, {kEdition2022, 2, "1", "7", false}, {kEdition2022, 0, "1", "7", true},
        {kEdition2022, 1, "2", "3", true},  {kEdition2001, 1, "1", "7", true},  {kEdition2022, 1, "6.6", "10", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.edition) + " status " + std::to_string(c.status) + " " + c.an + "/" + c.aw);
        TempHome home;
        WindShapeDialog mod(WindSettings{}, c.edition);
        // The status is chosen through the button whose id equals it.
        mod.rg_typeButtons->button(c.status)->setChecked(true);
        mod.ed_areaNoWind->setText(QString::fromLatin1(c.an));
        mod.ed_areaWind->setText(QString::fromLatin1(c.aw));
        EXPECT_EQ(mod.confirm(), c.accepted);
        EXPECT_EQ(home.messages().texts().isEmpty(), c.accepted) << home.messages().texts().join('|').toStdString();
        if (!c.accepted) {
            // The refusal's message cites the clause the φ limit comes from.
            EXPECT_TRUE(home.messages().texts().value(0).contains(QStringLiteral("JGJ 130-2011第4.2.7条")));
            // A refusal leaves the copy as built from WindSettings{}, even when status 2 was
            // selected.
            EXPECT_EQ(mod.wind().ScaffoldStatus, 1); // the copy as it was
        }
    }
}

/*
 * Tests the project's smaller dialogs and windows with Qt Test under GoogleTest: the project
 * attributes dialog, the folder-name prompt, the new-object guide, the password prompt, the
 * message boxes, the hint, about and splash windows, and a screenshot pass. Most tests create a
 * TempHome and then compare home.messages().texts() with the exact messages a refused entry must
 * show. Where a call blocks in a modal loop, whenModal is called first with a callback that drives
 * the modal widget once it opens. The reference-data and application-version tests change
 * process-wide state and restore it before they end.
 */
#include "TempHome.h"
#include "WhenModal.h"
#include "core/Gbk.h"
#include "core/Project.h"
#include "refdata/ReferenceData.h"
#include "report/ReportFonts.h"
#include "ui/AboutDialog.h"
#include "ui/FolderNameDialog.h"
#include "ui/MessageBoxMessages.h"
#include "ui/NewObjectDialog.h"
#include "ui/PasswordPromptDialog.h"
#include "ui/ProjectAttributesDialog.h"
#include "ui/SplashWindow.h"
#include "ui/TubeOrderDialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// On the indicator: an option stretched over its column takes clicks only on its indicator and text.
void clickOption(QAbstractButton* option)
{
    // The point is 6 pixels in from the left edge, halfway down; for a button 20 pixels high that
    // is (6, 10).
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

// Values chosen so the dialog must convert each one: a slash date, CR-separated lines with a
// trailing CR, and a BuildHigh of 0 that is shown empty. The first test calls it again to build an
// untouched copy to compare against.
void fillSample(Project& p)
{
    p.prjname = QStringLiteral("住宅楼");
    p.prjdirector = QStringLiteral("张工");
    p.scheduleMaker = QStringLiteral("李工");
    p.prjdate = QStringLiteral("2023/4/5");
    p.descmemo = QStringLiteral("第一行\r第二行\r");
    p.password = QStringLiteral("old");
    // Index 2 shows as "框剪" in the structure-type list (see the first test).
    p.StructureType = 2;
    p.BuildHigh = 0;
    p.FloorHigh = 2.9;
    p.StructureArea = 12000.5;
    p.TimeOfProject = 180;
    p.ConstuctionUnit = QStringLiteral("第三建筑公司");
    p.FlagWriteToCal = true;
}

} // namespace

// Confirming without edits must give back the stored forms: the CR memo, the 0 height, the slash
// date and the old password.
TEST(ProjectAttributesDialog, ShowsTheProjectAndConfirmingUntouchedKeepsIt)
{
    TempHome home;
    Project p;
    fillSample(p);
    ProjectAttributesDialog dialog(p);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("工程属性"));
    EXPECT_EQ(dialog.ed1->text(), QStringLiteral("住宅楼"));
    EXPECT_EQ(dialog.dt1->date(), QDate(2023, 4, 5));
    EXPECT_EQ(dialog.cbb_StructureType1->currentText(), QStringLiteral("框剪"));
    EXPECT_EQ(dialog.edt_BuildHigh1->text(), QString()); // 0 is shown empty
    EXPECT_EQ(dialog.edt_Floor_High1->text(), QStringLiteral("2.9"));
    EXPECT_EQ(dialog.edt_StructureArea1->text(), QStringLiteral("12000.5"));
    EXPECT_EQ(dialog.edt_TimeOfProject1->text(), QStringLiteral("180"));
    EXPECT_TRUE(dialog.chk1->isChecked());
    EXPECT_EQ(dialog.mmo1->document()->blockCount(), 2);
    EXPECT_EQ(dialog.mmo1->toPlainText(), QStringLiteral("第一行\n第二行"));

    // ASSERT rather than EXPECT, because the checks below only mean something if the values were
    // copied.
    ASSERT_TRUE(dialog.confirm());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    Project before;
    fillSample(before);
    EXPECT_EQ(p.descmemo, before.descmemo);
    EXPECT_EQ(p.BuildHigh, 0);
    EXPECT_EQ(p.prjdate, before.prjdate);
    EXPECT_EQ(p.password, QStringLiteral("old"));
    EXPECT_EQ(p.StructureArea, 12000.5);
    // Modified is set even though no value changed.
    EXPECT_TRUE(p.Modified);
    EXPECT_TRUE(home.messages().texts().isEmpty());
}

TEST(ProjectAttributesDialog, ConfirmCopiesEveryFieldOnlyWhenAllAreGood)
{
    TempHome home;
    Project p;
    fillSample(p);
    ProjectAttributesDialog dialog(p);
    dialog.show();
    dialog.ed1->setText(QStringLiteral("办公楼"));
    // An empty numeric field is not an error; at the final confirm below it becomes 0.
    dialog.edt_Floor_High1->clear();
    dialog.edt_BuildHigh1->setText(QStringLiteral("1.2.3")); // the key filter lets a second "." through
    dialog.cbb_StructureType1->setCurrentIndex(3);

    // One bad field ("1.2.3") refuses the whole confirm, and nothing is copied, not even the valid
    // new name.
    EXPECT_FALSE(dialog.confirm());
    EXPECT_EQ(home.messages().texts(), QStringList{QStringLiteral("输入数据出错，或超出数据范围！")});
    EXPECT_EQ(p.prjname, QStringLiteral("住宅楼")); // nothing copied
    EXPECT_FALSE(p.Modified);
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    // Cleared so the next expectation sees only the message from this confirm.
    home.messages().clear();
    // BuildHigh still holds "1.2.3", yet only the empty-name message appears, so the blank name is
    // checked before the numbers. A name of spaces only counts as empty.
    dialog.ed1->setText(QStringLiteral("  "));
    EXPECT_FALSE(dialog.confirm());
    EXPECT_EQ(home.messages().texts(), QStringList{QStringLiteral("工程名称不能为空！")});

    dialog.ed1->setText(QStringLiteral("办公楼"));
    dialog.edt_BuildHigh1->setText(QStringLiteral("45.6"));
    ASSERT_TRUE(dialog.confirm());
    EXPECT_EQ(p.prjname, QStringLiteral("办公楼"));
    EXPECT_EQ(p.BuildHigh, 45.6);
    EXPECT_EQ(p.FloorHigh, 0); // an empty numeric field is 0
    EXPECT_EQ(p.StructureType, 3);
}

// No TempHome here: key filtering shows no messages.
TEST(ProjectAttributesDialog, NumericFieldsFilterTheirKeys)
{
    Project p;
    ProjectAttributesDialog dialog(p);
    QTest::keyClicks(dialog.edt_BuildHigh1, QStringLiteral("-1a2.5"));
    // The minus sign and the letter are dropped, and the decimal point is kept.
    EXPECT_EQ(dialog.edt_BuildHigh1->text(), QStringLiteral("12.5"));
    QTest::keyClicks(dialog.edt_TimeOfProject1, QStringLiteral("12.3456789"));
    // The point is dropped for the whole-number field, and only five digits remain of the nine
    // typed.
    EXPECT_EQ(dialog.edt_TimeOfProject1->text(), QStringLiteral("12345"));
    EXPECT_EQ(dialog.ed2->maxLength(), 12);
    EXPECT_EQ(dialog.Edit1->echoMode(), QLineEdit::Password);
}

TEST(ProjectAttributesDialog, PasswordIsTypedTwice)
{
    TempHome home;
    Project p;
    fillSample(p);
    ProjectAttributesDialog dialog(p);
    dialog.show();
    dialog.Edit1->setText(QStringLiteral("abc"));
    dialog.Edit2->setText(QStringLiteral("abd"));
    // A click on the button has the same effect as calling savePassword directly.
    QTest::mouseClick(dialog.bt_Password, Qt::LeftButton);
    EXPECT_EQ(home.messages().texts(), QStringList{QStringLiteral("两次输入的密码不相同,就重新输入！")});
    EXPECT_TRUE(dialog.Edit1->text().isEmpty());
    EXPECT_TRUE(dialog.Edit2->text().isEmpty());
    // A mismatch clears both entries and leaves the pending password at the stored one.
    EXPECT_EQ(dialog.pendingPassword(), QStringLiteral("old"));

    home.messages().clear();
    dialog.Edit1->setText(QStringLiteral("abc"));
    // A trailing space in the second entry still counts as a match; the password stored at confirm
    // is "abc".
    dialog.Edit2->setText(QStringLiteral("abc "));
    dialog.savePassword();
    EXPECT_EQ(home.messages().texts(), QStringList{QStringLiteral("设置密码成功！")});
    EXPECT_EQ(p.password, QStringLiteral("old")); // only 确定 copies it
    ASSERT_TRUE(dialog.confirm());
    EXPECT_EQ(p.password, QStringLiteral("abc"));

    // Nothing in both entries removes the protection.
    ProjectAttributesDialog again(p);
    // Both entries are empty here, so the confirm clears the password that was stored above.
    again.savePassword();
    ASSERT_TRUE(again.confirm());
    EXPECT_EQ(p.password, QString());
}

TEST(ProjectAttributesDialog, DescriptionFitsTheProjectFile)
{
    TempHome home;
    Project p;
    fillSample(p);
    p.descmemo.clear();
    ProjectAttributesDialog dialog(p);
    EXPECT_EQ(dialog.mmo1->toPlainText(), QString());
    EXPECT_EQ(dialog.descriptionText(), QString());

    // 126 characters of two bytes and a line break: 253 bytes, 254 with the CR after each of the two lines.
    const QString line(126, QChar(0x6C34));
    dialog.mmo1->insertPlainText(line + QLatin1Char('\n'));
    EXPECT_EQ(toGbk(dialog.descriptionText()).size(), 254);
    // 254 bytes plus the two bytes of this character and a final CR would be 257, so the insert is
    // rejected and the text is unchanged.
    dialog.mmo1->insertPlainText(QStringLiteral("水")); // 256: refused
    EXPECT_EQ(dialog.mmo1->toPlainText(), line + QLatin1Char('\n'));
    // 254 + 1 byte = 255, exactly kMaxDescriptionBytes (checked below), so the character is
    // accepted.
    dialog.mmo1->insertPlainText(QStringLiteral("a")); // 255: fits
    EXPECT_EQ(dialog.mmo1->toPlainText(), line + QStringLiteral("\na"));
    ASSERT_TRUE(dialog.confirm());
    // Each line break is stored as a CR, and a CR also ends the last line: 252 + 1 + 1 + 1 = 255
    // bytes.
    EXPECT_EQ(p.descmemo, line + QStringLiteral("\ra\r"));
    EXPECT_EQ(toGbk(p.descmemo).size(), ProjectAttributesDialog::kMaxDescriptionBytes);
}

// execute() blocks, so the callback passed to whenModal does the editing and clicks while the
// dialog is modal.
TEST(ProjectAttributesDialog, ExecuteIsModalAndCancelCopiesNothing)
{
    TempHome home;
    Project p;
    fillSample(p);
    {
        // The inner scope destroys the cancelled dialog before the second one is built on the same
        // project.
        ProjectAttributesDialog dialog(p);
        whenModal([](QWidget* modal) {
            auto* d = qobject_cast<ProjectAttributesDialog*>(modal);
            ASSERT_NE(d, nullptr);
            d->ed1->setText(QStringLiteral("改名"));
            QTest::mouseClick(d->btn2, Qt::LeftButton);
        });
        // btn2 closes the dialog: execute returns false, and the rename stays out of p.
        EXPECT_FALSE(dialog.execute());
    }
    EXPECT_EQ(p.prjname, QStringLiteral("住宅楼"));
    ProjectAttributesDialog dialog(p);
    whenModal([](QWidget* modal) {
        auto* d = qobject_cast<ProjectAttributesDialog*>(modal);
        ASSERT_NE(d, nullptr);
        d->ed1->setText(QStringLiteral("改名"));
        QTest::mouseClick(d->btn1, Qt::LeftButton);
    });
    // btn1 accepts and copies the edited name into p.
    EXPECT_TRUE(dialog.execute());
    EXPECT_EQ(p.prjname, QStringLiteral("改名"));
}

TEST(FolderName, EmptyNameIsRefusedAndOkReturnsTheName)
{
    TempHome home;
    {
        FolderNameDialog dialog;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("输入提示"));
        // confirm() reports a failure on an empty name and shows a message; the dialog is not
        // shown here.
        EXPECT_FALSE(dialog.confirm());
        EXPECT_EQ(home.messages().texts(), QStringList{QStringLiteral("请输入文件夹名称!")});
    }
    whenModal([](QWidget* modal) {
        auto* d = qobject_cast<FolderNameDialog*>(modal);
        ASSERT_NE(d, nullptr);
        QTest::mouseClick(d->btnOk, Qt::LeftButton); // refused: still open
        EXPECT_TRUE(d->isVisible());
        d->Edit1->insert(QStringLiteral("基础"));
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    // askName runs the dialog modally and returns the typed name. The refused click inside adds
    // the second of the two messages counted next.
    EXPECT_EQ(FolderNameDialog::askName(QString()), QStringLiteral("基础"));
    EXPECT_EQ(home.messages().texts().size(), 2);

    whenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    // Escape closes the prompt without a name, which gives std::nullopt.
    EXPECT_EQ(FolderNameDialog::askName(QStringLiteral("x")), std::nullopt);
}

TEST(Guide, OffersTheKindsAndReturnsTheChoice)
{
    TempHome home;
    NewObjectDialog guide;
    EXPECT_EQ(guide.windowTitle(), QStringLiteral("添加向导"));
    // The nine kinds come from the reference data that TempHome provides.
    ASSERT_EQ(guide.kindCount(), 9);
    EXPECT_EQ(guide.options->button(0)->text(), QStringLiteral("落地架"));
    EXPECT_TRUE(guide.options->button(0)->isChecked());
    EXPECT_EQ(guide.Edit1->text(), QStringLiteral("落地架"));
    // The first kind is checked and its name is prefilled and selected, so typing replaces it.
    EXPECT_EQ(guide.Edit1->selectedText(), QStringLiteral("落地架"));

    // Filled column by column in three columns.
    guide.show();
    // Buttons 0 and 1 share an x position and button 3 does not: with nine kinds in three columns,
    // each column holds three.
    EXPECT_EQ(guide.options->button(1)->x(), guide.options->button(0)->x());
    EXPECT_GT(guide.options->button(3)->x(), guide.options->button(0)->x());

    clickOption(guide.options->button(7));
    EXPECT_EQ(guide.Edit1->text(), QStringLiteral("门架"));
    ASSERT_TRUE(guide.confirm());
    // Clicking an option copies its name into Edit1; confirm() then reports that kind's typeId.
    EXPECT_EQ(guide.choice()->typeId, 16);
    EXPECT_EQ(guide.choice()->name, QStringLiteral("门架"));

    guide.selectKind(3);
    guide.Edit1->setText(QStringLiteral("一号楼模板"));
    ASSERT_TRUE(guide.confirm());
    EXPECT_EQ(guide.choice()->typeId, 5);
    EXPECT_EQ(guide.choice()->name, QStringLiteral("一号楼模板"));

    // A name of only a space is refused, and the earlier choice is cleared to nullopt.
    guide.Edit1->setText(QStringLiteral(" "));
    EXPECT_FALSE(guide.confirm());
    EXPECT_EQ(guide.choice(), std::nullopt);
    EXPECT_EQ(home.messages().texts(), QStringList{QStringLiteral("计算方案名称不能为空！")});

    whenModal([](QWidget* modal) {
        auto* g = qobject_cast<NewObjectDialog*>(modal);
        ASSERT_NE(g, nullptr);
        clickOption(g->options->button(1));
        QTest::mouseClick(g->btnOk, Qt::LeftButton);
    });
    // choose() runs the guide modally and returns the choice made before OK; Cancel gives nullopt.
    const auto chosen = NewObjectDialog::choose();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->typeId, 3);
    whenModal(
        [](QWidget* modal) { QTest::mouseClick(qobject_cast<NewObjectDialog*>(modal)->btnCancel, Qt::LeftButton); });
    EXPECT_EQ(NewObjectDialog::choose(), std::nullopt);
}

TEST(Guide, WithoutReferenceDataNothingIsCreated)
{
    TempHome home;
    QTemporaryDir empty;
    // qgetenv returns a null array when the variable is unset; this lets the restore below tell
    // "unset" apart from "set to empty".
    const QByteArray saved = qgetenv("YUNSHAN_DATA");
    qputenv("YUNSHAN_DATA", empty.path().toUtf8());
    // Drops the loaded reference data so the guide reads the empty directory.
    closeReferenceData();
    {
        NewObjectDialog guide;
        EXPECT_EQ(guide.kindCount(), 0);
        guide.Edit1->setText(QStringLiteral("名称"));
        EXPECT_FALSE(guide.confirm());
        EXPECT_EQ(guide.choice(), std::nullopt);
        // last() is used because other messages may come before this one.
        EXPECT_EQ(home.messages().texts().last(), QStringLiteral("没有可添加的计算方案类型！"));
    }
    if (saved.isNull()) {
        qunsetenv("YUNSHAN_DATA");
    } else {
        qputenv("YUNSHAN_DATA", saved);
    }
    // Closed again so that later tests load the reference data from the restored path.
    closeReferenceData();
}

TEST(PasswordPrompt, MaskedAndAnsweredThroughTheDesktopMessages)
{
    MessageBoxMessages messages;
    // The guard installs these desktop messages as Messages::instance() for this test, so
    // askPassword opens a PasswordPromptDialog.
    MessagesGuard guard(messages);
    whenModal([](QWidget* modal) {
        auto* d = qobject_cast<PasswordPromptDialog*>(modal);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("请输入密码"));
        EXPECT_EQ(d->label->text(), QStringLiteral("输入工程文件密码:"));
        EXPECT_EQ(d->ed_pw->echoMode(), QLineEdit::Password);
        EXPECT_EQ(d->focusWidget(), d->ed_pw); // the dialog's focus, whether or not the window is active yet
        QTest::keyClicks(d->ed_pw, QStringLiteral("s3cret"));
        // Return accepts and returns the masked text that was typed.
        QTest::keyClick(d->ed_pw, Qt::Key_Return);
    });
    EXPECT_EQ(Messages::instance().askPassword(QStringLiteral("请输入密码"), QStringLiteral("输入工程文件密码:")),
              QStringLiteral("s3cret"));
    whenModal([](QWidget* modal) {
        QTest::mouseClick(qobject_cast<PasswordPromptDialog*>(modal)->btnCancel, Qt::LeftButton);
    });
    EXPECT_EQ(Messages::instance().askPassword(QStringLiteral("请输入密码"), QStringLiteral("输入工程文件密码:")),
              std::nullopt);
}

TEST(MessageBoxes, TitlesButtonsAndAnswers)
{
    MessageBoxMessages messages;
    struct Seen
    {
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
    };
    // Each call queues one callback that records the box's title, text, icon and buttons, then
    // clicks the given button, or presses Escape for NoButton. seen is captured by reference and
    // must outlive the next modal call.
    auto answerWith = [](Seen& seen, QMessageBox::StandardButton button) {
        whenModal([&seen, button](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
            if (button == QMessageBox::NoButton) {
                QTest::keyClick(box, Qt::Key_Escape);
            } else {
                box->button(button)->click();
            }
        });
    };
    Seen seen;
    answerWith(seen, QMessageBox::Ok);
    messages.showWarning(QStringLiteral("根节点不能被删除"));
    EXPECT_EQ(seen.title, QStringLiteral("提示信息"));
    EXPECT_EQ(seen.text, QStringLiteral("根节点不能被删除"));
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.buttons, QMessageBox::Ok);

    answerWith(seen, QMessageBox::Yes);
    EXPECT_EQ(messages.askYesNo(QStringLiteral("是否保存？")), Messages::Answer::Yes);
    EXPECT_EQ(seen.title, QStringLiteral("请选择下一步操作"));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    answerWith(seen, QMessageBox::NoButton);
    // Escape on a Yes/No box counts as No.
    EXPECT_EQ(messages.askYesNo(QStringLiteral("是否保存？")), Messages::Answer::No);

    answerWith(seen, QMessageBox::No);
    EXPECT_EQ(messages.askYesNoCancel(QStringLiteral("是否保存？")), Messages::Answer::No);
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    answerWith(seen, QMessageBox::NoButton);
    // With Cancel present, Escape counts as Cancel.
    EXPECT_EQ(messages.askYesNoCancel(QStringLiteral("是否保存？")), Messages::Answer::Cancel);

    answerWith(seen, QMessageBox::Ok);
    messages.showInformation(QStringLiteral("查找"), QStringLiteral("找不到"));
    EXPECT_EQ(seen.title, QStringLiteral("查找"));
    EXPECT_EQ(seen.icon, QMessageBox::Information);
}

TEST(SmallWindows, HintAboutAndSplash)
{
    TempHome home;
    TubeOrderDialog hint(true);
    EXPECT_EQ(hint.windowTitle(), QStringLiteral("提示"));
    EXPECT_EQ(TubeOrderDialog::pictureName(true), QStringLiteral("Ground/SmallAbove.bmp"));
    EXPECT_EQ(TubeOrderDialog::pictureName(false), QStringLiteral("Ground/BigAbove.bmp"));
    // The hint texts keep CRLF line breaks inside the strings.
    EXPECT_TRUE(hint.text2->text().contains(QStringLiteral(",\r\n　所以")));
    EXPECT_TRUE(hint.text1->text().endsWith(QStringLiteral("\r\n  不同,具体根据当地情况选择计算。")));
    // The picture label is hidden exactly when no picture file is available.
    EXPECT_EQ(hint.picture->isHidden(), !hint.hasPicture());

    const QString saved = QCoreApplication::applicationVersion();
    // With no application version set, both texts fall back to version 1.1 in their own formats.
    QCoreApplication::setApplicationVersion(QString());
    EXPECT_EQ(AboutDialog::versionText(), QStringLiteral("V1.1"));
    EXPECT_EQ(SplashWindow::versionText(), QStringLiteral("ver:1.1"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0.3"));
    {
        AboutDialog about;
        EXPECT_EQ(about.windowTitle(), QStringLiteral("关于云杉脚手架计算"));
        EXPECT_EQ(about.version->text(), QStringLiteral("2.0.3"));
        EXPECT_EQ(about.productName->text(), QStringLiteral("云杉脚手架智能计算软件"));
        about.show();
        // A click on the picture accepts the dialog.
        QTest::mouseClick(about.picture, Qt::LeftButton); // the picture closes the box
        EXPECT_EQ(about.result(), QDialog::Accepted);
    }
    // QPointer becomes null once the window is deleted, which is how the self-closing splash is
    // detected.
    QPointer<SplashWindow> splash = new SplashWindow;
    EXPECT_EQ(splash->version->text(), QStringLiteral("ver:2.0.3"));
    EXPECT_EQ(splash->size(), QSize(420, 260));
    // Restored here, after the splash has read the version in its constructor.
    QCoreApplication::setApplicationVersion(saved);
    splash->showFor(30);
    EXPECT_TRUE(splash->isVisible());
    // 150 ms is well past the 30 ms display time, which leaves room for the deferred deletion to
    // run.
    QTest::qWait(150);
    EXPECT_TRUE(splash.isNull());
}

TEST(Screenshots, Dialogs)
{
    // The test grabs images only when this variable names a directory; otherwise it returns and
    // passes.
    const QString dir = qEnvironmentVariable("YUNSHAN_SCREENSHOT_DIR");
    if (dir.isEmpty()) {
        return;
    }
    // The fonts are installed first so the grabs render the CJK text with them.
    installReportFonts();
    TempHome home;
    QDir().mkpath(dir);
    auto save = [&dir](QWidget& w, const char* name) {
        w.show();
        // Events are processed so the widget is laid out and painted before grab().
        QCoreApplication::processEvents();
        EXPECT_TRUE(w.grab().save(QDir(dir).filePath(QLatin1String(name))));
        w.hide();
    };
    Project p;
    fillSample(p);
    ProjectAttributesDialog attr(p);
    save(attr, "dialog-project-attributes.png");
    FolderNameDialog folder;
    save(folder, "dialog-folder-name.png");
    PasswordPromptDialog password;
    save(password, "dialog-file-password.png");
    TubeOrderDialog hint(true);
    save(hint, "dialog-hint.png");
    NewObjectDialog guide;
    save(guide, "dialog-guide.png");
    AboutDialog about;
    save(about, "dialog-about.png");
    SplashWindow splash;
    save(splash, "window-splash.png");
}

/*
 * Drives the main window and its project windows through Google Test, with every shell dialog
 * replaced by a lambda that pops a fixture queue, so each command runs without a user. A test
 * fills the deques before triggering an action, and an empty queue acts as a cancelled dialog.
 * Questions are answered from answers queued on home.messages(), and the recorded texts are
 * compared afterwards. Tests trigger actions by name and then inspect tree items, pages, the
 * status pane and which commands are enabled. TearDown discards every project window and flushes
 * deferred deletes, so no save question fires between tests.
 */
#include "TempHome.h"
#include "WhenModal.h"
#include "calc/CalcKinds.h"
#include "core/AppPaths.h"
#include "core/Kinds.h"
#include "core/Project.h"
#include "core/ProjectFile.h"
#include "core/ProjectObject.h"
#include "report/CalculationObject.h"
#include "report/ReportDocument.h"
#include "ui/MainWindow.h"
#include "ui/MessageBoxMessages.h"
#include "ui/ParameterPage.h"
#include "ui/ProjectWindow.h"
#include "ui/ReportWindow.h"
#include "ui/ShellDialogs.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <deque>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>

namespace {

using Answer = Messages::Answer;

// The main window with every dialog answered from queues.
class ProjectWindowTest : public ::testing::Test
{
protected:
    // Registers the calculation kinds before any object can be created, then points each shell
    // dialog at a lambda that pops the front of its queue. Entries are therefore used in trigger
    // order: two pushes into folders serve the next two Act_AddFileFolder triggers.
    void SetUp() override
    {
        registerCalculationKinds();
        ShellDialogs& d = shellDialogs();
        // Returning false when names is empty is how a test cancels the attribute dialog of a new
        // project. The counter lets a test check that one dialog was shown.
        d.editAttributes = [this](Project& p, QWidget*) {
            ++attributeDialogs;
            if (names.empty()) {
                return false;
            }
            p.prjname = names.front();
            names.pop_front();
            return true;
        };
        // The queue holds optionals so a test can queue a cancel (nullopt) and an empty name
        // (empty QString) separately, and check that neither adds a folder.
        d.askFolderName = [this](QWidget*) -> std::optional<QString> {
            if (folders.empty()) {
                return std::nullopt;
            }
            auto f = folders.front();
            folders.pop_front();
            return f;
        };
        d.chooseNewObject = [this](QWidget*) -> std::optional<ShellDialogs::NewObject> {
            if (objects.empty()) {
                return std::nullopt;
            }
            auto o = objects.front();
            objects.pop_front();
            return o;
        };
        // Directory and filter are recorded on every call, including cancelled ones. An empty
        // QString is returned as the cancelled-dialog answer.
        d.chooseSaveFile = [this](QWidget*, const QString& dir, const QString& filter) {
            saveDialogDir = dir;
            saveDialogFilter = filter;
            if (saveNames.empty()) {
                return QString();
            }
            QString n = saveNames.front();
            saveNames.pop_front();
            return n;
        };
        // The open dialog always returns an empty path; these tests open files through the
        // command-line file or dropped files instead.
        d.chooseOpenFile = [](QWidget*, const QString&, const QString&) { return QString(); };
        // Instead of displaying the report window, its plain text and save state are captured, so
        // a test can check the book's content and that no ReportWindow child is left behind.
        d.showReport = [this](ReportWindow& w) {
            shownReport = w.report().document().toPlainText();
            reportSaveEnabled = w.saveEnabled();
        };
        main.setFeedbackDelay(0);
        main.show();
    }

    // Discarding each window first means closing them asks nothing. The DeferredDelete flush then
    // destroys the windows whose deletion was posted, before the real dialogs are restored.
    void TearDown() override
    {
        for (ProjectWindow* w : main.projectWindows()) {
            w->discard();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetShellDialogs();
    }

    // Actions are looked up by object name on the main window, so these helpers see the same
    // enabled state as the menus and toolbars.
    bool enabled(const char* name) { return main.command(QString::fromLatin1(name))->isEnabled(); }
    void trigger(const char* name) { main.command(QString::fromLatin1(name))->trigger(); }
    // Every question or message recorded since the last clear, in the order it was raised.
    QStringList texts() { return home.messages().texts(); }

    // A new project named `name` with a folder "一区" holding the scaffold "1号架".
    ProjectWindow* projectWithFolderAndObject(const QString& name = QStringLiteral("桥梁工程"))
    {
        // Each queue entry is pushed just before the trigger that uses it. A new folder becomes
        // the current item, so Act_AddYsObj places the object inside that folder.
        names.push_back(name);
        trigger("Act_NewPrj");
        ProjectWindow* w = main.activeProjectWindow();
        folders.push_back(QStringLiteral("一区"));
        trigger("Act_AddFileFolder");
        objects.push_back({2, QStringLiteral("1号架")});
        trigger("Act_AddYsObj");
        return w;
    }

    QTreeWidgetItem* item(ProjectWindow* w, const QString& text)
    {
        // The first exact match anywhere in the tree, or nullptr when there is none; tests use
        // nullptr to confirm a deletion.
        const auto found = w->tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }

    // Declared before main, so the temporary home is built before the main window and destroyed
    // after it.
    TempHome home;
    MainWindow main{MainWindow::RunMode::Standalone};
    std::deque<QString> names;
    std::deque<std::optional<QString>> folders;
    std::deque<ShellDialogs::NewObject> objects;
    std::deque<QString> saveNames;
    QString saveDialogDir, saveDialogFilter, shownReport;
    bool reportSaveEnabled = false;
    int attributeDialogs = 0;
};

TEST_F(ProjectWindowTest, NewProjectBuildsTheTreeAndTheCommandsFollowTheSelection)
{
    // With no project open, Save starts disabled.
    EXPECT_FALSE(enabled("Act_SavePrj"));
    names.push_back(QStringLiteral("桥梁工程"));
    trigger("Act_NewPrj");
    ProjectWindow* w = main.activeProjectWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(attributeDialogs, 1); // an unnamed project asks for its attributes
    EXPECT_EQ(w->windowTitle(), QStringLiteral("桥梁工程"));
    EXPECT_EQ(w->rootItem()->text(0), QStringLiteral("桥梁工程"));
    // The root item carries its image id in kImageRole rather than as an icon, so tests compare
    // plain ints.
    EXPECT_EQ(w->rootItem()->data(0, ProjectWindow::kImageRole).toInt(), ProjectWindow::ImageRoot);
    EXPECT_TRUE(enabled("Act_AddFileFolder") && enabled("Act_AddYsObj") && enabled("Act_Rename"));
    // Delete is off while the root is selected.
    EXPECT_FALSE(enabled("Act_delete"));
    EXPECT_TRUE(enabled("Act_SetPrjAttr") && enabled("Act_Close") && enabled("Act_CloseAll") && enabled("Act_SaveAs"));
    EXPECT_TRUE(enabled("Act_SavePrj") && enabled("Act_SaveAll"));

    folders.push_back(QStringLiteral("一区"));
    trigger("Act_AddFileFolder");
    ProjectObject* folder = w->currentObject();
    ASSERT_NE(folder, nullptr);
    // TypeId 1 is what a new folder gets.
    EXPECT_EQ(folder->TypeId, 1);
    EXPECT_EQ(folder->P_index, -1); // added below the root
    EXPECT_TRUE(enabled("Act_AddFileFolder") && enabled("Act_AddYsObj") && enabled("Act_delete"));
    // The root and folders share page 0; an object of kind 2 switches to page 1 below.
    EXPECT_EQ(w->pageIndex(), 0);

    objects.push_back({2, QStringLiteral("1号架")});
    trigger("Act_AddYsObj");
    ProjectObject* obj = w->currentObject();
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->TypeId, 2);
    EXPECT_EQ(obj->P_index, folder->Index);
    EXPECT_NE(obj->Index, folder->Index);
    EXPECT_EQ(item(w, QStringLiteral("1号架"))->parent(), item(w, QStringLiteral("一区")));
    EXPECT_EQ(item(w, QStringLiteral("1号架"))->data(0, ProjectWindow::kImageRole).toInt(), ProjectWindow::ImageObject);
    EXPECT_EQ(w->pageIndex(), 1);
    EXPECT_EQ(w->pageTitle()->text(), QStringLiteral("1号架"));
    EXPECT_EQ(main.statusPane()->text(), QStringLiteral("正在编辑：1号架"));
    // An object cannot hold children, so both add commands turn off while it is selected.
    EXPECT_FALSE(enabled("Act_AddFileFolder") || enabled("Act_AddYsObj"));
    EXPECT_TRUE(enabled("Act_delete"));
    EXPECT_TRUE(w->project().Modified);

    // cancelled dialogs and a guide without a kind or a name add nothing
    w->tree()->setCurrentItem(w->rootItem());
    // Five triggers follow. The two folder triggers use nullopt and then an empty name. The three
    // object triggers use kind 0, then an empty caption, then find the queue empty. None may grow
    // ObjList.
    const size_t count = w->project().ObjList.size();
    folders.push_back(std::nullopt);
    folders.push_back(QString());
    trigger("Act_AddFileFolder");
    trigger("Act_AddFileFolder");
    objects.push_back({0, QStringLiteral("x")});
    objects.push_back({2, QString()});
    trigger("Act_AddYsObj");
    trigger("Act_AddYsObj");
    trigger("Act_AddYsObj"); // cancelled
    EXPECT_EQ(w->project().ObjList.size(), count);
    // The refusals are silent: no message is recorded.
    EXPECT_TRUE(texts().isEmpty());

    // folder images follow expanding
    QTreeWidgetItem* f = item(w, QStringLiteral("一区"));
    // The folder's image id follows its expanded state, switching between ImageFolder and
    // ImageFolderOpen.
    f->setExpanded(false);
    EXPECT_EQ(f->data(0, ProjectWindow::kImageRole).toInt(), ProjectWindow::ImageFolder);
    f->setExpanded(true);
    EXPECT_EQ(f->data(0, ProjectWindow::kImageRole).toInt(), ProjectWindow::ImageFolderOpen);
}

TEST_F(ProjectWindowTest, CancellingTheAttributesOfANewProjectClosesIt)
{
    // names is empty, so editAttributes returns false and the new window is thrown away.
    trigger("Act_NewPrj"); // no name given
    // The window is removed through a posted deletion, so deferred deletes are flushed before
    // projectWindows() is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main.projectWindows().isEmpty());
    EXPECT_FALSE(enabled("Act_SetPrjAttr") || enabled("Act_SavePrj") || enabled("Act_AddFileFolder"));
    EXPECT_TRUE(texts().isEmpty()); // no save question for a project that never was
}

TEST_F(ProjectWindowTest, RenamingToAnEmptyTextIsRefusedWithTheNodesMessage)
{
    ProjectWindow* w = projectWithFolderAndObject();
    struct Case
    {
        QString node;
        QString message;
    };
    const Case cases[] = {
        {QStringLiteral("桥梁工程"), QStringLiteral("工程名不能为空！")},
        {QStringLiteral("一区"), QStringLiteral("文件夹名不能为空！")},
        {QStringLiteral("1号架"), QStringLiteral("脚手架名不能为空！")},
    };
    for (const Case& c : cases) {
        // Clearing between cases makes each check see only that node's message.
        home.messages().clear();
        QTreeWidgetItem* it = item(w, c.node);
        ASSERT_NE(it, nullptr) << c.node.toStdString();
        it->setText(0, QString()); // what the in-place editor commits
        EXPECT_EQ(texts(), QStringList{c.message});
        // The refused edit is rolled back to the previous text.
        EXPECT_EQ(it->text(0), c.node);
    }
    EXPECT_EQ(w->project().prjname, QStringLiteral("桥梁工程"));

    w->project().Modified = false;
    item(w, QStringLiteral("1号架"))->setText(0, QStringLiteral("2号架"));
    EXPECT_EQ(w->currentObject()->Caption, QStringLiteral("2号架"));
    EXPECT_EQ(w->pageTitle()->text(), QStringLiteral("2号架"));
    EXPECT_EQ(main.statusPane()->text(), QStringLiteral("正在编辑：2号架"));
    EXPECT_TRUE(w->project().Modified);
    // Renaming the root item writes straight through to the project's prjname.
    w->rootItem()->setText(0, QStringLiteral("新桥"));
    EXPECT_EQ(w->project().prjname, QStringLiteral("新桥"));
}

TEST_F(ProjectWindowTest, LeavingAnEditedObjectAsksOnceWhetherToKeepTheEdits)
{
    ProjectWindow* w = projectWithFolderAndObject();
    // The same edit-then-leave sequence runs twice, answered Yes and then No.
    for (Answer a : {Answer::Yes, Answer::No}) {
        w->tree()->setCurrentItem(item(w, QStringLiteral("1号架")));
        ProjectObject* obj = w->currentObject();
        w->markModified();
        w->project().Modified = false;
        home.messages().clear();
        home.messages().queueAnswer(a);
        // Moving the selection away from the edited object raises the keep-edits question.
        w->tree()->setCurrentItem(w->rootItem());
        EXPECT_EQ(texts(), QStringList{QStringLiteral("是否保存 1号架 的数据？")});
        // Either answer clears the object's own flag, so leaving again asks nothing.
        EXPECT_FALSE(obj->Modified);
        EXPECT_EQ(w->project().Modified, a == Answer::Yes);
        EXPECT_EQ(w->currentObject(), nullptr);
        EXPECT_EQ(w->pageIndex(), 0);
        EXPECT_EQ(main.statusPane()->text(), QString());
        EXPECT_TRUE(enabled("Act_AddYsObj"));
    }
}

TEST_F(ProjectWindowTest, DeletingSelectsTheNextThenThePreviousSiblingThenTheParent)
{
    ProjectWindow* w = projectWithFolderAndObject();
    // The folder is reselected before each add, so the folder ends up holding 1号架, 2号架 and 3号架 in
    // that order.
    objects.push_back({3, QStringLiteral("2号架")});
    w->tree()->setCurrentItem(item(w, QStringLiteral("一区")));
    trigger("Act_AddYsObj");
    objects.push_back({4, QStringLiteral("3号架")});
    w->tree()->setCurrentItem(item(w, QStringLiteral("一区")));
    trigger("Act_AddYsObj");

    struct Case
    {
        QString deleted;
        QString selectedAfter;
    };
    // 一区 holds 1号架, 2号架, 3号架
    const Case cases[] = {
        {QStringLiteral("2号架"), QStringLiteral("3号架")}, // the next sibling
        {QStringLiteral("3号架"), QStringLiteral("1号架")}, // the previous one
        {QStringLiteral("1号架"), QStringLiteral("一区")},  // the parent
        {QStringLiteral("一区"), QStringLiteral("桥梁工程")},
    };
    // Each case runs against the tree that earlier cases left behind. Deleting 2号架 from [1,2,3]
    // leaves [1,3] and selects 3号架, the next sibling. Deleting 3号架 finds no next sibling and
    // selects 1号架. Deleting 1号架 leaves no sibling, so its parent folder is selected. Deleting the
    // folder selects the root.
    for (const Case& c : cases) {
        w->tree()->setCurrentItem(item(w, c.deleted));
        // Index and kind are read before deleting, since the object is gone afterwards.
        const qint32 index = w->currentObject()->Index;
        const bool folder = w->currentObject()->isFolder();
        home.messages().clear();
        home.messages().queueAnswer(Answer::Yes);
        trigger("Act_delete");
        EXPECT_EQ(texts(),
                  QStringList{(folder ? QStringLiteral("确定要删除文件夹 ") : QStringLiteral("确定要删除脚手架 "))
                              + c.deleted + QStringLiteral(" 吗?")});
        EXPECT_EQ(item(w, c.deleted), nullptr);
        // findLive no longer finds the object by its index once it is deleted.
        EXPECT_EQ(w->project().findLive(index), nullptr);
        EXPECT_EQ(w->tree()->currentItem()->text(0), c.selectedAfter);
        // The window's current object follows the newly selected item.
        EXPECT_EQ(w->currentObject(), ProjectWindow::objectOf(w->tree()->currentItem()));
    }
    EXPECT_EQ(w->pageIndex(), 0);
    EXPECT_FALSE(enabled("Act_delete")); // the root is selected

    home.messages().clear();
    // deleteNode is called directly because Act_delete is disabled while the root is selected. It
    // still refuses, with its own message.
    w->deleteNode();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("根节点不能被删除")});
}

TEST_F(ProjectWindowTest, AnsweringNoToTheDeleteQuestionKeepsTheNode)
{
    ProjectWindow* w = projectWithFolderAndObject();
    home.messages().queueAnswer(Answer::No);
    // No keeps both the tree item and the current object.
    trigger("Act_delete");
    ASSERT_NE(item(w, QStringLiteral("1号架")), nullptr);
    EXPECT_EQ(w->currentObject()->Caption, QStringLiteral("1号架"));
}

TEST_F(ProjectWindowTest, SaveAsBindsTheProjectToTheNewFileAndRefusingToOverwriteSavesNothing)
{
    ProjectWindow* w = projectWithFolderAndObject();
    // A fresh temporary home has no projects directory yet.
    const QString dir = AppPaths::projectsDir();
    ASSERT_FALSE(QFileInfo::exists(dir));

    // The dialog returns a name without an extension; ".yss" is appended, giving the path in
    // `first`.
    saveNames.push_back(dir + QStringLiteral("/桥梁"));
    trigger("Act_SavePrj"); // no file yet: Save As
    const QString first = dir + QStringLiteral("/桥梁.yss");
    EXPECT_EQ(saveDialogDir, dir);
    // The projects directory is created before the dialog opens, so the dialog can start inside
    // it.
    EXPECT_TRUE(QFileInfo(dir).isDir()); // created for the dialog
    EXPECT_EQ(saveDialogFilter, QStringLiteral("脚手架计算工程文件(*.yss)"));
    EXPECT_TRUE(QFileInfo::exists(first));
    EXPECT_EQ(w->project().FileName, first);
    EXPECT_EQ(w->windowTitle(), first);
    EXPECT_FALSE(w->project().Modified);
    // After a successful save nothing is modified, so both save commands turn off.
    EXPECT_FALSE(enabled("Act_SavePrj") || enabled("Act_SaveAll"));

    // Save As onto an existing file: No writes nothing, Yes overwrites and moves the project there
    const QString second = dir + QStringLiteral("/other.yss");
    writeFile(second, "old");
    w->rootItem()->setText(0, QStringLiteral("改名"));
    saveNames.push_back(second);
    home.messages().queueAnswer(Answer::No);
    EXPECT_FALSE(main.saveProjectAs(w));
    EXPECT_EQ(texts(), QStringList{QStringLiteral("文件已经存在,是否覆盖?")});
    EXPECT_EQ(readFile(second), QByteArray("old"));
    EXPECT_EQ(w->project().FileName, first);
    EXPECT_TRUE(w->project().Modified);

    // The dialog returns "other" without an extension. Once ".yss" is appended the path names the
    // existing file, so the overwrite question comes up again and Yes replaces it.
    saveNames.push_back(dir + QStringLiteral("/other")); // exists once ".yss" is added
    home.messages().queueAnswer(Answer::Yes);
    EXPECT_TRUE(main.saveProjectAs(w));
    EXPECT_EQ(w->project().FileName, second);
    EXPECT_EQ(w->windowTitle(), second);
    ProjectFile::ReadResult r = ProjectFile::read(second);
    ASSERT_EQ(r.status, ProjectFile::Status::Ok);
    EXPECT_EQ(r.project->prjname, QStringLiteral("改名"));

    // the next Save goes to the new file
    w->rootItem()->setText(0, QStringLiteral("再改"));
    // A snapshot of the old file proves the next plain Save writes only to the rebound path.
    const QByteArray firstBytes = readFile(first);
    trigger("Act_SavePrj");
    EXPECT_EQ(readFile(first), firstBytes);
    EXPECT_EQ(ProjectFile::read(second).project->prjname, QStringLiteral("再改"));

    // a cancelled dialog: nothing written, the project commands stay
    saveNames.clear();
    EXPECT_FALSE(main.saveProjectAs(w));
    EXPECT_TRUE(enabled("Act_SaveAs") && enabled("Act_Close"));
}

TEST_F(ProjectWindowTest, TheCloseQuestionKeepsTheWindowUnlessTheProjectWasSavedOrDropped)
{
    ProjectWindow* w = projectWithFolderAndObject();
    const QString question = QStringLiteral("是否保存脚手架计算工程文件 \" 桥梁工程 \" ?");
    const QString existing = home.file(QStringLiteral("taken.yss"));
    writeFile(existing, "keep");

    // Yes, then the save dialog cancelled; Yes, then overwriting refused; Cancel
    home.messages().queueAnswer(Answer::Yes);
    trigger("Act_Close");
    saveNames.push_back(existing);
    home.messages().queueAnswer(Answer::Yes);
    home.messages().queueAnswer(Answer::No);
    trigger("Act_Close");
    home.messages().queueAnswer(Answer::Cancel);
    trigger("Act_Close");
    EXPECT_EQ(texts(), (QStringList{question, question, QStringLiteral("文件已经存在,是否覆盖?"), question}));
    EXPECT_EQ(main.projectWindows(), QList<ProjectWindow*>{w});
    EXPECT_EQ(readFile(existing), QByteArray("keep"));
    EXPECT_TRUE(enabled("Act_SetPrjAttr") && enabled("Act_SavePrj") && enabled("Act_delete"));

    // No closes without saving; the last window gone, the project commands are off
    home.messages().queueAnswer(Answer::No);
    trigger("Act_Close");
    // Answering No closes the window through a posted deletion, which must be flushed before
    // checking.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main.projectWindows().isEmpty());
    for (const char* name : {"Act_SetPrjAttr", "Act_Close", "Act_CloseAll", "Act_SaveAs", "Act_SavePrj", "Act_SaveAll",
                             "Act_AddFileFolder", "Act_AddYsObj", "Act_delete", "Act_Rename"}) {
        EXPECT_FALSE(enabled(name)) << name;
    }
    // With no project left, the status pane is cleared.
    EXPECT_EQ(main.statusPane()->text(), QString());
}

TEST_F(ProjectWindowTest, YesToTheCloseQuestionSavesTheClosingWindowsProjectNotTheActiveOne)
{
    ProjectWindow* a = projectWithFolderAndObject(QStringLiteral("甲"));
    ProjectWindow* b = projectWithFolderAndObject(QStringLiteral("乙"));
    ASSERT_EQ(main.activeProjectWindow(), b);
    // This name serves the Save As that follows a Yes for 甲, which has no file yet.
    saveNames.push_back(home.file(QStringLiteral("a.yss")));
    home.messages().queueAnswer(Answer::Yes);
    // Closing the MDI sub-window of a, while b stays active, raises a's question. The answer must
    // save a's project.
    a->parentWidget()->close();
    ASSERT_TRUE(QFileInfo::exists(home.file(QStringLiteral("a.yss"))));
    EXPECT_EQ(ProjectFile::read(home.file(QStringLiteral("a.yss"))).project->prjname, QStringLiteral("甲"));
    EXPECT_EQ(main.projectWindows(), QList<ProjectWindow*>{b});
    // b's project is untouched and still modified.
    EXPECT_TRUE(b->project().Modified);
    EXPECT_TRUE(enabled("Act_SetPrjAttr")); // one project is still open
}

// A main window the window manager never activates (focus-stealing prevention, a bare X server).
class NeverActivated : public MainWindow
{
protected:
    // A WindowActivate event is reported as handled without reaching MainWindow::event, so the
    // window behaves as if it were never activated. Every other event is passed through.
    bool event(QEvent* event) override { return event->type() == QEvent::WindowActivate || MainWindow::event(event); }
};

TEST_F(ProjectWindowTest, TheCommandLineFileOpensOnceTheWindowIsShownEvenWithoutActivation)
{
    ProjectWindow* w = projectWithFolderAndObject();
    const QString path = home.file(QStringLiteral("site.yss"));
    saveNames.push_back(path);
    // The project has no file yet, so savePrj runs Save As with the queued path.
    ASSERT_TRUE(main.savePrj(w));
    // Discarding the project and flushing deletes removes it, so only the new window can open the
    // file.
    w->discard();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    NeverActivated fresh;
    fresh.setFeedbackDelay(0);
    fresh.setCommandLineFile(path);
    QSignalSpy ready(&fresh, &MainWindow::ready);
    fresh.show();
    // Nothing is open right after show(); opening is queued behind the first paint.
    EXPECT_TRUE(fresh.projectWindows().isEmpty()); // queued: the main window is drawn first
    // Waits up to 2000 ms for the ready signal, which fires once the file is open.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ready.count() > 0; }, 2000));
    ASSERT_EQ(fresh.projectWindows().size(), 1);
    ProjectWindow* opened = fresh.projectWindows().first();
    EXPECT_EQ(opened->windowTitle(), path);
    // A freshly opened project selects its root; its first child is the folder holding the object.
    EXPECT_EQ(opened->tree()->currentItem(), opened->rootItem());
    ASSERT_NE(opened->tree()->findItems(QStringLiteral("1号架"), Qt::MatchExactly | Qt::MatchRecursive).value(0),
              nullptr);
    EXPECT_EQ(opened->rootItem()->child(0)->child(0)->text(0), QStringLiteral("1号架"));
    EXPECT_FALSE(opened->project().Modified);
    EXPECT_TRUE(fresh.command(QStringLiteral("Act_SetPrjAttr"))->isEnabled());
    // Save is off because a freshly read project is unmodified.
    EXPECT_FALSE(fresh.command(QStringLiteral("Act_SavePrj"))->isEnabled());

    // showing and activating again opens nothing more
    fresh.hide();
    fresh.show();
    fresh.activated();
    QTest::qWait(20);
    EXPECT_EQ(fresh.projectWindows().size(), 1);
    EXPECT_EQ(ready.count(), 1);

    // of dropped files only the last counts, and only when it exists
    fresh.openDroppedFiles({path, path, home.file(QStringLiteral("missing.yss"))});
    EXPECT_EQ(fresh.projectWindows().size(), 1);
    fresh.openDroppedFiles({home.file(QStringLiteral("missing.yss")), path});
    EXPECT_EQ(fresh.projectWindows().size(), 2);
    // TearDown only cleans up the fixture's main window, so this window's projects are discarded
    // here.
    for (ProjectWindow* p : fresh.projectWindows()) {
        p->discard();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ProjectWindowTest, CloseAllClosesEveryWindowAskingOnlyAboutModifiedProjects)
{
    // 甲 modified: No; 乙 saved; 丙 modified: Yes, saved to a file; 丁 modified: Cancel, stays; 戊 saved
    std::map<QString, ProjectWindow*> windows;
    // Each name gets its own project with a folder and an object, so all five start out modified.
    for (const char* name : {"甲", "乙", "丙", "丁", "戊"}) {
        const QString n = QString::fromUtf8(name);
        windows[n] = projectWithFolderAndObject(n);
    }
    // 乙 and 戊 are saved through Save As, each using one queued path, which leaves them unmodified.
    for (const char* name : {"乙", "戊"}) {
        saveNames.push_back(home.file(QString::fromUtf8(name) + QStringLiteral(".yss")));
        ASSERT_TRUE(main.savePrj(windows[QString::fromUtf8(name)]));
    }
    // The third path is used by the Save As that follows 丙's Yes.
    const QString third = home.file(QStringLiteral("丙.yss"));
    saveNames.push_back(third);
    // Answers are used only by modified projects, in window order: 甲 No, 丙 Yes, 丁 Cancel. Cancel
    // stops at 丁, so 丁 is the only window left and becomes the active one.
    for (Answer a : {Answer::No, Answer::Yes, Answer::Cancel}) {
        home.messages().queueAnswer(a);
    }
    auto question = [](const char* caption) {
        return QStringLiteral("是否保存脚手架计算工程文件 \" %1 \" ?").arg(QString::fromUtf8(caption));
    };
    trigger("Act_CloseAll");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(texts(), (QStringList{question("甲"), question("丙"), question("丁")}));
    EXPECT_EQ(main.projectWindows(), QList<ProjectWindow*>{windows[QStringLiteral("丁")]});
    EXPECT_EQ(main.activeProjectWindow(), windows[QStringLiteral("丁")]);
    EXPECT_EQ(ProjectFile::read(third).project->prjname, QStringLiteral("丙"));
    EXPECT_TRUE(enabled("Act_CloseAll") && enabled("Act_SavePrj"));

    // A second Close All asks only about 丁; No closes it and its MDI sub-window.
    home.messages().clear();
    home.messages().queueAnswer(Answer::No);
    trigger("Act_CloseAll");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(texts(), QStringList{question("丁")});
    EXPECT_TRUE(main.projectWindows().isEmpty());
    EXPECT_TRUE(main.mdiArea()->subWindowList().isEmpty());
    EXPECT_FALSE(enabled("Act_CloseAll") || enabled("Act_SavePrj") || enabled("Act_AddYsObj"));
}

// The same through the desktop's message boxes, each question running its own event loop.
TEST_F(ProjectWindowTest, CloseAllGoesThroughRealQuestionBoxes)
{
    for (const char* name : {"甲", "乙", "丙", "丁"}) {
        projectWithFolderAndObject(QString::fromUtf8(name));
    }
    // The second window is marked saved, so exactly three questions are expected.
    main.projectWindows().at(1)->project().Modified = false;
    // Waits until the main window is active before the F8 key is sent to it.
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));

    // Installing MessageBoxMessages turns each question into a real modal QMessageBox.
    MessageBoxMessages boxes;
    Messages::install(&boxes);
    QStringList asked;
    // Every 10 ms the timer looks for the active modal box, records its text and clicks No. This
    // works because each box runs its own nested event loop while keyClick is still waiting to
    // return.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked.append(box->text());
            box->button(QMessageBox::No)->click();
        }
    });
    answer.start(10);
    QTest::keyClick(&main, Qt::Key_F8);
    answer.stop();
    // The recorder is put back before TearDown, so discarding windows raises no real boxes.
    Messages::install(&home.messages());
    QTest::qWait(20);
    EXPECT_EQ(asked.size(), 3) << asked.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(main.projectWindows().isEmpty());
    EXPECT_TRUE(main.mdiArea()->subWindowList().isEmpty());
}

// Processes what resizing and showing posted (layouts, geometry changes).
void settle()
{
    // The passes repeat because handling one batch of layout or geometry events can post more.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
}

TEST_F(ProjectWindowTest, ANewProjectWindowShowsEachOfItsPagesWholeWithoutScrollBars)
{
    main.showNormal();
    // The area is made large enough that any page should fit without scrolling.
    main.resize(1800, 1100); // room for any page
    settle();
    names.push_back(QStringLiteral("桥梁工程"));
    trigger("Act_NewPrj");
    ProjectWindow* w = main.activeProjectWindow();
    auto* sw = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(sw, nullptr);
    settle();
    EXPECT_FALSE(sw->isMaximized());
    // The sub-window opens at its size hint, not maximised, and fits inside the MDI viewport.
    EXPECT_EQ(sw->size(), sw->sizeHint());
    QWidget* area = main.mdiArea()->viewport();
    EXPECT_TRUE(area->rect().contains(sw->geometry()));
    const QSize opening = sw->size();

    auto* pages = w->findChild<QScrollArea*>(QStringLiteral("sb_page"));
    ASSERT_NE(pages, nullptr);
    // Checks that the sb_page scroll area shows no scroll bars. On an object page it also checks
    // that bt_Calculate lies fully inside both the MDI viewport and the scroll area's viewport,
    // after mapping its origin into each coordinate system.
    auto shownWhole = [&](const std::string& what) {
        settle();
        EXPECT_FALSE(pages->horizontalScrollBar()->isVisible()) << what;
        EXPECT_FALSE(pages->verticalScrollBar()->isVisible()) << what;
        if (w->pageIndex() == 0) {
            return;
        }
        const QWidget* page = w->page(w->pageIndex());
        auto* calculate = page->findChild<QToolButton*>(QStringLiteral("bt_Calculate"));
        ASSERT_NE(calculate, nullptr) << what;
        EXPECT_EQ(calculate->text(), QStringLiteral("生成计算书"));
        const QRect inArea(calculate->mapTo(area, QPoint(0, 0)), calculate->size());
        const QRect inPages(calculate->mapTo(pages->viewport(), QPoint(0, 0)), calculate->size());
        EXPECT_TRUE(area->rect().contains(inArea)) << what;
        EXPECT_TRUE(pages->viewport()->rect().contains(inPages)) << what;
    };
    shownWhole("the root's page");
    // Each kind is added under the root, which switches the window to that kind's page before the
    // check.
    for (int kind : {2, 3, 4, 5, 6, 7, 8, 16, 17}) {
        w->tree()->setCurrentItem(w->rootItem());
        objects.push_back({kind, QStringLiteral("架%1").arg(kind)});
        trigger("Act_AddYsObj");
        ASSERT_EQ(w->currentObject()->TypeId, kind);
        shownWhole("kind " + std::to_string(kind) + ", page " + std::to_string(w->pageIndex()));
    }
    // Switching pages never resized the sub-window.
    EXPECT_EQ(sw->size(), opening);
}

TEST_F(ProjectWindowTest, InAnAreaSmallerThanItsPagesANewProjectWindowOpensMaximised)
{
    main.showNormal();
    // A 640x480 window leaves less room than the pages need, so the new sub-window opens maximised
    // and fills the viewport.
    main.resize(640, 480);
    settle();
    names.push_back(QStringLiteral("桥梁工程"));
    trigger("Act_NewPrj");
    auto* sw = qobject_cast<QMdiSubWindow*>(main.activeProjectWindow()->parentWidget());
    ASSERT_NE(sw, nullptr);
    settle();
    EXPECT_TRUE(sw->isMaximized());
    EXPECT_EQ(sw->geometry(), main.mdiArea()->viewport()->rect());
}

// A kind whose calculation fails half way.
class FailingCalculation : public CalculationObject
{
public:
    // Adds one line and then throws, so the test can check that the half-written report is never
    // shown.
    void writeReport(ReportDocument& report) override
    {
        report.addRawLine(QStringLiteral("before"));
        throw std::runtime_error("calculation failed");
    }
};

TEST_F(ProjectWindowTest, GenerateReportShowsTheBookAndAFailedCalculationCleansUp)
{
    ProjectWindow* w = projectWithFolderAndObject();
    // The window's own Calculate action builds the report for the current object, which the
    // showReport hook captures.
    w->findChild<QAction*>(QStringLiteral("Calculate"))->trigger();
    EXPECT_TRUE(shownReport.contains(QStringLiteral("1号架"))) << shownReport.left(200).toStdString();
    EXPECT_TRUE(reportSaveEnabled);
    EXPECT_EQ(main.statusPane()->text(), QStringLiteral("正在编辑：1号架"));
    // No busy cursor is left overriding the normal one once the report is done.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(main.findChildren<ReportWindow*>().isEmpty());

    // Kind 18 is pointed at the failing object. registerCalculationKinds below restores the normal
    // creators.
    registerKindCreator(18, [] { return std::unique_ptr<ProjectObject>(new FailingCalculation); });
    objects.push_back({18, QStringLiteral("墙架")});
    w->tree()->setCurrentItem(item(w, QStringLiteral("一区")));
    trigger("Act_AddYsObj");
    shownReport.clear();
    // The exception leaves generateReport unchanged. The checks after it show the cleanup still
    // ran: no report shown, cursor restored, status text kept, progress reset to 0, and no
    // ReportWindow left.
    EXPECT_THROW(w->generateReport(), std::runtime_error);
    registerCalculationKinds();
    EXPECT_TRUE(shownReport.isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(main.statusPane()->text(), QStringLiteral("正在编辑：墙架"));
    EXPECT_EQ(main.progressBar()->value(), 0);
    EXPECT_TRUE(main.findChildren<ReportWindow*>().isEmpty());
}

TEST_F(ProjectWindowTest, DefaultsCommandsAskFirst)
{
    ProjectWindow* w = projectWithFolderAndObject();
    QAction* save = w->findChild<QAction*>(QStringLiteral("Act_savetodefault"));
    QAction* load = w->findChild<QAction*>(QStringLiteral("Act_loaddefault"));
    // No writes nothing. Yes writes the defaults file, which contains a "Ground information"
    // section.
    home.messages().queueAnswer(Answer::No);
    save->trigger();
    EXPECT_FALSE(QFileInfo::exists(AppPaths::updateIniPath()));
    home.messages().queueAnswer(Answer::Yes);
    save->trigger();
    EXPECT_TRUE(readFile(AppPaths::updateIniPath()).contains("Ground information"));

    w->currentObject()->Modified = false;
    home.messages().queueAnswer(Answer::Yes);
    load->trigger();
    EXPECT_TRUE(w->currentObject()->Modified);
    EXPECT_TRUE(enabled("Act_SavePrj"));
    // Each trigger asked before acting, so three questions were recorded: two for saving and one
    // for loading.
    EXPECT_EQ(texts(),
              (QStringList{QStringLiteral("将当前的各项数据保存为下次添加时的默认值吗？"),
                           QStringLiteral("将当前的各项数据保存为下次添加时的默认值吗？"),
                           QStringLiteral("将当前的各项数据恢复到上次保存的默认值吗？")}));
}

} // namespace

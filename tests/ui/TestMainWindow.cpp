/*
 * Checks the main window: each command's caption, category and shortcut, which commands work with
 * no project open, the run mode read from a file, the captions of the two run modes, the
 * project-window limit, the hidden login shortcut, window geometry kept between runs and the
 * once-only ready signal. Further tests cover the translated message boxes and the exception
 * handler, and a screenshot test runs only when an environment variable names a directory.
 * MainWindowTest replaces the shellDialogs hooks in SetUp, so a new project gets a name without a
 * dialog and opened URLs are recorded instead of launched. TearDown flushes deferred deletes and
 * restores the hooks, and the TempHome member gives each test its own home directory and recorded
 * messages.
 */
#include "TempHome.h"
#include "WhenModal.h"
#include "calc/CalcKinds.h"
#include "core/AppPaths.h"
#include "core/Project.h"
#include "core/ProjectObject.h"
#include "report/ReportFonts.h"
#include "ui/MainWindow.h"
#include "ui/MessageBoxMessages.h"
#include "ui/ProjectWindow.h"
#include "ui/QtTranslations.h"
#include "ui/ShellDialogs.h"
#include "ui/YsApplication.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using Answer = Messages::Answer;

class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The calculation kinds are registered before any window is built.
        registerCalculationKinds();
        // Stands in for the project-attribute dialog: it names the project and reports success, so
        // newProject() completes without user input.
        shellDialogs().editAttributes = [](Project& p, QWidget*) {
            p.prjname = QStringLiteral("工程");
            return true;
        };
        // Records each URL instead of opening it, so help commands can be checked by path.
        shellDialogs().openUrl = [this](const QUrl& url) { opened.append(url); };
    }
    void TearDown() override
    {
        // Deletes objects scheduled with deleteLater while TempHome, a member destroyed only after
        // TearDown, still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetShellDialogs();
    }
    static void discardAll(MainWindow& m)
    {
        // Each project window is discarded, then the deferred deletions are flushed so the windows
        // are gone before the test's MainWindow is destroyed.
        for (ProjectWindow* w : m.projectWindows()) {
            w->discard();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TempHome home;
    QList<QUrl> opened;
};

TEST_F(MainWindowTest, CommandsCarryTheirCaptionsShortcutsAndCategories)
{
    MainWindow m;
    struct Row
    {
        const char* name;
        const char* category;
        const char* caption;
        const char* shortcut;
    };
    const Row rows[] = {
        {"Act_NewPrj", "工程", "新建工程", "Ctrl+N"},
        {"Act_OpenPrj", "工程", "打开工程", "Ctrl+O"},
        {"Act_SavePrj", "工程", "保存工程", "Ctrl+S"},
        {"Act_Close", "工程", "关闭工程", "F7"},
        {"Act_SaveAs", "工程", "工程另存为", "F6"},
        {"Act_SaveAll", "工程", "保存所有工程", "F5"},
        {"Act_CloseAll", "工程", "关闭所有工程", "F8"},
        {"Act_SetPrjAttr", "工程", "工程属性", "Ctrl+P"},
        {"Act_VerdictSummary", "工程", "校核汇总…", ""},
        {"Act_ManagerLogin", "工程", "管理员登陆", "Ctrl+Shift+F12"},
        {"Act_ManagerLogOut", "工程", "注销", ""},
        {"Act_Exit", "工程", "退出", ""},
        {"Act_AddFileFolder", "编辑", "添加文件夹", "F3"},
        {"Act_AddYsObj", "编辑", "添加脚手架", "F4"},
        {"Act_delete", "编辑", "删除", "Ctrl+Del"},
        {"Act_Rename", "编辑", "重命名节点", "F2"},
        {"WindowCascade1", "窗口", "层叠窗口", ""},
        {"WindowTileHorizontal1", "窗口", "水平排列窗口", ""},
        {"WindowTileVertical1", "窗口", "垂直排列窗口", ""},
        {"Acti_helpTheme", "帮助", "帮助主题", ""},
        {"act_scaffold1", "帮助", "脚手架构造要求一", ""},
        {"act_scaffold2", "帮助", "脚手架构造要求二", ""},
        {"Act_Upgrage", "帮助", "在线升级", ""},
        {"Act_HomePage", "帮助", "公司主页", ""},
        {"Act_About", "帮助", "关于", ""},
        {"para1_Action1", "系统参数配置", "每米立杆承受的结构自重标准值gk", ""},
        {"Para4_Action4", "系统参数配置", "混凝土强度设计值", ""},
        {"para1_Action1_2022", "系统参数配置", "立杆每米结构自重gk(2022版)", ""},
        {"Para2_Action2_2022", "系统参数配置", "栏杆挡脚板自重(2022版)", ""},
        {"Para2_Action4_2022", "系统参数配置", "地基承载力折减系数(2022版)", ""},
        {"Para3_Action1_2022", "系统参数配置", "扣件承载力设计值(2022版)", ""},
        {"Para3_Action4_2022", "系统参数配置", "基本风压(2022版,重现期10年)", ""},
        {"Para3_Action5_2022", "系统参数配置", "风压高度变化系数μz(2022版)", ""},
        {"Para2_Action5_2022", "系统参数配置", "钢材的强度设计值(2022版)", ""},
        {"Para4_Action3_2022", "系统参数配置", "普通钢筋强度设计值(2022版)", ""},
        {"Para5_Action1", "系统参数配置", "工字钢弱轴截面特性(2022版)", ""},
        {"Para5_Action2", "系统参数配置", "轧制工字钢简支梁整体稳定系数φb(2022版)", ""},
        {"Para5_Action3", "系统参数配置", "工字钢悬臂梁系数βb(2022版)", ""},
        {"Para5_Action4", "系统参数配置", "轴心受压稳定系数公式系数(2022版)", ""},
        {"Para5_Action5", "系统参数配置", "满堂支撑架计算长度系数μ(2022版)", ""},
        {"Para5_Action6", "系统参数配置", "满堂支撑架计算长度附加系数k(2022版)", ""},
        {"Para5_Action7", "系统参数配置", "满堂支撑架立杆承受的每米结构自重标准值(2022版)", ""},
        {"Para5_Action8", "系统参数配置", "支撑脚手架安全等级(2022版)", ""},
        {"Para5_Action9", "系统参数配置", "模板自重标准值(2022版)", ""},
        {"Para5_Action10", "系统参数配置", "模板支架施工荷载标准值(2022版)", ""},
        {"Para1_Action2_Door2022", "系统参数配置", "门式脚手架扣件自重(2022版)", ""},
        {"Para2_Action4_Door2022", "系统参数配置", "门式脚手架地基承载力修正系数kc(2022版)", ""},
        {"Para5_Action11", "系统参数配置", "门架规格(2022版)", ""},
        {"Para5_Action12", "系统参数配置", "门架钢管截面特性(2022版)", ""},
        {"Para5_Action13", "系统参数配置", "门架配件单件重量(2022版)", ""},
        {"Para5_Action14", "系统参数配置", "门式脚手架稳定承载力调整系数k(2022版)", ""},
        {"Para5_Action15", "系统参数配置", "满堂脚手架立杆计算长度系数μ(2022版)", ""},
        {"Para5_Action16", "系统参数配置", "满堂脚手架立杆计算长度附加系数k(2022版)", ""},
        {"Para5_Action17", "系统参数配置", "满堂脚手架立杆承受的每米结构自重标准值(2022版)", ""},
        {"Para5_Action18", "系统参数配置", "操作平台限值与取值(2022版)", ""},
        {"Para5_Action19", "系统参数配置", "钢丝绳夹最少数量(2022版)", ""},
    };
    // Every listed command must exist, and its caption, "category" property and shortcut must
    // match its row.
    for (const Row& r : rows) {
        QAction* a = m.command(QString::fromLatin1(r.name));
        ASSERT_NE(a, nullptr) << r.name;
        EXPECT_EQ(a->text(), QString::fromUtf8(r.caption)) << r.name;
        EXPECT_EQ(a->property("category").toString(), QString::fromUtf8(r.category)) << r.name;
        // An empty shortcut string yields an empty QKeySequence, so those rows check that the
        // command has no shortcut.
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(r.shortcut))) << r.name;
    }
}

TEST_F(MainWindowTest, WithoutAProjectOnlyTheProjectlessCommandsWork)
{
    MainWindow m;
    m.show();
    for (const char* name :
         {"Act_SavePrj", "Act_SaveAll", "Act_SetPrjAttr", "Act_VerdictSummary", "Act_Close", "Act_CloseAll",
          "Act_SaveAs", "Act_AddFileFolder", "Act_AddYsObj", "Act_delete", "Act_Rename"}) {
        EXPECT_FALSE(m.command(QString::fromLatin1(name))->isEnabled()) << name;
    }
    for (const char* name : {"Act_NewPrj", "Act_OpenPrj", "Act_Exit", "Act_About"}) {
        EXPECT_TRUE(m.command(QString::fromLatin1(name))->isEnabled()) << name;
    }
    // Both manager commands stay hidden until a login.
    EXPECT_FALSE(m.command(QStringLiteral("Act_ManagerLogin"))->isVisible());
    EXPECT_FALSE(m.command(QStringLiteral("Act_ManagerLogOut"))->isVisible());

    // An administrator-only command refuses with a single warning while no one is logged in.
    m.command(QStringLiteral("Para2_Action3"))->trigger();
    EXPECT_EQ(home.messages().texts(), QStringList{QStringLiteral("你不具备管理员的权限，操作被取消！")});

    m.command(QStringLiteral("act_scaffold2"))->trigger();
    ASSERT_EQ(opened.size(), 1);
    // The help document is opened through the openUrl hook as a local file under accessories.
    EXPECT_TRUE(opened[0].toLocalFile().endsWith(QStringLiteral("/accessories/脚手架构造要求二.rtf")));
}

TEST_F(MainWindowTest, RunModeComesFromTheFirstLineOfSetm)
{
    struct Case
    {
        const char* content; // nullptr: no file
        MainWindow::RunMode mode;
    };
    // The first line is compared case-insensitively as a whole line. "StandAlone" followed by CRLF
    // matches, while "standalone2" and a leading empty line both give Suite, as does a missing
    // file.
    const Case cases[] = {
        {nullptr, MainWindow::RunMode::Suite},
        {"standalone", MainWindow::RunMode::Standalone},
        {"StandAlone\r\nsomething else", MainWindow::RunMode::Standalone},
        {"standalone2", MainWindow::RunMode::Suite},
        {"\nstandalone", MainWindow::RunMode::Suite},
    };
    for (const Case& c : cases) {
        const QString path = home.file(QStringLiteral("setm.dll"));
        // Removes the previous case's file so the missing-file case really has no file.
        QFile::remove(path);
        if (c.content) {
            writeFile(path, c.content);
        }
        EXPECT_EQ(MainWindow::runModeFrom(path), c.mode) << (c.content ? c.content : "(none)");
    }
}

TEST_F(MainWindowTest, TheSuiteModuleHasItsOwnCaptionsAndNoHelpMenu)
{
    for (MainWindow::RunMode mode : {MainWindow::RunMode::Standalone, MainWindow::RunMode::Suite}) {
        const bool alone = mode == MainWindow::RunMode::Standalone;
        MainWindow m(mode);
        m.show();
        EXPECT_EQ(m.windowTitle(),
                  alone ? QStringLiteral("云杉脚手架智能计算软件")
                        : QStringLiteral("云杉施工安全设施计算软件－脚手架计算"));
        EXPECT_EQ(m.command(QStringLiteral("Act_Exit"))->text(),
                  alone ? QStringLiteral("退出") : QStringLiteral("关闭"));
        EXPECT_EQ(m.findChild<QMenu*>(QStringLiteral("mnu_help"))->menuAction()->isVisible(), alone);
        EXPECT_EQ(m.findChild<QToolBar*>(QStringLiteral("tb_company"))->isVisible(), alone);

        home.messages().clear();
        // The queued No answers the exit question, so the window must stay visible.
        home.messages().queueAnswer(Answer::No);
        m.command(QStringLiteral("Act_Exit"))->trigger();
        EXPECT_EQ(home.messages().texts(),
                  QStringList{alone ? QStringLiteral("确认要退出 云杉脚手架智能计算软件 吗？")
                                    : QStringLiteral("确认要关闭 脚手架计算 吗？")});
        EXPECT_TRUE(m.isVisible());
    }
}

TEST_F(MainWindowTest, TheTwentyFirstProjectIsRefused)
{
    MainWindow m;
    for (int i = 0; i < MainWindow::kMaxProjectWindows; ++i) {
        ASSERT_NE(m.newProject(), nullptr);
    }
    // One more project beyond kMaxProjectWindows yields nullptr and a single warning.
    EXPECT_EQ(m.newProject(), nullptr);
    EXPECT_EQ(m.projectWindows().size(), MainWindow::kMaxProjectWindows);
    EXPECT_EQ(home.messages().texts(), QStringList{QStringLiteral("创建的工程数目已经超出允许的范围，操作被取消！")});
    // The windows are discarded before m is destroyed.
    discardAll(m);
}

TEST_F(MainWindowTest, TheLoginShortcutWorksWhileTheCommandIsHidden)
{
    int logins = 0;
    shellDialogs().login = [&](QWidget*) {
        // Counts the calls and reports the dialog as closed without any further effect.
        ++logins;
        return LoginDialog::Outcome::Closed;
    };
    MainWindow m;
    m.show();
    m.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    // Ctrl+Shift+F12 reaches the login while its command is still hidden; afterwards both manager
    // commands are shown.
    QTest::keyClick(&m, Qt::Key_F12, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(logins, 1);
    EXPECT_TRUE(m.command(QStringLiteral("Act_ManagerLogin"))->isVisible());
    EXPECT_TRUE(m.command(QStringLiteral("Act_ManagerLogOut"))->isVisible());
    QTest::keyClick(&m, Qt::Key_F12, Qt::ShiftModifier | Qt::ControlModifier); // now the shown command's own
    EXPECT_EQ(logins, 2);
    // Logging out hides the login command again.
    m.command(QStringLiteral("Act_ManagerLogOut"))->trigger();
    EXPECT_FALSE(m.command(QStringLiteral("Act_ManagerLogin"))->isVisible());
}

TEST_F(MainWindowTest, OpensWithinTheScreenAndKeepsItsGeometryBetweenRuns)
{
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect chosen(free.topLeft() + QPoint(40, 30), QSize(600, 400));
    {
        MainWindow first; // no geometry stored yet: the screen's free area from its top-left corner
        first.show();
        EXPECT_TRUE(free.contains(first.frameGeometry()))
            << first.frameGeometry().width() << "x" << first.frameGeometry().height();
        EXPECT_EQ(first.frameGeometry().topLeft(), free.topLeft());
        // With no stored geometry the window fills more than nine tenths of the free area in each
        // direction.
        EXPECT_GT(first.width(), free.width() * 9 / 10);
        EXPECT_GT(first.height(), free.height() * 9 / 10);
        first.setGeometry(chosen);
        // Closing writes the geometry, under an [fm_main] group, to a file inside the home
        // directory.
        EXPECT_TRUE(first.close());
    }
    EXPECT_TRUE(MainWindow::geometryFilePath().startsWith(AppPaths::homeDir()));
    EXPECT_TRUE(readFile(MainWindow::geometryFilePath()).contains("[fm_main]"));
    {
        MainWindow second;
        second.show();
        EXPECT_EQ(second.geometry(), chosen);
        // The maximized state is stored as well; the next run opens maximized and showNormal()
        // restores the chosen normal rectangle.
        second.showMaximized();
        EXPECT_TRUE(second.close());
    }
    {
        MainWindow third;
        third.show();
        EXPECT_TRUE(third.isMaximized());
        third.showNormal();
        EXPECT_EQ(third.geometry(), chosen);
        third.setGeometry(QRect(free.topLeft(), free.size() * 2)); // then the screen became smaller
        EXPECT_TRUE(third.close());
    }
    MainWindow fourth;
    fourth.show();
    const QRect f = fourth.frameGeometry();
    // A stored rectangle larger than the screen is brought back inside the free area on the next
    // opening.
    EXPECT_TRUE(free.contains(f)) << f.x() << "," << f.y() << " " << f.width() << "x" << f.height();
}

// The signal the start-up timing waits for comes once, after the first show, whatever the command line holds.
TEST_F(MainWindowTest, ReadyFollowsTheFirstShowOnce)
{
    struct Case
    {
        QString file;
        QStringList texts;
    };
    const Case cases[] = {
        {QString(), {}},
        {home.file(QStringLiteral("missing.yss")), {QStringLiteral("打开的文件不存在!")}},
    };
    for (const Case& c : cases) {
        home.messages().clear();
        MainWindow m;
        // A missing file from the command line adds one warning and opens no project.
        m.setCommandLineFile(c.file);
        QSignalSpy ready(&m, &MainWindow::ready);
        m.show();
        // Waits up to 2000 ms for the first emission.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ready.count() > 0; }, 2000)) << c.file.toStdString();
        m.hide();
        m.show();
        m.activated();
        // A short wait so any queued second emission after the hide, show and activation would
        // already be counted.
        QTest::qWait(20);
        EXPECT_EQ(ready.count(), 1);
        EXPECT_TRUE(m.projectWindows().isEmpty());
        EXPECT_EQ(home.messages().texts(), c.texts);
    }
}

// The standard buttons' texts without their mnemonic: "是(&Y)" is shown as 是(Y) and read here as 是.
QString plainButtonText(const QAbstractButton* button)
{
    // Strips every '&' and then a trailing single-letter parenthesis, so "是(&Y)" becomes "是(Y)"
    // and then "是".
    return button->text().remove(QLatin1Char('&')).remove(QRegularExpression(QStringLiteral("\\([A-Za-z]\\)$")));
}

TEST(MessageBoxes, SpeakChineseAndCarryTheIconOfTheirKind)
{
    // Without the translation the standard buttons would keep untranslated captions and the
    // expected texts would not match.
    ASSERT_FALSE(installQtTranslations().isEmpty()) << "Qt's Chinese translation qtbase_zh_CN.qm was not found";
    MessageBoxMessages boxes;
    // boxes produces real QMessageBox windows, which whenModal inspects and answers.
    MessagesGuard guard(boxes);
    struct Case
    {
        const char* kind;
        std::function<Messages::Answer()> ask;
        QString title;
        QStringList buttons; // sorted
        QMessageBox::Icon icon;
        QMessageBox::StandardButton press;
        Messages::Answer answer;
    };
    // The yes/no/cancel question carries no icon while the yes/no question carries the question
    // icon; a warning shows only 确定.
    const Case cases[] = {
        {"yes/no/cancel",
         [] { return askUserYesNoCancel(QStringLiteral("是否保存？")); },
         kQuestionTitle,
         {QStringLiteral("取消"), QStringLiteral("否"), QStringLiteral("是")},
         QMessageBox::NoIcon,
         QMessageBox::No,
         Messages::Answer::No},
        {"yes/no/cancel, cancelled",
         [] { return askUserYesNoCancel(QStringLiteral("是否保存？")); },
         kQuestionTitle,
         {QStringLiteral("取消"), QStringLiteral("否"), QStringLiteral("是")},
         QMessageBox::NoIcon,
         QMessageBox::Cancel,
         Messages::Answer::Cancel},
        {"yes/no",
         [] { return askUserYesNo(QStringLiteral("确定要删除吗?")); },
         kQuestionTitle,
         {QStringLiteral("否"), QStringLiteral("是")},
         QMessageBox::Question,
         QMessageBox::Yes,
         Messages::Answer::Yes},
        {"warning",
         [] {
             warnUser(QStringLiteral("输入不能为空！"));
             return Messages::Answer::Yes;
         },
         kWarningTitle,
         {QStringLiteral("确定")},
         QMessageBox::Warning,
         QMessageBox::Ok,
         Messages::Answer::Yes},
    };
    for (const Case& c : cases) {
        QString title;
        QStringList buttons;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        whenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            icon = box->icon();
            for (const QAbstractButton* b : box->buttons()) {
                buttons.append(plainButtonText(b));
            }
            // Pressing the case's button decides what the ask function returns.
            box->button(c.press)->click();
        });
        EXPECT_EQ(c.ask(), c.answer) << c.kind;
        // Button order depends on the platform's button layout, so the texts are compared sorted.
        buttons.sort();
        EXPECT_EQ(title, c.title) << c.kind;
        EXPECT_EQ(buttons, c.buttons) << c.kind;
        EXPECT_EQ(icon, c.icon) << c.kind;
    }
}

TEST(GeneralErrorHandler, AnExceptionBecomesTheGeneralMessage)
{
    TempHome home;
    bool ran = false;
    // With no exception, guarded returns the callable's result and records no message.
    EXPECT_TRUE(YsApplication::guarded([&] { return ran = true; }));
    EXPECT_TRUE(home.messages().texts().isEmpty());
    // A thrown exception is turned into false and the general message; the exception's own text is
    // not shown.
    EXPECT_FALSE(YsApplication::guarded([]() -> bool { throw std::runtime_error("读取文件出错！"); }));
    EXPECT_TRUE(ran);
    EXPECT_EQ(home.messages().texts(), QStringList{QStringLiteral("软件发生异常，请与软件供应商联系！")});
}

// With YUNSHAN_SCREENSHOT_DIR set, PNGs at the real opening sizes: the main window with two projects, the second
// one on its floor-standing scaffold page; that project window alone; a question box; the file dialog.
TEST(Screenshots, MainWindow)
{
    const QString dir = qEnvironmentVariable("YUNSHAN_SCREENSHOT_DIR");
    if (dir.isEmpty()) {
        GTEST_SKIP() << "YUNSHAN_SCREENSHOT_DIR not set";
    }
    installReportFonts();
    registerCalculationKinds();
    TempHome home;
    QDir().mkpath(dir);
    QString nextName = QStringLiteral("滨江花园三期");
    // Names each new project from nextName, so the two projects get different names.
    shellDialogs().editAttributes = [&](Project& p, QWidget*) {
        p.prjname = nextName;
        return true;
    };
    MainWindow m;
    m.setFeedbackDelay(0);
    m.show();
    QTest::qWait(50); // the window at its opening size
    m.newProject();
    nextName = QStringLiteral("城南商业中心");
    ProjectWindow* w = m.newProject();
    // Supplies the folder name that adding a folder asks for.
    shellDialogs().askFolderName = [](QWidget*) { return std::optional<QString>(QStringLiteral("主楼")); };
    m.command(QStringLiteral("Act_AddFileFolder"))->trigger();
    int n = 0;
    // The first call returns the cantilever scaffold and the second the floor-standing one, each
    // with its kind and name.
    shellDialogs().chooseNewObject = [&](QWidget*) {
        ++n;
        return std::optional<ShellDialogs::NewObject>(
            {n == 1 ? 3 : 2, n == 1 ? QStringLiteral("2#楼悬挑架") : QStringLiteral("1#楼落地架")});
    };
    // Adding the folder leaves it current; it is reselected before the second add so both objects
    // go into it.
    QTreeWidgetItem* folder = w->tree()->currentItem();
    m.command(QStringLiteral("Act_AddYsObj"))->trigger();
    w->tree()->setCurrentItem(folder);
    m.command(QStringLiteral("Act_AddYsObj"))->trigger(); // the floor-standing scaffold, selected
    QTest::qWait(50);
    EXPECT_TRUE(m.grab().save(dir + QStringLiteral("/main-window.png")));
    EXPECT_TRUE(w->grab().save(dir + QStringLiteral("/project-window.png")));

    MessageBoxMessages boxes;
    // Real message boxes are installed for the capture, and the recorded messages are put back
    // afterwards.
    Messages::install(&boxes);
    whenModal([&](QWidget* box) {
        QTest::qWait(50);
        EXPECT_TRUE(box->grab().save(dir + QStringLiteral("/message-box.png")));
        // Cancel closes the box, so the question returns without changing anything.
        qobject_cast<QMessageBox*>(box)->button(QMessageBox::Cancel)->click();
    });
    askUserYesNoCancel(QStringLiteral("是否保存脚手架计算工程文件 \" 城南商业中心 \" ?"));
    Messages::install(&home.messages());

    const QString projects = AppPaths::projectsDir();
    shellDialogs().chooseSaveFile
        = [&](QWidget*, const QString&, const QString&) { return projects + QStringLiteral("/城南商业中心.yss"); };
    // Saves through the chooseSaveFile hook into the projects directory, so the file dialog has a
    // project file to list.
    m.savePrj(w); // something for the open dialog to list
    QFileDialog files(&m, QStringLiteral("打开"), projects, MainWindow::kProjectFilter);
    // A Qt-drawn dialog can be captured with grab(); a native one would not be.
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.show();
    QTest::qWait(100);
    EXPECT_TRUE(files.grab().save(dir + QStringLiteral("/file-dialog.png")));
    files.close();

    // Without the fixture, the windows are discarded, deferred deletes flushed and the hooks reset
    // here.
    for (ProjectWindow* p : m.projectWindows()) {
        p->discard();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    resetShellDialogs();
}

} // namespace

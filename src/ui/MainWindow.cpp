/*
 * Hosts the open projects in an MDI area and carries the application's commands. The constructor
 * creates named QActions in buildCommands, places them by name into menus and tool bars, then sets
 * their visibility and enabled state from the run mode, the administrator flag and three state
 * helpers, which later calls such as newProject and projectWindowClosing run again. Project
 * windows come from newProject or readProject, are counted against kMaxProjectWindows and are
 * found again through their sub-windows, leaving out any whose released() is true. Closing the
 * main window first closes every project window, each of which may ask about saving, and stores
 * the window geometry only when all of them have closed.
 */
#include "MainWindow.h"

#include "AboutDialog.h"
#include "AdminState.h"
#include "LoginDialog.h"
#include "ProjectWindow.h"
#include "ScreenLayouts.h"
#include "ShellDialogs.h"
#include "TablesEditor.h"

#include "core/AppPaths.h"
#include "core/IniFile.h"
#include "core/Messages.h"
#include "core/Project.h"
#include "core/ProjectFile.h"
#include "core/ProjectObject.h"
#include "refdata/ReferenceTables.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <utility>

// Used by both the open and the save chooser; saveProjectAs also checks the chosen name with this
// extension added.
const QString MainWindow::kProjectFilter = QStringLiteral("脚手架计算工程文件(*.yss)");

namespace {

// The window's geometry in the geometry file, as Qt saves it (position, size, maximised, screen).
const QString kGeometrySection = QStringLiteral("fm_main");
// The value is stored as base64 text because the ini file holds strings; restoreWindowGeometry
// decodes it the same way.
const QString kGeometryKey = QStringLiteral("Geometry");
// Room left for the window manager's frame and title bar around a window that fills the screen's free area
// (before the window is shown nobody knows the frame).
const QSize kFrameAllowance(16, 40);

// Shared by showParamTable and restoreDefaultParamsCommand, the two commands refused while the
// administrator flag is off.
const QString kNotAdministrator = QStringLiteral("你不具备管理员的权限，操作被取消！");

// The maker's download page; only handed to the default browser.
const QString kDownloadPage = QStringLiteral("https://yunshan.example/download");

// One entry per reference table command; the array order is the menu order, and buildMenusAndBars
// indexes it in step with m_referenceCommands.
struct ReferenceCommand
{
    // Becomes the action's object name, the key command() looks it up by.
    const char* name;
    const char* caption;
    const char* table; // the table the tables editor opens on
    // A separator goes in wherever two neighbouring entries differ here, so the entries of one
    // group must stay adjacent or the group is split into several blocks.
    int group;         // the menu puts a separator between groups
};

// The tables of 2001 in four groups of five, five, five and four; a table of 2022 follows its 2001 sibling (the door
// scaffold's fasteners and ground factors after the general ones of 2022 where there are any), and those of 2022
// without one (the rolled I-sections, the stability tables of GB 50017-2017, the support frames' μ, k, gk and safety
// grades, the formwork's self-weight, the formwork supports' construction load, the door frames, their tubes and
// fittings, the door scaffold's factor k, the full-height scaffold's μ, k and gk, the operating platforms' rules and
// the rope clamps) make a fifth group.
const ReferenceCommand kReferenceCommands[] = {
    {"para1_Action1", "每米立杆承受的结构自重标准值gk", "ValueOfgk", 1},
    {"para1_Action1_2022", "立杆每米结构自重gk(2022版)", "ValueOfgk2022", 1},
    {"Para1_Action2", "常用构配件与材料、人员的自重表", "deadWeightOfTheFittings", 1},
    {"Para1_Action2_Door2022", "门式脚手架扣件自重(2022版)", "deadWeightOfTheFittingsDoor2022", 1},
    {"Para1_Action3", "钢管界面特性", "TraitOfPole", 1},
    {"Para1_Action4", "钢轴心受压构件的稳定系数φ", "valueOfFyAboutFittings", 1},
    {"Para1_Action5", "钢管脚手架的挡风系数φ", "ValueOfFyAboutWind", 1},
    {"Para2_Action1", "脚手板自重标准值", "DeadWeightOfScaffoldBoard", 2},
    {"Para2_Action2", "栏杆、挡脚板自重标准值", "DeadWeightOfHandrail", 2},
    {"Para2_Action2_2022", "栏杆挡脚板自重(2022版)", "DeadWeightOfHandrail2022", 2},
    {"Para2_Action3", "施工均布活荷载标准值", "ConstructingloadSTD", 2},
    {"Para2_Action4", "地基力下降系数", "grounddownrate", 2},
    {"Para2_Action4_2022", "地基承载力折减系数(2022版)", "GroundDownRate2022", 2},
    {"Para2_Action4_Door2022", "门式脚手架地基承载力修正系数kc(2022版)", "GroundDownRateDoor2022", 2},
    {"Para2_Action5", "钢材的强度设计值与弹性模量（N/mm2）", "IntensionAndFlexibilityOfSteel", 2},
    {"Para2_Action5_2022", "钢材的强度设计值(2022版)", "SteelStrength2017", 2},
    {"Para3_Action1", "扣件、底座的承载力设计值", "SupportForceOfFastenerAndBase", 3},
    {"Para3_Action1_2022", "扣件承载力设计值(2022版)", "FastenerCapacity2016", 3},
    {"Para3_Action2", "受压、受拉构件的容许长细比[λ]", "ratioOfLonAndThinOfFittings", 3},
    {"Para3_Action3", "脚手架立杆的计算长度系数μ", "CoefficientOfLengthComputedOfPole", 3},
    {"Para3_Action4", "基本风压表Wo", "Wo", 3},
    {"Para3_Action4_2022", "基本风压(2022版,重现期10年)", "Wo2022", 3},
    {"Para3_Action5", "风压高度变化系数μz", "Uz", 3},
    {"Para3_Action5_2022", "风压高度变化系数μz(2022版)", "Uz2022", 3},
    {"Para4_Action1", "计算长度附加系数 k1", "k1", 4},
    {"Para4_Action2", "计算长度附加系数 k2", "k2", 4},
    {"Para4_Action3", "普通钢筋强度设计值", "ValueOffy", 4},
    {"Para4_Action3_2022", "普通钢筋强度设计值(2022版)", "ValueOffy2010", 4},
    {"Para4_Action4", "混凝土强度设计值", "ValueOffcm", 4},
    {"Para5_Action1", "工字钢弱轴截面特性(2022版)", "ISectionWeakAxis2022", 5},
    {"Para5_Action2", "轧制工字钢简支梁整体稳定系数φb(2022版)", "GB50017_2017_TableC02", 5},
    {"Para5_Action3", "工字钢悬臂梁系数βb(2022版)", "GB50017_2017_TableC04", 5},
    {"Para5_Action4", "轴心受压稳定系数公式系数(2022版)", "GB50017_2017_TableD05", 5},
    {"Para5_Action5", "满堂支撑架计算长度系数μ(2022版)", "SupportFrameMu", 5},
    {"Para5_Action6", "满堂支撑架计算长度附加系数k(2022版)", "SupportFrameK", 5},
    {"Para5_Action7", "满堂支撑架立杆承受的每米结构自重标准值(2022版)", "SupportFrameGk", 5},
    {"Para5_Action8", "支撑脚手架安全等级(2022版)", "SupportSafetyGrade", 5},
    {"Para5_Action9", "模板自重标准值(2022版)", "FormworkSelfWeight", 5},
    {"Para5_Action10", "模板支架施工荷载标准值(2022版)", "SupportConstructionLoad", 5},
    {"Para5_Action11", "门架规格(2022版)", "DoorFrameList2022", 5},
    {"Para5_Action12", "门架钢管截面特性(2022版)", "TraitOfPoleOfDoor2022", 5},
    {"Para5_Action13", "门架配件单件重量(2022版)", "UnitWeightOfFittingsOfdoor2022", 5},
    {"Para5_Action14", "门式脚手架稳定承载力调整系数k(2022版)", "AdjustFactorOfDoor2022", 5},
    {"Para5_Action15", "满堂脚手架立杆计算长度系数μ(2022版)", "MuOfFullFrame", 5},
    {"Para5_Action16", "满堂脚手架立杆计算长度附加系数k(2022版)", "KOfFullFrame", 5},
    {"Para5_Action17", "满堂脚手架立杆承受的每米结构自重标准值(2022版)", "ValueOfgkFullFrame", 5},
    {"Para5_Action18", "操作平台限值与取值(2022版)", "PlatformRules2022", 5},
    {"Para5_Action19", "钢丝绳夹最少数量(2022版)", "RopeClamps2022", 5},
};

// A widget placed in a QMdiSubWindow is reparented to it, so the parent is the sub-window; null
// for a null window or one that is not in the area.
QMdiSubWindow* subWindowOf(ProjectWindow* window)
{
    return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
}

} // namespace

// Example: a first line " Standalone " (trimmed, any letter case) gives Standalone; a missing or
// unreadable file, an empty file or any other first line gives Suite.
MainWindow::RunMode MainWindow::runModeFrom(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return RunMode::Suite;
    }
    const QString first = QString::fromLocal8Bit(file.readLine()).trimmed();
    return first.compare(QStringLiteral("standalone"), Qt::CaseInsensitive) == 0 ? RunMode::Standalone : RunMode::Suite;
}

// The name of the application as a whole; mainCaption below gives the text the main window's title
// bar shows, which differs from this in suite mode.
QString MainWindow::applicationTitle(RunMode mode)
{
    return mode == RunMode::Standalone ? QStringLiteral("云杉脚手架智能计算软件")
                                       : QStringLiteral("云杉施工安全计算软件－脚手架计算");
}

QString MainWindow::mainCaption(RunMode mode)
{
    return mode == RunMode::Standalone ? QStringLiteral("云杉脚手架智能计算软件")
                                       : QStringLiteral("云杉施工安全设施计算软件－脚手架计算");
}

// The order matters: the menus look the commands up by name, so buildCommands comes first, and
// applyRunMode and setAdminCommandsVisible touch the help menu, company bar and parameter menu
// that buildMenusAndBars creates. State 3 and state 1 leave every node and project command
// disabled until a project exists.
MainWindow::MainWindow(RunMode mode, QWidget* parent)
    : QMainWindow(parent)
    , m_mode(mode)
{
    setObjectName(QStringLiteral("fm_main"));
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdi);
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &MainWindow::subWindowActivated);

    RzStatusPane1 = new QLabel(this);
    RzStatusPane1->setObjectName(QStringLiteral("RzStatusPane1"));
    RzStatusPane1->setMinimumWidth(360);
    RzProgressBar1 = new QProgressBar(this);
    RzProgressBar1->setObjectName(QStringLiteral("RzProgressBar1"));
    RzProgressBar1->setRange(0, 100);
    RzProgressBar1->setValue(0);
    RzProgressBar1->setTextVisible(false);
    RzProgressBar1->setMaximumWidth(200);
    // The status text takes the spare width; the progress bar sits at the right as a permanent
    // widget, so temporary status messages do not hide it.
    statusBar()->addWidget(RzStatusPane1, 1);
    statusBar()->addPermanentWidget(RzProgressBar1);

    buildCommands();
    buildMenusAndBars();
    setAdminCommandsVisible(false);
    applyRunMode();
    setNodeCommands(3);
    setProjectCommands(1);
    setSaveCommands(false);
    setAcceptDrops(true);
    ScreenLayouts::loadLayout(this);
    restoreWindowGeometry();
}

MainWindow::~MainWindow() = default;

// Each command is a child of the main window, named so command() finds it, and added to the window
// so its shortcut works application-wide even when it sits in no visible menu. With a null slot
// the caller connects the action itself.
QAction* MainWindow::addCommand(const QString& name, const QString& category, const QString& caption,
                                const QKeySequence& shortcut, void (MainWindow::*slot)())
{
    auto* a = new QAction(caption, this);
    a->setObjectName(name);
    a->setProperty("category", category);
    a->setShortcut(shortcut);
    a->setShortcutContext(Qt::ApplicationShortcut);
    if (slot) {
        connect(a, &QAction::triggered, this, slot);
    }
    addAction(a);
    return a;
}

void MainWindow::buildCommands()
{
    const QString project = QStringLiteral("工程");
    const QString edit = QStringLiteral("编辑");
    const QString window = QStringLiteral("窗口");
    const QString help = QStringLiteral("帮助");
    QStyle* s = style();

    auto* a = addCommand(QStringLiteral("Act_NewPrj"), project, QStringLiteral("新建工程"), QKeySequence("Ctrl+N"),
                         &MainWindow::newProjectCommand);
    a->setIconText(QStringLiteral("新建"));
    a->setIcon(s->standardIcon(QStyle::SP_FileIcon));
    a = addCommand(QStringLiteral("Act_OpenPrj"), project, QStringLiteral("打开工程"), QKeySequence("Ctrl+O"),
                   &MainWindow::openProjectCommand);
    a->setIcon(s->standardIcon(QStyle::SP_DialogOpenButton));
    a = addCommand(QStringLiteral("Act_SavePrj"), project, QStringLiteral("保存工程"), QKeySequence("Ctrl+S"),
                   &MainWindow::saveProjectCommand);
    a->setIconText(QStringLiteral("保存"));
    a->setIcon(s->standardIcon(QStyle::SP_DialogSaveButton));
    addCommand(QStringLiteral("Act_Close"), project, QStringLiteral("关闭工程"), QKeySequence("F7"),
               &MainWindow::closeProjectCommand);
    addCommand(QStringLiteral("Act_SaveAs"), project, QStringLiteral("工程另存为"), QKeySequence("F6"),
               &MainWindow::saveAsCommand);
    a = addCommand(QStringLiteral("Act_SaveAll"), project, QStringLiteral("保存所有工程"), QKeySequence("F5"),
                   &MainWindow::saveAllCommand);
    a->setIcon(s->standardIcon(QStyle::SP_DriveFDIcon));
    addCommand(QStringLiteral("Act_CloseAll"), project, QStringLiteral("关闭所有工程"), QKeySequence("F8"),
               &MainWindow::closeAllCommand);
    a = addCommand(QStringLiteral("Act_SetPrjAttr"), project, QStringLiteral("工程属性"), QKeySequence("Ctrl+P"),
                   &MainWindow::projectAttributesCommand);
    a->setIcon(s->standardIcon(QStyle::SP_FileDialogDetailedView));
    addCommand(QStringLiteral("Act_VerdictSummary"), project, QStringLiteral("校核汇总…"), QKeySequence(),
               &MainWindow::verdictSummaryCommand);
    addCommand(QStringLiteral("Act_ManagerLogin"), project, QStringLiteral("管理员登陆"),
               QKeySequence("Shift+Ctrl+F12"), &MainWindow::logInCommand);
    addCommand(QStringLiteral("Act_ManagerLogOut"), project, QStringLiteral("注销"), QKeySequence(),
               &MainWindow::logOutCommand);
    a = addCommand(QStringLiteral("Act_Exit"), project, QStringLiteral("退出"), QKeySequence(),
                   &MainWindow::exitCommand);
    a->setIcon(s->standardIcon(QStyle::SP_DialogCloseButton));

    a = addCommand(QStringLiteral("Act_AddFileFolder"), edit, QStringLiteral("添加文件夹"), QKeySequence("F3"),
                   &MainWindow::addFolderCommand);
    a->setIcon(s->standardIcon(QStyle::SP_FileDialogNewFolder));
    a = addCommand(QStringLiteral("Act_AddYsObj"), edit, QStringLiteral("添加脚手架"), QKeySequence("F4"),
                   &MainWindow::addObjectCommand);
    a->setIcon(s->standardIcon(QStyle::SP_FileDialogContentsView));
    a = addCommand(QStringLiteral("Act_delete"), edit, QStringLiteral("删除"), QKeySequence("Ctrl+Del"),
                   &MainWindow::deleteCommand);
    a->setIcon(s->standardIcon(QStyle::SP_TrashIcon));
    addCommand(QStringLiteral("Act_Rename"), edit, QStringLiteral("重命名节点"), QKeySequence("F2"),
               &MainWindow::renameCommand);

    addCommand(QStringLiteral("WindowCascade1"), window, QStringLiteral("层叠窗口"), QKeySequence(),
               &MainWindow::cascadeCommand);
    addCommand(QStringLiteral("WindowTileHorizontal1"), window, QStringLiteral("水平排列窗口"), QKeySequence(),
               &MainWindow::tileHorizontallyCommand);
    addCommand(QStringLiteral("WindowTileVertical1"), window, QStringLiteral("垂直排列窗口"), QKeySequence(),
               &MainWindow::tileVerticallyCommand);

    addCommand(QStringLiteral("Acti_helpTheme"), help, QStringLiteral("帮助主题"), QKeySequence(),
               &MainWindow::helpCommand);
    addCommand(QStringLiteral("act_scaffold1"), help, QStringLiteral("脚手架构造要求一"), QKeySequence(),
               &MainWindow::act_scaffold1Execute);
    addCommand(QStringLiteral("act_scaffold2"), help, QStringLiteral("脚手架构造要求二"), QKeySequence(),
               &MainWindow::act_scaffold2Execute);
    addCommand(QStringLiteral("Act_Upgrage"), help, QStringLiteral("在线升级"), QKeySequence(),
               &MainWindow::upgradeCommand);
    a = addCommand(QStringLiteral("Act_HomePage"), help, QStringLiteral("公司主页"), QKeySequence(),
                   &MainWindow::homePageCommand);
    a->setIcon(s->standardIcon(QStyle::SP_DirHomeIcon));
    a = addCommand(QStringLiteral("Act_About"), help, QStringLiteral("关于"), QKeySequence(),
                   &MainWindow::aboutCommand);
    a->setIcon(s->standardIcon(QStyle::SP_MessageBoxInformation));

    // Every reference command carries its table name as a property; the lambda reads the table and
    // the caption back when it fires, and the action is a child of this window, so it outlives the
    // connection.
    for (const ReferenceCommand& c : kReferenceCommands) {
        a = addCommand(QString::fromUtf8(c.name), QStringLiteral("系统参数配置"), QString::fromUtf8(c.caption),
                       QKeySequence(), nullptr);
        a->setProperty("table", QString::fromUtf8(c.table));
        connect(a, &QAction::triggered, this,
                [this, a] { showParamTable(a->property("table").toString(), a->text()); });
        m_referenceCommands.append(a);
    }
    addCommand(QStringLiteral("Act_RestoreDefaultParams"), QStringLiteral("系统参数配置"),
               QStringLiteral("恢复默认参数表"), QKeySequence(), &MainWindow::restoreDefaultParamsCommand);

    // A hidden command's shortcut does not fire in Qt, so the login keeps its own while it is hidden.
    m_loginShortcut = new QShortcut(QKeySequence("Shift+Ctrl+F12"), this);
    m_loginShortcut->setContext(Qt::ApplicationShortcut);
    connect(m_loginShortcut, &QShortcut::activated, this, &MainWindow::logInCommand);
}

// Direct children only, which are the actions addCommand makes; an unknown name gives null and the
// callers dereference it, so every name used here must match one given in buildCommands.
QAction* MainWindow::command(const QString& name) const
{
    return findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
}

void MainWindow::buildMenusAndBars()
{
    auto c = [this](const char* name) { return command(QString::fromLatin1(name)); };

    QMenu* file = menuBar()->addMenu(QStringLiteral("文件(&F)"));
    file->setObjectName(QStringLiteral("mnu_file"));
    file->addActions({c("Act_NewPrj"), c("Act_OpenPrj"), c("Act_SavePrj")});
    file->addSeparator();
    file->addActions({c("Act_SaveAs"), c("Act_SaveAll"), c("Act_Close"), c("Act_CloseAll")});
    file->addSeparator();
    file->addActions({c("Act_SetPrjAttr"), c("Act_VerdictSummary"), c("Act_ManagerLogin"), c("Act_ManagerLogOut")});
    file->addSeparator();
    file->addAction(c("Act_Exit"));

    QMenu* edit = menuBar()->addMenu(QStringLiteral("编辑(&E)"));
    edit->setObjectName(QStringLiteral("mnu_edit"));
    edit->addActions({c("Act_AddFileFolder"), c("Act_AddYsObj"), c("Act_delete")});
    edit->addSeparator();
    edit->addAction(c("Act_Rename"));

    m_paramMenu = menuBar()->addMenu(QStringLiteral("系统参数设置"));
    m_paramMenu->setObjectName(QStringLiteral("mnu_params"));
    // m_referenceCommands was filled in array order, so index i is the same command in both lists.
    // Example: index 7 (Para2_Action1, group 2) follows group 1, so a separator goes in before it.
    for (int i = 0; i < m_referenceCommands.size(); ++i) {
        if (i > 0 && kReferenceCommands[i].group != kReferenceCommands[i - 1].group) {
            m_paramMenu->addSeparator();
        }
        m_paramMenu->addAction(m_referenceCommands[i]);
    }
    m_paramMenu->addSeparator();
    m_paramMenu->addAction(c("Act_RestoreDefaultParams"));

    QMenu* window = menuBar()->addMenu(QStringLiteral("窗口(&W)"));
    window->setObjectName(QStringLiteral("mnu_window"));
    window->addActions({c("WindowCascade1"), c("WindowTileVertical1"), c("WindowTileHorizontal1")});

    m_helpMenu = menuBar()->addMenu(QStringLiteral("帮助(&H)"));
    m_helpMenu->setObjectName(QStringLiteral("mnu_help"));
    m_helpMenu->addActions(
        {c("Acti_helpTheme"), c("act_scaffold1"), c("act_scaffold2"), c("Act_Upgrage"), c("Act_HomePage")});
    m_helpMenu->addSeparator();
    m_helpMenu->addAction(c("Act_About"));

    m_standardBar = addToolBar(QStringLiteral("标准"));
    m_standardBar->setObjectName(QStringLiteral("tb_standard"));
    m_standardBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_standardBar->addActions({c("Act_NewPrj"), c("Act_OpenPrj"), c("Act_SetPrjAttr"), c("Act_SavePrj"),
                               c("Act_SaveAll"), c("Act_AddFileFolder"), c("Act_AddYsObj"), c("Act_delete"),
                               c("Act_Exit")});
    m_companyBar = addToolBar(QStringLiteral("公司信息"));
    m_companyBar->setObjectName(QStringLiteral("tb_company"));
    m_companyBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_companyBar->addActions({c("Act_HomePage"), c("Act_About")});
}

// In suite mode the help menu and company bar are hidden, together with the bar's entry in the
// tool bar context menu so it cannot be switched back on; Exit is then labelled 关闭 instead of 退出.
void MainWindow::applyRunMode()
{
    const bool alone = standalone();
    setWindowTitle(mainCaption(m_mode));
    command(QStringLiteral("Act_Exit"))->setText(alone ? QStringLiteral("退出") : QStringLiteral("关闭"));
    m_helpMenu->menuAction()->setVisible(alone);
    m_companyBar->setVisible(alone);
    m_companyBar->toggleViewAction()->setVisible(alone);
}

// The login and logout commands and the parameter menu are shown or hidden together; this changes
// only visibility, while the administrator flag itself is set by the login dialog and
// logOutCommand.
void MainWindow::setAdminCommandsVisible(bool visible)
{
    command(QStringLiteral("Act_ManagerLogin"))->setVisible(visible);
    command(QStringLiteral("Act_ManagerLogOut"))->setVisible(visible);
    m_paramMenu->menuAction()->setVisible(visible);
    m_loginShortcut->setEnabled(!visible);
}

// States: 0 enables both add commands and rename, 1 enables all four, 2 enables delete and rename,
// and 3 or any value outside 0..2 disables all four. The constructor and projectWindowClosing pass
// 3, newProject passes 0.
void MainWindow::setNodeCommands(int state)
{
    command(QStringLiteral("Act_AddFileFolder"))->setEnabled(state == 0 || state == 1);
    command(QStringLiteral("Act_AddYsObj"))->setEnabled(state == 0 || state == 1);
    command(QStringLiteral("Act_delete"))->setEnabled(state == 1 || state == 2);
    command(QStringLiteral("Act_Rename"))->setEnabled(state >= 0 && state <= 2);
}

// These five commands are on only for state 0; any other value, such as the 1 passed at start and
// when the last window closes, turns them all off.
void MainWindow::setProjectCommands(int state)
{
    for (const char* name : {"Act_SetPrjAttr", "Act_VerdictSummary", "Act_Close", "Act_CloseAll", "Act_SaveAs"}) {
        command(QString::fromLatin1(name))->setEnabled(state == 0);
    }
}

// Save and Save All go on when at least one project window is open and either the caller passes
// true or some project or its current object is marked Modified. Example: with no windows open,
// setSaveCommands(true) still leaves both off.
void MainWindow::setSaveCommands(bool modified)
{
    const QList<ProjectWindow*> windows = projectWindows();
    bool any = modified;
    for (ProjectWindow* w : windows) {
        any = any || w->project().Modified || (w->currentObject() && w->currentObject()->Modified);
    }
    const bool on = !windows.isEmpty() && any;
    command(QStringLiteral("Act_SavePrj"))->setEnabled(on);
    command(QStringLiteral("Act_SaveAll"))->setEnabled(on);
}

void MainWindow::setStatusText(const QString& text)
{
    RzStatusPane1->setText(text);
}

// In creation order, the order tiling and closing use; sub-windows whose project window reports
// released() are left out, as are sub-windows holding anything else.
QList<ProjectWindow*> MainWindow::projectWindows() const
{
    QList<ProjectWindow*> result;
    for (QMdiSubWindow* sw : m_mdi->subWindowList(QMdiArea::CreationOrder)) {
        auto* w = qobject_cast<ProjectWindow*>(sw->widget());
        if (w && !w->released()) {
            result.append(w);
        }
    }
    return result;
}

// The area's current sub-window, even while the area itself has no focus; null when there is none,
// when it holds no project window or when that window reports released().
ProjectWindow* MainWindow::activeProjectWindow() const
{
    QMdiSubWindow* sw = m_mdi->currentSubWindow();
    auto* w = sw ? qobject_cast<ProjectWindow*>(sw->widget()) : nullptr;
    return w && !w->released() ? w : nullptr;
}

QString MainWindow::geometryFilePath()
{
    return AppPaths::homeDir() + QStringLiteral("/window.ini");
}

// The last run's geometry, or the whole free area of the screen from its top-left corner. Qt moves a stored
// geometry onto a screen that is there now but keeps its size, so one larger than that screen is cut to fit.
void MainWindow::restoreWindowGeometry()
{
    IniFile ini;
    bool restored = false;
    if (ini.load(geometryFilePath())) {
        const QByteArray stored = QByteArray::fromBase64(ini.value(kGeometrySection, kGeometryKey).toLatin1());
        restored = !stored.isEmpty() && restoreGeometry(stored);
    }
    // Looked up after the restore, from the window's centre, so a stored position off every
    // current screen falls back to the primary screen; with no screen at all a fixed size is used.
    const QScreen* s = QGuiApplication::screenAt(geometry().center());
    if (!s) {
        s = QGuiApplication::primaryScreen();
    }
    if (!s) {
        resize(1024, 720);
        return;
    }
    const QRect free = s->availableGeometry();
    // Example: a free area of 1920x1040 gives at most 1904x1000; a stored 1920x1080 window is
    // moved to the area's top-left and cut to 1904x1000, and without a stored geometry the window
    // gets the full 1904x1000.
    const QSize most = free.size() - kFrameAllowance;
    // A restored geometry that fits is kept whole, position and maximised state included.
    if (restored && width() <= most.width() && height() <= most.height()) {
        return;
    }
    move(free.topLeft());
    resize(restored ? size().boundedTo(most) : most);
}

void MainWindow::saveWindowGeometry()
{
    IniFile ini;
    if (!ini.load(geometryFilePath())) {
        return; // an unreadable file is left alone; the next start fits the screen again
    }
    ini.setValue(kGeometrySection, kGeometryKey, QString::fromLatin1(saveGeometry().toBase64()));
    ini.save(); // a failed write costs only the geometry
}

void MainWindow::restoreCaption()
{
    setWindowTitle(mainCaption(m_mode));
}

ProjectWindow* MainWindow::addProjectWindow(ProjectWindow* window)
{
    QMdiSubWindow* sw = m_mdi->addSubWindow(window);
    // Closing the sub-window deletes it and the project window inside it, which is why later code
    // reaches windows only through fresh lists or guarded pointers.
    sw->setAttribute(Qt::WA_DeleteOnClose);
    sw->setWindowIcon(style()->standardIcon(QStyle::SP_DirIcon));
    // large enough for the largest page, or the whole area when the area is smaller than that
    const QSize wanted = sw->sizeHint();
    const QSize room = m_mdi->viewport()->size();
    if (wanted.width() > room.width() || wanted.height() > room.height()) {
        sw->showMaximized();
    } else {
        sw->resize(wanted);
        sw->show();
    }
    // Activating emits subWindowActivated, which calls the new window's activated().
    m_mdi->setActiveSubWindow(sw);
    return window;
}

ProjectWindow* MainWindow::newProject()
{
    // Counted before the new window is made, so at most kMaxProjectWindows are open. Example: two
    // open gives the title jsj3.
    const int open = static_cast<int>(projectWindows().size());
    if (open >= kMaxProjectWindows) {
        warnUser(QStringLiteral("创建的工程数目已经超出允许的范围，操作被取消！"));
        return nullptr;
    }
    auto* w = new ProjectWindow(this);
    w->setWindowTitle(QStringLiteral("jsj") + QString::number(open + 1));
    addProjectWindow(w);
    restoreCaption();
    // The window is already shown in the area when the tree is built; on failure it is discarded
    // and the command state is left as it was.
    if (!w->buildTree()) {
        w->discard();
        return nullptr;
    }
    setNodeCommands(0);
    setProjectCommands(0);
    setSaveCommands(true);
    return w;
}

// Same limit as newProject. A failed read returns before any window is made, and on success the
// window's title is the file's path.
ProjectWindow* MainWindow::readProject(const QString& path)
{
    if (projectWindows().size() >= kMaxProjectWindows) {
        warnUser(QStringLiteral("创建的工程数目已经超出允许的范围，操作被取消！"));
        return nullptr;
    }
    ProjectFile::ReadResult r = ProjectFile::read(path);
    if (r.status != ProjectFile::Status::Ok) {
        return nullptr; // the reader has told the user, when there was anything to tell
    }
    auto* w = new ProjectWindow(this, std::move(r.project));
    w->setWindowTitle(path);
    addProjectWindow(w);
    if (!w->buildTree()) {
        w->discard();
        return nullptr;
    }
    setProjectCommands(0);
    // Called directly as well, so the window's own activation steps run even when the area
    // reported the activation while the tree was not yet built.
    w->activated();
    return w;
}

// False only when the chooser is cancelled; a missing file or a failed read still count as handled
// and return true. The projects folder is made first so the chooser can start in it.
bool MainWindow::openProjectFile()
{
    const QString dir = AppPaths::projectsDir();
    QDir().mkpath(dir);
    const QString path = shellDialogs().chooseOpenFile(this, dir, kProjectFilter);
    if (path.isEmpty()) {
        return false;
    }
    if (!QFileInfo::exists(path)) {
        warnUser(QStringLiteral("打开的文件不存在!"));
        return true;
    }
    readProject(path);
    return true;
}

// The bar stays full for m_feedbackMs while every kind of event is processed, so the window keeps
// painting and commands or timers can run during the wait; each processEvents call is bounded by
// the time still left.
void MainWindow::feedback()
{
    RzProgressBar1->setValue(100);
    const QDeadlineTimer deadline(m_feedbackMs);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, static_cast<int>(deadline.remainingTime()));
    }
    RzProgressBar1->setValue(0);
}

// A project without a file name goes through saveProjectAs and its chooser; otherwise it is
// written in place, and the feedback is shown whether or not the write succeeded.
bool MainWindow::savePrj(ProjectWindow* window)
{
    if (!window) {
        return false;
    }
    if (window->project().FileName.isEmpty()) {
        return saveProjectAs(window);
    }
    RzProgressBar1->setValue(0);
    const bool written = window->writeProject();
    feedback();
    return written;
}

bool MainWindow::saveProjectAs(ProjectWindow* window)
{
    if (!window) {
        return false;
    }
    Project& project = window->project();
    const QString dir = AppPaths::projectsDir();
    QDir().mkpath(dir);
    const QString chosen = shellDialogs().chooseSaveFile(this, dir, kProjectFilter);
    // Cancelling the chooser puts the project commands back on and sets Save from the project's
    // own Modified flag.
    if (chosen.isEmpty()) {
        setProjectCommands(0);
        command(QStringLiteral("Act_SavePrj"))->setEnabled(project.Modified);
        return false;
    }
    // Checked with and without the extension because ensureExtension may add it, and the file
    // actually written is the one that would be overwritten.
    if (QFileInfo::exists(chosen) || QFileInfo::exists(chosen + QStringLiteral(".yss"))) {
        if (askUserYesNo(QStringLiteral("文件已经存在,是否覆盖?")) != Messages::Answer::Yes) {
            return false; // nothing was written, so a closing window stays open
        }
    }
    const QString oldFile = project.FileName;
    const QString oldCaption = window->windowTitle();
    project.FileName = ProjectFile::ensureExtension(chosen);
    // On a failed write the previous file name and caption are put back, so the project is exactly
    // as before the attempt.
    if (!window->writeProject()) {
        project.FileName = oldFile;
        window->setWindowTitle(oldCaption);
        return false;
    }
    return true; // from now on the project belongs to the new file
}

void MainWindow::projectWindowClosing(ProjectWindow* window)
{
    Q_UNUSED(window);
    restoreCaption();
    setStatusText(QString());
    // The remaining windows in creation order; the newest of them becomes the active one and runs
    // its activation, and with none left the project commands go off.
    const QList<ProjectWindow*> rest = projectWindows();
    setNodeCommands(3);
    if (rest.isEmpty()) {
        setProjectCommands(1);
    } else {
        m_mdi->setActiveSubWindow(subWindowOf(rest.last()));
        rest.last()->activated();
    }
    // Recomputed from the remaining windows' Modified flags, since the closed one may have been
    // the only modified project.
    setSaveCommands(false);
}

void MainWindow::subWindowActivated(QMdiSubWindow* window)
{
    // Null when the area's last window has gone, and such a call does nothing.
    auto* w = window ? qobject_cast<ProjectWindow*>(window->widget()) : nullptr;
    if (w && !w->released()) {
        w->activated();
    }
}

void MainWindow::activated()
{
    restoreCaption();
}

void MainWindow::openCommandLineFile()
{
    // Cleared as it is taken, so the command-line file is read at most once.
    const QString path = std::exchange(m_commandLineFile, QString());
    try {
        if (!path.isEmpty()) {
            readProject(path);
        }
    } catch (...) {
        emit ready(); // the start is over, whatever the file did
        throw;
    }
    emit ready();
}

void MainWindow::openDroppedFiles(const QStringList& paths)
{
    // Only the last path is read, and only if it exists. Example: dropping a.yss and b.yss opens
    // b.yss alone.
    if (!paths.isEmpty() && QFileInfo::exists(paths.last())) {
        readProject(paths.last());
    }
}

bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        activated();
    }
    return QMainWindow::event(event);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A spontaneous show comes from the window system; only the first show made by the program
    // schedules the file, and m_shown keeps later shows from doing it again.
    if (!m_shown && !event->spontaneous()) {
        m_shown = true;
        // Once the window is up, activated or not (a window manager may keep a new window in the background):
        // queued, so the window is drawn first and a password prompt has it as its parent.
        QTimer::singleShot(0, this, &MainWindow::openCommandLineFile);
    }
}

bool MainWindow::closeProjectWindows()
{
    // Taken once and guarded: a closing window changes the area's list and its active window, and its save
    // question runs an event loop in which windows closed before may be deleted.
    QList<QPointer<QMdiSubWindow>> windows;
    for (ProjectWindow* w : projectWindows()) {
        windows.append(subWindowOf(w));
    }
    for (const QPointer<QMdiSubWindow>& sw : windows) {
        if (sw) {
            m_mdi->setActiveSubWindow(sw);
            sw->close(); // stays open when its question was cancelled
        }
    }
    return projectWindows().isEmpty();
}

// The geometry is saved only when every project window closed; otherwise the close is ignored and
// the application keeps running.
void MainWindow::closeEvent(QCloseEvent* event)
{
    if (closeProjectWindows()) {
        saveWindowGeometry();
        event->accept();
    } else {
        event->ignore();
    }
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Any drag carrying URLs is accepted here; dropEvent keeps only local files.
    if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
    }
}

void MainWindow::dropEvent(QDropEvent* event)
{
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) {
            paths.append(url.toLocalFile());
        }
    }
    // Accepted before the file is read, so the drag finishes even if reading fails.
    event->acceptProposedAction();
    openDroppedFiles(paths);
}

void MainWindow::newProjectCommand()
{
    newProject();
}

void MainWindow::openProjectCommand()
{
    openProjectFile();
    // The feedback runs after every open attempt, a cancelled chooser included.
    feedback();
}

void MainWindow::saveProjectCommand()
{
    savePrj(activeProjectWindow());
}

void MainWindow::closeProjectCommand()
{
    if (QMdiSubWindow* sw = subWindowOf(activeProjectWindow())) {
        sw->close();
    }
}

void MainWindow::saveAsCommand()
{
    saveProjectAs(activeProjectWindow());
}

void MainWindow::saveAllCommand()
{
    for (ProjectWindow* w : projectWindows()) {
        // Each window is made active before it is saved, so any chooser or question its save
        // raises belongs to the window on top.
        m_mdi->setActiveSubWindow(subWindowOf(w));
        savePrj(w);
    }
}

void MainWindow::closeAllCommand()
{
    closeProjectWindows();
}

void MainWindow::projectAttributesCommand()
{
    if (ProjectWindow* w = activeProjectWindow()) {
        w->editAttributes();
    }
}

void MainWindow::verdictSummaryCommand()
{
    if (ProjectWindow* w = activeProjectWindow()) {
        w->showVerdictSummary();
    }
}

void MainWindow::logInCommand()
{
    // The commands are shown before the dialog runs; only its 取消 button hides them again.
    setAdminCommandsVisible(true);
    // 取消 hides the commands again; closed by its window button, the menu stays and the flag is as it was
    if (shellDialogs().login(this) == LoginDialog::Outcome::Cancelled) {
        setAdminCommandsVisible(false);
    }
}

void MainWindow::logOutCommand()
{
    setAdminCommandsVisible(false);
    setAdmin(false);
}

void MainWindow::exitCommand()
{
    const QString question = standalone() ? QStringLiteral("确认要退出 云杉脚手架智能计算软件 吗？")
                                          : QStringLiteral("确认要关闭 脚手架计算 吗？");
    if (askUserYesNo(question) == Messages::Answer::Yes) {
        // close() runs closeEvent, so each project window can still ask about saving and stop the
        // exit.
        close();
    }
}

void MainWindow::addFolderCommand()
{
    if (ProjectWindow* w = activeProjectWindow()) {
        w->addNode(true);
    }
}

void MainWindow::addObjectCommand()
{
    if (ProjectWindow* w = activeProjectWindow()) {
        w->addNode(false);
    }
}

void MainWindow::deleteCommand()
{
    if (ProjectWindow* w = activeProjectWindow()) {
        w->deleteNode();
    }
}

void MainWindow::renameCommand()
{
    if (ProjectWindow* w = activeProjectWindow()) {
        w->startRename();
    }
}

void MainWindow::cascadeCommand()
{
    m_mdi->cascadeSubWindows();
}

// Horizontal: the windows one above the other, each as wide as the area.
void MainWindow::tileHorizontallyCommand()
{
    const QList<QMdiSubWindow*> windows = m_mdi->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty()) {
        return;
    }
    const QRect area = m_mdi->viewport()->rect();
    // Example: a viewport 901 high with four windows gives 225 per window, and the leftover pixel
    // at the bottom stays empty. showNormal comes first so a maximised window takes the new
    // geometry.
    const int h = area.height() / static_cast<int>(windows.size());
    for (int i = 0; i < windows.size(); ++i) {
        windows[i]->showNormal();
        windows[i]->setGeometry(0, i * h, area.width(), h);
    }
}

// Vertical: the windows side by side, each as high as the area.
void MainWindow::tileVerticallyCommand()
{
    const QList<QMdiSubWindow*> windows = m_mdi->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty()) {
        return;
    }
    const QRect area = m_mdi->viewport()->rect();
    // Integer division as for horizontal tiling: 1000 wide with three windows gives 333 each,
    // leaving one column of pixels free at the right.
    const int w = area.width() / static_cast<int>(windows.size());
    for (int i = 0; i < windows.size(); ++i) {
        windows[i]->showNormal();
        windows[i]->setGeometry(i * w, 0, w, area.height());
    }
}

void MainWindow::helpCommand()
{
    // Help files are opened through the system's handler for local files in the data folder.
    shellDialogs().openUrl(QUrl::fromLocalFile(AppPaths::dataDir() + QStringLiteral("/help.html")));
}

void MainWindow::act_scaffold1Execute()
{
    shellDialogs().openUrl(
        QUrl::fromLocalFile(AppPaths::dataDir() + QStringLiteral("/accessories/脚手架构造要求一.rtf")));
}

void MainWindow::act_scaffold2Execute()
{
    shellDialogs().openUrl(
        QUrl::fromLocalFile(AppPaths::dataDir() + QStringLiteral("/accessories/脚手架构造要求二.rtf")));
}

void MainWindow::upgradeCommand()
{
    shellDialogs().openUrl(QUrl(kDownloadPage));
}

void MainWindow::homePageCommand()
{
    shellDialogs().openUrl(QUrl(AboutDialog::kHomePage));
}

void MainWindow::aboutCommand()
{
    shellDialogs().showAbout(this);
}

void MainWindow::showParamTable(const QString& table, const QString& description)
{
    // Checked here because a visible parameter menu does not prove the flag is on: logInCommand
    // shows the menu before the login and leaves it shown when the dialog is closed by its window
    // button.
    if (!isAdmin()) {
        warnUser(kNotAdministrator);
        return;
    }
    // The editor lives on the stack, so showParamSettings must be done with it before this method
    // returns.
    TablesEditor editor(this);
    if (!editor.openTable(table)) {
        warnUser(editor.openError());
        return;
    }
    editor.setDescription(description);
    shellDialogs().showParamSettings(editor);
}

void MainWindow::restoreDefaultParamsCommand()
{
    if (!isAdmin()) {
        warnUser(kNotAdministrator);
        return;
    }
    // Nothing is restored when no edited copy exists; the user is told the tables are already the
    // defaults.
    if (!ReferenceTables::hasEditedCopy()) {
        warnUser(QStringLiteral("参数表没有被修改过，已是默认参数表。"));
        return;
    }
    if (askUserYesNo(QStringLiteral("确定恢复默认参数表吗？管理员修改过的参数将全部丢失。")) != Messages::Answer::Yes) {
        return;
    }
    QString error;
    // restoreShipped fills in the error text that the warning shows when it fails.
    if (!ReferenceTables::restoreShipped(&error)) {
        warnUser(QStringLiteral("恢复默认参数表失败：%1").arg(error));
    }
}

#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QProgressBar;
class QShortcut;
class QToolBar;
class ProjectWindow;

// The frame window: the open projects as child windows, every command in menus and tool bars, the status pane
// and progress bar, the command-line file and dropped files.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    enum class RunMode { Standalone, Suite };

    // Standalone when `path` (normally "setm.dll" in the current folder) is a text file whose first line is
    // "standalone" in any letter case; the suite module otherwise, unreadable files included.
    static RunMode runModeFrom(const QString& path);
    static QString applicationTitle(RunMode mode);
    static QString mainCaption(RunMode mode);

    // The most project windows open at once.
    static constexpr int kMaxProjectWindows = 20;
    static const QString kProjectFilter; // the open and save dialogs' filter, in Qt's form

    explicit MainWindow(RunMode mode = RunMode::Standalone, QWidget* parent = nullptr);
    ~MainWindow() override;

    RunMode runMode() const { return m_mode; }
    bool standalone() const { return m_mode == RunMode::Standalone; }

    // A command by its name (Act_NewPrj, Act_SavePrj, ...); nullptr for an unknown name.
    QAction* command(const QString& name) const;

    // Node commands for 0 root, 1 folder, 2 calculation object, 3 no project.
    void setNodeCommands(int state);
    // 0 enables, 1 disables the commands that need an open project.
    void setProjectCommands(int state);
    // Save commands: enabled when `modified`, otherwise only while some open project is modified.
    void setSaveCommands(bool modified);

    QLabel* statusPane() const { return RzStatusPane1; }
    QProgressBar* progressBar() const { return RzProgressBar1; }
    void setStatusText(const QString& text);
    QMdiArea* mdiArea() const { return m_mdi; }

    // The open project windows in creation order, and the active one (nullptr when none).
    QList<ProjectWindow*> projectWindows() const;
    ProjectWindow* activeProjectWindow() const;

    // 新建工程: a new project window, nullptr when refused or when the new project was given no name.
    ProjectWindow* newProject();
    // Opens a project file without a dialog; the new window, or nullptr when the file was not opened.
    ProjectWindow* readProject(const QString& path);
    // 打开工程: the open dialog, then ReadProject; true when the user chose a file.
    bool openProjectFile();
    // Saves the project of `window` (to its file, or through Save As); true when it was written.
    bool savePrj(ProjectWindow* window);
    // The save-as dialog, then the write; true only when the project was written. After it the project is
    // bound to the new file.
    bool saveProjectAs(ProjectWindow* window);

    // The tables editor on `table` with `description` as its note, modal; for the administrator only.
    void showParamTable(const QString& table, const QString& description);

    // The file opened once the window is first shown (the first command-line argument).
    void setCommandLineFile(const QString& path) { m_commandLineFile = path; }
    // What an activation does: the mode's caption.
    void activated();
    // Of the dropped files the last is opened, when it exists.
    void openDroppedFiles(const QStringList& paths);

    // How long save and open leave the progress bar at 100 (ms); tests set 0.
    void setFeedbackDelay(int ms) { m_feedbackMs = ms; }
    // Closes every project window, each with its save question (关闭所有工程, and before the main window closes);
    // true when none is left open.
    bool closeProjectWindows();
    // Called by a project window that is really closing, before it is released.
    void projectWindowClosing(ProjectWindow* window);
    void restoreCaption();

    // Where the window keeps its geometry between runs: "window.ini" in the program folder.
    static QString geometryFilePath();

signals:
    // Emitted once, after the window was first shown and the command-line file (if any) was opened.
    void ready();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // `slot` may be null when the caller connects the command itself.
    QAction* addCommand(const QString& name, const QString& category, const QString& caption,
                        const QKeySequence& shortcut, void (MainWindow::*slot)());
    void buildCommands();
    void buildMenusAndBars();
    void applyRunMode();
    void restoreWindowGeometry();
    void saveWindowGeometry();
    void openCommandLineFile();
    ProjectWindow* addProjectWindow(ProjectWindow* window);
    void feedback();
    void setAdminCommandsVisible(bool visible);
    void subWindowActivated(QMdiSubWindow* window);

    void newProjectCommand();
    void openProjectCommand();
    void saveProjectCommand();
    void closeProjectCommand();
    void saveAsCommand();
    void saveAllCommand();
    void closeAllCommand();
    void projectAttributesCommand();
    void verdictSummaryCommand();
    void logInCommand();
    void logOutCommand();
    void exitCommand();
    void addFolderCommand();
    void addObjectCommand();
    void deleteCommand();
    void renameCommand();
    void cascadeCommand();
    void tileHorizontallyCommand();
    void tileVerticallyCommand();
    void helpCommand();
    void act_scaffold1Execute();
    void act_scaffold2Execute();
    void upgradeCommand();
    void homePageCommand();
    void aboutCommand();
    void restoreDefaultParamsCommand();

    RunMode m_mode;
    QMdiArea* m_mdi = nullptr;
    QLabel* RzStatusPane1 = nullptr;
    QProgressBar* RzProgressBar1 = nullptr;
    QMenu* m_paramMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    QToolBar* m_standardBar = nullptr;
    QToolBar* m_companyBar = nullptr;
    QList<QAction*> m_referenceCommands;
    QShortcut* m_loginShortcut = nullptr; // 管理员登陆 while the command is hidden
    QString m_commandLineFile;
    bool m_shown = false; // the command-line file is opened after the first show only
    int m_feedbackMs = 200;
};

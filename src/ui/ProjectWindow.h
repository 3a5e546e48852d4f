#pragma once

#include <QWidget>
#include <array>
#include <memory>

class QLabel;
class QScrollArea;
class QSplitter;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class ParameterPage;
class MainWindow;
class ProjectObject;
class Project;

// The window of one open project: the tree of folders and calculation objects on the left, the page of the
// selected object on the right. It owns its project.
class ProjectWindow : public QWidget
{
    Q_OBJECT
public:
    // Images of the tree's nodes.
    enum NodeImage { ImageRoot = 0, ImageFolder = 1, ImageObject = 2, ImageFolderOpen = 3 };
    // Item data roles: the node's object (nullptr for the root) and its image number.
    static constexpr int kObjectRole = Qt::UserRole;
    static constexpr int kImageRole = Qt::UserRole + 1;

    // A new, empty project when `project` is null.
    explicit ProjectWindow(MainWindow* main, std::unique_ptr<Project> project = nullptr);
    ~ProjectWindow() override;

    Project& project() { return *m_project; }
    QTreeWidget* tree() const { return tv_main; }
    ProjectObject* currentObject() const { return m_curObj; }
    // The page shown: 0 for the root and folders, 1-9 for the kinds' pages.
    int pageIndex() const;
    QLabel* pageTitle() const;
    // The node's object, nullptr for the root.
    static ProjectObject* objectOf(const QTreeWidgetItem* item);
    QTreeWidgetItem* rootItem() const;

    // Fills the tree from the project. For a project without a name the attribute dialog opens; false when
    // it was cancelled and the project is still unnamed (the caller closes the window).
    bool buildTree();
    // 添加文件夹 / 添加脚手架 below the selected node.
    void addNode(bool folder);
    // 删除 of the selected node.
    void deleteNode();
    // 重命名节点: in-place editing of the selected node.
    void startRename();
    // The attribute dialog of this project; true when confirmed.
    bool editAttributes();
    // 生成计算书 of the selected object.
    void generateReport();
    // 存为默认值 and 调入默认值 of the selected object.
    void saveAsDefaultCommand();
    void loadDefaultCommand();
    // 校核汇总: every object's verdict, computed now from the objects as they stand (a page's edits not yet written
    // back are left out, and the dialog says so); the project is only read. The object chosen there is selected.
    void showVerdictSummary();
    // Selects the live object `index` in the tree, as a click on it does (the question about the page's edits
    // included), and shows its page; false when the tree does not hold it.
    bool selectObject(qint32 index);

    // Hides every page (their hide steps run) and shows the page of the kind with CurObj (its show step).
    void showPageOfType(int typeId);
    // Writes the page's edits back into CurObj. False when an entry was refused or did not convert: the page has
    // said so, the object keeps its values and stays modified, and the command that asked stops.
    bool commitPage(int typeId);
    // The hide and show steps of the object's page, so that its controls show the object's current values.
    void refreshPage(ProjectObject* obj);
    // The parameter page `page` (1-9).
    ParameterPage* page(int page) const
    {
        return page >= 1 && page <= 9 ? m_pages[static_cast<size_t>(page)] : nullptr;
    }
    // The page was edited: the object is modified and the main window's save commands follow.
    void markModified();
    // The project changed (tree, names, attributes).
    void markProjectModified();

    // Writes the project to its FileName (pending page edits first); the caption becomes the file's path.
    bool writeProject();
    // Closed and about to be released: no longer one of the main window's open projects.
    bool released() const { return m_released; }

    // Closes the window without the save question (a new project that was given no name).
    void discard();
    // What an activation does: the main window's save and node commands follow this window.
    void activated();
    // The node state for the main window: 0 root, 1 folder, 2 object.
    int nodeState() const;
    // The tree beside the largest page, so that every page shows whole without scroll bars; the size a new
    // window opens at when the main window has room for it.
    QSize sizeHint() const override;
    // The width the tree opens at.
    static constexpr int kTreeWidth = 220;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildPages();
    QTreeWidgetItem* addItem(QTreeWidgetItem* parent, ProjectObject* obj);
    void setImage(QTreeWidgetItem* item, int image);
    void currentChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void selectionChanged(QTreeWidgetItem* current);
    void itemRenamed(QTreeWidgetItem* item, int column);
    void select(QTreeWidgetItem* item);
    void showStatusOfSelection();
    void hidePages();
    static bool isCalculation(const ProjectObject* obj);

    MainWindow* m_main;
    std::unique_ptr<Project> m_project;
    QTreeWidget* tv_main = nullptr;
    QStackedWidget* pc_ParaSet = nullptr;
    QSplitter* m_splitter = nullptr;
    QScrollArea* m_pageArea = nullptr;        // holds pc_ParaSet; scrolls only when the window is made smaller
    std::array<ParameterPage*, 10> m_pages{}; // index 0 unused: the root's page has no parameters
    ProjectObject* m_curObj = nullptr;
    bool m_updating = false; // the tree is changed by the program, not the user
    bool m_discard = false;
    bool m_released = false;
};

/*
 * Runs the window of one open project: a tree of the project's folders and calculation objects
 * beside a stack of pages. Page 0 serves the root and the folders, and pages 1-9 edit the
 * parameters of a kind. Selecting a node runs currentChanged, then selectionChanged, then
 * showPageOfType, which makes the node's object the current object and loads it into its page.
 * Page edits mark that object modified and are written back through commitPage before switching
 * away, generating a report, saving defaults, writing the project or closing. The m_updating flag,
 * set through UpdatingGuard, marks tree changes made by the program so the tree's signal handlers
 * ignore them.
 */
#include "ProjectWindow.h"

#include "MainWindow.h"
#include "ParameterPage.h"
#include "ProductArt.h"
#include "ReportWindow.h"
#include "ScreenLayouts.h"
#include "ShellDialogs.h"
#include "VerdictSummaryDialog.h"
#include "cantilever/CantileverScaffoldPage.h"
#include "door/DoorFrameScaffoldPage.h"
#include "formwork/BeamHighSupportPage.h"
#include "formwork/FormworkSupportPage.h"
#include "formwork/SlabHighSupportPage.h"
#include "ground/FloorStandingScaffoldPage.h"
#include "platform/FloorStandingPlatformPage.h"
#include "platform/UnloadingPlatformPage.h"

#include "core/Kinds.h"
#include "core/Messages.h"
#include "core/Project.h"
#include "core/ProjectFile.h"
#include "core/ProjectObject.h"
#include "report/CalculationObject.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

const char* const kTitleLabel = "lbl_title";
const char* const kKindLabel = "lbl_kind";

// The page of each kind; 0 is the page of the root and the folders.
int pageOfType(int typeId)
{
    // Kinds 2-8 take pages 1-7, and kinds 9-15 share those same pages in order, so kind 5 and kind
    // 12 both show page 4. Kind 16 takes page 8 and kind 17 page 9. Every other kind, folders
    // included, falls to page 0.
    if (typeId >= 2 && typeId <= 8) {
        return typeId - 1;
    }
    if (typeId >= 9 && typeId <= 15) {
        return typeId - 8;
    }
    if (typeId == 16) {
        return 8;
    }
    if (typeId == 17) {
        return 9;
    }
    return 0;
}

// Kinds 0 and 1 and every kind from 20 up are folders; the kinds between, 2-19, are the range
// isCalculation accepts.
bool isFolderKind(int typeId)
{
    return typeId < 2 || typeId >= 20;
}

// Restores the flag on every way out, exceptions included.
class UpdatingGuard
{
public:
    // Guards nest: each restores the value it found. A guard inside another, such as setImage's
    // inside addItem's, therefore leaves the flag true until the outer guard ends.
    explicit UpdatingGuard(bool& flag)
        : m_flag(flag)
        , m_old(flag)
    {
        m_flag = true;
    }
    ~UpdatingGuard() { m_flag = m_old; }
    UpdatingGuard(const UpdatingGuard&) = delete;
    UpdatingGuard& operator=(const UpdatingGuard&) = delete;

private:
    bool& m_flag;
    bool m_old;
};

} // namespace

// A null project is replaced by a new one, so m_project is never null afterwards.
ProjectWindow::ProjectWindow(MainWindow* main, std::unique_ptr<Project> project)
    : QWidget(nullptr)
    , m_main(main)
    , m_project(project ? std::move(project) : std::make_unique<Project>())
{
    setObjectName(QStringLiteral("fm_prj"));
    // Closing does not delete the widget; closeEvent instead hands the window to the main window
    // through projectWindowClosing.
    setAttribute(Qt::WA_DeleteOnClose, false);

    tv_main = new QTreeWidget(this);
    tv_main->setObjectName(QStringLiteral("tv_main"));
    tv_main->setHeaderHidden(true);
    tv_main->setColumnCount(1);
    // In-place renaming starts from the edit key or from a click on an item that is already
    // selected; the new text arrives in itemRenamed.
    tv_main->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    tv_main->setContextMenuPolicy(Qt::CustomContextMenu);
    tv_main->setMinimumWidth(180);

    pc_ParaSet = new QStackedWidget(this);
    pc_ParaSet->setObjectName(QStringLiteral("pc_ParaSet"));
    // The pages must exist before the scroll area takes the stack and before the splitter is sized
    // from the stack's hint, which covers every page.
    buildPages();
    m_pageArea = new QScrollArea(this);
    m_pageArea->setObjectName(QStringLiteral("sb_page"));
    m_pageArea->setWidgetResizable(true);
    m_pageArea->setWidget(pc_ParaSet);

    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->addWidget(tv_main);
    m_splitter->addWidget(m_pageArea);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({kTreeWidth, pc_ParaSet->sizeHint().width()});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);
    ScreenLayouts::loadLayout(this);

    connect(tv_main, &QTreeWidget::currentItemChanged, this, &ProjectWindow::currentChanged);
    connect(tv_main, &QTreeWidget::itemChanged, this, &ProjectWindow::itemRenamed);
    // Only folders swap between the closed and open folder images; the root and the objects keep
    // theirs.
    connect(tv_main, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        if (item->data(0, kImageRole).toInt() == ImageFolder) {
            setImage(item, ImageFolderOpen);
        }
    });
    connect(tv_main, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
        if (item->data(0, kImageRole).toInt() == ImageFolderOpen) {
            setImage(item, ImageFolder);
        }
    });
    // A double-click on the root opens the attribute dialog and keeps the root expanded, since a
    // double-click also toggles an item's expansion.
    connect(tv_main, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (item == rootItem()) {
            editAttributes();
            item->setExpanded(true);
        }
    });
    connect(tv_main, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QTreeWidgetItem* item = tv_main->itemAt(pos);
        if (!item) {
            return;
        }
        // The clicked item becomes current first, so the main window's commands act on it; the
        // verdict summary is offered on the root only.
        tv_main->setCurrentItem(item);
        QMenu menu(this);
        for (const char* name : {"Act_AddFileFolder", "Act_AddYsObj", "Act_delete", "Act_Rename"}) {
            menu.addAction(m_main->command(QString::fromLatin1(name)));
        }
        if (item == rootItem()) {
            menu.addSeparator();
            menu.addAction(m_main->command(QStringLiteral("Act_VerdictSummary")));
        }
        menu.exec(tv_main->viewport()->mapToGlobal(pos));
    });
}

ProjectWindow::~ProjectWindow() = default;

QSize ProjectWindow::sizeHint() const
{
    // the page area holds every page (hidden ones too), so its hint is that of the largest page
    const QSize pages = pc_ParaSet->sizeHint().expandedTo(pc_ParaSet->minimumSizeHint());
    // For example, with no margins, a page stack 600 wide and 500 high, a frame width of 1 and a
    // handle width of 5, the hint is 220 + 5 + 600 + 2 = 827 wide and 500 + 2 = 502 high.
    const int frame = 2 * m_pageArea->frameWidth();
    const QMargins margins = contentsMargins();
    return {margins.left() + kTreeWidth + m_splitter->handleWidth() + pages.width() + frame + margins.right(),
            margins.top() + pages.height() + frame + margins.bottom()};
}

void ProjectWindow::buildPages()
{
    // The three actions are shared by every parameter page through the Host each page is given.
    auto* calculate = new QAction(QStringLiteral("生成计算书"), this);
    calculate->setObjectName(QStringLiteral("Calculate"));
    connect(calculate, &QAction::triggered, this, &ProjectWindow::generateReport);
    auto* saveDefault = new QAction(QStringLiteral("存为默认值"), this);
    saveDefault->setObjectName(QStringLiteral("Act_savetodefault"));
    connect(saveDefault, &QAction::triggered, this, &ProjectWindow::saveAsDefaultCommand);
    auto* loadDefault = new QAction(QStringLiteral("调入默认值"), this);
    loadDefault->setObjectName(QStringLiteral("Act_loaddefault"));
    connect(loadDefault, &QAction::triggered, this, &ProjectWindow::loadDefaultCommand);

    // Page 0: the root's and the folders' page.
    auto* ts_com = new QWidget(pc_ParaSet);
    ts_com->setObjectName(QStringLiteral("ts_com"));
    auto* comLayout = new QVBoxLayout(ts_com);
    auto* picture = new QLabel(ts_com);
    picture->setObjectName(QStringLiteral("img_com"));
    picture->setPixmap(productEmblem(QSize(160, 160)));
    picture->setAlignment(Qt::AlignCenter);
    auto* hint = new QLabel(QStringLiteral("请在左侧的工程树中选择或添加计算方案"), ts_com);
    hint->setAlignment(Qt::AlignCenter);
    auto* comTitle = new QLabel(ts_com);
    comTitle->setObjectName(QString::fromLatin1(kTitleLabel));
    comTitle->hide();
    comLayout->addStretch(1);
    comLayout->addWidget(picture);
    comLayout->addWidget(hint);
    comLayout->addWidget(comTitle);
    comLayout->addStretch(2);
    // This page is added first, so every stack index equals its m_pages index: page 0 here and the
    // kinds' pages at 1-9.
    pc_ParaSet->addWidget(ts_com);

    // Pages 1-9: the kinds' parameter pages.
    ParameterPage::Host host;
    host.calculate = calculate;
    host.saveDefault = saveDefault;
    host.loadDefault = loadDefault;
    // markModified flags the current object, and refreshSaveCommands enables saving while either
    // the project or the current object is modified.
    host.markModified = [this] { markModified(); };
    host.refreshSaveCommands
        = [this] { m_main->setSaveCommands(m_project->Modified || (m_curObj && m_curObj->Modified)); };
    for (int page = 1; page <= 9; ++page) {
        ParameterPage* ts = nullptr;
        if (page == 1) {
            ts = new FloorStandingScaffoldPage(QString(), host, pc_ParaSet);
        } else if (page == 2 || page == 3) {
            // Pages 2 and 3 are one page class in two variants.
            ts = new CantileverScaffoldPage(page == 2 ? CantileverScaffoldPage::Variant::A
                                                      : CantileverScaffoldPage::Variant::B,
                                            QString(), host, pc_ParaSet);
        } else if (page == 4) {
            ts = new FormworkSupportPage(QString(), host, pc_ParaSet);
        } else if (page == 5) {
            ts = new SlabHighSupportPage(QString(), host, pc_ParaSet);
        } else if (page == 6) {
            ts = new BeamHighSupportPage(QString(), host, pc_ParaSet);
        } else if (page == 7) {
            ts = new FloorStandingPlatformPage(QString(), host, pc_ParaSet);
        } else if (page == 8) {
            ts = new DoorFrameScaffoldPage(QString(), host, pc_ParaSet);
        } else {
            ts = new UnloadingPlatformPage(QString(), host, pc_ParaSet);
        }
        m_pages[static_cast<size_t>(page)] = ts;
        pc_ParaSet->addWidget(ts);
    }
    pc_ParaSet->setCurrentIndex(0);
}

ProjectObject* ProjectWindow::objectOf(const QTreeWidgetItem* item)
{
    // The root stores a null pointer under kObjectRole, so it yields nullptr just as a missing
    // item does.
    return item ? static_cast<ProjectObject*>(item->data(0, kObjectRole).value<void*>()) : nullptr;
}

QTreeWidgetItem* ProjectWindow::rootItem() const
{
    return tv_main->topLevelItemCount() > 0 ? tv_main->topLevelItem(0) : nullptr;
}

int ProjectWindow::pageIndex() const
{
    return pc_ParaSet->currentIndex();
}

QLabel* ProjectWindow::pageTitle() const
{
    // Relies on the current page holding a label named kTitleLabel; page 0 holds a hidden one for
    // this purpose.
    return pc_ParaSet->currentWidget()->findChild<QLabel*>(QString::fromLatin1(kTitleLabel));
}

bool ProjectWindow::isCalculation(const ProjectObject* obj)
{
    return obj && obj->TypeId >= 2 && obj->TypeId <= 19;
}

int ProjectWindow::nodeState() const
{
    // The result is 0 for no item or the root, 1 for a folder kind and 2 for any other kind, the
    // same values selectionChanged passes to setNodeCommands.
    QTreeWidgetItem* item = tv_main->currentItem();
    ProjectObject* obj = objectOf(item);
    if (!obj) {
        return 0;
    }
    return isFolderKind(obj->TypeId) ? 1 : 2;
}

void ProjectWindow::setImage(QTreeWidgetItem* item, int image)
{
    // The array is indexed by NodeImage, so image must be 0-3. The guard keeps the setData and
    // setIcon changes, which emit itemChanged, from reaching itemRenamed.
    static const QStyle::StandardPixmap icons[]
        = {QStyle::SP_DriveHDIcon, QStyle::SP_DirClosedIcon, QStyle::SP_FileIcon, QStyle::SP_DirOpenIcon};
    UpdatingGuard guard(m_updating);
    item->setData(0, kImageRole, image);
    item->setIcon(0, style()->standardIcon(icons[image]));
}

QTreeWidgetItem* ProjectWindow::addItem(QTreeWidgetItem* parent, ProjectObject* obj)
{
    UpdatingGuard guard(m_updating);
    // The item takes the object's Caption as its text. The project owns the object, and the item
    // holds only its address.
    auto* item = new QTreeWidgetItem(parent, QStringList{obj->Caption});
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    item->setData(0, kObjectRole, QVariant::fromValue(static_cast<void*>(obj)));
    // Only kinds 0 and 1 get the folder image here.
    setImage(item, obj->TypeId <= 1 ? ImageFolder : ImageObject);
    return item;
}

bool ProjectWindow::buildTree()
{
    {
        UpdatingGuard guard(m_updating);
        // The guard spans both clearing and refilling, so neither the removals nor the new items'
        // signals reach currentChanged or itemRenamed.
        tv_main->clear();
        auto* root = new QTreeWidgetItem(tv_main, QStringList{m_project->prjname});
        root->setFlags(root->flags() | Qt::ItemIsEditable);
        root->setData(0, kObjectRole, QVariant::fromValue(static_cast<void*>(nullptr)));
        setImage(root, ImageRoot);
        std::vector<QTreeWidgetItem*> parents{root};
        for (const Project::TreeNode& node : m_project->tree()) {
            // Needs each node after its parent and at most one level deeper than the node before
            // it. For depths 0, 1, 1, 0 the stack goes [root] to [root,A], then B is added under A
            // and pushed, then the stack is cut back to [root,A] and C is added under A, then it
            // is cut to [root] and D is added under the root.
            parents.resize(static_cast<size_t>(node.depth) + 1);
            parents.push_back(addItem(parents[static_cast<size_t>(node.depth)], node.obj));
        }
        root->setExpanded(true);
        tv_main->setCurrentItem(root);
    }
    // With the signals suppressed, the selection is applied by hand. The project counts as
    // unmodified, since building the tree changed nothing in it.
    m_curObj = nullptr;
    selectionChanged(rootItem());
    m_project->Modified = false;
    // An unnamed project opens the attribute dialog, and the result is false when the project
    // still has no name afterwards.
    if (m_project->prjname.isEmpty()) {
        editAttributes();
        return !m_project->prjname.isEmpty();
    }
    return true;
}

bool ProjectWindow::editAttributes()
{
    // A cancelled dialog changes nothing and returns false.
    if (!shellDialogs().editAttributes(*m_project, this)) {
        return false;
    }
    markProjectModified();
    // A saved project's caption is its file path, set by writeProject, so only an unsaved project
    // takes its name as its caption.
    if (m_project->FileName.isEmpty()) {
        setWindowTitle(m_project->prjname);
    }
    if (QTreeWidgetItem* root = rootItem()) {
        // The text change is made under the guard so it is not taken for a user rename.
        UpdatingGuard guard(m_updating);
        root->setText(0, m_project->prjname);
    }
    m_main->setSaveCommands(true);
    return true;
}

void ProjectWindow::currentChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    // Changes made by the program are left to their callers, which call selectionChanged
    // themselves.
    if (m_updating || !current) {
        return;
    }
    // Moving from a modified object to another node asks whether to write the page back into that
    // object.
    if (m_curObj && m_curObj->Modified && objectOf(current) != m_curObj) {
        if (askUserYesNo(QStringLiteral("是否保存 ") + m_curObj->Caption + QStringLiteral(" 的数据？"))
            == Messages::Answer::Yes) {
            if (!commitPage(m_curObj->TypeId)) {
                // the entry the page refused keeps the focus, and the object stays selected
                if (previous) {
                    UpdatingGuard guard(m_updating);
                    // The previous item is restored under the guard so this handler does not run
                    // again for it.
                    tv_main->setCurrentItem(previous);
                }
                return;
            }
            markProjectModified();
        }
        // Both a successful Yes and a No clear the flag; after No the page's edits are not written
        // into the object.
        m_curObj->Modified = false;
    }
    selectionChanged(current);
}

void ProjectWindow::selectionChanged(QTreeWidgetItem* current)
{
    ProjectObject* obj = objectOf(current);
    if (!obj) {
        m_curObj = nullptr;
        // The node's text is copied into prjname for the root and into Caption for an object,
        // keeping the project in step with the tree.
        m_project->prjname = current->text(0);
        showPageOfType(0);
        m_main->setNodeCommands(0);
    } else {
        // The page is loaded only when the object changes, so selecting the same object again
        // keeps its unwritten edits on the page.
        if (obj != m_curObj) {
            m_curObj = obj;
            showPageOfType(obj->TypeId);
        }
        obj->Caption = current->text(0);
        pageTitle()->setText(obj->Caption);
        m_main->setNodeCommands(isFolderKind(obj->TypeId) ? 1 : 2);
    }
    showStatusOfSelection();
}

void ProjectWindow::showStatusOfSelection()
{
    // The status line names only calculation objects and is empty for the root and folders.
    m_main->setStatusText(isCalculation(m_curObj) ? QStringLiteral("正在编辑：") + m_curObj->Caption : QString());
}

void ProjectWindow::select(QTreeWidgetItem* item)
{
    {
        // Setting the current item under the guard skips currentChanged and its save question; the
        // selection is then applied directly.
        UpdatingGuard guard(m_updating);
        tv_main->setCurrentItem(item);
    }
    selectionChanged(item);
}

void ProjectWindow::itemRenamed(QTreeWidgetItem* item, int column)
{
    // Renames made by the program, and changes in other columns, are ignored.
    if (m_updating || column != 0) {
        return;
    }
    const bool root = item == rootItem();
    ProjectObject* obj = objectOf(item);
    const QString old = root ? m_project->prjname : (obj ? obj->Caption : QString());
    const QString text = item->text(0);
    // An edit that leaves the text as it was changes nothing.
    if (text == old) {
        return;
    }
    if (text.isEmpty()) {
        if (root) {
            warnUser(QStringLiteral("工程名不能为空！"));
        } else if (isCalculation(obj)) {
            warnUser(QStringLiteral("脚手架名不能为空！"));
        } else {
            warnUser(QStringLiteral("文件夹名不能为空！"));
        }
        // An empty name is refused and the old text is put back under the guard, so this handler
        // is not re-entered.
        UpdatingGuard guard(m_updating);
        item->setText(0, old);
        return;
    }
    if (root) {
        m_project->prjname = text;
    } else if (obj) {
        obj->Caption = text;
        // The current object's page title and status line follow the new name.
        if (obj == m_curObj) {
            pageTitle()->setText(text);
            showStatusOfSelection();
        }
    }
    markProjectModified();
}

void ProjectWindow::startRename()
{
    if (QTreeWidgetItem* item = tv_main->currentItem()) {
        // The tree takes the focus first, so the in-place editor opens there.
        tv_main->setFocus();
        tv_main->editItem(item, 0);
    }
}

void ProjectWindow::addNode(bool folder)
{
    QTreeWidgetItem* parent = tv_main->currentItem();
    if (!parent) {
        return;
    }
    ProjectObject* parentObj = objectOf(parent);
    // Only the root, which has a null object, and folders take children.
    if (parentObj && !isFolderKind(parentObj->TypeId)) {
        return; // objects hold no children
    }
    // Folders are kind 1, and an object's kind comes from the chooser, which must give 2 or above.
    int kind = 1;
    QString name;
    if (folder) {
        const std::optional<QString> answer = shellDialogs().askFolderName(this);
        if (!answer || answer->isEmpty()) {
            return;
        }
        name = *answer;
    } else {
        const std::optional<ShellDialogs::NewObject> choice = shellDialogs().chooseNewObject(this);
        if (!choice || choice->typeId < 2 || choice->name.isEmpty()) {
            return;
        }
        kind = choice->typeId;
        name = choice->name;
    }

    std::unique_ptr<ProjectObject> made = createObject(kind);
    // A failed edition check drops the new object before anything is added to the project. A
    // failed default load only warns, and a false result with an empty error passes silently.
    if (kind >= 2 && kind <= 19) {
        QString error;
        // the project's edition and its built-in values first, the user's saved defaults over them
        if (!takeProjectEdition(*made, *m_project, &error)) {
            warnUser(error);
            return;
        }
        if (!made->loadDefaults(&error) && !error.isEmpty()) {
            warnUser(error);
        }
    }
    made->Caption = name;
    made->TypeId = kind;
    // Index is a fresh number from the project, and P_index links to the parent's Index, or -1
    // directly under the root.
    made->Index = m_project->newIndex();
    made->P_index = parentObj ? parentObj->Index : -1;
    ProjectObject* obj = m_project->addObject(std::move(made));

    QTreeWidgetItem* item = addItem(parent, obj);
    parent->setExpanded(true);
    markProjectModified();
    // select makes the new item current and shows its page.
    select(item);
    item->setExpanded(true);
}

void ProjectWindow::deleteNode()
{
    // Ctrl+Delete while typing (a page's edit, the tree's own in-place editor) is the editor's, not the tree's.
    QWidget* focus = QApplication::focusWidget();
    if (focus && isAncestorOf(focus)
        && (qobject_cast<QLineEdit*>(focus) || qobject_cast<QAbstractSpinBox*>(focus) || qobject_cast<QTextEdit*>(focus)
            || qobject_cast<QPlainTextEdit*>(focus))) {
        return;
    }
    QTreeWidgetItem* item = tv_main->currentItem();
    if (!item) {
        return;
    }
    ProjectObject* obj = objectOf(item);
    if (!obj) {
        warnUser(QStringLiteral("根节点不能被删除"));
        return;
    }
    const QString question = isFolderKind(obj->TypeId)
        ? QStringLiteral("确定要删除文件夹 ") + obj->Caption + QStringLiteral(" 吗?")
        : QStringLiteral("确定要删除脚手架 ") + obj->Caption + QStringLiteral(" 吗?");
    if (askUserYesNo(question) != Messages::Answer::Yes) {
        return;
    }
    QTreeWidgetItem* parent = item->parent();
    const int at = parent->indexOfChild(item);
    // The next selection is the following sibling, else the preceding one, else the parent;
    // deleting a folder's only child selects the folder.
    QTreeWidgetItem* next = at + 1 < parent->childCount() ? parent->child(at + 1)
        : at > 0                                          ? parent->child(at - 1)
                                                          : parent;
    // The object is marked deleted in the project by its Index. Deleting the item also removes its
    // child items.
    m_project->markDeleted(obj->Index);
    {
        UpdatingGuard guard(m_updating);
        // m_curObj is cleared under the guard, so the current-item change the deletion causes
        // neither asks about nor commits the removed object.
        m_curObj = nullptr;
        delete item;
    }
    markProjectModified();
    select(next);
}

void ProjectWindow::hidePages()
{
    for (ParameterPage* p : m_pages) {
        if (p) {
            p->hidePage();
        }
    }
}

void ProjectWindow::showPageOfType(int typeId)
{
    // Every page's hide step runs and every title is cleared before the new page is shown.
    hidePages();
    for (int i = 0; i < pc_ParaSet->count(); ++i) {
        if (auto* title = pc_ParaSet->widget(i)->findChild<QLabel*>(QString::fromLatin1(kTitleLabel))) {
            title->clear();
        }
    }
    const int page = pageOfType(typeId);
    pc_ParaSet->setCurrentIndex(page);
    if (page > 0) {
        const KindInfo* info = kindInfo(typeId);
        // Relies on each kind's page holding a label named kKindLabel; it is left empty when
        // kindInfo knows no such kind.
        pc_ParaSet->currentWidget()
            ->findChild<QLabel*>(QString::fromLatin1(kKindLabel))
            ->setText(info ? info->pageCaption : QString());
        // showFor runs only when the current object is of this kind; otherwise the page is shown
        // without an object.
        if (m_curObj && m_curObj->TypeId == typeId) {
            m_pages[static_cast<size_t>(page)]->showFor(m_curObj);
        }
    }
}

bool ProjectWindow::commitPage(int typeId)
{
    // Page 0 has no ParameterPage, so kinds shown there commit nothing.
    ParameterPage* p = page(pageOfType(typeId));
    ProjectObject* obj = p ? p->object() : nullptr;
    if (!obj || obj != m_curObj) {
        return true; // a kind without parameters, or nothing shown
    }
    // A page that does not report writesBackAlways skips the write when the object is unmodified.
    if (!p->writesBackAlways() && !obj->Modified) {
        return true;
    }
    return p->commit();
}

void ProjectWindow::refreshPage(ProjectObject* obj)
{
    if (obj && obj == m_curObj) {
        if (ParameterPage* p = page(pageOfType(obj->TypeId))) {
            // Hiding and then showing the page reloads its controls from the object's values.
            p->hidePage();
            p->showFor(obj);
        }
        pageTitle()->setText(obj->Caption);
    }
}

void ProjectWindow::markModified()
{
    if (m_curObj) {
        m_curObj->Modified = true;
    }
    // The save commands are enabled even when there is no current object.
    m_main->setSaveCommands(true);
}

void ProjectWindow::markProjectModified()
{
    m_project->Modified = true;
    m_main->setSaveCommands(true);
}

void ProjectWindow::generateReport()
{
    ProjectObject* obj = m_curObj;
    if (!isCalculation(obj)) {
        return;
    }
    QProgressBar* progress = m_main->progressBar();
    progress->setValue(0);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // waiting records whether the wait cursor is still set, so the handler restores it exactly
    // once.
    bool waiting = true;
    m_main->setStatusText(QStringLiteral("生成计算书..."));
    std::unique_ptr<ReportWindow> window;
    try {
        if (!commitPage(obj->TypeId)) {
            // no book with the old values: the refused entry is for the user to mend first
            progress->setValue(0);
            QApplication::restoreOverrideCursor();
            showStatusOfSelection();
            return;
        }
        // The project counts as modified after every successful commit.
        markProjectModified();
        // the kind's own pre-check, the same the command line runs: no book with entries it cannot be computed with
        if (const QString refusal = refusalOf(*obj); !refusal.isEmpty()) {
            progress->setValue(0);
            QApplication::restoreOverrideCursor();
            showStatusOfSelection();
            warnUser(refusal);
            return;
        }
        window = std::make_unique<ReportWindow>(m_main->standalone(), m_main);
        // The object is pointed at this project before its report is written.
        obj->myActivePrj = m_project.get();
        writeReportOf(*obj, window->report());
        progress->setValue(100);
        m_main->setStatusText(QStringLiteral("完成计算书！"));
        progress->setValue(0);
        m_main->setStatusText(QString());
        QApplication::restoreOverrideCursor();
        waiting = false;
        window->setSaveEnabled(true);
        // If the report window deleted itself while shown, the unique_ptr lets go of it instead of
        // deleting it again.
        QPointer<ReportWindow> alive(window.get());
        shellDialogs().showReport(*window);
        if (!alive) {
            (void)window.release(); // the window released itself on closing
        }
    } catch (...) {
        // the report window goes with `window`; the error itself is the application's to report
        progress->setValue(0);
        // The cursor was already restored once waiting was cleared.
        if (waiting) {
            QApplication::restoreOverrideCursor();
        }
        showStatusOfSelection();
        throw;
    }
    showStatusOfSelection();
}

void ProjectWindow::saveAsDefaultCommand()
{
    if (!isCalculation(m_curObj)) {
        return;
    }
    if (askUserYesNo(QStringLiteral("将当前的各项数据保存为下次添加时的默认值吗？")) != Messages::Answer::Yes) {
        return;
    }
    // An unmodified object's page is not written back before its values are saved.
    if (m_curObj->Modified) {
        if (!commitPage(m_curObj->TypeId)) {
            return;
        }
        markProjectModified();
    }
    QString error;
    if (!m_curObj->saveDefaults(&error) && !error.isEmpty()) {
        warnUser(error);
    }
}

void ProjectWindow::loadDefaultCommand()
{
    if (!isCalculation(m_curObj)) {
        return;
    }
    if (askUserYesNo(QStringLiteral("将当前的各项数据恢复到上次保存的默认值吗？")) != Messages::Answer::Yes) {
        return;
    }
    QString error;
    // The defaults go into the object first, then the page is reloaded from it, and the object
    // counts as modified.
    if (m_curObj->loadDefaults(&error)) {
        refreshPage(m_curObj);
        m_curObj->Modified = true;
        m_main->setSaveCommands(true);
    } else if (!error.isEmpty()) {
        warnUser(error);
    }
}

void ProjectWindow::showVerdictSummary()
{
    VerdictSummaryDialog dialog(*m_project, this);
    // The note names the current object when its page holds edits not yet written back.
    if (m_curObj && m_curObj->Modified) {
        dialog.setNote(QStringLiteral("注：“%1”页面上尚未确认的修改不计入本汇总。").arg(m_curObj->Caption));
    }
    shellDialogs().showVerdictSummary(dialog);
    // Nothing is selected when the dialog closes without a choice.
    if (const std::optional<qint32> chosen = dialog.chosenIndex()) {
        selectObject(*chosen);
    }
}

bool ProjectWindow::selectObject(qint32 index)
{
    for (QTreeWidgetItemIterator it(tv_main); *it; ++it) {
        const ProjectObject* obj = objectOf(*it);
        if (obj && obj->Index == index) {
            // Setting the current item without the guard goes through currentChanged, so a
            // modified current object brings its save question, and a refused commit keeps the
            // previous item selected.
            tv_main->setCurrentItem(*it);
            tv_main->scrollToItem(*it);
            tv_main->setFocus();
            return true;
        }
    }
    return false;
}

bool ProjectWindow::writeProject()
{
    // A pending page edit is written back first, and a refused entry stops the save.
    if (m_curObj && m_curObj->Modified) {
        if (!commitPage(m_curObj->TypeId)) {
            return false; // no save with the old values
        }
        markProjectModified();
    }
    // The caption becomes the file path before the write is attempted.
    setWindowTitle(m_project->FileName);
    const bool written = ProjectFile::write(*m_project);
    m_main->setSaveCommands(false);
    return written;
}

void ProjectWindow::activated()
{
    // The save commands follow this window's own state, not the state of the window that was
    // active before.
    m_main->setSaveCommands(m_project->Modified || (m_curObj && m_curObj->Modified));
    m_main->setNodeCommands(nodeState());
}

void ProjectWindow::discard()
{
    m_discard = true;
    // m_discard makes closeEvent skip the save question. The enclosing MDI sub-window is closed
    // when there is one, otherwise the widget itself.
    if (auto* sw = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sw->close();
    } else {
        close();
    }
}

void ProjectWindow::closeEvent(QCloseEvent* event)
{
    // A window already released accepts any later close without another question.
    if (m_released) {
        event->accept();
        return;
    }
    // The question comes only when something is modified and the window was not discarded.
    if (!m_discard && ((m_curObj && m_curObj->Modified) || m_project->Modified)) {
        const QString caption = QStringLiteral("\" ") + windowTitle() + QStringLiteral(" \"");
        switch (askUserYesNoCancel(QStringLiteral("是否保存脚手架计算工程文件 %1 ?").arg(caption))) {
        case Messages::Answer::Yes:
            // this window's project, whichever window is active
            if (!m_main->savePrj(this)) {
                event->ignore();
                return;
            }
            break;
        case Messages::Answer::No:
            break;
        case Messages::Answer::Cancel:
            // Cancel keeps the window open and brings its sub-window to the front.
            event->ignore();
            if (auto* sw = qobject_cast<QMdiSubWindow*>(parentWidget())) {
                m_main->mdiArea()->setActiveSubWindow(sw);
            }
            return;
        }
    }
    // Release clears the pages and both modified states, so nothing asks again, and then tells the
    // main window.
    hidePages();
    m_project->Modified = false;
    m_curObj = nullptr;
    m_released = true;
    m_main->projectWindowClosing(this);
    event->accept();
}

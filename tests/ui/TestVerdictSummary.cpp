// 校核汇总: the project window's table of every object's verdict, against what projectVerdicts computes.
#include "ScreenshotSupport.h"
#include "TempHome.h"
#include "calc/CalcKinds.h"
#include "core/Kinds.h"
#include "core/Messages.h"
#include "core/Project.h"
#include "core/ProjectFile.h"
#include "core/ProjectObject.h"
#include "report/ProjectVerdicts.h"
#include "ui/MainWindow.h"
#include "ui/ParameterPage.h"
#include "ui/ProjectWindow.h"
#include "ui/ShellDialogs.h"
#include "ui/VerdictSummaryDialog.h"
#include "ui/VerdictTableModel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Outcome = ObjectVerdict::Outcome;

// Sets one entry of an object by its property-list key, as `yunshan-cli set` does.
void setEntry(ProjectObject& obj, const char* key, const QString& value)
{
    const PropertyBinding<ProjectObject>* b = obj.bindings().find(QString::fromLatin1(key));
    ASSERT_NE(b, nullptr) << key;
    ASSERT_TRUE(b->set(obj, PropValue(value))) << key;
}

ProjectObject* addTo(Project& project, int kind, qint32 index, qint32 parent, const QString& caption)
{
    std::unique_ptr<ProjectObject> obj = createObject(kind);
    obj->TypeId = kind;
    obj->Index = index;
    obj->P_index = parent;
    obj->Caption = caption;
    return project.addObject(std::move(obj));
}

// The project's attributes and every live object's entries as text, read without touching any flag (a save would
// clear the objects' modified flags).
QStringList entriesOf(const Project& project)
{
    QStringList lines;
    for (const auto& b : Project::bindings().entries()) {
        lines << b.key + QLatin1Char('=') + b.get(project).toText();
    }
    for (const ProjectObject* obj : project.liveObjects()) {
        for (const auto& b : obj->bindings().entries()) {
            lines << QString::number(obj->Index) + QLatin1Char('.') + b.key + QLatin1Char('=') + b.get(*obj).toText();
        }
    }
    return lines;
}

// What yunshan-cli check computes for the file.
std::vector<ObjectVerdict> verdictsOfFile(const QString& path)
{
    ProjectFile::ReadResult read = ProjectFile::read(path);
    EXPECT_EQ(read.status, ProjectFile::Status::Ok);
    return read.project ? projectVerdicts(*read.project) : std::vector<ObjectVerdict>{};
}

// Opened from a file, as 打开工程 does: a passing scaffold beside a folder holding a failing one and one whose book
// cannot be computed. The indexes run past 9, so that a sort by text would put 10 before 2.
class VerdictSummaryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerCalculationKinds();
        Project p;
        p.prjname = QStringLiteral("滨江花园");
        addTo(p, 2, 2, -1, QStringLiteral("东立面"));
        addTo(p, 1, 5, -1, QStringLiteral("一号楼"));
        ProjectObject* failing = addTo(p, 2, 10, 5, QStringLiteral("西立面"));
        setEntry(*failing, "ExPara.La", QStringLiteral("2.5"));
        setEntry(*failing, "ExPara.high", QStringLiteral("50"));
        ProjectObject* broken = addTo(p, 2, 12, 5, QStringLiteral("北立面"));
        setEntry(*broken, "ExPara.TubeType", QStringLiteral("99"));
        if (HasFatalFailure()) {
            return;
        }
        path = home.file(QStringLiteral("滨江花园.yss"));
        p.FileName = path;
        ASSERT_TRUE(ProjectFile::write(p));

        main.setFeedbackDelay(0);
        main.resize(1100, 760);
        main.show();
        w = main.readProject(path);
        ASSERT_NE(w, nullptr);
    }

    void TearDown() override
    {
        for (ProjectWindow* p : main.projectWindows()) {
            p->discard();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetShellDialogs();
    }

    // Runs 校核汇总 from the main window's command; `act` runs on the dialog, shown, where the user would use it.
    void openSummary(const std::function<void(VerdictSummaryDialog&)>& act)
    {
        bool shown = false;
        shellDialogs().showVerdictSummary = [&](VerdictSummaryDialog& d) {
            shown = true;
            d.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
            act(d);
        };
        main.command(QStringLiteral("Act_VerdictSummary"))->trigger();
        EXPECT_TRUE(shown);
    }

    static QStringList column(const VerdictSummaryDialog& d, int col)
    {
        QStringList cells;
        const QAbstractItemModel* m = d.table()->model();
        for (int row = 0; row < m->rowCount(); ++row) {
            cells << m->index(row, col).data().toString();
        }
        return cells;
    }

    static void clickHeading(VerdictSummaryDialog& d, int col)
    {
        QHeaderView* h = d.table()->horizontalHeader();
        const QPoint at(h->sectionViewportPosition(col) + h->sectionSize(col) / 2, h->height() / 2);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, at);
    }

    QTreeWidgetItem* treeItem(const QString& caption) const
    {
        return w->tree()->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive).value(0);
    }

    TempHome home;
    MainWindow main{MainWindow::RunMode::Standalone};
    ProjectWindow* w = nullptr;
    QString path;
};

TEST_F(VerdictSummaryTest, ListsTheVerdictsOfProjectVerdictsInTreeOrderWithTheTotals)
{
    // the fixture is what it claims, as yunshan-cli check reads it: one object of each outcome
    const std::vector<ObjectVerdict> expected = verdictsOfFile(path);
    ASSERT_EQ(expected.size(), 4u);
    const std::vector<Outcome> outcomes = {Outcome::Pass, Outcome::None, Outcome::Fail, Outcome::Error};
    for (size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(expected[i].outcome, outcomes[i]) << expected[i].caption.toStdString();
    }
    ASSERT_FALSE(expected[2].failed.isEmpty());
    ASSERT_TRUE(expected[3].reason.contains(QStringLiteral("参考数据表中缺少"))) << expected[3].reason.toStdString();

    openSummary([&](VerdictSummaryDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("校核汇总 - 滨江花园"));
        QStringList headings;
        for (int col = 0; col < d.table()->model()->columnCount(); ++col) {
            headings << d.table()->model()->headerData(col, Qt::Horizontal).toString();
        }
        EXPECT_EQ(headings, (QStringList{"编号", "类型", "名称", "执行规范", "结论", "说明"}));
        ASSERT_EQ(d.table()->model()->rowCount(), 4);
        for (int row = 0; row < 4; ++row) {
            const ObjectVerdict& v = expected[static_cast<size_t>(row)];
            const QStringList cells
                = {QString::number(v.index), v.kind, v.caption, v.edition, outcomeWord(v.outcome), verdictDetail(v)};
            for (int col = 0; col < 6; ++col) {
                EXPECT_EQ(column(d, col).value(row), cells[col]) << "row " << row << " column " << col;
            }
        }
        EXPECT_EQ(column(d, VerdictTableModel::ColKind).value(0), QStringLiteral("落地架"));
        EXPECT_EQ(column(d, VerdictTableModel::ColOutcome), (QStringList{"满足", "-", "不满足", "无法计算"}));
        EXPECT_EQ(column(d, VerdictTableModel::ColDetail).value(2), expected[2].failed.join(QStringLiteral("；")));
        EXPECT_EQ(d.totals()->text(), QStringLiteral("共3个计算对象：满足1个，不满足1个，无法计算1个"));
        EXPECT_TRUE(d.totals()->isVisible());
    });
}

// The summary reads the project: nothing in memory changes, nothing is saved, the file keeps its bytes.
TEST_F(VerdictSummaryTest, LeavesTheProjectAndItsFileAsTheyWere)
{
    const QStringList before = entriesOf(w->project());
    const QByteArray fileBefore = fileSha256(path);
    ASSERT_FALSE(w->project().Modified);
    openSummary([](VerdictSummaryDialog& d) { d.closeButton()->click(); });
    EXPECT_EQ(entriesOf(w->project()), before);
    EXPECT_EQ(fileSha256(path), fileBefore);
    EXPECT_FALSE(w->project().Modified);
    EXPECT_FALSE(main.command(QStringLiteral("Act_SavePrj"))->isEnabled());
    EXPECT_TRUE(home.messages().texts().isEmpty()) << home.messages().texts().join('|').toStdString();
}

// Every kind of the example project: the dialog's text is what yunshan-cli check prints for the file, and the
// objects keep every entry, the working values their books compute included.
TEST_F(VerdictSummaryTest, TheExampleProjectGivesTheCommandLinesTextAndKeepsEveryEntry)
{
    const QString example = home.file(QStringLiteral("云杉花园一期.yss"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(YUNSHAN_EXAMPLES "/云杉花园一期.yss"), example));
    ProjectWindow* window = main.readProject(example);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(main.activeProjectWindow(), window);
    QString expected;
    const std::vector<ObjectVerdict> verdicts = verdictsOfFile(example);
    for (const ObjectVerdict& v : verdicts) {
        expected += QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\n")
                        .arg(QString::number(v.index), v.kind, v.caption, v.edition, outcomeWord(v.outcome),
                             verdictDetail(v));
    }
    expected += verdictTotals(verdicts) + QLatin1Char('\n');
    const QStringList before = entriesOf(window->project());

    openSummary([&](VerdictSummaryDialog& d) { EXPECT_EQ(d.tableText(), expected); });
    EXPECT_EQ(entriesOf(window->project()), before);
    EXPECT_FALSE(window->project().Modified);
}

// Edits typed on a page are the object's only once written back: the summary leaves them out, says so, and keeps them
// pending on the page.
TEST_F(VerdictSummaryTest, PageEditsNotYetWrittenBackAreLeftOutAndNamed)
{
    w->tree()->setCurrentItem(treeItem(QStringLiteral("东立面")));
    auto* la = w->page(1)->findChild<QLineEdit*>(QStringLiteral("ed_la"));
    ASSERT_NE(la, nullptr);
    la->setFocus();
    la->selectAll();
    QTest::keyClicks(la, QStringLiteral("9")); // beyond 2.5 m: the book could not be computed with it
    ASSERT_TRUE(w->currentObject()->Modified);
    const QStringList before = entriesOf(w->project());

    openSummary([](VerdictSummaryDialog& d) {
        EXPECT_EQ(d.table()->model()->index(0, VerdictTableModel::ColOutcome).data().toString(),
                  QStringLiteral("满足"));
        const auto* note = d.findChild<QLabel*>(QStringLiteral("lbl_note"));
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->isVisible());
        EXPECT_TRUE(note->text().contains(QStringLiteral("“东立面”"))) << note->text().toStdString();
    });
    EXPECT_EQ(entriesOf(w->project()), before);
    EXPECT_TRUE(w->currentObject()->Modified);
    EXPECT_EQ(la->text(), QStringLiteral("9"));

    // without pending edits there is no note
    home.messages().queueAnswer(Messages::Answer::No); // 是否保存 东立面 的数据？
    w->tree()->setCurrentItem(w->rootItem());
    ASSERT_EQ(w->currentObject(), nullptr);
    openSummary(
        [](VerdictSummaryDialog& d) { EXPECT_FALSE(d.findChild<QLabel*>(QStringLiteral("lbl_note"))->isVisible()); });
}

TEST_F(VerdictSummaryTest, MarksTheFailedAndTheNotComputableRowsWithTheErrorBackground)
{
    openSummary([](VerdictSummaryDialog& d) {
        const QColor error = VerdictTableModel::errorBackground(QApplication::palette());
        const QAbstractItemModel* m = d.table()->model();
        const bool marked[] = {false, false, true, true};
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < VerdictTableModel::ColumnCount; ++col) {
                const QVariant background = m->index(row, col).data(Qt::BackgroundRole);
                if (marked[row]) {
                    EXPECT_EQ(background.value<QColor>(), error) << row << "," << col;
                } else {
                    EXPECT_FALSE(background.isValid()) << row << "," << col;
                }
            }
            EXPECT_EQ(m->index(row, VerdictTableModel::ColOutcome).data(Qt::DecorationRole).isValid(), marked[row]);
        }
    });
}

// Light text on a dark theme and dark text on a light one both stay readable on the tint, and it reads as red.
TEST(VerdictTableModel, TheErrorBackgroundIsARedTintOfTheThemesBase)
{
    struct Case
    {
        QColor base;
        bool dark;
    };
    for (const Case& c : {Case{Qt::white, false}, Case{QColor(250, 248, 240), false}, Case{QColor(35, 38, 41), true},
                          Case{Qt::black, true}}) {
        QPalette palette;
        palette.setColor(QPalette::Base, c.base);
        const QColor tint = VerdictTableModel::errorBackground(palette);
        SCOPED_TRACE(c.base.name().toStdString());
        EXPECT_NE(tint, c.base);
        EXPECT_GT(tint.red(), tint.green());
        EXPECT_GT(tint.red(), tint.blue());
        EXPECT_EQ(tint.lightness() < 128, c.dark) << tint.name().toStdString();
    }
}

TEST_F(VerdictSummaryTest, HeadingsSortByNumberBySeverityAndBackToTreeOrder)
{
    openSummary([&](VerdictSummaryDialog& d) {
        const QStringList treeOrder = {"东立面", "一号楼", "西立面", "北立面"};
        EXPECT_EQ(column(d, VerdictTableModel::ColCaption), treeOrder);

        clickHeading(d, VerdictTableModel::ColOutcome);
        EXPECT_EQ(column(d, VerdictTableModel::ColOutcome), (QStringList{"不满足", "无法计算", "满足", "-"}));
        clickHeading(d, VerdictTableModel::ColOutcome);
        EXPECT_EQ(column(d, VerdictTableModel::ColOutcome), (QStringList{"-", "满足", "无法计算", "不满足"}));

        clickHeading(d, VerdictTableModel::ColIndex);
        EXPECT_EQ(column(d, VerdictTableModel::ColIndex), (QStringList{"2", "5", "10", "12"}));
        clickHeading(d, VerdictTableModel::ColIndex);
        EXPECT_EQ(column(d, VerdictTableModel::ColIndex), (QStringList{"12", "10", "5", "2"}));
        clickHeading(d, VerdictTableModel::ColIndex);
        EXPECT_EQ(column(d, VerdictTableModel::ColCaption), treeOrder);

        // the marks and the object follow their row
        clickHeading(d, VerdictTableModel::ColOutcome);
        const QModelIndex first = d.table()->model()->index(0, VerdictTableModel::ColCaption);
        EXPECT_EQ(first.data().toString(), QStringLiteral("西立面"));
        EXPECT_TRUE(first.data(Qt::BackgroundRole).isValid());
        EXPECT_EQ(first.data(VerdictTableModel::kIndexRole).toInt(), 10);
    });
}

// A double-click goes to the object: the dialog closes, the tree selects it and its page shows it, even in a
// sorted table and inside a folder that was collapsed.
TEST_F(VerdictSummaryTest, DoubleClickingARowClosesTheDialogAndShowsThatObjectsPage)
{
    treeItem(QStringLiteral("一号楼"))->setExpanded(false);
    ASSERT_EQ(w->pageIndex(), 0);
    bool closed = false;
    openSummary([&](VerdictSummaryDialog& d) {
        clickHeading(d, VerdictTableModel::ColOutcome); // 北立面 is now the second row
        const QModelIndex cell = d.table()->model()->index(1, VerdictTableModel::ColCaption);
        ASSERT_EQ(cell.data().toString(), QStringLiteral("北立面"));
        const QPoint at = d.table()->visualRect(cell).center();
        QTest::mouseClick(d.table()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(d.table()->viewport(), Qt::LeftButton, {}, at);
        closed = !d.isVisible() && d.result() == QDialog::Accepted;
        EXPECT_EQ(d.chosenIndex(), std::optional<qint32>(12));
    });
    EXPECT_TRUE(closed);
    QTreeWidgetItem* item = treeItem(QStringLiteral("北立面"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(w->tree()->currentItem(), item);
    EXPECT_TRUE(item->parent()->isExpanded());
    ASSERT_NE(w->currentObject(), nullptr);
    EXPECT_EQ(w->currentObject()->Index, 12);
    EXPECT_EQ(w->pageIndex(), 1);
    EXPECT_EQ(w->page(1)->object(), w->currentObject());
    EXPECT_EQ(w->pageTitle()->text(), QStringLiteral("北立面"));
}

TEST_F(VerdictSummaryTest, EnterOnARowGoesThereAndClosingChoosesNothing)
{
    openSummary([](VerdictSummaryDialog& d) {
        d.table()->setFocus();
        d.table()->setCurrentIndex(d.table()->model()->index(2, 0));
        QTest::keyClick(d.table(), Qt::Key_Return);
        EXPECT_EQ(d.chosenIndex(), std::optional<qint32>(10));
    });
    EXPECT_EQ(w->currentObject()->Caption, QStringLiteral("西立面"));

    w->tree()->setCurrentItem(w->rootItem());
    openSummary([](VerdictSummaryDialog& d) {
        d.closeButton()->click();
        EXPECT_FALSE(d.chosenIndex().has_value());
    });
    EXPECT_EQ(w->tree()->currentItem(), w->rootItem());
    EXPECT_EQ(w->currentObject(), nullptr);
}

// 复制 puts the lines yunshan-cli check prints, totals last, in the order the table shows.
TEST_F(VerdictSummaryTest, CopyPutsTheCommandLinesTableOnTheClipboard)
{
    const std::vector<ObjectVerdict> v = verdictsOfFile(path);
    ASSERT_EQ(v.size(), 4u);
    const QString failed = v[2].failed.join(QStringLiteral("；"));
    const QString reason = v[3].reason;
    // the code edition is the object's own (a folder has none)
    const QString lines[] = {
        QStringLiteral("2\t落地架\t东立面\t%1\t满足\t\n").arg(v[0].edition),
        QStringLiteral("5\t文件夹\t一号楼\t%1\t-\t\n").arg(v[1].edition),
        QStringLiteral("10\t落地架\t西立面\t%1\t不满足\t%2\n").arg(v[2].edition, failed),
        QStringLiteral("12\t落地架\t北立面\t%1\t无法计算\t%2\n").arg(v[3].edition, reason),
    };
    const QString totals = QStringLiteral("共3个计算对象：满足1个，不满足1个，无法计算1个\n");
    QGuiApplication::clipboard()->clear();
    openSummary([&](VerdictSummaryDialog& d) {
        QTest::mouseClick(d.copyButton(), Qt::LeftButton);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), lines[0] + lines[1] + lines[2] + lines[3] + totals);
        clickHeading(d, VerdictTableModel::ColOutcome);
        QTest::mouseClick(d.copyButton(), Qt::LeftButton);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), lines[2] + lines[3] + lines[0] + lines[1] + totals);
        EXPECT_TRUE(d.isVisible()); // copying leaves the dialog open
    });
}

// The command needs an open project; it sits in the file menu and, for the root only, in the tree's context menu.
TEST_F(VerdictSummaryTest, TheCommandIsInTheFileMenuAndTheRootsContextMenu)
{
    QAction* command = main.command(QStringLiteral("Act_VerdictSummary"));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->text(), QStringLiteral("校核汇总…"));
    EXPECT_TRUE(command->isEnabled());
    EXPECT_TRUE(main.findChild<QMenu*>(QStringLiteral("mnu_file"))->actions().contains(command));

    // the actions of the context menu the tree shows for `item`; the menu is closed again
    const auto contextMenuOf = [this](QTreeWidgetItem* item) {
        QList<QAction*> actions;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&poll, &actions] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                poll.stop();
                actions = menu->actions();
                menu->close();
            }
        });
        poll.start(10);
        emit w->tree()->customContextMenuRequested(w->tree()->visualItemRect(item).center());
        return actions;
    };
    EXPECT_TRUE(contextMenuOf(w->rootItem()).contains(command));
    EXPECT_FALSE(contextMenuOf(treeItem(QStringLiteral("东立面"))).contains(command));

    for (ProjectWindow* p : main.projectWindows()) {
        p->discard();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(command->isEnabled());
}

TEST(Screenshots, VerdictSummary)
{
    using namespace ScreenshotTests;
    const QString dir = screenshotDir();
    if (dir.isEmpty()) {
        GTEST_SKIP() << "YUNSHAN_SCREENSHOT_DIR not set";
    }
    ScreenshotProject shots(dir);
    shots.addObject(2, QStringLiteral("1号楼落地架"));
    shots.addObject(2, QStringLiteral("2号楼落地架"));
    setEntry(*shots.w->currentObject(), "ExPara.La", QStringLiteral("2.5"));
    setEntry(*shots.w->currentObject(), "ExPara.high", QStringLiteral("50"));
    shots.addObject(3, QStringLiteral("3号楼悬挑架"));
    shots.addObject(17, QStringLiteral("卸料平台"));
    setEntry(*shots.w->currentObject(), "Li", QStringLiteral("-3"));
    shots.w->tree()->setCurrentItem(shots.w->rootItem());
    bool saved = false;
    shellDialogs().showVerdictSummary = [&](VerdictSummaryDialog& d) { saved = shots.save(d, "verdict-summary.png"); };
    shots.main.command(QStringLiteral("Act_VerdictSummary"))->trigger();
    EXPECT_TRUE(saved);
}

} // namespace

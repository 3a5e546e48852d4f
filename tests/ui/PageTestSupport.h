#pragma once
// What the parameter pages' tests share: a project window holding one new calculation object with its page shown,
// typing into the page's edits as the user does, its dialogs while they are shown, and the picture window.

#include "TempHome.h"
#include "WhenModal.h"
#include "calc/CalcKinds.h"
#include "core/AppPaths.h"
#include "core/Project.h"
#include "report/PictureStore.h"
#include "report/ReportDocument.h"
#include "ui/InputChecks.h"
#include "ui/MainWindow.h"
#include "ui/ParameterPage.h"
#include "ui/ProjectWindow.h"
#include "ui/ReportWindow.h"
#include "ui/ShellDialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSize>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <span>
#include <vector>

namespace PageTests {

inline QStringList itemsOf(const QComboBox* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i) {
        items << list->itemText(i);
    }
    return items;
}

// The picture window shown with `title`, or nullptr.
inline QWidget* shownPictureWindow(const QString& title)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->windowTitle() == title) {
            return top;
        }
    }
    return nullptr;
}

// The picture window `title` is shown with the picture `file` (below the pictures' folder), or, where that file
// does not load, says the picture is missing.
inline void expectPictureWindow(const QString& title, const QString& file)
{
    QWidget* window = shownPictureWindow(title);
    ASSERT_NE(window, nullptr);
    auto* label = window->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    if (PictureStore::load(AppPaths::picPath() + file).isNull()) {
        EXPECT_EQ(label->text(), QStringLiteral("要显示的示意图的路径或者文件名错误！"));
    } else {
        EXPECT_FALSE(label->pixmap().isNull());
    }
}

// An edit's refused and accepted entries and the key the accepted one reaches.
struct EditCase
{
    const char* control;
    const char* key;
    const char* accepted;
    double expected;
    const char* rejected;
    const char* message;
};

// Types `text` over the edit's text, as the user does; `enterInto` then presses Enter, which runs its check.
inline void typeOver(QLineEdit* e, const QString& text)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, text);
}
inline void enterInto(QLineEdit* e, const QString& text)
{
    typeOver(e, text);
    QTest::keyClick(e, Qt::Key_Return);
}

// Puts `text` into a dialog's edit and leaves it: its exit check runs.
inline void leaveWith(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    runExitHandler(edit);
}

// Presses `button` and runs `act` on the dialog of type D while it is shown; closes it if `act` left it open.
template<class D> void withDialog(QPushButton* button, const std::function<void(D&)>& act)
{
    bool ran = false;
    whenModal([act, &ran](QWidget* modal) {
        auto* d = qobject_cast<D*>(modal);
        ASSERT_NE(d, nullptr);
        ran = true;
        act(*d);
        if (d->isVisible()) {
            d->QDialog::reject();
        }
    });
    button->click();
    EXPECT_TRUE(ran);
}

// A shown main window holding a new project `projectName`, its project window active; `addObject` adds objects.
// The save dialog answers `saveName`; the book's window records what it was given instead of showing it.
class ProjectWindowTest : public ::testing::Test
{
protected:
    explicit ProjectWindowTest(QString projectName = QStringLiteral("滨江花园"), QSize size = QSize(1100, 760))
        : m_projectName(std::move(projectName))
        , m_size(size)
    { }

    void SetUp() override
    {
        registerCalculationKinds();
        ShellDialogs& d = shellDialogs();
        d.editAttributes = [this](Project& p, QWidget*) {
            p.prjname = m_projectName;
            return true;
        };
        d.chooseSaveFile = [this](QWidget*, const QString&, const QString&) { return saveName; };
        d.showReport = [this](ReportWindow& w) {
            ++reports;
            shownReport = w.report().document().toPlainText();
        };
        main.setFeedbackDelay(0);
        main.resize(m_size);
        main.show();
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        main.command(QStringLiteral("Act_NewPrj"))->trigger();
        w = main.activeProjectWindow();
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

    // Adds a new object of `kind` named `caption` below the selected tree item, as the user does.
    void addObject(int kind, const QString& caption)
    {
        shellDialogs().chooseNewObject = [kind, caption](QWidget*) {
            return std::optional<ShellDialogs::NewObject>(ShellDialogs::NewObject{kind, caption});
        };
        main.command(QStringLiteral("Act_AddYsObj"))->trigger();
    }

    void calculate() { main.findChild<QAction*>(QStringLiteral("Calculate"))->trigger(); }
    QStringList texts() { return home.messages().texts(); }

    TempHome home;
    MainWindow main{MainWindow::RunMode::Standalone};
    ProjectWindow* w = nullptr;
    QString saveName, shownReport;
    int reports = 0;

private:
    QString m_projectName;
    QSize m_size;
};

// A project window holding the object `caption` of kind `Kind` (defaults of a new object) below the root, its page
// shown: page `pageIndex` when that is given.
template<class Object, class Page, int Kind> class PageTest : public ProjectWindowTest
{
protected:
    // `edition`: the project's edition the object is added in (0: a new project's).
    explicit PageTest(QString caption = QStringLiteral("1号"), int pageIndex = -1, qint32 edition = 0)
        : m_caption(std::move(caption))
        , m_pageIndex(pageIndex)
        , m_edition(edition)
    { }

    void SetUp() override
    {
        ProjectWindowTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        if (m_edition != 0) {
            w->project().CodeEdition = m_edition; // the edition the object starts in
        }
        addObject(Kind, m_caption);
        obj = dynamic_cast<Object*>(w->currentObject());
        ASSERT_NE(obj, nullptr);
        if (m_pageIndex >= 0) {
            ASSERT_EQ(w->pageIndex(), m_pageIndex);
        }
        page = dynamic_cast<Page*>(w->page(w->pageIndex()));
        ASSERT_NE(page, nullptr);
        home.messages().clear();
    }

    // Types `text` over the page edit's text, as the user does; `enter` then presses Enter, which runs its check.
    QLineEdit* type(const char* name, const QString& text)
    {
        QLineEdit* e = page->edit(name);
        typeOver(e, text);
        return e;
    }
    QLineEdit* enter(const char* name, const QString& text)
    {
        QLineEdit* e = page->edit(name);
        enterInto(e, text);
        return e;
    }

    // Each edit's refused entry (its message, the focus kept, InputError set), then its accepted one (silent).
    void enterCases(std::span<const EditCase> cases)
    {
        for (const EditCase& c : cases) {
            SCOPED_TRACE(c.control);
            home.messages().clear();
            QLineEdit* e = enter(c.control, QString::fromUtf8(c.rejected));
            EXPECT_EQ(texts(), QStringList{QString::fromUtf8(c.message)});
            EXPECT_TRUE(e->hasFocus());
            EXPECT_TRUE(hasInputError());
            home.messages().clear();
            enter(c.control, QString::fromUtf8(c.accepted));
            EXPECT_TRUE(texts().isEmpty()) << texts().join('|').toStdString();
            EXPECT_FALSE(hasInputError());
        }
    }

    // Selects the root, then the object again: the page is shown afresh from the object.
    void showAgain()
    {
        w->tree()->setCurrentItem(w->rootItem());
        w->tree()->setCurrentItem(w->tree()->findItems(m_caption, Qt::MatchExactly | Qt::MatchRecursive).value(0));
        ASSERT_EQ(page->object(), obj);
    }

    PropValue valueOf(const QString& key) const { return obj->bindings().find(key)->get(*obj); }
    double realOf(const QString& key) const { return *valueOf(key).toReal(); }

    QString m_caption;
    int m_pageIndex;
    qint32 m_edition;
    Object* obj = nullptr;
    Page* page = nullptr;
};

} // namespace PageTests

#pragma once
// What the parameter pages' tests share: a project window holding one new calculation object with its page shown,
// typing into the page's edits as the user does, its dialogs while they are shown, and the picture window.

#include "TempHome.h"
#include "WhenModal.h"
#include "calc/CalcKinds.h"
#include "core/TYsProject.h"
#include "report/ReportDocument.h"
#include "ui/InputChecks.h"
#include "ui/ParameterPage.h"
#include "ui/ShellDialogs.h"
#include "ui/Tfm_main.h"
#include "ui/Tfm_outputfile.h"
#include "ui/Tfm_prj.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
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

// A project window holding the object `caption` of kind `Kind` (defaults of a new object) below the root, its page
// shown. The book's window records what it was given instead of showing it.
template<class Object, class Page, int Kind> class PageTest : public ::testing::Test
{
protected:
    explicit PageTest(QString caption = QStringLiteral("1号"))
        : m_caption(std::move(caption))
    { }

    void SetUp() override
    {
        registerCalculationKinds();
        ShellDialogs& d = shellDialogs();
        d.editAttributes = [](TYsProject& p, QWidget*) {
            p.prjname = QStringLiteral("滨江花园");
            return true;
        };
        d.chooseNewObject = [this](QWidget*) {
            return std::optional<ShellDialogs::NewObject>(ShellDialogs::NewObject{Kind, m_caption});
        };
        d.chooseSaveFile = [this](QWidget*, const QString&, const QString&) { return saveName; };
        d.showReport = [this](Tfm_outputfile& w) {
            ++reports;
            shownReport = w.report().document().toPlainText();
        };
        main.setFeedbackDelay(0);
        main.resize(1100, 760);
        main.show();
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        main.command(QStringLiteral("Act_NewPrj"))->trigger();
        w = main.activeProjectWindow();
        ASSERT_NE(w, nullptr);
        main.command(QStringLiteral("Act_AddYsObj"))->trigger();
        obj = dynamic_cast<Object*>(w->CurObj());
        ASSERT_NE(obj, nullptr);
        page = dynamic_cast<Page*>(w->page(w->pageIndex()));
        ASSERT_NE(page, nullptr);
        home.messages().clear();
    }

    void TearDown() override
    {
        for (Tfm_prj* p : main.projectWindows()) {
            p->discard();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetShellDialogs();
    }

    // Types `text` over the page edit's text, as the user does; `enter` then presses Enter, which runs its check.
    QLineEdit* type(const char* name, const QString& text)
    {
        QLineEdit* e = page->edit(name);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
        return e;
    }
    QLineEdit* enter(const char* name, const QString& text)
    {
        QLineEdit* e = type(name, text);
        QTest::keyClick(e, Qt::Key_Return);
        return e;
    }

    // Each edit's refused entry (its message, the focus kept, InputError set), then its accepted one (silent).
    void enterCases(const std::vector<EditCase>& cases)
    {
        for (const EditCase& c : cases) {
            SCOPED_TRACE(c.control);
            home.messages().clear();
            QLineEdit* e = enter(c.control, QString::fromUtf8(c.rejected));
            EXPECT_EQ(texts(), QStringList{QString::fromUtf8(c.message)});
            EXPECT_TRUE(e->hasFocus());
            EXPECT_TRUE(InputError());
            home.messages().clear();
            enter(c.control, QString::fromUtf8(c.accepted));
            EXPECT_TRUE(texts().isEmpty()) << texts().join('|').toStdString();
            EXPECT_FALSE(InputError());
        }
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

    // Selects the root, then the object again: the page is shown afresh from the object.
    void showAgain()
    {
        w->tree()->setCurrentItem(w->rootItem());
        w->tree()->setCurrentItem(w->tree()->findItems(m_caption, Qt::MatchExactly | Qt::MatchRecursive).value(0));
        ASSERT_EQ(page->object(), obj);
    }

    PropValue valueOf(const QString& key) const { return obj->Bindings().find(key)->get(*obj); }
    double realOf(const QString& key) const { return *valueOf(key).toReal(); }
    void calculate() { main.findChild<QAction*>(QStringLiteral("Calculate"))->trigger(); }
    QStringList texts() { return home.messages().texts(); }

    QString m_caption;
    TempHome home;
    Tfm_main main{Tfm_main::RunMode::Standalone};
    Tfm_prj* w = nullptr;
    Object* obj = nullptr;
    Page* page = nullptr;
    QString saveName, shownReport;
    int reports = 0;
};

} // namespace PageTests

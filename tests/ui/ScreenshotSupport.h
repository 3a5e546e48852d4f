#pragma once
// What the screenshot tests share: the folder named by YUNSHAN_SCREENSHOT_DIR, a main window with one project to
// add objects to, and a widget's picture saved there.

#include "TempHome.h"
#include "calc/CalcKinds.h"
#include "core/Project.h"
#include "report/ReportFonts.h"
#include "ui/MainWindow.h"
#include "ui/ProjectWindow.h"
#include "ui/ShellDialogs.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QTreeWidget>
#include <QWidget>

namespace ScreenshotTests {

// The folder YUNSHAN_SCREENSHOT_DIR names; empty when it is not set and the screenshots are skipped.
inline QString screenshotDir()
{
    return qEnvironmentVariable("YUNSHAN_SCREENSHOT_DIR");
}

// The report fonts installed and a main window at its usual test size shown, holding the new project "滨江花园三期"
// in a temporary home; the project window is discarded and the shell dialogs reset at the end.
class ScreenshotProject
{
public:
    explicit ScreenshotProject(QString dir)
        : m_dir(prepared(std::move(dir)))
    {
        shellDialogs().editAttributes = [](Project& p, QWidget*) {
            p.prjname = QStringLiteral("滨江花园三期");
            return true;
        };
        main.resize(1100, 760);
        main.show();
        w = main.newProject();
    }
    ~ScreenshotProject()
    {
        w->discard();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetShellDialogs();
    }
    ScreenshotProject(const ScreenshotProject&) = delete;
    ScreenshotProject& operator=(const ScreenshotProject&) = delete;

    // Adds a new object of `kind` named `caption` below the root; the project window shown maximized on its page.
    void addObject(int kind, const QString& caption)
    {
        shellDialogs().chooseNewObject = [kind, caption](QWidget*) {
            return std::optional<ShellDialogs::NewObject>(ShellDialogs::NewObject{kind, caption});
        };
        w->tree()->setCurrentItem(w->rootItem());
        main.command(QStringLiteral("Act_AddYsObj"))->trigger();
        w->showMaximized();
        QCoreApplication::processEvents();
    }

    // Shows `widget` and saves its picture as `name` in the folder; false when it could not be written.
    bool save(QWidget& widget, const char* name) const
    {
        widget.show();
        QCoreApplication::processEvents();
        return widget.grab().save(QDir(m_dir).filePath(QLatin1String(name)));
    }

private:
    // Before the home and the main window: the fonts and kinds they use, and the folder.
    static QString prepared(QString dir)
    {
        installReportFonts();
        registerCalculationKinds();
        QDir().mkpath(dir);
        return dir;
    }

    QString m_dir;

public:
    TempHome home;
    MainWindow main;
    ProjectWindow* w = nullptr;
};

} // namespace ScreenshotTests

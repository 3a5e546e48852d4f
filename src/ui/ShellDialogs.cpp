/*
 * Holds the process-wide set of modal dialog callbacks. realDialogs fills each member with a
 * lambda that builds and runs the real dialog. shellDialogs returns the shared set, whose members
 * callers may replace one by one, and resetShellDialogs restores them all at once.
 */
#include "ShellDialogs.h"

#include "AboutDialog.h"
#include "FolderNameDialog.h"
#include "NewObjectDialog.h"
#include "ProjectAttributesDialog.h"
#include "ReportWindow.h"
#include "TablesEditor.h"
#include "VerdictSummaryDialog.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

namespace {

ShellDialogs realDialogs()
{
    ShellDialogs d;
    // Each call builds a fresh dialog on the stack, so no dialog state survives between calls.
    d.editAttributes
        = [](Project& project, QWidget* parent) { return ProjectAttributesDialog(project, parent).execute(); };
    d.askFolderName = [](QWidget* parent) { return FolderNameDialog::askName(QString(), parent); };
    // Copies the guide's type id and name into the shell's own NewObject type.
    d.chooseNewObject = [](QWidget* parent) -> std::optional<ShellDialogs::NewObject> {
        const auto choice = NewObjectDialog::choose(parent);
        if (!choice) {
            return std::nullopt;
        }
        return ShellDialogs::NewObject{choice->typeId, choice->name};
    };
    d.chooseOpenFile = [](QWidget* parent, const QString& dir, const QString& filter) {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("打开"), dir, filter);
    };
    d.chooseSaveFile = [](QWidget* parent, const QString& dir, const QString& filter) {
        // Overwrite confirmation is turned off here.
        return QFileDialog::getSaveFileName(parent, QStringLiteral("保存为"), dir, filter, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    };
    d.showReport = [](ReportWindow& window) { window.showModal(); };
    d.showVerdictSummary = [](VerdictSummaryDialog& dialog) { dialog.exec(); };
    d.showAbout = [](QWidget* parent) { AboutDialog::showAbout(parent); };
    d.login = [](QWidget* parent) { return LoginDialog(parent).execute(); };
    d.showParamSettings = [](TablesEditor& editor) { editor.exec(); };
    d.openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    return d;
}

} // namespace

ShellDialogs& shellDialogs()
{
    // Built on first use and shared by every caller afterwards.
    static ShellDialogs dialogs = realDialogs();
    return dialogs;
}

void resetShellDialogs()
{
    // Replaces every member, including any a test swapped in.
    shellDialogs() = realDialogs();
}

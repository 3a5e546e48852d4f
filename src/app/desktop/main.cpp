#include "calc/CalcKinds.h"
#include "refdata/ReferenceData.h"
#include "report/ReportFonts.h"
#include "ui/FileAssociation.h"
#include "ui/MainWindow.h"
#include "ui/MessageBoxMessages.h"
#include "ui/QtTranslations.h"
#include "ui/SplashWindow.h"
#include "ui/YsApplication.h"

#include "core/ProgramVersion.h"

#include <QTextStream>
#include <QTimer>
#include <cstring>

// The desktop program: run mode, splash, main window, reference data, event loop. With YUNSHAN_QUIT_WHEN_READY
// set it quits once the main window is shown and the command-line file is open (to time the start-up).
int main(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) { // answered without a window or a screen
            QTextStream(stdout) << programName() << ' ' << programVersion() << '\n';
            return 0;
        }
    }
    YsApplication app(argc, argv);
    installQtTranslations(); // before any window, so the standard buttons and dialogs speak Chinese
    const MainWindow::RunMode mode = MainWindow::runModeFrom(QStringLiteral("setm.dll"));
    QApplication::setApplicationName(MainWindow::applicationTitle(mode));
    const bool timing = qEnvironmentVariableIsSet("YUNSHAN_QUIT_WHEN_READY");
    if (mode == MainWindow::RunMode::Standalone) {
        (new SplashWindow)->showFor(1000);
    }
    registerCalculationKinds();
    installReportFonts();
    MessageBoxMessages messages;
    MessagesGuard guard(messages);

    MainWindow window(mode);
    const QStringList args = QApplication::arguments();
    if (args.size() > 1) {
        window.setCommandLineFile(args.at(1));
    }
    if (timing) {
        QObject::connect(&window, &MainWindow::ready, &app, &QApplication::quit, Qt::QueuedConnection);
    }
    registerProjectFileType(QApplication::applicationFilePath());
    window.show();
    // opened once, after the main window; a failure is reported and the program runs on
    openReferenceData();
    return QApplication::exec();
}

/*
 * Installs Qt's own Chinese translations into the running application, searching Qt's translation
 * folder first and then the program's data folder.
 */
#include "QtTranslations.h"

#include "core/AppPaths.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

const QString kQtBaseChinese = QStringLiteral("qtbase_zh_CN");

} // namespace

QStringList qtTranslationFolders()
{
    // The data folder is added only when AppPaths reports one.
    QStringList folders{QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    const QString data = AppPaths::dataDir();
    if (!data.isEmpty()) {
        folders.append(data + QStringLiteral("/translations"));
    }
    return folders;
}

QString installQtTranslations()
{
    // Once a translator is installed, later calls return its file. The QPointer turns null if the
    // translator is deleted, and the search then runs again.
    static QPointer<QTranslator> installed;
    if (installed) {
        return installed->filePath();
    }
    auto* app = QCoreApplication::instance();
    if (!app) {
        return {};
    }
    auto* translator = new QTranslator(app);
    for (const QString& folder : qtTranslationFolders()) {
        // the system's own file first: it matches the Qt the program runs on
        if (translator->load(kQtBaseChinese, folder) && QCoreApplication::installTranslator(translator)) {
            installed = translator;
            return translator->filePath();
        }
    }
    // When no folder holds a loadable file, the translator is deleted and an empty path is
    // returned.
    delete translator;
    return {};
}

#pragma once

#include <QString>
#include <QStringList>

// Qt's own texts (the standard buttons of message boxes, the file, print, font and colour dialogs) in Chinese,
// like every other text of the program. Looked for in Qt's translations folder and then in the program's
// <data folder>/translations, where the build and the installation put a copy for systems without one.

// The folders searched, in order.
QStringList qtTranslationFolders();
// Installs Qt's Chinese translation into the application (once; later calls return the same file). The file
// loaded, or an empty text when none was found: Qt's texts then stay English.
QString installQtTranslations();

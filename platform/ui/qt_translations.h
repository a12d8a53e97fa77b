// Qt's own texts in Japanese: the file, print and message dialogs and their
// buttons speak the program's language.
#pragma once

#include <QString>
#include <QStringList>

namespace ui {

// Where Qt's Japanese catalogue is looked for: the program folder's
// "translations", then Qt's own folder.
QStringList QtTranslationFolders(const QString& programFolder);
// Loads the catalogue into the application once; false when none was found.
bool InstallQtTranslations(const QString& programFolder);

}  // namespace ui

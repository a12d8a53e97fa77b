/*
 * Builds the folder list afresh on each call and installs the first catalogue that both loads and
 * is accepted, keeping it in a function-local pointer that makes later calls return early.
 */
#include "platform/ui/qt_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace ui {

QStringList QtTranslationFolders(const QString& programFolder) {
  QStringList folders;
  if (!programFolder.isEmpty()) folders << QDir(programFolder).filePath(QStringLiteral("translations"));
  folders << QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  return folders;
}

bool InstallQtTranslations(const QString& programFolder) {
  static QPointer<QTranslator> installed;  // goes with its application
  if (installed) return true;
  auto* translator = new QTranslator(QCoreApplication::instance());
  for (const QString& folder : QtTranslationFolders(programFolder)) {
    if (translator->load(QStringLiteral("qtbase_ja"), folder) && QCoreApplication::installTranslator(translator)) {
      installed = translator;
      return true;
    }
  }
  // Nothing was installed, so the translator is given up and a later call tries the folders again.
  delete translator;
  return false;
}

}  // namespace ui

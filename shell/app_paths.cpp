#include "shell/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

namespace shell {

namespace {
QString g_programFolder;
}

QString ProgramFolder() {
  if (g_programFolder.isEmpty() && QCoreApplication::instance())
    g_programFolder = QCoreApplication::applicationDirPath();
  return g_programFolder;
}

void SetProgramFolder(const QString& folder) { g_programFolder = folder; }

QString ProgramPath(const QString& relative) {
  QString path = ProgramFolder();
  const QStringList segments = QString(relative).replace('\\', '/').split('/', Qt::SkipEmptyParts);
  for (const QString& segment : segments) {
    QString found = segment;
    const QDir dir(path);
    if (!dir.exists(segment)) {
      for (const QString& entry : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (entry.compare(segment, Qt::CaseInsensitive) == 0) {
          found = entry;
          break;
        }
    }
    path += '/' + found;
  }
  return path;
}

}  // namespace shell

#include "shell/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include "core/app_path.h"

namespace shell {

QString ProgramFolder() {
  if (AppPath.empty() && QCoreApplication::instance())
    AppPath = QCoreApplication::applicationDirPath().toStdString();
  return QString::fromStdString(AppPath);
}

void SetProgramFolder(const QString& folder) { AppPath = folder.toStdString(); }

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

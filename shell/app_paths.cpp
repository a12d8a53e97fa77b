/*
 * Resolves paths below the program folder, which lives in the shared AppPath and is filled on
 * first request unless SetProgramFolder has set it before.
 */
#include "shell/app_paths.h"

#include <QCoreApplication>

#include "core/app_path.h"
#include "platform/path/case_blind_path.h"

namespace shell {

QString ProgramFolder() {
  // Without an application object AppPath stays empty, and the next call tries again.
  if (AppPath.empty() && QCoreApplication::instance())
    AppPath = QCoreApplication::applicationDirPath().toStdString();
  return QString::fromStdString(AppPath);
}

void SetProgramFolder(const QString& folder) { AppPath = folder.toStdString(); }

QString ProgramPath(const QString& relative) { return platform::CaseBlindPath(ProgramFolder(), relative); }

}  // namespace shell

// Small fixtures of the report tests: files in a temporary program folder
// and a plain page engine scaled to a surface.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "report/print/engine/cprint.h"
#include "shell/app_paths.h"

namespace report_test {

inline void WriteFile(const QString& path, const QByteArray& data) {
  QDir().mkpath(QFileInfo(path).path());
  QFile out(path);
  out.open(QIODevice::WriteOnly);
  out.write(data);
}

class ProgramFolderScope {
 public:
  explicit ProgramFolderScope(const QString& folder) : saved_(shell::ProgramFolder()) {
    shell::SetProgramFolder(folder);
  }
  ~ProgramFolderScope() { shell::SetProgramFolder(saved_); }
  ProgramFolderScope(const ProgramFolderScope&) = delete;
  ProgramFolderScope& operator=(const ProgramFolderScope&) = delete;

 private:
  QString saved_;
};

// DrawCorrect with the engine itself as CurrentPrint.
inline void CorrectScale(CPrint& engine, print::PageSurface& surface) {
  CPrint* saved = CurrentPrint;
  CurrentPrint = &engine;
  engine.DrawCorrect(surface);
  CurrentPrint = saved;
}

}  // namespace report_test

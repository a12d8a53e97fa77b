// The program folder and the data folders beside the executable. The
// program never looks in the working directory for its own files.
#pragma once

#include <QString>

namespace shell {

// The folder of the executable (AppPath of the core, set at start-up;
// tests may point it elsewhere).
QString ProgramFolder();
void SetProgramFolder(const QString& folder);

// A path below the program folder, each segment matched without regard to
// case ("WordForm" finds "WORDFORM"); segments that do not exist are kept
// as written.
QString ProgramPath(const QString& relative);

}  // namespace shell

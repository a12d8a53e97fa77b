/*
 * Keeps the recent paths in slots 1 to UsedFileCount of a shared array, newest first. An update
 * changes memory only, while clearing also saves the settings.
 */
#include "shell/recent_files.h"

#include "core/reference/settings_file.h"
#include "core/shared_state.h"
#include "shell/document_file.h"

namespace FileModule {

void UpdateRecentFiles() {
  int16_t count = UsedFileCount;
  for (int16_t k = 1; k <= count; ++k) {
    if (UsedFiles[static_cast<std::size_t>(k)] != CurFilePath) continue;
    // Runs downwards so that each path is copied before it is overwritten. For k = 3, slot 2 goes
    // to 3 and 1 to 2, leaving slot 1 free.
    for (int16_t j = k; j >= 2; --j) UsedFiles[static_cast<std::size_t>(j)] = UsedFiles[static_cast<std::size_t>(j - 1)];
    UsedFiles[1] = CurFilePath;
    return;
  }
  // At ten the count stays, and slot 9 overwrites the oldest path in slot 10.
  if (count < 10) ++count;
  for (int16_t j = count; j >= 2; --j) UsedFiles[static_cast<std::size_t>(j)] = UsedFiles[static_cast<std::size_t>(j - 1)];
  UsedFiles[1] = CurFilePath;
  UsedFileCount = count;
}

void ClearRecentFiles() {
  UsedFileCount = 0;
  UsedFiles.fill("");
  IniModule::SaveSettings();  // the cleared list survives a crash
}

}  // namespace FileModule

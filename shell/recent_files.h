// The recent-file list of the file menu (UsedFiles 1 to 10, newest first).
#pragma once

namespace FileModule {

// Moves CurFilePath to the top of the list; a path already in it moves up,
// a new one pushes the oldest out of a full list (exact comparison).
void UpdateRecentFiles();
// Empties the list and writes the settings file; the open document keeps
// its path.
void ClearRecentFiles();

}  // namespace FileModule

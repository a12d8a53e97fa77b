// Paths, folders and files of the helper library. Paths are UTF-8 and use
// "/" as the separator; "/" alone is the one root. None of these reports an
// error: creation, deletion and copy failures are ignored, tests answer false.
#pragma once

#include <cstdio>
#include <string>

namespace varrow {

// The folder of the running program's file (from /proc/self/exe), without
// the trailing "/"; empty when the path cannot be read.
std::string GetProgramFolder();

bool FileExists(const std::string& path);    // exists and is not a folder
bool FolderExists(const std::string& path);
bool PathExists(const std::string& path);

// The text before the last "/"; the whole path when it has none.
std::string GetFolderPart(const std::string& path);
// A root unchanged; otherwise the text before the last "/" (empty without one).
std::string GetParentFolder(const std::string& path);
// Empty for a root; otherwise the text after the last "/", or the whole path.
std::string GetFileNamePart(const std::string& path);

// Creates every folder along the path.
void CreateFolderTree(const std::string& path);

// Removes one line end (CR LF, CR or LF) from the end of the text.
void TrimLineEnd(std::string& text);
void TrimLineEnd(std::u16string& text);

// Deletes everything inside the folder, recursively; the folder stays.
void DeleteFolderContents(const std::string& folder);
// Copies the source folder's content into the target, recursively,
// replacing files of the same name.
void CopyFolder(const std::string& source, const std::string& target);
// True when both files have the same size and the same bytes.
bool CompareFiles(const std::string& path1, const std::string& path2);

// The next name of the series "name_001.ext", "name_002.ext", ...
std::string MakeNextNumberedName(const std::string& path);

// Holds an open C file and closes it when it ends.
class ScopedFile {
 public:
  explicit ScopedFile(std::FILE* file = nullptr) : file_(file) {}
  ~ScopedFile() { Close(); }
  ScopedFile(const ScopedFile&) = delete;
  ScopedFile& operator=(const ScopedFile&) = delete;

  std::FILE* get() const { return file_; }
  void Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
  }

 private:
  std::FILE* file_;
};

}  // namespace varrow

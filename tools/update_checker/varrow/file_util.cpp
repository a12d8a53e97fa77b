/*
 * Wraps POSIX file calls and cuts path texts apart. The splitting functions work on the string
 * alone and do not look at the disk, while the existence tests ask stat. The recursive delete and
 * copy share one listing helper, which reads a folder completely and closes it before its caller
 * goes deeper. So deletion does not disturb a running scan, and a deep tree does not hold one open
 * directory per level.
 */
#include "tools/update_checker/varrow/file_util.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <vector>

namespace varrow {

namespace {

bool IsRoot(const std::string& path) {
  return !path.empty() && path.find_first_not_of('/') == std::string::npos;
}

// The entries of a folder but "." and "..".
std::vector<std::string> ListFolder(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.c_str());
  // A folder that cannot be opened looks like an empty one, so the recursive callers simply find
  // nothing to do in it.
  if (!dir) return names;
  while (const dirent* entry = readdir(dir)) {
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    // The name is copied at once, because the next readdir may overwrite the entry.
    names.emplace_back(entry->d_name);
  }
  closedir(dir);
  return names;
}

// A folder entry that is a real folder, not a link to one: links are
// removed or copied as themselves, never followed out of the tree.
bool IsRealFolder(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// One body for the narrow and the UTF-16 overload. Only the last line end goes: "a\r\n\r\n"
// becomes "a\r\n".
template <typename Text>
void TrimOneLineEnd(Text& text) {
  if (text.empty()) return;
  if (text.back() == '\n') {
    text.pop_back();
    if (!text.empty() && text.back() == '\r') text.pop_back();
  } else if (text.back() == '\r') {
    text.pop_back();
  }
}

}  // namespace

std::string GetProgramFolder() {
  char buffer[PATH_MAX];
  // readlink writes no terminating zero, so the text below is built from the returned length.
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return {};
  const std::string path(buffer, static_cast<std::size_t>(n));
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// stat follows links, so a link whose target is gone does not exist here; a device or pipe counts
// as a file.
bool FileExists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool FolderExists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool PathExists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}

// Differs from GetParentFolder when there is no slash: "name" comes back as "name" here and as
// empty text there.
std::string GetFolderPart(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(0, slash);
}

std::string GetParentFolder(const std::string& path) {
  if (IsRoot(path)) return path;
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string GetFileNamePart(const std::string& path) {
  if (IsRoot(path)) return {};
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void CreateFolderTree(const std::string& path) {
  for (std::size_t i = 0; i < path.size(); ++i) {
    // "/a/b" makes "/a" in the loop and "/a/b" after it. The slash at index 0 is skipped because
    // the text before it is empty. mkdir fails without effect on a folder that exists, so the walk
    // needs no test.
    if (path[i] == '/' && i > 0) mkdir(path.substr(0, i).c_str(), 0777);
  }
  if (!path.empty()) mkdir(path.c_str(), 0777);
}

void TrimLineEnd(std::string& text) { TrimOneLineEnd(text); }
void TrimLineEnd(std::u16string& text) { TrimOneLineEnd(text); }

void DeleteFolderContents(const std::string& folder) {
  for (const std::string& name : ListFolder(folder)) {
    const std::string path = folder + "/" + name;
    if (IsRealFolder(path)) {
      // A folder without write permission would keep its entries.
      chmod(path.c_str(), 0700);
      DeleteFolderContents(path);
      // rmdir removes empty folders only, so the content has to go first.
      rmdir(path.c_str());
    } else {
      unlink(path.c_str());
    }
  }
}

void CopyFolder(const std::string& source, const std::string& target) {
  CreateFolderTree(target);
  for (const std::string& name : ListFolder(source)) {
    const std::string from = source + "/" + name;
    const std::string to = target + "/" + name;
    if (IsRealFolder(from)) {
      CopyFolder(from, to);
    } else {
      // A read-only copy left by an earlier run must not block the new one.
      struct stat st {};
      if (stat(to.c_str(), &st) == 0) chmod(to.c_str(), st.st_mode | S_IWUSR);
      std::error_code ignored;
      // The overload with an error code does not throw on a file system error, so one file that
      // cannot be copied does not stop the rest.
      std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ignored);
    }
  }
}

bool CompareFiles(const std::string& path1, const std::string& path2) {
  struct stat st1 {}, st2 {};
  if (stat(path1.c_str(), &st1) != 0 || stat(path2.c_str(), &st2) != 0) return false;
  if (S_ISDIR(st1.st_mode) || S_ISDIR(st2.st_mode)) return false;
  // Different sizes settle the answer without opening either file.
  if (st1.st_size != st2.st_size) return false;
  ScopedFile file1(std::fopen(path1.c_str(), "rb"));
  ScopedFile file2(std::fopen(path2.c_str(), "rb"));
  if (!file1.get() || !file2.get()) return false;
  for (;;) {
    // The results stay int so that the byte 0xFF is not mistaken for EOF. If one file ends early,
    // its EOF differs from the other's byte; both ending together means equal.
    const int c1 = std::fgetc(file1.get());
    const int c2 = std::fgetc(file2.get());
    if (c1 != c2) return false;
    if (c1 == EOF) return true;
  }
}

// Adds a number to a name without one and counts up a number that follows the first underscore:
// "log.txt" gives "log_001.txt", and "log_009.txt" gives "log_010.txt".
std::string MakeNextNumberedName(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  std::string name = dot == std::string::npos ? path : path.substr(0, dot);
  const std::string extension = dot == std::string::npos ? std::string() : path.substr(dot + 1);

  const std::size_t underscore = name.find('_');
  if (underscore != std::string::npos && underscore + 1 < name.size() &&
      name[underscore + 1] >= '0' && name[underscore + 1] <= '9') {
    std::size_t end = underscore + 1;
    while (end < name.size() && name[end] >= '0' && name[end] <= '9') ++end;
    // Counted up as decimal text, so that no run of digits overflows.
    std::string number = name.substr(underscore + 1, end - underscore - 1);
    std::size_t i = number.size();
    while (i > 0 && number[i - 1] == '9') number[--i] = '0';
    // Reaching the front means that the digits were all nines: "999" has become "000" and grows to
    // "1000".
    if (i == 0) {
      number.insert(number.begin(), '1');
    } else {
      ++number[i - 1];
    }
    // Leading zeros are dropped and then refilled to three digits, so "0007" counts to "0008",
    // shrinks to "8" and ends as "008".
    number.erase(0, std::min(number.find_first_not_of('0'), number.size() - 1));
    if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
    name = name.substr(0, underscore) + "_" + number;
  } else {
    name += "_001";
  }
  return name + "." + extension;
}

}  // namespace varrow

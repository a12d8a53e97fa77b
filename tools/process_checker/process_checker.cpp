/*
 * Compares the names listed in a text file with the programs found in a process table laid out
 * like /proc, and leaves the answer as one of two small files. RunProcessCheck drives it all: it
 * clears the old answers, reads the list, collects the running names and writes one file. Names
 * from both sides must be UTF-8 by the time they meet, because the match is a plain comparison of
 * bytes. No state outlives a call, so the folder and the table's root passed in decide the result.
 */
#include "tools/process_checker/process_checker.h"

#include <dirent.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/text/cp932.h"

namespace hollin {

namespace {

// The process table also holds entries such as "self" and "meminfo"; only names made wholly of
// ASCII digits are processes.
bool IsProcessId(const char* name) {
  if (!*name) return false;
  for (; *name; ++name) {
    if (*name < '0' || *name > '9') return false;
  }
  return true;
}

std::optional<std::string> ExecutableName(const std::string& processFolder) {
  char buffer[PATH_MAX];
  // readlink adds no terminating zero, so the string is built from the returned length.
  const ssize_t n = readlink((processFolder + "/exe").c_str(), buffer, sizeof buffer - 1);
  if (n > 0) {
    std::string path(buffer, static_cast<std::size_t>(n));
    const std::string deleted = " (deleted)";
    // For "/opt/a.exe (deleted)" the last 10 of 20 characters match and go, leaving "/opt/a.exe"
    // and so "a.exe".
    if (path.size() > deleted.size() && path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0)
      path.erase(path.size() - deleted.size());
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
  }
  std::ifstream comm(processFolder + "/comm", std::ios::binary);
  if (!comm) return std::nullopt;
  std::string name((std::istreambuf_iterator<char>(comm)), std::istreambuf_iterator<char>());
  if (!name.empty() && name.back() == '\n') name.pop_back();
  if (name.empty()) return std::nullopt;  // gone while we looked
  return name;
}

void WriteAnswer(const std::string& path, const char* answer) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return;  // the caller then finds neither file
  // Binary mode keeps the line end as given, so the file holds exactly four bytes, such as
  // "NG\r\n".
  std::fputs(answer, file);
  std::fputs("\r\n", file);
  std::fclose(file);
}

}  // namespace

std::string ProgramFolder() {
  char buffer[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return ".";
  const std::string path(buffer, static_cast<std::size_t>(n));
  // For a program directly under the root, as "/x", this gives an empty folder; adding "/" and a
  // file name still makes a valid path.
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::vector<std::string> ReadNameList(const std::string& path) {
  std::vector<std::string> names;
  std::ifstream file(path, std::ios::binary);
  if (!file) return names;
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::size_t start = 0;
  // "A\r\nB" gives "A" and "B". "A\n" gives just "A", because start then equals the size and the
  // loop ends without an extra empty name.
  while (start < bytes.size()) {
    const std::size_t lf = bytes.find('\n', start);
    const std::size_t end = lf == std::string::npos ? bytes.size() : lf;
    std::string line = bytes.substr(start, end - start);
    if (lf != std::string::npos && !line.empty() && line.back() == '\r') line.pop_back();
    names.push_back(cp932::ToUtf8(line));
    if (lf == std::string::npos) break;
    start = lf + 1;
  }
  return names;
}

std::optional<std::vector<std::string>> RunningProcessNames(const std::string& procRoot) {
  DIR* dir = opendir(procRoot.c_str());
  if (!dir) return std::nullopt;
  std::vector<std::string> names;
  while (const dirent* entry = readdir(dir)) {
    if (!IsProcessId(entry->d_name)) continue;
    // A process that ends between the listing and this look yields no name and is passed over.
    if (auto name = ExecutableName(procRoot + "/" + entry->d_name)) names.push_back(std::move(*name));
  }
  closedir(dir);
  if (names.empty()) return std::nullopt;  // not even this process: no usable table
  return names;
}

bool AnyListedRunning(const std::vector<std::string>& listed, const std::vector<std::string>& running) {
  for (const std::string& process : running) {
    for (const std::string& name : listed) {
      if (process == name) return true;
    }
  }
  return false;
}

int RunProcessCheck(const std::string& folder, const std::string& procRoot) {
  const std::string okPath = folder + "/" + kOkFile;
  const std::string ngPath = folder + "/" + kNgFile;
  // The old answers go first, so that a run that ends early cannot leave an earlier result to be
  // taken for its own.
  std::remove(okPath.c_str());
  std::remove(ngPath.c_str());

  const std::vector<std::string> listed = ReadNameList(folder + "/" + kListFile);
  const auto running = RunningProcessNames(procRoot);
  if (!running) return 1;
  if (AnyListedRunning(listed, *running)) {
    WriteAnswer(ngPath, "NG");
  } else {
    WriteAnswer(okPath, "OK");
  }
  return 0;
}

}  // namespace hollin

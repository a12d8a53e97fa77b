// A fresh program folder for a test: AppPath points at it while the object
// lives, and the folder is removed afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/app_path.h"

class TempProgramFolder {
 public:
  TempProgramFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvo_test_XXXXXX").string();
    // mkdtemp replaces the X characters in the string itself, so it needs a writable copy. If it
    // fails, path_ stays empty, and so does AppPath.
    if (::mkdtemp(pattern.data())) path_ = pattern;
    saved_ = AppPath;
    AppPath = path_.string();
  }
  ~TempProgramFolder() {
    AppPath = saved_;
    std::error_code ec;
    // The error_code overload reports failure without throwing, which matters in a destructor.
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  // A copy would delete the same folder a second time and put AppPath back at the wrong moment.
  TempProgramFolder(const TempProgramFolder&) = delete;
  TempProgramFolder& operator=(const TempProgramFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  static void Put(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps CRLF and other bytes exactly as given.
    std::ofstream out(file, std::ios::binary);
    out << bytes;
  }
  static std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path path_;
  std::string saved_;
};

// The test documents stored under tests/data. Each is written by our own
// code; a test compares the stored file with what that code writes now, so
// a change of a record layout shows up as a failing test. Running the
// tests with TARVO_WRITE_TEST_DATA=1 writes the files anew.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace stored {

inline std::string Path(const std::string& name) { return std::string(TARVO_TEST_DATA_DIR) + "/" + name; }

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The path of the stored document `name`, after checking that it holds
// `written` (or writing it, when asked to).
inline std::string Document(const std::string& name, const std::string& written) {
  const std::string path = Path(name);
  const char* rewrite = std::getenv("TARVO_WRITE_TEST_DATA");
  if (rewrite && std::string(rewrite) == "1") {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    WriteFile(path, written);
  }
  const std::string bytes = ReadFile(path);
  // Not EXPECT_EQ: the bytes of a whole document would fill the log.
  EXPECT_TRUE(bytes == written) << name << " (" << bytes.size() << " bytes) is not what our writer makes ("
                                << written.size() << " bytes); rerun with TARVO_WRITE_TEST_DATA=1 if the change is meant";
  return path;
}

}  // namespace stored

/*
 * Reads files whole up to a limit and replaces them by way of a temporary file in the same folder.
 * File system errors come back as no value or false instead of exceptions. ResolveIgnoringCase
 * stands apart: it only finds a path, which may name nothing that exists.
 */
#include "platform/profile/file_store.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <system_error>

#include "platform/text/vb_number.h"

namespace profile {

namespace fs = std::filesystem;

std::optional<std::string> ReadFileBytes(const fs::path& file, std::size_t maxBytes, bool* truncated) {
  if (truncated) *truncated = false;
  std::error_code ec;
  if (!fs::is_regular_file(file, ec) || ec) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  char buffer[16384];
  while (bytes.size() < maxBytes) {
    const std::size_t want = std::min(sizeof buffer, maxBytes - bytes.size());
    in.read(buffer, static_cast<std::streamsize>(want));
    const std::streamsize got = in.gcount();
    // A read that meets the end of the file sets the fail bit, so its bytes are kept before the
    // stream is tested.
    if (got > 0) bytes.append(buffer, static_cast<std::size_t>(got));
    if (!in) break;
  }
  if (in.bad()) return std::nullopt;
  // With a file and a limit of 20000 bytes, reads of 16384 and 3616 reach the limit and peek finds
  // the end: not truncated.
  if (truncated && bytes.size() >= maxBytes) *truncated = in.peek() != std::char_traits<char>::eof();
  return bytes;
}

namespace {

// A fresh name beside the file; opening it exclusively settles a clash.
fs::path TemporaryBeside(const fs::path& file) {
  static std::mt19937_64 generator{std::random_device{}()};
  fs::path temp = file;
  temp += ".tmp" + std::to_string(generator() % 1000000000ULL);
  return temp;
}

}  // namespace

bool ReplaceFile(const fs::path& file, std::string_view bytes) {
  if (file.empty()) return false;
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  if (fs::is_directory(file, ec)) return false;

  for (int attempt = 0; attempt < 8; ++attempt) {
    const fs::path temp = TemporaryBeside(file);
    std::FILE* out = std::fopen(temp.c_str(), "wbx");  // never an existing file
    if (!out) {
      // Only a name clash earns another try; a missing folder or denied access ends here.
      if (fs::exists(temp, ec)) continue;
      return false;
    }
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // Flush and close stand before "&& ok" so that both run even after a failed write; a full disk
    // may show only here.
    ok = std::fflush(out) == 0 && ok;
    ok = std::fclose(out) == 0 && ok;
    if (ok) {
      fs::rename(temp, file, ec);
      ok = !ec;
    }
    if (!ok) fs::remove(temp, ec);
    return ok;
  }
  return false;
}

fs::path ResolveIgnoringCase(const fs::path& folder, std::string_view name) {
  fs::path exact = folder / fs::path(std::string(name));
  std::error_code ec;
  if (folder.empty() || fs::exists(exact, ec)) return exact;
  fs::directory_iterator it(folder, ec);
  if (ec) return exact;
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    const std::string entry = it->path().filename().string();
    // The entry's own spelling is returned; of several matches the first in directory order wins,
    // and that order is unspecified.
    if (vb::EqualIgnoringCase(entry, name)) return folder / it->path().filename();
  }
  return exact;
}

}  // namespace profile

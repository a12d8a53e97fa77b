// Whole-file reading and replacing for the program's small text files, and
// the lookup of names in the program folder without regard to case.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace profile {

// The bytes of a regular file, at most maxBytes of them; no value when the
// file is missing, not a regular file or unreadable. `truncated` tells
// whether the file held more.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& file, std::size_t maxBytes,
                                         bool* truncated = nullptr);

// Writes the bytes to a new file beside `file` and renames it over `file`,
// so a failure at any point leaves the previous file as it was. Creates
// the missing folders above it. False when the file could not be replaced.
bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

// folder/name, where name (one segment) is matched without regard to ASCII
// case when no entry of exactly that name exists; the name as written when
// nothing matches. Files copied from a case-blind file system keep working.
std::filesystem::path ResolveIgnoringCase(const std::filesystem::path& folder, std::string_view name);

}  // namespace profile

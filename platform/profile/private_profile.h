// Private-profile INI files as the Windows profile functions read and write
// them: "[section]" lines, "key=value" lines, text in code page 932.
//
// Section and key names are compared without regard to ASCII case and
// around blanks; the first matching section and, within it, the first
// matching key count. A key may have an empty name ("=1"). Lines starting
// with ";" are comments. A file is parsed once and kept until it changes
// (its size or times, or a write through this module); a write rewrites it
// whole, keeping every line it does not change byte for byte (unknown
// sections, keys, comments; line ends become CR LF), and replaces it only
// once the new text is complete, so a failed write leaves the previous
// file intact.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace profile {

// The value buffer of the program's calls; one byte of it is the NUL.
inline constexpr std::size_t kValueBufferSize = 255;

// Larger files are not profile files: they are read only this far and
// never rewritten.
inline constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

// The value of key in section (UTF-8), blanks around it removed and one
// pair of enclosing quotes (" or ') dropped; defaultValue when the file,
// section or key is missing. At most bufferSize - 1 bytes of the code page
// 932 text arrive, cut before a character that would not fit whole.
std::string GetString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                      std::string_view defaultValue, std::size_t bufferSize = kValueBufferSize);

// Sets key in section to value, adding the key (at the end of its section)
// or the section (at the end of the file) when missing, and creating the
// file and its folders. A value that blanks or quotes would change on
// reading is written in double quotes; line breaks in it become blanks.
// False, with the file unchanged, when the file cannot be read or
// replaced, or the section or key name cannot be written as a name.
bool WriteString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                 std::string_view value);

// Many writes to one file replaced once: the same result as WriteString
// for each, in order, without rewriting the file for every key. Nothing
// reaches the file before Commit.
class Editor {
 public:
  explicit Editor(std::filesystem::path file);
  ~Editor();
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;

  // As WriteString, in memory; false when the name cannot be written or
  // the file could not be read (then Commit writes nothing).
  bool WriteString(std::string_view section, std::string_view key, std::string_view value);
  // Replaces the file with the edited text; false, the file unchanged, when
  // it cannot be replaced or was not readable.
  bool Commit();

  struct Line;  // a parsed line of the file, known to the source only

 private:
  std::filesystem::path file_;
  std::vector<Line> lines_;
  std::size_t readBytes_ = 0;
  bool readable_ = true;
};

}  // namespace profile

#include "platform/profile/private_profile.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/profile/file_store.h"
#include "platform/text/cp932.h"

namespace profile {

// One line of the file, without its line end.
struct Editor::Line {
  enum Kind { kOther, kSection, kKey } kind = kOther;
  std::string raw;          // code page 932 bytes as in the file
  std::string name;         // section or key name, UTF-8, trimmed
  std::size_t equals = 0;   // position of '=' in raw (keys)
};

namespace {

using Line = Editor::Line;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Blanks, quotes, brackets, '=' and ';' never occur as the second byte of
// a code page 932 character, so they can be found byte by byte; ']' and
// '\' can, so a section name is scanned character by character.
bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return true;
}

Line ParseLine(std::string raw) {
  Line line;
  line.raw = std::move(raw);
  const std::string_view text = TrimBlanks(line.raw);
  if (text.empty() || text.front() == ';') return line;
  if (text.front() == '[') {
    std::size_t i = 1;
    while (i < text.size() && text[i] != ']') i += IsLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
    if (i >= text.size()) return line;  // no closing bracket: not a header
    line.kind = Line::kSection;
    line.name = cp932::ToUtf8(TrimBlanks(text.substr(1, i - 1)));
    return line;
  }
  const std::size_t eq = line.raw.find('=');
  if (eq == std::string::npos) return line;
  line.kind = Line::kKey;
  line.equals = eq;
  line.name = cp932::ToUtf8(TrimBlanks(std::string_view(line.raw).substr(0, eq)));
  return line;
}

std::vector<Line> ParseFile(std::string_view bytes) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = bytes.size();
    lines.push_back(ParseLine(std::string(bytes.substr(start, end - start))));
    if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ++end;
    start = end + 1;
  }
  return lines;
}

// Positions of the first section of that name and of the first key of
// that name in it (npos when missing); `sectionEnd` is the line after the
// section's last key, or after its header when it has none.
struct Place {
  std::size_t section = std::string::npos;
  std::size_t key = std::string::npos;
  std::size_t sectionEnd = std::string::npos;
};

Place Find(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
  Place place;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    if (line.kind == Line::kSection) {
      if (place.section != std::string::npos) break;  // the section ended
      if (SameName(line.name, section)) {
        place.section = i;
        place.sectionEnd = i + 1;
      }
      continue;
    }
    if (place.section == std::string::npos || line.kind != Line::kKey) continue;
    place.sectionEnd = i + 1;
    if (place.key == std::string::npos && SameName(line.name, key)) place.key = i;
  }
  return place;
}

// The value bytes as the caller receives them, before the buffer cut.
std::string_view ValueOf(const Line& line) {
  std::string_view value = TrimBlanks(std::string_view(line.raw).substr(line.equals + 1));
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return value;
}

// At most `room` bytes, never half a double-byte character.
std::string_view CutToBuffer(std::string_view bytes, std::size_t room) {
  if (bytes.size() <= room) return bytes;
  std::size_t i = 0;
  while (i < room) {
    const std::size_t width = IsLeadByte(static_cast<unsigned char>(bytes[i])) ? 2 : 1;
    if (i + width > room) break;
    i += width;
  }
  return bytes.substr(0, i);
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// The value as it must stand in the file to read back unchanged.
std::string ValueText(std::string_view utf8) {
  std::string bytes = cp932::FromUtf8(utf8);
  for (char& c : bytes)
    if (c == '\r' || c == '\n') c = ' ';
  const bool needsQuotes =
      !bytes.empty() && (IsBlank(bytes.front()) || IsBlank(bytes.back()) ||
                         (bytes.size() >= 2 && (bytes.front() == '"' || bytes.front() == '\'') &&
                          bytes.back() == bytes.front()));
  return needsQuotes ? '"' + bytes + '"' : bytes;
}

// The parsed lines of every file read, kept while the file stays as it was
// read: the same inode, size, modification and change time. Our own writes
// drop the file's entry; another program's write changes its times.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{}, changed{};

  bool operator==(const FileStamp& o) const {
    return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
           modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
           changed.tv_nsec == o.changed.tv_nsec;
  }
};

// A file changed this shortly before it was read may be written again
// within the same tick of the file system's clock, leaving its times as
// they were: such a read is not kept.
constexpr long long kUnsettledNanoseconds = 100'000'000;
constexpr std::size_t kMaxCachedFiles = 64;

using Lines = std::shared_ptr<const std::vector<Line>>;

struct CachedFile {
  FileStamp stamp;
  Lines lines;
};

std::mutex cacheMutex;
std::map<std::string, CachedFile, std::less<>> cache;

// No value for a missing file or one that is not a regular file.
std::optional<FileStamp> StampOf(const std::filesystem::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return FileStamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

long long Nanoseconds(const timespec& t) { return static_cast<long long>(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

bool SettledBefore(const FileStamp& stamp, const timespec& readStart) {
  const long long last = std::max(Nanoseconds(stamp.modified), Nanoseconds(stamp.changed));
  return Nanoseconds(readStart) - last > kUnsettledNanoseconds;
}

// The file's lines, from the cache while its stamp holds; null when the
// file cannot be read.
Lines LinesOf(const std::filesystem::path& file) {
  const std::optional<FileStamp> stamp = StampOf(file);
  if (!stamp) return nullptr;
  {
    std::lock_guard lock(cacheMutex);
    const auto it = cache.find(file.native());
    if (it != cache.end() && it->second.stamp == *stamp) return it->second.lines;
  }
  timespec readStart{};
  ::clock_gettime(CLOCK_REALTIME, &readStart);
  const std::optional<std::string> bytes = ReadFileBytes(file, kMaxFileBytes);
  if (!bytes) return nullptr;
  Lines lines = std::make_shared<const std::vector<Line>>(ParseFile(*bytes));
  // Kept only when nothing wrote the file while it was read.
  if (SettledBefore(*stamp, readStart) && StampOf(file) == stamp) {
    std::lock_guard lock(cacheMutex);
    if (cache.size() >= kMaxCachedFiles) cache.clear();
    cache.insert_or_assign(file.native(), CachedFile{*stamp, lines});
  }
  return lines;
}

void Forget(const std::filesystem::path& file) {
  std::lock_guard lock(cacheMutex);
  cache.erase(file.native());
}

}  // namespace

std::string GetString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                      std::string_view defaultValue, std::size_t bufferSize) {
  const std::size_t room = bufferSize == 0 ? 0 : bufferSize - 1;
  auto fallback = [&] { return cp932::ToUtf8(CutToBuffer(cp932::FromUtf8(defaultValue), room)); };
  const Lines lines = LinesOf(file);
  if (!lines) return fallback();
  const Place place = Find(*lines, TrimBlanks(section), TrimBlanks(key));
  if (place.key == std::string::npos) return fallback();
  return cp932::ToUtf8(CutToBuffer(ValueOf((*lines)[place.key]), room));
}

bool WriteString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                 std::string_view value) {
  Editor editor(file);
  return editor.WriteString(section, key, value) && editor.Commit();
}

Editor::Editor(std::filesystem::path file) : file_(std::move(file)) {
  std::error_code ec;
  if (std::filesystem::exists(file_, ec)) {
    bool truncated = false;
    std::optional<std::string> existing = ReadFileBytes(file_, kMaxFileBytes, &truncated);
    // Rewriting what could not be read whole would lose it.
    readable_ = existing && !truncated;
    if (readable_) {
      readBytes_ = existing->size();
      lines_ = ParseFile(*existing);
    }
  } else if (ec) {
    readable_ = false;
  }
}

Editor::~Editor() = default;

bool Editor::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  if (!readable_) return false;
  section = TrimBlanks(section);
  key = TrimBlanks(key);
  if (HasLineBreak(section) || section.find(']') != std::string_view::npos) return false;
  if (HasLineBreak(key) || key.find('=') != std::string_view::npos) return false;
  if (!key.empty() && (key.front() == '[' || key.front() == ';')) return false;

  const Place place = Find(lines_, section, key);
  const std::string valueText = ValueText(value);
  if (place.key != std::string::npos) {
    Line& line = lines_[place.key];
    line.raw = line.raw.substr(0, line.equals + 1) + valueText;
    return true;
  }
  Line entry = ParseLine(cp932::FromUtf8(key) + "=" + valueText);
  if (place.section != std::string::npos) {
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(place.sectionEnd), std::move(entry));
  } else {
    lines_.push_back(ParseLine("[" + cp932::FromUtf8(section) + "]"));
    lines_.push_back(std::move(entry));
  }
  return true;
}

bool Editor::Commit() {
  if (!readable_) return false;
  std::string text;
  text.reserve(readBytes_ + 64 * lines_.size());
  for (const Line& line : lines_) {
    text += line.raw;
    text += "\r\n";
  }
  const bool replaced = ReplaceFile(file_, text);
  Forget(file_);
  return replaced;
}

}  // namespace profile

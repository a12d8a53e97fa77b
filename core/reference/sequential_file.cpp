/*
 * Turns values into comma-separated text and back. The writer appends to one byte string, and a
 * flag shared by its value methods decides whether a comma goes first. The reader moves one
 * position forward through its bytes: Next cuts out a field and steps past its delimiter, then a
 * Read method converts it. Fields carry no names, so reads must come in the order of the writes.
 */
#include "core/reference/sequential_file.h"

#include "platform/text/cp932.h"
#include "platform/text/vb_number.h"

void SequentialWriter::Separate() {
  // EndLine clears the flag, so no line starts with a comma: 1 and 2 give "1,2".
  if (lineStarted_) bytes_ += ',';
  lineStarted_ = true;
}

void SequentialWriter::Text(std::string_view utf8) {
  Separate();
  std::string bytes = cp932::FromUtf8(utf8);
  // A code page 932 trail byte is never below 0x40, so no half of a character matches these. CR LF
  // becomes two blanks.
  for (char& c : bytes) {
    if (c == '"') c = '\'';
    if (c == '\r' || c == '\n') c = ' ';
  }
  bytes_ += '"';
  bytes_ += bytes;
  bytes_ += '"';
}

void SequentialWriter::Int(int32_t v) {
  Separate();
  bytes_ += std::to_string(v);
}

void SequentialWriter::Real(double v) {
  Separate();
  bytes_ += vb::CStr(v);
}

void SequentialWriter::Bool(bool v) {
  Separate();
  bytes_ += v ? "#TRUE#" : "#FALSE#";
}

void SequentialWriter::EndLine() {
  bytes_ += "\r\n";
  lineStarted_ = false;
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

// After a value: up to and including the next comma or line end.
void SequentialReader::SkipDelimiter() {
  while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !IsLineEnd(bytes_[pos_])) ++pos_;
  if (pos_ >= bytes_.size()) return;
  // CR LF is one delimiter; stopping between the two would make the LF read as an extra empty
  // field.
  if (bytes_[pos_] == '\r' && pos_ + 1 < bytes_.size() && bytes_[pos_ + 1] == '\n') ++pos_;
  ++pos_;
}

// Quotes, commas, blanks and line ends never occur inside a code page 932
// character, so the fields are found byte by byte.
std::optional<SequentialReader::Field> SequentialReader::Next() {
  while (pos_ < bytes_.size() && IsBlank(bytes_[pos_])) ++pos_;
  // Text ending in a comma has no further value: "1," gives 1, then the end.
  if (pos_ >= bytes_.size()) return std::nullopt;
  Field field;
  if (bytes_[pos_] == '"') {
    // A missing closing quote ends the text at the line end, so one damaged
    // line cannot swallow the rest of the file.
    const std::size_t start = ++pos_;
    while (pos_ < bytes_.size() && bytes_[pos_] != '"' && !IsLineEnd(bytes_[pos_])) ++pos_;
    // Blanks inside the quotes stay. SkipDelimiter drops the closing quote and whatever follows it
    // up to the comma.
    field.bytes = bytes_.substr(start, pos_ - start);
    field.quoted = true;
  } else {
    const std::size_t start = pos_;
    while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !IsLineEnd(bytes_[pos_])) ++pos_;
    std::size_t end = pos_;
    while (end > start && IsBlank(bytes_[end - 1])) --end;
    field.bytes = bytes_.substr(start, end - start);
  }
  SkipDelimiter();
  return field;
}

bool SequentialReader::ReadText(std::string& v) {
  const auto field = Next();
  if (!field) return false;
  // Unquoted fields are accepted too, so 12 reads as the text "12".
  v = cp932::ToUtf8(field->bytes);
  return true;
}

bool SequentialReader::ReadInt16(int16_t& v) {
  const auto field = Next();
  if (!field) return false;
  const auto value = vb::CInt(std::string_view(field->bytes));
  if (!value) return false;
  v = *value;
  return true;
}

bool SequentialReader::ReadInt32(int32_t& v) {
  const auto field = Next();
  if (!field) return false;
  const auto value = vb::CLng(std::string_view(field->bytes));
  if (!value) return false;
  v = *value;
  return true;
}

bool SequentialReader::ReadReal(double& v) {
  const auto field = Next();
  if (!field) return false;
  const auto value = vb::ParseNumber(field->bytes);
  if (!value) return false;
  v = *value;
  return true;
}

bool SequentialReader::ReadBool(int16_t& v) {
  const auto field = Next();
  if (!field) return false;
  const std::string_view text = field->bytes;
  if (vb::EqualIgnoringCase(text, "#TRUE#") || vb::EqualIgnoringCase(text, "True")) {
    v = -1;
    return true;
  }
  if (vb::EqualIgnoringCase(text, "#FALSE#") || vb::EqualIgnoringCase(text, "False")) {
    v = 0;
    return true;
  }
  const auto value = vb::ParseNumber(text);
  if (!value) return false;
  // So 1, 2 and -1 are all stored as -1.
  v = *value != 0 ? -1 : 0;
  return true;
}

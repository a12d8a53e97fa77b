// Comma-separated sequential text records as the BASIC runtime writes
// and reads them ("Write #" / "Input #"): texts in double quotes, Booleans
// as #TRUE# and #FALSE#, numbers in plain text, a line per write ending in
// CR LF, code page 932 in the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class SequentialWriter {
 public:
  // A double quote would end the text early and a line break would split
  // the line, shifting every later value; both are replaced (by ' and a
  // blank), the only way this format can keep the layout.
  void Text(std::string_view utf8);
  void Int(int32_t v);
  // The general format of at most 15 significant digits ("0.56", "-1E+308").
  void Real(double v);
  void Bool(bool v);
  // Ends the current line.
  void EndLine();

  const std::string& Bytes() const { return bytes_; }

 private:
  void Separate();
  std::string bytes_;
  bool lineStarted_ = false;
};

// Reads the values one by one, whatever the line breaks. Each Read takes
// the next value; a value that does not convert is used up all the same
// and leaves the variable as it was (false). At the end every Read is false.
class SequentialReader {
 public:
  explicit SequentialReader(std::string bytes) : bytes_(std::move(bytes)) {}

  bool ReadText(std::string& v);
  bool ReadInt16(int16_t& v);
  bool ReadInt32(int32_t& v);
  bool ReadReal(double& v);
  // #TRUE#, #FALSE#, True, False (any case) or a number (non-zero true);
  // stored as -1 or 0.
  bool ReadBool(int16_t& v);

  bool AtEnd() const { return pos_ >= bytes_.size(); }

 private:
  struct Field {
    std::string bytes;  // code page 932, quotes and blanks removed
    bool quoted = false;
  };
  std::optional<Field> Next();
  void SkipDelimiter();

  std::string bytes_;
  std::size_t pos_ = 0;
};

// Prints named fields as "prefix / object / ... / name = value" lines, one a
// field: the record trace of the document dump and the result listing of
// the calculation tool share it, so their lines compare with a diff.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/records/record_io.h"

namespace devtools {

// The shortest text that reads back as the same double.
inline std::string RealText(double v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// Texts quoted, with line breaks and quotes escaped so a field stays one line.
inline std::string QuotedText(const std::string& v) {
  std::string out = "\"";
  for (char c : v) {
    if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else if (c == '"' || c == '\\') out += std::string("\\") + c;
    else out += c;
  }
  return out + "\"";
}

class FieldPrinter : public RecordIO::Trace {
 public:
  explicit FieldPrinter(std::FILE* out = stdout) : out_(out) {}

  // The first part of every line ("case 3", "list 2 case 5"); empty for none.
  void SetPrefix(std::string prefix) { prefix_ = std::move(prefix); }

  void BeginObject(const char* name) override { objects_.emplace_back(name ? name : "?"); }
  void EndObject() override {
    if (!objects_.empty()) objects_.pop_back();
  }
  void Field(const char* name, int16_t v) override { Line(name, std::to_string(v)); }
  void Field(const char* name, int32_t v) override { Line(name, std::to_string(v)); }
  void Field(const char* name, double v) override { Line(name, RealText(v)); }
  void Field(const char* name, const std::string& v) override { Line(name, QuotedText(v)); }

  // A line of the tool's own (a header field, a count, a result).
  void Line(const char* name, const std::string& value) {
    std::string line = prefix_;
    for (const std::string& o : objects_) line += (line.empty() ? "" : " / ") + o;
    line += (line.empty() ? "" : " / ") + std::string(name) + " = " + value + "\n";
    std::fputs(line.c_str(), out_);
  }
  void ClearObjects() { objects_.clear(); }

 private:
  std::FILE* out_;
  std::string prefix_;
  std::vector<std::string> objects_;
};

}  // namespace devtools

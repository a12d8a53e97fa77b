// A streaming JSON writer over a character sink: it keeps the stack of the
// open objects and arrays, places the commas and can indent with tabs.
#pragma once

#include <string>
#include <vector>

#include "tools/update_checker/varrow/text_io.h"

namespace varrow {

class JsonWriter {
 public:
  // The sink is used, not owned, and must outlive the writer.
  JsonWriter(IWriter& sink, bool pretty) : sink_(sink), pretty_(pretty) {}
  // Closes every container still open, innermost first.
  ~JsonWriter();
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  void BeginObject();
  void BeginArray();
  // Ends the innermost open container; with none open, sets the error flag.
  void End();
  void Key(const std::u16string& name);
  void String(const std::u16string& text);
  // In exponent form with that many digits after the point ("%.6e").
  void Number(double value, int precision);
  void Boolean(bool value);
  void Null();

  bool Error() const { return error_; }
  std::size_t Depth() const { return stack_.size(); }

 private:
  enum class Container { Object, Array };

  void Put(char16_t c) { sink_.Put(c); }
  void Put(const char* ascii);
  void Indent();
  void Separator();
  void LineBreak();
  void Quoted(const std::u16string& text);

  IWriter& sink_;
  bool pretty_;
  std::vector<Container> stack_;
  bool noSeparator_ = true;
  bool indentPending_ = false;
  bool error_ = false;
};

}  // namespace varrow

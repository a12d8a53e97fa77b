/*
 * Writes JSON to the sink as the calls come in, without building the text first. noSeparator_
 * carries the comma rule between calls: it is set after an opening bracket or a key and cleared
 * after a value or an end, and the next item puts a comma when it is clear. A line break only
 * notes that an indent is due, so the tabs follow the depth at the moment something is written.
 */
#include "tools/update_checker/varrow/json_writer.h"

#include <cstdio>

namespace varrow {

JsonWriter::~JsonWriter() {
  while (!stack_.empty()) End();
}

void JsonWriter::Put(const char* ascii) {
  for (; *ascii; ++ascii) Put(static_cast<char16_t>(*ascii));
}

// Clearing the flag makes a second call on the same line harmless, which Separator relies on.
void JsonWriter::Indent() {
  if (indentPending_ && pretty_) {
    for (std::size_t i = 0; i < stack_.size(); ++i) Put(u'\t');
  }
  indentPending_ = false;
}

void JsonWriter::LineBreak() {
  Put(u'\n');
  indentPending_ = true;
}

void JsonWriter::Separator() {
  Indent();
  const bool comma = !noSeparator_;
  if (comma) Put(u',');
  if (pretty_ && comma) LineBreak();
  Indent();
}

void JsonWriter::BeginObject() {
  Indent();
  if (!noSeparator_) Put(u',');
  if (pretty_) Put(u' ');
  Put(u'{');
  if (pretty_) Put(u' ');
  stack_.push_back(Container::Object);
  if (pretty_) LineBreak();
  Indent();
  noSeparator_ = true;
}

void JsonWriter::BeginArray() {
  Indent();
  if (!noSeparator_) Put(u',');
  stack_.push_back(Container::Array);
  Put(u'[');
  if (pretty_) LineBreak();
  Indent();
  noSeparator_ = true;
}

void JsonWriter::End() {
  if (stack_.empty()) {
    error_ = true;
    return;
  }
  const Container closed = stack_.back();
  // Popped before the indent so that the closing bracket gets one tab less than the content.
  stack_.pop_back();
  if (pretty_) LineBreak();
  Indent();
  Put(closed == Container::Array ? u']' : u'}');
  if (pretty_) LineBreak();
  noSeparator_ = false;
}

void JsonWriter::Quoted(const std::u16string& text) {
  Separator();
  Put(u'"');
  for (const char16_t c : text) {
    if (c == u'\\') {
      Put("\\\\");
    } else if (c == u'"') {
      Put("\\\"");
    } else if (c < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
      Put(escape);
    } else {
      Put(c);
    }
  }
  Put(u'"');
  noSeparator_ = false;
}

void JsonWriter::Key(const std::u16string& name) {
  Quoted(name);
  if (pretty_) Put(u' ');
  Put(u':');
  if (pretty_) Put(u' ');
  // The value belongs to its key, so no comma may come between them.
  noSeparator_ = true;
}

void JsonWriter::String(const std::u16string& text) { Quoted(text); }

void JsonWriter::Number(double value, int precision) {
  Separator();
  // The first call only measures. Number(1.5, 2) needs 8 characters and writes 1.50e+00.
  const int length = std::snprintf(nullptr, 0, "%.*e", precision, value);
  std::string text(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
  if (length > 0) std::snprintf(text.data(), text.size() + 1, "%.*e", precision, value);
  Put(text.c_str());
  if (pretty_) Put(u' ');
  noSeparator_ = false;
}

void JsonWriter::Boolean(bool value) {
  Separator();
  if (pretty_) Put(u' ');
  Put(value ? "true" : "false");
  noSeparator_ = false;
}

void JsonWriter::Null() {
  Separator();
  if (pretty_) Put(u' ');
  Put("null");
  noSeparator_ = false;
}

}  // namespace varrow

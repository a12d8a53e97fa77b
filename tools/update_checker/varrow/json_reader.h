// A pull reader for JSON: one token at a time from a character source, with
// a stack of the open objects and arrays to check the brackets. Errors are
// tokens, not exceptions; no document tree is built.
#pragma once

#include <string>
#include <vector>

#include "tools/update_checker/varrow/text_io.h"

namespace varrow {

// Numbered as the library numbers its token kinds.
enum class JsonKind {
  BeginObject = 1,
  Key = 2,
  EndObject = 3,
  BeginArray = 4,
  EndArray = 5,
  String = 6,
  Number = 7,
  True = 8,
  False = 9,
  Null = 10,
  End = 11,
  Error = 12,
};

class JsonToken {
 public:
  JsonToken() = default;
  explicit JsonToken(JsonKind kind) : kind_(kind) {}

  void SetBeginObject() { Set(JsonKind::BeginObject); }
  void SetKey(std::u16string text) { Set(JsonKind::Key, 0, std::move(text)); }
  void SetEndObject() { Set(JsonKind::EndObject); }
  void SetBeginArray() { Set(JsonKind::BeginArray); }
  void SetEndArray() { Set(JsonKind::EndArray); }
  void SetString(std::u16string text) { Set(JsonKind::String, 0, std::move(text)); }
  void SetNumber(double value) { Set(JsonKind::Number, value); }
  void SetTrue() { Set(JsonKind::True); }
  void SetFalse() { Set(JsonKind::False); }
  void SetNull() { Set(JsonKind::Null); }
  void SetEnd() { Set(JsonKind::End); }
  void SetError() { Set(JsonKind::Error); }

  JsonKind Kind() const { return kind_; }
  bool IsEnd() const { return kind_ == JsonKind::End; }
  bool IsError() const { return kind_ == JsonKind::Error; }
  double Number() const { return number_; }
  std::u16string Text() const { return text_; }

 private:
  void Set(JsonKind kind, double number = 0, std::u16string text = {}) {
    kind_ = kind;
    number_ = number;
    text_ = std::move(text);
  }

  JsonKind kind_ = JsonKind::Error;
  double number_ = 0;
  std::u16string text_;
};

class JsonReader {
 public:
  explicit JsonReader(IReader& source) : source_(source) {}

  JsonToken Next();
  // Reads forward to a key of that name in the container where the search
  // started (or a later one at the same depth); after true the next token
  // is the key's value.
  bool FindKey(const std::u16string& name);
  // Reads up to and including the end of the innermost open container.
  bool SkipToContainerEnd();
  // Returns just after a complete inner object, or just inside the first
  // object nested in an inner one.
  bool StepOverObject();

  // True once a token was decided by the end of the input: the end token,
  // or the error of a container left open there (given on every later call).
  bool AtEndOfInput() const { return atEndOfInput_; }
  std::size_t Depth() const { return stack_.size(); }

 private:
  enum class Container { Object, Array };

  char16_t NextSignificant();
  bool ReadString(std::u16string& text);
  bool ReadNumber(char16_t c, double& value);
  bool ReadWord(const char16_t* rest);

  IReader& source_;
  std::vector<Container> stack_;
  char16_t pushBack_ = 0;  // 0: empty
  bool atEndOfInput_ = false;
};

}  // namespace varrow

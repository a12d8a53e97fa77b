/*
 * Turns a character stream into JSON tokens, one per call. Next takes one significant character,
 * which selects how the rest of the token is read, and the bracket stack follows the containers as
 * they open and close. A character read too far waits in a single push-back slot that the
 * following call empties first. The search and skip methods are loops over Next, so whatever they
 * pass is consumed and cannot be read again.
 */
#include "tools/update_checker/varrow/json_reader.h"

#include <cmath>

namespace varrow {

namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

int HexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

}  // namespace

// A parked character is returned without a blank test, because both places that park one have
// already ruled blanks out.
char16_t JsonReader::NextSignificant() {
  if (pushBack_ != 0) {
    const char16_t c = pushBack_;
    pushBack_ = 0;
    return c;
  }
  char16_t c = source_.Next();
  while (IsBlank(c)) c = source_.Next();
  return c;
}

// Expects the opening quote to be consumed. It reads the source directly, since NextSignificant
// would drop the blanks inside the string. On false the text may hold the part read so far.
bool JsonReader::ReadString(std::u16string& text) {
  for (;;) {
    const char16_t c = source_.Next();
    if (c == kEndOfInput) return false;
    if (c == u'"') return true;
    if (c != u'\\') {
      text += c;
      continue;
    }
    const char16_t e = source_.Next();
    switch (e) {
      case u'"':
      case u'/':
      case u'\\': text += e; break;
      case u'b': text += u'\b'; break;
      case u'f': text += u'\f'; break;
      case u'n': text += u'\n'; break;
      case u'r': text += u'\r'; break;
      case u't': text += u'\t'; break;
      case u'u': {
        int unit = 0;
        bool valid = true;
        for (int i = 0; i < 4; ++i) {  // all four are read, valid or not
          const int digit = HexValue(source_.Next());
          if (digit < 0) valid = false;
          unit = unit * 16 + (digit < 0 ? 0 : digit);
        }
        if (!valid) return false;
        text += static_cast<char16_t>(unit);
        break;
      }
      default: break;  // an unknown escape adds nothing
    }
  }
}

// Takes the number's first character from the caller and reads on until one does not fit.
// "-12.5e2" collects 12, then 12.5, then the exponent 2, and gives -1250. A second point, a point
// after the exponent sign "e", or a second "e" fails.
bool JsonReader::ReadNumber(char16_t c, double& value) {
  enum class Phase { Integer, Fraction, Exponent };
  double sign = 1;
  if (c == u'-') {
    sign = -1;
    c = source_.Next();
  }
  value = 0;
  Phase phase = Phase::Integer;
  double weight = 0.1;
  int exponent = 0;
  int exponentSign = 1;
  for (;;) {
    if (IsDigit(c)) {
      const int digit = c - u'0';
      switch (phase) {
        case Phase::Integer: value = value * 10 + digit; break;
        case Phase::Fraction:
          value += digit * weight;
          weight *= 0.1;
          break;
        case Phase::Exponent:
          // Beyond this no double is left to scale; stop before int overflow.
          if (exponent < 100000) exponent = exponent * 10 + digit;
          break;
      }
      c = source_.Next();
    } else if (c == u'.') {
      if (phase != Phase::Integer) return false;
      phase = Phase::Fraction;
      c = source_.Next();
    } else if (c == u'e' || c == u'E') {
      if (phase == Phase::Exponent) return false;
      phase = Phase::Exponent;
      c = source_.Next();
      if (c == u'+') c = source_.Next();
      if (c == u'-') {
        exponentSign = -1;
        c = source_.Next();
      }
    } else {
      value = sign * value * std::pow(10.0, exponentSign * exponent);
      // The character that ended the number begins the next token.
      if (!IsBlank(c)) pushBack_ = c;
      return true;
    }
  }
}

// The caller has consumed the first letter, so only the rest is compared. What follows the word is
// left for the next call.
bool JsonReader::ReadWord(const char16_t* rest) {
  for (; *rest; ++rest) {
    if (source_.Next() != *rest) return false;
  }
  return true;
}

JsonToken JsonReader::Next() {
  JsonToken token;
  for (;;) {
    const char16_t c = NextSignificant();
    switch (c) {
      case u'"': {
        std::u16string text;
        if (!ReadString(text)) {
          token.SetError();
          return token;
        }
        // Only the next significant character tells a key from a string value. A colon is consumed
        // with the key; anything else, such as the comma in "a", belongs to the next token and is
        // parked.
        const char16_t d = NextSignificant();
        if (d == u':') {
          token.SetKey(std::move(text));
        } else {
          token.SetString(std::move(text));
          pushBack_ = d;
        }
        return token;
      }
      case u',':
        // This continues the outer loop, so a comma inside a container yields no token of its own.
        if (!stack_.empty()) continue;  // whether a value came before is not checked
        token.SetError();
        return token;
      case u'[':
        stack_.push_back(Container::Array);
        token.SetBeginArray();
        return token;
      case u'{':
        stack_.push_back(Container::Object);
        token.SetBeginObject();
        return token;
      case u']':
        // The bracket must match the innermost open container: "[}" gives an error and leaves the
        // array on the stack.
        if (!stack_.empty() && stack_.back() == Container::Array) {
          stack_.pop_back();
          token.SetEndArray();
        } else {
          token.SetError();
        }
        return token;
      case u'}':
        if (!stack_.empty() && stack_.back() == Container::Object) {
          stack_.pop_back();
          token.SetEndObject();
        } else {
          token.SetError();
        }
        return token;
      case u't':
        if (ReadWord(u"rue")) token.SetTrue(); else token.SetError();
        return token;
      case u'f':
        if (ReadWord(u"alse")) token.SetFalse(); else token.SetError();
        return token;
      case u'n':
        if (ReadWord(u"ull")) token.SetNull(); else token.SetError();
        return token;
      case kEndOfInput:
        atEndOfInput_ = true;
        if (stack_.empty()) token.SetEnd(); else token.SetError();
        return token;
      default:
        if (c == u'-' || IsDigit(c)) {
          double value = 0;
          if (ReadNumber(c, value)) token.SetNumber(value); else token.SetError();
          return token;
        }
        token.SetError();
        return token;
    }
  }
}

// Call it after the object's opening token has been read; before that, the opening brace raises
// level to 1 and its keys are passed over. Inside {"a":{"x":1},"x":2}, a search for "x" ignores
// the inner one at level 1 and stops at the outer one, so the next token is 2.
bool JsonReader::FindKey(const std::u16string& name) {
  int level = 0;
  for (;;) {
    const JsonToken t = Next();
    switch (t.Kind()) {
      case JsonKind::End:
      case JsonKind::Error: return false;
      case JsonKind::BeginObject:
      case JsonKind::BeginArray: ++level; break;
      case JsonKind::EndObject:
      // The end of the starting container takes level to -1; a container opened after it brings
      // level back to 0, where keys match again.
      case JsonKind::EndArray: --level; break;
      case JsonKind::Key:
        if (level == 0 && t.Text() == name) return true;
        break;
      default: break;
    }
  }
}

bool JsonReader::SkipToContainerEnd() {
  if (stack_.empty()) return false;
  // Starts at 1 for the container already open. After the first bracket of "[1,[2],3]" the count
  // goes 2, 1, 0, and the last bracket ends the skip.
  int count = 1;
  for (;;) {
    const JsonToken t = Next();
    switch (t.Kind()) {
      case JsonKind::End:
      case JsonKind::Error: return false;
      case JsonKind::BeginObject:
      case JsonKind::BeginArray: ++count; break;
      case JsonKind::EndObject:
      case JsonKind::EndArray:
        if (--count == 0) return true;
        break;
      default: break;
    }
  }
}

// Needs an object as the innermost open container. Only objects are counted, so arrays on the way
// do not matter: {"a":1} counts 1, 0 and stops after its end, while {"a":{ counts 1, 2 and stops
// inside the second.
bool JsonReader::StepOverObject() {
  if (stack_.empty() || stack_.back() != Container::Object) return false;
  int count = 0;
  for (;;) {
    const JsonToken t = Next();
    switch (t.Kind()) {
      case JsonKind::End:
      case JsonKind::Error: return false;
      case JsonKind::EndObject:
        if (--count == 0) return true;
        break;
      case JsonKind::BeginObject:
        if (++count == 2) return true;
        break;
      default: break;
    }
  }
}

}  // namespace varrow

/*
 * Runs the JSON reader and writer on UTF-16 text held in memory, so no file is opened. Input
 * passes from a string through StringSource into a reader, and Describe turns each token into a
 * short text that the tests compare. Writer output gathers in StringSink and is compared as UTF-8,
 * and the last test feeds that output back into the reader. Each source or sink is declared before
 * the reader or writer built on it, so it outlives it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tools/update_checker/varrow/json_reader.h"
#include "tools/update_checker/varrow/json_writer.h"
#include "tools/update_checker/varrow/text_io.h"

namespace {

using varrow::JsonKind;
using varrow::JsonReader;
using varrow::JsonToken;

class StringSource : public varrow::IReader {
 public:
  explicit StringSource(std::u16string text) : text_(std::move(text)) {}
  bool Open(const std::string&) override { return true; }
  // Past the last character this returns kEndOfInput on each call and leaves pos_ alone, so it can
  // be called again after the end.
  char16_t Next() override { return pos_ < text_.size() ? text_[pos_++] : varrow::kEndOfInput; }

 private:
  std::u16string text_;
  std::size_t pos_ = 0;
};

class StringSink : public varrow::IWriter {
 public:
  bool Open(const std::string&) override { return true; }
  void Put(char16_t c) override { text += c; }
  // Converts the whole text at once, because Put receives single UTF-16 units and a surrogate pair
  // arrives in two calls.
  std::string Utf8() const { return varrow::Utf16ToUtf8(text); }

  std::u16string text;
};

// Keys and string values get different prefixes, so a case can tell them apart: the lone "s" in an
// object must come out as "str:s". Numbers go through %g, which turns 2.5e1 into "num:25" and
// shows six significant digits, so smaller differences do not show.
std::string Describe(const JsonToken& t) {
  char number[64];
  switch (t.Kind()) {
    case JsonKind::BeginObject: return "{";
    case JsonKind::Key: return "key:" + varrow::Utf16ToUtf8(t.Text());
    case JsonKind::EndObject: return "}";
    case JsonKind::BeginArray: return "[";
    case JsonKind::EndArray: return "]";
    case JsonKind::String: return "str:" + varrow::Utf16ToUtf8(t.Text());
    case JsonKind::Number: std::snprintf(number, sizeof number, "num:%g", t.Number()); return number;
    case JsonKind::True: return "true";
    case JsonKind::False: return "false";
    case JsonKind::Null: return "null";
    case JsonKind::End: return "end";
    case JsonKind::Error: return "error";
  }
  // Reached only by a kind outside the cases above. The switch has no default, so a compiler that
  // checks enum switches can report a kind that was added but not handled.
  return "?";
}

// Exactly `count` tokens of the input.
std::vector<std::string> Tokens(const std::u16string& input, int count) {
  StringSource source(input);
  JsonReader reader(source);
  std::vector<std::string> tokens;
  // The loop does not stop at "end" or "error", so a case can also fix what the reader returns
  // after them.
  for (int i = 0; i < count; ++i) tokens.push_back(Describe(reader.Next()));
  return tokens;
}

TEST(JsonReader, TokenSequences) {
  struct Case {
    std::u16string input;
    std::vector<std::string> tokens;
  };
  // A number cut short still yields a value: "7e" reads as 7, and a lone minus reads as negative
  // zero, which %g prints as "-0", with the x after it as a separate error. In "[1.2.3]" the
  // second point spoils the number, and reading goes on with the 3.
  const Case cases[] = {
      {u"{\"a\": [1, 2.5e1, -3], \"b\": null}",
       {"{", "key:a", "[", "num:1", "num:25", "num:-3", "]", "key:b", "null", "}", "end", "end"}},
      // The "}" right after the number is not lost.
      {u"{\"a\":1}", {"{", "key:a", "num:1", "}", "end"}},
      {u"[1,,2]", {"[", "num:1", "num:2", "]", "end"}},
      {u"1,2", {"num:1", "error", "num:2", "end"}},  // a comma at the top level
      {u"}", {"error", "end"}},
      {u"[}", {"[", "error", "error", "error"}},  // the end inside an open array, again and again
      {u"tru", {"error", "end"}},
      {u"[true,false ,null]", {"[", "true", "false", "null", "]", "end"}},
      {u"[nul1]", {"[", "error", "]", "end"}},  // the differing "1" goes with the error
      {u"{\"k\" : \"v\", \"s\"}", {"{", "key:k", "str:v", "str:s", "}", "end"}},
      {u"[\"a\\qb\", \"\\u00e9\\u00E9\", \"\\\"\\/\\\\\\t\"]", {"[", "str:ab", "str:éé", "str:\"/\\\t", "]", "end"}},
      // The bad escape ends the string; its closing quote then opens one that never ends.
      {u"[\"\\u00g9\", 1]", {"[", "error", "error", "error"}},
      {u"[\"open", {"[", "error", "error"}},
      {u"[0.5, 2E-2, 1e+2, 7e, -x]", {"[", "num:0.5", "num:0.02", "num:100", "num:7", "num:-0", "error", "]"}},
      {u"[1.2.3]", {"[", "error", "num:3", "]", "end"}},
      {u"[1e2e3]", {"[", "error", "num:3", "]", "end"}},
      {u"@{}", {"error", "{", "}", "end"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(varrow::Utf16ToUtf8(c.input));
    // The length of the expected list decides how many tokens are read. A list that stops before
    // "end" leaves the rest of the input unchecked.
    EXPECT_EQ(Tokens(c.input, static_cast<int>(c.tokens.size())), c.tokens);
  }
}

TEST(JsonReader, FindKeyCountsLevelsFromItsStart) {
  struct Case {
    const char* name;
    std::u16string input;
    int skip;  // tokens read before the search
    bool found;
    std::string next;
  };
  // A hit leaves the key's value as the next token. In the second case the three skipped tokens
  // are "{", key:a and "{", so the search starts in the inner object; the outer "tag" lies one
  // level above and is not matched, and the search runs to the end of the input. In the third, the
  // second object has the same depth as the first, so its key counts.
  const Case cases[] = {
      {"inner key passed over", u"{\"x\": {\"tag\": 1}, \"tag\": 2}", 1, true, "num:2"},
      {"outer key passed over", u"{\"a\": {\"b\": 1}, \"tag\": 2}", 3, false, "end"},
      {"later container at the same depth", u"[{\"a\": 1}, {\"tag\": 3}]", 2, true, "num:3"},
      {"no such key", u"{\"a\": 1}", 1, false, "end"},
      {"a string value is no key", u"{\"a\": \"tag\"}", 1, false, "end"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StringSource source(c.input);
    JsonReader reader(source);
    for (int i = 0; i < c.skip; ++i) reader.Next();
    EXPECT_EQ(reader.FindKey(u"tag"), c.found);
    EXPECT_EQ(Describe(reader.Next()), c.next);
  }
}

TEST(JsonReader, SkipToContainerEndAndStepOverObject) {
  {
    StringSource source(u"{\"a\": [1, {\"b\": 2}], \"c\": 3} 4");
    JsonReader reader(source);
    EXPECT_FALSE(reader.SkipToContainerEnd());  // nothing open yet
    reader.Next();
    reader.Next();
    reader.Next();  // inside the array
    // The search passes the nested object, whose closing brace does not stop it, and consumes the
    // "]" of the array it began in.
    EXPECT_TRUE(reader.SkipToContainerEnd());
    EXPECT_EQ(Describe(reader.Next()), "key:c");
  }
  struct Case {
    const char* name;
    std::u16string input;
    int skip;
    bool result;
    std::string next;
  };
  // With the outer "{" read, the call goes through the inner object's closing brace, so key:c
  // follows. If the inner object itself holds an object, it stops just after that one's opening
  // brace, so key:d follows. Outside an object it returns false and leaves the next token unread.
  const Case cases[] = {
      {"after a flat inner object", u"{\"a\": {\"b\": 1}, \"c\": 2}", 1, true, "key:c"},
      {"inside the first nested object", u"{\"a\": {\"b\": {\"d\": 1}}}", 1, true, "key:d"},
      {"not in an object", u"[{}]", 1, false, "{"},
      {"end object first goes on", u"{\"a\": 1} {\"b\": {\"c\": {}}}", 1, true, "}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StringSource source(c.input);
    JsonReader reader(source);
    for (int i = 0; i < c.skip; ++i) reader.Next();
    EXPECT_EQ(reader.StepOverObject(), c.result);
    EXPECT_EQ(Describe(reader.Next()), c.next);
  }
}

TEST(JsonReader, TellsWhenTheInputEnded) {
  StringSource source(u"{\"a\": \"b\"");
  JsonReader reader(source);
  // The three tokens are "{", key:a and str:b. The closing quote is the last character, yet
  // AtEndOfInput stays false until a read runs into the end.
  for (int i = 0; i < 3; ++i) {
    reader.Next();
    EXPECT_FALSE(reader.AtEndOfInput());
  }
  EXPECT_TRUE(reader.Next().IsError());  // the object is still open
  EXPECT_TRUE(reader.AtEndOfInput());
}

TEST(JsonWriter, CompactOutput) {
  StringSink sink;
  {
    // The inner block ends the writer before the text is compared, since a writer may still write
    // when it ends.
    varrow::JsonWriter writer(sink, false);
    writer.BeginObject();
    writer.Key(u"a");
    // The second argument is the number of decimals: 1.5 with 2 gives 1.50e+00.
    writer.Number(1.5, 2);
    writer.Key(u"b");
    writer.BeginArray();
    writer.Boolean(true);
    writer.Null();
    writer.End();
    writer.End();
    EXPECT_FALSE(writer.Error());
  }
  // glibc writes two exponent digits.
  EXPECT_EQ(sink.Utf8(), "{\"a\":1.50e+00,\"b\":[true,null]}");
}

TEST(JsonWriter, PrettyOutput) {
  StringSink sink;
  {
    varrow::JsonWriter writer(sink, true);
    writer.BeginObject();
    writer.Key(u"a");
    writer.Number(1.5, 1);
    writer.Key(u"b");
    writer.BeginArray();
    writer.Boolean(true);
    writer.Null();
    writer.End();
    writer.Key(u"c");
    writer.String(u"x");
    writer.End();
  }
  // The layout is compared to the blank. Array elements have a blank after their tabs, and the
  // comma after a nested container stands on its own line because the closing bracket already
  // ended the line.
  EXPECT_EQ(sink.Utf8(),
            " { \n"
            "\t\"a\" : 1.5e+00 ,\n"
            "\t\"b\" : [\n"
            "\t\t true,\n"
            "\t\t null\n"
            "\t]\n"
            "\t,\n"
            "\t\"c\" : \"x\"\n"
            "}\n");
}

TEST(JsonWriter, EscapesAndErrors) {
  struct Case {
    std::u16string text;
    std::string written;
  };
  const Case cases[] = {
      {u"a\\b", "\"a\\\\b\""},
      {u"say \"hi\"", "\"say \\\"hi\\\"\""},
      {u"A\nB\x1f", "\"A\\u000aB\\u001f\""},
      {u"/更新", "\"/更新\""},
  };
  for (const auto& c : cases) {
    StringSink sink;
    varrow::JsonWriter writer(sink, false);
    writer.String(c.text);
    EXPECT_EQ(sink.Utf8(), c.written);
  }

  StringSink sink;
  {
    varrow::JsonWriter writer(sink, false);
    // End with nothing open sets the error and writes nothing. The array begun afterwards is still
    // written in full.
    writer.End();
    EXPECT_TRUE(writer.Error());
    EXPECT_TRUE(sink.text.empty());
    writer.BeginArray();
    writer.BeginObject();
    writer.Key(u"k");
    writer.Number(-2, 0);
  }
  // Ending the writer closes what is open, innermost first.
  EXPECT_EQ(sink.Utf8(), "[{\"k\":-2e+00}]");
}

TEST(JsonWriter, ReaderReadsWhatTheWriterWrote) {
  StringSink sink;
  {
    varrow::JsonWriter writer(sink, true);
    writer.BeginObject();
    writer.Key(u"list");
    writer.BeginArray();
    writer.Number(0.25, 6);
    writer.String(u"q\"\\\n");
    writer.BeginObject();
    writer.End();
    writer.End();
    writer.Key(u"f");
    writer.Boolean(false);
  }
  EXPECT_EQ(Tokens(sink.text, 11), (std::vector<std::string>{"{", "key:list", "[", "num:0.25", "str:q\"\\\n", "{",
                                                              "}", "]", "key:f", "false", "}"}));
}

}  // namespace

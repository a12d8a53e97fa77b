/*
 * Checks the two halves of a comma-separated record format: the writer turns values into bytes
 * field by field until EndLine, and the reader hands the fields back in the order they are asked
 * for, with no regard to line ends. Text is held as Shift_JIS in the bytes and quoted. A read that
 * cannot convert its field returns false, keeps the caller's variable and still moves on, so a
 * caller must ask for fields in the order they were written.
 */
#include "core/reference/sequential_file.h"

#include <gtest/gtest.h>

#include <string>

#include "core/common/no_value.h"

namespace {

TEST(SequentialFile, WriterLaysOutLinesAsTheRuntimeDoes) {
  SequentialWriter out;
  out.Text("D10");
  out.Real(0.56);
  out.Int(-32768);
  out.Bool(true);
  out.EndLine();
  out.Real(kNoValue);
  out.Real(1e15);
  out.Real(0.00001);
  out.Real(-0.0);
  out.Bool(false);
  out.Text("");
  out.EndLine();
  out.Text("仮設");
  // A quote inside text would end the field, so it becomes an apostrophe; CR and LF become a space
  // each.
  out.Text("a\"b\r\nc");
  out.EndLine();
  EXPECT_EQ(out.Bytes(),
            "\"D10\",0.56,-32768,#TRUE#\r\n"
            "-1E+308,1E+15,1E-05,0,#FALSE#,\"\"\r\n"
            "\"\x89\xbc\x90\xdd\",\"a'b  c\"\r\n");
}

TEST(SequentialFile, ReaderTakesValueAfterValueWhateverTheLines) {
  SequentialReader in(
      "\"a, b\" , 2.6\r\n"
      "  -1E+308,.5,\"\x89\xbc\x90\xdd\"  junk ,#true#\n"
      "7 ,,#FALSE#\r"
      "\"unclosed, text\n"
      "1.5e3,False,-3\r\n");
  std::string text;
  int16_t i16 = 0;
  double real = 0;
  int16_t flag = 0;

  ASSERT_TRUE(in.ReadText(text));
  EXPECT_EQ(text, "a, b");
  ASSERT_TRUE(in.ReadInt16(i16));
  EXPECT_EQ(i16, 3);  // rounded to the nearest
  ASSERT_TRUE(in.ReadReal(real));
  EXPECT_EQ(real, kNoValue);
  ASSERT_TRUE(in.ReadReal(real));
  EXPECT_EQ(real, 0.5);
  ASSERT_TRUE(in.ReadText(text));
  EXPECT_EQ(text, "仮設");  // what follows the closing quote is dropped
  ASSERT_TRUE(in.ReadBool(flag));
  EXPECT_EQ(flag, -1);
  ASSERT_TRUE(in.ReadText(text));
  EXPECT_EQ(text, "7");  // a number read as text
  real = 9;
  EXPECT_FALSE(in.ReadReal(real));  // the empty value is used up, the variable kept
  EXPECT_EQ(real, 9);
  ASSERT_TRUE(in.ReadBool(flag));
  EXPECT_EQ(flag, 0);
  ASSERT_TRUE(in.ReadText(text));
  EXPECT_EQ(text, "unclosed, text");  // ends at its line, not at the next quote
  ASSERT_TRUE(in.ReadReal(real));
  EXPECT_EQ(real, 1500);
  ASSERT_TRUE(in.ReadBool(flag));
  EXPECT_EQ(flag, 0);
  int32_t i32 = 0;
  ASSERT_TRUE(in.ReadInt32(i32));
  EXPECT_EQ(i32, -3);
  EXPECT_TRUE(in.AtEnd());
  EXPECT_FALSE(in.ReadText(text));
  EXPECT_FALSE(in.ReadInt16(i16));
  EXPECT_EQ(text, "unclosed, text");
}

// Range matters as well as form: 32768 is too large for int16_t yet still a true flag, and 1e400
// overflows a double, so both reads fail.
TEST(SequentialFile, ValuesThatDoNotConvertLeaveTheVariable) {
  struct Case {
    const char* field;
    bool int16Ok;
    int16_t int16Value;
    bool flagOk;
    int16_t flagValue;
  } cases[] = {
      {"32767", true, 32767, true, -1},
      {"-32768", true, -32768, true, -1},
      {"32768", false, 5, true, -1},
      {"abc", false, 5, false, 5},
      {"\"12\"", true, 12, true, -1},
      {"0", true, 0, true, 0},
      {"#TRUE#", false, 5, true, -1},
      {"1e400", false, 5, false, 5},
      {"\x89\xbc", false, 5, false, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    int16_t v = 5;
    SequentialReader a(c.field);
    EXPECT_EQ(a.ReadInt16(v), c.int16Ok);
    EXPECT_EQ(v, c.int16Value);
    int16_t f = 5;
    // A second reader is needed because the first has already used up the field.
    SequentialReader b(c.field);
    EXPECT_EQ(b.ReadBool(f), c.flagOk);
    EXPECT_EQ(f, c.flagValue);
  }
}

}  // namespace

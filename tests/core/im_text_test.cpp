/*
 * Checks the text side of the input boxes: validating a typed number, turning values into text and
 * back, converting lengths between units, and filtering keys. The tests are tables of cases that
 * compare results exactly, including the Japanese messages. A marker for "no value" runs through
 * the conversions: it becomes empty text, and empty or unreadable text becomes the marker again.
 * The length test sets the global unit first, because kMLengthGlobal is resolved through it.
 */
#include "core/common/im_text.h"

#include <gtest/gtest.h>

namespace {

using namespace basImTextCheck;

TEST(NumericEntry, CodesAndMessages) {
  struct Case {
    const char* text;
    float minimum;
    float maximum;
    const char* pattern;
    int16_t code;
    const char* message;
  };
  // Blank input counts as out of range even where 0 is allowed, so it is not read as zero. The
  // limits in the message are written with the pattern of the box, which is why 0 and 100 appear
  // as 0.00 and 100.00. Both the full-width hyphen and the minus sign are accepted as a sign,
  // while a comma stays non-numeric in either width.
  const Case cases[] = {
      {"", 0, 100, "0.00", kOutOfRange, "勾配に範囲外の数値が入力されました。\r入力範囲：　0.00 ～ 100.00"},
      {"   ", 0, 100, "0.00", kOutOfRange, "勾配に範囲外の数値が入力されました。\r入力範囲：　0.00 ～ 100.00"},
      {"abc", 0, 100, "0.00", kNotNumeric, "勾配に数値以外の文字が入力されました。\r数値を入力してください。"},
      {"1,5", 0, 100, "0.00", kNotNumeric, "勾配に数値以外の文字が入力されました。\r数値を入力してください。"},
      {"12.345", 0, 100, "0.00", kTooManyDecimals, "勾配に有効桁以上の数値が入力されました。\r有効桁数：　小数第2位"},
      {"12.5", 0, 100, "0", kTooManyDecimals, "勾配に有効桁以上の数値が入力されました。\r有効桁数：　整数"},
      {"12.", 0, 100, "0", kNumericOk, ""},
      {"12.5 ", 0, 100, "0.0", kNumericOk, ""},  // trailing blanks are no decimals
      {"0.01", 0.01f, 1, "0.00", kNumericOk, ""},  // compared in single precision
      {"100", 0, 100, "0.00", kNumericOk, ""},
      {"0", 0, 100, "0.00", kNumericOk, ""},
      {"100.01", 0, 100, "0.00", kOutOfRange, "勾配に範囲外の数値が入力されました。\r入力範囲：　0.00 ～ 100.00"},
      {"-0.5", 0.01f, 99.99f, "#0.00", kOutOfRange, "勾配に範囲外の数値が入力されました。\r入力範囲：　0.01 ～ 99.99"},
      // Full width, as an input method gives it, is checked as ASCII.
      {"３．５", 0, 100, "0.00", kNumericOk, ""},
      {"１２", 0, 100, "0", kNumericOk, ""},
      {"－２", -10, 10, "0", kNumericOk, ""},
      {"−２", -10, 10, "0", kNumericOk, ""},
      {"＋1.5", 0, 10, "0.0", kNumericOk, ""},
      {"1２.５", 0, 100, "0.0", kNumericOk, ""},
      {"１．２３４", 0, 100, "0.00", kTooManyDecimals, "勾配に有効桁以上の数値が入力されました。\r有効桁数：　小数第2位"},
      {"２００", 0, 100, "0.00", kOutOfRange, "勾配に範囲外の数値が入力されました。\r入力範囲：　0.00 ～ 100.00"},
      {"３，５", 0, 100, "0.00", kNotNumeric, "勾配に数値以外の文字が入力されました。\r数値を入力してください。"},
      {"３ａ", 0, 100, "0.00", kNotNumeric, "勾配に数値以外の文字が入力されました。\r数値を入力してください。"},
      {"三", 0, 100, "0.00", kNotNumeric, "勾配に数値以外の文字が入力されました。\r数値を入力してください。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const NumericCheck check = EvaluateNumericText("勾配", c.text, c.minimum, c.maximum, c.pattern);
    EXPECT_EQ(check.code, c.code);
    EXPECT_EQ(check.message, c.message);
  }
}

TEST(BoxText, FormatAndReadBack) {
  // The second argument is the marker the value is compared with, and only a match gives empty
  // text. A true 0.0 is therefore still printed.
  EXPECT_EQ(FormatImText(kNoValue, kNoValue, "0.00"), "");
  EXPECT_EQ(FormatImText(int32_t{kNoValueInt16}, int32_t{kNoValueInt16}, "0"), "");
  EXPECT_EQ(FormatImText(0.0, kNoValue, "0.0"), "0.0");
  EXPECT_EQ(FormatImText(1.5, kNoValue, "0.00"), "1.50");
  EXPECT_EQ(FormatImText(int32_t{3}, int32_t{kNoValueInt16}, "0.00"), "3.00");

  struct Case {
    const char* text;
    int16_t integer;
    double real;
  };
  // An integer outside 16 bits gives the marker instead of wrapping: 40000 is lost as an integer
  // but kept as a double.
  const Case cases[] = {
      {"", kNoValueInt16, kNoValue},  {"12", 12, 12.0},        {"2.5", 2, 2.5},  // half to even
      {"3.5", 4, 3.5},                {"-7", -7, -7.0},         {"abc", kNoValueInt16, kNoValue},
      {"40000", kNoValueInt16, 40000.0}, {" 8 ", 8, 8.0},
      {"３．５", 4, 3.5},               {"－７", -7, -7.0},       {"３ａ", kNoValueInt16, kNoValue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextToInteger(c.text, kNoValueInt16), c.integer);
    EXPECT_EQ(TextToDouble(c.text, kNoValue), c.real);
  }
}

TEST(BoxText, Lengths) {
  // kMLengthGlobal stands for whatever this holds, so the expectations for that unit below rest on
  // metres.
  CurMLengthType = kMLengthM;
  struct Case {
    double mm;
    int16_t unit;
    const char* text;
  };
  // The unit also sets the decimals: two for m, one for cm, none for mm. So 1255 mm is 1.255 m and
  // prints as 1.26.
  const Case cases[] = {
      {1250, kMLengthM, "1.25"}, {1250, kMLengthCm, "125.0"}, {1250, kMLengthMm, "1250"},
      {1255, kMLengthM, "1.26"}, {kNoValue, kMLengthM, ""},    {1250, kMLengthGlobal, "1.25"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    int16_t unit = c.unit;
    EXPECT_EQ(MmToText(c.mm, unit), c.text);
  }

  // The unit goes in as global and comes back as the unit really used, so the caller can see how
  // the text was read.
  int16_t unit = kMLengthGlobal;
  MLength length = TextToMLength("1.234", unit);
  EXPECT_EQ(unit, kMLengthM);
  // 1.234 m is cut to the two decimals of metres, 1.23, before it becomes 1230 mm.
  EXPECT_DOUBLE_EQ(length.mm(), 1230.0);  // through the pattern of the unit
  unit = kMLengthCm;
  // One decimal for cm makes 12.35 into 12.4, hence 124 mm.
  EXPECT_DOUBLE_EQ(TextToMLength("12.35", unit).mm(), 124.0);
  EXPECT_TRUE(TextToMLength("", unit).IsNull());
  EXPECT_TRUE(TextToMLength("x", unit).IsNull());
}

TEST(BoxText, NumericKeys) {
  struct Case {
    int16_t key;
    int16_t shift;
    bool numeric;
  };
  // 47 and 58 lie just outside 48 to 57 and pin both ends of that range. Key 86 passes only
  // together with shift 2, the Ctrl state of the row after it.
  const Case cases[] = {
      {48, 0, true},  {57, 0, true},   {96, 0, true},   {105, 0, true}, {190, 0, true},
      {110, 0, true}, {86, 2, true},   {86, 0, false},  {67, 2, false},  // Ctrl+C
      {189, 0, false},  // minus
      {109, 0, false}, {47, 0, false}, {58, 0, false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsNumericKey(c.key, c.shift), c.numeric) << c.key << " " << c.shift;
}

}  // namespace

// Number, judgement and frame-side texts shared by the printed and the Word
// report. Stateless.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class CPrnCommonTools {
 public:
  // The value (never the no-value: callers write "" for it) with exactly
  // decimalDigits decimals (half away from zero), or its shortest text when
  // decimalDigits < 1, after blanks that put its point in column
  // spacesIntDigits + leftSpaces + 1; a text without a point is
  // right-aligned in spacesIntDigits + leftSpaces columns. A wider text
  // comes back as it is.
  static std::string MakeDigitsAppearance(double value, int16_t spacesIntDigits, int16_t decimalDigits,
                                          int16_t leftSpaces);
  // A field's number as both reports write it: "" for the no-value, else
  // MakeDigitsAppearance. A count passes with its type, so that its 16-bit
  // no-value -32768 is empty as well.
  static std::string FieldFormatText(double value, int16_t spacesIntDigits, int16_t decimalDigits,
                                     int16_t leftSpaces = 0);
  static std::string FieldFormatText(int16_t value, int16_t spacesIntDigits, int16_t decimalDigits,
                                     int16_t leftSpaces = 0);
  // A judgement that cannot be made, because an operand zero, negative or
  // without value left the check without its result: the same texts in
  // both renderings, the dash in the sign's place and, in the verdict's,
  // the dash with why.
  static constexpr const char* kNotJudgedSign = "－";
  static constexpr const char* kNotJudged = "－（値なし）";
  // Judgement codes: 1 "OK", 0 "OUT", anything else no judgement (kNotJudged).
  static std::string HanteiToString(int32_t Hantei);
  // The stored sign of a judgement code, kNotJudgedSign when not judged.
  static std::string FugouText(std::string_view fugou, int32_t Hantei);
  // Frame sides: 0 vertical, 1 horizontal, 2 both.
  static int16_t ToIndex(int32_t aWakuSideType);
  static std::string WakuSideTypeToSymbol(int32_t aWakuSideType);
  // Both sides are the horizontal frame in case 0, which has no vertical one.
  static std::string WakuSideTypeToString(int32_t aWakuSideType);
  static std::string WakuSideTypeToString2(int32_t aWakuSideType);
  static std::string GetHanteiText(int32_t ahantei, std::string_view okText, std::string_view outText,
                                   std::string_view errText);
  static double MinDbl(double value1, double value2) { return value1 < value2 ? value1 : value2; }
};

/*
 * Converts between the texts of input boxes and numbers or lengths, and judges a numeric entry.
 * Entered text goes through vb::NarrowNumeric before it is parsed. EvaluateNumericText answers
 * with a code and a message, while the TextTo functions quietly fall back to the default or to a
 * null length. The length functions resolve unit 0 to CurMLengthType and write it back to the
 * caller.
 */
#include "core/common/im_text.h"

#include <cstdio>

#include "platform/text/vb_number.h"

namespace basImTextCheck {

namespace {

// A single-precision limit as the decimal figure it was written as (0.01f
// is 0.01, not 0.0099999998).
double LimitAsDouble(float limit) {
  char buf[32];
  // Seven significant digits drop the binary tail: 0.1f widens to 0.100000001490116 but prints as
  // 0.1.
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(limit));
  return vb::ParseNumber(buf).value_or(limit);
}

}  // namespace

int16_t PatternDecimals(std::string_view pattern) {
  const auto point = pattern.rfind('.');
  // "#0.00" has 5 characters with the point at index 2, so 5 - 2 - 1 gives 2 decimals.
  return point == std::string_view::npos ? 0 : static_cast<int16_t>(pattern.size() - point - 1);
}

NumericCheck EvaluateNumericText(std::string_view itemName, std::string_view text, float minimum, float maximum,
                                 std::string_view pattern) {
  // Starts as kOutOfRange, so a blank entry and one outside the limits both reach the message
  // switch with that code.
  NumericCheck result;
  const std::string narrow = vb::NarrowNumeric(text);
  const std::string_view entry = vb::RTrim(narrow);
  if (!entry.empty()) {
    const auto number = vb::ParseNumber(entry);
    if (!number) {
      result.code = kNotNumeric;
    } else {
      // Single precision lets an entry equal to a limit pass: as a double, 0.01 lies above a
      // maximum of 0.01f.
      const float x = vb::CSng(*number);
      if (minimum <= x && x <= maximum) {
        const auto point = entry.rfind('.');
        const std::size_t entered = point == std::string_view::npos ? 0 : entry.size() - point - 1;
        // Counts the decimals as typed, trailing zeros included: "1.50" has two and fails the
        // pattern "0.0".
        if (static_cast<std::size_t>(PatternDecimals(pattern)) >= entered) {
          result.code = kNumericOk;
          return result;
        }
        result.code = kTooManyDecimals;
      }
    }
  }

  const std::string name(itemName);
  switch (result.code) {
    case kNotNumeric:
      result.message = name + "に数値以外の文字が入力されました。\r数値を入力してください。";
      break;
    case kOutOfRange:
      result.message = name + "に範囲外の数値が入力されました。\r入力範囲：　" +
                       vb::Format(LimitAsDouble(minimum), pattern) + " ～ " +
                       vb::Format(LimitAsDouble(maximum), pattern);
      break;
    default: {
      const int16_t allowed = PatternDecimals(pattern);
      result.message = name + "に有効桁以上の数値が入力されました。\r" +
                       (allowed == 0 ? std::string("有効桁数：　整数")
                                     : "有効桁数：　小数第" + std::to_string(allowed) + "位");
      break;
    }
  }
  return result;
}

std::string FormatImText(double value, double unsetValue, std::string_view pattern) {
  return value == unsetValue ? std::string() : vb::Format(value, pattern);
}

std::string FormatImText(int32_t value, int32_t unsetValue, std::string_view pattern) {
  return value == unsetValue ? std::string() : vb::Format(static_cast<double>(value), pattern);
}

int16_t TextToInteger(std::string_view text, int16_t defaultValue) {
  if (text.empty()) return defaultValue;
  return vb::CInt(vb::NarrowNumeric(text)).value_or(defaultValue);
}

double TextToDouble(std::string_view text, double defaultValue) {
  if (text.empty()) return defaultValue;
  return vb::ParseNumber(vb::NarrowNumeric(text)).value_or(defaultValue);
}

MLength TextToMLength(std::string_view text, int16_t& unit) {
  if (unit == kMLengthGlobal) unit = CurMLengthType;
  MLength length;
  if (text.empty()) return length;
  const auto number = vb::ParseNumber(vb::NarrowNumeric(text));
  if (!number) return length;
  // Rounds in the entry's unit before converting to millimetres: 1.234 in metres becomes 1.23 and
  // is held as 1230.
  length.setValue(unit, vb::RoundByPattern(*number, ProjectFormat::MLength(unit, 0)));
  return length;
}

std::string MmToText(double mm, int16_t& unit) {
  // Done before the no-value test, so the caller's unit is resolved even when the text comes back
  // empty.
  if (unit == kMLengthGlobal) unit = CurMLengthType;
  if (mm == kNoValue) return "";
  MLength length;
  length.Setmm(mm);
  return vb::Format(length.GetValue(unit), ProjectFormat::MLength(unit, 0));
}

bool IsNumericKey(int16_t keyCode, int16_t shift) {
  if (keyCode >= 48 && keyCode <= 57) return true;
  if (keyCode >= 96 && keyCode <= 105) return true;
  if (keyCode == 190 || keyCode == 110) return true;
  // Shift 2 is Ctrl alone; with Shift or Alt also down, the paste key is refused.
  return shift == 2 && keyCode == 86;
}

}  // namespace basImTextCheck

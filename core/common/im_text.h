// The text side of the input checks: numbers to box texts and back, with
// the no-value shown as an empty box, and the evaluation of a numeric entry
// with its message. Showing the message is the shell's (shell/im_text_check).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/common/mlength.h"

namespace basImTextCheck {

// Result codes of a numeric check.
enum NumericCheckCode : int16_t {
  kNumericOk = 0,
  kNotNumeric = 1,
  kOutOfRange = 2,  // also an empty entry
  kTooManyDecimals = 3,
};

struct NumericCheck {
  int16_t code = kOutOfRange;
  std::string message;  // empty for kNumericOk
};

// Decimals a display pattern allows: the characters after its last ".".
int16_t PatternDecimals(std::string_view pattern);

// Checks an entry for being numeric, within [minimum, maximum] compared in
// single precision, and no more precise than the pattern.
NumericCheck EvaluateNumericText(std::string_view itemName, std::string_view text, float minimum, float maximum,
                                 std::string_view pattern);

// Empty for the unset value, else the value in the pattern.
std::string FormatImText(double value, double unsetValue, std::string_view pattern);
std::string FormatImText(int32_t value, int32_t unsetValue, std::string_view pattern);

// The default for an empty text or one that is no number of the type.
int16_t TextToInteger(std::string_view text, int16_t defaultValue);
double TextToDouble(std::string_view text, double defaultValue);

// Lengths in a unit (0: the global unit, replaced in the caller's variable).
MLength TextToMLength(std::string_view text, int16_t& unit);
std::string MmToText(double mm, int16_t& unit);

// Digit keys, keypad digits, the decimal-point keys and Ctrl+V.
bool IsNumericKey(int16_t keyCode, int16_t shift);

}  // namespace basImTextCheck

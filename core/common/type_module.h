// Directed rounding, angle conversion and the number-to-text helpers that
// line up the columns of figures in reports and reference tables.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace TypeModule {

// Round toward +infinity / -infinity to `digits` decimals. The scaled value
// goes through its decimal text first, so 1.15 * 100 counts as 115 exactly.
// The no-value is not treated specially: callers test for it first.
double CeilDigits(double value, int16_t digits);
double FloorDigits(double value, int16_t digits);

double RadToDeg(double angle);
double DegToRad(double angle);
// |x| < 1; the callers handle the ratio 1 themselves.
double ArcSin(double x);

// Report column text: blanks in front until the part before the last "."
// (or the whole text) is `width` long; an empty text gives five blanks.
std::string AlignText(std::string_view text, int16_t width);
std::string AlignTextInt(int16_t value, int16_t width);
std::string AlignTextDbl(double value, int16_t width);

// Fixed-decimal text (half-to-even rounding, zero-filled) with the integer
// part padded to `integerWidth` and the minus sign in a fixed column.
std::string FormatDigits(double value, double unsetValue, int16_t signColumn, int16_t integerWidth,
                         int16_t decimals);
std::string FormatDigitsInt(int16_t value, int16_t unsetValue, int16_t signColumn, int16_t integerWidth);

}  // namespace TypeModule

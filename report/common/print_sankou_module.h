// Number texts of the printed and the Word report: fixed decimals with the
// integer part right-aligned in a number of positions, so that the decimal
// points of a column line up. The no-value of each type gives "".
#pragma once

#include <cstdint>
#include <string>

namespace PrintSankouModule {

// The value rounded half away from zero to d decimals ("0" and no point for
// d = 0), blanks in front so that the integer part, sign included, takes p
// positions; a longer integer part is written in full.
// (3.14159, 3, 2) -> "  3.14", (-1.5, 2, 1) -> "-1.5". NaN and infinities
// come out as vb::Format writes them.
std::string DigitsText(double value, int16_t p, int16_t d);
std::string DigitsTextInt(int16_t value, int16_t p, int16_t d);
std::string DigitsTextLong(int32_t value, int16_t p, int16_t d);

// The value cut down to n decimals, or rounded up with mode 1, as its
// shortest text: (1.21, 1, 1) -> "1.3", (1.29, 1, 0) -> "1.2". The scaled
// value goes through its decimal text, so 1.1 stays 1.1 on two decimals.
std::string CutDigits(double value, int16_t n, int16_t mode);

}  // namespace PrintSankouModule

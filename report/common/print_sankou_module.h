// Number texts of the printed and the Word report: fixed decimals with the
// integer part right-aligned in a number of positions, so that the decimal
// points of a column line up. The no-value of each type gives "".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace PrintSankouModule {

// What a report prints of a value that no picture shows as the runtime
// writes it: NaN and the infinities have the no-value's form, a value of
// 16 or more integer digits (the runtime's "1E+15") the picture's overflow
// form of stars, a value below 1e-4 ("1E-05") its fixed digits. Stored
// texts keep the runtime's own forms; only the report notation asks here.
bool Shows(double value);  // finite and fewer than 16 integer digits
// The overflow form of a picture `width` characters wide: that many stars,
// at least four.
std::string Overflow(int width);
// The runtime's text of a value (15 significant digits) as a report prints
// it: a value below 1e-4 in fixed notation to at most 15 places (1e-6 ->
// "0.000001"), "****" from 1e15 on, "" for NaN and the infinities.
std::string NumberText(double value);
// vb::Format(value, picture) as a report prints it: "" for NaN and the
// infinities, the picture's width of stars from 1e15 on.
std::string PictureText(double value, std::string_view picture);

// The value rounded half away from zero to d decimals ("0" and no point for
// d = 0), blanks in front so that the integer part, sign included, takes p
// positions; a longer integer part is written in full.
// (3.14159, 3, 2) -> "  3.14", (-1.5, 2, 1) -> "-1.5". A value that Shows
// not: "" for NaN and the infinities, else the p.d picture's width of stars.
std::string DigitsText(double value, int16_t p, int16_t d);
std::string DigitsTextInt(int16_t value, int16_t p, int16_t d);
std::string DigitsTextLong(int32_t value, int16_t p, int16_t d);

// The value cut down to n decimals, or rounded up with mode 1, as its
// shortest text: (1.21, 1, 1) -> "1.3", (1.29, 1, 0) -> "1.2". The scaled
// value goes through its decimal text, so 1.1 stays 1.1 on two decimals.
// Written as NumberText writes it.
std::string CutDigits(double value, int16_t n, int16_t mode);

}  // namespace PrintSankouModule

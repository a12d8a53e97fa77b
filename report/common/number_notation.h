// The report notation both renderings write their numbers in ([4.2],
// [fmt P], ...): every text builder, printed filler and Word writer takes
// a value's text from here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace notation {

// The real notations take the value with its type: a 16-bit -32768 and a
// 32-bit -2147483648 are no value like -1e308.
// None prints the runtime's machine forms (PrintSankouModule::Shows): NaN
// and infinities print as the no-value, 1e15 and beyond as stars in the
// picture's width ("****" at the least), values below 1e-4 in fixed digits.

// [i.d]: rounded to d decimals, the part before the point at least i wide;
// no value: five blanks.
std::string Dec(double value, int16_t i, int16_t d);
std::string Dec(int16_t value, int16_t i, int16_t d);
std::string Dec(int32_t value, int16_t i, int16_t d);
// [i.d /k]: the same digits, the part before the point padded to k (0: no
// blanks); no value: five blanks.
std::string DecK(double value, int16_t i, int16_t d, int16_t k);
std::string DecK(int16_t value, int16_t i, int16_t d, int16_t k);
std::string DecK(int32_t value, int16_t i, int16_t d, int16_t k);
// [i.d raw]: DigitsText alone; no value: "".
std::string DecRaw(double value, int16_t i, int16_t d);
std::string DecRaw(int16_t value, int16_t i, int16_t d);
std::string DecRaw(int32_t value, int16_t i, int16_t d);
// [int i.d], [long i.d]: the integer notations; no value: five blanks.
std::string IntDec(int16_t value, int16_t i, int16_t d);
std::string LongDec(int32_t value, int16_t i, int16_t d);
// [cut p], [up p]: cut down or rounded up to p decimals; no value: "".
std::string Cut(double value, int16_t p);
std::string Up(double value, int16_t p);
// [AlignTextInt n], [AlignTextDbl n]: the number's own text padded to n
// before the point; no value: five blanks.
std::string AlignInt(int16_t value, int16_t n);
std::string AlignDbl(double value, int16_t n);
// [fmt P]: the picture P ("0.00", "0.0#", ".00", "0"); no value: "".
std::string Fmt(double value, std::string_view picture);
std::string Fmt(int16_t value, std::string_view picture);
std::string Fmt(int32_t value, std::string_view picture);
// [fmt P /k]: [fmt P] padded to k before the point; no value (an empty
// text): five blanks.
std::string FmtK(double value, std::string_view picture, int16_t k);
std::string FmtK(int16_t value, std::string_view picture, int16_t k);
std::string FmtK(int32_t value, std::string_view picture, int16_t k);
// [fmt P /k] of a text a writer puts in the number's place.
std::string FmtK(std::string_view text, int16_t k);
// [str]: the plain decimal text (15 significant digits); no value: "".
std::string Str(double value);
std::string Str(int16_t value);
std::string Str(int32_t value);
// A computed value rounded to d decimals by its text and read back; the
// no-value stays the no-value.
double Rounded(double value, int16_t d);

}  // namespace notation

// Number <-> text conversions with the rules of the design's runtime.
//
// Every stored value of the program passes through these functions: a
// computed quantity is formatted with its display pattern and read back
// (RoundByPattern), so the last digit of every figure is decided here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vb {

// Pattern format ("0.00", "#0.00", "##0.000", "#####0", "0", "#,##0.0").
// '0' is a digit that always shows, '#' one that shows only when needed,
// ',' in the integer part groups thousands, other characters are copied.
// The value is taken as its decimal text of 15 significant digits and
// rounded half away from zero on that text (1.005 -> "1.01" with "0.00");
// digits past the 15th are zeros. Integer digits beyond the placeholders
// all show. A "." in the pattern always shows ("#0." -> "12.", "#.##" ->
// ".5"). A negative value that rounds to zero keeps its sign ("-0.00");
// -0.0 has none. An empty pattern gives CStr(value); NaN and infinities
// give "NaN", "Inf", "-Inf".
std::string Format(double value, std::string_view pattern);

// General format: the shortest text of at most 15 significant digits, with
// no leading blank; exponent form "1E+15", "-1E+308", "1.5E-05" when the
// decimal exponent is 15 or more or below -4 (0.0001 -> "0.0001",
// 0.00001 -> "1E-05"). -0.0 gives "0"; NaN and infinities as in Format.
std::string CStr(double value);
std::string CStr(int32_t value);

// Round half to even to `digits` decimals, decided on the decimal text of
// 15 significant digits (0.125 -> 0.12, 0.375 -> 0.38, 2.675 -> 2.68): the
// nearest double of the rounded text. Negative digits count as 0; a zero
// result is +0; NaN and infinities come back as they are.
double Round(double value, int digits = 0);

// The number a text stands for, as the runtime accepts numbers: leading and
// trailing blanks (spaces, tabs), an optional sign, digits with at most one
// "." and at least one digit, an optional exponent ("E" or "D", either case,
// optional sign, at least one digit). No value otherwise, nor beyond the
// range of a double; a value too small for one reads as 0. Zero is always
// +0, so "-0" never reaches a file as -0.0.
std::optional<double> ParseNumber(std::string_view text);
bool IsNumeric(std::string_view text);

// The text with the full-width digits, point and signs an input method gives
// ("３．５", "－２", "−２") in their ASCII forms; everything else unchanged.
std::string NarrowNumeric(std::string_view text);

// The value of a pattern-formatted quantity read back as a real: the
// rounding every calculation applies before it stores a result. Grouping
// commas are ignored; when literal characters leave no number (or the value
// is NaN or infinite) the value comes back unchanged. Zero is +0.
// Decided on the scaled number itself wherever the text cannot differ, so
// most values never become a text.
double RoundByPattern(double value, std::string_view pattern);
// RoundByPattern with "0" (decimals 0 or less) or "0." and that many '0's.
double RoundByDecimals(double value, int decimals);
// Takes both roundings through the text for every value: the route the
// direct one must match, for checks that compare whole calculations.
void SetRoundingThroughText(bool on);

// 16- and 32-bit conversions: half to even on the value itself (2.5 -> 2,
// -32768.5 -> -32768), no value beyond the range or for NaN. The text forms
// read the text with ParseNumber first.
std::optional<int16_t> CInt(double value);
std::optional<int32_t> CLng(double value);
std::optional<int16_t> CInt(std::string_view text);
std::optional<int32_t> CLng(std::string_view text);

// Single precision, for the comparisons the design makes in it.
inline float CSng(double value) { return static_cast<float>(value); }

// Equal texts when ASCII letters are taken without regard to case; other
// bytes (the Japanese ones among them) must match exactly.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// Blanks (spaces only, as the runtime trims them).
std::string_view Trim(std::string_view text);
std::string_view LTrim(std::string_view text);
std::string_view RTrim(std::string_view text);

}  // namespace vb

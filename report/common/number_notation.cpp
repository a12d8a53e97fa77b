/*
 * Turns numbers into report text: a PrintSankouModule routine makes the digits, and the aligning
 * forms then pass them to TypeModule for placing. Most integer overloads first go through Real to
 * a double and share its rule for a missing value; DecRaw, IntDec, LongDec and AlignInt keep the
 * integer type and leave that value to the routine they call. No state is kept between calls.
 */
#include "report/common/number_notation.h"

#include <algorithm>

#include "core/common/no_value.h"
#include "core/common/type_module.h"
#include "platform/text/vb_number.h"
#include "report/common/print_sankou_module.h"

namespace notation {

namespace {

// The typed no-values read as the real one, so that one rule serves all.
double Real(int16_t value) { return value == kNoValueInt16 ? kNoValue : value; }
// A double holds every 32-bit integer exactly, so the detour through it loses no digits.
double Real(int32_t value) { return value == kNoValueInt32 ? kNoValue : value; }

}  // namespace

std::string Dec(double value, int16_t i, int16_t d) { return DecK(value, i, d, i); }
std::string Dec(int16_t value, int16_t i, int16_t d) { return Dec(Real(value), i, d); }
std::string Dec(int32_t value, int16_t i, int16_t d) { return Dec(Real(value), i, d); }

// Stars with k = 5 and i = 3 get 2 blanks in front; i = 0 counts as one place and gives 4. With k
// below i the count is held at 0, since a negative one cast to size_t would ask for a huge string.
std::string DecK(double value, int16_t i, int16_t d, int16_t k) {
  const std::string text = PrintSankouModule::DigitsText(value, i, d);
  // Stars have no point to line up by: the blanks of k before the i places.
  if (!text.empty() && text.front() == '*') return std::string(static_cast<std::size_t>(std::max(k - std::max<int>(i, 1), 0)), ' ') + text;
  return TypeModule::AlignText(text, k);
}
std::string DecK(int16_t value, int16_t i, int16_t d, int16_t k) { return DecK(Real(value), i, d, k); }
std::string DecK(int32_t value, int16_t i, int16_t d, int16_t k) { return DecK(Real(value), i, d, k); }

// The digits without padding, so columns do not line up by themselves.
std::string DecRaw(double value, int16_t i, int16_t d) { return PrintSankouModule::DigitsText(value, i, d); }
std::string DecRaw(int16_t value, int16_t i, int16_t d) { return PrintSankouModule::DigitsTextInt(value, i, d); }
std::string DecRaw(int32_t value, int16_t i, int16_t d) { return PrintSankouModule::DigitsTextLong(value, i, d); }

// Aligned within i itself, with no separate k as in DecK.
std::string IntDec(int16_t value, int16_t i, int16_t d) {
  return TypeModule::AlignText(PrintSankouModule::DigitsTextInt(value, i, d), i);
}
std::string LongDec(int32_t value, int16_t i, int16_t d) {
  return TypeModule::AlignText(PrintSankouModule::DigitsTextLong(value, i, d), i);
}

// Cut and Up differ only in the last argument, which picks the mode of CutDigits.
std::string Cut(double value, int16_t p) { return PrintSankouModule::CutDigits(value, p, 0); }
std::string Up(double value, int16_t p) { return PrintSankouModule::CutDigits(value, p, 1); }

std::string AlignInt(int16_t value, int16_t n) { return TypeModule::AlignTextInt(value, n); }
// A missing value becomes empty text before aligning, so it still goes through AlignText.
std::string AlignDbl(double value, int16_t n) {
  return TypeModule::AlignText(value == kNoValue ? std::string() : PrintSankouModule::NumberText(value), n);
}

// The test comes first because kNoValue is itself a double and would otherwise reach the picture
// as a number.
std::string Fmt(double value, std::string_view picture) {
  return value == kNoValue ? std::string() : PrintSankouModule::PictureText(value, picture);
}
std::string Fmt(int16_t value, std::string_view picture) { return Fmt(Real(value), picture); }
std::string Fmt(int32_t value, std::string_view picture) { return Fmt(Real(value), picture); }

// Fmt returns text, so the outer call picks the string_view overload below and does not recurse.
std::string FmtK(double value, std::string_view picture, int16_t k) { return FmtK(Fmt(value, picture), k); }
std::string FmtK(int16_t value, std::string_view picture, int16_t k) { return FmtK(Real(value), picture, k); }
std::string FmtK(int32_t value, std::string_view picture, int16_t k) { return FmtK(Real(value), picture, k); }
std::string FmtK(std::string_view text, int16_t k) { return TypeModule::AlignText(text, k); }

std::string Str(double value) { return value == kNoValue ? std::string() : PrintSankouModule::NumberText(value); }
std::string Str(int16_t value) { return Str(Real(value)); }
std::string Str(int32_t value) { return Str(Real(value)); }

// Returns a number, not text: d = 2 rounds by the pattern "0.00", and d of 0 or less by "0", which
// also keeps a negative d out of the size_t cast.
double Rounded(double value, int16_t d) {
  // Passed on unrounded, so that a later comparison with kNoValue still matches.
  if (value == kNoValue) return kNoValue;
  return vb::RoundByPattern(value, d > 0 ? "0." + std::string(static_cast<std::size_t>(d), '0') : std::string("0"));
}

}  // namespace notation

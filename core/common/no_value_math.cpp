/*
 * Guards the rounding helpers: only a finite value that is set reaches them, and the no-value, inf
 * or NaN comes back as kNoValue.
 */
#include "core/common/no_value_math.h"

#include "platform/text/vb_number.h"

namespace NoValueMath {

double R(double x, int n) { return Usable(x) ? vb::RoundByDecimals(x, n) : kNoValue; }

double RoundTo(double x, std::string_view pattern) { return Usable(x) ? vb::RoundByPattern(x, pattern) : kNoValue; }

double Up(double x, int n) { return Usable(x) ? TypeModule::CeilDigits(x, static_cast<int16_t>(n)) : kNoValue; }

double Down(double x, int n) { return Usable(x) ? TypeModule::FloorDigits(x, static_cast<int16_t>(n)) : kNoValue; }

}  // namespace NoValueMath

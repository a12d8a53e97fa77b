// Arithmetic on values that may have no value. A result is the no-value
// whenever an operand has none, a divisor is zero or the formula gives no
// finite number, so one missing input never turns into a figure and a
// degenerate geometry never produces inf or NaN. Rounding passes the
// no-value through.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "core/common/no_value.h"
#include "core/common/type_module.h"

namespace NoValueMath {

inline bool Has(double v) { return v != kNoValue; }
inline bool Has(int16_t v) { return v != kNoValueInt16; }
inline bool AllHave(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return Has(v); });
}
// A value that can be rounded or stored: it has a value and is finite.
inline bool Usable(double v) { return Has(v) && std::isfinite(v); }

// f() when every operand has a value and the result is finite.
template <class F>
double Q(std::initializer_list<double> operands, F f) {
  for (double v : operands)
    if (!Has(v)) return kNoValue;
  const double r = f();
  return std::isfinite(r) ? r : kNoValue;
}
// A divisor for Q: x itself, or no value when it is 0.
inline double NZ(double x) { return x == 0 ? kNoValue : x; }
// num / den; none for a zero divisor.
inline double Quot(double num, double den) { return Has(num) && Has(den) && den != 0 ? num / den : kNoValue; }
// The sum of stored values; none when one has none.
inline double Sum(std::initializer_list<double> values) {
  double s = 0;
  for (double v : values) {
    if (!Has(v)) return kNoValue;
    s += v;
  }
  return s;
}
// x when x <= c, else c (an upper limit of the design).
inline double Min(double x, double c) { return Has(x) && x > c ? c : x; }

// Rounded as the display pattern with n decimals rounds (half away from
// zero on the decimal text), or as the pattern itself; and the directed
// roundings up and down to n decimals.
double R(double x, int n);
double RoundTo(double x, std::string_view pattern);
double Up(double x, int n);
double Down(double x, int n);

// Trigonometry in degrees, through the shared pi.
inline double SinDeg(double deg) { return std::sin(TypeModule::DegToRad(deg)); }
inline double CosDeg(double deg) { return std::cos(TypeModule::DegToRad(deg)); }
inline double TanDeg(double deg) { return std::tan(TypeModule::DegToRad(deg)); }

// A size in millimetres as metres; a 16-bit count as a real operand.
inline double Metres(double mm) { return Has(mm) ? mm / 1000 : kNoValue; }
inline double Num(int16_t n) { return Has(n) ? static_cast<double>(n) : kNoValue; }

}  // namespace NoValueMath

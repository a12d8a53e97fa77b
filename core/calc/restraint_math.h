// Arithmetic of the restraint-force calculation on values that may have
// no value: every helper gives the no-value when an operand has none, when
// a divisor is zero or when the result is not finite, so a degenerate
// geometry leaves its results blank instead of producing inf or NaN.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "core/common/no_value.h"
#include "core/common/type_module.h"
#include "platform/text/vb_number.h"

namespace restraint {

inline bool Set(double v) { return v != kNoValue; }
inline bool Set(int16_t v) { return v != kNoValueInt16; }

inline bool AllSet(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return Set(v); });
}

// A value rounded to a display pattern, as it is stored.
inline double Rounded(double v, const char* pattern) {
  if (!Set(v) || !std::isfinite(v)) return kNoValue;
  return vb::RoundByPattern(v, pattern);
}

// Forces, weights and components: two decimals ("##0.00"); the lengths'
// "#0.00" rounds the same.
inline double R2(double v) { return Rounded(v, "##0.00"); }

inline double Floor2(double v) { return Set(v) && std::isfinite(v) ? TypeModule::FloorDigits(v, 2) : kNoValue; }

inline double Ceil1(double v) { return Set(v) && std::isfinite(v) ? TypeModule::CeilDigits(v, 1) : kNoValue; }

// num / den; none for a zero divisor.
inline double Quot(double num, double den) {
  if (!Set(num) || !Set(den) || den == 0) return kNoValue;
  return num / den;
}

// Sum of stored values; none when one has none.
inline double Sum(std::initializer_list<double> values) {
  double s = 0;
  for (double v : values) {
    if (!Set(v)) return kNoValue;
    s += v;
  }
  return s;
}

inline double SinDeg(double deg) { return std::sin(TypeModule::DegToRad(deg)); }
inline double CosDeg(double deg) { return std::cos(TypeModule::DegToRad(deg)); }
inline double TanDeg(double deg) { return std::tan(TypeModule::DegToRad(deg)); }

// A millimetre size in metres.
inline double Metres(double mm) { return Set(mm) ? mm / 1000 : kNoValue; }

}  // namespace restraint

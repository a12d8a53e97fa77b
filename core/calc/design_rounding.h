// Rounding and no-value rules of the member designs.
//
// R(x, n) rounds as the display format with n decimals does (half away from
// zero on the decimal text), Up and Down are the directed roundings. All
// three pass the no-value through, so one missing input leaves every value
// computed from it without a value.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "core/common/no_value.h"

namespace DesignRounding {

inline bool Has(double v) { return v != kNoValue; }

double R(double x, int n);
double Up(double x, int n);
double Down(double x, int n);

// A divisor for Q: x itself, or no value when it is 0.
inline double NZ(double x) { return x == 0 ? kNoValue : x; }

// f() when every input has a value and the result is a finite number, else
// no value: a formula never turns a missing input or a zero divisor into a
// figure.
template <class F>
double Q(std::initializer_list<double> inputs, F f) {
  for (double v : inputs)
    if (!Has(v)) return kNoValue;
  const double r = f();
  return std::isfinite(r) ? r : kNoValue;
}

// x when x <= c, else c (the upper limits of the design).
inline double Min(double x, double c) { return Has(x) && x > c ? c : x; }

}  // namespace DesignRounding

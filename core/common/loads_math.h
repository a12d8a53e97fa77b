// Arithmetic of the load and member-force stages: the shared no-value
// arithmetic under the names the load code uses.
#pragma once

#include "core/common/no_value_math.h"

namespace loads {

using NoValueMath::CosDeg;
using NoValueMath::Metres;
using NoValueMath::Num;
using NoValueMath::SinDeg;
using NoValueMath::TanDeg;

inline bool Set(double v) { return NoValueMath::Has(v); }
inline bool Set(int16_t v) { return NoValueMath::Has(v); }

// f() when every operand is set and the result is finite, else no value.
template <class F>
double Calc(std::initializer_list<double> operands, F f) {
  return NoValueMath::Q(operands, f);
}

// Stored as the display pattern with n decimals rounds it.
inline double Round(double v, int n) { return NoValueMath::R(v, n); }
template <class F>
double Rounded(int n, std::initializer_list<double> operands, F f) {
  return Round(Calc(operands, f), n);
}

}  // namespace loads

// Arithmetic of the restraint-force calculation: the shared no-value
// arithmetic, and the roundings its stored values use.
#pragma once

#include "core/common/no_value_math.h"

namespace restraint {

using NoValueMath::Metres;
using NoValueMath::Quot;
using NoValueMath::Sum;
using NoValueMath::TanDeg;
using NoValueMath::CosDeg;
using NoValueMath::SinDeg;

inline bool Set(double v) { return NoValueMath::Has(v); }
inline bool Set(int16_t v) { return NoValueMath::Has(v); }
inline bool AllSet(std::initializer_list<double> values) { return NoValueMath::AllHave(values); }

// A value rounded to a display pattern, as it is stored.
inline double Rounded(double v, const char* pattern) { return NoValueMath::RoundTo(v, pattern); }
// Forces, weights and components: two decimals ("##0.00"); the lengths'
// "#0.00" rounds the same.
inline double R2(double v) { return NoValueMath::R(v, 2); }
inline double Floor2(double v) { return NoValueMath::Down(v, 2); }
inline double Ceil1(double v) { return NoValueMath::Up(v, 1); }

}  // namespace restraint

// Arithmetic of the load and member-force stages on values that may have
// no value: a stored result is the no-value whenever an operand has none or
// the formula gives no finite number (a zero spacing, a flat angle), so one
// missing input never turns into a figure.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "core/calc/design_rounding.h"
#include "core/common/no_value.h"
#include "core/common/type_module.h"

namespace loads {

inline bool Set(double v) { return v != kNoValue; }
inline bool Set(int16_t v) { return v != kNoValueInt16; }

// A 16-bit count as a real operand.
inline double Num(int16_t n) { return Set(n) ? static_cast<double>(n) : kNoValue; }
// A size in millimetres as metres.
inline double Metres(double mm) { return Set(mm) ? mm / 1000 : kNoValue; }

// f() when every operand is set and the result is finite, else no value.
template <class F>
double Calc(std::initializer_list<double> operands, F f) {
  return DesignRounding::Q(operands, f);
}

// Stored as the display pattern with n decimals rounds it.
inline double Round(double v, int n) { return DesignRounding::R(v, n); }
template <class F>
double Rounded(int n, std::initializer_list<double> operands, F f) {
  return Round(Calc(operands, f), n);
}

inline double SinDeg(double deg) { return std::sin(TypeModule::DegToRad(deg)); }
inline double CosDeg(double deg) { return std::cos(TypeModule::DegToRad(deg)); }
inline double TanDeg(double deg) { return std::tan(TypeModule::DegToRad(deg)); }

}  // namespace loads

/*
 * Screens out missing and non-finite inputs before any rounding runs, then hands the number to
 * text-pattern rounding or to a directed digit helper.
 */
#include "core/calc/design_rounding.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "core/common/type_module.h"
#include "platform/text/vb_number.h"

namespace DesignRounding {

namespace {

bool Usable(double x) { return Has(x) && std::isfinite(x); }

}  // namespace

double R(double x, int n) {
  if (!Usable(x)) return kNoValue;
  // n = 2 builds "0.00"; zero or a negative n builds "0", a whole number.
  const std::string pattern = n <= 0 ? std::string("0") : "0." + std::string(static_cast<std::size_t>(n), '0');
  return vb::RoundByPattern(x, pattern);
}

double Up(double x, int n) { return Usable(x) ? TypeModule::CeilDigits(x, static_cast<int16_t>(n)) : kNoValue; }

double Down(double x, int n) { return Usable(x) ? TypeModule::FloorDigits(x, static_cast<int16_t>(n)) : kNoValue; }

}  // namespace DesignRounding

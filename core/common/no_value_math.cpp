#include "core/common/no_value_math.h"

#include <cstddef>
#include <string>

#include "platform/text/vb_number.h"

namespace NoValueMath {

double R(double x, int n) {
  if (!Usable(x)) return kNoValue;
  const std::string pattern = n <= 0 ? std::string("0") : "0." + std::string(static_cast<std::size_t>(n), '0');
  return vb::RoundByPattern(x, pattern);
}

double RoundTo(double x, std::string_view pattern) { return Usable(x) ? vb::RoundByPattern(x, pattern) : kNoValue; }

double Up(double x, int n) { return Usable(x) ? TypeModule::CeilDigits(x, static_cast<int16_t>(n)) : kNoValue; }

double Down(double x, int n) { return Usable(x) ? TypeModule::FloorDigits(x, static_cast<int16_t>(n)) : kNoValue; }

}  // namespace NoValueMath

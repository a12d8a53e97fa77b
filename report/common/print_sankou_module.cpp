#include "report/common/print_sankou_module.h"

#include <algorithm>

#include "core/common/no_value.h"
#include "core/common/type_module.h"
#include "platform/text/vb_number.h"

namespace PrintSankouModule {

std::string DigitsText(double value, int16_t p, int16_t d) {
  if (value == kNoValue) return "";
  const std::string s = vb::CStr(vb::ParseNumber(vb::CStr(value)).value_or(value));
  const auto point = s.find('.');
  const int a = static_cast<int>(point == std::string::npos ? s.size() : point);
  // The blanks of the picture stand in front of the whole number, its sign
  // included, so that negative values line up with the positive ones.
  const int blanks = std::clamp(p - a, 0, std::max(p - 1, 0));
  std::string picture(static_cast<std::size_t>(std::max(p - 1 - blanks, 0)), '#');
  picture += d != 0 ? "0." + std::string(static_cast<std::size_t>(d > 0 ? d : 0), '0') : "0";
  return std::string(static_cast<std::size_t>(blanks), ' ') + vb::Format(vb::ParseNumber(s).value_or(value), picture);
}

std::string DigitsTextInt(int16_t value, int16_t p, int16_t d) {
  return value == kNoValueInt16 ? "" : DigitsText(value, p, d);
}

std::string DigitsTextLong(int32_t value, int16_t p, int16_t d) {
  return value == kNoValueInt32 ? "" : DigitsText(static_cast<double>(value), p, d);
}

std::string CutDigits(double value, int16_t n, int16_t mode) {
  if (value == kNoValue) return "";
  return vb::CStr(mode == 1 ? TypeModule::CeilDigits(value, n) : TypeModule::FloorDigits(value, n));
}

}  // namespace PrintSankouModule

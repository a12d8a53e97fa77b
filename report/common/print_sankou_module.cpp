#include "report/common/print_sankou_module.h"

#include <algorithm>
#include <cmath>

#include "core/common/no_value.h"
#include "core/common/type_module.h"
#include "platform/text/vb_number.h"

namespace PrintSankouModule {

namespace {

// From here the runtime's 15 significant digits need an exponent.
constexpr double kSixteenDigits = 999999999999999.5;

}  // namespace

bool Shows(double value) { return std::isfinite(value) && std::fabs(value) < kSixteenDigits; }

std::string Overflow(int width) { return std::string(static_cast<std::size_t>(std::max(width, 4)), '*'); }

std::string NumberText(double value) {
  if (!std::isfinite(value)) return "";
  if (!Shows(value)) return Overflow(4);
  std::string s = vb::CStr(value);
  if (s.find('E') == std::string::npos) return s;
  // Below 1e-4: the fixed digits, rounded at the 15th place.
  s = vb::Format(value, "0.###############");
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

std::string PictureText(double value, std::string_view picture) {
  if (picture.empty()) return NumberText(value);
  if (!std::isfinite(value)) return "";
  if (!Shows(value)) return Overflow(static_cast<int>(picture.size()));
  return vb::Format(value, picture);
}

std::string DigitsText(double value, int16_t p, int16_t d) {
  if (value == kNoValue || !std::isfinite(value)) return "";
  if (!Shows(value)) return Overflow(std::max<int>(p, 1) + (d > 0 ? d + 1 : 0));
  const std::string s = vb::CStr(vb::ParseNumber(vb::CStr(value)).value_or(value));
  const auto point = s.find('.');
  int a = static_cast<int>(point == std::string::npos ? s.size() : point);
  // "1E-05" stands for 0.00001: "0" or "-0" before the point.
  if (s.find('E') != std::string::npos) a = s[0] == '-' ? 2 : 1;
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
  if (!Shows(value)) return NumberText(value);
  return NumberText(mode == 1 ? TypeModule::CeilDigits(value, n) : TypeModule::FloorDigits(value, n));
}

}  // namespace PrintSankouModule

/*
 * Rounds in a fixed direction, converts angles and builds padded number texts for columns. The
 * directed roundings scale the value, clean it through its decimal text, then apply floor and
 * scale back. The AlignText family pads in front of the digits as they are, while the FormatDigits
 * pair also places the minus sign in a column.
 */
#include "core/common/type_module.h"

#include <cmath>

#include "core/common/no_value.h"
#include "core/shared_state.h"
#include "platform/text/vb_number.h"

namespace TypeModule {

namespace {

// value * 10^digits with the binary noise removed through its decimal text.
double ScaledThroughText(double value, float scale) {
  const double v = value * scale;
  return vb::ParseNumber(vb::CStr(v)).value_or(v);
}

const std::string kFiveBlanks = "     ";

}  // namespace

double CeilDigits(double value, int16_t digits) {
  const float scale = static_cast<float>(std::pow(10.0, digits));
  // Negating around floor gives a ceiling: 1.231 to 2 decimals goes 123.1, 124, 1.24, and -1.231
  // becomes -1.23.
  return -std::floor(-ScaledThroughText(value, scale)) / scale;
}

double FloorDigits(double value, int16_t digits) {
  const float scale = static_cast<float>(std::pow(10.0, digits));
  return std::floor(ScaledThroughText(value, scale)) / scale;
}

double RadToDeg(double angle) { return angle * 180.0 / Pi; }
double DegToRad(double angle) { return angle * Pi / 180.0; }
// Uses asin x = atan(x / sqrt(1 - x * x)); beyond 1 in magnitude the root is NaN, and so is the
// result.
double ArcSin(double x) { return std::atan(x / std::sqrt(1.0 - x * x)); }

// Characters, not bytes: a report text counts "―" or "モルタル" as one
// column a character, as the column it lines up with does.
static std::size_t CharacterCount(std::string_view text) {
  std::size_t n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts each
  // character once.
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

std::string AlignText(std::string_view text, int16_t width) {
  if (text.empty()) return kFiveBlanks;
  std::string s(vb::LTrim(text));
  const auto point = s.rfind('.');
  const std::size_t lead = CharacterCount(point == std::string::npos ? std::string_view(s) : std::string_view(s).substr(0, point));
  // "12.5" at width 4 has a lead of 2 and gets two blanks; a longer text is kept whole.
  if (width > 0 && lead < static_cast<std::size_t>(width)) s.insert(0, static_cast<std::size_t>(width) - lead, ' ');
  return s;
}

std::string AlignTextInt(int16_t value, int16_t width) {
  if (value == kNoValueInt16) return kFiveBlanks;
  return AlignText(std::to_string(value), width);
}

std::string AlignTextDbl(double value, int16_t width) {
  if (value == kNoValue) return kFiveBlanks;
  return AlignText(vb::CStr(value), width);
}

std::string FormatDigits(double value, double unsetValue, int16_t signColumn, int16_t integerWidth,
                         int16_t decimals) {
  if (value == unsetValue) return "";
  const bool negative = value < 0;
  if (negative) value = -value;

  // The number text carries no trailing zeros, so 2.5 with 2 decimals is filled up to "2.50"
  // below.
  std::string s = vb::CStr(vb::Round(value, decimals));
  if (decimals > 0) {
    const auto point = s.find('.');
    if (point == std::string::npos) {
      s += '.' + std::string(static_cast<std::size_t>(decimals), '0');
    } else {
      const std::size_t have = s.size() - point - 1;
      if (have < static_cast<std::size_t>(decimals)) s.append(static_cast<std::size_t>(decimals) - have, '0');
    }
  }

  // 1-based position of the point, or one past the end without decimals.
  const auto point = s.find('.');
  const int p = decimals > 0 && point != std::string::npos ? static_cast<int>(point) + 1 : static_cast<int>(s.size()) + 1;
  bool signPlaced = false;
  for (int i = p; i <= integerWidth; ++i) {
    // Padding grows leftwards and the sign replaces one blank: -1.5 with signColumn 3,
    // integerWidth 4 and 2 decimals gives "-  1.50".
    if (negative && !signPlaced && i - 1 >= signColumn) {
      s.insert(0, 1, '-');
      signPlaced = true;
    } else {
      s.insert(0, 1, ' ');
    }
  }
  // With no padding step to take the sign, it goes in front and widens the text by one: -1234 at
  // width 4.
  if (negative && !signPlaced) s.insert(0, 1, '-');
  return s;
}

std::string FormatDigitsInt(int16_t value, int16_t unsetValue, int16_t signColumn, int16_t integerWidth) {
  if (value == unsetValue) return "";
  const bool negative = value < 0;
  // Widened first, because the magnitude of -32768 does not fit in 16 bits.
  std::string s = std::to_string(std::abs(static_cast<int32_t>(value)));
  bool signPlaced = false;
  for (int i = static_cast<int>(s.size()) + 1; i <= integerWidth; ++i) {
    // -5 with signColumn 2 and width 4 gives " - 5".
    if (negative && i == signColumn + 1) {
      s.insert(0, 1, '-');
      signPlaced = true;
    } else {
      s.insert(0, 1, ' ');
    }
  }
  if (negative && !signPlaced) s.insert(0, 1, '-');
  return s;
}

}  // namespace TypeModule

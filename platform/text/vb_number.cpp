#include "platform/text/vb_number.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

namespace vb {
namespace {

constexpr int kDigits = 15;

// |value| as the runtime sees it: 15 significant digits and the power of
// ten of the first one. Zero has digits "000000000000000".
struct Decimal15 {
  char digits[kDigits];
  int exponent = 0;
  bool zero = true;
};

Decimal15 ToDecimal15(double value) {
  Decimal15 d;
  char buf[40];
  // "d.ddddddddddddddde+XX", correctly rounded and locale-free.
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                 std::chars_format::scientific, kDigits - 1);
  const char* p = buf;
  d.digits[0] = *p++;
  ++p;  // '.'
  std::memcpy(d.digits + 1, p, kDigits - 1);
  p += kDigits - 1;
  ++p;  // 'e'
  const bool neg_exp = *p++ == '-';
  int e = 0;
  for (; p < res.ptr; ++p) e = e * 10 + (*p - '0');
  d.exponent = neg_exp ? -e : e;
  d.zero = d.digits[0] == '0';
  return d;
}

// Adds one to a digit string in place; "999" becomes "1000".
void Increment(std::string& s) {
  for (auto i = s.size(); i-- > 0;) {
    if (s[i] != '9') {
      ++s[i];
      return;
    }
    s[i] = '0';
  }
  s.insert(s.begin(), '1');
}

enum class Tie { kAwayFromZero, kToEven };

// |value| rounded to `decimals` places on its 15-digit text, as an integer
// digit string scaled by 10^decimals ("0" for zero, never leading zeros).
std::string ScaledDigits(const Decimal15& d, int decimals, Tie tie) {
  if (d.zero) return "0";
  const long k = static_cast<long>(d.exponent) + 1 + decimals;  // digits kept
  if (k < 0) return "0";
  if (k >= kDigits) {
    std::string s(d.digits, kDigits);
    s.append(static_cast<std::size_t>(k - kDigits), '0');
    return s;
  }
  const char next = d.digits[k];
  bool up = next > '5';
  if (next == '5') {
    bool exact_half = true;
    for (int i = static_cast<int>(k) + 1; i < kDigits; ++i) {
      if (d.digits[i] != '0') exact_half = false;
    }
    if (tie == Tie::kAwayFromZero || !exact_half) {
      up = true;
    } else {
      const char last = k == 0 ? '0' : d.digits[k - 1];
      up = (last - '0') % 2 != 0;
    }
  }
  std::string s = k == 0 ? std::string(1, '0')
                         : std::string(d.digits, static_cast<std::size_t>(k));
  if (up) Increment(s);
  return s;
}

bool IsPlaceholder(char c) { return c == '0' || c == '#'; }

const char* NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Inf" : "Inf";
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string Format(double value, std::string_view pattern) {
  if (!std::isfinite(value)) return NonFinite(value);
  if (pattern.empty()) return CStr(value);

  const auto point = pattern.find('.');
  const std::string_view int_pat = pattern.substr(0, point);
  const std::string_view frac_pat =
      point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);

  // Integer part: digits shown from the first '0' on, grouping if any ','.
  int int_places = 0, min_int = 0;
  bool seen_zero = false, group = false;
  for (char c : int_pat) {
    if (IsPlaceholder(c)) {
      ++int_places;
      if (c == '0') seen_zero = true;
      if (seen_zero) ++min_int;
    } else if (c == ',') {
      group = true;
    }
  }
  // Decimal part: every place up to the last '0' always shows.
  int decimals = 0, min_dec = 0;
  for (char c : frac_pat) {
    if (IsPlaceholder(c)) {
      ++decimals;
      if (c == '0') min_dec = decimals;
    }
  }

  const std::string scaled =
      ScaledDigits(ToDecimal15(value), decimals, Tie::kAwayFromZero);
  std::string int_digits, frac_digits;
  if (scaled.size() > static_cast<std::size_t>(decimals)) {
    int_digits = scaled.substr(0, scaled.size() - decimals);
    frac_digits = scaled.substr(scaled.size() - decimals);
  } else {
    frac_digits = std::string(decimals - scaled.size(), '0') + scaled;
  }
  if (int_digits == "0") int_digits.clear();
  if (int_digits.size() < static_cast<std::size_t>(min_int)) {
    int_digits.insert(0, min_int - int_digits.size(), '0');
  }
  int shown_dec = decimals;
  while (shown_dec > min_dec && frac_digits[shown_dec - 1] == '0') --shown_dec;

  std::string out;
  out.reserve(pattern.size() + int_digits.size() + 8);
  // The sign stays when the value rounds to zero ("-0.00"), as the runtime
  // writes it; -0.0 itself is not negative.
  if (value < 0) out += '-';

  const int len = static_cast<int>(int_digits.size());
  auto put_digit = [&](int j) {
    out += int_digits[j];
    if (group && j < len - 1 && (len - 1 - j) % 3 == 0) out += ',';
  };
  // Digits beyond the placeholders go at the first one.
  const int overflow = len - int_places;
  int place = 0;
  for (char c : int_pat) {
    if (IsPlaceholder(c)) {
      if (place == 0) {
        for (int j = 0; j < overflow; ++j) put_digit(j);
      }
      const int j = overflow + place;
      if (j >= 0) put_digit(j);
      ++place;
    } else if (c != ',') {
      out += c;
    }
  }
  if (int_places == 0) {
    for (int j = 0; j < len; ++j) put_digit(j);
  }

  if (point != std::string_view::npos) {
    out += '.';  // kept even with no decimals to show ("12.")
    int i = 0;
    for (char c : frac_pat) {
      if (IsPlaceholder(c)) {
        if (i < shown_dec) out += frac_digits[i];
        ++i;
      } else {
        out += c;
      }
    }
  }
  return out;
}

std::string CStr(double value) {
  if (!std::isfinite(value)) return NonFinite(value);
  if (value == 0) return "0";
  const Decimal15 d = ToDecimal15(value);
  int n = kDigits;
  while (n > 1 && d.digits[n - 1] == '0') --n;
  const int e = d.exponent;

  std::string out;
  if (value < 0) out += '-';
  if (e >= -4 && e < kDigits) {
    if (e >= 0) {
      for (int i = 0; i <= e; ++i) out += i < n ? d.digits[i] : '0';
      if (n > e + 1) {
        out += '.';
        out.append(d.digits + e + 1, n - e - 1);
      }
    } else {
      out += "0.";
      out.append(-e - 1, '0');
      out.append(d.digits, n);
    }
    return out;
  }
  out += d.digits[0];
  if (n > 1) {
    out += '.';
    out.append(d.digits + 1, n - 1);
  }
  out += e < 0 ? "E-" : "E+";
  const int abs_e = e < 0 ? -e : e;
  if (abs_e < 10) out += '0';
  out += std::to_string(abs_e);
  return out;
}

std::string CStr(int32_t value) { return std::to_string(value); }

double Round(double value, int digits) {
  if (!std::isfinite(value)) return value;
  if (value == 0) return 0.0;
  // Past 15 + 324 places nothing is left to round; the clamp keeps the
  // arithmetic small.
  if (digits < 0) digits = 0;
  if (digits > 400) digits = 400;
  const Decimal15 d = ToDecimal15(value);
  const std::string scaled = ScaledDigits(d, digits, Tie::kToEven);
  if (scaled == "0") return 0.0;
  std::string text;
  text.reserve(scaled.size() + 8);
  if (value < 0) text += '-';
  text += scaled;
  text += "e-";
  text += std::to_string(digits);
  double result = 0;
  std::from_chars(text.data(), text.data() + text.size(), result);
  return result;
}

std::string NarrowNumeric(std::string_view text) {
  std::string narrow;
  narrow.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    if (i + 2 < text.size() && byte(i) == 0xEF && byte(i + 1) == 0xBC) {
      const unsigned char last = byte(i + 2);
      char ascii = 0;
      if (last >= 0x90 && last <= 0x99) ascii = static_cast<char>('0' + (last - 0x90));  // U+FF10..FF19
      else if (last == 0x8E) ascii = '.';                                                 // U+FF0E
      else if (last == 0x8D) ascii = '-';                                                 // U+FF0D
      else if (last == 0x8B) ascii = '+';                                                 // U+FF0B
      if (ascii != 0) {
        narrow += ascii;
        i += 2;
        continue;
      }
    }
    if (i + 2 < text.size() && byte(i) == 0xE2 && byte(i + 1) == 0x88 && byte(i + 2) == 0x92) {  // U+2212
      narrow += '-';
      i += 2;
      continue;
    }
    narrow += text[i];
  }
  return narrow;
}

std::optional<double> ParseNumber(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  const std::string_view t = text.substr(b, e - b);

  std::size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  const std::size_t int_begin = i;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
  const std::string_view int_part = t.substr(int_begin, i - int_begin);
  std::string_view frac_part;
  if (i < t.size() && t[i] == '.') {
    const std::size_t frac_begin = ++i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    frac_part = t.substr(frac_begin, i - frac_begin);
  }
  if (int_part.empty() && frac_part.empty()) return std::nullopt;

  bool exp_negative = false;
  std::string_view exp_part;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) exp_negative = t[i++] == '-';
    const std::size_t exp_begin = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    exp_part = t.substr(exp_begin, i - exp_begin);
    if (exp_part.empty()) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;

  // Cleaned copy in the form from_chars reads: no '+', 'e' for 'D'.
  std::string clean;
  clean.reserve(t.size() + 2);
  clean.append(int_part.empty() ? std::string_view("0") : int_part);
  if (!frac_part.empty()) {
    clean += '.';
    clean.append(frac_part);
  }
  if (!exp_part.empty()) {
    clean += exp_negative ? "e-" : "e+";
    clean.append(exp_part);
  }
  double value = 0;
  const auto res = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  if (res.ec == std::errc::result_out_of_range) {
    // Too large is no number; too small is zero, as CDbl reads it. Decide by
    // the power of ten of the first significant digit.
    long magnitude = 0;
    const auto first = int_part.find_first_not_of('0');
    if (first != std::string_view::npos) {
      magnitude = static_cast<long>(int_part.size() - first);
    } else {
      const auto f = frac_part.find_first_not_of('0');
      if (f == std::string_view::npos) return 0.0;
      magnitude = -static_cast<long>(f);
    }
    long exp = 0;
    for (char c : exp_part) {
      if (exp < 100000) exp = exp * 10 + (c - '0');
    }
    magnitude += exp_negative ? -exp : exp;
    if (magnitude > 0) return std::nullopt;
    return 0.0;
  }
  if (res.ec != std::errc() || res.ptr != clean.data() + clean.size()) {
    return std::nullopt;
  }
  if (value == 0) return 0.0;  // never a -0.0
  return negative ? -value : value;
}

bool IsNumeric(std::string_view text) { return ParseNumber(text).has_value(); }

namespace {

std::atomic<bool> roundThroughText{false};

// 10^0 to 10^15, each exact as a double.
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr int kMaxDirectDecimals = 15;

// Below this, |value| * 10^decimals keeps at most 13 digits before the
// point, so the 15-digit text moves it by less than 0.005.
constexpr double kDirectLimit = 1e13;

// The 15-digit text lies within 5e-15 * s of the scaled value s and the
// product itself within 1.2e-16 * s: outside this band around a half the
// text rounds to the same integer as s.
constexpr double kTieBand = 1e-14;

// What the formatted text of a pattern reads back as: for a pattern of
// placeholders, grouping commas and at most one point, the number scaled by
// 10^decimals, rounded, with the point put back; `digitAlways` when a '0'
// shows a digit even for zero (otherwise zero leaves no number).
struct PatternShape {
  bool plain = false;
  bool digitAlways = false;
  int decimals = 0;
};

PatternShape ShapeOf(std::string_view pattern) {
  PatternShape shape;
  if (pattern.empty()) return shape;
  bool point = false;
  for (char c : pattern) {
    if (c == '.') {
      if (point) return shape;
      point = true;
    } else if (c == '0' || c == '#') {
      if (c == '0') shape.digitAlways = true;
      if (point) ++shape.decimals;
    } else if (c != ',') {
      return shape;
    }
  }
  shape.plain = true;
  return shape;
}

// The text route: format, drop the grouping, read back.
double RoundThroughText(double value, std::string_view pattern) {
  std::string text = Format(value, pattern);
  std::erase(text, ',');
  return ParseNumber(text).value_or(value);
}

// The same number without the text where it is sure to be the same: the
// scaled value rounded half away from zero, divided back (both operands
// exact, so the quotient is the nearest double of the decimal, as reading
// the text gives). Near a half, or for values too large, no value.
std::optional<double> RoundDirect(double value, const PatternShape& shape) {
  if (!shape.plain || shape.decimals > kMaxDirectDecimals) return std::nullopt;
  const double scale = kPowersOfTen[shape.decimals];
  const double s = std::fabs(value) * scale;
  if (!(s < kDirectLimit)) return std::nullopt;
  const double whole = std::floor(s);
  const double fraction = s - whole;
  if (std::fabs(fraction - 0.5) <= kTieBand * s) return std::nullopt;
  const double n = fraction > 0.5 ? whole + 1 : whole;
  if (n == 0) return shape.digitAlways ? 0.0 : value;
  const double r = n / scale;
  return value < 0 ? -r : r;
}

}  // namespace

double RoundByPattern(double value, std::string_view pattern) {
  if (!std::isfinite(value)) return value;
  if (!roundThroughText.load(std::memory_order_relaxed)) {
    if (const auto r = RoundDirect(value, ShapeOf(pattern))) return *r;
  }
  return RoundThroughText(value, pattern);
}

double RoundByDecimals(double value, int decimals) {
  if (decimals < 0) decimals = 0;
  if (!std::isfinite(value)) return value;
  if (!roundThroughText.load(std::memory_order_relaxed)) {
    if (const auto r = RoundDirect(value, PatternShape{true, true, decimals})) return *r;
  }
  return RoundThroughText(value, decimals == 0 ? std::string("0")
                                               : "0." + std::string(static_cast<std::size_t>(decimals), '0'));
}

void SetRoundingThroughText(bool on) { roundThroughText.store(on, std::memory_order_relaxed); }

namespace {

template <typename Int>
std::optional<Int> RoundToInteger(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  double r = std::floor(value);
  const double frac = value - r;  // exact for every double
  if (frac > 0.5 || (frac == 0.5 && std::fmod(r, 2.0) != 0)) r += 1;
  if (r < static_cast<double>(std::numeric_limits<Int>::min()) ||
      r > static_cast<double>(std::numeric_limits<Int>::max())) {
    return std::nullopt;
  }
  return static_cast<Int>(r);
}

}  // namespace

std::optional<int16_t> CInt(double value) { return RoundToInteger<int16_t>(value); }
std::optional<int32_t> CLng(double value) { return RoundToInteger<int32_t>(value); }

std::optional<int16_t> CInt(std::string_view text) {
  const auto v = ParseNumber(text);
  if (!v) return std::nullopt;
  return CInt(*v);
}

std::optional<int32_t> CLng(std::string_view text) {
  const auto v = ParseNumber(text);
  if (!v) return std::nullopt;
  return CLng(*v);
}

std::string_view LTrim(std::string_view text) {
  const auto b = text.find_first_not_of(' ');
  return text.substr(b == std::string_view::npos ? text.size() : b);
}

std::string_view RTrim(std::string_view text) {
  const auto e = text.find_last_not_of(' ');
  return text.substr(0, e == std::string_view::npos ? 0 : e + 1);
}

std::string_view Trim(std::string_view text) { return LTrim(RTrim(text)); }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace vb

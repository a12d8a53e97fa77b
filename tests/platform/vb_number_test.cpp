/*
 * Exercises the number functions of the vb namespace: doubles turned into text by a pattern or by
 * the general format, text parsed back, rounding, and conversion to integers, with a few text
 * helpers at the end. Most tests walk a table of literal rows and trace the current one, so a
 * failure names its input. The random parts have no expected figures and check a relation instead:
 * a text reads back near its value, or two rounding routes give the same double. The only state
 * that outlasts a call is the switch for rounding through text, which must be off again after each
 * use.
 */
#include "platform/text/vb_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kDenormMin = std::numeric_limits<double>::denorm_min();
// Finite and equal to itself, unlike NaN, so it takes part in the comparisons below as an
// ordinary, very large number.
constexpr double kNoValueSentinel = -1e308;

// Seventeen significant digits tell any two doubles apart, so the message for 1.005 shows
// 1.0049999999999999 and explains why a case is a near tie. The longest such text, with sign,
// point and a three-digit exponent, is 24 characters, well inside the buffer.
std::string Trace(double v, std::string_view s) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return std::string(buf) + " | " + std::string(s);
}

// The expected text is a std::string, not a pointer, because the rows for the largest double build
// theirs by joining digits and a run of zeros.
struct FormatCase {
  double value;
  const char* pattern;
  std::string expected;
};

// Takes a half-open range, so tables of different lengths share one loop. EXPECT rather than
// ASSERT lets the remaining rows run after one has failed.
void CheckFormat(const FormatCase* begin, const FormatCase* end) {
  for (auto c = begin; c != end; ++c) {
    SCOPED_TRACE(Trace(c->value, c->pattern));
    EXPECT_EQ(vb::Format(c->value, c->pattern), c->expected);
  }
}

// Every display pattern of the program. Ties are decided on the 15-digit
// text, half away from zero: 1.005 is stored as 1.00499999999999989..., yet
// shows as "1.01".
TEST(VbFormat, PatternsInUse) {
  // Three rules run through the rows. A carry may lengthen the number: 99.95 under "0.0" becomes
  // 100.0. A '#' before the point adds no padding and cuts no digits. The minus sign follows the
  // value, not the rounded digits, so -0.04 shows as "-0.0"; code that drops the sign once the
  // digits are all zero would fail here.
  const FormatCase cases[] = {
      {0, "0", "0"},
      {7, "0", "7"},
      {0.4, "0", "0"},
      {0.5, "0", "1"},
      {1.5, "0", "2"},
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {-0.4, "0", "-0"},
      {-0.5, "0", "-1"},
      {123456.5, "0", "123457"},

      {0, "0.0", "0.0"},
      {0.05, "0.0", "0.1"},
      {0.04, "0.0", "0.0"},
      {-0.04, "0.0", "-0.0"},
      {0.25, "0.0", "0.3"},
      {-0.25, "0.0", "-0.3"},
      {0.15, "0.0", "0.2"},  // 0.14999999999999999...
      {99.95, "0.0", "100.0"},
      {12.34, "0.0", "12.3"},

      {0, "0.00", "0.00"},
      {1.005, "0.00", "1.01"},
      {2.675, "0.00", "2.68"},
      {0.125, "0.00", "0.13"},
      {-0.125, "0.00", "-0.13"},
      {1.115, "0.00", "1.12"},
      {0.285, "0.00", "0.29"},
      {9.995, "0.00", "10.00"},
      {0.005, "0.00", "0.01"},
      {0.00499999, "0.00", "0.00"},
      {-0.001, "0.00", "-0.00"},
      {-0.005, "0.00", "-0.01"},
      {1234.5, "0.00", "1234.50"},
      {-1234.564, "0.00", "-1234.56"},

      {0, "0.000", "0.000"},
      {1.0005, "0.000", "1.001"},  // 1.00049999999999994...
      {0.0005, "0.000", "0.001"},
      {2.0004999, "0.000", "2.000"},
      {1.0 / 3, "0.000", "0.333"},
      {2.0 / 3, "0.000", "0.667"},
      {-1.0 / 3, "0.000", "-0.333"},
      {-0.0004, "0.000", "-0.000"},

      {0, "0.0000", "0.0000"},
      {0.00005, "0.0000", "0.0001"},
      {1.00005, "0.0000", "1.0001"},
      {1.23456, "0.0000", "1.2346"},
      {-9.99995, "0.0000", "-10.0000"},
      {0.1 + 0.2, "0.0000", "0.3000"},

      {0, "0.00000", "0.00000"},
      {0.000005, "0.00000", "0.00001"},
      {1.000005, "0.00000", "1.00001"},
      {3.141592653589793, "0.00000", "3.14159"},
      {2.718281828, "0.00000", "2.71828"},
      {-0.000004, "0.00000", "-0.00000"},

      {0, "#0.00", "0.00"},
      {0.5, "#0.00", "0.50"},
      {-0.5, "#0.00", "-0.50"},
      {12.345, "#0.00", "12.35"},
      {123.456, "#0.00", "123.46"},  // more digits than places
      {-0.004, "#0.00", "-0.00"},

      {5, "##0.00", "5.00"},
      {1234.565, "##0.00", "1234.57"},
      {-0.005, "##0.00", "-0.01"},
      {0, "##0.00", "0.00"},

      {0.999, "###0.00", "1.00"},
      {12345.678, "###0.00", "12345.68"},
      {-7.125, "###0.00", "-7.13"},
      {0, "###0.00", "0.00"},

      {0.05, "#0.0", "0.1"},
      {9.96, "#0.0", "10.0"},
      {-0.04, "#0.0", "-0.0"},
      {0.15, "#0.0", "0.2"},
      {0, "#0.0", "0.0"},

      {0.0005, "##0.000", "0.001"},
      {1.2345, "##0.000", "1.235"},
      {100, "##0.000", "100.000"},
      {-1.2345, "##0.000", "-1.235"},

      {1234.45, "###0.0", "1234.5"},
      {1234.449, "###0.0", "1234.4"},
      {-0.05, "###0.0", "-0.1"},
      {123456.75, "###0.0", "123456.8"},

      {0, "####0", "0"},
      {12345.5, "####0", "12346"},
      {99999.5, "####0", "100000"},
      {-0.5, "####0", "-1"},
      {0.49, "####0", "0"},

      {123456.5, "#####0", "123457"},
      {7, "#####0", "7"},
      {-7.5, "#####0", "-8"},
      {0, "#####0", "0"},

      {0.0015, "#0.000", "0.002"},
      {2.0005, "#0.000", "2.001"},
      {-2.0005, "#0.000", "-2.001"},
      {0, "#0.000", "0.000"},

      {1.23455, "#0.0000", "1.2346"},
      {0.1 + 0.2, "#0.0000", "0.3000"},

      {12.3, "#0.", "12."},  // the point stays
      {12.5, "#0.", "13."},
      {0.4, "#0.", "0."},
      {-0.4, "#0.", "-0."},
      {0, "#0.", "0."},
  };
  CheckFormat(std::begin(cases), std::end(cases));
}

// Products that land just below a tie in binary still show the tie rounded
// up: 15 significant digits remove the noise first.
TEST(VbFormat, BinaryNoise) {
  // Two roundings happen in turn. 0.145 * 100 is 14.499999999999998; at 15 digits it becomes
  // 14.5000000000000, and that tie then goes up to 15. Rounding the binary value in one step would
  // give 14. The patterns with more decimals than the value has digits show that the places beyond
  // the fifteenth digit are filled with zeros, not with the binary tail.
  const FormatCase cases[] = {
      {0.145 * 100, "0", "15"},    // 14.499999999999998
      {1.005 * 1000, "0", "1005"},  // 1004.9999999999999
      {4.35 * 100, "0", "435"},     // 434.99999999999994
      {1.15 * 100, "0", "115"},     // 114.99999999999999
      {1.15 * 100, "0.00", "115.00"},
      {0.1 + 0.2, "0.00", "0.30"},
      {0.1 + 0.2, "0.0000000000000000", "0.3000000000000000"},
      {1.1 * 3, "0.0", "3.3"},
      {1.1 * 3, "0.000000000000000", "3.300000000000000"},
      {0.1 * 3, "0.00000", "0.30000"},
      {-(0.1 + 0.2), "0.00", "-0.30"},
      {1.0 - 0.9, "0.00000", "0.10000"},
  };
  CheckFormat(std::begin(cases), std::end(cases));
}

// The digits left of the point are still limited to 15, and the places behind them are filled with
// zeros: the largest double shows 15 digits and 294 zeros, 309 in all. Such figures are beyond a
// 64-bit integer, so a shortcut through one cannot serve this range. At the other end a tiny
// negative value still shows its minus sign.
TEST(VbFormat, LargeAndTinyValues) {
  const FormatCase cases[] = {
      {1e20, "0", "100000000000000000000"},
      {1e20, "0.00", "100000000000000000000.00"},
      {-1e20, "#0.0", "-100000000000000000000.0"},
      {123456789012345678.0, "0", "123456789012346000"},  // past 15 digits: zeros
      {1234567890123456.7, "0.00", "1234567890123460.00"},
      {999999999999999.5, "0", "1000000000000000"},
      {kMax, "0", "179769313486232" + std::string(294, '0')},
      {-kMax, "0", "-179769313486232" + std::string(294, '0')},
      {1e-20, "0.00", "0.00"},
      {-1e-20, "0.00", "-0.00"},
      {kDenormMin, "0.00000", "0.00000"},
      {1e-300, "0", "0"},
      {0.00000000123456, "0.000000000000", "0.000000001235"},
  };
  CheckFormat(std::begin(cases), std::end(cases));
}

// The rest of the pattern language: '#' decimals, grouping, literals,
// patterns without a '0'.
TEST(VbFormat, OtherPatternForms) {
  // Grouping is applied after rounding, so 999.96 becomes 1,000.0 with a separator that the
  // unrounded number did not need. A '#' place drops a zero but the point stays: 5 under "#.##" is
  // "5." and 0.5 is ".5". The minus sign goes before any literal, giving "-(2.0)", and a pattern
  // with no digit place puts the digits after its literal.
  const FormatCase cases[] = {
      {1234567.891, "#,##0.0", "1,234,567.9"},
      {999.96, "#,##0.0", "1,000.0"},
      {-1234.5, "#,##0.0", "-1,234.5"},
      {12, "#,##0.0", "12.0"},
      {0, "#,##0.0", "0.0"},
      {123456, "#,##0", "123,456"},
      {1e9, "#,##0", "1,000,000,000"},
      {0.5, "#.##", ".5"},
      {5, "#.##", "5."},
      {1.256, "#.##", "1.26"},
      {1.2, "#.##", "1.2"},
      {1.5, "0.0#", "1.5"},
      {1.0, "0.0#", "1.0"},
      {1.234, "0.0#", "1.23"},
      {1.205, "0.0#", "1.21"},
      {1.0, "0.##", "1."},
      {5, "00", "05"},
      {123, "00", "123"},
      {1.25, "000.0", "001.3"},
      {1.5, "0.00m", "1.50m"},
      {2, "(0.0)", "(2.0)"},
      {-2, "(0.0)", "-(2.0)"},
      {12.5, ".00", "12.50"},
      {0.5, ".00", ".50"},
      {3, "x", "x3"},
  };
  CheckFormat(std::begin(cases), std::end(cases));
}

// A stored negative zero shows no sign, although a small negative value such as -0.001 does. The
// sign test therefore has to ask whether the value is below zero, not whether its sign bit is set.
// NaN and the infinities ignore the pattern.
TEST(VbFormat, SignedZeroAndSpecialValues) {
  const FormatCase cases[] = {
      {-0.0, "0.00", "0.00"},
      {-0.0, "0", "0"},
      {-0.0, "#0.", "0."},
      {kNaN, "0.00", "NaN"},
      {kInf, "0.00", "Inf"},
      {-kInf, "0", "-Inf"},
      {1.5, "", "1.5"},  // no pattern: the general format
      {-0.0, "", "0"},
  };
  CheckFormat(std::begin(cases), std::end(cases));
}

// Over the whole range, every pattern's text reads back, within half a unit
// of its last place of the value (allowing for the 15-digit step).
TEST(VbFormat, EveryTextReadsBackNearTheValue) {
  // The decimals must equal the number of places after the point in the pattern, since the allowed
  // error is worked out from them and not from the pattern.
  struct Case {
    const char* pattern;
    int decimals;
  };
  const Case cases[] = {
      {"0", 0},       {"0.0", 1},     {"0.00", 2},    {"0.000", 3},
      {"0.0000", 4},  {"0.00000", 5}, {"#0.00", 2},   {"##0.00", 2},
      {"###0.00", 2}, {"#0.0", 1},    {"##0.000", 3}, {"###0.0", 1},
      {"####0", 0},   {"#####0", 0},  {"#0.000", 3},  {"#0.", 0},
  };
  // A fixed seed gives the same engine sequence on every run, so a failure can be repeated.
  std::mt19937_64 rng(20240601);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-8, 20);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    for (int i = 0; i < 2000; ++i) {
      // The exponents run from -8 to 20, which takes in values that round to zero under every
      // pattern here as well as values whose fifteenth digit lies left of the point.
      const double v = mantissa(rng) * std::pow(10.0, exponent(rng));
      const std::string text = vb::Format(v, c.pattern);
      const auto back = vb::ParseNumber(text);
      // ASSERT, because the next checks dereference the result.
      ASSERT_TRUE(back.has_value()) << text;
      const double half_unit = 0.5 * std::pow(10.0, -c.decimals);
      // The second term covers the 15-digit step, which dominates for large values. Near 1e20 with
      // two decimals the half unit is 0.005, but the fifteenth digit counts millions, so the text
      // may be 500000 away; the term allows 1000000.
      EXPECT_LE(std::fabs(*back - v), half_unit + std::fabs(v) * 1e-14) << text;
      // Exact equality: the rounded figure must be the very double that the displayed text reads
      // back to, not merely a near one.
      EXPECT_EQ(vb::RoundByPattern(v, c.pattern), *back) << text;
    }
  }
}

// Shows up to 15 significant digits without trailing zeros. Whether the text is fixed or has an
// exponent is decided after rounding to those digits: 999999999999999.5 carries to 1E+15 and
// switches, while 0.00009999999999999999 carries to 0.0001 and stays fixed. The exponent has a
// sign and at least two digits.
TEST(VbCStr, GeneralFormat) {
  struct Case {
    double value;
    const char* expected;
  };
  const Case cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {1, "1"},
      {-1, "-1"},
      {100, "100"},
      {12345.678, "12345.678"},
      {-2.5, "-2.5"},
      {0.1, "0.1"},
      {0.5, "0.5"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {-2.0 / 3, "-0.666666666666667"},
      {1.1 * 3, "3.3"},
      {0.1 + 0.2, "0.3"},
      {1.15 * 100, "115"},
      {0.1234567890123456, "0.123456789012346"},
      {3.14159265358979, "3.14159265358979"},
      // Small side of the switch: fixed down to 1E-04.
      {0.0001, "0.0001"},
      {0.00012345, "0.00012345"},
      {-0.0001, "-0.0001"},
      {0.00009999999999999999, "0.0001"},  // 15 digits carry it over
      {0.000099999, "9.9999E-05"},
      {0.00001, "1E-05"},
      {0.00005, "5E-05"},
      {1.5e-5, "1.5E-05"},
      {-1.5e-5, "-1.5E-05"},
      {1.23456e-5, "1.23456E-05"},
      {1e-10, "1E-10"},
      {1e-300, "1E-300"},
      {kDenormMin, "4.94065645841247E-324"},
      // Large side: fixed up to 15 integer digits.
      {1e14, "100000000000000"},
      {99999999999999.99, "100000000000000"},
      {123456789012345, "123456789012345"},
      {999999999999999, "999999999999999"},
      {-999999999999999, "-999999999999999"},
      {999999999999999.5, "1E+15"},
      {1e15, "1E+15"},
      {-1e15, "-1E+15"},
      {1234567890123456, "1.23456789012346E+15"},
      {1.5e15, "1.5E+15"},
      {1e20, "1E+20"},
      {1.23456789012346e20, "1.23456789012346E+20"},
      {1e100, "1E+100"},
      {-1e308, "-1E+308"},
      {kMax, "1.79769313486232E+308"},
      {kNaN, "NaN"},
      {kInf, "Inf"},
      {-kInf, "-Inf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Trace(c.value, c.expected));
    EXPECT_EQ(vb::CStr(c.value), c.expected);
  }
}

// The argument type picks the integer overload, which writes all digits and never an exponent. The
// lowest value is written as a subtraction because 2147483648 by itself does not fit a 32-bit int.
TEST(VbCStr, Integers) {
  struct Case {
    int32_t value;
    const char* expected;
  };
  const Case cases[] = {
      {0, "0"},
      {7, "7"},
      {-7, "-7"},
      {32767, "32767"},
      {-32768, "-32768"},
      {2147483647, "2147483647"},
      {-2147483647 - 1, "-2147483648"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(vb::CStr(c.value), c.expected);
  }
}

// A CStr text reads back to a value of the same text, and values of at most
// 15 digits to the same double. Not so near the top of the range: the text of
// the largest double, 1.79769313486232E+308, is beyond it.
TEST(VbCStr, ReadsBack) {
  // 1.0 / 3 loses its last bits in the text and reads back as another double, so the loop compares
  // texts rather than values. The entry near the top of the range has 14 digits and stays below
  // the largest double.
  const double values[] = {0.1, 1.0 / 3, 123456789012345, 1e15, 1.5e-5, 0.0001,
                           -2.675, 1e-300, 1.7976931348623e308, 6.02214076e23};
  for (double v : values) {
    SCOPED_TRACE(Trace(v, vb::CStr(v)));
    const auto back = vb::ParseNumber(vb::CStr(v));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(vb::CStr(*back), vb::CStr(v));
  }
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  // The lowest exponents reach the denormal range, where a double holds fewer than 15 digits, so
  // the text still leads back to the same one. The upper end stays clear of overflow, which would
  // give a text that does not parse.
  std::uniform_int_distribution<int> exponent(-320, 300);
  for (int i = 0; i < 5000; ++i) {
    const double v = mantissa(rng) * std::pow(10.0, exponent(rng));
    const std::string text = vb::CStr(v);
    const auto back = vb::ParseNumber(text);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_EQ(vb::CStr(*back), text);
  }
  // Short decimals must come back exactly. Comparing the optional with a plain number also fails
  // when the text did not parse.
  EXPECT_EQ(vb::ParseNumber(vb::CStr(0.1)), 0.1);
  EXPECT_EQ(vb::ParseNumber(vb::CStr(-2.675)), -2.675);
}

// Banker's rounding, decided on the 15-digit text: 2.675 is a tie there
// (7 is odd, so up), 1.005 too (0 is even, so down).
TEST(VbRound, HalfToEvenOnTheDecimalText) {
  struct Case {
    double value;
    int digits;
    double expected;
  };
  // The same 15-digit step as in the formatting, but another rule for ties: 0.145 * 100 gives 14
  // here and "15" under the pattern "0". Only a true tie looks at the digit before it, so 0.1251
  // goes up to 0.13 although 2 is even. The step applies even where no decimals are cut, as
  // 123456789012345678 shows, and very large digit counts are accepted.
  const Case cases[] = {
      {0.125, 2, 0.12},
      {0.375, 2, 0.38},
      {2.5, 0, 2},
      {3.5, 0, 4},
      {-2.5, 0, -2},
      {-3.5, 0, -4},
      {0.5, 0, 0},
      {1.5, 0, 2},
      {2.675, 2, 2.68},
      {1.005, 2, 1.0},
      {1.015, 2, 1.02},  // 1.01499999999999990...
      {1.025, 2, 1.02},
      {2.345, 2, 2.34},  // 2.34500000000000019...
      {2.355, 2, 2.36},
      {-2.345, 2, -2.34},
      {-2.355, 2, -2.36},
      {1234.5, 0, 1234},
      {1235.5, 0, 1236},
      {0.0005, 3, 0.0},
      {0.0015, 3, 0.002},
      {0.126, 2, 0.13},
      {0.1251, 2, 0.13},
      {0.1249, 2, 0.12},
      {2.4999, 0, 2},
      {9.995, 2, 10.0},  // tie, 9 odd: up, with carry
      {0.145 * 100, 0, 14},  // 14.5 on the text: tie to even
      {0.1 + 0.2, 1, 0.3},
      {0.1 + 0.2, 15, 0.3},  // no tie left: still the 15-digit value
      {1.1 * 3, 1, 3.3},
      {123.456, -1, 123},  // negative places count as none
      {1e20, 2, 1e20},
      {123456789012345678.0, 0, 123456789012346000.0},
      {1e-20, 5, 0},
      {kDenormMin, 2, 0},
      {3.14159265358979, 4, 3.1416},
      {3.14159265358979, 400, 3.14159265358979},
      {-0.0, 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Trace(c.value, std::to_string(c.digits)));
    const double r = vb::Round(c.value, c.digits);
    EXPECT_EQ(r, c.expected);
    // Zero and negative zero compare equal, so the sign needs its own check.
    EXPECT_EQ(std::signbit(r), std::signbit(c.expected));
  }
}

// A negative value that rounds to nothing loses its sign here, whereas the formatted text of
// -0.001 keeps it as "-0.00".
TEST(VbRound, ZeroResultsArePositiveAndSpecialsPass) {
  EXPECT_FALSE(std::signbit(vb::Round(-0.5)));
  EXPECT_FALSE(std::signbit(vb::Round(-0.004, 2)));
  EXPECT_FALSE(std::signbit(vb::Round(-0.0)));
  EXPECT_TRUE(std::isnan(vb::Round(kNaN, 2)));
  EXPECT_EQ(vb::Round(kInf, 2), kInf);
  EXPECT_EQ(vb::Round(-kInf, 2), -kInf);
  EXPECT_EQ(vb::Round(2.5), 2);  // default: no decimals
}

// Blanks and tabs are skipped at both ends, and D marks an exponent just as E does. The two ends
// of the range differ: a value too small to hold reads as zero, while one too large is refused. A
// zero with a huge exponent is still zero, so overflow cannot be judged from the exponent alone.
TEST(VbParseNumber, Accepted) {
  struct Case {
    const char* text;
    double expected;
  };
  const Case cases[] = {
      {"0", 0},
      {"12", 12},
      {"-12", -12},
      {"+12", 12},
      {"12.", 12},
      {".5", 0.5},
      {"-.5", -0.5},
      {"+.5e+2", 50},
      {"1.25", 1.25},
      {"007", 7},
      {"0.1", 0.1},
      {"0.30000000000000004", 0.1 + 0.2},
      {" 1.5", 1.5},
      {"1.5  ", 1.5},
      {"\t2\t", 2},
      {"  -3.25e1  ", -32.5},
      {"1e3", 1000},
      {"1E3", 1000},
      {"1e+3", 1000},
      {"1e-3", 0.001},
      {"1D3", 1000},
      {"1d-2", 0.01},
      {"2.5E+02", 250},
      {"1E-05", 1e-5},
      {"1.23456789012346E+20", 1.23456789012346e20},
      {"-1E+308", -1e308},
      {"1.7976931348623157e308", kMax},
      {"4.9e-324", kDenormMin},
      {"1e-400", 0},  // too small reads as zero
      {"0e999999", 0},
      {"-0", 0},
      {"-0.0", 0},
      {"00000000000000000000000000001", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto v = vb::ParseNumber(c.text);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(*v, c.expected);
    EXPECT_EQ(std::signbit(*v), std::signbit(c.expected));  // never -0.0
    // Both functions must give the same verdict on every text, here and in the refused list.
    EXPECT_TRUE(vb::IsNumeric(c.text));
  }
}

// The whole text has to be a number: "12abc" is refused, not read as 12. The C library's strtod
// would take "inf", "nan" and "0x10", so it cannot be used without a check of the characters
// first. Grouped digits are refused too, although a pattern with a comma produces them.
TEST(VbParseNumber, Refused) {
  const char* cases[] = {
      "", " ", "\t", ".", "-", "+", "+-1", "--1", "-.", "1,000", "1 2", "- 1",
      "abc", "0x10", "&H10", "12abc", "12-", "(1)", "1_000", "inf", "-inf",
      "nan", "Infinity", "1e", "1e+", "1E-", "e5", ".e5", "1.2.3", "1e5.0",
      "1e5e5", "1f", "１２",  // full-width digits
      "1e400", "-1e400", "1E309", "1e99999999999999999999",
      "1.79769313486232E+308",  // CStr of the largest double: just beyond
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(vb::ParseNumber(text).has_value());
    EXPECT_FALSE(vb::IsNumeric(text));
  }
}

// Only the full-width digits, point and signs change; the characters that
// share their leading bytes and a cut-off sequence stay as they are.
TEST(VbNarrowNumeric, OnlyDigitsPointAndSigns) {
  // In Unicode the full-width comma lies between the plus and the minus, and the slash between the
  // point and the zero, so a single range from plus to nine would convert too much. The long vowel
  // mark looks like a minus but is another character. The two lone bytes begin a full-width
  // character whose third byte never comes, and reading on for it would pass the end.
  const struct {
    const char* text;
    const char* narrow;
  } cases[] = {
      {"０１２３４５６７８９", "0123456789"}, {"－３．５", "-3.5"}, {"−２", "-2"},   {"＋１", "+1"},
      {"1２.5", "12.5"},                       {"Ａ，／", "Ａ，／"},   {"ー１", "ー1"}, {"三", "三"},
      {"\xEF\xBC", "\xEF\xBC"},                 {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(vb::NarrowNumeric(c.text), c.narrow);
  }
}

// What a calculation stores: the displayed figure read back.
TEST(VbRoundByPattern, StoresTheDisplayedFigure) {
  struct Case {
    double value;
    const char* pattern;
    double expected;
  };
  // Ties go away from zero as in the display, so -2.5 becomes -3 where Round gives -2. The comma
  // pattern still yields 1234567.9, although the grouped text itself is not accepted by the
  // parser. With an empty pattern the value is not left alone: a third comes back cut to its 15
  // digits.
  const Case cases[] = {
      {1.005, "0.00", 1.01},
      {2.675, "0.00", 2.68},
      {0.125, "0.00", 0.13},
      {-2.5, "0", -3},
      {0.145 * 100, "0", 15},
      {0.1 + 0.2, "0.000", 0.3},
      {1234567.891, "#,##0.0", 1234567.9},
      {12.3, "#0.", 12},
      {-0.001, "0.00", 0},  // "-0.00" is stored as +0
      {-0.4, "0", 0},
      {1e20, "0", 1e20},
      {1.5, "0.00m", 1.5},  // not a number with the literal: unchanged
      {1.0 / 3, "", 0.333333333333333},
      {123.456, "#0.0", 123.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Trace(c.value, c.pattern));
    const double r = vb::RoundByPattern(c.value, c.pattern);
    EXPECT_EQ(r, c.expected);
    // Negative results are fine; only a zero with its sign bit set fails.
    EXPECT_FALSE(std::signbit(r) && r == 0);
  }
  EXPECT_TRUE(std::isnan(vb::RoundByPattern(kNaN, "0.00")));
  EXPECT_EQ(vb::RoundByPattern(kInf, "0.00"), kInf);
}

// The direct rounding against the text route on what the calculations
// store: random values of every magnitude, the decimal ties and their
// neighbours at every decimal count, huge and tiny values, the no-value
// sentinels, and patterns that leave no number.
TEST(VbRoundByPattern, TheDirectRouteGivesTheDigitsOfTheText) {
  const char* const patterns[] = {"0",      "0.0",     "0.00",     "0.000",    "0.0000",  "0.00000",
                                  "0.000000", "#0",    "##0",      "###0",     "####0",   "#####0",
                                  "#0.0",   "#0.00",   "#0.000",   "#0.0000",  "##0.00",  "##0.000",
                                  "###0.0", "###0.00", "####0.0",  "####0.00", "#0.",     "#,##0.0",
                                  "#,##0",  "#.##",    "#",        ".00",      "0.0#",    "#.#0",
                                  "0.00m",  "",        "0.0.0",    "0.0000000000000000"};
  // The fixed values cover both zeros, the ends of the range, plain ties and places where a carry
  // adds a digit: 999999999999.995 at two decimals becomes 1000000000000.
  std::vector<double> values = {0.0,     -0.0,    kNoValueSentinel, -32768,  -2147483648.0, 1e308, kMax,
                                -kMax,   kDenormMin, 1e-300,  -1e-300, 0.5,  1.5, 2.5, 0.05, 0.005,
                                1e13,    1e13 - 0.5, 9.9999999999995e12, 999999999999.995, 1e15, 1e22};
  // Ties x.xx5 and their nearest doubles on both sides, at 0 to 6 decimals.
  std::mt19937_64 rng(20261217);
  // Each pass builds values that lie halfway between two neighbours at that number of decimals.
  // Every third whole part is a thousand times larger, which leaves fewer spare digits behind the
  // tie.
  for (int decimals = 0; decimals <= 6; ++decimals) {
    const double unit = std::pow(10.0, -decimals);
    for (int i = 0; i < 3000; ++i) {
      const double whole = static_cast<double>(rng() % 100000) * (i % 3 == 0 ? 1000 : 1);
      // The arithmetic may miss the decimal tie by a few bits. Going through the 15-digit text and
      // back gives the double nearest to it: with 267 at two decimals, 2.67 + 0.005 becomes
      // exactly what the literal 2.675 would be.
      const double tie = vb::ParseNumber(vb::CStr(whole * unit + unit / 2)).value();
      // One step to either side is too little to change the 15-digit text, so the neighbour just
      // below a tie has to round up as well. A direct comparison with the half would send it down.
      for (double v : {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e300), -tie})
        values.push_back(v);
    }
  }
  // Values near a whole number of units (the binary noise of a sum).
  for (int i = 0; i < 5000; ++i) {
    // Three decimals, below 1000. Adding and subtracting 0.1 leaves many of them a few bits off,
    // though the 15-digit text is unaffected.
    const double v = static_cast<double>(rng() % 1000000) / 1000.0;
    values.push_back(v + 0.1 - 0.1);
    values.push_back(std::nextafter(v, 0.0));
    values.push_back(std::nextafter(v, 1e300));
  }
  // Random values of every magnitude, both signs.
  std::uniform_real_distribution<double> mantissa(1, 10);
  // With a mantissa from 1 to 10 the exponent alone sets the magnitude; the sign is added below by
  // turns.
  std::uniform_int_distribution<int> exponent(-20, 20);
  for (int i = 0; i < 40000; ++i) {
    const double v = mantissa(rng) * std::pow(10.0, exponent(rng));
    values.push_back(i % 2 ? -v : v);
  }

  // The switch holds until it is set again, so it is turned off before returning. Left on, it
  // would send the direct call down the text route too, and the test would compare that route with
  // itself.
  auto throughText = [](double v, const char* pattern) {
    vb::SetRoundingThroughText(true);
    const double r = vb::RoundByPattern(v, pattern);
    vb::SetRoundingThroughText(false);
    return r;
  };
  // NaN is unequal to itself and the two zeros are equal, so a plain == would be wrong both ways.
  auto same = [](double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
  };
  int differing = 0;
  for (const char* pattern : patterns) {
    for (double v : values) {
      const double expected = throughText(v, pattern);
      const double direct = vb::RoundByPattern(v, pattern);
      // Every difference is counted but only the first 20 are printed, since well over a hundred
      // thousand values run against each pattern.
      if (!same(direct, expected) && ++differing <= 20)
        ADD_FAILURE() << Trace(v, pattern) << ": " << Trace(direct, "direct") << ", text " << Trace(expected, "");
    }
  }
  for (int decimals = -1; decimals <= 7; ++decimals) {
    // A negative count is expected to act as no decimals, hence "0" for -1 and 0 alike; a count of
    // 2 gives "0.00".
    const std::string pattern = decimals <= 0 ? std::string("0") : "0." + std::string(decimals, '0');
    for (double v : values) {
      const double expected = throughText(v, pattern.c_str());
      const double direct = vb::RoundByDecimals(v, decimals);
      if (!same(direct, expected) && ++differing <= 20)
        ADD_FAILURE() << Trace(v, pattern) << " by decimals: " << Trace(direct, "direct") << ", text "
                      << Trace(expected, "");
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_TRUE(std::isnan(vb::RoundByDecimals(kNaN, 2)));
}

// The range is checked after rounding: 32767.4 fits, while 32767.5 goes to the even 32768 and does
// not. There is no 15-digit step here, or 2.5000000000000004 would become the tie 2.5 and give 2
// instead of 3. Adding a half and cutting off would turn 0.49999999999999994 into 1.
TEST(VbCInt, HalfToEvenWithinInt16) {
  struct Case {
    double value;
    std::optional<int16_t> expected;
  };
  const Case cases[] = {
      {0, 0},
      {2.5, 2},
      {3.5, 4},
      {-2.5, -2},
      {-3.5, -4},
      {0.5, 0},
      {-0.5, 0},
      {1.5, 2},
      {0.49999999999999994, 0},
      {2.5000000000000004, 3},
      {-1.4, -1},
      {32767, 32767},
      {32767.4, 32767},
      {32766.5, 32766},
      {32767.5, std::nullopt},  // rounds to 32768
      {32768, std::nullopt},
      {-32768, -32768},
      {-32768.5, -32768},  // even
      {-32768.51, std::nullopt},
      {-32769, std::nullopt},
      {1e300, std::nullopt},
      {kNaN, std::nullopt},
      {kInf, std::nullopt},
      {-kInf, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Trace(c.value, ""));
    EXPECT_EQ(vb::CInt(c.value), c.expected);
  }
}

// The same rules at the 32-bit limits, where a double still holds the halves exactly.
// -2147483648.5 goes to the even limit and fits, but -2147483648.6 rounds one further and has no
// result.
TEST(VbCLng, HalfToEvenWithinInt32) {
  struct Case {
    double value;
    std::optional<int32_t> expected;
  };
  const Case cases[] = {
      {0, 0},
      {2.5, 2},
      {3.5, 4},
      {-2.5, -2},
      {0.5, 0},
      {1.5, 2},
      {40000, 40000},
      {-40000.5, -40000},
      {2147483647, 2147483647},
      {2147483647.4, 2147483647},
      {2147483646.5, 2147483646},
      {2147483647.5, std::nullopt},
      {2147483648.0, std::nullopt},
      {-2147483648.0, -2147483647 - 1},
      {-2147483648.5, -2147483647 - 1},
      {-2147483648.6, std::nullopt},
      {1e10, std::nullopt},
      {kNaN, std::nullopt},
      {-kInf, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Trace(c.value, ""));
    EXPECT_EQ(vb::CLng(c.value), c.expected);
  }
}

// The text first has to pass as a number, then the rounding and range rules apply. An empty result
// therefore means either no number or one that does not fit, and the caller cannot tell which.
TEST(VbCInt, FromText) {
  struct Case {
    const char* text;
    std::optional<int16_t> cint;
    std::optional<int32_t> clng;
  };
  const Case cases[] = {
      {"12", 12, 12},
      {" 12 ", 12, 12},
      {"2.5", 2, 2},
      {"-3.5", -4, -4},
      {"1e3", 1000, 1000},
      {"-32768", -32768, -32768},
      {"40000", std::nullopt, 40000},
      {"2147483648", std::nullopt, std::nullopt},
      {"-2147483648", std::nullopt, -2147483647 - 1},
      {"abc", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"1,000", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(vb::CInt(std::string_view(c.text)), c.cint);
    EXPECT_EQ(vb::CLng(std::string_view(c.text)), c.clng);
  }
}

// Stricter than the number parser, which also skips tabs. Blanks inside the text are kept.
TEST(VbTrim, SpacesOnly) {
  struct Case {
    const char* text;
    const char* trim;
    const char* ltrim;
    const char* rtrim;
  };
  const Case cases[] = {
      {"", "", "", ""},
      {"   ", "", "", ""},
      {"abc", "abc", "abc", "abc"},
      {"  a b  ", "a b", "a b  ", "  a b"},
      {"\ta\t", "\ta\t", "\ta\t", "\ta\t"},  // tabs stay
      {" \t1 ", "\t1", "\t1 ", " \t1"},
      {"　全角　", "　全角　", "　全角　", "　全角　"},  // so do full-width blanks
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(vb::Trim(c.text), c.trim);
    EXPECT_EQ(vb::LTrim(c.text), c.ltrim);
    EXPECT_EQ(vb::RTrim(c.text), c.rtrim);
  }
}

// Settings and file names compare with ASCII letters folded and nothing
// else: a full-width letter or a Japanese byte must match exactly.
TEST(VbEqualIgnoringCase, FoldsAsciiLettersOnly) {
  struct Case {
    const char* a;
    const char* b;
    bool equal;
  };
  const Case cases[] = {
      {"True", "TRUE", true},    {"#false#", "#FALSE#", true}, {"IniFile", "inifile", true},
      {"", "", true},            {"True", "Tru", false},        {"True", "True ", false},
      {"ａ", "Ａ", false},       {"帳票", "帳票", true},        {"[", "{", false},  // '[' + 32 is '{'
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(vb::EqualIgnoringCase(c.a, c.b), c.equal);
    // Both orders are tried, because a loop bounded by one argument's length could take "Tru" for
    // "True" in one direction only.
    EXPECT_EQ(vb::EqualIgnoringCase(c.b, c.a), c.equal);
  }
}

}  // namespace

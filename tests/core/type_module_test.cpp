/*
 * Tests the rounding, angle and text helpers against tables of worked values. Most of the tables
 * probe edges: binary noise in decimals, missing values, signs that compete for a column and text
 * too long for its width.
 */
#include "core/common/type_module.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/common/no_value.h"
#include "core/shared_state.h"

namespace {

TEST(TypeModule, DirectedRoundingRemovesBinaryNoise) {
  struct Case {
    double value;
    int16_t digits;
    double up;
    double down;
  };
  // Up and down mean towards plus and minus infinity, not away from zero: -1.235 to two digits
  // goes up to -1.23 and down to -1.24. A value that differs from a short decimal by binary noise
  // alone must stay put in both directions.
  const Case cases[] = {
      {2.0, 2, 2.0, 2.0},
      {1.1, 2, 1.1, 1.1},        // 1.1 * 100 is slightly above 110
      {1.15, 2, 1.15, 1.15},     // 1.15 * 100 is slightly below 115
      {12.31, 1, 12.4, 12.3},
      {12.35, 1, 12.4, 12.3},
      {0.1 + 0.2, 1, 0.3, 0.3},  // 0.30000000000000004
      {2.5, 0, 3.0, 2.0},
      {-1.235, 2, -1.23, -1.24},
      {-2.5, 0, -2.0, -3.0},
      {0.0, 3, 0.0, 0.0},
      {63.4349488, 2, 63.44, 63.43},
      {100.0001, 3, 100.001, 100.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " to " << c.digits);
    EXPECT_DOUBLE_EQ(TypeModule::CeilDigits(c.value, c.digits), c.up);
    EXPECT_DOUBLE_EQ(TypeModule::FloorDigits(c.value, c.digits), c.down);
  }
}

TEST(TypeModule, AnglesUseTheSharedPi) {
  // Pi is a shared variable rather than a constant, so it is given its value before the
  // conversions are called.
  Pi = 4.0 * std::atan(1.0);
  EXPECT_DOUBLE_EQ(TypeModule::RadToDeg(Pi / 2), 90.0);
  EXPECT_DOUBLE_EQ(TypeModule::DegToRad(180.0), Pi);
  EXPECT_NEAR(TypeModule::RadToDeg(TypeModule::ArcSin(0.5)), 30.0, 1e-12);
  EXPECT_NEAR(TypeModule::ArcSin(-0.5), -Pi / 6, 1e-12);
}

TEST(TypeModule, AlignTextLinesUpDecimalPoints) {
  struct Case {
    const char* text;
    int16_t width;
    const char* aligned;
  };
  // The width counts the characters before the last point, not the whole text. "12.5" has two
  // there, so width 4 adds two blanks and the result is six long. Empty text gives five blanks
  // whatever the width.
  const Case cases[] = {
      {"12.5", 4, "  12.5"},
      {"12", 4, "  12"},
      {"", 4, "     "},
      {"", 0, "     "},
      {"  3.25", 3, "  3.25"},   // leading blanks go first
      {"12345.6", 3, "12345.6"},  // never cut
      {"1.2.3", 4, " 1.2.3"},    // the last point counts
      {"-0.50", 3, " -0.50"},  // the sign counts as a character
      // A character a column, whatever its bytes.
      {"―", 6, "     ―"},
      {"モルタル", 15, "           モルタル"},
      {"吹付枠 18.0", 6, "吹付枠 18.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TypeModule::AlignText(c.text, c.width), c.aligned);
  }
}

TEST(TypeModule, TypedAlignmentOfNumbers) {
  // The no-value is treated like empty text and gives five blanks, even with width 8 or 1.
  EXPECT_EQ(TypeModule::AlignTextInt(kNoValueInt16, 8), "     ");
  EXPECT_EQ(TypeModule::AlignTextDbl(kNoValue, 1), "     ");
  EXPECT_EQ(TypeModule::AlignTextInt(-7, 4), "  -7");
  EXPECT_EQ(TypeModule::AlignTextDbl(12.5, 4), "  12.5");
  EXPECT_EQ(TypeModule::AlignTextDbl(0.1 + 0.2, 2), " 0.3");
  EXPECT_EQ(TypeModule::AlignTextDbl(100.0, 4), " 100");
}

TEST(TypeModule, FormatDigits) {
  struct Case {
    double value;
    int16_t signColumn;
    int16_t width;
    int16_t decimals;
    const char* text;
  };
  // As in AlignText, the width covers the part before the point: 12.5 with width 4 and two
  // decimals becomes two blanks and 12.50. A minus takes the place of one blank if there is one,
  // so -12.5 has the same length.
  const Case cases[] = {
      {kNoValue, 1, 1, 2, ""},
      {3.0, 1, 1, 2, "3.00"},
      {-0.5, 1, 1, 1, "-0.5"},
      {12.7, 1, 1, 0, "13"},
      {0.125, 1, 1, 2, "0.12"},  // half to even
      {0.375, 1, 1, 2, "0.38"},
      {2.5, 1, 1, 0, "2"},
      {1.5, 1, 1, 2, "1.50"},
      {12.5, 1, 4, 2, "  12.50"},
      {-12.5, 1, 4, 2, " -12.50"},  // the sign in the round that reaches its column
      {-12.5, 0, 4, 2, " -12.50"},
      {-1234.5, 1, 4, 1, "-1234.5"},  // no room: the sign goes directly in front
      {160.0, 1, 3, 0, "160"},
      {160.0, 1, 4, 0, " 160"},
      {0.0, 1, 1, 3, "0.000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " " << c.width << " " << c.decimals);
    EXPECT_EQ(TypeModule::FormatDigits(c.value, kNoValue, c.signColumn, c.width, c.decimals), c.text);
  }
}

TEST(TypeModule, FormatDigitsInt) {
  struct Case {
    int16_t value;
    int16_t signColumn;
    int16_t width;
    const char* text;
  };
  // Width 3 leaves two places beside the digit 5, filled from right to left in rounds 2 and 3.
  // Sign column 1 puts the minus in round 2, giving " -5", and column 2 puts it in round 3, giving
  // "- 5". If no round matches, both places become blanks and the minus makes the text one longer.
  const Case cases[] = {
      {kNoValueInt16, 1, 3, ""},
      {-5, 1, 0, "-5"},
      {5, 1, 3, "  5"},
      {-5, 1, 3, " -5"},  // "-" placed exactly in round sign column + 1
      {-5, 0, 3, "-  5"},  // round 1 is before the first round
      {-5, 2, 3, "- 5"},
      {-5, 5, 3, "-  5"},  // that round never comes: in front afterwards
      {123, 1, 2, "123"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " " << c.signColumn << " " << c.width);
    EXPECT_EQ(TypeModule::FormatDigitsInt(c.value, kNoValueInt16, c.signColumn, c.width), c.text);
  }
}

}  // namespace

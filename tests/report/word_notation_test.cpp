// The report notation the text builders and the Word chapter writers
// take their numbers from, with the no-values of each type.
#include <gtest/gtest.h>

#include <cmath>

#include "core/common/no_value.h"
#include "report/common/number_notation.h"

namespace {

using namespace notation;

// The blank of the padded notations is five spaces whatever width was asked: Dec(1.5, 4, 2) takes
// seven characters, its no-value five. The unpadded ones, such as DecRaw, Cut, Str and Fmt, give
// an empty text instead.
const std::string kFive = "     ";

TEST(WordNotation, EachNotationGivesItsText) {
  struct Case {
    const char* notation;
    std::string text, expected;
  };
  // Locals of exact width, so that the notations get a 16-bit or a 32-bit argument and have to
  // know the no-value of that type.
  const int16_t noInt = kNoValueInt16;
  const int32_t noLong = kNoValueInt32;
  // Dec pads to i + 1 + d characters: 4 + 1 + 2 = 7 for "   1.50". In DecK and FmtK the last
  // argument takes the place of i: 6 + 1 + 3 = 10 for "     1.500", and with 0 nothing is padded.
  // Halves go away from zero, -2.25 to -2.3. Up must leave 1.1 alone at two places, although 1.1 *
  // 100 in doubles lies just above 110 and a plain ceiling would give 1.11.
  const Case cases[] = {
      {"[4.2] 1.5", Dec(1.5, 4, 2), "   1.50"},
      {"[2.3 /6] 1.5", DecK(1.5, 2, 3, 6), "     1.500"},
      {"[3.1 /0] 7.84", DecK(7.84, 3, 1, 0), "7.8"},
      {"[3.1] -2.25", Dec(-2.25, 3, 1), " -2.3"},
      {"[i.d] no value", Dec(kNoValue, 4, 2), kFive},
      {"[i.d /k] no value", DecK(kNoValue, 4, 2, 6), kFive},
      {"[i.d raw] no value", DecRaw(kNoValue, 4, 2), ""},
      {"[i.d raw] 1.5", DecRaw(1.5, 4, 2), "   1.50"},
      {"[int 3.0] 12", IntDec(int16_t{12}, 3, 0), " 12"},
      {"[int i.d] no value", IntDec(noInt, 3, 0), kFive},
      {"[long 5.0] 70000", LongDec(70000, 5, 0), "70000"},
      {"[long i.d] no value", LongDec(noLong, 5, 0), kFive},
      {"[cut 1] 1.29", Cut(1.29, 1), "1.2"},
      {"[up 1] 1.21", Up(1.21, 1), "1.3"},
      {"[up 2] 1.1", Up(1.1, 2), "1.1"},
      {"[cut p] no value", Cut(kNoValue, 1), ""},
      {"[AlignTextInt 4] 7", AlignInt(7, 4), "   7"},
      {"[AlignTextInt n] no value", AlignInt(noInt, 4), kFive},
      {"[AlignTextDbl 3] 2.5", AlignDbl(2.5, 3), "  2.5"},
      {"[AlignTextDbl n] no value", AlignDbl(kNoValue, 3), kFive},
      {"[fmt .00] 0.5", Fmt(0.5, ".00"), ".50"},
      {"[fmt 0.0#] 1.5", Fmt(1.5, "0.0#"), "1.5"},
      {"[fmt 0.##] 2", Fmt(2.0, "0.##"), "2."},
      {"[fmt 0.000] 1.0005", Fmt(1.0005, "0.000"), "1.001"},
      {"[fmt 0.00 /4] 1.5", FmtK(1.5, "0.00", 4), "   1.50"},
      {"[str] 0.1", Str(0.1), "0.1"},
      {"[str] 1234.5678", Str(1234.5678), "1234.5678"},
      // The mends: the no-value of the pictures and of [str].
      {"[fmt P] no value", Fmt(kNoValue, "0.00"), ""},
      {"[fmt P /k] no value", FmtK(kNoValue, "0.00", 4), kFive},
      {"[fmt P /k] of an empty text", FmtK(std::string_view(), 4), kFive},
      {"[str] no value", Str(kNoValue), ""},
      // The typed no-values through the real notations.
      {"[i.d] 16-bit no value", Dec(noInt, 4, 2), kFive},
      {"[i.d] 32-bit no value", Dec(noLong, 4, 2), kFive},
      {"[i.d /k] 16-bit no value", DecK(noInt, 4, 2, 0), kFive},
      {"[i.d raw] 32-bit no value", DecRaw(noLong, 4, 2), ""},
      {"[fmt P] 16-bit no value", Fmt(noInt, "0"), ""},
      {"[fmt P /k] 32-bit no value", FmtK(noLong, "0", 3), kFive},
      {"[str] 16-bit no value", Str(noInt), ""},
      {"[str] 32-bit no value", Str(noLong), ""},
      {"[i.d] 16-bit 3", Dec(int16_t{3}, 2, 1), " 3.0"},
      {"[str] 32-bit -5", Str(int32_t{-5}), "-5"},
  };
  // The texts were made when the table was built, so a notation that throws ends the test before
  // any row is compared.
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected) << c.notation;
}

// What the runtime writes in machine form (1E-06, 1E+15, NaN, Inf) no
// notation prints: small values in fixed digits, large ones as the
// picture's stars, the non-finite ones as the notation's no-value.
TEST(WordNotation, NoNotationPrintsMachineForms) {
  struct Case {
    const char* notation;
    std::string text, expected;
  };
  const double nan = std::nan("");
  const double inf = HUGE_VAL;
  // Str prints 999999999999999 and gives stars from 1e15 on. The stars fill the picture, but are
  // four at least: 3 + 1 + 2 = 6 for [3.2], 7 for "#,##0.0", 4 for [3.0]. A number merely wider
  // than its field, such as 1e6 in [3.2], is printed in full and pushes the column out. DecK pads
  // the stars too: 5 + 1 + 2 = 8 characters.
  const Case cases[] = {
      {"[str] 1e-6", Str(1e-6), "0.000001"},
      {"[str] -1.5e-5", Str(-1.5e-5), "-0.000015"},
      {"[str] 1e-20 rounds at the 15th place", Str(1e-20), "0"},
      {"[str] 0.0001 as today", Str(0.0001), "0.0001"},
      {"[str] 1e15", Str(1e15), "****"},
      {"[str] 999999999999999 as today", Str(999999999999999.0), "999999999999999"},
      {"[str] NaN", Str(nan), ""},
      {"[str] -Inf", Str(-inf), ""},
      {"[4.2] 1e-6", Dec(1e-6, 4, 2), "   0.00"},
      {"[3.2] -1e-6 keeps its sign as a picture does", Dec(-1e-6, 3, 2), " -0.00"},
      {"[3.2] 1e6 in full as today", Dec(1e6, 3, 2), "1000000.00"},
      {"[3.2] 1e308", Dec(1e308, 3, 2), "******"},
      {"[3.0] -1e300, four stars at the least", Dec(-1e300, 3, 0), "****"},
      {"[0.2] 1e15", Dec(1e15, 0, 2), "****"},
      {"[3.2 /5] 1e20 keeps the right edge", DecK(1e20, 3, 2, 5), "  ******"},
      {"[3.2] NaN", Dec(nan, 3, 2), kFive},
      {"[3.2 raw] Inf", DecRaw(inf, 3, 2), ""},
      {"[cut 2] 1e-6", Cut(1e-6, 2), "0"},
      {"[cut 6] 1.5e-5", Cut(1.5e-5, 6), "0.000015"},
      {"[up 2] 1e20", Up(1e20, 2), "****"},
      {"[up 2] NaN", Up(nan, 2), ""},
      {"[AlignTextDbl 3] 1e-6", AlignDbl(1e-6, 3), "  0.000001"},
      {"[AlignTextDbl 3] Inf", AlignDbl(inf, 3), kFive},
      {"[fmt 0.00] NaN", Fmt(nan, "0.00"), ""},
      {"[fmt 0.00] 1e308", Fmt(1e308, "0.00"), "****"},
      {"[fmt #,##0.0] -1e16", Fmt(-1e16, "#,##0.0"), "*******"},
      {"[fmt 0.00 /4] -Inf", FmtK(-inf, "0.00", 4), kFive},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected) << c.notation;
}

TEST(WordNotation, RoundedByItsTextAndReadBack) {
  // As doubles, 2.675 and 1.005 lie just below the half, so rounding the binary value would give
  // 2.67 and 1.00. Rounding the decimal text gives what a reader expects.
  EXPECT_EQ(Rounded(2.675, 2), 2.68);
  EXPECT_EQ(Rounded(1.005, 2), 1.01);
  // A half goes up here, not to the even 12.
  EXPECT_EQ(Rounded(12.5, 0), 13);
  EXPECT_EQ(Rounded(-0.04, 1), 0) << "no negative zero";
  // -0.0 equals 0 in a comparison, so the line above cannot see the sign; a negative zero could
  // print as "-0.0".
  EXPECT_FALSE(std::signbit(Rounded(-0.04, 1)));
  // The mend: the no-value stays the no-value and shows as one.
  EXPECT_EQ(Rounded(kNoValue, 2), kNoValue);
  // Rounded has to hand the no-value back untouched: changed in the least, it would print as
  // figures instead of a blank.
  EXPECT_EQ(Dec(Rounded(kNoValue, 2), 4, 2), kFive);
}

}  // namespace

/*
 * Compares the built-in reference tables with known values and checks how a gradient maps to a
 * snow depth class. The tables are writable globals, so the fixture calls
 * IniModule::SetDefaultSettings before and after each test. The last test overwrites
 * SnowDepthKoubai to see the lookup follow edited thresholds, and the reset afterwards keeps that
 * change from reaching other tests in the same program.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/reference/reference_tables.h"
#include "core/reference/snow_depth.h"

namespace {

class ReferenceDefaultsTest : public ::testing::Test {
 protected:
  void SetUp() override { IniModule::SetDefaultSettings(); }
  void TearDown() override { IniModule::SetDefaultSettings(); }
};

TEST_F(ReferenceDefaultsTest, SpotChecksOfTheBuiltInRows) {
  // Integer fields are widened to double so that one column fits them all. Rows without an entry
  // mostly hold a no-value marker, but parts of unit weight source 2 hold a plain 0.0, so code
  // reading the tables meets both.
  struct Case {
    const char* what;
    double actual;
    double expected;
  } cases[] = {
      {"bar D51 area", KikakuTekkin[11].Menseki, 20.27},
      {"rock bolt D29 reduced area", KikakuRockbolt[3].FusyokuMenseki, 5.983},
      {"rock bolt row 4 mass", KikakuRockbolt[4].Weight, kNoValue},
      {"rock bolt row 10 reduced diameter", KikakuRockbolt[10].FusyokuKei, kNoValue},
      {"snow threshold 0", SnowDepthKoubai[0], 0.6},
      {"snow threshold 1", SnowDepthKoubai[1], 1.0},
      {"snow rate 1", double(SnowDepthRate[1]), 50},
      {"tendon reduction row 2 Tys", HippariTeigen[2].KeisuuTys, 0.9},
      {"section 1 placement", SankouDanmen[1].l1, 120},
      {"section 0 placement", SankouDanmen[0].l1, kNoValue},
      {"section 5 max stirrup spacing", double(SankouDanmen[5].KankakuMax), 500},
      {"section 1 stirrup bar", double(SankouDanmen[1].StarrapNo), kNoValueInt16},
      {"section 3 stirrups", double(SankouDanmen[3].IsStarrap), kTrue},
      {"section 7 stirrups", double(SankouDanmen[7].IsStarrap), kFalse},
      {"section rounding step", SankouDanmenJouken.Marume, 50},
      {"pipe group 2 row 6 outer", double(SankouHakonuki[2][6].GaiKei), 209},
      {"pipe group 2 row 7", double(SankouHakonuki[2][7].Kei), kNoValueInt16},
      {"unit weight loam", SankouJyuuryo[0][0][3].W, 14.0},
      {"unit weight source 0 soil row 7", SankouJyuuryo[0][0][7].W, kNoValue},
      {"unit weight source 1 snow", SankouJyuuryo[1][3][0].W, kNoValue},
      {"unit weight source 2 frame", SankouJyuuryo[2][1][0].W, 20.0},
      {"unit weight source 2 frame row 1", SankouJyuuryo[2][1][1].W, kNoValue},
      {"unit weight source 2 soil (left unfilled)", SankouJyuuryo[2][0][0].W, 0.0},
      {"unit weight source 2 snow row 9", SankouJyuuryo[2][3][9].W, 0.0},
      {"allowable stress set 2 row 4 shear", SankouOuryoku[2][4].Taua, 0.55},
      {"allowable stress set 3 row 4", SankouOuryoku[3][4].Sigmack, kNoValue},
      {"steel stress group 1 row 0", SankouZaiOuryoku[0][1].Sigmasa, 200},
      {"friction anchor column 1 row 13", SankouMasatuAnchor[13][1], 0.4},
      {"friction rock bolt row 14", SankouMasatuRockbolt[14], kNoValue},
      {"anchor bond (0, 2)", SankouFutyakuAnchor[0][2], kNoValue},
      {"anchor bond (2, 0)", SankouFutyakuAnchor[2][0], 1.35},
      {"pull-out anchor row 3", SankouHikiAnzen[1][3].Value, 2.0},
      {"plate row 2", SankouPlateMage[2].Value, kNoValue},
      {"span row 10 bars", double(SankouSpan[10].TekkinHonsuu), 4},
      {"bearing row 9 earthquake", SankouJibanshiji[9].Jishin, 75},
      {"factor record 1 Ganmab(3)", SankouAnzenKeisuu[1].Ganmab[3], 1.1},
      {"factor record 1 Ganmaa(2)", SankouAnzenKeisuu[1].Ganmaa[2], 1.0},
      {"frame material row 1 Ec", SankouWakuZaiKeisuu[1].Ec, 23.5},
      {"frame material row 4", SankouWakuZaiKeisuu[4].fck, kNoValue},
      {"bar constants row 1 fwyk", SankouTekkinKeisuu[1].fwyk, 345},
      {"spare B value 4", double(IniSpareB[4]), 300},
      {"spare C 1", IniSpareC[1], 0.004},
  };
  // Exact equality demands the same double as the literal above; 20.27 kept in a float field would
  // fail.
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;

  EXPECT_EQ(KikakuTekkin[11].Name, "D51");
  EXPECT_EQ(KikakuRockbolt[4].Name, "");
  EXPECT_EQ(SankouDanmen[0].Name, "標準枠スパン　1,150×1,150");
  EXPECT_EQ(SankouJyuuryo[0][1][0].Bikou, "24.0～24.5");
  EXPECT_EQ(SankouJyuuryo[2][1][0].Bikou, "のり枠");
  EXPECT_EQ(SankouOuryokuName[3], "道路橋示方書・同解説 Ⅲコンクリート橋編(H24.3)");
  EXPECT_EQ(SankouJibanshijiName, "NEXCO");
  for (int record = 2; record <= 4; ++record) {
    const AnzenKeisuuRec& r = SankouAnzenKeisuu[static_cast<std::size_t>(record)];
    // Equality with a default record would also pass if both held zeros, so the GanmaS check below
    // shows that the default really is no-value.
    EXPECT_TRUE(r == AnzenKeisuuRec{}) << "record " << record << " is all no-value";
    EXPECT_EQ(r.GanmaS, kNoValue);
  }
}

TEST_F(ReferenceDefaultsTest, MomentAndShearFractionsStayIntegerPairs) {
  // A row gives set, class, then the moment pair and the shear pair: set 0 class 4 is 1/9 and 3/5.
  // Whole-number pairs keep a value such as 1/9 exact, which a decimal constant could not.
  struct Case {
    int set;
    int k;
    int16_t mn, md, sn, sd;
  } cases[] = {
      {0, 0, 1, 2, 1, 1}, {0, 2, 1, 8, 5, 8},  {0, 4, 1, 9, 3, 5},    {1, 2, 1, 10, 3, 5},
      {1, 4, 1, 10, 3, 5}, {2, 1, 1, 8, 1, 2}, {2, 4, 3, 28, 17, 28},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("set " + std::to_string(c.set) + " class " + std::to_string(c.k));
    const MomentSendanSet& s = MomentSendanKeisuu[static_cast<std::size_t>(c.set)];
    const auto k = static_cast<std::size_t>(c.k);
    EXPECT_EQ(s.MomentBunsi[k], c.mn);
    EXPECT_EQ(s.MomentBunbo[k], c.md);
    EXPECT_EQ(s.SendanBunsi[k], c.sn);
    EXPECT_EQ(s.SendanBunbo[k], c.sd);
  }
}

TEST_F(ReferenceDefaultsTest, SnowDepthClassCoversEveryGradient) {
  // With thresholds 0.6 and 1.0 the answer is 0 below 0.6, 50 from there up to but not including
  // 1.0, and 100 from 1.0 on. kNoValue is itself a huge negative number, so it has to be
  // recognised apart from the thresholds, or it would give 0 as -2.0 does.
  struct Case {
    double koubai;
    double expected;
  } cases[] = {
      {0.5, 0},      {0.5999, 0}, {0.6, 50},     {0.999, 50}, {0.9995, 50},  // no gap below t1
      {0.99999, 50}, {1.0, 100},  {3.0, 100},    {-2.0, 0},   {kNoValue, kNoValue},
  };
  for (const auto& c : cases) EXPECT_EQ(IniModule::SnowDepthClass(c.koubai), c.expected) << c.koubai;
  // Ordering comparisons with NaN are false, so NaN counts as reaching neither threshold and gets
  // the lowest class.
  EXPECT_EQ(IniModule::SnowDepthClass(std::numeric_limits<double>::quiet_NaN()), 0);

  // Thresholds edited into the wrong order still give an answer for all.
  SnowDepthKoubai = {1.0, 0.5};
  // 0.7 is above the second threshold but below the first, and the first decides, so the result is
  // 0. A gradient of 1.0 reaches both and gives 100.
  EXPECT_EQ(IniModule::SnowDepthClass(0.7), 0);
  EXPECT_EQ(IniModule::SnowDepthClass(1.0), 100);
}

}  // namespace

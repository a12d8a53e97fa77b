// Rock bolts, ground anchors and their anchorage: allowable forces, the
// rock-bolt chain, steel stresses, bond lengths, judgements and records.
// Expected figures are worked out by hand from the formulas, rounded on the
// decimal text as the program rounds.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/data/data_anchor.h"
#include "core/data/data_kajyu.h"
#include "core/data/data_rockbolt.h"
#include "core/data/data_teityaku.h"
#include "core/data/data_yokusi.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "tests/core/data_set_test_util.h"

namespace {

// The mark of a missing value. It compares equal to itself, so the ordinary equality checks work
// on it.
constexpr double kNone = kNoValue;

// Loads of a combined case with a design force and shear per bolt.
CDataKajyu Loads(double Pt, double SS = 12.3) {
  CDataKajyu k;
  k.Pt = Pt;
  k.SS = SS;
  // Both member loads are needed for the bolt stresses: the row "no member loads" further down
  // takes Yoko_w away and gets no stresses.
  k.Tate_w = 5.0;
  k.Yoko_w = 4.0;
  return k;
}

// Prepares the globals that the calculations lean on and clears them again after each test.
// CurNoriNo selects the row of CalcDirtyFlags, so unless a test changes it, the flags of case 4
// are the ones read and lowered.
class BoltsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    IniModule::SetDefaultSettings();
    // Pi is a writable global, so it gets its value here, after the reset: 4 x atan(1).
    Pi = 4.0 * std::atan(1.0);
    CurNoriNo = 4;
  }
  void TearDown() override { ResetSharedState(); }

  // Returns a reference, so a test can raise a flag of the current case as well as read it.
  int16_t& Flag(DirtyFlag f) { return CalcDirtyFlags[CurNoriNo][f]; }
};

// --- rock bolts ---------------------------------------------------------------

TEST_F(BoltsTest, AllowableBoltForceIsTheLeastOfSteelStableGroundAndMovingMass) {
  struct Case {
    const char* what;
    double hippari, menseki;  // allowable steel stress and area
    double T2pa, T1pa;
    double Tsa_N, Tsa_kN, Tpa;
  };
  // The steel force is stress times area: 160 x 750 = 120000 N, or 120 kN. Tpa is the least of
  // that, T2pa and T1pa. A missing T1pa merely drops out of the comparison, while a missing T2pa
  // or steel force leaves Tpa without a value. A zero steel area counts as missing, not as a force
  // of 0.
  const Case cases[] = {
      {"stable ground governs", 160, 750, 80.5, kNone, 120000.0, 120.0, 80.5},
      {"moving mass governs", 160, 750, 80.5, 60.0, 120000.0, 120.0, 60.0},
      {"moving mass above the others", 160, 750, 80.5, 90.0, 120000.0, 120.0, 80.5},
      {"steel governs", 160, 750, 130.0, kNone, 120000.0, 120.0, 120.0},
      {"no stable-ground force", 160, 750, kNone, 60.0, 120000.0, 120.0, kNone},
      {"no steel area", 160, kNone, 80.5, 60.0, kNone, kNone, kNone},
      {"zero steel area", 160, 0, 80.5, kNone, kNone, kNone, kNone},
      // 12599.25 N rounds to 12599.3; 12.5993 kN rounds to 12.6 only in Tpa.
      {"rounded steel force", 160.5, 78.5, 20.0, kNone, 12599.3, 12.5993, 12.6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDataRockbolt b;
    b.KyoyouHippari = c.hippari;
    b.Menseki = c.menseki;
    b.T2pa = c.T2pa;
    b.T1pa = c.T1pa;
    EXPECT_DOUBLE_EQ(b.Tsa_N(), c.Tsa_N);
    EXPECT_DOUBLE_EQ(b.Tsa_kN(), c.Tsa_kN);
    EXPECT_DOUBLE_EQ(b.Tpa(), c.Tpa);
  }
}

TEST_F(BoltsTest, AnchorageForcesOfTheBoltRoundToOneDecimal) {
  struct Case {
    double myu, Lf, ta1;
    double T1pa;
  };
  // T1pa is ta1 x Lf / (1 - myu), for example 20.11 x 1.5 / 0.3 = 100.55. With myu at 1.0 the
  // divisor would be 0, so the result has no value.
  const Case cases[] = {
      {0.7, 1.5, 20.11, 100.6},  // 100.55 up
      {1.0, 1.5, 20.11, kNone},  // nothing of the moving mass is left
      {0.7, kNone, 20.11, kNone},
      {0.7, 1.5, kNone, kNone},
      {kNone, 1.5, 20.11, kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.myu << " " << c.Lf << " " << c.ta1);
    CDataRockbolt b;
    b.Cal_T1pa(c.myu, c.Lf, c.ta1);
    EXPECT_DOUBLE_EQ(b.T1pa, c.T1pa);
  }
  CDataRockbolt b;
  // T2pa is the plain product of length and resistance, 2.0 x 40.25 = 80.5, and has no value when
  // the length is missing.
  b.Cal_T2pa(2.0, 40.25);
  EXPECT_DOUBLE_EQ(b.T2pa, 80.5);
  b.Cal_T2pa(kNone, 40.25);
  EXPECT_EQ(b.T2pa, kNone);
}

// Anchorage: friction 0.2 N/mm2 on a 65 mm hole with Fsa 2.5 gives Tpa
// 16.34 kN/m; a 25 mm bar with bond 1.6 gives tca 125.66 (0.1: 7.85); the
// stable layer's 0.3 gives Tpa2 24.50. Steel 200 x 490.9 = 98.18 kN.
TEST_F(BoltsTest, RockBoltChainTakesTheMethodsAnchorageIntoTheReinforcedSlope) {
  struct Case {
    const char* what;
    int16_t kouhou;
    double futyaku;
    double ta, T2pa, T1pa, Tpa, Pt, Tm;
  };
  const Case cases[] = {
      // LLa min(Tpa, tca) = 2 x 16.34.
      {"sprayed frame, pull-out governs", kKouhouFukituke, 1.6, 16.34, 32.7, kNone, 32.7, 22.9, 11.5},
      {"sprayed frame, bond governs", kKouhouFukituke, 0.1, 7.85, 15.7, kNone, 15.7, 11.0, 5.5},
      // LLa min(Tpa2, tca) = 2 x 24.50; T1pa = 0.8 x 16.34 / 0.3 = 43.57.
      {"soil-crete", kKouhouSoilCrete, 1.6, 16.34, 49.0, 43.6, 43.6, 30.5, 15.3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The method decides which resistance feeds the bolt. The sprayed frame multiplies LLa by the
    // lesser of Tpa and tca; soil-crete uses Tpa2 in place of Tpa and also works out T1pa for the
    // moving mass.
    KouhouType = c.kouhou;
    CDataTeityaku t;
    t.Masatu = 0.2;
    t.Masatu2 = 0.3;
    t.Sakkoukei = 65;
    t.fs = 2.5;
    t.Tyokkei = 25;
    t.futyaku = c.futyaku;
    t.LLa = 2.0;
    // Masatu2 and LLfDash are set in all rows but count for soil-crete only: the sprayed-frame
    // rows still expect T1pa without a value.
    t.LLfDash = 0.8;
    CDataRockbolt b;
    b.KyoyouHippari = 200;
    b.Menseki = 490.9;
    CDataYokusi y;
    y.TeigenKeisuu = 0.7;
    y.Suihei = 2.0;
    y.Thita = 0;
    y.Alpha = 0;
    y.Dansuu = 2;
    // TanFai leaves no trace in the expected S2, which for the first row is just 11.5 x 2 = 23.0.
    y.TanFai = 0.5;

    // One call fills all three objects: first the resistances in t, from them the forces in b, and
    // from those Pt and Tm in y. The expectations follow the same order, so the first one that
    // fails points at the stage that went wrong.
    MainModule2::Cal_RockboltTpa(t, b, y);
    EXPECT_DOUBLE_EQ(t.ta(), c.ta);
    EXPECT_DOUBLE_EQ(b.T2pa, c.T2pa);
    EXPECT_DOUBLE_EQ(b.T1pa, c.T1pa);
    EXPECT_DOUBLE_EQ(b.Tpa(), c.Tpa);
    // Each stage goes on with the rounded figure of the one before. Pt is 32.7 x 0.7 = 22.89, kept
    // as 22.9, and Tm is 22.9 / 2.0 = 11.45, up to 11.5. Dividing the unrounded 22.89 would give
    // 11.4 instead.
    EXPECT_DOUBLE_EQ(y.Pt, c.Pt);
    EXPECT_DOUBLE_EQ(y.Tm, c.Tm);
    // The safety factor follows: with beta 0, S2 = Tm x 2 rows.
    EXPECT_DOUBLE_EQ(y.S2, c.Tm * 2);
    EXPECT_EQ(Flag(kDirtyRockboltKyoyou), 0) << "the chain is not gated and raises nothing";
  }
}

// Cal_Kyoyou works only while the flag of the current case is exactly -1. If Pt or SS is still
// missing, it leaves both the flag and the old stresses alone, so a later call can do the work. In
// the other cases it lowers the flag to 0, even when the outcome is that the stresses have no
// value.
TEST_F(BoltsTest, SteelStressesWaitWithTheirFlagRaisedForTheLoads) {
  struct Case {
    const char* what;
    int16_t flag;
    CDataKajyu loads;
    int16_t senPt;
    double menseki;
    int16_t flagAfter;
    double Sendan, Hippari;
  };
  constexpr double kOld = 7.7;  // what the stresses held before
  const Case cases[] = {
      // 12.3 kN / 390 mm2 = 31.54; 70.1 kN / 390 = 179.74, both up.
      {"complete loads", -1, Loads(70.1), 0, 390, 0, 31.6, 179.8},
      {"flag clear", 0, Loads(70.0), 0, 380.1, 0, kOld, kOld},
      {"flag 1 is not -1", 1, Loads(70.0), 0, 380.1, 1, kOld, kOld},
      {"no design force yet", -1, Loads(kNone), 0, 380.1, -1, kOld, kOld},
      {"no design shear yet", -1, Loads(70.0, kNone), 0, 380.1, -1, kOld, kOld},
      {"force entered directly", -1, Loads(70.0), 1, 380.1, 0, kNone, kNone},
      {"no member loads", -1, [] { auto k = Loads(70.0); k.Yoko_w = kNone; return k; }(), 0, 380.1, 0, kNone, kNone},
      {"no steel area", -1, Loads(70.0), 0, kNone, 0, kNone, kNone},
      {"zero steel area", -1, Loads(70.0), 0, 0, 0, kNone, kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Flag(kDirtyRockboltKyoyou) = c.flag;
    CDataKajyu loads = c.loads;
    loads.senPt = c.senPt;
    CDataRockbolt b;
    b.Menseki = c.menseki;
    // The old value tells the two kinds of nothing apart: 7.7 afterwards means the stage did not
    // run, kNone means it ran and found no result.
    b.Sendan = b.Hippari = kOld;
    b.Cal_Kyoyou(loads);
    EXPECT_EQ(Flag(kDirtyRockboltKyoyou), c.flagAfter);
    EXPECT_DOUBLE_EQ(b.Sendan, c.Sendan);
    EXPECT_DOUBLE_EQ(b.Hippari, c.Hippari);
  }

  // Once the loads are there, the waiting stage runs.
  Flag(kDirtyRockboltKyoyou) = -1;
  CDataRockbolt b;
  b.Menseki = 390;
  // This call changes neither the flag nor the stresses, so the next one still finds -1 and
  // computes.
  b.Cal_Kyoyou(Loads(kNone));
  b.Cal_Kyoyou(Loads(70.1));
  EXPECT_DOUBLE_EQ(b.Hippari, 179.8);
  EXPECT_EQ(Flag(kDirtyRockboltKyoyou), 0);
}

TEST_F(BoltsTest, JudgementsPassAtTheLimitAndAreMinusOneWithoutAValue) {
  struct Case {
    double value, limit;
    int16_t hantei;
  };
  // The limit itself passes: 180.0 against 180.0 gives 1, and 180.1 gives 0. A missing value on
  // either side gives -1, so callers must not treat the result as a plain yes or no.
  const Case cases[] = {{180.0, 180.0, 1}, {179.9, 180.0, 1}, {180.1, 180.0, 0}, {kNone, 180.0, -1}, {180.0, kNone, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " against " << c.limit);
    CDataRockbolt b;
    b.Hippari = c.value;
    b.KyoyouHippari = c.limit;
    b.Sendan = c.value;
    b.KyoyouSendan = c.limit;
    b.senSendan = 0;  // judged all the same
    EXPECT_EQ(b.Hantei_Hippari(), c.hantei);
    EXPECT_EQ(b.Hantei_Sendan(), c.hantei);

    CDataAnchor a;  // the anchor's allowable force must reach Pt
    a.Tas1 = c.limit;
    a.Tas2 = c.limit;
    // Here the roles are passed differently: the design force is the argument and the limit is the
    // anchor's own stored force.
    EXPECT_EQ(a.Hantei_Tas1(c.value), c.hantei);
    EXPECT_EQ(a.Hantei_Tas2(c.value), c.hantei);
  }
}

// --- anchorage ----------------------------------------------------------------

TEST_F(BoltsTest, ResistancePerMetreIsTheLesserOfPullOutAndBond) {
  struct Case {
    double Tpa, Tpa2, tca;
    double ta, ta2;
  };
  // ta() compares tca with Tpa, and ta2() compares it with Tpa2. A missing input blanks just the
  // result that needs it: without Tpa, ta() has no value while ta2() still gives 20.0. Without tca
  // neither has one.
  const Case cases[] = {
      {16.34, 24.5, 16.34, 16.34, 16.34},
      {16.34, 24.5, 20.0, 16.34, 20.0},
      {16.34, 12.0, 10.0, 10.0, 10.0},
      {kNone, 24.5, 20.0, kNone, 20.0},
      {16.34, kNone, kNone, kNone, kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Tpa << " " << c.Tpa2 << " " << c.tca);
    CDataTeityaku t;
    t.Tpa = c.Tpa;
    t.Tpa2 = c.Tpa2;
    t.tca = c.tca;
    EXPECT_DOUBLE_EQ(t.ta(), c.ta);
    EXPECT_DOUBLE_EQ(t.ta2(), c.ta2);
  }
}

TEST_F(BoltsTest, ResistancesWithoutAUsableInputHaveNoValue) {
  struct Case {
    const char* what;
    std::function<void(CDataTeityaku&)> change;
    double Tpa, Tpa2, tca;
  };
  // Pull-out is friction x pi x hole / fs: 0.2 x pi x 65 / 2.5 = 16.34. Bond is pi x bar x bond
  // stress: pi x 25 x 1.6 = 125.66. A zero safety factor or hole therefore blanks both pull-out
  // values but not tca, and a zero bar diameter blanks only tca. Masatu belongs to Tpa alone, as
  // Masatu2 does to Tpa2.
  const std::vector<Case> cases = {
      {"complete", [](auto&) {}, 16.34, 24.5, 125.66},
      {"zero safety factor", [](auto& t) { t.fs = 0; }, kNone, kNone, 125.66},
      {"zero hole", [](auto& t) { t.Sakkoukei = 0; }, kNone, kNone, 125.66},
      {"zero bar diameter", [](auto& t) { t.Tyokkei = 0; }, 16.34, 24.5, kNone},
      {"no friction", [](auto& t) { t.Masatu = kNoValue; }, kNone, 24.5, 125.66},
      {"no bond stress", [](auto& t) { t.futyaku = kNoValue; }, 16.34, 24.5, kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDataTeityaku t;
    t.Masatu = 0.2;
    t.Masatu2 = 0.3;
    t.Sakkoukei = 65;
    t.fs = 2.5;
    t.Tyokkei = 25;
    t.futyaku = 1.6;
    c.change(t);
    t.Cal_tpa();
    t.Cal_tpa2();
    t.Cal_tca();
    EXPECT_DOUBLE_EQ(t.Tpa, c.Tpa);
    EXPECT_DOUBLE_EQ(t.Tpa2, c.Tpa2);
    EXPECT_DOUBLE_EQ(t.tca, c.tca);
  }
}

// 70 kN: 70000 x 2.5 / (pi 65 x 0.2) = 4284.9 -> 4285 mm, 4.29 m; bond over
// pi 25 x 1.6 = 557.04 -> 558 mm for a bolt, over 25 x 1.6 = 1750 mm for an
// anchor whose perimeter is 25 mm.
TEST_F(BoltsTest, BondLengthsAndTotalLength) {
  struct Case {
    const char* what;
    // With 0, Tyokkei is a diameter and is multiplied by pi; with 1 the same field is taken as the
    // perimeter itself.
    int16_t heiyou;
    CDataKajyu loads;
    std::function<void(CDataTeityaku&)> change;
    double La1Pure, La1, La2Pure, La2, ll;
  };
  // The Pure lengths are whole millimetres, always rounded up, and La1 and La2 are the same in
  // metres to two decimals: 4285 mm becomes 4.29. The total ll is LLa + LLf = 3.0 + 4.5 = 7.5 and
  // does not depend on the load, so it survives when the bond lengths have no value. A design
  // force of 0 gives no bond lengths rather than lengths of 0.
  const std::vector<Case> cases = {
      {"rock bolt", 0, Loads(70.0), [](auto&) {}, 4285, 4.29, 558, 0.56, 7.5},
      {"ground anchor", 1, Loads(70.0), [](auto&) {}, 4285, 4.29, 1750, 1.75, 7.5},
      {"no anchorage length", 0, Loads(70.0), [](auto& t) { t.LLa = kNoValue; }, 4285, 4.29, 558, 0.56, kNone},
      {"no design force", 0, Loads(0.0), [](auto&) {}, kNone, kNone, kNone, kNone, 7.5},
      {"zero safety factor", 0, Loads(70.0), [](auto& t) { t.fs = 0; }, kNone, kNone, 558, 0.56, 7.5},
      {"zero hole", 0, Loads(70.0), [](auto& t) { t.Sakkoukei = 0; }, kNone, kNone, 558, 0.56, 7.5},
      {"zero perimeter", 1, Loads(70.0), [](auto& t) { t.Tyokkei = 0; }, 4285, 4.29, kNone, kNone, 7.5},
      {"no bond stress", 0, Loads(70.0), [](auto& t) { t.futyaku = kNoValue; }, 4285, 4.29, kNone, kNone, 7.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDataTeityaku t;
    t.Masatu = 0.2;
    t.Sakkoukei = 65;
    t.fs = 2.5;
    t.Tyokkei = 25;
    t.futyaku = 1.6;
    t.LLa = 3.0;
    t.LLf = 4.5;
    // Seeding these shows that a calculation that fails overwrites the earlier result with no
    // value instead of leaving 9.9 behind.
    t.La1 = t.La2 = t.ll = 9.9;  // results of an earlier call
    c.change(t);
    t.Cal_L(c.heiyou, c.loads);
    EXPECT_DOUBLE_EQ(t.La1Pure, c.La1Pure);
    EXPECT_DOUBLE_EQ(t.La1, c.La1);
    EXPECT_DOUBLE_EQ(t.La2Pure, c.La2Pure);
    EXPECT_DOUBLE_EQ(t.La2, c.La2);
    EXPECT_DOUBLE_EQ(t.ll, c.ll);
  }
}

TEST_F(BoltsTest, FreeLengthOfASoilCreteBoltReplacesTheEnteredOne) {
  struct Case {
    double LL0, haba, LLfDash;
    double LLf;
  };
  // The width is in millimetres and the lengths are in metres: 0.3 + 200 / 1000 + 1.0 = 1.5. If
  // one of the three is missing, LLf loses its value too; the entered 4.5 is not kept as a
  // fallback.
  const Case cases[] = {
      {0.3, 200, 1.0, 1.5},
      {0.25, 150, 1.2, 1.6},
      {kNone, 200, 1.0, kNone},
      {0.3, kNone, 1.0, kNone},
      {0.3, 200, kNone, kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.LL0 << " " << c.haba << " " << c.LLfDash);
    CDataTeityaku t;
    t.LLf = 4.5;
    t.LL0 = c.LL0;
    t.LLfDash = c.LLfDash;
    t.Cal_Lf(c.haba);
    EXPECT_DOUBLE_EQ(t.LLf, c.LLf);
  }
}

// --- ground anchors -------------------------------------------------------------

TEST_F(BoltsTest, AnchorAllowableForcesFollowTheKindOfAnchor) {
  struct Case {
    const char* what;
    int16_t flag;
    int16_t senTeigen;
    double Tus, Tys;
    int16_t senPt;
    double Tas1, Tas2;
    int16_t flagAfter;
  };
  constexpr double kOld = 5.5;
  // Tas1 is a share of Tus and Tas2 a share of Tys, chosen by senTeigen: 0.65 and 0.80 for
  // temporary, 0.60 and 0.75 for permanent, 0.80 and 0.90 for earthquake. Permanent gives 0.60 x
  // 1000 = 600 and 0.75 x 850 = 637.5. A kind without shares, such as 3, yields no values, yet the
  // flag is still lowered.
  const Case cases[] = {
      {"temporary", -1, 0, 1000, 850, 0, 650.0, 680.0, 0},
      {"permanent", -1, 1, 1000, 850, 0, 600.0, 637.5, 0},
      {"earthquake", -1, 2, 1000, 850, 0, 800.0, 765.0, 0},
      {"two decimals", -1, 1, 123.456, 98.765, 0, 74.07, 74.07, 0},
      {"flag clear", 0, 1, 1000, 850, 0, kOld, kOld, 0},
      {"force entered directly", -1, 1, 1000, 850, 1, kNone, kNone, 0},
      {"no yield force", -1, 1, 1000, kNone, 0, kNone, kNone, 0},
      {"kind outside the table", -1, 3, 1000, 850, 0, kNone, kNone, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Flag(kDirtyAnchorKyoyou) = c.flag;
    CDataKajyu loads = Loads(70.0);
    loads.senPt = c.senPt;
    CDataAnchor a;
    a.senTeigen = c.senTeigen;
    a.Tus = c.Tus;
    a.Tys = c.Tys;
    // Old results again separate a stage that was skipped, which keeps 5.5, from one that ran
    // without a result.
    a.Tas1 = a.Tas2 = kOld;
    a.Cal_Kyoyou(loads);
    EXPECT_DOUBLE_EQ(a.Tas1, c.Tas1);
    EXPECT_DOUBLE_EQ(a.Tas2, c.Tas2);
    EXPECT_EQ(Flag(kDirtyAnchorKyoyou), c.flagAfter);
  }
}

// --- records, Copy and CheckModify ------------------------------------------------

const std::string kD25("\x00\x00\x00\x00\x00\x00\x39\x40", 8);   // 25.0
// The explicit length is needed in all these constants: their bytes start with zeros, and without
// it the string would end at the first one.
const std::string kD65("\x00\x00\x00\x00\x00\x40\x50\x40", 8);   // 65.0
const std::string kD025("\x00\x00\x00\x00\x00\x00\xD0\x3F", 8);  // 0.25
const std::string kD15("\x00\x00\x00\x00\x00\x00\xF8\x3F", 8);   // 1.5
const std::string kD25f("\x00\x00\x00\x00\x00\x00\x04\x40", 8);  // 2.5
const std::string kD2("\x00\x00\x00\x00\x00\x00\x00\x40", 8);    // 2.0
const std::string kD45("\x00\x00\x00\x00\x00\x00\x12\x40", 8);   // 4.5
const std::string kD05("\x00\x00\x00\x00\x00\x00\xE0\x3F", 8);   // 0.5
const std::string kD1("\x00\x00\x00\x00\x00\x00\xF0\x3F", 8);    // 1.0
const std::string kD075("\x00\x00\x00\x00\x00\x00\xE8\x3F", 8);  // 0.75

// Gives the recorded fields values whose doubles are exact in binary, so the tests can compare
// bytes and use EXPECT_EQ. The doubles also differ from one another, so two fields written in the
// wrong order would show.
CDataTeityaku FilledTeityaku() {
  CDataTeityaku t;
  t.Tyokkei = 25;
  t.Sakkoukei = 65;
  t.Masatu = 0.25;
  t.futyaku = 1.5;
  t.fs = 2.5;
  t.LLa = 2.0;
  t.LLf = 4.5;
  t.Jibanshiji = 1;
  t.qa = 300;
  t.Masatu2 = 0.5;
  t.LLfDash = 1.0;
  t.LL0 = 0.75;
  return t;
}

TEST_F(BoltsTest, AnchorageRecordGainsItsFieldsWithTheDocumentVersion) {
  // The order of these parts is the order in the file. Later fields were appended at the end,
  // which is why a shorter record is always a prefix of the full one.
  const std::string always = kD25 + kD65 + kD025 + kD15 + kD25f + kD2 + kD45;
  const std::string bearing("\x01\x00" "\x2C\x01\x00\x00", 6);  // Jibanshiji 1, qa 300
  const std::string full = always + bearing + kD05 + kD1 + kD075;
  CDataTeityaku written = FilledTeityaku();
  // Writing does not follow the document version: even 300 produces the full record. The version
  // matters when reading.
  for (int16_t docver : {int16_t{300}, int16_t{5002}, kCurrentDocVersion}) EXPECT_EQ(Record(written, docver), full);

  struct Case {
    int16_t docver;
    std::string bytes;
    int16_t Jibanshiji;
    int32_t qa;
    double Masatu2, LLfDash, LL0;
  };
  // The rows sit on both sides of each boundary: 301 brings Jibanshiji and qa, 500 brings Masatu2,
  // and 5003 brings LLfDash and LL0. Moving a boundary by one would misread files of that version.
  const Case cases[] = {
      {300, always, 0, kNoValueInt32, kNone, kNone, kNone},
      {301, always + bearing, 1, 300, kNone, kNone, kNone},
      {499, always + bearing, 1, 300, kNone, kNone, kNone},
      {500, always + bearing + kD05, 1, 300, 0.5, kNone, kNone},
      {5002, always + bearing + kD05, 1, 300, 0.5, kNone, kNone},
      {5003, full, 1, 300, 0.5, 1.0, 0.75},
      {5021, full, 1, 300, 0.5, 1.0, 0.75},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.docver);
    // Record would give the full layout here, so the shorter layouts come from TeityakuRecordAt.
    EXPECT_EQ(TeityakuRecordAt(written, c.docver), c.bytes);
    CDataTeityaku read;
    read.Jibanshiji = 7;  // a field the file lacks takes its default
    read.Masatu2 = read.LLfDash = read.LL0 = 9.0;
    read.qa = 9;
    // Two marker bytes follow the record. If Serialize took a field too many or too few for this
    // version, GetInt16 would start at the wrong place and miss the marker.
    RecordIO io = RecordIO::ForReading(c.bytes + std::string("\x34\x12", 2));
    read.Serialize(io, true, c.docver);
    EXPECT_EQ(io.GetInt16(), 0x1234) << "the record did not end where it was written";
    EXPECT_EQ(read.Tyokkei, 25.0);
    EXPECT_EQ(read.LLf, 4.5);
    EXPECT_EQ(read.Jibanshiji, c.Jibanshiji);
    EXPECT_EQ(read.qa, c.qa);
    EXPECT_EQ(read.Masatu2, c.Masatu2);
    EXPECT_EQ(read.LLfDash, c.LLfDash);
    EXPECT_EQ(read.LL0, c.LL0);
  }
}

TEST_F(BoltsTest, RockBoltAndAnchorRecordsAreTheSameAtEveryVersion) {
  CDataRockbolt b;
  b.Kouzai = "D25";
  b.Menseki = 500;
  b.senSendan = 1;
  b.KyoyouSendan = 100;
  b.KyoyouHippari = 200;
  b.Sendan = b.Hippari = b.T1pa = b.T2pa = 1.0;  // results are not stored
  // A text is stored as a two-byte length followed by its characters, so "D25" starts with 3. The
  // literal has to be split before the D, because D, 2 and 5 are hex digits and would otherwise be
  // read as part of the escape. The same holds for "7B" below.
  const std::string bolt = std::string("\x03\x00" "D25", 5) + std::string("\x00\x00\x00\x00\x00\x40\x7F\x40", 8) +
                           std::string("\x01\x00", 2) + std::string("\x00\x00\x00\x00\x00\x00\x59\x40", 8) +
                           std::string("\x00\x00\x00\x00\x00\x00\x69\x40", 8);

  CDataAnchor a;
  a.Kouzai = "PC";
  a.Kikaku = "7B";
  a.Tus = 200;
  a.Tys = 160;
  a.senTeigen = 2;
  a.Tas1 = a.Tas2 = 1.0;
  const std::string anchor = std::string("\x02\x00" "PC" "\x02\x00" "7B", 8) +
                             std::string("\x00\x00\x00\x00\x00\x00\x69\x40", 8) +
                             std::string("\x00\x00\x00\x00\x00\x00\x64\x40", 8) + std::string("\x02\x00", 2);
  for (int16_t docver : {int16_t{200}, int16_t{300}, int16_t{5021}}) {
    SCOPED_TRACE(docver);
    EXPECT_EQ(Record(b, docver), bolt);
    EXPECT_EQ(Record(a, docver), anchor);
    CDataRockbolt rb;
    RecordIO io = RecordIO::ForReading(bolt);
    rb.Serialize(io, true, docver);
    EXPECT_TRUE(io.AtEnd());
    // The record carries no results, yet b holds 1.0 in four of them. That no change is reported
    // shows that CheckModify leaves results out of its comparison.
    EXPECT_FALSE(rb.CheckModify(b));
    CDataAnchor ra;
    RecordIO ia = RecordIO::ForReading(anchor);
    ra.Serialize(ia, true, docver);
    EXPECT_TRUE(ia.AtEnd());
    EXPECT_FALSE(ra.CheckModify(a));
  }
}

TEST_F(BoltsTest, EveryStoredFieldIsRecordedComparedCopiedAndReset) {
  // Each entry changes one stored field, and the value has to differ from the default or the
  // change could not be seen. A field added to the record needs an entry here as well.
  ExpectRecordCopyAndCheckAgree<CDataRockbolt>("CDataRockbolt", {
                                                                    [](auto& d) { d.Kouzai = "D25"; },
                                                                    [](auto& d) { d.Menseki = 506.7; },
                                                                    [](auto& d) { d.senSendan = 1; },
                                                                    [](auto& d) { d.KyoyouSendan = 100; },
                                                                    [](auto& d) { d.KyoyouHippari = 200; },
                                                                });
  ExpectRecordCopyAndCheckAgree<CDataAnchor>("CDataAnchor", {
                                                                [](auto& d) { d.Kouzai = "PC"; },
                                                                [](auto& d) { d.Kikaku = "7B"; },
                                                                [](auto& d) { d.Tus = 200; },
                                                                [](auto& d) { d.Tys = 160; },
                                                                [](auto& d) { d.senTeigen = 0; },
                                                            });
  // SetSyuutyo has its own entry, although the record holds no separate number for it beside
  // Tyokkei.
  ExpectRecordCopyAndCheckAgree<CDataTeityaku>("CDataTeityaku", {
                                                                    [](auto& d) { d.Tyokkei = 25; },
                                                                    [](auto& d) { d.SetSyuutyo(78.5); },
                                                                    [](auto& d) { d.Sakkoukei = 65; },
                                                                    [](auto& d) { d.Masatu = 0.2; },
                                                                    [](auto& d) { d.futyaku = 1.6; },
                                                                    [](auto& d) { d.fs = 2.5; },
                                                                    [](auto& d) { d.LLa = 2; },
                                                                    [](auto& d) { d.LLf = 4.5; },
                                                                    [](auto& d) { d.Jibanshiji = 1; },
                                                                    [](auto& d) { d.qa = 300; },
                                                                    [](auto& d) { d.Masatu2 = 0.3; },
                                                                    [](auto& d) { d.LLfDash = 1; },
                                                                    [](auto& d) { d.LL0 = 0.3; },
                                                                });
}

TEST_F(BoltsTest, ChangesRaiseOnlyTheirOwnFlag) {
  struct Case {
    const char* what;
    std::function<bool()> changed;
    DirtyFlag flag;
  };
  const std::vector<Case> cases = {
      {"bolt steel", [] { CDataRockbolt a, b; b.KyoyouHippari = 1; return a.CheckModify(b); }, kDirtyRockboltKyoyou},
      {"tendon", [] { CDataAnchor a, b; b.Tys = 1; return a.CheckModify(b); }, kDirtyAnchorKyoyou},
      {"anchorage", [] { CDataTeityaku a, b; b.LL0 = 1; return a.CheckModify(b); }, kDirtyTeityaku},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetSharedState();
    // The number is set after the reset and differs from the fixture's 4, so the check on row 6
    // shows that CheckModify raises the flag of the case that is current at that moment.
    CurNoriNo = 6;
    EXPECT_TRUE(c.changed());
    // A raised flag is -1, the value the gated calculations wait for; all the others in the row
    // must stay 0.
    for (int f = 0; f < kDirtyFlagCount; ++f) EXPECT_EQ(CalcDirtyFlags[6][f], f == c.flag ? -1 : 0) << f;
  }
}

// Copy carries the results too: a forgotten field makes the copy differ.
TEST_F(BoltsTest, CopyCarriesResultsAsWell) {
  CDataRockbolt b;
  b.Kouzai = "D25";
  b.Menseki = 1, b.senSendan = 1, b.KyoyouSendan = 2, b.KyoyouHippari = 3;
  // The results all differ, so one copied into the wrong member is caught too.
  b.Sendan = 4, b.Hippari = 5, b.T1pa = 6, b.T2pa = 7;
  CDataRockbolt bc;
  bc.Copy(b);
  // This relies on == covering the results, which CheckModify does not.
  EXPECT_EQ(bc, b);

  CDataAnchor a;
  a.Kouzai = "PC", a.Kikaku = "7B";
  a.Tus = 1, a.Tys = 2, a.senTeigen = 0, a.Tas1 = 3, a.Tas2 = 4;
  CDataAnchor ac;
  ac.Copy(a);
  EXPECT_EQ(ac, a);

  CDataTeityaku t = FilledTeityaku();
  t.La1Pure = 1, t.La1 = 2, t.La2Pure = 3, t.La2 = 4, t.ll = 5, t.Tpa = 6, t.Tpa2 = 7, t.tca = 8;
  CDataTeityaku tc;
  tc.Copy(t);
  EXPECT_EQ(tc, t);
}

}  // namespace

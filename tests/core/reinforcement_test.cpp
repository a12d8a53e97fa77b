// The design force per rock bolt, the restraint force of the bolts and the
// safety factor of the reinforced slope.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/data/data_yokusi.h"
#include "core/shared_state.h"

namespace {

constexpr double N = kNoValue;

class ReinforcementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    Pi = 4.0 * std::atan(1.0);
  }
  void TearDown() override { ResetSharedState(); }
};

// Planned-state totals N' 150, T' 180 on a slip surface 12.5 long, c 10,
// tan phi 0.5; three rows of bolts spaced 2.0 across the slope, slip
// surface 25 and bolts 20 degrees: beta 45.
CDataYokusi Reinforced() {
  CDataYokusi y;
  y.TotalN_Dash = 150;
  y.TotalT_Dash = 180;
  y.TotalL = 12.5;
  y.C = 10;
  y.TanFai = 0.5;
  y.Suihei = 2.0;
  y.Dansuu = 3;
  y.Thita = 25;
  y.Alpha = 20;
  return y;
}

TEST_F(ReinforcementTest, BoltForcesAndTheReinforcedFactor) {
  struct Case {
    const char* what;
    std::function<void(CDataYokusi&)> change;
    double tpa;
    double pt, tm, beta, s1, s2, s3, fs;
  };
  const Case cases[] = {
      // Pt = 0.7 * 100, Tm = 70 / 2; S1 = 150 * 0.5 + 10 * 12.5; S2 = 35 cos 45 * 3 = 74.246;
      // S3 = 35 sin 45 * 0.5 * 3 = 37.123; (200 + 74.25 + 37.12) / 180 = 1.7298
      {"beta 45", [](CDataYokusi&) {}, 100, 70.0, 35.0, 45, 200.0, 74.25, 37.12, 1.72},
      // beta 90: no restraining component; 35 * 0.5 * 3 = 52.5
      {"bolts normal to the slip surface", [](CDataYokusi& y) { y.Alpha = 65; }, 100, 70.0, 35.0, 90, 200.0, 0,
       52.5, 1.40},
      // (88.99 + 0 + 35) / 100 = 1.2399: truncated, not rounded
      {"truncated factor",
       [](CDataYokusi& y) {
         y.TotalN_Dash = 100;
         y.TotalT_Dash = 100;
         y.C = 1;
         y.TotalL = 38.99;
         y.Dansuu = 2;
         y.Alpha = 65;
       },
       100, 70.0, 35.0, 90, 88.99, 0, 35.0, 1.23},
      {"newer guideline without lambda",
       [](CDataYokusi& y) {
         y.KentouType = 1;
         y.TeigenKeisuu = kNoValue;
       },
       100, N, N, 45, 200.0, N, N, N},
      {"no allowable bolt force", [](CDataYokusi&) {}, N, N, N, 45, 200.0, N, N, N},
      {"zero spacing", [](CDataYokusi& y) { y.Suihei = 0; }, 100, 70.0, N, 45, 200.0, N, N, N},
      {"no bolt rows", [](CDataYokusi& y) { y.Dansuu = kNoValueInt16; }, 100, 70.0, 35.0, 45, 200.0, N, N, N},
      {"no bolt angle", [](CDataYokusi& y) { y.Alpha = kNoValue; }, 100, 70.0, 35.0, N, 200.0, N, N, N},
      {"no planned state", [](CDataYokusi& y) { y.TotalN_Dash = kNoValue; }, 100, 70.0, 35.0, 45, N, 74.25, 37.12,
       N},
      {"nothing tangential", [](CDataYokusi& y) { y.TotalT_Dash = 0; }, 100, 70.0, 35.0, 45, 200.0, 74.25, 37.12,
       N},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDataYokusi y = Reinforced();
    y.S1 = y.S2 = y.S3 = y.HokyougoFs = 9;  // an earlier run
    c.change(y);
    y.Cal_Pt(c.tpa);
    y.Cal_Tm();
    y.Cal_RockFs();
    EXPECT_EQ(y.Pt, c.pt);
    EXPECT_EQ(y.Tm, c.tm);
    EXPECT_EQ(y.beta, c.beta);
    EXPECT_EQ(y.S1, c.s1);
    EXPECT_EQ(y.S2, c.s2);
    EXPECT_EQ(y.S3, c.s3);
    EXPECT_EQ(y.HokyougoFs, c.fs);
  }
}

// The design loads use the angle alone.
TEST_F(ReinforcementTest, BetaIsTheSumOfTheTwoAnglesUnrounded) {
  CDataYokusi y;
  y.Thita = 30.25;
  y.Alpha = 12.125;
  y.Cal_Beta();
  EXPECT_EQ(y.beta, 42.375);
  y.Thita = kNoValue;
  y.Cal_Beta();
  EXPECT_EQ(y.beta, kNoValue);
}

}  // namespace

// The restraint force of every collapse shape against figures derived by
// hand from the formulas, each rounded to its stored precision.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/data/data_yokusi.h"
#include "core/shared_state.h"
#include "tests/core/restraint_fixture.h"
#include "tests/core/yokusi_test_util.h"

namespace {

// The no-value marker is an ordinary finite double, so the exact comparisons below match a blank
// place like any other number.
constexpr double N = kNoValue;
constexpr int16_t NI = kNoValueInt16;
using Slices = CDataYokusi::Slices;
using Slopes = CDataYokusi::Slopes;

using namespace restraint_fixture;

// The initializers of this type name their fields, so they must keep the declaration order. A
// field left out would become 0, which is a real result here, not a blank one; places without a
// result are therefore written out as N or NI.
struct Expected {
  // Places 0 and 1 hold the slice under the face and the slice under the crest. A two-stage case
  // adds the same pair for its upper slope in places 2 and 3, where the other shapes expect N.
  Slices wt, ll, nn, TT, NN_Plan, TT_Plan, NN_Dash, TT_Dash, Wces, Wces_Dash;
  // Place 0 belongs to the single or lower slope, place 1 to the upper slope of a two-stage case.
  // YukiRitu fills place 1 for the upper-slope shape too, where a gradient of 1:3.73 counts all
  // the snow.
  Slopes Wcy, Wcx, Wc, We, Ws, Wsk, YukiRitu;
  // The counts are one more than the spans of the fixture: SpanX 4 gives 5 in WakuNy, SpanY 3
  // gives 4 in WakuNx, and SpanY2 2 gives 3 for an upper slope.
  std::array<int16_t, 2> WakuNy, WakuNx;
  // FsT has a value just where fs is entered and c or tan phi is derived from it; where fs is
  // itself calculated, FsT is expected blank.
  double TotalL, TotalN, TotalT, FsT, fs, C, TanFai, Fai, TotalN_Dash, TotalT_Dash, Fs_Dash, Pr;
};

// Compares exactly, without a tolerance: the stage rounds what it stores to fixed decimals, so a
// result and its literal are the same double. A changed rounding rule fails here just as a changed
// formula does. The expectations are non-fatal, so one run lists every field that differs, by name
// and place.
void ExpectResults(const CDataYokusi& y, const Expected& e) {
  auto slices = [](const char* name, const Slices& got, const Slices& want) {
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(got[i], want[i]) << name << "(" << i << ")";
  };
  // Generic because it serves both the double pairs and the int16_t member counts.
  auto slopes = [](const char* name, const auto& got, const auto& want) {
    for (std::size_t k = 0; k < 2; ++k) EXPECT_EQ(got[k], want[k]) << name << "(" << k << ")";
  };
  slices("wt", y.wt, e.wt);
  slices("ll", y.ll, e.ll);
  slices("nn", y.nn, e.nn);
  slices("TT", y.TT, e.TT);
  slices("NN_Plan", y.NN_Plan, e.NN_Plan);
  slices("TT_Plan", y.TT_Plan, e.TT_Plan);
  slices("NN_Dash", y.NN_Dash, e.NN_Dash);
  slices("TT_Dash", y.TT_Dash, e.TT_Dash);
  slices("Wces", y.Wces, e.Wces);
  slices("Wces_Dash", y.Wces_Dash, e.Wces_Dash);
  slopes("Wcy", y.Wcy, e.Wcy);
  slopes("Wcx", y.Wcx, e.Wcx);
  slopes("Wc", y.Wc, e.Wc);
  slopes("We", y.We, e.We);
  slopes("Ws", y.Ws, e.Ws);
  slopes("Wsk", y.Wsk, e.Wsk);
  slopes("YukiRitu", y.YukiRitu, e.YukiRitu);
  slopes("WakuNy", y.WakuNy, e.WakuNy);
  slopes("WakuNx", y.WakuNx, e.WakuNx);
  EXPECT_EQ(y.TotalL, e.TotalL) << "TotalL";
  EXPECT_EQ(y.TotalN, e.TotalN) << "TotalN";
  EXPECT_EQ(y.TotalT, e.TotalT) << "TotalT";
  EXPECT_EQ(y.FsT, e.FsT) << "FsT";
  EXPECT_EQ(y.fs, e.fs) << "fs";
  EXPECT_EQ(y.C, e.C) << "C";
  EXPECT_EQ(y.TanFai, e.TanFai) << "TanFai";
  EXPECT_EQ(y.Fai, e.Fai) << "Fai";
  EXPECT_EQ(y.TotalN_Dash, e.TotalN_Dash) << "TotalN_Dash";
  EXPECT_EQ(y.TotalT_Dash, e.TotalT_Dash) << "TotalT_Dash";
  EXPECT_EQ(y.Fs_Dash, e.Fs_Dash) << "Fs_Dash";
  EXPECT_EQ(y.Pr, e.Pr) << "Pr";
}

// A blank result passes, since the no-value marker is finite; what this catches is a division by
// zero or an overflow that got into a stored field.
bool AllFinite(const CDataYokusi& y) {
  for (double v : YokusiFields(y))
    if (!std::isfinite(v)) return false;
  return true;
}

// Every result of the restraint force has no value (Pt, Tm, beta and the
// reinforcement are not the stage's).
void ExpectBlank(const CDataYokusi& y) {
  // A new object supplies the blank values to compare with. The three fields that belong to other
  // calculations are copied over first, so that they match whatever they hold.
  CDataYokusi blank;
  blank.Pt = y.Pt;
  blank.Tm = y.Tm;
  blank.beta = y.beta;
  std::vector<double> got;
  std::vector<double> want;
  // Both objects go through the same visitor, so equal positions in the two lists are the same
  // field.
  ForEachYokusiResult(y, [&](double v) { got.push_back(v); });
  ForEachYokusiResult(blank, [&](double v) { want.push_back(v); });
  EXPECT_EQ(got, want);
  // The member counts are int16_t with a marker of their own, so they are checked apart from the
  // doubles.
  for (std::size_t k = 0; k < 2; ++k) {
    EXPECT_EQ(y.WakuNy[k], NI);
    EXPECT_EQ(y.WakuNx[k], NI);
  }
}

// The calculation reads global state (the case number, the dirty flags, the construction method,
// Pi and the snow tables), so each test starts from a reset state and leaves the snow tables as it
// found them.
class RestraintForceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    // The tables must be saved before SetSharedTables overwrites them.
    savedKoubai_ = SnowDepthKoubai;
    savedRate_ = SnowDepthRate;
    SetSharedTables();
  }
  void TearDown() override {
    SnowDepthKoubai = savedKoubai_;
    SnowDepthRate = savedRate_;
    ResetSharedState();
  }

 private:
  std::array<double, 2> savedKoubai_{};
  std::array<int16_t, 3> savedRate_{};
};

// One row of the shape table. The inputs are a function rather than a value because a run writes
// into the objects it is given: results into yokusi and, for an upper slope, a new L2 into the
// terrain.
struct ShapeCase {
  const char* what;
  int16_t caseNo;
  int16_t kouhou;
  std::function<Inputs()> inputs;
  Expected expected;
};

// The straight slope with the surcharge in the planned state only.
Expected StraightPlannedOnly() {
  // The soil slices are 3.501 * 1.7321 / 2 * 18 = 54.58 and 3 * 1.7321 / 2 * 18 = 46.77; cos 30
  // and sin 30 split them into nn and TT. On a frame span of 2.0 m, frame, fill and snow add up to
  // 27.65 + 11.42 + 12.25 = 51.32, hence 25.66 per metre, while the crest snow of 3 * 3.5 = 10.5
  // is per metre already. The planned totals join soil and loads: 47.27 + 66.48 + 22.22 + 9.09 =
  // 145.06.
  return {.wt = {54.58, 46.77, N, N},
          .ll = {6.54, 3.46, N, N},
          .nn = {47.27, 40.5, N, N},
          .TT = {27.29, 23.39, N, N},
          .NN_Plan = {47.27, 66.48, N, N},
          .TT_Plan = {27.29, 38.39, N, N},
          .NN_Dash = {22.22, 9.09, N, N},
          .TT_Dash = {12.83, 5.25, N, N},
          .Wces = {51.32, N, N, N},
          .Wces_Dash = {25.66, 10.5, N, N},
          .Wcy = {12.96, N},
          .Wcx = {14.69, N},
          .Wc = {27.65, N},
          .We = {11.42, N},
          .Ws = {12.25, N},
          .Wsk = {10.5, N},
          .YukiRitu = {0.5, N},
          .WakuNy = {5, NI},
          .WakuNx = {4, NI},
          .TotalL = 10,
          .TotalN = 87.77,
          .TotalT = 50.68,
          .FsT = N,
          .fs = 1.02,
          .C = 2,
          .TanFai = 0.36397,
          .Fai = 20,
          .TotalN_Dash = 145.06,
          .TotalT_Dash = 83.76,
          .Fs_Dash = 0.86,
          .Pr = 27.8};
}

// The same surcharge in the current state too: QP = 30 joins the weight of
// the crest slice (46.77 + 30 = 76.77: 66.48 normal to the slip surface,
// 38.39 along it) and lowers the current factor; the planned state stays.
Expected StraightBothStates() {
  Expected e = StraightPlannedOnly();
  // wt keeps its 46.77: the surcharge enters with the two components and is not shown in the
  // weight of the slice.
  e.nn = {47.27, 66.48, N, N};
  e.TT = {27.29, 38.39, N, N};
  e.TotalN = 113.75;
  e.TotalT = 65.68;
  // (113.75 * 0.36397 + 2 * 10) / 65.68 = 0.935, cut to 0.93.
  e.fs = 0.93;
  return e;
}

// The rounding of the final figures has a direction: safety factors are cut down to two decimals
// and Pr goes up to the next tenth. For the straight slope Fs' = (145.06 * 0.36397 + 2 * 10) /
// 83.76 = 0.869 is stored as 0.86, and Pr = 83.76 * 1.2 - 145.06 * 0.36397 - 2 * 10 = 27.715 as
// 27.8. Rounding to the nearest would break several rows.
const std::vector<ShapeCase>& ShapeCases() {
  // In the back-calculated rows FsT is fs times TotalT, and the unknown is solved from it. The
  // upper slope has tan phi = (225.35 - 8 * 15.16) / 354.83 = 0.2933; wedge A has c = (104.18 -
  // 139.63 * 0.57735) / 8.63 = 2.73, stored as 2.7. The planned state goes on with the stored
  // value: 2.7 gives the Pr of 19.6, while 2.73 would give 19.3.
  static const std::vector<ShapeCase> cases = {
      {"straight, surcharge in the planned state only", 4, kKouhouFukituke, [] { return Straight(1); },
       StraightPlannedOnly()},
      {"straight, surcharge in both states", 5, kKouhouFukituke, [] { return Straight(0); }, StraightBothStates()},
      {"upper slope, tan phi back-calculated", 18, kKouhouFukituke, UpperSlope,
       {.wt = {93.86, 258.1, N, N},
        .ll = {4.04, 11.12, N, N},
        .nn = {81.29, 273.54, N, N},
        .TT = {46.93, 157.93, N, N},
        .NN_Plan = {81.29, 273.54, N, N},
        .TT_Plan = {46.93, 157.93, N, N},
        .NN_Dash = {22.22, 29.18, N, N},
        .TT_Dash = {12.83, 16.85, N, N},
        .Wces = {51.32, N, N, N},
        .Wces_Dash = {25.66, 33.69, N, N},
        .Wcy = {12.96, N},
        .Wcx = {14.69, N},
        .Wc = {27.65, N},
        .We = {11.42, N},
        .Ws = {12.25, N},
        .Wsk = {33.69, N},
        .YukiRitu = {0.5, 1},
        .WakuNy = {5, NI},
        .WakuNx = {4, NI},
        .TotalL = 15.16,
        .TotalN = 354.83,
        .TotalT = 204.86,
        .FsT = 225.35,
        .fs = 1.1,
        .C = 8,
        .TanFai = 0.2933,
        .Fai = 16.35,
        .TotalN_Dash = 406.23,
        .TotalT_Dash = 234.54,
        .Fs_Dash = 1.02,
        .Pr = 52.8}},
      {"wedge A, c back-calculated, snow not counted", 6, kKouhouFukituke, WedgeA,
       {.wt = {109.71, 61.58, N, N},
        .ll = {6.18, 2.45, N, N},
        .nn = {89.43, 50.2, N, N},
        .TT = {63.55, 35.67, N, N},
        .NN_Plan = {89.43, 50.2, N, N},
        .TT_Plan = {63.55, 35.67, N, N},
        .NN_Dash = {15.93, 0, N, N},
        .TT_Dash = {11.32, 0, N, N},
        .Wces = {39.07, N, N, N},
        .Wces_Dash = {19.54, 0, N, N},
        .Wcy = {12.96, N},
        .Wcx = {14.69, N},
        .Wc = {27.65, N},
        .We = {11.42, N},
        .Ws = {0, N},
        .Wsk = {0, N},
        .YukiRitu = {0.5, N},
        .WakuNy = {5, NI},
        .WakuNx = {4, NI},
        .TotalL = 8.63,
        .TotalN = 139.63,
        .TotalT = 99.22,
        .FsT = 104.18,
        .fs = 1.05,
        .C = 2.7,
        .TanFai = 0.57735,
        .Fai = 30,
        .TotalN_Dash = 155.56,
        .TotalT_Dash = 110.54,
        .Fs_Dash = 1.02,
        .Pr = 19.6}},
      {"wedge A without a crack", 7, kKouhouFukituke, WedgeAWithoutCrack,
       {.wt = {77.29, 30.7, N, N},
        .ll = {6.62, 2.63, N, N},
        .nn = {58.81, 23.36, N, N},
        .TT = {50.15, 19.92, N, N},
        .NN_Plan = {58.81, 23.36, N, N},
        .TT_Plan = {50.15, 19.92, N, N},
        .NN_Dash = {14.87, 0, N, N},
        .TT_Dash = {12.68, 0, N, N},
        .Wces = {39.07, N, N, N},
        .Wces_Dash = {19.54, 0, N, N},
        .Wcy = {12.96, N},
        .Wcx = {14.69, N},
        .Wc = {27.65, N},
        .We = {11.42, N},
        .Ws = {0, N},
        .Wsk = {0, N},
        .YukiRitu = {0.5, N},
        .WakuNy = {5, NI},
        .WakuNx = {4, NI},
        .TotalL = 9.25,
        .TotalN = 82.17,
        .TotalT = 70.07,
        .FsT = N,
        .fs = 0.94,
        .C = 3,
        .TanFai = 0.46631,
        .Fai = 25,
        .TotalN_Dash = 97.04,
        .TotalT_Dash = 82.75,
        .Fs_Dash = 0.88,
        .Pr = 26.3}},
      {"wedge B, taller horizontal members", 8, kKouhouFukituke, WedgeB,
       {.wt = {38.97, 40.5, N, N},
        .ll = {4.54, 3.35, N, N},
        .nn = {24.79, 49.64, N, N},
        .TT = {30.07, 24.82, N, N},
        .NN_Plan = {24.79, 49.64, N, N},
        .TT_Plan = {30.07, 24.82, N, N},
        .NN_Dash = {12.57, 9.39, N, N},
        .TT_Dash = {15.24, 4.7, N, N},
        .Wces = {39.5, N, N, N},
        .Wces_Dash = {19.75, 10.5, N, N},
        .Wcy = {10.8, N},
        .Wcx = {16.8, N},
        .Wc = {27.6, N},
        .We = {11.9, N},
        .Ws = {0, N},
        .Wsk = {10.5, N},
        .YukiRitu = {0, N},
        .WakuNy = {5, NI},
        .WakuNx = {4, NI},
        .TotalL = 7.89,
        .TotalN = 74.43,
        .TotalT = 54.89,
        .FsT = N,
        .fs = 0.83,
        .C = 3,
        .TanFai = 0.3,
        .Fai = 16.7,
        .TotalN_Dash = 96.39,
        .TotalT_Dash = 74.83,
        .Fs_Dash = 0.7,
        .Pr = 37.3}},
      {"two-stage A, c back-calculated", 11, kKouhouFukituke, TwoStageA,
       {.wt = {69.24, 27.52, 64.94, 65.24},
        .ll = {6.08, 1.82, 2.98, 2.58},
        .nn = {56.93, 22.63, 50.41, 50.64},
        .TT = {39.42, 15.67, 40.94, 41.13},
        .NN_Plan = {56.93, 22.63, 50.41, 63.06},
        .TT_Plan = {39.42, 15.67, 40.94, 51.21},
        .NN_Dash = {30.45, 4.32, 10.5, 5.43},
        .TT_Dash = {21.09, 2.99, 8.52, 4.41},
        .Wces = {74.07, N, 27.04, N},
        .Wces_Dash = {37.04, 5.25, 13.52, 7},
        .Wcy = {12.96, 8.64},
        .Wcx = {14.69, 11.02},
        .Wc = {27.65, 19.66},
        .We = {11.42, 7.38},
        .Ws = {35, 0},
        .Wsk = {5.25, 7},
        .YukiRitu = {1, 0},
        .WakuNy = {5, 5},
        .WakuNx = {4, 3},
        .TotalL = 13.46,
        .TotalN = 180.61,
        .TotalT = 137.16,
        .FsT = 148.13,
        .fs = 1.08,
        .C = 4.3,
        .TanFai = 0.5,
        .Fai = 26.57,
        .TotalN_Dash = 243.73,
        .TotalT_Dash = 184.25,
        .Fs_Dash = 0.97,
        .Pr = 41.4}},
      {"two-stage B, soil-crete frame", 13, kKouhouSoilCrete, TwoStageB,
       {.wt = {69.24, 27.52, 31.18, 18},
        .ll = {6.08, 1.82, 4.19, 2.24},
        .nn = {56.93, 22.63, 17.17, 30.41},
        .TT = {39.42, 15.67, 26.02, 15.21},
        .NN_Plan = {56.93, 22.63, 17.17, 30.41},
        .TT_Plan = {39.42, 15.67, 26.02, 15.21},
        .NN_Dash = {24.76, 4.32, 4.74, 6.26},
        .TT_Dash = {17.15, 2.99, 7.19, 3.13},
        .Wces = {60.24, N, 17.21, N},
        .Wces_Dash = {30.12, 5.25, 8.61, 7},
        .Wcy = {6.48, 4.32},
        .Wcx = {7.34, 5.51},
        .Wc = {13.82, 9.83},
        .We = {11.42, 7.38},
        .Ws = {35, 0},
        .Wsk = {5.25, 7},
        .YukiRitu = {1, 0},
        .WakuNy = {5, 5},
        .WakuNx = {4, 3},
        .TotalL = 14.33,
        .TotalN = 127.14,
        .TotalT = 96.32,
        .FsT = N,
        .fs = 0.92,
        .C = 3,
        .TanFai = 0.36397,
        .Fai = 20,
        .TotalN_Dash = 167.22,
        .TotalT_Dash = 126.78,
        .Fs_Dash = 0.81,
        .Pr = 48.3}},
  };
  // Two-stage A takes the surcharge in slice 3 of the planned state alone: (65.24 + 8 * 2) cos
  // 39.08 = 63.06, against 50.64 in the current state. In two-stage B that slice lies on its own
  // angle, (18 + 16) cos 26.57 = 30.41, and the section area of 0.045 m2 halves the frame weights
  // that 0.3 * 0.3 m members give.
  return cases;
}

TEST_F(RestraintForceTest, EveryShapeMatchesItsHandDerivation) {
  for (const auto& c : ShapeCases()) {
    SCOPED_TRACE(c.what);
    // Set on every pass, because it is global and the soil-crete row would otherwise inherit the
    // method of the row before it.
    KouhouType = c.kouhou;
    Inputs in = c.inputs();
    RunStage(c.caseNo, in);
    // The stage lowers its own flag once it has run.
    EXPECT_EQ(CalcDirtyFlags[c.caseNo][kDirtyYokusi], 0);
    ExpectResults(in.yokusi, c.expected);
  }
}

// Both runs can use case 4, since RunStage raises the flag again before each call.
TEST_F(RestraintForceTest, ASurchargeForThePlannedStateOnlyLeavesTheCurrentFactorAlone) {
  Inputs plannedOnly = Straight(1);
  Inputs both = Straight(0);
  RunStage(4, plannedOnly);
  RunStage(4, both);
  const CDataYokusi& p = plannedOnly.yokusi;
  const CDataYokusi& b = both.yokusi;
  // QP = 10 * 3: in the crest slice of the planned state either way.
  EXPECT_EQ(p.NN_Plan[1], b.NN_Plan[1]);
  EXPECT_EQ(p.TT_Plan[1], b.TT_Plan[1]);
  EXPECT_EQ(p.Pr, b.Pr);
  EXPECT_LT(p.nn[1], b.nn[1]);
  EXPECT_LT(p.TT[1], b.TT[1]);
  // The current factors are 1.02 without and 0.93 with the surcharge.
  EXPECT_GT(p.fs, b.fs);
  EXPECT_EQ(p.nn[1], 40.5);  // 46.77 cos 30, without the surcharge
}

// The current factor takes tan(Fai) from the angle entered, Fs' and Pr the
// stored tangent: with a tangent of 0.5 left beside phi 20,
// Fs' = (145.06 * 0.5 + 2 * 10) / 83.76 = 1.1047 and
// Pr = 83.76 * 1.2 - 145.06 * 0.5 - 2 * 10 = 7.982.
TEST_F(RestraintForceTest, ThePlannedStateUsesTheStoredTangent) {
  Inputs in = Straight(1);
  in.yokusi.TanFai = 0.5;
  RunStage(4, in);
  // Had the stored 0.5 been used here, the factor would be (87.77 * 0.5 + 2 * 10) / 50.68 = 1.26.
  EXPECT_EQ(in.yokusi.fs, 1.02);
  EXPECT_EQ(in.yokusi.Fs_Dash, 1.10);
  EXPECT_EQ(in.yokusi.Pr, 8.0);
}

// The fixture enters a depth of 99 that fits nothing else in the shape, so a result built on the
// entered depth could not match.
TEST_F(RestraintForceTest, UpperSlopeCasesReplaceTheTerrainDepth) {
  for (int16_t caseNo : {18, 19}) {
    SCOPED_TRACE(caseNo);
    Inputs in = UpperSlope();
    RunStage(caseNo, in);
    // The derived depth is written back into the caller's terrain object, rounded to three
    // decimals; later readers of the terrain see it instead of the entered one.
    EXPECT_EQ(in.tikei.L2, 9.627);
    EXPECT_EQ(in.yokusi.Wsk[0], 33.69);  // 9.627 * 1.0 * 1.0 * 3.5
    EXPECT_EQ(in.yokusi.Thita, 30) << "the slip surface of the bolts is the terrain's";
  }
  // A straight case keeps the depth it was given.
  Inputs in = Straight(1);
  RunStage(4, in);
  EXPECT_EQ(in.tikei.L2, 3);
}

// The case numbers come in pairs that share a shape, so both numbers of a pair must give the same
// Pr from the same inputs. Together with the numbers of the next test these cover 0 to 23, each
// once.
TEST_F(RestraintForceTest, EachCaseNumberTakesItsShape) {
  struct Case {
    int16_t caseNo;
    std::function<Inputs()> inputs;
    int16_t kouhou;
    double pr;
  };
  const Case cases[] = {
      {4, [] { return Straight(1); }, kKouhouFukituke, 27.8}, {5, [] { return Straight(1); }, kKouhouFukituke, 27.8},
      {18, UpperSlope, kKouhouFukituke, 52.8},                {19, UpperSlope, kKouhouFukituke, 52.8},
      {6, WedgeA, kKouhouFukituke, 19.6},                     {7, WedgeA, kKouhouFukituke, 19.6},
      {8, WedgeB, kKouhouFukituke, 37.3},                     {9, WedgeB, kKouhouFukituke, 37.3},
      {11, TwoStageA, kKouhouFukituke, 41.4},                 {12, TwoStageA, kKouhouFukituke, 41.4},
      {13, TwoStageB, kKouhouSoilCrete, 48.3},                {14, TwoStageB, kKouhouSoilCrete, 48.3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caseNo);
    KouhouType = c.kouhou;
    Inputs in = c.inputs();
    RunStage(c.caseNo, in);
    EXPECT_EQ(in.yokusi.Pr, c.pr);
  }
  // The wedge inputs read as shape B give another block (alpha1 unset in
  // shape A's data: no block at all).
  KouhouType = kKouhouFukituke;
  // The method is set back first because the last row of the loop left the soil-crete frame in the
  // global.
  Inputs in = WedgeA();
  RunStage(8, in);
  EXPECT_EQ(in.yokusi.Pr, kNoValue);
}

// These cases still pass through the stage, which must lower the flag without touching the results
// or the terrain.
TEST_F(RestraintForceTest, CasesWithoutARestraintForceAreLeftAlone) {
  for (int16_t caseNo : {0, 1, 2, 3, 10, 15, 16, 17, 20, 21, 22, 23}) {
    SCOPED_TRACE(caseNo);
    Inputs in = Straight(1);
    // Filling with 7.0 tells a stage that leaves the results alone from one that blanks them; on
    // new objects the two would look the same.
    FillYokusiResults(in.yokusi, 7.0);
    const std::vector<double> before = YokusiFields(in.yokusi);
    RunStage(caseNo, in);
    EXPECT_EQ(CalcDirtyFlags[caseNo][kDirtyYokusi], 0);
    EXPECT_EQ(YokusiFields(in.yokusi), before);
    EXPECT_EQ(in.tikei.L2, 3);
  }
}

TEST_F(RestraintForceTest, TheStageRunsOnlyWhileItsFlagIsRaised) {
  struct Case {
    int16_t flag;
    bool runs;
  };
  // Only -1 counts as raised; a flag of 1 neither starts the stage nor is cleared by it.
  const Case cases[] = {{-1, true}, {0, false}, {1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flag);
    // SetSharedTables is not called again, so the expected 27.8 relies on this reset leaving Pi
    // and the snow tables as they are.
    ResetSharedState();
    Inputs in = Straight(1);
    CurNoriNo = 4;
    // The flag is set by hand because RunStage would raise it to -1 whatever the row says.
    CalcDirtyFlags[4][kDirtyYokusi] = c.flag;
    in.yokusi.Cal_Pr(in.tikei, in.waku, in.jyuuryo);
    EXPECT_EQ(in.yokusi.Pr, c.runs ? 27.8 : kNoValue);
    EXPECT_EQ(CalcDirtyFlags[4][kDirtyYokusi], c.runs ? 0 : c.flag);
    // Starts at 1 because the flag of this stage, checked just above, has index 0; the stage must
    // not raise or clear those of the others.
    for (int f = 1; f < kDirtyFlagCount; ++f) EXPECT_EQ(CalcDirtyFlags[4][f], 0) << f;
  }
  // Results current: a second call keeps what the objects hold.
  Inputs in = Straight(1);
  RunStage(4, in);
  // A value the calculation cannot give for these inputs, so a second run would show.
  in.yokusi.Pr = 5;
  in.yokusi.Cal_Pr(in.tikei, in.waku, in.jyuuryo);
  EXPECT_EQ(in.yokusi.Pr, 5);
}

// A missing input is treated more strictly than a zero divisor: nothing is calculated at all, not
// even results that do not depend on it. Wedge B without its planned factor could still give its
// current factor of 0.83, but that stays blank too.
TEST_F(RestraintForceTest, IncompleteInputLeavesEveryResultBlank) {
  struct Case {
    const char* what;
    int16_t caseNo;
    std::function<Inputs()> inputs;
  };
  const Case cases[] = {
      {"straight without depth", 4,
       [] {
         Inputs in = Straight(1);
         in.tikei.L2 = kNoValue;
         return in;
       }},
      {"surcharge without its value", 4,
       [] {
         Inputs in = Straight(1);
         in.tikei.JyousaiKajyuu = kNoValue;
         return in;
       }},
      {"upper slope without its angle", 18,
       [] {
         Inputs in = UpperSlope();
         in.tikei.beta = kNoValue;
         return in;
       }},
      {"no soil weight", 6,
       [] {
         Inputs in = WedgeA();
         in.jyuuryo.DokaiW = kNoValue;
         return in;
       }},
      {"no frame span", 8,
       [] {
         Inputs in = WedgeB();
         in.waku.lx = kNoValue;
         return in;
       }},
      {"no planned factor", 8,
       [] {
         Inputs in = WedgeB();
         in.yokusi.PFs = kNoValue;
         return in;
       }},
      {"incomplete second layout", 11,
       [] {
         Inputs in = TwoStageA();
         in.waku.SpanX2 = kNoValueInt16;
         return in;
       }},
      {"upper slope of a two-stage case missing", 13,
       [] {
         Inputs in = TwoStageA();
         in.tikei.HeiyouHd[1] = kNoValue;
         return in;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Inputs in = c.inputs();
    // The old figures must go even though no new ones replace them, or they would pass for results
    // of the present input.
    FillYokusiResults(in.yokusi, 7.0);  // an earlier run
    RunStage(c.caseNo, in);
    ExpectBlank(in.yokusi);
    EXPECT_EQ(CalcDirtyFlags[c.caseNo][kDirtyYokusi], 0);
  }
}

// A degenerate geometry or a zero total leaves the dependent results blank;
// nothing becomes infinite or NaN.
TEST_F(RestraintForceTest, ZeroDivisorsLeaveTheirResultsBlank) {
  // Each row has a check of its own, since a zero divisor blanks what is derived from it while
  // independent results may remain.
  struct Case {
    const char* what;
    int16_t caseNo;
    std::function<Inputs()> inputs;
    std::function<void(const CDataYokusi&)> check;
  };
  auto blank = [](const CDataYokusi& y) { ExpectBlank(y); };
  const Case cases[] = {
      {"flat slip surface", 4,
       [] {
         Inputs in = Straight(1);
         // The slip length under the face is (H1 - e) / sin alpha, 3.268 / 0.5 = 6.54 in the
         // normal case, and sin 0 leaves it without a value.
         in.tikei.Alpha = 0;
         return in;
       },
       blank},
      {"slip surface parallel to the upper slope", 18,
       [] {
         Inputs in = UpperSlope();
         // The depth L2 is divided by sin(alpha - beta), here sin 0.
         in.tikei.beta = 30;
         return in;
       },
       blank},
      {"slip surface under the face of an upper slope", 18,
       [] {
         Inputs in = UpperSlope();
         // sin(55 - 60) is negative, so the formula would give a depth of about -0.73.
         in.tikei.Alpha = 60;  // steeper than the slope: no depth
         return in;
       },
       blank},
      {"wedge A without its angle", 6,
       [] {
         Inputs in = WedgeA();
         in.tikei.HeiyouAlpha[0] = kNoValue;
         return in;
       },
       blank},
      {"wedge B without its crest angle", 8,
       [] {
         Inputs in = WedgeB();
         in.tikei.HeiyouAlpha[1] = kNoValue;
         return in;
       },
       blank},
      {"two-stage B without its crest angle", 13,
       [] {
         Inputs in = TwoStageB();
         in.tikei.HeiyouAlpha[2] = kNoValue;
         return in;
       },
       blank},
      {"weightless soil: no current factor", 4,
       [] {
         Inputs in = Straight(1);
         // The surcharge has to be off as well: its 30 on the crest would otherwise keep the
         // tangential total above zero.
         in.tikei.JyousaiOption = 0;
         in.jyuuryo.DokaiW = 0;
         return in;
       },
       [](const CDataYokusi& y) {
         EXPECT_EQ(y.TotalT, 0);
         EXPECT_EQ(y.fs, kNoValue);
         // Pr is about 18.08 * 1.2 - 31.31 * 0.36397 - 2 * 10 = -9.7, negative but a result all
         // the same.
         EXPECT_NE(y.Pr, kNoValue) << "the planned state carries the frame";
       }},
      {"weightless soil: no tan phi to back-calculate", 4,
       [] {
         Inputs in = Straight(1);
         in.tikei.JyousaiOption = 0;
         in.jyuuryo.DokaiW = 0;
         // Turns the straight slope from calculating fs to entering it; with senCFai left alone,
         // tan phi is the unknown and TotalN its divisor. Without tan phi the planned state has no
         // resistance to work with, so Fs' and Pr are blank too.
         in.yokusi.senFs = 1;
         in.yokusi.fs = 1.0;
         return in;
       },
       [](const CDataYokusi& y) {
         EXPECT_EQ(y.TotalN, 0);
         EXPECT_EQ(y.TanFai, kNoValue);
         EXPECT_EQ(y.Fai, kNoValue);
         EXPECT_EQ(y.Pr, kNoValue);
         EXPECT_EQ(y.Fs_Dash, kNoValue);
       }},
      {"no slip length: no c to back-calculate", 4,
       [] {
         Inputs in = Straight(1);
         // Both lengths must be zero, as each feeds one of the two slip lengths that add up to
         // TotalL, the divisor of c.
         in.tikei.H1 = 0;
         in.tikei.L2 = 0;
         in.yokusi.senFs = 1;
         in.yokusi.senCFai = 1;
         in.yokusi.fs = 1.0;
         return in;
       },
       [](const CDataYokusi& y) {
         EXPECT_EQ(y.TotalL, 0);
         EXPECT_EQ(y.C, kNoValue);
         EXPECT_EQ(y.Pr, kNoValue);
       }},
      {"nothing tangential in the planned state", 4,
       [] {
         Inputs in = Straight(1);
         in.tikei.JyousaiOption = 0;
         in.jyuuryo.DokaiW = 0;
         in.jyuuryo.senWaku = 0;
         in.jyuuryo.senTume = 0;
         in.jyuuryo.senYuki = 0;
         return in;
       },
       [](const CDataYokusi& y) {
         EXPECT_EQ(y.TotalT_Dash, 0);
         EXPECT_EQ(y.Fs_Dash, kNoValue);
         EXPECT_EQ(y.Pr, -20) << "-c * TotalL: nothing to restrain";
       }},
      {"zero frame span", 6,
       [] {
         Inputs in = WedgeA();
         // A zero counts as entered, unlike the missing span of the previous test, so the run goes
         // ahead and stops at the division of the frame load by lx.
         in.waku.lx = 0;
         return in;
       },
       [](const CDataYokusi& y) {
         EXPECT_EQ(y.Wces_Dash[0], kNoValue);
         EXPECT_EQ(y.TotalN_Dash, kNoValue);
         EXPECT_EQ(y.Pr, kNoValue);
         EXPECT_EQ(y.fs, 1.05);
       }},
      {"snow on an upper slope without its gradient", 18,
       [] {
         Inputs in = UpperSlope();
         // Snow acts in the planned state alone, so the blank spreads from YukiRitu to Wsk and Pr,
         // while tan phi from the current state is still found.
         in.tikei.BetaHi = kNoValue;
         return in;
       },
       [](const CDataYokusi& y) {
         EXPECT_EQ(y.YukiRitu[1], kNoValue);
         EXPECT_EQ(y.Wsk[0], kNoValue);
         EXPECT_EQ(y.Pr, kNoValue);
         EXPECT_EQ(y.TanFai, 0.2933);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Inputs in = c.inputs();
    FillYokusiResults(in.yokusi, 7.0);
    RunStage(c.caseNo, in);
    EXPECT_TRUE(AllFinite(in.yokusi));
    c.check(in.yokusi);
  }
}

// The frame weight by construction method, the switches and the member
// that runs through the crossings (Ly 6.0, lx 2.0, 4 horizontal members).
TEST_F(RestraintForceTest, FrameAndFillWeightsOfEveryKindOfFrame) {
  struct Case {
    const char* what;
    int16_t kouhou;
    std::function<void(Inputs&)> change;
    double wcy, wcx, wc, we;
  };
  const Case cases[] = {
      // 24 * 0.3 * 0.3 * 6; 24 * 4 * 0.3 * 0.3 * (2 - 0.3); (6 - 0.3 * 4) * 1.7 * 0.1 * 14
      {"sprayed frame", kKouhouFukituke, [](Inputs&) {}, 12.96, 14.69, 27.65, 11.42},
      // 24 * 0.3 * 0.3 * (6 - 0.25 * 4); 24 * 4 * 0.35 * 0.25 * 2; (6 - 0.25 * 4) * 1.7 * 1.4
      {"taller horizontal members", kKouhouFukituke,
       [](Inputs& in) {
         // With their own section 350 mm high against 300 mm, the horizontal members run through
         // the crossings: the vertical ones lose 4 * 0.25 m of their length and the horizontal
         // ones keep the full 2.0 m.
         in.waku.senDanmen = 1;
         in.waku.bx = 250;
         in.waku.hx = 350;
         in.waku.dx = 285;
         in.waku.l1x = 236;
       },
       10.8, 16.8, 27.6, 11.9},
      // 24 * 0.045 * 6; 24 * 4 * 0.045 * 1.7
      {"soil-crete by its section area", kKouhouSoilCrete, [](Inputs& in) { in.waku.Ac = 0.045; }, 6.48, 7.34,
       13.82, 11.42},
      // b0 = (200 + 320) / 2 = 260: 24 * 0.3 * 0.26 * 6; 24 * 4 * 0.3 * 0.26 * 1.74;
      // fill between the 320 mm bottoms: (6 - 0.32 * 4) * 1.68 * 1.4
      {"RT frame", kKouhouRTFrame,
       [](Inputs& in) {
         CDataRTFrameItem& item = in.waku.RTFrameData().AddNew();
         item.b1 = 200;
         item.b2 = 320;
         // Selects the item just added; with one item the count is 1, so the index counts from 1.
         in.waku.RTFrameSelectIndex = in.waku.RTFrameData().Count();
         in.waku.Hakonuki = 100;
       },
       11.23, 13.03, 24.26, 11.1},
      {"frame not counted", kKouhouFukituke, [](Inputs& in) { in.jyuuryo.senWaku = 0; }, 0, 0, 0, 11.42},
      {"fill not counted", kKouhouFukituke, [](Inputs& in) { in.jyuuryo.senTume = 0; }, 12.96, 14.69, 27.65, 0},
      {"frame without its length", kKouhouFukituke, [](Inputs& in) { in.waku.totalLy = kNoValue; }, N, 14.69, N,
       N},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    KouhouType = c.kouhou;
    Inputs in = Straight(1);
    c.change(in);
    RunStage(4, in);
    const CDataYokusi& y = in.yokusi;
    EXPECT_EQ(y.Wcy[0], c.wcy);
    EXPECT_EQ(y.Wcx[0], c.wcx);
    EXPECT_EQ(y.Wc[0], c.wc);
    EXPECT_EQ(y.We[0], c.we);
    // Pr has a value exactly when both the frame and the fill weight have one. Without the length,
    // Wcx survives because it depends on the member count and lx alone.
    EXPECT_EQ(y.Pr == kNoValue, c.wc == kNoValue || c.we == kNoValue);
  }
}

}  // namespace

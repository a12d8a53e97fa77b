// Loads on the frame members against figures worked out from the formulas
// (devtools/loads_expected.py), each rounded as it is stored.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/data/data_haiti.h"
#include "core/data/data_jyuuryo.h"
#include "core/data/data_kajyu.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_tikei.h"
#include "core/data/data_yokusi.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"

namespace {

// Marks a result that was not computed. The tests compare against it directly with EXPECT_EQ and
// !=, so it has to be an ordinary number that equals itself; a NaN would fail those checks.
constexpr double N = kNoValue;
constexpr int16_t NI = kNoValueInt16;

// The calculation writes into tikei (L2) and waku (SpanY) as well as into kajyu, so each case
// builds its own set. A set shared between cases would carry changed input into the next one.
struct FrameOnly {
  CDataTikei tikei;
  CDataNoriwaku waku;
  CDataJyuuryo jyuuryo;
  CDataKajyu kajyu;
};

// A sprayed frame of 300 x 300 mm members, lx 2.0, four spans of 2.0 along
// an 8.0 m slope at 45 degrees (1:0.8, half the snow depth); soil 18,
// frame 24, fill 14 kN/m3 100 mm thick, snow 3.5 kN/m3 1.0 m deep;
// deltaFs 0.2. Horizontal members stand at 0.15, 2.15, ... 8.15 m.
FrameOnly Sprayed() {
  FrameOnly in;
  CDataTikei& t = in.tikei;
  t.thita0 = 45;
  t.koubaiHi = 0.8;
  t.H0 = 5.657;
  t.L0 = 8.0;
  CDataNoriwaku& w = in.waku;
  w.by = 300;
  w.hy = 300;
  w.dy = 235;
  w.SpanY = 4;
  w.ly = 2.0;
  w.lc = 0;
  w.ld = 0;
  w.SpanX = 3;
  w.lx = 2.0;
  w.la = 0;
  w.lb = 0;
  w.SuiheiAki = 50;
  w.MinKaburi = 40;
  w.l1y = 186;
  // Matches both L0 and SpanY * ly = 4 * 2.0 with no end pieces. A sprayed frame of any other
  // length on this slope gets no loads at all.
  w.totalLy = 8.0;
  w.TotalLx = 6.0;
  CDataJyuuryo& j = in.jyuuryo;
  j.senWaku = 1;
  j.senTume = 1;
  j.senYuki = 1;
  j.senYukiWakuHoukou = 1;
  j.DokaiW = 18;
  j.WakuW = 24;
  j.TumeW = 14;
  j.TumeH = 100;
  j.YukiW = 3.5;
  j.YukiH = 1.0;
  // The increment is an input although it sits in the object that also receives the results;
  // without it the vertical member's loads stay without value.
  in.kajyu.deltaFs = 0.2;
  return in;
}

// L1 is used as the chord of the arc and L2 as its rise: R = (3.0^2 + 1.0^2) / (2 * 1.0) = 5.0.
void Arc(FrameOnly& in) {
  in.tikei.L1 = 6.0;
  in.tikei.L2 = 1.0;
  in.tikei.L3 = 1.0;
}

// The soil weight is that of a triangle of base L1 and height L2 over one lx: 0.5 * 6.0 * 1.5 * 18
// * 2.0 = 162.00.
void Wedge(FrameOnly& in) {
  in.tikei.Alpha = 30;
  in.tikei.L1 = 6.0;
  in.tikei.L2 = 1.5;
  in.tikei.L3 = 1.0;
}

// Alpha 30, H1 3, L1 4: two horizontal members in the block.
void Shoulder(FrameOnly& in) {
  in.tikei.Alpha = 30;
  in.tikei.H1 = 3.0;
  in.tikei.L1 = 4.0;
}

// The surcharge counts as part of the soil weight: (0.5 * 3.0 * 2.0 * 18 + 10 * 2.0) * 2.0 =
// 148.00.
void StraightShoulder(FrameOnly& in) {
  Shoulder(in);
  in.tikei.L2 = 2.0;
  in.tikei.JyousaiOption = 1;
  in.tikei.JyousaiKajyuu = 10;
}

void WedgeShoulder(FrameOnly& in) {
  Shoulder(in);
  in.tikei.HeiyouB[0] = 1.5;
  in.tikei.HeiyouHd[0] = 1.0;
}

// Upper slope at 20 degrees, 1:0.8 (half the snow depth).
void UpperSlope(FrameOnly& in) {
  Shoulder(in);
  in.tikei.beta = 20;
  in.tikei.BetaHi = 0.8;
  in.tikei.L2 = 99;  // recomputed
}

class LoadsTest : public ::testing::Test {
 protected:
  // The reset comes first so that the settings and Pi written after it stand. The calculation
  // reads all of these from shared state, not from its arguments.
  void SetUp() override {
    ResetSharedState();
    IniModule::SetDefaultSettings();  // snow depth 0 / 50 / 100 % at 0.6 and 1.0
    Pi = 4.0 * std::atan(1.0);
  }
  void TearDown() override { ResetSharedState(); }

  // Sets the case number and raises its flags before calculating, because Cal_Kajyu takes neither
  // as an argument and skips a case whose flag is down. KouhouType is left alone: a test that does
  // not set it runs with whatever SetUp left.
  static void Run(FrameOnly& in, int16_t caseNo) {
    CurNoriNo = caseNo;
    MainModule2::MarkCaseDirty(caseNo);
    in.kajyu.Cal_Kajyu(in.tikei, in.waku, in.jyuuryo);
  }
};

// Wcy and Wcx are the vertical and horizontal members' shares of the frame weight Wc. W adds Wt,
// Wc, We and Ws, leaving out a part without value, and P, Pr and w follow from W.
struct TateLoads {
  double Wt, Wcy, Wcx, Wc, We, Ws, W, P, Pr, w;
};

// Compares doubles exactly, without a tolerance. This works because results are stored rounded, so
// the expected figures must be given to the same number of decimals.
void ExpectTate(const CDataKajyu& k, const TateLoads& e) {
  EXPECT_EQ(k.TateWt, e.Wt);
  EXPECT_EQ(k.TateWcy, e.Wcy);
  EXPECT_EQ(k.TateWcx, e.Wcx);
  EXPECT_EQ(k.TateWc, e.Wc);
  EXPECT_EQ(k.TateWe, e.We);
  EXPECT_EQ(k.TateWs, e.Ws);
  EXPECT_EQ(k.TateW, e.W);
  EXPECT_EQ(k.TateP, e.P);
  EXPECT_EQ(k.TatePr, e.Pr);
  EXPECT_EQ(k.Tate_w, e.w);
}

TEST_F(LoadsTest, VerticalMemberOfEachFrameOnlyShape) {
  struct Case {
    const char* what;
    int16_t caseNo;
    int16_t kouhou;
    std::function<void(FrameOnly&)> setup;
    int16_t houkaiN;
    TateLoads loads;
  };
  const std::vector<Case> cases = {
      {"circular arc: no frame weight, no uniform load", 1, kKouhouFukituke, Arc, 3,
       {147.15, N, N, N, 12.14, 14.85, 174.14, 24.63, 14.78, N}},
      {"wedge: Pr over L1", 2, kKouhouFukituke, Wedge, 3, {162.00, N, N, N, 12.14, 14.85, 188.99, 18.90, 4.89, 0.82}},
      {"straight shoulder with surcharge, flat top under full snow", 3, kKouhouFukituke, StraightShoulder, 2,
       {148.00, 8.64, 7.34, 15.98, 8.09, 23.90, 195.97, 19.60, 5.07, N}},
      {"horizontal members higher than the vertical one", 3, kKouhouFukituke,
       [](FrameOnly& in) {
         // The crossings go to the higher member. The horizontal ones now run the full 2.0, 24 *
         // 0.3 * 0.4 * 2.0 * 2 = 11.52, and the vertical one loses two widths, 24 * 0.09 * (4.0 -
         // 0.6) = 7.34.
         StraightShoulder(in);
         in.waku.senDanmen = 1;
         in.waku.bx = 300;
         in.waku.hx = 400;
         in.waku.dx = 335;
         in.waku.l1x = 186;
       },
       2, {148.00, 7.34, 11.52, 18.86, 8.09, 23.90, 198.85, 19.89, 5.15, N}},
      {"wedge shoulder", 22, kKouhouFukituke, WedgeShoulder, 2,
       {172.39, 8.64, 7.34, 15.98, 8.09, 20.40, 216.86, 21.69, 5.61, N}},
      {"straight shoulder under an upper slope", 10, kKouhouFukituke, UpperSlope, 2,
       {181.41, 8.64, 7.34, 15.98, 8.09, 29.51, 234.99, 23.50, 6.08, N}},
      {"wedge shoulder under an upper slope, surcharge on B", 23, kKouhouFukituke,
       [](FrameOnly& in) {
         // WedgeShoulder calls Shoulder again, but that only rewrites Alpha, H1 and L1 with the
         // same values, so the upper slope stays. Snow on B lies at half depth: 3.5 * 0.5 * 1.5 *
         // 2.0 = 5.25, with 9.90 on the face gives 15.15.
         UpperSlope(in);
         WedgeShoulder(in);
         in.tikei.JyousaiOption = 1;
         in.tikei.JyousaiKajyuu = 10;
       },
       2, {159.85, 8.64, 7.34, 15.98, 8.09, 15.15, 199.07, 19.91, 5.15, N}},
      {"soil-crete frame weighed by its section area", 3, kKouhouSoilCrete,
       [](FrameOnly& in) {
         // Ac differs from 0.2 * 0.2 = 0.04 on purpose, so the result shows which area was used:
         // 24 * 0.05 * 4.0 = 4.80. The 200 mm width still sets the fill's clear size of 1.8.
         StraightShoulder(in);
         in.waku.by = in.waku.hy = 200;
         in.waku.Ac = 0.05;
       },
       2, {148.00, 4.80, 4.32, 9.12, 9.07, 23.90, 190.09, 19.01, 4.92, N}},
      // b0 = (250 + 350) / 2 for the frame, the fill between the 350 mm faces.
      {"RT frame by its catalogue section", 3, kKouhouRTFrame,
       [](FrameOnly& in) {
         StraightShoulder(in);
         CDataRTFrameItem& item = in.waku.RTFrameData().AddNew();
         item.b1 = 250;
         item.b2 = 350;
         item.h = 300;
         item.b = 300;
         // Taking Count() straight after AddNew selects the item just added.
         in.waku.RTFrameSelectIndex = in.waku.RTFrameData().Count();
       },
       2, {148.00, 8.64, 7.34, 15.98, 7.62, 23.90, 195.50, 19.55, 5.06, N}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FrameOnly in = Sprayed();
    c.setup(in);
    // Must be set before Run, since the method decides how the section is weighed and whether the
    // frame length fits.
    KouhouType = c.kouhou;
    Run(in, c.caseNo);
    EXPECT_EQ(in.kajyu.HoukaiN, c.houkaiN);
    ExpectTate(in.kajyu, c.loads);
    EXPECT_EQ(in.kajyu.YukiRitu1, 0.5);
  }
}

// The central angle is 2 * asin(x), so 0.6 gives 73.7398 degrees. At x = 1 the asin is at the end
// of its range, and the weight is that of a half circle: 0.5 * Pi * 18 * 2.0 = 56.55.
TEST_F(LoadsTest, CircularArcRadiusAndCentralAngle) {
  struct Case {
    double L1, L2;
    double R, Alpha, Wt;
  };
  // x = L1 / 2R: 0.6 for the first, exactly 1 (a half circle) for the second.
  const Case cases[] = {{6.0, 1.0, 5.000, 73.7398, 147.15}, {2.0, 1.0, 1.000, 180, 56.55}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.L1);
    FrameOnly in = Sprayed();
    Arc(in);
    in.tikei.L1 = c.L1;
    in.tikei.L2 = c.L2;
    Run(in, 1);
    EXPECT_EQ(in.kajyu.R, c.R);
    EXPECT_EQ(in.kajyu.Alpha, c.Alpha);
    EXPECT_EQ(in.kajyu.TateWt, c.Wt);
  }
}

// The shape ignores the L2 it is given (99) and writes the derived one back to the input. The
// weight in the table above fits it: 5.602 / cos 20 = 5.962 along the upper slope, and 0.5 * 4.0 *
// 5.962 * sin 25 * 18 * 2.0 = 181.41.
TEST_F(LoadsTest, UpperSlopeShapeRecomputesTheTerrainL2) {
  FrameOnly in = Sprayed();
  UpperSlope(in);
  Run(in, 10);
  EXPECT_EQ(in.tikei.L2, 5.602);  // cos 20 sin 15 / sin 10 * 4
  EXPECT_EQ(in.kajyu.YukiRitu2, 0.5);
}

// One bay holds a horizontal member of 2.0 and a vertical piece of 1.7 between the crossings: 24 *
// 0.09 * 3.7 = 7.99. Q is the part of W along the slope, 16.99 * sin 45 = 12.01, and w spreads it
// over lx.
TEST_F(LoadsTest, HorizontalMemberCarriesItsOwnBay) {
  struct Case {
    const char* what;
    int16_t kouhou;
    std::function<void(FrameOnly&)> setup;
    double Wc, We, Ws, W, Q, w;
  };
  const std::vector<Case> cases = {
      {"sprayed frame, equal sections", kKouhouFukituke, [](FrameOnly&) {}, 7.99, 4.05, 4.95, 16.99, 12.01, 6.01},
      {"sprayed frame, higher horizontal members", kKouhouFukituke,
       [](FrameOnly& in) {
         // The crossing is weighed with the higher member: 24 * (0.12 * 2.0 + 0.09 * 1.7) = 9.43.
         in.waku.senDanmen = 1;
         in.waku.bx = 300;
         in.waku.hx = 400;
         in.waku.dx = 335;
         in.waku.l1x = 186;
       },
       9.43, 4.05, 4.95, 18.43, 13.03, 6.52},
      {"easy-shelf frame by its section area", kKouhouEasyShelf, [](FrameOnly& in) { in.waku.Ac = 0.05; }, 4.44,
       4.05, 4.95, 13.44, 9.50, 4.75},
      {"snow only on the horizontal members", kKouhouFukituke,
       [](FrameOnly& in) { in.jyuuryo.senYukiWakuHoukou = 0; }, 7.99, 4.05, 4.95, 16.99, 12.01, 6.01},
      {"no fill, no snow", kKouhouFukituke,
       [](FrameOnly& in) {
         // Loads switched off become 0, not "no value", so the sum still works: W is the frame's
         // 7.99 alone.
         in.jyuuryo.senTume = 0;
         in.jyuuryo.senYuki = 0;
       },
       7.99, 0, 0, 7.99, 5.65, 2.83},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FrameOnly in = Sprayed();
    c.setup(in);
    KouhouType = c.kouhou;
    Run(in, 0);
    const CDataKajyu& k = in.kajyu;
    EXPECT_EQ(k.YokoWc, c.Wc);
    EXPECT_EQ(k.YokoWe, c.We);
    EXPECT_EQ(k.YokoWs, c.Ws);
    EXPECT_EQ(k.YokoW, c.W);
    EXPECT_EQ(k.YokoQ, c.Q);
    EXPECT_EQ(k.Yoko_w, c.w);
  }
}

// Snow acting on the horizontal members only leaves the vertical one
// without snow while the horizontal member keeps its share.
TEST_F(LoadsTest, SnowOnTheVerticalMemberNeedsBothDirections) {
  FrameOnly in = Sprayed();
  Wedge(in);
  in.jyuuryo.senYukiWakuHoukou = 0;
  Run(in, 2);
  EXPECT_EQ(in.kajyu.TateWs, 0);
  // Only soil and fill remain: 162.00 + 12.14.
  EXPECT_EQ(in.kajyu.TateW, 174.14);
  EXPECT_EQ(in.kajyu.YokoWs, 4.95);
}

TEST_F(LoadsTest, WhichCasesAndMethodsComputeWhichMembers) {
  struct Case {
    const char* what;
    int16_t caseNo;
    int16_t kouhou;
    bool tate;
    bool yoko;
  };
  const Case cases[] = {
      {"greening foundation: horizontal only", 0, kKouhouFukituke, false, true},
      {"reference study: horizontal only", 17, kKouhouFukituke, false, true},
      {"sprayed frame", 3, kKouhouFukituke, true, true},
      {"easy shelf", 3, kKouhouEasyShelf, true, true},
      {"soil-crete keeps its horizontal loads", 3, kKouhouSoilCrete, true, false},
      {"GT frame keeps its horizontal loads", 3, kKouhouGTFrame, true, false},
      {"trapezoid frame keeps its horizontal loads", 3, kKouhouDaikei, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FrameOnly in = Sprayed();
    StraightShoulder(in);
    in.waku.Ac = 0.05;
    // A marker no case here computes: a value still at 7.0 afterwards was not written, whereas a
    // reset would have turned it into N.
    in.kajyu.Yoko_w = 7.0;  // left from an earlier run
    in.kajyu.YokoW = 7.0;
    KouhouType = c.kouhou;
    Run(in, c.caseNo);
    EXPECT_EQ(in.kajyu.TatePr != N, c.tate);
    if (c.yoko) {
      EXPECT_NE(in.kajyu.Yoko_w, 7.0);
      EXPECT_NE(in.kajyu.Yoko_w, N);
    } else {
      // Both the uniform load and the weight must be untouched, so for these methods the
      // horizontal results are neither computed nor cleared.
      EXPECT_EQ(in.kajyu.Yoko_w, 7.0);
      EXPECT_EQ(in.kajyu.YokoW, 7.0);
    }
  }
}

// A sprayed frame must match the 8.0 m slope length; an easy shelf may be shorter but not longer.
// A misfit blocks both members, and even the soil weight, which does not depend on the frame.
TEST_F(LoadsTest, FrameLengthMustFitTheSlope) {
  struct Case {
    const char* what;
    int16_t kouhou;
    double totalLy;
    bool loads;
  };
  const Case cases[] = {
      {"sprayed frame as long as L'", kKouhouFukituke, 8.0, true},
      {"sprayed frame shorter than L'", kKouhouFukituke, 7.9, false},
      {"sprayed frame longer than L'", kKouhouFukituke, 8.1, false},
      {"easy shelf shorter than L'", kKouhouEasyShelf, 7.9, true},
      {"easy shelf longer than L'", kKouhouEasyShelf, 8.1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FrameOnly in = Sprayed();
    StraightShoulder(in);
    in.waku.Ac = 0.05;
    in.waku.totalLy = c.totalLy;
    KouhouType = c.kouhou;
    Run(in, 3);
    EXPECT_EQ(in.kajyu.TatePr != N, c.loads);
    EXPECT_EQ(in.kajyu.Yoko_w != N, c.loads);
    EXPECT_EQ(in.kajyu.TateWt != N, c.loads);
  }
}

// An RT frame takes its span count along the slope from the slope length.
TEST_F(LoadsTest, RTFrameSpansFollowTheSlopeLength) {
  FrameOnly in = Sprayed();
  CDataRTFrameItem& item = in.waku.RTFrameData().AddNew();
  item.b1 = 250;
  item.b2 = 350;
  item.h = 300;
  item.b = 300;
  in.waku.RTFrameSelectIndex = in.waku.RTFrameData().Count();
  in.tikei.L0 = 10.0;
  in.waku.ly = 1.5;
  in.waku.SpanY = 2;
  KouhouType = kKouhouRTFrame;
  // Calls the horizontal step directly, so no flag has to be raised, but the case number must
  // still be set by hand.
  CurNoriNo = 0;
  in.kajyu.Cal_KajyuYoko(in.tikei, in.waku, in.jyuuryo);
  // 10.0 / 1.5 = 6.67 becomes 7 whole spans, overwriting the 2 given above.
  EXPECT_EQ(in.waku.SpanY, 7);
  EXPECT_NE(in.kajyu.Yoko_w, N);
}

TEST_F(LoadsTest, IncompleteInputLeavesTheResetResultsWithoutValue) {
  struct Case {
    const char* what;
    int16_t caseNo;
    std::function<void(FrameOnly&)> setup;
    double Wt;
  };
  const std::vector<Case> cases = {
      {"no safety-factor increment", 2,
       [](FrameOnly& in) {
         Wedge(in);
         in.kajyu.deltaFs = N;
       },
       N},
      {"no soil unit weight", 3,
       [](FrameOnly& in) {
         StraightShoulder(in);
         in.jyuuryo.DokaiW = N;
       },
       N},
      // A short end at the shoulder leaves the member positions unknown;
      // the wedge's soil weight comes first and stays.
      {"wedge with an unknown collapse zone", 2,
       [](FrameOnly& in) {
         Wedge(in);
         in.waku.lc = 0.3;
       },
       162.00},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FrameOnly in = Sprayed();
    c.setup(in);
    // Old results must not survive a failed run, where they would look like valid ones for the new
    // input.
    in.kajyu.TatePr = 1.0;  // left from an earlier run
    in.kajyu.TateW = 1.0;
    Run(in, c.caseNo);
    EXPECT_EQ(in.kajyu.TateWt, c.Wt);
    EXPECT_EQ(in.kajyu.TateW, N);
    EXPECT_EQ(in.kajyu.TatePr, N);
    EXPECT_EQ(in.kajyu.HoukaiN, NI);
  }
}

// The flag, not a change of input, triggers the calculation: code that edits an input has to raise
// it or the old results stay.
TEST_F(LoadsTest, FrameOnlyStageRunsOnlyWhileItsFlagIsRaised) {
  FrameOnly in = Sprayed();
  Wedge(in);
  Run(in, 2);
  EXPECT_EQ(CalcDirtyFlags[2][kDirtyKajyu], 0);
  // The load stage lowers only its own flag; this one is still raised when it has finished.
  EXPECT_EQ(CalcDirtyFlags[2][kDirtyMmtSdr], -1);
  // Doubling the increment would about double Pr if the stage ran.
  in.kajyu.deltaFs = 0.4;
  in.kajyu.Cal_Kajyu(in.tikei, in.waku, in.jyuuryo);
  EXPECT_EQ(in.kajyu.TatePr, 4.89);  // flag clear: nothing recomputed
  CalcDirtyFlags[2][kDirtyKajyu] = 1;  // only -1 raises it
  in.kajyu.Cal_Kajyu(in.tikei, in.waku, in.jyuuryo);
  EXPECT_EQ(in.kajyu.TatePr, 4.89);
}

// --- combined cases -----------------------------------------------------

struct Combined {
  CDataTikei tikei;
  CDataNoriwaku waku;
  CDataJyuuryo jyuuryo;
  CDataHaiti haiti;
  CDataYokusi yokusi;
  CDataKajyu kajyu;
};

// Sprayed frame of 200 x 200 mm members over an 8.0 m slope (four spans of
// 2.0 along it, five horizontal members), lx 2.0; bolts 3 x 4 at 2.0 m;
// restraint force 50 kN/m, spacing 2.0, 4 rows, beta 30 + 30, tan(phi)
// 0.6, tightening only, newer guideline; loads over the bolt spacings,
// the crossing counted once.
Combined Bolted() {
  Combined in;
  CDataTikei& t = in.tikei;
  t.thita0 = 45;
  t.koubaiHi = 0.8;
  t.H0 = 5.657;
  t.L0 = 8.0;
  t.Alpha = 30;
  t.H1 = 3.0;
  t.L1 = 4.0;
  t.L2 = 2.0;
  CDataNoriwaku& w = in.waku;
  w.by = 200;
  w.hy = 200;
  w.dy = 155;
  w.SpanY = 4;
  w.ly = 2.0;
  w.lc = 0;
  w.ld = 0;
  w.SpanX = 3;
  w.lx = 2.0;
  w.la = 0;
  w.lb = 0;
  w.SuiheiAki = 50;
  w.MinKaburi = 40;
  w.l1y = 120;
  // As for the frame-only set, the frame has to fit the slope length; 8.5 on this slope yields no
  // loads.
  w.totalLy = 8.0;
  w.TotalLx = 6.0;
  CDataJyuuryo& j = in.jyuuryo;
  j.senWaku = 1;
  j.senTume = 1;
  j.senYuki = 1;
  j.senYukiWakuHoukou = 1;
  j.DokaiW = 18;
  j.WakuW = 24;
  j.TumeW = 14;
  j.TumeH = 100;
  j.YukiW = 3.5;
  j.YukiH = 1.0;
  CDataHaiti& h = in.haiti;
  h.ny = 3;
  h.nx = 4;
  h.lpy = 2.0;
  h.lpx = 2.0;
  h.lpc = 1.0;
  h.lpd = 1.0;
  h.lpa = 1.0;
  h.lpb = 1.0;
  CDataYokusi& y = in.yokusi;
  y.PFs = 1.2;
  y.Pr = 50;
  y.Thita = 30;
  y.Suihei = 2.0;
  y.Dansuu = 4;
  y.Alpha = 30;
  y.senFai = 1;
  y.Fai = 31;
  y.TanFai = 0.6;
  y.senYokusi = 1;
  y.senAnzen = 0;
  y.KentouType = 1;
  in.kajyu.senTateNaga = 1;
  in.kajyu.senYokoNaga = 1;
  in.kajyu.senToubunpu = 1;
  return in;
}

// Case number and flags come first, as in Run. The first argument tells the calculation whether
// the case uses anchors (1) or bolts (0), and is derived from the case number so that the two
// cannot disagree.
void RunHeiyou(Combined& in, int16_t caseNo) {
  CurNoriNo = caseNo;
  MainModule2::MarkCaseDirty(caseNo);
  const int16_t heiyou = MainModule2::IsAnchorCase(caseNo) ? 1 : 0;
  in.kajyu.Cal_KajyuHeiyou(heiyou, in.tikei, in.waku, in.jyuuryo, in.haiti, in.yokusi);
}

// Each step works on the rounded result before it: SS 25.0, Pt = 25.0 / 0.5196 = 48.1, w = 48.1 /
// 3.8 = 12.66. DeltaPr is 0 where the shape adds no weight, while DeltaPrCalc then has no value.
TEST_F(LoadsTest, DesignForceAndShearPerBoltOrAnchor) {
  struct Expected {
    double SS, Pt, PtCalc, DeltaPrCalc, DeltaPr, Wc, We, W, w;
  };
  struct Case {
    const char* what;
    int16_t caseNo;
    int16_t kouhou;
    std::function<void(Combined&)> setup;
    Expected e;
  };
  const std::vector<Case> cases = {
      // SS = 50 * 2 / 4; J = sin 60 * 0.6 = 0.5196; w = Pt / (2 + 2 - 0.2).
      {"rock bolts, newer guideline", 4, kKouhouFukituke, [](Combined&) {},
       {25.0, 48.1, 48.1, N, 0, N, N, N, 12.66}},
      {"rock bolts, older guideline: the stability force per bolt", 4, kKouhouFukituke,
       [](Combined& in) {
         // The stability force is used with all its decimals, and SS is not computed: 37.123 / 3.8
         // = 9.77.
         in.yokusi.KentouType = 0;
         in.yokusi.Pt = 37.123;
       },
       {N, 37.123, 37.123, N, 0, N, N, N, 9.77}},
      {"restraining only, bolt at right angles: no angle factor", 4, kKouhouFukituke,
       [](Combined& in) {
         // Alpha + Thita = 90 makes the cosine factor zero. Dividing by it is impossible, so Pt
         // has no value although SS does.
         in.yokusi.senYokusi = 0;
         in.yokusi.Alpha = 60;
       },
       {25.0, N, N, N, 0, N, N, N, N}},
      // J = sin 60 * 0.6 + cos 60 * 1.2; Pt = 50 / J * 2 / 4.
      {"anchors, both effects with the planned factor", 5, kKouhouFukituke,
       [](Combined& in) {
         in.yokusi.senYokusi = 2;
         in.yokusi.senAnzen = 1;
       },
       {N, 22.3, 22.3, N, 0, N, N, N, 5.87}},
      // The frame of the whole length: 7.68 + 8.64, fill 17.64, snow 19.80.
      {"free shape: the frame's weight adds to the restraint force", 15, kKouhouFukituke,
       [](Combined& in) {
         in.yokusi.KentouType = 0;  // the free shape always starts from Pr
         // The addition is W / lx * (PFs * sin 35 - cos 35 * TanFai) = 26.88 * 0.197 = 5.3, so SS
         // = 55.3 * 2 / 4 = 27.7.
         in.yokusi.Thita = 35;
         in.yokusi.Alpha = 25;
       },
       {27.7, 53.3, 53.3, 5.3, 5.3, 16.32, 17.64, 53.76, 14.03}},
      {"free shape: a negative addition counts as none", 15, kKouhouFukituke,
       [](Combined& in) {
         // With a flat plane and high friction the bracket is sin 20 - 0.8 * cos 20 = -0.41,
         // giving -11.0. DeltaPrCalc keeps that figure, but DeltaPr is held at 0 so the frame
         // never lowers the restraint force.
         in.yokusi.PFs = 1.0;
         in.yokusi.Thita = 20;
         in.yokusi.Alpha = 40;
         in.yokusi.TanFai = 0.8;
       },
       {25.0, 36.1, 36.1, -11.0, 0, 16.32, 17.64, 53.76, 9.50}},
      {"free shape, frame weight not counted", 15, kKouhouFukituke,
       [](Combined& in) {
         in.jyuuryo.senWaku = 0;
         in.jyuuryo.senTume = 0;
         in.jyuuryo.senYuki = 0;
       },
       {25.0, 48.1, 48.1, 0, 0, 0, 0, 0, 12.66}},
      // The trapezoid frame counts its section area as the catalogue frames
      // do: 8.0 * 0.05 * 24 + 1.8 * 0.05 * 5 * 24 = 9.60 + 10.80, with
      // fill and snow 57.84; the addition 5.7 gives SS 27.9.
      {"free shape of a trapezoid frame: its section area", 15, kKouhouDaikei,
       [](Combined& in) {
         in.waku.Ac = 0.05;
         in.yokusi.KentouType = 0;
         in.yokusi.Thita = 35;
         in.yokusi.Alpha = 25;
       },
       {27.9, 53.7, 53.7, 5.7, 5.7, 20.40, 17.64, 57.84, 14.13}},
      {"free shape of a trapezoid frame, frame weight not counted", 15, kKouhouDaikei,
       [](Combined& in) {
         in.waku.Ac = 0.05;
         in.jyuuryo.senWaku = 0;
         in.jyuuryo.senTume = 0;
         in.jyuuryo.senYuki = 0;
       },
       {25.0, 48.1, 48.1, 0, 0, 0, 0, 0, 12.66}},
      // A GT frame has no frame weight of its own: no figure rather than
      // a weightless frame.
      {"free shape of a GT frame", 16, kKouhouGTFrame, [](Combined& in) { in.waku.Ac = 0.04; },
       {N, N, N, N, N, N, 17.64, N, N}},
      {"no positive restraint force", 4, kKouhouFukituke, [](Combined& in) { in.yokusi.Pr = 0; },
       {N, N, N, N, N, N, N, N, N}},
      {"incomplete layout", 4, kKouhouFukituke, [](Combined& in) { in.haiti.nx = NI; },
       {N, N, N, N, N, N, N, N, N}},
      {"frame longer than the slope", 4, kKouhouFukituke, [](Combined& in) { in.waku.totalLy = 8.5; },
       {N, N, N, N, N, N, N, N, N}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Combined in = Bolted();
    c.setup(in);
    KouhouType = c.kouhou;
    RunHeiyou(in, c.caseNo);
    const CDataKajyu& k = in.kajyu;
    // Checked for the failing cases too: the member counts, SpanX + 1 = 4 and SpanY + 1 = 5, are
    // set even when layout, force or length stops the rest.
    EXPECT_EQ(k.WakuNy, 4);
    EXPECT_EQ(k.WakuNx, 5);
    EXPECT_EQ(k.SS, c.e.SS);
    EXPECT_EQ(k.SSCalc, c.e.SS);
    EXPECT_EQ(k.Pt, c.e.Pt);
    EXPECT_EQ(k.PtCalc, c.e.PtCalc);
    EXPECT_EQ(k.DeltaPrCalc, c.e.DeltaPrCalc);
    EXPECT_EQ(k.DeltaPr, c.e.DeltaPr);
    EXPECT_EQ(k.TateWc, c.e.Wc);
    EXPECT_EQ(k.TateWe, c.e.We);
    EXPECT_EQ(k.TateW, c.e.W);
    EXPECT_EQ(k.Tate_w, c.e.w);
    EXPECT_EQ(k.Yoko_w, c.e.w);
  }
}

// Given values replace the computed ones as they are; what was computed
// before stays.
TEST_F(LoadsTest, GivenDesignForceIsTakenUnrounded) {
  Combined in = Bolted();
  KouhouType = kKouhouFukituke;
  // This first run fills PtCalc and SSCalc, which the second run with given values must leave as
  // they are.
  RunHeiyou(in, 4);
  in.kajyu.senPt = 1;
  in.kajyu.PtInput = 100.04;
  in.kajyu.SSInput = 25.123;
  RunHeiyou(in, 4);
  const CDataKajyu& k = in.kajyu;
  EXPECT_EQ(k.Pt, 100.04);
  EXPECT_EQ(k.SS, 25.123);
  EXPECT_EQ(k.PtCalc, 48.1);
  EXPECT_EQ(k.SSCalc, 25.0);
  // Shows that the given force is not rounded first: 100.04 / 3.8 = 26.33, while 100.0 would give
  // 26.32.
  EXPECT_EQ(k.Tate_w, 26.33);
}

// Drives the spreading step alone with a force of 100. With the crossing counted once the length
// is 2.0 + 2.0 - 0.2 = 3.8; without that deduction it is 4.0.
TEST_F(LoadsTest, UniformLoadsSpreadTheDesignForce) {
  struct Case {
    const char* what;
    int16_t kouhou;
    int16_t caseNo;
    std::function<void(Combined&)> setup;
    double TateNaga, YokoNaga, Tate_w, Yoko_w;
  };
  const std::vector<Case> cases = {
      {"both directions, the crossing counted once", kKouhouFukituke, 4, [](Combined&) {}, 2.0, 2.0, 26.32, 26.32},
      {"both directions, crossing not considered", kKouhouFukituke, 4,
       [](Combined& in) { in.kajyu.senToubunpu = 0; }, 2.0, 2.0, 25.00, 25.00},
      {"each direction the whole force", kKouhouFukituke, 4,
       [](Combined& in) {
         // Each direction divides the full 100 by its own length, 100 / 2.0 and 100 / 2.5. The
         // unequal spacing shows a swap of the two.
         in.kajyu.senToubunpu = 2;
         in.haiti.lpx = 2.5;
       },
       2.0, 2.5, 50.00, 40.00},
      {"half the force to each direction", kKouhouFukituke, 4,
       [](Combined& in) {
         in.kajyu.senToubunpu = 3;
         in.haiti.lpx = 2.5;
       },
       2.0, 2.5, 25.00, 20.00},
      {"unknown spread", kKouhouFukituke, 4, [](Combined& in) { in.kajyu.senToubunpu = 7; }, 2.0, 2.0, N, N},
      {"the wider member is the crossing", kKouhouFukituke, 4,
       [](Combined& in) {
         // The deduction is the larger width, 100 / (4.0 - 0.3) = 27.03.
         in.waku.senDanmen = 1;
         in.waku.bx = 300;
       },
       2.0, 2.0, 27.03, 27.03},
      {"frame length shared by the members", kKouhouFukituke, 4,
       [](Combined& in) {
         // Lengths come from the frame divided by the bolt counts, 8.0 / 3 = 2.667 and 6.0 / 4 =
         // 1.5, then 100 / (4.167 - 0.2) = 25.21.
         in.kajyu.senTateNaga = 0;
         in.kajyu.senYokoNaga = 0;
       },
       2.667, 1.5, 25.21, 25.21},
      {"unset spacing falls back to the frame length", kKouhouFukituke, 4,
       [](Combined& in) {
         // senTateNaga still asks for the bolt spacing here; since that is unset, 8.0 / 3 is used
         // instead of giving up.
         in.haiti.lpy = N;
         in.kajyu.senYokoNaga = 0;
       },
       2.667, 1.5, 25.21, 25.21},
      {"soil-crete, older guideline: the slope-face work taken off", kKouhouSoilCrete, 4,
       [](Combined& in) {
         in.kajyu.senToubunpu = 0;
         in.yokusi.KentouType = 0;
         // The coefficient scales the force before it is spread: 100 * 0.7 / 4.0 = 17.50.
         in.yokusi.myu = 0.7;
       },
       2.0, 2.0, 17.50, 17.50},
      {"soil-crete without a reduction coefficient", kKouhouSoilCrete, 4,
       [](Combined& in) {
         in.kajyu.senToubunpu = 0;
         in.yokusi.KentouType = 0;
         in.yokusi.myu = N;
       },
       2.0, 2.0, N, N},
      {"soil-crete, free shape: no reduction", kKouhouSoilCrete, 15,
       [](Combined& in) {
         in.kajyu.senToubunpu = 0;
         in.yokusi.KentouType = 0;
       },
       2.0, 2.0, 25.00, 25.00},
      {"no design force", kKouhouFukituke, 4, [](Combined& in) { in.kajyu.Pt = 0; }, N, N, N, N},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Combined in = Bolted();
    // Set before the setup so that a case can replace it, as the one without a design force does.
    in.kajyu.Pt = 100;
    c.setup(in);
    KouhouType = c.kouhou;
    // The step reads the case from shared state; it decides whether the soil-crete reduction
    // applies.
    CurNoriNo = c.caseNo;
    in.kajyu.Tate_w = in.kajyu.Yoko_w = 1.0;  // left from an earlier run
    in.kajyu.Cal_ToubunpuHeiyou(in.waku, in.haiti, in.yokusi);
    EXPECT_EQ(in.kajyu.TateNaga, c.TateNaga);
    EXPECT_EQ(in.kajyu.YokoNaga, c.YokoNaga);
    EXPECT_EQ(in.kajyu.Tate_w, c.Tate_w);
    EXPECT_EQ(in.kajyu.Yoko_w, c.Yoko_w);
  }
}

TEST_F(LoadsTest, SecondLayoutOnlyOnTwoStageSlopes) {
  struct Case {
    int16_t caseNo;
    double TateNaga2, YokoNaga2, w2;
  };
  // 6.0 / 3 and 6.0 / 4 along and across; w = 100 / (2 + 1.5 - 0.2).
  const Case cases[] = {{11, 2.0, 1.5, 30.30}, {14, 2.0, 1.5, 30.30}, {4, N, N, N}, {16, N, N, N}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caseNo);
    Combined in = Bolted();
    // A given force of 100 keeps the expected loads independent of the restraint calculation.
    in.kajyu.senPt = 1;
    in.kajyu.PtInput = 100;
    in.kajyu.senTateNaga = 0;
    in.kajyu.senYokoNaga = 0;
    in.waku.TotalLy2 = 6.0;
    in.waku.TotalLx2 = 6.0;
    in.haiti.ny2 = 3;
    in.haiti.nx2 = 4;
    KouhouType = kKouhouFukituke;
    RunHeiyou(in, c.caseNo);
    EXPECT_EQ(in.kajyu.TateNaga2, c.TateNaga2);
    EXPECT_EQ(in.kajyu.YokoNaga2, c.YokoNaga2);
    EXPECT_EQ(in.kajyu.Tate_w2, c.w2);
    EXPECT_EQ(in.kajyu.Yoko_w2, c.w2);
    // The completeness check has to agree with the loads: true just where the second layout has
    // values.
    EXPECT_EQ(in.kajyu.CheckDataKekkaHeiyou2(), c.w2 != N);
  }
}

TEST_F(LoadsTest, CombinedStageRunsOnlyWhileItsFlagIsRaised) {
  Combined in = Bolted();
  KouhouType = kKouhouFukituke;
  RunHeiyou(in, 4);
  EXPECT_EQ(CalcDirtyFlags[4][kDirtyKajyu], 0);
  // A rerun would give SS = 80 * 2 / 4 = 40.0, so the old 25.0 proves that the call did nothing.
  in.yokusi.Pr = 80;
  in.kajyu.Cal_KajyuHeiyou(0, in.tikei, in.waku, in.jyuuryo, in.haiti, in.yokusi);
  EXPECT_EQ(in.kajyu.SS, 25.0);
}

// Starts from an untouched object, whose results are unset, and fills in one layout after the
// other.
TEST_F(LoadsTest, CompletenessOfTheResults) {
  CDataKajyu k;
  EXPECT_FALSE(k.CheckDataInputTate());
  EXPECT_FALSE(k.CheckDataKekkaHeiyou());
  k.Pt = 10;
  k.Tate_w = 1;
  k.Yoko_w = 1;
  EXPECT_TRUE(k.CheckDataKekkaHeiyou());
  EXPECT_FALSE(k.CheckDataKekkaHeiyou2());
  k.Tate_w2 = 1;
  k.Yoko_w2 = 1;
  EXPECT_TRUE(k.CheckDataKekkaHeiyou2());
  // A zero force makes both layouts incomplete even though their uniform loads are still set, so
  // the two checks share the need for a positive Pt.
  k.Pt = 0;
  EXPECT_FALSE(k.CheckDataKekkaHeiyou());
  EXPECT_FALSE(k.CheckDataKekkaHeiyou2());
}

}  // namespace

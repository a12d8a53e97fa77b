// Bending moments and shear forces of the frame members against figures
// worked out from the formulas (devtools/loads_expected.py).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "core/data/data_haiti.h"
#include "core/data/data_kajyu.h"
#include "core/data/data_mmtsdr.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_syousa.h"
#include "core/data/data_tikei.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"

namespace {

// Marks "no value" in the tables below. It compares equal to itself, so one EXPECT_EQ covers both
// figures and blank results.
constexpr double N = kNoValue;

// The calculations read the method, the case number and the dirty flags from shared state rather
// than from arguments, so each test starts from a reset and leaves nothing set for the next.
class MemberForcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    // The set number passed to the coefficient functions picks one of these sets; a number with no
    // set behind it, such as 3 below, gives no value.
    IniModule::SetDefaultSettings();  // the three coefficient sets
  }
  void TearDown() override { ResetSharedState(); }
};

TEST_F(MemberForcesTest, BeamCoefficientsOfUniformlyLoadedMembers) {
  struct Case {
    const char* what;
    int16_t kouhou;
    int16_t set;
    // Span count, where 0 asks for the cantilever and takes the longer of a and b. The distance x
    // off the support lowers the shear by w x: 10 x 0.6 - 10 x 0.1 = 5.00.
    int16_t n;
    double l, a, b, w, x;
    double M, S;
  };
  const Case cases[] = {
      // Set 0: moments 1/2, 1/8, 1/8, 1/10, 1/9; shears 1/1, 1/2, 5/8, 3/5, 3/5.
      {"single span without ends", kKouhouFukituke, 0, 1, 2.0, 0, 0, 10, 0, 5.00, 10.00},
      {"single span with equal overhangs", kKouhouFukituke, 0, 1, 2.0, 0.5, 0.5, 10, 0, 3.75, 10.00},
      {"single span with unequal overhangs", kKouhouFukituke, 0, 1, 2.0, 0.6, 0.4, 10, 0, 3.71, 10.50},
      {"cantilever of the longer end", kKouhouFukituke, 0, 0, 2.0, 0.6, 0.4, 10, 0.1, 1.80, 5.00},
      {"cantilever of the longer end, b", kKouhouFukituke, 0, 0, 2.0, 0.4, 0.6, 10, 0.1, 1.80, 5.00},
      {"three spans", kKouhouFukituke, 0, 3, 2.0, 0, 0, 10, 0, 4.00, 12.00},
      {"four spans", kKouhouFukituke, 0, 4, 2.0, 0.3, 0.2, 10, 0, 4.44, 12.00},
      {"six spans count as four", kKouhouFukituke, 0, 6, 2.0, 0.3, 0.2, 10, 0, 4.44, 12.00},
      {"set 2, four spans, section off the support", kKouhouFukituke, 2, 4, 2.0, 0, 0, 10, 0.1, 4.29, 11.14},
      {"soil-crete, two spans: w l2 / 8", kKouhouSoilCrete, 0, 2, 2.0, 0, 0, 10, 0, 5.00, 12.50},
      {"soil-crete, three spans: w l2 / 9", kKouhouSoilCrete, 0, 3, 2.0, 0, 0, 10, 0, 4.44, 12.00},
      // An unset end length that the formula would square has no value.
      {"cantilever without end lengths", kKouhouFukituke, 0, 0, 2.0, N, N, 10, 0, N, N},
      {"single span with one end unset", kKouhouFukituke, 0, 1, 2.0, N, 0.4, 10, 0, N, N},
      {"cantilever of the one end set", kKouhouFukituke, 0, 0, 2.0, N, 0.4, 10, 0, 0.80, 4.00},
      {"four spans need no end lengths", kKouhouFukituke, 0, 4, 2.0, N, N, 10, 0, 4.44, 12.00},
      {"no load", kKouhouFukituke, 0, 1, 2.0, 0, 0, N, 0, N, N},
      {"no coefficient set", kKouhouFukituke, 3, 1, 2.0, 0, 0, 10, 0, N, N},
      {"no span count", kKouhouFukituke, 0, -1, 2.0, 0, 0, 10, 0, N, N},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Has to be set before the calls because the moment depends on it: three spans give 4.00
    // sprayed but 4.44 as soil-crete.
    KouhouType = c.kouhou;
    // Exact comparison works because the results come back rounded to two decimals, 40 / 9 as
    // 4.44.
    EXPECT_EQ(CDataMmtSdr::Cal_MomentKeisuu(c.set, c.n, c.l, c.a, c.b, c.w), c.M);
    EXPECT_EQ(CDataMmtSdr::Cal_SendanKeisuu(c.set, c.n, c.l, c.a, c.b, c.w, c.x), c.S);
  }
}

// The divisor is 8 up to two spans and 9 from three, which is what separates 5.00 from 4.44 in the
// soil-crete rows above.
TEST_F(MemberForcesTest, SoilCreteMomentDenominator) {
  const std::pair<int16_t, int16_t> cases[] = {{0, 8}, {1, 8}, {2, 8}, {3, 9}, {4, 9}};
  for (const auto& [n, bunbo] : cases) EXPECT_EQ(MainModule2::GetMmtBunbo(n), bunbo) << n;
}

// The four inputs of Cal_MmtSdr and the object that receives its results, kept together so that a
// case can alter any input before the run.
struct FrameOnly {
  CDataTikei tikei;
  CDataNoriwaku waku;
  CDataKajyu kajyu;
  CDataSyousa syousa;
  CDataMmtSdr mmt;
};

// A sprayed frame of 300 mm members, three horizontal spans of 2.0 with an
// end of 0.5 at a; horizontal load 6.01 kN/m; set 2 (the default).
FrameOnly Frame() {
  FrameOnly in;
  CDataTikei& t = in.tikei;
  t.thita0 = 45;
  t.koubaiHi = 0.8;
  t.H0 = 5.657;
  t.L0 = 8.0;
  // The shoulder cases use this length, M = 5.07 x 4 / 3 = 6.76; the arc and wedge cases replace
  // it by 6.
  t.L1 = 4.0;
  CDataNoriwaku& w = in.waku;
  // Half of these 300 mm, 0.15 m, is what an end must exceed to get a cantilever, and also the
  // distance off the support at which the reduced shear is taken.
  w.by = 300;
  w.hy = 300;
  w.dy = 235;
  w.SpanY = 4;
  w.ly = 2.0;
  w.lc = 0;
  w.ld = 0;
  // Three spans give 6.01 x 2.0^2 / 10 = 2.40 and 6.01 x 2.0 x 3 / 5 = 7.21.
  w.SpanX = 3;
  w.lx = 2.0;
  // The cantilever of this end has 6.01 x 0.5^2 / 2 = 0.75 and 6.01 x 0.5 = 3.005, rounded to
  // 3.01.
  w.la = 0.5;
  w.lb = 0;
  w.SuiheiAki = 50;
  w.MinKaburi = 40;
  w.l1y = 186;
  in.kajyu.Yoko_w = 6.01;
  in.kajyu.YokoQ = 12.01;
  return in;
}

// The stage finds its case through CurNoriNo and does nothing while the flag of that case is down,
// so both are set before the call. Without the marking, a repeated run of a case would keep its
// old results.
void RunFrameOnly(FrameOnly& in, int16_t caseNo) {
  CurNoriNo = caseNo;
  MainModule2::MarkCaseDirty(caseNo);
  in.mmt.Cal_MmtSdr(in.tikei, in.waku, in.kajyu, in.syousa);
}

// The case number picks the formula of the vertical member, and the method decides which members
// and maxima get a value. The horizontal load is the same in each row, so the horizontal figures
// change only with the method, the end length or the shear position.
TEST_F(MemberForcesTest, FrameOnlyMembers) {
  struct Case {
    const char* what;
    int16_t caseNo;
    int16_t kouhou;
    std::function<void(FrameOnly&)> setup;
    double TateM1, TateS1, YokoM1, YokoS1, YokoM2, YokoS2, Mmax, Smax;
  };
  auto arc = [](FrameOnly& in) {
    // 4 / (9 sqrt 6) x 30 x 6 = 32.66 and 2 / 3 x 30 = 20.00.
    in.tikei.L1 = 6;
    in.kajyu.TatePr = 30;
  };
  auto shoulder = [](FrameOnly& in) { in.kajyu.TatePr = 5.07; };
  const std::vector<Case> cases = {
      // M = 4 / (9 sqrt 6) Pr L1, S = 2/3 Pr; the horizontal beam of three
      // spans 1/10 and 3/5, the cantilever of end a 1/2 and 1/1.
      {"circular arc", 1, kKouhouFukituke, arc, 32.66, 20.00, 2.40, 7.21, 0.75, 3.01, 32.66, 20.00},
      {"wedge: a single span of L1", 2, kKouhouFukituke,
       [](FrameOnly& in) {
         in.tikei.L1 = 6;
         in.kajyu.TatePr = 4.89;
         // The vertical figures come from this uniform load, 0.82 x 6^2 / 8 = 3.69 and 0.82 x 6 /
         // 2 = 2.46; TatePr does not enter them.
         in.kajyu.Tate_w = 0.82;
       },
       3.69, 2.46, 2.40, 7.21, 0.75, 3.01, 3.69, 7.21},
      {"shoulder: M = Pr L1 / 3, S = Pr", 3, kKouhouFukituke, shoulder, 6.76, 5.07, 2.40, 7.21, 0.75, 3.01, 6.76,
       7.21},
      {"shoulder under an upper slope", 10, kKouhouFukituke, shoulder, 6.76, 5.07, 2.40, 7.21, 0.75, 3.01, 6.76,
       7.21},
      {"separate sections: no common maxima", 22, kKouhouFukituke,
       [&](FrameOnly& in) {
         shoulder(in);
         // Once the horizontal members have their own section, Mmax and Smax stay without a value,
         // though each direction keeps its own maxima.
         in.waku.senDanmen = 1;
         in.waku.bx = 300;
         in.waku.hx = 300;
         in.waku.dx = 235;
         in.waku.l1x = 186;
       },
       6.76, 5.07, 2.40, 7.21, 0.75, 3.01, N, N},
      {"greening foundation: horizontal members only", 0, kKouhouFukituke, shoulder, N, N, 2.40, 7.21, 0.75, 3.01,
       N, N},
      {"no end beyond half a width: beam only", 23, kKouhouFukituke,
       [&](FrameOnly& in) {
         shoulder(in);
         // 0.1 m does not reach half the 300 mm width, so the cantilever pair is blank while the
         // beam pair is unchanged.
         in.waku.la = 0.1;
       },
       6.76, 5.07, 2.40, 7.21, N, N, 6.76, 7.21},
      {"shear verified half a member width off the support", 3, kKouhouFukituke,
       [&](FrameOnly& in) {
         shoulder(in);
         // The vertical shear stays at 5.07, so Smax follows the beam down from 7.21 to 6.31.
         in.syousa.senSyousaIti = 1;  // x = 0.150: 7.212 - 0.9015, 3.005 - 0.9015
       },
       6.76, 5.07, 2.40, 6.31, 0.75, 2.10, 6.76, 6.31},
      {"soil-crete: vertical moment only", 3, kKouhouSoilCrete,
       [&](FrameOnly& in) {
         shoulder(in);
         in.waku.Ac = 0.05;
       },
       6.76, 5.07, N, N, N, N, 6.76, N},
      {"easy shelf: vertical moment, horizontal members computed", 3, kKouhouEasyShelf,
       [&](FrameOnly& in) {
         shoulder(in);
         in.waku.Ac = 0.05;
       },
       6.76, 5.07, 2.40, 7.21, 0.75, 3.01, 6.76, N},
      {"GT frame: no maxima", 3, kKouhouGTFrame, shoulder, 6.76, 5.07, N, N, N, N, N, N},
      {"no load on the vertical member", 3, kKouhouFukituke, [](FrameOnly&) {}, N, N, 2.40, 7.21, 0.75, 3.01, N,
       N},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Built anew for each row, since setup edits the inputs in place.
    FrameOnly in = Frame();
    c.setup(in);
    KouhouType = c.kouhou;
    RunFrameOnly(in, c.caseNo);
    const CDataMmtSdr& m = in.mmt;
    EXPECT_EQ(m.TateM1, c.TateM1);
    EXPECT_EQ(m.TateS1, c.TateS1);
    // The vertical member has one moment and one shear, so they are its maxima as well. Across,
    // the beam governs over the cantilever (2.40 against 0.75), so the maxima equal the first
    // pair.
    EXPECT_EQ(m.TateMmax, c.TateM1);
    EXPECT_EQ(m.TateSmax, c.TateS1);
    EXPECT_EQ(m.YokoM1, c.YokoM1);
    EXPECT_EQ(m.YokoS1, c.YokoS1);
    EXPECT_EQ(m.YokoM2, c.YokoM2);
    EXPECT_EQ(m.YokoS2, c.YokoS2);
    EXPECT_EQ(m.YokoMmax, c.YokoM1);
    EXPECT_EQ(m.YokoSmax, c.YokoS1);
    // The larger of the two directions, which may differ for moment and shear: the wedge row takes
    // 3.69 from the vertical member but 7.21 from the horizontal one.
    EXPECT_EQ(m.Mmax, c.Mmax);
    EXPECT_EQ(m.Smax, c.Smax);
  }
}

TEST_F(MemberForcesTest, ShoulderShearIsTheForceItself) {
  FrameOnly in = Frame();
  in.kajyu.TatePr = 5.0712;  // as stored: not rounded again
  KouhouType = kKouhouFukituke;
  RunFrameOnly(in, 3);
  // The moment is rounded (5.0712 x 4 / 3 = 6.7616 to 6.76) while the shear passes through
  // unchanged.
  EXPECT_EQ(in.mmt.TateS1, 5.0712);
  EXPECT_EQ(in.mmt.TateM1, 6.76);
}

TEST_F(MemberForcesTest, FrameOnlyStageRunsOnlyWhileItsFlagIsRaised) {
  FrameOnly in = Frame();
  in.kajyu.TatePr = 5.07;
  KouhouType = kKouhouFukituke;
  RunFrameOnly(in, 3);
  // A completed run lowers the flag, which is what makes the next call return early.
  EXPECT_EQ(CalcDirtyFlags[3][kDirtyMmtSdr], 0);
  in.kajyu.TatePr = 9.0;
  in.mmt.Cal_MmtSdr(in.tikei, in.waku, in.kajyu, in.syousa);
  // The new force 9.0 has no effect yet; the stage does not notice changed inputs by itself.
  EXPECT_EQ(in.mmt.TateS1, 5.07);
  // Raising the flag of this one stage is enough; the whole case need not be marked.
  MainModule2::MarkMmtSdrDirty(3);
  in.mmt.Cal_MmtSdr(in.tikei, in.waku, in.kajyu, in.syousa);
  EXPECT_EQ(in.mmt.TateS1, 9.0);
}

struct Combined {
  CDataNoriwaku waku;
  CDataHaiti haiti;
  CDataKajyu kajyu;
  CDataSyousa syousa;
  CDataMmtSdr mmt;
};

// 200 mm members; bolts in 2 rows 2.0 apart with ends 0.5 (shoulder) and
// 0.3 (toe), 4 columns 2.0 apart with ends 0.4; both uniform loads 12.66.
Combined Bolted() {
  Combined in;
  CDataNoriwaku& w = in.waku;
  w.by = 200;
  w.hy = 200;
  w.dy = 155;
  w.SpanY = 3;
  w.ly = 1.0;
  w.SpanX = 3;
  w.lx = 2.0;
  w.SuiheiAki = 50;
  w.MinKaburi = 40;
  w.l1y = 120;
  CDataHaiti& h = in.haiti;
  // Two rows make one span and four columns make three. The frame's own three spans of 1.0 above
  // are there to differ: taken by mistake, they would give other vertical figures.
  h.ny = 2;
  h.nx = 4;
  h.lpy = 2.0;
  h.lpx = 2.0;
  h.lpc = 0.5;
  h.lpd = 0.3;
  h.lpa = 0.4;
  h.lpb = 0.4;
  in.kajyu.Pt = 48.1;
  in.kajyu.Tate_w = 12.66;
  in.kajyu.Yoko_w = 12.66;
  return in;
}

// The combined counterpart of RunFrameOnly, with the same need for the case number and the flag
// beforehand.
void RunCombined(Combined& in, int16_t caseNo) {
  CurNoriNo = caseNo;
  MainModule2::MarkCaseDirty(caseNo);
  in.mmt.Cal_MmtSdrHeiyou(in.waku, in.haiti, in.kajyu, in.syousa);
}

// With ends of 0.5 and 0.3 the vertical shear is 12.66 + (1.58 - 0.57) / 2 = 13.17. Leaving the
// overhang out gives the plain span, 12.66 x 4 / 8 = 6.33 and 12.66.
TEST_F(MemberForcesTest, BoltSpacingsAreTheSpans) {
  struct Case {
    const char* what;
    int16_t caseNo;
    int16_t nonHaridashi;
    int16_t senHaiti;
    double TateM1, TateS1, TateM2, TateS2, YokoM2, YokoS2;
  };
  // Vertical: one span of 2.0 (1/8, 1/2 of set 2), the cantilever of the
  // 0.5 end; horizontal: three spans (1/10, 3/5) and the 0.4 cantilever.
  const Case cases[] = {
      {"overhang considered", 4, kFalse, 0, 5.26, 13.17, 1.58, 6.33, 1.01, 5.06},
      {"rock bolts without overhang: neither end counts", 4, kTrue, 0, 6.33, 12.66, N, N, N, N},
      {"rock bolts without overhang, staggered: cantilevers stay", 4, kTrue, 1, 6.33, 12.66, 1.58, 6.33, 1.01, 5.06},
      {"ground anchors always count the overhang", 5, kTrue, 0, 5.26, 13.17, 1.58, 6.33, 1.01, 5.06},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Combined in = Bolted();
    in.kajyu.IsRockNonHaridashi = c.nonHaridashi;
    in.haiti.senHaiti = c.senHaiti;
    KouhouType = kKouhouFukituke;
    RunCombined(in, c.caseNo);
    const CDataMmtSdr& m = in.mmt;
    EXPECT_EQ(m.TateM1, c.TateM1);
    EXPECT_EQ(m.TateS1, c.TateS1);
    EXPECT_EQ(m.TateM2, c.TateM2);
    EXPECT_EQ(m.TateS2, c.TateS2);
    // The same in each row, because a beam of three spans does not use the end lengths: 12.66 x 4
    // / 10 = 5.06.
    EXPECT_EQ(m.YokoM1, 5.06);
    EXPECT_EQ(m.YokoS1, 15.19);
    EXPECT_EQ(m.YokoM2, c.YokoM2);
    EXPECT_EQ(m.YokoS2, c.YokoS2);
    EXPECT_EQ(m.TateMmax, c.TateM1);
    EXPECT_EQ(m.TateSmax, c.TateS1);
    EXPECT_EQ(m.YokoMmax, 5.06);
    EXPECT_EQ(m.YokoSmax, 15.19);
    // Moment and shear are governed by different directions here: the vertical moment exceeds
    // 5.06, while 15.19 comes from the horizontal beam.
    EXPECT_EQ(m.Mmax, c.TateM1);
    EXPECT_EQ(m.Smax, 15.19);
    EXPECT_EQ(m.TateM1_2, N);
  }
}

// Both predicates depend on the case being a rock bolt one (4 and 19 here, not 5) with the option
// on. The span rule then holds for a single span; the cantilever is dropped unless senHaiti is 1
// or the span count is 0.
TEST_F(MemberForcesTest, OverhangPredicates) {
  struct Case {
    int16_t caseNo;
    int16_t nonHaridashi;
    int16_t senHaiti;
    int16_t span;
    int16_t spanRule;
    int16_t cantilever;
  };
  const Case cases[] = {
      {4, kTrue, 0, 1, kTrue, kFalse},   {4, kTrue, 1, 1, kTrue, kTrue},   {4, kTrue, 0, 0, kFalse, kTrue},
      {4, kTrue, 2, 3, kFalse, kFalse},  {4, kFalse, 0, 1, kFalse, kTrue}, {5, kTrue, 0, 1, kFalse, kTrue},
      {19, kTrue, 0, 1, kTrue, kFalse},
  };
  for (const auto& c : cases) {
    // The predicates get no case number as an argument, so it has to be in place before they are
    // called.
    CurNoriNo = c.caseNo;
    CDataKajyu k;
    k.IsRockNonHaridashi = c.nonHaridashi;
    EXPECT_EQ(CDataMmtSdr::CheckRocboltHaridashiKouryoSpan(c.span, k), c.spanRule) << c.caseNo << " " << c.span;
    EXPECT_EQ(CDataMmtSdr::CheckRocboltHaridashiKouryo(c.senHaiti, c.span, k), c.cantilever)
        << c.caseNo << " " << c.senHaiti << " " << c.span;
  }
}

// A load of 20 gives 20 x 2.5^2 / 8 = 15.63 and 20 x 2.5 x 5 / 8 = 31.25, above the first layout;
// a load of 1 stays below it.
TEST_F(MemberForcesTest, SecondLayoutReplacesOnlyLargerMaxima) {
  struct Case {
    const char* what;
    int16_t caseNo;
    double w2;
    double TateMmax, TateSmax;
  };
  // Second layout: two vertical spans of 2.5 (1/8, 5/8 of set 2), one
  // bolt column and no ends, so no horizontal forces.
  const Case cases[] = {
      {"larger vertical forces replace the first layout's", 11, 20, 15.63, 31.25},
      {"smaller ones do not", 13, 1, 5.26, 13.17},
      {"a single-stage case has no second layout", 4, 20, 5.26, 13.17},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Combined in = Bolted();
    in.kajyu.Tate_w2 = c.w2;
    in.kajyu.Yoko_w2 = c.w2;
    in.haiti.ny2 = 3;
    // One column makes no span across, and with the zero ends below there is no cantilever either.
    in.haiti.nx2 = 1;
    in.haiti.lpy2 = 2.5;
    in.haiti.lpx2 = 2.0;
    in.haiti.lpa2 = in.haiti.lpb2 = in.haiti.lpc2 = in.haiti.lpd2 = 0;
    KouhouType = kKouhouFukituke;
    RunCombined(in, c.caseNo);
    const CDataMmtSdr& m = in.mmt;
    EXPECT_EQ(m.TateMmax, c.TateMmax);
    EXPECT_EQ(m.TateSmax, c.TateSmax);
    EXPECT_EQ(m.YokoMmax, 5.06);  // kept: nothing across on the second layout
    EXPECT_EQ(m.YokoSmax, 15.19);
    EXPECT_EQ(m.YokoM1_2, N);
    EXPECT_EQ(m.YokoM2_2, N);
    EXPECT_EQ(m.Mmax, c.TateMmax);
    // Smax compares the directions after the second layout is merged: 31.25 governs in the first
    // row, the horizontal 15.19 in the others.
    EXPECT_EQ(m.Smax, c.TateSmax > 15.19 ? c.TateSmax : 15.19);
  }
}

TEST_F(MemberForcesTest, CombinedStageNeedsTheDesignLoads) {
  const std::vector<std::pair<const char*, std::function<void(Combined&)>>> cases = {
      {"no design force", [](Combined& in) { in.kajyu.Pt = N; }},
      {"no uniform load across", [](Combined& in) { in.kajyu.Yoko_w = N; }},
      {"incomplete layout", [](Combined& in) { in.haiti.nx = kNoValueInt16; }},
      {"no verified section", [](Combined& in) { in.syousa.SyousaX = N; }},
  };
  for (const auto& [what, setup] : cases) {
    SCOPED_TRACE(what);
    Combined in = Bolted();
    setup(in);
    // Planted so that the checks below show the results being cleared, not merely never written.
    in.mmt.TateM1 = in.mmt.Mmax = 1.0;  // left from an earlier run
    KouhouType = kKouhouFukituke;
    RunCombined(in, 4);
    // The stage works on all inputs or none: a missing horizontal load blanks the vertical moment
    // too.
    EXPECT_EQ(in.mmt.TateM1, N);
    EXPECT_EQ(in.mmt.Mmax, N);
    EXPECT_FALSE(in.mmt.CheckDataInputTate());
    EXPECT_FALSE(in.mmt.CheckDataInputYoko());
  }
}

}  // namespace

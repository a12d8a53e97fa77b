/*
 * Checks the GT frame calculation against hand-worked numbers, from the input record through
 * CalcGTFrame to the candidate list it fills. Shoulder and Arc build complete inputs for the two
 * slide shapes; the tests change a few fields, run the calculation and read candidates back with
 * Item, which counts from 1. The early tests follow one fixed layout through forces and
 * judgements, the middle ones follow a trial over span ranges, and the later ones call the helpers
 * for counts, gradient, input comparison and single-row recalculation directly. Shared state is
 * reset around each test, so none inherits values from the one before.
 */
#include "core/calc/gt_frame_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/design_case.h"
#include "core/shared_state.h"

namespace {

using namespace basCalcGTFrame;

class GTFrameCalcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    // Assigned after the reset, so the formulas run with the full double value of π whatever the
    // reset leaves in it. The expected numbers are rounded to a few decimals and compared exactly,
    // so a coarser π could shift them.
    Pi = 4.0 * std::atan(1.0);
  }
  void TearDown() override { ResetSharedState(); }
};

// Takes metres in the order start, end, pitch. Nothing is checked here, which lets the tests pass
// a zero pitch or an end below the start on purpose.
void SetRange(CDataGTFTrialRange& r, double start, double end, double pitch) {
  r.StartValue.SetM(start);
  r.EndValue.SetM(end);
  r.Pich.SetM(pitch);
}

// Fills the four inputs that a new frame leaves unset; without them IsCalcDataGTFrame answers
// kFalse. The partial factors keep their defaults, among them 1.2 for Gamma_i and 0.25 for
// deltaFs, and the expected numbers below depend on those defaults too.
void Factors(CDataGTFrame& gt) {
  CDataGTFKeisuu& k = gt.DataKeisuu();
  k.SuberiGamma = 18;
  k.WakuGamma = 23;
  k.SyokuseiGamma = 10;
  k.FukitukeAtu.SetM(0.05);
}

// Shoulder slide L 5 m, D 1 m, Lx 4 m on a 45° slope; frame and factor
// defaults; one layout of 2 m by 2 m: ny = ceil(4/2) = 2 and, from the top
// line down (4.5, 2.5, 0.5, -1.5 left; 1.75 fits twice), nx = 3.
CDataGTFrame Shoulder() {
  CDataGTFrame gt;
  // KeijyouType is 0 in a new frame, so the shoulder description is the active one without being
  // selected. The arc description stays empty, which a later test uses to show that switching the
  // shape makes the input incomplete.
  CDataGTFHoukaiInf& h = gt.DataTikei().NorikataHoukai;
  h.SuberiL.SetM(5);
  h.SuberiD.SetM(1);
  h.SuberiLx.SetM(4);
  // The angle and the gradient describe one slope, 1/tan 45° = 1.0. They are separate fields and
  // setting one does not fill the other, so a test that changes the slope has to keep the pair
  // consistent itself.
  h.NoriShita = 45;
  h.NoriKoubaiHi = 1.0;
  Factors(gt);
  gt.DataHaiti().TateSpan.SetM(2);
  gt.DataHaiti().YokoSpan.SetM(2);
  return gt;
}

// Arc slide L 10 m, D 2 m, Lx 5 m on a 45° slope, rounding down: vertical
// span 2.5 m gives ny = 1 (2·2.5 ≥ 5), horizontal span 2 m nx = 5.
CDataGTFrame Arc() {
  CDataGTFrame gt;
  // Makes the arc description the active one; the shoulder description is left empty and has no
  // part in the result.
  gt.DataTikei().KeijyouType = 1;
  CDataGTFHoukaiInf& h = gt.DataTikei().EnkoHoukai;
  h.SuberiL.SetM(10);
  h.SuberiD.SetM(2);
  h.SuberiLx.SetM(5);
  h.NoriShita = 45;
  h.NoriKoubaiHi = 1.0;
  Factors(gt);
  gt.DataHaiti().NxType = 0;
  // A new frame has NyType 1, which rounds up. Rounding down matters as soon as the ratio is not
  // whole: the trial below divides 5 m by 1.5 m and expects 3, where rounding up would give 4.
  gt.DataHaiti().NyType = 0;
  gt.DataHaiti().TateSpan.SetM(2.5);
  gt.DataHaiti().YokoSpan.SetM(2);
  return gt;
}

// Runs the calculation and hands out the single candidate. The reference points into the list
// inside gt, so gt must outlive it and must not be recalculated while it is in use. The checks are
// EXPECT because ASSERT cannot be used in a function that returns a value; if the list were empty,
// Item(1) would throw.
const CDataGTFKekkaItem& Only(CDataGTFrame& gt) {
  EXPECT_EQ(CalcGTFrame(gt), kTrue);
  EXPECT_EQ(gt.DataKekkaList().Count(), 1);
  return gt.DataKekkaList().Item(1);
}

TEST_F(GTFrameCalcTest, OneLayoutGivesEveryQuantityOfItsCandidate) {
  // Worked through the formulas with each stored value rounded:
  // shoulder: αs = atan(3.5355/4.5355) = 37.94°, W1 = ½·5·4·1·sin45·18,
  // W2 = (5·2 + 4·3 − 0.5·3·2)·0.053·23, W3 = 5·4·0.05·10,
  // Tud = 13·0.5/1.21, f = 0.2019·4, Le = 5.37·1.2·2·1.3/(40·0.5);
  // arc: R = (25 + 4)/4, α = 2·asin(10/14.5), segment·5·18, m = nx + ny.
  struct Case {
    // The rows below are filled by position, so a field added here needs a value at the same place
    // in both rows. kNoValue marks a quantity the shape does not produce, such as R and Alpha for
    // the shoulder.
    const char* what;
    std::function<CDataGTFrame()> make;
    int16_t nx, ny;
    double R, Alpha, W1, W2, W3, W, p, Pd, Pr, Pw, lw;
    int16_t pHantei;
    double Pxd, Pyd, Tud;
    double f, zeta, pudYoko, anzenYoko;
    int16_t hanteiYoko;
    double zeta1, zeta2, pudTate, anzenTate;
    int16_t hanteiTate;
    double Le;
    int16_t leHantei, lwHantei, hantei;
  };
  // Two chains to retrace when a formula changes. Shoulder: p = 0.25·160.44·sin 37.94° = 24.66,
  // shared by three members gives 8.22, and the ratio is 1.2·8.22/6.75 = 1.461. Arc: the slope
  // angle is used, p = 0.25·1302.18·sin 45° = 230.2, and the ratios are 1.2·41.85/6.75 = 7.44 and
  // 1.2·20.93/4.61 = 5.448.
  const Case cases[] = {
      {"shoulder", Shoulder, 3, 2, kNoValue, kNoValue, 127.28, 23.16, 10.0, 160.44, 24.66, 24.66, 3.03, 33.79, -3.95,
       kTrue, 8.22, kNoValue, 5.37, 0.808, 38.94, 6.75, 1.461, kFalse, kNoValue, kNoValue, kNoValue, kNoValue, kFalse,
       0.84, kTrue, kTrue, kGTFHanteiNG},
      {"arc", Arc, 5, 1, 7.25, 87.2056, 1237.56, 39.62, 25.0, 1302.18, 230.2, 230.2, 158.76, 66.38, 10.93, kFalse,
       41.85, 20.93, 5.37, 1.01, 38.94, 6.75, 7.44, kFalse, 18.14, 33.23, 4.61, 5.448, kFalse, 0.84, kTrue, kFalse,
       kGTFHanteiNG},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDataGTFrame gt = c.make();
    ASSERT_EQ(IsCalcDataGTFrame(gt), kTrue);
    const CDataGTFKekkaItem& it = Only(gt);
    // A single layout chooses its lone candidate by itself, whereas a trial leaves selectNo as it
    // was.
    EXPECT_EQ(gt.DataKekkaList().selectNo, 1);
    EXPECT_EQ(it.nx, c.nx);
    EXPECT_EQ(it.ny, c.ny);
    EXPECT_EQ(it.TateSpan.mm(), gt.DataHaiti().TateSpan.mm());
    EXPECT_EQ(it.YokoSpan.mm(), gt.DataHaiti().YokoSpan.mm());
    // Exact comparison works because these values are stored already rounded, so each equals the
    // nearest double of the literal in the table.
    EXPECT_EQ(it.R, c.R);
    EXPECT_EQ(it.Alpha, c.Alpha);
    EXPECT_EQ(it.W1, c.W1);
    EXPECT_EQ(it.W2, c.W2);
    EXPECT_EQ(it.W3, c.W3);
    // W is a sum of rounded parts, 127.28 + 23.16 + 10.0, and lw and Le are converted from
    // millimetres. Either step can disturb the last bits, hence the comparison with a small
    // tolerance.
    EXPECT_DOUBLE_EQ(it.W, c.W);
    EXPECT_EQ(it.p, c.p);
    EXPECT_EQ(it.Pd, c.Pd);
    EXPECT_EQ(it.Pr, c.Pr);
    EXPECT_EQ(it.Pw, c.Pw);
    EXPECT_DOUBLE_EQ(it.lw.M(), c.lw);
    EXPECT_EQ(it.P_Hantei, c.pHantei);
    EXPECT_EQ(it.Pxd, c.Pxd);
    EXPECT_EQ(it.Pyd, c.Pyd);
    EXPECT_EQ(it.Tud, c.Tud);
    EXPECT_EQ(it.HippariYoko.f, c.f);
    EXPECT_EQ(it.HippariYoko.Zeta, c.zeta);
    EXPECT_EQ(it.HippariYoko.Pud, c.pudYoko);
    EXPECT_EQ(it.HippariYoko.AnzenSyousa, c.anzenYoko);
    EXPECT_EQ(it.HippariYoko.Hantei, c.hanteiYoko);
    // The two member checks use different fields of the same type: the horizontal one fills f and
    // Zeta, the vertical one Zeta1 and Zeta2, and the others stay unset. For the shoulder the
    // vertical check has no values at all and its flag stays kFalse.
    EXPECT_EQ(it.HippariYoko.Zeta1, kNoValue);
    EXPECT_EQ(it.HippariTate.f, kNoValue);
    EXPECT_EQ(it.HippariTate.Zeta1, c.zeta1);
    EXPECT_EQ(it.HippariTate.Zeta2, c.zeta2);
    EXPECT_EQ(it.HippariTate.Pud, c.pudTate);
    EXPECT_EQ(it.HippariTate.AnzenSyousa, c.anzenTate);
    EXPECT_EQ(it.HippariTate.Hantei, c.hanteiTate);
    EXPECT_DOUBLE_EQ(it.Le.M(), c.Le);
    EXPECT_EQ(it.Le_Hantei, c.leHantei);
    EXPECT_EQ(it.Lw_Hantei, c.lwHantei);
    EXPECT_EQ(it.Hantei, c.hantei);
  }
}

// Each judgement is satisfied by a value equal to its limit and fails just
// past it; the shoulder layout fails only the member check at first.
TEST_F(GTFrameCalcTest, JudgementsAcceptTheirLimits) {
  struct Case {
    const char* what;
    std::function<void(CDataGTFrame&)> change;
    std::function<int16_t(const CDataGTFKekkaItem&)> flag;
    int16_t expected;
    // The overall result is listed apart from the flag under test, since one judgement can be
    // satisfied while another still makes the candidate NG.
    int16_t hantei;
  };
  auto pHantei = [](const CDataGTFKekkaItem& it) { return it.P_Hantei; };
  auto member = [](const CDataGTFKekkaItem& it) { return it.HippariYoko.Hantei; };
  auto leHantei = [](const CDataGTFKekkaItem& it) { return it.Le_Hantei; };
  // The surcharge enters W1 as q·Lx: 127.28 + 407·4 = 1755.28, while 420 gives 1807.28 and lifts
  // Pr to about 34.8, past Pw. The inner lambda copies q because it is called after this one has
  // returned.
  auto surcharge = [](double q) {
    return [q](CDataGTFrame& gt) {
      gt.DataTikei().NorikataHoukai.IsJyousai = kTrue;
      gt.DataTikei().NorikataHoukai.JyousaiKajyuu = q;
    };
  };
  // In the last row a strength of 20 raises Tud to 20·0.5/1.21 = 8.26. That helps the member check
  // but lengthens Le to 8.26·1.2·2·1.3/20 = 1.29, which is still within the limit of 2.00, so both
  // pass together.
  const std::vector<Case> cases = {
      // Pw stays 33.79; q 407 makes W1 = 1755.28, p = 274.95 and
      // Pr = 274.95·sin(45° − 37.94°) = 33.79.
      {"Pr equal to Pw", surcharge(407.0), pHantei, kTrue, kGTFHanteiNG},
      {"Pr above Pw", surcharge(420.0), pHantei, kFalse, kGTFHanteiNG},
      // 0.8212·8.22/6.75 = 1.00003 -> 1.000; 0.822 gives 1.001.
      {"ratio exactly 1.000", [](auto& gt) { gt.DataKeisuu().Gamma_i = 0.8212; }, member, kTrue, kGTFHanteiOK},
      {"ratio 1.001", [](auto& gt) { gt.DataKeisuu().Gamma_i = 0.822; }, member, kFalse, kGTFHanteiNG},
      // 5.37·1.2·2·1.3/(c·0.5): c 16.75 gives 2.0005 -> 2.00, c 16.7 gives 2.01.
      {"Le exactly 2.00",
       [](auto& gt) { gt.DataWakuInf().Nentyaku = 16.75; }, leHantei, kTrue, kGTFHanteiNG},
      {"Le 2.01", [](auto& gt) { gt.DataWakuInf().Nentyaku = 16.7; }, leHantei, kFalse, kGTFHanteiNG},
      {"stronger geogrid satisfies all", [](auto& gt) { gt.DataWakuInf().GTKyoudo = 20; }, member, kTrue,
       kGTFHanteiOK},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDataGTFrame gt = Shoulder();
    c.change(gt);
    const CDataGTFKekkaItem& it = Only(gt);
    EXPECT_EQ(c.flag(it), c.expected);
    EXPECT_EQ(it.Hantei, c.hantei);
  }
  // Repeats the first row to pin the two numbers themselves. Without this the row would also pass
  // if Pr had merely ended up below Pw, and the limit would no longer be tested.
  CDataGTFrame gt = Shoulder();
  surcharge(407.0)(gt);
  const CDataGTFKekkaItem& it = Only(gt);
  EXPECT_EQ(it.Pr, 33.79);
  EXPECT_EQ(it.Pw, 33.79);
}

TEST_F(GTFrameCalcTest, CandidatesThatCannotBeComputed) {
  struct Case {
    const char* what;
    std::function<CDataGTFrame()> make;
    int16_t nx, ny;
    bool forcesFilled;  // the candidate got as far as the forces
  };
  // A count that cannot be used is reported as 0 while the other count is still filled in. The
  // limits are met by 4/0.01 = 400 and 10/0.05 = 200 against 99, and by 4/0.0001 = 40000, which
  // would turn negative if it were simply converted to 16 bits.
  const std::vector<Case> cases = {
      {"ny above 99: 4 m / 0.01 m",
       [] {
         CDataGTFrame gt = Shoulder();
         gt.DataHaiti().TateSpan.SetM(0.01);
         return gt;
       },
       3, 0, false},
      {"nx above 99: 10 m / 0.05 m rounded up",
       [] {
         CDataGTFrame gt = Arc();
         gt.DataHaiti().NxType = 1;
         gt.DataHaiti().YokoSpan.SetM(0.05);
         return gt;
       },
       0, 1, false},
      {"ratio past the 16-bit range: 4 m / 0.1 mm",
       [] {
         CDataGTFrame gt = Shoulder();
         gt.DataHaiti().TateSpan.SetM(0.0001);
         return gt;
       },
       3, 0, false},
      {"zero span",
       [] {
         CDataGTFrame gt = Arc();
         gt.DataHaiti().YokoSpan.SetM(0);
         return gt;
       },
       0, 1, false},
      // R = (3.990006 + 3.9601)/3.98 -> 1.998, and 4.00 / 3.996 > 1.
      {"arcsin beyond 1 after rounding",
       [] {
         CDataGTFrame gt = Arc();
         // The depth of 1.99 m is below half of 3.995 m, so the arc still counts as less than a
         // half circle and the completeness rule does not stop it. It is the rounded length and
         // radius that push the sine above 1.
         gt.DataTikei().EnkoHoukai.SuberiL.SetM(3.995);
         gt.DataTikei().EnkoHoukai.SuberiD.SetM(1.99);
         gt.DataHaiti().YokoSpan.SetM(1);
         return gt;
       },
       3, 1, false},
      {"no geogrid strength: no tensile capacity",
       [] {
         CDataGTFrame gt = Shoulder();
         // Zero strength makes Tud = 0·0.5/1.21 = 0 and the capacity Pud 0, so the safety ratio
         // would divide by zero. The forces come earlier in the calculation and are already stored
         // by then.
         gt.DataWakuInf().GTKyoudo = 0;
         return gt;
       },
       3, 2, true},
      {"a zero frame weight leaves lw without a value",
       [] {
         CDataGTFrame gt = Shoulder();
         gt.DataKeisuu().WakuGamma = 0;
         return gt;
       },
       3, 2, false},
      {"shape without a description",
       [] {
         CDataGTFrame gt = Shoulder();
         // Neither description belongs to shape 2, so there are no lengths to divide by the spans
         // and both counts stay 0.
         gt.DataTikei().KeijyouType = 2;
         return gt;
       },
       0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDataGTFrame gt = c.make();
    const CDataGTFKekkaItem& it = Only(gt);
    EXPECT_EQ(it.Hantei, kGTFHanteiIncalculable);
    EXPECT_EQ(it.nx, c.nx);
    EXPECT_EQ(it.ny, c.ny);
    // The span is recorded even for a failed candidate, so the result still tells which layout
    // could not be computed.
    EXPECT_FALSE(it.TateSpan.IsNull());
    EXPECT_EQ(it.Alpha, kNoValue);
    if (c.forcesFilled) {
      EXPECT_NE(it.W, kNoValue);
      EXPECT_NE(it.Pxd, kNoValue);
      EXPECT_EQ(it.HippariYoko.Pud, 0);
    } else if (c.nx == 0 || c.ny == 0) {
      EXPECT_EQ(it.W1, kNoValue);
      EXPECT_EQ(it.W2, kNoValue);
      EXPECT_EQ(it.W, kNoValue);
    }
    EXPECT_EQ(it.HippariYoko.AnzenSyousa, kNoValue);
    EXPECT_TRUE(it.Le.IsNull());
    // A failed division has to end as kNoValue or a finite number, never as infinity or NaN, in
    // the fields that are shown and stored.
    for (double v : {it.W, it.p, it.Pr, it.Pw, it.Pxd, it.Tud, it.HippariYoko.Pud})
      EXPECT_TRUE(v == kNoValue || std::isfinite(v));
  }
}

TEST_F(GTFrameCalcTest, TrialListsEveryPairInOrderAndKeepsTheChoice) {
  CDataGTFrame gt = Arc();
  gt.DataHaiti().CalcPaternType = 1;
  SetRange(gt.DataHaiti().TrialRangeTate, 1.0, 2.0, 0.5);
  SetRange(gt.DataHaiti().TrialRangeYoko, 1.0, 1.5, 0.5);
  ASSERT_EQ(IsCalcDataGTFrame(gt), kTrue);
  // Plants an old candidate and a choice beyond it. The calculation must drop the old item, giving
  // six rows instead of seven, and must leave the number 4 as it was.
  gt.DataKekkaList().AddNew();
  gt.DataKekkaList().selectNo = 4;

  EXPECT_EQ(CalcGTFrame(gt), kTrue);
  struct Row {
    double tate, yoko;
    int16_t nx, ny;
    double W2;  // (10·ny + 5·nx − 0.5·nx·ny)·0.053·23
  };
  // The vertical span is the outer loop and the horizontal span the inner one, so positions 1 and
  // 2 share 1.0 m. Both counts round down: 10/1.5 = 6.67 gives 6 and 5/1.5 = 3.33 gives 3. First
  // row: (10·5 + 5·10 − 0.5·10·5)·1.219 = 75·1.219 = 91.43.
  const Row rows[] = {{1.0, 1.0, 10, 5, 91.43}, {1.0, 1.5, 6, 5, 79.24}, {1.5, 1.0, 10, 3, 79.24},
                      {1.5, 1.5, 6, 3, 62.17},  {2.0, 1.0, 10, 2, 73.14}, {2.0, 1.5, 6, 2, 53.64}};
  const CDataGTFKekkaList& list = gt.DataKekkaList();
  ASSERT_EQ(list.Count(), 6);
  EXPECT_EQ(list.selectNo, 4);
  for (int16_t i = 1; i <= 6; ++i) {
    SCOPED_TRACE(i);
    const Row& r = rows[i - 1];
    const CDataGTFKekkaItem& it = list.Item(i);
    EXPECT_DOUBLE_EQ(it.TateSpan.M(), r.tate);
    EXPECT_DOUBLE_EQ(it.YokoSpan.M(), r.yoko);
    EXPECT_EQ(it.nx, r.nx);
    EXPECT_EQ(it.ny, r.ny);
    EXPECT_EQ(it.W2, r.W2);
    // Radius and opening angle follow from L and D alone, so they are the same for each pair of
    // spans.
    EXPECT_EQ(it.R, 7.25);
    EXPECT_EQ(it.Alpha, 87.2056);
    EXPECT_EQ(it.Hantei, kGTFHanteiNG);
  }

  // Unchanged inputs bring the same candidates back.
  const CDataGTFKekkaList before(list);
  // The name list refers to the list inside gt and therefore shows the new candidates after this
  // call, while before is a deep copy of the old ones.
  CalcGTFrame(gt);
  ASSERT_EQ(list.Count(), 6);
  for (int16_t i = 1; i <= 6; ++i) {
    RecordIO a = RecordIO::ForWriting();
    RecordIO b = RecordIO::ForWriting();
    // Comparing the written bytes covers the stored fields that Row does not mention. The false
    // argument selects writing.
    before.Item(i).Serialize(a, false, kCurrentDocVersion);
    list.Item(i).Serialize(b, false, kCurrentDocVersion);
    EXPECT_EQ(a.Bytes(), b.Bytes()) << i;
  }
}

TEST_F(GTFrameCalcTest, TrialRangeCounts) {
  struct Case {
    double start, end, pitch;
    std::vector<double> spans;
  };
  // The number of spans is (end − start)/pitch rounded up, plus one: 1.1/0.5 = 2.2 becomes 3 and
  // gives four spans, while 2.0 down to 1.0 gives −2 + 1 = −1 and none. The last row shows that a
  // pitch such as 0.01, which has no exact binary form, adds no extra span.
  const Case cases[] = {
      {1.0, 2.1, 0.5, {1.0, 1.5, 2.0, 2.5}},  // the last span lies past the end
      {1.0, 2.0, 0.5, {1.0, 1.5, 2.0}},
      {1.5, 1.5, 0.5, {1.5}},
      {2.0, 1.0, 0.5, {}},                    // a count below 1: nothing tried
      {0.01, 0.05, 0.01, {0.01, 0.02, 0.03, 0.04, 0.05}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << "-" << c.end << " by " << c.pitch);
    CDataGTFrame gt = Shoulder();
    gt.DataHaiti().CalcPaternType = 1;
    SetRange(gt.DataHaiti().TrialRangeTate, c.start, c.end, c.pitch);
    SetRange(gt.DataHaiti().TrialRangeYoko, 2.0, 2.0, 0.5);
    CalcGTFrame(gt);
    ASSERT_EQ(gt.DataKekkaList().Count(), static_cast<int16_t>(c.spans.size()));
    // The spans are built from start and pitch, so they may differ from the literals in the last
    // bits.
    for (std::size_t i = 0; i < c.spans.size(); ++i)
      EXPECT_NEAR(gt.DataKekkaList().Item(static_cast<int16_t>(i + 1)).TateSpan.M(), c.spans[i], 1e-12) << i;
    EXPECT_EQ(gt.DataKekkaList().selectNo, kNoValueInt16);
  }
}

// A range that cannot be stepped, or more pairs than a 16-bit position can
// number, gives one candidate at the start spans, not computable.
TEST_F(GTFrameCalcTest, TrialThatCannotBeSteppedEndsWithOneIncalculableCandidate) {
  struct Case {
    const char* what;
    double start, end, pitch;
  };
  // The counts behind the last two rows: (9.99 − 0.01)/0.0001 + 1 = 99801 spans, beyond 32767, and
  // 999·999 = 998001 pairs, although 999 spans in one direction would fit.
  const Case cases[] = {
      {"zero pitch", 1.0, 2.0, 0.0},
      {"zero pitch on a single span", 1.0, 1.0, 0.0},
      {"more spans than 16 bits hold", 0.01, 9.99, 0.0001},
      {"999 × 999 pairs", 0.01, 9.99, 0.01},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDataGTFrame gt = Arc();
    gt.DataHaiti().CalcPaternType = 1;
    SetRange(gt.DataHaiti().TrialRangeTate, c.start, c.end, c.pitch);
    // Keeps the horizontal range usable in the zero-pitch rows, so the vertical pitch alone causes
    // the outcome.
    SetRange(gt.DataHaiti().TrialRangeYoko, c.start, c.end, c.pitch == 0 ? 0.5 : c.pitch);
    EXPECT_EQ(CalcGTFrame(gt), kTrue);
    // Unlike a reversed range, which leaves the list empty, a range that cannot be stepped leaves
    // one visible entry marked as not computable.
    ASSERT_EQ(gt.DataKekkaList().Count(), 1);
    const CDataGTFKekkaItem& it = gt.DataKekkaList().Item(1);
    EXPECT_EQ(it.Hantei, kGTFHanteiIncalculable);
    EXPECT_DOUBLE_EQ(it.TateSpan.M(), c.start);
    EXPECT_EQ(it.W, kNoValue);
    int32_t pairs = -1;
    EXPECT_FALSE(gt.DataHaiti().IsTrialMaxCout(pairs));
  }
}

// The largest list a trial can make: the outer loop runs to the top of the
// 16-bit range and still ends.
TEST_F(GTFrameCalcTest, TrialLoopEndsAtTheTopOfTheSixteenBitRange) {
  CDataGTFrame gt = Shoulder();
  gt.DataHaiti().CalcPaternType = 1;
  // A 16-bit counter compared with <= against 32767 would wrap to a negative number after the last
  // step and never leave the loop; with this range, such a loop would hang the test.
  SetRange(gt.DataHaiti().TrialRangeTate, 0.0001, 3.2767, 0.0001);  // 32767 spans
  SetRange(gt.DataHaiti().TrialRangeYoko, 2.0, 2.0, 0.5);
  CalcGTFrame(gt);
  ASSERT_EQ(gt.DataKekkaList().Count(), kMaxCandidates);
  // ny = ceil(4 / span) stays above 99 up to 0.04 m.
  EXPECT_EQ(gt.DataKekkaList().Item(1).Hantei, kGTFHanteiIncalculable);
  // The last span is 3.2767 m, and 4/3.2767 = 1.22 rounds up to 2.
  EXPECT_EQ(gt.DataKekkaList().Item(kMaxCandidates).ny, 2);
  EXPECT_EQ(gt.DataKekkaList().Item(kMaxCandidates).Hantei, kGTFHanteiNG);
}

TEST_F(GTFrameCalcTest, TrialPairLimitOfTheResultPage) {
  struct Range {
    double start, end, pitch;
  };
  struct Case {
    int16_t pattern;
    Range tate, yoko;
    int32_t pairs;
    bool within;
  };
  // Pattern 0 is one layout and counts as one pair whatever the ranges hold. The others multiply
  // the span counts: 3·2 = 6, 999·1 = 999, 999·2 = 1998, and a reversed range makes the product 0.
  // The page limit lies far below the 32767 candidates that CalcGTFrame itself can list.
  const Case cases[] = {
      {0, {1, 9, 0.5}, {1, 9, 0.5}, 1, true},
      {1, {1.0, 2.0, 0.5}, {1.0, 1.5, 0.5}, 6, true},
      {1, {0.01, 9.99, 0.01}, {1.0, 1.0, 0.5}, 999, true},
      {1, {0.01, 9.99, 0.01}, {1.0, 1.5, 0.5}, 1998, false},
      {1, {2.0, 1.0, 0.5}, {1.0, 1.5, 0.5}, 0, true},
  };
  for (const auto& c : cases) {
    CDataGTFHaiti a;
    a.CalcPaternType = c.pattern;
    SetRange(a.TrialRangeTate, c.tate.start, c.tate.end, c.tate.pitch);
    SetRange(a.TrialRangeYoko, c.yoko.start, c.yoko.end, c.yoko.pitch);
    int32_t pairs = -1;
    EXPECT_EQ(a.IsTrialMaxCout(pairs), c.within) << c.pairs;
    EXPECT_EQ(pairs, c.pairs);
  }
}

TEST_F(GTFrameCalcTest, SingleLayoutWithIndividualSpansKeepsNoHorizontalSpan) {
  CDataGTFrame gt = Shoulder();
  CDataGTFHaiti& a = gt.DataHaiti();
  // Four lines need three spans, which the list supplies. Shoulder has also set a single YokoSpan
  // of 2 m; it is not used in this mode, and the candidate has no one span to report.
  a.YokoSpanType = 1;
  a.YokoDanSuu = 4;
  for (double s : {1.0, 1.0, 3.0}) a.YokoSpanList.AddNew().SetM(s);
  const CDataGTFKekkaItem& it = Only(gt);
  EXPECT_TRUE(it.YokoSpan.IsNull());
  EXPECT_EQ(it.nx, 3);
  EXPECT_NE(it.Hantei, kGTFHanteiIncalculable);
}

TEST_F(GTFrameCalcTest, MemberCountRules) {
  struct Case {
    const char* what;
    int16_t shape;
    std::function<void(CDataGTFHoukaiInf&, CDataGTFHaiti&)> setup;
    int16_t ny, nx;
  };
  // The slide width Lx with the vertical span decides ny, and the slide length L with the
  // horizontal span decides nx. The rounding types follow in the same order, ny before nx, with 1
  // for up and 0 for down.
  auto spans = [](double lx, double l, double tate, double yoko, int16_t nyType, int16_t nxType) {
    return [=](CDataGTFHoukaiInf& h, CDataGTFHaiti& a) {
      h.SuberiLx.SetM(lx);
      h.SuberiL.SetM(l);
      a.TateSpan.SetM(tate);
      a.YokoSpan.SetM(yoko);
      a.NyType = nyType;
      a.NxType = nxType;
    };
  };
  const std::vector<Case> cases = {
      {"10 m by 3 m rounded up", 1, spans(10, 10, 3, 3, 1, 1), 4, 4},
      {"10 m by 3 m rounded down", 1, spans(10, 10, 3, 3, 0, 0), 3, 3},
      {"twice 6 m reaches 10 m", 1, spans(10, 10, 6, 6, 0, 0), 1, 1},
      {"an exact ratio stays", 1, spans(10, 10, 2.5, 2, 1, 0), 4, 5},
      {"shoulder: 5 m, b 0.5 m, span 2 m", 0, spans(4, 5, 2, 2, 1, 0), 2, 3},
      {"shoulder: the rounding rule does not apply", 0, spans(4, 5, 2, 2, 1, 1), 2, 3},
      {"shoulder: the first span just fits", 0, spans(4, 1.25, 2, 1, 1, 0), 2, 2},
      {"shoulder: individual spans 1, 1, 3",
       0,
       [](CDataGTFHoukaiInf& h, CDataGTFHaiti& a) {
         h.SuberiL.SetM(5);
         h.SuberiLx.SetM(4);
         a.TateSpan.SetM(3);
         a.YokoSpanType = 1;
         a.YokoDanSuu = 4;
         for (double s : {1.0, 1.0, 3.0}) a.YokoSpanList.AddNew().SetM(s);
       },
       2, 3},
      {"shoulder: fewer spans listed than counted",
       0,
       [](CDataGTFHoukaiInf& h, CDataGTFHaiti& a) {
         h.SuberiL.SetM(5);
         h.SuberiLx.SetM(4);
         a.TateSpan.SetM(3);
         a.YokoSpanType = 1;
         // Six lines call for five spans but two are listed. The count comes out as 0, the same
         // mark an unusable count carries in a candidate.
         a.YokoDanSuu = 6;
         for (double s : {0.5, 0.5}) a.YokoSpanList.AddNew().SetM(s);
       },
       2, 0},
  };
  MLength b;
  b.SetM(0.5);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDataGTFHoukaiInf h;
    CDataGTFHaiti a;
    c.setup(h, a);
    EXPECT_EQ(Cal_Ny(h, a), c.ny);
    EXPECT_EQ(Cal_Nx(h, a, c.shape, b), c.nx);
  }
}

TEST_F(GTFrameCalcTest, CountsAreShownOnlyForUsableSpans) {
  struct Case {
    const char* what;
    int16_t shape;
    std::function<void(CDataGTFHoukaiInf&, CDataGTFHaiti&)> setup;
    int16_t ny, nx;
  };
  // A complete starting point that each row spoils in one respect. The rows hold it by reference,
  // which works because it lives until the loop over them ends.
  auto base = [](CDataGTFHoukaiInf& h, CDataGTFHaiti& a) {
    h.SuberiL.SetM(5);
    h.SuberiLx.SetM(4);
    a.TateSpan.SetM(2);
    a.YokoSpan.SetM(2);
  };
  const std::vector<Case> cases = {
      {"complete", 1, base, kTrue, kTrue},
      {"no slide width", 1, [&](auto& h, auto& a) { base(h, a); h.SuberiLx.InitData(); }, kFalse, kTrue},
      {"no slide length", 0, [&](auto& h, auto& a) { base(h, a); h.SuberiL.InitData(); }, kTrue, kFalse},
      {"zero spans", 1, [&](auto& h, auto& a) { base(h, a); a.TateSpan.SetM(0); a.YokoSpan.SetM(0); }, kFalse, kFalse},
      {"shoulder individual spans all set",
       0,
       [&](auto& h, auto& a) {
         base(h, a);
         a.YokoSpanType = 1;
         a.YokoDanSuu = 3;
         a.YokoSpanList.AddNew().SetM(1);
         a.YokoSpanList.AddNew().SetM(1);
         // With the single span cleared, the listed spans alone must be enough for the answer
         // kTrue.
         a.YokoSpan.InitData();
       },
       kTrue, kTrue},
      {"shoulder individual spans with a zero",
       0,
       [&](auto& h, auto& a) {
         base(h, a);
         a.YokoSpanType = 1;
         a.YokoDanSuu = 3;
         a.YokoSpanList.AddNew().SetM(1);
         a.YokoSpanList.AddNew().SetM(0);
       },
       kTrue, kFalse},
      {"shoulder individual spans not all listed",
       0,
       [&](auto& h, auto& a) {
         base(h, a);
         a.YokoSpanType = 1;
         a.YokoDanSuu = 4;
         a.YokoSpanList.AddNew().SetM(1);
       },
       kTrue, kFalse},
      {"shoulder individual spans without a count",
       0,
       [&](auto& h, auto& a) {
         base(h, a);
         a.YokoSpanType = 1;
       },
       kTrue, kTrue},
      {"arc ignores the individual spans",
       1,
       [&](auto& h, auto& a) {
         base(h, a);
         a.YokoSpanType = 1;
         // For the arc the single span still decides, so clearing it makes nx unavailable although
         // individual spans are selected.
         a.YokoSpan.InitData();
       },
       kTrue, kFalse},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDataGTFHoukaiInf h;
    CDataGTFHaiti a;
    c.setup(h, a);
    EXPECT_EQ(IsCalcDataNy(h, a), c.ny);
    EXPECT_EQ(IsCalcDataNx(h, a, c.shape), c.nx);
  }
}

TEST_F(GTFrameCalcTest, GradientAndAngleConvert) {
  struct Case {
    int16_t mode;
    double n, thita;    // inputs
    double expected;    // θ for mode 1, n otherwise
  };
  // Mode 1 computes atan(1/n), so 1.5 gives 33.69°; the other modes compute 1/tan θ rounded to two
  // decimals, so 33.69° gives 1.5 again. The angle 10 in the mode 1 rows is an old value that has
  // to be replaced by kNoValue when the gradient is unusable.
  const Case cases[] = {
      {1, 1.5, kNoValue, 33.69},   {1, 1.0, kNoValue, 45.0},     {1, 0, 10, kNoValue},
      {1, kNoValue, 10, kNoValue}, {1, 1e5, kNoValue, kNoValue},   // 0.0006° is below 0.01
      {2, kNoValue, 45, 1.0},      {2, kNoValue, 5, kNoValue},     // n = 11.43 is above 9.99
      {2, kNoValue, 0, kNoValue},  {2, kNoValue, kNoValue, kNoValue}, {2, kNoValue, 90, kNoValue},
      {0, kNoValue, 33.69, 1.5},
  };
  for (const auto& c : cases) {
    double n = c.n;
    double thita = c.thita;
    // Both arguments are passed by reference, but just the computed one may change; the checks
    // below confirm that the input side is left as it was.
    Cal_Koubai(c.mode, n, thita);
    if (c.mode == 1) {
      EXPECT_EQ(thita, c.expected) << c.mode << " " << c.n;
      EXPECT_EQ(n, c.n);
    } else {
      EXPECT_EQ(n, c.expected) << c.mode << " " << c.thita;
      EXPECT_EQ(thita, c.thita);
    }
  }
}

TEST_F(GTFrameCalcTest, InputComparisonIgnoresTheCandidates) {
  struct Case {
    const char* what;
    std::function<void(CDataGTFrame&)> change;
    int16_t same;
  };
  const std::vector<Case> cases = {
      {"nothing", [](auto&) {}, kTrue},
      {"candidates and choice", [](auto& g) { g.DataKekkaList().AddNew(); g.DataKekkaList().selectNo = 1; }, kTrue},
      {"slide top", [](auto& g) { g.DataTikei().NorikataHoukai.SuberiTop.SetM(1); }, kFalse},
      {"frame area", [](auto& g) { g.DataWakuInf().WakuMenseki = 0.06; }, kFalse},
      {"spraying thickness", [](auto& g) { g.DataKeisuu().FukitukeAtu.SetM(0.06); }, kFalse},
      {"counting rule", [](auto& g) { g.DataHaiti().NyType = 0; }, kFalse},
      {"stored span count", [](auto& g) { g.DataHaiti().SetYokoSpanSuu(4); }, kTrue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDataGTFrame now = Shoulder();
    CDataGTFrame before;
    before.Copy(now);
    c.change(now);
    EXPECT_EQ(IsSameInputGTFrame(before, now), c.same);
  }
  CDataGTFrame incomplete = Shoulder();
  incomplete.DataKeisuu().SyokuseiGamma = kNoValue;
  EXPECT_EQ(IsCalcDataGTFrame(incomplete), kFalse);
  CDataGTFrame wrongShape = Shoulder();
  // The arc description was never filled, and the completed shoulder description does not stand in
  // for it.
  wrongShape.DataTikei().KeijyouType = 1;
  EXPECT_EQ(IsCalcDataGTFrame(wrongShape), kFalse);
}

// The result page resets one row and recomputes it with edited counts.
TEST_F(GTFrameCalcTest, OneCandidateRecomputedWithEditedCounts) {
  CDataGTFrame gt = Shoulder();
  CalcGTFrame(gt);
  CDataGTFKekkaItem& it = gt.DataKekkaList().Item(1);
  MLength tate;
  // The spans are copied out first because InitData empties the candidate that holds them, and
  // CalcGTFrameItem needs them again.
  tate.Copy(it.TateSpan);
  MLength yoko;
  yoko.Copy(it.YokoSpan);
  it.InitData();
  // The counts are taken as given and not derived from the spans: a span of 2 m would lead to
  // three members here, and the four passed in are what the row keeps.
  CalcGTFrameItem(gt, it, 4, 2, tate, yoko);
  EXPECT_EQ(it.nx, 4);
  // (5·2 + 4·4 − 0.5·4·2)·0.053·23 = 22·1.219
  EXPECT_EQ(it.W2, 26.82);
  // Pd = 0.25·164.1·sin 37.94° = 25.22, shared by four members.
  EXPECT_EQ(it.Pxd, 6.31);
  // 1.2·6.31/6.75 = 1.122, lower than the 1.461 of three members because the added frame weight is
  // small against the extra member sharing the load.
  EXPECT_EQ(it.HippariYoko.AnzenSyousa, 1.122);
}

}  // namespace

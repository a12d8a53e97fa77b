/*
 * Fixes the rules of the GT frame records: defaults, derived values, completeness, comparison,
 * copying and byte layout. Filled builds a frame with changed values, which is written with
 * Record, read back through Serialize and compared part by part by ExpectSameInputs. The
 * comparison looks at inputs; candidates, the choice and the stored span counts are part of the
 * record but do not count as a modification. The literal byte strings fix the order and width of
 * the fields, so a change that breaks them also changes how saved data is read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/data/data_gtframe.h"
#include "core/shared_state.h"
#include "tests/core/data_set_test_util.h"

namespace {

const std::string kNV("\xA0\xC8\xEB\x85\xF3\xCC\xE1\xFF", 8);  // -1e308
// The length is passed explicitly because a string built from a plain literal ends at the first
// zero byte; this one begins with such a byte and would come out empty.
const std::string kInt16NV("\x00\x80", 2);                      // -32768
const std::string kZero16("\x00\x00", 2);

// Gives n unset doubles in a row, 8·n bytes, for the stretches of a record that a test leaves
// untouched. Lengths are written as doubles too, so an unset length looks the same.
std::string NV(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += kNV;
  return s;
}

class GTFrameDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    // Assigned after the reset, so angles and heights are computed with the full value of π
    // whatever the reset leaves there.
    Pi = 4.0 * std::atan(1.0);
  }
  void TearDown() override { ResetSharedState(); }
};

// A GT frame with a value unlike its default in every stored field, the
// candidates and the choice included.
CDataGTFrame Filled() {
  CDataGTFrame gt;
  CDataGTFTikei& t = gt.DataTikei();
  // Selects the arc, so the shoulder description below is filled but inactive; the comparison
  // tests use this to show that the inactive one counts as well.
  t.KeijyouType = 1;
  int seed = 0;
  // The seed gives the two descriptions different lengths and angles, such as 5 m and 6 m for L.
  // If reading or copying exchanged them, the comparison would notice, which equal values would
  // hide.
  for (CDataGTFHoukaiInf* h : {&t.NorikataHoukai, &t.EnkoHoukai}) {
    ++seed;
    h->SuberiL.SetM(4.0 + seed);
    h->IsSameL = 0;
    h->SuberiD.SetM(0.5 * seed);
    h->SuberiLx.SetM(3.0 + seed);
    h->SuberiTop.SetM(0.25 * seed);
    h->NoriShita = 40.0 + seed;
    h->NoriKoubaiHi = 1.0 + 0.1 * seed;
    h->IsJyousai = kTrue;
    h->JyousaiKajyuu = 10.0 * seed;
  }
  CDataGTFWakuInf& w = gt.DataWakuInf();
  w.WakuHaba.SetM(0.4);
  w.WakuTakasa.SetM(0.2);
  w.WakuMenseki = 0.08;
  w.GTName = "GTフォームⅡ";
  w.GTBuzaihaba.SetM(0.3);
  w.GTKyoudo = 20;
  w.Nentyaku = 35;
  CDataGTFKeisuu& k = gt.DataKeisuu();
  k.SuberiName = "土砂";
  k.SuberiBikou = "a";
  k.SuberiGamma = 18;
  k.WakuName = "枠";
  k.WakuBikou = "b";
  k.WakuGamma = 23;
  k.SyokuseiName = "植生";
  k.SyokuseiBikou = "c";
  k.SyokuseiGamma = 10;
  k.FukitukeAtu.SetM(0.05);
  k.Gamma_mg = 1.2;
  k.Gamma_ms = 2.1;
  k.Gamma_bg = 1.15;
  k.Gamma_bs = 1.35;
  k.Gamma_a = 1.05;
  k.Gamma_f = 1.1;
  k.Gamma_i = 1.0;
  k.deltaFs = 0.3;
  CDataGTFHaiti& a = gt.DataHaiti();
  a.CalcPaternType = 1;
  // NxType and NyType get the opposite of their defaults 0 and 1, so a field that is skipped when
  // reading shows up as its default.
  a.NxType = 1;
  a.TateDanSuu = 4;
  // Agrees with the four lines set above, less one. The stored number is written to the record as
  // it stands, while the getter derives its answer from the line count.
  a.SetTateSpanSuu(3);
  a.TateSpanList.AddNew().SetM(1.1);
  a.TateSpan.SetM(2.0);
  a.YokoSpanType = 1;
  a.NyType = 0;
  a.YokoDanSuu = 3;
  a.SetYokoSpanSuu(2);
  a.YokoSpanList.AddNew().SetM(1.2);
  a.YokoSpanList.AddNew().SetM(1.3);
  a.YokoSpan.SetM(1.5);
  a.TrialRangeTate.StartValue.SetM(1.0);
  a.TrialRangeTate.EndValue.SetM(2.0);
  a.TrialRangeTate.Pich.SetM(0.5);
  a.TrialRangeYoko.StartValue.SetM(1.5);
  a.TrialRangeYoko.EndValue.SetM(2.5);
  a.TrialRangeYoko.Pich.SetM(0.25);
  // The reference is finished with before the next AddNew, so it does not matter whether adding an
  // item moves the earlier ones.
  CDataGTFKekkaItem& item = gt.DataKekkaList().AddNew();
  item.nx = 3;
  item.W1 = 12.5;
  item.HippariYoko.Hantei = kTrue;
  item.Le.SetM(0.84);
  item.Hantei = kGTFHanteiNG;
  gt.DataKekkaList().AddNew().Hantei = kGTFHanteiIncalculable;
  // Chooses the second candidate, which differs from the first in its result, so a wrong position
  // in GETKekkaItem would be visible.
  gt.DataKekkaList().selectNo = 2;
  return gt;
}

// Every input comparison of the GT frame, part by part, both ways round.
void ExpectSameInputs(const CDataGTFrame& a, const CDataGTFrame& b, const char* what) {
  SCOPED_TRACE(what);
  // Runs the comparison in both directions, since a difference could be missed when just one side
  // decides what is looked at. The parts are also compared one by one, so a failure names the part
  // and not merely the whole frame.
  for (const auto* pair : {&a, &b}) {
    const CDataGTFrame& x = *pair;
    const CDataGTFrame& y = pair == &a ? b : a;
    EXPECT_FALSE(x.CheckModify(y));
    EXPECT_FALSE(x.DataTikei().CheckModify(y.DataTikei()));
    EXPECT_FALSE(x.DataTikei().NorikataHoukai.CheckModify(y.DataTikei().NorikataHoukai));
    EXPECT_FALSE(x.DataTikei().EnkoHoukai.CheckModify(y.DataTikei().EnkoHoukai));
    EXPECT_FALSE(x.DataWakuInf().CheckModify(y.DataWakuInf()));
    EXPECT_FALSE(x.DataKeisuu().CheckModify(y.DataKeisuu()));
    EXPECT_FALSE(x.DataHaiti().CheckModify(y.DataHaiti()));
    EXPECT_FALSE(x.DataHaiti().TrialRangeTate.CheckModify(y.DataHaiti().TrialRangeTate));
    EXPECT_FALSE(x.DataHaiti().TrialRangeYoko.CheckModify(y.DataHaiti().TrialRangeYoko));
  }
}

// A value read from a const frame cannot be changed by the test itself. These defaults also feed
// the calculation when a user leaves a field alone, so changing one changes results as well as
// this test.
TEST_F(GTFrameDataTest, NewGTFrameHasTheDefaultsOfEveryPart) {
  const CDataGTFrame gt;
  EXPECT_EQ(gt.DataTikei().KeijyouType, 0);
  for (const CDataGTFHoukaiInf* h : {&gt.DataTikei().NorikataHoukai, &gt.DataTikei().EnkoHoukai}) {
    EXPECT_TRUE(h->SuberiL.IsNull() && h->SuberiD.IsNull() && h->SuberiLx.IsNull() && h->SuberiTop.IsNull());
    EXPECT_EQ(h->IsSameL, kTrue);
    EXPECT_EQ(h->IsJyousai, kFalse);
    EXPECT_EQ(h->NoriShita, kNoValue);
    EXPECT_EQ(h->NoriKoubaiHi, kNoValue);
    EXPECT_EQ(h->JyousaiKajyuu, kNoValue);
    // Derived values are unset too while their inputs are missing: the angle becomes kNoValue and
    // the height a null length, not zero.
    EXPECT_EQ(h->SuberiAlpha(), kNoValue);
    EXPECT_TRUE(h->HoukaiH().IsNull());
  }
  const CDataGTFWakuInf& w = gt.DataWakuInf();
  EXPECT_EQ(w.WakuHaba.mm(), 500);
  EXPECT_EQ(w.WakuTakasa.mm(), 150);
  EXPECT_EQ(w.WakuMenseki, 0.053);
  EXPECT_EQ(w.GTName, "GTフォームⅠ");
  EXPECT_EQ(w.GTBuzaihaba.mm(), 500);
  EXPECT_EQ(w.GTKyoudo, 13);
  EXPECT_EQ(w.Nentyaku, 40);
  const CDataGTFKeisuu& k = gt.DataKeisuu();
  // Collected in one vector so that a single comparison covers the eight factors; the expected
  // numbers follow the order of the names listed here.
  const std::vector<double> factors = {k.Gamma_mg, k.Gamma_ms, k.Gamma_bg, k.Gamma_bs,
                                       k.Gamma_a,  k.Gamma_f,  k.Gamma_i,  k.deltaFs};
  EXPECT_EQ(factors, (std::vector<double>{1.1, 2.0, 1.1, 1.3, 1.0, 1.0, 1.2, 0.25}));
  EXPECT_EQ(k.SuberiGamma, kNoValue);
  EXPECT_EQ(k.WakuGamma, kNoValue);
  EXPECT_EQ(k.SyokuseiGamma, kNoValue);
  EXPECT_TRUE(k.FukitukeAtu.IsNull());
  EXPECT_TRUE(k.SuberiName.empty() && k.WakuBikou.empty() && k.SyokuseiName.empty());
  const CDataGTFHaiti& a = gt.DataHaiti();
  EXPECT_EQ(a.CalcPaternType, 0);
  EXPECT_EQ(a.NxType, 0);
  EXPECT_EQ(a.NyType, 1);
  EXPECT_EQ(a.YokoSpanType, 0);
  EXPECT_EQ(a.TateDanSuu, kNoValueInt16);
  EXPECT_EQ(a.YokoDanSuu, kNoValueInt16);
  EXPECT_EQ(a.TateSpanSuu(), kNoValueInt16);
  EXPECT_TRUE(a.TateSpan.IsNull() && a.YokoSpan.IsNull());
  EXPECT_EQ(a.TateSpanList.Count(), 0);
  EXPECT_EQ(a.YokoSpanList.Count(), 0);
  EXPECT_EQ(a.TrialRangeTate.IsCalcData(), kFalse);
  EXPECT_EQ(a.TrialRangeYoko.IsCalcData(), kFalse);
  EXPECT_EQ(gt.DataKekkaList().Count(), 0);
  EXPECT_EQ(gt.DataKekkaList().selectNo, kNoValueInt16);
  // With no choice made there is no candidate to point at, and the caller gets a null pointer that
  // it has to test before use.
  EXPECT_EQ(gt.GETKekkaItem(), nullptr);
}

TEST_F(GTFrameDataTest, SlideAngleAndHeightFollowLengthDepthAndSlope) {
  struct Case {
    const char* what;
    double L, D, thita;  // kNoValue: unset
    double alpha;
    double heightMm;  // kNoValue: null
  };
  // α = atan(10·sin45 / (10·cos45 + 1)) = atan(7.0711 / 8.0711); H = 10·sin45.
  const Case cases[] = {
      {"L 10, D 1, 45°", 10, 1, 45, 41.22, 7071},
      {"slope unset", 10, 1, kNoValue, kNoValue, kNoValue},
      {"depth unset: no angle, a height", 10, kNoValue, 45, kNoValue, 7071},
      {"length unset", kNoValue, 1, 45, kNoValue, kNoValue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDataGTFHoukaiInf h;
    // The fields are left untouched for kNoValue, since passing that number to SetM would set a
    // huge negative length and not an unset one.
    if (c.L != kNoValue) h.SuberiL.SetM(c.L);
    if (c.D != kNoValue) h.SuberiD.SetM(c.D);
    h.NoriShita = c.thita;
    EXPECT_EQ(h.SuberiAlpha(), c.alpha);
    // Asked after SuberiAlpha, so the stored angle must have been brought up to date by that call,
    // including the change to kNoValue when an input is missing.
    EXPECT_EQ(h.StoredSuberiAlpha(), c.alpha);
    const MLength& height = h.HoukaiH();
    if (c.heightMm == kNoValue) {
      EXPECT_TRUE(height.IsNull());
    } else {
      // The height is held in whole millimetres here: 10·sin 45° = 7.0711 m is expected as 7071
      // mm.
      EXPECT_DOUBLE_EQ(height.mm(), c.heightMm);
    }
  }

  // The height handed out follows later changes of the slope.
  CDataGTFHoukaiInf h;
  h.SuberiL.SetM(10);
  h.NoriShita = 30;
  // A reference is kept, not a copy. HoukaiH hands out a length that belongs to h and that later
  // calls refresh, so a holder sees new values and must not outlive h.
  const MLength& held = h.HoukaiH();
  EXPECT_DOUBLE_EQ(held.M(), 5.0);
  h.NoriShita = kNoValue;
  // Called for its effect on the length behind held: with the slope unset there is no height, and
  // the 5.0 m from 10·sin 30° must not survive.
  h.HoukaiH();
  EXPECT_TRUE(held.IsNull());
}

TEST_F(GTFrameDataTest, ArcSlideIsCalculableOnlyBelowAHalfCircle) {
  struct Case {
    double L, D;
    int16_t enko;
  };
  // The depth has to be below half the length: for 4 m, a depth of 2 m is a half circle and is
  // refused, 1.99 m is accepted. With either value unset the rule cannot be applied and does not
  // object; the missing value is caught by IsCalcData.
  const Case cases[] = {{4, 2, kFalse}, {4, 1.99, kTrue}, {4, 2.5, kFalse}, {4, kNoValue, kTrue}, {kNoValue, 2, kTrue}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "L " << c.L << " D " << c.D);
    CDataGTFTikei t;
    if (c.L != kNoValue) t.EnkoHoukai.SuberiL.SetM(c.L);
    if (c.D != kNoValue) t.EnkoHoukai.SuberiD.SetM(c.D);
    EXPECT_EQ(t.IsCalcDataEnko(), c.enko);
    // Completing the rest of the description leaves the arc rule deciding.
    t.EnkoHoukai.SuberiLx.SetM(3);
    t.EnkoHoukai.NoriShita = 45;
    t.EnkoHoukai.NoriKoubaiHi = 1.0;
    // Expected completeness combines both conditions: length and depth must be present and the arc
    // rule must hold. The rest has been filled above, so nothing else can decide.
    const bool complete = c.L != kNoValue && c.D != kNoValue && c.enko == kTrue;
    EXPECT_EQ(t.IsCalcData(1), ToFlag(complete));
  }
}

TEST_F(GTFrameDataTest, CompletenessOfEachInputPart) {
  // A finished shoulder description that the rows spoil in one place. It returns a new object on
  // each call, so the rows do not influence one another.
  auto shoulder = [] {
    CDataGTFTikei t;
    CDataGTFHoukaiInf& h = t.NorikataHoukai;
    h.SuberiL.SetM(5);
    h.SuberiD.SetM(1);
    h.SuberiLx.SetM(4);
    h.NoriShita = 45;
    h.NoriKoubaiHi = 1.0;
    return t;
  };
  // One layout with both spans set and the default pattern 0; the rows about individual spans
  // start from it to show that an already set YokoSpan does not replace the list.
  auto oneLayout = [] {
    CDataGTFHaiti a;
    a.TateSpan.SetM(2);
    a.YokoSpan.SetM(2);
    return a;
  };
  struct Case {
    const char* what;
    std::function<int16_t()> check;
    int16_t expected;
  };
  // A surcharge value is needed once IsJyousai is set, and names are never needed. An unknown
  // shape or pattern reports complete because no rule asks for anything, so a complete input is
  // not yet a computable one: the calculation marks shape 2 as incalculable.
  const std::vector<Case> cases = {
      {"shoulder complete", [&] { return shoulder().IsCalcData(0); }, kTrue},
      {"shoulder without slope: no α either",
       [&] {
         CDataGTFTikei t = shoulder();
         t.NorikataHoukai.NoriShita = kNoValue;
         return t.IsCalcData(0);
       },
       kFalse},
      {"shoulder with a surcharge of no value",
       [&] {
         CDataGTFTikei t = shoulder();
         t.NorikataHoukai.IsJyousai = kTrue;
         return t.IsCalcData(0);
       },
       kFalse},
      {"shoulder data do not complete the arc", [&] { return shoulder().IsCalcData(1); }, kFalse},
      {"unknown shape needs nothing", [] { return CDataGTFTikei().IsCalcData(2); }, kTrue},
      {"frame defaults", [] { return CDataGTFWakuInf().IsCalcData(); }, kTrue},
      {"frame without area",
       [] {
         CDataGTFWakuInf w;
         w.WakuMenseki = kNoValue;
         return w.IsCalcData();
       },
       kFalse},
      {"frame without name is complete",
       [] {
         CDataGTFWakuInf w;
         w.GTName.clear();
         return w.IsCalcData();
       },
       kTrue},
      {"factors without unit weights", [] { return CDataGTFKeisuu().IsCalcData(); }, kFalse},
      {"factors complete but γa",
       [] {
         CDataGTFKeisuu k;
         k.SuberiGamma = k.WakuGamma = k.SyokuseiGamma = 18;
         k.FukitukeAtu.SetM(0.05);
         k.Gamma_a = kNoValue;
         return k.IsCalcData();
       },
       kFalse},
      {"one layout", [&] { return oneLayout().IsCalcData(); }, kTrue},
      {"individual spans with an empty list though a span is set",
       [&] {
         CDataGTFHaiti a = oneLayout();
         a.YokoSpanType = 1;
         a.YokoDanSuu = 2;
         return a.IsCalcData();
       },
       kFalse},
      {"individual spans with a line count and every span set",
       [&] {
         CDataGTFHaiti a = oneLayout();
         a.YokoSpanType = 1;
         // Two lines enclose one span, so the single entry added next completes the list.
         a.YokoDanSuu = 2;
         a.YokoSpanList.AddNew().SetM(1.5);
         return a.IsCalcData();
       },
       kTrue},
      {"trial with one range incomplete",
       [] {
         CDataGTFHaiti a;
         a.CalcPaternType = 1;
         a.TrialRangeTate.StartValue.SetM(1);
         a.TrialRangeTate.EndValue.SetM(2);
         a.TrialRangeTate.Pich.SetM(0.5);
         // Both ranges start out equal and complete; clearing one pitch afterwards shows that each
         // range has to be complete on its own.
         a.TrialRangeYoko = a.TrialRangeTate;
         a.TrialRangeYoko.Pich.InitData();
         return a.IsCalcData();
       },
       kFalse},
      {"unknown pattern needs nothing",
       [] {
         CDataGTFHaiti a;
         a.CalcPaternType = 2;
         return a.IsCalcData();
       },
       kTrue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.check(), c.expected);
  }
}

TEST_F(GTFrameDataTest, SpanCountsReadTheLineCountLessOne) {
  struct Case {
    int16_t lines, stored, expected;
  };
  // The getter ignores the stored number: 6 lines give 5 although 9 is stored, and 2 lines give 1
  // although nothing is stored. Without a line count the answer is unset, even with 4 stored.
  const Case cases[] = {{6, 9, 5}, {kNoValueInt16, 4, kNoValueInt16}, {2, kNoValueInt16, 1}};
  for (const auto& c : cases) {
    CDataGTFHaiti a;
    a.TateDanSuu = c.lines;
    a.SetTateSpanSuu(c.stored);
    a.YokoDanSuu = c.lines;
    a.SetYokoSpanSuu(c.stored);
    EXPECT_EQ(a.TateSpanSuu(), c.expected) << c.lines;
    EXPECT_EQ(a.YokoSpanSuu(), c.expected) << c.lines;
  }
}

TEST_F(GTFrameDataTest, InputRecordsCopyAndChecksCoverEveryField) {
  // Each lambda changes one field, or a group that belongs together, starting from a new object. A
  // field added to a record needs a lambda here, or its writing, copying and comparing go
  // untested.
  ExpectRecordCopyAndCheckAgree<CDataGTFHoukaiInf>(
      "CDataGTFHoukaiInf", {
                               [](auto& d) { d.SuberiL.SetM(5); },
                               [](auto& d) { d.IsSameL = 0; },
                               [](auto& d) { d.SuberiD.SetM(1); },
                               [](auto& d) { d.SuberiLx.SetM(4); },
                               [](auto& d) { d.SuberiTop.SetM(0.5); },
                               [](auto& d) { d.NoriShita = 45; },
                               [](auto& d) { d.NoriKoubaiHi = 1.0; },
                               [](auto& d) { d.IsJyousai = kTrue; },
                               [](auto& d) { d.JyousaiKajyuu = 10; },
                               [](auto& d) {
                                 // Length, depth and slope are set together because the slide
                                 // angle needs the three of them. It is written to the record as a
                                 // derived value, and no single change above would give it one.
                                 d.SuberiL.SetM(10);
                                 d.SuberiD.SetM(1);
                                 d.NoriShita = 45;
                               },
                           });
  ExpectRecordCopyAndCheckAgree<CDataGTFTikei>("CDataGTFTikei", {
                                                                   [](auto& d) { d.KeijyouType = 1; },
                                                                   [](auto& d) { d.NorikataHoukai.SuberiL.SetM(3); },
                                                                   [](auto& d) { d.EnkoHoukai.IsJyousai = kTrue; },
                                                               });
  ExpectRecordCopyAndCheckAgree<CDataGTFWakuInf>("CDataGTFWakuInf", {
                                                                       [](auto& d) { d.WakuHaba.SetM(0.4); },
                                                                       [](auto& d) { d.WakuTakasa.SetM(0.2); },
                                                                       [](auto& d) { d.WakuMenseki = 0.08; },
                                                                       [](auto& d) { d.GTName = "GTフォームⅡ"; },
                                                                       [](auto& d) { d.GTBuzaihaba.SetM(0.3); },
                                                                       [](auto& d) { d.GTKyoudo = 20; },
                                                                       [](auto& d) { d.Nentyaku = 35; },
                                                                   });
  ExpectRecordCopyAndCheckAgree<CDataGTFKeisuu>(
      "CDataGTFKeisuu", {
                            [](auto& d) { d.SuberiName = "土砂"; },      [](auto& d) { d.SuberiBikou = "a"; },
                            [](auto& d) { d.SuberiGamma = 18; },        [](auto& d) { d.WakuName = "枠"; },
                            [](auto& d) { d.WakuBikou = "b"; },         [](auto& d) { d.WakuGamma = 23; },
                            [](auto& d) { d.SyokuseiName = "植生"; },   [](auto& d) { d.SyokuseiBikou = "c"; },
                            [](auto& d) { d.SyokuseiGamma = 10; },      [](auto& d) { d.FukitukeAtu.SetM(0.05); },
                            [](auto& d) { d.Gamma_mg = 1.2; },          [](auto& d) { d.Gamma_ms = 2.1; },
                            [](auto& d) { d.Gamma_bg = 1.15; },         [](auto& d) { d.Gamma_bs = 1.35; },
                            [](auto& d) { d.Gamma_a = 1.05; },          [](auto& d) { d.Gamma_f = 1.1; },
                            [](auto& d) { d.Gamma_i = 1.0; },           [](auto& d) { d.deltaFs = 0.3; },
                        });
  ExpectRecordCopyAndCheckAgree<CDataGTFHaiti>(
      "CDataGTFHaiti", {
                           [](auto& d) { d.CalcPaternType = 1; },
                           [](auto& d) { d.NxType = 1; },
                           [](auto& d) {
                             // The stored count is changed together with the line count on
                             // purpose. On its own it alters the record but not the comparison, so
                             // the two could not agree.
                             d.TateDanSuu = 4;
                             d.SetTateSpanSuu(3);
                           },
                           [](auto& d) { d.TateSpanList.AddNew().SetM(1.1); },
                           [](auto& d) { d.TateSpan.SetM(2); },
                           [](auto& d) { d.YokoSpanType = 1; },
                           [](auto& d) { d.NyType = 0; },
                           [](auto& d) {
                             d.YokoDanSuu = 3;
                             d.SetYokoSpanSuu(2);
                           },
                           [](auto& d) { d.YokoSpanList.AddNew().SetM(1.2); },
                           [](auto& d) { d.YokoSpan.SetM(1.5); },
                           [](auto& d) { d.TrialRangeTate.StartValue.SetM(1); },
                           [](auto& d) { d.TrialRangeTate.EndValue.SetM(2); },
                           [](auto& d) { d.TrialRangeTate.Pich.SetM(0.5); },
                           [](auto& d) { d.TrialRangeYoko.StartValue.SetM(1); },
                           [](auto& d) { d.TrialRangeYoko.EndValue.SetM(2); },
                           [](auto& d) { d.TrialRangeYoko.Pich.SetM(0.5); },
                       });
}

TEST_F(GTFrameDataTest, SavedAndReloadedGTFrameComparesEqualEverywhere) {
  // Lengths, slope and depth set without ever reading α: the record must
  // still carry the angle that belongs to them.
  const CDataGTFrame written = Filled();
  // A second, equal frame is used for writing, so that written stays free of anything writing may
  // do to its object, such as filling in the angle.
  CDataGTFrame source = Filled();
  const std::string bytes = Record(source);

  CDataGTFrame read;
  RecordIO io = RecordIO::ForReading(bytes);
  read.Serialize(io, true, kCurrentDocVersion);
  // Reading has to consume exactly what writing produced; a field read too many or too few would
  // shift whatever follows it in a larger file.
  EXPECT_TRUE(io.AtEnd());
  ExpectSameInputs(read, written, "reloaded");
  // Writing the reloaded frame again must give the same bytes, which also covers the candidates
  // and the stored span counts that the comparison leaves out.
  EXPECT_EQ(Record(read), bytes);
  EXPECT_EQ(read.DataKekkaList().Count(), 2);
  EXPECT_EQ(read.DataKekkaList().selectNo, 2);
  EXPECT_EQ(Record(read.DataKekkaList().Item(1)), Record(written.DataKekkaList().Item(1)));
  EXPECT_EQ(read.DataHaiti().YokoSpanList.Item(2).M(), 1.3);
  // ASSERT, because the next line follows the pointer.
  ASSERT_NE(read.GETKekkaItem(), nullptr);
  EXPECT_EQ(read.GETKekkaItem()->Hantei, kGTFHanteiIncalculable);

  CDataGTFrame copy;
  copy.Copy(written);
  ExpectSameInputs(copy, written, "copied");
  EXPECT_EQ(Record(copy), bytes);
}

TEST_F(GTFrameDataTest, WhatCountsAsAModification) {
  struct Case {
    const char* what;
    std::function<void(CDataGTFrame&)> change;
    bool modified;
  };
  // The rows change a value of Filled to a different one, for example the arc's slide top from 0.5
  // m to 1.0 m. Text fields and the inactive description count as modifications; the stored span
  // counts do not, because the getters derive the number from the line count.
  const std::vector<Case> cases = {
      {"slide top only", [](auto& g) { g.DataTikei().EnkoHoukai.SuberiTop.SetM(1.0); }, true},
      {"the other shape's description", [](auto& g) { g.DataTikei().NorikataHoukai.SuberiD.SetM(1.0); }, true},
      {"frame product name", [](auto& g) { g.DataWakuInf().GTName = "x"; }, true},
      {"unit-weight remark", [](auto& g) { g.DataKeisuu().WakuBikou = "x"; }, true},
      {"trial pitch", [](auto& g) { g.DataHaiti().TrialRangeYoko.Pich.SetM(0.1); }, true},
      {"one span of the list", [](auto& g) { g.DataHaiti().YokoSpanList.Item(1).SetM(1.25); }, true},
      {"stored vertical span count only", [](auto& g) { g.DataHaiti().SetTateSpanSuu(7); }, false},
      {"stored horizontal span count only", [](auto& g) { g.DataHaiti().SetYokoSpanSuu(7); }, false},
      {"candidates and choice", [](auto& g) {
         g.DataKekkaList().Item(1).W1 = 99;
         g.DataKekkaList().selectNo = 1;
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // As the case controller keeps it: a copy taken before the page writes.
    CDataGTFrame now = Filled();
    CDataGTFrame before;
    // The copy has to be taken before the change, otherwise both sides would carry it and no
    // difference could be found.
    before.Copy(now);
    c.change(now);
    EXPECT_EQ(before.CheckModify(now), c.modified);
    EXPECT_EQ(now.CheckModify(before), c.modified);
    // Comparing is a pure question: it must not raise a dirty flag for the case as a side effect.
    EXPECT_TRUE(CalcDirtyFlags[0] == (std::array<int16_t, kDirtyFlagCount>{}));
  }
}

TEST_F(GTFrameDataTest, CopiesAreDeep) {
  CDataGTFrame source = Filled();
  CDataGTFrame copy;
  copy.Copy(source);
  // Changes the copy in two nested lists, the places where a shallow copy would share items with
  // the source.
  copy.DataKekkaList().Item(1).W1 = 1;
  copy.DataHaiti().YokoSpanList.Item(1).SetM(9);
  EXPECT_EQ(source.DataKekkaList().Item(1).W1, 12.5);
  EXPECT_EQ(source.DataHaiti().YokoSpanList.Item(1).M(), 1.2);

  // So are the copies the language makes.
  CDataGTFrame constructed(source);
  // Copy and the copy constructor are separate ways in, so both are tried; functions that return a
  // frame by value, such as Filled, rely on the language's own copying or moving.
  constructed.DataKekkaList().Item(2).Hantei = 1;
  constructed.DataHaiti().TateSpanList.Item(1).SetM(9);
  EXPECT_EQ(source.DataKekkaList().Item(2).Hantei, kGTFHanteiIncalculable);
  EXPECT_EQ(source.DataHaiti().TateSpanList.Item(1).M(), 1.1);
}

TEST_F(GTFrameDataTest, ActiveDescriptionAndChosenCandidate) {
  CDataGTFrame gt = Filled();
  struct Case {
    int16_t shape;
    const CDataGTFHoukaiInf* expected;
  };
  // The addresses are compared, not the contents: the caller gets the description inside gt, so an
  // edit through the pointer reaches the frame.
  const Case shapes[] = {{0, &gt.DataTikei().NorikataHoukai}, {1, &gt.DataTikei().EnkoHoukai}, {2, nullptr}};
  for (const auto& c : shapes) {
    gt.DataTikei().KeijyouType = c.shape;
    EXPECT_EQ(gt.GETHoukaiTikei(), c.expected) << c.shape;
  }
  struct Choice {
    int16_t selectNo;
    const CDataGTFKekkaItem* expected;
  };
  // Positions count from 1. Zero, a number beyond the two candidates and an unset choice give a
  // null pointer, whereas Item itself throws for a position outside the list.
  const Choice choices[] = {{1, &gt.DataKekkaList().Item(1)},
                            {2, &gt.DataKekkaList().Item(2)},
                            {kNoValueInt16, nullptr},
                            {3, nullptr},
                            {0, nullptr}};
  for (const auto& c : choices) {
    gt.DataKekkaList().selectNo = c.selectNo;
    EXPECT_EQ(gt.GETKekkaItem(), c.expected) << c.selectNo;
  }
}

TEST_F(GTFrameDataTest, CandidateRecordLayout) {
  // A new check result is six unset doubles and a zero flag, 6·8 + 2 = 50 bytes. Two of them close
  // a candidate record of 248 bytes, the remaining 148 being 17 doubles and six 16-bit numbers.
  const std::string syousaNew = NV(6) + kZero16;
  const std::string itemNew = kInt16NV + kInt16NV + NV(10) + kZero16 + NV(3) + kZero16 + kZero16 + kInt16NV +
                              NV(4) + syousaNew + syousaNew;
  CDataGTFKekkaItem item;
  EXPECT_EQ(Record(item), itemNew);
  EXPECT_EQ(Record(item).size(), 248u);

  // One field is changed in several regions of the record so that its position becomes visible.
  // The horizontal check appears last in the bytes, so the vertical check is written before it;
  // lengths appear in millimetres.
  item.nx = 3;
  item.Hantei = kGTFHanteiOK;
  item.TateSpan.SetM(1.5);
  item.Le.SetM(2.0);
  item.HippariYoko.Hantei = kTrue;
  const std::string filled = std::string("\x03\x00", 2) + kInt16NV + NV(10) + kZero16 + NV(3) + kZero16 + kZero16 +
                             std::string("\x01\x00", 2) +
                             std::string("\x00\x00\x00\x00\x00\x70\x97\x40", 8) + NV(2) +
                             std::string("\x00\x00\x00\x00\x00\x40\x9F\x40", 8) + syousaNew + NV(6) +
                             std::string("\xFF\xFF", 2);
  EXPECT_EQ(Record(item), filled);

  CDataGTFKekkaList list;
  // An empty list still takes six bytes: a 32-bit item count of zero, no items, and the 16-bit
  // choice after them.
  EXPECT_EQ(Record(list), std::string("\x00\x00\x00\x00\x00\x80", 6));
  CDataGTFKekkaList read;
  read.AddNew();
  read.selectNo = 5;
  // The list is emptied before reading, as the test does not ask what happens when a record is
  // read over existing items.
  read.InitData();
  RecordIO io = RecordIO::ForReading(Record(list));
  read.Serialize(io, true, kCurrentDocVersion);
  EXPECT_EQ(read.Count(), 0);
  EXPECT_EQ(read.selectNo, kNoValueInt16);

  list.AddNew().Copy(item);
  list.selectNo = 1;
  EXPECT_EQ(Record(list), std::string("\x01\x00\x00\x00", 4) + filled + std::string("\x01\x00", 2));
}

TEST_F(GTFrameDataTest, InputRecordLayouts) {
  CDataGTFHoukaiInf h;
  h.SuberiL.SetM(10);
  h.SuberiD.SetM(1);
  h.NoriShita = 45;
  // The angle is never asked for in this test, yet its value must be in the first eight bytes, so
  // writing computes it from length, depth and slope. The derived height has no place in the
  // record.
  EXPECT_EQ(Record(h), std::string("\x5C\x8F\xC2\xF5\x28\x9C\x44\x40"   // α 41.22, stored on writing
                                   "\x00\x00\x00\x00\x00\x80\x46\x40",  // θ 45
                                   16) +
                           kNV + kZero16 + kNV + std::string("\xFF\xFF", 2) +
                           std::string("\x00\x00\x00\x00\x00\x88\xC3\x40", 8) +  // L 10000 mm
                           kNV + std::string("\x00\x00\x00\x00\x00\x40\x8F\x40", 8) + kNV);

  CDataGTFHaiti a;
  a.TateDanSuu = 6;
  a.SetTateSpanSuu(2);  // stored as it stands, whatever the get says
  a.YokoSpan.SetM(1.5);
  a.YokoSpanList.AddNew().SetM(2.0);
  // The third number shows the stored count 2, not the 5 that the getter would answer for six
  // lines. After the single numbers come the two spans, six unset trial lengths and then the two
  // span lists, each led by a 32-bit count; the vertical list is empty.
  EXPECT_EQ(Record(a), std::string("\x00\x00" "\x00\x00" "\x02\x00" "\x06\x00"
                                   "\x00\x00" "\x01\x00" "\x00\x80" "\x00\x80",
                                   16) +
                           kNV + std::string("\x00\x00\x00\x00\x00\x70\x97\x40", 8) + NV(6) +
                           std::string("\x00\x00\x00\x00", 4) + std::string("\x01\x00\x00\x00", 4) +
                           std::string("\x00\x00\x00\x00\x00\x40\x9F\x40", 8));

  // "GTフォームⅠ" is 12 bytes in code page 932.
  CDataGTFWakuInf defaultWaku;
  const std::string waku = Record(defaultWaku);
  // The frame area comes first as a double, followed by the 16-bit byte length of the name. That
  // length counts encoded bytes, not characters.
  EXPECT_EQ(waku.substr(0, 10), std::string("\x89\x41\x60\xE5\xD0\x22\xAB\x3F\x0C\x00", 10));
  EXPECT_EQ(waku.size(), 8u + 2 + 12 + 8 + 8 + 3 * 8);
  CDataGTFKeisuu defaultKeisuu;
  // Six empty texts take two bytes each for their lengths, then come three unit weights, eight
  // factors and the spraying thickness: 12 + 24 + 64 + 8 = 108 bytes.
  EXPECT_EQ(Record(defaultKeisuu).size(), 6u * 2 + 3 * 8 + 8 * 8 + 8);
  CDataGTFTikei defaultTikei;
  // The shape number is followed by both descriptions, whichever is active; each has eight doubles
  // and two flags, 8·8 + 2·2 = 68 bytes.
  EXPECT_EQ(Record(defaultTikei).size(), 2u + 2 * 68);
  CDataGTFrame gt;
  // The frame record is its parts joined in this order with nothing between them, so the position
  // of a later part depends on the size of those before it.
  EXPECT_EQ(Record(gt), Record(gt.DataTikei()) + waku + Record(gt.DataKeisuu()) + Record(gt.DataHaiti()) +
                            Record(gt.DataKekkaList()));
}

TEST_F(GTFrameDataTest, CandidateListKeepsTheChoiceAcrossClear) {
  CDataGTFKekkaList list;
  for (int i = 0; i < 3; ++i) list.AddNew().nx = static_cast<int16_t>(i + 1);
  list.selectNo = 3;
  CDataGTFKekkaList copy;
  copy.Copy(list);
  // Clear removes the items but keeps the choice, so for a time the choice may point past the end;
  // a repeated trial shows the same behaviour. InitData, used further down, resets both.
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.selectNo, 3);
  EXPECT_EQ(copy.Count(), 3);
  EXPECT_EQ(copy.Item(3).nx, 3);
  EXPECT_EQ(copy.selectNo, 3);
  // Three items are present, so position 4 is refused with an exception and not answered with a
  // new or default item.
  EXPECT_THROW(copy.Item(4), std::out_of_range);
  copy.InitData();
  EXPECT_EQ(copy.Count(), 0);
  EXPECT_EQ(copy.selectNo, kNoValueInt16);
}

TEST_F(GTFrameDataTest, DamagedCandidateCountIsAFileError) {
  // The stream holds a count and two more bytes. A negative count, a single item that would need
  // 248 bytes, and a count far beyond what follows must each end in RecordError, not in a partly
  // filled list that passes for valid data.
  for (int32_t count : {-1, 1, 1000000}) {
    RecordIO out = RecordIO::ForWriting();
    out.PutInt32(count);
    out.PutInt16(1);
    CDataGTFKekkaList list;
    RecordIO in = RecordIO::ForReading(out.TakeBytes());
    EXPECT_THROW(list.Serialize(in, true, kCurrentDocVersion), RecordError) << count;
  }
}

}  // namespace

// The bearing plate (bearing stress in both design forms, plate bending),
// its record, and the ground bearing pressure under a bolt or anchor case.
// Expected figures are worked out by hand from the formulas: the box-out
// hole of D = 100 mm is pi 100^2 / 4 = 7853.98 mm2.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/data/data_haiti.h"
#include "core/data/data_kajyu.h"
#include "core/data/data_kyodo.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_plate.h"
#include "core/data/data_seinou_keisuu.h"
#include "core/data/data_yokusi.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "tests/core/data_set_test_util.h"

namespace {

// The expected value wherever an input is missing or a division is impossible.
constexpr double kNone = kNoValue;

// Holds a complete set of inputs, so each test alters only what it is about. The plate object
// keeps both its own inputs and the results.
class PlateTest : public ::testing::Test {
 public:
  // Also run again by the table tests, case by case.
  void SetUp() override {
    ResetSharedState();
    // The box-out area needs Pi, which is shared state and so is set after the reset.
    Pi = 4.0 * std::atan(1.0);
    CurNoriNo = 4;
    // The table tests call SetUp again on the same fixture, so each member goes back to its
    // defaults before the values below are filled in.
    waku.InitData();
    loads.InitData();
    seinou.InitData();
    kyodo.InitData();
    plate.InitData();
    // The square of this width is the area A, 300^2 = 90000 mm2.
    waku.by = 300;
    waku.Hakonuki = 100;
    // In kN; the stresses use 73000 N.
    loads.Pt = 73.0;
    // Neither uniform load enters a figure checked here, but the loads must be complete: without
    // Yoko_w the bearing and bending results stay blank.
    loads.Tate_w = 5.0;
    loads.Yoko_w = 4.0;
    // Used by the limit-state form, and by the other form too unless CurSyousaType is 1, which
    // switches that one to the 18 below: cap 18 / 2 = 9 instead of 24 / 2 = 12.
    seinou.fck = 24;
    kyodo.Kyodo = 18;
    // Less the hole this leaves 150^2 - 7853.98 = 14646 mm2 under the plate.
    plate.Haba = 150;
    plate.KyoyouMage = 140;
  }
  void TearDown() override { ResetSharedState(); }

  void Calculate() { plate.Cal_ShiatuOuryokudo(waku, loads, kyodo, seinou); }

  CDataNoriwaku waku;
  CDataKajyu loads;
  CDataSeinouKeisuu seinou;
  CDataKyodo kyodo;
  CDataPlate plate;
};

// The first value is (0.25 + 0.05 A / A') times the strength, rounded down; the cap is half the
// strength, and the smaller of the two is used. The stress is rounded up, so both roundings lean
// to the strict side: with the 200 mm plate 9.359 becomes 9.35 and 2.271 becomes 2.28.
TEST_F(PlateTest, BearingStressAgainstItsAllowableValueInBothForms) {
  struct Case {
    const char* what;
    std::function<void(PlateTest&)> setup;
    // Frame width, its area A and the plate area less the hole. CalcAType 1 takes the hole off A
    // as well: 90000 - 7853.98 = 82146.
    double WakuHaba, Menseki, YuukouMenseki;
    double first, cap, used, siatu;                  // allowable-stress form
    double firstS, capS, usedS, siatuS;              // limit-state form
  };
  const std::vector<Case> cases = {
      // 90000 / 14646 = 6.15: (0.25 + 0.307) 24 = 13.37 exceeds the cap 12;
      // 73000 / 14646 = 4.984 rounds up.
      {"A = b2", [](auto&) {}, 300, 90000, 14646, 13.37, 12.0, 12.0, 4.99, 13.37, 12.0, 12.0, 4.99},
      {"allowable-stress design takes its own strength",
       [](auto&) { CurSyousaType = 1; }, 300, 90000, 14646, 10.03, 9.0, 9.0, 4.99, 13.37, 12.0, 12.0, 4.99},
      {"A less the box-out", [](auto& t) { t.plate.CalcAType = 1; }, 300, 82146, 14646, 12.73, 12.0, 12.0, 4.99,
       12.73, 12.0, 12.0, 4.99},
      // 160.792^2 - 7853.98 = 18000: the ratio is 5 and both values are 12.
      {"ratio reaching 5", [](auto& t) { t.plate.Haba = 160.792; }, 300, 90000, 18000, 12.0, 12.0, 12.0, 4.06,
       12.0, 12.0, 12.0, 4.06},
      // 11.999 is rounded down; 73000 / 18003 = 4.0549 up.
      {"ratio just below 5", [](auto& t) { t.plate.Haba = 160.8; }, 300, 90000, 18003, 11.99, 12.0, 11.99, 4.06,
       11.99, 12.0, 11.99, 4.06},
      {"larger plate", [](auto& t) { t.plate.Haba = 200; }, 300, 90000, 32146, 9.35, 12.0, 9.35, 2.28, 9.35, 12.0,
       9.35, 2.28},
      {"narrower horizontal members",
       [](auto& t) {
         // With separate sections the width follows bx, here the narrower one, so A = 250^2 =
         // 62500.
         t.waku.senDanmen = 1;
         t.waku.bx = 250;
       },
       250, 62500, 14646, 11.12, 12.0, 11.12, 4.99, 11.12, 12.0, 11.12, 4.99},
      {"RT frame",
       [](auto& t) {
         KouhouType = kKouhouRTFrame;
         // For this method the width is the b1 of the selected entry, not by: 130^2 = 16900.
         t.waku.RTFrameData().AddNew().b1 = 130;
         // The selection counts from 1, so this is the entry just added.
         t.waku.RTFrameSelectIndex = 1;
       },
       130, 16900, 14646, 7.38, 12.0, 7.38, 4.99, 7.38, 12.0, 7.38, 4.99},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Undoes the previous row, including the shared CurSyousaType and KouhouType that some rows
    // change.
    SetUp();
    c.setup(*this);
    Calculate();
    EXPECT_DOUBLE_EQ(plate.WakuHaba, c.WakuHaba);
    EXPECT_DOUBLE_EQ(plate.Menseki, c.Menseki);
    EXPECT_DOUBLE_EQ(plate.YuukouMenseki, c.YuukouMenseki);
    EXPECT_DOUBLE_EQ(plate.KyoyouSiatu1Pure, c.first);
    EXPECT_DOUBLE_EQ(plate.KyoyouSiatu2Pure, c.cap);
    EXPECT_DOUBLE_EQ(plate.KyoyouSiatu, c.used);
    EXPECT_DOUBLE_EQ(plate.Siatu, c.siatu);
    EXPECT_DOUBLE_EQ(plate.KyoyouSiatu1PureSeinou, c.firstS);
    EXPECT_DOUBLE_EQ(plate.KyoyouSiatu2PureSeinou, c.capS);
    EXPECT_DOUBLE_EQ(plate.KyoyouSiatuSeinou, c.usedS);
    EXPECT_DOUBLE_EQ(plate.SiatuSeinou, c.siatuS);
    TearDown();
  }
}

// Pxy = 73000 / 2; M = 36500 x 100 / 4; t = sqrt(6 M / (b 140)).
TEST_F(PlateTest, PlateBendingGivesTheRequiredThickness) {
  // The thickness is rounded up to a tenth. A wider plate lowers it through b but leaves the force
  // and the moment as they are.
  struct Case {
    double haba, mage;
    double Pxy, Moment, HituyouAtusa;
  };
  const Case cases[] = {
      {150, 140, 36500, 912500, 16.2},  // sqrt(260.71) = 16.147 up
      {200, 140, 36500, 912500, 14.0},  // sqrt(195.54) = 13.98
      {150, kNone, kNone, kNone, kNone},
      {150, 0, 36500, 912500, kNone},   // no allowable stress to divide by
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.haba << " " << c.mage);
    // Each row sets both of its inputs, so no fresh SetUp is needed; the blank rows also show that
    // figures from the rows before are cleared.
    plate.Haba = c.haba;
    plate.KyoyouMage = c.mage;
    Calculate();
    EXPECT_DOUBLE_EQ(plate.Pxy, c.Pxy);
    EXPECT_DOUBLE_EQ(plate.Moment, c.Moment);
    EXPECT_DOUBLE_EQ(plate.HituyouAtusa, c.HituyouAtusa);
  }
}

// Missing inputs stop the calculation at different depths. Without a valid box-out even the frame
// width is blank, while missing loads still leave the three areas.
TEST_F(PlateTest, MissingInputsLeaveTheirResultsWithoutAValue) {
  struct Case {
    const char* what;
    std::function<void(PlateTest&)> change;
    bool areas;      // WakuHaba, Menseki and YuukouMenseki have values
    bool bearing;    // both forms of the bearing check
    bool bending;
  };
  // A design force of 0 is handled like a missing one, not as a stress of zero.
  const std::vector<Case> cases = {
      {"invalid box-out", [](auto& t) { t.waku.Hakonuki = kNoValueInt16; }, false, false, false},
      {"invalid box-out, A less the box-out",
       [](auto& t) {
         t.waku.Hakonuki = kNoValueInt16;
         t.plate.CalcAType = 1;
       },
       false, false, false},
      {"loads incomplete", [](auto& t) { t.loads.Yoko_w = kNoValue; }, true, false, false},
      {"no design force", [](auto& t) { t.loads.Pt = 0; }, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Calculate();  // every value set by an earlier, complete calculation
    // Confirms that the complete run reached its last result; otherwise a blank value below could
    // simply never have been set.
    ASSERT_NE(plate.HituyouAtusa, kNone);
    c.change(*this);
    Calculate();
    // Each group is blank or filled as a whole, so one expected flag serves all its values.
    for (double v : {plate.WakuHaba, plate.Menseki, plate.YuukouMenseki})
      EXPECT_EQ(v != kNone, c.areas);
    for (double v : {plate.Siatu, plate.KyoyouSiatu1Pure, plate.KyoyouSiatu2Pure, plate.KyoyouSiatu,
                     plate.SiatuSeinou, plate.KyoyouSiatu1PureSeinou, plate.KyoyouSiatu2PureSeinou,
                     plate.KyoyouSiatuSeinou})
      EXPECT_EQ(v != kNone, c.bearing);
    for (double v : {plate.Pxy, plate.Moment, plate.HituyouAtusa}) EXPECT_EQ(v != kNone, c.bending);
    TearDown();
  }
}

// What was computed for an earlier plate or section never stays behind.
TEST_F(PlateTest, AreasFollowTheirOwnSizesOnly) {
  Calculate();
  // The width changes while the force goes missing: the area must follow the new plate although
  // the stress can no longer be worked out.
  plate.Haba = 200;
  loads.Pt = kNone;
  Calculate();
  EXPECT_DOUBLE_EQ(plate.YuukouMenseki, 32146);  // 40000 - 7853.98
  EXPECT_EQ(plate.SiatuSeinou, kNone);

  // Only the frame width is taken away now, and the frame area has to go with it.
  waku.by = kNone;
  Calculate();
  EXPECT_EQ(plate.WakuHaba, kNone);
  EXPECT_EQ(plate.Menseki, kNone);

  // A plate no larger than the hole has no bearing area to divide by.
  SetUp();
  // 80^2 - 7853.98 is about -1454 mm2. The area keeps its negative value, but nothing is divided
  // by it.
  plate.Haba = 80;
  Calculate();
  EXPECT_LT(plate.YuukouMenseki, 0);
  EXPECT_EQ(plate.Siatu, kNone);
  EXPECT_EQ(plate.KyoyouSiatu1Pure, kNone);
  EXPECT_EQ(plate.SiatuSeinou, kNone);
}

// The judgement has three outcomes: 1 passes, 0 fails, and -1 means that the stress or its limit
// has no value.
TEST_F(PlateTest, BearingJudgementsPassAtTheLimit) {
  struct Case {
    double value, limit;
    int16_t hantei;
  };
  const Case cases[] = {{12.0, 12.0, 1}, {11.99, 12.0, 1}, {12.01, 12.0, 0}, {kNone, 12.0, -1}, {4.78, kNone, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " against " << c.limit);
    // The fields are set directly, without Calculate, so each row can place value and limit
    // exactly; both forms share the figures and must agree.
    plate.Siatu = plate.SiatuSeinou = c.value;
    plate.KyoyouSiatu = plate.KyoyouSiatuSeinou = c.limit;
    EXPECT_EQ(plate.Hantei_Siatu(), c.hantei);
    EXPECT_EQ(plate.Hantei_SiatuSeinou(), c.hantei);
  }
}

// --- record -------------------------------------------------------------------

TEST_F(PlateTest, RecordGainsItsOptionsWithTheDocumentVersion) {
  // Three eight-byte numbers come first in each version; the two-byte options follow in the order
  // in which they were added.
  const std::string sizes = std::string("\x00\x00\x00\x00\x00\xC0\x62\x40", 8) +  // Haba 150
                            std::string("\x00\x00\x00\x00\x00\x80\x61\x40", 8) +  // KyoyouMage 140
                            std::string("\x00\x00\x00\x00\x00\x00\x30\x40", 8);   // Atusa 16
  // Two-byte options: -1 stands for a switch that is on, 1 for the area type.
  const std::string siatu("\xFF\xFF", 2), atype("\x01\x00", 2), kentou("\xFF\xFF", 2);
  CDataPlate written;
  written.Haba = 150;
  written.KyoyouMage = 140;
  written.Atusa = 16;
  written.IsSiatuOuryoku = -1;
  written.CalcAType = 1;
  written.IsPlateKentou = -1;
  written.Siatu = written.Menseki = 1.0;  // results are not stored
  // Writing puts out the full record whatever version is passed; the version matters when reading.
  for (int16_t docver : {int16_t{300}, int16_t{5002}, kCurrentDocVersion})
    EXPECT_EQ(Record(written, docver), sizes + siatu + atype + kentou);

  struct Case {
    int16_t docver;
    std::string bytes;
    int16_t IsSiatuOuryoku, CalcAType, IsPlateKentou;
  };
  // Options are read from versions 500, 5002 and 5021 on; each limit is tried at the version
  // itself and at an earlier one just below it.
  const Case cases[] = {
      {300, sizes, 0, 0, 0},
      {499, sizes, 0, 0, 0},
      {500, sizes + siatu, -1, 0, 0},
      {5001, sizes + siatu, -1, 0, 0},
      {5002, sizes + siatu + atype, -1, 1, 0},
      {5020, sizes + siatu + atype, -1, 1, 0},
      {5021, sizes + siatu + atype + kentou, -1, 1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.docver);
    // Makes the shorter layout of the given version, which Serialize itself does not write.
    EXPECT_EQ(PlateRecordAt(written, c.docver), c.bytes);
    CDataPlate read;
    // Set to other than the defaults, so an option absent from an old record has to be put back to
    // 0 by the reading.
    read.IsSiatuOuryoku = read.IsPlateKentou = -1;
    read.CalcAType = 1;
    // Two marker bytes follow the record. Reading one option too many or too few would leave the
    // next read off the marker.
    RecordIO io = RecordIO::ForReading(c.bytes + std::string("\x34\x12", 2));
    read.Serialize(io, true, c.docver);
    EXPECT_EQ(io.GetInt16(), 0x1234) << "the record did not end where it was written";
    EXPECT_EQ(read.Haba, 150.0);
    EXPECT_EQ(read.Atusa, 16.0);
    EXPECT_EQ(read.IsSiatuOuryoku, c.IsSiatuOuryoku);
    EXPECT_EQ(read.CalcAType, c.CalcAType);
    EXPECT_EQ(read.IsPlateKentou, c.IsPlateKentou);
  }
}

TEST_F(PlateTest, EveryFieldIsRecordedComparedCopiedAndReset) {
  // One change for each recorded field; a new field in the record needs its own entry here.
  ExpectRecordCopyAndCheckAgree<CDataPlate>("CDataPlate", {
                                                              [](auto& d) { d.Haba = 150; },
                                                              [](auto& d) { d.KyoyouMage = 140; },
                                                              [](auto& d) { d.Atusa = 16; },
                                                              [](auto& d) { d.IsSiatuOuryoku = -1; },
                                                              [](auto& d) { d.CalcAType = 1; },
                                                              [](auto& d) { d.IsPlateKentou = -1; },
                                                          });
  // Copy carries every result as well.
  Calculate();
  // Options and thickness are moved off their defaults, so a copy that left one out would not
  // compare equal.
  plate.CalcAType = 1;
  plate.IsSiatuOuryoku = plate.IsPlateKentou = -1;
  plate.Atusa = 16;
  CDataPlate copy;
  copy.Copy(plate);
  EXPECT_EQ(copy, plate);
}

// CheckModify reports each of the six changes, but raises the plate flag of the current case only
// for the width and the steel, the two recorded inputs that the plate bending uses.
TEST_F(PlateTest, OnlyThePlatesSizeAndSteelRaiseThePlateFlag) {
  struct Case {
    const char* what;
    std::function<void(CDataPlate&)> change;
    bool flag;
  };
  const std::vector<Case> cases = {
      {"width", [](auto& d) { d.Haba = 150; }, true},
      {"steel", [](auto& d) { d.KyoyouMage = 140; }, true},
      {"thickness", [](auto& d) { d.Atusa = 16; }, false},
      {"bearing option", [](auto& d) { d.IsSiatuOuryoku = -1; }, false},
      {"area option", [](auto& d) { d.CalcAType = 1; }, false},
      {"plate option", [](auto& d) { d.IsPlateKentou = -1; }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Flags raised by the row before would otherwise still be up.
    ResetSharedState();
    CurNoriNo = 9;
    CDataPlate current, edited;
    c.change(edited);
    EXPECT_TRUE(current.CheckModify(edited));
    // Goes through all flags of the case, so a change that raised another stage's flag would fail
    // as well. Raised is -1, lowered is 0.
    for (int f = 0; f < kDirtyFlagCount; ++f)
      EXPECT_EQ(CalcDirtyFlags[9][f], f == kDirtyPlate && c.flag ? -1 : 0) << f;
  }
}

// --- ground bearing -------------------------------------------------------------

// Members 0.3 m wide, bolts 1.5 m across and 2.0 m along the slope: A =
// 0.3 x 1.5 + 0.3 x (2.0 - 0.3) = 0.96 m2; 60 kN gives 63, 50 kN 53 kN/m2.
TEST(GroundBearingTest, PressureUnderTheFrameTakesTheForceOfTheCase) {
  // The pressure is rounded up to a whole number: 50 / 0.96 = 52.08 gives 53, and 60 / 1.26 = 47.6
  // gives 48.
  struct Case {
    const char* what;
    int16_t caseNo;
    // With 0, a rock bolt case takes the force from the stability data; with 1 it takes the design
    // load. The anchor and free shape rows use the design load even with 0.
    int16_t kentouType;
    bool withStability;
    int16_t spanY;
    double A, q;
  };
  const Case cases[] = {
      {"rock bolts, older guideline", 4, 0, true, 2, 0.96, 53},
      {"rock bolts, newer guideline", 4, 1, true, 2, 0.96, 63},
      {"ground anchors", 5, 0, true, 2, 0.96, 63},
      {"free shape", 15, 0, true, 2, 0.96, 63},
      {"anchor page, no stability", 4, 0, false, 2, 0.96, 63},
      // Without spans the frame length 3.0 m: 0.45 + 0.3 x 2.7 = 1.26.
      {"no spans", 4, 1, true, 0, 1.26, 48},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetSharedState();
    CurNoriNo = c.caseNo;
    CDataNoriwaku waku;
    waku.by = 300;
    waku.SpanY = c.spanY;
    // Replaces the bolt spacing along the slope when the span count is 0; the other rows carry it
    // without using it.
    waku.totalLy = 3.0;
    CDataHaiti haiti;
    haiti.lpy = 2.0;
    haiti.lpx = 1.5;
    CDataKajyu loads;
    // Kept different from the 50 of the stability data, so the pressure tells which force was
    // used.
    loads.Pt = 60;
    CDataYokusi yokusi;
    yokusi.KentouType = c.kentouType;
    yokusi.Pt = 50;
    // A null pointer stands for a page without stability data, and the design load is used then.
    MainModule2::Cal_JibanShijiryoku(waku, haiti, loads, c.withStability ? &yokusi : nullptr);
    // The area is an unrounded sum of products and needs a tolerance; the pressure is a whole
    // number.
    EXPECT_NEAR(waku.A, c.A, 1e-12);
    EXPECT_DOUBLE_EQ(waku.q, c.q);
  }
  // These tests have no fixture to clean up after them, so the shared state is reset by hand.
  ResetSharedState();
}

// Same sizes and forces as above, but passed as one design case. The result is 53 only if the
// stability force 50 is picked out of the case; the design load 60 would give 63.
TEST(GroundBearingTest, CaseEntryTakesTheCasesOwnObjects) {
  ResetSharedState();
  CurNoriNo = 4;
  CNoriBase nori;
  nori.DataNoriwaku().by = 300;
  nori.DataNoriwaku().SpanY = 2;
  nori.DataHaiti().lpy = 2.0;
  nori.DataHaiti().lpx = 1.5;
  nori.DataKajyu().Pt = 60;
  nori.DataYokusi().KentouType = 0;
  nori.DataYokusi().Pt = 50;
  MainModule2::Cal_JibanShijiryokuNori(nori);
  EXPECT_DOUBLE_EQ(nori.DataNoriwaku().q, 53);
  ResetSharedState();
}

}  // namespace

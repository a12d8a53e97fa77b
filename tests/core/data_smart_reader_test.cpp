/*
 * Checks that CDataSmartReader picks the right value out of a design case for a given side and
 * limit state. The fixture fills one CNoriBase with values that all differ by direction, then
 * binds the reader to it with Init, which has to come before any read. Section sizes depend on the
 * side alone, while result lines and design actions also depend on the global CurNoriNo, which the
 * tests set before reading.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/data/data_smart_reader.h"
#include "core/design_case.h"
#include "core/shared_state.h"

namespace {

// Holds the case and the reader bound to it. nori is declared first and so outlives the reader,
// which refers to it rather than to a copy.
class SmartReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    CDataNoriwaku& w = nori.DataNoriwaku();
    w.by = 300, w.hy = 310, w.dy = 235;
    w.bx = 200, w.hx = 210, w.dx = 155;
    CDataSeinouKeisuu& k = nori.DataSeinouKeisuu();
    // Vertical actions are in the tens and horizontal ones in the twenties, so a wrong direction
    // shows in the number itself.
    k.TateMd = {kNoValue, 11, 12};
    k.YokoMd = {kNoValue, 21, 22};
    k.TateMDash = {kNoValue, 13, 14};
    k.YokoMDash = {kNoValue, 23, 24};
    k.TateVpd = {kNoValue, 15, kNoValue};
    k.YokoVpd = {kNoValue, 25, 26};
    k.TateVDash = {kNoValue, 17, 18};
    k.YokoVDash = {kNoValue, 27, 28};
    k.Ganmai = {kNoValue, 1.2, 1.0};
    k.Ganmaf = {kNoValue, 1.1, 1.05};
    k.GanmaC = {kNoValue, 1.3, 1.01};
    k.Ganmaa = {kNoValue, 1.02, 1.03};
    k.Ganmab = {kNoValue, 1.15, 1.3, 1.1, 1.35, 1.04};
    CDataKekka& r = nori.DataKekka();
    r.TateInsKekkaLineSeinou.Vcd = {kNoValue, 39.32, 55.94};
    r.YokoInsKekkaLineSeinou.Vcd = {kNoValue, 19.5, 29.5};
    // Fcd is set only for the vertical line, Fvcd and FvcdCalc only for the horizontal one; the
    // tests expect kNoValue from the opposite direction.
    r.TateInsKekkaLineSeinou.Fcd = {kNoValue, 18.46, 24};
    r.YokoInsKekkaLineSeinou.Fvcd = {kNoValue, 0.5, 0.6};
    r.YokoInsKekkaLineSeinou.FvcdCalc = {kNoValue, 0.51, 0.61};
    r.TateInsKekkaLine.TekkinNo = 2;
    r.YokoInsKekkaLine.TekkinNo = 1;
    reader.Init(nori);
  }
  void TearDown() override { ResetSharedState(); }

  CNoriBase nori;
  CDataSmartReader reader;
};

TEST_F(SmartReaderTest, SectionSizesDependOnTheSideAlone) {
  struct Case {
    int16_t caseNo;
    int32_t side;
    double b, h, d;
  };
  // The last row repeats side 0 under case 0 and still expects the vertical sizes, unlike the
  // lines and actions in the next test.
  const Case cases[] = {{4, 0, 300, 310, 235}, {4, 1, 200, 210, 155}, {4, 2, 300, 310, 235}, {0, 0, 300, 310, 235}};
  for (const auto& c : cases) {
    // The trace shows case and side as one number: 41 is case 4, side 1.
    SCOPED_TRACE(c.caseNo * 10 + c.side);
    CurNoriNo = c.caseNo;
    EXPECT_EQ(reader.b(c.side), c.b);
    EXPECT_EQ(reader.h(c.side), c.h);
    EXPECT_EQ(reader.d(c.side), c.d);
  }
  EXPECT_EQ(&reader.Nori(), &nori);
}

// The direction choice reads the current case: case 0 has only horizontal
// members.
TEST_F(SmartReaderTest, LinesAndActionsFollowTheSideAndTheCurrentCase) {
  struct Case {
    int16_t caseNo;
    int32_t side;
    bool tate;
  };
  // Side 1 is horizontal, sides 0 and 2 are vertical, but under case 0 all of them lead to the
  // horizontal data.
  const Case cases[] = {{4, 0, true}, {4, 2, true}, {4, 1, false}, {0, 0, false}, {0, 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caseNo * 10 + c.side);
    CurNoriNo = c.caseNo;
    CDataKekka& r = nori.DataKekka();
    // Addresses are compared because the reader must hand out the case's own object, not a copy
    // with equal values.
    EXPECT_EQ(&reader.KekkaLineSeinou(c.side), c.tate ? &r.TateInsKekkaLineSeinou : &r.YokoInsKekkaLineSeinou);
    EXPECT_EQ(&reader.KekkaLine(c.side), c.tate ? &r.TateInsKekkaLine : &r.YokoInsKekkaLine);
    EXPECT_EQ(reader.Md(c.side, 1), c.tate ? 11 : 21);
    EXPECT_EQ(reader.Md(c.side, 2), c.tate ? 12 : 22);
    EXPECT_EQ(reader.MDash(c.side, 1), c.tate ? 13 : 23);
    EXPECT_EQ(reader.Vpd(c.side, 1), c.tate ? 15 : 25);
    EXPECT_EQ(reader.Vpd(c.side, 2), c.tate ? kNoValue : 26);  // passed through as it is
    EXPECT_EQ(reader.VDash(c.side, 2), c.tate ? 18 : 28);
    EXPECT_EQ(reader.Vcd(c.side, 1), c.tate ? 39.32 : 19.5);
    EXPECT_EQ(reader.Fcd(c.side, 1), c.tate ? 18.46 : kNoValue);
    EXPECT_EQ(reader.Fvcd(c.side, 2), c.tate ? kNoValue : 0.6);
    EXPECT_EQ(reader.FvcdCalc(c.side, 1), c.tate ? kNoValue : 0.51);
  }
}

TEST_F(SmartReaderTest, FactorsOfTheLimitState) {
  EXPECT_EQ(reader.GammaI(1), 1.2);
  EXPECT_EQ(reader.GammaI(2), 1.0);
  EXPECT_EQ(reader.GammaB(1), 1.15);  // bending
  // For limit state 2 the member factor comes from Ganmab[5], not Ganmab[2], which holds 1.3.
  EXPECT_EQ(reader.GammaB(2), 1.04);  // serviceability
  EXPECT_EQ(reader.GammaF(2), 1.05);
  EXPECT_EQ(reader.GammaC(2), 1.01);
  EXPECT_EQ(reader.Gammaa(1), 1.02);
  // The numbered getters are one slot behind the array: GammaB1 reads Ganmab[2], GammaB2 reads [3]
  // and GammaB3 reads [4].
  EXPECT_EQ(reader.GammaB1(), 1.3);
  EXPECT_EQ(reader.GammaB2(), 1.1);
  EXPECT_EQ(reader.GammaB3(), 1.35);
}

TEST_F(SmartReaderTest, ReadingBeforeInitIsTheCallersError) {
  // No Init call here: both a section size and a factor must throw instead of returning kNoValue.
  CDataSmartReader unbound;
  EXPECT_THROW(unbound.b(0), std::logic_error);
  EXPECT_THROW(unbound.GammaI(1), std::logic_error);
}

}  // namespace

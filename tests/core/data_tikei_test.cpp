/*
 * Checks CDataTikei from three sides: the bytes of its record, the values it derives from its
 * inputs, and the tests that say whether a shape has all its inputs. The record tests compare
 * whole byte strings, and they read records laid out for older document versions back over stale
 * values. The calculation tests run tables of small lambdas in a fixed order: stale results first,
 * then the inputs, then the Cal_ call, then the comparison. An input or result outside its range
 * must give kNoValue, not an old number. The fixture resets the shared state around each test and
 * sets Pi for the angle work.
 */
#include "core/data/data_tikei.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/data/data_noriwaku.h"
#include "core/shared_state.h"
#include "tests/core/data_set_test_util.h"

namespace {

const std::string kNV("\xA0\xC8\xEB\x85\xF3\xCC\xE1\xFF", 8);  // -1e308

// Bytes of n unset reals in a row, 8 each, so NV(7) stands for 56 bytes of a record. NV(0) would
// be an empty string.
std::string NV(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += kNV;
  return s;
}

// Shared variables outlive a single test, so they are reset both before and after each one. A test
// here then neither sees nor leaves values from its neighbours.
class TikeiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    // Pi is itself a shared variable. It is set after the reset, so that the reset cannot replace
    // it.
    Pi = 4.0 * std::atan(1.0);
  }
  void TearDown() override { ResetSharedState(); }
};

// Every field with a value unlike its default.
CDataTikei Filled() {
  // The lengths, angles and ratios fit one geometry: 10 * sin 60 = 8.66 for H0, 5 * sin 60 = 4.33
  // for H1, 1 / tan 60 = 0.58 for koubaiHi and 1 / tan 10 = 5.67 for BetaHi. Keep them consistent
  // when changing one.
  CDataTikei d;
  d.senKataSyori = 1;
  d.senKoubai = 0;
  d.thita0 = 60;
  d.koubaiHi = 0.58;
  d.senHL0 = 1;
  d.H0 = 8.66;
  d.L0 = 10;
  d.senHL1 = 1;
  d.Alpha = 30;
  d.beta = 10;
  d.H1 = 4.33;
  d.L1 = 5;
  d.L2 = 7.198;
  d.L3 = 1.5;
  d.BetaHi = 5.67;
  d.senKoubai1 = 0;
  d.KoubaiHi1 = 1.0;
  d.Thita1 = 45;
  d.HeiyouH = {5, 3};
  d.HeiyouB = {2, 1.5};
  d.HeiyouHd = {1, 0.5};
  d.HeiyouL = {5.774, 4.243};
  d.HeiyouAlpha = {39.3, 37.87, 18.43};
  d.InputOption = 1;
  // With this option on, the completeness checks ask for JyousaiKajyuu as well.
  d.JyousaiOption = 1;
  d.JyousaiFsOption = 1;
  d.JyousaiKajyuu = 10;
  return d;
}

// Only five fields are set, so the rest of the record shows the defaults, among them senKoubai 1
// and senKoubai1 1. A swapped pair of fields would show up because koubaiHi and thita0 hold
// different numbers.
TEST_F(TikeiTest, RecordPutsTheGradientBeforeTheAngleAndTheOptionsLast) {
  CDataTikei d;
  d.senKataSyori = 1;
  d.koubaiHi = 0.5;
  d.thita0 = 2.0;
  d.InputOption = 1;
  d.JyousaiKajyuu = 10.0;
  // The explicit lengths are needed because the literals contain zero bytes, at which a plain C
  // string would end. Options take 2 bytes and reals 8, which makes 216 bytes in all.
  const std::string expected = std::string("\x01\x00" "\x01\x00", 4) +
                               std::string("\x00\x00\x00\x00\x00\x00\xE0\x3F", 8) +  // koubaiHi 0.5
                               std::string("\x00\x00\x00\x00\x00\x00\x00\x40", 8) +  // thita0 2.0
                               std::string("\x00\x00", 2) + NV(2) +                  // senHL0, H0, L0
                               std::string("\x00\x00", 2) + NV(7) +                  // senHL1, Alpha .. BetaHi
                               std::string("\x01\x00", 2) + NV(2) +                  // senKoubai1, KoubaiHi1, Thita1
                               NV(8) + NV(3) +                                       // combined shapes
                               std::string("\x01\x00" "\x00\x00" "\x00\x00", 6) +
                               std::string("\x00\x00\x00\x00\x00\x00\x24\x40", 8);  // JyousaiKajyuu 10
  EXPECT_EQ(Record(d), expected);
  EXPECT_EQ(Record(d, 200), expected) << "writing ignores the version passed";
}

// Reads one data set from records of several versions. A field the version does not hold must get
// its default, and a field it does hold must come from the file.
TEST_F(TikeiTest, OlderDocumentsGetTheDocumentedDefaults) {
  struct Case {
    int16_t docver;
    int16_t inputOption;
    bool hasSurcharge;
  };
  // The versions sit on both sides of each layout change. InputOption is in the file from 201 on,
  // so 200 gives the default 1 and 201 gives the stored 0. The three surcharge fields are there
  // from 301 on, so 300 still gives 0, 0 and kNoValue.
  const Case cases[] = {{100, 1, false}, {200, 1, false}, {201, 0, false},
                        {300, 0, false}, {301, 0, true},  {kCurrentDocVersion, 0, true}};
  CDataTikei filled = Filled();
  filled.InputOption = 0;  // so that a version-200 default of 1 shows
  for (const auto& c : cases) {
    SCOPED_TRACE(c.docver);
    CDataTikei read = Filled();
    // 7 and 77 are neither stored nor default values. If Serialize left one of these fields
    // untouched, the comparison below would fail.
    read.InputOption = 7;
    read.JyousaiOption = 7;
    read.JyousaiFsOption = 7;
    read.JyousaiKajyuu = 77;
    RecordIO io = RecordIO::ForReading(TikeiRecordAt(filled, c.docver));
    read.Serialize(io, true, c.docver);
    // Bytes left over would mean that the reader took a shorter layout than the one written for
    // this version.
    EXPECT_TRUE(io.AtEnd());

    CDataTikei expected = filled;
    expected.InputOption = c.inputOption;
    if (!c.hasSurcharge) {
      expected.JyousaiOption = 0;
      expected.JyousaiFsOption = 0;
      expected.JyousaiKajyuu = kNoValue;
    }
    // Records are compared because they also hold BetaHi, which CheckModify does not look at.
    EXPECT_EQ(Record(read), Record(expected));
  }
}

// Each lambda changes a single field away from its default, so a field forgotten in one of the
// three operations can be told from the others. A newly stored field needs its own entry here.
TEST_F(TikeiTest, RecordCopyAndCheckCoverEveryField) {
  std::vector<std::function<void(CDataTikei&)>> changes = {
      [](auto& d) { d.senKataSyori = 1; }, [](auto& d) { d.senKoubai = 0; },  [](auto& d) { d.thita0 = 60; },
      [](auto& d) { d.koubaiHi = 0.58; },  [](auto& d) { d.senHL0 = 1; },     [](auto& d) { d.H0 = 8; },
      [](auto& d) { d.L0 = 10; },          [](auto& d) { d.senHL1 = 1; },     [](auto& d) { d.Alpha = 30; },
      [](auto& d) { d.beta = 10; },        [](auto& d) { d.H1 = 4; },         [](auto& d) { d.L1 = 5; },
      [](auto& d) { d.L2 = 7; },           [](auto& d) { d.L3 = 1; },         [](auto& d) { d.senKoubai1 = 0; },
      [](auto& d) { d.KoubaiHi1 = 1; },    [](auto& d) { d.Thita1 = 45; },    [](auto& d) { d.InputOption = 1; },
      [](auto& d) { d.JyousaiOption = 1; }, [](auto& d) { d.JyousaiFsOption = 1; },
      [](auto& d) { d.JyousaiKajyuu = 10; },
  };
  for (std::size_t k = 0; k < 2; ++k) {
    // k is captured by value because the lambdas run after the loop has ended, when a reference to
    // it would dangle.
    changes.push_back([k](auto& d) { d.HeiyouH[k] = 5; });
    changes.push_back([k](auto& d) { d.HeiyouB[k] = 2; });
    changes.push_back([k](auto& d) { d.HeiyouHd[k] = 1; });
    changes.push_back([k](auto& d) { d.HeiyouL[k] = 6; });
  }
  for (std::size_t j = 0; j < 3; ++j) changes.push_back([j](auto& d) { d.HeiyouAlpha[j] = 30; });
  ExpectRecordCopyAndCheckAgree<CDataTikei>("CDataTikei", changes);

  // BetaHi follows beta: stored and copied, but no modification of its own.
  CDataTikei fresh;
  // BetaHi is left out of the list above since the three operations treat it differently, so it is
  // checked by hand.
  CDataTikei changed;
  changed.BetaHi = 2.0;
  EXPECT_NE(Record(changed), Record(fresh));
  CDataTikei copy;
  copy.Copy(changed);
  EXPECT_EQ(copy.BetaHi, 2.0);
  EXPECT_FALSE(fresh.CheckModify(changed));
}

// A gradient is the horizontal run for a rise of 1, so angle = atan(1 / ratio) and ratio = 1 /
// tan(angle), each rounded to two decimals. An input or result out of range gives kNoValue.
TEST_F(TikeiTest, GradientAndAngleDeriveEachOtherWithinTheirRange) {
  struct Case {
    const char* what;
    std::function<void(CDataTikei&)> set;
    std::function<void(CDataTikei&)> compute;
    std::function<double(const CDataTikei&)> result;
    double expected;
  };
  auto angle = [](const CDataTikei& d) { return d.thita0; };
  auto ratio = [](const CDataTikei& d) { return d.koubaiHi; };
  // Ratio 0.5 gives atan 2 = 63.43, and 200 gives 0.29. 20000 gives about 0.003 degrees, under the
  // lowest angle of 0.01. In the other direction 0.005 degrees gives a ratio of about 11459, above
  // 9.99, and 89.9 degrees gives 0.0017, under 0.01. The upper limit holds for a computed ratio
  // only, as an entered 200 is still turned into an angle.
  const Case cases[] = {
      {"1:0.5", [](auto& d) { d.koubaiHi = 0.5; }, [](auto& d) { d.Cal_Thita0(); }, angle, 63.43},
      {"1:200", [](auto& d) { d.koubaiHi = 200; }, [](auto& d) { d.Cal_Thita0(); }, angle, 0.29},
      {"1:20000 is below 0.01 degrees", [](auto& d) { d.koubaiHi = 20000; }, [](auto& d) { d.Cal_Thita0(); },
       angle, kNoValue},
      {"zero gradient", [](auto& d) { d.koubaiHi = 0; }, [](auto& d) { d.Cal_Thita0(); }, angle, kNoValue},
      {"no gradient", [](auto& d) { d.koubaiHi = kNoValue; }, [](auto& d) { d.Cal_Thita0(); }, angle, kNoValue},
      {"45 degrees", [](auto& d) { d.thita0 = 45; }, [](auto& d) { d.Cal_KoubaiHi(); }, ratio, 1.0},
      {"0.005 degrees is beyond 9.99", [](auto& d) { d.thita0 = 0.005; }, [](auto& d) { d.Cal_KoubaiHi(); },
       ratio, kNoValue},
      {"zero angle", [](auto& d) { d.thita0 = 0; }, [](auto& d) { d.Cal_KoubaiHi(); }, ratio, kNoValue},
      {"89.9 degrees is below 0.01", [](auto& d) { d.thita0 = 89.9; }, [](auto& d) { d.Cal_KoubaiHi(); }, ratio,
       kNoValue},
      {"upper slope 1:1", [](auto& d) { d.KoubaiHi1 = 1; }, [](auto& d) { d.Cal_Thita1(); },
       [](const CDataTikei& d) { return d.Thita1; }, 45.0},
      {"upper slope 30 degrees", [](auto& d) { d.Thita1 = 30; }, [](auto& d) { d.Cal_KoubaiHi1(); },
       [](const CDataTikei& d) { return d.KoubaiHi1; }, 1.73},
      {"upper slope beta 30", [](auto& d) { d.beta = 30; }, [](auto& d) { d.Cal_BetaHi(); },
       [](const CDataTikei& d) { return d.BetaHi; }, 1.73},
      {"flat upper slope", [](auto& d) { d.beta = 0; }, [](auto& d) { d.Cal_BetaHi(); },
       [](const CDataTikei& d) { return d.BetaHi; }, kNoValue},
      {"vertical upper slope", [](auto& d) { d.beta = 90; }, [](auto& d) { d.Cal_BetaHi(); },
       [](const CDataTikei& d) { return d.BetaHi; }, kNoValue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDataTikei d;
    d.koubaiHi = 3.0;  // stale results must be replaced
    d.thita0 = 3.0;
    d.KoubaiHi1 = 3.0;
    d.Thita1 = 3.0;
    d.BetaHi = 3.0;
    // The inputs are set after the stale 3.0 values, which would otherwise overwrite them.
    c.set(d);
    c.compute(d);
    EXPECT_DOUBLE_EQ(c.result(d), c.expected);
  }
}

// In each row the comma operator runs the calculation first and then yields the field it filled,
// so one function type serves both the void methods and those that return their result.
TEST_F(TikeiTest, LengthsAndDepthsOfTheCollapse) {
  struct Case {
    const char* what;
    std::function<void(CDataTikei&)> set;
    std::function<double(CDataTikei&)> compute;
    double expected;
  };
  // H0 is 10 * sin 30 = 5. With beta 10, L2 is 5 * sin 30 / sin 20 * cos 10 = 7.198. With alpha
  // equal to beta that divisor would be sin 0, so L2 comes from H1 instead: 4 * (1 / tan 30 - 1 /
  // tan 60) = 4.619, although L1 is set too. Hd is 4 - (5 * cos 60 + 2) * tan 30 = 1.402, and the
  // upper slope adds 2 * tan 10, which makes 1.755. Two thirds of 10 is 6.666, not the rounded
  // 6.667.
  const Case cases[] = {
      {"H0 from L0", [](auto& d) { d.thita0 = 30, d.L0 = 10; }, [](auto& d) { return d.Cal_H0(), d.H0; }, 5.0},
      {"L0 from H0 at zero angle", [](auto& d) { d.thita0 = 0, d.H0 = 5; },
       [](auto& d) { return d.Cal_L0(), d.L0; }, kNoValue},
      {"L1 from H1", [](auto& d) { d.thita0 = 60, d.H1 = 4; }, [](auto& d) { return d.Cal_L1(), d.L1; }, 4.619},
      {"H1 without L1", [](auto& d) { d.thita0 = 60; }, [](auto& d) { return d.Cal_H1(), d.H1; }, kNoValue},
      {"L2 under an upper slope", [](auto& d) { d.thita0 = 60, d.Alpha = 30, d.beta = 10, d.L1 = 5, d.H1 = 4; },
       [](auto& d) { return d.Cal_L2(), d.L2; }, 7.198},
      {"L2 from H1 when alpha equals beta", [](auto& d) { d.thita0 = 60, d.Alpha = 30, d.beta = 30, d.L1 = 5, d.H1 = 4; },
       [](auto& d) { return d.Cal_L2(), d.L2; }, 4.619},
      {"L2 from L1", [](auto& d) { d.thita0 = 60, d.Alpha = 30, d.L1 = 5; },
       [](auto& d) { return d.Cal_L2(), d.L2; }, 5.0},
      {"L2 of a slip surface as steep as the slope", [](auto& d) { d.thita0 = 30, d.Alpha = 30, d.H1 = 4; },
       [](auto& d) { return d.Cal_L2(), d.L2; }, kNoValue},
      {"L2 of a flat slip surface", [](auto& d) { d.thita0 = 30, d.Alpha = 0, d.H1 = 4; },
       [](auto& d) { return d.Cal_L2(), d.L2; }, kNoValue},
      {"L2 without an angle", [](auto& d) { d.thita0 = 30, d.H1 = 4; }, [](auto& d) { return d.Cal_L2(), d.L2; },
       kNoValue},
      {"Hd", [](auto& d) { d.thita0 = 60, d.Alpha = 30, d.H1 = 4, d.L1 = 5, d.HeiyouB[0] = 2; },
       [](auto& d) { return d.Cal_Hd1(), d.HeiyouHd[0]; }, 1.402},
      {"Hd under an upper slope",
       [](auto& d) { d.thita0 = 60, d.Alpha = 30, d.beta = 10, d.H1 = 4, d.L1 = 5, d.HeiyouB[0] = 2; },
       [](auto& d) { return d.Cal_Hd1_JyoubuSyamen(), d.HeiyouHd[0]; }, 1.755},
      {"Hd with alpha above theta", [](auto& d) { d.thita0 = 30, d.Alpha = 40, d.H1 = 4, d.L1 = 5, d.HeiyouB[0] = 2; },
       [](auto& d) { return d.Cal_Hd1(), d.HeiyouHd[0]; }, kNoValue},
      {"depth", [](auto& d) { d.thita0 = 60, d.Alpha = 30, d.L1 = 5; }, [](auto& d) { return d.Cal_Fukasa(); }, 2.5},
      {"two thirds of 10", [](auto& d) { d.L0 = 10; }, [](auto& d) { return d.Cal_L0_2Per3(); }, 6.666},
      {"two thirds of nothing", [](auto&) {}, [](auto& d) { return d.Cal_L0_2Per3(); }, kNoValue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDataTikei d;
    d.HeiyouHd[0] = 9;  // stale results must be replaced
    d.L2 = 9;
    // Runs after the stale 9s, so a row that expects kNoValue passes only if the calculation
    // clears the old result.
    c.set(d);
    EXPECT_DOUBLE_EQ(c.compute(d), c.expected);
  }
}

// The argument picks the shape, 1 for A and 0 for B. Angles that a shape does not use keep their
// former value, which the 9s make visible.
TEST_F(TikeiTest, SlipSurfaceAnglesOfTheCombinedShapes) {
  CDataTikei d;
  d.thita0 = 60;
  d.HeiyouH[0] = 5;
  d.HeiyouB[0] = 2;
  d.HeiyouHd[0] = 1;
  d.HeiyouAlpha = {9, 9, 9};
  // Shape A has one straight surface: atan((5 - 1) / (5 / tan 60 + 2)) = 39.3.
  d.Cal_Heiyou1_Alpha(1);
  EXPECT_EQ(d.HeiyouAlpha, (std::array<double, 3>{39.3, 9, 9})) << "shape A leaves the second angle";
  // Shape B breaks the surface in two: atan((5 - 1) / (5 / tan 60)) = 54.18 below, and atan(1 / 2)
  // = 26.57 under the crest.
  d.Cal_Heiyou1_Alpha(0);
  EXPECT_EQ(d.HeiyouAlpha, (std::array<double, 3>{54.18, 26.57, 9}));
  // The first angle loses its height, 5 - 5 = 0, while the second is still atan(5 / 2) = 68.2.
  d.HeiyouHd[0] = 5;
  d.Cal_Heiyou1_Alpha(0);
  EXPECT_EQ(d.HeiyouAlpha, (std::array<double, 3>{kNoValue, 68.2, 9})) << "Hd as deep as the slope";
  d.HeiyouB[0] = 0;
  d.Cal_Heiyou1_Alpha(0);
  EXPECT_EQ(d.HeiyouAlpha[1], kNoValue) << "no crest width";

  // Two slopes, one above the other, with index 0 for the lower and 1 for the upper.
  CDataTikei t;
  t.thita0 = 60;
  t.Thita1 = 45;
  t.HeiyouH = {5, 3};
  t.HeiyouB = {2, 1.5};
  t.HeiyouHd = {1, 0.5};
  t.HeiyouAlpha = {9, 9, 9};
  // The upper surface runs from the lower crack to the upper one: atan((3 + 1 - 0.5) / (3 / tan 45
  // + 1.5)) = 37.87.
  t.Cal_Heiyou2_Alpha(1);
  EXPECT_EQ(t.HeiyouAlpha, (std::array<double, 3>{39.3, 37.87, 9}));
  // The crest width now leaves the second angle, atan(3.5 / 3) = 49.4, and gets its own third one,
  // atan(0.5 / 1.5) = 18.43.
  t.Cal_Heiyou2_Alpha(0);
  EXPECT_EQ(t.HeiyouAlpha, (std::array<double, 3>{39.3, 49.4, 18.43}));
  // 3 + 1 - 4 leaves a height of 0, so there is no second angle.
  t.HeiyouHd[1] = 4;
  t.Cal_Heiyou2_Alpha(0);
  EXPECT_EQ(t.HeiyouAlpha[1], kNoValue) << "Hu + Hdl not above Hdu";
  t.HeiyouHd[1] = 0.5;
  t.HeiyouH[0] = kNoValue;
  t.Cal_Heiyou2_Alpha(0);
  EXPECT_EQ(t.HeiyouAlpha[1], kNoValue) << "shape B without the lower height";
  t.Cal_Heiyou2_Alpha(1);
  EXPECT_EQ(t.HeiyouAlpha[1], 37.87) << "shape A does without it";
  t.HeiyouH[0] = 5;

  // Each length is height / sin(angle): 5 / sin 60 = 5.774 and 3 / sin 45 = 4.243.
  t.Cal_Heiyou2_L();
  EXPECT_EQ(t.HeiyouL, (std::array<double, 2>{5.774, 4.243}));

  CDataTikei s;
  s.H1 = 4;
  s.L2 = 2;
  s.koubaiHi = 0.5;
  // The run is 4 * 0.5 + 2 = 4 for a height of 4, hence 45 degrees.
  s.Cal_Alpha();
  EXPECT_EQ(s.Alpha, 45);
  s.thita0 = 60;
  s.L1 = 5;
  s.HeiyouB[0] = 2;
  s.HeiyouHd[0] = 1;
  // atan((4 - 1) / (5 * cos 60 + 2)) = 33.69. With beta 10 the height grows by 2 * tan 10, which
  // gives 36.69 below.
  s.Cal_Alpha_B1();
  EXPECT_EQ(s.Alpha, 33.69);
  s.beta = 10;
  s.Cal_Alpha_B1_JyoubuSyamen();
  EXPECT_EQ(s.Alpha, 36.69);
}

// The result depends on the case number, and several numbers share one rule. Numbers outside the
// table's rules, such as 0 and 10, give kNoValue.
TEST_F(TikeiTest, ThicknessOfTheSlidingMassByCase) {
  CDataTikei d;
  d.thita0 = 60;
  d.Alpha = 30;
  d.L1 = 5;
  d.L2 = 2;
  d.HeiyouB = {2, 1.5};
  d.HeiyouAlpha = {20, 40, 9};
  d.HeiyouHd = {1.0, 0.5};
  struct Case {
    int16_t caseNo;
    double h;
  };
  const Case cases[] = {
      {4, 1.2}, {5, 1.2},  {6, 1.7},  {7, 1.7},  {8, 1.0}, {9, 1.0}, {11, 1.8},
      {12, 1.8}, {13, 1.7}, {14, 1.7}, {18, 2.9}, {19, 2.9}, {0, kNoValue}, {10, kNoValue},
  };
  for (const auto& c : cases) EXPECT_EQ(d.Cal_Ch(c.caseNo), c.h) << c.caseNo;

  // Case 8 follows this depth, 1.0 in the table above and now 1.26, so the rounding shows.
  d.HeiyouHd[0] = 1.26;
  EXPECT_EQ(d.Cal_Ch(8), 1.3) << "rounded to one decimal";
  d.HeiyouB[1] = kNoValue;
  EXPECT_EQ(d.Cal_Ch(11), 2.0) << "a term without its inputs drops out";
}

// The covered length is the full length less the part the shoulder treatment takes. The members
// are given in millimetres and the lengths in metres.
TEST_F(TikeiTest, ShoulderTreatmentShortensTheCoveredLength) {
  CDataNoriwaku waku;
  waku.hy = 200;
  waku.hx = 400;
  struct Case {
    int16_t senKataSyori;
    int16_t senDanmen;
    double ldash;
    double ldashUp;
  };
  // At 45 degrees, hy 200 takes off 0.2, so 10 becomes 9.8 and 4 becomes 3.8. With senDanmen 1, hx
  // 400 takes off 0.4 instead. Treatment 2 has no covered length.
  const Case cases[] = {
      {0, 0, 10.0, 4.0},
      {1, 0, 9.8, 3.8},       // 0.2 m member at 45 degrees
      {1, 1, 9.6, 3.6},       // the horizontal members' own height
      {2, 0, kNoValue, kNoValue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.senKataSyori * 10 + c.senDanmen);
    CDataTikei d;
    d.senKataSyori = c.senKataSyori;
    d.thita0 = 45;
    d.Thita1 = 45;
    d.L0 = 10;
    d.HeiyouL = {10, 4};
    waku.senDanmen = c.senDanmen;
    EXPECT_DOUBLE_EQ(d.Cal_LDash(waku), c.ldash);
    // HeiyouL[0] equals L0, so the lower slope shares its expected value with the single slope.
    EXPECT_DOUBLE_EQ(d.Cal_LDashDown(waku), c.ldash);
    EXPECT_DOUBLE_EQ(d.Cal_LDashUp(waku), c.ldashUp);
  }
  CDataTikei flat;
  flat.senKataSyori = 1;
  flat.thita0 = 0;
  // A treatment on a flat slope cannot be worked out. Without treatment the result is 0 before any
  // input matters, even a missing height.
  EXPECT_EQ(flat.Cal_SyoriL(200, 0), kNoValue);
  flat.senKataSyori = 0;
  EXPECT_EQ(flat.Cal_SyoriL(kNoValue, 0), 0);
}

// All the shapes start from the same complete data, and then single inputs are taken away.
TEST_F(TikeiTest, CompletenessPerShapeIncludesTheSurcharge) {
  CDataTikei d = Filled();
  const std::vector<std::pair<const char*, std::function<bool(const CDataTikei&)>>> tests = {
      {"Norikata", &CDataTikei::CheckDataInputNorikata},
      {"NorikataT", &CDataTikei::CheckDataInputNorikataT},
      {"JyobuSyamen", &CDataTikei::CheckDataInputJyobuSyamen},
      {"JyobuSyamenT", &CDataTikei::CheckDataInputJyobuSyamenT},
      {"Tyokusen", &CDataTikei::CheckDataInputTyokusen},
      {"HeiyouJyobuSyamen", &CDataTikei::CheckDataInputHeiyouJyobuSyamen},
      {"Kusabi1", &CDataTikei::CheckDataInputKusabi1},
      {"Kusabi2", &CDataTikei::CheckDataInputKusabi2},
  };
  for (const auto& [name, test] : tests) {
    SCOPED_TRACE(name);
    // A fresh copy for each shape, because the lines below remove the surcharge.
    CDataTikei t = d;
    EXPECT_TRUE(test(t));
    t.JyousaiKajyuu = kNoValue;
    EXPECT_FALSE(test(t)) << "surcharge asked for but not given";
    t.JyousaiOption = 0;
    EXPECT_TRUE(test(t));
  }
  EXPECT_TRUE(d.CheckDataInputEnko());
  EXPECT_TRUE(d.CheckDataInputKusabi());
  // L3 stays unset for the rest of the test, so the later checks also show which shapes do not
  // need it.
  d.L3 = kNoValue;
  EXPECT_FALSE(d.CheckDataInputEnko());
  EXPECT_FALSE(d.CheckDataInputKusabi());
  EXPECT_TRUE(d.CheckDataInputNorikata()) << "the shoulder shape has no L3";
  d.H0 = kNoValue;
  EXPECT_FALSE(d.CheckDataInputNorikata());
  EXPECT_TRUE(d.CheckDataInputTyokusen()) << "the combined straight shape needs no slope height";
}

}  // namespace

/*
 * Checks the slope-frame study, which finds for four collapse depths the longest collapse length a
 * frame's section can carry. A test fills a CDataKentou with conditions, copies one of its
 * CDataKentouKekka frames and passes the copy to Cal_KekkaLine, which writes the steel ratio,
 * resisting moment, bar limit and lengths into it. The same formulas are also called one by one
 * with hand-worked numbers, and the stored record is compared byte by byte. The bar table, Pi, the
 * current case number and the dirty flags are global, so the fixture has to set them up before a
 * study runs.
 */
#include "core/data/data_kentou.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "platform/text/vb_number.h"
#include "tests/core/data_set_test_util.h"

namespace {

const std::string kNV("\xA0\xC8\xEB\x85\xF3\xCC\xE1\xFF", 8);  // -1e308

// The tests write to global state, for example one empties a bar row and another picks case 17, so
// the state is reset both before and after each test.
class KentouTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    // Pi and the settings are filled after the reset, so the reset cannot undo them. atan(1) is
    // π/4, hence the factor 4.
    Pi = 4.0 * std::atan(1.0);
    IniModule::SetDefaultSettings();  // bar row 0 is D10: 10 mm, 0.7133 cm2
  }
  void TearDown() override { ResetSharedState(); }
};

// θ 60°, ΔFs 0.25, γt 18, γc 24, γe 18 with the filling, σca 8, σsa 160,
// arc 1 m below the shoulder.
CDataKentou Study(int16_t shape) {
  // Fields not set here keep the values of a new study: filling considered, depths 0.5 to 2.0 m,
  // bar spacing 40, cover 36 and the two standard frames. Shape 0 is the shoulder collapse and 1
  // the arc; the shoulder formula takes no L3.
  CDataKentou d;
  d.senHoukai = shape;
  d.Thita = 60;
  d.deltaFs = 0.25;
  d.L3 = 1.0;
  d.DokaiW = 18;
  d.WakuW = 24;
  d.TumeW = 18;
  d.Assyuku = 8;
  d.Hippari = 160;
  return d;
}

double Moment(const CDataKentou& d, double length, double depth, const CDataKentouKekka& frame) {
  const double l = vb::RoundByPattern(length, "0.00");
  return d.senHoukai == 0 ? d.Cal_MmaxNorikata(l, depth, frame) : d.Cal_MmaxEnko(l, d.L3, depth, frame);
}

TEST_F(KentouTest, NewStudyHasTheStandardFrames) {
  const CDataKentou d;
  // Shape 0 is the shoulder and senTume 1 means that the filling counts. The eight conditions
  // below start unset, so a new study cannot be calculated until they are entered.
  EXPECT_EQ(d.senHoukai, 0);
  EXPECT_EQ(d.senTume, 1);
  for (double v : {d.Thita, d.deltaFs, d.L3, d.DokaiW, d.WakuW, d.TumeW, d.Assyuku, d.Hippari})
    EXPECT_EQ(v, kNoValue);
  EXPECT_EQ(d.L2, (std::array<double, 4>{0.5, 1.0, 1.5, 2.0}));
  EXPECT_EQ(d.SuiheiAki, 40);
  EXPECT_EQ(d.MinKaburi, 36);
  struct Frame {
    double ly, lx, lc, bb, hh, dd, TumeH;
    int16_t TekkinNo, TekkinHonsuu;
  };
  const Frame frames[] = {{1.2, 1.2, 0, 200, 200, 155, 30, 0, 2}, {2, 2, 0, 300, 300, 235, 30, 1, 2}};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const CDataKentouKekka& f = d.KentouKekka[static_cast<std::size_t>(i)];
    const Frame& e = frames[i];
    // The seven sizes are compared as one vector, so a failure prints them all together.
    EXPECT_EQ(std::vector<double>({f.ly, f.lx, f.lc, f.bb, f.hh, f.dd, f.TumeH}),
              std::vector<double>({e.ly, e.lx, e.lc, e.bb, e.hh, e.dd, e.TumeH}));
    EXPECT_EQ(f.TekkinNo, e.TekkinNo);
    EXPECT_EQ(f.TekkinHonsuu, e.TekkinHonsuu);
    // Results start unset as well, with a separate marker for the 16-bit count because kNoValue
    // does not fit in it.
    EXPECT_EQ(f.MaxHonsuu, kNoValueInt16);
    EXPECT_EQ(f.L1[0], kNoValue);
    EXPECT_EQ(f.MmaxBase, kNoValue);
  }
}

TEST_F(KentouTest, RecordLayoutByDocumentVersion) {
  CDataKentou d;
  // A frame takes 60 bytes, seven doubles and two 16-bit integers, so two frames give 120. The
  // length must be passed: the literal contains zero bytes, and a string built from the bare
  // pointer would stop at the first one. None of the calculated results is in the record.
  const std::string frames =
      std::string("\x33\x33\x33\x33\x33\x33\xF3\x3F"    // lx 1.2
                  "\x33\x33\x33\x33\x33\x33\xF3\x3F"    // ly 1.2
                  "\x00\x00\x00\x00\x00\x00\x00\x00"    // lc 0
                  "\x00\x00\x00\x00\x00\x00\x69\x40"    // bb 200
                  "\x00\x00\x00\x00\x00\x00\x69\x40"    // hh 200
                  "\x00\x00\x00\x00\x00\x60\x63\x40"    // dd 155
                  "\x00\x00\x00\x00\x00\x00\x3E\x40"    // TumeH 30
                  "\x00\x00\x02\x00"                    // D10, 2 bars
                  "\x00\x00\x00\x00\x00\x00\x00\x40"    // lx 2
                  "\x00\x00\x00\x00\x00\x00\x00\x40"    // ly 2
                  "\x00\x00\x00\x00\x00\x00\x00\x00"    // lc 0
                  "\x00\x00\x00\x00\x00\xC0\x72\x40"    // bb 300
                  "\x00\x00\x00\x00\x00\xC0\x72\x40"    // hh 300
                  "\x00\x00\x00\x00\x00\x60\x6D\x40"    // dd 235
                  "\x00\x00\x00\x00\x00\x00\x3E\x40"    // TumeH 30
                  "\x01\x00\x02\x00",                   // D13, 2 bars
                  120);
  // The part before the spacings has 100 bytes: 2 for the shape, 48 for six unset doubles, 2 for
  // the filling option, 16 for two more unset doubles and 32 for the four depths.
  const std::string head = std::string("\x00\x00", 2) + kNV + kNV + kNV + kNV + kNV + kNV +
                           std::string("\x01\x00", 2) + kNV + kNV +
                           std::string("\x00\x00\x00\x00\x00\x00\xE0\x3F"
                                       "\x00\x00\x00\x00\x00\x00\xF0\x3F"
                                       "\x00\x00\x00\x00\x00\x00\xF8\x3F"
                                       "\x00\x00\x00\x00\x00\x00\x00\x40",
                                       32);
  // 0x28 is the bar spacing 40 and 0x24 the cover 36, each in two bytes. With them the record has
  // 100 + 4 + 120 = 224 bytes.
  EXPECT_EQ(Record(d), head + std::string("\x28\x00\x24\x00", 4) + frames);
  EXPECT_EQ(Record(d).size(), 224u);

  struct Case {
    int16_t docver;
    std::string bytes;
    int16_t aki, kaburi;
  };
  // The spacings are in the record from version 400 on, here as 0x32 = 50 and 0x2D = 45. Versions
  // 399 and 400 pin both sides of that limit. An older record gives a cover of 40, not the 36 of a
  // new study.
  const Case cases[] = {
      {5030, head + std::string("\x32\x00\x2D\x00", 4) + frames, 50, 45},
      {400, head + std::string("\x32\x00\x2D\x00", 4) + frames, 50, 45},
      {399, head + frames, 40, 40},  // older documents: both spacings 40
      {300, head + frames, 40, 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.docver);
    CDataKentou read;
    // These presets differ from both the defaults and the expected values, so a field that
    // Serialize leaves alone is noticed.
    read.SuiheiAki = 1;
    read.MinKaburi = 1;
    read.KentouKekka[0].bb = 1;
    RecordIO io = RecordIO::ForReading(c.bytes);
    read.Serialize(io, true, c.docver);
    // A version branch that reads too few bytes would shift the frames or leave bytes over.
    EXPECT_TRUE(io.AtEnd());
    EXPECT_EQ(read.SuiheiAki, c.aki);
    EXPECT_EQ(read.MinKaburi, c.kaburi);
    EXPECT_EQ(read.KentouKekka[0].bb, 200);
    EXPECT_EQ(read.KentouKekka[1].TekkinNo, 1);
  }
}

TEST_F(KentouTest, RecordCopyAndCheckCoverEveryCondition) {
  // Each lambda changes one condition to a value that a new study does not have; with an equal
  // value there would be no change to detect. A new stored condition needs a lambda here too.
  ExpectRecordCopyAndCheckAgree<CDataKentou>("CDataKentou", {
                                                                [](auto& d) { d.senHoukai = 1; },
                                                                [](auto& d) { d.Thita = 60; },
                                                                [](auto& d) { d.deltaFs = 0.25; },
                                                                [](auto& d) { d.L3 = 1; },
                                                                [](auto& d) { d.DokaiW = 18; },
                                                                [](auto& d) { d.WakuW = 24; },
                                                                [](auto& d) { d.TumeW = 18; },
                                                                [](auto& d) { d.senTume = 0; },
                                                                [](auto& d) { d.Assyuku = 8; },
                                                                [](auto& d) { d.Hippari = 160; },
                                                                [](auto& d) { d.L2[3] = 2.5; },
                                                                [](auto& d) { d.SuiheiAki = 50; },
                                                                [](auto& d) { d.MinKaburi = 40; },
                                                            });
}

TEST_F(KentouTest, StandardFramesAreStoredButNotCompared) {
  // These are the nine stored inputs of a frame, changed one at a time in the second frame.
  const std::vector<std::function<void(CDataKentouKekka&)>> changes = {
      [](auto& f) { f.ly = 1.5; },   [](auto& f) { f.lx = 1.5; },      [](auto& f) { f.lc = 0.5; },
      [](auto& f) { f.bb = 250; },   [](auto& f) { f.hh = 250; },      [](auto& f) { f.dd = 190; },
      [](auto& f) { f.TumeH = 40; }, [](auto& f) { f.TekkinNo = 3; },  [](auto& f) { f.TekkinHonsuu = 3; },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(i);
    // Flags stay raised until something lowers them, so each change starts from a clean state.
    // CurNoriNo then selects the row of CalcDirtyFlags that CheckModify writes to.
    ResetSharedState();
    CurNoriNo = 17;
    CDataKentou fresh;
    CDataKentou changed;
    changes[i](changed.KentouKekka[1]);
    EXPECT_NE(Record(changed), Record(fresh));
    // The records differ, yet CheckModify reports no change and raises no flag. Its false result
    // therefore does not mean that two studies are equal.
    EXPECT_FALSE(changed.CheckModify(fresh));
    EXPECT_EQ(CalcDirtyFlags[17][8], 0);
    CDataKentou copy;
    copy.Copy(changed);
    EXPECT_EQ(Record(copy), Record(changed));
    CDataKentou read;
    RecordIO io = RecordIO::ForReading(Record(changed));
    read.Serialize(io, true, kCurrentDocVersion);
    EXPECT_EQ(Record(read), Record(changed));
  }
  // A condition raises only the allowable-stress design flag.
  CurNoriNo = 17;
  CDataKentou a;
  CDataKentou b;
  b.deltaFs = 0.3;
  EXPECT_TRUE(a.CheckModify(b));
  // The whole row is compared, so an additional raised flag fails the test too. A raised flag
  // holds -1.
  CaseDirtyFlags expected{};
  expected[8] = -1;
  EXPECT_EQ(CalcDirtyFlags[17], expected);
}

TEST_F(KentouTest, SectionHelpers) {
  // D10 × 2 = 142.66 -> 142.7 mm2; p = 142.7/(200·155) = 0.0046;
  // k = sqrt(2·15·0.0046 + 0.069²) − 0.069 = 0.309; j = 1 − 0.309/3.
  EXPECT_EQ(CDataKentou::Cal_TekkinRyo(71.33, 2), 142.7);
  // 142.7 / 31000 is 0.004603, kept to four decimals. Each helper receives the rounded result of
  // the one before it, so a change in rounding moves all later values. A zero width gives kNoValue
  // instead of a division by zero.
  EXPECT_EQ(CDataKentou::Cal_p(142.7, 200, 155), 0.0046);
  EXPECT_EQ(CDataKentou::Cal_p(142.7, 0, 155), kNoValue);
  EXPECT_EQ(CDataKentou::Cal_k(15, 0.0046), 0.309);
  EXPECT_EQ(CDataKentou::Cal_j(0.309), 0.897);

  struct Case {
    double b, h, d, phi, nuki, aki, kaburi;
    int16_t expected;
  };
  // Half the width less 20 is what the bars share: 80 for a width of 200, but only 20 for 80,
  // where ((20 − 46)/50 + 1)·2 is 0.96. The height has to hold the effective depth, the cover and
  // half a bar, 155 + 36 + 5 = 196, with equality allowed.
  const Case cases[] = {
      {200, 200, 155, 10, 40, 40, 36, 3},  // floor(((80 − 46)/50 + 1)·2) = floor(3.36)
      {200, 190, 155, 10, 40, 40, 36, 0},  // 190 < 155 + 36 + 5
      {200, 196, 155, 10, 40, 40, 36, 3},  // the cover just fits
      {240, 300, 235, 10, 40, 40, 40, 4},  // ((100 − 50)/50 + 1)·2 exactly
      {80, 200, 155, 10, 40, 40, 36, 0},   // floor(0.96): not one bar
  };
  for (const auto& c : cases)
    EXPECT_EQ(CDataKentou::Cal_MaxHonsuu(c.b, c.h, c.d, c.phi, c.nuki, c.aki, c.kaburi), c.expected)
        << c.b << " " << c.h;
}

TEST_F(KentouTest, HorizontalMembersOnTheCollapse) {
  struct Case {
    const char* what;
    double s0, L1, lc, ly;
    int16_t n;
  };
  // Centres start at half the member width, 0.1 m, and go on by ly; one exactly at the end counts.
  // With lc 0.5 they are 0.1, 0.5 and 1.7. An lc of 0.3 equals 1.5 b and has no effect, otherwise
  // the third case would count two. On the arc, the centre at 0.1 lies before the start and is
  // left out.
  const Case cases[] = {
      {"centres 0.1, 1.3 and 2.5 on 2.5 m", 0, 2.5, 0, 1.2, 3},
      {"second member at 0.5, then 1.7", 0, 2.5, 0.5, 1.2, 3},
      {"lc not beyond 1.5 b is ignored", 0, 1.0, 0.3, 1.2, 1},
      {"arc from 1 m to 7 m: 1.3 to 6.1", 1, 6, 0, 1.2, 5},
      {"no spacing: the loop still ends", 0, 2.5, 0, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDataKentouKekka f = CDataKentou().KentouKekka[0];
    f.lc = c.lc;
    f.ly = c.ly;
    EXPECT_EQ(CDataKentou::Cal_WakuHonsuu(c.s0, c.L1, f), c.n);
  }
}

TEST_F(KentouTest, MemberMomentOfEachShape) {
  const CDataKentouKekka f0 = CDataKentou().KentouKekka[0];  // a copy: the study is a temporary
  // Shoulder, 2.5 m deep 1 m: n 3, H 2.165, α = atan(2.165/2.25) = 43.90°,
  // Wc 2.40 + 2.88, We 1.9·1.0·0.03·18 = 1.03, soil 23.38, W 29.69,
  // P = 0.25·29.69·sin α = 5.15, Pr = 5.15·sin(16.10°) = 1.43; M = Pr·L/3.
  const CDataKentou shoulder = Study(0);
  // The loads are rounded to hundredths on the way, but the moment itself is not: 1.43·2.5/3 is
  // about 1.192.
  EXPECT_DOUBLE_EQ(shoulder.Cal_MmaxNorikata(2.5, 1.0, f0), 1.43 * 2.5 / 3);
  // Arc of 6 m from 1 m below the shoulder, 1.5 m deep: n 5, We 2.70,
  // R 3.75, α = 2·asin(0.8) = 106.26°, segment 6.29·1.2·18 = 135.86,
  // W 138.56, P = 0.25·138.56·sin 60° = 30.00, Pr = 30·cos 36.87° = 24.00.
  const CDataKentou arc = Study(1);
  // The arc has its own moment factor, 4/(9√6) or about 0.181, which gives about 26.13 here. The
  // frame's own weight is not part of W for this shape.
  EXPECT_NEAR(arc.Cal_MmaxEnko(6, 1, 1.5, f0), 4 / (9 * std::sqrt(6.0)) * 24.0 * 6, 1e-12);
  // A chord shorter than twice the depth has no circle.
  EXPECT_EQ(arc.Cal_MmaxEnko(3.99, 1, 2.0, f0), kNoValue);
  // A chord of 4.0 at depth 2.0 is a half circle, the last one admitted. A depth of 0 has no
  // finite radius and also gives kNoValue.
  EXPECT_NE(arc.Cal_MmaxEnko(4.0, 1, 2.0, f0), kNoValue);
  EXPECT_EQ(arc.Cal_MmaxEnko(4.0, 1, 0, f0), kNoValue);
}

TEST_F(KentouTest, StudyOfTheStandardFrames) {
  // Frame 0: σsa·p·j·b·d² = 160·0.0046·0.897·4.805 = 3.172 kN·m governs
  // the concrete's ½·8·0.309·0.897·4.805 = 5.327; frame 1 (D13 × 2 = 253.4,
  // p 0.0036, k 0.279, j 0.907): 8.655 against 16.77.
  struct Case {
    const char* what;
    int16_t shape;
    std::size_t frame;
    double As, p, k, j, mmax;
    int16_t maxHonsuu;
    std::array<double, 4> L1;
  };
  // The section results depend on the frame alone and so repeat for both shapes. The resisting
  // moment is rounded down, 8.655 to 8.65. The lengths belong to the depths 0.5, 1.0, 1.5 and 2.0
  // m in that order.
  const Case cases[] = {
      {"shoulder, frame 0", 0, 0, 142.7, 0.0046, 0.309, 0.897, 3.17, 3, {15.09, 5.31, 3.39, 2.72}},
      {"shoulder, frame 1", 0, 1, 253.4, 0.0036, 0.279, 0.907, 8.65, 5, {22.37, 7.76, 4.60, 3.57}},
      // The deeper arcs fail at every chord the circle admits: 0.
      {"arc, frame 0", 1, 0, 142.7, 0.0046, 0.309, 0.897, 3.17, 3, {5.42, 2.18, 0, 0}},
      {"arc, frame 1", 1, 1, 253.4, 0.0036, 0.279, 0.907, 8.65, 5, {8.69, 2.97, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CDataKentou d = Study(c.shape);
    // The study is const: Cal_KekkaLine reads its conditions and writes into the frame passed to
    // it, here a copy.
    CDataKentouKekka f = d.KentouKekka[c.frame];
    d.Cal_KekkaLine(f);
    EXPECT_EQ(f.TekkinRyo, c.As);
    EXPECT_EQ(f.p, c.p);
    EXPECT_EQ(f.k, c.k);
    EXPECT_EQ(f.j, c.j);
    EXPECT_EQ(f.MmaxBase, c.mmax);
    EXPECT_EQ(f.MaxHonsuu, c.maxHonsuu);
    for (std::size_t i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(f.L1[i], c.L1[i], 1e-9);
      // A length of 0 means that no trial held, so there is no moment to compare with the limit.
      if (c.L1[i] > 0) {
        // The largest length that holds: the next hundredth fails.
        EXPECT_LE(Moment(d, f.L1[i], d.L2[i], f), f.MmaxBase);
        EXPECT_GT(Moment(d, f.L1[i] + 0.01, d.L2[i], f), f.MmaxBase);
      }
      // For the shoulder, the height follows from the length along the slope: 15.09·sin 60° gives
      // 13.07. The arc has no such height.
      if (c.shape == 0)
        EXPECT_EQ(f.H1[i], vb::RoundByPattern(f.L1[i] * std::sin(60 * Pi / 180), "0.00"));
      else
        EXPECT_EQ(f.H1[i], kNoValue);
    }
  }
}

// 10000 is a marker for a collapse that never governs, not a length, and comes without a height. 0
// means that even the shortest trial fails; the shoulder then has height 0, while the arc's height
// stays unset as usual.
TEST_F(KentouTest, StudyTellsNothingFromEverything) {
  struct Case {
    const char* what;
    std::function<void(CDataKentou&)> change;
    double L1;
    double H1;
  };
  const std::vector<Case> cases = {
      {"weightless collapse: 100 m and more",
       [](auto& d) {
         d.DokaiW = d.WakuW = d.TumeW = 0.0001;
       },
       10000, kNoValue},
      // σsa so small that the section resists nothing while a very heavy
      // soil loads the member already at 0.01 m.
      {"fails at 0.01 m",
       [](auto& d) {
         d.Hippari = 0.0001;
         d.DokaiW = 100000;
       },
       0, 0},
      {"arc failing at every admitted chord",
       [](auto& d) {
         d.senHoukai = 1;
         d.Hippari = 0.0001;
       },
       0, kNoValue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDataKentou d = Study(0);
    c.change(d);
    CDataKentouKekka f = d.KentouKekka[0];
    d.Cal_KekkaLine(f);
    // Index 3 is the deepest collapse, 2.0 m.
    EXPECT_EQ(f.L1[3], c.L1);
    EXPECT_EQ(f.H1[3], c.H1);
  }
}

// Inputs are needed in two steps: the bar limit takes only the member and its bar, while the
// moments and lengths also need the conditions that apply to the chosen shape and filling option.
TEST_F(KentouTest, StudyNeedsItsInputs) {
  struct Case {
    const char* what;
    std::function<void(CDataKentou&, CDataKentouKekka&)> change;
    bool maxHonsuu;  // the bar count is still given
    bool section;
  };
  const std::vector<Case> cases = {
      {"no member width", [](auto&, auto& f) { f.bb = kNoValue; }, false, false},
      {"bar row outside the table", [](auto&, auto& f) { f.TekkinNo = 12; }, false, false},
      {"empty bar row",
       [](auto&, auto& f) {
         // Row 11 is within the table but emptied here. The table is global, so the loop loads the
         // default settings again for each case.
         f.TekkinNo = 11;
         KikakuTekkin[11] = TekkinKikaku{};
       },
       false, false},
      {"no slope angle", [](auto& d, auto&) { d.Thita = kNoValue; }, true, false},
      {"no filling thickness", [](auto&, auto& f) { f.TumeH = kNoValue; }, true, false},
      {"no filling thickness, filling not considered",
       [](auto& d, auto& f) {
         f.TumeH = kNoValue;
         d.senTume = 0;
       },
       true, true},
      {"arc without its distance",
       [](auto& d, auto&) {
         d.senHoukai = 1;
         d.L3 = kNoValue;
       },
       true, false},
      {"arc needs no frame weight",
       [](auto& d, auto&) {
         // The frame weight enters only the shoulder's load, so the arc can be calculated without
         // it.
         d.senHoukai = 1;
         d.WakuW = kNoValue;
       },
       true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    IniModule::SetDefaultSettings();
    CDataKentou d = Study(0);
    CDataKentouKekka f = d.KentouKekka[0];
    c.change(d, f);
    // Results of an earlier run must not survive.
    f.MmaxBase = 99;
    f.L1.fill(99);
    d.Cal_KekkaLine(f);
    EXPECT_EQ(f.MaxHonsuu != kNoValueInt16, c.maxHonsuu);
    EXPECT_EQ(f.MmaxBase != kNoValue, c.section);
    EXPECT_EQ(f.L1[0] != kNoValue, c.section);
  }
  CDataKentouKekka f = Study(0).KentouKekka[0];
  // The standard frame has room for 3 bars, so 4 is over the limit. MaxHonsuuOver compares with
  // MaxHonsuu, which Cal_KekkaLine has to fill first.
  f.TekkinHonsuu = 4;
  Study(0).Cal_KekkaLine(f);
  EXPECT_TRUE(f.MaxHonsuuOver());
}

}  // namespace

// Member checks of the catalogue frames: soil-crete and easy-shelf
// capacities against the design moment, and the RT frame's limit-state
// verification with its catalogue bars. Expected figures by hand from the
// formulas and the built-in catalogue rows.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "core/catalogue/easy_shelf_catalogue.h"
#include "core/catalogue/soil_crete_catalogue.h"
#include "core/design_case.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"

namespace {

constexpr double kNone = kNoValue;

// The catalogue tables are process-wide: they are given back as they were.
class CatalogueCheckTest : public ::testing::Test {
 public:
  // The constructor runs once per test, while SetUp may run many times. Saving here keeps the
  // tables as they were before the test, not as an earlier case left them.
  CatalogueCheckTest()
      : savedSoilWaku(SoilCreteWaku), savedSoilTairyoku(SoilCreteTairyoku), savedShelf(EasyShelfKikaku) {}
  // Runs after TearDown, so putting the tables back is the last thing a test does.
  ~CatalogueCheckTest() override {
    SoilCreteWaku = savedSoilWaku;
    SoilCreteTairyoku = savedSoilTairyoku;
    EasyShelfKikaku = savedShelf;
  }

  // Also run again by the table tests, case by case.
  void SetUp() override {
    // The reset comes first and the defaults are filled in on top of it. Refilling both catalogues
    // also undoes a row that the previous case edited.
    ResetSharedState();
    IniModule::SetDefaultSettings();
    IniFile::SetDefaultSoilCrete();
    IniFile::SetDefaultEasyShelf();
    // Pi is an assignable variable here, not a constant, so the fixture has to give it its value.
    Pi = 4.0 * std::atan(1.0);
    nori.InitData();
  }
  void TearDown() override { ResetSharedState(); }

  // Returns a reference, so tests can plant old results before a calculation as well as read the
  // new ones.
  CDataKekkaKaniFukituke& Result() { return nori.DataKekka().KekkaKaniFukituke; }

  CNoriBase nori;

 private:
  decltype(SoilCreteWaku) savedSoilWaku;
  decltype(SoilCreteTairyoku) savedSoilTairyoku;
  decltype(EasyShelfKikaku) savedShelf;
};

// Frame type 1 (row 3 positive, row 4 negative bending): gf 1.2, gi 1.2,
// Mud 4.18 and Mr 2.84 positive, 2.7 and 1.77 negative.
TEST_F(CatalogueCheckTest, SoilCreteCapacityAgainstTheDesignMoment) {
  struct Case {
    const char* what;
    int16_t caseNo;
    int16_t syousa;
    double Mmax;
    // Edits a catalogue row for this case alone; asIs leaves the defaults.
    std::function<void()> catalogue;
    double Md, Mud, Mr, MSyousa;
    int16_t MHantei;
  };
  auto asIs = [] {};
  // In MHantei, -1 is a pass and 0 a failure. The two methods treat the limit differently: under
  // allowable stress a moment equal to Mr = 2.84 fails, while a limit-state ratio of exactly 1
  // passes (1.2 x 3.0 / 3.6). A zero in the catalogue counts as missing and leaves only the
  // figures that need it without a value: without the load factor there is no Md but still Mud,
  // without the structure factor only the ratio is absent. An unfinished check gives 0, not a
  // pass.
  const std::vector<Case> cases = {
      {"allowable stress, below the capacity", 3, 1, 2.83, asIs, kNone, kNone, 2.84, kNone, -1},
      {"allowable stress, equal to the capacity", 3, 1, 2.84, asIs, kNone, kNone, 2.84, kNone, 0},
      {"allowable stress, above", 3, 1, 3.0, asIs, kNone, kNone, 2.84, kNone, 0},
      {"allowable stress, negative bending", 4, 1, 1.7, asIs, kNone, kNone, 1.77, kNone, -1},
      // Md = 2.5 x 1.2 = 3.00; 1.2 x 3 / 4.18 = 0.861.
      {"limit state, passes", 3, 0, 2.5, asIs, 3.0, 4.18, kNone, 0.861, -1},
      {"limit state, just passes", 3, 0, 2.9, asIs, 3.48, 4.18, kNone, 0.999, -1},
      {"limit state, fails", 3, 0, 3.0, asIs, 3.6, 4.18, kNone, 1.033, 0},
      {"limit state, ratio exactly 1", 3, 0, 2.5, [] { SoilCreteTairyoku[3].Mud = 3.6; }, 3.0, 3.6, kNone, 1.0, -1},
      // 1.2 x 2.4 / 2.7 = 1.067.
      {"limit state, negative bending", 4, 0, 2.0, asIs, 2.4, 2.7, kNone, 1.067, 0},
      {"limit state, row without capacity", 3, 0, 2.5, [] { SoilCreteTairyoku[3].Mud = 0; }, 3.0, kNone, kNone,
       kNone, 0},
      {"allowable stress, row without capacity", 3, 1, 0.5, [] { SoilCreteTairyoku[3].Mr = 0; }, kNone, kNone,
       kNone, kNone, 0},
      {"limit state, zero structure factor", 3, 0, 2.5, [] { SoilCreteTairyoku[3].Ganmai = 0; }, 3.0, 4.18, kNone,
       kNone, 0},
      {"limit state, zero load factor", 3, 0, 2.5, [] { SoilCreteTairyoku[3].Ganmaf = 0; }, kNone, 4.18, kNone,
       kNone, 0},
      {"frame type not in the catalogue", 3, 0, 2.5, [] { SoilCreteTairyoku[3].KikakuTypeIndex = 9;
                                                          // Both bending rows of type 1 are renumbered, so the
                                                          // lookup finds no row for the frame and not even Md
                                                          // is set.
                                                          SoilCreteTairyoku[4].KikakuTypeIndex = 9; },
       kNone, kNone, kNone, kNone, 0},
      {"no moment", 3, 0, kNone, asIs, kNone, kNone, kNone, kNone, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    KouhouType = kKouhouSoilCrete;
    // The case number chooses the bending direction: 3 reads the positive row, 4 the negative one.
    CurNoriNo = c.caseNo;
    CurSyousaType = c.syousa;
    // Must follow SetUp, which refills the tables and would wipe out the edit.
    c.catalogue();
    nori.DataNoriwaku().KaniFrameIDKikakuNo = 1;
    nori.DataMmtSdr().Mmax = c.Mmax;
    Result().MHantei = -1;  // left by an earlier check
    Result().MTate = 1.0;
    nori.DataKekka().Cal_KekkaSoilCrete(nori.DataNoriwaku(), nori.DataMmtSdr());
    // These comparisons allow only a few units in the last place, so the code has to round its
    // figures itself: 3.6 / 4.18 is 0.86124 and must be stored as 0.861.
    EXPECT_DOUBLE_EQ(Result().Md, c.Md);
    EXPECT_DOUBLE_EQ(Result().Mud, c.Mud);
    EXPECT_DOUBLE_EQ(Result().Mr, c.Mr);
    EXPECT_DOUBLE_EQ(Result().MSyousa, c.MSyousa);
    EXPECT_EQ(Result().MHantei, c.MHantei);
    // MTate is the capacity that the easy-shelf check fills in. The planted 1.0 has to go, or it
    // would stand beside soil-crete results.
    EXPECT_EQ(Result().MTate, kNone);
    TearDown();
  }
}

// Frame type "Bタイプ" (row 2): 0.307 kN m positive, 0.562 negative.
TEST_F(CatalogueCheckTest, EasyShelfCapacityOfTheCasesBendingDirection) {
  struct Case {
    const char* what;
    int16_t caseNo;
    int16_t listIndex;
    double TateMmax;
    std::function<void()> catalogue;
    double MTate;
    int16_t hantei;
  };
  auto asIs = [] {};
  // Here a moment equal to the capacity passes, unlike the allowable stress check for soil-crete.
  // Case 3 uses the positive capacity and case 1 the negative; case 2 has none and fails however
  // small the moment is.
  const std::vector<Case> cases = {
      {"case 3 at the capacity", 3, 1, 0.307, asIs, 0.307, -1},
      {"case 3 above", 3, 1, 0.31, asIs, 0.307, 0},
      {"case 1 negative bending", 1, 1, 0.5, asIs, 0.562, -1},
      {"case 2 has no capacity", 2, 1, 0.1, asIs, kNone, 0},
      {"no moment", 3, 1, kNone, asIs, kNone, 0},
      {"row without capacity", 1, 1, 0.1, [] { EasyShelfKikaku[2].MomentFu = 0; }, kNone, 0},
      {"row outside the table", 3, 8, 0.1, asIs, kNone, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    KouhouType = kKouhouEasyShelf;
    CurNoriNo = c.caseNo;
    c.catalogue();
    // The list index counts from 0 and the table rows from 1, so index 1 means row 2. Index 8
    // leads past the table and must give a failure, not a read out of bounds.
    nori.DataNoriwaku().KaniFrameKikakuListIndex = c.listIndex;
    nori.DataMmtSdr().TateMmax = c.TateMmax;
    // Both verdicts start as passes, so the cases that expect 0 show that each one is rewritten.
    Result().MTateHantei = Result().TotalHantei = -1;
    nori.DataKekka().Cal_KekkaEasyShelf(nori.DataNoriwaku(), nori.DataMmtSdr());
    EXPECT_DOUBLE_EQ(Result().MTate, c.MTate);
    EXPECT_EQ(Result().MTateHantei, c.hantei);
    // The moment is the only check of this frame, so the total follows its verdict.
    EXPECT_EQ(Result().TotalHantei, c.hantei);
    TearDown();
  }
}

// --- RT frame --------------------------------------------------------------------

// Section "RTⅣ型S": b 220, h 250, d 195, two D13 (253.4 mm2), D10 stirrups in
// two legs 200 apart; f'ck 18 and the RT frame's own factors; Mmax 3.0 kN m,
// Smax 44 kN.
class RTFrameCheckTest : public CatalogueCheckTest {
 public:
  void SetUp() override {
    // The base must run first: it resets the shared state and initialises nori, which would
    // discard the values set below.
    CatalogueCheckTest::SetUp();
    KouhouType = kKouhouRTFrame;
    CDataNoriwaku& w = nori.DataNoriwaku();
    w.RTFrameData().InitData();
    CDataRTFrameItem& item = w.RTFrameData().AddNew();
    item.KikakuNo = 1;
    item.b1 = 200, item.b2 = 500, item.h = 250, item.b = 220, item.d = 195;
    item.kaburi = 47;
    item.SyuTekkin = 1, item.SyuSDtype = 1, item.SyuHonsuu = 2;
    item.IsStarwrap = kTrue;
    item.StarTekkin = 0, item.StarSDtype = 0, item.StarHonsuu = 2, item.StarPich = 200;
    // Selects the only section of the list; the selection counts from 1.
    w.RTFrameSelectIndex = 1;
    w.ly = w.lx = 2.0;
    // Repeats the height and effective depth of the section, so the frame and its catalogue entry
    // agree.
    w.hy = 250;
    w.dy = 195;
    w.MinKaburi = 47;
    // The cases with bolts need this width; without it their verification is not carried out at
    // all.
    w.Hakonuki = 100;

    CDataStarrap& s = nori.DataStarrap();
    // The computed stirrup spacing is held to steps of Marume, here 25 mm, with 100 and 300 as the
    // limits.
    s.IsStarrap = kTrue, s.StarrapNo = 0, s.Honsuu = 2, s.KankakuMin = 100, s.KankakuMax = 300, s.Marume = 25;

    CDataSeinouKeisuu& k = nori.DataSeinouKeisuu();
    k.fck = 18, k.fyk = 345, k.fwyk = 295, k.Es = 200, k.Ec = 22, k.GanmaS = 1;
    // The factor arrays are numbered from 1, so index 0 is filled with the marker. In Ganmaf,
    // entry 1 belongs to the ultimate state and turns Mmax 3.0 into a design moment of 3.6; entry
    // 2 belongs to serviceability.
    k.GanmaC = {kNone, 1.3, 1.0};
    k.Ganmab = {kNone, 1.15, 1.3, 1.1, 1.3, 1.0};
    k.Ganmaa = {kNone, 1.0, 1.0};
    k.Ganmaf = {kNone, 1.2, 1.0};
    k.Ganmai = {kNone, 1.2, 1.0};
    k.TateMd[2] = 3.0;  // serviceability actions from elsewhere
    k.TateVpd[2] = 44.0;

    nori.DataMmtSdr().Mmax = 3.0;
    nori.DataMmtSdr().Smax = 44.0;
  }

  // Reads CurSyousaType at the moment of the call. DataSeinouKeisuu is both input and output: the
  // factors are read from it, and the factored actions are written back into TateMd and its
  // neighbours.
  void Calculate() {
    nori.DataKekka().Cal_KekkaRTFrame(nori.DataNoriwaku(), nori.DataMmtSdr(), nori.DataSeinouKeisuu(),
                                      nori.DataStarrap(), nori.DataKyodo(), CurSyousaType);
  }
  CDataKekkaLineSeinou& Line() { return nori.DataKekka().TateInsKekkaLineSeinou; }
};

// Mu = 15.58, Mud = 15.58 / 1.15 = 13.55, gi Md / Mud = 1.2 x 3.6 / 13.55 = 0.32.
TEST_F(RTFrameCheckTest, FrameOnlyCaseVerifiesBendingWithTheCatalogueBars) {
  // Case 3 verifies bending only, so neither the shear action nor the stirrups may be touched.
  CurNoriNo = 3;
  nori.DataSeinouKeisuu().TateVpd[1] = 99;  // not an action of this case
  Calculate();
  const CDataSeinouKeisuu& k = nori.DataSeinouKeisuu();
  EXPECT_DOUBLE_EQ(k.TateMDash[1], 3.6);
  EXPECT_DOUBLE_EQ(k.TateMd[1], 3.6);
  EXPECT_DOUBLE_EQ(k.TateVpd[1], 99);
  // Bar number and count come from SyuTekkin and SyuHonsuu of the section, not from a search for
  // suitable bars.
  EXPECT_EQ(Line().Tekkin.TekkinNo, 1);
  EXPECT_EQ(Line().Tekkin.Honsuu, 2);
  EXPECT_EQ(Line().Tekkin.MaxHonsuu, 2);
  // 253.4 / (220 x 195) = 0.005907, kept to five decimals.
  EXPECT_DOUBLE_EQ(Line().p, 0.00591);
  EXPECT_DOUBLE_EQ(Line().Mud, 13.55);
  EXPECT_DOUBLE_EQ(Line().GanmaiM, 0.32);
  EXPECT_EQ(Line().GanmaiMHantei, kHanteiOK);
  EXPECT_DOUBLE_EQ(Line().C, 47);
  // No shear part: the catalogue's stirrups stay as they are.
  EXPECT_EQ(Line().GanmaiV1Hantei, kHanteiNone);
  EXPECT_EQ(Line().Vcd[1], kNone);
  EXPECT_EQ(Line().Starrap.TekkinNo, 0);
  EXPECT_EQ(Line().Starrap.Honsuu, 2);
  EXPECT_DOUBLE_EQ(Line().Starrap.Kankaku, 200);
}

// Vpd = 44 x 1.2 = 52.8; Vcd = 1.5 x 0.84 x 0.48 x 220 x 195 / 1.3 = 19.96;
// s = 142.7 x 295 x 169.6 / (1.1 (1.2 x 52.8 - 19.96) 1000) = 149 -> 125 by
// the 25 mm step.
TEST_F(RTFrameCheckTest, RockBoltCaseReplacesTheCatalogueSpacingByTheComputedOne) {
  CurNoriNo = 4;
  Calculate();
  const CDataSeinouKeisuu& k = nori.DataSeinouKeisuu();
  EXPECT_DOUBLE_EQ(k.TateVDash[1], 52.8);
  EXPECT_DOUBLE_EQ(k.TateVpd[1], 52.8);
  EXPECT_EQ(Line().Tekkin.TekkinNo, 1);
  EXPECT_EQ(Line().Tekkin.Honsuu, 2);
  EXPECT_DOUBLE_EQ(Line().Vcd[1], 19.96);
  // The computed 149 goes down to the next step of 25, because rounding up to 150 would give less
  // shear reinforcement than required. The 125 lies within 100 and 300 and replaces the 200 of the
  // catalogue.
  EXPECT_DOUBLE_EQ(Line().Starrap.Kankaku, 125);
  // Concrete and stirrups together, with the rounded spacing: 142.7 x 295 x 169.6 / (125 x 1.1 x
  // 1000) = 51.92, plus 19.96.
  EXPECT_DOUBLE_EQ(Line().Vyd, 71.88);
  EXPECT_DOUBLE_EQ(Line().GanmaiV1, 0.89);
  EXPECT_EQ(Line().GanmaiV1Hantei, kHanteiOK);
}

// The section gives no width over its bars: no bar spacing and no crack
// width, rather than figures from a negative spacing.
TEST_F(RTFrameCheckTest, AnchorCaseLeavesTheCrackWidthWithoutAValue) {
  CurNoriNo = 5;
  Calculate();
  EXPECT_DOUBLE_EQ(Line().GanmaiM, 0.32);
  EXPECT_NE(Line().Sigmase, kNone);  // the serviceability part did run
  // The gap passes down the chain: without cs there is no W, without W no ratio, and so no verdict
  // and no sign. The bending result above is not affected.
  EXPECT_EQ(Line().cs, kNone);
  EXPECT_EQ(Line().W, kNone);
  EXPECT_EQ(Line().GanmaiW, kNone);
  EXPECT_EQ(Line().GanmaiWHantei, kHanteiNone);
  EXPECT_EQ(Line().GanmaiWFugou, "");
  EXPECT_EQ(Line().CanHaiti, kFalse);
}

TEST_F(RTFrameCheckTest, IncompleteInputLeavesTheLineReset) {
  struct Case {
    const char* what;
    int16_t caseNo;
    std::function<void(CNoriBase&)> change;
  };
  // Each change removes one input that its case needs. The anchor row lacks only a serviceability
  // factor, yet the bending result must be absent as well, so no partly filled line is left
  // behind.
  const std::vector<Case> cases = {
      {"no moment", 3, [](CNoriBase& n) { n.DataMmtSdr().Mmax = kNoValue; }},
      {"no box-out in a bolt case", 4, [](CNoriBase& n) { n.DataNoriwaku().Hakonuki = kNoValueInt16; }},
      {"no concrete strength", 3, [](CNoriBase& n) { n.DataSeinouKeisuu().fck = kNoValue; }},
      {"no serviceability factors in an anchor case", 5,
       [](CNoriBase& n) { n.DataSeinouKeisuu().Ganmab[5] = kNoValue; }},
      {"selection beyond the section list", 3, [](CNoriBase& n) { n.DataNoriwaku().RTFrameSelectIndex = 7; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    CurNoriNo = c.caseNo;
    // Applied after SetUp, which would otherwise fill the removed input in again.
    c.change(nori);
    Line().GanmaiM = 5.0;  // from an earlier verification
    Line().Tekkin.TekkinNo = 3;
    // A completed run would store 3.6 here, so an unchanged 99 shows that the calculation stopped
    // before writing its actions.
    nori.DataSeinouKeisuu().TateMd[1] = 99;
    // The selection of 7 in a list with one section must end quietly like the other gaps, not as
    // an exception.
    EXPECT_NO_THROW(Calculate());
    EXPECT_EQ(Line().GanmaiM, kNone);
    EXPECT_EQ(Line().Tekkin.TekkinNo, 3) << "the bars are kept";
    EXPECT_DOUBLE_EQ(nori.DataSeinouKeisuu().TateMd[1], 99);
    TearDown();
  }
}

TEST_F(RTFrameCheckTest, DiscardsTheChosenLinesWhenTheMarkAsks) {
  CurNoriNo = 3;
  CDataKekka& kekka = nori.DataKekka();
  kekka.TateInsKekkaLine.TekkinNo = 4;
  kekka.YokoInsKekkaLine.TekkinNo = 4;

  // The mark is not set yet, so an ordinary calculation leaves the chosen lines alone.
  Calculate();
  EXPECT_EQ(kekka.TateInsKekkaLine.TekkinNo, 4);

  InsKekkaDirtyFlag = kTrue;
  Calculate();
  // The mark is used up by the calculation that acts on it; otherwise each later one would discard
  // the lines again.
  EXPECT_EQ(InsKekkaDirtyFlag, kFalse);
  EXPECT_EQ(kekka.TateInsKekkaLine.TekkinNo, kNoValueInt16);
  // Only the Tate line is discarded; the Yoko line keeps its choice.
  EXPECT_EQ(kekka.YokoInsKekkaLine.TekkinNo, 4);
  EXPECT_EQ(Line().Tekkin.TekkinNo, 1) << "the catalogue bars after the reset";
}

}  // namespace

/*
 * Pins the allowable-stress design to hand-worked numbers, first through the static steps of
 * CDataKekka (bars per row, stirrup spacing, one trial line, its check), then through whole runs
 * of Cal_Kekka. Direct calls to Cal_KekkaLine take the moment in N mm and the shear in N, while
 * the fixture's force data are in kN m and kN. The case number, the dirty flags and the
 * stale-choice flag are globals, so a test sets them before the run; they decide which directions
 * and which of the two designs are computed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/data/data_kekka.h"
#include "tests/core/member_design_fixture.h"

namespace {

using AllowableStressTest = MemberDesignTest;

// Half of l1, less one bar and half the free width, is divided by the bar pitch: 300 / 2 - 13 =
// 137 over 40 + 13 = 53. The result is cut, not rounded, to whole bars. The depth must also hold
// d, half a bar and the cover: 235 + 6.5 + 40 = 281.5 fits, 281 gives 0. Missing input gives 0 as
// well, not kNoValue.
TEST_F(AllowableStressTest, MostBarsThatFitOneRow) {
  struct Case {
    const char* what;
    double l1, h, d, phi;
    int16_t Nuki, Aki, kaburi;
    int16_t expected;
  };
  const Case cases[] = {
      {"(137 / 53 + 1) x 2 = 7.17", 300, 300, 235, 13, 0, 40, 40, 7},
      {"free width 40: (64 / 56 + 1) x 2 = 4.29", 200, 300, 235, 16, 40, 40, 40, 4},
      {"h exactly d + phi / 2 + cover", 300, 281.5, 235, 13, 0, 40, 40, 7},
      {"too shallow for the bar", 300, 281, 235, 13, 0, 40, 40, 0},
      {"no l1", kNoValue, 300, 235, 13, 0, 40, 40, 0},
      {"no bar", 300, 300, 235, kNoValue, 0, 40, 40, 0},
      {"no free width", 300, 300, 235, 13, kNoValueInt16, 40, 40, 0},
      {"box-out wider than the row", 60, 300, 235, 13, 100, 40, 40, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CDataKekka::Cal_MaxHonsuuSeinou(c.l1, c.h, c.d, c.phi, c.Nuki, c.Aki, c.kaburi), c.expected);
  }
}

TEST_F(AllowableStressTest, StirrupSpacingIsLimitedAndRoundedToTheStep) {
  struct Case {
    double required;
    int16_t isMaxd;
    double expected;
  };
  // The maximum of 300 is applied first, then the step of 25. A required 20 is below both the step
  // and the fixture's minimum of 100 and comes back unchanged, so a result need not be a multiple
  // of the step or reach the minimum.
  const Case cases[] = {
      {137, 0, 125}, {20, 0, 20}, {480, 0, 300}, {300, 0, 300},
      {480, -1, 225},  // limited to d = 235, then down to a multiple of 25
      {kNoValue, 0, kNoValue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.required);
    CDataStarrap s = nori.DataStarrap();
    s.IsMaxd = c.isMaxd;
    EXPECT_EQ(CDataKekka::Cal_Kankaku(c.required, 235, s), c.expected);
  }
}

TEST_F(AllowableStressTest, FreeWidthIsTheClearSpacingInTheCasesWithoutBoxOuts) {
  struct Case {
    int16_t caseNo;
    int16_t expected;
  };
  const Case cases[] = {{0, 40}, {1, 40}, {2, 40}, {3, 40}, {10, 40}, {22, 40}, {23, 40}, {4, 65}, {5, 65}, {17, 65}};
  for (const auto& c : cases) {
    // GetHakonuki takes no case number and reads this global, so it must be set before the call.
    CurNoriNo = c.caseNo;
    EXPECT_EQ(CDataKekka::GetHakonuki(65, 40), c.expected) << c.caseNo;
  }
}

// D16 x 3 in 300 x 300, d 235, l1 200 under 20 kN m and 40 kN, by hand:
// As = 595.8, p = 0.0085, k = 0.393, j = 0.869, m = 23.12,
// s = 20e6 / (595.8 x 0.869 x 235) = 164.378 -> 164.4, c = 7.111 -> 7.12,
// t = 40000 / (300 x 0.869 x 235) = 0.6529 -> 0.653 > 0.39: stirrups;
// bond 40000 / (50 x 3 x 0.869 x 235) x 0.5 = 0.6529 -> 0.66;
// Aw = 142.7, Sc = 11946.6 -> 11947, Sv = 28053,
// spacing 142.7 x 180 x 235 x 0.869 / 28053 = 186.98 -> 186 -> 175;
// anchorage 180 x 16 / 6.4 = 450.
TEST_F(AllowableStressTest, OneTrialLineByHand) {
  CDataKekkaLine line;
  line.TekkinNo = 2;
  line.TekkinHonsuu = 3;
  CDataKekka::Cal_KekkaLine(line, 200, 300, 300, 235, 40, 20e6, 40e3, nori.DataKyodo(), nori.DataStarrap(), 40, 40,
                            kTrue);
  EXPECT_EQ(line.MaxHonsuu, 4);
  EXPECT_EQ(line.TekkinRyo, 595.8);
  EXPECT_EQ(line.p, 0.0085);
  EXPECT_EQ(line.k, 0.393);
  EXPECT_EQ(line.j, 0.869);
  EXPECT_EQ(line.M, 23.12);
  // Stresses are rounded up (7.111 becomes 7.12) and the spacing down, so rounding cannot turn a
  // failing line into a passing one.
  EXPECT_EQ(line.Hippari, 164.4);
  EXPECT_EQ(line.Assyuku, 7.12);
  EXPECT_EQ(line.Sendan, 0.653);
  // Shear and bond share the raw value 0.6529 here, because half the shear on a perimeter of 150
  // equals the full shear on a width of 300. Only the number of decimals kept tells them apart.
  EXPECT_EQ(line.futyaku, 0.66);
  EXPECT_EQ(line.StarrapNo, 0);
  EXPECT_EQ(line.StarrapHonsuu, 2);
  EXPECT_EQ(line.StarrapTekkinRyo, 142.7);
  // Half of what the concrete carries at the allowable shear, 0.39 x 300 x 235 x 0.869 / 2; Sv is
  // the rest of the 40000 N.
  EXPECT_EQ(line.Sc, 11947);
  EXPECT_EQ(line.Sv, 28053);
  EXPECT_EQ(line.KankakuPure, 186);
  EXPECT_EQ(line.Kankaku, 175);
  EXPECT_EQ(line.ld, 450);
  EXPECT_EQ(line.TekkinKei(), 16);
  // Required area 20e6 / (180 x 7/8 x 235) = 540.36 -> 540.4.
  const double As1 = CDataKekka::Cal_HituyoTekkinRyo(180, 20e6, 235);
  EXPECT_EQ(As1, 540.4);
  // The shear of 0.653 is above 0.39, yet the line passes: with stirrups allowed by the last
  // argument, excess shear is no failure.
  EXPECT_EQ(CDataKekka::Check_KekkaLine(line, As1, nori.DataKyodo(), kTrue), kTrue);
  line.TekkinHonsuu = 2;  // 397.2 mm2 is below the required area
  // Two bars fail in tension as well: even with the full depth as lever arm, 20e6 / (397.2 x 235)
  // = 214 exceeds 180.
  CDataKekka::Cal_KekkaLine(line, 200, 300, 300, 235, 40, 20e6, 40e3, nori.DataKyodo(), nori.DataStarrap(), 40, 40, 0);
  EXPECT_EQ(CDataKekka::Check_KekkaLine(line, As1, nori.DataKyodo(), kTrue), kFalse);
}

TEST_F(AllowableStressTest, ShearAtTheAllowableStressNeedsNoStirrups) {
  CDataKyodo kyodo = nori.DataKyodo();
  // Otherwise the shear is also divided by j, and 27495 N would give about 0.449 instead of the
  // limit itself.
  kyodo.senSendanOuryoku = 1;  // average shear over b d
  struct Case {
    const char* what;
    double Smax;
    int16_t isStarrap;
    bool stirrups;
    int16_t passes;
  };
  // 27495 N / (300 x 235) = 0.39 exactly; the bond then carries the full
  // shear: 27495 / (50 x 3 x 0.869 x 235) = 0.8976 -> 0.90.
  const Case cases[] = {
      {"equal", 27495, kTrue, false, kTrue},
      {"above, stirrups", 40000, kTrue, true, kTrue},
      {"above, no stirrups", 40000, kFalse, false, kFalse},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDataStarrap s = nori.DataStarrap();
    s.IsStarrap = c.isStarrap;
    CDataKekkaLine line;
    line.TekkinNo = 2;
    line.TekkinHonsuu = 3;
    CDataKekka::Cal_KekkaLine(line, 200, 300, 300, 235, 40, 20e6, c.Smax, kyodo, s, 40, 40, kTrue);
    EXPECT_EQ(line.StarrapNo, c.stirrups ? 0 : kNoValueInt16);
    EXPECT_EQ(line.StarrapHonsuu, c.stirrups ? 2 : kNoValueInt16);
    if (c.Smax == 27495) {
      EXPECT_EQ(line.futyaku, 0.90);
    }
    // A spacing exists exactly when stirrups are placed. Shear that needs them while they are
    // switched off leaves the stirrup fields empty and fails the check.
    EXPECT_EQ(line.Kankaku == kNoValue, !c.stirrups);
    EXPECT_EQ(CDataKekka::Check_KekkaLine(line, 540.4, kyodo, c.isStarrap), c.passes);
  }
}

// A value a zero divisor left without a value fails its test instead of
// comparing as -1e308.
TEST_F(AllowableStressTest, AStressWithoutAValueNeverPasses) {
  CDataKekkaLine good;
  good.TekkinNo = 2;
  good.TekkinHonsuu = 3;
  CDataKekka::Cal_KekkaLine(good, 200, 300, 300, 235, 40, 20e6, 40e3, nori.DataKyodo(), nori.DataStarrap(), 40, 40,
                            kTrue);
  // The unchanged line has to pass, or the failures below would not show that the one emptied
  // field caused them.
  ASSERT_EQ(CDataKekka::Check_KekkaLine(good, 540.4, nori.DataKyodo(), kTrue), kTrue);
  // Shear belongs in this list although stirrups are allowed: a missing shear must not be taken
  // for one that stirrups can carry. The area would fail even by plain comparison, since -1e308 is
  // below the required area.
  const std::vector<std::pair<const char*, std::function<void(CDataKekkaLine&)>>> cases = {
      {"tension", [](auto& l) { l.Hippari = kNoValue; }},
      {"compression", [](auto& l) { l.Assyuku = kNoValue; }},
      {"shear", [](auto& l) { l.Sendan = kNoValue; }},
      {"bond", [](auto& l) { l.futyaku = kNoValue; }},
      {"area", [](auto& l) { l.TekkinRyo = kNoValue; }},
  };
  for (const auto& [what, change] : cases) {
    CDataKekkaLine line = good;
    change(line);
    EXPECT_EQ(CDataKekka::Check_KekkaLine(line, 540.4, nori.DataKyodo(), kTrue), kFalse) << what;
  }

  // Effective depth 0: no ratio, no stress, no required area. Compared as
  // -1e308 every value would pass.
  CDataKekkaLine flat;
  flat.TekkinNo = 2;
  flat.TekkinHonsuu = 3;
  CDataKekka::Cal_KekkaLine(flat, 200, 300, 300, 0, 40, 20e6, 40e3, nori.DataKyodo(), nori.DataStarrap(), 40, 40, 0);
  EXPECT_EQ(flat.p, kNoValue);
  EXPECT_EQ(flat.Hippari, kNoValue);
  const double As1 = CDataKekka::Cal_HituyoTekkinRyo(180, 20e6, 0);
  EXPECT_EQ(As1, kNoValue);
  EXPECT_EQ(CDataKekka::Check_KekkaLine(flat, As1, nori.DataKyodo(), kTrue), kFalse);
}

// The search stops at the first count that passes, otherwise at the last one tried, and that line
// keeps its computed stresses. Bars on a line therefore do not prove that it passes. The user
// limit cuts the count but not MaxHonsuu, and an odd limit of 5 ends even counting at 4. For D10
// with l1 260, (100 / 50 + 1) x 2 = 6 bars fit.
TEST_F(AllowableStressTest, SearchTriesEvenOrEveryCountUpToTheLimit) {
  struct Case {
    const char* what;
    int16_t evenNum;
    double by;
    double l1y;
    double Mmax;
    int16_t maxTekkin;
    std::size_t row;
    int16_t maxHonsuu;
    int16_t honsuu;
  };
  const Case cases[] = {
      // D16 needs three bars (two give 397.2 of 540.4 mm2).
      {"every count", 0, 300, 200, 20, kNoValueInt16, 2, 4, 3},
      {"even counts", 1, 300, 200, 20, kNoValueInt16, 2, 4, 4},
      // D10 in a wider member: six fit, none suffice for 60 kN m.
      {"up to what fits", 0, 400, 260, 60, kNoValueInt16, 0, 6, 6},
      {"user limit", 0, 400, 260, 60, 4, 0, 6, 4},
      {"even counts, user limit", 1, 400, 260, 60, 5, 0, 6, 4},
      // D51 is too thick for the cover: nothing fits.
      {"no bar fits", 0, 300, 200, 20, kNoValueInt16, 11, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    nori.DataNoriwaku().by = c.by;
    nori.DataNoriwaku().l1y = c.l1y;
    nori.DataNoriwaku().MaxTekkin = c.maxTekkin;
    nori.DataMmtSdr().Mmax = c.Mmax;
    Kekka().TekkinEvenNum = c.evenNum;
    // Each run clears the dirty flags, so they have to be raised again for every case.
    RunBothDesigns();
    const CDataKekkaLine& line = Kekka().TateKekkaLine[c.row];
    EXPECT_EQ(line.TekkinNo, static_cast<int16_t>(c.row));
    EXPECT_EQ(line.MaxHonsuu, c.maxHonsuu);
    EXPECT_EQ(line.TekkinHonsuu, c.honsuu);
    EXPECT_EQ(line.Hippari == kNoValue, c.honsuu == 0);
  }
}

// The chosen bar and count are input and stay; the rest is recomputed, which the stale ld of 1
// shows.
TEST_F(AllowableStressTest, ChosenLineIsRecomputedForItsOwnCount) {
  Kekka().TateInsKekkaLine.TekkinNo = 2;
  Kekka().TateInsKekkaLine.TekkinHonsuu = 3;
  Kekka().TateInsKekkaLine.ld = 1;
  RunBothDesigns();
  const CDataKekkaLine& chosen = Kekka().TateInsKekkaLine;
  EXPECT_EQ(chosen.TekkinHonsuu, 3);
  EXPECT_EQ(chosen.MaxHonsuu, 4);
  EXPECT_EQ(chosen.Hippari, 164.4);
  EXPECT_EQ(chosen.Kankaku, 175);
  EXPECT_EQ(chosen.ld, 450);
  EXPECT_EQ(Kekka().TateAs, 540.4);
  // Common section outside case 0: the vertical design covers both.
  EXPECT_EQ(Kekka().YokoAs, kNoValue);
  EXPECT_EQ(Kekka().YokoKekkaLine[2].TekkinNo, kNoValueInt16);
}

TEST_F(AllowableStressTest, MissingInputLeavesResetLines) {
  Kekka().TateInsKekkaLine.TekkinNo = 2;
  Kekka().TateInsKekkaLine.TekkinHonsuu = 3;
  Kekka().TateInsKekkaLine.Hippari = 99;
  Kekka().TateKekkaLine[4].TekkinNo = 4;
  Kekka().TateAs = 1;
  // One missing allowable stress is enough to stop the whole design, and old trial lines are
  // emptied instead of being left.
  nori.DataKyodo().futyaku = kNoValue;
  RunBothDesigns();
  EXPECT_EQ(Kekka().TateAs, kNoValue);
  EXPECT_EQ(Kekka().TateKekkaLine[4], CDataKekkaLine());
  EXPECT_EQ(Kekka().TateInsKekkaLine.TekkinNo, 2);  // the choice stays, its results go
  EXPECT_EQ(Kekka().TateInsKekkaLine.Hippari, kNoValue);
  EXPECT_EQ(CalcDirtyFlags[3][kDirtyKekkaOuryoku], 0);  // not retried until an input changes
}

TEST_F(AllowableStressTest, CaseZeroDesignsOnlyTheHorizontalMembers) {
  CurNoriNo = 0;
  // Markers for values the run must not touch: in case 0 the vertical lines are neither computed
  // nor reset, so they can hold results of an earlier case.
  Kekka().TateKekkaLine[2].TekkinNo = 7;
  Kekka().TateAs = 5;
  RunBothDesigns();
  EXPECT_EQ(Kekka().TateKekkaLine[2].TekkinNo, 7);
  EXPECT_EQ(Kekka().TateAs, 5);
  // Horizontal members with the common section: 10 kN m on d 235.
  EXPECT_EQ(Kekka().YokoAs, CDataKekka::Cal_HituyoTekkinRyo(180, 10e6, 235));
  // The required area is 270.2 mm2; one D16 has 198.6 and two have 397.2, so the search stops at
  // two.
  EXPECT_EQ(Kekka().YokoKekkaLine[2].TekkinHonsuu, 2);
}

TEST_F(AllowableStressTest, EachDesignRunsWhileItsFlagIsNonZero) {
  struct Case {
    int16_t ouryoku;
    int16_t seinou;
    bool ouryokuRuns;
    bool seinouRuns;
  };
  const Case cases[] = {{-1, 0, true, false}, {1, 0, true, false}, {0, -1, false, true}, {0, 0, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ouryoku * 10 + c.seinou);
    CDataKekka& k = Kekka();
    // Empties the lines of the previous case, so that a filled bar row below proves that the
    // design ran this time.
    k.InitData();
    CalcDirtyFlags[3][kDirtyKekkaOuryoku] = c.ouryoku;
    CalcDirtyFlags[3][kDirtyKekkaSeinou] = c.seinou;
    k.Cal_Kekka(nori.DataNoriwaku(), nori.DataMmtSdr(), nori.DataSeinouKeisuu(), nori.DataStarrap(),
                nori.DataKyodo(), 1);
    EXPECT_EQ(k.TateKekkaLine[2].TekkinNo != kNoValueInt16, c.ouryokuRuns);
    EXPECT_EQ(k.TateKekkaLineSeinou[2].Tekkin.TekkinNo != kNoValueInt16, c.seinouRuns);
    EXPECT_EQ(CalcDirtyFlags[3][kDirtyKekkaOuryoku], 0);
    EXPECT_EQ(CalcDirtyFlags[3][kDirtyKekkaSeinou], 0);
  }
}

TEST_F(AllowableStressTest, StaleChoiceIsDroppedBeforeTheDesigns) {
  CDataKekka& k = Kekka();
  k.TateInsKekkaLine.TekkinNo = 2;
  k.TateInsKekkaLine.TekkinHonsuu = 3;
  k.YokoInsKekkaLine.TekkinNo = 1;
  k.TateInsKekkaLineSeinou.Tekkin.TekkinNo = 2;
  k.YokoInsKekkaLineSeinou.Tekkin.TekkinNo = 2;
  // Raised when the choices no longer match the input. Cal_Kekka drops all four and lowers the
  // flag, so that a later choice survives the next run.
  InsKekkaDirtyFlag = kTrue;
  // Neither design runs: the choice still goes.
  k.Cal_Kekka(nori.DataNoriwaku(), nori.DataMmtSdr(), nori.DataSeinouKeisuu(), nori.DataStarrap(), nori.DataKyodo(),
              0);
  EXPECT_EQ(InsKekkaDirtyFlag, kFalse);
  EXPECT_EQ(k.TateInsKekkaLine, CDataKekkaLine());
  EXPECT_EQ(k.YokoInsKekkaLine, CDataKekkaLine());
  EXPECT_EQ(k.TateInsKekkaLineSeinou, CDataKekkaLineSeinou());
  EXPECT_EQ(k.YokoInsKekkaLineSeinou, CDataKekkaLineSeinou());
}

}  // namespace

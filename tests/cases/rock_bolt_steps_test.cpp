// The page leading of the rock-bolt cases 4, 6, 8, 11, 13, 15 and 19:
// recording pages and stages, the real stages where a flag matters. What
// they share with the ground-anchor cases is in bolt_and_anchor_steps_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "cases/stage_runner.h"
#include "cases/step_table.h"
#include "core/common/no_value_math.h"
#include "core/reference/reference_tables.h"
#include "tests/cases/step_fixture.h"
#include "tests/shell/sample_documents.h"

namespace {

using steptest::Log;

// The stages by their numbers in the rock-bolt chains.
std::string StageNo(Stage stage, int16_t = 0) {
  // A stage outside the ten of the rock-bolt chains falls through to its full name, so a wrong
  // stage in a chain shows up readably in the failing log comparison.
  switch (stage) {
    case Stage::Cal_Pr: return "1";
    case Stage::Cal_RockboltTpa: return "2";
    case Stage::Cal_KajyuHeiyouRock: return "3";
    case Stage::Cal_RockboltKyoyou: return "4";
    case Stage::Cal_LRock: return "5";
    case Stage::Cal_JibanShijiryokuNori: return "6";
    case Stage::Cal_MmtSdrHeiyou: return "7";
    case Stage::Cal_ShiatuOuryokudo: return "8";
    case Stage::Cal_Kekka: return "9";
    case Stage::Cal_KekkaSoilCrete: return "10";
    default: return StageName(stage);
  }
}

// One step of a list: what entering it from no page does, and what leaving
// it reads back.
struct StepCase {
  // The design method st is passed as both the old and the new one, so a row doesn't test a change
  // of method. In the rows, st 1 on step 9 of case 4 expects frmKyodo and st 0 expects
  // frmSeinouKeisuu.
  int16_t step;
  int16_t st;
  Log entering;
  std::string reading;  // empty: nothing is read back
};

// Stages and page calls land in the one log_ of the fixture, which is how a row can check that the
// stages run before the page is loaded and filled.
class RockSteps : public steptest::StepFixture {
 protected:
  // Enters each row's step from no page, then closes it with its edits.
  void Walk(CNoriBase& nori, const std::vector<StepCase>& rows) {
    // Each row starts and ends with no page open, so the rows don't depend on each other and a
    // list may skip steps or hold the same step twice with different design methods.
    for (const StepCase& c : rows) {
      SCOPED_TRACE("step " + std::to_string(c.step) + " design " + std::to_string(c.st));
      Clear();
      // Coming from -1, there is no page to read or unload, so the log holds just the stages and
      // the calls of the page entered.
      nori.ShowForm(-1, c.step, c.st, c.st, -1);
      EXPECT_EQ(log_, c.entering);
      Clear();
      // Going to -1 closes the page. The last argument -1 lets it be read back first, whereas 0
      // would drop its edits.
      nori.ShowForm(c.step, -1, c.st, c.st, -1);
      Log leaving;
      if (!c.reading.empty()) leaving.push_back(c.reading);
      // The form's name is taken from the "Show" entry, which is the last one except on step 0,
      // where the focus call follows it. There "Show frmGenba" is the last but one, and cutting
      // its first five characters leaves "frmGenba", hence "Unload frmGenba".
      const std::string& shown = c.step == 0 ? c.entering[c.entering.size() - 2] : c.entering.back();
      leaving.push_back("Unload " + shown.substr(5));  // the form of "Show frmX"
      leaving.push_back("UnloadSubForms");
      EXPECT_EQ(log_, leaving);
    }
  }

  // The constructor makes this object the stage runner and its destructor clears the runner again.
  // It keeps a reference to log_, which is valid because the base class is built before this
  // member.
  steptest::RecordingStages stages_{log_, &StageNo};
};

// The argument list is the same for frmKekka and frmKekkaSeinou, so the two result rows differ in
// their form alone.
const std::string kResult = "(Kekka, Noriwaku, Starrap, MmtSdr, Seinou, Kyodo)";

// Steps 9 and 11 each have two rows because the design method picks their form. The chains are
// compared in order: the result step runs stage 8 straight after 3 and before 4, although the
// numbers suggest otherwise.
TEST_F(RockSteps, StraightCaseSprayedFrameRunsEachPagesChainAndFillsIt) {
  CNoriBase& nori = Use(4, 0);
  const std::vector<StepCase> rows = {
      {0, 0, {"Load frmGenba", "frmGenba.SetData(Genba)", "Show frmGenba", "Focus frmGenba.imTikumei"},
       "frmGenba.GetData(Genba)"},
      {1, 0, {"Load frmTikeiLine", "frmTikeiLine.SetData(0, Tikei, Twin)", "Show frmTikeiLine"},
       "frmTikeiLine.GetData(Tikei)"},
      {2, 0, {"Load frmJouken", "frmJouken.SetData(0, Noriwaku, Starrap)", "Show frmJouken"},
       "frmJouken.GetData(Noriwaku, Starrap)"},
      {3, 0, {"Load frmGanma", "frmGanma.SetData(Jyuuryo, none, Noriwaku)", "Show frmGanma"},
       "frmGanma.GetData(Jyuuryo, none)"},
      {4, 0, {"Load frmHaiti2", "frmHaiti2.SetData(0, Noriwaku, Haiti, Yokusi, Kajyu, Tikei)", "Show frmHaiti2"},
       "frmHaiti2.GetData(Noriwaku, Haiti, Yokusi)"},
      {5, 0,
       {"1", "2", "3", "Load frmAnteiKeisan",
        "frmAnteiKeisan.SetData(0, 0, Noriwaku, Jyuuryo, Haiti, Yokusi, Kajyu, Tikei)", "Show frmAnteiKeisan"},
       "frmAnteiKeisan.GetData(Yokusi, Kajyu)"},
      {6, 0,
       {"1", "2", "3", "4", "5", "6", "Load frmRockbolt",
        "frmRockbolt.SetData(Rockbolt, Teityaku, Kajyu, Yokusi, Haiti, Noriwaku)", "Show frmRockbolt"},
       "frmRockbolt.GetData(Rockbolt, Teityaku)"},
      {7, 0, {"1", "2", "3", "Load frmKajyu", "frmKajyu.SetData(0, Kajyu, Haiti)", "Show frmKajyu"},
       "frmKajyu.GetData(Kajyu)"},
      {8, 0,
       {"1", "2", "3", "7", "Load frmSyousaHeiyou",
        "frmSyousaHeiyou.SetData(Syousa, Noriwaku, Haiti, Kajyu, MmtSdr)", "Show frmSyousaHeiyou"},
       "frmSyousaHeiyou.GetData(Syousa, MmtSdr)"},
      {9, 1, {"Load frmKyodo", "frmKyodo.SetData(Kyodo)", "Show frmKyodo"}, "frmKyodo.GetData(Kyodo)"},
      {9, 0, {"Load frmSeinouKeisuu", "frmSeinouKeisuu.SetData(1, Seinou, Starrap)", "Show frmSeinouKeisuu"},
       "frmSeinouKeisuu.GetData(Seinou)"},
      {10, 0,
       {"1", "2", "3", "8", "Load frmShiatu", "frmShiatu.SetData(Plate, Noriwaku, Kajyu, Kyodo, Seinou)",
        "Show frmShiatu"},
       "frmShiatu.GetData(Plate)"},
      {11, 1,
       {"1", "2", "3", "8", "4", "5", "6", "7", "9", "Load frmKekka", "frmKekka.SetData" + kResult, "Show frmKekka"},
       "frmKekka.GetData(Kekka)"},
      {11, 0,
       {"1", "2", "3", "8", "4", "5", "6", "7", "9", "Load frmKekkaSeinou", "frmKekkaSeinou.SetData" + kResult,
        "Show frmKekkaSeinou"},
       "frmKekkaSeinou.GetData(Kekka)"},
  };
  // Walk compares whole logs, so an extra, missing or swapped call or stage in any row fails, not
  // just a wrong form.
  Walk(nori, rows);
}

// The rows cover steps 2 to 7, where this method is tried on its own forms and chains. The result
// row has an empty reading, so Walk expects its page to be unloaded with no GetData before it.
TEST_F(RockSteps, StraightCaseSoilCreteHasEightStepsAndAResultNeverReadBack) {
  CNoriBase& nori = Use(4, 1);
  const std::vector<StepCase> rows = {
      {2, 0,
       {"Load frmNoriwakuKani", "frmNoriwakuKani.SetData(Noriwaku, Tikei, Haiti, Yokusi)", "Show frmNoriwakuKani"},
       "frmNoriwakuKani.GetData(Noriwaku, Haiti, Yokusi)"},
      {3, 0, {"Load frmGanma", "frmGanma.SetData(Jyuuryo, none, Noriwaku)", "Show frmGanma"},
       "frmGanma.GetData(Jyuuryo, none)"},
      {4, 0,
       {"1", "2", "3", "Load frmAnteiKeisan",
        "frmAnteiKeisan.SetData(0, 0, Noriwaku, Jyuuryo, Haiti, Yokusi, Kajyu, Tikei)", "Show frmAnteiKeisan"},
       "frmAnteiKeisan.GetData(Yokusi, Kajyu)"},
      {5, 0,
       {"1", "2", "3", "4", "5", "6", "Load frmRockbolt",
        "frmRockbolt.SetData(Rockbolt, Teityaku, Kajyu, Yokusi, Haiti, Noriwaku)", "Show frmRockbolt"},
       "frmRockbolt.GetData(Rockbolt, Teityaku)"},
      {6, 1, {"1", "2", "3", "Load frmKajyu", "frmKajyu.SetData(0, Kajyu, Haiti)", "Show frmKajyu"},
       "frmKajyu.GetData(Kajyu)"},
      {7, 1,
       {"1", "2", "3", "4", "5", "6", "7", "10", "Load frmKekkaSoilCrete",
        "frmKekkaSoilCrete.SetData(Tikei, KaniFukituke, Noriwaku, Kajyu, MmtSdr, Yokusi)", "Show frmKekkaSoilCrete"},
       ""},
  };
  Walk(nori, rows);
  // A step outside the list (9) is neither read nor unloaded.
  OpenStep(nori, 7);
  // The page of step 7 is open, but the step being left is 9. Only the step number decides what is
  // unloaded, so the open page must stay.
  nori.ShowForm(9, 7, 0, 0, -1);
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "Unload frmKekkaSoilCrete"), 0);
  Clear();
  // Leaving a listed step for one outside the list still unloads the old page. Nothing is entered,
  // so the log holds that one entry, yet the step number moves on to 9.
  nori.ShowForm(7, 9, 0, 0, -1);
  EXPECT_EQ(log_, (Log{"Unload frmKekkaSoilCrete"}));
  EXPECT_EQ(CurStepNo, 9);
}

// The free shape has its own lists: the free layout page on step 4 and no
// stability page. The bolt and result pages run the restraint and bolt
// forces first, as the straight case does.
TEST_F(RockSteps, FreeShapeLeadsElevenStepsAndRunsTheBoltForcesFirst) {
  // Methods 0 and 4 are expected to give the same results for these steps. Step 2 is left out of
  // the rows, since the two methods differ there: the trapezoid frame's page has no data calls.
  for (int16_t method : {0, 4}) {
    SCOPED_TRACE(method);
    CNoriBase& nori = Use(15, method);
    // SetTree returns the number of the last step, not the count: 10 stands for the eleven steps 0
    // to 10.
    EXPECT_EQ(nori.SetTree(1), 10);
    const std::vector<StepCase> rows = {
        {1, 0, {"Load frmTikeiFree", "frmTikeiFree.SetData(0, Tikei, Twin)", "Show frmTikeiFree"},
         "frmTikeiFree.GetData(Tikei)"},
        {4, 0,
         {"3", "Load frmHaiti", "frmHaiti.SetData(0, Noriwaku, Jyuuryo, Haiti, Yokusi, Kajyu, Tikei)", "Show frmHaiti"},
         "frmHaiti.GetData(Noriwaku, Haiti, Yokusi, Kajyu)"},
        {5, 0,
         {"1", "2", "3", "4", "5", "6", "Load frmRockbolt",
          "frmRockbolt.SetData(Rockbolt, Teityaku, Kajyu, Yokusi, Haiti, Noriwaku)", "Show frmRockbolt"},
         "frmRockbolt.GetData(Rockbolt, Teityaku)"},
        {6, 0, {"3", "Load frmKajyu", "frmKajyu.SetData(0, Kajyu, Haiti)", "Show frmKajyu"}, "frmKajyu.GetData(Kajyu)"},
        {7, 0,
         {"3", "7", "Load frmSyousaHeiyou", "frmSyousaHeiyou.SetData(Syousa, Noriwaku, Haiti, Kajyu, MmtSdr)",
          "Show frmSyousaHeiyou"},
         "frmSyousaHeiyou.GetData(Syousa, MmtSdr)"},
        {8, 0, {"Load frmSeinouKeisuu", "frmSeinouKeisuu.SetData(1, Seinou, Starrap)", "Show frmSeinouKeisuu"},
         "frmSeinouKeisuu.GetData(Seinou)"},
        {9, 1,
         {"1", "2", "3", "8", "Load frmShiatu", "frmShiatu.SetData(Plate, Noriwaku, Kajyu, Kyodo, Seinou)",
          "Show frmShiatu"},
         "frmShiatu.GetData(Plate)"},
        {10, 1,
         {"1", "2", "3", "4", "5", "7", "9", "8", "6", "Load frmKekka", "frmKekka.SetData" + kResult, "Show frmKekka"},
         "frmKekka.GetData(Kekka)"},
    };
    Walk(nori, rows);
    Clear();
    // Step 11 is the result step of the straight case, so this would catch the free shape using
    // the wrong list.
    nori.ShowForm(-1, 11, 0, 0, -1);  // no step 11 here
    EXPECT_EQ(log_, Log{});
  }
  // Under soil-crete the load page on step 6 expects stages 1, 2 and 3, while the same page under
  // methods 0 and 4 expects stage 3 alone. The two chains can't be merged.
  CNoriBase& soil = Use(15, 1);
  EXPECT_EQ(soil.SetTree(1), 7);
  const std::vector<StepCase> rows = {
      {4, 0,
       {"3", "Load frmHaiti", "frmHaiti.SetData(0, Noriwaku, Jyuuryo, Haiti, Yokusi, Kajyu, Tikei)", "Show frmHaiti"},
       "frmHaiti.GetData(Noriwaku, Haiti, Yokusi, Kajyu)"},
      {6, 0, {"1", "2", "3", "Load frmKajyu", "frmKajyu.SetData(0, Kajyu, Haiti)", "Show frmKajyu"},
       "frmKajyu.GetData(Kajyu)"},
      {7, 0,
       {"1", "2", "3", "4", "5", "7", "10", "6", "Load frmKekkaSoilCrete",
        "frmKekkaSoilCrete.SetData(Tikei, KaniFukituke, Noriwaku, Kajyu, MmtSdr, Yokusi)", "Show frmKekkaSoilCrete"},
       ""},
  };
  Walk(soil, rows);
}

// Each case brings its own terrain form for step 1, while the pages of steps 2 and 3 are the same
// for all seven. The log is collected over three moves and compared once.
TEST_F(RockSteps, TrapezoidFrameStepTwoIsOnlyShownAndUnloaded) {
  const std::map<int16_t, std::string> terrain = {
      {4, "frmTikeiLine"},     {6, "frmTikeiKusabiT1"}, {8, "frmTikeiKusabi1"},
      {11, "frmTikeiKusabiT2"}, {13, "frmTikeiKusabi2"}, {15, "frmTikeiFree"},
      {19, "frmTikeiHeiyouJyobuSyamen"}};
  for (const auto& [caseNo, form] : terrain) {
    SCOPED_TRACE(caseNo);
    CNoriBase& nori = Use(caseNo, 4);
    OpenStep(nori, 1);
    nori.ShowForm(1, 2, 0, 0, -1);
    // Committing this page in place must add nothing to the log, since it has neither data to read
    // nor data to fill. The expected list therefore goes from "Show frmNoriwakuDaikei" straight to
    // its unloading.
    nori.ShowForm(2, 2, 0, 0, -1);
    nori.ShowForm(2, 3, 0, 0, -1);
    EXPECT_EQ(log_, (Log{form + ".GetData(Tikei)", "Unload " + form, "Load frmNoriwakuDaikei", "Show frmNoriwakuDaikei",
                         "Unload frmNoriwakuDaikei", "Load frmGanma", "frmGanma.SetData(Jyuuryo, none, Noriwaku)",
                         "Show frmGanma"}));
    // The next case must start with no page open, or a page left from this one would still be
    // loaded when its steps are entered.
    MainModule2::UnloadSubForms();
  }
}

// The design method picks the form of the strength step: leaving it under
// one and entering it under the other reads and unloads the old form
// before the new one is filled and shown.
TEST_F(RockSteps, TheStrengthStepChangesFormWithTheDesignMethod) {
  // The old design method selects the form that is open and read back, the new one the form that
  // is filled.
  struct Case {
    int16_t caseNo, step, oldSt, newSt;
    Log expected;
  };
  const Case cases[] = {
      {4, 9, 1, 0,
       {"frmKyodo.GetData(Kyodo)", "Unload frmKyodo", "Load frmSeinouKeisuu",
        "frmSeinouKeisuu.SetData(1, Seinou, Starrap)", "Show frmSeinouKeisuu"}},
      {4, 9, 0, 1,
       {"frmSeinouKeisuu.GetData(Seinou)", "Unload frmSeinouKeisuu", "Load frmKyodo", "frmKyodo.SetData(Kyodo)",
        "Show frmKyodo"}},
      {15, 8, 1, 0,
       {"frmKyodo.GetData(Kyodo)", "Unload frmKyodo", "Load frmSeinouKeisuu",
        "frmSeinouKeisuu.SetData(1, Seinou, Starrap)", "Show frmSeinouKeisuu"}},
      // The same design method commits in place.
      {4, 9, 1, 1, {"frmKyodo.GetData(Kyodo)", "frmKyodo.SetData(Kyodo)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("case " + std::to_string(c.caseNo) + " " + std::to_string(c.oldSt) + " -> " + std::to_string(c.newSt));
    CNoriBase& nori = Use(c.caseNo, 0);
    OpenStep(nori, c.step, c.oldSt);
    // The step is the same on both sides, so only a different design method can cause the unload
    // and load. With 1 -> 1 the page stays open and is just read and filled again.
    nori.ShowForm(c.step, c.step, c.oldSt, c.newSt, -1);
    EXPECT_EQ(log_, c.expected);
    EXPECT_EQ(CurStepNo, c.step);
    MainModule2::UnloadSubForms();
  }
}

// Which steps the page's check guards: every input step under methods 0
// and 4 (the trapezoid frame's page has no check), only the frame page
// under the soil-crete method.
TEST_F(RockSteps, ChecksGuardTheInputStepsOfEachMethod) {
  // The steps not named in checked must answer -1. For case 4 under method 0 these are steps 10
  // and 11, the pages frmShiatu and the result.
  struct Case {
    std::vector<int16_t> cases;
    int16_t method;
    std::vector<int16_t> checked;
  };
  const std::vector<int16_t> straightLike = {4, 6, 8, 11, 13, 19};
  const Case table[] = {
      {straightLike, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {straightLike, 4, {0, 1, 3, 4, 5, 6, 7, 8, 9}},
      {straightLike, 1, {2}},
      {{15}, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {{15}, 4, {0, 1, 3, 4, 5, 6, 7, 8}},
      {{15}, 1, {2}},
  };
  for (const Case& c : table) {
    for (int16_t caseNo : c.cases) {
      for (int16_t st : {0, 1}) {
        CNoriBase& nori = Use(caseNo, c.method);
        // The last step comes from the case itself, so one table row serves lists of different
        // length, and the result step is tested as well.
        const int16_t last = nori.SetTree(st);
        for (int16_t step = 0; step <= last; ++step) {
          SCOPED_TRACE("case " + std::to_string(caseNo) + " method " + std::to_string(c.method) + " design " +
                       std::to_string(st) + " step " + std::to_string(step));
          // The check is answered by an open page, so the step has to be entered first. With no
          // page open the answer would be -1 for a guarded step too.
          nori.ShowForm(-1, step, st, st, -1);
          const bool checked = std::find(c.checked.begin(), c.checked.end(), step) != c.checked.end();
          // The fixture's pages answer each check with 0, so 0 means that the page was asked and
          // -1 that the step has no check.
          EXPECT_EQ(nori.CheckFormData(step, st), checked ? 0 : -1);
          MainModule2::UnloadSubForms();
        }
      }
    }
  }
}

// The easy-shelf, GT-frame and RT-frame methods offer no rock-bolt case: a
// document that makes one current anyway touches no page.
TEST_F(RockSteps, MethodsWithoutAListTouchNoPage) {
  // The step number is still kept up to date without any page: it follows the moves to 5, and
  // closing leaves it there. Closing also still unloads the sub forms, the one entry the log may
  // get.
  for (int16_t caseNo : {4, 6, 8, 11, 13, 15, 19}) {
    for (int16_t method : {2, 3, 5}) {
      SCOPED_TRACE("case " + std::to_string(caseNo) + " method " + std::to_string(method));
      CNoriBase& nori = Use(caseNo, method);
      nori.ShowForm(-1, 0, 0, 0, -1);
      nori.ShowForm(0, 5, 0, 0, -1);
      nori.ShowForm(5, 5, 0, 0, -1);
      EXPECT_EQ(log_, Log{});
      EXPECT_EQ(CurStepNo, 5);
      EXPECT_EQ(nori.CheckFormData(5, 0), -1);
      nori.ShowForm(5, -1, 0, 0, -1);
      EXPECT_EQ(log_, (Log{"UnloadSubForms"}));
      EXPECT_EQ(CurStepNo, 5);
    }
  }
}

// Entering the result step twice with complete inputs: the gated stages
// (1, 3, 4, 7, 9) find their flags down the second time and do nothing,
// the others (2, 5, 6, 8) compute again.
TEST_F(RockSteps, TheResultStepTwiceRecomputesOnlyTheUngatedStages) {
  // The real stages, each output poisoned before its stage: a stage that
  // does work writes it again.
  static constexpr double kPoison = 12345.678;
  // This runner passes each stage on to the real calculation and sorts it into worked_ or idle_,
  // in the order of the calls.
  class Watching : public StageRunner {
   public:
    // The stage's output is overwritten with the poison value before the real stage runs. If the
    // poison is still there afterwards, the stage returned without writing and counts as idle.
    void Run(Stage stage, CNoriBase& n, int16_t st) override {
      double* out = Output(stage, n);
      const double kept = *out;
      *out = kPoison;
      calc_.Run(stage, n, st);
      const bool worked = *out != kPoison;
      // An idle stage relies on its earlier result still being in the document. Without putting it
      // back, the stages after it would calculate with 12345.678.
      if (!worked) *out = kept;
      (worked ? worked_ : idle_).push_back(StageNo(stage));
    }
    // One field stands for all the output of a stage. It must be one the stage writes whenever it
    // works and doesn't read as input, or the poison would distort the result or the verdict. The
    // default branch serves Cal_Kekka, so a new stage in the chain needs a branch of its own.
    static double* Output(Stage stage, CNoriBase& n) {
      switch (stage) {
        case Stage::Cal_Pr: return &n.DataYokusi().FsT;
        case Stage::Cal_RockboltTpa: return &n.DataYokusi().beta;
        case Stage::Cal_KajyuHeiyouRock: return &n.DataKajyu().Pt;
        case Stage::Cal_RockboltKyoyou: return &n.DataRockbolt().Hippari;
        case Stage::Cal_LRock: return &n.DataTeityaku().ll;
        case Stage::Cal_JibanShijiryokuNori: return &n.DataNoriwaku().q;
        case Stage::Cal_MmtSdrHeiyou: return &n.DataMmtSdr().Mmax;
        case Stage::Cal_ShiatuOuryokudo: return &n.DataPlate().Pxy;
        default: return &n.DataKekka().TateAs;
      }
    }
    CalcStageRunner calc_;
    Log worked_, idle_;
  } watching;
  // This takes the place of the recording runner the fixture class installed, so stage numbers go
  // to worked_ and idle_ and no longer to log_.
  SetStageRunner(&watching);
  // The other tests only record stage names, but here real numbers are calculated. Pi, the default
  // settings and a filled document must therefore be in place before the first step is entered.
  Pi = 4.0 * std::atan(1.0);
  IniModule::SetDefaultSettings();
  samples::BuildDocument(4, 0, false);
  CNoriBase& nori = CurNori();
  nori.DataYokusi().KentouType = 1;
  // KentouType was changed directly in the data, past the pages. Marking the case dirty raises the
  // flags, so the gated stages have work to do on the first entry.
  MainModule2::MarkCaseDirty(4);

  // With all flags up, every stage of the chain works and idle_ stays empty, which also proves
  // that each chosen output field is really written.
  nori.ShowForm(-1, 11, 1, 1, -1);
  nori.ShowForm(11, -1, 1, 1, -1);
  EXPECT_EQ(watching.worked_, (Log{"1", "2", "3", "8", "4", "5", "6", "7", "9"}));
  EXPECT_EQ(watching.idle_, Log{});
  for (double v : {nori.DataKajyu().Pt, nori.DataKajyu().SS, nori.DataRockbolt().Hippari, nori.DataTeityaku().ll,
                   nori.DataNoriwaku().q, nori.DataPlate().Pxy}) {
    EXPECT_TRUE(NoValueMath::Has(v));  // complete inputs: every stage has a result
  }
  // Only worked_ needs clearing, since idle_ was just expected to be empty.
  watching.worked_.clear();
  nori.ShowForm(-1, 11, 1, 1, -1);
  // Taken together the two lists are the same nine stages as before, each still called: the flags
  // are tested inside the stages, not by the step list.
  EXPECT_EQ(watching.worked_, (Log{"2", "8", "5", "6"}));
  EXPECT_EQ(watching.idle_, (Log{"1", "3", "4", "7", "9"}));
  // The runner is a local object that dies with this test, while the fixture's TearDown still
  // follows. Handing back to stages_ keeps the global pointer from dangling.
  SetStageRunner(&stages_);
}

}  // namespace

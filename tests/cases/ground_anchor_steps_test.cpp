// The page leading of the ground-anchor cases 5, 7, 9, 12, 14, 16 and 18:
// pages hidden between steps and unloaded in page order when the case
// closes; recording pages and stages, the real stages where a flag matters.
// What they share with the rock-bolt cases is in bolt_and_anchor_steps_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

std::string Short(Stage stage, int16_t = 0) {
  switch (stage) {
    case Stage::Cal_Pr: return "Pr";
    case Stage::Cal_KajyuHeiyouAnchor: return "KH";
    case Stage::Cal_AnchorKyoyou: return "AK";
    case Stage::Cal_LAnchor: return "L";
    case Stage::Cal_JibanShijiryokuNori: return "J";
    case Stage::Cal_MmtSdrHeiyou: return "MH";
    case Stage::Cal_Plate: return "P";
    case Stage::Cal_Kekka: return "K";
    default: return StageName(stage);
  }
}

const std::vector<int16_t> kWithStability = {5, 7, 9, 12, 14, 18};
const std::string kResult = "(Kekka, Noriwaku, Starrap, MmtSdr, Seinou, Kyodo)";

class AnchorSteps : public steptest::StepFixture {
 protected:
  // Enters every step in turn from no page, so that each form is loaded.
  void VisitAll(CNoriBase& nori, int16_t st) {
    const int16_t last = nori.SetTree(st);
    nori.ShowForm(-1, 0, st, st, -1);
    for (int16_t step = 1; step <= last; ++step) nori.ShowForm(static_cast<int16_t>(step - 1), step, st, st, -1);
    Clear();
  }

  steptest::RecordingStages stages_{log_, &Short};
};

// Each step entered from the one before: the stages of its row in order,
// then SetData on the page just loaded, then Show; the page left is read
// back and hidden, never unloaded.
TEST_F(AnchorSteps, EachStepRunsItsStagesFillsAndShowsAndHidesTheOneLeft) {
  struct Row {
    int16_t step;
    int16_t st;
    Log entering;  // after the old page's GetData and Hide
  };
  const std::vector<Row> straight = {
      {5, 1, {"Pr", "KH", "Load frmAnteiKeisan", "frmAnteiKeisan.SetData(1, 0, Noriwaku, Jyuuryo, Haiti, Yokusi, Kajyu, Tikei)",
              "Show frmAnteiKeisan"}},
      {6, 1, {"Pr", "KH", "AK", "L", "J", "Load frmAnchor", "frmAnchor.SetData(Anchor, Teityaku, Kajyu, Haiti, Noriwaku)",
              "Show frmAnchor"}},
      {7, 1, {"Pr", "KH", "Load frmKajyu", "frmKajyu.SetData(1, Kajyu, Haiti)", "Show frmKajyu"}},
      {8, 1, {"Pr", "KH", "MH", "Load frmSyousaHeiyou", "frmSyousaHeiyou.SetData(Syousa, Noriwaku, Haiti, Kajyu, MmtSdr)",
              "Show frmSyousaHeiyou"}},
      {9, 1, {"Load frmKyodo", "frmKyodo.SetData(Kyodo)", "Show frmKyodo"}},
      {10, 1, {"Pr", "KH", "P", "Load frmPlate", "frmPlate.SetData(Plate, Noriwaku, Kajyu, Kyodo, Seinou)", "Show frmPlate"}},
      {11, 1, {"Pr", "KH", "AK", "L", "MH", "P", "K", "J", "Load frmKekka", "frmKekka.SetData" + kResult, "Show frmKekka"}},
      {9, 0, {"Load frmSeinouKeisuu", "frmSeinouKeisuu.SetData(2, Seinou, Starrap)", "Show frmSeinouKeisuu"}},
      {11, 0, {"Pr", "KH", "AK", "L", "MH", "P", "K", "J", "Load frmKekkaSeinou", "frmKekkaSeinou.SetData" + kResult,
               "Show frmKekkaSeinou"}},
  };
  const std::vector<Row> free = {
      {4, 1, {"KH", "Load frmHaiti", "frmHaiti.SetData(1, Noriwaku, Jyuuryo, Haiti, Yokusi, Kajyu, Tikei)", "Show frmHaiti"}},
      {5, 1, {"KH", "AK", "L", "J", "Load frmAnchor", "frmAnchor.SetData(Anchor, Teityaku, Kajyu, Haiti, Noriwaku)",
              "Show frmAnchor"}},
      {6, 1, {"KH", "Load frmKajyu", "frmKajyu.SetData(1, Kajyu, Haiti)", "Show frmKajyu"}},
      {7, 1, {"KH", "MH", "Load frmSyousaHeiyou", "frmSyousaHeiyou.SetData(Syousa, Noriwaku, Haiti, Kajyu, MmtSdr)",
              "Show frmSyousaHeiyou"}},
      {8, 0, {"Load frmSeinouKeisuu", "frmSeinouKeisuu.SetData(2, Seinou, Starrap)", "Show frmSeinouKeisuu"}},
      {9, 1, {"KH", "P", "Load frmPlate", "frmPlate.SetData(Plate, Noriwaku, Kajyu, Kyodo, Seinou)", "Show frmPlate"}},
      {10, 1, {"KH", "AK", "L", "MH", "P", "K", "J", "Load frmKekka", "frmKekka.SetData" + kResult, "Show frmKekka"}},
  };
  for (int16_t method : {0, 4}) {
    for (int16_t caseNo : {5, 16}) {
      for (const Row& r : caseNo == 5 ? straight : free) {
        SCOPED_TRACE("case " + std::to_string(caseNo) + " method " + std::to_string(method) + " step " +
                     std::to_string(r.step) + " design " + std::to_string(r.st));
        CNoriBase& nori = Use(caseNo, method);
        const int16_t before = static_cast<int16_t>(r.step - 1);
        OpenStep(nori, before, r.st);
        nori.ShowForm(before, r.step, r.st, r.st, -1);
        ASSERT_GE(log_.size(), 2u);
        EXPECT_NE(log_[0].find(".GetData("), std::string::npos) << log_[0];  // the old page read back
        EXPECT_EQ(log_[1].rfind("Hide frm", 0), 0u) << log_[1];
        EXPECT_EQ(Log(log_.begin() + 2, log_.end()), r.entering);
        EXPECT_EQ(std::count_if(log_.begin(), log_.end(), [](const std::string& s) { return s.rfind("Unload", 0) == 0; }),
                  0);
        EXPECT_EQ(CurStepNo, r.step);
        nori.ShowForm(r.step, -1, r.st, r.st, 0);
      }
    }
  }
}

// A page stays loaded while its case is current: back on it, the very
// same page is refilled and shown again; its load-time set-up ran once,
// after SetData had given it its flags.
TEST_F(AnchorSteps, ThePageLeftIsHiddenAndTheSameInstanceIsRefilled) {
  for (int16_t caseNo : {5, 7, 9, 12, 14, 16, 18}) {
    SCOPED_TRACE(caseNo);
    CNoriBase& nori = Use(caseNo, 0);
    OpenStep(nori, 0);
    nori.ShowForm(0, 1, 0, 0, -1);
    ASSERT_GE(log_.size(), 3u);
    const std::string terrain = log_[log_.size() - 1].substr(5);  // "Show frmX"
    EXPECT_EQ(log_[log_.size() - 3], "Load " + terrain);
    EXPECT_EQ(log_[log_.size() - 2].rfind(terrain + ".SetData(1, Tikei, Twin)", 0), 0u);
    QWidget* page = shell::LoadedPage(QString::fromStdString(terrain));
    ASSERT_NE(page, nullptr);
    nori.ShowForm(1, 2, 0, 0, -1);
    EXPECT_EQ(shell::LoadedPage(QString::fromStdString(terrain)), page);
    EXPECT_FALSE(page->isVisible());
    Clear();
    nori.ShowForm(2, 1, 0, 0, -1);
    EXPECT_EQ(log_, (Log{"frmJouken.GetData(Noriwaku, Starrap)", "Hide frmJouken", terrain + ".SetData(1, Tikei, Twin)",
                         "Show " + terrain}));
    EXPECT_EQ(shell::LoadedPage(QString::fromStdString(terrain)), page);
    nori.ShowForm(1, -1, 0, 0, 0);
  }
}

// Closing from any step: the page of that step is read back (its form
// picked by the old design method) and hidden, then the case's own forms
// are unloaded in page order, and no other; CurStepNo becomes -1.
TEST_F(AnchorSteps, ClosingReadsBackThenUnloadsTheCasesFormsInPageOrder) {
  struct Case {
    int16_t caseNo;
    int16_t from;
    int16_t oldSt, newSt;
    std::string reading;
  };
  const Case cases[] = {
      {5, 11, 0, 1, "frmKekkaSeinou.GetData(Kekka)"},
      {5, 11, 1, 0, "frmKekka.GetData(Kekka)"},
      {12, 9, 1, 0, "frmKyodo.GetData(Kyodo)"},
      {14, 4, 0, 0, "frmHaiti3.GetData(Noriwaku, Haiti, Yokusi)"},
      {16, 4, 0, 0, "frmHaiti.GetData(Noriwaku, Haiti, Yokusi, Kajyu)"},
      {16, 8, 0, 1, "frmSeinouKeisuu.GetData(Seinou)"},
      {18, 1, 0, 0, "frmTikeiHeiyouJyobuSyamen.GetData(Tikei)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("case " + std::to_string(c.caseNo) + " from " + std::to_string(c.from));
    CNoriBase& nori = Use(c.caseNo, 0);
    // Both design methods' forms loaded, then back to the step closed from.
    VisitAll(nori, static_cast<int16_t>(1 - c.oldSt));
    VisitAll(nori, c.oldSt);
    nori.ShowForm(nori.SetTree(c.oldSt), c.from, c.oldSt, c.oldSt, -1);
    Clear();
    // Something else loaded stays.
    shell::LoadPage("frmNoriwaku");
    Clear();
    nori.ShowForm(c.from, -1, c.oldSt, c.newSt, -1);
    const bool free = c.caseNo == 16;
    const std::string terrain = free ? "frmTikeiFree" : c.caseNo == 14 ? "frmTikeiKusabi2"
                                                      : c.caseNo == 12 ? "frmTikeiKusabiT2"
                                                      : c.caseNo == 18 ? "frmTikeiHeiyouJyobuSyamen"
                                                                       : "frmTikeiLine";
    const std::string layout = free ? "frmHaiti" : c.caseNo == 12 || c.caseNo == 14 ? "frmHaiti3" : "frmHaiti2";
    Log expected = {c.reading, "Hide " + c.reading.substr(0, c.reading.find('.')), "Unload frmGenba", "Unload " + terrain,
                    "Unload frmJouken", "Unload frmGanma", "Unload " + layout};
    if (!free) expected.push_back("Unload frmAnteiKeisan");
    for (const char* f : {"frmAnchor", "frmKajyu", "frmSyousaHeiyou", "frmKyodo", "frmSeinouKeisuu", "frmPlate", "frmKekka",
                          "frmKekkaSeinou"})
      expected.push_back(std::string("Unload ") + f);
    EXPECT_EQ(log_, expected);
    EXPECT_EQ(CurStepNo, -1);
    EXPECT_NE(shell::LoadedPage("frmNoriwaku"), nullptr);
    // Closing twice finds nothing to read or unload.
    Clear();
    nori.ShowForm(c.from, -1, c.newSt, c.newSt, -1);
    EXPECT_EQ(log_, Log{});
    EXPECT_EQ(CurStepNo, -1);
    MainModule2::UnloadSubForms();
  }
}

// A form never loaded is skipped on closing, not loaded to be unloaded.
TEST_F(AnchorSteps, ClosingSkipsTheFormsNeverLoaded) {
  CNoriBase& nori = Use(9, 0);
  OpenStep(nori, 0);
  nori.ShowForm(0, 6, 1, 1, -1);
  Clear();
  nori.ShowForm(6, -1, 1, 1, 0);
  EXPECT_EQ(log_, (Log{"Hide frmAnchor", "Unload frmGenba", "Unload frmAnchor"}));
  EXPECT_EQ(CurStepNo, -1);
}

// The checks of every step but the result step, under any method; the
// result step and numbers outside the list pass.
TEST_F(AnchorSteps, ChecksGuardEveryInputStep) {
  pages_.checkAnswer = [](const std::string&) { return int16_t{0}; };
  for (int16_t caseNo : {5, 7, 9, 12, 14, 16, 18}) {
    for (int16_t method : {0, 4}) {
      for (int16_t st : {0, 1}) {
        SCOPED_TRACE("case " + std::to_string(caseNo) + " method " + std::to_string(method) + " design " +
                     std::to_string(st));
        CNoriBase& nori = Use(caseNo, method);
        const int16_t last = nori.SetTree(st);
        nori.ShowForm(-1, 0, st, st, -1);
        for (int16_t step = 1; step <= last; ++step) nori.ShowForm(static_cast<int16_t>(step - 1), step, st, st, -1);
        for (int16_t step = 0; step < last; ++step) EXPECT_EQ(nori.CheckFormData(step, st), 0) << step;
        for (int16_t step : {last, static_cast<int16_t>(last + 1), int16_t{12}, int16_t{-1}, int16_t{-32768}})
          EXPECT_EQ(nori.CheckFormData(step, st), -1) << step;
        nori.ShowForm(last, -1, st, st, 0);
      }
    }
  }
}

// A step outside the list leaves and enters nothing; entering one closes
// the case's forms as -1 does.
TEST_F(AnchorSteps, StepsOutsideTheListLeaveAndEnterNothing) {
  CNoriBase& nori = Use(16, 0);
  OpenStep(nori, 3);
  nori.ShowForm(11, 3, 0, 0, -1);  // 11 is no step of the free shape
  EXPECT_EQ(log_, (Log{"frmGanma.SetData(Jyuuryo, none, Noriwaku)", "Show frmGanma"}));
  Clear();
  nori.ShowForm(-5, 11, 0, 0, -1);
  EXPECT_EQ(log_, (Log{"Unload frmGanma"}));
  EXPECT_EQ(CurStepNo, 11);
}

// The real stages on a complete document: after a change of the terrain
// read back on step 1, going straight to the plate step recomputes the
// restraint force, then the loads from it, then the plate check.
TEST_F(AnchorSteps, StraightToThePlateStepAfterATerrainChangeRecomputesInOrder) {
  class Watching : public StageRunner {
   public:
    void Run(Stage stage, CNoriBase& n, int16_t st) override {
      const double pr = n.DataYokusi().Pr, pt = n.DataKajyu().Pt, pxy = n.DataPlate().Pxy;
      calc_.Run(stage, n, st);
      ran_.push_back(Short(stage));
      if (pr != n.DataYokusi().Pr) changed_.push_back("Pr");
      if (pt != n.DataKajyu().Pt) changed_.push_back("Pt");
      if (pxy != n.DataPlate().Pxy) changed_.push_back("Pxy");
    }
    CalcStageRunner calc_;
    Log ran_, changed_;
  } watching;
  SetStageRunner(&watching);
  Pi = 4.0 * std::atan(1.0);
  IniModule::SetDefaultSettings();
  samples::BuildDocument(5, 0, false);
  CNoriBase& nori = CurNori();
  nori.DataYokusi().KentouType = 1;
  MainModule2::MarkCaseDirty(5);
  nori.ShowForm(-1, 10, 1, 1, -1);
  ASSERT_TRUE(NoValueMath::Has(nori.DataYokusi().Pr));
  ASSERT_TRUE(NoValueMath::Has(nori.DataPlate().Pxy));
  nori.ShowForm(10, 1, 1, 1, -1);
  // The terrain page writes a steeper slip back, as a page does: the
  // change raises the case's flags.
  pages_.listener = [&](const shell::PageCall& call) {
    if (call.op != "GetData") return;
    CDataTikei before;
    before.Copy(nori.DataTikei());
    nori.DataTikei().Alpha = 38;
    nori.DataTikei().CheckModify(before);
  };
  watching.ran_.clear();
  watching.changed_.clear();
  nori.ShowForm(1, 10, 1, 1, -1);
  EXPECT_EQ(watching.ran_, (Log{"Pr", "KH", "P"}));
  EXPECT_EQ(watching.changed_, (Log{"Pr", "Pt", "Pxy"}));
  pages_.listener = [this](const shell::PageCall& call) { Record(call); };
  nori.ShowForm(10, -1, 1, 1, 0);
  SetStageRunner(&stages_);
}

}  // namespace

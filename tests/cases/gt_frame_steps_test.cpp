// The page leading of the GT-frame cases 20 and 21 under the GT-frame
// method: recording pages, the real trial calculation where the candidate
// list matters.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cases/step_table.h"
#include "core/calc/gt_frame_calc.h"
#include "core/reference/reference_tables.h"
#include "tests/cases/step_fixture.h"
#include "tests/shell/sample_documents.h"

namespace {

using steptest::Log;

// A candidate marked so that a rebuilt list is told from the one kept.
constexpr double kMark = 4321.5;

class GTSteps : public steptest::StepFixture {
 protected:
  // The GT-frame sample's inputs of the case, complete, with its list
  // computed once and its first candidate marked.
  CNoriBase& Complete(int16_t caseNo) {
    Pi = 4.0 * std::atan(1.0);
    IniModule::SetDefaultSettings();
    samples::BuildDocument(caseNo, kKouhouGTFrame, false);
    CNoriBase& nori = Use(caseNo, kKouhouGTFrame);
    EXPECT_EQ(basCalcGTFrame::IsCalcDataGTFrame(nori.DataGTFrame()), kTrue);
    basCalcGTFrame::CalcGTFrame(nori.DataGTFrame());
    Mark(nori);
    return nori;
  }
  static CDataGTFKekkaList& List(CNoriBase& nori) { return nori.DataGTFrame().DataKekkaList(); }
  static void Mark(CNoriBase& nori) {
    EXPECT_GT(List(nori).Count(), 0);
    List(nori).Item(1).W = kMark;
    List(nori).selectNo = 1;
  }
  static bool Marked(CNoriBase& nori) { return List(nori).Count() > 0 && List(nori).Item(1).W == kMark; }
};

TEST_F(GTSteps, EachStepFillsItsPartOfTheGTFrameAndUnloadsTheOneLeft) {
  struct Case {
    int16_t caseNo;
    const char* terrain;
  };
  for (const Case& c : {Case{20, "frmTikeiGTFrameEnko"}, Case{21, "frmTikeiGTFrameKusabi"}}) {
    SCOPED_TRACE(c.caseNo);
    CNoriBase& nori = Use(c.caseNo, kKouhouGTFrame);
    EXPECT_EQ(nori.SetTree(0), 5);
    nori.ShowForm(-1, 0, 0, 0, -1);
    EXPECT_EQ(log_, (Log{"Load frmGenba", "frmGenba.SetData(Genba)", "Show frmGenba", "Focus frmGenba.imTikumei"}));
    const std::string forms[] = {"frmGenba", c.terrain, "frmGTFrameWaku", "frmGTFrameKeisuu", "frmGTFrameHaiti",
                                 "frmGTFrameKekka"};
    // Each page is handed its own part of DataGTFrame.
    CDataGTFrame& gt = nori.DataGTFrame();
    const void* parts[] = {&nori.DataGenba(), &gt.DataTikei(), &gt.DataWakuInf(), &gt.DataKeisuu(), &gt.DataHaiti(), &gt};
    for (int16_t step = 1; step <= 5; ++step) {
      Clear();
      nori.ShowForm(static_cast<int16_t>(step - 1), step, 0, 0, -1);
      const std::string& left = forms[step - 1];
      const std::string& entered = forms[step];
      ASSERT_EQ(log_.size(), 5u) << step;
      EXPECT_EQ(log_[0].rfind(left + ".GetData(", 0), 0u) << log_[0];
      EXPECT_EQ(calls_[0].objects.front(), parts[step - 1]) << left;
      EXPECT_EQ(log_[1], "Unload " + left);
      EXPECT_EQ(log_[2], "Load " + entered);
      EXPECT_EQ(log_[3].rfind(entered + ".SetData(", 0), 0u) << log_[3];
      EXPECT_EQ(calls_[3].objects.front(), parts[step]) << entered;
      EXPECT_EQ(log_[4], "Show " + entered);
      EXPECT_EQ(CurStepNo, step);
    }
    nori.ShowForm(5, -1, 0, 0, 0);
  }
}

// The layout page gets the shape kind of the case with its slip and the
// frame width.
TEST_F(GTSteps, TheLayoutPageGetsTheShapeItsSlipAndTheFrameWidth) {
  struct Case {
    int16_t caseNo;
    int shape;
    bool arc;
  };
  for (const Case& c : {Case{20, 1, true}, Case{21, 0, false}}) {
    SCOPED_TRACE(c.caseNo);
    CNoriBase& nori = Use(c.caseNo, kKouhouGTFrame);
    nori.ShowForm(-1, 4, 0, 0, -1);
    const shell::PageCall* layout = SetDataOf("frmGTFrameHaiti");
    ASSERT_NE(layout, nullptr);
    CDataGTFrame& gt = nori.DataGTFrame();
    EXPECT_EQ(layout->flags, (std::vector<int>{c.shape}));
    const void* slip = c.arc ? &gt.DataTikei().EnkoHoukai : &gt.DataTikei().NorikataHoukai;
    EXPECT_EQ(layout->objects, (std::vector<const void*>{&gt.DataHaiti(), slip, &gt.DataWakuInf().WakuHaba}));
    nori.ShowForm(4, -1, 0, 0, 0);
  }
}

// A frame width changed on step 2 empties the list before step 3 is
// shown; without reading back (getFlag 0) the list stays.
TEST_F(GTSteps, AnInputChangedOnAPageEmptiesTheListAtOnce) {
  for (int16_t caseNo : {20, 21}) {
    for (int16_t getFlag : {-1, 0}) {
      SCOPED_TRACE("case " + std::to_string(caseNo) + " getFlag " + std::to_string(getFlag));
      CNoriBase& nori = Complete(caseNo);
      OpenStep(nori, 2);
      int16_t countWhenShown = -1;
      int16_t choiceWhenShown = 0;
      pages_.listener = [&](const shell::PageCall& call) {
        if (call.form == "frmGTFrameWaku" && call.op == "GetData") nori.DataGTFrame().DataWakuInf().WakuHaba.SetM(0.2);
        if (call.form == "frmGTFrameKeisuu" && call.op == "Show") {
          countWhenShown = List(nori).Count();
          choiceWhenShown = List(nori).selectNo;
        }
      };
      nori.ShowForm(2, 3, 0, 0, getFlag);
      if (getFlag != 0) {
        EXPECT_EQ(countWhenShown, 0);
        EXPECT_EQ(choiceWhenShown, kNoValueInt16);
      } else {
        EXPECT_TRUE(Marked(nori));
        EXPECT_EQ(choiceWhenShown, 1);
      }
      pages_.listener = [this](const shell::PageCall& call) { Record(call); };
      nori.ShowForm(3, -1, 0, 0, 0);
    }
  }
}

// Pages read back unchanged keep the list.
TEST_F(GTSteps, PagesReadBackUnchangedKeepTheList) {
  CNoriBase& nori = Complete(20);
  OpenStep(nori, 0);
  for (int16_t step = 1; step <= 4; ++step) nori.ShowForm(static_cast<int16_t>(step - 1), step, 0, 0, -1);
  EXPECT_TRUE(Marked(nori));
  EXPECT_EQ(List(nori).selectNo, 1);
  nori.ShowForm(4, -1, 0, 0, -1);
}

// Entering the result step: case 20 rebuilds the list from complete
// inputs and keeps it when they are incomplete; case 21 shows a list that
// holds candidates unchanged and computes only an empty one. A commit of
// the result step (the main window's, before every command) rebuilds
// nothing, so the spans changed on the page survive into the document.
TEST_F(GTSteps, TheResultStepTriesTheLayoutsAsEachCaseSays) {
  struct Case {
    const char* what;
    int16_t caseNo;
    int16_t from;
    bool incomplete;
    bool emptied;
    bool keptMark;
    bool computed;  // the list holds candidates afterwards
  };
  const Case cases[] = {
      {"arc, from step 4", 20, 4, false, false, false, true},
      {"arc, from step 4, input incomplete", 20, 4, true, false, true, true},
      {"arc, commit", 20, 5, false, false, true, true},
      {"arc, empty list and incomplete input", 20, 4, true, true, false, false},
      {"shoulder, from step 4", 21, 4, false, false, true, true},
      {"shoulder, commit", 21, 5, false, false, true, true},
      {"shoulder, empty list", 21, 4, false, true, false, true},
      {"shoulder, empty list and incomplete input", 21, 4, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CNoriBase& nori = Complete(c.caseNo);
    OpenStep(nori, c.from);
    Mark(nori);  // entering step 5 from no page has rebuilt it
    if (c.incomplete) nori.DataGTFrame().DataKeisuu().deltaFs = kNoValue;
    if (c.emptied) List(nori).InitData();
    nori.ShowForm(c.from, 5, 0, 0, -1);
    EXPECT_EQ(Marked(nori), c.keptMark);
    EXPECT_EQ(List(nori).Count() > 0, c.computed);
    if (c.computed && !c.keptMark) {
      EXPECT_NE(List(nori).Item(1).Hantei, kGTFHanteiIncalculable);
    }
    EXPECT_EQ(CurStepNo, 5);
    nori.ShowForm(5, -1, 0, 0, 0);
  }
}

// From step 5 to -1: the result page is read back, the six forms are
// unloaded, then every page; CurStepNo stays. Closing twice does no harm.
TEST_F(GTSteps, ClosingReadsBackUnloadsTheSixFormsAndKeepsTheStep) {
  CNoriBase& nori = Use(21, kKouhouGTFrame);
  OpenStep(nori, 0);
  for (int16_t step = 1; step <= 5; ++step) nori.ShowForm(static_cast<int16_t>(step - 1), step, 0, 0, -1);
  shell::LoadPage("frmNoriwaku");
  Clear();
  nori.ShowForm(5, -1, 0, 0, -1);
  ASSERT_EQ(log_.size(), 3u);
  EXPECT_EQ(log_[0].rfind("frmGTFrameKekka.GetData(", 0), 0u);
  EXPECT_EQ(calls_[0].objects, (std::vector<const void*>{&nori.DataGTFrame()}));
  EXPECT_EQ(log_[1], "Unload frmGTFrameKekka");
  EXPECT_EQ(log_[2], "UnloadSubForms");
  EXPECT_EQ(shell::LoadedPage("frmNoriwaku"), nullptr);
  EXPECT_EQ(CurStepNo, 5);
  Clear();
  nori.ShowForm(5, -1, 0, 0, -1);
  EXPECT_EQ(log_, (Log{"UnloadSubForms"}));
  EXPECT_EQ(CurStepNo, 5);
}

// A step outside the list unloads the case's six forms (only those that
// are loaded) and becomes the step.
TEST_F(GTSteps, AStepOutsideTheListUnloadsTheSixForms) {
  CNoriBase& nori = Use(20, kKouhouGTFrame);
  OpenStep(nori, 0);
  nori.ShowForm(0, 2, 0, 0, -1);
  shell::LoadPage("frmTikeiGTFrameEnko");
  shell::LoadPage("frmNoriwaku");
  Clear();
  nori.ShowForm(2, 9, 0, 0, 0);
  EXPECT_EQ(log_, (Log{"Unload frmGTFrameWaku", "Unload frmTikeiGTFrameEnko"}));
  EXPECT_EQ(CurStepNo, 9);
  EXPECT_NE(shell::LoadedPage("frmNoriwaku"), nullptr);
  Clear();
  nori.ShowForm(9, 3, 0, 0, -1);  // nothing to leave
  EXPECT_EQ(log_, (Log{"Load frmGTFrameKeisuu", "frmGTFrameKeisuu.SetData(GTFKeisuu)", "Show frmGTFrameKeisuu"}));
}

TEST_F(GTSteps, OnlyTheSiteAndTerrainStepsAreChecked) {
  for (int16_t caseNo : {20, 21}) {
    CNoriBase& nori = Use(caseNo, kKouhouGTFrame);
    nori.ShowForm(-1, 0, 0, 0, -1);
    for (int16_t step = 1; step <= 5; ++step) nori.ShowForm(static_cast<int16_t>(step - 1), step, 0, 0, -1);
    for (int16_t step = 0; step <= 6; ++step) {
      // The pages of steps before the current one are unloaded: reopen each.
      nori.ShowForm(CurStepNo, step, 0, 0, -1);
      EXPECT_EQ(nori.CheckFormData(step, 0), step <= 1 ? 0 : -1) << "case " << caseNo << " step " << step;
    }
    nori.ShowForm(CurStepNo, -1, 0, 0, 0);
  }
}

// A document whose choice lies beyond its list, or the inputs of any
// other method: no crash, the list as it is.
TEST_F(GTSteps, AChoiceBeyondTheListIsLeftAsItIs) {
  CNoriBase& nori = Complete(21);
  List(nori).selectNo = 999;
  OpenStep(nori, 4);
  nori.ShowForm(4, 5, 0, 0, -1);
  nori.ShowForm(5, 5, 0, 0, -1);
  EXPECT_TRUE(Marked(nori));
  EXPECT_EQ(List(nori).selectNo, 999);
  EXPECT_EQ(nori.DataGTFrame().GETKekkaItem(), nullptr);
  nori.ShowForm(5, -1, 0, 0, -1);
  // Under the sprayed-frame method the case leads no page.
  CNoriBase& other = Use(20, 0);
  other.ShowForm(-1, 5, 0, 0, -1);
  EXPECT_EQ(log_, Log{});
}

}  // namespace

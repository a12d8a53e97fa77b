// The page leading of the reference-study case 17: two pages hidden
// between the steps, no stage, unloaded when the case closes.
#include <gtest/gtest.h>

#include <string>

#include "cases/step_table.h"
#include "tests/cases/step_fixture.h"

namespace {

using steptest::Log;

class StudySteps : public steptest::StepFixture {
 protected:
  static std::string AnyStage(Stage stage, int16_t) { return StageName(stage); }
  steptest::RecordingStages stages_{log_, &AnyStage};
};

// Opening, stepping back and forth, committing and closing give the same
// calls under every construction and design method.
TEST_F(StudySteps, TheTwoPagesAreHiddenBetweenStepsAndUnloadedOnClosing) {
  struct Move {
    int16_t from, to;
    Log expected;
  };
  const Move moves[] = {
      {-1, 0, {"Load frmKentouJouken", "frmKentouJouken.SetData(Kentou)", "Show frmKentouJouken",
               "Focus frmKentouJouken.senHoukai1"}},
      {0, 0, {"frmKentouJouken.GetData(Kentou)", "frmKentouJouken.SetData(Kentou)"}},
      {0, 1, {"frmKentouJouken.GetData(Kentou)", "Hide frmKentouJouken", "Load frmKentouKekka",
              "frmKentouKekka.SetData(Kentou)", "Show frmKentouKekka"}},
      {1, 0, {"frmKentouKekka.GetData(Kentou)", "Hide frmKentouKekka", "frmKentouJouken.SetData(Kentou)",
              "Show frmKentouJouken"}},
      {0, 1, {"frmKentouJouken.GetData(Kentou)", "Hide frmKentouJouken", "frmKentouKekka.SetData(Kentou)",
              "Show frmKentouKekka"}},
      {1, -1, {"frmKentouKekka.GetData(Kentou)", "Hide frmKentouKekka", "Unload frmKentouJouken",
               "Unload frmKentouKekka"}},
      {1, -1, {}},  // closing twice
  };
  for (int16_t method = 0; method <= 5; ++method) {
    for (int16_t st : {0, 1}) {
      SCOPED_TRACE("method " + std::to_string(method) + " design " + std::to_string(st));
      CNoriBase& nori = Use(17, method);
      nori.DataKentou().senHoukai = 1;
      EXPECT_EQ(nori.SetTree(st), 1);
      for (const Move& m : moves) {
        SCOPED_TRACE(std::to_string(m.from) + " -> " + std::to_string(m.to));
        Clear();
        nori.ShowForm(m.from, m.to, st, st, -1);
        EXPECT_EQ(log_, m.expected);
        EXPECT_EQ(CurStepNo, m.to);
        if (m.from == 1 && m.to == 0) {
          EXPECT_NE(shell::LoadedPage("frmKentouKekka"), nullptr);
        }
      }
    }
  }
}

// The focus lands on the option of the collapse kind the case holds.
TEST_F(StudySteps, OpeningFocusesTheStoredCollapseKind) {
  for (int16_t kind : {0, 1}) {
    CNoriBase& nori = Use(17, 0);
    nori.DataKentou().senHoukai = kind;
    nori.ShowForm(-1, 0, 1, 1, -1);
    EXPECT_EQ(log_.back(), "Focus frmKentouJouken.senHoukai" + std::to_string(kind));
    nori.ShowForm(0, -1, 1, 1, 0);
  }
}

// Both pages are checked; the steps outside pass, and a step outside
// the list closes the two pages and touches no other.
TEST_F(StudySteps, BothPagesAreCheckedAndOtherStepsPass) {
  CNoriBase& nori = Use(17, 0);
  nori.ShowForm(-1, 0, 1, 1, -1);
  nori.ShowForm(0, 1, 1, 1, -1);
  EXPECT_EQ(nori.CheckFormData(0, 1), 0);
  EXPECT_EQ(nori.CheckFormData(1, 1), 0);
  EXPECT_EQ(nori.CheckFormData(2, 1), -1);
  EXPECT_EQ(nori.CheckFormData(-1, 1), -1);
  shell::LoadPage("frmGenba");
  Clear();
  nori.ShowForm(3, 7, 1, 1, -1);
  EXPECT_EQ(log_, (Log{"Unload frmKentouJouken", "Unload frmKentouKekka"}));
  EXPECT_NE(shell::LoadedPage("frmGenba"), nullptr);
  EXPECT_EQ(CurStepNo, 7);
}

}  // namespace

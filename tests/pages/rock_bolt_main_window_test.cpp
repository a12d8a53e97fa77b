// The rock-bolt cases as a new user meets them: a filled document in the
// real main window with every page that has landed, each step clicked in
// turn and back, the document saved and opened again.
#include <gtest/gtest.h>

#include "cases/step_table.h"
#include "tests/pages/main_window_fixture.h"
#include "tests/shell/sample_documents.h"

namespace {

struct Walk {
  int16_t caseNo, method, syousaType;
  bool twinFilled = true;  // false: the twin's terrain is still empty
};

void PrintTo(const Walk& w, std::ostream* os) {
  *os << "case " << w.caseNo << " method " << w.method << " design " << w.syousaType;
}

class RockBoltInTheMainWindow : public page_test::MainWindowFixture<testing::TestWithParam<Walk>> {
 protected:
  // The form the case's list shows on a step.
  static QString FormOf(const Walk& w, int16_t step) {
    const StepRow* row = FindCaseTable(w.caseNo)->ListFor(w.method)->Row(step);
    return row ? QString::fromLatin1(row->Form(w.syousaType).form) : QString();
  }

};

TEST_P(RockBoltInTheMainWindow, WalksEveryStepAndBackSavesAndOpensAgain) {
  const Walk w = GetParam();
  samples::BuildDocument(w.caseNo, w.method, w.twinFilled);
  CurSyousaType = w.syousaType;
  ShowNewFrame();
  const int16_t last = CurNori().SetTree(w.syousaType);
  ASSERT_EQ(ShownForms(), "frmGenba");

  std::vector<int16_t> steps;
  for (int16_t s = 1; s <= last; ++s) steps.push_back(s);
  for (int16_t s = static_cast<int16_t>(last - 1); s >= 4; --s) steps.push_back(s);
  for (int16_t step : steps) {
    SCOPED_TRACE("step " + std::to_string(step));
    ClickStep(step);
    ASSERT_TRUE(messages_.Shown().empty()) << messages_.Shown().front().text;
    EXPECT_EQ(CurStepNo, step);
    EXPECT_EQ(ShownForms(), FormOf(w, step));
  }

  // What the walk computed and what was typed before it survive the file.
  const CNoriBase& before = CurNori();
  const double pr = before.DataYokusi().Pr, thita = before.DataYokusi().Thita, alpha = before.DataTikei().Alpha;
  const std::string site = before.DataGenba().Tikumei;
  const std::string path = dir_.filePath("walk.tv5").toStdString();
  dialogs_.Answer(path);
  frame_->ToolClick("IDM_FILE_SAVE");
  ASSERT_TRUE(messages_.Shown().empty()) << messages_.Shown().front().text;
  frame_->ToolClick("IDM_FILE_NEW");
  Open(path);
  ASSERT_TRUE(messages_.Shown().empty()) << messages_.Shown().front().text;
  EXPECT_EQ(CurNoriNo, w.caseNo);
  EXPECT_EQ(KouhouType, w.method);
  EXPECT_EQ(ShownForms(), "frmGenba");
  const CNoriBase& after = CurNori();
  EXPECT_EQ(after.DataGenba().Tikumei, site);
  EXPECT_EQ(after.DataYokusi().Pr, pr);
  EXPECT_EQ(after.DataYokusi().Thita, thita);
  EXPECT_EQ(after.DataTikei().Alpha, alpha);
  ClickStep(last);
  EXPECT_EQ(ShownForms(), FormOf(w, last));
  EXPECT_TRUE(messages_.Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Samples, RockBoltInTheMainWindow,
                         testing::Values(Walk{4, 0, 1}, Walk{4, 0, 0}, Walk{15, 0, 1}, Walk{15, 1, 1},
                                         Walk{6, 4, 0}, Walk{11, 1, 1},
                                         Walk{4, 0, 1, false}, Walk{15, 1, 0, false}));

}  // namespace

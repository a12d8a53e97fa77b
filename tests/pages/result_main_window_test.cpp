// The allowable-stress result page as a new user meets it: a sample
// document opened in the real main window, its case walked step by step to
// the result page, the chosen line's bar changed in the chosen grid, the
// document saved under a new name, opened again and walked again: every
// grid of the page lists the same.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTableView>

#include "core/data/data_kekka.h"
#include "devtools/spread_listing.h"
#include "platform/ui/spread.h"
#include "results/frm_kekka.h"
#include "results/uctrl_kekka_ouryoku.h"
#include "tests/pages/main_window_fixture.h"

namespace {

struct Sample {
  const char* file;
  int16_t method, caseNo;  // the case chosen after opening
};

void PrintTo(const Sample& s, std::ostream* os) { *os << s.file << " case " << s.caseNo; }

class ResultPageInTheMainWindow : public page_test::MainWindowFixture<testing::TestWithParam<Sample>> {
 protected:
  // Every step from the site page on; the result page at the end.
  frmKekka* WalkToResults() {
    if (!WalkToLastStep()) return nullptr;
    return dynamic_cast<frmKekka*>(shell::LoadedPage("frmKekka"));
  }

};

TEST_P(ResultPageInTheMainWindow, ListsTheSameAfterABarChangeSavedAndOpenedAgain) {
  const Sample s = GetParam();
  Open(std::string(TARVO_TEST_DATA_DIR "/samples/") + s.file);
  ASSERT_TRUE(messages_.Shown().empty()) << messages_.Shown().front().text;
  Choose(s.method, s.caseNo);
  ASSERT_EQ(CurNoriNo, s.caseNo);
  ASSERT_EQ(KouhouType, s.method);
  frmKekka* page = WalkToResults();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->isVisible());

  // The vertical chosen line (row 1): another bar picked in its combo.
  UCtrlKekkaOuryoku& control = *page->UCtrlKekkaOuryoku1;
  ui::Spread& chosen = *control.ssSenKekka;
  const CDataKekkaLine before = CurNori().DataKekka().TateInsKekkaLine;
  const int bar = before.TekkinNo == 2 ? 1 : 2;
  chosen.SetActiveCell(2, 1);
  chosen.View()->setFocus();
  qt_test::PressKey(*chosen.View(), Qt::Key_F2);
  auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
  ASSERT_NE(combo, nullptr);
  combo->setCurrentIndex(bar);
  emit combo->activated(bar);
  const CDataKekkaLine& line = CurNori().DataKekka().TateInsKekkaLine;
  EXPECT_EQ(line.TekkinNo, bar);
  EXPECT_NE(line.TekkinRyo, before.TekkinRyo);  // recomputed with the new bar
  EXPECT_EQ(ModifyFlag, -1);
  const QStringList listing = ListSpreads(*page);
  ASSERT_FALSE(listing.isEmpty());
  EXPECT_TRUE(listing.join('\n').contains("frmKekka/ssSenKekka (2,1) \"" + chosen.GetText(2, 1) + '"'));

  const std::string path = dir_.filePath("walked.tv5").toStdString();
  dialogs_.Answer(path);
  frame_->ToolClick("IDM_FILE_SAVE_AS");
  ASSERT_TRUE(messages_.Shown().empty()) << messages_.Shown().front().text;
  ASSERT_EQ(CurFilePath, path);
  frame_->ToolClick("IDM_FILE_NEW");
  Open(path);
  ASSERT_TRUE(messages_.Shown().empty()) << messages_.Shown().front().text;
  ASSERT_EQ(CurNoriNo, s.caseNo);
  page = WalkToResults();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(ListSpreads(*page), listing);
  EXPECT_EQ(CurNori().DataKekka().TateInsKekkaLine.TekkinNo, bar);
}

INSTANTIATE_TEST_SUITE_P(Samples, ResultPageInTheMainWindow,
                         testing::Values(Sample{"method4-trapezoid-frame.tv5", 4, 3},
                                         Sample{"method4-trapezoid-frame.tv5", 4, 10}));

}  // namespace

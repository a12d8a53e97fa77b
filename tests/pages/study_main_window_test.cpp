// The reference study as a new user meets it: the sprayed-frame sample
// opened in the real main window, case 17 walked to its result page, the
// first pattern's bar count changed (its lengths recomputed at once), the
// document saved under a new name, opened again and walked again: every
// grid of the page lists the same.
#include <gtest/gtest.h>

#include "core/data/data_kentou.h"
#include "devtools/spread_listing.h"
#include "results/frm_kentou_kekka.h"
#include "tests/pages/main_window_fixture.h"
#include "tests/pages/material_page_fixture.h"

namespace {

class StudyInTheMainWindow : public page_test::MainWindowFixture<> {
 protected:
  void Open(const std::string& path) {
    dialogs_.Answer(path);
    frame_->ToolClick("IDM_FILE_OPEN");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  frmKentouKekka* Walk() {
    ClickStep(1);
    EXPECT_EQ(CurStepNo, 1);
    return Shown<frmKentouKekka>("frmKentouKekka");
  }
};

TEST_F(StudyInTheMainWindow, ABarCountChangedIsRecomputedSavedAndListsTheSameWhenOpenedAgain) {
  Open(TARVO_TEST_DATA_DIR "/samples/method0-sprayed-frame.tv5");
  ASSERT_TRUE(Texts().empty()) << Texts()[0];
  Choose(0, 17);
  frmKentouKekka* page = Walk();
  ASSERT_NE(page, nullptr);
  const bool enko = page->DataKentou.senHoukai != 0;
  ui::Spread& grid = enko ? *page->ssKekkaEnko : *page->ssKekkaNorikata;
  ASSERT_TRUE(grid.isVisible());
  const QString before = grid.GetText(2, 13);
  ASSERT_FALSE(before.isEmpty());

  const int16_t count = page->DataKentou.KentouKekka[0].TekkinHonsuu == 3 ? 4 : 3;
  EditCell(grid, 2, 10, QString::number(count));
  EXPECT_TRUE(Texts().empty()) << Texts()[0];
  EXPECT_EQ(page->DataKentou.KentouKekka[0].TekkinHonsuu, count);
  EXPECT_NE(grid.GetText(2, 13), before);
  const QStringList listing = ListSpreads(*page);
  EXPECT_TRUE(listing.contains(QString("frmKentouKekka/%1 (2,10) \"%2\"").arg(grid.objectName()).arg(count)));

  SaveAsAndOpen("study.tv5");
  ASSERT_TRUE(Texts().empty()) << Texts()[0];
  ASSERT_EQ(CurNoriNo, 17);
  EXPECT_EQ(NoriArray[17]->DataKentou().KentouKekka[0].TekkinHonsuu, count);
  EXPECT_EQ(ModifyFlag, 0);
  page = Walk();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(ListSpreads(*page), listing);
}

}  // namespace

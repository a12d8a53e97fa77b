// The report and drafting buttons of the allowable-stress result page as a
// new user meets them: the sprayed-frame sample's rock-bolt case walked to
// its result page in the real main window, the terrain changed, the buttons
// pressed before and after the print targets are chosen again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>

#include "core/data/data_kekka.h"
#include "pages/terrain/frm_tikei_line.h"
#include "pages/terrain/frm_tikei_norikata.h"
#include "platform/ui/forms.h"
#include "platform/ui/im_text.h"
#include "platform/ui/tab_strip.h"
#include "results/frm_kekka.h"
#include "results/uctrl_kekka_ouryoku.h"
#include "shell/lintrexcall.h"
#include "shell/report_seam.h"
#include "tests/pages/main_window_fixture.h"

namespace {

// A visible wait window, wherever it is.
bool WaitWindowShown() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "Morvane2" && w->isVisible()) return true;
  return false;
}

class ReportButtonsInTheMainWindow : public page_test::MainWindowFixture<> {
 protected:
  frmKekka* WalkFrom(int16_t first) { return ClickStepsFrom(first) ? Shown<frmKekka>("frmKekka") : nullptr; }
  // The collapse depth of the terrain page retyped a little deeper.
  void DeeperCollapse(QWidget& page) {
    ui::ImText* l2 = nullptr;
    ui::ImText* l1 = nullptr;
    if (auto* line = dynamic_cast<frmTikeiLine*>(&page)) l2 = line->imL2, l1 = line->imL1;
    if (auto* shoulder = dynamic_cast<frmTikeiNorikata*>(&page)) l2 = shoulder->imL2, l1 = shoulder->imL1;
    ASSERT_TRUE(l2 && l1) << page.objectName().toStdString();
    Type(l2, QString::number(l2->Text().toDouble() + 0.1, 'f', 3), l1);
  }
  ui::ModalRecorder modals_;
};

TEST_F(ReportButtonsInTheMainWindow, SprayedFrameSample) {
  struct Case {
    int16_t caseNo;
    const char* terrainPage;
    bool results;  // the sample gives this case's member results
  };
  // The rock-bolt case with its straight collapse, then the shoulder
  // collapse.
  for (const Case& k : {Case{4, "frmTikeiLine", true}, Case{3, "frmTikeiNorikata", true}}) {
    SCOPED_TRACE("case " + std::to_string(k.caseNo));
    messages_.Clear();
    modals_.shown.clear();
    ModifyFlag = 0;  // the last round's edits are not kept
    frame_->ToolClick("IDM_FILE_NEW");
    // A copy: nothing here may write the stored sample.
    const QString copy = dir_.filePath("sample.tv5");
    QFile::remove(copy);
    ASSERT_TRUE(QFile::copy(TARVO_TEST_DATA_DIR "/samples/method0-sprayed-frame.tv5", copy));
    Open(copy.toStdString());
    ASSERT_TRUE(messages_.Shown().empty()) << Texts().front();
    Choose(0, k.caseNo);
    ASSERT_NE(WalkFrom(1), nullptr);

    // The terrain changed: the print targets are gone after the new design.
    ClickStep(1);
    QWidget* terrain = shell::LoadedPage(k.terrainPage);
    ASSERT_NE(terrain, nullptr);
    DeeperCollapse(*terrain);
    frmKekka* page = WalkFrom(2);
    ASSERT_NE(page, nullptr);
    UCtrlKekkaOuryoku& c = *page->UCtrlKekkaOuryoku1;
    const std::vector<std::string> notReady{"印刷対象が選択されていないか、結果が算出されていません。"};
    c.CommandPrintEasy->click();
    EXPECT_EQ(Texts(), notReady);
    EXPECT_TRUE(modals_.shown.empty());
    messages_.Clear();

    // No drafting program here: its notice, whatever the results.
    Lintrexcall::SetDraftingProbe([] { return false; });
    c.CmdDravelo->click();
    Lintrexcall::SetDraftingProbe(nullptr);
    ASSERT_EQ(modals_.shown.size(), 1u);
    EXPECT_EQ(modals_.shown[0].name, "DlgDravelo");
    EXPECT_TRUE(messages_.Shown().empty());
    modals_.shown.clear();

    // Targets chosen again with the ▽ of a trial line (both directions when
    // the sections differ).
    c.SelectKekkaLine(1, 3);
    if (CurNori().DataNoriwaku().senDanmen != 0) {
      c.TabKekka2->SetSelectedIndex(2);  // "横枠"
      c.TabKekka2_Click();
      c.SelectKekkaLine(1, 3);
    }
    if (!k.results) {
      c.CommandPrintAllWord->click();
      EXPECT_EQ(Texts(), notReady);
      EXPECT_FALSE(WaitWindowShown());
      continue;
    }
    // The printed report opens its preview.
    c.CommandPrintAll->click();
    EXPECT_TRUE(messages_.Shown().empty()) << Texts().front();
    ASSERT_EQ(modals_.shown.size(), 1u);
    EXPECT_EQ(modals_.shown[0].name, "PreviewDlg");
    EXPECT_TRUE(frame_->isEnabled());

    // Word: the full report runs under the wait window, the main window
    // off meanwhile; then neither (the report itself: word_report_main_window_test).
    {
      shell::ReportRecorder reports;
      bool waitWindow = false, mainEnabled = true;
      reports.whileRunning = [&](const shell::ReportRecorder::Started&) {
        waitWindow = WaitWindowShown();
        mainEnabled = frame_->isEnabled();
      };
      c.CommandPrintAllWord->click();
      ASSERT_EQ(reports.started.size(), 1u);
      EXPECT_EQ(reports.started[0].report, "PrintWordReport");
      EXPECT_EQ(reports.started[0].argument, 1);
      EXPECT_TRUE(waitWindow);
      EXPECT_FALSE(mainEnabled);
      EXPECT_TRUE(messages_.Shown().empty());
    }
    EXPECT_FALSE(WaitWindowShown());
    EXPECT_TRUE(frame_->isEnabled());
    EXPECT_TRUE(c.CommandPrintAllWord->isEnabled());
    EXPECT_EQ(ShownForms(), "frmKekka");
  }
}

}  // namespace

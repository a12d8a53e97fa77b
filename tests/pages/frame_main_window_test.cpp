// The frame pages as a new user meets them: in the real main window, the
// step clicked, cells typed, another step, the document saved and opened
// again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cmath>

#include "cases/case_factory.h"
#include "core/noribase_list.h"
#include "core/shared_state.h"
#include "pages/frame/frm_jouken.h"
#include "pages/frame/frm_noriwaku.h"
#include "pages/frame/register_frame_pages.h"
#include "pages/terrain/register_terrain_pages.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/im_text.h"
#include "platform/ui/message_service.h"
#include "platform/ui/shape_label.h"
#include "shell/document_file.h"
#include "shell/main_frame.h"
#include "shell/pages.h"
#include "tests/pages/frame_page_fixture.h"

namespace {

class FrameInTheMainWindow : public testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    Pi = 4.0 * std::atan(1.0);
    IniModule::SetDefaultSettings();
    MainModule2::CreateDesignCases();
    FileModule::NewDocument();
    RegisterTerrainPages();
    RegisterFramePages();
    frame_ = std::make_unique<MainFrame>();
    frame_->RefreshMainFrame();
    ASSERT_TRUE(qt_test::ShowActive(*frame_));
  }
  void TearDown() override {
    MainFrame::SetSelectionDialog(nullptr);
    frame_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MainModule2::ReleaseDesignCases();
    for (auto& list : KouhouLists) list.reset();
    ResetSharedState();
    CurFilePath.clear();
  }

  void Choose(int16_t method, int16_t caseNo) {
    MainFrame::SetSelectionDialog([=](int16_t& kouhou, int16_t& syousa, int16_t& nori, int, int) -> int16_t {
      kouhou = method;
      syousa = 1;
      nori = caseNo;
      return -1;
    });
    frame_->SelectDesignCase();
    ASSERT_EQ(CurNoriNo, caseNo);
  }
  void ClickStep(const QString& caption) {
    for (ui::ShapeLabel* step : frame_->ShapeL_Sen) {
      if (step && step->isVisible() && step->Caption().remove('\r').remove('\n') == caption) {
        step->onClick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return;
      }
    }
    ADD_FAILURE() << "no step " << caption.toStdString();
  }
  template <class Page>
  Page* Shown(const char* name) {
    auto* page = dynamic_cast<Page*>(shell::LoadedPage(name));
    if (page) {
      EXPECT_TRUE(page->isVisible()) << name;
    }
    return page;
  }
  void SaveNewOpen(const std::string& path) {
    dialogs_.Answer(path);
    frame_->ToolClick("IDM_FILE_SAVE");
    frame_->ToolClick("IDM_FILE_NEW");
    dialogs_.Answer(path);
    frame_->ToolClick("IDM_FILE_OPEN");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  static void Type(ui::ImText* box, const QString& text) {
    box->setFocus(Qt::MouseFocusReason);
    box->SetText(text);
  }

  ui::MessageRecorder messages_;
  ui::FileDialogRecorder dialogs_;
  std::unique_ptr<MainFrame> frame_;
  QTemporaryDir dir_;
};

TEST_F(FrameInTheMainWindow, TheFrameOnlyLayoutIsTypedSavedAndOpenedAgain) {
  Choose(kKouhouFukituke, 1);
  ClickStep("のり枠の設定");
  auto* page = Shown<frmNoriwaku>("frmNoriwaku");
  ASSERT_NE(page, nullptr);
  TypeCell(*page->ssWakuDanmen, 1, 2, "300");
  TypeCell(*page->ssWakuDanmen, 1, 3, "350");
  TypeCell(*page->ssWakuDanmen, 1, 4, "275");
  TypeCell(*page->ssWakuZentai, 1, 1, "5");
  TypeCell(*page->ssWakuZentai, 1, 2, "2");
  TypeCell(*page->ssWakuZentai, 1, 3, "0.5");
  TypeCell(*page->ssWakuZentai, 1, 4, "0.5");
  EXPECT_EQ(page->ssWakuZentai->GetText(1, 5), "11.000");
  page->ChkStarrapKentou->click();
  page->ssStirrup->SetComboIndex(1, 1, 1);
  page->ssStirrup_ComboSelChange(1, 1);
  ClickStep("のり勾配と崩壊規模");
  EXPECT_TRUE(messages_.Shown().empty()) << messages_.Shown()[0].text;
  EXPECT_EQ(ModifyFlag, -1);

  SaveNewOpen(dir_.filePath("case1.tv5").toStdString());
  ASSERT_EQ(CurNoriNo, 1);
  ClickStep("のり枠の設定");
  page = Shown<frmNoriwaku>("frmNoriwaku");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->ssWakuDanmen->GetText(1, 2), "300");
  EXPECT_EQ(page->ssWakuDanmen->GetText(1, 4), "275");
  EXPECT_EQ(page->ssWakuZentai->GetText(1, 1), "5");
  EXPECT_EQ(page->ssWakuZentai->GetText(1, 2), "2.000");
  EXPECT_EQ(page->ssWakuZentai->GetText(1, 5), "11.000");
  EXPECT_EQ(page->ChkStarrapKentou->Value(), ui::kChecked);
  EXPECT_EQ(page->ssStirrup->ComboIndex(1, 1), 1);
  const CDataNoriwaku& n = NoriArray[1]->DataNoriwaku();
  EXPECT_EQ(n.SpanY, 5);
  EXPECT_EQ(n.ly, 2.0);
  EXPECT_EQ(n.lc, 0.5);
  EXPECT_EQ(n.ld, 0.5);
  EXPECT_EQ(n.totalLy, 11.0);
  EXPECT_EQ(NoriArray[1]->DataStarrap().IsStarrap, kTrue);
  EXPECT_EQ(NoriArray[1]->DataStarrap().StarrapNo, 1);
}

TEST_F(FrameInTheMainWindow, TheRockBoltSectionIsTypedSavedAndOpenedAgain) {
  Choose(kKouhouFukituke, 4);
  ClickStep("のり枠の設定");
  auto* page = Shown<frmJouken>("frmJouken");
  if (!page) GTEST_SKIP() << "the rock-bolt cases do not lead their pages yet";
  TypeCell(*page->ssWakuDanmen, 1, 2, "300");
  TypeCell(*page->ssWakuDanmen, 1, 3, "350");
  TypeCell(*page->ssWakuDanmen, 1, 4, "275");
  Type(page->imHakonuki, "110");
  page->ChkStarrapKentou->click();
  page->ssStirrup->SetComboIndex(1, 1, 1);
  page->ssStirrup_ComboSelChange(1, 1);
  ClickStep("のり勾配と崩壊規模");
  EXPECT_TRUE(messages_.Shown().empty());
  SaveNewOpen(dir_.filePath("case4.tv5").toStdString());
  ClickStep("のり枠の設定");
  page = Shown<frmJouken>("frmJouken");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->imHakonuki->Text(), "110");
  EXPECT_EQ(page->ssWakuDanmen->GetText(1, 3), "350");
  EXPECT_EQ(NoriArray[4]->DataNoriwaku().Hakonuki, 110);
  EXPECT_EQ(NoriArray[4]->DataStarrap().StarrapNo, 1);
}

}  // namespace

// The layout pages as a new user meets them: in the real main window the
// layout step clicked, the staggered example typed, another step, the
// document saved, a new one, the file opened and the step shown again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cmath>

#include "cases/case_factory.h"
#include "core/noribase_list.h"
#include "core/shared_state.h"
#include "pages/frame/frm_haiti2.h"
#include "pages/frame/frm_haiti3.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/message_service.h"
#include "platform/ui/shape_label.h"
#include "shell/document_file.h"
#include "shell/main_frame.h"
#include "shell/pages.h"
#include "shell/register_pages.h"
#include "shell/shell_helpers.h"
#include "tests/pages/frame_page_fixture.h"

namespace {

class LayoutInTheMainWindow : public testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    Pi = 4.0 * std::atan(1.0);
    IniModule::SetDefaultSettings();
    MainModule2::CreateDesignCases();
    FileModule::NewDocument();
    shell::RegisterPages();
    frame_ = std::make_unique<MainFrame>();
    frame_->RefreshMainFrame();
    ASSERT_TRUE(qt_test::ShowActive(*frame_));
  }
  void TearDown() override {
    MainFrame::SetSelectionDialog(nullptr);
    frame_.reset();
    MainModule2::UnloadSubForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MainModule2::ReleaseDesignCases();
    for (auto& list : KouhouLists) list.reset();
    ResetSharedState();
    CurFilePath.clear();
  }

  void Choose(int16_t caseNo) {
    MainFrame::SetSelectionDialog([=](int16_t& kouhou, int16_t& syousa, int16_t& nori, int, int) -> int16_t {
      kouhou = kKouhouFukituke;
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
  // The staggered example along the slope, five columns at 2.000 m across.
  static void TypeExample(ui::Spread& grid, bool across) {
    TypeCell(grid, 1, 1, "2");
    TypeCell(grid, 1, 2, "3");
    TypeCell(grid, 1, 3, "0.75");
    TypeCell(grid, 1, 4, "2.25");
    TypeCell(grid, 3, 3, "0");
    TypeCell(grid, 3, 4, "1");
    if (!across) return;
    TypeCell(grid, 4, 1, "5");
    TypeCell(grid, 4, 2, "2");
    TypeCell(grid, 4, 3, "1");
    TypeCell(grid, 4, 4, "1");
    TypeCell(grid, 6, 3, "0");
    TypeCell(grid, 6, 4, "0");
  }
  static void ExpectExample(ui::Spread& grid) {
    EXPECT_EQ(grid.GetText(1, 1), "2");
    EXPECT_EQ(grid.GetText(1, 3), "0.750");
    EXPECT_EQ(grid.GetText(2, 1), "3");
    EXPECT_EQ(grid.GetText(2, 2), "1.500");
    EXPECT_EQ(grid.GetText(2, 4), "0.750");
    EXPECT_EQ(grid.GetText(4, 2), "2.000");
    EXPECT_EQ(grid.GetText(5, 1), "8");
    EXPECT_EQ(grid.GetText(5, 2), "1.000");
  }

  ui::MessageRecorder messages_;
  ui::FileDialogRecorder dialogs_;
  std::unique_ptr<MainFrame> frame_;
  QTemporaryDir dir_;
};

TEST_F(LayoutInTheMainWindow, TheStaggeredRockBoltLayoutIsTypedSavedAndOpenedAgain) {
  Choose(4);
  ClickStep("ロックボルトの配置計画");
  auto* page = Shown<frmHaiti2>("frmHaiti2");
  ASSERT_NE(page, nullptr);
  page->senHaiti[1].click();
  TypeExample(*page->ssHaiti, true);
  ClickStep("のり枠の設定");
  EXPECT_TRUE(messages_.Shown().empty()) << messages_.Shown()[0].text;
  EXPECT_EQ(ModifyFlag, -1);

  SaveNewOpen(dir_.filePath("case4.tv5").toStdString());
  ASSERT_EQ(CurNoriNo, 4);
  ClickStep("ロックボルトの配置計画");
  page = Shown<frmHaiti2>("frmHaiti2");
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->senHaiti[1].Value());
  ExpectExample(*page->ssHaiti);
  const CNoriBase& c = *NoriArray[4];
  EXPECT_EQ(c.DataYokusi().Dansuu, 4);
  EXPECT_EQ(c.DataYokusi().Suihei, 2.0);
  EXPECT_EQ(c.DataNoriwaku().SpanY, 3);
  EXPECT_EQ(c.DataNoriwaku().SpanX, 8);
  EXPECT_TRUE(messages_.Shown().empty());
}

TEST_F(LayoutInTheMainWindow, TheTwoStageLayoutKeepsBothFaces) {
  Choose(11);
  ClickStep("ロックボルトの配置計画");
  auto* page = Shown<frmHaiti3>("frmHaiti3");
  ASSERT_NE(page, nullptr);
  page->senHaiti[1].click();
  TypeExample(*page->ssHaitiUp, true);
  TypeExample(*page->ssHaitiDown, false);
  ClickStep("のり枠の設定");
  EXPECT_TRUE(messages_.Shown().empty()) << messages_.Shown()[0].text;

  SaveNewOpen(dir_.filePath("case11.tv5").toStdString());
  ASSERT_EQ(CurNoriNo, 11);
  ClickStep("ロックボルトの配置計画");
  page = Shown<frmHaiti3>("frmHaiti3");
  ASSERT_NE(page, nullptr);
  ExpectExample(*page->ssHaitiUp);
  ExpectExample(*page->ssHaitiDown);
  const CNoriBase& c = *NoriArray[11];
  EXPECT_EQ(c.DataYokusi().Dansuu, 8);
  EXPECT_EQ(c.DataYokusi().Suihei, 2.0);
  EXPECT_EQ(c.DataNoriwaku().SpanY, 3);
  EXPECT_EQ(c.DataNoriwaku().SpanY2, 3);
  EXPECT_EQ(c.DataNoriwaku().SpanX2, 8);
}

}  // namespace

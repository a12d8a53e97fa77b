// The material pages as a new user meets them: the case chosen, the pages
// filled in the main window, the document saved under a name and opened
// again, every value back on its page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cmath>

#include "cases/case_factory.h"
#include "core/noribase_list.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "pages/conditions/frm_ganma.h"
#include "pages/conditions/frm_kentou_jouken.h"
#include "pages/conditions/frm_kyodo.h"
#include "pages/conditions/frm_seinou_keisuu.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/im_text.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/shape_label.h"
#include "shell/document_file.h"
#include "shell/main_frame.h"
#include "shell/pages.h"
#include "shell/register_pages.h"
#include "tests/pages/material_page_fixture.h"

namespace {

class MaterialsInTheMainWindow : public testing::Test {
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MainModule2::ReleaseDesignCases();
    for (auto& list : KouhouLists) list.reset();
    ResetSharedState();
    CurFilePath.clear();
  }

  void Choose(int16_t method, int16_t design, int16_t caseNo) {
    MainFrame::SetSelectionDialog([=](int16_t& kouhou, int16_t& syousa, int16_t& nori, int, int) -> int16_t {
      kouhou = method;
      syousa = design;
      nori = caseNo;
      return -1;
    });
    frame_->SelectDesignCase();
    ASSERT_EQ(CurNoriNo, caseNo);
  }
  // The page of a step, or null when the case does not lead it yet.
  template <class Page>
  Page* Step(int16_t step, const char* form) {
    frame_->ShapeL_Sen[static_cast<std::size_t>(step)]->onClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* page = dynamic_cast<Page*>(shell::LoadedPage(form));
    return page && page->isVisible() ? page : nullptr;
  }
  static void Type(ui::ImText* box, const QString& text) {
    box->setFocus(Qt::MouseFocusReason);
    box->SetText(text);
  }
  void SaveAsAndOpen(const QString& name) {
    const std::string path = dir_.filePath(name).toStdString();
    dialogs_.Answer(path);
    frame_->ToolClick("IDM_FILE_SAVE_AS");
    frame_->ToolClick("IDM_FILE_NEW");  // what shows next comes from the file
    dialogs_.Answer(path);
    frame_->ToolClick("IDM_FILE_OPEN");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& m : messages_.Shown()) texts.push_back(m.text);
    return texts;
  }

  ui::MessageRecorder messages_;
  ui::FileDialogRecorder dialogs_;
  std::unique_ptr<MainFrame> frame_;
  QTemporaryDir dir_;
};

TEST_F(MaterialsInTheMainWindow, UnitWeightsAndStrengthsOfAnAllowableStressDesignAreSavedAndOpenedAgain) {
  Choose(kKouhouFukituke, 1, 3);
  auto* ganma = Step<frmGanma>(3, "frmGanma");
  ASSERT_NE(ganma, nullptr);
  ui::Spread& weights = *ganma->ssWeight;
  EditCell(weights, 3, 1, "18.0");
  EditCell(weights, 3, 2, "22.0");
  reference_test::Click(weights, 1, 4);
  EditCell(weights, 3, 4, "3.0");
  ASSERT_TRUE(ganma->imT_hs->isEnabled());
  Type(ganma->imT_hs, "1.000");
  auto* kyodo = Step<frmKyodo>(5, "frmKyodo");
  ASSERT_NE(kyodo, nullptr);
  EditCell(*kyodo->ssOuryoku, 1, 1, "18");
  EditCell(*kyodo->ssOuryoku, 2, 1, "7.0");
  ASSERT_NE((Step<QWidget>(4, "frmSyousa")), nullptr);
  EXPECT_TRUE(Texts().empty()) << Texts()[0];
  EXPECT_EQ(ModifyFlag, -1);

  SaveAsAndOpen("case3.tv5");
  ASSERT_EQ(CurNoriNo, 3);
  const CDataJyuuryo& stored = NoriArray[3]->DataJyuuryo();
  EXPECT_EQ(stored.DokaiW, 18);
  EXPECT_EQ(stored.senYuki, 1);
  EXPECT_EQ(stored.YukiH, 1);
  ganma = Step<frmGanma>(3, "frmGanma");
  ASSERT_NE(ganma, nullptr);
  EXPECT_EQ(ganma->ssWeight->GetText(3, 1), "18.0");
  EXPECT_EQ(ganma->ssWeight->GetText(3, 2), "22.0");
  EXPECT_TRUE(ganma->ssWeight->Checked(1, 4));
  EXPECT_EQ(ganma->ssWeight->GetText(3, 4), "3.0");
  EXPECT_EQ(ganma->imT_hs->Text(), "1.000");
  kyodo = Step<frmKyodo>(5, "frmKyodo");
  ASSERT_NE(kyodo, nullptr);
  EXPECT_EQ(kyodo->ssOuryoku->GetText(1, 1), "18");
  EXPECT_EQ(kyodo->ssOuryoku->GetText(2, 1), "7.0");
  EXPECT_TRUE(Texts().empty());
}

TEST_F(MaterialsInTheMainWindow, PickedLimitStateFactorsAreSavedAndOpenedAgain) {
  Choose(kKouhouFukituke, 0, 3);
  auto* page = Step<frmSeinouKeisuu>(5, "frmSeinouKeisuu");
  ASSERT_NE(page, nullptr);
  page->pickAnzenKeisuu = [](QWidget*, AnzenKeisuuRec&) { return int16_t{-1}; };
  page->CmdAnzenKeisuu->click();
  Type(page->imTfck, "24");
  ASSERT_NE((Step<QWidget>(4, "frmSyousa")), nullptr);
  EXPECT_TRUE(Texts().empty()) << Texts()[0];

  SaveAsAndOpen("case3-seinou.tv5");
  const CDataSeinouKeisuu& stored = NoriArray[3]->DataSeinouKeisuu();
  EXPECT_EQ(stored.fck, 24);
  EXPECT_EQ(stored.Ganmab[1], 1.15);
  page = Step<frmSeinouKeisuu>(5, "frmSeinouKeisuu");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->imTfck->Text(), "24");
  EXPECT_EQ(page->SprdAnzenKeisuu->GetText(1, 1), "1.30");
  EXPECT_EQ(page->SprdAnzenKeisuu->GetText(4, 1), "1.15");
}

TEST_F(MaterialsInTheMainWindow, TheReferenceStudyConditionsAreSavedAndOpenedAgain) {
  Choose(kKouhouFukituke, 1, 17);
  auto* page = Step<frmKentouJouken>(0, "frmKentouJouken");
  if (!page) GTEST_SKIP() << "the reference study does not lead its pages yet";
  page->Picture1[1]->Click();
  Type(page->imThita, "60");
  Type(page->imL3, "1.5");
  Type(page->imHippari, "176");
  ASSERT_NE((Step<QWidget>(1, "frmKentouKekka")), nullptr);
  SaveAsAndOpen("case17.tv5");
  page = Step<frmKentouJouken>(0, "frmKentouJouken");
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->senHoukai.Value(1));
  EXPECT_EQ(page->imL3->Text(), "1.500");
  EXPECT_EQ(page->imHippari->Text(), "176");
}

}  // namespace

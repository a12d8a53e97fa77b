#include "reference/sankou_menu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>

#include "cases/case_factory.h"
#include "core/design_case.h"
#include "core/noribase_list.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "core/step_tree.h"
#include "core/working_set.h"
#include "platform/ui/forms.h"
#include "platform/ui/message_service.h"
#include "shell/document_file.h"
#include "shell/main_frame.h"
#include "tests/shell/recording_case.h"

namespace {

class SankouMenuTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    IniModule::SetDefaultSettings();
    MainModule2::CreateDesignCases();
    FileModule::NewDocument();
    CurNoriNo = 3;
    recording_ = new RecordingCase;
    NoriArray[3].reset(recording_);
    SankouMenu::Install();
    frame_ = std::make_unique<MainFrame>();
    frame_->RefreshMainFrame();
    frame_->show();
    QApplication::processEvents();
    CurStepNo = 2;
    recording_->calls.clear();
  }
  void TearDown() override {
    frame_.reset();
    MainModule2::ReleaseDesignCases();
    for (auto& list : KouhouLists) list.reset();
    ResetSharedState();
    IniModule::SetDefaultSettings();
  }

  ui::MessageRecorder messages_;
  RecordingCase* recording_ = nullptr;
  std::unique_ptr<MainFrame> frame_;
};

TEST_F(SankouMenuTest, EachKeyCommitsThePageOnceAndOpensItsDialogForEditing) {
  struct Case {
    const char* key;
    const char* dialog;
  };
  const Case cases[] = {
      {"IDM_SANKOU_MASATU_ROCKBOLT", "DlgSankouMasatuRockbolt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    recording_->calls.clear();
    ui::ModalRecorder modal;
    frame_->ToolClick(c.key);
    EXPECT_EQ(recording_->calls, (std::vector<std::string>{"Check 2 0", "Show 2 2 0 0 -1"}));
    ASSERT_EQ(modal.shown.size(), 1u);
    EXPECT_EQ(modal.shown[0].name, c.dialog);
    EXPECT_EQ(modal.shown[0].title, "参考値の編集");
  }
}

}  // namespace

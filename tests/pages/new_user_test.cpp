// The selection dialog and the site page as a new user meets them: the real
// main window, its start-up selection, a step, save, new and open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "cases/case_factory.h"
#include "cases/step_table.h"
#include "core/design_case.h"
#include "core/noribase_list.h"
#include "core/reference/settings_file.h"
#include "core/shared_state.h"
#include "core/working_set.h"
#include "pages/conditions/frm_genba.h"
#include "pages/conditions/sen_nori_dlg.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/forms.h"
#include "platform/ui/im_text.h"
#include "platform/ui/launcher.h"
#include "platform/ui/message_service.h"
#include "platform/ui/shape_label.h"
#include "shell/document_file.h"
#include "shell/main_frame.h"
#include "shell/pages.h"
#include "app/register_pages.h"
#include "shell/shell_helpers.h"
#include "app/startup.h"
#include "tests/core/temp_program_folder.h"
#include "tests/platform/qt_test_util.h"

namespace {

// Builds the program's global state as at start-up and lets recorders answer the dialogs,
// messages, file choices and launches in place of a user. An answer is queued before the action
// that opens its dialog. The one scenario runs for each Choice and compares the controls with
// shared globals such as CurNoriNo, ModifyFlag and NoriArray. Those globals outlive a test, so
// they are reset both before and after it.
class NewUser : public testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    AppTitle = "Tarvo Version5";
    MainModule2::CreateDesignCases();
    shell::RegisterPages();
    FileModule::NewDocument();
    SenNori::InstallSelectionDialog();
  }
  // The forms are unloaded before the design cases are released, so no page is left standing on a
  // case that is gone.
  void TearDown() override {
    MainModule2::UnloadSubForms();
    MainFrame::SetSelectionDialog(nullptr);
    MainModule2::ReleaseDesignCases();
    for (auto& list : KouhouLists) list.reset();
    ResetSharedState();
    CurFilePath.clear();
  }

  // Null when the page is not loaded, which is how the test sees that leaving a step unloaded it.
  frmGenba* SitePage() const { return dynamic_cast<frmGenba*>(shell::LoadedPage("frmGenba")); }

  // As members, the folder and the recorders exist before SetUp runs and last until TearDown is
  // done.
  TempProgramFolder folder_;
  ui::ModalRecorder modal_;
  ui::MessageRecorder messages_;
  ui::FileDialogRecorder files_;
  ui::LaunchRecorder launches_;
};

// The choice in the dialog: 吹付枠工, a group and shape, 許容応力度法.
struct Choice {
  // group and shape index the dialog's OptKentou and OptTikei buttons; caseNo is the case they
  // must lead to.
  int16_t group, shape, caseNo;
  const char* secondStep;  // the caption of step 1
  const char* function;    // the function text the site page shows
};

// GoogleTest calls this to describe the parameter in its output.
void PrintTo(const Choice& c, std::ostream* os) { *os << "case " << c.caseNo; }

class NewUserChoosing : public NewUser, public testing::WithParamInterface<Choice> {};

TEST_P(NewUserChoosing, ACaseAtStartUpAndKeepsTheSiteTexts) {
  const Choice c = GetParam();
  CheckKidouValue = 1;
  // Queued first, because the dialog opens inside ShowMainWindow and has to be answered there.
  modal_.Answer([c](QDialog& dialog) {
    auto& d = static_cast<SenNoriDlg&>(dialog);
    d.OptFrameType[0].click();
    d.OptKentou[c.group].click();
    d.OptTikei[c.shape].click();
    d.OptSyousaType[1].click();
    d.CommandOK->click();
  });
  MainFrame frame;
  MainModule2::ShowMainWindow(frame, "");
  // Stops the test here if no dialog came up, since the next line reads the first entry.
  ASSERT_EQ(modal_.shown.size(), 1u);
  EXPECT_EQ(modal_.shown[0].name, "SenNoriDlg");
  EXPECT_EQ(CurNoriNo, c.caseNo);
  EXPECT_EQ(KouhouType, 0);
  EXPECT_EQ(CurSyousaType, 1);
  EXPECT_EQ(frame.lblSyousaType->text(), "《 許容応力度法 》");
  EXPECT_EQ(frame.ShapeL_Sen[0]->Caption(), "現場の設定");
  EXPECT_EQ(frame.ShapeL_Sen[1]->Caption(), c.secondStep);

  // Skipping only now keeps the selection checks above running for a case without a step table.
  if (!FindCaseTable(c.caseNo)) GTEST_SKIP() << "case " << c.caseNo << " has no step table yet";
  // On 現場の設定: the district and the fifth memo line.
  frmGenba* page = SitePage();
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->isVisibleTo(&frame));
  EXPECT_EQ(page->LblKinou->text(), c.function);
  qt_test::Type(*page->imTikumei, "Kitayama");
  qt_test::Type(*page->imMemo[4], "memo5");
  EXPECT_EQ(page->imTikumei->Text(), "Kitayama");
  // Leaving the step unloads the site page, so the page pointer must not be used again until it is
  // fetched after the opening.
  qt_test::Click(*frame.ShapeL_Sen[1]);
  EXPECT_EQ(SitePage(), nullptr);  // left: read back and unloaded
  EXPECT_EQ(CurStepNo, 1);
  EXPECT_EQ(ModifyFlag, -1);
  // Site texts mark the document as changed but must leave this flag at 0.
  EXPECT_EQ(InsKekkaDirtyFlag, 0);

  const std::string path = (folder_ / "site.tv5").string();
  files_.Answer(path);
  frame.ToolClick("IDM_FILE_SAVE");
  EXPECT_EQ(ModifyFlag, 0);
  // Emptying the document between save and open shows that the texts checked later come from the
  // file and not from memory.
  frame.ToolClick("IDM_FILE_NEW");
  EXPECT_TRUE(NoriArray[static_cast<std::size_t>(c.caseNo)]->DataGenba().Tikumei.empty());
  files_.Answer(path);
  frame.ToolClick("IDM_FILE_OPEN");
  EXPECT_TRUE(messages_.Shown().empty()) << messages_.Shown().front().text;
  EXPECT_EQ(CurNoriNo, c.caseNo);
  EXPECT_EQ(NoriArray[static_cast<std::size_t>(c.caseNo)]->DataGenba().Tikumei, "Kitayama");
  EXPECT_EQ(NoriArray[static_cast<std::size_t>(c.caseNo)]->DataGenba().Memo[4], "memo5");
  page = SitePage();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->imTikumei->Text(), "Kitayama");
  EXPECT_EQ(page->imMemo[4]->Text(), "memo5");

  // The selection command reopens the dialog on the same choice.
  int16_t method = -1, group = -1, shape = -1, syousa = -1;
  // The choice is read while the dialog is open, then cancelled. The variables start at -1, which
  // no expected value equals, so a handler that never ran would fail the checks.
  modal_.Answer([&](QDialog& dialog) {
    auto& d = static_cast<SenNoriDlg&>(dialog);
    method = d.Method();
    group = d.Group();
    shape = d.Shape();
    syousa = d.SyousaType();
    d.CommandCancel->click();
  });
  frame.BtnNoriSelect->click();
  // The count includes the dialog answered at start-up.
  ASSERT_EQ(modal_.shown.size(), 2u);
  EXPECT_EQ(method, 0);
  EXPECT_EQ(group, c.group);
  EXPECT_EQ(shape, c.shape);
  EXPECT_EQ(syousa, 1);
  // Cancelling must leave the current case as it was.
  EXPECT_EQ(CurNoriNo, c.caseNo);
}

// The first row clicks OptKentou[1] and OptTikei[0] and expects case 4; the second clicks
// OptKentou[0] with the same shape and expects case 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewUserChoosing,
    testing::Values(
        // ロックボルト工併用 under 単独のり面, 直線
        Choice{1, 0, 4, "のり勾配と崩壊規模",
               "小段＋のり面に発生する直線(平面)すべりを、ロックボルト工＋のり枠工で抑止する計算を行います。"},
        // 抑制工 under 単独のり面, のり肩崩壊[直線]
        Choice{0, 0, 3, "のり勾配と崩壊規模",
               "のり肩に発生する直線(平面)すべりを、のり枠工単独で抑止する計算を行います。"}));

}  // namespace

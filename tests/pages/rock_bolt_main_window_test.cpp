// The rock-bolt cases as a new user meets them: a filled document in the
// real main window with every page that has landed, each step clicked in
// turn and back, the document saved and opened again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cmath>

#include "cases/case_factory.h"
#include "cases/step_table.h"
#include "core/noribase_list.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/message_service.h"
#include "platform/ui/shape_label.h"
#include "shell/document_file.h"
#include "shell/main_frame.h"
#include "shell/pages.h"
#include "shell/register_pages.h"
#include "shell/shell_helpers.h"
#include "tests/shell/sample_documents.h"

namespace {

struct Walk {
  int16_t caseNo, method, syousaType;
  bool twinFilled = true;  // false: the twin's terrain is still empty
};

void PrintTo(const Walk& w, std::ostream* os) {
  *os << "case " << w.caseNo << " method " << w.method << " design " << w.syousaType;
}

class RockBoltInTheMainWindow : public testing::TestWithParam<Walk> {
 protected:
  void SetUp() override {
    ResetSharedState();
    Pi = 4.0 * std::atan(1.0);
    IniModule::SetDefaultSettings();
    MainModule2::CreateDesignCases();
    shell::RegisterPages();
  }
  void TearDown() override {
    frame_.reset();
    MainModule2::UnloadSubForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MainModule2::ReleaseDesignCases();
    for (auto& list : KouhouLists) list.reset();
    ResetSharedState();
    CurFilePath.clear();
  }

  void Click(int16_t step) {
    frame_->ShapeL_Sen[static_cast<std::size_t>(step)]->onClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QString ShownForms() const {
    QString shown;
    for (QWidget* w : frame_->PageArea()->findChildren<QWidget*>())
      if (w->objectName().startsWith("frm") && w->isVisible()) shown += (shown.isEmpty() ? "" : " ") + w->objectName();
    return shown;
  }
  // The form the case's list shows on a step.
  static QString FormOf(const Walk& w, int16_t step) {
    const StepRow* row = FindCaseTable(w.caseNo)->ListFor(w.method)->Row(step);
    return row ? QString::fromLatin1(row->Form(w.syousaType).form) : QString();
  }

  ui::MessageRecorder messages_;
  ui::FileDialogRecorder dialogs_;
  std::unique_ptr<MainFrame> frame_;
  QTemporaryDir dir_;
};

TEST_P(RockBoltInTheMainWindow, WalksEveryStepAndBackSavesAndOpensAgain) {
  const Walk w = GetParam();
  samples::BuildDocument(w.caseNo, w.method, w.twinFilled);
  CurSyousaType = w.syousaType;
  frame_ = std::make_unique<MainFrame>();
  frame_->RefreshMainFrame();
  frame_->show();
  QApplication::processEvents();
  const int16_t last = CurNori().SetTree(w.syousaType);
  ASSERT_EQ(ShownForms(), "frmGenba");

  std::vector<int16_t> steps;
  for (int16_t s = 1; s <= last; ++s) steps.push_back(s);
  for (int16_t s = static_cast<int16_t>(last - 1); s >= 4; --s) steps.push_back(s);
  for (int16_t step : steps) {
    SCOPED_TRACE("step " + std::to_string(step));
    Click(step);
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
  dialogs_.Answer(path);
  frame_->ToolClick("IDM_FILE_OPEN");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(messages_.Shown().empty()) << messages_.Shown().front().text;
  EXPECT_EQ(CurNoriNo, w.caseNo);
  EXPECT_EQ(KouhouType, w.method);
  EXPECT_EQ(ShownForms(), "frmGenba");
  const CNoriBase& after = CurNori();
  EXPECT_EQ(after.DataGenba().Tikumei, site);
  EXPECT_EQ(after.DataYokusi().Pr, pr);
  EXPECT_EQ(after.DataYokusi().Thita, thita);
  EXPECT_EQ(after.DataTikei().Alpha, alpha);
  Click(last);
  EXPECT_EQ(ShownForms(), FormOf(w, last));
  EXPECT_TRUE(messages_.Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Samples, RockBoltInTheMainWindow,
                         testing::Values(Walk{4, 0, 1}, Walk{4, 0, 0}, Walk{15, 0, 1}, Walk{15, 1, 1},
                                         Walk{6, 4, 0}, Walk{11, 1, 1},
                                         Walk{4, 0, 1, false}, Walk{15, 1, 0, false}));

}  // namespace

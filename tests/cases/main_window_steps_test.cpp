// The main window with the real controllers and the placeholder pages:
// what a new user sees before the pages land.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>

#include "cases/case_factory.h"
#include "core/noribase_list.h"
#include "core/shared_state.h"
#include "core/working_set.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/message_service.h"
#include "platform/ui/shape_label.h"
#include "shell/document_file.h"
#include "shell/main_frame.h"
#include "shell/pages.h"
#include "shell/shell_helpers.h"
#include "core/reference/reference_tables.h"
#include "tests/shell/sample_documents.h"
#include "tests/support/placeholder_page.h"

namespace {

class MainWindowSteps : public testing::Test {
 protected:
  void SetUp() override {
    testpages::UsePlaceholderPages();
    ResetSharedState();
    MainModule2::CreateDesignCases();
    FileModule::NewDocument();
  }
  void TearDown() override {
    MainModule2::ReleaseDesignCases();
    for (auto& list : KouhouLists) list.reset();
    ResetSharedState();
    CurFilePath.clear();
  }
  // The one page shown in the page area.
  static QString ShownPage(MainFrame& frame) {
    QString shown;
    for (QWidget* w : frame.PageArea()->findChildren<QWidget*>(Qt::FindChildrenRecursively))
      if (w->objectName().startsWith("frm") && w->isVisible()) shown += (shown.isEmpty() ? "" : " ") + w->objectName();
    return shown;
  }
  ui::MessageRecorder messages_;
};

TEST_F(MainWindowSteps, ANewDocumentWalksItsStepsSavesAndCloses) {
  QTemporaryDir dir;
  ui::FileDialogRecorder dialogs;
  auto frame = std::make_unique<MainFrame>();
  frame->RefreshMainFrame();
  frame->show();
  QApplication::processEvents();
  EXPECT_EQ(ShownPage(*frame), "frmGenba");

  const char* const forms[] = {"frmGenba",  "frmTikeiNorikata", "frmNoriwaku", "frmGanma",
                               "frmSyousa", "frmSeinouKeisuu",  "frmAncBar",   "frmKekkaSeinou"};
  for (int16_t step : {1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 0}) {
    SCOPED_TRACE(step);
    frame->ShapeL_Sen[static_cast<std::size_t>(step)]->onClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CurStepNo, step);
    EXPECT_EQ(ShownPage(*frame), forms[step]);
  }

  const QString path = dir.filePath("walk.tv5");
  dialogs.Answer(path.toStdString());
  frame->ToolClick("IDM_FILE_SAVE");
  EXPECT_TRUE(QFileInfo::exists(path));
  EXPECT_TRUE(messages_.Shown().empty());
  EXPECT_TRUE(frame->close());
}

// On the GT-frame result step the main window commits the page before it
// saves: the list saved is the one shown, with what the user changed on
// it, not a list tried again.
TEST_F(MainWindowSteps, TheGTResultStepSavesTheListShown) {
  QTemporaryDir dir;
  ui::FileDialogRecorder dialogs;
  Pi = 4.0 * std::atan(1.0);
  IniModule::SetDefaultSettings();
  samples::BuildDocument(20, kKouhouGTFrame, false);
  auto frame = std::make_unique<MainFrame>();
  frame->RefreshMainFrame();
  frame->show();
  frame->ShapeL_Sen[5]->onClick();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(CurStepNo, 5);
  CDataGTFKekkaList& shown = CurNori().DataGTFrame().DataKekkaList();
  ASSERT_GT(shown.Count(), 0);
  // What the result page writes back when the user changes the counts of
  // a candidate and picks it.
  shown.Item(1).nx = 9;
  shown.Item(1).ny = 8;
  shown.selectNo = 1;
  const int16_t count = shown.Count();

  const QString path = dir.filePath("gt.tv5");
  dialogs.Answer(path.toStdString());
  frame->ToolClick("IDM_FILE_SAVE_AS");
  ASSERT_TRUE(QFileInfo::exists(path));
  EXPECT_EQ(CurNori().DataGTFrame().DataKekkaList().Item(1).nx, 9);
  frame.reset();
  FileModule::NewDocument();
  ASSERT_EQ(FileModule::OpenDocument(path.toStdString()), -1);
  const CDataGTFKekkaList& saved = NoriArray[20]->DataGTFrame().DataKekkaList();
  EXPECT_EQ(saved.Count(), count);
  EXPECT_EQ(saved.selectNo, 1);
  EXPECT_EQ(saved.Item(1).nx, 9);
  EXPECT_EQ(saved.Item(1).ny, 8);
}

}  // namespace

// The Word report as a new user meets it: the sprayed-frame sample's
// rock-bolt case walked to its result page in the real main window, the
// short and the full Word report written and handed to the desktop, a
// cancel in the wait window while a report runs.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

#include <map>
#include <string>

#include "docout/word_out_host.h"
#include "docout/word_print_out.h"
#include "platform/ui/launcher.h"
#include "platform/ui/tab_strip.h"
#include "platform/word/document.h"
#include "results/frm_kekka.h"
#include "results/uctrl_kekka_ouryoku.h"
#include "shell/app_paths.h"
#include "shell/morvane2.h"
#include "shell/word_out.h"
#include "shell/word_out_host.h"
#include "tests/pages/main_window_fixture.h"

namespace {

class WordReportInTheMainWindow : public page_test::MainWindowFixture<> {
 protected:
  void SetUp() override {
    page_test::MainWindowFixture<>::SetUp();
    folder_ = shell::ProgramFolder();
    shell::SetProgramFolder(TARVO_PROGRAM_DIR);  // the Word templates the build wrote
    shell::InstallWordOutHost();
    shell::NewWordOutSettings().outputPath = Out();
  }
  void TearDown() override {
    shell::NewWordOutSettings() = {};
    docout::SetWordOutHost(nullptr);
    shell::SetProgramFolder(folder_);
    page_test::MainWindowFixture<>::TearDown();
  }
  std::string Out() const { return dir_.filePath("report.docx").toStdString(); }
  frmKekka* Walk() { return ClickStepsFrom(1) ? Shown<frmKekka>("frmKekka") : nullptr; }
  // The written document's text; the file removed for the next report.
  std::string Take() {
    if (!QFileInfo::exists(QString::fromStdString(Out()))) return "(none)";
    const std::string text = word::Document::Open(Out())->PlainText();
    QFile::remove(QString::fromStdString(Out()));
    return text;
  }

  QString folder_;
  ui::LaunchRecorder launcher_;
};

TEST_F(WordReportInTheMainWindow, ShortAndFullReportsAreHandedOverAndACancelLeavesNone) {
  const QString copy = dir_.filePath("sample.tv5");
  ASSERT_TRUE(QFile::copy(TARVO_TEST_DATA_DIR "/samples/method0-sprayed-frame.tv5", copy));
  Open(copy.toStdString());
  ASSERT_TRUE(messages_.Shown().empty());
  Choose(0, 4);
  frmKekka* page = Walk();
  ASSERT_NE(page, nullptr);
  UCtrlKekkaOuryoku& c = *page->UCtrlKekkaOuryoku1;
  c.SelectKekkaLine(1, 3);
  if (CurNori().DataNoriwaku().senDanmen != 0) {
    c.TabKekka2->SetSelectedIndex(2);  // "横枠"
    c.TabKekka2_Click();
    c.SelectKekkaLine(1, 3);
  }
  // The case's own report: the short one shows the restraint force of its
  // stability summary, the full one goes on from where it ends.
  std::map<QPushButton*, std::string> written;
  for (QPushButton* button : {c.CommandPrintEasyWord, c.CommandPrintAllWord}) {
    SCOPED_TRACE(button->objectName().toStdString());
    launcher_.opened.clear();
    button->click();
    EXPECT_TRUE(messages_.Shown().empty()) << Texts().front();
    EXPECT_EQ(launcher_.opened, std::vector<std::string>{Out()});
    written[button] = Take();
    EXPECT_NE(written[button].find("35.1"), std::string::npos) << written[button];
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(frame_->isEnabled());
  }
  const std::string expected = written[c.CommandPrintAllWord];
  EXPECT_GT(expected.size(), written[c.CommandPrintEasyWord].size() * 2);

  // The user presses cancel while the report handles its events.
  {
    shell::WaitWindowRecorder waits;
    launcher_.opened.clear();
    bool pressed = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (!pressed && shell::HasWordOut() && shell::WordOut().WordApp()) pressed = waits.PressCancel();
    });
    poll.start(0);
    c.CommandPrintAllWord->click();
    poll.stop();
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(launcher_.opened.empty());
    EXPECT_EQ(Take(), "(none)");
    EXPECT_FALSE(waits.AnyOpen());
    EXPECT_TRUE(messages_.Shown().empty());
  }
  // The next report is written.
  c.CommandPrintAllWord->click();
  EXPECT_EQ(launcher_.opened, std::vector<std::string>{Out()});
  EXPECT_EQ(Take(), expected);
  EXPECT_EQ(ShownForms(), "frmKekka");
}

}  // namespace

// The document-output library's messages, dialogs and the opened document
// go through the program's toolkit services.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

#include "docout/word_print_out.h"
#include "platform/ui/forms.h"
#include "platform/ui/launcher.h"
#include "platform/ui/message_service.h"
#include "shell/word_out_host.h"
#include "tests/platform/desktop_stand_ins.h"

namespace {

// Installs the host for each test and collects what passes through it in the recorders, so one
// test can check messages, dialogs and opened documents side by side.
class WordOutHost : public testing::Test {
 protected:
  WordOutHost() { shell::InstallWordOutHost(); }
  // The destructor body runs before the members are destroyed, so the host is gone before the
  // recorders are.
  ~WordOutHost() override { docout::SetWordOutHost(nullptr); }

  QTemporaryDir dir_;
  ui::MessageRecorder messages_;
  ui::ModalRecorder modals_;
  ui::LaunchRecorder launches_;
};

TEST_F(WordOutHost, MessagesDialogsAndTheDocumentAreRecorded) {
  docout::WordPrintOut old;
  // An engine version of 8 is turned down with a single message box.
  old.Settings.engineVersion = 8;
  old.WordStart();
  ASSERT_EQ(messages_.Shown().size(), 1u);
  EXPECT_EQ(messages_.Shown()[0].text, "Word出力は Microsoft Word 2000 以上の対応となっております。");
  EXPECT_EQ(messages_.Shown()[0].icon, ui::MsgIcon::Exclamation);
  EXPECT_EQ(messages_.Shown()[0].buttons, ui::MsgButtons::Ok);

  docout::WordPrintOut missing;
  // Nothing creates none.dotx in the temporary folder, so this start fails on a missing file and
  // reports through a modal form, not a message box.
  missing.Settings.basePath = dir_.filePath("none.dotx").toStdString();
  missing.WordStart();
  ASSERT_EQ(modals_.shown.size(), 1u);
  EXPECT_EQ(modals_.shown[0].name, "ErrMsgForm");
  EXPECT_EQ(modals_.shown[0].title, "Word出力エラーメッセージ");

  docout::WordPrintOut report;
  report.Settings.outputPath = dir_.filePath("report.docx").toStdString();
  report.WordStart();
  report.WordEnd();
  // Comparing the whole list also shows that the two failed starts opened nothing.
  EXPECT_EQ(launches_.opened, std::vector<std::string>{report.Settings.outputPath});
  EXPECT_TRUE(QFileInfo::exists(dir_.filePath("report.docx")));
}

// On the desktop: the report is written in the temporary folder and either
// handed to the application for .docx or, without one, named in full.
TEST(WordOutHostOnTheDesktop, TheReportOpensOrItsFileIsNamed) {
  struct Case {
    const char* application;
    bool opened;
  };
  // An empty application name stands for a desktop with no program for .docx files.
  for (const Case& c : {Case{"", false}, Case{"writer.desktop", true}}) {
    SCOPED_TRACE(c.application);
    desktop_stand_ins::StandInDesktop desktop(c.application);
    QTemporaryDir temp;
    // No output path is set below, so the report goes to the temporary folder that TMPDIR names.
    // Each pass has a fresh one, which is why exactly one file is expected there.
    desktop_stand_ins::ScopedEnv tmpdir("TMPDIR", temp.path().toUtf8());
    ui::MessageRecorder messages;
    shell::InstallWordOutHost();
    docout::WordPrintOut report;
    report.WordStart();
    report.WordEnd();
    // Taken out before the assertions, because a failed ASSERT returns at once and would leave the
    // host installed for later tests.
    docout::SetWordOutHost(nullptr);

    const QStringList written = QDir(temp.path()).entryList(QDir::Files);
    ASSERT_EQ(written.size(), 1);
    const QString file = temp.filePath(written[0]);
    EXPECT_EQ(report.WrittenPath(), file.toStdString());
    if (c.opened) {
      // The desktop receives an encoded file URL, whereas the message in the other branch names
      // the plain path.
      EXPECT_EQ(desktop.Opened(), std::vector<std::string>{QUrl::fromLocalFile(file).toEncoded().toStdString()});
      EXPECT_TRUE(messages.Shown().empty());
    } else {
      EXPECT_TRUE(desktop.Opened().empty());
      ASSERT_EQ(messages.Shown().size(), 1u);
      EXPECT_EQ(messages.Shown()[0].text, "Word文書を開くプログラムが見つかりません。\r" + file.toStdString());
    }
  }
}

}  // namespace

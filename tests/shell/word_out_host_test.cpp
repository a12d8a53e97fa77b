// The document-output library's messages, dialogs and the opened document
// go through the program's toolkit services.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "docout/word_print_out.h"
#include "platform/ui/forms.h"
#include "platform/ui/launcher.h"
#include "platform/ui/message_service.h"
#include "shell/word_out_host.h"

namespace {

class WordOutHost : public testing::Test {
 protected:
  WordOutHost() { shell::InstallWordOutHost(); }
  ~WordOutHost() override { docout::SetWordOutHost(nullptr); }

  QTemporaryDir dir_;
  ui::MessageRecorder messages_;
  ui::ModalRecorder modals_;
  ui::LaunchRecorder launches_;
};

TEST_F(WordOutHost, MessagesDialogsAndTheDocumentAreRecorded) {
  docout::WordPrintOut old;
  old.Settings.engineVersion = 8;
  old.WordStart();
  ASSERT_EQ(messages_.Shown().size(), 1u);
  EXPECT_EQ(messages_.Shown()[0].text, "Word出力は Microsoft Word 2000 以上の対応となっております。");
  EXPECT_EQ(messages_.Shown()[0].icon, ui::MsgIcon::Exclamation);
  EXPECT_EQ(messages_.Shown()[0].buttons, ui::MsgButtons::Ok);

  docout::WordPrintOut missing;
  missing.Settings.basePath = dir_.filePath("none.dotx").toStdString();
  missing.WordStart();
  ASSERT_EQ(modals_.shown.size(), 1u);
  EXPECT_EQ(modals_.shown[0].name, "ErrMsgForm");
  EXPECT_EQ(modals_.shown[0].title, "Word出力エラーメッセージ");

  docout::WordPrintOut report;
  report.Settings.outputPath = dir_.filePath("report.docx").toStdString();
  report.WordStart();
  report.WordEnd();
  EXPECT_EQ(launches_.opened, std::vector<std::string>{report.Settings.outputPath});
  EXPECT_TRUE(QFileInfo::exists(dir_.filePath("report.docx")));
}

}  // namespace

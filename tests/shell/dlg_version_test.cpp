/*
 * Checks the version dialog's texts and its two buttons, with recorders catching launches and
 * messages so that nothing real opens.
 */
#include "shell/dlg_version.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "platform/ui/launcher.h"
#include "platform/ui/message_service.h"
#include "shell/app_paths.h"

namespace {

TEST(DlgVersion, ShowsTheVersionAndOpensTheReadme) {
  ui::LaunchRecorder launches;
  shell::SetProgramFolder("/opt/Tarvo 5");
  DlgVersion dialog;
  EXPECT_EQ(dialog.windowTitle(), "バージョン情報");
  EXPECT_EQ(dialog.LabelVersion->text(), "Version 5.04");
  EXPECT_EQ(dialog.CmdReadme->text(), "Readme表示");
  EXPECT_EQ(dialog.CmdClose->text(), "閉じる");

  // Missing, the Readme is named in a message; there, it is opened.
  ui::MessageRecorder messages;
  dialog.CmdReadme->click();
  EXPECT_TRUE(launches.opened.empty());
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, std::string(ui::kFileMissingText) + "\r/opt/Tarvo 5/Readme.txt");
  QTemporaryDir folder;
  // The program folder moves while the dialog exists, so the button must look up the Readme path
  // at each click. An empty Readme.txt is enough, as only its presence counts.
  shell::SetProgramFolder(folder.path());
  QFile readme(folder.filePath("Readme.txt"));
  ASSERT_TRUE(readme.open(QIODevice::WriteOnly));
  readme.close();
  dialog.CmdReadme->click();
  EXPECT_EQ(launches.opened, std::vector<std::string>{readme.fileName().toStdString()});
  // Still the one message from the first click: a successful launch adds none.
  EXPECT_EQ(messages.Shown().size(), 1u);
  dialog.show();
  dialog.CmdClose->click();
  EXPECT_FALSE(dialog.isVisible());
  // The program folder outlives this test, so it is cleared again.
  shell::SetProgramFolder(QString());
}

}  // namespace

#include "shell/dlg_version.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "platform/ui/launcher.h"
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

  dialog.CmdReadme->click();
  EXPECT_EQ(launches.opened, std::vector<std::string>{"/opt/Tarvo 5/Readme.txt"});
  dialog.show();
  dialog.CmdClose->click();
  EXPECT_FALSE(dialog.isVisible());
  shell::SetProgramFolder(QString());
}

}  // namespace

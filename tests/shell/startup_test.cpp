/*
 * Checks how the program takes a document path from its command line, starts the separate Brisnel
 * program, resolves paths below its own folder and closes its secondary windows. The Brisnel and
 * path tests share a fixture that points the process-wide program folder at a temporary directory
 * and puts it back afterwards. What would be started or shown is read from recorders, so the tests
 * compare program paths, arguments and message texts.
 */
#include "shell/shell_helpers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include "platform/ui/launcher.h"
#include "platform/ui/message_service.h"
#include "shell/app_paths.h"
#include "shell/install_settings.h"

namespace {

TEST(CommandLine, DocumentPath) {
  struct Case {
    const char* commandLine;
    const char* path;
  };
  // A closing quote alone decides the trimming: with it the first and last characters go, whatever
  // the first one is. A text that only begins with a quote, as in the last row, stays whole.
  const Case cases[] = {
      {"", ""},
      {"/home/u/slope.tv5", "/home/u/slope.tv5"},
      {"\"/home/u/my slope.tv5\"", "/home/u/my slope.tv5"},
      {"/home/u/a b.tv5", "/home/u/a b.tv5"},  // no quotes: taken unchanged
      {"x/slope.tv5\"", "/slope.tv5"},          // first and last characters go all the same
      {"\"", ""},                               // a lone quote: no path, no crash
      {"\"\"", ""},
      {"\"a.tv5", "\"a.tv5"},
  };
  for (const auto& c : cases) EXPECT_EQ(MainModule2::DocumentPathFromCommandLine(c.commandLine), c.path) << c.commandLine;
}

class UpdateChecker : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    // A program folder with a blank in its name.
    programFolder_ = folder_.path() + "/Tarvo 5";
    ASSERT_TRUE(QDir().mkpath(programFolder_));
    shell::SetProgramFolder(programFolder_);
  }
  // The folder setting outlives the fixture, while folder_ deletes its directory on destruction;
  // without the reset later tests would look in a folder that is gone.
  void TearDown() override { shell::SetProgramFolder(QString()); }

  // A failed ASSERT leaves only this helper, not the calling test. The file is closed when f goes
  // out of scope, so its content can be read once the helper returns.
  void WriteFile(const QString& name, const QByteArray& content) {
    QFile f(programFolder_ + '/' + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
  }

  QTemporaryDir folder_;
  QString programFolder_;
  ui::LaunchRecorder launches_;
};

// Missing, the start-up check stays quiet; the user's check names it.
TEST_F(UpdateChecker, NotStartedWithoutItsProgram) {
  ui::MessageRecorder messages;
  MainModule2::StartBrisnel(false);
  EXPECT_TRUE(messages.Shown().empty());
  MainModule2::StartBrisnel(true);
  EXPECT_TRUE(launches_.started.empty());
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, std::string(ui::kFileMissingText) + "\r" + (programFolder_ + "/Brisnel").toStdString());
}

TEST_F(UpdateChecker, StartedByPathWithArguments) {
  // Being there is enough: the file gets no execute permission, yet both starts are expected in
  // the recorder.
  WriteFile("Brisnel", "#!/bin/sh\n");
  WriteFile("Install.ini", "[Install]\nCustomerCode=AB 12\n");
  shell::LoadInstallSettings(programFolder_);

  MainModule2::StartBrisnel(false);
  MainModule2::StartBrisnel(true);
  ASSERT_EQ(launches_.started.size(), 2u);
  const std::string program = (programFolder_ + "/Brisnel").toStdString();
  EXPECT_EQ(launches_.started[0].program, program);
  // The customer code holds a blank and must still arrive as one argument.
  EXPECT_EQ(launches_.started[0].arguments, (std::vector<std::string>{"Tarvo", "AB 12"}));
  EXPECT_EQ(launches_.started[1].arguments, (std::vector<std::string>{"Tarvo", "AB 12", "FromUser"}));

  // The parent folder has no Install.ini, so this load also clears the code AB 12 for later tests.
  shell::LoadInstallSettings(folder_.path());  // no file: built-in values
  EXPECT_EQ(shell::Install().customerCode, shell::InstallSettings().customerCode);
}

TEST_F(UpdateChecker, ProgramPathsIgnoreCase) {
  ASSERT_TRUE(QDir().mkpath(programFolder_ + "/WORDFORM"));
  // The folder takes its spelling from the disk; a.docx does not exist and keeps the spelling
  // asked for.
  EXPECT_EQ(shell::ProgramPath("WordForm/a.docx"), programFolder_ + "/WORDFORM/a.docx");
  EXPECT_EQ(shell::ProgramPath("\\Help\\manual.pdf"), programFolder_ + "/Help/manual.pdf");
}

}  // namespace

namespace {

TEST(UnloadSubForms, ClosesEveryWindowButTheMainWindow) {
  // The widgets live on the stack, so UnloadSubForms may close them but must not delete them. The
  // dialog has no object name and must close too.
  QWidget main, page, dialog;
  main.setObjectName("MainFrame");
  page.setObjectName("frmTikeiLine");
  main.show(), page.show(), dialog.show();
  MainModule2::UnloadSubForms();
  EXPECT_TRUE(main.isVisible());
  EXPECT_FALSE(page.isVisible());
  EXPECT_FALSE(dialog.isVisible());
}

}  // namespace

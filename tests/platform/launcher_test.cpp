#include "platform/ui/launcher.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <fstream>
#include <iterator>
#include <optional>

#include "tests/platform/desktop_stand_ins.h"

namespace {

using desktop_stand_ins::ScopedEnv;
using desktop_stand_ins::StandInDesktop;

std::string ReadAll(const std::string& path) {
  QFile f(QString::fromStdString(path));
  return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// The real service: a program started by its path with an argument list,
// waited for, its exit code returned.
TEST(Launcher, StartAndWaitRunsTheProgramToItsEnd) {
  ui::Launcher& launcher = ui::CurrentLauncher();
  EXPECT_EQ(launcher.StartAndWait("/bin/true", {}), 0);
  EXPECT_EQ(launcher.StartAndWait("/bin/false", {}), 1);
  EXPECT_EQ(launcher.StartAndWait("/no/such/program", {"x"}), -1);

  // Arguments reach the program as they are, blanks and quotes included,
  // and the call returns only once the program has finished.
  QTemporaryDir dir;
  const std::string out = dir.path().toStdString() + "/copy of file";
  std::ofstream(dir.path().toStdString() + "/in") << "a \"quoted\" text";
  EXPECT_EQ(launcher.StartAndWait("/bin/cp", {dir.path().toStdString() + "/in", out}), 0);
  std::ifstream in(out);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "a \"quoted\" text");
}

// A file opens only when the desktop names an application for its type,
// and the opener gets it as an encoded file URL, whatever the locale.
TEST(Launcher, AFileOpensWithTheDesktopsApplicationOrNot) {
  struct Case {
    const char* what;
    const char* application;  // the default for the Word type; nullptr: no xdg-mime
    const char* end;          // how the opener ends
    const char* file;
    const char* locale;   // LANG and LC_ALL; nullptr: as they are
    const char* encoded;  // the file's name as the opener gets it; nullptr: not called
    bool opened;
  };
  const Case cases[] = {
      {"no application", "", "exit 0", "報告書.docx", nullptr, nullptr, false},
      {"no xdg-mime", nullptr, "exit 0", "報告書.docx", nullptr, nullptr, false},
      {"no application for the type", "writer.desktop", "exit 0", "報告書.txt", nullptr, nullptr, false},
      {"registered", "writer.desktop", "exit 0", "報告書.docx", nullptr, "%E5%A0%B1%E5%91%8A%E6%9B%B8.docx", true},
      {"the opener fails", "writer.desktop", "exit 4", "報告書.docx", nullptr, "%E5%A0%B1%E5%91%8A%E6%9B%B8.docx",
       false},
      {"a blank, C locale", "writer.desktop", "exit 0", "報告書 1.docx", "C",
       "%E5%A0%B1%E5%91%8A%E6%9B%B8%201.docx", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir files;
    const std::string file = files.filePath(QString::fromUtf8(c.file)).toStdString();
    std::ofstream(file) << "PK";
    StandInDesktop desktop(c.application ? c.application : "", c.end, c.application != nullptr);
    std::optional<ScopedEnv> lang, all;
    if (c.locale) lang.emplace("LANG", c.locale), all.emplace("LC_ALL", c.locale);
    EXPECT_EQ(ui::CurrentLauncher().OpenWithShell(file), c.opened);
    std::vector<std::string> expected;
    if (c.encoded) expected.push_back("file://" + files.path().toStdString() + "/" + c.encoded);
    EXPECT_EQ(desktop.Opened(), expected);
  }
}

// Some desktops' opener stays until the opened program ends: it counts as
// opened and runs on to its end.
TEST(Launcher, AnOpenerThatStaysRunsOn) {
  QTemporaryDir files;
  const std::string file = files.filePath("報告書.docx").toStdString();
  const std::string state = files.filePath("state").toStdString(), go = files.filePath("go").toStdString();
  std::ofstream(file) << "PK";
  StandInDesktop desktop("writer.desktop", "echo running > '" + state + "'; while [ ! -e '" + go +
                                               "' ]; do /bin/sleep 0.1; done; echo ended > '" + state + "'");
  EXPECT_TRUE(ui::CurrentLauncher().OpenWithShell(file));
  EXPECT_EQ(desktop.Opened().size(), 1u);
  EXPECT_EQ(ReadAll(state), "running\n");
  std::ofstream(go) << "";
  const QDeadlineTimer deadline(10000);
  while (ReadAll(state) != "ended\n" && !deadline.hasExpired()) {
    QCoreApplication::processEvents();
    QThread::msleep(50);
  }
  EXPECT_EQ(ReadAll(state), "ended\n");
}

}  // namespace

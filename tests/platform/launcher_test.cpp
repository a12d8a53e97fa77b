#include "platform/ui/launcher.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <iterator>

namespace {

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

}  // namespace

/*
 * Checks how a list of program names in Hollin.txt is turned into an answer file. The first tests
 * take the steps one by one: reading the list, comparing it with given names, and fetching the
 * names of running processes. The later ones run the whole check on a temporary folder, with a
 * real child process as the program to find, and look at which of OK.txt and NG.txt is there
 * afterwards.
 */
#include "tools/process_checker/process_checker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <thread>

#include "tests/tools/test_support.h"

namespace {

using tools_test::ReadFile;
using tools_test::TempFolder;
using tools_test::WriteFile;

TEST(ProcessList, NameListLines) {
  TempFolder folder;
  ASSERT_TRUE(folder.Valid());
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> names;
  };
  // A line feed ends a name, and a CR right before it is dropped. The last line counts without a
  // line end, while a final line end adds no empty name: "a\n\n\r\nb\n" gives four names, not
  // five. Code page 932 bytes come back as UTF-8.
  const Case cases[] = {
      {"CR LF and LF", "a.exe\r\nb\nc", {"a.exe", "b", "c"}},
      {"empty lines stay", "a\n\n\r\nb\n", {"a", "", "", "b"}},
      {"blanks are kept", " a \n", {" a "}},
      {"code page 932", "\x83\x65\x83\x58\x83\x67.exe\r\n", {"テスト.exe"}},
      {"a lone CR is part of the name", "a\rb", {"a\rb"}},
      {"empty file", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(folder / "Hollin.txt", c.bytes);
    EXPECT_EQ(hollin::ReadNameList(folder / "Hollin.txt"), c.names);
  }
  // A missing list gives the same empty result as an empty file.
  EXPECT_TRUE(hollin::ReadNameList(folder / "missing.txt").empty());
}

TEST(ProcessList, ComparisonIsExact) {
  const std::vector<std::string> running = {"systemd", "bash", "Tarvo5", "notepad.exe"};
  struct Case {
    std::vector<std::string> listed;
    bool any;
  };
  // Names must match byte for byte, letter case and trailing blanks included, and one match among
  // the listed names is enough. An empty listed name matches nothing here, as no running name is
  // empty.
  const Case cases[] = {
      {{"Tarvo5"}, true},         {{"tarvo5"}, false}, {{"Tarvo5 "}, false}, {{"NOTEPAD.EXE"}, false},
      {{"x", "", "bash"}, true},  {{""}, false},       {{}, false},          {{"Tarvo"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.listed));
    EXPECT_EQ(hollin::AnyListedRunning(c.listed, running), c.any);
  }
}

// A copy of `sleep` under a name of our own, running while the holder lives;
// its name is longer than the 15 bytes the kernel keeps as the command name.
class Probe {
 public:
  // The process id in the name keeps test runs going on at the same time from finding each other's
  // probe.
  explicit Probe(const std::string& folder) : name_("hollin-probe-" + std::to_string(getpid())) {
    // The first path that can be copied is used; the error_code form makes a missing one return
    // false instead of throwing. If neither copies, nothing starts and the wait below runs out
    // with ready_ still false.
    for (const char* candidate : {"/usr/bin/sleep", "/bin/sleep"}) {
      std::error_code error;
      if (tools_test::fs::copy_file(candidate, folder + "/" + name_, error)) break;
    }
    chmod((folder + "/" + name_).c_str(), 0755);
    process_.emplace(folder + "/" + name_, std::vector<std::string>{"600"});
    // Running once its program shows under the new name.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
      const auto names = hollin::RunningProcessNames();
      if (names && std::find(names->begin(), names->end(), name_) != names->end()) {
        ready_ = true;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  bool Ready() const { return ready_; }
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
  std::optional<tools_test::ChildProcess> process_;
  bool ready_ = false;
};

TEST(ProcessList, ExecutableNamesOfTheRunningProcesses) {
  const auto names = hollin::RunningProcessNames();
  ASSERT_TRUE(names.has_value());
  // This is the file name of the test program itself, so renaming that program means changing it
  // here too.
  EXPECT_NE(std::find(names->begin(), names->end(), "tools_tests"), names->end());
  // An unreadable process table gives no value at all, which callers can tell from an empty list.
  EXPECT_FALSE(hollin::RunningProcessNames("/no/such/proc").has_value());
}

TEST(ProcessCheck, AnswersWithOneFile) {
  TempFolder folder;
  ASSERT_TRUE(folder.Valid());
  // Declared after the folder, so the child is ended before the folder holding its program is
  // deleted.
  Probe probe(folder.Path());
  ASSERT_TRUE(probe.Ready());
  std::string upper = probe.Name();
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char ch) { return std::toupper(ch); });

  struct Case {
    const char* name;
    std::optional<std::string> list;
    bool ng;
  };
  // "hollin-probe-" has 13 characters, so for process id 12345 the cut name is "hollin-probe-12",
  // which must not count as a match.
  const Case cases[] = {
      {"no list", std::nullopt, false},
      {"running program listed", "firefox\r\n" + probe.Name() + "\r\n", true},
      {"last line without line end", "\n\nfirefox\n" + probe.Name(), true},
      {"other letter case", upper + "\r\n", false},
      {"trailing blank", probe.Name() + " \r\n", false},
      {"cut to the command name", probe.Name().substr(0, 15) + "\r\n", false},
      {"only empty lines", "\r\n\r\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A list left by the case before would otherwise be read by a case that has none.
    std::remove((folder / "Hollin.txt").c_str());
    if (c.list) WriteFile(folder / "Hollin.txt", *c.list);
    // The answer of an earlier run, the other way round, must go.
    WriteFile(folder / (c.ng ? "OK.txt" : "NG.txt"), "stale");
    // The return value is 0 for both answers; only the file tells them apart.
    EXPECT_EQ(hollin::RunProcessCheck(folder.Path()), 0);
    EXPECT_EQ(ReadFile(folder / (c.ng ? "NG.txt" : "OK.txt")), c.ng ? "NG\r\n" : "OK\r\n");
    EXPECT_FALSE(tools_test::fs::exists(folder / (c.ng ? "OK.txt" : "NG.txt")));
  }
}

// Both answers are in the folder beforehand, so the empty listing shows that each was removed and
// no new one written, while the return value turns to 1.
TEST(ProcessCheck, NoProcessTableNoAnswer) {
  TempFolder folder;
  ASSERT_TRUE(folder.Valid());
  WriteFile(folder / "OK.txt", "OK\r\n");
  WriteFile(folder / "NG.txt", "NG\r\n");
  EXPECT_EQ(hollin::RunProcessCheck(folder.Path(), folder / "no-proc"), 1);
  EXPECT_EQ(tools_test::Listing(folder.Path()), std::vector<std::string>{});
}

}  // namespace

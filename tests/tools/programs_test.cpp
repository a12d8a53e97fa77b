// The two programs as the main program and outside callers start them:
// each copied into a program folder of its own.
#include <gtest/gtest.h>

#include "tests/tools/test_support.h"

namespace {

using tools_test::ReadFile;
using tools_test::RunProgram;
using tools_test::TempFolder;
using tools_test::WriteFile;

// Keeps the program's file name, which the Hollin test needs to find it in the process list. This
// form of copy_file throws on failure, which ends the test there.
std::string CopyProgram(const char* program, const TempFolder& folder) {
  const std::string name = tools_test::fs::path(program).filename().string();
  tools_test::fs::copy_file(program, folder / name);
  return folder / name;
}

TEST(BrisnelProgram, TooFewWordsEndAtOnce) {
  TempFolder folder;
  ASSERT_TRUE(folder.Valid());
  const std::string brisnel = CopyProgram(BRISNEL_PROGRAM, folder);
  WriteFile(folder / "current_version.txt", "{}");
  const auto before = tools_test::Listing(folder.Path());
  // No display at all: a window would fail the run.
  const std::vector<std::string> noDisplay = {"QT_QPA_PLATFORM=none-such", "DISPLAY=", "WAYLAND_DISPLAY="};
  // What counts is the words after joining and splitting at blanks, not the number of arguments: "
  // " and "Tarvo " are two arguments but one word.
  for (const auto& arguments : std::vector<std::vector<std::string>>{{}, {"Tarvo"}, {""}, {" ", "Tarvo "}}) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    EXPECT_EQ(RunProgram(brisnel, arguments, noDisplay), 0);
    EXPECT_EQ(tools_test::Listing(folder.Path()), before);
  }
}

TEST(BrisnelProgram, CurrentVersionEndsSilentlyAfterTheQuery) {
  TempFolder folder;
  ASSERT_TRUE(folder.Valid());
  tools_test::UpdateServer server("melko", "zxcvb3");
  ASSERT_TRUE(server.Listening());
  const std::string brisnel = CopyProgram(BRISNEL_PROGRAM, folder);
  // The minor part is compared as a number, so 5.04 equals the installed 5.4 and no window is due.
  // The display platform set below does not exist, so a window would end the run with an error.
  const std::string reply = R"({"ver": "5.04", "msg": "", "url": "https://example.com/dl"})";
  server.Serve("reply.json", reply);
  WriteFile(folder / "current_version.txt",
            R"({"softdata": {"tag": "Tarvo", "softname": "Tarvo Version5", "ver": "5.4", "url": ")" +
                server.Url("/reply/reply.json?product=Tarvo") + "\"}}");
  // The folder holds no account file, so the password comes from this variable and the user name
  // is the default one, which the server above was given.
  const std::vector<std::string> noDisplay = {"QT_QPA_PLATFORM=none-such", "BRISNEL_PASSWORD=zxcvb3"};
  EXPECT_EQ(RunProgram(brisnel, {"Tarvo", "K01"}, noDisplay), 0);
  EXPECT_EQ(server.Requests(), "/reply/reply.json?product=Tarvo&sky=K01\n");
  EXPECT_EQ(ReadFile(folder / "tmp.txt"), reply);
  // This file is written when a notice closes, so its absence also shows that none was shown.
  EXPECT_FALSE(tools_test::fs::exists(folder / "Brisnel.ini"));
}

TEST(HollinProgram, AnswersBesideItself) {
  TempFolder folder;
  ASSERT_TRUE(folder.Valid());
  const std::string hollin = CopyProgram(HOLLIN_PROGRAM, folder);
  struct Case {
    const char* name;
    std::optional<std::string> list;
    const char* file;
    const char* text;
  };
  // The copy is named "Hollin" and is itself a running process during the check, so listing it
  // gives NG. "hollin" and "Hollin.exe" differ from that name and give OK.
  const Case cases[] = {
      {"no list", std::nullopt, "OK.txt", "OK\r\n"},
      {"itself listed", "Hollin\r\n", "NG.txt", "NG\r\n"},  // it runs while it checks
      {"other names", "hollin\r\nHollin.exe\r\n", "OK.txt", "OK\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::remove((folder / "Hollin.txt").c_str());
    if (c.list) WriteFile(folder / "Hollin.txt", *c.list);
    EXPECT_EQ(RunProgram(hollin, {}), 0);
    EXPECT_EQ(ReadFile(folder / c.file), c.text);
    // The folder is shared by the cases, so the answer left by the case before must have been
    // removed.
    EXPECT_FALSE(tools_test::fs::exists(folder / (std::string(c.file) == "OK.txt" ? "NG.txt" : "OK.txt")));
  }
}

}  // namespace

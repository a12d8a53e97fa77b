/*
 * Tests the update check from the pieces up to the whole run. Plain functions such as version
 * parsing are checked with tables, the server query runs against a local HTTP server, and the full
 * check runs with a scripted shell in place of windows. ServerTest holds the server shared by a
 * suite and a new folder per test; UpdateCheck adds the account file and the shell. In the full
 * check, Install must come before Run, because the manifest it writes carries the server's
 * address. Results are then read from the shell, the folder and the server's request log.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <optional>
#include <thread>

#include "tests/tools/test_support.h"
#include "tools/update_checker/brisnel_app.h"
#include "tools/update_checker/server_account.h"
#include "tools/update_checker/version_info.h"

namespace {

using brisnel::VersionInfo;
using tools_test::ReadFile;
using tools_test::TempFolder;
using tools_test::WriteFile;

// The server accepts only this pair. The user name is also the default that ReadServerAccount
// gives, so a check that has only a password from the environment still gets in.
constexpr const char* kUser = "melko";
constexpr const char* kPassword = "qwert7";

// Puts both values in unescaped, so they must not contain quotes or backslashes. The tag stands
// before "ver" and "url" because the reader of the manifest does not accept an entry whose tag
// comes after them.
std::string Manifest(const std::string& ver, const std::string& url) {
  return "{\"softdata\": {\"tag\": \"Tarvo\", \"softname\": \"Tarvo Version5\", \"ver\": \"" + ver +
         "\", \"url\": \"" + url + "\"}}";
}

TEST(CommandLine, SplitsAtBlanksOnly) {
  struct Case {
    std::string text;
    std::vector<std::string> words;
  };
  // Runs of blanks count as one separator, and those at either end add no empty word.
  const Case cases[] = {
      {"", {}},
      {"   ", {}},
      {"Tarvo", {"Tarvo"}},
      {"Tarvo K01", {"Tarvo", "K01"}},
      {"  Tarvo   K01  ", {"Tarvo", "K01"}},
      {"Tarvo K01 FromUser", {"Tarvo", "K01", "FromUser"}},
      {"Tarvo\tK01", {"Tarvo\tK01"}},  // a tab is an ordinary character
  };
  for (const auto& c : cases) EXPECT_EQ(brisnel::SplitCommandLine(c.text), c.words) << c.text;

  // The main program's separate words come back as the one text.
  char a0[] = "Brisnel", a1[] = "Tarvo", a2[] = "K01", a3[] = "FromUser";
  // Laid out as main receives it: the count of 4 includes the program name, which JoinArguments
  // leaves out, so a count of 1 gives an empty text.
  char* argv[] = {a0, a1, a2, a3, nullptr};
  EXPECT_EQ(brisnel::JoinArguments(4, argv), "Tarvo K01 FromUser");
  EXPECT_EQ(brisnel::JoinArguments(1, argv), "");
}

TEST(Versions, ParseAndCompare) {
  struct Parse {
    std::string text;
    bool ok;
    int major, minor;
  };
  // A version is a number, a point and a number. Blanks may stand before either number but not
  // before the point, and text after the second number is ignored, so " 5. 4x" is 5 and 4. A
  // number too large for an int makes the parse fail.
  const Parse parses[] = {
      {"5.04", true, 5, 4}, {"5.4", true, 5, 4},     {"5.10", true, 5, 10}, {" 5. 4x", true, 5, 4},
      {"-1.+2", true, -1, 2}, {"5", false, 0, 0},    {"", false, 0, 0},     {"5 .4", false, 0, 0},
      {"a5.4", false, 0, 0}, {"5.", false, 0, 0},    {"99999999999.1", false, 0, 0},
  };
  for (const auto& p : parses) {
    SCOPED_TRACE(p.text);
    // No case expects -7, so a successful parse that left one of the two unset would show.
    int major = -7, minor = -7;
    EXPECT_EQ(brisnel::ParseVersion(p.text, major, minor), p.ok);
    if (p.ok) {
      EXPECT_EQ(major, p.major);
      EXPECT_EQ(minor, p.minor);
    }
  }
  struct Compare {
    std::string local, server;
    bool newer;
  };
  // The parts are compared as numbers: 5.10 is newer than 5.9, and 5.04 equals 5.4. If either side
  // does not parse, as with "6" or an empty text, the answer is false.
  const Compare compares[] = {
      {"5.9", "5.10", true}, {"5.10", "5.9", false}, {"5.4", "5.04", false}, {"4.9", "5.0", true},
      {"", "9.9", false},    {"5.4", "", false},     {"5.4", "5.4", false},  {"5.4", "6", false},
  };
  for (const auto& c : compares)
    EXPECT_EQ(brisnel::IsNewerVersion(c.local, c.server), c.newer) << c.local << " -> " << c.server;
}

TEST(LocalManifest, WalksTheEntryAsWritten) {
  TempFolder folder;
  ASSERT_TRUE(folder.Valid());
  struct Case {
    const char* name;
    std::string json;
    std::string tag;
    bool ok;
    VersionInfo expected;  // softname, ver, url
  };
  // Builds the expected record from the three fields compared below; its other fields stay at
  // their defaults.
  const auto info = [](std::string softname, std::string ver, std::string url) {
    VersionInfo v;
    v.softname = std::move(softname);
    v.ver = std::move(ver);
    v.url = std::move(url);
    return v;
  };
  // Success needs a "softdata" entry with the exact tag first, then a good "ver" and a "url";
  // softname may be missing. A bad version ends the walk where it stands: for "5" the record keeps
  // ver "5" and its url stays empty. An input that breaks off after both values still succeeds.
  const Case cases[] = {
      {"plain", R"({"softdata": {"tag": "Tarvo", "softname": "S", "ver": "5.4", "url": "U"}})", "Tarvo", true,
       info("S", "5.4", "U")},
      {"byte-order mark", "\xEF\xBB\xBF" R"({"softdata": {"tag": "Tarvo", "ver": "5.4", "url": "U"}})", "Tarvo",
       true, info("", "5.4", "U")},
      {"tag after ver", R"({"softdata": {"ver": "5.4", "url": "U", "tag": "Tarvo"}})", "Tarvo", false, {}},
      {"tag in other case", R"({"softdata": {"tag": "Tarvo", "ver": "5.4", "url": "U"}})", "tarvo", false, {}},
      {"ver of one number", R"({"softdata": {"tag": "Tarvo", "ver": "5", "url": "U"}})", "Tarvo", false,
       info("", "5", "")},
      {"ver as a number", R"({"softdata": {"tag": "Tarvo", "ver": 5.4, "url": "U"}})", "Tarvo", false,
       info("", "", "")},
      {"truncated after ver and url", R"({"softdata": {"tag": "Tarvo", "ver": "5.4", "url": "U", "x": [1, )",
       "Tarvo", true, info("", "5.4", "U")},
      {"later one wins, at any depth", R"({"softdata": {"tag": "Tarvo", "ver": "5.4", "url": "U", "more": {"url": "V"}}})",
       "Tarvo", true, info("", "5.4", "V")},
      {"bad ver after a good one", R"({"softdata": {"tag": "Tarvo", "ver": "5.4", "url": "U"}, "ver": "x"})",
       "Tarvo", false, info("", "x", "U")},
      {"no url", R"({"softdata": {"tag": "Tarvo", "ver": "5.4"}})", "Tarvo", false, info("", "5.4", "")},
      {"no softdata", R"({"tag": "Tarvo", "ver": "5.4", "url": "U"})", "Tarvo", false, {}},
      {"second product after the first", R"({"softdata": {"tag": "Other", "ver": "1.0", "url": "O"}, "softdata": {"tag": "Tarvo", "ver": "5.4", "url": "U"}})",
       "Tarvo", false, {}},  // the search for the next entry starts inside the first
      {"errors in between are passed over", R"({"softdata": {"tag": "Tarvo", "ver": "5.4", @ "url": "U"}})",
       "Tarvo", true, info("", "5.4", "U")},
      {"not JSON", "<html>", "Tarvo", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(folder / "current_version.txt", c.json);
    VersionInfo record;
    EXPECT_EQ(brisnel::ReadLocalVersion(record, c.tag, folder / "current_version.txt"), c.ok);
    // The fields are compared for failed reads as well, since a failed walk leaves in the record
    // what it had read so far.
    EXPECT_EQ(record.softname, c.expected.softname);
    EXPECT_EQ(record.ver, c.expected.ver);
    EXPECT_EQ(record.url, c.expected.url);
  }
  VersionInfo record;
  EXPECT_FALSE(brisnel::ReadLocalVersion(record, "Tarvo", folder / "missing.txt"));
}

// One server process serves a whole suite, while folder_ is new for each test. Suites run one
// after another, so they can share the static pointer: each sets it at its start and clears it at
// its end.
class ServerTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { server_ = new tools_test::UpdateServer(kUser, kPassword); }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }
  // A failed assertion here keeps the test body from running. The request log belongs to the
  // shared server, so it is cleared to drop what earlier tests asked for.
  void SetUp() override {
    ASSERT_TRUE(server_->Listening());
    ASSERT_TRUE(folder_.Valid());
    server_->ClearRequests();
  }

  static tools_test::UpdateServer* server_;
  TempFolder folder_;
};

tools_test::UpdateServer* ServerTest::server_ = nullptr;

using ServerQuery = ServerTest;

TEST_F(ServerQuery, ReadsTheReplyWalk) {
  struct Case {
    const char* name;
    std::string body;
    VersionInfo expected;  // ver, msg, url, update_type
  };
  const auto info = [](std::string ver, std::string msg, std::string url, std::string type) {
    VersionInfo v;
    v.ver = std::move(ver);
    v.msg = std::move(msg);
    v.url = std::move(url);
    v.update_type = std::move(type);
    return v;
  };
  // Keys are taken at any depth and a later one replaces an earlier one, so {"ver": "5.1", "x":
  // {"ver": "5.2"}} gives 5.2. A cut or even empty body still counts as a reply: the return value
  // says that one arrived, not that it holds a version.
  const Case cases[] = {
      {"full", R"({"ver": "5.5", "update_type": "necessary", "msg": "A\nB", "url": "U"})",
       info("5.5", "A\nB", "U", "necessary")},
      {"nested", R"({"data": {"ver": "6.0"}})", info("6.0", "", "", "")},
      {"later wins", R"({"ver": "5.1", "x": {"ver": "5.2"}})", info("5.2", "", "", "")},
      {"truncated", R"({"ver": "5.5", "url": "U", "msg": [)", info("5.5", "", "U", "")},
      {"empty body", "", info("", "", "", "")},
      {"Japanese in UTF-8", "{\"msg\": \"\xE4\xBF\xAE\xE6\xAD\xA3\\r\\n\", \"ver\": \"5.5\"}",
       info("5.5", "\xE4\xBF\xAE\xE6\xAD\xA3\r\n", "", "")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server_->Serve("r.json", c.body);
    VersionInfo record;
    // The address already has a query part, since the customer code is appended to it as
    // "&sky=...".
    ASSERT_TRUE(brisnel::QueryServerVersion(record, server_->Url("/reply/r.json?p=1"), kUser, kPassword, "K01",
                                            folder_.Path()));
    EXPECT_EQ(record.ver, c.expected.ver);
    EXPECT_EQ(record.msg, c.expected.msg);
    EXPECT_EQ(record.url, c.expected.url);
    EXPECT_EQ(record.update_type, c.expected.update_type);
    // The reply stays beside the program, complete, and nothing else is left.
    EXPECT_EQ(ReadFile(folder_ / "tmp.txt"), c.body);
    EXPECT_EQ(tools_test::Listing(folder_.Path()), std::vector<std::string>{"tmp.txt"});
  }
}

TEST_F(ServerQuery, SendsTheEscapedCustomerCode) {
  server_->Serve("r.json", "{}");
  VersionInfo record;
  ASSERT_TRUE(brisnel::QueryServerVersion(record, server_->Url("/reply/r.json?product=Tarvo"), kUser, kPassword,
                                          "K&x=1 \xC3\xBC", folder_.Path()));
  // The "&" and "=" inside the code must arrive as %26 and %3D, or the server would see a further
  // parameter. The two UTF-8 bytes of the last letter are escaped one by one.
  EXPECT_EQ(server_->Requests(), "/reply/r.json?product=Tarvo&sky=K%26x%3D1%20%C3%BC\n");
}

TEST_F(ServerQuery, AnErrorIsNoReply) {
  WriteFile(folder_ / "tmp.txt", "{\"ver\": \"5.0\"}");  // from an earlier run
  struct Case {
    const char* name;
    std::string route;
    std::string password;
  };
  // Any status other than success counts as no reply, including the redirect, which the server
  // sends without a target address.
  const Case cases[] = {
      {"wrong password", "/reply/r.json?p=1", "wrong1"},
      {"no password", "/reply/r.json?p=1", ""},
      {"server error", "/status/500?p=1", kPassword},
      {"not found", "/reply/none.json?p=1", kPassword},
      {"redirect", "/status/302?p=1", kPassword},
  };
  // The file exists on the server, so the first two cases can fail only because of the password.
  server_->Serve("r.json", "{\"ver\": \"5.5\"}");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VersionInfo record;
    EXPECT_FALSE(brisnel::QueryServerVersion(record, server_->Url(c.route), kUser, c.password, "K01",
                                             folder_.Path()));
    EXPECT_EQ(record.ver, "");  // the error page's "ver" is not read
    // A failed query leaves the earlier tmp.txt as it was, and the listing shows that no partly
    // loaded file stays behind.
    EXPECT_EQ(ReadFile(folder_ / "tmp.txt"), "{\"ver\": \"5.0\"}");
    EXPECT_EQ(tools_test::Listing(folder_.Path()), std::vector<std::string>{"tmp.txt"});
  }
}

TEST_F(ServerQuery, UnreachableOrSilentServerEndsInTime) {
  // A port nobody listens on any more.
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  // Port 0 from the zeroed struct lets the system pick a free port. getsockname then tells which
  // one it was, and closing the socket leaves it without a listener.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t length = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  const int closedPort = ntohs(address.sin_port);
  close(fd);

  // The limit for the whole query is one second, while /hang sleeps for 20. The bound of ten
  // seconds below can therefore hold only if the limit takes effect.
  brisnel::QueryOptions options;
  options.connectTimeoutMs = 2000;
  options.timeoutMs = 1000;
  struct Case {
    const char* name;
    std::string url;
  };
  // The last address names a local file, which must be refused although no server is involved.
  const Case cases[] = {
      {"nobody listens", "http://127.0.0.1:" + std::to_string(closedPort) + "/reply/r.json?p=1"},
      {"server never answers", server_->Url("/hang?p=1")},
      {"not a web address", "file:///etc/hostname?p=1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto start = std::chrono::steady_clock::now();
    VersionInfo record;
    EXPECT_FALSE(brisnel::QueryServerVersion(record, c.url, kUser, kPassword, "K01", folder_.Path(), options));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    // No query here has succeeded in this folder, so not even a tmp.txt may exist.
    EXPECT_TRUE(tools_test::Listing(folder_.Path()).empty());
  }
}

// Both queries use the same folder and so the same tmp.txt. Each record must still come from its
// own download, whichever thread puts its file there last.
TEST_F(ServerQuery, TwoCheckersTogetherEachReadTheirOwnReply) {
  // A long reply, so that the two downloads overlap.
  const std::string padding(400000, 'x');
  const std::string bodyA = "{\"pad\": \"" + padding + "\", \"ver\": \"5.5\"}";
  const std::string bodyB = "{\"pad\": \"" + padding + "\", \"ver\": \"6.6\"}";
  server_->Serve("a.json", bodyA);
  server_->Serve("b.json", bodyB);
  for (int round = 0; round < 5; ++round) {
    VersionInfo a, b;
    // Each flag and record is written by one thread and read only after both joins, so no lock is
    // needed.
    bool okA = false, okB = false;
    std::thread first([&] {
      okA = brisnel::QueryServerVersion(a, server_->Url("/reply/a.json?p=1"), kUser, kPassword, "K01", folder_.Path());
    });
    std::thread second([&] {
      okB = brisnel::QueryServerVersion(b, server_->Url("/reply/b.json?p=1"), kUser, kPassword, "K01", folder_.Path());
    });
    first.join();
    second.join();
    EXPECT_TRUE(okA && okB);
    EXPECT_EQ(a.ver, "5.5");
    EXPECT_EQ(b.ver, "6.6");
    const std::string left = ReadFile(folder_ / "tmp.txt");
    EXPECT_TRUE(left == bodyA || left == bodyB);  // one whole reply, never a mixture
  }
}

// Records what the check would have shown and answers from a script.
class ScriptedShell : public brisnel::BrisnelShell {
 public:
  // Returns at once with the prepared answer, the same one for each notice until a test changes
  // it.
  brisnel::NoticeOutcome ShowNotice(const brisnel::NoticeRequest& request) override {
    notices.push_back(request);
    return answer;
  }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void OpenAddress(const std::string& url) override { opened.push_back(url); }

  // Left at its default, it stands for closing the notice without ticking the box.
  brisnel::NoticeOutcome answer;
  std::vector<brisnel::NoticeRequest> notices;
  std::vector<std::string> messages;
  std::vector<std::string> opened;
};

class UpdateCheck : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    // Values set in the environment would win over the account file written below, so they are
    // removed first.
    unsetenv(brisnel::kUserVariable);
    unsetenv(brisnel::kPasswordVariable);
    // Mode 0600 matters: an account file that others can read is ignored, which would leave the
    // password empty and the server unasked.
    WriteFile(folder_ / "BrisnelServer.ini", std::string("[server]\nuser=") + kUser + "\npassword=" + kPassword + "\n",
              0600);
  }
  // Sets both sides of a check: what the server will answer and which version is installed here.
  // The manifest holds the full address because the server's port differs from run to run.
  void Install(const std::string& localVer, const std::string& reply) {
    server_->Serve("reply.json", reply);
    WriteFile(folder_ / "current_version.txt", Manifest(localVer, server_->Url("/reply/reply.json?product=Tarvo")));
  }
  // Builds a new application object per call, like a new start of the program. What lasts from one
  // run to the next is in folder_ and shell_.
  int Run(const std::string& commandLine) {
    brisnel::CBrisnelApp app(shell_, folder_.Path());
    return app.InitInstance(commandLine);
  }

  ScriptedShell shell_;
};

std::string Reply(const std::string& ver, const std::string& type = "", const std::string& url = "https://example.com/dl") {
  return "{\"ver\": \"" + ver + "\", \"msg\": \"new\", \"url\": \"" + url + "\", \"update_type\": \"" + type + "\"}";
}

TEST_F(UpdateCheck, WhenTheNoticeIsShown) {
  struct Case {
    const char* name;
    std::string local;
    std::string reply;
    std::optional<std::string> ini;  // "Brisnel.ini" before the check
    std::string commandLine;
    bool shown;
    bool newer;
    bool ignored;
  };
  const std::string ignore505 = "[property]\nnotify_ignore_version=5.05\n";
  // An automatic check shows a notice only for a newer version that is not the ignored one, unless
  // the reply says "necessary"; a third word shows it in any case once a reply has come. The
  // ignored version is compared as text: "5.050" is not "5.05", and it is newer than 5.4 because
  // its minor part is 50. The ignored flag reaches the notice only in checks the user asked for.
  const Case cases[] = {
      {"automatic, same version", "5.4", Reply("5.4"), std::nullopt, "Tarvo K01", false, false, false},
      {"automatic, 5.04 is 5.4", "5.4", Reply("5.04"), std::nullopt, "Tarvo K01", false, false, false},
      {"automatic, newer", "5.4", Reply("5.05"), std::nullopt, "Tarvo K01", true, true, false},
      {"automatic, 5.10 after 5.9", "5.9", Reply("5.10"), std::nullopt, "  Tarvo   K01  ", true, true, false},
      {"automatic, ignored", "5.4", Reply("5.05"), ignore505, "Tarvo K01", false, false, false},
      {"automatic, ignored but necessary", "5.4", Reply("5.05", "necessary"), ignore505, "Tarvo K01", true, true, false},
      {"automatic, 5.050 is another text", "5.4", Reply("5.050"), ignore505, "Tarvo K01", true, true, false},
      {"automatic, no reply", "5.4", "", std::nullopt, "Tarvo K01", false, false, false},
      {"user, same version", "5.4", Reply("5.4"), std::nullopt, "Tarvo K01 FromUser", true, false, false},
      {"user, any third word", "5.4", Reply("5.4"), std::nullopt, "Tarvo K01 x", true, false, false},
      {"user, reply without ver", "5.4", "{}", std::nullopt, "Tarvo K01 FromUser", true, false, false},
      {"user, newer", "5.4", Reply("5.05"), std::nullopt, "Tarvo K01 FromUser", true, true, false},
      {"user, ignored", "5.4", Reply("5.05"), ignore505, "Tarvo K01 FromUser", true, true, true},
      {"user, ignored and necessary", "5.4", Reply("5.05", "necessary"), ignore505, "Tarvo K01 FromUser", true, true,
       true},
      {"ignore key outside its section", "5.4", Reply("5.05"), "notify_ignore_version=5.05\n", "Tarvo K01", true, true,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    shell_ = ScriptedShell();
    Install(c.local, c.reply);
    // The case before may have left this file, and a case without one must start with none.
    std::remove((folder_ / "Brisnel.ini").c_str());
    if (c.ini) WriteFile(folder_ / "Brisnel.ini", *c.ini);

    EXPECT_EQ(Run(c.commandLine), 0);
    EXPECT_TRUE(shell_.messages.empty());
    // Stops the test on a wrong count, since the first element is read next.
    ASSERT_EQ(shell_.notices.size(), c.shown ? 1u : 0u);
    if (c.shown) {
      const brisnel::NoticeRequest& notice = shell_.notices[0];
      EXPECT_EQ(notice.newer, c.newer);
      EXPECT_EQ(notice.ignored, c.ignored);
      // Only a third word leaves text that starts with "Tarvo K01" and one more blank, so this
      // tells user requests from automatic ones in the table.
      EXPECT_EQ(notice.userRequested, c.commandLine.find("Tarvo K01 ") == 0);
      EXPECT_EQ(notice.local.softname, "Tarvo Version5");
      EXPECT_EQ(notice.local.ver, c.local);
      // Closing with the box not ticked clears the setting.
      EXPECT_EQ(ReadFile(folder_ / "Brisnel.ini"), "[property]\nnotify_ignore_version=\n");
    } else {
      // With no notice the file must stay as it was. ReadFile gives an empty text for a missing
      // file, which is what value_or stands in for.
      EXPECT_EQ(ReadFile(folder_ / "Brisnel.ini"), c.ini.value_or(""));
    }
  }
}

TEST_F(UpdateCheck, WhatTheUserChoseIsKept) {
  struct Case {
    const char* name;
    brisnel::NoticeOutcome answer;
    std::string url;
    int exitCode;
    std::vector<std::string> opened;
    std::string ini;
  };
  // In each answer the first value is the download button and the second the ticked box. Download
  // gives exit code 1 even when the address is not a web address and nothing is opened, and the
  // box is stored either way: unticked writes an empty value.
  const Case cases[] = {
      {"close, ticked", {false, true}, "https://example.com/dl", 0, {}, "[property]\nnotify_ignore_version=5.05\n"},
      {"download", {true, false}, "https://example.com/dl", 1, {"https://example.com/dl"},
       "[property]\nnotify_ignore_version=\n"},
      {"download, plain http", {true, true}, "HTTP://example.com/dl", 1, {"HTTP://example.com/dl"},
       "[property]\nnotify_ignore_version=5.05\n"},
      {"download of a local file", {true, false}, "file:///etc/passwd", 1, {}, "[property]\nnotify_ignore_version=\n"},
      {"download of a program", {true, false}, "/usr/bin/xterm", 1, {}, "[property]\nnotify_ignore_version=\n"},
      {"download with no address", {true, false}, "", 1, {}, "[property]\nnotify_ignore_version=\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    shell_ = ScriptedShell();
    // Must follow the reset above, which puts the answer back to its default.
    shell_.answer = c.answer;
    std::remove((folder_ / "Brisnel.ini").c_str());
    Install("5.4", Reply("5.05", "", c.url));
    EXPECT_EQ(Run("Tarvo K01"), c.exitCode);
    ASSERT_EQ(shell_.notices.size(), 1u);
    EXPECT_EQ(shell_.opened, c.opened);
    EXPECT_EQ(ReadFile(folder_ / "Brisnel.ini"), c.ini);
  }
  // The ticked version is not announced again by an automatic check.
  shell_ = ScriptedShell();
  // Written anew because the last case left the setting empty. The manifest and the 5.05 reply
  // from that case are still in place, so the ignored version alone keeps the notice away.
  WriteFile(folder_ / "Brisnel.ini", "[property]\nnotify_ignore_version=5.05\n");
  EXPECT_EQ(Run("Tarvo K01"), 0);
  EXPECT_TRUE(shell_.notices.empty());
}

TEST_F(UpdateCheck, BrokenIgnoreFileIsReportedOnceAndIgnored) {
  // The first text has a line without "=", the second has the same key twice. Although the second
  // names 5.05, nothing is taken from it, so the notice for 5.05 still appears.
  const std::string cases[] = {"[property]\nabc\n", "[property]\nnotify_ignore_version=5.05\nnotify_ignore_version=5.05\n"};
  for (const auto& ini : cases) {
    SCOPED_TRACE(ini);
    shell_ = ScriptedShell();
    Install("5.4", Reply("5.05"));
    WriteFile(folder_ / "Brisnel.ini", ini);
    EXPECT_EQ(Run("Tarvo K01"), 0);
    // The "/" binds tighter than the "+", so the message begins with the full path of the file.
    EXPECT_EQ(shell_.messages, std::vector<std::string>{folder_ / "Brisnel.ini" + " file format is incorrect."});
    ASSERT_EQ(shell_.notices.size(), 1u);
    EXPECT_FALSE(shell_.notices[0].ignored);
  }
}

TEST_F(UpdateCheck, TooFewWordsTouchNothing) {
  // A newer version is ready on the server, so only the number of words can keep the check from
  // going on.
  Install("5.4", Reply("5.05"));
  const auto before = tools_test::Listing(folder_.Path());
  for (const std::string commandLine : {"", "   ", "Tarvo", " Tarvo  "}) {
    SCOPED_TRACE(commandLine);
    EXPECT_EQ(Run(commandLine), 0);
    EXPECT_TRUE(shell_.notices.empty());
    // Had the query run, a tmp.txt would have been added to the folder.
    EXPECT_EQ(tools_test::Listing(folder_.Path()), before);
    EXPECT_EQ(server_->Requests(), "");
  }
}

TEST_F(UpdateCheck, MarkerFileReplacesTheCustomerCode) {
  Install("5.4", Reply("5.4"));
  struct Case {
    const char* name;
    bool asFile;
    std::string sky;
  };
  // Only a regular file of that name replaces the code, and its contents do not matter; a folder
  // leaves K01 in place.
  const Case cases[] = {{"a folder of that name", false, "K01"}, {"a file", true, "MELKO_USER"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The log is compared as a whole below, so the request of the case before must not be in it.
    server_->ClearRequests();
    // Clears the folder made by the first case; a file cannot be written where a folder of the
    // same name stands.
    tools_test::fs::remove_all(folder_ / "MELKO_USER");
    if (c.asFile) {
      WriteFile(folder_ / "MELKO_USER", "anything");
    } else {
      tools_test::fs::create_directory(folder_ / "MELKO_USER");
    }
    EXPECT_EQ(Run("Tarvo K01"), 0);
    EXPECT_EQ(server_->Requests(), "/reply/reply.json?product=Tarvo&sky=" + c.sky + "\n");
  }
}

TEST_F(UpdateCheck, EndsSilentlyWithoutManifestOrAnswer) {
  struct Case {
    const char* name;
    std::string manifest;
    std::string commandLine;
  };
  const std::string down = "http://127.0.0.1:" + std::to_string(server_->Port()) + "/status/503?p=1";
  // Even with a third word, which asks for a notice in any case, nothing is shown when no matching
  // manifest entry or no reply is there.
  const Case cases[] = {
      {"no manifest", "", "Tarvo K01 FromUser"},
      {"other product", Manifest("5.4", "x"), "Other K01 FromUser"},
      {"server error, user-requested", Manifest("5.4", down), "Tarvo K01 FromUser"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    shell_ = ScriptedShell();
    std::remove((folder_ / "current_version.txt").c_str());
    if (!c.manifest.empty()) WriteFile(folder_ / "current_version.txt", c.manifest);
    EXPECT_EQ(Run(c.commandLine), 0);
    EXPECT_TRUE(shell_.notices.empty());
    EXPECT_TRUE(shell_.messages.empty());
  }
}

TEST_F(UpdateCheck, AccountComesFromTheOwnerOnlyFileOrTheEnvironment) {
  struct Case {
    const char* name;
    std::optional<std::string> file;
    mode_t mode;
    const char* userVariable;
    const char* passwordVariable;
    std::string user;
    std::string password;
  };
  // A file open to the group or to others is dropped as a whole, so the user name falls back to
  // the default as well; mode 0400 is accepted. Each environment variable replaces its own value
  // only: with the password alone set, the user stays "melko".
  const Case cases[] = {
      {"no file", std::nullopt, 0600, nullptr, nullptr, "melko", ""},
      {"owner-only file", "[server]\nuser=u2\npassword=pw\n", 0600, nullptr, nullptr, "u2", "pw"},
      {"password only", "[server]\npassword=pw\n", 0400, nullptr, nullptr, "melko", "pw"},
      {"empty user keeps the default", "[server]\nuser=\npassword=pw\n", 0600, nullptr, nullptr, "melko", "pw"},
      {"readable by the group", "[server]\nuser=u2\npassword=pw\n", 0640, nullptr, nullptr, "melko", ""},
      {"readable by all", "[server]\npassword=pw\n", 0644, nullptr, nullptr, "melko", ""},
      {"broken file", "[server\npassword=pw\n", 0600, nullptr, nullptr, "melko", ""},
      {"environment wins", "[server]\nuser=u2\npassword=pw\n", 0600, "envuser", "envpw", "envuser", "envpw"},
      {"environment alone", std::nullopt, 0600, nullptr, "envpw", "melko", "envpw"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Removed rather than overwritten, because one case leaves the file read-only, and the next
    // write could then fail to open it.
    std::remove((folder_ / "BrisnelServer.ini").c_str());
    if (c.file) WriteFile(folder_ / "BrisnelServer.ini", *c.file, c.mode);
    // A null entry must unset the variable, as an earlier case may have set it.
    if (c.userVariable) setenv(brisnel::kUserVariable, c.userVariable, 1); else unsetenv(brisnel::kUserVariable);
    if (c.passwordVariable) setenv(brisnel::kPasswordVariable, c.passwordVariable, 1); else unsetenv(brisnel::kPasswordVariable);
    const brisnel::ServerAccount account = brisnel::ReadServerAccount(folder_.Path());
    EXPECT_EQ(account.userName, c.user);
    EXPECT_EQ(account.password, c.password);
  }
  unsetenv(brisnel::kUserVariable);
  unsetenv(brisnel::kPasswordVariable);

  // Without a password the server is not asked at all.
  std::remove((folder_ / "BrisnelServer.ini").c_str());
  // The manifest is good and a newer version waits on the server, so the missing password is the
  // only reason for the silence that follows.
  Install("5.4", Reply("5.05"));
  EXPECT_EQ(Run("Tarvo K01 FromUser"), 0);
  EXPECT_TRUE(shell_.notices.empty());
  EXPECT_EQ(server_->Requests(), "");
  // With the password from the environment it is.
  setenv(brisnel::kPasswordVariable, kPassword, 1);
  EXPECT_EQ(Run("Tarvo K01"), 0);
  // The shell was not reset, but the run before showed nothing, so this one notice belongs to the
  // second run.
  EXPECT_EQ(shell_.notices.size(), 1u);
  unsetenv(brisnel::kPasswordVariable);
}

TEST(WebAddress, OnlyHttpAndHttps) {
  struct Case {
    std::string url;
    bool web;
  };
  const Case cases[] = {
      {"https://example.com/dl", true}, {"http://example.com", true},   {"HTTPS://Example.com/a?b=1", true},
      {"file:///etc/passwd", false},    {"ftp://example.com/x", false}, {"javascript:alert(1)", false},
      {"/usr/bin/xterm", false},        {"", false},                    {"https://", false},
      {"https:///path", false},         {"https://exa mple.com", false}, {"https://example.com/\n", false},
      {"xhttps://example.com", false},
  };
  for (const auto& c : cases) EXPECT_EQ(brisnel::IsWebAddress(c.url), c.web) << c.url;
}

}  // namespace

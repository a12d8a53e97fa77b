/*
 * Tests how the settings are written to and read from a fixed layout of 360 lines ending in CRLF.
 * Helpers copy the shared settings variables into a tuple for whole-state comparison and build a
 * full text from a table of row patterns, so recognisable values can be followed through text,
 * memory and disk. A round trip fills the variables, saves or renders them, overwrites memory with
 * other values and reads back. Tests that save a real file run LoadSettings first, because that
 * call points IniFilePath at Tarvo.ini in the temporary program folder.
 */
#include "core/reference/settings_file.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "platform/text/cp932.h"
#include "platform/text/vb_number.h"
#include "tests/core/temp_program_folder.h"

namespace {

// Every variable the settings file holds.
auto AllSettings() {
  // std::make_tuple stores values where std::tie would store references, so a tuple taken before a
  // load can be compared with one taken after it. A new settings variable must be added here too,
  // or the whole-state comparisons will not look at it. The position in this list is the index a
  // failure prints, counted from 0: MainWidth is 0 and UsedFiles is 3.
  return std::make_tuple(MainWidth, MainHeight, UsedFileCount, UsedFiles, CheckKidouValue, KikakuTekkin,
                         KikakuRockbolt, SnowDepthKoubai, SnowDepthRate, MomentSendanKeisuu, HippariTeigen,
                         SankouDanmen, SankouDanmenJouken, SankouHakonuki, SankouJyuuryo, SankouOuryokuName,
                         SankouOuryoku, SankouZaiOuryoku, SankouMasatuRockbolt, SankouMasatuAnchor,
                         SankouFutyakuRockbolt, SankouFutyakuAnchor, SankouHikiAnzen, SankouPlateMage, SankouSpan,
                         SankouJibanshiji, SankouJibanshijiName, SankouAnzenKeisuu, SankouWakuZaiKeisuu,
                         SankouTekkinKeisuu, IniSpareA, IniSpareB, IniSpareC);
}
using Settings = decltype(AllSettings());

template <class T>
void ExpectSameVariable(const T& a, const T& b, std::size_t index) {
  // Comparing inside EXPECT_TRUE needs only operator== from the type and keeps a failure to one
  // line with the index, rather than a dump of a whole table.
  EXPECT_TRUE(a == b) << "setting variable " << index;
}
template <std::size_t... I>
void ExpectSameSettings(const Settings& a, const Settings& b, std::index_sequence<I...>) {
  (ExpectSameVariable(std::get<I>(a), std::get<I>(b), I), ...);
}
void ExpectSameSettings(const Settings& a, const Settings& b) {
  // The index sequence runs from 0 to the tuple size less one, and the fold in the other overload
  // makes one comparison for each index. EXPECT does not stop the test, so one run reports all the
  // variables that differ.
  ExpectSameSettings(a, b, std::make_index_sequence<std::tuple_size_v<Settings>>());
}

// Splits at CRLF only, so a lone line feed stays inside its line. A CRLF at the very end adds no
// empty last line, which is why a complete settings text counts exactly 360. A remainder without
// CRLF still counts as a line: "a\r\nb" gives "a" and "b".
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(bytes.substr(start));
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The kinds of the values of every line after the header, row group by row
// group as the file is laid out: S text, I integer, R real, B Boolean.
std::vector<std::string> ExpectedLineKinds() {
  // The row counts add up to 359, which with the header makes the 360 lines the tests ask for. The
  // order matters as much as the counts, since DistinctiveSettingsText takes the type of each
  // value from its place here.
  std::vector<std::string> kinds;
  auto add = [&](int lines, const std::string& pattern) { kinds.insert(kinds.end(), lines, pattern); };
  add(3, "I");                // window size, recent-file count
  add(10, "S");               // recent files
  add(1, "I");                // start-up flag
  add(12, "SRRRR");           // bars
  add(11, "SRRRRR");          // rock-bolt bars
  add(2, "R");                // snow thresholds
  add(3, "I");                // snow rates
  add(15, "IIII");            // moment and shear fractions
  add(2, "I");                // spare A
  add(6, "I");                // spare B
  add(3, "RR");               // tendon reduction
  add(10, "RRRRRIIIBIIIIS");  // standard sections
  add(1, "RRR");              // section conditions
  add(30, "III");             // box-out pipes
  add(120, "SRS");            // unit weights
  // Each of the 4 sets takes 6 lines, a name and five rows, so this group covers 24 lines.
  for (int set = 0; set < 4; ++set) {
    add(1, "S");              // allowable-stress set name
    add(5, "RRRRRS");
  }
  add(10, "SRR");             // steel allowable stresses
  add(15, "RRR");             // skin friction
  add(3, "R");                // rock-bolt bond
  add(4, "RRRR");             // anchor bond
  add(10, "SR");              // pull-out safety factors
  add(5, "SR");               // plate stresses
  add(11, "RRRRRII");         // reference spans
  add(10, "RRSS");            // ground bearing
  add(1, "S");
  for (int record = 0; record < 4; ++record) {
    add(1, "RR");
    add(1, "R");
    add(1, "RRRRR");
    add(3, "RR");
  }
  add(5, "RR");               // frame material
  add(5, "SRRR");             // bar constants
  add(3, "R");                // spare C
  return kinds;
}

// The header is stored as a quoted text like any other, so the quotes belong to the line that is
// compared.
const std::string kHeaderLine = "\"" + std::string(IniModule::kSettingsHeader) + "\"";

// A settings text whose every value differs from every other and from the
// defaults, in the canonical form the writer uses.
std::string DistinctiveSettingsText() {
  std::string text = kHeaderLine + "\r\n";
  // n counts values, not lines, and runs on through the whole text. A value can therefore be
  // traced from its number: the three integers after the header are 1 to 3, and the first recent
  // file is 4.
  int n = 0;
  for (const std::string& pattern : ExpectedLineKinds()) {
    std::string line;
    for (char kind : pattern) {
      if (!line.empty()) line += ',';
      ++n;
      switch (kind) {
        case 'S':
          // The text holds a comma and double-byte characters, so a reader that split at commas
          // without minding the quotes would shift the rest of the row. Every fifth value is
          // empty, to cover empty texts as well.
          line += n % 5 == 0 ? "\"\"" : "\"" + cp932::FromUtf8("値" + std::to_string(n) + ", 標準　枠") + "\"";
          break;
        case 'I':
          // The formula stays between -9000 and 20999, which fits 16 bits, and does not repeat
          // within 30000 values. Value 1 gives 37 - 9000 = -8963. Every ninth value is -32768, the
          // number the file holds for an empty integer entry.
          line += n % 9 == 0 ? "-32768" : std::to_string(n * 37 % 30000 - 9000);
          break;
        case 'R': {
          // 15 significant digits, from tiny to huge, and the no-value.
          const std::string digits = std::to_string(123456789012345LL + 7919LL * n);
          // The exponent runs from -30 to 9. For n = 16 the digits are 123456789139049 and the
          // exponent is 16 - 30 = -14, so the parsed text is 123456789139049E-14. Passing the
          // number through CStr gives the spelling that the comparison with the written text
          // expects.
          const double value = *vb::ParseNumber(digits + "E" + std::to_string(n % 40 - 30));
          line += n % 7 == 0 ? "-1E+308" : vb::CStr(value);
          break;
        }
        case 'B':
          line += n % 2 == 0 ? "#TRUE#" : "#FALSE#";
          break;
      }
    }
    text += line + "\r\n";
  }
  // The recent-file count must stay within the list.
  std::vector<std::string> lines = Lines(text);
  // Index 3 is the fourth line, the count. The generated value there would be 3 * 37 - 9000 =
  // -8889, which reading turns into 0. The count must also be the full 10, because names above the
  // count are written empty and the lines would then no longer match.
  lines[3] = "10";
  std::string joined;
  for (const auto& l : lines) joined += l + "\r\n";
  return joined;
}

// The settings and their path are global, so each test leaves the old path and the default values
// behind it. Without this the next test would start from the values of the last one.
class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = IniFilePath; }
  void TearDown() override {
    IniFilePath = saved_;
    IniModule::SetDefaultSettings();
  }

  std::string saved_;
};

TEST_F(SettingsFileTest, DefaultsAreWrittenAs360LinesBeginningWithTheHeader) {
  TempProgramFolder folder;
  // Loading comes first for its effect on IniFilePath, which SaveSettings writes to. The defaults
  // are set again afterwards so that the file to be checked depends on them alone.
  IniModule::LoadSettings();
  EXPECT_EQ(IniFilePath, (folder / "Tarvo.ini").string());
  IniModule::SetDefaultSettings();
  ASSERT_TRUE(IniModule::SaveSettings());
  const std::string bytes = TempProgramFolder::Bytes(folder / "Tarvo.ini");

  const std::string expectedStart =
      "\"TARVO KEISAN PROGRAM VERSION 5021(C) MELKO Development Corp._2012_5031INI_FILE\"\r\n"
      "20300\r\n"
      "10900\r\n"
      "0\r\n"
      "\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
      "1\r\n"
      "\"D10\",0.56,10,0.7133,3\r\n"
      "\"D13\",0.995,13,1.267,4\r\n"
      "\"D16\",1.56,16,1.986,5\r\n"
      "\"D19\",2.25,19,2.865,6\r\n"
      "\"D22\",3.04,22,3.871,7\r\n"
      "\"D25\",3.98,25,5.067,8\r\n"
      "\"D29\",5.04,29,6.424,9\r\n"
      "\"D32\",6.23,32,7.942,10\r\n"
      "\"D35\",7.51,35,9.566,11\r\n"
      "\"D38\",8.95,38,11.4,12\r\n"
      "\"D41\",10.5,41,13.4,13\r\n"
      "\"D51\",15.9,51,20.27,16\r\n"
      "\"D19\",2.25,19.1,2.865,18.1,2.573\r\n"
      "\"D22\",3.04,22.2,3.871,21.2,3.53\r\n"
      "\"D25\",3.98,25.4,5.067,24.4,4.676\r\n"
      "\"D29\",5.04,28.6,6.424,27.6,5.983\r\n"
      "\"\",-1E+308,-1E+308,-1E+308,-1E+308,-1E+308\r\n";
  EXPECT_EQ(bytes.substr(0, expectedStart.size()), expectedStart);
  // The last eight bytes are the six characters of 0.0035 and its CRLF, which shows that the final
  // line is terminated and that nothing follows it.
  EXPECT_EQ(bytes.substr(bytes.size() - 8), "0.0035\r\n");

  const std::vector<std::string> lines = Lines(bytes);
  // This must be an ASSERT, since the table below indexes lines up to number 330.
  ASSERT_EQ(lines.size(), 360u);
  struct Case {
    std::size_t line;  // 1-based, as an editor counts
    std::string text;
  } cases[] = {
      {41, "0"},
      {43, "100"},
      {44, "1,2,1,1"},
      {58, "3,28,17,28"},  // set 2, class 4: kept as integer pairs
      {73, "400,400,315,286,-1E+308,2,3,4,#TRUE#,1,2,250,300,\"" + cp932::FromUtf8("標準枠スパン　2,000×2,000") + "\""},
      {76, "-1E+308,-1E+308,-1E+308,-1E+308,-1E+308,-32768,-32768,-32768,#FALSE#,-32768,-32768,-32768,-32768,\"\""},
      {287, "\"\x89\xbc\x90\xdd\",1.5"},
      {323, "\"NEXCO\""},
      {324, "1.3,1"},
      {326, "1.15,1.3,1.1,1.3,1"},
      {330, "-1E+308,-1E+308"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(lines[c.line - 1], c.text);
  }
}

TEST_F(SettingsFileTest, EveryLineHoldsTheValuesOfItsRowGroupAndEachSurvivesReading) {
  const std::string distinctive = DistinctiveSettingsText();
  ASSERT_EQ(Lines(distinctive).size(), 360u);
  // Starting from the defaults means that a value the reader skipped shows up as a default in the
  // written text and fails on its line.
  IniModule::SetDefaultSettings();
  ASSERT_TRUE(IniModule::ReadSettingsText(distinctive));
  // Each value has its own variable: a value read into the wrong one, or
  // twice, or dropped, would come out elsewhere or not at all.
  const std::vector<std::string> expected = Lines(distinctive);
  const std::vector<std::string> written = Lines(IniModule::SettingsText());
  ASSERT_EQ(written.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(written[i], expected[i]) << "line " << i + 1;
  EXPECT_EQ(UsedFileCount, 10);
}

TEST_F(SettingsFileTest, SavedValuesLoadBackBitForBit) {
  TempProgramFolder folder;
  auto defaults = [] { IniModule::SetDefaultSettings(); };
  auto distinctive = [] { IniModule::ReadSettingsText(DistinctiveSettingsText()); };
  // The lambdas capture nothing, so they convert to the plain function pointers held here. Each
  // set of values serves once as the one saved and once as the one that must be overwritten.
  const struct Case {
    const char* what;
    void (*fill)();
    void (*other)();  // something else in memory, so loading must restore every value
  } cases[] = {
      {"distinctive values", distinctive, defaults},
      {"defaults", defaults, distinctive},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    IniModule::LoadSettings();
    c.fill();
    // The copy has to be taken before c.other() changes the variables, as it is the only record of
    // what was saved.
    const Settings before = AllSettings();
    ASSERT_TRUE(IniModule::SaveSettings());
    c.other();
    IniModule::LoadSettings();
    ExpectSameSettings(AllSettings(), before);
  }
  // The defaults' empty entries came back from the file as such.
  EXPECT_EQ(SankouAnzenKeisuu[2].Ganmab[3], kNoValue);
  EXPECT_EQ(KikakuRockbolt[4].Name, "");
}

TEST_F(SettingsFileTest, AFileThatIsNotThisVersionsSettingsGivesTheDefaults) {
  TempProgramFolder folder;
  IniModule::SetDefaultSettings();
  const Settings defaults = AllSettings();
  std::string binary;
  // 131 is odd, so i * 131 % 256 passes through all 256 byte values before it repeats, zero bytes
  // and line-break characters among them.
  for (int i = 0; i < 5000; ++i) binary += static_cast<char>(i * 131 % 256);
  // Differs from the accepted header in one digit, 5030 for 5031, so a comparison of only the
  // beginning would let it through.
  const std::string otherHeader =
      "\"TARVO KEISAN PROGRAM VERSION 5021(C) MELKO Development Corp._2012_5030INI_FILE\"\r\n1\r\n2\r\n";
  struct Case {
    const char* what;
    void (*make)(const std::filesystem::path& file, const std::string& contents);
    std::string contents;
  } cases[] = {
      {"missing", [](const auto&, const auto&) {}, ""},
      {"empty", [](const auto& f, const auto& b) { TempProgramFolder::Put(f, b); }, ""},
      {"another header", [](const auto& f, const auto& b) { TempProgramFolder::Put(f, b); }, otherHeader},
      {"header in another case", [](const auto& f, const auto& b) { TempProgramFolder::Put(f, b); },
       "\"tarvo keisan program version 5021(c) melko development corp._2012_5031ini_file\"\r\n1\r\n"},
      {"binary", [](const auto& f, const auto& b) { TempProgramFolder::Put(f, b); }, binary},
      {"a folder", [](const auto& f, const auto&) { std::filesystem::create_directories(f); }, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // remove_all handles a file as well as a folder, so whatever the case before has left cannot
    // affect this one.
    std::filesystem::remove_all(folder / "Tarvo.ini");
    c.make(folder / "Tarvo.ini", c.contents);
    // Memory is filled with other values first. Otherwise a LoadSettings that left everything
    // alone would pass, since the defaults would still be there.
    IniModule::ReadSettingsText(DistinctiveSettingsText());
    IniModule::LoadSettings();
    ExpectSameSettings(AllSettings(), defaults);
  }
}

TEST_F(SettingsFileTest, ShortOrDamagedFilesKeepTheDefaultsWhereTheyHoldNoGoodValue) {
  TempProgramFolder folder;
  IniModule::SetDefaultSettings();
  // These three values differ from the defaults 20300, 0.7133 and 1.267, so each result below
  // shows whether it came from the file or was filled in.
  MainWidth = 20000;
  KikakuTekkin[0].Menseki = 0.8;
  KikakuTekkin[1].Menseki = 1.5;
  const std::vector<std::string> lines = Lines(IniModule::SettingsText());
  auto firstLines = [&](std::size_t n) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) text += lines[i] + "\r\n";
    return text;
  };
  auto withLine = [&](std::size_t lineNo, const std::string& replacement) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i + 1 == lineNo ? replacement : lines[i]) + "\r\n";
    return text;
  };
  struct Case {
    const char* what;
    std::string file;
    int32_t width;
    double area0;
    double area1;
    double weight1;
  } cases[] = {
      {"header only", firstLines(1), 20300, 0.7133, 1.267, 0.995},
      {"cut inside the bar table", firstLines(16), 20000, 0.8, 1.267, 0.995},
      {"cut inside a line", firstLines(16) + "\"D13\",0.995,13", 20000, 0.8, 1.267, 0.995},
      {"a word for a number", withLine(17, "\"D13\",abc,13,1.5,4"), 20000, 0.8, 1.5, 0.995},
      {"an empty number", withLine(17, "\"D13\",,13,1.5,4"), 20000, 0.8, 1.5, 0.995},
      {"a width beyond 16 bits", withLine(2, "70000"), 70000, 0.8, 1.5, 0.995},
      {"a width beyond 32 bits", withLine(2, "9999999999"), 20300, 0.8, 1.5, 0.995},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempProgramFolder::Put(folder / "Tarvo.ini", c.file);
    IniModule::LoadSettings();
    EXPECT_EQ(MainWidth, c.width);
    EXPECT_EQ(KikakuTekkin[0].Menseki, c.area0);
    EXPECT_EQ(KikakuTekkin[1].Menseki, c.area1);
    EXPECT_EQ(KikakuTekkin[1].Weight, c.weight1);
    // Never a table of zeros that later calculations divide by.
    EXPECT_EQ(KikakuTekkin[11].Menseki, 20.27);
    EXPECT_EQ(MomentSendanKeisuu[2].MomentBunbo[4], 28);
    EXPECT_EQ(SankouTekkinKeisuu[1].Name, "SD345");
  }
}

TEST_F(SettingsFileTest, QuotesAndLineBreaksInTextsDoNotShiftLaterValues) {
  IniModule::SetDefaultSettings();
  // The count has to cover the name, since names above it are written empty.
  UsedFileCount = 1;
  UsedFiles[1] = "/home/a\"b\nc.tv5";
  KikakuTekkin[0].Name = "D\"10\"";
  SankouJibanshijiName = "two\r\nlines";
  const std::string text = IniModule::SettingsText();
  EXPECT_EQ(Lines(text).size(), 360u);
  // A double quote inside a text is written as a single one, because it would otherwise end the
  // text early. Each line-break character becomes one blank, so "\n" gives one blank and "\r\n"
  // gives two.
  EXPECT_EQ(Lines(text)[15], "\"D'10'\",0.56,10,0.7133,3");
  IniModule::SetDefaultSettings();
  ASSERT_TRUE(IniModule::ReadSettingsText(text));
  EXPECT_EQ(UsedFiles[1], "/home/a'b c.tv5");
  EXPECT_EQ(KikakuTekkin[0].Name, "D'10'");
  EXPECT_EQ(KikakuTekkin[0].Weight, 0.56);
  EXPECT_EQ(SankouJibanshijiName, "two  lines");
  // These values lie behind the altered texts in the file, the second in its last line, so they
  // come back right only if no line has moved.
  EXPECT_EQ(SankouAnzenKeisuu[1].GanmaC[1], 1.3);
  EXPECT_EQ(IniSpareC[2], 0.0035);
}

TEST_F(SettingsFileTest, RecentFilesAboveTheCountAreWrittenEmptyAndTheCountStaysInTheList) {
  IniModule::SetDefaultSettings();
  UsedFileCount = 2;
  // The list is used from index 1, so UsedFiles[1] is written to the fifth line, lines[4], and
  // UsedFiles[10] to lines[13].
  for (int i = 1; i <= 10; ++i) UsedFiles[i] = "/d/" + std::to_string(i) + ".tv5";
  std::vector<std::string> lines = Lines(IniModule::SettingsText());
  EXPECT_EQ(lines[4], "\"/d/1.tv5\"");
  EXPECT_EQ(lines[5], "\"/d/2.tv5\"");
  EXPECT_EQ(lines[6], "\"\"");
  EXPECT_EQ(lines[13], "\"\"");

  const struct Case {
    const char* count;
    int16_t expected;
  } cases[] = {{"50", 10}, {"-3", 0}, {"7", 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    lines[3] = c.count;
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    ASSERT_TRUE(IniModule::ReadSettingsText(text));
    EXPECT_EQ(UsedFileCount, c.expected);
  }
}

TEST_F(SettingsFileTest, AFailedSaveSaysSoAndKeepsThePreviousFile) {
  IniFilePath.clear();
  EXPECT_FALSE(IniModule::SaveSettings());  // never into the working directory

  TempProgramFolder folder;
  IniModule::LoadSettings();
  ASSERT_TRUE(IniModule::SaveSettings());
  const std::string before = TempProgramFolder::Bytes(folder / "Tarvo.ini");
  // Changes the text to be written, so the byte comparison at the end can tell the previous file
  // from a new one.
  MainWidth = 123;
  bool saved = true;
  {
    rlimit savedLimit{};
    getrlimit(RLIMIT_FSIZE, &savedLimit);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write fails with an error instead, which is the failure SaveSettings has to
    // report. It must be ignored before the limit is lowered.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = savedLimit;
    // Only the soft limit is lowered, since a process may raise that again up to the hard limit
    // without special rights.
    limit.rlim_cur = 1000;  // the settings take some 20 kB
    setrlimit(RLIMIT_FSIZE, &limit);
    saved = IniModule::SaveSettings();
    // The limit applies to the whole process, including the test output if that goes to a file, so
    // it is lifted before any check is made.
    setrlimit(RLIMIT_FSIZE, &savedLimit);
    std::signal(SIGXFSZ, previous);
  }
  EXPECT_FALSE(saved);
  EXPECT_EQ(TempProgramFolder::Bytes(folder / "Tarvo.ini"), before);
}

}  // namespace

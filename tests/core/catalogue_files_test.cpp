/*
 * Drives the frame catalogues back and forth between the process-wide tables and their INI files
 * in the IniFile folder of a temporary program folder. Tests start from zeroed tables, call a Read
 * function that fills them and may write the file, then compare table rows, parsed sections and
 * keys, or raw bytes on disk. The files hold CP932 text while the expected strings here are UTF-8,
 * so one side is converted before a comparison. Zeroing the tables between a write and a read
 * keeps a leftover value from passing for one that was read.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/catalogue/catalogue_file.h"
#include "core/catalogue/easy_shelf_catalogue.h"
#include "core/catalogue/gtframe_setting_files.h"
#include "core/catalogue/rtframe_catalogue.h"
#include "core/catalogue/soil_crete_catalogue.h"
#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "core/reference/settings_file.h"
#include "platform/profile/private_profile.h"
#include "platform/text/cp932.h"
#include "tests/core/temp_program_folder.h"

namespace fs = std::filesystem;

namespace {

// The tables as the program starts: zeros, empty texts, empty lists.
void ZeroCatalogues() {
  // Row 0 is cleared as well, although the tests below count the catalogue rows from 1.
  SoilCreteWaku.fill({});
  SoilCreteTairyoku.fill({});
  EasyShelfKikaku.fill({});
  // InitData leaves both lists without entries. SetDefaultRTFrame fills only entries that already
  // exist, so a read that follows has to add them itself.
  DefaultSDList.InitData();
  DefaultRTFrameList.InitData();
  GTFrameKikaku.fill({});
  GTFormGridKikaku.fill({});
  FukitukeAtuKikaku.fill({});
  AnzenKeisuuKikaku.fill({});
}

// The bytes are converted to UTF-8 before the split, so callers can compare lines with the
// literals of this file. Only CR LF ends a line. Blank lines inside the file are kept as empty
// strings: "a", blank, "b" gives three entries. A final CR LF adds none, because start then equals
// the size and the loop ends.
std::vector<std::string> FileLines(const fs::path& file) {
  const std::string text = cp932::ToUtf8(TempProgramFolder::Bytes(file));
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    // A last line without CR LF is still returned. Start then moves past the size, which ends the
    // loop.
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Returns the section names in file order, repeats included, so a comparison checks order and
// count too. The first and last characters are cut off, which assumes the line ends with the
// bracket: "[No1]" has 5 characters, and 3 taken from index 1 give "No1".
std::vector<std::string> Sections(const fs::path& file) {
  std::vector<std::string> sections;
  for (const std::string& line : FileLines(file))
    if (!line.empty() && line.front() == '[') sections.push_back(line.substr(1, line.size() - 2));
  return sections;
}

// A header line switches collecting on or off, so keys are gathered until the next header. The
// name must match exactly, case included. A line without an equals sign comes back whole, because
// substr with npos takes everything, and a blank line inside the section shows up as an empty key.
// Stray lines therefore fail an exact comparison.
std::vector<std::string> Keys(const fs::path& file, const std::string& section) {
  std::vector<std::string> keys;
  bool inside = false;
  for (const std::string& line : FileLines(file)) {
    if (!line.empty() && line.front() == '[') {
      inside = line == "[" + section + "]";
      continue;
    }
    if (inside) keys.push_back(line.substr(0, line.find('=')));
  }
  return keys;
}

// Both ends are included: "No", 1, 8 gives No1 to No8. A first above last gives an empty list.
std::vector<std::string> Numbered(const std::string& prefix, int first, int last) {
  std::vector<std::string> names;
  for (int n = first; n <= last; ++n) names.push_back(prefix + std::to_string(n));
  return names;
}

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// GoogleTest builds a new fixture object for each test, so every test gets its own temporary
// folder. The catalogue tables are globals and are not renewed that way, which is why they are
// zeroed both before and after.
class CatalogueFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { ZeroCatalogues(); }
  void TearDown() override {
    ZeroCatalogues();
    // Settings loaded by a test outlive the fixture, so the defaults are put back for whichever
    // test runs next.
    IniModule::SetDefaultSettings();
  }

  // Only builds the path and creates nothing, so a test can name a file before the code under test
  // has written it.
  fs::path File(std::string_view name) const { return folder_ / "IniFile" / std::string(name); }

  TempProgramFolder folder_;
};

TEST_F(CatalogueFilesTest, StartUpWithoutTheFolderWritesTheThreeCataloguesFromTheBuiltInRows) {
  // The folder must be missing at this point, or its presence afterwards would not show that
  // LoadSettings created it.
  ASSERT_FALSE(fs::exists(folder_ / "IniFile"));
  IniModule::LoadSettings();
  ASSERT_TRUE(fs::is_directory(folder_ / "IniFile"));

  const fs::path soil = File(IniFile::kSoilCreteFileName);
  const fs::path shelf = File(IniFile::kEasyShelfFileName);
  const fs::path rt = File(IniFile::kRTFrameFileName);
  // Twelve sections: four frame rows under "1-" and, for two bending directions of each frame,
  // eight capacity rows under "2-".
  EXPECT_EQ(Sections(soil), Joined(Numbered("1-", 1, 4), Numbered("2-", 1, 8)));
  EXPECT_EQ(Sections(shelf), Joined({"Version"}, Numbered("No", 1, 8)));
  EXPECT_EQ(Sections(rt), Joined(Joined({"バージョン"}, Numbered("鉄筋材質_", 1, 2)), Numbered("規格_", 1, 6)));

  const std::vector<std::string> tairyokuKeys = {"規格タイプIndex", "鉄筋タイプIndex", "曲げ方向Index", "γc", "γs",
                                                 "γb", "γf", "γi", "Mud", "Mr"};
  const std::vector<std::string> shelfKeys = {"規格No", "規格名", "枠幅", "枠高", "スパン長", "枠断面積",
                                              "モーメント正", "モーメント負", "主鉄筋", "主鉄筋本数"};
  const std::vector<std::string> rtKeys = {"規格No",       "規格名",          "規格タイプ",       "枠幅上面b1",
                                           "枠幅上面b2",   "枠高",            "有効幅",           "有効高",
                                           "最小かぶり",   "主鉄筋No",        "主鉄筋SDType",     "主鉄筋本数",
                                           "スターラップ有無", "スターラップNo", "スターラップSDType", "スターラップ本数",
                                           "スターラップ間隔"};
  // The key order matters as well, since the lists are compared element by element. Mostly late
  // sections are looked at here, because the byte comparison further down covers the beginnings.
  EXPECT_EQ(Keys(soil, "2-8"), tairyokuKeys);
  EXPECT_EQ(Keys(shelf, "No8"), shelfKeys);
  EXPECT_EQ(Keys(rt, "規格_3"), rtKeys);
  EXPECT_EQ(Keys(rt, "鉄筋材質_2"), (std::vector<std::string>{"規格No", "規格名", "特性値"}));
  // Only the sixth section has stirrups. The flag is stored as the word True or False, while the
  // table holds a number.
  for (int n = 1; n <= 6; ++n)
    EXPECT_EQ(profile::GetString(rt, "規格_" + std::to_string(n), "スターラップ有無", ""), n == 6 ? "True" : "False");

  // The beginnings byte for byte.
  const std::string soilStart = cp932::FromUtf8(
      "[1-1]\r\n規格No=0\r\n規格名=Mタイプ\r\n枠幅=350\r\n枠高=150\r\n枠断面積=0.0398\r\n"
      "[1-2]\r\n規格No=1\r\n規格名=ダイザタイプ (D10)\r\n");
  const std::string shelfStart = cp932::FromUtf8(
      "[Version]\r\nファイルバージョン=Tarvo_INIFILE_EASYSHELF_502_0\r\n"
      "[No1]\r\n規格No=0\r\n規格名=Aタイプ\r\n枠幅=350\r\n枠高=150\r\nスパン長=1.5\r\n枠断面積=0.0398\r\n"
      "モーメント正=1.066\r\nモーメント負=1.164\r\n主鉄筋=D10\r\n主鉄筋本数=2\r\n");
  // Row 1 has no stirrups, so its stirrup fields show how missing values are stored: -32768 for
  // the 16-bit fields and -1E+308 for the spacing, a double.
  const std::string rtStart = cp932::FromUtf8(
      "[バージョン]\r\nファイルバージョン=Tarvo_INIFILE_RTFRAME_502_1\r\n"
      "[鉄筋材質_1]\r\n規格No=0\r\n規格名=SD295A\r\n特性値=295\r\n"
      "[鉄筋材質_2]\r\n規格No=1\r\n規格名=SD345\r\n特性値=345\r\n"
      "[規格_1]\r\n規格No=1\r\n規格名=RTⅠ型\r\n規格タイプ=0\r\n枠幅上面b1=130\r\n枠幅上面b2=330\r\n枠高=100\r\n"
      "有効幅=170\r\n有効高=50\r\n最小かぶり=40\r\n主鉄筋No=0\r\n主鉄筋SDType=0\r\n主鉄筋本数=2\r\n"
      "スターラップ有無=False\r\nスターラップNo=-32768\r\nスターラップSDType=-32768\r\nスターラップ本数=-32768\r\n"
      "スターラップ間隔=-1E+308\r\n[規格_2]\r\n");
  // Each file is cut to the length of its expected beginning, so these checks say nothing about
  // the bytes after it.
  EXPECT_EQ(TempProgramFolder::Bytes(soil).substr(0, soilStart.size()), soilStart);
  EXPECT_EQ(TempProgramFolder::Bytes(shelf).substr(0, shelfStart.size()), shelfStart);
  EXPECT_EQ(TempProgramFolder::Bytes(rt).substr(0, rtStart.size()), rtStart);

  // The tables hold the built-in rows.
  EXPECT_TRUE((SoilCreteWaku[4] == SoilCreteWakuKikaku{3, "ダイザタイプR (D13)", 200, 350, 0.0457}));
  // The inner parentheses are needed: without them the preprocessor would split the macro argument
  // at the commas inside the braces.
  EXPECT_TRUE((SoilCreteTairyoku[3] == SoilCreteTairyokuKikaku{1, 0, 0, 1.3, 1.0, 1.3, 1.2, 1.2, 4.18, 2.84}));
  EXPECT_TRUE((EasyShelfKikaku[2] == EasyShelfKikakuRow{1, "Bタイプ", 100, 300, 0.0216, 1.3, 0.307, 0.562, "D10", 1}));
  ASSERT_EQ(DefaultSDList.Count(), 2);
  ASSERT_EQ(DefaultRTFrameList.Count(), 6);
  EXPECT_EQ(DefaultSDList.Item(2).SDName, "SD345");
  const CDataRTFrameItem& s6 = DefaultRTFrameList.Item(6);
  EXPECT_EQ(s6.KikakuName, "RTⅣ型S");
  EXPECT_EQ(s6.IsStarwrap, kTrue);
  EXPECT_EQ(s6.StarPich, 200);
  EXPECT_EQ(s6.d, 195);
  EXPECT_EQ(DefaultRTFrameList.Item(4).kaburi, 37);
  EXPECT_EQ(DefaultRTFrameList.Item(1).StarTekkin, kNoValueInt16);

  // Once written, the files are what the next start reads.
  ZeroCatalogues();
  // This time the files exist. The spacing of row 1 must return as the no-value and not as the
  // zero the table was reset to.
  IniModule::LoadSettings();
  EXPECT_TRUE((EasyShelfKikaku[2] == EasyShelfKikakuRow{1, "Bタイプ", 100, 300, 0.0216, 1.3, 0.307, 0.562, "D10", 1}));
  EXPECT_EQ(DefaultRTFrameList.Item(6).StarPich, 200);
  EXPECT_EQ(DefaultRTFrameList.Item(1).StarPich, kNoValue);
}

// Each case spoils or changes one key in an otherwise complete file, then checks that this field
// gets the expected value while its neighbours are still read normally.
TEST_F(CatalogueFilesTest, EachSoilCreteValueIsReadOnItsOwn) {
  const fs::path soil = File(IniFile::kSoilCreteFileName);
  // The cases fix the number rules. Surrounding spaces and exponents are accepted, so " 12.5E1 "
  // gives 125. An integer field rounds, so 2.6 gives 3. Text that is no number, or a number
  // outside the 16-bit range such as 40000 (the limit is 32767) or -1E+308, leaves the field at
  // the 0 it had before the read.
  struct Case {
    const char* section;
    const char* key;
    std::string text;
    // A function and not a value, because the field must be looked up after the read. A plain
    // double in the table would be fixed when the cases are built. The lambdas capture nothing, so
    // they convert to this pointer type.
    double (*field)();
    double expected;
  } cases[] = {
      {"2-3", "Mud", "4.5", [] { return SoilCreteTairyoku[3].Mud; }, 4.5},
      {"1-2", "枠高", " 12.5E1 ", [] { return SoilCreteWaku[2].h; }, 125},
      {"2-1", "γc", "", [] { return SoilCreteTairyoku[1].GanmaC; }, 0},  // keeps the start value
      {"2-1", "Mr", "abc", [] { return SoilCreteTairyoku[1].Mr; }, 0},
      {"1-1", "規格No", "2.6", [] { return double(SoilCreteWaku[1].KikakuNo); }, 3},
      {"1-1", "規格No", "40000", [] { return double(SoilCreteWaku[1].KikakuNo); }, 0},
      {"2-8", "曲げ方向Index", "-1E+308", [] { return double(SoilCreteTairyoku[8].MageHoukouIndex); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.section) + " " + c.key + " = '" + c.text + "'");
    // The order matters: drop the file of the previous case, fill the tables, write them out,
    // change one key, zero the tables, and only then read. WriteIniSoilCrete stores whatever the
    // tables hold, so without the defaults it would write zeros.
    fs::remove_all(folder_ / "IniFile");
    IniFile::SetDefaultSoilCrete();
    IniFile::WriteIniSoilCrete();
    ASSERT_TRUE(profile::WriteString(soil, c.section, c.key, c.text));
    ZeroCatalogues();
    IniFile::ReadIniSoilCrete();
    EXPECT_EQ(c.field(), c.expected);
    EXPECT_EQ(SoilCreteTairyoku[7].Mud, 6.84);  // the others are read
    EXPECT_EQ(SoilCreteWaku[3].KikakuName, "ダイザタイプ (D13)");
  }

  // A 300-byte name arrives as its first 254 bytes.
  ASSERT_TRUE(profile::WriteString(soil, "1-3", "規格名", std::string(300, 'n')));
  IniFile::ReadIniSoilCrete();
  EXPECT_EQ(SoilCreteWaku[3].KikakuName, std::string(254, 'n'));
}

// The file holds nothing but a number for each of the four frames. Because it exists, the read
// does not fall back to the built-in rows, and the eight missing capacity sections leave their
// rows as they were.
TEST_F(CatalogueFilesTest, ASoilCreteFileWithOnlyItsFrameRowsLeavesTheCapacitiesAtZero) {
  const fs::path soil = File(IniFile::kSoilCreteFileName);
  std::string text;
  for (int n = 1; n <= 4; ++n) text += "[1-" + std::to_string(n) + "]\r\n規格No=" + std::to_string(n - 1) + "\r\n";
  TempProgramFolder::Put(soil, cp932::FromUtf8(text));
  IniFile::ReadIniSoilCrete();
  for (int n = 1; n <= 8; ++n) EXPECT_TRUE(SoilCreteTairyoku[static_cast<std::size_t>(n)] == SoilCreteTairyokuKikaku{}) << n;
  // The fourth section was written with n - 1, so row 4 carries number 3.
  EXPECT_EQ(SoilCreteWaku[4].KikakuNo, 3);
  EXPECT_EQ(SoilCreteWaku[4].KikakuName, "");  // a missing key gives the empty text
  EXPECT_EQ(TempProgramFolder::Bytes(soil), cp932::FromUtf8(text));  // an existing file is not rewritten
}

TEST_F(CatalogueFilesTest, LookupsForTheFrameData) {
  IniFile::SetDefaultSoilCrete();
  IniFile::SetDefaultEasyShelf();
  // Each frame number has two capacity rows, one for each bending direction 0 and 1. With the
  // built-in rows, number 1 with direction 0 is row 3, and number 3 with direction 1 is row 8. A
  // direction of 2 or -1, or the unknown number 4, finds nothing.
  struct Case {
    int16_t kikakuNo;
    int16_t mage;
    int expectedRow;  // 0: none
  } cases[] = {{0, 0, 1}, {0, 1, 2}, {1, 0, 3}, {3, 1, 8}, {3, 2, 0}, {4, 0, 0}, {2, -1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.kikakuNo) + "/" + std::to_string(c.mage));
    const SoilCreteTairyokuKikaku* row = IniFile::FindSoilCreteTairyoku(c.kikakuNo, c.mage);
    // Addresses are compared, not contents: the lookup must return a pointer into the global table
    // itself.
    EXPECT_EQ(row, c.expectedRow == 0 ? nullptr : &SoilCreteTairyoku[static_cast<std::size_t>(c.expectedRow)]);
  }
  EXPECT_EQ(IniFile::FindSoilCreteWaku(3), &SoilCreteWaku[4]);
  EXPECT_EQ(IniFile::FindSoilCreteWaku(7), nullptr);
  SoilCreteWaku[3].KikakuNo = 1;  // the first row of a number counts
  EXPECT_EQ(IniFile::FindSoilCreteWaku(1), &SoilCreteWaku[2]);
  // EasyShelfRow takes an index from 0 while the table counts from 1, so 1 gives row 2 and 7 gives
  // row 8. Indexes on either side of 0 to 7, the no-value included, give null.
  EXPECT_EQ(IniFile::EasyShelfRow(1)->KikakuName, "Bタイプ");
  EXPECT_EQ(IniFile::EasyShelfRow(7), &EasyShelfKikaku[8]);
  EXPECT_EQ(IniFile::EasyShelfRow(8), nullptr);
  EXPECT_EQ(IniFile::EasyShelfRow(-1), nullptr);
  EXPECT_EQ(IniFile::EasyShelfRow(kNoValueInt16), nullptr);
}

TEST_F(CatalogueFilesTest, AnEasyShelfFileOfAnotherVersionIsDeletedAndWrittenAnew) {
  const fs::path shelf = File(IniFile::kEasyShelfFileName);
  IniFile::ReadIniEasyShelf();
  // With no file present, the read above has just written one, and its bytes are the reference for
  // every case below.
  const std::string builtIn = TempProgramFolder::Bytes(shelf);
  struct Case {
    const char* what;
    // Null leaves out the whole version section, while an empty string writes the key with no
    // value. Both count as another version.
    const char* version;  // nullptr: no version line
  } cases[] = {
      {"one character off", "Tarvo_INIFILE_EASYSHELF_502_1"},
      {"older", "Tarvo_INIFILE_EASYSHELF_501_0"},
      {"empty", ""},
      {"no version line", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Extra has no counterpart among the built-in sections, so it disappears only if the old file
    // is dropped as a whole. The 0.6 would show up in the table if the outdated rows were read
    // after all.
    std::string text = "[Extra]\r\nkept=no\r\n[No2]\r\nモーメント負=0.6\r\n";
    if (c.version) text = "[Version]\r\nファイルバージョン=" + std::string(c.version) + "\r\n" + text;
    TempProgramFolder::Put(shelf, cp932::FromUtf8(text));
    ZeroCatalogues();
    IniFile::ReadIniEasyShelf();
    EXPECT_EQ(TempProgramFolder::Bytes(shelf), builtIn);
    EXPECT_EQ(EasyShelfKikaku[2].MomentFu, 0.562);
  }
}

// Another program edits the catalogues while this one runs: the next start-up
// read sees the edit, even one that keeps the file's size.
TEST_F(CatalogueFilesTest, ACatalogueChangedOnDiskIsReadAgain) {
  IniModule::LoadSettings();
  const fs::path shelf = File(IniFile::kEasyShelfFileName);
  const fs::path rt = File(IniFile::kRTFrameFileName);
  const std::string shelfBytes = TempProgramFolder::Bytes(shelf);
  const std::string rtBytes = TempProgramFolder::Bytes(rt);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));  // past the time a fresh file is not kept
  // Loading again after the pause lets the files be read at an age at which they may be kept, so
  // the edits below are tested against kept content.
  IniModule::LoadSettings();
  ASSERT_EQ(EasyShelfKikaku[2].MomentFu, 0.562);
  ASSERT_EQ(DefaultRTFrameList.Item(6).StarPich, 200);

  // Works on a copy and replaces the first match only. If the text is not found, the bytes come
  // back unchanged and the expectations at the end of the test fail.
  auto replaced = [](std::string bytes, const std::string& from, const std::string& to) {
    const std::size_t at = bytes.find(cp932::FromUtf8(from));
    if (at != std::string::npos) bytes.replace(at, cp932::FromUtf8(from).size(), cp932::FromUtf8(to));
    return bytes;
  };
  TempProgramFolder::Put(shelf, replaced(shelfBytes, "モーメント負=0.562", "モーメント負=0.875"));  // same size
  // The other case: 200 becomes 1250, so this file grows by one byte.
  TempProgramFolder::Put(rt, replaced(rtBytes, "スターラップ間隔=200", "スターラップ間隔=1250"));
  IniModule::LoadSettings();
  EXPECT_EQ(EasyShelfKikaku[2].MomentFu, 0.875);
  EXPECT_EQ(DefaultRTFrameList.Item(6).StarPich, 1250);
}

// The counterpart of the version test: with the right version line the edited values win over the
// built-in ones, and reading leaves the file exactly as it was.
TEST_F(CatalogueFilesTest, AnEasyShelfFileOfThisVersionIsReadAndItsExtraSectionsIgnored) {
  const fs::path shelf = File(IniFile::kEasyShelfFileName);
  IniFile::ReadIniEasyShelf();
  ASSERT_TRUE(profile::WriteString(shelf, "No2", "モーメント負", "0.6"));
  ASSERT_TRUE(profile::WriteString(shelf, "No3", "主鉄筋本数", "2.6"));
  ASSERT_TRUE(profile::WriteString(shelf, "No9", "規格名", "extra"));
  const std::string edited = TempProgramFolder::Bytes(shelf);
  ZeroCatalogues();
  IniFile::ReadIniEasyShelf();
  EXPECT_EQ(EasyShelfKikaku[2].MomentFu, 0.6);
  // The stored 2.6 is rounded to 3, as in the soil-crete file.
  EXPECT_EQ(EasyShelfKikaku[3].SyuTekkinHonsuu, 3);
  EXPECT_EQ(EasyShelfKikaku[8].KikakuName, "サンボタイプ(S1500)");
  EXPECT_EQ(TempProgramFolder::Bytes(shelf), edited);
}

TEST_F(CatalogueFilesTest, TheRTFrameCatalogue) {
  const fs::path rt = File(IniFile::kRTFrameFileName);
  IniFile::ReadIniRTFrame();

  // This version: its values are read, a seventh section is ignored.
  ASSERT_TRUE(profile::WriteString(rt, "規格_2", "有効高", "110"));
  ASSERT_TRUE(profile::WriteString(rt, "規格_7", "規格名", "seventh"));
  ASSERT_TRUE(profile::WriteString(rt, "鉄筋材質_1", "特性値", "295.5"));
  // The words true and false are accepted in any of the letter cases tried here, and of the
  // numbers 0 is false while 1 and -1 are true. "yes" follows a case that gave kTrue, so its
  // kFalse shows that the entries are built afresh on each read and do not keep the value of the
  // previous one.
  const struct Flag {
    const char* text;
    int16_t expected;
  } flags[] = {{"true", kTrue}, {"FALSE", kFalse}, {"1", kTrue}, {"0", kFalse}, {"-1", kTrue}, {"yes", kFalse}};
  for (const auto& f : flags) {
    SCOPED_TRACE(f.text);
    ASSERT_TRUE(profile::WriteString(rt, "規格_6", "スターラップ有無", f.text));
    IniFile::ReadIniRTFrame();  // twice or more: still 2 and 6 entries
    ASSERT_EQ(DefaultSDList.Count(), 2);
    ASSERT_EQ(DefaultRTFrameList.Count(), 6);
    EXPECT_EQ(DefaultRTFrameList.Item(6).IsStarwrap, f.expected);  // "yes" keeps the fresh 0
  }
  EXPECT_EQ(DefaultRTFrameList.Item(2).d, 110);
  EXPECT_EQ(DefaultSDList.Item(1).SDValue, 295.5);
  EXPECT_EQ(Sections(rt).back(), "規格_7");

  // Another version: built-in values over the keys, the rest of the file kept.
  ASSERT_TRUE(profile::WriteString(rt, "バージョン", "ファイルバージョン", "Tarvo_INIFILE_RTFRAME_502_0"));
  // Unlike the easy-shelf file, this one is not deleted when the version differs. The built-in
  // values are written over their own keys, so the 110 goes back to 105 while section 7 survives.
  IniFile::ReadIniRTFrame();
  EXPECT_EQ(DefaultRTFrameList.Item(2).d, 105);
  EXPECT_EQ(profile::GetString(rt, "規格_2", "有効高", ""), "105");
  EXPECT_EQ(profile::GetString(rt, "バージョン", "ファイルバージョン", ""), "Tarvo_INIFILE_RTFRAME_502_1");
  EXPECT_EQ(profile::GetString(rt, "規格_7", "規格名", ""), "seventh");

  // The page's reset: built-in values into the entries there are.
  DefaultRTFrameList.Item(3).b1 = 1;
  IniFile::SetDefaultRTFrame();
  EXPECT_EQ(DefaultRTFrameList.Item(3).b1, 150);
  // The cover of 36.6 is stored as 37, so this setter rounds it to a whole number.
  IniFile::SetRTFrameItem(3, "x", 2, 1, 2, 3, 4, 5, 36.6, 1, 1, 2, kFalse, 0, 0, 0, 150);
  EXPECT_EQ(DefaultRTFrameList.Item(3).kaburi, 37);
  EXPECT_EQ(DefaultRTFrameList.Item(3).KikakuName, "x");
  // Entry 7 lies beyond the six that exist. The call changes nothing and does not extend the list.
  IniFile::SetRTFrameItem(7, "beyond", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(DefaultRTFrameList.Count(), 6);
  DefaultRTFrameList.InitData();
  // With no entries to fill, the reset adds none; entries are added by ReadIniRTFrame.
  IniFile::SetDefaultRTFrame();
  EXPECT_EQ(DefaultRTFrameList.Count(), 0);
}

// This file is laid out by field: one section for each field, with the row number as key. Only row
// 1 has content. Rows 2 to 5 are still written, with empty texts and with -1E+308 for the numbers.
TEST_F(CatalogueFilesTest, AGeoGridFileIsWrittenAtTheFirstOpeningWithItsEmptyRows) {
  IniFile::ReadIniGTFormGeoGrid();
  EXPECT_TRUE((GTFormGridKikaku[1] == GTFormGridKikakuRow{"GTフォームⅠ", 0.5, 13.0, "高密度ポリエチレン", "62×62"}));
  for (int i = 2; i <= 5; ++i)
    EXPECT_TRUE((GTFormGridKikaku[static_cast<std::size_t>(i)] == GTFormGridKikakuRow{"", kNoValue, kNoValue, "", ""}));
  EXPECT_EQ(TempProgramFolder::Bytes(File(IniFile::kGTFormGeoGridFileName)),
            cp932::FromUtf8("[種別]\r\n1=GTフォームⅠ\r\n2=\r\n3=\r\n4=\r\n5=\r\n"
                            "[部材幅]\r\n1=0.5\r\n2=-1E+308\r\n3=-1E+308\r\n4=-1E+308\r\n5=-1E+308\r\n"
                            "[製品基準強度]\r\n1=13\r\n2=-1E+308\r\n3=-1E+308\r\n4=-1E+308\r\n5=-1E+308\r\n"
                            "[材質]\r\n1=高密度ポリエチレン\r\n2=\r\n3=\r\n4=\r\n5=\r\n"
                            "[標準目合]\r\n1=62×62\r\n2=\r\n3=\r\n4=\r\n5=\r\n"));
  // The no-value comes back as itself.
  ZeroCatalogues();
  IniFile::ReadIniGTFormGeoGrid();
  EXPECT_EQ(GTFormGridKikaku[4].TGT, kNoValue);
  EXPECT_EQ(GTFormGridKikaku[1].TGT, 13.0);
}

TEST_F(CatalogueFilesTest, EditedGTFrameRowsReachTheFileUnderTheirRowKey) {
  // The reads come first to fill the tables with the built-in rows. The writes below store whole
  // tables, so otherwise the rows not edited here would reach the file as zeros.
  IniFile::ReadIniAnzenKeisuu();
  IniFile::ReadIniWaku();
  AnzenKeisuuKikaku[2] = {1.2, 2.1, 1.15, 1.35, 1.05, 1.1, 1.25};
  IniFile::WriteIniAnzenKeisuu();
  // The remark contains a comma and an equals sign and must return whole, so a line may be split
  // only at its first equals sign.
  GTFrameKikaku[3] = {0.6, 0.2, 0.1, "備考, with = sign"};
  IniFile::WriteIniWaku();
  const fs::path anzen = File(IniFile::kAnzenKeisuuFileName);
  EXPECT_EQ(Sections(anzen), (std::vector<std::string>{"γmg", "γms", "γbg", "γbs", "γa", "γf", "γi"}));
  EXPECT_EQ(Keys(anzen, "γbs"), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  // The seven values of a row go to the seven sections in order. The fourth value of row 2, 1.35,
  // is therefore found in the fourth section under key 2.
  EXPECT_EQ(profile::GetString(anzen, "γbs", "2", ""), "1.35");
  ZeroCatalogues();
  IniFile::ReadIniAnzenKeisuu();
  IniFile::ReadIniWaku();
  EXPECT_TRUE((AnzenKeisuuKikaku[2] == AnzenKeisuuKikakuRow{1.2, 2.1, 1.15, 1.35, 1.05, 1.1, 1.25}));
  EXPECT_TRUE((AnzenKeisuuKikaku[1] == AnzenKeisuuKikakuRow{1.1, 2.0, 1.1, 1.3, 1.0, 1.0, 1.2}));
  EXPECT_EQ(AnzenKeisuuKikaku[5].Ganmai, kNoValue);
  EXPECT_TRUE((GTFrameKikaku[3] == GTFrameKikakuRow{0.6, 0.2, 0.1, "備考, with = sign"}));
  EXPECT_EQ(GTFrameKikaku[1].Bikou, "標準のり枠間隔 lx×ly （2.0m×2.0m）");
}

// The thickness file counts as current only if its version reads 1. Otherwise the built-in
// thicknesses are written over their own keys and the other keys stay.
TEST_F(CatalogueFilesTest, ASprayingThicknessFileNotOfVersionOneIsRewrittenOverItsKeys) {
  const fs::path fuki = File(IniFile::kFukitukeAtuFileName);
  IniFile::ReadIniFukitukeAtu();
  EXPECT_EQ(FileLines(fuki)[0], "[バージョン]");
  EXPECT_EQ(FileLines(fuki)[1], "=1");  // the version under the empty key name
  EXPECT_EQ(profile::GetString(fuki, "バージョン", "", ""), "1");

  ASSERT_TRUE(profile::WriteString(fuki, "吹付厚", "3", "0.055"));
  ZeroCatalogues();
  IniFile::ReadIniFukitukeAtu();
  EXPECT_EQ(FukitukeAtuKikaku[3].d, 0.055);  // version 1: read

  struct Case {
    const char* what;
    const char* version;
  } cases[] = {{"version 2", "2"}, {"version ' 1x'", "1x"}, {"no version", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Key 3 is one the built-in rows overwrite, from 0.055 back to 0.05. Key 11 is not among them,
    // so it shows whether the rest of the file is left alone.
    std::string text = "[吹付厚]\r\n3=0.055\r\n11=0.2\r\n";
    if (c.version) text = "[バージョン]\r\n=" + std::string(c.version) + "\r\n" + text;
    TempProgramFolder::Put(fuki, cp932::FromUtf8(text));
    ZeroCatalogues();
    IniFile::ReadIniFukitukeAtu();
    EXPECT_EQ(FukitukeAtuKikaku[3].d, 0.05);
    EXPECT_EQ(FukitukeAtuKikaku[7].d, 0.1);
    EXPECT_EQ(FukitukeAtuKikaku[8].d, kNoValue);
    EXPECT_EQ(profile::GetString(fuki, "バージョン", "", ""), "1");
    EXPECT_EQ(profile::GetString(fuki, "吹付厚", "3", ""), "0.05");
    EXPECT_EQ(profile::GetString(fuki, "吹付厚", "11", ""), "0.2");  // not deleted, only overwritten
  }
}

TEST_F(CatalogueFilesTest, DamagedOrUnreachableFilesNeverCrashAndKeepWhatTheyCannotGive) {
  std::string binary;
  // 97 is odd and so shares no factor with 256, which makes each run of 256 bytes hold every byte
  // value once: 0, 97, 194, 35 and so on. The 6000 bytes thus include NUL, CR, LF and brackets,
  // and are the same on every run.
  for (int i = 0; i < 6000; ++i) binary += static_cast<char>(i * 97 % 256);
  const std::string_view names[] = {IniFile::kSoilCreteFileName,   IniFile::kEasyShelfFileName,
                                    IniFile::kRTFrameFileName,     IniFile::kWakuFileName,
                                    IniFile::kGTFormGeoGridFileName, IniFile::kFukitukeAtuFileName,
                                    IniFile::kAnzenKeisuuFileName};
  for (std::string_view name : names) TempProgramFolder::Put(File(name), binary);
  // Values other than zero are placed in the tables so that a field the read kept can be told from
  // one it cleared.
  SoilCreteTairyoku[2].Mud = 1.78;
  GTFrameKikaku[1].b = 0.5;
  IniModule::LoadSettings();
  IniFile::ReadIniWaku();
  IniFile::ReadIniGTFormGeoGrid();
  IniFile::ReadIniFukitukeAtu();
  IniFile::ReadIniAnzenKeisuu();
  EXPECT_EQ(SoilCreteTairyoku[2].Mud, 1.78);  // no version: kept what it had
  EXPECT_EQ(GTFrameKikaku[1].b, 0.5);
  EXPECT_EQ(EasyShelfKikaku[1].KikakuName, "Aタイプ");  // versioned: built-in rows
  EXPECT_EQ(DefaultRTFrameList.Item(5).KikakuName, "RTⅣ型");
  EXPECT_EQ(FukitukeAtuKikaku[1].d, 0.03);
  EXPECT_EQ(TempProgramFolder::Bytes(File(IniFile::kSoilCreteFileName)), binary);

  // Without a program folder: the built-in rows, and no file anywhere.
  {
    // AppPath is a global, so it is saved and put back by hand. No fatal assertion stands in this
    // block, as one would leave the test before the restore.
    const std::string saved = AppPath;
    AppPath.clear();
    ZeroCatalogues();
    IniFile::ReadIniSoilCrete();
    IniFile::ReadIniRTFrame();
    IniFile::ReadIniWaku();
    AppPath = saved;
  }
  EXPECT_EQ(SoilCreteTairyoku[8].Mr, 3.08);
  EXPECT_EQ(DefaultRTFrameList.Item(6).StarPich, 200);
  EXPECT_EQ(GTFrameKikaku[1].A, 0.053);
}

TEST_F(CatalogueFilesTest, TheFolderAndFilesAreFoundWithoutRegardToCase) {
  // The later check that IniFile does not exist needs a file system that distinguishes case;
  // elsewhere both spellings name the same folder.
  const fs::path upper = folder_ / "INIFILE" / "INISOILCRETE.INI";
  IniFile::SetDefaultSoilCrete();
  SoilCreteTairyoku[3].Mud = 4.5;
  std::string text;
  // All eight capacity sections get a Mud value, 4.5 in the third and 1 in the others. The text is
  // plain ASCII, so it needs no conversion to CP932.
  for (int n = 1; n <= 8; ++n) text += "[2-" + std::to_string(n) + "]\r\nMud=" + (n == 3 ? "4.5" : "1") + "\r\n";
  TempProgramFolder::Put(upper, text);
  // Clears the 4.5 set directly in the table above, so the value checked next must come from the
  // file.
  ZeroCatalogues();
  IniFile::ReadIniSoilCrete();
  EXPECT_EQ(SoilCreteTairyoku[3].Mud, 4.5);
  EXPECT_FALSE(fs::exists(folder_ / "IniFile"));
  IniFile::ReadIniWaku();  // a new file goes into the folder that is there
  EXPECT_TRUE(fs::exists(folder_ / "INIFILE" / "IniWaku.ini"));
}

}  // namespace

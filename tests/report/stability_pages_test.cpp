// The stability chapter's pages: which page a case shows, the values each
// section prints and writes for the sample cases through the harness, how
// the two renderings differ, the headings, figures and remarks, and the
// frame every writer keeps.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <optional>
#include <set>

#include "core/common/no_value.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "docout/word_print_out.h"
#include "platform/word/document.h"
#include "report/common/print_module.h"
#include "report/harness/case_run.h"
#include "report/harness/render.h"
#include "report/print/engine/form.h"
#include "report/report_registration.h"
#include "report/sections/compiled_forms.h"
#include "report/sections/registry.h"
#include "report/sections/section_texts.h"
#include "report/stability/conditions_pages.h"
#include "report/stability/planned_slope.h"
#include "report/stability/present_terrain.h"
#include "report/stability/stability_choices.h"
#include "report/stability/stability_texts.h"
#include "shell/app_paths.h"
#include "tests/docout/docout_fixture.h"
#include "tests/report/report_test_util.h"

namespace {

using stability::Rendering;
using stability::Shape;

// The test data folder is joined to the path by literal concatenation, so the macro must expand to
// a quoted string. Sample file names are appended directly, which is why the trailing slash has to
// stay.
const std::string kSamples = TARVO_TEST_DATA_DIR "/samples/";
const std::string kSprayed = "method0-sprayed-frame.tv5";
const std::string kSoilCrete = "method1-soil-crete.tv5";

// Carries the edits as the first member, with the second left empty and the third at -1. Each pair
// is a "Class/Member" key and its value as text; an array element takes its index in brackets, as
// in CDataTikei/HeiyouH(0).
harness::Crafting Set(std::vector<std::pair<std::string, std::string>> before) { return {std::move(before), {}, -1}; }

// Fs computed from C 10 and tanφ 0.57735 (tv5calc: Fs 2.11 for case 5).
harness::Crafting FsComputed() {
  // Setting senFs to 0 moves the case to the InsAnchorBNenOFF and InsAnchorBSSAKekkaOFF pages.
  // With the sums case 5 lists, (10 x 13.49 + 118.71 x 0.57735) / 96.06 gives 2.118, which the
  // listing shows cut to 2.11. Changing C or tanφ here therefore changes the expected #L8#.
  return Set({{"CDataYokusi/senFs", "0"}, {"CDataYokusi/C", "10"}, {"CDataYokusi/senFai", "1"}, {"CDataYokusi/TanFai", "0.57735"}});
}
// tanφ back-calculated with C given: 1.6 is Cal_Ch of case 5, 1.7 is not.
harness::Crafting CohesionGiven(const char* c) { return Set({{"CDataYokusi/senCFai", "0"}, {"CDataYokusi/C", c}}); }
// Switches a surcharge of 10 on. fsOption "0" counts it for both factors, so the present-terrain
// pages show it too; "1" keeps it out of the present state.
harness::Crafting Surcharge(const char* fsOption) {
  return Set({{"CDataTikei/JyousaiOption", "1"}, {"CDataTikei/JyousaiKajyuu", "10"}, {"CDataTikei/JyousaiFsOption", fsOption}});
}

// Keys a builder's texts by slot so that tests can look one up regardless of its position. If a
// builder gave the same slot twice, the later text would replace the earlier one here.
std::map<QString, std::string> BySlot(const report::SectionTexts& built) {
  std::map<QString, std::string> out;
  for (const report::SectionText& t : built.Items()) out[t.slot] = t.text;
  return out;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

// Strips spaces only, not tabs or line ends. A text of nothing but blanks becomes empty: the first
// erase removes it all, then find_last_not_of returns npos, npos + 1 wraps to 0, and erase(0) on
// an empty string is valid.
std::string Trimmed(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// The 24 section names, walked by the old-engine test and counted against the placeholder table. A
// new section belongs in both lists, since the size check notices only a difference in number and
// not a name that differs.
const char* const kAllSections[] = {
    "InsAnchorBGanmaTitle",      "InsAnchorBGanmaNomal",      "InsAnchorBGanmaExcept", "InsAnchorBNenSame",
    "InsAnchorBNenDiffer",       "InsAnchorBNenOFF",          "InsAnchorBFs",          "InsAnchorBPFs",
    "InsAnchorSSSAKekka",        "InsAnchorASSAKekka",        "InsAnchorBSSAKekka",    "InsAnchorJyobuSSAKekka",
    "InsAnchor2ASSAKekka",       "InsAnchor2BSSAKekka",       "InsAnchorBSSAKekkaOFF", "InsAnchorBSSAKekkaON_C",
    "InsAnchorBSSAKekkaON_Fai1", "InsAnchorBSSAKekkaON_Fai2", "InsAnchorSSSACalc",     "InsAnchorASSACalc",
    "InsAnchorBSSACalc",         "InsAnchorJyobuSSACalc",     "InsAnchor2ASSACalc",    "InsAnchor2BSSACalc"};

TEST(StabilityChoices, EachCaseHasThePagesOfItsShape) {
  struct Case {
    int16_t caseNo;
    const char *present, *planned, *figure;
  };
  // Consecutive case numbers share a shape, for example 4 and 5 the straight one. The last three
  // rows are numbers without a shape: both page names must be empty, and the null figure tells the
  // loop to expect no value from ShapeOfCase.
  const Case cases[] = {
      {4, "InsAnchorSSSAKekka", "InsAnchorSSSACalc", "HeiyouSHoukaiAntei"},
      {5, "InsAnchorSSSAKekka", "InsAnchorSSSACalc", "HeiyouSHoukaiAntei"},
      {6, "InsAnchorASSAKekka", "InsAnchorASSACalc", "HeiyouAAntei"},
      {7, "InsAnchorASSAKekka", "InsAnchorASSACalc", "HeiyouAAntei"},
      {8, "InsAnchorBSSAKekka", "InsAnchorBSSACalc", "HeiyouBAntei"},
      {9, "InsAnchorBSSAKekka", "InsAnchorBSSACalc", "HeiyouBAntei"},
      {11, "InsAnchor2ASSAKekka", "InsAnchor2ASSACalc", "Heiyou2AAntei"},
      {12, "InsAnchor2ASSAKekka", "InsAnchor2ASSACalc", "Heiyou2AAntei"},
      {13, "InsAnchor2BSSAKekka", "InsAnchor2BSSACalc", "Heiyou2BAntei"},
      {14, "InsAnchor2BSSAKekka", "InsAnchor2BSSACalc", "Heiyou2BAntei"},
      {18, "InsAnchorJyobuSSAKekka", "InsAnchorJyobuSSACalc", "HoukaiHeiyouJyoubuAntei"},
      {19, "InsAnchorJyobuSSAKekka", "InsAnchorJyobuSSACalc", "HoukaiHeiyouJyoubuAntei"},
      {3, "", "", nullptr},
      {10, "", "", nullptr},
      {15, "", "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << c.caseNo);
    EXPECT_EQ(stability::PresentTerrainPage(c.caseNo), c.present);
    EXPECT_EQ(stability::PlannedSlopePage(c.caseNo, 1), c.planned);
    // The planned slope follows only an assumed Fs.
    EXPECT_EQ(stability::PlannedSlopePage(c.caseNo, 0), "");
    const std::optional<Shape> shape = stability::ShapeOfCase(c.caseNo);
    // A fatal check, because the next steps read *shape and c.figure together. Once both agree,
    // the continue skips the shapeless cases before either is dereferenced.
    ASSERT_EQ(shape.has_value(), c.figure != nullptr);
    if (!shape) continue;
    // The flag adds a "W" before the extension, so case 8 gives HeiyouBAntei.wmf without the
    // surcharge and HeiyouBAnteiW.wmf with it.
    EXPECT_EQ(stability::SlidingMassFigure(*shape, false), std::string(c.figure) + ".wmf");
    EXPECT_EQ(stability::SlidingMassFigure(*shape, true), std::string(c.figure) + "W.wmf");
  }
}

// The conditions pages by γt and the stability options; C compared with
// the thickness value exactly.
TEST(StabilityChoices, TheConditionsAndFormulaPagesFollowTheOptions) {
  struct Case {
    double senFs, senCFai, c, calCh;
    const char *strength, *formula;
  };
  // The Same and Fai1 pages need three things at once: senFs 1, senCFai 0 and C equal to calCh.
  // With C 1.7 against 1.6, or C unset, the Differ and Fai2 pages come instead. With senCFai 1
  // even an equal C stays on Differ and ON_C, and any senFs other than 1 leads to the two OFF
  // pages whatever C is.
  const Case cases[] = {
      {1, 1, 3.0, 1.6, "InsAnchorBNenDiffer", "InsAnchorBSSAKekkaON_C"},
      {1, 1, 1.6, 1.6, "InsAnchorBNenDiffer", "InsAnchorBSSAKekkaON_C"},
      {1, 0, 1.6, 1.6, "InsAnchorBNenSame", "InsAnchorBSSAKekkaON_Fai1"},
      {1, 0, 1.7, 1.6, "InsAnchorBNenDiffer", "InsAnchorBSSAKekkaON_Fai2"},
      {1, 0, kNoValue, 1.6, "InsAnchorBNenDiffer", "InsAnchorBSSAKekkaON_Fai2"},
      {0, 0, 1.6, 1.6, "InsAnchorBNenOFF", "InsAnchorBSSAKekkaOFF"},
      {0, 1, 10, 1.6, "InsAnchorBNenOFF", "InsAnchorBSSAKekkaOFF"},
      {2, 0, 1.6, 1.6, "InsAnchorBNenOFF", "InsAnchorBSSAKekkaOFF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "senFs " << c.senFs << " senCFai " << c.senCFai << " C " << c.c);
    EXPECT_EQ(stability::StrengthPage(c.senFs, c.senCFai, c.c, c.calCh), c.strength);
    EXPECT_EQ(stability::PresentTerrainFormulaPage(c.senFs, c.senCFai, c.c, c.calCh), c.formula);
  }
  // Only a unit weight of 18 gets the normal page. An unset value counts as an exception, so it
  // reaches the page that prints the number, where it shows as blanks.
  EXPECT_EQ(stability::UnitWeightPage(18), "InsAnchorBGanmaNomal");
  EXPECT_EQ(stability::UnitWeightPage(18.5), "InsAnchorBGanmaExcept");
  EXPECT_EQ(stability::UnitWeightPage(kNoValue), "InsAnchorBGanmaExcept");
  EXPECT_EQ(stability::SafetyFactorPages(1), (std::vector<std::string>{"InsAnchorBFs", "InsAnchorBPFs"}));
  EXPECT_EQ(stability::SafetyFactorPages(0), (std::vector<std::string>{"InsAnchorBPFs"}));
  EXPECT_EQ(stability::SafetyFactorPages(2), (std::vector<std::string>{"InsAnchorBPFs"}));
  // Only a surcharge counted for both factors shows in the present state.
  EXPECT_TRUE(stability::SurchargeInPresentState(1, 0));
  // The switch counts as on for -1 as well as for 1, so a test for exactly 1 in the code would
  // lose the surcharge in such a case.
  EXPECT_TRUE(stability::SurchargeInPresentState(-1, 0));
  EXPECT_FALSE(stability::SurchargeInPresentState(1, 1));
  EXPECT_FALSE(stability::SurchargeInPresentState(0, 0));
}

// Each Word template holds exactly its writer's placeholders.
TEST(StabilityTemplates, HoldThePlaceholdersTheirWritersSet) {
  // Turns label numbers into the "#Ln#" form of the templates; 1 becomes "#L1#". The picture's
  // placeholder is added only on request, as it has no number.
  auto labels = [](std::initializer_list<int> numbers, bool image = false) {
    std::set<QString> out;
    for (int n : numbers) out.insert(QStringLiteral("#L%1#").arg(n));
    if (image) out.insert(QStringLiteral("#ImgAntei#"));
    return out;
  };
  // Both ends are included, so range(1, 9, {14, 15, 18}, true) gives twelve labels and the
  // picture, thirteen placeholders in all.
  auto range = [](int from, int to, std::initializer_list<int> more, bool image) {
    std::set<QString> out;
    for (int n = from; n <= to; ++n) out.insert(QStringLiteral("#L%1#").arg(n));
    for (int n : more) out.insert(QStringLiteral("#L%1#").arg(n));
    if (image) out.insert(QStringLiteral("#ImgAntei#"));
    return out;
  };
  // The labels shared by the three ON formula pages. withHead copies this set before adding to it,
  // so one page's extra labels do not leak into the next row.
  const std::set<QString> onHead = labels({10, 11, 12, 13, 20, 21, 22, 23, 1, 2, 3, 4, 24, 25, 26});
  auto withHead = [&onHead](std::initializer_list<int> more) {
    std::set<QString> out = onHead;
    for (int n : more) out.insert(QStringLiteral("#L%1#").arg(n));
    return out;
  };
  struct Expected {
    const char* section;
    std::set<QString> placeholders;
  };
  const Expected expected[] = {
      {"InsAnchorBGanmaTitle", labels({1, 2, 3})},
      {"InsAnchorBGanmaNomal", {}},
      {"InsAnchorBGanmaExcept", labels({1})},
      {"InsAnchorBNenSame", {}},
      {"InsAnchorBNenDiffer", labels({1, 2})},
      {"InsAnchorBNenOFF", labels({1, 2, 3})},
      {"InsAnchorBFs", labels({1, 2, 3})},
      {"InsAnchorBPFs", labels({1, 2, 3})},
      {"InsAnchorSSSAKekka", range(1, 9, {14, 15, 18}, true)},
      {"InsAnchorASSAKekka", range(1, 9, {14, 15, 20}, true)},
      {"InsAnchorBSSAKekka", range(1, 9, {14, 15, 20}, true)},
      {"InsAnchorJyobuSSAKekka", range(1, 9, {14, 15, 10}, true)},
      {"InsAnchor2ASSAKekka", range(1, 15, {16, 17, 21}, true)},
      {"InsAnchor2BSSAKekka", range(1, 15, {16, 17, 21}, true)},
      {"InsAnchorBSSAKekkaOFF", range(1, 8, {10, 11, 12}, false)},
      {"InsAnchorBSSAKekkaON_C", withHead({5, 15, 27, 28, 29, 30, 31, 32, 33})},
      {"InsAnchorBSSAKekkaON_Fai1", withHead({19, 5, 6, 8, 18, 9, 14, 15, 16, 17})},
      {"InsAnchorBSSAKekkaON_Fai2", withHead({5, 6, 8, 18, 9, 14, 15, 16, 17})},
      {"InsAnchorSSSACalc", range(1, 13, {15, 16, 17, 18}, true)},
      {"InsAnchorASSACalc", range(1, 13, {15, 16, 17, 20}, true)},
      {"InsAnchorBSSACalc", range(1, 13, {15, 16, 17, 20}, true)},
      {"InsAnchorJyobuSSACalc", range(1, 13, {15, 16, 17, 18}, true)},
      {"InsAnchor2ASSACalc", range(1, 21, {50, 51}, true)},
      {"InsAnchor2BSSACalc", range(1, 21, {50, 51}, true)},
  };
  // Stops the test when the table and kAllSections differ in length, so a section added to the
  // list without its placeholders here is noticed.
  ASSERT_EQ(std::size(expected), std::size(kAllSections));
  for (const Expected& e : expected) {
    const std::vector<QString> got = report::WordPlaceholders(e.section);
    // Compared as sets, so neither the order in the template nor a placeholder that occurs twice
    // matters; a missing or an extra one fails.
    EXPECT_EQ(std::set<QString>(got.begin(), got.end()), e.placeholders) << e.section;
    // The template's name is the section's with "Ins" replaced by "Wrd": InsAnchorBFs becomes
    // WrdAnchorBFs.doc. The mapping is checked in both directions, so no two sections can share a
    // template.
    const std::string file = "Wrd" + std::string(e.section).substr(3) + ".doc";
    EXPECT_EQ(report::WordTemplateOf(e.section), file);
    EXPECT_EQ(report::SectionOfWordTemplate(file), e.section);
  }
}

// One section of a sample case rendered alone; its listing by placeholder.
class StabilitySections : public testing::Test {
 protected:
  // Registration is needed before a section can be looked up by name, and once for the whole suite
  // is enough for these tests.
  static void SetUpTestSuite() { report::RegisterReports(); }

  using Rendered = report_test::Rendered;

  // Renders one section of one case in either rendering and returns the status, the listing and
  // the values by placeholder. The program folder can be replaced so that a test can take figures
  // away without touching the real one.
  Rendered Render(harness::Rendering rendering, const std::string& sample, int16_t caseNo, const std::string& section,
                  const harness::Crafting& crafting = {}, const std::string& programFolder = TARVO_PROGRAM_DIR) {
    harness::RenderRequest r = report_test::SectionRequest(dir_, rendering, kSamples + sample, caseNo, section, crafting);
    r.programFolder = programFolder;
    return report_test::RenderSection(r);
  }

  // Each test gets its own fixture object and so its own output folder, which Qt removes when the
  // object is destroyed. Output from one test cannot be picked up by another.
  QTemporaryDir dir_;
};

// Case 5 and case 12 as tv5calc prints them: the slices, the sums and the
// back-calculation of C with φ given.
TEST_F(StabilitySections, TheSampleCasesShowTheCalculatedSlicesAndConstants) {
  struct Expect {
    int16_t caseNo;
    const char* section;
    std::vector<std::pair<const char*, const char*>> values;  // trimmed
  };
  // The numbers can be checked by hand. In case 5 the two slices add up to the sums: 96.07 + 22.64
  // = 118.71, 10.92 + 2.57 = 13.49 and 77.74 + 18.32 = 96.06. The back-calculated C follows from
  // them with Fs 1.00: (96.06 - 118.71 x 0.46631) / 13.49 = 3.02, shown as 3.0. Case 12 gives
  // (384.45 - 571.59 x 0.46631) / 22.49 = 5.24, shown as 5.2.
  const Expect expected[] = {
      {5, "InsAnchorSSSAKekka",
       {{"#L1#", "96.07"}, {"#L2#", "10.92"}, {"#L3#", "77.74"}, {"#L4#", "22.64"}, {"#L5#", "2.57"}, {"#L6#", "18.32"},
        {"#L7#", "118.71"}, {"#L8#", "13.49"}, {"#L9#", "96.06"}, {"#L18#", ""}, {"#ImgAntei#", "picture"}}},
      {5, "InsAnchorBSSAKekkaON_C",
       {{"#L13#", "1.00"}, {"#L24#", "96.06"}, {"#L25#", "118.71"}, {"#L26#", "13.49"}, {"#L5#", "0.46631"}, {"#L15#", "25.00"},
        {"#L27#", "96.06"}, {"#L28#", "118.71"}, {"#L29#", "0.46631"}, {"#L30#", "13.49"}, {"#L31#", "3.0"}, {"#L32#", "3.0"}}},
      {5, "InsAnchorSSSACalc", {{"#L7#", "118.71"}, {"#L10#", "118.71"}, {"#L16#", "0.46631"}, {"#L17#", "3.0"}, {"#L13#", "1.00"}}},
      {5, "InsAnchorBNenDiffer", {{"#L1#", "3.0"}, {"#L2#", "0.46631"}}},
      {5, "InsAnchorBFs", {{"#L3#", "1.00"}}},
      {5, "InsAnchorBPFs", {{"#L1#", ""}, {"#L3#", "1.20"}}},
      {12, "InsAnchor2ASSAKekka",
       {{"#L1#", "190.82"}, {"#L10#", "55.95"}, {"#L11#", "1.82"}, {"#L12#", "38.60"}, {"#L13#", "571.59"}, {"#L14#", "22.49"},
        {"#L15#", "384.45"}, {"#L21#", ""}}},
      {12, "InsAnchor2ASSACalc",
       {{"#L13#", "571.59"}, {"#L16#", "571.59"}, {"#L17#", "22.49"}, {"#L18#", "384.45"}, {"#L19#", "1.00"}, {"#L50#", "0.46631"},
        {"#L51#", "5.2"}}},
  };
  for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
    for (const Expect& e : expected) {
      SCOPED_TRACE(testing::Message() << e.section << " case " << e.caseNo << (rendering == harness::Rendering::Word ? " word" : ""));
      const Rendered r = Render(rendering, kSprayed, e.caseNo, e.section);
      ASSERT_EQ(r.result.status, 0) << r.result.message;
      for (const auto& [placeholder, value] : e.values) {
        // Checked first because at() would throw on a missing placeholder; the failure then also
        // prints the whole listing.
        ASSERT_TRUE(r.values.count(placeholder)) << placeholder << "\n" << Joined(r.result.fields);
        // Leading blanks are left out of this comparison since the two renderings pad some values
        // differently; one expected text then serves both.
        EXPECT_EQ(Trimmed(r.values.at(placeholder)), value) << placeholder;
      }
    }
  }
}

// The crafted cases: Fs computed, tanφ back-calculated with C from the
// thickness and with C 0.1 off it, γt 19; as tv5calc prints them.
TEST_F(StabilitySections, TheCraftedCasesShowTheirConstants) {
  struct Case {
    const char* section;
    harness::Crafting crafting;
    std::vector<std::pair<const char*, const char*>> values;  // as listed, both renderings
  };
  // With C given, tanφ comes from the same sums at Fs 1.00: for C 1.6, (96.06 - 1.6 x 13.49) /
  // 118.71 = 0.62738, an angle of 32.10 degrees; for C 1.7 it is 0.61601 and 31.63. The headings
  // start with 0 because a section rendered alone has no earlier page to raise the chapter number,
  // as in "0.1.1".
  const Case cases[] = {
      {"InsAnchorBNenOFF", FsComputed(), {{"#L1#", "10.0"}, {"#L2#", "0.57735"}, {"#L3#", "0.0.1 安定計算式"}}},
      {"InsAnchorBSSAKekkaOFF", FsComputed(),
       {{"#L10#", " 118.71"}, {"#L11#", "13.49"}, {"#L1#", "10.0"}, {"#L2#", "0.57735"}, {"#L8#", "2.11"}}},
      {"InsAnchorBSSAKekkaON_Fai1", CohesionGiven("1.6"),
       {{"#L19#", "  1.6"}, {"#L5#", "1.6"}, {"#L6#", "96.06"}, {"#L8#", " 1.6"}, {"#L18#", "13.49"}, {"#L9#", "118.71"},
        {"#L14#", "0.62738"}, {"#L15#", "32.10"}, {"#L16#", "1.6"}, {"#L17#", "0.62738"}}},
      {"InsAnchorBSSAKekkaON_Fai2", CohesionGiven("1.7"), {{"#L5#", "1.7"}, {"#L14#", "0.61601"}, {"#L15#", "31.63"}}},
      {"InsAnchorBGanmaExcept", Set({{"CDataJyuuryo/DokaiW", "19"}}), {{"#L1#", "19.0"}}},
      {"InsAnchorBPFs", FsComputed(), {{"#L1#", "0.1 各種安全率の考え方"}, {"#L2#", "0.1.1 計画安全率"}}},
  };
  for (const Case& c : cases) {
    for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
      SCOPED_TRACE(testing::Message() << c.section << (rendering == harness::Rendering::Word ? " word" : ""));
      const Rendered r = Render(rendering, kSprayed, 5, c.section, c.crafting);
      ASSERT_EQ(r.result.status, 0) << r.result.message;
      for (const auto& [placeholder, value] : c.values) {
        ASSERT_TRUE(r.values.count(placeholder)) << placeholder << "\n" << Joined(r.result.fields);
        // Compared untrimmed, so the leading blanks in the table count. Only placeholders whose
        // padding is the same in both renderings can be listed there; the others belong in
        // PairedPads.
        EXPECT_EQ(r.values.at(placeholder), value) << placeholder;
      }
    }
  }
}

// The pads Word differs by, per section: the placeholders whose texts
// differ by leading blanks alone.
std::set<std::string> PairedPads(const std::string& section) {
  // These two shapes pad all nine table cells differently in Word. The other present-terrain
  // tables fall through to the empty set at the end and must match to the blank.
  if (section == "InsAnchorSSSAKekka" || section == "InsAnchorJyobuSSAKekka") {
    std::set<std::string> all;
    for (int n = 1; n <= 9; ++n) all.insert("#L" + std::to_string(n) + "#");
    return all;
  }
  if (section == "InsAnchorBSSAKekkaON_C") return {"#L10#", "#L21#", "#L11#", "#L12#", "#L2#", "#L3#", "#L4#", "#L22#", "#L23#"};
  if (section == "InsAnchorBSSAKekkaON_Fai1" || section == "InsAnchorBSSAKekkaON_Fai2")
    return {"#L11#", "#L12#", "#L21#", "#L22#", "#L23#"};
  if (section == "InsAnchorSSSACalc" || section == "InsAnchorASSACalc" || section == "InsAnchorBSSACalc" ||
      section == "InsAnchorJyobuSSACalc")
    return {"#L17#"};
  return {};
}

// Every section of each sample case's shape (and of the crafted cases):
// the Word listing equals the printed one but for the paired pads, nothing
// is left unset and no sentinel shows.
TEST_F(StabilitySections, BothRenderingsListTheSameValuesButThePairedPads) {
  struct Case {
    std::string sample;
    int16_t caseNo;
    harness::Crafting crafting = {};
  };
  // The sprayed sample covers all twelve case numbers that have a shape, the other sample six of
  // them. The crafted cases add what those may not reach: a computed Fs, both tanφ pages, a
  // surcharge in each setting and a unit weight other than 18.
  std::vector<Case> cases;
  for (int16_t c : {4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 18, 19}) cases.push_back({kSprayed, c});
  for (int16_t c : {4, 6, 8, 11, 13, 19}) cases.push_back({kSoilCrete, c});
  cases.push_back({kSprayed, 5, FsComputed()});
  cases.push_back({kSprayed, 5, CohesionGiven("1.6")});
  cases.push_back({kSprayed, 5, CohesionGiven("1.7")});
  cases.push_back({kSprayed, 8, Surcharge("0")});
  cases.push_back({kSprayed, 13, Surcharge("1")});
  cases.push_back({kSprayed, 5, Set({{"CDataJyuuryo/DokaiW", "19"}})});
  for (const Case& c : cases) {
    // The pages the case shows, chosen from its values as the sequencers do.
    harness::StartAsProgram();
    // The case is loaded here only to ask the choice functions which pages it shows. Each page is
    // rendered later from the file again, with the same crafting, so that its values match the
    // choice made here.
    ASSERT_EQ(harness::PrepareCase("test", kSamples + c.sample, c.caseNo, c.crafting, 2, 2), 0);
    const CDataYokusi& y = CurNori().DataYokusi();
    const double calCh = CurNori().DataTikei().Cal_Ch(c.caseNo);
    // A case with senFs 1 collects eight pages: title, unit weight, strength, two safety factor
    // pages, present terrain, its formula and the planned slope. With senFs 0 it is six, as the
    // present factor's page and the planned slope drop out.
    std::vector<std::string> sections = {"InsAnchorBGanmaTitle", stability::UnitWeightPage(CurNori().DataJyuuryo().DokaiW),
                                         stability::StrengthPage(y.senFs, y.senCFai, y.C, calCh)};
    for (const std::string& s : stability::SafetyFactorPages(y.senFs)) sections.push_back(s);
    sections.push_back(stability::PresentTerrainPage(c.caseNo));
    sections.push_back(stability::PresentTerrainFormulaPage(y.senFs, y.senCFai, y.C, calCh));
    if (const std::string planned = stability::PlannedSlopePage(c.caseNo, y.senFs); !planned.empty()) sections.push_back(planned);
    // The reference y points into the current case, so it must not be read below this call; the
    // loop that follows uses only the collected names and c.
    harness::EndProgram();
    for (const std::string& section : sections) {
      SCOPED_TRACE(testing::Message() << c.sample << " case " << c.caseNo << " " << section);
      const Rendered printed = Render(harness::Rendering::Printed, c.sample, c.caseNo, section, c.crafting);
      const Rendered word = Render(harness::Rendering::Word, c.sample, c.caseNo, section, c.crafting);
      ASSERT_EQ(printed.result.status, 0) << printed.result.message;
      ASSERT_EQ(word.result.status, 0) << word.result.message;
      EXPECT_TRUE(word.result.figuresMissing.empty());
      // The listing marks a placeholder nobody set with " unset" and a value without a place in
      // the template with its own note. Either one means that the writer and its template have
      // drifted apart.
      for (const std::string& line : word.result.fields) {
        EXPECT_EQ(line.find(" unset"), std::string::npos) << line;
        EXPECT_EQ(line.find("(not in the template)"), std::string::npos) << line;
      }
      for (const std::string& line : printed.result.fields) {
        // The search starts at the " = " so that the # signs of the placeholder's own name are
        // passed over. Any # after it would be a placeholder left standing in the value.
        EXPECT_EQ(line.find('#', line.find(" = ")), std::string::npos) << line;
        // An unset number formatted like an ordinary one would show up in exponent form; the pages
        // must print blanks for it.
        EXPECT_EQ(line.find("e+308"), std::string::npos) << line;
      }
      // Line for line: the same placeholders in the same order.
      auto keys = [](const std::vector<std::string>& lines) {
        std::vector<std::string> out;
        for (const std::string& l : lines) out.push_back(l.substr(0, l.find(" = ")));
        return out;
      };
      // Fatal, since the value comparison below makes sense only when both listings hold the same
      // placeholders. Comparing vectors also catches a changed order and a repeated line, which
      // the maps would hide.
      ASSERT_EQ(keys(printed.result.fields), keys(word.result.fields)) << Joined(printed.result.fields) << Joined(word.result.fields);
      const std::set<std::string> paired = PairedPads(section);
      for (const auto& [placeholder, value] : printed.values) {
        ASSERT_TRUE(word.values.count(placeholder)) << placeholder;
        const std::string& other = word.values.at(placeholder);
        // For the paired placeholders only the surrounding blanks may differ; every other text
        // must match exactly, so a pad that changes in one rendering alone is noticed here.
        if (paired.count(placeholder)) {
          EXPECT_EQ(Trimmed(other), Trimmed(value)) << placeholder;
        } else {
          EXPECT_EQ(other, value) << placeholder;
        }
      }
    }
  }
}

// The "W" figure and the remark only with the surcharge counted for both
// factors, on the present-terrain and the planned-slope pages alike; the
// printed and the Word page name the figure that is missing.
TEST_F(StabilitySections, TheSurchargeFigureAndRemarkFollowTheSwitches) {
  // A program folder without the surcharge figures of wedge B and two-stage B.
  QTemporaryDir folder;
  QDirIterator it(QStringLiteral(TARVO_PROGRAM_DIR), QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString from = it.next();
    const QString relative = QDir(QStringLiteral(TARVO_PROGRAM_DIR)).relativeFilePath(from);
    // Both endings are needed: "Heiyou2BAnteiW.svg" does not end with "HeiyouBAnteiW.svg" because
    // of the 2. The plain figures without the W are copied, so that the cases without a surcharge
    // still find their picture.
    if (relative.endsWith(QLatin1String("HeiyouBAnteiW.svg")) || relative.endsWith(QLatin1String("Heiyou2BAnteiW.svg"))) continue;
    // QFile::copy does not create folders, so the target's folder is made first; mkpath also
    // succeeds when it already exists.
    QDir().mkpath(QFileInfo(folder.filePath(relative)).path());
    ASSERT_TRUE(QFile::copy(from, folder.filePath(relative))) << relative.toStdString();
  }
  struct Case {
    const char* what;
    int16_t caseNo;
    const char* section;
    harness::Crafting crafting;
    const char* remarkSlot;
    bool surcharge;
  };
  // Cases 8 and 13 are the shapes whose W figures were left out of the folder. A missing figure
  // therefore reveals which one a page asked for, and the rows with "planned only" succeed only if
  // the plain figure was chosen, on the planned-slope pages as well.
  const Case cases[] = {
      {"both factors", 8, "InsAnchorBSSAKekka", Surcharge("0"), "#L20#", true},
      {"both factors", 8, "InsAnchorBSSACalc", Surcharge("0"), "#L20#", true},
      {"both factors", 13, "InsAnchor2BSSAKekka", Surcharge("0"), "#L21#", true},
      {"both factors", 13, "InsAnchor2BSSACalc", Surcharge("0"), "#L21#", true},
      {"planned only", 8, "InsAnchorBSSAKekka", Surcharge("1"), "#L20#", false},
      {"planned only", 8, "InsAnchorBSSACalc", Surcharge("1"), "#L20#", false},
      {"planned only", 13, "InsAnchor2BSSAKekka", Surcharge("1"), "#L21#", false},
      {"planned only", 13, "InsAnchor2BSSACalc", Surcharge("1"), "#L21#", false},
      {"none", 13, "InsAnchor2BSSACalc", {}, "#L21#", false},
  };
  for (const Case& c : cases) {
    for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
      const bool word = rendering == harness::Rendering::Word;
      SCOPED_TRACE(testing::Message() << c.what << " " << c.section << (word ? " word" : ""));
      const Rendered r = Render(rendering, kSprayed, c.caseNo, c.section, c.crafting, folder.path().toStdString());
      if (!c.surcharge) {
        ASSERT_EQ(r.result.status, 0) << r.result.message;
        EXPECT_EQ(r.values.at(c.remarkSlot), "");
        EXPECT_EQ(r.values.at("#ImgAntei#"), "picture");
        continue;
      }
      // The figure is requested under its .wmf name although the file left out is an .svg. Word
      // reports the requested name, while the printed page's message carries the .svg name, hence
      // the replacement in the printed branch.
      const std::string figure = c.caseNo == 8 ? "HeiyouBAnteiW.wmf" : "Heiyou2BAnteiW.wmf";
      if (word) {
        // Word keeps no picture and goes on.
        ASSERT_EQ(r.result.status, 0) << r.result.message;
        EXPECT_EQ(r.values.at(c.remarkSlot), "上載荷重q'を含む");
        // Exactly one entry, so that the gap is reported once and no other figure is missing from
        // the reduced folder.
        ASSERT_EQ(r.result.figuresMissing.size(), 1u);
        EXPECT_NE(r.result.figuresMissing[0].find(figure), std::string::npos) << r.result.figuresMissing[0];
      } else {
        // The printed filler's loading failure passes to its caller.
        EXPECT_EQ(r.result.status, 1);
        EXPECT_NE(r.result.message.find(QString::fromStdString(figure).replace(".wmf", ".svg").toStdString()), std::string::npos)
            << r.result.message;
      }
    }
  }
  // With the figures in place both renderings show them and the remark.
  for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
    // Uses the default program folder, which shows that the failures above came from the removed
    // figures and not from the surcharge itself.
    const Rendered r = Render(rendering, kSprayed, 8, "InsAnchorBSSACalc", Surcharge("0"));
    ASSERT_EQ(r.result.status, 0) << r.result.message;
    EXPECT_EQ(r.values.at("#ImgAntei#"), "picture");
    EXPECT_EQ(r.values.at("#L20#"), "上載荷重q'を含む");
  }
}

// A case whose stability inputs are incomplete: the slice pages are made,
// printed and in Word, with five blanks in every cell and sum.
TEST_F(StabilitySections, IncompleteInputsLeaveEveryCellBlank) {
  struct Case {
    int16_t caseNo;
    const char* section;
    harness::Crafting crafting;
    int cells;
  };
  // The counts follow from the labels. The straight table has nine cells, the two-stage one
  // fifteen. The planned straight page has seventeen labels, less the heading, the remark, Fs and
  // tanφ, which leaves 13; the planned two-stage page has twenty-three, less the same four, which
  // leaves 19.
  const Case cases[] = {
      {5, "InsAnchorSSSAKekka", Set({{"CDataTikei/L2", "-1e308"}}), 9},
      // The formula's sums and the back-calculated C too; Fs and tanφ are given.
      {5, "InsAnchorSSSACalc", Set({{"CDataTikei/L2", "-1e308"}}), 13},
      {12, "InsAnchor2ASSAKekka", Set({{"CDataTikei/HeiyouH(0)", "-1e308"}}), 15},
      {12, "InsAnchor2ASSACalc", Set({{"CDataTikei/HeiyouH(0)", "-1e308"}}), 19},
  };
  for (const Case& c : cases) {
    for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
      SCOPED_TRACE(testing::Message() << c.section << (rendering == harness::Rendering::Word ? " word" : ""));
      const Rendered r = Render(rendering, kSprayed, c.caseNo, c.section, c.crafting);
      ASSERT_EQ(r.result.status, 0) << r.result.message;
      int blank = 0;
      // Adds one for each text of exactly five blanks. An empty remark or a differently padded
      // blank does not count, so the total also fixes the width.
      for (const auto& [placeholder, value] : r.values) blank += value == "     ";
      EXPECT_EQ(blank, c.cells) << Joined(r.result.fields);
    }
  }
}

// A sample case made current as the program would, for the builders and
// writers called directly.
class StabilityCase : public testing::Test {
 protected:
  void SetUp() override {
    report::RegisterReports();
    report::RegisterCompiledForms();
    harness::StartAsProgram();
    shell::SetProgramFolder(QStringLiteral(TARVO_PROGRAM_DIR));
    // Both registrations, the start and the program folder come before the case is prepared. On a
    // failure here gtest skips the test body but still runs TearDown, so the program state is
    // ended either way.
    ASSERT_EQ(harness::PrepareCase("test", kSamples + kSprayed, 5, {}, 2, 2), 0);
    // The heading counters are globals that the builders advance. They start from 0 in each test
    // so that heading numbers do not depend on which tests ran before.
    ChapterNo = SectionNo = SubSectionNo = 0;
  }
  void TearDown() override {
    ChapterNo = SectionNo = SubSectionNo = 0;
    report::UnloadAll();
    harness::EndProgram();
  }
  docout_fixture::RecordingHost host_;  // no dialog blocks a test
};

// The number texts of the pages, one builder for both renderings.
TEST_F(StabilityCase, TheNumbersFollowTheirDigitsAndPads) {
  // A reference, not a copy: the builders take no case argument and read the current one, so the
  // assignments below reach them only through it.
  CDataYokusi& y = CurNori().DataYokusi();
  CurNori().DataJyuuryo().DokaiW = 19;
  y.C = 10;
  y.TanFai = 0.57735;
  y.TotalN = 9.5;
  y.TotalL = 12.5;
  y.fs = 1.2;
  struct Case {
    const char* what;
    std::function<report::SectionTexts()> build;
    const char* slot;
    const char* text;
  };
  // The expected texts hold the pads as well as the digits. ΣN 9.5 fills nine characters in the
  // slice tables, seven in Word's ON_C and in ON_Fai2, and has no pad on the printed ON_C page. ΣL
  // on the straight page fills nine characters when printed and none extra in Word.
  const Case cases[] = {
      {"γt 19", stability::GanmaExceptTexts, "Label1", "19.0"},
      {"C 10", stability::NenDifferTexts, "Label1", "10.0"},
      {"tanφ", stability::NenDifferTexts, "Label2", "0.57735"},
      {"ΣN in the table", [] { return stability::PresentSliceTexts(Shape::WedgeA, Rendering::Printed); }, "Lab7", "     9.50"},
      {"ΣN in Word's table", [] { return stability::PresentSliceTexts(Shape::WedgeA, Rendering::Word); }, "Lab7", "     9.50"},
      {"ΣN on ON_C", [] { return stability::KekkaONCTexts(Rendering::Printed); }, "Lab10", "9.50"},
      {"ΣN in Word's ON_C", [] { return stability::KekkaONCTexts(Rendering::Word); }, "Lab10", "   9.50"},
      {"ΣN on ON_Fai2", [] { return stability::KekkaONFaiTexts(Rendering::Printed, false); }, "Lab10", "   9.50"},
      {"ΣL [5.2 /6]", [] { return stability::PresentSliceTexts(Shape::TwoStageB, Rendering::Word); }, "Lab14", "    12.50"},
      {"ΣL straight in Word", [] { return stability::PresentSliceTexts(Shape::Straight, Rendering::Word); }, "Lab8", "12.50"},
      {"ΣL straight printed", [] { return stability::PresentSliceTexts(Shape::Straight, Rendering::Printed); }, "Lab8", "    12.50"},
      {"Fs planned", [] { return stability::PlannedSlopeTexts(Shape::WedgeB, Rendering::Printed); }, "Lab13", "1.20"},
      {"Fs two-stage", [] { return stability::PlannedSlopeTexts(Shape::TwoStageA, Rendering::Word); }, "Lab19", "1.20"},
      {"Fs present", stability::FsTexts, "Label3", "1.20"},
  };
  // A slot the builder does not give comes back as an empty string from operator[], so a mistyped
  // slot fails the comparison instead of ending the test.
  for (const Case& c : cases) EXPECT_EQ(BySlot(c.build())[QString::fromLatin1(c.slot)], c.text) << c.what;
  // Each change of C is followed by a fresh build, as the texts are made when the builder is
  // called. One decimal is kept, 7.84 giving 7.8; the printed planned slope pads C to four
  // characters, so 3 becomes " 3.0", while Word leaves it bare.
  y.C = 7.84;
  EXPECT_EQ(BySlot(stability::NenDifferTexts())[QStringLiteral("Label1")], "7.8");
  y.C = 15;
  EXPECT_EQ(BySlot(stability::PlannedSlopeTexts(Shape::Straight, Rendering::Word))[QStringLiteral("Lab17")], "15.0");
  y.C = 3;
  EXPECT_EQ(BySlot(stability::PlannedSlopeTexts(Shape::Straight, Rendering::Printed))[QStringLiteral("Lab17")], " 3.0");
  EXPECT_EQ(BySlot(stability::PlannedSlopeTexts(Shape::Straight, Rendering::Word))[QStringLiteral("Lab17")], "3.0");
}

// The headings run on the report's counters, once per page, in a run
// from 0; the planned factor's page empties its section label exactly when
// the present factor's page stands above it (senFs 1).
TEST_F(StabilityCase, TheHeadingsNumberTheChapterInItsRun) {
  CDataYokusi& y = CurNori().DataYokusi();
  // Title before formula page, since building the texts is what advances the counters. The title
  // page moves them from 0 to 1, 1.1 and 1.1.1, and the next page continues with 1.1.2.
  const std::map<QString, std::string> title = BySlot(stability::GanmaTitleTexts());
  const std::map<QString, std::string> off = BySlot(stability::NenOFFTexts());
  EXPECT_EQ(title.at(QStringLiteral("Label1")), "1 斜面安定計算");
  EXPECT_EQ(title.at(QStringLiteral("Label2")), "1.1 計算条件");
  EXPECT_EQ(title.at(QStringLiteral("Label3")), "1.1.1 地質定数");
  EXPECT_EQ(off.at(QStringLiteral("Label3")), "1.1.2 安定計算式");
  struct Case {
    double senFs;
    bool presentPage;
    const char *section, *planned;
  };
  const Case cases[] = {
      {1, true, "", "1.2.2 計画安全率"},
      {0, false, "1.2 各種安全率の考え方", "1.2.1 計画安全率"},
      // A stored value other than 0 and 1 keeps the heading: no present
      // factor's page made it.
      {2, false, "1.2 各種安全率の考え方", "1.2.1 計画安全率"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "senFs " << c.senFs);
    ChapterNo = 1;
    SectionNo = 1;
    SubSectionNo = 2;
    y.senFs = c.senFs;
    // The pages are built in the order they are printed. With senFs 1 the present factor's page
    // opens 1.2 and takes 1.2.1, so the planned page gets 1.2.2 and no section label; with senFs 0
    // or 2 the planned page opens 1.2 itself and takes 1.2.1.
    for (const std::string& page : stability::SafetyFactorPages(c.senFs)) {
      if (page == "InsAnchorBFs") {
        ASSERT_TRUE(c.presentPage);
        const std::map<QString, std::string> fs = BySlot(stability::FsTexts());
        EXPECT_EQ(fs.at(QStringLiteral("Label1")), "1.2 各種安全率の考え方");
        EXPECT_EQ(fs.at(QStringLiteral("Label2")), "1.2.1 現状の安全率");
        continue;
      }
      const std::map<QString, std::string> pfs = BySlot(stability::PFsTexts());
      EXPECT_EQ(pfs.at(QStringLiteral("Label1")), c.section);
      EXPECT_EQ(pfs.at(QStringLiteral("Label2")), c.planned);
    }
    // The section moves from 1 to 2 in each case, whether one page or two were built, so the
    // heading is counted once.
    EXPECT_EQ(SectionNo, 2);
  }
  // The slice tables open the next section, the planned slope its sub-section.
  ChapterNo = 1;
  SectionNo = 2;
  SubSectionNo = 2;
  // The present table must be built first: it opens 1.3 and takes 1.3.1, and the planned slope
  // then only adds 1.3.2. The preset sub-section 2 also shows that opening a section starts its
  // sub-sections anew.
  const std::map<QString, std::string> slices = BySlot(stability::PresentSliceTexts(Shape::TwoStageB, Rendering::Printed));
  EXPECT_EQ(slices.at(QStringLiteral("Lab16")), "1.3 斜面の安定計算");
  EXPECT_EQ(slices.at(QStringLiteral("Lab17")), "1.3.1 現地形の安定計算");
  EXPECT_EQ(BySlot(stability::PlannedSlopeTexts(Shape::TwoStageB, Rendering::Word)).at(QStringLiteral("Lab20")),
            "1.3.2 計画斜面の安定計算");
}

// A case whose stability inputs are incomplete: every value shows five
// blanks on every page, printed and in Word, and the pages are made.
TEST_F(StabilityCase, UnsetValuesPrintFiveBlanks) {
  CDataYokusi& y = CurNori().DataYokusi();
  // The results are cleared as well as the inputs, because the builders print what is stored; a
  // sum left from the prepared case would show as a number.
  y.nn.fill(kNoValue);
  y.ll.fill(kNoValue);
  y.TT.fill(kNoValue);
  y.TotalN = y.TotalL = y.TotalT = y.FsT = y.fs = y.PFs = y.C = y.TanFai = y.Fai = kNoValue;
  CurNori().DataJyuuryo().DokaiW = kNoValue;
  CurNori().DataTikei().L2 = kNoValue;
  for (const Rendering rendering : {Rendering::Printed, Rendering::Word}) {
    struct Page {
      const char* what;
      report::SectionTexts texts;
      std::set<QString> notValues;  // headings and remarks
    };
    // The third member names the slots that hold headings or remarks and are not blank by rule.
    // The builders still advance the counters here, but those texts are not compared.
    const Page pages[] = {
        {"GanmaExcept", stability::GanmaExceptTexts(), {}},
        {"NenDiffer", stability::NenDifferTexts(), {}},
        {"OFF", stability::KekkaOFFTexts(), {}},
        {"ON_C", stability::KekkaONCTexts(rendering), {}},
        {"ON_Fai1", stability::KekkaONFaiTexts(rendering, true), {}},
        {"ON_Fai2", stability::KekkaONFaiTexts(rendering, false), {}},
        {"straight", stability::PresentSliceTexts(Shape::Straight, rendering), {QStringLiteral("Lab14"), QStringLiteral("Lab15"), QStringLiteral("Lab18")}},
        {"two-stage", stability::PresentSliceTexts(Shape::TwoStageA, rendering), {QStringLiteral("Lab16"), QStringLiteral("Lab17"), QStringLiteral("Lab21")}},
        {"planned", stability::PlannedSlopeTexts(Shape::UpperSlope, rendering), {QStringLiteral("Lab15"), QStringLiteral("Lab18")}},
        {"planned two-stage", stability::PlannedSlopeTexts(Shape::TwoStageB, rendering), {QStringLiteral("Lab20"), QStringLiteral("Lab21")}},
    };
    for (const Page& p : pages)
      for (const report::SectionText& t : p.texts.Items())
        if (!p.notValues.count(t.slot)) {
          EXPECT_EQ(t.text, "     ") << p.what << " " << t.slot.toStdString();
        }
  }
  // The printed pages are filled all the same.
  PrintModule2::PrnAnchorBSSAKekkaON_Fai1();
  // The form is loaded by name after the writer has run, and its caption shows what the writer put
  // there. Lab19 is normally padded to another width, so the five blanks do not come from the
  // number format.
  EXPECT_EQ(report::Load(QStringLiteral("InsAnchorBSSAKekkaON_Fai1"))->Item(u"Lab19").Caption, QStringLiteral("     "));
  PrintModule4::PrnAnchor2ASSACalc();
  EXPECT_EQ(report::Load(QStringLiteral("InsAnchor2ASSACalc"))->Item(u"Lab13").Caption, QStringLiteral("     "));
}

// With the engine too old (state 3) each writer opens its template and
// sets nothing; no heading is counted.
TEST_F(StabilityCase, AnOldEngineLeavesTheTemplatesAndTheCountersAlone) {
  for (const char* section : kAllSections) {
    // A new document for each section keeps one template's text out of the next check. The engine
    // version is set before WordStart so that the start already sees the old one.
    docout::WordPrintOut old;
    old.Settings.engineVersion = 8;
    old.WordStart();
    // The counters are set again for each section, so that a writer that did count a heading fails
    // under its own name and not under all the following ones too.
    ChapterNo = 1;
    SectionNo = 1;
    SubSectionNo = 1;
    const report::SectionEntry* entry = report::FindSection(section);
    ASSERT_NE(entry, nullptr) << section;
    entry->writer(old, 0);
    EXPECT_EQ(ChapterNo, 1) << section;
    EXPECT_EQ(SectionNo, 1) << section;
    EXPECT_EQ(SubSectionNo, 1) << section;
    // The template must have been opened even though nothing is filled in; the check is fatal
    // because the text is read through this pointer next.
    ASSERT_NE(old.CurrentSection(), nullptr) << section;
    const std::string text = old.CurrentSection()->PlainText();
    // Every placeholder must still stand in the text, the picture's included. One that is gone
    // means that the writer replaced it in spite of the engine's state.
    for (const QString& p : report::WordPlaceholders(section))
      EXPECT_NE(text.find(p.toStdString()), std::string::npos) << section << " " << p.toStdString();
  }
}

}  // namespace

// The rock-bolt chapter: its pages by path, the judgements of its checks,
// the sections of the sample and crafted cases through the harness in both
// renderings, and the builders where a small change shows the fault.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <map>
#include <optional>
#include <set>

#include "core/common/no_value.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "docout/word_print_out.h"
#include "report/common/print_module.h"
#include "report/harness/case_run.h"
#include "report/harness/render.h"
#include "report/print/engine/form.h"
#include "report/print/engine/ivb_printout.h"
#include "report/report_registration.h"
#include "report/sections/compiled_forms.h"
#include "report/sections/registry.h"
#include "report/sections/section_texts.h"
#include "report/stability/rockbolt_choices.h"
#include "report/stability/rockbolt_hokyou.h"
#include "report/stability/rockbolt_soil.h"
#include "report/stability/rockbolt_texts.h"
#include "report/stability/rockbolt_tyou.h"
#include "report/word/frame/word_writer.h"
#include "shell/app_paths.h"
#include "tests/docout/docout_fixture.h"
#include "tests/report/report_test_util.h"

namespace {

using rockbolt::Rendering;

// TARVO_TEST_DATA_DIR has to be a string literal macro, since it is joined to the literal behind
// it at compile time. The closing slash matters, because the sample names are appended to this
// text as they stand.
const std::string kSamples = TARVO_TEST_DATA_DIR "/samples/";
const char* const kSprayed = "method0-sprayed-frame.tv5";
const char* const kSoilCrete = "method1-soil-crete.tv5";
const char* const kTrapezoid = "method4-trapezoid-frame.tv5";
// Five blanks are the exact text an aligned notation gives for a missing value. Several checks
// compare it untrimmed, so its length is part of what is tested.
const std::string kBlanks = "     ";

// The built texts keyed by slot. If a slot is filled twice, the later text wins. The tests read
// the map with operator[], so a slot that was never filled reads as an empty text, and an expected
// "" does not tell the two apart.
std::map<QString, std::string> BySlot(const report::SectionTexts& built) {
  std::map<QString, std::string> out;
  for (const report::SectionText& t : built.Items()) out[t.slot] = t.text;
  return out;
}

// The colours keyed by slot in the same way as BySlot; a slot that was never filled reads as 0
// through operator[].
std::map<QString, uint32_t> Colours(const report::SectionTexts& built) {
  std::map<QString, uint32_t> out;
  for (const report::SectionText& t : built.Items()) out[t.slot] = t.color;
  return out;
}

// One line per entry, so that a failed comparison or a missing placeholder prints the whole
// listing readably.
std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

// Takes off blanks at both ends and no other white space. A text of blanks alone becomes empty:
// the first erase runs to npos, and in the second npos + 1 wraps to 0, which is valid on the empty
// string.
std::string Trimmed(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// Builds a crafted change from pairs of a "class/member" path and its value as text. The crafted
// cases of these tests fill the first list alone and leave the second empty.
harness::Crafting Set(std::vector<std::pair<std::string, std::string>> before,
                       std::vector<std::pair<std::string, std::string>> after = {}) {
  return harness::Crafting{std::move(before), std::move(after), -1};
}

// The design-load path outside the free case, with the shear page; S and
// Pt as given (12.0 and 12.1), which leaves the stresses uncomputed.
const harness::Crafting kGivenLoads = Set({{"CDataYokusi/KentouType", "1"},
                                            {"CDataRockbolt/senSendan", "1"},
                                            {"CDataKajyu/senPt", "1"},
                                            {"CDataKajyu/SSInput", "12"},
                                            {"CDataKajyu/PtInput", "12.1"}});
// Check type 1 takes case 4 off the reinforcing path to the design loads, and the shear switch
// adds InsRockTyouSendan. Unlike kGivenLoads it leaves S and Pt to the calculation, so the
// stresses have values (τs 40.9).
const harness::Crafting kDesignLoads = Set({{"CDataYokusi/KentouType", "1"}, {"CDataRockbolt/senSendan", "1"}});
// Case 15 of the sprayed sample has σs 72.3, so an allowable stress of 70 turns its passing check
// (against 180) into a failing one.
const harness::Crafting kOverstressed = Set({{"CDataRockbolt/KyoyouHippari", "70"}});
// The calculated Fs of case 4 is 1.73; a planned value of 1.74 misses it by the smallest step that
// two decimals can show.
const harness::Crafting kBelowPlanned = Set({{"CDataYokusi/PFs", "1.74"}});
// With μ at exactly 1 the soil-crete chapter takes InsSoilRock3_1 in place of InsSoilRock3_2.
const harness::Crafting kMuOne = Set({{"CDataYokusi/myu", "1"}});
// Without a free length the design-load path drops InsRockNagasa and ends with InsRockTyou2.
const harness::Crafting kNoFreeLength = Set({{"CDataTeityaku/LLf", "0"}});

TEST(RockboltTemplates, HoldThePlaceholdersTheirWritersSet) {
  // Turns numbers into placeholder names, so 27 becomes "#L27#", and adds the others as written.
  // The result is a set, so neither the order nor a repeated placeholder in a template counts.
  auto labels = [](std::initializer_list<int> numbers, std::initializer_list<const char*> others = {}) {
    std::set<QString> out;
    for (int n : numbers) out.insert(QStringLiteral("#L%1#").arg(n));
    for (const char* o : others) out.insert(QString::fromLatin1(o));
    return out;
  };
  // The array behind this list lives as long as the variable does, so it can be passed to labels
  // more than once within the test.
  const std::initializer_list<const char*> conditions = {"#L_ds#", "#L_da#", "#L_Tau1#", "#L_Taub#", "#L_Fsa#", "#L_Sigmasa#"};
  // InsRockTyou1_2 holds the same conditions as InsRockTyou and λ besides, which is why Word can
  // show it without InsRockTyou before it.
  std::set<QString> tyou1_2 = labels({27, 40, 17, 38}, conditions);
  tyou1_2.insert(QStringLiteral("#L_ramuda#"));
  struct Expected {
    const char* section;
    const char* file;
    std::set<QString> placeholders;
  };
  const Expected expected[] = {
      {"InsRockTyou", "WrdRockTyou.doc", labels({27, 40, 17, 38}, conditions)},
      {"InsRockTyou1_2", "WrdRockTyou1_2.doc", tyou1_2},
      {"InsRockTyouSendan", "WrdRockTyouSendan.doc", labels({22, 23, 59, 29, 28, 31})},
      {"InsRockTyou2", "WrdRockTyou2.doc",
       labels({41, 24, 25, 60, 56, 55, 58, 1, 5, 6, 9, 10, 11, 12, 14, 16, 47, 18, 19}, {"#L_Setu1#"})},
      {"InsRockNagasa", "WrdRockNagasa.doc", labels({22, 23, 25, 26})},
      {"InsRockFutyaku", "WrdRockFutyaku.doc", labels({1, 2, 3, 4, 5, 16, 6, 7, 8, 9}, {"#LTitle#"})},
      {"InsRockHokyouzai", "WrdRockHokyouzai.doc", labels({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {"#LTitle#"})},
      {"InsRockHippari", "WrdRockHippari.doc", labels({10, 11, 12, 13, 14, 15}, {"#LTitle2#"})},
      {"InsRockHokyougoFs", "WrdRockHokyougoFs.doc",
       labels({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 22, 24}, {"#LTitle#"})},
      {"InsSoilRock1", "WrdSoilRock1.doc",
       labels({}, {"#L_Syo#", "#L_Setu1#", "#L_Tekkin#", "#L_ds#", "#L_As#", "#L_da#", "#L_Tau1#", "#L_Tau2#", "#L_Taub#", "#L_Fsa#",
                   "#L_Sigmasa#", "#L_ramuda#", "#L_myu#", "#L_Setu2#", "#L_ta1#", "#L_ta2#", "#L_tpa1#", "#L_tpa2#", "#L_tca#"})},
      {"InsSoilRock2", "WrdSoilRock2.doc", labels({}, {"#L_Setu#"})},
      {"InsSoilRock3_1", "WrdSoilRock3_1.doc", labels({}, {"#L_T2pa#", "#L_Tsa#", "#L_Tpa#"})},
      {"InsSoilRock3_2", "WrdSoilRock3_2.doc",
       labels({}, {"#L_T1pa#", "#L_T2pa#", "#L_Tsa#", "#L_Myu#", "#L_LfDash#", "#L_ta1#", "#L_Tpa#"})},
      {"InsSoilRock4", "WrdSoilRock4.doc",
       labels({}, {"#L_Setu#", "#L_La#", "#L_Ta2#", "#L_T2pa#", "#L_Sigmasa#", "#L_As#", "#L_Tsa_N#", "#L_Tsa_kN#", "#L_Ramda#",
                   "#L_Tpa#", "#L_Pt#", "#L_Suihei#", "#L_Tm#"})},
  };
  // Whole sets are compared, so a placeholder added to a template fails just as one taken away
  // does. The section and file names are looked up in both directions, which makes the pairing one
  // to one for these entries.
  for (const Expected& e : expected) {
    const std::vector<QString> got = report::WordPlaceholders(e.section);
    EXPECT_EQ(std::set<QString>(got.begin(), got.end()), e.placeholders) << e.section;
    EXPECT_EQ(report::WordTemplateOf(e.section), e.file);
    EXPECT_EQ(report::SectionOfWordTemplate(e.file), e.section);
  }
}

// The three paths by case, check type and method, with the shear, total
// length and μ switches.
TEST(RockboltChoices, EachPathShowsThePagesItsSwitchesCount) {
  using Pages = std::vector<std::string>;
  // The printed order of the reinforcing path. It is written once, because two rows with different
  // cases, check types and methods must give the same pages.
  const Pages reinforcing = {"InsRockTyou", "InsRockTyou1_2", "InsRockFutyaku", "InsRockHokyouzai", "InsRockHippari", "InsRockHokyougoFs"};
  // Word leaves out the first page, InsRockTyou, as its InsRockTyou1_2 carries the conditions
  // already. This is the one path in the table where the two renderings have different page lists.
  const Pages reinforcingWord(reinforcing.begin() + 1, reinforcing.end());
  // The facts are filled by position: case, check type, method, shear switch, two lengths, μ. A
  // new member in ChapterFacts that is not at the end would shift the meaning of every row below.
  struct Case {
    rockbolt::ChapterFacts facts;
    rockbolt::Path path;
    Pages printed, word;
  };
  // The rows change one switch or another. Shear adds its page at 1 but not at 2, and not at all
  // on the reinforcing path. Either length at 0 drops InsRockNagasa. Case 15 keeps to the design
  // loads even with the soil-crete method. A missing μ counts as not 1, so it gives
  // InsSoilRock3_2.
  const Case cases[] = {
      {{4, 0, kKouhouFukituke, 0, 3, 2, 0.7}, rockbolt::Path::Reinforcing, reinforcing, reinforcingWord},
      {{19, 2, kKouhouRTFrame, 1, 3, 2, 1}, rockbolt::Path::Reinforcing, reinforcing, reinforcingWord},
      {{15, 0, kKouhouFukituke, 0, 3, 2, 0.7}, rockbolt::Path::DesignLoads,
       {"InsRockTyou", "InsRockTyou2", "InsRockNagasa"}, {"InsRockTyou", "InsRockTyou2", "InsRockNagasa"}},
      {{4, 1, kKouhouFukituke, 1, 3, 0, 0.7}, rockbolt::Path::DesignLoads,
       {"InsRockTyou", "InsRockTyouSendan", "InsRockTyou2"}, {"InsRockTyou", "InsRockTyouSendan", "InsRockTyou2"}},
      {{15, 0, kKouhouSoilCrete, 2, 0, 2, 1}, rockbolt::Path::DesignLoads, {"InsRockTyou", "InsRockTyou2"}, {"InsRockTyou", "InsRockTyou2"}},
      {{6, 0, kKouhouSoilCrete, 1, 3, 2, 0.7}, rockbolt::Path::SoilCrete,
       {"InsSoilRock1", "InsSoilRock2", "InsSoilRock3_2", "InsSoilRock4", "InsRockHokyougoFs"},
       {"InsSoilRock1", "InsSoilRock2", "InsSoilRock3_2", "InsSoilRock4", "InsRockHokyougoFs"}},
      {{13, 0, kKouhouSoilCrete, 0, 3, 2, 1}, rockbolt::Path::SoilCrete,
       {"InsSoilRock1", "InsSoilRock2", "InsSoilRock3_1", "InsSoilRock4", "InsRockHokyougoFs"},
       {"InsSoilRock1", "InsSoilRock2", "InsSoilRock3_1", "InsSoilRock4", "InsRockHokyougoFs"}},
      {{13, 0, kKouhouSoilCrete, 0, 3, 2, kNoValue}, rockbolt::Path::SoilCrete,
       {"InsSoilRock1", "InsSoilRock2", "InsSoilRock3_2", "InsSoilRock4", "InsRockHokyougoFs"},
       {"InsSoilRock1", "InsSoilRock2", "InsSoilRock3_2", "InsSoilRock4", "InsRockHokyougoFs"}},
  };
  // The path is checked apart from the page lists, so a failure shows whether the choice of the
  // path or the switches within it went wrong. The trace names the first three facts, the ones
  // that decide the path.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << c.facts.caseNo << " type " << c.facts.kentouType << " method " << c.facts.kouhouType);
    EXPECT_EQ(rockbolt::ChapterPath(c.facts.caseNo, c.facts.kentouType, c.facts.kouhouType), c.path);
    EXPECT_EQ(rockbolt::ChapterSections(c.facts, false), c.printed);
    EXPECT_EQ(rockbolt::ChapterSections(c.facts, true), c.word);
  }
}

// The judgements compare the stored numbers; a missing value makes no
// check, where the bare comparison would pass it.
TEST(RockboltChoices, JudgementsCompareTheStoredNumbers) {
  // The flag safety picks the direction of the check: a stress passes at or below its limit, a
  // safety factor at or above it. The texts and the colour are the judgement expected for the
  // pair.
  struct Case {
    const char* what;
    bool safety;
    double value, limit;
    const char *sign, *verdict, *wordVerdict;
    uint32_t color;
  };
  // Equality passes in both directions: 16.0 against 16 gives "≦" and 1.20 against 1.20 gives "≧".
  // The nearest failing neighbours are 16.1 and 1.19. Each side is also taken away in turn, for a
  // stress and for Fs, and the result is then a dash in black rather than a failure in red.
  const Case cases[] = {
      {"σs at σsa", false, 16.0, 16, "≦", "OK", "OK", rockbolt::kBlack},
      {"σs above σsa", false, 16.1, 16, "＞", "OUT", "OUT", rockbolt::kRed},
      {"τs at τsa", false, 100, 100, "≦", "OK", "OK", rockbolt::kBlack},
      {"σs missing", false, kNoValue, 180, "－", "－（値なし）", "－（値なし）", rockbolt::kBlack},
      {"σsa missing", false, 72.3, kNoValue, "－", "－（値なし）", "－（値なし）", rockbolt::kBlack},
      {"Fs at PFs", true, 1.20, 1.20, "≧", "OK", "OK", rockbolt::kBlack},
      {"Fs 0.01 below PFs", true, 1.19, 1.20, "＜", "OUT", "OUT", rockbolt::kRed},
      {"PFs missing", true, 1.73, kNoValue, "－", "－（値なし）", "－（値なし）", rockbolt::kBlack},
      {"Fs missing", true, kNoValue, 1.20, "－", "－（値なし）", "－（値なし）", rockbolt::kBlack},
  };
  for (const Case& c : cases)
    for (const Rendering rendering : {Rendering::Printed, Rendering::Word}) {
      SCOPED_TRACE(testing::Message() << c.what << (rendering == Rendering::Word ? " word" : " printed"));
      // Both functions take the value first and the limit second, whichever way they compare.
      const rockbolt::Judgement j = c.safety ? rockbolt::SafetyJudgement(rendering, c.value, c.limit)
                                             : rockbolt::StressJudgement(rendering, c.value, c.limit);
      EXPECT_EQ(j.sign, c.sign);
      // The two verdict columns hold the same texts in these rows; they stand apart so that a
      // rendering's own wording could be stated.
      EXPECT_EQ(j.verdict, rendering == Rendering::Word ? c.wordVerdict : c.verdict);
      EXPECT_EQ(j.color, c.color);
    }
}

// One section of a sample case rendered alone; its listing by placeholder.
class RockboltSections : public testing::Test {
 protected:
  // Runs once before the first test of this suite, so the sections are registered by the time any
  // Render call asks for one by name.
  static void SetUpTestSuite() { report::RegisterReports(); }

  using Rendered = report_test::Rendered;

  // Renders a single section through the harness. The result carries the status and message, the
  // listing's lines in fields, and the same values keyed by placeholder. An empty crafting leaves
  // the sample as it is.
  Rendered Render(harness::Rendering rendering, const std::string& sample, int16_t caseNo, const std::string& section,
                  const harness::Crafting& crafting = {}) {
    harness::RenderRequest r = report_test::SectionRequest(dir_, rendering, kSamples + sample, caseNo, section, crafting);
    return report_test::RenderSection(r);
  }

  // Each test gets a fixture of its own and so a folder of its own, which is removed with its
  // content when the fixture is destroyed.
  QTemporaryDir dir_;
};

// The values tv5calc prints for case 4 (bolts as reinforcing members) and
// case 15 (the free case), the verdicts with their colours on paper.
TEST_F(RockboltSections, ThePagesShowTheCalculatedValues) {
  // One set of values serves both renderings, because the pads that differ between them are
  // trimmed before the comparison.
  struct Expect {
    const char* sample;
    int16_t caseNo;
    const char* section;
    std::vector<std::pair<const char*, const char*>> values;  // trimmed
    harness::Crafting crafting = {};
  };
  // The bond figures can be followed by hand: π × 65 × 0.20 / 2.5 = 16.34 and π × 19.0 × 1.60 =
  // 95.50, of which the smaller governs. Over 3.00 m it gives 49.0. The steel gives 180 × 286.5 =
  // 51570.0 N, or 51.6 kN, so 49.0 is the bolt's force. Then 0.7 × 49.0 = 34.3, and over a spacing
  // of 2.000 it becomes 17.2. Fs is (110.24 + 60.69 + 38.92) / 121.07 = 1.73.
  const Expect expected[] = {
      {kSprayed, 4, "InsRockTyou",
       {{"#L17#", "D19"}, {"#L_ds#", "19.0"}, {"#L38#", "286.5"}, {"#L_da#", "65"}, {"#L_Tau1#", "0.20"}, {"#L_Taub#", "1.60"},
        {"#L_Fsa#", "2.5"}, {"#L_Sigmasa#", "180"}}},
      {kSprayed, 4, "InsRockTyou1_2", {{"#L_ramuda#", "0.7"}}},
      {kSprayed, 4, "InsRockFutyaku", {{"#L1#", "16.34"}, {"#L2#", "95.50"}, {"#L3#", "16.34"}, {"#L6#", "16.34"}, {"#L9#", "95.50"}}},
      {kSprayed, 4, "InsRockHokyouzai",
       {{"#L1#", "49.0"}, {"#L2#", "51.6"}, {"#L3#", "49.0"}, {"#L4#", "3.00"}, {"#L5#", "16.34"}, {"#L6#", "49.0"}, {"#L9#", "51570.0"}}},
      {kSprayed, 4, "InsRockHippari", {{"#L10#", "0.7"}, {"#L11#", "49.0"}, {"#L12#", "34.3"}, {"#L15#", "17.2"}}},
      {kSprayed, 4, "InsRockHokyougoFs",
       {{"#L1#", "6"}, {"#L2#", "53.98"}, {"#L7#", "110.24"}, {"#L11#", "60.69"}, {"#L16#", "38.92"}, {"#L20#", "121.07"},
        {"#L21#", "1.73"}, {"#L22#", "≧"}, {"#L23#", "1.20"}, {"#L24#", "OK"}}},
      {kSprayed, 15, "InsRockTyou2",
       {{"#L25#", "20.7"}, {"#L60#", "72.3"}, {"#L55#", "≦"}, {"#L56#", "180"}, {"#L58#", "OK"}, {"#L10#", "1268"}, {"#L11#", "1.27"},
        {"#L47#", "217"}, {"#L18#", "0.22"}, {"#L19#", "3.00"}}},
      {kSprayed, 15, "InsRockNagasa", {{"#L22#", "2.00"}, {"#L23#", "3.00"}, {"#L25#", "5.00"}, {"#L26#", "2.00"}}},
      {kSprayed, 4, "InsRockTyouSendan",
       {{"#L22#", "286.5"}, {"#L23#", "11.7"}, {"#L59#", "40.9"}, {"#L28#", "≦"}, {"#L29#", "100"}, {"#L31#", "OK"}}, kDesignLoads},
      {kSoilCrete, 4, "InsSoilRock1",
       {{"#L_Tau2#", "0.30"}, {"#L_tpa1#", "16.34"}, {"#L_tpa2#", "24.50"}, {"#L_tca#", "95.50"}, {"#L_ta1#", "16.34"}, {"#L_ta2#", "24.50"},
        {"#L_myu#", "0.7"}}},
      {kSoilCrete, 4, "InsSoilRock3_2",
       {{"#L_T1pa#", "54.5"}, {"#L_T2pa#", "73.5"}, {"#L_Tsa#", "51.6"}, {"#L_Myu#", "0.7"}, {"#L_LfDash#", "1.000"}, {"#L_ta1#", "16.34"},
        {"#L_Tpa#", "51.6"}}},
      {kSoilCrete, 4, "InsSoilRock4",
       {{"#L_La#", "3.00"}, {"#L_Ta2#", "24.50"}, {"#L_T2pa#", "73.5"}, {"#L_Tsa_N#", "51570.0"}, {"#L_Pt#", "36.1"}, {"#L_Suihei#", "1.500"},
        {"#L_Tm#", "24.1"}}},
  };
  // Each row is rendered twice from the sample, so a difference between the renderings shows up
  // under the trace of the one that is wrong.
  for (const Expect& e : expected)
    for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
      SCOPED_TRACE(testing::Message() << e.sample << " case " << e.caseNo << " " << e.section
                                      << (rendering == harness::Rendering::Word ? " word" : " printed"));
      const Rendered r = Render(rendering, e.sample, e.caseNo, e.section, e.crafting);
      // A failed rendering ends the whole test here, since the placeholder checks below would say
      // nothing about its cause.
      ASSERT_EQ(r.result.status, 0) << r.result.message;
      for (const auto& [placeholder, value] : e.values) {
        // The placeholder is looked for first, because at() would throw on a missing one; the
        // listing in the message shows what was set instead.
        ASSERT_TRUE(r.values.count(placeholder)) << placeholder << "\n" << Joined(r.result.fields);
        // A coloured value would carry a " colour ..." ending and not match, so on paper this also
        // holds the listed values, verdicts included, to the default colour.
        EXPECT_EQ(Trimmed(r.values.at(placeholder)), value) << placeholder;
      }
    }
}

// The crafted cases: a whole S with the stresses left uncomputed, σs above
// σsa, Fs 0.01 below PFs, μ 1; the verdict and its value red on paper.
TEST_F(RockboltSections, TheCraftedCasesShowWhatTheyCheck) {
  // Here the texts are compared with their pads and colour endings. The renderings therefore need
  // a list each: a red value ends in " colour FF0000" on paper, while Word's listing shows no
  // colour.
  struct Expect {
    const char* what;
    const char* sample;
    int16_t caseNo;
    const char* section;
    harness::Crafting crafting;
    std::vector<std::pair<const char*, const char*>> printed, word;  // untrimmed
  };
  // In the given-load rows S and Pt print as entered, "  12" and "  12.1", while the stress is
  // five blanks and its check a dash. In the failing rows the value and the verdict both turn red,
  // the sign and the limit do not. With μ 1 the smaller of 73.5 and 51.6 becomes Tpa.
  const Expect expected[] = {
      {"a whole S given, no stresses", kSprayed, 4, "InsRockTyouSendan", kGivenLoads,
       {{"#L23#", "  12"}, {"#L59#", kBlanks.c_str()}, {"#L28#", "－"}, {"#L31#", "－（値なし）"}},
       {{"#L23#", "  12"}, {"#L59#", kBlanks.c_str()}, {"#L28#", "－"}, {"#L31#", "－（値なし）"}}},
      {"a whole S given, no stresses", kSprayed, 4, "InsRockTyou2", kGivenLoads,
       {{"#L25#", "  12.1"}, {"#L60#", kBlanks.c_str()}, {"#L55#", "－"}, {"#L58#", "－（値なし）"}},
       {{"#L25#", "  12.1"}, {"#L60#", kBlanks.c_str()}, {"#L55#", "－"}, {"#L58#", "－（値なし）"}}},
      {"σs above σsa", kSprayed, 15, "InsRockTyou2", kOverstressed,
       {{"#L60#", " 72.3 colour FF0000"}, {"#L55#", "＞"}, {"#L56#", " 70"}, {"#L58#", "OUT colour FF0000"}},
       {{"#L60#", " 72.3"}, {"#L55#", "＞"}, {"#L56#", " 70"}, {"#L58#", "OUT"}}},
      {"Fs 0.01 below PFs", kSprayed, 4, "InsRockHokyougoFs", kBelowPlanned,
       {{"#L21#", "1.73 colour FF0000"}, {"#L22#", "＜"}, {"#L23#", " 1.74"}, {"#L24#", "OUT colour FF0000"}},
       {{"#L21#", "1.73"}, {"#L22#", "＜"}, {"#L23#", " 1.74"}, {"#L24#", "OUT"}}},
      {"μ 1", kSoilCrete, 4, "InsSoilRock3_1", kMuOne,
       {{"#L_T2pa#", "  73.5"}, {"#L_Tsa#", "  51.6"}, {"#L_Tpa#", "  51.6"}},
       {{"#L_T2pa#", "  73.5"}, {"#L_Tsa#", "  51.6"}, {"#L_Tpa#", "  51.6"}}},
  };
  for (const Expect& e : expected)
    for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
      SCOPED_TRACE(testing::Message() << e.what << " " << e.section << (rendering == harness::Rendering::Word ? " word" : " printed"));
      const Rendered r = Render(rendering, e.sample, e.caseNo, e.section, e.crafting);
      ASSERT_EQ(r.result.status, 0) << r.result.message;
      // Both branches name a vector of the row itself, so the loop runs over it without a copy.
      for (const auto& [placeholder, value] : rendering == harness::Rendering::Word ? e.word : e.printed) {
        ASSERT_TRUE(r.values.count(placeholder)) << placeholder << "\n" << Joined(r.result.fields);
        EXPECT_EQ(r.values.at(placeholder), value) << placeholder;
      }
    }
}

// Every page the chapter chooses for the sample and crafted cases, in both
// renderings: made, every placeholder set, no "#" in a value.
TEST_F(RockboltSections, EveryChosenPageIsWrittenWhole) {
  struct Sample {
    const char* file;
    std::vector<int16_t> cases;
    harness::Crafting crafting = {};
  };
  // The position of the last row matters: the loop below recognises it as samples[6]. A row put in
  // before it needs that index changed too.
  const Sample samples[] = {
      {kSprayed, {4, 6, 8, 11, 13, 15, 19}},
      {kSoilCrete, {4, 6, 8, 11, 13, 19}},
      {kTrapezoid, {4, 15}},
      {kSprayed, {4}, kGivenLoads},
      {kSprayed, {4}, kDesignLoads},
      {kSoilCrete, {4}, kMuOne},
      {kSprayed, {15}, kNoFreeLength},
  };
  for (const Sample& sample : samples)
    for (const int16_t caseNo : sample.cases) {
      // The case is made current just long enough to read its facts. They are held by value, so
      // the page lists can still be worked out from them after the program has ended.
      harness::StartAsProgram();
      ASSERT_EQ(harness::PrepareCase("test", kSamples + sample.file, caseNo, sample.crafting, 2, 2), 0);
      const rockbolt::ChapterFacts facts = rockbolt::CurrentChapterFacts();
      harness::EndProgram();
      // The row is known by its address, as file and case alone would not tell it from the
      // uncrafted case 15. That one ends with InsRockNagasa, this one must stop at InsRockTyou2.
      if (&sample == &samples[6]) {
        EXPECT_EQ(rockbolt::ChapterSections(facts, false).back(), "InsRockTyou2") << "no total-length page without Lf";
      }
      // The pages are asked for anew in each rendering, as Word's list is shorter on the
      // reinforcing path.
      for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word})
        for (const std::string& page : rockbolt::ChapterSections(facts, rendering == harness::Rendering::Word)) {
          SCOPED_TRACE(testing::Message() << sample.file << " case " << caseNo << " " << page
                                          << (sample.crafting.before.empty() && sample.crafting.after.empty() ? "" : " crafted")
                                          << (rendering == harness::Rendering::Word ? " word" : " printed"));
          const Rendered r = Render(rendering, sample.file, caseNo, page, sample.crafting);
          ASSERT_EQ(r.result.status, 0) << r.result.message;
          // Without this an empty listing would pass, because the loop over the lines would have
          // nothing to check.
          EXPECT_FALSE(r.values.empty());
          for (const std::string& line : r.result.fields) {
            // The listing marks a placeholder left without a text by " unset", and a text whose
            // placeholder the template lacks by "(not in the template)". Together they catch a
            // mismatch of writer and template from either side.
            EXPECT_EQ(line.find(" unset"), std::string::npos) << line;
            EXPECT_EQ(line.find("(not in the template)"), std::string::npos) << line;
            // The search starts at " = ", since the placeholder's own name in front of it holds
            // "#". One found behind it would mean that a placeholder is left inside a value.
            EXPECT_EQ(line.find('#', line.find(" = ")), std::string::npos) << line;
          }
        }
    }
}

// The Word listing is the printed one but for what the pairing allows:
// the pads Word writes otherwise, S1-S3's operands set one by one, the
// conditions that Word's InsRockTyou1_2 holds, the soil-crete formulas'
// own texts, and the colours.
TEST_F(RockboltSections, BothRenderingsListTheSameValuesButThePairedDifferences) {
  struct Case {
    const char* sample;
    int16_t caseNo;
    const char* section;
    harness::Crafting crafting = {};
  };
  // The rows cover each section of the chapter at least once. The shear page and InsSoilRock3_1
  // need a crafted case to be reached, and kOverstressed brings in a value that is red on paper.
  const Case cases[] = {
      {kSprayed, 4, "InsRockTyou"},       {kSprayed, 4, "InsRockTyou1_2"},    {kSprayed, 4, "InsRockFutyaku"},
      {kSprayed, 4, "InsRockHokyouzai"},  {kSprayed, 4, "InsRockHippari"},    {kSprayed, 4, "InsRockHokyougoFs"},
      {kSprayed, 15, "InsRockTyou2"},     {kSprayed, 15, "InsRockNagasa"},    {kSprayed, 4, "InsRockTyouSendan", kDesignLoads},
      {kSprayed, 15, "InsRockTyou2", kOverstressed}, {kSoilCrete, 6, "InsSoilRock1"}, {kSoilCrete, 6, "InsSoilRock2"},
      {kSoilCrete, 6, "InsSoilRock3_2"},  {kSoilCrete, 6, "InsSoilRock3_1", kMuOne}, {kSoilCrete, 6, "InsSoilRock4"},
  };
  // Word's own texts, by the listing's line head; each becomes the
  // printed text.
  const std::set<std::string> trimmedInWord = {
      "RockTyou2 #L18# = ", "RockTyou2 #L19# = ", "RockFutyaku #L1# = ", "RockFutyaku #L2# = ", "RockFutyaku #L3# = ",
      "RockFutyaku #L5# = ", "RockFutyaku #L8# = ", "RockHokyouzai #L1# = ", "RockHokyouzai #L2# = ", "RockHokyouzai #L6# = ",
      "RockHokyouzai #L9# = ", "RockHokyouzai #L10# = ", "RockHippari #L13# = ", "RockHippari #L14# = ", "RockHokyougoFs #L1# = ",
      "RockHokyougoFs #L2# = ", "RockHokyougoFs #L17# = ", "RockHokyougoFs #L18# = ", "RockHokyougoFs #L19# = ",
      "RockHokyougoFs #L20# = "};
  // Brings a line to the form both renderings share. The printed side loses its colour ending, and
  // the placeholders listed above lose their pads on both sides: "RockFutyaku #L1# =     16.34"
  // becomes "RockFutyaku #L1# = 16.34". The pads themselves are therefore not compared here;
  // WordPadsWhereThePairingSays does that.
  auto normal = [&](const std::string& line, bool printed) {
    const std::size_t eq = line.find(" = ");
    const std::string head = line.substr(0, eq + 3);
    std::string value = line.substr(eq + 3);
    if (printed) {
      const std::size_t colour = value.find(" colour ");
      if (colour != std::string::npos) value.erase(colour);
    }
    // The head includes " = ", so "#L1#" can't be taken for "#L10#", and the section's name in it
    // keeps equal numbers of different pages apart.
    if (trimmedInWord.count(head)) return head + Trimmed(value);
    return head + value;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sample << " case " << c.caseNo << " " << c.section);
    const Rendered printed = Render(harness::Rendering::Printed, c.sample, c.caseNo, c.section, c.crafting);
    const Rendered word = Render(harness::Rendering::Word, c.sample, c.caseNo, c.section, c.crafting);
    ASSERT_EQ(printed.result.status, 0) << printed.result.message;
    ASSERT_EQ(word.result.status, 0) << word.result.message;
    std::vector<std::string> fromWord, fromPrinted;
    for (const std::string& line : word.result.fields) fromWord.push_back(normal(line, false));
    for (const std::string& line : printed.result.fields) fromPrinted.push_back(normal(line, true));
    const std::string section = c.section;
    // On paper the page has one line, λ, while Word's listing goes through the conditions first
    // and ends with it. Only the last lines can be compared, and the full comparison at the end is
    // skipped.
    if (section == "InsRockTyou1_2") {
      // Word holds the conditions before λ.
      ASSERT_EQ(fromPrinted.size(), 1u);
      EXPECT_EQ(fromWord.back(), fromPrinted.back());
      continue;
    }
    if (section == "InsRockHokyougoFs") {
      // The page's composed lines from Word's operands.
      const std::map<std::string, std::string>& v = word.values;
      // The printed page sets each of the three formulas as one text, Word sets its operands
      // singly. Composing Word's operands with the same line functions must give the printed text,
      // blanks included.
      const std::string lines[] = {rockbolt::S1Line(v.at("#L3#"), v.at("#L4#"), v.at("#L5#"), v.at("#L6#")),
                                   rockbolt::S2Line(v.at("#L8#"), v.at("#L9#"), v.at("#L10#")),
                                   rockbolt::S3Line(v.at("#L12#"), v.at("#L13#"), v.at("#L14#"), v.at("#L15#"))};
      // The printed placeholders that hold a whole formula, in the order of lines above; the two
      // arrays are read by the same index.
      const char* composed[] = {"#L3#", "#L8#", "#L12#"};
      for (int i = 0; i < 3; ++i) EXPECT_EQ(printed.values.at(composed[i]), lines[i]);
      std::vector<std::string> kept;
      // The eleven operands have been compared through the composed lines, so they are dropped
      // here, and below the three composed lines on the printed side. What remains must agree line
      // by line.
      for (const std::string& line : fromWord) {
        bool operand = false;
        for (const char* p : {"#L3#", "#L4#", "#L5#", "#L6#", "#L8#", "#L9#", "#L10#", "#L12#", "#L13#", "#L14#", "#L15#"})
          operand = operand || line.rfind(std::string("RockHokyougoFs ") + p + " = ", 0) == 0;
        if (!operand) kept.push_back(line);
      }
      fromWord = kept;
      std::vector<std::string> keptPrinted;
      for (const std::string& line : fromPrinted) {
        bool composedLine = false;
        // rfind with position 0 looks at the start of the line alone, so this tests for a prefix
        // without searching the rest.
        for (const char* p : composed) composedLine = composedLine || line.rfind(std::string("RockHokyougoFs ") + p + " = ", 0) == 0;
        if (!composedLine) keptPrinted.push_back(line);
      }
      fromPrinted = keptPrinted;
    }
    if (section == "InsSoilRock1") {
      // The formulas' own texts stand beside their condition rows' on
      // paper; Word repeats the row's.
      std::vector<std::string> kept;
      std::set<std::string> seen;
      // The printed listing names some placeholders more than once. The first text of each stays
      // and the later ones are passed over, because Word has a single text for a placeholder.
      for (const std::string& line : fromPrinted) {
        const std::string head = line.substr(0, line.find(" = "));
        if (seen.insert(head).second) kept.push_back(line);
      }
      fromPrinted = kept;
      // The renderings go through this page in a different order, so both listings are sorted
      // before they are compared. For the other sections the order counts.
      std::sort(fromPrinted.begin(), fromPrinted.end());
      std::sort(fromWord.begin(), fromWord.end());
    }
    // Compared as one text each, so a failure shows both listings and a missing or surplus line is
    // seen as well as a changed one.
    EXPECT_EQ(Joined(fromWord), Joined(fromPrinted));
  }
}

// Case 4 of the sprayed frame made current, for the builders.
class RockboltCase : public testing::Test {
 protected:
  // The registrations, the program and its folder come before the case is prepared. If preparing
  // fails, googletest skips the test body but still runs TearDown.
  void SetUp() override {
    report::RegisterReports();
    report::RegisterCompiledForms();
    harness::StartAsProgram();
    shell::SetProgramFolder(QStringLiteral(TARVO_PROGRAM_DIR));
    ASSERT_EQ(harness::PrepareCase("test", kSamples + kSprayed, 4, {}, 2, 2), 0);
  }
  // The heading counters are global and the builders move them on, so they go back to 0 for the
  // next test. The loaded forms are released while the program is still running.
  void TearDown() override {
    ChapterNo = 0;
    SectionNo = 0;
    SubSectionNo = 0;
    report::UnloadAll();
    harness::EndProgram();
  }
  // As a member it exists before SetUp runs and until after TearDown.
  docout_fixture::RecordingHost host_;
};

// The raw texts are the shortest decimal text aligned; the composed lines
// keep their separators; Word's pads where the page has its own.
TEST_F(RockboltCase, TextsAlignAsTheirNotationsSay) {
  // These refer to the current case itself. The builders read it on every call, so each assignment
  // below shows in the next build and stays in force until it is overwritten: KyoyouHippari goes
  // from 160 to 1000 to 250.
  CDataRockbolt& r = CurNori().DataRockbolt();
  CDataTeityaku& t = CurNori().DataTeityaku();
  CDataYokusi& y = CurNori().DataYokusi();
  CDataKajyu& k = CurNori().DataKajyu();
  // With the stress equal to its limit the check passes as "≦". The same 160 shows both notations,
  // raw as "160" for the limit and with one decimal as "160.0" for the stress.
  r.KyoyouHippari = 160;
  r.Hippari = 160;
  t.La1Pure = 1234;
  for (const Rendering rendering : {Rendering::Printed, Rendering::Word}) {
    std::map<QString, std::string> tyou2 = BySlot(rockbolt::RockTyou2Texts(rendering));
    EXPECT_EQ(tyou2[QStringLiteral("Lab56")], "160");
    EXPECT_EQ(tyou2[QStringLiteral("Lab60")], "160.0");
    EXPECT_EQ(tyou2[QStringLiteral("Lab55")], "≦");
    EXPECT_EQ(tyou2[QStringLiteral("Label10")], "1234");
  }
  // A raw text has no blanks to stand for a missing value; it is empty in both renderings.
  t.La1Pure = kNoValue;
  EXPECT_EQ(BySlot(rockbolt::RockTyou2Texts(Rendering::Word))[QStringLiteral("Label10")], "");
  EXPECT_EQ(BySlot(rockbolt::RockTyou2Texts(Rendering::Printed))[QStringLiteral("Label10")], "");
  // A whole S without decimals; Word reads its one-decimal text back.
  struct Shear {
    double s;
    const char *printed, *word;
  };
  // The second decimal tells the renderings apart: 12.34 stays "  12.34" on paper, while Word
  // takes it from the one-decimal text and shows "  12.3". With 12.0 and 12.3 both agree.
  for (const Shear& c : {Shear{12.0, "  12", "  12"}, Shear{12.3, "  12.3", "  12.3"}, Shear{12.34, "  12.34", "  12.3"}}) {
    k.SS = c.s;
    EXPECT_EQ(BySlot(rockbolt::RockTyouSendanTexts(Rendering::Printed))[QStringLiteral("Lab23")], c.printed) << c.s;
    EXPECT_EQ(BySlot(rockbolt::RockTyouSendanTexts(Rendering::Word))[QStringLiteral("Lab23")], c.word) << c.s;
  }
  // Four values that are easy to find again in the composed lines. β gets two decimals (4.5 gives
  // "4.50"), tan φ stands in full, and n is bare within a formula but padded to "  3" in its own
  // slot.
  y.Tm = 12.3;
  y.beta = 4.5;
  y.Dansuu = 3;
  y.TanFai = 0.57735;
  std::map<QString, std::string> fs = BySlot(rockbolt::RockHokyougoFsTexts(Rendering::Printed));
  EXPECT_EQ(fs[QStringLiteral("Lab8")], "12.3 × cos(4.50) × 3");
  EXPECT_EQ(fs[QStringLiteral("Lab12")], "12.3 × sin(4.50) × 0.57735 × 3");
  EXPECT_EQ(fs[QStringLiteral("Lab1")], "  3");
  EXPECT_EQ(BySlot(rockbolt::RockHokyougoFsTexts(Rendering::Word))[QStringLiteral("Lab10")], "3");
  // Six integer digits of Tsa in N stand in Lab9 as they are.
  r.KyoyouHippari = 1000;
  r.Menseki = 515.7;
  std::map<QString, std::string> hokyouzai = BySlot(rockbolt::RockHokyouzaiTexts(Rendering::Printed));
  EXPECT_EQ(hokyouzai[QStringLiteral("Lab9")], "515700.0");
  EXPECT_EQ(hokyouzai[QStringLiteral("Lab10")], "515.7");
  // The same value in both renderings: Word has it bare, the page pads it to nine characters.
  t.Tpa = 34.56;
  t.tca = 40.21;
  EXPECT_EQ(BySlot(rockbolt::RockFutyakuTexts(Rendering::Word))[QStringLiteral("Lab3")], "34.56");
  EXPECT_EQ(BySlot(rockbolt::RockFutyakuTexts(Rendering::Printed))[QStringLiteral("Lab3")], "    34.56");
  // The soil-crete sheets' raw notations.
  y.Suihei = 1.5;
  r.KyoyouHippari = 250;
  r.Menseki = 285;
  r.T1pa = 40;
  std::map<QString, std::string> sheet4 = BySlot(rockbolt::SoilRock4Texts(Rendering::Word));
  EXPECT_EQ(sheet4[QStringLiteral("L_Suihei")], " 1.500");
  EXPECT_EQ(sheet4[QStringLiteral("L_Tsa_N")], " 71250.0");
  EXPECT_EQ(BySlot(rockbolt::SoilRock3_2Texts(Rendering::Word))[QStringLiteral("L_T1pa(0)")], "  40.0");
}

// The shear page makes no heading: the tensile page's two sections follow
// the conditions' with the same numbers either way, in both renderings.
TEST_F(RockboltCase, TheTensilePageNumbersItsSectionsTheSameWithOrWithoutTheShearPage) {
  for (const bool shear : {false, true})
    for (const Rendering rendering : {Rendering::Printed, Rendering::Word}) {
      SCOPED_TRACE(testing::Message() << (shear ? "shear" : "no shear") << (rendering == Rendering::Word ? " word" : " printed"));
      // Starting from chapter 2 and section 4 shows both counting rules: the chapter heading moves
      // on to 3, and the sections begin again at 1 instead of going on to 5.
      ChapterNo = 2;
      SectionNo = 4;
      std::map<QString, std::string> conditions = BySlot(rockbolt::RockTyouTexts(rendering));
      EXPECT_EQ(conditions[QStringLiteral("Label27")], "3 ロックボルトの検討");
      EXPECT_EQ(conditions[QStringLiteral("Label13(0)")], "3.1 計算条件");
      // Called for its effect on the counters alone. If the shear page counted a heading, the
      // tensile page after it would read 3.3 and 3.4.
      if (shear) rockbolt::RockTyouSendanTexts(rendering);
      std::map<QString, std::string> tensile = BySlot(rockbolt::RockTyou2Texts(rendering));
      EXPECT_EQ(tensile[QStringLiteral("L_Setu1")], "3.2 引張応力度");
      EXPECT_EQ(tensile[QStringLiteral("Label13(1)")], "3.3 ロックボルト長");
    }
}

// Where Word pads otherwise than the page, on case 4's values.
TEST_F(RockboltCase, WordPadsWhereThePairingSays) {
  using Builder = report::SectionTexts (*)(Rendering);
  struct Case {
    Builder builder;
    const char* slot;
    const char *printed, *word;
  };
  // The difference goes both ways. Word drops the pad of RockHokyouzai's Lab1 ("   49.0" to
  // "49.0") but adds one to its Lab6 ("49.0" to "   49.0"). Rows with equal texts, such as Label11
  // and Lab17, hold the places where no difference is allowed. RockTyou2 is not among case 4's own
  // pages, but its builder can be called directly.
  const Case cases[] = {
      {rockbolt::RockTyou2Texts, "Label18", "0.36", " 0.36"},
      {rockbolt::RockTyou2Texts, "Label19", "3.00", " 3.00"},
      {rockbolt::RockTyou2Texts, "Label11", "2.10", "2.10"},
      {rockbolt::RockFutyakuTexts, "Lab1", "    16.34", "16.34"},
      {rockbolt::RockFutyakuTexts, "Lab5", " 65", "65"},
      {rockbolt::RockFutyakuTexts, "Lab8", " 19.0", "19.0"},
      {rockbolt::RockHokyouzaiTexts, "Lab1", "   49.0", "49.0"},
      {rockbolt::RockHokyouzaiTexts, "Lab2", "   51.6", "51.6"},
      {rockbolt::RockHokyouzaiTexts, "Lab6", "49.0", "   49.0"},
      {rockbolt::RockHokyouzaiTexts, "Lab9", "51570.0", "   51570.0"},
      {rockbolt::RockHokyouzaiTexts, "Lab10", "51.6", "   51.6"},
      {rockbolt::RockHokyouzaiTexts, "Lab5", " 16.34", " 16.34"},
      {rockbolt::RockHippariTexts, "Lab13", "   34.3", "34.3"},
      {rockbolt::RockHippariTexts, "Lab14", " 2.000", "2.000"},
      {rockbolt::RockHippariTexts, "Lab10", "0.7", "0.7"},
      {rockbolt::RockHokyougoFsTexts, "Lab1", "  6", "6"},
      {rockbolt::RockHokyougoFsTexts, "Lab17", "110.24", "110.24"},
      {rockbolt::RockHokyougoFsTexts, "Lab18", "   60.69", "60.69"},
      {rockbolt::RockHokyougoFsTexts, "Lab20", "  121.07", "121.07"},
      {rockbolt::RockHokyougoFsTexts, "Lab23", " 1.20", " 1.20"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BySlot(c.builder(Rendering::Printed))[QString::fromLatin1(c.slot)], c.printed) << c.slot;
    EXPECT_EQ(BySlot(c.builder(Rendering::Word))[QString::fromLatin1(c.slot)], c.word) << c.slot;
  }
}

// Values without value: five blanks where the notation aligns (the 16-bit
// n and every read-back text among them), empty for the raw texts, and the
// checks not made.
TEST_F(RockboltCase, MissingValuesPrintBlanksAndMakeNoCheck) {
  CDataRockbolt& r = CurNori().DataRockbolt();
  CDataTeityaku& t = CurNori().DataTeityaku();
  CDataYokusi& y = CurNori().DataYokusi();
  CDataKajyu& k = CurNori().DataKajyu();
  // The number of bolt rows is a 16-bit integer and has a missing-value mark of its own; the other
  // members set here are given kNoValue.
  y.Dansuu = kNoValueInt16;
  y.PFs = kNoValue;
  k.SS = kNoValue;
  r.Sendan = kNoValue;
  r.KyoyouHippari = kNoValue;
  t.Sakkoukei = kNoValue;
  r.T1pa = kNoValue;
  t.Masatu = kNoValue;  // no tpa, so no ta
  t.Tpa = kNoValue;
  for (const Rendering rendering : {Rendering::Printed, Rendering::Word}) {
    SCOPED_TRACE(rendering == Rendering::Word ? "word" : "printed");
    const bool word = rendering == Rendering::Word;
    report::SectionTexts built = rockbolt::RockHokyougoFsTexts(rendering);
    std::map<QString, std::string> fs = BySlot(built);
    EXPECT_EQ(fs[QStringLiteral("Lab1")], kBlanks);
    // Word sets n in a slot of its own for each formula that uses it, so the blanks stand alone.
    // On paper they close the composed line, behind the stored 17.2 and 53.98, which are still
    // there.
    if (word) {
      EXPECT_EQ(fs[QStringLiteral("Lab10")], kBlanks);
      EXPECT_EQ(fs[QStringLiteral("Lab15")], kBlanks);
    } else {
      EXPECT_EQ(fs[QStringLiteral("Lab8")], "17.2 × cos(53.98) × " + kBlanks);
    }
    // Fs itself still has a value, the planned one has not. That is enough for no check to be
    // made, and Fs keeps its normal colour.
    EXPECT_EQ(fs[QStringLiteral("Lab22")], "－");
    EXPECT_EQ(fs[QStringLiteral("Lab24")], "－（値なし）");
    EXPECT_EQ(Colours(built)[QStringLiteral("Lab21")], rockbolt::kBlack);
    std::map<QString, std::string> sendan = BySlot(rockbolt::RockTyouSendanTexts(rendering));
    EXPECT_EQ(sendan[QStringLiteral("Lab23")], kBlanks);
    EXPECT_EQ(sendan[QStringLiteral("Lab59")], kBlanks);
    EXPECT_EQ(sendan[QStringLiteral("Lab31")], "－（値なし）");
    std::map<QString, std::string> tyou2 = BySlot(rockbolt::RockTyou2Texts(rendering));
    EXPECT_EQ(tyou2[QStringLiteral("Lab56")], kBlanks);
    EXPECT_EQ(tyou2[QStringLiteral("Label5")], kBlanks);
    EXPECT_EQ(tyou2[QStringLiteral("Lab58")], "－（値なし）");
    std::map<QString, std::string> sheet = BySlot(rockbolt::SoilRock3_2Texts(rendering));
    // The soil-crete sheet uses raw notations for these, so a missing value leaves the slot empty
    // instead of filling it with blanks.
    EXPECT_EQ(sheet[QStringLiteral("L_ta1")], "");
    EXPECT_EQ(sheet[QStringLiteral("L_T1pa(0)")], "");
    // T2pa was not taken away and keeps its value, so one missing number does not empty the rest
    // of the sheet.
    EXPECT_EQ(sheet[QStringLiteral("L_T2pa")], "  49.0");
  }
}

// The sheets fill themselves and report where the next one stands; μ 1
// gives InsSoilRock3_1 with T2pa, Tsa and Tpa alone.
TEST_F(RockboltCase, TheSheetsFillThemselvesAndReportTheirHeights) {
  // The height is what ReportStart leaves in its argument. The text is one caption, taken as a
  // sample to show that the sheet was filled.
  struct Sheet {
    const char* name;
    int32_t height;  // -1: left as it was
    const char* slot;
    const char* text;
  };
  const Sheet sheets[] = {{"InsSoilRock1", -1, "L_tpa1(1)", "  16.34"},
                          {"InsSoilRock2", 3100, "L_Setu", "0.1 許容補強材力"},
                          {"InsSoilRock3_1", 3100, "L_Tpa", "  49.0"},
                          {"InsSoilRock3_2", 3700, "L_T2pa", "  49.0"},
                          {"InsSoilRock4", -1, "L_Pt(1)", "  34.3"}};
  for (const Sheet& s : sheets) {
    SCOPED_TRACE(s.name);
    // Set back for each sheet, so that the headings of the one before don't count. From 0 the
    // first section of InsSoilRock2 reads "0.1".
    ChapterNo = 0;
    SectionNo = 0;
    // The cast gives null both when nothing was loaded and when the form does not fill itself. The
    // pointer is not deleted here; TearDown unloads the forms.
    auto* form = dynamic_cast<report::SelfFillingForm*>(report::Load(QString::fromLatin1(s.name)));
    ASSERT_NE(form, nullptr);
    // The argument is passed by reference and starts at -1, which no reporting sheet in the table
    // gives, so an untouched value can be told from a reported one.
    int32_t height = -1;
    form->ReportStart(height);
    EXPECT_EQ(height, s.height);
    EXPECT_EQ(form->Item(QString::fromLatin1(s.slot)).Caption.toStdString(), s.text);
  }
  CurNori().DataYokusi().myu = 1;
  EXPECT_EQ(rockbolt::MovingMassSheet(CurNori().DataYokusi().myu), "InsSoilRock3_1");
  std::set<QString> filled;
  // The slots are collected into a set and compared whole, so a text added for μ 1 fails as well
  // as one left out. The T1pa of InsSoilRock3_2 agrees with 1.000 × 16.34 / (1 - 0.7) = 54.5 in
  // the sample, a quotient that has no value at μ 1.
  const report::SectionTexts built = rockbolt::SoilRock3_1Texts(Rendering::Word);
  for (const report::SectionText& t : built.Items()) filled.insert(t.slot);
  EXPECT_EQ(filled, (std::set<QString>{QStringLiteral("L_T2pa"), QStringLiteral("L_Tsa"), QStringLiteral("L_Tpa")}));
}

// An engine too old (state 3): every writer opens its template and sets
// nothing, and no heading is counted. Otherwise the design tensile force
// and the sheets come through the "\WordForm\" spelling.
TEST_F(RockboltCase, WritersOpenTheirTemplatesAndAnOldEngineSetsNothing) {
  using Writer = void (*)(docout::WordPrintOut&);
  // The order matters for the counters checked at the end, as the writers run one after another
  // without a reset between them.
  const std::pair<Writer, const char*> writers[] = {
      {PrintWordModule::WrdRockTyou, "WrdRockTyou.doc"},          {PrintWordModule::WrdRockTyou1_2, "WrdRockTyou1_2.doc"},
      {PrintWordModule::WrdRockTyouSendan, "WrdRockTyouSendan.doc"}, {PrintWordModule::WrdRockTyou2, "WrdRockTyou2.doc"},
      {PrintWordModule::WrdRockNagasa, "WrdRockNagasa.doc"},      {PrintWordModule3::WrdRockFutyaku, "WrdRockFutyaku.doc"},
      {PrintWordModule3::WrdRockHokyouzai, "WrdRockHokyouzai.doc"}, {PrintWordModule3::WrdRockHippari, "WrdRockHippari.doc"},
      {PrintWordModule3::WrdRockHokyougoFs, "WrdRockHokyougoFs.doc"}, {PrintWordModule3::WrdSoilRock1, "WrdSoilRock1.doc"},
      {PrintWordModule3::WrdSoilRock2, "WrdSoilRock2.doc"},       {PrintWordModule3::WrdSoilRock3_1, "WrdSoilRock3_1.doc"},
      {PrintWordModule3::WrdSoilRock3_2, "WrdSoilRock3_2.doc"},   {PrintWordModule3::WrdSoilRock4, "WrdSoilRock4.doc"},
  };
  // Notes the path of each template opened and counts the texts set, over all writers of one
  // engine.
  struct Opened : docout::WordOutObserver {
    void TemplateOpened(const std::string& name, const std::string&) override { names.push_back(name); }
    void TextSet(const std::string&, const std::string&, const std::string&, int32_t) override { ++set; }
    std::vector<std::string> names;
    int set = 0;
  };
  // The templates whose path is spelled "\WordForm\"; the rest use "\WORDFORM\". The search below
  // is case-sensitive, so the spellings are not interchangeable.
  const std::set<std::string> throughForm = {"WrdRockHippari.doc", "WrdSoilRock1.doc", "WrdSoilRock2.doc", "WrdSoilRock3_1.doc",
                                             "WrdSoilRock3_2.doc", "WrdSoilRock4.doc"};
  QTemporaryDir dir;
  for (const int32_t engine : {8, 16}) {
    // Declared before out, which keeps a pointer to it, and so destroyed after it.
    Opened seen;
    docout::WordPrintOut out;
    out.Settings.engineVersion = engine;
    out.Settings.observer = &seen;
    out.Settings.outputPath = QDir(dir.path()).filePath("r.docx").toStdString();
    out.WordStart();
    // Both counters start from 0 for each engine, or the second round would go on from the first.
    ChapterNo = 0;
    SectionNo = 0;
    for (const auto& [writer, file] : writers) {
      SCOPED_TRACE(testing::Message() << file << " engine " << engine);
      // The count runs on over all writers, so what one writer set is the difference from here.
      const int before = seen.set;
      writer(out);
      ASSERT_FALSE(seen.names.empty());
      const std::string& path = seen.names.back();
      // The end of the path must be the template's name; the folder in front depends on the
      // program's location and is looked for separately.
      EXPECT_EQ(path.substr(path.size() - std::string(file).size()), file);
      const std::string folder = throughForm.count(file) ? "\\WordForm\\" : "\\WORDFORM\\";
      EXPECT_NE(path.find(folder), std::string::npos) << path;
      // With engine 8 the template is opened all the same, as checked above, but the count must
      // not move. With 16 at least one text must be set.
      if (engine == 8) {
        EXPECT_EQ(seen.set, before);
      } else {
        EXPECT_GT(seen.set, before);
      }
    }
    // Engine 8 leaves both counters at 0. With 16 the writers make three chapter headings in all,
    // and the section count restarts at each. The four sections at the end fit the headings of the
    // soil-crete sheets: two on InsSoilRock1 and one each on InsSoilRock2 and InsSoilRock4.
    // Reordering the writers can change both numbers.
    EXPECT_EQ(ChapterNo, engine == 8 ? 0 : 3);
    EXPECT_EQ(SectionNo, engine == 8 ? 0 : 4);
  }
}

}  // namespace

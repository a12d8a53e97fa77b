// The check pages of the combined cases: the ground-anchor tendon, length
// and table pages and the rows of the rock-bolt check table. Which pages
// a case shows, the values both renderings show for the sample cases, how
// they differ, the judgements and reds on the stored numbers, and the
// table assembled from its blocks as the sequencers do.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <pugixml.hpp>

#include <map>
#include <set>
#include <tuple>

#include "core/common/no_value.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "docout/word_print_out.h"
#include "platform/word/document.h"
#include "report/common/print_module.h"
#include "report/harness/case_run.h"
#include "report/harness/render.h"
#include "report/print/engine/form.h"
#include "report/print/frame/sequencer.h"
#include "report/report_registration.h"
#include "report/sections/compiled_forms.h"
#include "report/sections/registry.h"
#include "report/sections/section_texts.h"
#include "report/stability/checks_anchor.h"
#include "report/stability/checks_choices.h"
#include "report/stability/checks_rockbolt.h"
#include "report/word/frame/word_writer.h"
#include "shell/app_paths.h"
#include "tests/docout/docout_fixture.h"
#include "tests/report/report_test_util.h"

namespace {

using checks::Rendering;

const std::string kSamples = TARVO_TEST_DATA_DIR "/samples/";
const std::string kSprayed = "method0-sprayed-frame.tv5";
const std::string kSoilCrete = "method1-soil-crete.tv5";
const std::string kTrapezoid = "method4-trapezoid-frame.tv5";
// The colour value the builders give for red, with red in the low byte. The printed listing names
// the same colour as `FF0000`.
constexpr uint32_t kRed = 255;

// Together with `kRockSections` this is the list that the old-engine test walks. A section missing
// here is not covered by that test.
const char* const kAnchorSections[] = {"InsAnchorKouzai", "InsAnchorTyou",   "InsAnchorTeityaku", "InsAnchorNagasa",
                                       "InsAnchorKento2", "InsAnchorKekka2", "InsAnchorBKento2"};
const char* const kRockSections[] = {
    "InsHyouRockKentoTitle",     "InsHyouRockKentoGaikei",    "InsHyouRockKentoHaiti",   "InsHyouRockKentoKouzai1",
    "InsHyouRockKentoKouzai2",   "InsHyouRockKentoTeityaku1", "InsHyouRockKentoTeityaku2", "InsHyouRockKentoTeigen1",
    "InsHyouRockKentoTeigen2",   "InsHyouRockKentoHakonuki",  "InsHyouRockKentoJiban",   "InsHyouRockKentoKekka1",
    "InsHyouRockKentoKekka1Soil", "InsHyouRockKentoKekka2",   "InsHyouRockKentoJiban_q"};

// The changes go into the first list, which takes effect before the results are worked out.
// Setting `Tys` to 15 therefore also changes the force derived from it: 0.75 × 15 = 11.25. Values
// that must reach the page as given belong in the second list instead.
harness::Crafting Set(std::vector<std::pair<std::string, std::string>> before) { return {std::move(before), {}, -1}; }

// Strips plain blanks only; the full-width blanks inside the Japanese headings stay. A text of
// blanks alone becomes empty: the first `erase` removes everything, and in the second `npos + 1`
// wraps to 0, which is valid on an empty string.
std::string Trimmed(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// Puts each line of a listing on its own row, for the messages of failed checks.
std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

TEST(CheckTemplates, HoldThePlaceholdersTheirWritersSet) {
  // Turns a number into its placeholder, 13 into `#L13#`, and takes names that don't follow this
  // pattern as they are. The result is a set, so the order in which a row lists its numbers has no
  // meaning.
  auto labels = [](std::initializer_list<int> numbers, std::initializer_list<const char*> others = {}) {
    std::set<QString> out;
    for (int n : numbers) out.insert(QStringLiteral("#L%1#").arg(n));
    for (const char* o : others) out.insert(QString::fromLatin1(o));
    return out;
  };
  struct Expected {
    const char* section;
    const char* file;
    std::set<QString> placeholders;
  };
  // An empty set, as for `InsHyouRockKentoTitle`, states that the template holds nothing to set.
  // It is still listed so that its file name is checked in both directions.
  const Expected expected[] = {
      {"InsAnchorKouzai", "WrdAnchorKouzai.doc", labels({1, 13, 6, 9, 11, 12, 14, 15, 16, 17, 18, 20, 23, 24, 21, 33, 22, 34, 3, 7, 10})},
      {"InsAnchorTyou", "WrdAnchorTyou.doc", labels({13, 1, 5, 6, 9, 10, 11, 12, 14, 16, 17, 18, 19})},
      {"InsAnchorTeityaku", "WrdAnchorTeityaku.doc", labels({13, 1, 5, 6, 9, 10, 11, 12, 14, 16, 17, 18, 19})},
      {"InsAnchorNagasa", "WrdAnchorNagasa.doc", labels({22, 23, 25, 26})},
      {"InsAnchorKento2", "WrdAnchorKento2.doc",
       labels({6, 7, 8, 32, 33, 9, 10, 11, 12, 14, 15, 22, 25, 16, 17, 18, 19, 20, 34, 26, 24, 35})},
      {"InsAnchorKekka2", "WrdAnchorKekka2.doc", labels({13, 50, 51, 29, 28, 27, 30, 31, 35, 36, 37, 38, 39}, {"#LTus#", "#LTys#"})},
      {"InsAnchorBKento2", "WrdAnchorBKento2.doc", labels({70, 12, 10, 11, 14, 15, 22, 25, 16, 17, 18, 19, 20, 34, 26, 24, 41})},
      {"InsHyouRockKentoTitle", "WrdHyouRockKentoTitle.doc", {}},
      {"InsHyouRockKentoGaikei", "WrdHyouRockKentoGaikei.doc", labels({1, 2, 3, 31, 32})},
      {"InsHyouRockKentoHaiti", "WrdHyouRockKentoHaiti.doc", labels({1, 2, 3, 4}, {"#LKoumoku#", "#LKigou#", "#LTani#"})},
      {"InsHyouRockKentoKouzai1", "WrdHyouRockKentoKouzai1.doc", labels({1, 2, 3})},
      {"InsHyouRockKentoKouzai2", "WrdHyouRockKentoKouzai2.doc", labels({1, 2, 3, 4})},
      {"InsHyouRockKentoTeityaku1", "WrdHyouRockKentoTeityaku1.doc", labels({1, 2, 3, 4, 5, 6})},
      {"InsHyouRockKentoTeityaku2", "WrdHyouRockKentoTeityaku2.doc", labels({1, 2, 3, 4, 5})},
      {"InsHyouRockKentoTeigen1", "WrdHyouRockKentoTeigen1.doc", labels({1, 2})},
      {"InsHyouRockKentoTeigen2", "WrdHyouRockKentoTeigen2.doc", labels({1})},
      {"InsHyouRockKentoHakonuki", "WrdHyouRockKentoHakonuki.doc", labels({1})},
      {"InsHyouRockKentoJiban", "WrdHyouRockKentoJiban.doc", labels({1})},
      {"InsHyouRockKentoJiban_q", "WrdHyouRockKentoJiban_q.doc", labels({1})},
      {"InsHyouRockKentoKekka1", "WrdHyouRockKentoKekka1.doc", labels({1, 2, 3, 4, 5, 6})},
      {"InsHyouRockKentoKekka1Soil", "WrdHyouRockKentoKekka1Soil.doc", labels({1, 2, 3, 4, 5, 6, 7, 8, 9})},
      {"InsHyouRockKentoKekka2", "WrdHyouRockKentoKekka2.doc", labels({1, 2, 3, 4, 5, 6, 7, 8})},
  };
  for (const Expected& e : expected) {
    const std::vector<QString> got = report::WordPlaceholders(e.section);
    // Comparing whole sets catches a placeholder too many as well as one missing. Order and
    // repeats are dropped in the conversion from the vector.
    EXPECT_EQ(std::set<QString>(got.begin(), got.end()), e.placeholders) << e.section;
    EXPECT_EQ(report::WordTemplateOf(e.section), e.file);
    // The way back from the file name must lead to the same section, so no two sections of this
    // table can share a template.
    EXPECT_EQ(report::SectionOfWordTemplate(e.file), e.section);
  }
}

TEST(CheckChoices, TheLengthPagesFollowTheThreeMetreStandard) {
  struct Case {
    double la1, la2, lla;
    const char* page;
  };
  // `InsAnchorTeityaku` is expected where both bond lengths are below 3.00 and `lla` reaches 3.00.
  // Each row with `InsAnchorTyou` breaks one of these: `la1` at exactly 3.00, `la2` at 3.01, `lla`
  // at 2.99, and an `lla` without value.
  const Case cases[] = {{2.10, 1.20, 3.00, "InsAnchorTeityaku"}, {0.23, 0.20, 4.50, "InsAnchorTeityaku"},
                        {3.00, 1.20, 3.00, "InsAnchorTyou"},     {2.10, 3.01, 3.10, "InsAnchorTyou"},
                        {2.10, 1.20, 2.99, "InsAnchorTyou"},     {2.10, 1.20, kNoValue, "InsAnchorTyou"}};
  for (const Case& c : cases) EXPECT_EQ(checks::AnchorLengthPage(c.la1, c.la2, c.lla), c.page) << c.la1 << " " << c.la2 << " " << c.lla;
  EXPECT_TRUE(checks::DrawsAnchorNagasa(4.5, 6));
  EXPECT_TRUE(checks::DrawsAnchorNagasa(kNoValue, kNoValue));  // an unset length counts as not 0
  // A zero in either of the two lengths is enough to drop the page.
  EXPECT_FALSE(checks::DrawsAnchorNagasa(0, 6));
  EXPECT_FALSE(checks::DrawsAnchorNagasa(4.5, 0));
}

// The blocks of the rock-bolt table and where each stands under the title.
TEST(CheckChoices, TheRockBoltTableHasTheBlocksOfItsCaseAndMethod) {
  using B = checks::RockBlock;
  using Blocks = std::vector<B>;
  const std::string t = "InsHyouRockKento";
  // Puts the common prefix in front, so the rows below name only what differs between the blocks.
  auto b = [&](const char* block, int offset) { return B{t + block, offset}; };
  struct Case {
    const char* what;
    bool free;
    int16_t kentouType, kouhouType;
    Blocks blocks;
  };
  // An offset is the sum of the room the blocks above take. In the free case the title takes 660
  // and `Gaikei` 900, so `Haiti` stands at 1560. Changing one block's height moves each later
  // offset of its row. In the RT frame `Kekka1` follows `Hakonuki` by 600, where `Jiban` follows
  // it by 300 in the other rows. `Kekka1Soil` has no `Jiban_q` after it because it carries the
  // bearing value itself, in `L_7`.
  const Case cases[] = {
      {"free case 15", true, 0, kKouhouFukituke,
       {b("Title", 0), b("Gaikei", 660), b("Haiti", 1560), b("Kouzai2", 2760), b("Teityaku2", 3960), b("Hakonuki", 5460),
        b("Jiban", 5760), b("Kekka2", 6360), b("Jiban_q", 9360)}},
      {"sprayed frame, check type 0", false, 0, kKouhouFukituke,
       {b("Title", 0), b("Haiti", 660), b("Kouzai1", 1860), b("Teityaku2", 2760), b("Teigen2", 4260), b("Hakonuki", 4560),
        b("Jiban", 4860), b("Kekka1", 5460), b("Jiban_q", 7860)}},
      {"soil-crete, check type 0", false, 0, kKouhouSoilCrete,
       {b("Title", 0), b("Haiti", 660), b("Kouzai1", 1860), b("Teityaku1", 2760), b("Teigen1", 4560), b("Jiban", 5160),
        b("Kekka1Soil", 5760)}},
      {"RT frame, check type 0: no bearing rows, their room kept", false, 0, kKouhouRTFrame,
       {b("Title", 0), b("Haiti", 660), b("Kouzai1", 1860), b("Teityaku2", 2760), b("Teigen2", 4260), b("Hakonuki", 4560),
        b("Kekka1", 5160)}},
      {"sprayed frame, check type 1", false, 1, kKouhouFukituke,
       {b("Title", 0), b("Haiti", 660), b("Kouzai2", 1860), b("Teityaku2", 3060), b("Hakonuki", 4560), b("Jiban", 4860),
        b("Kekka2", 5460), b("Jiban_q", 8460)}},
      {"soil-crete, check type 1", false, 1, kKouhouSoilCrete,
       {b("Title", 0), b("Haiti", 660), b("Kouzai2", 1860), b("Teityaku1", 3060), b("Jiban", 4860), b("Kekka2", 5460),
        b("Jiban_q", 8460)}},
  };
  for (const Case& c : cases) {
    const Blocks got = checks::RockKentoBlocks(c.free, c.kentouType, c.kouhouType);
    // The sizes must agree before the loop, which indexes both lists with the same `i`.
    ASSERT_EQ(got.size(), c.blocks.size()) << c.what;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].section, c.blocks[i].section) << c.what << " " << i;
      EXPECT_EQ(got[i].offset, c.blocks[i].offset) << c.what << " " << got[i].section;
    }
  }
}

// One section of a sample case rendered alone; its listing by placeholder.
class CheckSections : public testing::Test {
 protected:
  // Registration runs once for the whole suite, before the first test renders a section by its
  // name.
  static void SetUpTestSuite() { report::RegisterReports(); }

  using Rendered = report_test::Rendered;

  // Builds the request for a single section and hands it to the shared helper. The values come
  // back keyed by Word placeholder for the printed rendering too, which is what lets one table of
  // expectations serve both.
  Rendered Render(harness::Rendering rendering, const std::string& sample, int16_t caseNo, const std::string& section,
                  const harness::Crafting& crafting = {}, int16_t design = -1) {
    harness::RenderRequest r = report_test::SectionRequest(dir_, rendering, kSamples + sample, caseNo, section, crafting);
    r.design = design;
    return report_test::RenderSection(r);
  }

  // Takes the rendered files. It belongs to the fixture object, so each test gets its own folder,
  // and the folder is removed when the test ends.
  QTemporaryDir dir_;
};

// The values tv5calc prints for the sample cases, trimmed, in both
// renderings.
TEST_F(CheckSections, TheSampleCasesShowTheirCalculatedChecks) {
  // `sample` points to one of the file name constants above, which outlive the table.
  struct Expect {
    const std::string* sample;
    int16_t caseNo;
    const char* section;
    std::vector<std::pair<const char*, const char*>> values;
  };
  // Several values can be checked by hand. In `InsAnchorKouzai` the coefficients times the
  // strengths give the forces: 0.60 × 183 = 109.80 and 0.75 × 156 = 117.00, both above the load of
  // 12.8, hence the two `OK`. In `InsAnchorNagasa` 6.00 + 4.50 gives 10.50, and in
  // `InsHyouRockKentoKekka1` 3.00 + 2.00 gives 5.00.
  const Expect expected[] = {
      {&kSprayed, 5, "InsAnchorKouzai",
       {{"#L11#", "0.60"}, {"#L14#", "0.60"}, {"#L16#", "183"}, {"#L18#", "109.80"}, {"#L21#", "≧"}, {"#L23#", "12.8"},
        {"#L33#", "OK"}, {"#L12#", "0.75"}, {"#L20#", "117.00"}, {"#L22#", "≧"}, {"#L34#", "OK"}, {"#L6#", "PC鋼より線"},
        {"#L9#", "1S12.7"}, {"#L3#", "183"}, {"#L7#", "156"},
        {"#L10#", "以上より、このテンドンは、設計アンカー力に対して安全である。"}}},
      {&kSprayed, 5, "InsAnchorTeityaku",
       {{"#L1#", "12.8"}, {"#L10#", "222"}, {"#L11#", "0.23"}, {"#L17#", "200"}, {"#L18#", "0.20"}, {"#L19#", "4.50"}}},
      {&kSprayed, 5, "InsAnchorNagasa", {{"#L26#", "6.00"}, {"#L22#", "6.00"}, {"#L23#", "4.50"}, {"#L25#", "10.50"}}},
      {&kSprayed, 5, "InsAnchorBKento2",
       {{"#L70#", "38.98"}, {"#L12#", "2.000"}, {"#L10#", "6"}, {"#L11#", "20.00"}, {"#L14#", "PC鋼より線"}, {"#L15#", "1S12.7"},
        {"#L22#", "183"}, {"#L25#", "156"}, {"#L16#", "40.0"}, {"#L17#", "115"}, {"#L41#", "―"}}},
      {&kSprayed, 5, "InsAnchorKekka2",
       {{"#L13#", "12.8"}, {"#LTus#", "0.60・Tus"}, {"#LTys#", "0.75・Tys"}, {"#L50#", "109.80"}, {"#L51#", "117.00"},
        {"#L29#", "0.23"}, {"#L28#", "0.20"}, {"#L27#", "4.50"}, {"#L30#", "6.00"}, {"#L31#", "10.50"}, {"#L39#", "―"}}},
      {&kSprayed, 4, "InsHyouRockKentoHaiti",
       {{"#LKoumoku#", "すべり面勾配"}, {"#LKigou#", "α'"}, {"#L1#", "38.98"}, {"#L2#", "2.000"}, {"#L3#", "6"}, {"#L4#", "15.00"}}},
      {&kSprayed, 4, "InsHyouRockKentoTeigen2", {{"#L1#", "0.7"}}},
      {&kSprayed, 4, "InsHyouRockKentoHakonuki", {{"#L1#", "100"}}},
      {&kSprayed, 4, "InsHyouRockKentoJiban", {{"#L1#", "―"}}},
      {&kSprayed, 4, "InsHyouRockKentoKekka1",
       {{"#L1#", "1.20"}, {"#L2#", "1.73"}, {"#L3#", "34.3"}, {"#L4#", "3.00"}, {"#L5#", "2.00"}, {"#L6#", "5.00"}}},
      {&kSprayed, 4, "InsHyouRockKentoJiban_q", {{"#L1#", "―"}}},
      {&kSprayed, 15, "InsHyouRockKentoGaikei", {{"#L1#", "50.0"}, {"#L2#", "35.00"}, {"#L3#", "25.00"}, {"#L31#", "φ"}, {"#L32#", "°"}}},
      {&kSprayed, 15, "InsHyouRockKentoHaiti", {{"#LKoumoku#", "計画安全率"}, {"#LKigou#", "PFs"}, {"#LTani#", "―"}, {"#L1#", "1.20"}}},
      {&kSprayed, 15, "InsHyouRockKentoKouzai2", {{"#L3#", "―"}}},
      {&kSprayed, 15, "InsHyouRockKentoKekka2",
       {{"#L1#", "20.7"}, {"#L2#", "72.3"}, {"#L3#", "72.3"}, {"#L4#", "1.27"}, {"#L5#", "0.22"}}},
  };
  for (const Expect& e : expected) {
    for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
      SCOPED_TRACE(testing::Message() << "case " << e.caseNo << " " << e.section << (rendering == harness::Rendering::Word ? " word" : ""));
      const Rendered r = Render(rendering, *e.sample, e.caseNo, e.section);
      ASSERT_EQ(r.result.status, 0) << r.result.message;
      for (const auto& [placeholder, value] : e.values) {
        // Checked before `at`, which would throw on an unknown placeholder. The message lists the
        // fields that were found.
        ASSERT_EQ(r.values.count(placeholder), 1u) << placeholder << "\n" << Joined(r.result.fields);
        EXPECT_EQ(Trimmed(r.values.at(placeholder)), value) << placeholder;
      }
    }
  }
}

// Both renderings list the same texts but for the pads and dashes Word
// writes its own way.
TEST_F(CheckSections, BothRenderingsListTheSameValuesButThePairedPads) {
  // `differ` names just the placeholders whose texts are not identical, with both texts untrimmed.
  // A placeholder that is not listed must read the same in both renderings.
  struct Pair {
    int16_t caseNo;
    const char* section;
    std::map<std::string, std::pair<std::string, std::string>> differ;  // printed, Word
    harness::Crafting crafting = {};
    const std::string* sample = &kSprayed;
  };
  // Blanks count here. In `InsAnchorBKento2` Word keeps one leading blank before numbers below 10
  // (`     2.000` becomes ` 2.000`) and none before longer ones (`   183` becomes `183`). This is
  // not a general rule: `InsHyouRockKentoTeigen2` has `0.7` without a blank, and in
  // `InsAnchorKouzai` it is Word that has two blanks more. A new row needs its texts taken from
  // the section's own output.
  const Pair pairs[] = {
      {5, "InsAnchorKouzai", {{"#L23#", {"12.8", "  12.8"}}, {"#L24#", {"12.8", "  12.8"}}}},
      {5, "InsAnchorTyou", {{"#L1#", {"12.8", "  12.8"}}, {"#L12#", {"12.8", "  12.8"}}}},
      {5, "InsAnchorTeityaku", {{"#L1#", {"12.8", "  12.8"}}}},
      {5, "InsAnchorNagasa", {}},
      {5, "InsAnchorKento2", {}},
      {5, "InsAnchorKekka2", {}},
      {5, "InsAnchorKekka2", {{"#L30#", {"     ―", "―"}}, {"#L31#", {"     ―", "―"}}},
       Set({{"CDataTeityaku/LLf", "-1e308"}})},
      {5, "InsAnchorBKento2",
       {{"#L70#", {"    38.98", "38.98"}}, {"#L12#", {"     2.000", " 2.000"}}, {"#L10#", {"     6", " 6"}},
        {"#L11#", {"    20.00", "20.00"}}, {"#L22#", {"   183", "183"}}, {"#L25#", {"   156", "156"}},
        {"#L16#", {"    40.0", "40.0"}}, {"#L17#", {"   115", "115"}}, {"#L18#", {"     0.40", " 0.40"}},
        {"#L19#", {"     1.60", " 1.60"}}, {"#L20#", {"     2.5", " 2.5"}}, {"#L34#", {"   150", "150"}},
        {"#L26#", {"   100", "100"}}, {"#L24#", {"   140", "140"}}, {"#L41#", {"     ―", " ―"}}}},
      {4, "InsHyouRockKentoHaiti",
       {{"#L1#", {"    38.98", "38.98"}}, {"#L2#", {"     2.000", " 2.000"}}, {"#L3#", {"     6", " 6"}}, {"#L4#", {"    15.00", "15.00"}}}},
      {4, "InsHyouRockKentoTeigen2", {{"#L1#", {"     0.7", "0.7"}}}},
      {4, "InsHyouRockKentoJiban", {{"#L1#", {"     ―", "―"}}}},
      {4, "InsHyouRockKentoKekka1",
       {{"#L1#", {"     1.20", " 1.20"}}, {"#L2#", {"     1.73", " 1.73"}}, {"#L3#", {"    34.3", "34.3"}},
        {"#L4#", {"     3.00", " 3.00"}}, {"#L5#", {"     2.00", " 2.00"}}, {"#L6#", {"     5.00", " 5.00"}}}},
      {15, "InsHyouRockKentoGaikei", {}},
      {4, "InsHyouRockKentoKouzai1", {{"#L2#", {"   286.5", "286.5"}}, {"#L3#", {"   180", "180"}}}},
      {4, "InsHyouRockKentoTeityaku2",
       {{"#L1#", {"    19.0", "19.0"}}, {"#L2#", {"    65", "65"}}, {"#L3#", {"     0.20", " 0.20"}}, {"#L4#", {"     1.60", " 1.60"}},
        {"#L5#", {"     2.5", " 2.5"}}}},
      {4, "InsHyouRockKentoHakonuki", {{"#L1#", {"   100", "100"}}}},
      {4, "InsHyouRockKentoJiban_q", {{"#L1#", {"    31", "31"}}}, Set({{"CDataTeityaku/Jibanshiji", "1"}})},
      {15, "InsHyouRockKentoKekka2",
       {{"#L1#", {"    20.7", "20.7"}}, {"#L2#", {"    72.3", "72.3"}}, {"#L3#", {"    72.3", "72.3"}}, {"#L4#", {"     1.27", " 1.27"}},
        {"#L5#", {"     0.22", " 0.22"}}, {"#L6#", {"     3.00", " 3.00"}}, {"#L7#", {"     2.00", " 2.00"}},
        {"#L8#", {"     5.00", " 5.00"}}}},
      {15, "InsHyouRockKentoKouzai2", {{"#L2#", {"   286.5", "286.5"}}, {"#L3#", {"     ―", "―"}}, {"#L4#", {"   180", "180"}}}},
      {4, "InsHyouRockKentoTeityaku1",
       {{"#L1#", {"    19.0", "19.0"}}, {"#L2#", {"    65", "65"}}, {"#L3#", {"     0.20", " 0.20"}}, {"#L4#", {"     0.30", " 0.30"}},
        {"#L5#", {"     1.60", " 1.60"}}, {"#L6#", {"     2.5", " 2.5"}}},
       {}, &kSoilCrete},
      {4, "InsHyouRockKentoTeigen1", {{"#L1#", {"     0.7", "0.7"}}, {"#L2#", {"     0.7", "0.7"}}}, {}, &kSoilCrete},
      {4, "InsHyouRockKentoKekka1Soil",
       {{"#L1#", {"     1.20", " 1.20"}}, {"#L2#", {"     2.22", " 2.22"}}, {"#L3#", {"    36.1", "36.1"}},
        {"#L4#", {"     3.00", " 3.00"}}, {"#L8#", {"     1.00", " 1.00"}}, {"#L9#", {"     0.10", " 0.10"}},
        {"#L5#", {"     1.30", " 1.30"}}, {"#L6#", {"     4.30", " 4.30"}}, {"#L7#", {"     ―", "―"}}},
       {}, &kSoilCrete},
  };
  for (const Pair& p : pairs) {
    SCOPED_TRACE(testing::Message() << "case " << p.caseNo << " " << p.section);
    const Rendered printed = Render(harness::Rendering::Printed, *p.sample, p.caseNo, p.section, p.crafting);
    const Rendered word = Render(harness::Rendering::Word, *p.sample, p.caseNo, p.section, p.crafting);
    ASSERT_EQ(printed.result.status, 0) << printed.result.message;
    ASSERT_EQ(word.result.status, 0) << word.result.message;
    // Equal sizes together with the loop over the printed values prove that both renderings have
    // the same placeholders; the loop alone would miss one that only Word lists.
    ASSERT_EQ(printed.values.size(), word.values.size()) << Joined(printed.result.fields) << Joined(word.result.fields);
    for (const auto& [placeholder, text] : printed.values) {
      const auto d = p.differ.find(placeholder);
      if (d == p.differ.end()) {
        EXPECT_EQ(word.values.at(placeholder), text) << placeholder;
      } else {
        // For a listed pair both sides are checked, so a change of the printed text is noticed too
        // and not just a change of the difference.
        EXPECT_EQ(text, d->second.first) << placeholder;
        EXPECT_EQ(word.values.at(placeholder), d->second.second) << placeholder;
      }
    }
  }
}

// The crafted cases through both tools' path: the texts, and the reds
// the printed listing names (Word has none).
TEST_F(CheckSections, TheCraftedCasesShowTheirJudgementsAndReds) {
  // Puts the changes into the second list, so they reach the page as given: `LLa` 2.8 is shown as
  // 2.80. It is the counterpart of `Set`, whose changes still go through the calculation.
  auto after = [](std::vector<std::pair<std::string, std::string>> a) { return harness::Crafting{{}, std::move(a), -1}; };
  const harness::Crafting bearing = Set({{"CDataTeityaku/Jibanshiji", "1"}, {"CDataTeityaku/qa", "150"}});
  // The same bearing check with `senHaiti` 2, the free layout. It must turn the bearing values of
  // the anchor tables into dashes although `qa` is stored.
  const harness::Crafting bearingFree =
      Set({{"CDataTeityaku/Jibanshiji", "1"}, {"CDataTeityaku/qa", "150"}, {"CDataHaiti/senHaiti", "2"}});
  struct Case {
    const char* what;
    const std::string* sample;
    int16_t caseNo;
    harness::Crafting crafting;
    const char* section;
    std::vector<std::tuple<const char*, const char*, bool>> values;  // trimmed, red on paper
  };
  // In the first row `Tys` 15 gives 0.75 × 15 = 11.25, below the load of 12.8. The second line
  // turns to `OUT` with value and verdict in red, and the conclusion changes, while the first line
  // keeps 109.80 and `OK`. With `senTeigen` 5 the coefficients are empty; that shows as the sign
  // `－` and the failing conclusion, but not in red. The friction value 0.46631 on case 15 is the
  // tangent of the 25.00 degrees that the unchanged case shows.
  const Case cases[] = {
      {"Pt above Tas2", &kSprayed, 5, Set({{"CDataAnchor/Tys", "15"}}), "InsAnchorKouzai",
       {{"#L18#", "109.80", false}, {"#L33#", "OK", false}, {"#L20#", "11.25", true}, {"#L22#", "＜", false}, {"#L34#", "OUT", true},
        {"#L10#", "以上より、このテンドンは、設計アンカー力に対して安全を確保できない。", false}}},
      {"Pt above Tas2, the result table", &kSprayed, 5, Set({{"CDataAnchor/Tys", "15"}}), "InsAnchorKekka2",
       {{"#L50#", "109.80", false}, {"#L51#", "11.25", true}}},
      {"an anchor kind outside the table: no coefficients, no Tas, no line made", &kSprayed, 5, Set({{"CDataAnchor/senTeigen", "5"}}),
       "InsAnchorKouzai",
       {{"#L11#", "", false}, {"#L18#", "", false}, {"#L21#", "－", false},
        {"#L10#", "以上より、このテンドンは、設計アンカー力に対して安全を確保できない。", false}}},
      {"an anchor kind outside the table, the result table", &kSprayed, 5, Set({{"CDataAnchor/senTeigen", "5"}}), "InsAnchorKekka2",
       {{"#LTus#", "・Tus", false}, {"#LTys#", "・Tys", false}, {"#L50#", "", false}, {"#L51#", "", false}}},
      {"La 2.80, Lf 3.99", &kSprayed, 5, after({{"CDataTeityaku/LLa", "2.8"}, {"CDataTeityaku/LLf", "3.99"}}), "InsAnchorKekka2",
       {{"#L27#", "2.80", true}, {"#L30#", "3.99", true}}},
      {"La 10.01", &kSprayed, 5, after({{"CDataTeityaku/LLa", "10.01"}}), "InsAnchorKekka2", {{"#L27#", "10.01", true}}},
      {"tanφ on case 16", &kSprayed, 16, Set({{"CDataYokusi/senFai", "1"}}), "InsAnchorKento2",
       {{"#L32#", "tanφ", false}, {"#L33#", "―", false}, {"#L8#", "0.46631", false}, {"#L6#", "50.0", false}}},
      {"bearing with qa 150, grid layout", &kSprayed, 5, bearing, "InsAnchorKekka2", {{"#L39#", "12", false}}},
      {"bearing with qa 150, grid layout", &kSprayed, 5, bearing, "InsAnchorBKento2", {{"#L41#", "150", false}}},
      {"bearing with qa 150, free layout", &kSprayed, 5, bearingFree, "InsAnchorKekka2", {{"#L39#", "―", false}}},
      {"bearing with qa 150, free layout", &kSprayed, 5, bearingFree, "InsAnchorBKento2", {{"#L41#", "―", false}}},
      {"bearing with qa 150 on the rock bolts", &kSprayed, 4, bearing, "InsHyouRockKentoJiban", {{"#L1#", "150", false}}},
      {"bearing with qa 150 on the rock bolts", &kSprayed, 4, bearing, "InsHyouRockKentoJiban_q", {{"#L1#", "31", false}}},
      {"check type 1 on case 4", &kSprayed, 4, Set({{"CDataYokusi/KentouType", "1"}}), "InsHyouRockKentoKekka2",
       {{"#L1#", "12.1", false}, {"#L2#", "40.9", false}, {"#L3#", "42.3", false}, {"#L4#", "0.75", false}, {"#L5#", "0.13", false}}},
      {"tanφ and the shear on case 15", &kSprayed, 15, Set({{"CDataYokusi/senFai", "1"}, {"CDataRockbolt/senSendan", "1"}}),
       "InsHyouRockKentoGaikei", {{"#L31#", "tanφ", false}, {"#L32#", "―", false}, {"#L3#", "0.46631", false}}},
      {"tanφ and the shear on case 15", &kSprayed, 15, Set({{"CDataYokusi/senFai", "1"}, {"CDataRockbolt/senSendan", "1"}}),
       "InsHyouRockKentoKouzai2", {{"#L3#", "100", false}, {"#L4#", "180", false}}},
      {"soil-crete case 4", &kSoilCrete, 4, {}, "InsHyouRockKentoTeityaku1",
       {{"#L3#", "0.20", false}, {"#L4#", "0.30", false}, {"#L6#", "2.5", false}}},
      {"soil-crete case 4", &kSoilCrete, 4, {}, "InsHyouRockKentoKekka1Soil",
       {{"#L2#", "2.22", false}, {"#L3#", "36.1", false}, {"#L8#", "1.00", false}, {"#L7#", "―", false}}},
      {"soil-crete case 15", &kSoilCrete, 15, {}, "InsHyouRockKentoKekka2", {{"#L1#", "14.1", false}, {"#L4#", "0.87", false}}},
      {"trapezoid case 4", &kTrapezoid, 4, {}, "InsHyouRockKentoKekka1", {{"#L2#", "1.73", false}, {"#L3#", "34.3", false}}},
  };
  for (const Case& c : cases) {
    for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
      const bool printed = rendering == harness::Rendering::Printed;
      SCOPED_TRACE(testing::Message() << c.what << " " << c.section << (printed ? "" : " word"));
      const Rendered r = Render(rendering, *c.sample, c.caseNo, c.section, c.crafting);
      ASSERT_EQ(r.result.status, 0) << r.result.message;
      for (const auto& [placeholder, text, red] : c.values) {
        ASSERT_EQ(r.values.count(placeholder), 1u) << placeholder << "\n" << Joined(r.result.fields);
        std::string value = r.values.at(placeholder);
        // The listing appends the colour to the text itself, so it has to be found and cut off
        // before the text is compared.
        const std::size_t colour = value.find(" colour FF0000");
        // Tests both directions: a red value must carry the colour on paper, and a value marked
        // false must not. In Word neither may.
        EXPECT_EQ(colour != std::string::npos, printed && red) << placeholder << " " << value;
        if (colour != std::string::npos) value.erase(colour);
        EXPECT_EQ(Trimmed(value), text) << placeholder;
      }
    }
  }
}

// A builder's texts by their slot, with the colour.
struct Built {
  // Both maps get the same keys. The tests read them with `at`, so a slot that the builder did not
  // set fails the test instead of passing as an empty text.
  std::map<QString, std::string> text;
  std::map<QString, uint32_t> colour;
};
// If a builder adds the same slot twice, the later text and colour replace the earlier ones.
Built BySlot(const report::SectionTexts& s) {
  Built b;
  for (const report::SectionText& t : s.Items()) {
    b.text[t.slot] = t.text;
    b.colour[t.slot] = t.color;
  }
  return b;
}

// A sample case made current as the program would, for the builders
// called directly on changed stored values.
class CheckBuilders : public testing::Test {
 protected:
  // Can be called again within a test: a program already running is ended first, so the stored
  // values start afresh from the sample.
  void Open(int16_t caseNo, const std::string& sample = kSprayed) {
    if (started_) harness::EndProgram();
    harness::StartAsProgram();
    // Set before the case is prepared, so `TearDown` ends the program even when the preparation
    // fails.
    started_ = true;
    ASSERT_EQ(harness::PrepareCase("test", kSamples + sample, caseNo, {}, 2, 2), 0);
    // Set after the case is prepared, so the tests don't depend on what the sample holds. With 1
    // the result table shows `Siatu` and `KyoyouSiatu`; with 0, the limit-state report, it shows
    // `SiatuSeinou` and `KyoyouSiatuSeinou`.
    ReportSyousaType = 1;
    ChapterNo = SectionNo = SubSectionNo = 0;
  }
  // These globals outlive the fixture object, so they are put back here; otherwise the next test
  // in the process would start with the values of this one.
  void TearDown() override {
    if (started_) harness::EndProgram();
    ReportSyousaType = 0;
    KouhouType = kKouhouFukituke;
    ChapterNo = SectionNo = SubSectionNo = 0;
  }
  // Gives the data of the current case by reference. A field changed through it is what the
  // builders read on their next call, with no calculation in between.
  CNoriBase& N() { return CurNori(); }

  bool started_ = false;
};

// The tendon lines on the stored Tas and Pt: equal passes, the failing
// value and verdict red, a line with a value missing not made, and the
// conclusion safe only when both lines are made and pass.
TEST_F(CheckBuilders, TheTendonLinesJudgeTheStoredForces) {
  Open(5);
  const std::string safe = "以上より、このテンドンは、設計アンカー力に対して安全である。";
  const std::string unsafe = "以上より、このテンドンは、設計アンカー力に対して安全を確保できない。";
  struct Case {
    const char* what;
    double tas1, tas2, pt;
    const char *sign1, *verdict1, *sign2, *verdict2, *wordVerdict1;
    uint32_t colour1, colour2;
    bool safe;
  };
  // A line passes when its force reaches `Pt`, so 6.00 against 6.0 is `OK`. The two lines are
  // judged apart: 300.00 passes against 300.0 while 299.99 fails. A missing value gives neither
  // `≧` nor `＜` but the dash texts, without red, and a missing `Pt` does this to both lines. The
  // last row shows that one passing line is not enough for the good conclusion when the other was
  // not made.
  const Case cases[] = {
      {"equal passes", 6.00, 6.00, 6.0, "≧", "OK", "≧", "OK", "OK", 0, 0, true},
      {"Pt above Tas1", 6.00, 7.00, 6.1, "＜", "OUT", "≧", "OK", "OUT", kRed, 0, false},
      {"Tas1 passes, Tas2 fails", 300.00, 299.99, 300.0, "≧", "OK", "＜", "OUT", "OK", 0, kRed, false},
      {"Pt missing: no line is made", 6.00, 6.00, kNoValue, "－", "－（値なし）", "－", "－（値なし）", "－（値なし）", 0, 0, false},
      {"Tas1 missing", kNoValue, 117.00, 12.8, "－", "－（値なし）", "≧", "OK", "－（値なし）", 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The forces are written straight into the stored data, so they need not agree with the
    // strengths and coefficients of the sample. This lets each row test the judgement alone.
    N().DataAnchor().Tas1 = c.tas1;
    N().DataAnchor().Tas2 = c.tas2;
    N().DataKajyu().Pt = c.pt;
    const Built b = BySlot(checks::KouzaiTexts(Rendering::Printed));
    EXPECT_EQ(b.text.at(QStringLiteral("Label21")), c.sign1);
    EXPECT_EQ(b.text.at(QStringLiteral("Label33")), c.verdict1);
    EXPECT_EQ(b.text.at(QStringLiteral("Label22")), c.sign2);
    EXPECT_EQ(b.text.at(QStringLiteral("Label34")), c.verdict2);
    EXPECT_EQ(b.colour.at(QStringLiteral("Label33")), c.colour1);
    // The force in `Label18` shares the colour of its verdict in `Label33`, and `Label20` that of
    // `Label34`. Changing one of a pair in the builder without the other fails here.
    EXPECT_EQ(b.colour.at(QStringLiteral("Label18")), c.colour1);
    EXPECT_EQ(b.colour.at(QStringLiteral("Label34")), c.colour2);
    EXPECT_EQ(b.colour.at(QStringLiteral("Label20")), c.colour2);
    EXPECT_EQ(b.text.at(QStringLiteral("Lab1")), c.safe ? safe : unsafe);
    const Built w = BySlot(checks::KouzaiTexts(Rendering::Word));
    EXPECT_EQ(w.text.at(QStringLiteral("Label33")), c.wordVerdict1);
    EXPECT_EQ(w.text.at(QStringLiteral("Lab1")), c.safe ? safe : unsafe);
  }
}

// The reds of the result table: the tendon rows by their judgements (a
// missing value never red), the body length outside 3-10 m or below its
// bond lengths, the free length below 4 m (its dash never red), the
// bearing stress of the report's design method, the plate and q.
TEST_F(CheckBuilders, TheResultTableRedsTheFailedChecks) {
  Open(5);
  struct Case {
    const char* what;
    std::function<void(CNoriBase&)> set;
    const char* slot;
    const char* text;  // trimmed
    uint32_t colour;
  };
  // The rows stand on both sides of each limit. `Pt` 110 exceeds 109.80 and gives red, while `Pt`
  // 117 equals 117.00 and does not. `LLa` may be 10.00 but not 10.01, and `LLf` may be 4.00 but
  // not 3.99. The row with `LLa` 2.80 lowers both bond lengths below it, so that the 3 m limit
  // alone causes the red; the row with 4.00 against 4.10 does the opposite. A missing `LLa` prints
  // blanks, a missing `LLf` or `ll` a dash.
  const Case cases[] = {
      {"Tas1 below Pt", [](CNoriBase& n) { n.DataKajyu().Pt = 110; }, "Label50", "109.80", kRed},
      {"Tas2 reaches Pt", [](CNoriBase& n) { n.DataKajyu().Pt = 117; }, "Label51", "117.00", 0},
      {"Tas2 missing", [](CNoriBase& n) { n.DataAnchor().Tas2 = kNoValue; }, "Label51", "", 0},
      {"La 2.80 below 3 m", [](CNoriBase& n) { n.DataTeityaku().LLa = 2.80, n.DataTeityaku().La1 = 1.20, n.DataTeityaku().La2 = 0.90; },
       "Label27", "2.80", kRed},
      {"La 10.00", [](CNoriBase& n) { n.DataTeityaku().LLa = 10.00; }, "Label27", "10.00", 0},
      {"La 10.01", [](CNoriBase& n) { n.DataTeityaku().LLa = 10.01; }, "Label27", "10.01", kRed},
      {"La below its bond length", [](CNoriBase& n) { n.DataTeityaku().LLa = 4.00, n.DataTeityaku().La1 = 4.10; }, "Label27", "4.00", kRed},
      {"La missing", [](CNoriBase& n) { n.DataTeityaku().LLa = kNoValue; }, "Label27", "", 0},
      {"Lf 3.99", [](CNoriBase& n) { n.DataTeityaku().LLf = 3.99; }, "Label30", "3.99", kRed},
      {"Lf 4.00", [](CNoriBase& n) { n.DataTeityaku().LLf = 4.00; }, "Label30", "4.00", 0},
      {"Lf missing", [](CNoriBase& n) { n.DataTeityaku().LLf = kNoValue; }, "Label30", "―", 0},
      {"LA missing", [](CNoriBase& n) { n.DataTeityaku().ll = kNoValue; }, "Label31", "―", 0},
      {"bearing stress above its limit",
       [](CNoriBase& n) { n.DataPlate().Siatu = 9.01, n.DataPlate().KyoyouSiatu = 9.00; }, "Label36", "9.01", kRed},
      {"limit-state bearing in a limit-state report",
       [](CNoriBase& n) {
         // `Siatu` is set to 1, far from the expected text, so the row fails if the builder reads
         // the wrong pair of fields. The red comes from 7.21 against 7.20.
         ReportSyousaType = 0;
         n.DataPlate().SiatuSeinou = 7.21, n.DataPlate().KyoyouSiatuSeinou = 7.20, n.DataPlate().Siatu = 1;
       },
       "Label36", "7.21", kRed},
      {"the limit-state allowable", [](CNoriBase& n) { ReportSyousaType = 0, n.DataPlate().KyoyouSiatuSeinou = 7.20; }, "Label35", "7.20", 0},
      {"plate thinner than required", [](CNoriBase& n) { n.DataPlate().Atusa = 6, n.DataPlate().HituyouAtusa = 6.8; }, "Label38", "6", kRed},
      {"q above qa", [](CNoriBase& n) { n.DataTeityaku().Jibanshiji = 1, n.DataTeityaku().qa = 150, n.DataNoriwaku().q = 151; }, "Label39",
       "151", kRed},
      {"q equal to qa", [](CNoriBase& n) { n.DataTeityaku().Jibanshiji = 1, n.DataTeityaku().qa = 150, n.DataNoriwaku().q = 150; }, "Label39",
       "150", 0},
      {"q with the free layout",
       [](CNoriBase& n) { n.DataTeityaku().Jibanshiji = 1, n.DataTeityaku().qa = 150, n.DataNoriwaku().q = 151, n.DataHaiti().senHaiti = 2; },
       "Label39", "―", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case is opened again for each row, since the setters change the stored data and the
    // report type and would otherwise affect the rows after them.
    Open(5);
    c.set(N());
    const Built b = BySlot(checks::Kekka2Texts(Rendering::Printed));
    EXPECT_EQ(Trimmed(b.text.at(QString::fromLatin1(c.slot))), c.text);
    EXPECT_EQ(b.colour.at(QString::fromLatin1(c.slot)), c.colour);
    // Word has no colours, and the same texts but for its dashes.
    const Built w = BySlot(checks::Kekka2Texts(Rendering::Word));
    // Trimming removes the different padding, so one expected text serves for both renderings. The
    // colour is not compared for Word.
    EXPECT_EQ(Trimmed(w.text.at(QString::fromLatin1(c.slot))), c.text);
  }
}

// The texts the switches and the unset values give on the anchor tables.
TEST_F(CheckBuilders, TheAnchorTablesFollowTheirSwitches) {
  Open(16);
  CNoriBase& n = N();
  // Names centred in 28: a name of 10 characters gets 4 blanks, of 14 none.
  n.DataAnchor().Kouzai = "ＰＣ鋼より線１２３４";
  // A full-width character takes two columns. Ten of them fill 20 of the 28, leaving 8, of which 4
  // go in front; fourteen fill all 28 and leave none.
  n.DataAnchor().Kikaku = "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮ";
  Built k = BySlot(checks::Kento2Texts());
  EXPECT_EQ(k.text.at(QStringLiteral("Label14")), "    ＰＣ鋼より線１２３４");
  EXPECT_EQ(k.text.at(QStringLiteral("Label15")), "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮ");
  EXPECT_EQ(BySlot(checks::BKento2Texts(Rendering::Word)).text.at(QStringLiteral("Label14")), "    ＰＣ鋼より線１２３４");
  // The friction row.
  n.DataYokusi().senFai = 0;
  n.DataYokusi().Fai = 30;
  k = BySlot(checks::Kento2Texts());
  EXPECT_EQ(k.text.at(QStringLiteral("Label32")), " φ");
  EXPECT_EQ(k.text.at(QStringLiteral("Label33")), "°");
  EXPECT_EQ(k.text.at(QStringLiteral("Label8")), "    30.00");
  // `Fai` still holds 30, so the change of `senFai` alone must move the row to `TanFai`. The value
  // then has five decimals instead of two, and the unit becomes a dash.
  n.DataYokusi().senFai = 1;
  n.DataYokusi().TanFai = 0.4;
  k = BySlot(checks::Kento2Texts());
  EXPECT_EQ(k.text.at(QStringLiteral("Label32")), "tanφ");
  EXPECT_EQ(k.text.at(QStringLiteral("Label33")), "―");
  EXPECT_EQ(k.text.at(QStringLiteral("Label8")), "     0.40000");
  // The bearing rows: only with the check made and the anchors not freely
  // placed; an unset qa and count print five blanks.
  struct Bearing {
    int16_t jibanshiji, senHaiti;
    int32_t qa;
    const char *kento, *bKento, *bKentoWord, *kekka;
  };
  // `senHaiti` 2 gives dashes even with the check made, while 0 and 1 both show the values. The
  // last row separates two kinds of nothing: `qa` without value prints blanks, not a dash, and q
  // still shows 12 because it is stored on its own.
  const Bearing bearings[] = {{0, 0, 150, "     ―", "     ―", " ―", "     ―"},
                              {1, 2, 150, "     ―", "     ―", " ―", "     ―"},
                              {1, 0, 150, "   150", "   150", "150", "    12"},
                              {1, 1, kNoValueInt32, "     ", "     ", "     ", "    12"}};
  for (const Bearing& b : bearings) {
    SCOPED_TRACE(testing::Message() << "Jibanshiji " << b.jibanshiji << " senHaiti " << b.senHaiti << " qa " << b.qa);
    n.DataTeityaku().Jibanshiji = b.jibanshiji;
    n.DataHaiti().senHaiti = b.senHaiti;
    n.DataTeityaku().qa = b.qa;
    // Stored in all rows, including those that expect a dash, which shows that the dash comes from
    // the switches and not from a missing q.
    n.DataNoriwaku().q = 12;
    EXPECT_EQ(BySlot(checks::Kento2Texts()).text.at(QStringLiteral("Label35")), b.kento);
    EXPECT_EQ(BySlot(checks::BKento2Texts(Rendering::Printed)).text.at(QStringLiteral("Label41")), b.bKento);
    EXPECT_EQ(BySlot(checks::BKento2Texts(Rendering::Word)).text.at(QStringLiteral("Label41")), b.bKentoWord);
    EXPECT_EQ(BySlot(checks::Kekka2Texts(Rendering::Printed)).text.at(QStringLiteral("Label39")), b.kekka);
  }
  // Unset integers print five blanks, as a real without value.
  n.DataYokusi().Dansuu = kNoValueInt16;
  // The count of steps and the box-out are 16-bit fields with their own marker for no value. The
  // marker must come out as blanks and not as a number, in both renderings.
  n.DataNoriwaku().Hakonuki = kNoValueInt16;
  for (const Rendering r : {Rendering::Printed, Rendering::Word}) {
    const Built b = BySlot(checks::BKento2Texts(r));
    EXPECT_EQ(b.text.at(QStringLiteral("Label10")), "     ");
    EXPECT_EQ(b.text.at(QStringLiteral("Label26")), "     ");
  }
  EXPECT_EQ(BySlot(checks::Kento2Texts()).text.at(QStringLiteral("Label10")), "     ");
  // A kind outside the coefficient table: empty coefficients, no crash.
  n.DataAnchor().senTeigen = 5;
  // Without a coefficient the fixed part of the label remains, so the text starts with the
  // separator.
  const Built kekka = BySlot(checks::Kekka2Texts(Rendering::Printed));
  EXPECT_EQ(kekka.text.at(QStringLiteral("lblTus")), "・Tus");
  EXPECT_EQ(kekka.text.at(QStringLiteral("lblTys")), "・Tys");
  const Built kouzai = BySlot(checks::KouzaiTexts(Rendering::Printed));
  EXPECT_EQ(kouzai.text.at(QStringLiteral("Label11")), "     ");
  EXPECT_EQ(kouzai.text.at(QStringLiteral("Label15")), "     ");
}

// The rock-bolt rows: q as a whole number half to even, the bearing rows
// only with the check (Jibanshiji 1), the lengths' dashes, the shear and
// friction switches and the unset integers.
TEST_F(CheckBuilders, TheRockBoltRowsFollowTheirSwitches) {
  Open(4);
  CNoriBase& n = N();
  struct Q {
    double q;
    const char *printed, *word;
  };
  // Halves go to the even neighbour: 82.5 gives 82 and 83.5 gives 84. Rounding up would give 83
  // and 153 for the first and third rows. The rows with 152.5 and 153.5 repeat this with three
  // digits, where the printed text has one leading blank less.
  const Q qs[] = {{82.5, "    82", "82"}, {83.5, "    84", "84"}, {152.5, "   152", "152"}, {153.5, "   154", "154"},
                  {87.3, "    87", "87"}, {kNoValue, "     ", "     "}};
  // Without this switch the rows would show dashes and the rounding below could not be seen.
  n.DataTeityaku().Jibanshiji = 1;
  n.DataTeityaku().qa = 150;
  for (const Q& q : qs) {
    SCOPED_TRACE(q.q);
    n.DataNoriwaku().q = q.q;
    EXPECT_EQ(BySlot(checks::RockJibanQTexts(Rendering::Printed)).text.at(QStringLiteral("L_1")), q.printed);
    EXPECT_EQ(BySlot(checks::RockJibanQTexts(Rendering::Word)).text.at(QStringLiteral("L_1")), q.word);
    // With the second argument true, the soil-crete form of the result block, q stands in `L_7`.
    // It must read exactly as in the separate `Jiban_q` block, so both are checked with the same
    // expected texts.
    EXPECT_EQ(BySlot(checks::RockKekka1Texts(Rendering::Printed, true)).text.at(QStringLiteral("L_7")), q.printed);
    EXPECT_EQ(BySlot(checks::RockKekka1Texts(Rendering::Word, true)).text.at(QStringLiteral("L_7")), q.word);
  }
  EXPECT_EQ(BySlot(checks::RockJibanTexts(Rendering::Printed)).text.at(QStringLiteral("L_1")), "   150");
  EXPECT_EQ(BySlot(checks::RockJibanTexts(Rendering::Word)).text.at(QStringLiteral("L_1")), "150");
  // The check is still switched on here, so a `qa` without value gives blanks. The dash is kept
  // for the check not being made, which the loop below tests.
  n.DataTeityaku().qa = kNoValueInt32;
  EXPECT_EQ(BySlot(checks::RockJibanTexts(Rendering::Printed)).text.at(QStringLiteral("L_1")), "     ");
  EXPECT_EQ(BySlot(checks::RockJibanTexts(Rendering::Word)).text.at(QStringLiteral("L_1")), "     ");
  // Any other Jibanshiji: dashes whatever is stored.
  for (const int16_t off : {0, 2, -1}) {
    // Only 1 switches the check on. With 2 and -1 the test shows that the builders must not treat
    // any value other than 0 as on.
    n.DataTeityaku().Jibanshiji = off;
    n.DataTeityaku().qa = 150;
    n.DataNoriwaku().q = 82.5;
    EXPECT_EQ(BySlot(checks::RockJibanTexts(Rendering::Printed)).text.at(QStringLiteral("L_1")), "     ―") << off;
    EXPECT_EQ(BySlot(checks::RockJibanTexts(Rendering::Word)).text.at(QStringLiteral("L_1")), "―") << off;
    EXPECT_EQ(BySlot(checks::RockJibanQTexts(Rendering::Word)).text.at(QStringLiteral("L_1")), "―") << off;
    EXPECT_EQ(BySlot(checks::RockKekka1Texts(Rendering::Printed, true)).text.at(QStringLiteral("L_7")), "     ―") << off;
  }
  // Lf without value: dashes in Lf and LA, while an unset La prints blanks.
  n.DataTeityaku().LLf = kNoValue;
  n.DataTeityaku().ll = kNoValue;
  n.DataTeityaku().LLa = kNoValue;
  // The three length slots are the same in both forms of this block, so one set of expectations is
  // used for the soil-crete form and the other.
  for (const bool soil : {false, true}) {
    const Built k1 = BySlot(checks::RockKekka1Texts(Rendering::Printed, soil));
    EXPECT_EQ(k1.text.at(QStringLiteral("L_4")), "     ");
    EXPECT_EQ(k1.text.at(QStringLiteral("L_5")), "     ―");
    EXPECT_EQ(k1.text.at(QStringLiteral("L_6")), "     ―");
    EXPECT_EQ(BySlot(checks::RockKekka1Texts(Rendering::Word, soil)).text.at(QStringLiteral("L_5")), "―");
  }
  // This block has the lengths in `L_6` to `L_8`, not in `L_4` to `L_6` as above. The rule is the
  // same: blanks for a missing La, dashes for Lf and LA.
  const Built k2 = BySlot(checks::RockKekka2Texts(Rendering::Word));
  EXPECT_EQ(k2.text.at(QStringLiteral("L_6")), "     ");
  EXPECT_EQ(k2.text.at(QStringLiteral("L_7")), "―");
  EXPECT_EQ(k2.text.at(QStringLiteral("L_8")), "―");
  // The shear, and the friction of the outline.
  n.DataRockbolt().senSendan = 0;
  EXPECT_EQ(BySlot(checks::RockKouzaiTexts(Rendering::Printed, true)).text.at(QStringLiteral("L_3")), "     ―");
  EXPECT_EQ(BySlot(checks::RockKouzaiTexts(Rendering::Word, true)).text.at(QStringLiteral("L_3")), "―");
  // The switch and the value are separate fields. With `senSendan` 0 the row is a dash; with 1 it
  // shows the stored `KyoyouSendan`.
  n.DataRockbolt().senSendan = 1;
  n.DataRockbolt().KyoyouSendan = 100;
  EXPECT_EQ(BySlot(checks::RockKouzaiTexts(Rendering::Word, true)).text.at(QStringLiteral("L_3")), "100");
  n.DataYokusi().senFai = 1;
  n.DataYokusi().TanFai = 0.57735;
  Built g = BySlot(checks::RockGaikeiTexts());
  EXPECT_EQ(g.text.at(QStringLiteral("L_3")), "     0.57735");
  EXPECT_EQ(g.text.at(QStringLiteral("L_31")), "tanφ");
  EXPECT_EQ(g.text.at(QStringLiteral("L_32")), "―");
  // Switching back must bring the angle with two decimals, its own label and the degree sign,
  // although `TanFai` is still stored.
  n.DataYokusi().senFai = 0;
  n.DataYokusi().Fai = 30;
  g = BySlot(checks::RockGaikeiTexts());
  EXPECT_EQ(g.text.at(QStringLiteral("L_3")), "    30.00");
  EXPECT_EQ(g.text.at(QStringLiteral("L_31")), " φ");
  EXPECT_EQ(g.text.at(QStringLiteral("L_32")), "°");
  // Unset integers on the layout and box-out rows: five blanks.
  n.DataYokusi().Dansuu = kNoValueInt16;
  n.DataNoriwaku().Hakonuki = kNoValueInt16;
  for (const Rendering r : {Rendering::Printed, Rendering::Word}) {
    EXPECT_EQ(BySlot(checks::RockHaitiTexts(r)).text.at(QStringLiteral("L_3")), "     ");
    EXPECT_EQ(BySlot(checks::RockHakonukiTexts(r)).text.at(QStringLiteral("L_1")), "     ");
  }
}

// With the engine too old (state 3) each writer opens its template and
// sets nothing; no heading is counted.
TEST_F(CheckBuilders, AnOldEngineLeavesTheTemplatesAndTheCountersAlone) {
  report::RegisterReports();
  report::RegisterCompiledForms();
  // The writers look for their templates below the program folder, so it must be set before the
  // first of them runs.
  shell::SetProgramFolder(QStringLiteral(TARVO_PROGRAM_DIR));
  Open(5);
  docout_fixture::RecordingHost host;
  std::vector<const char*> all(std::begin(kAnchorSections), std::end(kAnchorSections));
  all.insert(all.end(), std::begin(kRockSections), std::end(kRockSections));
  for (const char* section : all) {
    // A new output for each section, so that the text read below comes from this section's
    // template alone.
    docout::WordPrintOut old;
    // Must be set before `WordStart`, so that the output already counts as too old when it starts.
    old.Settings.engineVersion = 8;
    old.WordStart();
    // The counters start at 1 and not at 0, so that both an increase and a reset by a writer would
    // show.
    ChapterNo = SectionNo = SubSectionNo = 1;
    const report::SectionEntry* entry = report::FindSection(section);
    ASSERT_NE(entry, nullptr) << section;
    entry->writer(old, 0);
    EXPECT_EQ(ChapterNo, 1) << section;
    EXPECT_EQ(SectionNo, 1) << section;
    ASSERT_NE(old.CurrentSection(), nullptr) << section;
    EXPECT_EQ(old.FormName().find(report::WordTemplateOf(section)) != std::string::npos, true) << section;
    const std::string text = old.CurrentSection()->PlainText();
    // Each placeholder must still stand in the text. For `InsHyouRockKentoTitle` there is none, so
    // there the test rests on the template name and the counters.
    for (const QString& p : report::WordPlaceholders(section))
      EXPECT_NE(text.find(p.toStdString()), std::string::npos) << section << " " << p.toStdString();
  }
}

// The rock-bolt table of a scenario assembled as its sequencers will: the
// blocks at their offsets on paper, and in Word the title and every block
// joined (LastDelete) into one table. Argument: 0 the free case, 1 check
// type 0 with the method of the case, 2 the RT frame set here, the
// program offering no combined case of it.
int16_t Method(int32_t scenario) { return scenario == 2 ? static_cast<int16_t>(kKouhouRTFrame) : KouhouType; }
// Reads the current case, so a case must be open when this is called. Whether the case is free
// comes from that case and not from the scenario; the scenario matters only when it is 2, where it
// replaces the method.
std::vector<checks::RockBlock> Blocks(int32_t scenario) {
  return checks::RockKentoBlocks(MainModule2::IsCurFreeCase(), CurNori().DataYokusi().KentouType, Method(scenario));
}

// The page is started once, and then the blocks are placed from the same top, each at its own
// offset. None depends on where the one before it ended, so the table closes without gaps only if
// the offsets match the heights of the blocks.
void DrawRockTable(SeqArgs& a, int32_t scenario) {
  StartsPage(a);
  for (const checks::RockBlock& b : Blocks(scenario)) {
    // The texts are filled in before the block is drawn. A section without a `fill` is drawn as it
    // stands.
    if (const report::SectionEntry* e = report::FindSection(b.section); e && e->fill) e->fill(0);
    Draw(a, QString::fromStdString(b.section), AtTopPlus(a, b.offset));
  }
}

// Here the order of the blocks alone makes the table; the offsets are not used. `LastDelete` must
// follow each writer, because what it removes would otherwise stand between this block and the
// next and keep them as separate tables.
void WriteRockTable(docout::WordPrintOut& out, int32_t scenario) {
  for (const checks::RockBlock& b : Blocks(scenario)) {
    report::FindSection(b.section)->writer(out, 0);
    out.LastDelete();
  }
}

TEST_F(CheckSections, TheRockBoltTableJoinsItsBlocksUnderTheTitle) {
  // Registers the pair of functions under two names, one for paper and one for Word, with an
  // argument from 0 to 2. The requests below find them by these names.
  report::RegisterChapter("DrawRockTableProof", "WrdRockTableProof", DrawRockTable, WriteRockTable, {"scenario", 0, 2});
  struct Scenario {
    const std::string* sample;
    int16_t caseNo;
    int32_t scenario;
    std::vector<std::string> firstCells;  // of the Word table's rows, trimmed
  };
  // An empty string is a row whose first cell has no text, such as the three rows under `配置計画`,
  // whose block has four values. The free case lacks the two safety factor rows and has the
  // outline and stress rows instead. The last scenario uses the sprayed sample with the method
  // replaced, so it differs from the second one by the two missing bearing rows.
  const Scenario scenarios[] = {
      {&kSprayed, 15, 0,
       {"項　　　　　　　　　目", "外形", "", "", "配置計画", "", "", "", "鋼材", "", "", "", "定着", "", "", "", "",
        "箱抜き径", "地盤の許容支持力", "計　算　結　果", "項　　　　　　　　　目", "設計荷重", "鋼材のせん断応力度", "鋼材の引張応力度",
        "地山とグラウトの必要付着長", "グラウトと鋼材の必要付着長", "不動地山の有効定着長", "締付余長＋枠高＋移動土塊の有効定着長",
        "ロックボルト長", "地盤の支持力"}},
      {&kSprayed, 4, 1,
       {"項　　　　　　　　　目", "配置計画", "", "", "", "鋼材", "", "", "定着", "", "", "", "", "ロックボルト引張力の低減係数",
        "箱抜き径", "地盤の許容支持力", "計　算　結　果", "項　　　　　　　　　目", "計画安全率", "補強後の安全率", "設計荷重",
        "不動地山の有効定着長", "締付余長＋枠高＋移動土塊の有効定着長", "ロックボルト長", "地盤の支持力"}},
      {&kSoilCrete, 4, 1,
       {"項　　　　　　　　　目", "配置計画", "", "", "", "鋼材", "", "", "定着", "", "", "", "", "",
        "ロックボルト引張力の低減係数", "のり面の低減係数", "地盤の許容支持力", "計　算　結　果", "項　　　　　　　　　目", "計画安全率",
        "補強後の安全率", "設計荷重", "不動地山の有効定着長", "移動土塊の有効定着長", "締付余長", "締付余長＋枠高＋移動土塊の有効定着長",
        "ロックボルト長", "地盤の支持力"}},
      {&kSprayed, 4, 2,
       {"項　　　　　　　　　目", "配置計画", "", "", "", "鋼材", "", "", "定着", "", "", "", "", "ロックボルト引張力の低減係数",
        "箱抜き径", "計　算　結　果", "項　　　　　　　　　目", "計画安全率", "補強後の安全率", "設計荷重", "不動地山の有効定着長",
        "締付余長＋枠高＋移動土塊の有効定着長", "ロックボルト長"}},
  };
  for (const Scenario& s : scenarios) {
    SCOPED_TRACE(testing::Message() << *s.sample << " case " << s.caseNo << " scenario " << s.scenario);
    // One request serves for both renderings. After the printed run only the rendering, the name
    // and the output file are changed, so the case and the scenario stay the same.
    harness::RenderRequest r;
    r.document = kSamples + *s.sample;
    r.caseNo = s.caseNo;
    r.target = harness::Target::Chapter;
    r.argument = s.scenario;
    r.programFolder = TARVO_PROGRAM_DIR;
    r.rendering = harness::Rendering::Printed;
    r.name = "DrawRockTableProof";
    r.out = QDir(dir_.path()).filePath(QStringLiteral("rock%1.pdf").arg(s.scenario)).toStdString();
    const harness::RenderResult printed = harness::Render(r);
    ASSERT_EQ(printed.status, 0) << printed.message;
    EXPECT_EQ(printed.pages, 1);
    // One block under the other, each at its offset below the title, all
    // scaled alike.
    std::vector<std::pair<std::string, int>> drawn;
    for (const std::string& line : printed.plan) {
      const std::size_t at = line.find(" at ");
      const std::size_t form = line.find("InsHyouRockKento");
      if (form == std::string::npos || at == std::string::npos) continue;
      // Keeps the name of the block and the second number after ` at `, its height on the page.
      // From `InsHyouRockKentoHaiti at 100, 760` it would take the name and 760.
      drawn.emplace_back(line.substr(form, at - form), std::stoi(line.substr(line.find(", ", at) + 2)));
    }
    // The blocks are worked out again from the opened case, because `Blocks` reads the current
    // one. The program is ended before the Word run, which prepares the case for itself.
    const std::vector<checks::RockBlock> blocks = [&] {
      harness::StartAsProgram();
      EXPECT_EQ(harness::PrepareCase("test", r.document, s.caseNo, {}, 2, 2), 0);
      std::vector<checks::RockBlock> b = Blocks(s.scenario);
      harness::EndProgram();
      return b;
    }();
    ASSERT_EQ(drawn.size(), blocks.size()) << Joined(printed.plan);
    // The scale is taken from the drawing itself: the distance from the first block to the last,
    // divided by the last offset, as the title stands at 0. The test therefore holds for any print
    // scale, but needs the title to be the first line found.
    const double scale = static_cast<double>(drawn.back().second - drawn.front().second) / blocks.back().offset;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      EXPECT_EQ(drawn[i].first, blocks[i].section);
      // Each position is rounded to a whole number on its own, and the scale comes from two
      // rounded ones, so a difference of up to 2 is allowed.
      EXPECT_NEAR(drawn[i].second - drawn.front().second, scale * blocks[i].offset, 2) << blocks[i].section;
    }
    r.rendering = harness::Rendering::Word;
    r.name = "WrdRockTableProof";
    r.out = QDir(dir_.path()).filePath(QStringLiteral("rock%1.docx").arg(s.scenario)).toStdString();
    const harness::RenderResult word = harness::Render(r);
    ASSERT_EQ(word.status, 0) << word.message;
    std::unique_ptr<word::Document> doc = word::Document::Open(r.out);
    ASSERT_NE(doc, nullptr);
    const std::vector<word::Table> tables = doc->Tables();
    // A single block that failed to join would leave a second table here.
    ASSERT_EQ(tables.size(), 1u) << doc->PlainText();
    std::vector<std::string> firstCells;
    // Rows and columns count from 1 in this interface, so the last row is included.
    for (int row = 1; row <= tables[0].Rows(); ++row) firstCells.push_back(Trimmed(tables[0].CellText(row, 1)));
    EXPECT_EQ(firstCells, s.firstCells);
    // The caption above the table, and nothing after it but the closing
    // paragraph every body ends with.
    const std::vector<pugi::xml_node> body = doc->Blocks();
    std::size_t table = 0;
    while (table < body.size() && std::string(body[table].name()) != "w:tbl") ++table;
    ASSERT_LT(table, body.size());
    // The table itself counts as one, so at most one block may follow it. An empty paragraph left
    // by a writer would raise the number to 3.
    EXPECT_LE(body.size() - table, 2u);
    const std::string text = doc->PlainText();
    EXPECT_NE(text.find("ロックボルトの検討"), std::string::npos);
    // A `#` left anywhere would mean that a writer did not set one of its placeholders.
    EXPECT_EQ(text.find('#'), std::string::npos) << text;
  }
}

}  // namespace

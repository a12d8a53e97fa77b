// The rock-bolt chapters rendered alone through the harness: which forms
// each sequencer draws for a case, on which page and at which height, the
// templates, breaks and joins its Word twin writes in the same order, and
// the choices both ask; the forms of a page never overlap; the sample
// cases read back from the printed PDF with tv5calc's values.
#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "core/common/no_value.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/harness/case_run.h"
#include "report/harness/render.h"
#include "report/print/engine/form.h"
#include "report/report_registration.h"
#include "report/sections/compiled_forms.h"
#include "report/sections/compiler/section_layout.h"
#include "report/sections/registry.h"
#include "report/stability/rockbolt_seq_choices.h"
#include "tests/report/office_tools.h"
#include "tests/report/report_test_util.h"

namespace {

using Strings = std::vector<std::string>;

// Joined from two string literals at compile time, so the macro must expand to a quoted path. It
// is a std::string because Render appends the sample's file name to it with +.
const std::string kSamples = TARVO_TEST_DATA_DIR "/samples/";
const char* const kSprayed = "method0-sprayed-frame.tv5";
const char* const kSoil = "method1-soil-crete.tv5";
// The harness composes on A4: its WidthRatio.
const double kRatio = 11906 / report::kTemplatePageWidth * 0.985;
// The Top of the harness's script, in page twips.
const int kHarnessTop = 509;

// Each pair names a field as class/field, such as "CDataYokusi/KentouType", and gives its value as
// text, numbers included. The remaining two members of the crafting stay empty and -1.
harness::Crafting Set(std::vector<std::pair<std::string, std::string>> before) { return {std::move(before), {}, -1}; }

// Where a form stands, with Top the height of the first form at Top.
struct At {
  // The kind decides both the formula and the tolerance in Check. Top, Raw and TopPlusRaw must
  // match to the twip, Scaled and ScaledFromTop may be off by 1, and TopPlus by 4.
  enum Kind {
    Top,          // Top itself
    Scaled,       // WidthRatio x n
    TopPlus,      // Top + WidthRatio x n, a running position from Top
    ScaledFromTop,  // WidthRatio x (Top + n), the design-load steps
    Raw,          // n page twips from the paper's top edge
    TopPlusRaw,   // Top + n page twips, the soil-crete sheets
  };
  Kind kind = Top;
  // In template units for the three scaled kinds and in page twips for the two raw ones; Top
  // ignores it.
  double n = 0;
};
const At kTop{At::Top, 0};
// These one-letter helpers keep the plan tables readable. S, TP and FT differ in where the ratio
// applies: S(200) is ratio x 200, TP(200) is Top + ratio x 200, and FT(200) is ratio x (Top +
// 200), which scales Top as well.
At S(double n) { return {At::Scaled, n}; }
At TP(double n) { return {At::TopPlus, n}; }
At FT(double n) { return {At::ScaledFromTop, n}; }
At Raw(double n) { return {At::Raw, n}; }
At TR(double n) { return {At::TopPlusRaw, n}; }

// One expected form. Check compares by index, so the entries must stand in the order the sequencer
// draws them, across pages too.
struct Placed {
  int page;
  std::string form;
  At at;
};

// One row of a test: a sample case, the fields to change in it, and what both renderings must then
// produce. With printed and word both empty, the row demands that the chapter draws and writes
// nothing.
struct Plan {
  std::string what, sample;
  int16_t caseNo;
  std::string chapter;  // "NAME" or "NAME(ARG)"
  harness::Crafting crafting;
  std::vector<Placed> printed;
  Strings word;  // templates by name, "page break", "LastDelete"
};

// The observed side of Placed. The horizontal position is read but not kept, as these tests
// compare heights only.
struct PlacedLine {
  int page = 0;
  std::string form;
  int y = 0;
};

// Turns the harness's listing into forms with their page and height. Lines of another shape are
// skipped, so the callers see placed forms alone.
std::vector<PlacedLine> Parse(const Strings& plan) {
  std::vector<PlacedLine> out;
  for (const std::string& l : plan) {
    int page = 0, x = 0, y = 0;
    char form[96] = {};
    // For example "page 2 InsRockTyou at 340, 509" gives page 2, "InsRockTyou" and y 509. All four
    // fields must convert for the line to count. The width 95 leaves room for the terminating zero
    // in the 96-byte buffer.
    if (std::sscanf(l.c_str(), "page %d %95s at %d, %d", &page, form, &x, &y) == 4) out.push_back({page, form, y});
  }
  return out;
}

// The Word template a printed form's section is written with, where the
// names differ but for the case of letters.
std::string WordTemplateOf(const std::string& form) {
  static const std::map<std::string, std::string> twins = {
      {"InsSekkeiRockTitle", "WrdMidashi1.doc"},
      {"InsAnchorANorikeijyou", "WrdAnchorANoriKeijyou.doc"},
      {"InsAnchorANorikeijyouW", "WrdAnchorANoriKeijyouW.doc"},
      {"InsAnchorBNorikeijyou", "WrdAnchorBNoriKeijyou.doc"},
      {"InsAnchorBNorikeijyouW", "WrdAnchorBNoriKeijyouW.doc"},
      {"InsRHiki_Sime_Tan_PFsNo", "WrdRHiki_Sime_Tan_PFsNO.doc"}};
  // The exceptions must be looked up first, since the general rule below would give them a name
  // with other letters or, for the title, another word altogether.
  if (const auto t = twins.find(form); t != twins.end()) return t->second;
  // Drops the three letters "Ins": "InsRockNagasa" becomes "WrdRockNagasa.doc". A name shorter
  // than three characters would make substr throw.
  return "Wrd" + form.substr(3) + ".doc";
}

// Fixture for the tests that render. Its Check is the common path of the plan tables: render to
// PDF, compare pages and heights, render to Word, compare the steps, then tie the two outputs
// together.
class RockboltSequencers : public testing::Test {
 protected:
  // Runs once before the first test of this fixture, not before each. The plain TEST on the
  // choices further down does not get it and calls only the choice functions.
  static void SetUpTestSuite() { report::RegisterReports(); }

  // The output goes into this test's own folder under the name given. Check passes the same two
  // names for each plan, so the files there belong to the plan rendered last.
  harness::RenderResult Render(harness::Rendering rendering, const std::string& sample, int16_t caseNo,
                               const std::string& chapter, const harness::Crafting& crafting, const char* out) {
    return harness::Render(report_test::ChapterRequest(dir_, rendering, kSamples + sample, caseNo, chapter, crafting, out));
  }

  // The ASSERT macros return from this function only, not from the test that called it. A plan
  // that fails early therefore does not keep the loops in the tests from checking the plans after
  // it.
  void Check(const Plan& p) {
    SCOPED_TRACE(p.what);
    const harness::RenderResult printed = Render(harness::Rendering::Printed, p.sample, p.caseNo, p.chapter, p.crafting, "s.pdf");
    ASSERT_EQ(printed.status, 0) << printed.message;
    // Attached to the failure messages, so that one wrong height is shown together with the whole
    // placement it belongs to.
    std::string listing;
    for (const std::string& l : printed.plan) listing += l + "\n";
    const std::vector<PlacedLine> placed = Parse(printed.plan);
    // Must stop here on a mismatch, because the loops below use one index for both lists.
    ASSERT_EQ(placed.size(), p.printed.size()) << listing;
    // A step alone measures from the harness script's Top.
    int top = p.printed.empty() || p.printed[0].at.kind == At::Top ? -1 : kHarnessTop;
    // When the plan opens with a form at Top, that form's printed height becomes the reference,
    // and later forms marked Top must stand at the same height. The reinforcing path, for
    // instance, has one on each of pages 2, 3 and 4. When the plan opens otherwise, the harness's
    // 509 is already set and stays.
    for (std::size_t i = 0; i < placed.size(); ++i)
      if (p.printed[i].at.kind == At::Top && top < 0) top = placed[i].y;
    for (std::size_t i = 0; i < placed.size(); ++i) {
      const Placed& e = p.printed[i];
      EXPECT_EQ(placed[i].page, e.page) << listing;
      EXPECT_EQ(placed[i].form, e.form) << listing;
      // Scaled and Raw are measured from the paper's edge and need no reference height; the other
      // four kinds would compare against nonsense if it were still -1.
      if (e.at.kind != At::Scaled && e.at.kind != At::Raw) {
        ASSERT_GE(top, 0) << "no form at Top to measure from";
      }
      const int y = placed[i].y;
      // With Top at 509, TR(3100) must be exactly 3609, while TP(660) is 509 plus the scaled 660
      // with room for the rounding that has piled up over the earlier blocks.
      switch (e.at.kind) {
        case At::Top: EXPECT_EQ(y, top) << listing; break;
        case At::Scaled: EXPECT_NEAR(y, kRatio * e.at.n, 1.0) << listing; break;
        // A running position rounds at each step.
        case At::TopPlus: EXPECT_NEAR(y, top + kRatio * e.at.n, 4.0) << listing; break;
        case At::ScaledFromTop: EXPECT_NEAR(y, kRatio * (top + e.at.n), 1.0) << listing; break;
        case At::Raw: EXPECT_EQ(y, e.at.n) << listing; break;
        case At::TopPlusRaw: EXPECT_EQ(y, top + e.at.n) << listing; break;
      }
    }

    // Same sample, case, chapter and crafting as the print above, so a difference between the two
    // plans comes from the rendering and not from the input.
    const harness::RenderResult word = Render(harness::Rendering::Word, p.sample, p.caseNo, p.chapter, p.crafting, "s.docx");
    ASSERT_EQ(word.status, 0) << word.message;
    Strings steps, templates;
    for (const std::string& l : word.plan) {
      // A line opening a template starts with "template ", nine characters that are cut off so the
      // expected lists can hold bare file names. Other steps, such as "page break" and
      // "LastDelete", keep their text.
      const bool opened = l.rfind("template ", 0) == 0;
      steps.push_back(opened ? l.substr(9) : l);
      if (opened) templates.push_back(l.substr(9));
    }
    // Compares the whole order, so a join or a break in the wrong place fails even when the right
    // templates are written.
    EXPECT_EQ(steps, p.word);
    // One section for one form, the reinforcing path's InsRockTyou and
    // InsRockTyou1_2 written as WrdRockTyou1_2 alone.
    Strings twins;
    // Built from the forms actually printed, not from the plan, so this ties one rendering to the
    // other even if both expected lists of a row were edited alike.
    for (std::size_t i = 0; i < placed.size(); ++i) {
      // Skipped only when the very next form is InsRockTyou1_2. On the design-load path
      // InsRockTyou is followed by InsRockTyouSendan or InsRockTyou2 and keeps a template of its
      // own.
      if (placed[i].form == "InsRockTyou" && i + 1 < placed.size() && placed[i + 1].form == "InsRockTyou1_2") continue;
      twins.push_back(WordTemplateOf(placed[i].form));
    }
    EXPECT_EQ(templates, twins);
  }

  // GoogleTest builds a new fixture for each test, so each one gets a fresh folder, which is
  // removed with its files when the test ends.
  QTemporaryDir dir_;
};

// The rock-bolt check table: each block at its running position below the
// title; the soil-crete method without check type ends with its results;
// the free case adds the outline. (No sample offers a rock-bolt case under
// the RT frame: its rows are the check table's choice, tested there.) Word joins every block but the title of
// the free case and the results, and joins once more where the method has
// no box-out row.
TEST_F(RockboltSequencers, TheCheckTableStacksItsBlocksAndJoinsThemInWord) {
  // Each offset is the sum of the block heights above it: title 660, then Haiti 1200 gives 1860,
  // then Kouzai1 900 gives 2760. In the free case the outline adds 900 below the title, so every
  // later block stands 900 lower than in the sprayed row: 1860 becomes 2760 and 8460 becomes 9360.
  // The rows with argument -1 start on page 2, the one with 0 stays on page 1.
  const Plan plans[] = {
      {"soil-crete, check type 0", kSoil, 4, "DrawHyouRockKento(-1)", Set({{"CDataYokusi/KentouType", "0"}}),
       {{2, "InsHyouRockKentoTitle", kTop},
        {2, "InsHyouRockKentoHaiti", TP(660)},
        {2, "InsHyouRockKentoKouzai1", TP(1860)},
        {2, "InsHyouRockKentoTeityaku1", TP(2760)},
        {2, "InsHyouRockKentoTeigen1", TP(4560)},
        {2, "InsHyouRockKentoJiban", TP(5160)},
        {2, "InsHyouRockKentoKekka1Soil", TP(5760)}},
       {"WrdHyouRockKentoTitle.doc", "LastDelete", "WrdHyouRockKentoHaiti.doc", "LastDelete",
        "WrdHyouRockKentoKouzai1.doc", "LastDelete", "WrdHyouRockKentoTeityaku1.doc", "LastDelete",
        "WrdHyouRockKentoTeigen1.doc", "LastDelete", "LastDelete", "WrdHyouRockKentoJiban.doc", "LastDelete",
        "WrdHyouRockKentoKekka1Soil.doc"}},
      {"sprayed frame, check type 1, on the current page", kSprayed, 4, "DrawHyouRockKento(0)",
       Set({{"CDataYokusi/KentouType", "1"}}),
       {{1, "InsHyouRockKentoTitle", kTop},
        {1, "InsHyouRockKentoHaiti", TP(660)},
        {1, "InsHyouRockKentoKouzai2", TP(1860)},
        {1, "InsHyouRockKentoTeityaku2", TP(3060)},
        {1, "InsHyouRockKentoHakonuki", TP(4560)},
        {1, "InsHyouRockKentoJiban", TP(4860)},
        {1, "InsHyouRockKentoKekka2", TP(5460)},
        {1, "InsHyouRockKentoJiban_q", TP(8460)}},
       {"WrdHyouRockKentoTitle.doc", "LastDelete", "WrdHyouRockKentoHaiti.doc", "LastDelete",
        "WrdHyouRockKentoKouzai2.doc", "LastDelete", "WrdHyouRockKentoTeityaku2.doc", "LastDelete",
        "WrdHyouRockKentoHakonuki.doc", "LastDelete", "WrdHyouRockKentoJiban.doc", "LastDelete",
        "WrdHyouRockKentoKekka2.doc", "WrdHyouRockKentoJiban_q.doc", "LastDelete"}},
      {"free shape", kSprayed, 15, "DrawHyouRockKento(-1)", {},
       {{2, "InsHyouRockKentoTitle", kTop},
        {2, "InsHyouRockKentoGaikei", TP(660)},
        {2, "InsHyouRockKentoHaiti", TP(1560)},
        {2, "InsHyouRockKentoKouzai2", TP(2760)},
        {2, "InsHyouRockKentoTeityaku2", TP(3960)},
        {2, "InsHyouRockKentoHakonuki", TP(5460)},
        {2, "InsHyouRockKentoJiban", TP(5760)},
        {2, "InsHyouRockKentoKekka2", TP(6360)},
        {2, "InsHyouRockKentoJiban_q", TP(9360)}},
       {"WrdHyouRockKentoTitle.doc", "WrdHyouRockKentoGaikei.doc", "LastDelete", "WrdHyouRockKentoHaiti.doc",
        "LastDelete", "WrdHyouRockKentoKouzai2.doc", "LastDelete", "WrdHyouRockKentoTeityaku2.doc", "LastDelete",
        "WrdHyouRockKentoHakonuki.doc", "LastDelete", "WrdHyouRockKentoJiban.doc", "LastDelete",
        "WrdHyouRockKentoKekka2.doc", "WrdHyouRockKentoJiban_q.doc", "LastDelete"}},
  };
  for (const Plan& p : plans) Check(p);
}

// The first page of the single-stage cases and their two stability pages:
// the shape by the first case test that holds, its surcharge variant, the
// summary row at the height that goes with it; the slice table with the
// back-calculation page below it by how the strengths are fixed.
TEST_F(RockboltSequencers, TheSingleStagePagesFollowTheCaseShape) {
  // Both fields are set, the option and a load, so that the surcharge variants are chosen whatever
  // the sample holds. The rows without it rely on the sample's own values.
  const harness::Crafting surcharge = Set({{"CDataTikei/JyousaiOption", "1"}, {"CDataTikei/JyousaiKajyuu", "10"}});
  const char* front = "BranchRocboltModule.DrawNoriKeijyou";
  const char* kekka = "BranchRocboltModule.DrawSSAKekka";
  // The title and the shape have fixed places; only the summary row moves with the shape. For
  // wedge B it stands at 10500, and at 10800 with the surcharge variant.
  auto frontPage = [](const char* shape, double s) {
    return std::vector<Placed>{{1, "InsHeiyouHyouDai", kTop}, {1, shape, S(2300)}, {1, "InsAnchorBSSA", S(s)}};
  };
  auto frontWord = [](const char* shape) { return Strings{"WrdHeiyouHyouDai.doc", shape, "WrdAnchorBSSA.doc"}; };
  // The two rows for back-calculated tanφ differ only in C, 1.6 against 1.7, and yet take
  // different pages. They pin both sides of the limit for this case, so changing either number may
  // move it across. The back-calculation page stands at 7200 under each slice table, whichever
  // shape the table is for.
  const Plan plans[] = {
      {"wedge B", kSprayed, 8, front, {}, frontPage("InsAnchorBNorikeijyou", 10500), frontWord("WrdAnchorBNoriKeijyou.doc")},
      {"wedge B, surcharge", kSprayed, 8, front, surcharge, frontPage("InsAnchorBNorikeijyouW", 10800),
       frontWord("WrdAnchorBNoriKeijyouW.doc")},
      {"wedge A", kSprayed, 6, front, {}, frontPage("InsAnchorANorikeijyou", 10100), frontWord("WrdAnchorANoriKeijyou.doc")},
      {"wedge A, surcharge", kSprayed, 6, front, surcharge, frontPage("InsAnchorANorikeijyouW", 10400),
       frontWord("WrdAnchorANoriKeijyouW.doc")},
      {"upper slope", kSprayed, 19, front, {}, frontPage("InsHoukaiHeiyouJyobuSyamen", 9600),
       frontWord("WrdHoukaiHeiyouJyobuSyamen.doc")},
      {"upper slope, surcharge", kSprayed, 19, front, surcharge, frontPage("InsHoukaiHeiyouJyobuSyamenW", 10400),
       frontWord("WrdHoukaiHeiyouJyobuSyamenW.doc")},
      {"straight line", kSprayed, 4, front, {}, frontPage("InsAnchorSHoukai", 9800), frontWord("WrdAnchorSHoukai.doc")},
      {"straight line, surcharge", kSprayed, 4, front, surcharge, frontPage("InsAnchorSHoukaiW", 10000),
       frontWord("WrdAnchorSHoukaiW.doc")},
      {"anchor case 9 as wedge B", kSprayed, 9, front, {}, frontPage("InsAnchorBNorikeijyou", 10500),
       frontWord("WrdAnchorBNoriKeijyou.doc")},
      // The four back-calculation pages, below the slice table.
      {"Fs computed", kSprayed, 4, kekka, Set({{"CDataYokusi/senFs", "0"}}),
       {{2, "InsAnchorSSSAKekka", kTop}, {2, "InsAnchorBSSAKekkaOFF", S(7200)}},
       {"WrdAnchorSSSAKekka.doc", "WrdAnchorBSSAKekkaOFF.doc"}},
      {"C back-calculated", kSprayed, 6, kekka, Set({{"CDataYokusi/senCFai", "1"}}),
       {{2, "InsAnchorASSAKekka", kTop}, {2, "InsAnchorBSSAKekkaON_C", S(7200)}},
       {"WrdAnchorASSAKekka.doc", "WrdAnchorBSSAKekkaON_C.doc"}},
      {"tanφ back-calculated, C from the thickness", kSprayed, 4, kekka,
       Set({{"CDataYokusi/senCFai", "0"}, {"CDataYokusi/C", "1.6"}}),
       {{2, "InsAnchorSSSAKekka", kTop}, {2, "InsAnchorBSSAKekkaON_Fai1", S(7200)}},
       {"WrdAnchorSSSAKekka.doc", "WrdAnchorBSSAKekkaON_Fai1.doc"}},
      {"tanφ back-calculated, C as entered", kSprayed, 4, kekka,
       Set({{"CDataYokusi/senCFai", "0"}, {"CDataYokusi/C", "1.7"}}),
       {{2, "InsAnchorSSSAKekka", kTop}, {2, "InsAnchorBSSAKekkaON_Fai2", S(7200)}},
       {"WrdAnchorSSSAKekka.doc", "WrdAnchorBSSAKekkaON_Fai2.doc"}},
      {"wedge B slices", kSprayed, 8, kekka, {}, {{2, "InsAnchorBSSAKekka", kTop}, {2, "InsAnchorBSSAKekkaON_C", S(7200)}},
       {"WrdAnchorBSSAKekka.doc", "WrdAnchorBSSAKekkaON_C.doc"}},
      {"upper slope slices", kSprayed, 18, kekka, {},
       {{2, "InsAnchorJyobuSSAKekka", kTop}, {2, "InsAnchorBSSAKekkaON_C", S(7200)}},
       {"WrdAnchorJyobuSSAKekka.doc", "WrdAnchorBSSAKekkaON_C.doc"}},
      {"planned slope, upper slope", kSprayed, 19, "BranchRocboltModule.DrawSSACalc", {},
       {{2, "InsAnchorJyobuSSACalc", kTop}}, {"WrdAnchorJyobuSSACalc.doc"}},
      {"planned slope, wedge A", kSprayed, 7, "BranchRocboltModule.DrawSSACalc", {}, {{2, "InsAnchorASSACalc", kTop}},
       {"WrdAnchorASSACalc.doc"}},
  };
  for (const Plan& p : plans) Check(p);
}

// The design-load chapter: the free case's steps follow one another by
// their heights, without a φ or tanφ page for another senFai; the other
// cases' chapter is nothing, not even a page, for check type 0. Word's
// break before the chapter follows the first section the harness writes.
TEST_F(RockboltSequencers, TheDesignLoadStepsAdvanceTheirRunningPosition) {
  // The distances are again sums of heights: the first step starts at 200, a φ or tanφ step takes
  // 2400 and the ΔPr step 2600, giving 200, 2600 and 5200. With senFai 2 the first of these drops
  // out, and the tensile-force page moves up to 200 + 2600 = 2800. Here Top is scaled along with
  // the offset, hence FT and not TP.
  const Plan plans[] = {
      {"free case, senFai 0", kSprayed, 15, "DrawSekkeiRock", Set({{"CDataYokusi/senFai", "0"}}),
       {{1, "InsSekkeiRockTitle", kTop},
        {1, "InsSekkeiRockFai", FT(200)},
        {1, "InsSekkeiRockS_DeltaPr", FT(2600)},
        {1, "InsRHiki_Sime_Fai_PFsNO", FT(5200)}},
       {"WrdMidashi1.doc", "WrdSekkeiRockFai.doc", "WrdSekkeiRockS_DeltaPr.doc", "WrdRHiki_Sime_Fai_PFsNO.doc"}},
      {"free case, senFai 1", kSprayed, 15, "DrawSekkeiRock", Set({{"CDataYokusi/senFai", "1"}}),
       {{1, "InsSekkeiRockTitle", kTop},
        {1, "InsSekkeiRockTan", FT(200)},
        {1, "InsSekkeiRockS_DeltaPr", FT(2600)},
        {1, "InsRHiki_Sime_Tan_PFsNo", FT(5200)}},
       {"WrdMidashi1.doc", "WrdSekkeiRockTan.doc", "WrdSekkeiRockS_DeltaPr.doc", "WrdRHiki_Sime_Tan_PFsNO.doc"}},
      {"free case, senFai 2", kSprayed, 15, "DrawSekkeiRock", Set({{"CDataYokusi/senFai", "2"}}),
       {{1, "InsSekkeiRockTitle", kTop},
        {1, "InsSekkeiRockS_DeltaPr", FT(200)},
        {1, "InsRHiki_Sime_Tan_PFsNo", FT(2800)}},
       {"WrdMidashi1.doc", "WrdSekkeiRockS_DeltaPr.doc", "WrdRHiki_Sime_Tan_PFsNO.doc"}},
      {"free case, senYokusi 3", kSprayed, 15, "DrawSekkeiRock",
       Set({{"CDataYokusi/senFai", "0"}, {"CDataYokusi/senYokusi", "3"}}),
       {{1, "InsSekkeiRockTitle", kTop}, {1, "InsSekkeiRockFai", FT(200)}, {1, "InsSekkeiRockS_DeltaPr", FT(2600)}},
       {"WrdMidashi1.doc", "WrdSekkeiRockFai.doc", "WrdSekkeiRockS_DeltaPr.doc"}},
      {"check type 0", kSprayed, 4, "DrawSekkeiRockKentou", Set({{"CDataYokusi/KentouType", "0"}}), {}, {}},
      {"check type 1", kSprayed, 4, "DrawSekkeiRockKentou", Set({{"CDataYokusi/KentouType", "1"}}),
       {{2, "InsSekkeiRockTitle", kTop}, {2, "InsSekkeiRockS", FT(200)}, {2, "InsRHiki_Sime_Fai_PFsNO", FT(2800)}},
       {"WrdMidashi1.doc", "page break", "WrdSekkeiRockS.doc", "WrdRHiki_Sime_Fai_PFsNO.doc"}},
      {"check type outside its values", kSprayed, 6, "DrawSekkeiRockKentou",
       Set({{"CDataYokusi/KentouType", "7"}, {"CDataYokusi/senYokusi", "0"}, {"CDataYokusi/senAnzen", "1"}}),
       {{2, "InsSekkeiRockTitle", kTop}, {2, "InsSekkeiRockS", FT(200)}, {2, "InsRHikitome_PFsYES", FT(2800)}},
       {"WrdMidashi1.doc", "page break", "WrdSekkeiRockS.doc", "WrdRHikitome_PFsYES.doc"}},
      // A step alone, from r = Top.
      {"the ΔPr step", kSprayed, 15, "DrawSekkeiRockDeltaPr", {}, {{1, "InsSekkeiRockS_DeltaPr", FT(0)}},
       {"WrdSekkeiRockS_DeltaPr.doc"}},
      {"the page step", kSprayed, 4, "DrawSekkeiRockSPage", {}, {{1, "InsSekkeiRockS", FT(0)}}, {"WrdSekkeiRockS.doc"}},
  };
  for (const Plan& p : plans) Check(p);
}

// The eight tensile-force pages by senYokusi × senFai × senAnzen, and
// none for another senYokusi, in both renderings.
TEST_F(RockboltSequencers, TheTensileForcePageFollowsTheRestrainingFunction) {
  struct Row {
    // The values are text because Set takes text. A null form means that no page is expected.
    const char *senYokusi, *senFai, *senAnzen, *form;
  };
  // senYokusi 0 and 1 have two forms each and 2 has four, one for each pair of the other switches.
  // The last two rows take a value above and one below that range.
  const Row rows[] = {
      {"0", "0", "1", "InsRHikitome_PFsYES"},      {"0", "1", "0", "InsRHikitome_PFsNO"},
      {"1", "1", "0", "InsRSimetuke_Tan"},         {"1", "0", "1", "InsRSimetuke_Fai"},
      {"2", "1", "1", "InsRHiki_Sime_Tan_PFsYES"}, {"2", "1", "0", "InsRHiki_Sime_Tan_PFsNo"},
      {"2", "0", "1", "InsRHiki_Sime_Fai_PFsYES"}, {"2", "0", "0", "InsRHiki_Sime_Fai_PFsNO"},
      {"3", "0", "0", nullptr},                    {"-1", "1", "1", nullptr},
  };
  for (const Row& r : rows) {
    // All three switches are set in each row, so the sample's own choices cannot decide which form
    // comes out.
    const harness::Crafting c =
        Set({{"CDataYokusi/senYokusi", r.senYokusi}, {"CDataYokusi/senFai", r.senFai}, {"CDataYokusi/senAnzen", r.senAnzen}});
    // Both lists start empty and stay so for a null form; Check then requires that neither
    // rendering produces anything.
    Plan p{std::string("senYokusi ") + r.senYokusi + ", senFai " + r.senFai + ", senAnzen " + r.senAnzen,
           kSprayed, 4, "DrawRYokusi", c, {}, {}};
    if (r.form) {
      // The page is drawn alone here, so it starts at distance 0 and is measured from the
      // harness's Top instead of from a title.
      p.printed = {{1, r.form, FT(0)}};
      // The lookup is needed and not just a changed prefix: InsRHiki_Sime_Tan_PFsNo is written as
      // WrdRHiki_Sime_Tan_PFsNO.doc, with a capital O.
      p.word = {WordTemplateOf(r.form)};
    }
    Check(p);
  }
}

// The rock-bolt check chapter: the design-load path with its shear and
// length pages, the reinforcing path at its page-twip heights, the
// soil-crete sheets stacked by the heights they report.
TEST_F(RockboltSequencers, TheCheckChapterTakesItsPathsPages) {
  // The shear page takes 1500, so InsRockTyou2 moves from 4500 to 6000 and InsRockNagasa from
  // 10200 to 11700. On the soil-crete path the third sheet depends on μ: 3_2 is 3700 high and puts
  // sheet 4 at 6800, 3_1 is 3100 high and puts it at 6200. Each "page break" in the Word lists
  // stands where the printed page number goes up.
  const Plan plans[] = {
      {"check type 1, shear", kSprayed, 4, "DrawRockTyou",
       Set({{"CDataYokusi/KentouType", "1"}, {"CDataRockbolt/senSendan", "1"}}),
       {{2, "InsRockTyou", kTop}, {2, "InsRockTyouSendan", S(4500)}, {2, "InsRockTyou2", S(6000)},
        {2, "InsRockNagasa", S(11700)}},
       {"WrdRockTyou.doc", "WrdRockTyouSendan.doc", "WrdRockTyou2.doc", "WrdRockNagasa.doc"}},
      {"check type 1, no shear, no free length", kSprayed, 4, "DrawRockTyou",
       Set({{"CDataYokusi/KentouType", "1"}, {"CDataRockbolt/senSendan", "0"}, {"CDataTeityaku/LLf", "0"}}),
       {{2, "InsRockTyou", kTop}, {2, "InsRockTyou2", S(4500)}}, {"WrdRockTyou.doc", "WrdRockTyou2.doc"}},
      {"free shape", kSprayed, 15, "DrawRockTyou", Set({{"CDataRockbolt/senSendan", "0"}}),
       {{2, "InsRockTyou", kTop}, {2, "InsRockTyou2", S(4500)}, {2, "InsRockNagasa", S(10200)}},
       {"WrdRockTyou.doc", "WrdRockTyou2.doc", "WrdRockNagasa.doc"}},
      {"reinforcing members", kSprayed, 4, "DrawRockTyou", Set({{"CDataYokusi/KentouType", "0"}}),
       {{2, "InsRockTyou", kTop}, {2, "InsRockTyou1_2", Raw(4900)}, {2, "InsRockFutyaku", Raw(5800)},
        {3, "InsRockHokyouzai", kTop}, {3, "InsRockHippari", Raw(10700)}, {4, "InsRockHokyougoFs", kTop}},
       {"WrdRockTyou1_2.doc", "WrdRockFutyaku.doc", "page break", "WrdRockHokyouzai.doc", "WrdRockHippari.doc",
        "page break", "WrdRockHokyougoFs.doc"}},
      {"soil-crete, μ 0.9", kSoil, 4, "DrawRockTyou", Set({{"CDataYokusi/KentouType", "0"}, {"CDataYokusi/myu", "0.9"}}),
       {{2, "InsSoilRock1", kTop}, {3, "InsSoilRock2", kTop}, {3, "InsSoilRock3_2", TR(3100)},
        {3, "InsSoilRock4", TR(6800)}, {4, "InsRockHokyougoFs", kTop}},
       {"WrdSoilRock1.doc", "page break", "WrdSoilRock2.doc", "WrdSoilRock3_2.doc", "WrdSoilRock4.doc", "page break",
        "WrdRockHokyougoFs.doc"}},
      {"soil-crete, μ 1", kSoil, 4, "DrawRockTyou", Set({{"CDataYokusi/KentouType", "0"}, {"CDataYokusi/myu", "1"}}),
       {{2, "InsSoilRock1", kTop}, {3, "InsSoilRock2", kTop}, {3, "InsSoilRock3_1", TR(3100)},
        {3, "InsSoilRock4", TR(6200)}, {4, "InsRockHokyougoFs", kTop}},
       {"WrdSoilRock1.doc", "page break", "WrdSoilRock2.doc", "WrdSoilRock3_1.doc", "WrdSoilRock4.doc", "page break",
        "WrdRockHokyougoFs.doc"}},
      {"soil-crete, check type 1", kSoil, 4, "DrawRockTyou",
       Set({{"CDataYokusi/KentouType", "1"}, {"CDataRockbolt/senSendan", "0"}}),
       {{2, "InsRockTyou", kTop}, {2, "InsRockTyou2", S(4500)}, {2, "InsRockNagasa", S(10200)}},
       {"WrdRockTyou.doc", "WrdRockTyou2.doc", "WrdRockNagasa.doc"}},
      // The trapezoid frame's reports are the sprayed frame's.
      {"trapezoid frame", "method4-trapezoid-frame.tv5", 4, "DrawRockTyou", Set({{"CDataYokusi/KentouType", "0"}}),
       {{2, "InsRockTyou", kTop}, {2, "InsRockTyou1_2", Raw(4900)}, {2, "InsRockFutyaku", Raw(5800)},
        {3, "InsRockHokyouzai", kTop}, {3, "InsRockHippari", Raw(10700)}, {4, "InsRockHokyougoFs", kTop}},
       {"WrdRockTyou1_2.doc", "WrdRockFutyaku.doc", "page break", "WrdRockHokyouzai.doc", "WrdRockHippari.doc",
        "page break", "WrdRockHokyougoFs.doc"}},
  };
  for (const Plan& p : plans) Check(p);
}

// The choices both renderings share, where the harness cannot reach them:
// the case tests' "any other" row, the design-load lists of switches
// outside their values, Word's methods without a reinforcing chapter and
// its lengths compared through their texts.
TEST(RockboltSeqChoices, TheOtherRowsAndTheWordDifferences) {
  using rockbolt_seq::FrontPage;
  // The second argument picks the surcharge variant: 0 gives the plain form, while 1 and also -1
  // give the one ending in W. A case number that no test matches, down to the lowest 16-bit value,
  // falls through to the straight-line shape.
  EXPECT_EQ(rockbolt_seq::SingleStageFrontPage(11, 0), (FrontPage{"InsAnchorANorikeijyou", 10100}));
  EXPECT_EQ(rockbolt_seq::SingleStageFrontPage(14, 1), (FrontPage{"InsAnchorBNorikeijyouW", 10800}));
  EXPECT_EQ(rockbolt_seq::SingleStageFrontPage(18, 0), (FrontPage{"InsHoukaiHeiyouJyobuSyamen", 9600}));
  EXPECT_EQ(rockbolt_seq::SingleStageFrontPage(16, -1), (FrontPage{"InsAnchorSHoukaiW", 10000}));
  EXPECT_EQ(rockbolt_seq::SingleStageFrontPage(-32768, 0), (FrontPage{"InsAnchorSHoukai", 9800}));
  EXPECT_EQ(rockbolt_seq::ExistingSlopePage(0), "InsAnchorSSSAKekka");
  EXPECT_EQ(rockbolt_seq::PlannedSlopePage(13), "InsAnchorBSSACalc");

  // Values outside the known ones leave out the steps they would have chosen, but the title and
  // the ΔPr step remain.
  EXPECT_EQ(rockbolt_seq::FreeDesignLoadSections(-32768, 7, 0), (Strings{"InsSekkeiRockTitle", "InsSekkeiRockS_DeltaPr"}));
  // A check type outside its values still gets its sections; the expectation after this one shows
  // that 0 empties the list. The chapter test covers the same rule through the harness with type
  // 7.
  EXPECT_EQ(rockbolt_seq::CheckTypeDesignLoadSections(-32768, 2, 1, 1),
            (Strings{"InsSekkeiRockTitle", "InsSekkeiRockS", "InsRHiki_Sime_Tan_PFsYES"}));
  EXPECT_TRUE(rockbolt_seq::CheckTypeDesignLoadSections(0, 2, 1, 1).empty());

  struct Case {
    const char* what;
    // Filled by position in the table below, where the row names tell the later places: the fifth
    // value is La, the sixth Lf and the seventh μ. A new member in the middle would shift the rows
    // without a word.
    rockbolt::ChapterFacts facts;
    Strings printed, word;
  };
  // Shared by the two frames that take the reinforcing path. The Word list of the RT frame is this
  // one without its first entry, because InsRockTyou and InsRockTyou1_2 are written there as one
  // template.
  const Strings reinforcing = {"InsRockTyou", "InsRockTyou1_2", "InsRockFutyaku", "InsRockHokyouzai", "InsRockHippari",
                               "InsRockHokyougoFs"};
  // kNoValue is treated as an ordinary number in these choices: an unset La is not 0, so
  // InsRockNagasa is still drawn, and an unset μ takes InsSoilRock3_2, the sheet that 0.9 gets and
  // 1 does not.
  const Case cases[] = {
      {"easy shelf: the printed path, nothing in Word", {4, 0, 2, 0, 3, 2, 0.7}, reinforcing, {}},
      {"RT frame", {4, 0, 5, 0, 3, 2, 0.7}, reinforcing, Strings(reinforcing.begin() + 1, reinforcing.end())},
      {"unset La counts as not 0", {4, 1, 0, 0, kNoValue, 2, 0.7}, {"InsRockTyou", "InsRockTyou2", "InsRockNagasa"},
       {"InsRockTyou", "InsRockTyou2", "InsRockNagasa"}},
      {"Lf 0", {15, 0, 0, 1, 3, 0, 0.7}, {"InsRockTyou", "InsRockTyouSendan", "InsRockTyou2"},
       {"InsRockTyou", "InsRockTyouSendan", "InsRockTyou2"}},
      {"unset μ takes the other sheet", {4, 0, 1, 0, 3, 2, kNoValue},
       {"InsSoilRock1", "InsSoilRock2", "InsSoilRock3_2", "InsSoilRock4", "InsRockHokyougoFs"},
       {"InsSoilRock1", "InsSoilRock2", "InsSoilRock3_2", "InsSoilRock4", "InsRockHokyougoFs"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The flag selects the rendering: false asks for the printed list, true for Word's.
    EXPECT_EQ(rockbolt_seq::RockTyouSections(c.facts, false), c.printed);
    EXPECT_EQ(rockbolt_seq::RockTyouSections(c.facts, true), c.word);
  }
}

// The forms of one page never overlap and stay within the paper's body,
// in every chapter on the sample's rock-bolt cases.
TEST_F(RockboltSequencers, TheFormsOfAPageNeverOverlap) {
  // The lowest edge of each compiled form in template units, by name. It comes from the form's
  // controls, and is scaled to page twips only when a placed form is measured.
  std::map<std::string, int> heights;
  for (const sections::PrintModel& m : sections::ReadModelText(report::CompiledModelText())) {
    int bottom = 0;
    // For a line, height is taken as the vertical position of its other end and not as an extent:
    // a line with top 300 and height 900 reaches 900, whereas another control with the same
    // numbers reaches 1200. The larger end counts, so a line drawn upwards is measured correctly
    // too.
    for (const sections::ModelControl& c : m.controls)
      bottom = std::max(bottom, c.kind == sections::ModelControl::Kind::Line ? std::max(c.top, c.height) : c.top + c.height);
    heights[m.name.toStdString()] = bottom;
  }
  struct Run {
    const char* sample;
    int16_t caseNo;
    const char* chapter;
    harness::Crafting crafting;
  };
  // Forces the design-load path with its shear page, the fuller stack of that chapter; the runs
  // with empty crafting keep whatever the sample has chosen.
  const harness::Crafting typed = Set({{"CDataYokusi/KentouType", "1"}, {"CDataRockbolt/senSendan", "1"}});
  const harness::Crafting surcharge = Set({{"CDataTikei/JyousaiOption", "1"}, {"CDataTikei/JyousaiKajyuu", "10"}});
  std::vector<Run> runs;
  // Four chapters on four cases, each run three times: the sprayed sample as it is, the same with
  // the typed switches, and the soil-crete sample. That makes 48 runs.
  for (const char* chapter : {"DrawHyouRockKento(-1)", "BranchRocboltModule.DrawSSAKekka", "DrawRockTyou", "DrawSekkeiRockKentou"})
    for (int16_t n : {4, 6, 8, 19}) {
      runs.push_back({kSprayed, n, chapter, {}});
      runs.push_back({kSprayed, n, chapter, typed});
      runs.push_back({kSoil, n, chapter, {}});
    }
  // Eight more runs, with and without surcharge, since the variant changes both the shape's form
  // and the place of the summary row below it.
  for (int16_t n : {4, 6, 8, 19}) {
    runs.push_back({kSprayed, n, "BranchRocboltModule.DrawNoriKeijyou", {}});
    runs.push_back({kSprayed, n, "BranchRocboltModule.DrawNoriKeijyou", surcharge});
  }
  for (const char* chapter : {"DrawHyouRockKento(-1)", "DrawRockTyou", "DrawSekkeiRock"})
    runs.push_back({kSprayed, 15, chapter, {}});
  // These switches lead to the tanφ step and to InsRHiki_Sime_Tan_PFsYES, so the stack is checked
  // with that pair as well as with the sample's own.
  runs.push_back({kSprayed, 15, "DrawSekkeiRock", Set({{"CDataYokusi/senFai", "1"}, {"CDataYokusi/senYokusi", "2"},
                                                       {"CDataYokusi/senAnzen", "1"}})});
  for (const Run& run : runs) {
    SCOPED_TRACE(testing::Message() << run.sample << " case " << run.caseNo << " " << run.chapter);
    const harness::RenderResult r = Render(harness::Rendering::Printed, run.sample, run.caseNo, run.chapter, run.crafting, "o.pdf");
    ASSERT_EQ(r.status, 0) << r.message;
    // Nested pairs so that the default ordering sorts by top edge first, then by bottom edge and
    // name.
    std::map<int, std::vector<std::pair<int, std::pair<int, std::string>>>> pages;  // page -> top, bottom, form
    for (const PlacedLine& l : Parse(r.plan)) {
      const auto h = heights.find(l.form);
      // A printed form with no entry among the compiled ones must stop the test here, before the
      // iterator is used.
      ASSERT_NE(h, heights.end()) << l.form;
      // The height is scaled with the same ratio as the positions and rounded once, then added to
      // the printed top to give the bottom edge in page twips.
      pages[l.page].push_back({l.y, {l.y + static_cast<int>(std::lround(h->second * kRatio)), l.form}});
    }
    for (auto& [page, spans] : pages) {
      // Once sorted by top edge, comparing neighbours is enough: if each form ends before the next
      // begins, no two forms further apart can overlap either.
      std::sort(spans.begin(), spans.end());
      // Touching is allowed: a form ending at 1100 may be followed by one starting at 1100, but
      // not by one starting at 1099.
      for (std::size_t i = 1; i < spans.size(); ++i)
        EXPECT_LE(spans[i - 1].second.first, spans[i].first)
            << "page " << page << ": " << spans[i - 1].second.second << " over " << spans[i].second.second;
      // A4 is 16838 twips high, so forms must end by 16338. When the neighbours do not overlap,
      // the last form is also the one reaching lowest. A page enters the map only with a form in
      // it, so back() has something to return.
      EXPECT_LE(spans.back().second.first, 16838 - 500) << "page " << page << ": " << spans.back().second.second;
    }
  }
}

// The sample cases' chapters in the printed PDF: the values tv5calc
// prints, no placeholder left.
TEST_F(RockboltSequencers, TheSampleChaptersReadBackWithTheirValues) {
  // Reading the PDF back needs this outside program; without it the test counts as skipped, not as
  // failed.
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  struct Sample {
    const char* sample;
    int16_t caseNo;
    const char* chapter;
  };
  const Sample samples[] = {
      {kSprayed, 4, "DrawHyouRockKento(-1)"}, {kSprayed, 15, "DrawHyouRockKento(-1)"}, {kSoil, 6, "DrawHyouRockKento(-1)"},
      {kSprayed, 8, "BranchRocboltModule.DrawNoriKeijyou"}, {kSprayed, 6, "BranchRocboltModule.DrawSSAKekka"},
      {kSprayed, 19, "BranchRocboltModule.DrawSSACalc"},    {kSprayed, 15, "DrawSekkeiRock"},
      {kSprayed, 4, "DrawRockTyou"},                        {kSoil, 8, "DrawRockTyou"},
  };
  for (const Sample& s : samples) {
    SCOPED_TRACE(std::string(s.sample) + " case " + std::to_string(s.caseNo) + " " + s.chapter);
    // The values as tv5calc computes them for the case.
    harness::StartAsProgram();
    ASSERT_EQ(harness::PrepareCase("test", kSamples + s.sample, s.caseNo, {}, 2, 2), 0);
    // A reference into the current case, like k below, so it is good only while that case is
    // loaded. The values are turned into strings before the program is ended.
    const CDataYokusi& y = CurNori().DataYokusi();
    // Formats with a fixed number of decimals, as the forms show them: 1.2 with two decimals is
    // "1.20". An unset value gives an empty string, which the loop at the end passes over.
    auto fixed = [](double v, int d) { return v == kNoValue ? QString() : QString::number(v, 'f', d); };
    const CDataKajyu& k = CurNori().DataKajyu();
    const std::string chapter = s.chapter;
    std::vector<QString> values = {fixed(y.PFs, 2)};
    // Picks two figures that the chapter is expected to show. DrawSSA is searched for anywhere in
    // the name because those chapters carry a module prefix; DrawNoriKeijyou matches none of the
    // tests and takes the final branch.
    if (chapter.rfind("DrawHyouRockKento", 0) == 0) values = {fixed(k.Pt, 1), fixed(CurNori().DataTeityaku().LLa, 2)};
    else if (chapter == "DrawSekkeiRock") values = {fixed(y.PFs, 2), fixed(k.Pt, 1)};
    else if (chapter == "DrawRockTyou") values = {fixed(y.Pt, 1), fixed(y.HokyougoFs, 2)};
    else if (chapter.find("DrawSSA") != std::string::npos) values = {fixed(y.C, 1), fixed(y.TanFai, 5)};
    else values = {fixed(y.PFs, 2), fixed(y.Pr, 1)};
    // The case is no longer needed, as only the strings are used from here on. The rendering that
    // follows is given the sample and case number afresh and not the state prepared above.
    harness::EndProgram();
    const harness::RenderResult r = Render(harness::Rendering::Printed, s.sample, s.caseNo, s.chapter, {}, "r.pdf");
    ASSERT_EQ(r.status, 0) << r.message;
    const QString text = office_tools::PdfText(QDir(dir_.path()).filePath(QStringLiteral("r.pdf")));
    // Placeholders are written between # signs, so a single one left in the text means that some
    // field was never filled.
    EXPECT_FALSE(text.contains(QLatin1Char('#'))) << text.toStdString();
    for (const QString& v : values) {
      // Skips unset values: an empty string is contained in any text, so testing it would pass
      // without showing anything.
      if (!v.isEmpty()) {
        EXPECT_TRUE(text.contains(v)) << v.toStdString() << "\n" << text.toStdString();
      }
    }
  }
}

}  // namespace

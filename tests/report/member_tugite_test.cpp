// The lap-joint chapter: which sides and pages a case shows, the
// placeholders of its Word templates, the values each section shows in
// both renderings, where the printed chapter places its forms and the Word
// chapter's sections in the same order.
#include <gtest/gtest.h>

#include <QDir>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <optional>

#include "core/common/no_value.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/common/print_module.h"
#include "report/harness/case_run.h"
#include "report/harness/render.h"
#include "report/member/member_choices.h"
#include "report/member/tugite.h"
#include "report/print/engine/form.h"
#include "report/report_registration.h"
#include "report/sections/compiled_forms.h"
#include "report/sections/registry.h"
#include "report/sections/section_texts.h"
#include "shell/app_paths.h"
#include "tests/report/report_test_util.h"

namespace {

// The macro and the tail are string literals joined at compile time. The trailing slash is needed
// because sample names are appended as they are.
const std::string kSamples = TARVO_TEST_DATA_DIR "/samples/";
const std::string kSprayed = "method0-sprayed-frame.tv5";
const std::string kRT = "method5-rt-frame.tv5";
// Key prefix of the limit-state line's results; field names are appended directly, as in kLine +
// "Tekkin/Honsuu". It has to stand above kStirrups, which uses it in its own initialisation:
// globals of one source file are initialised in the order they stand.
const std::string kLine = "CDataKekka/TateInsKekkaLineSeinou/";

// Stirrups in the sprayed-frame sample's case 3, the chosen line keeping
// them, so that the limit-state design gives the line its stirrup values.
const std::vector<std::pair<std::string, std::string>> kStirrups = {
    {"CDataStarrap/IsStarrap", "-1"},    {"CDataStarrap/StarrapNo", "0"},      {"CDataStarrap/Honsuu", "2"},
    {"CDataStarrap/KankakuMin", "100"},  {"CDataStarrap/KankakuMax", "300"},   {"CDataStarrap/Marume", "10"},
    {kLine + "Starrap/TekkinNo", "0"},   {kLine + "Starrap/Honsuu", "2"}};

TEST(TugiteChoices, SidesSpacingPagesAndConfinement) {
  // Side 0 is the vertical frame, 1 the horizontal one and 2 one section standing for both, as the
  // headings tested further down name them. senDanmen 0 asks for the joint section and 1 for
  // separate ones; the two other values in the table give no side, which leaves a chapter with its
  // title only.
  struct Sides {
    int16_t caseNo, senDanmen;
    std::vector<int32_t> sides;
  };
  const Sides sides[] = {
      {3, 0, {2}}, {0, 0, {2}}, {3, 1, {0, 1}}, {22, 1, {0, 1}},
      {0, 1, {1}},  // case 0 has no vertical frame
      {3, 2, {}},   {3, -32768, {}},
  };
  // Vectors compare element by element, so {0, 1} also fixes the order, vertical before
  // horizontal.
  for (const Sides& s : sides) {
    EXPECT_EQ(member::TugiteSides(s.caseNo, s.senDanmen), s.sides) << "case " << s.caseNo << " senDanmen " << s.senDanmen;
  }
  // Method, side and bar count decide together. A single bar has no neighbour, so it suppresses
  // the spacing; an unset count does not, so the rule cannot be a plain test for two or more bars.
  // Method 5 with side 2 refuses even two bars, while with side 0 the same count is drawn.
  struct Spacing {
    int16_t kouhou;
    int32_t side;
    int16_t honsuu;
    bool drawn;
  };
  const Spacing spacing[] = {
      {0, 2, 2, true},  {0, 2, 1, false}, {0, 0, 3, true}, {0, 1, kNoValueInt16, true},
      {5, 2, 2, false},  // the RT frame's both sides at once
      {5, 0, 2, true},  {5, 1, 1, false},
  };
  for (const Spacing& s : spacing) {
    EXPECT_EQ(member::DrawsTugiteSpacing(s.kouhou, s.side, s.honsuu), s.drawn)
        << "method " << s.kouhou << " side " << s.side << " bars " << s.honsuu;
  }
  // The height is how far down the next form moves: with stirrups Seinou4 at +8250 puts Seinou6 at
  // +10050, 1800 lower; without them Seinou5 at +6650 puts it at +8950, 2300 lower. A changed
  // height therefore changes the chapter plans expected below too.
  EXPECT_EQ(member::TugiteConfinementPage(kTrue).form, "InsTugiteSeinou4");
  EXPECT_EQ(member::TugiteConfinementPage(kTrue).height, 1800);
  EXPECT_EQ(member::TugiteConfinementPage(kFalse).form, "InsTugiteSeinou5");
  EXPECT_EQ(member::TugiteConfinementPage(kFalse).height, 2300);
  EXPECT_EQ(member::TugiteConfinementPage(1).form, "InsTugiteSeinou5") << "only -1 means stirrups";
}

TEST(TugiteTemplates, HoldThePlaceholdersTheirWritersSet) {
  struct Case {
    const char* section;
    std::vector<const char*> placeholders;
  };
  const std::vector<Case> cases = {
      {"InsTugiteOuryoku", {"Syo", "phai", "Sigmasa", "Tauoa", "ld"}},
      {"InsTugiteSeinou1", {"Syo", "TekkinName", "n", "phai", "kaburiTitle", "c"}},
      {"InsTugiteSeinou1_2", {"a"}},
      {"InsTugiteSeinou1_3",
       {"fyd", "fdashck", "fdashck2", "GammaC", "GammaC2", "fbod", "f", "Soeji", "fbodAns"}},
      {"InsTugiteSeinou2", {"StirrupName", "nw", "phai", "At", "s"}},
      {"InsTugiteSeinou3", {"c", "a", "Tugitec"}},
      {"InsTugiteSeinou4", {"phai", "c", "kc", "At", "s"}},
      {"InsTugiteSeinou5", {"phai", "c", "kc"}},
      {"InsTugiteSeinou6", {"kc", "Alpha", "fyd", "phai", "fbod", "ld"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    QSet<QString> want;
    // The table holds bare names, the templates hold them between number signs, so ld becomes
    // #ld#. A set is used because neither order nor repetition matters, while a placeholder too
    // many fails just as one too few does.
    for (const char* p : c.placeholders) want.insert(QStringLiteral("#%1#").arg(QString::fromUtf8(p)));
    const std::vector<QString> got = report::WordPlaceholders(c.section);
    EXPECT_EQ(QSet<QString>(got.begin(), got.end()), want);
    // The template's name keeps what follows the first three letters: InsTugiteSeinou1_2 becomes
    // WrdTugiteSeinou1_2.doc.
    EXPECT_EQ(report::WordTemplateOf(c.section), "Wrd" + std::string(c.section).substr(3) + ".doc");
  }
}

// Renders single sections and whole chapters through the harness and turns its text listings into
// things that can be compared: field values by name, and the order and place of the forms. Field
// values of both renderings are read by the same code, so a difference between them comes from the
// reports and not from the reading.
class TugiteSections : public testing::Test {
 protected:
  // Runs once before the suite's first test. TugiteCase registers again before each of its own
  // tests, so registration has to tolerate being repeated in one process.
  static void SetUpTestSuite() { report::RegisterReports(); }

  // result keeps the harness's status, message and raw listings; values is the index built from
  // the field lines. A later side overwrites an earlier one under the same key, so with separate
  // sections a test sees the horizontal frame's values.
  struct Rendered {
    harness::RenderResult result;
    std::map<std::string, std::string> values;  // "TugiteSeinou6 #ld#" -> " 455", the last of a name
  };

  // Starts from the common section request and then sets what differs: design 1 for the
  // allowable-stress pages, 0 for the limit-state ones, and the target. argument is the side of a
  // single section; a chapter leaves it empty and takes its sides from the case.
  Rendered Render(harness::Rendering rendering, const std::string& sample, int16_t caseNo, harness::Target target,
                  const std::string& name, int16_t design, const harness::Crafting& crafting = {},
                  std::optional<int32_t> argument = {}) {
    harness::RenderRequest r = report_test::SectionRequest(dir_, rendering, kSamples + sample, caseNo, name, crafting);
    r.design = design;
    r.target = target;
    r.argument = argument;
    Rendered out{harness::Render(r), {}};
    for (const std::string& line : out.result.fields) {
      // The first " = " splits the line, and the 3 below skips over it. Leading blanks of the
      // value survive, so #ld# can be " 455". An empty value still makes an entry, which lets
      // tests tell a field written empty from one not written.
      const std::size_t eq = line.find(" = ");
      if (eq != std::string::npos) out.values[line.substr(0, eq)] = line.substr(eq + 3);
    }
    return out;
  }
  Rendered Chapter(harness::Rendering rendering, const std::string& sample, int16_t caseNo, int16_t design,
                   const harness::Crafting& crafting = {}) {
    // The two renderings have entry points of their own, so the name has to match the rendering
    // asked for.
    const char* name = rendering == harness::Rendering::Printed ? "DrawTugiteChapter" : "DrawWordTugiteChapter";
    return Render(rendering, sample, caseNo, harness::Target::Chapter, name, design, crafting);
  }

  // The printed forms as "page P FORM +dy", dy below the chapter title
  // (the script's Top); the Word templates as "FORM" and its breaks as
  // "break", the title and the break the harness puts after it left out.
  static std::vector<std::string> PrintedPlan(const Rendered& r) {
    std::vector<std::string> out;
    // Set when the title's line is met and not reset at a page change. A form at +0 on a later
    // page thus stands as high there as the title did on its own page.
    int top = 0;
    for (const std::string& line : r.result.plan) {
      if (line.rfind("page ", 0) != 0) continue;
      const std::size_t at = line.find(" at ");
      // The comma is looked for only after " at ", and stoi stops at the first character that is
      // not part of the number, so text behind it does no harm. With a title at 700, a form at
      // 1250 gives +550.
      const int y = std::stoi(line.substr(line.find(", ", at) + 2));
      if (line.find(" InsS00 ") != std::string::npos) {
        top = y;
        continue;
      }
      out.push_back(line.substr(0, at) + " +" + std::to_string(y - top));
    }
    return out;
  }
  static std::vector<std::string> WordPlan(const Rendered& r) {
    std::vector<std::string> out;
    bool title = false;
    for (const std::string& line : r.result.plan) {
      // The title has to be tested before the general template branch, which would otherwise list
      // it as InsS00. It sets the flag, the next page break clears it unlisted, and later breaks
      // are kept as real page changes.
      if (line == "template WrdS00.doc") title = true;
      else if (line == "page break" && title) title = false;
      else if (line == "page break") out.push_back("break");
      else if (line.rfind("template Wrd", 0) == 0) out.push_back("Ins" + line.substr(12, line.size() - 16));
    }
    return out;
  }
  // The printed forms in order with a "break" before each new page.
  static std::vector<std::string> PageOrder(const Rendered& printed) {
    std::vector<std::string> out;
    std::string page;
    for (const std::string& line : PrintedPlan(printed)) {
      // Searching from 5 skips the blank after "page", so p is "page 2" as a whole, and longer
      // page numbers work as well.
      const std::string p = line.substr(0, line.find(' ', 5));
      // page is still empty at the first form, so no break goes before it; WordPlan drops the one
      // after the title to match.
      if (!page.empty() && p != page) out.push_back("break");
      page = p;
      // The form stands between the page and the last blank: in "page 2 InsTugiteOuryoku +550" it
      // is the 16 characters from position 7.
      out.push_back(line.substr(p.size() + 1, line.rfind(' ') - p.size() - 1));
    }
    return out;
  }

  // Removed with its contents when the test ends. Each test has its own fixture object and so its
  // own folder.
  QTemporaryDir dir_;
};

// The wedge case of the sprayed frame, one section for both frames: the
// values tv5calc prints for the chosen lines and the case's strengths.
TEST_F(TugiteSections, TheWedgeCaseShowsTheCalculatedValuesInBothRenderings) {
  struct Value {
    const char* key;
    const char* value;
  };
  // crafting has a default so that only the rows with stirrups need to name it.
  struct Case {
    const char* section;
    int16_t design;
    std::vector<Value> values;
    harness::Crafting crafting = {};
  };
  // The lengths can be followed by hand. Allowable: 180 × 13 / (4 × 1.2) = 487.5, shown as 488.
  // Limit state: 0.6 × 345 / (4 × 1.479) × 13 = 454.9, shown as 455. kc is 74 / 13 = 5.692 without
  // stirrups; with them 15 × 142.7 / (300 × 13) = 0.549 is added, giving 6.241. Leading blanks are
  // part of the expected text, as the same value is padded on one page and not on another.
  const std::vector<Case> cases = {
      {"InsTugiteOuryoku", 1,
       {{"TugiteOuryoku #phai#", "13"}, {"TugiteOuryoku #Sigmasa#", "180"}, {"TugiteOuryoku #Tauoa#", "1.2"},
        {"TugiteOuryoku #ld#", " 488"}}},
      {"InsTugiteSeinou1", 0,
       {{"TugiteSeinou1 #Syo#", "0.1 鉄筋の重ね継手長（縦横）"},  // alone: no chapter before it
        {"TugiteSeinou1 #TekkinName#", "D13"},
        {"TugiteSeinou1 #n#", "2"},
        {"TugiteSeinou1 #phai#", "13"},
        {"TugiteSeinou1 #kaburiTitle#", "引張鉄筋のかぶり"},
        {"TugiteSeinou1 #c#", "  74"}}},
      {"InsTugiteSeinou1_2", 0, {{"TugiteSeinou1_2 #a#", " 174"}}},
      {"InsTugiteSeinou1_3", 0,
       {{"TugiteSeinou1_3 #fyd#", " 345"},
        {"TugiteSeinou1_3 #fdashck#", "  18"},
        {"TugiteSeinou1_3 #fdashck2#", "18"},
        {"TugiteSeinou1_3 #GammaC#", "   1.30"},
        {"TugiteSeinou1_3 #GammaC2#", "1.30"},
        {"TugiteSeinou1_3 #fbod#", "   1.479"},
        {"TugiteSeinou1_3 #fbodAns#", ""}}},
      {"InsTugiteSeinou2", 0,
       {{"TugiteSeinou2 #StirrupName#", "D10"},
        {"TugiteSeinou2 #nw#", "2"},
        {"TugiteSeinou2 #phai#", "10"},
        {"TugiteSeinou2 #At#", " 142.7"},
        {"TugiteSeinou2 #s#", " 300"}},
       {kStirrups, {}}},
      {"InsTugiteSeinou3", 0, {{"TugiteSeinou3 #c#", "74"}, {"TugiteSeinou3 #a#", "174"}, {"TugiteSeinou3 #Tugitec#", "74"}}},
      {"InsTugiteSeinou4", 0,
       {{"TugiteSeinou4 #c#", "74"},
        {"TugiteSeinou4 #phai#", "13"},
        {"TugiteSeinou4 #At#", "142.7"},
        {"TugiteSeinou4 #s#", "300"},
        {"TugiteSeinou4 #kc#", "6.241"}},
       {kStirrups, {}}},
      {"InsTugiteSeinou5", 0, {{"TugiteSeinou5 #c#", "74"}, {"TugiteSeinou5 #kc#", "5.692"}}},
      {"InsTugiteSeinou6", 0,
       {{"TugiteSeinou6 #kc#", "5.692"},
        {"TugiteSeinou6 #Alpha#", "0.6"},
        {"TugiteSeinou6 #fyd#", "345"},
        {"TugiteSeinou6 #phai#", "13"},
        {"TugiteSeinou6 #fbod#", "1.479"},
        {"TugiteSeinou6 #ld#", " 455"}}},
  };
  for (const Case& c : cases) {
    for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
      SCOPED_TRACE(testing::Message() << c.section << (rendering == harness::Rendering::Word ? " word" : " printed"));
      // Side 2 is given outright, so the section is drawn without the chapter's choice of sides
      // and pages.
      const Rendered r = Render(rendering, kSprayed, 3, harness::Target::Section, c.section, c.design, c.crafting, 2);
      ASSERT_EQ(r.result.status, 0) << r.result.message;
      for (const Value& v : c.values) {
        // at() throws on an absent key, so presence is asserted first, with the key in the
        // message.
        ASSERT_TRUE(r.values.count(v.key)) << v.key;
        EXPECT_EQ(r.values.at(v.key), v.value) << v.key;
      }
    }
  }
}

// The two renderings of a chapter fill the same fields with the same
// texts but for the Word heading without blanks.
TEST_F(TugiteSections, TheRenderingsDifferOnlyWhereWordDoes) {
  auto listing = [](const Rendered& r) {
    std::map<std::string, std::string> out;
    for (const auto& [key, value] : r.values)
      if (key.rfind("S00 ", 0) != 0) out[key] = value;  // the title: Word's own template
    return out;
  };
  // Stirrups bring Seinou2 and Seinou4 into the limit-state chapter, so their fields are compared
  // too; Seinou5 is then not drawn.
  const harness::Crafting stirrups{kStirrups, {}};
  for (const int16_t design : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "design " << design);
    const Rendered printed = Chapter(harness::Rendering::Printed, kSprayed, 3, design, stirrups);
    const Rendered word = Chapter(harness::Rendering::Word, kSprayed, 3, design, stirrups);
    ASSERT_EQ(printed.result.status, 0) << printed.result.message;
    ASSERT_EQ(word.result.status, 0) << word.result.message;
    // The printed listing becomes the expectation, with its one known difference rewritten, and
    // the maps are compared whole. A field that only one rendering writes therefore fails too, not
    // just a differing text.
    std::map<std::string, std::string> expected = listing(printed);
    // The clear spacing stands once, on its own page, in both.
    if (design == 1) {
      // The padded heading is asserted before it is replaced; otherwise the assignment would cover
      // up a change in the printed text.
      ASSERT_EQ(expected.at("TugiteOuryoku #Syo#"), "  1.1 鉄筋の重ね継手長（縦横）");
      expected["TugiteOuryoku #Syo#"] = "1.1 鉄筋の重ね継手長（縦横）";
    }
    EXPECT_EQ(listing(word), expected);
  }
}

// Where the printed chapter places its forms below its title (unscaled
// twips), and the Word chapter writing the same sections with a break for
// each new page.
TEST_F(TugiteSections, TheChapterPlacesItsFormsAndWordFollowsThePageOrder) {
  struct Case {
    const char* what;
    std::string sample;
    int16_t caseNo;
    int16_t design;
    harness::Crafting crafting;
    std::vector<std::string> printed;
  };
  // senDanmen 1 gives each frame a section of its own; the other inputs stay as the sample has
  // them.
  const harness::Crafting separate{{{"CDataNoriwaku/senDanmen", "1"}}, {}};
  // A limit-state offset is the sum of the heights above it. With one main bar both spacing pages,
  // Seinou1_2 and Seinou3, fall away: 550 + 1900 = 2450, + 2500 = 4950, + 2300 = 7250. With
  // separate sections the second side starts a new page at +0. The allowable-stress places are
  // fixed instead: in case 0 the horizontal frame keeps +6850 though nothing stands above it,
  // while its limit-state side begins at +550.
  const std::vector<Case> cases = {
      {"allowable, one section", kSprayed, 3, 1, {}, {"page 2 InsTugiteOuryoku +550"}},
      {"allowable, separate sections", kSprayed, 3, 1, separate,
       {"page 2 InsTugiteOuryoku +550", "page 2 InsTugiteOuryoku +6850"}},
      {"allowable, case 0 separate", kSprayed, 0, 1, separate, {"page 2 InsTugiteOuryoku +6850"}},
      {"allowable, another switch", kSprayed, 3, 1, {{{"CDataNoriwaku/senDanmen", "2"}}, {}}, {}},
      {"limit state, no stirrups", kSprayed, 3, 0, {},
       {"page 2 InsTugiteSeinou1 +550", "page 2 InsTugiteSeinou1_2 +2450", "page 2 InsTugiteSeinou1_3 +3050",
        "page 2 InsTugiteSeinou3 +5550", "page 2 InsTugiteSeinou5 +6650", "page 2 InsTugiteSeinou6 +8950"}},
      {"limit state, stirrups", kSprayed, 3, 0, {kStirrups, {}},
       {"page 2 InsTugiteSeinou1 +550", "page 2 InsTugiteSeinou1_2 +2450", "page 2 InsTugiteSeinou1_3 +3050",
        "page 2 InsTugiteSeinou2 +5550", "page 2 InsTugiteSeinou3 +7150", "page 2 InsTugiteSeinou4 +8250",
        "page 2 InsTugiteSeinou6 +10050"}},
      {"limit state, one main bar", kSprayed, 3, 0, {{{kLine + "Tekkin/Honsuu", "1"}}, {}},
       {"page 2 InsTugiteSeinou1 +550", "page 2 InsTugiteSeinou1_3 +2450", "page 2 InsTugiteSeinou5 +4950",
        "page 2 InsTugiteSeinou6 +7250"}},
      {"limit state, RT frame", kRT, 3, 0, {},
       {"page 2 InsTugiteSeinou1 +550", "page 2 InsTugiteSeinou1_3 +2450", "page 2 InsTugiteSeinou5 +4950",
        "page 2 InsTugiteSeinou6 +7250"}},
      {"limit state, separate sections", kSprayed, 3, 0, separate,
       {"page 2 InsTugiteSeinou1 +550", "page 2 InsTugiteSeinou1_2 +2450", "page 2 InsTugiteSeinou1_3 +3050",
        "page 2 InsTugiteSeinou3 +5550", "page 2 InsTugiteSeinou5 +6650", "page 2 InsTugiteSeinou6 +8950",
        "page 3 InsTugiteSeinou1 +0", "page 3 InsTugiteSeinou1_2 +1900", "page 3 InsTugiteSeinou1_3 +2500",
        "page 3 InsTugiteSeinou3 +5000", "page 3 InsTugiteSeinou5 +6100", "page 3 InsTugiteSeinou6 +8400"}},
      {"limit state, another switch", kSprayed, 3, 0, {{{"CDataNoriwaku/senDanmen", "2"}}, {}}, {}},
      {"limit state, case 0 separate", kSprayed, 0, 0, separate,
       {"page 2 InsTugiteSeinou1 +550", "page 2 InsTugiteSeinou1_2 +2450", "page 2 InsTugiteSeinou1_3 +3050",
        "page 2 InsTugiteSeinou3 +5550", "page 2 InsTugiteSeinou5 +6650", "page 2 InsTugiteSeinou6 +8950"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Rendered printed = Chapter(harness::Rendering::Printed, c.sample, c.caseNo, c.design, c.crafting);
    const Rendered word = Chapter(harness::Rendering::Word, c.sample, c.caseNo, c.design, c.crafting);
    ASSERT_EQ(printed.result.status, 0) << printed.result.message;
    ASSERT_EQ(word.result.status, 0) << word.result.message;
    // The printed plan is checked against numbers. The Word plan holds no offsets, so it is
    // checked against the order and page changes of the printed one.
    EXPECT_EQ(PrintedPlan(printed), c.printed);
    EXPECT_EQ(WordPlan(word), PageOrder(printed));
    // Holds for the rows without sections as well: the title is written and numbered although
    // nothing follows it.
    EXPECT_EQ(word.values.at("S00 #cno#"), "1 鉄筋の重ね継手");
  }
}

// Whole chapters are rendered because the title does the counting: a section drawn alone is headed
// 0.1, after the title it is 1.1.
TEST_F(TugiteSections, TheHeadingsNameTheSideAndTheCover) {
  struct Case {
    std::string sample;
    int16_t caseNo;
    int16_t design;
    harness::Crafting crafting;
    const char* key;
    const char* heading;  // of the last side
    const char* cover;    // "" for the allowable-stress page
  };
  const harness::Crafting separate{{{"CDataNoriwaku/senDanmen", "1"}}, {}};
  // The digit after the point follows the side, not the count of sections drawn: case 0 with
  // separate sections has the horizontal frame alone, yet its heading is 1.2. As one section the
  // same case is 1.1, with the name narrowed to the horizontal frame.
  const Case cases[] = {
      {kSprayed, 3, 1, {}, "TugiteOuryoku #Syo#", "1.1 鉄筋の重ね継手長（縦横）", ""},
      {kSprayed, 22, 1, {}, "TugiteOuryoku #Syo#", "1.1 鉄筋の重ね継手長（縦横）", ""},
      {kSprayed, 0, 1, {}, "TugiteOuryoku #Syo#", "1.1 鉄筋の重ね継手長（横枠）", ""},
      {kSprayed, 0, 1, separate, "TugiteOuryoku #Syo#", "1.2 鉄筋の重ね継手長（横枠）", ""},
      {kSprayed, 3, 0, {}, "TugiteSeinou1 #Syo#", "1.1 鉄筋の重ね継手長（縦横）", "引張鉄筋のかぶり"},
      {kSprayed, 22, 0, {}, "TugiteSeinou1 #Syo#", "1.1 鉄筋の重ね継手長（縦横）", "引張鉄筋のかぶり"},
      {kSprayed, 0, 0, {}, "TugiteSeinou1 #Syo#", "1.1 鉄筋の重ね継手長（横枠）", "引張鉄筋のかぶり"},
      {kSprayed, 3, 0, separate, "TugiteSeinou1 #Syo#", "1.2 鉄筋の重ね継手長（横枠）", "引張鉄筋のかぶり"},
      {kSprayed, 0, 0, separate, "TugiteSeinou1 #Syo#", "1.2 鉄筋の重ね継手長（横枠）", "引張鉄筋のかぶり"},
      {kRT, 3, 0, {}, "TugiteSeinou1 #Syo#", "1.1 鉄筋の重ね継手長（縦横）", "引張鉄筋の最小かぶり"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sample << " case " << c.caseNo << " design " << c.design);
    for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
      const bool word = rendering == harness::Rendering::Word;
      const Rendered r = Chapter(rendering, c.sample, c.caseNo, c.design, c.crafting);
      ASSERT_EQ(r.result.status, 0) << r.result.message;
      ASSERT_TRUE(r.values.count(c.key)) << c.key;
      // Only the printed allowable-stress page pads its heading.
      EXPECT_EQ(r.values.at(c.key), (c.design == 1 && !word ? "  " : "") + std::string(c.heading));
      // The allowable-stress chapter has no Seinou1 page, so looking up its cover title would
      // throw; the empty string skips the check.
      if (*c.cover) {
        EXPECT_EQ(r.values.at("TugiteSeinou1 #kaburiTitle#"), c.cover);
      }
    }
  }
}

// The bond strength's cap shows from 3.2 on, in both renderings: f'ck
// and γc give 3.19, 3.2 and 4.291.
TEST_F(TugiteSections, TheCapShowsFromThreePointTwo) {
  struct Case {
    const char* fck;
    const char* gammaC;
    const char* fbodCalc;
    bool capped;
    const char* fbod;  // the capped value on α's page
  };
  // The strengths fit 0.28 × f'ck^(2/3) / γc. 54 and 1.25 give 3.2002, printed as 3.200 and just
  // over the limit, so that row tests the cap as closely as three decimals can show.
  const Case cases[] = {{"57", "1.3", "   3.190", false, "3.190"},
                        {"54", "1.25", "   3.200", true, "3.200"},
                        {"60", "1", "   4.291", true, "3.200"}};
  for (const Case& c : cases) {
    const harness::Crafting crafting{{{"CDataSeinouKeisuu/fck", c.fck}, {"CDataSeinouKeisuu/GanmaC(1)", c.gammaC}}, {}};
    for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
      SCOPED_TRACE(testing::Message() << c.fbodCalc << (rendering == harness::Rendering::Word ? " word" : " printed"));
      const Rendered r = Chapter(rendering, kSprayed, 3, 0, crafting);
      ASSERT_EQ(r.result.status, 0) << r.result.message;
      // This slot goes on showing the calculated strength when the cap applies, 4.291 in the last
      // row; only the conclusion beside it changes.
      EXPECT_EQ(r.values.at("TugiteSeinou1_3 #fbod#"), c.fbodCalc);
      // The conclusion ∴fbod＝3.2 is split over three slots. Below the cap they are expected empty
      // but written: at() would throw if one were left out.
      EXPECT_EQ(r.values.at("TugiteSeinou1_3 #f#"), c.capped ? "∴f" : "");
      EXPECT_EQ(r.values.at("TugiteSeinou1_3 #Soeji#"), c.capped ? "bod" : "");
      EXPECT_EQ(r.values.at("TugiteSeinou1_3 #fbodAns#"), c.capped ? "＝3.2" : "");
      // The lap length is worked out from the capped strength, so 4.291 has to arrive here as
      // 3.200.
      EXPECT_EQ(r.values.at("TugiteSeinou6 #fbod#"), c.fbod);
    }
  }
}

// An anchor case whose lines have no results (its stirrups placed without
// their inputs): the sections with empty fields, never a failure.
TEST_F(TugiteSections, ACaseWithoutResultsDrawsEmptyFields) {
  // -32768 marks a 16-bit input as unset and -1e308 a floating-point one.
  const harness::Crafting stirrupInputsMissing = {{{"CDataStarrap/StarrapNo", "-1"},
                                                    {"CDataStarrap/Honsuu", "-32768"},
                                                    {"CDataStarrap/KankakuMin", "-32768"},
                                                    {"CDataStarrap/KankakuMax", "-32768"},
                                                    {"CDataStarrap/Marume", "-1e308"}},
                                                   {}};
  for (const int16_t design : {0, 1}) {
    for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
      SCOPED_TRACE(testing::Message() << "design " << design << (rendering == harness::Rendering::Word ? " word" : ""));
      const Rendered r = Chapter(rendering, kSprayed, 5, design, stirrupInputsMissing);
      ASSERT_EQ(r.result.status, 0) << r.result.message;
      for (const char* key : {"TugiteOuryoku #ld#", "TugiteSeinou1 #c#", "TugiteSeinou1_3 #fbod#", "TugiteSeinou6 #ld#",
                              "TugiteSeinou6 #Alpha#"}) {
        // The list covers both designs while a chapter writes the fields of one, so absent keys
        // are passed over here.
        if (r.values.count(key)) {
          EXPECT_EQ(r.values.at(key), "") << key;
        }
      }
      // Keeps the loop above from passing on nothing: the length field of the design at hand has
      // to be written, empty as it is.
      EXPECT_EQ(r.values.count(design == 1 ? "TugiteOuryoku #ld#" : "TugiteSeinou6 #ld#"), 1u);
    }
  }
}

// A sample case made current as the program would, for the builders.
class TugiteCase : public testing::Test {
 protected:
  // The builders take no case as an argument; they read the current case and the chapter counters
  // from shared state, which is set up here. If PrepareCase fails, the assertion ends SetUp and
  // the test body is skipped, but TearDown still runs.
  void SetUp() override {
    report::RegisterReports();
    report::RegisterCompiledForms();
    harness::StartAsProgram();
    shell::SetProgramFolder(QStringLiteral(TARVO_PROGRAM_DIR));
    ASSERT_EQ(harness::PrepareCase("test", kSamples + kSprayed, 3, {}, 2, 2), 0);
  }
  // The counters are globals and go back to 0, or the next test's headings would start from this
  // one's numbers. Forms are unloaded while the program's surroundings still stand.
  void TearDown() override {
    ChapterNo = 0;
    SectionNo = 0;
    SubSectionNo = 0;
    report::UnloadAll();
    harness::EndProgram();
  }
  // Gives the first text set for a slot. For a slot not set it records a failure besides returning
  // an empty string; without that, a test expecting "" would pass on a misspelt slot name.
  static std::string Text(const report::SectionTexts& texts, const char* slot) {
    for (const report::SectionText& t : texts.Items())
      if (t.slot == QLatin1String(slot)) return t.text;
    ADD_FAILURE() << slot << " not set";
    return {};
  }
};

// The chapter title takes the next number; the side headings take it as
// well and leave the counters alone.
TEST_F(TugiteCase, TheHeadingsTakeTheChapterNumber) {
  // Starting values other than 0 make both effects visible: the chapter steps from 2 to 3 and the
  // section falls from 4 to 0.
  ChapterNo = 2;
  SectionNo = 4;
  // Has to come first, as this call raises ChapterNo; the headings below only read it.
  EXPECT_EQ(Text(member::TugiteS00Texts(), "cnoLabel"), "3 鉄筋の重ね継手");
  EXPECT_EQ(member::TugiteHeading(0), "3.1 鉄筋の重ね継手長（縦枠）");
  EXPECT_EQ(member::TugiteHeading(1), "3.2 鉄筋の重ね継手長（横枠）");
  EXPECT_EQ(member::TugiteHeading(2), "3.1 鉄筋の重ね継手長（縦横）");
  EXPECT_EQ(Text(member::TugiteSeinou1Texts(1), "SyoLabel"), "3.2 鉄筋の重ね継手長（横枠）");
  EXPECT_EQ(ChapterNo, 3);
  EXPECT_EQ(SectionNo, 0) << "a new chapter resets its sections";
}

// Plain number texts of unset values are empty, the 16-bit counts too,
// never "-1E+308" or "-32768".
TEST_F(TugiteCase, UnsetPlainNumbersAreEmpty) {
  // The prepared case is altered in place. SetUp prepares it anew for each test, so nothing has to
  // be put back.
  CurNori().DataKyodo().Hippari = kNoValue;
  CurNori().DataKekka().TateInsKekkaLine.TekkinNo = kNoValueInt16;
  // A reference, so the unset marks land in the current case and not in a copy the builders would
  // not see.
  CDataKekkaLineSeinou& line = CurNori().DataKekka().TateInsKekkaLineSeinou;
  line.Tekkin.TekkinNo = kNoValueInt16;
  line.Tekkin.Honsuu = kNoValueInt16;
  line.Starrap.TekkinNo = kNoValueInt16;
  line.Starrap.Kankaku = kNoValue;
  CurNori().DataStarrap().Honsuu = kNoValueInt16;
  CurNori().DataSeinouKeisuu().fck = kNoValue;
  for (const member::Rendering rendering : {member::Rendering::Printed, member::Rendering::Word}) {
    const report::SectionTexts ouryoku = member::TugiteOuryokuTexts(rendering, 2);
    EXPECT_EQ(Text(ouryoku, "phaiLabel"), "");
    EXPECT_EQ(Text(ouryoku, "SigmasaLabel"), "");
    EXPECT_EQ(Text(member::TugiteSeinou1_3Texts(2), "fdashck2Label"), "");
  }
  EXPECT_EQ(Text(member::TugiteSeinou1Texts(2), "nLabel"), "");
  EXPECT_EQ(Text(member::TugiteSeinou1Texts(2), "phaiLabel"), "");
  const report::SectionTexts stirrups = member::TugiteSeinou2Texts(2);
  EXPECT_EQ(Text(stirrups, "nwLabel"), "");
  const report::SectionTexts confinement = member::TugiteSeinou4Texts(2, true);
  EXPECT_EQ(Text(confinement, "AtLabel"), "");
  EXPECT_EQ(Text(confinement, "sLabel"), "");
  EXPECT_EQ(Text(confinement, "phaiLabel"), "");
}

// The offsets are page twips, unscaled: at A4's scale of the forms each
// form ends above the offset of the next, and the longest limit-state side
// (stirrups, more than one bar) ends on its page.
TEST_F(TugiteCase, OnA4EachFormEndsAboveTheNext) {
  const double a4Height = 16838;  // twips
  // Turns a form's own measures into those on an A4 page; the offsets it is compared with stay as
  // they are.
  const double ratio = a4Height / report::kTemplatePageHeight * 0.985;
  // The lowest edge of a form: Top + Height for a box, the lower of Y1 and Y2 for a line,
  // whichever reaches furthest down. The form is unloaded again before the result is returned.
  auto bottom = [](const char* name) {
    report::Form* form = report::Load(QString::fromLatin1(name));
    double b = 0;
    for (const report::FormControl& c : form->Controls()) b = std::max({b, c.Top + c.Height, c.Y1, c.Y2});
    report::Unload(form);
    return b;
  };
  // The numbers are the steps between placements, so 6850 - 550 = 6300 for the first of two
  // allowable-stress sections. Seinou6 has no form after it and is checked against the end of the
  // page instead.
  const std::pair<const char*, int> next[] = {
      {"InsTugiteOuryoku", 6850 - 550}, {"InsTugiteSeinou1", 1900}, {"InsTugiteSeinou1_2", 600},
      {"InsTugiteSeinou1_3", 2500},     {"InsTugiteSeinou2", 1600}, {"InsTugiteSeinou3", 1100},
      {"InsTugiteSeinou4", 1800},       {"InsTugiteSeinou5", 2300},
  };
  for (const auto& [name, offset] : next) {
    // A form without controls has a bottom of 0 and would pass the check below, so a least height
    // is asked for first.
    EXPECT_GT(bottom(name), 300) << name << " is loaded";
    EXPECT_LT(bottom(name) * ratio, offset) << name;
  }
  // Adds up to 10050, the offset of Seinou6 in the plan with stirrups.
  const int side = 550 + 1900 + 600 + 2500 + 1600 + 1100 + 1800;
  // 16838 less two margins of 720 leaves 15398, so the scaled Seinou6 has to stay under 5348
  // twips.
  EXPECT_LT(side + bottom("InsTugiteSeinou6") * ratio, a4Height - 2 * 720) << "below a top margin, above a bottom one";
}

}  // namespace

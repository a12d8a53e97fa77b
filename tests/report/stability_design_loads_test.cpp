// The design-load chapter of the anchor and rock-bolt cases: the headings,
// the increase ΔPr, the β sentence, the shear force per bolt and the
// design-load families, through the harness for the sample and crafted
// cases and through their builders where a small change shows the fault.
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
#include "platform/word/document.h"
#include "report/common/print_module.h"
#include "report/harness/case_run.h"
#include "report/harness/render.h"
#include "report/print/engine/form.h"
#include "report/report_registration.h"
#include "report/sections/compiled_forms.h"
#include "report/sections/registry.h"
#include "report/sections/section_texts.h"
#include "report/stability/design_loads_anchor.h"
#include "report/stability/design_loads_choices.h"
#include "report/stability/design_loads_opening.h"
#include "report/stability/design_loads_rock.h"
#include "report/stability/design_loads_texts.h"
#include "shell/app_paths.h"
#include "tests/docout/docout_fixture.h"
#include "tests/report/report_test_util.h"

namespace {

using design_loads::Rendering;

// The preprocessor joins the data folder and "/samples/" into one literal. The closing slash
// matters, because the tests append a bare file name to it.
const std::string kSamples = TARVO_TEST_DATA_DIR "/samples/";
const char* const kSprayed = "method0-sprayed-frame.tv5";
const char* const kSoilCrete = "method1-soil-crete.tv5";

// Kept apart from kWritten because the headings have no Word template: WordTemplateOf gives "" for
// them. A loop that expects a template file must therefore run over kWritten alone.
const char* const kTitles[] = {"InsSekkeiAncFaiTitle", "InsSekkeiAncTanTitle", "InsSekkeiRockTitle"};

// The sections with a Word template of their own.
const char* const kWritten[] = {
    "InsSekkeiAncFai",          "InsSekkeiAncTan",          "InsSekkeiRockFai",         "InsSekkeiRockTan",
    "InsSekkeiAncFai2",         "InsSekkeiAncTan2",         "InsAHikitome_PFsNO",       "InsAHikitome_PFsYES",
    "InsASimetuke_Fai",         "InsASimetuke_Tan",         "InsAHiki_Sime_Fai_PFsNO",  "InsAHiki_Sime_Fai_PFsYES",
    "InsAHiki_Sime_Tan_PFsNO",  "InsAHiki_Sime_Tan_PFsYES", "InsAHHikitome_PFsNO",      "InsAHHikitome_PFsYES",
    "InsAHSimetuke_Fai",        "InsAHSimetuke_Tan",        "InsAHHiki_Sime_Fai_PFsNO", "InsAHHiki_Sime_Fai_PFsYES",
    "InsAHHiki_Sime_Tan_PFsNO", "InsAHHiki_Sime_Tan_PFsYES", "InsSekkeiRockS",          "InsSekkeiRockS_DeltaPr",
    "InsRHikitome_PFsNO",       "InsRHikitome_PFsYES",      "InsRSimetuke_Fai",         "InsRSimetuke_Tan",
    "InsRHiki_Sime_Fai_PFsNO",  "InsRHiki_Sime_Fai_PFsYES", "InsRHiki_Sime_Tan_PFsNo",  "InsRHiki_Sime_Tan_PFsYES",
};

// Fills harness::Crafting by position: the assignments go into its first member, before, the
// second stays empty and the third is -1. Members added or reordered in Crafting would shift these
// values.
harness::Crafting Set(std::vector<std::pair<std::string, std::string>> before) { return {std::move(before), {}, -1}; }

// The three switches of the design-load family.
harness::Crafting Switches(int yokusi, int fai, int anzen, std::vector<std::pair<std::string, std::string>> more = {}) {
  // Crafted values travel as text, each under a "Class/field" path, hence to_string for the three
  // numbers.
  harness::Crafting c = Set({{"CDataYokusi/senYokusi", std::to_string(yokusi)},
                              {"CDataYokusi/senFai", std::to_string(fai)},
                              {"CDataYokusi/senAnzen", std::to_string(anzen)}});
  // The extra assignments go behind the three switches, so a caller can add a field such as
  // KentouType or TanFai without repeating the switches.
  c.before.insert(c.before.end(), more.begin(), more.end());
  return c;
}

// A friction above what the slope's gradient and PFs carry: the increase
// comes out negative (tv5calc: ΔPrCalc -5.2 in case 15).
harness::Crafting NegativeIncrease() { return Set({{"CDataYokusi/Fai", "45"}}); }

// Keyed by slot name for comparing single texts. If a builder names a slot twice, the later text
// stays. Callers read with at() where an absent slot must fail by throwing, and with [] where the
// empty string it yields already differs from the expected text.
std::map<QString, std::string> BySlot(const report::SectionTexts& built) {
  std::map<QString, std::string> out;
  for (const report::SectionText& t : built.Items()) out[t.slot] = t.text;
  return out;
}

// Takes the names without the texts, so a test can compare exactly which slots a builder fills. An
// extra slot fails the comparison just as an absent one does.
std::set<QString> Slots(const report::SectionTexts& built) {
  std::set<QString> out;
  for (const report::SectionText& t : built.Items()) out.insert(t.slot);
  return out;
}

// Turns a listing into one string, so that a single comparison covers the content, the count and
// the order of the lines, and a failure message can show the whole listing.
std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

// Strips blanks at both ends and leaves inner ones. A text of blanks alone becomes empty: the
// first search finds nothing, so the whole string is erased, and the second erase then starts at
// npos + 1 = 0 of an empty string, which is allowed. "  -3.2" becomes "-3.2".
std::string Trimmed(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// Turns 9 into "#L9#", the way a placeholder is spelled in a template. The result is a set, so the
// order in which a caller lists the numbers has no meaning.
std::set<QString> Labels(std::initializer_list<int> numbers) {
  std::set<QString> out;
  for (int n : numbers) out.insert(QStringLiteral("#L%1#").arg(n));
  return out;
}

TEST(DesignLoadTemplates, HoldThePlaceholdersTheirWritersSet) {
  // The four ΔPr pages share one set of placeholders: they differ in anchor or rock bolt and in φ
  // or tanφ, but not in the slots to be filled. #L9# is the slot of the note on a negative
  // increase.
  const std::set<QString> deltaPr = Labels({12, 13, 17, 18, 22, 26, 29, 66, 65, 9});
  struct Expected {
    const char* section;
    const char* file;
    std::set<QString> placeholders;
  };
  // The names are compared letter by letter. One row needs care: the section
  // InsRHiki_Sime_Tan_PFsNo ends in a small "o" while its template file ends in "PFsNO.doc", so
  // neither name can be derived from the other by adding or cutting the prefix and the extension.
  const Expected expected[] = {
      {"InsSekkeiAncFai", "WrdSekkeiAncFai.doc", deltaPr},
      {"InsSekkeiAncTan", "WrdSekkeiAncTan.doc", deltaPr},
      {"InsSekkeiRockFai", "WrdSekkeiRockFai.doc", deltaPr},
      {"InsSekkeiRockTan", "WrdSekkeiRockTan.doc", deltaPr},
      {"InsSekkeiAncFai2", "WrdSekkeiAncFai2.doc", Labels({3})},
      {"InsSekkeiAncTan2", "WrdSekkeiAncTan2.doc", Labels({3})},
      {"InsAHiki_Sime_Fai_PFsYES", "WrdAHiki_Sime_Fai_PFsYES.doc", Labels({2, 9, 22, 10, 11, 43, 47, 50, 16})},
      {"InsAHiki_Sime_Tan_PFsYES", "WrdAHiki_Sime_Tan_PFsYES.doc", Labels({2, 9, 22, 10, 11, 43, 47, 50, 16})},
      {"InsAHiki_Sime_Fai_PFsNO", "WrdAHiki_Sime_Fai_PFsNO.doc", Labels({9, 22, 10, 11, 43, 47, 50, 16})},
      {"InsAHiki_Sime_Tan_PFsNO", "WrdAHiki_Sime_Tan_PFsNO.doc", Labels({9, 22, 10, 11, 43, 47, 50, 16})},
      {"InsAHikitome_PFsYES", "WrdAHikitome_PFsYES.doc", Labels({2, 9, 22, 10, 11, 50, 16})},
      {"InsAHikitome_PFsNO", "WrdAHikitome_PFsNO.doc", Labels({9, 22, 10, 11, 50, 16})},
      {"InsASimetuke_Fai", "WrdASimetuke_Fai.doc", Labels({9, 22, 10, 11, 43, 47, 16})},
      {"InsASimetuke_Tan", "WrdASimetuke_Tan.doc", Labels({9, 22, 10, 11, 43, 47, 16})},
      {"InsAHHiki_Sime_Fai_PFsYES", "WrdAHHiki_Sime_Fai_PFsYES.doc", Labels({2, 9, 10, 11, 43, 47, 50, 16})},
      {"InsAHHiki_Sime_Tan_PFsYES", "WrdAHHiki_Sime_Tan_PFsYES.doc", Labels({2, 9, 10, 11, 43, 47, 50, 16})},
      {"InsAHHiki_Sime_Fai_PFsNO", "WrdAHHiki_Sime_Fai_PFsNO.doc", Labels({9, 10, 11, 43, 47, 50, 16})},
      {"InsAHHiki_Sime_Tan_PFsNO", "WrdAHHiki_Sime_Tan_PFsNO.doc", Labels({9, 10, 11, 43, 47, 50, 16})},
      {"InsAHHikitome_PFsYES", "WrdAHHikitome_PFsYES.doc", Labels({2, 9, 10, 11, 50, 16})},
      {"InsAHHikitome_PFsNO", "WrdAHHikitome_PFsNO.doc", Labels({9, 10, 11, 50, 16})},
      {"InsAHSimetuke_Fai", "WrdAHSimetuke_Fai.doc", Labels({9, 10, 11, 43, 47, 16})},
      {"InsAHSimetuke_Tan", "WrdAHSimetuke_Tan.doc", Labels({9, 10, 11, 43, 47, 16})},
      {"InsSekkeiRockS", "WrdSekkeiRockS.doc", Labels({3, 9, 10, 11, 12})},
      {"InsSekkeiRockS_DeltaPr", "WrdSekkeiRockS_DeltaPr.doc", Labels({3, 19, 23, 10, 11, 16})},
      {"InsRHiki_Sime_Fai_PFsYES", "WrdRHiki_Sime_Fai_PFsYES.doc", Labels({6, 43, 47, 50, 52, 16})},
      {"InsRHiki_Sime_Tan_PFsYES", "WrdRHiki_Sime_Tan_PFsYES.doc", Labels({6, 43, 47, 50, 52, 16})},
      {"InsRHiki_Sime_Fai_PFsNO", "WrdRHiki_Sime_Fai_PFsNO.doc", Labels({43, 47, 50, 52, 16})},
      {"InsRHiki_Sime_Tan_PFsNo", "WrdRHiki_Sime_Tan_PFsNO.doc", Labels({43, 47, 50, 52, 16})},
      {"InsRHikitome_PFsYES", "WrdRHikitome_PFsYES.doc", Labels({6, 50, 52, 16})},
      {"InsRHikitome_PFsNO", "WrdRHikitome_PFsNO.doc", Labels({50, 52, 16})},
      {"InsRSimetuke_Fai", "WrdRSimetuke_Fai.doc", Labels({43, 47, 52, 16})},
      {"InsRSimetuke_Tan", "WrdRSimetuke_Tan.doc", Labels({43, 47, 52, 16})},
  };
  // Ties this table to kWritten, which the other tests loop over: a section added to one list must
  // be added to the other as well. The sizes are compared, not the names.
  ASSERT_EQ(std::size(expected), std::size(kWritten));
  for (const Expected& e : expected) {
    // The placeholders come as a list, in which one may occur more than once. Turning it into a
    // set checks which ones exist; how often one occurs is checked for #L47# in
    // EachMemberShowsItsSlots.
    const std::vector<QString> got = report::WordPlaceholders(e.section);
    EXPECT_EQ(std::set<QString>(got.begin(), got.end()), e.placeholders) << e.section;
    EXPECT_EQ(report::WordTemplateOf(e.section), e.file);
    // Checks the way back from file to section too, which holds only while no two sections share a
    // template.
    EXPECT_EQ(report::SectionOfWordTemplate(e.file), e.section);
  }
  // The headings are printed forms alone.
  const QStringList forms = report::RegisterCompiledForms();
  // The headings must be among the compiled forms and yield an empty template name. The old-engine
  // test relies on that empty name to choose the placeholder it looks for.
  for (const char* t : kTitles) {
    EXPECT_TRUE(forms.contains(QString::fromLatin1(t))) << t;
    EXPECT_EQ(report::WordTemplateOf(t), "") << t;
  }
}

// The pages the chapter's switches choose, per family; the slots of each
// member are checked in DesignLoadCase.EachMemberShowsItsSlots.
TEST(DesignLoadChoices, TheSwitchesNameTheMember) {
  // One setting of the three switches with the page expected from each family: a for the anchors
  // with ΔPr, ah for those without it, r for the rock bolts.
  struct Case {
    int16_t yokusi, fai, anzen;
    const char *a, *ah, *r;
  };
  // The rows fix how loosely the switches are read. Any non-zero senAnzen counts as set, so -1
  // gives PFsYES, and senFai 2 counts as tanφ just as 1 does. With senYokusi 1 the PFs switch has
  // no effect, and with 0 the φ switch has none. A senYokusi outside 0 to 2 gives an empty name
  // rather than a default page.
  const Case cases[] = {
      {0, 0, 0, "InsAHikitome_PFsNO", "InsAHHikitome_PFsNO", "InsRHikitome_PFsNO"},
      {0, 1, 0, "InsAHikitome_PFsNO", "InsAHHikitome_PFsNO", "InsRHikitome_PFsNO"},
      {0, 0, 1, "InsAHikitome_PFsYES", "InsAHHikitome_PFsYES", "InsRHikitome_PFsYES"},
      {0, 1, -1, "InsAHikitome_PFsYES", "InsAHHikitome_PFsYES", "InsRHikitome_PFsYES"},
      {1, 0, 0, "InsASimetuke_Fai", "InsAHSimetuke_Fai", "InsRSimetuke_Fai"},
      {1, 0, 1, "InsASimetuke_Fai", "InsAHSimetuke_Fai", "InsRSimetuke_Fai"},
      {1, 1, 0, "InsASimetuke_Tan", "InsAHSimetuke_Tan", "InsRSimetuke_Tan"},
      {1, 2, 1, "InsASimetuke_Tan", "InsAHSimetuke_Tan", "InsRSimetuke_Tan"},
      {2, 0, 0, "InsAHiki_Sime_Fai_PFsNO", "InsAHHiki_Sime_Fai_PFsNO", "InsRHiki_Sime_Fai_PFsNO"},
      {2, 0, 1, "InsAHiki_Sime_Fai_PFsYES", "InsAHHiki_Sime_Fai_PFsYES", "InsRHiki_Sime_Fai_PFsYES"},
      {2, 1, 0, "InsAHiki_Sime_Tan_PFsNO", "InsAHHiki_Sime_Tan_PFsNO", "InsRHiki_Sime_Tan_PFsNo"},
      {2, 1, 1, "InsAHiki_Sime_Tan_PFsYES", "InsAHHiki_Sime_Tan_PFsYES", "InsRHiki_Sime_Tan_PFsYES"},
      {3, 0, 0, "", "", ""},
      {-1, 1, 1, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "senYokusi " << c.yokusi << " senFai " << c.fai << " senAnzen " << c.anzen);
    // The first argument says whether the increase ΔPr is part of the load: true leads to the InsA
    // pages, false to the InsAH pages.
    EXPECT_EQ(design_loads::AnchorLoadPage(true, c.yokusi, c.fai, c.anzen), c.a);
    EXPECT_EQ(design_loads::AnchorLoadPage(false, c.yokusi, c.fai, c.anzen), c.ah);
    EXPECT_EQ(design_loads::RockLoadPage(c.yokusi, c.fai, c.anzen), c.r);
    // Every page named is registered with the harness.
    report::RegisterReports();
    // The last two rows name no page, and an empty name has no registry entry to find, so its
    // first character is tested before the lookup.
    for (const char* page : {c.a, c.ah, c.r})
      if (*page) {
        EXPECT_NE(report::FindSection(page), nullptr) << page;
      }
  }
  struct Opening {
    bool rock;
    int16_t fai;
    const char* page;
  };
  // The opening page is stricter than the load pages: senFai must be exactly 0 or 1. A value of 2,
  // which still selects a tanφ load page, gives no ΔPr page here, and neither does -1.
  const Opening openings[] = {{false, 0, "InsSekkeiAncFai"}, {false, 1, "InsSekkeiAncTan"}, {true, 0, "InsSekkeiRockFai"},
                              {true, 1, "InsSekkeiRockTan"}, {false, 2, ""},                 {true, -1, ""}};
  for (const Opening& o : openings) EXPECT_EQ(design_loads::DeltaPrPage(o.rock, o.fai), o.page) << o.rock << " " << o.fai;
}

// The β text: each angle through its decimal text, added, "0.00" padded
// to 2; blank when either angle has no value.
TEST(DesignLoadTexts, BetaAddsTheAnglesAsTheyRead) {
  struct Case {
    double thita, alpha;
    const char* text;
  };
  // 1.005 shows why the sum goes through decimal text. As a double it lies slightly below 1.005,
  // so rounding the binary value would give 1.00, while its text rounds up to 1.01. The pad counts
  // the sign: -5 + 2 gives "-3.00" with no blank before it, whereas 3.5 + 2 gives " 5.50".
  const Case cases[] = {
      {30, 15, "45.00"},   {3.5, 2, " 5.50"},      {30.0, 15.5, "45.50"},     {38.98, 20, "58.98"},
      {0.1, 0.2, " 0.30"}, {1.005, 0, " 1.01"},    {kNoValue, 15, "     "},   {30, kNoValue, "     "},
      {-5, 2, "-3.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(design_loads::BetaText(c.thita, c.alpha), c.text) << c.thita << " + " << c.alpha;
}

// One section of a sample case rendered alone; its listing by placeholder.
class DesignLoadSections : public testing::Test {
 protected:
  // The registry is filled once for the suite, ahead of its first test, because each render looks
  // its section up by name.
  static void SetUpTestSuite() { report::RegisterReports(); }

  // The raw result is kept beside the parsed values, since the tests also need the status, the
  // message and the unparsed lines.
  struct Rendered {
    harness::RenderResult result;
    std::map<std::string, std::string> values;  // "#L9#" -> "  35.1"
  };

  // Runs the whole harness for one section: it builds a request from sample, case and crafting,
  // renders it, then splits the listing lines into placeholder and text. A failed render is not
  // reported here, so callers check result.status before they trust the values.
  Rendered Render(harness::Rendering rendering, const std::string& sample, int16_t caseNo, const std::string& section,
                  const harness::Crafting& crafting = {}) {
    // The requests of one test share dir_, while each test gets a folder of its own with its
    // fixture object.
    harness::RenderRequest r = report_test::SectionRequest(dir_, rendering, kSamples + sample, caseNo, section, crafting);
    Rendered out{harness::Render(r), {}};
    for (const std::string& line : out.result.fields) {
      // The key lies between the first blank and " = ". In "SekkeiRockFai #L13# =   79.52" the
      // blank is at 13 and the separator at 19, so 5 characters from 14 give "#L13#" and the text
      // starts at 22 with its padding kept. A line without a separator, or with nothing between
      // the two positions, is skipped, as there is no placeholder to file it under.
      const std::size_t blank = line.find(' ');
      const std::size_t eq = line.find(" = ");
      if (blank != std::string::npos && eq != std::string::npos && eq > blank)
        out.values[line.substr(blank + 1, eq - blank - 1)] = line.substr(eq + 3);
    }
    return out;
  }

  // Created with the fixture and removed with it, so the output of one test cannot be found by the
  // next.
  QTemporaryDir dir_;
};

// The values tv5calc prints for the cases, in both renderings.
TEST_F(DesignLoadSections, ThePagesShowTheCalculatedLoads) {
  struct Expect {
    const char* sample;
    int16_t caseNo;
    const char* section;
    std::vector<std::pair<const char*, const char*>> values;  // trimmed
  };
  // The rows hang together and can be checked by hand. In case 16, 79.52 / 2.000 × (1.20 × sin 35°
  // − cos 35° × tan 25°) = 12.2 is the increase. In case 15, (50.0 + 12.2) × 2.000 / 6 = 20.7 is
  // the shear force. Its load is 20.7 again because cos 50° + sin 50° × tan 25° comes to 1. The
  // empty #L9# in case 16 belongs to the positive increase.
  const Expect expected[] = {
      {kSprayed, 5, "InsSekkeiAncFai2", {{"#L3#", "58.98"}}},
      {kSprayed, 5, "InsAHHiki_Sime_Fai_PFsNO",
       {{"#L9#", "35.1"}, {"#L10#", "2.000"}, {"#L11#", "6"}, {"#L43#", "58.98"}, {"#L47#", "25.00"}, {"#L50#", "58.98"}, {"#L16#", "12.8"}}},
      {kSprayed, 16, "InsSekkeiAncFai",
       {{"#L12#", "1.20"}, {"#L13#", "79.52"}, {"#L66#", "2.000"}, {"#L17#", "35.00"}, {"#L26#", "25.00"}, {"#L29#", "12.2"}, {"#L9#", ""}}},
      {kSprayed, 16, "InsSekkeiAncFai2", {{"#L3#", "55.00"}}},
      {kSprayed, 16, "InsAHiki_Sime_Fai_PFsNO",
       {{"#L9#", "50.0"}, {"#L22#", "12.2"}, {"#L43#", "55.00"}, {"#L50#", "55.00"}, {"#L16#", "21.7"}}},
      {kSprayed, 15, "InsSekkeiRockFai", {{"#L13#", "79.52"}, {"#L65#", "2.000"}, {"#L22#", "35.00"}, {"#L29#", "12.2"}}},
      {kSprayed, 15, "InsSekkeiRockS_DeltaPr",
       {{"#L3#", "50.00"}, {"#L19#", "50.0"}, {"#L23#", "12.2"}, {"#L10#", "2.000"}, {"#L11#", "6"}, {"#L16#", "20.7"}}},
      {kSprayed, 15, "InsRHiki_Sime_Fai_PFsNO", {{"#L52#", "20.7"}, {"#L43#", "50.00"}, {"#L47#", "25.00"}, {"#L16#", "20.7"}}},
      {kSprayed, 4, "InsSekkeiRockS", {{"#L3#", "53.98"}, {"#L9#", "35.1"}, {"#L10#", "2.000"}, {"#L11#", "6"}}},
      {kSoilCrete, 15, "InsSekkeiRockFai", {{"#L13#", "30.70"}, {"#L66#", "1.500"}, {"#L29#", "6.3"}}},
      {kSoilCrete, 15, "InsSekkeiRockS_DeltaPr", {{"#L19#", "50.0"}, {"#L23#", "6.3"}, {"#L10#", "1.500"}, {"#L16#", "14.1"}}},
      {kSoilCrete, 15, "InsRHiki_Sime_Fai_PFsNO", {{"#L52#", "14.1"}, {"#L16#", "14.1"}}},
  };
  // One expected text serves both renderings, because the padding in which they may differ is
  // trimmed before the comparison.
  for (const Expect& e : expected)
    for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
      SCOPED_TRACE(testing::Message() << e.sample << " case " << e.caseNo << " " << e.section
                                      << (rendering == harness::Rendering::Word ? " word" : " printed"));
      const Rendered r = Render(rendering, e.sample, e.caseNo, e.section);
      ASSERT_EQ(r.result.status, 0) << r.result.message;
      for (const auto& [placeholder, value] : e.values) {
        // Asserted before at(), which would throw on an absent placeholder and lose the listing
        // that this message prints.
        ASSERT_TRUE(r.values.count(placeholder)) << placeholder << "\n" << Joined(r.result.fields);
        EXPECT_EQ(Trimmed(r.values.at(placeholder)), value) << placeholder;
      }
    }
}

// Every member of both families on crafted switches, with the opening
// pages the chapter puts before it: both renderings made, every
// placeholder set, no "#" in a value.
TEST_F(DesignLoadSections, EveryCraftedMemberIsWrittenWhole) {
  // A sample case standing for one load family, with the extra assignments it needs besides the
  // switches.
  struct Family {
    const char* sample;
    int16_t caseNo;
    std::vector<std::pair<std::string, std::string>> more;
  };
  // The four cases cover both kinds with and without ΔPr: 5 and 16 are anchors, 4 and 15 rock
  // bolts, and 15 and 16 have the increase. With 12 switch settings and two or three pages for
  // each family, the loops make 240 renders.
  const Family families[] = {{kSprayed, 5, {}}, {kSprayed, 16, {}}, {kSprayed, 4, {{"CDataYokusi/KentouType", "1"}}}, {kSprayed, 15, {}}};
  for (const Family& f : families)
    for (int yokusi : {0, 1, 2})
      for (int fai : {0, 1})
        for (int anzen : {0, 1}) {
          // The switches are crafted into the case and also passed to the page choosers below, so
          // the page rendered is the one that belongs to the data.
          const harness::Crafting crafting = Switches(yokusi, fai, anzen, f.more);
          const bool rock = f.caseNo == 4 || f.caseNo == 15;
          const bool free = f.caseNo == 15 || f.caseNo == 16;
          std::vector<std::string> pages;
          // Only the cases with an increase open with a ΔPr page. In the others the chapter starts
          // at the shear force or at the β sentence.
          if (free) pages.push_back(design_loads::DeltaPrPage(rock, static_cast<int16_t>(fai)));
          if (rock) {
            // The rock bolts have a shear page where the anchors have the β sentence. It comes in
            // two forms, depending on ΔPr and not on the φ switch.
            pages.push_back(free ? "InsSekkeiRockS_DeltaPr" : "InsSekkeiRockS");
            pages.push_back(design_loads::RockLoadPage(yokusi, fai, anzen));
          } else {
            // The β sentence of the anchors has a φ and a tanφ version, so it follows senFai
            // although both hold the same single placeholder.
            pages.push_back(fai == 0 ? "InsSekkeiAncFai2" : "InsSekkeiAncTan2");
            pages.push_back(design_loads::AnchorLoadPage(free, yokusi, fai, anzen));
          }
          for (const std::string& page : pages)
            for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
              SCOPED_TRACE(testing::Message() << "case " << f.caseNo << " switches " << yokusi << fai << anzen << " " << page
                                              << (rendering == harness::Rendering::Word ? " word" : " printed"));
              const Rendered r = Render(rendering, f.sample, f.caseNo, page, crafting);
              ASSERT_EQ(r.result.status, 0) << r.result.message;
              // With an empty listing the loop below would have nothing to check and would pass,
              // so an empty result is ruled out first.
              EXPECT_FALSE(r.values.empty());
              for (const std::string& line : r.result.fields) {
                EXPECT_EQ(line.find(" unset"), std::string::npos) << line;
                EXPECT_EQ(line.find("(not in the template)"), std::string::npos) << line;
                // The search starts at the separator because the placeholder in front of it has
                // number signs of its own. A sign found behind it would mean that the text still
                // holds an unfilled placeholder.
                EXPECT_EQ(line.find('#', line.find(" = ")), std::string::npos) << line;
              }
            }
        }
}

// The Word listing is the printed one but for the pairing's differences:
// tanφ padded to 2, Pt to the member's pad, the rock-bolt φ page's W and
// ℓx as numbers where the printed page centres their pictures.
TEST_F(DesignLoadSections, BothRenderingsListTheSameValuesButThePairedDifferences) {
  struct Case {
    const char* sample;
    int16_t caseNo;
    const char* section;
    harness::Crafting crafting = {};
  };
  // senYokusi 2 with PFs and tanφ turns all three switches on, and TanFai gets a value so that the
  // tanφ slots have a number to show.
  const harness::Crafting tan = Switches(2, 1, 1, {{"CDataYokusi/TanFai", "0.57735"}});
  const harness::Crafting negative = NegativeIncrease();
  // The opening pages are listed by hand because each needs its own sample, case or crafting. The
  // rock-bolt φ page comes twice, the second time with a negative increase, so that the note is
  // compared as well.
  std::vector<Case> cases = {
      {kSprayed, 16, "InsSekkeiAncFai"},         {kSprayed, 16, "InsSekkeiAncTan", tan},     {kSprayed, 15, "InsSekkeiRockFai"},
      {kSprayed, 15, "InsSekkeiRockFai", negative}, {kSprayed, 15, "InsSekkeiRockTan", tan}, {kSprayed, 5, "InsSekkeiAncFai2"},
      {kSprayed, 16, "InsSekkeiAncTan2", tan},   {kSprayed, 4, "InsSekkeiRockS"},            {kSprayed, 15, "InsSekkeiRockS_DeltaPr"},
      {kSoilCrete, 15, "InsSekkeiRockFai"},
  };
  // Adds the member pages by prefix. Names starting with "InsAH" take case 5, which has no ΔPr,
  // other "InsA" names take case 16, and "InsR" names case 15. The InsSekkei pages match neither
  // prefix and stay with the hand-made list.
  for (const char* s : kWritten) {
    const std::string name = s;
    if (name.rfind("InsA", 0) == 0) cases.push_back({kSprayed, static_cast<int16_t>(name.rfind("InsAH", 0) == 0 ? 5 : 16), s, tan});
    if (name.rfind("InsR", 0) == 0) cases.push_back({kSprayed, 15, s, tan});
  }
  // Word's own texts, by the listing's line head; each becomes the
  // printed text.
  auto printedOf = [](const std::string& line) {
    // Cuts the line behind " = ", so the head holds section and placeholder and the value keeps
    // its padding. The slots allowed to differ are then recognised from the head alone.
    const std::size_t eq = line.find(" = ");
    const std::string head = line.substr(0, eq + 3);
    const std::string value = line.substr(eq + 3);
    // The member pages carry "_Tan" inside their names, while the opening pages end in "Tan"
    // directly before the blank. InsSekkeiAncTan2 fits neither pattern and needs no exception, as
    // its one slot is β.
    const bool tanPage = head.find("_Tan") != std::string::npos || head.find("Tan ") != std::string::npos;
    // #L16# is the load Pt on the member pages but the shear force on InsSekkeiRockS_DeltaPr,
    // whose text must agree in full. That page is therefore excluded from the trimming.
    const bool ptSlot = head.find(" #L16# = ") != std::string::npos && head.find("SekkeiRockS") == std::string::npos;
    const bool centred = head.rfind("SekkeiRockFai ", 0) == 0 &&
                         (head.find("#L13#") != std::string::npos || head.find("#L18#") != std::string::npos ||
                          head.find("#L66#") != std::string::npos || head.find("#L65#") != std::string::npos);
    const bool tanSlot = tanPage && (head.find("#L47#") != std::string::npos || head.find("#L26#") != std::string::npos);
    if (ptSlot || centred || tanSlot) return head + Trimmed(value);
    return head + value;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sample << " case " << c.caseNo << " " << c.section);
    const Rendered printed = Render(harness::Rendering::Printed, c.sample, c.caseNo, c.section, c.crafting);
    const Rendered word = Render(harness::Rendering::Word, c.sample, c.caseNo, c.section, c.crafting);
    ASSERT_EQ(printed.result.status, 0) << printed.result.message;
    ASSERT_EQ(word.result.status, 0) << word.result.message;
    std::vector<std::string> asPrinted;
    for (const std::string& line : word.result.fields) {
      EXPECT_EQ(line.find(" unset"), std::string::npos) << line;
      asPrinted.push_back(printedOf(line));
    }
    // The printed lines go through the same function as Word's. In the excepted slots both sides
    // lose their padding and only the number is compared; in all other slots every blank counts.
    // The exact pads are checked in TheNumbersFollowTheirDigitsAndPads.
    std::vector<std::string> expectedPrinted = printed.result.fields;
    for (std::string& line : expectedPrinted) line = printedOf(line);
    EXPECT_EQ(Joined(asPrinted), Joined(expectedPrinted));
  }
}

// The straight anchor case 5 of the sprayed frame made current, for the
// builders and writers called directly.
class DesignLoadCase : public testing::Test {
 protected:
  // The program must be started and its folder set before the case is prepared. The tests then
  // call the builders, which take their numbers from the case made current here. A failed
  // preparation is fatal, so the test body does not run on data that is not there.
  void SetUp() override {
    report::RegisterReports();
    report::RegisterCompiledForms();
    harness::StartAsProgram();
    shell::SetProgramFolder(QStringLiteral(TARVO_PROGRAM_DIR));
    ASSERT_EQ(harness::PrepareCase("test", kSamples + kSprayed, 5, {}, 2, 2), 0);
    // The heading counters are shared by the whole program, not held by the fixture. They are
    // cleared last so that a test starts at chapter 1, whatever earlier tests or the preparation
    // left in them.
    ChapterNo = SectionNo = SubSectionNo = 0;
  }
  // Undoes the shared state in turn: the counters, the loaded forms with the captions written into
  // them, and last the program started in SetUp. Left loaded, a form would carry one test's
  // captions into the next.
  void TearDown() override {
    ChapterNo = SectionNo = SubSectionNo = 0;
    report::UnloadAll();
    harness::EndProgram();
  }
  // As a member it exists before SetUp runs and outlives TearDown, so the preparation and the
  // clean-up are covered too.
  docout_fixture::RecordingHost host_;  // no dialog blocks a test
};

// Each member's slots by the three switches: ΔPr only on the A members,
// PFs only on the PFsYES pages, β once in the cosine on the restraining
// pages and once in the sine on the tightening pages, φ or tanφ on these.
TEST_F(DesignLoadCase, EachMemberShowsItsSlots) {
  for (const bool withDeltaPr : {true, false})
    for (int16_t yokusi : {0, 1, 2})
      for (int16_t fai : {0, 1})
        for (int16_t anzen : {0, 1}) {
          SCOPED_TRACE(testing::Message() << "ΔPr " << withDeltaPr << " switches " << yokusi << fai << anzen);
          // PFs belongs to the cosine term, so without restraint (senYokusi 1) it drops out
          // whatever senAnzen says. The two flags below overlap at senYokusi 2, where a page has
          // both terms and β is shown twice.
          const bool pfs = yokusi != 1 && anzen != 0;
          const bool sine = yokusi != 0, cosine = yokusi != 1;
          const std::string anchor = design_loads::AnchorLoadPage(withDeltaPr, yokusi, fai, anzen);
          // These four slots stand on every anchor page, and the switches add the rest. Setting 2,
          // 1, 1 with ΔPr gives nine slots, as many as InsAHiki_Sime_Tan_PFsYES has placeholders;
          // setting 0, 0, 0 without ΔPr gives five.
          std::set<QString> want = {QStringLiteral("Label9"), QStringLiteral("Label10"), QStringLiteral("Label11"), QStringLiteral("Label16")};
          if (withDeltaPr) want.insert(QStringLiteral("Label22"));
          if (pfs) want.insert(QStringLiteral("Label2"));
          if (sine) want.insert({QStringLiteral("Label43"), QStringLiteral("Label47")});
          if (cosine) want.insert(QStringLiteral("Label50"));
          for (const Rendering rendering : {Rendering::Printed, Rendering::Word})
            EXPECT_EQ(Slots(design_loads::AnchorLoadTexts(rendering, design_loads::AnchorMemberOf(anchor))), want) << anchor;
          const std::vector<QString> placeholders = report::WordPlaceholders(anchor);
          // Counted in the list and not in a set, so a φ placeholder standing twice in the
          // template would be noticed.
          EXPECT_EQ(std::count(placeholders.begin(), placeholders.end(), QStringLiteral("#L47#")), sine ? 1 : 0) << anchor;
          // The rock-bolt pages do not depend on ΔPr, since the increase is already inside the
          // shear force S. One pass of the outer loop is enough for them.
          if (withDeltaPr) continue;
          const std::string rock = design_loads::RockLoadPage(yokusi, fai, anzen);
          // A rock-bolt page starts from S and the load alone. It has no slots for Pr, spacing or
          // row count, because the shear page before it has used them up.
          std::set<QString> rockWant = {QStringLiteral("Label52"), QStringLiteral("Label16")};
          if (pfs) rockWant.insert(QStringLiteral("Label6"));
          if (sine) rockWant.insert({QStringLiteral("Label43"), QStringLiteral("Label47")});
          if (cosine) rockWant.insert(QStringLiteral("Label50"));
          for (const Rendering rendering : {Rendering::Printed, Rendering::Word})
            EXPECT_EQ(Slots(design_loads::RockLoadTexts(rendering, design_loads::RockMemberOf(rock))), rockWant) << rock;
        }
  // The lookup by page name is exact and throws for a name it does not hold, instead of falling
  // back to another member. The second name differs from the registered one only in its last
  // letter, which is a small "o" there.
  EXPECT_THROW(design_loads::AnchorMemberOf("InsAHHikitome"), std::out_of_range);
  EXPECT_THROW(design_loads::RockMemberOf("InsRHiki_Sime_Tan_PFsNO"), std::out_of_range);
}

// The number texts by their digits and pads, the β slots, and what
// differs in Word.
TEST_F(DesignLoadCase, TheNumbersFollowTheirDigitsAndPads) {
  // References into the current case: what is assigned through them is what the builders read. Pt
  // is set directly and shown as stored, so these texts do not depend on a new calculation.
  CDataYokusi& y = CurNori().DataYokusi();
  CDataKajyu& k = CurNori().DataKajyu();
  y.TanFai = 0.57735;
  y.Fai = 30;
  k.Pt = 8.0;
  using design_loads::AnchorMemberOf;
  using design_loads::RockMemberOf;
  const design_loads::AnchorMember& tanYes = AnchorMemberOf("InsAHiki_Sime_Tan_PFsYES");
  const design_loads::AnchorMember& faiNo = AnchorMemberOf("InsAHHiki_Sime_Fai_PFsNO");
  // The build step is stored as a function and runs in the loop below, so each row reads the case
  // as it stands then. The lambdas refer to tanYes and faiNo, which must stay in scope until the
  // loop is done.
  struct Case {
    const char* what;
    std::function<report::SectionTexts()> build;
    const char* slot;
    const char* text;
  };
  // Word's pad for Pt differs from member to member, so three widths appear for 8.0: four places
  // before the point on most pages, two on the A φ page without PFs and one on the AH φ page
  // without PFs. The printed text has no pad on any of these pages. For tanφ, Word adds one
  // leading blank.
  const Case cases[] = {
      {"tanφ printed", [&] { return design_loads::AnchorLoadTexts(Rendering::Printed, tanYes); }, "Label47", "0.57735"},
      {"tanφ in Word", [&] { return design_loads::AnchorLoadTexts(Rendering::Word, tanYes); }, "Label47", " 0.57735"},
      {"tanφ on the ΔPr page", [] { return design_loads::DeltaPrTexts(Rendering::Printed, true, false); }, "Lab26", "0.57735"},
      {"tanφ on Word's ΔPr page", [] { return design_loads::DeltaPrTexts(Rendering::Word, true, false); }, "Lab26", " 0.57735"},
      {"tanφ on the R page", [] { return design_loads::RockLoadTexts(Rendering::Word, RockMemberOf("InsRSimetuke_Tan")); }, "Label47", " 0.57735"},
      {"φ", [&] { return design_loads::AnchorLoadTexts(Rendering::Printed, faiNo); }, "Label47", "30.00"},
      {"φ on the ΔPr page", [] { return design_loads::DeltaPrTexts(Rendering::Word, false, false); }, "Lab26", "30.00"},
      {"Pt printed", [&] { return design_loads::AnchorLoadTexts(Rendering::Printed, tanYes); }, "Label16", "8.0"},
      {"Pt in Word", [&] { return design_loads::AnchorLoadTexts(Rendering::Word, tanYes); }, "Label16", "   8.0"},
      {"Pt on Word's A φ page without PFs", [] { return design_loads::AnchorLoadTexts(Rendering::Word, AnchorMemberOf("InsAHiki_Sime_Fai_PFsNO")); }, "Label16", " 8.0"},
      {"Pt on Word's AH φ page without PFs", [&] { return design_loads::AnchorLoadTexts(Rendering::Word, faiNo); }, "Label16", "8.0"},
      {"Pt on the R page", [] { return design_loads::RockLoadTexts(Rendering::Printed, RockMemberOf("InsRHikitome_PFsNO")); }, "Label16", "8.0"},
      {"Pt on Word's R page", [] { return design_loads::RockLoadTexts(Rendering::Word, RockMemberOf("InsRHikitome_PFsNO")); }, "Label16", "   8.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(BySlot(c.build())[QString::fromLatin1(c.slot)], c.text) << c.what;
  // A number wider than its pad is printed in full. 123.44 rounds to "123.4" where the pad is one
  // place, and takes one blank in front where it is four.
  k.Pt = 123.44;
  EXPECT_EQ(BySlot(design_loads::AnchorLoadTexts(Rendering::Word, faiNo))[QStringLiteral("Label16")], "123.4");
  EXPECT_EQ(BySlot(design_loads::AnchorLoadTexts(Rendering::Word, AnchorMemberOf("InsAHHiki_Sime_Fai_PFsYES")))[QStringLiteral("Label16")],
            " 123.4");
  EXPECT_EQ(BySlot(design_loads::AnchorLoadTexts(Rendering::Printed, faiNo))[QStringLiteral("Label16")], "123.4");
  // α' 3.5 and δ 2: every β slot of the page.
  y.Thita = 3.5;
  // β is added up from the two angles at each call and not stored, so changing them is enough: 3.5
  // + 2 gives " 5.50" in both the sine and the cosine slot.
  y.Alpha = 2;
  const std::map<QString, std::string> both = BySlot(design_loads::AnchorLoadTexts(Rendering::Printed, tanYes));
  EXPECT_EQ(both.at(QStringLiteral("Label43")), " 5.50");
  EXPECT_EQ(both.at(QStringLiteral("Label50")), " 5.50");
  EXPECT_EQ(BySlot(design_loads::BetaSentenceTexts()).at(QStringLiteral("Lab3")), " 5.50");
}

// Unset values print five blanks and the pages are still made: δ without
// value blanks every β slot while the others show; the row count without
// value is blank in Word as printed.
TEST_F(DesignLoadCase, UnsetValuesPrintFiveBlanks) {
  CDataYokusi& y = CurNori().DataYokusi();
  // A double and an int16 have different markers for "no value", and each field needs the one of
  // its own type. δ takes part in β only, the row count only in its own slot.
  y.Alpha = kNoValue;
  y.Dansuu = kNoValueInt16;
  // One page for each make-up: both terms with PFs, the cosine term alone, and the sine term
  // alone.
  const char* const anchors[] = {"InsAHiki_Sime_Fai_PFsYES", "InsAHHikitome_PFsNO", "InsAHSimetuke_Tan"};
  for (const Rendering rendering : {Rendering::Printed, Rendering::Word}) {
    for (const char* page : anchors) {
      const std::map<QString, std::string> t = BySlot(design_loads::AnchorLoadTexts(rendering, design_loads::AnchorMemberOf(page)));
      // A page has one or both of the β slots, so presence is checked first; at() would throw on
      // the one that is absent.
      for (const char* beta : {"Label43", "Label50"})
        if (t.count(QString::fromLatin1(beta))) {
          EXPECT_EQ(t.at(QString::fromLatin1(beta)), "     ") << page << " " << beta;
        }
      EXPECT_EQ(t.at(QStringLiteral("Label11")), "     ") << page;
      // The load was calculated when the case was prepared and is read as stored. Clearing the
      // inputs afterwards blanks their own slots but leaves Pr and Pt standing.
      EXPECT_EQ(Trimmed(t.at(QStringLiteral("Label9"))), "35.1") << page;
      EXPECT_EQ(Trimmed(t.at(QStringLiteral("Label16"))), "12.8") << page;
    }
    const std::map<QString, std::string> rock = BySlot(design_loads::RockLoadTexts(rendering, design_loads::RockMemberOf("InsRHiki_Sime_Fai_PFsYES")));
    EXPECT_EQ(rock.at(QStringLiteral("Label43")), "     ");
    EXPECT_EQ(rock.at(QStringLiteral("Label50")), "     ");
    EXPECT_EQ(rock.at(QStringLiteral("Label47")), "25.00");
  }
  for (const bool deltaPr : {false, true}) {
    // Both shear pages are built, as each shows β and the row count. β sits in Lab3 here and not
    // in Label43 or Label50.
    const std::map<QString, std::string> shear = BySlot(design_loads::RockShearTexts(deltaPr));
    EXPECT_EQ(shear.at(QStringLiteral("Lab3")), "     ");
    EXPECT_EQ(shear.at(QStringLiteral("Label11")), "     ");
  }
  // The printed pages are filled all the same.
  PrintModule::PrnAHiki_Sime_Fai_PFsYES();
  // Load returns the form that the print method has just filled, so the caption can be read back
  // without drawing the page.
  EXPECT_EQ(report::Load(QStringLiteral("InsAHiki_Sime_Fai_PFsYES"))->Item(u"Label43").Caption, QStringLiteral("     "));
  PrintModule3::PrnSekkeiRockS();
  EXPECT_EQ(report::Load(QStringLiteral("InsSekkeiRockS"))->Item(u"Label11").Caption, QStringLiteral("     "));
}

// The note under the ΔPr page: a negative increase shows it beside its
// signed value, and the design-load page then adds the stored 0.0; no
// note for 0 nor for an increase without value. The rock-bolt φ page of
// Word reads as its printed twin.
TEST_F(DesignLoadCase, TheNoteFollowsANegativeIncreaseOnly) {
  CDataKajyu& k = CurNori().DataKajyu();
  // The sentence begins with a full-width blank, which is part of the text and must match too.
  const std::string note = "　ここで、ΔPr ＜ 0 となるので、必要抑止力の増分は考慮しない。";
  struct Case {
    double calc, used;
    const char* value;
    bool noted;
  };
  // calc is the signed result shown on the ΔPr page, used the value that enters the load. They
  // differ only for a negative increase: -3.2 is shown as it is, while 0 is carried on. The value
  // text is six characters wide, and the blank for no value five.
  const Case cases[] = {{-3.2, 0, "  -3.2", true}, {-0.3, 0, "  -0.3", true}, {0.0, 0, "   0.0", false},
                        {2.4, 2.4, "   2.4", false}, {kNoValue, kNoValue, "     ", false}};
  for (const Case& c : cases) {
    k.DeltaPrCalc = c.calc;
    k.DeltaPr = c.used;
    for (const Rendering rendering : {Rendering::Printed, Rendering::Word})
      for (const bool tanPhi : {false, true})
        for (const bool centred : {false, true}) {
          SCOPED_TRACE(testing::Message() << "ΔPrCalc " << c.calc << (rendering == Rendering::Word ? " word" : " printed") << tanPhi
                                          << centred);
          // Value and note must not depend on the rendering, on φ or tanφ, or on centring, so each
          // row is checked in all eight combinations.
          const std::map<QString, std::string> t = BySlot(design_loads::DeltaPrTexts(rendering, tanPhi, centred));
          EXPECT_EQ(t.at(QStringLiteral("Lab29")), c.value);
          EXPECT_EQ(t.at(QStringLiteral("Lab9")), c.noted ? note : "");
        }
    // The marker for no value is a number itself and is excluded by name, so that its sign cannot
    // bring it into this branch.
    if (c.calc < 0 && c.calc != kNoValue) {
      EXPECT_EQ(BySlot(design_loads::AnchorLoadTexts(Rendering::Word, design_loads::AnchorMemberOf("InsAHikitome_PFsNO")))
                    .at(QStringLiteral("Label22")),
                "   0.0");
      EXPECT_EQ(BySlot(design_loads::RockShearTexts(true)).at(QStringLiteral("Label22")), "   0.0");
    }
  }
}

// The rock-bolt φ page gives the printed engine W and ℓx as their pictures
// to centre; Word and the other pages pad them. Without value the slot is
// blank.
TEST_F(DesignLoadCase, TheRockBoltPhiPageCentresItsFractions) {
  CDataKajyu& k = CurNori().DataKajyu();
  CDataNoriwaku& n = CurNori().DataNoriwaku();
  k.TateW = 79.52;
  n.lx = 2;
  // The last argument asks for centring, and it takes effect only in the printed rendering:
  // "79.52" comes without pad there, while Word gets "  79.52" from the same call.
  const std::map<QString, std::string> centred = BySlot(design_loads::DeltaPrTexts(Rendering::Printed, false, true));
  EXPECT_EQ(centred.at(QStringLiteral("Lab13")), "79.52");
  EXPECT_EQ(centred.at(QStringLiteral("Lab66")), "2.000");
  const std::map<QString, std::string> word = BySlot(design_loads::DeltaPrTexts(Rendering::Word, false, true));
  EXPECT_EQ(word.at(QStringLiteral("Lab13")), "  79.52");
  EXPECT_EQ(word.at(QStringLiteral("Lab65")), "  2.000");
  report::Form& form = *report::Load(QStringLiteral("InsSekkeiRockFai"));
  // The tag "c" on the form marks the slots to be centred. It has to go with the unpadded texts,
  // since leading blanks would push a centred number to the right.
  for (const char16_t* slot : {u"Lab13", u"Lab18", u"Lab66", u"Lab65"}) EXPECT_EQ(form.Item(slot).Tag, QStringLiteral("c"));
  EXPECT_NE(report::Load(QStringLiteral("InsSekkeiAncFai"))->Item(u"Lab13").Tag, QStringLiteral("c"));
  k.TateW = kNoValue;
  // A missing value follows the same split: the centred slot gets an empty text, the padded one
  // five blanks.
  EXPECT_EQ(BySlot(design_loads::DeltaPrTexts(Rendering::Printed, false, true)).at(QStringLiteral("Lab18")), "");
  EXPECT_EQ(BySlot(design_loads::DeltaPrTexts(Rendering::Printed, false, false)).at(QStringLiteral("Lab18")), "     ");
  // Both ℓ of the formula are drawn from the program's symbol picture.
  PrintModule::PrnSekkeiRockFai();
  for (report::FormControl* c : report::Load(QStringLiteral("InsSekkeiRockFai"))->Elements(u"Pic_l")) EXPECT_NE(c->Picture, nullptr);
}

// The restraining page of the rock bolts: S over cos ( β ) × PFs.
TEST_F(DesignLoadCase, TheRestrainingPageDividesSByTheCosineTerm) {
  CDataYokusi& y = CurNori().DataYokusi();
  CDataKajyu& k = CurNori().DataKajyu();
  y.Thita = 40;
  y.Alpha = 20;
  y.PFs = 1.2;
  // S is set directly in place of calculating it, and β becomes 40 + 20 = 60, so the three numbers
  // in the term are easy to tell apart.
  k.SS = 12.0;
  docout::WordPrintOut out;
  out.WordStart();
  PrintWordModule::WrdRHikitome_PFsYES(out);
  ASSERT_NE(out.CurrentSection(), nullptr);
  // One search string checks the three numbers, their order and the brackets around the whole
  // denominator. Without the outer brackets the line would read as S divided by the cosine and
  // then multiplied by PFs.
  EXPECT_NE(out.CurrentSection()->PlainText().find("12.0 / (cos ( 60.00 ) × 1.20)"), std::string::npos)
      << out.CurrentSection()->PlainText();
  PrintModule::PrnRHikitome_PFsYES();
  report::Form& form = *report::Load(QStringLiteral("InsRHikitome_PFsYES"));
  EXPECT_EQ(form.Item(u"Label52").Caption, QStringLiteral("  12.0"));
  EXPECT_EQ(form.Item(u"Label50").Caption, QStringLiteral("60.00"));
  EXPECT_EQ(form.Item(u"Label6").Caption, QStringLiteral("1.20"));
  // S stands over the rule, the cosine term under it.
  EXPECT_LT(form.Item(u"Label52").Top, form.Item(u"Label50").Top);
  EXPECT_EQ(form.Item(u"Label50").Top, form.Item(u"Label6").Top);
}

// Three headings in one run number their chapters one after another, also
// when a page is filled and not drawn; Word's heading goes on from them.
TEST_F(DesignLoadCase, TheHeadingsNumberTheirChaptersInTheRun) {
  PrintModule::PrnSekkeiAncFaiTitle();
  PrintModule::PrnSekkeiRockTitle();
  PrintModule::PrnSekkeiAncTanTitle();
  // The number comes from the shared chapter counter in the order of the calls, not from the kind
  // of heading. That is why the rock-bolt heading, printed second, gets 2, and the tanφ heading
  // gets 3.
  EXPECT_EQ(report::Load(QStringLiteral("InsSekkeiAncFaiTitle"))->Item(u"Label1").Caption, QStringLiteral("1 アンカーの設計荷重"));
  EXPECT_EQ(report::Load(QStringLiteral("InsSekkeiRockTitle"))->Item(u"Label1").Caption, QStringLiteral("2 ロックボルトの設計荷重"));
  EXPECT_EQ(report::Load(QStringLiteral("InsSekkeiAncTanTitle"))->Item(u"Label1").Caption, QStringLiteral("3 アンカーの設計荷重"));
  // Set to a value other than 0 so that the reset by the next chapter heading can be seen.
  SectionNo = 4;
  docout::WordPrintOut out;
  out.WordStart();
  report::FindSection("InsSekkeiRockTitle")->writer(out, 0);
  // The three printed headings have brought the counter to 3, and the Word writer takes the next
  // number from the same counter.
  EXPECT_EQ(ChapterNo, 4);
  EXPECT_EQ(SectionNo, 0);
  ASSERT_NE(out.CurrentSection(), nullptr);
  EXPECT_NE(out.CurrentSection()->PlainText().find("4 ロックボルトの設計荷重"), std::string::npos);
}

// With the engine too old (state 3) each writer opens its template and
// sets nothing; no heading is counted.
TEST_F(DesignLoadCase, AnOldEngineLeavesTheTemplatesAndTheCountersAlone) {
  std::vector<const char*> all(std::begin(kWritten), std::end(kWritten));
  all.insert(all.end(), std::begin(kTitles), std::end(kTitles));
  for (const char* section : all) {
    docout::WordPrintOut old;
    // Set before WordStart, so that the start already finds the old version. The writers are then
    // called in the same way as in a normal run.
    old.Settings.engineVersion = 8;
    old.WordStart();
    // Both counters start at 1 and not at 0, so that a count upwards and a reset to 0 would each
    // be noticed.
    ChapterNo = 1;
    SectionNo = 1;
    const report::SectionEntry* entry = report::FindSection(section);
    ASSERT_NE(entry, nullptr) << section;
    entry->writer(old, 0);
    EXPECT_EQ(ChapterNo, 1) << section;
    EXPECT_EQ(SectionNo, 1) << section;
    ASSERT_NE(old.CurrentSection(), nullptr) << section;
    const std::string text = old.CurrentSection()->PlainText();
    // The headings have no template to read placeholders from, so the one they fill, #L1#, is
    // named by hand.
    const std::vector<QString> placeholders =
        report::WordTemplateOf(section).empty() ? std::vector<QString>{QStringLiteral("#L1#")} : report::WordPlaceholders(section);
    // A placeholder still standing in the text proves both points at once: the template was
    // opened, and nothing was written into that slot.
    for (const QString& p : placeholders) EXPECT_NE(text.find(p.toStdString()), std::string::npos) << section << " " << p.toStdString();
  }
}

}  // namespace

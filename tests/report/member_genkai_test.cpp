// The limit-state chapter: which pages a case shows, the placeholders of
// its Word templates, the values and corrections each section shows in
// both renderings, and the order the chapter draws its pages in.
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
#include "report/common/prn_common_tools.h"
#include "report/harness/case_run.h"
#include "report/harness/render.h"
#include "report/member/genkai.h"
#include "report/member/member_choices.h"
#include "report/print/engine/form.h"
#include "report/report_registration.h"
#include "report/sections/compiled_forms.h"
#include "report/sections/registry.h"
#include "report/sections/section_texts.h"
#include "shell/app_paths.h"
#include "tests/report/report_test_util.h"

namespace {

// TARVO_TEST_DATA_DIR must expand to a string literal, because it is joined to the text after it
// at compile time. The trailing slash lets a sample's file name be appended directly.
const std::string kSamples = TARVO_TEST_DATA_DIR "/samples/";
const std::string kSprayed = "method0-sprayed-frame.tv5";
const std::string kRT = "method5-rt-frame.tv5";
// Prefix of the crafted result fields; a test appends the bare field name, so the trailing slash
// has to stay. kSeinou further down reaches one level deeper for the shear and crack fields.
const std::string kLine = "CDataKekka/TateInsKekkaLineSeinou/";

// Calls the choosing functions directly, with no case loaded, so a failure here points at the
// choice itself and not at the drawing. The chapter tests below check the same choices in their
// effect on the page order.
TEST(GenkaiChoices, EachMethodAndCaseKindHasItsPages) {
  struct Case {
    int16_t kouhou, kind;
    const char* materials;
    int32_t height;
    const char* factors;
    const char* loads;
    bool rtOnly;
  };
  // The kind alone picks the factors page, while the materials and loads pages also depend on the
  // method. Kind 0 of method 5 is the one row with rtOnly set, and it is also the row that gets
  // InsS03_3, the loads page without shear placeholders. Methods 0 and 1 share their pages for
  // kind 0.
  const Case cases[] = {
      {0, 2, "InsS01_1_1", 6800, "InsS02_1", "InsS03_1", false},
      {0, 1, "InsS01_1_2", 6500, "InsS02_2", "InsS03_2", false},
      {0, 0, "InsS01_1_3", 6200, "InsS02_2", "InsS03_2", false},
      {1, 0, "InsS01_1_3", 6200, "InsS02_2", "InsS03_2", false},
      {5, 1, "InsS01_1_4", 7100, "InsS02_2", "InsS03_2", false},
      {5, 2, "InsS01_1_5", 6500, "InsS02_1", "InsS03_1", false},
      {5, 0, "InsS01_1_5", 6500, "InsS02_2", "InsS03_3", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "method " << c.kouhou << " kind " << c.kind);
    EXPECT_EQ(member::GenkaiMaterialsPage(c.kouhou, c.kind).form, c.materials);
    EXPECT_EQ(member::GenkaiMaterialsPage(c.kouhou, c.kind).height, c.height);
    EXPECT_EQ(member::GenkaiFactorsPage(c.kind).form, c.factors);
    EXPECT_EQ(member::GenkaiLoadsPage(c.kouhou, c.kind), c.loads);
    EXPECT_EQ(member::IsGenkaiRTFrameOnly(c.kouhou, c.kind), c.rtOnly);
  }
  // The first argument is the case number and the second the separate-sections flag. The result
  // lists the passes of the chapter: 0 and 1 are drawn one after the other, while 2 stands for
  // both sides at once. Case 0 yields the single pass 2 even with the flag set.
  EXPECT_EQ(member::GenkaiSides(3, 1), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(member::GenkaiSides(0, 1), std::vector<int32_t>{2}) << "case 0 has no vertical frame";
  EXPECT_EQ(member::GenkaiSides(3, 0), std::vector<int32_t>{2});
  // An empty name means that no page is drawn, as for method 5, whose chapter goes from the
  // materials straight to the factors.
  EXPECT_EQ(member::GenkaiArrangementPage(0, 2), "InsS01_3");
  EXPECT_EQ(member::GenkaiArrangementPage(0, 1), "InsS01_3_1");
  EXPECT_EQ(member::GenkaiArrangementPage(5, 2), "");
  // An unmade judgement (-1) draws no bending check form at all. This differs from
  // GenkaiShearCheckPage, which still returns the OK form for -1, so the two choices cannot share
  // one rule.
  EXPECT_EQ(member::GenkaiBendingCheckPage(1), "InsS05_OK");
  EXPECT_EQ(member::GenkaiBendingCheckPage(0), "InsS05_OUT");
  EXPECT_EQ(member::GenkaiBendingCheckPage(-1), "");
}

// A count keeps its type into the field text: its no-value is blank.
TEST(GenkaiTexts, AnUnsetCountPrintsBlank) {
  EXPECT_EQ(CPrnCommonTools::FieldFormatText(kNoValueInt16, 7, 0), "");
  // The width counts the places before the decimal point. With 7 and 0, the count 2 becomes six
  // blanks and a digit; with 7 and 1, 253.4 becomes nine characters: seven places, the point and
  // one decimal. The braces keep the argument an int16_t, where a plain 2 would be an int.
  EXPECT_EQ(CPrnCommonTools::FieldFormatText(int16_t{2}, 7, 0), "      2");
  EXPECT_EQ(CPrnCommonTools::FieldFormatText(kNoValue, 7, 1), "");
  EXPECT_EQ(CPrnCommonTools::FieldFormatText(253.4, 7, 1), "    253.4");
}

// A value reaches a Word page only through a placeholder of the same name, so the test pins the
// exact set of each template. A name missing from the template fails just as an extra one does.
TEST(GenkaiTemplates, HoldThePlaceholdersTheirWritersSet) {
  struct Case {
    const char* section;
    std::vector<const char*> placeholders;
  };
  // An empty list states that the template is fixed text with nothing to fill in. When a
  // placeholder is added to or renamed in a template, its row here has to change with it.
  const std::vector<Case> cases = {
      {"InsS01_1_1",
       {"Setu", "Setu2", "subTitle", "xy", "wakuzai", "fck", "b", "h", "d", "Ec", "D1", "TekkinZaishitu", "Yobikei", "phi",
        "n", "As", "fyk", "Es"}},
      {"InsS01_1_3",
       {"Setu", "Setu2", "subTitle", "xy", "wakuzai", "fck", "b", "h", "d", "TekkinZaishitu", "Yobikei", "phi", "n", "As",
        "fyk", "Es"}},
      {"InsS01_1_5",
       {"Setu", "Setu2", "subTitle", "wakuzai", "fck", "b", "h", "d", "Kikakumei", "c", "TekkinZaishitu", "Yobikei", "phi",
        "n", "As", "fyk", "Es"}},
      {"InsS01_2_1", {"StirrupComment"}},
      {"InsS01_2", {"TekkinZaishitu", "Yobikei", "phiw", "nw", "Aw", "s", "fwyk"}},
      {"InsS01_3", {"xy", "l1", "c", "cs", "a"}},
      {"InsS01_3_1", {"xy", "c"}},
      {"InsS02_1",
       {"Setu2", "Gammac1", "Gammas1", "Gammab1", "Gammab2", "Gammab3", "Gammab4", "Gammaf1", "Gammai1", "Gammaa1", "Gammac2",
        "Gammab5", "Gammaf2", "Gammai2", "Gammaa2"}},
      {"InsS02_2",
       {"Setu2", "Gammac1", "Gammas1", "Gammab1", "Gammab2", "Gammab3", "Gammab4", "Gammaf1", "Gammai1", "Gammaa1"}},
      {"InsS02_3", {}},
      {"InsS03_1",
       {"Setu2", "Gammaf1", "Gammaa1", "MDash1", "Md1", "VDash1", "Vd1", "Gammaf2", "Gammaa2", "MDash2", "VDash2", "Md2",
        "Vd2"}},
      {"InsS03_3", {"Setu2", "Gammaf1", "Gammaa1", "MDash1", "Md1"}},
      {"InsS04",
       {"Setu2", "xy", "fck", "AlphaCalc", "alpha", "AlphaComent", "EcuCalc", "E", "Soeji", "EcuAns", "ecu", "fyk",
        "gammaS", "fyd", "gammaC", "as", "b", "d", "es", "fcd", "pb", "p", "Fugou", "pb75", "Hantei"}},
      {"InsS05",
       {"Zu", "xy", "ecu", "beta", "fck", "k1Calc", "k", "Soeji", "k1Ans", "k2", "b", "d", "p", "fyd", "k1", "fcd",
        "gammaB", "mu", "mud"}},
      {"InsS05_OK", {"mud", "md", "gammaI", "SyousaM", "Fugou", "Hantei"}},
      {"InsS05_OUT", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    QSet<QString> want;
    // The table holds bare names; the template form wraps them in hash signs, so fck becomes
    // #fck#.
    for (const char* p : c.placeholders) want.insert(QStringLiteral("#%1#").arg(QString::fromUtf8(p)));
    // The result is held in a named vector so that begin() and end() below belong to the same
    // object. Turning it into a set drops order and repeats, so a template may use one placeholder
    // several times.
    const std::vector<QString> got = report::WordPlaceholders(c.section);
    EXPECT_EQ(QSet<QString>(got.begin(), got.end()), want);
    // The template name comes from the section name by swapping the first three letters:
    // InsS01_1_1 loses "Ins" and becomes WrdS01_1_1.doc.
    EXPECT_EQ(report::WordTemplateOf(c.section), "Wrd" + std::string(c.section).substr(3) + ".doc");
  }
}

// Runs single sections or the whole chapter through the harness and turns the listing into
// something a test can look up. Section and Chapter both go through Render; Pages then reduces the
// plan to the order of forms or templates. Each test gets its own fixture object and so its own
// temporary folder, removed when the test ends.
class GenkaiSections : public testing::Test {
 protected:
  // Runs once before the first test of the suite, not before each one.
  static void SetUpTestSuite() { report::RegisterReports(); }

  struct Rendered {
    harness::RenderResult result;
    // A chapter with two passes writes the same keys twice, so the map ends with the values of the
    // last pass. Tests that need the order or the repeats have to read result.fields or
    // result.plan instead.
    std::map<std::string, std::string> values;  // "S04 #alpha#" -> "0.68", the last of a name
  };

  // Runs one request and splits each listed field, such as "S04 #alpha# = 0.68", into key and
  // value. The harness status is not checked here; the caller has to look at result.status before
  // it trusts the values.
  Rendered Render(harness::Rendering rendering, const std::string& sample, int16_t caseNo, harness::Target target,
                  const std::string& name, const harness::Crafting& crafting = {},
                  std::optional<int32_t> argument = {}) {
    harness::RenderRequest r = report_test::SectionRequest(dir_, rendering, kSamples + sample, caseNo, name, crafting);
    r.target = target;
    r.argument = argument;
    Rendered out{harness::Render(r), {}};
    for (const std::string& line : out.result.fields) {
      // The split is at the first " = ", so a later one stays part of the value. A field set to
      // nothing still has the separator and gets an empty string, while a field never set has no
      // entry at all. The tests of the corrections depend on that difference.
      const std::size_t eq = line.find(" = ");
      if (eq != std::string::npos) out.values[line.substr(0, eq)] = line.substr(eq + 3);
    }
    return out;
  }
  Rendered Section(harness::Rendering rendering, const std::string& sample, int16_t caseNo, const std::string& name,
                   const harness::Crafting& crafting = {}) {
    // The argument 2 is the side that GenkaiSides gives for both sides at once, so a lone section
    // is drawn as in the single pass of the chapter.
    return Render(rendering, sample, caseNo, harness::Target::Section, name, crafting, 2);
  }
  Rendered Chapter(harness::Rendering rendering, const std::string& sample, int16_t caseNo,
                   const harness::Crafting& crafting = {}) {
    // Each rendering has its own chapter routine under its own name. No side is passed, since the
    // chapter works out its passes from the case.
    const char* name = rendering == harness::Rendering::Printed ? "DrawGenkaiChapter" : "DrawWordGenkaiChapter";
    return Render(rendering, sample, caseNo, harness::Target::Chapter, name, crafting);
  }

  // The forms of a printed plan ("page 2 InsS02_2 at 0, 1234") with their
  // page, or the templates and breaks of a Word plan, in order.
  static std::vector<std::string> Pages(const Rendered& r) {
    std::vector<std::string> out;
    for (const std::string& line : r.result.plan) {
      // Calling rfind with position 0 is a prefix test. A form line is cut before its coordinates:
      // "page 2 InsS02_2 at 0, 1234" becomes "page 2 InsS02_2". The line "page break" has the same
      // prefix but no " at ", so find returns npos and the line is kept whole.
      if (line.rfind("page ", 0) == 0) out.push_back(line.substr(0, line.find(" at ")));
      else if (line.rfind("template ", 0) == 0 || line == "page break") out.push_back(line);
    }
    return out;
  }

  QTemporaryDir dir_;
};

// The wedge case of the sprayed frame: both sides at once, no stirrups.
TEST_F(GenkaiSections, TheWedgeCaseShowsItsValuesInBothRenderings) {
  // The two renderings need separate expectations because many printed numbers are padded to a
  // column width while Word gets them trimmed: "     18" against "18". Some values, such as "
  // 1.20", keep their blank in both.
  struct Value {
    const char* key;
    const char* printed;
    const char* word;
  };
  // The numbers belong together: As 253.4 over b 300 times d 220 gives 0.003839, shown as p
  // 0.00384. That lies below pb75 at 0.01372, which is why the judgement reads OK and the page
  // InsS05_OK applies.
  const std::vector<std::pair<const char*, std::vector<Value>>> sections = {
      {"InsS01_1_3",
       {{"S01_1_3 #subTitle#", "(縦横)", "縦横"},
        {"S01_1_3 #wakuzai#", "のり枠の材料はモルタルを使用する。以下、枠材と表記する。", "モルタル"},
        {"S01_1_3 #fck#", "     18", "18"},
        {"S01_1_3 #As#", "    253.4", "253.4"},
        {"S01_1_3 #n#", "      2", "2"},
        {"S01_1_3 #xy#", "", ""}}},
      {"InsS01_3", {{"S01_3 #l1#", "    200", "200"}, {"S01_3 #c#", "74", "74"}, {"S01_3 #a#", "174", "174"}}},
      {"InsS02_2",
       {{"S02_2 #Gammac1#", "1.30", "1.30"}, {"S02_2 #Gammab3#", "－", "－"}, {"S02_2 #Gammai1#", " 1.20", " 1.20"}}},
      {"InsS04",
       {{"S04 #AlphaComent#", "∴α＝0.68", "∴α＝0.68"},
        {"S04 #EcuAns#", "＝0.0035", "＝0.0035"},
        {"S04 #pb75#", "0.01372", "0.01372"},
        {"S04 #p#", "0.00384", "0.00384"},
        {"S04 #Hantei#", "引張鉄筋が先に降伏することになる。　・・・ OK", "引張鉄筋が先に降伏することになる。　・・・ OK"}}},
      {"InsS05",
       {{"S05 #k1Ans#", "＝0.85", "＝0.85"}, {"S05 #b#", " 300", "300"}, {"S05 #mu#", "18.15", "18.15"}}},
      {"InsS05_OK", {{"S05_OK #SyousaM#", "0.31", "0.31"}, {"S05_OK #mud#", "15.78", "15.78"}}},
  };
  for (const auto& [section, values] : sections) {
    for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
      const bool word = rendering == harness::Rendering::Word;
      SCOPED_TRACE(testing::Message() << section << (word ? " word" : " printed"));
      const Rendered r = Section(rendering, kSprayed, 3, section);
      // A fatal assertion leaves the whole test, so a section that fails to render also skips the
      // sections after it in the table.
      ASSERT_EQ(r.result.status, 0) << r.result.message;
      for (const Value& v : values) {
        // The key is checked first because at() throws for a missing one, and the exception would
        // hide which key it was.
        ASSERT_TRUE(r.values.count(v.key)) << v.key;
        EXPECT_EQ(r.values.at(v.key), word ? v.word : v.printed) << v.key;
      }
    }
  }
  // The case whose ratio comes closest to the limit.
  EXPECT_EQ(Section(harness::Rendering::Word, kSprayed, 22, "InsS05_OK").values.at("S05_OK #SyousaM#"), "0.99");
}

// A correction shows only past its limit; in Word its placeholder is left
// to the report's end, which removes it.
TEST_F(GenkaiSections, TheCorrectionsShowOnlyPastTheirLimits) {
  struct Case {
    const char* field;
    const char* value;
    const char* section;
    const char* key;
    const char* shown;  // "" none
  };
  // Each limit is tried at its exact value and one step past it, since the limit itself needs no
  // correction. The strain has a range, 0.0025 to 0.0035, and so has two pairs of rows. The
  // sample's own alpha is already capped, as the wedge test shows, so the 0.68 row must set the
  // value to reach the uncorrected state.
  const Case cases[] = {
      {"AlphaCalc", "0.68", "InsS04", "S04 #AlphaComent#", ""},
      {"AlphaCalc", "0.69", "InsS04", "S04 #AlphaComent#", "∴α＝0.68"},
      {"EcuCalc", "0.0025", "InsS04", "S04 #E#", ""},
      {"EcuCalc", "0.0035", "InsS04", "S04 #EcuAns#", ""},
      {"EcuCalc", "0.0024", "InsS04", "S04 #E#", "∴ε'"},
      {"EcuCalc", "0.0036", "InsS04", "S04 #Soeji#", "cu"},
      {"k1Calc", "0.85", "InsS05", "S05 #k#", ""},
      {"k1Calc", "0.86", "InsS05", "S05 #k1Ans#", "＝0.85"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.field << " " << c.value);
    // The first list of a crafting is applied before the design stages and the second after them.
    // A result such as AlphaCalc has to go into the second, or the design would write over it.
    const harness::Crafting crafting{{}, {{kLine + c.field, c.value}}};
    const Rendered printed = Section(harness::Rendering::Printed, kSprayed, 3, c.section, crafting);
    const Rendered word = Section(harness::Rendering::Word, kSprayed, 3, c.section, crafting);
    ASSERT_EQ(printed.result.status, 0) << printed.result.message;
    ASSERT_TRUE(printed.values.count(c.key)) << c.key;
    EXPECT_EQ(printed.values.at(c.key), c.shown);
    // Tests the first character, so "" means no correction. On paper the field must then exist
    // with an empty value, while in Word it must not be set at all.
    if (*c.shown) {
      ASSERT_TRUE(word.values.count(c.key));
      EXPECT_EQ(word.values.at(c.key), c.shown);
    } else {
      EXPECT_EQ(word.values.count(c.key), 0u) << "left unset";
    }
  }
}

TEST_F(GenkaiSections, TheChapterDrawsTheSidePagesInOrder) {
  // Case 3 without changes has one pass for both sides. The page numbers in the expected list
  // matter as much as the names: they show which forms share a sheet, such as the shear forms on
  // page 7.
  const Rendered wedge = Chapter(harness::Rendering::Printed, kSprayed, 3);
  ASSERT_EQ(wedge.result.status, 0) << wedge.result.message;
  EXPECT_EQ(Pages(wedge), (std::vector<std::string>{"page 2 InsS00", "page 2 InsS01_1_3", "page 2 InsS01_2_1",
                                                    "page 2 InsS01_3", "page 3 InsS02_2", "page 3 InsS02_3",
                                                    "page 4 InsS03_2", "page 5 InsS04", "page 6 InsS05",
                                                    "page 6 InsS05_OK", "page 7 InsS06", "page 7 InsS07_1False",
                                                    "page 7 InsS07_2", "page 7 InsS08_1False", "page 7 InsS08_OK"}));
  EXPECT_EQ(wedge.values.at("S05 #mud#"), "15.78");

  // The RT frame alone: its own section, moments only, no stirrup or
  // arrangement pages; its failed check in red.
  const Rendered rt = Chapter(harness::Rendering::Printed, kRT, 1);
  ASSERT_EQ(rt.result.status, 0) << rt.result.message;
  EXPECT_EQ(Pages(rt), (std::vector<std::string>{"page 2 InsS00", "page 2 InsS01_1_5", "page 3 InsS02_2",
                                                 "page 3 InsS02_3", "page 4 InsS03_3", "page 5 InsS04", "page 6 InsS05",
                                                 "page 6 InsS05_OK"}));
  // The RT frame prints the name and size of its catalogue entry here, and its width of 220 comes
  // from that entry. A later test shows the same width on the ultimate shear pages and 300 on the
  // serviceability one.
  EXPECT_EQ(rt.values.at("S01_1_5 #Kikakumei#"), "RTⅣ型 (200 － 500)");
  EXPECT_EQ(rt.values.at("S01_1_5 #b#"), "    220");
  EXPECT_EQ(rt.values.at("S05_OK #Hantei#"), "OUT colour FF0000");

  // Separate sections: two passes, the second a new section on a new page.
  const Rendered separate = Chapter(harness::Rendering::Printed, kSprayed, 3, {{{"CDataNoriwaku/senDanmen", "1"}}, {}});
  ASSERT_EQ(separate.result.status, 0) << separate.result.message;
  const std::vector<std::string> pages = Pages(separate);
  // The first pass ends on page 7, so the second one's materials page must open page 8 and appear
  // there exactly once. The values checked below are those of the second pass, hence heading 1.2
  // and the horizontal frame in the subtitle.
  ASSERT_EQ(std::count(pages.begin(), pages.end(), "page 8 InsS01_1_3"), 1) << testing::PrintToString(pages);
  EXPECT_EQ(separate.values.at("S01_1_3 #Setu#"), "1.2 限界状態の照査") << "the last pass";
  EXPECT_EQ(separate.values.at("S01_1_3 #Setu2#"), "1.2.1 材料および断面諸元");
  EXPECT_EQ(separate.values.at("S01_1_3 #subTitle#"), "(横枠)");

  // The tension steel decides the check form under the capacity.
  for (const auto& [hantei, last] : std::vector<std::pair<const char*, const char*>>{{"0", "page 6 InsS05_OUT"},
                                                                                       {"-1", "page 6 InsS05"}}) {
    // Only the stored judgement is changed, after the design, so every other value stays that of
    // the wedge case. With 0 the notice InsS05_OUT follows the capacity page; with -1 nothing
    // does, and InsS05 itself comes right before the shear page.
    const Rendered r = Chapter(harness::Rendering::Printed, kSprayed, 3, {{}, {{kLine + "pb75Hantei", hantei}}});
    const std::vector<std::string> drawn = Pages(r);
    const auto shear = std::find(drawn.begin(), drawn.end(), "page 7 InsS06");
    // Guards the step back to shear - 1. It also catches an empty page list, where find returns
    // end(), which then equals begin().
    ASSERT_NE(shear, drawn.begin()) << testing::PrintToString(drawn);
    EXPECT_EQ(*(shear - 1), last) << hantei;
  }
}

TEST_F(GenkaiSections, TheWordChapterWritesTheSameSectionsOnTheSamePages) {
  const Rendered word = Chapter(harness::Rendering::Word, kSprayed, 3);
  ASSERT_EQ(word.result.status, 0) << word.result.message;
  std::vector<std::string> templates;
  int breaks = 0;
  for (const std::string& p : Pages(word)) {
    // Separates breaks from templates so that the order of the templates can be compared on its
    // own. The 9 is the length of "template " with its blank.
    if (p == "page break") ++breaks;
    else templates.push_back(p.substr(9));
  }
  EXPECT_EQ(templates, (std::vector<std::string>{"WrdS00.doc", "WrdS01_1_3.doc", "WrdS01_2_1.doc", "WrdS01_3.doc",
                                                 "WrdS02_2.doc", "WrdS02_3.doc", "WrdS03_2.doc", "WrdS04.doc",
                                                 "WrdS05.doc", "WrdS05_OK.doc", "WrdS06.doc", "WrdS07_1False.doc",
                                                 "WrdS07_2.doc", "WrdS08_1False.doc", "WrdS08_OK.doc"}));
  // The printed wedge chapter spreads over pages 2 to 7, which makes five page changes; the Word
  // chapter has one break more than that.
  EXPECT_EQ(breaks, 6);
  // Word receives just the number of a section heading, "1.1", where the printed form gets number
  // and title in one text. The chapter heading carries its title in both.
  EXPECT_EQ(word.values.at("S00 #cno#"), "1 限界状態設計");
  EXPECT_EQ(word.values.at("S01_1_3 #Setu#"), "1.1");
  EXPECT_EQ(word.values.at("S04 #Setu2#"), "1.1.4");
  EXPECT_TRUE(word.result.figuresMissing.empty());

  // The same failed judgement as in the printed test, now read from the sentence on the Word page
  // as well.
  const Rendered failed = Chapter(harness::Rendering::Word, kSprayed, 3, {{}, {{kLine + "pb75Hantei", "0"}}});
  EXPECT_EQ(failed.values.at("S04 #Hantei#"), "枠材の圧縮破壊が先行し、ぜい性的な破壊となる。　・・・ OUT");
  const std::vector<std::string> failedPages = Pages(failed);
  const auto shear = std::find(failedPages.begin(), failedPages.end(), "template WrdS06.doc");
  // In Word a page break stands between the bending check and the shear page, so the check is two
  // entries before WrdS06.doc, and at least two entries must precede it.
  ASSERT_GT(shear - failedPages.begin(), 1) << testing::PrintToString(failedPages);
  EXPECT_EQ(*(shear - 2), "template WrdS05_OUT.doc");
}

// Stirrups placed with none of their inputs, the chosen line with none:
// the design leaves every line without results.
const harness::Crafting kStirrupInputsMissing = {{{"CDataStarrap/StarrapNo", "-1"},
                                                   {"CDataStarrap/Honsuu", "-32768"},
                                                   {"CDataStarrap/KankakuMin", "-32768"},
                                                   {"CDataStarrap/KankakuMax", "-32768"},
                                                   {"CDataStarrap/Marume", "-1e308"},
                                                   {"CDataKekka/TateInsKekkaLineSeinou/CDataKekkaLineSeinou/Starrap/TekkinNo", "-32768"},
                                                   {"CDataKekka/TateInsKekkaLineSeinou/CDataKekkaLineSeinou/Starrap/Honsuu", "-32768"}},
                                                  {}};

// An anchor case whose line has no results: empty fields, the dash of
// the ultimate shears, the judgement not made and no check form; never a
// failure.
TEST_F(GenkaiSections, AnAnchorCaseWithoutResultsDrawsEmptyPages) {
  // Both renderings must get through the whole chapter with status 0. The fields then show what
  // each kind of missing value turns into: a blank, a dash or the text for a judgement not made.
  for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
    const bool word = rendering == harness::Rendering::Word;
    const Rendered r = Chapter(rendering, kSprayed, 5, kStirrupInputsMissing);
    ASSERT_EQ(r.result.status, 0) << r.result.message;
    // The main bars are input and not a result, so their count still prints although the line has
    // no results.
    EXPECT_EQ(r.values.at("S01_1_1 #n#"), word ? "2" : "      2");
    EXPECT_EQ(r.values.at("S03_1 #Vd1#"), word ? "－" : "   －");
    EXPECT_EQ(r.values.at("S04 #Hantei#"), "－（値なし）");
    EXPECT_EQ(r.values.at("S04 #Fugou#"), "－");
    // The bending judgement was not made, so no check form is drawn and its fields do not even
    // exist as empty ones.
    EXPECT_EQ(r.values.count("S05_OK #SyousaM#"), 0u);
    // The wedge case shows a dash for this factor because it has no stirrups. Here stirrups are
    // placed, even though their inputs are missing, and that alone brings the factor in.
    EXPECT_EQ(r.values.at("S02_1 #Gammab3#"), "1.10") << "with stirrups";
    EXPECT_EQ(r.values.at("S04 #pb#"), "");
  }
}

// A sample case made current as the program would, for the builders.
class GenkaiCase : public testing::Test {
 protected:
  // Loads case 3 of the sprayed frame into the program's shared state, so that a test can change
  // the current result line and call the text builders without drawing. The assertion comes last:
  // if preparing the case fails, the test body is skipped but TearDown still runs.
  void SetUp() override {
    report::RegisterReports();
    report::RegisterCompiledForms();
    harness::StartAsProgram();
    shell::SetProgramFolder(QStringLiteral(TARVO_PROGRAM_DIR));
    ASSERT_EQ(harness::PrepareCase("test", kSamples + kSprayed, 3, {}, 2, 2), 0);
  }
  // The heading counters are global and would carry over into the next test's numbering, so they
  // go back to 0. The loaded forms are released before the program state is ended.
  void TearDown() override {
    ChapterNo = 0;
    SectionNo = 0;
    SubSectionNo = 0;
    report::UnloadAll();
    harness::EndProgram();
  }
};

TEST_F(GenkaiCase, AFailedSafetyCheckIsRedOnPaperOnly) {
  // A reference into the current case, not a copy. The builder takes no result line as an
  // argument, so changing the judgement through this reference is how the test reaches it.
  CDataKekkaLineSeinou& line = CurNori().DataKekka().TateInsKekkaLineSeinou;
  for (const int32_t hantei : {0, 1}) {
    line.GanmaiMHantei = hantei;
    for (const member::Rendering rendering : {member::Rendering::Printed, member::Rendering::Word}) {
      const report::SectionTexts texts = member::GenkaiS05OkTexts(rendering, 2);
      // The value 255 is red with the red part in the lowest byte; the harness lists the same
      // colour as FF0000.
      const uint32_t red = hantei == 0 && rendering == member::Rendering::Printed ? 255 : 0;
      // Goes through all texts and not just the two marked ones, so a colour spilling over to a
      // neighbouring label fails too.
      for (const report::SectionText& t : texts.Items()) {
        const bool marked = t.slot == QLatin1String("SyousaMLabel") || t.slot == QLatin1String("HanteiLabel");
        EXPECT_EQ(t.color, marked ? red : 0u) << t.slot.toStdString() << " " << hantei;
      }
    }
  }
}

// --- The shear and crack pages.

TEST(GenkaiChoices, TheShearAndCrackPagesFollowTheStirrupsAndTheCodes) {
  // The stirrup flag is stored as -1 for yes and 0 for no. The height is what the next form on the
  // same page is moved down by, so the form that is followed by a new page reports 0.
  EXPECT_EQ(member::GenkaiStirrupShearPage(-1).form, "InsS07_1True");
  EXPECT_EQ(member::GenkaiStirrupShearPage(-1).height, 0) << "a new page follows";
  EXPECT_EQ(member::GenkaiStirrupShearPage(0).form, "InsS07_1False");
  EXPECT_EQ(member::GenkaiStirrupShearPage(0).height, 1000);
  EXPECT_EQ(member::GenkaiStirrupShearPage(1).form, "InsS07_1True") << "any value but 0";
  EXPECT_EQ(member::GenkaiWebPage(-1).form, "InsS08_1True");
  // These heights place the check form under the web form. With stirrups the web form starts at
  // 2100, and 2100 + 5800 gives the 7900 expected for InsS08_OK in the spacing test.
  EXPECT_EQ(member::GenkaiWebPage(-1).height, 5800);
  EXPECT_EQ(member::GenkaiWebPage(0).form, "InsS08_1False");
  EXPECT_EQ(member::GenkaiWebPage(0).height, 1300);
  EXPECT_EQ(member::GenkaiShearCheckPage(1), "InsS08_OK");
  EXPECT_EQ(member::GenkaiShearCheckPage(-1), "InsS08_OK") << "drawn whenever the web did not fail";
  EXPECT_EQ(member::GenkaiShearCheckPage(0), "InsS08_OUT");
  // Kind 2 is the one of the three kinds that gets the crack pages, and it is also the one whose
  // factors page InsS02_1 has a second set of factors.
  EXPECT_TRUE(member::DrawsGenkaiCracks(2));
  EXPECT_FALSE(member::DrawsGenkaiCracks(1));
  EXPECT_FALSE(member::DrawsGenkaiCracks(0));
  struct Case {
    int16_t need, stirrups;
    const char* page;
  };
  // The follow-up page needs the code -1 exactly; 0, 1 and the unset value all give no page. The
  // stirrup flag is looked at only once the check is needed, and then chooses between the full
  // check and its short counterpart.
  const Case cases[] = {{-1, -1, "InsS11_True"}, {-1, 0, "InsS11_False"}, {0, -1, ""}, {0, 0, ""},
                        {1, -1, ""},             {kNoValueInt16, -1, ""}};
  for (const Case& c : cases)
    EXPECT_EQ(member::GenkaiShearCrackPage(c.need, c.stirrups), c.page) << c.need << " " << c.stirrups;
}

TEST(GenkaiTemplates, TheShearAndCrackTemplatesHoldTheirPlaceholders) {
  struct Case {
    const char* section;
    std::vector<const char*> placeholders;
  };
  // The correction placeholders come in threes: a symbol, its subscript and the limited value,
  // such as f, Soeji and fvcdAns. InsS06 has three such groups, so the names for the depth and
  // steel factors carry an extra letter or prefix of their own.
  const std::vector<Case> cases = {
      {"InsS06",
       {"Setu2", "xy", "fcd", "fvcdCalc", "f", "Soeji", "fvcdAns", "d", "betadCalc", "Bd", "Soejid", "BetadAns", "p",
        "betapCalc", "Bp", "Soejip", "BetapAns", "betad", "betap", "b", "fvcd", "gammab", "vcd"}},
      {"InsS07_1True", {"xy", "fwyk", "fwyd", "gammaS", "d", "z", "aw", "gammaB", "s", "vsd"}},
      {"InsS07_1False", {}},
      {"InsS07_2", {"vcd", "vsd", "vyd"}},
      {"InsS08_1True",
       {"xy", "fcd", "fwcdCalc", "f", "Soeji", "fwcdAns", "fwcd", "b", "d", "gammab", "vyd", "vwcd", "Fugou", "Hantei"}},
      {"InsS08_1False", {}},
      {"InsS08_OK", {"gammai", "vd", "vyd", "SyousaV", "Fugou", "Hantei"}},
      {"InsS08_OUT", {}},
      {"InsS09",
       {"Setu2", "xy", "Keisuu", "c", "wa", "waComent", "p", "es", "ec", "nDash", "k", "j", "md", "as", "d", "sigmaSe"}},
      {"InsS10",
       {"k1", "k2", "Ecsd", "c", "cs", "Phai", "w", "sigmaSe", "es", "gammai", "wa", "Syousaw", "Fugou", "Hantei"}},
      {"InsS11",
       {"Setu2", "xy", "fck", "gammaC", "fcd", "fvcdCalc", "f", "Soeji", "fvcdAns", "fvcd", "betaD", "betaP", "b", "d",
        "gammaB", "vcd"}},
      {"InsS11_VHantei", {"7Vcd", "Vd", "Fugou", "Hantei"}},
      {"InsS11_True",
       {"vd", "z", "vcd", "s", "aw", "sigmaWpd", "gammaI", "sigmaA", "SyousaSigma", "Fugou", "Hantei"}},
      {"InsS11_False", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    QSet<QString> want;
    for (const char* p : c.placeholders) want.insert(QStringLiteral("#%1#").arg(QString::fromUtf8(p)));
    // Compared as sets, as in the bending templates above: repeats and order do not count, but
    // both missing and extra names do.
    const std::vector<QString> got = report::WordPlaceholders(c.section);
    EXPECT_EQ(QSet<QString>(got.begin(), got.end()), want);
    EXPECT_EQ(report::WordTemplateOf(c.section), "Wrd" + std::string(c.section).substr(3) + ".doc");
  }
}

// Goes one level below kLine, to the fields that the shear and crack pages read.
const std::string kSeinou = "CDataKekka/TateInsKekkaLineSeinou/CDataKekkaLineSeinou/";

// The anchor case 5 of the sprayed frame (with stirrups) given the
// results of a chosen line; `more` after them, `before` before the stages.
harness::Crafting AnchorLine(std::vector<std::pair<std::string, std::string>> more = {},
                              std::vector<std::pair<std::string, std::string>> before = {}) {
  // The values are written straight into the line and not calculated, but they agree with each
  // other. Vcd(1) 25.97 plus Vsd 52.3 gives Vyd 78.27; 0.7 times Vcd(2) 31.2 gives Vcd7 21.84; W
  // 0.205 over Wa 0.37 gives 0.55. Index 1 feeds InsS06 and index 2 feeds InsS11. Changing one
  // number does not update the others.
  const std::vector<std::pair<const char*, const char*>> line = {
      {"p", "0.00384"},       {"BetadCalc", "1.46"},   {"Betad", "1.46"},          {"BetapCalc", "0.73"},
      {"Betap", "0.73"},      {"Fcd(1)", "13.85"},     {"FvcdCalc(1)", "0.48"},    {"Fvcd(1)", "0.48"},
      {"Vcd(1)", "25.97"},    {"Vsd", "52.3"},         {"fwyd", "345"},            {"Z", "191.3"},
      {"Vyd", "78.27"},       {"fwcdCalc", "4.65"},    {"fwcd", "4.65"},           {"Vwcd", "236.07"},
      {"VwcdFugou", "≦"},     {"VwcdHantei", "1"},     {"GanmaiV1", "0.12"},       {"GanmaiV1Fugou", "≦"},
      {"GanmaiV1Hantei", "1"}, {"Fcd(2)", "18"},       {"FvcdCalc(2)", "0.52"},    {"Fvcd(2)", "0.52"},
      {"Vcd(2)", "31.2"},     {"Wa", "0.37"},          {"W", "0.205"},             {"GanmaiW", "0.55"},
      {"GanmaiWFugou", "≦"},  {"GanmaiWHantei", "1"},  {"C", "74"},                {"cs", "187"},
      {"k", "0.233"},         {"j", "0.922"},          {"nDash", "9.09"},          {"Sigmase", "85.3"},
      {"Vcd7", "21.84"},      {"StarrapFugou", "≧"},   {"IsNeedHibiwareKentou", "-1"}, {"Sigmawpd", "15.2"},
      {"GanmaiSigma", "0.13"}, {"GanmaiSigmaFugou", "≦"}, {"GanmaiSigmaHantei", "1"}, {"Starrap/TekkinNo", "0"},
      {"Starrap/Honsuu", "2"}, {"Starrap/Kankaku", "150"},
  };
  harness::Crafting c;
  c.before = std::move(before);
  for (const auto& [field, value] : line) c.after.emplace_back(kSeinou + field, value);
  // The moments and shears belong to the loads, not to the result line, so they need their own
  // full path. The 25.1 is the shear compared with Vcd7 21.84, and being larger it matches the
  // stored sign and the stored need for a shear-crack check.
  c.after.emplace_back("CDataSeinouKeisuu/TateMd(2)", "4.02");
  c.after.emplace_back("CDataSeinouKeisuu/TateVpd(2)", "25.1");
  c.after.emplace_back("CDataSeinouKeisuu/TateVpd(1)", "9.4");
  // Added last so that a test's own value for a field replaces the one from the table. The tests
  // of limits and failed checks depend on this order. The entries can be moved because the
  // parameter was taken by value.
  for (auto& m : more) c.after.push_back(std::move(m));
  return c;
}
// Meant for the first list of a crafting: the design must know that there are no stirrups before
// it calculates and before the pages are chosen.
const std::vector<std::pair<std::string, std::string>> kNoStirrups = {{"CDataStarrap/IsStarrap", "0"}};

// The values of the crafted anchor line and of the wedge case's own in both
// renderings, as tv5calc prints them in the pages' formats.
TEST_F(GenkaiSections, TheShearAndCrackPagesShowTheLinesValues) {
  struct Value {
    const char* key;
    const char* printed;
    const char* word;
  };
  struct Case {
    const char* section;
    int16_t caseNo;
    harness::Crafting crafting;
    std::vector<Value> values;
  };
  // The rows use three sources: the wedge case, the anchor case calculated without stirrups, and
  // the crafted anchor line. In the second, 0.7 times 36.58 gives 25.61, and the sign ＜ lets the
  // check be left out. In the third, 25.10 is not below 21.84, so the check is needed. The wedge
  // case has no stirrup share, so vyd equals vcd at 25.97.
  const std::vector<Case> cases = {
      {"InsS06", 3, {},
       {{"S06 #fcd#", "13.85", "13.85"},
        {"S06 #fvcdCalc#", "0.48", "0.48"}, {"S06 #betadCalc#", "1.46", "1.46"}, {"S06 #p#", "0.00384", "0.00384"},
        {"S06 #b#", "300", "300"}, {"S06 #d#", "220", "220"}, {"S06 #gammab#", "1.30", "1.30"},
        {"S06 #vcd#", "25.97", "25.97"}}},
      {"InsS07_2", 3, {}, {{"S07_2 #vsd#", "0.00", "0.00"}, {"S07_2 #vyd#", "25.97", "25.97"}}},
      {"InsS08_OK", 3, {},
       {{"S08_OK #gammai#", "1.20", "1.20"}, {"S08_OK #vd#", "8.11", "8.11"}, {"S08_OK #SyousaV#", "0.38", "0.38"},
        {"S08_OK #Fugou#", "≦", "≦"}, {"S08_OK #Hantei#", "OK", "OK"}}},
      // The anchor case's own line without stirrups: Vd below 0.7·Vcd.
      {"InsS09", 5, {kNoStirrups, {}, -1}, {{"S09 #sigmaSe#", "31.48", "31.48"}, {"S09 #k#", "0.232", "0.232"}}},
      {"InsS10", 5, {kNoStirrups, {}, -1}, {{"S10 #w#", "0.127", "0.127"}, {"S10 #Syousaw#", "0.35", "0.35"}}},
      {"InsS11", 5, {kNoStirrups, {}, -1}, {{"S11 #vcd#", "36.58", "36.58"}, {"S11 #fvcdCalc#", "0.52", "0.52"}}},
      {"InsS11_VHantei", 5, {kNoStirrups, {}, -1},
       {{"S11_VHantei #7Vcd#", "25.61", "25.61"}, {"S11_VHantei #Fugou#", "＜", "＜"},
        {"S11_VHantei #Hantei#", "を省略できる。", "を省略できる。"}}},
      {"InsS07_1True", 5, AnchorLine(),
       {{"S07_1True #aw#", "142.7", "142.7"}, {"S07_1True #gammaB#", "1.10", "1.10"}, {"S07_1True #s#", "150", "150"},
        {"S07_1True #z#", "191.3", "191.3"}, {"S07_1True #fwyd#", "345", "345"}, {"S07_1True #vsd#", "52.30", "52.30"}}},
      {"InsS08_1True", 5, AnchorLine(),
       {{"S08_1True #fwcd#", "4.65", "4.65"}, {"S08_1True #vwcd#", "236.07", "236.07"},
        {"S08_1True #Hantei#", "せん断補強筋が先に降伏することになる。　・・・ OK", "せん断補強筋が先に降伏することになる。　・・・ OK"}}},
      {"InsS09", 5, AnchorLine(),
       {{"S09 #Keisuu#", "0.0050", "0.0050"}, {"S09 #wa#", "0.370", "0.370"},
        {"S09 #waComent#", "74 mm を用いて、「一般の環境」として求める。", "74 mm を用いて、「一般の環境」として求める。"},
        {"S09 #ec#", "22.0", "22.0"}, {"S09 #nDash#", "9.09", "9.09"}, {"S09 #k#", "0.233", "0.233"},
        {"S09 #md#", "4.02", "4.02"}, {"S09 #sigmaSe#", "85.30", "85.30"}}},
      {"InsS10", 5, AnchorLine(),
       {{"S10 #k1#", "1.00", "1.00"}, {"S10 #Ecsd#", "150", "150"}, {"S10 #cs#", "187", "187"},
        {"S10 #Phai#", "13", "13"}, {"S10 #w#", "0.205", "0.205"}, {"S10 #Syousaw#", "0.55", "0.55"}}},
      {"InsS11", 5, AnchorLine(),
       {{"S11 #gammaC#", "1.00", "1.00"}, {"S11 #fcd#", "18.00", "18.00"}, {"S11 #fvcd#", "0.52", "0.52"},
        {"S11 #gammaB#", "1.00", "1.00"}, {"S11 #vcd#", "31.20", "31.20"}}},
      {"InsS11_VHantei", 5, AnchorLine(),
       {{"S11_VHantei #7Vcd#", "21.84", "21.84"}, {"S11_VHantei #Vd#", "25.10", "25.10"},
        {"S11_VHantei #Fugou#", "≧", "≧"}, {"S11_VHantei #Hantei#", "が必要である。", "が必要である。"}}},
      {"InsS11_True", 5, AnchorLine(),
       {{"S11_True #vd#", "25.10", "25.10"}, {"S11_True #aw#", "142.7", "142.7"}, {"S11_True #sigmaA#", "120", "120"},
        {"S11_True #sigmaWpd#", "15.20", "15.20"}, {"S11_True #SyousaSigma#", "0.13", "0.13"}}},
  };
  for (const Case& c : cases) {
    for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
      const bool word = rendering == harness::Rendering::Word;
      SCOPED_TRACE(testing::Message() << c.section << (word ? " word" : " printed"));
      // Each row brings its own case number and crafting, so the renderings are independent of
      // each other and the rows can be reordered freely.
      const Rendered r = Section(rendering, kSprayed, c.caseNo, c.section, c.crafting);
      ASSERT_EQ(r.result.status, 0) << r.result.message;
      for (const Value& v : c.values) {
        ASSERT_TRUE(r.values.count(v.key)) << v.key;
        EXPECT_EQ(r.values.at(v.key), word ? v.word : v.printed) << v.key;
      }
    }
  }
}

TEST_F(GenkaiSections, TheShearCorrectionsShowOnlyPastTheirLimits) {
  struct Case {
    const char* field;
    const char* value;
    const char* section;
    const char* key;
    const char* shown;  // "" none
  };
  // The crafted line lies under all of these limits (0.48, 1.46, 0.73, 4.65 and 0.52), so only the
  // field of the row itself can bring out a correction. The key column changes between symbol,
  // subscript and limited value, so each part of a correction gets looked at.
  const Case cases[] = {
      {"FvcdCalc(1)", "0.72", "InsS06", "S06 #fvcdAns#", ""},
      {"FvcdCalc(1)", "0.73", "InsS06", "S06 #fvcdAns#", "＝0.72"},
      {"FvcdCalc(1)", "0.73", "InsS06", "S06 #Soeji#", "vcd"},
      {"BetadCalc", "1.5", "InsS06", "S06 #Bd#", ""},
      {"BetadCalc", "1.51", "InsS06", "S06 #BetadAns#", "＝1.5"},
      {"BetadCalc", "1.51", "InsS06", "S06 #Soejid#", "d"},
      {"BetapCalc", "1.5", "InsS06", "S06 #BetapAns#", ""},
      {"BetapCalc", "1.51", "InsS06", "S06 #Bp#", "∴β"},
      {"BetapCalc", "1.51", "InsS06", "S06 #Soejip#", "p"},
      {"fwcdCalc", "9.8", "InsS08_1True", "S08_1True #f#", ""},
      {"fwcdCalc", "9.81", "InsS08_1True", "S08_1True #fwcdAns#", "＝9.8"},
      {"fwcdCalc", "9.81", "InsS08_1True", "S08_1True #Soeji#", "wcd"},
      {"FvcdCalc(2)", "0.72", "InsS11", "S11 #f#", ""},
      {"FvcdCalc(2)", "0.73", "InsS11", "S11 #f#", "∴f"},
      {"FvcdCalc(2)", "0.73", "InsS11", "S11 #fvcdAns#", "＝0.72"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.field << " " << c.value << " " << c.key);
    // AnchorLine appends this value after its own entry for the same field, so the row's value is
    // the one that counts.
    const harness::Crafting crafting = AnchorLine({{kSeinou + c.field, c.value}});
    const Rendered printed = Section(harness::Rendering::Printed, kSprayed, 5, c.section, crafting);
    const Rendered word = Section(harness::Rendering::Word, kSprayed, 5, c.section, crafting);
    ASSERT_EQ(printed.result.status, 0) << printed.result.message;
    ASSERT_TRUE(printed.values.count(c.key));
    EXPECT_EQ(printed.values.at(c.key), c.shown);
    // As for the bending corrections: paper needs an empty text to clear the label, while Word
    // leaves the placeholder for the end of the report.
    if (*c.shown) {
      ASSERT_TRUE(word.values.count(c.key));
      EXPECT_EQ(word.values.at(c.key), c.shown);
    } else {
      EXPECT_EQ(word.values.count(c.key), 0u) << "left unset";
    }
  }
}

// The failed checks: the web's brittle sentence with the designed "OUT" and
// the notice instead of the safety check; the ratios and "OUT" in red on
// paper only.
TEST_F(GenkaiSections, AFailedCheckReadsOutAndIsRedOnPaper) {
  // Judgement and sign are stored separately, so both are changed to describe the same failure.
  // Nothing is recalculated: the capacities in the line remain those of the passing check.
  const harness::Crafting web = AnchorLine({{kSeinou + "VwcdHantei", "0"}, {kSeinou + "VwcdFugou", "＞"}});
  const Rendered printed = Chapter(harness::Rendering::Printed, kSprayed, 5, web);
  const Rendered word = Chapter(harness::Rendering::Word, kSprayed, 5, web);
  ASSERT_EQ(printed.result.status, 0) << printed.result.message;
  // The printed sentence stops before the result because "OUT" is a label of its own on the form.
  // The Word template has no such label, so there the word belongs to the sentence.
  EXPECT_EQ(printed.values.at("S08_1True #Hantei#"), "枠材腹部の圧縮破壊によって、ぜい性的な破壊となる。　・・・ ");
  EXPECT_EQ(word.values.at("S08_1True #Hantei#"), "枠材腹部の圧縮破壊によって、ぜい性的な破壊となる。　・・・ OUT");
  for (const Rendered* r : {&printed, &word}) {
    const std::vector<std::string> pages = Pages(*r);
    EXPECT_EQ(r->values.count("S08_OK #SyousaV#"), 0u);
    // One test serves both renderings: the printed plan names the form InsS08_OUT and the Word
    // plan the template WrdS08_OUT.doc.
    const bool out = std::any_of(pages.begin(), pages.end(), [](const std::string& p) {
      return p.find("InsS08_OUT") != std::string::npos || p.find("WrdS08_OUT.doc") != std::string::npos;
    });
    EXPECT_TRUE(out) << testing::PrintToString(pages);
  }

  struct Case {
    const char* hantei;
    const char* section;
    const char* ratio;
    const char* value;
  };
  // The ratios stay at their passing values, all below 1, while the judgement is set to failed.
  // The red must therefore follow the stored judgement and not a fresh comparison of the ratio.
  const Case cases[] = {
      {"GanmaiV1Hantei", "InsS08_OK", "S08_OK #SyousaV#", "0.12"},
      {"GanmaiWHantei", "InsS10", "S10 #Syousaw#", "0.55"},
      {"GanmaiSigmaHantei", "InsS11_True", "S11_True #SyousaSigma#", "0.13"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hantei);
    const harness::Crafting failed = AnchorLine({{kSeinou + c.hantei, "0"}});
    // Takes the part before the blank, so "S08_OK #SyousaV#" gives "S08_OK" and leads to the
    // judgement on the same page.
    const std::string prefix = std::string(c.ratio).substr(0, std::string(c.ratio).find(' '));
    const Rendered p = Section(harness::Rendering::Printed, kSprayed, 5, c.section, failed);
    const Rendered w = Section(harness::Rendering::Word, kSprayed, 5, c.section, failed);
    EXPECT_EQ(p.values.at(c.ratio), std::string(c.value) + " colour FF0000");
    EXPECT_EQ(p.values.at(prefix + " #Hantei#"), "OUT colour FF0000");
    EXPECT_EQ(w.values.at(c.ratio), c.value);
    EXPECT_EQ(w.values.at(prefix + " #Hantei#"), "OUT");
    // The counterpart with the untouched line: a passed check reads plain "OK", and the exact
    // comparison would fail on any colour suffix.
    const Rendered passed = Section(harness::Rendering::Printed, kSprayed, 5, c.section, AnchorLine());
    EXPECT_EQ(passed.values.at(prefix + " #Hantei#"), "OK");
  }
}

TEST_F(GenkaiSections, TheCoverRemarkFollowsTheEnvironment) {
  // Types 0 to 2 name the environment from which the allowable width was derived. Type 3 has no
  // environment to name, so its sentence ends after the cover. The 74 is the field C of the
  // crafted line.
  const std::pair<const char*, const char*> remarks[] = {
      {"0", "74 mm を用いて、「一般の環境」として求める。"},
      {"1", "74 mm を用いて、「腐食性環境」として求める。"},
      {"2", "74 mm を用いて、「特に厳しい腐食性環境」として求める。"},
      {"3", "74 mm とする。"},
  };
  for (const auto& [type, remark] : remarks) {
    // The type is an input, so it goes into the list applied before the design and not after the
    // results.
    const harness::Crafting crafting = AnchorLine({}, {{"CDataSeinouKeisuu/k4Type", type}});
    for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
      const Rendered r = Section(rendering, kSprayed, 5, "InsS09", crafting);
      ASSERT_EQ(r.result.status, 0) << r.result.message;
      EXPECT_EQ(r.values.at("S09 #waComent#"), remark) << type;
    }
  }
}

// The pages of a side after the bending pages, printed and in Word, with
// and without stirrups, by the shear-crack verdict and for the RT frame.
TEST_F(GenkaiSections, TheShearAndCrackPagesComeInTheirOrder) {
  // Returns the list from the first entry containing the given text to its end, or an empty list
  // if there is none. Looking for "InsS05" finds the capacity page and not InsS05_OK, because the
  // capacity page comes first.
  auto after = [](const std::vector<std::string>& pages, const std::string& from) {
    const auto at = std::find_if(pages.begin(), pages.end(),
                                 [&](const std::string& p) { return p.find(from) != std::string::npos; });
    return at == pages.end() ? std::vector<std::string>{} : std::vector<std::string>(at, pages.end());
  };
  struct Case {
    const char* what;
    // A reference is enough here, because the rows name kSprayed and kRT, which live as long as
    // the program.
    const std::string& sample;
    int16_t caseNo;
    harness::Crafting crafting;
    std::vector<std::string> printed;  // from InsS05 on
    std::vector<std::string> word;     // from WrdS05.doc on
  };
  // With stirrups InsS07_1True fills its page, so InsS07_2 opens a new one; without them all the
  // shear forms fit on one. The short InsS11_False stays below the verdict, while InsS11_True
  // takes its own page. The frame-only and RT cases end without crack or bearing pages. The
  // printed lists include the bearing pages that follow, whereas the Word lists stop at the break
  // before them.
  const std::vector<Case> cases = {
      {"anchor, stirrups", kSprayed, 5, AnchorLine(),
       {"page 7 InsS05", "page 7 InsS05_OK", "page 8 InsS06", "page 8 InsS07_1True", "page 9 InsS07_2", "page 9 InsS08_1True",
        "page 9 InsS08_OK", "page 10 InsS09", "page 11 InsS10", "page 12 InsS11", "page 12 InsS11_VHantei",
        "page 13 InsS11_True", "page 14 InsSiatu", "page 14 InsSiatu1_1", "page 14 InsSiatu2"},
       {"template WrdS05.doc", "template WrdS05_OK.doc", "page break", "template WrdS06.doc", "template WrdS07_1True.doc", "page break",
        "template WrdS07_2.doc", "template WrdS08_1True.doc", "template WrdS08_OK.doc", "page break",
        "template WrdS09.doc", "page break", "template WrdS10.doc", "page break", "template WrdS11.doc",
        "template WrdS11_VHantei.doc", "page break", "template WrdS11_True.doc", "page break"}},
      {"anchor, no stirrups", kSprayed, 5, AnchorLine({}, kNoStirrups),
       {"page 6 InsS05", "page 6 InsS05_OK", "page 7 InsS06", "page 7 InsS07_1False", "page 7 InsS07_2",
        "page 7 InsS08_1False", "page 7 InsS08_OK", "page 8 InsS09", "page 9 InsS10", "page 10 InsS11", "page 10 InsS11_VHantei",
        "page 10 InsS11_False", "page 11 InsSiatu", "page 11 InsSiatu1_1", "page 11 InsSiatu2"},
       {"template WrdS05.doc", "template WrdS05_OK.doc", "page break", "template WrdS06.doc", "template WrdS07_1False.doc",
        "template WrdS07_2.doc", "template WrdS08_1False.doc", "template WrdS08_OK.doc", "page break",
        "template WrdS09.doc", "page break", "template WrdS10.doc", "page break", "template WrdS11.doc",
        "template WrdS11_VHantei.doc", "template WrdS11_False.doc", "page break"}},
      {"anchor, the check left out", kSprayed, 5, AnchorLine({{kSeinou + "IsNeedHibiwareKentou", "0"}}),
       {"page 7 InsS05", "page 7 InsS05_OK", "page 8 InsS06", "page 8 InsS07_1True", "page 9 InsS07_2", "page 9 InsS08_1True",
        "page 9 InsS08_OK", "page 10 InsS09", "page 11 InsS10", "page 12 InsS11", "page 12 InsS11_VHantei",
        "page 13 InsSiatu", "page 13 InsSiatu1_1", "page 13 InsSiatu2"},
       {"template WrdS05.doc", "template WrdS05_OK.doc", "page break", "template WrdS06.doc", "template WrdS07_1True.doc", "page break",
        "template WrdS07_2.doc", "template WrdS08_1True.doc", "template WrdS08_OK.doc", "page break",
        "template WrdS09.doc", "page break", "template WrdS10.doc", "page break", "template WrdS11.doc",
        "template WrdS11_VHantei.doc", "page break"}},
      {"anchor, no stirrups, the line's own results", kSprayed, 5, {kNoStirrups, {}, -1},
       {"page 6 InsS05", "page 6 InsS05_OK", "page 7 InsS06", "page 7 InsS07_1False", "page 7 InsS07_2",
        "page 7 InsS08_1False", "page 7 InsS08_OK", "page 8 InsS09", "page 9 InsS10", "page 10 InsS11",
        "page 10 InsS11_VHantei", "page 11 InsSiatu", "page 11 InsSiatu1_1", "page 11 InsSiatu2"},
       {"template WrdS05.doc", "template WrdS05_OK.doc", "page break", "template WrdS06.doc",
        "template WrdS07_1False.doc", "template WrdS07_2.doc", "template WrdS08_1False.doc", "template WrdS08_OK.doc",
        "page break", "template WrdS09.doc", "page break", "template WrdS10.doc", "page break", "template WrdS11.doc",
        "template WrdS11_VHantei.doc", "page break"}},
      {"frame only, no stirrups", kSprayed, 4, {},
       {"page 6 InsS05", "page 6 InsS05_OK", "page 7 InsS06", "page 7 InsS07_1False", "page 7 InsS07_2",
        "page 7 InsS08_1False", "page 7 InsS08_OK"},
       {"template WrdS05.doc", "template WrdS05_OK.doc", "page break", "template WrdS06.doc",
        "template WrdS07_1False.doc", "template WrdS07_2.doc", "template WrdS08_1False.doc", "template WrdS08_OK.doc"}},
      {"RT frame alone", kRT, 3, {}, {"page 6 InsS05", "page 6 InsS05_OK"},
       {"template WrdS05.doc", "template WrdS05_OK.doc"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Rendered printed = Chapter(harness::Rendering::Printed, c.sample, c.caseNo, c.crafting);
    const Rendered word = Chapter(harness::Rendering::Word, c.sample, c.caseNo, c.crafting);
    ASSERT_EQ(printed.result.status, 0) << printed.result.message;
    ASSERT_EQ(word.result.status, 0) << word.result.message;
    EXPECT_EQ(after(Pages(printed), "InsS05"), c.printed);
    // Not const, because the templates of the next chapter are cut off below.
    std::vector<std::string> words = after(Pages(word), "WrdS05.doc");
    // The bearing chapter's own templates after the break.
    const auto siatu = std::find_if(words.begin(), words.end(),
                                    [](const std::string& p) { return p.find("Siatu") != std::string::npos; });
    // For the cases without a bearing chapter the search gives end(), and erasing from end() to
    // end() removes nothing, so they need no branch of their own.
    words.erase(siatu, words.end());
    EXPECT_EQ(words, c.word);
  }
}

// The Word listing of the shear and crack pages is the printed one but for
// the heading numbers alone, the corrections left unset where they do not
// apply, the failed web sentence carrying its "OUT", the unpadded stirrup
// area and the colours.
TEST_F(GenkaiSections, BothRenderingsOfTheShearAndCrackPagesDifferOnlyWherePaired) {
  // The failures are chosen so that each allowed difference really occurs: a web sentence with
  // "OUT" and a red crack ratio. A single stirrup leg halves the area 142.7 to 71.3, which is
  // short enough to be padded on paper.
  const harness::Crafting crafting = AnchorLine({{kSeinou + "VwcdHantei", "0"},
                                                  {kSeinou + "GanmaiWHantei", "0"},
                                                  {kSeinou + "Starrap/Honsuu", "1"}});
  const Rendered printed = Chapter(harness::Rendering::Printed, kSprayed, 5, crafting);
  const Rendered word = Chapter(harness::Rendering::Word, kSprayed, 5, crafting);
  ASSERT_EQ(printed.result.status, 0) << printed.result.message;
  const std::string red = " colour FF0000";
  std::vector<std::string> differing;
  int compared = 0;
  for (const auto& [key, value] : printed.values) {
    const std::string section = key.substr(0, key.find(' '));
    // A plain text comparison does the selection: digits sort before letters, so S06 to S11_True
    // lie between the two bounds. The bending pages fall below the range and the bearing pages
    // above it.
    if (section < "S06" || section >= "Siatu") continue;
    ++compared;
    const auto w = word.values.find(key);
    // The word "unset" stands in for a missing key, so that it differs from a field that exists
    // with an empty value.
    const std::string got = w == word.values.end() ? "unset" : w->second;
    if (got == value) continue;
    differing.push_back(key);
    if (key.find("#Setu2#") != std::string::npos) {
      // The printed heading is number and title, Word's is the number alone: "1.1.5 せん断力に対する照査" is
      // cut at the first blank and must equal "1.1.5".
      EXPECT_EQ(value.substr(0, value.find(' ')), got) << key;
    } else if (value.size() > red.size() && value.compare(value.size() - red.size(), red.size(), red) == 0) {
      // Apart from the colour suffix the two texts must be equal, so a red field may not differ in
      // its number as well.
      EXPECT_EQ(value.substr(0, value.size() - red.size()), got) << key;
    } else if (value.empty()) {
      EXPECT_EQ(got, "unset") << key << ": a correction that does not apply";
    } else {
      // The last group is a closed list of two keys. Any other difference between the renderings
      // fails here and prints both values.
      EXPECT_TRUE(key == "S08_1True #Hantei#" || key == "S07_1True #aw#") << key << ": " << value << " / " << got;
    }
  }
  // Keeps the loop from passing on nothing, for example if the section names changed and the
  // filter let no key through.
  EXPECT_GT(compared, 80);
  EXPECT_EQ(printed.values.at("S07_1True #aw#"), " 71.3");
  EXPECT_EQ(word.values.at("S07_1True #aw#"), "71.3");
  // Makes sure that each allowed kind of difference was met at least once; otherwise the branches
  // above could go untested unnoticed.
  for (const char* key : {"S06 #Setu2#", "S10 #Syousaw#", "S10 #Hantei#", "S08_1True #Hantei#", "S06 #Bd#"})
    EXPECT_NE(std::find(differing.begin(), differing.end(), key), differing.end()) << key;
  // No key of Word's the print lacks.
  for (const auto& [key, value] : word.values) {
    const std::string section = key.substr(0, key.find(' '));
    if (section < "S06" || section >= "Siatu") continue;
    EXPECT_EQ(printed.values.count(key), 1u) << key;
  }
}

// The RT frame's catalogue width on the ultimate shear pages, the frame's
// own on the serviceability shear page.
TEST_F(GenkaiSections, TheRTFrameShearPagesTakeTheirWidths) {
  // Without crafting, case 1 of the RT sample shows both widths: 220 from the catalogue on the two
  // ultimate pages and 300 for the frame itself on InsS11.
  const std::pair<const char*, const char*> widths[] = {
      {"InsS06", "220"}, {"InsS08_1True", "220"}, {"InsS11", "300"}};
  for (const auto& [section, b] : widths) {
    for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
      const Rendered r = Section(rendering, kRT, 1, section);
      ASSERT_EQ(r.result.status, 0) << r.result.message;
      // The listing names a section without its first three letters, so InsS06 becomes the key
      // "S06 #b#".
      const std::string key = std::string(section).substr(3) + " #b#";
      EXPECT_EQ(r.values.at(key), b) << section;
    }
  }
}

// Each side continues its sub-sections; a second side restarts them.
TEST_F(GenkaiSections, TheShearAndCrackHeadingsContinueTheSide) {
  // InsS04 ends at 1.1.4 in the chapter, so shear, bending cracks and shear cracks take 5, 6 and
  // 7. With separate sections the middle number goes up and the last one starts again, which puts
  // the second side's shear page at 1.2.5 and not at 1.1.8 or later.
  const Rendered one = Chapter(harness::Rendering::Printed, kSprayed, 5, AnchorLine());
  EXPECT_EQ(one.values.at("S06 #Setu2#"), "1.1.5 せん断力に対する照査");
  EXPECT_EQ(one.values.at("S09 #Setu2#"), "1.1.6 曲げひび割れに対する照査");
  EXPECT_EQ(one.values.at("S11 #Setu2#"), "1.1.7 せん断ひび割れに対する照査");
  const Rendered two =
      Chapter(harness::Rendering::Word, kSprayed, 5, AnchorLine({}, {{"CDataNoriwaku/senDanmen", "1"}}));
  ASSERT_EQ(two.result.status, 0) << two.result.message;
  EXPECT_EQ(two.values.at("S01_1_1 #Setu#"), "1.2") << "the last pass";
  EXPECT_EQ(two.values.at("S06 #Setu2#"), "1.2.5");
  EXPECT_EQ(two.values.at("S11 #Setu2#"), "1.2.7");
}

// Each form at its offset × WidthRatio from the page top, none reaching
// the next nor past the sheet.
TEST_F(GenkaiSections, TheShearAndCrackFormsStandApart) {
  // This test loads the forms itself to measure them, so they have to be registered here as well
  // as the reports.
  report::RegisterCompiledForms();
  struct Case {
    const char* what;
    harness::Crafting crafting;
    std::vector<std::pair<std::string, double>> offsets;  // from the page top
  };
  // Each offset is the sum of the heights above it on the same page. Without stirrups: 7400 for
  // InsS06, plus 1000 for the stirrup notice is 8400, plus 2100 is 10500, plus 1300 for the web
  // notice is 11800. An offset of 0 marks a form that starts a new page.
  const Case cases[] = {
      {"stirrups", AnchorLine(),
       {{"InsS06", 0}, {"InsS07_1True", 7400}, {"InsS07_2", 0}, {"InsS08_1True", 2100}, {"InsS08_OK", 7900},
        {"InsS09", 0}, {"InsS10", 0}, {"InsS11", 0}, {"InsS11_VHantei", 8100}, {"InsS11_True", 0}}},
      {"no stirrups", AnchorLine({}, kNoStirrups),
       {{"InsS06", 0}, {"InsS07_1False", 7400}, {"InsS07_2", 8400}, {"InsS08_1False", 10500}, {"InsS08_OK", 11800},
        {"InsS09", 0}, {"InsS10", 0}, {"InsS11", 0}, {"InsS11_VHantei", 8100}, {"InsS11_False", 8900}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Rendered r = Chapter(harness::Rendering::Printed, kSprayed, 5, c.crafting);
    ASSERT_EQ(r.result.status, 0) << r.result.message;
    struct Placed {
      int page;
      std::string form;
      int y;
    };
    std::vector<Placed> placed;
    int top = 0;
    // Reads the placed forms back from the plan and keeps those named in the offsets, in drawing
    // order.
    for (const std::string& line : r.result.plan) {
      Placed p{};
      char form[64] = {};
      int x = 0;
      // Needs all four parts; lines of another shape give fewer and are skipped. The limit of 63
      // characters leaves room for the closing zero in the 64-character buffer.
      if (std::sscanf(line.c_str(), "page %d %63s at %d, %d", &p.page, form, &x, &p.y) != 4) continue;
      p.form = form;
      // The factors page opens a sheet, so its position gives the page top against which the shear
      // and crack forms are measured.
      if (p.form == "InsS02_2" || p.form == "InsS02_1") top = p.y;
      const bool ours = std::any_of(std::begin(c.offsets), std::end(c.offsets),
                                    [&](const auto& o) { return o.first == p.form; });
      if (ours) placed.push_back(p);
    }
    ASSERT_EQ(placed.size(), c.offsets.size());
    // The second entry is the stirrup form in both cases, and its offset is 7400, so the scale can
    // be measured from the plan instead of being assumed. That entry then fits by construction;
    // the other forms are the real test of the scale.
    const double ratio = (placed[1].y - top) / 7400.0;
    EXPECT_GT(ratio, 1.1);
    for (std::size_t i = 0; i < placed.size(); ++i) {
      EXPECT_EQ(placed[i].form, c.offsets[i].first);
      EXPECT_NEAR(placed[i].y, top + ratio * c.offsets[i].second, 2.0) << placed[i].form;
      const report::Form* form = report::Load(QString::fromStdString(placed[i].form));
      double bottom = 0;
      for (const report::FormControl& ctl : form->Controls())
        bottom = std::max(bottom, ctl.kind == report::ControlKind::Line ? std::max(ctl.Y1, ctl.Y2) : ctl.Top + ctl.Height);
      // The lowest control of a form has to end above 16238, which leaves 600 units free at the
      // foot.
      EXPECT_LT(placed[i].y + bottom * ratio, 16838 - 600) << placed[i].form << " past the sheet";
      // Only neighbours on the same page are compared, since a form that opens a new page starts
      // again at the top.
      if (i + 1 < placed.size() && placed[i + 1].page == placed[i].page) {
        EXPECT_LT(placed[i].y + bottom * ratio, placed[i + 1].y) << placed[i].form << " reaches " << placed[i + 1].form;
      }
    }
    // Releases the forms only after the last use of the pointers that Load returned for this case.
    report::UnloadAll();
  }
}

// A line without results: empty values, no corrections, no web verdict;
// the stirrup fields of the unset stirrup choice empty, never a failure.
// An unset shear-crack code leaves the verdict empty and nothing after it.
TEST_F(GenkaiSections, ALineWithoutResultsPrintsEmptyFields) {
  for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
    const bool word = rendering == harness::Rendering::Word;
    SCOPED_TRACE(word ? "word" : "printed");
    const Rendered r = Chapter(rendering, kSprayed, 5, kStirrupInputsMissing);
    ASSERT_EQ(r.result.status, 0) << r.result.message;
    EXPECT_EQ(r.values.at("S06 #vcd#"), "");
    EXPECT_EQ(r.values.at("S06 #betadCalc#"), "");
    // A missing result counts as no correction: paper gets an empty text and Word leaves the
    // placeholder unset, just as for a value within its limit.
    EXPECT_EQ(r.values.count("S06 #BetadAns#"), word ? 0u : 1u);
    if (!word) {
      EXPECT_EQ(r.values.at("S06 #BetadAns#"), "");
    }
    EXPECT_EQ(r.values.at("S07_1True #aw#"), "");
    EXPECT_EQ(r.values.at("S07_1True #s#"), "");
    EXPECT_EQ(r.values.at("S08_1True #Hantei#"), "－（値なし）");
    EXPECT_EQ(r.values.at("S08_OK #Hantei#"), "－（値なし）") << "the check form is drawn for no judgement";
    EXPECT_EQ(r.values.at("S08_OK #Fugou#"), "－");
    EXPECT_EQ(r.values.at("S09 #wa#"), "");
    EXPECT_EQ(r.values.at("S10 #Hantei#"), "－（値なし）");
    // The need for the shear-crack check is a stored code and not derived from the empty values. A
    // line without results therefore still announces the check and draws InsS11_True with blank
    // fields.
    EXPECT_EQ(r.values.at("S11_VHantei #Hantei#"), "が必要である。") << "the stored code of a fresh line";
    EXPECT_EQ(r.values.at("S11_True #sigmaWpd#"), "");
  }
  // The value 5 is neither of the two known codes, -1 and 0. The verdict stays blank, InsS11_True
  // is not drawn, and the bearing pages follow on page 13 as they do when the check is left out.
  const Rendered unset = Chapter(harness::Rendering::Printed, kSprayed, 5,
                                 AnchorLine({{kSeinou + "IsNeedHibiwareKentou", "5"}}));
  EXPECT_EQ(unset.values.at("S11_VHantei #Hantei#"), "");
  EXPECT_EQ(unset.values.count("S11_True #vd#"), 0u);
  EXPECT_EQ(Pages(unset).back(), "page 13 InsSiatu2");
}

// The designed "OUT" after the web sentence stays only for a failed web
// check; the Word template has none.
TEST_F(GenkaiCase, TheWebsOutLabelStaysOnlyForAFailure) {
  // Works on the loaded case itself, as in the test of the red labels, so each pass sees the
  // judgement just set.
  CDataKekkaLineSeinou& line = CurNori().DataKekka().TateInsKekkaLineSeinou;
  for (const int32_t hantei : {1, 0, -1}) {
    line.VwcdHantei = hantei;
    for (const member::Rendering rendering : {member::Rendering::Printed, member::Rendering::Word}) {
      const report::SectionTexts texts = member::GenkaiS08_1Texts(rendering, 2);
      // The builder removes the designed label by listing it among the texts; if the slot is
      // absent, the form keeps its "OUT". Looking for the slot therefore tells whether the label
      // was cleared.
      const bool emptied = std::any_of(texts.Items().begin(), texts.Items().end(),
                                       [](const report::SectionText& t) { return t.slot == QLatin1String("OUTLabel"); });
      // Paper clears the label for a judgement not made (-1) as well as for a passed one, so only
      // 0 leaves it standing. Word never lists the slot.
      EXPECT_EQ(emptied, rendering == member::Rendering::Printed && hantei != 0) << hantei;
    }
  }
}

}  // namespace

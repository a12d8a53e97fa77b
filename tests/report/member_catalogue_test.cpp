// The catalogue frames' summary stack and frame check pages: which tables
// and pages a case shows, the placeholders of their Word templates, the
// values both renderings show for the sample cases, how the renderings
// differ, where the stack places its tables, and that a report leaves the
// document as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QSet>
#include <QTemporaryDir>

#include <map>
#include <optional>
#include <set>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/harness/case_run.h"
#include "report/harness/render.h"
#include "report/member/catalogue_checks.h"
#include "report/member/catalogue_tables.h"
#include "report/member/member_choices.h"
#include "report/print/engine/form.h"
#include "report/print/engine/ivb_printout.h"
#include "report/report_registration.h"
#include "report/sections/compiled_forms.h"
#include "report/sections/registry.h"
#include "report/sections/section_texts.h"
#include "shell/document_file.h"
#include "tests/report/report_test_util.h"
#include "tests/support/pdf_tools.h"

namespace {

// The macro is a string literal joined to the folder at compile time. The trailing slash matters,
// since the helpers append the sample's file name directly.
const std::string kSamples = TARVO_TEST_DATA_DIR "/samples/";
const std::string kSoil = "method1-soil-crete.tv5";
const std::string kEasy = "method2-easy-shelf.tv5";

// A builder's texts by slot.
std::map<QString, std::string> TextsOf(const char* section, member::Rendering rendering) {
  // Only the section and the rendering are passed in; the values come from the case currently
  // open, so a test calls Open first and may change that case's data between calls. If a slot
  // occurs twice the later text wins, unlike Rendered::values, which keeps the first.
  const report::SectionTexts texts = member::CatalogueCheckTexts(section, rendering);
  std::map<QString, std::string> out;
  for (const report::SectionText& t : texts.Items()) out[t.slot] = t.text;
  return out;
}

// The choice of tables depends on nothing but the CatalogueCase handed in, so this test needs
// neither the fixture nor an open document.
TEST(CatalogueChoices, EachMethodCaseAndDesignHasItsTables) {
  struct Case {
    member::CatalogueCase c;
    std::vector<std::string> tables;
    // The result table is kept apart from the list, as CatalogueStack does. The easy shelf rows
    // show why: their result table stays the same while the list before it changes.
    const char* result;
  };
  // The design fills the last two members alike, and the rows written out in full below do the
  // same. No row here therefore covers a case where the two differ.
  const auto soil = [](int16_t caseNo, bool heiyou, bool kusabi2, int16_t yuki, int16_t design) {
    return member::CatalogueCase{kKouhouSoilCrete, caseNo, heiyou, kusabi2, yuki, design, design};
  };
  // Rows change a few inputs at a time. For soil case 3, yuki 1 swaps InsHyouSoilJyouken1 for
  // InsHyouSoilJyouken2, and design 0 swaps the Ouryoku table for the Genkai one and Kekka2 for
  // Kekka1. With heiyou set the layout becomes a Rock table, Rock2 if kusabi2 is set too, and the
  // DeltaFs table is gone. The easy shelf keeps its Ouryoku table and its one result table under
  // both designs, and gets DeltaFs in case 3 but not in case 0.
  const Case cases[] = {
      {soil(3, false, false, 0, 1),
       {"InsHyouSoilWaku", "InsHyouSoilJyouken1", "InsHyouSoilJyoukenOuryoku", "InsHyouSoilJyoukenDeltaFs"},
       "InsHyouSoilWakuKekka2"},
      {soil(3, false, false, 1, 0),
       {"InsHyouSoilWaku", "InsHyouSoilJyouken2", "InsHyouSoilJyoukenGenkai", "InsHyouSoilJyoukenDeltaFs"},
       "InsHyouSoilWakuKekka1"},
      {soil(15, true, false, 0, 0), {"InsHyouSoilRock1", "InsHyouSoilJyouken1", "InsHyouSoilJyoukenGenkai"},
       "InsHyouSoilRockKekka1"},
      {soil(12, true, true, 0, 1), {"InsHyouSoilRock2", "InsHyouSoilJyouken1", "InsHyouSoilJyoukenOuryoku"},
       "InsHyouSoilRockKekka2"},
      {{kKouhouEasyShelf, 0, false, false, 0, 1, 1},
       {"InsHyouSoilWaku", "InsHyouSoilJyouken1", "InsHyouEasyJyoukenOuryoku"},
       "InsHyouEasyKekka"},
      {{kKouhouEasyShelf, 3, false, false, 1, 0, 0},
       {"InsHyouSoilWaku", "InsHyouSoilJyouken2", "InsHyouEasyJyoukenOuryoku", "InsHyouSoilJyoukenDeltaFs"},
       "InsHyouEasyKekka"},
      {{kKouhouFukituke, 4, true, false, 0, 1, 1}, {"InsHyouSoilRock1", "InsHyouSoilJyouken1"}, ""},
  };
  for (const Case& c : cases) {
    // The trace names the failing row by its inputs, as the expectations themselves show just the
    // table names.
    SCOPED_TRACE(testing::Message() << "method " << c.c.kouhouType << " case " << c.c.caseNo << " design " << c.c.curSyousaType);
    const member::CatalogueStack stack = member::CatalogueSummaryTables(c.c);
    EXPECT_EQ(stack.tables, c.tables);
    EXPECT_EQ(stack.result, c.result);
  }
  // The first argument picks between the pages ending in 1 and 2, the second the design. Design 1
  // needs a single page; design 0 needs three, of which the middle one alone carries the choice.
  EXPECT_EQ(member::SoilCheckPages(false, 1), std::vector<std::string>{"Rpt_SoilOuryoku1"});
  EXPECT_EQ(member::SoilCheckPages(true, 1), std::vector<std::string>{"Rpt_SoilOuryoku2"});
  EXPECT_EQ(member::SoilCheckPages(true, 0),
            (std::vector<std::string>{"Rpt_SoilGenkai1", "Rpt_SoilGenkai_Kikaku2", "Rpt_SoilGenkai2"}));
  // The middle page is the one that changes with the first argument; the full list and its order
  // are checked just above for the other value.
  EXPECT_EQ(member::SoilCheckPages(false, 0)[1], "Rpt_SoilGenkai_Kikaku1");
  // The result works as a sign: 1 for case 3, whose page speaks of the positive direction, -1 for
  // case 1, the negative one, and 0 where there is no direction. Case 22 is used again further
  // down to show what the page prints for 0.
  EXPECT_EQ(member::EasyShelfBendingColumn(3), 1);
  EXPECT_EQ(member::EasyShelfBendingColumn(1), -1);
  for (int16_t other : {0, 2, 22}) EXPECT_EQ(member::EasyShelfBendingColumn(other), 0) << other;
}

TEST(CatalogueTemplates, HoldThePlaceholdersTheirWritersSet) {
  struct Case {
    const char* section;
    // File names don't always follow the section names: Rpt_SoilGenkai1 belongs to
    // WrdSoilGenki1.doc. The strings have to match what WordTemplateOf returns, so the spelling
    // must not be evened out.
    const char* file;
    // Names stand here without their marks; the loop below wraps each in # before comparing.
    std::vector<const char*> placeholders;
  };
  // The lists are complete, not samples. Whoever adds a placeholder to a template or takes one out
  // has to change its row here as well.
  const std::vector<Case> cases = {
      {"InsHyouSoilWaku", "WrdHyouSoilWaku.doc", {"L1", "L2", "L5", "L6", "L7", "L10"}},
      {"InsHyouSoilRock2", "WrdHyouSoilRock2.doc",
       {"L_ny1", "L_ny2", "L_Spany1", "L_Spany2", "L_Spanly", "L_Ly1", "L_Ly2", "L_nx1", "L_nx2", "L_Spanx1", "L_Spanx2",
        "L_Spanlx", "L_Lx1", "L_Lx2"}},
      {"InsHyouSoilRock1", "WrdHyouSoilRock1.doc",
       {"L_ny", "L_Spany", "L_Spanly", "L_Ly", "L_nx", "L_Spanx", "L_Spanlx", "L_Lx"}},
      {"InsHyouSoilJyouken1", "WrdHyouSoilJyouken1.doc",
       {"L_Name", "L_Kikaku", "L_b", "L_h", "L_Ac", "L_Gammac", "L_he", "L_Gammae", "L_Gammat", "L_Gammat_Doshitu",
        "L_Gammac_Doshitu", "L_Gammae_Doshitu"}},
      {"InsHyouSoilJyoukenOuryoku", "WrdHyouSoilJyoukenOuryoku.doc", {"L_Sigmack", "L_Sigmaca", "L_Sigmasa"}},
      {"InsHyouEasyJyoukenOuryoku", "WrdHyouEasyJyoukenOuryoku.doc", {"L_Sigmack", "L_Sigmaca", "L_Sigmasa"}},
      {"InsHyouSoilJyoukenGenkai", "WrdHyouSoilJyoukenGenkai.doc",
       {"L_Gammamc", "L_Gammams", "L_Gammab", "L_Gammaf", "L_Gammai"}},
      {"InsHyouSoilJyoukenDeltaFs", "WrdHyouSoilJyoukenDeltaFs.doc", {"L_DeltaFs"}},
      {"InsHyouEasyKekka", "WrdHyouEasyKekka.doc", {"L_W", "L_P", "L_Pr", "L_Mmax", "L_M", "L_Hantei"}},
      {"InsHyouSoilWakuKekka2", "WrdHyouSoilWakuKekka2.doc", {"L_W", "L_P", "L_Pr", "L_Mmax", "L_Mr", "L_Hantei"}},
      {"InsHyouSoilRockKekka1", "WrdHyouSoilRockKekka1.doc", {"L_Mmax", "L_Md", "L_Mud", "L_Syousa", "L_Hantei"}},
      {"InsHyouSoilJyouken2", "WrdHyouSoilJyouken2.doc",
       {"L_Name", "L_Kikaku", "L_b", "L_h", "L_Ac", "L_he", "L_hs", "L_Gammat", "L_Gammac", "L_Gammae", "L_Gammas",
        "L_Gammat_Doshitu", "L_Gammac_Doshitu", "L_Gammae_Doshitu", "L_Gammas_Doshitu"}},
      {"InsHyouSoilWakuKekka1", "WrdHyouSoilWakuKekka1.doc",
       {"L_W", "L_P", "L_Pr", "L_Mmax", "L_Md", "L_Mud", "L_Syousa", "L_Hantei"}},
      {"InsHyouSoilRockKekka2", "WrdHyouSoilRockKekka2.doc", {"L_Mmax", "L_Mr", "L_Hantei"}},
      {"Rpt_SoilOuryoku1", "WrdSoilOuryoku1.doc",
       {"LblSyoTitle", "L_KikakuName", "L_b", "L_h", "L_Ac", "L_Mr1", "L_Mr2", "L_Mr3", "L_Mr4", "L_Mr5", "L_Mr6",
        "L_MudComment", "L_Mr", "L_Mmax", "L_Fugou", "L_Hantei"}},
      {"Rpt_SoilOuryoku2", "WrdSoilOuryoku2.doc",
       {"LblSyoTitle", "L_KikakuName", "L_b", "L_h", "L_Ac", "L_Mr1", "L_Mr2", "L_MudComment", "L_Mr", "L_Mmax",
        "L_Fugou", "L_Hantei"}},
      {"Rpt_SoilGenkai1", "WrdSoilGenki1.doc",
       {"LblSetuTitle", "L_KikakuName", "L_b", "L_h", "L_Ac", "L_selectGammaf", "L_selectGammai"}},
      {"Rpt_SoilGenkai_Kikaku1", "WrdSoilGenki_Kikaku1.doc",
       {"L_Gammac1", "L_Gammas1", "L_Gammab1", "L_Gammaf1", "L_Gammai1", "L_Mud1", "L_Gammac2", "L_Gammas2", "L_Gammab2",
        "L_Gammaf2", "L_Gammai2", "L_Mud2", "L_Gammac3", "L_Gammas3", "L_Gammab3", "L_Gammaf3", "L_Gammai3", "L_Mud3",
        "L_Gammac4", "L_Gammas4", "L_Gammab4", "L_Gammaf4", "L_Gammai4", "L_Mud4", "L_Gammac5", "L_Gammas5", "L_Gammab5",
        "L_Gammaf5", "L_Gammai5", "L_Mud5", "L_Gammac6", "L_Gammas6", "L_Gammab6", "L_Gammaf6", "L_Gammai6", "L_Mud6"}},
      {"Rpt_SoilGenkai_Kikaku2", "WrdSoilGenki_Kikaku2.doc",
       {"L_Gammac1", "L_Gammas1", "L_Gammab1", "L_Gammaf1", "L_Gammai1", "L_Mud1", "L_Gammac2", "L_Gammas2", "L_Gammab2",
        "L_Gammaf2", "L_Gammai2", "L_Mud2"}},
      {"Rpt_SoilGenkai2", "WrdSoilGenki2.doc",
       {"L_Mmax", "L_Gamma_f", "L_Md", "L_Mud", "L_MudComment", "L_Gamma_i", "L_Syousa", "L_Hantei", "L_Fugou"}},
      {"Rpt_EasyShelfOuryoku1", "WrdEasyShelfOuryoku1.doc",
       {"LblSyou", "L_KikakuName", "L_TekkinName", "L_SpanL", "L_b", "L_h", "L_Ac", "L_Sigmack", "L_Sigmaca", "L_Sigmasa",
        "L_S1", "L_S2", "L_S3", "L_S4", "L_S5", "L_S6", "L_Size1", "L_Size2", "L_Size3", "L_Ac1", "L_Ac2", "L_Ac3",
        "L_Tekkin1", "L_Tekkin2", "L_Tekkin3", "L_Tekkin4", "L_M1", "L_M2", "L_M3", "L_M4", "L_M5", "L_M6", "L_M7", "L_M8",
        "L_TateMComment", "L_TateMmax", "L_TateM", "L_TateMFugou", "L_TateMHantei"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    // Comparing sets ignores the order in the template and folds repeated placeholders, yet fails
    // in both directions: for a name the template lacks and for one it has beyond the list.
    QSet<QString> want;
    // L_Mr, for example, becomes #L_Mr#, the form in which WordPlaceholders returns it.
    for (const char* p : c.placeholders) want.insert(QStringLiteral("#%1#").arg(QString::fromUtf8(p)));
    const std::vector<QString> got = report::WordPlaceholders(c.section);
    EXPECT_EQ(QSet<QString>(got.begin(), got.end()), want);
    EXPECT_EQ(report::WordTemplateOf(c.section), c.file);
  }
}

// Most tests here go through Render, which drives the harness and reads back its listing. A few
// call Open instead and work on the live case data, because they change values between two
// fillings or inspect the document afterwards.
class CatalogueSections : public testing::Test {
 protected:
  // Runs once before the first test of the suite, so the sections and chapters can be found by
  // name in every test that follows.
  static void SetUpTestSuite() { report::RegisterReports(); }

  struct Rendered {
    // Kept whole, since the callers still need the status, the message and the plan besides the
    // parsed fields.
    harness::RenderResult result;
    std::map<std::string, std::string> values;  // "SoilOuryoku1 #L_Mr#" -> "1.06", the first of a name
    std::map<std::string, std::vector<std::string>> all;  // every text of a name, in order
  };

  Rendered Render(harness::Rendering rendering, const std::string& sample, int16_t caseNo, harness::Target target,
                  const std::string& name, const harness::Crafting& crafting = {}, std::optional<int32_t> argument = {}) {
    // The request is built as one for a section, then target and argument are overwritten.
    // Chapters thus share the same set-up, with the chapter's name travelling in the place of the
    // section's.
    harness::RenderRequest r = report_test::SectionRequest(dir_, rendering, kSamples + sample, caseNo, name, crafting);
    r.target = target;
    r.argument = argument;
    Rendered out{harness::Render(r), {}, {}};
    for (const std::string& line : out.result.fields) {
      // A field line has the shape name, blank, equals sign, blank, text. In "SoilOuryoku1 #L_Mr#
      // = 1.06" the separator is found at 19, so the key is the first 19 characters and the text
      // starts at 22. Taking the first match keeps a later equals sign inside the text.
      const std::size_t eq = line.find(" = ");
      if (eq == std::string::npos) continue;
      // emplace leaves an existing key alone, which is what makes this the first text of a name.
      // Just the three characters of the separator are skipped, so the padding of a value such as
      // "  1.63" survives and can be compared.
      out.values.emplace(line.substr(0, eq), line.substr(eq + 3));
      out.all[line.substr(0, eq)].push_back(line.substr(eq + 3));
    }
    return out;
  }
  Rendered Section(harness::Rendering rendering, const std::string& sample, int16_t caseNo, const std::string& name,
                   const harness::Crafting& crafting = {}) {
    return Render(rendering, sample, caseNo, harness::Target::Section, name, crafting);
  }
  Rendered Stack(harness::Rendering rendering, const std::string& sample, int16_t caseNo, int32_t continueFlag,
                 const harness::Crafting& crafting = {}) {
    // The two renderings have separate entry points for the same stack, so the chapter's name has
    // to follow the rendering. continueFlag goes along as the chapter's argument: 0 begins a page
    // of its own, any of the non-zero values used below continues after what is there.
    const bool word = rendering == harness::Rendering::Word;
    return Render(rendering, sample, caseNo, harness::Target::Chapter, word ? "DrawWordHyouSoil" : "DrawHyouSoil", crafting,
                  continueFlag);
  }

  // The printed plan's forms: name -> (page, y).
  struct Placed {
    std::string form;
    int page = 0;
    int y = 0;
  };
  static std::vector<Placed> Forms(const Rendered& r) {
    std::vector<Placed> out;
    for (const std::string& line : r.result.plan) {
      // rfind with position 0 is a prefix test: it looks at the start of the line and nowhere
      // else.
      if (line.rfind("page ", 0) != 0) continue;
      Placed p;
      char form[128] = {};
      int x = 0;
      // All four conversions must succeed or the line is left out, so a line "page break" is
      // dropped at the first number. "page 3 InsHyouSoilWaku at 100, 250" would give page 3 and y
      // 250. The width 127 leaves room for the closing zero in form, and x is read just to reach
      // y.
      if (std::sscanf(line.c_str(), "page %d %127s at %d, %d", &p.page, form, &x, &p.y) == 4) {
        p.form = form;
        out.push_back(p);
      }
    }
    return out;
  }
  // Reduces the plan to the steps that decide how tables join, in their original order, so that a
  // whole sequence can be compared at once.
  static std::vector<std::string> WordPlan(const Rendered& r) {
    std::vector<std::string> out;
    for (const std::string& line : r.result.plan)
      if (line.rfind("template ", 0) == 0 || line == "page break" || line == "LastDelete") out.push_back(line);
    return out;
  }

  // The sample's case opened and crafted as the harness opens it, for
  // the builders and fillers called directly; closed again at the end.
  void Open(const std::string& sample, int16_t caseNo, const harness::Crafting& crafting = {}) {
    // A function-local static is initialised on the first call alone, so the compiled forms are
    // registered once however many tests open a case.
    static const bool forms = !report::RegisterCompiledForms().isEmpty();
    (void)forms;
    harness::StartAsProgram();
    // Set before the assertion: if PrepareCase fails, Open returns early, and TearDown must still
    // end the program started above.
    opened_ = true;
    // ASSERT_EQ returns from the function without a value, which is why Open is void and reports
    // failure through the test alone.
    ASSERT_EQ(harness::PrepareCase("test", kSamples + sample, caseNo, crafting, 2, 2), 0);
  }
  void TearDown() override {
    // Tests that went through Render alone have opened nothing here, so there is nothing to close.
    if (!opened_) return;
    // Forms are unloaded while the program is still running, then the program is ended; this also
    // covers the forms a test got from report::Load and did not release itself.
    report::UnloadAll();
    harness::EndProgram();
  }

  // googletest builds a new fixture object for each test, so the tests don't share output files.
  // Within one test the renderings do share the folder.
  QTemporaryDir dir_;
  bool opened_ = false;
};

// The values tv5calc prints for the sample cases, the same in both
// renderings but where the Word pages differ.
TEST_F(CatalogueSections, TheSampleCasesShowTheirValuesInBothRenderings) {
  struct Value {
    // The form's name and the placeholder as the listing writes them, without the Ins or Rpt_
    // prefix of the section: Rpt_SoilOuryoku1 is listed as SoilOuryoku1.
    const char* key;
    const char* printed;
    const char* word;  // nullptr: as printed
  };
  struct Case {
    std::string sample;
    int16_t caseNo;
    const char* section;
    std::vector<Value> values;
    harness::Crafting crafting = {};
  };
  // The first part of a Crafting sets global values, the second fields of the document, and the
  // last the method, where -1 keeps the sample's own. Setting CurSyousaType to 0 turns the sample,
  // which otherwise shows the Ouryoku tables, to the limit-state ones.
  const harness::Crafting limit{{{"CurSyousaType", "0"}}, {}, -1};
  // Blanks in front of a value belong to the expectation. The numbers fit their verdicts: in case
  // 3 the resisting 1.06 is not above the acting 1.63, hence ≦ and OUT, while in case 4 L_Mr is
  // 3.08, the smaller of 3.53 and 3.08, and exceeds 2.11, hence ＞ and OK. On the limit-state and
  // easy shelf pages the sides are turned round, so there ＞ goes with OUT, as with 2.20 against
  // 1.066.
  const std::vector<Case> cases = {
      {kSoil, 3, "Rpt_SoilOuryoku1",
       {{"SoilOuryoku1 #L_Mr#", "1.06", nullptr},
        {"SoilOuryoku1 #L_Mmax#", "  1.63", nullptr},
        {"SoilOuryoku1 #L_Fugou#", "≦", nullptr},
        {"SoilOuryoku1 #L_Hantei#", "OUT", nullptr},
        {"SoilOuryoku1 #L_Mr6#", "3.08", nullptr},
        {"SoilOuryoku1 #L_Ac#", "  0.0398", nullptr},
        {"SoilOuryoku1 #L_MudComment#", "  Mタイプの正曲げ時の抵抗モーメントは次の値となる。",
         " Mタイプの正曲げ時の抵抗モーメントは次の値となる。"}}},
      {kSoil, 1, "Rpt_SoilOuryoku1",
       {{"SoilOuryoku1 #L_Mr#", "1.16", nullptr},
        {"SoilOuryoku1 #L_MudComment#", "  Mタイプの負曲げ時の抵抗モーメントは次の値となる。",
         " Mタイプの負曲げ時の抵抗モーメントは次の値となる。"}}},
      {kSoil, 4, "Rpt_SoilOuryoku2",
       {{"SoilOuryoku2 #L_Mr1#", "3.53", nullptr},
        {"SoilOuryoku2 #L_Mr2#", "3.08", nullptr},
        {"SoilOuryoku2 #L_Mr#", "3.08", nullptr},
        {"SoilOuryoku2 #L_Mmax#", "  2.11", nullptr},
        {"SoilOuryoku2 #L_Fugou#", "＞", nullptr},
        {"SoilOuryoku2 #L_Hantei#", "OK", nullptr}}},
      {kSoil, 3, "InsHyouSoilWakuKekka2",
       {{"HyouSoilWakuKekka2 #L_W#", "    48.41", nullptr},
        {"HyouSoilWakuKekka2 #L_Mr#", "     1.06", nullptr},
        {"HyouSoilWakuKekka2 #L_Hantei#", "     OUT", nullptr}}},
      {kSoil, 3, "InsHyouSoilJyouken1",
       {{"HyouSoilJyouken1 #L_Name#", "ソイルクリート", nullptr},
        {"HyouSoilJyouken1 #L_Kikaku#", "Mタイプ", nullptr},
        {"HyouSoilJyouken1 #L_Gammat_Doshitu#", "(礫混じり土)", nullptr},
        {"HyouSoilJyouken1 #L_Gammae#", "    16.0", nullptr}}},
      {kSoil, 13, "InsHyouSoilRock2",
       {{"HyouSoilRock2 #L_ny1#", "   4", nullptr}, {"HyouSoilRock2 #L_ny2#", "   6", nullptr},
        {"HyouSoilRock2 #L_Ly1#", "   4.850", nullptr}, {"HyouSoilRock2 #L_Ly2#", "   7.850", nullptr}}},
      {kSoil, 3, "Rpt_SoilGenkai2",
       {{"SoilGenkai2 #L_Md#", "  1.96", "1.96"},
        {"SoilGenkai2 #L_Mud#", "  1.62", "1.62"},
        {"SoilGenkai2 #L_Syousa#", "  1.452", nullptr},
        {"SoilGenkai2 #L_Fugou#", "＞", nullptr},
        {"SoilGenkai2 #L_Hantei#", "OUT", nullptr}},
       limit},
      {kSoil, 3, "InsHyouSoilJyoukenGenkai", {{"HyouSoilJyoukenGenkai #L_Gammab#", "     1.15", nullptr}}, limit},
      {kEasy, 3, "Rpt_EasyShelfOuryoku1",
       {{"EasyShelfOuryoku1 #L_TateM#", "1.066", nullptr},
        {"EasyShelfOuryoku1 #L_TateMmax#", "  2.20", nullptr},
        {"EasyShelfOuryoku1 #L_TateMFugou#", "＞", nullptr},
        {"EasyShelfOuryoku1 #L_TateMHantei#", "OUT", nullptr},
        {"EasyShelfOuryoku1 #L_TateMComment#", "Aタイプの表裏方向（正）許容曲げモーメントは、M ＝ 1.066  (kN・m)より、", nullptr},
        {"EasyShelfOuryoku1 #L_S2#", "2.000", nullptr},
        {"EasyShelfOuryoku1 #L_M8#", "3.083", nullptr},
        {"EasyShelfOuryoku1 #L_Tekkin4#", "D13－3", nullptr},
        {"EasyShelfOuryoku1 #L_Size2#", "300×100", nullptr},
        {"EasyShelfOuryoku1 #L_TekkinName#", "D10 － 2(本)", nullptr}}},
      {kEasy, 1, "Rpt_EasyShelfOuryoku1",
       {{"EasyShelfOuryoku1 #L_TateM#", "1.164", nullptr},
        {"EasyShelfOuryoku1 #L_TateMComment#", "Aタイプの表裏方向（負）許容曲げモーメントは、M ＝ 1.164  (kN・m)より、", nullptr}}},
      {kEasy, 3, "InsHyouEasyKekka",
       {{"HyouEasyKekka #L_M#", "     1.066", nullptr}, {"HyouEasyKekka #L_Hantei#", "     OUT", nullptr}}},
  };
  for (const Case& c : cases) {
    for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
      const bool word = rendering == harness::Rendering::Word;
      SCOPED_TRACE(testing::Message() << c.sample << " case " << c.caseNo << " " << c.section << (word ? " word" : " printed"));
      const Rendered r = Section(rendering, c.sample, c.caseNo, c.section, c.crafting);
      // A failed rendering ends the test here with the harness's message, instead of a row of
      // missing keys.
      ASSERT_EQ(r.result.status, 0) << r.result.message;
      for (const Value& v : c.values) {
        // Checked first because at() throws for a missing key, which would hide which one it was.
        ASSERT_TRUE(r.values.count(v.key)) << v.key;
        // The condition groups as (word && v.word), so the separate Word text is used only for a
        // Word rendering that has one; everything else is held to the printed text.
        EXPECT_EQ(r.values.at(v.key), word && v.word ? v.word : v.printed) << v.key;
      }
    }
  }
}

// The printed chapters as the PDF reads back (pdftotext parts full-width
// characters from digits and blanks).
TEST_F(CatalogueSections, ThePrintedChaptersReadBackWithTheirValues) {
  struct Case {
    std::string sample;
    int16_t caseNo;
    const char* chapter;
    // Only DrawHyouSoil gets a value, its continue flag; the other chapters are called without an
    // argument.
    std::optional<int32_t> flag;
    std::vector<const char*> texts;
    harness::Crafting crafting = {};
  };
  const harness::Crafting limit{{{"CurSyousaType", "0"}}, {}, -1};
  // The texts are short pieces, because a longer line mixing full-width characters with digits may
  // come back with blanks in between. Each is looked for on its own anywhere in the text, so
  // neither the order nor the place on the page is checked here.
  const Case cases[] = {
      {kSoil, 3, "DrawRptSoil", {}, {"1.06", "≦", "1.63", "OUT", "正曲げ時の抵抗モーメント"}},
      {kSoil, 1, "DrawRptSoil", {}, {"負曲げ時の抵抗モーメント", "1.16"}},
      {kSoil, 3, "DrawRptSoil", {}, {"限界状態設計", "1.452", "4.72"}, limit},
      {kSoil, 3, "DrawHyouSoil", 0, {"計", "ソイルクリート", "48.41", "176", "0.20", "OUT"}},
      {kSoil, 11, "DrawHyouSoil", 0, {"4.850", "7.850", "3.08", "OK"}},
      {kEasy, 3, "DrawRptEasyShelf", {}, {"1.066", "＞", "OUT", "2.20", "3.083"}},
      {kEasy, 1, "DrawRptEasyShelf", {}, {"1.164", "表裏方向（負）"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sample << " case " << c.caseNo << " " << c.chapter);
    const Rendered r = Render(harness::Rendering::Printed, c.sample, c.caseNo, harness::Target::Chapter, c.chapter, c.crafting, c.flag);
    ASSERT_EQ(r.result.status, 0) << r.result.message;
    // The file's name is fixed, so the text has to be read before the loop renders the next case
    // into the same folder.
    const QString text = pdf_tools::Text(QDir(dir_.path()).filePath(QStringLiteral("s.pdf")));
    // On failure the whole extracted text is printed, which shows whether the value is missing or
    // was merely split up.
    for (const char* t : c.texts) EXPECT_NE(text.indexOf(QString::fromUtf8(t)), -1) << t << "\n" << text.toStdString();
  }
}

// The printed and the Word listings differ exactly where the Word pages
// say so.
TEST_F(CatalogueSections, TheRenderingsDifferOnlyWhereTheWordPagesSaySo) {
  struct Case {
    std::string sample;
    int16_t caseNo;
    const char* printed;
    const char* word;
    // Exactly these keys may differ; an empty set demands that the listings agree. The three keys
    // named differ in their leading blanks: L_MudComment has two in print and one in Word, L_Md is
    // "  1.96" in print and "1.96" in Word.
    std::set<std::string> differing;
    harness::Crafting crafting = {};
  };
  const harness::Crafting limit{{{"CurSyousaType", "0"}}, {}, -1};
  const Case cases[] = {
      {kSoil, 3, "DrawHyouSoil", "DrawWordHyouSoil", {}},
      {kSoil, 11, "DrawHyouSoil", "DrawWordHyouSoil", {}},
      {kSoil, 3, "DrawRptSoil", "DrawWordRptSoil", {"SoilOuryoku1 #L_MudComment#"}},
      {kSoil, 3, "DrawRptSoil", "DrawWordRptSoil", {"SoilGenkai2 #L_Md#", "SoilGenkai2 #L_Mud#"}, limit},
      {kEasy, 3, "DrawRptEasyShelf", "DrawWordRptEasyShelf", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sample << " case " << c.caseNo << " " << c.printed);
    // Wrapped in std::string to compare the characters; two const char* would be compared by
    // address.
    const std::optional<int32_t> flag = std::string(c.printed) == "DrawHyouSoil" ? std::optional<int32_t>(0) : std::nullopt;
    const Rendered p = Render(harness::Rendering::Printed, c.sample, c.caseNo, harness::Target::Chapter, c.printed, c.crafting, flag);
    const Rendered w = Render(harness::Rendering::Word, c.sample, c.caseNo, harness::Target::Chapter, c.word, c.crafting, flag);
    ASSERT_EQ(p.result.status, 0) << p.result.message;
    ASSERT_EQ(w.result.status, 0) << w.result.message;
    std::set<std::string> differing;
    // Differences are gathered in two passes: here the printed keys that Word lacks or shows
    // otherwise, below the keys found in Word alone. Using all instead of values also catches a
    // name that occurs several times and differs only in a later place.
    for (const auto& [key, texts] : p.all)
      if (!w.all.count(key) || w.all.at(key) != texts) differing.insert(key);
    // The chapter title's form is listed by Word alone.
    for (const auto& [key, texts] : w.all)
      if (!p.all.count(key) && key != "S00 #cno#") differing.insert(key);
    EXPECT_EQ(differing, c.differing);
  }
}

// The stack by its tables' heights from the page top, each × WidthRatio;
// with continueFlag set 1200 below the top on the current page.
TEST_F(CatalogueSections, TheStackPlacesEachTableBelowThePrevious) {
  const Rendered frameOnly = Stack(harness::Rendering::Printed, kSoil, 3, 0);
  ASSERT_EQ(frameOnly.result.status, 0) << frameOnly.result.message;
  const std::vector<Placed> forms = Forms(frameOnly);
  // Must hold before the positions are used, as the ratio is taken from the first two forms.
  ASSERT_EQ(forms.size(), 5u);
  const char* names[] = {"InsHyouSoilWaku", "InsHyouSoilJyouken1", "InsHyouSoilJyoukenOuryoku", "InsHyouSoilJyoukenDeltaFs",
                         "InsHyouSoilWakuKekka2"};
  // Running sums of the distances from table to table: 3650, then 2400 more, 900 more and 600
  // more. A change to one table's height shifts every entry after it.
  const int offsets[] = {0, 3650, 6050, 6950, 7550};
  // WidthRatio is not known here, so it is worked out from the first gap. The second form
  // therefore fits by construction, and the later three are the real check.
  const double ratio = (forms[1].y - forms[0].y) / 3650.0;
  // Without this bound a stack with all its tables at one height would give a ratio of 0 and pass
  // the loop.
  EXPECT_GT(ratio, 0.5);
  for (size_t i = 0; i < forms.size(); ++i) {
    EXPECT_EQ(forms[i].form, names[i]);
    EXPECT_EQ(forms[i].page, forms[0].page) << "one page";
    // Positions are whole numbers after scaling, so a difference of up to 2 is allowed for
    // rounding.
    EXPECT_NEAR(forms[i].y - forms[0].y, ratio * offsets[i], 2.0) << names[i];
  }

  // Case 15 after its title: no new page, 1200 lower, no ⊿Fs table.
  const harness::Crafting limit{{{"CurSyousaType", "0"}}, {}, -1};
  // The same tables twice, once starting their own page and once continuing; only the flag
  // differs, so the change in page and height comes from it alone.
  const Rendered started = Stack(harness::Rendering::Printed, kSoil, 15, 0, limit);
  const Rendered following = Stack(harness::Rendering::Printed, kSoil, 15, 1, limit);
  const std::vector<Placed> a = Forms(started), b = Forms(following);
  // Four and not five, since this layout goes without the DeltaFs table; the indexes below depend
  // on that.
  ASSERT_EQ(b.size(), 4u);
  EXPECT_EQ(b[0].form, "InsHyouSoilRock1");
  EXPECT_EQ(b[2].form, "InsHyouSoilJyoukenGenkai");
  EXPECT_EQ(b[3].form, "InsHyouSoilRockKekka1");
  // The continued stack stays on the current page, while the one with flag 0 moves on first and so
  // lands one page later.
  EXPECT_EQ(b[0].page + 1, a[0].page) << "no page started";
  EXPECT_NEAR(b[0].y - a[0].y, ratio * 1200, 2.0);

  // Easy shelf: the result 300 below the ⊿Fs table.
  const std::vector<Placed> easy = Forms(Stack(harness::Rendering::Printed, kEasy, 3, 0));
  ASSERT_EQ(easy.size(), 5u);
  EXPECT_EQ(easy[4].form, "InsHyouEasyKekka");
  // 600 in all before scaling, the same step as between the last two soil tables, 7550 - 6950. The
  // ratio from the soil stack is reused, so both stacks have to be scaled alike.
  EXPECT_NEAR(easy[4].y - easy[3].y, ratio * (300 + 300), 2.0);

  // Another method: the layout and the conditions alone.
  const harness::Crafting sprayed{{}, {}, kKouhouFukituke};
  const std::vector<Placed> other = Forms(Stack(harness::Rendering::Printed, kSoil, 3, 0, sprayed));
  ASSERT_EQ(other.size(), 2u);
  EXPECT_EQ(other[1].form, "InsHyouSoilJyouken1");
}

// Word joins the tables by deleting the closing marks: none after the
// layout table when the tables follow a title, two after the conditions.
TEST_F(CatalogueSections, TheWordTablesJoinByTheirDeletions) {
  // With flag 0 the layout table is followed by one deletion and a page break, so the conditions
  // start a new page. The two deletions after the conditions appear with either flag.
  const std::vector<std::string> fresh = WordPlan(Stack(harness::Rendering::Word, kSoil, 3, 0));
  const std::vector<std::string> want = {"template WrdHyouSoilWaku.doc",           "LastDelete",
                                         "page break",                            "template WrdHyouSoilJyouken1.doc",
                                         "LastDelete",                            "LastDelete",
                                         "template WrdHyouSoilJyoukenOuryoku.doc", "LastDelete",
                                         "template WrdHyouSoilJyoukenDeltaFs.doc", "LastDelete",
                                         "template WrdHyouSoilWakuKekka2.doc"};
  EXPECT_EQ(fresh, want);
  // The flag is -1 here and 1 in the printed test above; both count as set. The layout table is
  // then followed directly by the conditions, with neither deletion nor page break between them.
  const std::vector<std::string> following = WordPlan(Stack(harness::Rendering::Word, kSoil, 15, -1));
  const std::vector<std::string> want15 = {"template WrdHyouSoilRock1.doc",         "template WrdHyouSoilJyouken1.doc",
                                           "LastDelete",                           "LastDelete",
                                           "template WrdHyouSoilJyoukenOuryoku.doc", "LastDelete",
                                           "template WrdHyouSoilRockKekka2.doc"};
  EXPECT_EQ(following, want15);
}

// The limit-state pages: the title, the section 500 below the top, the
// catalogue table 6000 lower, and the check alone on the next page.
TEST_F(CatalogueSections, TheLimitStatePagesStandWhereTheyBelong) {
  const harness::Crafting limit{{{"CurSyousaType", "0"}}, {}, -1};
  // Cases 3 and 4 differ in the catalogue table they use, Kikaku1 and Kikaku2, while the rest of
  // the chapter has to stay the same.
  for (const int16_t caseNo : {3, 4}) {
    SCOPED_TRACE(caseNo);
    const Rendered r = Render(harness::Rendering::Printed, kSoil, caseNo, harness::Target::Chapter, "DrawRptSoil", limit);
    ASSERT_EQ(r.result.status, 0) << r.result.message;
    const std::vector<Placed> f = Forms(r);
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[0].form, "InsS00");
    EXPECT_EQ(f[1].form, "Rpt_SoilGenkai1");
    EXPECT_EQ(f[2].form, caseNo == 4 ? "Rpt_SoilGenkai_Kikaku2" : "Rpt_SoilGenkai_Kikaku1");
    EXPECT_EQ(f[3].form, "Rpt_SoilGenkai2");
    // A lower bound only; the exact distance is checked for the catalogue table below.
    EXPECT_GT(f[1].y - f[0].y, 500);
    // Compared exactly and without the ratio, unlike the stack's tables: this distance is not
    // multiplied by WidthRatio.
    EXPECT_EQ(f[2].y - f[1].y, 6000) << "unscaled";
    EXPECT_EQ(f[2].page, f[0].page);
    EXPECT_EQ(f[3].page, f[0].page + 1);
    // The check page starts at the same height as the title did on the page before, so it has no
    // title or offset above it.
    EXPECT_EQ(f[3].y, f[0].y);
    const Rendered w = Render(harness::Rendering::Word, kSoil, caseNo, harness::Target::Chapter, "DrawWordRptSoil", limit);
    const std::string kikaku = caseNo == 4 ? "template WrdSoilGenki_Kikaku2.doc" : "template WrdSoilGenki_Kikaku1.doc";
    // The Word plan mirrors the printed pages: three templates follow each other without a break,
    // and the page break stands where the print moves to its next page.
    EXPECT_EQ(WordPlan(w), (std::vector<std::string>{"template WrdS00.doc", "template WrdSoilGenki1.doc", kikaku,
                                                     "page break", "template WrdSoilGenki2.doc"}));
  }
}

// Values that do not apply are dashes; unset ones blanks; an unknown
// catalogue entry an empty name; the moving soil mass of the free-shape
// cases a dash without snow.
TEST_F(CatalogueSections, DashesBlanksAndMissingEntries) {
  struct Case {
    std::string sample;
    int16_t caseNo;
    const char* section;
    harness::Crafting crafting;
    const char* key;
    const char* text;
  };
  // Declared before the cases and kept for the whole test, because they hold the pointer from
  // c_str() and not a copy of the text.
  const std::string dash = "     ―";
  // Document fields are set by record and name in the second part of the Crafting. A 0 in SpanY or
  // lx gives the dash, while -32768, the lowest 16-bit value, gives five blanks. The rows with 99
  // point past the catalogue: the rendering must still succeed, with the name or moment left
  // empty. Each row has a single text, so print and Word must agree on it.
  const Case cases[] = {
      {kSoil, 3, "InsHyouSoilWaku", {{}, {{"CDataNoriwaku/SpanY", "0"}}, -1}, "HyouSoilWaku #L2#", dash.c_str()},
      {kSoil, 3, "InsHyouSoilWaku", {{}, {{"CDataNoriwaku/lx", "0"}}, -1}, "HyouSoilWaku #L7#", dash.c_str()},
      {kSoil, 3, "InsHyouSoilWaku", {{}, {{"CDataNoriwaku/SpanX", "-32768"}}, -1}, "HyouSoilWaku #L6#", "     "},
      {kSoil, 3, "InsHyouSoilJyouken1", {{}, {{"CDataJyuuryo/senTume", "0"}}, -1}, "HyouSoilJyouken1 #L_he#", dash.c_str()},
      {kSoil, 3, "InsHyouSoilJyouken1", {{}, {{"CDataJyuuryo/senTume", "0"}}, -1}, "HyouSoilJyouken1 #L_Gammae_Doshitu#", ""},
      {kSoil, 15, "InsHyouSoilJyouken1", {}, "HyouSoilJyouken1 #L_Gammat_Doshitu#", ""},
      {kSoil, 3, "InsHyouSoilJyouken1", {{}, {{"CDataJyuuryo/WakuName", ""}}, -1}, "HyouSoilJyouken1 #L_Gammac_Doshitu#", ""},
      {kSoil, 15, "InsHyouSoilJyouken2", {{}, {{"CDataJyuuryo/senYuki", "1"}}, -1}, "HyouSoilJyouken2 #L_Gammat#", "    18.0"},
      {kEasy, 3, "InsHyouSoilJyouken2", {{}, {{"CDataJyuuryo/senYuki", "1"}}, -1}, "HyouSoilJyouken2 #L_Kikaku#", "Aタイプ"},
      {kEasy, 3, "InsHyouSoilJyouken2", {{}, {{"CDataJyuuryo/senYuki", "1"}}, -1}, "HyouSoilJyouken2 #L_Name#", "イージーシェルフ"},
      {kSoil, 3, "Rpt_SoilOuryoku1", {{}, {{"CDataNoriwaku/KaniFrameIDKikakuNo", "99"}}, -1}, "SoilOuryoku1 #L_KikakuName#", ""},
      {kEasy, 3, "Rpt_EasyShelfOuryoku1", {{}, {{"CDataNoriwaku/KaniFrameKikakuListIndex", "99"}}, -1},
       "EasyShelfOuryoku1 #L_TekkinName#", ""},
      {kEasy, 3, "Rpt_EasyShelfOuryoku1", {{}, {{"CDataNoriwaku/KaniFrameKikakuListIndex", "99"}}, -1},
       "EasyShelfOuryoku1 #L_TateM#", ""},
  };
  for (const Case& c : cases) {
    for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
      SCOPED_TRACE(testing::Message() << c.sample << " case " << c.caseNo << " " << c.key
                                      << (rendering == harness::Rendering::Word ? " word" : " printed"));
      const Rendered r = Section(rendering, c.sample, c.caseNo, c.section, c.crafting);
      ASSERT_EQ(r.result.status, 0) << r.result.message;
      ASSERT_TRUE(r.values.count(c.key)) << c.key;
      EXPECT_EQ(r.values.at(c.key), c.text);
    }
  }
}

// Word writes what the print shows: two-stage totals not rounded to whole
// metres, dashes for the infill of an unfilled frame with snow.
TEST_F(CatalogueSections, WordShowsWhatThePrintShows) {
  // Values ending in a half show rounding at once: a total rounded to whole metres could not print
  // as 12.500. Note the crossing of names, TotalLy2 appearing as L_Ly1 and totalLy as L_Ly2; the
  // two values differ so that a swap would be noticed.
  const harness::Crafting halves{{}, {{"CDataNoriwaku/TotalLy2", "12.5"}, {"CDataNoriwaku/totalLy", "13.5"}}, -1};
  // Both settings are needed: senYuki brings in the InsHyouSoilJyouken2 table, and senTume 0 is
  // what turns its infill entries into dashes.
  const harness::Crafting unfilled{{}, {{"CDataJyuuryo/senYuki", "1"}, {"CDataJyuuryo/senTume", "0"}}, -1};
  for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
    SCOPED_TRACE(rendering == harness::Rendering::Word ? "word" : "printed");
    const Rendered rock = Section(rendering, kSoil, 13, "InsHyouSoilRock2", halves);
    EXPECT_EQ(rock.values.at("HyouSoilRock2 #L_Ly1#"), "  12.500");
    EXPECT_EQ(rock.values.at("HyouSoilRock2 #L_Ly2#"), "  13.500");
    const Rendered snow = Section(rendering, kSoil, 3, "InsHyouSoilJyouken2", unfilled);
    EXPECT_EQ(snow.values.at("HyouSoilJyouken2 #L_he#"), "     ―");
    EXPECT_EQ(snow.values.at("HyouSoilJyouken2 #L_Gammae#"), "     ―");
  }
}

// The verdict and its sign follow the judgement alone.
TEST_F(CatalogueSections, TheVerdictFollowsTheJudgement) {
  Open(kSoil, 3);
  // A reference into the open case, not a copy, so what is assigned to k below is what the next
  // TextsOf call reads.
  CDataKekkaKaniFukituke& k = CurNori().DataKekka().KekkaKaniFukituke;
  struct Case {
    const char* section;
    int16_t hantei;
    const char* fugou;
    const char* verdict;
  };
  // The sign turns round between the pages: ＞ stands for OK on the stress page and for OUT on the
  // limit-state page.
  const Case cases[] = {
      {"Rpt_SoilOuryoku1", kTrue, "＞", "OK"}, {"Rpt_SoilOuryoku1", kFalse, "≦", "OUT"},
      {"Rpt_SoilGenkai2", kTrue, "≦", "OK"},   {"Rpt_SoilGenkai2", kFalse, "＞", "OUT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.section << " " << c.hantei);
    // Only the flag changes; the moments remain those of case 3. With kTrue the stress page must
    // show ＞ and OK although its numbers are still 1.06 and 1.63, which proves that the builder
    // doesn't compare them itself.
    k.MHantei = c.hantei;
    const std::map<QString, std::string> texts = TextsOf(c.section, member::Rendering::Printed);
    EXPECT_EQ(texts.at(QStringLiteral("L_Fugou")), c.fugou);
    EXPECT_EQ(texts.at(QStringLiteral("L_Hantei")), c.verdict);
  }
  // The easy shelf: the print by TotalHantei, Word by MTateHantei.
  k.TotalHantei = kTrue;
  // Given opposite values on purpose: if both were equal, the test could not tell which of the two
  // a rendering reads.
  k.MTateHantei = kFalse;
  const std::map<QString, std::string> printed = TextsOf("Rpt_EasyShelfOuryoku1", member::Rendering::Printed);
  const std::map<QString, std::string> word = TextsOf("Rpt_EasyShelfOuryoku1", member::Rendering::Word);
  // L_MHantei and L_Fugou are slots of the builder and not placeholders of this page's Word
  // template, so they are checked in the builder's texts and not in a listing.
  EXPECT_EQ(printed.at(QStringLiteral("L_MHantei")), "OK");
  EXPECT_EQ(printed.at(QStringLiteral("L_Fugou")), "≦");
  EXPECT_EQ(word.at(QStringLiteral("L_MHantei")), "OUT");
}

// The easy shelf outside cases 1 and 3 (the sample offers only these):
// no direction, no moment, the verdict kept.
TEST_F(CatalogueSections, TheEasyShelfOutsideCasesOneAndThreeHasNoDirection) {
  Open(kEasy, 3);
  // CurNoriNo is global, so the old number is kept to be put back.
  const int16_t kept = CurNoriNo;
  CurNoriNo = 22;
  // Set after the number has changed, so that it goes to the same record the builder gets from
  // CurNori() right afterwards.
  CurNori().DataKekka().KekkaKaniFukituke.TotalHantei = kTrue;
  const std::map<QString, std::string> texts = TextsOf("Rpt_EasyShelfOuryoku1", member::Rendering::Printed);
  // Restored before the expectations, so TearDown closes the program with the number it was opened
  // with.
  CurNoriNo = kept;
  EXPECT_EQ(texts.at(QStringLiteral("L_MaxM")), "");
  // The sentence itself stays; the words for the direction and the moment drop out, leaving the
  // blanks that stood around the number.
  EXPECT_EQ(texts.at(QStringLiteral("L_TateMComment")), "Aタイプの許容曲げモーメントは、M ＝   (kN・m)より、");
  EXPECT_EQ(texts.at(QStringLiteral("L_MHantei")), "OK");
}

// Filling the check pages reads the catalogue and writes nothing: the page
// shows the catalogue frame's size, the saved document stays byte for byte,
// ModifyFlag as it was.
TEST_F(CatalogueSections, FillingTheCheckPagesLeavesTheDocumentAsItWas) {
  // Deliberately unlike the catalogue's entry, 999 against 350 and 0.5 against 0.0398, so the page
  // reveals which source it reads, and a filling that wrote the catalogue's values back would be
  // seen.
  const harness::Crafting odd{{}, {{"CDataNoriwaku/by", "999"}, {"CDataNoriwaku/Ac", "0.5"}}, -1};
  const Rendered r = Section(harness::Rendering::Printed, kSoil, 3, "Rpt_SoilOuryoku1", odd);
  ASSERT_EQ(r.result.status, 0) << r.result.message;
  EXPECT_EQ(r.values.at("SoilOuryoku1 #L_b#"), "350") << "the catalogue's width";
  EXPECT_EQ(r.values.at("SoilOuryoku1 #L_Ac#"), "  0.0398") << "the catalogue's area";
  // The first half judged the rendered listing; here the same case is opened again with the same
  // changes, so that the document can be examined after the pages are filled.
  Open(kSoil, 3, odd);
  // Taken after the crafting and before the first page is filled, so any difference found later
  // comes from the filling.
  const std::string before = FileModule::DocumentBytes();  // what Save writes
  const int16_t modify = ModifyFlag;
  // The pages are filled directly, whatever the case would choose: Rpt_SoilOuryoku2 is included
  // although case 3 shows Rpt_SoilOuryoku1.
  for (const char* page : {"Rpt_SoilOuryoku1", "Rpt_SoilGenkai1", "Rpt_SoilOuryoku2"}) {
    report::Form* form = report::Load(QString::fromUtf8(page));
    int32_t height = 0;
    // Casting to a reference throws std::bad_cast for a form that does not fill itself, which
    // fails the test instead of passing on a null pointer. ReportStart needs a variable for the
    // height, whose value is not used here.
    dynamic_cast<report::SelfFillingForm&>(*form).ReportStart(height);
  }
  EXPECT_EQ(CurNori().DataNoriwaku().by, 999);
  // 0.5 has an exact binary form, so comparing for equality is sound.
  EXPECT_EQ(CurNori().DataNoriwaku().Ac, 0.5);
  EXPECT_EQ(ModifyFlag, modify);
  // Compared inside EXPECT_TRUE so that a failure prints the short message and not both documents
  // in full.
  EXPECT_TRUE(FileModule::DocumentBytes() == before) << "the saved document changed";
}

}  // namespace

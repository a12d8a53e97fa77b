// The GT-frame report's summary pages and loads chapter: the forms and
// figures a case chooses, the placeholders of the Word templates, the
// values both renderings show for the sample's cases 20 and 21 through the
// harness, the crafted variants, the heights the stacked forms report and
// what the pages do without a chosen candidate.
#include <gtest/gtest.h>

#include <QDir>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <optional>

#include "core/common/no_value.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/gtframe/gtframe_choices.h"
#include "report/gtframe/gtframe_texts.h"
#include "report/harness/case_run.h"
#include "report/harness/render.h"
#include "report/print/engine/form.h"
#include "report/print/engine/ivb_printout.h"
#include "report/report_registration.h"
#include "report/sections/compiled_forms.h"
#include "report/sections/registry.h"
#include "report/sections/section_texts.h"
#include "shell/app_paths.h"
#include "shell/document_file.h"
#include "tests/report/report_test_util.h"

namespace {

// The trailing slash belongs to the prefix, so kSamples + kGT is a complete path. The macro has to
// expand to a string literal, since it is joined to "/samples/" at compile time.
const std::string kSamples = TARVO_TEST_DATA_DIR "/samples/";
const std::string kGT = "method3-gt-frame.tv5";

// The two collapses fall back differently, the arc to 1_1 and the shoulder to 2_2. One count out
// of range discards the pair: the arc's 0 x 2 gives 1_1 although 2 is a usable count, and the
// shoulder's 4 x 1 gives 2_2, not 2_1.
TEST(GTFrameChoices, CountsOutsideOneToThreeTakeTheCollapsesFallbackFigure) {
  struct Case {
    // True expects the Enko figures, false the Kusabi ones.
    bool arc;
    int16_t nx, ny;
    const char* sayou;
    const char* member;
  };
  const Case cases[] = {
      {true, 2, 3, "SayouEnko=2_3.wmf", "PEnko_xy=2_3.wmf"},
      {true, 3, 3, "SayouEnko=3_3.wmf", "PEnko_xy=3_3.wmf"},
      {true, 4, 1, "SayouEnko=1_1.wmf", "PEnko_xy=1_1.wmf"},
      {false, 4, 1, "SayouKusabi=2_2.wmf", "PKusabi_xy=2_2.wmf"},
      {false, 1, 2, "SayouKusabi=1_2.wmf", "PKusabi_xy=1_2.wmf"},
      // A candidate that could not be computed: no "=0_2" figure.
      {true, 0, 2, "SayouEnko=1_1.wmf", "PEnko_xy=1_1.wmf"},
      {false, kNoValueInt16, kNoValueInt16, "SayouKusabi=2_2.wmf", "PKusabi_xy=2_2.wmf"},
      {false, 2, -1, "SayouKusabi=2_2.wmf", "PKusabi_xy=2_2.wmf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.arc << " " << c.nx << "x" << c.ny);
    // Both functions get the same counts, so the load figure and the member figure of a case have
    // to agree on their fallback.
    EXPECT_EQ(gtframe::SayouFigure(c.arc, c.nx, c.ny), c.sayou);
    EXPECT_EQ(gtframe::MemberLoadFigure(c.arc, c.nx, c.ny), c.member);
  }
}

// These are pure functions of flags and numbers, so they are called directly, without a document
// or a render.
TEST(GTFrameChoices, SpanRowFreeSpansVariantFormsAndTheMinusNote) {
  struct Span {
    int16_t pattern, type;
    bool row, conditionsFree, resultFree;
  };
  // The four rows are the whole truth table of pattern and type, each 0 or 1. The span row and the
  // free span of the conditions need pattern 0 together with type 1, while the result list looks
  // at the type alone: pattern 1 with type 1 is free there and nowhere else.
  for (const Span& s : {Span{0, 1, true, true, true}, Span{1, 1, false, false, true}, Span{0, 0, false, false, false},
                        Span{1, 0, false, false, false}}) {
    SCOPED_TRACE(testing::Message() << s.pattern << " " << s.type);
    EXPECT_EQ(gtframe::ShowsYokoWaku(s.pattern, s.type), s.row);
    EXPECT_EQ(gtframe::ConditionsSpanFree(s.pattern, s.type), s.conditionsFree);
    EXPECT_EQ(gtframe::ResultSpanFree(s.type), s.resultFree);
  }
  // kTrue and 1 are tested apart because they are different values: both choose the surcharge
  // forms, but the surcharge row below accepts kTrue and refuses 1.
  EXPECT_EQ(gtframe::KusabiShapeTable(kTrue), "Rpt_HyouKeijyouKusabiJyousai");
  EXPECT_EQ(gtframe::KusabiShapeTable(1), "Rpt_HyouKeijyouKusabiJyousai");
  EXPECT_EQ(gtframe::KusabiShapeTable(0), "Rpt_HyouKeijyouKusabi");
  EXPECT_EQ(gtframe::KusabiWeightForm(kTrue), "Rpt_JyuuryouKusabiJyousai");
  EXPECT_EQ(gtframe::KusabiWeightForm(0), "Rpt_JyuuryouKusabi");
  // The surcharge row needs the flag itself; any non-zero picks the forms.
  EXPECT_TRUE(gtframe::ShowsSurcharge(kTrue));
  EXPECT_FALSE(gtframe::ShowsSurcharge(1));
  EXPECT_FALSE(gtframe::ShowsSurcharge(0));
  EXPECT_TRUE(gtframe::ShowsMinusNote(-9.86));
  EXPECT_FALSE(gtframe::ShowsMinusNote(0));
  EXPECT_FALSE(gtframe::ShowsMinusNote(11.97));
  // A missing value gives no note. The craftings below write a missing value as -1e308, which a
  // bare comparison with zero would take for a negative length.
  EXPECT_FALSE(gtframe::ShowsMinusNote(kNoValue));
  // The friction page's governing length: Le unless lw exceeds it.
  EXPECT_TRUE(gtframe::NamesLe(2.0, 2.0));
  EXPECT_TRUE(gtframe::NamesLe(-9.86, 15.48));
  EXPECT_FALSE(gtframe::NamesLe(3.2, 2.5));
  // With either length missing the page still names Le, so lw is named when both are known and lw
  // is the larger, as with 3.2 against 2.5 above.
  EXPECT_TRUE(gtframe::NamesLe(kNoValue, 2.5));
  EXPECT_TRUE(gtframe::NamesLe(3.2, kNoValue));
}

// The Word templates hold the placeholders their writers set, spelt as the
// Word report spells them; the site block has no template of its own.
TEST(GTFrameTemplates, HoldThePlaceholdersTheirWritersSet) {
  // The placeholders are listed without their hash signs. An empty file stands for a form that has
  // no Word template.
  struct Case {
    const char* section;
    const char* file;
    std::vector<const char*> placeholders;
  };
  // Neither spelling nor file name can be derived by rule. The conditions use L_b_GT where the
  // tension forms use L_bGT, and Rpt_WakuSayouKajyuEnko belongs to a file spelt Kajyuu, so a
  // changed name has to be copied here exactly.
  const std::vector<Case> cases = {
      {"Rpt_HyouJyouken", "WrdHyouJyouken.doc",
       {"L_Lx", "L_ly", "L_b", "L_h", "L_A", "L_D", "L_GTFormName", "L_b_GT", "L_T_GT", "L_c_GT", "L_Gamma_1", "L_Doshitu",
        "L_Gamma_2", "L_NoriWaku", "L_Gamma_3", "L_Gamma_mg", "L_Gamma_ms", "L_Gamma_bg", "L_Gamma_bs", "L_Gamma_a",
        "L_Gamma_f", "L_Gamma_i"}},
      {"Rpt_HyouYokoWaku", "WrdHyouYokoWaku.doc", {"L_YokoKankaku"}},
      {"Rpt_HyouKekkaList", "WrdHyouKekkaList.doc",
       {"L_TateSpan", "L_YokoSpan", "L_Nx", "L_Ny", "L_Pd", "L_Pw", "L_P_Kigou", "L_Pr", "L_YokoAnzensei", "L_HippariYoko",
        "L_TateAnzensei", "L_HippariTate", "L_Le", "L_Masatu", "L_Hantei"}},
      {"Rpt_HyouKeijyouEnko", "WrdHyouKeijyouEnko.doc", {"L_n", "L_Thita", "L_L", "L_Lx", "L_D", "L_Nx", "L_Ny", "L_DeltaFs"}},
      {"Rpt_HyouKeijyouKusabi", "WrdHyouKeijyouKusabi.doc",
       {"L_n", "L_Thita", "L_H1", "L_L", "L_Lx", "L_Alpha", "L_D", "L_Nx", "L_Ny", "L_DeltaFs"}},
      {"Rpt_HyouKeijyouKusabiJyousai", "WrdHyouKeijyouKusabiJyousai.doc",
       {"L_n", "L_Thita", "L_H1", "L_L", "L_Lx", "L_Alpha", "L_D", "L_q", "L_Nx", "L_Ny", "L_DeltaFs"}},
      {"Rpt_Sayou1", "WrdSayou1.doc", {"ImgKeijyou"}},
      {"Rpt_Sayou2Enko", "WrdSayou2Enko.doc", {"L_L", "L_Lx", "L_D"}},
      {"Rpt_Sayou2Kusabi", "WrdSayou2Kusabi.doc", {"L_L", "L_Lx", "L_D", "L_Thita", "L_Hi"}},
      {"Rpt_Sayou3", "WrdSayou3.doc", {"L_Gamma_1", "L_Gamma_2", "L_Gamma_3", "L_d", "L_Nx", "L_Ny", "L_b", "L_h", "L_A"}},
      {"Rpt_Sayou4Jyousai", "WrdSayou4Jyousai.doc", {"L_q"}},
      {"Rpt_Jyuuryou", "WrdJyuuryou.doc",
       {"L_L", "L_Nx", "L_Lx", "L_Ny", "L_b", "L_A", "L_Gamma_2", "L_D", "L_Gamma_3", "L_W1", "L_W2", "L_W3", "L_W"}},
      {"Rpt_JyuuryouEnko", "WrdJyuuryouEnko.doc", {"L_L", "L_Lx", "L_D", "L_R", "L_Alpha", "L_Gamma_1", "L_W1"}},
      {"Rpt_JyuuryouKusabi", "WrdJyuuryouKusabi.doc", {"L_L", "L_Lx", "L_D", "L_Thita", "L_Gamma_1", "L_W1"}},
      {"Rpt_JyuuryouKusabiJyousai", "WrdJyuuryouKusabiJyousai.doc",
       {"L_L", "L_Lx", "L_D", "L_q", "L_Thita", "L_Gamma_1", "L_W1"}},
      {"Rpt_PdSyousa1Enko", "WrdPdSyousa1Enko.doc",
       {"L_DeltaFs_t", "L_Thita_t", "L_Hi", "L_Gamma_f_t", "L_Nx_t", "L_Ny_t", "L_Gamma_2_t", "L_A_t", "L_DeltaFs", "L_Thita",
        "L_Gamma_f", "L_W", "L_P", "L_Pd"}},
      {"Rpt_PdSyousa1Kusabi", "WrdPdSyousa1Kusabi.doc",
       {"L_DeltaFs_t", "L_Alpha_t", "L_Thita_t", "L_Hi", "L_Gamma_f_t", "L_Nx_t", "L_Gamma_2_t", "L_A_t", "L_DeltaFs",
        "L_Alpha", "L_Gamma_f", "L_W", "L_P", "L_Pd"}},
      {"Rpt_PdSyousa2Enko", "WrdPdSyousa2Enko.doc",
       {"L_Pd", "L_Alpha", "L_Thita", "L_Pr", "L_Pw", "L_W2", "L_W3", "L_Nx", "L_Ny", "L_A", "L_Gamma_2", "L_Fugou", "L_Hantei"}},
      {"Rpt_PdSyousa2Kusabi", "WrdPdSyousa2Kusabi.doc",
       {"L_Pd", "L_Alpha", "L_Thita", "L_Pr", "L_Pw", "L_W2", "L_W3", "L_Nx", "L_A", "L_Gamma_2", "L_Fugou", "L_Hantei"}},
      {"Rpt_PdSyousa3Enko", "WrdPdSyousa3Enko.doc", {"L_Pr", "L_Thita", "L_W2", "L_W3", "L_Nx", "L_Ny", "L_A", "L_Gamma_2", "L_lw"}},
      {"Rpt_PdSyousa3Kusabi", "WrdPdSyousa3Kusabi.doc", {"L_Pr", "L_Thita", "L_W2", "L_W3", "L_Nx", "L_A", "L_Gamma_2", "L_lw"}},
      {"Rpt_PdSyousa4Minus", "WrdPdSyousa4Minus.doc", {}},
      {"Rpt_WakuSayouKajyuEnko", "WrdWakuSayouKajyuuEnko.doc",
       {"L_L_t", "L_Lx_t", "L_Nx_t", "L_Ny_t", "L_Pd", "L_L", "L_Lx", "L_Nx", "L_Ny", "L_Pxd", "L_Pyd", "ImageWaku"}},
      {"Rpt_WakuSayouKajyuKusabi", "WrdWakuSayouKajyuuKusabi.doc", {"L_Nx_t", "L_Pd", "L_Nx", "L_Pxd", "ImageWaku"}},
      {"Rpt_GTHippari1", "WrdGTHippari1.doc", {}},
      {"Rpt_GTHippari1Enko", "WrdGTHippari1Enko.doc",
       {"L_GTFormName", "L_bGT", "L_TGT", "L_Gamma_i", "L_Gamma_mg", "L_Gamma_bg", "L_Lx", "L_Pxd", "L_Pyd"}},
      {"Rpt_GTHippari1Kusabi", "WrdGTHippari1Kusabi.doc",
       {"L_GTFormName", "L_bGT", "L_TGT", "L_Gamma_i", "L_Gamma_mg", "L_Gamma_bg", "L_Lx", "L_Pxd"}},
      {"Rpt_GTHippari1Model", "WrdGTHippari1Model.doc", {}},
      {"Rpt_GTHippari2", "WrdGTHippari2.doc",
       {"L_TGT", "L_bGT", "L_Gamma_bg", "L_Gamma_mg", "L_Tud", "L_f", "L_Lx", "L_Zeta", "L_Pud", "L_Gamma_i", "L_Pxd",
        "L_Syousa", "L_Fugou", "L_Hantei"}},
      {"Rpt_GTHippari2Enko", "WrdGTHippari2Enko.doc",
       {"L_Tud", "L_Zeta1", "L_Zeta2", "L_Pyd", "L_Pud", "L_Gamma_i", "L_Syousa", "L_Fugou", "L_Hantei"}},
      {"Rpt_GTMasatu", "WrdGTMasatu.doc",
       {"L_Tud", "L_Gamma_i", "L_Gamma_ms", "L_Gamma_bs", "L_GTFormName", "L_cGT", "L_bGT", "L_Le", "L_LeHantei",
        "L_LeKigou", "L_LwHantei", "L_lw", "L_L", "L_LSoeji", "L_TeityakuL"}},
      {"Rpt_HyouTitle", "", {}},
  };
  // The loop below visits the rows of this table, not the registered forms. Comparing the sizes
  // makes the test fail when a form is added to the report without a row here.
  EXPECT_EQ(cases.size(), gtframe::ReportForms().size());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    QSet<QString> want;
    for (const char* p : c.placeholders) want.insert(QStringLiteral("#%1#").arg(QString::fromUtf8(p)));
    const std::vector<QString> got = report::WordPlaceholders(c.section);
    // The comparison is of sets: a placeholder that is missing, extra or spelt otherwise fails,
    // while its position and the number of times it occurs in the template play no part.
    EXPECT_EQ(QSet<QString>(got.begin(), got.end()), want);
    EXPECT_EQ(report::WordTemplateOf(c.section), c.file);
  }
}

// Fixture for the tests that go through the harness. A test names a case, a form and perhaps a
// crafting, has the form rendered to a file, and then checks the listing of filled fields that
// comes back with the result rather than the file itself.
class GTFramePages : public testing::Test {
 protected:
  // Runs once before the first test of this suite. GTFrameLayout is a separate suite and does not
  // inherit it, so its test that loads forms does its own registration.
  static void SetUpTestSuite() { report::RegisterReports(); }

  struct Rendered {
    harness::RenderResult result;
    // Holds one text per placeholder. Where a form shows a placeholder twice this is the first one
    // listed; the repeats are found in lines.
    std::map<std::string, std::string> values;  // "HyouKekkaList #L_Pd#" -> "129.17 colour FF0000"
    // Keeps listing order and repeats, so comparing two of these vectors also compares the order
    // of the fields and the padding of their values.
    std::vector<std::string> lines;             // the field lines, colours left out
    // A key that is absent comes back as a readable marker, so a comparison fails with a clear
    // message. A caller that passes the marker on to std::stod gets an exception instead, which
    // fails the test as well.
    std::string Of(const std::string& key) const {
      const auto it = values.find(key);
      return it == values.end() ? "<not listed>" : it->second;
    }
  };

  // Renders one form and sorts its listing into the two views of Rendered. The status is not
  // checked here; callers assert it first, since the values of a failed render mean nothing.
  Rendered Render(harness::Rendering rendering, int16_t caseNo, const std::string& form,
                  const harness::Crafting& crafting = {}) {
    harness::RenderRequest r = report_test::SectionRequest(dir_, rendering, kSamples + kGT, caseNo, form, crafting);
    Rendered out{harness::Render(r), {}, {}};
    for (const std::string& line : out.result.fields) {
      // A field line reads "name = value" and is split at the first " = ". Lines without that
      // separator are no fields and are passed over.
      const std::size_t eq = line.find(" = ");
      if (eq == std::string::npos) continue;
      // emplace leaves an existing entry alone, which is what makes the first occurrence of a
      // repeated placeholder win.
      out.values.emplace(line.substr(0, eq), line.substr(eq + 3));
      // The printed form adds a colour to some values and Word does not, so it is cut off here to
      // make the lines comparable: "103.34 colour FF0000" becomes "103.34". The map keeps the full
      // text for the colour checks.
      const std::size_t colour = line.find(" colour ");
      out.lines.push_back(colour == std::string::npos ? line : line.substr(0, colour));
    }
    return out;
  }

  // GoogleTest builds a new fixture for every test, so each test writes into a folder of its own,
  // which is removed together with the fixture.
  QTemporaryDir dir_;
};

using Values = std::vector<std::pair<const char*, const char*>>;

// A row need not list all fields of its form. Even an empty list is useful: the form is still
// rendered both ways and the two listings are compared in full. Blanks at the start of a text are
// part of the expectation, as they show the slot's padding.
struct FormCase {
  int16_t caseNo;
  const char* form;
  Values values;  // "#placeholder#" -> the text tv5calc's values give, printed colours appended
};

// The values tv5calc prints for the chosen candidate of cases 20 (arc) and
// 21 (shoulder), in the notation of each slot.
const std::vector<FormCase>& SampleForms() {
  // The numbers depend on one another, so they have to be changed together. In case 20, W is
  // 679.33 + 22.57 + 28.80 = 730.70, Pxd is 129.17 / (4 + 4) = 16.15, and the check gives 1.2 ·
  // 16.15 / 15.59 = 1.243, above 1.0 and therefore red. In case 21 the shoulder divides by Nx
  // alone: 58.69 / 4 = 14.67.
  static const std::vector<FormCase> forms = {
      {20, "Rpt_HyouJyouken",
       {{"#L_Lx#", "  1.50"}, {"#L_ly#", "  1.50"}, {"#L_b#", "  0.15"}, {"#L_A#", "  0.023"}, {"#L_D#", "  0.05"},
        {"#L_GTFormName#", "ジオグリッド"}, {"#L_b_GT#", "  0.50"}, {"#L_T_GT#", " 30.0"}, {"#L_Doshitu#", ""},
        {"#L_Gamma_1#", " 18.0"}, {"#L_Gamma_i#", "  1.2"}}},
      {20, "Rpt_HyouKekkaList",
       {{"#L_TateSpan#", "1.50"}, {"#L_Nx#", "4"}, {"#L_Pd#", "129.17"}, {"#L_Pw#", "47.52"}, {"#L_P_Kigou#", "＜"},
        {"#L_Pr#", "103.34 colour FF0000"}, {"#L_YokoAnzensei#", "1.243 colour FF0000"}, {"#L_HippariYoko#", "＞ 1.0"},
        {"#L_TateAnzensei#", "1.818 colour FF0000"}, {"#L_HippariTate#", "＞ 1.0"}, {"#L_Le#", "15.48 colour FF0000"},
        {"#L_Masatu#", "＞ 2.0"}, {"#L_Hantei#", "OUT colour FF0000"}}},
      {20, "Rpt_HyouKeijyouEnko",
       {{"#L_n#", "1.00"}, {"#L_Thita#", "45.00"}, {"#L_L#", "   6.00"}, {"#L_D#", "   1.50"}, {"#L_Nx#", "   4"},
        {"#L_DeltaFs#", "   0.25"}}},
      {20, "Rpt_Sayou1", {{"#ImgKeijyou#", "picture"}}},
      {20, "Rpt_Sayou2Enko", {{"#L_L#", "   6.00"}, {"#L_Lx#", "   6.00"}, {"#L_D#", "   1.50"}}},
      {20, "Rpt_Sayou3", {{"#L_b#", "   0.15"}, {"#L_A#", "   0.023"}, {"#L_Gamma_3#", "  16.0"}, {"#L_Ny#", "   4"}}},
      {20, "Rpt_JyuuryouEnko", {{"#L_R#", "3.750"}, {"#L_Alpha#", "106.2602"}, {"#L_L#", "6.00"}, {"#L_W1#", "679.33"}}},
      {20, "Rpt_Jyuuryou",
       {{"#L_b#", "0.15"}, {"#L_A#", "0.0225"}, {"#L_D#", "0.05"}, {"#L_W2#", "22.57"}, {"#L_W3#", "28.80"}, {"#L_W#", "730.70"}}},
      {20, "Rpt_PdSyousa1Enko",
       {{"#L_DeltaFs_t#", "   0.25"}, {"#L_Thita_t#", "  45.00"}, {"#L_Hi#", "1.00"}, {"#L_Nx_t#", "   4"}, {"#L_DeltaFs#", "0.25"},
        {"#L_Thita#", "45.00"}, {"#L_W#", "730.70"}, {"#L_P#", "129.17"}, {"#L_Pd#", "129.17"}}},
      {20, "Rpt_PdSyousa2Enko",
       {{"#L_Alpha#", "106.2602"}, {"#L_Pr#", "103.34"}, {"#L_Pw#", "47.52"}, {"#L_Fugou#", "＜"},
        {"#L_Hantei#", "OUT colour FF0000"}}},
      {20, "Rpt_PdSyousa3Enko", {{"#L_Pr#", "103.34"}, {"#L_Ny#", "4"}, {"#L_lw#", "11.97"}}},
      {20, "Rpt_WakuSayouKajyuEnko",
       {{"#ImageWaku#", "picture"}, {"#L_L_t#", "   6.00"}, {"#L_L#", "6.00"}, {"#L_Pd#", "129.17"}, {"#L_Pxd#", "16.15"},
        {"#L_Pyd#", "16.15"}}},
      {21, "Rpt_HyouKekkaList",
       {{"#L_P_Kigou#", "≧"}, {"#L_Pr#", "8.72"}, {"#L_YokoAnzensei#", "1.129 colour FF0000"}, {"#L_TateAnzensei#", "－"},
        {"#L_HippariTate#", "－"}, {"#L_Hantei#", "OUT colour FF0000"}}},
      {21, "Rpt_HyouKeijyouKusabi", {{"#L_H1#", "   4.24"}, {"#L_Alpha#", "  36.46"}, {"#L_L#", "   6.00"}}},
      {21, "Rpt_Sayou2Kusabi", {{"#L_Thita#", "  45.00"}, {"#L_Hi#", "1.00"}}},
      {21, "Rpt_JyuuryouKusabi", {{"#L_Thita#", "45.00"}, {"#L_Gamma_1#", "18.0"}, {"#L_W1#", "343.65"}}},
      {21, "Rpt_PdSyousa1Kusabi",
       {{"#L_Alpha_t#", "  36.46"}, {"#L_Alpha#", "36.46"}, {"#L_W#", "395.02"}, {"#L_P#", "58.69"}, {"#L_Pd#", "58.69"}}},
      {21, "Rpt_PdSyousa2Kusabi",
       {{"#L_Alpha#", "36.46"}, {"#L_Thita#", "45.00"}, {"#L_Pr#", "8.72"}, {"#L_Pw#", "41.92"}, {"#L_Fugou#", "≧"},
        {"#L_Hantei#", "OK"}}},
      {21, "Rpt_PdSyousa3Kusabi", {{"#L_Pr#", "8.72"}, {"#L_lw#", "-9.86"}}},
      {21, "Rpt_PdSyousa4Minus", {}},
      {21, "Rpt_WakuSayouKajyuKusabi", {{"#ImageWaku#", "picture"}, {"#L_Nx_t#", "   4"}, {"#L_Pd#", "58.69"}, {"#L_Pxd#", "14.67"}}},
      // Chapter 2: bGT is the GT form's member width, 0.50 m, not the
      // frame's 0.15 m; only the verdict is red.
      {20, "Rpt_GTHippari1", {}},
      {20, "Rpt_GTHippari1Enko",
       {{"#L_GTFormName#", "<<ジオグリッド>>"}, {"#L_bGT#", "   0.50"}, {"#L_TGT#", "  30.0"}, {"#L_Gamma_mg#", "   1.1"},
        {"#L_Lx#", "   6.00"}, {"#L_Pxd#", "  16.15"}, {"#L_Pyd#", "  16.15"}}},
      {20, "Rpt_GTHippari1Model", {}},
      {20, "Rpt_GTHippari2",
       {{"#L_TGT#", "30.0"}, {"#L_bGT#", "0.50"}, {"#L_Tud#", "12.40"}, {"#L_f#", "1.212"}, {"#L_Zeta#", "38.94"}, {"#L_Lx#", "6.00"},
        {"#L_Pud#", "15.59"}, {"#L_Pxd#", "16.15"}, {"#L_Syousa#", "1.243"}, {"#L_Fugou#", "＞"}, {"#L_Hantei#", "OUT colour FF0000"}}},
      {20, "Rpt_GTHippari2Enko",
       {{"#L_Tud#", "12.40"}, {"#L_Zeta1#", "18.14"}, {"#L_Zeta2#", "33.23"}, {"#L_Pud#", "10.66"}, {"#L_Pyd#", "16.15"},
        {"#L_Syousa#", "1.818"}, {"#L_Fugou#", "＞"}, {"#L_Hantei#", "OUT colour FF0000"}}},
      {20, "Rpt_GTMasatu",
       {{"#L_GTFormName#", "<<ジオグリッド>>"}, {"#L_Tud#", "12.40"}, {"#L_Le#", "15.48"}, {"#L_LeKigou#", "＞"},
        {"#L_LeHantei#", "OUT colour FF0000"}, {"#L_lw#", "11.97"}, {"#L_LwHantei#", "≦"}, {"#L_L#", "L"}, {"#L_LSoeji#", "e"},
        {"#L_TeityakuL#", "15.48"}}},
      {21, "Rpt_GTHippari1Kusabi", {{"#L_bGT#", "   0.50"}, {"#L_Lx#", "   6.00"}, {"#L_Pxd#", "  14.67"}}},
      {21, "Rpt_GTHippari2", {{"#L_Pud#", "15.59"}, {"#L_Pxd#", "14.67"}, {"#L_Syousa#", "1.129"}, {"#L_Hantei#", "OUT colour FF0000"}}},
      {21, "Rpt_GTMasatu", {{"#L_lw#", "-9.86"}, {"#L_LwHantei#", "≦"}, {"#L_L#", "L"}, {"#L_TeityakuL#", "15.48"}}},
  };
  // The table is a function-local static, so it is built on the first call and the reference stays
  // valid for the tests that share it.
  return forms;
}

// Renders each row twice, printed and Word. The expected texts are checked first, and then the two
// listings against each other, which also covers the fields that the row leaves out.
TEST_F(GTFramePages, EveryFormShowsTheChosenCandidateAlikeInBothRenderings) {
  for (const FormCase& f : SampleForms()) {
    SCOPED_TRACE(testing::Message() << "case " << f.caseNo << " " << f.form);
    const Rendered printed = Render(harness::Rendering::Printed, f.caseNo, f.form);
    const Rendered word = Render(harness::Rendering::Word, f.caseNo, f.form);
    ASSERT_EQ(printed.result.status, 0) << printed.result.message;
    ASSERT_EQ(word.result.status, 0) << word.result.message;
    // A single form has to fit on one sheet; a second page would mean that it overflowed.
    EXPECT_EQ(printed.result.pages, 1);
    EXPECT_TRUE(word.result.figuresMissing.empty());
    // The listing uses its own form of the section name, HyouKekkaList for Rpt_HyouKekkaList, so
    // keys are built through ListingName and not from the form's name.
    const std::string key = harness::ListingName(f.form) + " ";
    for (const auto& [placeholder, text] : f.values) {
      EXPECT_EQ(printed.Of(key + placeholder), text) << placeholder;
      // Word has no colours.
      const std::string plain = std::string(text).substr(0, std::string(text).find(" colour "));
      // For a text without a colour the find above gives npos, and substr then returns the whole
      // text, so the same line serves coloured and plain values.
      EXPECT_EQ(word.Of(key + placeholder), plain) << placeholder;
    }
    // The friction page's value block is aligned where Word shows the
    // formula's text; below.
    if (std::string(f.form) != "Rpt_GTMasatu") {
      EXPECT_EQ(printed.lines, word.lines);
    }
    // A hash sign in the value means that a placeholder was not replaced. The search starts at the
    // separator because the field's own name, left of it, contains hash signs.
    for (const std::string& line : word.lines) EXPECT_EQ(line.find('#', line.find(" = ")), std::string::npos) << line;
  }
}

// Each substituted chain gives the result it prints: W2, Pw and lw from
// the values written into their formulas (A with the four decimals the
// calculation takes), in both cases.
TEST_F(GTFramePages, TheSubstitutedValuesGiveThePrintedResults) {
  using Values = std::function<double(const std::string&)>;
  // The formula receives a lookup from placeholder name to printed number. It therefore
  // recalculates from what a reader sees on the page and not from the stored record, and its
  // outcome is compared with the field named by result on the same form.
  struct Chain {
    int16_t caseNo;
    const char* form;
    const char* result;
    std::function<double(const Values&)> formula;
  };
  // The forms print angles in degrees and std::cos takes radians; acos(-1) is pi.
  const double degree = std::acos(-1.0) / 180.0;
  // The arc counts both directions, 4 + 4 = 8 in case 20, and the shoulder Nx alone, 4 in case 21.
  // The shoulder forms list no L_Ny, so asking for it there would end in an exception from
  // std::stod.
  const auto frames = [](const Values& v, bool ny) { return v("L_Nx") + (ny ? v("L_Ny") : 0.0); };
  // The inner lambda has to copy its captures: ny is a parameter of the outer call and is gone by
  // the time the formula runs. In case 20 the weights 22.57 + 28.80 = 51.37 plus 2 · 2.0 · 8 ·
  // 0.0225 · L_Gamma_2, multiplied by cos 45°, give 47.52.
  const auto pw = [&](bool ny) {
    return [=](const Values& v) {
      return (v("L_W2") + v("L_W3") + 2 * 2.0 * frames(v, ny) * v("L_A") * v("L_Gamma_2")) * std::cos(v("L_Thita") * degree);
    };
  };
  // This is the Pw formula solved for its length: Pr takes the place of Pw, and lw that of the
  // fixed 2.0. The result is negative when the weights alone exceed the need. In case 21, 8.72 /
  // cos 45° = 12.33 is less than 51.37, hence the -9.86.
  const auto lw = [&](bool ny) {
    return [=](const Values& v) {
      return (v("L_Pr") / std::cos(v("L_Thita") * degree) - v("L_W2") - v("L_W3")) / (2 * frames(v, ny) * v("L_A") * v("L_Gamma_2"));
    };
  };
  const Chain chains[] = {
      {20, "Rpt_Jyuuryou", "L_W2",
       [](const Values& v) {
         // In case 20 the bracket is 6.00 · 4 + 6.00 · 4 − 0.15 · 4 · 4 = 45.6 m, the crossings
         // being taken off so that they are not counted twice. Times 0.0225 this is 1.026, which
         // L_Gamma_2 brings to 22.57.
         return (v("L_L") * v("L_Ny") + v("L_Lx") * v("L_Nx") - v("L_b") * v("L_Nx") * v("L_Ny")) * v("L_A") * v("L_Gamma_2");
       }},
      {20, "Rpt_PdSyousa2Enko", "L_Pw", pw(true)},
      {21, "Rpt_PdSyousa2Kusabi", "L_Pw", pw(false)},
      {20, "Rpt_PdSyousa3Enko", "L_lw", lw(true)},
      {21, "Rpt_PdSyousa3Kusabi", "L_lw", lw(false)},
  };
  for (const Chain& c : chains) {
    SCOPED_TRACE(testing::Message() << "case " << c.caseNo << " " << c.form);
    const Rendered printed = Render(harness::Rendering::Printed, c.caseNo, c.form);
    ASSERT_EQ(printed.result.status, 0) << printed.result.message;
    // The opening hash sign is part of the key here, so the formulas can use bare names such as
    // L_W2.
    const std::string key = harness::ListingName(c.form) + " #";
    // std::stod skips leading blanks and stops at the first character that is no longer a number,
    // so padded texts and texts with a colour behind them can be read as they are.
    const Values value = [&](const std::string& name) { return std::stod(printed.Of(key + name + "#")); };
    char shown[32];
    // The result is rounded to the two decimals of the page and compared as text, without a
    // tolerance. That works as long as the operands are printed finely enough: an A of 0.023
    // instead of 0.0225 would turn 22.57 into about 23.07.
    std::snprintf(shown, sizeof shown, "%.2f", c.formula(value));
    EXPECT_EQ(shown, printed.Of(key + c.result + "#"));
  }
}

// bGT of the tension and friction pages is the GT form's member width,
// 0.50 m in the sample, not the frame width of 0.15 m, also in Word; the
// friction page's block and formula show the same values, Word the
// formula's text in both places.
TEST_F(GTFramePages, TheChecksTakeTheGTFormsWidthAndTheFrictionPageOneValuePerQuantity) {
  for (const char* form : {"Rpt_GTHippari2", "Rpt_GTMasatu"}) {
    SCOPED_TRACE(form);
    const Rendered printed = Render(harness::Rendering::Printed, 20, form);
    const Rendered word = Render(harness::Rendering::Word, 20, form);
    ASSERT_EQ(word.result.status, 0) << word.result.message;
    // This key includes the separator, so cutting its length off a matching line leaves the bare
    // value with its padding.
    const std::string key = harness::ListingName(form) + " #L_bGT# = ";
    EXPECT_EQ(word.Of(harness::ListingName(form) + " #L_bGT#"), "0.50");
    // Collected from the lines and not from the map, because the map would hide the second place
    // where the friction page shows the width.
    std::set<std::string> shown;
    for (const std::string& l : printed.lines)
      if (l.rfind(key, 0) == 0) shown.insert(l.substr(key.size()));
    // The friction page shows the width padded in its value block and unpadded in its formula,
    // hence two texts of the same number. The tension page has the unpadded one.
    EXPECT_EQ(shown, (std::string(form) == "Rpt_GTMasatu" ? std::set<std::string>{"   0.50", "0.50"} : std::set<std::string>{"0.50"}));
  }
  const Rendered printed = Render(harness::Rendering::Printed, 20, "Rpt_GTMasatu");
  const Rendered word = Render(harness::Rendering::Word, 20, "Rpt_GTMasatu");
  std::set<std::string> printedValues, wordValues;
  // Drops the blanks in front of the value. For a value that is empty or all blanks the search
  // gives npos, which substr would answer with an exception; the minimum with the size turns that
  // into an empty value.
  const auto trimmed = [](const std::string& l) {
    const std::string v = l.substr(l.find(" = ") + 3);
    return l.substr(0, l.find(" = ")) + " " + v.substr(std::min(v.find_first_not_of(' '), v.size()));
  };
  for (const std::string& l : printed.lines) printedValues.insert(trimmed(l));
  for (const std::string& l : word.lines) wordValues.insert(trimmed(l));
  // After trimming, the padded and the plain text of one number fall together in the set. If the
  // block and the formula showed different numbers, both would remain as entries and the two sets
  // would differ.
  EXPECT_EQ(printedValues, wordValues);
}

// The shoulder collapse with its surcharge, the counts 2 x 3 and a layout
// the stages would not give, crafted after or before the result stages.
TEST_F(GTFramePages, CraftedCasesShowTheirVariantsInBothRenderings) {
  // Set before the result stages, so the surcharge goes through the calculation: W1 becomes 343.65
  // + 90.00 = 433.65. The craftings with their entries in the second list are applied after the
  // stages and change the named results, with the rest left as calculated.
  const harness::Crafting surcharge{{{"CDataGTFrame/CDataGTFTikei/NorikataHoukai/IsJyousai", "-1"},
                                      {"CDataGTFrame/CDataGTFTikei/NorikataHoukai/JyousaiKajyuu", "10"}},
                                     {},
                                     -1};
  const harness::Crafting counts{{}, {{"CDataGTFrame/nx", "2"}, {"CDataGTFrame/ny", "3"}}, -1};
  // Changes the verdict flag and no number. Pr stays at 8.72, well below Pw, yet the sign and the
  // verdict have to turn, which shows that the form follows the stored flag and does not compare
  // the numbers again.
  const harness::Crafting failing{{}, {{"CDataGTFrame/P_Hantei", "0"}}, -1};
  // The vertical check is set to pass while the horizontal one keeps its failing 1.243, so a page
  // that read the verdict of the other direction would be caught.
  const harness::Crafting tateOk{{}, {{"CDataGTFrame/HippariTate/AnzenSyousa", "0.8"}, {"CDataGTFrame/HippariTate/Hantei", "-1"}}, -1};
  // Lengths are stored in millimetres and shown in metres: 15480 prints as 15.48, the same text as
  // Le.
  const harness::Crafting lwIsLe{{}, {{"CDataGTFrame/lw/mm", "15480"}}, -1};
  const harness::Crafting lwAbove{
      {}, {{"CDataGTFrame/lw/mm", "3200"}, {"CDataGTFrame/Le/mm", "2500"}, {"CDataGTFrame/Lw_Hantei", "0"}}, -1};
  const harness::Crafting leOk{{}, {{"CDataGTFrame/Le/mm", "1800"}, {"CDataGTFrame/Le_Hantei", "-1"}}, -1};
  struct Crafted {
    int16_t caseNo;
    const char* form;
    harness::Crafting crafting;
    Values values;
  };
  const Crafted cases[] = {
      {21, "Rpt_HyouKeijyouKusabiJyousai", surcharge, {{"#L_q#", "  10.00"}, {"#L_D#", "   1.50"}}},
      {21, "Rpt_Sayou4Jyousai", surcharge, {{"#L_q#", "  10.00"}}},
      // W1 grows by Lx·D·q = 6.00 × 1.50 × 10.00.
      {21, "Rpt_JyuuryouKusabiJyousai", surcharge, {{"#L_q#", "10.00"}, {"#L_W1#", "433.65"}}},
      {20, "Rpt_Sayou3", counts, {{"#L_Nx#", "   2"}, {"#L_Ny#", "   3"}}},
      {20, "Rpt_WakuSayouKajyuEnko", counts, {{"#L_Nx_t#", "   2"}, {"#L_Ny#", "3"}, {"#ImageWaku#", "picture"}}},
      {21, "Rpt_PdSyousa2Kusabi", failing, {{"#L_Fugou#", "＜"}, {"#L_Hantei#", "OUT colour FF0000"}}},
      {21, "Rpt_HyouKekkaList", failing, {{"#L_P_Kigou#", "＜"}, {"#L_Pr#", "8.72 colour FF0000"}}},
      // The horizontal members fail while the vertical ones pass.
      {20, "Rpt_GTHippari2", tateOk, {{"#L_Fugou#", "＞"}, {"#L_Hantei#", "OUT colour FF0000"}}},
      {20, "Rpt_GTHippari2Enko", tateOk, {{"#L_Syousa#", "0.800"}, {"#L_Fugou#", "≦"}, {"#L_Hantei#", "OK"}}},
      // lw equal to Le names Le; above it names lw with its length.
      {20, "Rpt_GTMasatu", lwIsLe, {{"#L_lw#", "15.48"}, {"#L_L#", "L"}, {"#L_LSoeji#", "e"}, {"#L_TeityakuL#", "15.48"}}},
      {21, "Rpt_GTMasatu", lwAbove,
       {{"#L_Le#", "2.50"}, {"#L_lw#", "3.20"}, {"#L_LwHantei#", "＞"}, {"#L_L#", "l"}, {"#L_LSoeji#", "w"}, {"#L_TeityakuL#", "3.20"}}},
      {21, "Rpt_GTMasatu", leOk, {{"#L_Le#", "1.80"}, {"#L_LeKigou#", "≦"}, {"#L_LeHantei#", "OK"}}},
  };
  for (const Crafted& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << c.caseNo << " " << c.form);
    const Rendered printed = Render(harness::Rendering::Printed, c.caseNo, c.form, c.crafting);
    const Rendered word = Render(harness::Rendering::Word, c.caseNo, c.form, c.crafting);
    ASSERT_EQ(printed.result.status, 0) << printed.result.message;
    ASSERT_EQ(word.result.status, 0) << word.result.message;
    const std::string key = harness::ListingName(c.form) + " ";
    for (const auto& [placeholder, text] : c.values) {
      EXPECT_EQ(printed.Of(key + placeholder), text) << placeholder;
      EXPECT_EQ(word.Of(key + placeholder), std::string(text).substr(0, std::string(text).find(" colour "))) << placeholder;
    }
    // The friction page is left out of the line comparison because its value block is padded in
    // print and not in Word; its expected values are checked above all the same.
    if (std::string(c.form) != "Rpt_GTMasatu") {
      EXPECT_EQ(printed.lines, word.lines);
    }
  }
}

// W2 = (L·Ny + Lx·Nx − b·Nx·Ny)·A·γ2 takes the frame width, 0.15 m in the
// sample, not the GT form's member width of 0.50 m: the substituted
// operands give the W2 printed beside them (A shows rounded to 0.023).
TEST_F(GTFramePages, TheFrameWeightSubstitutesTheFrameWidth) {
  for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
    const Rendered r = Render(rendering, 20, "Rpt_Jyuuryou");
    ASSERT_EQ(r.result.status, 0) << r.result.message;
    // Unlike Of, at() throws on a missing key, so a field that is not listed stops the test. The
    // names here carry their hash signs.
    const auto v = [&](const char* p) { return std::stod(r.values.at(std::string("Jyuuryou ") + p)); };
    EXPECT_EQ(r.values.at("Jyuuryou #L_b#"), "0.15");
    const double w2 = (v("#L_L#") * v("#L_Ny#") + v("#L_Lx#") * v("#L_Nx#") - v("#L_b#") * v("#L_Nx#") * v("#L_Ny#")) *
                      v("#L_A#") * v("#L_Gamma_2#");
    // The three percent cover an A rounded to 0.023, which is 2.2 percent too high. The wrong
    // width does not slip through: with 0.50 the bracket is 48 − 8 = 40 instead of 45.6, which is
    // 12 percent less.
    EXPECT_NEAR(w2, v("#L_W2#"), 0.03 * v("#L_W2#"));
  }
}

// A value without a result prints empty, also where it goes through a
// picture; without a candidate chosen, or with one outside the list, every
// form prints blanks and dashes and none fails.
TEST_F(GTFramePages, MissingValuesAndCandidatesPrintBlanksAndDashes) {
  // Both values are wiped after the stages have run, so W1, calculated before, must keep its
  // 679.33 while W beside it prints empty.
  const harness::Crafting noW{{}, {{"CDataGTFrame/W", "-1e308"}, {"CDataGTFrame/Pd", "-1e308"}}, -1};
  for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
    const Rendered r = Render(rendering, 20, "Rpt_Jyuuryou", noW);
    ASSERT_EQ(r.result.status, 0) << r.result.message;
    EXPECT_EQ(r.values.at("Jyuuryou #L_W#"), "");
    EXPECT_EQ(r.values.at("Jyuuryou #L_W1#"), "679.33");
    EXPECT_EQ(Render(rendering, 20, "Rpt_HyouKekkaList", noW).values.at("HyouKekkaList #L_Pd#"), "");
  }
  // The first value stands for no choice, the second for a number past the end of the list. Both
  // are set after the stages, so the calculation itself runs as usual and the pages alone meet the
  // bad choice.
  for (const char* choice : {"-32768", "5"}) {
    const harness::Crafting none{{}, {{"CDataGTFrame/selectNo", choice}}, -1};
    // The table serves here as a list of forms and cases; its expected values are not used.
    for (const FormCase& f : SampleForms()) {
      SCOPED_TRACE(testing::Message() << "selectNo " << choice << " case " << f.caseNo << " " << f.form);
      for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
        const Rendered r = Render(rendering, f.caseNo, f.form, none);
        ASSERT_EQ(r.result.status, 0) << r.result.message;
        for (const auto& [key, text] : r.values) {
          // The candidate's values are empty; the verdicts dashes.
          if (key.find("#L_Hantei#") != std::string::npos || key.find("#L_Fugou#") != std::string::npos ||
              key.find("Kigou#") != std::string::npos) {
            // The map keeps colours, so this exact comparison also demands that the dash is
            // printed without one.
            EXPECT_EQ(text, "－") << key;
          }
          // The patterns are prefixes where the closing hash sign is left out: "#L_W" takes in W,
          // W1, W2 and W3, and "#L_Nx" also the padded L_Nx_t.
          if (key.find("#L_W") != std::string::npos || key.find("#L_Pd#") != std::string::npos ||
              key.find("#L_Nx") != std::string::npos) {
            // Padded slots print blanks and unpadded ones nothing at all; the search gives npos
            // for both.
            EXPECT_EQ(text.find_first_not_of(' '), std::string::npos) << key << " = " << text;
          }
        }
      }
    }
  }
}

// The span list, the free spans and the material names, on a case set up
// in place: the list comes from the layout, which the record does not
// let a crafting grow.
class GTFrameLayout : public testing::Test {
 protected:
  // Sets up the shared state in this process instead of rendering, so that tests can change the
  // records and read the texts at once. The order matters: the document is opened first, then the
  // case number is set, then the stages run on that case. The final check protects the tests that
  // dereference the chosen candidate without asking.
  void SetUp() override {
    harness::StartAsProgram();
    ASSERT_NE(FileModule::OpenDocument(kSamples + kGT), 0);
    CurNoriNo = 21;
    harness::RunResultStages(CurNori(), CurNoriNo);
    ASSERT_NE(CurNori().DataGTFrame().GETKekkaItem(), nullptr);
  }
  // Runs even when an assertion in SetUp has failed, so the program state started there is ended
  // in that case too.
  void TearDown() override { harness::EndProgram(); }

  // Returns a reference into the current case, so what a test sets through it is what the next
  // call of Texts sees.
  static CDataGTFHaiti& Haiti() { return CurNori().DataGTFrame().DataHaiti(); }
  // Collects the texts anew on each call, so it has to be called again after a change. The slots
  // have no hash signs here, and a slot that occurs twice keeps its last text. The colours are
  // dropped.
  static std::map<QString, std::string> Texts(const char* form) {
    std::map<QString, std::string> out;
    const report::SectionTexts texts = gtframe::FormTexts(form);
    for (const report::SectionText& t : texts.Items()) out[t.slot] = t.text;
    return out;
  }
};

TEST_F(GTFrameLayout, AFreeSpanListShowsAsFreeAndInTheSpanRow) {
  // Six spans are added although the row shows five: the sixth has to disappear behind the dots.
  for (const double span : {2.0, 2.5, 3.0, 3.0, 3.0, 2.0}) Haiti().YokoSpanList.AddNew().SetM(span);
  Haiti().YokoSpanType = 1;
  Haiti().CalcPaternType = 0;
  EXPECT_EQ(Texts("Rpt_HyouJyouken")[QStringLiteral("L_ly")], "任意");
  EXPECT_EQ(Texts("Rpt_HyouKekkaList")[QStringLiteral("L_YokoSpan")], "任意");
  EXPECT_EQ(Texts("Rpt_HyouYokoWaku")[QStringLiteral("L_YokoKankaku")],
            "1段:2.00 , 2段:2.50 , 3段:3.00 , 4段:3.00 , 5段:3.00 　・・・");
  // Trial layouts: only the result list shows the spans as free.
  Haiti().CalcPaternType = 1;
  // The type is still free, but with pattern 1 the conditions go back to the fixed span, padded
  // for its slot, while the result list goes on showing it as free.
  EXPECT_EQ(Texts("Rpt_HyouJyouken")[QStringLiteral("L_ly")], "  1.50");
  EXPECT_EQ(Texts("Rpt_HyouKekkaList")[QStringLiteral("L_YokoSpan")], "任意");
  // With type 0 the list entries no longer count: the six spans are still stored, and the fixed
  // 1.50 is shown.
  Haiti().YokoSpanType = 0;
  EXPECT_EQ(Texts("Rpt_HyouKekkaList")[QStringLiteral("L_YokoSpan")], "1.50");
}

TEST_F(GTFrameLayout, MaterialNamesAreBracketedAndTheShoulderHasNoVerticalCheck) {
  CDataGTFKeisuu& ks = CurNori().DataGTFrame().DataKeisuu();
  // Without a name the slot stays empty; a pair of empty brackets would be wrong.
  EXPECT_EQ(Texts("Rpt_HyouJyouken")[QStringLiteral("L_Doshitu")], "");
  ks.SuberiName = "礫質土";
  ks.WakuName = "モルタル";
  EXPECT_EQ(Texts("Rpt_HyouJyouken")[QStringLiteral("L_Doshitu")], "(礫質土)");
  EXPECT_EQ(Texts("Rpt_HyouJyouken")[QStringLiteral("L_NoriWaku")], "(モルタル)");
  // Even a failing vertical check shows as a black dash on the shoulder.
  CurNori().DataGTFrame().GETKekkaItem()->HippariTate.AnzenSyousa = 1.5;
  // Reads the items directly because the Texts helper does not keep the colour, which is checked
  // here along with the dash.
  const report::SectionTexts list = gtframe::FormTexts("Rpt_HyouKekkaList");
  for (const report::SectionText& t : list.Items())
    if (t.slot == QStringLiteral("L_TateAnzensei") || t.slot == QStringLiteral("L_HippariTate")) {
      EXPECT_EQ(t.text, "－");
      EXPECT_EQ(t.color, 0u);
    }
  // The figures follow the counts and the shape.
  CurNori().DataGTFrame().GETKekkaItem()->nx = 3;
  // The counts are changed on the candidate itself, and 3 x 1 lies within the range that has
  // figures, so the names carry 3_1 and not the shoulder's fallback 2_2.
  CurNori().DataGTFrame().GETKekkaItem()->ny = 1;
  EXPECT_EQ(gtframe::FormFigure("Rpt_Sayou1").file, "SayouKusabi=3_1.wmf");
  EXPECT_EQ(gtframe::FormFigure("Rpt_WakuSayouKajyuKusabi").file, "PKusabi_xy=3_1.wmf");
  // A form without a picture gives an empty file name.
  EXPECT_EQ(gtframe::FormFigure("Rpt_HyouKeijyouKusabi").file, "");
}

// The stacked forms report the heights the report script places the next
// form by; the others leave the height as it was.
// What the harness reports when the pages have no candidate to show.
TEST_F(GTFrameLayout, TheCandidateProblemNamesAMissingOrStrayChoice) {
  CDataGTFKekkaList& list = CurNori().DataGTFrame().DataKekkaList();
  // An empty text means that there is no problem; the sample starts with a valid choice.
  EXPECT_EQ(gtframe::CandidateProblem(), "");
  list.selectNo = kNoValueInt16;
  EXPECT_EQ(gtframe::CandidateProblem(), "no candidate is chosen");
  // Zero counts as a number that is not in the list, not as a missing choice, so it gets the other
  // message.
  list.selectNo = 0;
  EXPECT_EQ(gtframe::CandidateProblem(), "the chosen candidate 0 is not among the 1 of the list");
  // The pages still read the case: the conditions, not the candidate.
  const std::map<QString, std::string> conditions = Texts("Rpt_HyouJyouken");
  EXPECT_EQ(conditions.at(QStringLiteral("L_b")), "  0.15");
  // The width comes from the candidate and turns blank, while L_b above is still there. The slot
  // is spelt L_lx here although the Word template has L_Lx; at() would throw on a name that does
  // not exist.
  EXPECT_EQ(conditions.at(QStringLiteral("L_lx")), "     ");
}

TEST_F(GTFrameLayout, ReportStartGivesTheFormsHeights) {
  // Forms are loaded by name below, so the compiled forms and the sections have to be registered
  // and the program folder set before the first Load.
  report::RegisterCompiledForms();
  gtframe::RegisterSections();
  shell::SetProgramFolder(QStringLiteral(TARVO_PROGRAM_DIR));
  // The -7 marks a form that reports no height. It is the value the variable starts with, and no
  // real height is negative, so an untouched variable can be told from one that was set.
  const std::pair<const char*, int32_t> heights[] = {
      {"Rpt_HyouTitle", 2400},     {"Rpt_HyouJyouken", 6700},   {"Rpt_HyouKekkaList", 2000},     {"Rpt_HyouYokoWaku", 300},
      {"Rpt_JyuuryouEnko", 7200},  {"Rpt_JyuuryouKusabi", 2900}, {"Rpt_JyuuryouKusabiJyousai", 2900},
      {"Rpt_Sayou1", 6400},        {"Rpt_Sayou2Enko", 1100},    {"Rpt_Sayou2Kusabi", 1500},      {"Rpt_Sayou3", 3900},
      {"Rpt_PdSyousa3Enko", 3800}, {"Rpt_PdSyousa3Kusabi", 3800}, {"Rpt_HyouKeijyouEnko", -7},   {"Rpt_Jyuuryou", -7},
      {"Rpt_Sayou4Jyousai", -7},   {"Rpt_PdSyousa4Minus", -7},  {"Rpt_WakuSayouKajyuKusabi", -7},
      {"Rpt_GTHippari1", 3500},    {"Rpt_GTHippari1Enko", 5500}, {"Rpt_GTHippari1Kusabi", 4400},
      {"Rpt_GTHippari1Model", -7}, {"Rpt_GTHippari2", -7},      {"Rpt_GTHippari2Enko", -7},      {"Rpt_GTMasatu", -7},
  };
  for (const auto& [name, height] : heights) {
    // The cast gives null both when nothing was loaded and when the form is of another type, so
    // one check covers the two.
    auto* form = dynamic_cast<report::SelfFillingForm*>(report::Load(QString::fromLatin1(name)));
    ASSERT_NE(form, nullptr) << name;
    // Set again for each form, otherwise a form that leaves the height alone would appear to
    // report that of the form before it.
    int32_t h = -7;
    form->ReportStart(h);
    EXPECT_EQ(h, height) << name;
  }
  report::UnloadAll();
}

// A figure file that is missing leaves the box empty; the Word listing
// names it, and the render goes on.
TEST_F(GTFramePages, AMissingFigureLeavesItsBoxEmpty) {
  // Stands in as the program folder and is kept apart from dir_, which receives the output files.
  QTemporaryDir folder;
  const QDir program(QStringLiteral(TARVO_PROGRAM_DIR));
  harness::RenderRequest r;
  r.document = kSamples + kGT;
  r.caseNo = 20;
  // With the counts 2 x 3 the expected name is SayouEnko=2_3.wmf. The missing file reported below
  // must be that one and not the fallback 1_1.
  r.crafting = {{}, {{"CDataGTFrame/nx", "2"}, {"CDataGTFrame/ny", "3"}}, -1};
  r.target = harness::Target::Section;
  r.name = "Rpt_Sayou1";
  // A program folder with the templates but without the figures.
  ASSERT_TRUE(QFile::link(program.filePath(QStringLiteral("WORDFORM")), QDir(folder.path()).filePath(QStringLiteral("WORDFORM"))));
  r.programFolder = folder.path().toStdString();
  for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
    r.rendering = rendering;
    r.out = QDir(dir_.path()).filePath(rendering == harness::Rendering::Printed ? "m.pdf" : "m.docx").toStdString();
    const harness::RenderResult result = harness::Render(r);
    ASSERT_EQ(result.status, 0) << result.message;
    // The list has to be known to be non-empty before front() is called on it. The picture is the
    // single placeholder of this form.
    ASSERT_FALSE(result.fields.empty());
    EXPECT_NE(result.fields.front().find("picture missing"), std::string::npos) << result.fields.front();
    // The list of missing figures is checked for Word; in print the note in the field line is what
    // tells of the missing picture.
    if (rendering == harness::Rendering::Word) {
      ASSERT_EQ(result.figuresMissing.size(), 1u);
      EXPECT_NE(result.figuresMissing.front().find("SayouEnko=2_3.wmf"), std::string::npos) << result.figuresMissing.front();
    }
  }
}

}  // namespace

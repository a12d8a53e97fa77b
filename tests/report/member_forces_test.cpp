// The member-force pages: which page a case and side show, the values each
// section prints and writes for the sample cases through the harness, how
// the two renderings differ, and what an unset or odd input prints.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <map>
#include <optional>
#include <set>

#include "core/common/no_value.h"
#include "core/design_case.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "docout/word_print_out.h"
#include "report/common/print_module.h"
#include "report/harness/case_run.h"
#include "report/harness/render.h"
#include "report/member/forces_collapse.h"
#include "report/member/forces_moment_only.h"
#include "report/member/forces_span.h"
#include "report/member/forces_uniform.h"
#include "report/member/member_choices.h"
#include "report/print/engine/form.h"
#include "report/report_registration.h"
#include "report/sections/compiled_forms.h"
#include "report/sections/registry.h"
#include "report/sections/section_texts.h"
#include "shell/app_paths.h"
#include "tests/docout/docout_fixture.h"
#include "tests/report/report_test_util.h"
#include "tests/support/pdf_tools.h"

namespace {

// The directory macro must expand to a string literal, because it is joined to the slash at
// compile time. The trailing slash lets Render and PrepareCase append a bare file name.
const std::string kSamples = TARVO_TEST_DATA_DIR "/samples/";

// --- choices

TEST(MemberForceChoices, TheLengthPageFollowsTheSwitchAndTheVerticalPitch) {
  // A row gives the side, the length switch and the pitch, and names the page expected for them.
  // The failure message prints the three inputs, so a failing row can be found without a label.
  struct Case {
    int16_t side, senNaga;
    double pitch;
    const char* page;
  };
  // The pitch matters on side 0: with the switch at 1, a pitch of 2.0 gives the Pitti page and an
  // unset one falls back to Zennaga. Side 1 keeps Pitti with the same unset pitch. The last row
  // shows that -1 turns the switch on just as 1 does.
  const Case cases[] = {
      {0, 0, 2.0, "InsToubunpuZennaga"},     {0, 1, 2.0, "InsToubunpuPitti"},
      {0, 1, kNoValue, "InsToubunpuZennaga"}, {1, 1, kNoValue, "InsToubunpuPitti"},
      {1, 0, 2.0, "InsToubunpuZennaga"},     {0, -1, 1.5, "InsToubunpuPitti"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(member::UniformLengthPage(c.side, c.senNaga, c.pitch), c.page) << c.side << " " << c.senNaga << " " << c.pitch;
}

TEST(MemberForceChoices, TheLoadSharingPageByItsModelAndNoneOutside) {
  // Models 0 to 3 each have a page of their own. The values just outside that range, 4 and -1, and
  // the unset integer give an empty name, which callers must treat as no page.
  const std::pair<int16_t, const char*> cases[] = {{0, "InsToubunpuCross"}, {1, "InsToubunpuCrossB"},
                                                   {2, "InsToubunpuLine"},  {3, "InsToubunpuLineHalf"},
                                                   {4, ""},                 {-1, ""},
                                                   {kNoValueInt16, ""}};
  for (const auto& [model, page] : cases) EXPECT_EQ(member::UniformLoadPage(model), page) << model;
}

// Entries stay inside the table of five: a count below one or unset is
// the overhang's entry.
TEST(MemberForceChoices, TheCoefficientEntryStaysInTheTable) {
  // A support count maps to the entry one below it, held between 0 and 4. Two supports give entry
  // 1, five give entry 4 and nine stay at 4, while 0, -3 and the unset value all give 0.
  const std::pair<int16_t, int16_t> supports[] = {{1, 0}, {2, 1}, {3, 2}, {5, 4}, {9, 4}, {0, 0}, {-3, 0}, {kNoValueInt16, 0}};
  for (const auto& [n, k] : supports) EXPECT_EQ(member::SupportEntry(n), k) << n;
  // The span count is used as the entry itself, with no one taken off, unlike the support count
  // above. One span gives entry 1, six are held at 4, and a negative or unset count gives 0.
  const std::pair<int16_t, int16_t> spans[] = {{0, 0}, {1, 1}, {3, 3}, {4, 4}, {6, 4}, {-1, 0}, {kNoValueInt16, 0}};
  for (const auto& [n, k] : spans) EXPECT_EQ(member::SpanXEntry(n), k) << n;
}

TEST(MemberForceChoices, TheSpanPagesFollowSupportsOverhangsAndMethod) {
  // The text in what goes to the failure message, since the facts have too many fields to identify
  // a row at a glance. The order of pages matters, because the vectors are compared element by
  // element.
  struct Case {
    const char* what;
    member::SpanFacts f;
    std::vector<std::string> pages;
  };
  const std::string supan = "InsMmtSdrSupan", nasi = "InsMmtSdrNasi";
  // Builds the facts of one row from positional arguments. The overhang shear fraction is bunsi
  // over a fixed 1, so rows that leave out the last argument have 1/1. The one row that passes 2
  // has 2/1 and is the one that expects the Hari page.
  auto facts = [](int16_t side, int16_t kouhou, int16_t n, bool overhang, double e1, double e2, int16_t spanCheck,
                  int16_t haridashi, int16_t bunsi = 1) {
    member::SpanFacts f;
    f.side = side;
    f.kouhouType = kouhou;
    f.supports = n;
    f.overhang = overhang;
    f.end1 = e1;
    f.end2 = e2;
    f.haridashiSpan = spanCheck;
    f.haridashi = haridashi;
    f.shearBunsi0 = bunsi;
    f.shearBunbo0 = 1;
    return f;
  };
  // With two supports and an overhang, equal ends give the One page and unequal ends the OneHari
  // page. Either the span check or a missing overhang turns the same count back to the general
  // span page. A zero in the haridashi column drops the overhang page, as the five-support row
  // shows. The method changes the result on side 0: soil-crete has a moment-only page there, but
  // the general span page on side 1.
  const Case cases[] = {
      {"one support with an overhang", facts(0, kKouhouFukituke, 1, true, 0.5, 0.5, 0, kTrue), {nasi}},
      {"one support without", facts(0, kKouhouFukituke, 1, false, 0, 0, 0, kTrue), {}},
      {"two supports, equal overhangs", facts(1, kKouhouFukituke, 2, true, 0.5, 0.5, 0, kTrue), {"InsMmtSdrOne", nasi}},
      {"two supports, unequal", facts(0, kKouhouRTFrame, 2, true, 0.5, 0.8, 0, kTrue), {"InsMmtSdrOneHari", nasi}},
      {"rock bolt ignoring the overhang", facts(0, kKouhouFukituke, 2, true, 0.5, 0.5, kTrue, 0), {supan}},
      {"two supports, no overhang", facts(1, kKouhouFukituke, 2, false, 0, 0, 0, kTrue), {supan}},
      {"three supports", facts(0, kKouhouFukituke, 3, true, 0.5, 0.5, 0, kTrue), {supan, nasi}},
      {"five supports, overhang left out", facts(1, kKouhouFukituke, 5, true, 0.5, 0.5, 0, 0), {supan}},
      {"unset count", facts(0, kKouhouFukituke, kNoValueInt16, false, 0, 0, 0, kTrue), {supan}},
      {"edited shear fraction", facts(1, kKouhouFukituke, 3, true, 0.5, 0.5, 0, kTrue, 2), {supan, "InsMmtSdrHari"}},
      {"soil-crete vertical", facts(0, kKouhouSoilCrete, 3, true, 0.5, 0.5, 0, kTrue), {"InsMmaxOnly"}},
      {"soil-crete vertical, one support", facts(0, kKouhouSoilCrete, 1, true, 0.5, 0.5, 0, kTrue), {"InsMmaxOnly"}},
      {"easy-shelf vertical", facts(0, kKouhouEasyShelf, 3, true, 0.5, 0.5, 0, kTrue), {}},
      {"GT vertical", facts(0, kKouhouGTFrame, 3, true, 0.5, 0.5, 0, kTrue), {}},
      {"trapezoid vertical, as the sprayed frame", facts(0, kKouhouDaikei, 3, true, 0.5, 0.5, 0, kTrue), {supan, nasi}},
      {"trapezoid vertical, one support", facts(0, kKouhouDaikei, 1, true, 0.5, 0.5, 0, kTrue), {nasi}},
      {"soil-crete horizontal", facts(1, kKouhouSoilCrete, 3, false, 0, 0, 0, kTrue), {supan}},
  };
  for (const Case& c : cases) EXPECT_EQ(member::SpanPages(c.f), c.pages) << c.what;
}

TEST(MemberForceChoices, TheFrameOnlyHorizontalPagesFollowSpanXAndTheEnds) {
  // The horizontal frame of the frame-only case has its own facts type: a span count instead of
  // supports, and a check flag with a length for each end.
  struct Case {
    int16_t spanX;
    bool checkLa, checkLb;
    double la, lb;
    std::vector<std::string> pages;
  };
  // One span with equal checked ends takes the One page, and 0.1 against 0.5 with one end
  // unchecked takes OneHari. With neither end checked there is no overhang page, whether the count
  // is 1 or unset. Six spans take the general span page, and their checked ends still add the
  // overhang page.
  const Case cases[] = {
      {1, true, true, 0.5, 0.5, {"InsMmtSdrOne", "InsMmtSdrNasi"}},
      {1, false, true, 0.1, 0.5, {"InsMmtSdrOneHari", "InsMmtSdrNasi"}},
      {1, false, false, 0, 0, {"InsMmtSdrSupan"}},
      {6, true, true, 0.5, 0.5, {"InsMmtSdrSupan", "InsMmtSdrNasi"}},
      {kNoValueInt16, false, false, 0, 0, {"InsMmtSdrSupan"}},
  };
  for (const Case& c : cases) {
    // A fresh object is built for each row, so no fact carries over from the row before.
    member::FrameOnlySpanFacts f;
    f.spanX = c.spanX;
    f.checkLa = c.checkLa;
    f.checkLb = c.checkLb;
    f.la = c.la;
    f.lb = c.lb;
    EXPECT_EQ(member::FrameOnlySpanPages(f), c.pages) << c.spanX << " " << c.la << " " << c.lb;
  }
}

TEST(MemberForceChoices, TheCollapseTableAndMaximaPagesByCaseAndMethod) {
  // The title is compared along with the pages because the choice returns both. An empty title in
  // a row means that none is supplied for that case and method.
  struct Case {
    int16_t caseNo, kouhou;
    std::vector<std::string> pages;
    const char* title;
  };
  // The frame method decides between pages with shear and moment-only pages: case 1 gives MmaxSmax
  // for the sprayed frame and MmaxOnly for the RT frame. Case 2 is the one that supplies a title,
  // and its wording drops the shear when the Smax page is dropped. The easy-shelf method has a
  // page in case 22 but none in case 10, and cases 0 and 4 have no collapse page.
  const Case cases[] = {
      {1, kKouhouFukituke, {"InsEnkoMmaxSmax"}, ""},
      {1, kKouhouRTFrame, {"InsEnkoMmaxOnly"}, ""},
      {1, kKouhouGTFrame, {}, ""},
      {2, kKouhouFukituke, {"InsCenterKusabiMmax", "InsCenterKusabiSmax"}, "曲げモーメント・せん断力の算出(縦枠)"},
      {2, kKouhouRTFrame, {"InsCenterKusabiMmax"}, "曲げモーメントの算出(縦枠)"},
      {2, kKouhouSoilCrete, {}, ""},
      {3, kKouhouFukituke, {"InsKusabiMmaxSmax"}, ""},
      {22, kKouhouEasyShelf, {"InsKusabiMmaxOnly"}, ""},
      {10, kKouhouEasyShelf, {}, ""},
      {23, kKouhouSoilCrete, {"InsKusabiMmaxOnly"}, ""},
      {0, kKouhouFukituke, {}, ""},
      {4, kKouhouFukituke, {}, ""},
  };
  for (const Case& c : cases) {
    const member::CollapsePages got = member::CollapsePagesOf(c.caseNo, c.kouhou);
    EXPECT_EQ(got.pages, c.pages) << c.caseNo << " " << c.kouhou;
    EXPECT_EQ(got.title, c.title) << c.caseNo << " " << c.kouhou;
  }
  // Cases 11 to 14 use the second table. The next loop tests 10 and 15 on either side of that
  // range, so a bound that is off by one fails here.
  for (int16_t caseNo : {11, 12, 13, 14}) EXPECT_EQ(member::ForceTablePage(caseNo), "InsMmtSdrHyou2");
  for (int16_t caseNo : {0, 4, 10, 15}) EXPECT_EQ(member::ForceTablePage(caseNo), "InsMmtSdrHyou");
  // The second argument changes the page for case 4 but not for case 0, where 1 still gives the
  // plain maxima page.
  EXPECT_EQ(member::MaximaPage(4, 0), "InsMmaxSmax");
  EXPECT_EQ(member::MaximaPage(4, 1), "InsMmaxSmax2");
  EXPECT_EQ(member::MaximaPage(0, 1), "InsMmaxSmax");
}

// --- sections through the harness

std::string Joined(const std::vector<std::string>& lines) {
  // Puts one field on each line so that a failed lookup can show the whole listing in its message.
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

// Strips ASCII spaces at both ends and nothing else, so the full-width spaces in the table dash
// remain and must be part of an expected value. A string of blanks becomes empty: the first erase
// removes it all, and the second then starts at npos + 1, which wraps to 0.
std::string Trimmed(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// Renders single sections of a sample through the harness and compares the values by placeholder.
// Render does one rendering of one section, and ExpectInBoth runs a list of expectations through
// the printed and the Word rendering.
class MemberForceSections : public testing::Test {
 protected:
  // Sections are found by name in a registry, so the reports are registered once before the first
  // test of the suite renders one.
  static void SetUpTestSuite() { report::RegisterReports(); }

  using Rendered = report_test::Rendered;

  // The request is built from the sample path, case, section and crafting, and the argument is set
  // on it afterwards. Sections without a side or part leave the argument empty. For those that
  // have both, the number is ten times the side plus the part, so 12 means side 1 and part 2.
  Rendered Render(harness::Rendering rendering, const std::string& sample, int16_t caseNo, const std::string& section,
                  std::optional<int32_t> argument = {}, const harness::Crafting& crafting = {}) {
    harness::RenderRequest r = report_test::SectionRequest(dir_, rendering, kSamples + sample, caseNo, section, crafting);
    r.argument = argument;
    return report_test::RenderSection(r);
  }

  // One section with its argument and the placeholders to look up. Placeholders not listed here
  // are not checked by ExpectInBoth.
  struct Expect {
    const char* section;
    std::optional<int32_t> argument;
    std::vector<std::pair<const char*, const char*>> values;  // trimmed
  };
  // Each section shows these values, printed and in Word.
  void ExpectInBoth(const std::string& sample, int16_t caseNo, const std::vector<Expect>& expected,
                    const harness::Crafting& crafting = {}) {
    // Both renderings are held to the same expected text, so a value that differs between them
    // beyond outer spaces cannot be checked with this helper.
    for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
      for (const Expect& e : expected) {
        // Assertions below report a line inside this helper, so the trace is what tells which
        // sample, case, section and rendering failed.
        SCOPED_TRACE(testing::Message() << sample << " case " << caseNo << " " << e.section << " "
                                        << (rendering == harness::Rendering::Word ? "word" : "printed"));
        Rendered r = Render(rendering, sample, caseNo, e.section, e.argument, crafting);
        // A fatal assertion returns from this helper and not from the test that called it. The
        // remaining sections and the other rendering are then skipped, while the caller goes on
        // with its next statement.
        ASSERT_EQ(r.result.status, 0) << r.result.message;
        for (const auto& [placeholder, value] : e.values) {
          // The presence check comes first because at() throws on a missing key. On failure it
          // lists the fields the section did produce.
          ASSERT_TRUE(r.values.count(placeholder)) << placeholder << "\n" << Joined(r.result.fields);
          EXPECT_EQ(Trimmed(r.values.at(placeholder)), value) << placeholder;
        }
      }
    }
  }

  // The fixture is built anew for each test, so each test has its own folder, which is removed
  // with it. Renders within one test share the folder.
  QTemporaryDir dir_;
};

// Method 0, case 4, as tv5calc prints it: Pt 34.3, ℓ1 1.833, ℓ2 1.857, w
// 10.12, M1 4.34, S1 12.29, M2 1.27; coefficients of set 2 (six bolts
// along the vertical frame: entry 4, 3/28 and 17/28).
TEST_F(MemberForceSections, TheRockBoltCaseShowsTheCalculatedLoadsAndForces) {
  // The expected values follow from each other. The lengths are 11.000/6 = 1.833 and 13.000/7 =
  // 1.857, and the load is 34.3/(1.833 + 1.857 - 0.300) = 10.12. At the support, 3/28 × 10.12 ×
  // 2.000² = 4.34 and 17/28 × 10.12 × 2.000 = 12.29. At the overhang, 1/2 × 10.12 × 0.500² = 1.27
  // and 10.12 × 0.500 = 5.06. A change to one sample input therefore moves several rows.
  ExpectInBoth("method0-sprayed-frame.tv5", 4,
               {{"InsToubunpuPt", {}, {{"#L1#", "1 ロックボルトの設計荷重"}, {"#L16#", "34.3"}}},
                {"InsToubunpuZennaga", 0, {{"#L0#", "1"}, {"#L1#", "y"}, {"#L2#", "y"}, {"#L3#", "縦枠"}, {"#L7#", "1.833"}, {"#L9#", "6"}, {"#L10#", "11.000"}}},
                {"InsToubunpuZennaga", 10, {{"#L0#", "2"}, {"#L1#", "x"}, {"#L7#", "1.857"}, {"#L9#", "7"}, {"#L10#", "13.000"}}},
                {"InsToubunpuCrossB", 0, {{"#LBunshi#", "Pt"}, {"#L2#", "34.3"}, {"#L4#", "1.833"}, {"#L6#", "1.857"}, {"#L10#", "0.300"}, {"#L1#", ""}, {"#L7#", "10.12"}}},
                {"InsMmtSdrSupan", 0,
                 {{"#L9#", "1.1 第一内部支点"}, {"#L5#", "3"}, {"#L14#", "28"}, {"#L18#", "17"}, {"#L19#", "28"}, {"#L30#", "py"},
                  {"#L15#", "10.12"}, {"#L16#", "2.000"}, {"#L17#", "4.34"}, {"#L25#", "12.29"}, {"#L40#", ""}, {"#L23#", ""}}},
                {"InsMmtSdrNasi", 0, {{"#L1#", ""}, {"#L9#", "0.1 張出し部"}, {"#L5#", "1"}, {"#L14#", "2"}, {"#L30#", "pd"}, {"#L16#", "0.500"}, {"#L17#", "1.27"}, {"#L25#", "5.06"}}},
                {"InsMmtSdrHyou", {}, {{"#L30#", "第一内部支点"}, {"#L4#", "4.34"}, {"#L5#", "12.29"}, {"#L11#", "1.27"}, {"#L14#", "5.06"}}},
                {"InsMmaxSmax", {}, {{"#L17#", "4.34"}, {"#L25#", "12.29"}}}});
}

// The Word listing less the Word-only head is the printed listing, but for
// the paired differences.
TEST_F(MemberForceSections, BothRenderingsListTheSameValuesButThePairedDifferences) {
  struct Case {
    const char* sample;
    int16_t caseNo;
    const char* section;
    std::optional<int32_t> argument;
    // Defaults to empty, so a row without it demands identical text in both renderings. The values
    // here are compared untrimmed, which is why a difference in padding alone must be listed.
    std::map<std::string, std::pair<std::string, std::string>> differences = {};  // placeholder -> printed, Word
  };
  const std::string m0 = "method0-sprayed-frame.tv5", m5 = "method5-rt-frame.tv5";
  // The arguments follow the side and part numbering: 10 is the horizontal frame, 1 and 2 are the
  // vertical frame of a slope part, and 12 is the horizontal frame of part 2. The value -1 selects
  // the frame-only horizontal frame of case 0. The listed differences are leading blanks,
  // full-width brackets in a heading and the py and px labels of the soil-crete pages.
  const Case cases[] = {
      {"method0-sprayed-frame.tv5", 4, "InsToubunpuPt", {}, {{"#L16#", {"34.3", "  34.3"}}}},
      {"method0-sprayed-frame.tv5", 4, "InsToubunpuZennaga", 0},
      {"method0-sprayed-frame.tv5", 4, "InsToubunpuZennaga", 10},
      {"method0-sprayed-frame.tv5", 4, "InsToubunpuPitti", 0},
      {"method0-sprayed-frame.tv5", 4, "InsToubunpuCross", 0},
      {"method0-sprayed-frame.tv5", 4, "InsToubunpuCrossB", 0},
      {"method0-sprayed-frame.tv5", 4, "InsToubunpuLine", 0, {{"#L2#", {"34.3", "  34.3"}}, {"#L15#", {"34.3", "  34.3"}}}},
      {"method0-sprayed-frame.tv5", 4, "InsToubunpuLineHalf", 0},
      {"method0-sprayed-frame.tv5", 4, "InsMmtSdrSupan", 0,
       {{"#L1#", {"1 曲げモーメント・せん断力の算出(縦枠)", "1 曲げモーメント・せん断力の算出（縦枠）"}}}},
      {"method0-sprayed-frame.tv5", 4, "InsMmtSdrSupan", 10},
      {"method0-sprayed-frame.tv5", 11, "InsMmtSdrSupan", 12},
      {"method0-sprayed-frame.tv5", 4, "InsMmtSdrNasi", 10},
      {"method0-sprayed-frame.tv5", 13, "InsMmtSdrNasi", 2},
      {"method0-sprayed-frame.tv5", 4, "InsMmtSdrOne", 0},
      {"method0-sprayed-frame.tv5", 4, "InsMmtSdrOneHari", 1},
      {"method0-sprayed-frame.tv5", 0, "InsMmtSdrSupan", -1},
      {"method0-sprayed-frame.tv5", 0, "InsMmtSdrOne", -1},
      {"method0-sprayed-frame.tv5", 1, "InsEnkoMmaxSmax", {}},
      {"method0-sprayed-frame.tv5", 3, "InsKusabiMmaxSmax", {}},
      {"method0-sprayed-frame.tv5", 2, "InsCenterKusabiMmax", {}},
      {"method5-rt-frame.tv5", 2, "InsCenterKusabiMmax", {}},
      {"method0-sprayed-frame.tv5", 2, "InsCenterKusabiSmax", {}},
      {"method0-sprayed-frame.tv5", 1, "InsMmtSdrHyou", {}, {{"#L30#", {"　 崩壊部", "崩壊部"}}}},
      {"method0-sprayed-frame.tv5", 11, "InsMmtSdrHyou2", {}},
      {"method0-sprayed-frame.tv5", 4, "InsMmaxSmax2", {}},
      {"method0-sprayed-frame.tv5", 22, "InsKusabiMmaxSmax", {}},
      {"method0-sprayed-frame.tv5", 10, "InsKusabiMmaxSmax", {}},
      {"method0-sprayed-frame.tv5", 23, "InsMmtSdrHyou", {}, {{"#L30#", {"　 崩壊部", "崩壊部"}}}},
      {"method0-sprayed-frame.tv5", 0, "InsMmaxSmax", {}},
      {"method0-sprayed-frame.tv5", 0, "InsMmtSdrNasi", -1},
      {"method5-rt-frame.tv5", 1, "InsEnkoMmaxOnly", {}},
      {"method5-rt-frame.tv5", 3, "InsKusabiMmaxOnly", {}},
      {"method1-soil-crete.tv5", 4, "InsMmaxOnly", 0, {{"#L_TateSoeji#", {"y", "py"}}, {"#L_YokoSoeji#", {"x", "px"}}}},
      {"method1-soil-crete.tv5", 11, "InsMmaxOnly", 1, {{"#L_TateSoeji#", {"y", "py"}}, {"#L_YokoSoeji#", {"x", "px"}}}},
      {"method1-soil-crete.tv5", 13, "InsMmaxOnlyHyou", {}},
      {"method1-soil-crete.tv5", 3, "InsKusabiMmaxOnly", {}},
      {"method5-rt-frame.tv5", 22, "InsKusabiMmaxOnly", {}},
      {"method5-rt-frame.tv5", 1, "InsEnkoMmaxOnly", {}},
  };
  (void)m0;
  (void)m5;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sample << " case " << c.caseNo << " " << c.section << " "
                                    << (c.argument ? std::to_string(*c.argument) : std::string()));
    // Both renderings start from the same sample, case and argument, so a difference in the result
    // comes from the rendering.
    Rendered printed = Render(harness::Rendering::Printed, c.sample, c.caseNo, c.section, c.argument);
    Rendered word = Render(harness::Rendering::Word, c.sample, c.caseNo, c.section, c.argument);
    ASSERT_EQ(printed.result.status, 0) << printed.result.message;
    ASSERT_EQ(word.result.status, 0) << word.result.message;
    // The Word listing marks a placeholder that got no value and a value that has no placeholder
    // in the template. Either marker fails the row.
    for (const std::string& line : word.result.fields) {
      EXPECT_EQ(line.find(" unset"), std::string::npos) << line;
      EXPECT_EQ(line.find("(not in the template)"), std::string::npos) << line;
    }
    // The expected Word values are the printed ones with the listed differences laid over them.
    // Comparing whole maps also catches a placeholder that is present in one rendering and absent
    // from the other.
    std::map<std::string, std::string> expected = printed.values;
    for (const auto& [placeholder, texts] : c.differences) {
      // The printed half of a pair is checked as well, so an entry fails once the printed text no
      // longer has the stated form.
      EXPECT_EQ(printed.values.at(placeholder), texts.first) << placeholder;
      expected[placeholder] = texts.second;
    }
    EXPECT_EQ(word.values, expected);
    // Two empty maps would compare equal, so this keeps a section that listed nothing from
    // passing.
    EXPECT_FALSE(word.values.empty());
    // A placeholder is written between hash signs, so a hash in a printed value means that one
    // reached the page in place of its text.
    for (const auto& [placeholder, value] : printed.values) EXPECT_EQ(value.find('#'), std::string::npos) << placeholder;
  }
}

// The upper slope part reads the second layout in both renderings: its
// own horizontal span, its own one-span member and overhang order, as the
// forces were computed.
TEST_F(MemberForceSections, TheUpperSlopePartShowsItsOwnLayout) {
  // The two layouts have their longer ends on opposite sides: 0.9 is the b end of the second
  // layout and the a end of the first. Reading the wrong layout would therefore change the labels
  // as well as the lengths.
  const harness::Crafting layouts{{{"CDataHaiti/lpx2", "1.8"}, {"CDataHaiti/lpa2", "0.4"}, {"CDataHaiti/lpb2", "0.9"},
                                    {"CDataHaiti/lpa", "0.9"}, {"CDataHaiti/lpb", "0.4"}}, {}, -1};
  for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
    SCOPED_TRACE(rendering == harness::Rendering::Word ? "word" : "printed");
    // Argument 12 asks for side 1 of slope part 2, which is the horizontal frame of the upper
    // slope.
    Rendered span = Render(rendering, "method0-sprayed-frame.tv5", 11, "InsMmtSdrSupan", 12, layouts);
    ASSERT_EQ(span.result.status, 0) << span.result.message;
    EXPECT_EQ(Trimmed(span.values["#L16#"]), "1.800");
    EXPECT_EQ(Trimmed(span.values["#L13#"]), "1.800");
    EXPECT_EQ(span.values["#L1#"], "1 曲げモーメント・せん断力の算出(上位のり面　横枠)");
    Rendered hari = Render(rendering, "method0-sprayed-frame.tv5", 11, "InsMmtSdrOneHari", 12, layouts);
    ASSERT_EQ(hari.result.status, 0) << hari.result.message;
    // The longer end, 0.900, comes first as pb2 and the shorter follows as pa2. Indexing inserts
    // an empty string for a missing placeholder, so a missing label fails the comparison instead
    // of throwing.
    EXPECT_EQ(hari.values["#L31#"], "pb2");
    EXPECT_EQ(Trimmed(hari.values["#L29#"]), "0.900");
    EXPECT_EQ(hari.values["#L32#"], "pa2");
    EXPECT_EQ(Trimmed(hari.values["#L28#"]), "1.800");
    // The overhang page takes the longer end of the same layout, so it must show pb2 with 0.900.
    Rendered nasi = Render(rendering, "method0-sprayed-frame.tv5", 11, "InsMmtSdrNasi", 12, layouts);
    EXPECT_EQ(nasi.values["#L30#"], "pb2");
    EXPECT_EQ(Trimmed(nasi.values["#L16#"]), "0.900");
  }
}

// The −w・x term shows with x; an edited overhang shear fraction reaches
// the Hari page.
TEST_F(MemberForceSections, TheShearTermAndAnEditedFractionShow) {
  // These inputs give the shear position a value of 0.25. Without one, the labels of the term stay
  // empty, as the rock-bolt case test expects for #L40# and #L23#.
  const harness::Crafting x{{{"CDataSyousa/senSyousaIti", "0"}, {"CDataSyousa/SyousaX", "0.25"}}, {}, -1};
  ExpectInBoth("method0-sprayed-frame.tv5", 4,
               {{"InsMmtSdrSupan", 0, {{"#L40#", "－"}, {"#L41#", "w"}, {"#L43#", "x"}, {"#L45#", "×"}, {"#L22#", "10.12"}, {"#L23#", "0.250"}}},
                {"InsMmtSdrSupan", 10, {{"#L40#", "－"}, {"#L23#", "0.250"}}}},
               x);
  // ExpectInBoth trims its values, so the leading blank that Word puts before 0.250 needs a
  // separate, exact check.
  Rendered r = Render(harness::Rendering::Word, "method0-sprayed-frame.tv5", 4, "InsMmtSdrSupan", 0, x);
  EXPECT_EQ(r.values["#L23#"], " 0.250");
}

// The frame-only horizontal frame: the span count chooses the entry and
// the section; the one-span and overhang pages write the full-width ｘ.
TEST_F(MemberForceSections, TheFrameOnlyHorizontalFrameReadsTheFrame) {
  // Argument -1 selects the frame-only horizontal frame. The general span page writes a half-width
  // x in #L43# while the other two write the full-width one, so these expected strings must not be
  // normalised.
  const harness::Crafting x{{{"CDataSyousa/senSyousaIti", "0"}, {"CDataSyousa/SyousaX", "0.15"}}, {}, -1};
  ExpectInBoth("method0-sprayed-frame.tv5", 0,
               {{"InsMmtSdrSupan", -1, {{"#L30#", "x"}, {"#L43#", "x"}, {"#L9#", "1.1 第一内部支点"}}},
                {"InsMmtSdrOne", -1, {{"#L32#", "a"}, {"#L43#", "ｘ"}, {"#L23#", "0.150"}}},
                {"InsMmtSdrNasi", -1, {{"#L1#", ""}, {"#L30#", "b"}, {"#L43#", "ｘ"}}}},
               x);
}

// Case 0 carries the horizontal frame alone: its table shows the frame's
// span row, "　―　" in the vertical rows, and its maxima the horizontal
// frame's (Mmax and Smax have no value there).
TEST_F(MemberForceSections, TheHorizontalFrameOnlyCaseTabulatesItsOwnForces) {
  // The table, the maxima and the two formula pages must agree: 2.39 and 6.76 appear on three of
  // them. The overhang pair can be checked by hand, as 2.79 × 0.500 / 2 = 0.70. The dash keeps its
  // full-width spaces because Trimmed strips ASCII ones alone.
  ExpectInBoth("method0-sprayed-frame.tv5", 0,
               {{"InsMmtSdrHyou", {}, {{"#L32#", "第一内部支点"}, {"#L6#", "2.39"}, {"#L7#", "6.76"}, {"#L13#", "0.70"}, {"#L14#", "2.79"}, {"#L4#", "　―　"}}},
                {"InsMmaxSmax", {}, {{"#L17#", "2.39"}, {"#L25#", "6.76"}}},
                {"InsMmtSdrSupan", -1, {{"#L17#", "2.39"}, {"#L25#", "6.76"}, {"#L5#", "3"}, {"#L14#", "28"}}},
                {"InsMmtSdrNasi", -1, {{"#L17#", "0.70"}, {"#L25#", "2.79"}, {"#L16#", "0.500"}}}});
}

// The soil-crete method under the first guideline shares μ・Pt; Word
// spaces the dot. The crossing's width without subscript on equal
// members, the wider one's otherwise.
TEST_F(MemberForceSections, TheCrossingModelsShowMuAndTheWidth) {
  // Unequal members of 250 and 350 make the wider one count. The page must then show the subscript
  // y and 0.350, the width converted to metres. With the sample's equal members the subscript is
  // empty and the width is 0.300.
  const harness::Crafting wider{{{"CDataNoriwaku/senDanmen", "1"}, {"CDataNoriwaku/bx", "250"}, {"CDataNoriwaku/by", "350"}}, {}, -1};
  Rendered printed = Render(harness::Rendering::Printed, "method0-sprayed-frame.tv5", 4, "InsToubunpuCrossB", 0, wider);
  ASSERT_EQ(printed.result.status, 0) << printed.result.message;
  EXPECT_EQ(printed.values["#L1#"], "y");
  EXPECT_EQ(Trimmed(printed.values["#L10#"]), "0.350");
  // The soil-crete sample is set to the first guideline so that the factor μ appears in the
  // crossing formula.
  const harness::Crafting soil{{{"CDataYokusi/KentouType", "0"}}, {}, 1};
  for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
    Rendered r = Render(rendering, "method1-soil-crete.tv5", 4, "InsToubunpuCross", 0, soil);
    ASSERT_EQ(r.result.status, 0) << r.result.message;
    EXPECT_EQ(r.values["#LBunshi#"], rendering == harness::Rendering::Word ? "μ ・ Pt" : "μ・ Pt");
    // On the crossing page the load is written as a product, so its text must contain the
    // multiplication sign. The line model in the next check shows the load without it.
    EXPECT_NE(r.values["#L2#"].find(" × "), std::string::npos) << r.values["#L2#"];
    Rendered line = Render(rendering, "method1-soil-crete.tv5", 4, "InsToubunpuLine", 0, soil);
    EXPECT_EQ(line.values["#L2#"].find("×"), std::string::npos);
  }
}

// The Word-only head of the chapter: its title by slope part, the model
// sentences of the case kind and the overhang left out.
TEST_F(MemberForceSections, TheChapterHeadNamesTheSlopePartAndTheModel) {
  // The same switch is applied to a rock-bolt case and to an anchor case. The rock-bolt sentence
  // gains the remark that the overhang is not considered, while the anchor sentence stays as it
  // is.
  const harness::Crafting noOverhang{{{"CDataKajyu/IsRockNonHaridashi", "-1"}}, {}, -1};
  Rendered rock = Render(harness::Rendering::Word, "method0-sprayed-frame.tv5", 4, "WrdToubunpuKajyuu", 0, noOverhang);
  ASSERT_EQ(rock.result.status, 0) << rock.result.message;
  EXPECT_EQ(rock.values["#L9#"], "1 等分布荷重");
  EXPECT_EQ(rock.values["#L12#"], "ロックボルト打設位置を支点とする梁のモデルとする。なお、張出し部を考慮しない設計とする。");
  // The argument is the slope part: 0 adds nothing to the title, 1 adds the lower slope and 2 the
  // upper slope.
  Rendered upper = Render(harness::Rendering::Word, "method0-sprayed-frame.tv5", 11, "WrdToubunpuKajyuu", 2);
  EXPECT_EQ(upper.values["#L9#"], "1 等分布荷重（上位のり面）");
  Rendered anchor = Render(harness::Rendering::Word, "method0-sprayed-frame.tv5", 5, "WrdToubunpuKajyuu", 1, noOverhang);
  EXPECT_EQ(anchor.values["#L9#"], "1 等分布荷重（下位のり面）");
  EXPECT_EQ(anchor.values["#L12#"], "アンカー打設位置を支点とする梁のモデルとする。");
}

// The free-shape cases with the design load given: the heading of the
// case kind and the given load.
TEST_F(MemberForceSections, TheGivenDesignLoadOfTheFreeShapeCases) {
  // The switch makes the page show the entered 52.4 in place of a calculated load. Cases 15 and 16
  // receive identical input, so the heading is what tells the rock bolt from the anchor.
  const harness::Crafting given{{{"CDataKajyu/senPt", "1"}, {"CDataKajyu/PtInput", "52.4"}, {"CDataKajyu/SSInput", "10"}}, {}, -1};
  ExpectInBoth("method0-sprayed-frame.tv5", 15, {{"InsToubunpuPt", {}, {{"#L1#", "1 ロックボルトの設計荷重"}, {"#L16#", "52.4"}}}}, given);
  ExpectInBoth("method0-sprayed-frame.tv5", 16, {{"InsToubunpuPt", {}, {{"#L1#", "1 アンカーの設計荷重"}, {"#L16#", "52.4"}}}}, given);
}

// Unequal overhangs put the longer one first, "pd" when it is the
// longer; equal ones the first side on the one-span page and the second
// on the overhang page.
TEST_F(MemberForceSections, TheLongerOverhangGoesFirst) {
  // The lengths are kept as strings because crafting writes them into the case data as text. The
  // last two members are the labels expected on the one-span page and on the overhang page.
  struct Case {
    const char *lpc, *lpd, *hari, *nasi;
  };
  // The third row is the tie: with 0.5 at both ends the pages disagree, pc on the one-span page
  // and pd on the overhang page. A shared rule for both pages would fail there.
  const Case cases[] = {{"0.4", "0.9", "pd", "pd"}, {"0.9", "0.4", "pc", "pc"}, {"0.5", "0.5", "pc", "pd"}};
  for (const Case& c : cases) {
    const harness::Crafting ends{{{"CDataHaiti/lpc", c.lpc}, {"CDataHaiti/lpd", c.lpd}}, {}, -1};
    ExpectInBoth("method0-sprayed-frame.tv5", 4,
                 {{"InsMmtSdrOneHari", 0, {{"#L31#", c.hari}, {"#L34#", c.hari}, {"#L39#", c.hari}}},
                  {"InsMmtSdrNasi", 0, {{"#L30#", c.nasi}, {"#L31#", c.nasi}}}},
                 ends);
  }
}

// Every bolt and anchor case of the sprayed-frame sample, each side and
// slope part: every page renders in both renderings, the printed page
// reads without a placeholder or sentinel, Word sets every placeholder.
TEST_F(MemberForceSections, EveryCaseSideAndPartRendersWhole) {
  // The parts are listed for each case because the last digit of the argument depends on them.
  struct Target {
    int16_t caseNo;
    std::vector<int16_t> parts;
  };
  // Cases 11 to 14 have a lower and an upper slope part, numbered 1 and 2. The others have a
  // single part, numbered 0.
  const Target targets[] = {{4, {0}}, {5, {0}}, {6, {0}}, {7, {0}}, {8, {0}}, {9, {0}}, {18, {0}}, {19, {0}},
                            {11, {1, 2}}, {12, {1, 2}}, {13, {1, 2}}, {14, {1, 2}}, {15, {0}}, {16, {0}}};
  const char* const sidePages[] = {"InsMmtSdrSupan", "InsMmtSdrOne", "InsMmtSdrOneHari", "InsMmtSdrNasi", "InsToubunpuZennaga",
                                   "InsToubunpuPitti"};
  const char* const partPages[] = {"InsToubunpuCross", "InsToubunpuCrossB", "InsToubunpuLine", "InsToubunpuLineHalf"};
  // There are 18 pairs of case and part with 16 pages each, so the loop makes 288 printed and 288
  // Word renders. An added case or page lengthens the test accordingly.
  for (const Target& t : targets)
    for (const int16_t part : t.parts) {
      std::vector<std::pair<std::string, int32_t>> renders;
      // Side pages take ten times the side plus the part, so side 1 of part 2 is 12. The
      // load-sharing pages added after this loop take the part alone.
      for (const int16_t side : {0, 1})
        for (const char* page : sidePages) renders.emplace_back(page, 10 * side + part);
      for (const char* page : partPages) renders.emplace_back(page, part);
      for (const auto& [page, argument] : renders) {
        SCOPED_TRACE(testing::Message() << "case " << t.caseNo << " " << page << "(" << argument << ")");
        Rendered printed = Render(harness::Rendering::Printed, "method0-sprayed-frame.tv5", t.caseNo, page, argument);
        ASSERT_EQ(printed.result.status, 0) << printed.result.message;
        // Each pass reads the same file name, so the text must be taken before the next printed
        // render.
        const QString text = pdf_tools::Text(QDir(dir_.path()).filePath(QStringLiteral("s.pdf")));
        // A hash would be a placeholder left on the page. The next two checks look for unset
        // numbers that were formatted as values: a double with exponent 308 and a 16-bit integer,
        // matched without its sign.
        EXPECT_EQ(text.indexOf(QLatin1Char('#')), -1) << text.toStdString();
        EXPECT_EQ(text.indexOf(QStringLiteral("e+308")), -1) << text.toStdString();
        EXPECT_EQ(text.indexOf(QStringLiteral("32768")), -1) << text.toStdString();
        Rendered word = Render(harness::Rendering::Word, "method0-sprayed-frame.tv5", t.caseNo, page, argument);
        ASSERT_EQ(word.result.status, 0) << word.result.message;
        for (const std::string& line : word.result.fields) EXPECT_EQ(line.find(" unset"), std::string::npos) << line;
      }
    }
}

// --- builders on a sample case made current

class MemberForceCase : public testing::Test {
 protected:
  // The program is started and its folder set before the case is prepared, and case 4 must be
  // current before a test changes data through CurNori(). A failure of the last step is fatal, and
  // the test body is then skipped.
  void SetUp() override {
    report::RegisterReports();
    report::RegisterCompiledForms();
    harness::StartAsProgram();
    shell::SetProgramFolder(QStringLiteral(TARVO_PROGRAM_DIR));
    ASSERT_EQ(harness::PrepareCase("test", kSamples + "method0-sprayed-frame.tv5", 4, {}, 2, 2), 0);
  }
  // The heading counters are global. Without the reset, the next test would begin at a later
  // chapter, and tests that expect chapter 1 would fail.
  void TearDown() override {
    ChapterNo = 0;
    SectionNo = 0;
    report::UnloadAll();
    harness::EndProgram();
  }
  // Slots carry the form's label names, such as Label1 or L_W(0), and not the template
  // placeholders of the harness tests. If a builder sets a slot twice, the last text wins.
  static std::map<QString, std::string> BySlot(const report::SectionTexts& built) {
    std::map<QString, std::string> out;
    for (const report::SectionText& t : built.Items()) out[t.slot] = t.text;
    return out;
  }
  // As a member it is constructed before SetUp and destroyed after TearDown, so it is there for
  // the whole life of the prepared case.
  docout_fixture::RecordingHost host_;
};

// Unset loads, lengths and forces print five blanks on the formula pages
// and "　―　" in the tables; an unset count takes entry 0 and
// "第一内部支点".
TEST_F(MemberForceCase, UnsetValuesPrintBlanksAndDashes) {
  // These are references into the current case, so the assignments below take effect in what the
  // builders read later.
  CDataKajyu& k = CurNori().DataKajyu();
  CDataMmtSdr& m = CurNori().DataMmtSdr();
  k.Tate_w = kNoValue;
  k.TateNaga = kNoValue;
  k.Pt = kNoValue;
  m.TateM1 = kNoValue;
  m.TateS2 = kNoValue;
  CurNori().DataHaiti().ny = kNoValueInt16;
  CurNori().DataHaiti().lpy = kNoValue;
  for (const member::Rendering rendering : {member::Rendering::Printed, member::Rendering::Word}) {
    // The layout is built after the fields have been cleared and separately for each rendering,
    // because BoltLayout takes the rendering too. The blanks are compared untrimmed, so their
    // number counts.
    const auto supan = BySlot(member::MmtSdrSupanTexts(rendering, member::BoltLayout(rendering, 0, 0)));
    for (const char* slot : {"Label15", "Label16", "Label17", "Label12", "Label13"}) EXPECT_EQ(supan.at(QString::fromLatin1(slot)), "     ") << slot;
    // The expected coefficient is read from the table instead of being written out, so the check
    // is on the choice of entry 0 and not on the number stored there.
    const MomentSendanSet& set = MomentSendanKeisuu[2];
    EXPECT_EQ(Trimmed(supan.at(QStringLiteral("Label5"))), std::to_string(set.MomentBunsi[0]));
    EXPECT_NE(supan.at(QStringLiteral("Label9")).find("第一内部支点"), std::string::npos);
    const auto cross = BySlot(member::ToubunpuCrossTexts(rendering, 0));
    for (const char* slot : {"Label2", "Label4", "Label7"}) EXPECT_EQ(cross.at(QString::fromLatin1(slot)), "     ") << slot;
    const auto table = BySlot(member::MmtSdrHyouTexts(rendering));
    // The dash is compared with its full-width spaces. These two cells follow the vertical support
    // moment and the vertical overhang shear cleared above.
    EXPECT_EQ(table.at(QStringLiteral("Label4")), "　―　");
    EXPECT_EQ(table.at(QStringLiteral("Label12")), "　―　");
  }
}

// Signs are dropped in the tables; the rows keep three places.
TEST_F(MemberForceCase, TheTablesShowAbsoluteValues) {
  CurNori().DataMmtSdr().TateM1 = -1.234;
  // A cell has two decimals in a width of six: -1.234 loses its sign and becomes 1.23 behind two
  // blanks. The next line checks that the table builder gives the same text for the edited field.
  EXPECT_EQ(member::TableCell(-1.234), "  1.23");
  EXPECT_EQ(BySlot(member::MmtSdrHyouTexts(member::Rendering::Word)).at(QStringLiteral("Label4")), "  1.23");
}

// A span page opens chapter n with section n.1, its overhang page goes on
// with n.2 under an empty chapter line; both tables open a chapter, the
// collapse pages a chapter and a section.
TEST_F(MemberForceCase, TheHeadingsOfTheSpanOverhangTableAndCollapsePages) {
  // The section starts at 3 so that the span page has something to reset: it must go to 3.1 and
  // not on to a fourth section.
  ChapterNo = 2;
  SectionNo = 3;
  const member::MemberLayout vertical = member::BoltLayout(member::Rendering::Printed, 0, 0);
  // Each builder advances the shared counters as it runs, so the order of calls here is part of
  // the test. Moving one changes the numbers expected from all those after it.
  const auto span = BySlot(member::MmtSdrSupanTexts(member::Rendering::Printed, vertical));
  const auto overhang = BySlot(member::MmtSdrOverhangTexts(member::Rendering::Printed, vertical, false));
  EXPECT_EQ(span.at(QStringLiteral("Label1")), "3 曲げモーメント・せん断力の算出(縦枠)");
  EXPECT_EQ(span.at(QStringLiteral("Label9")), "3.1 第一内部支点");
  EXPECT_EQ(overhang.at(QStringLiteral("Label1")), "");
  EXPECT_EQ(overhang.at(QStringLiteral("Label9")), "3.2 張出し部");
  // The tables open chapters 4 and 5. The collapse page built after them gets chapter 6 and starts
  // its sections again at 6.1.
  EXPECT_EQ(BySlot(member::MmtSdrHyouTexts(member::Rendering::Printed)).at(QStringLiteral("Label1")),
            "4 最大曲げモーメント・最大せん断力の決定");
  EXPECT_EQ(BySlot(member::MmtSdrHyou2Texts(member::Rendering::Printed)).at(QStringLiteral("Label1")),
            "5 最大曲げモーメント・最大せん断力の決定");
  const auto collapse = BySlot(member::KusabiMmaxSmaxTexts(member::Rendering::Printed));
  EXPECT_EQ(collapse.at(QStringLiteral("Label1")), "6 曲げモーメント・せん断力の算出(縦枠)");
  EXPECT_EQ(collapse.at(QStringLiteral("Label15")), "6.1 崩壊部");
  // The maxima and the wedge's shear page count nothing.
  member::MmaxSmaxTexts(member::Rendering::Printed);
  member::CenterKusabiSmaxTexts(member::Rendering::Printed);
  EXPECT_EQ(ChapterNo, 6);
  EXPECT_EQ(SectionNo, 1);
  // Two supports: the span centre, entry 1.
  CurNori().DataHaiti().ny = 2;
  // Part 1 adds the lower slope to the heading, and the count goes on to chapter 7. Two supports
  // give entry 1, so the denominator comes from that place in the table.
  const auto centre = BySlot(member::MmtSdrSupanTexts(member::Rendering::Word, member::BoltLayout(member::Rendering::Word, 0, 1)));
  EXPECT_EQ(centre.at(QStringLiteral("Label1")), "7 曲げモーメント・せん断力の算出(下位のり面　縦枠)");
  EXPECT_EQ(centre.at(QStringLiteral("Label9")), "7.1 スパン中央部");
  EXPECT_EQ(Trimmed(centre.at(QStringLiteral("Label14"))), std::to_string(MomentSendanKeisuu[2].MomentBunbo[1]));
}

// The uniform-load pages of a slope part: the pitch only where the part
// has one, the load-sharing page by the model.
TEST_F(MemberForceCase, TheUniformPagesFollowTheSwitchesAndThePartsPitch) {
  CDataKajyu& k = CurNori().DataKajyu();
  CDataHaiti& h = CurNori().DataHaiti();
  // Both length switches are on and the load model is 3. The one thing that differs between the
  // parts is the vertical pitch, set for the first layout and unset for the second.
  k.senTateNaga = 1;
  k.senYokoNaga = 1;
  k.senToubunpu = 3;
  h.lpy = 2.0;
  h.lpy2 = kNoValue;
  // The first argument is the slope part, and passing true puts the design-load page in front. The
  // vertical length page follows, then the horizontal one, then the load-sharing page.
  EXPECT_EQ(member::UniformPagesOfCase(0, true),
            (std::vector<std::string>{"InsToubunpuPt", "InsToubunpuPitti", "InsToubunpuPitti", "InsToubunpuLineHalf"}));
  // Part 2 has no vertical pitch, so its vertical page falls back to Zennaga. The horizontal page
  // stays Pitti, since it does not depend on that pitch.
  EXPECT_EQ(member::UniformPagesOfCase(2, false),
            (std::vector<std::string>{"InsToubunpuZennaga", "InsToubunpuPitti", "InsToubunpuLineHalf"}));
  k.senTateNaga = 0;
  k.senYokoNaga = 0;
  // Model 7 has no page, and the list ends after the two length pages instead of holding an empty
  // name.
  k.senToubunpu = 7;
  EXPECT_EQ(member::UniformPagesOfCase(1, false), (std::vector<std::string>{"InsToubunpuZennaga", "InsToubunpuZennaga"}));
}

// An edited set whose overhang shear is not 1/1 takes the Hari page with
// its fraction in both shear lines.
TEST_F(MemberForceCase, AnEditedOverhangShearFractionTakesTheHariPage) {
  // The coefficient table is global, so the set is copied here and put back before the first
  // check. If it were left changed, later tests would read 3/4 as the overhang shear.
  const MomentSendanSet kept = MomentSendanKeisuu[2];
  MomentSendanKeisuu[2].SendanBunsi[0] = 3;
  MomentSendanKeisuu[2].SendanBunbo[0] = 4;
  // The page choice and both builders must run while the edit is in place, as they read the
  // fraction from the table.
  const std::vector<std::string> pages = member::SpanPagesOfCase(1, 0);
  const auto hari = BySlot(member::MmtSdrOverhangTexts(member::Rendering::Word, member::BoltLayout(member::Rendering::Word, 1, 0), true));
  // The same layout is built with the last argument false to show that the flag, and not the
  // edited table, decides whether the shear fraction is filled in.
  const auto nasi = BySlot(member::MmtSdrOverhangTexts(member::Rendering::Word, member::BoltLayout(member::Rendering::Word, 1, 0), false));
  MomentSendanKeisuu[2] = kept;
  EXPECT_EQ(pages, (std::vector<std::string>{"InsMmtSdrSupan", "InsMmtSdrHari"}));
  EXPECT_EQ(hari.at(QStringLiteral("Label18")), " 3");
  EXPECT_EQ(hari.at(QStringLiteral("Label21")), " 4");
  EXPECT_EQ(nasi.count(QStringLiteral("Label18")), 0u);
}

// Two bolt rows: one span with its overhangs, the span centre and entry
// 1; the rock bolts whose overhang is left out stay on the span page.
TEST_F(MemberForceCase, TwoSupportsTakeTheOneSpanPage) {
  CDataHaiti& h = CurNori().DataHaiti();
  // Two supports are the count at which equal and unequal ends take different pages. Changing one
  // end from 0.5 to 0.7 below is enough to move from One to OneHari.
  h.ny = 2;
  h.lpc = 0.5;
  h.lpd = 0.5;
  EXPECT_EQ(member::SpanPagesOfCase(0, 0), (std::vector<std::string>{"InsMmtSdrOne", "InsMmtSdrNasi"}));
  h.lpd = 0.7;
  EXPECT_EQ(member::SpanPagesOfCase(0, 0), (std::vector<std::string>{"InsMmtSdrOneHari", "InsMmtSdrNasi"}));
  // The builder is called with the ends at 0.5 and 0.7, and its label still reads pc. Naming the
  // longer end first belongs to the OneHari page.
  const auto one = BySlot(member::MmtSdrOneTexts(member::Rendering::Printed, member::BoltLayout(member::Rendering::Printed, 0, 0)));
  EXPECT_EQ(Trimmed(one.at(QStringLiteral("Label14"))), std::to_string(MomentSendanKeisuu[2].MomentBunbo[1]));
  EXPECT_EQ(one.at(QStringLiteral("Lab1(2)")), "pc");
  CurNori().DataKajyu().IsRockNonHaridashi = kTrue;
  // Only the first page is compared, since the point is that the general span page replaces the
  // one-span page even though the count is still 2.
  EXPECT_EQ(member::SpanPagesOfCase(0, 0).front(), "InsMmtSdrSupan");
}

// Printed, a side other than 0 or 1 fills nothing; Word takes it as the
// horizontal frame.
TEST_F(MemberForceCase, AnOddSideFillsNothingPrintedAndTheHorizontalInWord) {
  // The printed builders return an empty set of texts for sides 2 and -1, so a caller gets no
  // slots and must not look one up.
  EXPECT_TRUE(member::MmtSdrSupanTexts(member::Rendering::Printed, member::BoltLayout(member::Rendering::Printed, 2, 0)).Empty());
  EXPECT_TRUE(member::ToubunpuZennagaTexts(member::Rendering::Printed, 2, 0).Empty());
  EXPECT_TRUE(member::ToubunpuPittiTexts(member::Rendering::Printed, -1, 0).Empty());
  // In Word the same side 2 must give the px label and the name of the horizontal frame.
  const auto word = BySlot(member::MmtSdrSupanTexts(member::Rendering::Word, member::BoltLayout(member::Rendering::Word, 2, 0)));
  EXPECT_EQ(word.at(QStringLiteral("Lab1(0)")), "px");
  EXPECT_EQ(BySlot(member::ToubunpuZennagaTexts(member::Rendering::Word, 2, 0)).at(QStringLiteral("Label3")), "横枠");
}

// A member on one support opens its chapter with the overhang page; below
// a span page the chapter line is empty and the section counts on.
TEST_F(MemberForceCase, TheOverhangPageOpensTheChapterOnlyWithOneSupport) {
  ChapterNo = 2;
  SectionNo = 1;
  // The member still has several supports here, so a span page is assumed to have opened the
  // chapter. The overhang page leaves chapter 2 as it is and moves the section from 1 to 2.
  const auto below = BySlot(member::MmtSdrOverhangTexts(member::Rendering::Printed, member::BoltLayout(member::Rendering::Printed, 0, 0), false));
  EXPECT_EQ(below.at(QStringLiteral("Label1")), "");
  EXPECT_EQ(below.at(QStringLiteral("Label9")), "2.2 張出し部");
  // With one support there is no span page, which the last check confirms. The overhang page must
  // therefore open chapter 3 and start at 3.1.
  CurNori().DataHaiti().ny = 1;
  const auto alone = BySlot(member::MmtSdrOverhangTexts(member::Rendering::Printed, member::BoltLayout(member::Rendering::Printed, 0, 0), false));
  EXPECT_EQ(alone.at(QStringLiteral("Label1")), "3 曲げモーメント・せん断力の算出(縦枠)");
  EXPECT_EQ(alone.at(QStringLiteral("Label9")), "3.1 張出し部");
  EXPECT_EQ(member::SpanPagesOfCase(0, 0), (std::vector<std::string>{"InsMmtSdrNasi"}));
}

// The design-load heading by case kind; none outside the rock-bolt and
// anchor cases, so no chapter is counted.
TEST_F(MemberForceCase, TheDesignLoadHeadingFollowsTheCaseKind) {
  EXPECT_EQ(BySlot(member::ToubunpuPtTexts(member::Rendering::Printed)).at(QStringLiteral("Label1")), "1 ロックボルトの設計荷重");
  // The builder reads the case kind from the current case number, so changing the number is enough
  // to go from rock bolt to anchor. The heading is the second one counted, hence the 2.
  CurNoriNo = 5;
  EXPECT_EQ(BySlot(member::ToubunpuPtTexts(member::Rendering::Word)).at(QStringLiteral("Label1")), "2 アンカーの設計荷重");
  CurNoriNo = 1;
  EXPECT_TRUE(member::ToubunpuPtTexts(member::Rendering::Word).Empty());
  // Two headings were built and the call for case 1 added none, so the counter must still be 2.
  EXPECT_EQ(ChapterNo, 2);
  // TearDown does not restore the case number, so the test returns it to the case that SetUp
  // prepared.
  CurNoriNo = 4;
}

// Below version 9 a writer opens its template and returns: nothing set,
// no heading counted.
TEST_F(MemberForceCase, AnOldEngineLeavesTheTemplateAndTheCountersAlone) {
  // The list mixes sections whose writers normally count a chapter or a section with some that
  // fill values. Each is run with argument 0.
  for (const char* section : {"InsToubunpuPt", "WrdToubunpuKajyuu", "InsToubunpuCross", "InsMmtSdrSupan", "InsMmtSdrNasi",
                              "InsCenterKusabiMmax", "InsMmtSdrHyou", "InsMmtSdrHyou2", "InsKusabiMmaxSmax", "InsMmaxOnly",
                              "InsKusabiMmaxOnly"}) {
    docout::WordPrintOut old;
    // The version is set before the document is started, so the writer finds 8 when it runs.
    old.Settings.engineVersion = 8;
    old.WordStart();
    // The counters are set again for each section, so a writer that advances them fails under its
    // own name and does not affect the next one.
    ChapterNo = 1;
    SectionNo = 1;
    const report::SectionEntry* entry = report::FindSection(section);
    ASSERT_NE(entry, nullptr) << section;
    entry->writer(old, 0);
    EXPECT_EQ(ChapterNo, 1) << section;
    EXPECT_EQ(SectionNo, 1) << section;
    // A filled placeholder disappears from the text. Finding each one of the template therefore
    // shows that the template was opened and that none was replaced.
    const std::string text = old.CurrentSection()->PlainText();
    for (const QString& p : report::WordPlaceholders(section))
      EXPECT_NE(text.find(p.toStdString()), std::string::npos) << section << " " << p.toStdString();
  }
}

// The moment-only page per slope part: its headings, the denominator by
// the span count, the larger moment of the part (the vertical one on a
// tie); no value prints blank, never a long number.
TEST_F(MemberForceCase, TheMomentOnlyPageReadsItsSlopePart) {
  CDataMmtSdr& m = CurNori().DataMmtSdr();
  CDataNoriwaku& n = CurNori().DataNoriwaku();
  // The horizontal moment is the larger one, so 5.10 is expected as the maximum. The span counts 2
  // and 3 select the denominators 8 and 9.
  m.TateM1 = 4.2;
  m.YokoM1 = 5.1;
  n.SpanY = 2;
  n.SpanX = 3;
  ChapterNo = 1;
  // Part 1 names the lower slope. The page opens chapter 2 and numbers three sections in it, of
  // which the last holds the maximum.
  auto lower = BySlot(member::MmaxOnlyTexts(member::Rendering::Word, 1));
  EXPECT_EQ(lower.at(QStringLiteral("L_Syo")), "2 曲げモーメントの算出(下位のり面)");
  EXPECT_EQ(lower.at(QStringLiteral("L_Setu3")), "2.3 最大曲げモーメント");
  EXPECT_EQ(lower.at(QStringLiteral("L_Bunbo(0)")), "8");
  EXPECT_EQ(lower.at(QStringLiteral("L_Bunbo(2)")), "9");
  EXPECT_EQ(lower.at(QStringLiteral("L_Mmax")), "  5.10");
  // Both moments are now equal, and the page must print the common value, 4.20.
  m.YokoM1 = 4.2;
  m.TateM1 = 4.2;
  EXPECT_EQ(BySlot(member::MmaxOnlyTexts(member::Rendering::Printed, 1)).at(QStringLiteral("L_Mmax")), "  4.20");
  CurNori().DataKajyu().Tate_w = kNoValue;
  n.ly = kNoValue;
  n.SpanY = kNoValueInt16;
  // Unset values are handled the same way in both renderings. The load and length slots must be
  // exactly empty here, unlike the five blanks of the span pages, while the denominator may hold
  // blanks.
  for (const member::Rendering rendering : {member::Rendering::Printed, member::Rendering::Word}) {
    const auto blank = BySlot(member::MmaxOnlyTexts(rendering, 0));
    EXPECT_EQ(blank.at(QStringLiteral("L_W(0)")), "");
    EXPECT_EQ(blank.at(QStringLiteral("L_ly(1)")), "");
    EXPECT_EQ(Trimmed(blank.at(QStringLiteral("L_Bunbo(1)"))), "");
  }
  // Another flag leaves the headings as the form has them.
  const auto other = BySlot(member::MmaxOnlyTexts(member::Rendering::Printed, 3));
  EXPECT_EQ(other.count(QStringLiteral("L_Syo")), 0u);
  // The upper slope part has its own moment fields. The larger of 3.0 and 3.5 must appear in the
  // table's cell for that part.
  CurNori().DataMmtSdr().TateM1_2 = 3.0;
  CurNori().DataMmtSdr().YokoM1_2 = 3.5;
  EXPECT_EQ(BySlot(member::MmaxOnlyHyouTexts(member::Rendering::Printed)).at(QStringLiteral("L_UeMmax")), "  3.50");
}

// Each template holds the placeholders its writer sets.
TEST(MemberForceTemplates, HoldThePlaceholdersTheirWritersSet) {
  // Turns a label number into its placeholder, so 17 becomes #L17#. Names that are not plain
  // numbers are passed as they are in the second list.
  auto labels = [](std::initializer_list<int> numbers, std::initializer_list<const char*> others = {}) {
    std::set<QString> out;
    for (int n : numbers) out.insert(QStringLiteral("#L%1#").arg(n));
    for (const char* o : others) out.insert(QString::fromLatin1(o));
    return out;
  };
  const std::set<QString> supan = labels({1, 9, 30, 31, 5, 14, 26, 27, 15, 16, 17, 18, 19, 20, 21, 12, 13, 25, 40, 41, 42, 43, 44, 45, 22, 23});
  // The one-span page has the placeholders of the general span page and two more, so its set is a
  // copy with those added.
  std::set<QString> one = supan;
  one.insert(QStringLiteral("#L32#"));
  one.insert(QStringLiteral("#L28#"));
  // When a template gains or loses a placeholder, its row here has to change with it.
  const std::pair<const char*, std::set<QString>> expected[] = {
      {"InsToubunpuPt", labels({1, 16})},
      {"WrdToubunpuKajyuu", labels({9, 10, 6, 12})},
      {"InsToubunpuPitti", labels({0, 1, 3, 11, 7})},
      {"InsToubunpuZennaga", labels({0, 1, 2, 3, 9, 7, 10})},
      {"InsToubunpuCross", labels({4, 7, 2, 6}, {"#LBunshi#"})},
      {"InsToubunpuCrossB", labels({4, 7, 1, 2, 6, 10}, {"#LBunshi#"})},
      {"InsToubunpuLine", labels({2, 4, 7, 15, 16, 18})},
      {"InsToubunpuLineHalf", labels({2, 4, 7, 15, 16, 18})},
      {"InsMmtSdrSupan", supan},
      {"InsMmtSdrOne", one},
      {"InsMmtSdrOneHari", labels({1, 9, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 28, 42, 45, 29, 43, 46, 41, 44, 47, 5, 14, 26,
                                   27, 15, 16, 18, 19, 20, 21, 12, 13, 17, 25, 50, 51, 52, 53, 54, 55, 22, 23})},
      {"InsMmtSdrNasi", labels({1, 9, 5, 14, 26, 27, 15, 30, 31, 16, 13, 17, 25, 12, 40, 41, 42, 43, 44, 45, 22, 23})},
      {"InsMmtSdrHari", labels({1, 9, 5, 14, 26, 27, 15, 30, 31, 16, 13, 17, 25, 18, 19, 20, 21, 12, 40, 41, 42, 43, 44, 45, 22, 23})},
      {"InsKusabiMmaxSmax", labels({1, 15, 8, 9, 10, 12})},
      {"InsEnkoMmaxSmax", labels({1, 16, 8, 9, 10, 12, 15})},
      {"InsCenterKusabiMmax", labels({1, 16, 21, 22, 23, 8, 9, 10})},
      {"InsCenterKusabiSmax", labels({12, 24, 15})},
      {"InsMmtSdrHyou", labels({1, 30, 32, 4, 5, 6, 7, 11, 12, 13, 14})},
      {"InsMmtSdrHyou2", labels({1, 24, 25, 26, 27, 31, 32, 33, 34, 4, 5, 6, 7, 11, 12, 13, 14},
                                {"#L3_7#", "#L3_5#", "#L3_0#", "#L3_2#"})},
      {"InsMmaxSmax", labels({17, 25})},
      {"InsMmaxSmax2", labels({17, 25, 7, 5})},
      {"InsMmaxOnly", labels({}, {"#L_Syo#", "#L_Setu1#", "#L_Setu2#", "#L_Setu3#", "#L_TateSoeji#", "#L_YokoSoeji#", "#L_Bunbo1#",
                                   "#L_Bunbo2#", "#L_w#", "#L_Ly#", "#L_TateMmax#", "#L_YokoMmax#", "#L_Mmax#"})},
      {"InsMmaxOnlyHyou", labels({}, {"#L_Syo#", "#L_UeMmax#", "#L_ShitaMmax#", "#L_Mmax#"})},
      {"InsKusabiMmaxOnly", labels({1, 8, 9, 10, 11})},
      {"InsEnkoMmaxOnly", labels({1, 8, 9, 10, 11})},
  };
  // The lists are compared as sets, so neither order nor repetition in the template matters. Both
  // a missing and an additional placeholder fail.
  for (const auto& [section, placeholders] : expected) {
    const std::vector<QString> got = report::WordPlaceholders(section);
    EXPECT_EQ(std::set<QString>(got.begin(), got.end()), placeholders) << section;
  }
  // A name that begins with Wrd is kept, while one that begins with Ins has that prefix replaced
  // by Wrd. Both get the .doc ending.
  EXPECT_EQ(report::WordTemplateOf("WrdToubunpuKajyuu"), "WrdToubunpuKajyuu.doc");
  EXPECT_EQ(report::WordTemplateOf("InsMmtSdrOneHari"), "WrdMmtSdrOneHari.doc");
}

}  // namespace

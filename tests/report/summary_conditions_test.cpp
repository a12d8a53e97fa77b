// The summary chapter's conditions tables: the placeholders each template
// holds, the values each table prints and writes for the sample cases
// through the harness, how the two renderings differ, the slope part, the
// edge cases of the stored data, and the room each form leaves below it.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/harness/case_run.h"
#include "report/harness/render.h"
#include "report/print/engine/form.h"
#include "report/report_registration.h"
#include "report/sections/compiled_forms.h"
#include "report/sections/compiler/section_layout.h"
#include "report/sections/registry.h"
#include "report/sections/section_texts.h"
#include "report/summary/frame_layout_tables.h"
#include "report/summary/section_weight_tables.h"
#include "shell/app_paths.h"
#include "shell/document_file.h"
#include "tests/report/report_test_util.h"

namespace {

// The macro has to expand to a string literal, since it is joined to the next literal at compile
// time. The trailing slash lets a sample's file name be appended directly.
const std::string kSamples = TARVO_TEST_DATA_DIR "/samples/";
const char* const kSprayed = "method0-sprayed-frame.tv5";
const char* const kTrapezoid = "method4-trapezoid-frame.tv5";
const char* const kRT = "method5-rt-frame.tv5";

// Turns each number into a numbered placeholder, so 17 becomes #L17#, and adds the names in
// `others` as they stand. Names such as #L4_3# and #L0_0# go in that way because the numeric form
// cannot make them. The result is a set, so the order of the arguments and repeated numbers do not
// matter.
std::set<QString> Labels(std::initializer_list<int> numbers, std::initializer_list<const char*> others = {}) {
  std::set<QString> out;
  for (int n : numbers) out.insert(QStringLiteral("#L%1#").arg(n));
  for (const char* o : others) out.insert(QString::fromLatin1(o));
  return out;
}

// Sets are compared for equality, so the test fails both when a template loses a placeholder and
// when it gains one. Adding a row to a template means adding its number here as well.
TEST(SummaryTemplates, HoldThePlaceholdersTheirWritersSet) {
  const std::initializer_list<const char*> symbols = {"#L4_3#", "#L4_23#", "#L4_24#", "#L4_26#", "#L4_27#"};
  const std::initializer_list<const char*> site = {"#L0_0#", "#L0_1#", "#L0_2#"};
  // The numbers and symbols shared by the outline tables. The larger sets below are copies of this
  // one with insertions, so a change here also reaches `limitState` and `heiyou2`.
  const std::set<QString> outline = Labels({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 31, 32, 33, 34, 36, 37, 38, 39, 70, 71, 72, 73, 74, 75}, symbols);
  // Adds #L41# and #L42# to the outline. InsHyouRockRT is matched against the plain outline
  // instead, in step with the later check that its texts have no Lab41 slot.
  std::set<QString> limitState = outline;
  limitState.insert(QStringLiteral("#L41#"));
  limitState.insert(QStringLiteral("#L42#"));
  // Builds on the limit-state set with the two count captions, 35 and 40, and the numbers 11 to 30
  // that the limit-state tables do not hold.
  std::set<QString> heiyou2 = limitState;
  for (const QString& p : Labels({35, 40, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}))
    heiyou2.insert(p);
  // Listed in full rather than derived, because it is not a superset of the others: it has no 20
  // or 29, none of the L4_ symbols and none of 70 to 75, but it does hold the three site
  // placeholders.
  std::set<QString> heiyou = Labels({1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 31, 32, 33, 34, 36, 37, 38, 39, 41, 42, 35, 40,
                                     11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28, 30},
                                    site);
  // The numbers stop at 30, so this table has none of the placeholders from 31 up that the
  // combined tables hold.
  const std::set<QString> houkai = Labels({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                                           25, 26, 27, 28, 29, 30},
                                          site);
  struct Expected {
    const char* section;
    const char* file;
    std::set<QString> placeholders;
  };
  const Expected expected[] = {
      {"InsHeiyouHyouDai", "WrdHeiyouHyouDai.doc", Labels({}, site)},
      {"InsHyouFrame", "WrdHyouFrame.doc", Labels({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})},
      {"InsHyouFrameRT", "WrdHyouFrameRT.doc", Labels({1, 2})},
      {"InsHyouWakudanmen", "WrdHyouWakudanmen.doc", Labels({11, 12, 13, 14, 15, 16})},
      {"InsHyouWakudanmenRT", "WrdHyouWakudanmenRT.doc", Labels({11, 12, 13, 14, 15, 16, 17})},
      {"InsHyouJyuryo1", "WrdHyouJyuryo1.doc", Labels({17, 18, 19, 26, 27, 28})},
      {"InsHyouJyuryo2", "WrdHyouJyuryo2.doc", Labels({20, 29, 17, 18, 19, 26, 27, 28})},
      {"InsHyouAnc", "WrdHyouAnc.doc", limitState},
      {"InsHyouRock", "WrdHyouRock.doc", limitState},
      {"InsHyouRockRT", "WrdHyouRockRT.doc", outline},
      {"InsHeiyouHyou2", "WrdHeiyouHyou2.doc", heiyou2},
      {"InsHeiyouHyou", "WrdHeiyouHyou.doc", heiyou},
      {"InsHoukaiHyou", "WrdHoukaiHyou.doc", houkai},
  };
  for (const Expected& e : expected) {
    // The list is turned into a set before the comparison, so a placeholder that occurs twice in a
    // template counts once and its position is not checked.
    const std::vector<QString> got = report::WordPlaceholders(e.section);
    EXPECT_EQ(std::set<QString>(got.begin(), got.end()), e.placeholders) << e.section;
    EXPECT_EQ(report::WordTemplateOf(e.section), e.file);
    // Checks the reverse lookup as well, so section and template file must map to each other in
    // both directions. Two sections sharing one file could not both pass.
    EXPECT_EQ(report::SectionOfWordTemplate(e.file), e.section);
  }
}

// Each form within the room its sequencer leaves: the limit-state tables
// stand one below the other at fixed offsets; the allowable-stress tables,
// drawn at the page's top of about 1000, leave the page below 9100 or
// 10100 to the result tables.
TEST(SummaryTemplates, EachFormStaysWithinTheRoomLeftBelowIt) {
  // Heights in form units. The last three are written as a difference, the limit on the page minus
  // the top at which the table is drawn: 9100 - 1000 leaves 8100. If a sequencer's offsets change,
  // the matching number here has to change too.
  const std::map<QString, int> room = {
      {QStringLiteral("InsHyouAnc"), 3940},        {QStringLiteral("InsHyouRock"), 3940},
      {QStringLiteral("InsHyouRockRT"), 3650},     {QStringLiteral("InsHyouFrame"), 3640},
      {QStringLiteral("InsHyouFrameRT"), 1250},    {QStringLiteral("InsHyouWakudanmen"), 1200},
      {QStringLiteral("InsHyouWakudanmenRT"), 1500}, {QStringLiteral("InsHyouJyuryo1"), 900},
      {QStringLiteral("InsHyouJyuryo2"), 1200},    {QStringLiteral("InsHeiyouHyou2"), 9100 - 1000},
      {QStringLiteral("InsHeiyouHyou"), 10100 - 1000}, {QStringLiteral("InsHoukaiHyou"), 10100 - 1000}};
  // Records which of the listed forms the model really contained. Without it, a renamed or dropped
  // form would be passed over in the loop and its limits would go unchecked.
  std::set<QString> seen;
  for (const sections::PrintModel& m : sections::ReadModelText(report::CompiledModelText())) {
    const auto r = room.find(m.name);
    // The compiled model also holds forms that have no entry in `room`; those are skipped.
    if (r == room.end()) continue;
    seen.insert(m.name);
    int bottom = 0;
    // For a line, `height` is read as the vertical position of its other end, not as an extent. A
    // line with top 200 and height 900 therefore ends at 900, while another control with the same
    // numbers ends at 1100. Taking the larger of the two ends also covers a line stored from
    // bottom to top.
    for (const sections::ModelControl& c : m.controls)
      bottom = std::max(bottom, c.kind == sections::ModelControl::Kind::Line ? std::max(c.top, c.height) : c.top + c.height);
    // The upper limit is inclusive. The lower one that follows is worked out in integers,
    // multiplying first: for 1250 it is 3750 / 4, cut to 937.
    EXPECT_LE(bottom, r->second) << m.name.toStdString();
    // Most of the room is used: a table that lost its rows shows here.
    EXPECT_GE(bottom, r->second * 3 / 4) << m.name.toStdString();
  }
  EXPECT_EQ(seen.size(), room.size());
}

// Kind 1 and 2 fill their own form; any other kind fills none.
TEST(SummaryFillers, AUnitWeightKindOtherThanOneOrTwoFillsNothing) {
  harness::StartAsProgram();
  // OpenDocument returns a nonzero value on success. The fillers below depend on the opened
  // document, so the test stops here if it fails.
  ASSERT_NE(FileModule::OpenDocument(kSamples + kSprayed), 0);
  // The fillers take no case number. They work on the case selected through this global, so it has
  // to be set before the first Prn call.
  CurNoriNo = 4;
  shell::SetProgramFolder(QStringLiteral(TARVO_PROGRAM_DIR));
  report::RegisterCompiledForms();
  // Kind 3 has to be tried before kind 2. The forms keep their captions between Load calls, so
  // after kind 2 the InsHyouJyuryo2 caption would already be filled and the empty check would
  // fail.
  PrintModule::PrnHyouJyuryo(3);
  EXPECT_EQ(report::Load(QStringLiteral("InsHyouJyuryo1"))->Item(u"Lab17").Caption, QString());
  EXPECT_EQ(report::Load(QStringLiteral("InsHyouJyuryo2"))->Item(u"Lab17").Caption, QString());
  PrintModule::PrnHyouJyuryo(2);
  // The number is right-aligned to eight characters with one decimal: four blanks followed by
  // 22.0. The next check shows that kind 2 left the other kind's form untouched.
  EXPECT_EQ(report::Load(QStringLiteral("InsHyouJyuryo2"))->Item(u"Lab17").Caption, QStringLiteral("    22.0"));
  EXPECT_EQ(report::Load(QStringLiteral("InsHyouJyuryo1"))->Item(u"Lab17").Caption, QString());
  // Every ℓ of a filled form carries the picture.
  PrintModule::PrnHeiyouHyou2(0);
  // Elements returns the controls that share this name. The count is checked first, because the
  // loop over them would also pass on an empty list.
  const std::vector<report::FormControl*> ells = report::Load(QStringLiteral("InsHeiyouHyou2"))->Elements(u"Pic_l");
  EXPECT_EQ(ells.size(), 12u);
  for (const report::FormControl* c : ells) EXPECT_TRUE(c->Picture);
  // Loaded forms keep what was written to them, so they are dropped before the program state ends;
  // a later test could otherwise find captions filled here.
  report::UnloadAll();
  harness::EndProgram();
}

// Ends each line with a newline, the last one included, and gives an empty string for an empty
// list. Comparing the joined text makes a failure show the whole listing instead of one line.
std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

using Values = std::vector<std::pair<const char*, const char*>>;

// Crafts stored fields before the result stages run, so the stages work with the changed values.
// The second list, left empty here, is for changes made after those stages.
harness::Crafting Set(std::vector<std::pair<std::string, std::string>> before) { return {std::move(before), {}, -1}; }

// One section of a sample case rendered alone; its listing by placeholder.
class SummarySections : public testing::Test {
 protected:
  // Runs once, before the first test of the suite, so the reports are registered by the time
  // Render is first called.
  static void SetUpTestSuite() { report::RegisterReports(); }

  using Rendered = report_test::Rendered;

  // Renders one section of one case. The defaults serve a section that takes no argument and a
  // case left as stored.
  Rendered Render(harness::Rendering rendering, const std::string& sample, int16_t caseNo, const std::string& section,
                  std::optional<int32_t> argument = {}, const harness::Crafting& crafting = {}) {
    harness::RenderRequest r = report_test::SectionRequest(dir_, rendering, kSamples + sample, caseNo, section, crafting);
    // SectionRequest is not given the argument, so it is set on the finished request. An empty
    // optional means that no argument is passed, which is not the same as part 0.
    r.argument = argument;
    return report_test::RenderSection(r);
  }

  // The section shows these values printed and in Word.
  void ExpectInBoth(const std::string& what, const std::string& sample, int16_t caseNo, const std::string& section,
                    std::optional<int32_t> argument, const harness::Crafting& crafting, const Values& values) {
    for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
      // The trace names the row and the rendering, since the assertions below are shared by many
      // rows and would not tell them apart.
      SCOPED_TRACE(what + (rendering == harness::Rendering::Word ? " word" : " printed"));
      const Rendered r = Render(rendering, sample, caseNo, section, argument, crafting);
      // An ASSERT returns from this helper only. A failed printed rendering skips the Word
      // rendering of the same row, but the caller still goes on to its next row.
      ASSERT_EQ(r.result.status, 0) << r.result.message;
      for (const auto& [placeholder, value] : values) {
        // Checks for the placeholder before `at`, which would throw if the key were absent, and
        // prints the full listing so that the maintainer sees what was written instead.
        ASSERT_TRUE(r.values.count(placeholder)) << placeholder << "\n" << Joined(r.result.fields);
        EXPECT_EQ(r.values.at(placeholder), value) << placeholder;
      }
    }
  }

  // The test framework makes a new fixture for each test, so the renderings of one test share this
  // folder, and it is removed with its contents when the test ends.
  QTemporaryDir dir_;
};

// The stored inputs of the sample cases as tv5dump lists them, in the
// tables' formats.
TEST_F(SummarySections, ShowTheStoredInputsOfTheSampleCases) {
  struct Case {
    const char* sample;
    int16_t caseNo;
    const char* section;
    // The slope part for the sections that take one: 0 for a single slope, 1 for the lower and 2
    // for the upper slope. Empty for the others.
    std::optional<int32_t> argument;
    // Only the placeholders listed here are checked; a row may leave out the rest of its table.
    Values values;
  };
  // Shared by the rows of cases 0 and 1. Counts are right-aligned to six characters and lengths to
  // ten with three decimals, so the blanks belong to the expected value: 2.000 has five before it,
  // 11.000 has four.
  const Values firstLayout = {{"#L1#", "     5"}, {"#L2#", "     2.000"}, {"#L3#", "     0.500"}, {"#L5#", "    11.000"},
                              {"#L6#", "     6"}, {"#L7#", "     2.000"}, {"#L10#", "    13.000"}};
  // A weight that does not apply shows the dash and an empty name, as #L20# and #L29# do in case
  // 0, while case 3 shows 18.0 and a name. Parts 1 and 2 of one case are told apart by their
  // numbers: in case 12 of the sprayed sample #L1# is 5 for the lower slope and 3 for the upper,
  // so reading the wrong layout fails.
  const Case cases[] = {
      {kSprayed, 0, "InsHeiyouHyouDai", {}, {{"#L0_0#", "県道0号線 のり面対策"}, {"#L0_1#", "No.10+5.0"}, {"#L0_2#", "工法 0"}}},
      {kSprayed, 3, "InsHeiyouHyouDai", {}, {{"#L0_0#", "県道3号線 のり面対策"}, {"#L0_1#", "No.13+5.0"}}},
      {kSprayed, 0, "InsHoukaiHyou", {}, {{"#L1#", "     5"}, {"#L20#", "     ―"}, {"#L29#", ""}, {"#L17#", "    22.0"},
                                          {"#L26#", "（モルタル）"}, {"#L27#", "（植生土）"}, {"#L19#", "     ―"}, {"#L28#", ""},
                                          {"#L21#", "    18"}, {"#L22#", "     6.0"}, {"#L23#", "     0.36"},
                                          {"#L24#", "     1.2"}, {"#L25#", "   180"}}},
      {kSprayed, 3, "InsHoukaiHyou", {}, {{"#L20#", "    18.0"}, {"#L29#", "（礫混じり土）"}, {"#L11#", "   300"}, {"#L13#", "   220"}}},
      {kSprayed, 0, "InsHyouFrame", {}, firstLayout},
      {kSprayed, 1, "InsHyouFrame", {}, firstLayout},
      {kSprayed, 4, "InsHyouFrame", {}, {{"#L8#", "     0.500"}, {"#L9#", "     0.500"}}},
      {kSprayed, 1, "InsHyouWakudanmen", {}, {{"#L11#", "   300"}, {"#L12#", "   300"}, {"#L13#", "   220"}, {"#L16#", "   220"}}},
      {kSprayed, 0, "InsHyouJyuryo1", {}, {{"#L17#", "    22.0"}, {"#L26#", "(モルタル)"}, {"#L18#", "    16.0"}, {"#L19#", "     ―"}}},
      {kSprayed, 4, "InsHyouJyuryo2", {}, {{"#L20#", "    18.0"}, {"#L29#", "(礫混じり土)"}, {"#L27#", "(植生土)"}}},
      {kRT, 1, "InsHyouFrameRT", {}, {{"#L1#", "     2.000"}, {"#L2#", "     2.000"}}},
      {kRT, 1, "InsHyouWakudanmenRT", {}, {{"#L11#", "  RTⅣ型"}, {"#L12#", "   200"}, {"#L13#", "   500"}, {"#L14#", "   350"},
                                          {"#L15#", "   220"}, {"#L16#", "   250"}, {"#L17#", "   205"}}},
      {kSprayed, 4, "InsHyouRock", 0, {{"#L71#", "y"}, {"#L72#", "c"}, {"#L4_26#", "pb"}, {"#L1#", "     5"}, {"#L31#", "     6"},
                                        {"#L36#", "     7"}, {"#L37#", "     2.000"}, {"#L41#", "枠なし"}}},
      // The upper slope from the second layout, the horizontal rows from the first.
      {kSprayed, 13, "InsHyouRock", 2, {{"#L70#", "上位のり面計算条件"}, {"#L1#", "     3"}, {"#L5#", "     7.000"}, {"#L31#", "     4"},
                                        {"#L36#", "     7"}, {"#L10#", "    13.000"}, {"#L4_3#", "y2"}}},
      {kTrapezoid, 13, "InsHyouRock", 1, {{"#L70#", "下位のり面計算条件"}, {"#L1#", "     5"}, {"#L5#", "    11.000"}, {"#L31#", "     6"},
                                          {"#L4_24#", "a1"}}},
      {kSprayed, 5, "InsHyouAnc", 0, {{"#L1#", "     5"}, {"#L2#", "     2.000"}, {"#L42#", "枠なし"}}},
      {kSprayed, 12, "InsHyouAnc", 2, {{"#L70#", "上位のり面計算条件"}, {"#L1#", "     3"}, {"#L31#", "     4"}, {"#L75#", "pd2"}}},
      {kSprayed, 12, "InsHyouAnc", 1, {{"#L1#", "     5"}, {"#L5#", "    11.000"}, {"#L73#", "pc1"}}},
      {kSprayed, 4, "InsHeiyouHyou2", 0, {{"#L35#", "ロックボルト数"}, {"#L40#", "ロックボルト数"}, {"#L20#", "    18.0"},
                                           {"#L29#", "(礫混じり土)"}, {"#L26#", "(モルタル)"}, {"#L23#", "     0.36"}}},
      {kTrapezoid, 13, "InsHeiyouHyou2", 2, {{"#L70#", "上位のり面計算条件"}, {"#L1#", "     3"}, {"#L31#", "     4"}, {"#L36#", "     7"}}},
      {kTrapezoid, 4, "InsHeiyouHyou2", 0, {{"#L1#", "     5"}, {"#L31#", "     6"}}},
      {kSprayed, 15, "InsHeiyouHyou", {}, {{"#L35#", "ロックボルト数"}, {"#L40#", "ロックボルト数"}, {"#L6#", "     6"}, {"#L17#", "    22.0"}}},
      {kSprayed, 16, "InsHeiyouHyou", {}, {{"#L0_0#", "県道16号線 のり面対策"}, {"#L35#", "アンカー数"}, {"#L40#", "アンカー数"}}},
  };
  for (const Case& c : cases)
    ExpectInBoth(std::string(c.sample) + " case " + std::to_string(c.caseNo) + " " + c.section, c.sample, c.caseNo, c.section,
                 c.argument, {}, c.values);
}

// The Word listing is the printed listing but for the paired rows: the
// horizontal span count aligned to 3, the material as stored, the single
// slope's heading with single blanks, and lx 0 written where the printed
// table shows the dash.
TEST_F(SummarySections, BothRenderingsDifferOnlyInThePairedRows) {
  struct Case {
    const char* sample;
    int16_t caseNo;
    const char* section;
    std::optional<int32_t> argument;
    harness::Crafting crafting;
    // An empty map claims that both listings are identical. A difference that is not listed fails
    // the final comparison, and a listed one that does not occur fails too.
    std::map<std::string, std::string> wordOnly;  // placeholder -> Word's text where it differs
  };
  // The printed table aligns this text to 15 characters, putting eleven blanks before its four, so
  // the stored text alone is what tells Word's version apart.
  const std::string material = "モルタル";
  // Set before the result stages, unlike the RT frame's values below. It is used for the two
  // frame-only tables, whose #L7# is the paired row.
  const harness::Crafting lx0 = Set({{"CDataNoriwaku/lx", "0"}});
  // After the result stages, which count the RT frame's spans themselves.
  const harness::Crafting rtFlat{{}, {{"CDataNoriwaku/lx", "0"}, {"CDataNoriwaku/SpanY", "0"}}, -1};
  // In the RT row both spans are flattened, and Word still writes the stored 2.000 for #L1# and
  // 0.000 for #L2#; the printed texts have to be different ones. The loops below add further rows
  // to this list.
  std::vector<Case> cases = {
      {kSprayed, 0, "InsHeiyouHyouDai", {}, {}, {}},
      {kSprayed, 3, "InsHeiyouHyouDai", {}, {}, {}},
      {kSprayed, 3, "InsHoukaiHyou", {}, {}, {{"#L30#", material}}},
      {kSprayed, 0, "InsHoukaiHyou", {}, lx0, {{"#L30#", material}, {"#L7#", "     0.000"}}},
      {kSprayed, 1, "InsHyouFrame", {}, lx0, {{"#L7#", "     0.000"}}},
      {kRT, 1, "InsHyouFrameRT", {}, rtFlat, {{"#L1#", "     2.000"}, {"#L2#", "     0.000"}}},
      {kRT, 1, "InsHyouWakudanmenRT", {}, {}, {}},
      {kSprayed, 5, "InsHyouAnc", 0, {}, {{"#L6#", "  6"}, {"#L70#", "計　算　条　件"}}},
      {kSprayed, 12, "InsHyouAnc", 1, {}, {{"#L6#", "  6"}}},
      {kSprayed, 15, "InsHeiyouHyou", {}, {}, {{"#L30#", material}}},
      {kSprayed, 16, "InsHeiyouHyou", {}, {}, {{"#L30#", material}}},
  };
  // The frame-only cases' tables in cases 0, 1 and 4; the rock-bolt tables
  // of both samples' case 4 and the two slopes of case 13; the anchor table
  // of case 5 and the two slopes of case 12.
  for (const int16_t caseNo : {0, 1, 4})
    for (const char* section : {"InsHyouFrame", "InsHyouWakudanmen", "InsHyouJyuryo1", "InsHyouJyuryo2"})
      cases.push_back({kSprayed, caseNo, section, {}, {}, {}});
  // Pairs of case number and slope part. Case 4 has a single slope and is drawn with part 0; case
  // 13 has two and is drawn once for each. Two samples, three pairs and two sections give twelve
  // rows.
  const std::pair<int16_t, int32_t> rockParts[] = {{4, 0}, {13, 2}, {13, 1}};
  for (const char* sample : {kSprayed, kTrapezoid})
    for (const auto& [caseNo, part] : rockParts) {
      // Both tables hold the span count, which Word aligns to three characters instead of six.
      // Only the allowable-stress table holds the material, so #L30# in the limit-state map would
      // never be met and would fail the count check.
      std::map<std::string, std::string> limitState = {{"#L6#", "  6"}}, allowable = {{"#L6#", "  6"}, {"#L30#", material}};
      // Only the single slope's heading differs. The headings of parts 1 and 2 are the same in
      // both renderings, so listing #L70# for them would fail the check that the texts differ.
      if (part == 0) limitState["#L70#"] = allowable["#L70#"] = "計　算　条　件";
      cases.push_back({sample, caseNo, "InsHyouRock", part, {}, limitState});
      cases.push_back({sample, caseNo, "InsHeiyouHyou2", part, {}, allowable});
    }
  cases.push_back({kSprayed, 12, "InsHyouAnc", 2, {}, {{"#L6#", "  6"}}});
  cases.push_back({kSprayed, 12, "InsHeiyouHyou2", 1, {}, {{"#L6#", "  6"}, {"#L30#", material}}});
  for (const Case& c : cases) {
    // The -1 only labels a row without an argument in the trace; the renderings receive the
    // optional itself.
    SCOPED_TRACE(testing::Message() << c.sample << " case " << c.caseNo << " " << c.section << " " << c.argument.value_or(-1));
    const Rendered printed = Render(harness::Rendering::Printed, c.sample, c.caseNo, c.section, c.argument, c.crafting);
    const Rendered word = Render(harness::Rendering::Word, c.sample, c.caseNo, c.section, c.argument, c.crafting);
    ASSERT_EQ(printed.result.status, 0) << printed.result.message;
    ASSERT_EQ(word.result.status, 0) << word.result.message;
    // A Word line carrying either mark fails by itself, before the comparison, so the message
    // points straight at the placeholder concerned.
    for (const std::string& line : word.result.fields) {
      EXPECT_EQ(line.find(" unset"), std::string::npos) << line;
      EXPECT_EQ(line.find("(not in the template)"), std::string::npos) << line;
    }
    // A listing line reads as the section's listing name, a blank, the placeholder, an equals sign
    // between blanks, and the text. This prefix with its trailing blank is what gets cut off to
    // reach the placeholder.
    const std::string key = harness::ListingName(c.section) + " ";
    // A copy of the printed listing that is patched line by line into what Word should show.
    std::vector<std::string> expected = printed.result.fields;
    std::set<std::string> differing;
    for (std::string& line : expected) {
      // The search starts at the equals sign, because the placeholder before it contains # itself.
      // A # in the printed text would be a placeholder that no value replaced.
      EXPECT_EQ(line.find('#', line.find(" = ")), std::string::npos) << line;
      // Takes the part between the prefix and the equals sign. With a prefix of 12 characters and
      // #L6#, the separator starts at 16, so four characters are taken from position 12.
      const std::string placeholder = line.substr(key.size(), line.find(" = ") - key.size());
      const auto w = c.wordOnly.find(placeholder);
      if (w == c.wordOnly.end()) continue;
      // Guards against a stale entry: if the two renderings come to agree on this text, the row
      // fails until the entry is removed from `wordOnly`.
      EXPECT_NE(line, key + placeholder + " = " + w->second) << "the renderings should differ here";
      line = key + placeholder + " = " + w->second;
      differing.insert(placeholder);
    }
    // Catches an entry whose placeholder the printed listing does not hold. The loop would never
    // reach it, so nothing else would report it.
    EXPECT_EQ(differing.size(), c.wordOnly.size());
    // Compares the whole text, so the order and the number of the lines have to agree as well as
    // the values.
    EXPECT_EQ(Joined(word.result.fields), Joined(expected));
  }
}

// The slope part's heading, subscripts and layout, and the stored data's
// edge cases, crafted; the same texts in both renderings.
TEST_F(SummarySections, TheSlopePartAndTheEdgeCasesOfTheData) {
  struct Case {
    // Used as the trace label, so a failure names the edge case and not only the sample and
    // section.
    const char* what;
    const char* sample;
    int16_t caseNo;
    const char* section;
    std::optional<int32_t> argument;
    // Fields are addressed by record and field name. Most rows change them before the result
    // stages; the RT frame's index is cleared after them, so that the stages still run with the
    // stored index.
    harness::Crafting crafting;
    Values values;
  };
  // Two layouts told apart: the upper slope's vertical rows, the first
  // layout's horizontal ones.
  const harness::Crafting twoLayouts =
      Set({{"CDataNoriwaku/SpanY2", "4"}, {"CDataNoriwaku/ly2", "1.5"}, {"CDataNoriwaku/lc2", "0.25"}, {"CDataNoriwaku/ld2", "0.35"},
           {"CDataNoriwaku/TotalLy2", "6.6"}, {"CDataHaiti/ny2", "3"}, {"CDataHaiti/lpy2", "1.75"}, {"CDataHaiti/lpc2", "0.45"},
           {"CDataHaiti/lpd2", "0.55"}, {"CDataNoriwaku/lx", "2.25"}, {"CDataHaiti/lpx", "2.5"}});
  // Mirrors the crafted fields: SpanY2 4 becomes #L1#, ly2 1.5 becomes #L2# and so on. The crafted
  // total agrees with its parts, 4 x 1.500 + 0.250 + 0.350 = 6.600. #L7# and #L37# come from lx
  // and lpx, which have no second-layout field here.
  const Values upper = {{"#L70#", "上位のり面計算条件"}, {"#L71#", "y2"}, {"#L72#", "c2"}, {"#L73#", "pc2"}, {"#L74#", "d2"},
                        {"#L75#", "pd2"}, {"#L4_3#", "y2"}, {"#L4_23#", "b2"}, {"#L4_24#", "a2"}, {"#L4_26#", "pb2"},
                        {"#L4_27#", "pa2"}, {"#L1#", "     4"}, {"#L2#", "     1.500"}, {"#L3#", "     0.250"},
                        {"#L4#", "     0.350"}, {"#L5#", "     6.600"}, {"#L31#", "     3"}, {"#L32#", "     1.750"},
                        {"#L33#", "     0.450"}, {"#L34#", "     0.550"}, {"#L7#", "     2.250"}, {"#L37#", "     2.500"}};
  // In these rows -1e308 marks an unset real and -32768 an unset count. An unset overhang shows
  // the dash, an unset total or count only blanks, and a stored 0 overhang 0.000. A weight switch
  // of 0 hides both weight and name; 2 shows the weight without its name; 1 shows both, and an
  // empty name gets no brackets. The frame-only table shows the frame's weight and name even with
  // switch 0. A # in a site text stays as typed.
  const Case cases[] = {
      {"upper slope, rock bolt", kSprayed, 13, "InsHyouRock", 2, twoLayouts, upper},
      {"upper slope, anchor", kSprayed, 12, "InsHyouAnc", 2, twoLayouts, upper},
      {"upper slope, allowable stress", kSprayed, 13, "InsHeiyouHyou2", 2, twoLayouts, upper},
      {"a part past 2 is the upper slope", kSprayed, 13, "InsHeiyouHyou2", 7, twoLayouts, upper},
      {"lower slope keeps the first layout", kSprayed, 13, "InsHyouRock", 1, twoLayouts,
       {{"#L71#", "y1"}, {"#L1#", "     5"}, {"#L5#", "    11.000"}, {"#L31#", "     6"}, {"#L7#", "     2.250"}}},
      {"no vertical span, one bolt row", kSprayed, 4, "InsHyouRock", 0,
       Set({{"CDataNoriwaku/SpanY", "0"}, {"CDataHaiti/ny", "1"}}), {{"#L1#", "     0"}, {"#L2#", "     ―"}, {"#L31#", "     1"}, {"#L32#", "     ―"}}},
      {"no vertical span, frame only", kSprayed, 1, "InsHoukaiHyou", {}, Set({{"CDataNoriwaku/SpanY", "0"}}),
       {{"#L1#", "     0"}, {"#L2#", "     ―"}}},
      {"unset overhang and total", kSprayed, 4, "InsHeiyouHyou2", 0,
       Set({{"CDataNoriwaku/lc", "-1e308"}, {"CDataNoriwaku/totalLy", "-1e308"}, {"CDataHaiti/lpb", "-1e308"}}),
       {{"#L3#", "     ―"}, {"#L5#", "     "}, {"#L39#", "     ―"}}},
      {"unset overhangs, frame only", kSprayed, 1, "InsHyouFrame", {},
       Set({{"CDataNoriwaku/lc", "-1e308"}, {"CDataNoriwaku/ld", "-1e308"}, {"CDataNoriwaku/la", "-1e308"}, {"CDataNoriwaku/lb", "0"}}),
       {{"#L3#", "     ―"}, {"#L4#", "     ―"}, {"#L8#", "     ―"}, {"#L9#", "     0.000"}}},
      {"lx 0 in a combined table", kSprayed, 4, "InsHyouRock", 0, Set({{"CDataNoriwaku/lx", "0"}}), {{"#L7#", "     0.000"}}},
      {"unset lx", kSprayed, 5, "InsHyouAnc", 0, Set({{"CDataNoriwaku/lx", "-1e308"}}), {{"#L7#", "     "}}},
      {"unset counts", kSprayed, 4, "InsHeiyouHyou2", 0, Set({{"CDataNoriwaku/SpanX", "-32768"}, {"CDataHaiti/nx", "-32768"}}),
       {{"#L36#", "     "}}},
      {"unset span count, frame only", kSprayed, 1, "InsHyouFrame", {}, Set({{"CDataNoriwaku/SpanX", "-32768"}}), {{"#L6#", "     "}}},
      {"weights: flag 1 without a name, flag 0 with one", kSprayed, 4, "InsHyouJyuryo2", {},
       Set({{"CDataJyuuryo/WakuName", ""}, {"CDataJyuuryo/senTume", "0"}, {"CDataJyuuryo/TumeName", "砂"}, {"CDataJyuuryo/senYuki", "2"},
            {"CDataJyuuryo/YukiW", "3"}, {"CDataJyuuryo/YukiName", "雪"}}),
       {{"#L17#", "    22.0"}, {"#L26#", ""}, {"#L18#", "     ―"}, {"#L27#", ""}, {"#L19#", "     3.0"}, {"#L28#", ""}}},
      {"shoulder switch 2", kSprayed, 4, "InsHeiyouHyou2", 0, Set({{"CDataNoriwaku/senWakuUp", "2"}, {"CDataNoriwaku/senWakuDown", "1"}}),
       {{"#L41#", "枠なし"}, {"#L42#", "枠あり"}}},
      {"anchor captions", kSprayed, 5, "InsHeiyouHyou2", 0, {}, {{"#L35#", "アンカー数"}, {"#L40#", "アンカー数"}}},
      {"free shape: no moving soil", kSprayed, 15, "InsHyouJyuryo2", {}, {}, {{"#L20#", "     ―"}, {"#L29#", "(礫混じり土)"}}},
      {"RT frame without a catalogue entry", kRT, 1, "InsHyouWakudanmenRT", {}, Set({{"CDataNoriwaku/RTFrameSelectIndex", "-32768"}}),
       {{"#L11#", "     "}, {"#L12#", "     "}, {"#L13#", "     "}, {"#L14#", "     "}, {"#L15#", "     "}}},
      {"frame-only names: the frame's whatever its switch", kSprayed, 3, "InsHoukaiHyou", {},
       Set({{"CDataJyuuryo/senWaku", "0"}, {"CDataJyuuryo/senTume", "2"}}),
       {{"#L17#", "    22.0"}, {"#L26#", "（モルタル）"}, {"#L18#", "    16.0"}, {"#L27#", ""}}},
      {"a site text holding #", kSprayed, 3, "InsHoukaiHyou", {}, Set({{"CDataGenba/Tikumei", "第#2工区"}, {"CDataGenba/Bikou", ""}}),
       {{"#L0_0#", "第#2工区"}, {"#L0_2#", ""}}},
      {"a site text holding #, site block", kSprayed, 3, "InsHeiyouHyouDai", {}, Set({{"CDataGenba/Sokusen", "No.#5"}}),
       {{"#L0_1#", "No.#5"}}},
  };
  // Each value is required in both renderings, so a row cannot name a placeholder whose two texts
  // differ. That is why `upper` can hold no #L6#.
  for (const Case& c : cases) ExpectInBoth(c.what, c.sample, c.caseNo, c.section, c.argument, c.crafting, c.values);
}

// The RT frame's outline of a rock-bolt case, which the program offers
// under no RT method: the case is crafted here and the builder read by slot.
TEST(SummaryFillers, TheRTFrameOutlineDashesEveryOverhangAndDiffersOnlyInThePairedTexts) {
  harness::StartAsProgram();
  ASSERT_NE(FileModule::OpenDocument(kSamples + kSprayed), 0);
  // Changes the method only in memory, after the sample has been opened, so the builder sees a
  // rock-bolt case with the RT frame's method.
  KouhouType = kKouhouRTFrame;
  CurNoriNo = 13;
  // CurNori follows CurNoriNo, so the case has to be selected before this reference is taken.
  // Taken earlier, it would belong to another case and the edits below would miss case 13.
  CDataNoriwaku& w = CurNori().DataNoriwaku();
  w.SpanY2 = 4;
  w.ly2 = 1.5;
  w.TotalLy2 = 6.6;
  // This and `la` hold real lengths, so the dashes expected below come from the RT frame's method
  // and not from values that were left unset.
  w.lc2 = 0.25;
  w.la = 0.5;
  CurNori().DataHaiti().ny2 = 3;
  CurNori().DataHaiti().lpy2 = 1.75;
  // Keys the texts by slot, so the two renderings can be compared without regard to the order in
  // which the builder adds them. If a slot occurred twice, the later text would win.
  auto bySlot = [](const report::SectionTexts& t) {
    std::map<QString, std::string> out;
    for (const report::SectionText& x : t.Items()) out[x.slot] = x.text;
    return out;
  };
  struct Case {
    int16_t part;
    const char* printedHeading;
    std::map<QString, std::string> values;
  };
  // The builder is read directly, so the keys are the slot names of the form and not the #
  // placeholders of the Word template.
  const std::map<QString, std::string> upper = {{QStringLiteral("Lab1"), "     4"},  {QStringLiteral("Lab2"), "     1.500"},
                                                {QStringLiteral("Lab5"), "     6.600"}, {QStringLiteral("Lab31"), "     3"},
                                                {QStringLiteral("Lab32"), "     1.750"}, {QStringLiteral("Label71"), "y2"},
                                                {QStringLiteral("L4_27"), "pa2"}};
  // Part 0 shows 5 spans although SpanY2 was set to 4, which proves that it reads the first
  // layout, and its subscript carries no number. Part 1 reads the same layout with the subscript
  // 1.
  const Case cases[] = {{0, "   計　算　条　件", {{QStringLiteral("Lab1"), "     5"}, {QStringLiteral("Label72"), "c"}}},
                        {1, "下位のり面計算条件", {{QStringLiteral("Lab5"), "    11.000"}, {QStringLiteral("L4_3"), "y1"}}},
                        {2, "上位のり面計算条件", upper}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    // Not const, unlike Word's map, because two of its texts are overwritten before the final
    // comparison.
    std::map<QString, std::string> printed = bySlot(summary::HyouRockRTTexts(summary::Rendering::Printed, c.part));
    const std::map<QString, std::string> word = bySlot(summary::HyouRockRTTexts(summary::Rendering::Word, c.part));
    for (const char* p : {"Lab3", "Lab4", "Lab33", "Lab34", "Lab8", "Lab9", "Lab38", "Lab39"})
      EXPECT_EQ(printed.at(QString::fromLatin1(p)), "     ―") << p;
    for (const auto& [slot, text] : c.values) EXPECT_EQ(printed.at(slot), text) << slot.toStdString();
    // `at` would throw for an absent slot, so its absence is checked by count.
    EXPECT_EQ(printed.count(QStringLiteral("Lab41")), 0u) << "no shoulder and toe";
    EXPECT_EQ(printed.at(QStringLiteral("Label70")), c.printedHeading);
    EXPECT_EQ(printed.at(QStringLiteral("Lab6")), "     6");
    EXPECT_EQ(word.at(QStringLiteral("Lab6")), "  6");
    EXPECT_EQ(word.at(QStringLiteral("Label70")), c.part == 0 ? "計　算　条　件" : c.printedHeading);
    // Puts Word's texts into the two paired slots. After that the whole maps must be equal, so a
    // slot present in only one rendering fails as surely as a differing text.
    printed[QStringLiteral("Lab6")] = word.at(QStringLiteral("Lab6"));
    printed[QStringLiteral("Label70")] = word.at(QStringLiteral("Label70"));
    EXPECT_EQ(printed, word);
  }
  harness::EndProgram();
}

// A unit-weight form is one kind's: the tools refuse a kind with it; a
// slope part may be any 16-bit number.
TEST_F(SummarySections, TheToolsTakeASlopePartButNoUnitWeightKind) {
  for (const char* section : {"InsHyouJyuryo1", "InsHyouJyuryo2"}) {
    const report::SectionEntry* e = report::FindSection(section);
    ASSERT_NE(e, nullptr) << section;
    // CheckArgument returns the reason for a refusal, or an empty string if the argument is
    // accepted. The exact message is compared, so rewording it means changing this line.
    EXPECT_EQ(report::CheckArgument(section, e->argument, 3), std::string(section) + " takes no argument");
    EXPECT_EQ(report::CheckArgument(section, e->argument, std::nullopt), "");
  }
  for (const char* section : {"InsHyouAnc", "InsHyouRock", "InsHyouRockRT", "InsHeiyouHyou2"}) {
    const report::SectionEntry* e = report::FindSection(section);
    ASSERT_NE(e, nullptr) << section;
    // 7 and -1 are accepted along with the real parts, which fits the table test where a part past
    // 2 is drawn as the upper slope. Leaving the part out is refused, as the next check shows:
    // there is no default of 0.
    for (const int32_t part : {0, 2, 7, -1}) EXPECT_EQ(report::CheckArgument(section, e->argument, part), "") << section << part;
    EXPECT_NE(report::CheckArgument(section, e->argument, std::nullopt), "") << section;
  }
  // For the remaining sections only their registration is checked, not how they treat an argument.
  for (const char* section : {"InsHeiyouHyouDai", "InsHyouFrame", "InsHyouFrameRT", "InsHyouWakudanmen", "InsHyouWakudanmenRT",
                              "InsHeiyouHyou", "InsHoukaiHyou"})
    EXPECT_NE(report::FindSection(section), nullptr) << section;
}

// The frame material: printed aligned to 15, a longer one whole; Word as
// stored. Brackets: full-width only in the frame-only table.
TEST_F(SummarySections, TheMaterialTextAndTheNamesBrackets) {
  // Longer than the 15 characters of the printed alignment, so it shows that the text is neither
  // cut nor padded and comes out the same in both renderings.
  const std::string twenty = "高強度繊維補強モルタル吹付枠工標準配合Ａ";  // 20 characters
  const harness::Crafting longMaterial = Set({{"CDataJyuuryo/Wakuzai", twenty}});
  for (const char* section : {"InsHeiyouHyou2", "InsHoukaiHyou"}) {
    SCOPED_TRACE(section);
    // The frame-only table is drawn from case 3 and takes no argument; the other comes from case
    // 4, a single slope, and must be given its part.
    const int16_t caseNo = std::string(section) == "InsHoukaiHyou" ? 3 : 4;
    const std::optional<int32_t> argument = caseNo == 4 ? std::optional<int32_t>(0) : std::nullopt;
    // Indexing the map gives an empty string if the placeholder is absent, so the comparison fails
    // with a message instead of throwing.
    EXPECT_EQ(Render(harness::Rendering::Printed, kSprayed, caseNo, section, argument, longMaterial).values["#L30#"], twenty);
    EXPECT_EQ(Render(harness::Rendering::Word, kSprayed, caseNo, section, argument, longMaterial).values["#L30#"], twenty);
    // With the stored material the alignment shows: eleven blanks and four characters make 15.
    EXPECT_EQ(Render(harness::Rendering::Printed, kSprayed, caseNo, section, argument).values["#L30#"], "           モルタル");
  }
  const std::string full = "（", half = "(";
  for (const char* section : {"InsHeiyouHyou2", "InsHyouJyuryo2", "InsHoukaiHyou"}) {
    const bool fullWidth = std::string(section) == "InsHoukaiHyou";
    for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
      // The same case 3 serves the three sections, so the brackets can differ only through the
      // table. The part is passed only to InsHeiyouHyou2, the one section here that needs it.
      const Rendered r = Render(rendering, kSprayed, 3, section, std::string(section) == "InsHeiyouHyou2" ? std::optional<int32_t>(0) : std::nullopt);
      ASSERT_EQ(r.result.status, 0) << r.result.message;
      for (const char* p : {"#L26#", "#L27#", "#L29#"}) {
        // A reverse search limited to position 0 tests whether the text starts with the bracket.
        // An empty name fails it too, so the case used must have these three names filled in.
        EXPECT_EQ(r.values.at(p).rfind(fullWidth ? full : half, 0), 0u) << section << " " << p << " " << r.values.at(p);
        // The other width must not occur anywhere in the text, which also covers the closing side
        // of a name only as far as an opening bracket is repeated there.
        EXPECT_EQ(r.values.at(p).find(fullWidth ? half : full), std::string::npos) << section << " " << p;
      }
    }
  }
}

}  // namespace

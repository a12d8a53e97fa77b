// The summary chapter's result, material and factor tables and its
// sequencers: the placeholders each template holds, the room each form
// leaves, the values the sample cases show (as tv5calc prints them), the
// crafted edge cases, where the two renderings differ, and the page plans.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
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
#include "report/summary/limit_state_tables.h"
#include "report/summary/summary_sequencers.h"
#include "shell/app_paths.h"
#include "shell/document_file.h"
#include "tests/report/report_test_util.h"

namespace {

// This one is a std::string, so kSamples + kSprayed concatenates. The sample names are plain char
// pointers, and two of those cannot be added.
const std::string kSamples = TARVO_TEST_DATA_DIR "/samples/";
const char* const kSprayed = "method0-sprayed-frame.tv5";
const char* const kSoilCrete = "method1-soil-crete.tv5";
const char* const kTrapezoid = "method4-trapezoid-frame.tv5";
const char* const kRT = "method5-rt-frame.tv5";

// Turns bare field names into the form the templates hold, so "L1" becomes "#L1#". The result is a
// set, so the order of the names and a name given twice make no difference to the comparisons.
std::set<QString> Placeholders(std::initializer_list<const char*> names) {
  std::set<QString> out;
  for (const char* n : names) out.insert(QStringLiteral("#%1#").arg(QString::fromUtf8(n)));
  return out;
}

TEST(SummaryResultTemplates, HoldThePlaceholdersTheirWritersSet) {
  const std::set<QString> kekkaDokei = Placeholders({"L0", "L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L10",
                                                     "LblKome1", "LblFuka", "LblComment"});
  const std::set<QString> kekkaIkei =
      Placeholders({"L1",  "L2",  "L3",  "L4",  "L5",  "L6",  "L7",  "L8",  "L9",  "L10",      "L11",       "L12",      "L13",
                    "L14", "L15", "L16", "L17", "L18", "L19", "L20", "LblKome1", "LblKome2", "LblFuka0", "LblFuka1", "LblComment"});
  // The eleven fields common to both one-line check tables. doukei1 adds two for the crack check
  // and comes to 13; doukei2 adds three others and comes to 14. A field added here is therefore
  // expected in both templates.
  const std::set<QString> checkOne = Placeholders({"tKei", "tHon", "sKei", "sKankaku", "Tekkinhi", "GamM", "AssykuHakai", "GamV1",
                                                   "judge", "TekkinHiRange", "AssykuHakaiRange"});
  std::set<QString> doukei1 = checkOne, doukei2 = checkOne;
  for (const QString& p : Placeholders({"GamW", "GamSig"})) doukei1.insert(p);
  for (const QString& p : Placeholders({"tateYoko", "tKatagawa", "GamV1Range"})) doukei2.insert(p);
  // The judgement and the two range fields stand once for both lines, so they carry no side
  // prefix. The loop below adds eight fields for each side, which makes 3 + 16 = 19; ikei1 adds
  // four more for 23.
  std::set<QString> ikei2 = Placeholders({"judge", "TekkinHiRange", "AssykuHakaiRange"});
  // The side letter goes directly before the field name: "y" and "tKei" give "#ytKei#", "x" and
  // "tKei" give "#xtKei#".
  for (const char* side : {"y", "x"})
    for (const char* f : {"tKei", "tHon", "sKei", "sKankaku", "Tekkinhi", "GamM", "AssykuHakai", "GamV1"})
      ikei2.insert(QStringLiteral("#%1%2#").arg(QString::fromLatin1(side), QString::fromLatin1(f)));
  std::set<QString> ikei1 = ikei2;
  for (const QString& p : Placeholders({"yGamW", "xGamW", "yGamSig", "xGamSig"})) ikei1.insert(p);
  const std::set<QString> anzen2 =
      Placeholders({"eGammaC", "eGammaS", "eGammaB", "eGammaB1", "eGammaB2", "eGammaB3", "eGammaA", "eGammaF", "eGammaI"});
  // The limit-state-1 table is the nine e factors of the other form plus five u factors. There is
  // no u counterpart for eGammaS, eGammaB1, eGammaB2 or eGammaB3.
  std::set<QString> anzen1 = anzen2;
  for (const QString& p : Placeholders({"uGammaC", "uGammaB", "uGammaA", "uGammaF", "uGammaI"})) anzen1.insert(p);
  struct Expected {
    const char* section;
    const char* file;
    std::set<QString> placeholders;
  };
  // One row for each section that has a Word template in this test. The file name cannot be
  // derived by swapping Ins for Wrd, since InsHyouAnzenTitle belongs to
  // WrdHyouAnzenKeisuuTitle.doc, so each pair is written out. The title has no placeholders and
  // expects an empty set.
  const Expected expected[] = {
      {"InsOryuokuDokei", "WrdOryuokuDokei.doc", Placeholders({"L1", "L2"})},
      {"InsOryuokuIkei", "WrdOryuokuIkei.doc", Placeholders({"L1", "L2", "L4", "L5"})},
      {"InsKekkaHyouDokei", "WrdKekkaHyouDokei.doc", kekkaDokei},
      {"InsKekkaHyouIkei", "WrdKekkaHyouIkei.doc", kekkaIkei},
      {"InsHyouBuzaiKeisuu1", "WrdHyouBuzaiKeisuu1.doc", Placeholders({"wakuzai", "fck", "ec", "fyk", "es", "fwyk"})},
      {"InsHyouBuzaiKeisuu2", "WrdHyouBuzaiKeisuu2.doc", Placeholders({"wakuzai", "fck", "fyk", "es", "fwyk"})},
      {"InsHyouAnzenKeisuu1", "WrdHyouAnzenKeisuu1.doc", anzen1},
      {"InsHyouAnzenKeisuu2", "WrdHyouAnzenKeisuu2.doc", anzen2},
      {"InsHyouAnzenTitle", "WrdHyouAnzenKeisuuTitle.doc", {}},
      {"InsHyouKekka1Doukei", "WrdHyouKekka1Doukei.doc", Placeholders({"eMd", "eVpd", "uMd", "uVpd"})},
      {"InsHyouKekka1Ikei", "WrdHyouKekka1Ikei.doc",
       Placeholders({"eMd", "eVpd", "uMd", "uVpd", "eMdYoko", "eVpdYoko", "uMdYoko", "uVpdYoko"})},
      {"InsHyouKekka2Doukei", "WrdHyouKekka2Doukei.doc", Placeholders({"eMd", "eVpd"})},
      {"InsHyouKekka2Ikei", "WrdHyouKekka2Ikei.doc", Placeholders({"eMd", "eVpd", "eMdYoko", "eVpdYoko"})},
      {"InsHyouKekkaDoukei1", "WrdHyouKekkaDoukei1.doc", doukei1},
      {"InsHyouKekkaDoukei2", "WrdHyouKekkaDoukei2.doc", doukei2},
      {"InsHyouKekkaIkei1", "WrdHyouKekkaIkei1.doc", ikei1},
      {"InsHyouKekkaIkei2", "WrdHyouKekkaIkei2.doc", ikei2},
  };
  for (const Expected& e : expected) {
    // Copying the list into a set drops order and repeats: a placeholder that stands twice in a
    // template passes, while one missing or one too many fails.
    const std::vector<QString> got = report::WordPlaceholders(e.section);
    EXPECT_EQ(std::set<QString>(got.begin(), got.end()), e.placeholders) << e.section;
    // The name lookup is checked in both directions, so a section and its template file must lead
    // back to each other.
    EXPECT_EQ(report::WordTemplateOf(e.section), e.file);
    EXPECT_EQ(report::SectionOfWordTemplate(e.file), e.section);
  }
}

// Each form within the room its sequencer leaves below it: the offsets of
// the summary pages, and the result tables below the allowable-stress
// section forces within the page.
TEST(SummaryResultTemplates, EachFormStaysWithinTheRoomLeftBelowIt) {
  // Heights in the forms' own units, before the run's scale is applied. They repeat the offsets in
  // the page-plan test: 1400 is 10500 - 9100 and also 11500 - 10100, and 660, 3280, 2130 and 1530
  // are the steps measured there. When a sequencer's offset changes, both places need the new
  // number.
  const std::map<QString, int> room = {
      {QStringLiteral("InsOryuokuDokei"), 1400},     {QStringLiteral("InsOryuokuIkei"), 1400},
      {QStringLiteral("InsKekkaHyouDokei"), 2200},   {QStringLiteral("InsKekkaHyouIkei"), 2500},
      {QStringLiteral("InsHyouBuzaiKeisuu1"), 1800}, {QStringLiteral("InsHyouBuzaiKeisuu2"), 1500},
      {QStringLiteral("InsHyouAnzenTitle"), 660},    {QStringLiteral("InsHyouAnzenKeisuu1"), 3280},
      {QStringLiteral("InsHyouAnzenKeisuu2"), 3280}, {QStringLiteral("InsHyouKekka1Doukei"), 2130},
      {QStringLiteral("InsHyouKekka1Ikei"), 2460},   {QStringLiteral("InsHyouKekka2Doukei"), 1530},
      {QStringLiteral("InsHyouKekka2Ikei"), 1860},   {QStringLiteral("InsHyouKekkaDoukei1"), 2200},
      {QStringLiteral("InsHyouKekkaDoukei2"), 2200}, {QStringLiteral("InsHyouKekkaIkei1"), 2500},
      {QStringLiteral("InsHyouKekkaIkei2"), 2500}};
  std::set<QString> seen;
  for (const sections::PrintModel& m : sections::ReadModelText(report::CompiledModelText())) {
    const auto r = room.find(m.name);
    // The compiled models hold forms of other chapters too; those have no entry in the table and
    // are passed over.
    if (r == room.end()) continue;
    seen.insert(m.name);
    int bottom = 0;
    // The bottom edge is that of the lowest control. A line's height is read as the coordinate of
    // its other end, so it is compared with top and not added: top 100 and height 300 reach 300
    // for a line but 400 for another control. The larger end counts because a line may be stored
    // bottom first.
    for (const sections::ModelControl& c : m.controls)
      bottom = std::max(bottom, c.kind == sections::ModelControl::Kind::Line ? std::max(c.top, c.height) : c.top + c.height);
    EXPECT_LE(bottom, r->second) << m.name.toStdString();
    // The lower bound catches a form that lost most of its controls or a table entry that is far
    // too generous. For a room of 1400 the bottom must lie between 700 and 1400.
    EXPECT_GE(bottom, r->second / 2) << m.name.toStdString();
  }
  // Without this check a form absent from the compiled models would go untested and the test would
  // still pass.
  EXPECT_EQ(seen.size(), room.size());
}

// The choices both renderings share.
TEST(SummaryResultChoices, TheFormsOfAKindAndTheSectionsOfACase) {
  // The mapping crosses over: kind 2 gives 1, and the other values tried here, 0 included, give 2.
  EXPECT_EQ(summary::LimitStateKind(2), 1);
  for (const int16_t kind : {0, 1, 3}) EXPECT_EQ(summary::LimitStateKind(kind), 2);
  struct Case {
    int16_t kind, caseNo, senDanmen;
    const char* forces;
  };
  // The rows change one thing at a time. Kind 2 in case 4 takes the two-line form when senDanmen
  // is 1 and the one-line form when it is 0, but case 0 keeps the one-line form even with 1. Kinds
  // 3 and 0 yield an empty name.
  const Case cases[] = {{1, 5, 0, "InsHyouKekka1Doukei"}, {1, 5, 2, "InsHyouKekka1Ikei"}, {2, 4, 1, "InsHyouKekka2Ikei"},
                        {2, 4, 0, "InsHyouKekka2Doukei"}, {2, 0, 1, "InsHyouKekka2Doukei"}, {3, 4, 1, ""},
                        {0, 4, 1, ""}};
  for (const Case& c : cases) EXPECT_EQ(summary::HyouKekkaSection(c.kind, c.caseNo, c.senDanmen), c.forces) << c.kind << c.caseNo;
  for (const int16_t kind : {0, 3, -1}) {
    EXPECT_EQ(summary::BuzaiKeisuuSection(kind), "");
    EXPECT_EQ(summary::AnzenKeisuuSection(kind), "");
    EXPECT_EQ(summary::KekkaDoukeiSection(kind), "");
    EXPECT_EQ(summary::KekkaIkeiSection(kind), "");
  }
  // Case 0 has its members on one line whatever its sections; an anchor
  // case by its sections alone.
  EXPECT_TRUE(summary::ResultsOneSection(0, 0, 1));
  // The rows for case 5 differ in the last argument alone: 0 gives one line and 1 gives two.
  EXPECT_FALSE(summary::ResultsOneSection(4, 1, 1));
  EXPECT_TRUE(summary::ResultsOneSection(5, 2, 0));
  EXPECT_FALSE(summary::ResultsOneSection(5, 2, 1));
  // The trapezoid frame's reports are the sprayed frame's.
  const int16_t saved = KouhouType;
  const std::pair<int16_t, int16_t> methods[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {5, 5}};
  // Method 4 alone changes, to 0; the other five are reported as themselves.
  for (const auto& [method, reported] : methods) {
    KouhouType = method;
    EXPECT_EQ(ReportKouhouType(), reported);
  }
  KouhouType = saved;
}

// A kind other than 1 or 2 fills and draws nothing; never a crash.
TEST(SummaryResultFillers, AKindOtherThanOneOrTwoFillsNothing) {
  harness::StartAsProgram();
  // A document is opened, a slope chosen and the forms registered first, so that a nullptr below
  // is the answer to the kind and not to an empty program. The kind 2 call after the loop confirms
  // that this setup does yield a form.
  ASSERT_NE(FileModule::OpenDocument(kSamples + kSprayed), 0);
  CurNoriNo = 1;
  shell::SetProgramFolder(QStringLiteral(TARVO_PROGRAM_DIR));
  report::RegisterCompiledForms();
  // -32768 is the smallest int16_t, which would expose a kind used as an index or negated without
  // a check.
  for (const int16_t kind : {0, 3, -32768}) {
    EXPECT_EQ(PrintModule::PrnHyouBuzaiKeisuu(kind), nullptr);
    EXPECT_EQ(PrintModule::PrnHyouAnzenKeisuu(kind), nullptr);
    EXPECT_EQ(PrintModule::PrnHyouKekka(kind), nullptr);
    EXPECT_EQ(PrintModule::PrnHyouKekkaDoukei(kind), nullptr);
    EXPECT_EQ(PrintModule::PrnHyouKekkaIkei(kind), nullptr);
    EXPECT_TRUE(summary::HyouKekkaDoukeiTexts(summary::Rendering::Word, kind).Empty());
  }
  // Kind 2 of a frame-only case with one section: the one-column form.
  EXPECT_EQ(PrintModule::PrnHyouKekka(2), report::Load(QStringLiteral("InsHyouKekka2Doukei")));
  report::UnloadAll();
  harness::EndProgram();
}

using Values = std::vector<std::pair<const char*, const char*>>;

// Puts the whole field listing into the failure message, so that a missing key can be looked up
// among the keys that were written.
std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

// The parameters stand in the opposite order to the members of Crafting, because most cases need
// just the after edits. After({}, kStirrups) thus sets the stirrups as before edits, while the
// overrides of CDataKekka results go in as after edits.
harness::Crafting After(std::vector<std::pair<std::string, std::string>> after,
                         std::vector<std::pair<std::string, std::string>> before = {}) {
  return {std::move(before), std::move(after), -1};
}

// Stirrups chosen by the member design: D10 in two legs, 100 to 300 apart,
// and an allowable shear stress the sample's frames exceed.
const std::vector<std::pair<std::string, std::string>> kStirrups = {
    {"CDataStarrap/IsStarrap", "-1"},   {"CDataStarrap/StarrapNo", "0"},    {"CDataStarrap/Honsuu", "2"},
    {"CDataStarrap/KankakuMin", "100"}, {"CDataStarrap/KankakuMax", "300"}, {"CDataStarrap/Marume", "10"},
    {"CDataKyodo/Sendan", "0.05"}};

// Renders one section or chapter of a sample in either rendering and compares the listed fields or
// the page plan. A test calls Render itself when it needs the plan or the raw lines, and
// ExpectInBoth when it has a table of expected values.
class SummaryResults : public testing::Test {
 protected:
  // Runs once before the first test of the suite; the tests then share the registered reports.
  static void SetUpTestSuite() { report::RegisterReports(); }

  struct Rendered {
    harness::RenderResult result;
    std::map<std::string, std::string> values;  // "SECTION #L1#" -> "   4.34"
  };

  // Fills a request, runs it and indexes the listed fields by name. It returns a value, so it
  // cannot use ASSERT; callers check result.status themselves before they trust the values.
  Rendered Render(harness::Rendering rendering, const std::string& sample, int16_t caseNo, harness::Target target,
                  const std::string& name, int16_t design, std::optional<int32_t> argument = {},
                  const harness::Crafting& crafting = {}) {
    harness::RenderRequest r = report_test::SectionRequest(dir_, rendering, kSamples + sample, caseNo, name, crafting);
    r.design = design;
    r.target = target;
    r.argument = argument;
    Rendered out{harness::Render(r), {}};
    for (const std::string& line : out.result.fields) {
      // Splits at the first " = " and drops exactly those three characters, so padding stays part
      // of the value: "#L1# =    4.34" yields "   4.34". This is why the expected texts carry
      // leading spaces. A line without " = " stays in result.fields but gets no entry in values.
      const std::size_t eq = line.find(" = ");
      if (eq != std::string::npos) out.values[line.substr(0, eq)] = line.substr(eq + 3);
    }
    return out;
  }

  // A section shows these values ("SECTION #P#" without Ins) in both
  // renderings, the printed ones with their colour.
  void ExpectInBoth(const std::string& what, const std::string& sample, int16_t caseNo, const std::string& section, int16_t design,
                    const harness::Crafting& crafting, const Values& values) {
    for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
      const bool word = rendering == harness::Rendering::Word;
      // The same lines check both renderings, so the trace is what tells a failure in Word from
      // one in print.
      SCOPED_TRACE(what + (word ? " word" : " printed"));
      const Rendered r = Render(rendering, sample, caseNo, harness::Target::Section, section, design, {}, crafting);
      ASSERT_EQ(r.result.status, 0) << r.result.message;
      for (const auto& [key, value] : values) {
        const std::string k = harness::ListingName(section) + " " + key;
        ASSERT_TRUE(r.values.count(k)) << k << "\n" << Joined(r.result.fields);
        // "printed|word" where the renderings differ; Word has no colours.
        std::string expected = value;
        // The halves must be split before the colour is removed. From " 0.114 colour 008000|0.114"
        // the Word half is "0.114"; erasing from " colour " first would cut off the bar and the
        // Word half with it and leave " 0.114".
        if (const std::size_t bar = expected.find('|'); bar != std::string::npos)
          expected = word ? expected.substr(bar + 1) : expected.substr(0, bar);
        if (word && expected.find(" colour ") != std::string::npos) expected.erase(expected.find(" colour "));
        EXPECT_EQ(r.values.at(k), expected) << k;
      }
    }
  }

  // A fixture object is made for each test, so each gets its own folder, which is removed when the
  // test ends.
  QTemporaryDir dir_;
};

// The sample cases' results as tv5calc prints them.
TEST_F(SummaryResults, ShowTheResultsOfTheSampleCases) {
  struct Case {
    const char* sample;
    int16_t caseNo;
    const char* section;
    int16_t design;
    Values values;
  };
  // Design 1 is the allowable-stress design and 0 the limit state. In the limit-state table, GamV1
  // at 0.96 is within ≦1.00 and the bar ratio 0.00384 within ≦0.01372, so both are plain; GamM at
  // 1.72 is red, and so is the judgement OUT. Padding and the two kinds of dash are compared
  // character for character.
  const Case cases[] = {
      {kSprayed, 4, "InsOryuokuDokei", 1, {{"#L1#", "   4.34"}, {"#L2#", "  12.29"}}},
      {kSprayed, 4, "InsKekkaHyouDokei", 1,
       {{"#L0#", "縦横"}, {"#L2#", "2"}, {"#L3#", " 253.4"}, {"#L4#", "  86.1"}, {"#L5#", "  2.30"}, {"#L7#", "  0.78"},
        {"#L8#", "  ―"}, {"#L9#", " ―"}, {"#L10#", " ―"}, {"#LblKome1#", ""}, {"#LblFuka#", ""}, {"#LblComment#", ""}}},
      {kSprayed, 1, "InsHyouKekka2Doukei", 0, {{"#eMd#", " 22.60"}, {"#eVpd#", " 20.75"}}},
      {kSprayed, 1, "InsHyouKekkaDoukei2", 0,
       {{"#tateYoko#", "縦横"}, {"#tKei#", "D13"}, {"#tHon#", "2"}, {"#tKatagawa#", "(片側)"}, {"#Tekkinhi#", "0.00384"},
        {"#GamM#", "1.72 colour FF0000"}, {"#GamV1#", "0.96"}, {"#GamV1Range#", "≦1.00"}, {"#TekkinHiRange#", "≦0.01372"},
        {"#sKei#", "－"}, {"#sKankaku#", "－"}, {"#AssykuHakai#", "－ "}, {"#AssykuHakaiRange#", "－ "},
        {"#judge#", "OUT colour FF0000"}}},
      {kSprayed, 1, "InsHyouBuzaiKeisuu2", 0, {{"#wakuzai#", "モルタル"}}},
  };
  for (const Case& c : cases)
    ExpectInBoth(std::string(c.sample) + " case " + std::to_string(c.caseNo) + " " + c.section, c.sample, c.caseNo, c.section,
                 c.design, {}, c.values);
}

// The Word listing is the printed listing without its colours but for the
// paired rows: bar names, τ, stirrup legs, the factor tables' numbers and
// dashes, the skipped crack check.
TEST_F(SummaryResults, BothRenderingsDifferOnlyInThePairedRows) {
  struct Case {
    const char* sample;
    int16_t caseNo;
    const char* section;
    int16_t design;
    harness::Crafting crafting;
    // The exact set of fields whose text differs once the colour is removed. An empty set demands
    // that the two renderings agree throughout.
    std::set<std::string> differing;  // placeholders
  };
  const harness::Crafting stirrups = After({}, kStirrups);
  harness::Crafting legs3 = stirrups;
  // Edits are reached by their position in kStirrups: 0 IsStarrap, 1 StarrapNo, 2 Honsuu, 3
  // KankakuMin, 4 KankakuMax. Reordering that list would silently change another field here and in
  // the edge-case test.
  legs3.before[2].second = "3";
  // Switches the crack check off for the vertical line. In the one-line form Word writes 省略 with a
  // trailing space and print does not, so #GamSig# is listed as differing; the two-line form has
  // the same text in both, so its row expects no difference.
  const harness::Crafting crack = After({{"CDataKekka/TateInsKekkaLineSeinou/IsNeedHibiwareKentou", "0"},
                                          {"CDataKekka/TateInsKekkaLineSeinou/GanmaiW", "0.5"}});
  const std::set<std::string> factors = {"#eGammaC#", "#eGammaS#", "#eGammaB#", "#eGammaB1#", "#eGammaB2#",
                                         "#eGammaB3#", "#eGammaA#", "#eGammaF#", "#eGammaI#"};
  std::set<std::string> anchorFactors = factors;
  for (const char* u : {"#uGammaC#", "#uGammaB#", "#uGammaA#", "#uGammaF#", "#uGammaI#"}) anchorFactors.insert(u);
  // The set depends on the case as well as the form. Case 0 with three legs does not list #L1#,
  // because its bar name is "  D13" in both renderings, but lists #L9#, which is "3(6)" in print
  // and "  3" in Word.
  const Case cases[] = {
      {kSprayed, 4, "InsOryuokuDokei", 1, {}, {}},
      {kSprayed, 4, "InsOryuokuIkei", 1, {}, {}},
      {kSprayed, 4, "InsKekkaHyouDokei", 1, {}, {"#L1#", "#L6#"}},
      {kSprayed, 3, "InsKekkaHyouDokei", 1, stirrups, {"#L1#", "#L6#", "#L8#", "#L9#"}},
      {kSprayed, 0, "InsKekkaHyouDokei", 1, legs3, {"#L6#", "#L9#"}},
      // (case 3 has one section: the horizontal line has no stresses)
      {kSprayed, 3, "InsKekkaHyouIkei", 1, stirrups, {"#L1#", "#L6#", "#L8#", "#L9#", "#L11#"}},
      {kSprayed, 1, "InsHyouBuzaiKeisuu2", 0, {}, {"#fck#", "#fyk#", "#es#", "#fwyk#"}},
      {kSprayed, 5, "InsHyouBuzaiKeisuu1", 0, stirrups, {"#fck#", "#ec#", "#fyk#", "#es#", "#fwyk#"}},
      {kSprayed, 1, "InsHyouAnzenKeisuu2", 0, {}, factors},
      {kSprayed, 5, "InsHyouAnzenKeisuu1", 0, {}, anchorFactors},
      {kSprayed, 1, "InsHyouKekka2Doukei", 0, {}, {}},
      {kSprayed, 5, "InsHyouKekka1Doukei", 0, {}, {}},
      {kSprayed, 1, "InsHyouKekkaDoukei2", 0, {}, {}},
      {kSprayed, 5, "InsHyouKekkaDoukei1", 0, crack, {"#GamSig#"}},
      {kSprayed, 5, "InsHyouKekkaIkei1", 0, crack, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sample << " case " << c.caseNo << " " << c.section);
    const Rendered printed = Render(harness::Rendering::Printed, c.sample, c.caseNo, harness::Target::Section, c.section, c.design, {}, c.crafting);
    const Rendered word = Render(harness::Rendering::Word, c.sample, c.caseNo, harness::Target::Section, c.section, c.design, {}, c.crafting);
    ASSERT_EQ(printed.result.status, 0) << printed.result.message;
    ASSERT_EQ(word.result.status, 0) << word.result.message;
    // Searches the raw Word lines for two markers: a placeholder the writer left unset, and a
    // value written for a placeholder the template does not hold.
    for (const std::string& line : word.result.fields) {
      EXPECT_EQ(line.find(" unset"), std::string::npos) << line;
      EXPECT_EQ(line.find("(not in the template)"), std::string::npos) << line;
    }
    const std::string key = harness::ListingName(c.section) + " ";
    std::set<std::string> differing;
    for (const auto& [k, value] : printed.values) {
      // Colour is removed from the printed value alone. A colour that turned up in the Word
      // listing would therefore count as a difference and fail the comparison.
      std::string plain = value;
      if (plain.find(" colour ") != std::string::npos) plain.erase(plain.find(" colour "));
      ASSERT_TRUE(word.values.count(k)) << k;
      // The section name and its blank are cut from the key, leaving the bare placeholder that the
      // table lists.
      if (word.values.at(k) != plain) differing.insert(k.substr(key.size()));
    }
    EXPECT_EQ(differing, c.differing);
    // The loop has shown that each printed field exists in Word; equal counts then rule out extra
    // fields in Word.
    EXPECT_EQ(word.values.size(), printed.values.size());
  }
}

// The crafted edge cases of the member lines, in both renderings.
TEST_F(SummaryResults, TheEdgeCasesOfTheMemberLines) {
  struct Case {
    const char* what;
    int16_t caseNo;
    const char* section;
    int16_t design;
    harness::Crafting crafting;
    Values values;
  };
  const harness::Crafting stirrups = After({}, kStirrups);
  // A least spacing above the greatest: the spacing adopted is below it.
  harness::Crafting tight = stirrups;
  // With a least spacing of 250 and a greatest of 200, the adopted 200 falls below the least. The
  // expected texts are a red 200, the remark 配置不可 and a red shear stress.
  tight.before[3].second = "250";
  tight.before[4].second = "200";
  harness::Crafting noSpacing = stirrups;
  // With StarrapNo 2 in place of 0 no spacing is found: the spacing stays blank and the remark
  // 配置不可 appears, without the ※ note.
  noSpacing.before[1].second = "2";
  harness::Crafting legs3 = stirrups;
  legs3.before[2].second = "3";
  // Path of the vertical line's check results. The horizontal line has its own branch,
  // YokoInsKekkaLineSeinou, and has to be edited separately.
  const std::string seinou = "CDataKekka/TateInsKekkaLineSeinou/";
  const harness::Crafting ratioOver = After({{seinou + "pb75Hantei", "0"}, {seinou + "CanHaiti", "-1"}});
  // A Hantei field has more than two outcomes. Here -1 turns the value and its range into dashes,
  // while the 0 in ratioOver and cracks turns the value red.
  const harness::Crafting noShear = After({{seinou + "GanmaiV1Hantei", "-1"}});
  // The sample has two bars, so a maximum of 1 is enough to turn the count red.
  const harness::Crafting tooMany = After({{seinou + "Tekkin/MaxHonsuu", "1"}});
  // IsStarrap is cleared among the after edits, so the crack check is filled as for a member
  // without stirrups. GanmaiW 1.2 is shown with two decimals as 1.20, red because its Hantei is 0,
  // and the stress field reads 要検討.
  const harness::Crafting cracks = After({{"CDataStarrap/IsStarrap", "0"}, {seinou + "IsNeedHibiwareKentou", "-1"},
                                          {seinou + "GanmaiW", "1.2"}, {seinou + "GanmaiWHantei", "0"}});
  const harness::Crafting skipped = After({{seinou + "IsNeedHibiwareKentou", "0"}, {"CDataKekka/YokoInsKekkaLineSeinou/IsNeedHibiwareKentou", "0"}});
  const harness::Crafting rtFirst = After({{"CDataNoriwaku/RTFrameSelectIndex", "1"}});
  const char* const comment = "※せん断応力度は、十分なスターラップを配置してせん断力を受けさせているため安全と判断する。";
  // In the first two rows the shear stress 0.114 exceeds the allowable 0.05 set by kStirrups. With
  // an acceptable spacing it is green and carries ※ and the note that the stirrups take the shear;
  // with the spacing too small it is red and the note is gone. The bar marks texts that differ in
  // Word.
  const Case cases[] = {
      {"shear over the allowable, spacing kept", 3, "InsKekkaHyouDokei", 1, stirrups,
       {{"#L6#", " 0.114 colour 008000|0.114"}, {"#LblKome1#", "※"}, {"#LblComment#", comment}, {"#LblFuka#", ""}, {"#L10#", " 300"}}},
      {"spacing below the least", 3, "InsKekkaHyouDokei", 1, tight,
       {{"#L6#", " 0.114 colour FF0000|0.114"}, {"#LblKome1#", ""}, {"#LblComment#", ""}, {"#LblFuka#", "配置不可 colour FF0000"},
        {"#L10#", " 200 colour FF0000"}}},
      {"no spacing found", 3, "InsKekkaHyouDokei", 1, noSpacing,
       {{"#LblFuka#", "配置不可 colour FF0000"}, {"#L10#", "     "}, {"#LblComment#", ""}, {"#LblKome1#", ""}}},
      {"no stirrups", 3, "InsKekkaHyouDokei", 1, {}, {{"#L8#", "  ―"}, {"#L9#", " ―"}, {"#L10#", " ―"}, {"#LblFuka#", ""}}},
      {"case 0", 0, "InsKekkaHyouDokei", 1, {}, {{"#L0#", " 横"}, {"#L1#", "  D13"}}},
      {"case 0 with three legs", 0, "InsKekkaHyouDokei", 1, legs3, {{"#L9#", "3(6)|  3"}}},
      {"each row its own remark", 3, "InsKekkaHyouIkei", 1, tight,
       {{"#LblFuka0#", "配置不可 colour FF0000"}, {"#LblFuka1#", ""}, {"#LblKome1#", ""}, {"#LblKome2#", ""}}},
      // A line without a bar: an empty name, no stresses, none red even
      // under an allowable tensile stress of 1.
      {"a line without a bar", 3, "InsKekkaHyouDokei", 1,
       After({{"CDataKekka/TateInsKekkaLine/TekkinNo", "-32768"}}, {{"CDataKyodo/Hippari", "1"}}),
       {{"#L1#", ""}, {"#L3#", "     "}, {"#L4#", "     "}}},
      {"a governing shear force without value", 1, "InsHyouKekka2Doukei", 0, After({{"CDataSeinouKeisuu/TateVpd(1)", "-1e308"}}),
       {{"#eMd#", " 22.60"}, {"#eVpd#", "   －|－"}}},
      {"more bars than fit", 1, "InsHyouKekkaDoukei2", 0, tooMany, {{"#tHon#", "2 colour FF0000"}}},
      {"no stirrups in the limit state", 1, "InsHyouBuzaiKeisuu2", 0, {}, {{"#fwyk#", "     －|－"}}},
      {"no stirrups: the factors", 1, "InsHyouAnzenKeisuu2", 0, {}, {{"#eGammaB2#", "     －|－"}, {"#eGammaB3#", "     －|－"}}},
      {"ratio over its limit", 1, "InsHyouKekkaDoukei2", 0, ratioOver,
       {{"#GamM#", "－ "}, {"#Tekkinhi#", "0.00384 colour FF0000"}, {"#judge#", "OK"}}},
      {"no shear check", 1, "InsHyouKekkaDoukei2", 0, noShear, {{"#GamV1#", "－ "}, {"#GamV1Range#", "－ "}}},
      {"the crack checks without stirrups", 5, "InsHyouKekkaDoukei1", 0, cracks,
       {{"#GamW#", "1.20 colour FF0000"}, {"#GamSig#", "要検討 colour FF0000"}}},
      {"the first RT entry", 1, "InsHyouKekkaDoukei2", 0, rtFirst, {{"#tKatagawa#", "(片側)"}}},
  };
  for (const Case& c : cases) ExpectInBoth(c.what, kSprayed, c.caseNo, c.section, c.design, c.crafting, c.values);
  // The same edit has an effect on the RT frame alone: its one-side mark becomes empty, while the
  // sprayed frame in the table above keeps (片側).
  ExpectInBoth("the first RT entry", kRT, 1, "InsHyouKekkaDoukei2", 0, rtFirst, {{"#tKatagawa#", ""}});
  // The two-line form has a crack field for each line, so skipped clears the flag for both and
  // both must read 省略.
  ExpectInBoth("a skipped crack check", kSprayed, 5, "InsHyouKekkaIkei1", 0, skipped, {{"#yGamSig#", "省略"}, {"#xGamSig#", "省略"}});
  ExpectInBoth("a skipped crack check, one line", kSprayed, 5, "InsHyouKekkaDoukei1", 0, skipped, {{"#GamSig#", "省略|省略 "}});
}

// The plans as the sequencers place the tables: printed with the run's
// WidthRatio, Word by its templates, breaks and fits.
TEST_F(SummaryResults, TheSequencersPlaceTheTablesAsPlanned) {
  // Returns the plan even when the run failed, since a lambda with a result cannot use ASSERT. The
  // callers that index into the plan therefore first ASSERT its list of forms.
  auto plan = [&](harness::Rendering rendering, const char* sample, int16_t caseNo, const char* chapter, int16_t design,
                  std::optional<int32_t> argument = {}) {
    const Rendered r = Render(rendering, sample, caseNo, harness::Target::Chapter, chapter, design, argument);
    EXPECT_EQ(r.result.status, 0) << r.result.message;
    return r.result.plan;
  };
  // page, form, y of the printed plan.
  struct Placed {
    int page;
    std::string form;
    int y;
  };
  // Reads the printed plan lines of the shape "page N FORM at X, Y". Lines that do not yield all
  // four items are skipped, and x is read just to reach y. The width 63 leaves room for the
  // terminating zero in form[64].
  auto placed = [](const std::vector<std::string>& lines) {
    std::vector<Placed> out;
    for (const std::string& l : lines) {
      int page = 0, x = 0, y = 0;
      char form[64] = {};
      if (std::sscanf(l.c_str(), "page %d %63s at %d, %d", &page, form, &x, &y) == 4) out.push_back({page, form, y});
    }
    return out;
  };
  auto forms = [](const std::vector<Placed>& p) {
    std::vector<std::string> out;
    for (const Placed& q : p) out.push_back(q.form);
    return out;
  };
  using Strings = std::vector<std::string>;
  const auto P = harness::Rendering::Printed;
  const auto W = harness::Rendering::Word;

  // Case 1, limit state: one page of conditions, the results on the next.
  const std::vector<Placed> one = placed(plan(P, kSprayed, 1, "BranchAncModule.DrawHyou", 0, 0));
  // This has to be an ASSERT, because the lines below index up to one[6].
  ASSERT_EQ(forms(one), (Strings{"InsHyouFrame", "InsHyouWakudanmen", "InsHyouJyuryo2", "InsHyouBuzaiKeisuu2",
                                 "InsHyouAnzenKeisuu2", "InsHyouKekka2Doukei", "InsHyouKekkaDoukei2"}));
  const int top = one[0].y;
  // The scale is measured from the plan itself: the sections stand 3640 form units below the
  // outline. The later expectations of this test convert their offsets with it.
  const double wr = (one[1].y - top) / 3640.0;
  auto at = [&](double n) { return static_cast<int>(std::nearbyint(wr * n)); };
  // A tolerance of 1 is needed because each position is rounded on its own. Positions 0.4 and 1.6
  // become 0 and 2, a distance of 2, while the true distance 1.2 rounds to 1.
  EXPECT_NEAR(one[2].y - one[1].y, at(1200), 1);
  EXPECT_NEAR(one[3].y - one[2].y, at(1200), 1);
  EXPECT_NEAR(one[4].y - one[3].y, at(1500), 1);
  EXPECT_EQ(one[4].page, one[0].page);
  // The conditions fill 3640 + 1200 + 1200 + 1500 units before the factors begin, and the results
  // then start a new page at the same top as the first form.
  EXPECT_EQ(one[5].page, one[0].page + 1);
  EXPECT_EQ(one[5].y, top);
  EXPECT_NEAR(one[6].y - one[5].y, at(1530), 1);
  // The Word plan has no coordinates: it is compared as the exact order of templates, fits and
  // breaks. No fit stands between the outline and the sections, nor between the two result tables.
  EXPECT_EQ(plan(W, kSprayed, 1, "BranchAncWrdModule.DrawHyou", 0, 0),
            (Strings{"template WrdHyouFrame.doc", "template WrdHyouWakudanmen.doc", "FitToLastDocument",
                     "template WrdHyouJyuryo2.doc", "FitToLastDocument", "template WrdHyouBuzaiKeisuu2.doc", "FitToLastDocument",
                     "template WrdHyouAnzenKeisuu2.doc", "FitToLastDocument", "page break", "template WrdHyouKekka2Doukei.doc",
                     "template WrdHyouKekkaDoukei2.doc"}));

  // Case 4, allowable stress: a page of its own, the pair at 9100 and 10500.
  const std::vector<Placed> four = placed(plan(P, kSprayed, 4, "BranchAncModule.DrawHyou", 1, 0));
  ASSERT_EQ(forms(four), (Strings{"InsHeiyouHyou2", "InsOryuokuDokei", "InsKekkaHyouDokei"}));
  // Here y is compared with the scaled offset itself, not with the distance to the form above, so
  // the pair stays put whatever the height of the table over it. The scale is the one measured on
  // case 1.
  EXPECT_NEAR(four[1].y, at(9100), 1);
  EXPECT_NEAR(four[2].y, at(10500), 1);
  EXPECT_EQ(plan(W, kSprayed, 4, "BranchAncWrdModule.DrawHyou", 1, 0),
            (Strings{"template WrdHeiyouHyou2.doc", "template WrdOryuokuDokei.doc", "template WrdKekkaHyouDokei.doc"}));

  // Case 16: the factors after a page of their own under their title, the
  // results below them on that page.
  const std::vector<Placed> free = placed(plan(P, kSprayed, 16, "BranchAncModule.DrawHyou", 0, 0));
  ASSERT_EQ(forms(free), (Strings{"InsHyouAnc", "InsHyouWakudanmen", "InsHyouJyuryo1", "InsHyouBuzaiKeisuu1", "InsHyouAnzenTitle",
                                  "InsHyouAnzenKeisuu1", "InsHyouKekka1Doukei", "InsHyouKekkaDoukei1"}));
  // Index 4 is the factor title, the first form of the second page, and index 7 the last result
  // table. Below the title the steps add up to 660 + 3280 + 2130 = 6070 units.
  EXPECT_EQ(free[4].page, free[0].page + 1);
  EXPECT_EQ(free[7].page, free[4].page);
  EXPECT_NEAR(free[5].y - free[4].y, at(660), 1);
  EXPECT_NEAR(free[6].y - free[5].y, at(3280), 1);
  EXPECT_NEAR(free[7].y - free[6].y, at(2130), 1);
  const Strings freeWord = plan(W, kSprayed, 16, "BranchAncWrdModule.DrawHyou", 0, 0);
  // Compares the seven entries from the page break onward; the condition templates before it are
  // left out.
  const Strings freeTail(freeWord.end() - 7, freeWord.end());
  EXPECT_EQ(freeTail, (Strings{"page break", "template WrdHyouAnzenKeisuuTitle.doc", "FitToLastDocument",
                               "template WrdHyouAnzenKeisuu1.doc", "FitToLastDocument", "template WrdHyouKekka1Doukei.doc",
                               "template WrdHyouKekkaDoukei1.doc"}));

  // Case 12: the upper slope's conditions alone, the lower slope's with
  // the results; in both designs.
  for (const int16_t design : {0, 1}) {
    SCOPED_TRACE(design);
    // The last argument picks the slope: 2 is the upper and 1 the lower.
    const Strings upper = forms(placed(plan(P, kSprayed, 12, "BranchAncModule.DrawHyou", design, 2)));
    const Strings lower = forms(placed(plan(P, kSprayed, 12, "BranchAncModule.DrawHyou", design, 1)));
    // The lower slope has exactly two forms more, the pair of result tables, in either design. The
    // counts below make sure that the pair belongs to the lower slope and is absent from the
    // upper.
    EXPECT_EQ(upper.size() + (design == 0 ? 2 : 2), lower.size());
    EXPECT_EQ(std::count(upper.begin(), upper.end(), design == 0 ? "InsHyouKekka1Doukei" : "InsOryuokuDokei"), 0);
    EXPECT_EQ(std::count(lower.begin(), lower.end(), design == 0 ? "InsHyouKekka1Doukei" : "InsOryuokuDokei"), 1);
  }

  // The soil-crete method has no result tables; the trapezoid frame is
  // composed as the sprayed frame.
  const Strings soil = forms(placed(plan(P, kSoilCrete, 4, "BranchAncModule.DrawHyou", 0, 0)));
  // The plan ends with the factor table, which shows that no result table follows it.
  EXPECT_EQ(soil.back(), "InsHyouAnzenKeisuu2");
  // (its case 4 has separate sections)
  const Strings trapezoid = forms(placed(plan(P, kTrapezoid, 4, "BranchAncModule.DrawHyou", 0, 0)));
  EXPECT_EQ(trapezoid.back(), "InsHyouKekkaIkei2");
  const Strings trapezoidWord = plan(W, kTrapezoid, 4, "BranchAncWrdModule.DrawHyou", 0, 0);
  EXPECT_EQ(trapezoidWord.back(), "template WrdHyouKekkaIkei2.doc");
  // The RT frame: its outline and sections.
  const Strings rt = forms(placed(plan(P, kRT, 1, "BranchAncModule.DrawHyou", 0, 0)));
  EXPECT_EQ(rt.front(), "InsHyouFrameRT");
  EXPECT_EQ(rt[1], "InsHyouWakudanmenRT");
  EXPECT_EQ(rt.back(), "InsHyouKekkaDoukei2");

  // The frame-only allowable-stress page: the pair at 10100 and 11500.
  const std::vector<Placed> houkai = placed(plan(P, kSprayed, 3, "BranchNoriModule.DrawHoukaiHyou", 1));
  ASSERT_EQ(forms(houkai), (Strings{"InsHoukaiHyou", "InsOryuokuDokei", "InsKekkaHyouDokei"}));
  EXPECT_EQ(houkai[0].page, 1);
  // The pair stands 1000 units lower than on the anchor page but keeps the same distance of 1400,
  // the room of InsOryuokuDokei.
  EXPECT_NEAR(houkai[1].y, at(10100), 1);
  EXPECT_NEAR(houkai[2].y, at(11500), 1);
  EXPECT_EQ(plan(W, kSprayed, 3, "BranchNoriWrdModule.DrawHoukaiHyou", 1),
            (Strings{"template WrdHoukaiHyou.doc", "template WrdOryuokuDokei.doc", "template WrdKekkaHyouDokei.doc"}));
}

// The forms of one page never overlap and stay within the paper's body.
TEST_F(SummaryResults, TheFormsOfAPageNeverOverlap) {
  // Takes the unscaled height of each compiled form, not just of the result tables, because the
  // plans below also place outlines, sections and weights.
  std::map<QString, int> heights;
  for (const sections::PrintModel& m : sections::ReadModelText(report::CompiledModelText())) {
    int bottom = 0;
    for (const sections::ModelControl& c : m.controls)
      bottom = std::max(bottom, c.kind == sections::ModelControl::Kind::Line ? std::max(c.top, c.height) : c.top + c.height);
    heights[m.name] = bottom;
  }
  struct Run {
    const char* sample;
    int16_t caseNo;
    int16_t design;
    const char* chapter;
  };
  const Run runs[] = {{kSprayed, 1, 0, "BranchAncModule.DrawHyou"}, {kSprayed, 4, 0, "BranchAncModule.DrawHyou"},
                      {kSprayed, 5, 0, "BranchAncModule.DrawHyou"}, {kSprayed, 16, 0, "BranchAncModule.DrawHyou"},
                      {kSprayed, 15, 0, "BranchAncModule.DrawHyou"}, {kSprayed, 4, 1, "BranchAncModule.DrawHyou"},
                      {kRT, 1, 0, "BranchAncModule.DrawHyou"},       {kSprayed, 3, 1, "BranchNoriModule.DrawHoukaiHyou"}};
  // The run's scale: case 1's sections stand 3640 below its outline.
  double scale = 0;
  {
    const Rendered r = Render(harness::Rendering::Printed, kSprayed, 1, harness::Target::Chapter, "BranchAncModule.DrawHyou", 0, 0);
    int ys[2] = {0, 0}, n = 0, page = 0, x = 0;
    char form[64] = {};
    for (const std::string& l : r.result.plan)
      if (n < 2 && std::sscanf(l.c_str(), "page %d %63s at %d, %d", &page, form, &x, &ys[n]) == 4) ++n;
    ASSERT_EQ(n, 2);
    scale = (ys[1] - ys[0]) / 3640.0;
    // A scale of zero would shrink each span to nothing, and the overlap check would pass without
    // testing anything.
    ASSERT_GT(scale, 1.0);
  }
  for (const Run& run : runs) {
    SCOPED_TRACE(testing::Message() << run.sample << " case " << run.caseNo << " design " << run.design);
    const Rendered r = Render(harness::Rendering::Printed, run.sample, run.caseNo, harness::Target::Chapter, run.chapter, run.design, 0);
    ASSERT_EQ(r.result.status, 0) << r.result.message;
    std::map<int, std::vector<std::pair<int, int>>> pages;  // page -> [top, bottom)
    for (const std::string& l : r.result.plan) {
      int page = 0, x = 0, y = 0;
      char form[64] = {};
      if (std::sscanf(l.c_str(), "page %d %63s at %d, %d", &page, form, &x, &y) != 4) continue;
      const auto h = heights.find(QString::fromLatin1(form));
      // A planned form without a compiled model stops the test instead of dropping out of the
      // overlap check.
      ASSERT_NE(h, heights.end()) << form;
      // The position is already scaled in the plan, so just the height is multiplied. A form of
      // height 1400 at y 1000 under a scale of 1.5 would span 1000 to 3100.
      pages[page].push_back({y, y + static_cast<int>(std::lround(h->second * scale))});
    }
    for (auto& [page, spans] : pages) {
      // Sorted by top edge, it is enough to compare neighbours: if each form ends before the next
      // begins, no two forms further apart can overlap either.
      std::sort(spans.begin(), spans.end());
      // Equality is allowed, since a form may begin exactly where the one above it ends.
      for (size_t i = 1; i < spans.size(); ++i) EXPECT_LE(spans[i - 1].second, spans[i].first) << "page " << page;
      // Once the spans do not overlap, the last one reaches lowest, so it alone is held against
      // the limit of 16338. A page gets its entry with its first form, so back() has an element to
      // return.
      EXPECT_LE(spans.back().second, 16838 - 500) << "page " << page;
    }
  }
}

}  // namespace

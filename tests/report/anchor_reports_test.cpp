// The whole reports of the ground-anchor cases through the harness: both
// renderings write the same pages in the same order, the printed page
// starts where Word breaks, in both design methods; the crafted states of
// the free-shape case choose its pages, heights and breaks.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <vector>

#include "report/harness/case_run.h"
#include "report/harness/render.h"
#include "report/harness/stand_in_reports.h"
#include "report/print/engine/form.h"
#include "report/print/report_scripts.h"
#include "report/print/scripts/anchor_scripts.h"
#include "report/report_registration.h"
#include "report/sections/registry.h"
#include "report/word/classes/anchor_classes.h"
#include "report/word/word_report_table.h"
#include "tests/report/whole_report_util.h"

namespace {

using report_test::Lines;
using report_test::PrintedRun;
using report_test::Set;
using report_test::WordRun;
using Report = report_test::WholeReport;

// Adjacent string literals are joined at compile time, so TARVO_TEST_DATA_DIR has to expand to a
// quoted literal and not to a variable.
const std::string kSamples = TARVO_TEST_DATA_DIR "/samples/";
const double kRatio = report_test::kA4Ratio;
// The ground-anchor cases are offered in the sprayed-frame method alone.
const char* const kSprayed = "method0-sprayed-frame.tv5";
// A case added here must meet the checks shared by the loop in
// BothRenderingsWriteTheSamePagesInTheSameOrder: more than 20 pages, the plate between InsSiatu2
// and InsS00, and a short report that ends with InsAnchorKekka2.
const int16_t kAnchorCases[] = {5, 7, 9, 18, 12, 14, 16};

class AnchorReports : public testing::Test {
 protected:
  // googletest runs this once before the first test of the suite, so the registrations are shared
  // by its tests. What one test overrides in the registry would still be there for the next.
  static void SetUpTestSuite() { report::RegisterReports(); }

  // Flag 0 asks for the short report and other values for the full one. Without a crafting
  // argument the sample is rendered with its own values.
  Report Render(int16_t caseNo, int16_t design, int32_t flag, const harness::Crafting& crafting = {}) {
    return report_test::RenderWhole(dir_, kSamples + kSprayed, caseNo, design, flag, crafting);
  }

  // googletest builds a new fixture for each test, so each test writes into its own directory,
  // which Qt removes when the fixture is destroyed.
  QTemporaryDir dir_;
};

// The forms case 16 places itself.
bool OwnForm(const std::string& form) {
  // The comparison is by prefix, so one entry covers a family: "InsPrn" takes InsPrnWakuJyuuryo
  // and InsPrnNakaJyuuryo, and "InsHeiyouHyou" takes InsHeiyouHyouDai as well. A form whose name
  // begins with none of these is left out of the overlap check.
  for (const char* prefix : {"InsHeiyouHyou", "InsOryuoku", "InsKekkaHyou", "InsHeiyouNori", "InsAnchorKento2", "InsAnchorKekka2",
                             "InsPrn", "InsTateSouJyuuryo2", "InsSekkeiYukiKouryo", "InsYokoYukiNasi", "InsSekkeiAnc", "InsAHiki",
                             "InsASime"})
    if (form.rfind(prefix, 0) == 0) return true;
  return false;
}

// On the pages holding forms case 16 places itself: what overlaps the form
// above it or runs off the sheet, "page P FORM" for each.
std::vector<std::string> Overlaps(const Report& r) { return report_test::Overlaps(r, OwnForm); }

// A null script gives false, since dynamic_cast of a null pointer is null.
bool StandIn(const CPrint* script) { return dynamic_cast<const CPrnStandIn*>(script) != nullptr; }

// T is named by the caller and P is deduced from the pointer, so the same helper serves printed
// scripts and Word reports. The cast also accepts a class derived from T, so a true result does
// not prove the exact type. An empty pointer gives false.
template <typename T, typename P>
bool Is(const std::unique_ptr<P>& p) {
  return dynamic_cast<const T*>(p.get()) != nullptr;
}

// Each ground-anchor case takes its own script and class; a test's
// override still wins.
TEST_F(AnchorReports, TheAnchorReportsTakeTheirCasesRows) {
  EXPECT_TRUE(Is<CPrnAnchorS>(CreateReportScript(5)));
  EXPECT_TRUE(Is<CPrnAnchorA>(CreateReportScript(7)));
  EXPECT_TRUE(Is<CPrnAnchorB>(CreateReportScript(9)));
  EXPECT_TRUE(Is<CPrnAnchorJyobu>(CreateReportScript(18)));
  EXPECT_TRUE(Is<CPrnAnchor2A>(CreateReportScript(12)));
  EXPECT_TRUE(Is<CPrnAnchor2B>(CreateReportScript(14)));
  EXPECT_TRUE(Is<CPrnAnchor>(CreateReportScript(16)));
  EXPECT_TRUE(Is<CPrnWrdAnchorS>(CreateWordReport(5)));
  EXPECT_TRUE(Is<CPrnWrdAnchorA>(CreateWordReport(7)));
  EXPECT_TRUE(Is<CPrnWrdAnchorB>(CreateWordReport(9)));
  EXPECT_TRUE(Is<CPrnWrdAnchorJyobu>(CreateWordReport(18)));
  EXPECT_TRUE(Is<CPrnWrdAnchor2A>(CreateWordReport(12)));
  EXPECT_TRUE(Is<CPrnWrdAnchor2B>(CreateWordReport(14)));
  EXPECT_TRUE(Is<CPrnWrdAnchor>(CreateWordReport(16)));
  // The lambda builds the base-class pointer explicitly, because its return type is deduced from
  // this expression and would otherwise be a pointer to CPrnStandIn.
  OverrideReportScript(16, [] { return std::unique_ptr<CPrint>(std::make_unique<CPrnStandIn>()); });
  EXPECT_TRUE(StandIn(CreateReportScript(16).get()));
  OverrideReportScript(16, nullptr);
  EXPECT_TRUE(Is<CPrnAnchor>(CreateReportScript(16)));
}

// Every anchor case of the sample in both design methods: the Word report
// opens the twins of the printed forms one for one and in order, breaking
// where the printed report starts its pages; the short report is the full
// one's beginning and ends with the anchor tables (case 16: its slope and
// anchor pages); the pages run from 1 and the plate follows the checks.
TEST_F(AnchorReports, BothRenderingsWriteTheSamePagesInTheSameOrder) {
  // Seven cases in two designs make fourteen rounds, each with a full and a short report. The
  // ASSERT lines end the whole test at the first failure, so the rounds after it are not run.
  for (const int16_t c : kAnchorCases)
    for (const int16_t design : {0, 1}) {
      SCOPED_TRACE("case " + std::to_string(c) + " design " + std::to_string(design));
      const Report full = Render(c, design, 1);
      ASSERT_EQ(full.printed.status, 0) << full.printed.message;
      ASSERT_EQ(full.word.status, 0) << full.word.message;
      // The count is asserted before the pages are used, because front() and back() below need a
      // list that is not empty.
      ASSERT_GT(full.pages.size(), 20u) << Lines(full.pages);
      EXPECT_EQ(WordRun(full), PrintedRun(full)) << Lines(full.pages);
      EXPECT_EQ(Overlaps(full), std::vector<std::string>{});
      // The blank after the 1 matters: without it "page 10 " would pass as well.
      EXPECT_EQ(full.pages.front().rfind("page 1 ", 0), 0u);
      // Dropping the five characters of "page " leaves text such as "27 InsX", from which stoi
      // reads 27 and stops at the blank. The number on the last form must equal the page count of
      // the printed report, so numbering that skips or restarts shows up here.
      EXPECT_EQ(full.printed.pages, std::stoi(full.pages.back().substr(5)));
      // The bearing stress, the plate, then the lap joints.
      const auto plate = std::find_if(full.pages.begin(), full.pages.end(), [](const std::string& p) { return p.ends_with(" InsPlate"); });
      // The neighbours of the plate are read next, so the search must have found it. The blank in
      // " InsPlate" makes the whole form name match, not just the end of a longer one.
      ASSERT_NE(plate, full.pages.end()) << Lines(full.pages);
      EXPECT_TRUE((plate - 1)->ends_with(" InsSiatu2")) << Lines(full.pages);
      EXPECT_TRUE((plate + 1)->ends_with(" InsS00")) << Lines(full.pages);
      // Design 1 holds this form exactly once and design 0 not at all.
      EXPECT_EQ(std::count_if(full.pages.begin(), full.pages.end(), [](const std::string& p) { return p.ends_with(" InsOrkHippari"); }),
                design == 1 ? 1 : 0);

      const Report brief = Render(c, design, 0);
      ASSERT_EQ(brief.printed.status, 0) << brief.printed.message;
      // This must stay ahead of the comparison below: std::equal gets no end for the full report
      // and reads as many entries from it as the short one has, so a longer short report would run
      // past the end.
      ASSERT_LT(brief.pages.size(), full.pages.size());
      EXPECT_TRUE(std::equal(brief.pages.begin(), brief.pages.end(), full.pages.begin())) << Lines(brief.pages);
      EXPECT_TRUE(brief.pages.back().ends_with(" InsAnchorKekka2")) << Lines(brief.pages);
      EXPECT_EQ(WordRun(brief), PrintedRun(brief)) << Lines(brief.steps);
    }
  // Any flag but 0 is the full report.
  EXPECT_EQ(Render(12, 1, 2).pages, Render(12, 1, 1).pages);
}

// The pages a crafted case chooses, where they stand, and where Word
// breaks.
TEST_F(AnchorReports, TheCaseChoosesItsPagesAndTheirPlaces) {
  // Each row is one crafted report. The lists are independent, and an empty one checks nothing,
  // but every row also goes through the status, order and overlap checks of the loop below.
  struct Expect {
    std::string what;
    int16_t caseNo, design;
    int32_t flag;
    harness::Crafting crafting;
    // An entry of present matches anywhere in a line, so "page 1 InsHeiyouHyou" would also accept
    // InsHeiyouHyouDai. Entries of absent are compared with a blank added to the line, so
    // "InsHeiyouHyou " with its own blank rules out that one form and still lets InsHeiyouHyouDai
    // stand.
    std::vector<std::string> present, absent;
    // Printed forms with their heights in template twips (× WidthRatio),
    // Top itself for -1; and Word steps that follow one another.
    std::vector<std::pair<std::string, double>> at;
    std::vector<std::string> wordRun;
  };
  // The first two rows share this state and differ in the flag alone, so what separates their
  // pages comes from the short or full choice.
  const harness::Crafting loadGiven =
      Set({{"CDataKajyu/senPt", "1"}, {"CDataKajyu/PtInput", "120"}, {"CDataKajyu/SSInput", "2.5"}});
  // The heights in the case 16 rows follow a running offset. With frame and infill the forms stand
  // at 2400 and 7100 and the sum at 9000, so the frame takes 4700 and the infill 1900. With the
  // infill alone it moves up to 2400 and the sum to 2400 + 1900 = 4300; with the frame alone the
  // sum stands at 2400 + 4700 = 7100. A changed form height therefore shifts several rows at once.
  const Expect expects[] = {
      {"case 16, load given, short: the first page alone", 16, 1, 0, loadGiven,
       {"page 1 InsHeiyouHyou", "page 1 InsKekkaHyouDokei"},
       {"page 2", "InsHeiyouNori"},
       {},
       {}},
      {"case 16, load given, full: from the first page to the uniform loads", 16, 1, 1, loadGiven,
       {"page 2 InsToubunpuPt", "InsMmtSdrHyou", "InsSiatu", "InsPlate"},
       {"InsHeiyouNori", "InsAnchorKento2", "InsAnchorKekka2", "InsPrnWakuJyuuryo", "InsSekkeiAnc", "InsAnchorKouzai",
        "InsJibanshijiryoku"},
       {{"InsToubunpuPt", -1}},
       {"WrdKekkaHyouDokei.doc", "page break", "WrdToubunpuPt.doc"}},
      {"case 16, allowable stress: the member results lower than the other summaries'", 16, 1, 0,
       Set({{"CDataNoriwaku/senDanmen", "1"}}),
       {"page 1 InsOryuokuIkei", "page 1 InsKekkaHyouIkei", "page 2 InsHeiyouNori", "page 2 InsAnchorKento2",
        "page 3 InsAnchorKekka2"},
       {},
       {{"InsHeiyouHyou", -1}, {"InsOryuokuIkei", 10100}, {"InsKekkaHyouIkei", 11500}, {"InsAnchorKento2", 2600},
        {"InsAnchorKekka2", -1}},
       {"WrdHeiyouNori.doc", "WrdAnchorKento2.doc", "page break", "WrdAnchorKekka2.doc"}},
      {"case 16, limit states: the head and the summary below it on page 1", 16, 0, 0, {},
       {"page 1 InsHeiyouHyouDai", "page 1 InsHyouAnc"},
       {"InsHeiyouHyou "},
       {{"InsHeiyouHyouDai", -1}, {"InsHyouAnc", 2100}},
       {"WrdHeiyouHyouDai.doc", "WrdHyouAnc.doc"}},
      {"case 16, frame and infill: the weights, then the design loads on a page of their own", 16, 1, 1, {},
       {"page 4 InsPrnWakuJyuuryo", "page 4 InsTateSouJyuuryo2", "page 5 InsSekkeiAncFaiTitle", "page 6 InsAnchorKouzai"},
       {},
       {{"InsPrnWakuJyuuryo", -1}, {"InsPrnNoriJyuuryo", 2400}, {"InsPrnNakaJyuuryo", 7100}, {"InsTateSouJyuuryo2", 9000},
        {"InsSekkeiAncFaiTitle", -1}, {"InsSekkeiAncFai", 1300}, {"InsSekkeiAncFai2", 3600}, {"InsAHiki_Sime_Fai_PFsNO", 4200}},
       {"WrdTateSouJyuuryo2.doc", "page break", "WrdMidashi1.doc", "WrdSekkeiAncFai.doc", "WrdSekkeiAncFai2.doc",
        "WrdAHiki_Sime_Fai_PFsNO.doc", "page break", "WrdAnchorKouzai.doc"}},
      {"case 16, no weight: the design loads once, on the page started for the weights", 16, 1, 1,
       Set({{"CDataJyuuryo/senWaku", "0"}, {"CDataJyuuryo/senTume", "0"}}),
       {"page 4 InsSekkeiAncFaiTitle", "page 5 InsAnchorKouzai"},
       {"InsPrnWakuJyuuryo", "InsTateSouJyuuryo2"},
       {{"InsSekkeiAncFaiTitle", -1}},
       {"WrdAnchorKekka2.doc", "page break", "WrdMidashi1.doc", "WrdSekkeiAncFai.doc", "WrdSekkeiAncFai2.doc",
        "WrdAHiki_Sime_Fai_PFsNO.doc", "page break", "WrdAnchorKouzai.doc"}},
      {"case 16, the infill alone: its sum below it", 16, 1, 1, Set({{"CDataJyuuryo/senWaku", "0"}}),
       {"page 4 InsPrnNakaJyuuryo"},
       {"InsPrnNoriJyuuryo"},
       {{"InsPrnNakaJyuuryo", 2400}, {"InsTateSouJyuuryo2", 4300}},
       {"WrdPrnWakuJyuuryo.doc", "WrdPrnNakaJyuuryo.doc", "WrdTateSouJyuuryo2.doc", "page break", "WrdMidashi1.doc"}},
      {"case 16, the horizontal member through, the frame alone", 16, 1, 1,
       Set({{"CDataNoriwaku/senDanmen", "1"}, {"CDataNoriwaku/hx", "400"}, {"CDataJyuuryo/senTume", "0"}}),
       {"InsPrnNoriJyuryoY"},
       {"InsPrnNoriJyuuryo ", "InsPrnNakaJyuuryo"},
       {{"InsPrnNoriJyuryoY", 2400}, {"InsTateSouJyuuryo2", 7100}},
       {"WrdPrnWakuJyuuryo.doc", "WrdPrnNoriJyuuryoY.doc", "WrdTateSouJyuuryo2.doc"}},
      {"case 16, snow the gradient keeps none", 16, 1, 1,
       Set({{"CDataJyuuryo/senYuki", "1"}, {"CDataJyuuryo/YukiH", "1"}, {"CDataJyuuryo/YukiW", "3"},
            {"CDataTikei/koubaiHi", "0.5"}}),
       {"InsYokoYukiNasi"},
       {"InsTateSouJyuuryo2"},
       {{"InsYokoYukiNasi", 9000}},
       {"WrdPrnNakaJyuuryo.doc", "WrdYokoiYukiNasi.doc", "page break", "WrdMidashi1.doc"}},
      {"case 16, tanφ, restraining with the planned safety factor", 16, 1, 1,
       Set({{"CDataYokusi/senFai", "1"}, {"CDataYokusi/senYokusi", "0"}, {"CDataYokusi/senAnzen", "1"}}),
       {"InsSekkeiAncTanTitle", "InsSekkeiAncTan2", "InsAHikitome_PFsYES"},
       {"InsSekkeiAncFai"},
       {{"InsSekkeiAncTanTitle", -1}, {"InsSekkeiAncTan", 1300}, {"InsSekkeiAncTan2", 3600}, {"InsAHikitome_PFsYES", 4200}},
       {"WrdMidashi1.doc", "WrdSekkeiAncTan.doc", "WrdSekkeiAncTan2.doc", "WrdAHikitome_PFsYES.doc"}},
      {"case 5, Fs computed: no planned slope, the follow-up below the present terrain", 5, 1, 1,
       Set({{"CDataYokusi/senFs", "0"}}),
       {"page 6 InsAnchorSSSAKekka", "page 6 InsAnchorBSSAKekkaOFF"},
       {"InsAnchorSSSACalc"},
       {{"InsAnchorSSSAKekka", -1}, {"InsAnchorBSSAKekkaOFF", 7200}},
       {"WrdAnchorSSSAKekka.doc", "WrdAnchorBSSAKekkaOFF.doc", "page break", "WrdAnchorBWakuJyuuryoTitle.doc"}},
      {"case 9 with surcharge: the W shape and the summary row lower", 9, 1, 0, Set({{"CDataTikei/JyousaiOption", "1"}}),
       {"page 1 InsAnchorBNorikeijyouW", "page 1 InsAnchorBSSA"},
       {},
       {{"InsAnchorBNorikeijyouW", 2300}, {"InsAnchorBSSA", 10800}},
       {"WrdAnchorBNoriKeijyouW.doc", "WrdAnchorBSSA.doc", "page break"}},
      {"case 12: the follow-up of the present terrain on a page of its own", 12, 1, 1, {},
       {"InsAnchor2ASSAKekka", "InsAnchorBSSAKekkaON_C", "InsAnchor2ASSACalc", "InsAnchor2BYokushiryoku", "InsMmtSdrHyou2"},
       {"InsAnchorSSSAKekka"},
       {{"InsAnchorBSSAKekkaON_C", 860}},
       {"WrdAnchor2ASSAKekka.doc", "page break", "WrdAnchorBSSAKekkaON_C.doc", "page break", "WrdAnchor2ASSACalc.doc"}},
      {"case 14, Fs computed: no planned slope", 14, 0, 1, Set({{"CDataYokusi/senFs", "0"}}),
       {"InsAnchor2BSSAKekka", "InsAnchorBSSAKekkaOFF"},
       {"InsAnchor2BSSACalc"},
       {{"InsAnchorBSSAKekkaOFF", 860}},
       {"WrdAnchorBSSAKekkaOFF.doc", "page break", "WrdAnchorBWakuJyuuryoTitle.doc"}},
  };
  for (const Expect& e : expects) {
    SCOPED_TRACE(e.what);
    const Report r = Render(e.caseNo, e.design, e.flag, e.crafting);
    // A failed ASSERT leaves the test, not just this row, so the rows after it stay unchecked
    // until it passes.
    ASSERT_EQ(r.printed.status, 0) << r.printed.message;
    ASSERT_EQ(r.word.status, 0) << r.word.message;
    EXPECT_EQ(WordRun(r), PrintedRun(r)) << Lines(r.pages);
    EXPECT_EQ(Overlaps(r), std::vector<std::string>{});
    const std::string plan = Lines(r.pages);
    for (const std::string& p : e.present)
      EXPECT_TRUE(std::any_of(r.pages.begin(), r.pages.end(), [&](const std::string& l) { return l.find(p) != std::string::npos; }))
          << p << "\n" << plan;
    for (const std::string& a : e.absent)
      EXPECT_FALSE(std::any_of(r.pages.begin(), r.pages.end(), [&](const std::string& l) { return (l + " ").find(a) != std::string::npos; }))
          << a << "\n" << plan;
    // The first form of the report serves as the measure of Top for every row marked -1, whatever
    // page that form is on. The list is tested first because front() on an empty vector is
    // undefined.
    const int top = r.ys.empty() ? 0 : r.ys.front();
    // The search takes the first page that holds the form, so a form drawn several times is
    // measured at its first place only.
    for (const auto& [form, twips] : e.at) {
      const auto it = std::find_if(r.pages.begin(), r.pages.end(), [&](const std::string& l) { return l.ends_with(" " + form); });
      ASSERT_NE(it, r.pages.end()) << form << "\n" << plan;
      // The heights run parallel to the pages, so the index of the line found is also the index of
      // its height.
      const int y = r.ys[static_cast<std::size_t>(it - r.pages.begin())];
      // A form at Top must match exactly, while a scaled height may differ by one unit, which
      // leaves room for rounding to whole numbers.
      if (twips < 0) {
        EXPECT_EQ(y, top) << form;
      } else {
        EXPECT_NEAR(y, kRatio * twips, 1.0) << form;
      }
    }
    // The steps must follow one another without a gap. A "page break" between two templates in the
    // row thus proves that Word breaks at that very place, not merely somewhere in the report.
    if (!e.wordRun.empty()) {
      EXPECT_NE(std::search(r.steps.begin(), r.steps.end(), e.wordRun.begin(), e.wordRun.end()), r.steps.end()) << Lines(r.steps);
    }
  }
}

// The two-stage cases: the surcharges lower slope first, the upper
// slope's member forces before the lower slope's, their chapters numbered
// on without a gap, alike in both renderings.
TEST_F(AnchorReports, TheTwoStageForcesComeUpperSlopeFirst) {
  for (const int16_t c : {int16_t{12}, int16_t{14}})
    for (const int16_t design : {0, 1}) {
      SCOPED_TRACE("case " + std::to_string(c) + " design " + std::to_string(design));
      const Report r = Render(c, design, 1);
      // W1' of each slope part as its chapter alone shows it.
      std::vector<std::string> surcharges;
      // Part 1 is the lower slope and part 2 the upper, so the list is built in the order the
      // whole report is expected to show. Both parts write to the same file, which does no harm
      // because only the returned fields are used.
      for (const int32_t part : {1, 2}) {
        harness::RenderRequest q;
        q.rendering = harness::Rendering::Printed;
        q.document = kSamples + kSprayed;
        q.caseNo = c;
        q.design = design;
        q.target = harness::Target::Chapter;
        q.name = "BranchAncModule.DrawWakuJyuuryo";
        q.argument = part;
        q.out = QDir(dir_.path()).filePath("part.pdf").toStdString();
        q.programFolder = TARVO_PROGRAM_DIR;
        // The loop binds to a data member of the returned result, which keeps that temporary alive
        // until the loop ends. Reading the fields through a function that returns a reference
        // would not be sure to do so.
        for (const std::string& f : harness::Render(q).fields)
          if (f.rfind("AnchorBWakuJyuuryouW1Dash #L1# = ", 0) == 0) surcharges.push_back(f);
      }
      ASSERT_EQ(surcharges.size(), 2u);
      // If both slopes gave the same W1', the comparison below could not tell a swapped order from
      // the right one.
      ASSERT_NE(surcharges[0], surcharges[1]);
      for (const harness::RenderResult* result : {&r.printed, &r.word}) {
        std::vector<std::string> w1;
        std::copy_if(result->fields.begin(), result->fields.end(), std::back_inserter(w1),
                     [](const std::string& f) { return f.rfind("AnchorBWakuJyuuryouW1Dash #L1# = ", 0) == 0; });
        EXPECT_EQ(w1, surcharges);
        std::vector<std::string> titles;
        for (const std::string& f : result->fields)
          if (f.rfind("MmtSdrSupan #L1# = ", 0) == 0) titles.push_back(f.substr(f.find(" = ") + 3));
        ASSERT_EQ(titles.size(), 4u) << Lines(result->fields);
        const char* const parts[] = {"(上位のり面　縦枠)", "(上位のり面　横枠)", "(下位のり面　縦枠)", "(下位のり面　横枠)"};
        for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(titles[i].ends_with(parts[i])) << titles[i];
        // The lower slope's uniform loads stand between: one number skipped.
        EXPECT_EQ(std::stoi(titles[1]), std::stoi(titles[0]) + 1);
        // With the first chapter numbered n, the four titles must read n, n + 1, n + 3 and n + 4.
        // stoi takes the number at the start of the title and ignores the text after it.
        EXPECT_EQ(std::stoi(titles[2]), std::stoi(titles[1]) + 2);
        EXPECT_EQ(std::stoi(titles[3]), std::stoi(titles[2]) + 1);
      }
    }
}

// Results partly missing: every chapter still composes, with the pages
// of the intact report, in both renderings.
TEST_F(AnchorReports, MissingResultsPrintTheirBlanksThroughEveryChapter) {
  // The two entries go into the second list of the crafting, not into the first, which the other
  // crafted states in these tests fill.
  const harness::Crafting missing{{}, {{"CDataYokusi/Pr", "-1e+308"}, {"CDataYokusi/PFs", "-1e+308"}}, -1};
  for (const int16_t c : {int16_t{5}, int16_t{12}, int16_t{16}}) {
    SCOPED_TRACE("case " + std::to_string(c));
    const Report r = Render(c, 1, 1, missing);
    ASSERT_EQ(r.printed.status, 0) << r.printed.message;
    ASSERT_EQ(r.word.status, 0) << r.word.message;
    // Only page numbers and form names are compared, so a missing value may change the text of a
    // form but may not drop, add or move one to another page.
    EXPECT_EQ(r.pages, Render(c, 1, 1).pages);
    EXPECT_EQ(WordRun(r), PrintedRun(r));
  }
}

}  // namespace

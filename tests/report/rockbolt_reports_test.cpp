// The whole reports of the rock-bolt cases through the harness: both
// renderings write the same pages in the same order, the printed page
// starts where Word breaks, in every method the samples offer them and in
// both design methods; the crafted states choose the pages, heights and
// breaks; the RT frame's branches and a method without pages.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cases/step_table.h"
#include "core/shared_state.h"
#include "report/case_reports.h"
#include "report/harness/case_run.h"
#include "report/harness/render.h"
#include "report/harness/stand_in_reports.h"
#include "report/print/report_scripts.h"
#include "report/print/scripts/rockbolt_scripts.h"
#include "report/report_registration.h"
#include "report/sections/registry.h"
#include "report/word/classes/rockbolt_classes.h"
#include "report/word/word_report_table.h"
#include "tests/report/whole_report_util.h"

namespace {

using report_test::Lines;
using report_test::Set;
using report_test::WordRun;
using Report = report_test::WholeReport;

const std::string kSamples = TARVO_TEST_DATA_DIR "/samples/";
const double kRatio = report_test::kA4Ratio;
const char* const kSprayed = "method0-sprayed-frame.tv5";
const char* const kSoilCrete = "method1-soil-crete.tv5";
const char* const kTrapezoid = "method4-trapezoid-frame.tv5";
const int16_t kRockboltCases[] = {4, 6, 8, 19, 11, 13, 15};

// The printed twins with a break at every page start; the reinforcing
// member's conditions are one template in Word.
std::vector<std::string> PrintedTwins(const Report& r) {
  Report joined = r;
  joined.pages.clear();
  joined.movedOn.clear();
  for (std::size_t i = 0; i < r.pages.size(); ++i)
    if (!(r.pages[i].ends_with(" InsRockTyou") && i + 1 < r.pages.size() && r.pages[i + 1].ends_with(" InsRockTyou1_2"))) {
      if (std::find(r.movedOn.begin(), r.movedOn.end(), i) != r.movedOn.end()) joined.movedOn.push_back(joined.pages.size());
      joined.pages.push_back(r.pages[i]);
    }
  return report_test::PrintedRun(joined);
}

bool Has(const std::vector<std::string>& pages, const std::string& part) {
  return std::any_of(pages.begin(), pages.end(), [&](const std::string& l) { return (l + " ").find(part) != std::string::npos; });
}

long Count(const std::vector<std::string>& pages, const std::string& form) {
  return std::count_if(pages.begin(), pages.end(), [&](const std::string& p) { return p.ends_with(" " + form); });
}

// The forms of the pages the rock-bolt scripts place themselves.
bool OwnForm(const std::string& form) {
  for (const char* prefix : {"InsHeiyouHyou", "InsOryuoku", "InsKekkaHyou", "InsHeiyouNori", "InsHyouRockKento", "InsPrn",
                             "InsTateSouJyuuryo2", "InsSekkeiYukiKouryo", "InsYokoYukiNasi", "InsSekkeiRock", "InsMmaxOnlyHyou",
                             "InsAnchorBSSA", "InsAnchorSHoukai", "InsAnchorANorikeijyou", "InsAnchorBNorikeijyou",
                             "InsHoukaiHeiyouJyobuSyamen"})
    if (form.rfind(prefix, 0) == 0) return true;
  return false;
}

// The soil-crete tables fill themselves and stack by the heights they
// report, not by their designed ones: they are left out.
std::vector<std::string> Overlaps(const Report& r) {
  Report placed = r;
  placed.pages.clear();
  placed.ys.clear();
  for (std::size_t i = 0; i < r.pages.size(); ++i) {
    if (r.pages[i].find(" InsHyouSoil") != std::string::npos) continue;
    placed.pages.push_back(r.pages[i]);
    placed.ys.push_back(r.ys[i]);
  }
  return report_test::Overlaps(placed, OwnForm);
}

template <typename T, typename P>
bool Is(const std::unique_ptr<P>& p) {
  return dynamic_cast<const T*>(p.get()) != nullptr;
}

class RockboltReports : public testing::Test {
 protected:
  static void SetUpTestSuite() { report::RegisterReports(); }
  // Their rows, whatever another suite of this run cleared.
  void SetUp() override {
    report::InstallCaseReports();
  }
  void TearDown() override {
    for (const int16_t c : kRockboltCases) {
      OverrideReportScript(c, nullptr);
      OverrideWordReport(c, nullptr);
    }
  }

  Report Render(const char* sample, int16_t caseNo, int16_t design, int32_t flag, const harness::Crafting& crafting = {}) {
    return report_test::RenderWhole(dir_, kSamples + sample, caseNo, design, flag, crafting);
  }

  // The case's own script and class composing as if the document stood in
  // `method`: the rock-bolt cases are offered in no method that reaches
  // the RT frame's branches or composes no page.
  template <typename Script, typename Class>
  static void ComposeInMethod(int16_t caseNo, int16_t method) {
    composedMethod = method;
    OverrideReportScript(caseNo, [] {
      KouhouType = composedMethod;
      return std::unique_ptr<CPrint>(std::make_unique<Script>());
    });
    OverrideWordReport(caseNo, [] {
      KouhouType = composedMethod;
      return std::unique_ptr<CWordPrn>(std::make_unique<Class>());
    });
  }
  static inline int16_t composedMethod = 0;

  QTemporaryDir dir_;
};

// Each rock-bolt case takes its own script and class in place of the
// stand-in; a test's override still wins.
TEST_F(RockboltReports, TheRockboltReportsTakeTheirCasesRows) {
  EXPECT_TRUE(Is<CPrnRockboltS>(CreateReportScript(4)));
  EXPECT_TRUE(Is<CPrnRockboltA>(CreateReportScript(6)));
  EXPECT_TRUE(Is<CPrnRockboltB>(CreateReportScript(8)));
  EXPECT_TRUE(Is<CPrnRockboltJyobu>(CreateReportScript(19)));
  EXPECT_TRUE(Is<CPrnRockbolt2A>(CreateReportScript(11)));
  EXPECT_TRUE(Is<CPrnRockbolt2B>(CreateReportScript(13)));
  EXPECT_TRUE(Is<CPrnRockbolt>(CreateReportScript(15)));
  EXPECT_TRUE(Is<CPrnWrdRockboltS>(CreateWordReport(4)));
  EXPECT_TRUE(Is<CPrnWrdRockboltA>(CreateWordReport(6)));
  EXPECT_TRUE(Is<CPrnWrdRockboltB>(CreateWordReport(8)));
  EXPECT_TRUE(Is<CPrnWrdRockboltJyobu>(CreateWordReport(19)));
  EXPECT_TRUE(Is<CPrnWrdRockbolt2A>(CreateWordReport(11)));
  EXPECT_TRUE(Is<CPrnWrdRockbolt2B>(CreateWordReport(13)));
  EXPECT_TRUE(Is<CPrnWrdRockbolt>(CreateWordReport(15)));
  OverrideReportScript(15, [] { return std::unique_ptr<CPrint>(std::make_unique<CPrnStandIn>()); });
  EXPECT_NE(dynamic_cast<const CPrnStandIn*>(CreateReportScript(15).get()), nullptr);
}

// Every rock-bolt case of the samples that offer them (sprayed frame,
// soil-crete, trapezoid frame) in each design method: the Word report
// opens the twins of the printed forms one for one and in order, breaking
// where the printed report starts its pages; the short report is the
// full one's beginning and ends with the rock-bolt check table; the
// soil-crete reports end with the soil-crete checks and have no maxima
// table, member, bearing or lap-joint chapter.
TEST_F(RockboltReports, BothRenderingsWriteTheSamePagesInTheSameOrder) {
  const std::pair<const char*, int16_t> samples[] = {{kSprayed, 0}, {kSoilCrete, 1}, {kTrapezoid, 4}};
  for (const auto& [sample, method] : samples)
    for (const int16_t c : kRockboltCases)
      for (const int16_t design : {0, 1}) {
        if (!DesignOffered(method, design, c)) continue;
        SCOPED_TRACE(std::string(sample) + " case " + std::to_string(c) + " design " + std::to_string(design));
        const Report full = Render(sample, c, design, 1);
        ASSERT_EQ(full.printed.status, 0) << full.printed.message;
        ASSERT_EQ(full.word.status, 0) << full.word.message;
        ASSERT_GT(full.pages.size(), 15u) << Lines(full.pages);
        EXPECT_EQ(WordRun(full), PrintedTwins(full)) << Lines(full.pages);
        EXPECT_EQ(Overlaps(full), std::vector<std::string>{});
        EXPECT_EQ(full.pages.front().rfind("page 1 ", 0), 0u);
        EXPECT_EQ(full.printed.pages, std::stoi(full.pages.back().substr(5)));
        const bool soil = method == 1;
        for (const char* form : {"InsMmtSdrHyou", "InsMmtSdrHyou2", "InsSiatu", "InsOrkHippari"})
          if (soil) {
            EXPECT_EQ(Count(full.pages, form), 0) << form << "\n" << Lines(full.pages);
          }
        // The lap joints close the report but in the soil-crete method.
        EXPECT_EQ(Has(full.pages, " InsTugite"), !soil) << Lines(full.pages);
        if (soil) {
          EXPECT_NE(full.pages.back().find(" Rpt_Soil"), std::string::npos) << Lines(full.pages);
        } else {
          EXPECT_EQ(Count(full.pages, "InsOrkHippari") > 0, design == 1) << Lines(full.pages);
        }

        const Report brief = Render(sample, c, design, 0);
        ASSERT_EQ(brief.printed.status, 0) << brief.printed.message;
        ASSERT_LT(brief.pages.size(), full.pages.size());
        EXPECT_TRUE(std::equal(brief.pages.begin(), brief.pages.end(), full.pages.begin())) << Lines(brief.pages);
        EXPECT_NE(brief.pages.back().find(" InsHyouRockKento"), std::string::npos) << Lines(brief.pages);
        EXPECT_EQ(WordRun(brief), PrintedTwins(brief)) << Lines(brief.steps);
      }
  // Any flag but 0 is the full report.
  EXPECT_EQ(Render(kSprayed, 13, 1, 2).pages, Render(kSprayed, 13, 1, 1).pages);
}

// The pages a crafted case chooses, where they stand, and where Word
// breaks.
TEST_F(RockboltReports, TheCaseChoosesItsPagesAndTheirPlaces) {
  struct Expect {
    std::string what;
    const char* sample;
    int16_t caseNo, design;
    int32_t flag;
    harness::Crafting crafting;
    std::vector<std::string> present, absent;
    // Printed forms with their heights in template twips (× WidthRatio),
    // Top itself for -1, Top + 2100 page twips for -2; printed forms that
    // follow in this order; Word steps that follow one another.
    std::vector<std::pair<std::string, double>> at;
    std::vector<std::string> order;
    std::vector<std::string> wordRun;
  };
  const harness::Crafting loadGiven =
      Set({{"CDataKajyu/senPt", "1"}, {"CDataKajyu/PtInput", "120"}, {"CDataKajyu/SSInput", "2.5"}});
  const harness::Crafting noWeight =
      Set({{"CDataJyuuryo/senWaku", "0"}, {"CDataJyuuryo/senTume", "0"}, {"CDataJyuuryo/senYuki", "0"}});
  const Expect expects[] = {
      {"case 4, sprayed frame, short: the shape and stability on page 1, the summary, the check table", kSprayed, 4, 0, 0, {},
       {"page 1 InsHeiyouHyouDai", "page 1 InsAnchorSHoukai", "page 1 InsAnchorBSSA", "page 2 InsHyouRock ",
        "page 4 InsHyouRockKentoTitle"},
       {"page 5"},
       {{"InsHeiyouHyouDai", -1}, {"InsAnchorSHoukai", 2300}},
       {},
       {"WrdHeiyouHyouDai.doc", "WrdAnchorSHoukai.doc", "WrdAnchorBSSA.doc", "page break", "WrdHyouRock.doc"}},
      {"case 4, soil-crete, full: the soil-crete tables and checks, the vertical frame's moments alone", kSoilCrete, 4, 1, 1, {},
       {"page 2 InsHyouSoil", "InsHyouRockKentoKekka1Soil", "InsMmaxOnly", "InsSoilRock1"},
       {"InsHyouAnc ", "InsMmtSdrHyou", "InsMmaxSmax", "InsOrkHippari", "InsSiatu", "InsTugite", "InsMmtSdrSupan"},
       {},
       {"InsAnchorBSSA", "InsHyouSoil", "InsHyouRockKentoTitle", "InsAnchorSSSAKekka", "InsToubunpu", "InsMmaxOnly", "Rpt_Soil"},
       {}},
      {"case 13, two-stage, soil-crete, full: upper then lower slope, the maxima on a page of their own", kSoilCrete, 13, 1, 1, {},
       {"InsMmaxOnlyHyou", "InsHyouSoil"},
       {"InsMmtSdrHyou2", "InsMmaxSmax2", "InsTugite", "InsSiatu"},
       {{"InsMmaxOnlyHyou", -1}},
       {"InsHyouSoil", "InsHyouRockKentoTitle", "InsMmaxOnlyHyou", "Rpt_Soil"},
       {"page break", "WrdMmaxOnlyHyou.doc", "page break"}},
      {"case 15, load given, sprayed frame, short: the first page alone", kSprayed, 15, 1, 0, loadGiven,
       {"page 1 InsHeiyouHyou"},
       {"page 2", "InsHeiyouNori"},
       {},
       {},
       {}},
      {"case 15, load given, full: the uniform loads from the given load", kSprayed, 15, 1, 1, loadGiven,
       {"page 2 InsToubunpuPt", "InsMmtSdrHyou", "InsTugite"},
       {"InsHeiyouNori", "InsHyouRockKento", "InsPrnWakuJyuuryo", "InsSekkeiRock", "InsRockTyou", "InsJibanshijiryoku"},
       {{"InsToubunpuPt", -1}},
       {},
       {"page break", "WrdToubunpuPt.doc"}},
      {"case 15, limit states: the head and the summary, then the slope and the check table below it", kSprayed, 15, 0, 0, {},
       {"page 1 InsHeiyouHyouDai", "page 1 InsHyouRock ", "page 3 InsHeiyouNori", "page 3 InsHyouRockKentoTitle"},
       {"page 4"},
       {{"InsHeiyouHyouDai", -1}, {"InsHyouRock", 2100}, {"InsHeiyouNori", -1}, {"InsHyouRockKentoTitle", -2}},
       {},
       {"WrdHyouKekkaDoukei2.doc", "page break", "WrdHeiyouNori.doc", "WrdHyouRockKentoTitle.doc"}},
      {"case 15, frame and infill: the weights, then the design loads on a page of their own", kSprayed, 15, 1, 1, {},
       {"InsPrnWakuJyuuryo", "InsPrnNoriJyuuryo", "InsPrnNakaJyuuryo", "InsSekkeiRockTitle"},
       {},
       {{"InsPrnWakuJyuuryo", -1}, {"InsPrnNoriJyuuryo", 2400}, {"InsPrnNakaJyuuryo", 7100}},
       {"InsPrnWakuJyuuryo", "InsSekkeiRockTitle", "InsRockTyou", "InsToubunpu"},
       {"page break", "WrdMidashi1.doc"}},
      {"case 15, no weight switch: the design loads once, on the page started for the weights", kSprayed, 15, 1, 1, noWeight,
       {"InsSekkeiRockTitle"},
       {"InsPrnWakuJyuuryo", "InsTateSouJyuuryo2"},
       {{"InsSekkeiRockTitle", -1}},
       {"InsHyouRockKentoTitle", "InsSekkeiRockTitle", "InsRockTyou"},
       {}},
      {"case 15, soil-crete: the summary tables below the head on page 1, the frame by its section area", kSoilCrete, 15, 1, 1,
       Set({{"CDataJyuuryo/senWaku", "1"}}),
       {"page 1 InsHeiyouHyouDai", "page 1 InsHyouSoil", "page 2 InsHeiyouNori", "InsPrnNoriJyuuryoKani", "Rpt_Soil"},
       {"InsHeiyouHyou ", "InsMmtSdrSupan", "InsMmtSdrHyou", "InsTugite"},
       {{"InsHeiyouHyouDai", -1}, {"InsPrnNoriJyuuryoKani", 2400}},
       {},
       {"WrdHeiyouHyouDai.doc", "WrdHyouSoil"}},
      {"case 4, Fs computed: no planned slope", kSprayed, 4, 1, 1, Set({{"CDataYokusi/senFs", "0"}}),
       {"InsAnchorSSSAKekka", "InsAnchorBSSAKekkaOFF"},
       {"InsAnchorSSSACalc"},
       {},
       {},
       {}},
      {"case 8 with surcharge: the W shape", kSprayed, 8, 1, 0, Set({{"CDataTikei/JyousaiOption", "1"}}),
       {"page 1 InsAnchorBNorikeijyouW"},
       {},
       {{"InsAnchorBNorikeijyouW", 2300}},
       {},
       {"WrdAnchorBNoriKeijyouW.doc", "WrdAnchorBSSA.doc", "page break"}},
  };
  for (const Expect& e : expects) {
    SCOPED_TRACE(e.what);
    const Report r = Render(e.sample, e.caseNo, e.design, e.flag, e.crafting);
    ASSERT_EQ(r.printed.status, 0) << r.printed.message;
    ASSERT_EQ(r.word.status, 0) << r.word.message;
    EXPECT_EQ(WordRun(r), PrintedTwins(r)) << Lines(r.pages);
    EXPECT_EQ(Overlaps(r), std::vector<std::string>{});
    const std::string plan = Lines(r.pages);
    for (const std::string& p : e.present) EXPECT_TRUE(Has(r.pages, p)) << p << "\n" << plan;
    for (const std::string& a : e.absent) EXPECT_FALSE(Has(r.pages, a)) << a << "\n" << plan;
    const int top = r.ys.empty() ? 0 : r.ys.front();
    for (const auto& [form, twips] : e.at) {
      const auto it = std::find_if(r.pages.begin(), r.pages.end(), [&](const std::string& l) { return l.ends_with(" " + form); });
      ASSERT_NE(it, r.pages.end()) << form << "\n" << plan;
      const int y = r.ys[static_cast<std::size_t>(it - r.pages.begin())];
      if (twips == -1) EXPECT_EQ(y, top) << form;
      else if (twips == -2) EXPECT_EQ(y, top + 2100) << form;
      else EXPECT_NEAR(y, kRatio * twips, 1.0) << form;
    }
    auto from = r.pages.begin();
    for (const std::string& o : e.order) {
      from = std::find_if(from, r.pages.end(), [&](const std::string& l) { return l.find(" " + o) != std::string::npos; });
      ASSERT_NE(from, r.pages.end()) << o << " out of order\n" << plan;
    }
    if (!e.wordRun.empty()) {
      const std::vector<std::string> run = WordRun(r);
      const auto found = std::search(run.begin(), run.end(), e.wordRun.begin(), e.wordRun.end(),
                                     [](const std::string& s, const std::string& w) { return s.rfind(w, 0) == 0; });
      EXPECT_NE(found, run.end()) << Lines(r.steps);
    }
  }
}

// The two-stage cases: the uniform loads and moments of the upper slope
// before the lower slope's in both renderings.
TEST_F(RockboltReports, TheTwoStageForcesComeUpperSlopeFirst) {
  for (const char* sample : {kSprayed, kSoilCrete})
    for (const int16_t c : {int16_t{11}, int16_t{13}}) {
      SCOPED_TRACE(std::string(sample) + " case " + std::to_string(c));
      const Report r = Render(sample, c, 1, 1);
      for (const harness::RenderResult* result : {&r.printed, &r.word}) {
        std::vector<std::string> parts;
        // The chapter titles of the uniform loads and the moments.
        for (const std::string& f : result->fields) {
          const std::string value = f.substr(f.find(" = ") + 3);
          if (value.find("等分布荷重") == std::string::npos && value.find("曲げモーメント") == std::string::npos) continue;
          if (value.find("上位のり面") != std::string::npos) parts.push_back("upper");
          else if (value.find("下位のり面") != std::string::npos) parts.push_back("lower");
        }
        const auto firstLower = std::find(parts.begin(), parts.end(), "lower");
        ASSERT_NE(firstLower, parts.end()) << Lines(result->fields);
        EXPECT_NE(firstLower, parts.begin()) << Lines(parts);
        EXPECT_TRUE(std::all_of(firstLower, parts.end(), [](const std::string& p) { return p == "lower"; })) << Lines(parts);
      }
    }
}

// The trapezoid frame reports its rock-bolt cases with the sprayed frame's
// chapters: its short report is the one the sprayed frame's branches
// compose for its data, its full report goes on to the member checks and
// the lap joints (the frame's own pages within the chapters).
TEST_F(RockboltReports, TheTrapezoidFrameReportsTheSprayedFramesChapters) {
  for (const int16_t c : {int16_t{4}, int16_t{13}, int16_t{15}}) {
    SCOPED_TRACE("case " + std::to_string(c));
    const Report own = Render(kTrapezoid, c, 1, 0);
    const Report full = Render(kTrapezoid, c, 1, 1);
    ASSERT_GT(own.pages.size(), 3u) << Lines(own.pages);
    for (const char* form : {" InsHyouRockKentoTitle", " InsRockTyou", " InsMmtSdrSupan", " InsOrkHippari", " InsTugite"})
      EXPECT_TRUE(Has(full.pages, form)) << form << "\n" << Lines(full.pages);
    if (c == 4) ComposeInMethod<CPrnRockboltS, CPrnWrdRockboltS>(c, kKouhouFukituke);
    else if (c == 13) ComposeInMethod<CPrnRockbolt2B, CPrnWrdRockbolt2B>(c, kKouhouFukituke);
    else ComposeInMethod<CPrnRockbolt, CPrnWrdRockbolt>(c, kKouhouFukituke);
    const Report sprayed = Render(kTrapezoid, c, 1, 0);
    EXPECT_EQ(own.pages, sprayed.pages);
    EXPECT_EQ(own.steps, sprayed.steps);
  }
}

// The RT frame's branches, kept as the two renderings have them: no
// ground-bearing page (but in the printed report of case 13), the
// limit-state checks in either design method, and case 4's restraint-force
// calculation without a break before it in Word.
TEST_F(RockboltReports, TheRTFrameBranches) {
  ComposeInMethod<CPrnRockboltS, CPrnWrdRockboltS>(4, kKouhouRTFrame);
  ComposeInMethod<CPrnRockboltA, CPrnWrdRockboltA>(6, kKouhouRTFrame);
  ComposeInMethod<CPrnRockbolt2A, CPrnWrdRockbolt2A>(11, kKouhouRTFrame);
  ComposeInMethod<CPrnRockbolt2B, CPrnWrdRockbolt2B>(13, kKouhouRTFrame);
  const harness::Crafting bearing = Set({{"CDataYokusi/senFs", "1"}, {"CDataTeityaku/Jibanshiji", "1"}});
  for (const int16_t c : {int16_t{4}, int16_t{6}, int16_t{11}, int16_t{13}}) {
    SCOPED_TRACE("case " + std::to_string(c));
    const Report r = Render(kSprayed, c, 1, 1, bearing);
    ASSERT_EQ(r.printed.status, 0) << r.printed.message;
    ASSERT_EQ(r.word.status, 0) << r.word.message;
    EXPECT_EQ(Count(r.pages, "InsOrkHippari"), 0) << Lines(r.pages);
    EXPECT_EQ(Has(r.pages, "InsJibanshijiryoku"), c == 13) << Lines(r.pages);
    EXPECT_FALSE(Has(r.steps, "WrdJibanshijiryoku")) << Lines(r.steps);
    std::vector<std::string> printed = PrintedTwins(r);
    if (c == 13) {
      printed.erase(std::remove(printed.begin(), printed.end(), "WrdJibanshijiryoku.doc"), printed.end());
      printed.erase(std::unique(printed.begin(), printed.end(),
                                [](const std::string& x, const std::string& y) { return x == "page break" && y == x; }),
                    printed.end());
    }
    const std::vector<std::string> calc = {"WrdAnchorBSSAKekkaON_C.doc", "page break", "WrdAnchorSSSACalc.doc"};
    if (c == 4) {
      const auto at = std::search(printed.begin(), printed.end(), calc.begin(), calc.end());
      ASSERT_NE(at, printed.end()) << Lines(printed);
      printed.erase(at + 1);
    }
    EXPECT_EQ(WordRun(r), printed) << Lines(r.pages);
  }
}

// A method the rock-bolt reports have no pages for composes an empty
// document and an empty .docx.
TEST_F(RockboltReports, AMethodWithoutPagesComposesNothing) {
  ComposeInMethod<CPrnRockboltS, CPrnWrdRockboltS>(4, kKouhouEasyShelf);
  ComposeInMethod<CPrnRockbolt, CPrnWrdRockbolt>(15, kKouhouGTFrame);
  for (const int16_t c : {int16_t{4}, int16_t{15}}) {
    const Report r = Render(kSprayed, c, 1, 1);
    EXPECT_EQ(r.printed.status, 0) << r.printed.message;
    EXPECT_EQ(r.word.status, 0) << r.word.message;
    EXPECT_EQ(r.pages, std::vector<std::string>{});
    EXPECT_EQ(r.steps, std::vector<std::string>{});
  }
}

// Results partly missing: every chapter still composes, with the pages
// of the intact report, in both renderings.
TEST_F(RockboltReports, MissingResultsPrintTheirBlanksThroughEveryChapter) {
  const harness::Crafting missing{{}, {{"CDataYokusi/Pr", "-1e+308"}, {"CDataYokusi/PFs", "-1e+308"}}, -1};
  const std::pair<const char*, int16_t> runs[] = {{kSprayed, 4}, {kSprayed, 13}, {kSprayed, 15}, {kSoilCrete, 11}};
  for (const auto& [sample, c] : runs) {
    SCOPED_TRACE(std::string(sample) + " case " + std::to_string(c));
    const Report r = Render(sample, c, 1, 1, missing);
    ASSERT_EQ(r.printed.status, 0) << r.printed.message;
    ASSERT_EQ(r.word.status, 0) << r.word.message;
    EXPECT_EQ(r.pages, Render(sample, c, 1, 1).pages);
    EXPECT_EQ(WordRun(r), PrintedTwins(r));
  }
}

}  // namespace

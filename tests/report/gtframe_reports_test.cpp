// The whole GT-frame reports of cases 20 and 21 through the harness: the
// printed pages stack their forms at the heights the forms report, the
// Word report opens the same forms' templates in the same order and breaks
// where the printed report starts a page; only flag 1 gives the full
// report; the crafted layouts choose their forms.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "report/harness/case_run.h"
#include "report/harness/render.h"
#include "report/print/engine/form.h"
#include "report/print/report_scripts.h"
#include "report/print/scripts/gtframe_scripts.h"
#include "report/report_registration.h"
#include "report/sections/registry.h"
#include "report/sections/section_texts.h"
#include "report/word/classes/gtframe_classes.h"
#include "report/word/word_report_table.h"

namespace {

// The macro has to be a string literal, since it is joined to "/samples/" by adjacent-literal
// concatenation.
const std::string kSamples = TARVO_TEST_DATA_DIR "/samples/";
const std::string kGT = "method3-gt-frame.tv5";
// The harness composes on A4: its WidthRatio.
const double kRatio = 11906 / report::kTemplatePageWidth * 0.985;

// One case rendered both ways and reduced to comparable text. The raw results stay beside the
// digests, because the tests also read their status, messages and fields.
struct Report {
  harness::RenderResult printed, word;
  std::vector<std::string> plan;   // "page P FORM at OFFSET" (template twips; 0 the origin)
  // Template names without their "template " prefix, mixed in order with the literal "page break".
  std::vector<std::string> steps;  // Word's templates and breaks
  int pages = 0;
};

class GTFrameReports : public testing::Test {
 protected:
  // Runs once before the first test of the suite; the tests look reports up by case number, so
  // registration has to come first.
  static void SetUpTestSuite() { report::RegisterReports(); }

  // Runs the harness twice on the same request, changing just the rendering and the output name,
  // then turns both plans into text. It asserts nothing itself, so callers check both statuses
  // before they trust the plans.
  Report Render(int16_t caseNo, int32_t flag, const harness::Crafting& crafting = {}) {
    Report r;
    for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
      harness::RenderRequest q;
      q.rendering = rendering;
      q.document = kSamples + kGT;
      q.caseNo = caseNo;
      q.flag = flag;
      q.crafting = crafting;
      // The names are fixed, so a later Render in the same test writes to the same two paths in
      // the fixture's temporary folder.
      q.out = QDir(dir_.path()).filePath(rendering == harness::Rendering::Word ? "r.docx" : "r.pdf").toStdString();
      q.programFolder = TARVO_PROGRAM_DIR;
      (rendering == harness::Rendering::Word ? r.word : r.printed) = harness::Render(q);
    }
    // The first form's height marks the top of a page; -1 means that none has been read yet.
    int top = -1;
    for (const std::string& l : r.printed.plan) {
      if (l.rfind("page ", 0) != 0) continue;
      // The height is the number after the last comma of the line; stoi throws if no number stands
      // there.
      const int y = std::stoi(l.substr(l.rfind(", ") + 2));
      // A form at the same height as the first one starts a page and becomes 0. The others are
      // measured from the zero of the coordinates, not from that top: a height that scales back to
      // 2380 gives 23.8, rounds to 24 and is written as 2400. The rounding absorbs small
      // differences from scaling.
      if (top < 0) top = y;
      // Back to template twips, to the nearest 100.
      const int offset = y == top ? 0 : static_cast<int>(std::lround(y / kRatio / 100.0) * 100);
      r.plan.push_back(l.substr(0, l.find(" at ")) + " at " + std::to_string(offset));
    }
    // The count comes from the printed report alone; Word's paging is checked through its breaks.
    r.pages = r.printed.pages;
    for (const std::string& l : r.word.plan) {
      // 9 is the length of "template "; plan lines of other kinds are dropped.
      if (l.rfind("template ", 0) == 0) r.steps.push_back(l.substr(9));
      else if (l == "page break") r.steps.push_back(l);
    }
    return r;
  }

  QTemporaryDir dir_;
};

// One string with a line for each entry lets a failed EXPECT_EQ show a line-by-line difference
// instead of two whole vectors.
std::string Lines(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// The printed plan as Word writes it: each form's template, a break at
// every new page; the site block is Word's own.
std::vector<std::string> WordTwins(const std::vector<std::string>& plan, const std::string& siteBlock) {
  std::vector<std::string> run;
  std::string page;
  for (const std::string& p : plan) {
    // The search starts at 5, just after "page ", so it finds the space behind the number: "page
    // 12 Rpt_GTMasatu at 0" gives "page 12", and the next line cuts out "Rpt_GTMasatu".
    const std::string number = p.substr(0, p.find(' ', 5));
    const std::string form = p.substr(number.size() + 1, p.find(" at ") - number.size() - 1);
    // The empty start value keeps a break from being written before the first page.
    if (!page.empty() && number != page) run.push_back("page break");
    page = number;
    run.push_back(form == "Rpt_HyouTitle" ? siteBlock : report::WordTemplateOf(form));
  }
  return run;
}

template <typename T, typename P>
bool Is(const std::unique_ptr<P>& p) {
  return dynamic_cast<const T*>(p.get()) != nullptr;
}

TEST_F(GTFrameReports, TheGTFrameReportsTakeTheirCasesRows) {
  EXPECT_TRUE(Is<CPrnGTFrameEnko>(CreateReportScript(20)));
  EXPECT_TRUE(Is<CPrnGTFrameKusabi>(CreateReportScript(21)));
  EXPECT_TRUE(Is<CPrnWrdGTFrameEnko>(CreateWordReport(20)));
  EXPECT_TRUE(Is<CPrnWrdGTFrameKusabi>(CreateWordReport(21)));
}

using Plan = std::vector<std::string>;

// Entries are compared as text, so spacing and offsets must match Render's output exactly. Offsets
// start again at 0 on each page.
const Plan kSummaryEnko = {"page 1 Rpt_HyouTitle at 0", "page 1 Rpt_HyouJyouken at 2400", "page 1 Rpt_HyouKekkaList at 9300",
                           "page 2 Rpt_HyouKeijyouEnko at 0"};
const Plan kSummaryKusabi = {"page 1 Rpt_HyouTitle at 0", "page 1 Rpt_HyouJyouken at 2400",
                             "page 1 Rpt_HyouKekkaList at 9300", "page 2 Rpt_HyouKeijyouKusabi at 0"};

// The first list is taken by value, so the shared constants it is called with stay unchanged.
Plan Joined(Plan a, const Plan& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Built from kSummaryEnko during static initialization, which follows the order of definition in a
// file, so the summary must stay above it.
const Plan kFullEnko = Joined(kSummaryEnko, {"page 3 Rpt_Sayou1 at 0",
                                             "page 3 Rpt_Sayou2Enko at 6400",
                                             "page 3 Rpt_Sayou3 at 7500",
                                             "page 4 Rpt_JyuuryouEnko at 0",
                                             "page 4 Rpt_Jyuuryou at 7200",
                                             "page 5 Rpt_PdSyousa1Enko at 0",
                                             "page 6 Rpt_PdSyousa2Enko at 0",
                                             "page 7 Rpt_PdSyousa3Enko at 0",
                                             "page 8 Rpt_WakuSayouKajyuEnko at 0",
                                             "page 9 Rpt_GTHippari1 at 0",
                                             "page 9 Rpt_GTHippari1Enko at 3500",
                                             "page 10 Rpt_GTHippari1Model at 0",
                                             "page 10 Rpt_GTHippari2 at 3500",
                                             "page 11 Rpt_GTHippari2Enko at 0",
                                             "page 12 Rpt_GTMasatu at 0"});

// The sample's case 21 has lw below 0: the note below the anchorage length.
Plan FullKusabi(const Plan& summary, const Plan& conditions, const char* weights) {
  Plan p = Joined(summary, conditions);
  return Joined(p, {std::string("page 4 ") + weights + " at 0", "page 4 Rpt_Jyuuryou at 2900",
                    "page 5 Rpt_PdSyousa1Kusabi at 0", "page 6 Rpt_PdSyousa2Kusabi at 0",
                    "page 7 Rpt_PdSyousa3Kusabi at 0", "page 7 Rpt_PdSyousa4Minus at 3800",
                    "page 8 Rpt_WakuSayouKajyuKusabi at 0", "page 9 Rpt_GTHippari1 at 0",
                    "page 9 Rpt_GTHippari1Kusabi at 3500", "page 10 Rpt_GTHippari1Model at 0",
                    "page 10 Rpt_GTHippari2 at 3500", "page 11 Rpt_GTMasatu at 0"});
}

// Rpt_Sayou3 starts at 7900 here but at 7500 in the arc's plan, because the form above it takes
// 1500 instead of 1100.
const Plan kConditionsKusabi = {"page 3 Rpt_Sayou1 at 0", "page 3 Rpt_Sayou2Kusabi at 6400", "page 3 Rpt_Sayou3 at 7900"};

// Flag 1 alone gives the full report; the arc has twelve pages, the
// shoulder eleven; a span row moves the result list 300 down, the
// surcharge takes its own shape and weight forms and adds its row at 11800,
// an lw of 0 or more leaves out the note.
TEST_F(GTFrameReports, ThePagesStackTheFormsAndWordWritesTheirTwins) {
  const harness::Crafting spans{{},
                                 {{"CDataGTFrame/CDataGTFHaiti/CalcPaternType", "0"},
                                  {"CDataGTFrame/CDataGTFHaiti/YokoSpanType", "1"}},
                                 -1};
  const harness::Crafting surcharge{{{"CDataGTFrame/CDataGTFTikei/NorikataHoukai/IsJyousai", "-1"},
                                      {"CDataGTFrame/CDataGTFTikei/NorikataHoukai/JyousaiKajyuu", "10"}},
                                     {},
                                     -1};
  // Zero is the boundary value: the note must already be gone there, not just above it.
  const harness::Crafting positiveLw{{}, {{"CDataGTFrame/lw/mm", "0"}}, -1};
  const harness::Crafting negativeLw{{}, {{"CDataGTFrame/lw/mm", "-500"}}, -1};
  Plan spanSummary = {"page 1 Rpt_HyouTitle at 0", "page 1 Rpt_HyouJyouken at 2400", "page 1 Rpt_HyouYokoWaku at 9100",
                      "page 1 Rpt_HyouKekkaList at 9600", "page 2 Rpt_HyouKeijyouKusabi at 0"};
  Plan jyousaiSummary = kSummaryKusabi;
  // Relies on the shape form being the last entry of the summary.
  jyousaiSummary.back() = "page 2 Rpt_HyouKeijyouKusabiJyousai at 0";
  Plan jyousaiConditions = Joined(kConditionsKusabi, {"page 3 Rpt_Sayou4Jyousai at 11800"});
  Plan noNote = FullKusabi(kSummaryKusabi, kConditionsKusabi, "Rpt_JyuuryouKusabi");
  // The text must equal the entry in FullKusabi, offset included, because erase needs an element
  // that exists. Page 7 keeps its other form, so the report still has 11 pages.
  noNote.erase(std::find(noNote.begin(), noNote.end(), "page 7 Rpt_PdSyousa4Minus at 3800"));
  Plan arcNote = kFullEnko;
  // Inserting before the first form of page 8 puts the note at the end of page 7, so the count
  // stays at 12.
  arcNote.insert(std::find(arcNote.begin(), arcNote.end(), "page 8 Rpt_WakuSayouKajyuEnko at 0"),
                 "page 7 Rpt_PdSyousa4Minus at 3800");
  struct Case {
    const char* what;
    int16_t caseNo;
    int32_t flag;
    harness::Crafting crafting;
    Plan plan;
    int pages;
  };
  // Flags 2 and -1 are there to show that being nonzero, positive or odd is not enough for the
  // full report.
  const Case cases[] = {
      {"arc full", 20, 1, {}, kFullEnko, 12},
      {"arc short", 20, 0, {}, kSummaryEnko, 2},
      {"arc flag 2", 20, 2, {}, kSummaryEnko, 2},
      {"arc lw below 0", 20, 1, negativeLw, arcNote, 12},
      {"shoulder full", 21, 1, {}, FullKusabi(kSummaryKusabi, kConditionsKusabi, "Rpt_JyuuryouKusabi"), 11},
      {"shoulder short", 21, 0, {}, kSummaryKusabi, 2},
      {"shoulder flag -1", 21, -1, {}, kSummaryKusabi, 2},
      {"shoulder span row", 21, 0, spans, spanSummary, 2},
      {"shoulder surcharge", 21, 1, surcharge, FullKusabi(jyousaiSummary, jyousaiConditions, "Rpt_JyuuryouKusabiJyousai"), 11},
      {"shoulder lw 0", 21, 1, positiveLw, noNote, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Report r = Render(c.caseNo, c.flag, c.crafting);
    // A failed ASSERT leaves the whole test, so the remaining cases do not run; the EXPECT lines
    // below let the loop go on.
    ASSERT_EQ(r.printed.status, 0) << r.printed.message;
    ASSERT_EQ(r.word.status, 0) << r.word.message;
    EXPECT_EQ(Lines(r.plan), Lines(c.plan));
    EXPECT_EQ(r.pages, c.pages);
    // The site block's name is taken from Word's own first step, so the comparison settles its
    // place and the steps after it, not its name. The empty-list check avoids calling front() on
    // an empty vector.
    const std::vector<std::string> twins = WordTwins(r.plan, r.steps.empty() ? "" : r.steps.front());
    EXPECT_EQ(Lines(r.steps), Lines(twins));
    EXPECT_TRUE(r.word.figuresMissing.empty());
    for (const std::string& l : r.word.fields) EXPECT_EQ(l.find(" unset"), std::string::npos) << l;
  }
}

// Without a chosen candidate, or with one outside the list, both reports
// still come out whole, the candidate's values blank.
TEST_F(GTFrameReports, WithoutACandidateTheReportsPrintBlanks) {
  for (const char* choice : {"-32768", "5"}) {
    for (const int16_t caseNo : {20, 21}) {
      SCOPED_TRACE(testing::Message() << "selectNo " << choice << " case " << caseNo);
      const Report r = Render(caseNo, 1, {{}, {{"CDataGTFrame/selectNo", choice}}, -1});
      ASSERT_EQ(r.printed.status, 0) << r.printed.message;
      ASSERT_EQ(r.word.status, 0) << r.word.message;
      // These are the page counts of the full reports above, so blank values must not drop a page.
      EXPECT_EQ(r.pages, caseNo == 20 ? 12 : 11);
      for (const std::string& l : r.printed.fields)
        if (l.rfind("GTMasatu #L_Le#", 0) == 0 || l.rfind("GTHippari2 #L_Tud#", 0) == 0) {
          // Skips the three characters of " = "; a line that ends right there gives an empty
          // string, which is the blank expected.
          EXPECT_EQ(l.substr(l.find(" = ") + 3), "") << l;
        }
    }
  }
}

}  // namespace

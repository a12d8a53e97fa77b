// The whole reports of the frame-only cases through the harness: both
// renderings write the same pages in the same order in every method a case
// is offered in; the crafted states choose their pages, heights and breaks.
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
#include "report/print/scripts/frame_only_scripts.h"
#include "report/report_registration.h"
#include "report/sections/registry.h"
#include "report/sections/section_texts.h"
#include "report/word/classes/frame_only_classes.h"
#include "report/word/word_report_table.h"
#include "tests/report/whole_report_util.h"

namespace {

// The directory macro has to expand to a string literal, because it is joined to "/samples/" by
// placing the two side by side. The trailing slash lets Render append a bare file name.
const std::string kSamples = TARVO_TEST_DATA_DIR "/samples/";
// Turns heights in template twips into heights on the rendered page, for the comparison at the end
// of the last test.
const double kRatio = report_test::kA4Ratio;

const char* const kSprayed = "method0-sprayed-frame.tv5";
const char* const kSoilCrete = "method1-soil-crete.tv5";

using report_test::Lines;
using report_test::Set;
using Report = report_test::WholeReport;

// Crafted state with the snow switches set and only the gradient left to the caller, passed as
// text like every other value. The tests use both outcomes: with "1.5" case 3 prints
// InsTateYukiKouryo2, with "0.5" it prints InsTateYukiNasiWedge and then InsTateSouJyuuryou.
harness::Crafting SnowOnTheVerticalFrames(const char* koubaiHi) {
  return Set({{"CDataJyuuryo/senYuki", "1"}, {"CDataJyuuryo/YukiH", "1"}, {"CDataJyuuryo/YukiW", "3"},
              {"CDataJyuuryo/senYukiWakuHoukou", "1"}, {"CDataTikei/koubaiHi", koubaiHi}});
}

// GoogleTest builds a new fixture object for each test, so the renders of one test share a
// temporary directory and no two tests do.
class FrameOnlyReports : public testing::Test {
 protected:
  // Runs once before the first test of the suite, so the registrations are shared by the tests; a
  // test that changes a row has to put it back.
  static void SetUpTestSuite() { report::RegisterReports(); }

  // Renders one case both ways, printed and Word, from a named sample. Flag 1 asks for the full
  // report and 0 for the short one; an empty crafting adds no changes to the sample's state.
  Report Render(const std::string& sample, int16_t caseNo, int16_t design, int32_t flag,
                const harness::Crafting& crafting = {}) {
    return report_test::RenderWhole(dir_, kSamples + sample, caseNo, design, flag, crafting);
  }

  // Removed with its contents when the fixture is destroyed, so nothing a test needs later may be
  // kept there.
  QTemporaryDir dir_;
};

// A printed form's name as its Word template is spelt.
std::string WordTwin(std::string form) {
  // Page lines read like "page 1 InsHoukaiHyou", and only the part after the last space is the
  // form. Without a space rfind gives npos, npos + 1 wraps to 0 and the whole text is kept.
  form = form.substr(form.rfind(' ') + 1);
  // These two templates differ from their forms in more than the prefix: one in the ending, the
  // other in the case of its last letter. They must be caught before the general rule below.
  if (form == "InsTateSouJyuuryou") return "WrdTateSouJyuuryo.doc";
  if (form == "InsOrkSendanX") return "WrdOrkSendanx.doc";
  // A form starting with Rpt_ asks the report's own table first; an empty answer falls through to
  // the general rule, which then drops the four letters of the prefix.
  if (form.rfind("Rpt_", 0) == 0)
    if (const std::string named = report::WordTemplateOf(form); !named.empty()) return named;
  // The general rule swaps the prefix: InsHoukaiHyou loses three letters and becomes
  // WrdHoukaiHyou.doc. Any other name loses four, so it must have at least four characters or
  // substr throws.
  return "Wrd" + form.substr(form.rfind("Ins", 0) == 0 ? 3 : 4) + ".doc";
}

// The Word steps without their page breaks, order kept, so that they can be compared one for one
// with the twins of the printed forms.
std::vector<std::string> Templates(const Report& r) {
  std::vector<std::string> t;
  std::copy_if(r.steps.begin(), r.steps.end(), std::back_inserter(t), [](const std::string& s) { return s != "page break"; });
  return t;
}

bool StandIn(const CPrint* script) { return dynamic_cast<const CPrnStandIn*>(script) != nullptr; }

// A plain function, so that its name can be handed to OverrideReportScript as the maker of a row's
// script.
std::unique_ptr<CPrint> NewStandIn() { return std::make_unique<CPrnStandIn>(); }

// The written scripts and classes take their cases' rows, pairs sharing
// one; the others keep their stand-ins; a test's override still wins.
TEST_F(FrameOnlyReports, TheWrittenReportsTakeTheirCasesRows) {
  for (int16_t c = 0; c < 24; ++c) {
    SCOPED_TRACE(c);
    const std::unique_ptr<CPrint> script = CreateReportScript(c);
    const std::unique_ptr<CWordPrn> word = CreateWordReport(c);
    // Case 17 has no script at all, so it is settled before the type checks.
    if (c == 17) {
      EXPECT_EQ(script, nullptr);
      continue;
    }
    // The ground-anchor, rock-bolt and GT-frame rows are their own tests'.
    if (c == 5 || c == 7 || c == 9 || c == 12 || c == 14 || c == 16 || c == 18) continue;
    if (c == 4 || c == 6 || c == 8 || c == 11 || c == 13 || c == 15 || c == 19) continue;
    if (c == 20 || c == 21) continue;
    const bool written = c <= 3 || c == 10 || c == 22 || c == 23;
    EXPECT_EQ(!StandIn(script.get()), written);
    // The Word class must descend from CPrnWrdBase and also from one of the two bases that the
    // cases share, so a case may use either family and still pass.
    EXPECT_EQ(dynamic_cast<CPrnWrdBase*>(word.get()) != nullptr && (dynamic_cast<CPrnWrdFrameSide*>(word.get()) ||
                                                                    dynamic_cast<CPrnWrdCollapse*>(word.get())),
              written);
  }
  // The loop asks only for the shared bases; cases 22 and 23 are pinned to their own classes here,
  // in print and in Word.
  EXPECT_NE(dynamic_cast<CPrnWedge*>(CreateReportScript(22).get()), nullptr);
  EXPECT_NE(dynamic_cast<CPrnJyoubu*>(CreateReportScript(23).get()), nullptr);
  EXPECT_NE(dynamic_cast<CPrnWrdWedge*>(CreateWordReport(22).get()), nullptr);
  EXPECT_NE(dynamic_cast<CPrnWrdJyoubu*>(CreateWordReport(23).get()), nullptr);
  OverrideReportScript(3, NewStandIn);
  EXPECT_TRUE(StandIn(CreateReportScript(3).get()));
  // A null maker removes the override and the registered script comes back. Left in place, it
  // would also reach case 3 in later tests of the same process.
  OverrideReportScript(3, nullptr);
  EXPECT_FALSE(StandIn(CreateReportScript(3).get()));
}

// Every offered case of every sample, in both design methods: the Word
// report opens the twins of the printed forms, one for one and in order,
// and the short report is the full one's beginning (case 0 of the
// trapezoid frame, which checks no member, is one report: the same).
TEST_F(FrameOnlyReports, BothRenderingsWriteTheSamePagesInTheSameOrder) {
  struct Sample {
    const char* file;
    // Only the cases this sample is rendered for; the lists differ from sample to sample.
    std::vector<int16_t> cases;
  };
  const Sample samples[] = {{kSprayed, {0, 1, 2, 3, 10, 22, 23}},
                            {kSoilCrete, {1, 3, 10}},
                            {"method2-easy-shelf.tv5", {1, 3}},
                            {"method4-trapezoid-frame.tv5", {0, 1, 2, 3, 10, 22, 23}},
                            {"method5-rt-frame.tv5", {1, 2, 3, 10, 22, 23}}};
  for (const Sample& s : samples)
    for (const int16_t c : s.cases)
      for (const int16_t design : {0, 1}) {
        SCOPED_TRACE(std::string(s.file) + " case " + std::to_string(c) + " design " + std::to_string(design));
        const Report full = Render(s.file, c, design, 1);
        // A failed render leaves no pages worth comparing, so the test stops here instead of going
        // on to the next combination.
        ASSERT_EQ(full.printed.status, 0) << full.printed.message;
        ASSERT_EQ(full.word.status, 0) << full.word.message;
        const bool noMembers = c == 0 && std::string(s.file) == "method4-trapezoid-frame.tv5";
        // Entries are printed forms, not sheets: more than four are wanted, or more than two for
        // the report without members. This keeps two nearly empty reports from passing as equal.
        ASSERT_GT(full.pages.size(), noMembers ? 2u : 4u) << Lines(full.pages);
        std::vector<std::string> twins;
        for (const std::string& p : full.pages) twins.push_back(WordTwin(p));
        EXPECT_EQ(Templates(full), twins) << Lines(full.pages);

        const Report brief = Render(s.file, c, design, 0);
        ASSERT_EQ(brief.printed.status, 0) << brief.printed.message;
        // Besides checking the lengths, this guards the two comparisons below: both read as many
        // entries of the full report as the short one has, and would run past its end if the short
        // one were longer.
        if (noMembers) ASSERT_EQ(brief.pages, full.pages);
        else ASSERT_LT(brief.pages.size(), full.pages.size());
        // Whole lines are compared, so the short report's forms must also stand on the same page
        // numbers as in the full one.
        EXPECT_TRUE(std::equal(brief.pages.begin(), brief.pages.end(), full.pages.begin())) << Lines(brief.pages);
        const std::vector<std::string> briefWord = Templates(brief);
        EXPECT_EQ(briefWord, std::vector<std::string>(twins.begin(), twins.begin() + static_cast<long>(brief.pages.size())));
      }
}

// The pages a crafted case chooses, where they stand, and where Word
// breaks.
TEST_F(FrameOnlyReports, TheCaseChoosesItsPagesAndTheirPlaces) {
  // One crafted render and what it must show. Empty lists check nothing, so a case states only the
  // pages, heights or breaks it is about.
  struct Expect {
    std::string what, sample;
    int16_t caseNo, design;
    int32_t flag;
    harness::Crafting crafting;
    std::vector<std::string> present, absent;
    // Printed forms with their heights in template twips (× WidthRatio),
    // Top itself for -1; and Word steps that follow one another.
    std::vector<std::pair<std::string, double>> at;
    std::vector<std::string> wordRun;
  };
  const Expect expects[] = {
      {"case 0, short, allowable stress: the summary page and the slope with the anchor bar", kSprayed, 0, 1, 0, {},
       {"page 1 InsHoukaiHyou", "page 1 InsOryuokuDokei", "page 1 InsKekkaHyouDokei", "page 2 InsNoriKeijyou",
        "page 2 InsAncBarKento"},
       {"InsYokoJyuuryo"},
       {{"InsOryuokuDokei", 10100}, {"InsKekkaHyouDokei", 11500}, {"InsNoriKeijyou", -1}, {"InsAncBarKento", 7600}},
       {"WrdKekkaHyouDokei.doc", "page break", "WrdNoriKeijyou.doc", "WrdAncBarKento.doc"}},
      {"case 0 without overhangs or anchor bar: no force table, no main anchor", kSprayed, 0, 1, 1,
       Set({{"CDataNoriwaku/la", "0"}, {"CDataNoriwaku/lb", "0"}, {"CDataAncBar/IsAncBar", "0"}}),
       {"InsYokoJyuuryo", "InsTugiteOuryoku"},
       {"InsMmtSdrHyou", "InsMmaxSmax", "InsAncBarKento", "InsSyuAncBar"},
       {},
       {}},
      {"case 0 with overhangs: the force table and its maxima", kSprayed, 0, 1, 1, {},
       {"InsMmtSdrHyou", "InsMmaxSmax", "InsSyuAncBar"}, {}, {{"InsMmtSdrHyou", -1}, {"InsMmaxSmax", 3700}},
       {"page break", "WrdMmtSdrHyou.doc", "WrdMmaxSmax.doc"}},
      {"case 22 with surcharge: the shoulder forms ending in T, W", kSprayed, 22, 0, 1,
       Set({{"CDataTikei/JyousaiOption", "1"}}),
       {"page 3 InsHoukaiKusabiTW", "InsKusabiTJyuuryoWtW", "InsS00"},
       {"InsHoukaiKusabiT ", "InsOrkHippari"},
       {{"InsHeiyouHyouDai", -1}, {"InsHoukaiKusabiTW", -1}},
       {"page break", "WrdHoukaiKusabiTW.doc", "WrdAncBarKento.doc", "page break"}},
      {"case 3, snow on the vertical frames by its ratio: a page of its own closes the weights", kSprayed, 3, 1, 1,
       SnowOnTheVerticalFrames("1.5"),
       {"page 4 InsTateYukiKouryo2", "page 5 InsKusabiKajyuu"},
       {"InsTateSouJyuuryou"},
       {{"InsKusabiJyuuryoWt", 8900}, {"InsTateYukiKouryo2", -1}},
       {"WrdKusabiJyuuryoWt.doc", "page break", "WrdTateYukiKouryo2.doc", "page break", "WrdKusabiKajyuu.doc"}},
      {"case 3, snow the gradient keeps none: the sum on the next page", kSprayed, 3, 1, 1,
       SnowOnTheVerticalFrames("0.5"),
       {"page 3 InsTateYukiNasiWedge", "page 4 InsTateSouJyuuryou"},
       {},
       {{"InsTateYukiNasiWedge", 10800}, {"InsTateSouJyuuryou", -1}},
       {"WrdKusabiJyuuryoWt.doc", "page break", "WrdTateYukiNasiWedge.doc", "WrdTateSouJyuuryo.doc", "page break"}},
      {"case 10, snow on the vertical frames by its ratio", kSprayed, 10, 1, 1, SnowOnTheVerticalFrames("1.5"),
       {"InsJyoubuTateYukiKouryo"},
       {"InsTateSouJyuuryou"},
       {{"InsJyoubuTateYukiKouryo", -1}},
       {"WrdJyoubuJyuuryoWt.doc", "page break", "WrdJyoubuTateYukiKouryo.doc", "page break"}},
      // The soil-crete frame forms no horizontal load, so its main-anchor
      // bar has no shear stress and its table is left out.
      {"soil-crete case 3: front table and collapse share the first page, the catalogue tables follow", kSoilCrete, 3,
       1, 0, {},
       {"page 1 InsHeiyouHyouDai", "page 1 InsHoukaiKusabi", "page 2 InsHyouSoilWaku"},
       {"InsKusabiJyuuryoKani", "InsAncBarKento"},
       {{"InsHeiyouHyouDai", -1}},
       {"WrdHeiyouHyouDai.doc", "WrdHoukaiKusabi.doc", "page break", "WrdHyouSoilWaku.doc"}},
      {"RT frame, allowable-stress report: still the limit-state checks", "method5-rt-frame.tv5", 1, 1, 1, {},
       {"InsEnkoMmaxOnly", "InsS00"},
       {"InsOrkHippari", "InsEnkoMmaxSmax"},
       {},
       {}},
      {"trapezoid frame: the sprayed frame's report", "method4-trapezoid-frame.tv5", 2, 1, 1, {},
       {"InsHoukaiKusabi2", "InsCenterKusabiMmax", "InsCenterKusabiSmax", "InsOrkHippari"}, {}, {}, {}},
  };
  for (const Expect& e : expects) {
    SCOPED_TRACE(e.what);
    const Report r = Render(e.sample, e.caseNo, e.design, e.flag, e.crafting);
    ASSERT_EQ(r.printed.status, 0) << r.printed.message;
    ASSERT_EQ(r.word.status, 0) << r.word.message;
    const std::string plan = Lines(r.pages);
    // A plain substring search: "page 1 InsHoukaiHyou" ties the form to its page, while a bare
    // name is satisfied on any page and also by a longer name that contains it.
    for (const std::string& p : e.present)
      EXPECT_TRUE(std::any_of(r.pages.begin(), r.pages.end(), [&](const std::string& l) { return l.find(p) != std::string::npos; }))
          << p << "\n" << plan;
    // The space added to the line lets an entry mark the end of a name: "InsHoukaiKusabiT " finds
    // that form but not InsHoukaiKusabiTW, which the same case expects to be present.
    for (const std::string& a : e.absent)
      EXPECT_FALSE(std::any_of(r.pages.begin(), r.pages.end(), [&](const std::string& l) { return (l + " ").find(a) != std::string::npos; }))
          << a << "\n" << plan;
    // The height of the report's first form stands for Top, against which the -1 entries are
    // measured.
    const int top = r.ys.empty() ? 0 : r.ys.front();
    for (const auto& [form, twips] : e.at) {
      // The leading space and the match at the end demand the exact form name, so InsMmaxSmax is
      // not found in InsEnkoMmaxSmax. If a form is printed more than once, its first place counts.
      const auto it = std::find_if(r.pages.begin(), r.pages.end(), [&](const std::string& l) { return l.ends_with(" " + form); });
      ASSERT_NE(it, r.pages.end()) << form << "\n" << plan;
      // Heights run parallel to the page lines, so the line's index finds its height. The
      // assertion above must come first, as the end iterator would index past the last one.
      const int y = r.ys[static_cast<std::size_t>(it - r.pages.begin())];
      if (twips < 0) {
        EXPECT_EQ(y, top) << form;
      } else {
        // The template height is scaled to the page, 10100 becoming 10100 × kRatio, and one unit
        // of slack absorbs the rounding to a whole number.
        EXPECT_NEAR(y, kRatio * twips, 1.0) << form;
      }
    }
    if (!e.wordRun.empty()) {
      // The steps must follow one another without a gap, so an extra page break or template inside
      // the run fails it. A run that begins with "page break" thereby proves that its first
      // template opens a page.
      EXPECT_NE(std::search(r.steps.begin(), r.steps.end(), e.wordRun.begin(), e.wordRun.end()), r.steps.end()) << Lines(r.steps);
    }
  }
}

}  // namespace

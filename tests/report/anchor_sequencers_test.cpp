// The stability and anchor chapters rendered alone through the harness:
// which forms each printed sequencer draws for a crafted case, on which
// page and at which height, the templates its Word twin opens in the same
// order with its page breaks, the two agreeing form for form, and no two
// forms of a page overlapping or passing the body.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "docout/word_print_out.h"
#include "report/harness/case_run.h"
#include "report/harness/render.h"
#include "report/print/engine/form.h"
#include "report/print/sequencers/anchor_sequencers.h"
#include "report/report_registration.h"
#include "report/sections/compiled_forms.h"
#include "report/sections/compiler/section_layout.h"
#include "report/sections/registry.h"
#include "report/stability/anchor_seq_choices.h"
#include "report/stability/shapes_pages.h"
#include "report/word/sequencers/anchor_sequencers.h"
#include "tests/report/report_test_util.h"

namespace {

const std::string kSamples = TARVO_TEST_DATA_DIR "/samples/";
const char* const kSprayed = "method0-sprayed-frame.tv5";
// The harness composes on A4: its WidthRatio.
const double kRatio = 11906 / report::kTemplatePageWidth * 0.985;

using Set = std::vector<std::pair<std::string, std::string>>;
// The set goes into the crafting's first list, leaving the second empty. It is taken by value and
// moved, so a set shared by several plans is copied and stays unchanged.
harness::Crafting Crafted(Set before) { return {std::move(before), {}, -1}; }

// Where a form stands: Top itself, WidthRatio × n from the paper's top, or
// Top + WidthRatio × n.
struct At {
  // A plan row writes {6800} for a height from the paper's top: the braces fill n and leave both
  // flags false. At most one flag is meant to be set; Check tests top first and then ignores the
  // other.
  double n = 0;
  bool top = false;
  bool topPlus = false;
};
const At kTop{0, true, false};
// A row of this kind needs a kTop row in the same plan, because Check learns the value of Top from
// there.
At TopPlus(double n) { return {n, false, true}; }

// The page is the number the harness reports. In the plans below a chapter that starts a page of
// its own has its first form on page 2, while one that goes on below existing content stays on
// page 1.
struct Placed {
  int page;
  std::string form;
  At at;
};

// Printed and Word results are listed separately because they may differ in their breaks: Word can
// break where the printed report still has room. Check compares each list with its own rendering
// and then the two renderings with each other.
struct Plan {
  std::string what, sample;
  int16_t caseNo;
  std::string chapter;  // "NAME" or "NAME(ARG)"
  harness::Crafting crafting;
  std::vector<Placed> printed;
  // Forms on page 2 alone make one sheet, forms on pages 2 and 3 make two, and a chapter that
  // draws nothing still leaves one.
  int sheets;  // of the PDF: from the first page drawn on, or the one blank sheet
  std::vector<std::string> word;
};

// The Word twin after a section already written (the stability summary
// row), so that its first break shows where a report puts it.
const char* const kAfterSection = "AfterSection.";
// The Word procedures the single-stage classes share, registered alone.
const char* const kWordOnly = "WordOnly.";

// These chapters exist for the tests alone. Each is registered with a printed and a Word
// procedure, and the plans reach it by the first of its two names.
void RegisterTestChapters() {
  using docout::WordPrintOut;
  // The Word procedure writes the summary row first and the printed one does not, so the Word list
  // has one section more. Check removes it before comparing the two renderings.
  report::RegisterChapter(
      std::string(kAfterSection) + "DrawWakuJyuuryo", std::string(kAfterSection) + "DrawAnchorBWakuJyuuryo",
      [](SeqArgs& a, int32_t p) { BranchAncModule::DrawWakuJyuuryo(a, static_cast<int16_t>(p)); },
      [](WordPrintOut& out, int32_t p) {
        PrintWordModule2::WrdAnchorBSSA(out);
        BranchAncWrdModule::DrawAnchorBWakuJyuuryo(out, static_cast<int16_t>(p));
      },
      {"slope part", 0, 2});
  const std::pair<const char*, void (*)(WordPrintOut&)> shared[] = {
      {"DrawFrontPage", BranchAncWrdModule::DrawFrontPage},
      {"DrawSSAKekkaOfCase", BranchAncWrdModule::DrawSSAKekkaOfCase},
      {"DrawSSACalcOfCase", BranchAncWrdModule::DrawSSACalcOfCase}};
  // The printed procedure is empty, so plans for these chapters list no forms and one blank sheet.
  // The init-capture copies the function pointer into the lambda, which is needed because the
  // lambda is kept after the loop variable is gone.
  for (const auto& [name, write] : shared)
    report::RegisterChapter(
        std::string(kWordOnly) + name, std::string(kWordOnly) + name + ".Word", [](SeqArgs&, int32_t) {},
        [write = write](WordPrintOut& out, int32_t) { write(out); });
}

// The drawn height of every compiled form, in template twips.
const std::map<std::string, int>& FormHeights() {
  // The compiled model text is read on the first call and the map kept for the rest of the run, so
  // the returned reference stays valid.
  static const std::map<std::string, int> heights = [] {
    std::map<std::string, int> h;
    for (const sections::PrintModel& m : sections::ReadModelText(report::CompiledModelText())) {
      int bottom = 0;
      // A line control keeps the vertical position of its other end in height, while other
      // controls keep their extent there. With top 300 and height 500 a line reaches down to 500
      // but a box to 800. Taking the greater end of a line also covers one drawn upwards.
      for (const sections::ModelControl& c : m.controls)
        bottom = std::max(bottom, c.kind == sections::ModelControl::Kind::Line ? std::max(c.top, c.height) : c.top + c.height);
      h[m.name.toStdString()] = bottom;
    }
    return h;
  }();
  return heights;
}

struct Line {
  int page = 0, y = 0;
  std::string form;
};
// Turns the harness's plan into page, form and height. Entries of another shape are skipped
// without an error, so callers that need a full list must check the count themselves, as Check
// does.
std::vector<Line> Lines(const std::vector<std::string>& plan) {
  std::vector<Line> lines;
  for (const std::string& l : plan) {
    Line line;
    int x = 0;
    char form[80] = {};
    // A line such as "page 2 InsX at 120, 340" gives page 2, the form InsX and y 340; x is read
    // because it stands in between and is then dropped. The width of 79 leaves room for the
    // closing zero in the buffer of 80.
    if (std::sscanf(l.c_str(), "page %d %79s at %d, %d", &line.page, form, &x, &line.y) != 4) continue;
    line.form = form;
    lines.push_back(line);
  }
  return lines;
}

// The forms of one page in order never overlap, and none passes the
// body of the A4 sheet.
void ExpectNoOverlap(const std::vector<Line>& lines) {
  // Spans are collected page by page, since the same height on two pages is no conflict.
  std::map<int, std::vector<std::pair<int, int>>> pages;
  for (const Line& l : lines) {
    const auto h = FormHeights().find(l.form);
    // A form that has no compiled height fails here. The ASSERT leaves this function only, so the
    // calling test goes on.
    ASSERT_NE(h, FormHeights().end()) << l.form;
    // Template twips are scaled by the same ratio as the drawing and then rounded, so the bottom
    // is in the same units as the y read from the plan.
    pages[l.page].push_back({l.y, l.y + static_cast<int>(std::lround(h->second * kRatio))});
  }
  for (auto& [page, spans] : pages) {
    // Once the spans are sorted by their upper edge, comparing neighbours is enough: if each ends
    // before the next begins, no two further apart can meet. Touching edges are allowed.
    std::sort(spans.begin(), spans.end());
    for (size_t i = 1; i < spans.size(); ++i) EXPECT_LE(spans[i - 1].second, spans[i].first) << "page " << page;
    // The last span begins lowest, and when nothing overlaps it also ends lowest, so testing it
    // covers the page. The limit is 16838 - 500 = 16338. A page gets its entry in the map together
    // with its first span, so back() has something to return.
    EXPECT_LE(spans.back().second, 16838 - 500) << "page " << page;
  }
}

// A section's name as both renderings share it: "InsX" and "WrdX.doc" are
// the one X, whatever the case of its letters; the twins named otherwise.
std::string Twin(std::string name) {
  // The steps depend on their order. InsSekkeiAncFaiTitle loses its prefix, becomes Midashi1 and
  // then midashi1, the same result as WrdMidashi1.doc. The two renamed sections are compared with
  // their capitals, so they must be handled after the prefix and ending are cut and before the
  // letters are lowered.
  if (name.rfind("Ins", 0) == 0 || name.rfind("Wrd", 0) == 0) name = name.substr(3);
  // The length test comes first because size() is unsigned: with a name shorter than four letters
  // the subtraction would wrap round and substr would throw.
  if (name.size() > 4 && name.substr(name.size() - 4) == ".doc") name.resize(name.size() - 4);
  if (name == "SekkeiAncFaiTitle") name = "Midashi1";
  if (name == "AnchorBWakuJyuuryouTotal") name = "AnchorBWakuJyuuryoTotal";
  // The character is taken as unsigned char because tolower is undefined for negative values other
  // than EOF.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

class AnchorSequencers : public testing::Test {
 protected:
  // The plans use both the program's own chapters and those registered for the tests, so both sets
  // must be in place before the first render.
  static void SetUpTestSuite() {
    report::RegisterReports();
    RegisterTestChapters();
  }

  harness::RenderResult Render(harness::Rendering rendering, const std::string& sample, int16_t caseNo,
                               const std::string& chapter, const harness::Crafting& crafting, const char* out) {
    return harness::Render(report_test::ChapterRequest(dir_, rendering, kSamples + sample, caseNo, chapter, crafting, out));
  }

  // Renders one plan in both ways and compares page, form, height, sheet count and Word steps.
  // Being a void function, it is left alone by a failing ASSERT, and the caller's loop goes on
  // with the next plan.
  void Check(const Plan& p) {
    SCOPED_TRACE(p.what);
    const harness::RenderResult printed = Render(harness::Rendering::Printed, p.sample, p.caseNo, p.chapter, p.crafting, "s.pdf");
    ASSERT_EQ(printed.status, 0) << printed.message;
    std::string plan;
    for (const std::string& l : printed.plan) plan += l + "\n";
    const std::vector<Line> lines = Lines(printed.plan);
    // The count is asserted because the loops below use one index for the expected and the drawn
    // forms.
    ASSERT_EQ(lines.size(), p.printed.size()) << plan;
    // The value -1 means that no Top row has been met yet. The first one sets the measure and
    // later ones must agree within one unit, also those on other pages, so Top is held to be the
    // same on every sheet of the chapter.
    int top = -1;
    for (std::size_t i = 0; i < p.printed.size(); ++i) {
      const Placed& e = p.printed[i];
      EXPECT_EQ(lines[i].page, e.page) << plan;
      EXPECT_EQ(lines[i].form, e.form) << plan;
      if (e.at.top) {
        if (top < 0) top = lines[i].y;
        EXPECT_NEAR(lines[i].y, top, 1) << printed.plan[i];
      }
    }
    // The second pass is separate so that Top is known before a height is measured from it,
    // wherever the kTop row stands in the plan.
    for (std::size_t i = 0; i < p.printed.size(); ++i) {
      const At& at = p.printed[i].at;
      if (at.top) continue;
      // Without a kTop row a TopPlus height would be measured from -1, so such a plan stops here.
      ASSERT_TRUE(!at.topPlus || top >= 0);
      // A row TopPlus(1700) expects Top plus 1700 scaled twips, while a plain {1700} expects 1700
      // scaled twips from the paper's edge.
      const double expected = at.topPlus ? top + kRatio * at.n : kRatio * at.n;
      EXPECT_NEAR(lines[i].y, expected, 1.0) << printed.plan[i];
    }
    EXPECT_EQ(printed.pages, p.sheets) << plan;
    ExpectNoOverlap(lines);

    const harness::RenderResult word = Render(harness::Rendering::Word, p.sample, p.caseNo, p.chapter, p.crafting, "s.docx");
    ASSERT_EQ(word.status, 0) << word.message;
    std::vector<std::string> templates;
    // Removing the nine characters of "template " leaves the bare file name. Other steps, such as
    // "page break", are kept as they are, so the comparison also fixes where Word breaks.
    for (const std::string& l : word.plan) templates.push_back(l.rfind("template ", 0) == 0 ? l.substr(9) : l);
    EXPECT_EQ(templates, p.word);

    // Both renderings write the same sections in the same order.
    if (p.chapter.rfind(kWordOnly, 0) == 0) return;
    std::vector<std::string> forms, sections;
    for (const Line& l : lines) forms.push_back(Twin(l.form));
    // Page breaks do not end in ".doc" and fall away here. The two renderings are therefore
    // compared by their sections alone and may break at different places.
    for (const std::string& t : templates)
      if (t.size() > 4 && t.substr(t.size() - 4) == ".doc") sections.push_back(Twin(t));
    // This drops the summary row that the test chapter writes ahead of the real one in Word. The
    // test for an empty list keeps erase from being called on the end iterator.
    if (p.chapter.rfind(kAfterSection, 0) == 0 && !sections.empty()) sections.erase(sections.begin());
    EXPECT_EQ(forms, sections);
  }

  QTemporaryDir dir_;
};

// The anchor tables, the geology constants and the safety factors: the
// cohesion text below the fixed text of γt 18 or the entered γt; with Fs
// given its page first.
TEST_F(AnchorSequencers, TheConditionPagesStandAtTheirHeights) {
  const Set fsComputed = {{"CDataYokusi/senFs", "0"}};
  // Case 9's C from the thickness is its depth Hd, 2 m.
  const Set cFromThickness = {{"CDataJyuuryo/DokaiW", "17"}, {"CDataYokusi/senCFai", "0"}, {"CDataYokusi/C", "2"}};
  // The rows name a chapter by its printed or its Word name, and Check renders it both ways under
  // either. The cohesion text follows the form above it: below InsAnchorBGanmaNomal at 3200 it
  // stands at 4500, below the shorter InsAnchorBGanmaExcept at 3800. Likewise InsAnchorBPFs stands
  // at 6000 below InsAnchorBFs and at Top when that form is left out.
  const Plan plans[] = {
      {"anchor tables", kSprayed, 5, "BranchAncModule.DrawAnchorKento", {},
       {{2, "InsAnchorBKento2", kTop}, {2, "InsAnchorKekka2", {6800}}}, 1, {"WrdAnchorBKento2.doc", "WrdAnchorKekka2.doc"}},
      {"γt 18, C back-calculated", kSprayed, 5, "BranchAncModule.DrawGanma", {},
       {{2, "InsAnchorBGanmaTitle", kTop}, {2, "InsAnchorBGanmaNomal", {3200}}, {2, "InsAnchorBNenDiffer", {4500}}}, 1,
       {"WrdAnchorBGanmaTitle.doc", "WrdAnchorBGanmaNomal.doc", "WrdAnchorBNenDiffer.doc"}},
      {"γt 17, C from the thickness", kSprayed, 9, "BranchAncWrdModule.DrawAnchorBGanma", Crafted(cFromThickness),
       {{2, "InsAnchorBGanmaTitle", kTop}, {2, "InsAnchorBGanmaExcept", {3200}}, {2, "InsAnchorBNenSame", {3800}}}, 1,
       {"WrdAnchorBGanmaTitle.doc", "WrdAnchorBGanmaExcept.doc", "WrdAnchorBNenSame.doc"}},
      {"γt 18, Fs computed", kSprayed, 5, "BranchAncModule.DrawGanma", Crafted(fsComputed),
       {{2, "InsAnchorBGanmaTitle", kTop}, {2, "InsAnchorBGanmaNomal", {3200}}, {2, "InsAnchorBNenOFF", {4500}}}, 1,
       {"WrdAnchorBGanmaTitle.doc", "WrdAnchorBGanmaNomal.doc", "WrdAnchorBNenOFF.doc"}},
      {"Fs given", kSprayed, 5, "BranchAncModule.DrawFs", {}, {{2, "InsAnchorBFs", kTop}, {2, "InsAnchorBPFs", {6000}}}, 1,
       {"WrdAnchorBFs.doc", "WrdAnchorBPFs.doc"}},
      {"Fs computed", kSprayed, 5, "BranchAncWrdModule.DrawAnchorBFs", Crafted(fsComputed), {{2, "InsAnchorBPFs", kTop}}, 1,
       {"WrdAnchorBPFs.doc"}},
  };
  for (const Plan& p : plans) Check(p);
}

// The four forms below the present terrain's table, each reached by its
// switches: under the table at 7200, or on a page of its own at 860.
TEST_F(AnchorSequencers, TheBackCalculationTakesOneOfFourForms) {
  // Both sets choose tanφ in case 9, whose thickness is 2 m. A C of 2 matches it and takes the
  // Fai1 form; a C of 3 does not and takes Fai2.
  const Set fai1 = {{"CDataYokusi/senCFai", "0"}, {"CDataYokusi/C", "2"}};
  const Set fai2 = {{"CDataYokusi/senCFai", "0"}, {"CDataYokusi/C", "3"}};
  // The argument decides the place and the switches decide the form. With 0 the form stays on the
  // current page at 7200; 1 and -1 both start a page and put it at 860, so the sign makes no
  // difference.
  const Plan plans[] = {
      {"Fs computed", kSprayed, 5, "BranchAncModule.DrawSSAKekkaOnOff(0)", Crafted({{"CDataYokusi/senFs", "0"}}),
       {{1, "InsAnchorBSSAKekkaOFF", {7200}}}, 1, {"WrdAnchorBSSAKekkaOFF.doc"}},
      {"C back-calculated, own page", kSprayed, 5, "BranchAncModule.DrawSSAKekkaOnOff(1)", {},
       {{2, "InsAnchorBSSAKekkaON_C", {860}}}, 1, {"WrdAnchorBSSAKekkaON_C.doc"}},
      {"tanφ, C from the thickness", kSprayed, 9, "BranchAncWrdModule.DrawAnchorBSSAKekka(0)", Crafted(fai1),
       {{1, "InsAnchorBSSAKekkaON_Fai1", {7200}}}, 1, {"WrdAnchorBSSAKekkaON_Fai1.doc"}},
      {"tanφ, C as entered, own page", kSprayed, 9, "BranchAncModule.DrawSSAKekkaOnOff(-1)", Crafted(fai2),
       {{2, "InsAnchorBSSAKekkaON_Fai2", {860}}}, 1, {"WrdAnchorBSSAKekkaON_Fai2.doc"}},
  };
  for (const Plan& p : plans) Check(p);
}

// The surcharges: the running offset after the frame, infill and snow
// pages; with snow, past 10000 W1' and the berm move to a new page, where
// Word always breaks before W1'; without snow they stay. Nothing at all
// without a weight switch.
TEST_F(AnchorSequencers, TheSurchargesMoveOnWhenTheSnowLeavesNoRoom) {
  const Set snow = {{"CDataJyuuryo/senYuki", "1"}, {"CDataJyuuryo/YukiH", "1"}, {"CDataJyuuryo/YukiW", "3"},
                    {"CDataTikei/koubaiHi", "0.8"}};
  // Changing the last entry works because the gradient closes the snow set. An entry added after
  // it would be changed to 0.5 in its place.
  Set steep = snow;
  steep.back().second = "0.5";
  Set snowNoFrame = snow;
  snowNoFrame.push_back({"CDataJyuuryo/senWaku", "0"});
  // The upper slope steep, the lower not: part 2 reads its own ratio.
  Set upperSteep = snow;
  // The general gradient stays at 0.8 here, so the same crafting gives part 2 the snow form
  // without the ratio and part 1 the one with it.
  upperSteep.push_back({"CDataTikei/KoubaiHi1", "0.5"});
  const std::string chapter = std::string(kAfterSection) + "DrawWakuJyuuryo";
  // Every plan that goes through the test chapter begins with these three steps. The summary row
  // stands ahead of the break so that the break has something to separate.
  const std::vector<std::string> head = {"WrdAnchorBSSA.doc", "page break", "WrdAnchorBWakuJyuuryoTitle.doc"};
  auto word = [&](std::vector<std::string> rest) {
    std::vector<std::string> all = head;
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
  };
  // These heights hold when the frame form takes 4500: 2300 + 4500 = 6800 for the infill, + 1900 =
  // 8700 for the total, + 2000 = 10700 for W1' and + 1700 = 12400 for the berm. The plans swap the
  // frame form, and each variant must leave the tail where it is.
  const std::vector<Placed> noSnowTail = {{2, "InsAnchorBWakuJyuuryoNaka", {6800}},
                                          {2, "InsAnchorBWakuJyuuryouTotal", {8700}},
                                          {2, "InsAnchorBWakuJyuuryouW1Dash", {10700}},
                                          {2, "InsAnchorBWakuJyuuryoKodan0", {12400}}};
  auto noSnow = [&](const char* frame) {
    std::vector<Placed> all = {{2, "InsAnchorBWakuJyuuryoTitle", kTop}, {2, frame, {2300}}};
    all.insert(all.end(), noSnowTail.begin(), noSnowTail.end());
    return all;
  };
  const std::vector<std::string> noSnowWord = {"WrdAnchorBWakuJyuuryoNaka.doc", "WrdAnchorBWakuJyuuryoTotal.doc",
                                               "WrdAnchorBWakuJyuuryouW1Dash.doc", "WrdAnchorBWakuJyuuryoKodan0.doc"};
  // Only the frame's template differs between the plans without snow, so the rest of the Word list
  // is shared, just as the printed tail is.
  auto withFrame = [&](const char* frame) {
    std::vector<std::string> all = {frame};
    all.insert(all.end(), noSnowWord.begin(), noSnowWord.end());
    return word(all);
  };
  // The snow rows show the limit of 10000 at work. With frame and infill the snow form stands at
  // 8700 and takes 3900, which gives 12600, so W1' moves to page 3. Without the frame it stands at
  // 4200, and W1' at 8100 still fits on page 2. In the steep rows the total at 9700 adds 2000 and
  // gives 11700, again too far. Without snow W1' stays at 10700 although that is past the limit.
  const Plan plans[] = {
      {"frame, infill, snow with its ratio", kSprayed, 5, chapter + "(0)", Crafted(snow),
       {{2, "InsAnchorBWakuJyuuryoTitle", kTop}, {2, "InsAnchorBWakuJyuuryo", {2300}},
        {2, "InsAnchorBWakuJyuuryoNaka", {6800}}, {2, "InsAnchorBYukiKouryo", {8700}},
        {3, "InsAnchorBWakuJyuuryouW1Dash", kTop}, {3, "InsAnchorBWakuJyuuryoKodan", TopPlus(1700)}},
       2,
       word({"WrdAnchorBWakuJyuuryo.doc", "WrdAnchorBWakuJyuuryoNaka.doc", "WrdAnchorBYukiKouryo.doc", "page break",
             "WrdAnchorBWakuJyuuryouW1Dash.doc", "WrdAnchorBWakuJyuuryoKodan.doc"})},
      {"upper slope berm, snow without its ratio", kSprayed, 18, chapter + "(0)", Crafted(steep),
       {{2, "InsAnchorBWakuJyuuryoTitle", kTop}, {2, "InsAnchorBWakuJyuuryo", {2300}},
        {2, "InsAnchorBWakuJyuuryoNaka", {6800}}, {2, "InsTateYukiNasi", {8700}},
        {2, "InsAnchorBWakuJyuuryouTotal", {9700}}, {3, "InsAnchorBWakuJyuuryouW1Dash", kTop},
        {3, "InsHeiyouJyoubuKodan", TopPlus(1700)}},
       2,
       word({"WrdAnchorBWakuJyuuryo.doc", "WrdAnchorBWakuJyuuryoNaka.doc", "WrdTateYukiNasi.doc",
             "WrdAnchorBWakuJyuuryoTotal.doc", "page break", "WrdAnchorBWakuJyuuryouW1Dash.doc",
             "WrdHeiyouJyoubuKodan.doc"})},
      {"snow, no frame weight: room left", kSprayed, 5, chapter + "(0)", Crafted(snowNoFrame),
       {{2, "InsAnchorBWakuJyuuryoTitle", kTop}, {2, "InsAnchorBWakuJyuuryoNaka", {2300}},
        {2, "InsAnchorBYukiKouryo", {4200}}, {2, "InsAnchorBWakuJyuuryouW1Dash", {8100}},
        {2, "InsAnchorBWakuJyuuryoKodan", {9800}}},
       1,
       word({"WrdAnchorBWakuJyuuryoNaka.doc", "WrdAnchorBYukiKouryo.doc", "page break", "WrdAnchorBWakuJyuuryouW1Dash.doc",
             "WrdAnchorBWakuJyuuryoKodan.doc"})},
      {"upper slope of a two-stage case, its own snow ratio", kSprayed, 12, chapter + "(2)", Crafted(upperSteep),
       {{2, "InsAnchorBWakuJyuuryoTitle", kTop}, {2, "InsAnchorBWakuJyuuryo", {2300}},
        {2, "InsAnchorBWakuJyuuryoNaka", {6800}}, {2, "InsTateYukiNasi", {8700}},
        {2, "InsAnchorBWakuJyuuryouTotal", {9700}}, {3, "InsAnchorBWakuJyuuryouW1Dash", kTop},
        {3, "InsAnchorBWakuJyuuryoKodan", TopPlus(1700)}},
       2,
       word({"WrdAnchorBWakuJyuuryo.doc", "WrdAnchorBWakuJyuuryoNaka.doc", "WrdTateYukiNasi.doc",
             "WrdAnchorBWakuJyuuryoTotal.doc", "page break", "WrdAnchorBWakuJyuuryouW1Dash.doc",
             "WrdAnchorBWakuJyuuryoKodan.doc"})},
      {"lower slope, same crafting", kSprayed, 12, chapter + "(1)", Crafted(upperSteep),
       {{2, "InsAnchorBWakuJyuuryoTitle", kTop}, {2, "InsAnchorBWakuJyuuryo", {2300}},
        {2, "InsAnchorBWakuJyuuryoNaka", {6800}}, {2, "InsAnchorBYukiKouryo", {8700}},
        {3, "InsAnchorBWakuJyuuryouW1Dash", kTop}, {3, "InsAnchorBWakuJyuuryoKodan", TopPlus(1700)}},
       2,
       word({"WrdAnchorBWakuJyuuryo.doc", "WrdAnchorBWakuJyuuryoNaka.doc", "WrdAnchorBYukiKouryo.doc", "page break",
             "WrdAnchorBWakuJyuuryouW1Dash.doc", "WrdAnchorBWakuJyuuryoKodan.doc"})},
      {"no snow", kSprayed, 5, chapter + "(0)", {}, noSnow("InsAnchorBWakuJyuuryo"), 1,
       withFrame("WrdAnchorBWakuJyuuryo.doc")},
      {"deeper horizontal members", kSprayed, 5, chapter + "(0)",
       Crafted({{"CDataNoriwaku/senDanmen", "1"}, {"CDataNoriwaku/hx", "400"}}), noSnow("InsAnchorBWakuJyuuryoY"), 1,
       withFrame("WrdAnchorBWakuJyuuryoY.doc")},
      // The catalogue frame fills itself and gives its own height.
      {"soil-crete", "method1-soil-crete.tv5", 4, chapter + "(0)", {}, noSnow("InsAnchorBWakuJyuuryoKani"), 1,
       withFrame("WrdAnchorBWakuJyuuryoKani.doc")},
      // The report family composes the trapezoid frame as the sprayed one.
      {"trapezoid frame", "method4-trapezoid-frame.tv5", 4, chapter + "(0)", {}, noSnow("InsAnchorBWakuJyuuryo"), 1,
       withFrame("WrdAnchorBWakuJyuuryo.doc")},
      {"no weight switch on", kSprayed, 5, "BranchAncModule.DrawWakuJyuuryo(0)",
       Crafted({{"CDataJyuuryo/senWaku", "0"}, {"CDataJyuuryo/senTume", "0"}}), {}, 1, {}},
  };
  // The last plan calls the plain chapter, because the test chapter would write its summary row
  // even with the weights switched off. It expects no form, no Word step and the one blank sheet.
  for (const Plan& p : plans) Check(p);
}

// The restraint force: the added-load table of the module above it only
// with a weight switch on, in both modules and both renderings.
TEST_F(AnchorSequencers, TheRestraintForceShowsItsAddedLoadsOnlyWithAWeight) {
  const Set none = {{"CDataJyuuryo/senWaku", "0"}, {"CDataJyuuryo/senTume", "0"}};
  // Frame and infill are off here, so this set shows that the snow switch alone is enough to bring
  // in the added-load table.
  const Set snowOnly = {{"CDataJyuuryo/senWaku", "0"}, {"CDataJyuuryo/senTume", "0"}, {"CDataJyuuryo/senYuki", "1"},
                        {"CDataJyuuryo/YukiH", "1"}, {"CDataJyuuryo/YukiW", "3"}};
  // Below the table the next form stands at 5300 in the single-stage cases and at 6400 in the
  // two-stage ones, whose table is taller. When the table is left out the form moves up to Top in
  // both.
  const Plan plans[] = {
      {"single stage, weights", kSprayed, 5, "BranchAncModule.DrawWakuKeikaku", {},
       {{2, "InsAnchorBYokushiryoku", kTop}, {2, "InsAnchorBWakuKeikaku", {5300}}}, 1,
       {"WrdAnchorBYokushiryoku.doc", "WrdAnchorBWakuKeikaku.doc"}},
      {"single stage, no weight", kSprayed, 5, "BranchAncModule.DrawWakuKeikaku", Crafted(none),
       {{2, "InsAnchorBWakuKeikaku", kTop}}, 1, {"WrdAnchorBWakuKeikaku.doc"}},
      {"two stages, weights", kSprayed, 12, "BranchAnc2BModule.DrawWakuKeikaku", {},
       {{2, "InsAnchor2BYokushiryoku", kTop}, {2, "InsAnchorBWakuKeikaku", {6400}}}, 1,
       {"WrdAnchor2BYokushiryoku.doc", "WrdAnchorBWakuKeikaku.doc"}},
      {"two stages, snow alone", kSprayed, 14, "BranchAnc2BWrdModule.DrawAnchor2WakuKeikaku", Crafted(snowOnly),
       {{2, "InsAnchor2BYokushiryoku", kTop}, {2, "InsAnchorBWakuKeikaku", {6400}}}, 1,
       {"WrdAnchor2BYokushiryoku.doc", "WrdAnchorBWakuKeikaku.doc"}},
      {"two stages, no weight", kSprayed, 12, "BranchAnc2BModule.DrawWakuKeikaku", Crafted(none),
       {{2, "InsAnchorBWakuKeikaku", kTop}}, 1, {"WrdAnchorBWakuKeikaku.doc"}},
  };
  for (const Plan& p : plans) Check(p);
}

// The eight design-load forms by senYokusi, senFai and senAnzen under the
// heading and the β sentence; another senYokusi leaves those two alone.
TEST_F(AnchorSequencers, TheAnchorDesignLoadTakesOneOfEightForms) {
  struct Form {
    const char* yokusi;
    const char* fai;
    const char* anzen;
    const char* page;  // "" for none
  };
  // The first four rows give senFai and senAnzen opposite values, so reading the wrong one of the
  // two would pick the other form. With senYokusi 0 the form follows senAnzen, with 1 it follows
  // senFai, and with 2 both count, which gives four forms. The last two rows have no form of their
  // own.
  const Form forms[] = {{"0", "0", "1", "AHHikitome_PFsYES"},       {"0", "1", "0", "AHHikitome_PFsNO"},
                        {"1", "1", "0", "AHSimetuke_Tan"},          {"1", "0", "1", "AHSimetuke_Fai"},
                        {"2", "1", "1", "AHHiki_Sime_Tan_PFsYES"},  {"2", "1", "0", "AHHiki_Sime_Tan_PFsNO"},
                        {"2", "0", "1", "AHHiki_Sime_Fai_PFsYES"},  {"2", "0", "0", "AHHiki_Sime_Fai_PFsNO"},
                        {"3", "0", "0", ""},                        {"-32768", "1", "1", ""}};
  for (const Form& f : forms) {
    Plan p{std::string("senYokusi ") + f.yokusi + ", senFai " + f.fai + ", senAnzen " + f.anzen, kSprayed, 5,
           "BranchAncModule.DrawSekkeiAnc",
           Crafted({{"CDataYokusi/senYokusi", f.yokusi}, {"CDataYokusi/senFai", f.fai}, {"CDataYokusi/senAnzen", f.anzen}}),
           {{2, "InsSekkeiAncFaiTitle", kTop}, {2, "InsSekkeiAncFai2", {1200}}},
           1,
           {"WrdMidashi1.doc", "WrdSekkeiAncFai2.doc"}};
    // One stem serves both renderings: AHSimetuke_Tan becomes InsAHSimetuke_Tan at 1800 and
    // WrdAHSimetuke_Tan.doc. A row without a form keeps the heading and the sentence as its whole
    // plan.
    if (*f.page) {
      p.printed.push_back({2, std::string("Ins") + f.page, {1800}});
      p.word.push_back(std::string("Wrd") + f.page + ".doc");
    }
    Check(p);
  }
}

// The tendon: the body length raised to 3 m with La1 and La2 below 3 m and
// La at least 3 m, the total length lower; otherwise the plain length; an
// unset La counts as not 0, a free length of 0 drops the total.
TEST_F(AnchorSequencers, TheTendonLengthPageFollowsTheLengths) {
  // The total length follows the form above it, at 10400 below InsAnchorTeityaku and at 10100
  // below InsAnchorTyou. La 2.8 is under the limit of 3 and takes the plain length. The unset
  // value -1e308 is a large negative number, so it also counts as below 3 and gives the same page
  // as 2.8.
  const Plan plans[] = {
      {"short bonds, La 4.5 m", kSprayed, 5, "BranchAncModule.DrawAnchorKouzai", {},
       {{2, "InsAnchorKouzai", kTop}, {2, "InsAnchorTeityaku", {5700}}, {2, "InsAnchorNagasa", {10400}}}, 1,
       {"WrdAnchorKouzai.doc", "WrdAnchorTeityaku.doc", "WrdAnchorNagasa.doc"}},
      {"La below 3 m", kSprayed, 5, "BranchAncWrdModule.DrawAnchorTyou", Crafted({{"CDataTeityaku/LLa", "2.8"}}),
       {{2, "InsAnchorKouzai", kTop}, {2, "InsAnchorTyou", {5700}}, {2, "InsAnchorNagasa", {10100}}}, 1,
       {"WrdAnchorKouzai.doc", "WrdAnchorTyou.doc", "WrdAnchorNagasa.doc"}},
      {"La unset", kSprayed, 5, "BranchAncModule.DrawAnchorKouzai", Crafted({{"CDataTeityaku/LLa", "-1e308"}}),
       {{2, "InsAnchorKouzai", kTop}, {2, "InsAnchorTyou", {5700}}, {2, "InsAnchorNagasa", {10100}}}, 1,
       {"WrdAnchorKouzai.doc", "WrdAnchorTyou.doc", "WrdAnchorNagasa.doc"}},
      {"free length 0", kSprayed, 5, "BranchAncModule.DrawAnchorKouzai", Crafted({{"CDataTeityaku/LLf", "0"}}),
       {{2, "InsAnchorKouzai", kTop}, {2, "InsAnchorTeityaku", {5700}}}, 1,
       {"WrdAnchorKouzai.doc", "WrdAnchorTeityaku.doc"}},
  };
  for (const Plan& p : plans) Check(p);
}

// The two-stage pages by the stage kind: the first page restarts the page
// count and starts no page; the surcharge on the crest takes the "W" shape.
TEST_F(AnchorSequencers, TheTwoStagePagesFollowTheStageKind) {
  // This set is used for both stage kinds, so the rows with and without it differ in the shape
  // form alone; the heading and the height of 2100 stay.
  const harness::Crafting crest = Crafted({{"CDataTikei/JyousaiOption", "1"}});
  // The argument names the stage kind, 1 for type A and 2 for type B, and goes with the case: 12
  // with 1, 14 with 2. Page 1 in the first four rows shows the restarted count, while the later
  // chapters each start a page and stand on page 2.
  const Plan plans[] = {
      {"type A", kSprayed, 12, "BranchAnc2BModule.DrawNoriKeijyou(1)", {},
       {{1, "InsHeiyouHyouDai", kTop}, {1, "InsNoriKeijyouAnchor2A", {2100}}}, 1,
       {"WrdHeiyouHyouDai.doc", "WrdNorikeijyouAnchor2A.doc"}},
      {"type A, surcharge", kSprayed, 12, "BranchAnc2BModule.DrawNoriKeijyou(1)", crest,
       {{1, "InsHeiyouHyouDai", kTop}, {1, "InsNoriKeijyouAnchor2AW", {2100}}}, 1,
       {"WrdHeiyouHyouDai.doc", "WrdNorikeijyouAnchor2AW.doc"}},
      {"type B", kSprayed, 14, "BranchAnc2BWrdModule.DrawNorikeijyou2(2)", {},
       {{1, "InsHeiyouHyouDai", kTop}, {1, "InsNorikeijyouAnchor2B", {2100}}}, 1,
       {"WrdHeiyouHyouDai.doc", "WrdNorikeijyouAnchor2B.doc"}},
      {"type B, surcharge", kSprayed, 14, "BranchAnc2BModule.DrawNoriKeijyou(2)", crest,
       {{1, "InsHeiyouHyouDai", kTop}, {1, "InsNorikeijyouAnchor2BW", {2100}}}, 1,
       {"WrdHeiyouHyouDai.doc", "WrdNorikeijyouAnchor2BW.doc"}},
      {"stability summary", kSprayed, 12, "BranchAnc2BModule.DrawSSA", {}, {{2, "InsAnchorBSSA", kTop}}, 1,
       {"WrdAnchorBSSA.doc"}},
      {"present terrain A", kSprayed, 12, "BranchAnc2BModule.DrawSSAKekka(1)", {}, {{2, "InsAnchor2ASSAKekka", kTop}}, 1,
       {"WrdAnchor2ASSAKekka.doc"}},
      {"present terrain B", kSprayed, 14, "BranchAnc2BWrdModule.DrawAnchor2SSAKekka(2)", {},
       {{2, "InsAnchor2BSSAKekka", kTop}}, 1, {"WrdAnchor2BSSAKekka.doc"}},
      {"planned slope A", kSprayed, 12, "BranchAnc2BModule.DrawSSACalc(1)", {}, {{2, "InsAnchor2ASSACalc", kTop}}, 1,
       {"WrdAnchor2ASSACalc.doc"}},
      {"planned slope B", kSprayed, 14, "BranchAnc2BModule.DrawSSACalc(2)", {}, {{2, "InsAnchor2BSSACalc", kTop}}, 1,
       {"WrdAnchor2BSSACalc.doc"}},
  };
  for (const Plan& p : plans) Check(p);
}

// The single-stage classes' shared pages in Word: the front page with the
// case's collapse figure and no break, the restraint-force result and
// calculation by the case's shape (the calculation with Fs given only).
TEST_F(AnchorSequencers, TheSingleStageSharedPagesFollowTheCase) {
  const std::string front = std::string(kWordOnly) + "DrawFrontPage";
  const std::string kekka = std::string(kWordOnly) + "DrawSSAKekkaOfCase";
  const std::string calc = std::string(kWordOnly) + "DrawSSACalcOfCase";
  const harness::Crafting crest = Crafted({{"CDataTikei/JyousaiOption", "1"}});
  // The shape stands between the heading and the summary row. As the list holds no "page break", a
  // break written anywhere on the front page would fail the plan.
  auto frontPage = [](const char* shape) {
    return std::vector<std::string>{"WrdHeiyouHyouDai.doc", shape, "WrdAnchorBSSA.doc"};
  };
  // The printed list is empty and the sheet count 1 in every row, because only the Word half of
  // these chapters writes. The last row is the one in which Word writes nothing either: with Fs
  // computed there is no calculation to show, and the render must still succeed.
  const Plan plans[] = {
      {"straight", kSprayed, 5, front, {}, {}, 1, frontPage("WrdAnchorSHoukai.doc")},
      {"wedge A, surcharge", kSprayed, 7, front, crest, {}, 1, frontPage("WrdAnchorANoriKeijyouW.doc")},
      {"wedge B, rock bolts", kSprayed, 8, front, {}, {}, 1, frontPage("WrdAnchorBNoriKeijyou.doc")},
      {"upper slope, surcharge", kSprayed, 18, front, crest, {}, 1, frontPage("WrdHoukaiHeiyouJyobuSyamenW.doc")},
      {"straight result", kSprayed, 5, kekka, {}, {}, 1, {"WrdAnchorSSSAKekka.doc"}},
      {"upper slope result", kSprayed, 18, kekka, {}, {}, 1, {"WrdAnchorJyobuSSAKekka.doc"}},
      {"wedge A calculation", kSprayed, 7, calc, {}, {}, 1, {"WrdAnchorASSACalc.doc"}},
      {"wedge B calculation", kSprayed, 9, calc, {}, {}, 1, {"WrdAnchorBSSACalc.doc"}},
      {"calculation, Fs computed", kSprayed, 9, calc, Crafted({{"CDataYokusi/senFs", "0"}}), {}, 1, {}},
  };
  for (const Plan& p : plans) Check(p);
}

// Switches and kinds outside their values take the "other" rows; lengths,
// weights and strengths without value compare as stated; nothing fails and
// no form is drawn outside the body.
TEST_F(AnchorSequencers, BadSwitchesTakeTheOtherRowsAndNeverFail) {
  // The choice functions are called directly, without a render. Kind 2 stands in the list with the
  // bad ones because type B is what every kind tried here falls back to; -32768 is the smallest
  // value an int16_t holds.
  for (const int16_t kind : {int16_t{0}, int16_t{2}, int16_t{7}, int16_t{-32768}}) {
    EXPECT_EQ(anchor_seq::TwoStagePresentTerrainPage(kind), "InsAnchor2BSSAKekka") << kind;
    EXPECT_EQ(anchor_seq::TwoStagePlannedSlopePage(kind), "InsAnchor2BSSACalc") << kind;
  }
  // Each set spoils another group of inputs: the first the design-load switches, unit weight and
  // cohesion, the second the tendon lengths and the Fs, snow and surcharge settings, the third the
  // snow depth, gradient and frame section. The extreme negative number stands for a quantity
  // without value.
  const harness::Crafting bad[] = {
      Crafted({{"CDataYokusi/senYokusi", "7"}, {"CDataYokusi/senFai", "-32768"}, {"CDataYokusi/senAnzen", "-32768"},
               {"CDataJyuuryo/DokaiW", "-1e308"}, {"CDataYokusi/C", "-1e308"}, {"CDataYokusi/senCFai", "0"}}),
      Crafted({{"CDataTeityaku/LLa", "-1e308"}, {"CDataTeityaku/LLf", "-1e308"}, {"CDataYokusi/senFs", "-1e308"},
               {"CDataJyuuryo/senYuki", "-32768"}, {"CDataTikei/JyousaiOption", "-32768"}}),
      Crafted({{"CDataJyuuryo/senYuki", "1"}, {"CDataJyuuryo/YukiH", "-1e308"}, {"CDataTikei/koubaiHi", "-1e308"},
               {"CDataNoriwaku/senDanmen", "-32768"}, {"CDataNoriwaku/hx", "-1e308"}}),
  };
  // These are rendered in case 12 throughout, so the chapters of the single-stage module also meet
  // a two-stage case here.
  const char* const chapters[] = {"BranchAncModule.DrawAnchorKento",  "BranchAncModule.DrawGanma",
                                  "BranchAncModule.DrawFs",           "BranchAncModule.DrawSSAKekkaOnOff(1)",
                                  "BranchAncModule.DrawWakuJyuuryo(0)", "BranchAncModule.DrawWakuJyuuryo(2)",
                                  "BranchAncModule.DrawWakuKeikaku",  "BranchAncModule.DrawSekkeiAnc",
                                  "BranchAncModule.DrawAnchorKouzai", "BranchAnc2BModule.DrawNoriKeijyou(2)",
                                  "BranchAnc2BModule.DrawSSA",        "BranchAnc2BModule.DrawSSAKekka(1)",
                                  "BranchAnc2BModule.DrawSSACalc(2)", "BranchAnc2BModule.DrawWakuKeikaku"};
  // Three sets, fourteen chapters and two renderings make 84 renders. A new chapter in the list
  // adds six.
  for (const harness::Crafting& c : bad)
    for (const char* chapter : chapters)
      for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
        // The first key of each set tells the three apart in a failure message, so the sets must
        // not be empty and should keep different first entries.
        SCOPED_TRACE(std::string(chapter) + " " + c.before.front().first);
        const bool word = rendering == harness::Rendering::Word;
        const harness::RenderResult r = Render(rendering, kSprayed, 12, chapter, c, word ? "b.docx" : "b.pdf");
        EXPECT_EQ(r.status, 0) << r.message;
        // Heights are read from the printed plan, so the Word rendering is held to its status
        // alone. A chapter that draws nothing passes, since there are no spans to compare.
        if (!word) ExpectNoOverlap(Lines(r.plan));
      }
}

// Every chapter of every anchor case of the sample: the two renderings
// agree form for form and no page overflows.
TEST_F(AnchorSequencers, TheSampleCasesComposeAlikeInBothRenderings) {
  struct Run {
    int16_t caseNo;
    const char* chapter;
  };
  // The list comes to 4 × 8 + 2 × 4 + 1 = 41 runs. The single-stage cases ask for the surcharges
  // with slope part 0, the two-stage cases once for the lower part and once for the upper.
  std::vector<Run> runs;
  for (const int16_t n : {5, 7, 9, 18})
    for (const char* chapter : {"BranchAncModule.DrawAnchorKento", "BranchAncModule.DrawGanma", "BranchAncModule.DrawFs",
                                "BranchAncModule.DrawSSAKekkaOnOff(1)", "BranchAncModule.DrawWakuJyuuryo(0)",
                                "BranchAncModule.DrawWakuKeikaku", "BranchAncModule.DrawSekkeiAnc",
                                "BranchAncModule.DrawAnchorKouzai"})
      runs.push_back({n, chapter});
  for (const int16_t n : {12, 14})
    for (const char* chapter : {"BranchAncModule.DrawWakuJyuuryo(1)", "BranchAncModule.DrawWakuJyuuryo(2)",
                                "BranchAnc2BModule.DrawSSA", "BranchAnc2BModule.DrawWakuKeikaku"})
      runs.push_back({n, chapter});
  runs.push_back({16, "BranchAncModule.DrawAnchorKouzai"});
  // No crafting is passed, so this compares what the sample's own values produce. Heights are not
  // listed here; a form out of place shows only if it overlaps another or leaves the body.
  for (const Run& run : runs) {
    SCOPED_TRACE(std::to_string(run.caseNo) + " " + run.chapter);
    const harness::RenderResult printed = Render(harness::Rendering::Printed, kSprayed, run.caseNo, run.chapter, {}, "a.pdf");
    const harness::RenderResult word = Render(harness::Rendering::Word, kSprayed, run.caseNo, run.chapter, {}, "a.docx");
    ASSERT_EQ(printed.status, 0) << printed.message;
    ASSERT_EQ(word.status, 0) << word.message;
    const std::vector<Line> lines = Lines(printed.plan);
    ExpectNoOverlap(lines);
    std::vector<std::string> forms, sections;
    for (const Line& l : lines) forms.push_back(Twin(l.form));
    for (const std::string& l : word.plan)
      if (l.rfind("template ", 0) == 0) sections.push_back(Twin(l.substr(9)));
    // Without this line a chapter that writes nothing in either rendering would pass, as two empty
    // lists are equal.
    EXPECT_FALSE(forms.empty());
    EXPECT_EQ(forms, sections);
  }
}

}  // namespace

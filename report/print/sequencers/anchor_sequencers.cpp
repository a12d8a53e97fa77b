/*
 * Draws the stability and ground-anchor chapters of the printed report and registers them beside
 * their Word counterparts. Where the forms depend on the case, a sequencer asks the anchor_seq
 * choices for page names and hands them to DrawRegistered, which fills and draws; a fixed form is
 * filled by its Prn call first and then placed by Draw, so that order must hold. Heights given to
 * At are template twips scaled by WidthRatio. Most chapters begin with StartsPage; the two-stage
 * first page sets the page count instead, and the back-calculation page can share the sheet
 * already open. The registration at the end ties the printed and Word renderings to one argument
 * range.
 */
#include "report/print/sequencers/anchor_sequencers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "platform/text/vb_number.h"
#include "report/print/engine/cprint.h"
#include "report/print/engine/form.h"
#include "report/print/frame/sequencer.h"
#include "report/sections/registry.h"
#include "report/stability/anchor_seq_choices.h"
#include "report/stability/checks_anchor.h"
#include "report/stability/conditions_pages.h"
#include "report/stability/design_loads_opening.h"
#include "report/stability/shapes_pages.h"
#include "report/stability/surcharges_weights.h"
#include "report/summary/frame_outline_tables.h"
#include "report/summary/summary_sequencers.h"
#include "report/word/sequencers/anchor_sequencers.h"

namespace {

using anchor_seq::Rendering;

// Fills a page through its area's registry (unless drawn as designed)
// and draws it; nothing for "".
void DrawPage(SeqArgs& a, const std::string& page, int16_t y) { DrawRegistered(a, page, 0, y); }

// Exact match on the form name. The weight chapter uses its page list as a set of switches through
// this test, so a renamed form silently takes the other branch.
bool Has(const std::vector<std::string>& pages, const char* page) {
  return std::find(pages.begin(), pages.end(), page) != pages.end();
}

// A new page, the running offset set so that the next form lands at Top.
void NewPageAtOrigin(SeqArgs& a, int32_t& r) {
  // The sheet is started before r is reset. r is divided by WidthRatio because the draw at r
  // multiplies by it again: Top 600 at a ratio of 0.5 gives r 1200, which lands back at 600. If
  // the conversion yields no value, r becomes 0, the paper's edge.
  StartsPage(a);
  r = vb::CLng(a.Top / a.WidthRatio).value_or(0);
}

// The restraint force of either module: the added-load table at Top and
// the restraint force below it at keikaku, or the restraint force alone.
void DrawRestraint(SeqArgs& a, bool twoStage, double keikaku) {
  StartsPage(a);
  const std::vector<std::string> pages = anchor_seq::WakuKeikakuPagesOfCase(twoStage);
  // A single page stands at Top. Whatever follows the first goes to the one height keikaku, so the
  // list may hold two pages at most or the later ones overprint.
  for (std::size_t i = 0; i < pages.size(); ++i) DrawPage(a, pages[i], i == 0 ? AtTop(a) : At(a, keikaku));
}

}  // namespace

namespace BranchAncModule {

void DrawAnchorKento(SeqArgs& a) {
  StartsPage(a);
  PrintModule2::PrnAnchorBKento2();
  Draw(a, QStringLiteral("InsAnchorBKento2"), AtTop(a));
  PrintModule::PrnAnchorKekka2();
  Draw(a, QStringLiteral("InsAnchorKekka2"), At(a, 6800));
}

void DrawGanma(SeqArgs& a) {
  StartsPage(a);
  PrintModule2::PrnAnchorBGanmaTitle();
  Draw(a, QStringLiteral("InsAnchorBGanmaTitle"), AtTop(a));
  const anchor_seq::GanmaPages pages = anchor_seq::GanmaPagesOfCase();
  // The unit weight starts at 3200, and the cohesion page follows by the height of the form chosen
  // here: 3200 + 1300 = 4500 below InsAnchorBGanmaNomal, 3200 + 600 = 3800 below the others.
  DrawPage(a, pages.unitWeight, At(a, 3200));
  // The fixed text of γt 18 is the taller one.
  const double h = pages.unitWeight == "InsAnchorBGanmaNomal" ? 1300 : 600;
  DrawPage(a, pages.cohesion, At(a, 3200 + h));
}

void DrawFs(SeqArgs& a) {
  StartsPage(a);
  const std::vector<std::string> pages = anchor_seq::FsPagesOfCase();
  // The first page stands at Top and a second at 6000 on the same sheet; a third would land on the
  // second.
  for (std::size_t i = 0; i < pages.size(); ++i) DrawPage(a, pages[i], i == 0 ? AtTop(a) : At(a, 6000));
}

void DrawSSAKekkaOnOff(SeqArgs& a, int16_t newPage) {
  // 7200 leaves room for the table that shares the sheet, as when the rock-bolt DrawSSAKekka calls
  // with 0. Any nonzero flag, -1 as well as 1, opens a sheet and moves the page up to 860.
  double y = 7200;
  if (newPage != 0) {
    StartsPage(a);
    y = 860;
  }
  DrawPage(a, anchor_seq::SSAKekkaFormulaPageOfCase(), At(a, y));
}

void DrawWakuJyuuryo(SeqArgs& a, int16_t part) {
  const std::vector<std::string> pages = anchor_seq::WakuJyuuryoPagesOfCase(part, ReportKouhouType(), Rendering::Printed);
  // Left before StartsPage, so an empty choice neither opens a sheet nor counts one.
  if (pages.empty()) return;
  StartsPage(a);
  int16_t p = part;
  // r and h in template twips; a form at r stands at WidthRatio × r.
  const auto draw = [&](const std::string& page, int32_t r) { DrawRegistered(a, page, part, At(a, r)); };
  PrintModule2::PrnAnchorBWakuJyuuryoTitle(p);
  Draw(a, QStringLiteral("InsAnchorBWakuJyuuryoTitle"), AtTop(a));
  // r is the top of the form last placed and h the step down to the next, so each block adds h
  // before it draws. With no surcharge form r stays 0 and h 2300, and the next form stands at
  // 2300, just below the title.
  int32_t h = 2300, r = 0;
  if (Has(pages, "InsAnchorBWakuJyuuryoKani")) {
    r = 2300;
    report::Form* form = report::Load(QStringLiteral("InsAnchorBWakuJyuuryoKani"));
    // This form is loaded and filled here instead of through the registry. No fixed h is set,
    // unlike the other branches: h goes to the filler, and what it holds after the call is the
    // step to the next form.
    surcharges::ReportStartWakuJyuuryoKani(*form, p, h);
    Draw(a, form, At(a, r));
  } else if (Has(pages, "InsAnchorBWakuJyuuryo") || Has(pages, "InsAnchorBWakuJyuuryoY")) {
    r = 2300;
    draw(Has(pages, "InsAnchorBWakuJyuuryo") ? "InsAnchorBWakuJyuuryo" : "InsAnchorBWakuJyuuryoY", r);
    h = 4500;
  }
  if (Has(pages, "InsAnchorBWakuJyuuryoNaka")) {
    // After the 4500-high surcharge form this lands at 2300 + 4500 = 6800 and the next form at
    // 8700; without that form it lands at 2300 and the next at 4200.
    r += h;
    draw("InsAnchorBWakuJyuuryoNaka", r);
    h = 1900;
  }
  r += h;
  // The presence of InsAnchorBWakuJyuuryoKodan0 selects the order of the remaining forms and the
  // page limit, 12000 instead of 10000.
  if (!Has(pages, "InsAnchorBWakuJyuuryoKodan0")) {
    // Snow counted: W1' and the berm move on past 10000.
    if (Has(pages, "InsAnchorBYukiKouryo")) {
      draw("InsAnchorBYukiKouryo", r);
      h = 3900;
    } else {
      draw("InsTateYukiNasi", r);
      r += 1000;
      draw("InsAnchorBWakuJyuuryouTotal", r);
      h = 2000;
    }
    r += h;
    // Tested before W1' is drawn, so W1' and the berm stay together. From r 8700 the snow form
    // gives 12600 and a new sheet; from 4200 it gives 8100 and both stay.
    if (r > 10000) NewPageAtOrigin(a, r);
    draw("InsAnchorBWakuJyuuryouW1Dash", r);
    // The berm form is taken by position, so the choice must keep it last in the list.
    draw(pages.back(), r + 1700);
  } else {
    // Without snow the test follows W1': only the berm can move on.
    draw("InsAnchorBWakuJyuuryouTotal", r);
    // From r 8700 the total stands there, W1' at 10700 and the berm at 12400, all on one sheet,
    // since 10700 is not past 12000.
    r += 2000;
    draw("InsAnchorBWakuJyuuryouW1Dash", r);
    if (r > 12000) NewPageAtOrigin(a, r);
    draw("InsAnchorBWakuJyuuryoKodan0", r + 1700);
  }
}

// 5300 is the restraint page's height below the added-load table; the two-stage chapter passes
// 6400. It has no effect when the restraint page comes alone, at Top.
void DrawWakuKeikaku(SeqArgs& a) { DrawRestraint(a, false, 5300); }

void DrawSekkeiAnc(SeqArgs& a) {
  StartsPage(a);
  PrintModule::PrnSekkeiAncFaiTitle();
  Draw(a, QStringLiteral("InsSekkeiAncFaiTitle"), AtTop(a));
  PrintModule::PrnSekkeiAncFai2();
  Draw(a, QStringLiteral("InsSekkeiAncFai2"), At(a, 1200));
  DrawPage(a, anchor_seq::SekkeiAncPageOfCase(), At(a, 1800));
}

void DrawAnchorKouzai(SeqArgs& a) {
  StartsPage(a);
  PrintModule::PrnAnchorKouzai();
  Draw(a, QStringLiteral("InsAnchorKouzai"), AtTop(a));
  const anchor_seq::KouzaiPages pages = anchor_seq::AnchorKouzaiPagesOfCase(Rendering::Printed);
  DrawPage(a, pages.length, At(a, 5700));
  // The tendon-length form shares the sheet and is left out without the flag. It stands 300 lower,
  // at 10400, below InsAnchorTeityaku.
  if (!pages.nagasa) return;
  PrintModule::PrnAnchorNagasa();
  Draw(a, QStringLiteral("InsAnchorNagasa"), At(a, pages.length == "InsAnchorTeityaku" ? 10400 : 10100));
}

}  // namespace BranchAncModule

namespace BranchAnc2BModule {

void DrawNoriKeijyou(SeqArgs& a, int16_t stageKind) {
  // No sheet is opened, so this has to be the report's first chapter: called later, it would draw
  // over the current sheet and restart the count.
  a.engine.SetCurPage(1);
  PrintModule::PrnHeiyouHyouDai();
  Draw(a, QStringLiteral("InsHeiyouHyouDai"), AtTop(a));
  DrawPage(a, anchor_seq::TwoStageShapePageOfCase(stageKind), At(a, 2100));
}

// The two-stage cases give the stability summary a sheet of its own; the rock-bolt DrawNoriKeijyou
// puts the same form below the slope shape.
void DrawSSA(SeqArgs& a) {
  StartsPage(a);
  PrintModule2::PrnAnchorBSSA();
  Draw(a, QStringLiteral("InsAnchorBSSA"), AtTop(a));
}

// Draws the terrain page alone. The back-calculation is not added here, as it is in the rock-bolt
// chapter of the same name.
void DrawSSAKekka(SeqArgs& a, int16_t stageKind) {
  StartsPage(a);
  DrawPage(a, anchor_seq::TwoStagePresentTerrainPage(stageKind), AtTop(a));
}

void DrawSSACalc(SeqArgs& a, int16_t stageKind) {
  StartsPage(a);
  DrawPage(a, anchor_seq::TwoStagePlannedSlopePage(stageKind), AtTop(a));
}

void DrawWakuKeikaku(SeqArgs& a) { DrawRestraint(a, true, 6400); }

}  // namespace BranchAnc2BModule

namespace sequencers {

void RegisterAnchorChapters() {
  using docout::WordPrintOut;
  const report::Argument part{"slope part", 0, 2};
  const report::Argument newPage{"new page", -1, 1};
  const report::Argument stageKind{"stage kind", 1, 2};
  // The registry's argument is dropped for chapters that take none. The inner lambdas copy the
  // function pointers, so they stay valid after this function returns.
  auto plain = [](const char* printed, const char* word, void (*draw)(SeqArgs&), void (*write)(WordPrintOut&)) {
    report::RegisterChapter(printed, word, [draw](SeqArgs& a, int32_t) { draw(a); },
                             [write](WordPrintOut& out, int32_t) { write(out); });
  };
  // The registry passes int32_t and the sequencers take int16_t; the small ranges above make the
  // cast exact.
  auto withArgument = [](const char* printed, const char* word, void (*draw)(SeqArgs&, int16_t),
                         void (*write)(WordPrintOut&, int16_t), const report::Argument& argument) {
    report::RegisterChapter(
        printed, word, [draw](SeqArgs& a, int32_t v) { draw(a, static_cast<int16_t>(v)); },
        [write](WordPrintOut& out, int32_t v) { write(out, static_cast<int16_t>(v)); }, argument);
  };
  plain("BranchAncModule.DrawAnchorKento", "BranchAncWrdModule.DrawAnchorKento", BranchAncModule::DrawAnchorKento,
        BranchAncWrdModule::DrawAnchorKento);
  plain("BranchAncModule.DrawGanma", "BranchAncWrdModule.DrawAnchorBGanma", BranchAncModule::DrawGanma,
        BranchAncWrdModule::DrawAnchorBGanma);
  plain("BranchAncModule.DrawFs", "BranchAncWrdModule.DrawAnchorBFs", BranchAncModule::DrawFs,
        BranchAncWrdModule::DrawAnchorBFs);
  // Word's page flows on: the flag is the printed page's alone.
  report::RegisterChapter(
      "BranchAncModule.DrawSSAKekkaOnOff", "BranchAncWrdModule.DrawAnchorBSSAKekka",
      [](SeqArgs& a, int32_t v) { BranchAncModule::DrawSSAKekkaOnOff(a, static_cast<int16_t>(v)); },
      [](WordPrintOut& out, int32_t) { BranchAncWrdModule::DrawAnchorBSSAKekka(out); }, newPage);
  withArgument("BranchAncModule.DrawWakuJyuuryo", "BranchAncWrdModule.DrawAnchorBWakuJyuuryo",
               BranchAncModule::DrawWakuJyuuryo, BranchAncWrdModule::DrawAnchorBWakuJyuuryo, part);
  plain("BranchAncModule.DrawWakuKeikaku", "BranchAncWrdModule.DrawAnchorBWakuKeikaku", BranchAncModule::DrawWakuKeikaku,
        BranchAncWrdModule::DrawAnchorBWakuKeikaku);
  plain("BranchAncModule.DrawSekkeiAnc", "BranchAncWrdModule.DrawSekkeiAnc", BranchAncModule::DrawSekkeiAnc,
        BranchAncWrdModule::DrawSekkeiAnc);
  plain("BranchAncModule.DrawAnchorKouzai", "BranchAncWrdModule.DrawAnchorTyou", BranchAncModule::DrawAnchorKouzai,
        BranchAncWrdModule::DrawAnchorTyou);
  withArgument("BranchAnc2BModule.DrawNoriKeijyou", "BranchAnc2BWrdModule.DrawNorikeijyou2",
               BranchAnc2BModule::DrawNoriKeijyou, BranchAnc2BWrdModule::DrawNorikeijyou2, stageKind);
  plain("BranchAnc2BModule.DrawSSA", "BranchAnc2BWrdModule.DrawAnchorBSSA", BranchAnc2BModule::DrawSSA,
        BranchAnc2BWrdModule::DrawAnchorBSSA);
  withArgument("BranchAnc2BModule.DrawSSAKekka", "BranchAnc2BWrdModule.DrawAnchor2SSAKekka",
               BranchAnc2BModule::DrawSSAKekka, BranchAnc2BWrdModule::DrawAnchor2SSAKekka, stageKind);
  withArgument("BranchAnc2BModule.DrawSSACalc", "BranchAnc2BWrdModule.DrawAnchor2SSACalc",
               BranchAnc2BModule::DrawSSACalc, BranchAnc2BWrdModule::DrawAnchor2SSACalc, stageKind);
  // The module prefix is needed in the name: BranchAncModule registers a DrawWakuKeikaku too.
  plain("BranchAnc2BModule.DrawWakuKeikaku", "BranchAnc2BWrdModule.DrawAnchor2WakuKeikaku",
        BranchAnc2BModule::DrawWakuKeikaku, BranchAnc2BWrdModule::DrawAnchor2WakuKeikaku);
}

}  // namespace sequencers

/*
 * Draws the frame chapters of the printed report: weights, uniform loads, moments and shears,
 * maxima, the main anchor and the ground bearing. The member choices return form names from the
 * current slope's data, and the sequencers here run the matching filler and place the form.
 * CurNori, CurNoriNo and KouhouType are read while drawing, so the slope and method must be set
 * before a chapter is called. Chapters that may not apply test this before StartsPage. The
 * design-load chapter also borrows the ground-bearing one, drawing it lower on its own sheet by a
 * changed copy of the arguments.
 */
#include "report/print/sequencers/frame_sequencers.h"

#include <string>
#include <vector>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/member/bearing_anchor_bar.h"
#include "report/member/bearing_ground.h"
#include "report/member/forces_collapse.h"
#include "report/member/forces_moment_only.h"
#include "report/member/forces_span.h"
#include "report/member/forces_uniform.h"
#include "report/member/member_choices.h"
#include "report/member/weights_horizontal.h"
#include "report/print/engine/cprint.h"
#include "report/print/engine/form.h"
#include "report/print/frame/sequencer.h"
#include "report/sections/registry.h"
#include "report/word/sequencers/frame_sequencers.h"

namespace {

QString Q(const std::string& name) { return QString::fromStdString(name); }

// The span pages of a side: the first at Top, the overhang page below it
// at 5600; the soil-crete vertical frame's moment page fills itself with
// the slope part.
void DrawSpanPages(SeqArgs& a, int16_t side, int16_t part) {
  const std::vector<std::string> pages = member::SpanPagesOfCase(side, part);
  for (size_t i = 0; i < pages.size(); ++i) {
    // The second page has a fixed place, whatever the height of the first.
    const int16_t y = i == 0 ? AtTop(a) : At(a, 5600);
    if (pages[i] == "InsMmaxOnly") {
      report::Form* form = report::Load(Q(pages[i]));
      int32_t height = 0;
      member::StartMmaxOnly(*form, part, height);
      Draw(a, form, y);
      continue;
    }
    // The registry takes a single argument, so the side and the part are folded into one value for
    // the filler.
    DrawRegistered(a, pages[i], member::SpanPageArgument(side, part), y);
  }
}

// The uniform-load pages after the design load (none there when pages
// holds only the loads): the vertical and horizontal length pages at
// their heights, the load-sharing page at its own.
struct UniformHeights {
  // Positions already scaled by At or AtTop, not template twips. The callers fill them by position
  // in this order, so reordering the fields would swap the pages without an error.
  int16_t vertical, horizontal, sharing;
};
void DrawUniformPages(SeqArgs& a, const std::vector<std::string>& pages, int16_t part, int16_t verticalPart,
                      const UniformHeights& at) {
  // The design load, when it heads the list, has been drawn by the caller and is skipped. At least
  // two names must remain after it, since the next two reads are not checked.
  size_t i = pages.size() > 0 && pages[0] == "InsToubunpuPt" ? 1 : 0;
  // One filler serves both directions: 0 is the vertical page, with the slope part, and 1 the
  // horizontal, for which the part is 0 throughout.
  PrintModule::PrnToubunpuZennaga(0, verticalPart);
  Draw(a, Q(pages[i++]), at.vertical);
  PrintModule::PrnToubunpuZennaga(1, 0);
  Draw(a, Q(pages[i++]), at.horizontal);
  // The sharing page comes third in the list but may stand highest on the sheet: DrawToubunpu
  // gives it Top, with the lengths at 3000 and 4300 below.
  if (i < pages.size()) DrawRegistered(a, pages[i], part, at.sharing);
}

void DrawMaxima(SeqArgs& a, double height) {
  // The section setting of the current slope takes part in the choice, and the filler must match
  // the form returned, so both follow the same name.
  const std::string maxima = member::MaximaPage(CurNoriNo, CurNori().DataNoriwaku().senDanmen);
  if (maxima == "InsMmaxSmax2") PrintModule::PrnMmaxSmax2();
  else PrintModule::PrnMmaxSmax();
  Draw(a, Q(maxima), At(a, height));
}

}  // namespace

namespace BranchNoriModule {

void DrawYokoJyuuryo(SeqArgs& a) {
  StartsPage(a);
  const std::string weights = member::HorizontalWeightForm(KouhouType);
  if (weights == "InsYokoJyuuryoKani") PrintModule::PrnYokoJyuuryoKani();
  else PrintModule::PrnYokoJyuuryo();
  Draw(a, Q(weights), AtTop(a));
  const std::string snow =
      member::HorizontalSnowPage(CurNori().DataJyuuryo().senYuki, CurNori().DataKajyu().YukiRitu1);
  // The load form stands below the weight form, lower with snow.
  double q = 7200;
  if (snow == "InsYokoYukiKouryo") {
    PrintModule::PrnYokoYukiKouryo();
    q = 9400;
  } else if (snow == "InsYokoYukiNasi") {
    PrintModule::PrnYokoYukiNasi();
    q = 8200;
  } else {
    PrintModule::PrnYokoSouJyuuryo();
  }
  // The page chosen for snow stands at 5700 in all three cases; only what follows moves. The load
  // form comes 3700 below it with snow counted, 2500 with InsYokoYukiNasi and 1500 otherwise.
  Draw(a, Q(snow), At(a, 5700));
  PrintModule::PrnYokoKajyuu1_Q();
  Draw(a, QStringLiteral("InsYokoKajyuu1_Q"), At(a, q));
  const std::string w = member::HorizontalUniformLoadPage(KouhouType);
  // An empty name means the method has no uniform-load page. When present it stands 2000 below the
  // load form: at 11400, 10200 or 9200.
  if (!w.empty()) {
    PrintModule::PrnYokoKajyuu2_w();
    Draw(a, Q(w), At(a, q + 2000));
  }
}

void DrawYokoMmtSdr(SeqArgs& a) {
  StartsPage(a);
  const std::vector<std::string> pages = member::FrameOnlySpanPagesOfCase();
  // The fixed argument kFrameOnlySpan takes the place of the side and part that DrawSpanPages
  // passes.
  for (size_t i = 0; i < pages.size(); ++i) DrawRegistered(a, pages[i], member::kFrameOnlySpan, i == 0 ? AtTop(a) : At(a, 5600));
}

void DrawMmtSdrHyou(SeqArgs& a) {
  StartsPage(a);
  PrintModule::PrnMmtSdrHyou();
  Draw(a, QStringLiteral("InsMmtSdrHyou"), AtTop(a));
  // 3700 clears this moment and shear table; the two-stage table needs 5300.
  DrawMaxima(a, 3700);
}

void DrawKusabiMmaxOnly(SeqArgs& a) {
  StartsPage(a);
  // A self-filling form has no Prn call before it: filling and drawing are one step.
  DrawSelfFilling(a, QStringLiteral("InsKusabiMmaxOnly"), AtTop(a));
}

void DrawEnkoMmaxOnly(SeqArgs& a) {
  StartsPage(a);
  DrawSelfFilling(a, QStringLiteral("InsEnkoMmaxOnly"), AtTop(a));
}

void DrawSyuAncBar(SeqArgs& a) {
  // Has to stay ahead of StartsPage, which would already have counted the sheet.
  if (!member::DrawsMainAnchorBar(CurNori().DataAncBar().IsAncBar, CurNori().DataAncBar().Sendan)) return;
  StartsPage(a);
  PrintModule::PrnSyuAncBar();
  Draw(a, QStringLiteral("InsSyuAncBar"), AtTop(a));
}

}  // namespace BranchNoriModule

namespace BranchAncModule {

void DrawToubunpu(SeqArgs& a, int16_t part) {
  StartsPage(a);
  // The same part goes to the choice, the sharing page and the vertical filler, so all three speak
  // of one slope.
  DrawUniformPages(a, member::UniformPagesOfCase(part, false), part, part, {At(a, 3000), At(a, 4300), AtTop(a)});
}

void DrawToubunpuPt(SeqArgs& a) {
  StartsPage(a);
  PrintModule::PrnToubunpuPt();
  Draw(a, QStringLiteral("InsToubunpuPt"), AtTop(a));
  double d = 4000;
  if (CurNori().DataTeityaku().Jibanshiji == 1) {
    // The ground-bearing page is counted but stands on this page, below
    // the design load; the loads follow on a new sheet, shifted up by Top.
    int16_t printPage = 1;
    // The start of the borrowed page: 800 template twips are added to Top before scaling, so Top
    // 600 at a ratio of 0.5 gives 700.
    int16_t top = ToPrintInteger(a.WidthRatio * (a.Top + 800));
    // The copy carries PrintPage 1, not the 0 on which the sheet is broken below, so the borrowed
    // chapter stays on this sheet. The surface and engine are those of the caller.
    SeqArgs below{a.surface, printPage, a.Left, top, a.WidthRatio, a.engine};
    BranchRocboltModule::DrawJibanshiji(below);
    // NewPage is called directly rather than StartsPage, because the borrowed chapter has already
    // counted a page; StartsPage would count another.
    if (a.PrintPage == 0) a.surface.NewPage();
    d = 4000 - a.Top;
  }
  // With Top 600 after the ground bearing, d is 3400, which puts the lengths at 3400 and 4600 and
  // the sharing page at 1200. Without it they stand at 4000, 5200 and 1800, below the design load.
  DrawUniformPages(a, member::UniformPagesOfCase(0, true), 0, 0, {At(a, d), At(a, d + 1200), At(a, d - 2200)});
}

void DrawMmtSdrTate(SeqArgs& a, int16_t part) {
  StartsPage(a);
  DrawSpanPages(a, 0, part);
}

void DrawMmtSdrYoko(SeqArgs& a, int16_t part) {
  StartsPage(a);
  DrawSpanPages(a, 1, part);
}

// The anchor scripts reach the same table under their own module; it is registered once, as the
// BranchNoriModule chapter.
void DrawMmtSdrHyou(SeqArgs& a) { BranchNoriModule::DrawMmtSdrHyou(a); }

}  // namespace BranchAncModule

namespace BranchAnc2BModule {

void DrawMmtSdrHyou(SeqArgs& a) {
  StartsPage(a);
  PrintModule4::PrnMmtSdrHyou2();
  Draw(a, QStringLiteral("InsMmtSdrHyou2"), AtTop(a));
  // The maxima form is chosen as in the single-stage chapter, but stands 1600 lower.
  DrawMaxima(a, 5300);
}

}  // namespace BranchAnc2BModule

namespace BranchRocboltModule {

void DrawJibanshiji(SeqArgs& a) {
  const std::string page =
      member::GroundBearingPage(CurNori().DataTeityaku().Jibanshiji, CurNori().DataNoriwaku().SpanY);
  // Returns before any page is started, so callers need not test the setting themselves.
  // DrawToubunpuPt tests it all the same, because its own heights depend on it.
  if (page.empty()) return;
  StartsPage(a);
  if (page == "InsJibanshijiryoku") PrintModule3::PrnJibanshijiryoku();
  else PrintModule3::PrnJibanshijiryoku2();
  Draw(a, Q(page), AtTop(a));
}

}  // namespace BranchRocboltModule

namespace sequencers {

void RegisterFrameChapters() {
  using docout::WordPrintOut;
  const report::Argument part{"part", 0, 2};
  const report::Argument pageBreak{"break", 0, 1};
  // Drops the registry's argument. The function pointers are copied into the lambdas, which
  // outlive this call.
  auto plain = [](const char* printed, const char* word, void (*draw)(SeqArgs&), void (*write)(WordPrintOut&)) {
    report::RegisterChapter(printed, word, [draw](SeqArgs& a, int32_t) { draw(a); },
                             [write](WordPrintOut& out, int32_t) { write(out); });
  };
  plain("DrawYokoJyuuryo", "DrawYokoJyuuryo", BranchNoriModule::DrawYokoJyuuryo, BranchNoriWrdModule::DrawYokoJyuuryo);
  plain("DrawYokoMmtSdr", "DrawYokoMmtSdr", BranchNoriModule::DrawYokoMmtSdr, BranchNoriWrdModule::DrawYokoMmtSdr);
  plain("DrawMmtSdrHyou", "DrawMmaxSmax", BranchNoriModule::DrawMmtSdrHyou, BranchNoriWrdModule::DrawMmaxSmax);
  plain("DrawKusabiMmaxOnly", "DrawKusabiMmaxOnly", BranchNoriModule::DrawKusabiMmaxOnly,
        BranchNoriWrdModule::DrawKusabiMmaxOnly);
  plain("DrawEnkoMmaxOnly", "DrawEnkoMmaxOnly", BranchNoriModule::DrawEnkoMmaxOnly, BranchNoriWrdModule::DrawEnkoMmaxOnly);
  plain("DrawSyuAncBar", "DrawSyuAncBar", BranchNoriModule::DrawSyuAncBar, BranchNoriWrdModule::DrawSyuAncBar);
  // Registered with a 2 in the name, since the single-stage chapter above holds the short one.
  plain("DrawMmtSdrHyou2", "DrawMmaxSmax2", BranchAnc2BModule::DrawMmtSdrHyou, BranchAnc2BWrdModule::DrawMmaxSmax2);
  // Captures by reference only to reach part while registering; the lambdas handed to the registry
  // hold nothing but the function pointers.
  auto byPart = [&](const char* printed, const char* word, void (*draw)(SeqArgs&, int16_t),
                    void (*write)(WordPrintOut&, int16_t)) {
    report::RegisterChapter(
        printed, word, [draw](SeqArgs& a, int32_t p) { draw(a, static_cast<int16_t>(p)); },
        [write](WordPrintOut& out, int32_t p) { write(out, static_cast<int16_t>(p)); }, part);
  };
  byPart("DrawToubunpu", "DrawToubunpu", BranchAncModule::DrawToubunpu, BranchAncWrdModule::DrawToubunpu);
  byPart("DrawMmtSdrTate", "DrawMmtSdrTate", BranchAncModule::DrawMmtSdrTate, BranchAncWrdModule::DrawMmtSdrTate);
  byPart("DrawMmtSdrYoko", "DrawMmtSdrYoko", BranchAncModule::DrawMmtSdrYoko, BranchAncWrdModule::DrawMmtSdrYoko);
  // The printed sequencer reads the single slope; Word's takes the part.
  report::RegisterChapter(
      "DrawToubunpuPt", "DrawToubunpuPt", [](SeqArgs& a, int32_t) { BranchAncModule::DrawToubunpuPt(a); },
      [](WordPrintOut& out, int32_t p) { BranchAncWrdModule::DrawToubunpuPt(out, static_cast<int16_t>(p)); }, part);
  // The break flag reaches Word alone. The printed chapter starts its page itself whenever it has
  // one to draw.
  report::RegisterChapter(
      "DrawJibanshiji", "DrawJibanshijiryoku", [](SeqArgs& a, int32_t) { BranchRocboltModule::DrawJibanshiji(a); },
      [](WordPrintOut& out, int32_t b) { BranchRocboltWrdModule::DrawJibanshijiryoku(out, static_cast<int16_t>(b)); },
      pageBreak);
}

}  // namespace sequencers

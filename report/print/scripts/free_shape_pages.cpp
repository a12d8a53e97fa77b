/*
 * Places the free-shape cases' forms by name, each filled through its registered filler or by a
 * direct call before it is drawn. Only DrawSlopePage starts a page; the other functions draw on
 * the page already open, so their caller must have started it.
 */
#include "report/print/scripts/free_shape_pages.h"

#include <algorithm>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/member/member_choices.h"
#include "report/print/engine/cprint.h"
#include "report/print/frame/sequencer.h"
#include "report/stability/shapes_pages.h"
#include "report/summary/frame_outline_tables.h"
#include "report/summary/result_tables.h"
#include "report/summary/summary_sequencers.h"

namespace {

// rfind with position 0 can match only at the start, so this is a prefix test.
bool IsFramePage(const std::string& page) { return page.rfind("InsPrnNori", 0) == 0; }

}  // namespace

namespace free_shape {

void DrawPage(SeqArgs& a, const std::string& page, int16_t y) {
  DrawRegistered(a, page, member::FreeShapePageArgument(page), y);
}

void DrawFirstPage(SeqArgs& a) {
  a.engine.SetCurPage(1);
  if (ReportSyousaType != 0) {
    // The check type picks the layout: nonzero is allowable stress, 0 falls through to the
    // limit-state head.
    DrawPage(a, "InsHeiyouHyou", AtTop(a));
    // The free shape's table is taller than the other cases' summaries.
    const bool two = summary::ResultsIkei(CurNoriNo, CurNori().DataNoriwaku().senDanmen);
    DrawPage(a, two ? "InsOryuokuIkei" : "InsOryuokuDokei", At(a, 10100));
    DrawPage(a, two ? "InsKekkaHyouIkei" : "InsKekkaHyouDokei", At(a, 11500));
    return;
  }
  PrintModule::PrnHeiyouHyouDai();
  Draw(a, QStringLiteral("InsHeiyouHyouDai"), AtTop(a));
  // The summary below the head; the script's own Top stays.
  int16_t top = At(a, 2100);
  SeqArgs below{a.surface, a.PrintPage, a.Left, top, a.WidthRatio, a.engine};
  BranchAncModule::DrawHyou(below, 0);
}

void DrawSlopePage(SeqArgs& a) {
  StartsPage(a);
  PrintModule::PrnHeiyouNori();
  Draw(a, QStringLiteral("InsHeiyouNori"), AtTop(a));
}

// The first name opens the page and the last closes it; the frame and infill forms are searched
// for between. With both, the infill stands at 2400 + 4700 = 7100 and the last form at 7100 + 1900
// = 9000. With neither, the last stands at 2400.
void DrawWeightPages(SeqArgs& a, const std::vector<std::string>& pages) {
  if (pages.empty()) return;
  // g: the height of the form above the next, h: where the frame's stands
  // (template twips).
  int32_t g = 2400, h = 0;
  DrawPage(a, pages.front(), AtTop(a));
  if (const auto frame = std::find_if(pages.begin(), pages.end(), IsFramePage); frame != pages.end()) {
    DrawPage(a, *frame, At(a, 2400));
    g = 4700;
    h = 2400;
  }
  int32_t l = h;
  if (std::find(pages.begin(), pages.end(), "InsPrnNakaJyuuryo") != pages.end()) {
    l = g + h;
    DrawPage(a, "InsPrnNakaJyuuryo", At(a, l));
    g = 1900;
  }
  l += g;
  DrawPage(a, pages.back(), At(a, l));
}

}  // namespace free_shape

/*
 * Draws the rock-bolt reports by sending each chapter row to the sequencer or local block that
 * lays it out. Compose checks the method, then walks the subclass's rows; DrawChapter passes on
 * the row's part where a chapter is split and ignores it elsewhere. Some blocks start their own
 * page and some continue the open one, so the rows' order decides what shares a page. The method
 * comes from shared state and is read again at each use.
 */
#include "report/print/scripts/rockbolt_scripts.h"

#include <memory>
#include <string>
#include <vector>

#include "core/shared_state.h"
#include "report/chapters/rockbolt_chapters.h"
#include "report/member/allowable_checks.h"
#include "report/member/bearing_pages.h"
#include "report/member/catalogue_checks.h"
#include "report/member/catalogue_tables.h"
#include "report/member/genkai.h"
#include "report/member/tugite.h"
#include "report/print/engine/cprint.h"
#include "report/print/frame/sequencer.h"
#include "report/print/scripts/free_shape_pages.h"
#include "report/print/sequencers/anchor_sequencers.h"
#include "report/print/sequencers/frame_sequencers.h"
#include "report/print/sequencers/rockbolt_sequencers.h"
#include "report/stability/rockbolt_report_choices.h"
#include "report/summary/frame_outline_tables.h"
#include "report/summary/summary_sequencers.h"

namespace {

using rockbolt_chapters::Chapter;

// A negative result means the reports have nothing to print for the chosen method; Compose tests
// for it before any chapter is drawn.
int16_t Method() { return rockbolt_report::ReportMethod(ReportKouhouType()); }

// Case 15's own pages.

// The soil-crete head; the summary tables continue on the first page,
// below it.
void DrawSoilHead(SeqArgs& a) {
  // The page count is reset before drawing, because this head stands on the document's first page
  // and the later page starts count on from it.
  a.engine.SetCurPage(1);
  PrintModule::PrnHeiyouHyouDai();
  Draw(a, QStringLiteral("InsHeiyouHyouDai"), AtTop(a));
  PrintModule5::DrawHyouSoil(a, -1);
}

// The rock-bolt check table below the planned slope just drawn.
void DrawCheckTable(SeqArgs& a) {
  // Page twips below the script's Top, not scaled.
  int16_t top = TopPlus(a, 2100);
  // The table gets its own Top through a second argument set, so the chapters after it still lay
  // out from the script's Top.
  SeqArgs below{a.surface, a.PrintPage, a.Left, top, a.WidthRatio, a.engine};
  BranchRocboltModule::DrawHyouRockKento(below, 0);
}

// The weights page; with no weight at all the design loads stand on it.
void DrawWeights(SeqArgs& a) {
  // Started before the list is known, because both outcomes need it: neither DrawSekkeiRock nor
  // DrawWeightPages is relied on to open a page.
  StartsPage(a);
  const std::vector<std::string> pages =
      rockbolt_report::FreeWeightPages(rockbolt_report::Rendering::Printed, Method());
  if (pages.empty()) {
    BranchRocboltModule::DrawSekkeiRock(a);
    return;
  }
  free_shape::DrawWeightPages(a, pages);
}

// A chapter of the rock-bolt reports as the printed report draws it.
void DrawChapter(SeqArgs& a, Chapter chapter, int16_t part) {
  // Chapters ending in 2 go to the BranchAnc2BModule variants of the same pages. A chapter added
  // to the enum needs a case here, since an unmatched one falls out of the switch and prints
  // nothing.
  switch (chapter) {
    case Chapter::NoriKeijyou: return BranchRocboltModule::DrawNoriKeijyou(a);
    case Chapter::NoriKeijyou2: return BranchAnc2BModule::DrawNoriKeijyou(a, part);
    case Chapter::SSA: return BranchAnc2BModule::DrawSSA(a);
    case Chapter::Hyou: return BranchAncModule::DrawHyou(a, part);
    case Chapter::HyouSoil: return PrintModule5::DrawHyouSoil(a, part);
    // The same table is drawn by DrawCheckTable with 0 in place of -1, where it shares the slope's
    // page.
    case Chapter::HyouRockKento: return BranchRocboltModule::DrawHyouRockKento(a, -1);
    case Chapter::Ganma: return BranchAncModule::DrawGanma(a);
    case Chapter::Fs: return BranchAncModule::DrawFs(a);
    case Chapter::SSAKekka: return BranchRocboltModule::DrawSSAKekka(a);
    case Chapter::SSAKekka2: return BranchAnc2BModule::DrawSSAKekka(a, part);
    // The second argument is fixed here and does not follow the row's part.
    case Chapter::SSAKekkaOnOff: return BranchAncModule::DrawSSAKekkaOnOff(a, 1);
    case Chapter::SSACalc: return BranchRocboltModule::DrawSSACalc(a);
    case Chapter::SSACalc2: return BranchAnc2BModule::DrawSSACalc(a, part);
    case Chapter::WakuJyuuryo: return BranchAncModule::DrawWakuJyuuryo(a, part);
    case Chapter::WakuKeikaku: return BranchAncModule::DrawWakuKeikaku(a);
    case Chapter::WakuKeikaku2: return BranchAnc2BModule::DrawWakuKeikaku(a);
    case Chapter::SekkeiRockKentou: return BranchRocboltModule::DrawSekkeiRockKentou(a);
    case Chapter::FreeSoilHead: return DrawSoilHead(a);
    case Chapter::FreeFirstPage: return free_shape::DrawFirstPage(a);
    case Chapter::FreeSlope: return free_shape::DrawSlopePage(a);
    // Starts no page, so its row must come straight after FreeSlope; after another chapter the
    // table would be drawn over that chapter's page.
    case Chapter::FreeCheckTable: return DrawCheckTable(a);
    case Chapter::FreeWeights: return DrawWeights(a);
    // The design loads as a chapter of their own; DrawWeights draws the same block when there are
    // no weight forms.
    case Chapter::FreeDesignLoads:
      StartsPage(a);
      return BranchRocboltModule::DrawSekkeiRock(a);
    case Chapter::ToubunpuPt: return BranchAncModule::DrawToubunpuPt(a);
    case Chapter::RockTyou: return BranchRocboltModule::DrawRockTyou(a);
    case Chapter::Jibanshiji: return BranchRocboltModule::DrawJibanshiji(a);
    case Chapter::Toubunpu: return BranchAncModule::DrawToubunpu(a, part);
    case Chapter::MmtSdrTate: return BranchAncModule::DrawMmtSdrTate(a, part);
    case Chapter::MmtSdrYoko: return BranchAncModule::DrawMmtSdrYoko(a, part);
    case Chapter::MmtSdrHyou: return BranchAncModule::DrawMmtSdrHyou(a);
    case Chapter::MmtSdrHyou2: return BranchAnc2BModule::DrawMmtSdrHyou(a);
    case Chapter::MmaxOnlyHyou:
      StartsPage(a);
      // The form fills itself, so no filler is called first, and the height it returns is dropped
      // because nothing follows on this page.
      DrawSelfFilling(a, QStringLiteral("InsMmaxOnlyHyou"), AtTop(a));
      return;
    case Chapter::RptSoil: return PrintModule5::DrawRptSoil(a);
    case Chapter::Ouryoku: return PrintModule5::DrawOuryokuChapter(a);
    case Chapter::Genkai: return PrintModule5::DrawGenkaiChapter(a);
    case Chapter::Siatu: return BranchAncModule::DrawSiatu(a);
    case Chapter::Tugite: return PrintModule5::DrawTugiteChapter(a);
  }
}

}  // namespace

void CPrnRockboltBase::Compose(SeqArgs& a, bool full) {
  // Leaves before the walk, so a method without a report draws no chapter at all.
  if (Method() < 0) return;
  // StageKind lets the walk choose rows by the script's stage; full chooses between the full and
  // the short report.
  chapters::Walk(Chapters(), report::Rendering::Printed, full, StageKind(),
                 [&a](Chapter chapter, int16_t part) { DrawChapter(a, chapter, part); });
}

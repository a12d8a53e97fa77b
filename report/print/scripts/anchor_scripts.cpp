/*
 * Composes the ground-anchor reports by walking a list of chapter rows and drawing each chapter
 * with its sequencer. A script class supplies only its rows and stage kind; Compose hands these to
 * the walk, which calls back into one switch from chapter to drawing function. The free-shape
 * pages that need several steps are put together here from smaller pages. The helpers differ in
 * whether they start a sheet themselves or draw on the one already begun, so a new caller has to
 * check that first.
 */
#include "report/print/scripts/anchor_scripts.h"

#include <memory>
#include <string>
#include <vector>

#include "core/shared_state.h"
#include "report/chapters/anchor_chapters.h"
#include "report/member/allowable_checks.h"
#include "report/member/bearing_pages.h"
#include "report/member/genkai.h"
#include "report/member/tugite.h"
#include "report/print/engine/cprint.h"
#include "report/print/frame/sequencer.h"
#include "report/print/scripts/free_shape_pages.h"
#include "report/print/sequencers/anchor_sequencers.h"
#include "report/print/sequencers/frame_sequencers.h"
#include "report/print/sequencers/rockbolt_sequencers.h"
#include "report/stability/anchor_report_choices.h"
#include "report/stability/checks_anchor.h"
#include "report/summary/summary_sequencers.h"

namespace {

using anchor_chapters::Chapter;

// Case 16's own pages.

void DrawSlopeAndAnchor(SeqArgs& a) {
  // InsAnchorKento2 goes on the same sheet as the slope page, since StartsPage comes only after
  // it. Each Prn call precedes its Draw because Draw loads the form by name and unloads it once
  // drawn, so values filled in later would miss the page.
  free_shape::DrawSlopePage(a);
  PrintModule::PrnAnchorKento2();
  // At measures from the paper's edge and ignores Top: with WidthRatio 0.5 the form lands at 1300.
  Draw(a, QStringLiteral("InsAnchorKento2"), At(a, 2600));
  StartsPage(a);
  PrintModule::PrnAnchorKekka2();
  Draw(a, QStringLiteral("InsAnchorKekka2"), AtTop(a));
}

// The design loads, on the page already started.
void DrawDesignLoads(SeqArgs& a) {
  const anchor_report::FreeDesignLoads loads = anchor_report::FreeDesignLoadPages();
  // An empty title drops both deltaPr pages as well, while the load page below is drawn in either
  // case and keeps its place at 4200, leaving the space above it free.
  if (!loads.title.empty()) {
    free_shape::DrawPage(a, loads.title, AtTop(a));
    free_shape::DrawPage(a, loads.deltaPr[0], At(a, 1300));
    free_shape::DrawPage(a, loads.deltaPr[1], At(a, 3600));
  }
  free_shape::DrawPage(a, loads.load, At(a, 4200));
}

// The weights page; with no weight at all the design loads stand on it.
void DrawWeights(SeqArgs& a) {
  // The sheet is started before the weight pages are known. That is right for both outcomes,
  // because DrawDesignLoads expects a started page and would otherwise draw over the previous
  // chapter.
  StartsPage(a);
  const std::vector<std::string> pages = anchor_report::FreeWeightPages(anchor_report::Rendering::Printed);
  if (pages.empty()) {
    DrawDesignLoads(a);
    return;
  }
  free_shape::DrawWeightPages(a, pages);
}

// A chapter of the ground-anchor reports as the printed report draws it.
void DrawChapter(SeqArgs& a, Chapter chapter, int16_t part) {
  // There is no default, so a chapter added to the enum draws nothing until it gets a case here.
  // The part goes only to the sequencers that take one.
  switch (chapter) {
    case Chapter::NoriKeijyou: return BranchRocboltModule::DrawNoriKeijyou(a);
    case Chapter::NoriKeijyou2: return BranchAnc2BModule::DrawNoriKeijyou(a, part);
    case Chapter::SSA: return BranchAnc2BModule::DrawSSA(a);
    case Chapter::Hyou: return BranchAncModule::DrawHyou(a, part);
    case Chapter::AnchorKento: return BranchAncModule::DrawAnchorKento(a);
    case Chapter::Ganma: return BranchAncModule::DrawGanma(a);
    case Chapter::Fs: return BranchAncModule::DrawFs(a);
    case Chapter::SSAKekka: return BranchRocboltModule::DrawSSAKekka(a);
    case Chapter::SSAKekka2: return BranchAnc2BModule::DrawSSAKekka(a, part);
    case Chapter::SSAKekkaOnOff: return BranchAncModule::DrawSSAKekkaOnOff(a, 1);
    case Chapter::SSACalc: return BranchRocboltModule::DrawSSACalc(a);
    case Chapter::SSACalc2: return BranchAnc2BModule::DrawSSACalc(a, part);
    case Chapter::WakuJyuuryo: return BranchAncModule::DrawWakuJyuuryo(a, part);
    case Chapter::WakuKeikaku: return BranchAncModule::DrawWakuKeikaku(a);
    case Chapter::WakuKeikaku2: return BranchAnc2BModule::DrawWakuKeikaku(a);
    case Chapter::SekkeiAnc: return BranchAncModule::DrawSekkeiAnc(a);
    case Chapter::AnchorKouzai: return BranchAncModule::DrawAnchorKouzai(a);
    case Chapter::Jibanshiji: return BranchRocboltModule::DrawJibanshiji(a);
    case Chapter::FreeFirstPage: return free_shape::DrawFirstPage(a);
    case Chapter::FreeSlopeAndAnchor: return DrawSlopeAndAnchor(a);
    case Chapter::FreeWeights: return DrawWeights(a);
    case Chapter::FreeDesignLoads:
      // Here the sheet must be started first, as DrawDesignLoads leaves that to its caller;
      // DrawWeights does the same before falling back to it.
      StartsPage(a);
      return DrawDesignLoads(a);
    case Chapter::ToubunpuPt: return BranchAncModule::DrawToubunpuPt(a);
    case Chapter::Toubunpu: return BranchAncModule::DrawToubunpu(a, part);
    case Chapter::MmtSdrTate: return BranchAncModule::DrawMmtSdrTate(a, part);
    case Chapter::MmtSdrYoko: return BranchAncModule::DrawMmtSdrYoko(a, part);
    case Chapter::MmtSdrHyou: return BranchAncModule::DrawMmtSdrHyou(a);
    case Chapter::MmtSdrHyou2: return BranchAnc2BModule::DrawMmtSdrHyou(a);
    case Chapter::Ouryoku: return PrintModule5::DrawOuryokuChapter(a);
    case Chapter::Siatu: return BranchAncModule::DrawSiatu(a);
    case Chapter::Genkai: return PrintModule5::DrawGenkaiChapter(a);
    case Chapter::Plate: return BranchAncModule::DrawPlate(a);
    case Chapter::Tugite: return PrintModule5::DrawTugiteChapter(a);
  }
}

}  // namespace

void CPrnAnchorBase::Compose(SeqArgs& a, bool full) {
  // Chapters() and StageKind() are virtual, so the concrete script decides both: the stage kind is
  // 0 unless a two-stage script returns 1 or 2. The full flag is only passed on; the choice of
  // chapters is left to the walk.
  chapters::Walk(Chapters(), report::Rendering::Printed, full, StageKind(),
                 [&a](Chapter chapter, int16_t part) { DrawChapter(a, chapter, part); });
}

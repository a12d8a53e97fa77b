#include "report/print/scripts/anchor_scripts.h"

#include <memory>
#include <string>
#include <vector>

#include "core/shared_state.h"
#include "report/member/allowable_checks.h"
#include "report/member/bearing_pages.h"
#include "report/member/genkai.h"
#include "report/member/tugite.h"
#include "report/print/engine/cprint.h"
#include "report/print/scripts/free_shape_pages.h"
#include "report/print/sequencer.h"
#include "report/print/sequencers/anchor_sequencers.h"
#include "report/print/sequencers/frame_sequencers.h"
#include "report/print/sequencers/rockbolt_sequencers.h"
#include "report/stability/anchor_report_choices.h"
#include "report/stability/checks_anchor.h"
#include "report/summary/summary_sequencers.h"

// --- the shared blocks

void CPrnAnchorBase::DrawClosingChapters(SeqArgs& a) {
  if (ReportSyousaType != 0) {
    PrintModule5::DrawOuryokuChapter(a);
    BranchAncModule::DrawSiatu(a);
  } else {
    PrintModule5::DrawGenkaiChapter(a);
  }
  // The plate follows whatever the plate-check setting.
  BranchAncModule::DrawPlate(a);
  PrintModule5::DrawTugiteChapter(a);
}

// --- cases 5, 7, 9 and 18

void CPrnAnchorSingle::Compose(SeqArgs& a, bool full) {
  BranchRocboltModule::DrawNoriKeijyou(a);
  BranchAncModule::DrawHyou(a, 0);
  BranchAncModule::DrawAnchorKento(a);
  if (!full) return;
  BranchAncModule::DrawGanma(a);
  BranchAncModule::DrawFs(a);
  BranchRocboltModule::DrawSSAKekka(a);
  if (anchor_report::DrawsPlannedSlope()) BranchRocboltModule::DrawSSACalc(a);
  BranchAncModule::DrawWakuJyuuryo(a, 0);
  BranchAncModule::DrawWakuKeikaku(a);
  BranchAncModule::DrawSekkeiAnc(a);
  BranchAncModule::DrawAnchorKouzai(a);
  BranchRocboltModule::DrawJibanshiji(a);
  BranchAncModule::DrawToubunpu(a, 0);
  BranchAncModule::DrawMmtSdrTate(a, 0);
  BranchAncModule::DrawMmtSdrYoko(a, 0);
  BranchAncModule::DrawMmtSdrHyou(a);
  DrawClosingChapters(a);
}

// --- cases 12 and 14

void CPrnAnchorTwoStage::Compose(SeqArgs& a, bool full) {
  const int16_t kind = StageKind();
  BranchAnc2BModule::DrawNoriKeijyou(a, kind);
  BranchAnc2BModule::DrawSSA(a);
  // The upper slope's summary first.
  BranchAncModule::DrawHyou(a, 2);
  BranchAncModule::DrawHyou(a, 1);
  BranchAncModule::DrawAnchorKento(a);
  if (!full) return;
  BranchAncModule::DrawGanma(a);
  BranchAncModule::DrawFs(a);
  BranchAnc2BModule::DrawSSAKekka(a, kind);
  BranchAncModule::DrawSSAKekkaOnOff(a, 1);
  if (anchor_report::DrawsPlannedSlope()) BranchAnc2BModule::DrawSSACalc(a, kind);
  // The surcharges lower slope first, the loads and forces upper first.
  BranchAncModule::DrawWakuJyuuryo(a, 1);
  BranchAncModule::DrawWakuJyuuryo(a, 2);
  BranchAnc2BModule::DrawWakuKeikaku(a);
  BranchAncModule::DrawSekkeiAnc(a);
  BranchAncModule::DrawAnchorKouzai(a);
  BranchRocboltModule::DrawJibanshiji(a);
  for (const int16_t part : {int16_t{2}, int16_t{1}}) {
    BranchAncModule::DrawToubunpu(a, part);
    BranchAncModule::DrawMmtSdrTate(a, part);
    BranchAncModule::DrawMmtSdrYoko(a, part);
  }
  BranchAnc2BModule::DrawMmtSdrHyou(a);
  DrawClosingChapters(a);
}

// --- case 16

void CPrnAnchor::DrawSlopeAndAnchor(SeqArgs& a) {
  free_shape::DrawSlopePage(a);
  PrintModule::PrnAnchorKento2();
  Draw(a, QStringLiteral("InsAnchorKento2"), At(a, 2600));
  StartsPage(a);
  PrintModule::PrnAnchorKekka2();
  Draw(a, QStringLiteral("InsAnchorKekka2"), AtTop(a));
}

void CPrnAnchor::DrawWeights(SeqArgs& a) {
  StartsPage(a);
  const std::vector<std::string> pages = anchor_report::FreeWeightPages(anchor_report::Rendering::Printed);
  if (pages.empty()) {
    DrawDesignLoads(a);
    return;
  }
  free_shape::DrawWeightPages(a, pages);
}

void CPrnAnchor::DrawDesignLoads(SeqArgs& a) {
  const anchor_report::FreeDesignLoads loads = anchor_report::FreeDesignLoadPages();
  if (!loads.title.empty()) {
    free_shape::DrawPage(a, loads.title, AtTop(a));
    free_shape::DrawPage(a, loads.deltaPr[0], At(a, 1300));
    free_shape::DrawPage(a, loads.deltaPr[1], At(a, 3600));
  }
  free_shape::DrawPage(a, loads.load, At(a, 4200));
}

void CPrnAnchor::Compose(SeqArgs& a, bool full) {
  free_shape::DrawFirstPage(a);
  if (anchor_report::LoadGiven()) {
    if (!full) return;
    BranchAncModule::DrawToubunpuPt(a);
  } else {
    DrawSlopeAndAnchor(a);
    if (!full) return;
    DrawWeights(a);
    if (anchor_report::WeightSelected()) {
      StartsPage(a);
      DrawDesignLoads(a);
    }
    BranchAncModule::DrawAnchorKouzai(a);
    BranchRocboltModule::DrawJibanshiji(a);
    BranchAncModule::DrawToubunpu(a, 0);
  }
  BranchAncModule::DrawMmtSdrTate(a, 0);
  BranchAncModule::DrawMmtSdrYoko(a, 0);
  BranchAncModule::DrawMmtSdrHyou(a);
  DrawClosingChapters(a);
}

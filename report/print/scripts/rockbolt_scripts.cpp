#include "report/print/scripts/rockbolt_scripts.h"

#include <memory>
#include <string>
#include <vector>

#include "core/shared_state.h"
#include "report/member/allowable_checks.h"
#include "report/member/bearing_pages.h"
#include "report/member/catalogue_checks.h"
#include "report/member/catalogue_tables.h"
#include "report/member/genkai.h"
#include "report/member/tugite.h"
#include "report/print/engine/cprint.h"
#include "report/print/scripts/free_shape_pages.h"
#include "report/print/sequencer.h"
#include "report/print/sequencers/anchor_sequencers.h"
#include "report/print/sequencers/frame_sequencers.h"
#include "report/print/sequencers/rockbolt_sequencers.h"
#include "report/stability/rockbolt_report_choices.h"
#include "report/summary/frame_outline_tables.h"
#include "report/summary/summary_sequencers.h"

namespace {

int16_t Method() { return rockbolt_report::ReportMethod(ReportKouhouType()); }

}  // namespace

// --- the shared blocks

void CPrnRockboltBase::DrawClosingChapters(SeqArgs& a, int16_t method) {
  if (method != kKouhouRTFrame && ReportSyousaType != 0) PrintModule5::DrawOuryokuChapter(a);
  else PrintModule5::DrawGenkaiChapter(a);
  BranchAncModule::DrawSiatu(a);
  PrintModule5::DrawTugiteChapter(a);
}

// --- cases 4, 6, 8 and 19

void CPrnRockboltSingle::Compose(SeqArgs& a, bool full) {
  const int16_t method = Method();
  if (method < 0) return;
  BranchRocboltModule::DrawNoriKeijyou(a);
  if (method == kKouhouSoilCrete) PrintModule5::DrawHyouSoil(a, 0);
  else BranchAncModule::DrawHyou(a, 0);
  BranchRocboltModule::DrawHyouRockKento(a, -1);
  if (!full) return;
  BranchAncModule::DrawGanma(a);
  BranchAncModule::DrawFs(a);
  BranchRocboltModule::DrawSSAKekka(a);
  if (rockbolt_report::DrawsPlannedSlope()) BranchRocboltModule::DrawSSACalc(a);
  BranchAncModule::DrawWakuJyuuryo(a, 0);
  BranchAncModule::DrawWakuKeikaku(a);
  BranchRocboltModule::DrawSekkeiRockKentou(a);
  BranchRocboltModule::DrawRockTyou(a);
  // The RT frame's report has no ground-bearing page.
  if (method != kKouhouRTFrame) BranchRocboltModule::DrawJibanshiji(a);
  BranchAncModule::DrawToubunpu(a, 0);
  BranchAncModule::DrawMmtSdrTate(a, 0);
  if (method == kKouhouSoilCrete) {
    PrintModule5::DrawRptSoil(a);
    return;
  }
  BranchAncModule::DrawMmtSdrYoko(a, 0);
  BranchAncModule::DrawMmtSdrHyou(a);
  DrawClosingChapters(a, method);
}

// --- cases 11 and 13

void CPrnRockboltTwoStage::Compose(SeqArgs& a, bool full) {
  const int16_t method = Method();
  if (method < 0) return;
  const int16_t kind = StageKind();
  BranchAnc2BModule::DrawNoriKeijyou(a, kind);
  BranchAnc2BModule::DrawSSA(a);
  if (method == kKouhouSoilCrete) {
    PrintModule5::DrawHyouSoil(a, 0);
  } else {
    // The upper slope's summary first.
    BranchAncModule::DrawHyou(a, 2);
    BranchAncModule::DrawHyou(a, 1);
  }
  BranchRocboltModule::DrawHyouRockKento(a, -1);
  if (!full) return;
  BranchAncModule::DrawGanma(a);
  BranchAncModule::DrawFs(a);
  BranchAnc2BModule::DrawSSAKekka(a, kind);
  BranchAncModule::DrawSSAKekkaOnOff(a, 1);
  if (rockbolt_report::DrawsPlannedSlope()) BranchAnc2BModule::DrawSSACalc(a, kind);
  // The surcharges lower slope first, the loads and forces upper first.
  BranchAncModule::DrawWakuJyuuryo(a, 1);
  BranchAncModule::DrawWakuJyuuryo(a, 2);
  BranchAnc2BModule::DrawWakuKeikaku(a);
  BranchRocboltModule::DrawSekkeiRockKentou(a);
  BranchRocboltModule::DrawRockTyou(a);
  // Of the RT frame's reports only type B's has the ground-bearing page.
  if (method != kKouhouRTFrame || kind == 2) BranchRocboltModule::DrawJibanshiji(a);
  if (method == kKouhouSoilCrete) {
    for (const int16_t part : {int16_t{2}, int16_t{1}}) {
      BranchAncModule::DrawToubunpu(a, part);
      BranchAncModule::DrawMmtSdrTate(a, part);
    }
    StartsPage(a);
    DrawSelfFilling(a, QStringLiteral("InsMmaxOnlyHyou"), AtTop(a));
    PrintModule5::DrawRptSoil(a);
    return;
  }
  for (const int16_t part : {int16_t{2}, int16_t{1}}) {
    BranchAncModule::DrawToubunpu(a, part);
    BranchAncModule::DrawMmtSdrTate(a, part);
    BranchAncModule::DrawMmtSdrYoko(a, part);
  }
  BranchAnc2BModule::DrawMmtSdrHyou(a);
  DrawClosingChapters(a, method);
}

// --- case 15

void CPrnRockbolt::DrawSlopeAndCheckTable(SeqArgs& a) {
  free_shape::DrawSlopePage(a);
  // Page twips below the script's Top, not scaled.
  int16_t top = TopPlus(a, 2100);
  SeqArgs below{a.surface, a.PrintPage, a.Left, top, a.WidthRatio, a.engine};
  BranchRocboltModule::DrawHyouRockKento(below, 0);
}

void CPrnRockbolt::DrawWeights(SeqArgs& a, int16_t method) {
  StartsPage(a);
  const std::vector<std::string> pages = rockbolt_report::FreeWeightPages(rockbolt_report::Rendering::Printed, method);
  if (pages.empty()) {
    BranchRocboltModule::DrawSekkeiRock(a);
    return;
  }
  free_shape::DrawWeightPages(a, pages);
}

void CPrnRockbolt::DrawLoadsFromWeights(SeqArgs& a, int16_t method) {
  DrawWeights(a, method);
  if (rockbolt_report::WeightSelected()) {
    StartsPage(a);
    BranchRocboltModule::DrawSekkeiRock(a);
  }
  BranchRocboltModule::DrawRockTyou(a);
  BranchRocboltModule::DrawJibanshiji(a);
  BranchAncModule::DrawToubunpu(a, 0);
}

void CPrnRockbolt::Compose(SeqArgs& a, bool full) {
  const int16_t method = Method();
  if (method < 0) return;
  const bool given = rockbolt_report::LoadGiven();
  if (method == kKouhouSoilCrete) {
    a.engine.SetCurPage(1);
    PrintModule::PrnHeiyouHyouDai();
    Draw(a, QStringLiteral("InsHeiyouHyouDai"), AtTop(a));
    // The summary tables continue on the first page, below the head.
    PrintModule5::DrawHyouSoil(a, -1);
    if (given) free_shape::DrawSlopePage(a);
    else DrawSlopeAndCheckTable(a);
    if (!full) return;
    if (given) BranchAncModule::DrawToubunpuPt(a);
    else DrawLoadsFromWeights(a, method);
    BranchAncModule::DrawMmtSdrTate(a, 0);
    PrintModule5::DrawRptSoil(a);
    return;
  }
  free_shape::DrawFirstPage(a);
  if (!given) DrawSlopeAndCheckTable(a);
  if (!full) return;
  if (given) BranchAncModule::DrawToubunpuPt(a);
  else DrawLoadsFromWeights(a, method);
  BranchAncModule::DrawMmtSdrTate(a, 0);
  BranchAncModule::DrawMmtSdrYoko(a, 0);
  BranchAncModule::DrawMmtSdrHyou(a);
  DrawClosingChapters(a, method);
}

#include "report/word/classes/anchor_classes.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "docout/word_print_out.h"
#include "report/member/allowable_checks.h"
#include "report/member/bearing_pages.h"
#include "report/member/genkai.h"
#include "report/member/tugite.h"
#include "report/member/weights_free_shape.h"
#include "report/member/weights_horizontal.h"
#include "report/stability/anchor_report_choices.h"
#include "report/stability/checks_anchor.h"
#include "report/stability/design_loads_anchor.h"
#include "report/stability/design_loads_opening.h"
#include "report/stability/shapes_pages.h"
#include "report/summary/frame_layout_tables.h"
#include "report/summary/frame_outline_tables.h"
#include "report/summary/result_tables.h"
#include "report/summary/summary_sequencers.h"
#include "report/word/print_word_module.h"
#include "report/word/sequencers/anchor_sequencers.h"
#include "report/word/sequencers/frame_sequencers.h"
#include "report/word/classes/free_shape_writers.h"

namespace {

using docout::WordPrintOut;

}  // namespace

// --- the shared blocks

void CPrnWrdAnchorBase::WriteClosingChapters(WordPrintOut& out) {
  if (ReportSyousaType != 0) {
    PrintWordModule5::DrawWordOuryokuChapter(out);
    out.NewPage();
    BranchAncWrdModule::DrawSiatu(out);
  } else {
    PrintWordModule5::DrawWordGenkaiChapter(out);
  }
  out.NewPage();
  BranchAncWrdModule::DrawPrate(out);
  PrintWordModule5::DrawWordTugiteChapter(out);
}

// --- cases 5, 7, 9 and 18

void CPrnWrdAnchorSingle::DrawReport(int32_t& LoStartFlg, WordPrintOut& out) {
  DrawCorrect();
  BranchAncWrdModule::DrawFrontPage(out);
  out.NewPage();
  BranchAncWrdModule::DrawHyou(out, 0);
  out.NewPage();
  BranchAncWrdModule::DrawAnchorKento(out);
  if (LoStartFlg == 0) return;
  out.NewPage();
  BranchAncWrdModule::DrawAnchorBGanma(out);
  out.NewPage();
  BranchAncWrdModule::DrawAnchorBFs(out);
  out.NewPage();
  BranchAncWrdModule::DrawSSAKekkaOfCase(out);
  BranchAncWrdModule::DrawAnchorBSSAKekka(out);
  if (anchor_report::DrawsPlannedSlope()) {
    out.NewPage();
    BranchAncWrdModule::DrawSSACalcOfCase(out);
  }
  BranchAncWrdModule::DrawAnchorBWakuJyuuryo(out, 0);
  out.NewPage();
  BranchAncWrdModule::DrawAnchorBWakuKeikaku(out);
  out.NewPage();
  BranchAncWrdModule::DrawSekkeiAnc(out);
  out.NewPage();
  BranchAncWrdModule::DrawAnchorTyou(out);
  BranchRocboltWrdModule::DrawJibanshijiryoku(out, 1);
  out.NewPage();
  BranchAncWrdModule::DrawToubunpu(out, 0);
  out.NewPage();
  BranchAncWrdModule::DrawMmtSdrTate(out, 0);
  out.NewPage();
  BranchAncWrdModule::DrawMmtSdrYoko(out, 0);
  out.NewPage();
  BranchAncWrdModule::DrawMmaxSmax(out);
  WriteClosingChapters(out);
}

// --- cases 12 and 14

void CPrnWrdAnchorTwoStage::DrawReport(int32_t& LoStartFlg, WordPrintOut& out) {
  DrawCorrect();
  const int16_t t = StageType();
  BranchAnc2BWrdModule::DrawNorikeijyou2(out, t);
  out.NewPage();
  BranchAnc2BWrdModule::DrawAnchorBSSA(out);
  // The upper slope's summary first.
  out.NewPage();
  BranchAncWrdModule::DrawHyou(out, 2);
  out.NewPage();
  BranchAncWrdModule::DrawHyou(out, 1);
  out.NewPage();
  BranchAncWrdModule::DrawAnchorKento(out);
  if (LoStartFlg == 0) return;
  out.NewPage();
  BranchAncWrdModule::DrawAnchorBGanma(out);
  out.NewPage();
  BranchAncWrdModule::DrawAnchorBFs(out);
  out.NewPage();
  BranchAnc2BWrdModule::DrawAnchor2SSAKekka(out, t);
  out.NewPage();
  BranchAncWrdModule::DrawAnchorBSSAKekka(out);
  if (anchor_report::DrawsPlannedSlope()) {
    out.NewPage();
    BranchAnc2BWrdModule::DrawAnchor2SSACalc(out, t);
  }
  // The surcharges lower slope first, the loads and forces upper first.
  if (anchor_report::WeightSelected()) {
    BranchAncWrdModule::DrawAnchorBWakuJyuuryo(out, 1);
    BranchAncWrdModule::DrawAnchorBWakuJyuuryo(out, 2);
  }
  out.NewPage();
  BranchAnc2BWrdModule::DrawAnchor2WakuKeikaku(out);
  out.NewPage();
  BranchAncWrdModule::DrawSekkeiAnc(out);
  out.NewPage();
  BranchAncWrdModule::DrawAnchorTyou(out);
  BranchRocboltWrdModule::DrawJibanshijiryoku(out, 1);
  for (const int16_t part : {int16_t{2}, int16_t{1}}) {
    out.NewPage();
    BranchAncWrdModule::DrawToubunpu(out, part);
    out.NewPage();
    BranchAncWrdModule::DrawMmtSdrTate(out, part);
    out.NewPage();
    BranchAncWrdModule::DrawMmtSdrYoko(out, part);
  }
  out.NewPage();
  BranchAnc2BWrdModule::DrawMmaxSmax2(out);
  WriteClosingChapters(out);
}

// --- case 16

void CPrnWrdAnchor::WriteWeights(WordPrintOut& out) {
  const std::vector<std::string> pages = anchor_report::FreeWeightPages(anchor_report::Rendering::Word);
  if (pages.empty()) {
    WriteDesignLoads(out);
    return;
  }
  free_shape::WriteWeightPages(out, pages);
}

void CPrnWrdAnchor::WriteDesignLoads(WordPrintOut& out) {
  const anchor_report::FreeDesignLoads loads = anchor_report::FreeDesignLoadPages();
  if (!loads.title.empty()) {
    PrintWordModule::WrdMidashi1(out, "アンカーの設計荷重");
    for (const std::string& page : loads.deltaPr) free_shape::WritePage(out, page);
  }
  free_shape::WritePage(out, loads.load);
}

void CPrnWrdAnchor::DrawReport(int32_t& LoStartFlg, WordPrintOut& out) {
  DrawCorrect();
  free_shape::WriteSummary(out);
  const bool given = anchor_report::LoadGiven();
  if (!given) {
    out.NewPage();
    PrintWordModule::WrdHeiyouNori(out);
    PrintWordModule::WrdAnchorKento2(out);
    out.NewPage();
    PrintWordModule::WrdAnchorKekka2(out);
  }
  if (LoStartFlg == 0) return;
  if (given) {
    out.NewPage();
    BranchAncWrdModule::DrawToubunpuPt(out, 0);
  } else {
    out.NewPage();
    WriteWeights(out);
    if (anchor_report::WeightSelected()) {
      out.NewPage();
      WriteDesignLoads(out);
    }
    out.NewPage();
    BranchAncWrdModule::DrawAnchorTyou(out);
    BranchRocboltWrdModule::DrawJibanshijiryoku(out, 1);
    out.NewPage();
    BranchAncWrdModule::DrawToubunpu(out, 0);
  }
  out.NewPage();
  BranchAncWrdModule::DrawMmtSdrTate(out, 0);
  out.NewPage();
  BranchAncWrdModule::DrawMmtSdrYoko(out, 0);
  out.NewPage();
  BranchAncWrdModule::DrawMmaxSmax(out);
  WriteClosingChapters(out);
}

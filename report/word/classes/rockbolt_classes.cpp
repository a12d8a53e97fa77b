#include "report/word/classes/rockbolt_classes.h"

#include <memory>
#include <string>
#include <vector>

#include "core/shared_state.h"
#include "docout/word_print_out.h"
#include "report/member/allowable_checks.h"
#include "report/member/bearing_pages.h"
#include "report/member/catalogue_checks.h"
#include "report/member/catalogue_tables.h"
#include "report/member/forces_moment_only.h"
#include "report/member/genkai.h"
#include "report/member/tugite.h"
#include "report/stability/rockbolt_report_choices.h"
#include "report/stability/shapes_pages.h"
#include "report/summary/frame_outline_tables.h"
#include "report/summary/summary_sequencers.h"
#include "report/word/classes/free_shape_writers.h"
#include "report/word/print_word_module.h"
#include "report/word/sequencers/anchor_sequencers.h"
#include "report/word/sequencers/frame_sequencers.h"
#include "report/word/sequencers/rockbolt_sequencers.h"

namespace {

using docout::WordPrintOut;

int16_t Method() { return rockbolt_report::ReportMethod(ReportKouhouType()); }

}  // namespace

// --- the shared blocks

void CPrnWrdRockboltBase::WriteClosingChapters(WordPrintOut& out, int16_t method) {
  if (method != kKouhouRTFrame && ReportSyousaType != 0) PrintWordModule5::DrawWordOuryokuChapter(out);
  else PrintWordModule5::DrawWordGenkaiChapter(out);
  out.NewPage();
  BranchAncWrdModule::DrawSiatu(out);
  PrintWordModule5::DrawWordTugiteChapter(out);
}

// --- cases 4, 6, 8 and 19

void CPrnWrdRockboltSingle::DrawReport(int32_t& LoStartFlg, WordPrintOut& out) {
  DrawCorrect();
  const int16_t method = Method();
  if (method < 0) return;
  const bool soil = method == kKouhouSoilCrete;
  BranchAncWrdModule::DrawFrontPage(out);
  out.NewPage();
  if (soil) PrintWordModule5::DrawWordHyouSoil(out, 0);
  else BranchAncWrdModule::DrawHyou(out, 0);
  out.NewPage();
  BranchRocboltWrdModule::DrawHyouRockKento(out);
  if (LoStartFlg == 0) return;
  out.NewPage();
  BranchAncWrdModule::DrawAnchorBGanma(out);
  out.NewPage();
  BranchAncWrdModule::DrawAnchorBFs(out);
  out.NewPage();
  BranchAncWrdModule::DrawSSAKekkaOfCase(out);
  BranchAncWrdModule::DrawAnchorBSSAKekka(out);
  if (rockbolt_report::DrawsPlannedSlope()) {
    if (method != kKouhouRTFrame || !CalcJoinsResultInRTFrame()) out.NewPage();
    BranchAncWrdModule::DrawSSACalcOfCase(out);
  }
  // The soil-crete report breaks before the chapters that break when they
  // write; a break asked twice is one.
  if (soil) out.NewPage();
  BranchAncWrdModule::DrawAnchorBWakuJyuuryo(out, 0);
  out.NewPage();
  BranchAncWrdModule::DrawAnchorBWakuKeikaku(out);
  if (soil) out.NewPage();
  BranchRocboltWrdModule::DrawSekkeiRockS(out);
  out.NewPage();
  BranchRocboltWrdModule::DrawRockTyou(out);
  // The RT frame's report has no ground-bearing page.
  if (method != kKouhouRTFrame) {
    if (soil) out.NewPage();
    BranchRocboltWrdModule::DrawJibanshijiryoku(out, 1);
  }
  out.NewPage();
  BranchAncWrdModule::DrawToubunpu(out, 0);
  out.NewPage();
  BranchAncWrdModule::DrawMmtSdrTate(out, 0);
  out.NewPage();
  if (soil) {
    PrintWordModule5::DrawWordRptSoil(out);
    return;
  }
  BranchAncWrdModule::DrawMmtSdrYoko(out, 0);
  out.NewPage();
  BranchAncWrdModule::DrawMmaxSmax(out);
  WriteClosingChapters(out, method);
}

// --- cases 11 and 13

void CPrnWrdRockboltTwoStage::DrawReport(int32_t& LoStartFlg, WordPrintOut& out) {
  DrawCorrect();
  const int16_t method = Method();
  if (method < 0) return;
  const bool soil = method == kKouhouSoilCrete;
  const int16_t t = StageType();
  BranchAnc2BWrdModule::DrawNorikeijyou2(out, t);
  out.NewPage();
  BranchAnc2BWrdModule::DrawAnchorBSSA(out);
  out.NewPage();
  if (soil) {
    PrintWordModule5::DrawWordHyouSoil(out, 0);
  } else {
    // The upper slope's summary first.
    BranchAncWrdModule::DrawHyou(out, 2);
    out.NewPage();
    BranchAncWrdModule::DrawHyou(out, 1);
  }
  out.NewPage();
  BranchRocboltWrdModule::DrawHyouRockKento(out);
  if (LoStartFlg == 0) return;
  out.NewPage();
  BranchAncWrdModule::DrawAnchorBGanma(out);
  out.NewPage();
  BranchAncWrdModule::DrawAnchorBFs(out);
  out.NewPage();
  BranchAnc2BWrdModule::DrawAnchor2SSAKekka(out, t);
  out.NewPage();
  BranchAncWrdModule::DrawAnchorBSSAKekka(out);
  if (rockbolt_report::DrawsPlannedSlope()) {
    out.NewPage();
    BranchAnc2BWrdModule::DrawAnchor2SSACalc(out, t);
  }
  // The surcharges lower slope first (each writes only with a weight), the
  // loads and forces upper first.
  BranchAncWrdModule::DrawAnchorBWakuJyuuryo(out, 1);
  BranchAncWrdModule::DrawAnchorBWakuJyuuryo(out, 2);
  out.NewPage();
  BranchAnc2BWrdModule::DrawAnchor2WakuKeikaku(out);
  BranchRocboltWrdModule::DrawSekkeiRockS(out);
  out.NewPage();
  BranchRocboltWrdModule::DrawRockTyou(out);
  if (method != kKouhouRTFrame) BranchRocboltWrdModule::DrawJibanshijiryoku(out, 1);
  for (const int16_t part : {int16_t{2}, int16_t{1}}) {
    out.NewPage();
    BranchAncWrdModule::DrawToubunpu(out, part);
    out.NewPage();
    BranchAncWrdModule::DrawMmtSdrTate(out, part);
    if (soil) continue;
    out.NewPage();
    BranchAncWrdModule::DrawMmtSdrYoko(out, part);
  }
  out.NewPage();
  if (soil) {
    PrintWordModule::WrdMmaxOnlyHyou(out);
    out.NewPage();
    PrintWordModule5::DrawWordRptSoil(out);
    return;
  }
  BranchAnc2BWrdModule::DrawMmaxSmax2(out);
  WriteClosingChapters(out, method);
}

// --- case 15

void CPrnWrdRockbolt::WriteWeights(WordPrintOut& out, int16_t method) {
  const std::vector<std::string> pages = rockbolt_report::FreeWeightPages(rockbolt_report::Rendering::Word, method);
  if (pages.empty()) {
    BranchRocboltWrdModule::DrawSekkeiRock(out);
    return;
  }
  free_shape::WriteWeightPages(out, pages);
}

void CPrnWrdRockbolt::WriteLoadsFromWeights(WordPrintOut& out, int16_t method) {
  out.NewPage();
  WriteWeights(out, method);
  if (rockbolt_report::WeightSelected()) {
    out.NewPage();
    BranchRocboltWrdModule::DrawSekkeiRock(out);
  }
  out.NewPage();
  BranchRocboltWrdModule::DrawRockTyou(out);
  // The RT frame's report has no ground-bearing page here.
  if (method != kKouhouRTFrame) BranchRocboltWrdModule::DrawJibanshijiryoku(out, 1);
  out.NewPage();
  BranchAncWrdModule::DrawToubunpu(out, 0);
}

void CPrnWrdRockbolt::DrawReport(int32_t& LoStartFlg, WordPrintOut& out) {
  DrawCorrect();
  const int16_t method = Method();
  if (method < 0) return;
  const bool given = rockbolt_report::LoadGiven();
  if (method == kKouhouSoilCrete) {
    PrintWordModule::WrdHeiyouHyouDai(out);
    // The first table follows the head without a break.
    PrintWordModule5::DrawWordHyouSoil(out, -1);
    out.NewPage();
    PrintWordModule::WrdHeiyouNori(out);
    if (!given) BranchRocboltWrdModule::DrawHyouRockKento(out);
    if (LoStartFlg == 0) return;
    if (given) {
      out.NewPage();
      BranchAncWrdModule::DrawToubunpuPt(out, 0);
    } else {
      WriteLoadsFromWeights(out, method);
    }
    out.NewPage();
    BranchAncWrdModule::DrawMmtSdrTate(out, 0);
    out.NewPage();
    PrintWordModule5::DrawWordRptSoil(out);
    return;
  }
  free_shape::WriteSummary(out);
  if (!given) {
    out.NewPage();
    PrintWordModule::WrdHeiyouNori(out);
    BranchRocboltWrdModule::DrawHyouRockKento(out);
  }
  if (LoStartFlg == 0) return;
  if (given) {
    out.NewPage();
    BranchAncWrdModule::DrawToubunpuPt(out, 0);
  } else {
    WriteLoadsFromWeights(out, method);
  }
  out.NewPage();
  BranchAncWrdModule::DrawMmtSdrTate(out, 0);
  out.NewPage();
  BranchAncWrdModule::DrawMmtSdrYoko(out, 0);
  out.NewPage();
  BranchAncWrdModule::DrawMmaxSmax(out);
  WriteClosingChapters(out, method);
}

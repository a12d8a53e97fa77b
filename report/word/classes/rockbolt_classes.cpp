/*
 * Writes the rock-bolt reports by walking the rows of the case and sending each chapter to a Word
 * writer. Many chapters reuse the ground-anchor writers, so changes to those affect both families.
 * Method() turns the shared ReportKouhouType() into the report's method: a negative result stops
 * the report, and the value also steers the weight pages and one page break. Subclasses supply the
 * rows, the stage type and whether the calculation joins the result in the RT frame.
 */
#include "report/word/classes/rockbolt_classes.h"

#include <memory>
#include <string>
#include <vector>

#include "core/shared_state.h"
#include "docout/word_print_out.h"
#include "report/chapters/rockbolt_chapters.h"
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
using rockbolt_chapters::Chapter;

// Computed on each call and not stored, so DrawReport, WriteWeights and the SSACalc chapter agree
// only while ReportKouhouType() stays unchanged during the report.
int16_t Method() { return rockbolt_report::ReportMethod(ReportKouhouType()); }

// The weights R; with no weight at all the design loads in their place.
void WriteWeights(WordPrintOut& out) {
  const std::vector<std::string> pages = rockbolt_report::FreeWeightPages(rockbolt_report::Rendering::Word, Method());
  // The page is already open when this runs. DrawSekkeiRock is also the writer of FreeDesignLoads,
  // which makes its own break first, so the writer can serve both places.
  if (pages.empty()) {
    BranchRocboltWrdModule::DrawSekkeiRock(out);
    return;
  }
  free_shape::WriteWeightPages(out, pages);
}

// A chapter of the rock-bolt reports as the Word report writes it, with the
// page break before it where it opens a page. A break asked where the
// chapter breaks itself when it writes, or before the next chapter's, is
// one: the chapters that break themselves ask none. calcJoinsResult: the
// RT frame's planned slope follows the present terrain without a break.
void WriteChapter(WordPrintOut& out, Chapter chapter, int16_t part, bool calcJoinsResult) {
  switch (chapter) {
    case Chapter::NoriKeijyou: return BranchAncWrdModule::DrawFrontPage(out);
    case Chapter::NoriKeijyou2: return BranchAnc2BWrdModule::DrawNorikeijyou2(out, part);
    case Chapter::SSA: out.NewPage(); return BranchAnc2BWrdModule::DrawAnchorBSSA(out);
    case Chapter::Hyou: out.NewPage(); return BranchAncWrdModule::DrawHyou(out, part);
    case Chapter::HyouSoil: out.NewPage(); return PrintWordModule5::DrawWordHyouSoil(out, part);
    // FreeCheckTable below calls the same writer without a break, to follow on from what precedes
    // it.
    case Chapter::HyouRockKento: out.NewPage(); return BranchRocboltWrdModule::DrawHyouRockKento(out);
    case Chapter::Ganma: out.NewPage(); return BranchAncWrdModule::DrawAnchorBGanma(out);
    case Chapter::Fs: out.NewPage(); return BranchAncWrdModule::DrawAnchorBFs(out);
    case Chapter::SSAKekka:
      out.NewPage();
      BranchAncWrdModule::DrawSSAKekkaOfCase(out);
      return BranchAncWrdModule::DrawAnchorBSSAKekka(out);
    case Chapter::SSAKekka2: out.NewPage(); return BranchAnc2BWrdModule::DrawAnchor2SSAKekka(out, part);
    case Chapter::SSAKekkaOnOff: out.NewPage(); return BranchAncWrdModule::DrawAnchorBSSAKekka(out);
    case Chapter::SSACalc:
      // The break is left out only when both conditions hold: the RT frame with calcJoinsResult
      // true. The RT frame with false still breaks, and so does any other method with true.
      if (Method() != kKouhouRTFrame || !calcJoinsResult) out.NewPage();
      return BranchAncWrdModule::DrawSSACalcOfCase(out);
    case Chapter::SSACalc2: out.NewPage(); return BranchAnc2BWrdModule::DrawAnchor2SSACalc(out, part);
    case Chapter::WakuJyuuryo: return BranchAncWrdModule::DrawAnchorBWakuJyuuryo(out, part);
    case Chapter::WakuKeikaku: out.NewPage(); return BranchAncWrdModule::DrawAnchorBWakuKeikaku(out);
    case Chapter::WakuKeikaku2: out.NewPage(); return BranchAnc2BWrdModule::DrawAnchor2WakuKeikaku(out);
    case Chapter::SekkeiRockKentou: return BranchRocboltWrdModule::DrawSekkeiRockS(out);
    case Chapter::FreeSoilHead:
      // The head must come first, since the soil table continues on its page. The table gets -1
      // here in place of the part number that HyouSoil passes.
      PrintWordModule::WrdHeiyouHyouDai(out);
      // The first table follows the head without a break.
      return PrintWordModule5::DrawWordHyouSoil(out, -1);
    case Chapter::FreeFirstPage: return free_shape::WriteSummary(out);
    case Chapter::FreeSlope: out.NewPage(); return PrintWordModule::WrdHeiyouNori(out);
    case Chapter::FreeCheckTable: return BranchRocboltWrdModule::DrawHyouRockKento(out);
    case Chapter::FreeWeights: out.NewPage(); return WriteWeights(out);
    // Breaks before the writer, as the weights do, so the design loads start a page whichever
    // chapter brings them.
    case Chapter::FreeDesignLoads: out.NewPage(); return BranchRocboltWrdModule::DrawSekkeiRock(out);
    case Chapter::ToubunpuPt: out.NewPage(); return BranchAncWrdModule::DrawToubunpuPt(out, part);
    case Chapter::RockTyou: out.NewPage(); return BranchRocboltWrdModule::DrawRockTyou(out);
    // Passes a constant 1, not the row's part, just as the ground-anchor report does.
    case Chapter::Jibanshiji: return BranchRocboltWrdModule::DrawJibanshijiryoku(out, 1);
    case Chapter::Toubunpu: out.NewPage(); return BranchAncWrdModule::DrawToubunpu(out, part);
    case Chapter::MmtSdrTate: out.NewPage(); return BranchAncWrdModule::DrawMmtSdrTate(out, part);
    case Chapter::MmtSdrYoko: out.NewPage(); return BranchAncWrdModule::DrawMmtSdrYoko(out, part);
    case Chapter::MmtSdrHyou: out.NewPage(); return BranchAncWrdModule::DrawMmaxSmax(out);
    case Chapter::MmtSdrHyou2: out.NewPage(); return BranchAnc2BWrdModule::DrawMmaxSmax2(out);
    case Chapter::MmaxOnlyHyou: out.NewPage(); return PrintWordModule::WrdMmaxOnlyHyou(out);
    case Chapter::RptSoil: out.NewPage(); return PrintWordModule5::DrawWordRptSoil(out);
    case Chapter::Ouryoku: return PrintWordModule5::DrawWordOuryokuChapter(out);
    case Chapter::Genkai: return PrintWordModule5::DrawWordGenkaiChapter(out);
    case Chapter::Siatu: out.NewPage(); return BranchAncWrdModule::DrawSiatu(out);
    case Chapter::Tugite: return PrintWordModule5::DrawWordTugiteChapter(out);
  }
}

}  // namespace

void CPrnWrdRockboltBase::DrawReport(int32_t& LoStartFlg, WordPrintOut& out) {
  DrawCorrect();
  // A negative method means there is no report to write for this choice. The check sits after
  // DrawCorrect, which has therefore run even when no chapter follows.
  if (Method() < 0) return;
  // Asked once and captured by value, so the answer is the same for all chapters of the walk; only
  // SSACalc uses it. The flag passed on below is true for any nonzero LoStartFlg, which is read
  // but not changed here.
  const bool joins = CalcJoinsResultInRTFrame();
  chapters::Walk(Chapters(), report::Rendering::Word, LoStartFlg != 0, StageType(),
                 [&out, joins](Chapter chapter, int16_t part) { WriteChapter(out, chapter, part, joins); });
}

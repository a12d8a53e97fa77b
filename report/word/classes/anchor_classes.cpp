/*
 * Turns the chapter rows of a ground-anchor case into Word output. DrawReport passes the rows and
 * stage type supplied by its subclass to chapters::Walk, whose callback lands in one switch that
 * picks both the page break and the writer for a chapter. The callback's part number goes on to
 * those writers that take one. The chapters share one WordPrintOut, so the order of the callbacks
 * sets the order of the document. The weight and design-load chapters are put together here from
 * page names, which free_shape then writes.
 */
#include "report/word/classes/anchor_classes.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "docout/word_print_out.h"
#include "report/chapters/anchor_chapters.h"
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
#include "report/word/classes/free_shape_writers.h"
#include "report/word/frame/print_word_module5.h"
#include "report/word/sequencers/anchor_sequencers.h"
#include "report/word/sequencers/frame_sequencers.h"

namespace {

using anchor_chapters::Chapter;
using docout::WordPrintOut;

// Case 16's own pages.

// The design loads D.
void WriteDesignLoads(WordPrintOut& out) {
  const anchor_report::FreeDesignLoads loads = anchor_report::FreeDesignLoadPages();
  // The title decides for the heading and the deltaPr pages together: with an empty title both are
  // left out, even if deltaPr holds names.
  if (!loads.title.empty()) {
    PrintWordModule::WrdMidashi1(out, "アンカーの設計荷重");
    for (const std::string& page : loads.deltaPr) free_shape::WritePage(out, page);
  }
  // Outside the test on purpose of order and content: the load page is written with or without a
  // title, and after the deltaPr pages when there are some.
  free_shape::WritePage(out, loads.load);
}

// The weights N; with no weight at all the design loads in their place.
void WriteWeights(WordPrintOut& out) {
  const std::vector<std::string> pages = anchor_report::FreeWeightPages(anchor_report::Rendering::Word);
  // The caller has already opened a page for this chapter, so an empty list must still lead to
  // some output or that page would stay blank. Neither branch breaks again before its first page.
  if (pages.empty()) {
    WriteDesignLoads(out);
    return;
  }
  free_shape::WriteWeightPages(out, pages);
}

// A chapter of the ground-anchor reports as the Word report writes it,
// with the page break before it where it opens a page.
void WriteChapter(WordPrintOut& out, Chapter chapter, int16_t part) {
  // The break belongs to the case, not to the walk: a case with NewPage starts a fresh page, one
  // without it either follows on or leaves the break to its writer. Adding NewPage to a writer
  // that breaks for itself would risk an empty page. There is no default, so a chapter without a
  // case writes nothing.
  switch (chapter) {
    case Chapter::NoriKeijyou: return BranchAncWrdModule::DrawFrontPage(out);
    case Chapter::NoriKeijyou2: return BranchAnc2BWrdModule::DrawNorikeijyou2(out, part);
    case Chapter::SSA: out.NewPage(); return BranchAnc2BWrdModule::DrawAnchorBSSA(out);
    case Chapter::Hyou: out.NewPage(); return BranchAncWrdModule::DrawHyou(out, part);
    case Chapter::AnchorKento: out.NewPage(); return BranchAncWrdModule::DrawAnchorKento(out);
    case Chapter::Ganma: out.NewPage(); return BranchAncWrdModule::DrawAnchorBGanma(out);
    case Chapter::Fs: out.NewPage(); return BranchAncWrdModule::DrawAnchorBFs(out);
    // Two writers share this page. SSAKekkaOnOff below runs only the second of them, so a change
    // to DrawAnchorBSSAKekka reaches both chapters.
    case Chapter::SSAKekka:
      out.NewPage();
      BranchAncWrdModule::DrawSSAKekkaOfCase(out);
      return BranchAncWrdModule::DrawAnchorBSSAKekka(out);
    case Chapter::SSAKekka2: out.NewPage(); return BranchAnc2BWrdModule::DrawAnchor2SSAKekka(out, part);
    case Chapter::SSAKekkaOnOff: out.NewPage(); return BranchAncWrdModule::DrawAnchorBSSAKekka(out);
    case Chapter::SSACalc: out.NewPage(); return BranchAncWrdModule::DrawSSACalcOfCase(out);
    case Chapter::SSACalc2: out.NewPage(); return BranchAnc2BWrdModule::DrawAnchor2SSACalc(out, part);
    // Breaks its own page, and only with a weight to write.
    case Chapter::WakuJyuuryo: return BranchAncWrdModule::DrawAnchorBWakuJyuuryo(out, part);
    case Chapter::WakuKeikaku: out.NewPage(); return BranchAncWrdModule::DrawAnchorBWakuKeikaku(out);
    case Chapter::WakuKeikaku2: out.NewPage(); return BranchAnc2BWrdModule::DrawAnchor2WakuKeikaku(out);
    case Chapter::SekkeiAnc: out.NewPage(); return BranchAncWrdModule::DrawSekkeiAnc(out);
    case Chapter::AnchorKouzai: out.NewPage(); return BranchAncWrdModule::DrawAnchorTyou(out);
    case Chapter::Jibanshiji: return BranchRocboltWrdModule::DrawJibanshijiryoku(out, 1);
    case Chapter::FreeFirstPage: return free_shape::WriteSummary(out);
    // Three writers on two pages: the first two share one, and the inner break gives the third its
    // own.
    case Chapter::FreeSlopeAndAnchor:
      out.NewPage();
      PrintWordModule::WrdHeiyouNori(out);
      PrintWordModule::WrdAnchorKento2(out);
      out.NewPage();
      return PrintWordModule::WrdAnchorKekka2(out);
    case Chapter::FreeWeights: out.NewPage(); return WriteWeights(out);
    case Chapter::FreeDesignLoads: out.NewPage(); return WriteDesignLoads(out);
    case Chapter::ToubunpuPt: out.NewPage(); return BranchAncWrdModule::DrawToubunpuPt(out, part);
    case Chapter::Toubunpu: out.NewPage(); return BranchAncWrdModule::DrawToubunpu(out, part);
    case Chapter::MmtSdrTate: out.NewPage(); return BranchAncWrdModule::DrawMmtSdrTate(out, part);
    case Chapter::MmtSdrYoko: out.NewPage(); return BranchAncWrdModule::DrawMmtSdrYoko(out, part);
    case Chapter::MmtSdrHyou: out.NewPage(); return BranchAncWrdModule::DrawMmaxSmax(out);
    case Chapter::MmtSdrHyou2: out.NewPage(); return BranchAnc2BWrdModule::DrawMmaxSmax2(out);
    case Chapter::Ouryoku: return PrintWordModule5::DrawWordOuryokuChapter(out);
    case Chapter::Siatu: out.NewPage(); return BranchAncWrdModule::DrawSiatu(out);
    case Chapter::Genkai: return PrintWordModule5::DrawWordGenkaiChapter(out);
    case Chapter::Plate: out.NewPage(); return BranchAncWrdModule::DrawPrate(out);
    case Chapter::Tugite: return PrintWordModule5::DrawWordTugiteChapter(out);
  }
}

}  // namespace

void CPrnWrdAnchorBase::DrawReport(int32_t& LoStartFlg, WordPrintOut& out) {
  DrawCorrect();
  // The flag is only read here, and any nonzero value counts as true. StageType is 0 unless a
  // subclass overrides it, so single-stage and free-shape cases pass 0, while 2A passes 1 and 2B
  // passes 2.
  chapters::Walk(Chapters(), report::Rendering::Word, LoStartFlg != 0, StageType(),
                 [&out](Chapter chapter, int16_t part) { WriteChapter(out, chapter, part); });
}

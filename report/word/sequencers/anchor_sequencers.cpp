/*
 * Draws the stability and anchor pages of a Word report, in a fixed order within each chapter.
 * Where the pages depend on the case, anchor_seq returns printed-form names and the registry finds
 * their writers; pages that do not vary are called directly. An empty name or list writes nothing,
 * so a case can leave a page out without a test here. The frame weights are the one chapter that
 * asks for new pages in this code.
 */
#include "report/word/sequencers/anchor_sequencers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "docout/word_print_out.h"
#include "report/stability/anchor_seq_choices.h"
#include "report/stability/checks_anchor.h"
#include "report/stability/conditions_pages.h"
#include "report/stability/design_loads_opening.h"
#include "report/stability/shapes_pages.h"
#include "report/summary/frame_outline_tables.h"
#include "report/summary/summary_sequencers.h"
#include "report/word/frame/print_word_module5.h"
#include "report/word/frame/word_writer.h"
#include "report/word/sequencers/rockbolt_sequencers.h"

namespace {

using anchor_seq::Rendering;
using docout::WordPrintOut;

// The writer of a page the anchor choices name by its printed form,
// through its area's registry; the printed sequencers draw the same names,
// so both renderings take one branch. Nothing for "".
void Write(WordPrintOut& out, const std::string& page) { WordWriter::WriteRegistered(out, page); }

void WriteAll(WordPrintOut& out, const std::vector<std::string>& pages) {
  for (const std::string& page : pages) Write(out, page);
}

}  // namespace

namespace BranchAncWrdModule {

void DrawAnchorKento(WordPrintOut& WordPrnOut) {
  PrintWordModule2::WrdAnchorBKento2(WordPrnOut);
  PrintWordModule::WrdAnchorKekka2(WordPrnOut);
}

void DrawAnchorBGanma(WordPrintOut& WordPrnOut) {
  // The heading is written before the pages are chosen, so it appears even when both names are
  // empty.
  PrintWordModule2::WrdAnchorBGanmaTitle(WordPrnOut);
  const anchor_seq::GanmaPages pages = anchor_seq::GanmaPagesOfCase();
  Write(WordPrnOut, pages.unitWeight);
  Write(WordPrnOut, pages.cohesion);
}

void DrawAnchorBFs(WordPrintOut& WordPrnOut) { WriteAll(WordPrnOut, anchor_seq::FsPagesOfCase()); }

void DrawAnchorBSSAKekka(WordPrintOut& WordPrnOut) { Write(WordPrnOut, anchor_seq::SSAKekkaFormulaPageOfCase()); }

void DrawAnchorBWakuJyuuryo(WordPrintOut& WordPrnOut, int16_t part) {
  const std::vector<std::string> pages = anchor_seq::WakuJyuuryoPagesOfCase(part, ReportKouhouType(), Rendering::Word);
  // Left before the page break, so that a case without weight pages adds no blank page.
  if (pages.empty()) return;
  // With snow W1' always begins a page, where the printed page moves it on
  // only when the snow pages leave no room.
  const bool snow = std::find(pages.begin(), pages.end(), "InsAnchorBWakuJyuuryoKodan0") == pages.end();
  WordPrnOut.NewPage();
  for (const std::string& page : pages) {
    // With InsAnchorBWakuJyuuryoKodan0 in the list, snow is false and InsAnchorBWakuJyuuryouW1Dash
    // follows on the same page; without it, that page gets a break of its own.
    if (snow && page == "InsAnchorBWakuJyuuryouW1Dash") WordPrnOut.NewPage();
    // The slope part goes along as the argument, which Write above would leave at 0.
    WordWriter::WriteRegistered(WordPrnOut, page, part);
  }
}

// false picks the single-stage pages; DrawAnchor2WakuKeikaku passes true for the two-stage ones.
void DrawAnchorBWakuKeikaku(WordPrintOut& WordPrnOut) { WriteAll(WordPrnOut, anchor_seq::WakuKeikakuPagesOfCase(false)); }

void DrawSekkeiAnc(WordPrintOut& WordPrnOut) {
  // The heading takes the next chapter number, so this call must stay at the chapter's place in
  // the report.
  PrintWordModule::WrdMidashi1(WordPrnOut, "アンカーの設計荷重");
  PrintWordModule::WrdSekkeiAncFai2(WordPrnOut);
  Write(WordPrnOut, anchor_seq::SekkeiAncPageOfCase());
}

void DrawAnchorTyou(WordPrintOut& WordPrnOut) {
  PrintWordModule::WrdAnchorKouzai(WordPrnOut);
  const anchor_seq::KouzaiPages pages = anchor_seq::AnchorKouzaiPagesOfCase(Rendering::Word);
  // The length page comes by name and may be empty, while nagasa is a flag for one fixed page
  // after it.
  Write(WordPrnOut, pages.length);
  if (pages.nagasa) PrintWordModule::WrdAnchorNagasa(WordPrnOut);
}

// The rock-bolt cases' first page is the same.
void DrawFrontPage(WordPrintOut& WordPrnOut) { BranchRocboltWrdModule::DrawNoriKeijyou(WordPrnOut); }

void DrawSSAKekkaOfCase(WordPrintOut& WordPrnOut) { Write(WordPrnOut, anchor_seq::RestraintResultPageOfCase()); }

void DrawSSACalcOfCase(WordPrintOut& WordPrnOut) { Write(WordPrnOut, anchor_seq::RestraintCalcPageOfCase()); }

}  // namespace BranchAncWrdModule

namespace BranchAnc2BWrdModule {

void DrawNorikeijyou2(WordPrintOut& WordPrnOut, int16_t stageType) {
  PrintWordModule::WrdHeiyouHyouDai(WordPrnOut);
  Write(WordPrnOut, anchor_seq::TwoStageShapePageOfCase(stageType));
}

void DrawAnchorBSSA(WordPrintOut& WordPrnOut) { PrintWordModule2::WrdAnchorBSSA(WordPrnOut); }

void DrawAnchor2SSAKekka(WordPrintOut& WordPrnOut, int16_t stageType) {
  Write(WordPrnOut, anchor_seq::TwoStagePresentTerrainPage(stageType));
}

void DrawAnchor2SSACalc(WordPrintOut& WordPrnOut, int16_t stageType) {
  Write(WordPrnOut, anchor_seq::TwoStagePlannedSlopePage(stageType));
}

void DrawAnchor2WakuKeikaku(WordPrintOut& WordPrnOut) { WriteAll(WordPrnOut, anchor_seq::WakuKeikakuPagesOfCase(true)); }

}  // namespace BranchAnc2BWrdModule

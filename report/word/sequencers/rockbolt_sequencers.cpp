/*
 * Draws the rock-bolt stability, design load and bolt check pages of a Word report. rockbolt_seq
 * and design_loads choose the sections from the current case as printed-form names, and Write
 * passes each name to its registered writer. The check table is put together from separate blocks
 * joined with LastDelete, so that part depends on the order in which the blocks arrive.
 */
#include "report/word/sequencers/rockbolt_sequencers.h"

#include <string>
#include <vector>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "docout/word_print_out.h"
#include "report/stability/design_loads_choices.h"
#include "report/stability/rockbolt_seq_choices.h"
#include "report/stability/shapes_pages.h"
#include "report/summary/frame_outline_tables.h"
#include "report/summary/summary_sequencers.h"
#include "report/word/frame/word_writer.h"
#include "report/word/sequencers/anchor_sequencers.h"

namespace {

using docout::WordPrintOut;

// The writer of a section by its printed form's name, through its area's
// registry.
void Write(const std::string& section, WordPrintOut& out) { WordWriter::WriteRegistered(out, section); }

void WriteDesignLoads(WordPrintOut& out, const std::vector<std::string>& sections) {
  for (const std::string& s : sections) Write(s, out);
}

// rfind from position 0 tests the start alone, so InsHyouRockKentoKekka with any ending counts as
// a result block.
bool IsResultBlock(const std::string& section) { return section.rfind("InsHyouRockKentoKekka", 0) == 0; }

}  // namespace

namespace BranchRocboltWrdModule {

void DrawNoriKeijyou(WordPrintOut& WordPrnOut) {
  PrintWordModule::WrdHeiyouHyouDai(WordPrnOut);
  Write(rockbolt_seq::SingleStageFrontPage(CurNoriNo, CurNori().DataTikei().JyousaiOption).shape, WordPrnOut);
  PrintWordModule2::WrdAnchorBSSA(WordPrnOut);
}

void DrawSSAKekka(WordPrintOut& WordPrnOut) {
  Write(rockbolt_seq::ExistingSlopePage(CurNoriNo), WordPrnOut);
  BranchAncWrdModule::DrawAnchorBSSAKekka(WordPrnOut);
}

void DrawSSACalc(WordPrintOut& WordPrnOut) {
  Write(rockbolt_seq::PlannedSlopePage(CurNoriNo), WordPrnOut);
}

void DrawSekkeiRockTitle(WordPrintOut& WordPrnOut) { Write("InsSekkeiRockTitle", WordPrnOut); }

void DrawSekkeiRockTan(WordPrintOut& WordPrnOut) { Write("InsSekkeiRockTan", WordPrnOut); }

void DrawSekkeiRockFai(WordPrintOut& WordPrnOut) { Write("InsSekkeiRockFai", WordPrnOut); }

void DrawSekkeiRockDeltaPr(WordPrintOut& WordPrnOut) { Write("InsSekkeiRockS_DeltaPr", WordPrnOut); }

void DrawSekkeiRockSPage(WordPrintOut& WordPrnOut) { Write("InsSekkeiRockS", WordPrnOut); }

void DrawRSimetuke(WordPrintOut& WordPrnOut) {
  const CDataYokusi& y = CurNori().DataYokusi();
  const std::string page = design_loads::RockLoadPage(y.senYokusi, y.senFai, y.senAnzen);
  if (!page.empty()) Write(page, WordPrnOut);
}

void DrawSekkeiRock(WordPrintOut& WordPrnOut) {
  const CDataYokusi& y = CurNori().DataYokusi();
  // The argument order differs between the choosers: senFai comes first here, but after senYokusi
  // in RockLoadPage and CheckTypeDesignLoadSections.
  WriteDesignLoads(WordPrnOut, rockbolt_seq::FreeDesignLoadSections(y.senFai, y.senYokusi, y.senAnzen));
}

void DrawSekkeiRockS(WordPrintOut& WordPrnOut) {
  const CDataYokusi& y = CurNori().DataYokusi();
  const std::vector<std::string> sections =
      rockbolt_seq::CheckTypeDesignLoadSections(y.KentouType, y.senYokusi, y.senFai, y.senAnzen);
  // Returning before the break keeps a case without design load sections from adding a blank page.
  if (sections.empty()) return;
  WordPrnOut.NewPage();
  WriteDesignLoads(WordPrnOut, sections);
}

void DrawRockTyou(WordPrintOut& WordPrnOut) {
  for (const std::string& s :
       rockbolt_seq::RockTyouSections(rockbolt_seq::CurrentRockTyouFacts(ReportKouhouType()), true)) {
    // Where the printed chapter starts a page.
    if (s == "InsSoilRock2" || s == "InsRockHokyouzai" || s == "InsRockHokyougoFs") WordPrnOut.NewPage();
    Write(s, WordPrnOut);
  }
}

void DrawHyouRockKento(WordPrintOut& WordPrnOut) {
  const bool free = MainModule2::IsCurFreeCase();
  const std::vector<checks::RockBlock> blocks = rockbolt_seq::CurrentRockKentoBlocks(ReportKouhouType());
  // The box-out step joins even where the method has no box-out row.
  bool boxOutStep = false;
  for (const checks::RockBlock& b : blocks) {
    const bool pastBoxOut = b.section == "InsHyouRockKentoJiban" || IsResultBlock(b.section);
    // This runs at most once. In a case that is not free, the blocks InsHyouRockKentoTitle,
    // InsHyouRockKentoJiban and a result block call LastDelete after the title, before Jiban and
    // after Jiban: three times. With InsHyouRockKentoHakonuki between title and Jiban it is also
    // three, after each of the first three blocks.
    if (!boxOutStep && pastBoxOut) {
      WordPrnOut.LastDelete();
      boxOutStep = true;
    }
    Write(b.section, WordPrnOut);
    if (b.section == "InsHyouRockKentoTitle") {
      // A free case skips this call, so its title is not joined to the block that follows.
      if (!free) WordPrnOut.LastDelete();
      continue;
    }
    // The box-out row gets its join from the line below, so the flag keeps the one above from
    // running as well.
    if (b.section == "InsHyouRockKentoHakonuki") boxOutStep = true;
    // Nothing is joined on after a result block, so a block behind it stays separate.
    if (!IsResultBlock(b.section)) WordPrnOut.LastDelete();
  }
}

}  // namespace BranchRocboltWrdModule

/*
 * Writes named template pages and the short summary for the free-shape reports. No function here
 * breaks the page itself, so callers must do so first where they want one.
 */
#include "report/word/classes/free_shape_writers.h"

#include "core/design_case.h"
#include "core/shared_state.h"
#include "docout/word_print_out.h"
#include "report/member/member_choices.h"
#include "report/summary/frame_layout_tables.h"
#include "report/summary/frame_outline_tables.h"
#include "report/summary/result_tables.h"
#include "report/summary/summary_sequencers.h"
#include "report/word/frame/word_writer.h"

namespace free_shape {

using docout::WordPrintOut;

void WritePage(WordPrintOut& out, const std::string& page) {
  WordWriter::WriteRegistered(out, page, member::FreeShapePageArgument(page));
}

void WriteSummary(WordPrintOut& out) {
  // Nonzero gives the table and member results and returns; only zero reaches the two calls at the
  // end.
  if (ReportSyousaType != 0) {
    PrintWordModule::WrdHeiyouHyou(out);
    // The case number and senDanmen together choose one pair of tables, so forces and results stay
    // in the same layout.
    if (summary::ResultsIkei(CurNoriNo, CurNori().DataNoriwaku().senDanmen)) {
      PrintWordModule::WrdOryuokuIkei(out);
      PrintWordModule::WrdKekkaHyouIkei(out);
    } else {
      PrintWordModule::WrdOryuokuDokei(out);
      PrintWordModule::WrdKekkaHyouDokei(out);
    }
    return;
  }
  PrintWordModule::WrdHeiyouHyouDai(out);
  BranchAncWrdModule::DrawHyou(out, 0);
}

void WriteWeightPages(WordPrintOut& out, const std::vector<std::string>& pages) {
  for (const std::string& page : pages) WritePage(out, page);
}

}  // namespace free_shape

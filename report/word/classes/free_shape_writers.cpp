#include "report/word/classes/free_shape_writers.h"

#include "core/design_case.h"
#include "core/shared_state.h"
#include "docout/word_print_out.h"
#include "report/summary/frame_layout_tables.h"
#include "report/summary/frame_outline_tables.h"
#include "report/summary/result_tables.h"
#include "report/summary/summary_sequencers.h"
#include "report/word/frame/word_writer.h"

namespace {

using docout::WordPrintOut;
// The no-snow page of the horizontal frame is written for the vertical
// members here; every other page takes no argument.
int32_t ArgumentOf(const std::string& page) { return page == "InsYokoYukiNasi" ? 1 : 0; }

}  // namespace

namespace free_shape {

void WritePage(WordPrintOut& out, const std::string& page) { WordWriter::WriteRegistered(out, page, ArgumentOf(page)); }

void WriteSummary(WordPrintOut& out) {
  if (ReportSyousaType != 0) {
    PrintWordModule::WrdHeiyouHyou(out);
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

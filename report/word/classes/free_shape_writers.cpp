#include "report/word/classes/free_shape_writers.h"

#include <map>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "docout/word_print_out.h"
#include "report/member/weights_free_shape.h"
#include "report/member/weights_horizontal.h"
#include "report/stability/design_loads_anchor.h"
#include "report/stability/design_loads_opening.h"
#include "report/summary/frame_layout_tables.h"
#include "report/summary/frame_outline_tables.h"
#include "report/summary/result_tables.h"
#include "report/summary/summary_sequencers.h"
#include "report/word/print_word_module.h"

namespace {

using docout::WordPrintOut;
using Writer = void (*)(WordPrintOut&);

const std::map<std::string, Writer>& Writers() {
  static const std::map<std::string, Writer> w = {
      {"InsPrnWakuJyuuryo", PrintWordModule::WrdPrnWakuJyuuryo},
      {"InsPrnNoriJyuuryo", PrintWordModule::WrdPrnNoriJyuuryo},
      {"InsPrnNoriJyuryoY", PrintWordModule::WrdPrnNoriJyuuryoY},
      {"InsPrnNoriJyuuryoKani", PrintWordModule::WrdPrnNoriJyuuryoKani},
      {"InsPrnNakaJyuuryo", PrintWordModule::WrdPrnNakaJyuuryo},
      {"InsTateSouJyuuryo2", PrintWordModule::WrdTateSouJyuuryo2},
      {"InsSekkeiYukiKouryo", PrintWordModule::WrdSekkeiYukiKouryo},
      {"InsYokoYukiNasi", PrintWordModule::WrdYokoiYukiNasiTate},
      {"InsSekkeiAncFai", PrintWordModule::WrdSekkeiAncFai},
      {"InsSekkeiAncFai2", PrintWordModule::WrdSekkeiAncFai2},
      {"InsSekkeiAncTan", PrintWordModule::WrdSekkeiAncTan},
      {"InsSekkeiAncTan2", PrintWordModule::WrdSekkeiAncTan2},
      {"InsAHikitome_PFsYES", PrintWordModule::WrdAHikitome_PFsYES},
      {"InsAHikitome_PFsNO", PrintWordModule::WrdAHikitome_PFsNO},
      {"InsASimetuke_Tan", PrintWordModule::WrdASimetuke_Tan},
      {"InsASimetuke_Fai", PrintWordModule::WrdASimetuke_Fai},
      {"InsAHiki_Sime_Tan_PFsYES", PrintWordModule::WrdAHiki_Sime_Tan_PFsYES},
      {"InsAHiki_Sime_Tan_PFsNO", PrintWordModule::WrdAHiki_Sime_Tan_PFsNO},
      {"InsAHiki_Sime_Fai_PFsYES", PrintWordModule::WrdAHiki_Sime_Fai_PFsYES},
      {"InsAHiki_Sime_Fai_PFsNO", PrintWordModule::WrdAHiki_Sime_Fai_PFsNO}};
  return w;
}

}  // namespace

namespace free_shape {

void WritePage(WordPrintOut& out, const std::string& page) {
  if (!page.empty()) Writers().at(page)(out);
}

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

#include "report/print/scripts/free_shape_pages.h"

#include <algorithm>
#include <map>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/member/weights_free_shape.h"
#include "report/member/weights_horizontal.h"
#include "report/print/engine/cprint.h"
#include "report/print/frame/sequencer.h"
#include "report/stability/design_loads_anchor.h"
#include "report/stability/design_loads_opening.h"
#include "report/stability/shapes_pages.h"
#include "report/summary/frame_layout_tables.h"
#include "report/summary/frame_outline_tables.h"
#include "report/summary/result_tables.h"
#include "report/summary/summary_sequencers.h"

namespace {

using Filler = void (*)();

const std::map<std::string, Filler>& Fillers() {
  static const std::map<std::string, Filler> f = {
      {"InsHeiyouHyou", PrintModule::PrnHeiyouHyou},
      {"InsOryuokuIkei", PrintModule::PrnOryuokuIkei},
      {"InsKekkaHyouIkei", PrintModule::PrnKekkaHyouIkei},
      {"InsOryuokuDokei", PrintModule::PrnOryuokuDokei},
      {"InsKekkaHyouDokei", PrintModule::PrnKekkaHyouDokei},
      {"InsPrnWakuJyuuryo", PrintModule::PrnPrnWakuJyuuryo},
      {"InsPrnNoriJyuuryo", PrintModule::PrnPrnNoriJyuuryo},
      {"InsPrnNoriJyuryoY", PrintModule::PrnPrnNoriJyuryoY},
      {"InsPrnNoriJyuuryoKani", PrintModule::PrnPrnNoriJyuuryoKani},
      {"InsPrnNakaJyuuryo", PrintModule::PrnPrnNakaJyuuryo},
      {"InsTateSouJyuuryo2", PrintModule::PrnTateSouJyuuryo2},
      {"InsSekkeiYukiKouryo", PrintModule::PrnSekkeiYukiKouryo},
      {"InsYokoYukiNasi", PrintModule::PrnYokoYukiNasiTate},
      {"InsSekkeiAncFaiTitle", PrintModule::PrnSekkeiAncFaiTitle},
      {"InsSekkeiAncFai", PrintModule::PrnSekkeiAncFai},
      {"InsSekkeiAncFai2", PrintModule::PrnSekkeiAncFai2},
      {"InsSekkeiAncTanTitle", PrintModule::PrnSekkeiAncTanTitle},
      {"InsSekkeiAncTan", PrintModule::PrnSekkeiAncTan},
      {"InsSekkeiAncTan2", PrintModule::PrnSekkeiAncTan2},
      {"InsAHikitome_PFsYES", PrintModule::PrnAHikitome_PFsYES},
      {"InsAHikitome_PFsNO", PrintModule::PrnAHikitome_PFsNO},
      {"InsASimetuke_Tan", PrintModule::PrnASimetuke_Tan},
      {"InsASimetuke_Fai", PrintModule::PrnASimetuke_Fai},
      {"InsAHiki_Sime_Tan_PFsYES", PrintModule::PrnAHiki_Sime_Tan_PFsYES},
      {"InsAHiki_Sime_Tan_PFsNO", PrintModule::PrnAHiki_Sime_Tan_PFsNO},
      {"InsAHiki_Sime_Fai_PFsYES", PrintModule::PrnAHiki_Sime_Fai_PFsYES},
      {"InsAHiki_Sime_Fai_PFsNO", PrintModule::PrnAHiki_Sime_Fai_PFsNO}};
  return f;
}

bool IsFramePage(const std::string& page) { return page.rfind("InsPrnNori", 0) == 0; }

}  // namespace

namespace free_shape {

void DrawPage(SeqArgs& a, const std::string& page, int16_t y) {
  if (page.empty()) return;
  Fillers().at(page)();
  Draw(a, QString::fromStdString(page), y);
}

void DrawFirstPage(SeqArgs& a) {
  a.engine.SetCurPage(1);
  if (ReportSyousaType != 0) {
    DrawPage(a, "InsHeiyouHyou", AtTop(a));
    // The free shape's table is taller than the other cases' summaries.
    const bool two = summary::ResultsIkei(CurNoriNo, CurNori().DataNoriwaku().senDanmen);
    DrawPage(a, two ? "InsOryuokuIkei" : "InsOryuokuDokei", At(a, 10100));
    DrawPage(a, two ? "InsKekkaHyouIkei" : "InsKekkaHyouDokei", At(a, 11500));
    return;
  }
  PrintModule::PrnHeiyouHyouDai();
  Draw(a, QStringLiteral("InsHeiyouHyouDai"), AtTop(a));
  // The summary below the head; the script's own Top stays.
  int16_t top = At(a, 2100);
  SeqArgs below{a.surface, a.PrintPage, a.Left, top, a.WidthRatio, a.engine};
  BranchAncModule::DrawHyou(below, 0);
}

void DrawSlopePage(SeqArgs& a) {
  StartsPage(a);
  PrintModule::PrnHeiyouNori();
  Draw(a, QStringLiteral("InsHeiyouNori"), AtTop(a));
}

void DrawWeightPages(SeqArgs& a, const std::vector<std::string>& pages) {
  if (pages.empty()) return;
  // g: the height of the form above the next, h: where the frame's stands
  // (template twips).
  int32_t g = 2400, h = 0;
  DrawPage(a, pages.front(), AtTop(a));
  if (const auto frame = std::find_if(pages.begin(), pages.end(), IsFramePage); frame != pages.end()) {
    DrawPage(a, *frame, At(a, 2400));
    g = 4700;
    h = 2400;
  }
  int32_t l = h;
  if (std::find(pages.begin(), pages.end(), "InsPrnNakaJyuuryo") != pages.end()) {
    l = g + h;
    DrawPage(a, "InsPrnNakaJyuuryo", At(a, l));
    g = 1900;
  }
  l += g;
  DrawPage(a, pages.back(), At(a, l));
}

}  // namespace free_shape

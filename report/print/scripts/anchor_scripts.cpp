#include "report/print/scripts/anchor_scripts.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/member/allowable_checks.h"
#include "report/member/bearing_pages.h"
#include "report/member/genkai.h"
#include "report/member/tugite.h"
#include "report/member/weights_free_shape.h"
#include "report/member/weights_horizontal.h"
#include "report/print/engine/cprint.h"
#include "report/print/report_scripts.h"
#include "report/print/sequencer.h"
#include "report/print/sequencers/anchor_sequencers.h"
#include "report/print/sequencers/frame_sequencers.h"
#include "report/print/sequencers/rockbolt_sequencers.h"
#include "report/stability/anchor_report_choices.h"
#include "report/stability/checks_anchor.h"
#include "report/stability/design_loads_anchor.h"
#include "report/stability/design_loads_opening.h"
#include "report/stability/shapes_pages.h"
#include "report/summary/frame_layout_tables.h"
#include "report/summary/frame_outline_tables.h"
#include "report/summary/result_tables.h"
#include "report/summary/summary_sequencers.h"

namespace {

using Filler = void (*)();

// The fillers of the pages case 16 draws itself, by their forms' names.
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

// Fills the page and draws it at y; nothing for "".
void DrawPage(SeqArgs& a, const std::string& page, int16_t y) {
  if (page.empty()) return;
  Fillers().at(page)();
  Draw(a, QString::fromStdString(page), y);
}

bool Has(const std::vector<std::string>& pages, const char* page) {
  return std::find(pages.begin(), pages.end(), page) != pages.end();
}

}  // namespace

// --- the shared blocks

void CPrnAnchorBase::DrawReport(print::PageSurface& ctlVs, int16_t InsFlg, int16_t intPage) {
  SetPrintPage(intPage);
  DrawCorrect(ctlVs);
  ctlVs.StartDoc();
  ScriptSeqArgs args(*this, ctlVs);
  Compose(args, InsFlg != 0);
  ctlVs.EndDoc();
}

void CPrnAnchorBase::DrawClosingChapters(SeqArgs& a) {
  if (ReportSyousaType != 0) {
    PrintModule5::DrawOuryokuChapter(a);
    BranchAncModule::DrawSiatu(a);
  } else {
    PrintModule5::DrawGenkaiChapter(a);
  }
  // The plate follows whatever the plate-check setting.
  BranchAncModule::DrawPlate(a);
  PrintModule5::DrawTugiteChapter(a);
}

// --- cases 5, 7, 9 and 18

void CPrnAnchorSingle::Compose(SeqArgs& a, bool full) {
  BranchRocboltModule::DrawNoriKeijyou(a);
  BranchAncModule::DrawHyou(a, 0);
  BranchAncModule::DrawAnchorKento(a);
  if (!full) return;
  BranchAncModule::DrawGanma(a);
  BranchAncModule::DrawFs(a);
  BranchRocboltModule::DrawSSAKekka(a);
  if (anchor_report::DrawsPlannedSlope()) BranchRocboltModule::DrawSSACalc(a);
  BranchAncModule::DrawWakuJyuuryo(a, 0);
  BranchAncModule::DrawWakuKeikaku(a);
  BranchAncModule::DrawSekkeiAnc(a);
  BranchAncModule::DrawAnchorKouzai(a);
  BranchRocboltModule::DrawJibanshiji(a);
  BranchAncModule::DrawToubunpu(a, 0);
  BranchAncModule::DrawMmtSdrTate(a, 0);
  BranchAncModule::DrawMmtSdrYoko(a, 0);
  BranchAncModule::DrawMmtSdrHyou(a);
  DrawClosingChapters(a);
}

// --- cases 12 and 14

void CPrnAnchorTwoStage::Compose(SeqArgs& a, bool full) {
  const int16_t kind = StageKind();
  BranchAnc2BModule::DrawNoriKeijyou(a, kind);
  BranchAnc2BModule::DrawSSA(a);
  // The upper slope's summary first.
  BranchAncModule::DrawHyou(a, 2);
  BranchAncModule::DrawHyou(a, 1);
  BranchAncModule::DrawAnchorKento(a);
  if (!full) return;
  BranchAncModule::DrawGanma(a);
  BranchAncModule::DrawFs(a);
  BranchAnc2BModule::DrawSSAKekka(a, kind);
  BranchAncModule::DrawSSAKekkaOnOff(a, 1);
  if (anchor_report::DrawsPlannedSlope()) BranchAnc2BModule::DrawSSACalc(a, kind);
  // The surcharges lower slope first, the loads and forces upper first.
  BranchAncModule::DrawWakuJyuuryo(a, 1);
  BranchAncModule::DrawWakuJyuuryo(a, 2);
  BranchAnc2BModule::DrawWakuKeikaku(a);
  BranchAncModule::DrawSekkeiAnc(a);
  BranchAncModule::DrawAnchorKouzai(a);
  BranchRocboltModule::DrawJibanshiji(a);
  for (const int16_t part : {int16_t{2}, int16_t{1}}) {
    BranchAncModule::DrawToubunpu(a, part);
    BranchAncModule::DrawMmtSdrTate(a, part);
    BranchAncModule::DrawMmtSdrYoko(a, part);
  }
  BranchAnc2BModule::DrawMmtSdrHyou(a);
  DrawClosingChapters(a);
}

// --- case 16

void CPrnAnchor::DrawFirstPage(SeqArgs& a) {
  a.engine.SetCurPage(1);
  if (ReportSyousaType != 0) {
    PrintModule::PrnHeiyouHyou();
    Draw(a, QStringLiteral("InsHeiyouHyou"), AtTop(a));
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

void CPrnAnchor::DrawSlopeAndAnchor(SeqArgs& a) {
  StartsPage(a);
  PrintModule::PrnHeiyouNori();
  Draw(a, QStringLiteral("InsHeiyouNori"), AtTop(a));
  PrintModule::PrnAnchorKento2();
  Draw(a, QStringLiteral("InsAnchorKento2"), At(a, 2600));
  StartsPage(a);
  PrintModule::PrnAnchorKekka2();
  Draw(a, QStringLiteral("InsAnchorKekka2"), AtTop(a));
}

void CPrnAnchor::DrawWeights(SeqArgs& a) {
  StartsPage(a);
  const std::vector<std::string> pages = anchor_report::FreeWeightPages(anchor_report::Rendering::Printed);
  if (pages.empty()) {
    DrawDesignLoads(a);
    return;
  }
  // g: the height of the form above the next, h: where the frame's stands
  // (template twips).
  int32_t g = 2400, h = 0;
  DrawPage(a, pages.front(), AtTop(a));
  if (Has(pages, "InsPrnNoriJyuuryo") || Has(pages, "InsPrnNoriJyuryoY")) {
    DrawPage(a, Has(pages, "InsPrnNoriJyuuryo") ? "InsPrnNoriJyuuryo" : "InsPrnNoriJyuryoY", At(a, 2400));
    g = 4700;
    h = 2400;
  }
  int32_t l = h;
  if (Has(pages, "InsPrnNakaJyuuryo")) {
    l = g + h;
    DrawPage(a, "InsPrnNakaJyuuryo", At(a, l));
    g = 1900;
  }
  l += g;
  DrawPage(a, pages.back(), At(a, l));
}

void CPrnAnchor::DrawDesignLoads(SeqArgs& a) {
  const anchor_report::FreeDesignLoads loads = anchor_report::FreeDesignLoadPages();
  if (!loads.title.empty()) {
    DrawPage(a, loads.title, AtTop(a));
    DrawPage(a, loads.deltaPr[0], At(a, 1300));
    DrawPage(a, loads.deltaPr[1], At(a, 3600));
  }
  DrawPage(a, loads.load, At(a, 4200));
}

void CPrnAnchor::Compose(SeqArgs& a, bool full) {
  DrawFirstPage(a);
  if (anchor_report::LoadGiven()) {
    if (!full) return;
    BranchAncModule::DrawToubunpuPt(a);
  } else {
    DrawSlopeAndAnchor(a);
    if (!full) return;
    DrawWeights(a);
    if (anchor_report::WeightSelected()) {
      StartsPage(a);
      DrawDesignLoads(a);
    }
    BranchAncModule::DrawAnchorKouzai(a);
    BranchRocboltModule::DrawJibanshiji(a);
    BranchAncModule::DrawToubunpu(a, 0);
  }
  BranchAncModule::DrawMmtSdrTate(a, 0);
  BranchAncModule::DrawMmtSdrYoko(a, 0);
  BranchAncModule::DrawMmtSdrHyou(a);
  DrawClosingChapters(a);
}

namespace scripts {

void InstallAnchorScripts() {
  SetCaseReportScript(5, [] { return std::unique_ptr<CPrint>(std::make_unique<CPrnAnchorS>()); });
  SetCaseReportScript(7, [] { return std::unique_ptr<CPrint>(std::make_unique<CPrnAnchorA>()); });
  SetCaseReportScript(9, [] { return std::unique_ptr<CPrint>(std::make_unique<CPrnAnchorB>()); });
  SetCaseReportScript(18, [] { return std::unique_ptr<CPrint>(std::make_unique<CPrnAnchorJyobu>()); });
  SetCaseReportScript(12, [] { return std::unique_ptr<CPrint>(std::make_unique<CPrnAnchor2A>()); });
  SetCaseReportScript(14, [] { return std::unique_ptr<CPrint>(std::make_unique<CPrnAnchor2B>()); });
  SetCaseReportScript(16, [] { return std::unique_ptr<CPrint>(std::make_unique<CPrnAnchor>()); });
}

}  // namespace scripts

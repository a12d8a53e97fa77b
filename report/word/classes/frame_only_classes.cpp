#include "report/word/classes/frame_only_classes.h"

#include <memory>
#include <string>
#include <vector>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "docout/word_print_out.h"
#include "report/harness/registry.h"
#include "report/member/allowable_checks.h"
#include "report/member/bearing_anchor_bar.h"
#include "report/member/catalogue_checks.h"
#include "report/member/catalogue_tables.h"
#include "report/member/forces_collapse.h"
#include "report/member/genkai.h"
#include "report/member/member_choices.h"
#include "report/member/no_member_design.h"
#include "report/member/tugite.h"
#include "report/member/weights_snow.h"
#include "report/member/weights_vertical.h"
#include "report/stability/shapes_choices.h"
#include "report/stability/shapes_pages.h"
#include "report/summary/frame_outline_tables.h"
#include "report/summary/result_tables.h"
#include "report/summary/summary_sequencers.h"
#include "report/word/sequencers/frame_sequencers.h"

namespace {

bool HasAncBar() { return member::DrawsMainAnchorBar(CurNori().DataAncBar().IsAncBar, CurNori().DataAncBar().Sendan); }

// Whether the method designs the case's horizontal frame; the main anchor
// is checked under that frame's load, so it goes with it.
bool Yokowaku() { return MainModule2::DesignsYokowaku(KouhouType, CurNoriNo); }

void WriteAncBarKento(docout::WordPrintOut& out) {
  if (Yokowaku()) PrintWordModule::WrdAncBarKento(out);
}

// A page by its form's name, through the writer its area registered for
// both renderings.
void WritePage(docout::WordPrintOut& out, const std::string& page) {
  if (page.empty()) return;
  const harness::SectionEntry* section = harness::RequireSection(page);
  if (section && section->writer) section->writer(out, member::WeightPageArgument(page, CurNoriNo));
}

std::vector<std::string> SnowPages() {
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  const CDataKajyu& k = CurNori().DataKajyu();
  return member::VerticalSnowPages(CurNoriNo, j.senYuki, k.YukiRitu1, k.YukiRitu2, j.senYukiWakuHoukou);
}

// The snow pages and the weights' sum; a page break before the snow page
// where breakBefore says so.
void WriteSnowPages(docout::WordPrintOut& out, bool (*breakBefore)(const std::string& page)) {
  for (const std::string& page : SnowPages()) {
    if (breakBefore && breakBefore(page)) out.NewPage();
    WritePage(out, page);
  }
}

// The vertical frame's weight page and the moving soil mass below it.
void WriteFrameAndSoilMass(docout::WordPrintOut& out, int16_t method) {
  const CDataNoriwaku& w = CurNori().DataNoriwaku();
  WritePage(out, member::VerticalWeightPage(CurNoriNo, method, w.hx, w.hy, w.senDanmen));
  WritePage(out, member::SoilMassPage(CurNoriNo, CurNori().DataTikei().JyousaiOption));
}

void WriteMemberChapter(docout::WordPrintOut& out) {
  if (ReportSyousaType != 0) PrintWordModule5::DrawWordOuryokuChapter(out);
  else PrintWordModule5::DrawWordGenkaiChapter(out);
}

void WriteHead(docout::WordPrintOut& out) {
  PrintWordModule::WrdHeiyouHyouDai(out);
  BranchAncWrdModule::DrawHyou(out, 0);
}

}  // namespace

// --- case 0

void CPrnWrdFrameSide::DrawReport(int32_t& LoStartFlg, docout::WordPrintOut& out) {
  DrawCorrect();
  if (ReportSyousaType != 0) {
    PrintWordModule::WrdHoukaiHyou(out);
    if (Yokowaku()) {
      PrintWordModule::WrdOryuokuDokei(out);
      PrintWordModule::WrdKekkaHyouDokei(out);
    }
  } else {
    WriteHead(out);
  }
  out.NewPage();
  PrintWordModule::WrdNoriKeijyou(out);
  WriteAncBarKento(out);
  if (!Yokowaku()) {
    PrintWordModule5::DrawWordBuzaiNasiChapter(out);
    return;
  }
  if (LoStartFlg == 0) return;
  out.NewPage();
  BranchNoriWrdModule::DrawYokoJyuuryo(out);
  out.NewPage();
  BranchNoriWrdModule::DrawYokoMmtSdr(out);
  const CDataNoriwaku& w = CurNori().DataNoriwaku();
  if (w.la != 0 || w.lb != 0) {
    out.NewPage();
    PrintWordModule::WrdMmtSdrHyou(out);
    PrintWordModule::WrdMmaxSmax(out);
  }
  WriteMemberChapter(out);
  if (HasAncBar()) {
    out.NewPage();
    BranchNoriWrdModule::DrawSyuAncBar(out);
  }
  PrintWordModule5::DrawWordTugiteChapter(out);
}

// --- the collapse cases' pattern

void CPrnWrdCollapse::WriteCollapseFigure(docout::WordPrintOut& out) {
  WritePage(out, stability::ShapePageOfCase(CurNoriNo, CurNori().DataTikei().JyousaiOption));
}

void CPrnWrdCollapse::WriteLoads(docout::WordPrintOut& out) const { PrintWordModule::WrdKusabiKajyuu(out); }

void CPrnWrdCollapse::DrawReport(int32_t& LoStartFlg, docout::WordPrintOut& out) {
  DrawCorrect();
  const int16_t method = ReportKouhouType();
  if (!Offers(method)) return;
  const bool catalogue = method == kKouhouSoilCrete || method == kKouhouEasyShelf;

  if (catalogue) {
    // The front table and the collapse figure share the first page.
    PrintWordModule::WrdHeiyouHyouDai(out);
    WriteCollapseFigure(out);
    WriteAncBarKento(out);
    out.NewPage();
    PrintWordModule5::DrawWordHyouSoil(out, 0);
  } else {
    if (method == kKouhouFukituke && ReportSyousaType != 0) BranchNoriWrdModule::DrawHoukaiHyou(out);
    else WriteHead(out);
    out.NewPage();
    WriteCollapseFigure(out);
    WriteAncBarKento(out);
  }
  if (LoStartFlg == 0) return;

  out.NewPage();
  WriteWeights(out, method);
  out.NewPage();
  WriteLoads(out);
  out.NewPage();
  WriteMoments(out, method);

  if (method == kKouhouFukituke) {
    if (Yokowaku()) {
      out.NewPage();
      BranchNoriWrdModule::DrawYokoJyuuryo(out);
      out.NewPage();
      BranchNoriWrdModule::DrawYokoMmtSdr(out);
      out.NewPage();
      BranchNoriWrdModule::DrawMmaxSmax(out);
    }
    WriteMemberChapter(out);
    if (HasAncBar() && Yokowaku()) {
      out.NewPage();
      BranchNoriWrdModule::DrawSyuAncBar(out);
    }
    PrintWordModule5::DrawWordTugiteChapter(out);
  } else if (method == kKouhouSoilCrete) {
    out.NewPage();
    PrintWordModule5::DrawWordRptSoil(out);
  } else if (method == kKouhouEasyShelf) {
    if (HasAncBar()) {
      out.NewPage();
      BranchNoriWrdModule::DrawYokoJyuuryo(out);
    }
    out.NewPage();
    PrintWordModule5::DrawWordRptEasyShelf(out);
    if (HasAncBar()) {
      out.NewPage();
      BranchNoriWrdModule::DrawSyuAncBar(out);
    }
  } else {
    // The RT frame is checked by limit states whatever the design method.
    if (HasAncBar()) {
      out.NewPage();
      BranchNoriWrdModule::DrawYokoJyuuryo(out);
    }
    PrintWordModule5::DrawWordGenkaiChapter(out);
    if (HasAncBar()) {
      out.NewPage();
      BranchNoriWrdModule::DrawSyuAncBar(out);
    }
    PrintWordModule5::DrawWordTugiteChapter(out);
  }
}

// --- case 1

bool CPrnWrdArc::Offers(int16_t method) const {
  return method == kKouhouFukituke || method == kKouhouSoilCrete || method == kKouhouEasyShelf ||
         method == kKouhouRTFrame;
}

void CPrnWrdArc::WriteWeights(docout::WordPrintOut& out, int16_t) const {
  PrintWordModule::WrdEnkoJyuuryo(out);
  WriteSnowPages(out, nullptr);
}

void CPrnWrdArc::WriteLoads(docout::WordPrintOut& out) const { PrintWordModule::WrdEnkoKajyuu(out); }

void CPrnWrdArc::WriteMoments(docout::WordPrintOut& out, int16_t method) const {
  if (method == kKouhouFukituke) PrintWordModule::WrdEnkoMmaxSmax(out);
  else BranchNoriWrdModule::DrawEnkoMmaxOnly(out);
}

// --- case 2

bool CPrnWrdKusabi::Offers(int16_t method) const { return method == kKouhouFukituke || method == kKouhouRTFrame; }

void CPrnWrdKusabi::WriteWeights(docout::WordPrintOut& out, int16_t) const {
  PrintWordModule3::WrdKusabiJyuuryo2(out);
  WriteSnowPages(out, nullptr);
}

void CPrnWrdKusabi::WriteMoments(docout::WordPrintOut& out, int16_t method) const {
  const member::CollapsePages collapse = member::CollapsePagesOf(CurNoriNo, method);
  PrintWordModule3::WrdCenterKusabiMmax(out, collapse.title);
  if (collapse.pages.size() > 1) PrintWordModule3::WrdCenterKusabiSmax(out);
}

// --- cases 3 and 22

bool CPrnWrdWedge::Offers(int16_t method) const {
  return method == kKouhouFukituke || method == kKouhouSoilCrete || method == kKouhouEasyShelf ||
         method == kKouhouRTFrame;
}

void CPrnWrdWedge::WriteWeights(docout::WordPrintOut& out, int16_t method) const {
  WriteFrameAndSoilMass(out, method);
  // The snow on the vertical frames opens a page of its own.
  WriteSnowPages(out, [](const std::string& page) { return page != "InsTateSouJyuuryou"; });
}

void CPrnWrdWedge::WriteMoments(docout::WordPrintOut& out, int16_t method) const {
  if (method == kKouhouFukituke) PrintWordModule::WrdKusabiMmaxSmax(out);
  else BranchNoriWrdModule::DrawKusabiMmaxOnly(out);
}

// --- cases 10 and 23

bool CPrnWrdJyoubu::Offers(int16_t method) const {
  return method == kKouhouFukituke || method == kKouhouSoilCrete || method == kKouhouRTFrame;
}

void CPrnWrdJyoubu::WriteWeights(docout::WordPrintOut& out, int16_t method) const {
  WriteFrameAndSoilMass(out, method);
  // The snow with a ratio opens a page of its own; without, it follows on.
  WriteSnowPages(out, [](const std::string& page) { return page == "InsJyoubuTateYukiKouryo"; });
}

void CPrnWrdJyoubu::WriteMoments(docout::WordPrintOut& out, int16_t method) const {
  if (method == kKouhouFukituke) PrintWordModule::WrdKusabiMmaxSmax(out);
  else BranchNoriWrdModule::DrawKusabiMmaxOnly(out);
}

#include "report/print/scripts/frame_only_scripts.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/harness/registry.h"
#include "report/member/allowable_checks.h"
#include "report/member/bearing_anchor_bar.h"
#include "report/member/catalogue_checks.h"
#include "report/member/catalogue_tables.h"
#include "report/member/forces_collapse.h"
#include "report/member/genkai.h"
#include "report/member/member_choices.h"
#include "report/member/member_texts.h"
#include "report/member/no_member_design.h"
#include "report/member/tugite.h"
#include "report/member/weights_snow.h"
#include "report/member/weights_vertical.h"
#include "report/print/engine/cprint.h"
#include "report/print/sequencer.h"
#include "report/print/sequencers/frame_sequencers.h"
#include "report/stability/shapes_choices.h"
#include "report/stability/shapes_pages.h"
#include "report/summary/frame_outline_tables.h"
#include "report/summary/result_tables.h"
#include "report/summary/summary_sequencers.h"

namespace {

QString Q(const std::string& name) { return QString::fromStdString(name); }

bool HasAncBar() { return member::DrawsMainAnchorBar(CurNori().DataAncBar().IsAncBar, CurNori().DataAncBar().Sendan); }

// Whether the method designs the case's horizontal frame; the main anchor
// is checked under that frame's load, so it goes with it.
bool Yokowaku() { return MainModule2::DesignsYokowaku(KouhouType, CurNoriNo); }

// A self-filling form started, drawn at y; the height its start gives for
// the next form, or fallback where it gives none.
int32_t DrawSelfFilling(SeqArgs& a, const std::string& name, int16_t y, int32_t fallback) {
  const int32_t height = ::DrawSelfFilling(a, Q(name), y);
  return height != 0 ? height : fallback;
}

// A page by its form's name, filled through the filler its area
// registered for both renderings, and drawn at y.
void DrawRegistered(SeqArgs& a, const std::string& form, int16_t y) {
  const harness::SectionEntry* section = harness::RequireSection(form);
  if (!section) return;
  if (section->fill) section->fill(member::WeightPageArgument(form, CurNoriNo));
  Draw(a, Q(form), y);
}

void DrawWeight(SeqArgs& a, const std::string& form, int16_t y) { DrawRegistered(a, form, y); }

// The collapse shape of the case, by its surcharge.
std::string ShapePage() { return stability::ShapePageOfCase(CurNoriNo, CurNori().DataTikei().JyousaiOption); }

std::vector<std::string> SnowPages() {
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  const CDataKajyu& k = CurNori().DataKajyu();
  return member::VerticalSnowPages(CurNoriNo, j.senYuki, k.YukiRitu1, k.YukiRitu2, j.senYukiWakuHoukou);
}

std::string FrameWeightPage(int16_t method) {
  const CDataNoriwaku& w = CurNori().DataNoriwaku();
  return member::VerticalWeightPage(CurNoriNo, method, w.hx, w.hy, w.senDanmen);
}

// The horizontal frame's pages, the maxima and the closing chapters of the
// sprayed frame.
void DrawSprayedFrameTail(SeqArgs& a, void (*memberChapter)(SeqArgs&)) {
  if (Yokowaku()) {
    BranchNoriModule::DrawYokoJyuuryo(a);
    BranchNoriModule::DrawYokoMmtSdr(a);
    BranchNoriModule::DrawMmtSdrHyou(a);
  }
  memberChapter(a);
  if (Yokowaku()) BranchNoriModule::DrawSyuAncBar(a);
  PrintModule5::DrawTugiteChapter(a);
}

// The RT frame's closing chapters: the main anchor's loads with its bar,
// the limit-state checks whatever the design method.
void DrawRTFrameTail(SeqArgs& a, bool anchorBarOnlyWithBar) {
  if (HasAncBar()) BranchNoriModule::DrawYokoJyuuryo(a);
  PrintModule5::DrawGenkaiChapter(a);
  if (!anchorBarOnlyWithBar || HasAncBar()) BranchNoriModule::DrawSyuAncBar(a);
  PrintModule5::DrawTugiteChapter(a);
}

// The easy shelf's closing chapters.
void DrawEasyShelfTail(SeqArgs& a) {
  if (HasAncBar()) BranchNoriModule::DrawYokoJyuuryo(a);
  PrintModule5::DrawRptEasyShelf(a);
  BranchNoriModule::DrawSyuAncBar(a);
}

void DrawKusabiKajyuu(SeqArgs& a) {
  StartsPage(a);
  PrintModule::PrnKusabiKajyuu();
  Draw(a, QStringLiteral("InsKusabiKajyuu"), AtTop(a));
}

void DrawKusabiMmaxSmax(SeqArgs& a) {
  StartsPage(a);
  PrintModule::PrnKusabiMmaxSmax();
  Draw(a, QStringLiteral("InsKusabiMmaxSmax"), AtTop(a));
}

}  // namespace

// --- the shared blocks

void CPrnFrameOnly::DrawReport(print::PageSurface& ctlVs, int16_t InsFlg, int16_t intPage) {
  SetPrintPage(intPage);
  DrawCorrect(ctlVs);
  ctlVs.StartDoc();
  // The first page is the one the new document opens.
  SetCurPage(1);
  ScriptSeqArgs args(*this, ctlVs);
  Compose(args, InsFlg != 0);
  ctlVs.EndDoc();
}

void CPrnFrameOnly::DrawHead(SeqArgs& a) {
  PrintModule::PrnHeiyouHyouDai();
  Draw(a, QStringLiteral("InsHeiyouHyouDai"), AtTop(a));
  int16_t top = At(a, 2100);
  SeqArgs below{a.surface, a.PrintPage, a.Left, top, a.WidthRatio, a.engine};
  BranchAncModule::DrawHyou(below, 0);
}

void CPrnFrameOnly::DrawSummary(SeqArgs& a) {
  if (ReportSyousaType != 0) BranchNoriModule::DrawHoukaiHyou(a);
  else DrawHead(a);
}

void CPrnFrameOnly::DrawMemberChapter(SeqArgs& a) {
  if (ReportSyousaType != 0) PrintModule5::DrawOuryokuChapter(a);
  else PrintModule5::DrawGenkaiChapter(a);
}

void CPrnFrameOnly::DrawSnowTail(SeqArgs& a, int16_t caseNo, double A, double B) {
  (void)caseNo;
  const std::vector<std::string> pages = SnowPages();
  for (size_t i = 0; i < pages.size(); ++i) DrawWeight(a, pages[i], At(a, i == 0 ? A : B));
}

void CPrnFrameOnly::DrawAncBarKento(SeqArgs& a, int16_t y) {
  if (!HasAncBar() || !Yokowaku()) return;
  PrintModule::PrnAncBarKento();
  Draw(a, QStringLiteral("InsAncBarKento"), y);
}

void CPrnFrameOnly::DrawPage(SeqArgs& a, void (*fill)(), const char* form) {
  StartsPage(a);
  fill();
  Draw(a, QString::fromLatin1(form), AtTop(a));
}

// --- case 0

void CPrnFrameSide::DrawHyou(SeqArgs& a) {
  a.engine.SetCurPage(1);
  if (ReportSyousaType == 0) {
    DrawHead(a);
    return;
  }
  PrintModule::PrnHoukaiHyou();
  Draw(a, QStringLiteral("InsHoukaiHyou"), AtTop(a));
  if (!Yokowaku()) return;
  PrintModule::PrnOryuokuDokei();
  PrintModule::PrnKekkaHyouDokei();
  Draw(a, QStringLiteral("InsOryuokuDokei"), At(a, 10100));
  Draw(a, QStringLiteral("InsKekkaHyouDokei"), At(a, 11500));
}

void CPrnFrameSide::DrawNoriKeijyou(SeqArgs& a) {
  DrawPage(a, PrintModule::PrnNoriKeijyou, "InsNoriKeijyou");
  DrawAncBarKento(a, At(a, 7600));
}

void CPrnFrameSide::DrawMmtSdrHyou(SeqArgs& a) {
  DrawPage(a, PrintModule::PrnMmtSdrHyou, "InsMmtSdrHyou");
  PrintModule::PrnMmaxSmax();
  Draw(a, QStringLiteral("InsMmaxSmax"), At(a, 3700));
}

void CPrnFrameSide::Compose(SeqArgs& a, bool full) {
  DrawHyou(a);
  DrawNoriKeijyou(a);
  if (!Yokowaku()) {
    PrintModule5::DrawBuzaiNasiChapter(a);
    return;
  }
  if (!full) return;
  BranchNoriModule::DrawYokoJyuuryo(a);
  BranchNoriModule::DrawYokoMmtSdr(a);
  const CDataNoriwaku& w = CurNori().DataNoriwaku();
  if (w.la != 0 || w.lb != 0) DrawMmtSdrHyou(a);
  DrawMemberChapter(a);
  BranchNoriModule::DrawSyuAncBar(a);
  PrintModule5::DrawTugiteChapter(a);
}

// --- case 1

void CPrnArc::DrawHoukaiEnko(SeqArgs& a, int16_t y) {
  PrintModule::PrnHoukaiEnko();
  Draw(a, QStringLiteral("InsHoukaiEnko"), y);
  // Page twips and template twips summed, then scaled, as the page was laid out.
  DrawAncBarKento(a, At(a, static_cast<double>(y) + 7900));
}

void CPrnArc::DrawEnkoJyuuryo(SeqArgs& a) {
  DrawPage(a, PrintModule::PrnEnkoJyuuryo, "InsEnkoJyuuryo");
  DrawSnowTail(a, CurNoriNo, 9600, 10500);
}

void CPrnArc::Compose(SeqArgs& a, bool full) {
  const int16_t method = ReportKouhouType();
  if (method == kKouhouFukituke || method == kKouhouRTFrame) {
    if (method == kKouhouFukituke) DrawSummary(a);
    else DrawHead(a);
    StartsPage(a);
    DrawHoukaiEnko(a, AtTop(a));
  } else if (method == kKouhouSoilCrete || method == kKouhouEasyShelf) {
    PrintModule::PrnHeiyouHyouDai();
    Draw(a, QStringLiteral("InsHeiyouHyouDai"), AtTop(a));
    DrawHoukaiEnko(a, TopPlus(a, 1700));
    PrintModule5::DrawHyouSoil(a, 0);
  } else {
    return;
  }
  if (!full) return;
  DrawEnkoJyuuryo(a);
  DrawPage(a, PrintModule::PrnEnkoKajyuu, "InsEnkoKajyuu");
  if (method == kKouhouFukituke) {
    DrawPage(a, PrintModule::PrnEnkoMmaxSmax, "InsEnkoMmaxSmax");
    DrawSprayedFrameTail(a, DrawMemberChapter);
    return;
  }
  BranchNoriModule::DrawEnkoMmaxOnly(a);
  if (method == kKouhouSoilCrete) PrintModule5::DrawRptSoil(a);
  else if (method == kKouhouEasyShelf) DrawEasyShelfTail(a);
  else DrawRTFrameTail(a, false);
}

// --- case 2

void CPrnKusabi::DrawHoukaiKusabi2(SeqArgs& a) {
  DrawPage(a, PrintModule3::PrnHoukaiKusabi2, "InsHoukaiKusabi2");
  DrawAncBarKento(a, At(a, 9100));
}

void CPrnKusabi::DrawKusabiJyuuryo2(SeqArgs& a) {
  DrawPage(a, PrintModule3::PrnKusabiJyuuryo2, "InsKusabiJyuuryo2");
  DrawSnowTail(a, CurNoriNo, 6000, 6800);
}

void CPrnKusabi::DrawCenterKusabi(SeqArgs& a, int16_t method) {
  const member::CollapsePages collapse = member::CollapsePagesOf(CurNoriNo, method);
  StartsPage(a);
  PrintModule3::PrnCenterKusabiMmax(collapse.title);
  Draw(a, QStringLiteral("InsCenterKusabiMmax"), AtTop(a));
  if (collapse.pages.size() > 1) {
    PrintModule3::PrnCenterKusabiSmax();
    Draw(a, QStringLiteral("InsCenterKusabiSmax"), At(a, 8700));
  }
}

void CPrnKusabi::Compose(SeqArgs& a, bool full) {
  const int16_t method = ReportKouhouType();
  if (method == kKouhouFukituke) DrawSummary(a);
  else if (method == kKouhouRTFrame) DrawHead(a);
  else return;
  DrawHoukaiKusabi2(a);
  if (!full) return;
  DrawKusabiJyuuryo2(a);
  DrawKusabiKajyuu(a);
  DrawCenterKusabi(a, method);
  if (method == kKouhouFukituke) DrawSprayedFrameTail(a, DrawMemberChapter);
  else DrawRTFrameTail(a, true);
}

// --- cases 3 and 22

void CPrnWedge::DrawHoukaiKusabi(SeqArgs& a, int16_t method) {
  int16_t y = 0;
  if (method == kKouhouFukituke || method == kKouhouRTFrame) {
    StartsPage(a);
    y = AtTop(a);
  } else {
    PrintModule::PrnHeiyouHyouDai();
    Draw(a, QStringLiteral("InsHeiyouHyouDai"), AtTop(a));
    y = 2600;
  }
  // How far below the shape's top the anchor bar's table stands.
  static const std::map<std::string, double> kBelow = {
      {"InsHoukaiKusabi", 8300}, {"InsHoukaiKusabiW", 8600}, {"InsHoukaiKusabiT", 8900}, {"InsHoukaiKusabiTW", 9200}};
  const std::string shape = ShapePage();
  DrawRegistered(a, shape, y);
  const double d = kBelow.at(shape);
  DrawAncBarKento(a, ToPrintInteger(y + static_cast<double>(At(a, d))));
}

void CPrnWedge::DrawKusabiJyuuryo(SeqArgs& a, int16_t method) {
  StartsPage(a);
  const std::string frame = FrameWeightPage(method);
  double h = 8900;
  if (frame == "InsKusabiJyuuryoKani") h = DrawSelfFilling(a, frame, AtTop(a), 8900);
  else DrawWeight(a, frame, AtTop(a));
  const std::string mass = member::SoilMassPage(CurNoriNo, CurNori().DataTikei().JyousaiOption);
  DrawWeight(a, mass, At(a, h));
  h = mass == "InsKusabiTJyuuryoWtW" ? 11700 : mass == "InsKusabiTJyuuryoWt" ? 11400 : 10800;
  // The snow pages: the snow with its ratio has a page of its own; without a
  // ratio the sum moves to the next page, below the berm's snow if counted.
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  const bool onVertical = j.senYukiWakuHoukou == 1;
  if (j.senYuki == 0) {
    DrawWeight(a, "InsTateSouJyuuryou", At(a, h));
  } else if (CurNori().DataKajyu().YukiRitu1 != 0) {
    if (onVertical) {
      StartsPage(a);
      DrawWeight(a, "InsTateYukiKouryo2", AtTop(a));
    } else {
      DrawWeight(a, "InsTateSouJyuuryou", At(a, h));
    }
  } else {
    if (onVertical) DrawWeight(a, "InsTateYukiNasiWedge", At(a, h));
    StartsPage(a);
    DrawWeight(a, "InsTateSouJyuuryou", AtTop(a));
  }
}

void CPrnWedge::Compose(SeqArgs& a, bool full) {
  const int16_t method = ReportKouhouType();
  if (method == kKouhouFukituke) DrawSummary(a);
  else if (method == kKouhouRTFrame) DrawHead(a);
  else if (method != kKouhouSoilCrete && method != kKouhouEasyShelf) return;
  DrawHoukaiKusabi(a, method);
  if (method == kKouhouSoilCrete || method == kKouhouEasyShelf) PrintModule5::DrawHyouSoil(a, 0);
  if (!full) return;
  DrawKusabiJyuuryo(a, method);
  DrawKusabiKajyuu(a);
  if (method == kKouhouFukituke) {
    DrawKusabiMmaxSmax(a);
    DrawSprayedFrameTail(a, DrawMemberChapter);
    return;
  }
  BranchNoriModule::DrawKusabiMmaxOnly(a);
  if (method == kKouhouSoilCrete) PrintModule5::DrawRptSoil(a);
  else if (method == kKouhouEasyShelf) DrawEasyShelfTail(a);
  else DrawRTFrameTail(a, false);
}

// --- cases 10 and 23

void CPrnJyoubu::DrawHoukaiJyoubu(SeqArgs& a, bool onThisPage, int16_t e) {
  if (!onThisPage) StartsPage(a);
  static const std::map<std::string, double> kBelow = {
      {"InsHoukaiJyoubu", 9200}, {"InsHoukaiJyoubuW", 9800}, {"InsHoukaiJyoubuT", 9800}, {"InsHoukaiJyoubuTW", 10100}};
  const int16_t y = TopPlus(a, e);
  const std::string shape = ShapePage();
  DrawRegistered(a, shape, y);
  const double d = kBelow.at(shape);
  DrawAncBarKento(a, ToPrintInteger(std::round(a.WidthRatio * d) + e));
}

void CPrnJyoubu::DrawJyoubuJyuuryo(SeqArgs& a, int16_t method) {
  StartsPage(a);
  const std::string frame = FrameWeightPage(method);
  if (frame == "InsKusabiJyuuryoKani") DrawSelfFilling(a, frame, AtTop(a), 8900);
  else DrawWeight(a, frame, AtTop(a));
  const std::string mass = member::SoilMassPage(CurNoriNo, CurNori().DataTikei().JyousaiOption);
  DrawWeight(a, mass, At(a, 8800));
  double h = mass == "InsJyoubuJyuuryoWtW"    ? 11200
             : mass == "InsJyoubuJyuuryoWt"   ? 10800
             : mass == "InsJyoubuJyuuryoTWtW" ? 11800
                                              : 11600;
  const std::vector<std::string> snow = SnowPages();
  if (snow.front() == "InsJyoubuTateYukiKouryo") {
    StartsPage(a);
    DrawWeight(a, snow.front(), AtTop(a));
    return;
  }
  if (snow.front() == "InsJyoubuTateYukiNasi") {
    DrawWeight(a, snow.front(), At(a, h));
    h += 1000;
  }
  DrawWeight(a, "InsTateSouJyuuryou", At(a, h));
}

void CPrnJyoubu::Compose(SeqArgs& a, bool full) {
  const int16_t method = ReportKouhouType();
  if (method == kKouhouFukituke || method == kKouhouRTFrame) {
    if (method == kKouhouFukituke) DrawSummary(a);
    else DrawHead(a);
    DrawHoukaiJyoubu(a, false, 0);
  } else if (method == kKouhouSoilCrete) {
    PrintModule::PrnHeiyouHyouDai();
    Draw(a, QStringLiteral("InsHeiyouHyouDai"), AtTop(a));
    DrawHoukaiJyoubu(a, true, 1600);
    PrintModule5::DrawHyouSoil(a, 0);
  } else {
    return;
  }
  if (!full) return;
  DrawJyoubuJyuuryo(a, method);
  DrawKusabiKajyuu(a);
  if (method == kKouhouFukituke) {
    DrawKusabiMmaxSmax(a);
    DrawSprayedFrameTail(a, DrawMemberChapter);
    return;
  }
  BranchNoriModule::DrawKusabiMmaxOnly(a);
  if (method == kKouhouSoilCrete) PrintModule5::DrawRptSoil(a);
  else DrawRTFrameTail(a, false);
}

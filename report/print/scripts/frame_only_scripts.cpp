/*
 * Prints the frame-only reports by walking a case's chapter rows and turning each row into forms
 * placed on the page. DrawReport opens the document and calls the case's Compose, which passes
 * each row to DrawChapter; that calls a shared block or one of the virtual page methods the
 * collapse classes override. Input comes from the current case in shared state, and the fillers
 * run before their forms are drawn. The order of rows matters: a shape or slope page leaves in
 * ancBarY the height for the anchor bar's check, and a form that starts no page lands on the one
 * already open.
 */
#include "report/print/scripts/frame_only_scripts.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/design_case.h"
#include "core/shared_state.h"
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
#include "report/print/frame/sequencer.h"
#include "report/print/sequencers/frame_sequencers.h"
#include "report/stability/shapes_choices.h"
#include "report/stability/shapes_pages.h"
#include "report/summary/frame_outline_tables.h"
#include "report/summary/result_tables.h"
#include "report/summary/summary_sequencers.h"

namespace {

using frame_only_chapters::Chapter;

QString Q(const std::string& name) { return QString::fromStdString(name); }

// A self-filling form started, drawn at y; the height its start gives for
// the next form, or fallback where it gives none.
int32_t DrawSelfFilling(SeqArgs& a, const std::string& name, int16_t y, int32_t fallback) {
  // The qualified call reaches the global function of the same name, which takes a QString; a
  // returned 0 means no height was given.
  const int32_t height = ::DrawSelfFilling(a, Q(name), y);
  return height != 0 ? height : fallback;
}

// A page of the case by its form's name, drawn at y with the argument its
// registered filler takes.
void DrawCasePage(SeqArgs& a, const std::string& form, int16_t y) {
  DrawRegistered(a, form, member::WeightPageArgument(form, CurNoriNo), y);
}

void DrawWeight(SeqArgs& a, const std::string& form, int16_t y) { DrawCasePage(a, form, y); }

// The collapse shape of the case, by its surcharge.
std::string ShapePage() { return stability::ShapePageOfCase(CurNoriNo, CurNori().DataTikei().JyousaiOption); }

// The page names depend on the snow flag, both snow ratios and the direction the snow acts on the
// frame. CPrnJyoubu::DrawWeights reads front() of the list, so it needs at least one name;
// DrawSnowTail takes a list of any length.
std::vector<std::string> SnowPages() {
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  const CDataKajyu& k = CurNori().DataKajyu();
  return member::VerticalSnowPages(CurNoriNo, j.senYuki, k.YukiRitu1, k.YukiRitu2, j.senYukiWakuHoukou);
}

// The method matters as well as the frame's spacing and section: the same frame can get another
// page under another method.
std::string FrameWeightPage(int16_t method) {
  const CDataNoriwaku& w = CurNori().DataNoriwaku();
  return member::VerticalWeightPage(CurNoriNo, method, w.hx, w.hy, w.senDanmen);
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

// Starts no page, so the table lands at the top of the page already open, and a shape drawn with
// onFront can follow below it.
void DrawFrontTable(SeqArgs& a) {
  PrintModule::PrnHeiyouHyouDai();
  Draw(a, QStringLiteral("InsHeiyouHyouDai"), AtTop(a));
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

// ancBarY carries a height from one row to a later one: NoriKeijyou and both shape chapters write
// it, AncBarKento reads it. The rows must therefore name the page before its check; with no such
// page before it, the check would be drawn at the 0 that Compose starts from.
void CPrnFrameOnly::DrawChapter(SeqArgs& a, Chapter chapter, int16_t& ancBarY) const {
  switch (chapter) {
    case Chapter::SideHoukaiHyou:
      PrintModule::PrnHoukaiHyou();
      Draw(a, QStringLiteral("InsHoukaiHyou"), AtTop(a));
      return;
    case Chapter::SideDokei:
      // Both result forms go on the page already open, so no page is started here; 10100 and 11500
      // are template twips that At turns into page positions.
      PrintModule::PrnOryuokuDokei();
      PrintModule::PrnKekkaHyouDokei();
      Draw(a, QStringLiteral("InsOryuokuDokei"), At(a, 10100));
      Draw(a, QStringLiteral("InsKekkaHyouDokei"), At(a, 11500));
      return;
    case Chapter::Head: return DrawHead(a);
    case Chapter::HoukaiHyou: return BranchNoriModule::DrawHoukaiHyou(a);
    case Chapter::FrontTable: return DrawFrontTable(a);
    case Chapter::NoriKeijyou:
      DrawPage(a, PrintModule::PrnNoriKeijyou, "InsNoriKeijyou");
      // The slope page leaves room for the anchor bar's check from 7600 down.
      ancBarY = At(a, 7600);
      return;
    case Chapter::Shape: ancBarY = DrawShape(a, false); return;
    case Chapter::ShapeOnFront: ancBarY = DrawShape(a, true); return;
    case Chapter::AncBarKento:
      PrintModule::PrnAncBarKento();
      Draw(a, QStringLiteral("InsAncBarKento"), ancBarY);
      return;
    case Chapter::HyouSoil: return PrintModule5::DrawHyouSoil(a, 0);
    case Chapter::BuzaiNasi: return PrintModule5::DrawBuzaiNasiChapter(a);
    case Chapter::Weights: return DrawWeights(a, ReportKouhouType());
    case Chapter::Loads: return DrawLoads(a);
    case Chapter::Moments: return DrawMoments(a, ReportKouhouType());
    case Chapter::YokoJyuuryo: return BranchNoriModule::DrawYokoJyuuryo(a);
    case Chapter::YokoMmtSdr: return BranchNoriModule::DrawYokoMmtSdr(a);
    case Chapter::MmtSdrHyou: return BranchNoriModule::DrawMmtSdrHyou(a);
    case Chapter::SideMmtSdrHyou:
      DrawPage(a, PrintModule::PrnMmtSdrHyou, "InsMmtSdrHyou");
      // The second table shares the page DrawPage has just started, 3700 template twips down.
      PrintModule::PrnMmaxSmax();
      Draw(a, QStringLiteral("InsMmaxSmax"), At(a, 3700));
      return;
    case Chapter::Ouryoku: return PrintModule5::DrawOuryokuChapter(a);
    case Chapter::Genkai: return PrintModule5::DrawGenkaiChapter(a);
    case Chapter::RptSoil: return PrintModule5::DrawRptSoil(a);
    case Chapter::RptEasyShelf: return PrintModule5::DrawRptEasyShelf(a);
    case Chapter::SyuAncBar: return BranchNoriModule::DrawSyuAncBar(a);
    case Chapter::Tugite: return PrintModule5::DrawTugiteChapter(a);
  }
}

// Empty defaults let DrawChapter serve a case without these pages. CPrnCollapse fills in only the
// loads and moments, so a new collapse class that forgets DrawShape or DrawWeights still compiles
// and prints without that page.
int16_t CPrnFrameOnly::DrawShape(SeqArgs&, bool) const { return 0; }
void CPrnFrameOnly::DrawWeights(SeqArgs&, int16_t) const {}
void CPrnFrameOnly::DrawLoads(SeqArgs&) const {}
void CPrnFrameOnly::DrawMoments(SeqArgs&, int16_t) const {}

void CPrnFrameOnly::DrawHead(SeqArgs& a) {
  PrintModule::PrnHeiyouHyouDai();
  Draw(a, QStringLiteral("InsHeiyouHyouDai"), AtTop(a));
  int16_t top = At(a, 2100);
  // A second argument set that differs from the first only in its Top, so the summary is laid out
  // from 2100 down while the caller's own Top is untouched.
  SeqArgs below{a.surface, a.PrintPage, a.Left, top, a.WidthRatio, a.engine};
  BranchAncModule::DrawHyou(below, 0);
}

void CPrnFrameOnly::DrawSnowTail(SeqArgs& a, int16_t caseNo, double A, double B) {
  (void)caseNo;
  const std::vector<std::string> pages = SnowPages();
  // Only the first form stands at A; all later ones would share B. For the arc, one page name
  // gives a form at 9600, two give forms at 9600 and 10500. No page is started, so they close the
  // weight page before them.
  for (size_t i = 0; i < pages.size(); ++i) DrawWeight(a, pages[i], At(a, i == 0 ? A : B));
}

// The filler gets neither the page nor the form's name, so fill and form must be passed as a
// matching pair, and the fill has to run before Draw puts the form on the page.
void CPrnFrameOnly::DrawPage(SeqArgs& a, void (*fill)(), const char* form) {
  StartsPage(a);
  fill();
  Draw(a, QString::fromLatin1(form), AtTop(a));
}

// --- case 0

void CPrnFrameSide::Compose(SeqArgs& a, bool full) {
  a.engine.SetCurPage(1);
  int16_t ancBarY = 0;
  // The lambda holds ancBarY by reference, so the height one row leaves is still there for the
  // next; a copy would lose it.
  chapters::Walk(frame_only_chapters::FrameSide(), report::Rendering::Printed, full, 0,
                 [&](Chapter chapter, int16_t) { DrawChapter(a, chapter, ancBarY); });
}

// --- the collapse cases

void CPrnCollapse::Compose(SeqArgs& a, bool full) {
  // A method this collapse does not offer draws no chapter, though DrawReport still starts and
  // ends the document around it.
  if (!frame_only_chapters::Offers(Kind(), ReportKouhouType())) return;
  int16_t ancBarY = 0;
  chapters::Walk(frame_only_chapters::Rows(Kind()), report::Rendering::Printed, full, 0,
                 [&](Chapter chapter, int16_t) { DrawChapter(a, chapter, ancBarY); });
}

void CPrnCollapse::DrawLoads(SeqArgs& a) const { DrawKusabiKajyuu(a); }

void CPrnCollapse::DrawMoments(SeqArgs& a, int16_t method) const {
  // Only the sprayed frame has its shears printed with the moments; the other methods get the
  // moments alone.
  if (method == kKouhouFukituke) DrawKusabiMmaxSmax(a);
  else BranchNoriModule::DrawKusabiMmaxOnly(a);
}

// --- case 1

int16_t CPrnArc::DrawShape(SeqArgs& a, bool onFront) const {
  int16_t y = 0;
  if (onFront) {
    // On the front page the shape stands 1700 page twips below Top, and no page is started, or it
    // would part from the front table. With y at 1700 the anchor bar's check goes to At(a, 9600).
    y = TopPlus(a, 1700);
  } else {
    StartsPage(a);
    y = AtTop(a);
  }
  PrintModule::PrnHoukaiEnko();
  Draw(a, QStringLiteral("InsHoukaiEnko"), y);
  // Page twips and template twips summed, then scaled, as the page was laid out.
  return At(a, static_cast<double>(y) + 7900);
}

void CPrnArc::DrawWeights(SeqArgs& a, int16_t) const {
  DrawPage(a, PrintModule::PrnEnkoJyuuryo, "InsEnkoJyuuryo");
  // The snow and sum forms stay on the weight page, from 9600 down.
  DrawSnowTail(a, CurNoriNo, 9600, 10500);
}

void CPrnArc::DrawLoads(SeqArgs& a) const { DrawPage(a, PrintModule::PrnEnkoKajyuu, "InsEnkoKajyuu"); }

void CPrnArc::DrawMoments(SeqArgs& a, int16_t method) const {
  if (method == kKouhouFukituke) DrawPage(a, PrintModule::PrnEnkoMmaxSmax, "InsEnkoMmaxSmax");
  else BranchNoriModule::DrawEnkoMmaxOnly(a);
}

// --- case 2

int16_t CPrnKusabi::DrawShape(SeqArgs& a, bool) const {
  // The shape has its own page whether or not the row asks for it on the front, so the check's
  // height is the same 9100 for both chapters.
  DrawPage(a, PrintModule3::PrnHoukaiKusabi2, "InsHoukaiKusabi2");
  return At(a, 9100);
}

void CPrnKusabi::DrawWeights(SeqArgs& a, int16_t) const {
  DrawPage(a, PrintModule3::PrnKusabiJyuuryo2, "InsKusabiJyuuryo2");
  DrawSnowTail(a, CurNoriNo, 6000, 6800);
}

void CPrnKusabi::DrawMoments(SeqArgs& a, int16_t method) const {
  const member::CollapsePages collapse = member::CollapsePagesOf(CurNoriNo, method);
  StartsPage(a);
  PrintModule3::PrnCenterKusabiMmax(collapse.title);
  Draw(a, QStringLiteral("InsCenterKusabiMmax"), AtTop(a));
  // The list's size decides whether shears are printed: one page name means moments only, more
  // than one adds the shear form at 8700 on the same page.
  if (collapse.pages.size() > 1) {
    PrintModule3::PrnCenterKusabiSmax();
    Draw(a, QStringLiteral("InsCenterKusabiSmax"), At(a, 8700));
  }
}

// --- cases 3 and 22

int16_t CPrnWedge::DrawShape(SeqArgs& a, bool onFront) const {
  // Below the front table the shape stands at 2600 page twips, not scaled, on the page already
  // open.
  int16_t y = 2600;
  if (!onFront) {
    StartsPage(a);
    y = AtTop(a);
  }
  // How far below the shape's top the anchor bar's table stands.
  static const std::map<std::string, double> kBelow = {
      {"InsHoukaiKusabi", 8300}, {"InsHoukaiKusabiW", 8600}, {"InsHoukaiKusabiT", 8900}, {"InsHoukaiKusabiTW", 9200}};
  const std::string shape = ShapePage();
  DrawCasePage(a, shape, y);
  // at() throws for a name not in the table, so a new shape page from ShapePageOfCase needs its
  // row here too.
  const double d = kBelow.at(shape);
  // Only the distance is scaled by At; y is already a page position. On the front with
  // InsHoukaiKusabi this gives 2600 plus At(a, 8300).
  return ToPrintInteger(y + static_cast<double>(At(a, d)));
}

void CPrnWedge::DrawWeights(SeqArgs& a, int16_t method) const {
  StartsPage(a);
  const std::string frame = FrameWeightPage(method);
  // h is where the next form goes. Only the simple weight form reports its own height; behind the
  // others the soil mass stands at 8900.
  double h = 8900;
  if (frame == "InsKusabiJyuuryoKani") h = DrawSelfFilling(a, frame, AtTop(a), 8900);
  else DrawWeight(a, frame, AtTop(a));
  const std::string mass = member::SoilMassPage(CurNoriNo, CurNori().DataTikei().JyousaiOption);
  DrawWeight(a, mass, At(a, h));
  // From here h is the place below the soil mass, which is taller in its Wt and WtW forms.
  h = mass == "InsKusabiTJyuuryoWtW" ? 11700 : mass == "InsKusabiTJyuuryoWt" ? 11400 : 10800;
  // The snow pages: the snow with its ratio has a page of its own; without a
  // ratio the sum moves to the next page, below the berm's snow if counted.
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  const bool onVertical = j.senYukiWakuHoukou == 1;
  // Without snow the sum follows the soil mass on this page, with no further choice to make.
  if (j.senYuki == 0) {
    DrawWeight(a, "InsTateSouJyuuryou", At(a, h));
  } else if (CurNori().DataKajyu().YukiRitu1 != 0) {
    // Snow with a ratio that acts on the vertical frame gets a new page and no separate sum form;
    // otherwise only the sum is drawn, at h.
    if (onVertical) {
      StartsPage(a);
      DrawWeight(a, "InsTateYukiKouryo2", AtTop(a));
    } else {
      DrawWeight(a, "InsTateSouJyuuryou", At(a, h));
    }
  } else {
    // The snow form belongs to the page in hand, so it must be drawn before StartsPage. With the
    // WtW soil mass it stands at 11700 and the sum opens the next page.
    if (onVertical) DrawWeight(a, "InsTateYukiNasiWedge", At(a, h));
    StartsPage(a);
    DrawWeight(a, "InsTateSouJyuuryou", AtTop(a));
  }
}

// --- cases 10 and 23

int16_t CPrnJyoubu::DrawShape(SeqArgs& a, bool onFront) const {
  // The offset is in page twips: it is added to Top as it is and again to the result, never
  // scaled.
  const int16_t e = onFront ? 1600 : 0;
  if (!onFront) StartsPage(a);
  static const std::map<std::string, double> kBelow = {
      {"InsHoukaiJyoubu", 9200}, {"InsHoukaiJyoubuW", 9800}, {"InsHoukaiJyoubuT", 9800}, {"InsHoukaiJyoubuTW", 10100}};
  const int16_t y = TopPlus(a, e);
  const std::string shape = ShapePage();
  DrawCasePage(a, shape, y);
  const double d = kBelow.at(shape);
  // The table's distance is scaled and rounded before the offset is added. With a width ratio of
  // 0.5, InsHoukaiJyoubu on the front gives 4600 + 1600 = 6200.
  return ToPrintInteger(std::round(a.WidthRatio * d) + e);
}

void CPrnJyoubu::DrawWeights(SeqArgs& a, int16_t method) const {
  StartsPage(a);
  const std::string frame = FrameWeightPage(method);
  // The height the simple form reports is not used here: the soil mass stands at 8800 below either
  // frame form.
  if (frame == "InsKusabiJyuuryoKani") DrawSelfFilling(a, frame, AtTop(a), 8900);
  else DrawWeight(a, frame, AtTop(a));
  const std::string mass = member::SoilMassPage(CurNoriNo, CurNori().DataTikei().JyousaiOption);
  DrawWeight(a, mass, At(a, 8800));
  double h = mass == "InsJyoubuJyuuryoWtW"    ? 11200
             : mass == "InsJyoubuJyuuryoWt"   ? 10800
             : mass == "InsJyoubuJyuuryoTWtW" ? 11800
                                              : 11600;
  // Only the first name is looked at; it settles which of the three endings below is drawn.
  const std::vector<std::string> snow = SnowPages();
  // This form takes a page of its own and ends the chapter, so no sum form follows it.
  if (snow.front() == "InsJyoubuTateYukiKouryo") {
    StartsPage(a);
    DrawWeight(a, snow.front(), AtTop(a));
    return;
  }
  if (snow.front() == "InsJyoubuTateYukiNasi") {
    DrawWeight(a, snow.front(), At(a, h));
    // The snow form takes 1000, so the sum moves down by as much: with InsJyoubuJyuuryoWtW the
    // snow is at 11200 and the sum at 12200.
    h += 1000;
  }
  DrawWeight(a, "InsTateSouJyuuryou", At(a, h));
}

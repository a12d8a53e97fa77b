/*
 * Composes the summary of the current case by choosing its tables from the check type, the
 * construction method, the case kind and the slope part. The printed sequencers fill a form, draw
 * it at a running position and advance that position by the table's room; the Word ones make the
 * same choices but append sections to a document. Filling must come before drawing, since Draw
 * places what the filler has set. The helpers at the top hold decisions both renderings share, so
 * the two stay alike.
 */
#include "report/summary/summary_sequencers.h"

#include "core/design_case.h"
#include "core/shared_state.h"
#include "docout/word_print_out.h"
#include "report/print/engine/cprint.h"
#include "report/print/frame/sequencer.h"
#include "report/summary/frame_layout_tables.h"
#include "report/summary/frame_outline_tables.h"
#include "report/summary/limit_state_tables.h"
#include "report/summary/result_tables.h"
#include "report/summary/section_weight_tables.h"

// Folds one method into another for page composition, so the comparisons below need no branch for
// kKouhouDaikei.
int16_t ReportKouhouType() { return KouhouType == kKouhouDaikei ? static_cast<int16_t>(kKouhouFukituke) : KouhouType; }

namespace {

int16_t SenDanmen() { return CurNori().DataNoriwaku().senDanmen; }

// The report script's Top, where a started page's tables begin.
int16_t PageTop(const SeqArgs& a) {
  // The running print's Top wins; without a running print, or when it gives no value, the caller's
  // Top is used.
  if (CurrentPrint)
    if (const std::optional<int16_t> top = CurrentPrint->Top()) return *top;
  return a.Top;
}

// Free combined cases (15, 16) keep their summary on fewer pages.
bool FreeCombined() {
  const int16_t kind = MainModule2::CaseKind(CurNoriNo);
  return (kind == 1 || kind == 2) && MainModule2::IsCurFreeCase();
}

// Unit weights: the free combined cases and case 0 without the moving soil.
int16_t JyuryoKind() {
  // Example: a free case of kind 1 gets table 1, the same kind when not free gets table 2. For the
  // remaining kinds the case number decides.
  const int16_t kind = MainModule2::CaseKind(CurNoriNo);
  if (kind == 1 || kind == 2) return MainModule2::IsCurFreeCase() ? 1 : 2;
  return CurNoriNo == 0 ? 1 : 2;
}

// The limit-state result tables close the summary of the sprayed and the
// RT frame, but for the upper slope.
bool LimitStateResults(int16_t slopePart) {
  // The method is compared in its folded form, but the horizontal-frame test asks KouhouType
  // itself, so the two may see different methods.
  const int16_t method = ReportKouhouType();
  // Case 0 of a method that does not design its horizontal frame has none.
  if (CurNoriNo == 0 && !MainModule2::DesignsYokowaku(KouhouType, CurNoriNo)) return false;
  return (method == kKouhouFukituke || method == kKouhouRTFrame) && summary::SlopePartOf(slopePart) != 2;
}

// The allowable-stress pair, both filled before both are drawn.
void DrawAllowableResults(SeqArgs& a, double forcesAt, double membersAt) {
  // Decided once, so the forms drawn below are the ones just filled.
  const bool ikei = summary::ResultsIkei(CurNoriNo, SenDanmen());
  if (ikei) {
    PrintModule::PrnOryuokuIkei();
    PrintModule::PrnKekkaHyouIkei();
  } else {
    PrintModule::PrnOryuokuDokei();
    PrintModule::PrnKekkaHyouDokei();
  }
  Draw(a, ikei ? QStringLiteral("InsOryuokuIkei") : QStringLiteral("InsOryuokuDokei"), At(a, forcesAt));
  Draw(a, ikei ? QStringLiteral("InsKekkaHyouIkei") : QStringLiteral("InsKekkaHyouDokei"), At(a, membersAt));
}

void WriteAllowableResults(docout::WordPrintOut& out) {
  if (summary::ResultsIkei(CurNoriNo, SenDanmen())) {
    PrintWordModule::WrdOryuokuIkei(out);
    PrintWordModule::WrdKekkaHyouIkei(out);
  } else {
    PrintWordModule::WrdOryuokuDokei(out);
    PrintWordModule::WrdKekkaHyouDokei(out);
  }
}

}  // namespace

namespace BranchAncModule {

// Draws the conditions, sections, unit weights, member factors and safety factors one below the
// other, then the results where the case has them. The raw slopePart goes on to the fillers.
void DrawHyou(SeqArgs& a, int16_t slopePart) {
  const int16_t part = summary::SlopePartOf(slopePart);
  // A nonzero check type has a page of its own with fixed heights; the running position below
  // serves the limit-state summary alone.
  if (ReportSyousaType != 0) {
    StartsPage(a);
    PrintModule::PrnHeiyouHyou2(slopePart);
    Draw(a, QStringLiteral("InsHeiyouHyou2"), AtTop(a));
    if (part != 2) DrawAllowableResults(a, 9100, 10500);
    return;
  }
  const int16_t method = ReportKouhouType();
  const int16_t kind = MainModule2::CaseKind(CurNoriNo);
  const bool free = MainModule2::IsCurFreeCase();
  // A kind outside 0 to 2 of a non-RT method draws no conditions table, and the sections then
  // start at the top.
  RunningPos p(a, AtTop(a));
  // The RT frame is tested before the kinds, so its cases of kind 1 or 2 do not reach the tables
  // of the other methods.
  if (method == kKouhouRTFrame && MainModule2::IsCurHeiyouCase()) {
    if (!free) StartsPage(a);
    PrintModule::PrnHyouRockRT(slopePart);
    Draw(a, QStringLiteral("InsHyouRockRT"), AtTop(a));
    p = RunningPos(a, AtTopPlus(a, 3650));
  } else if (method == kKouhouRTFrame) {
    PrintModule::PrnHyouFrameRT();
    Draw(a, QStringLiteral("InsHyouFrameRT"), AtTop(a));
    p = RunningPos(a, AtTopPlus(a, 1250));
  } else if (kind == 2 || kind == 1) {
    // A free case starts no page here; its page break comes later, before the safety factors.
    if (!free) StartsPage(a);
    if (kind == 2) PrintModule::PrnHyouAnc(slopePart);
    else PrintModule::PrnHyouRock(slopePart);
    Draw(a, kind == 2 ? QStringLiteral("InsHyouAnc") : QStringLiteral("InsHyouRock"), AtTop(a));
    // Example for kind 2, not free: the nominal offsets from the top are 3940 for the sections,
    // 5140 for the weights, 6340 for the member factors and 8140 for the safety factors.
    p = RunningPos(a, AtTopPlus(a, 3940));
  } else if (kind == 0) {
    PrintModule::PrnHyouFrame();
    Draw(a, QStringLiteral("InsHyouFrame"), AtTop(a));
    p = RunningPos(a, AtTopPlus(a, 3640));
  }
  if (method == kKouhouRTFrame) {
    PrintModule::PrnHyouWakudanmenRT();
    Draw(a, QStringLiteral("InsHyouWakudanmenRT"), p);
    p += 1500;
  } else {
    PrintModule::PrnHyouWakudanmen();
    Draw(a, QStringLiteral("InsHyouWakudanmen"), p);
    p += 1200;
  }
  const int16_t weights = JyuryoKind();
  PrintModule::PrnHyouJyuryo(weights);
  Draw(a, QString::fromLatin1(summary::HyouJyuryoSection(weights)), p);
  // The room follows the weight table drawn, not the case kind: table 2 carries the soil rows and
  // takes 300 more.
  p += weights == 1 ? 900 : 1200;
  const int16_t k = summary::LimitStateKind(kind);
  report::Form* form = PrintModule::PrnHyouBuzaiKeisuu(k);
  Draw(a, form, p);
  p += kind == 2 ? 1800 : 1500;
  // The running position must be taken anew after the page start, or the title would land at the
  // old page's height.
  if (FreeCombined()) {
    StartsPage(a);
    p = RunningPos(a, PageTop(a));
    Draw(a, QStringLiteral("InsHyouAnzenTitle"), p);
    p += 660;
  }
  form = PrintModule::PrnHyouAnzenKeisuu(k);
  Draw(a, form, p);
  p += 3280;
  if (LimitStateResults(slopePart)) {
    // The results start from Top, so the position reached goes down in a SeqArgs of its own. A
    // case that is not free starts a page there and does not use it.
    int16_t top = p;
    SeqArgs below{a.surface, a.PrintPage, a.Left, top, a.WidthRatio, a.engine};
    DrawHyouKekka(below);
  }
}

void DrawHyouKekka(SeqArgs& a) {
  // DrawHyou has already returned for this type; the test matters when the results are drawn as a
  // chapter of their own.
  if (ReportSyousaType == 1) return;
  RunningPos q(a, a.Top);
  if (!MainModule2::IsCurFreeCase()) {
    StartsPage(a);
    q = RunningPos(a, PageTop(a));
  }
  const int16_t kind = MainModule2::CaseKind(CurNoriNo);
  const int16_t k = summary::LimitStateKind(kind);
  const bool one = summary::ResultsOneSection(CurNoriNo, kind, SenDanmen());
  report::Form* form = PrintModule::PrnHyouKekka(k);
  Draw(a, form, q);
  // The form with separate sections is 330 taller than the single one in both branches, and kind 2
  // adds 600: 1530 and 1860 become 2130 and 2460.
  q += kind == 2 ? (one ? 2130 : 2460) : (one ? 1530 : 1860);
  form = one ? PrintModule::PrnHyouKekkaDoukei(k) : PrintModule::PrnHyouKekkaIkei(k);
  Draw(a, form, q);
}

}  // namespace BranchAncModule

namespace BranchNoriModule {

void DrawHoukaiHyou(SeqArgs& a) {
  a.engine.SetCurPage(1);
  PrintModule::PrnHoukaiHyou();
  Draw(a, QStringLiteral("InsHoukaiHyou"), AtTop(a));
  // Both heights lie 1000 lower than in DrawHyou, with the same 1400 between the two tables.
  DrawAllowableResults(a, 10100, 11500);
}

}  // namespace BranchNoriModule

namespace BranchAncWrdModule {

// Follows the printed DrawHyou branch by branch, so a change of choice there belongs here too. It
// keeps no heights and starts no page for the conditions table.
void DrawHyou(docout::WordPrintOut& out, int16_t slopePart) {
  const int16_t part = summary::SlopePartOf(slopePart);
  if (ReportSyousaType != 0) {
    PrintWordModule::WrdHeiyouHyou2(out, slopePart);
    if (part != 2) WriteAllowableResults(out);
    return;
  }
  const int16_t method = ReportKouhouType();
  const int16_t kind = MainModule2::CaseKind(CurNoriNo);
  if (method == kKouhouRTFrame) {
    if (MainModule2::IsCurHeiyouCase()) PrintWordModule::WrdHyouRockRT(out, slopePart);
    else PrintWordModule::WrdHyouFrameRT(out);
  } else if (kind == 2) {
    PrintWordModule::WrdHyouAnc(out, slopePart);
  } else if (kind == 1) {
    PrintWordModule::WrdHyouRock(out, slopePart);
  } else if (kind == 0) {
    PrintWordModule::WrdHyouFrame(out);
  }
  if (method == kKouhouRTFrame) PrintWordModule::WrdHyouWakudanmenRT(out);
  else PrintWordModule::WrdHyouWakudanmen(out);
  // From here on FitToLastDocument follows each table before the next one is written, taking the
  // place of the printed running position.
  out.FitToLastDocument();
  PrintWordModule::WrdHyouJyuryo(out, JyuryoKind());
  out.FitToLastDocument();
  const int16_t k = summary::LimitStateKind(kind);
  PrintWordModule::WrdHyouBuzaiKeisuu(out, k);
  out.FitToLastDocument();
  if (FreeCombined()) {
    out.NewPage();
    PrintWordModule::WrdHyouAnzenKeisuuTitle(out);
    out.FitToLastDocument();
  }
  PrintWordModule::WrdHyouAnzenKeisuu(out, k);
  out.FitToLastDocument();
  if (LimitStateResults(slopePart)) DrawHyouKekka(out);
}

void DrawHyouKekka(docout::WordPrintOut& out) {
  if (ReportSyousaType == 1) return;
  // A free case goes on below the safety factors, whose page DrawHyou has already started.
  if (!MainModule2::IsCurFreeCase()) out.NewPage();
  const int16_t kind = MainModule2::CaseKind(CurNoriNo);
  const int16_t k = summary::LimitStateKind(kind);
  PrintWordModule::WrdHyouKekka(out, k);
  if (summary::ResultsOneSection(CurNoriNo, kind, SenDanmen())) PrintWordModule::WrdHyouKekkaDoukei(out, k);
  else PrintWordModule::WrdHyouKekkaIkei(out, k);
}

}  // namespace BranchAncWrdModule

namespace BranchNoriWrdModule {

void DrawHoukaiHyou(docout::WordPrintOut& out) {
  PrintWordModule::WrdHoukaiHyou(out);
  WriteAllowableResults(out);
}

}  // namespace BranchNoriWrdModule

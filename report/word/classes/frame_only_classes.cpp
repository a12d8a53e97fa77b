/*
 * Writes the Word reports of the cases that have a frame but no anchor or bolt chapters of their
 * own kind. A DrawReport walks the rows of its case, and the shared WriteChapter maps each chapter
 * to a writer and its page break. Where the collapse types differ, WriteChapter calls the virtual
 * WriteWeights, WriteLoads and WriteMoments, so a subclass changes only those parts and not the
 * order. Page choices depend on the shared CurNoriNo, CurNori() and ReportKouhouType(), which must
 * already describe the case being reported.
 */
#include "report/word/classes/frame_only_classes.h"

#include <memory>
#include <string>
#include <vector>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "docout/word_print_out.h"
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
#include "report/word/frame/word_writer.h"
#include "report/word/sequencers/frame_sequencers.h"

namespace {

// A page of the case by its form's name, with the argument its registered
// writer takes.
void WritePage(docout::WordPrintOut& out, const std::string& page) {
  // The argument is worked out from both the page name and the case number, so the same name may
  // be written differently for two cases that share a class.
  WordWriter::WriteRegistered(out, page, member::WeightPageArgument(page, CurNoriNo));
}

// Returns names only and writes nothing; which pages appear, and in what order, is settled by
// member::VerticalSnowPages from the current case's data.
std::vector<std::string> SnowPages() {
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  const CDataKajyu& k = CurNori().DataKajyu();
  return member::VerticalSnowPages(CurNoriNo, j.senYuki, k.YukiRitu1, k.YukiRitu2, j.senYukiWakuHoukou);
}

// The snow pages and the weights' sum; a page break before the snow page
// where breakBefore says so.
void WriteSnowPages(docout::WordPrintOut& out, bool (*breakBefore)(const std::string& page)) {
  for (const std::string& page : SnowPages()) {
    // A null breakBefore means no breaks at all, so it has to be tested before the call. The test
    // runs for each page, just ahead of writing it. Being a plain function pointer, it accepts
    // only lambdas that capture nothing.
    if (breakBefore && breakBefore(page)) out.NewPage();
    WritePage(out, page);
  }
}

// The vertical frame's weight page and the moving soil mass below it.
void WriteFrameAndSoilMass(docout::WordPrintOut& out, int16_t method) {
  const CDataNoriwaku& w = CurNori().DataNoriwaku();
  // Both names are looked up afresh from the current data, and no break is added between the two
  // pages. The method affects only the first; the second depends on the case and its surcharge
  // option.
  WritePage(out, member::VerticalWeightPage(CurNoriNo, method, w.hx, w.hy, w.senDanmen));
  WritePage(out, member::SoilMassPage(CurNoriNo, CurNori().DataTikei().JyousaiOption));
}

void WriteHead(docout::WordPrintOut& out) {
  PrintWordModule::WrdHeiyouHyouDai(out);
  BranchAncWrdModule::DrawHyou(out, 0);
}

// The case's collapse shape, by its surcharge.
void WriteCollapseFigure(docout::WordPrintOut& out) {
  WritePage(out, stability::ShapePageOfCase(CurNoriNo, CurNori().DataTikei().JyousaiOption));
}

using frame_only_chapters::Chapter;

}  // namespace

// --- the shared chapters

void CPrnWrdFrameOnly::WriteChapter(docout::WordPrintOut& out, Chapter chapter) const {
  // A case calls NewPage itself when its chapter has to start a page; the others continue the
  // current page or rely on their writer. For Weights, Loads and Moments the break comes before
  // the virtual call, so an override starts on a fresh page and should not break again before its
  // first output.
  switch (chapter) {
    case Chapter::SideHoukaiHyou: return PrintWordModule::WrdHoukaiHyou(out);
    case Chapter::SideDokei:
      PrintWordModule::WrdOryuokuDokei(out);
      PrintWordModule::WrdKekkaHyouDokei(out);
      return;
    case Chapter::Head: return WriteHead(out);
    case Chapter::HoukaiHyou: return BranchNoriWrdModule::DrawHoukaiHyou(out);
    case Chapter::FrontTable: return PrintWordModule::WrdHeiyouHyouDai(out);
    case Chapter::NoriKeijyou: out.NewPage(); return PrintWordModule::WrdNoriKeijyou(out);
    case Chapter::Shape: out.NewPage(); return WriteCollapseFigure(out);
    // The same figure as Shape, but without the break, so that it stays on the page already begun.
    case Chapter::ShapeOnFront: return WriteCollapseFigure(out);
    case Chapter::AncBarKento: return PrintWordModule::WrdAncBarKento(out);
    case Chapter::HyouSoil: out.NewPage(); return PrintWordModule5::DrawWordHyouSoil(out, 0);
    case Chapter::BuzaiNasi: return PrintWordModule5::DrawWordBuzaiNasiChapter(out);
    case Chapter::Weights: out.NewPage(); return WriteWeights(out, ReportKouhouType());
    case Chapter::Loads: out.NewPage(); return WriteLoads(out);
    case Chapter::Moments: out.NewPage(); return WriteMoments(out, ReportKouhouType());
    case Chapter::YokoJyuuryo: out.NewPage(); return BranchNoriWrdModule::DrawYokoJyuuryo(out);
    case Chapter::YokoMmtSdr: out.NewPage(); return BranchNoriWrdModule::DrawYokoMmtSdr(out);
    case Chapter::MmtSdrHyou: out.NewPage(); return BranchNoriWrdModule::DrawMmaxSmax(out);
    case Chapter::SideMmtSdrHyou:
      out.NewPage();
      PrintWordModule::WrdMmtSdrHyou(out);
      PrintWordModule::WrdMmaxSmax(out);
      return;
    case Chapter::Ouryoku: return PrintWordModule5::DrawWordOuryokuChapter(out);
    case Chapter::Genkai: return PrintWordModule5::DrawWordGenkaiChapter(out);
    case Chapter::RptSoil: out.NewPage(); return PrintWordModule5::DrawWordRptSoil(out);
    case Chapter::RptEasyShelf: out.NewPage(); return PrintWordModule5::DrawWordRptEasyShelf(out);
    case Chapter::SyuAncBar: out.NewPage(); return BranchNoriWrdModule::DrawSyuAncBar(out);
    case Chapter::Tugite: return PrintWordModule5::DrawWordTugiteChapter(out);
  }
}

// These bodies are empty rather than pure virtual because CPrnWrdFrameSide overrides none of them
// and must still be instantiable. If its rows named one of these chapters, the break in
// WriteChapter would still be made and nothing would follow it.
void CPrnWrdFrameOnly::WriteWeights(docout::WordPrintOut&, int16_t) const {}
void CPrnWrdFrameOnly::WriteLoads(docout::WordPrintOut&) const {}
void CPrnWrdFrameOnly::WriteMoments(docout::WordPrintOut&, int16_t) const {}

// --- case 0

void CPrnWrdFrameSide::DrawReport(int32_t& LoStartFlg, docout::WordPrintOut& out) {
  DrawCorrect();
  // The fixed 0 stands where the anchor classes pass a stage type, and the callback drops the part
  // number because WriteChapter takes none.
  chapters::Walk(frame_only_chapters::FrameSide(), report::Rendering::Word, LoStartFlg != 0, 0,
                 [&](Chapter chapter, int16_t) { WriteChapter(out, chapter); });
}

// --- the collapse cases

void CPrnWrdCollapse::WriteLoads(docout::WordPrintOut& out) const { PrintWordModule::WrdKusabiKajyuu(out); }

void CPrnWrdCollapse::DrawReport(int32_t& LoStartFlg, docout::WordPrintOut& out) {
  DrawCorrect();
  // A method that this kind of collapse does not offer ends the report here, before any chapter is
  // written. The overrides below therefore run only for offered methods.
  if (!frame_only_chapters::Offers(Kind(), ReportKouhouType())) return;
  chapters::Walk(frame_only_chapters::Rows(Kind()), report::Rendering::Word, LoStartFlg != 0, 0,
                 [&](Chapter chapter, int16_t) { WriteChapter(out, chapter); });
}

// --- case 1

void CPrnWrdArc::WriteWeights(docout::WordPrintOut& out, int16_t) const {
  // The snow pages follow the weights directly: the null test asks for no break between them.
  PrintWordModule::WrdEnkoJyuuryo(out);
  WriteSnowPages(out, nullptr);
}

// Replaces the loads writer inherited from CPrnWrdCollapse, which the other three collapse classes
// keep.
void CPrnWrdArc::WriteLoads(docout::WordPrintOut& out) const { PrintWordModule::WrdEnkoKajyuu(out); }

void CPrnWrdArc::WriteMoments(docout::WordPrintOut& out, int16_t method) const {
  // Only kKouhouFukituke gets moments and shears together; any other method that reaches this
  // point gets the moments alone.
  if (method == kKouhouFukituke) PrintWordModule::WrdEnkoMmaxSmax(out);
  else BranchNoriWrdModule::DrawEnkoMmaxOnly(out);
}

// --- case 2

void CPrnWrdKusabi::WriteWeights(docout::WordPrintOut& out, int16_t) const {
  PrintWordModule3::WrdKusabiJyuuryo2(out);
  WriteSnowPages(out, nullptr);
}

void CPrnWrdKusabi::WriteMoments(docout::WordPrintOut& out, int16_t method) const {
  const member::CollapsePages collapse = member::CollapsePagesOf(CurNoriNo, method);
  PrintWordModule3::WrdCenterKusabiMmax(out, collapse.title);
  // The number of pages decides, not their names: one page gives the moment part only, two or more
  // add the shear part after it. The title goes to the first part alone.
  if (collapse.pages.size() > 1) PrintWordModule3::WrdCenterKusabiSmax(out);
}

// --- cases 3 and 22

void CPrnWrdWedge::WriteWeights(docout::WordPrintOut& out, int16_t method) const {
  // The weight and soil-mass pages use the page opened for the chapter. In the snow list that
  // follows, any page but InsTateSouJyuuryou gets a break, so a list of one snow page and then
  // InsTateSouJyuuryou makes one break, before the snow page.
  WriteFrameAndSoilMass(out, method);
  // The snow on the vertical frames opens a page of its own.
  WriteSnowPages(out, [](const std::string& page) { return page != "InsTateSouJyuuryou"; });
}

void CPrnWrdWedge::WriteMoments(docout::WordPrintOut& out, int16_t method) const {
  if (method == kKouhouFukituke) PrintWordModule::WrdKusabiMmaxSmax(out);
  else BranchNoriWrdModule::DrawKusabiMmaxOnly(out);
}

// --- cases 10 and 23

void CPrnWrdJyoubu::WriteWeights(docout::WordPrintOut& out, int16_t method) const {
  // The break test is the reverse of the one in CPrnWrdWedge: here a single named page,
  // InsJyoubuTateYukiKouryo, starts a new page and any other page joins the current one.
  WriteFrameAndSoilMass(out, method);
  // The snow with a ratio opens a page of its own; without, it follows on.
  WriteSnowPages(out, [](const std::string& page) { return page == "InsJyoubuTateYukiKouryo"; });
}

void CPrnWrdJyoubu::WriteMoments(docout::WordPrintOut& out, int16_t method) const {
  // Shares both writers with CPrnWrdWedge, so a change to either shows up in cases 3, 22, 10 and
  // 23.
  if (method == kKouhouFukituke) PrintWordModule::WrdKusabiMmaxSmax(out);
  else BranchNoriWrdModule::DrawKusabiMmaxOnly(out);
}

/*
 * Draws the frame's weight, force and bearing pages of a Word report. The member functions decide
 * from the case which printed forms apply, and this code turns the names into registry calls or
 * into direct calls of the matching writers. WriteSpanPages, WriteUniformPages and WriteMaxima
 * each serve more than one chapter, so a change in one reaches all its callers. Settings are read
 * from the global current case as the pages are drawn, so the case must stay the same throughout a
 * report.
 */
#include "report/word/sequencers/frame_sequencers.h"

#include <string>
#include <vector>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "docout/word_print_out.h"
#include "report/member/bearing_anchor_bar.h"
#include "report/member/bearing_ground.h"
#include "report/member/forces_collapse.h"
#include "report/member/forces_moment_only.h"
#include "report/member/forces_span.h"
#include "report/member/forces_uniform.h"
#include "report/member/member_choices.h"
#include "report/member/weights_horizontal.h"
#include "report/word/frame/word_writer.h"

namespace {

using docout::WordPrintOut;

// The pages the member choices name go through their area's registry; the
// printed sequencers draw the same names, so both renderings take one
// branch.
void WriteSpanPages(WordPrintOut& out, int16_t side, int16_t part) {
  for (const std::string& page : member::SpanPagesOfCase(side, part)) {
    // The soil-crete vertical frame's moment page takes the slope part alone.
    const int32_t argument = page == "InsMmaxOnly" ? part : member::SpanPageArgument(side, part);
    WordWriter::WriteRegistered(out, page, argument);
  }
}

// The uniform-load pages after the design load: the heading, the lengths
// of the vertical frame (slope part lengthPart) and of the horizontal
// frame, the load sharing.
void WriteUniformPages(WordPrintOut& out, const std::vector<std::string>& pages, int16_t part, int16_t lengthPart) {
  // The load page is given a copy, so part keeps its value for the last page below.
  int16_t s = part;
  PrintWordModule::WrdToubunpuKajyuu(out, s);
  // DrawToubunpuPt writes InsToubunpuPt itself before it calls, so the index starts past that
  // name. For example, InsToubunpuPt, InsToubunpuPitti, InsToubunpuZennaga and a fourth name give
  // side 0 WrdToubunpuPitti and side 1 WrdToubunpuZennaga, and leave i at 3 for the registry call.
  size_t i = !pages.empty() && pages[0] == "InsToubunpuPt" ? 1 : 0;
  for (const int16_t side : {int16_t{0}, int16_t{1}}) {
    if (i >= pages.size()) return;
    const int16_t lengths = side == 0 ? lengthPart : 0;
    // Any name other than InsToubunpuPitti gets the second writer; i moves on in either case.
    if (pages[i++] == "InsToubunpuPitti") PrintWordModule::WrdToubunpuPitti(side, out, lengths);
    else PrintWordModule::WrdToubunpuZennaga(side, out, lengths);
  }
  if (i < pages.size()) WordWriter::WriteRegistered(out, pages[i], part);
}

// The single-stage and two-stage chapters both end with this page and differ in the table written
// before it.
void WriteMaxima(WordPrintOut& out) {
  if (member::MaximaPage(CurNoriNo, CurNori().DataNoriwaku().senDanmen) == "InsMmaxSmax2")
    PrintWordModule::WrdMmaxSmax2(out);
  else
    PrintWordModule::WrdMmaxSmax(out);
}

}  // namespace

namespace BranchNoriWrdModule {

void DrawYokoJyuuryo(WordPrintOut& WordPrnOut) {
  if (member::HorizontalWeightForm(KouhouType) == "InsYokoJyuuryoKani") PrintWordModule::WrdYokoJyuuryoKani(WordPrnOut);
  else PrintWordModule::WrdYokoJyuuryo(WordPrnOut);
  // 0: InsYokoYukiNasi of the horizontal frame, not per vertical member.
  WordWriter::WriteRegistered(
      WordPrnOut, member::HorizontalSnowPage(CurNori().DataJyuuryo().senYuki, CurNori().DataKajyu().YukiRitu1), 0);
  PrintWordModule::WrdYokoKajyuu1_Q(WordPrnOut);
  // The name only tells whether the page applies; the writer called is the same for any non-empty
  // name.
  if (!member::HorizontalUniformLoadPage(KouhouType).empty()) PrintWordModule::WrdYokoKajyuu2_w(WordPrnOut);
}

void DrawYokoMmtSdr(WordPrintOut& WordPrnOut) {
  for (const std::string& page : member::FrameOnlySpanPagesOfCase())
    WordWriter::WriteRegistered(WordPrnOut, page, member::kFrameOnlySpan);
}

void DrawMmaxSmax(WordPrintOut& WordPrnOut) {
  PrintWordModule::WrdMmtSdrHyou(WordPrnOut);
  WriteMaxima(WordPrnOut);
}

void DrawKusabiMmaxOnly(WordPrintOut& WordPrnOut) {
  WordPrnOut.NewPage();
  PrintWordModule::WrdKusabiMmaxOnly(WordPrnOut);
}

void DrawEnkoMmaxOnly(WordPrintOut& WordPrnOut) {
  WordPrnOut.NewPage();
  PrintWordModule::WrdEnkoMmaxOnly(WordPrnOut);
}

void DrawSyuAncBar(WordPrintOut& WordPrnOut) {
  if (member::DrawsMainAnchorBar(CurNori().DataAncBar().IsAncBar, CurNori().DataAncBar().Sendan)) PrintWordModule::WrdSyuAncBar(WordPrnOut);
}

}  // namespace BranchNoriWrdModule

namespace BranchAncWrdModule {

void DrawToubunpu(WordPrintOut& WordPrnOut, int16_t part) {
  WriteUniformPages(WordPrnOut, member::UniformPagesOfCase(part, false), part, part);
}

void DrawToubunpuPt(WordPrintOut& WordPrnOut, int16_t part) {
  PrintWordModule::WrdToubunpuPt(WordPrnOut);
  // The 0 asks for no break before the ground bearing, so it follows the page above directly. The
  // break comes after it instead, and the uniform load pages then start on a new page.
  if (CurNori().DataTeityaku().Jibanshiji == 1) {
    BranchRocboltWrdModule::DrawJibanshijiryoku(WordPrnOut, 0);
    WordPrnOut.NewPage();
  }
  // The lengths read the single slope's pitch whatever the part.
  WriteUniformPages(WordPrnOut, member::UniformPagesOfCase(0, true), part, 0);
}

void DrawMmtSdrTate(WordPrintOut& WordPrnOut, int16_t part) { WriteSpanPages(WordPrnOut, 0, part); }

void DrawMmtSdrYoko(WordPrintOut& WordPrnOut, int16_t part) { WriteSpanPages(WordPrnOut, 1, part); }

void DrawMmaxSmax(WordPrintOut& WordPrnOut) { BranchNoriWrdModule::DrawMmaxSmax(WordPrnOut); }

}  // namespace BranchAncWrdModule

namespace BranchAnc2BWrdModule {

void DrawMmaxSmax2(WordPrintOut& WordPrnOut) {
  PrintWordModule4::WrdMmtSdrHyou2(WordPrnOut);
  WriteMaxima(WordPrnOut);
}

}  // namespace BranchAnc2BWrdModule

namespace BranchRocboltWrdModule {

void DrawJibanshijiryoku(WordPrintOut& WordPrnOut, int16_t pageBreak) {
  const std::string page =
      member::GroundBearingPage(CurNori().DataTeityaku().Jibanshiji, CurNori().DataNoriwaku().SpanY);
  // Tested before the break, so that no blank page is left when the case has no bearing page.
  if (page.empty()) return;
  if (pageBreak != 0) WordPrnOut.NewPage();
  if (page == "InsJibanshijiryoku") PrintWordModule3::WrdJibanshijiryoku(WordPrnOut);
  else PrintWordModule3::WrdJibanshijiryoku2(WordPrnOut);
}

}  // namespace BranchRocboltWrdModule

/*
 * Writes the GT-frame reports for both collapse shapes through one shared switch. DrawReport asks
 * its subclass for the rows and for Arc(), then has chapters::Walk call WriteChapter for the
 * chapters. Arc picks the circular or the shoulder version of a section, and the surcharge flag of
 * the current data splits some shoulder sections further.
 */
#include "report/word/classes/gtframe_classes.h"

#include <memory>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "docout/word_print_out.h"
#include "report/chapters/gtframe_chapters.h"
#include "report/gtframe/gtframe_choices.h"
#include "report/gtframe/gtframe_texts.h"
#include "report/summary/frame_outline_tables.h"

namespace {

using docout::WordPrintOut;
namespace W6 = PrintWordModule6;

const CDataGTFrame& GT() { return CurNori().DataGTFrame(); }

int16_t IsJyousai() {
  // The record can be absent; a null pointer counts as no surcharge, so callers need no check of
  // their own.
  const CDataGTFHoukaiInf* h = GT().GETHoukaiTikei();
  return h ? h->IsJyousai : 0;
}

using gtframe_chapters::Chapter;

// A page of the GT-frame reports as the Word report writes it, with the
// page break before it where it opens a page.
void WriteChapter(WordPrintOut& out, Chapter chapter, bool arc) {
  // Read anew for each chapter, but used only by HyouKeijyou and JyuuryouShape.
  const bool jyousai = IsJyousai() != 0;
  switch (chapter) {
    case Chapter::HyouTitle: return PrintWordModule::WrdHeiyouHyouDai(out);
    case Chapter::HyouJyouken: return W6::WrdHyouJyouken(out);
    case Chapter::HyouYokoWaku: return W6::WrdHyouYokoWaku(out);
    case Chapter::HyouKekkaList: return W6::WrdHyouKekkaList(out);
    case Chapter::HyouKeijyou:
      out.NewPage();
      // Arc is tested first, so surcharge has no effect on the circular shape. With arc false, the
      // flag chooses between the two Kusabi writers.
      if (arc) return W6::WrdHyouKeijyouEnko(out);
      return jyousai ? W6::WrdHyouKeijyouKusabiJyousai(out) : W6::WrdHyouKeijyouKusabi(out);
    case Chapter::Sayou1: out.NewPage(); return W6::WrdSayou1(out);
    case Chapter::Sayou2: return arc ? W6::WrdSayou2Enko(out) : W6::WrdSayou2Kusabi(out);
    case Chapter::Sayou3: return W6::WrdSayou3(out);
    case Chapter::Sayou4Jyousai: return W6::WrdSayou4Jyousai(out);
    case Chapter::JyuuryouShape:
      out.NewPage();
      if (arc) return W6::WrdJyuuryouEnko(out);
      return jyousai ? W6::WrdJyuuryouKusabiJyousai(out) : W6::WrdJyuuryouKusabi(out);
    case Chapter::Jyuuryou: return W6::WrdJyuuryou(out);
    case Chapter::PdSyousa1: out.NewPage(); return arc ? W6::WrdPdSyousa1Enko(out) : W6::WrdPdSyousa1Kusabi(out);
    case Chapter::PdSyousa2: out.NewPage(); return arc ? W6::WrdPdSyousa2Enko(out) : W6::WrdPdSyousa2Kusabi(out);
    case Chapter::PdSyousa3: out.NewPage(); return arc ? W6::WrdPdSyousa3Enko(out) : W6::WrdPdSyousa3Kusabi(out);
    case Chapter::PdSyousa4Minus: return W6::WrdPdSyousa4Minus(out);
    case Chapter::WakuSayouKajyu:
      out.NewPage();
      return arc ? W6::WrdWakuSayouKajyuuEnko(out) : W6::WrdWakuSayouKajyuuKusabi(out);
    case Chapter::GTHippari1: out.NewPage(); return W6::WrdGTHippari1(out);
    // No break here, unlike GTHippari1 and GTHippari1Model around it: the shape goes on the page
    // already open.
    case Chapter::GTHippari1Shape: return arc ? W6::WrdGTHippari1Enko(out) : W6::WrdGTHippari1Kusabi(out);
    case Chapter::GTHippari1Model: out.NewPage(); return W6::WrdGTHippari1Model(out);
    case Chapter::GTHippari2: return W6::WrdGTHippari2(out);
    case Chapter::GTHippari2Enko: out.NewPage(); return W6::WrdGTHippari2Enko(out);
    case Chapter::GTMasatu: out.NewPage(); return W6::WrdGTMasatu(out);
  }
}

}  // namespace

void CPrnWrdGTFrameBase::DrawReport(int32_t& LoStartFlg, WordPrintOut& out) {
  DrawCorrect();
  const bool arc = Arc();
  // Only a flag of exactly 1 is passed as true; the anchor, frame-only and rock-bolt reports
  // accept any nonzero value.
  chapters::Walk(Chapters(), report::Rendering::Word, LoStartFlg == 1, 0,
                 [&out, arc](Chapter chapter, int16_t) { WriteChapter(out, chapter, arc); });
}

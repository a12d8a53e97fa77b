#include "report/word/classes/gtframe_classes.h"

#include <memory>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "docout/word_print_out.h"
#include "report/gtframe/gtframe_choices.h"
#include "report/gtframe/gtframe_texts.h"
#include "report/summary/frame_outline_tables.h"

namespace {

using docout::WordPrintOut;
namespace W6 = PrintWordModule6;

const CDataGTFrame& GT() { return CurNori().DataGTFrame(); }

int16_t IsJyousai() {
  const CDataGTFHoukaiInf* h = GT().GETHoukaiTikei();
  return h ? h->IsJyousai : 0;
}

// The chosen candidate's lw below 0 m adds the note to the anchorage page.
bool MinusNote() {
  const CDataGTFKekkaItem* k = GT().GETKekkaItem();
  return k && !k->lw.IsNull() && gtframe::ShowsMinusNote(k->lw.M());
}

// Steps 9, 10 and 12, with the arc's vertical members (step 11) between.
void WriteChecks(WordPrintOut& out, bool arc) {
  out.NewPage();
  W6::WrdGTHippari1(out);
  if (arc) W6::WrdGTHippari1Enko(out);
  else W6::WrdGTHippari1Kusabi(out);
  out.NewPage();
  W6::WrdGTHippari1Model(out);
  W6::WrdGTHippari2(out);
  if (arc) {
    out.NewPage();
    W6::WrdGTHippari2Enko(out);
  }
  out.NewPage();
  W6::WrdGTMasatu(out);
}

}  // namespace

void CPrnWrdGTFrameEnko::DrawReport(int32_t& LoStartFlg, WordPrintOut& out) {
  DrawCorrect();
  PrintWordModule::WrdHeiyouHyouDai(out);
  W6::WrdHyouJyouken(out);
  W6::WrdHyouKekkaList(out);
  out.NewPage();
  W6::WrdHyouKeijyouEnko(out);
  if (LoStartFlg != 1) return;
  out.NewPage();
  W6::WrdSayou1(out);
  W6::WrdSayou2Enko(out);
  W6::WrdSayou3(out);
  out.NewPage();
  W6::WrdJyuuryouEnko(out);
  W6::WrdJyuuryou(out);
  out.NewPage();
  W6::WrdPdSyousa1Enko(out);
  out.NewPage();
  W6::WrdPdSyousa2Enko(out);
  out.NewPage();
  W6::WrdPdSyousa3Enko(out);
  if (MinusNote()) W6::WrdPdSyousa4Minus(out);
  out.NewPage();
  W6::WrdWakuSayouKajyuuEnko(out);
  WriteChecks(out, true);
}

void CPrnWrdGTFrameKusabi::DrawReport(int32_t& LoStartFlg, WordPrintOut& out) {
  DrawCorrect();
  const CDataGTFHaiti& haiti = GT().DataHaiti();
  const int16_t jyousai = IsJyousai();
  PrintWordModule::WrdHeiyouHyouDai(out);
  W6::WrdHyouJyouken(out);
  if (gtframe::ShowsYokoWaku(haiti.CalcPaternType, haiti.YokoSpanType)) W6::WrdHyouYokoWaku(out);
  W6::WrdHyouKekkaList(out);
  out.NewPage();
  if (jyousai != 0) W6::WrdHyouKeijyouKusabiJyousai(out);
  else W6::WrdHyouKeijyouKusabi(out);
  if (LoStartFlg != 1) return;
  out.NewPage();
  W6::WrdSayou1(out);
  W6::WrdSayou2Kusabi(out);
  W6::WrdSayou3(out);
  if (gtframe::ShowsSurcharge(jyousai)) W6::WrdSayou4Jyousai(out);
  out.NewPage();
  if (jyousai != 0) W6::WrdJyuuryouKusabiJyousai(out);
  else W6::WrdJyuuryouKusabi(out);
  W6::WrdJyuuryou(out);
  out.NewPage();
  W6::WrdPdSyousa1Kusabi(out);
  out.NewPage();
  W6::WrdPdSyousa2Kusabi(out);
  out.NewPage();
  W6::WrdPdSyousa3Kusabi(out);
  if (MinusNote()) W6::WrdPdSyousa4Minus(out);
  out.NewPage();
  W6::WrdWakuSayouKajyuuKusabi(out);
  WriteChecks(out, false);
}

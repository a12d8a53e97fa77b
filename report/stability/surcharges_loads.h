// The close of the sub-section のり面の上載荷重: the weight per horizontal
// span as the sum of the loads considered, that weight per unit width, and
// the load on the berm. One text builder per section for both renderings,
// each taking the slope part (the berm of the upper-slope cases reads
// none).
#pragma once

#include <cstdint>

#include "report/sections/section_texts.h"
#include "report/stability/surcharges_texts.h"

namespace docout {
class WordPrintOut;
}

namespace surcharges {

// W1 (W3) without a snow page above: the terms the switches and the snow
// ratio count, Ws alone when neither frame nor infill counts.
report::SectionTexts WakuJyuuryouTotalTexts(Rendering rendering, int16_t slopePart);
// W1' ＝ W1 / lx (W3' ＝ W3 / lx2).
report::SectionTexts WakuJyuuryouW1DashTexts(Rendering rendering, int16_t slopePart);
// W2' (W4') with the full snow on the berm: B1 or B2 in the wedge cases,
// L2 otherwise. Word: the item with full-width brackets.
report::SectionTexts WakuJyuuryoKodanTexts(Rendering rendering, int16_t slopePart);
// W2' of the upper-slope cases, the snow at the berm gradient's share.
// Word: every number without alignment, the per cent as its plain text.
report::SectionTexts HeiyouJyoubuKodanTexts(Rendering rendering);
// The berm without snow: W2' (W4') ＝ 0.00.
report::SectionTexts WakuJyuuryoKodan0Texts(Rendering rendering, int16_t slopePart);

}  // namespace surcharges

namespace PrintModule2 {
void PrnAnchorBWakuJyuuryouTotal(int16_t& slopePart);
void PrnAnchorBWakuJyuuryouW1Dash(int16_t& slopePart);
void PrnAnchorBWakuJyuuryoKodan(int16_t& slopePart);
void PrnHeiyouJyoubuKodan(int16_t& slopePart);
void PrnAnchorBWakuJyuuryoKodan0(int16_t& slopePart);
}  // namespace PrintModule2

namespace PrintWordModule2 {
void WrdAnchorBWakuJyuuryoTotal(docout::WordPrintOut& WordPrnOut, int16_t& slopePart);
void WrdAnchorBWakuJyuuryouW1Dash(docout::WordPrintOut& WordPrnOut, int16_t& slopePart);
void WrdAnchorBWakuJyuuryoKodan(docout::WordPrintOut& WordPrnOut, int16_t& slopePart);
void WrdHeiyouJyoubuKodan(docout::WordPrintOut& WordPrnOut, int16_t& slopePart);
void WrdAnchorBWakuJyuuryoKodan0(docout::WordPrintOut& WordPrnOut, int16_t& slopePart);
}  // namespace PrintWordModule2

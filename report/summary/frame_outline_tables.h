// The site block and the frame outline of the frame-only cases: one text
// builder per table for both renderings, and the printed fillers and Word
// writers of the report modules.
#pragma once

#include "report/sections/section_texts.h"
#include "report/summary/summary_texts.h"

namespace docout {
class WordPrintOut;
}

namespace summary {

// 地区名, 測線名, 備考 as stored.
report::SectionTexts HeiyouHyouDaiTexts(Rendering rendering);
// The outline of the frame-only cases (InsHyouFrame, and the top of
// InsHoukaiHyou): the first layout, ly to three places before the point;
// lx 0 prints the dash, Word writes it.
report::SectionTexts HyouFrameTexts(Rendering rendering);
// The RT frame's two span lengths; printed the dash for no vertical span
// and for lx 0, Word the numbers.
report::SectionTexts HyouFrameRTTexts(Rendering rendering);
// The allowable-stress conditions of the frame-only cases: the site, the
// outline of InsHyouFrame, the sections, the unit weights (the frame's
// always, the moving soil's but in case 0) with their names in full-width
// brackets, the material and the stresses. Word: lx 0 written, the
// material as stored.
report::SectionTexts HoukaiHyouTexts(Rendering rendering);

}  // namespace summary

namespace PrintModule {
void PrnHeiyouHyouDai();
void PrnHyouFrame();
void PrnHyouFrameRT();
void PrnHoukaiHyou();
}  // namespace PrintModule

namespace PrintWordModule {
void WrdHeiyouHyouDai(docout::WordPrintOut& WordPrnOut);
void WrdHyouFrame(docout::WordPrintOut& WordPrnOut);
void WrdHyouFrameRT(docout::WordPrintOut& WordPrnOut);
void WrdHoukaiHyou(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule

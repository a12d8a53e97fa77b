// The frame outline with the bolt or anchor layout of the combined cases,
// per slope part: the limit-state outlines InsHyouAnc, InsHyouRock and
// InsHyouRockRT, and the allowable-stress conditions tables InsHeiyouHyou2
// and InsHeiyouHyou with the sections, unit weights and stresses below.
// One text builder per table for both renderings, and the printed fillers
// and Word writers of the report modules.
#pragma once

#include <cstdint>

#include "report/sections/section_texts.h"
#include "report/summary/summary_texts.h"

namespace docout {
class WordPrintOut;
}

namespace summary {

// Word's differences: the horizontal span count aligned to 3 (but in
// InsHeiyouHyou), the single slope's heading "計　算　条　件", the frame
// material as stored.
report::SectionTexts HyouAncTexts(Rendering rendering, int16_t slopePart);
report::SectionTexts HyouRockTexts(Rendering rendering, int16_t slopePart);
// RT frames have no overhangs (the dash always) and no shoulder and toe.
report::SectionTexts HyouRockRTTexts(Rendering rendering, int16_t slopePart);
report::SectionTexts HeiyouHyou2Texts(Rendering rendering, int16_t slopePart);
// Cases 15 and 16: the site above, the single slope, no moving soil mass.
report::SectionTexts HeiyouHyouTexts(Rendering rendering);

// The count captions of the layout column by case kind: "ロックボルト数",
// "アンカー数", or "" (the form keeps its own) for another kind.
const char* LayoutCountCaption(int16_t caseKind);

}  // namespace summary

namespace PrintModule {
void PrnHyouAnc(int16_t slopePart);
void PrnHyouRock(int16_t slopePart);
void PrnHyouRockRT(int16_t slopePart);
void PrnHeiyouHyou2(int16_t slopePart);
void PrnHeiyouHyou();
}  // namespace PrintModule

namespace PrintWordModule {
void WrdHyouAnc(docout::WordPrintOut& WordPrnOut, int16_t slopePart);
void WrdHyouRock(docout::WordPrintOut& WordPrnOut, int16_t slopePart);
void WrdHyouRockRT(docout::WordPrintOut& WordPrnOut, int16_t slopePart);
void WrdHeiyouHyou2(docout::WordPrintOut& WordPrnOut, int16_t slopePart);
void WrdHeiyouHyou(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule

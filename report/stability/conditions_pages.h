// The calculation conditions of the stability chapter: the geology
// constants, the stability formula and the two safety factors. One text
// builder per section for both renderings (no text differs), and the
// printed fillers and Word writers with the names of the report modules.
#pragma once

#include "report/sections/section_texts.h"

namespace docout {
class WordPrintOut;
}

namespace stability {

// The chapter 斜面安定計算, its section 計算条件 and sub-section 地質定数.
report::SectionTexts GanmaTitleTexts();
// γt as entered ([2.1 /1]).
report::SectionTexts GanmaExceptTexts();
// C ([3.1 /1]) and tanφ ([1.5]) back-calculated from the present terrain.
report::SectionTexts NenDifferTexts();
// C and tanφ given, then the sub-section 安定計算式.
report::SectionTexts NenOFFTexts();
// The section 各種安全率の考え方, the sub-section 現状の安全率 and Fs ([1.2]).
report::SectionTexts FsTexts();
// The sub-section 計画安全率 and PFs ([1.2]); the section heading unless the
// present factor's page made it (senFs 1), the label empty then.
report::SectionTexts PFsTexts();

}  // namespace stability

namespace PrintModule2 {
void PrnAnchorBGanmaTitle();
void PrnAnchorBGanmaExcept();
void PrnAnchorBNenDiffer();
void PrnAnchorBNenOFF();
void PrnAnchorBFs();
void PrnAnchorBPFs();
}  // namespace PrintModule2

namespace PrintWordModule2 {
void WrdAnchorBGanmaTitle(docout::WordPrintOut& WordPrnOut);
void WrdAnchorBGanmaNomal(docout::WordPrintOut& WordPrnOut);
void WrdAnchorBGanmaExcept(docout::WordPrintOut& WordPrnOut);
void WrdAnchorBNenSame(docout::WordPrintOut& WordPrnOut);
void WrdAnchorBNenDiffer(docout::WordPrintOut& WordPrnOut);
void WrdAnchorBNenOFF(docout::WordPrintOut& WordPrnOut);
void WrdAnchorBFs(docout::WordPrintOut& WordPrnOut);
void WrdAnchorBPFs(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule2

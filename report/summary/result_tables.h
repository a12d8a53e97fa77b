// The allowable-stress result tables below the conditions table: the
// maximum section forces and the member results of the chosen bars, one
// text builder per table for both renderings, and the printed fillers and
// Word writers of the report modules.
#pragma once

#include <cstdint>

#include "report/sections/section_texts.h"
#include "report/summary/summary_texts.h"

namespace docout {
class WordPrintOut;
}

namespace summary {

inline constexpr uint32_t kRed = 255;
inline constexpr uint32_t kGreen = 32768;

// Mmax and Smax of the governing frame (case 0: of the horizontal frame).
report::SectionTexts OryuokuDokeiTexts(Rendering rendering);
// Of the vertical and of the horizontal frame.
report::SectionTexts OryuokuIkeiTexts(Rendering rendering);
// The governing member line: case 0 the horizontal one under " 横", else
// the vertical one under "縦横".
report::SectionTexts KekkaHyouDokeiTexts(Rendering rendering);
// The vertical and the horizontal member line.
report::SectionTexts KekkaHyouIkeiTexts(Rendering rendering);

// The pair of result tables: the Ikei tables for separate sections
// (senDanmen exactly 1) outside case 0, else the Dokei tables.
bool ResultsIkei(int16_t caseNo, int16_t senDanmen);

}  // namespace summary

namespace PrintModule {
void PrnOryuokuDokei();
void PrnOryuokuIkei();
void PrnKekkaHyouDokei();
void PrnKekkaHyouIkei();
}  // namespace PrintModule

namespace PrintWordModule {
void WrdOryuokuIkei(docout::WordPrintOut& WordPrnOut);
void WrdOryuokuDokei(docout::WordPrintOut& WordPrnOut);
void WrdKekkaHyouIkei(docout::WordPrintOut& WordPrnOut);
void WrdKekkaHyouDokei(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule

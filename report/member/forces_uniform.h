// The uniform-load chapter of the rock-bolt and anchor cases: the design
// load Pt of one bolt or anchor, the frame lengths that share it and the
// uniform loads of the four load-sharing models. One text builder per
// section for both renderings; the printed fillers and Word writers with
// the names of the report modules.
//
// Slope part: 0 single slope, 1 lower, 2 upper (the upper slope's own
// lengths, counts and loads). Side: 0 vertical frame, 1 horizontal.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "report/member/member_texts.h"
#include "report/sections/section_texts.h"

namespace docout {
class WordPrintOut;
}

namespace member {

// The chapter ロックボルトの設計荷重 / アンカーの設計荷重 with Pt. Word: Pt
// [4.1] where the page aligns it to 1. Empty outside the rock-bolt and
// anchor cases: no heading is counted.
report::SectionTexts ToubunpuPtTexts(Rendering rendering);
// The length over the whole frame (InsToubunpuZennaga) or the pitch
// (InsToubunpuPitti) of a side. Printed, a side other than 0 or 1 sets
// nothing; Word takes any side but 0 as the horizontal one.
report::SectionTexts ToubunpuZennagaTexts(Rendering rendering, int16_t side, int16_t part);
report::SectionTexts ToubunpuPittiTexts(Rendering rendering, int16_t side, int16_t part);
// The head of the chapter: its title by slope part, 荷重の負担 and the
// beam-model sentences (rock bolt or anchor; the overhang not considered).
// Printed it stands on each load-sharing page; Word writes it once as
// WrdToubunpuKajyuu.
report::SectionTexts ToubunpuKajyuuTexts(Rendering rendering, int16_t part);
// The four load-sharing models. The printed pages open with the head
// under their own label names. Word: "μ ・ Pt" where the page has
// "μ・ Pt", and on Line Pt [4.1] where the page aligns it to 1.
report::SectionTexts ToubunpuCrossTexts(Rendering rendering, int16_t part);
report::SectionTexts ToubunpuCrossBTexts(Rendering rendering, int16_t part);
report::SectionTexts ToubunpuLineTexts(Rendering rendering, int16_t part);
report::SectionTexts ToubunpuLineHalfTexts(Rendering rendering, int16_t part);

// The length page of a side as the harness fills it: the named form with
// the side's texts, whatever the choice would be.
void FillToubunpuLength(const char* section, int16_t side, int16_t part);

// The uniform-load pages of a slope part of the current case in reading
// order: InsToubunpuPt where the chapter begins with the design load, the
// vertical and the horizontal length page, the load-sharing page (none
// outside the four models).
std::vector<std::string> UniformPagesOfCase(int16_t part, bool withDesignLoad);

// The harness's registrations of the member-force sections.
void RegisterForceSections();

}  // namespace member

namespace PrintModule {
void PrnToubunpuPt();
// Fills the length page the side's choice names (InsToubunpuZennaga or
// InsToubunpuPitti).
void PrnToubunpuZennaga(int16_t side, int16_t part);
void PrnToubunpuCross(int16_t part);
void PrnToubunpuCrossB(int16_t part);
void PrnToubunpuLine(int16_t part);
void PrnToubunpuLineHalf(int16_t part);
}  // namespace PrintModule

namespace PrintWordModule {
void WrdToubunpuPt(docout::WordPrintOut& WordPrnOut);
void WrdToubunpuKajyuu(docout::WordPrintOut& WordPrnOut, int16_t& s);
void WrdToubunpuPitti(int16_t side, docout::WordPrintOut& WordPrnOut, int16_t s);
void WrdToubunpuZennaga(int16_t side, docout::WordPrintOut& WordPrnOut, int16_t s);
void WrdToubunpuCross(docout::WordPrintOut& WordPrnOut, int16_t& s);
void WrdToubunpuCrossB(docout::WordPrintOut& WordPrnOut, int16_t& s);
void WrdToubunpuLine(docout::WordPrintOut& WordPrnOut, int16_t& s);
void WrdToubunpuLineHalf(docout::WordPrintOut& WordPrnOut, int16_t& s);
}  // namespace PrintWordModule

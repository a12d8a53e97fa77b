// The lap-joint chapter 鉄筋の重ね継手: the allowable-stress page or the
// limit-state pages of each frame side, one text builder per section for
// both renderings, the printed fillers and the Word writers on top.
//
// aWakuSideType: 0 vertical frame, 1 horizontal frame, 2 both.
#pragma once

#include <cstdint>
#include <string>

#include "report/member/member_texts.h"
#include "report/sections/section_texts.h"

struct SeqArgs;

namespace report {
class Form;
}

namespace member {

// The heading of a side's first page: the chapter's number, ".1" for the
// vertical frame or both, ".2" for the horizontal frame, and the side word.
std::string TugiteHeading(int32_t side);

report::SectionTexts TugiteS00Texts();
report::SectionTexts TugiteOuryokuTexts(Rendering rendering, int32_t side);
report::SectionTexts TugiteSeinou1Texts(int32_t side);
report::SectionTexts TugiteSeinou1_2Texts(int32_t side);
report::SectionTexts TugiteSeinou1_3Texts(int32_t side);
report::SectionTexts TugiteSeinou2Texts(int32_t side);
report::SectionTexts TugiteSeinou3Texts(int32_t side);
// InsTugiteSeinou4 (stirrups) or InsTugiteSeinou5.
report::SectionTexts TugiteSeinou4Texts(int32_t side, bool stirrups);
report::SectionTexts TugiteSeinou6Texts(int32_t side);

void RegisterTugiteSections();

}  // namespace member

namespace PrintModule5 {

// The chapter at Left and Top: the allowable-stress version when the
// report's design method is allowable stress, else the limit-state one.
void DrawTugiteChapter(SeqArgs& a);
void DrawTugiteOuryoku(SeqArgs& a);
void DrawTugiteSeinou(SeqArgs& a);

// Each returns its filled form.
report::Form* PrnS00Tugite();
report::Form* PrnTugiteOuryoku(int32_t aWakuSideType);
report::Form* PrnTugiteSeinou1(int32_t aWakuSideType);
report::Form* PrnTugiteSeinou1_2(int32_t aWakuSideType);
report::Form* PrnTugiteSeinou1_3(int32_t aWakuSideType);
report::Form* PrnTugiteSeinou2(int32_t aWakuSideType);
report::Form* PrnTugiteSeinou3(int32_t aWakuSideType);
// InsTugiteSeinou4 with stirrups, else InsTugiteSeinou5.
report::Form* PrnTugiteSeinou4(int32_t aWakuSideType);
report::Form* PrnTugiteSeinou6(int32_t aWakuSideType);

}  // namespace PrintModule5

namespace docout {
class WordPrintOut;
}

namespace PrintWordModule5 {

void DrawWordTugiteChapter(docout::WordPrintOut& WordPrnOut);
void DrawWordTugiteOuryoku(docout::WordPrintOut& WordPrnOut);
void DrawWordTugiteSeinou(docout::WordPrintOut& WordPrnOut);

void WrdTugiteOuryoku(docout::WordPrintOut& WordPrnOut, int32_t aWakuSideType);
void WrdTugiteSeinou1(docout::WordPrintOut& WordPrnOut, int32_t aWakuSideType);
void WrdTugiteSeinou1_2(docout::WordPrintOut& WordPrnOut, int32_t aWakuSideType);
void WrdTugiteSeinou1_3(docout::WordPrintOut& WordPrnOut, int32_t aWakuSideType);
void WrdTugiteSeinou2(docout::WordPrintOut& WordPrnOut, int32_t aWakuSideType);
void WrdTugiteSeinou3(docout::WordPrintOut& WordPrnOut, int32_t aWakuSideType);
// WrdTugiteSeinou4.doc with stirrups, else WrdTugiteSeinou5.doc.
void WrdTugiteSeinou4(docout::WordPrintOut& WordPrnOut, int32_t aWakuSideType);
void WrdTugiteSeinou6(docout::WordPrintOut& WordPrnOut, int32_t aWakuSideType);

}  // namespace PrintWordModule5

// The limit-state chapter 限界状態設計: the chapter and side sequences of
// both renderings, one text builder per section, the printed fillers and
// the Word writers on top.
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

// The builders, by section (the variant's own template chosen by the
// caller; their slots are shared by the variants of one section).
report::SectionTexts GenkaiS00Texts();
report::SectionTexts GenkaiS01_1Texts(Rendering rendering, int32_t side);
report::SectionTexts GenkaiS01_2_1Texts();
report::SectionTexts GenkaiS01_2Texts(Rendering rendering, int32_t side);
report::SectionTexts GenkaiS01_3Texts(Rendering rendering, int32_t side);
report::SectionTexts GenkaiS01_3_1Texts(int32_t side);
report::SectionTexts GenkaiS02Texts(Rendering rendering, bool serviceability);
report::SectionTexts GenkaiS03Texts(Rendering rendering, int32_t side, bool serviceability, bool shears);
report::SectionTexts GenkaiS04Texts(Rendering rendering, int32_t side);
report::SectionTexts GenkaiS05Texts(Rendering rendering, int32_t side);
report::SectionTexts GenkaiS05OkTexts(Rendering rendering, int32_t side);
// The shear check (ultimate limit state).
report::SectionTexts GenkaiS06Texts(Rendering rendering, int32_t side);
report::SectionTexts GenkaiS07_1Texts(Rendering rendering, int32_t side);  // with stirrups
report::SectionTexts GenkaiS07_2Texts(int32_t side);
report::SectionTexts GenkaiS08_1Texts(Rendering rendering, int32_t side);  // with stirrups
report::SectionTexts GenkaiS08OkTexts(Rendering rendering, int32_t side);
// The crack checks of the ground-anchor cases (serviceability).
report::SectionTexts GenkaiS09Texts(Rendering rendering, int32_t side);
report::SectionTexts GenkaiS10Texts(Rendering rendering, int32_t side);
report::SectionTexts GenkaiS11Texts(Rendering rendering, int32_t side);
report::SectionTexts GenkaiS11VHanteiTexts(int32_t side);
report::SectionTexts GenkaiS11TrueTexts(Rendering rendering, int32_t side);

// The stress-block figure of the bending capacity: the RT frame's own.
std::string GenkaiBendingFigure(int16_t kouhouType);

void RegisterGenkaiSections();

}  // namespace member

namespace PrintModule5 {

// The chapter at Left and Top: one side, or the vertical and then the
// horizontal frame on a new page when their sections differ.
void DrawGenkaiChapter(SeqArgs& a);
// The pages of one side, its first form at top.
void DrawGenkaiSide(SeqArgs& a, int16_t top, int32_t aWakuSideType);

// Each returns its filled form (nullptr: none to draw); the out heights in
// template twips.
report::Form* PrnS00();
report::Form* PrnS01_1(int32_t aWakuSideType, int32_t& height);
report::Form* PrnS01_2_1();
report::Form* PrnS01_2(int32_t aWakuSideType);
report::Form* PrnS01_3(int32_t aWakuSideType);
report::Form* PrnS01_3_1(int32_t aWakuSideType);
report::Form* PrnS02(int32_t aWakuSideType, int32_t& height);
report::Form* PrnS03(int32_t aWakuSideType);
report::Form* PrnS04(int32_t aWakuSideType);
report::Form* PrnS05(int32_t aWakuSideType);
report::Form* PrnS05_OK(int32_t aWakuSideType);
report::Form* PrnS06(int32_t aWakuSideType);
report::Form* PrnS07_1(int32_t aWakuSideType, int32_t& height);  // height set only without stirrups
report::Form* PrnS07_2(int32_t aWakuSideType);
report::Form* PrnS08_1(int32_t aWakuSideType, int32_t& height);
report::Form* PrnS08_OK(int32_t aWakuSideType);
report::Form* PrnS09(int32_t aWakuSideType);
report::Form* PrnS10(int32_t aWakuSideType);
report::Form* PrnS11(int32_t aWakuSideType);
report::Form* PrnS11_VHantei(int32_t aWakuSideType);
report::Form* PrnS11_True(int32_t aWakuSideType);

}  // namespace PrintModule5

namespace docout {
class WordPrintOut;
}

namespace PrintWordModule5 {

void DrawWordGenkaiChapter(docout::WordPrintOut& WordPrnOut);
void DrawWordGenkaiSide(docout::WordPrintOut& WordPrnOut, int32_t aWakuSideType);

void WrdS01_1(docout::WordPrintOut& WordPrnOut, int32_t aWakuSideType);
void WrdS01_2_1(docout::WordPrintOut& WordPrnOut);
void WrdS01_2(docout::WordPrintOut& WordPrnOut, int32_t aWakuSideType);
void WrdS01_3(docout::WordPrintOut& WordPrnOut, int32_t aWakuSideType);
void WrdS01_3_1(docout::WordPrintOut& WordPrnOut, int32_t aWakuSideType);
void WrdS02(docout::WordPrintOut& WordPrnOut, int32_t aWakuSideType);
void WrdS03(docout::WordPrintOut& WordPrnOut, int32_t aWakuSideType);
void WrdS04(docout::WordPrintOut& WordPrnOut, int32_t aWakuSideType);
void WrdS05(docout::WordPrintOut& WordPrnOut, int32_t aWakuSideType);
// The concrete's and the stirrups' shear capacity, a page break after the
// latter with stirrups.
void WrdS06(docout::WordPrintOut& WordPrnOut, int32_t aWakuSideType);
// Their sum, the web check and the safety check.
void WrdS07_2(docout::WordPrintOut& WordPrnOut, int32_t aWakuSideType);
void WrdS09(docout::WordPrintOut& WordPrnOut, int32_t aWakuSideType);
void WrdS10(docout::WordPrintOut& WordPrnOut, int32_t aWakuSideType);
// The serviceability shear capacity, the verdict and what it asks for.
void WrdS11(docout::WordPrintOut& WordPrnOut, int32_t aWakuSideType);

}  // namespace PrintWordModule5

// The span and overhang pages of the moment and shear chapters: the
// continuous member (InsMmtSdrSupan), one span with equal (InsMmtSdrOne)
// or unequal overhangs (InsMmtSdrOneHari), and the overhang as a
// cantilever (InsMmtSdrNasi, InsMmtSdrHari with the shear fraction), for
// the vertical and horizontal frame of the rock-bolt and anchor cases and
// the horizontal frame of the frame-only cases.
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

// What a page of a member reads: the slope part's own layout, loads and
// forces (part 2 the second layout's), or the frame's own for the
// frame-only horizontal frame.
struct MemberLayout {
  bool filled = true;  // printed: false for a side other than 0 or 1
  bool horizontal = false;
  bool frameOnly = false;
  int16_t part = 0;
  int16_t count = 0;  // supports of a bolt layout; SpanX for the frame only
  double span = 0, e1 = 0, e2 = 0;
  std::string spanSymbol, symbol1, symbol2;  // "py", "pc1", "pd1"; "x", "a", "b"
  double w = 0, m1 = 0, s1 = 0, m2 = 0, s2 = 0, x = 0;
  bool overhang = false;  // an end length past half the member width
};
// Printed, a side other than 0 or 1 fills nothing; Word takes any side
// but 0 as the horizontal frame.
MemberLayout BoltLayout(Rendering rendering, int16_t side, int16_t part);
MemberLayout FrameOnlyLayout();

// The chapter title of a member's forces. The full-width brackets of the
// vertical frame's single slope are Word's on the continuous member only.
std::string ForcesChapterTitle(bool horizontal, int16_t part, bool fullWidth);

// Builders. Word differs only in WrdMmtSdrSupan's "（縦枠）".
report::SectionTexts MmtSdrSupanTexts(Rendering rendering, const MemberLayout& l);
report::SectionTexts MmtSdrOneTexts(Rendering rendering, const MemberLayout& l);
report::SectionTexts MmtSdrOneHariTexts(Rendering rendering, const MemberLayout& l);
report::SectionTexts MmtSdrOverhangTexts(Rendering rendering, const MemberLayout& l, bool shearFraction);

// The span pages of a side and slope part of the current case in their
// order (span page, then the overhang page), as both sequencers draw them.
std::vector<std::string> SpanPagesOfCase(int16_t side, int16_t part);
// The same for the frame-only horizontal frame.
std::vector<std::string> FrameOnlySpanPagesOfCase();
// The argument the span pages' registry entries take: 10 × side + slope
// part, or kFrameOnlySpan for the frame-only horizontal frame.
int32_t SpanPageArgument(int16_t side, int16_t part);
inline constexpr int32_t kFrameOnlySpan = -1;

// The harness's registrations of the span and overhang pages.
void RegisterSpanSections();

}  // namespace member

namespace PrintModule {
void PrnMmtSdrSupan(int16_t WakuSideType, int16_t DanFlag);
void PrnMmtSdrOne(int16_t WakuSideType, int16_t DanFlag);
void PrnMmtSdrOneHari(int16_t WakuSideType, int16_t DanFlag);
void PrnMmtSdrNasi(int16_t WakuSideType, int16_t DanFlag);
void PrnMmtSdrHari(int16_t WakuSideType, int16_t DanFlag);
void PrnMmtSdrSupanYoko();
void PrnMmtSdrOneYoko();
void PrnMmtSdrOneHariYoko();
void PrnMmtSdrNasiYoko();
void PrnMmtSdrHariYoko();
}  // namespace PrintModule

namespace PrintWordModule {
void WrdMmtSdrSupan(int16_t member, docout::WordPrintOut& WordPrnOut, int16_t s);
void WrdMmtSdrOne(int16_t member, docout::WordPrintOut& WordPrnOut, int16_t s);
void WrdMmtSdrOneHari(int16_t member, docout::WordPrintOut& WordPrnOut, int16_t s);
void WrdMmtSdrHari(int16_t member, docout::WordPrintOut& WordPrnOut, int16_t s);
void WrdMmtSdrNasi(int16_t member, docout::WordPrintOut& WordPrnOut, int16_t& s);
void WrdMmtSdrSupanYoko(docout::WordPrintOut& WordPrnOut);
void WrdMmtSdrOneYoko(docout::WordPrintOut& WordPrnOut);
void WrdMmtSdrOneHariYoko(docout::WordPrintOut& WordPrnOut);
void WrdMmtSdrHariYoko(docout::WordPrintOut& WordPrnOut);
void WrdMmtSdrNasiYoko(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule

// The allowable-stress member checks of one frame side (応力の検討): the
// member section and rebar ratio, the stresses of the bars and the frame
// material, shear and bond, and the stirrups. One text builder per section
// for both renderings, the printed fillers and Word writers, and the
// chapter with its page procedures in both renderings.
#pragma once

#include <cstdint>
#include <string>

#include "report/member/member_texts.h"
#include "report/sections/section_texts.h"

class CDataKekkaLine;
struct SeqArgs;

namespace docout {
class WordPrintOut;
}

namespace member {

// What a section shows for the frame side: side 1 the horizontal frame
// ("x"); side 0 the vertical frame ("y") when the sections differ or in
// case 0, else both frames in one section (no subscript, the larger
// moment and shear of both, the vertical member line).
struct CheckSide {
  std::string subscript;
  std::string title;  // "応力の検討(縦枠)"
  double b, h, d;
  double Mmax, Smax;
  const CDataKekkaLine* line;
  bool oneSection;
};
CheckSide SideOf(int16_t side);

// A check judged on its printed texts: fails when the allowable reads
// smaller than the stress (equal passes); no verdict when either text is
// blank, a result without value being no pass.
enum class Verdict { None, Pass, Fail };
Verdict Judge(const std::string& stress, const std::string& allowable);

// The shear check of the side as both shear sections judge it.
Verdict ShearVerdict(int16_t side);

report::SectionTexts BuzaiDanmenTexts(Rendering rendering, int16_t side);
report::SectionTexts TekkinHiTexts(Rendering rendering, int16_t side);
report::SectionTexts OrkHippariTexts(Rendering rendering, int16_t side);
report::SectionTexts OrkAssyukuTexts(Rendering rendering, int16_t side);
// Printed: the verdict in red, or green with "(OK)" and "※" when the
// line's stirrup spacings take the shear; LblStarlap(0) the note that
// stirrups are needed. Word: no colours, and that note is the section
// WrdOrkSendanComment its writer adds.
report::SectionTexts OrkSendanTexts(Rendering rendering, int16_t side);
// Over b j d. Printed b of side 1 and of one section is the plain number
// aligned to 4; Word [4.0].
report::SectionTexts OrkSendanXTexts(Rendering rendering, int16_t side);
report::SectionTexts OrkFutyakuTexts(Rendering rendering, int16_t side);
report::SectionTexts OrkFutyakuStarTexts(Rendering rendering, int16_t side);
report::SectionTexts OrkStarLapTexts(Rendering rendering, int16_t side);
// The required area rounded up to .00, "ERR" when σsa·d·j is 0.
report::SectionTexts OrkStarLapTekkinRyoTexts(Rendering rendering, int16_t side);

// The harness's registrations of these sections (by frame side) and of
// the chapter.
void RegisterAllowableChecks();

}  // namespace member

namespace PrintModule {
void PrnBuzaiDanmen(int16_t side);
void PrnTekkinHi(int16_t side);
void PrnOrkHippari(int16_t side);
void PrnOrkAssyuku(int16_t side);
void PrnOrkSendan(int16_t side);
void PrnOrkSendanX(int16_t side);
void PrnOrkFutyaku(int16_t side);
void PrnOrkFutyakuStar(int16_t side);
void PrnOrkStarLap(int16_t side);
void PrnOrkStarLapTekkinRyo(int16_t side);
}  // namespace PrintModule

namespace PrintWordModule {
void WrdBuzaiDanmen(int16_t side, docout::WordPrintOut& WordPrnOut);
void WrdTekkinHi(int16_t side, docout::WordPrintOut& WordPrnOut);
void WrdOrkHippari(int16_t side, docout::WordPrintOut& WordPrnOut);
void WrdOrkAssyuku(int16_t side, docout::WordPrintOut& WordPrnOut);
// Both add WrdOrkSendanComment after a failed check.
void WrdOrkSendan(int16_t side, docout::WordPrintOut& WordPrnOut);
void WrdOrkSendanx(int16_t side, docout::WordPrintOut& WordPrnOut);
void WrdOrkFutyaku(int16_t side, docout::WordPrintOut& WordPrnOut);
void WrdOrkFutyakuStar(int16_t side, docout::WordPrintOut& WordPrnOut);
void WrdOrkStarLap(int16_t side, docout::WordPrintOut& WordPrnOut);
void WrdOrkStarLapTekkinRyo(int16_t side, docout::WordPrintOut& WordPrnOut);
void WrdOrkStarLapERR(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule

// The pages of one frame side, Tate side 0 and Yoko side 1; each starts a
// page.
namespace BranchAncModule {
void DrawBuzaiDanmenTate(SeqArgs& a);
void DrawBuzaiDanmenYoko(SeqArgs& a);
void DrawOrkTate(SeqArgs& a);
void DrawOrkYoko(SeqArgs& a);
void DrawOrkStarLapTate(SeqArgs& a);
void DrawOrkStarLapYoko(SeqArgs& a);
}  // namespace BranchAncModule

namespace BranchAncWrdModule {
void DrawBuzaiDanmenTate(docout::WordPrintOut& WordPrnOut);
void DrawBuzaiDanmenYoko(docout::WordPrintOut& WordPrnOut);
void DrawOrkTate(docout::WordPrintOut& WordPrnOut);
void DrawOrkYoko(docout::WordPrintOut& WordPrnOut);
void DrawOrkStarLapTate(docout::WordPrintOut& WordPrnOut);
void DrawOrkStarLapYoko(docout::WordPrintOut& WordPrnOut);
}  // namespace BranchAncWrdModule

// The chapter 応力の検討 of the current case: for a case other than 0 the
// vertical frame (both frames with one section), then with separate
// sections the horizontal frame; case 0 the horizontal frame alone.
namespace PrintModule5 {
void DrawOuryokuChapter(SeqArgs& a);
}  // namespace PrintModule5

namespace PrintWordModule5 {
void DrawWordOuryokuChapter(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule5

// The rock-bolt chapter's pages of the bolts as reinforcing members: the
// allowable bond force (InsRockFutyaku), the allowable reinforcing force
// (InsRockHokyouzai), the design tensile force (InsRockHippari) and the
// safety factor after reinforcement against the planned one
// (InsRockHokyougoFs). One text builder per section for both renderings.
#pragma once

#include <string>

#include "report/sections/section_texts.h"
#include "report/stability/rockbolt_texts.h"

namespace docout {
class WordPrintOut;
}

namespace rockbolt {

// ta ＝ min[tpa, tca]. Word: every number unpadded.
report::SectionTexts RockFutyakuTexts(Rendering rendering);
// Tpa ＝ min[T2pa, Tsa]. Word: the minimum's operands unpadded, the second
// T2pa and Tsa (N, kN) padded to 5, 8 and 5.
report::SectionTexts RockHokyouzaiTexts(Rendering rendering);
// Pt ＝ λ・Tpa, Tm ＝ Pt / ＠. Word: the second Pt and ＠ unpadded.
report::SectionTexts RockHippariTexts(Rendering rendering);
// Fs ＝ (S1 ＋ S2 ＋ S3) / ΣW・sinα. The printed page composes each
// substituted line of S1, S2 and S3 into one text; Word sets each operand,
// and n, β and the last line's S1-S3 and ΣT' unpadded.
report::SectionTexts RockHokyougoFsTexts(Rendering rendering);

// The substituted lines as the printed page composes them.
std::string S1Line(const std::string& sumN, const std::string& tanFai, const std::string& c, const std::string& sumL);
std::string S2Line(const std::string& tm, const std::string& beta, const std::string& n);
std::string S3Line(const std::string& tm, const std::string& beta, const std::string& tanFai, const std::string& n);

}  // namespace rockbolt

namespace PrintModule3 {
void PrnRockFutyaku();
void PrnRockHokyouzai();
void PrnRockHippari();
void PrnRockHokyougoFs();
}  // namespace PrintModule3

namespace PrintWordModule3 {
void WrdRockFutyaku(docout::WordPrintOut& WordPrnOut);
void WrdRockHokyouzai(docout::WordPrintOut& WordPrnOut);
// Opened through the form opener ("\WordForm\").
void WrdRockHippari(docout::WordPrintOut& WordPrnOut);
void WrdRockHokyougoFs(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule3

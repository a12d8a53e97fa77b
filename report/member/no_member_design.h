// The member chapter of a case whose members the method does not design
// (InsBuzaiNasi): the member chapter's heading of the design method and
// the one line that says so, the line the result page shows too.
#pragma once

#include <cstdint>
#include <vector>

#include "report/member/member_texts.h"
#include "report/sections/section_texts.h"

struct SeqArgs;

namespace docout {
class WordPrintOut;
}

namespace member {

// The sides of the current case's member chapter by the chapter's sides
// function, less those the method does not design.
std::vector<int16_t> CaseSides(std::vector<int16_t> (*sides)(int16_t caseNo, int16_t senDanmen));
std::vector<int32_t> CaseSides(std::vector<int32_t> (*sides)(int16_t caseNo, int16_t senDanmen));

report::SectionTexts BuzaiNasiTexts(Rendering rendering);

void RegisterBuzaiNasiSection();

}  // namespace member

namespace PrintModule5 {
void DrawBuzaiNasiChapter(SeqArgs& a);
}

namespace PrintWordModule5 {
void DrawWordBuzaiNasiChapter(docout::WordPrintOut& out);
}

// The rock-bolt half of the design-load chapter: the shear force S per
// bolt (from Pr alone, or from Pr ＋ ΔPr in the free-shape case 15) and the
// tensile force Pt per bolt from S, eight pages of one family by the
// restraining function, φ or tanφ and the planned safety factor. One text
// builder a page kind for both renderings.
#pragma once

#include <cstdint>
#include <string_view>

#include "report/sections/section_texts.h"
#include "report/stability/design_loads_anchor.h"
#include "report/stability/design_loads_texts.h"

namespace docout {
class WordPrintOut;
}

namespace design_loads {

// Lab3 β, Label9 Pr, Label22 ΔPr (with the increase), Label10 ＠, Label11
// n, Label12 S; the same texts in both renderings (the free-shape page's
// Word template names Pr, ΔPr and S "#L19#", "#L23#", "#L16#").
report::SectionTexts RockShearTexts(bool withDeltaPr);

struct RockMember {
  const char* section;  // the printed form, "InsRHiki_Sime_Tan_PFsNo"
  Function function;
  bool tanPhi;
  bool pfs;
};

// The member of a printed form's name; std::out_of_range for another.
const RockMember& RockMemberOf(std::string_view section);

// Label6 PFs, Label43 β in the sine, Label47 φ or tanφ, Label50 β in the
// cosine, Label52 S, Label16 Pt, each where the member shows it. Word:
// tanφ [1.5 /2], Pt [4.1] (printed: padded to 1).
report::SectionTexts RockLoadTexts(Rendering rendering, const RockMember& member);

}  // namespace design_loads

namespace PrintModule3 {
void PrnSekkeiRockS();
}  // namespace PrintModule3

namespace PrintWordModule3 {
void WrdSekkeiRockS(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule3

namespace PrintModule {
void PrnSekkeiRockS_DeltaPr();
void PrnRHikitome_PFsNO();
void PrnRHikitome_PFsYES();
void PrnRSimetuke_Fai();
void PrnRSimetuke_Tan();
void PrnRHiki_Sime_Fai_PFsNO();
void PrnRHiki_Sime_Fai_PFsYES();
void PrnRHiki_Sime_Tan_PFsNo();
void PrnRHiki_Sime_Tan_PFsYES();
}  // namespace PrintModule

namespace PrintWordModule {
void WrdSekkeiRockS_DeltaPr(docout::WordPrintOut& WordPrnOut);
void WrdRHikitome_PFsNO(docout::WordPrintOut& WordPrnOut);
void WrdRHikitome_PFsYES(docout::WordPrintOut& WordPrnOut);
void WrdRSimetuke_Fai(docout::WordPrintOut& WordPrnOut);
void WrdRSimetuke_Tan(docout::WordPrintOut& WordPrnOut);
void WrdRHiki_Sime_Fai_PFsNO(docout::WordPrintOut& WordPrnOut);
void WrdRHiki_Sime_Fai_PFsYES(docout::WordPrintOut& WordPrnOut);
void WrdRHiki_Sime_Tan_PFsNO(docout::WordPrintOut& WordPrnOut);
void WrdRHiki_Sime_Tan_PFsYES(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule

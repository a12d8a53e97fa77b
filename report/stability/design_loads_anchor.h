// The design load Pt per ground anchor: sixteen pages of one family by the
// increase ΔPr (the free-shape case 16: the A members, else the AH
// members), the restraining function, φ or tanφ and the planned safety
// factor on the cosβ term. One text builder for the family and both
// renderings; each member is a small entry over it with its own slots.
#pragma once

#include <cstdint>
#include <string_view>

#include "report/sections/section_texts.h"
#include "report/stability/design_loads_texts.h"

namespace docout {
class WordPrintOut;
}

namespace design_loads {

// The restraining function a page expects of the anchor or bolt.
enum class Function { Hikitome, Simetuke, Both };

struct AnchorMember {
  const char* section;  // the printed form, "InsAHiki_Sime_Fai_PFsYES"
  bool deltaPr;         // Pr ＋ ΔPr
  Function function;
  bool tanPhi;  // the value tanφ instead of tan(φ); no φ on the restraining pages
  bool pfs;     // PFs on the cosβ term; none on the tightening pages
  int16_t wordPtPad;  // Word's pad of Pt
};

// The member of a printed form's name; std::out_of_range for another.
const AnchorMember& AnchorMemberOf(std::string_view section);

// Label2 PFs, Label9 Pr, Label22 ΔPr, Label10 ＠, Label11 n, Label43 β in
// the sine, Label47 φ or tanφ, Label50 β in the cosine, Label16 Pt, each
// where the member shows it, in that order. Word: tanφ [1.5 /2], Pt padded
// to the member's pad (printed: 1).
report::SectionTexts AnchorLoadTexts(Rendering rendering, const AnchorMember& member);

}  // namespace design_loads

namespace PrintModule {
void PrnAHikitome_PFsNO();
void PrnAHikitome_PFsYES();
void PrnASimetuke_Fai();
void PrnASimetuke_Tan();
void PrnAHiki_Sime_Fai_PFsNO();
void PrnAHiki_Sime_Fai_PFsYES();
void PrnAHiki_Sime_Tan_PFsNO();
void PrnAHiki_Sime_Tan_PFsYES();
void PrnAHHikitome_PFsNO();
void PrnAHHikitome_PFsYES();
void PrnAHSimetuke_Fai();
void PrnAHSimetuke_Tan();
void PrnAHHiki_Sime_Fai_PFsNO();
void PrnAHHiki_Sime_Fai_PFsYES();
void PrnAHHiki_Sime_Tan_PFsNO();
void PrnAHHiki_Sime_Tan_PFsYES();
}  // namespace PrintModule

namespace PrintWordModule {
void WrdAHikitome_PFsNO(docout::WordPrintOut& WordPrnOut);
void WrdAHikitome_PFsYES(docout::WordPrintOut& WordPrnOut);
void WrdASimetuke_Fai(docout::WordPrintOut& WordPrnOut);
void WrdASimetuke_Tan(docout::WordPrintOut& WordPrnOut);
void WrdAHiki_Sime_Fai_PFsNO(docout::WordPrintOut& WordPrnOut);
void WrdAHiki_Sime_Fai_PFsYES(docout::WordPrintOut& WordPrnOut);
void WrdAHiki_Sime_Tan_PFsNO(docout::WordPrintOut& WordPrnOut);
void WrdAHiki_Sime_Tan_PFsYES(docout::WordPrintOut& WordPrnOut);
void WrdAHHikitome_PFsNO(docout::WordPrintOut& WordPrnOut);
void WrdAHHikitome_PFsYES(docout::WordPrintOut& WordPrnOut);
void WrdAHSimetuke_Fai(docout::WordPrintOut& WordPrnOut);
void WrdAHSimetuke_Tan(docout::WordPrintOut& WordPrnOut);
void WrdAHHiki_Sime_Fai_PFsNO(docout::WordPrintOut& WordPrnOut);
void WrdAHHiki_Sime_Fai_PFsYES(docout::WordPrintOut& WordPrnOut);
void WrdAHHiki_Sime_Tan_PFsNO(docout::WordPrintOut& WordPrnOut);
void WrdAHHiki_Sime_Tan_PFsYES(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule

// The opening of the design-load chapter: the chapter headings, the
// increase ΔPr of the restraining force by the frame weight in the
// free-shape cases 15 and 16, and the sentence stating β ＝ α'＋δ before
// the anchor design-load page. One text builder a section for both
// renderings; the headings are printed pages, Word writes them through its
// heading template.
#pragma once

#include "report/sections/section_texts.h"
#include "report/stability/design_loads_texts.h"

namespace docout {
class WordPrintOut;
}

namespace design_loads {

inline constexpr const char* kAnchorChapter = "アンカーの設計荷重";
inline constexpr const char* kRockChapter = "ロックボルトの設計荷重";

// Label1: the next chapter's number and the title (the counter advances).
report::SectionTexts SekkeiTitleTexts(const char* title);

// The note under the ΔPr page when the computed increase is negative; ""
// for a value not below 0 and for no value.
std::string DeltaPrNote(double deltaPrCalc);

// The ΔPr page with tan(φ) or the value tanφ; centred: the rock-bolt φ
// page's W and ℓx as their pictures ("0.00", "0.000", blank for no value)
// for the printed engine to centre over and under the rules. Word: tanφ
// [1.5 /2] and always W [4.2], ℓx [2.3 /3].
report::SectionTexts DeltaPrTexts(Rendering rendering, bool tanPhi, bool centred);

// The sentence of the anchor chapter: Lab3 the β text.
report::SectionTexts BetaSentenceTexts();

}  // namespace design_loads

namespace PrintModule {
void PrnSekkeiAncFaiTitle();
void PrnSekkeiAncTanTitle();
void PrnSekkeiRockTitle();
void PrnSekkeiAncFai();
void PrnSekkeiAncTan();
void PrnSekkeiRockFai();
void PrnSekkeiRockTan();
void PrnSekkeiAncFai2();
void PrnSekkeiAncTan2();
}  // namespace PrintModule

namespace PrintWordModule {
void WrdSekkeiAncFai(docout::WordPrintOut& WordPrnOut);
void WrdSekkeiAncTan(docout::WordPrintOut& WordPrnOut);
void WrdSekkeiRockFai(docout::WordPrintOut& WordPrnOut);
void WrdSekkeiRockTan(docout::WordPrintOut& WordPrnOut);
void WrdSekkeiAncFai2(docout::WordPrintOut& WordPrnOut);
void WrdSekkeiAncTan2(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule

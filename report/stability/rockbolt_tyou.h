// The rock-bolt chapter's pages of the bolts designed against the design
// loads: the calculation conditions (InsRockTyou), the reduction of the
// steel tensile force λ (InsRockTyou1_2, which in Word holds the
// conditions too), the shear and the tensile stress with their
// judgements, the bond lengths (InsRockTyou2) and the total length
// (InsRockNagasa). One text builder per section for both renderings.
#pragma once

#include "report/sections/section_texts.h"
#include "report/stability/rockbolt_texts.h"

namespace docout {
class WordPrintOut;
}

namespace rockbolt {

// The chapter and section headings and the conditions; no Word
// differences.
report::SectionTexts RockTyouTexts(Rendering rendering);
// λ; Word: the conditions with their headings before it.
report::SectionTexts RockTyou1_2Texts(Rendering rendering);
// τs ＝ S / As against τsa. Word: S and τs read back from their
// one-decimal texts, so a whole S shows without decimals.
report::SectionTexts RockTyouSendanTexts(Rendering rendering);
// σs ＝ Pt / As against σsa and the bond lengths. Word: la2 in m and La
// padded to 2.
report::SectionTexts RockTyou2Texts(Rendering rendering);
// LA ＝ Lf ＋ La; no Word differences.
report::SectionTexts RockNagasaTexts(Rendering rendering);

}  // namespace rockbolt

namespace PrintModule {
void PrnRockTyou();
void PrnRockTyou1_2();
void PrnRockTyouSendan();
void PrnRockTyou2();
void PrnRockNagasa();
}  // namespace PrintModule

namespace PrintWordModule {
void WrdRockTyou(docout::WordPrintOut& WordPrnOut);
void WrdRockTyou1_2(docout::WordPrintOut& WordPrnOut);
void WrdRockTyouSendan(docout::WordPrintOut& WordPrnOut);
void WrdRockTyou2(docout::WordPrintOut& WordPrnOut);
void WrdRockNagasa(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule

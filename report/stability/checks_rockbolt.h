// The rows of the rock-bolt check table: the title and fourteen row
// blocks, one text builder each for both renderings. Every printed value
// is padded to 6; Word pads as its comment on each builder says, and
// writes its dashes unaligned.
#pragma once

#include "report/sections/section_texts.h"
#include "report/stability/checks_texts.h"

namespace docout {
class WordPrintOut;
}

namespace checks {

// Pr, α' and the surface friction, φ or tanφ by senFai (Word /6 as well).
report::SectionTexts RockGaikeiTexts();
// The first row by the free case (PFs, else α'), ＠, n and δ. Word: [2.2],
// [2.3 /2], [2.0], [2.2].
report::SectionTexts RockHaitiTexts(Rendering rendering);
// The steel, As and σsa; with the shear: τsa (a dash unless senSendan)
// and σsa. Word: [4.1 /2], [3.0 /2].
report::SectionTexts RockKouzaiTexts(Rendering rendering, bool shear);
// ds, da, τ (τ1 and τ2 with the stable layer), τb and Fsa. Word /2.
report::SectionTexts RockTeityakuTexts(Rendering rendering, bool stableLayer);
// λ, and μ with the slope's factor. Word [1.1].
report::SectionTexts RockTeigenTexts(Rendering rendering, bool slope);
// D. Word [4.0 /2].
report::SectionTexts RockHakonukiTexts(Rendering rendering);
// qa when the bearing is checked (Jibanshiji 1), else a dash. Word /2.
report::SectionTexts RockJibanTexts(Rendering rendering);
// q, a whole number half to even, when the bearing is checked, else a
// dash. Word: unpadded.
report::SectionTexts RockJibanQTexts(Rendering rendering);
// PFs, Fs after reinforcement, Pt, La, Lf and LA (dashes without value);
// soil: with Lf', L0 and q. Word: [2.2], Pt [4.1 /2], q unpadded.
report::SectionTexts RockKekka1Texts(Rendering rendering, bool soil);
// Pt, τs, σs, La1, La2, La, Lf and LA. Word: [4.1 /2], [1.2 /2], [2.2].
report::SectionTexts RockKekka2Texts(Rendering rendering);

// The ground bearing of the rock-bolt rows is checked: Jibanshiji 1.
bool RockBearingChecked();

}  // namespace checks

namespace PrintModule3 {
void PrnHyouRockKentoGaikei();
void PrnHyouRockKentoHaiti();
void PrnHyouRockKentoKouzai1();
void PrnHyouRockKentoKouzai2();
void PrnHyouRockKentoTeityaku1();
void PrnHyouRockKentoTeityaku2();
void PrnHyouRockKentoTeigen1();
void PrnHyouRockKentoTeigen2();
void PrnHyouRockKentoHakonuki();
void PrnHyouRockKentoJiban();
void PrnHyouRockKentoKekka1();
void PrnHyouRockKentoKekka1Soil();
void PrnHyouRockKentoKekka2();
void PrnHyouRockKentoJiban_q();
}  // namespace PrintModule3

// The writers open their templates through the "\WordForm\" spelling.
namespace PrintWordModule3 {
void WrdHyouRockKentoGaikei(docout::WordPrintOut& WordPrnOut);
void WrdHyouRockKentoHaiti(docout::WordPrintOut& WordPrnOut);
void WrdHyouRockKentoKouzai1(docout::WordPrintOut& WordPrnOut);
void WrdHyouRockKentoKouzai2(docout::WordPrintOut& WordPrnOut);
void WrdHyouRockKentoTeityaku1(docout::WordPrintOut& WordPrnOut);
void WrdHyouRockKentoTeityaku2(docout::WordPrintOut& WordPrnOut);
void WrdHyouRockKentoTeigen1(docout::WordPrintOut& WordPrnOut);
void WrdHyouRockKentoTeigen2(docout::WordPrintOut& WordPrnOut);
void WrdHyouRockKentoHakonuki(docout::WordPrintOut& WordPrnOut);
void WrdHyouRockKentoJiban(docout::WordPrintOut& WordPrnOut);
void WrdHyouRockKentoKekka1(docout::WordPrintOut& WordPrnOut);
void WrdHyouRockKentoKekka1Soil(docout::WordPrintOut& WordPrnOut);
void WrdHyouRockKentoKekka2(docout::WordPrintOut& WordPrnOut);
void WrdHyouRockKentoJiban_q(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule3

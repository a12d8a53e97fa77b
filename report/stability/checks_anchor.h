// The ground-anchor checks: the tendon against the design load, the
// anchor lengths, and the tables of the check conditions and results. One
// text builder per section for both renderings, its Word branch holding
// the differences its comment names; the printed fillers and Word writers
// with the names of the report modules.
#pragma once

#include "report/sections/section_texts.h"
#include "report/stability/checks_texts.h"

namespace docout {
class WordPrintOut;
}

namespace checks {

// The chapter アンカーの検討, the section テンドンの選定: Tas1 and Tas2 of
// the anchor kind's coefficients against Pt, judged on the stored numbers
// (the failing value and verdict red on paper), and the conclusion, safe
// only when both lines are made and pass. Word: Pt [4.1] (paper pads 1).
report::SectionTexts KouzaiTexts(Rendering rendering);

// The section アンカー長: la1 and la2 in mm and m, and La; raised: the body
// length raised to the 3 m standard (la in mm as [4.0], the second Pt
// padded to 3). Word: the first Pt [4.1], and the second [4.1] unless
// raised (paper pads both to 1).
report::SectionTexts LengthTexts(Rendering rendering, bool raised);

// Lf, La and LA = Lf + La ([2.2]).
report::SectionTexts NagasaTexts();

// The conditions of the free-shape anchor case, padded to 6: the friction
// row by senFai, the names centred in 28, qa only with the bearing check.
report::SectionTexts Kento2Texts();

// The results, padded to 6: the tendon rows named by their coefficients,
// the reds of the failed checks, the bearing of the report's design
// method, the dashes of Lf, LA and q. Word: the dashes of Lf and LA
// unaligned.
report::SectionTexts Kekka2Texts(Rendering rendering);

// The conditions of the other anchor cases, padded to 6 on paper, to 2 in
// Word (its qa dash " ―").
report::SectionTexts BKento2Texts(Rendering rendering);

// The ground bearing of the anchor tables is checked: Jibanshiji not 0,
// and the anchors not freely placed (senHaiti not 2).
bool AnchorBearingChecked();

}  // namespace checks

namespace PrintModule {
void PrnAnchorKouzai();
void PrnAnchorTyou();
void PrnAnchorTeityaku();
void PrnAnchorNagasa();
void PrnAnchorKento2();
void PrnAnchorKekka2();
}  // namespace PrintModule

namespace PrintModule2 {
void PrnAnchorBKento2();
}  // namespace PrintModule2

namespace PrintWordModule {
void WrdAnchorKouzai(docout::WordPrintOut& WordPrnOut);
void WrdAnchorTyou(docout::WordPrintOut& WordPrnOut);
void WrdAnchorTeityaku(docout::WordPrintOut& WordPrnOut);
void WrdAnchorNagasa(docout::WordPrintOut& WordPrnOut);
void WrdAnchorKento2(docout::WordPrintOut& WordPrnOut);
void WrdAnchorKekka2(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule

namespace PrintWordModule2 {
void WrdAnchorBKento2(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule2

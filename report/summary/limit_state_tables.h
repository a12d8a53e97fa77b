// The limit-state tables below the unit weights: the materials, the safety
// factors, the design section forces and the member checks. Kind 1 (the
// ground-anchor cases) has the serviceability values, kind 2 (all others)
// the ultimate ones alone; another kind has no table. One text builder per
// table for both renderings, and the printed fillers (each returning its
// filled form) and Word writers of the report modules.
#pragma once

#include <cstdint>
#include <string>

#include "report/sections/section_texts.h"
#include "report/summary/summary_texts.h"

namespace docout {
class WordPrintOut;
}
namespace report {
class Form;
}

namespace summary {

// --- which table
// The kind of a case kind: 1 for the ground anchor (2), 2 for every other.
int16_t LimitStateKind(int16_t caseKind);
// The member checks on one line: in the anchor cases with one section
// (senDanmen 0), in the others also in case 0.
bool ResultsOneSection(int16_t caseNo, int16_t caseKind, int16_t senDanmen);
// The forms of a kind; "" for a kind other than 1 or 2.
std::string BuzaiKeisuuSection(int16_t kind);
std::string AnzenKeisuuSection(int16_t kind);
// Kind 1 by senDanmen not 0; kind 2 also one section in case 0.
std::string HyouKekkaSection(int16_t kind, int16_t caseNo, int16_t senDanmen);
std::string KekkaDoukeiSection(int16_t kind);
std::string KekkaIkeiSection(int16_t kind);

// --- texts (only the fields the kind's form has)
report::SectionTexts HyouBuzaiKeisuuTexts(Rendering rendering, int16_t kind);
report::SectionTexts HyouAnzenKeisuuTexts(Rendering rendering, int16_t kind);
report::SectionTexts HyouKekkaTexts(Rendering rendering, int16_t kind);
// The section forces into the given one of the four forms.
report::SectionTexts HyouKekkaTexts(Rendering rendering, const std::string& section);
report::SectionTexts HyouKekkaDoukeiTexts(Rendering rendering, int16_t kind);
report::SectionTexts HyouKekkaIkeiTexts(Rendering rendering, int16_t kind);

}  // namespace summary

namespace PrintModule {
// The filled form; none for a kind other than 1 or 2.
report::Form* PrnHyouBuzaiKeisuu(int16_t kind);
report::Form* PrnHyouAnzenKeisuu(int16_t kind);
report::Form* PrnHyouKekka(int16_t kind);
report::Form* PrnHyouKekkaDoukei(int16_t kind);
report::Form* PrnHyouKekkaIkei(int16_t kind);
}  // namespace PrintModule

namespace PrintWordModule {
// Variant 1 or 2 opens its template; another opens nothing.
void WrdHyouBuzaiKeisuu(docout::WordPrintOut& WordPrnOut, int16_t variant);
void WrdHyouAnzenKeisuuTitle(docout::WordPrintOut& WordPrnOut);
void WrdHyouAnzenKeisuu(docout::WordPrintOut& WordPrnOut, int16_t variant);
void WrdHyouKekka(docout::WordPrintOut& WordPrnOut, int16_t variant);
void WrdHyouKekkaDoukei(docout::WordPrintOut& WordPrnOut, int16_t variant);
void WrdHyouKekkaIkei(docout::WordPrintOut& WordPrnOut, int16_t variant);
}  // namespace PrintWordModule

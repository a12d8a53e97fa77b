// The frame check pages of the catalogue frames: the soil-crete frame
// against its catalogue's resisting moment (allowable stress) or partial
// factors and design bending capacity (limit state), the easy-shelf frame
// against the chosen row's allowable moment. One text builder per page
// for both renderings; the pages read the catalogue and write nothing
// into the case.
#pragma once

#include <string>

#include "report/member/member_texts.h"
#include "report/sections/section_texts.h"

struct SeqArgs;

namespace docout {
class WordPrintOut;
}

namespace member {

// The texts of a check page by its section name (empty for another name).
report::SectionTexts CatalogueCheckTexts(const std::string& section, Rendering rendering);

void RegisterCatalogueCheckSections();

}  // namespace member

namespace PrintModule5 {
// A new page; allowable stress one page at Top; limit state the title,
// the section and factors 500 below Top, the catalogue table 6000 lower,
// and on a new page the check.
void DrawRptSoil(SeqArgs& a);
// A new page with the easy-shelf check at Top.
void DrawRptEasyShelf(SeqArgs& a);
}  // namespace PrintModule5

namespace PrintWordModule5 {
void DrawWordRptSoil(docout::WordPrintOut& WordPrnOut);
void DrawWordRptEasyShelf(docout::WordPrintOut& WordPrnOut);
void WrdEasyShelfOuryoku1(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule5

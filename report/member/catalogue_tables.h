// The summary chapter of the catalogue frames (soil-crete, easy-shelf): a
// stack of self-filling tables (layout, conditions, allowable values or
// partial factors, ⊿Fs, result), one text builder per table for both
// renderings, the printed stack and the Word one.
#pragma once

#include <cstdint>
#include <string>

#include "report/member/member_choices.h"
#include "report/sections/section_texts.h"

struct SeqArgs;

namespace docout {
class WordPrintOut;
}

namespace member {

// The current case as the choices take it.
CatalogueCase CurCatalogueCase();

// The texts of a stacked table or a result table, by its section name;
// both renderings write the same (empty for a name not of the stack).
report::SectionTexts CatalogueTableTexts(const std::string& section);

// The tables' fillers and the harness's registrations, the check pages'
// with them.
void RegisterCatalogueSections();

}  // namespace member

namespace PrintModule5 {
// The stack: continueFlag 0 on a new page at Top, else 1200 below Top on
// the current page; each table at WidthRatio × the running cursor.
void DrawHyouSoil(SeqArgs& a, int16_t continueFlag);
}  // namespace PrintModule5

namespace BranchNoriModule {
// The soil-crete result table at WidthRatio × top, on the current page.
void DrawHyouSoilKekka(SeqArgs& a, int16_t top);
}  // namespace BranchNoriModule

namespace PrintWordModule5 {
// continueFlag -1: the tables follow the summary title on its page.
void DrawWordHyouSoil(docout::WordPrintOut& WordPrnOut, int16_t continueFlag);
}  // namespace PrintWordModule5

namespace BranchNoriWrdModule {
void DrawHyouSoilKekka(docout::WordPrintOut& WordPrnOut);
}  // namespace BranchNoriWrdModule

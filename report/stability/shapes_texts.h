// The slope and collapse shape pages of every case with a shape (the
// frame-only cases, the combined single-slope and two-stage cases, the
// free shapes) and the stability summary row below the shape. One text
// builder for both renderings: Word differs in three places only, the
// slip gradient of the straight combined table ([2.3], printed [2.2]), the
// slope lengths of wedge B and of the two-stage tables (pad 1, printed 2),
// and Pr of the summary row (pad 1, printed 3).
#pragma once

#include <string>
#include <string_view>

#include "report/sections/section_texts.h"
#include "report/stability/stability_texts.h"

namespace docout {
class WordPrintOut;
}

namespace stability {

// The texts of a shape page ("InsAnchorSHoukai" …, "InsHeiyouNori") from
// the current case, in the order the page writes them; a quantity without
// value gives five blanks, the member count N too. std::out_of_range for a
// section that is no shape page.
report::SectionTexts ShapeTexts(std::string_view section, Rendering rendering);

// The summary row InsAnchorBSSA: PFs, Fs, C, φ and Pr.
report::SectionTexts SummaryRowTexts(Rendering rendering);

// The printed frame: loads the form, its figure into ImgKeijyou (a failed
// load passes to the caller), then the texts.
void FillShape(std::string_view section);
// The Word frame: nothing at state 3; else the figure into "#ImgKeijyou#"
// (a missing file is noted and ends nothing), then the texts.
void WriteShape(docout::WordPrintOut& out, std::string_view section);

// The harness's registrations of the shape pages and the summary row.
void RegisterShapeSections();

}  // namespace stability

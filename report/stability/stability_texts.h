// What the stability chapter's text builders share: the rendering a
// builder makes its texts for, the number text of its pages, and the
// frames of the printed fillers and Word writers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "report/sections/rendering.h"
#include "report/sections/section_texts.h"

namespace docout {
class WordPrintOut;
}

namespace stability {

using report::Rendering;

// Digits (n, d) aligned to w ([n.d /w]); five blanks for no value.
std::string Num(double value, int16_t n, int16_t d, int16_t w);

// The remark a slice table shows on its last slice when the surcharge
// enters the present state.
inline constexpr const char* kSurchargeRemark = "上載荷重q'を含む";

// The Word frame: opens the section's template and returns false at state
// 3 before any heading is made; else writes the texts the builder makes
// then and, when a figure is named, puts it into "#ImgAntei#" (a missing
// file is noted by the frame and ends nothing).
bool WriteSection(docout::WordPrintOut& out, const char* section, const std::function<report::SectionTexts()>& texts,
                  const std::string& figure = {});

// A printed filler's frame: loads the section's form and fills it; a named
// figure is loaded from the program's Report folder into ImgAntei, and a
// failed load passes to the caller.
void FillForm(const char* section, const report::SectionTexts& texts, const std::string& figure = {});

// The harness's registrations of every stability section.
void RegisterSections();

}  // namespace stability

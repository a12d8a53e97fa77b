// What the member chapters' text builders share: the rendering a builder
// makes its texts for, and the texts several sections show alike.
#pragma once

#include <functional>
#include <string>

#include "report/sections/rendering.h"
#include "report/sections/section_texts.h"

namespace docout {
class WordPrintOut;
}

namespace member {

using report::Rendering;

// A section size: the mm value in m, "0.000", aligned to 1; five blanks
// for no value.
std::string SizeText(double mm);

// A snow ratio (0.5 for 50 %) in per cent, the number's own text padded
// to 3; five blanks for no value.
std::string SnowPercent(double ratio);

// The infill height he (a size) and unit weight γe ([2.1 /2]) with the
// infill considered; "0.000" and the given off text (aligned) without.
struct InfillTexts {
  std::string height;
  std::string unitWeight;
};
InfillTexts Infill(const char* unitWeightOff = "0.00");

// The chapter heading of the vertical-frame chapter: printed with
// half-width brackets; Word with full-width ones where its design has them.
std::string VerticalChapterTitle(Rendering rendering, bool fullWidthInWord);

// The Word frame of a member section: opens its template (inline, or
// through the form opener), and returns false at state 3 before any
// heading is made; else writes the texts the builder makes then.
bool WriteSection(docout::WordPrintOut& out, const char* section, const std::function<report::SectionTexts()>& texts,
                  bool throughForm = false);

// A printed filler's frame: loads the section's form and fills it.
void FillForm(const char* section, const report::SectionTexts& texts);

// The harness's registrations of every member section.
void RegisterSections();

}  // namespace member

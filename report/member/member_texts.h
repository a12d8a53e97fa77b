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

// The harness's registrations of every member section.
void RegisterSections();

}  // namespace member

// What the member chapters' text builders share: the rendering a builder
// makes its texts for, and the texts several sections show alike.
#pragma once

#include <string>

namespace docout {
class WordPrintOut;
}

namespace member {

enum class Rendering { Printed, Word };

// A section size: the mm value in m, "0.000", aligned to 1; five blanks
// for no value.
std::string SizeText(double mm);

// The infill height he (a size) and unit weight γe ([2.1 /2]) with the
// infill considered; "0.000" and the given off text (aligned) without.
struct InfillTexts {
  std::string height;
  std::string unitWeight;
};
InfillTexts Infill(const char* unitWeightOff = "0.00");

// The chapter heading of the vertical-frame chapter: printed with
// half-width brackets; Word with full-width ones where the Part says so.
std::string VerticalChapterTitle(Rendering rendering, bool fullWidthInWord);

// The Word frame of a member section: opens its template (false at state
// 3, before any heading) and writes the builder's texts.
bool OpenSection(docout::WordPrintOut& out, const char* section);

// The harness's registrations of every member section.
void RegisterSections();

}  // namespace member

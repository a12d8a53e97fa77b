// The heading counters and heading texts both reports share, page
// counting and centring.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "report/print/engine/heading_counters.h"

class CPrint;

namespace PrintModule {

// "3 text": the next chapter; the section count starts again, the
// sub-section count is left as it is.
std::string ChapterTitle(std::string_view text);
// "3.1 text"; the sub-section count starts again.
std::string SectionTitle(std::string_view text);
// "3.1.2 text".
std::string SubSectionTitle(std::string_view text);
// The decimal digits of the number, no sign, blanks or separators.
std::string NumberText(int16_t number);
// The script's (or engine's) CurPage plus 1.
void CountPage(CPrint& prn);
// The text after Int((width - 2 * characters) / 2) blanks, none when that
// is not positive: the width counts two units a character.
std::string CenterText(std::string_view text, int16_t width);
void CountUp(int32_t& value);
// The caption of the current design case; "" when there is none.
std::string CaseCaption();

}  // namespace PrintModule

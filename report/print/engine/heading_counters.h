// The heading counters of a report: set to 0 at the start of every report
// (printed: CPrint::DrawCorrect; Word: its report class), counted up by the
// titles (report/common/print_module.h). They stand with the page engine,
// the lowest layer that resets them.
#pragma once

#include <cstdint>

inline int16_t ChapterNo = 0;
inline int16_t SectionNo = 0;
inline int16_t SubSectionNo = 0;

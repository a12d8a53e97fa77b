// The slice table the present-terrain and the planned-slope pages share:
// the rows of the slices and their sums, and the remark on the last slice.
#pragma once

#include <cstdint>

#include "report/sections/section_texts.h"
#include "report/stability/stability_choices.h"

namespace stability {

// The two-stage shapes cut the mass into four slices, the others into two.
bool FourSlices(Shape shape);

// The remark label of the last slice on the present-terrain and on the
// planned-slope page of a shape ("Lab18", "Lab20", ...).
const char* PresentRemarkSlot(Shape shape);
const char* PlannedRemarkSlot(Shape shape);

// The remark: "上載荷重q'を含む" when the surcharge enters the present
// state, else empty.
void AddRemark(report::SectionTexts& s, const char* slot);

// Lab1 to Lab9 (two slices) or Lab15 (four): W・cosα, L and W・sinα of
// each slice, then the sums, [5.2 /pad].
void AddSliceRows(report::SectionTexts& s, bool fourSlices, int16_t pad);

}  // namespace stability

// The pages the free-shape cases 15 (rock bolt) and 16 (ground anchor)
// draw themselves: the first page, the slope page and the weights page,
// and their forms filled and drawn by name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SeqArgs;

namespace free_shape {

// Fills the page by its form's name and draws it at y; nothing for "".
void DrawPage(SeqArgs& a, const std::string& page, int16_t y);

// No page started; the page count restarts at 1. Allowable stress: the
// design table at Top with the member results at 10100 and 11500 (by
// the sections); limit state: the head at Top and the summary below it.
void DrawFirstPage(SeqArgs& a);

// A page with the planned slope at Top.
void DrawSlopePage(SeqArgs& a);

// The weight pages on the page already started: the opening at Top, the
// frame's at 2400, the infill's and the sum or snow below them by the
// heights of the forms above.
void DrawWeightPages(SeqArgs& a, const std::vector<std::string>& pages);

}  // namespace free_shape

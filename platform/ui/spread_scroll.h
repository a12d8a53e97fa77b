// Scrolling a grid: a data cell brought into view, and the first data row
// in view. A cell asked for before the grid is shown (or has its size) is
// brought into view once it is.
#pragma once

namespace ui {

class Spread;

// Outside the grid (a header, a row or column past the last): nothing.
void ShowCell(Spread& grid, int col, int row);
// The first data row in view; 0 for a grid without rows.
int TopRow(const Spread& grid);

}  // namespace ui

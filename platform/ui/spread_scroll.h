// Scrolling a grid: a data cell brought into view, and the first data row
// in view. A cell asked for before the grid is shown (or has its size) is
// brought into view once it is.
#pragma once

class QTableView;

namespace ui {

class Spread;

// Outside the grid (a header, a row or column past the last): nothing.
void ShowCell(Spread& grid, int col, int row);
// Forgets a cell still waiting on the view. The view calls it while it is
// still whole: a filter left on it would see the events of its destruction.
void DropPendingShow(QTableView& view);
// The first data row in view; 0 for a grid without rows.
int TopRow(const Spread& grid);

}  // namespace ui

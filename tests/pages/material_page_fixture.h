// The material pages in an active window: boxes left for another box, grid
// cells typed over and left, as the user does.
#pragma once

#include <QApplication>
#include <QColor>
#include <QTableView>

#include "platform/ui/control_color.h"
#include "platform/ui/spread.h"
#include "tests/pages/terrain_page_fixture.h"
#include "tests/reference/dialog_driver.h"

// Types over a cell and ends the edit with Enter, so the page's check runs.
inline void EditCell(ui::Spread& grid, int col, int row, const QString& text) {
  grid.View()->setFocus();
  reference_test::Goto(grid, col, row);
  reference_test::Type(grid, text);
  reference_test::Key(grid, Qt::Key_Return);
}

inline QColor Rgb(int r, int g, int b) { return QColor(r, g, b); }

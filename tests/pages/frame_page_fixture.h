// The frame-section pages in an active window: cells typed and left as the
// user does, and the case's objects that outlive the page.
#pragma once

#include <QApplication>
#include <deque>

#include "core/data/data_noriwaku.h"
#include "core/data/data_starrap.h"
#include "core/data/data_tikei.h"
#include "platform/ui/spread.h"
#include "tests/pages/terrain_page_fixture.h"
#include "tests/reference/dialog_driver.h"

template <class T>
T& KeepObject(const T& data) {
  static std::deque<T> kept;
  kept.emplace_back().Copy(data);
  return kept.back();
}

// A section of 300 x 350, d 275 in both directions, no stirrups.
inline CDataNoriwaku Frame(int16_t senDanmen = 0) {
  CDataNoriwaku n;
  n.senDanmen = senDanmen;
  n.by = n.bx = 300;
  n.hy = n.hx = 350;
  n.dy = n.dx = 275;
  n.l1y = 210;
  n.l1x = 160;
  n.Sinkaburiy = 45;
  n.Sinkaburix = 50;
  return n;
}

// Types over a cell and leaves it: downwards (upwards from the last row),
// or sideways in a grid of one row.
inline void TypeCell(ui::Spread& grid, int col, int row, const QString& text) {
  grid.View()->setFocus(Qt::MouseFocusReason);
  reference_test::Goto(grid, col, row);
  reference_test::Type(grid, text);
  if (grid.MaxRows() > 1)
    reference_test::Key(grid, row < grid.MaxRows() ? Qt::Key_Down : Qt::Key_Up);
  else
    reference_test::Key(grid, col < grid.MaxCols() ? Qt::Key_Tab : Qt::Key_Backtab);
  QCoreApplication::processEvents();
}

inline std::vector<std::string> Shown(const ui::MessageRecorder& messages) {
  std::vector<std::string> texts;
  for (const auto& m : messages.Shown()) texts.push_back(m.text);
  return texts;
}

// Drives a reference dialog offscreen as a user would: shown and active,
// cells clicked, text typed where the focus is, buttons pressed.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <functional>

#include "core/reference/reference_tables.h"
#include "platform/ui/forms.h"
#include "platform/ui/message_service.h"
#include "platform/ui/spread.h"
#include "reference/dlg_sankou_base.h"
#include "tests/platform/qt_test_util.h"

namespace reference_test {

inline bool Open(QDialog& dialog, ui::Spread& grid) {
  if (!qt_test::ShowActive(dialog)) return false;
  grid.View()->setFocus();
  return grid.View()->hasFocus();
}

inline void Click(ui::Spread& grid, int col, int row) {
  QTableView* view = grid.View();
  const QPoint at = view->visualRect(view->model()->index(row - 1, col - 1)).center();
  const QPointF global = view->viewport()->mapToGlobal(QPointF(at));
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &release);
}

// Keys go where the focus is: the grid or the editor of a cell.
inline void Key(ui::Spread& grid, int key, const QString& text = QString()) {
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : grid.View();
  qt_test::PressKey(*target, key, Qt::NoModifier, text);
}

inline void Type(ui::Spread& grid, const QString& text) {
  for (const QChar c : text) {
    int key = c.toUpper().unicode();
    if (c.isDigit()) key = Qt::Key_0 + (c.unicode() - '0');
    else if (c == QLatin1Char('.')) key = Qt::Key_Period;
    else if (c == QLatin1Char('-')) key = Qt::Key_Minus;
    Key(grid, key, QString(c));
  }
}

// Makes a cell current by clicking it, unless it is current already (a
// click on the current cell edits its text instead of typing over it).
inline void Goto(ui::Spread& grid, int col, int row) {
  const QModelIndex current = grid.View()->currentIndex();
  if (current.isValid() && current.column() == col - 1 && current.row() == row - 1) return;
  Click(grid, col, row);
}

// Types over a cell's text and leaves it downwards (or, at the last row,
// upwards), so the dialog's check runs.
inline void Enter(ui::Spread& grid, int col, int row, const QString& text) {
  Goto(grid, col, row);
  Type(grid, text);
  Key(grid, row < grid.MaxRows() ? Qt::Key_Down : Qt::Key_Up);
}

// Empties a cell as a user does (types over it, rubs it out) and leaves it.
inline void Empty(ui::Spread& grid, int col, int row) {
  Goto(grid, col, row);
  Type(grid, "0");
  Key(grid, Qt::Key_Backspace);
  Key(grid, row < grid.MaxRows() ? Qt::Key_Down : Qt::Key_Up);
}

// Answers the next modal show of a Dialog with a scripted user, who finds
// it shown and the grid focused.
template <typename Dialog>
void Answer(ui::ModalRecorder& modal, std::function<void(Dialog&)> user) {
  modal.Answer([user = std::move(user)](QDialog& d) {
    auto& dialog = static_cast<Dialog&>(d);
    ASSERT_TRUE(Open(dialog, *dialog.vaSpread1));
    user(dialog);
  });
}

// Every test starts and ends with the built-in tables.
class DialogTest : public testing::Test {
 protected:
  void SetUp() override { IniModule::SetDefaultSettings(); }
  void TearDown() override { IniModule::SetDefaultSettings(); }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& m : messages.Shown()) texts.push_back(m.text);
    return texts;
  }

  ui::MessageRecorder messages;
};

}  // namespace reference_test

/*
 * Exercises the grid widget ui::Spread through its own calls, through synthetic key and mouse
 * events, and through the QTableView that View() returns. The grid's calls count data columns and
 * rows from 1 and take the column first, while the view's model counts from 0 and takes the row
 * first, so the tests convert whenever they cross over. Tests of input set cell types and
 * handlers, show the grid so that it holds the focus, send events, then compare cell texts and the
 * recorded order of events. Tests of layout and drawing build ui::Spread directly and compare
 * sizes or images, partly against a second grid brought to the same state.
 */
#include "platform/ui/spread.h"
#include "platform/ui/spread_scroll.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QApplication>
#include <QTableView>
#include <QVBoxLayout>
#include <functional>
#include <string>
#include <vector>

#include "tests/platform/qt_test_util.h"

namespace {

using qt_test::PressKey;

// A 3 x 4 grid with two header rows and two header columns, shown and
// focused so that it takes keys and clicks.
struct Grid {
  // With two header rows and columns the header indices in use are -1000 and -999. With 3 columns
  // and 4 rows, column 4 and header row -998 are the first addresses outside, which the addressing
  // test relies on.
  Grid() {
    grid.SetColHeaderRows(2);
    grid.SetRowHeaderCols(2);
    grid.SetMaxCols(3);
    grid.SetMaxRows(4);
    grid.resize(500, 300);
  }
  // False means the window did not become active or the view did not take the focus. Tests that
  // send keys assert on it, because without the focus the keys would not reach the grid or its
  // cell editors.
  bool Show() {
    if (!qt_test::ShowActive(grid)) return false;
    grid.View()->setFocus();
    return grid.View()->hasFocus();
  }
  // Aims at the centre of the cell's visible rectangle and sends the events straight to the
  // viewport. Click(3, 4) becomes model index (3, 2), row first. A double-click is one full press
  // and release followed by the double-click event, the order in which Qt delivers real ones.
  void Click(int col, int row, bool doubleClick = false) {
    QTableView* view = grid.View();
    const QPoint at = view->visualRect(view->model()->index(row - 1, col - 1)).center();
    const QPointF global = view->viewport()->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &press);
    // On a release the last argument but one lists the buttons still held down, hence NoButton
    // here and LeftButton for the press.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &release);
    if (doubleClick) {
      QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
      QApplication::sendEvent(view->viewport(), &dbl);
    }
  }
  // Keys go where the focus is: the grid or the editor of a cell.
  void Key(int key, const QString& text = QString()) {
    // The focus is looked up anew for each key: the first typed character opens an editor that
    // takes the focus, and the characters after it have to go to that editor.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : grid.View();
    PressKey(*target, key, Qt::NoModifier, text);
  }
  void Type(const QString& text) {
    for (const QChar c : text) {
      int key = c.toUpper().unicode();
      // '7' gives Key_0 + 7 = Key_7. A full-width digit passes isDigit() too, and the sum then
      // equals its own code point, which is no digit key, so only the event's text tells which
      // character was typed.
      if (c.isDigit()) key = Qt::Key_0 + (c.unicode() - '0');
      else if (c == QLatin1Char('.')) key = Qt::Key_Period;
      Key(key, QString(c));
    }
  }
  ui::Spread grid;
};

// Header indices count from the outer edge towards the data: -1000 is the top row or leftmost
// column, -999 the next one. Both indices in the header range address the corner block.
TEST(Spread, AddressesHeadersByNegativeIndices) {
  Grid g;
  struct Case {
    int col, row;
    const char* text;
  };
  const Case cases[] = {
      {1, -1000, "top header of column 1"},
      {3, -999, "second header row of column 3"},
      {-1000, 2, "first header column of row 2"},
      {-999, 4, "second header column of row 4"},
      {-1000, -1000, "corner"},
      {-999, -999, "inner corner"},
      {2, 3, "data"},
  };
  // Every cell is written before the first is read, so two addresses that shared one store would
  // show up as one text overwriting the other.
  for (const auto& c : cases) g.grid.SetText(c.col, c.row, c.text);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(g.grid.GetText(c.col, c.row).toStdString(), c.text);
  }
  // 0 is the top header row and the leftmost header column.
  EXPECT_EQ(g.grid.GetText(1, 0), "top header of column 1");
  EXPECT_EQ(g.grid.GetText(0, 2), "first header column of row 2");
  // Outside the grid: nothing stored, nothing read.
  g.grid.SetText(4, 1, "x");
  // -998 would be a third header row, which this grid has only after SetColHeaderRows(3) below.
  g.grid.SetText(1, -998, "x");
  EXPECT_EQ(g.grid.GetText(4, 1), "");
  EXPECT_EQ(g.grid.GetText(1, -998), "");

  // Growing keeps every cell where it was.
  g.grid.SetColHeaderRows(3);
  g.grid.SetMaxRows(6);
  // A header row is added on the side next to the data, so -999 goes on naming the second row and
  // keeps its text.
  EXPECT_EQ(g.grid.GetText(3, -999), "second header row of column 3");
  EXPECT_EQ(g.grid.GetText(2, 3), "data");
  EXPECT_EQ(g.grid.GetText(-999, 4), "second header column of row 4");
}

TEST(Spread, SpansHeadersAndData) {
  Grid g;
  g.grid.AddCellSpan(1, -1000, 2, 1);   // over columns 1-2 of the top header row
  g.grid.AddCellSpan(3, -1000, 1, 2);   // column 3 takes both header rows
  g.grid.AddCellSpan(-1000, 1, 1, 4);   // rows 1-4 of the first header column
  g.grid.AddCellSpan(1, 2, 2, 2);       // a data block
  struct Case {
    int col, row;
    ui::CellRange span;
  };
  // SpanOf gives the whole block, as first column, first row, last column, last row, for whichever
  // of its cells is asked. AddCellSpan(1, 2, 2, 2) covers columns 1-2 and rows 2-3, so cell (2, 3)
  // answers {1, 2, 2, 3}. A cell in no block answers itself, written as a range of two numbers.
  const Case cases[] = {
      {2, -1000, {1, -1000, 2, -1000}}, {3, -999, {3, -1000, 3, -999}}, {-1000, 3, {-1000, 1, -1000, 4}},
      {2, 3, {1, 2, 2, 3}},             {3, 3, {3, 3}},                 {1, -999, {1, -999}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.col) + "," + std::to_string(c.row));
    EXPECT_EQ(g.grid.SpanOf(c.col, c.row), c.span);
  }
  // Row 2, column 1 of the grid is row 1, column 0 of the view.
  EXPECT_EQ(g.grid.View()->columnSpan(1, 0), 2);
  EXPECT_EQ(g.grid.View()->rowSpan(1, 0), 2);

  // A span stays within the headers, and a new one replaces those it overlaps.
  g.grid.AddCellSpan(1, -999, 1, 5);
  // Five rows were asked for from the last header row on; the span is cut there and does not run
  // into the data.
  EXPECT_EQ(g.grid.SpanOf(1, -999), (ui::CellRange{1, -999, 1, -999}));
  g.grid.AddCellSpan(2, 3, 2, 1);
  // The new span shares only cell (2, 3) with the old block, yet the old block is dissolved as a
  // whole, and (1, 2) stands alone again.
  EXPECT_EQ(g.grid.SpanOf(1, 2), (ui::CellRange{1, 2}));
  EXPECT_EQ(g.grid.SpanOf(3, 3), (ui::CellRange{2, 3, 3, 3}));
}

TEST(Spread, TypedCellsHoldTheirKindOfValue) {
  Grid g;
  // A row of -1 stands for all rows of the column. The number type takes the lowest value, the
  // highest value and the count of decimals.
  g.grid.SetCellType({1, -1}, ui::CellType::Number(0, 100, 2));
  g.grid.SetCellType({2, -1}, ui::CellType::Combo("D10\tD13\tD16"));
  g.grid.SetCellType({3, -1}, ui::CellType::Check());
  struct Case {
    int col, row;
    const char* set;
    const char* text;
    const char* value;
  };
  // Text and value part ways for a combo: D13 is the second entry, so its value is index 1. Text
  // that the type can't hold leaves the cell empty, an unlisted combo text gives index -1, and a
  // check cell set to an empty text reads 0.
  const Case cases[] = {
      {1, 1, "12.5", "12.50", "12.50"},
      {1, 2, "abc", "", ""},
      {1, 3, "", "", ""},
      {2, 1, "D13", "D13", "1"},
      {2, 2, "D99", "", "-1"},
      {3, 1, "1", "1", "1"},
      {3, 2, "0", "0", "0"},
      {3, 3, "", "0", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    g.grid.SetText(c.col, c.row, c.set);
    EXPECT_EQ(g.grid.GetText(c.col, c.row).toStdString(), c.text);
    EXPECT_EQ(g.grid.Value(c.col, c.row).toStdString(), c.value);
  }
  // A combo cell's value is the chosen index; -1 chooses none.
  g.grid.SetValue(2, 3, "2");
  EXPECT_EQ(g.grid.GetText(2, 3), "D16");
  EXPECT_EQ(g.grid.ComboIndex(2, 3), 2);
  g.grid.SetValue(2, 3, "-1");
  EXPECT_EQ(g.grid.GetText(2, 3), "");
  EXPECT_EQ(g.grid.ComboIndex(2, 3), -1);
  // Entries are separated by tabs, and a tab at the end adds no empty entry.
  EXPECT_EQ(ui::CellType::Combo("a\tb\t").Items(), (QStringList{"a", "b"}));
}

TEST(Spread, AnEditEndsWithChangeAndANumberCellRefusesWhatIsOutOfRange) {
  Grid g;
  g.grid.SetCellType({1, 1}, ui::CellType::Number(0, 100, 1));
  g.grid.SetCellType({2, 1}, ui::CellType::Edit(4));
  std::vector<std::string> events;
  // Records the cell as two digits, so "change 21" means column 2, row 1.
  g.grid.onChange = [&](int col, int row) { events.push_back("change " + std::to_string(col) + std::to_string(row)); };
  ASSERT_TRUE(g.Show());

  g.grid.SetActiveCell(1, 1);
  // The first character both opens the editor and becomes the start of the new text.
  g.Type("42");
  EXPECT_TRUE(g.grid.IsEditing());
  g.Key(Qt::Key_Return);
  EXPECT_FALSE(g.grid.IsEditing());
  // The type has one decimal, so 42 is written back as 42.0 when the edit ends.
  EXPECT_EQ(g.grid.GetText(1, 1), "42.0");

  // Return left the same cell active, so typing starts a new edit on it. 150 lies above the
  // maximum of 100, and the cell keeps its earlier text.
  g.Type("150");
  g.Key(Qt::Key_Return);
  EXPECT_EQ(g.grid.GetText(1, 1), "42.0");

  // An input method's full-width digits and point count as ASCII.
  g.Type("３．５");
  g.Key(Qt::Key_Return);
  EXPECT_EQ(g.grid.GetText(1, 1), "3.5");

  g.grid.SetActiveCell(2, 1);
  g.Type("abcdef");
  g.grid.EndEdit();
  // Edit(4) holds at most four characters, so the last two are dropped.
  EXPECT_EQ(g.grid.GetText(2, 1), "abcd");
  // One event for each edit that was accepted: 42, 3.5 and abcd. The refused 150 raises none.
  EXPECT_EQ(events, (std::vector<std::string>{"change 11", "change 11", "change 21"}));
}

TEST(Spread, LockedAndStaticCellsAreNotEdited) {
  Grid g;
  g.grid.SetLock({1, 1}, true);
  g.grid.SetCellType({2, 1}, ui::CellType::Static());
  ASSERT_TRUE(g.Show());
  for (const int col : {1, 2}) {
    SCOPED_TRACE(col);
    g.grid.SetActiveCell(col, 1);
    g.Type("7");
    EXPECT_FALSE(g.grid.IsEditing());
    EXPECT_EQ(g.grid.GetText(col, 1), "");
  }
  // A plain cell takes the same key, which shows that the two cells above refused it because of
  // their lock and type and not for want of the focus.
  g.grid.SetActiveCell(3, 1);
  g.Type("7");
  EXPECT_TRUE(g.grid.IsEditing());
}

TEST(Spread, LeavingACellReportsBothCellsAndMayBeCancelled) {
  Grid g;
  std::vector<std::string> events;
  bool cancel = false;
  g.grid.onLeaveCell = [&](int col, int row, int newCol, int newRow, bool& c) {
    events.push_back("cell " + std::to_string(col) + std::to_string(row) + ">" + std::to_string(newCol) +
                     std::to_string(newRow));
    // The flag is read when the event arrives, so the test can switch between allowing and
    // refusing moves without a new handler.
    c = cancel;
  };
  g.grid.onLeaveRow = [&](int row, int newRow, bool&) {
    events.push_back("row " + std::to_string(row) + ">" + std::to_string(newRow));
  };
  g.grid.onChange = [&](int col, int row) { events.push_back("change " + std::to_string(col) + std::to_string(row)); };
  g.grid.onClick = [&](int col, int row) { events.push_back("click " + std::to_string(col) + std::to_string(row)); };
  ASSERT_TRUE(g.Show());
  g.grid.SetActiveCell(1, 1);
  EXPECT_TRUE(events.empty());  // moves by code report nothing

  g.Key(Qt::Key_Right);
  g.Key(Qt::Key_Down);
  // Moving right stays in row 1 and reports the cell only. Moving down reports the cell first,
  // then the row.
  EXPECT_EQ(events, (std::vector<std::string>{"cell 11>21", "cell 21>22", "row 1>2"}));
  EXPECT_EQ(g.grid.ActiveCol(), 2);
  EXPECT_EQ(g.grid.ActiveRow(), 2);

  events.clear();
  cancel = true;
  g.Key(Qt::Key_Right);
  g.Click(3, 4);
  // Once the cell handler cancels, nothing more follows: the click into row 4 reports neither a
  // row change nor a click, and the active cell stays where it was.
  EXPECT_EQ(events, (std::vector<std::string>{"cell 22>32", "cell 22>34"}));
  EXPECT_EQ(g.grid.ActiveCol(), 2);
  EXPECT_EQ(g.grid.ActiveRow(), 2);

  // An edit ends before the cell is left.
  events.clear();
  cancel = false;
  // Leaves the editor open with its text not yet stored, so the click that follows has to end the
  // edit first.
  g.Type("5");
  g.Click(3, 4);
  // The order matters to handlers: the new text is stored and reported, then the cell is left,
  // then the row, and the click comes last, when the new cell is active.
  EXPECT_EQ(events, (std::vector<std::string>{"change 22", "cell 22>34", "row 2>4", "click 34"}));
  EXPECT_EQ(g.grid.GetText(2, 2), "5");
  // So does Up or Down (Left and Right move within the text).
  struct Arrow {
    int key;
    std::vector<std::string> events;
  };
  // The two cases build on each other. The click above left (3, 4) active, Up goes to (3, 3), and
  // Down comes back from there, so they can't be reordered.
  const Arrow arrows[] = {
      {Qt::Key_Up, {"change 34", "cell 34>33", "row 4>3"}},
      {Qt::Key_Down, {"change 33", "cell 33>34", "row 3>4"}},
  };
  for (const auto& a : arrows) {
    events.clear();
    g.Type("6");
    g.Key(a.key);
    EXPECT_EQ(events, a.events);
  }
}

TEST(Spread, AHandlerMayPutTheActiveCellBack) {
  Grid g;
  // The handler leaves the cancel flag alone and sets the active cell while the move is still
  // under way. The grid must not finish the move over it, whether it came from a key or from a
  // click. SetActiveCell reports nothing itself, so the handler is not entered again.
  g.grid.onLeaveCell = [&](int col, int row, int, int, bool&) { g.grid.SetActiveCell(col, row); };
  ASSERT_TRUE(g.Show());
  g.grid.SetActiveCell(2, 2);
  g.Key(Qt::Key_Down);
  g.Click(1, 4);
  EXPECT_EQ(g.grid.ActiveCol(), 2);
  EXPECT_EQ(g.grid.ActiveRow(), 2);
}

TEST(Spread, CheckAndButtonCellsReportTheirClicks) {
  Grid g;
  g.grid.SetCellType({1, -1}, ui::CellType::Check());
  g.grid.SetCellType({2, -1}, ui::CellType::Button("参考値"));
  g.grid.SetLock({1, 3}, true);
  std::vector<std::string> events;
  // The third argument is the new state of a check cell, 1 when it was just set and 0 when
  // cleared. A button cell passes 0.
  g.grid.onButtonClicked = [&](int col, int row, int down) {
    events.push_back("button " + std::to_string(col) + std::to_string(row) + " " + std::to_string(down));
  };
  g.grid.onClick = [&](int col, int row) { events.push_back("click " + std::to_string(col) + std::to_string(row)); };
  ASSERT_TRUE(g.Show());

  g.Click(1, 2);
  EXPECT_TRUE(g.grid.Checked(1, 2));
  g.Click(1, 2);
  EXPECT_FALSE(g.grid.Checked(1, 2));
  // A click on a locked check cell is still reported as a click, but the state stays and no button
  // event follows.
  g.Click(1, 3);  // locked
  EXPECT_FALSE(g.grid.Checked(1, 3));
  g.Click(2, 4);
  g.grid.SetChecked(1, 1, true);  // by code: no event
  // For each click the plain click event comes before the button event.
  EXPECT_EQ(events, (std::vector<std::string>{"click 12", "button 12 1", "click 12", "button 12 0", "click 13",
                                              "click 24", "button 24 0"}));
}

TEST(Spread, ComboChoiceReportsItsIndex) {
  Grid g;
  g.grid.SetCellType({1, 1}, ui::CellType::Combo("D10\tD13\tD16"));
  std::vector<int> chosen;
  // Reads the index inside the handler, which shows that the choice is already stored when the
  // event is raised.
  g.grid.onComboSelChange = [&](int col, int row) { chosen.push_back(g.grid.ComboIndex(col, row)); };
  ASSERT_TRUE(g.Show());
  g.grid.SetActiveCell(1, 1);
  g.Key(Qt::Key_F2);
  ASSERT_TRUE(g.grid.IsEditing());
  // While a combo cell is edited, its editor is the focus widget, which is how the test gets hold
  // of it.
  auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
  ASSERT_NE(combo, nullptr);
  combo->setCurrentIndex(2);
  // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex, so the
  // test emits it to stand in for the user. This signal is what ends the edit.
  emit combo->activated(2);
  EXPECT_FALSE(g.grid.IsEditing());
  EXPECT_EQ(chosen, std::vector<int>{2});
  EXPECT_EQ(g.grid.GetText(1, 1), "D16");
  EXPECT_EQ(g.grid.Value(1, 1), "2");
}

TEST(Spread, KeysReachTheHandlerAlsoWhileEditing) {
  Grid g;
  std::vector<int16_t> codes;
  g.grid.onKeyDown = [&](int16_t& code, int16_t) {
    codes.push_back(code);
    // The code is passed by reference, and setting it to 0 swallows the key before the editor sees
    // it.
    if (code == 13) code = 0;
  };
  ASSERT_TRUE(g.Show());
  g.grid.SetActiveCell(1, 1);
  g.Type("1");
  g.Key(Qt::Key_Return);  // swallowed: the edit goes on
  EXPECT_TRUE(g.grid.IsEditing());
  g.Key(Qt::Key_Delete);
  // The codes are those of the digit 1, Return and Delete, in that order. The last two arrive
  // although the editor has the focus by then.
  EXPECT_EQ(codes, (std::vector<int16_t>{49, 13, 46}));
}

TEST(Spread, HiddenRowsColumnsAndRedraw) {
  Grid g;
  g.grid.SetRowHidden(2, true);
  g.grid.SetColHidden(3, true);
  EXPECT_TRUE(g.grid.RowHidden(2));
  // Row 2 of the grid is row 1 of the view, and column 3 is its column 2.
  EXPECT_TRUE(g.grid.View()->isRowHidden(1));
  EXPECT_TRUE(g.grid.View()->isColumnHidden(2));
  // A reshape keeps them hidden.
  g.grid.SetMaxRows(5);
  EXPECT_TRUE(g.grid.View()->isRowHidden(1));
  g.grid.SetColHidden(3, false);
  EXPECT_FALSE(g.grid.ColHidden(3));

  g.grid.SetReDraw(false);
  EXPECT_FALSE(g.grid.updatesEnabled());
  // With redraw off only the painting is held back; a text set meanwhile is stored and can be read
  // afterwards.
  g.grid.SetText(1, 1, "x");
  g.grid.SetReDraw(true);
  EXPECT_TRUE(g.grid.updatesEnabled());
  EXPECT_EQ(g.grid.GetText(1, 1), "x");
}

TEST(Spread, SelectionIsTheBlockOrTheActiveCell) {
  Grid g;
  g.grid.SetActiveCell(2, 3);
  EXPECT_EQ(g.grid.Selection(), (ui::CellRange{2, 3}));
  EXPECT_FALSE(g.grid.IsBlockSelected());
  // First column, first row, last column, last row: columns 1-3 of rows 2-3.
  g.grid.SetSelection({1, 2, 3, 3});
  EXPECT_TRUE(g.grid.IsBlockSelected());
  EXPECT_EQ(g.grid.Selection(), (ui::CellRange{1, 2, 3, 3}));
  // A column of -1 selects the whole row, and Selection() answers with the real ends, columns 1 to
  // 3.
  g.grid.SetSelection({-1, 4});
  EXPECT_EQ(g.grid.Selection(), (ui::CellRange{1, 4, 3, 4}));
}

TEST(Spread, ShowCellScrollsARowIntoView) {
  ui::Spread grid;
  grid.SetMaxCols(2);
  grid.SetMaxRows(60);
  for (int r = 1; r <= 60; ++r) grid.SetRowHeight(r, 20);
  grid.resize(200, 160);
  // Asked before the grid is shown: scrolled once it has its size.
  ui::ShowCell(grid, 1, 45);
  ASSERT_TRUE(qt_test::ShowActive(grid));
  QTableView* view = grid.View();
  // A row counts as in view only if it fits wholly between the top and the bottom of the viewport.
  const auto inView = [&](int row) {
    const QRect rect = view->visualRect(view->model()->index(row - 1, 0));
    return rect.top() >= 0 && rect.bottom() <= view->viewport()->height();
  };
  EXPECT_TRUE(inView(45));
  // Rows are 20 high in a grid of 160, so at most about eight fit. With row 45 in view, the top
  // row has to lie well beyond 30.
  EXPECT_GT(ui::TopRow(grid), 30);
  ui::ShowCell(grid, 1, 2);
  EXPECT_TRUE(inView(2));
  EXPECT_LE(ui::TopRow(grid), 2);
  // Cells outside the grid move nothing.
  for (const auto& [col, row] : {std::pair{1, 0}, {1, 61}, {0, 30}, {3, 30}, {1, -1000}}) {
    // Each address lies just outside one edge or in the header. Row 30 is far below the rows now
    // in view, so a call that overlooked the bad column would push the top row past 2.
    ui::ShowCell(grid, col, row);
    EXPECT_LE(ui::TopRow(grid), 2) << col << "," << row;
  }
}

}  // namespace

namespace {

// A double-click on a header border fits the column to its cells; a drag
// narrows it. Either way the column keeps the width its header needs.
TEST(Spread, AColumnTheUserNarrowsKeepsItsHeaderReadable) {
  Grid g;
  g.grid.SetText(2, ui::kSpreadHeader, QStringLiteral("斜め圧縮破壊"));
  // The data text is far narrower than the caption, so a width fitted to the data alone would cut
  // the header.
  g.grid.SetText(2, 1, QStringLiteral("-"));
  g.grid.FitColWidths();
  ASSERT_TRUE(g.Show());
  QHeaderView* header = g.grid.View()->horizontalHeader();
  const int need = g.grid.fontMetrics().horizontalAdvance(QStringLiteral("斜め圧縮破壊"));
  const int fitted = g.grid.ColWidth(2);
  ASSERT_GT(fitted, need);
  // The last pixel of column 2, where the header takes a press as the start of a resize. It is
  // worked out at each call because the border moves when the width changes.
  auto border = [&] { return QPoint(header->sectionViewportPosition(1) + header->sectionSize(1) - 1, 5); };
  auto mouse = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(at), QPointF(header->mapToGlobal(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(header->viewport(), &e);
  };
  mouse(QEvent::MouseButtonPress, border(), Qt::LeftButton, Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, border(), Qt::LeftButton, Qt::NoButton);
  mouse(QEvent::MouseButtonDblClick, border(), Qt::LeftButton, Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, border(), Qt::LeftButton, Qt::NoButton);
  EXPECT_GE(g.grid.ColWidth(2), need);

  // Taken once before the drag: border() would follow the column as it shrinks, and the later
  // points would no longer be measured from the start.
  const QPoint from = border();
  mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  // Moving left by the full fitted width asks for a column of about zero width, so only the
  // header's minimum can hold it.
  mouse(QEvent::MouseMove, from - QPoint(fitted, 0), Qt::NoButton, Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, from - QPoint(fitted, 0), Qt::LeftButton, Qt::NoButton);
  EXPECT_GE(g.grid.ColWidth(2), need);
  // A width the program sets stays as set.
  g.grid.SetColWidth(2, 20);
  EXPECT_EQ(g.grid.ColWidth(2), 20);
}

// Qt's warnings while it lives.
class QtWarnings {
 public:
  // Qt has one message handler for the whole program. The old one is kept here and put back by the
  // destructor, so the object must not outlive the scope being checked.
  QtWarnings() { previous_ = qInstallMessageHandler(&QtWarnings::Keep); }
  ~QtWarnings() { qInstallMessageHandler(previous_); }
  // The handler is a plain function without an object to write to, so the list is static. It is
  // shared by all instances and outlives them, which is why tests clear it before they start.
  static std::vector<std::string>& Kept() {
    static std::vector<std::string> kept;
    return kept;
  }

 private:
  static void Keep(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg) Kept().push_back(text.toStdString());
  }
  QtMessageHandler previous_;
};

// A handler that rebuilds the grid while its edit ends (a page refilling
// its rows on a change): the view had dropped the editor before it closes.
TEST(Spread, AnEditEndedByAHandlerThatRebuildsTheGridClosesQuietly) {
  struct Case {
    const char* how;
    std::function<void(Grid&)> end;
  };
  // Each entry ends the open edit in another way, and all must give the same result: one change,
  // the text stored, the editor closed and no message from Qt.
  const Case cases[] = {
      {"Return", [](Grid& g) { g.Key(Qt::Key_Return); }},
      {"EndEdit", [](Grid& g) { g.grid.EndEdit(); }},
      {"a click on another cell", [](Grid& g) { g.Click(2, 3); }},
      {"Tab", [](Grid& g) { g.Key(Qt::Key_Tab); }},
      {"an arrow key", [](Grid& g) { g.Key(Qt::Key_Down); }},
      {"the focus elsewhere", [](Grid& g) {
         // As a child of the grid this widget is deleted together with it.
         auto* other = new QWidget(&g.grid);
         other->setFocusPolicy(Qt::StrongFocus);
         other->show();
         other->setFocus();
         QApplication::processEvents();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Grid g;
    g.grid.SetCellType({1, 1}, ui::CellType::Edit(8));
    int changes = 0;
    g.grid.onChange = [&](int, int) {
      ++changes;
      // Reshapes the grid from within the change event, while the editor is still on its way out.
      g.grid.SetMaxRows(g.grid.MaxRows() + 1);
    };
    ASSERT_TRUE(g.Show());
    g.grid.SetActiveCell(1, 1);
    QtWarnings warnings;
    QtWarnings::Kept().clear();
    g.Type("12");
    ASSERT_TRUE(g.grid.IsEditing());
    c.end(g);
    // Runs what closing the editor left in the event queue, so that a late message or a second
    // change is caught by the checks below.
    QApplication::processEvents();
    // The reshape inside the handler must not end the same edit a second time, which would count
    // two.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(g.grid.GetText(1, 1), "12");
    EXPECT_FALSE(g.grid.IsEditing());
    EXPECT_EQ(QtWarnings::Kept(), std::vector<std::string>{});
  }

  // A list's choice, the same way.
  Grid g;
  g.grid.SetCellType({1, 1}, ui::CellType::Combo("D10\tD13\tD16"));
  g.grid.onComboSelChange = [&](int, int) { g.grid.SetMaxRows(g.grid.MaxRows() + 1); };
  ASSERT_TRUE(g.Show());
  g.grid.SetActiveCell(1, 1);
  QtWarnings warnings;
  QtWarnings::Kept().clear();
  g.Key(Qt::Key_F2);
  auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
  ASSERT_NE(combo, nullptr);
  combo->setCurrentIndex(1);
  emit combo->activated(1);
  QApplication::processEvents();
  EXPECT_EQ(g.grid.GetText(1, 1), "D13");
  EXPECT_FALSE(g.grid.IsEditing());
  EXPECT_EQ(QtWarnings::Kept(), std::vector<std::string>{});
}

}  // namespace

namespace {

// A span in a hidden row is not drawn, so no strip of it shows under the
// rows in view; shown again, the row has its span back. A grid whose rows
// scroll keeps its columns' width beside the scroll bar.
TEST(Spread, HiddenRowsKeepNoSpanAndScrollingRowsTakeTheBarsWidth) {
  ui::Spread grid;
  grid.SetMaxCols(3);
  grid.SetMaxRows(3);
  grid.AddCellSpan(1, 3, 2, 1);
  QTableView& view = *grid.View();
  // The span covers columns 1-2 of row 3, which is row 2, column 0 in the view.
  EXPECT_EQ(view.columnSpan(2, 0), 2);
  grid.SetRowHidden(3, true);
  EXPECT_EQ(view.columnSpan(2, 0), 1);
  grid.SetRowHidden(3, false);
  EXPECT_EQ(view.columnSpan(2, 0), 2);

  grid.resize(800, 600);
  grid.show();
  QApplication::processEvents();
  // Three rows must fit without scrolling, or the width hint taken next would already include the
  // bar.
  ASSERT_EQ(view.verticalScrollBar()->maximum(), 0);
  const int columns = grid.sizeHint().width();
  grid.SetMaxRows(30);
  grid.resize(columns, 120);
  QApplication::processEvents();
  ASSERT_GT(view.verticalScrollBar()->maximum(), 0);
  EXPECT_GT(grid.sizeHint().width(), columns);
}

// A grid fixed at its hinted size before it is shown, as the result pages
// fix theirs, shows every row and leaves no empty strip where a scroll bar
// would stand; a grid given more rows than it can show still takes one.
TEST(Spread, AGridFixedAtItsSizeEndsAtItsLastColumn) {
  for (const int rows : {6, 40}) {
    SCOPED_TRACE(rows);
    ui::Spread grid;
    grid.SetMaxCols(2);
    grid.SetMaxRows(rows);
    grid.SetColWidth(1, 120);
    grid.SetColWidth(2, 80);
    // The hint is taken before the grid has ever been shown, so it has to settle by itself whether
    // a scroll bar will be needed.
    grid.setFixedSize(grid.sizeHint());
    grid.show();
    QApplication::processEvents();
    QTableView& view = *grid.View();
    // The hint keeps two pixels beside the last column's line.
    const int columnsEnd = view.columnViewportPosition(1) + view.columnWidth(1);
    EXPECT_EQ(view.verticalScrollBar()->maximum() > 0, rows == 40);
    EXPECT_EQ(view.verticalScrollBar()->isVisible(), rows == 40);
    // The viewport leaves out the bar, so the same sum must hold with 6 rows and with 40. A hint
    // that misjudged the bar would leave the viewport too wide or too narrow by the bar's width.
    EXPECT_EQ(view.viewport()->width(), columnsEnd + 2);
  }
}

// A grid that a page's layout holds lower than its rows, as the GT
// candidate list, is laid out before it is shown: it still gets its
// columns beside the bar, with no horizontal bar.
TEST(Spread, AGridALayoutHoldsLowTakesTheBarBesideItsColumns) {
  QWidget page;
  auto* layout = new QVBoxLayout(&page);
  auto* grid = new ui::Spread(&page);
  grid->SetMaxCols(2);
  grid->SetMaxRows(25);
  grid->SetColWidth(1, 120);
  grid->SetColWidth(2, 80);
  // With AlignLeft the layout gives the grid its hinted width instead of stretching it across the
  // page, so room for the bar has to come from the hint.
  layout->addWidget(grid, 1, Qt::AlignLeft);
  page.resize(600, 200);
  page.show();
  QApplication::processEvents();
  QTableView& view = *grid->View();
  ASSERT_TRUE(view.verticalScrollBar()->isVisible());
  // If the bar took its room from the columns, they would no longer fit and the view would add a
  // horizontal bar.
  EXPECT_FALSE(view.horizontalScrollBar()->isVisible());
  EXPECT_GE(view.viewport()->width(), view.columnViewportPosition(1) + view.columnWidth(1));
}

// The fitted header sizes follow every change made after they were
// measured: each change moves the measure it touches the way it must, and
// ends where a grid that saw the changed state from the start ends.
TEST(Spread, FittedHeadersFollowWhatChangesAfterTheyWereMeasured) {
  auto build = [](ui::Spread& s) {
    s.SetColHeaderRows(2);
    s.SetRowHeaderCols(2);
    s.SetMaxCols(3);
    s.SetMaxRows(3);
    s.SetText(ui::kSpreadHeader, 1, QStringLiteral("最小かぶり"));
    s.SetText(1, ui::kSpreadHeader, QStringLiteral("標準"));
  };
  enum class Measure { Width, Height };
  struct Case {
    const char* name;
    std::function<void(ui::Spread&)> change;
    Measure measure;
    int header;  // which header column or row
    // How the measured size has to move against its value before the change.
    enum { Grows, Shrinks, Stays } way;
  };
  const Case cases[] = {
      {"a longer row caption", [](ui::Spread& s) { s.SetText(ui::kSpreadHeader, 2, QStringLiteral("スターラップの本数")); },
       Measure::Width, 0, Case::Grows},
      {"a second line", [](ui::Spread& s) { s.SetText(2, ui::kSpreadHeader + 1, QStringLiteral("最小\r\n(mm)")); },
       Measure::Height, 1, Case::Grows},
      {"a cleared caption", [](ui::Spread& s) { s.ClearRange(ui::CellRange(ui::kSpreadHeader, 1)); }, Measure::Width, 0,
       Case::Shrinks},
      {"the widest caption narrowed", [](ui::Spread& s) { s.SetText(ui::kSpreadHeader, 1, QStringLiteral("径")); },
       Measure::Width, 0, Case::Shrinks},
      {"a caption narrower than the widest", [](ui::Spread& s) { s.SetText(ui::kSpreadHeader, 2, QStringLiteral("径")); },
       Measure::Width, 0, Case::Stays},
      {"a wider caption narrowed again", [](ui::Spread& s) {
         // The first call raises the widest caption and the second takes it away, so the width has
         // to fall back to that of the caption in row 1.
         s.SetText(ui::kSpreadHeader, 2, QStringLiteral("スターラップの本数"));
         s.SetText(ui::kSpreadHeader, 2, QStringLiteral("径"));
       }, Measure::Width, 0, Case::Stays},
      {"a larger font", [](ui::Spread& s) {
         QFont f = s.font();
         f.setPointSizeF(f.pointSizeF() * 2);
         s.setFont(f);
       }, Measure::Width, 0, Case::Grows},
      {"three lines over both header rows", [](ui::Spread& s) {
         // The caption spans both header rows but needs three lines, so the height it lacks has to
         // be found in the rows it covers.
         s.SetText(1, ui::kSpreadHeader, QStringLiteral("一\n二\n三"));
         s.AddCellSpan(1, ui::kSpreadHeader, 1, 2);
       }, Measure::Height, 0, Case::Grows},
      {"one header row fewer", [](ui::Spread& s) { s.SetColHeaderRows(1); }, Measure::Height, 1, Case::Shrinks},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto measure = [&](const ui::Spread& s) {
      return c.measure == Measure::Width ? s.ColWidth(ui::kSpreadHeader + c.header)
                                         : s.RowHeight(ui::kSpreadHeader + c.header);
    };
    ui::Spread measured, twin;
    build(measured);
    // Reading the size makes sure that the headers are measured before the change. The twin is
    // changed without such a reading, so a stale measure in the first grid would show as a
    // difference between the two.
    const int before = measure(measured);
    c.change(measured);
    build(twin);
    c.change(twin);
    switch (c.way) {
      case Case::Grows: EXPECT_GT(measure(measured), before); break;
      case Case::Shrinks: EXPECT_LT(measure(measured), before); break;
      case Case::Stays: EXPECT_EQ(measure(measured), before); break;
    }
    EXPECT_EQ(measure(measured), measure(twin));
  }
}

// Cells are drawn from pictures kept across grids: whatever changes how a
// cell looks after it was drawn is drawn anew, as the grid draws it
// without pictures.
TEST(Spread, ACellChangedAfterItWasDrawnIsDrawnAnew) {
  auto build = [](ui::Spread& s) {
    s.SetColHeaderRows(1);
    s.SetRowHeaderCols(1);
    s.SetMaxCols(2);
    s.SetMaxRows(2);
    s.SetText(1, ui::kSpreadHeader, QStringLiteral("径"));
    s.SetText(ui::kSpreadHeader, 1, QStringLiteral("縦"));
    s.SetCellType(ui::CellRange(1, 1, 2, 2), ui::CellType::Static());
    s.SetText(1, 1, QStringLiteral("12.5"));
    s.SetText(2, 1, QStringLiteral("引張"));
    s.resize(300, 120);
  };
  // Drawn on a premultiplied image a grid draws its cells' pictures; on a
  // plain one it draws every cell directly.
  auto draw = [](ui::Spread& s, QImage::Format format = QImage::Format_ARGB32_Premultiplied) {
    QImage image(s.size(), format);
    image.fill(Qt::white);
    s.render(&image);
    // QImage compares the format along with the pixels, so both ways of drawing are brought to the
    // same one.
    return image.convertToFormat(QImage::Format_ARGB32);
  };
  const QColor red(255, 0, 0), blue(0, 0, 255);
  struct Case {
    const char* name;
    std::function<void(ui::Spread&)> change;
  };
  const Case cases[] = {
      {"a cell's text", [](ui::Spread& s) { s.SetText(1, 1, QStringLiteral("12.6")); }},
      {"a header's text", [](ui::Spread& s) { s.SetText(1, ui::kSpreadHeader, QStringLiteral("本数")); }},
      {"the font", [](ui::Spread& s) {
         QFont f = s.font();
         f.setPointSizeF(f.pointSizeF() + 2);
         s.setFont(f);
       }},
      {"bold", [](ui::Spread& s) { s.SetFontBold(ui::CellRange(1, 1), true); }},
      {"bold in a header", [](ui::Spread& s) { s.SetFontBold(ui::CellRange(1, ui::kSpreadHeader), true); }},
      {"the width", [](ui::Spread& s) { s.SetColWidth(1, s.ColWidth(1) + 9); }},
      {"the height", [](ui::Spread& s) { s.SetRowHeight(1, s.RowHeight(1) + 7); }},
      {"the text colour", [&](ui::Spread& s) { s.SetForeColor(ui::CellRange(2, 1), red); }},
      {"the face colour", [&](ui::Spread& s) { s.SetBackColor(ui::CellRange(2, 1), blue); }},
      {"a header's colours", [&](ui::Spread& s) {
         s.SetForeColor(ui::CellRange(ui::kSpreadHeader, 1), red);
         s.SetBackColor(ui::CellRange(1, ui::kSpreadHeader), blue);
       }},
      {"the alignment", [](ui::Spread& s) { s.SetAlignment(ui::CellRange(1, 1), Qt::AlignRight | Qt::AlignVCenter); }},
      {"the grid lines", [&](ui::Spread& s) { s.SetGridColor(red); }},
      {"the header lines", [&](ui::Spread& s) { s.SetShadowDark(blue); }},
      {"the header face", [&](ui::Spread& s) { s.SetShadowColor(blue); }},
      {"the header text", [&](ui::Spread& s) { s.SetShadowText(red); }},
      {"the locked colours", [&](ui::Spread& s) {
         // The locked colours show only on locked cells, so one is locked first.
         s.SetLock(ui::CellRange(1, 1), true);
         s.SetLockBackColor(blue);
         s.SetLockForeColor(red);
       }},
      {"wrapping", [](ui::Spread& s) {
         // The text is too long for one line of the cell, and the taller row makes room for the
         // wrapped lines to show.
         s.SetText(2, 2, QStringLiteral("スターラップ間隔の計算上の最大値"));
         s.SetCellType(ui::CellRange(2, 2), ui::CellType::Static(true));
         s.SetRowHeight(2, 40);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui::Spread drawn, direct;
    for (ui::Spread* s : {&drawn, &direct}) build(*s);
    // The first drawing gives the grid its chance to keep pictures; without it the change below
    // would not meet any old ones.
    const QImage before = draw(drawn);
    EXPECT_EQ(draw(drawn), before);  // drawn again unchanged, from its pictures
    EXPECT_EQ(draw(direct, QImage::Format_ARGB32), before);
    for (ui::Spread* s : {&drawn, &direct}) {
      c.change(*s);
      draw(*s);  // a new font lays the headers out anew as the grid is drawn
    }
    const QImage after = draw(drawn);
    // The change has to be visible at all, or the comparison with the direct drawing would pass
    // without proving anything.
    EXPECT_NE(after, before);
    EXPECT_EQ(after, draw(direct, QImage::Format_ARGB32));
  }
}

}  // namespace

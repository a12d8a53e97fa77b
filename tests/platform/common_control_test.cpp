/*
 * Drives the CommonControl and CtrlModule helpers on real ui::Spread, ui::ImNumber and ui::ImText
 * objects and reads the outcome back through the widgets' own getters. Cells are addressed column
 * first and counted from 1. Case tables share one grid or box, so a case either writes its own
 * cell first or relies on the setup above the loop. Keys are passed as Windows key codes, such as
 * 46 for Delete.
 */
#include "platform/ui/common_control.h"

#include <gtest/gtest.h>

#include "tests/platform/qt_test_util.h"

#include "platform/ui/ctrl_module.h"
#include "platform/ui/vb_color.h"

namespace {

// The last digit before the point becomes 0, the digits ahead of it #, and each digit after the
// point 0: "999.99" has three and two, so "##0.00". A point with nothing behind it is dropped, and
// an empty text still gives one "0".
TEST(CommonControl, NumberPatternFromTheFormattedMaximum) {
  struct Case {
    const char* formatted;
    const char* pattern;
  };
  const Case cases[] = {
      {"999.99", "##0.00"}, {"100", "##0"}, {"5", "0"}, {"10.5", "#0.0"}, {"0.99", "0.00"}, {"12.", "#0"}, {"", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formatted);
    EXPECT_EQ(CommonControl::NumberPattern(c.formatted), c.pattern);
  }
}

TEST(CommonControl, ClearSpreadZeroEmptiesOnlyAZero) {
  ui::Spread grid;
  grid.SetMaxCols(1);
  grid.SetMaxRows(1);
  struct Case {
    int col, row;
    const char* text;
    const char* after;
  };
  // Zero is judged by value, so "-0.0" goes as well. Text that is no number must stay: a lenient
  // parse would read "abc" as 0 and wipe it. Row 0 and column 0 lie outside the data cells and
  // keep their zeros.
  const Case cases[] = {
      {1, 1, "0.00", ""}, {1, 1, "0", ""},        {1, 1, "-0.0", ""},       {1, 1, "0.01", "0.01"},
      {1, 1, "", ""},     {1, 1, "abc", "abc"},   {1, 0, "0.00", "0.00"},   {0, 1, "0", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.col) + "," + std::to_string(c.row));
    grid.SetText(c.col, c.row, c.text);
    CommonControl::ClearSpreadZero(grid, c.col, c.row);
    EXPECT_EQ(grid.GetText(c.col, c.row).toStdString(), c.after);
  }
}

TEST(CommonControl, DeleteOnABlockEmptiesOnlyTheUnlockedCells) {
  ui::Spread grid;
  grid.SetMaxCols(3);
  grid.SetMaxRows(2);
  // Each text names its cell: "21" is column 2, row 1.
  for (int col = 1; col <= 3; ++col)
    for (int row = 1; row <= 2; ++row) grid.SetText(col, row, QString::number(col * 10 + row));
  // Two kinds of protection, the lock flag on column 2, row 1 and the static type on column 3, row
  // 2.
  grid.SetLock({2, 1}, true);
  grid.SetCellType({3, 2}, ui::CellType::Static());

  // 13 is Return: false reports that the key was not taken, and the cell keeps its text.
  EXPECT_FALSE(CommonControl::ClearSpreadBlockOnDelete(grid, 13));
  EXPECT_EQ(grid.GetText(1, 1), "11");

  // Corners as column, row, column, row: row 1 across all three columns.
  grid.SetSelection({1, 1, 3, 1});
  EXPECT_TRUE(CommonControl::ClearSpreadBlockOnDelete(grid, 46));
  EXPECT_EQ(grid.GetText(1, 1), "");
  EXPECT_EQ(grid.GetText(2, 1), "21");
  EXPECT_EQ(grid.GetText(3, 1), "");
  EXPECT_EQ(grid.GetText(1, 2), "12");
  // Drawing must be on when the helper returns, or the grid would stop repainting.
  EXPECT_TRUE(grid.ReDraw());

  // A single cell: the active one, unless locked or static.
  struct Case {
    int col, row;
    const char* after;
  };
  const Case single[] = {{1, 2, ""}, {2, 1, "21"}, {3, 2, "32"}};
  for (const auto& c : single) {
    SCOPED_TRACE(std::to_string(c.col) + "," + std::to_string(c.row));
    grid.SetActiveCell(c.col, c.row);
    // Drops the block selected earlier, so that Delete falls back to the active cell.
    grid.ClearSelection();
    // The answer is true even where a locked or static cell keeps its text: it says the key was
    // Delete, not that something was emptied.
    EXPECT_TRUE(CommonControl::ClearSpreadBlockOnDelete(grid, 46));
    EXPECT_EQ(grid.GetText(c.col, c.row).toStdString(), c.after);
  }
}

TEST(CommonControl, StandardGridColours) {
  ui::Spread grid;
  CommonControl::SetSpreadColor(grid);
  EXPECT_EQ(grid.ShadowColor(), QColor(224, 254, 247));
  EXPECT_EQ(grid.ShadowText(), QColor(0, 0, 0));
  EXPECT_EQ(grid.ShadowDark(), QColor(128, 128, 128));
  // Selection colours are system colours, so they are compared through VbColor instead of fixed
  // RGB values.
  EXPECT_EQ(grid.SelBackColor(), ui::VbColor(ui::kHighlight));
  EXPECT_EQ(grid.SelForeColor(), ui::VbColor(ui::kHighlightText));
}

TEST(CommonControl, NumberAndTextBoxSetUp) {
  ui::ImNumber number;
  // 5 lies inside the range set next, so the empty text at the end shows that setting a range
  // clears the box whatever it held.
  number.SetText("5");
  CommonControl::SetImNumberRange(number, 0.01f, 999.99f, "0.00");
  EXPECT_EQ(number.DisplayFormat(), "##0.00");
  EXPECT_EQ(number.InputPattern(), "##0.00");
  // Compared as floats because the limits arrive as floats: 0.01f widened to double is not equal
  // to 0.01.
  EXPECT_FLOAT_EQ(static_cast<float>(number.MinValue()), 0.01f);
  EXPECT_FLOAT_EQ(static_cast<float>(number.MaxValue()), 999.99f);
  EXPECT_EQ(number.Text(), "");

  ui::ImText text;
  text.SetText("abc");
  // The length counts full-width characters, two bytes each, so 10 becomes a limit of 20 bytes.
  CommonControl::SetImTextLength(text, 10);
  EXPECT_EQ(text.MaxByteLength(), 20);
  EXPECT_EQ(text.Text(), "");

  text.SetText("abc");
  // 8 is Backspace, which leaves the text alone; Delete empties the whole box, not one character.
  CommonControl::ClearTextOnDelete(8, text);
  EXPECT_EQ(text.Text(), "abc");
  CommonControl::ClearTextOnDelete(46, text);
  EXPECT_EQ(text.Text(), "");
}

TEST(CommonControl, EnableControlGreysTheBackColour) {
  ui::ImText box;
  CommonControl::EnableControl(false, box);
  EXPECT_FALSE(box.isEnabled());
  EXPECT_EQ(box.BackColor(), QColor(224, 224, 224));
  CommonControl::EnableControl(true, box);
  EXPECT_TRUE(box.isEnabled());
  EXPECT_EQ(box.BackColor(), QColor(255, 255, 255));
}

TEST(CtrlModule, GetSpreadIntReadsTheValue) {
  ui::Spread grid;
  grid.SetMaxCols(2);
  grid.SetMaxRows(3);
  grid.SetCellType({2, 1}, ui::CellType::Combo("a\tb\tc"));
  grid.SetCellType({2, 2}, ui::CellType::Combo("a\tb\tc"));
  grid.SetCellType({2, 3}, ui::CellType::Combo("a\tb\tc"));
  grid.SetComboIndex(2, 3, 12);  // outside the list: nothing chosen
  CommonControl::SetSpreadText(grid, 12.0, 1, 1);
  CommonControl::SetSpreadText(grid, "abc", 1, 2);
  // In a combo cell the text "2" is taken as an index counted from 0, so the cell shows the third
  // item, "c".
  CommonControl::SetSpreadTextColor(grid, "2", 2, 1, 0x808080);
  EXPECT_EQ(grid.GetText(2, 1), "c");
  EXPECT_EQ(grid.ForeColor(2, 1), QColor(128, 128, 128));
  struct Case {
    int col, row;
    int16_t value;
  };
  // -32768, the lowest int16_t, stands for "no number": text, an empty cell and a combo without a
  // choice all give it. A combo with a choice gives its index.
  const Case cases[] = {{1, 1, 12}, {1, 2, -32768}, {1, 3, -32768}, {2, 1, 2}, {2, 2, -32768}, {2, 3, -32768}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.col) + "," + std::to_string(c.row));
    EXPECT_EQ(CtrlModule::GetSpreadInt(grid, c.col, c.row), c.value);
    // Reading a cell also makes it the active one, so a caller that needs the old active cell has
    // to restore it.
    EXPECT_EQ(grid.ActiveCol(), c.col);
    EXPECT_EQ(grid.ActiveRow(), c.row);
  }
}

TEST(CtrlModule, EditAndPickModes) {
  ui::Spread grid;
  grid.SetMaxCols(2);
  grid.SetMaxRows(2);
  CtrlModule::SetSpreadEditable(grid, false, true);
  EXPECT_EQ(grid.OperationMode(), ui::SpreadMode::SingleSelect);
  EXPECT_TRUE(grid.Locked(1, 1));
  EXPECT_TRUE(grid.Locked(2, 2));
  // Turning editing back on has to undo both effects of the call before, the selection mode and
  // the locks.
  CtrlModule::SetSpreadEditable(grid, true, true);
  EXPECT_EQ(grid.OperationMode(), ui::SpreadMode::Normal);
  EXPECT_FALSE(grid.Locked(2, 2));

  // Red sits in the lowest byte of these colour numbers, so 255 is pure red, not blue.
  CtrlModule::SetSpreadForeColor(grid, 1, 2, 255);
  EXPECT_EQ(grid.ForeColor(1, 2), QColor(255, 0, 0));
  CtrlModule::SetSpreadLock(grid, 2, 1, true);
  grid.SetText(2, 1, "9");
  CtrlModule::ClearSpreadCellOnDelete(grid, 46);
  EXPECT_EQ(grid.GetText(2, 1), "9");
  CtrlModule::SetSpreadRowHidden(grid, 2, true);
  EXPECT_TRUE(grid.RowHidden(2));
}

}  // namespace

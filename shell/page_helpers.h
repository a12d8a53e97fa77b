// The helpers every input page is written with, so that each box of every
// page is made, filled, checked and re-checked the same way. A page file
// reads: one constexpr line of facts per box, then its layout through
// AddRow, then its behaviour through CheckOnLeave, FillBox and Recheck.
//
//   constexpr page::BoxFacts kKoubaiHi{"imKoubaiHi", "のり勾配比", "1 :", "", "のり勾配比",
//                                      0.01f, 9.99f, "0.00", "0.00"};
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class QGridLayout;
class QLabel;
class QWidget;
namespace ui {
class ImText;
class Label;
class OptionArray;
class Spread;
}  // namespace ui

namespace page {

// One input box as the page's control table gives it.
struct BoxFacts {
  const char* name;     // the control's name ("imKoubaiHi")
  const char* caption;  // the caption before the symbol ("のり勾配比")
  const char* symbol;   // the symbol, rich text ("L<sub>1</sub> ="); "" for none
  const char* unit;     // the unit after the box ("m", "°"); "" for none
  const char* label;    // the name the input-check messages use
  float min;            // checked range, compared in single precision
  float max;
  const char* check;    // pattern of the check (decimals) and of a passing text
  const char* display;  // pattern a value is shown in
};

// A box made from its facts: named, showing numbers in the display pattern,
// wide enough for the largest value.
ui::ImText* MakeBox(const BoxFacts& facts, QWidget* parent = nullptr);

// The widgets of one labelled row.
struct Row {
  QLabel* caption = nullptr;
  QLabel* symbol = nullptr;
  ui::ImText* box = nullptr;
  QLabel* unit = nullptr;
  ui::Label* mark = nullptr;  // the ※ mark, null when the row has none
};

// Grid columns of a labelled row.
enum RowColumn { kCaptionColumn = 0, kSymbolColumn, kBoxColumn, kUnitColumn, kMarkColumn, kRowColumns };

// How the labels of a row look where a page asks for more than the plain
// row: every label as rich text (the sub- and superscripts of captions and
// units), and widths that line the boxes of several grids up (0: natural).
struct RowLook {
  bool rich = false;
  int captionWidth = 0;    // fixed
  int symbolWidth = 0;     // fixed
  int boxColumnWidth = 0;  // the grid's box column at least
  int unitWidth = 0;       // at least
};

// Adds caption, symbol, a box made from the facts, unit and (when mark is
// not empty) a ※ mark label to row `row` of the grid.
Row AddRow(QGridLayout& grid, int row, const BoxFacts& facts, const QString& mark = QString());
// The same row around a box made by the caller (a number box, a shown box),
// its labels as `look` says.
Row AddRow(QGridLayout& grid, int row, const BoxFacts& facts, ui::ImText* box, const QString& mark,
           const RowLook& look = {});

// A label showing rich text.
QLabel* RichLabel(const QString& text, QWidget* parent);
// The box a value is shown in: read-only, pale grey (0xE0E0E0).
ui::ImText* MakeShownBox(const BoxFacts& facts, QWidget* parent);

// Shows a value in the box in its display pattern, empty for the no-value.
void FillBox(ui::ImText& box, const BoxFacts& facts, double value);

// The result of leaving a box.
enum class Leave {
  Refused,    // the text failed its check: message shown, stored value back, focus kept
  Unchanged,  // passed, and the value is the stored one
  Changed,    // passed with another value, now stored
};

// The check on leaving: an empty box passes as the no-value; a text must be
// numeric, within range and no more precise than the check pattern. A
// failure shows its message under "入力エラー", writes the stored value back
// and keeps the focus in the box; a pass rewrites the text in the check
// pattern and stores the value.
Leave CheckOnLeave(ui::ImText& box, const BoxFacts& facts, double& stored);
// The same for a 16-bit property (no-value -32768).
Leave CheckOnLeave(ui::ImText& box, const BoxFacts& facts, int16_t& stored);

// Grid cells, as boxes: the fill in the display pattern (empty for the
// no-value) and the check on leaving, which on a refusal writes the stored
// value back into the cell.
void FillCell(ui::Spread& grid, int col, int row, const BoxFacts& facts, double value);
Leave CheckCellOnLeave(ui::Spread& grid, int col, int row, const BoxFacts& facts, double& stored);
Leave CheckCellOnLeave(ui::Spread& grid, int col, int row, const BoxFacts& facts, int16_t& stored);
// A 16-bit property as the double the fills take (-32768 -> no-value).
double IntValue(int16_t value);
// A 16-bit value as a list text: its digits, empty for the no-value.
QString IntText(int16_t value);
// The number a box's text stands for; the no-value when it stands for none.
double BoxValue(const ui::ImText& box);
// The same for a grid cell's text, and its whole number (-32768 for none).
double CellValue(const ui::Spread& grid, int col, int row);
int16_t CellInteger(const ui::Spread& grid, int col, int row);

// The re-check of a box when the page is to be left (CheckData). An empty
// box passes. A text that would be refused on leaving (a computed value
// beyond the typed range, a document value out of range) shows the same
// message, keeps its text and takes the focus: a page is never refused
// without a word.
bool Recheck(ui::ImText& box, const BoxFacts& facts);
// The re-check of boxes in their order, CheckData's first step: false at
// the first that fails.
using BoxCheck = std::pair<ui::ImText*, const BoxFacts*>;
bool RecheckAll(std::initializer_list<BoxCheck> boxes);
bool RecheckAll(const std::vector<BoxCheck>& boxes);
// The same for a grid cell, which then becomes the active cell.
bool RecheckCell(ui::Spread& grid, int col, int row, const BoxFacts& facts);

// A computed value kept only within [min, max], else the no-value.
double Clamp(double value, double min, double max);

// The ※ marks of a paired input: the typed member's mark bold, the other
// regular; typed 0 bolds the first, 1 the second, any other value neither.
void ShowPairMarks(const std::array<ui::Label*, 2>& marks, int typed);

// Selects option `index` so that its click runs, also when it is selected
// already (a page refilled with the same value redraws what depends on
// it). An index the array does not have (a damaged document) selects none
// and runs nothing.
void Select(ui::OptionArray& options, int index);

// Marks the document modified and its results out of date.
void MarkChanged();
// Copies a page's working copy into the case's object; a difference marks
// the document (the copy is made either way, so recomputed values go back
// too). Says whether they differed.
template <class Data>
bool Commit(Data& caseObject, const Data& working) {
  const bool changed = caseObject.CheckModify(working);
  if (changed) MarkChanged();
  caseObject.Copy(working);
  return changed;
}

// Calls typed() when a key that enters a number is pressed in the box
// (digits, keypad digits, decimal points, Ctrl+V), before the text changes.
void OnNumericKey(ui::ImText& box, std::function<void()> typed);

// The note of every page with paired inputs.
inline constexpr const char* kPairNote =
    "※印のついた入力ボックスは、一方を入力すると他方を自動的に計算します。(太字：入力　細字：計算)";

}  // namespace page

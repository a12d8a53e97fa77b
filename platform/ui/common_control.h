// Small operations on grids and input boxes that every page and dialog
// shares, so that they all look and behave alike. Colours are the design's
// 32-bit values (blue-green-red or system colours).
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/im_number.h"
#include "platform/ui/im_text.h"
#include "platform/ui/spread.h"

namespace CommonControl {

QString GetSpreadText(const ui::Spread& grid, int col, int row);
// Sets the cell's value (the chosen index of a combo cell).
void SetSpreadText(ui::Spread& grid, const QString& value, int col, int row);
// A number in its general form ("1.5", "12").
void SetSpreadText(ui::Spread& grid, double value, int col, int row);
// Makes (col, row) the active cell, sets its text colour, then its value.
void SetSpreadTextColor(ui::Spread& grid, const QString& value, int col, int row, uint32_t color);

// Empties a data cell whose text is a number equal to zero ("0", "0.00").
void ClearSpreadZero(ui::Spread& grid, int col, int row);

// The standard look of every grid: selection in the highlight colours,
// header text black, header face 0xF7FEE0, header lines RGB(128, 128, 128).
void SetSpreadColor(ui::Spread& grid);
void SetSpreadLockAll(ui::Spread& grid, bool lock);
// Whole-row operation for -1, normal operation otherwise.
void SetSpreadRowMode(ui::Spread& grid, int16_t flag);

// Delete (46) empties the box.
void ClearTextOnDelete(int16_t keyCode, ui::ImText& box);
// False for any key but Delete. Delete empties the active cell, or every
// cell of a selected block, that is neither locked nor static text; true.
bool ClearSpreadBlockOnDelete(ui::Spread& grid, int16_t keyCode);

// The input pattern for a formatted maximum: "999.99" -> "##0.00",
// "100" -> "##0", "5" -> "0".
std::string NumberPattern(std::string_view formatted);
// Sets up a number box: display and input pattern from the maximum in the
// pattern, the limits, and empty.
void SetImNumberRange(ui::ImNumber& box, float minimum, float maximum, std::string_view pattern);
// At most n full-width characters (2n bytes), and empty.
void SetImTextLength(ui::ImText& box, int n);

// Enabled with a white back colour, or disabled with grey 0xE0E0E0.
void EnableControl(bool enabled, QWidget& control);

}  // namespace CommonControl

// Grid cell access and the edit/pick mode of the reference dialogs.
#pragma once

#include <QString>
#include <cstdint>

#include "platform/ui/spread.h"

namespace CtrlModule {

QString GetSpreadText(const ui::Spread& grid, int col, int row);
// Makes (col, row) the active cell and returns its value (a combo cell's
// chosen index) as a 16-bit integer; -32768 for an empty cell, a combo
// cell with no entry chosen, or one that holds no such number.
int16_t GetSpreadInt(ui::Spread& grid, int col, int row);
void SetSpreadForeColor(ui::Spread& grid, int col, int row, uint32_t color);
void SetSpreadLock(ui::Spread& grid, int col, int row, bool lock);
void SetSpreadRowHidden(ui::Spread& grid, int row, bool hidden);
// Edit mode: normal operation, cells unlocked. Pick mode: cells locked,
// whole rows selected when selectable.
void SetSpreadEditable(ui::Spread& grid, bool editMode, bool selectable);
// Delete (46) empties the active cell unless it is locked or static.
void ClearSpreadCellOnDelete(ui::Spread& grid, int16_t keyCode);

}  // namespace CtrlModule

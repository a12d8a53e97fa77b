/*
 * Reads and marks single grid cells and switches a whole grid between editing and picking.
 * GetSpreadInt and the setters for colour and lock move the active cell to the one they touch, so
 * a caller that needs the old position must keep it.
 */
#include "platform/ui/ctrl_module.h"

#include "platform/text/vb_number.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/vb_color.h"

namespace CtrlModule {

QString GetSpreadText(const ui::Spread& grid, int col, int row) { return grid.GetText(col, row); }

int16_t GetSpreadInt(ui::Spread& grid, int col, int row) {
  grid.SetActiveCell(col, row);
  // A list cell with no entry chosen is empty, not index -1.
  if (grid.GetCellType(col, row).kind == ui::CellKind::ComboBox && grid.ComboIndex(col, row) < 0) return -32768;
  const QString value = grid.Value(col, row);
  if (value.isEmpty()) return -32768;
  // A cell that really holds -32768 looks the same to the caller as an empty one.
  return vb::CInt(std::string_view(value.toStdString())).value_or(-32768);
}

void SetSpreadForeColor(ui::Spread& grid, int col, int row, uint32_t color) {
  grid.SetActiveCell(col, row);
  grid.SetForeColor({col, row}, ui::VbColor(color));
}

void SetSpreadLock(ui::Spread& grid, int col, int row, bool lock) {
  grid.SetActiveCell(col, row);
  grid.SetLock({col, row}, lock);
}

void SetSpreadRowHidden(ui::Spread& grid, int row, bool hidden) { grid.SetRowHidden(row, hidden); }

void SetSpreadEditable(ui::Spread& grid, bool editMode, bool selectable) {
  // selectable counts in pick mode alone: with editMode true the grid is Normal whatever it says,
  // and with both false it is Normal but locked.
  grid.SetOperationMode(!editMode && selectable ? ui::SpreadMode::SingleSelect : ui::SpreadMode::Normal);
  grid.SetLock({ui::kSpreadAll, ui::kSpreadAll}, !editMode);
}

void ClearSpreadCellOnDelete(ui::Spread& grid, int16_t keyCode) {
  if (keyCode != ui::kKeyDelete) return;
  const int col = grid.ActiveCol(), row = grid.ActiveRow();
  // A locked cell shows a computed value the user may not change.
  if (grid.Locked(col, row) || grid.GetCellType(col, row).kind == ui::CellKind::StaticText) return;
  grid.ClearRange({col, row});
}

}  // namespace CtrlModule

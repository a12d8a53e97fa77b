/*
 * Free functions that write cells, set the look and locks of grids, and prepare input boxes. They
 * keep no state: what changes lies in the grid or box passed in. The Delete helpers are handed a
 * key code and act when it is Delete, and SetImNumberRange builds its mask with NumberPattern.
 */
#include "platform/ui/common_control.h"

#include "platform/text/vb_number.h"
#include "platform/ui/control_color.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/vb_color.h"

namespace CommonControl {

QString GetSpreadText(const ui::Spread& grid, int col, int row) { return grid.GetText(col, row); }

void SetSpreadText(ui::Spread& grid, const QString& value, int col, int row) { grid.SetValue(col, row, value); }

void SetSpreadText(ui::Spread& grid, double value, int col, int row) {
  grid.SetValue(col, row, QString::fromStdString(vb::CStr(value)));
}

void SetSpreadTextColor(ui::Spread& grid, const QString& value, int col, int row, uint32_t color) {
  grid.SetActiveCell(col, row);
  grid.SetForeColor({col, row}, ui::VbColor(color));
  grid.SetValue(col, row, value);
}

void ClearSpreadZero(ui::Spread& grid, int col, int row) {
  // Indexes below 1 are not data cells, so they are left alone.
  if (col < 1 || row < 1) return;
  const QString text = grid.GetText(col, row);
  if (text.isEmpty()) return;
  const std::optional<double> value = vb::ParseNumber(text.toStdString());
  // Text that is no number gives no value and stays: "0.00" is emptied, "abc" and "0.5" are kept.
  if (value && *value == 0.0) grid.SetText(col, row, QString());
}

void SetSpreadColor(ui::Spread& grid) {
  grid.SetSelBackColor(ui::VbColor(ui::kHighlight));
  grid.SetSelForeColor(ui::VbColor(ui::kHighlightText));
  grid.SetShadowText(ui::VbColor(0x000000));
  grid.SetShadowColor(ui::VbColor(0xF7FEE0));
  grid.SetShadowDark(ui::VbColor(ui::Rgb(128, 128, 128)));
}

void SetSpreadLockAll(ui::Spread& grid, bool lock) { grid.SetLock({ui::kSpreadAll, ui::kSpreadAll}, lock); }

void SetSpreadRowMode(ui::Spread& grid, int16_t flag) {
  grid.SetOperationMode(flag == -1 ? ui::SpreadMode::RowMode : ui::SpreadMode::Normal);
}

void ClearTextOnDelete(int16_t keyCode, ui::ImText& box) {
  if (keyCode == ui::kKeyDelete) box.Clear();
}

namespace {
bool Clearable(const ui::Spread& grid, int col, int row) {
  return !grid.Locked(col, row) && grid.GetCellType(col, row).kind != ui::CellKind::StaticText;
}
}  // namespace

// The result tells whether the key was Delete, not whether a cell was emptied: a locked active
// cell stays as it is and the answer is still true.
bool ClearSpreadBlockOnDelete(ui::Spread& grid, int16_t keyCode) {
  if (keyCode != ui::kKeyDelete) return false;
  if (!grid.IsBlockSelected()) {
    const int col = grid.ActiveCol(), row = grid.ActiveRow();
    if (Clearable(grid, col, row)) grid.ClearRange({col, row});
    return true;
  }
  const ui::CellRange block = grid.Selection();
  // Drawing is held off for the loop and must be switched on again afterwards, or the emptied
  // cells would not show.
  grid.SetReDraw(false);
  for (int row = block.row; row <= block.row2; ++row)
    for (int col = block.col; col <= block.col2; ++col)
      if (Clearable(grid, col, row)) grid.ClearRange({col, row});
  grid.SetReDraw(true);
  return true;
}

// Worked from the length: "999.99" has n = 6 and the point at p = 4, so two # marks, then "0." and
// two zeros. "100" has no point and gives n - 1 marks and a 0; empty text still gives "0".
std::string NumberPattern(std::string_view formatted) {
  const int n = static_cast<int>(formatted.size());
  const size_t dot = formatted.rfind('.');
  if (dot == std::string_view::npos) return std::string(static_cast<size_t>(std::max(0, n - 1)), '#') + "0";
  const int p = static_cast<int>(dot) + 1;  // 1-based position of the point
  std::string pattern(static_cast<size_t>(std::max(0, p - 2)), '#');
  if (n > p) return pattern + "0." + std::string(static_cast<size_t>(n - p), '0');
  return pattern + "0";
}

namespace {
// The limit as the number the caller wrote: 9.99f widened directly is
// 9.98999977, and a typed 9.99 would lie outside a box whose maximum is 9.99.
double AsTyped(float limit) { return QString::number(static_cast<double>(limit), 'g', 7).toDouble(); }
}  // namespace

void SetImNumberRange(ui::ImNumber& box, float minimum, float maximum, std::string_view pattern) {
  const QString input = QString::fromStdString(NumberPattern(vb::Format(static_cast<double>(maximum), pattern)));
  box.SetDisplayFormat(input);
  box.SetInputPattern(input);
  box.SetMaxValue(AsTyped(maximum));
  box.SetMinValue(AsTyped(minimum));
  box.Clear();
}

void SetImTextLength(ui::ImText& box, int n) {
  box.SetMaxByteLength(2 * n);
  box.Clear();
}

void EnableControl(bool enabled, QWidget& control) {
  control.setEnabled(enabled);
  // The colour is set in both directions, so enabling again gives white whatever the colour was
  // before.
  ui::SetControlBackColor(control, ui::VbColor(enabled ? ui::kWhite : ui::kDisabledGray));
}

}  // namespace CommonControl

/*
 * Edits or picks from one of two safety factor tables, chosen by sen. SetSankouMode fixes the
 * table in sen_ and fills the grid from it, and AcceptOK uses the same sen_ to write back, so one
 * load works on one table only. The remark is free text read straight from the grid, while the
 * factor goes through the checked cells of the base class.
 */
#include "reference/dlg_sankou_hiki_anzen.h"

#include "core/reference/reference_tables.h"
#include "platform/ui/spread.h"
#include "reference/sankou_grids.h"

namespace {

constexpr SankouCellCheck kAnzen{"安全率", 0.1f, 9.9f, "0.0", 1};
constexpr int kNameCol = 1, kValueCol = 2;
constexpr int kRows = kHikiAnzenRowCount;

}  // namespace

DlgSankouHikiAnzen::DlgSankouHikiAnzen(QWidget* parent) : DlgSankouBase("DlgSankouHikiAnzen", parent) {
  ui::Spread& grid = *vaSpread1;
  grid.SetColHeaderRows(1);
  grid.SetMaxCols(2);
  grid.SetMaxRows(kRows);
  sankou_grids::SetRowNumbers(grid);
  grid.SetText(kNameCol, ui::kSpreadHeader, QStringLiteral("備考"));
  grid.SetText(kValueCol, ui::kSpreadHeader, QStringLiteral("安全率"));
  for (int row = 1; row <= kRows; ++row) AddCheckedCell(kValueCol, row, kAnzen);
}

void DlgSankouHikiAnzen::SetSankouMode(int16_t sen, int16_t mode) {
  // Anything other than 1 falls back to 0, so sen 2 or -1 shows the rock bolt table and the index
  // stays in range.
  sen_ = sen == 1 ? 1 : 0;
  SetHeading(QStringLiteral("引き抜きに対する安全率\n") +
             (sen_ == 0 ? QStringLiteral("ロックボルト工") : QStringLiteral("グラウンドアンカー工")));
  LoadFrame(mode, true);
  if (!IsEditMode()) selectNo = 0;
  for (int row = 1; row <= kRows; ++row) {
    const NamedValueRow& entry = SankouHikiAnzen[static_cast<size_t>(sen_)][static_cast<size_t>(row - 1)];
    vaSpread1->SetText(kNameCol, row, QString::fromStdString(entry.Name));
    ShowKept(kValueCol, row, entry.Value);
  }
  FitGrid({{kNameCol, 240}, {kValueCol, 80}});
}

int16_t DlgSankouHikiAnzen::Select(QWidget* owner, int16_t sen, int16_t& selectNo) {
  // sen is passed as an extra argument because SetSankouMode here needs it besides the mode.
  return SelectWith<DlgSankouHikiAnzen>(
      owner, [&](DlgSankouHikiAnzen& d) { selectNo = d.selectNo; }, sen);
}

bool DlgSankouHikiAnzen::AcceptOK() {
  if (IsEditMode()) {
    for (int row = 1; row <= kRows; ++row)
      SankouHikiAnzen[static_cast<size_t>(sen_)][static_cast<size_t>(row - 1)] = {
          vaSpread1->GetText(kNameCol, row).toStdString(), KeptValue(kValueCol, row)};
    return true;
  }
  // Only the row counts, so either column may be active; row 4 gives 3.
  selectNo = static_cast<int16_t>(vaSpread1->ActiveRow() - 1);
  return true;
}

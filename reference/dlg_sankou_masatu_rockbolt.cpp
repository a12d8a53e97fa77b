/*
 * Shows one friction value for each ground row, to be edited or picked by row. The constructor
 * registers the fourteen value cells for checking and fixes the clay row's formula; SetSankouMode
 * loads SankouMasatuRockbolt into the cells. AcceptOK writes all the values back in edit mode, and
 * otherwise sets the selectNo that Select hands to the caller.
 */
#include "reference/dlg_sankou_masatu_rockbolt.h"

#include "core/reference/reference_tables.h"
#include "platform/ui/spread.h"
#include "reference/sankou_grids.h"

namespace {

constexpr SankouCellCheck kMasatu{"極限周面摩擦抵抗", 0.01f, 9.99f, "0.00", 2};
constexpr int kValueRows = 14;  // row 15, clay, shows a formula instead
constexpr int kClayRow = 15;

}  // namespace

DlgSankouMasatuRockbolt::DlgSankouMasatuRockbolt(QWidget* parent) : DlgSankouBase("DlgSankouMasatuRockbolt", parent) {
  SetHeading(QStringLiteral("ロックボルトの極限周面摩擦抵抗"));
  ui::Spread& grid = *vaSpread1;
  grid.SetMaxCols(1);
  sankou_grids::SetGroundTypeHeaders(grid, QStringLiteral("ｃ：粘着力"));
  grid.SetText(1, ui::kSpreadHeader, QStringLiteral("極限周面摩擦抵抗\n(N/mm2)"));
  for (int row = 1; row <= kValueRows; ++row) AddCheckedCell(1, row, kMasatu);
  sankou_grids::SetFixedText(grid, 1, kClayRow, QStringLiteral("0.8×c"));
}

void DlgSankouMasatuRockbolt::SetSankouMode(int16_t mode) {
  LoadFrame(mode, true);
  if (!IsEditMode()) selectNo = 0;
  for (int row = 1; row <= kValueRows; ++row) ShowKept(1, row, SankouMasatuRockbolt[static_cast<size_t>(row - 1)]);
  FitGrid();
}

int16_t DlgSankouMasatuRockbolt::Select(QWidget* owner, int16_t& selectNo) {
  return SelectWith<DlgSankouMasatuRockbolt>(owner, [&](DlgSankouMasatuRockbolt& d) { selectNo = d.selectNo; });
}

bool DlgSankouMasatuRockbolt::AcceptOK() {
  if (IsEditMode()) {
    for (int row = 1; row <= kValueRows; ++row) SankouMasatuRockbolt[static_cast<size_t>(row - 1)] = KeptValue(1, row);
    return true;
  }
  const int row = vaSpread1->ActiveRow();
  if (row == kClayRow) return RefuseSelection(sankou_grids::kClayRefused);
  // Row 1 gives 0 and row 14 gives 13. The clay row had to be refused first: it would give 14, an
  // index that the loading and storing loops here do not use.
  selectNo = static_cast<int16_t>(row - 1);
  return true;
}

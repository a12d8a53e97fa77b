/*
 * Lets the user edit, or pick one value from, a grid of fourteen ground rows, each with a lower
 * and an upper friction, above a clay row that shows only a formula. The constructor lays out the
 * fixed cells and registers the value cells for checking; SetSankouMode then loads
 * SankouMasatuAnchor into them. On OK, AcceptOK writes the whole table back in edit mode, or else
 * turns the active cell into the index pair that Select passes to its caller.
 */
#include "reference/dlg_sankou_masatu_anchor.h"

#include "core/reference/reference_tables.h"
#include "platform/ui/spread.h"
#include "reference/sankou_grids.h"

namespace {

constexpr SankouCellCheck kMasatu{"極限周面摩擦抵抗", 0.01f, 9.99f, "0.00", 2};
constexpr int kValueRows = 14;
constexpr int kClayRow = 15;
constexpr int kLowerCol = 1, kTildeCol = 2, kUpperCol = 3;

}  // namespace

DlgSankouMasatuAnchor::DlgSankouMasatuAnchor(QWidget* parent) : DlgSankouBase("DlgSankouMasatuAnchor", parent) {
  SetHeading(QStringLiteral("グラウンドアンカーの極限周面摩擦抵抗"));
  ui::Spread& grid = *vaSpread1;
  grid.SetMaxCols(3);
  sankou_grids::SetGroundTypeHeaders(grid, QStringLiteral("ｃ：粘着力"));
  grid.SetText(kLowerCol, ui::kSpreadHeader, QStringLiteral("極限周面摩擦抵抗\n(N/mm2)"));
  grid.AddCellSpan(kLowerCol, ui::kSpreadHeader, 3, 1);
  for (int row = 1; row <= kValueRows; ++row) {
    AddCheckedCell(kLowerCol, row, kMasatu);
    sankou_grids::SetFixedText(grid, kTildeCol, row, QStringLiteral("～"));
    AddCheckedCell(kUpperCol, row, kMasatu);
  }
  sankou_grids::SetFixedText(grid, kLowerCol, kClayRow, QStringLiteral("1.0×c"));
  grid.AddCellSpan(kLowerCol, kClayRow, 3, 1);
}

void DlgSankouMasatuAnchor::SetSankouMode(int16_t mode) {
  LoadFrame(mode, false);
  if (!IsEditMode()) SelectRow = SelectCol = 0;
  // Grid rows count from 1 and table rows from 0, so row 14 shows SankouMasatuAnchor[13].
  for (int row = 1; row <= kValueRows; ++row) {
    const auto& entry = SankouMasatuAnchor[static_cast<size_t>(row - 1)];
    ShowKept(kLowerCol, row, entry[0]);
    ShowKept(kUpperCol, row, entry[1]);
  }
  FitGrid({{kLowerCol, 80}, {kTildeCol, 40}, {kUpperCol, 80}});
}

int16_t DlgSankouMasatuAnchor::Select(QWidget* owner, int16_t& selectRow, int16_t& selectCol) {
  return SelectWith<DlgSankouMasatuAnchor>(owner, [&](DlgSankouMasatuAnchor& d) {
    selectRow = d.SelectRow;
    selectCol = d.SelectCol;
  });
}

bool DlgSankouMasatuAnchor::AcceptOK() {
  if (IsEditMode()) {
    for (int row = 1; row <= kValueRows; ++row)
      SankouMasatuAnchor[static_cast<size_t>(row - 1)] = {KeptValue(kLowerCol, row), KeptValue(kUpperCol, row)};
    return true;
  }
  const int col = vaSpread1->ActiveCol(), row = vaSpread1->ActiveRow();
  if (row == kClayRow) return RefuseSelection(sankou_grids::kClayRefused);
  // Without this test the "～" column would pass as the lower value, since the mapping below turns
  // each column but kUpperCol into 0.
  if (col == kTildeCol) return RefuseSelection(kNotSelected);
  // For example, the active cell in column 3 of row 5 gives SelectRow 4 and SelectCol 1.
  SelectRow = static_cast<int16_t>(row - 1);
  SelectCol = col == kUpperCol ? 1 : 0;
  return true;
}

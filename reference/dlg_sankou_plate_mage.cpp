/*
 * Shows the plate steels as rows of a name and an allowable bending stress, to be edited or picked
 * by row. SetSankouMode loads SankouPlateMage into the grid, and AcceptOK either stores all the
 * rows or sets the selectNo that Select passes on.
 */
#include "reference/dlg_sankou_plate_mage.h"

#include "core/reference/reference_tables.h"
#include "platform/ui/spread.h"
#include "reference/sankou_grids.h"

namespace {

constexpr SankouCellCheck kMage{"許容曲げ応力度", 1.0f, 999.0f, "##0", 0};
constexpr int kNameCol = 1, kValueCol = 2;
constexpr int kRows = kPlateMageCount;

}  // namespace

DlgSankouPlateMage::DlgSankouPlateMage(QWidget* parent) : DlgSankouBase("DlgSankouPlateMage", parent) {
  SetHeading(QStringLiteral("プレートの許容曲げ応力度"));
  ui::Spread& grid = *vaSpread1;
  grid.SetColHeaderRows(1);
  grid.SetMaxCols(2);
  grid.SetMaxRows(kRows);
  sankou_grids::SetRowNumbers(grid);
  grid.SetText(kNameCol, ui::kSpreadHeader, QStringLiteral("名称"));
  grid.SetText(kValueCol, ui::kSpreadHeader, QStringLiteral("許容曲げ\n応力度\nσpa(N/mm2)"));
  // Only the value column is registered for a range check; the names are free text.
  for (int row = 1; row <= kRows; ++row) AddCheckedCell(kValueCol, row, kMage);
}

void DlgSankouPlateMage::SetSankouMode(int16_t mode) {
  LoadFrame(mode, true);
  if (!IsEditMode()) selectNo = 0;
  for (int row = 1; row <= kRows; ++row) {
    const NamedValueRow& entry = SankouPlateMage[static_cast<size_t>(row - 1)];
    vaSpread1->SetText(kNameCol, row, QString::fromStdString(entry.Name));
    ShowKept(kValueCol, row, entry.Value);
  }
  FitGrid({{kNameCol, 240}});
}

int16_t DlgSankouPlateMage::Select(QWidget* owner, int16_t& selectNo) {
  return SelectWith<DlgSankouPlateMage>(owner, [&](DlgSankouPlateMage& d) { selectNo = d.selectNo; });
}

bool DlgSankouPlateMage::AcceptOK() {
  if (IsEditMode()) {
    // The name is read straight from its cell, the stress through KeptValue, matching the SetText
    // and ShowKept used to load them.
    for (int row = 1; row <= kRows; ++row)
      SankouPlateMage[static_cast<size_t>(row - 1)] = {vaSpread1->GetText(kNameCol, row).toStdString(),
                                                       KeptValue(kValueCol, row)};
    return true;
  }
  // Row 3 gives selectNo 2, the index into SankouPlateMage.
  selectNo = static_cast<int16_t>(vaSpread1->ActiveRow() - 1);
  return true;
}

/*
 * Shows the one-row table SankouFutyakuRockbolt for editing or for choosing a column.
 * SetSankouMode loads the values and colours the active column, and vaSpread1_LeaveCell moves that
 * colour as the active cell moves. The colour is display only: AcceptOK takes the choice from the
 * grid's active column, or writes the kept values back in edit mode.
 */
#include "reference/dlg_sankou_futyaku_rockbolt.h"

#include "core/reference/reference_tables.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_color.h"

namespace {

constexpr SankouCellCheck kFutyaku{"許容付着応力度", 0.01f, 9.99f, "0.00", 2};
constexpr int kCols = kFutyakuRockboltCount;
constexpr const char* kStrengths[kCols] = {"24", "27", "30"};

}  // namespace

DlgSankouFutyakuRockbolt::DlgSankouFutyakuRockbolt(QWidget* parent)
    : DlgSankouBase("DlgSankouFutyakuRockbolt", parent) {
  SetHeading(QStringLiteral("異形鉄筋と注入材の許容付着応力度"));
  ui::Spread& grid = *vaSpread1;
  grid.SetColHeaderRows(2);
  grid.SetRowHeaderCols(1);
  grid.SetMaxCols(kCols);
  grid.SetMaxRows(1);
  grid.SetText(ui::kSpreadHeader, ui::kSpreadHeader, QStringLiteral("種類"));
  grid.AddCellSpan(ui::kSpreadHeader, ui::kSpreadHeader, 1, 2);
  grid.SetText(1, ui::kSpreadHeader, QStringLiteral("注入材の設計基準強度(N/mm2)"));
  grid.AddCellSpan(1, ui::kSpreadHeader, kCols, 1);
  for (int col = 1; col <= kCols; ++col) {
    grid.SetText(col, ui::kSpreadHeader + 1, QString::fromLatin1(kStrengths[col - 1]));
    AddCheckedCell(col, 1, kFutyaku);
  }
  grid.SetText(ui::kSpreadHeader, 1, QStringLiteral("異形鉄筋"));
}

void DlgSankouFutyakuRockbolt::SetSankouMode(int16_t mode) {
  LoadFrame(mode, false);
  if (!IsEditMode()) selectNo = 0;
  // Each column is coloured here, not just the active one, because no cell has been left yet and
  // vaSpread1_LeaveCell has not set any colours.
  for (int col = 1; col <= kCols; ++col) {
    ShowKept(col, 1, SankouFutyakuRockbolt[static_cast<size_t>(col - 1)]);
    MarkColumn(col, col == vaSpread1->ActiveCol());
  }
  FitGrid({{1, 90}, {2, 90}, {3, 90}});
}

int16_t DlgSankouFutyakuRockbolt::Select(QWidget* owner, int16_t& selectNo) {
  return SelectWith<DlgSankouFutyakuRockbolt>(owner, [&](DlgSankouFutyakuRockbolt& d) { selectNo = d.selectNo; });
}

// Both states set explicit colours, so unmarking a column fully undoes the marking. Only row 1 is
// touched because the grid has no other.
void DlgSankouFutyakuRockbolt::MarkColumn(int col, bool chosen) {
  ui::Spread& grid = *vaSpread1;
  grid.SetBackColor({col, 1}, chosen ? grid.SelBackColor() : ui::VbColor(ui::kWhite));
  grid.SetForeColor({col, 1}, chosen ? grid.SelForeColor() : ui::VbColor(0x000000));
}

void DlgSankouFutyakuRockbolt::vaSpread1_LeaveCell(int col, int row, int newCol, int newRow, bool& cancel) {
  DlgSankouBase::vaSpread1_LeaveCell(col, row, newCol, newRow, cancel);
  // The old column is cleared before the new one is marked. If both are the same column, it
  // therefore ends up marked.
  MarkColumn(col, false);
  MarkColumn(newCol, true);
}

bool DlgSankouFutyakuRockbolt::AcceptOK() {
  if (IsEditMode()) {
    for (int col = 1; col <= kCols; ++col) SankouFutyakuRockbolt[static_cast<size_t>(col - 1)] = KeptValue(col, 1);
    return true;
  }
  // The third column gives 2, the index of its value in SankouFutyakuRockbolt.
  selectNo = static_cast<int16_t>(vaSpread1->ActiveCol() - 1);
  return true;
}

/*
 * Shows the shared table SankouFutyakuAnchor as a square grid, either to edit the values or to
 * pick one cell. The constructor lays out the headers and registers the checked cells, and
 * SetSankouMode then fills them from the table. AcceptOK writes the kept values back in edit mode,
 * otherwise it records the active cell for Select to hand to the caller. Grid rows and columns
 * count from 1 while the table and the handed-out indices count from 0.
 */
#include "reference/dlg_sankou_futyaku_anchor.h"

#include "core/reference/reference_tables.h"
#include "platform/ui/spread.h"

namespace {

constexpr SankouCellCheck kFutyaku{"許容付着応力度", 0.01f, 9.99f, "0.00", 2};
// One count serves both directions. A larger one would leave null entries in kStrengths and
// kKinds, and a smaller one would not compile.
constexpr int kSize = kFutyakuAnchorCount;
constexpr const char* kStrengths[kSize] = {"18", "24", "30", "40以上"};
constexpr const char* kStrands = "PC鋼線\nPC鋼棒\nPC鋼より線\n多重PC　〃";
constexpr const char* kKinds[kSize] = {kStrands, "異形PC鋼棒", kStrands, "異形PC鋼棒"};

// The column comes first, as in the table: Entry(3, 1) is SankouFutyakuAnchor[2][0].
double& Entry(int col, int row) {
  return SankouFutyakuAnchor[static_cast<size_t>(col - 1)][static_cast<size_t>(row - 1)];
}

}  // namespace

DlgSankouFutyakuAnchor::DlgSankouFutyakuAnchor(QWidget* parent) : DlgSankouBase("DlgSankouFutyakuAnchor", parent) {
  SetHeading(QStringLiteral("グラウトと鋼材の許容付着応力度"));
  ui::Spread& grid = *vaSpread1;
  constexpr int kUse = ui::kSpreadHeader, kKind = ui::kSpreadHeader + 1;
  grid.SetColHeaderRows(2);
  grid.SetRowHeaderCols(2);
  grid.SetMaxCols(kSize);
  grid.SetMaxRows(kSize);
  grid.SetText(kUse, ui::kSpreadHeader, QStringLiteral("用途"));
  grid.AddCellSpan(kUse, ui::kSpreadHeader, 1, 2);
  grid.SetText(kKind, ui::kSpreadHeader, QStringLiteral("種類"));
  grid.AddCellSpan(kKind, ui::kSpreadHeader, 1, 2);
  grid.SetText(1, ui::kSpreadHeader, QStringLiteral("グラウトの設計基準強度(N/mm2)"));
  grid.AddCellSpan(1, ui::kSpreadHeader, kSize, 1);
  for (int col = 1; col <= kSize; ++col)
    grid.SetText(col, ui::kSpreadHeader + 1, QString::fromUtf8(kStrengths[col - 1]));
  grid.SetText(kUse, 1, QStringLiteral("仮設"));
  grid.AddCellSpan(kUse, 1, 1, 2);
  grid.SetText(kUse, 3, QStringLiteral("永久"));
  grid.AddCellSpan(kUse, 3, 1, 2);
  const int lineHeight = grid.fontMetrics().height();
  for (int row = 1; row <= kSize; ++row) {
    grid.SetText(kKind, row, QString::fromUtf8(kKinds[row - 1]));
    // Odd rows hold kStrands, which is four lines of text; a line height of 15 gives 68.
    if (row % 2 == 1) grid.SetRowHeight(row, lineHeight * 4 + 8);
    for (int col = 1; col <= kSize; ++col) AddCheckedCell(col, row, kFutyaku);
  }
}

void DlgSankouFutyakuAnchor::SetSankouMode(int16_t mode) {
  LoadFrame(mode, false);
  // Clears an earlier choice, so indices from a previous load cannot pass for a new one.
  if (!IsEditMode()) SelectRow = SelectCol = 0;
  for (int col = 1; col <= kSize; ++col)
    for (int row = 1; row <= kSize; ++row) ShowKept(col, row, Entry(col, row));
  FitGrid({{1, 80}, {2, 80}, {3, 80}, {4, 80}});
}

int16_t DlgSankouFutyakuAnchor::Select(QWidget* owner, int16_t& selectRow, int16_t& selectCol) {
  return SelectWith<DlgSankouFutyakuAnchor>(owner, [&](DlgSankouFutyakuAnchor& d) {
    selectRow = d.SelectRow;
    selectCol = d.SelectCol;
  });
}

bool DlgSankouFutyakuAnchor::AcceptOK() {
  if (IsEditMode()) {
    for (int col = 1; col <= kSize; ++col)
      for (int row = 1; row <= kSize; ++row) Entry(col, row) = KeptValue(col, row);
    return true;
  }
  // Column 3, row 2 gives SelectCol 2 and SelectRow 1, the indices of SankouFutyakuAnchor[2][1].
  SelectCol = static_cast<int16_t>(vaSpread1->ActiveCol() - 1);
  SelectRow = static_cast<int16_t>(vaSpread1->ActiveRow() - 1);
  return true;
}

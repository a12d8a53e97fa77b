/*
 * Serves two stress tables through one grid, for main anchors and for rock bolts. SetSankouMode
 * picks the sub-table, remembers it in sen_ and fills the cells; AcceptOK uses the same sen_ to
 * write edits back, or records the active row as selectNo. It must therefore run before OK is
 * handled.
 */
#include "reference/dlg_sankou_zai_ouryoku.h"

#include "core/reference/reference_tables.h"
#include "platform/ui/spread.h"
#include "reference/sankou_grids.h"

namespace {

constexpr SankouCellCheck kTausa{"許容せん断応力度", 1.0f, 999.0f, "##0", 0};
constexpr SankouCellCheck kSigmasa{"許容引張応力度", 1.0f, 999.0f, "##0", 0};
constexpr int kNameCol = 1, kTausaCol = 2, kSigmasaCol = 3;
constexpr int kRows = kZaiOuryokuRowCount;

// Turns a grid row counted from 1 into a table entry, so row 1 with sen 1 is [0][1]. It returns a
// reference, which lets AcceptOK assign through it.
ZaiOuryokuRow& Entry(int row, int sen) {
  return SankouZaiOuryoku[static_cast<size_t>(row - 1)][static_cast<size_t>(sen)];
}

}  // namespace

DlgSankouZaiOuryoku::DlgSankouZaiOuryoku(QWidget* parent) : DlgSankouBase("DlgSankouZaiOuryoku", parent) {
  ui::Spread& grid = *vaSpread1;
  grid.SetColHeaderRows(1);
  grid.SetMaxCols(3);
  grid.SetMaxRows(kRows);
  sankou_grids::SetRowNumbers(grid);
  grid.SetText(kNameCol, ui::kSpreadHeader, QStringLiteral("備考"));
  grid.SetText(kTausaCol, ui::kSpreadHeader, QStringLiteral("許容せん断\n応力度\nτsa(N/mm2)"));
  grid.SetText(kSigmasaCol, ui::kSpreadHeader, QStringLiteral("許容引張\n応力度\nσsa(N/mm2)"));
  for (int row = 1; row <= kRows; ++row) {
    AddCheckedCell(kTausaCol, row, kTausa);
    AddCheckedCell(kSigmasaCol, row, kSigmasa);
  }
}

void DlgSankouZaiOuryoku::SetSankouMode(int16_t sen, int16_t mode) {
  // A number other than 1 falls back to table 0, which keeps the index inside the two sub-tables.
  sen_ = sen == 1 ? 1 : 0;
  SetHeading(sen_ == 0 ? QStringLiteral("主アンカーの許容応力度") : QStringLiteral("ロックボルトの許容応力度"));
  LoadFrame(mode, true);
  if (!IsEditMode()) selectNo = 0;
  for (int row = 1; row <= kRows; ++row) {
    const ZaiOuryokuRow& entry = Entry(row, sen_);
    vaSpread1->SetText(kNameCol, row, QString::fromStdString(entry.Name));
    ShowKept(kTausaCol, row, entry.Tausa);
    ShowKept(kSigmasaCol, row, entry.Sigmasa);
  }
  FitGrid({{kNameCol, 240}});
}

int16_t DlgSankouZaiOuryoku::Select(QWidget* owner, int16_t sen, int16_t& selectNo) {
  return SelectWith<DlgSankouZaiOuryoku>(
      owner, [&](DlgSankouZaiOuryoku& d) { selectNo = d.selectNo; }, sen);
}

bool DlgSankouZaiOuryoku::AcceptOK() {
  if (IsEditMode()) {
    // The braced values must follow the field order of ZaiOuryokuRow: name, shear, tension.
    for (int row = 1; row <= kRows; ++row)
      Entry(row, sen_) = {vaSpread1->GetText(kNameCol, row).toStdString(), KeptValue(kTausaCol, row),
                          KeptValue(kSigmasaCol, row)};
    return true;
  }
  selectNo = static_cast<int16_t>(vaSpread1->ActiveRow() - 1);
  return true;
}

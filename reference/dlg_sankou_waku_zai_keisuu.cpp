/*
 * Edits or picks a row of SankouWakuZaiKeisuu, a strength with its Young's modulus. Load fills the
 * grid from the table; AcceptOK writes all rows back in edit mode, or keeps the active row in fck_
 * and Ec_. ShowForm hands those two to the caller only after OK in select mode.
 */
#include "reference/dlg_sankou_waku_zai_keisuu.h"

#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "platform/ui/spread.h"

namespace {

// Strength is a whole number up to 50, while the modulus keeps one decimal up to 99.9.
constexpr SankouCellCheck kFck{"枠材の圧縮強度の特性値", 1.0f, 50.0f, "0", 0};
constexpr SankouCellCheck kEc{"枠材のヤング係数", 1.0f, 99.9f, "0.0", 1};
constexpr int kRows = kWakuZaiKeisuuCount;

}  // namespace

DlgSankouWakuZaiKeisuu::DlgSankouWakuZaiKeisuu(QWidget* parent) : DlgSankouBase("DlgSankouWakuZaiKeisuu", parent) {
  SetHeading(QStringLiteral("モルタル/コンクリートの照査条件"));
  ui::Spread& grid = *vaSpread1;
  grid.SetMaxCols(2);
  grid.SetMaxRows(kRows);
  grid.SetText(1, ui::kSpreadHeader, QStringLiteral("設計基準強度\nf'ck(N/mm2)"));
  grid.SetText(2, ui::kSpreadHeader, QStringLiteral("ヤング係数\nEc(kN/mm2)"));
  for (int row = 1; row <= kRows; ++row) {
    AddCheckedCell(1, row, kFck);
    AddCheckedCell(2, row, kEc);
  }
}

void DlgSankouWakuZaiKeisuu::Load(int16_t mode) {
  LoadFrame(mode, true);
  setWindowTitle(IsEditMode() ? QStringLiteral("参考値 編集") : QStringLiteral("参考値"));
  for (int row = 1; row <= kRows; ++row) {
    const WakuZaiKeisuuRow& entry = SankouWakuZaiKeisuu[static_cast<size_t>(row - 1)];
    ShowKept(1, row, entry.fck);
    ShowKept(2, row, entry.Ec);
  }
  FitGrid();
}

int16_t DlgSankouWakuZaiKeisuu::ShowForm(int16_t IsEdit, double& fDash_ck, double& Ec) {
  // Reset before loading, so only an OK from this showing can give -1.
  bOKCancel = 0;
  Load(IsEdit);
  Show();
  if (bOKCancel == -1 && !IsEditMode()) {
    fDash_ck = fck_;
    Ec = Ec_;
  }
  return bOKCancel;
}

// The base check decides; this override only clears the refused cell and passes the refusal on.
bool DlgSankouWakuZaiKeisuu::CheckLeftCell(int col, int row) {
  if (DlgSankouBase::CheckLeftCell(col, row)) return true;
  ShowKept(col, row, kNoValue);  // a refused entry empties its cell
  return false;
}

bool DlgSankouWakuZaiKeisuu::AcceptOK() {
  if (IsEditMode()) {
    for (int row = 1; row <= kRows; ++row) {
      WakuZaiKeisuuRow& entry = SankouWakuZaiKeisuu[static_cast<size_t>(row - 1)];
      entry.fck = KeptValue(1, row);
      entry.Ec = KeptValue(2, row);
    }
    return true;
  }
  const int row = vaSpread1->ActiveRow();
  // Without a valid active row there is nothing to hand back, so OK is refused.
  if (row < 1 || row > kRows) return RefuseSelection(kNotSelected);
  fck_ = KeptValue(1, row);
  Ec_ = KeptValue(2, row);
  return true;
}

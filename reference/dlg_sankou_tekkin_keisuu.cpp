/*
 * Presents the bar materials of SankouTekkinKeisuu for editing, or for picking one row. ShowForm
 * loads and shows the grid, and AcceptOK then either writes all rows back or puts the active row
 * into fyk_, Es_ and name_. Those members carry the choice from AcceptOK to ShowForm, which copies
 * them to the caller's arguments.
 */
#include "reference/dlg_sankou_tekkin_keisuu.h"

#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "platform/ui/spread.h"

namespace {

constexpr SankouCellCheck kFyk{"主鉄筋の引張降伏強度の特性値", 1.0f, 999.0f, "0", 0};
constexpr SankouCellCheck kEs{"主鉄筋のヤング係数", 1.0f, 999.0f, "0", 0};
constexpr int kRows = kTekkinKeisuuCount;

}  // namespace

DlgSankouTekkinKeisuu::DlgSankouTekkinKeisuu(QWidget* parent) : DlgSankouBase("DlgSankouTekkinKeisuu", parent) {
  SetHeading(QStringLiteral("鉄筋の照査条件"));
  ui::Spread& grid = *vaSpread1;
  grid.SetMaxCols(3);
  grid.SetMaxRows(kRows);
  grid.SetText(1, ui::kSpreadHeader, QStringLiteral("鉄筋の材質"));
  grid.SetText(2, ui::kSpreadHeader, QStringLiteral("引張降伏強度の特性値(N/mm2)"));
  grid.SetText(3, ui::kSpreadHeader, QStringLiteral("ヤング係数\n(kN/mm2)"));
  for (int row = 1; row <= kRows; ++row) {
    // The name is free text without a range check, unlike the two numbers beside it.
    grid.SetCellType({1, row}, ui::CellType::Edit(20));
    AddCheckedCell(2, row, kFyk);
    AddCheckedCell(3, row, kEs);
  }
}

void DlgSankouTekkinKeisuu::Load(int16_t mode) {
  LoadFrame(mode, true);
  setWindowTitle(IsEditMode() ? QStringLiteral("参考値 編集") : QStringLiteral("参考値"));
  ui::Spread& grid = *vaSpread1;
  for (int row = 1; row <= kRows; ++row) {
    const TekkinKeisuuRow& entry = SankouTekkinKeisuu[static_cast<size_t>(row - 1)];
    grid.SetText(1, row, QString::fromStdString(entry.Name));
    ShowKept(2, row, entry.fyk);
    ShowKept(3, row, entry.Es);
  }
  if (!IsEditMode()) {
    // The RT frame takes only Es: the other columns look like headers.
    if (KouhouType == kKouhouRTFrame) grid.SetBackColor({1, 1, 2, kRows}, grid.ShadowColor());
    grid.SetActiveCell(1, 2);
  }
  FitGrid({{1, 120}});
}

int16_t DlgSankouTekkinKeisuu::ShowForm(int16_t IsEdit, double& fyk, double& fwyk, double& Es,
                                        std::string& Zaishitu) {
  // Cleared first, so that the result of an earlier showing cannot count as OK.
  bOKCancel = 0;
  Load(IsEdit);
  Show();
  // OK in edit mode also returns -1 but leaves the arguments alone, since the edits went straight
  // into the table.
  if (bOKCancel == -1 && !IsEditMode()) {
    fyk = fyk_;
    // The table has no column for this value, so the caller gets 0.
    fwyk = 0;
    Es = Es_;
    Zaishitu = name_;
  }
  return bOKCancel;
}

bool DlgSankouTekkinKeisuu::CheckLeftCell(int col, int row) {
  if (DlgSankouBase::CheckLeftCell(col, row)) return true;
  ShowKept(col, row, kNoValue);  // a refused entry empties its cell
  return false;
}

bool DlgSankouTekkinKeisuu::AcceptOK() {
  ui::Spread& grid = *vaSpread1;
  if (IsEditMode()) {
    for (int row = 1; row <= kRows; ++row) {
      TekkinKeisuuRow& entry = SankouTekkinKeisuu[static_cast<size_t>(row - 1)];
      entry.Name = grid.GetText(1, row).toStdString();
      entry.fyk = KeptValue(2, row);
      entry.Es = KeptValue(3, row);
    }
    return true;
  }
  const int row = grid.ActiveRow();
  // The cells are read only for a real data row; otherwise the choice is refused and the members
  // keep their values.
  if (row < 1 || row > kRows) return RefuseSelection(kNotSelected);
  name_ = grid.GetText(1, row).toStdString();
  fyk_ = KeptValue(2, row);
  Es_ = KeptValue(3, row);
  return true;
}

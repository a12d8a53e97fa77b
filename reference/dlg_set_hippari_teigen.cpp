/*
 * Edits the two reduction rates of each anchor kind. The constructor builds the grid and fills it
 * from HippariTeigen, so the dialog shows the rates as they stood when it was created. AcceptOK
 * writes them back only when every cell has a value, then marks the allowable anchor forces of the
 * current case for renewal.
 */
#include "reference/dlg_set_hippari_teigen.h"

#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "platform/ui/message_service.h"
#include "platform/ui/spread.h"
#include "shell/document_file.h"

namespace {

constexpr SankouCellCheck kRate{"低減率", 0.01f, 9.99f, "0.00", 2};
constexpr int kRows = kHippariTeigenCount;

}  // namespace

DlgSetHippariTeigen::DlgSetHippariTeigen(QWidget* parent) : DlgSankouBase("DlgSetHippariTeigen", parent) {
  SetHeading(QStringLiteral("低減率"));
  ui::Spread& grid = *ssHippariTeigen;
  grid.SetMaxCols(2);
  grid.SetMaxRows(kRows);
  grid.SetText(1, ui::kSpreadHeader, QStringLiteral("テンドン極限\n引張り力\n(Tus)に対して"));
  grid.SetText(2, ui::kSpreadHeader, QStringLiteral("テンドン降伏\n引張り力\n(Tys)に対して"));
  // These names must stay in the row order of HippariTeigen, since both are indexed by row - 1.
  const char* kinds[] = {"仮設アンカー", "永久アンカー(常時)", "永久アンカー(地震時)"};
  for (int row = 1; row <= kRows; ++row) {
    grid.SetText(ui::kSpreadHeader, row, QString::fromUtf8(kinds[row - 1]));
    AddCheckedCell(1, row, kRate);
    AddCheckedCell(2, row, kRate);
  }
  LoadFrame(kEditMode, false);
  setWindowTitle(QStringLiteral("テンドン極限、降伏引張り力に対する低減率"));
  for (int row = 1; row <= kRows; ++row) {
    ShowKept(1, row, HippariTeigen[static_cast<size_t>(row - 1)].KeisuuTus);
    ShowKept(2, row, HippariTeigen[static_cast<size_t>(row - 1)].KeisuuTys);
  }
  FitGrid();
}

// Checking and writing are separate passes, so one empty cell leaves the whole table unchanged.
bool DlgSetHippariTeigen::AcceptOK() {
  for (int row = 1; row <= kRows; ++row)
    for (int col = 1; col <= 2; ++col)
      if (KeptValue(col, row) == kNoValue) {
        ui::MsgBox("未入力のテキストがあります。値を入れて下さい。", ui::MsgButtons::Ok, ui::MsgIcon::Exclamation,
                   AppTitle);
        return false;
      }
  for (int row = 1; row <= kRows; ++row) {
    HippariTeigen[static_cast<size_t>(row - 1)].KeisuuTus = KeptValue(1, row);
    HippariTeigen[static_cast<size_t>(row - 1)].KeisuuTys = KeptValue(2, row);
  }
  // The allowable tendon forces of the case follow the new rates.
  MainModule2::MarkAnchorKyoyouDirty(CurNoriNo);
  return true;
}

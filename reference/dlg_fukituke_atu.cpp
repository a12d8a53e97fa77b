/*
 * Edits the list of spraying thicknesses or lets the user pick one from it. The metre column and
 * the remarks are the stored data, while the centimetre column is worked out from the metres. Fill
 * and Gather carry rows between FukitukeAtuKikaku and the grid, and the Read and Write overrides
 * connect that table to its ini file. TakeRow puts the picked thickness in chosen_, from which
 * ShowForm hands it to the caller.
 */
#include "reference/dlg_fukituke_atu.h"

#include "core/catalogue/gtframe_setting_files.h"
#include "platform/text/vb_number.h"
#include "platform/ui/ctrl_module.h"
#include "platform/ui/spread.h"

namespace {
// Used both as the grid's row count and as the last index into FukitukeAtuKikaku, whose entry 0 is
// left out.
constexpr int kRows = kFukitukeAtuKikakuCount;
}

DlgFukitukeAtu::DlgFukitukeAtu(QWidget* parent) : GTCatalogueDialog("DlgFukitukeAtu", "植生基材の吹付厚", parent) {
  ui::Spread& grid = *SprdAtu;
  grid.SetMaxCols(3);
  grid.SetMaxRows(kRows);
  grid.SetColHeaderRows(2);
  constexpr int kUpper = ui::kSpreadHeader, kLower = ui::kSpreadHeader + 1;
  grid.SetText(1, kUpper, QStringLiteral("植生基材の吹付厚 d"));
  grid.AddCellSpan(1, kUpper, 2, 1);
  grid.SetText(1, kLower, QStringLiteral("(cm)"));
  grid.SetText(2, kLower, QStringLiteral("(m)"));
  grid.SetText(3, kUpper, QStringLiteral("備考"));
  grid.AddCellSpan(3, kUpper, 1, 2);
  grid.SetCellType({1, 1, 1, kRows}, ui::CellType::Static());
  grid.SetAlignment({1, 1, 1, kRows}, Qt::AlignRight | Qt::AlignVCenter);
  grid.SetCellType({2, 1, 2, kRows}, ui::CellType::Number(0, 9.999, 3));
  grid.SetCellType({3, 1, 3, kRows}, ui::CellType::Edit(40));
  grid.SetColWidth(1, 90);
  grid.SetColWidth(2, 90);
  grid.SetColWidth(3, 240);
  grid.setFixedSize(grid.sizeHint());
}

int16_t DlgFukitukeAtu::ShowForm(int16_t Change, MLength& FukitukeAtu) {
  Load(Change);
  // The caller's length is touched only after OK in select mode. After a cancel, or in edit mode,
  // it keeps its old value.
  if (ShowLoaded() == -1 && !IsEdit()) {
    MLength chosen;
    chosen.Copy(chosen_);
    FukitukeAtu = chosen;
  }
  return bOKCancel;
}

// The cm column follows the thickness, never typed into.
void DlgFukitukeAtu::Loaded() { SprdAtu->SetLock({1, 1, 1, kRows}, true); }

void DlgFukitukeAtu::ReadCatalogue() { IniFile::ReadIniFukitukeAtu(); }
bool DlgFukitukeAtu::WriteCatalogue() { return IniFile::WriteIniFukitukeAtu(); }
std::string_view DlgFukitukeAtu::FileName() const { return IniFile::kFukitukeAtuFileName; }

void DlgFukitukeAtu::ShowCm(int row) {
  // Multiplying by 100 can leave binary residue, for example 0.07 * 100 gives 7.000000000000001,
  // so the product is rounded to one decimal before it becomes text. A thickness of 0.075 shows as
  // 7.5, and an unset one as an empty cell.
  const double d = FukitukeAtuKikaku[static_cast<size_t>(row)].d;
  // Thicknesses are whole tenths of a centimetre: 0.05 m is "5".
  SprdAtu->SetText(1, row, d == kNoValue ? QString() : QString::fromStdString(vb::CStr(vb::RoundByDecimals(d * 100, 1))));
}

void DlgFukitukeAtu::Fill() {
  for (int row = 1; row <= kRows; ++row) {
    const FukitukeAtuKikakuRow& r = FukitukeAtuKikaku[static_cast<size_t>(row)];
    SetCellValue(2, row, r.d);
    SprdAtu->SetText(3, row, QString::fromStdString(r.Bikou));
    ShowCm(row);
  }
}

void DlgFukitukeAtu::Gather() {
  for (int row = 1; row <= kRows; ++row) {
    FukitukeAtuKikakuRow& r = FukitukeAtuKikaku[static_cast<size_t>(row)];
    // Column 1 is not read back, because it holds nothing that column 2 does not.
    r.d = CellValue(2, row);
    r.Bikou = CtrlModule::GetSpreadText(*SprdAtu, 3, row).toStdString();
  }
}

void DlgFukitukeAtu::TakeRow(int row) {
  // Clearing first makes an empty cell yield an unset length instead of the one taken before.
  chosen_.InitData();
  if (const double d = CellValue(2, row); d != kNoValue) chosen_.SetM(d);
}

void DlgFukitukeAtu::CellChanged(int col, int row) {
  // ShowCm writes to column 1, so a change reported for that column must end here. The row test
  // keeps the index inside the table, also for header rows.
  if (col != 2 || row < 1 || row > kRows) return;
  FukitukeAtuKikaku[static_cast<size_t>(row)].d = CellValue(2, row);
  ShowCm(row);
}

void DlgFukitukeAtu::Deleted() {
  // The grid is read first because Fill overwrites it from the table. The refill brings the
  // centimetre column back in line with the metres, with redrawing off while the rows are
  // rewritten.
  Gather();
  SprdAtu->SetReDraw(false);
  Fill();
  SprdAtu->SetReDraw(true);
}

int16_t DlgFukitukeAtu::Select(QWidget* owner, MLength& FukitukeAtu) {
  DlgFukitukeAtu dialog(owner);
  return dialog.ShowForm(0, FukitukeAtu);
}

/*
 * Edits the geogrid list or lets the user pick a row from it, beside a picture of the mesh. Fill
 * copies GTFormGridKikaku into the grid and Gather copies it back, so the column order in the two
 * must stay the same. In select mode TakeRow keeps the kind, width and strength of the chosen row
 * in members, and ShowForm passes them on after OK. Select wraps this in a dialog that lives for
 * one call.
 */
#include "reference/dlg_gt_form_grid.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/catalogue/gtframe_setting_files.h"
#include "platform/ui/common_control.h"
#include "platform/ui/ctrl_module.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/spread.h"

namespace {
// Serves as the grid's row count and the last table index. Rows start at 1 on both sides, so no
// offset is needed.
constexpr int kRows = kGTFormGridKikakuCount;
}

DlgGTFormGrid::DlgGTFormGrid(QWidget* parent) : GTCatalogueDialog("DlgGTFormGrid", "ジオグリッド（GTフォーム）", parent) {
  ui::Spread& grid = *SprdGrid;
  grid.SetMaxCols(5);
  grid.SetMaxRows(kRows);
  grid.SetText(1, ui::kSpreadHeader, QStringLiteral("種別"));
  grid.SetText(2, ui::kSpreadHeader, QStringLiteral("部材幅\nbGT(m)"));
  grid.SetText(3, ui::kSpreadHeader, QStringLiteral("製品基準強度\nTGT(kN/m)"));
  grid.SetText(4, ui::kSpreadHeader, QStringLiteral("材質"));
  grid.SetText(5, ui::kSpreadHeader, QStringLiteral("標準目合\n(mm)"));
  grid.SetCellType({1, 1, 1, kRows}, ui::CellType::Edit(30));
  grid.SetCellType({2, 1, 2, kRows}, ui::CellType::Number(0, 9.999, 3));
  grid.SetCellType({3, 1, 3, kRows}, ui::CellType::Number(0, 999.9, 1));
  grid.SetCellType({4, 1, 4, kRows}, ui::CellType::Edit(30));
  grid.SetCellType({5, 1, 5, kRows}, ui::CellType::Edit(20));
  grid.SetAlignment({5, 1, 5, kRows}, Qt::AlignCenter);
  grid.SetColWidth(1, 130);
  grid.SetColWidth(2, 80);
  grid.SetColWidth(3, 110);
  grid.SetColWidth(4, 160);
  grid.SetColWidth(5, 90);
  // The size is fixed only now because the size hint depends on the columns, rows and widths set
  // above.
  grid.setFixedSize(grid.sizeHint());

  PicGrid = new ui::PictureBox(this);
  PicGrid->setObjectName(QStringLiteral("PicGrid"));
  PicGrid->setFixedSize(220, 200);
  PicGrid->SetBorder(true);
  PicGrid->SetImageListPicture(QStringLiteral("DlgGTFormGrid/ImageList1"), 1);
  // The grid already sits in the base dialog's layout. It is taken out there and put in a row with
  // the picture; removing a widget from a layout does not delete it.
  body->removeWidget(vaSpread1);
  auto* row = new QHBoxLayout;
  row->addWidget(vaSpread1, 0, Qt::AlignTop);
  row->addWidget(PicGrid, 0, Qt::AlignTop);
  body->addLayout(row);
}

int16_t DlgGTFormGrid::ShowForm(int16_t Change, std::string& GTFromName, double& GTHaba, double& GTKyoudo) {
  Load(Change);
  // The three outputs are written together or not at all: a cancel or edit mode leaves the
  // caller's values as they were.
  if (ShowLoaded() == -1 && !IsEdit()) {
    GTFromName = name_;
    GTHaba = haba_;
    GTKyoudo = kyoudo_;
  }
  return bOKCancel;
}

void DlgGTFormGrid::ReadCatalogue() { IniFile::ReadIniGTFormGeoGrid(); }
bool DlgGTFormGrid::WriteCatalogue() { return IniFile::WriteIniGTFormGeoGrid(); }
std::string_view DlgGTFormGrid::FileName() const { return IniFile::kGTFormGeoGridFileName; }

void DlgGTFormGrid::Fill() {
  ui::Spread& grid = *SprdGrid;
  for (int row = 1; row <= kRows; ++row) {
    const GTFormGridKikakuRow& r = GTFormGridKikaku[static_cast<size_t>(row)];
    grid.SetText(1, row, QString::fromStdString(r.Syubetu));
    SetCellValue(2, row, r.bGT);
    SetCellValue(3, row, r.TGT);
    grid.SetText(4, row, QString::fromStdString(r.Zaisitu));
    grid.SetText(5, row, QString::fromStdString(r.Meai));
  }
}

void DlgGTFormGrid::Gather() {
  const ui::Spread& grid = *SprdGrid;
  for (int row = 1; row <= kRows; ++row) {
    GTFormGridKikakuRow& r = GTFormGridKikaku[static_cast<size_t>(row)];
    r.Syubetu = CtrlModule::GetSpreadText(grid, 1, row).toStdString();
    // The two numbers go through CellValue, so an empty cell is stored as kNoValue, while the text
    // columns are stored as typed.
    r.bGT = CellValue(2, row);
    r.TGT = CellValue(3, row);
    r.Zaisitu = CtrlModule::GetSpreadText(grid, 4, row).toStdString();
    r.Meai = CtrlModule::GetSpreadText(grid, 5, row).toStdString();
  }
}

void DlgGTFormGrid::TakeRow(int row) {
  // A zero is no width or strength.
  auto positive = [&](int col) {
    // Zero and empty both end up as kNoValue, so the caller has a single unset case to test. A
    // width of 0.05 passes unchanged.
    const double v = CellValue(col, row);
    return v == 0 ? kNoValue : v;
  };
  name_ = CtrlModule::GetSpreadText(*SprdGrid, 1, row).toStdString();
  haba_ = positive(2);
  kyoudo_ = positive(3);
}

void DlgGTFormGrid::CellChanged(int col, int row) {
  // Only the width and strength columns are numeric; zeros in the text columns, such as a mesh
  // size, are left alone.
  if (col == 2 || col == 3) CommonControl::ClearSpreadZero(*SprdGrid, col, row);
}

int16_t DlgGTFormGrid::Select(QWidget* owner, std::string& GTFromName, double& GTHaba, double& GTKyoudo) {
  // The dialog is local, so the picked values must be copied out through the references before it
  // is destroyed. The argument 0 asks for select mode.
  DlgGTFormGrid dialog(owner);
  return dialog.ShowForm(0, GTFromName, GTHaba, GTKyoudo);
}

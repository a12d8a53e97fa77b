/*
 * Edits the list of GT-frame sections or lets the user pick one, with a picture of the section
 * beside the grid. GTFrameKikaku is the working copy: it is read from and written to the ini file,
 * and Fill and Gather move it to and from the grid. TakeRow holds the chosen width, height and
 * area in members until ShowForm hands them over after OK.
 */
#include "reference/dlg_gt_frame.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/catalogue/gtframe_setting_files.h"
#include "platform/ui/common_control.h"
#include "platform/ui/ctrl_module.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/spread.h"

namespace {
// Grid row n is entry n of GTFrameKikaku, for 1 up to this count.
constexpr int kRows = kGTFrameKikakuCount;
}

DlgGTFrame::DlgGTFrame(QWidget* parent) : GTCatalogueDialog("DlgGTFrame", "GTフレーム枠断面", parent) {
  ui::Spread& grid = *SprdWaku;
  grid.SetMaxCols(4);
  grid.SetMaxRows(kRows);
  grid.SetText(1, ui::kSpreadHeader, QStringLiteral("枠幅\nb(m)"));
  grid.SetText(2, ui::kSpreadHeader, QStringLiteral("枠高\nh(m)"));
  grid.SetText(3, ui::kSpreadHeader, QStringLiteral("枠断面積\nA(m2)"));
  grid.SetText(4, ui::kSpreadHeader, QStringLiteral("備考"));
  grid.SetCellType({1, 1, 2, kRows}, ui::CellType::Number(0, 9.999, 3));
  // The area's lower limit is 0.001, whereas width and height may start from 0.
  grid.SetCellType({3, 1, 3, kRows}, ui::CellType::Number(0.001, 9.999, 3));
  grid.SetCellType({4, 1, 4, kRows}, ui::CellType::Edit(60));
  for (int col = 1; col <= 3; ++col) grid.SetColWidth(col, 84);
  grid.SetColWidth(4, 320);
  grid.setFixedSize(grid.sizeHint());

  PicWaku = new ui::PictureBox(this);
  PicWaku->setObjectName(QStringLiteral("PicWaku"));
  PicWaku->setFixedSize(220, 200);
  PicWaku->SetBorder(true);
  PicWaku->SetImageListPicture(QStringLiteral("DlgGTFrame/ImageList1"), 1);
  // The grid moves from the base dialog's layout into a row shared with the picture, so it has to
  // leave the old layout first.
  body->removeWidget(vaSpread1);
  auto* row = new QHBoxLayout;
  row->addWidget(vaSpread1, 0, Qt::AlignTop);
  row->addWidget(PicWaku, 0, Qt::AlignTop);
  body->addLayout(row);
}

int16_t DlgGTFrame::ShowForm(int16_t Change, MLength& b, MLength& h, double& a) {
  Load(Change);
  // The caller's section changes only after OK in select mode; otherwise all three arguments stay
  // untouched.
  if (ShowLoaded() == -1 && !IsEdit()) {
    b = b_;
    h = h_;
    a = a_;
  }
  return bOKCancel;
}

void DlgGTFrame::ReadCatalogue() { IniFile::ReadIniWaku(); }
bool DlgGTFrame::WriteCatalogue() { return IniFile::WriteIniWaku(); }
std::string_view DlgGTFrame::FileName() const { return IniFile::kWakuFileName; }

void DlgGTFrame::Fill() {
  for (int row = 1; row <= kRows; ++row) {
    const GTFrameKikakuRow& r = GTFrameKikaku[static_cast<size_t>(row)];
    SetCellValue(1, row, r.b);
    SetCellValue(2, row, r.h);
    SetCellValue(3, row, r.A);
    SprdWaku->SetText(4, row, QString::fromStdString(r.Bikou));
  }
}

void DlgGTFrame::Gather() {
  for (int row = 1; row <= kRows; ++row) {
    GTFrameKikakuRow& r = GTFrameKikaku[static_cast<size_t>(row)];
    r.b = CellValue(1, row);
    r.h = CellValue(2, row);
    // The area is stored as entered. It is not worked out from b and h, so changing one of those
    // does not update it.
    r.A = CellValue(3, row);
    r.Bikou = CtrlModule::GetSpreadText(*SprdWaku, 4, row).toStdString();
  }
}

void DlgGTFrame::TakeRow(int row) {
  // Both lengths are reset before the cells are read, so an empty cell gives an unset length and
  // not a value left from an earlier row. The area needs no such step, since CellValue already
  // gives kNoValue for an empty cell.
  b_.InitData();
  h_.InitData();
  if (const double b = CellValue(1, row); b != kNoValue) b_.SetM(b);
  if (const double h = CellValue(2, row); h != kNoValue) h_.SetM(h);
  a_ = CellValue(3, row);
}

void DlgGTFrame::CellChanged(int col, int row) {
  // Columns 1 to 3 are the numbers; the remarks in column 4 are not touched.
  if (col >= 1 && col <= 3) CommonControl::ClearSpreadZero(*SprdWaku, col, row);
}

int16_t DlgGTFrame::Select(QWidget* owner, MLength& b, MLength& h, double& a) {
  DlgGTFrame dialog(owner);
  return dialog.ShowForm(0, b, h, a);
}

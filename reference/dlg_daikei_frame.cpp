/*
 * Shows the trapezoidal frame sizes in a grid beside a picture, for editing or for choosing a row.
 * Select builds the dialog and passes through ShowForm, which loads the data before it shows the
 * window.
 */
#include "reference/dlg_daikei_frame.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/picture_box.h"
#include "platform/ui/spread.h"

DlgDaikeiFrame::DlgDaikeiFrame(QWidget* parent) : DlgSankouBase("DlgDaikeiFrame", parent) {
  SetHeading(QStringLiteral("台形フレーム規格"));
  ui::Spread& grid = *SprdDaikei;
  grid.SetMaxCols(4);
  grid.SetMaxRows(kRows);
  grid.SetColHeaderRows(2);
  constexpr int kUpper = ui::kSpreadHeader, kLower = ui::kSpreadHeader + 1;
  grid.SetText(1, kUpper, QStringLiteral("枠幅 (mm)"));
  grid.AddCellSpan(1, kUpper, 2, 1);
  grid.SetText(1, kLower, QStringLiteral("上面 b'"));
  grid.SetText(2, kLower, QStringLiteral("下面 B"));
  grid.SetText(3, kUpper, QStringLiteral("枠高\nh (mm)"));
  grid.AddCellSpan(3, kUpper, 1, 2);
  grid.SetText(4, kUpper, QStringLiteral("有効高\nd (mm)"));
  grid.AddCellSpan(4, kUpper, 1, 2);
  // Dimensions are whole millimetres from 0 to 9999.
  grid.SetCellType({1, 1, 4, kRows}, ui::CellType::Number(0, 9999, 0));
  for (int col = 1; col <= 4; ++col) grid.SetColWidth(col, 84);

  PicDaikei = new ui::PictureBox(this);
  PicDaikei->setObjectName(QStringLiteral("PicDaikei"));
  PicDaikei->setFixedSize(300, 230);
  PicDaikei->SetBorder(true);
  PicDaikei->SetImageListPicture(QStringLiteral("DlgDaikeiFrame/ImageList1"), 1);
  // The grid leaves the body layout so that it can share a row with the picture, which stands on
  // its left.
  body->removeWidget(vaSpread1);
  auto* row = new QHBoxLayout;
  row->addWidget(PicDaikei, 0, Qt::AlignTop);
  row->addWidget(vaSpread1, 0, Qt::AlignTop);
  body->addLayout(row);
}

void DlgDaikeiFrame::Load(int16_t Change) {
  // Only -1 asks for edit mode; other values are passed on as 0. The button caption is set
  // afterwards, as it depends on the mode.
  LoadFrame(Change == -1 ? kEditMode : int16_t{0}, true);
  cmdOK->setText(IsEditMode() ? QStringLiteral("OK") : QStringLiteral("代入"));
  vaSpread1->setFixedSize(vaSpread1->sizeHint());
}

int16_t DlgDaikeiFrame::ShowForm(int16_t Change) {
  // Cleared first, so that a result from an earlier showing is not carried over.
  bOKCancel = 0;
  Load(Change);
  return Show();
}

int16_t DlgDaikeiFrame::Select(QWidget* owner) {
  DlgDaikeiFrame dialog(owner);
  return dialog.ShowForm(0);
}

/*
 * Turns the shared reference dialog into a view that can only be closed: OK is hidden and Cancel
 * takes the caption "閉じる". Derived dialogs fill the grid through the helpers here, may put a
 * picture beside it, and call Loaded last.
 */
#include "reference/catalogue_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/common_control.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/spread.h"

CatalogueView::CatalogueView(const char* formName, const QString& caption, const QString& note, QWidget* parent)
    : DlgSankouBase(formName, parent) {
  setWindowTitle(caption);
  SetHeading(caption);
  cmdOK->hide();
  cmdCancel->setText(QStringLiteral("閉じる"));
  CommonControl::SetSpreadColor(*vaSpread1);
  vaSpread1->SetRowHeadersShow(false);
  auto* noteLabel = new QLabel(note, this);
  noteLabel->setObjectName(QStringLiteral("LblNote"));
  buttonRow->insertWidget(0, noteLabel);
}

void CatalogueView::AddPicture(int index, QSize size) {
  picture_ = new ui::PictureBox(this);
  picture_->setObjectName(QStringLiteral("PicImage"));
  picture_->SetPreferredSize(size);
  picture_->setFixedSize(size);
  picture_->SetBorder(true);
  // The key is built from the object name, which must be set by then.
  picture_->SetImageListPicture(objectName() + QStringLiteral("/ImageList1"), index);
  // The picture sits right of the grid.
  body->removeWidget(vaSpread1);
  // The grid has left the body layout and goes back in through this row, top-aligned with the
  // picture.
  auto* row = new QHBoxLayout;
  row->addWidget(vaSpread1, 0, Qt::AlignTop);
  row->addWidget(picture_, 0, Qt::AlignTop);
  body->addLayout(row);
}

void CatalogueView::Loaded() { FitGrid(); }

void CatalogueView::Header(int col, int row, const char* text, int cols, int rows) {
  vaSpread1->SetText(col, row, QString::fromUtf8(text));
  if (cols > 1 || rows > 1) vaSpread1->AddCellSpan(col, row, cols, rows);
}

void CatalogueView::NumberColumn(int col, int decimals) {
  // Covers the rows the grid has at this moment, so set the row count first.
  vaSpread1->SetCellType({col, 1, col, vaSpread1->MaxRows()}, ui::CellType::Number(-1e9, 1e9, decimals));
}

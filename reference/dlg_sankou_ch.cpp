/*
 * Shows one value beside a figure of its case and hands it on when OK is pressed. Select builds
 * the dialog, SetData picks the figure and shows either the value or the error note, and Show runs
 * it. The caller's variable is written only after OK, which is enabled only for a known value.
 */
#include "reference/dlg_sankou_ch.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/common/im_text.h"
#include "core/common/no_value.h"
#include "platform/ui/forms.h"
#include "platform/ui/im_text.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/vb_color.h"
#include "reference/figure_dialog.h"

DlgSankouCh::DlgSankouCh(QWidget* parent) : QDialog(parent), ch_(kNoValue) {
  setObjectName(QStringLiteral("DlgSankouCh"));
  setWindowTitle(QStringLiteral("C = h の代入"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  FrameCh = new QGroupBox(this);
  FrameCh->setObjectName(QStringLiteral("FrameCh"));
  auto* row = new QHBoxLayout(FrameCh);
  LabelCh = new QLabel(QStringLiteral("最大垂直層厚 h ="), FrameCh);
  imCh = reference::MakeValueBox(QStringLiteral("imCh"), FrameCh);
  LabelUnit = new QLabel(QStringLiteral("(m)"), FrameCh);
  row->addWidget(LabelCh);
  row->addWidget(imCh);
  row->addWidget(LabelUnit);
  row->addStretch(1);

  LabelErr = new QLabel(QStringLiteral("※地形データが未入力のため算出できません。"), this);
  LabelErr->setStyleSheet(QStringLiteral("color: #ff0000;"));

  PicSyadan = reference::MakeFigure(QStringLiteral("PicSyadan"), this);
  // cmdOK and cmdCancel get their buttons in this call, so the connection below must come after
  // it.
  reference::LayOutBesideFigure(*this, {FrameCh, LabelErr}, cmdOK, cmdCancel, PicSyadan);
  connect(cmdOK, &QPushButton::clicked, this, [this] {
    bOKCancel = -1;
    accept();
  });
}

// Two neighbouring cases share a figure, but the figures do not follow the case order: 6 and 7
// give 4, while 13 and 14 give 3. For 0 SetData clears the picture.
int DlgSankouCh::FigureOf(int16_t senCh) {
  switch (senCh) {
    case 4: case 5: return 1;
    case 8: case 9: return 2;
    case 13: case 14: return 3;
    case 6: case 7: return 4;
    case 11: case 12: return 5;
    case 18: case 19: return 6;
    default: return 0;
  }
}

void DlgSankouCh::SetData(int16_t senCh, double Ch) {
  bOKCancel = 0;
  ch_ = Ch;
  if (const int figure = FigureOf(senCh); figure != 0) PicSyadan->SetImageListPicture(kImageList, figure);
  else PicSyadan->ClearPicture();
  const bool known = Ch != kNoValue;
  LabelErr->setVisible(!known);
  FrameCh->setVisible(known);
  // Disabling OK keeps the no-value from being handed over as C.
  cmdOK->setEnabled(known);
  // Only the text is cut to one decimal; GetData returns ch_ as passed in, so 2.34 is shown as 2.3
  // but handed over as 2.34.
  imCh->SetText(QString::fromStdString(basImTextCheck::FormatImText(Ch, kNoValue, "#0.0")));
}

int16_t DlgSankouCh::Show() {
  bOKCancel = 0;
  ui::ShowModal(*this, parentWidget());
  return bOKCancel;
}

int16_t DlgSankouCh::Select(QWidget* owner, int16_t senCh, double Ch, double& c) {
  DlgSankouCh dialog(owner);
  dialog.SetData(senCh, Ch);
  if (dialog.Show() == -1) c = dialog.GetData();
  return dialog.bOKCancel;
}

void DlgSankouCh::reject() {
  bOKCancel = 0;
  QDialog::reject();
}

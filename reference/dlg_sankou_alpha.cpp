/*
 * Offers up to three slip-surface angles beside radio buttons and returns the chosen one. SetData
 * has to run before the dialog is shown: it stores the angles, picks the figure, hides the third
 * row where only two angles apply and resets the choice to the first. A click on an option only
 * moves selected_, the index GetData uses in alpha_. Select runs the whole sequence and changes
 * the caller's angle only after OK.
 */
#include "reference/dlg_sankou_alpha.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/common/im_text.h"
#include "core/common/no_value.h"
#include "platform/ui/forms.h"
#include "platform/ui/im_text.h"
#include "platform/ui/message_service.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/vb_color.h"
#include "reference/figure_dialog.h"
#include "shell/document_file.h"

namespace {
// One step of the two decimals shown in the boxes: 0.01 is accepted on OK and 0.005 is refused.
constexpr double kSmallest = 0.01;
}

DlgSankouAlpha::DlgSankouAlpha(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("DlgSankouAlpha"));
  setWindowTitle(QStringLiteral("すべり面勾配"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  auto* frame = new QGroupBox(QStringLiteral("計算時のすべり面勾配"), this);
  // One parent for the three options, so that they exclude each other.
  auto* rows = new QGridLayout(frame);
  for (int i = 0; i < 3; ++i) {
    auto& row = rows_[static_cast<size_t>(i)];
    row.option = optAlpha.Add(i, QStringLiteral("α%1 = ").arg(i + 1), frame);
    auto* box = reference::MakeValueBox(QStringLiteral("imAlpha%1").arg(i), frame);
    imAlpha[static_cast<size_t>(i)] = box;
    row.unit = new QLabel(QStringLiteral("(°)"), frame);
    rows->addWidget(row.option, i, 0);
    rows->addWidget(box, i, 1);
    rows->addWidget(row.unit, i, 2);
  }
  rows->setColumnStretch(3, 1);
  optAlpha.onClick = [this](int index) { selected_ = static_cast<int16_t>(index); };

  PicSyaAlpha = reference::MakeFigure(QStringLiteral("PicSyaAlpha"), this);
  reference::LayOutBesideFigure(*this, {frame}, cmdOK, cmdCancel, PicSyaAlpha);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

// Neighbouring values share a figure, for example 8 and 9 both give 1. Zero means there is none,
// and SetData then clears the picture.
int DlgSankouAlpha::FigureOf(int16_t senAlpha) {
  switch (senAlpha) {
    case 8: case 9: return 1;
    case 13: case 14: return 2;
    case 6: case 7: return 3;
    case 11: case 12: return 4;
    default: return 0;
  }
}

void DlgSankouAlpha::SetData(int16_t senAlpha, double Alpha1, double Alpha2, double Alpha3) {
  sen_ = senAlpha;
  alpha_ = {Alpha1, Alpha2, Alpha3};
  if (const int figure = FigureOf(senAlpha); figure != 0) PicSyaAlpha->SetImageListPicture(kImageList, figure);
  else PicSyaAlpha->ClearPicture();
  // These six values use two angles; the rest show three. So 8 hides the third row, while 13 keeps
  // it.
  const bool two = senAlpha == 6 || senAlpha == 7 || senAlpha == 8 || senAlpha == 9 || senAlpha == 11 || senAlpha == 12;
  for (QWidget* w : {static_cast<QWidget*>(rows_[2].option), static_cast<QWidget*>(imAlpha[2]), static_cast<QWidget*>(rows_[2].unit)})
    w->setVisible(!two);
  for (size_t i = 0; i < 3; ++i)
    imAlpha[i]->SetText(QString::fromStdString(basImTextCheck::FormatImText(alpha_[i], kNoValue, "#0.00")));
  optAlpha.SetValue(0, true);
  // Set directly so that the choice is the first angle whether or not SetValue triggers onClick.
  // It also drops a third choice left from an earlier call whose row may now be hidden.
  selected_ = 0;
}

int16_t DlgSankouAlpha::ShowForm() {
  bOKCancel = 0;
  ui::ShowModal(*this, parentWidget());
  return bOKCancel;
}

double DlgSankouAlpha::GetData() const { return alpha_[static_cast<size_t>(selected_)]; }

int16_t DlgSankouAlpha::Select(QWidget* owner, int16_t senAlpha, double Alpha1, double Alpha2, double Alpha3,
                               double& alpha) {
  DlgSankouAlpha dialog(owner);
  dialog.SetData(senAlpha, Alpha1, Alpha2, Alpha3);
  if (dialog.ShowForm() == -1) alpha = dialog.GetData();
  return dialog.bOKCancel;
}

void DlgSankouAlpha::cmdOK_Click() {
  // The unset value is below the smallest angle as well.
  if (GetData() < kSmallest) {
    ui::MsgBox(kUnfit, ui::MsgButtons::Ok, ui::MsgIcon::None, AppTitle);
    return;
  }
  bOKCancel = -1;
  accept();
}

// Escape and closing the window also arrive here in Qt, so every such exit reports 0.
void DlgSankouAlpha::reject() {
  bOKCancel = 0;
  QDialog::reject();
}

/*
 * Shows and edits a surcharge kept in the control's own fields. Values set by the host reach the
 * widgets only through Refresh, which every showing runs. An edit goes the other way: the handler
 * updates its field first and then calls the host's callback, if one is set, so the host can read
 * the value back from inside the call.
 */
#include "pages/terrain/uctrl_jyousai_frame.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/ui/caption.h"
#include "platform/ui/im_text.h"
#include "platform/ui/vb_color.h"
#include "shell/im_text_check.h"
#include "shell/page_helpers.h"

namespace {

constexpr page::BoxFacts kQ{"imq", "", "", "", "上載荷重", 0.01f, 999.99f, "##0.00", "##0.00"};

}  // namespace

UCtrlJyousaiFrame::UCtrlJyousaiFrame(QWidget* parent) : QWidget(parent) {
  setObjectName("UCtrlJyousaiFrame");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  Frame = new QGroupBox("上載荷重の設定", this);
  outer->addWidget(Frame);

  auto* grid = new QGridLayout(Frame);
  ChkJyousai = new ui::CheckBox("上載荷重を考慮する", Frame);
  grid->addWidget(ChkJyousai, 0, 0, 1, 3);
  Lblq[1] = new ui::Caption("上載荷重   q' = ", Frame);
  imq = page::MakeBox(kQ, Frame);
  Lblq[0] = new ui::Caption("(kN/m<sup>2</sup>)", Frame);
  Lblq[0]->setTextFormat(Qt::RichText);
  grid->addWidget(Lblq[1], 1, 0, Qt::AlignRight);
  grid->addWidget(imq, 1, 1);
  grid->addWidget(Lblq[0], 1, 2);
  grid->addWidget(OpFsType.Add(0, "現況安全率と計画安全率算出時に考慮", Frame), 2, 0, 1, 3);
  grid->addWidget(OpFsType.Add(1, "計画安全率算出時のみ考慮", Frame), 3, 0, 1, 3);
  grid->setColumnStretch(3, 1);

  ChkJyousai->onClick = [this] { ChkJyousai_Click(); };
  imq->onLostFocus = [this] { imq_LostFocus(); };
  OpFsType.onClick = [this](int index) { OpFsType_Click(index); };
  EnableInputs(false);
}

void UCtrlJyousaiFrame::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Refresh();
}

void UCtrlJyousaiFrame::Refresh() {
  // Hiding the options leaves jyousaiFsOption_ as it was set.
  const bool options = formType_ != 1;
  OpFsType[0].setVisible(options);
  OpFsType[1].setVisible(options);
  ChkJyousai->SetValue(jyousaiOption_ == 1 ? ui::kChecked : ui::kUnchecked);
  EnableInputs(jyousaiOption_ == 1);
  page::FillBox(*imq, kQ, jyousaiKajyuu_);
  // A stored option other than 0 or 1 has no button, so the present selection stays.
  if (jyousaiFsOption_ == 0 || jyousaiFsOption_ == 1) OpFsType.SetValue(jyousaiFsOption_, true);
}

// The check box is left out on purpose: it must stay usable to switch the other inputs on again.
void UCtrlJyousaiFrame::EnableInputs(bool enabled) {
  basImTextCheck::EnableWithColor(*imq, enabled, ui::kWhite, ui::k3DLight);
  for (QLabel* label : Lblq) label->setEnabled(enabled);
  OpFsType[0].setEnabled(enabled);
  OpFsType[1].setEnabled(enabled);
}

void UCtrlJyousaiFrame::ChkJyousai_Click() {
  jyousaiOption_ = ChkJyousai->Value() == ui::kChecked ? 1 : 0;
  EnableInputs(jyousaiOption_ == 1);
  if (ClickChkJyousai) ClickChkJyousai();
}

void UCtrlJyousaiFrame::imq_LostFocus() {
  // ChangeImtq follows whatever the check returns, so the host cannot take the call as a sign that
  // q' has changed.
  page::CheckOnLeave(*imq, kQ, jyousaiKajyuu_);
  if (ChangeImtq) ChangeImtq();
}

void UCtrlJyousaiFrame::OpFsType_Click(int index) {
  jyousaiFsOption_ = static_cast<int16_t>(index);
  if (ChangeOpFsType) ChangeOpFsType();
}

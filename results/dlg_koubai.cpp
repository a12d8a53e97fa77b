/*
 * Asks for one of two slope gradients and returns the answer through a static call. ShowForm
 * builds a dialog on the stack, runs it modally and reads Result and Stage once it has closed. OK
 * is the one button that writes these two; any other way out leaves both at 0.
 */
#include "results/dlg_koubai.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/forms.h"
#include "platform/ui/option_button.h"

DlgKoubai::DlgKoubai(QWidget* parent) : QDialog(parent) {
  setObjectName("DlgKoubai");
  setWindowTitle("斜面勾配の選択");
  ui::RegisterForm(this);
  auto* text = new QLabel("斜面勾配はどちらを作図しますか？", this);
  Frame1 = new QGroupBox(this);
  Frame1->setObjectName("Frame1");
  const char* const captions[] = {"上段勾配", "下段勾配"};
  auto* options = new QHBoxLayout(Frame1);
  for (int i = 0; i < 2; ++i) {
    OptDan[i] = new ui::OptionButton(QString::fromUtf8(captions[i]), Frame1);
    OptDan[i]->setObjectName(QString("OptDan%1").arg(i));
    options->addWidget(OptDan[i]);
  }
  options->setContentsMargins(16, 8, 16, 8);
  options->setSpacing(24);
  // The upper gradient is chosen from the start, so OK has an answer even if the user touches
  // neither option.
  OptDan[0]->SetValue(true);
  OKButton = new QPushButton("OK", this);
  OKButton->setObjectName("OKButton");
  OKButton->setDefault(true);
  CancelButton = new QPushButton("キャンセル", this);
  CancelButton->setObjectName("CancelButton");
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OKButton);
  buttons->addWidget(CancelButton);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 14, 16, 12);
  layout->addWidget(text);
  layout->addWidget(Frame1);
  layout->addSpacing(6);
  layout->addLayout(buttons);
}

int16_t DlgKoubai::ShowForm(int16_t& stage, QWidget* owner) {
  DlgKoubai dialog(owner);
  dialog.Result = 0;
  ui::ShowModal(dialog, owner);
  // The caller's variable is overwritten after a cancel too: a stage of 2 passed in comes back as
  // 0. Test the return value before using it.
  stage = dialog.Stage;
  return dialog.Result;
}

void DlgKoubai::OKButton_Click() {
  Result = -1;
  // With OptDan[1] selected, OptDan[0] reads false and Stage becomes 2.
  Stage = OptDan[0]->Value() ? 1 : 2;
  accept();
}

void DlgKoubai::CancelButton_Click() { reject(); }

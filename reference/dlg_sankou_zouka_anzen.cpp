/*
 * Asks for one of two safety factor increases with a pair of option buttons. The constructor
 * builds the layout and wires OK; ShowForm runs the dialog and turns the chosen button into a
 * number.
 */
#include "reference/dlg_sankou_zouka_anzen.h"

#include <QPushButton>

#include "platform/ui/forms.h"
#include "reference/option_picker.h"

DlgSankouZoukaAnzen::DlgSankouZoukaAnzen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("DlgSankouZoukaAnzen"));
  option_picker::Build(
      *this, QStringLiteral("のり枠で増加させる安全率"), senDeltaFs,
      {{QStringLiteral("⊿Ｆs = 0.2"),
        {QStringLiteral("：現在はのり面が安定していても将来の風化などによって不"),
         QStringLiteral("安が生じる場合には、一般に ⊿Fs=0.2 を採用している。")}},
       {QStringLiteral("⊿Ｆs = 0.5"),
        {QStringLiteral("：すでに表層すべりの兆候が観察されたり、あるいは隣接の"),
         QStringLiteral("り面で実際に表層すべりが生じているが、切取中は表層す"),
         QStringLiteral("べりの発生がないと判断される場合には、⊿Fs=0.5 を用い"), QStringLiteral("ることがある。")}}},
      {QStringLiteral("※切取中に表層すべりの発生が予想される場合は、"),
       QStringLiteral("鉄筋挿入工等適切な抑止工を採用するのがよい。")},
      cmdOK, cmdCancel);
  connect(cmdOK, &QPushButton::clicked, this, [this] {
    bOKCancel = -1;
    accept();
  });
}

int16_t DlgSankouZoukaAnzen::ShowForm(double& deltaFs) {
  bOKCancel = 0;
  // Each showing starts from the first option, 0.2, whatever was chosen before.
  senDeltaFs.SetValue(0, true);
  ui::ShowModal(*this, parentWidget());
  // Option 1 is the second button, 0.5; otherwise the result is 0.2.
  if (bOKCancel == -1) deltaFs = senDeltaFs.Value(1) ? 0.5 : 0.2;
  return bOKCancel;
}

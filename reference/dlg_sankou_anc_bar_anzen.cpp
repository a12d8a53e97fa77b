/*
 * Lets the user pick one of two safety factors and turns the option into the number 1.0 or 1.2;
 * Anzen is written only in the OK handler, so a cancel leaves its earlier value.
 */
#include "reference/dlg_sankou_anc_bar_anzen.h"

#include <QPushButton>

#include "platform/ui/forms.h"
#include "reference/option_picker.h"

DlgSankouAncBarAnzen::DlgSankouAncBarAnzen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("DlgSankouAncBarAnzen"));
  option_picker::Build(*this, QStringLiteral("安全率（設計安全率）"), senFs,
                       {{QStringLiteral("Fs = 1.0"), {QStringLiteral("：北海道開発局 道路設計要領 第1集 道路　平成22年4月 ")}},
                        {QStringLiteral("Fs = 1.2"),
                         {QStringLiteral("：道路工事設計施工要領　平成6年4月"), QStringLiteral("(社)北海道開発技術センター")}}},
                       {}, cmdOK, cmdCancel);
  connect(cmdOK, &QPushButton::clicked, this, [this] {
    Anzen = senFs.Value(1) ? 1.2 : 1.0;
    bOKCancel = -1;
    accept();
  });
}

int16_t DlgSankouAncBarAnzen::Show() {
  bOKCancel = 0;
  // Each showing starts again at the first option, whatever was picked before.
  senFs.SetValue(0, true);
  ui::ShowModal(*this, parentWidget());
  return bOKCancel;
}

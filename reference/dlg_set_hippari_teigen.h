// "テンドン極限、降伏引張り力に対する低減率": the reduction rates of the anchor
// tendon's ultimate and yield forces by anchor kind (HippariTeigen).
#pragma once

#include "reference/dlg_sankou_base.h"

class DlgSetHippariTeigen : public DlgSankouBase {
 public:
  explicit DlgSetHippariTeigen(QWidget* parent = nullptr);

  ui::Spread*& ssHippariTeigen = vaSpread1;

 protected:
  bool AcceptOK() override;
};

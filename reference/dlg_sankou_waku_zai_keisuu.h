// "モルタル/コンクリートの照査条件": f'ck and Ec of the frame material
// (SankouWakuZaiKeisuu).
#pragma once

#include <cstdint>

#include "reference/dlg_sankou_base.h"

class DlgSankouWakuZaiKeisuu : public DlgSankouBase {
 public:
  explicit DlgSankouWakuZaiKeisuu(QWidget* parent = nullptr);

  // As the bar dialog: the active row's f'ck and Ec after OK in select mode.
  int16_t ShowForm(int16_t IsEdit, double& fDash_ck, double& Ec);

  ui::Spread*& SprdKeisuu = vaSpread1;

 protected:
  bool CheckLeftCell(int col, int row) override;
  bool AcceptOK() override;

 private:
  void Load(int16_t mode);
  double fck_ = 0, Ec_ = 0;
};

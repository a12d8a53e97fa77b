// "地盤の許容支持力": the allowable bearing capacity of ground in normal
// time and in earthquake by ground class, with the N value and the uniaxial
// compressive strength as guide texts (SankouJibanshiji). The two numbers
// are number cells of the grid (1 to 9999); the guide texts stay as stored.
#pragma once

#include <cstdint>

#include "reference/dlg_sankou_base.h"

class QLabel;
namespace ui {
class ComboBox;
}

class DlgSankouJibanshiji : public DlgSankouBase {
 public:
  explicit DlgSankouJibanshiji(QWidget* parent = nullptr);

  // mIsHensyu -1 edit, else select. -1 after OK with the chosen capacity in
  // setValue (kN/m2), else 0 with setValue as it was.
  int16_t ShowForm(int16_t mIsHensyu, double& setValue);

  // The page's call.
  static int16_t Select(QWidget* owner, double& setValue);

  QLabel* Label1;
  ui::ComboBox* Combo1;  // the literature, for reading only

 protected:
  bool AcceptOK() override;

 private:
  double setValue_ = 0;
};

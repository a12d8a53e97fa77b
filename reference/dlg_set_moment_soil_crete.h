// "最大曲げモーメンの算出式": the fixed moment formula of the soil-crete
// method, w l² / 8 up to two spans and / 9 from three, view only.
#pragma once

#include <array>

#include "reference/setting_dialog.h"

class DlgSetMomentSoilCrete : public SettingDialog {
 public:
  explicit DlgSetMomentSoilCrete(QWidget* parent = nullptr);

  // Numerator and denominator of "1～2 スパン" (0) and "3 スパン 以上" (1).
  std::array<ui::ImText*, 2> imBunsi{}, imBunbo{};

 protected:
  bool AcceptOK() override { return true; }
};

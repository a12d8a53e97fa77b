// "最大曲げモーメント・最大せん断力の算出式": the fractions of the maximum
// bending moment and shear force of the frame members by span count, for one
// of the three literature sets (MomentSendanKeisuu).
#pragma once

#include <QLabel>
#include <QString>
#include <array>
#include <cstdint>

#include "reference/setting_dialog.h"

class DlgSetMomentSendan : public SettingDialog {
 public:
  inline static constexpr int kClasses = 5;

  explicit DlgSetMomentSendan(QWidget* parent = nullptr);

  // Loads literature set 0 to 2 (another number shows set 0).
  void SetBunken(int16_t bunken);

  std::array<ui::ImText*, kClasses> imMmtBunsi{}, imMmtBunbo{}, imSdrBunsi{}, imSdrBunbo{};

 protected:
  bool AcceptOK() override;

 private:
  // Box kind k (0 Mmax numerator, 1 Mmax denominator, 2 Smax numerator,
  // 3 Smax denominator) of class i.
  ui::ImText*& Box(int k, int i);
  void Box_LostFocus(int k, int i);

  int16_t bunken_ = 0;
  std::array<std::array<QString, 4>, kClasses> kept_;
};

// The surcharge control of the terrain pages: whether a surcharge q' acts
// behind the top of the slope, its value, and (on the pages of the combined
// cases) in which safety factors it counts. It keeps its own copy of the
// values; the hosting page sets them before showing it and copies each
// change the control reports into its terrain data.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "platform/ui/option_button.h"

class QGroupBox;
class QLabel;
namespace ui {
class ImText;
}

class UCtrlJyousaiFrame : public QWidget {
 public:
  explicit UCtrlJyousaiFrame(QWidget* parent = nullptr);

  // Plain stored values: setting one changes nothing on the screen until
  // the control is shown or refreshed.
  int16_t FormType() const { return formType_; }  // 1: frame-only page, no safety-factor options
  void SetFormType(int16_t value) { formType_ = value; }
  int16_t JyousaiOption() const { return jyousaiOption_; }  // check-box value, 1 considered
  void SetJyousaiOption(int16_t value) { jyousaiOption_ = value; }
  double JyousaiKajyuu() const { return jyousaiKajyuu_; }  // q', kN/m2
  void SetJyousaiKajyuu(double value) { jyousaiKajyuu_ = value; }
  int16_t JyousaiFsOption() const { return jyousaiFsOption_; }  // 0 present and planned, 1 planned only
  void SetJyousaiFsOption(int16_t value) { jyousaiFsOption_ = value; }

  // Shows the stored values, as showing the control does.
  void Refresh();

  std::function<void()> ClickChkJyousai;
  std::function<void()> ChangeImtq;
  std::function<void()> ChangeOpFsType;

  QGroupBox* Frame;
  ui::CheckBox* ChkJyousai;
  ui::ImText* imq;
  // Lblq[1] before the box, Lblq[0] the unit after it (its exponent
  // included).
  std::array<QLabel*, 2> Lblq{};
  ui::OptionArray OpFsType;

  void ChkJyousai_Click();
  void imq_LostFocus();
  void OpFsType_Click(int index);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void EnableInputs(bool enabled);

  int16_t formType_ = 0;
  int16_t jyousaiOption_ = 0;
  double jyousaiKajyuu_ = 0;
  int16_t jyousaiFsOption_ = 0;
};

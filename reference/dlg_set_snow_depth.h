// "設計積雪深の設定": the share of the snow depth taken into account by slope
// gradient: two gradient bounds (SnowDepthKoubai) and three rates in percent
// (SnowDepthRate).
#pragma once

#include <QLabel>
#include <QString>
#include <array>

#include "reference/setting_dialog.h"

class DlgSetSnowDepth : public SettingDialog {
 public:
  explicit DlgSetSnowDepth(QWidget* parent = nullptr);

  std::array<ui::ImText*, 2> imKoubai{};
  // The copies of the gradients on the lines below them.
  std::array<QLabel*, 2> LblKoubai{};
  std::array<ui::ImText*, 3> imRitu{};

 protected:
  bool AcceptOK() override;

 private:
  void imKoubai_LostFocus(int index);
  void imRitu_LostFocus(int index);
  void ShowKoubai(int index, double value);

  std::array<QString, 2> keptKoubai_;
  std::array<QString, 3> keptRitu_;
};

// "のり枠で増加させる安全率": the increase ⊿Fs of the safety factor, 0.2 or 0.5.
#pragma once

#include <QDialog>
#include <cstdint>

#include "platform/ui/option_button.h"

class QPushButton;

class DlgSankouZoukaAnzen : public QDialog {
 public:
  explicit DlgSankouZoukaAnzen(QWidget* parent = nullptr);
  // Modal over the owner; -1 with the chosen value in deltaFs after OK,
  // else 0 with deltaFs untouched.
  int16_t ShowForm(double& deltaFs);

  int16_t bOKCancel = 0;
  ui::OptionArray senDeltaFs;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
};

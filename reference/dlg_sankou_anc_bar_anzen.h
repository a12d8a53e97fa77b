// "安全率（設計安全率）": the design safety factor Fs of the main anchor bar,
// 1.0 or 1.2.
#pragma once

#include <QDialog>
#include <cstdint>

#include "platform/ui/option_button.h"

class QPushButton;

class DlgSankouAncBarAnzen : public QDialog {
 public:
  explicit DlgSankouAncBarAnzen(QWidget* parent = nullptr);
  // Modal over the owner; the caller reads bOKCancel and Anzen.
  int16_t Show();

  int16_t bOKCancel = 0;
  double Anzen = 1.0;
  ui::OptionArray senFs;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
};

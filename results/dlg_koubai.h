// Which slope gradient of a two-stage slope the drafting program draws.
#pragma once

#include <QDialog>
#include <cstdint>

class QGroupBox;
class QPushButton;
namespace ui {
class OptionButton;
}

class DlgKoubai : public QDialog {
 public:
  explicit DlgKoubai(QWidget* parent = nullptr);

  // Modal; -1 with stage 1 ("上段勾配") or 2 ("下段勾配") after OK, 0 after
  // cancel (stage then stays 0).
  static int16_t ShowForm(int16_t& stage, QWidget* owner = nullptr);

  void OKButton_Click();
  void CancelButton_Click();

  QGroupBox* Frame1;
  ui::OptionButton* OptDan[2];
  QPushButton* OKButton;
  QPushButton* CancelButton;

  int16_t Result = 0;
  int16_t Stage = 0;
};

// "鉄筋の照査条件": the bar materials with their characteristic yield
// strength and Young's modulus (SankouTekkinKeisuu).
#pragma once

#include <cstdint>
#include <string>

#include "reference/dlg_sankou_base.h"

class DlgSankouTekkinKeisuu : public DlgSankouBase {
 public:
  explicit DlgSankouTekkinKeisuu(QWidget* parent = nullptr);

  // Loads and shows the dialog (IsEdit -1 edit); after OK in select mode the
  // active row's fyk, Es and name (no-value / empty when unset), fwyk 0.
  // -1 after OK, else 0 with the arguments untouched.
  int16_t ShowForm(int16_t IsEdit, double& fyk, double& fwyk, double& Es, std::string& Zaishitu);

  ui::Spread*& SprdKeisuu = vaSpread1;

 protected:
  bool CheckLeftCell(int col, int row) override;
  bool AcceptOK() override;

 private:
  void Load(int16_t mode);
  double fyk_ = 0, Es_ = 0;
  std::string name_;
};

// The result page of the easy-shelf frames: the conditions and the
// catalogue moment of the frame against the vertical members' maximum
// moment.
#pragma once

#include "results/kekka_kani_page.h"
#include "shell/page_contract.h"

class frmKekkaEasyShelf : public KekkaKaniForm<shell::IfrmKekkaEasyShelf> {
 public:
  explicit frmKekkaEasyShelf(QWidget* parent = nullptr);

 protected:
  void SetSpreadJyouken() override;
  void SetSpreadKekka() override;
  bool IsPrintReady() const override;
};

// The result page of the soil-crete frames: the conditions, the frame's
// moment check (limit state or allowable stress) and, in the combined
// rock-bolt cases, the reinforced safety factor against the planned one.
#pragma once

#include "results/kekka_kani_page.h"
#include "shell/page_contract.h"

class frmKekkaSoilCrete : public KekkaKaniForm<shell::IfrmKekkaSoilCrete> {
 public:
  explicit frmKekkaSoilCrete(QWidget* parent = nullptr);

 protected:
  void SetSpreadJyouken() override;
  void SetSpreadKekka() override;
  bool IsPrintReady() const override;
};

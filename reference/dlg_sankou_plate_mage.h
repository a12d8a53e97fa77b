// "プレートの許容曲げ応力度": the allowable bending stress of bearing-plate
// steels, each row a free name and σpa (SankouPlateMage).
#pragma once

#include <cstdint>

#include "reference/dlg_sankou_base.h"

class DlgSankouPlateMage : public DlgSankouBase {
 public:
  explicit DlgSankouPlateMage(QWidget* parent = nullptr);

  void SetSankouMode(int16_t mode);

  // The page's call: -1 with the chosen row of SankouPlateMage after OK,
  // else 0.
  static int16_t Select(QWidget* owner, int16_t& selectNo);

  int16_t selectNo = 0;  // row - 1

 protected:
  bool AcceptOK() override;
};

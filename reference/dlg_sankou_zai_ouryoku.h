// The allowable shear and tensile stresses of steel: one table for main
// anchor bars (sen 0) and one for rock bolts (sen 1), each row a free name,
// τsa and σsa (SankouZaiOuryoku[row][sen]).
#pragma once

#include <cstdint>

#include "reference/dlg_sankou_base.h"

class DlgSankouZaiOuryoku : public DlgSankouBase {
 public:
  explicit DlgSankouZaiOuryoku(QWidget* parent = nullptr);

  // sen 0 main anchor bars, 1 rock bolts.
  void SetSankouMode(int16_t sen, int16_t mode);

  // The page's call: -1 with the chosen row of SankouZaiOuryoku (sub-table
  // sen) after OK, else 0.
  static int16_t Select(QWidget* owner, int16_t sen, int16_t& selectNo);

  int16_t selectNo = 0;  // row - 1

 protected:
  bool AcceptOK() override;

 private:
  int16_t sen_ = 0;
};

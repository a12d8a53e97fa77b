// "引き抜きに対する安全率": the safety factors against pull-out, one table
// for rock bolts (sen 0) and one for ground anchors (sen 1), each row a
// free remark and a factor (SankouHikiAnzen[sen][row]).
#pragma once

#include <cstdint>

#include "reference/dlg_sankou_base.h"

class DlgSankouHikiAnzen : public DlgSankouBase {
 public:
  explicit DlgSankouHikiAnzen(QWidget* parent = nullptr);

  // sen 0 rock bolts, 1 ground anchors.
  void SetSankouMode(int16_t sen, int16_t mode);

  // The page's call: -1 with the chosen row of SankouHikiAnzen[sen] after
  // OK, else 0.
  static int16_t Select(QWidget* owner, int16_t sen, int16_t& selectNo);

  int16_t selectNo = 0;  // row - 1

 protected:
  bool AcceptOK() override;

 private:
  int16_t sen_ = 0;
};

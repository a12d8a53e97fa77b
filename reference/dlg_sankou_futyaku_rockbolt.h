// "異形鉄筋と注入材の許容付着応力度": the allowable bond stress between a
// deformed bar and the grout by the grout's design strength
// (SankouFutyakuRockbolt). The chosen column is shown by colour.
#pragma once

#include <cstdint>

#include "reference/dlg_sankou_base.h"

class DlgSankouFutyakuRockbolt : public DlgSankouBase {
 public:
  explicit DlgSankouFutyakuRockbolt(QWidget* parent = nullptr);

  void SetSankouMode(int16_t mode);

  // The page's call: -1 with the chosen column (an index into
  // SankouFutyakuRockbolt) after OK, else 0.
  static int16_t Select(QWidget* owner, int16_t& selectNo);

  int16_t selectNo = 0;  // column - 1

 protected:
  void vaSpread1_LeaveCell(int col, int row, int newCol, int newRow, bool& cancel) override;
  bool AcceptOK() override;

 private:
  void MarkColumn(int col, bool chosen);
};

// "グラウトと鋼材の許容付着応力度": the allowable bond stress between grout
// and tendon by the grout's design strength (columns) and the use and kind
// of tendon (rows), SankouFutyakuAnchor[column - 1][row - 1].
#pragma once

#include <cstdint>

#include "reference/dlg_sankou_base.h"

class DlgSankouFutyakuAnchor : public DlgSankouBase {
 public:
  explicit DlgSankouFutyakuAnchor(QWidget* parent = nullptr);

  void SetSankouMode(int16_t mode);

  // The page's call: -1 with SankouFutyakuAnchor[SelectCol][SelectRow]
  // chosen after OK, else 0.
  static int16_t Select(QWidget* owner, int16_t& selectRow, int16_t& selectCol);

  int16_t SelectRow = 0;  // row - 1: use and kind of tendon
  int16_t SelectCol = 0;  // column - 1: grout strength

 protected:
  bool AcceptOK() override;
};

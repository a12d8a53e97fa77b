// The terrain pages of the two-stage slope, a lower and an upper slope with
// a bench between them and a slip surface running under both: two-stage B
// (cases 13 and 14), three segments α1 - α3; and two-stage A (cases 11 and
// 12, frmTikeiKusabiT2), two segments α1, α2. The page computes both slope
// lengths and the gradients from the heights, widths and depths.
#pragma once

#include "pages/terrain/two_stage_page.h"
#include "shell/page_contract.h"

class frmTikeiKusabi2 : public TwoStagePage, public shell::IfrmTikeiKusabi2 {
 public:
  explicit frmTikeiKusabi2(QWidget* parent = nullptr)
      : TwoStagePage(kFormName, "のり勾配と崩壊規模", false, parent) {}

  // heiyou 0 for case 13 (companion case 14), 1 for case 14 (companion 13).
  void SetData(int16_t heiyou, CDataTikei& vData, CDataTikei& vDataCopy) override { Fill(heiyou, vData, vDataCopy); }
  void GetData(CDataTikei& vData) override { Take(vData); }
  int16_t CheckData() override { return Check(); }
};

// The terrain page of two-stage A (cases 11 and 12): the two-stage B page
// with a slip surface of two segments, α2 ending at the depth Hd2 below the
// ground the width B2 behind the top of the upper slope.
#pragma once

#include "pages/terrain/two_stage_page.h"
#include "shell/page_contract.h"

class frmTikeiKusabiT2 : public TwoStagePage, public shell::IfrmTikeiKusabiT2 {
 public:
  explicit frmTikeiKusabiT2(QWidget* parent = nullptr)
      : TwoStagePage(kFormName, "のり勾配と崩壊形状", true, parent) {}

  // heiyou 0 for case 11 (companion case 12), 1 for case 12 (companion 11).
  void SetData(int16_t heiyou, CDataTikei& vData, CDataTikei& vDataCopy) override { Fill(heiyou, vData, vDataCopy); }
  void GetData(CDataTikei& vData) override { Take(vData); }
  int16_t CheckData() override { return Check(); }
};

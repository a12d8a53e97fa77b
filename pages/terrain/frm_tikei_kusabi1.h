// The terrain pages of the wedge collapse of the combined cases: wedge B
// (cases 8 and 9), a lower slip plane α1 from the toe to the depth Hd below
// the crest and an upper plane α2 from there to the ground the width B
// behind it; and wedge A (cases 6 and 7, frmTikeiKusabiT1), one plane α from
// the toe to the depth Hd below the ground at B. The page computes the
// slope length and the gradients from the heights, widths and depths.
#pragma once

#include "pages/terrain/wedge_page.h"
#include "shell/page_contract.h"

class frmTikeiKusabi1 : public WedgePage, public shell::IfrmTikeiKusabi1 {
 public:
  explicit frmTikeiKusabi1(QWidget* parent = nullptr) : WedgePage(kFormName, false, parent) {}

  // heiyou 0 for case 8 (companion case 9), 1 for case 9 (companion 8).
  void SetData(int16_t heiyou, CDataTikei& vData, CDataTikei& vDataCopy) override { Fill(heiyou, vData, vDataCopy); }
  void GetData(CDataTikei& vData) override { Take(vData); }
  int16_t CheckData() override { return Check(); }
};

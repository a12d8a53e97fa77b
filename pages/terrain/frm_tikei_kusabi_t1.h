// The terrain page of wedge A (cases 6 and 7): the wedge-B page with one
// slip plane α from the toe to the depth Hd below the ground at B.
#pragma once

#include "pages/terrain/wedge_page.h"
#include "shell/page_contract.h"

class frmTikeiKusabiT1 : public WedgePage, public shell::IfrmTikeiKusabiT1 {
 public:
  explicit frmTikeiKusabiT1(QWidget* parent = nullptr) : WedgePage(kFormName, true, parent) {}

  // heiyou 0 for case 6 (companion case 7), 1 for case 7 (companion 6).
  void SetData(int16_t heiyou, CDataTikei& vData, CDataTikei& vDataCopy) override { Fill(heiyou, vData, vDataCopy); }
  void GetData(CDataTikei& vData) override { Take(vData); }
  int16_t CheckData() override { return Check(); }
};

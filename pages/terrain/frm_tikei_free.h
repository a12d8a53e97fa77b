// The terrain page of the free shape with rock bolts (case 15) or ground
// anchors (case 16): the slope alone and the copy of the companion case's
// terrain.
#pragma once

#include "pages/terrain/slope_page.h"
#include "shell/page_contract.h"

class frmTikeiFree : public SlopePage, public shell::IfrmTikeiFree {
 public:
  explicit frmTikeiFree(QWidget* parent = nullptr);

  // heiyou 0 for case 15 (companion case 16), 1 for case 16 (companion 15).
  void SetData(int16_t heiyou, CDataTikei& vData, CDataTikei& vDataCopy) override;
  void GetData(CDataTikei& vData) override;
  int16_t CheckData() override;

  void ShapeCopy_Click();

 protected:
  void DrawPicture() override;

 private:
};

// The terrain page of the free shape with rock bolts (case 15) or ground
// anchors (case 16): the greening page with the terrain copy.
#pragma once

#include "pages/terrain/frm_tikei_ryokuka.h"

// The terrain page of the free shape with rock bolts (case 15) or ground
// anchors (case 16): the greening page's slope and the copy of the
// companion case's terrain.
class frmTikeiFree : public frmTikeiRyokuka {
 public:
  explicit frmTikeiFree(QWidget* parent = nullptr);

  // heiyou 0 for case 15 (companion case 16), 1 for case 16 (companion 15).
  void SetData(int16_t heiyou, const CDataTikei& vData, const CDataTikei& vDataCopy);

  void ShapeCopy_Click();

 protected:
  void DrawPicture() override;

 private:
  int16_t heiyou_ = 0;
};

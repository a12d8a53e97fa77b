// The terrain page of the greening foundation works (case 0): the slope
// alone, its gradient, length and height.
#pragma once

#include "pages/terrain/slope_page.h"
#include "shell/page_contract.h"

class frmTikeiRyokuka : public SlopePage, public shell::IfrmTikeiRyokuka {
 public:
  explicit frmTikeiRyokuka(QWidget* parent = nullptr);

  void SetData(CDataTikei& vData) override;
  void GetData(CDataTikei& vData) override;
  int16_t CheckData() override;

 protected:
  void DrawPicture() override;
};

// The terrain page of the GT-frame case 20: a circular surface slip in the
// middle of the slope, given by its length, depth and width and the slope.
// Leaving the page is refused while the slip is not shorter than twice its
// depth.
#pragma once

#include "pages/terrain/gt_terrain_page.h"
#include "shell/page_contract.h"

class frmTikeiGTFrameEnko : public GTTerrainPage, public shell::IfrmTikeiGTFrameEnko {
 public:
  explicit frmTikeiGTFrameEnko(QWidget* parent = nullptr);

  void SetData(CDataGTFTikei& vData) override;
  void GetData(CDataGTFTikei& vData) override;
  int16_t CheckData() override;

 private:
  void Load();
};

// The terrain page of the greening foundation works (case 0): the slope
// alone, its gradient, length and height.
#pragma once

#include "pages/terrain/terrain_page.h"

class frmTikeiRyokuka : public TerrainPage {
 public:
  explicit frmTikeiRyokuka(QWidget* parent = nullptr);

  void SetData(const CDataTikei& vData);
  void GetData(CDataTikei& vData);
  bool CheckData();

 protected:
  frmTikeiRyokuka(const char* formName, const char* caption, QWidget* parent);
  void DrawPicture() override;
  void Load();
  void FillPage();
};

// The terrain pages that hold the slope alone (greening works, free shape):
// gradient and angle, slope length and height, the shoulder options.
#pragma once

#include "pages/terrain/terrain_page.h"

class SlopePage : public TerrainPage {
 protected:
  SlopePage(const char* formName, const char* caption, QWidget* parent);

  void Load();
  void FillPage();
  void Commit(CDataTikei& vData) { TerrainPage::Commit(vData); }
  bool CheckBoxes();
};

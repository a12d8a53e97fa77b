// The terrain page of the wedge collapse inside the slope face (case 2):
// slope gradient, height and length, and the slip-surface gradient, the
// length, depth and position of the collapse.
#pragma once

#include "pages/terrain/terrain_page.h"
#include "shell/page_contract.h"

class frmTikeiKusabi : public TerrainPage, public shell::IfrmTikeiKusabi {
 public:
  explicit frmTikeiKusabi(QWidget* parent = nullptr);

  void SetData(CDataTikei& vData) override;
  void GetData(CDataTikei& vData) override;
  int16_t CheckData() override;

  ui::ImText* imAlpha;
  ui::ImText* imL1;
  ui::ImText* imL2;
  ui::ImText* imL3;

  void imAlpha_LostFocus();
  void imL1_LostFocus();
  void imL2_LostFocus();
  void imL3_LostFocus();

 protected:
  void DrawPicture() override;

 private:
  void Load();
};

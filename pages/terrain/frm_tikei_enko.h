// The terrain page of the circular-arc collapse inside the slope face
// (case 1): slope gradient, height and length, and the length, depth and
// position of the collapse, with the warning on a depth over 1.0 m.
#pragma once

#include "pages/terrain/terrain_page.h"
#include "shell/page_contract.h"

class QPushButton;

class frmTikeiEnko : public TerrainPage, public shell::IfrmTikeiEnko {
 public:
  explicit frmTikeiEnko(QWidget* parent = nullptr);

  void SetData(CDataTikei& vData) override;
  void GetData(CDataTikei& vData) override;
  int16_t CheckData() override;

  ui::ImText* imL1;
  ui::ImText* imL2;
  ui::ImText* imL3;
  QPushButton* CmdFukasa;
  ui::FlatButton* CmdKaisetu1;

  void imL1_LostFocus();
  void imL2_LostFocus();
  void imL3_LostFocus();
  void CmdFukasa_Click();
  void CmdKaisetu1_Click();

 protected:
  void DrawPicture() override;
  void ShoulderChanged() override;

 private:
  void Load();
  // Colours the depth; false when the user withdrew a depth over 1.0 m.
  bool CheckFukasa(bool ask);

  double lastL2_ = -1e308;  // the last accepted collapse depth
};

// The terrain page of the straight shoulder collapse under an upper slope
// with rock bolts (case 19) or ground anchors (case 18): the straight
// collapse whose slip plane α meets the upper slope of angle β; the distance
// L2 behind the shoulder where they meet is kept with the terrain.
#pragma once

#include "pages/terrain/terrain_page.h"
#include "shell/page_contract.h"

class UCtrlJyousaiFrame;

class frmTikeiHeiyouJyobuSyamen : public TerrainPage, public shell::IfrmTikeiHeiyouJyobuSyamen {
 public:
  explicit frmTikeiHeiyouJyobuSyamen(QWidget* parent = nullptr);

  // heiyou 0 for case 19 (companion case 18), 1 for case 18 (companion 19).
  void SetData(int16_t heiyou, CDataTikei& vData, CDataTikei& vDataCopy) override;
  void GetData(CDataTikei& vData) override;
  int16_t CheckData() override;

  ui::ImText* imH1;
  ui::ImText* imL1;
  ui::ImText* imAlpha;
  ui::ImText* imBeta;
  std::array<ui::Label*, 2> LabKome2{};  // ※2 of H1 and of L1
  UCtrlJyousaiFrame* JyousaiFrame;

  void imH1_LostFocus();
  void imL1_LostFocus();
  void imAlpha_LostFocus();
  void imBeta_LostFocus();
  void ShapeCopy_Click();

 protected:
  void SlopeChanged() override;
  void DrawPicture() override;

 private:
  void Load();
  void RecalcHoukai() { RecomputeCollapseSize(); }
  // The slip geometry kept with the terrain follows every edit it hangs on.
  void RecalcL2() { DataTikei.Cal_L2(); }
  void FillFromShoulder();

};

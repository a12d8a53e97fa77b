// The terrain page of the straight collapse with rock bolts (case 4) or
// ground anchors (case 5): slope gradient, slip-surface gradient, height,
// length and depth of the collapse, shoulder treatment, surcharge and the
// copy of the companion case's terrain.
#pragma once

#include "pages/terrain/terrain_page.h"
#include "shell/page_contract.h"

class QGroupBox;
class UCtrlJyousaiFrame;

class frmTikeiLine : public TerrainPage, public shell::IfrmTikeiLine {
 public:
  explicit frmTikeiLine(QWidget* parent = nullptr);

  // heiyou 0 for case 4 (companion case 5), 1 for case 5 (companion 4).
  void SetData(int16_t heiyou, CDataTikei& vData, CDataTikei& vDataCopy) override;
  void GetData(CDataTikei& vData) override;
  int16_t CheckData() override;

  ui::ImText* imAlpha;
  ui::ImText* imH1;
  ui::ImText* imL1;
  ui::ImText* imL2;
  std::array<ui::Label*, 2> LabKome2{};  // ※2 of H1 and of L1
  QGroupBox* FrameInput;
  ui::OptionArray OptInput;
  UCtrlJyousaiFrame* JyousaiFrame;

  void imH1_LostFocus();
  void imL1_LostFocus();
  void imAlpha_LostFocus();
  void imL2_LostFocus();
  void OptInput_Click(int index);
  void ShapeCopy_Click();

 protected:
  void SlopeChanged() override;
  void DrawPicture() override;

 private:
  void Load();
  void RecomputeCollapse();  // H1 / L1, then the α / L2 pair
  void RecomputeAlphaDepth();
  void FillFromShoulderToInputMethod();

};

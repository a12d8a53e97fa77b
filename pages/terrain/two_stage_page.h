// What the two-stage pages share (two-stage B, frmTikeiKusabi2, and
// two-stage A, frmTikeiKusabiT2): the lower slope pair, the upper slope
// pair, each stage's height, bench width and slip depth typed, the slope
// lengths and the gradients computed from them, the shoulder treatment, the
// surcharge and the copy of the companion case's terrain.
#pragma once

#include "pages/terrain/terrain_page.h"

class UCtrlJyousaiFrame;

// What two-stage A and B share; `typeA` picks the two-segment surface.
class TwoStagePage : public TerrainPage {
 public:
  // The upper slope's pair ※2 (LabKome1 holds its marks).
  ui::ImText* imKoubaiHi1;
  ui::ImText* imThita1;
  ui::ImText* imH1;  // lower stage
  ui::ImText* imB1;
  ui::ImText* imHd1;
  ui::ImText* imH2;  // upper stage
  ui::ImText* imB2;
  ui::ImText* imHd2;
  ui::ImText* imL1;  // computed slope lengths
  ui::ImText* imL2;
  ui::ImText* imAlpha1;  // computed gradients
  ui::ImText* imAlpha2;
  ui::ImText* imAlpha3;  // two-stage B only (null on A)
  UCtrlJyousaiFrame* JyousaiFrame;

  void imKoubaiHi1_LostFocus();
  void imThita1_LostFocus();
  void ShapeCopy_Click();

 protected:
  TwoStagePage(const char* formName, const char* caption, bool typeA, QWidget* parent);

  void Fill(int16_t heiyou, CDataTikei& vData, CDataTikei& vDataCopy);
  void Take(CDataTikei& vData) { Commit(vData); }
  int16_t Check();

  void SlopeChanged() override { RecomputeStages(); }
  void DrawPicture() override;

 private:
  void Load();
  void RecomputeStages();
  void ShowUpperMarks();
  void RecomputeUpperSlope();
  bool LeaveUpperSlopeBox(bool ratio);
  void FillFromShoulder();

  bool typeA_;
  page::Pair upperSlope_{DataTikei.senKoubai1, {terrain::kRatioTyped, terrain::kAngleTyped}};
};

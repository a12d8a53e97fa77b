// What the wedge pages share (wedge B, frmTikeiKusabi1, and wedge A,
// frmTikeiKusabiT1): the slope pair, the height, the bench width and the
// slip depth typed, the slope length and the gradients computed from them,
// the shoulder treatment, the surcharge and the copy of the companion
// case's terrain.
#pragma once

#include "pages/terrain/terrain_page.h"

class UCtrlJyousaiFrame;

// What wedge A and wedge B share; `typeA` picks the one-plane wedge.
class WedgePage : public TerrainPage {
 public:
  ui::ImText* imH1;
  ui::ImText* imB1;
  ui::ImText* imHd1;
  ui::ImText* imL1;      // computed slope length
  ui::ImText* imAlpha1;  // computed α1 (wedge A: its only α)
  ui::ImText* imAlpha2;  // computed α2, wedge B only (null on wedge A)
  UCtrlJyousaiFrame* JyousaiFrame;

  void imH1_LostFocus();
  void imB1_LostFocus();
  void imHd1_LostFocus();
  void ShapeCopy_Click();

 protected:
  WedgePage(const char* formName, bool typeA, QWidget* parent);

  void Fill(int16_t heiyou, CDataTikei& vData, CDataTikei& vDataCopy);
  void Take(CDataTikei& vData);
  int16_t Check();

  void SlopeChanged() override { RecomputeWedge(); }
  void DrawPicture() override;

 private:
  void Load();
  void RecomputeWedge();
  void FillFromShoulder();
  void LeaveWedgeBox(ui::ImText& box, const page::BoxFacts& facts, double& stored);

  bool typeA_;
};

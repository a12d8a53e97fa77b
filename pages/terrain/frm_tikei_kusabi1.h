// The terrain pages of the wedge collapse of the combined cases: wedge B
// (cases 8 and 9), a lower slip plane α1 from the toe to the depth Hd below
// the crest and an upper plane α2 from there to the ground the width B
// behind it; and wedge A (cases 6 and 7, frmTikeiKusabiT1), one plane α from
// the toe to the depth Hd below the ground at B. The page computes the
// slope length and the gradients from the heights, widths and depths.
#pragma once

#include "pages/terrain/terrain_page.h"
#include "shell/page_contract.h"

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
  int16_t heiyou_ = 0;
};

class frmTikeiKusabi1 : public WedgePage, public shell::IfrmTikeiKusabi1 {
 public:
  explicit frmTikeiKusabi1(QWidget* parent = nullptr) : WedgePage(kFormName, false, parent) {}

  // heiyou 0 for case 8 (companion case 9), 1 for case 9 (companion 8).
  void SetData(int16_t heiyou, CDataTikei& vData, CDataTikei& vDataCopy) override { Fill(heiyou, vData, vDataCopy); }
  void GetData(CDataTikei& vData) override { Take(vData); }
  int16_t CheckData() override { return Check(); }
};

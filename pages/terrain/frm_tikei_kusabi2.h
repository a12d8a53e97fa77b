// The terrain pages of the two-stage slope, a lower and an upper slope with
// a bench between them and a slip surface running under both: two-stage B
// (cases 13 and 14), three segments α1 - α3; and two-stage A (cases 11 and
// 12, frmTikeiKusabiT2), two segments α1, α2. The page computes both slope
// lengths and the gradients from the heights, widths and depths.
#pragma once

#include "pages/terrain/terrain_page.h"
#include "shell/page_contract.h"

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
  int16_t heiyou_ = 0;
};

class frmTikeiKusabi2 : public TwoStagePage, public shell::IfrmTikeiKusabi2 {
 public:
  explicit frmTikeiKusabi2(QWidget* parent = nullptr)
      : TwoStagePage(kFormName, "のり勾配と崩壊規模", false, parent) {}

  // heiyou 0 for case 13 (companion case 14), 1 for case 14 (companion 13).
  void SetData(int16_t heiyou, CDataTikei& vData, CDataTikei& vDataCopy) override { Fill(heiyou, vData, vDataCopy); }
  void GetData(CDataTikei& vData) override { Take(vData); }
  int16_t CheckData() override { return Check(); }
};

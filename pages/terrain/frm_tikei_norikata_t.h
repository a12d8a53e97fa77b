// The terrain page of the wedge slope-shoulder collapse (case 22): the face,
// the top over the width B, a vertical back face down to Hd and a slip plane
// α; Hd or α is typed.
#pragma once

#include "pages/terrain/shoulder_page.h"

class frmTikeiNorikataT : public ShoulderPage, public shell::IfrmTikeiNorikataT {
 public:
  explicit frmTikeiNorikataT(QWidget* parent = nullptr)
      : ShoulderPage(kFormName, "のり勾配と崩壊規模", Shape::Wedge, parent) {}

  void SetData(CDataTikei& vData) override { Fill(vData); }
  void GetData(CDataTikei& vData) override { Take(vData); }
  int16_t CheckData() override { return Check(); }
};

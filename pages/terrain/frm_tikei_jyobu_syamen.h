// The terrain page of the straight shoulder collapse under an upper slope
// (case 10): one slip plane α from the lower end of the collapsed face up to
// the upper slope of angle β; its depth square to the face is kept to 1.5 m.
#pragma once

#include "pages/terrain/shoulder_page.h"

class frmTikeiJyobuSyamen : public ShoulderPage, public shell::IfrmTikeiJyobuSyamen {
 public:
  explicit frmTikeiJyobuSyamen(QWidget* parent = nullptr)
      : ShoulderPage(kFormName, "のり勾配と崩壊規模", Shape::UpperSlope, parent) {}

  void SetData(CDataTikei& vData) override { Fill(vData); }
  void GetData(CDataTikei& vData) override { Take(vData); }
  int16_t CheckData() override { return Check(); }
};

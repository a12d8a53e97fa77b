// The terrain page of the straight slope-shoulder collapse (case 3): one
// slip plane α from the lower end of the collapsed face to the ground the
// depth L2 behind the shoulder; L2 or α is typed, and the depth square to
// the face is kept to 1.5 m.
#pragma once

#include "pages/terrain/shoulder_page.h"

class frmTikeiNorikata : public ShoulderPage, public shell::IfrmTikeiNorikata {
 public:
  explicit frmTikeiNorikata(QWidget* parent = nullptr)
      : ShoulderPage(kFormName, "のり勾配と崩壊規模", Shape::Straight, parent) {}

  void SetData(CDataTikei& vData) override { Fill(vData); }
  void GetData(CDataTikei& vData) override { Take(vData); }
  int16_t CheckData() override { return Check(); }
};

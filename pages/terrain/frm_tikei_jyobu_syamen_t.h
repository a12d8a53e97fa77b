// The terrain page of the wedge shoulder collapse under an upper slope
// (case 23): the face, the upper slope over the width B1, a vertical back
// face down to Hd1 and a slip plane α; Hd1 or α is typed.
#pragma once

#include "pages/terrain/shoulder_page.h"

class frmTikeiJyobuSyamenT : public ShoulderPage, public shell::IfrmTikeiJyobuSyamenT {
 public:
  explicit frmTikeiJyobuSyamenT(QWidget* parent = nullptr)
      : ShoulderPage(kFormName, "", Shape::UpperSlopeWedge, parent) {}

  void SetData(CDataTikei& vData) override { Fill(vData); }
  void GetData(CDataTikei& vData) override { Take(vData); }
  int16_t CheckData() override { return Check(); }
};

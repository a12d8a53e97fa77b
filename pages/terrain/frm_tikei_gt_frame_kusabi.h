// The terrain page of the GT-frame case 21: a surface slip at the slope
// shoulder with a straight slip plane, given by its length below the
// shoulder, the distance D behind it and its width, with the slip height and
// slip-plane angle that follow from them and an optional surcharge.
#pragma once

#include <QGroupBox>
#include <array>

#include "pages/terrain/gt_terrain_page.h"
#include "shell/page_contract.h"

class QLabel;

class frmTikeiGTFrameKusabi : public GTTerrainPage, public shell::IfrmTikeiGTFrameKusabi {
 public:
  explicit frmTikeiGTFrameKusabi(QWidget* parent = nullptr);

  void SetData(CDataGTFTikei& vData) override;
  void GetData(CDataGTFTikei& vData) override;
  // Nothing on this page holds back leaving it.
  int16_t CheckData() override { return -1; }

  ui::Label* LblHoukaiH;
  ui::Label* LblHoukaiAlpha;
  QGroupBox* FraJyousai;
  ui::CheckBox* ChkJyousai;
  ui::ImNumber* imNJyousaiKajyuu;
  // The caption, the symbol and the unit of the load box.
  std::array<QLabel*, 3> Lblq{};

  void imNJyousaiKajyuu_LostFocus();
  void ChkJyousai_Click();

 protected:
  void LengthChanged() override { ShowHeightAngle(); }
  void DepthChanged() override { ShowHeightAngle(); }
  void SlopeChanged() override { ShowHeightAngle(); }

 private:
  void Load();
  void ShowHeightAngle();
  // Enables the load box with the tick and shows the picture that goes
  // with it.
  void ShowSurcharge();
};

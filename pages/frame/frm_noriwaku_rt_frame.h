// The frame page of the RT-frame method ("のり枠の設定"): one entry of the
// maker's RT-frame catalogue is ticked, some entries take another steel
// grade, and one standard span is picked for both directions. Leaving the
// page derives the case's member data and bolt layout from the entry.
#pragma once

#include <QWidget>
#include <cstdint>

#include "core/data/data_noriwaku.h"
#include "core/data/data_seinou_keisuu.h"
#include "core/data/data_starrap.h"
#include "core/data/data_tikei.h"
#include "shell/page_contract.h"

class QGroupBox;
class QLabel;
class QPushButton;
namespace ui {
class FlatButton;
class PictureBox;
class Spread;
}  // namespace ui

class frmNoriwakuRTFrame : public QWidget, public shell::IfrmNoriwakuRTFrame {
 public:
  explicit frmNoriwakuRTFrame(QWidget* parent = nullptr);

  void SetData(CDataNoriwaku& vNoriwaku, CDataTikei& vTikei, CDataSeinouKeisuu& vSeinouKeisuu) override;
  void GetData(CDataNoriwaku& vNoriwaku, CDataStarrap& vStarrap, CDataSeinouKeisuu& vSeinouKeisuu,
               CDataHaiti& vHaiti, CDataYokusi& vYokusi) override;
  int16_t CheckData() override;

  // The working copies.
  CDataNoriwaku DataNoriwaku;
  CDataTikei DataTikei;
  CDataStarrap DataStarrap;
  CDataSeinouKeisuu DataSeinouKeisuu;

  QGroupBox* FrameWAKU;
  ui::Spread* sprdRTFrameList;
  ui::FlatButton* cmdReset;
  ui::Spread* ssRTFrame;
  ui::PictureBox* PicRTFrame;
  QGroupBox* FrameYokusei;
  ui::Spread* ssWakuZentai;
  QPushButton* CmdSelectSpan;
  ui::PictureBox* Picture1;

  void sprdRTFrameList_Click(int col, int row);
  void sprdRTFrameList_ButtonClicked(int col, int row, int buttonDown);
  void sprdRTFrameList_ComboSelChange(int col, int row);
  void CmdSelectSpan_Click();
  void cmdReset_Click();

 private:
  void Form_Load();
  void FillCatalogue();
  void FillOverall();
  void ShowPicture();
  // The span count from the slope, then the four totals.
  void CalTotals();
  // The ticked entry of the working list, or none.
  const CDataRTFrameItem* Ticked() const;

  bool exclusive_ = false;  // while the click handler unticks the other rows
};

// The frame page of the soil-crete and easy-shelf methods: the frame is a
// catalogue product, so the engineer picks a standard (and, for soil-crete,
// one of two span lengths), types the numbers of spans and sees the frame
// size, area, capacity table, span lengths and totals against L'. In the
// rock-bolt cases the bolts stand at every frame crossing, so the page also
// gives the bolt layout and the number of bolt rows.
#pragma once

#include <QWidget>
#include <array>

#include "core/data/data_haiti.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_tikei.h"
#include "core/data/data_yokusi.h"
#include "shell/page_contract.h"

class QGroupBox;
class QLabel;
namespace ui {
class ComboBox;
class FlatButton;
class ImText;
class PictureBox;
class ShapeLabel;
class Spread;
}  // namespace ui

class frmNoriwakuKani : public QWidget, public shell::IfrmNoriwakuKani {
 public:
  explicit frmNoriwakuKani(QWidget* parent = nullptr);

  void SetData(CDataNoriwaku& vNoriwaku, CDataTikei& vTikei, CDataHaiti& vHaiti, CDataYokusi& vYokusi) override;
  void GetData(CDataNoriwaku& vNoriwaku, CDataHaiti& vHaiti, CDataYokusi& vYokusi) override;
  int16_t CheckData() override;

  // The working copies; the terrain is read only.
  CDataNoriwaku DataNoriwaku;
  CDataHaiti DataHaiti;
  CDataTikei DataTikei;
  CDataYokusi DataYokusi;

  QGroupBox* FrameWaku;
  QWidget* FrameSoilCrete;
  ui::ComboBox* CmbSoilType;
  ui::ComboBox* CmbSpan;
  ui::ImText* imTSoilKikaku;
  ui::ImText* imTSoilAc;
  QLabel* LblMoment;
  ui::ImText* imTSoilM;
  QLabel* LblTitle;
  ui::Spread* sprdSoilList;
  ui::FlatButton* CmdSoilKikaku;
  ui::FlatButton* CmdKeisuu;
  QWidget* FrameMoji;
  std::array<QLabel*, 4> LblSoilComment{};
  ui::ShapeLabel* ShapeWaku;

  QWidget* FrameEasyShelf;
  ui::ComboBox* CmbEasyType;
  ui::ImText* imTEasyKikaku;
  ui::ImText* imTEasyAc;
  ui::ImText* imTEasySpanL;
  ui::Spread* sprdEasyList;
  std::array<QLabel*, 4> LblEasyshelfComment{};  // 1 to 3

  QGroupBox* Frame1Dan;
  ui::ImText* imLDash;
  ui::PictureBox* PicImage;
  ui::Spread* ssWakuZentai;
  QLabel* LblImn;
  ui::ImText* imn;
  QLabel* LblImnUnit;
  QLabel* LblCommentYokowaku;

  QGroupBox* Frame2Dan;
  ui::ImText* imL1Dash2;
  ui::ImText* imL2Dash2;
  ui::PictureBox* Picture2;
  ui::Spread* ssWakuZentai2;
  ui::ImText* imny1;
  ui::ImText* imny2;
  ui::ImText* imn2;

  void Form_Load();
  void CmbSoilType_Click();
  void CmbSpan_Click();
  void CmbEasyType_Click();
  void ssWakuZentai_Change(int col, int row);
  void ssWakuZentai2_Change(int col, int row);
  void CmdSoilKikaku_Click();
  void CmdKeisuu_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void SetHaitiFromSpan1();
  void SetHaitiFromSpan2();
  void ShowSpreadSpan();
  void ShowSpanLength();
  void ShowSpreadTotal();
  void ShowSoilKikaku();
  void ShowEasyKikaku();
  void ShowSoilTairyoku();
  void ShowEasyKikakuList();
  void SetCmbSpanList();
  void SelectEasyKikaku();

  bool loading_ = false;  // the standard lists' clicks do nothing meanwhile
  bool loaded_ = false;
};

// The layout page of the single-stage bolt and anchor cases ("配置計画"):
// the arrangement, the horizontal frames at the shoulder and the toe, and
// the layout grid from which the frame layout and the bolt field's
// horizontal spacing and number of levels follow at once.
#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>

#include "core/data/data_haiti.h"
#include "core/data/data_kajyu.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_tikei.h"
#include "core/data/data_yokusi.h"
#include "pages/frame/layout_grid.h"
#include "platform/ui/option_button.h"
#include "shell/page_contract.h"

class QGroupBox;
class QLabel;
class QPushButton;
namespace ui {
class FlatButton;
class ImText;
class PictureBox;
class ShapeLabel;
class Spread;
}  // namespace ui

class frmHaiti2 : public QWidget, public shell::IfrmHaiti2 {
 public:
  explicit frmHaiti2(QWidget* parent = nullptr);

  void SetData(int16_t heiyou, CDataNoriwaku& vNoriwaku, CDataHaiti& vHaiti, CDataYokusi& vYokusi, CDataKajyu& vKajyu,
               CDataTikei& vTikei) override;
  void GetData(CDataNoriwaku& vNoriwaku, CDataHaiti& vHaiti, CDataYokusi& vYokusi) override;
  int16_t CheckData() override;

  void Cal_WakuZentai();
  void ChangePicture();

  int16_t heiyou = 0;
  CDataNoriwaku DataNoriwaku;  // the working copies
  CDataHaiti DataHaiti;
  CDataYokusi DataYokusi;
  CDataTikei DataTikei;  // read only
  CDataKajyu DataKajyu;  // read only

  ui::OptionArray senHaiti;
  ui::CheckBox* senWakuUp;
  ui::CheckBox* senWakuDown;
  std::unique_ptr<frame::LayoutGrid> layout;
  ui::Spread* ssHaiti;
  ui::Spread* ssHaitiSample;
  ui::ImText* imDansuuSample;
  ui::ImText* imLDash;
  ui::PictureBox* PicFrame;
  QPushButton* CommandInputTate;
  ui::FlatButton* CmdKaisetu;
  QLabel* LabelHaiti;
  QLabel* LComment;
  QLabel* Label5;
  ui::ShapeLabel* ShapeLabel1;

  void ssHaiti_LeaveCell(int col, int row);
  void senHaiti_Click(int index);
  void senWakuUp_Click();
  void senWakuDown_Click();
  void CommandInputTate_Click();

 private:
  void Load();
  // Steps 2 to 7 of the arrangement change, once the rule has spoken.
  void ApplyArrangement(int index);
  void SetImLDash();
  void SetSpreadSample();
  double LDash() const;

  bool quiet_ = false;  // options and boxes set by the page itself
};

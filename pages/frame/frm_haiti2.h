// The layout page of the single-stage bolt and anchor cases ("配置計画"):
// the arrangement, the horizontal frames at the shoulder and the toe, and
// the layout grid from which the frame layout and the bolt field's
// horizontal spacing and number of levels follow at once.
#pragma once

#include <cstdint>
#include <memory>

#include "pages/frame/layout_grid.h"
#include "pages/frame/layout_page.h"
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

class frmHaiti2 : public LayoutPage, public shell::IfrmHaiti2 {
 public:
  explicit frmHaiti2(QWidget* parent = nullptr);

  void SetData(int16_t heiyou, CDataNoriwaku& vNoriwaku, CDataHaiti& vHaiti, CDataYokusi& vYokusi, CDataKajyu& vKajyu,
               CDataTikei& vTikei) override;
  void GetData(CDataNoriwaku& vNoriwaku, CDataHaiti& vHaiti, CDataYokusi& vYokusi) override;
  int16_t CheckData() override;

  void Cal_WakuZentai() override;
  void ChangePicture();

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
  void CommandInputTate_Click();

 protected:
  void ArrangeLayouts() override { layout->ApplyArrangement(DataHaiti.senHaiti); }
  void ShowFrameChange() override { ChangePicture(); }

 private:
  void Load();
  void SetImLDash();
  void SetSpreadSample();
  double LDash() const;
};

// The layout page of the two-stage bolt and anchor cases ("配置計画"): one
// layout grid for the upper slope face and one for the lower, with one
// arrangement and one pair of shoulder and toe frames for both. The
// vertical pitch, its span length and the horizontal frames are shared, so
// the page keeps them equal on both faces.
#pragma once

#include <cstdint>
#include <memory>

#include "pages/frame/layout_grid.h"
#include "pages/frame/layout_page.h"
#include "shell/page_contract.h"

class QLabel;
class QPushButton;
namespace ui {
class FlatButton;
class ImText;
class Spread;
}  // namespace ui

class frmHaiti3 : public LayoutPage, public shell::IfrmHaiti3 {
 public:
  explicit frmHaiti3(QWidget* parent = nullptr);

  void SetData(int16_t heiyou, CDataNoriwaku& vNoriwaku, CDataHaiti& vHaiti, CDataYokusi& vYokusi, CDataKajyu& vKajyu,
               CDataTikei& vTikei) override;
  void GetData(CDataNoriwaku& vNoriwaku, CDataHaiti& vHaiti, CDataYokusi& vYokusi) override;
  int16_t CheckData() override;

  void Cal_WakuZentai() override;

  std::unique_ptr<frame::LayoutGrid> upper;  // the second layout
  std::unique_ptr<frame::LayoutGrid> lower;  // the first layout
  ui::Spread* ssHaitiUp;
  ui::Spread* ssHaitiDown;
  ui::ImText* imLDashUp;
  ui::ImText* imLDashDown;
  QPushButton* CommandInputTateUp;
  QPushButton* CommandInputTateDown;
  ui::FlatButton* CmdKaisetu;
  QLabel* LComment;

  void ssHaitiUp_LeaveCell(int col, int row);
  void ssHaitiDown_LeaveCell(int col, int row);
  void CommandInputTateUp_Click();
  void CommandInputTateDown_Click();

 protected:
  void ArrangeLayouts() override;

 private:
  void Load();
  bool ChidoriOk();
};

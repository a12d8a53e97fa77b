// The layout page of the free-shape bolt and anchor cases: the layout grid
// of the single-stage page and, below it, the design load of one bolt or
// anchor, entered directly or computed from the required restraint force
// and the restraint data entered here. Every edit recomputes the loads on
// the working copies and marks the later stages of the case.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/data/data_jyuuryo.h"
#include "pages/frame/layout_grid.h"
#include "pages/frame/layout_page.h"
#include "shell/page_contract.h"

class QGroupBox;
class QLabel;
class QPushButton;
namespace ui {
class FlatButton;
class ImText;
class Spread;
}  // namespace ui

namespace frame {
// Asks the main window to enable a step of its step tree (tests record it).
extern std::function<void(int16_t index, int16_t selNum, int16_t bEnable)> ChangeTreeBoxEnabled;
}  // namespace frame

class frmHaiti : public LayoutPage, public shell::IfrmHaiti {
 public:
  explicit frmHaiti(QWidget* parent = nullptr);

  void SetData(int16_t heiyou, CDataNoriwaku& vNoriwaku, CDataJyuuryo& vJyuuryo, CDataHaiti& vHaiti,
               CDataYokusi& vYokusi, CDataKajyu& vKajyu, CDataTikei& vTikei) override;
  void GetData(CDataNoriwaku& vNoriwaku, CDataHaiti& vHaiti, CDataYokusi& vYokusi, CDataKajyu& vKajyu) override;
  int16_t CheckData() override;

  void Cal_WakuZentai() override;
  void VisiblePt(int16_t senInput);
  void EnableFai(int16_t senFai);
  void ChangeLabelHippari();
  void Cal_KajyuHeiyou();
  void SetImSendanHippari();

  CDataJyuuryo DataJyuuryo;  // read only, beside the working copies

  QGroupBox* FrameHaiti;
  std::unique_ptr<frame::LayoutGrid> layout;
  ui::Spread* ssHaiti;
  ui::ImText* imLDash;
  QPushButton* CommandInputTate;
  ui::FlatButton* CmdKaisetu;
  QLabel* LabelHaiti;
  QLabel* LComment;
  QLabel* Label5;

  QGroupBox* FramePt;
  ui::CheckBox* CheckPt;
  std::array<QGroupBox*, 2> FrameYokusi{};  // 0 computed, 1 entered
  ui::ImText* imPt;
  ui::ImText* imPr;
  ui::ImText* imPFs;
  ui::ImText* imAlpha;
  ui::ImText* imThita;
  ui::OptionArray senFai;
  QWidget* FrameFai;
  QWidget* FrameTanFai;
  ui::ImText* imFai;
  ui::ImText* imTanFai;
  ui::ImText* imDansuu;
  ui::ImText* imSuihei;
  QGroupBox* FrameYokusiKouka;
  ui::OptionArray senYokusi;
  ui::CheckBox* CheckAnzen;
  QGroupBox* FrameRockbolt;
  ui::ImText* imHippari;
  ui::ImText* imSendan;
  QLabel* LabelHippari;
  QGroupBox* FrameAnchor;
  ui::ImText* imHippariA;
  QLabel* LabelHippariA;

  void ssHaiti_LeaveCell(int col, int row);
  void CommandInputTate_Click();
  void CheckPt_Click();
  void senFai_Click(int index);
  void senYokusi_Click(int index);
  void CheckAnzen_Click();
  void imPt_LostFocus();
  void imPr_LostFocus();
  void imPFs_LostFocus();
  void imAlpha_LostFocus();
  void imThita_LostFocus();
  void imFai_LostFocus();
  void imTanFai_LostFocus();

 protected:
  void ArrangeLayouts() override { layout->ApplyArrangement(DataHaiti.senHaiti); }

 private:
  void Load();
  void LoadsChanged();
  QWidget* MakeLoadFrame();
  double LDash() const;
};

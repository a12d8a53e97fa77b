// The factor page of the GT-frame cases ("係数の設定"): the unit weights of
// the sliding soil, the frame and the vegetation base, the spraying
// thickness of the vegetation base, the seven partial safety factors and
// the safety factor to be added. Boxes and cells store no value for an
// entry outside their range; the page shows no messages.
#pragma once

#include <QWidget>
#include <cstdint>
#include <string>

#include "core/data/data_gtf_keisuu.h"
#include "shell/page_contract.h"

class QGroupBox;
class QPushButton;
namespace ui {
class ImNumber;
class PictureBox;
class Spread;
}  // namespace ui

class frmGTFrameKeisuu : public QWidget, public shell::IfrmGTFrameKeisuu {
 public:
  explicit frmGTFrameKeisuu(QWidget* parent = nullptr);

  void SetData(CDataGTFKeisuu& vData) override;
  void GetData(CDataGTFKeisuu& vData) override;

  CDataGTFKeisuu DataGTFKeisuu;  // the page's copy

  QGroupBox* FrameJyuuryou;
  ui::Spread* SpdJyuuryou;  // rows γ1 to γ3: name, unit weight, "参考値"
  QGroupBox* FrameFukituke;
  ui::ImNumber* imNFukituke;
  QPushButton* CmdFukitukeAtu;
  ui::PictureBox* PicFukituke;
  QGroupBox* FrameAnzen;
  ui::Spread* SpdAnzen;  // one row, the seven factors
  QPushButton* CmdAnzenKeisuu;
  ui::ImNumber* imNDeltaFs;
  QPushButton* CmdDeltaFs;

  void imNDeltaFs_LostFocus();
  void imNFukituke_LostFocus();
  void SpdJyuuryou_Change(int col, int row);
  void SpdJyuuryou_LeaveCell(int col, int row);
  void SpdJyuuryou_KeyDown(int16_t& keyCode);
  void SpdJyuuryou_ButtonClicked(int col, int row);
  void SpdAnzen_Change(int col, int row);
  void SpdAnzen_LeaveCell(int col, int row);
  void SpdAnzen_KeyDown(int16_t& keyCode);
  void CmdAnzenKeisuu_Click();
  void CmdFukitukeAtu_Click();
  void CmdDeltaFs_Click();

 private:
  void FillControls();
  void GetSpreadJyuuryou();
  void GetSpreadAnzen();
  // Empties a factor cell below 1.0.
  void ClearBelowOne(int col, int row);
  double& Gamma(int row);
  std::string& Name(int row);
  double& Factor(int col);
};

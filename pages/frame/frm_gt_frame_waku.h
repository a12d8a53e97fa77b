// The frame page of the GT-frame cases ("枠の設定"): the section of the
// frame members, the geogrid form they are built from and the cohesion of
// the improved soil that fills it. The boxes hold their own ranges; the
// page shows no message and has nothing to refuse.
#pragma once

#include <QWidget>

#include "core/data/data_gtf_waku_inf.h"
#include "shell/page_contract.h"

class QGroupBox;
class QPushButton;
namespace ui {
class ImNumber;
class ImText;
class PictureBox;
}  // namespace ui

class frmGTFrameWaku : public QWidget, public shell::IfrmGTFrameWaku {
 public:
  explicit frmGTFrameWaku(QWidget* parent = nullptr);

  void SetData(CDataGTFWakuInf& vData) override;
  void GetData(CDataGTFWakuInf& vData) override;

  CDataGTFWakuInf DataGTFWakuInf;  // the working copy

  QGroupBox* FraWaku;
  ui::ImNumber* imNWakuHaba;
  ui::ImNumber* imNWakuTakasa;
  ui::ImNumber* imNWakuMenseki;
  QPushButton* CmdGTFrame;
  QGroupBox* FraGTForm;
  ui::ImText* imTGTForm;
  ui::ImNumber* imNGTBuzaihaba;
  ui::ImNumber* imNGTKyoudo;
  QPushButton* CmdGTForm;
  QGroupBox* FraNentyaku;
  ui::ImNumber* imNNentyaku;
  QPushButton* CmdNentyaku;
  ui::PictureBox* PicDanmen;

  void CmdGTFrame_Click();
  void CmdGTForm_Click();
  void CmdNentyaku_Click();

 private:
  void Load();
  void ShowSection();
  void ShowGTForm();
};

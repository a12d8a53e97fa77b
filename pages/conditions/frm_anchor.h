// "アンカーの計算条件": the tendon and the kind of anchor with the reduced
// tendon forces judged against the design load Pt, the anchorage with the
// required bond lengths and the standard's length ranges, and, optionally,
// the ground bearing under the frame.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "core/data/data_anchor.h"
#include "core/data/data_haiti.h"
#include "core/data/data_kajyu.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_teityaku.h"
#include "platform/ui/option_button.h"
#include "shell/page_contract.h"

class QGroupBox;
class QLabel;
class QPushButton;
namespace conditions {
class JibanshijiFrame;
}
namespace ui {
class CheckBox;
class ImText;
class Label;
class PictureBox;
}  // namespace ui

class frmAnchor : public QWidget, public shell::IfrmAnchor {
 public:
  explicit frmAnchor(QWidget* parent = nullptr);

  void SetData(CDataAnchor& DataAnchor, CDataTeityaku& DataTeityaku, CDataKajyu& DataKajyu, CDataHaiti& DataHaiti,
               CDataNoriwaku& DataNoriwaku) override;
  void GetData(CDataAnchor& DataAnchor, CDataTeityaku& DataTeityaku) override;
  int16_t CheckData() override;

  // The pickers; each returns -1 after OK with the chosen cell or row.
  std::function<int16_t(QWidget* owner, int16_t& row, int16_t& col)> pickMasatu;
  std::function<int16_t(QWidget* owner, int16_t& row, int16_t& col)> pickFutyaku;
  std::function<int16_t(QWidget* owner, int16_t& selectNo)> pickFs;

  QGroupBox* FrameAnchorzai;
  QGroupBox* FrameAnchorTyo;
  conditions::JibanshijiFrame* FrameJibanshiji;

  ui::ImText* imKouzai;
  ui::ImText* imKikaku;
  ui::ImText* imSyuutyo;
  ui::ImText* imSakkoukei;
  ui::ImText* imTus;
  ui::ImText* imTys;
  ui::OptionArray senTeigen;
  ui::ImText* imTas1;
  ui::ImText* imTas2;
  ui::ImText* imTusCalc;
  ui::ImText* imTysCalc;
  ui::Label* LabelKeisuuTus;
  ui::Label* LabelKeisuuTys;
  ui::Label* LabelPt1;
  ui::Label* LabelPt2;
  ui::Label* HanteiTus;
  ui::Label* HanteiTusOK;
  ui::Label* HanteiTys;
  ui::Label* HanteiTysOK;
  ui::ImText* imMasatu;
  ui::ImText* imFutyaku;
  ui::ImText* imFs;
  ui::ImText* imLa1;
  ui::ImText* imLa2;
  ui::ImText* imLLa;
  ui::ImText* imLLf;
  ui::ImText* imLL;
  ui::ImText* imTq;
  ui::ImText* imTqa;
  ui::CheckBox* ChkJibanshiji;
  QPushButton* Command2;
  QPushButton* CommandMasatu;
  QPushButton* CommandFutyaku;
  QPushButton* CommandFs;
  ui::PictureBox* Picture1;

  // The page's copies.
  CDataAnchor DataAnchor;
  CDataTeityaku DataTeityaku;
  CDataKajyu DataKajyu;
  CDataHaiti DataHaiti;
  CDataNoriwaku DataNoriwaku;

  // Enables or disables everything but the ground bearing by the design
  // load: on when the loads compute it.
  void LockForDirectPt();

 private:
  void Cal_Kyoyou();
  void SetImKyoyou();
  void HanteiKyoyou();
  void Cal_Teityaku();
  void SetImTeityaku();
  void HanteiTeityaku();
  void ShowJibanshiji();
  void Anchorage(ui::ImText& box, double& stored, int facts);
  void Tendon(ui::ImText& box, double& stored, int facts);
  void imLLf_LostFocus();
  void imLLa_LostFocus();
  void senTeigen_Click(int index);
  void Command2_Click();
  void Picked(ui::ImText& box, double& stored, int facts, double value);

  std::vector<QWidget*> labels_;  // the labels that follow the lock
};

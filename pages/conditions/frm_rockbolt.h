// "ロックボルトの計算条件": the bolt steel and its allowable stresses, the
// anchorage and, optionally, the ground bearing under the frame. Two
// families of checks share the page: the steel stresses and bond lengths
// (free case, or the older calculation method) and the bolt capacity with
// the design load Pt = λ·Tpa and the safety factor after reinforcement.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/data/data_haiti.h"
#include "core/data/data_kajyu.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_rockbolt.h"
#include "core/data/data_teityaku.h"
#include "core/data/data_yokusi.h"
#include "shell/page_contract.h"

class QGroupBox;
class QLabel;
class QPushButton;
namespace conditions {
class JibanshijiFrame;
}
namespace ui {
class CheckBox;
class FormulaLabel;
class ImText;
class Label;
class PictureBox;
}  // namespace ui

class frmRockbolt : public QWidget, public shell::IfrmRockbolt {
 public:
  explicit frmRockbolt(QWidget* parent = nullptr);

  void SetData(CDataRockbolt& DataRockbolt, CDataTeityaku& DataTeityaku, CDataKajyu& DataKajyu,
               CDataYokusi& DataYokusi, CDataHaiti& DataHaiti, CDataNoriwaku& DataNoriwaku) override;
  void GetData(CDataRockbolt& DataRockbolt, CDataTeityaku& DataTeityaku) override;
  int16_t CheckData() override;

  // The pickers the page opens; each returns -1 after OK with its choice.
  std::function<int16_t(QWidget* owner, std::string& name, double& ds, double& area)> pickKouzai;
  std::function<int16_t(QWidget* owner, int16_t& selectNo)> pickKyoyou;  // row of SankouZaiOuryoku
  std::function<int16_t(QWidget* owner, int16_t& da)> pickSakkou;
  std::function<int16_t(QWidget* owner, int16_t& selectNo)> pickMasatu;
  std::function<int16_t(QWidget* owner, int16_t& selectNo)> pickFutyaku;
  std::function<int16_t(QWidget* owner, int16_t& selectNo)> pickFs;

  // True for the steel-stress and bond-length family.
  bool StressFamily() const;

  QGroupBox* FrameRockzai;
  QWidget* FrameKentouType;
  QGroupBox* FrameRockTyo;
  QWidget* FrameInputItem;
  QWidget* FrameFreeFrame;
  QWidget* FrameSoilNEXCO;
  QGroupBox* FramePt;
  QGroupBox* FrameFs;
  conditions::JibanshijiFrame* FrameJibanshiji;

  ui::ImText* imKouzai;
  ui::ImText* imTyokkei;
  ui::ImText* imMenseki;
  ui::ImText* imKyoyouHippari;
  ui::ImText* imKyoyouSendan;
  ui::CheckBox* senSendan;
  ui::ImText* imHippari;
  ui::ImText* imSendan;
  ui::ImText* imSakkoukei;
  ui::ImText* imMasatu;
  ui::ImText* imMasatu2;
  ui::ImText* imFutyaku;
  ui::ImText* imFs;
  ui::ImText* imLLa;
  ui::ImText* imLLf;
  ui::ImText* imLLfDash;
  ui::ImText* imLL0;
  ui::ImText* imLL;
  ui::ImText* imLa1;
  ui::ImText* imLa2;
  ui::ImText* imTq;   // of the ground-bearing frame
  ui::ImText* imTqa;  //
  ui::CheckBox* ChkJibanshiji;

  QPushButton* CommandKouzai;
  QPushButton* CommandKyoyou;
  QPushButton* CommandSakkou;
  QPushButton* CommandMasatu;
  QPushButton* CommandFutyaku;
  QPushButton* CommandFs;

  std::array<QLabel*, 4> LabelKyoyouSendan{};  // caption, "τsa =", box unit
  ui::FormulaLabel* FracHippari;               // Pt / As
  ui::FormulaLabel* FracSendan;                // S / As
  ui::Label* LabelHanteiHippari;
  ui::Label* LabelHippariOK;
  ui::Label* LabelHanteiSendan;
  ui::Label* LabelSendanOK;
  std::array<QLabel*, 12> LabRock{};  // La1, La2 (0-5) and L0, Lf' (6-11)
  QLabel* LblTau;
  QLabel* LblTauKigou;
  std::array<QLabel*, 3> LblMasatu2{};  // the caption, symbol and unit of τ2
  ui::PictureBox* PicBox;
  ui::Label* LblPt;
  ui::Label* LabFs;
  ui::Label* LabFugou;
  ui::Label* LabPFs;
  ui::Label* FsOK;

  // The page's copies.
  CDataRockbolt DataRockbolt;
  CDataTeityaku DataTeityaku;
  CDataKajyu DataKajyu;
  CDataYokusi DataYokusi;
  CDataHaiti DataHaiti;
  CDataNoriwaku DataNoriwaku;

 private:
  void Load();
  void LockForDirectPt();
  void Cal_Kyoyou();
  void Cal_Teityaku();
  void Cal_Lf();
  void SetImKyoyou();
  void HanteiKyoyou();
  void SetImTeityaku();
  void HanteiTeityaku();
  void EnableSendan(bool sendan, bool direct);
  void Cal_RockboltHokyoudo();
  void ShowJibanshiji();
  bool SoilCapacity() const;
  void Anchorage(ui::ImText& box, double& stored, int facts);
  void imLLa_LostFocus();
  void CommandKouzai_Click();
  void CommandKyoyou_Click();
  void CommandSakkou_Click();
  void PickAnchorage(const std::function<int16_t(QWidget*, int16_t&)>& pick, ui::ImText& box, double& stored,
                     int facts, const std::function<double(int16_t)>& valueOf);
};

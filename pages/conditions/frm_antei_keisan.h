// "安定計算と設計荷重": the safety factors and strength constants of the
// slope, the required restraint force Pr and the design force per rock
// bolt or anchor of the combined cases, recomputed after every edit.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "core/data/data_haiti.h"
#include "core/data/data_jyuuryo.h"
#include "core/data/data_kajyu.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_tikei.h"
#include "core/data/data_yokusi.h"
#include "platform/ui/option_button.h"
#include "shell/page_contract.h"

class QGroupBox;
class QLabel;
class QPushButton;
namespace ui {
class FlatButton;
class ImText;
class Label;
}  // namespace ui

class frmAnteiKeisan : public QWidget, public shell::IfrmAnteiKeisan {
 public:
  explicit frmAnteiKeisan(QWidget* parent = nullptr);

  void SetData(int16_t heiyou, int16_t houkai, CDataNoriwaku& DataNoriwaku, CDataJyuuryo& DataJyuuryo,
               CDataHaiti& DataHaiti, CDataYokusi& DataYokusi, CDataKajyu& DataKajyu,
               CDataTikei& DataTikei) override;
  void GetData(CDataYokusi& DataYokusi, CDataKajyu& DataKajyu) override;
  int16_t CheckData() override;

  // The dialogs the page opens (-1 after OK).
  std::function<int16_t(QWidget* owner, int16_t caseNo, double h, double& c)> pickCh;
  std::function<int16_t(QWidget* owner, int16_t caseNo, double a1, double a2, double a3, double& alpha)>
      pickAlpha;

  // The stability inputs.
  ui::ImText* imPFs;
  ui::CheckBox* senFs;
  ui::ImText* imFs;
  ui::ImText* imC;
  QPushButton* CommandInputC;
  ui::OptionArray senFai;
  ui::ImText* imFai;
  ui::ImText* imTanFai;
  std::array<ui::Label*, 2> LabelKome{};  // ※ of cohesion and of the friction angle
  QLabel* LabelFs;
  ui::ImText* imPr;
  ui::Label* LabelPrErr;
  ui::FlatButton* CmdGyakuzan;
  // The study method and its reduction factors (rock bolts).
  QGroupBox* FrameKentoutype;
  ui::OptionArray OptKentouType;
  ui::FlatButton* CmdNEXCO;
  QGroupBox* FrameRamuda;
  ui::ImText* imTRamuda;
  QLabel* LblMyu;
  QLabel* LblMyuKigou;
  ui::ImText* imTMyu;
  ui::FlatButton* CmdMue;
  // The bolt conditions.
  QGroupBox* FrameInputJyouken;
  ui::ImText* imAlpha;
  ui::ImText* imDansuu;
  ui::ImText* imSuihei;
  ui::ImText* imThita;
  QPushButton* CommandThita;
  // The design forces.
  QWidget* FrameKouka;
  QGroupBox* FrameYokushiKouka;
  ui::OptionArray senYokusi;
  ui::CheckBox* CheckAnzen;
  QGroupBox* FrameRockbolt;
  ui::ImText* imSendan;
  ui::ImText* imHippari;
  QLabel* LabelHippari;
  QGroupBox* FrameAnchor;
  ui::ImText* imHippariA;
  QLabel* LabelHippariA;

  // The page's copies; only DataYokusi and DataKajyu go back.
  CDataNoriwaku DataNoriwaku;
  CDataJyuuryo DataJyuuryo;
  CDataHaiti DataHaiti;
  CDataYokusi DataYokusi;
  CDataKajyu DataKajyu;
  CDataTikei DataTikei;

 private:
  void ApplyLayout();
  void RecalcStability();
  void RecalcLoads();
  void ShowStability();
  void SetBackCalcMode(bool backCalc);
  void SetInputMark(int typed);
  void SetFaiMode(int16_t sen);
  void SetThitaMode();
  void ShowRestraintFormula();
  void ShowStudyMethod(int index);

  void imPFs_LostFocus();
  void imFs_LostFocus();
  void imC_LostFocus();
  void imFai_LostFocus();
  void imTanFai_LostFocus();
  void imThita_LostFocus();
  void imAlpha_LostFocus();
  void imTRamuda_LostFocus();
  void imTMyu_LostFocus();
  void senFs_Click();
  void senFai_Click(int index);
  void senYokusi_Click(int index);
  void CheckAnzen_Click();
  void OptKentouType_Click(int index);
  void CommandInputC_Click();
  void CommandThita_Click();

  int16_t heiyou_ = 0;
  int16_t houkai_ = 0;
  std::array<QWidget*, 4> fsRow_{};       // caption, symbol, box, unit of Fs
  std::array<QWidget*, 3> thitaRow_{};    // caption, symbol, unit of α'
};

// "性能照査の設定": material values, partial safety factors and crack-check
// conditions of the limit-state design, on two tabs.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/data/data_seinou_keisuu.h"
#include "core/reference/reference_tables.h"
#include "platform/ui/option_button.h"
#include "shell/page_contract.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
namespace ui {
class FlatButton;
class ImText;
class Spread;
class TabStrip;
}  // namespace ui

class frmSeinouKeisuu : public QWidget, public shell::IfrmSeinouKeisuu {
 public:
  explicit frmSeinouKeisuu(QWidget* parent = nullptr);

  void SetData(int16_t heiyou, CDataSeinouKeisuu& DataSeinouKeisuu, CDataStarrap& DataStarrap) override;
  void GetData(CDataSeinouKeisuu& DataSeinouKeisuu) override;
  int16_t CheckData() override;

  // The reference pickers the page opens (-1 after OK).
  std::function<int16_t(QWidget* owner, double& fck, double& Ec)> pickWakuZai;
  std::function<int16_t(QWidget* owner, double& fyk, double& fwyk, double& Es, std::string& name)> pickTekkin;
  std::function<int16_t(QWidget* owner, AnzenKeisuuRec& factors)> pickAnzenKeisuu;

  ui::TabStrip* SSTab;  // 1 "部材強度・安全係数", 2 "ひび割れ照査"
  QStackedWidget* tabPages;
  QGroupBox* Frame4;
  ui::ImText* imTfck;
  ui::ImText* imTEc;
  std::array<QLabel*, 3> LblEc{};
  QPushButton* CmdWakuzai;
  QGroupBox* Frame2;
  ui::ImText* imTTekkinZai;
  ui::ImText* imTfyk;
  ui::ImText* imTEs;
  QGroupBox* FrameSturup;
  ui::ImText* imTStirrupZai;
  ui::ImText* imTfwyk;
  std::array<QPushButton*, 2> CmdTekkin{};
  QGroupBox* FrameAnzenkeisuu;
  QPushButton* CmdAnzenKeisuu;
  ui::Spread* SprdAnzenKeisuu;
  std::array<QGroupBox*, 2> FrameShiyou{};
  ui::ImText* imEcsd;
  ui::ImText* imk2;
  ui::ImText* imk1;
  ui::FlatButton* CmdMagehibikeisuu;
  QGroupBox* Frame10;
  ui::OptionArray OptWaType;
  ui::ImText* imk4;
  ui::FlatButton* CmdHibiwarehaba;
  ui::ImText* imSigmaa;
  ui::FlatButton* CmdSendanhibiKeisuu;

  CDataSeinouKeisuu DataSeinouKeisuu;  // the page's copy

 private:
  void SSTab_Click();
  void Material_LostFocus(int index);
  void Crack_LostFocus(int index);
  void imk4_LostFocus();
  void OptWaType_Click(int index);
  void SprdAnzenKeisuu_Change(int col, int row);
  void CmdAnzenKeisuu_Click();
  void CmdWakuzai_Click();
  void CmdTekkin_Click(int index);
  void FillMaterial(int index, double value);
  void FillFactors();
  double& MaterialValue(int index);
  double& CrackValue(int index);

  std::array<ui::ImText*, 5> materials_{};  // f'ck, Ec, fyk, Es, fwyk
  std::array<ui::ImText*, 4> cracks_{};     // ε'csd, k2, k1, σa
};

// The 14 factors of a reference set taken into a data set.
void TakeFactors(CDataSeinouKeisuu& data, const AnzenKeisuuRec& factors);

// "主アンカーの検討": the shear stress of the main anchor bar under the
// slope-parallel weight of a horizontal frame member times a design safety
// factor, against the allowable shear stress of the steel; switched on and
// off by the engineer.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/data/data_ancbar.h"
#include "core/data/data_kajyu.h"
#include "shell/page_contract.h"

class QGroupBox;
class QLabel;
class QPushButton;
namespace ui {
class CheckBox;
class FlatButton;
class FormulaLabel;
class ImText;
class Label;
}  // namespace ui

class frmAncBar : public QWidget, public shell::IfrmAncBar {
 public:
  explicit frmAncBar(QWidget* parent = nullptr);

  void SetData(CDataAncBar& DataAncBar, CDataKajyu& DataKajyu) override;
  void GetData(CDataAncBar& DataAncBar) override;
  int16_t CheckData() override;

  // The pickers: a row of KikakuTekkin, a row of SankouZaiOuryoku and the
  // design safety factor; each -1 after OK.
  std::function<int16_t(QWidget* owner, int16_t& selectNo)> pickTekkin;
  std::function<int16_t(QWidget* owner, int16_t& selectNo)> pickKyoyou;
  std::function<int16_t(QWidget* owner, double& anzen)> pickAnzen;

  QGroupBox* Frame1;
  ui::CheckBox* ChkKentou;
  ui::ImText* imKouzai;
  ui::ImText* imMenseki;
  ui::ImText* imAnzen;
  ui::ImText* imKyoyouSendan;
  ui::ImText* imSendan;
  ui::FormulaLabel* LblLine;  // Q･Fs over As
  ui::Label* LabelHanteiSendan;
  ui::Label* LabelHanteiOK;
  QPushButton* CommandKouzai;
  QPushButton* CommandKyoyouSendan;
  QPushButton* CommandAncBarAnzen;
  ui::FlatButton* CmdKaisetu;
  std::vector<QLabel*> LblTitle;

  CDataAncBar DataAncBar;  // the page's copies
  CDataKajyu DataKajyu;

 private:
  void EnableAncBar(bool on);
  void Cal_Sendan();
  void HanteiSendan();
  void Changed();
  void CommandKouzai_Click();
  void CommandKyoyouSendan_Click();
  void CommandAncBarAnzen_Click();
};

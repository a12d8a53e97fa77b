// "設定条件": the conditions of the reference study (case 17): collapse
// kind, slope, added safety factor, unit weights, allowable stresses, bar
// spacing and cover.
#pragma once

#include <QList>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/data/data_kentou.h"
#include "platform/ui/option_button.h"
#include "shell/page_contract.h"

class QGroupBox;
class QLabel;
class QPushButton;
namespace ui {
class FlatButton;
class ImText;
class PictureBox;
}  // namespace ui

class frmKentouJouken : public QWidget, public shell::IfrmKentouJouken {
 public:
  explicit frmKentouJouken(QWidget* parent = nullptr);

  void SetData(CDataKentou& DataKentou) override;
  void GetData(CDataKentou& DataKentou) override;
  int16_t CheckData() override;

  void EnableHoukai(int16_t senHoukai);
  void EnableTume(int16_t senKouryo);

  // The reference pickers the page opens (-1 after OK).
  std::function<int16_t(QWidget* owner, double& deltaFs)> pickZoukaAnzen;
  std::function<int16_t(QWidget* owner, int16_t sen, double& jyuuryo, std::string& title, std::string& bikou)>
      pickJyuuryo;
  std::function<int16_t(QWidget* owner, int16_t& selectBunken, int16_t& selectNo)> pickOuryoku;

  ui::ImText* imThita;
  ui::ImText* imDeltaFs;
  ui::ImText* imL3;
  ui::ImText* imDokaiW;
  ui::ImText* imWakuW;
  ui::ImText* imTumeW;
  ui::ImText* imAssyuku;
  ui::ImText* imHippari;
  ui::ImText* imSuiheiAki;
  ui::ImText* imMinKaburi;
  ui::OptionArray senHoukai;
  std::array<ui::PictureBox*, 2> Picture1{};
  ui::CheckBox* CheckTume;
  QPushButton* CommandDeltaFs;
  QPushButton* CommandDokaiW;
  QPushButton* CommandWakuW;
  QPushButton* CommandTumeW;
  QPushButton* CommandKyodo;
  ui::FlatButton* CmdKaburi;

  CDataKentou DataKentou;  // the page's copy

 private:
  void Box_LostFocus(int index);
  void senHoukai_Click(int index);
  void CheckTume_Click();
  void CommandDeltaFs_Click();
  void CommandJyuuryo_Click(int16_t sen);
  void CommandKyodo_Click();
  void Fill(int index);
  double& Stored(int index);

  std::array<ui::ImText*, 10> boxes_{};
  std::array<double, 2> integers_{};  // spacing and cover as the boxes check them
  std::array<QList<QWidget*>, 10> rows_;  // the labels of each box
};

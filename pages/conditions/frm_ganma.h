// The unit-weight page: frame material, unit weights of soil, frame, fill
// and snow, fill thickness and snow depth, the members the snow is put on
// and, where the method asks for it, the added safety factor ΔFs.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "core/common/no_value.h"
#include "core/data/data_jyuuryo.h"
#include "core/data/data_kajyu.h"
#include "platform/ui/option_button.h"
#include "shell/page_contract.h"

class QGroupBox;
class QLabel;
class QPushButton;
namespace ui {
class FlatButton;
class ImText;
class PictureBox;
class Spread;
}  // namespace ui

class frmGanma : public QWidget, public shell::IfrmGanma {
 public:
  explicit frmGanma(QWidget* parent = nullptr);

  // DataNoriwaku is only read: its frame height bounds the fill thickness.
  void SetData(CDataJyuuryo& DataJyuuryo, CDataKajyu* DataKajyu, CDataNoriwaku& DataNoriwaku) override;
  void GetData(CDataJyuuryo& DataJyuuryo, CDataKajyu* DataKajyu) override;
  int16_t CheckData() override;

  // The reference pickers the page opens (-1 after OK).
  std::function<int16_t(QWidget* owner, int16_t sen, double& jyuuryo, std::string& title, std::string& bikou)>
      pickJyuuryo;
  std::function<int16_t(QWidget* owner, double& deltaFs)> pickZoukaAnzen;

  QGroupBox* FrameWakuzai;
  ui::ImText* imWakuzai;
  ui::FlatButton* CmdWakuzai;
  QGroupBox* FrameGamma;
  ui::Spread* ssWeight;
  QGroupBox* FrameNaka;
  ui::ImText* imT_he;
  ui::ImText* imT_hs;
  QLabel* LblHe;
  QLabel* LblHs;
  ui::PictureBox* PicImage;
  QGroupBox* FrameYuki;
  ui::OptionArray OptYuki;
  QGroupBox* FrameDeltaFs;
  ui::ImText* imDeltaFs;
  QPushButton* CmdDeltaFsSankou;
  ui::FlatButton* CmdDeltaFs;
  ui::FlatButton* CmdYuki;
  QLabel* LblSoilComment;

  CDataJyuuryo DataJyuuryo;  // the page's copies
  CDataKajyu DataKajyu;

 private:
  void Load();
  void FillGrid();
  void ApplyRowCheck(int row);
  void ssWeight_Change(int col, int row);
  void ssWeight_ButtonClicked(int col, int row);
  void imT_he_LostFocus();
  void imT_hs_LostFocus();
  void imDeltaFs_LostFocus();
  void OptYuki_Click(int index);
  void CmdDeltaFsSankou_Click();
  void CmdWakuzai_Click();
  double& Weight(int row);
  std::string& Name(int row);
  bool FrameCheckable() const;

  bool hasKajyu_ = false;
  double frameHeight_ = kNoValue;  // h, mm
};

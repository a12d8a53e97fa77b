// "現場の設定": the first page of every design case but the reference study.
// The site of the calculation (district, survey line, remarks and five memo
// lines, all printed in the reports) and, for the current case, its picture
// with its function and site texts.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

#include "core/data/data_genba.h"
#include "shell/page_contract.h"

class QLabel;
namespace ui {
class ImText;
class PictureBox;
}  // namespace ui

class frmGenba : public QWidget, public shell::IfrmGenba {
 public:
  explicit frmGenba(QWidget* parent = nullptr);

  void SetData(CDataGenba& DataGenba) override;
  // Sets ModifyFlag when a text changed; the texts feed no calculation, so
  // InsKekkaDirtyFlag stays.
  void GetData(CDataGenba& DataGenba) override;
  int16_t CheckData() override;

  ui::ImText* imTikumei;
  ui::ImText* imSokusen;
  ui::ImText* imBikou;
  std::array<ui::ImText*, 5> imMemo{};
  QLabel* LblKinou;
  QLabel* LblGenba;
  ui::PictureBox* Image1;

 private:
  void ShowCasePicture();

  CDataGenba genba_;  // the page's own copy
};

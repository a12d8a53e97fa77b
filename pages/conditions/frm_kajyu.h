// "作用荷重": how the design force of one rock bolt or anchor is shared out
// on the frame: the frame lengths carrying it, the uniform load and, for
// rock bolts, whether the overhanging ends are left out.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

#include "core/data/data_haiti.h"
#include "core/data/data_kajyu.h"
#include "platform/ui/option_button.h"
#include "shell/page_contract.h"

class QGroupBox;
class QLabel;
namespace ui {
class FlatButton;
class Label;
class Line;
class PictureBox;
}  // namespace ui

class frmKajyu : public QWidget, public shell::IfrmKajyu {
 public:
  explicit frmKajyu(QWidget* parent = nullptr);

  void SetData(int16_t heiyou, CDataKajyu& DataKajyu, CDataHaiti& DataHaiti) override;
  void GetData(CDataKajyu& DataKajyu) override;
  int16_t CheckData() override;

  QGroupBox* FrameTate;
  ui::OptionArray senTateNaga;
  std::array<ui::Label*, 4> LabelTateNaga1{};  // word + "本数", "l1 =", "縦枠の全長", the overhang note
  std::array<ui::Label*, 2> LabelTateNaga2{};  // "l1 =", word + "縦ピッチ"
  ui::Line* LineTate;
  QGroupBox* FrameYoko;
  ui::OptionArray senYokoNaga;
  std::array<ui::Label*, 4> LabelYokoNaga1{};
  std::array<ui::Label*, 2> LabelYokoNaga2{};
  ui::Line* LineYoko;
  QGroupBox* FrameSoilCrete;
  QGroupBox* FrameBunpu;
  ui::OptionArray senToubunpu;
  QWidget* FrameShiki2;
  QWidget* FrameShiki3;
  ui::FlatButton* CmdBunpu;
  ui::PictureBox* PicSayou;
  ui::CheckBox* ChkHaridashi;
  ui::FlatButton* CmdHaridashi;

  CDataKajyu DataKajyu;  // the page's copies
  CDataHaiti DataHaiti;

 private:
  void ApplyLayout();
  void ShowPicture();
  void EnableFullLength(bool enabled);
  void ChkHaridashi_Click();
  void CmdBunpu_Click();
  void CmdHaridashi_Click();

  int16_t heiyou_ = 0;
  bool loading_ = false;
};

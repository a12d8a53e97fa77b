// What the two GT-frame terrain pages share: the private copy of the GT
// terrain and the one slip of it that the page edits, the boxes of the
// slip's length, depth and width (the width may follow the length), the
// slope angle and ratio that each compute the other, the explanation of the
// range of application, the picture and the commit of GetData.
//
// The boxes hold their own ranges: an entry outside a range is emptied on
// leaving and stored as no value; no box shows a message.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

#include "core/data/data_gtf_tikei.h"
#include "shell/page_helpers.h"

class QGridLayout;
class QHBoxLayout;
namespace ui {
class CheckBox;
class FlatButton;
class ImNumber;
class Label;
class PictureBox;
}  // namespace ui

namespace gt_terrain {

constexpr page::BoxFacts kNL{"imNL", "表層すべりの長さ", "L  =", "(m)", "", 0.01f, 9.99f, "#0.00", "#0.00"};
constexpr page::BoxFacts kND{"imND", "表層すべりの深さ", "D =", "(m)", "", 0.01f, 9.99f, "#0.00", "#0.00"};
constexpr page::BoxFacts kNLx{"imNLx", "表層すべりの幅", "L<sub>x</sub> =", "(m)", "", 0.01f, 9.99f, "#0.00", "#0.00"};
constexpr page::BoxFacts kNThita{"imNThita", "のり面傾斜角", "θ =", "(°)", "", 0.01f, 89.99f, "0.00", "0.00"};
constexpr page::BoxFacts kNKoubaiHi{"imNKoubaiHi", "のり面勾配", "1　：", "", "", 0.01f, 9.99f, "0.00", "0.00"};

// The collapse types of the explanation and of the slip edited.
inline constexpr int16_t kShoulderSlip = 0;
inline constexpr int16_t kCircularSlip = 1;

}  // namespace gt_terrain

class GTTerrainPage : public QWidget {
 public:
  CDataGTFTikei DataGTFTikei;  // the working copy

  ui::ImNumber* imNL = nullptr;
  ui::ImNumber* imND = nullptr;
  ui::ImNumber* imNLx = nullptr;
  ui::ImNumber* imNThita = nullptr;
  ui::ImNumber* imNKoubaiHi = nullptr;
  ui::CheckBox* ChkIsSameL = nullptr;
  // ※ beside the angle and the ratio, and the note under them.
  std::array<ui::Label*, 3> LabKome0{};
  ui::FlatButton* CmdKaisetu = nullptr;
  ui::PictureBox* PicKeijyou = nullptr;

  // The slip the page edits: the circular slip or the shoulder slip.
  CDataGTFHoukaiInf& Houkai();

  void imNL_LostFocus();
  void imND_LostFocus();
  void imNLx_LostFocus();
  void imNThita_LostFocus();
  void imNKoubaiHi_LostFocus();
  void ChkIsSameL_Click();
  void CmdKaisetu_Click();

 protected:
  GTTerrainPage(const char* formName, const char* caption, int16_t houkaiType, const char* note, QWidget* parent);

  // Layout: the length, depth and width rows with the width's check box
  // under them, from row `row` on (four rows).
  void AddSlipRows(QGridLayout& grid, int row);
  // The angle and ratio rows with their ※ marks (two rows).
  void AddSlopeRows(QGridLayout& grid, int row);
  // The note of the pair and the explanation button, for the input column.
  ui::Label* MakeNote();
  ui::FlatButton* MakeKaisetu();
  ui::PictureBox* MakePicture();

  // What the page refreshes after L, D or the slope changed (the shoulder
  // slip's height and angle).
  virtual void LengthChanged() {}
  virtual void DepthChanged() {}
  virtual void SlopeChanged() {}

  // The loading steps the pages share: L, D, Lx, θ, n from the working copy
  // (the width's check box is set by FillWidth, after the page's own), and
  // the window at the top left corner of its parent.
  void FillSlip();
  void FillWidth();
  void ShowPicture(int index);

  // GetData: marks the document and the results changed when the working
  // copy differs from the case's object, then copies it back.
  void Commit(CDataGTFTikei& vData);

 private:
  void UpdateWidth();
  // The other member of the slope pair from the one just stored.
  void Convert(bool fromRatio);

  int16_t houkaiType_;
  bool converting_ = false;
};

// What both frame-section pages of the sprayed frame share: the working
// copies of the case's frame and stirrups, the section grid (b, h, d per
// direction and the placement length or core cover), the stirrup grid, the
// clearance, cover and bar-count boxes, the same / separate section and
// placement-length options, the stirrup check box with its picture, the
// standard-section pick and the checks of leaving.
//
// A page edits only its working copies; the case's objects are read in
// SetData and written in GetData, whose CheckModify raises the flags.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "core/data/data_noriwaku.h"
#include "core/data/data_starrap.h"
#include "platform/ui/option_button.h"
#include "shell/page_helpers.h"

class QGroupBox;
class QPushButton;
class QVBoxLayout;
namespace ui {
class FlatButton;
class ImText;
class PictureBox;
class Spread;
}  // namespace ui

namespace frame {

// The pickers the section pages open (tests put their own answers here).
// The standard sections (DlgSankouDanmen), mode 0 selects: -1 after OK with
// the chosen 0-based row of the standard sections.
extern std::function<int16_t(QWidget* owner, int16_t mode, int16_t& row)> SankouDanmenShowForm;
// The box-out pipes (DlgSankouHakonuki): -1 after OK with the chosen
// diameter (mm).
extern std::function<int16_t(QWidget* owner, int16_t mode, int16_t& diameter, int16_t rtIndex)>
    SankouHakonukiShowForm;

// Section grid rows and stirrup grid columns.
inline constexpr int kRowWidth = 2;
inline constexpr int kRowHeight = 3;
inline constexpr int kRowDepth = 4;
inline constexpr int kRowLength = 5;  // placement length l1 or core cover
inline constexpr int kColBar = 1;
inline constexpr int kColCount = 2;
inline constexpr int kColMin = 3;
inline constexpr int kColMax = 4;
inline constexpr int kColRounding = 5;

constexpr page::BoxFacts kWidth{"", "枠幅", "b (mm)", "", "枠幅", 1, 1000, "###0", "###0"};
constexpr page::BoxFacts kHeight{"", "枠高", "h (mm)", "", "枠高", 1, 1000, "###0", "###0"};
constexpr page::BoxFacts kDepth{"", "有効高", "d (mm)", "", "有効高", 1, 1000, "###0", "###0"};
constexpr page::BoxFacts kPlacement{"", "鉄筋の配置長", "l1 (mm)", "", "鉄筋の配置長", 1, 999, "##0", "###0"};
constexpr page::BoxFacts kCoreCover{"", "芯かぶり", "- (mm)", "", "芯かぶり", 1, 999, "##0", "###0"};

}  // namespace frame

class SectionPage : public QWidget {
 public:
  CDataNoriwaku DataNoriwaku;  // the working copies
  CDataStarrap DataStarrap;

  ui::Spread* ssWakuDanmen = nullptr;
  ui::Spread* ssStirrup = nullptr;
  ui::ImText* imTMaxTekkin = nullptr;
  ui::ImText* imMinKaburi = nullptr;
  ui::ImText* imSuiheiAki = nullptr;
  ui::OptionArray senDanmen;    // 0 "同形", 1 "異形"
  ui::OptionArray OptHaitiLen;  // 0 "直接入力", 1 "芯かぶりから計算"
  ui::FlatButton* CmdHaitiLen = nullptr;
  ui::CheckBox* ChkStarrapKentou = nullptr;
  ui::FlatButton* CmdKaisetu = nullptr;
  QPushButton* CmdDanmen = nullptr;
  ui::PictureBox* PicWAKU = nullptr;

  QString Caption() const { return caption_; }

  void ssWakuDanmen_Edited(int col, int row);
  void senDanmen_Click(int index);
  void OptHaitiLen_Click(int index);
  void ChkStarrapKentou_Click();
  void ssStirrup_ComboSelChange(int col, int row);
  void ssStirrup_LeaveCell(int col, int row);
  void ssStirrup_KeyDown(int16_t& keyCode);
  void CmdDanmen_Click();
  void imTMaxTekkin_LostFocus();
  void imMinKaburi_LostFocus();
  void imSuiheiAki_LostFocus();

 protected:
  // imageList: the section pictures, 1 without and 2 with stirrups.
  SectionPage(const char* formName, const char* caption, const char* imageList, QWidget* parent);

  // Layout pieces. The section frame holds the options, the section grid,
  // "標準断面", the placement-length frame and the three boxes; `extra`
  // (may be null) goes below the boxes.
  QGroupBox* MakeSectionFrame(QWidget* extra);
  QWidget* MakeStirrupFrame();

  // What a page adds after the shared behaviour.
  virtual void TotalsChanged() {}   // a width or the sections changed the totals
  virtual void HeightChanged() {}   // a height was stored
  virtual void SectionsPicked() {}  // a standard section was taken

  // SetData: the working copies, then the grids, boxes, options, check box.
  void FillSection(const CDataNoriwaku& vNoriwaku, const CDataStarrap& vStarrap);
  // GetData: the grids into the working copies, then the commit.
  void CommitSection(CDataNoriwaku& vNoriwaku, CDataStarrap& vStarrap);
  // CheckData: the section cells (row 5 too when asked), with their messages.
  bool RecheckSectionCells(bool placementRow);
  // The depth against the height of column 1, and of column 2 with separate
  // sections; `width` receives the width the box-out is tested against.
  bool CheckDepths(double& width);
  bool CheckStirrupSpacing();
  bool CheckStirrupsComplete();
  void ShowStirrupPicture(bool withStirrups);
  void FillBoxes();

 private:
  void CaptionCheckBox();
  void FillSectionGrid();
  void FillStirrupGrid();
  void LockStirrups();
  void ShowRowFiveCaptions();
  void RoundingCheck(int col, int row);
  double* SectionValue(int col, int row);
  const page::BoxFacts& SectionFacts(int row) const;

  QString caption_;
  QString imageList_;
  bool filling_ = false;
  bool enterCheck_ = false;  // the Enter key checks the rounding cell
};

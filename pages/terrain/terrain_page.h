// What every terrain page shares: the private working copy of the case's
// terrain (and on pages with a copy button the companion case's snapshot),
// the slope pair ※1 of gradient and angle, the slope height and length pair
// ※2, the shoulder-treatment options, the terrain picture, the copy from
// the companion case and the commit of GetData.
//
// A page edits only its working copy; the case's object is read in SetData
// and written in GetData, whose CheckModify raises the recalculation flags.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/data/data_tikei.h"
#include "platform/ui/option_button.h"
#include "shell/page_helpers.h"
#include "shell/page_pair.h"

class QGridLayout;
class QHBoxLayout;
class QLabel;
class UCtrlJyousaiFrame;
namespace ui {
class FlatButton;
class ImText;
class Label;
class PictureBox;
}  // namespace ui

namespace terrain {

constexpr page::BoxFacts kKoubaiHi{"imKoubaiHi", "のり勾配比", "1 :", "", "のり勾配比", 0.01f, 9.99f, "0.00", "0.00"};
constexpr page::BoxFacts kThita0{"imThita0", "のり勾配", "θ =", "°", "のり勾配", 0.01f, 89.99f, "#0.00", "#0.00"};
constexpr page::BoxFacts kH0{"imH0", "のり高", "H =", "m", "のり高", 0.001f, 999.999f, "##0.000", "##0.000"};
constexpr page::BoxFacts kL0{"imL0", "のり長", "L =", "m", "のり長", 0.001f, 999.999f, "##0.000", "##0.000"};

// The selector values of the slope pair.
inline constexpr int16_t kRatioTyped = 1;
inline constexpr int16_t kAngleTyped = 2;

// A relation check's refusal: a plain message under the program's title.
void Refuse(const char* message);

}  // namespace terrain

class TerrainPage : public QWidget {
 public:
  CDataTikei DataTikei;      // the working copy
  CDataTikei DataTikeiCopy;  // the companion case's terrain (pages with ShapeCopy)

  ui::ImText* imKoubaiHi = nullptr;
  ui::ImText* imThita0 = nullptr;
  std::array<ui::Label*, 2> LabKome0{};  // ※1 of the ratio and of the angle
  // The slope height / length pair, on the pages that have it.
  ui::ImText* imH0 = nullptr;
  ui::ImText* imL0 = nullptr;
  std::array<ui::Label*, 2> LabKome1{};  // ※2 of the height and of the length
  QWidget* PicNorikataSyori = nullptr;
  ui::OptionArray senKataSyori;
  ui::PictureBox* Image1 = nullptr;
  ui::FlatButton* ShapeCopy = nullptr;
  QLabel* LabNote = nullptr;

  QString Caption() const { return caption_; }

  void imKoubaiHi_LostFocus();
  void imThita0_LostFocus();
  void imH0_LostFocus();
  void imL0_LostFocus();
  void senKataSyori_Click(int index);

 protected:
  TerrainPage(const char* formName, const char* caption, QWidget* parent);

  // Layout pieces: the slope pair takes rows `row` and `row` + 1; `angle`
  // may name the angle with an index (the checks stay those of θ).
  void AddSlopeRows(QGridLayout& grid, int row, const page::BoxFacts& angle = terrain::kThita0);
  void AddHeightLengthRow(QGridLayout& grid, int row, bool height);
  // The collapse pair H1 / L1 in rows `row` and `row` + 1, marked `mark`
  // (the pages that have it keep its boxes and marks as imH1, imL1 and
  // LabKome2).
  std::array<page::Row, 2> AddCollapseRows(QGridLayout& grid, int row, const page::BoxFacts& h1,
                                           const page::BoxFacts& l1, const char* mark);
  QWidget* MakeShoulderBox();
  ui::FlatButton* MakeCopyButton();
  QLabel* MakeNote();
  ui::PictureBox* MakePicture();
  // The page's inputs in a column, top to bottom, with the picture beside them.
  QHBoxLayout* BesidePicture(std::initializer_list<QWidget*> column);

  // The page's own continuation after the slope pair changed (the pairs
  // that depend on θ).
  virtual void SlopeChanged() { RecomputeHeightLength(); }
  virtual void DrawPicture() = 0;
  virtual void ShoulderChanged() { DrawPicture(); }

  // The ※1 marks for senKoubai, and the computed member of the pair.
  void ShowSlopeMarks();
  void RecomputeSlope();
  void FillSlope();
  // The ※2 marks for senHL0 and the computed member of H0 / L0: L0 from H0
  // is kept within 0.001 - 999.999; H0 from L0 too unless clampHeight is
  // false (then it is shown as computed).
  void ShowHeightLengthMarks();
  void RecomputeHeightLength();
  void FillHeightLength();
  bool clampHeight_ = true;
  // The pairs: ※1 the slope, ※2 its height and length, the collapse's.
  page::Pair slope_{DataTikei.senKoubai, {terrain::kRatioTyped, terrain::kAngleTyped}};
  page::Pair heightLength_{DataTikei.senHL0, {0, 1}};
  page::Pair collapse_{DataTikei.senHL1, {0, 1}, page::Pair::Other::Neither};
  // The marks for senHL1 (bold for neither member when it names neither).
  void ShowCollapseMarks();
  // The computed member of H1 / L1, kept within 0.001 - 999.999; false
  // when senHL1 names neither.
  bool RecomputeCollapseSize();
  void FillCollapse();
  // The check on leaving H1 or L1 (a changed value makes it the typed one).
  page::Leave LeaveCollapseBox(bool height);

  void SelectShoulder();
  void ShowPicture(const char* list, int index);
  // Whether the method treats the slope shoulder (sprayed and trapezoid
  // frames).
  static bool MethodWithShoulder();
  // The shoulder treatment and the copy button shown or hidden, then the
  // picture drawn.
  void ShowShoulderAndCopy(bool shown);
  // The picture of a page with a surcharge: by the shoulder treatment under
  // the methods that treat it, else (when `catalogue`) the catalogue-frame
  // picture.
  void DrawSurchargePicture(bool catalogue);
  // The question of the copy button, `shape` naming the companion's input.
  static std::string CopyPrompt(int16_t heiyou, const char* shape);
  QString FormName() const { return objectName(); }

  // The surcharge control of the page: its events store into the working
  // copy (the safety-factor option only when withFsOption) and redraw the
  // picture after the check box; ShowSurcharge puts the working copy's
  // values in and shows them.
  UCtrlJyousaiFrame* MakeSurcharge(bool withFsOption);
  void ShowSurcharge(UCtrlJyousaiFrame& frame, int16_t formType);

  // A read-only box that only shows what the page computed: not typed into,
  // not reached by the tab key.
  static void MakeDisplay(ui::ImText& box);

  // The commit of GetData: marks the document and the results changed when
  // the working copy differs from the case's object, then copies it back.
  void Commit(CDataTikei& vData);
  // SetData's first step on the pages of a combined case: which case of
  // the pair this is and both terrains (the companion's for the copy button).
  void TakeTerrains(int16_t heiyou, CDataTikei& vData, CDataTikei& vDataCopy);
  int16_t heiyou_ = 0;  // 0 the rock-bolt case's page, 1 the anchor case's
  // The first steps of the copy button: the companion must be complete and
  // the user must answer Yes; then the snapshot becomes the working copy.
  bool TakeCompanion(bool complete, const std::string& prompt);

 private:
  bool LeaveSlopeBox(bool ratio);
  bool LeaveHeightLengthBox(bool height);

  QString caption_;
};

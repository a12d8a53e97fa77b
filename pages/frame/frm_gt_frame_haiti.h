// The layout page of the GT-frame cases ("枠の配置条件"): the spacing lx of
// the vertical frames and ly of the horizontal frames (one constant
// spacing, or individual spacings on the shoulder slip), or two ranges of
// spacings for the trial calculation, and the rules that count the frames
// inside the slip. For one layout it shows at once how many vertical (Ny)
// and horizontal (Nx) frames the slip of the terrain page contains; the
// counts are the calculation's. Boxes store no value for an entry outside
// their range; the page shows no messages.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

#include "core/common/mlength.h"
#include "core/data/data_gtf_haiti.h"
#include "core/data/data_gtf_houkai_inf.h"
#include "platform/ui/option_button.h"
#include "shell/page_contract.h"

class QGroupBox;
class QLabel;
class QPushButton;
namespace ui {
class ComboBox;
class FlatButton;
class ImNumber;
class ImText;
class PictureBox;
class Spread;
}  // namespace ui

class frmGTFrameHaiti : public QWidget, public shell::IfrmGTFrameHaiti {
 public:
  // Shape kinds of SetData.
  static constexpr int16_t kNorikata = 0;  // slip at the shoulder
  static constexpr int16_t kEnko = 1;      // circular surface slip

  explicit frmGTFrameHaiti(QWidget* parent = nullptr);

  void SetData(CDataGTFHaiti& vData, int16_t shapeKind, CDataGTFHoukaiInf& houkaiInf,
               const MLength& wakuHaba) override;
  void GetData(CDataGTFHaiti& vData) override;

  // The page's copies; the slip and the frame width are only read.
  CDataGTFHaiti DataGTFHaiti;
  CDataGTFHoukaiInf DataHoukai;
  MLength WakuHaba;
  int16_t KeijyouType = kEnko;

  ui::OptionButton* OptOnePatern;
  ui::OptionButton* OptTrialPatern;
  ui::FlatButton* CmdKaisetu;
  QWidget* FrameBody;  // holds the spacing frames and the picture at their places
  QGroupBox* FrameYokoSpan;
  ui::ImNumber* imNTateSpan;
  QGroupBox* Frame1Patern;
  ui::OptionArray OptSpanType;  // 0 "一定間隔", 1 "任意の間隔"
  QWidget* FrameTateSpan;
  ui::ImNumber* imNYokoSpan;
  std::array<QLabel*, 3> LblYokoHonsuu{};
  ui::ImNumber* imNYokoHonsuu;
  ui::Spread* SpdSpan;
  QGroupBox* FrameTrialPatern;
  std::array<ui::ImNumber*, 3> imNTateTrial{};  // start, end, pitch
  std::array<ui::ImNumber*, 3> imNYokoTrial{};
  ui::PictureBox* PicWaku;
  QGroupBox* FrameHasuu;
  ui::ComboBox* CmbHasuuNy;
  QLabel* LblHasuuNx;
  ui::ComboBox* CmbHasuuNx;
  QPushButton* CmdNyKaisetu;
  QPushButton* CmdNxKaisetu;
  QGroupBox* FrameKekkaNxNy;
  ui::ImText* imTNy;
  ui::ImText* imTNx;

  void OptOnePatern_Click();
  void OptTrialPatern_Click();
  void OptSpanType_Click(int index);
  void CmbHasuuNy_Click();
  void CmbHasuuNx_Click();
  void imNTateSpan_LostFocus();
  void imNYokoSpan_LostFocus();
  void imNYokoHonsuu_LostFocus();
  void imNTateTrial_LostFocus(int index);
  void imNYokoTrial_LostFocus(int index);
  void SpdSpan_Change(int col, int row);
  void SpdSpan_LeaveCell(int col, int row);
  void SpdSpan_KeyDown(int16_t& keyCode);
  void CmdNyKaisetu_Click();
  void CmdNxKaisetu_Click();
  void CmdKaisetu_Click();

 private:
  void FillControls();
  void ApplyPatern(int16_t patern);
  void ApplyShape();
  void BuildSpanRows();
  void GetSpreadSpan();
  void ShowNy();
  void ShowNx();
  void PlaceFrames();
  void OnDelete(ui::ImNumber& box, int16_t keyCode, void (frmGTFrameHaiti::*store)());

  int frame1Height_ = 0;  // of the shoulder slip, with the spacing grid
};

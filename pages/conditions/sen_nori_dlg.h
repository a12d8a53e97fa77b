// "工法の選択": the construction method, the design method and the design
// case of the document, chosen in three narrowing steps (method, study-method
// group, collapse shape), with a picture per shape and the texts of the case
// and the method.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/ui/option_button.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace ui {
class FlatButton;
class Label;
class PictureBox;
class ShapeLabel;
}  // namespace ui

class SenNoriDlg : public QDialog {
 public:
  explicit SenNoriDlg(QWidget* parent = nullptr);

  // Opens on the three values at the main window's top + 800 and left + 200
  // twips; after OK writes the chosen case, method and design method back.
  // -1 for OK, 0 when cancelled.
  int16_t ShowForm(int16_t& frameType, int16_t& wakuSyousa, int16_t& senNori, float top, float left);

  // Fills the dialog from the three values, as when it is opened; ShowForm
  // calls it (tests and the snapshot tool too, to look at it unshown).
  void Form_Load(int16_t frameType, int16_t wakuSyousa, int16_t senNori);

  // The state the dialog keeps while it is open.
  int16_t Result() const { return result_; }
  int16_t Method() const { return method_; }
  int16_t SyousaType() const { return syousa_; }
  int16_t Group() const { return group_; }
  int16_t Shape() const { return shape_; }
  // The case the current selection designates.
  int16_t DesignatedCase() const;
  bool PictureFaded(int shape) const { return faded_[static_cast<std::size_t>(shape)]; }

  // Heading looks: style 2 is the chosen group's block, framed.
  static constexpr int kStyleChosen = 2;
  static constexpr int kStyleOther = 1;
  static int HeadingStyle(const ui::ShapeLabel& heading);

  // Controls by their design names.
  QGroupBox* FrameKouhou;
  ui::OptionArray OptFrameType;                 // 0..5
  std::array<ui::ShapeLabel*, 4> LblKouhouTitle{};  // fixed headings of the methods
  ui::FlatButton* CmbKouhou;
  QLabel* LblTokutyou;

  QGroupBox* FrameKentou;
  std::array<QWidget*, 3> FrameType{};
  ui::OptionArray OptKentou;       // 0..9, methods 0 and 4
  ui::OptionArray OptKentouKani;   // 0, 1, 3, 4, 6: methods 1, 2, 5
  std::array<ui::ShapeLabel*, 4> LblKentouTitle{};      // headings of FrameType(0)
  std::array<ui::ShapeLabel*, 3> LblKentouKaniTitle{};  // headings of FrameType(1)
  std::array<ui::FlatButton*, 4> CmdKaisetu{};
  ui::PictureBox* PicGTFrame;

  QGroupBox* FrameCalcType;
  ui::OptionArray OptSyousaType;  // 0 limit-state design, 1 allowable-stress design
  ui::FlatButton* Command2;
  QWidget* FrameEasyshelfLink;
  ui::Label* LblLink;
  QWidget* FrameRTComment;

  QGroupBox* FrameTikei;
  ui::OptionArray OptTikei;  // 0..3
  std::array<ui::PictureBox*, 4> PicImage{};
  QLabel* LblTitle;
  QLabel* LblKinou;
  QLabel* LblGenba;

  ui::CheckBox* CheckKidou;
  QPushButton* CommandOK;
  QPushButton* CommandCancel;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildKouhouFrame();
  void BuildKentouFrame();
  void BuildGroupBlocks(QWidget& frame, const std::vector<int>& groups, ui::OptionArray& options, const char* name,
                        ui::ShapeLabel** headings, int blocks, int firstKaisetu);
  void BuildCalcTypeFrame();
  void BuildTikeiFrame();

  void OptFrameType_Click(int index);
  void OptKentou_Click(int index);
  void OptTikei_Click(int index);
  void OptSyousaType_Click(int index);
  void PicImage_Click(int index);
  void CmdKaisetu_Click(int index);
  void CmbKouhou_Click();
  void Command2_Click();
  void LblLink_Click();
  void CommandOK_Click();
  void CommandCancel_Click();

  void RefreshSelection();
  void ShowShapeChoices();
  void ShowCaseTexts();
  void ShowMethodGroups();
  void SelectShape(int16_t shape);
  void EnableKentouOptions();
  void EnableKentouKaniOptions();
  void SelectGroupOption();
  void SelectSyousaType();
  void ShowFeatureText();
  void EnableSankouKentou();
  void EnableGenkaiOption();
  void ColourGroupLabels();
  void GroupClick(int16_t group);
  void DrawPicture(int shape, bool faded);
  // Asks, then opens a page of the technical information.
  void OpenTechInfo(const char* question, const char* relativePath);

  int16_t result_ = 0;
  bool loading_ = false;
  int16_t case_ = 0;
  int16_t method_ = 0;
  int16_t syousa_ = 0;
  int16_t group_ = 0;
  int16_t shape_ = 0;
  std::array<QPixmap, 4> pictures_{};
  std::array<bool, 4> faded_{};
};

namespace SenNori {
// Installs the dialog as the main window's selection dialog.
void InstallSelectionDialog();
}  // namespace SenNori

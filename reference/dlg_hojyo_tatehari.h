// The vertical-layout input aids: from the slope length, a count, a spacing
// and the overhangs they derive the column of vertical frame members
// (DlgHojyoTatehari), of rock bolts (DlgHojyoTatehariRock) or of anchors
// (DlgHojyoTatehariAnchor), check it on OK and hand it back to the page.
// One dialog serves all three; a variant table holds what differs.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>

#include "platform/ui/option_button.h"

class QLabel;
class QGroupBox;
class QPushButton;

namespace ui {
class ImText;
class PictureBox;
}  // namespace ui

struct TatehariVariant;

class DlgHojyoTatehariAid : public QDialog {
 public:
  inline static constexpr double kUnsetCount = -32768;

  // Shows the dialog modally over the owner (the main window when none is
  // given); -1 after a passing OK, else 0. Every opening starts at 0.
  int16_t Show(QWidget* owner = nullptr);

  int16_t bOKCancel = 0;
  double SpanY = kUnsetCount;  // whole number
  double Pitch;                // m
  double HariUp;               // m
  double HariDown;             // m

  ui::ImText* imLDash;
  ui::ImText* imSpanY;
  ui::ImText* imPitch;
  ui::ImText* imHariUp;
  ui::ImText* imHariDown;
  ui::ImText* imTotalLy;
  QLabel* LabelLDash;
  QLabel* LabelSetumei;
  QLabel* LabelSetumei2;
  QGroupBox* FrameHariUp;
  QGroupBox* FrameHariDown;
  ui::PictureBox* PictureHariUp;
  ui::PictureBox* PictureHariDown;
  QPushButton* CommandUp;
  QPushButton* CommandDown;
  ui::OptionArray OptionTateHari;
  ui::PictureBox* Image1;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

  int16_t LayoutType() const { return type_; }
  double TotalLength() const { return total_; }

 protected:
  DlgHojyoTatehariAid(const TatehariVariant& variant, QWidget* parent);
  // vbx in mm; senHaiti only for the rock-bolt and anchor variants.
  void Load(int16_t vKataSyori, double vLDash, double vTotalL, double vbx, int16_t vSpanY, double vPitch,
            double vHariUp, double vHariDown, int16_t vWakuUp, int16_t vWakuDown, int16_t senHaiti);

  void reject() override;

 private:
  void OptionTateHari_Click(int index);
  void CommandUp_Click();
  void CommandDown_Click();
  void cmdOK_Click();
  void imSpanY_LostFocus();
  void imPitch_LostFocus();
  void imHariUp_LostFocus();
  void imHariDown_LostFocus();

  double Covered() const;
  void Derive(bool upper);
  void CalcTotal();
  void SetColors();
  void SetPicture();
  bool Refuse(const std::string& message, bool information);
  std::string LengthName() const;

  const TatehariVariant& variant_;
  int16_t kataSyori_ = 0;
  double slopeLength_;
  double total_;
  double b_;
  int16_t type_ = 0;
  int16_t wakuUp_ = 0;
  int16_t wakuDown_ = 0;
  double minUp_ = 0;
  double minDown_ = 0;
  float minCount_ = 1;
};

class DlgHojyoTatehari : public DlgHojyoTatehariAid {
 public:
  explicit DlgHojyoTatehari(QWidget* parent = nullptr);
  void SetData(int16_t& vKataSyori, double& vLDash, double& vTotalL, double& vbx, int16_t& vSpanY, double& vPitch,
               double& vHariUp, double& vHariDown, int16_t& vWakuUp, int16_t& vWakuDown);
};

class DlgHojyoTatehariRock : public DlgHojyoTatehariAid {
 public:
  explicit DlgHojyoTatehariRock(QWidget* parent = nullptr);
  void SetData(int16_t& vKataSyori, double& vLDash, double& vTotalL, double& vbx, int16_t& vSpanY, double& vPitch,
               double& vHariUp, double& vHariDown, int16_t& vWakuUp, int16_t& vWakuDown, int16_t& senHaiti);
};

class DlgHojyoTatehariAnchor : public DlgHojyoTatehariAid {
 public:
  explicit DlgHojyoTatehariAnchor(QWidget* parent = nullptr);
  void SetData(int16_t& vKataSyori, double& vLDash, double& vTotalL, double& vbx, int16_t& vSpanY, double& vPitch,
               double& vHariUp, double& vHariDown, int16_t& vWakuUp, int16_t& vWakuDown, int16_t& senHaiti);
};

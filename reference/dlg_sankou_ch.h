// "C = h の代入": the largest vertical layer thickness h of the case's
// collapse, offered as the cohesion C.
#pragma once

#include <QDialog>
#include <cstdint>

class QGroupBox;
class QLabel;
class QPushButton;
namespace ui {
class ImText;
class PictureBox;
}  // namespace ui

class DlgSankouCh : public QDialog {
 public:
  explicit DlgSankouCh(QWidget* parent = nullptr);

  // The case number and h in m (no-value when the terrain is incomplete).
  void SetData(int16_t senCh, double Ch);
  // Modal over the owner given at construction; -1 after OK, else 0.
  int16_t Show();
  double GetData() const { return ch_; }

  // The page's call: -1 with h in c after OK, else 0 with c untouched.
  static int16_t Select(QWidget* owner, int16_t senCh, double Ch, double& c);

  static int FigureOf(int16_t senCh);
  inline static constexpr const char* kImageList = "DlgSankouCh/ImageList1";

  int16_t bOKCancel = 0;

  QGroupBox* FrameCh;
  ui::ImText* imCh;
  QLabel* LabelCh;
  QLabel* LabelUnit;
  QLabel* LabelErr;
  ui::PictureBox* PicSyadan;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

 protected:
  void reject() override;

 private:
  double ch_;
};

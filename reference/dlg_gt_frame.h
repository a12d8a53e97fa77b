// "GTフレーム枠断面": the GT-frame sections of "IniWaku.ini" (GTFrameKikaku)
// with a drawing of the section; the GT-frame frame page picks b, h and A.
#pragma once

#include "core/common/mlength.h"
#include "reference/gt_catalogue_dialog.h"

namespace ui {
class PictureBox;
}

class DlgGTFrame : public GTCatalogueDialog {
 public:
  explicit DlgGTFrame(QWidget* parent = nullptr);

  // -1 after OK; in select mode b, h (lengths, unset for an empty cell) and
  // a (m2, -1e308 when empty) get the chosen row, written only after OK.
  int16_t ShowForm(int16_t Change, MLength& b, MLength& h, double& a);
  // The GT-frame frame page's call (select mode).
  static int16_t Select(QWidget* owner, MLength& b, MLength& h, double& a);
  using GTCatalogueDialog::Load;

  ui::Spread*& SprdWaku = vaSpread1;
  ui::PictureBox* PicWaku;

 protected:
  void ReadCatalogue() override;
  void Fill() override;
  void Gather() override;
  bool WriteCatalogue() override;
  std::string_view FileName() const override;
  void TakeRow(int row) override;
  void CellChanged(int col, int row) override;

 private:
  MLength b_, h_;
  double a_ = kNoValue;
};

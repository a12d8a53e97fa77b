// "植生基材の吹付厚": the spraying thicknesses of the vegetation base in
// "IniFukitukeAtu.ini" (FukitukeAtuKikaku), in cm beside m; the GT-frame
// coefficients page picks one.
#pragma once

#include "core/common/mlength.h"
#include "reference/gt_catalogue_dialog.h"

class DlgFukitukeAtu : public GTCatalogueDialog {
 public:
  explicit DlgFukitukeAtu(QWidget* parent = nullptr);

  // -1 after OK; in select mode FukitukeAtu becomes a new length of the
  // chosen thickness (unset for an empty cell), only after OK.
  int16_t ShowForm(int16_t Change, MLength& FukitukeAtu);
  // The GT-frame coefficients page's call (select mode).
  static int16_t Select(QWidget* owner, MLength& FukitukeAtu);
  using GTCatalogueDialog::Load;

  ui::Spread*& SprdAtu = vaSpread1;

 protected:
  void ReadCatalogue() override;
  void Fill() override;
  void Gather() override;
  bool WriteCatalogue() override;
  std::string_view FileName() const override;
  void TakeRow(int row) override;
  void CellChanged(int col, int row) override;
  void Deleted() override;
  void Loaded() override;

 private:
  void ShowCm(int row);
  MLength chosen_;
};

// "ジオグリッド（GTフォーム）": the geogrids of "IniGTFormGeoGrid.ini"
// (GTFormGridKikaku) with a drawing of the mesh; the GT-frame frame page
// picks the kind, the member width and the strength.
#pragma once

#include <string>

#include "core/common/no_value.h"
#include "reference/gt_catalogue_dialog.h"

namespace ui {
class PictureBox;
}

class DlgGTFormGrid : public GTCatalogueDialog {
 public:
  explicit DlgGTFormGrid(QWidget* parent = nullptr);

  // -1 after OK; in select mode the chosen row's kind, bGT (m) and TGT
  // (kN/m), an empty or zero number giving -1e308; written only after OK.
  int16_t ShowForm(int16_t Change, std::string& GTFromName, double& GTHaba, double& GTKyoudo);
  // The GT-frame frame page's call (select mode).
  static int16_t Select(QWidget* owner, std::string& GTFromName, double& GTHaba, double& GTKyoudo);
  using GTCatalogueDialog::Load;

  ui::Spread*& SprdGrid = vaSpread1;
  ui::PictureBox* PicGrid;

 protected:
  void ReadCatalogue() override;
  void Fill() override;
  void Gather() override;
  bool WriteCatalogue() override;
  std::string_view FileName() const override;
  void TakeRow(int row) override;
  void CellChanged(int col, int row) override;

 private:
  std::string name_;
  double haba_ = kNoValue, kyoudo_ = kNoValue;
};

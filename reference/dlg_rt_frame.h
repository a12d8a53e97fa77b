// "RTフレーム規格": the maker-specified RT-frame sections of the program's
// catalogue (DefaultRTFrameList), read only, with a drawing of the section.
#pragma once

#include "core/catalogue/data_rtframe_list.h"
#include "core/catalogue/data_sd_list.h"
#include "reference/catalogue_view.h"

class DlgRTFrame : public CatalogueView {
 public:
  explicit DlgRTFrame(QWidget* parent = nullptr);

  // Fills the grid from the catalogue lists; an index outside the bar table
  // or the grade list shows as an empty cell.
  void Load(const CDataRTFrameList& sections, const CDataSDList& grades);

  ui::Spread*& SprdRTFrame = vaSpread1;
};

// "ソイルクリート規格": the association's soil-crete frame sizes, view only.
#pragma once

#include "reference/catalogue_view.h"

class DlgSoilCrete : public CatalogueView {
 public:
  explicit DlgSoilCrete(QWidget* parent = nullptr);
  ui::Spread*& SprdSoilCrete = vaSpread1;
};

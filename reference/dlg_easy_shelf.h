// "イージーシェルフ規格": the easy-shelf frame sizes with their spans and
// main bars, view only.
#pragma once

#include "reference/catalogue_view.h"

class DlgEasyShelf : public CatalogueView {
 public:
  explicit DlgEasyShelf(QWidget* parent = nullptr);
  ui::Spread*& SprdEasyShelf = vaSpread1;
};

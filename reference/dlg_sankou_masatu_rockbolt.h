// "ロックボルトの極限周面摩擦抵抗": the ultimate skin friction of rock
// bolts by ground type (SankouMasatuRockbolt). Select mode hands back the
// row; the clay row holds no value and cannot be chosen.
#pragma once

#include <cstdint>

#include "reference/dlg_sankou_base.h"

class DlgSankouMasatuRockbolt : public DlgSankouBase {
 public:
  explicit DlgSankouMasatuRockbolt(QWidget* parent = nullptr);

  // Loads the dialog in a mode (-1 edit).
  void SetSankouMode(int16_t mode);

  // The page's call: -1 with the chosen row (an index into
  // SankouMasatuRockbolt) after OK, else 0.
  static int16_t Select(QWidget* owner, int16_t& selectNo);

  int16_t selectNo = 0;  // row - 1

 protected:
  bool AcceptOK() override;
};

// "グラウンドアンカーの極限周面摩擦抵抗": the lower and upper ultimate skin
// friction of ground anchors by ground type (SankouMasatuAnchor). Select
// mode hands back one value cell; the clay row and the "～" column cannot be
// chosen.
#pragma once

#include <cstdint>

#include "reference/dlg_sankou_base.h"

class DlgSankouMasatuAnchor : public DlgSankouBase {
 public:
  explicit DlgSankouMasatuAnchor(QWidget* parent = nullptr);

  void SetSankouMode(int16_t mode);

  // The page's call: -1 with SankouMasatuAnchor[SelectRow][SelectCol]
  // chosen after OK, else 0.
  static int16_t Select(QWidget* owner, int16_t& selectRow, int16_t& selectCol);

  int16_t SelectRow = 0;  // row - 1
  int16_t SelectCol = 0;  // 0 the lower value, 1 the upper

 protected:
  bool AcceptOK() override;
};

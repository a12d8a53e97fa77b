// "台形フレーム規格": the trapezoid-frame standard section, a drawing beside
// a table of top and bottom widths, height and effective depth. The table
// is the user's own notepad: it is bound to no data and OK only closes.
#pragma once

#include <cstdint>

#include "reference/dlg_sankou_base.h"

namespace ui {
class PictureBox;
}

class DlgDaikeiFrame : public DlgSankouBase {
 public:
  inline static constexpr int kRows = 6;

  explicit DlgDaikeiFrame(QWidget* parent = nullptr);

  // Loads (Change -1 edit, else select) and shows the dialog; -1 after OK.
  int16_t ShowForm(int16_t Change);
  void Load(int16_t Change);
  // The trapezoid-frame page's call: the table to look at; -1 after "代入".
  static int16_t Select(QWidget* owner);

  ui::Spread*& SprdDaikei = vaSpread1;
  ui::PictureBox* PicDaikei;

 protected:
  bool AcceptOK() override { return true; }
};

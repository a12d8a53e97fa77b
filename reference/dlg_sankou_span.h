// "標準枠スパン": the eleven standard frames of the reference study
// (SankouSpan): spans, section and main bars. Select mode hands back the
// chosen frame's row.
#pragma once

#include <cstdint>

#include "reference/dlg_sankou_base.h"

class DlgSankouSpan : public DlgSankouBase {
 public:
  explicit DlgSankouSpan(QWidget* parent = nullptr);

  // Loads the dialog in a mode (-1 edit).
  void SetSankouMode(int16_t Mode);
  // The bar-size list of column 6 from the present bar names.
  void SetTekkinCombo();

  // The result page's call: -1 with the chosen frame (an index into
  // SankouSpan) after OK, else 0 with selectNo untouched.
  static int16_t Select(QWidget* owner, int16_t& selectNo);

  int16_t selectNo = 0;  // row - 1

  ui::Spread* ssSpan;

 protected:
  bool AcceptOK() override;
};

// "標準枠断面": the ten standard frame sections with their bar and stirrup
// rules (SankouDanmen) and the three detailing limits (SankouDanmenJouken).
// Select mode hands back the chosen section's row.
#pragma once

#include <QPushButton>
#include <cstdint>

#include "reference/dlg_sankou_base.h"

namespace ui {
class ImText;
}

class DlgSankouDanmen : public DlgSankouBase {
 public:
  explicit DlgSankouDanmen(QWidget* parent = nullptr);

  // Loads the dialog in a mode (-1 edit).
  void SetSankouMode(int16_t SankouMode);
  // Loads and shows it; slctNo gets the chosen row (0-based); -1 after OK.
  int16_t ShowForm(int16_t SankouMode, int16_t& slctNo);

  // The pages' call: -1 with the chosen section (an index into
  // SankouDanmen) after OK, else 0 with slctNo untouched.
  static int16_t Select(QWidget* owner, int16_t& slctNo);

  int16_t selectNo = 0;

  ui::Spread* SprdDanmenList;
  ui::ImText* imTMinAki;
  ui::ImText* imTMinKaburi;
  ui::ImText* imTMarume;
  QPushButton* CmdHonsuu;
  QPushButton* CmdKaburi;
  QPushButton* CmdStirrup;

 protected:
  bool AcceptOK() override;

 private:
  void imTMinAki_LostFocus();
  void imTMinKaburi_LostFocus();
  void imTMarume_LostFocus();
  void SprdDanmenList_KeyDown(int16_t& keyCode);
};

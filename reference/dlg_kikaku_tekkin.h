// "異形鉄筋の規格": the twelve deformed reinforcing bars (KikakuTekkin). Edit
// mode rewrites the table from the cells as they are shown; select mode
// hands back the chosen bar's row.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "reference/dlg_sankou_base.h"

class DlgKikakuTekkin : public DlgSankouBase {
 public:
  explicit DlgKikakuTekkin(QWidget* parent = nullptr);

  // Loads the dialog in a mode (-1 edit, any other value select).
  void SetSankouMode(int16_t SankouMode);

  // The pages' call: -1 with the chosen bar (a row of KikakuTekkin) after
  // OK, else 0 with slctNo untouched.
  static int16_t Select(QWidget* owner, int16_t& slctNo);

  // The display of a column's value (2 to 5): unit mass and area keep the
  // decimal point of a column in line with trailing blanks.
  static QString DisplayText(int col, double value);

  int16_t selectNo = 0;
  ui::Spread*& ssTekkin = vaSpread1;

 protected:
  bool CheckLeftCell(int col, int row) override;
  bool AcceptOK() override;

 private:
  void ssTekkin_KeyDown(int16_t& keyCode);
  // The texts of columns 2 to 5 as last accepted, by row.
  std::array<std::array<QString, 4>, 12> kept_;
};

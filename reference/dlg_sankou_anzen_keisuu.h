// "安全係数": the partial safety factors of the limit-state design in four
// sets (SankouAnzenKeisuu[1..4]). Set 1 holds the guideline's values and is
// never changed here; sets 2 to 4 are the user's. Edit mode writes the user
// sets back on OK; select mode hands the factors of the set shown back.
#pragma once

#include <array>
#include <cstdint>

#include "core/reference/reference_tables.h"
#include "reference/dlg_sankou_base.h"

class QLabel;
namespace ui {
class ComboBox;
}

class DlgSankouAnzenKeisuu : public DlgSankouBase {
 public:
  explicit DlgSankouAnzenKeisuu(QWidget* parent = nullptr);

  // IsEdit -1 edit, else select. -1 after OK, else 0. After OK in select
  // mode factors holds the chosen set's values; otherwise it comes back as
  // it went in.
  int16_t ShowForm(int16_t IsEdit, AnzenKeisuuRec& factors);

  // The page's call, with factors filled from set 1 by the caller.
  static int16_t Select(QWidget* owner, AnzenKeisuuRec& factors);

  // The cell of each of the 14 factors (data column, row), in field order.
  struct FieldCell {
    int col, row;
    const char* name;  // in the input-check message
  };
  static const std::array<FieldCell, 14> kFields;
  static double& Field(AnzenKeisuuRec& rec, int field);

  ui::Spread* SprdAnzenKeisuu;
  QLabel* Label1;
  ui::ComboBox* CmbSelect;
  QPushButton* CmdClose;  // キャンセル

 protected:
  bool CheckLeftCell(int col, int row) override;
  bool AcceptOK() override;

 private:
  void CmbSelect_Click();
  void ShowSet(const AnzenKeisuuRec& rec);
  void StoreGrid(int set);
  int FieldAt(int col, int row) const;

  std::array<AnzenKeisuuRec, kAnzenKeisuuCount> work_{};  // sets 1 to 4 at 0 to 3
  int shown_ = 0;
  AnzenKeisuuRec factors_{};
};

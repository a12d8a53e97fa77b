// The read-only guide to rock-drilling machines: a machine table with the
// features of each machine, and three figures of other sources. OK on the
// table hands back the machine's standard drilling diameter.
#pragma once

#include <QPushButton>
#include <array>
#include <cstdint>

#include "reference/dlg_sankou_base.h"

class QLabel;
class QPlainTextEdit;
namespace ui {
class ComboBox;
class PictureBox;
}  // namespace ui

class DlgSankouRockSakkou : public DlgSankouBase {
 public:
  explicit DlgSankouRockSakkou(QWidget* parent = nullptr);

  // Fills the guide: the machine table shown, row 1 entered.
  void Load();
  // Loads and shows it; da gets the chosen diameter (mm); -1 after OK.
  int16_t ShowForm(int16_t& da);

  // The rock-bolt page's call: -1 with the diameter after OK, else 0 with
  // da untouched.
  static int16_t Select(QWidget* owner, int16_t& da);

  // The standard diameter of a "標準" text: the number before "～".
  static int16_t StandardDiameter(const QString& text);

  int16_t Sakkoukei = 0;  // the chosen diameter, mm

  ui::ComboBox* ComboSakkou;
  QWidget* machinePage;
  ui::Spread* ssRockSakkou;
  QPlainTextEdit* Text1;  // the features of the row entered
  std::array<ui::PictureBox*, 3> Picture;
  QLabel* Lblda;
  QPushButton* CommandOK;

 protected:
  bool AcceptOK() override;
  void vaSpread1_LeaveCell(int col, int row, int newCol, int newRow, bool& cancel) override;

 private:
  void ComboSakkou_Click();
  void ShowFeatures(int row);
};

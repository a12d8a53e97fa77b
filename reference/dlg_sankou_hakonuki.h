// "箱抜き径": the box-out pipe sizes of three pipe kinds (SankouHakonuki).
// Select mode hands back an outer diameter; under an RT frame (RT index
// 2 to 4, the section's RT-frame type + 1) the larger pipes are grey and
// cannot be chosen.
#pragma once

#include <QPushButton>
#include <QString>
#include <array>
#include <cstdint>

#include "core/reference/reference_tables.h"
#include "reference/dlg_sankou_base.h"

class QLabel;
namespace ui {
class ComboBox;
}

class DlgSankouHakonuki : public DlgSankouBase {
 public:
  explicit DlgSankouHakonuki(QWidget* parent = nullptr);

  // Loads the dialog in a mode (-1 edit) for an RT index (0 outside the RT
  // frame).
  void SetSankouMode(int16_t Mode, int16_t RTIndex);
  // Loads and shows it; Hakonuki gets the chosen outer diameter (-32768 for
  // none); -1 after OK.
  int16_t ShowForm(int16_t Mode, int16_t& Hakonuki, int16_t RTIndex);

  // The pages' call: -1 with the chosen outer diameter after OK, else 0
  // with Hakonuki untouched.
  static int16_t Select(QWidget* owner, int16_t& Hakonuki, int16_t RTIndex);

  // The largest usable nominal size of a kind under an RT index; 0 when the
  // index allows none (1 or above 4), -1 when it limits nothing (below 1).
  static int LargestUsable(int RTIndex, int kind);

  inline static constexpr const char* kGreyRefused =
      "RTフレームでは箱抜きに制限があります。グレー表示の項目は選択できません。";

  int16_t HakonukiKei = kNoValueInt16;  // the chosen outer diameter
  int16_t RTIndex = 0;

  ui::Spread* ssHakonuki;
  ui::ComboBox* CmbTypeHakonuki;
  QLabel* LblRTFrame;
  QPushButton* CmdRTFrame;

 protected:
  bool AcceptOK() override;
  bool CheckLeftCell(int col, int row) override;

 private:
  void CmbTypeHakonuki_Click();
  void ShowKind();

  int shownKind_ = 0;

  // [row][kind][column]: the texts of the last accepted values.
  std::array<std::array<std::array<QString, 3>, kHakonukiGroupCount>, kHakonukiRowCount> kept_;
  bool loading_ = false;  // the list filled by the load, not chosen
};

// "設計基準強度": the design strength and allowable stresses of the
// allowable-stress member design, and the two formulas of its shear check.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "core/data/data_kyodo.h"
#include "platform/ui/option_button.h"
#include "shell/page_contract.h"

class QGroupBox;
namespace ui {
class FractionLabel;
class Spread;
}  // namespace ui

class frmKyodo : public QWidget, public shell::IfrmKyodo {
 public:
  explicit frmKyodo(QWidget* parent = nullptr);

  void SetData(CDataKyodo& DataKyodo) override;
  void GetData(CDataKyodo& DataKyodo) override;
  int16_t CheckData() override;

  // The allowable-stress table picked from: -1 with the literature and row
  // chosen after OK, else 0.
  std::function<int16_t(QWidget* owner, int16_t& selectBunken, int16_t& selectNo)> pickOuryoku;

  ui::Spread* ssOuryoku;
  QGroupBox* Frame1;
  QGroupBox* Frame2;
  ui::OptionArray senSendanOuryoku;
  ui::OptionArray senSendanStarrap;
  ui::FractionLabel* LabelStarrap;   // τca・b・d・j over 2
  ui::FractionLabel* LabelStarrap1;  // τca・b・d over 2

  CDataKyodo DataKyodo;  // the page's copy

 private:
  void ssOuryoku_Change(int col, int row);
  void ssOuryoku_ButtonClicked(int col, int row);
  void senSendanOuryoku_Click(int index);
  void senSendanStarrap_Click(int index);
  void FillGrid();
  std::array<double*, 5> Values();
};

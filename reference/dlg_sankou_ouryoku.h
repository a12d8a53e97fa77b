// "設計基準強度および許容応力度": the design strength and allowable stresses
// of the frame concrete and the reinforcement in four literature sets
// (SankouOuryoku[set][row], named by SankouOuryokuName). Edits of every set
// are kept until OK; choosing a set again shows it as stored.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <string>

#include "core/reference/reference_tables.h"
#include "reference/dlg_sankou_base.h"

class QLabel;
namespace ui {
class ComboBox;
class NperMM2UnitLabel;
}  // namespace ui

class DlgSankouOuryoku : public DlgSankouBase {
 public:
  explicit DlgSankouOuryoku(QWidget* parent = nullptr);

  void SetSankouMode(int16_t mode);

  // The page's call: -1 with SankouOuryoku[selectBunken][selectNo] chosen
  // after OK, else 0.
  static int16_t Select(QWidget* owner, int16_t& selectBunken, int16_t& selectNo);

  int16_t selectNo = 0;      // row - 1
  int16_t selectBunken = 0;  // the literature set

  ui::Spread* ssOuryoku;
  QLabel* Label1;  // "文献"
  ui::ComboBox* ComboBunken;
  QPushButton* CommandBunken;  // "変更"
  QLabel* Label2;              // "単位"
  ui::NperMM2UnitLabel* UnitLabel1;

 protected:
  bool CheckLeftCell(int col, int row) override;
  bool AcceptOK() override;
  void CancelEdits() override;

 private:
  static constexpr int kCols = 6;  // five values and the remark
  void ComboBunken_Click();
  void CommandBunken_Click();
  void FillList();
  void KeepSet(int set);

  // [set][row][col - 1]: the values in their displays, then the remark.
  std::array<std::array<std::array<QString, kCols>, kOuryokuRowCount>, kOuryokuSetCount> kept_;
  std::array<std::string, kOuryokuSetCount> names_;  // as loaded, for キャンセル
  int shown_ = -1;                                   // the set in the grid
};

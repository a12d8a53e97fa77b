// "ロックボルト材": the rock-bolt bars (the first ten entries of
// KikakuRockbolt), each with its size in general and in corrosive ground.
// Select mode hands back the chosen bar's name, ds and As, from the
// corrosion columns while "腐食しろを考慮する" is ticked.
#pragma once

#include <QCheckBox>
#include <cstdint>
#include <string>

#include "core/common/no_value.h"
#include "reference/dlg_sankou_base.h"

class DlgKikakuRockbolt : public DlgSankouBase {
 public:
  inline static constexpr int kRows = 10;

  explicit DlgKikakuRockbolt(QWidget* parent = nullptr);

  // Loads and shows the dialog (EditMode -1 edit); the chosen name, ds (mm)
  // and As (cm2) go to kei, ds and Menseki (an empty cell gives the
  // no-value). -1 after OK, else 0.
  int16_t ShowForm(int16_t EditMode, std::string& kei, double& ds, double& Menseki);

  // The pages' call: -1 with the chosen bar after OK, else 0 with the
  // arguments untouched.
  static int16_t Select(QWidget* owner, std::string& kei, double& ds, double& Menseki);

  ui::Spread*& ssRockbolt = vaSpread1;
  QCheckBox* ChkFusyoku;

 protected:
  void vaSpread1_LeaveCell(int col, int row, int newCol, int newRow, bool& cancel) override;
  bool CheckLeftCell(int col, int row) override;
  bool AcceptOK() override;

 private:
  void Load(int16_t mode);
  void ChkFusyoku_Click();

  std::string kei_;
  double ds_ = kNoValue;
  double menseki_ = kNoValue;
};

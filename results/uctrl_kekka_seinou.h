// The limit-state member results: twelve trial lines of the shown
// direction with their checks and judgements, the design actions of the
// direction, the chosen lines of both directions, and the one-line
// recalculation after a change of bar or count.
#pragma once

#include <QString>

#include "results/uctrl_kekka_base.h"

class CDataKekkaLineSeinou;
class QPushButton;
namespace ui {
class FlatButton;
}

class UCtrlKekkaSeinou : public UCtrlKekkaBase {
 public:
  static constexpr int kCols = 13;
  static constexpr int kLimitRow = 13;  // the limits of the checks

  explicit UCtrlKekkaSeinou(QWidget* parent = nullptr);

  // One row of a grid from a line; editedColumn 0 writes the whole row,
  // else the bar and count stay as typed.
  void SetSpreadLine(ui::Spread& grid, int index, const CDataKekkaLineSeinou& line, int editedColumn);

  // A cell edit (a typed value or a combo choice).
  void ssKekka_Change(int col, int row);
  void ssSenKekka_Change(int col, int row);
  void CmdKaisetu_Click();
  // The report buttons, the export, the other-method button and the main
  // window.
  void SetPrintButtonsEnabled(bool enabled);

  ui::Spread* ssMomentSendan;  // design actions of the shown direction
  ui::FlatButton* CmdKaisetu;
  QPushButton* CmdPreview[2];  // printed short, full
  QPushButton* CmdWord[2];     // Word short, full

 protected:
  void SetSpreadKekka() override;
  void SetSpreadSenKekka() override;
  void CopyToChosenLine(bool isYoko, int index) override;
  void RedoDesign() override;
  void SetTekkinCombo() override;
  void OpenOtherMethod() override;
  bool ChosenLinesComplete() const override;
  int16_t ReportDesign() const override { return 0; }
  int16_t CadDesignFlag() const override { return -1; }
  void EnableReportButtons(bool enabled) override { SetPrintButtonsEnabled(enabled); }

 private:
  void SetupGrid(ui::Spread& grid, bool chosen);
  void SetupMomentSendan();
  void SetSpreadMomentSendan();
  void SetLimitRow();
  void RecalcKekkaLine(bool isYoko, CDataKekkaLineSeinou& line);
  // The fewest bars a chosen line may hold.
  int MinimumCount() const;
  QString tekkinNames_;
};

// The allowable-stress member results: twelve trial lines of the shown
// direction with their stresses and judgements, the chosen lines of both
// directions, and the one-line recalculation after a change of bars, count
// or stirrups.
#pragma once

#include <QString>

#include "results/uctrl_kekka_base.h"

class CDataKekkaLine;
class QPushButton;

class UCtrlKekkaOuryoku : public UCtrlKekkaBase {
 public:
  static constexpr int kCols = 12;
  static constexpr int kSummaryAs = 13;    // required area and the moment
  static constexpr int kSummaryKyodo = 14; // allowable stresses and the shear

  explicit UCtrlKekkaOuryoku(QWidget* parent = nullptr);

  // One row of a grid from a line; editedColumn 0 writes the whole row,
  // else the columns an edit of that column leaves as typed stay.
  void SetSpreadLine(ui::Spread& grid, int index, const CDataKekkaLine& line, int editedColumn);

  // A cell edit (a typed value or a combo choice).
  void ssKekka_Change(int col, int row);
  void ssSenKekka_Change(int col, int row);

  // The report buttons, the export and the other-method button (and the
  // main window with them).
  void PrintKekkaButtonEnabled(bool enabled);

  QPushButton* CommandPrintEasy;
  QPushButton* CommandPrintAll;
  QPushButton* CommandPrintEasyWord;
  QPushButton* CommandPrintAllWord;

 protected:
  void SetSpreadKekka() override;
  void SetSpreadSenKekka() override;
  void CopyToChosenLine(bool isYoko, int index) override;
  void RedoDesign() override;
  void SetTekkinCombo() override;
  void OpenOtherMethod() override;
  bool ChosenLinesComplete() const override;
  int16_t ReportDesign() const override { return 1; }
  int16_t CadDesignFlag() const override { return 0; }
  void EnableReportButtons(bool enabled) override { PrintKekkaButtonEnabled(enabled); }

 private:
  void SetupGrid(ui::Spread& grid, bool chosen);
  // Stirrup cells are edited only while the case uses stirrups.
  void SetStirrupCells(ui::Spread& grid, int row, bool editable);
  // Stores the edited cell into the line and recomputes it; false when the
  // edit changed nothing to recompute.
  QString tekkinNames_;
  bool EditLine(ui::Spread& grid, int col, int row, CDataKekkaLine& line, bool isYoko);
};

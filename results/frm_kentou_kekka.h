// "計算結果": the result page of the reference study (case 17). For the two
// standard frames it shows the frame data and, for each studied depth, the
// largest collapse the frame restrains; every edit, bar choice or pick from
// the span table recomputes the pattern at once. One grid and picture per
// collapse kind, only that of the page's kind shown. The page works on its
// own copy of the study, written back by GetData and before each report.
#pragma once

#include <QPushButton>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "core/data/data_kentou.h"
#include "shell/page_contract.h"

namespace ui {
class PictureBox;
class Spread;
}  // namespace ui

class frmKentouKekka : public QWidget, public shell::IfrmKentouKekka {
 public:
  explicit frmKentouKekka(QWidget* parent = nullptr);

  void SetData(CDataKentou& DataKentou) override;
  void GetData(CDataKentou& DataKentou) override;
  int16_t CheckData() override;

  // The fills of the shoulder-collapse grid: the depths and both patterns;
  // one pattern's results (after recomputing it); its frame data.
  void SetSpreadNorikata();
  void SetSpreadNorikataKekka(int16_t pattern);
  void SetSpreadNorikataData(int16_t pattern);
  // The same on the arc grid.
  void SetSpreadEnko();
  void SetSpreadEnkoKekka(int16_t pattern);
  void SetSpreadEnkoData(int16_t pattern);
  // The bar names into the bar cells of both grids.
  void SetTekkinCombo();
  // The filling-thickness cells: editable with a filling, else grey.
  void EnableNakatume();
  // A cell typed in, or a static grey one; both right-aligned.
  static void ChangeCellType(ui::Spread& grid, int col, int row, bool editable);
  // The wait window's cancel: the running reference-study Word report ends.
  void objWaitForm_OnCancelButtonClicked();

  // The span-table pick (-1 after OK, with the chosen row).
  std::function<int16_t(QWidget* owner, int16_t& selectNo)> pickSankouSpan;

  ui::Spread* ssKekkaEnko;
  ui::Spread* ssKekkaNorikata;
  ui::PictureBox* PictureEnko;
  ui::PictureBox* PictureNorikata;
  QPushButton* CommandPrintAll;
  QPushButton* CommandPrintWord;

  CDataKentou DataKentou;  // the page's copy

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool IsEnko() const { return DataKentou.senHoukai != 0; }
  ui::Spread& Shown() const { return IsEnko() ? *ssKekkaEnko : *ssKekkaNorikata; }
  // The pattern a column of the shown grid belongs to, -1 for none.
  int16_t PatternOf(int col) const;
  int DataCol(int16_t pattern) const;
  void Fill();
  void FillKekka(int16_t pattern);

  void Cell_Change(ui::Spread& grid, int col, int row);
  void Combo_SelChange(ui::Spread& grid, int col, int row);
  void Button_Clicked(ui::Spread& grid, int col, int row);
  void CommandSankou_Click(int16_t pattern);
  void CommandPrintAll_Click();
  void CommandPrintWord_Click();
  // The page's copy into the case's study, the document marked modified
  // when that changes it.
  void CopyToCase();
  // Both report buttons on or off.
  void ReportButtonsEnabled(bool enabled);

  CDataKentou* caseKentou_ = nullptr;  // the case's study, from SetData
};

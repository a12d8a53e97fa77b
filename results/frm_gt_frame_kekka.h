// The result page of the GT-frame cases: the conditions, every candidate
// layout with its loads, capacities and judgements, the candidate the
// reports use, and the frame counts of a candidate overwritten and
// recomputed. The page works on its own copy of the case's data, which
// GetData and the report buttons write back.
#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "core/data/data_gtframe.h"
#include "results/web_panel.h"
#include "shell/page_contract.h"

class QPushButton;

namespace ui {
class CheckBox;
class Line;
class PictureBox;
class Spread;
}  // namespace ui

class frmGTFrameKekka : public QWidget, public shell::IfrmGTFrameKekka {
 public:
  static constexpr const char* kNoCandidate = "計算結果を選択してください。";

  explicit frmGTFrameKekka(QWidget* parent = nullptr);

  void SetData(CDataGTFrame& DataGTFrame) override;
  void GetData(CDataGTFrame& DataGTFrame) override;

  // The page's copy (tests read it).
  const CDataGTFrame& Copy() const { return gt_; }
  // Row of the chosen candidate, -32768 none.
  int16_t ChosenRow() const { return chosen_; }
  bool Loading() const { return loading_; }

  void PrintKekkaButtonEnabled(bool enabled);
  void SpdKekkaList_ButtonClicked(int col, int row);
  void SpdKekkaList_Change(int col, int row);
  void CmdPreview_Click(int index);
  void CmdWord_Click(int index);
  // The wait window's cancel: the running Word report ends.
  void CancelPrint();
  void objWaitForm_OnCancelButtonClicked();
  void ChkInternet_Click();

  ui::Spread* SpdJyouken;
  ui::Spread* SpdKekkaList;
  ui::Spread* SpdHantei;
  ui::CheckBox* ChkInternet;
  std::unique_ptr<results::WebPanel> WebBrowser;
  ui::Line* Line1;
  ui::Line* Line2;
  ui::PictureBox* Picture1;
  std::array<QPushButton*, 2> CmdPreview;
  std::array<QPushButton*, 2> CmdWord;

 private:
  void Load();
  void SetSpreadJyouken();
  void SetSpreadKekkaList();
  void FillKekkaList();
  void SetSpreadHantei();
  void SetSelection();
  // The report buttons: the case takes the page's copy; false with a message
  // when there is nothing to report.
  bool Ready();

  CDataGTFrame gt_;
  CDataGTFrame* caseGt_ = nullptr;
  int16_t chosen_ = -32768;
  bool loading_ = false;
  std::unique_ptr<results::WebInfo> web_;
};

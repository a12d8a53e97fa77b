// What the allowable-stress and the limit-state member-result controls
// share: the direction tabs and the view they decide, the chosen grid's row
// labels, the print-target button, the reset and even-count controls, the
// redraw nudge of the chosen grid and the layout around the two grids.
// Each twin sets up the columns of its grids and fills them.
#pragma once

#include <QWidget>
#include <cstdint>
#include <vector>

class CDataKekka;
class CDataKyodo;
class CDataMmtSdr;
class CDataNoriwaku;
class CDataSeinouKeisuu;
class CDataStarrap;
class QPushButton;
class QTimer;

namespace ui {
class CheckBox;
class Label;
class Spread;
class TabStrip;
}  // namespace ui

class UCtrlKekkaBase : public QWidget {
 public:
  static constexpr int kNudgeIntervalMs = 80;
  static constexpr int kNudgeTwips = 25;

  // True on the case page, false inside the comparison window.
  bool IsCmdSyousa = true;
  int32_t myHandle = 0;  // window of the host; owner of the wait window

  // The case's own objects; every edit changes them at once.
  CDataKekka* DataKekka = nullptr;
  CDataNoriwaku* DataNoriwaku = nullptr;
  CDataStarrap* DataStarrap = nullptr;
  CDataMmtSdr* DataMmtSdr = nullptr;
  CDataKyodo* DataKyodo = nullptr;
  CDataSeinouKeisuu* DataSeinouKeisuu = nullptr;

  // Fills the control from the objects (every SetData of the host).
  void ShowForm();
  // The trial grid shows horizontal members.
  bool IsYokoView() const;
  // The result object, with the chosen lines, into kekka (may be itself).
  void CopyResultsTo(CDataKekka& kekka) const;
  // Ticks of the redraw nudge so far (0, 1, 2).
  int NudgeTick() const { return nudgeTick_; }
  bool NudgeRunning() const;

  ui::TabStrip* TabKekka1;  // one section: "縦・横枠"
  ui::TabStrip* TabKekka2;  // separate sections: "縦枠", "横枠"
  ui::TabStrip* TabKekka3;  // case 0: "横枠"
  QWidget* PictureTab;      // the panel of the grids under the tabs
  ui::Label* LabelDanmen;
  ui::Spread* ssKekka;     // trial lines
  ui::Spread* ssSenKekka;  // chosen lines ("印刷対象")
  ui::CheckBox* ChkTekkinEvenNum;
  QPushButton* CommandCalc;
  // Report, Word, drafting and other-method buttons: laid out, hidden
  // until they have their actions.
  QPushButton* CmdPrint;
  QPushButton* CmdWord;
  QPushButton* CmdCad;
  QPushButton* CmdSyousa;
  QTimer* Timer1;

  // Event handlers (public so that tests drive them as the user would).
  void TabKekka2_Click();
  void CommandCalc_Click();
  void ChkTekkinEvenNum_Click();
  void Timer1_Timer();
  // The print target: trial row (1 to 12) into the chosen line of the
  // shown direction.
  void SelectKekkaLine(int col, int row);

 protected:
  explicit UCtrlKekkaBase(QWidget* parent);

  virtual void SetSpreadKekka() = 0;
  virtual void SetSpreadSenKekka() = 0;
  // Trial line index of the shown direction into its chosen line.
  virtual void CopyToChosenLine(bool isYoko, int index) = 0;
  // The twin's design: flag and run.
  virtual void RedoDesign() = 0;
  // The bar-name lists of the chosen grid.
  virtual void SetTekkinCombo() = 0;
  // The other design method's results of the case in their window.
  virtual void OpenOtherMethod() = 0;
  // The notes on the stirrup spacing and the green shear (allowable stress only).
  void HideStirrupNotes();
  // The chosen row that holds the horizontal (2) or the vertical line (1).
  static int ChosenRow(bool isYoko) { return isYoko ? 2 : 1; }
  bool HasData() const;
  // Caption of the section label of the shown direction.
  QString DanmenCaption() const;

 private:
  void SetKekkaView();
  void ssKekka_ButtonClicked(int col, int row);
  QWidget* senHolder_;
  std::vector<QWidget*> stirrupNotes_;
  QPoint savedSenPos_;
  int nudgeTick_ = 0;
};

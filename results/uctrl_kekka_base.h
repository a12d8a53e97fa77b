// What the allowable-stress and the limit-state member-result controls
// share: the direction tabs and the view they decide, the chosen grid's row
// labels, the print-target button, the reset and even-count controls, the
// redraw nudge of the chosen grid and the layout around the two grids.
// Each twin sets up the columns of its grids and fills them.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CDataKekka;
class CDataKyodo;
class CDataMmtSdr;
class CDataNoriwaku;
class CDataSeinouKeisuu;
class CDataStarrap;
class CNoriBase;
class QPushButton;
class QTimer;

namespace shell {
class WaitWindow;
}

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
  // The host; its window owns the wait window.
  QPointer<QWidget> myHandle;
  // The wait window while a Word report runs.
  std::unique_ptr<shell::WaitWindow> objWaitForm;

  ~UCtrlKekkaBase() override;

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
  ui::Label* LabelBuzaiNasi;  // in place of the panel: the case has no member the method designs
  ui::Label* LabelDanmen;
  ui::Spread* ssKekka;     // trial lines
  ui::Spread* ssSenKekka;  // chosen lines ("印刷対象")
  ui::CheckBox* ChkTekkinEvenNum;
  QPushButton* CommandCalc;
  QPushButton* CmdDravelo;  // "Draveloで作図"
  QPushButton* CmdSyousa;
  QTimer* Timer1;

  // A report or the drafting export may start: the chosen lines complete
  // and the case's bearing, plate, anchor-bar and ground results there.
  bool IsPrintReady() const;
  // The drafting program draws only regular layouts of one section.
  bool IsCadDrawable() const;
  // The report buttons: InsFlg / flag 0 short, 1 full.
  void PrintReport_Click(int16_t InsFlg);
  void WordReport_Click(int16_t flag);
  void CmdDravelo_Click();
  // A cancel of the running Word report (the wait window's button).
  void CancelPrint();
  void objWaitForm_OnCancelButtonClicked();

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
  // The chosen lines a report needs have their bars and results.
  virtual bool ChosenLinesComplete() const = 0;
  // ReportSyousaType of this control's reports: 1 allowable-stress, 0 limit-state.
  virtual int16_t ReportDesign() const = 0;
  // The chosen lines the drafting export takes: -1 limit-state, 0 allowable-stress.
  virtual int16_t CadDesignFlag() const = 0;
  // The twin's own switch of its report buttons.
  virtual void EnableReportButtons(bool enabled) = 0;
  // The report buttons (printed short and full, Word short and full), the
  // export and the other-method button, and the main window with them: a
  // page must not be left while its report runs.
  void SetButtonsEnabled(bool enabled);
  std::array<QPushButton*, 4> reportButtons_{};
  // The notes on the stirrup spacing and the green shear (allowable stress only).
  void HideStirrupNotes();
  // The chosen row that holds the horizontal (2) or the vertical line (1).
  static int ChosenRow(bool isYoko) { return isYoko ? 2 : 1; }
  bool HasData() const;
  // The current design case; nullptr before the cases exist.
  static CNoriBase* TheCase();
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

// The frame of the reference-value dialogs: a heading, one grid, OK and
// キャンセル. A dialog works in edit mode (-1, from the main window's menu:
// the cells are edited and OK writes the table back) or in select mode (any
// other value, from a page: the cells are locked and OK hands the chosen
// entry back).
//
// Number cells the dialog checks itself are text cells: each keeps the text
// of its last accepted value, the check runs when the user leaves the cell
// and again for the active cell on OK, and a refused entry gets its kept
// text back. OK in edit mode reads the kept texts, never the raw cells.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <utility>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace ui {
class ShapeLabel;
class Spread;
}  // namespace ui

// The check of an edited number cell: the name in its messages, the range,
// the pattern ("0.00") and the decimals it is shown with.
struct SankouCellCheck {
  const char* name;
  float minimum;
  float maximum;
  const char* pattern;
  int16_t decimals;
};

class DlgSankouBase : public QDialog {
 public:
  inline static constexpr int16_t kEditMode = -1;
  inline static constexpr const char* kEditCaption = "参考値の編集";
  inline static constexpr const char* kSelectCaption = "参考値の選択";
  inline static constexpr const char* kSelectErrorTitle = "選択エラー";
  inline static constexpr const char* kNotSelected = "参考値が選択されていません。";

  int16_t Mode() const { return mode_; }
  bool IsEditMode() const { return mode_ == kEditMode; }

  // Shows the dialog modally over its owner; -1 after OK, else 0.
  int16_t Show();

  // -1 once OK has closed the dialog; a refused OK leaves it as it was.
  int16_t bOKCancel = 0;

  ui::ShapeLabel* ShapeLabel1;
  ui::Spread* vaSpread1;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

  // A value in a column's display: rounded to its decimals, zero-filled,
  // empty for the no-value.
  static QString FormatValue(double value, int16_t decimals);
  // The same for a whole number (a size in mm).
  static QString WholeText(double value) { return FormatValue(value, 0); }

 protected:
  // formName is the dialog's object name (its class name).
  DlgSankouBase(const char* formName, QWidget* parent);

  // The common start of a load: mode, window caption, standard grid colours,
  // then every cell unlocked (edit) or locked with whole-row selection when
  // rowSelect (select).
  void LoadFrame(int16_t mode, bool rowSelect);
  void SetHeading(const QString& caption);  // lines separated by "\n"

  // The select-mode call of a SetSankouMode dialog: loads it (for
  // sub-table sub), shows it over owner and, after OK, lets take read the
  // choice; -1 after OK, else 0.
  template <typename Dialog, typename Take, typename... Sub>
  static int16_t SelectWith(QWidget* owner, Take take, Sub... sub) {
    Dialog dialog(owner);
    dialog.SetSankouMode(sub..., int16_t{0});
    dialog.Show();
    if (dialog.bOKCancel == -1) take(dialog);
    return dialog.bOKCancel;
  }

  // A checked number cell: a right-aligned text cell.
  void AddCheckedCell(int col, int row, const SankouCellCheck& check);
  // Writes a value into a checked cell and keeps its text.
  void ShowKept(int col, int row, double value);
  // The kept value of a checked cell (the no-value for an empty text).
  double KeptValue(int col, int row) const;
  bool IsCheckedCell(int col, int row) const { return checked_.count({col, row}) != 0; }
  // The check of one cell's text against its kept text: a passing text is
  // shown in the column's display and kept, a refused one (after its
  // message) replaced by the kept text. For dialogs that keep their texts
  // themselves.
  bool CheckCellText(int col, int row, const SankouCellCheck& check, QString& kept);

  // Sizes the grid to its content, so the dialog shows it whole; columns of
  // free texts keep the widths given (col, pixels), whatever is typed.
  void FitGrid(std::initializer_list<std::pair<int, int>> fixedWidths = {});

  // The user left a cell (edit and select mode). By default the checked
  // cell left is checked in edit mode.
  virtual void vaSpread1_LeaveCell(int col, int row, int newCol, int newRow, bool& cancel);
  // The edit-mode check of a cell being left; false when it was refused.
  virtual bool CheckLeftCell(int col, int row);
  // OK once the edit has ended and the active cell passed its check: writes
  // the table back (edit mode) or takes the selection (select mode); false
  // keeps the dialog open (after its message).
  virtual bool AcceptOK() = 0;
  // The refusal of a selection under "選択エラー"; false, for AcceptOK.
  static bool RefuseSelection(const char* message);
  // キャンセル (the button, Esc or the window's close), before the dialog
  // closes.
  virtual void CancelEdits() {}
  void reject() override;

  // Between the heading and the buttons: the grid, and what a dialog adds.
  QVBoxLayout* body;
  // The button row; OK and キャンセル sit at its right end.
  QHBoxLayout* buttonRow;

 private:
  void cmdOK_Click();

  struct Kept {
    SankouCellCheck check;
    QString text;
  };
  int16_t mode_ = 0;
  std::map<std::pair<int, int>, Kept> checked_;
};

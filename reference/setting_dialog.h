// The frame of the design-setting dialogs: a title label, the dialog's own
// body, OK and キャンセル (or "閉じる" alone). Inputs keep the text they last
// accepted; a refused entry gets it back, and OK refuses while any is empty.
#pragma once

#include <QColor>
#include <QDialog>
#include <QString>
#include <cstdint>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace ui {
class ImText;
class ShapeLabel;
class SuperiorLetter;
}  // namespace ui

class SettingDialog : public QDialog {
 public:
  inline static constexpr const char* kEmptyInput = "未入力のテキストがあります。値を入れて下さい。";

  // Shows the dialog modally; -1 after OK, else 0.
  int16_t Show();
  int16_t bOKCancel = 0;

  ui::ShapeLabel* LblTitle;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

 protected:
  SettingDialog(const char* formName, const QString& caption, QWidget* parent);

  // OK: false keeps the dialog open (after its message).
  virtual bool AcceptOK() = 0;
  // Only "閉じる".
  void ViewOnly();

  // An input box for a number, centred, as wide as the given characters.
  ui::ImText* NumberBox(int chars);
  // A fraction in a grid: numerator at (row, col), the rule below it, the
  // denominator below the rule.
  static QWidget* Rule(QWidget* parent);
  // A formula's tail ("×w×(スパン長)"), a raised 2 after it when squared,
  // on a background of the given colour.
  QWidget* Tail(const QString& text, bool squared, const QColor& back);

  // The check of a box left: a passing text (or an empty box) is kept and
  // shown in the pattern, a refused one replaced by the kept text.
  static bool AcceptBox(ui::ImText& box, QString& kept, const char* name, float minimum, float maximum,
                        const char* pattern);
  // The empty-input refusal; false, for AcceptOK.
  static bool RefuseEmpty();

  QVBoxLayout* body;
  QHBoxLayout* buttonRow;

 private:
  void cmdOK_Click();
};

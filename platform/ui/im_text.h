// The text input box of every page and dialog.
//
// Events are std::function members named after the design's events, set by
// the page: onLostFocus, onGotFocus, onKeyDown(keyCode, shift),
// onKeyPress(keyAscii), onKeyUp, onChange. A handler may change the key code
// or character it is given; 0 swallows the key.
//
// LostFocus runs when the focus moves to another control of the program,
// not when another window or a menu takes it. A LostFocus handler may give
// the focus back to its box (SetFocus): the control that was about to be
// entered is then not entered, and no other box runs its own LostFocus while
// a LostFocus handler is running, so two failing boxes never pass the focus
// back and forth.
#pragma once

#include <QLineEdit>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace ui {

enum class Appearance : int16_t { Flat = 0, ThreeD = 1 };

class ImText : public QLineEdit {
 public:
  explicit ImText(QWidget* parent = nullptr);

  QString Text() const { return text(); }
  void SetText(const QString& text);  // fires onChange when the text differs
  void Clear() { SetText(QString()); }

  // The pattern the box shows numbers in ("0.00", "#0.000"); SetNumber with
  // no value empties the box.
  void SetDisplayFormat(const QString& pattern) { displayFormat_ = pattern; }
  QString DisplayFormat() const { return displayFormat_; }
  void SetNumber(std::optional<double> value);
  // The number the text stands for; none for an empty or non-numeric text.
  std::optional<double> Number() const;

  // Limits the text to a number of code page 932 bytes (a full-width
  // character counts 2); 0 for no limit.
  void SetMaxByteLength(int bytes);
  int MaxByteLength() const { return maxBytes_; }

  void SetAppearance(Appearance appearance);
  Appearance GetAppearance() const { return appearance_; }
  void SetBackColor(const QColor& color);
  QColor BackColor() const { return backColor_; }
  void SetForeColor(const QColor& color);
  QColor ForeColor() const { return foreColor_; }
  // Read-only is QLineEdit's (the design's Locked); enabled is QWidget's.
  // A disabled box keeps its back colour and greys its text.

  // The look of the computed member of a paired input: read-only, flat and
  // pale yellow (0xC1FFFF); false gives the typed look back: writable, 3-D
  // and white.
  void SetReadOnlyLook(bool readOnly);

  // Gives the box the focus; from inside a LostFocus handler this is the
  // "stay here" of a failed check.
  void SetFocus() { setFocus(Qt::OtherFocusReason); }

  std::function<void()> onGotFocus;
  std::function<void()> onLostFocus;
  std::function<void(int16_t& keyCode, int16_t shift)> onKeyDown;
  std::function<void(int16_t& keyCode, int16_t shift)> onKeyUp;
  std::function<void(int& keyAscii)> onKeyPress;
  std::function<void()> onChange;

  QSize sizeHint() const override;

 protected:
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

  // Called on leaving, before onLostFocus (number boxes reformat here).
  virtual void Leaving() {}
  // Characters the box accepts at all (number boxes refuse letters).
  void SetNumberRules(bool allowNegative, int integerDigits, int decimals);

 private:
  void ApplyPalette();
  void UpdateValidator();

  QString displayFormat_;
  Appearance appearance_ = Appearance::ThreeD;
  QColor backColor_;
  QColor foreColor_;
  int maxBytes_ = 0;
  bool numeric_ = false;
  bool allowNegative_ = true;
  int integerDigits_ = -1;
  int decimals_ = -1;
  bool entered_ = false;
};

// Code page 932 bytes of a text: 1 for ASCII and half-width katakana, 2 for
// everything else.
int Cp932ByteLength(const QString& text);

// What a number box or number cell drops as no number (a letter typed) is
// reported to the program with the item name of the control, after the key
// has been handled, so that it can say so with its input message. Nothing is
// reported while no handler is set.
using NotNumericHandler = std::function<void(const QString& itemName, const QString& typed)>;
void SetNotNumericHandler(NotNumericHandler handler);
void ReportNotNumeric(const QString& itemName, const QString& typed);
// True when a typed text holds a character no number has (a letter), after
// full-width digits, point and signs count as theirs.
bool HasNotNumeric(const QString& typed);
// The name the input messages give the control.
void SetItemName(QWidget& control, const QString& name);
QString ItemName(const QWidget& control);

// Rewrites the full-width digits, point and signs of what is being typed
// into a numeric box or cell in ASCII, in place (one character for one, so
// the cursor stays where it was).
void NarrowNumericInput(QString& input);

}  // namespace ui

/*
 * A line edit that narrows typing through a validator and reports changes, keys and focus through
 * callbacks. The rule setters store their values and rebuild the validator from all of them. A key
 * passes the check for non-numeric characters, then onKeyDown, then onKeyPress, and reaches
 * QLineEdit only when none of these has consumed it. When the box is left, Leaving runs before
 * onLostFocus, and a counter shared by all boxes keeps these from running nested.
 */
#include "platform/ui/im_text.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTimer>
#include <QPainter>
#include <QPen>
#include <QValidator>
#include <string>

#include "platform/text/vb_number.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/vb_color.h"

namespace ui {

namespace {

// Depth of LostFocus handlers running: while one runs, the focus moves it
// causes are not "leaving" for any other box.
int g_lostFocusDepth = 0;

// Focus lost to another window, a popup or a menu is not leaving: entered_ stays set, so
// onGotFocus does not fire again when the focus returns.
bool IsWindowSwitch(Qt::FocusReason reason) {
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
}

// Answers Acceptable or Invalid, never Intermediate, so unfinished entries such as "-" or "." must
// pass as they are typed. A negative digit count means no limit, and so does a byte length of 0.
class BoxValidator : public QValidator {
 public:
  BoxValidator(QObject* parent, int maxBytes, bool numeric, bool allowNegative, int integerDigits, int decimals)
      : QValidator(parent),
        maxBytes_(maxBytes),
        numeric_(numeric),
        allowNegative_(allowNegative),
        integerDigits_(integerDigits),
        decimals_(decimals) {}

  State validate(QString& input, int&) const override {
    // Narrowing comes first because the byte count and the character tests below work on the
    // narrowed text. It changes input in place, and the line edit takes over the changed text.
    if (numeric_) NarrowNumericInput(input);
    if (maxBytes_ > 0 && Cp932ByteLength(input) > maxBytes_) return Invalid;
    if (!numeric_) return Acceptable;
    int i = 0;
    if (i < input.size() && input[i] == QLatin1Char('-')) {
      if (!allowNegative_) return Invalid;
      ++i;
    }
    int whole = 0, fraction = 0;
    bool point = false;
    for (; i < input.size(); ++i) {
      const QChar c = input[i];
      if (c == QLatin1Char('.')) {
        if (point || decimals_ == 0) return Invalid;
        point = true;
      } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
        (point ? fraction : whole)++;
      } else {
        return Invalid;
      }
    }
    // With three integer digits and two decimals "123.45" passes, while "1234" and "1.234" are
    // refused.
    if (integerDigits_ >= 0 && whole > integerDigits_) return Invalid;
    if (decimals_ >= 0 && fraction > decimals_) return Invalid;
    return Acceptable;
  }

 private:
  int maxBytes_;
  bool numeric_;
  bool allowNegative_;
  int integerDigits_;
  int decimals_;
};

}  // namespace

namespace {
NotNumericHandler& NotNumeric() {
  static NotNumericHandler handler;
  return handler;
}
}  // namespace

void SetNotNumericHandler(NotNumericHandler handler) { NotNumeric() = std::move(handler); }

void ReportNotNumeric(const QString& itemName, const QString& typed) {
  if (!NotNumeric()) return;
  // Later: a message box now would take the focus in the middle of the key.
  QTimer::singleShot(0, qApp, [itemName, typed] {
    // Asked again because the handler may have been removed between the key press and this call.
    if (NotNumeric()) NotNumeric()(itemName, typed);
  });
}

bool HasNotNumeric(const QString& typed) {
  QString text = typed;
  NarrowNumericInput(text);
  for (const QChar c : text) {
    // Keys such as Backspace and Enter carry a control character as their text; without this they
    // would be reported as wrong input. Whether a sign or point is admitted at its place is left
    // to the validator.
    if (c.category() == QChar::Other_Control || c.isSpace()) continue;
    if (!(c.unicode() < 128 && (c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('+'))))
      return true;
  }
  return false;
}

void SetItemName(QWidget& control, const QString& name) { control.setProperty("itemName", name); }

QString ItemName(const QWidget& control) { return control.property("itemName").toString(); }

void NarrowNumericInput(QString& input) {
  const QString narrow = QString::fromStdString(vb::NarrowNumeric(input.toStdString()));
  // Taken over only at equal length, since validate does not adjust the cursor position it is
  // given.
  if (narrow.size() == input.size()) input = narrow;
}

// Counts by character range without converting: ASCII and half-width katakana take one byte, the
// rest two, so "ｱ1明" is 1 + 1 + 2 = 4. A surrogate pair counts once, as two bytes, through its
// high half.
int Cp932ByteLength(const QString& text) {
  int bytes = 0;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (QChar::isLowSurrogate(u)) continue;
    bytes += (u < 0x80 || (u >= 0xFF61 && u <= 0xFF9F)) ? 1 : 2;
  }
  return bytes;
}

ImText::ImText(QWidget* parent)
    : QLineEdit(parent), backColor_(VbColor(kWindowBackground)), foreColor_(VbColor(kWindowText)) {
  setFrame(false);
  setTextMargins(3, 2, 3, 2);
  setFocusPolicy(Qt::StrongFocus);
  ApplyPalette();
  // textChanged also comes for text set by code, so SetText and SetNumber fire onChange too when
  // the text differs.
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (onChange) onChange();
  });
}

void ImText::SetText(const QString& text) {
  if (text == this->text()) return;
  setText(text);
  // A text set by code shows from its start.
  setCursorPosition(0);
}

void ImText::SetNumber(std::optional<double> value) {
  if (!value) {
    SetText(QString());
    return;
  }
  SetText(QString::fromStdString(vb::Format(*value, displayFormat_.toStdString())));
}

std::optional<double> ImText::Number() const { return vb::ParseNumber(vb::NarrowNumeric(text().toStdString())); }

void ImText::SetMaxByteLength(int bytes) {
  // 0 stands for no limit, and a negative length is treated the same.
  maxBytes_ = bytes < 0 ? 0 : bytes;
  UpdateValidator();
}

void ImText::SetNumberRules(bool allowNegative, int integerDigits, int decimals) {
  numeric_ = true;
  allowNegative_ = allowNegative;
  integerDigits_ = integerDigits;
  decimals_ = decimals;
  UpdateValidator();
}

void ImText::UpdateValidator() {
  const QValidator* old = validator();
  if (maxBytes_ == 0 && !numeric_) setValidator(nullptr);
  else setValidator(new BoxValidator(this, maxBytes_, numeric_, allowNegative_, integerDigits_, decimals_));
  // QLineEdit does not delete a replaced validator; without this each rule change would leave
  // another child on the box. It goes only after the new one is in place.
  delete old;
}

void ImText::SetAppearance(Appearance appearance) {
  appearance_ = appearance;
  update();
}

// Replaces any background and appearance set before. setReadOnly also triggers changeEvent, which
// changes the tab behaviour.
void ImText::SetReadOnlyLook(bool readOnly) {
  setReadOnly(readOnly);
  SetAppearance(readOnly ? Appearance::Flat : Appearance::ThreeD);
  SetBackColor(VbColor(readOnly ? 0xC1FFFF : kWhite));
}

void ImText::SetBackColor(const QColor& color) {
  backColor_ = color;
  ApplyPalette();
}

void ImText::SetForeColor(const QColor& color) {
  foreColor_ = color;
  ApplyPalette();
}

void ImText::ApplyPalette() {
  QPalette p = palette();
  // The groups are set one by one so that the box keeps its colours in an inactive window; only
  // the text of a disabled box differs.
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(group, QPalette::Base, backColor_);
    p.setColor(group, QPalette::Window, backColor_);
    p.setColor(group, QPalette::Text, group == QPalette::Disabled ? VbColor(kGrayText) : foreColor_);
  }
  setPalette(p);
  update();
}

QSize ImText::sizeHint() const {
  const QFontMetrics metrics(font());
  return {metrics.horizontalAdvance(QLatin1Char('0')) * 10 + 10, metrics.height() + 8};
}

// A box set to NoFocus keeps that policy; any other is overwritten whenever the read-only state
// changes.
void ImText::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  // A box that only shows a value is no tab stop; a click still reaches it.
  if (event->type() == QEvent::ReadOnlyChange && focusPolicy() != Qt::NoFocus)
    setFocusPolicy(isReadOnly() ? Qt::ClickFocus : Qt::StrongFocus);
}

void ImText::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (entered_) return;
  entered_ = true;
  if (onGotFocus) onGotFocus();
}

void ImText::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (IsWindowSwitch(event->reason()) || !entered_) return;
  // Cleared before the checks below, so the next entry fires onGotFocus even when the leaving
  // handlers were skipped.
  entered_ = false;
  // A box that goes away with its page is not being left.
  if (!isVisible() || g_lostFocusDepth > 0) return;
  // A handler that moves the focus can make another box lose it in turn; the raised depth keeps
  // that box from running its own handlers inside this one.
  ++g_lostFocusDepth;
  Leaving();
  if (onLostFocus) onLostFocus();
  --g_lostFocusDepth;
}

void ImText::keyPressEvent(QKeyEvent* event) {
  // A number box takes no letter; it says so rather than drop it unseen.
  const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  // Shortcuts with Ctrl, Alt or Meta pass, so copy and paste are not reported as letters.
  if (numeric_ && !isReadOnly() && !command && !event->text().isEmpty() && HasNotNumeric(event->text())) {
    ReportNotNumeric(ItemName(*this), event->text());
    event->accept();
    return;
  }
  int16_t keyCode = WindowsKeyCode(*event);
  if (keyCode != 0 && onKeyDown) {
    onKeyDown(keyCode, ShiftState(event->modifiers()));
    // A handler cancels the key by setting the code to 0; any other change to keyCode has no
    // effect here.
    if (keyCode == 0) {
      event->accept();
      return;
    }
  }
  const int original = KeyAscii(*event);
  int keyAscii = original;
  if (keyAscii != 0 && onKeyPress) {
    onKeyPress(keyAscii);
    if (keyAscii == 0) {
      event->accept();
      return;
    }
    // The event still carries the typed character, so a replacement is inserted by hand: 'a' (97)
    // turned into 'A' (65) goes in here and the event stops. Codes below 32 are not printable and
    // are not inserted.
    if (keyAscii != original && keyAscii >= 32) {
      insert(QString::fromUcs4(reinterpret_cast<const char32_t*>(&keyAscii), 1));
      event->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

void ImText::keyReleaseEvent(QKeyEvent* event) {
  int16_t keyCode = WindowsKeyCode(*event);
  if (keyCode != 0 && onKeyUp) onKeyUp(keyCode, ShiftState(event->modifiers()));
  QLineEdit::keyReleaseEvent(event);
}

void ImText::paintEvent(QPaintEvent* event) {
  // The base class paints first, so the frame lies on top of its background.
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  const QRect r = rect().adjusted(0, 0, -1, -1);
  if (hasFocus()) {
    // The box being typed in is framed in the highlight colour, so the
    // focus shows before the caret blinks.
    painter.setPen(QPen(palette().color(QPalette::Active, QPalette::Highlight), 2));
    // A two pixel pen centred one pixel inside the edge covers exactly the two outermost pixel
    // rows; without the inset half of it would be clipped.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    return;
  }
  if (appearance_ == Appearance::Flat) {
    painter.setPen(VbColor(kWindowFrame));
    painter.drawRect(r);
    return;
  }
  // Sunken: dark above and left, light below and right, two lines each.
  painter.setPen(VbColor(kButtonShadow));
  painter.drawLine(r.topLeft(), r.topRight());
  painter.drawLine(r.topLeft(), r.bottomLeft());
  painter.setPen(VbColor(k3DHighlight));
  painter.drawLine(r.bottomLeft(), r.bottomRight());
  painter.drawLine(r.topRight(), r.bottomRight());
  const QRect inner = r.adjusted(1, 1, -1, -1);
  painter.setPen(VbColor(k3DDKShadow));
  painter.drawLine(inner.topLeft(), inner.topRight());
  painter.drawLine(inner.topLeft(), inner.bottomLeft());
  painter.setPen(VbColor(k3DLight));
  painter.drawLine(inner.bottomLeft(), inner.bottomRight());
  painter.drawLine(inner.topRight(), inner.bottomRight());
}

}  // namespace ui

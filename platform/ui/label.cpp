/*
 * A caption label that keeps its own colours and turns a left press and release into a click. The
 * colour setters store their value and rebuild the palette through ApplyPalette, while the mouse
 * handlers share pressed_ and end in Click, which code may also call directly.
 */
#include "platform/ui/label.h"

#include <QMouseEvent>

#include "platform/ui/vb_color.h"

namespace ui {

Qt::TextFormat FixedTextFormat(const QString& text) {
  if (text.isEmpty()) return Qt::PlainText;
  // White space at either end needs rich text, as do a tab, a line break or two spaces in a row
  // further in; "a b" stays plain. The empty text has returned already, as front() and back() need
  // a character.
  if (text.front().isSpace() || text.back().isSpace()) return Qt::RichText;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == QLatin1Char('<') || c == QLatin1Char('&') || c == QLatin1Char('>')) return Qt::RichText;
    if (c.isSpace() && (c != QLatin1Char(' ') || (i + 1 < text.size() && text[i + 1].isSpace()))) return Qt::RichText;
  }
  return Qt::PlainText;
}

Label::Label(QWidget* parent) : Label(QString(), parent) {}

Label::Label(const QString& caption, QWidget* parent) : ui::Caption(caption, parent) {
  setFocusPolicy(Qt::NoFocus);
  setTextFormat(Qt::PlainText);
  ApplyPalette();
}

void Label::SetBold(bool bold) {
  QFont f = font();
  if (f.bold() == bold) return;
  f.setBold(bold);
  setFont(f);
}

void Label::SetForeColor(const QColor& color) {
  foreColor_ = color;
  ApplyPalette();
}

void Label::SetBackColor(const QColor& color) {
  backColor_ = color;
  ApplyPalette();
}

void Label::SetLinkCursor(bool link) {
  if (link) setCursor(Qt::PointingHandCursor);
  else unsetCursor();
}

void Label::ApplyPalette() {
  QPalette p = palette();
  const QColor fore = foreColor_.isValid() ? foreColor_ : VbColor(kWindowText);
  p.setColor(QPalette::Active, QPalette::WindowText, fore);
  p.setColor(QPalette::Inactive, QPalette::WindowText, fore);
  // A disabled label is greyed whatever its colour, as a judgement whose
  // check is switched off.
  p.setColor(QPalette::Disabled, QPalette::WindowText, VbColor(kGrayText));
  // With an invalid colour the palette keeps its previous face, but automatic filling is switched
  // off, so it is not painted.
  if (backColor_.isValid()) p.setColor(QPalette::Window, backColor_);
  setAutoFillBackground(backColor_.isValid());
  setPalette(p);
  update();
}

void Label::Click() {
  if (isEnabled() && onClick) onClick();
}

void Label::mousePressEvent(QMouseEvent* event) {
  // Pressing another button while the left one is held clears the flag, so that release no longer
  // clicks.
  pressed_ = event->button() == Qt::LeftButton;
  QLabel::mousePressEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  QLabel::mouseReleaseEvent(event);
  // The handler runs last, after the flag is reset and the base class has finished, so nothing
  // here touches the label after it.
  if (click) Click();
}

}  // namespace ui

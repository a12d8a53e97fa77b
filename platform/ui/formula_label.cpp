/*
 * Draws a fraction, optionally under a root sign, with painter calls alone and no child widgets.
 * sizeHint and paintEvent each work out the layout from the font metrics, the same constants and
 * RootWidth, so a change of spacing in one has to be made in the other as well.
 */
#include "platform/ui/formula_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "platform/ui/vb_color.h"

namespace ui {

namespace {
constexpr int kGap = 3;      // between a text and the line
constexpr int kMargin = 3;   // beside the widest text
constexpr int kOverTop = 2;  // above the root's bar
}  // namespace

FormulaLabel::FormulaLabel(const QString& numerator, const QString& denominator, QWidget* parent)
    : QWidget(parent), numerator_(numerator), denominator_(denominator), disabledColor_(kGrayText) {
  setFocusPolicy(Qt::NoFocus);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void FormulaLabel::SetRoot(bool root) {
  root_ = root;
  // The sign changes both width and height of sizeHint, so the layout has to ask for it again; a
  // repaint alone would squeeze the formula.
  updateGeometry();
  update();
}

void FormulaLabel::SetDisabledColor(uint32_t color) {
  disabledColor_ = color;
  update();
}

QColor FormulaLabel::InkColor() const { return isEnabled() ? QColor(Qt::black) : VbColor(disabledColor_); }

// Integer arithmetic: a font 15 pixels high gives 15 * 2 / 3 + 4 = 14 pixels for the sign.
int FormulaLabel::RootWidth() const { return root_ ? fontMetrics().height() * 2 / 3 + 4 : 0; }

QSize FormulaLabel::sizeHint() const {
  const QFontMetrics m = fontMetrics();
  const int text = std::max(m.horizontalAdvance(numerator_), m.horizontalAdvance(denominator_));
  const int height = 2 * m.height() + 2 * kGap + 1 + (root_ ? kOverTop + 2 : 0);
  return {RootWidth() + text + 2 * kMargin, height};
}

void FormulaLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QColor ink = InkColor();
  painter.setPen(QPen(ink, 1));
  const QFontMetrics m = fontMetrics();
  const int top = root_ ? kOverTop + 2 : 0;
  const int left = RootWidth();
  const int textWidth = width() - left;
  const QRect over(left, top, textWidth, m.height());
  // With a 15 pixel font and no root the line is at 0 + 15 + 3 = 18 and the denominator starts at
  // 22, ending at the 37 pixels sizeHint asks for.
  const int lineY = top + m.height() + kGap;
  const QRect under(left, lineY + 1 + kGap, textWidth, m.height());
  painter.drawText(over, Qt::AlignHCenter | Qt::AlignVCenter, numerator_);
  painter.drawText(under, Qt::AlignHCenter | Qt::AlignVCenter, denominator_);
  // The half pixel centres the pen on one pixel row; on a whole coordinate antialiasing would
  // smear the line over two.
  painter.drawLine(QPointF(left + 1, lineY + 0.5), QPointF(width() - 1, lineY + 0.5));
  if (root_) {
    // The sign: a short rise, the long stroke down to the foot and up to
    // the bar over the whole fraction.
    const qreal bottom = height() - 1, bar = kOverTop + 0.5, mid = height() * 0.62;
    QPainterPath sign;
    sign.moveTo(1, mid);
    sign.lineTo(left * 0.3, mid - 2);
    sign.lineTo(left * 0.55, bottom);
    sign.lineTo(left - 1, bar);
    sign.lineTo(width() - 1, bar);
    painter.drawPath(sign);
  }
}

void FormulaLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) update();
  QWidget::changeEvent(event);
}

}  // namespace ui

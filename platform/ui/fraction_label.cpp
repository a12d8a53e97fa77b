/*
 * Stacks two Label children in a column and paints the bar itself in the spacing between them.
 */
#include "platform/ui/fraction_label.h"

#include <QPainter>
#include <QVBoxLayout>

#include "platform/ui/label.h"

namespace ui {

FractionLabel::FractionLabel(const QString& numerator, const QString& denominator, QWidget* parent)
    : QWidget(parent), numerator_(new Label(numerator, this)), denominator_(new Label(denominator, this)) {
  setFocusPolicy(Qt::NoFocus);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(2, 0, 2, 0);
  column->setSpacing(3);  // room for the bar
  for (Label* part : {numerator_, denominator_}) {
    part->setAlignment(Qt::AlignHCenter);
    // onClick is looked up at the moment of the click, so it may be set or replaced after
    // construction.
    part->onClick = [this] {
      if (isEnabled() && onClick) onClick();
    };
    column->addWidget(part);
  }
}

void FractionLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  // A numerator ending at row 19 and a denominator starting at 23 give (19 + 23 + 1) / 2 = 21, the
  // middle of the gap.
  const int y = (numerator_->geometry().bottom() + denominator_->geometry().top() + 1) / 2;
  painter.drawLine(1, y, width() - 2, y);
}

}  // namespace ui

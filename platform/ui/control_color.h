// The back colour of any control: the toolkit's own controls by their
// property, other widgets through their palette.
#pragma once

#include <QColor>
#include <QWidget>

namespace ui {

void SetControlBackColor(QWidget& control, const QColor& color);
QColor ControlBackColor(const QWidget& control);

}  // namespace ui

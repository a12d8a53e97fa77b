/*
 * Sets and reads a widget's back colour. Both functions try the three own control types by
 * dynamic_cast and use their property; a widget that is none of them falls through to its palette.
 */
#include "platform/ui/control_color.h"

#include "platform/ui/flat_button.h"
#include "platform/ui/im_text.h"
#include "platform/ui/shape_label.h"

namespace ui {

void SetControlBackColor(QWidget& control, const QColor& color) {
  if (auto* box = dynamic_cast<ImText*>(&control)) {
    box->SetBackColor(color);
    return;
  }
  if (auto* label = dynamic_cast<ShapeLabel*>(&control)) {
    label->SetBackColor(color);
    return;
  }
  if (auto* button = dynamic_cast<FlatButton*>(&control)) {
    button->SetBackColor(color);
    return;
  }
  QPalette p = control.palette();
  // Different widgets fill themselves from different roles, so all three get the colour; the
  // Disabled group keeps it on a disabled widget.
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(group, QPalette::Window, color);
    p.setColor(group, QPalette::Base, color);
    p.setColor(group, QPalette::Button, color);
  }
  control.setPalette(p);
  control.setAutoFillBackground(true);
}

QColor ControlBackColor(const QWidget& control) {
  if (auto* box = dynamic_cast<const ImText*>(&control)) return box->BackColor();
  if (auto* label = dynamic_cast<const ShapeLabel*>(&control)) return label->BackColor();
  if (auto* button = dynamic_cast<const FlatButton*>(&control)) return button->BackColor();
  // Window is enough, as the setter gives the three roles one colour.
  return control.palette().color(QPalette::Window);
}

}  // namespace ui

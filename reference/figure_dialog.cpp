/*
 * Builds the parts of a dialog that shows values beside a drawing, and then the layout that joins
 * them. The caller makes its widgets first, hands them to LayOutBesideFigure and gets the two
 * buttons back through the reference parameters. Only Cancel is connected here; OK does nothing
 * until the caller connects it.
 */
#include "reference/figure_dialog.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/im_text.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/vb_color.h"

namespace reference {

ui::ImText* MakeValueBox(const QString& name, QWidget* parent) {
  auto* box = new ui::ImText(parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::NoFocus);
  box->setAlignment(Qt::AlignRight);
  box->setFixedWidth(70);
  box->SetBackColor(ui::VbColor(ui::Rgb(224, 224, 224)));
  return box;
}

ui::PictureBox* MakeFigure(const QString& name, QWidget* parent) {
  auto* figure = new ui::PictureBox(parent);
  figure->setObjectName(name);
  figure->setFixedSize(360, 260);
  figure->SetBorder(true);
  return figure;
}

void LayOutBesideFigure(QDialog& dialog, std::initializer_list<QWidget*> left, QPushButton*& ok,
                        QPushButton*& cancel, QWidget* figure) {
  ok = new QPushButton(QStringLiteral("OK"), &dialog);
  cancel = new QPushButton(QStringLiteral("キャンセル"), &dialog);
  for (QPushButton* b : {ok, cancel}) {
    // Push buttons in a QDialog are auto-default, so without this Enter in an input could click
    // one of them.
    b->setAutoDefault(false);
    b->setMinimumWidth(96);
  }
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

  auto* column = new QVBoxLayout;
  for (QWidget* w : left) column->addWidget(w);
  column->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  column->addLayout(buttons);
  auto* layout = new QHBoxLayout(&dialog);
  // Ties the dialog to its layout's size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addLayout(column);
  layout->addWidget(figure);
}

}  // namespace reference

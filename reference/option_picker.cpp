/*
 * Builds a complete option dialog in one call: heading bar, options with their notes, closing
 * lines and buttons. Each option gets its choice's position in the vector as index, so the caller
 * can match the selected index to its own values. Cancel is connected here, while OK is handed
 * back for the caller to connect.
 */
#include "reference/option_picker.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/option_button.h"
#include "platform/ui/shape_label.h"
#include "platform/ui/vb_color.h"

namespace option_picker {

void Build(QDialog& dialog, const QString& heading, ui::OptionArray& options, const std::vector<Choice>& choices,
           const std::vector<QString>& closing, QPushButton*& ok, QPushButton*& cancel) {
  dialog.setWindowTitle(QStringLiteral("参考値"));
  dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
  auto* label = new ui::ShapeLabel(&dialog);
  label->SetBackColor(ui::VbColor(ui::Rgb(0, 0, 128)));
  label->SetForeColor(ui::VbColor(ui::kWhite));
  QFont font = label->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.2);
  label->setFont(font);
  label->setMinimumHeight(36);
  label->SetCaption(heading);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(4);
  int row = 0;
  for (size_t i = 0; i < choices.size(); ++i) {
    // The option shares its row with its first note. With two notes, the first option and note
    // take row 0, the second note row 1, the gap row 2, and the next option starts at row 3.
    grid->addWidget(options.Add(static_cast<int>(i), choices[i].caption, &dialog), row, 0, Qt::AlignTop);
    for (const QString& note : choices[i].notes) grid->addWidget(new QLabel(note, &dialog), row++, 1);
    // Without notes nothing has moved past the option's row, so this step keeps the gap from
    // falling on it.
    if (choices[i].notes.empty()) ++row;
    grid->setRowMinimumHeight(row++, 8);
  }
  auto* lines = new QVBoxLayout;
  lines->setSpacing(0);
  for (const QString& line : closing) lines->addWidget(new QLabel(line, &dialog));

  ok = new QPushButton(QStringLiteral("OK"), &dialog);
  cancel = new QPushButton(QStringLiteral("キャンセル"), &dialog);
  for (QPushButton* b : {ok, cancel}) {
    b->setAutoDefault(false);
    b->setMinimumWidth(96);
  }
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);

  auto* layout = new QVBoxLayout(&dialog);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(label);
  layout->addLayout(grid);
  layout->addLayout(lines);
  layout->addLayout(buttons);
  // Selected after the loop, because option 0 exists only once it has been added.
  options.SetValue(0, true);
}

}  // namespace option_picker

// The frame of the small pickers that offer a few fixed values as options:
// a heading, the options with their notes, OK and キャンセル.
#pragma once

#include <QString>
#include <vector>

class QDialog;
class QPushButton;
class QVBoxLayout;
namespace ui {
class OptionArray;
}

namespace option_picker {

struct Choice {
  QString caption;
  std::vector<QString> notes;  // one line each, shown beside and below it
};

// Lays out the dialog: heading, one option per choice (the first chosen),
// the closing lines, the buttons; returns the body for more rows.
void Build(QDialog& dialog, const QString& heading, ui::OptionArray& options, const std::vector<Choice>& choices,
           const std::vector<QString>& closing, QPushButton*& ok, QPushButton*& cancel);

}  // namespace option_picker

// Number boxes that hold their own range (ui::ImNumber), for the pages that
// refuse nothing with a message: an entry the range does not admit is
// emptied on leaving and stored as no value, Delete empties the box, and
// lengths are shown in the global unit and read back in metres.
//
// The facts are those of page::BoxFacts: min and max are the box's range,
// `check` the pattern its input pattern is made from (the design's format
// of the box), `display` the pattern a value is shown in.
#pragma once

#include <QString>

#include "core/common/mlength.h"
#include "shell/page_helpers.h"

class QGridLayout;
class QWidget;
namespace ui {
class ImNumber;
}

namespace page {

// A number box from its facts: range and input pattern set up, emptying on
// leaving what it does not hold, emptied by the Delete key.
ui::ImNumber* MakeNumberBox(const BoxFacts& facts, QWidget* parent = nullptr);

// A labelled row (see AddRow) around a number box; the box is returned.
ui::ImNumber* AddNumberRow(QGridLayout& grid, int row, const BoxFacts& facts, const QString& mark = QString());

// A real in the box's display pattern, empty for the no-value.
void FillNumber(ui::ImNumber& box, const BoxFacts& facts, double value);
// A length in the global unit, empty when it has no value.
void FillLength(ui::ImNumber& box, const MLength& value);

// The box's number within its range, else the no-value (-1e308).
double ReadNumber(const ui::ImNumber& box);
// The box's number as metres within its range, else a length without value.
MLength ReadLength(const ui::ImNumber& box);

}  // namespace page

// What the material pages open: explanation windows, modal over their
// owner, and the buttons of the reference pickers.
#pragma once

class QPushButton;
class QWidget;

namespace conditions {

// The explanation window of the given name ("DlgKaisetuKaburi").
void ShowExplanation(QWidget* owner, const char* name);

// A "参考値" button that Enter in a box does not press.
QPushButton* SankouButton(QWidget* parent);

}  // namespace conditions

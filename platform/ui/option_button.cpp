/*
 * Gives radio buttons and check boxes a click callback driven by Qt's state signals, so that a
 * change made by code reports just as the user's does. OptionArray and CheckArray create such
 * buttons under a number and pass their clicks on with that number. They hold guarded pointers and
 * do not own the widgets: a destroyed one reads as null.
 */
#include "platform/ui/option_button.h"

#include <stdexcept>

namespace ui {

OptionButton::OptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
  connect(this, &QAbstractButton::toggled, this, [this](bool on) {
    // The button losing the selection toggles too, but stays silent, so a change of selection
    // reports once.
    if (on && onClick) onClick();
  });
}

void OptionButton::SetValue(bool value) {
  if (value == isChecked()) return;
  if (value) {
    setChecked(true);
    return;
  }
  // An auto-exclusive button refuses to be cleared while it is the
  // selected one.
  const bool exclusive = autoExclusive();
  setAutoExclusive(false);
  setChecked(false);
  setAutoExclusive(exclusive);
}

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {
  connect(this, &QCheckBox::stateChanged, this, [this](int) {
    if (onClick) onClick();
  });
}

// A greyed box becomes ticked, then the two states alternate; grey is never reached from here,
// even after SetValue has switched tristate on.
void CheckBox::nextCheckState() { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }

int16_t CheckBox::Value() const {
  switch (checkState()) {
    case Qt::Checked: return kChecked;
    case Qt::PartiallyChecked: return kGrayed;
    case Qt::Unchecked: break;
  }
  return kUnchecked;
}

void CheckBox::SetValue(int16_t value) {
  if (value == kGrayed) setTristate(true);
  // A value other than 1 or 2 unticks the box.
  setCheckState(value == kChecked ? Qt::Checked : value == kGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
}

namespace {

template <typename Map>
auto* Find(const Map& map, int index, const char* what) {
  const auto it = map.find(index);
  // An entry whose widget has been destroyed counts as absent.
  if (it == map.end() || !it->second) throw std::out_of_range(what);
  return it->second.data();
}

}  // namespace

OptionButton* OptionArray::Add(int index, const QString& caption, QWidget* parent) {
  auto* button = new OptionButton(caption, parent);
  // The callback holds the array's address, so the array must stay in place while its buttons can
  // fire. Giving the button another onClick cuts it off from the array.
  button->onClick = [this, index] {
    if (onClick) onClick(index);
  };
  buttons_[index] = button;
  return button;
}

OptionButton* OptionArray::Button(int index) const { return Find(buttons_, index, "no such option button"); }
int OptionArray::LBound() const { return buttons_.empty() ? 0 : buttons_.begin()->first; }
// With LBound at 0, the -1 makes a loop over an empty array run no times. Indexes may have gaps: 2
// and 5 give bounds 2 and 5 but a Count of 2.
int OptionArray::UBound() const { return buttons_.empty() ? -1 : buttons_.rbegin()->first; }

int OptionArray::Selected() const {
  for (const auto& [index, button] : buttons_)
    if (button && button->isChecked()) return index;
  return -1;
}

CheckBox* CheckArray::Add(int index, const QString& caption, QWidget* parent) {
  auto* box = new CheckBox(caption, parent);
  box->onClick = [this, index] {
    if (onClick) onClick(index);
  };
  boxes_[index] = box;
  return box;
}

CheckBox* CheckArray::Button(int index) const { return Find(boxes_, index, "no such check box"); }
int CheckArray::LBound() const { return boxes_.empty() ? 0 : boxes_.begin()->first; }
int CheckArray::UBound() const { return boxes_.empty() ? -1 : boxes_.rbegin()->first; }

}  // namespace ui

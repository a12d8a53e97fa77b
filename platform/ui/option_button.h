// Option buttons and check boxes whose Click fires whenever their state
// changes, by the user or by code, as the design's pages expect ("select
// OptInput(v); its click applies the input method"). Setting the state it
// already has fires nothing.
//
// Option buttons are exclusive among the buttons of one parent widget, as
// among the buttons of one frame.
#pragma once

#include <QCheckBox>
#include <QPointer>
#include <QRadioButton>
#include <cstdint>
#include <functional>
#include <map>

namespace ui {

class OptionButton : public QRadioButton {
 public:
  explicit OptionButton(const QString& caption = QString(), QWidget* parent = nullptr);

  bool Value() const { return isChecked(); }
  // True selects it (and clears the others of its parent); false clears it,
  // leaving none of them selected.
  void SetValue(bool value);

  // Fired when the button becomes selected.
  std::function<void()> onClick;
};

// Check-box values.
inline constexpr int16_t kUnchecked = 0;
inline constexpr int16_t kChecked = 1;
inline constexpr int16_t kGrayed = 2;

class CheckBox : public QCheckBox {
 public:
  explicit CheckBox(const QString& caption = QString(), QWidget* parent = nullptr);

  int16_t Value() const;  // 0, 1 or 2
  void SetValue(int16_t value);

  // Fired when the value changes.
  std::function<void()> onClick;

 protected:
  // The user ticks and unticks; only code greys a box.
  void nextCheckState() override;
};

// A control array of option buttons: OptInput(0), OptInput(1) ...; the
// buttons are created by Add and placed by the page.
class OptionArray {
 public:
  OptionButton* Add(int index, const QString& caption, QWidget* parent = nullptr);
  OptionButton& operator[](int index) const { return *Button(index); }
  OptionButton* Button(int index) const;
  int Count() const { return static_cast<int>(buttons_.size()); }
  int LBound() const;
  int UBound() const;

  bool Value(int index) const { return Button(index)->Value(); }
  void SetValue(int index, bool value) { Button(index)->SetValue(value); }
  // The selected button's index, -1 when none is selected.
  int Selected() const;

  std::function<void(int index)> onClick;

 private:
  std::map<int, QPointer<OptionButton>> buttons_;
};

class CheckArray {
 public:
  CheckBox* Add(int index, const QString& caption, QWidget* parent = nullptr);
  CheckBox& operator[](int index) const { return *Button(index); }
  CheckBox* Button(int index) const;
  int Count() const { return static_cast<int>(boxes_.size()); }
  int LBound() const;
  int UBound() const;

  int16_t Value(int index) const { return Button(index)->Value(); }
  void SetValue(int index, int16_t value) { Button(index)->SetValue(value); }

  std::function<void(int index)> onClick;

 private:
  std::map<int, QPointer<CheckBox>> boxes_;
};

}  // namespace ui

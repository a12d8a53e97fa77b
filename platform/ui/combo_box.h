// A drop-down list whose chosen entry is a 0-based ListIndex (-1: none).
// Click fires whenever the index changes, by the user or by code, as the
// pages and dialogs expect ("choose entry 0; its click shows set 1").
// Adding entries to an empty list chooses none, and emptying the list fires
// nothing.
#pragma once

#include <QComboBox>
#include <QString>
#include <functional>

namespace ui {

class ComboBox : public QComboBox {
 public:
  explicit ComboBox(QWidget* parent = nullptr);

  void AddItem(const QString& item);
  void Clear();
  int ListCount() const { return count(); }
  QString List(int index) const { return itemText(index); }

  int ListIndex() const { return currentIndex(); }
  // An index outside the list chooses none.
  void SetListIndex(int index);
  // The chosen entry's text, empty when none is chosen.
  QString Text() const { return currentText(); }

  std::function<void()> onClick;

 protected:
  void showPopup() override;

 private:
  bool quiet_ = false;
};

}  // namespace ui

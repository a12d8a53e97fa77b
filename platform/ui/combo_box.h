// A drop-down list whose chosen entry is a 0-based ListIndex (-1: none).
// Click fires whenever the index changes, by the user or by code, as the
// pages and dialogs expect ("choose entry 0; its click shows set 1").
// Adding entries to an empty list chooses none, and emptying the list fires
// nothing.
#pragma once

#include <QComboBox>
#include <QString>
#include <cstdint>
#include <functional>

namespace ui {

class ComboBox : public QComboBox {
 public:
  explicit ComboBox(QWidget* parent = nullptr);

  void AddItem(const QString& item);
  // An entry with its item value (the code a page stores for it).
  void AddItem(const QString& item, int32_t itemData);
  void Clear();
  int ListCount() const { return count(); }
  QString List(int index) const { return itemText(index); }
  // The item value of an entry; 0 for an entry added without one and for an
  // index outside the list.
  int32_t ItemData(int index) const;
  void SetItemData(int index, int32_t value);
  // The first entry with that item value, -1 when none has it.
  int FindItemData(int32_t value) const;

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

/*
 * A Qt combo box that reports index changes through one callback and can hold it back. The
 * constructor routes currentIndexChanged to onClick, which runs unless quiet_ is set; adding an
 * entry and emptying the list raise that flag around the base calls. SetListIndex leaves the flag
 * alone, so a change made there reaches the callback.
 */
#include "platform/ui/combo_box.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <algorithm>

namespace ui {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
    if (!quiet_ && onClick) onClick();
  });
}

void ComboBox::AddItem(const QString& item) {
  const bool first = count() == 0;
  quiet_ = true;
  addItem(item);
  // QComboBox chooses the first entry added; the list chooses none.
  if (first) setCurrentIndex(-1);
  quiet_ = false;
}

void ComboBox::AddItem(const QString& item, int32_t itemData) {
  AddItem(item);
  setItemData(count() - 1, itemData);
}

int32_t ComboBox::ItemData(int index) const {
  if (index < 0 || index >= count()) return 0;
  return itemData(index).toInt();
}

void ComboBox::SetItemData(int index, int32_t value) {
  if (index >= 0 && index < count()) setItemData(index, value);
}

int ComboBox::FindItemData(int32_t value) const {
  for (int i = 0; i < count(); ++i)
    if (ItemData(i) == value) return i;
  return -1;
}

void ComboBox::Clear() {
  quiet_ = true;
  clear();
  quiet_ = false;
}

// Choosing the index already held fires nothing, as Qt signals only a change.
void ComboBox::SetListIndex(int index) { setCurrentIndex(index >= 0 && index < count() ? index : -1); }

void ComboBox::showPopup() {
  // Long entries (the titles of literature) are read whole in the list.
  const QFontMetrics metrics(view()->font());
  int widest = 0;
  for (int i = 0; i < count(); ++i) widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
  // The width must be set before the base class opens the list.
  view()->setMinimumWidth(widest + 32);
  QComboBox::showPopup();
}

}  // namespace ui

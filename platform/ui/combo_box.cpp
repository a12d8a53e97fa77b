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

void ComboBox::Clear() {
  quiet_ = true;
  clear();
  quiet_ = false;
}

void ComboBox::SetListIndex(int index) { setCurrentIndex(index >= 0 && index < count() ? index : -1); }

void ComboBox::showPopup() {
  // Long entries (the titles of literature) are read whole in the list.
  const QFontMetrics metrics(view()->font());
  int widest = 0;
  for (int i = 0; i < count(); ++i) widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
  view()->setMinimumWidth(widest + 32);
  QComboBox::showPopup();
}

}  // namespace ui

/*
 * Keeps two output objects in function-local slots and builds each at its first use. Both cancel
 * calls share one helper, which takes the holder function rather than the object.
 */
#include "shell/word_out.h"

#include <QCoreApplication>
#include <memory>

namespace shell {

namespace {

std::unique_ptr<docout::WordPrintOut>& WordOutSlot() {
  static std::unique_ptr<docout::WordPrintOut> slot;
  return slot;
}

std::unique_ptr<docout::WordPrintOut>& SankouWordOutSlot() {
  static std::unique_ptr<docout::WordPrintOut> slot;
  return slot;
}

docout::WordPrintOut& Created(std::unique_ptr<docout::WordPrintOut>& slot) {
  if (!slot) slot = std::make_unique<docout::WordPrintOut>();
  return *slot;
}

docout::WordPrintOut& CreatedWordOut() {
  std::unique_ptr<docout::WordPrintOut>& slot = WordOutSlot();
  if (!slot) {
    slot = std::make_unique<docout::WordPrintOut>();
    // Copied once, at creation: later changes to NewWordOutSettings() reach only an object made
    // after ReleaseWordOut().
    slot->Settings = NewWordOutSettings();
  }
  return *slot;
}

void Cancel(docout::WordPrintOut& (*holder)()) {
  QCoreApplication::processEvents();
  // The holder is asked only after the events ran, since a handler may have released the object
  // and an earlier reference would dangle. With no object yet, this creates one.
  holder().WordOutErr(docout::OutCancel);
}

}  // namespace

docout::WordPrintOut& WordOut() { return CreatedWordOut(); }
docout::WordOutSettings& NewWordOutSettings() {
  static docout::WordOutSettings settings;
  return settings;
}
docout::WordPrintOut& SankouWordOut() { return Created(SankouWordOutSlot()); }
bool HasWordOut() { return WordOutSlot() != nullptr; }
bool HasSankouWordOut() { return SankouWordOutSlot() != nullptr; }
void ReleaseWordOut() { WordOutSlot().reset(); }
void ReleaseSankouWordOut() { SankouWordOutSlot().reset(); }
void CancelWordOut() { Cancel(WordOut); }
void CancelSankouWordOut() { Cancel(SankouWordOut); }

}  // namespace shell

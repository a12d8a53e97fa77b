// The real message box (no recorder): answered by a click from a timer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/ui/message_service.h"
#include "tests/platform/qt_test_util.h"

namespace {

// MsgBox returns only after an answer, so the click has to be queued before the call; the timer
// then fires inside the box's own event loop.
TEST(MessageBox, OverASwitchedOffWindowItCanStillBeAnswered) {
  for (bool ownerEnabled : {true, false}) {
    QWidget owner;
    ASSERT_TRUE(qt_test::ShowActive(owner));
    owner.setEnabled(ownerEnabled);
    // Both variables start with the value that would fail the disabled-owner case, so a timer that
    // never ran cannot pass for a good result.
    bool boxEnabled = false;
    QWidget* boxParent = &owner;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      boxEnabled = box->isEnabled();
      boxParent = box->parentWidget();
      box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(ui::MsgBox("text", ui::MsgButtons::Ok, ui::MsgIcon::Information, "title"), ui::MsgResult::Ok);
    EXPECT_TRUE(boxEnabled) << ownerEnabled;
    EXPECT_EQ(boxParent, ownerEnabled ? &owner : nullptr);
  }
}

}  // namespace

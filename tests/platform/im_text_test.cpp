/*
 * Sends key and focus events to ImText and ImNumber in a shown, active window and checks the text,
 * the value and the handlers that ran. Focus tests move the focus between boxes, because the
 * leaving handler may refuse to let go and the number box tidies its text at that moment. Typing
 * tests follow a key through onKeyDown, then onKeyPress, then the box's own limits. Handlers are
 * attached before the first focus change, so the counters start from zero.
 */
#include "platform/ui/im_text.h"

#include <gtest/gtest.h>

#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "platform/ui/common_control.h"
#include "platform/ui/im_number.h"
#include "platform/ui/key_codes.h"
#include "tests/platform/qt_test_util.h"

namespace {

using qt_test::PressKey;
using qt_test::Type;

TEST(KeyCodes, GivesTheCodesThePagesTest) {
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    int16_t code;
    int16_t shift;
  };
  // The keypad modifier changes the code but not the shift state: 0 is 48 on the main row and 96
  // on the keypad, while Return and Enter share 13. Shift counts 1, Control 2 and Alt 4.
  const Case cases[] = {
      {Qt::Key_0, Qt::NoModifier, 48, 0},
      {Qt::Key_9, Qt::NoModifier, 57, 0},
      {Qt::Key_0, Qt::KeypadModifier, 96, 0},
      {Qt::Key_9, Qt::KeypadModifier, 105, 0},
      {Qt::Key_Period, Qt::NoModifier, 190, 0},
      {Qt::Key_Period, Qt::KeypadModifier, 110, 0},
      {Qt::Key_Delete, Qt::NoModifier, 46, 0},
      {Qt::Key_Return, Qt::NoModifier, 13, 0},
      {Qt::Key_Enter, Qt::KeypadModifier, 13, 0},
      {Qt::Key_Backspace, Qt::NoModifier, 8, 0},
      {Qt::Key_Minus, Qt::NoModifier, 189, 0},
      {Qt::Key_Minus, Qt::KeypadModifier, 109, 0},
      {Qt::Key_V, Qt::ControlModifier, 86, 2},
      {Qt::Key_C, Qt::ControlModifier, 67, 2},
      {Qt::Key_A, Qt::ShiftModifier, 65, 1},
      {Qt::Key_F1, Qt::AltModifier, 112, 4},
      {Qt::Key_Left, Qt::NoModifier, 37, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
    EXPECT_EQ(ui::WindowsKeyCode(event), c.code);
    EXPECT_EQ(ui::ShiftState(event.modifiers()), c.shift);
  }
}

// A page with three boxes; the first fails its check on leaving unless its
// text is "ok", the way a page's LostFocus handler does.
struct Page {
  Page() {
    auto* layout = new QVBoxLayout(&window);
    for (auto** box : {&a, &b, &c}) {
      *box = new ui::ImText(&window);
      layout->addWidget(*box);
    }
    // Refusing to be left means calling SetFocus from inside the handler; the counter shows how
    // often the check ran.
    a->onLostFocus = [this] {
      ++aLeft;
      if (a->Text() != QLatin1String("ok")) {
        a->Clear();
        a->SetFocus();
      }
    };
    b->onGotFocus = [this] { ++bEntered; };
    b->onLostFocus = [this] {
      ++bLeft;
      b->SetFocus();  // b refuses to be left as well
    };
    c->onGotFocus = [this] { ++cEntered; };
  }
  QWidget window;
  ui::ImText* a = nullptr;
  ui::ImText* b = nullptr;
  ui::ImText* c = nullptr;
  int aLeft = 0, bLeft = 0, bEntered = 0, cEntered = 0;
};

TEST(ImText, AFailedBoxKeepsTheFocusWithoutEnteringTheNextBox) {
  Page page;
  ASSERT_TRUE(qt_test::ShowActive(page.window));
  page.a->setFocus();
  page.a->SetText("abc");

  // b would refuse to be left too: it must never be entered, so the two
  // never pass the focus back and forth.
  page.b->setFocus(Qt::MouseFocusReason);
  // One run of the check, not two: taking the focus back must not count as another leaving.
  EXPECT_EQ(page.aLeft, 1);
  EXPECT_TRUE(page.a->hasFocus());
  EXPECT_EQ(page.a->Text(), "");
  EXPECT_EQ(page.bEntered, 0);
  EXPECT_EQ(page.bLeft, 0);

  // A valid text lets the focus go, and the count of 2 shows that the check still runs after an
  // earlier refusal.
  page.a->SetText("ok");
  page.c->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(page.aLeft, 2);
  EXPECT_TRUE(page.c->hasFocus());
  EXPECT_EQ(page.cEntered, 1);
}

TEST(ImText, AnotherWindowOrAHiddenPageIsNoLeaving) {
  Page page;
  ASSERT_TRUE(qt_test::ShowActive(page.window));
  page.a->setFocus();
  page.a->SetText("abc");

  // Focus events with the active-window reason are what Qt sends when the user switches windows.
  // Were they taken as leaving, the handler would find "abc" invalid and wipe it.
  QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(page.a, &out);
  QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(page.a, &in);
  EXPECT_EQ(page.aLeft, 0);
  EXPECT_EQ(page.a->Text(), "abc");

  // Hiding takes the focus away as well, but a page being closed must not run its checks.
  page.window.hide();
  EXPECT_EQ(page.aLeft, 0);
}

TEST(ImText, KeyHandlersSeeAndMaySwallowKeys) {
  QWidget window;
  auto* box = new ui::ImText(&window);
  std::vector<std::pair<int16_t, int16_t>> downs;
  // The code comes by reference, and setting it to 0 swallows the key. onKeyPress does the same
  // later with the character.
  box->onKeyDown = [&](int16_t& code, int16_t shift) {
    downs.emplace_back(code, shift);
    if (code == 65) code = 0;  // no "a"
  };
  box->onKeyPress = [&](int& ascii) {
    if (ascii == '-') ascii = 0;
  };
  ASSERT_TRUE(qt_test::ShowActive(window));
  box->setFocus();
  // "a" is stopped on key down and "-" on key press, so "1" and "2" get in, and the keypad 5
  // completes "125". All five keys reach onKeyDown, the swallowed ones too; the keypad 5 arrives
  // as 101.
  Type(*box, "1a-2");
  PressKey(*box, Qt::Key_5, Qt::KeypadModifier, "5");
  EXPECT_EQ(box->Text(), "125");
  ASSERT_EQ(downs.size(), 5u);
  EXPECT_EQ(downs[0].first, 49);
  EXPECT_EQ(downs[2].first, 189);
  EXPECT_EQ(downs[4].first, 101);
}

TEST(ImText, ChangeFiresForEveryNewText) {
  ui::ImText box;
  int changes = 0;
  box.onChange = [&] { ++changes; };
  // The same text again is no change, so only the first SetText and the Clear count.
  box.SetText("1");
  box.SetText("1");
  box.Clear();
  EXPECT_EQ(changes, 2);
}

TEST(ImText, ByteLimitCountsFullWidthCharactersTwice) {
  QWidget window;
  auto* box = new ui::ImText(&window);
  box->SetMaxByteLength(4);
  ASSERT_TRUE(qt_test::ShowActive(window));
  box->setFocus();
  // The bytes run up 2, 3, 4: あ takes two, a and half-width ｱ one each. い would make 6 and is
  // refused whole.
  for (const QString& s : {QStringLiteral("あ"), QStringLiteral("a"), QStringLiteral("ｱ"), QStringLiteral("い")})
    PressKey(*box, 0, Qt::NoModifier, s);
  EXPECT_EQ(box->Text(), QStringLiteral("あaｱ"));
  EXPECT_EQ(ui::Cp932ByteLength(QStringLiteral("あaｱ")), 4);
}

TEST(ImNumber, TakesOnlyWhatTheInputPatternAdmits) {
  struct Case {
    const char* pattern;
    double minimum;
    const char* typed;
    const char* shown;
  };
  // "##0" leaves room for three digits, so "1234" stops at "123", and a pattern without decimals
  // drops the point: "12.5" gives "125". A minus gets in where the minimum is below zero and uses
  // up no digit place. An empty pattern sets no limit on digits.
  const Case cases[] = {
      {"##0.00", 0, "1234", "123"},
      {"##0.00", 0, "1.234", "1.23"},
      {"##0.00", 0, "-5", "5"},
      {"##0.00", -10, "-5", "-5"},
      {"##0", 0, "12.5", "125"},
      {"", 0, "12345.6789", "12345.6789"},
      // An input method's full-width digits, point and signs arrive in ASCII.
      {"##0.00", 0, "３．５", "3.5"},
      {"##0.00", -10, "－２", "-2"},
      {"##0.00", -10, "−１２３４", "-123"},
      {"##0.00", 0, "１ａ２", "12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    QWidget window;
    auto* box = new ui::ImNumber(&window);
    box->SetInputPattern(c.pattern);
    box->SetMinValue(c.minimum);
    ASSERT_TRUE(qt_test::ShowActive(window));
    box->setFocus();
    Type(*box, c.typed);
    EXPECT_EQ(box->Text().toStdString(), c.shown);
  }
}

TEST(ImNumber, ReadsWithinItsLimitsAndReformatsOnLeaving) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* box = new ui::ImNumber(&window);
  auto* other = new ui::ImText(&window);
  layout->addWidget(box);
  layout->addWidget(other);
  box->SetDisplayFormat("#0.00");
  box->SetMinValue(0.01);
  box->SetMaxValue(99.99);
  QString seenOnLeaving;
  // Reads the text inside the handler: reformatting has to come first, so that a page's check
  // already sees "3.00".
  box->onLostFocus = [&] { seenOnLeaving = box->Text(); };
  ASSERT_TRUE(qt_test::ShowActive(window));
  box->setFocus();
  Type(*box, "3");
  other->setFocus();
  EXPECT_EQ(seenOnLeaving, "3.00");
  EXPECT_EQ(box->Value(), 3.0);

  // A number above the maximum can stand in the box, but Value() then answers with nothing, so
  // callers must check before using it.
  box->SetText("150");
  EXPECT_FALSE(box->Value());
  // Setting no value empties the box.
  box->SetValue(std::nullopt);
  EXPECT_EQ(box->Text(), "");
  box->SetValue(12.345);
  EXPECT_EQ(box->Text(), "12.35");
}

// A box set up the way the pages do it (float limits, the pattern from the
// formatted maximum), left with a text in it: what it shows and holds after.
TEST(ImNumber, LeavingWithTheOptInEmptiesWhatItDoesNotHold) {
  struct Case {
    float minimum, maximum;
    const char* format;
    bool clear;
    const char* text;
    const char* shown;
    std::optional<double> value;
  };
  // Without the opt-in, "95" above the maximum is still formatted and shown though it has no
  // value, and "abc" stays as typed. The limits themselves must be accepted: 9.99f widens to about
  // 9.98999977, so a plain comparison in double would turn away a typed 9.99.
  const Case cases[] = {
      {0.01f, 89.99f, "0.00", true, "95", "", std::nullopt},
      {0.01f, 89.99f, "0.00", false, "95", "95.00", std::nullopt},
      {0.01f, 89.99f, "0.00", true, "30", "30.00", 30.0},
      {0.01f, 9.99f, "#0.00", true, "9.99", "9.99", 9.99},
      {0.01f, 9.99f, "#0.00", true, "0.01", "0.01", 0.01},
      {0.01f, 9.99f, "#0.00", true, "0", "", std::nullopt},
      {0.1f, 99.9f, "0.0", true, "0.05", "", std::nullopt},
      {0.1f, 99.9f, "0.0", true, "99.9", "99.9", 99.9},
      {0.01f, 999.99f, "0.00", true, "abc", "", std::nullopt},
      {0.01f, 999.99f, "0.00", true, "1.2.3", "", std::nullopt},
      {0.01f, 999.99f, "0.00", false, "abc", "abc", std::nullopt},
      {0.01f, 999.99f, "0.00", true, "", "", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + (c.clear ? " emptied" : " kept"));
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new ui::ImNumber(&window);
    auto* other = new ui::ImText(&window);
    layout->addWidget(box);
    layout->addWidget(other);
    // Comes before the text is set, because setting the range empties the box.
    CommonControl::SetImNumberRange(*box, c.minimum, c.maximum, c.format);
    box->SetClearOutOfRange(c.clear);
    // Starts with a text no case expects, so a handler that never ran cannot pass for one that saw
    // an empty box.
    QString seenOnLeaving = QStringLiteral("not left");
    box->onLostFocus = [&] { seenOnLeaving = box->Text(); };
    ASSERT_TRUE(qt_test::ShowActive(window));
    box->setFocus();
    box->SetText(QString::fromUtf8(c.text));
    other->setFocus();
    // The handler must already see the final text, emptied or formatted, and nothing may change it
    // afterwards.
    EXPECT_EQ(seenOnLeaving.toStdString(), c.shown);
    EXPECT_EQ(box->Text().toStdString(), c.shown);
    EXPECT_EQ(box->Value(), c.value);
  }
}

}  // namespace

// The checks on the boxes of a page: leaving a box checks it, shows the
// message and keeps the focus on a bad entry.
#include <gtest/gtest.h>

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "core/common/no_value.h"
#include "platform/ui/im_number.h"
#include "platform/ui/im_text.h"
#include "platform/ui/message_service.h"
#include "shell/im_text_check.h"
#include "tests/platform/qt_test_util.h"

namespace {

using namespace basImTextCheck;

// A page with the ratio box of the terrain pages and one more box.
struct Page {
  Page() {
    auto* layout = new QVBoxLayout(&window);
    ratio = new ui::ImText(&window);
    next = new ui::ImText(&window);
    layout->addWidget(ratio);
    layout->addWidget(next);
    // The handler captures this, so a Page has to stay where it was built; copying or moving it
    // would leave the handler writing to the old object. The final 0 lets the check show its
    // message, where -1 keeps it silent.
    ratio->onLostFocus = [this] { passed = CheckImTextOrEmpty("のり勾配比", *ratio, 0.01f, 9.99f, "0.00", 0); };
  }
  QWidget window;
  ui::ImText* ratio = nullptr;
  ui::ImText* next = nullptr;
  // Starts false, so true proves that the check ran and passed. False alone does not prove that it
  // ran; the recorded message does.
  bool passed = false;
};

TEST(BoxCheck, LeavingABadBoxShowsTheMessageEmptiesItAndKeepsTheFocus) {
  struct Case {
    const char* typed;
    const char* message;
  };
  // One entry for each kind of refusal: not a number, above the upper limit of 9.99, and three
  // decimals where the pattern "0.00" allows two.
  const Case cases[] = {
      {"abc", "のり勾配比に数値以外の文字が入力されました。\r数値を入力してください。"},
      {"10", "のり勾配比に範囲外の数値が入力されました。\r入力範囲：　0.01 ～ 9.99"},
      {"1.234", "のり勾配比に有効桁以上の数値が入力されました。\r有効桁数：　小数第2位"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Declared before the page and so destroyed after it; the recorder is still there if closing
    // the window makes the box lose the focus.
    ui::MessageRecorder messages;
    Page page;
    // Focus events need an active window, so without one the check on leaving the box would not
    // run.
    ASSERT_TRUE(qt_test::ShowActive(page.window));
    page.ratio->setFocus();
    page.ratio->SetText(c.typed);
    // Moving the focus on is what runs the check. A bad entry is emptied and the focus comes back,
    // so the next box does not keep it.
    page.next->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(page.passed);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, c.message);
    EXPECT_EQ(messages.Shown()[0].title, "入力エラー");
    EXPECT_EQ(page.ratio->Text(), "");
    EXPECT_TRUE(page.ratio->hasFocus());
  }
}

TEST(BoxCheck, AValidEntryIsRewrittenInItsPattern) {
  struct Case {
    const char* typed;
    const char* shown;
  };
  // Both limits are themselves valid, full-width digits and points are read as plain ones, and an
  // empty box stays empty instead of turning into "0.00".
  const Case cases[] = {{"3", "3.00"},   {"1.5", "1.50"},  {"9.99", "9.99"}, {"0.01", "0.01"},
                        {"", ""},         {"３．５", "3.50"}, {"１", "1.00"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ui::MessageRecorder messages;
    Page page;
    ASSERT_TRUE(qt_test::ShowActive(page.window));
    page.ratio->setFocus();
    page.ratio->SetText(c.typed);
    page.next->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(page.passed);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(page.ratio->Text().toStdString(), c.shown);
    EXPECT_TRUE(page.next->hasFocus());
  }
}

// With -1 as the last argument the box is judged but not touched: "abc" is not emptied, and "5" is
// not rewritten as "5.0".
TEST(BoxCheck, SilentChecksChangeNothing) {
  ui::MessageRecorder messages;
  ui::ImText box;
  box.SetText("abc");
  EXPECT_FALSE(CheckImText("高さ", box, 0, 10, "0.0", -1));
  box.SetText("5");
  EXPECT_TRUE(CheckImText("高さ", box, 0, 10, "0.0", -1));
  EXPECT_EQ(box.Text(), "5");
  EXPECT_TRUE(messages.Shown().empty());

  // An empty box fails CheckImText at once, without a message.
  box.Clear();
  EXPECT_FALSE(CheckImText("高さ", box, 0, 10, "0.0", 0));
  EXPECT_TRUE(CheckImTextOrEmpty("高さ", box, 0, 10, "0.0", 0));
  EXPECT_TRUE(messages.Shown().empty());
}

TEST(BoxCheck, NumberBoxesReadWithinTheirLimits) {
  struct Case {
    const char* text;
    int16_t integer;
    double real;
    double metres;  // kNoValue: a null length
  };
  // The upper limit 5.5 is itself allowed and rounds to 6 as an integer, although the typed text
  // "6" is out of range. Empty and out-of-range texts give the same no-value result, so a caller
  // cannot tell them apart by it.
  const Case cases[] = {
      {"1.25", 1, 1.25, 1.25}, {"0", 0, 0.0, 0.0},  {"5", 5, 5.0, 5.0},
      {"5.5", 6, 5.5, 5.5},    {"", kNoValueInt16, kNoValue, kNoValue},
      {"6", kNoValueInt16, kNoValue, kNoValue}, {"-0.1", kNoValueInt16, kNoValue, kNoValue},
  };
  ui::ImNumber box;
  box.SetMinValue(0);
  box.SetMaxValue(5.5);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    box.SetText(c.text);
    EXPECT_EQ(ImNumberToInteger(box), c.integer);
    EXPECT_EQ(ImNumberToDouble(box), c.real);
    int16_t unit = kMLengthM;
    const MLength length = ImNumberToMLength(box, unit);
    if (c.metres == kNoValue) EXPECT_TRUE(length.IsNull());
    else EXPECT_DOUBLE_EQ(length.mm(), c.metres * 1000.0);
  }
}

TEST(BoxCheck, EnableWithColorSetsTheColourThatGoesWithTheState) {
  ui::ImText box;
  QLabel label;
  // The casts give both pointers one type, which the braced list needs.
  for (QWidget* control : {static_cast<QWidget*>(&box), static_cast<QWidget*>(&label)}) {
    EnableWithColor(*control, false, 0xFFFFFF, 0x8000000F);
    EXPECT_FALSE(control->isEnabled());
    EnableWithColor(*control, true, 0xFFFFFF, 0x8000000F);
    EXPECT_TRUE(control->isEnabled());
  }
  // The first colour goes with the enabled state and the second with the disabled one. 0x8000000F
  // is a system colour number, not a mix of red, green and blue, and is looked up as the button
  // grey 240, 240, 240.
  EnableWithColor(box, false, 0xFFFFFF, 0x8000000F);
  EXPECT_EQ(box.BackColor(), QColor(240, 240, 240));
  EnableWithColor(label, true, 0xE0E0E0, 0x8000000F);
  EXPECT_EQ(label.palette().color(QPalette::Window), QColor(224, 224, 224));
}

}  // namespace

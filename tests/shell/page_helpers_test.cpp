// The page helpers: a box made from its facts, the check on leaving with
// its write-back, the fill, and the re-check that never refuses silently.
#include "shell/page_helpers.h"

#include <gtest/gtest.h>

#include <QGridLayout>
#include <QLabel>
#include <QWidget>

#include "core/common/no_value.h"
#include "platform/ui/im_text.h"
#include "platform/ui/label.h"
#include "platform/ui/message_service.h"
#include "platform/ui/option_button.h"
#include "platform/ui/spread.h"
#include "tests/platform/qt_test_util.h"

namespace {

constexpr page::BoxFacts kRatio{"imKoubaiHi", "のり勾配比", "1 :", "", "のり勾配比", 0.01f, 9.99f, "0.00", "0.00"};
constexpr page::BoxFacts kH1{"imH1", "崩壊の高さ(のり高)", "H<sub>1</sub> =", "m", "崩壊の高さ",
                             0.001f, 99.999f, "#0.000", "##0.000"};

// Only the ratio box checks itself on leaving; h1 is where the focus goes. The handler captures
// this, so a Page must stay where it was made.
struct Page {
  Page() {
    auto* grid = new QGridLayout(&window);
    const auto r0 = page::AddRow(*grid, 0, kRatio, "※1");
    const auto r1 = page::AddRow(*grid, 1, kH1);
    ratio = r0.box;
    mark = r0.mark;
    h1 = r1.box;
    h1Mark = r1.mark;
    unit = r1.unit;
    ratio->onLostFocus = [this] { result = page::CheckOnLeave(*ratio, kRatio, stored); };
  }
  QWidget window;
  ui::ImText* ratio;
  ui::ImText* h1;
  ui::Label* mark;
  ui::Label* h1Mark;
  QLabel* unit;
  double stored = 0.5;
  // Starts as the result of an unchanged value, so a test of that case must also look at the text,
  // which turns from 0.5 into 0.50 only if the handler ran.
  page::Leave result = page::Leave::Unchanged;
};

TEST(PageHelpers, ARowIsMadeFromTheFacts) {
  Page p;
  EXPECT_EQ(p.ratio->objectName(), "imKoubaiHi");
  EXPECT_EQ(p.h1->DisplayFormat(), "##0.000");
  ASSERT_NE(p.mark, nullptr);
  EXPECT_EQ(p.mark->Caption(), "※1");
  // Without a mark argument the row has no mark label, so the pointer needs a null check before
  // use.
  EXPECT_EQ(p.h1Mark, nullptr);
  EXPECT_EQ(p.unit->text(), "m");
  // The widest value fits.
  EXPECT_GT(p.h1->width(), p.h1->fontMetrics().horizontalAdvance("99.999"));
}

TEST(PageHelpers, FillShowsTheDisplayPatternAndEmptyForNoValue) {
  Page p;
  struct Case {
    const page::BoxFacts& facts;
    double value;
    const char* shown;
  };
  // FillBox formats by the facts passed in, so the h1 box can show the ratio's pattern too. It
  // rounds to that pattern, 1.9985 giving 1.999, and does not refuse by range: 120 is shown
  // although the maximum is 99.999.
  const Case cases[] = {
      {kRatio, 0.5, "0.50"}, {kRatio, kNoValue, ""}, {kH1, 10, "10.000"}, {kH1, 1.9985, "1.999"}, {kH1, 120, "120.000"},
  };
  for (const auto& c : cases) {
    page::FillBox(*p.h1, c.facts, c.value);
    EXPECT_EQ(p.h1->Text(), c.shown) << c.value;
  }
}

TEST(PageHelpers, LeavingABoxStoresOrWritesTheStoredValueBack) {
  struct Case {
    const char* typed;
    page::Leave result;
    double stored;
    const char* shown;
    const char* message;  // "" for none
  };
  // Text must be a number before its range counts: 1e1 is read as 10 and fails on range, while
  // 1.5.1 is no number. 0.123 lies in range but has three decimals where the pattern allows two.
  // Empty text is accepted and stores kNoValue.
  const Case cases[] = {
      {"0.5", page::Leave::Unchanged, 0.5, "0.50", ""},
      {"2", page::Leave::Changed, 2.0, "2.00", ""},
      {"", page::Leave::Changed, kNoValue, "", ""},
      {"10", page::Leave::Refused, 0.5, "0.50", "のり勾配比に範囲外の数値が入力されました。\r入力範囲：　0.01 ～ 9.99"},
      {"1e1", page::Leave::Refused, 0.5, "0.50", "のり勾配比に範囲外の数値が入力されました。\r入力範囲：　0.01 ～ 9.99"},
      {"abc", page::Leave::Refused, 0.5, "0.50", "のり勾配比に数値以外の文字が入力されました。\r数値を入力してください。"},
      {"1.5.1", page::Leave::Refused, 0.5, "0.50", "のり勾配比に数値以外の文字が入力されました。\r数値を入力してください。"},
      {"-1", page::Leave::Refused, 0.5, "0.50", "のり勾配比に範囲外の数値が入力されました。\r入力範囲：　0.01 ～ 9.99"},
      {"0.123", page::Leave::Refused, 0.5, "0.50", "のり勾配比に有効桁以上の数値が入力されました。\r有効桁数：　小数第2位"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ui::MessageRecorder messages;
    Page p;
    // Focus changes need an active window, so the test ends here if the window cannot become
    // active.
    ASSERT_TRUE(qt_test::ShowActive(p.window));
    p.ratio->setFocus();
    p.ratio->SetText(c.typed);
    // Moving the focus fires onLostFocus, which fills result and stored before the next line reads
    // them.
    p.h1->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(p.result, c.result);
    EXPECT_EQ(p.stored, c.stored);
    EXPECT_EQ(p.ratio->Text(), c.shown);
    if (*c.message) {
      ASSERT_EQ(messages.Shown().size(), 1u);
      EXPECT_EQ(messages.Shown()[0].text, c.message);
      EXPECT_EQ(messages.Shown()[0].title, "入力エラー");
      EXPECT_EQ(messages.Shown()[0].icon, ui::MsgIcon::Exclamation);
      EXPECT_TRUE(p.ratio->hasFocus());
    } else {
      EXPECT_TRUE(messages.Shown().empty());
    }
  }
}

TEST(PageHelpers, TheRecheckNamesTheBoxKeepsItsTextAndFocusesIt) {
  struct Case {
    const char* text;
    bool passes;
    const char* message;
  };
  const Case cases[] = {
      {"", true, ""},
      {"10.000", true, ""},
      // A computed height beyond what may be typed.
      {"120.000", false, "崩壊の高さに範囲外の数値が入力されました。\r入力範囲：　0.001 ～ 99.999"},
      {"0.000", false, "崩壊の高さに範囲外の数値が入力されました。\r入力範囲：　0.001 ～ 99.999"},
      {"1.2345", false, "崩壊の高さに有効桁以上の数値が入力されました。\r有効桁数：　小数第3位"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ui::MessageRecorder messages;
    Page p;
    ASSERT_TRUE(qt_test::ShowActive(p.window));
    // Starting on the other box gives the focus check its meaning: h1 has the focus only if
    // Recheck moved it. That move also runs the ratio's leave check, which must stay silent for
    // the count of one to hold.
    p.ratio->setFocus();
    p.h1->SetText(c.text);
    EXPECT_EQ(page::Recheck(*p.h1, kH1), c.passes);
    // Unlike the check on leaving, a failed recheck leaves the text as it was.
    EXPECT_EQ(p.h1->Text(), c.text);
    if (c.passes) {
      EXPECT_TRUE(messages.Shown().empty());
    } else {
      ASSERT_EQ(messages.Shown().size(), 1u);
      EXPECT_EQ(messages.Shown()[0].text, c.message);
      EXPECT_EQ(messages.Shown()[0].title, "入力エラー");
      EXPECT_TRUE(p.h1->hasFocus());
    }
  }
}

TEST(PageHelpers, ClampKeepsOnlyValuesInRange) {
  struct Case {
    double value, min, max, kept;
  };
  // Both ends count as in range. A value outside is dropped, not moved to the nearer end: 90.0
  // against 89.99 gives kNoValue.
  const Case cases[] = {{89.99, 0.01, 89.99, 89.99}, {90.0, 0.01, 89.99, kNoValue}, {0.0, 0.001, 999.999, kNoValue},
                        {999.999, 0.001, 999.999, 999.999}, {kNoValue, 0.01, 9.99, kNoValue}};
  for (const auto& c : cases) EXPECT_EQ(page::Clamp(c.value, c.min, c.max), c.kept) << c.value;
}

TEST(PageHelpers, PairMarksAndNumericKeys) {
  ui::Label a("※1"), b("※1");
  struct Case {
    int typed;
    bool aBold, bBold;
  };
  // The typed index picks the bold mark and 2 picks none; the final 0 shows that a mark comes back
  // after both were off.
  for (const Case c : {Case{0, true, false}, Case{1, false, true}, Case{2, false, false}, Case{0, true, false}}) {
    page::ShowPairMarks({&a, &b}, c.typed);
    EXPECT_EQ(a.Bold(), c.aBold) << c.typed;
    EXPECT_EQ(b.Bold(), c.bBold) << c.typed;
  }

  QWidget window;
  ui::ImText box(&window);
  int typed = 0;
  page::OnNumericKey(box, [&] { ++typed; });
  ASSERT_TRUE(qt_test::ShowActive(window));
  box.setFocus();
  struct Key {
    int key;
    Qt::KeyboardModifiers mods;
    QString text;
    int typed;
  };
  // The expected counts are running totals. The digit, the period and Ctrl+V call the handler;
  // Backspace, Delete and minus leave the total at 2.
  const Key keys[] = {{Qt::Key_5, Qt::NoModifier, "5", 1},       {Qt::Key_Period, Qt::NoModifier, ".", 2},
                      {Qt::Key_Backspace, Qt::NoModifier, "", 2}, {Qt::Key_Delete, Qt::NoModifier, "", 2},
                      {Qt::Key_Minus, Qt::NoModifier, "-", 2},    {Qt::Key_V, Qt::ControlModifier, "", 3}};
  for (const auto& k : keys) {
    qt_test::PressKey(box, k.key, k.mods, k.text);
    EXPECT_EQ(typed, k.typed) << k.key;
  }
}

TEST(PageHelpers, TheCellRecheckActivatesTheFailingCell) {
  ui::MessageRecorder messages;
  ui::Spread grid;
  grid.SetMaxCols(2);
  grid.SetMaxRows(2);
  grid.SetText(2, 2, "120.000");
  // An empty cell passes without a message, so the single message counted below belongs to the
  // failing cell.
  EXPECT_TRUE(page::RecheckCell(grid, 1, 1, kH1));
  EXPECT_FALSE(page::RecheckCell(grid, 2, 2, kH1));
  EXPECT_EQ(grid.ActiveCol(), 2);
  EXPECT_EQ(grid.ActiveRow(), 2);
  EXPECT_EQ(grid.GetText(2, 2), "120.000");
  ASSERT_EQ(messages.Shown().size(), 1u);
}

}  // namespace

namespace {

TEST(PageHelpers, SelectRunsTheClickAlsoForTheSelectedOptionAndIgnoresUnknownOnes) {
  QWidget frame;
  ui::OptionArray options;
  options.Add(0, "崩壊の深さ L2", &frame);
  options.Add(1, "すべり面勾配 α", &frame);
  std::vector<int> clicks;
  options.onClick = [&](int index) { clicks.push_back(index); };
  struct Step {
    int index;
    std::vector<int> clicks;
    int selected;
  };
  // The clicks accumulate over the steps: choosing 1 again adds a second click. An index without
  // an option, such as 5 or the 16-bit no-value -32768, adds none and leaves nothing selected.
  const Step steps[] = {{1, {1}, 1}, {1, {1, 1}, 1}, {0, {1, 1, 0}, 0}, {5, {1, 1, 0}, -1}, {-32768, {1, 1, 0}, -1}};
  for (const auto& s : steps) {
    page::Select(options, s.index);
    EXPECT_EQ(clicks, s.clicks) << s.index;
    EXPECT_EQ(options.Selected(), s.selected) << s.index;
  }
}

}  // namespace

namespace {

TEST(PageHelpers, LeavingACellStoresOrWritesTheStoredValueBack) {
  constexpr page::BoxFacts kWidth{"", "枠幅", "b (mm)", "", "枠幅", 1, 1000, "###0", "###0"};
  struct Case {
    const char* typed;
    page::Leave result;
    double stored;
    const char* shown;
    const char* message;
  };
  // 1200 fits the four-digit pattern but exceeds 1000; 12.5 is in range but the pattern has no
  // decimals.
  const Case cases[] = {
      {"300", page::Leave::Unchanged, 300, "300", ""},
      {"250", page::Leave::Changed, 250, "250", ""},
      {"", page::Leave::Changed, kNoValue, "", ""},
      {"1200", page::Leave::Refused, 300, "300", "枠幅に範囲外の数値が入力されました。\r入力範囲：　1 ～ 1000"},
      {"12.5", page::Leave::Refused, 300, "300", "枠幅に有効桁以上の数値が入力されました。\r有効桁数：　整数"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ui::MessageRecorder messages;
    ui::Spread grid;
    grid.SetMaxCols(1);
    grid.SetMaxRows(1);
    grid.SetText(1, 1, c.typed);
    double stored = 300;
    EXPECT_EQ(page::CheckCellOnLeave(grid, 1, 1, kWidth, stored), c.result);
    EXPECT_EQ(stored, c.stored);
    EXPECT_EQ(grid.GetText(1, 1), c.shown);
    // Counted before the 16-bit check below, which can add a message of its own.
    ASSERT_EQ(messages.Shown().size(), *c.message ? 1u : 0u);
    if (*c.message) {
      EXPECT_EQ(messages.Shown()[0].text, c.message);
    }

    // A 16-bit property: the no-value is -32768.
    int16_t count = 300;
    // The first check may have rewritten the cell, turning 1200 into 300, so the typed text is put
    // in again.
    grid.SetText(1, 1, c.typed);
    EXPECT_EQ(page::CheckCellOnLeave(grid, 1, 1, kWidth, count), c.result);
    EXPECT_EQ(count, c.stored == kNoValue ? kNoValueInt16 : static_cast<int16_t>(c.stored));
  }
}

}  // namespace

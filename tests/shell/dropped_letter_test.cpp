// A letter typed into a number box or a number cell is dropped and said
// with the message a box gives when it is left holding one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/ui/im_number.h"
#include "platform/ui/message_service.h"
#include "platform/ui/spread.h"
#include "shell/number_box.h"
#include "shell/page_helpers.h"
#include "tests/platform/qt_test_util.h"

namespace {

// Delivers one key press straight to the widget, without a release, then runs the pending events
// so that messages and focus changes have happened when it returns.
void Type(QWidget& target, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(&target, &press);
  QApplication::processEvents();
}

constexpr page::BoxFacts kHeight{"imNHeight", "崩壊の高さ", "H =", "m", "崩壊の高さ", 0.1f, 99.9f, "0.0", "0.0"};

// The keys go one after another into the same box, so its text builds up over the cases while the
// messages are cleared before each key.
TEST(DroppedLetters, ANumberBoxSaysSoAndKeepsWhatWasTyped) {
  ui::MessageRecorder messages;
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  ui::ImNumber* box = page::MakeNumberBox(kHeight, &window);
  layout->addWidget(box);
  qt_test::ShowActive(window);
  box->setFocus();
  struct Case {
    int key;
    const char* text;
    bool said;
  };
  // Full-width characters are judged like their plain forms: "２" is taken as a digit and "ｘ" is
  // refused as a letter. A blank is dropped too, but without a message.
  const Case cases[] = {{Qt::Key_1, "1", false}, {Qt::Key_A, "a", true}, {Qt::Key_2, "２", false},
                        {Qt::Key_Space, " ", false}, {Qt::Key_Period, ".", false}, {Qt::Key_X, "ｘ", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    messages.Clear();
    Type(*box, c.key, QString::fromUtf8(c.text));
    ASSERT_EQ(messages.Shown().size(), c.said ? 1u : 0u);
    if (c.said) {
      EXPECT_EQ(messages.Shown()[0].text, "崩壊の高さに数値以外の文字が入力されました。\r数値を入力してください。");
      EXPECT_EQ(messages.Shown()[0].title, "入力エラー");
      EXPECT_EQ(messages.Shown()[0].icon, ui::MsgIcon::Exclamation);
    }
  }
  // The full-width 2 has become a plain one, and the letters and the blank are gone. The trailing
  // point stays because the box has not been left.
  EXPECT_EQ(box->Text(), "12.");
}

TEST(DroppedLetters, ANumberCellSaysSoUnderItsColumnsName) {
  ui::MessageRecorder messages;
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* grid = new ui::Spread(&window);
  layout->addWidget(grid);
  grid->SetMaxCols(2);
  grid->SetMaxRows(2);
  grid->SetText(1, ui::kSpreadHeader, "nx");
  grid->SetText(2, ui::kSpreadHeader, "本数\n(本)");
  grid->SetCellType(ui::CellRange(1, 1, 2, 2), ui::CellType::Number(0, 99, 0));
  // Column 1 has both a header and an item name, and the item name wins in the message. Column 2
  // falls back on its header, with the line break taken out: "本数\n(本)" becomes "本数(本)".
  grid->SetColItemName(1, "縦枠の本数");
  qt_test::ShowActive(window);
  grid->setFocus();
  struct Case {
    int col;
    const char* name;
  };
  for (const Case& c : {Case{1, "縦枠の本数"}, Case{2, "本数(本)"}}) {
    SCOPED_TRACE(c.col);
    messages.Clear();
    grid->SetActiveCell(c.col, 1);
    QWidget* view = grid->View();
    Type(*view, Qt::Key_3, "3");  // opens the editor with the digit
    // The digit has opened an editor, which now has the focus. Later keys must go to it, not to
    // the view, so the test stops if the focus has not moved.
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, view);
    Type(*editor, Qt::Key_Q, "q");
    Type(*editor, Qt::Key_4, "4");
    // One message for three keys: the digits before and after the letter say nothing.
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, std::string(c.name) + "に数値以外の文字が入力されました。\r数値を入力してください。");
    // Return ends the editing and stores the text; until then the cell is not compared.
    Type(*editor, Qt::Key_Return, "\r");
    EXPECT_EQ(grid->GetText(c.col, 1), "34");
  }
}

}  // namespace

/*
 * Checks that ui::ToolBar finds its tools by string key. The fixture fills a new bar with a
 * button, a text and a combo for each test and records click events, which the tests compare after
 * clicking or setting tools from code.
 */
#include "platform/ui/tool_bar.h"

#include <gtest/gtest.h>

#include <QToolButton>

#include "tests/platform/qt_test_util.h"

namespace {

class Tools : public testing::Test {
 protected:
  void SetUp() override {
    bar.AddButton("ID_Back", QStringLiteral("前ページ(&B)"));
    bar.AddText("ID_PageText", QStringLiteral("PageText"));
    bar.AddCombo("ID_Combo", QStringLiteral("拡大率"), {QStringLiteral("ページ全体"), QStringLiteral("100％")});
    // Adds the combo's index at the time of the event, so "ID_Combo:1" shows that the choice was
    // stored before the click was reported.
    bar.OnToolClick = [this](const QString& key) { clicks << key + ":" + QString::number(bar.ComboIndex("ID_Combo")); };
  }
  ui::ToolBar bar;
  QStringList clicks;
};

TEST_F(Tools, ClicksReachTheEventByKeyOnlyWhileEnabled) {
  struct Case {
    const char* key;
    int comboIndex;
    bool enabled;
    const char* click;  // "" for none
  };
  // An index of -1 leaves the combo as it is, so the first click reports entry 0.
  const Case cases[] = {
      {"ID_Back", -1, true, "ID_Back:0"},   {"ID_Back", -1, false, ""},
      {"ID_Combo", 1, true, "ID_Combo:1"},  {"ID_Combo", 0, false, ""},
      {"ID_Missing", -1, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << " enabled " << c.enabled);
    clicks.clear();
    bar.SetToolEnabled(c.key, c.enabled);
    // An unknown key reads as disabled even after it was set to enabled.
    EXPECT_EQ(bar.ToolEnabled(c.key), c.enabled && bar.Tool(c.key) != nullptr);
    bar.ClickTool(c.key, c.comboIndex);
    EXPECT_EQ(clicks, *c.click ? QStringList{QString::fromUtf8(c.click)} : QStringList());
  }
}

TEST_F(Tools, TextsAndChosenEntriesAreReadAndSetByKey) {
  bar.SetToolText("ID_PageText", QStringLiteral("2/3"));
  EXPECT_EQ(bar.ToolText("ID_PageText"), QStringLiteral("2/3"));
  bar.SetComboIndex("ID_Combo", 1);  // no click event
  EXPECT_TRUE(clicks.isEmpty());
  EXPECT_EQ(bar.ComboIndex("ID_Combo"), 1);
  EXPECT_EQ(bar.ToolText("ID_Combo"), QStringLiteral("100％"));
  // A tool without entries answers -1.
  EXPECT_EQ(bar.ComboIndex("ID_Back"), -1);
  EXPECT_EQ(bar.Tool("ID_Missing"), nullptr);
  EXPECT_EQ(bar.ToolText("ID_Missing"), QString());
}

TEST_F(Tools, AButtonUnderlinesItsMnemonicAndAnswersAltLetter) {
  auto* button = qobject_cast<QToolButton*>(bar.ToolWidget("ID_Back"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QStringLiteral("前ページ(&B)"));
  EXPECT_EQ(QKeySequence::mnemonic(button->text()), QKeySequence(Qt::ALT | Qt::Key_B));
}

}  // namespace

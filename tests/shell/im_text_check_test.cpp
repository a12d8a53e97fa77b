/*
 * Checks the number rules on plain text, without a box: which result code comes back, and which
 * message is shown under the input error title. CheckNumericText takes the silent flag before the
 * pattern and CheckNumericTextOrEmpty takes it after, with 0 to show messages and -1 to stay
 * silent. The number of recorded messages tells the two modes apart.
 */
#include "shell/im_text_check.h"

#include <gtest/gtest.h>

#include "platform/ui/message_service.h"

namespace {

using namespace basImTextCheck;

TEST(InputCheck, ShowsTheMessageUnderInputErrorUnlessSilent) {
  ui::MessageRecorder messages;
  EXPECT_EQ(CheckNumericText("のり勾配", "abc", 0, 10, 0, "0.00"), kNotNumeric);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].title, "入力エラー");
  EXPECT_EQ(messages.Shown()[0].icon, ui::MsgIcon::Exclamation);
  EXPECT_EQ(messages.Shown()[0].buttons, ui::MsgButtons::Ok);
  EXPECT_EQ(messages.Shown()[0].text, "のり勾配に数値以外の文字が入力されました。\r数値を入力してください。");

  messages.Clear();
  // Three decimals against a pattern of two: the code still comes back, but -1 holds the message
  // back.
  EXPECT_EQ(CheckNumericText("のり勾配", "12.345", 0, 100, -1, "0.00"), kTooManyDecimals);
  EXPECT_EQ(CheckNumericText("のり勾配", "5", 0, 10, 0, "0.00"), kNumericOk);
  EXPECT_TRUE(messages.Shown().empty());
}

TEST(InputCheck, EmptyTextPassesOnlyTheOrEmptyCheck) {
  ui::MessageRecorder messages;
  EXPECT_TRUE(CheckNumericTextOrEmpty("高さ", "", 0, 10, "0.0", 0));
  EXPECT_TRUE(messages.Shown().empty());

  // Empty text counts as out of range here, not as non-numeric. The limits in the message are
  // written in the pattern, so 10 reads "10.0".
  EXPECT_EQ(CheckNumericText("高さ", "", 0, 10, 0, "0.0"), kOutOfRange);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "高さに範囲外の数値が入力されました。\r入力範囲：　0.0 ～ 10.0");

  EXPECT_FALSE(CheckNumericTextOrEmpty("高さ", "11", 0, 10, "0.0", -1));
  EXPECT_TRUE(CheckNumericTextOrEmpty("高さ", "10", 0, 10, "0.0", 0));
  // Still the one message from above: 11 was refused silently, and 10 passes because the limit
  // itself is allowed.
  EXPECT_EQ(messages.Shown().size(), 1u);
}

}  // namespace

/*
 * Tests two small helper dialogs, one offering slip surface angles and one offering a value taken
 * from H, both with a figure chosen by the case number. SetData comes before the dialog is shown.
 * The static Select runs the whole exchange and changes the caller's variable only when OK is
 * accepted. Values are rounded for display only; the number handed back keeps its full precision.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/common/no_value.h"
#include "platform/ui/forms.h"
#include "platform/ui/im_text.h"
#include "platform/ui/message_service.h"
#include "platform/ui/picture_box.h"
#include "reference/dlg_sankou_alpha.h"
#include "reference/dlg_sankou_ch.h"
#include "tests/platform/qt_test_util.h"

namespace {

TEST(SlipAngle, TheCaseChoosesTheFigureAndTheRowsOffered) {
  struct Case {
    int16_t sen;
    int figure;
    bool third;
  };
  // Cases in a pair share a figure. The third angle is offered with figure 2, and also for a case
  // without a figure, such as 4.
  const Case cases[] = {{8, 1, false}, {9, 1, false}, {13, 2, true}, {14, 2, true}, {6, 3, false},
                        {7, 3, false}, {11, 4, false}, {12, 4, false}, {4, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sen);
    DlgSankouAlpha d;
    d.SetData(c.sen, 30.0, 40.0, 20.0);
    ASSERT_TRUE(qt_test::ShowActive(d));
    EXPECT_EQ(d.PicSyaAlpha->ImageIndex(), c.figure);
    EXPECT_EQ(d.RowShown(2), c.third);
    EXPECT_EQ(d.optAlpha[2].isVisible(), c.third);
    EXPECT_TRUE(d.RowShown(1));
    EXPECT_TRUE(d.optAlpha.Value(0));
  }
}

TEST(SlipAngle, OkRefusesAnUnfitAngleAndHandsBackTheAnglePassedIn) {
  ui::MessageRecorder messages;
  DlgSankouAlpha d;
  // The second angle is missing and the third nearly zero; OK judges just the option selected, so
  // neither matters once the first is chosen.
  d.SetData(8, 32.4749, kNoValue, 0.005);
  ASSERT_TRUE(qt_test::ShowActive(d));
  EXPECT_EQ(d.imAlpha[0]->Text(), "32.47");
  EXPECT_EQ(d.imAlpha[1]->Text(), "");
  d.optAlpha[1].click();
  d.cmdOK->click();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "計算時のすべり面勾配としてこの値は適切ではありません。");
  EXPECT_EQ(messages.Shown()[0].icon, ui::MsgIcon::None);
  EXPECT_EQ(d.bOKCancel, 0);
  EXPECT_TRUE(d.isVisible());

  DlgSankouAlpha two;
  two.SetData(13, 30.0, 40.0, 0.005);
  ASSERT_TRUE(qt_test::ShowActive(two));
  two.optAlpha[2].click();
  two.cmdOK->click();
  // The recorder outlives both dialogs, so this refusal adds to the earlier one: a tiny angle is
  // turned down like an absent one.
  EXPECT_EQ(messages.Shown().size(), 2u);

  messages.Clear();
  // The refusal left the first dialog open, so another option can be tried without loading it
  // again.
  d.optAlpha[0].click();
  d.cmdOK->click();
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_EQ(d.bOKCancel, -1);
  // The box reads 32.47, but the full 32.4749 is returned.
  EXPECT_EQ(d.GetData(), 32.4749);
}

TEST(SlipAngle, ThePageTakesTheAngleOnlyAfterOk) {
  ui::ModalRecorder modal;
  modal.Answer([](QDialog& dialog) {
    auto& d = static_cast<DlgSankouAlpha&>(dialog);
    d.optAlpha[1].click();
    d.cmdOK->click();
  });
  double theta = 10.0;
  // A vertical 90.0 is still accepted.
  EXPECT_EQ(DlgSankouAlpha::Select(nullptr, 11, 30.0, 90.0, kNoValue, theta), -1);
  EXPECT_EQ(theta, 90.0);
  modal.AnswerCancel();
  EXPECT_EQ(DlgSankouAlpha::Select(nullptr, 11, 30.0, 45.0, kNoValue, theta), 0);
  EXPECT_EQ(theta, 90.0);
  ASSERT_EQ(modal.shown.size(), 2u);
  EXPECT_EQ(modal.shown[0].title, "すべり面勾配");
}

TEST(CEqualsH, WithoutHOnlyTheNoteAndCancelRemain) {
  DlgSankouCh d;
  d.SetData(8, kNoValue);
  ASSERT_TRUE(qt_test::ShowActive(d));
  EXPECT_TRUE(d.LabelErr->isVisible());
  EXPECT_EQ(d.LabelErr->text(), "※地形データが未入力のため算出できません。");
  EXPECT_FALSE(d.FrameCh->isVisible());
  EXPECT_FALSE(d.cmdOK->isEnabled());
  EXPECT_TRUE(d.cmdCancel->isEnabled());

  DlgSankouCh shown;
  shown.SetData(8, 2.25);
  ASSERT_TRUE(qt_test::ShowActive(shown));
  EXPECT_FALSE(shown.LabelErr->isVisible());
  EXPECT_TRUE(shown.imCh->isVisible());
  // The tie rounds away from zero; rounding to even would show 2.2.
  EXPECT_EQ(shown.imCh->Text(), "2.3");
  EXPECT_TRUE(shown.cmdOK->isEnabled());
}

TEST(CEqualsH, ThePageTakesHAfterOkAndTheFigureFollowsTheCase) {
  // The numbering belongs to this dialog: case 8 is figure 2 here but figure 1 for the slip angle.
  // An unlisted case such as 3 gives 0.
  const std::pair<int16_t, int> figures[] = {{4, 1}, {5, 1}, {8, 2}, {9, 2}, {13, 3}, {14, 3},
                                             {6, 4}, {7, 4}, {11, 5}, {12, 5}, {18, 6}, {19, 6}, {3, 0}};
  for (const auto& [sen, figure] : figures) EXPECT_EQ(DlgSankouCh::FigureOf(sen), figure) << sen;
  ui::ModalRecorder modal;
  modal.Answer([](QDialog& dialog) {
    EXPECT_EQ(static_cast<DlgSankouCh&>(dialog).PicSyadan->ImageIndex(), 6);
    static_cast<DlgSankouCh&>(dialog).cmdOK->click();
  });
  double c = kNoValue;
  EXPECT_EQ(DlgSankouCh::Select(nullptr, 19, 3.456, c), -1);
  EXPECT_EQ(c, 3.456);
  modal.Answer([](QDialog& dialog) { dialog.close(); });
  EXPECT_EQ(DlgSankouCh::Select(nullptr, 19, 1.0, c), 0);
  // The 1.0 on offer is dropped on closing, and the value from the confirmed run stays.
  EXPECT_EQ(c, 3.456);
}

}  // namespace

// The surcharge control on its own: its values, the check of q', the
// enabling by the check box and the layout by FormType.
#include "pages/terrain/uctrl_jyousai_frame.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "core/common/no_value.h"
#include "platform/ui/control_color.h"
#include "platform/ui/im_text.h"
#include "platform/ui/message_service.h"
#include "platform/ui/vb_color.h"
#include "tests/platform/qt_test_util.h"

namespace {

// The window is the Qt parent of both widgets and deletes them with itself, so the raw pointers
// stay good as long as the Host does. The callbacks capture this Host, so it has to stay where it
// was built.
struct Host {
  Host() {
    control = new UCtrlJyousaiFrame(&window);
    other = new QLineEdit(&window);
    // No layout places the two children, so the box is moved down by hand instead of lying over
    // the control's top corner.
    other->move(0, 300);
    control->ClickChkJyousai = [this] { ++clicks; };
    control->ChangeImtq = [this] { ++changes; };
    control->ChangeOpFsType = [this] { ++fsChanges; };
  }
  // The check of q' runs when imq loses the focus, so imq has to hold it first. Focus events reach
  // only an active window, which is why ShowActive comes before any call of this.
  void Leave(const QString& text) {
    control->imq->setFocus();
    control->imq->SetText(text);
    other->setFocus(Qt::TabFocusReason);
  }
  QWidget window;
  UCtrlJyousaiFrame* control;
  QLineEdit* other;
  int clicks = 0, changes = 0, fsChanges = 0;
};

TEST(UCtrlJyousaiFrame, ANewControlHoldsZeroAndShowsItsValuesWhenShown) {
  Host h;
  EXPECT_EQ(h.control->FormType(), 0);
  EXPECT_EQ(h.control->JyousaiOption(), 0);
  EXPECT_EQ(h.control->JyousaiKajyuu(), 0.0);
  EXPECT_EQ(h.control->JyousaiFsOption(), 0);
  h.control->SetJyousaiOption(1);
  h.control->SetJyousaiKajyuu(12.5);
  h.control->SetJyousaiFsOption(1);
  EXPECT_EQ(h.control->imq->Text(), "") << "setting a value changes nothing on the screen";
  ASSERT_TRUE(qt_test::ShowActive(h.window));
  EXPECT_EQ(h.control->imq->Text(), "12.50");
  EXPECT_EQ(h.control->ChkJyousai->Value(), 1);
  EXPECT_TRUE(h.control->OpFsType.Value(1));
  EXPECT_TRUE(h.control->imq->isEnabled());
}

TEST(UCtrlJyousaiFrame, QIsCheckedOnLeavingAndTheChangeIsAlwaysReported) {
  struct Case {
    const char* typed;
    // An empty text is accepted and stored as kNoValue. A rejected text leaves the earlier value
    // in place and writes it back to the box.
    double stored;
    const char* shown;
    const char* message;
  };
  const Case cases[] = {
      {"12.5", 12.5, "12.50", ""},
      {"", kNoValue, "", ""},
      {"1000", 3.0, "3.00", "上載荷重に範囲外の数値が入力されました。\r入力範囲：　0.01 ～ 999.99"},
      {"abc", 3.0, "3.00", "上載荷重に数値以外の文字が入力されました。\r数値を入力してください。"},
      {"1.005", 3.0, "3.00", "上載荷重に有効桁以上の数値が入力されました。\r有効桁数：　小数第2位"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // A new recorder for each case keeps the count of one message from including those of earlier
    // cases.
    ui::MessageRecorder messages;
    Host h;
    h.control->SetJyousaiOption(1);
    // 3.0 matches none of the typed texts, so finding 3.00 afterwards proves that the old value
    // was restored.
    h.control->SetJyousaiKajyuu(3.0);
    ASSERT_TRUE(qt_test::ShowActive(h.window));
    h.Leave(c.typed);
    EXPECT_EQ(h.control->JyousaiKajyuu(), c.stored);
    EXPECT_EQ(h.control->imq->Text(), c.shown);
    // A rejected entry is reported too: 1000 lies above 999.99, the value goes back to 3.0, and
    // the count is still 1.
    EXPECT_EQ(h.changes, 1);
    if (*c.message) {
      ASSERT_EQ(messages.Shown().size(), 1u);
      EXPECT_EQ(messages.Shown()[0].text, c.message);
      EXPECT_EQ(messages.Shown()[0].title, "入力エラー");
      EXPECT_EQ(messages.Shown()[0].icon, ui::MsgIcon::Exclamation);
    } else {
      EXPECT_TRUE(messages.Shown().empty());
    }
  }
}

TEST(UCtrlJyousaiFrame, UntickingDisablesAndGreysQButKeepsItsValue) {
  Host h;
  h.control->SetJyousaiOption(1);
  h.control->SetJyousaiKajyuu(12.5);
  ASSERT_TRUE(qt_test::ShowActive(h.window));
  // Clicks counted while the control was being shown are dropped, so the 2 expected at the end
  // stands for the two steps alone.
  h.clicks = 0;
  struct Step {
    bool tick;
    int16_t option;
    bool enabled;
    uint32_t back;
  };
  // Each click toggles the box, which starts ticked, so the unticking step must stand first.
  const Step steps[] = {{false, 0, false, ui::k3DLight}, {true, 1, true, ui::kWhite}};
  for (const auto& s : steps) {
    h.control->ChkJyousai->click();
    EXPECT_EQ(h.control->JyousaiOption(), s.option);
    EXPECT_EQ(h.control->imq->isEnabled(), s.enabled);
    EXPECT_EQ(ui::ControlBackColor(*h.control->imq), ui::VbColor(s.back));
    EXPECT_EQ(h.control->OpFsType[0].isEnabled(), s.enabled);
    EXPECT_EQ(h.control->Lblq[0]->isEnabled(), s.enabled);
    EXPECT_EQ(h.control->imq->Text(), "12.50");
    EXPECT_EQ(h.control->JyousaiKajyuu(), 12.5);
  }
  EXPECT_EQ(h.clicks, 2);
}

TEST(UCtrlJyousaiFrame, FormTypeOneHidesTheSafetyFactorOptions) {
  for (const int16_t formType : {0, 1}) {
    Host h;
    h.control->SetFormType(formType);
    h.control->SetJyousaiOption(1);
    // A child counts as visible only once its window is shown, so the options are tested after
    // this.
    ASSERT_TRUE(qt_test::ShowActive(h.window));
    EXPECT_EQ(h.control->OpFsType[0].isVisible(), formType != 1);
    EXPECT_EQ(h.control->OpFsType[1].isVisible(), formType != 1);
    if (formType == 0) {
      // Changes reported during showing are left out, and the single click must add exactly one.
      h.fsChanges = 0;
      h.control->OpFsType[1].click();
      EXPECT_EQ(h.control->JyousaiFsOption(), 1);
      EXPECT_EQ(h.fsChanges, 1);
    }
  }
}

}  // namespace

/*
 * Checks the pipe-diameter dialog for editing, for choosing, and for the limits that apply under
 * the RT frame. SankouHakonuki is indexed by pipe kind and then row; the dialog keeps the texts of
 * one kind while another is shown and writes them back on OK. In select mode the shared KouhouType
 * and the RT index decide which rows are white and may be chosen. The tests therefore set
 * KouhouType before they create a dialog, and the fixture puts it back afterwards.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/forms.h"
#include "reference/dlg_sankou_hakonuki.h"
#include "tests/reference/dialog_driver.h"

namespace {

using reference_test::Click;
using reference_test::Enter;
using reference_test::Key;
using reference_test::Open;
using reference_test::Type;

class Hakonuki : public reference_test::DialogTest {
 protected:
  // KouhouType is shared state, so a test that left it at the RT frame would change the dialogs of
  // the tests after it.
  void TearDown() override {
    KouhouType = kKouhouFukituke;
    DialogTest::TearDown();
  }
};

const QColor kGrey(224, 224, 224);

TEST_F(Hakonuki, EditKeepsThreeCharactersAndTheLastAcceptedTextOfEachKind) {
  // Row 10 starts empty, so its last accepted texts are empty as well. Refused entries there must
  // leave a blank, whereas the refused 4.5 in row 2 brings 50 back.
  SankouHakonuki[0][9] = {};  // an empty row
  DlgSankouHakonuki dialog;
  dialog.SetSankouMode(-1, 0);
  ASSERT_TRUE(Open(dialog, *dialog.ssHakonuki));
  ui::Spread& grid = *dialog.ssHakonuki;
  EXPECT_EQ(dialog.windowTitle(), "参考値の編集");
  EXPECT_FALSE(dialog.LblRTFrame->isVisible());
  EXPECT_EQ(grid.GetText(3, 1), "48");

  struct Case {
    int col, row;
    const char* typed;
    const char* shown;
    const char* message;  // empty: none
  };
  // 12345 is cut to 123 without a message, and 066 loses its leading zero. The cases share one
  // dialog, and the 123 is looked up again after the kind has been switched twice.
  const Case cases[] = {
      {3, 1, "12345", "123", ""},
      {2, 10, "0", "", "近似内径に範囲外の数値が入力されました。\r入力範囲：　1 ～ 999"},
      {1, 10, "a", "", "呼び径に数値以外の文字が入力されました。\r数値を入力してください。"},
      {1, 2, "4.5", "50", "呼び径に有効桁以上の数値が入力されました。\r有効桁数：　整数"},
      {1, 3, "066", "66", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    messages.Clear();
    Enter(grid, c.col, c.row, c.typed);
    EXPECT_EQ(grid.GetText(c.col, c.row).toStdString(), c.shown);
    if (*c.message) {
      ASSERT_EQ(messages.Shown().size(), 1u);
      EXPECT_EQ(messages.Shown()[0].text, c.message);
    } else {
      EXPECT_TRUE(messages.Shown().empty());
    }
  }
  // Another kind keeps its own texts; an edit typed before the switch counts.
  Click(grid, 3, 2);
  Type(grid, "61");
  // No other cell is clicked after typing 61, so the switch itself has to take in the open edit
  // before it loads the other kind.
  dialog.CmbTypeHakonuki->SetListIndex(2);
  EXPECT_EQ(grid.GetText(3, 1), "55");
  Enter(grid, 3, 1, "56");
  dialog.CmbTypeHakonuki->SetListIndex(0);
  EXPECT_EQ(grid.GetText(3, 1), "123");
  EXPECT_EQ(grid.GetText(3, 2), "61");

  // キャンセル stores nothing.
  dialog.cmdCancel->click();
  EXPECT_EQ(dialog.bOKCancel, 0);
  EXPECT_EQ(SankouHakonuki[0][0].GaiKei, 48);

  DlgSankouHakonuki again;
  int16_t kei = 5;
  ui::ModalRecorder modal;
  modal.Answer([&](QDialog&) {
    ASSERT_TRUE(Open(again, *again.ssHakonuki));
    Enter(*again.ssHakonuki, 3, 1, "49");
    again.CmbTypeHakonuki->SetListIndex(2);
    Enter(*again.ssHakonuki, 2, 1, "51");
    again.cmdOK->click();
  });
  // The 55 expected in kind 2 is the table's own number: the 56 typed in the first dialog went
  // away with its cancel. OK writes both kinds edited here.
  EXPECT_EQ(again.ShowForm(-1, kei, 0), -1);
  EXPECT_EQ(SankouHakonuki[0][0], (HakonukiRow{40, 44, 49}));
  EXPECT_EQ(SankouHakonuki[2][0], (HakonukiRow{50, 51, 55}));
  EXPECT_EQ(SankouHakonuki[0][9], HakonukiRow{});
  EXPECT_EQ(SankouHakonuki[1][3], (HakonukiRow{75, 77, 89}));
}

TEST_F(Hakonuki, UnderTheRtFrameLargerPipesAreGreyAndCannotBeChosen) {
  KouhouType = kKouhouRTFrame;
  struct Case {
    const char* what;
    int16_t rtIndex;
    int kind;
    int lastUsable;  // rows 1..lastUsable white, the set rows after it grey
    int setRows;
  };
  const Case cases[] = {
      {"type II, VU", 2, 0, 3, 8},
      {"type III, VP", 3, 1, 4, 8},
      {"type IV, small void pipe", 4, 2, 4, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DlgSankouHakonuki dialog;
    dialog.SetSankouMode(0, c.rtIndex);
    dialog.CmbTypeHakonuki->SetListIndex(c.kind);
    ASSERT_TRUE(Open(dialog, *dialog.ssHakonuki));
    ui::Spread& grid = *dialog.ssHakonuki;
    EXPECT_TRUE(dialog.LblRTFrame->isVisible());
    EXPECT_TRUE(dialog.CmdRTFrame->isVisible());
    for (int row = 1; row <= 10; ++row) {
      SCOPED_TRACE(row);
      const bool usable = row <= c.lastUsable;
      // Blank rows after setRows are expected to be grey too. For type II and VU, rows 1 to 3 are
      // white and 4 to 10 grey, of which 9 and 10 have no text.
      EXPECT_EQ(grid.BackColor(3, row), usable ? QColor(Qt::white) : kGrey);
      EXPECT_EQ(grid.BackColor(1, row) == kGrey, !usable);
      EXPECT_EQ(grid.GetCellType(1, row).kind, usable ? ui::CellKind::StaticText : ui::CellKind::Edit);
      EXPECT_EQ(grid.GetText(1, row).isEmpty(), row > c.setRows);
    }
    // The row limit and LargestUsable must agree: the last white row shows the very diameter that
    // the function returns.
    EXPECT_EQ(grid.GetText(1, c.lastUsable).toInt(), DlgSankouHakonuki::LargestUsable(c.rtIndex, c.kind));
  }

  ui::ModalRecorder modal;
  modal.Answer([&](QDialog& d) {
    auto& dialog = static_cast<DlgSankouHakonuki&>(d);
    ASSERT_TRUE(Open(dialog, *dialog.ssHakonuki));
    // With RT index 2 and the first kind, row 4 is the first grey one. OK is refused with a
    // message and the dialog stays open, so the script can choose row 3 and finish.
    Click(*dialog.ssHakonuki, 2, 4);
    dialog.cmdOK->click();
    EXPECT_TRUE(dialog.isVisible());
    Click(*dialog.ssHakonuki, 1, 3);
    dialog.cmdOK->click();
  });
  int16_t kei = 0;
  EXPECT_EQ(DlgSankouHakonuki::Select(nullptr, kei, 2), -1);
  EXPECT_EQ(kei, 76);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, DlgSankouHakonuki::kGreyRefused);
  EXPECT_EQ(messages.Shown()[0].icon, ui::MsgIcon::Information);

  // The explanation of the limits.
  DlgSankouHakonuki dialog;
  dialog.SetSankouMode(0, 2);
  ui::ModalRecorder explain;
  dialog.CmdRTFrame->click();
  ASSERT_EQ(explain.shown.size(), 1u);
  EXPECT_EQ(explain.shown[0].name, "DlgKaisetuRTHakonuki");
}

TEST_F(Hakonuki, RtTypeOneShowsNoRowsAndHandsBackNoDiameter) {
  KouhouType = kKouhouRTFrame;
  for (int16_t rtIndex : {int16_t{1}, int16_t{5}}) {
    SCOPED_TRACE(rtIndex);
    ui::ModalRecorder modal;
    modal.Answer([&](QDialog& d) {
      auto& dialog = static_cast<DlgSankouHakonuki&>(d);
      ASSERT_TRUE(Open(dialog, *dialog.ssHakonuki));
      for (int row = 1; row <= 10; ++row) EXPECT_EQ(dialog.ssHakonuki->GetText(1, row), "");
      Click(*dialog.ssHakonuki, 1, 2);
      dialog.cmdOK->click();
    });
    int16_t kei = 0;
    EXPECT_EQ(DlgSankouHakonuki::Select(nullptr, kei, rtIndex), -1);
    // OK is accepted although the clicked row has no text. The no-value replaces the 0 passed in,
    // which tells the caller that there is no diameter.
    EXPECT_EQ(kei, kNoValueInt16);
  }
}

TEST_F(Hakonuki, OutsideTheRtFrameTheNoteIsHidden) {
  struct Case {
    int16_t kouhou, mode, rtIndex;
    bool note;
  };
  // The second case has the RT frame but is in edit mode, and the note stays hidden.
  const Case cases[] = {{kKouhouFukituke, 0, 0, false}, {kKouhouRTFrame, -1, 0, false}, {kKouhouRTFrame, 0, 3, true}};
  for (const auto& c : cases) {
    KouhouType = c.kouhou;
    DlgSankouHakonuki dialog;
    dialog.SetSankouMode(c.mode, c.rtIndex);
    ASSERT_TRUE(Open(dialog, *dialog.ssHakonuki));
    EXPECT_EQ(dialog.LblRTFrame->isVisible(), c.note);
    EXPECT_EQ(dialog.CmdRTFrame->isVisible(), c.note);
  }
  // Outside the RT frame every row can be chosen.
  KouhouType = kKouhouFukituke;
  ui::ModalRecorder modal;
  modal.Answer([&](QDialog& d) {
    auto& dialog = static_cast<DlgSankouHakonuki&>(d);
    ASSERT_TRUE(Open(dialog, *dialog.ssHakonuki));
    Click(*dialog.ssHakonuki, 1, 8);
    dialog.cmdOK->click();
  });
  int16_t kei = 0;
  EXPECT_EQ(DlgSankouHakonuki::Select(nullptr, kei, 0), -1);
  EXPECT_EQ(kei, 216);
}

}  // namespace

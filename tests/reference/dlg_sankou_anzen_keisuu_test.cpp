/*
 * Drives the safety-factor dialog through its grid, list and buttons, then checks the factors
 * handed back and the shared table SankouAnzenKeisuu. A test prepares the table, passes a scripted
 * user to Run and reads the results once the modal call has returned. List entry n stands for
 * table element n + 1, so entry 0 is the guideline in element 1. Mode 0 selects a set for the
 * caller, and mode -1 edits the user sets in the table.
 */
#include "reference/dlg_sankou_anzen_keisuu.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <functional>

#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/forms.h"
#include "tests/reference/dialog_driver.h"

namespace {

using reference_test::Click;
using reference_test::Enter;
using reference_test::Open;

AnzenKeisuuRec Unset() { return AnzenKeisuuRec{}; }

class AnzenKeisuu : public reference_test::DialogTest {
 protected:
  // The script is registered before ShowForm because that call returns only after the dialog has
  // been closed. The result is -1 for OK and 0 for キャンセル; factors is both the input and the place
  // for the set handed back.
  int16_t Run(int16_t mode, AnzenKeisuuRec& factors, std::function<void(DlgSankouAnzenKeisuu&)> user) {
    ui::ModalRecorder modal;
    reference_test::Answer(modal, std::move(user));
    DlgSankouAnzenKeisuu dialog;
    return dialog.ShowForm(mode, factors);
  }
};

TEST_F(AnzenKeisuu, SelectHandsBackTheFactorsOfTheSetShown) {
  SankouAnzenKeisuu[1].Ganmab[1] = 1.154;  // shown, and handed back, in 2 decimals
  AnzenKeisuuRec guideline = SankouAnzenKeisuu[1];
  guideline.Ganmab[1] = 1.15;
  struct Case {
    int set;  // list entry
    AnzenKeisuuRec expected;
  };
  // Entry 1 is element 2, which holds no factors here. Expecting Unset() although factors starts
  // as the guideline shows that empty cells overwrite the caller's numbers too.
  const Case cases[] = {{0, guideline}, {1, Unset()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    AnzenKeisuuRec factors = SankouAnzenKeisuu[1];
    EXPECT_EQ(Run(0, factors,
                  [&](DlgSankouAnzenKeisuu& d) {
                    EXPECT_EQ(d.windowTitle(), "参考値");
                    d.CmbSelect->SetListIndex(c.set);
                    EXPECT_TRUE(d.SprdAnzenKeisuu->Locked(1, 1));
                    d.cmdOK->click();
                  }),
              -1);
    EXPECT_EQ(factors, c.expected);
  }
  // キャンセル: the arrays come back as they went in.
  AnzenKeisuuRec factors = SankouAnzenKeisuu[1];
  EXPECT_EQ(Run(0, factors, [](DlgSankouAnzenKeisuu& d) { d.CmdClose->click(); }), 0);
  EXPECT_EQ(factors, SankouAnzenKeisuu[1]);
}

TEST_F(AnzenKeisuu, EditKeepsEachUserSetUntilOkAndNeverTouchesTheGuideline) {
  const AnzenKeisuuRec guideline = SankouAnzenKeisuu[1];
  AnzenKeisuuRec factors = guideline;
  const int16_t result = Run(-1, factors, [](DlgSankouAnzenKeisuu& d) {
    ui::Spread& grid = *d.SprdAnzenKeisuu;
    EXPECT_EQ(d.windowTitle(), "参考値 編集");
    EXPECT_TRUE(grid.Locked(1, 1));  // the guideline
    d.CmbSelect->SetListIndex(2);    // ユーザ登録2
    EXPECT_FALSE(grid.Locked(1, 1));
    Enter(grid, 1, 3, "1.5");   // γc ultimate, left at row 3 of its span
    Enter(grid, 3, 5, "1.05");  // γb serviceability
    Enter(grid, 4, 2, "1.25");  // γb shear of the frame material
    d.CmbSelect->SetListIndex(3);
    EXPECT_EQ(grid.GetText(1, 1), "");
    Enter(grid, 6, 5, "1.1");  // γf serviceability in ユーザ登録3
    // Coming back to entry 2 must show what was typed before entry 3 was opened, so the dialog has
    // to hold the sets apart until OK.
    d.CmbSelect->SetListIndex(2);
    EXPECT_EQ(grid.GetText(1, 1), "1.50");
    EXPECT_EQ(grid.GetText(3, 5), "1.05");
    d.CmbSelect->SetListIndex(0);
    EXPECT_TRUE(grid.Locked(4, 2));
    d.cmdOK->click();
  });
  EXPECT_EQ(result, -1);
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_EQ(SankouAnzenKeisuu[1], guideline);
  EXPECT_EQ(factors, guideline);
  AnzenKeisuuRec set3 = Unset();
  set3.GanmaC[1] = 1.5;
  set3.Ganmab[5] = 1.05;
  set3.Ganmab[2] = 1.25;
  // Comparing the whole record also shows that no other field of element 3 changed. The edit made
  // under entry 3 lands in element 4.
  EXPECT_EQ(SankouAnzenKeisuu[3], set3);
  EXPECT_EQ(SankouAnzenKeisuu[4].Ganmaf[2], 1.1);
  EXPECT_EQ(SankouAnzenKeisuu[2], Unset());
}

TEST_F(AnzenKeisuu, ARefusedFactorCountsAsEmpty) {
  // Copying the guideline fills the cells first, so a blank afterwards comes from the refusal: 12
  // lies above 9.99 and 0.005 below 0.01.
  SankouAnzenKeisuu[2] = SankouAnzenKeisuu[1];
  AnzenKeisuuRec factors = SankouAnzenKeisuu[1];
  Run(-1, factors, [](DlgSankouAnzenKeisuu& d) {
    ui::Spread& grid = *d.SprdAnzenKeisuu;
    d.CmbSelect->SetListIndex(1);
    Enter(grid, 5, 2, "12");     // γa ultimate
    Enter(grid, 7, 5, "0.005");  // γi serviceability
    EXPECT_EQ(grid.GetText(5, 1), "");
    EXPECT_EQ(grid.GetText(7, 5), "");
    d.cmdOK->click();
  });
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "構造解析係数に範囲外の数値が入力されました。\r入力範囲：　0.01 ～ 9.99",
                         "構造物係数に範囲外の数値が入力されました。\r入力範囲：　0.01 ～ 9.99"}));
  EXPECT_EQ(SankouAnzenKeisuu[2].Ganmaa[1], kNoValue);
  EXPECT_EQ(SankouAnzenKeisuu[2].Ganmai[2], kNoValue);
  EXPECT_EQ(SankouAnzenKeisuu[2].Ganmaa[2], 1.0);
}

TEST_F(AnzenKeisuu, TheFieldsSitInTheirCells) {
  // Field 7 is the serviceability γb, in the cell over columns 3-4 of row 5.
  AnzenKeisuuRec rec = Unset();
  // Each of the 14 fields gets its own value, field 7 becoming 1.07 and field 12 becoming 1.12, so
  // swapped cells show up. Hundredths survive the two-decimal display, which lets the last
  // comparison demand an exact round trip.
  for (int field = 0; field < 14; ++field) DlgSankouAnzenKeisuu::Field(rec, field) = 1.0 + field / 100.0;
  EXPECT_EQ(rec.Ganmab[5], 1.07);
  EXPECT_EQ(rec.Ganmaa[1], 1.12);
  EXPECT_EQ(DlgSankouAnzenKeisuu::kFields[7].col, 3);
  EXPECT_EQ(DlgSankouAnzenKeisuu::kFields[7].row, 5);

  SankouAnzenKeisuu[3] = rec;
  AnzenKeisuuRec factors = Unset();
  Run(0, factors, [&](DlgSankouAnzenKeisuu& d) {
    const ui::Spread& grid = *d.SprdAnzenKeisuu;
    d.CmbSelect->SetListIndex(2);
    EXPECT_EQ(grid.GetText(3, 5), "1.07");
    EXPECT_EQ(grid.GetText(4, 3), "1.05");
    EXPECT_EQ(grid.GetText(5, 5), "1.13");
    EXPECT_EQ(grid.GetText(2, 5), "－");
    d.cmdOK->click();
  });
  EXPECT_EQ(factors, rec);
}

}  // namespace

/*
 * Checks two small dialogs that offer a safety factor as option buttons. A lambda queued before
 * each call clicks an option and then OK, or closes the dialog, and the test compares the return
 * code with the value kept.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "platform/ui/forms.h"
#include "reference/dlg_sankou_anc_bar_anzen.h"
#include "reference/dlg_sankou_zouka_anzen.h"

namespace {

TEST(OptionPickers, DeltaFsUntouchedGivesPointTwoAndCancelKeepsTheValue) {
  ui::ModalRecorder modal;
  DlgSankouZoukaAnzen d;
  double deltaFs = 0.0;
  modal.Answer([](QDialog& dialog) { static_cast<DlgSankouZoukaAnzen&>(dialog).cmdOK->click(); });
  EXPECT_EQ(d.ShowForm(deltaFs), -1);
  EXPECT_EQ(deltaFs, 0.2);
  modal.Answer([](QDialog& dialog) {
    auto& z = static_cast<DlgSankouZoukaAnzen&>(dialog);
    z.senDeltaFs[1].click();
    z.cmdOK->click();
  });
  EXPECT_EQ(d.ShowForm(deltaFs), -1);
  EXPECT_EQ(deltaFs, 0.5);
  modal.Answer([](QDialog& dialog) {
    // The first option stands for 0.2, so a choice that leaked through closing would replace the
    // 0.5 from the call before.
    static_cast<DlgSankouZoukaAnzen&>(dialog).senDeltaFs[0].click();
    dialog.close();
  });
  EXPECT_EQ(d.ShowForm(deltaFs), 0);
  EXPECT_EQ(deltaFs, 0.5);
  EXPECT_EQ(modal.shown[0].name, "DlgSankouZoukaAnzen");
  EXPECT_EQ(modal.shown[0].title, "参考値");
}

TEST(OptionPickers, MainAnchorFsOnePointTwo) {
  ui::ModalRecorder modal;
  DlgSankouAncBarAnzen d;
  modal.Answer([](QDialog& dialog) {
    auto& a = static_cast<DlgSankouAncBarAnzen&>(dialog);
    EXPECT_TRUE(a.senFs.Value(0));
    a.senFs[1].click();
    a.cmdOK->click();
  });
  EXPECT_EQ(d.Show(), -1);
  EXPECT_EQ(d.bOKCancel, -1);
  EXPECT_EQ(d.Anzen, 1.2);
  // The same dialog object is shown again, so bOKCancel has to go from -1 back to 0.
  modal.AnswerCancel();
  EXPECT_EQ(d.Show(), 0);
  EXPECT_EQ(d.bOKCancel, 0);
}

}  // namespace

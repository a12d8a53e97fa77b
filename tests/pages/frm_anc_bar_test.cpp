// The anchor-bar page: the switch, the shear stress of the bar and its
// judgement, the pickers, the re-check and the commit.
#include "pages/conditions/frm_anc_bar.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/formula_label.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/vb_color.h"
#include "reference/dlg_sankou_anc_bar_anzen.h"
#include "tests/pages/material_page_fixture.h"

namespace {

// Runs the anchor-bar page on its own, without the main window, against a bar and a load record
// held by the host. A test changes those records first and then calls Fill, which hands them to
// the page. From then on the page works on its own DataAncBar, and GetData writes the result back
// to a record the test passes in. Messages, dialogs and pickers are recorded or replaced, so
// nothing waits for a user.
struct AncBar : PageHost<frmAncBar> {
  // Sets up a case that can be calculated: case 3, a horizontal force of 2.50 and the bar check
  // switched on. Tests that need the switch off reset it before Fill.
  AncBar() : PageHost(kKouhouFukituke) {
    CurNoriNo = 3;
    kajyu.YokoQ = 2.50;
    kajyu.Yoko_w = 1;
    data.IsAncBar = kTrue;
  }
  void Fill() { page->SetData(data, kajyu); }
  CDataAncBar data;
  CDataKajyu kajyu;
};

QColor Color(uint32_t vb) { return ui::VbColor(vb); }

// Switching off greys the inputs but must not lose them: the values are still shown, still written
// by GetData, and usable again after one click.
TEST(frmAncBar, SwitchedOffEveryInputIsDisabledAndKeepsItsValue) {
  AncBar h;
  ASSERT_TRUE(h.ready);
  h.data.IsAncBar = kFalse;
  h.data.Kouzai = "D19";
  h.data.Menseki = 286.5;
  h.data.Anzen = 1.2;
  h.data.KyoyouSendan = 80;
  h.Fill();
  frmAncBar& p = *h.page;
  for (ui::ImText* box : {p.imKouzai, p.imMenseki, p.imAnzen, p.imKyoyouSendan, p.imSendan}) {
    SCOPED_TRACE(box->objectName().toStdString());
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(box->BackColor(), Color(ui::kButtonFace));
  }
  EXPECT_FALSE(p.CommandKouzai->isEnabled());
  EXPECT_EQ(p.LblLine->InkColor(), Color(ui::kGrayText));
  EXPECT_TRUE(p.CmdKaisetu->isEnabled());
  EXPECT_EQ(p.imMenseki->Text(), "286.5");
  CDataAncBar saved;
  saved.Copy(h.data);
  // The record starts as a copy, so this shows that a disabled page does not overwrite its values
  // with blanks.
  p.GetData(saved);
  EXPECT_EQ(saved.KyoyouSendan, 80);
  EXPECT_EQ(saved.IsAncBar, kFalse);

  p.ChkKentou->click();
  EXPECT_EQ(p.DataAncBar.IsAncBar, kTrue);
  for (ui::ImText* box : {p.imKouzai, p.imMenseki, p.imAnzen, p.imKyoyouSendan}) {
    EXPECT_TRUE(box->isEnabled());
    EXPECT_EQ(box->BackColor(), Color(0xFFFFFF));
  }
  // The stress is a result, so it stays grey and is missing from the loop over the white input
  // boxes.
  EXPECT_EQ(p.imSendan->BackColor(), Color(0xE0E0E0));
  EXPECT_EQ(p.LblLine->InkColor(), QColor(Qt::black));
  EXPECT_EQ(p.imAnzen->Text(), "1.2");
}

TEST(frmAncBar, TheShearStressIsJudgedAgainstTheAllowable) {
  struct Case {
    const char *name, *kouzai, *menseki, *tausa, *tau, *compare, *judged;
    uint32_t color;
  };
  // The stress follows from force, safety factor and area: 2.50 × 1000 × 1.2 / 286.5 = 10.47,
  // shown as 10.5. With area 300.0 it is exactly 10.0, and equality counts as OK. Without a steel
  // name there is no stress and the verdict is "?", while the comparison sign stays at "≦".
  const Case cases[] = {
      {"beyond", "D19", "286.5", "10", "10.5", "＞ τsa ・・・", "OUT", 255},
      {"within", "D19", "286.5", "11", "10.5", "≦ τsa ・・・", "OK", 0xFF0000},
      {"equal", "D19", "300.0", "10", "10.0", "≦ τsa ・・・", "OK", 0xFF0000},
      {"no steel name", "", "286.5", "11", "", "≦ τsa ・・・", "?", ui::kButtonText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AncBar h;
    ASSERT_TRUE(h.ready);
    h.Fill();
    frmAncBar& p = *h.page;
    h.Leave(p.imKouzai, c.kouzai);
    h.Leave(p.imKyoyouSendan, c.tausa);
    h.Leave(p.imMenseki, c.menseki);
    // Left last, so the results read below are based on all four inputs.
    h.Leave(p.imAnzen, "1.2");
    EXPECT_EQ(p.imSendan->Text(), c.tau);
    EXPECT_EQ(p.LabelHanteiSendan->Caption(), c.compare);
    EXPECT_EQ(p.LabelHanteiOK->Caption(), c.judged);
    // The colours are in VB order, blue in the high byte: 255 is red and 0xFF0000 is blue.
    EXPECT_EQ(p.LabelHanteiOK->ForeColor(), Color(c.color));
    EXPECT_TRUE(h.Texts().empty());
  }
}

TEST(frmAncBar, ThePickersFillTheBarAndTheSafetyFactor) {
  AncBar h;
  ASSERT_TRUE(h.ready);
  h.Fill();
  frmAncBar& p = *h.page;
  KikakuTekkin[3].Name = "D19";
  KikakuTekkin[3].Menseki = 2.865;
  // Returns an index into KikakuTekkin. The page takes name and area from that entry and
  // multiplies the area by 100.
  p.pickTekkin = [](QWidget*, int16_t& no) {
    no = 3;
    return int16_t{-1};
  };
  p.CommandKouzai->click();
  EXPECT_EQ(p.imKouzai->Text(), "D19");
  EXPECT_EQ(p.imMenseki->Text(), "286.5");
  EXPECT_EQ(p.DataAncBar.Menseki, 286.5);

  ui::ModalRecorder modals;
  // One answer is queued, for the first opening of the dialog. Option 1 stands for a safety factor
  // of 1.2.
  modals.Answer([](QDialog& d) {
    auto& dialog = dynamic_cast<DlgSankouAncBarAnzen&>(d);
    dialog.senFs[1].click();
    dialog.cmdOK->click();
  });
  p.CommandAncBarAnzen->click();
  ASSERT_EQ(modals.shown.size(), 1u);
  EXPECT_EQ(p.imAnzen->Text(), "1.2");
  EXPECT_EQ(p.DataAncBar.Anzen, 1.2);
  p.CommandAncBarAnzen->click();  // cancelled: nothing changes
  EXPECT_EQ(p.imAnzen->Text(), "1.2");
}

TEST(frmAncBar, TheBarButtonOpensTheBarStandardsToPick) {
  AncBar h;
  ASSERT_TRUE(h.ready);
  h.data.Kouzai = "D22";
  h.Fill();
  // pickTekkin is left untouched here, so the click reaches the real dialog. A cancel must leave
  // D22 in place.
  ui::ModalRecorder modals;  // no answer: cancelled
  h.page->CommandKouzai->click();
  ASSERT_EQ(modals.shown.size(), 1u);
  EXPECT_EQ(modals.shown[0].name, "DlgKikakuTekkin");
  EXPECT_EQ(modals.shown[0].title, "異形鉄筋の選択");
  EXPECT_EQ(h.page->imKouzai->Text(), "D22");
}

TEST(frmAncBar, CheckDataNamesADocumentValueOutOfRange) {
  struct Case {
    double menseki, anzen, tausa;
    const char* message;
    const char* focused;
  };
  const Case cases[] = {
      {12000, 1.2, 80, "鋼材の断面積に範囲外の数値が入力されました。\r入力範囲：　0.1 ～ 9999.9", "imMenseki"},
      {286.5, 12, 80, "安全率に範囲外の数値が入力されました。\r入力範囲：　0.1 ～ 9.9", "imAnzen"},
      {286.5, 1.2, 12000, "鋼材の許容せん断応力度に範囲外の数値が入力されました。\r入力範囲：　1 ～ 9999",
       "imKyoyouSendan"},
  };
  for (const Case& c : cases) {
    // The ranges are checked with the switch off too, so a bad value in a disabled box still stops
    // the page.
    for (int16_t on : {kTrue, kFalse}) {
      SCOPED_TRACE(c.focused);
      AncBar h;
      ASSERT_TRUE(h.ready);
      h.data.IsAncBar = on;
      h.data.Menseki = c.menseki;
      h.data.Anzen = c.anzen;
      h.data.KyoyouSendan = c.tausa;
      h.Fill();
      // 0 means the check failed. Just one value per case is out of range, hence exactly one
      // message.
      EXPECT_EQ(h.page->CheckData(), 0);
      ASSERT_EQ(h.Texts().size(), 1u);
      EXPECT_EQ(h.Texts()[0], c.message);
      // The box at fault must hold the focus, in the switched-off case as well.
      QWidget* focus = QApplication::focusWidget();
      ASSERT_NE(focus, nullptr);
      EXPECT_EQ(focus->objectName().toStdString(), c.focused);
    }
  }
}

TEST(frmAncBar, LettersAreRefusedAndTheStoredValueComesBack) {
  AncBar h;
  ASSERT_TRUE(h.ready);
  h.data.Menseki = 286.5;
  h.Fill();
  for (const char* typed : {"abc", "1.2.3"}) {
    // Both entries share one page, so the list is emptied to count one message for each.
    h.messages.Clear();
    h.Leave(h.page->imMenseki, typed);
    ASSERT_EQ(h.Texts().size(), 1u);
    EXPECT_EQ(h.Texts()[0], "鋼材の断面積に数値以外の文字が入力されました。\r数値を入力してください。");
    // The refused text is replaced by the last good value, and the page's data never changes.
    EXPECT_EQ(h.page->imMenseki->Text(), "286.5");
    EXPECT_EQ(h.page->DataAncBar.Menseki, 286.5);
  }
}

TEST(frmAncBar, GetDataMarksTheDocumentOnlyOnAChange) {
  AncBar h;
  ASSERT_TRUE(h.ready);
  h.Fill();
  CDataAncBar data;
  data.Copy(h.data);
  // ModifyFlag is global and may be left over from earlier work, so it is cleared before the first
  // GetData.
  ModifyFlag = 0;
  h.page->GetData(data);
  EXPECT_EQ(ModifyFlag, 0);
  h.Leave(h.page->imAnzen, "1.0");
  h.page->GetData(data);
  EXPECT_EQ(ModifyFlag, -1);
  EXPECT_EQ(data.Anzen, 1.0);
}

}  // namespace

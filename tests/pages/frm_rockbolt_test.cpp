// The rock-bolt page: the steel stresses and bond lengths of the free case
// and the older method, the bolt capacity of the newer one, the soil-crete
// anchorage, the direct load, the ground bearing, the pickers, the commit.
#include "pages/conditions/frm_rockbolt.h"

#include <gtest/gtest.h>

#include <QGroupBox>

#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "pages/conditions/jibanshiji_frame.h"
#include "platform/ui/control_color.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/vb_color.h"
#include "tests/pages/material_page_fixture.h"

namespace {

// Hosts the page together with the six data objects it is filled from. The constructor chooses
// case 4, a bolt tension of 50 kN, a shear of 20 kN and KentouType 1, the setting under which bond
// lengths are computed. A test adjusts the members first and calls Fill afterwards, since Fill is
// what hands them to the page.
struct Rock : PageHost<frmRockbolt> {
  explicit Rock(int16_t method = kKouhouFukituke, int16_t caseNo = 4) : PageHost(method) {
    CurNoriNo = caseNo;
    kajyu.Pt = 50.0;
    kajyu.SS = 20.0;
    kajyu.Tate_w = 1;
    kajyu.Yoko_w = 1;
    yokusi.KentouType = 1;
  }
  // From here on the tests read edits from the page's own DataRockbolt and DataTeityaku, not from
  // the members passed in.
  void Fill() { page->SetData(rockbolt, teityaku, kajyu, yokusi, haiti, noriwaku); }
  // The anchorage of the judgement examples.
  void Anchorage() {
    // Diameters are in mm and strengths in N/mm2; with the 50 kN tension these values need bond
    // lengths of 2.45 m to the ground and 0.53 m to the bar.
    teityaku.Sakkoukei = 65;
    teityaku.Masatu = 0.20;
    teityaku.fs = 2.0;
    teityaku.Tyokkei = 19.1;
    teityaku.futyaku = 1.60;
  }
  CDataRockbolt rockbolt;
  CDataTeityaku teityaku;
  CDataKajyu kajyu;
  CDataYokusi yokusi;
  CDataHaiti haiti;
  CDataNoriwaku noriwaku;
};

// Visual Basic colour numbers hold blue in the high byte and red in the low one, so 0xFF0000 in
// these tests is blue and 255 is red.
QColor Color(uint32_t vb) { return ui::VbColor(vb); }

// Follows one judgement through its three states: undecided without an area, OK once the area is
// entered, OUT once the allowable falls below the stress. The shear check is then switched off.
TEST(frmRockbolt, TheSteelStressesAreComputedAndJudgedAgainstTheirAllowables) {
  Rock h;
  ASSERT_TRUE(h.ready);
  h.rockbolt.senSendan = 1;
  h.rockbolt.KyoyouHippari = 200;
  h.rockbolt.KyoyouSendan = 80;
  h.Fill();
  frmRockbolt& p = *h.page;
  EXPECT_TRUE(p.FrameKentouType->isVisible());
  EXPECT_FALSE(p.FramePt->isVisible());
  // No area has been given yet, so there is no stress to divide out and the verdict stays "?" in
  // the ordinary text colour.
  EXPECT_EQ(p.imHippari->Text(), "");
  EXPECT_EQ(p.LabelHippariOK->Caption(), "?");
  EXPECT_EQ(p.LabelHippariOK->ForeColor(), Color(ui::kButtonText));
  h.Leave(p.imMenseki, "286.5");
  // Stress is force over area, rounded up to one decimal so that it is not understated: 50000 /
  // 286.5 = 174.52 gives 174.6, and 20000 / 286.5 = 69.81 gives 69.9.
  EXPECT_EQ(p.imHippari->Text(), "174.6");
  EXPECT_EQ(p.imSendan->Text(), "69.9");
  EXPECT_EQ(p.LabelHanteiHippari->Caption(), "≦ σsa ・・・");
  EXPECT_EQ(p.LabelHippariOK->Caption(), "OK");
  EXPECT_EQ(p.LabelHippariOK->ForeColor(), Color(0xFF0000));
  EXPECT_EQ(p.LabelHanteiSendan->Caption(), "≦ τsa ・・・");
  EXPECT_EQ(p.LabelSendanOK->Caption(), "OK");
  EXPECT_TRUE(p.LabelSendanOK->isVisible());

  // Lowering the allowable to 174 puts it just under the 174.6 shown, so leaving this box must
  // repeat the judgement although the stress itself is unchanged.
  h.Leave(p.imKyoyouHippari, "174");
  EXPECT_EQ(p.LabelHanteiHippari->Caption(), "＞ σsa ・・・");
  EXPECT_EQ(p.LabelHippariOK->Caption(), "OUT");
  EXPECT_EQ(p.LabelHippariOK->ForeColor(), Color(255));

  // Switching the shear check off hides its verdict and locks its allowable, but the 80 stays both
  // in the box and in the data, so switching it on again loses nothing.
  p.senSendan->click();
  EXPECT_EQ(p.DataRockbolt.senSendan, 0);
  EXPECT_FALSE(p.LabelSendanOK->isVisible());
  EXPECT_FALSE(p.LabelHanteiSendan->isVisible());
  EXPECT_FALSE(p.imKyoyouSendan->isEnabled());
  EXPECT_EQ(p.imKyoyouSendan->Text(), "80");
  EXPECT_EQ(p.DataRockbolt.KyoyouSendan, 80);
  EXPECT_TRUE(h.Texts().empty());
}

// The two entries lie on either side of the longer bond length, 2.45: an equal length passes and
// one centimetre less is warned about.
TEST(frmRockbolt, AnAnchorageShorterThanTheBondLengthsIsWarnedInRed) {
  struct Case {
    const char* la;
    bool warned;
  };
  for (const Case& c : {Case{"2.44", true}, Case{"2.45", false}}) {
    SCOPED_TRACE(c.la);
    Rock h;
    ASSERT_TRUE(h.ready);
    h.Anchorage();
    h.Fill();
    frmRockbolt& p = *h.page;
    // Both lengths are rounded up to the centimetre. Ground side: 50000·2.0 / (π·65·0.20) = 2448.5
    // mm, shown as 2.45 m. Bar side: 50000 / (π·19.1·1.60) = 520.8 mm, shown as 0.53 m; the safety
    // factor enters the first alone.
    EXPECT_EQ(p.imLa1->Text(), "2.45");
    EXPECT_EQ(p.imLa2->Text(), "0.53");
    h.Leave(p.imLLa, c.la);
    EXPECT_EQ(p.imLLa->Text(), c.la);
    if (c.warned) {
      // This is a notice with an OK button, not a refusal: the typed length stays in the box,
      // turns red and is stored.
      ASSERT_EQ(h.Texts().size(), 1u);
      EXPECT_EQ(h.Texts()[0], "［不動地山の有効定着長 La］が［必要有効長］未満となっています。");
      EXPECT_EQ(h.messages.Shown()[0].buttons, ui::MsgButtons::Ok);
      EXPECT_EQ(h.messages.Shown()[0].icon, ui::MsgIcon::None);
      EXPECT_EQ(p.imLLa->ForeColor(), Color(255));
    } else {
      EXPECT_TRUE(h.Texts().empty());
      EXPECT_EQ(p.imLLa->ForeColor(), Color(ui::kButtonText));
    }
    EXPECT_EQ(p.DataTeityaku.LLa, std::stod(c.la)) << "the warning keeps the value";
  }
}

// With KentouType 0 the page works the other way round: the anchorage length is an input and the
// bolt capacity the result, so the bond lengths stay empty and the Pt and Fs frames take the place
// of the KentouType frame.
TEST(frmRockbolt, TheCapacityFamilyGivesPtAndJudgesTheReinforcedSafetyFactor) {
  Rock h;
  ASSERT_TRUE(h.ready);
  h.yokusi.KentouType = 0;
  h.yokusi.TeigenKeisuu = 0.5;
  h.rockbolt.KyoyouHippari = 200;
  h.rockbolt.Menseki = 286.5;
  h.Anchorage();
  h.teityaku.LLa = 2.00;
  h.Fill();
  frmRockbolt& p = *h.page;
  EXPECT_FALSE(p.FrameKentouType->isVisible());
  EXPECT_TRUE(p.FramePt->isVisible());
  EXPECT_TRUE(p.FrameFs->isVisible());
  EXPECT_EQ(p.imLa1->Text(), "");
  EXPECT_EQ(p.imLa2->Text(), "");
  EXPECT_FALSE(p.LabRock[1]->isEnabled());
  // The ground resists 2000·π·65·0.20 / 2.0 = 40.8 kN, less than the steel's 200·286.5 = 57.3 kN.
  // The smaller value times TeigenKeisuu 0.5 gives 20.4.
  EXPECT_EQ(p.LblPt->Caption(), "20.4");
  // The stability terms are still unset here, so the safety factor can't be formed and neither a
  // sign nor a verdict appears.
  EXPECT_EQ(p.FsOK->Caption(), "?");
  EXPECT_EQ(p.FsOK->ForeColor(), Color(0));
  EXPECT_EQ(p.LabFugou->Caption(), "");
  h.Leave(p.imLLa, "1.00");
  EXPECT_TRUE(h.Texts().empty()) << "no bond-length warning in this family";

  // With the stability terms the factor is known: 1.11 after reinforcement.
  struct Case {
    double pfs;
    const char* sign;
    const char* judged;
    uint32_t color;
  };
  // The required factor is tried below, at and above the computed one; equality counts as OK,
  // hence the sign ≧.
  for (const Case& c : {Case{1.10, "≧", "OK", 0xFF0000}, Case{1.11, "≧", "OK", 0xFF0000}, Case{1.20, "＜", "OUT", 255}}) {
    SCOPED_TRACE(c.pfs);
    Rock k;
    ASSERT_TRUE(k.ready);
    k.yokusi.KentouType = 0;
    k.yokusi.TeigenKeisuu = 0.5;
    // Without bolts the factor is (100·0.5 + 10·5) / 100 = 1.00. One row at a spacing of 2 adds
    // 20.42 / 2 = 10.21 per metre, of which cos 30° + sin 30°·0.5 acts, about 11.4, so the result
    // is 1.11.
    k.yokusi.TotalN_Dash = 100;
    k.yokusi.TanFai = 0.5;
    k.yokusi.C = 10;
    k.yokusi.TotalL = 5;
    k.yokusi.Suihei = 2;
    k.yokusi.Thita = 30;
    k.yokusi.Alpha = 0;
    k.yokusi.Dansuu = 1;
    k.yokusi.TotalT_Dash = 100;
    k.yokusi.PFs = c.pfs;
    k.rockbolt.KyoyouHippari = 200;
    k.rockbolt.Menseki = 286.5;
    k.Anchorage();
    k.teityaku.LLa = 2.00;
    k.Fill();
    EXPECT_EQ(k.page->LabFs->Caption(), "1.11");
    EXPECT_EQ(k.page->LabFugou->Caption(), c.sign);
    EXPECT_EQ(k.page->FsOK->Caption(), c.judged);
    EXPECT_EQ(k.page->FsOK->ForeColor(), Color(c.color));
  }
}

// In this layout the free length is a result and not an input, which is why its box is read-only
// and grey while the lengths it is built from can be edited.
TEST(frmRockbolt, TheSoilCreteCapacityLayoutComputesTheFreeLength) {
  Rock h(kKouhouSoilCrete);
  ASSERT_TRUE(h.ready);
  h.yokusi.KentouType = 0;
  h.yokusi.myu = 1;
  h.noriwaku.hy = 200;
  h.rockbolt.KyoyouHippari = 200;
  h.rockbolt.Menseki = 286.5;
  h.Anchorage();
  h.teityaku.Masatu2 = 0.30;
  h.teityaku.LLa = 2.00;
  h.teityaku.LLfDash = 1.50;
  h.teityaku.LL0 = 0.10;
  h.Fill();
  frmRockbolt& p = *h.page;
  EXPECT_TRUE(p.FrameSoilNEXCO->isVisible());
  EXPECT_FALSE(p.FrameFreeFrame->isVisible());
  EXPECT_TRUE(p.imMasatu2->isVisible());
  EXPECT_TRUE(p.imLLf->isReadOnly());
  EXPECT_EQ(p.imLLf->BackColor(), Color(0xE0E0E0));
  // The free length is LLfDash + LL0 + hy with hy turned from mm into m: 1.50 + 0.10 + 0.20 =
  // 1.80. The edits below give 1.50 + 0.30 + 0.20 = 2.00 and then 2.00 + 0.30 + 0.20 = 2.50.
  EXPECT_EQ(p.imLLf->Text(), "1.80");
  EXPECT_EQ(p.LblTau->text(), "地盤の周面摩擦抵抗（移動層）");
  EXPECT_EQ(p.LblTauKigou->text(), "τ1 =");
  h.Leave(p.imLL0, "0.30");
  EXPECT_EQ(p.imLLf->Text(), "2.00");
  h.Leave(p.imLLfDash, "2.00");
  EXPECT_EQ(p.imLLf->Text(), "2.50");
  // μ = 1 leaves the moving layer out: Tpa is the least of Tsa and T2pa.
  EXPECT_EQ(p.DataRockbolt.T1pa, kNoValue);
  EXPECT_EQ(p.DataRockbolt.Tpa(), std::min(p.DataRockbolt.Tsa_kN(), p.DataRockbolt.T2pa));
  // Values entered in the leave ranges can always be left.
  h.Leave(p.imLL0, "0");
  h.Leave(p.imLLfDash, "12.50");
  EXPECT_TRUE(h.Texts().empty());
  // CheckData answers -1 when the page may be left and 0 when a value is refused.
  EXPECT_EQ(p.CheckData(), -1);
  EXPECT_TRUE(h.Texts().empty());
}

// Allowables and area are filled in on purpose: the stresses must stay empty because the load is
// direct, not because an input is missing.
TEST(frmRockbolt, ADirectLoadDisablesEveryBoltInput) {
  Rock h;
  ASSERT_TRUE(h.ready);
  h.kajyu.senPt = 1;
  h.rockbolt.senSendan = 1;
  h.rockbolt.KyoyouHippari = 200;
  h.rockbolt.KyoyouSendan = 80;
  h.rockbolt.Menseki = 286.5;
  h.Fill();
  frmRockbolt& p = *h.page;
  // The result boxes are in the list as well, so the whole bolt part greys out together.
  for (ui::ImText* box : {p.imKouzai, p.imTyokkei, p.imMenseki, p.imKyoyouHippari, p.imKyoyouSendan, p.imSakkoukei,
                          p.imMasatu, p.imFutyaku, p.imFs, p.imLLa, p.imLLf, p.imLa1, p.imLL, p.imHippari}) {
    SCOPED_TRACE(box->objectName().toStdString());
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(box->BackColor(), Color(ui::kButtonFace));
  }
  EXPECT_FALSE(p.CommandKouzai->isEnabled());
  EXPECT_EQ(p.imHippari->Text(), "");
  EXPECT_EQ(p.imSendan->Text(), "");
  EXPECT_EQ(p.LabelHippariOK->Caption(), "?");
  EXPECT_TRUE(p.FrameJibanshiji->isEnabled()) << "the ground bearing stays";
  // The locked boxes are partly empty, yet they must not keep the user from leaving the page.
  EXPECT_EQ(p.CheckData(), -1);
}

TEST(frmRockbolt, TheGroundBearingIsJudgedAndHiddenWhereItDoesNotApply) {
  // q = ceil(Pt / A), A = bx·lx + by·(ly − bx): 50 / (0.2·2 + 0.2·1.8) = 65.8 -> 66.
  struct Case {
    const char* qa;
    const char* judged;
    uint32_t color;
  };
  // The bearing pressure of 66 passes against an equal allowable and fails against 65; an empty
  // allowable leaves the verdict open instead of counting as zero.
  for (const Case& c : {Case{"66", "OK", 0xFF0000}, Case{"65", "OUT", 255}, Case{"", "?", 0}}) {
    SCOPED_TRACE(c.qa);
    Rock h;
    ASSERT_TRUE(h.ready);
    h.teityaku.Jibanshiji = 1;
    // This is just a starting value, replaced by each case when the box is left.
    h.teityaku.qa = 100;
    h.haiti.lpx = 2;
    h.haiti.lpy = 2;
    h.noriwaku.SpanY = 1;
    h.noriwaku.bx = 200;
    h.noriwaku.by = 200;
    h.noriwaku.senDanmen = 1;
    h.Fill();
    frmRockbolt& p = *h.page;
    ASSERT_TRUE(p.FrameJibanshiji->isVisible());
    EXPECT_TRUE(p.imTqa->isEnabled());
    EXPECT_EQ(p.imTq->Text(), "66");
    h.Leave(p.imTqa, c.qa);
    EXPECT_EQ(p.FrameJibanshiji->LabJiban9->Caption(), c.judged);
    EXPECT_EQ(p.FrameJibanshiji->LabJiban9->ForeColor(), Color(c.color));
  }
  // Without the Jibanshiji choice the allowable is locked; ticking the check box sets the choice
  // in the page's data and opens the box at once.
  Rock off;
  ASSERT_TRUE(off.ready);
  off.Fill();
  EXPECT_FALSE(off.page->imTqa->isEnabled());
  EXPECT_EQ(off.page->imTqa->BackColor(), Color(ui::kButtonFace));
  off.page->ChkJibanshiji->click();
  EXPECT_EQ(off.page->DataTeityaku.Jibanshiji, 1);
  EXPECT_TRUE(off.page->imTqa->isEnabled());
  EXPECT_EQ(off.page->imTqa->BackColor(), Color(0xFFFFFF));

  // Either condition alone hides the frame: the RT frame method, or arrangement 2 under a method
  // that otherwise shows it.
  for (auto [method, senHaiti] : {std::pair{kKouhouRTFrame, 0}, std::pair{kKouhouFukituke, 2}}) {
    Rock h(method);
    ASSERT_TRUE(h.ready);
    h.haiti.senHaiti = static_cast<int16_t>(senHaiti);
    h.Fill();
    EXPECT_FALSE(h.page->FrameJibanshiji->isVisible()) << method << " " << senHaiti;
  }
}

TEST(frmRockbolt, FillingThePageRaisesTheStageFlagsOfTheCase) {
  Rock h;
  ASSERT_TRUE(h.ready);
  // The flags are global and may still be raised by an earlier test, so they are cleared before
  // Fill to show that filling raises them.
  MainModule2::ClearAllCasesDirty();
  h.Fill();
  for (int flag = 1; flag <= 9; ++flag) EXPECT_EQ(CalcDirtyFlags[4][flag], kTrue) << flag;
}

// Each case spoils one term of both bond lengths, such as a zero diameter in the divisor; the
// results must be empty text and not infinity, zero or a leftover number.
TEST(frmRockbolt, BadInputLeavesTheDerivedValuesEmpty) {
  struct Case {
    const char* name;
    void (*spoil)(Rock&);
  };
  const Case cases[] = {
      {"no diameter", [](Rock& r) { r.teityaku.Tyokkei = 0; r.teityaku.Sakkoukei = 0; }},
      {"no friction", [](Rock& r) { r.teityaku.Masatu = 0; r.teityaku.futyaku = 0; }},
      {"no safety factor", [](Rock& r) { r.teityaku.fs = 0; r.teityaku.futyaku = kNoValue; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rock h;
    ASSERT_TRUE(h.ready);
    h.Anchorage();
    c.spoil(h);
    // With a zero area the stress can't be formed either, so the allowable entered below still
    // leaves the verdict at "?".
    h.rockbolt.Menseki = 0;
    h.Fill();
    EXPECT_EQ(h.page->imLa1->Text(), "");
    EXPECT_EQ(h.page->imLa2->Text(), "");
    h.Leave(h.page->imLLa, "2.00");
    h.Leave(h.page->imKyoyouHippari, "200");
    EXPECT_EQ(h.page->LabelHippariOK->Caption(), "?");
  }
}

TEST(frmRockbolt, APickedBarFillsDiameterAndAreaOfTheChosenSection) {
  Rock h;
  ASSERT_TRUE(h.ready);
  h.Fill();
  frmRockbolt& p = *h.page;
  // The picker is a replaceable function, which lets the test answer without a dialog: -1 means
  // accepted and 0 cancelled, with the results passed back through the references.
  p.pickKouzai = [](QWidget*, std::string& name, double& ds, double& area) {
    name = "D19";
    ds = 17.1;    // the reduced diameter
    area = 2.297;  // and area, cm2
    return int16_t{-1};
  };
  p.CommandKouzai->click();
  EXPECT_EQ(p.imKouzai->Text(), "D19");
  EXPECT_EQ(p.imTyokkei->Text(), "17.1");
  // The picker speaks cm2 and the page mm2: 2.297·100 = 229.7. The stress follows from the new
  // area, 50000 / 229.7 = 217.68, rounded up to 217.7.
  EXPECT_EQ(p.imMenseki->Text(), "229.7");
  EXPECT_EQ(p.DataRockbolt.Menseki, 229.7);
  EXPECT_EQ(p.imHippari->Text(), "217.7");
  // The name is overwritten although the answer is 0, so the page has to go by the return value
  // and not by what the references hold.
  p.pickKouzai = [](QWidget*, std::string& name, double&, double&) {
    name = "D22";
    return int16_t{0};
  };
  p.CommandKouzai->click();
  EXPECT_EQ(p.imKouzai->Text(), "D19") << "a cancelled pick changes nothing";

  // The picker returns just a row number and the page reads the stresses from this table: shear
  // 120 comes first, tension 200 second. The 217.7 from above then exceeds 200, hence OUT.
  SankouZaiOuryoku[2][1] = {"SD345", 120, 200};
  p.pickKyoyou = [](QWidget*, int16_t& no) {
    no = 2;
    return int16_t{-1};
  };
  p.CommandKyoyou->click();
  EXPECT_EQ(p.imKyoyouHippari->Text(), "200");
  EXPECT_EQ(p.imKyoyouSendan->Text(), "120");
  EXPECT_EQ(p.LabelHippariOK->Caption(), "OUT");
}

TEST(frmRockbolt, TheBarButtonOpensTheRockBoltStandardsToPick) {
  Rock h;
  ASSERT_TRUE(h.ready);
  h.rockbolt.Kouzai = "D22";
  h.Fill();
  // The recorder has to exist before the click, since it takes the place of the user in the real
  // modal dialog.
  ui::ModalRecorder modals;  // no answer: cancelled
  h.page->CommandKouzai->click();
  ASSERT_EQ(modals.shown.size(), 1u);
  EXPECT_EQ(modals.shown[0].name, "DlgKikakuRockbolt");
  EXPECT_EQ(modals.shown[0].title, "ロックボルト材の選択");
  EXPECT_EQ(h.page->imKouzai->Text(), "D22");
}

TEST(frmRockbolt, GetDataCopiesBackBoltAndAnchorageAndMarksOnlyAChange) {
  Rock h;
  ASSERT_TRUE(h.ready);
  h.rockbolt.Menseki = 286.5;
  h.Fill();
  CDataRockbolt rockbolt;
  // The targets start equal to what the page was filled from, so the first GetData finds no
  // difference; after the two edits the second one does and raises both flags.
  rockbolt.Copy(h.rockbolt);
  CDataTeityaku teityaku;
  teityaku.Copy(h.teityaku);
  ModifyFlag = 0;
  h.page->GetData(rockbolt, teityaku);
  EXPECT_EQ(ModifyFlag, 0);
  h.Leave(h.page->imSakkoukei, "65");
  h.Leave(h.page->imKouzai, "D19");
  h.page->GetData(rockbolt, teityaku);
  EXPECT_EQ(ModifyFlag, -1);
  EXPECT_EQ(InsKekkaDirtyFlag, -1);
  EXPECT_EQ(teityaku.Sakkoukei, 65);
  EXPECT_EQ(rockbolt.Kouzai, "D19");
}

TEST(frmRockbolt, CheckDataNamesADocumentValueOutOfRange) {
  Rock h;
  ASSERT_TRUE(h.ready);
  // Set in the data before Fill, the 12 never passes the check made on leaving the box. CheckData
  // is what catches it, names the range and puts the focus on the box.
  h.teityaku.fs = 12;
  h.Fill();
  EXPECT_EQ(h.page->CheckData(), 0);
  ASSERT_EQ(h.Texts().size(), 1u);
  EXPECT_EQ(h.Texts()[0], "引き抜きに対する安全率に範囲外の数値が入力されました。\r入力範囲：　0.1 ～ 9.9");
  EXPECT_TRUE(h.page->imFs->hasFocus());
}

}  // namespace

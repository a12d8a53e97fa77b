// The bearing-plate page of the anchor cases and the bearing-stress page of
// the rock-bolt cases: the bearing stress under the plate by the two area
// rules, the plate thickness, the design methods, the switches of the
// bearing-stress page, the re-check and the commit.
#include "pages/conditions/frm_plate.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>

#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "pages/conditions/frm_shiatu.h"
#include "platform/ui/formula_label.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/vb_color.h"
#include "shell/im_text_check.h"
#include "tests/pages/material_page_fixture.h"

namespace {

// The example: a 300 mm frame with a 100 mm box-out, σck 24, Pt 100 kN.
template <class Page>
struct Bearing : PageHost<Page> {
  // Sets the shared case number and design method after the base has built the page. They are
  // globals, so a test that needs another method overrides them before Fill.
  Bearing() : PageHost<Page>(kKouhouFukituke) {
    CurNoriNo = 5;
    CurSyousaType = 1;
    noriwaku.by = 300;
    noriwaku.senDanmen = 0;
    noriwaku.Hakonuki = 100;
    kajyu.Pt = 100.0;
    kajyu.Tate_w = 1;
    kajyu.Yoko_w = 1;
    kyodo.Kyodo = 24;
    seinou.fck = 18;
    plate.Haba = 250;
  }
  // Filling is separate from construction, so that a test can first spoil or change the inputs.
  // The this-> is required because page belongs to a base that depends on the template parameter.
  void Fill() { this->page->SetData(plate, noriwaku, kajyu, kyodo, seinou); }
  CDataPlate plate;
  CDataNoriwaku noriwaku;
  CDataKajyu kajyu;
  CDataKyodo kyodo;
  CDataSeinouKeisuu seinou;
};
using Plate = Bearing<frmPlate>;
using Shiatu = Bearing<frmShiatu>;

QColor Color(uint32_t vb) { return ui::VbColor(vb); }

TEST(frmPlate, TheBearingStressIsJudgedByEitherAreaRule) {
  struct Case {
    int16_t rule;
    const char* u;
    const char *a, *ap, *sba, *sb, *compare, *judged;
  };
  // The effective area is the plate less the round box-out: 250² − π × 50² = 54646, and 100000 N
  // over it gives 1.83. Rule 0 takes the full 300² = 90000, rule 1 subtracts the hole there too,
  // giving 82146. The allowable stress fits 24 × (0.25 + 0.05 × 90000 / 54646) = 7.976, shown cut
  // to 7.97. For the 150 plate it stops at 12.00, half of 24.
  const Case cases[] = {
      {0, "250", "90000", "54646", "7.97", "1.83", "≦ σba ・・・", "OK"},
      {1, "250", "82146", "54646", "7.80", "1.83", "≦ σba ・・・", "OK"},
      {0, "150", "90000", "14646", "12.00", "6.83", "≦ σba ・・・", "OK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.u) + " rule " + std::to_string(c.rule));
    Plate h;
    ASSERT_TRUE(h.ready);
    h.Fill();
    frmPlate& p = *h.page;
    EXPECT_EQ(p.check.imWakuhaba->Text(), "300");
    EXPECT_EQ(p.check.imHakonuki->Text(), "100");
    EXPECT_EQ(p.check.LblKyodoTitle->text(), "枠材の設計基準強度");
    EXPECT_EQ(p.check.LblKyodoKigou->text(), "σck =");
    EXPECT_EQ(p.check.imKyodo->Text(), "24");
    // The data starts with rule 0, so only the second rule needs a click. It comes before the
    // width is entered, and the boxes must reflect both.
    if (c.rule == 1) p.check.OptCalcAType[1].click();
    h.Leave(p.imHaba, c.u);
    EXPECT_EQ(p.DataPlate.CalcAType, c.rule);
    EXPECT_EQ(p.check.imMenseki->Text(), c.a);
    EXPECT_EQ(p.check.imYuukouMenseki->Text(), c.ap);
    EXPECT_EQ(p.check.imKyoyouSiatu->Text(), c.sba);
    EXPECT_EQ(p.check.imSiatu->Text(), c.sb);
    EXPECT_EQ(p.check.LabelHanteiSiatu->Caption(), c.compare);
    EXPECT_EQ(p.check.LabelHanteiOK->Caption(), c.judged);
    // VB colours hold blue in the highest byte, so 0xFF0000 is blue.
    EXPECT_EQ(p.check.LabelHanteiOK->ForeColor(), Color(0xFF0000));
  }
}

TEST(frmPlate, APlateThinnerThanRequiredIsRed) {
  struct Case {
    const char* sigma;
    const char* t;
    const char* required;
    bool red;
  };
  // The required values fit √(6 × 1250000 / (250 × σ)) rounded up to a tenth: 14.64 gives 14.7 for
  // 140, and 14.96 gives 15.0 for 134. A plate of exactly 15 is therefore enough, and only the 14
  // is red.
  const Case cases[] = {
      {"140", "14", "14.7", true},
      {"140", "15", "14.7", false},
      {"134", "15", "15.0", false},  // equal after rounding up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sigma) + " " + c.t);
    Plate h;
    ASSERT_TRUE(h.ready);
    h.Fill();
    frmPlate& p = *h.page;
    h.Leave(p.imKyoyouMage, c.sigma);
    h.Leave(p.imAtusa, c.t);
    EXPECT_EQ(p.check.imMoment->Text(), "1250000");
    EXPECT_EQ(p.check.imHituyouAtusa->Text(), c.required);
    EXPECT_EQ(p.imAtusa->ForeColor(), Color(c.red ? 255u : uint32_t{ui::kButtonText}));
    // A plate that is too thin is only coloured. It lies within the input range, so no message may
    // appear.
    EXPECT_TRUE(h.Texts().empty());
  }
}

TEST(frmPlate, LimitStateDesignShowsTheCharacteristicStrengthAndItsPair) {
  Plate h;
  ASSERT_TRUE(h.ready);
  // Overrides the method set by the fixture. It has to precede Fill, which chooses the captions
  // and the strength.
  CurSyousaType = 0;
  h.Fill();
  frmPlate& p = *h.page;
  EXPECT_EQ(p.check.LblKyodoTitle->text(), "枠材の圧縮強度の特性値");
  EXPECT_EQ(p.check.LblKyodoKigou->text(), "f'ck =");
  // The strength now comes from the performance data, 18, and no longer from the 24 used for the
  // allowable stress.
  EXPECT_EQ(p.check.imKyodo->Text(), "18");
  // Guards the comparison below: with no value on both sides, two empty texts would match and
  // prove nothing.
  ASSERT_NE(p.DataPlate.KyoyouSiatuSeinou, kNoValue);
  EXPECT_EQ(p.check.imKyoyouSiatu->Text().toStdString(),
            basImTextCheck::FormatImText(p.DataPlate.KyoyouSiatuSeinou, kNoValue, "#0.00"));
  EXPECT_EQ(p.check.LabelHanteiOK->Caption(), p.DataPlate.Hantei_SiatuSeinou() == 1 ? "OK" : "OUT");
}

TEST(frmPlate, WithoutLoadsOrWithBadSizesEveryDerivedBoxIsEmpty) {
  struct Case {
    const char* name;
    void (*spoil)(Plate&);
  };
  // Each lambda captures nothing and so converts to the plain function pointer in Case. It changes
  // the inputs before Fill runs.
  const Case cases[] = {
      {"no loads", [](Plate& h) { h.kajyu.Pt = kNoValue; }},
      {"box-out wider than the plate", [](Plate& h) { h.noriwaku.Hakonuki = 400; h.plate.Haba = 100; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Plate h;
    ASSERT_TRUE(h.ready);
    // The allowable bending stress is supplied, so an empty required thickness is due to the
    // spoiled input and not to a missing stress.
    h.plate.KyoyouMage = 140;
    c.spoil(h);
    h.Fill();
    frmPlate& p = *h.page;
    // The areas follow the sizes alone; a box-out wider than the plate
    // leaves no effective area.
    if (std::string(c.name) != "no loads") {
      EXPECT_EQ(p.check.imYuukouMenseki->Text(), "");
    }
    for (ui::ImText* box : {p.check.imKyoyouSiatu, p.check.imSiatu, p.check.imMoment, p.check.imHituyouAtusa})
      EXPECT_EQ(box->Text(), "") << box->objectName().toStdString();
    // A judgement that cannot be made shows a question mark in the normal text colour, neither OK
    // nor OUT.
    EXPECT_EQ(p.check.LabelHanteiOK->Caption(), "?");
    EXPECT_EQ(p.check.LabelHanteiOK->ForeColor(), Color(ui::kButtonText));
  }
  Plate zero;
  ASSERT_TRUE(zero.ready);
  zero.Fill();
  zero.Leave(zero.page->imKyoyouMage, "0");
  EXPECT_EQ(zero.Texts().size(), 1u) << "a zero stress is refused";
}

TEST(frmPlate, CheckDataEmptiesAndFocusesADocumentThicknessOutOfRange) {
  Plate h;
  ASSERT_TRUE(h.ready);
  // The value comes in with the document and so never passes the check on leaving the box.
  // CheckData must catch it, return 0, empty the box and give it the focus.
  h.plate.Atusa = 120;
  h.Fill();
  EXPECT_EQ(h.page->CheckData(), 0);
  ASSERT_EQ(h.Texts().size(), 1u);
  EXPECT_EQ(h.Texts()[0], "プレートの厚さに範囲外の数値が入力されました。\r入力範囲：　1 ～ 99");
  EXPECT_EQ(h.messages.Shown()[0].title, "入力エラー");
  EXPECT_EQ(h.page->imAtusa->Text(), "");
  EXPECT_TRUE(h.page->imAtusa->hasFocus());
}

TEST(frmPlate, LeavingABoxRaisesThePlateFlagAndGetDataMarksOnlyAChange) {
  // Pointers to members let one body serve the three input boxes. Each gets a new host, so a flag
  // raised by one cannot hide a failure of the next.
  for (auto box : {&frmPlate::imHaba, &frmPlate::imKyoyouMage, &frmPlate::imAtusa}) {
    Plate h;
    ASSERT_TRUE(h.ready);
    h.Fill();
    // Cleared after filling, so that the flag seen below is raised by leaving the box and by
    // nothing before it.
    MainModule2::ClearAllCasesDirty();
    h.Leave(h.page->*box, "20");
    // The first index is the case number set by the fixture, 5.
    EXPECT_EQ(CalcDirtyFlags[5][7], kTrue) << (h.page->*box)->objectName().toStdString();
  }
  Plate h;
  ASSERT_TRUE(h.ready);
  h.Fill();
  CDataPlate plate;
  // GetData compares the page with the object it is given, so it starts from a copy equal to what
  // the page was filled with and the first call finds no change.
  plate.Copy(h.plate);
  ModifyFlag = 0;
  h.page->GetData(plate);
  EXPECT_EQ(ModifyFlag, 0);
  h.Leave(h.page->imAtusa, "16");
  h.page->GetData(plate);
  EXPECT_EQ(ModifyFlag, -1);
  EXPECT_EQ(plate.Atusa, 16);
}

TEST(frmShiatu, TheSwitchesEnableTheirPartsAndTheValuesStayShown) {
  struct Case {
    int16_t bearing, plate;
    bool jyouken, ouryoku, plateFrame;
  };
  // The conditions serve both checks, so they are enabled when either switch is on. The stress
  // part follows the first switch alone and the plate part the second alone.
  const Case cases[] = {
      {kFalse, kFalse, false, false, false},
      {kTrue, kFalse, true, true, false},
      {kFalse, kTrue, true, false, true},
      {kTrue, kTrue, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bearing) + " " + std::to_string(c.plate));
    Shiatu h;
    ASSERT_TRUE(h.ready);
    h.plate.IsSiatuOuryoku = c.bearing;
    h.plate.IsPlateKentou = c.plate;
    h.Fill();
    frmShiatu& p = *h.page;
    EXPECT_EQ(p.check.FrameJyouken->isEnabled(), c.jyouken);
    EXPECT_EQ(p.imPlateHaba->isEnabled(), c.jyouken);
    EXPECT_EQ(p.check.imHakonuki->isEnabled(), c.jyouken);
    // A disabled box also loses its white ground and takes the button face colour, so it is
    // checked apart from isEnabled.
    EXPECT_EQ(p.imPlateHaba->BackColor(), Color(c.jyouken ? 0xFFFFFFu : uint32_t{ui::kButtonFace}));
    EXPECT_EQ(p.check.FrameOuryoku->isEnabled(), c.ouryoku);
    EXPECT_EQ(p.check.imSiatu->BackColor(), Color(c.ouryoku ? 0xE0E0E0u : uint32_t{ui::kButtonFace}));
    // The formula lines are drawn and not ordinary controls, so their ink is checked for the
    // change from black to grey.
    EXPECT_EQ(p.check.Line1->InkColor(), c.ouryoku ? QColor(Qt::black) : Color(ui::kButtonShadow));
    EXPECT_EQ(p.check.FramePlate->isEnabled(), c.plateFrame);
    EXPECT_EQ(p.imAtusa->BackColor(), Color(c.plateFrame ? 0xFFFFFFu : uint32_t{ui::kButtonFace}));
    EXPECT_EQ(p.check.LinePlate[1]->InkColor(), c.plateFrame ? QColor(Qt::black) : Color(ui::kButtonShadow));
    EXPECT_EQ(p.check.imSiatu->Text(), "1.83") << "shown whatever the switches say";
    EXPECT_EQ(p.check.LblKyodoKigou->text(), "σck  =");
  }
}

TEST(frmShiatu, ANewCaseHasBothSwitchesOffAndFillsOnlyWhenShown) {
  Shiatu h;
  ASSERT_TRUE(h.ready);
  CDataPlate fresh;
  EXPECT_EQ(fresh.IsSiatuOuryoku, kFalse);
  EXPECT_EQ(fresh.IsPlateKentou, kFalse);
  // A page of its own is used, because the test must see the moment between SetData and the first
  // show.
  frmShiatu page;
  page.SetData(fresh, h.noriwaku, h.kajyu, h.kyodo, h.seinou);
  EXPECT_EQ(page.check.imWakuhaba->Text(), "") << "SetData only copies";
  // Showing the page fills it from the copies taken by SetData, which is why the same box is empty
  // before and holds 300 after.
  page.show();
  EXPECT_EQ(page.check.imWakuhaba->Text(), "300");
  EXPECT_EQ(page.ChkShiatuOuryoku->Value(), 0);
  EXPECT_EQ(page.ChkPlateKentou->Value(), 0);
  CurSyousaType = 0;
  // The method has changed since the page was shown, and calling Form_Load again makes it pick the
  // symbol anew.
  page.Form_Load();
  EXPECT_EQ(page.check.LblKyodoKigou->text(), "f'ck  =");

  h.Fill();
  h.page->ChkPlateKentou->click();
  EXPECT_EQ(h.page->DataPlate.IsPlateKentou, kTrue);
  EXPECT_TRUE(h.page->imAtusa->isEnabled());
  // The plate part has just been enabled by the click, so the box accepts input. 200 is above the
  // upper limit of 99: one message appears and the box is left empty.
  h.Leave(h.page->imAtusa, "200");
  EXPECT_EQ(h.Texts().size(), 1u);
  EXPECT_EQ(h.page->imAtusa->Text(), "");
}

}  // namespace

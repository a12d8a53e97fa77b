// The stability and design-load page: a new data set, the back-calculation
// and its marks, the paired friction inputs, Pr and its warning, the stage
// flags each control raises, the slip gradient, the restraint formula, the
// case layouts, C = h and the checks on leaving the page.
#include "pages/conditions/frm_antei_keisan.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <memory>

#include "core/common/no_value.h"
#include "platform/ui/control_color.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/im_text.h"
#include "platform/ui/label.h"
#include "platform/ui/vb_color.h"
#include "reference/dlg_sankou_ch.h"
#include "tests/pages/material_page_fixture.h"
#include "tests/shell/sample_documents.h"

namespace {

// The page of one case in an active window, filled from a plausible case
// (or from empty data) with the stages due, as a controller leaves them.
struct Stability {
  // The host is built with the method first, then the shared CurNoriNo is set, because Fill and
  // the page read the case from it. With filled false the set keeps the values of a new document.
  explicit Stability(int16_t caseNo, int16_t method = kKouhouFukituke, bool filled = true) : host(method) {
    CurNoriNo = caseNo;
    if (filled) samples::FillPlausibleInputs(set, caseNo, method);
  }
  // Marking the case dirty first makes SetData run the calculation stages instead of showing
  // stored results. Changes to the set have to be made before this call, since the page works from
  // what it is handed here.
  void Fill(int16_t heiyou, int16_t houkai) {
    MainModule2::MarkCaseDirty(CurNoriNo);
    host.page->SetData(heiyou, houkai, set.DataNoriwaku(), set.DataJyuuryo(), set.DataHaiti(), set.DataYokusi(),
                       set.DataKajyu(), set.DataTikei());
  }
  frmAnteiKeisan& p() { return *host.page; }

  PageHost<frmAnteiKeisan> host;
  CNoriBase set;
};

// Takes the shown texts in the order given, so the state before and after an action can be
// compared in one check.
std::vector<QString> Texts(std::initializer_list<ui::ImText*> boxes) {
  std::vector<QString> texts;
  for (ui::ImText* box : boxes) texts.push_back(box->Text());
  return texts;
}

// Nothing is filled in, so every expectation here is a default of the data or of the page. The
// boxes without a default must be empty rather than show a zero.
TEST(frmAnteiKeisan, ANewDataSetBackCalculatesFromTheCohesionWithTheNexcoMethod) {
  Stability s(4, kKouhouFukituke, false);
  ASSERT_TRUE(s.host.ready);
  s.Fill(0, 0);
  frmAnteiKeisan& p = s.p();
  EXPECT_EQ(p.senFs->Value(), ui::kChecked);
  EXPECT_TRUE(p.imFs->isEnabled());
  EXPECT_TRUE(p.LabelKome[0]->isVisible());
  // Bold marks the typed side of the pair and plain the calculated one: mark 0 belongs to the
  // cohesion, mark 1 to the friction inputs. The cohesion is therefore the input of a new data
  // set.
  EXPECT_TRUE(p.LabelKome[0]->Bold());
  EXPECT_FALSE(p.LabelKome[1]->Bold());
  EXPECT_TRUE(p.senFai.Value(0));
  // The option decides which of the two friction boxes takes typing, and the other one is
  // disabled.
  EXPECT_TRUE(p.imFai->isEnabled());
  EXPECT_FALSE(p.imTanFai->isEnabled());
  EXPECT_TRUE(p.senYokusi.Value(2));
  EXPECT_TRUE(p.OptKentouType.Value(0));
  EXPECT_TRUE(p.FrameRamuda->isVisible());
  EXPECT_FALSE(p.FrameKouka->isVisible());
  EXPECT_EQ(p.imTRamuda->Text(), "0.7");
  EXPECT_EQ(p.imTMyu->Text(), "0.7");
  for (ui::ImText* box : {p.imPFs, p.imFs, p.imC, p.imFai, p.imTanFai, p.imPr, p.imThita, p.imAlpha, p.imDansuu,
                          p.imSuihei, p.imSendan, p.imHippari, p.imHippariA})
    EXPECT_EQ(box->Text(), "") << box->objectName().toStdString();
  // The line breaks are removed so that only the wording is compared. The check after it then pins
  // the one break that matters, the one before the bracketed part.
  EXPECT_EQ(p.LabelFs->text().remove(QLatin1Char('\n')), "逆算するの場合、※印の一方を入力すると他方を自動的に計算します。(太字：入力　細字：計算)");
  EXPECT_EQ(p.LabelFs->text().section(QLatin1Char('\n'), -1), "(太字：入力　細字：計算)") << "kept whole on its own line";
  EXPECT_FALSE(p.LabelPrErr->isVisible());
  // CheckData answers -1 when the page may be left and 0 when it refuses. Empty boxes are no
  // reason to refuse.
  EXPECT_EQ(p.CheckData(), -1);
}

// With the tick off the roles turn round: Fs becomes the result and both C and φ are inputs. The
// filled case has to show a φ first, or there would be nothing to compute Fs from.
TEST(frmAnteiKeisan, UntickingBackCalculationComputesFsFromBothConstants) {
  Stability s(4);
  ASSERT_TRUE(s.host.ready);
  s.Fill(0, 0);
  frmAnteiKeisan& p = s.p();
  ASSERT_NE(p.imPr->Text(), "");
  ASSERT_NE(p.imFai->Text(), "") << "φ is back-calculated from C";
  p.senFs->click();
  EXPECT_EQ(p.DataYokusi.senFs, 0);
  EXPECT_FALSE(p.imFs->isEnabled());
  EXPECT_EQ(ui::ControlBackColor(*p.imFs), Rgb(224, 224, 224));
  // Both marks disappear, because without back-calculation neither constant is derived from the
  // other.
  EXPECT_FALSE(p.LabelKome[0]->isVisible());
  EXPECT_FALSE(p.LabelKome[1]->isVisible());
  EXPECT_EQ(p.LabelFs->text().remove(QLatin1Char('\n')), "Fsを算出するには粘着力と内部摩擦角を設定してください。");
  // Kept to prove below that emptying the cohesion leaves the last computed Fs in place, while Pr
  // is cleared in the box and in the data.
  const QString fs = p.imFs->Text();
  EXPECT_NE(fs, "");
  EXPECT_NE(p.imPr->Text(), "");
  // With the cohesion gone Pr has no value and Fs stays.
  s.host.Leave(p.imC, "");
  EXPECT_EQ(p.imPr->Text(), "");
  EXPECT_EQ(p.DataYokusi.Pr, kNoValue);
  EXPECT_EQ(p.imFs->Text(), fs);
  // The second click ticks the box again, so Fs is once more typed and its box gets the normal
  // background back.
  p.senFs->click();
  EXPECT_TRUE(p.imFs->isEnabled());
  EXPECT_EQ(ui::ControlBackColor(*p.imFs), ui::VbColor(ui::kWindowBackground));
}

TEST(frmAnteiKeisan, TheFrictionPairKeepsAngleAndTangentTogetherAndTheMarksFollowTheTyping) {
  Stability s(4);
  ASSERT_TRUE(s.host.ready);
  s.set.DataYokusi().senCFai = 0;  // the cohesion typed, φ back-calculated
  s.set.DataYokusi().C = 3;
  s.Fill(0, 0);
  frmAnteiKeisan& p = s.p();
  ASSERT_TRUE(p.LabelKome[0]->Bold());
  // Focus is set and a single key is sent without leaving the box, so only the typing itself can
  // have moved the marks.
  p.imFai->setFocus();
  qt_test::PressKey(*p.imFai, Qt::Key_3, Qt::NoModifier, "3");
  EXPECT_TRUE(p.LabelKome[1]->Bold()) << "before the box is left";
  EXPECT_FALSE(p.LabelKome[0]->Bold());
  s.host.Leave(p.imFai, "30");
  EXPECT_EQ(p.imFai->Text(), "30.00");
  // tan 30° is 0.57735 at five decimals. Leaving one box of the pair rewrites the other, and it
  // also sets senCFai to 1, which makes the friction side the input.
  EXPECT_EQ(p.imTanFai->Text(), "0.57735");
  EXPECT_EQ(p.DataYokusi.senCFai, 1);
  EXPECT_NE(p.imC->Text(), "3.0") << "the cohesion is back-calculated now";

  p.senFai[1].click();
  EXPECT_FALSE(p.imFai->isEnabled());
  EXPECT_TRUE(p.imTanFai->isEnabled());
  // The same link in the other direction: the arctangent of 0.5 is 26.565°, shown as 26.57.
  s.host.Leave(p.imTanFai, "0.5");
  EXPECT_EQ(p.imTanFai->Text(), "0.50000");
  EXPECT_EQ(p.imFai->Text(), "26.57");
  // A digit in the cohesion moves the mark back.
  p.imC->setFocus();
  qt_test::PressKey(*p.imC, Qt::Key_1, Qt::NoModifier, "1");
  EXPECT_TRUE(p.LabelKome[0]->Bold());
  EXPECT_FALSE(p.LabelKome[1]->Bold());
}

TEST(frmAnteiKeisan, ANonPositiveRestraintForceIsWarnedInRed) {
  struct Case {
    double pr;
    bool warned;
  };
  // Zero counts as non-positive and warns just like -3.5. A missing value must not warn, whatever
  // number stands for it.
  for (const Case c : {Case{0, true}, Case{-3.5, true}, Case{kNoValue, false}, Case{12.5, false}}) {
    SCOPED_TRACE(c.pr);
    Stability s(4);
    ASSERT_TRUE(s.host.ready);
    s.set.DataYokusi().Pr = c.pr;
    // The stages are current: the page shows what it is given.
    s.host.page->SetData(0, 0, s.set.DataNoriwaku(), s.set.DataJyuuryo(), s.set.DataHaiti(), s.set.DataYokusi(),
                         s.set.DataKajyu(), s.set.DataTikei());
    frmAnteiKeisan& p = s.p();
    EXPECT_EQ(p.LabelPrErr->isVisible(), c.warned);
    // 255 is red here because a VB colour keeps its red part in the lowest byte. Without a warning
    // the text returns to the usual button text colour.
    EXPECT_EQ(p.imPr->ForeColor(), ui::VbColor(c.warned ? 255u : uint32_t{ui::kButtonText}));
    if (c.warned) {
      EXPECT_EQ(p.LabelPrErr->text(),
                "必要抑止力がマイナスのため以後の計算ができません。 [ 緑化基礎工 ] での検討をお勧めします。");
    }
    EXPECT_EQ(p.CheckData(), -1) << "Pr is not refused";
  }
}

// Which flags each control raises: every one raises 2 to 9; the stability
// inputs raise 0 too, so Pr is recomputed; none of them are raised by λ, μ.
TEST(frmAnteiKeisan, EachControlRaisesTheFlagsOfTheStagesItFeeds) {
  // The three groups differ in how far back the calculation restarts: from the restraint force,
  // from the loads with the restraint force kept, or not at all.
  enum Raised { kAllTen, kOneToNine, kNone };
  using Action = std::function<void(Stability&)>;
  struct Case {
    const char* control;
    int16_t method;
    // The tanφ case uses this to enable its box. That click raises all ten flags by itself, as its
    // own row shows, so it has to be over before the flags are cleared.
    Action prepare;  // before the flags are cleared
    Action act;
    Raised raised;
  };
  const Action nothing = [](Stability&) {};
  // A pointer to member names the box because no page exists yet when the table is built. The page
  // is made inside the loop.
  auto leave = [](ui::ImText* frmAnteiKeisan::*box, const char* text) {
    return [box, text](Stability& s) { s.host.Leave(s.p().*box, text); };
  };
  const Case cases[] = {
      {"PFs", 0, nothing, leave(&frmAnteiKeisan::imPFs, "1.30"), kAllTen},
      {"Fs", 0, nothing, leave(&frmAnteiKeisan::imFs, "1.05"), kAllTen},
      {"C", 0, nothing, leave(&frmAnteiKeisan::imC, "12.0"), kAllTen},
      {"φ", 0, nothing, leave(&frmAnteiKeisan::imFai, "30"), kAllTen},
      {"tanφ", 0, [](Stability& s) { s.p().senFai[1].click(); }, leave(&frmAnteiKeisan::imTanFai, "0.6"), kAllTen},
      {"逆算する", 0, nothing, [](Stability& s) { s.p().senFs->click(); }, kAllTen},
      {"φ or tanφ", 0, nothing, [](Stability& s) { s.p().senFai[1].click(); }, kAllTen},
      {"C = h", 0, nothing,
       [](Stability& s) {
         // The answer has to be registered before the click, since the click opens the dialog and
         // the answer is what presses its OK.
         ui::ModalRecorder modal;
         modal.Answer([](QDialog& d) { static_cast<DlgSankouCh&>(d).cmdOK->click(); });
         s.p().CommandInputC->click();
       },
       kAllTen},
      {"α'", 0, nothing, leave(&frmAnteiKeisan::imThita, "33"), kOneToNine},
      {"δ", 0, nothing, leave(&frmAnteiKeisan::imAlpha, "20"), kOneToNine},
      {"restraint effect", 0, nothing, [](Stability& s) { s.p().senYokusi[0].click(); }, kOneToNine},
      {"計画安全率を考慮する", 0, nothing, [](Stability& s) { s.p().CheckAnzen->click(); }, kOneToNine},
      {"study method", 0, nothing, [](Stability& s) { s.p().OptKentouType[0].click(); }, kOneToNine},
      {"α' pick", 0, nothing,
       [](Stability& s) {
         // Replaces the picker dialog. The chosen angle goes back through the reference, and -1
         // reports that it was accepted, where 0 means cancelled.
         s.p().pickAlpha = [](QWidget*, int16_t, double, double, double, double& alpha) {
           alpha = 40;
           return int16_t{-1};
         };
         s.p().CommandThita->click();
       },
       kOneToNine},
      {"λ", 0, nothing, leave(&frmAnteiKeisan::imTRamuda, "0.5"), kNone},
      {"μ", kKouhouSoilCrete, nothing, leave(&frmAnteiKeisan::imTMyu, "0.5"), kNone},
  };
  // Planted in a result to show whether its stage ran: a recomputed value replaces it, an
  // untouched one still reads 777.
  constexpr double kSentinel = 777;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    Stability s(6, c.method);  // wedge A: α' is typed
    ASSERT_TRUE(s.host.ready);
    s.set.DataYokusi().KentouType = 1;  // the forces are shown
    s.Fill(0, 2);
    frmAnteiKeisan& p = s.p();
    c.prepare(s);
    // Filling and preparing may raise flags too, so they are cleared only now. The order of
    // preparing, clearing, planting, reading the texts and acting must stay, or a change could be
    // credited to the wrong step.
    CalcDirtyFlags[6] = {};
    p.DataYokusi.Pr = kSentinel;
    p.DataKajyu.PtCalc = kSentinel;
    // The sentinels went into the data and not into the boxes, so these are still the forces
    // computed by Fill.
    const std::vector<QString> forces = Texts({p.imPr, p.imSendan, p.imHippari});
    c.act(s);
    // A raised flag is -1 and a cleared one 0. The loop starts at 2, and whether the two earlier
    // stages were due is judged by the sentinels.
    for (int f = 2; f < kDirtyFlagCount; ++f) EXPECT_EQ(CalcDirtyFlags[6][f], c.raised == kNone ? 0 : -1) << f;
    // Comparing two truth values checks both directions: Pr has to change for the controls of the
    // first group and has to stay for all others.
    EXPECT_EQ(p.DataYokusi.Pr != kSentinel, c.raised == kAllTen) << "restraint force recomputed";
    EXPECT_EQ(p.DataKajyu.PtCalc != kSentinel, c.raised != kNone) << "loads recomputed";
    if (c.raised == kNone) {
      // This also catches a page that refills its boxes without calculating, because Pr would then
      // show the planted 777.
      EXPECT_EQ(Texts({p.imPr, p.imSendan, p.imHippari}), forces);
    }
  }
}

// In case 4 the box is disabled and shows the gradient taken from the terrain. In case 6 it is
// typed or picked, so range check and picker are tried there.
TEST(frmAnteiKeisan, TheSlipGradientIsTypedOnlyForTheWedgeAndTwoStageShapes) {
  {
    Stability s(4);
    ASSERT_TRUE(s.host.ready);
    s.Fill(0, 0);
    EXPECT_FALSE(s.p().imThita->isEnabled());
    EXPECT_FALSE(s.p().CommandThita->isEnabled());
    EXPECT_EQ(ui::ControlBackColor(*s.p().imThita), Rgb(224, 224, 224));
    EXPECT_EQ(s.p().imThita->Text(), "38.98") << "the terrain's slip gradient";
  }
  Stability s(6);
  ASSERT_TRUE(s.host.ready);
  s.set.DataYokusi().Thita = -5;  // from elsewhere: passes on leaving the page
  s.Fill(0, 2);
  frmAnteiKeisan& p = s.p();
  EXPECT_TRUE(p.imThita->isEnabled());
  EXPECT_EQ(p.CheckData(), -1);
  // Typing is checked more strictly than stored data: 0.00 lies below the lower limit of 0.01 and
  // is refused. The box then returns to the previous -5.00 without checking that value again.
  s.host.Leave(p.imThita, "0.00");
  EXPECT_EQ(s.host.Texts(), std::vector<std::string>{"すべり面勾配に範囲外の数値が入力されました。\r入力範囲：　0.01 ～ 90.00"});
  EXPECT_EQ(p.imThita->Text(), "-5.00");
  EXPECT_EQ(p.DataYokusi.Thita, -5);
  std::vector<double> offered;
  // Records the angles the page offers and returns 0, as a cancelled dialog would. The last
  // parameter is left alone.
  p.pickAlpha = [&](QWidget*, int16_t caseNo, double a1, double a2, double a3, double&) {
    EXPECT_EQ(caseNo, 6);
    offered = {a1, a2, a3};
    return int16_t{0};
  };
  p.CommandThita->click();
  // This case offers two angles, and the unused third place holds kNoValue.
  EXPECT_EQ(offered, (std::vector<double>{33.02, 90, kNoValue}));  // the wedge's slip surface
  EXPECT_EQ(p.imThita->Text(), "-5.00") << "a cancelled pick changes nothing";
}

// Effect 0 gives the cosβ term, 1 the sinβ･tanφ term and 2 their sum. PFs multiplies only cosβ, so
// with effect 1 the tick changes nothing in the formula and its box is disabled, even though
// senAnzen is 1.
TEST(frmAnteiKeisan, TheRestraintFormulaFollowsTheEffectAndThePlannedSafetyFactor) {
  struct Case {
    int16_t effect, anzen;
    const char* formula;
    bool anzenEnabled;
  };
  const Case cases[] = {
      {0, 0, "cosβ", true},
      {0, 1, "cosβ･PFs", true},
      {1, 1, "sinβ･tanφ", false},
      {2, 0, "sinβ･tanφ+cosβ", true},
      {2, 1, "sinβ･tanφ+cosβ･PFs", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    Stability s(4);
    ASSERT_TRUE(s.host.ready);
    s.set.DataYokusi().senYokusi = c.effect;
    s.set.DataYokusi().senAnzen = c.anzen;
    s.Fill(0, 0);
    // The label and its counterpart with the A suffix have to show the same formula, whichever
    // frame the case displays.
    EXPECT_EQ(s.p().LabelHippari->text(), c.formula);
    EXPECT_EQ(s.p().LabelHippariA->text(), c.formula);
    EXPECT_EQ(s.p().CheckAnzen->isEnabled(), c.anzenEnabled);
  }
}

TEST(frmAnteiKeisan, TheStudyMethodAndTheCaseKindChooseTheFrames) {
  Stability rock(4);
  ASSERT_TRUE(rock.host.ready);
  // KentouType 1 shows the effect frame in place of the λ and μ frame. Option 0, clicked further
  // down, swaps them at once without a new SetData.
  rock.set.DataYokusi().KentouType = 1;
  rock.Fill(0, 0);
  frmAnteiKeisan& r = rock.p();
  EXPECT_TRUE(r.FrameKentoutype->isVisible());
  EXPECT_TRUE(r.FrameKouka->isVisible());
  EXPECT_TRUE(r.FrameRockbolt->isVisible());
  EXPECT_FALSE(r.FrameAnchor->isVisible());
  EXPECT_FALSE(r.FrameRamuda->isVisible());
  EXPECT_NE(r.imSendan->Text(), "");
  EXPECT_NE(r.imHippari->Text(), "");
  r.OptKentouType[0].click();
  EXPECT_FALSE(r.FrameKouka->isVisible());
  EXPECT_TRUE(r.FrameRamuda->isVisible());
  EXPECT_FALSE(r.CmdMue->isVisible()) << "the soil-crete method's";

  // Building this host moves the shared CurNoriNo to 5 while the first page is still open. From
  // here on the first page is only measured, and none of its controls are used.
  Stability anchor(5);
  ASSERT_TRUE(anchor.host.ready);
  anchor.Fill(1, 0);
  frmAnteiKeisan& a = anchor.p();
  EXPECT_FALSE(a.FrameKentoutype->isVisible());
  EXPECT_FALSE(a.FrameRamuda->isVisible());
  EXPECT_FALSE(a.FrameRockbolt->isVisible());
  EXPECT_TRUE(a.FrameKouka->isVisible());
  EXPECT_TRUE(a.FrameAnchor->isVisible());
  EXPECT_NE(a.imHippariA->Text(), "");
  // Qt lays out lazily after frames are shown or hidden. Without activating both layouts the
  // positions compared below could be stale.
  rock.host.window.layout()->activate();
  anchor.host.window.layout()->activate();
  // mapTo gives the place of each frame inside its own page, so the two windows may stand
  // anywhere.
  EXPECT_LT(a.FrameInputJyouken->mapTo(&a, QPoint()).y(), r.FrameInputJyouken->mapTo(&r, QPoint()).y())
      << "the conditions move up";

  Stability soil(4, kKouhouSoilCrete);
  ASSERT_TRUE(soil.host.ready);
  soil.set.DataYokusi().KentouType = 1;
  soil.Fill(0, 0);
  // Soil-crete hides the choice of effect and the safety factor tick even though KentouType is 1,
  // but it keeps the rock bolt frame.
  EXPECT_FALSE(soil.p().FrameYokushiKouka->isVisible());
  EXPECT_FALSE(soil.p().CheckAnzen->isVisible());
  EXPECT_TRUE(soil.p().FrameRockbolt->isVisible());
  EXPECT_TRUE(soil.p().CmdGyakuzan->isVisible());
  // No answer is registered, because only the names of the two dialogs and their order matter.
  ui::ModalRecorder modal;
  soil.p().CmdGyakuzan->Click();
  soil.p().CmdNEXCO->Click();
  ASSERT_EQ(modal.shown.size(), 2u);
  EXPECT_EQ(modal.shown[0].name, "DlgKaisetuSoirCreteGyakuzan");
  EXPECT_EQ(modal.shown[1].name, "DlgKaisetuSoirCreteTekkinSounyuu");
}

TEST(frmAnteiKeisan, CEqualsHTakesTheCollapseThicknessAsTheCohesion) {
  Stability s(4);
  ASSERT_TRUE(s.host.ready);
  // Starts with the friction angle as the input, so that taking over the thickness has to move the
  // mark as well as the value. Cal_Fai_TanFai brings the tangent into line with the angle set
  // directly.
  s.set.DataYokusi().senCFai = 1;
  s.set.DataYokusi().Fai = 30;
  s.set.DataYokusi().Cal_Fai_TanFai();
  s.Fill(0, 0);
  frmAnteiKeisan& p = s.p();
  ASSERT_TRUE(p.LabelKome[1]->Bold());
  ui::ModalRecorder modal;
  modal.Answer([](QDialog& d) { static_cast<DlgSankouCh&>(d).cmdOK->click(); });
  p.CommandInputC->click();
  ASSERT_EQ(modal.shown.size(), 1u);
  EXPECT_EQ(p.imC->Text(), "1.6");  // 2 m · tan 38.98°
  // The product is about 1.618, but the data holds the rounded 1.6, the same number the box shows.
  EXPECT_EQ(p.DataYokusi.C, 1.6);
  EXPECT_EQ(p.DataYokusi.senCFai, 0);
  EXPECT_TRUE(p.LabelKome[0]->Bold());
  EXPECT_NE(p.imFai->Text(), "30.00") << "φ is back-calculated from the new C";

  // Without terrain the dialog offers no OK and the page stays as it is.
  Stability bare(4, kKouhouFukituke, false);
  ASSERT_TRUE(bare.host.ready);
  bare.set.DataYokusi().C = 10;
  bare.Fill(0, 0);
  // Starts as true, so the check below also fails if the dialog never opens.
  bool okOffered = true;
  modal.Answer([&](QDialog& d) {
    okOffered = static_cast<DlgSankouCh&>(d).cmdOK->isEnabled();
    d.reject();
  });
  // Cleared after filling, so that any flag found later was raised by the click. A rejected dialog
  // may raise none at all.
  CalcDirtyFlags[4] = {};
  bare.p().CommandInputC->click();
  EXPECT_FALSE(okOffered);
  EXPECT_EQ(bare.p().imC->Text(), "10.0");
  EXPECT_EQ(CalcDirtyFlags[4], CaseDirtyFlags{});
}

// A page is never refused without a word: computed or stored values out of
// their box's range are named and focused.
TEST(frmAnteiKeisan, LeavingThePageNamesAValueOutOfRange) {
  struct Case {
    const char* what;
    // Changes the set before the page is filled, so the bad value arrives from the data or from a
    // calculation and never passes the check made when a box is left.
    std::function<void(CDataYokusi&)> data;
    ui::ImText* frmAnteiKeisan::*box;
    const char* message;
  };
  const Case cases[] = {
      {"a negative back-calculated cohesion",
       [](CDataYokusi& y) {
         // At 60° tanφ is 1.732, and the friction alone gives more resistance than the set Fs
         // needs. The cohesion solved for the rest comes out negative, below the lower limit of
         // 0.0.
         y.senCFai = 1;
         y.Fai = 60;
         y.Cal_Fai_TanFai();
       },
       &frmAnteiKeisan::imC, "粘着力に範囲外の数値が入力されました。\r入力範囲：　0.0 ～ 999.9"},
      {"an Fs above 9.99",
       [](CDataYokusi& y) {
         // senFs 0 makes Fs the result. A cohesion of 900 with tanφ of 1 then drives it past 9.99.
         y.senFs = 0;
         y.C = 900;
         y.Fai = 45;
         y.Cal_Fai_TanFai();
       },
       &frmAnteiKeisan::imFs, "現状安全率に範囲外の数値が入力されました。\r入力範囲：　0.01 ～ 9.99"},
      {"a stored PFs of 12", [](CDataYokusi& y) { y.PFs = 12; }, &frmAnteiKeisan::imPFs,
       "のり面の計画安全率に範囲外の数値が入力されました。\r入力範囲：　0.01 ～ 9.99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stability s(4);
    ASSERT_TRUE(s.host.ready);
    c.data(s.set.DataYokusi());
    s.Fill(0, 0);
    // Drops whatever filling the page may have shown, so that the list holds only the message of
    // CheckData.
    s.host.messages.Clear();
    EXPECT_EQ(s.p().CheckData(), 0);
    EXPECT_EQ(s.host.Texts(), std::vector<std::string>{c.message});
    // A computed Fs sits in a box the user does not type into.
    ui::ImText& box = *(s.p().*c.box);
    // Qt gives no focus to a disabled widget, so the expected focus follows isEnabled instead of
    // being true for every case.
    EXPECT_EQ(box.hasFocus(), box.isEnabled());
  }
}

TEST(frmAnteiKeisan, ACaseWithoutTerrainFrameOrWeightsShowsNoForces) {
  Stability s(6, kKouhouFukituke, false);
  ASSERT_TRUE(s.host.ready);
  // The constants and factors are given, so the empty results can only come from the missing
  // geometry and weights.
  s.set.DataYokusi().PFs = 1.2;
  s.set.DataYokusi().fs = 1.0;
  s.set.DataYokusi().C = 10;
  s.set.DataYokusi().KentouType = 1;
  s.Fill(0, 2);
  frmAnteiKeisan& p = s.p();
  for (ui::ImText* box : {p.imPr, p.imSendan, p.imHippari, p.imFai, p.imTanFai})
    EXPECT_EQ(box->Text(), "") << box->objectName().toStdString();
  // Leaving these two boxes asks for the loads again, and the new run must still end without a
  // force instead of a zero.
  s.host.Leave(p.imAlpha, "15");
  s.host.Leave(p.imThita, "30");
  EXPECT_EQ(p.imHippari->Text(), "");
  EXPECT_EQ(p.CheckData(), -1);
}

TEST(frmAnteiKeisan, GetDataMarksTheDocumentOnlyWhenAValueChanged) {
  Stability s(4);
  ASSERT_TRUE(s.host.ready);
  s.Fill(0, 0);
  // The page holds results that the set lacks. Without copying them back, GetData would find a
  // difference although nobody typed anything.
  s.set.DataYokusi().Copy(s.p().DataYokusi);  // what the stages computed
  s.set.DataKajyu().Copy(s.p().DataKajyu);
  ModifyFlag = 0;
  InsKekkaDirtyFlag = 0;
  s.p().GetData(s.set.DataYokusi(), s.set.DataKajyu());
  EXPECT_EQ(ModifyFlag, 0);
  EXPECT_EQ(InsKekkaDirtyFlag, 0);
  // λ raises no stage flag, as the table above shows, yet a changed value still has to mark the
  // document and its printed results. It is stored in TeigenKeisuu.
  s.host.Leave(s.p().imTRamuda, "0.5");
  s.p().GetData(s.set.DataYokusi(), s.set.DataKajyu());
  EXPECT_EQ(ModifyFlag, -1);
  EXPECT_EQ(InsKekkaDirtyFlag, -1);
  EXPECT_EQ(s.set.DataYokusi().TeigenKeisuu, 0.5);
}

}  // namespace

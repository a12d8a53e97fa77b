// The report, Word and drafting-export buttons of both member-result
// controls: the readiness test, what a report gets and what is switched
// off while it runs, the wait window and its cancel, and the export.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "core/data/data_kekka.h"
#include "platform/ui/forms.h"
#include "platform/ui/label.h"
#include "platform/ui/launcher.h"
#include "platform/ui/message_service.h"
#include "platform/ui/option_button.h"
#include "platform/ui/spread.h"
#include "platform/ui/tab_strip.h"
#include "results/dlg_dravelo.h"
#include "results/dlg_kekka_hikaku.h"
#include "results/dlg_koubai.h"
#include "results/frm_kekka.h"
#include "results/frm_kekka_seinou.h"
#include "results/uctrl_kekka_ouryoku.h"
#include "results/uctrl_kekka_seinou.h"
#include "shell/app_paths.h"
#include "shell/document_file.h"
#include "shell/install_settings.h"
#include "shell/lintrexcall.h"
#include "shell/morvane2.h"
#include "shell/report_seam.h"
#include "shell/word_out.h"
#include "tests/core/member_design_fixture.h"
#include "tests/platform/qt_test_util.h"

namespace {

// Expected from the report buttons when a target is missing, and from the drafting export's "no
// target" case, so both must keep the same wording.
constexpr const char* kNotReady = "印刷対象が選択されていないか、結果が算出されていません。";
// Expected from the export for senHaiti 1, senHaiti 2 and separate sections, with the design
// results complete in each of those cases.
constexpr const char* kNotDrawable = "「千鳥配置」「自由に配置」「異形断面」の場合はDraveloへの作図はできません。";

// Picks the page that Page builds (frmKekka or frmKekkaSeinou) and the CurSyousaType that Ready
// sets.
enum class Design { Allowable, LimitState };

const char* Name(Design d) { return d == Design::Allowable ? "allowable" : "limit-state"; }

// The member-design case as the current design case of the working set,
// with print targets chosen and the bearing, plate and ground results there;
// a main window stands by.
class ReportButtons : public MemberDesignTest {
 protected:
  // The main window is registered under its form name so that the code behind the buttons can
  // reach it; the tests then check that it is disabled and enabled again. Releasing the Word
  // output keeps a cancel left by an earlier test from showing up here.
  void SetUp() override {
    MemberDesignTest::SetUp();
    AppTitle = "Tarvo Version5";
    mainFrame_.setObjectName("MainFrame");
    ui::RegisterForm(&mainFrame_);
    mainFrame_.resize(800, 600);
    shell::ReleaseWordOut();
  }
  // The pages go first because they work on objects inside nori, which must outlive them. Unbind
  // comes before the base teardown so that NoriArray no longer holds nori when the case is taken
  // down.
  void TearDown() override {
    pages_.clear();
    Unbind();
    Lintrexcall::SetDraftingProbe(nullptr);
    shell::ReleaseWordOut();
    MemberDesignTest::TearDown();
  }

  // The case object becomes element caseNo of the working set.
  void Bind(int16_t caseNo) {
    // Giving up the previous slot first keeps nori out of two slots at once, since each slot would
    // believe that it owns the object.
    Unbind();
    CurNoriNo = caseNo;
    // The slot is an owning pointer, but nori belongs to the fixture. It must therefore leave the
    // slot through release() in Unbind; a reset() or the destruction of the slot would delete an
    // object that the slot never owned.
    NoriArray[static_cast<std::size_t>(caseNo)].reset(&nori);
    bound_ = caseNo;
  }
  // release() empties the slot without deleting nori. Setting bound_ to -1 makes a second call
  // harmless, which Bind and TearDown rely on.
  void Unbind() {
    if (bound_ >= 0) (void)NoriArray[static_cast<std::size_t>(bound_)].release();
    bound_ = -1;
  }

  // Designed, targets chosen (the D16 lines), results of the combined
  // cases complete; CurSyousaType follows the design.
  void Ready(int16_t caseNo, Design d, bool separate = false) {
    // Starts the case afresh, so a loop can call Ready once per row and no change from the
    // previous row remains. The base SetUp is named explicitly because the fixture's own SetUp
    // would also register the main window again and release the Word output.
    nori.InitData();
    MemberDesignTest::SetUp();
    Bind(caseNo);
    // 1 stands for the allowable design and 0 for the limit-state design, the same numbers the
    // print test expects in ReportSyousaType.
    CurSyousaType = d == Design::Allowable ? 1 : 0;
    // Separate sections have to be set before RunBothDesigns, because the designs must work from
    // these dimensions. The numbers agree with each other: hx 350 less dx 285 gives Sinkaburix 65.
    if (separate) {
      CDataNoriwaku& w = nori.DataNoriwaku();
      w.senDanmen = 1;
      w.bx = 400;
      w.hx = 350;
      w.dx = 285;
      w.l1x = 260;
      w.Sinkaburix = 65;
    }
    // Both methods are designed whatever d is, so a test can blank or compare the other method's
    // lines as well.
    RunBothDesigns();
    CDataKekka& k = Kekka();
    // The chosen lines are copies of element 2 of the result tables. A test can blank a chosen
    // line and later copy element 2 again without another design run.
    k.TateInsKekkaLine.Copy(k.TateKekkaLine[2]);
    k.YokoInsKekkaLine.Copy(k.YokoKekkaLine[2]);
    k.TateInsKekkaLineSeinou.Copy(k.TateKekkaLineSeinou[2]);
    k.YokoInsKekkaLineSeinou.Copy(k.YokoKekkaLineSeinou[2]);
    // The plate values are filled in for every case number, but the flags that ask for the checks
    // are not set here; the rows that need them set IsSiatuOuryoku or IsPlateKentou themselves.
    // The two bearings are separate values, one per design method, so a row can take away either
    // one.
    CDataPlate& p = nori.DataPlate();
    p.Siatu = 3.5;
    p.SiatuSeinou = 4.0;
    p.HituyouAtusa = 8.2;
    p.Atusa = 9;
    // A complete anchor bar, without setting IsAncBar. A row that sets the flag therefore starts
    // from complete data and has to remove an item to make the report unready.
    CDataAncBar& bar = nori.DataAncBar();
    bar.Kouzai = "SD345";
    bar.Menseki = 198.6;
    bar.Anzen = 1.5;
    bar.KyoyouSendan = 100;
  }

  // A page of the design's control on the case's own objects.
  UCtrlKekkaBase& Page(Design d) {
    // The returned control belongs to the page, and the page is kept in pages_ until TearDown.
    // Taking the reference before the move is fine, since moving the unique_ptr does not move the
    // page itself. The page sees later changes to nori, so a test may alter a target after this
    // call.
    if (d == Design::Allowable) {
      auto page = std::make_unique<frmKekka>();
      page->SetData(Kekka(), nori.DataNoriwaku(), nori.DataStarrap(), nori.DataMmtSdr(), nori.DataSeinouKeisuu(),
                    nori.DataKyodo());
      UCtrlKekkaBase& c = *page->UCtrlKekkaOuryoku1;
      pages_.push_back(std::move(page));
      return c;
    }
    auto page = std::make_unique<frmKekkaSeinou>();
    page->SetData(Kekka(), nori.DataNoriwaku(), nori.DataStarrap(), nori.DataMmtSdr(), nori.DataSeinouKeisuu(),
                  nori.DataKyodo());
    UCtrlKekkaBase& c = *page->UCtrlKekkaSeinou1;
    pages_.push_back(std::move(page));
    return c;
  }

  // The buttons a report switches off, in the twin's own names.
  static std::vector<QPushButton*> Buttons(UCtrlKekkaBase& c) {
    // The order is fixed and the tests index into it: 0 short print, 1 full print, 2 short Word, 3
    // full Word, then CmdDravelo and CmdSyousa from the common base. The two casts cover the two
    // controls, whose print buttons have different names.
    std::vector<QPushButton*> all;
    if (auto* o = dynamic_cast<UCtrlKekkaOuryoku*>(&c))
      all = {o->CommandPrintEasy, o->CommandPrintAll, o->CommandPrintEasyWord, o->CommandPrintAllWord};
    if (auto* s = dynamic_cast<UCtrlKekkaSeinou*>(&c))
      all = {s->CmdPreview[0], s->CmdPreview[1], s->CmdWord[0], s->CmdWord[1]};
    all.push_back(c.CmdDravelo);
    all.push_back(c.CmdSyousa);
    return all;
  }
  // Every one enabled (1), every one disabled (0), or a mix (-1).
  static int EnabledState(const std::vector<QPushButton*>& buttons) {
    // With the six buttons, a count of 6 gives 1, a count of 0 gives 0, and a count of 3 gives -1.
    // A partly switched-off row thus fails a check for either state.
    int on = 0;
    for (QPushButton* b : buttons) on += b->isEnabled() ? 1 : 0;
    return on == static_cast<int>(buttons.size()) ? 1 : on == 0 ? 0 : -1;
  }

  QWidget mainFrame_;
  // Owns the pages made by Page, so that the controls a test refers to live until TearDown.
  std::vector<std::unique_ptr<QWidget>> pages_;
  // Collects messages instead of showing boxes. It collects for the whole test, so tests that
  // expect exactly one message clear it before the click.
  ui::MessageRecorder messages_;
  // Takes the place of modal dialogs, so that no test waits for a user; Answer supplies what the
  // user would do in the dialog.
  ui::ModalRecorder modals_;
  // The index of the slot that holds nori, or -1 when none does.
  int16_t bound_ = -1;
};

// Asks IsPrintReady directly, without clicking. The rows that stay ready although a value is
// missing matter as much as the refusals, because they show which items a case does not ask for.
TEST_F(ReportButtons, IsPrintReadyNeedsEachItemOfItsCase) {
  using Change = std::function<void(CNoriBase&)>;
  auto noChange = [](CNoriBase&) {};
  struct Case {
    const char* what;
    int16_t caseNo;
    Design design;
    bool separate;
    Change change;
    bool ready;
  };
  // Rows are best read in pairs. With case 4 and the bearing check on, a missing SiatuSeinou
  // leaves the allowable design ready but stops the limit-state one, so the bearing asked for
  // follows the design method. With the check off, the same missing value does not matter even for
  // the limit-state design.
  const Case cases[] = {
      // Chosen lines: case 0 the horizontal one, one section the vertical
      // one, separate sections both.
      {"frame only, complete", 3, Design::Allowable, false, noChange, true},
      {"frame only, complete", 3, Design::LimitState, false, noChange, true},
      {"vertical bar missing", 3, Design::Allowable, false, [](CNoriBase& n) { n.DataKekka().TateInsKekkaLine.TekkinNo = kNoValueInt16; }, false},
      {"vertical count missing", 3, Design::Allowable, false, [](CNoriBase& n) { n.DataKekka().TateInsKekkaLine.TekkinHonsuu = kNoValueInt16; }, false},
      {"vertical area missing", 3, Design::Allowable, false, [](CNoriBase& n) { n.DataKekka().TateInsKekkaLine.TekkinRyo = kNoValue; }, false},
      {"horizontal line not needed", 3, Design::Allowable, false, [](CNoriBase& n) { n.DataKekka().YokoInsKekkaLine = CDataKekkaLine(); }, true},
      {"vertical bar missing", 3, Design::LimitState, false, [](CNoriBase& n) { n.DataKekka().TateInsKekkaLineSeinou.Tekkin.TekkinNo = kNoValueInt16; }, false},
      {"vertical ratio missing", 3, Design::LimitState, false, [](CNoriBase& n) { n.DataKekka().TateInsKekkaLineSeinou.p = kNoValue; }, false},
      {"the other method's line does not count", 3, Design::LimitState, false, [](CNoriBase& n) { n.DataKekka().TateInsKekkaLine = CDataKekkaLine(); }, true},
      {"case 0, complete", 0, Design::Allowable, false, [](CNoriBase& n) { n.DataKekka().TateInsKekkaLine = CDataKekkaLine(); }, true},
      {"case 0, horizontal count missing", 0, Design::Allowable, false, [](CNoriBase& n) { n.DataKekka().YokoInsKekkaLine.TekkinHonsuu = kNoValueInt16; }, false},
      {"case 0, horizontal area missing", 0, Design::Allowable, false, [](CNoriBase& n) { n.DataKekka().YokoInsKekkaLine.TekkinRyo = kNoValue; }, false},
      {"case 0, horizontal ratio missing", 0, Design::LimitState, false, [](CNoriBase& n) { n.DataKekka().YokoInsKekkaLineSeinou.p = kNoValue; }, false},
      {"separate, complete", 3, Design::Allowable, true, noChange, true},
      {"separate, horizontal area missing", 3, Design::Allowable, true, [](CNoriBase& n) { n.DataKekka().YokoInsKekkaLine.TekkinRyo = kNoValue; }, false},
      {"separate, vertical count missing", 3, Design::Allowable, true, [](CNoriBase& n) { n.DataKekka().TateInsKekkaLine.TekkinHonsuu = kNoValueInt16; }, false},
      {"separate, horizontal bar missing", 3, Design::LimitState, true, [](CNoriBase& n) { n.DataKekka().YokoInsKekkaLineSeinou.Tekkin.TekkinNo = kNoValueInt16; }, false},
      // The main anchor bar of the frame-only cases.
      {"anchor bar used, incomplete", 3, Design::Allowable, false, [](CNoriBase& n) { n.DataAncBar().IsAncBar = kTrue; n.DataAncBar().Menseki = kNoValue; }, false},
      {"anchor bar used, complete", 3, Design::LimitState, false, [](CNoriBase& n) { n.DataAncBar().IsAncBar = kTrue; }, true},
      {"anchor bar not used", 3, Design::Allowable, false, [](CNoriBase& n) { n.DataAncBar().Kouzai.clear(); }, true},
      {"rock bolt: anchor bar not asked", 4, Design::Allowable, false, [](CNoriBase& n) { n.DataAncBar().IsAncBar = kTrue; n.DataAncBar().Kouzai.clear(); }, true},
      // Rock-bolt cases: the bearing of the document's design method, the plate.
      {"rock bolt, complete", 4, Design::Allowable, false, [](CNoriBase& n) { n.DataPlate().IsSiatuOuryoku = kTrue; n.DataPlate().IsPlateKentou = kTrue; }, true},
      {"rock bolt, bearing missing", 4, Design::Allowable, false, [](CNoriBase& n) { n.DataPlate().IsSiatuOuryoku = kTrue; n.DataPlate().Siatu = kNoValue; }, false},
      {"rock bolt, the other bearing missing", 4, Design::Allowable, false, [](CNoriBase& n) { n.DataPlate().IsSiatuOuryoku = kTrue; n.DataPlate().SiatuSeinou = kNoValue; }, true},
      {"rock bolt, limit-state bearing missing", 4, Design::LimitState, false, [](CNoriBase& n) { n.DataPlate().IsSiatuOuryoku = kTrue; n.DataPlate().SiatuSeinou = kNoValue; }, false},
      {"rock bolt, bearing not checked", 4, Design::LimitState, false, [](CNoriBase& n) { n.DataPlate().SiatuSeinou = kNoValue; }, true},
      {"rock bolt, thickness missing", 4, Design::Allowable, false, [](CNoriBase& n) { n.DataPlate().IsPlateKentou = kTrue; n.DataPlate().Atusa = kNoValue; }, false},
      {"rock bolt, required thickness missing", 4, Design::LimitState, false, [](CNoriBase& n) { n.DataPlate().IsPlateKentou = kTrue; n.DataPlate().HituyouAtusa = kNoValue; }, false},
      {"rock bolt, plate not checked", 4, Design::Allowable, false, [](CNoriBase& n) { n.DataPlate().Atusa = kNoValue; }, true},
      {"rock bolt, ground bearing missing", 4, Design::Allowable, false, [](CNoriBase& n) { n.DataTeityaku().Jibanshiji = 1; }, false},
      {"rock bolt, ground bearing there", 4, Design::Allowable, false, [](CNoriBase& n) { n.DataTeityaku().Jibanshiji = 1; n.DataTeityaku().qa = 200; }, true},
      // Ground-anchor cases: bearing and plate always.
      {"anchor, complete", 5, Design::LimitState, false, noChange, true},
      {"anchor, bearing missing", 5, Design::Allowable, false, [](CNoriBase& n) { n.DataPlate().Siatu = kNoValue; }, false},
      {"anchor, limit-state bearing missing", 5, Design::LimitState, false, [](CNoriBase& n) { n.DataPlate().SiatuSeinou = kNoValue; }, false},
      {"anchor, thickness missing", 5, Design::Allowable, false, [](CNoriBase& n) { n.DataPlate().Atusa = kNoValue; }, false},
      {"anchor, required thickness missing", 5, Design::LimitState, false, [](CNoriBase& n) { n.DataPlate().HituyouAtusa = kNoValue; }, false},
      {"anchor, ground bearing missing", 5, Design::LimitState, false, [](CNoriBase& n) { n.DataTeityaku().Jibanshiji = 1; }, false},
      {"anchor, ground bearing not checked", 5, Design::Allowable, false, [](CNoriBase& n) { n.DataTeityaku().qa = kNoValueInt32; }, true},
  };
  for (const Case& c : cases) {
    // Ready must come before the change, since it rebuilds the case and would overwrite it. The
    // page is built last, on the changed data.
    Ready(c.caseNo, c.design, c.separate);
    c.change(nori);
    EXPECT_EQ(Page(c.design).IsPrintReady(), c.ready) << c.what << " (" << Name(c.design) << ")";
  }
}

// The trapezoid frame designs no horizontal frame in its frame-only cases:
// its page has no horizontal tab or line, a report needs the vertical
// target alone, and case 0 says in its one line that nothing is checked.
TEST_F(ReportButtons, TheTrapezoidFrameAsksOnlyForTheFramesItDesigns) {
  // The change works on the result object alone, because these rows differ only in which chosen
  // lines are there.
  struct Case {
    const char* what;
    int16_t caseNo;
    Design design;
    std::function<void(CDataKekka&)> change;
    bool ready;
  };
  const Case cases[] = {
      {"no horizontal target", 3, Design::Allowable, [](CDataKekka& k) { k.YokoInsKekkaLine = CDataKekkaLine(); }, true},
      {"no horizontal target", 3, Design::LimitState,
       [](CDataKekka& k) { k.YokoInsKekkaLineSeinou = CDataKekkaLineSeinou(); }, true},
      {"no vertical target", 3, Design::Allowable, [](CDataKekka& k) { k.TateInsKekkaLine = CDataKekkaLine(); }, false},
      {"case 0 without any target", 0, Design::LimitState,
       [](CDataKekka& k) { k.YokoInsKekkaLineSeinou = CDataKekkaLineSeinou(); }, true},
      {"case 0 without any target", 0, Design::Allowable, [](CDataKekka& k) { k.YokoInsKekkaLine = CDataKekkaLine(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " (" + Name(c.design) + ")");
    // Separate sections are requested on purpose: for the other frame type they make the
    // horizontal line necessary, as the previous test shows. Here the report must be ready without
    // it, which can then only come from the frame type.
    Ready(c.caseNo, c.design, true);
    // A global setting, set before the page is built and shown so that the page's layout and the
    // readiness test both see the trapezoid frame.
    KouhouType = kKouhouDaikei;
    c.change(Kekka());
    UCtrlKekkaBase& page = Page(c.design);
    page.ShowForm();
    EXPECT_EQ(page.IsPrintReady(), c.ready);
    // Case 0 has no member design for this frame, so the one-line label takes the place of the
    // tabs. In the other rows the tabs show and the label is hidden.
    const bool none = c.caseNo == 0;
    // The page itself is not on the screen, so isVisible() would be false for all its children.
    // isVisibleTo tells whether the widget would show if the page did.
    EXPECT_EQ(page.LabelBuzaiNasi->isVisibleTo(&page), none);
    EXPECT_EQ(page.PictureTab->isVisibleTo(&page), !none);
    EXPECT_EQ(page.LabelBuzaiNasi->text(), QString::fromUtf8(MainModule2::kNoMemberDesign));
    if (!none) {
      // Index 2 is the horizontal frame, both among the tabs and among the rows of the line table.
      EXPECT_FALSE(page.TabKekka2->TabVisible(2));
      EXPECT_TRUE(page.ssSenKekka->RowHidden(2));
    }
  }
  // Puts the global frame type back, so that tests that run later do not get the trapezoid frame.
  KouhouType = kKouhouFukituke;
}

// Clicks the same button twice on one page, first without a target and then with it chosen again.
// This shows that readiness is tested at the click and not when the page is filled.
TEST_F(ReportButtons, PrintButtonRefusesAMissingTargetAndElseReportsWithEverythingSwitchedOff) {
  struct Case {
    Design design;
    int button;  // 0 short, 1 full
    // The value ReportSyousaType must have after the click: 1 for the allowable design, 0 for the
    // limit-state design.
    int16_t reportDesign;
  };
  for (const Case& c : {Case{Design::Allowable, 0, 1}, Case{Design::Allowable, 1, 1}, Case{Design::LimitState, 0, 0},
                        Case{Design::LimitState, 1, 0}}) {
    SCOPED_TRACE(Name(c.design));
    Ready(3, c.design);
    UCtrlKekkaBase& page = Page(c.design);
    const std::vector<QPushButton*> buttons = Buttons(page);
    QPushButton* button = buttons[static_cast<std::size_t>(c.button)];
    shell::ReportRecorder reports;
    // Start values that the checks below would reject. If whileRunning were not called, -2 would
    // fail against 0 and true would fail the EXPECT_FALSE.
    int buttonsDuring = -2;
    bool mainDuring = true;
    // Runs inside the report call, the one moment at which the switched-off state can be seen; by
    // the time click() returns, the buttons are on again.
    reports.whileRunning = [&](const shell::ReportRecorder::Started&) {
      buttonsDuring = EnabledState(buttons);
      mainDuring = mainFrame_.isEnabled();
    };

    // A missing target: the message, nothing reported, but the report's
    // design method has been set.
    Kekka().TateInsKekkaLine = CDataKekkaLine();
    // Both methods' chosen lines are blanked, so the same steps serve both designs.
    Kekka().TateInsKekkaLineSeinou = CDataKekkaLineSeinou();
    // Starts from the opposite method: 1 - 1 = 0 for the allowable design and 1 - 0 = 1 for the
    // limit-state one. The check after the click can then pass only if the click itself set the
    // value.
    ReportSyousaType = static_cast<int16_t>(1 - c.reportDesign);
    messages_.Clear();
    button->click();
    EXPECT_EQ(ReportSyousaType, c.reportDesign);
    ASSERT_EQ(messages_.Shown().size(), 1u);
    EXPECT_EQ(messages_.Shown()[0].text, kNotReady);
    EXPECT_EQ(messages_.Shown()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(messages_.Shown()[0].title, "Tarvo Version5");
    EXPECT_TRUE(reports.started.empty());

    // Chosen again: the printed report with the button's InsFlg.
    Kekka().TateInsKekkaLine.Copy(Kekka().TateKekkaLine[2]);
    Kekka().TateInsKekkaLineSeinou.Copy(Kekka().TateKekkaLineSeinou[2]);
    messages_.Clear();
    button->click();
    ASSERT_EQ(reports.started.size(), 1u);
    EXPECT_EQ(reports.started[0].report, "ShowPrintPreview");
    // The argument equals the button index, 0 for the short report and 1 for the full one.
    EXPECT_EQ(reports.started[0].argument, c.button);
    EXPECT_EQ(buttonsDuring, 0);
    EXPECT_FALSE(mainDuring);
    EXPECT_EQ(EnabledState(buttons), 1);
    EXPECT_TRUE(mainFrame_.isEnabled());
    EXPECT_TRUE(messages_.Shown().empty());
  }
}

// Placed stirrups lacking an input stop the member design; every report
// button names that input instead of the generic refusal.
TEST_F(ReportButtons, PlacedStirrupsWithAnInputMissingAreNamedByEveryReportButton) {
  // Only the stirrup count is missing here; the number, both spacings and Marume are filled in, so
  // the message can name just that one input.
  for (const Design d : {Design::Allowable, Design::LimitState}) {
    SCOPED_TRACE(Name(d));
    Ready(3, d);
    CDataStarrap& stirrups = nori.DataStarrap();
    stirrups.IsStarrap = kTrue;
    stirrups.StarrapNo = 0;
    stirrups.Honsuu = kNoValueInt16;
    stirrups.KankakuMin = 100;
    stirrups.KankakuMax = 300;
    stirrups.Marume = 10;
    // Ready ran the designs before the stirrups were placed, so its chosen lines are still there.
    // They are removed by hand to give the state of a design that stopped.
    Kekka().TateInsKekkaLine = CDataKekkaLine();
    Kekka().TateInsKekkaLineSeinou = CDataKekkaLineSeinou();
    UCtrlKekkaBase& page = Page(d);
    const std::vector<QPushButton*> buttons = Buttons(page);
    shell::ReportRecorder reports;
    // Runs over the four report buttons; indices 4 and 5 of Buttons are not reports.
    for (std::size_t b = 0; b < 4; ++b) {
      SCOPED_TRACE(b);
      messages_.Clear();
      buttons[b]->click();
      ASSERT_EQ(messages_.Shown().size(), 1u);
      EXPECT_EQ(messages_.Shown()[0].text, "［スターラップの本数］が未入力のため、部材の設計結果が算出されていません。");
    }
    EXPECT_TRUE(reports.started.empty());
  }
}

// The control and the case start with different bars, element 4 and element 2. The bar that the
// case holds while the report runs therefore shows whether the control's line was handed over
// first.
TEST_F(ReportButtons, TheCaseHoldsTheControlsLinesBeforeTheReport) {
  for (Design d : {Design::Allowable, Design::LimitState}) {
    SCOPED_TRACE(Name(d));
    Ready(3, d);
    // A control on its own result object, as the comparison window may be.
    CDataKekka own;
    own.Copy(Kekka());
    own.TateInsKekkaLine.Copy(own.TateKekkaLine[4]);
    own.TateInsKekkaLineSeinou.Copy(own.TateKekkaLineSeinou[4]);
    UCtrlKekkaBase& page = Page(d);
    // From here the control reads its lines from own, while the case keeps its own result object.
    page.DataKekka = &own;
    shell::ReportRecorder reports;
    int16_t barDuring = -1;
    // Reads the case's object and not own, since the case is where the line has to arrive.
    reports.whileRunning = [&](const shell::ReportRecorder::Started&) {
      barDuring = d == Design::Allowable ? Kekka().TateInsKekkaLine.TekkinNo
                                         : Kekka().TateInsKekkaLineSeinou.Tekkin.TekkinNo;
    };
    Buttons(page)[1]->click();
    EXPECT_EQ(barDuring, 4);
    barDuring = -1;
    // Undoes the hand-over of the first click. Without this the 4 from the printed report would
    // still be there, and the Word check would pass even if Word copied nothing.
    Kekka().TateInsKekkaLine.TekkinNo = Kekka().TateInsKekkaLineSeinou.Tekkin.TekkinNo = 0;
    Buttons(page)[3]->click();  // Word too
    EXPECT_EQ(barDuring, 4);
  }
}

TEST_F(ReportButtons, WordReportRunsUnderTheWaitWindowOfTheHostAndItsCancelStopsIt) {
  for (Design d : {Design::Allowable, Design::LimitState}) {
    SCOPED_TRACE(Name(d));
    Ready(3, d);
    UCtrlKekkaBase& page = Page(d);
    // The top-level window around the control, expected below as the owner of the wait window.
    QWidget* host = page.window();
    const std::vector<QPushButton*> buttons = Buttons(page);
    shell::WaitWindowRecorder waits;
    shell::ReportRecorder reports;
    shell::ReleaseWordOut();  // no Word output object yet
    bool openDuring = false;
    int buttonsDuring = -2;
    bool mainDuring = true;
    // Looks at the state first and presses cancel last, so the cancel cannot affect what is
    // recorded about the windows and buttons.
    reports.whileRunning = [&](const shell::ReportRecorder::Started&) {
      openDuring = waits.AnyOpen();
      buttonsDuring = EnabledState(buttons);
      mainDuring = mainFrame_.isEnabled();
      EXPECT_TRUE(waits.PressCancel());  // the user's click, as the report handles events
    };
    buttons[3]->click();
    ASSERT_EQ(reports.started.size(), 1u);
    EXPECT_EQ(reports.started[0].report, "PrintWordReport");
    EXPECT_EQ(reports.started[0].argument, 1);
    EXPECT_TRUE(openDuring);
    EXPECT_EQ(buttonsDuring, 0);
    EXPECT_FALSE(mainDuring);
    // The Word output was released before the click, so its being there now shows that the button
    // created it. The cancel pressed during the report is still held in it as OutCancel.
    ASSERT_TRUE(shell::HasWordOut());
    EXPECT_EQ(shell::WordOut().WordOutErr(), docout::OutCancel);
    // One window for the report: shown over the host, closed and released.
    ASSERT_EQ(waits.windows.size(), 1u);
    const auto& w = *waits.windows[0];
    EXPECT_EQ(w.owner.data(), host);
    EXPECT_EQ(w.shows, 1);
    EXPECT_EQ(w.closes, 1);
    EXPECT_TRUE(w.released);
    // The control must drop its pointer once the window is released; a pointer left behind would
    // refer to a window that is gone.
    EXPECT_EQ(page.objWaitForm, nullptr);
    EXPECT_EQ(EnabledState(buttons), 1);
    EXPECT_TRUE(mainFrame_.isEnabled());

    // The short report gets a window of its own; with a missing target
    // there is none.
    reports.whileRunning = nullptr;
    // The same page is used again straight after a cancelled report, so this also shows that a
    // cancel does not block the next one.
    buttons[2]->click();
    EXPECT_EQ(reports.started.back().argument, 0);
    EXPECT_EQ(waits.windows.size(), 2u);
    EXPECT_FALSE(waits.AnyOpen());
    Kekka().TateInsKekkaLine = CDataKekkaLine();
    Kekka().TateInsKekkaLineSeinou = CDataKekkaLineSeinou();
    // Readiness is tested before the wait window is made: the count of windows stays at 2, as does
    // the count of started reports.
    buttons[2]->click();
    EXPECT_EQ(waits.windows.size(), 2u);
    EXPECT_EQ(reports.started.size(), 2u);
  }
}

// A report that throws is caught at its button: the wait window closed
// first, then a message with the reason; the buttons, the main window and
// the chosen lines are as before, and the next report starts.
TEST_F(ReportButtons, AFailingReportIsSaidAndTheScreenGoesOn) {
  // Keeps whether a wait window stood open when each message came.
  class AtMessage : public ui::MessageService {
   public:
    // Takes over as the message service for as long as the object lives. It keeps a reference to
    // the service that was there before, so it must not outlive it.
    AtMessage(const shell::WaitWindowRecorder& waits, ui::MessageService& before) : waits_(waits), before_(before) {
      ui::SetMessageService(this);
    }
    // Hands back to the earlier recorder, which then receives whatever the repeated report might
    // say.
    ~AtMessage() override { ui::SetMessageService(&before_); }
    // The wait window has to be looked at now, at the moment of the message; after the click it is
    // closed in any case and the order could no longer be told. Returning Ok lets the caller go on
    // without a user.
    ui::MsgResult Show(const ui::Message& m) override {
      seen.push_back({m.text, waits_.AnyOpen()});
      return ui::MsgResult::Ok;
    }
    // The text of each message, paired with whether a wait window was open when it came.
    std::vector<std::pair<std::string, bool>> seen;

   private:
    const shell::WaitWindowRecorder& waits_;
    ui::MessageService& before_;
  };
  for (Design d : {Design::Allowable, Design::LimitState}) {
    for (int button : {1, 3}) {  // the full printed report, the full Word report
      SCOPED_TRACE(testing::Message() << Name(d) << " button " << button);
      Ready(3, d);
      UCtrlKekkaBase& page = Page(d);
      const std::vector<QPushButton*> buttons = Buttons(page);
      shell::WaitWindowRecorder waits;
      shell::ReportRecorder reports;
      // Throws from inside the running report. The text "no form" must come back as the reason,
      // after the general sentence and a carriage return.
      reports.whileRunning = [](const shell::ReportRecorder::Started&) { throw std::runtime_error("no form"); };
      {
        // Lives in a block of its own so that it covers just the failing click.
        AtMessage at(waits, messages_);
        buttons[static_cast<std::size_t>(button)]->click();
        ASSERT_EQ(at.seen.size(), 1u);
        EXPECT_EQ(at.seen[0].first, std::string(shell::kReportFailedText) + "\rno form");
        EXPECT_FALSE(at.seen[0].second);
      }
      EXPECT_FALSE(waits.AnyOpen());
      EXPECT_EQ(EnabledState(buttons), 1);
      EXPECT_TRUE(mainFrame_.isEnabled());
      EXPECT_EQ(page.objWaitForm, nullptr);
      // The chosen line must still be the one from element 2, which Ready put there; a failure
      // must not cost the user the choice.
      if (d == Design::Allowable) {
        EXPECT_EQ(Kekka().TateInsKekkaLine.TekkinNo, Kekka().TateKekkaLine[2].TekkinNo);
      } else {
        EXPECT_EQ(Kekka().TateInsKekkaLineSeinou.Tekkin.TekkinNo, Kekka().TateKekkaLineSeinou[2].Tekkin.TekkinNo);
      }
      // The second click runs without the exception. The count is 2 because the failed report was
      // recorded as started too. messages_ is empty because the failure message went to AtMessage.
      reports.whileRunning = nullptr;
      buttons[static_cast<std::size_t>(button)]->click();
      EXPECT_EQ(reports.started.size(), 2u);
      EXPECT_TRUE(messages_.Shown().empty());
    }
  }
}

TEST_F(ReportButtons, CancelWithoutAReportOrTwiceOnlyLeavesTheCancel) {
  Ready(3, Design::LimitState);
  UCtrlKekkaBase& page = Page(Design::LimitState);
  // Both ways to cancel are called while no wait window is open, so neither may depend on one. The
  // second call finds the cancel already set and must leave it as it is.
  page.CancelPrint();
  page.objWaitForm_OnCancelButtonClicked();
  EXPECT_EQ(shell::WordOut().WordOutErr(), docout::OutCancel);
  EXPECT_EQ(EnabledState(Buttons(page)), 1);
  EXPECT_TRUE(messages_.Shown().empty());
}

TEST_F(ReportButtons, WordFromTheComparisonWindowIsOwnedByThatWindow) {
  Ready(3, Design::Allowable);
  // The page behind gets no data, because it is needed just for the control that the dialog is
  // built on. Being in pages_, it outlives the dialog, which is a local of this test.
  frmKekka& host = static_cast<frmKekka&>(*pages_.emplace_back(std::make_unique<frmKekka>()));
  DlgKekkaHikakuSeinou dialog(host.UCtrlKekkaOuryoku1);
  dialog.Fill(Kekka(), nori.DataNoriwaku(), nori.DataStarrap(), nori.DataMmtSdr(), nori.DataSeinouKeisuu(),
              nori.DataKyodo());
  shell::WaitWindowRecorder waits;
  shell::ReportRecorder reports;
  dialog.UCtrlKekkaSeinou1->CmdWord[0]->click();
  ASSERT_EQ(waits.windows.size(), 1u);
  // The owner is the dialog that holds the clicked control, not the page behind it.
  EXPECT_EQ(waits.windows[0]->owner.data(), &dialog);
  EXPECT_EQ(reports.started.size(), 1u);
}

// The export, with a drafting program or without, in a folder of its own.
class DraftingButton : public ReportButtons {
 protected:
  // The old folder is saved before the ASSERT, which leaves SetUp when it fails; TearDown still
  // runs then and needs the right value to restore. The probe reads present_ at each call, so a
  // test can change the answer after SetUp.
  void SetUp() override {
    ReportButtons::SetUp();
    savedFolder_ = shell::ProgramFolder();
    ASSERT_TRUE(folder_.isValid());
    shell::SetProgramFolder(folder_.path());
    Lintrexcall::SetDraftingProbe([this] { return present_; });
  }
  // The program folder is global, so it is put back for the tests that follow. The base TearDown
  // removes the probe, which refers to this fixture.
  void TearDown() override {
    shell::SetProgramFolder(savedFolder_);
    ReportButtons::TearDown();
  }
  // The path of the exchange file in the test's own folder, compared with the argument the tool
  // receives and with what is left on disk.
  std::string FilePath() const { return folder_.path().toStdString() + "/tmpTarvo.xml"; }

  bool present_ = true;
  QTemporaryDir folder_;
  QString savedFolder_;
};

// Sees the exchange file and the windows while the join tool would run.
class JoinTool : public ui::LaunchRecorder {
 public:
  // The file has to be read here, because the export removes it once the tool has ended. It is
  // opened as binary so that the bytes can be compared exactly. With no arguments the open fails
  // and an empty string is kept, so fileSeen still has one entry per start.
  int StartAndWait(const std::string& program, const std::vector<std::string>& arguments) override {
    std::ifstream in(arguments.empty() ? std::string() : arguments[0], std::ios::binary);
    fileSeen.push_back(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    if (whileRunning) whileRunning();
    return LaunchRecorder::StartAndWait(program, arguments);
  }
  std::vector<std::string> fileSeen;
  // Called after the file is read and before the start is recorded, to look at the windows while
  // the export waits.
  std::function<void()> whileRunning;
};

// A target is missing on purpose. If readiness were tested before the drafting program, the
// refusal would appear in messages_ instead of the notice alone.
TEST_F(DraftingButton, WithoutTheDraftingProgramOnlyTheNoticeShowsEvenWithResultsMissing) {
  present_ = false;
  Ready(3, Design::Allowable);
  Kekka().TateInsKekkaLine = CDataKekkaLine();
  JoinTool tool;
  Page(Design::Allowable).CmdDravelo->click();
  ASSERT_EQ(modals_.shown.size(), 1u);
  EXPECT_EQ(modals_.shown[0].name, "DlgDravelo");
  EXPECT_EQ(modals_.shown[0].title, "Draveloで作図");
  EXPECT_TRUE(messages_.Shown().empty());
  EXPECT_TRUE(tool.started.empty());
}

// The three layout rows keep complete results, so their refusal comes from the layout itself. The
// drafting program counts as present, which is why no notice may appear either.
TEST_F(DraftingButton, RefusesMissingResultsAndLayoutsItCannotDraw) {
  struct Case {
    const char* what;
    std::function<void(CNoriBase&)> change;
    bool separate;
    const char* message;
  };
  const Case cases[] = {
      {"no target", [](CNoriBase& n) { n.DataKekka().TateInsKekkaLineSeinou.p = kNoValue; }, false, kNotReady},
      {"staggered", [](CNoriBase& n) { n.DataHaiti().senHaiti = 1; }, false, kNotDrawable},
      {"free layout", [](CNoriBase& n) { n.DataHaiti().senHaiti = 2; }, false, kNotDrawable},
      {"separate sections", [](CNoriBase&) {}, true, kNotDrawable},
  };
  for (const Case& c : cases) {
    Ready(4, Design::LimitState, c.separate);
    c.change(nori);
    JoinTool tool;
    messages_.Clear();
    Page(Design::LimitState).CmdDravelo->click();
    ASSERT_EQ(messages_.Shown().size(), 1u) << c.what;
    EXPECT_EQ(messages_.Shown()[0].text, c.message) << c.what;
    EXPECT_EQ(messages_.Shown()[0].icon, ui::MsgIcon::Information);
    EXPECT_TRUE(tool.started.empty()) << c.what;
    EXPECT_TRUE(modals_.shown.empty()) << c.what;
  }
}

TEST_F(DraftingButton, ExportsTheControlsLinesWhileTheToolRunsAndRemovesTheFile) {
  // The flag is the design method as CadXmlBytes takes it: 0 for the allowable design, -1 for the
  // limit-state one.
  for (auto [d, flag] : {std::pair{Design::Allowable, int16_t{0}}, std::pair{Design::LimitState, int16_t{-1}}}) {
    SCOPED_TRACE(Name(d));
    Ready(3, d);
    UCtrlKekkaBase& page = Page(d);
    JoinTool tool;
    // A code other than 0 must not lead to a message or keep the file from being removed, as the
    // checks below show.
    tool.exitCode = 7;  // not used
    bool mainDuring = true;
    tool.whileRunning = [&] { mainDuring = mainFrame_.isEnabled(); };
    page.CmdDravelo->click();
    ASSERT_EQ(tool.started.size(), 1u);
    EXPECT_EQ(tool.started[0].arguments, (std::vector<std::string>{FilePath()}));
    // The expected bytes are built afresh from the same case, with 0 as the stage because this
    // slope is not asked about.
    EXPECT_EQ(tool.fileSeen[0], Lintrexcall::CadXmlBytes(0, flag));
    // -1 - flag gives the other method: 0 becomes -1, and -1 becomes 0. The two files must differ,
    // otherwise the equality above would not show that the right method was exported.
    EXPECT_NE(tool.fileSeen[0], Lintrexcall::CadXmlBytes(0, static_cast<int16_t>(-1 - flag)));
    EXPECT_FALSE(mainDuring);
    EXPECT_TRUE(mainFrame_.isEnabled());
    EXPECT_FALSE(std::filesystem::exists(FilePath()));
    EXPECT_TRUE(messages_.Shown().empty());
    EXPECT_TRUE(modals_.shown.empty());
  }
}

TEST_F(DraftingButton, TwoStageSlopeAsksWhichGradientFirst) {
  struct Case {
    const char* what;
    std::function<void(QDialog&)> answer;
    // 1 is the upper gradient and 2 the lower one, passed on as the first argument of CadXmlBytes.
    int16_t stage;  // -1: nothing exported
  };
  // The first row presses OK without choosing, so it also shows that the upper gradient is the
  // preset answer.
  const Case cases[] = {
      {"上段勾配", [](QDialog& d) { static_cast<DlgKoubai&>(d).OKButton->click(); }, 1},
      {"下段勾配",
       [](QDialog& d) {
         auto& k = static_cast<DlgKoubai&>(d);
         k.OptDan[1]->SetValue(true);
         k.OKButton->click();
       },
       2},
      {"キャンセル", [](QDialog& d) { static_cast<DlgKoubai&>(d).CancelButton->click(); }, -1},
  };
  for (const Case& c : cases) {
    Ready(11, Design::Allowable);
    // Two different gradients, so that the files for stage 1 and stage 2 cannot be the same.
    nori.DataTikei().koubaiHi = 1.2;
    nori.DataTikei().KoubaiHi1 = 0.5;
    JoinTool tool;
    modals_.shown.clear();
    // The answer must be in place before the click, since the dialog opens and is answered within
    // it.
    modals_.Answer(c.answer);
    Page(Design::Allowable).CmdDravelo->click();
    ASSERT_EQ(modals_.shown.size(), 1u) << c.what;
    EXPECT_EQ(modals_.shown[0].name, "DlgKoubai");
    EXPECT_EQ(modals_.shown[0].title, "斜面勾配の選択");
    // Cancelling the question ends the export: the tool is not started, so there is no file to
    // compare.
    if (c.stage < 0) {
      EXPECT_TRUE(tool.started.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(tool.fileSeen.size(), 1u) << c.what;
    EXPECT_EQ(tool.fileSeen[0], Lintrexcall::CadXmlBytes(c.stage, 0)) << c.what;
    // 3 - stage gives the other stage, 2 for 1 and 1 for 2; its file must differ from the one
    // exported.
    EXPECT_NE(tool.fileSeen[0], Lintrexcall::CadXmlBytes(static_cast<int16_t>(3 - c.stage), 0)) << c.what;
  }
}

TEST_F(DraftingButton, FromTheComparisonWindowThatWindowAndTheMainWindowAreOffMeanwhile) {
  Ready(3, Design::Allowable);
  // The page lives in the main window; the comparison window is its child.
  auto* host = new frmKekka(&mainFrame_);
  DlgKekkaHikakuSeinou dialog(host->UCtrlKekkaOuryoku1);
  dialog.Fill(Kekka(), nori.DataNoriwaku(), nori.DataStarrap(), nori.DataMmtSdr(), nori.DataSeinouKeisuu(),
              nori.DataKyodo());
  JoinTool tool;
  bool dialogDuring = true, mainDuring = true, pageDuring = false;
  tool.whileRunning = [&] {
    dialogDuring = dialog.isEnabled();
    mainDuring = mainFrame_.isEnabled();
    // isEnabled() would be false here in any case, because the parent window is disabled. This
    // attribute tells whether the page was disabled itself.
    pageDuring = host->testAttribute(Qt::WA_ForceDisabled);
  };
  dialog.UCtrlKekkaSeinou1->CmdDravelo->click();
  ASSERT_EQ(tool.started.size(), 1u);
  EXPECT_FALSE(dialogDuring);
  EXPECT_FALSE(mainDuring);
  EXPECT_FALSE(pageDuring);  // the page behind is not switched off itself
  EXPECT_TRUE(dialog.isEnabled());
  EXPECT_TRUE(mainFrame_.isEnabled());
  EXPECT_TRUE(host->isEnabled());
}

TEST_F(DraftingButton, AFileThatCannotBeWrittenIsRefusedAndTheToolNotStarted) {
  Ready(3, Design::Allowable);
  // The folders on this path do not exist, so the file cannot be created. TearDown puts the former
  // program folder back.
  shell::SetProgramFolder(folder_.path() + "/missing/deeper");
  JoinTool tool;
  Page(Design::Allowable).CmdDravelo->click();
  EXPECT_TRUE(tool.started.empty());
  ASSERT_EQ(messages_.Shown().size(), 1u);
  // The message gives the file's name without its folder.
  EXPECT_EQ(messages_.Shown()[0].text, "ファイルに書き込めません。 :tmpTarvo.xml");
  // The refusal must not leave the main window switched off.
  EXPECT_TRUE(mainFrame_.isEnabled());
}

// ShowForm returns -1 for OK and 0 otherwise, and gives the stage through its argument. Choosing
// the lower gradient and then cancelling must give 0, not 2.
TEST(DraftingDialogs, KoubaiAnswersItsStage) {
  ui::ModalRecorder modals;
  struct Case {
    std::function<void(DlgKoubai&)> action;
    int16_t result;
    int16_t stage;
  };
  const Case cases[] = {
      {[](DlgKoubai& k) { k.OKButton_Click(); }, -1, 1},
      {[](DlgKoubai& k) { k.OptDan[1]->SetValue(true), k.OKButton_Click(); }, -1, 2},
      {[](DlgKoubai& k) { k.OptDan[1]->SetValue(true), k.CancelButton_Click(); }, 0, 0},
      {nullptr, 0, 0},  // closed without a button
  };
  for (const Case& c : cases) {
    if (c.action) modals.Answer([&c](QDialog& d) { c.action(static_cast<DlgKoubai&>(d)); });
    // 9 is not a possible answer, so a result of 0 shows that ShowForm writes the stage on a
    // cancel as well.
    int16_t stage = 9;
    EXPECT_EQ(DlgKoubai::ShowForm(stage), c.result);
    EXPECT_EQ(stage, c.stage);
  }
}

// The mouse handlers are called directly, which needs no real pointer and no shown window. The
// launcher records the opened address, so no browser starts.
TEST(DraftingDialogs, DraveloLinkUnderlinesUnderThePointerAndOpensTheProductPage) {
  ui::LaunchRecorder launcher;
  DlgDravelo dialog;
  const QString url = shell::Install().draftingProductUrl;
  EXPECT_EQ(dialog.LblLinkSoft->Caption(), url);
  EXPECT_FALSE(dialog.LblLinkSoft->font().underline());
  dialog.LblLinkSoft_MouseMove();
  EXPECT_TRUE(dialog.LblLinkSoft->font().underline());
  EXPECT_EQ(dialog.LblLinkSoft->cursor().shape(), Qt::PointingHandCursor);
  // A move over the form outside the link stands for the pointer leaving the link.
  dialog.Form_MouseMove();
  EXPECT_FALSE(dialog.LblLinkSoft->font().underline());
  // The label's own cursor must be removed, not replaced by an arrow; after that it takes its
  // parent's cursor again.
  EXPECT_FALSE(dialog.LblLinkSoft->testAttribute(Qt::WA_SetCursor));
  qt_test::Click(*dialog.LblLinkSoft);
  EXPECT_EQ(launcher.opened, (std::vector<std::string>{url.toStdString()}));

  ui::ModalRecorder modals;
  // Presses the dialog's own button once ShowForm has opened it, so the result comes from the real
  // OK path.
  modals.Answer([](QDialog& d) { static_cast<DlgDravelo&>(d).OKButton->click(); });
  dialog.ShowForm();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace

namespace {

// The picture buttons say what they print, as the other result pages'
// captions do; the text buttons beside them stand apart.
TEST_F(ReportButtons, PictureButtonsAreNamedAndTheButtonsStandApart) {
  for (Design d : {Design::Allowable, Design::LimitState}) {
    UCtrlKekkaBase& c = Page(d);
    const std::vector<QPushButton*> buttons = Buttons(c);
    // In the order of the first four entries of Buttons, so that index i means the same button in
    // both lists.
    const char* const tips[] = {"計算書印刷（簡易）", "計算書印刷（詳細）", "Word出力（簡易）", "Word出力（詳細）"};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(buttons[i]->toolTip().toStdString(), tips[i]);
    // The page has to be shown at its natural size and the events handled before the layout gives
    // the buttons their final positions; the geometry read below would otherwise mean nothing.
    c.resize(c.sizeHint());
    c.show();
    QCoreApplication::processEvents();
    // The expected order from left to right. A button out of place would give a negative distance
    // and fail as well.
    std::vector<QPushButton*> row = {c.CommandCalc, c.CmdDravelo};
    row.insert(row.end(), buttons.begin(), buttons.begin() + 4);
    // right() is the last pixel inside a button, so a difference of 4 means three free pixels. For
    // example, a button from 0 to 29 needs the next one to start at 33 or later.
    for (std::size_t i = 1; i < row.size(); ++i)
      EXPECT_GE(row[i]->geometry().left() - row[i - 1]->geometry().right(), 4) << i;
    c.hide();
  }
}

}  // namespace

// The frame-section page of the bolt and anchor cases: cells checked on
// leaving, the options and check box, the standard-section pick, the
// checks of leaving and the commit.
#include "pages/frame/frm_jouken.h"

#include <gtest/gtest.h>

#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/forms.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/vb_color.h"
#include "shell/document_file.h"
#include "tests/pages/frame_page_fixture.h"

namespace {

using Host = PageHost<frmJouken>;

// Opens the page on kept copies of the section and stirrup data. The references let a test compare
// the document side before and after GetData, while page->Data... holds the page's working values.
struct Filled {
  Filled(const CDataNoriwaku& n = Frame(), const CDataStarrap& s = CDataStarrap(), int16_t heiyou = 0,
         int16_t syousa = 0)
      : noriwaku(KeepObject(n)), starrap(KeepObject(s)) {
    EXPECT_TRUE(h.ready);
    // Set before SetData, because loading already uses it: the caption of the stirrup box and the
    // first section picture depend on it.
    CurSyousaType = syousa;
    h.page->SetData(heiyou, noriwaku, starrap);
  }
  Host h;
  CDataNoriwaku& noriwaku;
  CDataStarrap& starrap;
};

TEST(frmJouken, ASectionCellIsCheckedStoredAndRewrittenWhenLeft) {
  struct Case {
    const char* typed;
    const char* shown;
    double stored;
    const char* message;
  };
  // The section starts with a width of 300, so the three refused entries fall back to that value
  // both in the cell and in the data. They cover the three kinds of refusal: out of range, a
  // fraction where an integer is wanted, and text. An empty message means that nothing may be
  // shown.
  const Case cases[] = {
      {"250", "250", 250, ""},
      {"1200", "300", 300, "枠幅に範囲外の数値が入力されました。\r入力範囲：　1 ～ 1000"},
      {"12.5", "300", 300, "枠幅に有効桁以上の数値が入力されました。\r有効桁数：　整数"},
      {"ab", "300", 300, "枠幅に数値以外の文字が入力されました。\r数値を入力してください。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Filled f;
    TypeCell(*f.h.page->ssWakuDanmen, 1, 2, c.typed);
    EXPECT_EQ(f.h.page->ssWakuDanmen->GetText(1, 2), c.shown);
    EXPECT_EQ(f.h.page->DataNoriwaku.by, c.stored);
    if (*c.message) {
      ASSERT_EQ(f.h.messages.Shown().size(), 1u);
      EXPECT_EQ(f.h.messages.Shown()[0].text, c.message);
      EXPECT_EQ(f.h.messages.Shown()[0].title, "入力エラー");
    } else {
      EXPECT_TRUE(f.h.messages.Shown().empty());
    }
  }
}

TEST(frmJouken, TheSectionOptionHidesColumnTwoAndKeepsItsValues) {
  CDataNoriwaku n = Frame(0);
  // Column 2 is hidden with a single section, but its width is still loaded. The 250 must appear
  // unchanged once the option reveals the column.
  n.bx = 250;
  Filled f(n);
  ui::Spread& grid = *f.h.page->ssWakuDanmen;
  EXPECT_TRUE(grid.ColHidden(2));
  EXPECT_EQ(grid.GetText(1, ui::kSpreadHeader), "縦･横枠");
  f.h.page->senDanmen[1].click();
  EXPECT_FALSE(grid.ColHidden(2));
  EXPECT_EQ(grid.GetText(1, ui::kSpreadHeader), "y：縦枠");
  EXPECT_EQ(grid.GetText(2, ui::kSpreadHeader), "x：横枠");
  EXPECT_EQ(grid.GetText(2, 2), "250");
  EXPECT_EQ(f.h.page->DataNoriwaku.senDanmen, 1);
}

TEST(frmJouken, ThePlacementOptionShowsTheOtherPairAndKeepsBoth) {
  Filled f;
  ui::Spread& grid = *f.h.page->ssWakuDanmen;
  EXPECT_EQ(grid.GetText(ui::kSpreadHeader, 5), "鉄筋の配置長");
  EXPECT_EQ(grid.GetText(ui::kSpreadHeader + 1, 5), "l1 (mm)");
  EXPECT_EQ(grid.GetText(1, 5), "210");
  // Row 5 is shared by two pairs of values, and the option changes both its headings and the pair
  // shown. The hidden pair stays in the data, so switching back brings up 210 again while
  // Sinkaburiy keeps its 45.
  f.h.page->OptHaitiLen[1].click();
  EXPECT_EQ(grid.GetText(ui::kSpreadHeader, 5), "芯かぶり");
  EXPECT_EQ(grid.GetText(ui::kSpreadHeader + 1, 5), "- (mm)");
  EXPECT_EQ(grid.GetText(1, 5), "45");
  EXPECT_EQ(grid.GetText(2, 5), "50");
  EXPECT_EQ(f.h.page->DataNoriwaku.l1Type, 0);
  f.h.page->OptHaitiLen[0].click();
  EXPECT_EQ(grid.GetText(1, 5), "210");
  EXPECT_EQ(f.h.page->DataNoriwaku.Sinkaburiy, 45);
}

TEST(frmJouken, TheStirrupBoxCaptionsLocksAndDrawsTheSection) {
  IniModule::SetDefaultSettings();
  for (const int16_t syousa : {int16_t{0}, int16_t{1}}) {
    SCOPED_TRACE(syousa);
    CDataStarrap s;
    s.StarrapNo = 2;
    Filled f(Frame(), s, 1, syousa);
    frmJouken& p = *f.h.page;
    EXPECT_EQ(p.ChkStarrapKentou->text().toStdString(),
              syousa == 0 ? "スターラップを配置する" : "スターラップを検討する(τc＞τcaとなる時に配置)");
    EXPECT_TRUE(p.ssStirrup->Locked(1, 1));
    EXPECT_TRUE(p.ssStirrup->Locked(5, 1));
    // On loading, the picture follows the case kind: 2 for type 0 and 1 for type 1, although the
    // stirrup cells are locked in both. After a click it follows the box alone, 2 when ticked and
    // 1 when not.
    EXPECT_EQ(p.PicWAKU->ImageIndex(), syousa == 0 ? 2 : 1) << "SetData draws by method and case kind";
    p.ChkStarrapKentou->click();
    EXPECT_EQ(p.DataStarrap.IsStarrap, kTrue);
    EXPECT_FALSE(p.ssStirrup->Locked(2, 1));
    EXPECT_EQ(p.PicWAKU->ImageIndex(), 2);
    EXPECT_EQ(p.PicWAKU->ImageList(), "frmJouken/ImageList");
    p.ChkStarrapKentou->click();
    EXPECT_TRUE(p.ssStirrup->Locked(2, 1));
    EXPECT_EQ(p.PicWAKU->ImageIndex(), 1);

    const QStringList items = p.ssStirrup->GetCellType(1, 1).Items();
    ASSERT_EQ(items.size(), 12);
    EXPECT_EQ(items[0], "D10");
    // StarrapNo is a zero-based index into the bar list, so the stored 2 selects the third entry.
    EXPECT_EQ(p.ssStirrup->ComboIndex(1, 1), 2);
  }
}

TEST(frmJouken, ARefusedStirrupCellReturnsToTheLastAcceptedValue) {
  CDataStarrap s;
  s.IsStarrap = kTrue;
  Filled f(Frame(), s);
  ui::Spread& grid = *f.h.page->ssStirrup;
  // Column 2 is the number of legs, allowed from 1 to 9. No count was stored yet, so the refused
  // 12 leaves a blank. After an accepted 3 the same 12 falls back to 3, and both refusals are
  // reported.
  TypeCell(grid, 2, 1, "12");
  EXPECT_EQ(grid.GetText(2, 1), "") << "a count never stored leaves the cell empty";
  TypeCell(grid, 2, 1, "3");
  TypeCell(grid, 2, 1, "12");
  EXPECT_EQ(grid.GetText(2, 1), "3");
  EXPECT_EQ(Shown(f.h.messages),
            (std::vector<std::string>{"本数に範囲外の数値が入力されました。\r入力範囲：　1 ～ 9",
                                      "本数に範囲外の数値が入力されました。\r入力範囲：　1 ～ 9"}));
}

TEST(frmJouken, EnterInTheRoundingCellChecksItOnce) {
  CDataStarrap s;
  s.IsStarrap = kTrue;
  s.Marume = 10;
  Filled f(Frame(), s);
  ui::Spread& grid = *f.h.page->ssStirrup;
  grid.View()->setFocus(Qt::MouseFocusReason);
  reference_test::Click(grid, 5, 1);
  reference_test::Type(grid, "101");
  // Enter already checks the 101 and restores the stored 10. The Left key then moves on from the
  // cell, and that must not report the same entry a second time.
  reference_test::Key(grid, Qt::Key_Return);
  reference_test::Key(grid, Qt::Key_Left);
  EXPECT_EQ(grid.GetText(5, 1), "10");
  EXPECT_EQ(Shown(f.h.messages),
            (std::vector<std::string>{"丸めに範囲外の数値が入力されました。\r入力範囲：　1 ～ 100"}));
}

// Fills in a complete and valid stirrup set, from which the cases below remove one input at a
// time. Bar 0 is a real choice, the first in the list; a missing bar is -1.
void Stirrups(CDataStarrap& s) {
  s.IsStarrap = kTrue;
  s.StarrapNo = 0;
  s.Honsuu = 2;
  s.KankakuMin = 100;
  s.KankakuMax = 300;
  s.Marume = 10;
}

TEST(frmJouken, LeavingRefusesTheRelationsAndAcceptsWhatIsMissing) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing. Each one changes the
    // data before the page opens.
    void (*set)(CDataNoriwaku&, CDataStarrap&);
    const char* message;  // "" passes
  };
  // The relation checks skip a comparison when a value it needs is empty: a box-out of 250 passes
  // beside a width of 200 if the other width is missing. With both widths given the smaller one
  // counts, and equality is refused, as with 150 against 150. The spacing relation is reported
  // before a missing bar, but with dy empty it is passed over and the missing bar is named
  // instead.
  const Case cases[] = {
      {"d = h in column 1", [](CDataNoriwaku& n, CDataStarrap&) { n.hy = 300, n.dy = 300; },
       "［有効高 d］が［枠高 h］以上となっています。"},
      {"d = h in column 2", [](CDataNoriwaku& n, CDataStarrap&) { n.senDanmen = 1, n.hx = 300, n.dx = 300; },
       "［有効高 d］が［枠高 h］以上となっています。"},
      {"d empty", [](CDataNoriwaku& n, CDataStarrap&) { n.hy = 300, n.dy = kNoValue; }, ""},
      {"box-out the smaller width",
       [](CDataNoriwaku& n, CDataStarrap&) { n.senDanmen = 1, n.by = 200, n.bx = 150, n.Hakonuki = 150; },
       "［箱抜き径 D］が［枠幅 b］以上となっています。"},
      {"box-out, a width empty",
       [](CDataNoriwaku& n, CDataStarrap&) { n.senDanmen = 1, n.by = 200, n.bx = kNoValue, n.Hakonuki = 250; }, ""},
      {"spacing min > max",
       [](CDataNoriwaku&, CDataStarrap& s) { s.IsStarrap = kTrue, s.KankakuMin = 300, s.KankakuMax = 200; },
       "最小間隔は最大間隔以下にしてください。"},
      {"spacing max empty",
       [](CDataNoriwaku&, CDataStarrap& s) { s.IsStarrap = kTrue, s.KankakuMin = 300; },
       "最小間隔は最大間隔以下にしてください。"},
      {"spacing, dy empty",
       [](CDataNoriwaku& n, CDataStarrap& s) { n.dy = kNoValue, s.IsStarrap = kTrue, s.KankakuMin = 300; },
       "［スターラップの呼び径］が未入力です。"},
      // Placed stirrups need every input the member design takes.
      {"stirrups complete", [](CDataNoriwaku&, CDataStarrap& s) { Stirrups(s); }, ""},
      {"stirrup bar missing", [](CDataNoriwaku&, CDataStarrap& s) { Stirrups(s), s.StarrapNo = -1; },
       "［スターラップの呼び径］が未入力です。"},
      {"stirrup legs missing", [](CDataNoriwaku&, CDataStarrap& s) { Stirrups(s), s.Honsuu = kNoValueInt16; },
       "［スターラップの本数］が未入力です。"},
      {"smallest spacing missing",
       [](CDataNoriwaku&, CDataStarrap& s) { Stirrups(s), s.KankakuMin = kNoValueInt16; },
       "［スターラップの最小間隔］が未入力です。"},
      {"rounding missing", [](CDataNoriwaku&, CDataStarrap& s) { Stirrups(s), s.Marume = kNoValue; },
       "［スターラップの丸め］が未入力です。"},
      {"stirrups off, nothing entered", [](CDataNoriwaku&, CDataStarrap& s) { s.IsStarrap = 0; }, ""},
      {"spacing, stirrups off", [](CDataNoriwaku&, CDataStarrap& s) { s.KankakuMin = 300, s.KankakuMax = 200; }, ""},
      {"width out of range in the document", [](CDataNoriwaku& n, CDataStarrap&) { n.bx = 5000; },
       "枠幅に範囲外の数値が入力されました。\r入力範囲：　1 ～ 1000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDataNoriwaku n = Frame();
    CDataStarrap s;
    // The values come in through SetData and not by typing, so the check on leaving a cell never
    // sees them and CheckData is the first to judge them.
    c.set(n, s);
    Filled f(n, s);
    const int16_t result = f.h.page->CheckData();
    // CheckData returns -1 when the page may be left and 0 when it is refused, so a case with a
    // message expects 0.
    EXPECT_EQ(result, *c.message ? 0 : -1);
    if (*c.message) {
      ASSERT_EQ(f.h.messages.Shown().size(), 1u);
      EXPECT_EQ(f.h.messages.Shown()[0].text, c.message);
    } else {
      EXPECT_TRUE(f.h.messages.Shown().empty());
    }
  }
  // A stored width beyond the range: the failing cell, hidden column or
  // not, is named and becomes the active cell.
  CDataNoriwaku n = Frame(1);
  n.hx = 2000;
  Filled f(n);
  EXPECT_EQ(f.h.page->CheckData(), 0);
  // Column 2, row 3 is the height of the horizontal frames, the hx set to 2000 above.
  EXPECT_EQ(f.h.page->ssWakuDanmen->ActiveCol(), 2);
  EXPECT_EQ(f.h.page->ssWakuDanmen->ActiveRow(), 3);
}

TEST(frmJouken, TheStandardSectionFillsTheActiveColumnAndTheStirrups) {
  IniModule::SetDefaultSettings();
  SankouDanmen[3].b = 400;
  SankouDanmen[3].h = 450;
  SankouDanmen[3].d = 370;
  SankouDanmen[3].l1 = 300;
  SankouDanmen[3].MaxTekkin = 4;
  SankouDanmen[3].IsStarrap = kTrue;
  SankouDanmen[3].StarrapNo = 1;
  SankouDanmen[3].StarrapHonsuu = 2;
  SankouDanmen[3].KankakuMin = 100;
  SankouDanmen[3].KankakuMax = 250;
  SankouDanmenJouken.SuiheiAki = 40.5;
  SankouDanmenJouken.Kaburi = 35.5;
  SankouDanmenJouken.Marume = 10;
  int16_t answer = kTrue;
  // The real dialog function is kept so that it can be put back at the end. The replacement refers
  // to local variables of this test and must not outlive it.
  const auto dialog = frame::SankouDanmenShowForm;
  // Stands in for the dialog: it always picks row 3 of the table filled above, and the answer
  // variable decides between accepted and cancelled. Being captured by reference, it can be
  // changed between the clicks.
  frame::SankouDanmenShowForm = [&](QWidget*, int16_t mode, int16_t& row) {
    EXPECT_EQ(mode, 0);
    row = 3;
    return answer;
  };
  Filled f(Frame(1));
  frmJouken& p = *f.h.page;
  // The active column decides which frames receive the section. Column 2 means the horizontal
  // ones, so bx, hx, dx and l1x change and by stays at 300.
  p.ssWakuDanmen->SetActiveCell(2, 3);
  answer = 0;
  p.CmdDanmen->click();
  EXPECT_EQ(p.DataNoriwaku.bx, 300) << "cancelled";
  answer = kTrue;
  p.CmdDanmen->click();
  EXPECT_EQ(p.DataNoriwaku.bx, 400);
  EXPECT_EQ(p.DataNoriwaku.hx, 450);
  EXPECT_EQ(p.DataNoriwaku.dx, 370);
  EXPECT_EQ(p.DataNoriwaku.l1x, 300);
  EXPECT_EQ(p.DataNoriwaku.by, 300) << "the vertical frames stay";
  EXPECT_EQ(p.ssWakuDanmen->GetText(2, 2), "400");
  EXPECT_EQ(p.ssWakuDanmen->GetText(1, 2), "300");
  // The table holds fractions but the page keeps whole numbers: 40.5 becomes 40 and 35.5 becomes
  // 36.
  EXPECT_EQ(p.DataNoriwaku.SuiheiAki, 40) << "halves to even";
  EXPECT_EQ(p.DataNoriwaku.MinKaburi, 36);
  EXPECT_EQ(p.imSuiheiAki->Text(), "40");
  EXPECT_EQ(p.imTMaxTekkin->Text(), "4");
  // The picked row also brings its stirrups: the box is ticked, the cells are unlocked, and bar,
  // spacing and rounding are filled in.
  EXPECT_EQ(p.DataStarrap.IsStarrap, kTrue);
  EXPECT_EQ(p.ChkStarrapKentou->Value(), ui::kChecked);
  EXPECT_FALSE(p.ssStirrup->Locked(2, 1));
  EXPECT_EQ(p.ssStirrup->ComboIndex(1, 1), 1);
  EXPECT_EQ(p.ssStirrup->GetText(4, 1), "250");
  EXPECT_EQ(p.DataStarrap.Marume, 10);
  frame::SankouDanmenShowForm = dialog;
  // The reference tables are shared between tests, so the defaults are loaded again over the
  // edited row.
  IniModule::SetDefaultSettings();
}

TEST(frmJouken, TheButtonsOpenTheirDialogsAndACancelChangesNothing) {
  ui::ModalRecorder modal;
  // One cancel is queued for each of the three dialogs before the first click. They are recorded
  // in the order of the clicks, which the names below rely on.
  modal.AnswerCancel();
  modal.AnswerCancel();
  modal.AnswerCancel();
  Filled f;
  f.h.page->CmdDanmen->click();
  f.h.page->CommandHakonuki->click();
  f.h.page->CmdKaisetu->click();
  ASSERT_EQ(modal.shown.size(), 3u);
  EXPECT_EQ(modal.shown[0].name, "DlgSankouDanmen");
  EXPECT_EQ(modal.shown[1].name, "DlgSankouHakonuki");
  EXPECT_EQ(modal.shown[2].name, "DlgKaisetuStirrup");
  EXPECT_EQ(f.h.page->DataNoriwaku.by, 300);
  EXPECT_EQ(f.h.page->imHakonuki->Text(), "");
}

TEST(frmJouken, GetDataCommitsWhatChangedAndNothingElse) {
  CDataStarrap s;
  s.IsStarrap = kTrue;
  s.Honsuu = 2;
  s.Marume = 10;
  Filled f(Frame(), s);
  // A commit without any edit must leave both flags at 0, so merely opening and leaving the page
  // does not mark the document as changed.
  f.h.page->GetData(f.noriwaku, f.starrap);
  EXPECT_EQ(ModifyFlag, 0);
  EXPECT_EQ(InsKekkaDirtyFlag, 0);

  TypeCell(*f.h.page->ssWakuDanmen, 1, 4, "280");
  TypeCell(*f.h.page->ssStirrup, 3, 1, "120");
  f.h.Leave(f.h.page->imHakonuki, "110");
  // Until this call the three edits exist only in the page. The commit writes them to the document
  // and sets ModifyFlag to -1, while the untouched leg count stays at 2.
  f.h.page->GetData(f.noriwaku, f.starrap);
  EXPECT_EQ(ModifyFlag, -1);
  EXPECT_EQ(f.noriwaku.dy, 280);
  EXPECT_EQ(f.noriwaku.Hakonuki, 110);
  EXPECT_EQ(f.starrap.KankakuMin, 120);
  EXPECT_EQ(f.starrap.Honsuu, 2);
}

}  // namespace

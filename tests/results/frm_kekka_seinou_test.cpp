/*
 * Drives the limit-state results page and the two comparison dialogs as a user would: it runs the
 * designs on a sample case, fills the page, writes cell text, calls the change or click handler,
 * then compares grid text and colours with the case's own result lines. The tests share the
 * fixture's case object and globals such as CurNoriNo, CurSyousaType and ModifyFlag, so the order
 * matters: SetUp, then case number, stirrups and section sizes, then Open. After result data is
 * changed directly, Show refills the grids without running the designs again. Trial row r shows
 * the line at index r - 1, and row 13 holds the limits.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QWindow>
#include <cstddef>
#include <memory>

#include "core/common/no_value_math.h"
#include "core/data/data_kekka.h"
#include "core/reference/reference_tables.h"
#include "core/reference/settings_file.h"
#include "core/shared_state.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/fonts.h"
#include "platform/ui/label.h"
#include "platform/ui/forms.h"
#include "platform/ui/message_service.h"
#include "platform/ui/option_button.h"
#include "platform/ui/spread.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/twips.h"
#include "platform/ui/vb_color.h"
#include "results/dlg_kekka_hikaku.h"
#include "results/frm_kekka.h"
#include "results/frm_kekka_seinou.h"
#include "results/uctrl_kekka_ouryoku.h"
#include "results/uctrl_kekka_seinou.h"
#include "shell/pages.h"
#include "tests/core/member_design_fixture.h"
#include "tests/platform/qt_test_util.h"

namespace {

using NoValueMath::Has;

// Colours are compared as VB values with red in the lowest byte and blue in the highest, so 255 is
// pure red and 0xFF0000 is pure blue, the reverse of the usual RGB order.
constexpr uint32_t kRed = 255;
constexpr uint32_t kBlue = 0xFF0000;
constexpr uint32_t kBlack = 0;
// The trailing spaces are part of the cell text and are compared exactly. Some cells expect a bare
// dash or a dash with one space instead, so those literals are written out where they are used.
const QString kNone = QString::fromUtf8("－   ");

// The number indexes the table directly from 0 with no range check, so callers must pass a valid
// bar number.
QString BarName(int no) { return QString::fromStdString(KikakuTekkin[static_cast<std::size_t>(no)].Name); }
uint32_t Fore(ui::Spread& g, int col, int row) { return ui::ToVbColor(g.ForeColor(col, row)); }

// Fixture that owns one page at a time and gives short names to its three grids. C, Trial, Chosen
// and Actions dereference the page, so Open or Show must have run since the last SetUp.
class LimitStatePageTest : public MemberDesignTest {
 protected:
  // Each case of a table starts from a fresh case object.
  void SetUp() override {
    // GoogleTest calls SetUp once per test, and the table loops call it again for each entry.
    // Dropping the page first makes the next Show build a new one, so no grid state passes from
    // one entry to the next.
    page.reset();
    nori.InitData();
    MemberDesignTest::SetUp();
    CurSyousaType = 0;
  }
  // Gives the horizontal direction its own section. The sizes agree with each other: effective
  // depth 285 plus cover 65 makes the height of 350. Call it before the designs run, since they
  // work from these values.
  void SeparateSections() {
    CDataNoriwaku& w = nori.DataNoriwaku();
    w.senDanmen = 1;
    w.bx = 400;
    w.hx = 350;
    w.dx = 285;
    w.l1x = 260;
    w.Sinkaburix = 65;
  }
  // Use this when the inputs have changed. It overwrites the designed lines, so a test that
  // damages or edits results calls Show afterwards instead.
  UCtrlKekkaSeinou& Open() {
    RunBothDesigns();
    return Show();
  }
  // Builds the page on first use and later only refills it, so a second call within a test keeps
  // the same widgets and shows whatever the case data holds at that moment.
  UCtrlKekkaSeinou& Show() {
    if (!page) page = std::make_unique<frmKekkaSeinou>();
    page->SetData(nori.DataKekka(), nori.DataNoriwaku(), nori.DataStarrap(), nori.DataMmtSdr(),
                  nori.DataSeinouKeisuu(), nori.DataKyodo());
    return *page->UCtrlKekkaSeinou1;
  }
  UCtrlKekkaSeinou& C() { return *page->UCtrlKekkaSeinou1; }
  ui::Spread& Trial() { return *C().ssKekka; }
  ui::Spread& Chosen() { return *C().ssSenKekka; }
  ui::Spread& Actions() { return *C().ssMomentSendan; }
  // The index is set before the click handler is called, so the handler sees the new tab. Tab 2 is
  // the horizontal direction.
  void ShowTab(int tab) {
    C().TabKekka2->SetSelectedIndex(tab);
    C().TabKekka2_Click();
  }

  ui::MessageRecorder messages;
  ui::ModalRecorder modals;
  std::unique_ptr<frmKekkaSeinou> page;
};

TEST_F(LimitStatePageTest, HeadersSpanTheirGroups) {
  Open();
  // Header rows are addressed by constants counted from kSpreadHeader. The same constant used as a
  // column number reaches the row headers, as in the action grid checks below.
  const int top = ui::kSpreadHeader, mid = top + 1, low = top + 2;
  struct Head {
    int col, row;
    const char* text;
    ui::CellRange span;
  };
  // Each span reads first column, first row, last column, last row. For example {4, top, 6, top}
  // joins columns 4 to 6 in the top header row only, while {1, top, 1, low} joins all three rows
  // of column 1.
  const Head heads[] = {
      {1, top, "対象※", {1, top, 1, low}},
      {2, top, "主鉄筋", {2, top, 3, top}},
      {3, mid, "本数\n(片側)", {3, mid, 3, low}},
      {4, top, "スターラップ", {4, top, 6, top}},
      {6, mid, "間隔\n(mm)", {6, mid, 6, low}},
      {7, top, "終局限界状態", {7, top, 10, top}},
      {7, mid, "曲げモーメント", {7, mid, 8, mid}},
      {9, mid, "せん断力", {9, mid, 10, mid}},
      {9, low, "斜め圧縮\n破壊", {9, low, 9, low}},
      {11, top, "使用限界状態", {11, top, 12, top}},
      {11, mid, " 曲げ \nひび割れ", {11, mid, 11, low}},
      {12, mid, "せん断\nひび割れ", {12, mid, 12, low}},
      {13, top, "総合\n判定", {13, top, 13, low}},
  };
  for (const auto& h : heads) {
    EXPECT_EQ(Trial().GetText(h.col, h.row), QString::fromUtf8(h.text)) << h.col << "," << h.row;
    EXPECT_EQ(Trial().SpanOf(h.col, h.row), h.span) << h.col << "," << h.row;
  }
  EXPECT_EQ(Chosen().GetText(1, top), "対象");
  EXPECT_EQ(Chosen().GetText(11, mid), "曲げ\nひび割れ");
  EXPECT_EQ(Actions().GetText(1, top), "設計曲げモーメント Md");
  EXPECT_EQ(Actions().GetText(2, top), "設計せん断力 Vd");
  EXPECT_EQ(Actions().GetText(top, 1), "終局限界");
  EXPECT_EQ(Actions().GetText(top, 2), "使用限界");
  // Only the bar and the count react; the stirrup is shown, locked.
  for (int col = 1; col <= 13; ++col) {
    // The trial grid leaves column 1 open for its choose button, while the chosen grid has nothing
    // to choose and opens only columns 2 and 3.
    EXPECT_EQ(Trial().Locked(col, 1), !(col == 1 || col == 2 || col == 3)) << col;
    EXPECT_EQ(Chosen().Locked(col, 1), !(col == 2 || col == 3)) << col;
  }
  EXPECT_FALSE(C().findChild<QWidget*>("LabelGreen")->isVisibleTo(page.get()));
  EXPECT_TRUE(C().CmdSyousa->isVisibleTo(page.get()));
  EXPECT_EQ(C().CmdSyousa->text(), "許容応力度法　計算結果");
  EXPECT_EQ(page->windowTitle(), "計算結果");
}

// One row from a hand-made line, by case kind and stirrups.
TEST_F(LimitStatePageTest, LineCellsFollowTheirChecks) {
  // Each entry lists only the cells its change is about; columns left out are not checked.
  struct Cell {
    int col;
    const char* text;
    uint32_t color;
  };
  struct Case {
    const char* what;
    int16_t caseNo;  // 3 frame only, 4 rock bolt, 5 anchor
    bool stirrups;
    std::function<void(CDataKekkaLineSeinou&)> change;
    std::vector<Cell> cells;
  };
  // Returns a new line on each call, so one entry's change cannot reach the next. Judgements are 1
  // for pass and 0 for fail, and the check values all differ, so a value written to the wrong
  // column is noticed.
  auto passing = [] {
    CDataKekkaLineSeinou l;
    l.Tekkin.TekkinNo = 2;
    l.Tekkin.Honsuu = 3;
    l.Tekkin.MaxHonsuu = 4;
    l.Starrap.TekkinNo = 0;
    l.Starrap.Honsuu = 2;
    l.Starrap.Kankaku = 150;
    l.p = 0.00845;
    l.pb75 = 0.02913;
    l.pb75Hantei = 1;
    l.GanmaiM = 0.82;
    l.GanmaiMHantei = 1;
    l.Vyd = 61.2;
    l.Vwcd = 300.5;
    l.VwcdHantei = 1;
    l.GanmaiV1 = 0.77;
    l.GanmaiV1Hantei = 1;
    l.GanmaiW = 0.5;
    l.GanmaiWHantei = 1;
    l.IsNeedHibiwareKentou = kTrue;
    l.GanmaiSigma = 0.4;
    l.GanmaiSigmaHantei = 1;
    l.CanHaiti = kTrue;
    return l;
  };
  auto none = [](CDataKekkaLineSeinou&) {};
  // Only the count is cleared. The judgements and values still say pass, so the blanks expected in
  // these entries come from the count itself and not from missing results.
  auto noBars = [](CDataKekkaLineSeinou& l) { l.Tekkin.Honsuu = 0; };
  const Case cases[] = {
      {"frame only, passing", 3, true, none,
       {{2, "D16", kBlack}, {3, "3", kBlack}, {4, "D10", kBlack}, {5, "2", kBlack}, {6, "150", kBlack},
        {7, "0.00845", kBlack}, {8, "0.82", kBlack}, {9, "61.20", kBlack}, {10, "0.77", kBlack},
        {11, "－   ", kBlack}, {12, "－   ", kBlack}, {13, "OK", kBlue}}},
      {"steel ratio fails", 3, true,
       [](CDataKekkaLineSeinou& l) {
         // A failed steel ratio stops the later checks from being shown: the ratio turns red, but
         // the bending cell becomes a black dash although its judgement is still 1.
         l.pb75Hantei = 0;
         l.CanHaiti = 0;
       },
       {{7, "0.00845", kRed}, {8, "－   ", kBlack}, {13, "OUT", kRed}}},
      {"bending fails", 4, true, [](CDataKekkaLineSeinou& l) { l.GanmaiMHantei = 0; }, {{8, "0.82", kRed}}},
      {"diagonal compression fails", 4, true, [](CDataKekkaLineSeinou& l) { l.VwcdHantei = 0; },
       {{9, "61.20", kRed}, {10, "－   ", kBlack}}},
      {"shear fails", 3, false, [](CDataKekkaLineSeinou& l) { l.GanmaiV1Hantei = 0; },
       {{9, "－   ", kBlack}, {10, "0.77", kRed}}},
      {"count above the most that fit", 3, true, [](CDataKekkaLineSeinou& l) { l.Tekkin.Honsuu = 5; },
       {{3, "5", kRed}}},
      {"frame only without stirrups", 3, false, none,
       {{4, "－", kBlack}, {5, "－ ", kBlack}, {6, "－", kBlack}, {9, "－   ", kBlack}}},
      {"frame only, no bars", 3, true, noBars,
       {{4, "－", kBlack}, {5, "－ ", kBlack}, {6, "－", kBlack}, {9, "", kBlack}, {13, "", kBlack}}},
      {"rock bolt, no bars", 4, true, noBars, {{4, "", kBlack}, {5, "", kBlack}, {6, "", kBlack}, {13, "", kBlack}}},
      {"rock bolt without stirrups, no bars", 4, false, noBars, {{4, "－", kBlack}, {5, "－ ", kBlack}}},
      {"anchor, stirrup stress checked", 5, true, none, {{11, "0.50", kBlack}, {12, "0.40", kBlack}}},
      {"anchor, crack and stirrup stress fail", 5, true,
       [](CDataKekkaLineSeinou& l) {
         l.GanmaiWHantei = 0;
         l.GanmaiSigmaHantei = 0;
         l.CanHaiti = 0;
       },
       {{11, "0.50", kRed}, {12, "0.40", kRed}, {13, "OUT", kRed}}},
      {"anchor, stirrup stress not needed", 5, true,
       [](CDataKekkaLineSeinou& l) { l.IsNeedHibiwareKentou = kFalse; }, {{12, "省略　", kBlack}}},
      {"anchor without stirrups, shear crack check needed", 5, false, none, {{12, "要検討 ", kRed}}},
      {"anchor without stirrups, not needed", 5, false,
       [](CDataKekkaLineSeinou& l) { l.IsNeedHibiwareKentou = kFalse; }, {{12, "省略　", kBlack}}},
      {"anchor, no bars", 5, true, noBars, {{12, "", kBlack}, {13, "", kBlack}}},
      {"judgements from a damaged document", 5, true,
       [](CDataKekkaLineSeinou& l) {
         // 7 is neither pass nor fail, so the bending value stays black rather than turning red.
         // The count without a value shows as an empty cell and leaves the verdict empty too.
         l.GanmaiMHantei = 7;
         l.CanHaiti = 3;
         l.Tekkin.Honsuu = kNoValueInt16;
       },
       {{3, "", kBlack}, {8, "0.82", kBlack}, {13, "", kBlack}}},
      {"an accepted-looking value other than -1", 3, true, [](CDataKekkaLineSeinou& l) { l.CanHaiti = 1; },
       {{13, "OUT", kRed}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The case number and stirrup flag are set after the reset, which starts the data afresh, and
    // before Open, because both the design and the page contents depend on them.
    SetUp();
    CurNoriNo = c.caseNo;
    nori.DataStarrap().IsStarrap = c.stirrups ? kTrue : kFalse;
    Open();
    CDataKekkaLineSeinou line = passing();
    c.change(line);
    // Overwrites the first trial row after Open has filled it, so the expected text depends on the
    // hand-made line alone and not on the design's results. Line index 0 lands in grid row 1.
    C().SetSpreadLine(Trial(), 0, line, 0);
    for (const auto& cell : c.cells) {
      EXPECT_EQ(Trial().GetText(cell.col, 1), QString::fromUtf8(cell.text)) << "column " << cell.col;
      EXPECT_EQ(Fore(Trial(), cell.col, 1), cell.color) << "column " << cell.col;
    }
  }
}

// What only the ground-anchor cases check, and the limits of row 13.
TEST_F(LimitStatePageTest, ServiceabilityAndLimitRows) {
  struct Case {
    const char* what;
    int16_t caseNo;
    bool stirrups;
    bool designed;
  };
  const Case cases[] = {
      {"frame only", 3, true, true}, {"rock bolt without stirrups", 4, false, true}, {"anchor", 5, true, true},
      {"frame only, no design yet", 3, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    CurNoriNo = c.caseNo;
    nori.DataStarrap().IsStarrap = c.stirrups ? kTrue : kFalse;
    // Clearing the actions before Open leaves the design without input, so the page has to show
    // its empty template instead of limits.
    if (!c.designed) nori.DataMmtSdr().InitData();
    Open();
    const bool anchor = c.caseNo == 5;
    const CDataSeinouKeisuu& k = nori.DataSeinouKeisuu();
    // The limits in row 13 are compared with the line at index 1, the one shown in row 2. Its
    // steel ratio limit is printed with five decimals and its shear limit with two.
    const CDataKekkaLineSeinou& first = Kekka().TateKekkaLineSeinou[1];
    if (c.designed) {
      EXPECT_EQ(Actions().GetText(1, 1), QString::number(k.TateMd[1], 'f', 2));
      EXPECT_EQ(Actions().GetText(2, 1), QString::number(k.TateVpd[1], 'f', 2));
      EXPECT_EQ(Trial().GetText(7, 13), "≦" + QString::number(first.pb75, 'f', 5));
      EXPECT_EQ(Trial().GetText(9, 13), c.stirrups ? "≦" + QString::number(first.Vwcd, 'f', 2) : kNone);
    } else {
      EXPECT_EQ(Actions().GetText(1, 1), "");
      EXPECT_EQ(Trial().GetText(7, 13), "－") << "the template while unset";
      EXPECT_EQ(Trial().GetText(9, 13), "－");
    }
    EXPECT_EQ(Trial().GetText(8, 13), "≦ 1.00");
    // Index 1 of the action arrays is the ultimate limit state and index 2 the serviceability one.
    // The second is printed for the anchor case only; the others show a dash.
    EXPECT_EQ(Actions().GetText(1, 2), anchor ? QString::number(k.TateMd[2], 'f', 2) : kNone);
    EXPECT_EQ(Actions().GetText(2, 2), anchor ? QString::number(k.TateVpd[2], 'f', 2) : kNone);
    EXPECT_EQ(Trial().GetText(11, 13), anchor ? QString("≦ 1.00") : kNone);
    EXPECT_EQ(Trial().GetText(12, 13), anchor ? QString("≦ 1.00") : kNone);
    if (!anchor) {
      for (int row = 1; row <= 12; ++row) {
        EXPECT_EQ(Trial().GetText(11, row), kNone) << row;
        EXPECT_EQ(Trial().GetText(12, row), kNone) << row;
      }
    }
  }
}

// Separate sections: the horizontal tab shows the horizontal actions, and a
// horizontal trial line edited is checked with them.
TEST_F(LimitStatePageTest, HorizontalTabShowsAndUsesTheHorizontalActions) {
  CurNoriNo = 4;
  SeparateSections();
  // Changes one vertical moment so that the two directions get different actions. The ASSERT_NE
  // below confirms it, since with equal actions a mix-up of directions would pass unnoticed.
  nori.DataMmtSdr().TateMmax = 25;
  Open();
  ShowTab(2);
  const CDataSeinouKeisuu& k = nori.DataSeinouKeisuu();
  ASSERT_NE(k.YokoMd[1], k.TateMd[1]);
  EXPECT_EQ(Actions().GetText(1, 1), QString::number(k.YokoMd[1], 'f', 2));
  EXPECT_EQ(C().LabelDanmen->Caption(), "枠断面  B400 × H350 mm");
  // These are copies taken before the edit. The page writes into the case's own lines, so a
  // reference would change along with them.
  const auto designed = Kekka().YokoKekkaLineSeinou;
  const auto tate = Kekka().TateKekkaLineSeinou;
  Trial().SetText(3, 3, "3");
  C().ssKekka_Change(3, 3);
  CDataKekkaLineSeinou expected = designed[2];
  expected.Tekkin.Honsuu = 3;
  // Clears the old check results while keeping bar and count, then the same calculation the page
  // should use is run. The first argument of RecalcKekkaLineSeinou is true for horizontal and
  // false for vertical.
  expected.InitData2();
  CDataKekka::RecalcKekkaLineSeinou(true, expected, nori.DataNoriwaku(), k, nori.DataStarrap());
  EXPECT_EQ(Kekka().YokoKekkaLineSeinou[2], expected);
  EXPECT_EQ(Kekka().TateKekkaLineSeinou, tate) << "vertical lines untouched";
  EXPECT_EQ(Trial().GetText(8, 3), QString::number(expected.GanmaiM, 'f', 2));
}

// A trial edit recomputes from a reset line: a count of 0 or a bar that
// does not fit leaves no checks of the previous bars behind.
TEST_F(LimitStatePageTest, TrialEditsRecomputeFromAResetLine) {
  Open();
  ModifyFlag = 0;
  // A reference to the live line, so each handler call below is visible through it. Index 2 is
  // grid row 3.
  CDataKekkaLineSeinou& line = Kekka().TateKekkaLineSeinou[2];
  ASSERT_GT(line.Tekkin.Honsuu, 0);
  ASSERT_TRUE(Has(line.GanmaiM));

  Trial().SetText(3, 3, "0");
  C().ssKekka_Change(3, 3);
  EXPECT_EQ(line.Tekkin.Honsuu, 0);
  EXPECT_FALSE(Has(line.GanmaiM));
  EXPECT_EQ(line.CanHaiti, kFalse);
  EXPECT_EQ(Trial().GetText(8, 3), "");
  EXPECT_EQ(Trial().GetText(13, 3), "");

  // D51 does not fit 300 wide: no bars, and the count cell says so.
  Trial().SetText(3, 3, "3");
  C().ssKekka_Change(3, 3);
  ASSERT_TRUE(Has(line.GanmaiM));
  // 11 is the last bar in the table. The count cell still holds 3 at this point, so the 0 expected
  // afterwards comes from the fit check and not from what was typed.
  Trial().SetComboIndex(2, 3, 11);
  C().ssKekka_Change(2, 3);
  EXPECT_EQ(line.Tekkin.TekkinNo, 11);
  EXPECT_EQ(line.Tekkin.Honsuu, 0);
  EXPECT_FALSE(Has(line.GanmaiM));
  EXPECT_EQ(Trial().GetText(3, 3), "0");
  EXPECT_EQ(ModifyFlag, 0) << "trial lines are not stored";

  // Letters and other columns store nothing wrong.
  Trial().SetText(3, 4, "x");
  C().ssKekka_Change(3, 4);
  C().ssKekka_Change(7, 4);
  // Row 40 lies far beyond the 13 rows of the grid and column 7 above is a result column; the
  // handler must accept both without showing a message.
  C().ssKekka_Change(3, 40);
  EXPECT_TRUE(messages.Shown().empty());
}

// A bar change also reads the count cell, so a bad count waiting there must not be stored. The
// line then keeps its previous count of 3, while the new bar is still taken. With an anchor, 1
// falls back to 3 but 2 is accepted; frame only accepts 1 as well.
TEST_F(LimitStatePageTest, ChosenGridEditsKeepTheFewestBars) {
  struct Case {
    const char* what;
    int16_t caseNo;
    const char* count;  // in column 3 while the bar changes
    int16_t kept;       // the count afterwards
  };
  const Case cases[] = {
      {"frame only, count 0", 3, "0", 3},
      {"frame only, count 1", 3, "1", 1},
      {"anchor, count 1", 5, "1", 3},
      {"anchor, count 2", 5, "2", 2},
      {"rock bolt, count 1", 4, "1", 3},
      {"count 100", 3, "100", 3},
      {"letters", 3, "ab", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    CurNoriNo = c.caseNo;
    Open();
    // Choosing row 2 gives the chosen line bar number 1, so the later switch to 2 is a real
    // change. The count is then set to 3 in the data, and Show brings it into the grid.
    Trial().onButtonClicked(1, 2, 0);
    CDataKekkaLineSeinou& line = Kekka().TateInsKekkaLineSeinou;
    line.Tekkin.Honsuu = 3;
    Show();
    // Choosing a line sets the flag as well, so it is cleared here to tie the -1 below to the edit
    // of the chosen grid.
    ModifyFlag = 0;
    Chosen().SetComboIndex(2, 1, 2);
    Chosen().SetValue(3, 1, c.count);
    C().ssSenKekka_Change(2, 1);
    EXPECT_EQ(line.Tekkin.TekkinNo, 2) << "the bar change stays";
    EXPECT_EQ(line.Tekkin.Honsuu, c.kept);
    EXPECT_EQ(Chosen().GetText(3, 1), QString::number(c.kept));
    EXPECT_EQ(ModifyFlag, -1);
    CDataKekkaLineSeinou expected = line;
    expected.InitData2();
    CDataKekka::RecalcKekkaLineSeinou(false, expected, nori.DataNoriwaku(), nori.DataSeinouKeisuu(),
                                      nori.DataStarrap());
    // The whole line is compared with a fresh vertical calculation from the kept bar and count, so
    // results left over from the previous bar would show up.
    EXPECT_EQ(line, expected);
    // A combined case's count cell takes 2 to 99 only.
    EXPECT_EQ(Chosen().GetCellType(3, 1).minimum, c.caseNo == 3 ? 0 : 2);
    EXPECT_EQ(Chosen().GetCellType(3, 1).maximum, 99);
    EXPECT_TRUE(messages.Shown().empty());
  }
}

TEST_F(LimitStatePageTest, ChoosingResetAndTheDocumentCopy) {
  CurNoriNo = 4;
  SeparateSections();
  Open();
  ModifyFlag = 0;
  ShowTab(2);
  // Column 1 is the choose button. Row 4 holds bar number 3, and on the horizontal tab the choice
  // goes to the horizontal chosen line, which the chosen grid shows in its row 2.
  Trial().onButtonClicked(1, 4, 0);
  // The line chosen stays the grid's current one.
  EXPECT_EQ(Trial().ActiveCol(), 1);
  EXPECT_EQ(Trial().ActiveRow(), 4);
  EXPECT_EQ(Kekka().YokoInsKekkaLineSeinou.Tekkin.TekkinNo, 3);
  EXPECT_EQ(Kekka().YokoInsKekkaLineSeinou.Tekkin.Honsuu, Kekka().YokoKekkaLineSeinou[3].Tekkin.Honsuu);
  EXPECT_EQ(Kekka().YokoInsKekkaLineSeinou.GanmaiM, Kekka().YokoKekkaLineSeinou[3].GanmaiM);
  const CDataKekkaLineSeinou chosen = Kekka().YokoInsKekkaLineSeinou;
  EXPECT_EQ(Chosen().GetText(2, 2), BarName(3));
  EXPECT_EQ(ModifyFlag, -1);

  const auto designed = Kekka().YokoKekkaLineSeinou;
  Trial().SetText(3, 2, "9");
  C().ssKekka_Change(3, 2);
  // Confirms that the edit really changed the line, so the equality after the reset click shows
  // that the lines were restored.
  ASSERT_NE(Kekka().YokoKekkaLineSeinou[1], designed[1]);
  C().CommandCalc->click();
  EXPECT_EQ(Kekka().YokoKekkaLineSeinou, designed);
  EXPECT_EQ(Kekka().YokoInsKekkaLineSeinou, chosen) << "the choice is kept";
  EXPECT_EQ(CalcDirtyFlags[4][kDirtyKekkaSeinou], 0);

  CDataKekka copy;
  page->GetData(copy);
  EXPECT_EQ(copy.YokoInsKekkaLineSeinou, Kekka().YokoInsKekkaLineSeinou);
  // Here the target is the very object the page was filled from, so copying it onto itself must
  // not lose the choice.
  page->GetData(Kekka());
  EXPECT_EQ(Kekka().YokoInsKekkaLineSeinou, chosen);
}

TEST_F(LimitStatePageTest, ExplanationOpensOnceOverTheMainWindow) {
  QWidget mainFrame;
  mainFrame.setObjectName("MainFrame");
  ui::RegisterForm(&mainFrame);
  // Asking for the window id forces a native window to be created. Without it windowHandle() would
  // be null, and a dialog with no owner would compare equal to it.
  mainFrame.winId();
  Open();
  QWindow* owner = nullptr;
  // The callback runs while the dialog is open, which is the only time its transient parent can be
  // read. It must also close the dialog so that the click can return.
  modals.Answer([&](QDialog& d) {
    owner = d.windowHandle() ? d.windowHandle()->transientParent() : nullptr;
    d.accept();
  });
  C().CmdKaisetu->Click();
  ASSERT_EQ(modals.shown.size(), 1u);
  EXPECT_EQ(modals.shown[0].name, "DlgKaisetuKekka");
  EXPECT_EQ(owner, mainFrame.windowHandle());
}

// Damaged documents: bars outside the table, counts of -32768, judgements
// out of range; the page opens, edits and stays quiet.
TEST_F(LimitStatePageTest, DamagedChosenLinesOpenQuietly) {
  // One number below the table, one just past its last index of 11, and the marker for no value.
  for (int16_t no : {int16_t{-3}, int16_t{12}, kNoValueInt16}) {
    SetUp();
    CurNoriNo = 5;
    // The designs run before the damage is written and Show comes after it, so the page loads the
    // damaged line as if it came from a document.
    RunBothDesigns();
    CDataKekkaLineSeinou& chosen = Kekka().TateInsKekkaLineSeinou;
    chosen.Tekkin.TekkinNo = no;
    chosen.Tekkin.Honsuu = kNoValueInt16;
    chosen.pb75Hantei = 9;
    chosen.CanHaiti = -5;
    Show();
    EXPECT_EQ(Chosen().GetText(2, 1), "");
    EXPECT_EQ(Chosen().GetText(13, 1), "");
    Chosen().SetValue(3, 1, "4");
    C().ssSenKekka_Change(3, 1);
    // Once the count edit has been handled, an out-of-range bar number has been replaced by the
    // no-value marker instead of being kept.
    EXPECT_EQ(chosen.Tekkin.TekkinNo, kNoValueInt16);
    Trial().onButtonClicked(1, 1, 0);
    EXPECT_TRUE(messages.Shown().empty());
  }
}

TEST_F(LimitStatePageTest, RegisteredUnderItsFormName) {
  shell::RegisterPage<frmKekkaSeinou>();
  EXPECT_NE(shell::PageOf<shell::IfrmKekkaSeinou>(), nullptr);
  // Registration reaches beyond this fixture, so the page is unloaded and its entry overwritten
  // with a null before the test ends.
  shell::UnloadPage("frmKekkaSeinou");
  shell::RegisterPage("frmKekkaSeinou", nullptr);
}

// ---- The comparison windows ----

class ComparisonTest : public LimitStatePageTest {
 protected:
  std::unique_ptr<frmKekka> ouryoku;
  UCtrlKekkaOuryoku& OpenOuryoku() {
    // SetUp leaves this at 0, so it has to be set after SetUp and before the page is built.
    CurSyousaType = 1;
    RunBothDesigns();
    ouryoku = std::make_unique<frmKekka>();
    ouryoku->SetData(nori.DataKekka(), nori.DataNoriwaku(), nori.DataStarrap(), nori.DataMmtSdr(),
                     nori.DataSeinouKeisuu(), nori.DataKyodo());
    return *ouryoku->UCtrlKekkaOuryoku1;
  }
};

TEST_F(ComparisonTest, LimitStateWindowFromTheAllowableStressPage) {
  CurNoriNo = 4;
  SeparateSections();
  UCtrlKekkaOuryoku& page1 = OpenOuryoku();
  EXPECT_EQ(page1.CmdSyousa->text(), "限界状態設計法　計算結果");
  ASSERT_TRUE(page1.CmdSyousa->isVisibleTo(ouryoku.get()));
  // Earlier limit-state work: a trial edit and a chosen line.
  CDataKekka& k = Kekka();
  const auto designed = k.TateKekkaLineSeinou;
  // Leaves traces of earlier work: a count of 9 that the dialog must replace with the designed
  // lines, and a chosen line that it must keep.
  k.TateKekkaLineSeinou[2].Tekkin.Honsuu = 9;
  k.TateInsKekkaLineSeinou.Copy(designed[4]);
  const CDataKekkaLineSeinou chosenBefore = k.TateInsKekkaLineSeinou;
  const QString pageCell = page1.ssKekka->GetText(5, 3);
  ModifyFlag = 0;
  InsKekkaDirtyFlag = 0;

  bool checked = false;
  CDataKekkaLineSeinou chosenInside;
  modals.Answer([&](QDialog& d) {
    // Casting to a reference throws std::bad_cast if another dialog class was opened, instead of
    // giving a null pointer.
    auto& dlg = dynamic_cast<DlgKekkaHikakuSeinou&>(d);
    EXPECT_EQ(dlg.windowTitle(), "性能照査の計算結果");
    EXPECT_EQ(dlg.OKButton->text(), "閉じる");
    UCtrlKekkaSeinou& c = *dlg.UCtrlKekkaSeinou1;
    EXPECT_EQ(c.parentWidget(), static_cast<QWidget*>(dlg.Frame1));
    EXPECT_FALSE(c.IsCmdSyousa);
    EXPECT_FALSE(c.CmdSyousa->isVisibleTo(&dlg));
    EXPECT_FALSE(c.ChkTekkinEvenNum->isEnabled());
    EXPECT_EQ(k.TateKekkaLineSeinou, designed) << "fresh trial lines";
    EXPECT_EQ(c.ssKekka->GetText(3, 3), QString::number(designed[2].Tekkin.Honsuu));
    EXPECT_EQ(k.TateInsKekkaLineSeinou, chosenBefore) << "the choice is kept";
    // A target chosen inside is the case's.
    c.ssKekka->onButtonClicked(1, 6, 0);
    chosenInside = k.TateInsKekkaLineSeinou;
    EXPECT_EQ(chosenInside.Tekkin.TekkinNo, 5);
    // Its reset works with every object of the case.
    c.CommandCalc->click();
    checked = true;
    dlg.OKButton->click();
  });
  page1.CmdSyousa->click();
  ASSERT_TRUE(checked);
  ASSERT_EQ(modals.shown.size(), 1u);
  EXPECT_EQ(modals.shown[0].name, "DlgKekkaHikakuSeinou");
  EXPECT_EQ(k.TateInsKekkaLineSeinou, chosenInside);
  EXPECT_EQ(ModifyFlag, -1);
  EXPECT_EQ(page1.ssKekka->GetText(5, 3), pageCell) << "the page is unchanged";
  EXPECT_TRUE(page1.CmdSyousa->isVisibleTo(ouryoku.get()));
}

TEST_F(ComparisonTest, AllowableStressWindowFromTheLimitStatePage) {
  Open();
  CDataKekka& k = Kekka();
  CurSyousaType = 0;
  const QString pageCell = Trial().GetText(8, 3);
  // A failed ASSERT inside the callback leaves only the callback, so this flag stays false and the
  // ASSERT_TRUE after the click stops the test.
  bool checked = false;
  CDataKekkaLine freshLine;
  modals.Answer([&](QDialog& d) {
    auto& dlg = dynamic_cast<DlgKekkaHikaku&>(d);
    EXPECT_EQ(dlg.windowTitle(), "応力度照査の計算結果");
    UCtrlKekkaOuryoku& c = *dlg.UCtrlKekkaOuryoku1;
    EXPECT_FALSE(c.CmdSyousa->isVisibleTo(&dlg));
    ASSERT_TRUE(Has(k.TateKekkaLine[2].Hippari)) << "the allowable-stress design ran";
    // Saved before the edit, this copy serves three times: the edit must differ from it, the reset
    // must restore it, and the line chosen from row 3 must equal it after closing.
    freshLine = k.TateKekkaLine[2];
    // An edit, then "初期計算値に戻す" recomputes the allowable-stress lines.
    c.ssKekka->SetText(3, 3, "9");
    c.ssKekka_Change(3, 3);
    ASSERT_NE(k.TateKekkaLine[2], freshLine);
    c.CommandCalc->click();
    EXPECT_EQ(k.TateKekkaLine[2], freshLine);
    c.ssKekka->onButtonClicked(1, 3, 0);
    checked = true;
    d.accept();
  });
  C().CmdSyousa->click();
  ASSERT_TRUE(checked);
  EXPECT_EQ(k.TateInsKekkaLine, freshLine);
  EXPECT_EQ(Trial().GetText(8, 3), pageCell);
}

// The comparison windows with the program's font, on a case of one section
// and of separate sections (tabs above the grids): each opens no larger
// than the main window at its default size, which fits a 1366 x 768 screen
// with its title bar.
TEST_F(ComparisonTest, BothWindowsFitWhereTheMainWindowFits) {
  // The font applies to the whole application and is set before any window is built, so the size
  // hints below are measured with it.
  QApplication::setFont(ui::DesignFont(ui::kUIGothicFace, 10));
  const QSize room(ui::TwipsToPixels(MainWidth), ui::TwipsToPixels(MainHeight));
  for (const bool separate : {false, true}) {
    SetUp();
    CurNoriNo = 4;
    if (separate) SeparateSections();
    OpenOuryoku();
    // Both dialogs are locals with the page as parent. They go out of scope before the next
    // OpenOuryoku replaces that page; otherwise the parent would delete objects that live on the
    // stack.
    DlgKekkaHikaku allowable(ouryoku.get());
    DlgKekkaHikakuSeinou limit(ouryoku.get());
    for (DlgKekkaHikakuBase* dlg :
         {static_cast<DlgKekkaHikakuBase*>(&allowable), static_cast<DlgKekkaHikakuBase*>(&limit)}) {
      // The dialogs are filled and shown directly, not through the page's button, so no modal loop
      // runs and the sizes can be read here.
      dlg->Fill(Kekka(), nori.DataNoriwaku(), nori.DataStarrap(), nori.DataMmtSdr(), nori.DataSeinouKeisuu(),
                nori.DataKyodo());
      dlg->show();
      // Lets pending layout and resize events run, so that the sizes read below are the settled
      // ones.
      QApplication::processEvents();
      const std::string what = dlg->objectName().toStdString() + (separate ? " separate" : "");
      // The minimum hint shows whether the contents could fit at all, and the actual size whether
      // the window opens that small; both must stay within the room.
      EXPECT_LE(dlg->minimumSizeHint().width(), room.width()) << what;
      EXPECT_LE(dlg->minimumSizeHint().height(), room.height()) << what;
      EXPECT_LE(dlg->width(), room.width()) << what;
      EXPECT_LE(dlg->height(), room.height()) << what;
      dlg->hide();
    }
  }
  QApplication::setFont(QFont());
}

}  // namespace

/*
 * Drives the result page the way a user would and compares its cells, colours and flags with the
 * result data behind them. A test first shapes the fixture's case, then opens the page, because
 * the designs and the layout follow from that input. The trial grid holds one line per bar size
 * for the direction in view, and the chosen grid has row 1 for the vertical frame and row 2 for
 * the horizontal one. A cell edit takes two steps: put the text or combo index into the grid, then
 * call the page's change handler. ModifyFlag, InsKekkaDirtyFlag and the calculation flags are
 * global, so a test that checks ModifyFlag clears it just before the step it measures.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>
#include <cstddef>

#include "core/data/data_kekka.h"
#include "core/reference/reference_tables.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/twips.h"
#include "platform/ui/vb_color.h"
#include "shell/pages.h"
#include "tests/results/result_page_fixture.h"

namespace {

using NoValueMath::Has;

// Colours are Visual Basic numbers with red in the lowest byte, so 255 is pure red and 0x8000 is a
// half-bright green.
constexpr uint32_t kRed = 255;
constexpr uint32_t kGreen = 0x8000;
constexpr uint32_t kBlack = 0;

// The number is a zero-based index into the bar table and is not range-checked here, so a no-value
// marker must not be passed in. Grid rows count from 1, which is why row 3 of the trial grid is
// compared with BarName(2).
QString BarName(int no) { return QString::fromStdString(KikakuTekkin[static_cast<std::size_t>(no)].Name); }

// The direction in view depends on the case number, on whether the sections are separate and, when
// they are, on the selected tab. With separate sections tab 1 reads the vertical moment 25.00 and
// tab 2 the horizontal 10.00. The single section reads 20.00 although TateMmax is 25 there too, so
// a page that took TateMmax without separate sections would fail.
TEST_F(ResultPageTest, ViewFollowsTheCaseTheSectionsAndTheTab) {
  struct Case {
    const char* what;
    int16_t caseNo;
    bool separate;
    int tab;  // of the separate-sections strip
    const char* strip;
    QString captions;
    bool yoko;
    const char* danmen;
    const char* moment;  // row 13, column 11
    // These are rows of the chosen grid. Case 0 has no vertical frame and hides row 1, a single
    // section hides row 2, and separate sections show both.
    bool row1Hidden, row2Hidden;
    const char* label1;
    const char* label2;
  };
  const Case cases[] = {
      {"case 0", 0, false, 1, "TabKekka3", "横枠", true, "枠断面  B300 × H300 mm", "10.00 ", true, false, "", "横"},
      {"one section", 3, false, 1, "TabKekka1", "縦・横枠", false, "枠断面  B300 × H300 mm", "20.00 ", false, true,
       "", ""},
      {"separate, vertical tab", 4, true, 1, "TabKekka2", "縦枠,横枠", false, "枠断面  B300 × H300 mm", "25.00 ", false,
       false, "縦", "横"},
      {"separate, horizontal tab", 4, true, 2, "TabKekka2", "縦枠,横枠", true, "枠断面  B400 × H350 mm", "10.00 ",
       false, false, "縦", "横"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // GoogleTest runs SetUp once per test, so the loop calls it again to give each case a fresh
    // fixture. The page is dropped as well, so that Open() builds it from the new case number and
    // sections.
    SetUp();
    page.reset();
    CurNoriNo = c.caseNo;
    nori.DataMmtSdr().TateMmax = 25;  // the vertical moment of separate sections
    if (c.separate) SeparateSections();
    Open();
    // The tab is set even when this strip is hidden. Case 0 selects tab 1, the vertical one, and
    // must still show the horizontal frame.
    C().TabKekka2->SetSelectedIndex(c.tab);
    C().TabKekka2_Click();

    for (ui::TabStrip* strip : {C().TabKekka1, C().TabKekka2, C().TabKekka3}) {
      // isVisibleTo asks whether the strip would show if the page did, so the answer does not
      // depend on the page's own window being on screen.
      EXPECT_EQ(strip->isVisibleTo(page.get()), strip->objectName() == c.strip) << strip->objectName().toStdString();
    }
    auto* strip = page->findChild<ui::TabStrip*>(c.strip);
    QStringList captions;
    // Tabs count from 1, as SetSelectedIndex does above.
    for (int i = 1; i <= strip->TabCount(); ++i) captions << strip->Caption(i);
    EXPECT_EQ(captions.join(","), c.captions);
    EXPECT_EQ(C().IsYokoView(), c.yoko);
    EXPECT_EQ(C().LabelDanmen->Caption(), c.danmen);
    EXPECT_EQ(Trial().GetText(11, 13), c.moment);
    EXPECT_EQ(Chosen().RowHidden(1), c.row1Hidden);
    EXPECT_EQ(Chosen().RowHidden(2), c.row2Hidden);
    EXPECT_EQ(Chosen().GetText(1, 1), c.label1);
    EXPECT_EQ(Chosen().GetText(1, 2), c.label2);
    // The trial grid shows the lines of the direction in view.
    const auto& lines = c.yoko ? Kekka().YokoKekkaLine : Kekka().TateKekkaLine;
    // Element i of the lines is grid row i + 1, so lines[2] is compared with row 3.
    EXPECT_EQ(Trial().GetText(3, 3), QString::number(lines[2].TekkinHonsuu));
    EXPECT_EQ(Trial().GetText(2, 3), BarName(2));
  }
}

TEST_F(ResultPageTest, HeadersAndTemplateRows) {
  Open();
  // The spread has two header rows. Group titles sit in the upper one and span their columns, and
  // the title of a single column such as the spacing sits in the lower one.
  const int top = ui::kSpreadHeader, low = ui::kSpreadHeader + 1;
  EXPECT_EQ(Trial().GetText(1, top), "対象※");
  EXPECT_EQ(Chosen().GetText(1, top), "対象");
  EXPECT_EQ(Trial().GetText(3, top), "本数\n(片側)");
  EXPECT_EQ(Trial().GetText(5, top), "応力度 (N/mm2)");
  EXPECT_EQ(Trial().SpanOf(5, top), ui::CellRange(5, top, 8, top));
  EXPECT_EQ(Trial().GetText(9, top), "スターラップ");
  EXPECT_EQ(Trial().SpanOf(9, top), ui::CellRange(9, top, 12, top));
  EXPECT_EQ(Trial().GetText(11, low), "間隔(mm)※");
  EXPECT_EQ(Trial().GetText(1, 13), "必要鉄筋量");
  EXPECT_EQ(Trial().GetText(1, 14), "許容応力度");
  EXPECT_EQ(Trial().GetText(9, 13), "Mmax(kN･m)");
  EXPECT_EQ(Trial().GetText(9, 14), "Smax (kN)");
  EXPECT_EQ(Trial().GetText(4, 14), "－");
  // Only the bars, counts and stirrups react.
  for (int col = 1; col <= 12; ++col) {
    // Column 1 holds the button that picks the print target, so it must stay unlocked along with
    // the input cells. Columns 4 to 8, 11 and 12 hold computed values and must stay locked.
    const bool edits = col == 1 || col == 2 || col == 3 || col == 9 || col == 10;
    EXPECT_EQ(Trial().Locked(col, 1), !edits) << col;
  }
}

// Each stress column has its own number format, and the trailing spaces are part of the cell text:
// 180 becomes "180" with two spaces, 6 becomes "6.0" with one. The 40.00 in column 11 is the
// largest shear force of the fixture, which the strengths set here do not touch.
TEST_F(ResultPageTest, AllowableStressRowTexts) {
  // The reference writes straight into the case, and it has to do so before Open() fills the row.
  CDataKyodo& a = nori.DataKyodo();
  a.Hippari = 180;
  a.Assyuku = 6;
  a.Sendan = 0.36;
  a.futyaku = 1.2;
  Open();
  EXPECT_EQ(Trial().GetText(5, 14), "180  ");
  EXPECT_EQ(Trial().GetText(6, 14), "6.0 ");
  EXPECT_EQ(Trial().GetText(7, 14), "0.36 ");
  EXPECT_EQ(Trial().GetText(8, 14), "1.2 ");
  EXPECT_EQ(Trial().GetText(11, 14), "40.00 ");
}

// One row from a line: texts and judgement colours (allowable stresses of
// the fixture: 180, 8, 0.39, 1.6; smallest spacing 100).
TEST_F(ResultPageTest, LineRowsShowTheirJudgements) {
  struct Cell {
    // A case lists just the columns it is about; the others go unchecked.
    int col;
    const char* text;
    uint32_t color;
  };
  struct Case {
    const char* what;
    // -1 is true and 0 is false, as in Visual Basic.
    int16_t isStarrap;
    CDataKekkaLine line;
    std::vector<Cell> cells;
  };
  // Builds a line by hand, so the judgements are tested apart from the design calculation. The
  // area stays 595.8 whatever the count is, and the five-bar case leaves column 4 out for that
  // reason.
  auto line = [](int16_t honsuu, int16_t maxHonsuu, double s, double c, double t, double o, double kankaku,
                 double pure) {
    CDataKekkaLine l;
    l.TekkinNo = 2;
    l.TekkinHonsuu = honsuu;
    l.MaxHonsuu = maxHonsuu;
    l.TekkinRyo = 595.8;
    l.Hippari = s;
    l.Assyuku = c;
    l.Sendan = t;
    l.futyaku = o;
    l.Kankaku = kankaku;
    l.KankakuPure = pure;
    // Stirrup number and legs are filled in only together with a spacing; otherwise they keep the
    // values of a new line.
    if (Has(pure)) {
      l.StarrapNo = 0;
      l.StarrapHonsuu = 2;
    }
    return l;
  };
  // The shear stress 0.653 exceeds the allowable 0.39, and its colour depends on the stirrups. It
  // is green when stirrups are in use and both spacings reach 100, as with 175 and 186, and red
  // otherwise. Each spacing is judged by itself: with 100 and 90 the first stays black, because
  // equal to the smallest is enough, while the second turns red. Without stirrups the four cells
  // show dashes and the shear stress is red.
  const Case cases[] = {
      {"all within", -1, line(3, 4, 164.4, 7.12, 0.3, 0.66, kNoValue, kNoValue),
       {{2, "D16", kBlack}, {3, "3", kBlack}, {4, "595.8", kBlack}, {5, "164.4", kBlack}, {6, "7.12", kBlack},
        {7, "0.300", kBlack}, {8, "0.66", kBlack}, {11, "", kBlack}, {12, "", kBlack}}},
      {"count above the most that fit, stresses above allowable", -1, line(5, 4, 190, 8.5, 0.4, 1.7, kNoValue, kNoValue),
       {{3, "5", kRed}, {5, "190.0", kRed}, {6, "8.50", kRed}, {7, "0.400", kRed}, {8, "1.70", kRed}}},
      {"no stirrups", 0, line(3, 4, 164.4, 7.12, 0.653, 0.66, 175, 186),
       {{9, " － ", kBlack}, {10, " － ", kBlack}, {11, " － ", kBlack}, {12, " － ", kBlack}, {7, "0.653", kRed}}},
      {"shear carried by stirrups", -1, line(3, 4, 164.4, 7.12, 0.653, 0.66, 175, 186),
       {{7, "0.653", kGreen}, {9, "D10", kBlack}, {10, "2", kBlack}, {11, "175", kBlack}, {12, "[186]", kBlack}}},
      {"spacing below the smallest", -1, line(3, 4, 164.4, 7.12, 0.653, 0.66, 75, 80),
       {{11, "75", kRed}, {12, "[80]", kRed}, {7, "0.653", kRed}}},
      {"smallest above the pure spacing only", -1, line(3, 4, 164.4, 7.12, 0.653, 0.66, 100, 90),
       {{11, "100", kBlack}, {12, "[90]", kRed}, {7, "0.653", kRed}}},
      {"no spacing", -1, line(3, 4, 164.4, 7.12, 0.653, 0.66, kNoValue, 186),
       {{11, "配置不可", kRed}, {12, "", kBlack}, {7, "0.653", kRed}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    nori.DataStarrap().IsStarrap = c.isStarrap;
    // The page is opened again after the stirrup switch has changed, so that it works with the new
    // setting before the line is written.
    Open();
    // Overwrites row 1, which Open() had filled from the designs, with the handmade line.
    C().SetSpreadLine(Trial(), 0, c.line, 0);
    for (const auto& cell : c.cells) {
      EXPECT_EQ(Trial().GetText(cell.col, 1), cell.text) << "column " << cell.col;
      EXPECT_EQ(Fore(Trial(), cell.col, 1), cell.color) << "column " << cell.col;
    }
  }
}

// With l1 derived from the cover and the bar, a change of bar has to redo the geometry as well as
// the area. Row 2 given the bar and count of row 3 must therefore end up equal to row 3 in the
// whole line.
TEST_F(ResultPageTest, EditRecomputesTheLineAtOnce) {
  nori.DataNoriwaku().l1Type = 0;  // l1 from the cover and the bar
  nori.DataNoriwaku().Sinkaburiy = 60;
  Open();
  ModifyFlag = 0;
  // A copy, not a reference, because the edits below change the lines in place.
  const auto before = Kekka().TateKekkaLine;

  // D13's line becomes D16 with D16's count: the design's D16 line.
  Trial().SetComboIndex(2, 2, 2);
  // The handler reads the cell that was just set, so it is called once for each edit.
  C().ssKekka_Change(2, 2);
  Trial().SetText(3, 2, QString::number(before[2].TekkinHonsuu));
  C().ssKekka_Change(3, 2);
  EXPECT_EQ(Kekka().TateKekkaLine[1], before[2]);
  EXPECT_EQ(Trial().GetText(5, 2), Trial().GetText(5, 3));
  EXPECT_EQ(ModifyFlag, 0) << "trial lines are not stored";

  // An empty count: no results, empty cells.
  Trial().SetText(3, 4, "");
  C().ssKekka_Change(3, 4);
  // An emptied count is stored as the no-value marker and not as 0, which is a real result meaning
  // that no bar fits.
  EXPECT_EQ(Kekka().TateKekkaLine[3].TekkinHonsuu, kNoValueInt16);
  EXPECT_EQ(Trial().GetText(5, 4), "");
  EXPECT_EQ(Trial().GetText(4, 4), "");
  EXPECT_TRUE(messages.Shown().empty());
}

// Walks one line through a refused, an accepted and an unplaceable stirrup edit. The line has to
// keep its own stirrup choice through the recalculations.
TEST_F(ResultPageTest, StirrupEditsKeepTheLinesStirrup) {
  Open();
  int row = 0;
  // The row counts from 1, so 0 means none found, and !row ends the search at the first line with
  // a spacing.
  for (int i = 0; i < 12 && !row; ++i)
    if (Has(Kekka().TateKekkaLine[static_cast<std::size_t>(i)].Kankaku)) row = i + 1;
  // Must stay an ASSERT: with row 0 the index row - 1 below would wrap round to a huge number.
  ASSERT_GT(row, 0) << "the fixture should place stirrups on some line";
  // A reference, so the expectations below see the line as the handler leaves it. The spacing is
  // copied out because it is compared after later edits.
  CDataKekkaLine& line = Kekka().TateKekkaLine[static_cast<std::size_t>(row - 1)];
  const double spacing = line.KankakuPure;

  // Legs 0 are refused without a message: the cell shows the legs again.
  Trial().SetText(10, row, "0");
  C().ssKekka_Change(10, row);
  EXPECT_EQ(Trial().GetText(10, row), "2");
  EXPECT_EQ(line.StarrapHonsuu, 2);
  EXPECT_EQ(line.KankakuPure, spacing);

  // Four legs: their own spacing.
  Trial().SetText(10, row, "4");
  C().ssKekka_Change(10, row);
  EXPECT_EQ(line.StarrapHonsuu, 4);
  // Four legs give twice the steel of two per set, so the sets may stand further apart. A strict
  // comparison catches a spacing left over from two legs.
  EXPECT_GT(line.KankakuPure, spacing);
  EXPECT_EQ(Trial().GetText(10, row), "4");
  EXPECT_EQ(Trial().GetText(12, row), QString("[%1]").arg(line.KankakuPure));

  // A D13 stirrup does not fit beside l1 200 in 300 with cover 40: the
  // cell keeps D13 and the line says its stirrup cannot be placed.
  Trial().SetComboIndex(9, row, 1);
  // Combo entries count from 0 like the bar table, so entry 1 is D13. A choice that cannot be
  // placed is kept and marked in red, unlike the 0 legs above, which are turned back.
  C().ssKekka_Change(9, row);
  EXPECT_EQ(line.StarrapNo, 1);
  EXPECT_EQ(Trial().GetText(9, row), BarName(1));
  EXPECT_EQ(Trial().GetText(11, row), "配置不可");
  EXPECT_EQ(Fore(Trial(), 11, row), kRed);
  EXPECT_TRUE(messages.Shown().empty());
}

// The button copies the trial line into the chosen line of the direction in view, here the
// horizontal one, and marks the document as changed. The chosen grid then moves down and back once
// to draw the eye.
TEST_F(ResultPageTest, ChoosingAPrintTargetCopiesTheLineAndNudgesTheGrid) {
  CurNoriNo = 4;
  SeparateSections();
  Open();
  // Cleared after Open(), so that a flag set while opening cannot pass for the effect of the
  // button.
  ModifyFlag = 0;
  InsKekkaDirtyFlag = 0;
  C().TabKekka2->SetSelectedIndex(2);
  C().TabKekka2_Click();
  // Without a designed line both sides of the comparison below could be blank and agree for the
  // wrong reason.
  ASSERT_TRUE(Has(Kekka().YokoKekkaLine[3].Hippari)) << "both directions designed";
  // Column 1, row 4, which is element 3 of the horizontal lines.
  Trial().onButtonClicked(1, 4, 0);
  EXPECT_EQ(Kekka().YokoInsKekkaLine, Kekka().YokoKekkaLine[3]);
  // The vertical choice must stay blank, since the button belongs to the tab in view.
  EXPECT_EQ(Kekka().TateInsKekkaLine.TekkinNo, kNoValueInt16);
  EXPECT_EQ(Chosen().GetText(2, 2), BarName(3));
  EXPECT_EQ(Chosen().GetText(3, 2), QString::number(Kekka().YokoKekkaLine[3].TekkinHonsuu));
  EXPECT_EQ(ModifyFlag, -1);
  EXPECT_EQ(InsKekkaDirtyFlag, 0);
  // The calculation flags are kept per case, so the first index is the case number set at the top.
  EXPECT_EQ(CalcDirtyFlags[4][kDirtyKekkaOuryoku], 0);

  ASSERT_TRUE(C().NudgeRunning());
  EXPECT_EQ(C().Timer1->interval(), 80);
  const QPoint home = Chosen().pos();
  // The ticks are called by hand instead of waiting 80 ms for each. The first moves the grid down
  // by 25 twips, the second puts it back and the third stops the timer without moving anything.
  C().Timer1_Timer();
  EXPECT_EQ(Chosen().pos(), home + QPoint(0, ui::TwipsToPixels(25)));
  C().Timer1_Timer();
  EXPECT_EQ(Chosen().pos(), home);
  EXPECT_TRUE(C().NudgeRunning());
  C().Timer1_Timer();
  EXPECT_FALSE(C().NudgeRunning());
  EXPECT_EQ(Chosen().pos(), home);
}

// Unlike trial lines, edits in the chosen grid belong to the document, so each has to set
// ModifyFlag.
TEST_F(ResultPageTest, ChosenGridEditsAreStoredAndMarkTheDocument) {
  nori.DataNoriwaku().l1Type = 0;
  nori.DataNoriwaku().Sinkaburiy = 60;
  Open();
  // Gives the chosen grid a line to edit: trial row 3 is D16.
  Trial().onButtonClicked(1, 3, 0);
  ModifyFlag = 0;

  // D51 does not fit the section: the line holds no bars and says so.
  Chosen().SetComboIndex(2, 1, 11);
  C().ssSenKekka_Change(2, 1);
  EXPECT_EQ(Kekka().TateInsKekkaLine.TekkinNo, 11);
  // 0 says that the bar was tried and does not fit. The bar number 11 stays stored, so the user
  // still sees what was picked.
  EXPECT_EQ(Kekka().TateInsKekkaLine.TekkinHonsuu, 0);
  EXPECT_EQ(Chosen().GetText(3, 1), "0");
  EXPECT_EQ(ModifyFlag, -1);
  EXPECT_EQ(InsKekkaDirtyFlag, 0);
  EXPECT_EQ(CalcDirtyFlags[CurNoriNo][kDirtyKekkaOuryoku], 0);

  // Back to D16 with four bars.
  Chosen().SetComboIndex(2, 1, 2);
  C().ssSenKekka_Change(2, 1);
  Chosen().SetText(3, 1, "4");
  C().ssSenKekka_Change(3, 1);
  EXPECT_EQ(Kekka().TateInsKekkaLine.TekkinHonsuu, 4);
  // The stress cell is filled again, so the zero count left nothing behind that blocks a later
  // calculation.
  EXPECT_NE(Chosen().GetText(5, 1), "");

  // What the controller takes back is the same object.
  CDataKekka copy;
  page->GetData(copy);
  EXPECT_EQ(copy.TateInsKekkaLine, Kekka().TateInsKekkaLine);
  const CDataKekkaLine kept = Kekka().TateInsKekkaLine;
  // Passes the page the very object it works on. Copying onto itself must not clear or alter the
  // line, which is why its value is saved first.
  page->GetData(Kekka());
  EXPECT_EQ(Kekka().TateInsKekkaLine, kept);
}

// Both the reset button and the even-count box redesign the trial lines. The lines already chosen
// for printing must survive, in both directions.
TEST_F(ResultPageTest, ResetAndEvenCountRedoTheTrialLinesAndKeepTheChoice) {
  CurNoriNo = 4;
  SeparateSections();
  Open();
  const auto designed = Kekka().TateKekkaLine;
  Trial().onButtonClicked(1, 3, 0);
  C().TabKekka2->SetSelectedIndex(2);
  C().TabKekka2_Click();
  Trial().onButtonClicked(1, 5, 0);
  // Copies taken before the reset. The two ASSERTs below make sure they hold results, as two blank
  // lines would compare equal anyway.
  const CDataKekkaLine tate = Kekka().TateInsKekkaLine, yoko = Kekka().YokoInsKekkaLine;
  ASSERT_TRUE(Has(tate.Hippari));
  ASSERT_TRUE(Has(yoko.Hippari));
  C().TabKekka2->SetSelectedIndex(1);
  C().TabKekka2_Click();
  Trial().SetText(3, 2, "9");
  C().ssKekka_Change(3, 2);
  // Shows that the typed 9 really changed the line; otherwise the comparison after the reset would
  // prove nothing.
  ASSERT_NE(Kekka().TateKekkaLine[1], designed[1]);

  C().CommandCalc->click();
  EXPECT_EQ(Kekka().TateKekkaLine, designed);
  EXPECT_EQ(Trial().GetText(3, 2), QString::number(designed[1].TekkinHonsuu));
  EXPECT_EQ(Kekka().TateInsKekkaLine, tate);
  EXPECT_EQ(Kekka().YokoInsKekkaLine, yoko);
  EXPECT_EQ(CalcDirtyFlags[4][kDirtyKekkaOuryoku], 0);

  // Every count instead of even counts: redesigned, stored, marked.
  ModifyFlag = 0;
  // The box has to start checked, or unchecking it would be no change and would start no redesign.
  ASSERT_EQ(C().ChkTekkinEvenNum->Value(), ui::kChecked);
  C().ChkTekkinEvenNum->SetValue(ui::kUnchecked);
  EXPECT_EQ(Kekka().TekkinEvenNum, 0);
  EXPECT_EQ(ModifyFlag, -1);
  EXPECT_EQ(CalcDirtyFlags[4][kDirtyKekkaOuryoku], 0);
  EXPECT_EQ(Kekka().TateInsKekkaLine, tate);
  bool odd = false;
  // While counts are kept even no line can have an odd one, so a single odd count shows that the
  // design ran again without the restriction.
  for (const auto& l : Kekka().TateKekkaLine) odd = odd || l.TekkinHonsuu % 2 == 1;
  EXPECT_TRUE(odd);

  // ShowForm() sets up the page again, and with this switch off the even-count box must be
  // disabled.
  C().IsCmdSyousa = false;
  C().ShowForm();
  EXPECT_FALSE(C().ChkTekkinEvenNum->isEnabled());
}

// Damaged chosen lines and missing input: the page opens and edits, with
// empty cells and no message.
TEST_F(ResultPageTest, DamagedChoicesAndMissingInputOpenQuietly) {
  struct Case {
    const char* what;
    int16_t tekkinNo, honsuu, starrapNo, starrapHonsuu;
    bool noSection, noForces, noKyodo;
  };
  // The first three cases damage the chosen line and the last three blank one block of input. Both
  // kinds have to get through opening, an edit in each grid and a new choice.
  const Case cases[] = {
      {"bar outside the table", 40, 3, kNoValueInt16, kNoValueInt16, false, false, false},
      {"negative bar and count", -2, -5, kNoValueInt16, kNoValueInt16, false, false, false},
      {"huge count, odd stirrups", 2, 32000, 77, 0, false, false, false},
      {"no section", 2, 3, kNoValueInt16, kNoValueInt16, true, false, false},
      {"no member forces", 2, 3, kNoValueInt16, kNoValueInt16, false, true, false},
      {"no allowable stresses", 2, 3, kNoValueInt16, kNoValueInt16, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    page.reset();
    if (c.noSection) nori.DataNoriwaku().InitData();
    if (c.noForces) nori.DataMmtSdr().InitData();
    if (c.noKyodo) nori.DataKyodo().InitData();
    RunBothDesigns();
    // The designs run first and the line is damaged afterwards, so the page meets the bad numbers
    // when Show() fills the grids.
    CDataKekkaLine& chosen = Kekka().TateInsKekkaLine;
    chosen.TekkinNo = c.tekkinNo;
    chosen.TekkinHonsuu = c.honsuu;
    chosen.StarrapNo = c.starrapNo;
    chosen.StarrapHonsuu = c.starrapHonsuu;
    Show();
    Chosen().SetText(3, 1, "4");
    C().ssSenKekka_Change(3, 1);
    Trial().SetText(3, 1, "4");
    C().ssKekka_Change(3, 1);
    Trial().onButtonClicked(1, 1, 0);
    // Stresses need the section, the forces and the allowable values, so blanking one of them
    // empties the cell. A damaged choice leaves the trial lines calculable, so nothing is expected
    // of the cell there.
    if (c.noSection || c.noForces || c.noKyodo) {
      EXPECT_EQ(Trial().GetText(5, 1), "");
    }
    EXPECT_TRUE(messages.Shown().empty());
  }
}

// The dynamic_cast checks that the name leads to this page class and not just to some page.
TEST_F(ResultPageTest, RegisteredUnderItsFormName) {
  shell::RegisterPage<frmKekka>();
  EXPECT_NE(shell::PageOf<shell::IfrmKekka>(), nullptr);
  EXPECT_NE(dynamic_cast<frmKekka*>(shell::LoadPage("frmKekka")), nullptr);
  // The registry is shared by the whole run, so the page is unloaded and its entry overwritten
  // with null before the next test.
  shell::UnloadPage("frmKekka");
  shell::RegisterPage("frmKekka", nullptr);
}

}  // namespace

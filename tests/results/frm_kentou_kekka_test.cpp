// The reference-study result page in an active window: the grid of the
// collapse kind filled from the study, cells typed over and left, the bar
// combos, the span-table pick, the copy back and the filling cells.
#include "results/frm_kentou_kekka.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/vb_color.h"
#include "reference/dlg_sankou_span.h"
#include "shell/morvane2.h"
#include "shell/report_seam.h"
#include "shell/word_out.h"
#include "tests/pages/material_page_fixture.h"

namespace {

using Host = PageHost<frmKentouKekka>;

// The bar table and the span table as a new installation has them.
class KentouKekka : public testing::Test {
 protected:
  // The tables are global, so they are reset before each test for known figures and after it for
  // the tests that follow.
  void SetUp() override { IniModule::SetDefaultSettings(); }
  void TearDown() override { IniModule::SetDefaultSettings(); }
};

// A plausible study of either collapse kind.
CDataKentou Study(int16_t kind, int16_t filling = 1) {
  // Sets only what both patterns share. The two patterns and the four depths keep the values a new
  // study starts with, such as width 200 and filling thickness 30, and many expectations below
  // rest on those.
  CDataKentou k;
  k.senHoukai = kind;
  k.senTume = filling;
  k.Thita = 60;
  k.deltaFs = 0.2;
  k.L3 = 1.5;
  k.DokaiW = 18;
  k.WakuW = 22;
  k.TumeW = 19;
  k.Assyuku = 7;
  k.Hippari = 176;
  return k;
}

// What the page must show for a pattern: the study computed apart.
CDataKentouKekka Computed(const CDataKentou& k, int p) {
  // Works on a copy of the pattern, and the results go into that copy. The study passed in stays
  // uncomputed, so it can serve as input again.
  CDataKentouKekka f = k.KentouKekka[static_cast<size_t>(p)];
  k.Cal_KekkaLine(f);
  return f;
}

QString Two(double v) { return QString::number(v, 'f', 2); }

struct Kind {
  // Pointers to members let one test body run on either grid and picture, with the other pair as
  // the one that must be hidden.
  int16_t senHoukai;
  ui::Spread* frmKentouKekka::*grid;
  ui::Spread* frmKentouKekka::*hidden;
  ui::PictureBox* frmKentouKekka::*picture;
  ui::PictureBox* frmKentouKekka::*hiddenPicture;
  // The grid for kind 0 gives each pattern two result columns, L1 and next to it H1, so the
  // patterns start at 2 and 4. The other grid has one column each, hence 2 and 3.
  int cols[2];  // the column of each pattern
};
const Kind kKinds[] = {
    {0, &frmKentouKekka::ssKekkaNorikata, &frmKentouKekka::ssKekkaEnko, &frmKentouKekka::PictureNorikata,
     &frmKentouKekka::PictureEnko, {2, 4}},
    {1, &frmKentouKekka::ssKekkaEnko, &frmKentouKekka::ssKekkaNorikata, &frmKentouKekka::PictureEnko,
     &frmKentouKekka::PictureNorikata, {2, 3}},
};

TEST_F(KentouKekka, ShowsTheGridOfTheCollapseKindFilledWithBothPatterns) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.senHoukai);
    Host h;
    ASSERT_TRUE(h.ready);
    CDataKentou k = Study(kind.senHoukai);
    // The page calculates in its own copy. The inputs are therefore compared with k, while the
    // results are compared with a separate calculation.
    h.page->SetData(k);
    frmKentouKekka& p = *h.page;
    ui::Spread& g = *(p.*kind.grid);
    EXPECT_EQ(p.windowTitle(), "計算結果");
    EXPECT_TRUE(g.isVisible());
    EXPECT_FALSE((p.*kind.hidden)->isVisible());
    EXPECT_TRUE((p.*kind.picture)->isVisible());
    EXPECT_FALSE((p.*kind.hiddenPicture)->isVisible());
    EXPECT_GT((p.*kind.picture)->ImageIndex(), 0);
    // The four depths stand in column 1, rows 12 to 15, so L2[i] is in row 12 + i.
    EXPECT_EQ(g.GetText(1, 12), "0.5");
    EXPECT_EQ(g.GetText(1, 15), "2.0");
    for (int pat = 0; pat < 2; ++pat) {
      const int col = kind.cols[pat];
      const CDataKentouKekka& f = k.KentouKekka[static_cast<size_t>(pat)];
      const CDataKentouKekka expected = Computed(k, pat);
      EXPECT_EQ(g.GetText(col, 2), QString::number(f.lx, 'f', 3));
      EXPECT_EQ(g.GetText(col, 4), "0.000");
      EXPECT_EQ(g.GetText(col, 5), QString::number(f.bb));
      EXPECT_EQ(g.GetText(col, 8), "30");
      // The combo index equals the bar table index, so no offset is needed.
      EXPECT_EQ(g.ComboIndex(col, 9), f.TekkinNo);
      EXPECT_EQ(g.GetText(col, 9), QString::fromStdString(KikakuTekkin[static_cast<size_t>(f.TekkinNo)].Name));
      EXPECT_EQ(g.GetText(col, 10), "2");
      for (int i = 0; i < 4; ++i) {
        // Guards the comparison: a no-value length would mean that the study had not been
        // calculated at all.
        ASSERT_NE(expected.L1[static_cast<size_t>(i)], kNoValue);
        EXPECT_EQ(g.GetText(col, 12 + i), Two(expected.L1[static_cast<size_t>(i)])) << "depth " << i;
        if (kind.senHoukai == 0) {
          EXPECT_EQ(g.GetText(col + 1, 12 + i), Two(expected.H1[static_cast<size_t>(i)]));
        }
      }
      // The page's copy holds the results it shows.
      EXPECT_EQ(p.DataKentou.KentouKekka[static_cast<size_t>(pat)].L1, expected.L1);
    }
    // -1 is true here: the untouched study passes the page's check.
    EXPECT_EQ(p.CheckData(), -1);
  }
}

// When the frame holds at whatever size the slip has, the calculation gives the length 10000 as a
// marker, and the page has to show stars instead of that number.
TEST_F(KentouKekka, ACollapseRestrainedAtAnySizeShowsStars) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.senHoukai);
    Host h;
    ASSERT_TRUE(h.ready);
    // A strong, deep member and a shallow slip.
    CDataKentou k = Study(kind.senHoukai);
    k.Hippari = 999;
    k.Assyuku = 99.9;
    k.deltaFs = 0.01;
    // A reference into k, so the pattern is changed before SetData hands the study to the page.
    CDataKentouKekka& f = k.KentouKekka[0];
    f.bb = 1000;
    f.hh = 1000;
    f.dd = 900;
    f.TekkinNo = 11;
    f.TekkinHonsuu = 6;
    k.L2[0] = 0.1;
    // Makes sure that the input really reaches the marker; with weaker figures the stars would be
    // tested against an ordinary length.
    ASSERT_EQ(Computed(k, 0).L1[0], 10000);
    h.page->SetData(k);
    ui::Spread& g = *(h.page->*kind.grid);
    EXPECT_EQ(g.GetText(2, 12), "****");
    // Column 3 is the H1 column of the first pattern, which only this grid has.
    if (kind.senHoukai == 0) {
      EXPECT_EQ(g.GetText(3, 12), "****");
    }
  }
}

// A refused entry gives one message and puts the former value back, while an accepted one is shown
// in the cell's own format. The range is checked before the digits: 9.95 has a decimal too many
// but is reported as out of range, because it exceeds 9.9, whereas 2.55 lies within the range and
// gets the message about digits. A blank typed as a space counts as out of range, not as
// non-numeric.
TEST_F(KentouKekka, ACellIsCheckedWhenLeftAndRecomputesItsPattern) {
  struct Case {
    int col, row;
    const char* typed;
    const char* shown;
    const char* message;  // "" for none
  };
  // The shoulder grid: pattern 1 in column 2, pattern 2 in column 4.
  const Case cases[] = {
      {2, 2, "1.5", "1.500", ""},
      {4, 3, "2.25", "2.250", ""},
      {2, 4, "0", "0.000", ""},
      {2, 5, "250", "250", ""},
      {4, 7, "240.5", "235", "有効高に有効桁以上の数値が入力されました。\r有効桁数：　整数"},
      {2, 2, "10", "1.200", "横枠スパン長に範囲外の数値が入力されました。\r入力範囲：　0.001 ～ 9.999"},
      {2, 6, "abc", "200", "枠高に数値以外の文字が入力されました。\r数値を入力してください。"},
      {2, 10, "-1", "2", "本数に範囲外の数値が入力されました。\r入力範囲：　1 ～ 99"},
      {2, 10, "3", "3", ""},
      {4, 8, "1001", "30", "中詰め厚に範囲外の数値が入力されました。\r入力範囲：　1 ～ 1000"},
      {1, 13, "2.55", "1.0", "深さに有効桁以上の数値が入力されました。\r有効桁数：　小数第1位"},
      {1, 13, "9.95", "1.0", "深さに範囲外の数値が入力されました。\r入力範囲：　0.1 ～ 9.9"},
      {1, 13, " ", "1.0", "深さに範囲外の数値が入力されました。\r入力範囲：　0.1 ～ 9.9"},
      {1, 13, "2.5", "2.5", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " at row " + std::to_string(c.row));
    Host h;
    ASSERT_TRUE(h.ready);
    CDataKentou k = Study(0);
    h.page->SetData(k);
    ui::Spread& g = *h.page->ssKekkaNorikata;
    // Types the text and leaves the cell, since leaving is what starts the check.
    EditCell(g, c.col, c.row, c.typed);
    EXPECT_EQ(g.GetText(c.col, c.row), c.shown);
    const std::vector<std::string> texts = h.Texts();
    if (*c.message) {
      ASSERT_EQ(texts.size(), 1u);
      EXPECT_EQ(texts[0], c.message);
      EXPECT_EQ(h.messages.Shown()[0].title, "入力エラー");
    } else {
      EXPECT_TRUE(texts.empty()) << texts[0];
    }
    // The page's copy holds what is shown, and its results follow it.
    CDataKentou expected = Study(0);
    if (!*c.message) {
      const double v = std::stod(c.typed);
      if (c.col == 1) {
        // Column 1 holds the depths from row 12 on, so an edit in row 13 changes L2[1].
        expected.L2[static_cast<size_t>(c.row - 12)] = v;
      } else {
        CDataKentouKekka& f = expected.KentouKekka[c.col == 2 ? 0 : 1];
        // Indexed by grid row. Rows 0 and 1 hold no number and stay null, row 9 is the bar combo
        // and row 10 is an integer handled apart. A new case for a frame column may therefore use
        // rows 2 to 8 or 10 and no other.
        double* fields[] = {nullptr, nullptr, &f.lx, &f.ly, &f.lc, &f.bb, &f.hh, &f.dd, &f.TumeH};
        if (c.row == 10)
          f.TekkinHonsuu = static_cast<int16_t>(v);
        else
          *fields[c.row] = v;
      }
    }
    // Both patterns are compared each time. A depth is shared and moves both, while a frame value
    // may move only its own pattern.
    for (int pat = 0; pat < 2; ++pat) {
      const CDataKentouKekka want = Computed(expected, pat);
      const CDataKentouKekka& got = h.page->DataKentou.KentouKekka[static_cast<size_t>(pat)];
      EXPECT_EQ(got.lx, want.lx);
      EXPECT_EQ(got.ly, want.ly);
      EXPECT_EQ(got.lc, want.lc);
      EXPECT_EQ(got.bb, want.bb);
      EXPECT_EQ(got.hh, want.hh);
      EXPECT_EQ(got.dd, want.dd);
      EXPECT_EQ(got.TumeH, want.TumeH);
      EXPECT_EQ(got.TekkinHonsuu, want.TekkinHonsuu);
      EXPECT_EQ(got.L1, want.L1) << "pattern " << pat;
      for (int i = 0; i < 4; ++i)
        EXPECT_EQ(g.GetText(pat == 0 ? 2 : 4, 12 + i), Two(want.L1[static_cast<size_t>(i)]));
    }
    EXPECT_EQ(h.page->DataKentou.L2, expected.L2);
  }
}

// Emptying a depth is allowed, unlike typing a space. It is stored as the no-value marker and
// blanks its own row in every result column, while the other depths keep their lengths.
TEST_F(KentouKekka, AnEmptiedDepthStoresNoValueAndEmptiesItsLengths) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.senHoukai);
    Host h;
    ASSERT_TRUE(h.ready);
    CDataKentou k = Study(kind.senHoukai);
    h.page->SetData(k);
    ui::Spread& g = *(h.page->*kind.grid);
    // The cell must hold a length first, or finding it empty afterwards would show nothing.
    ASSERT_FALSE(g.GetText(kind.cols[1], 14).isEmpty());
    reference_test::Empty(g, 1, 14);
    EXPECT_TRUE(h.Texts().empty());
    EXPECT_EQ(h.page->DataKentou.L2[2], kNoValue);
    EXPECT_EQ(g.GetText(1, 14), "");
    // Row 13 is the neighbouring depth and has to stay filled.
    for (int col = 2; col <= g.MaxCols(); ++col) {
      EXPECT_EQ(g.GetText(col, 14), "") << col;
      EXPECT_FALSE(g.GetText(col, 13).isEmpty()) << col;
    }
    for (const CDataKentouKekka& f : h.page->DataKentou.KentouKekka) EXPECT_EQ(f.L1[2], kNoValue);
  }
}

// Too many bars is a judgement, not an input error: the count is stored and shown in red, and no
// value is turned back.
TEST_F(KentouKekka, ACountAboveTheFittingCountIsKeptInRed) {
  Host h;
  ASSERT_TRUE(h.ready);
  CDataKentou k = Study(1);
  h.page->SetData(k);
  ui::Spread& g = *h.page->ssKekkaEnko;
  auto fore = [&](int col) { return ui::ToVbColor(g.ForeColor(col, 10)); };
  EXPECT_EQ(fore(3), 0u);
  // A copy of the limit at the original width. Widening the member below raises the limit, and the
  // test needs the old figure for its counts.
  const int16_t most = h.page->DataKentou.KentouKekka[1].MaxHonsuu;
  ASSERT_GT(most, 0);
  EditCell(g, 3, 10, QString::number(most + 1));
  EXPECT_EQ(h.page->DataKentou.KentouKekka[1].TekkinHonsuu, most + 1);
  EXPECT_EQ(g.GetText(3, 10), QString::number(most + 1));
  EXPECT_EQ(fore(3), 255u);
  // The other pattern has its own count and limit, so its colour must not change.
  EXPECT_EQ(fore(2), 0u);
  EditCell(g, 3, 10, QString::number(most));
  EXPECT_EQ(fore(3), 0u);
  // A wider member fits more: the same count turns black again.
  EditCell(g, 3, 10, QString::number(most + 1));
  // Nothing is typed in the count cell here. Its colour has to follow from the new width alone.
  EditCell(g, 3, 5, "600");
  EXPECT_EQ(fore(3), 0u);
  // Without a width nothing fits or fails: no judgement.
  reference_test::Empty(g, 3, 5);
  EXPECT_EQ(fore(3), 0u);
  EXPECT_EQ(g.GetText(3, 12), "");
}

// Without filling the thickness has no meaning, so the cell turns grey and locked. It goes on
// showing the stored 30, so the value is not lost.
TEST_F(KentouKekka, TheFillingThicknessIsGreyAndStaticWithoutTheFilling) {
  for (const Kind& kind : kKinds) {
    for (int16_t filling : {int16_t{1}, int16_t{0}}) {
      SCOPED_TRACE(std::to_string(kind.senHoukai) + " filling " + std::to_string(filling));
      Host h;
      ASSERT_TRUE(h.ready);
      CDataKentou k = Study(kind.senHoukai, filling);
      h.page->SetData(k);
      ui::Spread& g = *(h.page->*kind.grid);
      for (int col : kind.cols) {
        EXPECT_EQ(g.GetText(col, 8), "30");
        EXPECT_EQ(g.Locked(col, 8), filling != 1);
        EXPECT_EQ(g.GetCellType(col, 8).kind, filling == 1 ? ui::CellKind::Edit : ui::CellKind::StaticText);
        if (filling == 1)
          EXPECT_FALSE(g.BackColor(col, 8).isValid());
        else
          EXPECT_EQ(ui::ToVbColor(g.BackColor(col, 8)), 0x808080u);
      }
      const auto before = h.page->DataKentou.KentouKekka[0].L1;
      // The same typing is tried on the open and the locked cell: the first stores 100 and the
      // second must keep 30.
      EditCell(g, kind.cols[0], 8, "100");
      EXPECT_EQ(h.page->DataKentou.KentouKekka[0].TumeH, filling == 1 ? 100 : 30);
      if (filling == 1) {
        // With filling the thickness enters the load, so an unchanged length would mean that the
        // pattern was not recalculated.
        EXPECT_NE(h.page->DataKentou.KentouKekka[0].L1, before);
      }
    }
  }
}

TEST_F(KentouKekka, ABarChosenInTheComboRecomputesThePattern) {
  Host h;
  ASSERT_TRUE(h.ready);
  CDataKentou k = Study(0);
  h.page->SetData(k);
  ui::Spread& g = *h.page->ssKekkaNorikata;
  g.SetActiveCell(4, 9);
  g.View()->setFocus();
  // F2 opens the cell's editor, which takes the focus, and this is how the test gets hold of the
  // combo box.
  qt_test::PressKey(*g.View(), Qt::Key_F2);
  auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->count(), kTekkinCount);
  combo->setCurrentIndex(4);
  // Qt sends activated() only for a choice made by the user, not for setCurrentIndex, so the test
  // has to send it.
  emit combo->activated(4);
  CDataKentou expected = Study(0);
  expected.KentouKekka[1].TekkinNo = 4;
  EXPECT_EQ(h.page->DataKentou.KentouKekka[1].TekkinNo, 4);
  EXPECT_EQ(h.page->DataKentou.KentouKekka[1].L1, Computed(expected, 1).L1);
  EXPECT_EQ(g.GetText(4, 12), Two(Computed(expected, 1).L1[0]));
  // Column 4 is the second pattern, so the first must keep its bar.
  EXPECT_EQ(h.page->DataKentou.KentouKekka[0].TekkinNo, 0);
}

TEST_F(KentouKekka, TheSpanTablePickCopiesItsRowOnOkOnly) {
  // Row 5 of the dialog's table is element 4, as its rows count from 1.
  const SankouSpanRow& row = SankouSpan[4];
  for (bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "キャンセル");
    Host h;
    ASSERT_TRUE(h.ready);
    CDataKentou k = Study(1);
    // The table has no value for lc, so this uncommon figure shows whether the pick leaves it
    // alone.
    k.KentouKekka[1].lc = 0.3;
    h.page->SetData(k);
    ui::Spread& g = *h.page->ssKekkaEnko;
    ui::ModalRecorder modal;
    // The answer has to be in place before the click, because the dialog blocks until it is
    // closed.
    modal.Answer([&](QDialog& d) {
      auto& dialog = static_cast<DlgSankouSpan&>(d);
      ASSERT_TRUE(reference_test::Open(dialog, *dialog.ssSpan));
      reference_test::Click(*dialog.ssSpan, 2, 5);
      (ok ? dialog.cmdOK : dialog.cmdCancel)->click();
    });
    // Row 1 carries the pick cell of each pattern, and column 3 in this grid is the second
    // pattern.
    reference_test::Click(g, 3, 1);
    ASSERT_EQ(modal.shown.size(), 1u);
    EXPECT_EQ(modal.shown[0].name, "DlgSankouSpan");
    const CDataKentouKekka& f = h.page->DataKentou.KentouKekka[1];
    const CDataKentouKekka& other = h.page->DataKentou.KentouKekka[0];
    const CDataKentouKekka before = k.KentouKekka[1];
    EXPECT_EQ(f.lx, ok ? row.lx : before.lx);
    EXPECT_EQ(f.ly, ok ? row.ly : before.ly);
    EXPECT_EQ(f.bb, ok ? row.bb : before.bb);
    EXPECT_EQ(f.hh, ok ? row.hh : before.hh);
    EXPECT_EQ(f.dd, ok ? row.dd : before.dd);
    EXPECT_EQ(f.TekkinNo, ok ? row.TekkinNo : before.TekkinNo);
    EXPECT_EQ(f.TekkinHonsuu, ok ? row.TekkinHonsuu : before.TekkinHonsuu);
    EXPECT_EQ(f.lc, 0.3);
    EXPECT_EQ(f.TumeH, before.TumeH);
    EXPECT_EQ(other.bb, k.KentouKekka[0].bb);
    EXPECT_EQ(g.GetText(3, 6), QString::number(ok ? row.hh : before.hh));
    // On cancel the expected study is simply k, so the lengths are checked to be unchanged too.
    CDataKentou expected = k;
    if (ok) {
      CDataKentouKekka& e = expected.KentouKekka[1];
      e.lx = row.lx, e.ly = row.ly, e.bb = row.bb, e.hh = row.hh, e.dd = row.dd;
      e.TekkinNo = row.TekkinNo, e.TekkinHonsuu = row.TekkinHonsuu;
    }
    EXPECT_EQ(f.L1, Computed(expected, 1).L1);
  }
}

TEST_F(KentouKekka, APickedRowOutsideTheTableCopiesNothing) {
  // The numbers just below and just above the table and the smallest 16-bit value. The end of the
  // table is exclusive: the count itself is already outside.
  for (int16_t no : {int16_t{-1}, int16_t{kSankouSpanCount}, int16_t{-32768}}) {
    SCOPED_TRACE(no);
    Host h;
    ASSERT_TRUE(h.ready);
    CDataKentou k = Study(0);
    h.page->SetData(k);
    // Stands in for the dialog and reports OK (-1) with a bad number, so the page's own range
    // check has to stop the copy.
    h.page->pickSankouSpan = [no](QWidget*, int16_t& selectNo) {
      selectNo = no;
      return int16_t{-1};
    };
    reference_test::Click(*h.page->ssKekkaNorikata, 2, 1);
    // 200 and bar 0 are the starting values, so nothing of a row was copied.
    EXPECT_EQ(h.page->DataKentou.KentouKekka[0].bb, 200);
    EXPECT_EQ(h.page->DataKentou.KentouKekka[0].TekkinNo, 0);
    EXPECT_EQ(h.page->ssKekkaNorikata->GetText(2, 5), "200");
  }
}

// The flag follows a comparison of values, not the act of typing: entering 0.5 over 0.5 leaves the
// document unmarked.
TEST_F(KentouKekka, GetDataMarksTheDocumentOnlyOnADifference) {
  struct Case {
    const char* what;
    int col, row;
    const char* typed;  // nullptr: nothing typed
    int16_t modified;
  };
  const Case cases[] = {
      {"nothing typed", 0, 0, nullptr, 0},
      {"the same depth", 1, 12, "0.5", 0},
      {"a depth", 1, 12, "0.8", -1},
      {"a frame's span", 4, 2, "1.8", -1},
      {"a frame's count", 2, 10, "3", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Host h;
    ASSERT_TRUE(h.ready);
    CDataKentou k = Study(0);
    h.page->SetData(k);
    if (c.typed) EditCell(*h.page->ssKekkaNorikata, c.col, c.row, c.typed);
    // Cleared after the edit, so what is measured is the comparison made by GetData.
    ModifyFlag = 0;
    h.page->GetData(k);
    EXPECT_EQ(ModifyFlag, c.modified);
    // Written back whatever it found, results included.
    EXPECT_EQ(k.L2, h.page->DataKentou.L2);
    EXPECT_EQ(k.KentouKekka[1].lx, h.page->DataKentou.KentouKekka[1].lx);
    EXPECT_EQ(k.KentouKekka[0].TekkinHonsuu, h.page->DataKentou.KentouKekka[0].TekkinHonsuu);
    EXPECT_EQ(k.KentouKekka[0].L1, h.page->DataKentou.KentouKekka[0].L1);
    // The equality above would also hold for two uncalculated studies; this makes sure that there
    // are results.
    ASSERT_NE(k.KentouKekka[0].L1[0], kNoValue);
  }
}

// A stored study may hold values that could not be typed, such as a depth of 12.5 where 9.9 is the
// limit. They are shown as they are, and a bar outside the table leaves the combo without a
// selection and the lengths blank.
TEST_F(KentouKekka, OutOfRangeDocumentValuesAreShownAndLeftAlone) {
  Host h;
  ASSERT_TRUE(h.ready);
  CDataKentou k = Study(0);
  k.L2[1] = 12.5;
  k.KentouKekka[0].bb = 2000;
  k.KentouKekka[1].TekkinNo = 40;
  k.KentouKekka[1].TekkinHonsuu = kNoValueInt16;
  h.page->SetData(k);
  ui::Spread& g = *h.page->ssKekkaNorikata;
  EXPECT_EQ(g.GetText(1, 13), "12.5");
  EXPECT_EQ(g.GetText(2, 5), "2000");
  EXPECT_EQ(g.ComboIndex(4, 9), -1);
  EXPECT_EQ(g.GetText(4, 10), "");
  EXPECT_EQ(g.GetText(4, 12), "");
  // Passing through the cells without typing asks nothing.
  reference_test::Click(g, 1, 13);
  reference_test::Click(g, 2, 5);
  reference_test::Click(g, 2, 6);
  EXPECT_TRUE(h.Texts().empty());
  EXPECT_EQ(h.page->CheckData(), -1);
}

// What a report saw while it ran: the case's study, the buttons and the
// window hosting the page.
struct DuringReport {
  CDataKentou study;
  // The starting values are the opposite of what is expected, so the test fails if the callback
  // does not run.
  bool printEnabled = true, wordEnabled = true, hostEnabled = true;
  int16_t modified = 0;
};

// Before a report starts, the page copies its study back into the case and disables both buttons
// and its window. Afterwards it enables them again. The Word report has a wait window in addition,
// opened before it starts and closed after it.
TEST_F(KentouKekka, TheReportButtonsWriteThePageBackAndDisableWhatTheReportCouldReach) {
  struct Case {
    QPushButton* frmKentouKekka::*button;
    const char* report;
    int16_t argument;
    bool edited;  // a depth typed before the button
  };
  const Case cases[] = {
      {&frmKentouKekka::CommandPrintAll, "PrintSankouReport", 0, true},
      {&frmKentouKekka::CommandPrintWord, "PrintSankouWordReport", 1, true},
      {&frmKentouKekka::CommandPrintAll, "PrintSankouReport", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.report) + (c.edited ? " after an edit" : ""));
    Host h;
    ASSERT_TRUE(h.ready);
    CDataKentou k = Study(0);
    h.page->SetData(k);
    if (c.edited) EditCell(*h.page->ssKekkaNorikata, 1, 12, "0.8");
    ModifyFlag = 0;
    shell::ReportRecorder reports;
    shell::WaitWindowRecorder waits;
    DuringReport seen;
    reports.whileRunning = [&](const shell::ReportRecorder::Started&) {
      // Takes a copy of the case's study, not the page's, because the report reads the case.
      seen.study.Copy(k);
      seen.printEnabled = h.page->CommandPrintAll->isEnabled();
      seen.wordEnabled = h.page->CommandPrintWord->isEnabled();
      seen.hostEnabled = h.window.isEnabled();
      seen.modified = ModifyFlag;
      if (c.argument == 1) {
        // An ASSERT inside the lambda leaves just the lambda, so the checks after the click still
        // run.
        ASSERT_EQ(waits.windows.size(), 1u);
        EXPECT_EQ(waits.windows[0]->shows, 1);
        EXPECT_EQ(waits.windows[0]->closes, 0);
      }
    };
    (h.page->*c.button)->click();
    ASSERT_EQ(reports.started.size(), 1u);
    EXPECT_EQ(reports.started[0].report, c.report);
    EXPECT_EQ(reports.started[0].argument, c.argument);
    // The report reads the page's study from the case, results included.
    EXPECT_EQ(seen.study.L2[0], c.edited ? 0.8 : 0.5);
    EXPECT_EQ(seen.study.KentouKekka[0].L1, h.page->DataKentou.KentouKekka[0].L1);
    EXPECT_NE(seen.study.KentouKekka[0].L1[0], kNoValue);
    // A copy that changes the case marks the document at once: GetData
    // afterwards finds nothing left to compare.
    EXPECT_EQ(seen.modified, c.edited ? -1 : 0);
    EXPECT_FALSE(seen.printEnabled);
    EXPECT_FALSE(seen.wordEnabled);
    EXPECT_FALSE(seen.hostEnabled);
    EXPECT_TRUE(h.page->CommandPrintAll->isEnabled());
    EXPECT_TRUE(h.page->CommandPrintWord->isEnabled());
    EXPECT_TRUE(h.window.isEnabled());
    if (c.argument == 1) {
      ASSERT_EQ(waits.windows.size(), 1u);
      EXPECT_EQ(waits.windows[0]->owner, h.page);
      EXPECT_EQ(waits.windows[0]->closes, 1);
      EXPECT_FALSE(waits.AnyOpen());
    } else {
      EXPECT_TRUE(waits.windows.empty());
    }
  }
}

// The cancel has to reach the study's Word output whether or not that object existed before the
// report, so both starting states are tried.
TEST_F(KentouKekka, TheWaitWindowsCancelEndsTheStudysWordReport) {
  for (bool existed : {true, false}) {
    SCOPED_TRACE(existed ? "SankouWordOut made before" : "SankouWordOut not made yet");
    // The object is shared by the run, and a cancel from the first round would make the second
    // pass by itself.
    shell::ReleaseSankouWordOut();
    if (existed) shell::SankouWordOut().WordOutErr(docout::NonErr);
    Host h;
    ASSERT_TRUE(h.ready);
    CDataKentou k = Study(1);
    h.page->SetData(k);
    shell::ReportRecorder reports;
    shell::WaitWindowRecorder waits;
    int32_t during = -1;
    reports.whileRunning = [&](const shell::ReportRecorder::Started&) {
      EXPECT_TRUE(waits.PressCancel());
      // Read while the report is still running, since that is when the report has to notice the
      // cancel.
      during = shell::SankouWordOut().WordOutErr();
    };
    h.page->CommandPrintWord->click();
    EXPECT_EQ(during, docout::OutCancel);
    // The state outlasts the report. It is not cleared when the report ends.
    EXPECT_EQ(shell::SankouWordOut().WordOutErr(), docout::OutCancel);
    EXPECT_FALSE(waits.AnyOpen());
    EXPECT_FALSE(waits.PressCancel());  // none left to press
  }
  // A cancel with no report running, or a second one, changes nothing more.
  Host h;
  ASSERT_TRUE(h.ready);
  CDataKentou k = Study(0);
  h.page->SetData(k);
  // Calls the handler directly, as there is no wait window left to press.
  h.page->objWaitForm_OnCancelButtonClicked();
  h.page->objWaitForm_OnCancelButtonClicked();
  EXPECT_EQ(shell::SankouWordOut().WordOutErr(), docout::OutCancel);
  EXPECT_EQ(h.page->DataKentou.L2, k.L2);
  EXPECT_TRUE(h.page->CommandPrintWord->isEnabled());
  EXPECT_TRUE(h.Texts().empty());
  // Removes the object with its cancelled state, so that later tests do not start from it.
  shell::ReleaseSankouWordOut();
}

TEST_F(KentouKekka, WithoutTheStudysReportsTheButtonsSaySoAndComeBack) {
  // Another test of the same run may have put the study's reports in place.
  struct NoStudyReports {
    // The entries are saved in the initialiser list, before the body clears two of them. The
    // destructor puts them back even when an ASSERT ends the test early.
    NoStudyReports() : saved(shell::CurrentReportEntries()) {
      shell::CurrentReportEntries().sankouPreview = nullptr;
      shell::CurrentReportEntries().sankouWordReport = nullptr;
    }
    ~NoStudyReports() { shell::CurrentReportEntries() = saved; }
    shell::ReportEntries saved;
  } none;
  Host h;
  ASSERT_TRUE(h.ready);
  CDataKentou k = Study(0);
  h.page->SetData(k);
  shell::WaitWindowRecorder waits;
  for (QPushButton* button : {h.page->CommandPrintAll, h.page->CommandPrintWord}) {
    // Each button is expected to give exactly one message, so those of the previous one are
    // cleared first.
    h.messages.Clear();
    button->click();
    ASSERT_EQ(h.Texts().size(), 1u);
    EXPECT_EQ(h.Texts()[0], shell::kNoReportText);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(h.window.isEnabled());
  }
  // The Word button must not leave a wait window open when there is no report to close it.
  EXPECT_FALSE(waits.AnyOpen());
}

}  // namespace

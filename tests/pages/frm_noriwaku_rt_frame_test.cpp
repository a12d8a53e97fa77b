// The RT-frame page: the catalogue grid from the case's own list, one
// ticked entry with its picture, the span pick, the member data and layout
// it derives on leaving, the catalogue reset; and the trapezoid-frame page.
#include "pages/frame/frm_noriwaku_rt_frame.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>

#include "core/catalogue/rtframe_catalogue.h"
#include "core/common/no_value.h"
#include "core/data/data_haiti.h"
#include "core/data/data_yokusi.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "pages/frame/frm_noriwaku_daikei.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/forms.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/vb_color.h"
#include "reference/dlg_daikei_frame.h"
#include "reference/dlg_rt_frame_span.h"
#include "tests/pages/frame_page_fixture.h"
#include "tests/pages/rt_catalogue.h"

namespace {

using Host = PageHost<frmNoriwakuRTFrame>;

// A new case's frame (copies of the built-in catalogue) with an entry
// ticked.
CDataNoriwaku Frame(int16_t ticked, double span = kNoValue) {
  // The catalogue is loaded before the case object is constructed, so that the new case's own list
  // can be filled from it. Swapping the two lines would build the case against whatever list was
  // there before.
  BuiltInCatalogue();
  CDataNoriwaku n;
  n.RTFrameSelectIndex = ticked;
  // One argument fills both directions, because a standard span is the same along and across the
  // slope. The default kNoValue stands for a case whose span has not been picked yet.
  n.ly = n.lx = span;
  return n;
}

// Builds a page host and fills the page from objects handed to KeepObject, which the struct then
// holds by reference. The host is declared first and is therefore constructed before the data,
// while the default Frame argument, and with it the catalogue, is evaluated before either.
struct Filled {
  explicit Filled(const CDataNoriwaku& n = Frame(kNoValueInt16), int16_t caseNo = 3)
      : noriwaku(KeepObject(n)),
        tikei(KeepObject(CDataTikei())),
        seinou(KeepObject(CDataSeinouKeisuu())) {
    // EXPECT is used because the ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(h.ready);
    // The case number and the method are set once the host exists and before SetData, so that the
    // page is filled under these values.
    CurNoriNo = caseNo;
    KouhouType = kKouhouRTFrame;
    h.page->SetData(noriwaku, tikei, seinou);
  }
  frmNoriwakuRTFrame& page() { return *h.page; }
  ui::Spread& list() { return *h.page->sprdRTFrameList; }
  // Walks every row up to MaxRows, hidden ones included, so a tick on the hidden last row would be
  // reported too. Rows count from 1 and the tick box is in column 2.
  std::vector<int> TickedRows() {
    std::vector<int> rows;
    for (int row = 1; row <= list().MaxRows(); ++row)
      if (list().Checked(2, row)) rows.push_back(row);
    return rows;
  }
  // Clicks the tick box as a user would, so it toggles: on a row already ticked it removes the
  // tick. The view gets the focus first, so that the click lands in a grid that is in use.
  void Tick(int row) {
    list().View()->setFocus();
    reference_test::Click(list(), 2, row);
  }
  Host h{kKouhouRTFrame};
  CDataNoriwaku& noriwaku;
  CDataTikei& tikei;
  CDataSeinouKeisuu& seinou;
};

TEST(frmNoriwakuRTFrame, TheCatalogueGridShowsTheCasesOwnList) {
  Filled f;
  ui::Spread& list = f.list();
  ASSERT_EQ(list.MaxRows(), 6);
  struct Cell {
    int col, row;
    const char* text;
  };
  // Samples are given as column, row and text. The 400 in column 4 of row 2 is the width that a
  // later test turns into 0.200 m at each end, and the 200 in column 15 of row 6 becomes the
  // stirrup spacing on leaving.
  for (const Cell& c : {Cell{1, 1, "RTⅠ型"}, Cell{3, 1, "130"}, Cell{4, 2, "400"}, Cell{7, 2, "105"},
                        Cell{8, 4, "37"}, Cell{9, 1, "D10"}, Cell{9, 5, "D13"}, Cell{10, 1, "SD295A"},
                        Cell{10, 5, "SD345"}, Cell{11, 3, "2"}, Cell{12, 6, "D10"}, Cell{15, 6, "200"}})
    EXPECT_EQ(list.GetText(c.col, c.row).toStdString(), c.text) << c.col << "," << c.row;
  // The last entry and the stirrup columns are never shown.
  EXPECT_TRUE(list.RowHidden(6));
  EXPECT_FALSE(list.RowHidden(5));
  // The stirrup columns are filled even though they are hidden: row 1 has no stirrups and is blank
  // on grey there, while row 6 above holds D10 and 200.
  for (int col = 12; col <= 15; ++col) {
    EXPECT_TRUE(list.ColHidden(col)) << col;
    EXPECT_EQ(list.BackColor(col, 1), ui::VbColor(0xE0E0E0)) << col;
    EXPECT_EQ(list.GetText(col, 1), "") << col;
  }
  EXPECT_FALSE(list.ColHidden(11));
  // Entries 4 on offer the grades; the others are fixed.
  for (int row = 1; row <= 5; ++row) {
    const bool choice = row >= 4;
    EXPECT_EQ(list.GetCellType(10, row).kind == ui::CellKind::ComboBox, choice) << row;
    EXPECT_EQ(list.Locked(10, row), !choice) << row;
  }
  EXPECT_EQ(list.GetCellType(10, 4).Items(), (QStringList{"SD295A", "SD345"}));
  // Combo indexes count from 0, so 1 is SD345, the grade entry 4 starts with. The reset test
  // relies on this default.
  EXPECT_EQ(list.ComboIndex(10, 4), 1);
  EXPECT_EQ(list.BackColor(10, 4), ui::VbColor(0xFFFFFF));
  EXPECT_EQ(list.BackColor(1, 3), ui::VbColor(0xF7FEE0));
  EXPECT_TRUE(list.Locked(1, 1));
  EXPECT_FALSE(list.Locked(2, 1));
  // With nothing ticked the cursor still starts on the tick box of the first row, ready for the
  // space bar.
  EXPECT_EQ(list.ActiveCol(), 2);
  EXPECT_EQ(list.ActiveRow(), 1);
  EXPECT_TRUE(f.TickedRows().empty());
  EXPECT_EQ(f.page().ssRTFrame->GetText(ui::kSpreadHeader, ui::kSpreadHeader), "呼び名");

  // A document's own list, shorter or longer than the program's, gives the
  // rows; an entry beyond it is no entry.
  for (const int count : {3, 8}) {
    SCOPED_TRACE(count);
    // The case points at entry 7 in both runs. With 3 entries that number lies beyond the list;
    // with 8 it is one of the copies of entry 1 appended below.
    CDataNoriwaku n = Frame(7, 1.5);
    while (n.RTFrameData().Count() > count) n.RTFrameData().Clear();
    while (n.RTFrameData().Count() < count) n.RTFrameData().AddNew().Copy(DefaultRTFrameList.Item(1));
    Filled g(n);
    EXPECT_EQ(g.list().MaxRows(), count);
    EXPECT_TRUE(g.list().RowHidden(count));
    EXPECT_EQ(g.TickedRows(), (count == 8 ? std::vector<int>{7} : std::vector<int>{}));
    // Both runs show picture 2. Entry 7 is a copy of entry 1, yet entry 1 itself shows picture 1
    // in the next test, so the picture goes by the entry number and not by the contents.
    EXPECT_EQ(g.page().PicRTFrame->ImageIndex(), 2);
    CDataStarrap starrap;
    CDataHaiti haiti;
    CDataYokusi yokusi;
    g.page().GetData(g.noriwaku, starrap, g.seinou, haiti, yokusi);
    // An index beyond the list is written back as no value, and the bar strength goes with it. The
    // 295 of the longer list comes from the SD295A of the copied entry 1.
    EXPECT_EQ(g.noriwaku.RTFrameSelectIndex, count == 8 ? 7 : kNoValueInt16);
    EXPECT_EQ(g.seinou.fyk, count == 8 ? 295.0 : kNoValue);
  }
}

TEST(frmNoriwakuRTFrame, OneEntryStaysTickedAndThePictureFollowsIt) {
  Filled f(Frame(kNoValueInt16));
  EXPECT_EQ(f.page().PicRTFrame->ImageList(), "frmNoriwakuRTFrame/PicRTFrame");
  struct Step {
    int row;
    std::vector<int> ticked;
    int16_t index;
    int image;
  };
  // The steps run on one page without a refill, so each tick has to remove the one before it: 2,
  // then 4, then 1.
  for (const Step& s : {Step{2, {2}, 2, 2}, Step{4, {4}, 4, 2}, Step{1, {1}, 1, 1}}) {
    SCOPED_TRACE(s.row);
    f.Tick(s.row);
    EXPECT_EQ(f.TickedRows(), s.ticked);
    EXPECT_EQ(f.page().DataNoriwaku.RTFrameSelectIndex, s.index);
    EXPECT_EQ(f.page().PicRTFrame->ImageIndex(), s.image);
  }
  // A tick by the space bar comes without a click: still one row.
  f.list().SetActiveCell(2, 3);
  // The key goes to the active cell, which was just moved to row 3 while row 1 was still ticked.
  // The old tick must go although no click event reports the change.
  reference_test::Key(f.list(), Qt::Key_Space, " ");
  EXPECT_EQ(f.TickedRows(), std::vector<int>{3});
  EXPECT_EQ(f.page().DataNoriwaku.RTFrameSelectIndex, 3);

  // A stored entry with stirrups shows the stirrup.
  Filled g(Frame(6, 1.5));
  // Row 6 is hidden in the grid, so this entry is reached through a stored case and not by a
  // click.
  EXPECT_EQ(g.page().PicRTFrame->ImageIndex(), 3);
  Filled none;
  EXPECT_EQ(none.page().PicRTFrame->ImageIndex(), 2);
}

TEST(frmNoriwakuRTFrame, UntickingClearsTheSpansAndAMissingSpanIsRefused) {
  Filled f(Frame(2, 1.5));
  EXPECT_EQ(f.page().ssWakuZentai->GetText(1, 1), "1.500");
  EXPECT_EQ(f.page().ssWakuZentai->GetText(2, 1), "1.500");
  // CheckData returns -1 when the page may be left and 0 when it may not.
  EXPECT_EQ(f.page().CheckData(), -1);
  // This second click on the ticked row removes the tick, and the page must then drop the spans,
  // which belonged to that entry.
  f.Tick(2);
  EXPECT_TRUE(f.TickedRows().empty());
  const CDataNoriwaku& n = f.page().DataNoriwaku;
  EXPECT_EQ(n.RTFrameSelectIndex, kNoValueInt16);
  for (const double span : {n.lx, n.ly, n.lx2, n.ly2}) EXPECT_EQ(span, kNoValue);
  EXPECT_EQ(f.page().ssWakuZentai->GetText(1, 1), "");
  EXPECT_EQ(f.page().ssWakuZentai->GetText(2, 1), "");
  EXPECT_EQ(f.page().CheckData(), -1) << "nothing ticked, nothing to pick";
  EXPECT_TRUE(f.h.messages.Shown().empty());

  // Ticking a new entry does not bring back the span cleared above, so an entry without a span now
  // exists and leaving is refused.
  f.Tick(4);
  EXPECT_EQ(f.page().CheckData(), 0);
  ASSERT_EQ(f.h.messages.Shown().size(), 1u);
  EXPECT_EQ(f.h.messages.Shown()[0].text, "スパン長が未選択です。選択してください。");
  EXPECT_EQ(f.h.messages.Shown()[0].icon, ui::MsgIcon::Information);
}

TEST(frmNoriwakuRTFrame, TheSpanIsPickedForTheTickedEntry) {
  Filled f;
  ui::ModalRecorder modal;
  // Without a ticked entry there is no section whose spans could be listed, so the button shows a
  // message and opens no dialog.
  f.page().CmdSelectSpan->click();
  EXPECT_TRUE(modal.shown.empty());
  ASSERT_EQ(f.h.messages.Shown().size(), 1u);
  EXPECT_EQ(f.h.messages.Shown()[0].text, "規格を選択してから、スパン長の選択を行ってください。");
  EXPECT_EQ(f.h.messages.Shown()[0].icon, ui::MsgIcon::Information);

  f.Tick(2);
  QString section;
  // The answer is registered before the click because the dialog runs inside it. The lambda plays
  // the user: it picks a row and presses OK.
  modal.Answer([&](QDialog& d) {
    auto& dialog = static_cast<DlgRTFrameSpan&>(d);
    section = dialog.LblKikaku->text();
    // A failing ASSERT returns from the lambda only, so the rest of the test would still run,
    // without OK having been pressed.
    ASSERT_TRUE(reference_test::Open(dialog, *dialog.SprdSpan));
    reference_test::Click(*dialog.SprdSpan, 1, 3);  // RTⅡ: 1.2, 1.3, 1.5 ...
    dialog.cmdOK->click();
  });
  f.page().CmdSelectSpan->click();
  ASSERT_EQ(modal.shown.size(), 1u);
  EXPECT_EQ(modal.shown[0].title, "RTフレーム標準スパン");
  EXPECT_EQ(section, "RTⅡ型");
  // The single value picked, 1.5 from the third row, has to land in both directions.
  EXPECT_EQ(f.page().DataNoriwaku.lx, 1.5);
  EXPECT_EQ(f.page().DataNoriwaku.ly, 1.5);
  EXPECT_EQ(f.page().ssWakuZentai->GetText(1, 1), "1.500");
  EXPECT_EQ(f.page().ssWakuZentai->GetText(2, 1), "1.500");
  EXPECT_EQ(f.page().CheckData(), -1);

  // Cancelled: the span stays.
  modal.AnswerCancel();
  f.page().CmdSelectSpan->click();
  // The count of 2 proves that the dialog did open again, so the unchanged span below is due to
  // the cancel and not to a refused click.
  EXPECT_EQ(modal.shown.size(), 2u);
  EXPECT_EQ(f.page().DataNoriwaku.lx, 1.5);
}

TEST(frmNoriwakuRTFrame, LeavingDerivesTheMembersAndTheLayoutFromTheEntry) {
  struct Case {
    int16_t ticked;
    int grade;  // chosen in column 10, -1 none
    double d, h;
    int16_t bars, cover;
    const char* material;
    double fyk;
    bool stirrups;
  };
  // Entry 4 starts with SD345, so choosing index 0 there must bring both SD295A and 295 into the
  // result. The other two keep their fixed grade, and entry 6 is the one with stirrups.
  for (const Case& c : {Case{5, -1, 205, 250, 2, 37, "SD345", 345, false},
                        Case{4, 0, 125, 170, 2, 37, "SD295A", 295, false},
                        Case{6, -1, 195, 250, 2, 47, "SD345", 345, true}}) {
    SCOPED_TRACE(c.ticked);
    Filled f(Frame(c.ticked, 1.3));
    if (c.grade >= 0) {
      // The test sets the index and then calls the page's handler itself, so that the choice
      // reaches the catalogue copy the page keeps and GetData later reads.
      f.list().SetComboIndex(10, c.ticked, c.grade);
      f.page().sprdRTFrameList_ComboSelChange(10, c.ticked);
    }
    // The case had stirrups of its own before.
    CDataStarrap starrap;
    starrap.IsStarrap = kTrue;
    starrap.StarrapNo = 3;
    starrap.Marume = 10;
    CDataHaiti haiti;
    // A marker value: GetData must write the spans and counts into this object without replacing
    // the whole of it.
    haiti.senHaiti = 1;
    CDataYokusi yokusi;
    // The flags are cleared after the constructor has run SetData, which can raise them itself, so
    // what is seen below comes from GetData alone.
    ModifyFlag = InsKekkaDirtyFlag = 0;
    f.page().GetData(f.noriwaku, starrap, f.seinou, haiti, yokusi);
    const CDataNoriwaku& n = f.noriwaku;
    EXPECT_EQ(n.dx, c.d);
    EXPECT_EQ(n.dy, c.d);
    EXPECT_EQ(n.hx, c.h);
    EXPECT_EQ(n.hy, c.h);
    EXPECT_EQ(n.MaxTekkin, c.bars);
    EXPECT_EQ(n.MinKaburi, c.cover);
    EXPECT_EQ(f.seinou.TekkinZai, c.material);
    EXPECT_EQ(f.seinou.fyk, c.fyk);
    EXPECT_EQ(starrap.IsStarrap, c.stirrups ? kTrue : kFalse);
    if (c.stirrups) {
      EXPECT_EQ(starrap.StarrapNo, 0);
      // The entry gives one fixed spacing, so the lower and upper limits are both 200.
      EXPECT_EQ(starrap.KankakuMin, 200);
      EXPECT_EQ(starrap.KankakuMax, 200);
      EXPECT_EQ(starrap.Honsuu, 2);
      EXPECT_EQ(f.seinou.StirrupZai, "SD295A");
      EXPECT_EQ(f.seinou.fwyk, 295.0);
    } else {
      // Comparing with an untouched object shows that the old number 3 and rounding 10 are gone as
      // well, not just the switch.
      CDataStarrap initial;
      EXPECT_FALSE(initial.CheckModify(starrap)) << "the stirrups start afresh";
      EXPECT_EQ(f.seinou.StirrupZai, "");
      EXPECT_EQ(f.seinou.fwyk, kNoValue);
    }
    // The layout is the frame's: spans, no overhangs, members = spans + 1.
    EXPECT_EQ(haiti.lpx, 1.3);
    EXPECT_EQ(haiti.lpy, 1.3);
    EXPECT_EQ(haiti.lpa, 0.0);
    EXPECT_EQ(haiti.lpd, 0.0);
    EXPECT_EQ(haiti.ny, n.GetNy());
    EXPECT_EQ(haiti.senHaiti, 1) << "what the frame does not give stays";
    EXPECT_EQ(yokusi.Suihei, 1.3);
    // The row count is derived from the layout just written, so it depends on the layout being
    // filled first.
    EXPECT_EQ(yokusi.Dansuu, haiti.Cal_Dansuu());
    EXPECT_EQ(ModifyFlag, -1);
    EXPECT_EQ(InsKekkaDirtyFlag, -1);
  }

  // Nothing ticked: no bar materials.
  CDataSeinouKeisuu materials;
  materials.TekkinZai = "SD345";
  materials.fyk = 345;
  materials.StirrupZai = "SD295A";
  materials.fwyk = 295;
  Filled f(Frame(kNoValueInt16), 3);
  // The constructor has already filled the page from empty materials, so the stored ones are
  // copied in and SetData is run a second time.
  f.seinou.Copy(materials);
  f.page().SetData(f.noriwaku, f.tikei, f.seinou);
  CDataStarrap starrap;
  CDataHaiti haiti;
  CDataYokusi yokusi;
  f.page().GetData(f.noriwaku, starrap, f.seinou, haiti, yokusi);
  EXPECT_EQ(f.seinou.TekkinZai, "");
  EXPECT_EQ(f.seinou.StirrupZai, "");
  EXPECT_EQ(f.seinou.fyk, kNoValue);
  EXPECT_EQ(f.seinou.fwyk, kNoValue);
}

TEST(frmNoriwakuRTFrame, OpeningRemovesTheOverhangsAndMarksTheCaseWhenThatChangesIt) {
  struct Case {
    double overhang;
    bool marked;
  };
  for (const Case& c : {Case{0.5, true}, Case{0.0, false}}) {
    SCOPED_TRACE(c.overhang);
    // Entry 2 is 400 wide at the ground: an end without overhang adds 0.200.
    KouhouType = kKouhouRTFrame;
    CurNoriNo = 3;
    CDataNoriwaku n = Frame(2, 1.5);
    n.SpanY = 4;
    n.SpanX = 5;
    // All eight overhangs are set through pointers, so neither direction nor either set of ends is
    // left out.
    for (double* v : {&n.la, &n.lb, &n.lc, &n.ld, &n.La2, &n.lb2, &n.lc2, &n.ld2}) *v = c.overhang;
    // The totals are worked out up front for the stored overhangs. Otherwise stale totals would
    // count as a change and the 0.0 case could not stay unmarked.
    n.Cal_TotalLx();
    n.Cal_TotalLy();
    n.Cal_TotalLx2();
    n.Cal_TotalLy2();
    CDataNoriwaku& kept = KeepObject(n);
    Host h(kKouhouRTFrame);
    // The case number is set once more after the host is built, so that SetData marks the flags of
    // case 3, which are checked below.
    CurNoriNo = 3;
    CDataTikei t;
    t.L0 = 5;  // four spans of 1.5 m, as the load stage counts them
    CDataSeinouKeisuu s;
    h.page->SetData(kept, t, s);
    for (const double v : {kept.la, kept.lb, kept.lc, kept.ld, kept.La2, kept.lb2, kept.lc2, kept.ld2})
      EXPECT_EQ(v, 0.0);
    // Along the slope 4 × 1.5 + 2 × 0.2 = 6.4, across it 5 × 1.5 + 2 × 0.2 = 7.9. Both cases end
    // here because the overhangs are gone either way.
    EXPECT_EQ(kept.totalLy, 6.4);
    EXPECT_EQ(kept.TotalLx, 7.9);
    EXPECT_EQ(ModifyFlag, c.marked ? -1 : 0);
    EXPECT_EQ(InsKekkaDirtyFlag, c.marked ? -1 : 0);
    // The first index is the case number. Every calculation flag of that case must follow, since a
    // changed frame makes all of its results out of date.
    for (int flag = 0; flag < kDirtyFlagCount; ++flag)
      EXPECT_EQ(CalcDirtyFlags[3][static_cast<size_t>(flag)], c.marked ? -1 : 0) << flag;
  }
}

// The span count along the slope is the load stage's, from the slope length
// and the span: a frame stored with another count gets it, with its totals
// and layout rows, on the first visit, and the next visit hands back what
// it got.
TEST(frmNoriwakuRTFrame, TheSpanCountFollowsTheSlopeSoTheNextVisitChangesNothing) {
  KouhouType = kKouhouRTFrame;
  CurNoriNo = 22;
  CDataNoriwaku n = Frame(5, 2.0);
  n.SpanY = 5;  // 10.5 m, while the 11 m slope takes six spans
  n.SpanX = 6;
  n.la = n.lb = n.lc = n.ld = 0;
  n.Cal_TotalLy();
  CDataNoriwaku& frame = KeepObject(n);
  CDataTikei& tikei = KeepObject(CDataTikei());
  tikei.L0 = 11;
  CDataSeinouKeisuu& seinou = KeepObject(CDataSeinouKeisuu());
  CDataStarrap& starrap = KeepObject(CDataStarrap());
  CDataHaiti& haiti = KeepObject(CDataHaiti());
  CDataYokusi& yokusi = KeepObject(CDataYokusi());
  // Each visit builds a new host, so nothing survives in the page itself. Only the kept objects
  // carry the result from one visit to the next.
  const auto visit = [&] {
    Host h(kKouhouRTFrame);
    CurNoriNo = 22;
    h.page->SetData(frame, tikei, seinou);
    h.page->GetData(frame, starrap, seinou, haiti, yokusi);
  };
  visit();
  EXPECT_EQ(frame.SpanY, CDataNoriwaku::RTFrameSpanY(11, 2.0));
  // 11 / 2.0 = 5.5 takes six spans. The total is then 6 × 2.0 plus the 0.5 of the two ends, 12.5,
  // and the layout gets 6 + 1 = 7 members.
  EXPECT_EQ(frame.SpanY, 6);
  EXPECT_EQ(frame.totalLy, 12.5);
  EXPECT_EQ(haiti.ny, 7);
  EXPECT_EQ(yokusi.Dansuu, haiti.Cal_Dansuu());
  // Snapshots are needed because the second visit writes into the same objects it reads from.
  CDataNoriwaku firstFrame;
  firstFrame.Copy(frame);
  CDataHaiti firstHaiti;
  firstHaiti.Copy(haiti);
  CDataYokusi firstYokusi;
  firstYokusi.Copy(yokusi);
  ModifyFlag = InsKekkaDirtyFlag = 0;
  visit();
  EXPECT_EQ(ModifyFlag, 0);
  EXPECT_EQ(InsKekkaDirtyFlag, 0);
  EXPECT_FALSE(firstFrame.CheckModify(frame));
  EXPECT_FALSE(firstHaiti.CheckModify(haiti));
  EXPECT_FALSE(firstYokusi.CheckModify(yokusi));

  // Another span picked: the count, totals and rows leave with it.
  Host h(kKouhouRTFrame);
  CurNoriNo = 22;
  h.page->SetData(frame, tikei, seinou);
  // The span is changed in the page's own copy after SetData, so the new count can only come from
  // GetData: 11 / 1.5 = 7.33 takes eight spans, which makes nine members.
  h.page->DataNoriwaku.ly = h.page->DataNoriwaku.lx = 1.5;
  h.page->GetData(frame, starrap, seinou, haiti, yokusi);
  EXPECT_EQ(frame.SpanY, 8);
  EXPECT_EQ(haiti.ny, 9);
  EXPECT_EQ(yokusi.Dansuu, haiti.Cal_Dansuu());
}

TEST(frmNoriwakuRTFrame, TheResetAsksAndRefillsTheCatalogueKeepingTheChoice) {
  struct Case {
    ui::MsgResult answer;
    int grade;  // shown in column 10 of entry 4 afterwards
  };
  // The grade is first moved from its default 1 to 0. No must leave the 0 in place, and Yes must
  // bring the 1 back.
  for (const Case& c : {Case{ui::MsgResult::No, 0}, Case{ui::MsgResult::Yes, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    Filled f(Frame(4, 1.7));
    f.list().SetComboIndex(10, 4, 0);
    f.page().sprdRTFrameList_ComboSelChange(10, 4);
    // The answer is queued before the click because the question is asked while the click is being
    // handled.
    f.h.messages.Answer(c.answer);
    f.page().cmdReset->click();
    ASSERT_EQ(f.h.messages.Shown().size(), 1u);
    EXPECT_EQ(f.h.messages.Shown()[0].text, "鉄筋材質を初期設定に戻しますか？");
    EXPECT_EQ(f.h.messages.Shown()[0].buttons, ui::MsgButtons::YesNo);
    EXPECT_EQ(f.h.messages.Shown()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(f.page().DataNoriwaku.RTFrameData().Item(4).SyuSDtype, c.grade);
    EXPECT_EQ(f.list().ComboIndex(10, 4), c.grade);
    // Refilling the catalogue rebuilds the rows, so the tick, the index and the span are checked
    // to have outlived it.
    EXPECT_EQ(f.TickedRows(), std::vector<int>{4});
    EXPECT_EQ(f.page().DataNoriwaku.RTFrameSelectIndex, 4);
    EXPECT_EQ(f.page().DataNoriwaku.lx, 1.7);
    EXPECT_EQ(f.page().ssWakuZentai->GetText(1, 1), "1.700");
  }
}

TEST(frmNoriwakuDaikei, TheFigureAndFramesFollowTheCaseAndTheTableIsOnlyLookedAt) {
  struct Case {
    int16_t caseNo;
    int image;
    bool outline;
  };
  for (const Case& c : {Case{3, 1, true}, Case{1, 1, true}, Case{4, 2, false}}) {
    SCOPED_TRACE(c.caseNo);
    ResetSharedState();
    // The case number has to be set before the page is constructed, since the picture and the
    // frames are checked straight after construction.
    CurNoriNo = c.caseNo;
    frmNoriwakuDaikei page;
    EXPECT_EQ(page.PicWAKU->ImageList(), "frmNoriwakuDaikei/ImageList1");
    EXPECT_EQ(page.PicWAKU->ImageIndex(), c.image);
    // The page is never shown here, so isVisible would be false for both frames. isVisibleTo tells
    // whether a frame would appear if the page did.
    EXPECT_EQ(page.FrameGaikei->isVisibleTo(&page), c.outline);
    EXPECT_EQ(page.FrameHakonuki->isVisibleTo(&page), !c.outline);
  }
  ui::ModalRecorder modal;
  std::string ok;
  // The button caption is read inside the answer, while the dialog exists, and accept then closes
  // it.
  modal.Answer([&](QDialog& d) {
    ok = static_cast<DlgDaikeiFrame&>(d).cmdOK->text().toStdString();
    d.accept();
  });
  frmNoriwakuDaikei page;
  page.CmdDanmen->click();
  ASSERT_EQ(modal.shown.size(), 1u);
  EXPECT_EQ(modal.shown[0].title, "参考値の選択");
  EXPECT_EQ(ok, "代入");
  // The loop leaves case number 4 in the shared state, so it is cleared for the tests that follow.
  ResetSharedState();
}

}  // namespace

// The layout page of the single-stage bolt and anchor cases: the frame
// layout and the bolt field that follow from each typed cell, the
// arrangements with their locks, the staggered-layout rule, the picture
// and sample, the totals against L', the input aid and the checks of
// leaving.
#include "pages/frame/frm_haiti2.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "core/common/no_value.h"
#include "core/shared_state.h"
#include "platform/ui/forms.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/vb_color.h"
#include "reference/dlg_hojyo_tatehari.h"
#include "tests/pages/frame_page_fixture.h"

namespace {

using Host = PageHost<frmHaiti2>;

CDataTikei Slope() {
  CDataTikei t;
  t.thita0 = 50;
  t.L0 = 10.0;
  return t;
}

// Five bolt columns at 2.000 m with 1.000 m overhangs, one span each.
CDataHaiti Across(int16_t senHaiti = 0) {
  CDataHaiti h;
  // 0 puts frame nodes on all bolts, 1 is the staggered layout and 2 the free one. The vertical
  // side is left without values, so each test types or sets what it needs.
  h.senHaiti = senHaiti;
  h.nx = 5;
  h.lpx = 2.0;
  h.lpa = h.lpb = 1.0;
  h.Spanlpx = 1.0;
  h.Spanlpa = h.Spanlpb = 0.0;
  return h;
}

struct Filled {
  explicit Filled(const CDataHaiti& h = Across(), int16_t heiyou = 0, const CDataKajyu& k = CDataKajyu(),
                  const CDataNoriwaku& n = Frame(), const CDataTikei& t = Slope())
      : noriwaku(KeepObject(n)), haiti(KeepObject(h)), yokusi(KeepObject(CDataYokusi())), kajyu(KeepObject(k)),
        tikei(KeepObject(t)) {
    EXPECT_TRUE(host.ready);
    // The case number is set ahead of SetData: 5 for anchors, 4 for rock bolts. GetData writes
    // into the references below, so results are read from f.haiti or f.noriwaku and not from the
    // object a test passed in.
    CurNoriNo = heiyou != 0 ? 5 : 4;
    host.page->SetData(heiyou, noriwaku, haiti, yokusi, kajyu, tikei);
  }
  frmHaiti2& page() { return *host.page; }
  ui::Spread& grid() { return *host.page->ssHaiti; }
  QString Cell(int col, int row) { return grid().GetText(col, row); }
  void Type(int col, int row, const QString& text) { TypeCell(grid(), col, row, text); }
  // In a VB colour red is the lowest byte, so 255 is pure red and 0 is black.
  uint32_t Colour(int col, int row) { return ui::ToVbColor(grid().ForeColor(col, row)); }

  Host host;
  CDataNoriwaku& noriwaku;
  CDataHaiti& haiti;
  CDataYokusi& yokusi;
  CDataKajyu& kajyu;
  CDataTikei& tikei;
};

CDataKajyu NoOverhang() {
  CDataKajyu k;
  k.IsRockNonHaridashi = kTrue;
  return k;
}

TEST(frmHaiti2, AllGridPointsPutTheFrameNodesOnTheBolts) {
  // Columns 1 to 3 of the grid are vertical (bolts, frame, span numbers), 4 to 6 the same across.
  // Row 1 holds the counts, row 2 the pitch, rows 3 and 4 the overhangs and row 5 the total, so
  // (1, 3) is a vertical bolt overhang.
  Filled f;
  f.Type(1, 3, "1.5");
  f.Type(1, 4, "1.5");
  f.Type(1, 1, "1");
  EXPECT_TRUE(f.grid().Locked(1, 2)) << "one row has no pitch";
  EXPECT_EQ(f.Cell(1, 2), "");
  EXPECT_EQ(f.page().DataHaiti.lpy, kNoValue);
  EXPECT_EQ(f.page().DataHaiti.Spanlpy.Count(), 0);
  EXPECT_EQ(f.Cell(2, 2), "");
  EXPECT_EQ(f.Cell(2, 1), "0");
  EXPECT_EQ(f.Cell(2, 3), "1.500");
  EXPECT_EQ(f.Cell(2, 4), "1.500");
  EXPECT_EQ(f.page().DataNoriwaku.ly, kNoValue) << "the missing span counts 0 only inside the calculation";

  f.Type(1, 1, "4");
  EXPECT_FALSE(f.grid().Locked(1, 2));
  f.Type(1, 2, "3");
  EXPECT_EQ(f.Cell(1, 2), "3.000");
  EXPECT_EQ(f.Cell(2, 2), "3.000");
  EXPECT_EQ(f.Cell(2, 1), "3");
  EXPECT_EQ(f.Cell(2, 3), "1.500");
  EXPECT_EQ(f.Cell(2, 4), "1.500");
  EXPECT_EQ(f.Cell(5, 1), "4") << "x: (5 - 1) spans";
  EXPECT_EQ(f.Cell(5, 2), "2.000");
  // The page also keeps DataYokusi in step with the grid: the number of rows goes to Dansuu and
  // the horizontal pitch of 2.000 to Suihei.
  EXPECT_EQ(f.page().DataYokusi.Dansuu, 4);
  EXPECT_EQ(f.page().DataYokusi.Suihei, 2.0);
  EXPECT_TRUE(f.host.messages.Shown().empty());
}

TEST(frmHaiti2, StaggeredPutsAFrameNodeMidwayAndAShortOverhangIsRefusedOnLeaving) {
  Filled f;
  f.page().senHaiti[1].click();
  f.Type(1, 1, "2");
  f.Type(1, 2, "3");
  f.Type(1, 3, "0.75");
  f.Type(1, 4, "2.25");
  f.Type(3, 3, "0");
  f.Type(3, 4, "1");
  // The pitch of 3 m is split into 2 fixed spans of 1.5 m. The 2.25 m overhang gives one span to
  // the frame, leaving 2.25 - 1 * 1.5 = 0.75, and the 0.75 m one gives none. Together that is 1 *
  // 2 + 0 + 1 = 3 spans.
  EXPECT_EQ(f.Cell(3, 2), "2");
  EXPECT_TRUE(f.grid().Locked(3, 2));
  EXPECT_FALSE(f.grid().Locked(3, 3));
  EXPECT_EQ(f.Cell(2, 2), "1.500");
  EXPECT_EQ(f.Cell(2, 3), "0.750");
  EXPECT_EQ(f.Cell(2, 4), "0.750");
  EXPECT_EQ(f.Cell(2, 1), "3");
  EXPECT_EQ(f.page().CheckData(), -1);
  f.page().GetData(f.noriwaku, f.haiti, f.yokusi);
  EXPECT_EQ(f.yokusi.Dansuu, 4);
  EXPECT_EQ(f.noriwaku.SpanY, 3);

  // One span of 1.5 m no longer fits in 0.5 m: 0.5 - 1.5 = -1.0. The page shows the negative
  // figure while typing goes on, and only CheckData refuses it with 0, so half-finished input is
  // not blocked.
  f.Type(1, 3, "0.5");
  f.Type(3, 3, "1");
  EXPECT_EQ(f.Cell(2, 3), "-1.000");
  EXPECT_EQ(f.page().CheckData(), 0);
  ASSERT_EQ(f.host.messages.Shown().size(), 1u);
  EXPECT_EQ(f.host.messages.Shown()[0].text, "［張出し長］がマイナスになっています。");
  EXPECT_EQ(f.host.messages.Shown()[0].icon, ui::MsgIcon::None);
  EXPECT_EQ(f.host.messages.Shown()[0].buttons, ui::MsgButtons::Ok);
}

TEST(frmHaiti2, NinetyNineSpansAreRefusedNinetyEightPass) {
  struct Case {
    const char* spanlpa;
    int16_t result;
  };
  for (const Case& c : {Case{"0", -1}, Case{"1", 0}}) {
    SCOPED_TRACE(c.spanlpa);
    CDataHaiti h = Across(2);
    Filled f(h);
    // 50 bolts have 49 pitches of 2 spans each, which makes 98. One span in an overhang brings it
    // to 99. The free arrangement is needed for the span number of the pitch to be typed.
    f.Type(4, 1, "50");
    f.Type(6, 2, "2");
    f.Type(6, 3, c.spanlpa);
    EXPECT_EQ(f.page().DataNoriwaku.SpanX, c.result == -1 ? 98 : 99);
    EXPECT_EQ(f.page().CheckData(), c.result);
    EXPECT_EQ(Shown(f.host.messages), c.result == -1 ? std::vector<std::string>{}
                                                      : std::vector<std::string>{"［スパン数］が 98 以上となっています。"});
  }
}

TEST(frmHaiti2, TheStaggeredRuleKeepsRockBoltCasesWithoutOverhangFromStaggering) {
  const std::string rule = "千鳥配置にする場合は、[作用荷重]で「張出し部を考慮しない」を解除して下さい。";
  {
    Filled f(Across(), 0, NoOverhang());
    f.page().senHaiti[1].click();
    ASSERT_EQ(Shown(f.host.messages), std::vector<std::string>{rule});
    EXPECT_EQ(f.host.messages.Shown()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(f.page().DataHaiti.senHaiti, 0);
    EXPECT_TRUE(f.page().senHaiti[0].Value());
    f.page().senHaiti[2].click();
    EXPECT_EQ(f.page().DataHaiti.senHaiti, 2) << "free is no staggered layout";
  }
  {
    // A stored staggered layout opens with the message once and its locks.
    CDataHaiti h = Across(1);
    h.ny = 3;
    Filled f(h, 0, NoOverhang());
    EXPECT_EQ(Shown(f.host.messages), std::vector<std::string>{rule});
    EXPECT_TRUE(f.page().senHaiti[1].Value());
    EXPECT_TRUE(f.grid().Locked(3, 2));
    EXPECT_EQ(f.Cell(3, 2), "2");
    f.host.messages.Clear();
    // While the forbidden combination stands, typing a count repeats the message and puts the
    // former count back, 3 here and 5 across.
    f.Type(1, 1, "4");
    EXPECT_EQ(Shown(f.host.messages), std::vector<std::string>{rule});
    EXPECT_EQ(f.Cell(1, 1), "3");
    EXPECT_EQ(f.page().DataHaiti.ny, 3);
    f.Type(4, 1, "6");
    EXPECT_EQ(f.Cell(4, 1), "5");
  }
  {
    Filled f(Across(), 1, NoOverhang());
    f.page().senHaiti[1].click();
    f.Type(1, 1, "3");
    EXPECT_TRUE(f.host.messages.Shown().empty()) << "anchors are never refused";
    EXPECT_EQ(f.page().DataHaiti.senHaiti, 1);
    EXPECT_EQ(f.page().DataHaiti.ny, 3);
  }
}

TEST(frmHaiti2, FreeKeepsTheTypedSpanNumbersAndACountOfOneGoes) {
  CDataHaiti h = Across();
  h.ny = 1;
  h.Spanlpy = 0.0;
  Filled f(h);
  f.Type(3, 2, "3");
  EXPECT_EQ(f.page().DataHaiti.Spanlpy.Count(), 0) << "outside free the pitch span number is not typed";
  f.page().senHaiti[2].click();
  EXPECT_EQ(f.Cell(1, 1), "") << "one row is no free layout";
  EXPECT_EQ(f.page().DataHaiti.ny, kNoValueInt16);
  EXPECT_EQ(f.Cell(3, 2), "1");
  EXPECT_EQ(f.page().DataHaiti.Spanlpy.Count(), 1);
  f.Type(1, 1, "1");
  EXPECT_EQ(Shown(f.host.messages), std::vector<std::string>{"本数に範囲外の数値が入力されました。\r入力範囲：　2 ～ 99"});
  // Two rows 3 m apart with 2 spans between them give frame spans of 1.5 m as in the staggered
  // layout, but the levels stay at the 2 bolt rows and are not doubled.
  f.Type(1, 1, "2");
  f.Type(1, 2, "3");
  f.Type(3, 2, "2");
  EXPECT_EQ(f.Cell(2, 2), "1.500");
  EXPECT_EQ(f.page().DataYokusi.Dansuu, 2);

  // Under all grid points a count of 1 is allowed, so it can be typed here and must then be
  // dropped on the change to staggered.
  f.page().senHaiti[0].click();
  f.Type(1, 1, "1");
  f.page().senHaiti[1].click();
  EXPECT_EQ(f.Cell(1, 1), "") << "nor a staggered one";
}

TEST(frmHaiti2, ThePictureAndTheSampleFollowTheArrangementAndTheEndFrames) {
  struct Case {
    int16_t senHaiti, up, down;
    int image;
    const char* count;
    const char* levels;
  };
  // For these rows the picture number is 4 * senHaiti + up + 2 * down + 1: staggered with only the
  // down flag set is 4 + 0 + 2 + 1 = 7. The sample shows four levels for two staggered rows.
  for (const Case& c : {Case{0, 0, 0, 1, "4", "4"}, Case{0, 1, 1, 4, "4", "4"}, Case{1, 1, 0, 6, "2", "4"},
                        Case{1, 0, 1, 7, "2", "4"}, Case{2, 0, 0, 9, "2", "2"}, Case{2, 1, 1, 12, "2", "2"}}) {
    SCOPED_TRACE(c.image);
    CDataNoriwaku n = Frame();
    n.senWakuUp = c.up;
    n.senWakuDown = c.down;
    Filled f(Across(c.senHaiti), 0, CDataKajyu(), n);
    EXPECT_EQ(f.page().PicFrame->ImageIndex(), c.image);
    EXPECT_EQ(f.page().ssHaitiSample->GetText(1, 1), c.count);
    EXPECT_EQ(f.page().imDansuuSample->Text(), c.levels);
  }
  Filled f;
  f.page().senWakuDown->click();
  EXPECT_EQ(f.page().PicFrame->ImageIndex(), 3);
  EXPECT_EQ(f.page().DataNoriwaku.senWakuDown, 1);
  f.page().senHaiti[1].click();
  EXPECT_EQ(f.page().PicFrame->ImageIndex(), 7);
}

TEST(frmHaiti2, TheVerticalTotalIsRedAboveLDash) {
  CDataHaiti h = Across();
  // Three pitches of 3.000 and two overhangs of 0.500 make 10.000, just L'. Raising one overhang
  // to 0.6 gives 10.100 and turns the total red.
  h.ny = 4;
  h.lpy = 3.0;
  h.lpc = h.lpd = 0.5;
  Filled f(h);
  EXPECT_EQ(f.page().imLDash->Text(), "10.000");
  EXPECT_EQ(f.Cell(1, 5), "10.000");
  EXPECT_EQ(f.Colour(1, 5), 0u) << "equal to L' is not above it";
  f.Type(1, 3, "0.6");
  EXPECT_EQ(f.Cell(1, 5), "10.100");
  EXPECT_EQ(f.Colour(1, 5), 255u);
  EXPECT_EQ(f.page().CheckData(), -1) << "red, never refused";

  CDataTikei none;
  Filled g(h, 0, CDataKajyu(), Frame(), none);
  EXPECT_EQ(g.page().imLDash->Text(), "");
  EXPECT_EQ(g.Colour(1, 5), 255u) << "no L' counts 0";
}

TEST(frmHaiti2, TheInputAidFillsTheVerticalLayout) {
  {
    // The aid needs the slope length and the frame width. If either is missing the page gives a
    // message and opens no dialog, so no answer is prepared here.
    CDataTikei none;
    Filled f(Across(), 0, CDataKajyu(), Frame(), none);
    f.page().CommandInputTate->click();
    EXPECT_EQ(Shown(f.host.messages), std::vector<std::string>{"有効のり長が設定されていません。"});
    EXPECT_EQ(f.host.messages.Shown()[0].icon, ui::MsgIcon::Information);
    CDataNoriwaku narrow = Frame();
    narrow.by = kNoValue;
    Filled g(Across(), 0, CDataKajyu(), narrow);
    g.page().CommandInputTate->click();
    EXPECT_EQ(Shown(g.host.messages), std::vector<std::string>{"枠幅が設定されていません。"});
  }
  struct Case {
    int16_t heiyou;
    const char* dialog;
    bool ok;
  };
  for (const Case& c : {Case{0, "DlgHojyoTatehariRock", false}, Case{1, "DlgHojyoTatehariAnchor", true},
                        Case{0, "DlgHojyoTatehariRock", true}}) {
    SCOPED_TRACE(c.dialog);
    CDataHaiti h = Across();
    h.ny = 2;
    h.lpy = 5.0;
    h.lpc = h.lpd = 1.0;
    Filled f(h, c.heiyou);
    ui::ModalRecorder modal;
    modal.Answer([&](QDialog& d) {
      auto& aid = static_cast<DlgHojyoTatehariAid&>(d);
      EXPECT_EQ(aid.imLDash->Text(), "10.000");
      if (!c.ok) return d.reject();
      // The answer sets the result fields and bOKCancel before accept. SpanY arrives in the grid
      // as the number of bolt rows: 4 rows give 3 frame spans, and 3 * 2.5 + 2 * 1.25 again fills
      // the 10 m of L'.
      aid.SpanY = 4;
      aid.Pitch = 2.5;
      aid.HariUp = 1.25;
      aid.HariDown = 1.25;
      aid.bOKCancel = -1;
      d.accept();
    });
    f.page().CommandInputTate->click();
    ASSERT_EQ(modal.shown.size(), 1u);
    EXPECT_EQ(modal.shown[0].name, c.dialog);
    EXPECT_EQ(f.Cell(1, 1), c.ok ? "4" : "2");
    EXPECT_EQ(f.Cell(1, 2), c.ok ? "2.500" : "5.000");
    EXPECT_EQ(f.Cell(2, 1), c.ok ? "3" : "1");
    EXPECT_EQ(f.Cell(2, 3), c.ok ? "1.250" : "1.000");
    EXPECT_EQ(f.page().DataYokusi.Dansuu, c.ok ? 4 : 2);
  }
}

TEST(frmHaiti2, AnchorCasesSayAnchor) {
  Filled f(Across(), 1);
  EXPECT_EQ(f.grid().GetText(1, ui::kSpreadHeader + 1), "アンカー");
  EXPECT_EQ(f.grid().GetText(4, ui::kSpreadHeader + 1), "アンカー");
  EXPECT_EQ(f.page().LabelHaiti->text(), "アンカーの配置");
  Filled g(Across(), 0);
  EXPECT_EQ(g.grid().GetText(1, ui::kSpreadHeader + 1), "ﾛｯｸﾎﾞﾙﾄ");
  EXPECT_EQ(g.page().LabelHaiti->text(), "ロックボルトの配置");
}

TEST(frmHaiti2, GetDataMarksTheDocumentOnlyWhenTheLayoutChanged) {
  // A case whose stored frame already follows from its bolts.
  CDataHaiti h = Across();
  h.ny = 4;
  h.lpy = 3.0;
  h.lpc = h.lpd = 1.5;
  Filled first(h);
  // The first GetData brings the frame values derived from the bolts into the stored objects,
  // which may itself mark the document. The flags are therefore cleared, and only a second round
  // trip shows that unchanged data stays unmarked.
  first.page().GetData(first.noriwaku, first.haiti, first.yokusi);
  ModifyFlag = 0;
  InsKekkaDirtyFlag = 0;
  first.page().SetData(0, first.noriwaku, first.haiti, first.yokusi, first.kajyu, first.tikei);
  first.page().GetData(first.noriwaku, first.haiti, first.yokusi);
  EXPECT_EQ(ModifyFlag, 0);
  EXPECT_EQ(InsKekkaDirtyFlag, 0);
  first.Type(1, 2, "2.5");
  first.page().GetData(first.noriwaku, first.haiti, first.yokusi);
  EXPECT_EQ(ModifyFlag, -1);
  EXPECT_EQ(InsKekkaDirtyFlag, -1);
  EXPECT_EQ(first.haiti.lpy, 2.5);
  EXPECT_EQ(first.noriwaku.ly, 2.5);
}

TEST(frmHaiti2, BadInputIsNamedAndChangesNothing) {
  CDataHaiti h = Across();
  // Both ny and Spanlpc are set before opening, so the values do not pass through typing.
  // CheckData stops at the count, names that alone and moves the active cell to it.
  h.ny = 120;
  h.Spanlpc = 12.0;
  Filled f(h);
  EXPECT_EQ(f.page().CheckData(), 0);
  EXPECT_EQ(Shown(f.host.messages), std::vector<std::string>{"本数に範囲外の数値が入力されました。\r入力範囲：　1 ～ 99"});
  EXPECT_EQ(f.grid().ActiveCol(), 1);
  EXPECT_EQ(f.grid().ActiveRow(), 1);

  Filled g;
  // Typing is refused differently from stored data: the cell takes back its former value at once,
  // 2.000 after "2x" and 5 after 100, and the page's pitch stays at 2.0.
  g.Type(4, 2, "2x");
  ASSERT_EQ(g.host.messages.Shown().size(), 1u);
  EXPECT_EQ(g.Cell(4, 2), "2.000");
  EXPECT_EQ(g.page().DataHaiti.lpx, 2.0);
  g.Type(4, 1, "100");
  EXPECT_EQ(g.Cell(4, 1), "5");
}

}  // namespace

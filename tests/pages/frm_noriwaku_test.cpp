// The frame page of the frame-only cases: the overall layout with its
// totals against L', the overhang colours, the input aid and the section
// behaviour it shares with the bolt and anchor cases' page.
#include "pages/frame/frm_noriwaku.h"

#include <gtest/gtest.h>

#include "core/common/im_text.h"
#include "core/common/no_value.h"
#include "core/shared_state.h"
#include "platform/ui/forms.h"
#include "platform/ui/im_text.h"
#include "platform/ui/vb_color.h"
#include "tests/pages/frame_page_fixture.h"

namespace {

using Host = PageHost<frmNoriwaku>;

// Four spans of 2.150 m, overhangs 0.700 m: with b 300 a total of 10.000 m.
CDataNoriwaku Layout(int16_t senDanmen = 0) {
  // The vertical total is 4 × 2.15 + 2 × 0.7 = 10.0, equal to the slope length in Slope, so the
  // default page starts without a red total. The totals are computed here so that an untouched
  // page has nothing to commit.
  CDataNoriwaku n = Frame(senDanmen);
  n.SpanY = 4;
  n.ly = 2.15;
  n.lc = 0.7;
  n.ld = 0.7;
  n.SpanX = 5;
  n.lx = 2.0;
  n.la = 0.5;
  n.lb = 0.5;
  n.Cal_TotalLy();
  n.Cal_TotalLx();
  return n;
}

// Shoulder 1 is the B type, for which the frame height enters L'. With 0 the L' shown is L0
// itself, 10.000.
CDataTikei Slope(int16_t shoulder = 0) {
  CDataTikei t;
  t.senKataSyori = shoulder;
  t.thita0 = 50;
  t.L0 = 10.0;
  return t;
}

// Hosts the page and fills it from kept copies, so a test can change its own local data afterwards
// without touching what the page was given.
struct Filled {
  Filled(const CDataNoriwaku& n = Layout(), const CDataTikei& t = Slope())
      : noriwaku(KeepObject(n)), tikei(KeepObject(t)), starrap(KeepObject(CDataStarrap())) {
    EXPECT_TRUE(h.ready);
    CurNoriNo = 1;
    h.page->SetData(noriwaku, tikei, starrap);
  }
  // Gives the text colour as a VB number, which holds red in the lowest byte: 255 is red and 0 is
  // black.
  uint32_t Colour(int col, int row) const { return ui::ToVbColor(h.page->ssWakuZentai->ForeColor(col, row)); }
  Host h;
  CDataNoriwaku& noriwaku;
  CDataTikei& tikei;
  CDataStarrap& starrap;
};

TEST(frmNoriwaku, SpanCountsAreCheckedAndANoSpanLayoutLocksTheSpanLength) {
  Filled f;
  ui::Spread& grid = *f.h.page->ssWakuZentai;
  EXPECT_EQ(grid.GetText(1, 5), "10.000");
  // Column 2 is the horizontal direction, where 0 is out of range: the message appears and the old
  // 5 returns to both the cell and the data.
  TypeCell(grid, 2, 1, "0");
  EXPECT_EQ(Shown(f.h.messages),
            (std::vector<std::string>{"スパン数に範囲外の数値が入力されました。\r入力範囲：　1 ～ 98"}));
  EXPECT_EQ(grid.GetText(2, 1), "5");
  EXPECT_EQ(f.h.page->DataNoriwaku.SpanX, 5);
  TypeCell(grid, 1, 1, "0");
  EXPECT_EQ(f.h.messages.Shown().size(), 1u) << "no vertical span is allowed";
  EXPECT_EQ(f.h.page->DataNoriwaku.SpanY, 0);
  // Without spans a span length has no meaning, so its cell is locked, and the total falls to 0.7
  // + 0.7 = 1.4. Typing a count again unlocks it.
  EXPECT_TRUE(grid.Locked(1, 2));
  EXPECT_EQ(grid.GetText(1, 5), "1.400") << "the two ends alone";
  TypeCell(grid, 1, 1, "3");
  EXPECT_FALSE(grid.Locked(1, 2));

  CDataNoriwaku none = Layout();
  none.SpanY = 0;
  Filled g(none);
  EXPECT_TRUE(g.h.page->ssWakuZentai->Locked(1, 2)) << "SetData locks it too";
}

TEST(frmNoriwaku, AShortOverhangIsRedAndATotalOtherThanLDashIsRed) {
  struct Case {
    const char* typed;
    uint32_t colour;
  };
  // Width 200: an upper overhang must exceed 0.300 (b + b/2).
  for (const Case& c : {Case{"0.1", 255u}, Case{"0", 0u}, Case{"", 0u}, Case{"0.4", 0u}}) {
    SCOPED_TRACE(c.typed);
    CDataNoriwaku n = Layout();
    n.by = 200;
    Filled f(n);
    if (*c.typed) {
      TypeCell(*f.h.page->ssWakuZentai, 1, 3, c.typed);
    } else {
      // The empty case is brought in as data through a second SetData instead of being typed.
      n.lc = kNoValue;
      f.h.page->SetData(KeepObject(n), f.tikei, f.starrap);
    }
    EXPECT_EQ(f.Colour(1, 3), c.colour);
  }

  Filled f;
  EXPECT_EQ(f.h.page->imLDash->Text(), "10.000");
  EXPECT_EQ(f.Colour(1, 5), 0u);
  // 4 × 2.275 + 1.4 = 10.5 differs from the L' of 10.000. The red is only a warning, since
  // CheckData still lets the page go without a message.
  TypeCell(*f.h.page->ssWakuZentai, 1, 2, "2.275");
  EXPECT_EQ(f.h.page->ssWakuZentai->GetText(1, 5), "10.500");
  EXPECT_EQ(f.Colour(1, 5), 255u);
  EXPECT_EQ(f.h.page->CheckData(), -1);
  EXPECT_TRUE(f.h.messages.Shown().empty());
}

TEST(frmNoriwaku, WidthsRecomputeTheTotalsTheyEnterAndHeightsTheLDash) {
  // Same sections: the vertical frames' width serves both totals.
  Filled same;
  TypeCell(*same.h.page->ssWakuDanmen, 1, 2, "400");
  EXPECT_EQ(same.h.page->ssWakuZentai->GetText(1, 5), "10.000") << "overhangs 0.700 > 0.600 still count";
  // At 500 the limit is 0.750, and the total fits both ends entering at that limit: 8.6 + 2 × 0.75
  // = 10.1. At 400 the limit was 0.600 and the typed 0.700 still held.
  TypeCell(*same.h.page->ssWakuDanmen, 1, 2, "500");
  EXPECT_EQ(same.h.page->ssWakuZentai->GetText(1, 5), "10.100") << "0.700 no longer exceeds b + b/2";
  EXPECT_EQ(same.h.page->DataNoriwaku.totalLy, 10.1);

  // Separate sections: by enters only the horizontal total.
  CDataNoriwaku n = Layout(1);
  // Horizontal overhangs of 0.3 lie below the limit for a width of 300, so their total depends on
  // the width and a change of it becomes visible.
  n.la = n.lb = 0.3;
  n.Cal_TotalLx();
  Filled separate(n);
  const double totalLy = separate.h.page->DataNoriwaku.totalLy;
  const double TotalLx = separate.h.page->DataNoriwaku.TotalLx;
  TypeCell(*separate.h.page->ssWakuDanmen, 1, 2, "1100");  // refused
  TypeCell(*separate.h.page->ssWakuDanmen, 1, 2, "999");
  EXPECT_EQ(separate.h.page->DataNoriwaku.totalLy, totalLy);
  EXPECT_NE(separate.h.page->DataNoriwaku.TotalLx, TotalLx);

  // A height enters L' only with the B-type shoulder.
  for (const int16_t shoulder : {int16_t{0}, int16_t{1}}) {
    SCOPED_TRACE(shoulder);
    Filled f(Layout(), Slope(shoulder));
    const QString before = f.h.page->imLDash->Text();
    TypeCell(*f.h.page->ssWakuDanmen, 1, 3, "500");
    // The comparison is itself the expected value: the text must differ for shoulder 1 and must
    // stay the same for shoulder 0.
    EXPECT_EQ(f.h.page->imLDash->Text() != before, shoulder == 1);
  }
}

TEST(frmNoriwaku, ChangingTheSectionsRecomputesBothTotalsAtOnce) {
  CDataNoriwaku n = Layout(0);
  n.bx = 900;  // the horizontal frames' own width, used only with separate sections
  Filled f(n);
  const double before = f.h.page->DataNoriwaku.totalLy;
  // The switch brings bx into the vertical total. The 0.7 overhangs do not exceed 900 + 450 mm, so
  // the total moves away from 10.000 and turns red without any cell being edited.
  f.h.page->senDanmen[1].click();
  EXPECT_NE(f.h.page->DataNoriwaku.totalLy, before);
  EXPECT_EQ(f.h.page->ssWakuZentai->GetText(1, 5).toStdString(),
            basImTextCheck::FormatImText(f.h.page->DataNoriwaku.totalLy, kNoValue, "##0.000"));
  EXPECT_EQ(f.Colour(1, 5), 255u);
}

TEST(frmNoriwaku, TheInputAidReportsWhatIsMissingAndTakesTheLayoutOnOK) {
  int calls = 0;
  int16_t answer = 0;
  const auto dialog = frame::HojyoTatehariShow;
  frame::HojyoTatehariShow = [&](QWidget*, frame::HojyoTatehariValues& v) {
    ++calls;
    EXPECT_EQ(v.LDash, 10.0);
    EXPECT_EQ(v.b, 300);
    EXPECT_EQ(v.SpanY, 4);
    EXPECT_EQ(v.topFrame, kTrue);
    v.ResultSpanY = 4.5;  // rounds to even
    v.Pitch = 2.2;
    v.HariUp = 0.6;
    v.HariDown = 0.6;
    return answer;
  };
  {
    CDataTikei t;
    Filled f(Layout(), t);
    f.h.page->CommandInputTate->click();
    EXPECT_EQ(Shown(f.h.messages), (std::vector<std::string>{"有効のり長が設定されていません"}));
  }
  {
    CDataNoriwaku n = Layout();
    n.by = kNoValue;
    Filled f(n);
    f.h.page->CommandInputTate->click();
    EXPECT_EQ(Shown(f.h.messages), (std::vector<std::string>{"枠幅が設定されていません"}));
  }
  EXPECT_EQ(calls, 0);
  Filled f;
  f.h.page->CommandInputTate->click();
  EXPECT_EQ(f.h.page->DataNoriwaku.SpanY, 4) << "cancelled";
  EXPECT_EQ(f.h.page->ssWakuZentai->GetText(1, 2), "2.150");
  answer = kTrue;
  f.h.page->CommandInputTate->click();
  EXPECT_EQ(f.h.page->DataNoriwaku.SpanY, 4);
  EXPECT_EQ(f.h.page->ssWakuZentai->GetText(1, 2), "2.200");
  EXPECT_EQ(f.h.page->ssWakuZentai->GetText(1, 3), "0.600");
  // 4 × 2.2 + 2 × 0.6 = 10.0, so the layout taken over meets L' and the total stays black.
  EXPECT_EQ(f.h.page->DataNoriwaku.totalLy, 10.0);
  EXPECT_EQ(f.Colour(1, 5), 0u);
  EXPECT_EQ(calls, 2);
  frame::HojyoTatehariShow = dialog;

  // The real input aid, cancelled.
  ui::ModalRecorder modal;
  modal.AnswerCancel();
  f.h.page->CommandInputTate->click();
  ASSERT_EQ(modal.shown.size(), 1u);
  EXPECT_EQ(modal.shown[0].name, "DlgHojyoTatehari");
  EXPECT_EQ(f.h.page->DataNoriwaku.ly, 2.2);
}

TEST(frmNoriwaku, LeavingRechecksTheLayoutAndTheSectionsAndCommitsOnlyChanges) {
  CDataNoriwaku bad = Layout();
  // The bad length arrives with the data, past the check made on typing, so CheckData has to find
  // it and move the cursor to its cell.
  bad.ly = 12.5;
  Filled f(bad);
  EXPECT_EQ(f.h.page->CheckData(), 0);
  EXPECT_EQ(Shown(f.h.messages),
            (std::vector<std::string>{"スパン長に範囲外の数値が入力されました。\r入力範囲：　0.001 ～ 9.999"}));
  EXPECT_EQ(f.h.page->ssWakuZentai->ActiveCol(), 1);
  EXPECT_EQ(f.h.page->ssWakuZentai->ActiveRow(), 2);

  CDataNoriwaku deep = Layout();
  deep.dy = 350;
  Filled d(deep);
  EXPECT_EQ(d.h.page->CheckData(), 0);
  EXPECT_EQ(Shown(d.h.messages), (std::vector<std::string>{"［有効高 d］が［枠高 h］以上となっています。"}));

  Filled g;
  // Leaving an untouched page must not mark the document. After the edit below, the new overhang
  // and the total that follows from it are committed together.
  g.h.page->GetData(g.noriwaku, g.starrap);
  EXPECT_EQ(ModifyFlag, 0);
  TypeCell(*g.h.page->ssWakuZentai, 2, 4, "0.6");
  g.h.page->GetData(g.noriwaku, g.starrap);
  EXPECT_EQ(ModifyFlag, -1);
  EXPECT_EQ(g.noriwaku.lb, 0.6);
  EXPECT_EQ(g.noriwaku.TotalLx, g.h.page->DataNoriwaku.TotalLx);
}

}  // namespace

// The soil-crete and easy-shelf frame page: span counts, totals against L',
// the standard and span choices, the capacity tables by design method, the
// bolt layout of the rock-bolt cases, the overhangs SetData clears in the
// case, and documents whose catalogue entries do not exist.
#include "pages/frame/frm_noriwaku_kani.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>

#include "core/catalogue/easy_shelf_catalogue.h"
#include "core/catalogue/soil_crete_catalogue.h"
#include "core/common/no_value.h"
#include "core/shared_state.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/forms.h"
#include "platform/ui/im_text.h"
#include "platform/ui/picture_box.h"
#include "shell/document_file.h"
#include "platform/ui/vb_color.h"
#include "tests/pages/frame_page_fixture.h"

namespace {

using Host = PageHost<frmNoriwakuKani>;

constexpr const char* kTooLong = "［縦枠の全長 Ly］が［のり長 L］を超えています。";

// Five by eight spans of the stored span; four upper spans in two-stage cases.
CDataNoriwaku Spans(int16_t kikakuNo = 1, int16_t listIndex = 1, int16_t spanIndex = 1) {
  CDataNoriwaku n;
  n.KaniFrameIDKikakuNo = kikakuNo;
  n.KaniFrameKikakuListIndex = listIndex;
  n.KaniFrameSpanIndex = spanIndex;
  // With these counts and a 350 mm frame the 1.5 m span gives 5 * 1.5 + 0.35 = 7.85 down the slope
  // and 4 * 1.5 + 0.35 = 6.35 for the upper stage, the lengths Slope uses by default.
  n.SpanY = 5;
  n.SpanX = 8;
  n.SpanY2 = 4;
  n.SpanX2 = 8;
  // Span index 0 stands for 1.3 m and 1 for 1.5 m, and the stored lengths must agree with the
  // index.
  n.ly = n.lx = n.ly2 = n.lx2 = spanIndex == 0 ? 1.3 : 1.5;
  return n;
}

CDataTikei Slope(double L0 = 7.85, double lower = 7.85, double upper = 6.35) {
  CDataTikei t;
  t.L0 = L0;
  // Cases 3 and 4 are measured against L0, the two-stage case 11 against HeiyouL[0] below and
  // HeiyouL[1] above, so a test can leave the unused lengths at 0.
  t.HeiyouL[0] = lower;
  t.HeiyouL[1] = upper;
  return t;
}

// Types a count, or rubs the cell out for "".
void Enter(ui::Spread& grid, int col, int row, const char* text) {
  if (*text) {
    TypeCell(grid, col, row, text);
  } else {
    grid.View()->setFocus(Qt::MouseFocusReason);
    reference_test::Empty(grid, col, row);
    QCoreApplication::processEvents();
  }
}

// The page of a case, filled as the controller fills it.
struct Kani {
  explicit Kani(int16_t caseNo, const CDataNoriwaku& n = Spans(), const CDataTikei& t = Slope(),
                int16_t method = kKouhouSoilCrete, int16_t syousa = 0)
      : h(method), noriwaku(KeepObject(n)), tikei(Keep(t)), haiti(KeepObject(CDataHaiti())),
        yokusi(KeepObject(CDataYokusi())) {
    EXPECT_TRUE(h.ready);
    // SetData looks up sizes and capacities, so both catalogues, the case number and the design
    // method have to be in place before it is called.
    IniFile::SetDefaultSoilCrete();
    IniFile::SetDefaultEasyShelf();
    CurNoriNo = caseNo;
    CurSyousaType = syousa;
    h.page->SetData(noriwaku, tikei, haiti, yokusi);
  }
  frmNoriwakuKani& p() { return *h.page; }
  // Colours come back as Visual Basic numbers with red in the lowest byte: 255 is pure red and 0
  // is black.
  uint32_t Colour(ui::Spread& grid, int col, int row) { return ui::ToVbColor(grid.ForeColor(col, row)); }

  Host h;
  // The constructor's arguments may be temporaries, so kept copies are made and the references
  // point to those; a test sees through them what the page writes back.
  CDataNoriwaku& noriwaku;
  CDataTikei& tikei;
  CDataHaiti& haiti;
  CDataYokusi& yokusi;
};

TEST(frmNoriwakuKani, SpanCountsAreCheckedAndGiveTheBoltRows) {
  struct Case {
    const char* typed;
    const char* message;  // "" for none
    int16_t stored;
    const char* shown;
    const char* rows;  // "n ="
  };
  // The upper limit 98 is taken and gives 99 rows, one more than the spans; 99 is refused. After a
  // refusal the loaded 5 comes back, so the rows stay at 6.
  const Case cases[] = {
      {"99", "スパン数に範囲外の数値が入力されました。\r入力範囲：　1 ～ 98", 5, "5", "6"},
      {"2.5", "スパン数に有効桁以上の数値が入力されました。\r有効桁数：　整数", 5, "5", "6"},
      {"abc", "スパン数に数値以外の文字が入力されました。\r数値を入力してください。", 5, "5", "6"},
      {"98", "", 98, "98", "99"},
      {"7", "", 7, "7", "8"},
      {"", "", kNoValueInt16, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Kani k(4);
    Enter(*k.p().ssWakuZentai, 1, 1, c.typed);
    if (*c.message) {
      ASSERT_EQ(k.h.messages.Shown().size(), 1u);
      EXPECT_EQ(k.h.messages.Shown()[0].text, c.message);
      EXPECT_EQ(k.h.messages.Shown()[0].title, "入力エラー");
    } else {
      EXPECT_TRUE(k.h.messages.Shown().empty());
    }
    EXPECT_EQ(k.p().DataNoriwaku.SpanY, c.stored);
    EXPECT_EQ(k.p().ssWakuZentai->GetText(1, 1), c.shown);
    EXPECT_EQ(k.p().imn->Text(), c.rows);
    // kNoValueInt16 is a marker and must not be counted up by one: an emptied span count leaves
    // Dansuu without a value as well.
    EXPECT_EQ(k.p().DataYokusi.Dansuu, c.stored == kNoValueInt16 ? kNoValueInt16 : c.stored + 1);
  }
}

TEST(frmNoriwakuKani, AVerticalTotalBeyondTheSlopeLengthStopsTheUser) {
  // Five spans of 1.5 m and half of a 350 mm frame at both ends: 7.850 m;
  // four upper spans: 6.350 m.
  struct Case {
    int16_t caseNo;
    double L0, lower, upper;
    bool passes;
    uint32_t lowerColour, upperColour;
  };
  // The comparison is strict: 7.850 against 7.85 passes and against 7.849 fails, and an unknown
  // length is not compared. In case 11 each stage is judged by itself, so 6.349 turns only the
  // upper total red.
  const Case cases[] = {
      {3, 7.85, 0, 0, true, 0, 0},          {3, 7.849, 0, 0, false, 255, 0},
      {3, kNoValue, 0, 0, true, 0, 0},      {4, 7.849, 0, 0, false, 255, 0},
      {11, 0, 7.85, 6.35, true, 0, 0},      {11, 0, 7.85, 6.349, false, 0, 255},
      {11, 0, 7.849, 6.35, false, 255, 0},  {11, 0, kNoValue, kNoValue, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.caseNo << " " << c.L0 << " " << c.lower << " " << c.upper);
    // Case 3 takes standard 1 from the second list place; the other cases take standard 3, which
    // stands at list place 0. Both frames are 350 mm wide, so the totals are the same.
    Kani k(c.caseNo, Spans(c.caseNo == 3 ? 1 : 3, c.caseNo == 3 ? 1 : 0), Slope(c.L0, c.lower, c.upper));
    const bool twoStages = c.caseNo == 11;
    ui::Spread& grid = twoStages ? *k.p().ssWakuZentai2 : *k.p().ssWakuZentai;
    EXPECT_EQ(grid.GetText(1, 5), "7.850");
    EXPECT_EQ(k.Colour(grid, 1, 5), c.lowerColour);
    if (twoStages) {
      EXPECT_EQ(k.Colour(grid, 3, 5), c.upperColour);
    }
    // The cursor is moved away first, so that finding it in column 1 shows the check put it there.
    // That holds for a too long upper stage as well, although its total stands in column 3.
    k.p().ssWakuZentai->SetActiveCell(2, 1);
    k.p().ssWakuZentai2->SetActiveCell(2, 1);
    EXPECT_EQ(k.p().CheckData(), c.passes ? -1 : 0);
    if (c.passes) {
      EXPECT_TRUE(k.h.messages.Shown().empty());
      continue;
    }
    ASSERT_EQ(Shown(k.h.messages), std::vector<std::string>{kTooLong});
    EXPECT_EQ(k.h.messages.Shown()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(k.h.messages.Shown()[0].title, AppTitle);
    EXPECT_TRUE(grid.View()->hasFocus());
    EXPECT_EQ(grid.ActiveCol(), 1);
    EXPECT_EQ(grid.ActiveRow(), 1);
  }
}

TEST(frmNoriwakuKani, TheStandardAndSpanChoicesSetTheSpans) {
  // A stored 1.3 m span survives the load: the standard list is quiet meanwhile.
  Kani k(3, Spans(0, 0, 0));
  frmNoriwakuKani& p = k.p();
  EXPECT_EQ(p.CmbSpan->ListIndex(), 0);
  EXPECT_EQ(p.DataNoriwaku.ly, 1.3);
  EXPECT_EQ(p.ssWakuZentai->GetText(1, 2), "1.300");

  // Another standard: its number and sizes, and the span back to 1.5 m.
  p.CmbSoilType->SetListIndex(1);
  const CDataNoriwaku& n = p.DataNoriwaku;
  EXPECT_EQ(n.KaniFrameKikakuListIndex, 1);
  EXPECT_EQ(n.KaniFrameIDKikakuNo, 1);
  EXPECT_EQ(n.KaniFrameSpanIndex, 1);
  EXPECT_EQ(p.CmbSpan->ListIndex(), 1);
  EXPECT_EQ(n.by, 350);
  EXPECT_EQ(n.hy, 200);
  for (double span : {n.ly, n.lx, n.ly2, n.lx2}) EXPECT_EQ(span, 1.5);
  EXPECT_EQ(p.imTSoilKikaku->Text(), "350×200");
  EXPECT_EQ(p.imTSoilAc->Text(), "0.0457");
  EXPECT_EQ(p.imTSoilM->Text(), "4.18") << "positive bending, limit-state capacity";
  EXPECT_EQ(p.ssWakuZentai->GetText(1, 5), "7.850");
  EXPECT_EQ(p.ssWakuZentai->GetText(2, 5), "12.350");

  p.CmbSpan->SetListIndex(0);
  EXPECT_EQ(n.KaniFrameSpanIndex, 0);
  for (double span : {n.ly, n.lx, n.ly2, n.lx2}) EXPECT_EQ(span, 1.3);
  EXPECT_EQ(p.ssWakuZentai->GetText(1, 2), "1.300");
  // 5 * 1.3 + 0.35 = 6.85, and for the upper layout 4 * 1.3 + 0.35 = 5.55; both are recalculated
  // even though this case has a single stage.
  EXPECT_EQ(p.ssWakuZentai->GetText(1, 5), "6.850");
  EXPECT_EQ(n.TotalLy2, 5.55) << "the upper layout's total too";
}

TEST(frmNoriwakuKani, TwoStagesShareTheHorizontalSpansAndCountBothBoltLayouts) {
  Kani k(11, Spans(3, 0));
  frmNoriwakuKani& p = k.p();
  EXPECT_TRUE(p.Frame2Dan->isVisible());
  EXPECT_FALSE(p.Frame1Dan->isVisible());
  EXPECT_TRUE(p.ssWakuZentai2->Locked(4, 1)) << "the upper count follows the lower one";
  EXPECT_EQ(p.imny1->Text(), "6");
  EXPECT_EQ(p.imny2->Text(), "5");
  EXPECT_EQ(p.imn2->Text(), "11");

  TypeCell(*p.ssWakuZentai2, 2, 1, "5");
  EXPECT_EQ(p.DataNoriwaku.SpanX, 5);
  EXPECT_EQ(p.DataNoriwaku.SpanX2, 5);
  EXPECT_EQ(p.ssWakuZentai2->GetText(4, 1), "5");
  EXPECT_EQ(p.DataNoriwaku.TotalLx2, p.DataNoriwaku.TotalLx);
  EXPECT_EQ(p.DataHaiti.nx2, 6);

  TypeCell(*p.ssWakuZentai2, 3, 1, "99");
  EXPECT_EQ(p.DataNoriwaku.SpanY2, 4) << "refused";
  // 2 upper spans give 3 rows, and 6 + 3 = 9 in all; the upper total becomes 2 * 1.5 + 0.35 =
  // 3.35.
  TypeCell(*p.ssWakuZentai2, 3, 1, "2");
  EXPECT_EQ(p.DataHaiti.ny2, 3);
  EXPECT_EQ(p.DataYokusi.Dansuu, 9);
  EXPECT_EQ(p.imn2->Text(), "9");
  EXPECT_EQ(p.ssWakuZentai2->GetText(3, 5), "3.350");
  // Only the lower count is emptied. The sum has no value then, though the upper stage keeps its 3
  // rows, which GetData still passes on below.
  Enter(*p.ssWakuZentai2, 1, 1, "");
  EXPECT_EQ(p.imny1->Text(), "");
  EXPECT_EQ(p.imn2->Text(), "") << "no rows without both counts";

  p.GetData(k.noriwaku, k.haiti, k.yokusi);
  EXPECT_EQ(k.haiti.ny2, 3);
  EXPECT_EQ(k.haiti.lpy2, 1.5);
  EXPECT_EQ(k.haiti.nx, 6);
  EXPECT_EQ(k.yokusi.Suihei, 1.5);
  EXPECT_EQ(k.yokusi.Dansuu, kNoValueInt16);
  EXPECT_EQ(k.noriwaku.SpanX2, 5);
}

TEST(frmNoriwakuKani, TheRockBoltLayoutFollowsTheFrame) {
  Kani k(4, Spans(3, 0));
  frmNoriwakuKani& p = k.p();
  EXPECT_TRUE(p.imn->isVisible());
  EXPECT_FALSE(p.LblCommentYokowaku->isVisible());
  EXPECT_EQ(p.PicImage->ImageIndex(), 2);
  EXPECT_EQ(p.imn->Text(), "6");
  // 4 spans across make nx 5, and the 1.3 m span chosen next becomes lpy, lpx and Suihei, so the
  // frame drives the bolt layout.
  TypeCell(*p.ssWakuZentai, 2, 1, "4");
  p.CmbSpan->SetListIndex(0);
  ModifyFlag = 0;
  p.GetData(k.noriwaku, k.haiti, k.yokusi);
  EXPECT_EQ(ModifyFlag, -1);
  EXPECT_EQ(k.haiti.ny, 6);
  EXPECT_EQ(k.haiti.nx, 5);
  EXPECT_EQ(k.haiti.lpy, 1.3) << "derived once more on leaving";
  EXPECT_EQ(k.haiti.lpx, 1.3);
  EXPECT_EQ(k.haiti.lpc, 0);
  EXPECT_EQ(k.yokusi.Suihei, 1.3);
  EXPECT_EQ(k.yokusi.Dansuu, 6);
  EXPECT_EQ(k.noriwaku.SpanX, 4);

  // Shown and left again unchanged: nothing is marked.
  Host again(kKouhouSoilCrete);
  CurNoriNo = 4;
  // The data already holds the layout derived from the frame, so deriving it again must give equal
  // values and raise no mark.
  again.page->SetData(k.noriwaku, k.tikei, k.haiti, k.yokusi);
  again.page->GetData(k.noriwaku, k.haiti, k.yokusi);
  EXPECT_EQ(ModifyFlag, 0);
  EXPECT_EQ(InsKekkaDirtyFlag, 0);

  Kani frameOnly(3);
  EXPECT_FALSE(frameOnly.p().imn->isVisible());
  EXPECT_TRUE(frameOnly.p().LblCommentYokowaku->isVisible());
  EXPECT_EQ(frameOnly.p().PicImage->ImageIndex(), 1);
}

TEST(frmNoriwakuKani, StandardsAndCapacitiesByCaseAndDesignMethod) {
  struct Case {
    int16_t caseNo, syousa;
    std::vector<const char*> standards;
    int firstRow, lastRow;  // the capacity rows shown
    const char* title;
    const char* moment;     // imTSoilM of the chosen standard
    bool factors;           // columns 3-7 and CmdKeisuu
  };
  // syousa 0 is the method with partial factors and design capacities, 1 the one with resisting
  // moments. The moment also depends on the case: under method 1, case 3 takes 1.06, while case 1
  // takes 1.16, the negative-bending value found in the table below.
  const Case cases[] = {
      {3, 0, {"Mタイプ", "ダイザタイプ (D10)", "ダイザタイプ (D13)"}, 1, 6, "部分安全係数および設計断面耐力一覧表", "1.62", true},
      {3, 1, {"Mタイプ", "ダイザタイプ (D10)", "ダイザタイプ (D13)"}, 1, 6, "抵抗モーメント一覧", "1.06", false},
      {1, 1, {"Mタイプ", "ダイザタイプ (D10)", "ダイザタイプ (D13)"}, 1, 6, "抵抗モーメント一覧", "1.16", false},
      {4, 0, {"ダイザタイプR (D13)"}, 7, 8, "部分安全係数および設計断面耐力一覧表", "4.72", true},
      {4, 1, {"ダイザタイプR (D13)"}, 7, 8, "抵抗モーメント一覧", "3.08", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.caseNo << " " << c.syousa);
    const bool rockBolt = c.caseNo == 4;
    Kani k(c.caseNo, Spans(rockBolt ? 3 : 0, 0), Slope(), kKouhouSoilCrete, c.syousa);
    frmNoriwakuKani& p = k.p();
    ASSERT_EQ(p.CmbSoilType->ListCount(), static_cast<int>(c.standards.size()));
    for (int i = 0; i < p.CmbSoilType->ListCount(); ++i) {
      EXPECT_EQ(p.CmbSoilType->List(i).toStdString(), c.standards[static_cast<std::size_t>(i)]);
      // The list place and the standard number differ for rock bolts: their single entry stands at
      // place 0 and carries number 3. In the lists of cases 1 and 3 the two are equal.
      EXPECT_EQ(p.CmbSoilType->ItemData(i), rockBolt ? 3 : i);
    }
    EXPECT_EQ(p.imTSoilKikaku->Text(), rockBolt ? "350×200" : "350×150");
    EXPECT_EQ(p.imTSoilAc->Text(), rockBolt ? "0.0457" : "0.0398");
    EXPECT_EQ(p.imTSoilM->Text().toStdString(), c.moment);
    EXPECT_EQ(p.LblTitle->text().toStdString(), c.title);
    // The table holds the rows of both groups, 1 to 6 for cases 1 and 3 and 7 to 8 for rock bolts,
    // and hides the group that does not apply.
    for (int row = 1; row <= 8; ++row)
      EXPECT_EQ(p.sprdSoilList->RowHidden(row), row < c.firstRow || row > c.lastRow) << row;
    for (int col = 3; col <= 7; ++col) EXPECT_EQ(p.sprdSoilList->ColHidden(col), !c.factors) << col;
    EXPECT_EQ(p.CmdKeisuu->isVisible(), c.factors);
    EXPECT_TRUE(p.sprdSoilList->GetText(8, ui::kSpreadHeader).endsWith(c.factors ? "Mud(kN・m)" : "Mr(kN・m)"));
    const int row = c.firstRow + 1;  // negative bending, D10 or D13
    EXPECT_EQ(p.sprdSoilList->GetText(1, row), rockBolt ? "D13" : "D10");
    EXPECT_EQ(p.sprdSoilList->GetText(2, row), "負");
    EXPECT_EQ(p.sprdSoilList->GetText(8, row), c.factors ? (rockBolt ? "4.72" : "1.78") : (rockBolt ? "3.08" : "1.16"));
    if (c.factors) {
      EXPECT_EQ(p.sprdSoilList->GetText(3, row), "1.30");
    }
  }
}

TEST(frmNoriwakuKani, TheEasyShelfTableAndChoice) {
  Kani k(3, Spans(0, 0), Slope(), kKouhouEasyShelf, 1);
  frmNoriwakuKani& p = k.p();
  EXPECT_TRUE(p.FrameEasyShelf->isVisible());
  EXPECT_FALSE(p.FrameSoilCrete->isVisible());
  ASSERT_EQ(p.CmbEasyType->ListCount(), kEasyShelfCount);
  EXPECT_EQ(p.CmbEasyType->List(5), "サンボタイプ(S1300) D13");
  struct Cell {
    int col, row;
    const char* text;
  };
  // A size takes two rows, one for each bending direction, and they differ in column 6: row 1 has
  // 1.066 and row 2 has 1.164 for the 350×150 frame.
  for (const Cell& c : {Cell{2, 1, "350×150"}, Cell{3, 1, "0.0398"}, Cell{4, 1, "D10－2"}, Cell{6, 1, "1.066"},
                        Cell{6, 2, "1.164"}, Cell{2, 3, "300×100"}, Cell{4, 3, "D10－1"}, Cell{6, 4, "0.562"},
                        Cell{2, 5, "350×200"}, Cell{4, 5, "D10－3"}, Cell{6, 6, "1.768"}, Cell{4, 7, "D13－3"},
                        Cell{6, 7, "3.536"}, Cell{6, 8, "3.083"}, Cell{5, 8, "表裏方向(負)"}})
    EXPECT_EQ(p.sprdEasyList->GetText(c.col, c.row).toStdString(), c.text) << c.col << "," << c.row;
  EXPECT_EQ(p.imTEasySpanL->Text(), "1.500");
  EXPECT_EQ(p.DataNoriwaku.ly, 1.5);

  // Here the span comes with the standard: choosing the second entry sets 1.3 m both ways along
  // with the size, without CmbSpan being touched.
  p.CmbEasyType->SetListIndex(1);
  EXPECT_EQ(p.DataNoriwaku.KaniFrameKikakuListIndex, 1);
  EXPECT_EQ(p.imTEasyKikaku->Text(), "300×100");
  EXPECT_EQ(p.imTEasyAc->Text(), "0.0216");
  EXPECT_EQ(p.imTEasySpanL->Text(), "1.300");
  EXPECT_EQ(p.DataNoriwaku.ly, 1.3);
  EXPECT_EQ(p.DataNoriwaku.lx, 1.3);
  EXPECT_EQ(p.DataNoriwaku.by, 300);
  EXPECT_EQ(p.ssWakuZentai->GetText(1, 5), "6.800") << "5 x 1.3 + 0.3";
}

TEST(frmNoriwakuKani, OpeningThePageClearsTheCasesOverhangsAndMarksAChange) {
  struct Case {
    double overhang;  // of every end before
    bool marked;
  };
  // A missing overhang counts as a change just as 0.4 does, since both become 0; ends already at 0
  // leave the marks alone.
  for (const Case& c : {Case{kNoValue, true}, Case{0.4, true}, Case{0, false}}) {
    SCOPED_TRACE(c.overhang);
    IniFile::SetDefaultSoilCrete();
    CDataNoriwaku n = Spans(3, 0);
    n.GetSoilCreteKikaku();
    n.la = n.lb = n.lc = n.ld = n.La2 = n.lb2 = n.lc2 = n.ld2 = c.overhang;
    // The totals are worked out before the page sees the data. Otherwise the case with overhangs
    // of 0 could be marked merely because its stored totals were out of date.
    n.Cal_TotalLy();
    n.Cal_TotalLx();
    n.Cal_TotalLy2();
    n.Cal_TotalLx2();
    Host host;
    IniFile::SetDefaultSoilCrete();
    CurNoriNo = 4;
    KouhouType = kKouhouSoilCrete;
    CDataNoriwaku& kept = KeepObject(n);
    CDataTikei& t = Keep(Slope());
    CDataHaiti& h = KeepObject(CDataHaiti());
    CDataYokusi& y = KeepObject(CDataYokusi());
    host.page->SetData(kept, t, h, y);
    // SetData writes to the case itself, not just to the page's copy, so the zeros and new totals
    // are there before any GetData.
    for (double end : {kept.la, kept.lb, kept.lc, kept.ld, kept.La2, kept.lb2, kept.lc2, kept.ld2}) EXPECT_EQ(end, 0);
    EXPECT_EQ(kept.totalLy, 7.85);
    EXPECT_EQ(kept.TotalLy2, 6.35);
    EXPECT_EQ(ModifyFlag, c.marked ? -1 : 0);
    EXPECT_EQ(InsKekkaDirtyFlag, c.marked ? -1 : 0);
    for (int16_t flag : CalcDirtyFlags[4]) EXPECT_EQ(flag, c.marked ? -1 : 0);
  }
}

TEST(frmNoriwakuKani, CatalogueEntriesTheCatalogueLacksOpenEmpty) {
  struct Case {
    int16_t method, caseNo;
    int16_t kikakuNo, listIndex;
    const char* size;  // shown frame size
    int listed;        // the entry the list shows
  };
  // Number and list place are looked up separately: number 9 at place 0 shows the first entry but
  // no size, and number 1 at place 7 shows neither.
  const Case cases[] = {
      {kKouhouSoilCrete, 3, 9, 0, "", 0},
      {kKouhouSoilCrete, 3, 1, 7, "", -1},
      {kKouhouSoilCrete, 3, -3, -1, "", -1},
      {kKouhouSoilCrete, 4, 3, 5, "", -1},
      {kKouhouSoilCrete, 4, 0, 0, "350×150", 0},  // a frame-only number: what the calculation takes
      {kKouhouEasyShelf, 3, 0, 8, "", -1},
      {kKouhouEasyShelf, 3, 0, -1, "", -1},
      {kKouhouEasyShelf, 3, 0, 32767, "", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.method << " " << c.caseNo << " " << c.kikakuNo << " " << c.listIndex);
    CDataNoriwaku n = Spans(c.kikakuNo, c.listIndex);
    // Emptied so that the check on by further down shows that no sizes were filled in from the
    // catalogue.
    n.by = n.hy = kNoValue;
    Kani k(c.caseNo, n, Slope(), c.method, 1);
    frmNoriwakuKani& p = k.p();
    if (c.method == kKouhouSoilCrete) {
      EXPECT_EQ(p.imTSoilKikaku->Text().toStdString(), c.size);
      EXPECT_EQ(p.imTSoilAc->Text().isEmpty(), !*c.size);
      EXPECT_EQ(p.CmbSoilType->ListIndex(), c.listed);
      if (c.kikakuNo == 9 || c.kikakuNo == -3) {
        EXPECT_EQ(p.imTSoilM->Text(), "");
      }
    } else {
      EXPECT_EQ(p.CmbEasyType->ListIndex(), c.listed);
      EXPECT_EQ(p.imTEasyKikaku->Text(), "");
      EXPECT_EQ(p.imTEasySpanL->Text(), "");
      EXPECT_EQ(p.DataNoriwaku.by, kNoValue) << "no row, no sizes";
    }
    // An unknown entry must not trap the user on the page: the check passes, and GetData leaves
    // the stored number as it was.
    EXPECT_EQ(p.CheckData(), -1);
    p.GetData(k.noriwaku, k.haiti, k.yokusi);
    EXPECT_EQ(k.noriwaku.KaniFrameIDKikakuNo, c.kikakuNo) << "kept as stored";
  }
}

TEST(frmNoriwakuKani, TheExplanationButtonsOpenTheirWindows) {
  Kani k(3);
  // The recorder has to exist before the clicks, so that it catches both windows and notes them in
  // the order they open.
  ui::ModalRecorder dialogs;
  k.p().CmdSoilKikaku->Click();
  k.p().CmdKeisuu->Click();
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0].title, "枠の規格・配置について");
  EXPECT_EQ(dialogs.shown[1].title, "係数について");
}

}  // namespace

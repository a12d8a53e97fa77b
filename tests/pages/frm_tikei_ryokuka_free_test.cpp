// The greening and free-shape terrain pages: the slope alone.
#include <gtest/gtest.h>

#include "core/common/no_value.h"
#include "pages/terrain/frm_tikei_enko.h"
#include "pages/terrain/frm_tikei_free.h"
#include "pages/terrain/frm_tikei_ryokuka.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "tests/pages/terrain_page_fixture.h"

namespace {

TEST(frmTikeiFree, TheSlopeLengthIsKeptInRangeAndTheHeightShownAsComputed) {
  PageHost<frmTikeiFree> h;
  ASSERT_TRUE(h.ready);
  h.page->SetData(0, Keep(CDataTikei()), Keep(CDataTikei()));
  EXPECT_TRUE(h.page->CheckData()) << "an empty page passes";
  h.Leave(h.page->imThita0, "30");
  h.Leave(h.page->imH0, "600");
  // 600 / sin 30° = 1200, so the computed length is dropped rather than shown, and the record
  // takes kNoValue. This happens without a message, as the check for an empty list further down
  // confirms.
  EXPECT_EQ(h.page->imL0->Text(), "") << "1200.000 is beyond 999.999";
  EXPECT_EQ(h.page->DataTikei.L0, kNoValue);
  h.Leave(h.page->imThita0, "2");
  h.Leave(h.page->imL0, "0.010");
  // 0.010 × sin 2° = 0.00035, which rounds to 0.000. A height that is too small is shown, unlike
  // the length that was too large, and CheckData refuses it for being below 0.001.
  EXPECT_EQ(h.page->imH0->Text(), "0.000");
  EXPECT_TRUE(h.messages.Shown().empty());
  EXPECT_FALSE(h.page->CheckData());
  ASSERT_EQ(h.messages.Shown().size(), 1u);
  EXPECT_EQ(h.messages.Shown()[0].text, "のり高に範囲外の数値が入力されました。\r入力範囲：　0.001 ～ 999.999");
  EXPECT_TRUE(h.page->imH0->hasFocus());
}

TEST(frmTikeiFree, TheCopyTakesTheCompanionsSlope) {
  CDataTikei companion;
  companion.koubaiHi = 0.8;
  companion.thita0 = 51.34;
  // senHL0 1 marks the second member of the pair as the typed one, here the length 12.806 = 10 /
  // sin 51.34°, so after the copy the mark at index 1 is bold. This selector indexes the marks
  // directly, while senKoubai is one higher than its index.
  companion.senHL0 = 1;
  companion.L0 = 12.806;
  companion.H0 = 10;
  struct Case {
    int16_t heiyou;
    bool complete;
    ui::MsgResult answer;
    std::string message;
    const char* l0;
  };
  const Case cases[] = {
      {0, false, ui::MsgResult::Yes, "コピー元のデータが入力されていません。", ""},
      {1, true, ui::MsgResult::No, "ロックボルト工併用 [ フリー ] で入力してある地形データを取り込みます。よろしいですか？", ""},
      {0, true, ui::MsgResult::Yes,
       "グラウンドアンカー工併用 [ フリー ] で入力してある地形データを取り込みます。よろしいですか？", "12.806"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heiyou);
    PageHost<frmTikeiFree> h;
    ASSERT_TRUE(h.ready);
    h.messages.Answer(c.answer);
    h.page->SetData(c.heiyou, Keep(CDataTikei()), Keep(c.complete ? companion : CDataTikei()));
    ASSERT_TRUE(h.page->ShapeCopy->isVisible());
    h.page->ShapeCopy->Click();
    EXPECT_EQ(h.Texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(h.page->imL0->Text(), c.l0);
    // A non-empty expected length stands for the one row in which the copy takes place.
    if (*c.l0) {
      EXPECT_TRUE(h.page->LabKome1[1]->Bold());
    }
  }
}

TEST(frmTikeiRyokuka, TheMethodChoosesShoulderAndPicture) {
  struct Case {
    int16_t method;
    bool shoulder;
    int image;  // of frmTikeiRyokuka/ImageList1
  };
  const Case cases[] = {
      {kKouhouFukituke, true, 2},
      {kKouhouEasyShelf, false, 3},
      {kKouhouSoilCrete, false, 1},  // the form's own picture stays
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    PageHost<frmTikeiRyokuka> h(c.method);
    CDataTikei data;
    // The same shoulder shape goes to each method. Only kKouhouFukituke offers the choice and
    // turns shape 1 into picture 2; in the other rows the method alone decides the picture.
    data.senKataSyori = 1;
    h.page->SetData(data);
    EXPECT_EQ(h.page->PicNorikataSyori->isVisible(), c.shoulder);
    EXPECT_FALSE(h.page->ShapeCopy->isVisible());
    EXPECT_EQ(h.page->Image1->ImageList(), "frmTikeiRyokuka/ImageList1");
    EXPECT_EQ(h.page->Image1->ImageIndex(), c.image);
  }
  PageHost<frmTikeiFree> free(kKouhouSoilCrete);
  free.page->SetData(0, Keep(CDataTikei()), Keep(CDataTikei()));
  EXPECT_FALSE(free.page->ShapeCopy->isVisible());
  EXPECT_EQ(free.page->Image1->ImageIndex(), 3);
}

}  // namespace

namespace {

// Stored values no box could hold, and selectors no option has: every page
// opens, shows what it can and stays usable.
TEST(TerrainPages, DamagedDocumentValuesOpenEveryPage) {
  CDataTikei damaged;
  damaged.senKataSyori = 9;
  // The lowest int16_t: a selector used unchecked as an index would reach far outside the labels.
  damaged.senKoubai = -32768;
  damaged.senHL0 = 7;
  damaged.koubaiHi = 1e9;
  damaged.thita0 = -400;
  damaged.H0 = 1e6;
  damaged.L0 = -1;
  damaged.L2 = 5e4;
  for (const int16_t method : {kKouhouFukituke, kKouhouSoilCrete, kKouhouEasyShelf}) {
    SCOPED_TRACE(method);
    PageHost<frmTikeiRyokuka> greening(method);
    greening.page->SetData(Keep(damaged));
    EXPECT_FALSE(greening.page->imKoubaiHi->Text().isEmpty());
    PageHost<frmTikeiFree> free(method);
    free.page->SetData(1, Keep(damaged), Keep(damaged));
    // The first box holds a value it refuses: it keeps the focus until mended.
    free.Leave(free.page->imKoubaiHi, "0.5");
    // The new angle replaces the ratio just typed, 1 / tan 30° = 1.73, which shows that the pair
    // computes again after the damaged values are overwritten.
    free.Leave(free.page->imThita0, "30");
    EXPECT_EQ(free.page->imKoubaiHi->Text(), "1.73");
    PageHost<frmTikeiEnko> arc(method);
    arc.page->SetData(Keep(damaged));
    // Messages from opening the page are dropped, so the one counted below belongs to CheckData.
    arc.messages.Clear();
    EXPECT_EQ(arc.page->CheckData(), 0);
    EXPECT_EQ(arc.messages.Shown().size(), 1u) << "never refused without a word";
  }
}

}  // namespace

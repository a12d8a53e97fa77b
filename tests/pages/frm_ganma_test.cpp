// The unit-weight page: a new data set, the checks of leaving the page, the
// unit-weight cells, the row ticks and what each case and method shows.
#include "pages/conditions/frm_ganma.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>

#include "core/common/no_value.h"
#include "core/data/data_noriwaku.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/im_text.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/vb_color.h"
#include "tests/pages/material_page_fixture.h"

namespace {

// The shared case number is set once the base has been built with the method. Case 3 is the
// default because it shows the snow inputs with the default method.
struct Ganma : PageHost<frmGanma> {
  explicit Ganma(int16_t caseNo = 3, int16_t method = kKouhouFukituke) : PageHost(method) { CurNoriNo = caseNo; }
  // The loads are optional, and a test that passes none here also passes none to GetData. The
  // frame data in noriwaku has to be changed before this call.
  void Fill(CDataJyuuryo& j, CDataKajyu* k = nullptr) { page->SetData(j, k, noriwaku); }
  CDataNoriwaku noriwaku;
};

TEST(frmGanma, ANewDataSetShowsMortarTheFillTickedAndTheSnowOff) {
  Ganma h;
  ASSERT_TRUE(h.ready);
  CDataJyuuryo data;
  h.Fill(data);
  // Cells are addressed by column, then row. The columns are tick, name, unit weight and reference
  // button; the rows are moving soil, frame, fill and snow.
  ui::Spread& grid = *h.page->ssWeight;
  EXPECT_EQ(h.page->imWakuzai->Text(), "モルタル");
  EXPECT_TRUE(grid.Checked(1, 3));
  EXPECT_FALSE(grid.Checked(1, 4));
  // Snow is unticked in a new data set, so its depth box is disabled and its row locked, while the
  // ticked fill keeps its thickness box open.
  EXPECT_FALSE(h.page->imT_hs->isEnabled());
  EXPECT_EQ(ui::ControlBackColor(*h.page->imT_hs), ui::VbColor(ui::kButtonFace));
  EXPECT_TRUE(grid.Locked(3, 4));
  EXPECT_TRUE(h.page->imT_he->isEnabled());
  for (int row = 1; row <= 4; ++row) EXPECT_EQ(grid.GetText(3, row), "") << row;
  EXPECT_EQ(grid.GetCellType(1, 2).kind, ui::CellKind::StaticText) << "a frame-only case always counts the frame";
  EXPECT_EQ(h.page->CheckData(), -1);
  EXPECT_TRUE(h.Texts().empty());
}

// A thickness or depth is demanded only when the matching weight is given and its row counts, so a
// snow weight with the tick off is ignored. The fill may reach the frame height but not pass it:
// 200 in a frame of 200 is accepted, 250 is not. Without a frame height that comparison is
// dropped.
TEST(frmGanma, LeavingThePageWantsTheThicknessAndDepthOfAGivenWeight) {
  struct Case {
    const char* name;
    double tumeW, tumeH, yukiW, yukiH;
    int16_t senYuki;
    double frameHeight;  // mm, no value for none
    const char* message;  // "" when the page may be left
  };
  const Case cases[] = {
      {"fill weight, no thickness", 19, kNoValue, kNoValue, kNoValue, 0, 200, "［中詰厚］が未入力です。"},
      {"no fill weight", kNoValue, kNoValue, kNoValue, kNoValue, 0, 200, ""},
      {"snow weight, no depth", 19, 100, 3, kNoValue, 1, 200, "［積雪深］が未入力です。"},
      {"snow off", 19, 100, 3, kNoValue, 0, 200, ""},
      {"fill above the frame", 19, 250, kNoValue, kNoValue, 0, 200,
       "［中詰め材の厚さ he］が　［枠高 h］を超えています。"},
      {"fill as high as the frame", 19, 200, kNoValue, kNoValue, 0, 200, ""},
      {"no frame height", 19, 250, kNoValue, kNoValue, 0, kNoValue, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Ganma h;
    ASSERT_TRUE(h.ready);
    CDataJyuuryo data;
    data.TumeW = c.tumeW;
    data.TumeH = c.tumeH;
    data.YukiW = c.yukiW;
    data.YukiH = c.yukiH;
    data.senYuki = c.senYuki;
    h.noriwaku.hy = c.frameHeight;
    h.Fill(data);
    // An empty message begins with the terminating zero, which reads as false, so such a case
    // expects -1 and no message.
    EXPECT_EQ(h.page->CheckData(), *c.message ? 0 : -1);
    if (*c.message) {
      // Asserted and not just expected, because the next lines read the first entry.
      ASSERT_EQ(h.Texts().size(), 1u);
      EXPECT_EQ(h.Texts()[0], c.message);
      EXPECT_EQ(h.messages.Shown()[0].icon, ui::MsgIcon::None);
      EXPECT_EQ(h.messages.Shown()[0].buttons, ui::MsgButtons::Ok);
    } else {
      EXPECT_TRUE(h.Texts().empty());
    }
  }
}

TEST(frmGanma, TheFrameHeightIsTheLowerOfBothDirections) {
  Ganma h;
  ASSERT_TRUE(h.ready);
  CDataJyuuryo data;
  data.TumeW = 19;
  // 180 lies between the two heights: it would fit under 200 but exceeds 150, so the refusal
  // proves that the lower one is used.
  data.TumeH = 180;
  h.noriwaku.senDanmen = 1;
  h.noriwaku.hy = 200;
  h.noriwaku.hx = 150;
  h.Fill(data);
  EXPECT_EQ(h.page->CheckData(), 0);
  EXPECT_EQ(h.Texts(), std::vector<std::string>{"［中詰め材の厚さ he］が　［枠高 h］を超えています。"});
}

TEST(frmGanma, AUnitWeightIsCheckedWhenItsCellIsLeft) {
  Ganma h;
  ASSERT_TRUE(h.ready);
  CDataJyuuryo data;
  data.DokaiW = 18;
  h.Fill(data);
  ui::Spread& grid = *h.page->ssWeight;
  // 100 is just above the upper limit of 99.9. The cell goes back to the former weight, and the
  // data of the page never takes the refused one.
  EditCell(grid, 3, 1, "100");
  EXPECT_EQ(h.Texts(), std::vector<std::string>{"移動土塊の単位体積重量に範囲外の数値が入力されました。\r入力範囲：　0.1 ～ 99.9"});
  EXPECT_EQ(grid.GetText(3, 1), "18.0");
  EXPECT_EQ(h.page->DataJyuuryo.DokaiW, 18);
  EditCell(grid, 3, 2, "23");
  EXPECT_EQ(grid.GetText(3, 2), "23.0");
  // An accepted weight stays in the page's own copy until GetData writes it to the document and
  // marks that as modified.
  h.page->GetData(data, nullptr);
  EXPECT_EQ(data.WakuW, 23);
  EXPECT_EQ(ModifyFlag, -1);
}

// In a combined case the frame may be left out, so its first cell is a real tick box, where a
// frame-only case has fixed text. Unticking locks the rest of the row but keeps what was entered
// out of the check here.
TEST(frmGanma, ACombinedCaseTicksTheFrameAndUntickingLocksTheRow) {
  Ganma h(4);
  ASSERT_TRUE(h.ready);
  CDataJyuuryo data;
  data.senWaku = 0;
  h.Fill(data);
  ui::Spread& grid = *h.page->ssWeight;
  ASSERT_EQ(grid.GetCellType(1, 2).kind, ui::CellKind::CheckBox);
  EXPECT_EQ(grid.GetCellType(1, 2).caption, "する");
  // The tick itself stays unlocked while the rest of the row is locked, or the row could not be
  // switched on again.
  EXPECT_FALSE(grid.Locked(1, 2));
  EXPECT_FALSE(grid.Checked(1, 2));
  EXPECT_TRUE(grid.Locked(2, 2)) << "unticked from the document";
  EXPECT_TRUE(h.page->FrameYuki->isHidden());

  reference_test::Click(grid, 1, 2);
  EXPECT_TRUE(grid.Checked(1, 2));
  EXPECT_FALSE(grid.Locked(3, 2));
  reference_test::Click(grid, 1, 3);
  EXPECT_FALSE(grid.Checked(1, 3));
  // Column 1 is left out on purpose, since it holds the tick that brings the row back.
  for (int col = 2; col <= 4; ++col) {
    EXPECT_TRUE(grid.Locked(col, 3)) << col;
    EXPECT_EQ(grid.ForeColor(col, 3), ui::VbColor(ui::kGrayText)) << col;
  }
  // The fill thickness lies outside the grid, so its box and label have to follow the tick
  // separately.
  EXPECT_FALSE(h.page->imT_he->isEnabled());
  EXPECT_FALSE(h.page->LblHe->isEnabled());
  h.page->GetData(data, nullptr);
  EXPECT_EQ(data.senWaku, 1);
  EXPECT_EQ(data.senTume, 0);
}

TEST(frmGanma, EachMethodShowsItsFramesAndSnowOptions) {
  struct Case {
    int16_t caseNo, method;
    bool wakuzai, deltaFs, yuki, soilNote;
    const char* option0;
    const char* option1;
    int picture;
    bool soilRow;
  };
  // The frame material belongs to kKouhouFukituke, the added safety factor to the other methods in
  // case 3 only. Snow also needs case 3 but is never shown for soil-crete. Cases 0 and 15 have no
  // row for the moving soil.
  const Case cases[] = {
      {3, kKouhouFukituke, true, false, true, false, "横枠のみ計上する", "縦枠、横枠に計上する", 1, true},
      {3, kKouhouSoilCrete, false, true, false, true, "横枠のみ計上する", "縦枠、横枠に計上する", 2, true},
      {3, kKouhouEasyShelf, false, true, true, false, "主アンカーのみ計上する", "縦枠、主アンカーに計上する", 2, true},
      {3, kKouhouRTFrame, false, true, true, false, "主アンカーのみ計上する", "縦枠、主アンカーに計上する", 2, true},
      {4, kKouhouFukituke, true, false, false, false, "横枠のみ計上する", "縦枠、横枠に計上する", 1, true},
      {4, kKouhouSoilCrete, false, false, false, true, "横枠のみ計上する", "縦枠、横枠に計上する", 2, true},
      {0, kKouhouFukituke, true, false, false, false, "横枠のみ計上する", "縦枠、横枠に計上する", 1, false},
      {15, kKouhouSoilCrete, false, false, false, true, "横枠のみ計上する", "縦枠、横枠に計上する", 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << c.caseNo << " method " << c.method);
    Ganma h(c.caseNo, c.method);
    ASSERT_TRUE(h.ready);
    CDataJyuuryo data;
    CDataKajyu kajyu;
    kajyu.deltaFs = 0.2;
    h.Fill(data, &kajyu);
    frmGanma& p = *h.page;
    // isHidden reads the state of the frame itself, whereas isVisible would also depend on its
    // parents being shown.
    EXPECT_EQ(!p.FrameWakuzai->isHidden(), c.wakuzai);
    EXPECT_EQ(!p.FrameDeltaFs->isHidden(), c.deltaFs);
    EXPECT_EQ(!p.FrameYuki->isHidden(), c.yuki);
    EXPECT_EQ(!p.LblSoilComment->isHidden(), c.soilNote);
    EXPECT_EQ(p.OptYuki[0].text(), c.option0);
    EXPECT_EQ(p.OptYuki[1].text(), c.option1);
    EXPECT_EQ(p.PicImage->ImageIndex(), c.picture);
    EXPECT_EQ(!p.ssWeight->RowHidden(1), c.soilRow);
    // The value is filled in for every case, even where its frame is hidden.
    EXPECT_EQ(p.imDeltaFs->Text(), "0.20");
  }
}

TEST(frmGanma, TheAddedSafetyFactorIsPickedCheckedAndWrittenBack) {
  Ganma h(3, kKouhouSoilCrete);
  ASSERT_TRUE(h.ready);
  CDataJyuuryo data;
  CDataKajyu kajyu;
  h.Fill(data, &kajyu);
  // Stands in for the picker dialog: the value is returned through the reference, and -1 reports
  // that it was accepted.
  h.page->pickZoukaAnzen = [](QWidget*, double& value) {
    value = 0.5;
    return int16_t{-1};
  };
  h.page->CmdDeltaFsSankou->click();
  EXPECT_EQ(h.page->imDeltaFs->Text(), "0.50");
  // 1.5 exceeds the upper limit of 1.00, so the box returns to the picked 0.50, which is also what
  // GetData writes back.
  h.Leave(h.page->imDeltaFs, "1.5");
  EXPECT_EQ(h.Texts(), std::vector<std::string>{
                           "すべり面に対して増加させる安全率に範囲外の数値が入力されました。\r入力範囲：　0.01 ～ 1.00"});
  EXPECT_EQ(h.page->imDeltaFs->Text(), "0.50");
  ModifyFlag = 0;
  h.page->GetData(data, &kajyu);
  EXPECT_EQ(kajyu.deltaFs, 0.5);
  EXPECT_EQ(ModifyFlag, -1);
  // The first GetData has made document and page equal, so a second one finds no difference and
  // must leave the flag alone.
  ModifyFlag = 0;
  h.page->GetData(data, &kajyu);
  EXPECT_EQ(ModifyFlag, 0) << "nothing changed since";
}

TEST(frmGanma, AReferenceRowFillsNameAndWeightAndTheExplanationsOpen) {
  Ganma h;
  ASSERT_TRUE(h.ready);
  CDataJyuuryo data;
  h.Fill(data);
  int16_t asked = -1;
  // Keeps the number the page asks with, which is 1 for the frame in row 2, and hands back both a
  // weight and a name.
  h.page->pickJyuuryo = [&](QWidget*, int16_t sen, double& w, std::string& title, std::string&) {
    asked = sen;
    w = 22.5;
    title = "コンクリート";
    return int16_t{-1};
  };
  // A click in column 4 opens the reference list, and the accepted entry fills columns 2 and 3 of
  // the same row.
  reference_test::Click(*h.page->ssWeight, 4, 2);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(h.page->ssWeight->GetText(2, 2), "コンクリート");
  EXPECT_EQ(h.page->ssWeight->GetText(3, 2), "22.5");
  ui::ModalRecorder modal;
  h.page->CmdWakuzai->Click();
  ASSERT_EQ(modal.shown.size(), 1u);
  EXPECT_EQ(modal.shown[0].name, "DlgKaisetuWakuzai");
}

}  // namespace

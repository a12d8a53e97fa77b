/*
 * Checks that the site page shows its texts and case descriptions, writes edits back and chooses
 * the right picture. Each test sets the shared method and case number before SetData, because the
 * page reads both when it is filled. Edits stay in the boxes until GetData compares them with the
 * document and marks it when something differs. The shared state is reset around every test, as
 * the flags and numbers would otherwise carry over.
 */
#include "pages/conditions/frm_genba.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "core/shared_state.h"
#include "pages/conditions/sen_nori_selection.h"
#include "platform/ui/im_text.h"
#include "platform/ui/picture_box.h"

namespace {

class SitePage : public testing::Test {
 protected:
  void SetUp() override { ResetSharedState(); }
  void TearDown() override { ResetSharedState(); }

  static CDataGenba Filled() {
    CDataGenba g;
    g.Tikumei = "北山地区";
    g.Sokusen = "No.12";
    g.Bikou = "2段目";
    // The numbers in the text start at 1 and the index at 0, so Memo[4] reads メモ5.
    for (std::size_t i = 0; i < g.Memo.size(); ++i) g.Memo[i] = "メモ" + std::to_string(i + 1);
    return g;
  }
};

TEST_F(SitePage, FillsTheBoxesAndTheCaseTexts) {
  CurNoriNo = 22;
  CDataGenba genba = Filled();
  frmGenba page;
  page.SetData(genba);
  EXPECT_EQ(page.imTikumei->Text(), "北山地区");
  EXPECT_EQ(page.imSokusen->Text(), "No.12");
  EXPECT_EQ(page.imBikou->Text(), "2段目");
  EXPECT_EQ(page.imMemo[4]->Text(), "メモ5");
  EXPECT_EQ(page.LblKinou->text(), "のり肩に発生するくさび形すべりを、のり枠工単独で抑止する計算を行います。");
  EXPECT_EQ(page.LblGenba->text(), "のり肩を含んで鉛直面と流れ盤の節理面で囲まれたくさび上の岩盤崩壊が予想される現場");
  EXPECT_EQ(page.CheckData(), -1);
  EXPECT_EQ(page.imTikumei->objectName(), "imTikumei");
}

TEST_F(SitePage, AChangedTextMarksTheDocumentOnlyModified) {
  struct Case {
    const char* what;
    std::function<void(frmGenba&)> edit;
    int16_t modify;
    std::string memo5;
  };
  const Case cases[] = {
      {"unchanged", [](frmGenba&) {}, 0, "メモ5"},
      {"the fifth memo line", [](frmGenba& p) { p.imMemo[4]->SetText("地質調査報告書による"); }, -1,
       "地質調査報告書による"},
      {"typed and typed back",
       [](frmGenba& p) {
         // The comparison is made between the final text and the document, so a change that was
         // undone does not count as one.
         p.imMemo[4]->SetText("x");
         p.imMemo[4]->SetText("メモ5");
       },
       0, "メモ5"},
      {"emptied", [](frmGenba& p) { p.imMemo[4]->Clear(); }, -1, ""},
  };
  for (const Case& c : cases) {
    // The fixture resets the shared state per test and not per case, so the loop clears the flags
    // itself.
    ModifyFlag = 0;
    InsKekkaDirtyFlag = 0;
    CalcDirtyFlags = {};
    CDataGenba genba = Filled();
    frmGenba page;
    page.SetData(genba);
    c.edit(page);
    EXPECT_EQ(page.CheckData(), -1) << c.what;
    page.GetData(genba);
    EXPECT_EQ(ModifyFlag, c.modify) << c.what;
    // Site texts feed no calculation, so only the document is marked and neither the results nor
    // any stage.
    EXPECT_EQ(InsKekkaDirtyFlag, 0) << c.what;
    EXPECT_EQ(CalcDirtyFlags, decltype(CalcDirtyFlags){}) << c.what;
    EXPECT_EQ(genba.Memo[4], c.memo5) << c.what;
    EXPECT_EQ(genba.Tikumei, "北山地区") << c.what;
  }
}

// Methods 0, 3 and 4 use the list of case pictures, where the item is the case number plus one:
// case 4 shows item 5. Methods 1, 2 and 5 use the catalogue, which follows no such rule.
TEST_F(SitePage, ThePictureFollowsTheMethodsList) {
  struct Step {
    int16_t method, caseNo;
    QString list;
    int item;  // the picture shown afterwards
  };
  const Step steps[] = {
      {0, 4, SenNori::kCasePictures, 5},    {3, 20, SenNori::kCasePictures, 21},
      {4, 0, SenNori::kCasePictures, 1},    {1, 22, SenNori::kCatalogPictures, 12},
      {2, 2, SenNori::kCatalogPictures, 13}, {5, 23, SenNori::kCatalogPictures, 14},
      {1, 19, SenNori::kCatalogPictures, 8},
      {1, 5, SenNori::kCatalogPictures, 8},  // no picture of case 5: the last one stays
      {5, 17, SenNori::kCatalogPictures, 8}, {0, 5, SenNori::kCasePictures, 6},
  };
  // One page serves all the steps, since a case without a picture keeps the one shown before. The
  // order of the steps therefore matters.
  frmGenba page;
  CDataGenba genba;
  for (const Step& s : steps) {
    KouhouType = s.method;
    CurNoriNo = s.caseNo;
    page.SetData(genba);
    EXPECT_EQ(page.Image1->ImageList(), s.list) << s.method << "/" << s.caseNo;
    EXPECT_EQ(page.Image1->ImageIndex(), s.item) << s.method << "/" << s.caseNo;
    EXPECT_FALSE(page.Image1->Picture().isNull());
  }
  // Texts still follow the case that has no picture.
  KouhouType = 1;
  CurNoriNo = 16;
  page.SetData(genba);
  EXPECT_EQ(page.LblKinou->text(), "必要抑止力を手入力して、アンカー工＋のり枠工で抑止する計算を行います。");
}

}  // namespace

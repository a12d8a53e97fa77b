// The soil-crete frame page as a new user meets it: in the real main
// window, a standard and a span chosen, the span counts typed, another
// step, the document saved under a new name and opened again.
#include "core/catalogue/easy_shelf_catalogue.h"
#include "core/catalogue/soil_crete_catalogue.h"
#include "pages/frame/frm_noriwaku_kani.h"
#include "platform/ui/combo_box.h"
#include "tests/pages/frame_page_fixture.h"
#include "tests/pages/main_window_fixture.h"

namespace {

// Enters span counts on the soil-crete frame page for cases 3 and 4 and checks the totals, the
// stored frame data and, for case 4, the bolt layout derived from them. The catalogues are loaded
// before the window exists, then a case is chosen and step 2 opens the page. Clicking step 1
// leaves the page, after which the case data is read. Both tests reopen the saved document and
// fetch the page anew.
class KaniInTheMainWindow : public page_test::MainWindowFixture<> {
 protected:
  // The base set-up runs last because it creates the design cases and the window, which then find
  // the catalogues already loaded.
  void SetUp() override {
    // The catalogues as the program reads them at start-up.
    IniFile::SetDefaultSoilCrete();
    IniFile::SetDefaultEasyShelf();
    MainWindowFixture::SetUp();
  }
  frmNoriwakuKani* FramePage() {
    ClickStep(2);
    return Shown<frmNoriwakuKani>("frmNoriwakuKani");
  }
  // Picks the first entry whose text matches exactly, so the tests do not depend on list
  // positions. A missing entry is a failure and leaves the selection alone. This overload would
  // hide the case-choosing one of the base, hence the using-declaration below.
  static void Choose(ui::ComboBox& list, const QString& entry) {
    for (int i = 0; i < list.ListCount(); ++i)
      if (list.List(i) == entry) return list.SetListIndex(i);
    ADD_FAILURE() << "no entry " << entry.toStdString();
  }
  using MainWindowFixture::Choose;
};

TEST_F(KaniInTheMainWindow, ASoilCreteStandardSpanAndCountsAreSavedAndOpenedAgain) {
  Choose(kKouhouSoilCrete, 3);
  frmNoriwakuKani* page = FramePage();
  ASSERT_NE(page, nullptr);
  Choose(*page->CmbSoilType, "ダイザタイプ (D10)");
  Choose(*page->CmbSpan, "1.3(m)");
  TypeCell(*page->ssWakuZentai, 1, 1, "5");
  TypeCell(*page->ssWakuZentai, 2, 1, "3");
  // Total length is count × span plus one beam width of 0.35 m: 5 × 1.3 + 0.35 = 6.85 and 3 × 1.3
  // + 0.35 = 4.25.
  EXPECT_EQ(page->ssWakuZentai->GetText(1, 5), "6.850");
  EXPECT_EQ(page->ssWakuZentai->GetText(2, 5), "4.250");
  ClickStep(1);
  EXPECT_TRUE(messages_.Shown().empty()) << messages_.Shown()[0].text;
  EXPECT_EQ(ModifyFlag, -1);

  SaveAsAndOpen("soilcrete3.tv5");
  ASSERT_EQ(CurNoriNo, 3);
  page = FramePage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->CmbSoilType->Text(), "ダイザタイプ (D10)");
  EXPECT_EQ(page->CmbSpan->Text(), "1.3(m)");
  EXPECT_EQ(page->imTSoilKikaku->Text(), "350×200");
  // Each tuple is column, row and expected text; the counts were typed, while spans and totals
  // were filled in by the page.
  for (auto [col, row, text] : {std::tuple{1, 1, "5"}, std::tuple{2, 1, "3"}, std::tuple{1, 2, "1.300"},
                                std::tuple{2, 2, "1.300"}, std::tuple{1, 5, "6.850"}, std::tuple{2, 5, "4.250"}})
    EXPECT_EQ(page->ssWakuZentai->GetText(col, row), text) << col << "," << row;
  const CDataNoriwaku& n = NoriArray[3]->DataNoriwaku();
  EXPECT_EQ(n.KaniFrameIDKikakuNo, 1);
  EXPECT_EQ(n.KaniFrameSpanIndex, 0);
  EXPECT_EQ(n.by, 350);
  EXPECT_EQ(n.ly, 1.3);
  EXPECT_EQ(n.totalLy, 6.85);
  EXPECT_EQ(n.lc, 0);
}

TEST_F(KaniInTheMainWindow, TheRockBoltCaseLaysTheBoltsOutFromTheCountsItSaves) {
  Choose(kKouhouSoilCrete, 4);
  frmNoriwakuKani* page = FramePage();
  ASSERT_NE(page, nullptr);
  // No standard is chosen in this test: the rock bolt case comes with this one already selected.
  EXPECT_EQ(page->CmbSoilType->Text(), "ダイザタイプR (D13)");
  TypeCell(*page->ssWakuZentai, 1, 1, "4");
  TypeCell(*page->ssWakuZentai, 2, 1, "3");
  EXPECT_EQ(page->imn->Text(), "5");
  ClickStep(1);
  EXPECT_TRUE(messages_.Shown().empty()) << messages_.Shown()[0].text;
  const CNoriBase& set = *NoriArray[4];
  // Bolts sit one more than the spans in each direction: 4 spans give 5 rows and 3 give 4 columns.
  // The 1.5 m span becomes the bolt spacing, and the same figures reach the DataYokusi side.
  EXPECT_EQ(set.DataHaiti().ny, 5);
  EXPECT_EQ(set.DataHaiti().nx, 4);
  EXPECT_EQ(set.DataHaiti().lpy, 1.5);
  EXPECT_EQ(set.DataYokusi().Suihei, 1.5);
  EXPECT_EQ(set.DataYokusi().Dansuu, 5);

  SaveAsAndOpen("soilcrete4.tv5");
  ASSERT_EQ(CurNoriNo, 4);
  page = FramePage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->ssWakuZentai->GetText(1, 1), "4");
  EXPECT_EQ(page->ssWakuZentai->GetText(2, 1), "3");
  // The totals follow the same sum with a 1.5 m span: 4 × 1.5 + 0.35 = 6.35 and 3 × 1.5 + 0.35 =
  // 4.85.
  EXPECT_EQ(page->ssWakuZentai->GetText(1, 5), "6.350");
  EXPECT_EQ(page->ssWakuZentai->GetText(2, 5), "4.850");
  EXPECT_EQ(page->imn->Text(), "5");
  // The case is indexed again instead of read through the earlier reference, which was taken
  // before the document was replaced.
  EXPECT_EQ(NoriArray[4]->DataHaiti().ny, 5);
  EXPECT_EQ(NoriArray[4]->DataYokusi().Dansuu, 5);
}

}  // namespace

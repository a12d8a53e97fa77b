// The GT-frame layout page: the counts Ny and Nx of the slip under both
// rules and shapes, the individual spacings, the trial calculation, the
// shape's controls, the boxes and what GetData marks.
#include "pages/frame/frm_gt_frame_haiti.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <initializer_list>
#include <optional>

#include "core/common/no_value.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/im_number.h"
#include "platform/ui/im_text.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"
#include "tests/pages/material_page_fixture.h"

namespace {

// These numbers do double duty: the table hands them to SetListIndex and then compares the rule of
// Ny with the stored NyType, so list position and stored value have to stay equal.
constexpr int16_t kMin = 0, kMax = 1;  // the rules' list indices

// kNoValue yields an MLength on which SetM was not called, which the page treats as no length.
// That lets one double column of a table say both "3.0 m" and "not given".
MLength Metres(double m) {
  MLength length;
  if (m != kNoValue) length.SetM(m);
  return length;
}

struct Haiti : PageHost<frmGTFrameHaiti> {
  Haiti() : PageHost(kKouhouGTFrame) {}
  // The case's objects the page is given.
  CDataGTFHaiti haiti;
  CDataGTFHoukaiInf slip;
  MLength b = Metres(0.5);
  // The case number goes in before SetData: 20 for the circle, 21 for the shoulder. The GetData
  // test below relies on the 21 when it reads CalcDirtyFlags. A test has to set haiti, slip and b
  // first, since they are handed over here.
  void Fill(int16_t shape) {
    CurNoriNo = shape == frmGTFrameHaiti::kEnko ? 20 : 21;
    page->SetData(haiti, shape, slip, b);
  }
  QString Ny() const { return page->imTNy->Text(); }
  QString Nx() const { return page->imTNx->Text(); }
};

TEST(frmGTFrameHaiti, TheCountsOfTheSlipUnderEitherRule) {
  struct Case {
    const char* what;
    int16_t shape;
    double Lx, L;           // slip width and length, m
    const char* lx;         // typed
    const char* ly;
    int16_t nyRule, nxRule;
    double b;               // frame width, m
    const char* ny;
    const char* nx;
  };
  constexpr int16_t E = frmGTFrameHaiti::kEnko, N = frmGTFrameHaiti::kNorikata;
  // Ny comes from Lx / lx and the circle's Nx from L / ly, rounded up under the maximum rule and
  // down under the minimum. With 3.50 / 1.00 = 3.5, Ny is 4 or 3; with 3.20 / 0.50 = 6.4, Nx is 7
  // or 6. An exact quotient such as 3.00 / 0.50 = 6 gives the same count under both rules. The
  // shoulder's Nx also needs the frame width, so it becomes "**" without b.
  const Case cases[] = {
      {"Lx 3.00 / lx 1.00, maximum", E, 3.0, 3.0, "1.00", "0.50", kMax, kMin, 0.5, "3", "6"},
      {"Lx 3.00 / lx 1.00, minimum", E, 3.0, 3.0, "1.00", "0.50", kMin, kMax, 0.5, "3", "6"},
      {"Lx 3.50 / lx 1.00, maximum", E, 3.5, 3.2, "1.00", "0.50", kMax, kMax, 0.5, "4", "7"},
      {"Lx 3.50 / lx 1.00, minimum", E, 3.5, 3.2, "1.00", "0.50", kMin, kMin, 0.5, "3", "6"},
      {"Lx 1.50 / lx 1.00, minimum: 2·lx ≥ Lx", E, 1.5, 0.8, "1.00", "0.50", kMin, kMin, 0.5, "1", "1"},
      {"no lx", E, 3.0, 3.0, "", "0.50", kMax, kMin, 0.5, "**", "6"},
      {"lx out of range", E, 3.0, 3.0, "12", "", kMax, kMin, 0.5, "**", "**"},
      {"no slip", E, kNoValue, kNoValue, "1.00", "0.50", kMax, kMin, 0.5, "**", "**"},
      {"shoulder L 2.00, b 0.50, ly 0.50", N, 3.0, 2.0, "1.00", "0.50", kMax, kMin, 0.5, "3", "4"},
      {"shoulder, the rule of Nx is the circle's only", N, 3.0, 2.0, "1.00", "0.50", kMax, kMax, 0.5, "3", "4"},
      {"shoulder without a frame width", N, 3.0, 2.0, "1.00", "0.50", kMax, kMin, kNoValue, "3", "**"},
      {"shoulder without ly", N, 3.0, 2.0, "1.00", "", kMax, kMin, 0.5, "3", "**"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Haiti h;
    ASSERT_TRUE(h.ready);
    h.slip.SuberiLx = Metres(c.Lx);
    h.slip.SuberiL = Metres(c.L);
    h.b = Metres(c.b);
    h.Fill(c.shape);
    h.page->CmbHasuuNy->SetListIndex(c.nyRule);
    h.page->CmbHasuuNx->SetListIndex(c.nxRule);
    h.Leave(h.page->imNTateSpan, c.lx);
    h.Leave(h.page->imNYokoSpan, c.ly);
    EXPECT_EQ(h.Ny(), c.ny);
    EXPECT_EQ(h.Nx(), c.nx);
    EXPECT_EQ(h.page->DataGTFHaiti.NyType, c.nyRule);
    // A box never shows a spacing it does not hold.
    EXPECT_EQ(h.page->imNTateSpan->Text().isEmpty(), h.page->DataGTFHaiti.TateSpan.IsNull());
    // Even the row that types 12 into the lx box must pass this: an entry out of range is cleared
    // silently, and the count shows it.
    EXPECT_TRUE(h.Texts().empty());
  }
}

TEST(frmGTFrameHaiti, IndividualSpacingsOnTheShoulderSlip) {
  Haiti h;
  ASSERT_TRUE(h.ready);
  h.slip.SuberiL = Metres(2.0);
  h.slip.SuberiLx = Metres(3.0);
  h.haiti.YokoSpanType = 1;
  // Four bars need three spacings between them, so the list has one entry fewer than YokoDanSuu.
  h.haiti.YokoDanSuu = 4;
  for (double s : {0.5, 0.5, 0.5}) h.haiti.YokoSpanList.AddNew().SetM(s);
  h.Fill(frmGTFrameHaiti::kNorikata);
  ui::Spread& grid = *h.page->SpdSpan;
  EXPECT_TRUE(h.page->SpdSpan->isVisible());
  EXPECT_FALSE(h.page->FrameTateSpan->isVisible());
  EXPECT_EQ(h.page->PicWaku->ImageIndex(), 2);
  EXPECT_EQ(h.page->imNYokoHonsuu->Text(), "4");
  ASSERT_EQ(grid.MaxRows(), 3);
  EXPECT_EQ(grid.GetText(0, 3), "3段目");
  EXPECT_EQ(grid.GetText(1, 2), "0.50");
  EXPECT_EQ(h.Nx(), "4");

  // The same count again keeps the spacings.
  h.Leave(h.page->imNYokoHonsuu, "4");
  EXPECT_EQ(grid.GetText(1, 2), "0.50");
  EXPECT_EQ(h.page->DataGTFHaiti.YokoSpanList.Count(), 3);

  // Another count empties them and builds the rows anew.
  h.Leave(h.page->imNYokoHonsuu, "5");
  ASSERT_EQ(grid.MaxRows(), 4);
  for (int row = 1; row <= 4; ++row) {
    EXPECT_EQ(grid.GetText(0, row), QString::number(row) + "段目");
    EXPECT_EQ(grid.GetText(1, row), "") << row;
  }
  ASSERT_EQ(h.page->DataGTFHaiti.YokoSpanList.Count(), 4);
  // The new entries exist but hold no length. The list has to keep pace with the rows, because a
  // cell is stored under its row number, as Item(4) for row 4 further down.
  for (int16_t i = 1; i <= 4; ++i) EXPECT_TRUE(h.page->DataGTFHaiti.YokoSpanList.Item(i).IsNull());
  EXPECT_EQ(h.page->DataGTFHaiti.YokoDanSuu, 5);
  EXPECT_EQ(h.Nx(), "**");

  EditCell(grid, 1, 1, "0.5");
  EditCell(grid, 1, 2, "0.5");
  EditCell(grid, 1, 3, "0.5");
  EXPECT_EQ(h.Nx(), "**") << "one spacing still empty";
  EditCell(grid, 1, 4, "0.5");
  EXPECT_EQ(h.Nx(), "4");
  EXPECT_DOUBLE_EQ(h.page->DataGTFHaiti.YokoSpanList.Item(4).mm(), 500.0);

  // An emptied cell stores no spacing: the count does not go on with it.
  reference_test::Goto(grid, 1, 2);
  // Delete acts at once: text, stored spacing and count are checked without leaving the cell.
  reference_test::Key(grid, Qt::Key_Delete);
  EXPECT_EQ(grid.GetText(1, 2), "");
  EXPECT_TRUE(h.page->DataGTFHaiti.YokoSpanList.Item(2).IsNull());
  EXPECT_EQ(h.Nx(), "**");
  // A zero is cleared when its cell is left.
  EditCell(grid, 1, 2, "0");
  reference_test::Click(grid, 1, 1);
  EXPECT_EQ(grid.GetText(1, 2), "");
  EXPECT_EQ(h.Nx(), "**");

  // A count outside 2 to 99 leaves no rows and no count.
  h.Leave(h.page->imNYokoHonsuu, "1");
  // A single bar has no spacing between bars, so 1 is refused. Count, rows and list have to be
  // emptied together; otherwise spacings of the former layout would remain stored behind an empty
  // grid.
  EXPECT_EQ(h.page->imNYokoHonsuu->Text(), "");
  EXPECT_EQ(grid.MaxRows(), 0);
  EXPECT_EQ(h.page->DataGTFHaiti.YokoDanSuu, kNoValueInt16);
  EXPECT_EQ(h.page->DataGTFHaiti.YokoSpanList.Count(), 0);
  EXPECT_EQ(h.Nx(), "**");
  EXPECT_TRUE(h.Texts().empty());
}

TEST(frmGTFrameHaiti, TheTrialCalculationHidesTheCountsAndMovesThePicture) {
  Haiti h;
  ASSERT_TRUE(h.ready);
  h.slip.SuberiL = Metres(3.0);
  h.slip.SuberiLx = Metres(3.5);
  h.haiti.TateSpan = Metres(1.0);
  h.haiti.YokoSpan = Metres(0.5);
  h.Fill(frmGTFrameHaiti::kEnko);
  frmGTFrameHaiti& p = *h.page;
  // The same checks run before the trial calculation is chosen and after it is left, so whatever
  // that mode hides or moves among these controls must be put back.
  auto expectStandard = [&] {
    EXPECT_TRUE(p.FrameYokoSpan->isVisible());
    EXPECT_TRUE(p.Frame1Patern->isVisible());
    EXPECT_TRUE(p.FrameKekkaNxNy->isVisible());
    EXPECT_FALSE(p.FrameTrialPatern->isVisible());
    EXPECT_EQ(p.PicWaku->ImageIndex(), 1);
    // QRect::right() is x + width - 1, so the 1 is added to reach the first pixel beyond the
    // frame; bottom() needs the same further down.
    EXPECT_EQ(p.PicWaku->x(), p.FrameYokoSpan->geometry().right() + 1 + ui::TwipsToPixels(200));
    EXPECT_EQ(p.PicWaku->y(), p.FrameYokoSpan->y() + ui::TwipsToPixels(500));
  };
  expectStandard();
  EXPECT_EQ(h.Ny(), "4");

  p.OptTrialPatern->click();
  EXPECT_EQ(p.DataGTFHaiti.CalcPaternType, 1);
  EXPECT_FALSE(p.FrameYokoSpan->isVisible());
  EXPECT_FALSE(p.Frame1Patern->isVisible());
  EXPECT_FALSE(p.FrameKekkaNxNy->isVisible());
  EXPECT_TRUE(p.FrameTrialPatern->isVisible());
  EXPECT_EQ(p.FrameTrialPatern->pos(), QPoint(p.Frame1Patern->x(), p.FrameYokoSpan->y()));
  EXPECT_EQ(p.PicWaku->ImageIndex(), 3);
  EXPECT_EQ(p.PicWaku->x(), p.FrameTrialPatern->x());
  EXPECT_EQ(p.PicWaku->y(), p.FrameTrialPatern->geometry().bottom() + 1 + ui::TwipsToPixels(250));
  // The rules still take a choice; nothing is counted until one layout is
  // chosen again.
  p.CmbHasuuNy->SetListIndex(kMin);
  // With the minimum rule 3.5 / 1.00 would give 3. The old 4 stays in the hidden box, and the 3
  // appears only after the click on OptOnePatern.
  EXPECT_EQ(h.Ny(), "4");
  h.Leave(p.imNTateTrial[0], "1.00");
  h.Leave(p.imNTateTrial[1], "9.99");
  h.Leave(p.imNTateTrial[2], "0.01");
  h.Leave(p.imNYokoTrial[0], "0.50");
  h.Leave(p.imNYokoTrial[1], "12");
  h.Leave(p.imNYokoTrial[2], "abc");
  const CDataGTFHaiti& d = p.DataGTFHaiti;
  EXPECT_DOUBLE_EQ(d.TrialRangeTate.StartValue.mm(), 1000.0);
  EXPECT_DOUBLE_EQ(d.TrialRangeTate.EndValue.mm(), 9990.0);
  EXPECT_EQ(p.imNYokoTrial[1]->Text(), "");
  EXPECT_EQ(p.imNYokoTrial[2]->Text(), "");
  EXPECT_DOUBLE_EQ(d.TrialRangeTate.Pich.mm(), 10.0);
  EXPECT_DOUBLE_EQ(d.TrialRangeYoko.StartValue.mm(), 500.0);
  EXPECT_TRUE(d.TrialRangeYoko.EndValue.IsNull());
  EXPECT_TRUE(d.TrialRangeYoko.Pich.IsNull());

  p.OptOnePatern->click();
  EXPECT_EQ(p.DataGTFHaiti.CalcPaternType, 0);
  expectStandard();
  // Coming back recounts with the rule chosen meanwhile: 3.5 / 1.00 rounded down is 3, and 3.0 /
  // 0.50 is 6.
  EXPECT_EQ(h.Ny(), "3");
  EXPECT_EQ(h.Nx(), "6");
  EXPECT_TRUE(h.Texts().empty());
}

TEST(frmGTFrameHaiti, EachShapeShowsItsOwnControls) {
  for (int16_t shape : {frmGTFrameHaiti::kEnko, frmGTFrameHaiti::kNorikata}) {
    SCOPED_TRACE(shape);
    const bool enko = shape == frmGTFrameHaiti::kEnko;
    Haiti h;
    ASSERT_TRUE(h.ready);
    // A circle's document with individual spacings still counts one spacing.
    h.haiti.YokoSpanType = 1;
    h.haiti.YokoDanSuu = 3;
    h.Fill(shape);
    frmGTFrameHaiti& p = *h.page;
    EXPECT_EQ(p.OptSpanType[0].isVisible(), !enko);
    EXPECT_EQ(p.LblYokoHonsuu[0]->isVisible(), !enko);
    EXPECT_EQ(p.CmbHasuuNx->isVisible(), enko);
    // The page changes the type in its own data to 0 for the circle, so the hidden option cannot
    // leave the case on individual spacings.
    EXPECT_EQ(p.DataGTFHaiti.YokoSpanType, enko ? 0 : 1);
    EXPECT_EQ(p.FrameTateSpan->isVisible(), enko);
    if (enko) {
      EXPECT_EQ(p.Frame1Patern->height(), p.FrameYokoSpan->height());
    }
    // A new case starts with the maximum rule, which the trial test counts on when it first
    // expects 4 for 3.5 / 1.00.
    EXPECT_EQ(p.CmbHasuuNy->ListIndex(), 1);
    EXPECT_EQ(p.CmbHasuuNy->List(0), "最小本数とする");
    for (ui::ImText* box : {p.imTNy, p.imTNx}) {
      EXPECT_TRUE(box->isReadOnly());
      EXPECT_EQ(box->BackColor(), QColor(255, 255, 193));
    }
    EXPECT_EQ(p.pos(), QPoint(0, 0));
  }
}

TEST(frmGTFrameHaiti, DeleteEmptiesABoxAndStoresNoValue) {
  Haiti h;
  ASSERT_TRUE(h.ready);
  h.slip.SuberiLx = Metres(3.0);
  h.haiti.TateSpan = Metres(1.0);
  h.Fill(frmGTFrameHaiti::kEnko);
  EXPECT_EQ(h.page->imNTateSpan->Text(), "1.00");
  EXPECT_EQ(h.Ny(), "3");
  h.page->imNTateSpan->setFocus();
  // No leaving follows the key. The page has to store the empty box and recount from the Delete
  // itself, else the old 1.00 and its count of 3 would remain.
  qt_test::PressKey(*h.page->imNTateSpan, Qt::Key_Delete);
  EXPECT_EQ(h.page->imNTateSpan->Text(), "");
  EXPECT_TRUE(h.page->DataGTFHaiti.TateSpan.IsNull());
  EXPECT_EQ(h.Ny(), "**");
}

TEST(frmGTFrameHaiti, GetDataMarksTheDocumentOnlyOnAChangeAndRaisesNoFlag) {
  Haiti h;
  ASSERT_TRUE(h.ready);
  h.haiti.TateSpan = Metres(1.0);
  h.haiti.YokoSpanType = 1;
  h.haiti.YokoDanSuu = 3;
  for (double s : {0.4, 0.6}) h.haiti.YokoSpanList.AddNew().SetM(s);
  h.Fill(frmGTFrameHaiti::kNorikata);
  h.page->GetData(h.haiti);
  EXPECT_EQ(ModifyFlag, 0);
  EXPECT_EQ(InsKekkaDirtyFlag, 0);
  h.Leave(h.page->imNTateSpan, "1.25");
  h.page->GetData(h.haiti);
  EXPECT_EQ(ModifyFlag, -1);
  EXPECT_EQ(InsKekkaDirtyFlag, -1);
  EXPECT_DOUBLE_EQ(h.haiti.TateSpan.mm(), 1250.0);
  ASSERT_EQ(h.haiti.YokoSpanList.Count(), 2);
  EXPECT_DOUBLE_EQ(h.haiti.YokoSpanList.Item(2).mm(), 600.0);
  // These are the flags the test's name speaks of: index 21 is the case number Fill sets for the
  // shoulder, and its calculation flags stay 0 although the document is marked.
  for (int16_t flag : CalcDirtyFlags[21]) EXPECT_EQ(flag, 0);
}

}  // namespace

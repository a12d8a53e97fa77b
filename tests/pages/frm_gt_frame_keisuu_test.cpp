// The GT-frame factor page: a new case, the factor and unit-weight cells,
// the two boxes, the reference pickers and what GetData marks.
#include "pages/frame/frm_gt_frame_keisuu.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "platform/ui/forms.h"
#include "platform/ui/im_number.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/picture_box.h"
#include "reference/dlg_anzen_keisuu.h"
#include "reference/dlg_sankou_jyuuryo.h"
#include "tests/pages/material_page_fixture.h"

namespace {

struct Keisuu : PageHost<frmGTFrameKeisuu> {
  // The settings are shared state outside the page, so they are set to defaults here and again in
  // the destructor: a test does not see what an earlier one left, nor pass its own on. CurNoriNo
  // 20 is the case whose flags the last test reads.
  Keisuu() : PageHost(kKouhouGTFrame) {
    IniModule::SetDefaultSettings();
    CurNoriNo = 20;
  }
  ~Keisuu() { IniModule::SetDefaultSettings(); }
  // Leaves the cell for the one before it in its row (or the next one);
  // never for a button cell, whose click opens a picker.
  void LeaveCell(ui::Spread& grid, int col, int row) { reference_test::Click(grid, col > 1 ? col - 1 : col + 1, row); }
};

TEST(frmGTFrameKeisuu, ANewCaseShowsTheFactorsAndNoWeights) {
  Keisuu h;
  ASSERT_TRUE(h.ready);
  CDataGTFKeisuu data;
  h.page->SetData(data);
  // The order is that of the columns: Gamma_mg, Gamma_ms, Gamma_bg, Gamma_bs, Gamma_a, Gamma_f,
  // Gamma_i. The tests below index their arrays of fields by column minus one in the same order.
  const char* factors[] = {"1.10", "2.00", "1.10", "1.30", "1.00", "1.00", "1.20"};
  for (int col = 1; col <= 7; ++col) EXPECT_EQ(h.page->SpdAnzen->GetText(col, 1), factors[col - 1]) << col;
  EXPECT_EQ(h.page->imNDeltaFs->Text(), "0.25");
  EXPECT_EQ(h.page->imNFukituke->Text(), "");
  for (int row = 1; row <= 3; ++row) {
    EXPECT_EQ(h.page->SpdJyuuryou->GetText(1, row), "") << row;
    EXPECT_EQ(h.page->SpdJyuuryou->GetText(2, row), "") << row;
  }
  EXPECT_EQ(h.page->SpdJyuuryou->GetText(0, 2), "のり枠　　γ2");
  EXPECT_EQ(h.page->SpdJyuuryou->GetCellType(3, 1).kind, ui::CellKind::Button);
  EXPECT_EQ(h.page->PicFukituke->ImageIndex(), 1);
  EXPECT_EQ(h.page->pos(), QPoint(0, 0));
}

TEST(frmGTFrameKeisuu, FactorsBelowOneAndZeroWeightsStoreNoValue) {
  struct Case {
    const char* what;
    bool factors;  // else the unit-weight grid
    int col, row;
    const char* typed;
    const char* shown;  // after leaving the cell
    double stored;
  };
  // A factor counts from 1.0 upwards: 0.99 is emptied and 1.0 stays as "1.00". A unit weight must
  // be above 0: 14 is shown as "14.0", while 0 and 0.0 are emptied. Emptied cells store kNoValue,
  // so a refused entry cannot be mistaken for a real 0.
  const Case cases[] = {
      {"γf 0.9", true, 6, 1, "0.9", "", kNoValue},
      {"γf 1.0", true, 6, 1, "1.0", "1.00", 1.0},
      {"γmg 0.99", true, 1, 1, "0.99", "", kNoValue},
      {"γi 1.25", true, 7, 1, "1.25", "1.25", 1.25},
      {"γa 0", true, 5, 1, "0", "", kNoValue},
      {"γ1 0", false, 2, 1, "0", "", kNoValue},
      {"γ2 0.0", false, 2, 2, "0.0", "", kNoValue},
      {"γ3 14", false, 2, 3, "14", "14.0", 14.0},
      {"γ1 above the cell's range", false, 2, 1, "123", "", kNoValue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Keisuu h;
    ASSERT_TRUE(h.ready);
    CDataGTFKeisuu data;
    h.page->SetData(data);
    ui::Spread& grid = c.factors ? *h.page->SpdAnzen : *h.page->SpdJyuuryou;
    EditCell(grid, c.col, c.row, c.typed);
    // From column 2 of the unit-weight grid this clicks column 1 and so keeps off the button in
    // column 3. The expected text is the one that stands after the cell is left.
    h.LeaveCell(grid, c.col, c.row);
    EXPECT_EQ(grid.GetText(c.col, c.row), c.shown);
    CDataGTFKeisuu& k = h.page->DataGTFKeisuu;
    const double factors[] = {k.Gamma_mg, k.Gamma_ms, k.Gamma_bg, k.Gamma_bs, k.Gamma_a, k.Gamma_f, k.Gamma_i};
    // Factors lie side by side and weights one below the other, so one array is indexed by column
    // and the other by row.
    const double weights[] = {k.SuberiGamma, k.WakuGamma, k.SyokuseiGamma};
    EXPECT_EQ(c.factors ? factors[c.col - 1] : weights[c.row - 1], c.stored);
    EXPECT_TRUE(h.Texts().empty());
  }
}

TEST(frmGTFrameKeisuu, AFactorBelowOneIsEmptiedAlsoWhenTheGridIsLeft) {
  Keisuu h;
  ASSERT_TRUE(h.ready);
  CDataGTFKeisuu data;
  h.page->SetData(data);
  EditCell(*h.page->SpdAnzen, 6, 1, "0.5");
  // The focus goes to another control, so no other cell of the grid is clicked. The check has to
  // run on this way out as well, or GetData would hand over 0.5.
  h.other->setFocus();
  EXPECT_EQ(h.page->SpdAnzen->GetText(6, 1), "");
  h.page->GetData(data);
  EXPECT_EQ(data.Gamma_f, kNoValue);
}

TEST(frmGTFrameKeisuu, NamesAndTheDeleteKeyInTheGrids) {
  Keisuu h;
  ASSERT_TRUE(h.ready);
  CDataGTFKeisuu data;
  data.SuberiName = "砂質土";
  data.SuberiGamma = 18;
  h.page->SetData(data);
  ui::Spread& weights = *h.page->SpdJyuuryou;
  EditCell(weights, 1, 3, "植生基材");
  h.LeaveCell(weights, 1, 3);
  EXPECT_EQ(h.page->DataGTFKeisuu.SyokuseiName, "植生基材");
  EditCell(weights, 1, 2, "0");
  h.LeaveCell(weights, 1, 2);
  EXPECT_EQ(weights.GetText(1, 2), "");
  EXPECT_EQ(h.page->DataGTFKeisuu.WakuName, "");
  // Delete on the selected row of the sliding soil empties name and weight.
  reference_test::Goto(weights, 1, 1);
  // The selection runs over columns 1 and 2 of row 1, so one Delete reaches the name and the
  // weight. Both fields have to be emptied with their cells.
  weights.SetSelection({1, 1, 2, 1});
  reference_test::Key(weights, Qt::Key_Delete);
  EXPECT_EQ(weights.GetText(1, 1), "");
  EXPECT_EQ(h.page->DataGTFKeisuu.SuberiName, "");
  EXPECT_EQ(h.page->DataGTFKeisuu.SuberiGamma, kNoValue);
  ui::Spread& factors = *h.page->SpdAnzen;
  factors.View()->setFocus();
  reference_test::Goto(factors, 2, 1);
  // Only the active cell is affected here: Gamma_ms goes, Gamma_mg beside it keeps 1.1.
  reference_test::Key(factors, Qt::Key_Delete);
  EXPECT_EQ(h.page->DataGTFKeisuu.Gamma_ms, kNoValue);
  EXPECT_EQ(h.page->DataGTFKeisuu.Gamma_mg, 1.1);
}

TEST(frmGTFrameKeisuu, TheBoxesStoreWhatTheyHoldAndNothingOutOfRange) {
  struct Case {
    bool thickness;  // else ΔFs
    const char* typed;
    double stored;  // mm for the thickness
    const char* shown;  // after leaving
  };
  // Zero separates the two boxes: a thickness of 0 is a value and stays "0.00", while ΔFs must be
  // above 0 and is emptied. Both refuse 1.5. The thickness is typed in metres and compared in
  // millimetres, 0.05 becoming 50.
  const Case cases[] = {
      {true, "0", 0.0, "0.00"},         {true, "0.05", 50.0, "0.05"},  {true, "0.99", 990.0, "0.99"},
      {true, "1.5", kNoValue, ""},      {true, "", kNoValue, ""},      {true, "abc", kNoValue, ""},
      {true, "0.1.2", kNoValue, ""},    {false, "0.30", 0.3, "0.30"},  {false, "1", 1.0, "1.00"},
      {false, "0.01", 0.01, "0.01"},    {false, "0", kNoValue, ""},    {false, "1.5", kNoValue, ""},
      {false, "", kNoValue, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.thickness ? "d " : "ΔFs ") + c.typed);
    Keisuu h;
    ASSERT_TRUE(h.ready);
    CDataGTFKeisuu data;
    h.page->SetData(data);
    ui::ImNumber* box = c.thickness ? h.page->imNFukituke : h.page->imNDeltaFs;
    h.Leave(box, c.typed);
    EXPECT_EQ(box->Text(), c.shown);
    const CDataGTFKeisuu& k = h.page->DataGTFKeisuu;
    if (c.thickness) {
      // An empty thickness is asked by IsNull before its mm() is compared, while deltaFs is a
      // plain double that carries kNoValue itself and needs just one comparison.
      EXPECT_EQ(k.FukitukeAtu.IsNull(), c.stored == kNoValue);
      if (c.stored != kNoValue) {
        EXPECT_DOUBLE_EQ(k.FukitukeAtu.mm(), c.stored);
      }
    } else {
      EXPECT_DOUBLE_EQ(k.deltaFs, c.stored);
    }
    EXPECT_TRUE(h.Texts().empty());
  }
  // Delete empties the box and stores no value.
  Keisuu h;
  ASSERT_TRUE(h.ready);
  CDataGTFKeisuu data;
  data.FukitukeAtu.SetM(0.05);
  h.page->SetData(data);
  EXPECT_EQ(h.page->imNFukituke->Text(), "0.05");
  h.page->imNFukituke->setFocus();
  qt_test::PressKey(*h.page->imNFukituke, Qt::Key_Delete);
  EXPECT_EQ(h.page->imNFukituke->Text(), "");
  EXPECT_TRUE(h.page->DataGTFKeisuu.FukitukeAtu.IsNull());
}

TEST(frmGTFrameKeisuu, AReferenceWeightForTheFrameFillsNameAndWeightAndKeepsTheRemark) {
  Keisuu h;
  ASSERT_TRUE(h.ready);
  CDataGTFKeisuu data;
  data.WakuBikou = "現場試験";
  h.page->SetData(data);
  ui::ModalRecorder modal;
  // Neither start value can pass the checks below, so they also prove that the answer ran with the
  // dialog open and read both from it.
  int16_t sen = -1;
  bool gtSet = false;
  modal.Answer([&](QDialog& d) {
    auto& dialog = static_cast<DlgSankouJyuuryo&>(d);
    ASSERT_TRUE(reference_test::Open(dialog, *dialog.ssJyuuryo));
    sen = dialog.Sen();
    gtSet = dialog.IsGTFrameSet();
    reference_test::Click(*dialog.ssJyuuryo, 1, 1);
    dialog.cmdOK->click();
  });
  // The slot is called directly with column 3, the buttons, and row 2, the frame. The call returns
  // after the prepared answer has closed the dialog, so the cells can be checked right away.
  h.page->SpdJyuuryou_ButtonClicked(3, 2);
  ASSERT_EQ(modal.shown.size(), 1u);
  EXPECT_EQ(sen, 1);
  EXPECT_TRUE(gtSet);
  EXPECT_EQ(h.page->SpdJyuuryou->GetText(1, 2), "改良土");
  EXPECT_EQ(h.page->SpdJyuuryou->GetText(2, 2), "20.0");
  h.page->GetData(data);
  EXPECT_EQ(data.WakuName, "改良土");
  EXPECT_EQ(data.WakuGamma, 20.0);
  EXPECT_EQ(data.WakuBikou, "現場試験");
  // Cancelled, the row stays as it is.
  modal.AnswerCancel();
  h.page->SpdJyuuryou_ButtonClicked(3, 1);
  EXPECT_EQ(h.page->SpdJyuuryou->GetText(1, 1), "");
}

TEST(frmGTFrameKeisuu, TheFactorPickerFillsTheSevenCells) {
  Keisuu h;
  ASSERT_TRUE(h.ready);
  CDataGTFKeisuu data;
  h.page->SetData(data);
  ui::ModalRecorder modal;
  modal.Answer([](QDialog& d) {
    auto& dialog = static_cast<DlgAnzenKeisuu&>(d);
    ASSERT_TRUE(reference_test::Open(dialog, *dialog.SprdAnzen));
    reference_test::Click(*dialog.SprdAnzen, 1, 1);
    dialog.cmdOK->click();
  });
  // Which row the catalogue has first is its own; the cells follow it.
  h.page->CmdAnzenKeisuu->click();
  ASSERT_EQ(modal.shown.size(), 1u);
  const CDataGTFKeisuu& k = h.page->DataGTFKeisuu;
  const double stored[] = {k.Gamma_mg, k.Gamma_ms, k.Gamma_bg, k.Gamma_bs, k.Gamma_a, k.Gamma_f, k.Gamma_i};
  for (int col = 1; col <= 7; ++col) {
    const QString text = h.page->SpdAnzen->GetText(col, 1);
    // An empty cell must go with kNoValue and a filled one with the number it shows, whatever the
    // picked row holds. No expected figures are written down, so other values in the catalogue
    // leave this test valid.
    EXPECT_EQ(text.isEmpty(), stored[col - 1] == kNoValue) << col;
    if (!text.isEmpty()) {
      EXPECT_DOUBLE_EQ(text.toDouble(), stored[col - 1]) << col;
    }
  }
}

TEST(frmGTFrameKeisuu, GetDataMarksTheDocumentOnlyOnAChangeAndRaisesNoFlag) {
  Keisuu h;
  ASSERT_TRUE(h.ready);
  CDataGTFKeisuu data;
  data.SuberiGamma = 18;
  data.FukitukeAtu.SetM(0.05);
  h.page->SetData(data);
  h.page->GetData(data);
  EXPECT_EQ(ModifyFlag, 0);
  EXPECT_EQ(InsKekkaDirtyFlag, 0);
  h.Leave(h.page->imNDeltaFs, "0.30");
  h.page->GetData(data);
  EXPECT_EQ(ModifyFlag, -1);
  EXPECT_EQ(InsKekkaDirtyFlag, -1);
  EXPECT_DOUBLE_EQ(data.deltaFs, 0.3);
  EXPECT_EQ(data.SuberiGamma, 18);
  // Index 20 is the case number set by the fixture. A changed ΔFs marks the document and the
  // results, yet leaves the calculation flags of the case at 0.
  for (int16_t flag : CalcDirtyFlags[20]) EXPECT_EQ(flag, 0);
}

}  // namespace

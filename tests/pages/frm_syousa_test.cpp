// The verified-section pages: the case-0 layout, the check position and its
// box, ΔFs and its reference values, the coefficient grid and the maxima,
// and what GetData copies back.
#include "pages/conditions/frm_syousa.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/reference/reference_tables.h"
#include "pages/conditions/frm_syousa_heiyou.h"
#include "platform/ui/control_color.h"
#include "platform/ui/im_text.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_color.h"
#include "reference/dlg_sankou_zouka_anzen.h"
#include "tests/pages/material_page_fixture.h"
#include "tests/shell/sample_documents.h"

namespace {

// A frame-only case's page, filled from plausible inputs (or empty ones)
// with the load and member-force stages due.
struct Sections {
  // The page is a member and so is built before this body runs; the reference sets, the case
  // number and the inputs are in place before Fill, not before the page exists.
  explicit Sections(int16_t caseNo, bool filled = true) {
    IniModule::SetDefaultSettings();  // the coefficient sets
    CurNoriNo = caseNo;
    if (filled) samples::FillPlausibleInputs(set, caseNo, kKouhouFukituke);
  }
  void Fill() {
    // The case is marked first, so that SetData finds the load and force stages pending when it
    // prepares the maxima.
    MainModule2::MarkCaseDirty(CurNoriNo);
    host.page->SetData(set.DataKajyu(), set.DataSyousa(), set.DataTikei(), set.DataNoriwaku(), set.DataJyuuryo(),
                       mmtSdr);
  }
  frmSyousa& p() { return *host.page; }

  PageHost<frmSyousa> host;
  CNoriBase set;
  CDataMmtSdr mmtSdr;
};

// Case 0 is compared with case 2 through one flag: index 0 of the paired boxes is the vertical
// member and index 1 the horizontal one, which both cases show.
TEST(frmSyousa, CaseZeroHasNeitherDeltaFsNorVerticalMaxima) {
  for (const int16_t caseNo : {int16_t{0}, int16_t{2}}) {
    SCOPED_TRACE(caseNo);
    Sections s(caseNo);
    ASSERT_TRUE(s.host.ready);
    s.Fill();
    frmSyousa& p = s.p();
    const bool tate = caseNo != 0;
    EXPECT_EQ(p.imDeltaFs->isEnabled(), tate);
    EXPECT_EQ(p.CommandDeltaFs->isEnabled(), tate);
    EXPECT_EQ(p.LabelDeltaFs[0]->isEnabled(), tate);
    // Result boxes in use are grey 224 and input boxes are white; both take the button colour when
    // they don't apply.
    EXPECT_EQ(ui::ControlBackColor(*p.imDeltaFs), ui::VbColor(tate ? ui::kWindowBackground : ui::kButtonFace));
    EXPECT_EQ(p.imMmax[0]->isEnabled(), tate);
    EXPECT_EQ(p.LabelTateWakuSendan[1]->isEnabled(), tate);
    EXPECT_EQ(ui::ControlBackColor(*p.imSmax[0]), tate ? Rgb(224, 224, 224) : ui::VbColor(ui::kButtonFace));
    EXPECT_TRUE(p.imMmax[1]->isEnabled());
    EXPECT_NE(p.imMmax[1]->Text(), "") << "the horizontal maxima are shown";
    EXPECT_NE(p.imSmax[1]->Text(), "");
    EXPECT_EQ(p.imMmax[0]->Text() != "", tate);
    EXPECT_EQ(p.CheckData(), -1);
  }
}

// Choice 0 takes the shear at the typed distance. The other choice locks the box but keeps its
// number, so returning gives exactly the earlier shear.
TEST(frmSyousa, TheCheckPositionBoxIsTypedOnlyAtTheDistanceFromTheSupport) {
  Sections s(3);
  ASSERT_TRUE(s.host.ready);
  s.set.DataSyousa().SyousaX = 0.25;
  s.Fill();
  frmSyousa& p = s.p();
  EXPECT_TRUE(p.senSyousaIti.Value(0));
  EXPECT_TRUE(p.imSyousaX->isEnabled());
  EXPECT_EQ(p.imSyousaX->Text(), "0.250");
  // Kept as text, since the test needs to know just whether the shear changes and comes back, not
  // its size.
  const QString atX = p.imSmax[1]->Text();
  p.senSyousaIti[1].click();
  EXPECT_FALSE(p.imSyousaX->isEnabled());
  EXPECT_FALSE(p.LabelX[0]->isEnabled());
  EXPECT_EQ(ui::ControlBackColor(*p.imSyousaX), ui::VbColor(ui::kButtonFace));
  EXPECT_EQ(p.imSyousaX->Text(), "0.250") << "the value is kept";
  EXPECT_NE(p.imSmax[1]->Text(), atX) << "the shear is taken at b/2";
  p.senSyousaIti[0].click();
  EXPECT_TRUE(p.imSyousaX->isEnabled());
  EXPECT_EQ(p.imSmax[1]->Text(), atX);

  // 10 lies just above the limit of 9.999; the refused entry leaves both the box and the data at
  // 0.25.
  s.host.Leave(p.imSyousaX, "10");
  EXPECT_EQ(s.host.Texts(),
            std::vector<std::string>{"照査位置に範囲外の数値が入力されました。\r入力範囲：　0.000 ～ 9.999"});
  EXPECT_EQ(p.imSyousaX->Text(), "0.250");
  EXPECT_EQ(p.DataSyousa.SyousaX, 0.25);
  // Emptying the box is accepted, unlike an out-of-range number, and then there is no place at
  // which to take the shear.
  s.host.Leave(p.imSyousaX, "");
  EXPECT_EQ(p.DataSyousa.SyousaX, kNoValue);
  EXPECT_EQ(p.imSmax[1]->Text(), "") << "no check position, no shear";
}

// ΔFs can change in two ways, by typing with a range check and by the reference dialog. An
// accepted change has to reach the loads and the moments behind them.
TEST(frmSyousa, DeltaFsIsCheckedOnLeavingAndTakenFromItsReferenceValues) {
  Sections s(2);
  ASSERT_TRUE(s.host.ready);
  s.Fill();
  frmSyousa& p = s.p();
  ASSERT_EQ(p.imDeltaFs->Text(), "0.20");
  // Remembered before any edit, so that the comparison after the dialog shows the moment was
  // recomputed.
  const QString before = p.imMmax[0]->Text();
  s.host.Leave(p.imDeltaFs, "1.5");
  EXPECT_EQ(s.host.Texts(), std::vector<std::string>{"すべり面に対して増加させる安全率に範囲外の数値が入力されました。"
                                                     "\r入力範囲：　0.01 ～ 1.00"});
  EXPECT_EQ(p.imDeltaFs->Text(), "0.20");
  ui::ModalRecorder modal;
  // The answer runs inside the modal call: it selects the second reference value, 0.50, and
  // confirms with the dialog's own button.
  modal.Answer([](QDialog& d) {
    auto& dialog = static_cast<DlgSankouZoukaAnzen&>(d);
    dialog.senDeltaFs[1].click();
    dialog.cmdOK->click();
  });
  p.CommandDeltaFs->click();
  EXPECT_EQ(p.imDeltaFs->Text(), "0.50");
  EXPECT_EQ(p.DataKajyu.deltaFs, 0.5);
  EXPECT_NE(p.imMmax[0]->Text(), before) << "the loads and forces follow ΔFs";
  ModifyFlag = 0;
  p.GetData(s.set.DataKajyu(), s.set.DataSyousa(), s.mmtSdr);
  EXPECT_EQ(ModifyFlag, -1);
  EXPECT_EQ(s.set.DataKajyu().deltaFs, 0.5);
}

// The coefficients are shown as fractions. Going from set 1 to set 2 changes column 5, row 1 from
// 1/10 to 3/28, and the moment has to follow without a further step.
TEST(frmSyousa, TheCoefficientSetFillsTheGridAndRecomputesTheMaxima) {
  Sections s(3);
  ASSERT_TRUE(s.host.ready);
  s.set.DataSyousa().senMmtSdr = 1;
  s.Fill();
  frmSyousa& p = s.p();
  EXPECT_EQ(p.ssMmtSdr->GetText(5, 1), "1/10");
  EXPECT_EQ(p.ssMmtSdr->GetText(2, 1), "1/8");
  const QString set1 = p.imMmax[1]->Text();  // six horizontal spans: the 4-and-more class
  p.senBunken[2].click();
  EXPECT_EQ(p.ssMmtSdr->GetText(5, 1), "3/28");
  EXPECT_EQ(p.ssMmtSdr->GetText(5, 2), "17/28");
  EXPECT_NE(p.imMmax[1]->Text(), set1);
  EXPECT_EQ(p.DataSyousa.senMmtSdr, 2);
}

// The forces are results and not inputs, so GetData hands them over even when nothing was edited,
// and doing so must not mark the document as changed.
TEST(frmSyousa, GetDataWithoutAChangeMarksNothingButCopiesTheForcesBack) {
  Sections s(3);
  ASSERT_TRUE(s.host.ready);
  s.Fill();
  ModifyFlag = 0;
  InsKekkaDirtyFlag = 0;
  s.p().GetData(s.set.DataKajyu(), s.set.DataSyousa(), s.mmtSdr);
  EXPECT_EQ(ModifyFlag, 0);
  EXPECT_EQ(InsKekkaDirtyFlag, 0);
  EXPECT_NE(s.mmtSdr.YokoMmax, kNoValue);
  EXPECT_EQ(s.mmtSdr.YokoMmax, s.p().DataMmtSdr.YokoMmax);
}

TEST(frmSyousa, ADocumentValueOutOfRangeIsNamedOnLeavingThePage) {
  Sections s(3);
  ASSERT_TRUE(s.host.ready);
  // A ΔFs of 2 comes straight from the data and is never typed, so CheckData has to find it when
  // the page is left.
  s.set.DataKajyu().deltaFs = 2;
  s.Fill();
  EXPECT_EQ(s.p().CheckData(), 0);
  EXPECT_EQ(s.host.Texts(), std::vector<std::string>{"すべり面に対して増加させる安全率に範囲外の数値が入力されました。"
                                                     "\r入力範囲：　0.01 ～ 1.00"});
  EXPECT_TRUE(s.p().imDeltaFs->hasFocus());
}

// With no loads there is nothing to compute. Changing the set or the position must leave the boxes
// empty, and the page can still be left.
TEST(frmSyousa, ACaseWithoutInputsShowsNoMaxima) {
  Sections s(2, false);
  ASSERT_TRUE(s.host.ready);
  s.Fill();
  for (ui::ImText* box : {s.p().imMmax[0], s.p().imSmax[0], s.p().imMmax[1], s.p().imSmax[1]})
    EXPECT_EQ(box->Text(), "");
  s.p().senBunken[0].click();
  s.host.Leave(s.p().imSyousaX, "0.1");
  EXPECT_EQ(s.p().imMmax[1]->Text(), "");
  EXPECT_EQ(s.p().CheckData(), -1);
}

// Unlike the pages above, this one gets its loads ready-made, so the test runs the load
// calculation itself before SetData.
TEST(frmSyousaHeiyou, TheCombinedCasesShowTheirMaximaAndTheSameChoices) {
  PageHost<frmSyousaHeiyou> host;
  ASSERT_TRUE(host.ready);
  IniModule::SetDefaultSettings();
  CurNoriNo = 4;
  CNoriBase set;
  samples::FillPlausibleInputs(set, 4, kKouhouFukituke);
  set.DataYokusi().KentouType = 1;
  MainModule2::MarkCaseDirty(4);
  // Cal_Pr works on the data that Cal_KajyuHeiyou takes as its last argument, so it goes first.
  set.DataYokusi().Cal_Pr(set.DataTikei(), set.DataNoriwaku(), set.DataJyuuryo());
  set.DataKajyu().Cal_KajyuHeiyou(0, set.DataTikei(), set.DataNoriwaku(), set.DataJyuuryo(), set.DataHaiti(),
                                  set.DataYokusi());
  // Stops here if no bolt load came out, because the maxima checked below would otherwise fail for
  // a reason outside the page.
  ASSERT_GT(set.DataKajyu().Pt, 0);
  CDataMmtSdr mmtSdr;
  frmSyousaHeiyou& p = *host.page;
  p.SetData(set.DataSyousa(), set.DataNoriwaku(), set.DataHaiti(), set.DataKajyu(), mmtSdr);
  EXPECT_EQ(p.windowTitle(), "応力度の照査条件");
  EXPECT_EQ(p.Frame2->title(), "せん断力の照査位置");
  EXPECT_EQ(p.PicSyousaiti->ImageIndex(), 1);
  for (ui::ImText* box : {p.imMmax[0], p.imSmax[0], p.imMmax[1], p.imSmax[1]}) {
    EXPECT_NE(box->Text(), "") << box->objectName().toStdString();
    EXPECT_TRUE(box->isEnabled());
  }
  EXPECT_EQ(p.ssMmtSdr->GetText(5, 1), "3/28");
  // The grid stood at 3/28, so this click is a real change of set; together with the new position
  // it gives GetData something to mark.
  p.senBunken[1].click();
  p.senSyousaIti[2].click();
  EXPECT_FALSE(p.imSyousaX->isEnabled());
  ModifyFlag = 0;
  p.GetData(set.DataSyousa(), mmtSdr);
  EXPECT_EQ(ModifyFlag, -1);
  EXPECT_EQ(set.DataSyousa().senMmtSdr, 1);
  EXPECT_EQ(set.DataSyousa().senSyousaIti, 2);
  EXPECT_EQ(mmtSdr.TateMmax, p.DataMmtSdr.TateMmax);
  EXPECT_EQ(p.CheckData(), -1);
}

}  // namespace

// The ground-anchor page: the reduced tendon forces by anchor kind against
// Pt, the required bond lengths and the standard's length ranges, the
// direct load, the tendon catalogue link and the commit.
#include "pages/conditions/frm_anchor.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>

#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "pages/conditions/jibanshiji_frame.h"
#include "platform/ui/launcher.h"
#include "platform/ui/label.h"
#include "platform/ui/vb_color.h"
#include "shell/install_settings.h"
#include "tests/pages/material_page_fixture.h"

namespace {

// Runs the ground-anchor page on its own with five records: anchor, anchorage, load, layout and
// frame. Tests adjust the records, call Fill to pass them to the page, then type or click and read
// labels, colours and messages. The page reduces the two tendon forces by factors that depend on
// the anchor kind and compares them with the design load Pt. GetData returns just the anchor and
// the anchorage, as the other three are input to the page.
struct Anchor : PageHost<frmAnchor> {
  // Gives a complete starting case: Pt 156.0, tendon forces 300 and 250, and anchor kind 1. The
  // expected numbers in the tests below rest on these values.
  Anchor() : PageHost(kKouhouFukituke) {
    IniModule::SetDefaultSettings();
    CurNoriNo = 5;
    kajyu.Pt = 156.0;
    kajyu.Tate_w = 1;
    kajyu.Yoko_w = 1;
    anchor.Tus = 300;
    anchor.Tys = 250;
    anchor.senTeigen = 1;
  }
  void Fill() { page->SetData(anchor, teityaku, kajyu, haiti, noriwaku); }
  CDataAnchor anchor;
  CDataTeityaku teityaku;
  CDataKajyu kajyu;
  CDataHaiti haiti;
  CDataNoriwaku noriwaku;
};

QColor Color(uint32_t vb) { return ui::VbColor(vb); }

TEST(frmAnchor, TheAnchorKindSetsTheReducedForcesAndTheirRequiredValues) {
  Anchor h;
  ASSERT_TRUE(h.ready);
  h.Fill();
  frmAnchor& p = *h.page;
  struct Case {
    int kind;
    const char *k1, *k2, *tas1, *tas2, *req1, *req2;
  };
  // Reduced force is force times factor, required force is Pt divided by factor. For kind 1, 300 ×
  // 0.60 = 180.00 and 156 / 0.60 = 260; for the yield force, 250 × 0.75 = 187.50 and 156 / 0.75 =
  // 208. The required values are rounded to whole numbers: for kind 2, 156 / 0.90 = 173.3 gives
  // 173.
  const Case cases[] = {
      {1, "0.60", "0.75", "180.00", "187.50", "260", "208"},
      {0, "0.65", "0.80", "195.00", "200.00", "240", "195"},
      {2, "0.80", "0.90", "240.00", "225.00", "195", "173"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Kind 1 is already set by Fill and comes first, so its row tests the initial calculation
    // without a click.
    if (c.kind != 1) p.senTeigen[c.kind].click();
    EXPECT_EQ(p.DataAnchor.senTeigen, c.kind);
    EXPECT_EQ(p.LabelKeisuuTus->Caption(), c.k1);
    EXPECT_EQ(p.LabelKeisuuTys->Caption(), c.k2);
    EXPECT_EQ(p.imTas1->Text(), c.tas1);
    EXPECT_EQ(p.imTas2->Text(), c.tas2);
    EXPECT_EQ(p.imTusCalc->Text(), c.req1);
    EXPECT_EQ(p.imTysCalc->Text(), c.req2);
    EXPECT_EQ(p.LabelPt1->Caption(), "156.0");
    EXPECT_EQ(p.HanteiTus->Caption(), "≧");
    EXPECT_EQ(p.HanteiTusOK->Caption(), "OK");
    EXPECT_EQ(p.HanteiTusOK->ForeColor(), Color(0xFF0000));
    EXPECT_EQ(p.HanteiTysOK->Caption(), "OK");
  }
  // Kind 2 is still selected from the loop, so 150 × 0.90 = 135 falls below 156.
  h.Leave(p.imTys, "150");
  EXPECT_EQ(p.HanteiTys->Caption(), "＜");
  EXPECT_EQ(p.HanteiTysOK->Caption(), "OUT");
  EXPECT_EQ(p.HanteiTysOK->ForeColor(), Color(255));
  // An empty force gives an empty result and "?", while the sign goes on showing "≧".
  h.Leave(p.imTus, "");
  EXPECT_EQ(p.imTas1->Text(), "");
  EXPECT_EQ(p.HanteiTus->Caption(), "≧");
  EXPECT_EQ(p.HanteiTusOK->Caption(), "?");
  EXPECT_EQ(p.HanteiTusOK->ForeColor(), Color(ui::kButtonText));
  EXPECT_TRUE(h.Texts().empty());
}

TEST(frmAnchor, WithoutADesignLoadTheRequiredValuesAreEmpty) {
  Anchor h;
  ASSERT_TRUE(h.ready);
  h.kajyu.Pt = kNoValue;
  h.Fill();
  EXPECT_EQ(h.page->imTusCalc->Text(), "");
  EXPECT_EQ(h.page->imTysCalc->Text(), "");
  // Tus is still 300 here, yet the reduced force stays blank too when Pt has no value.
  EXPECT_EQ(h.page->imTas1->Text(), "");
  EXPECT_EQ(h.page->HanteiTusOK->Caption(), "?");
}

// Second line shared by the two range warnings. The warning about a length below the required one
// goes without it.
constexpr const char* kStandard = "\r\nグラウンドアンカー設計･施工基準,同解説 平成15年8月 地盤工学会 P.100";

TEST(frmAnchor, LengthsOutsideTheStandardRangesAreWarnedInRed) {
  const std::string kFree = std::string("アンカー自由長は4m以上を標準とする。") + kStandard;
  const std::string kBody = std::string("アンカー体長は3m以上、10m以下を標準とする。") + kStandard;
  const std::string kShort = "［アンカー体長 La］が［必要有効長］未満となっています。";
  struct Case {
    bool freeLength;  // else the anchor body
    const char* typed;
    std::string message;  // "" for none
    bool da;              // with the bond data, so that La1 = 3.82 m
  };
  // The limits themselves are accepted: 4.00 for the free length, 3.00 and 10.00 for the body.
  // With bond data the required length is 156 × 1000 × 2.0 / (π × 130 × 0.20) = 3820 mm, or 3.82
  // m. Then 2.99 breaks both rules, but just the shortfall is reported.
  const Case cases[] = {
      {true, "3.99", kFree, false},  {true, "4.00", "", false},      {false, "2.99", kBody, false},
      {false, "3.00", "", false},    {false, "10.00", "", false},    {false, "10.01", kBody, false},
      {false, "2.99", kShort, true}, {false, "3.81", kShort, true},  {false, "3.82", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Anchor h;
    ASSERT_TRUE(h.ready);
    // Without these three values no required length can be worked out, and the standard range
    // alone is tested.
    if (c.da) {
      h.teityaku.Sakkoukei = 130;
      h.teityaku.Masatu = 0.20;
      h.teityaku.fs = 2.0;
    }
    h.Fill();
    ui::ImText* box = c.freeLength ? h.page->imLLf : h.page->imLLa;
    h.Leave(box, c.typed);
    if (c.message.empty()) {
      EXPECT_TRUE(h.Texts().empty());
      EXPECT_EQ(box->ForeColor(), Color(ui::kButtonText));
    } else {
      ASSERT_EQ(h.Texts().size(), 1u);
      EXPECT_EQ(h.Texts()[0], c.message);
      EXPECT_EQ(h.messages.Shown()[0].buttons, ui::MsgButtons::Ok);
      EXPECT_EQ(h.messages.Shown()[0].icon, ui::MsgIcon::None);
      EXPECT_EQ(box->ForeColor(), Color(255));
    }
  }
}

TEST(frmAnchor, TheCatalogueLinkAsksFirst) {
  for (ui::MsgResult answer : {ui::MsgResult::No, ui::MsgResult::Yes}) {
    Anchor h;
    ASSERT_TRUE(h.ready);
    h.Fill();
    // Catches the launch, so that no browser opens during the test.
    ui::LaunchRecorder launches;
    h.messages.Answer(answer);
    h.page->Command2->click();
    ASSERT_EQ(h.Texts().size(), 1u);
    EXPECT_EQ(h.Texts()[0], "「アンカー規格一覧」のページにアクセスしますか？");
    EXPECT_EQ(h.messages.Shown()[0].buttons, ui::MsgButtons::YesNo);
    EXPECT_EQ(h.messages.Shown()[0].icon, ui::MsgIcon::Information);
    if (answer == ui::MsgResult::No) {
      // Declining must leave the recorder empty; the question alone may not open the page.
      EXPECT_TRUE(launches.opened.empty());
    } else {
      ASSERT_EQ(launches.opened.size(), 1u);
      EXPECT_EQ(launches.opened[0], (shell::Install().techInfoBaseUrl + "anchor/index.htm").toStdString());
    }
  }
}

TEST(frmAnchor, ADirectLoadDisablesAllButTheGroundBearing) {
  Anchor h;
  ASSERT_TRUE(h.ready);
  // senPt 1 selects a load entered directly, so the tendon and bond inputs no longer apply.
  // Jibanshiji is set as well to keep the bearing box imTqa in use.
  h.kajyu.senPt = 1;
  h.teityaku.Jibanshiji = 1;
  h.Fill();
  frmAnchor& p = *h.page;
  for (ui::ImText* box : {p.imKouzai, p.imKikaku, p.imSyuutyo, p.imSakkoukei, p.imTus, p.imTys, p.imMasatu,
                          p.imFutyaku, p.imFs, p.imLLa, p.imLLf, p.imTas1, p.imTusCalc, p.imLL}) {
    SCOPED_TRACE(box->objectName().toStdString());
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(box->BackColor(), Color(ui::kButtonFace));
  }
  EXPECT_FALSE(p.senTeigen[0].isEnabled());
  EXPECT_FALSE(p.Command2->isEnabled());
  // The forces 300 and 250 are still in the record, but no result may be calculated from them.
  EXPECT_EQ(p.imTas1->Text(), "");
  EXPECT_EQ(p.HanteiTusOK->Caption(), "?");
  EXPECT_TRUE(p.imTqa->isEnabled());
  EXPECT_TRUE(p.ChkJibanshiji->isEnabled());
}

TEST(frmAnchor, GetDataCopiesBackAnchorAndAnchorageAndMarksOnlyAChange) {
  Anchor h;
  ASSERT_TRUE(h.ready);
  h.Fill();
  CDataAnchor anchor;
  anchor.Copy(h.anchor);
  // Needs no copy, because h.teityaku was left at its defaults too and the two records start out
  // equal.
  CDataTeityaku teityaku;
  ModifyFlag = 0;
  h.page->GetData(anchor, teityaku);
  EXPECT_EQ(ModifyFlag, 0);
  h.Leave(h.page->imSyuutyo, "38.5");
  // Set without leaving the box, so the text has to reach the record without a leave event.
  h.page->imKikaku->SetText("F100TA");
  h.page->GetData(anchor, teityaku);
  EXPECT_EQ(ModifyFlag, -1);
  EXPECT_EQ(teityaku.Syuutyo(), 38.5);
  EXPECT_EQ(anchor.Kikaku, "F100TA");
}

TEST(frmAnchor, CheckDataNamesADocumentValueOutOfRange) {
  Anchor h;
  ASSERT_TRUE(h.ready);
  // Put into the record rather than typed, as a value from a document would be. 12000 lies above
  // the limit of 9999, so CheckData has to find it.
  h.anchor.Tys = 12000;
  h.Fill();
  EXPECT_EQ(h.page->CheckData(), 0);
  ASSERT_EQ(h.Texts().size(), 1u);
  EXPECT_EQ(h.Texts()[0], "テンドン降伏荷重に範囲外の数値が入力されました。\r入力範囲：　1 ～ 9999");
}

}  // namespace

/*
 * Checks the soil crete, RT frame and easy shelf result pages, which share one catalogue layout:
 * the condition and check grids, the readiness rule before a report, the information panel and
 * resizing. No calculation runs here. A test picks the case with CurNoriNo, writes results
 * straight into its data through N(), then builds the page, which is filled from that data by
 * SetData. The order matters, because N() means whichever case is current at the call. Fake panels
 * and recorders stand in for the web view, messages, reports and the desktop browser.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <QTextBrowser>
#include <functional>
#include <memory>
#include <set>

#include "core/data/data_ancbar.h"
#include "core/data/data_kekka.h"
#include "core/data/data_plate.h"
#include "core/data/data_teityaku.h"
#include "cases/case_factory.h"
#include "core/design_case.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "platform/ui/launcher.h"
#include "platform/ui/line.h"
#include "platform/ui/message_service.h"
#include "platform/ui/option_button.h"
#include "platform/ui/spread.h"
#include "platform/ui/twips.h"
#include "platform/ui/vb_color.h"
#include "results/frm_kekka_easy_shelf.h"
#include "results/frm_kekka_rt_frame.h"
#include "results/frm_kekka_soil_crete.h"
#include "results/web_panel.h"
#include "shell/install_settings.h"
#include "shell/morvane2.h"
#include "shell/report_seam.h"
#include "shell/word_out.h"
#include "tests/core/temp_program_folder.h"
#include "tests/platform/qt_test_util.h"

namespace {

constexpr uint32_t kRed = 255;
constexpr uint32_t kBlue = 0xFF0000;
constexpr uint32_t kBlack = 0;

uint32_t Fore(ui::Spread& g, int col, int row) { return ui::ToVbColor(g.ForeColor(col, row)); }

// Records what the page shows; addresses in `missing` report an error.
class FakePanel : public results::WebPanel {
 public:
  // The address is recorded even when it is missing, and the error handler runs inside this call.
  // Whatever the page shows in answer is therefore recorded right after the address that failed.
  void Navigate(const QString& address) override {
    shown.push_back(address);
    if (missing.count(address) && onNavigateError) onNavigateError(address);
  }
  void ShowText(const QString& text) override { shown.push_back("text:" + text); }
  QWidget* Widget() override { return widget; }
  std::vector<QString> shown;
  std::set<QString> missing;
  QWidget* widget = nullptr;  // the page's child
};

class CataloguePageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    IniModule::SetDefaultSettings();  // the bar standards among them
    // N() needs these cases, so they are created before any test touches the data, and TearDown
    // releases them again.
    MainModule2::CreateDesignCases();
    results::SetWebPanelMaker([this](QWidget* parent) {
      auto p = std::make_unique<FakePanel>();
      p->widget = new QWidget(parent);
      // Copied when the panel is made, so a test has to fill missing before it builds the page; a
      // later change does not reach a panel already in use.
      p->missing = missing;
      // Points at the panel of the page built last. The page owns it, so the pointer is good only
      // while that page lives.
      panel = p.get();
      return std::unique_ptr<results::WebPanel>(std::move(p));
    });
  }
  void TearDown() override {
    results::SetWebPanelMaker(nullptr);
    MainModule2::ReleaseDesignCases();
    ResetSharedState();
  }
  // Follows CurNoriNo at the moment of the call. Set the number first, or the data lands in
  // another case.
  CNoriBase& N() { return CurNori(); }
  std::unique_ptr<frmKekkaSoilCrete> SoilCrete() {
    auto page = std::make_unique<frmKekkaSoilCrete>();
    page->SetData(N().DataTikei(), N().DataKekka().KekkaKaniFukituke, N().DataNoriwaku(), N().DataKajyu(),
                  N().DataMmtSdr(), &N().DataYokusi());
    return page;
  }
  std::unique_ptr<frmKekkaEasyShelf> EasyShelf() {
    auto page = std::make_unique<frmKekkaEasyShelf>();
    page->SetData(N().DataTikei(), N().DataKekka().KekkaKaniFukituke, N().DataNoriwaku(), N().DataKajyu(),
                  N().DataMmtSdr(), &N().DataYokusi());
    return page;
  }
  std::unique_ptr<frmKekkaRTFrame> RTFrame() {
    auto page = std::make_unique<frmKekkaRTFrame>();
    page->SetData(N().DataTikei(), N().DataKekka(), N().DataNoriwaku());
    return page;
  }
  // No two of these values are equal, apart from the missing ones, so a row that reads the wrong
  // field shows a wrong number. Keep them distinct when adding more.
  void Terrain() {
    CDataTikei& t = N().DataTikei();
    t.L0 = 12.5;
    t.H0 = 8.25;
    t.thita0 = 33.69;
    // Matches the 33.69° above: atan(1 / 1.5) = 33.69°.
    t.koubaiHi = 1.5;
    t.L1 = 6;
    t.L2 = 1.2;
    t.H1 = 3.5;
    t.Alpha = 30;
    t.beta = 15;
    t.HeiyouB = {2.5, kNoValue};
    t.HeiyouHd = {1.75, kNoValue};
    // The first entry belongs to the lower slope and the second to the upper one. Case 13 shows
    // 5.500 m for the upper slope and 7.000 m for the lower.
    t.HeiyouL = {7.0, 5.5};
    t.HeiyouH = {4.0, 3.0};
    t.Thita1 = 45;
  }

  std::set<QString> missing;
  FakePanel* panel = nullptr;
  ui::MessageRecorder messages;
  ui::LaunchRecorder launches;
};

// The four shape rows depend on the page as well as on the case. For case 19 the soil crete page
// shows the depth, 1.200 m, in the second row, while the RT frame page shows the height, 3.500 m.
TEST_F(CataloguePageTest, ShapeRowsFollowThePageAndTheCase) {
  struct Case {
    const char* page;  // soil, rt, easy
    int16_t caseNo;
    const char* names[4];
    const char* values[4];
  };
  const Case cases[] = {
      {"soil", 3, {"崩壊の長さ", "崩壊の深さ", "崩壊の高さ", "すべり面勾配"}, {"6.000 (m)", "1.200 (m)", "3.500 (m)", "30.00 (°)"}},
      {"soil", 19, {"崩壊の長さ", "崩壊の深さ", "崩壊の高さ", "すべり面勾配"}, {"6.000 (m)", "1.200 (m)", "3.500 (m)", "30.00 (°)"}},
      {"rt", 19, {"崩壊の長さ", "崩壊の高さ", "小段勾配", "のり勾配"}, {"6.000 (m)", "3.500 (m)", "15.00 (°)", "33.69 (°)"}},
      {"rt", 2, {"崩壊の長さ", "崩壊の深さ", "のり長", "のり勾配"}, {"6.000 (m)", "1.200 (m)", "12.500 (m)", "33.69 (°)"}},
      {"soil", 10, {"崩壊の長さ", "崩壊の高さ", "すべり面勾配", "のり長"}, {"6.000 (m)", "3.500 (m)", "30.00 (°)", "12.500 (m)"}},
      {"soil", 6, {"小段幅", "すべり面深度", "のり長", "のり勾配"}, {"2.500 (m)", "1.750 (m)", "12.500 (m)", "33.69 (°)"}},
      {"rt", 8, {"のり高", "小段幅", "すべり面深度", "のり勾配"}, {"8.250 (m)", "2.500 (m)", "1.750 (m)", "33.69 (°)"}},
      {"soil", 13, {"（上位） のり長", "          のり勾配", "（下位） のり長", "          のり勾配"},
       {"5.500 (m)", "45.00 (°)", "7.000 (m)", "33.69 (°)"}},
      {"rt", 11, {"[上位] のり高", "[上位] のり勾配", "[下位] のり高", "[下位] のり勾配"},
       {"3.000 (m)", "45.00 (°)", "4.000 (m)", "33.69 (°)"}},
      {"rt", 22, {"崩壊の長さ", "小段幅", "崩壊の高さ", "すべり面勾配"}, {"6.000 (m)", "2.500 (m)", "3.500 (m)", "30.00 (°)"}},
      {"soil", 15, {"のり長", "のり高", "のり勾配", "のり勾配比"}, {"12.500 (m)", "8.250 (m)", "33.69 (°)", "1 ： 1.50"}},
      {"easy", 0, {"のり長", "のり高", "のり勾配", "のり勾配比"}, {"12.500 (m)", "8.250 (m)", "33.69 (°)", "1 : 1.50"}},
      {"easy", 1, {"崩壊の長さ", "崩壊の深さ", "のり長", "のり勾配"}, {"6.000 (m)", "1.200 (m)", "12.500 (m)", "33.69 (°)"}},
      // Cases the tables do not know keep the template.
      {"soil", 22, {"崩壊の長さ", "崩壊の深さ", "崩壊の高さ", "すべり面勾配"}, {"", "", "", ""}},
      {"easy", 10, {"崩壊の長さ", "崩壊の深さ", "崩壊の高さ", "すべり面勾配"}, {"", "", "", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " case " + std::to_string(c.caseNo));
    // The case number comes before Terrain, which writes into the current case.
    CurNoriNo = c.caseNo;
    Terrain();
    std::unique_ptr<KekkaCataloguePage> page;
    const std::string p = c.page;
    if (p == "soil") page = SoilCrete();
    else if (p == "rt") page = RTFrame();
    else page = EasyShelf();
    // The shape fills rows 4 to 7 of the condition grid, with names in column 1 and values in
    // column 2.
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(page->SpdJyouken->GetText(1, 4 + i), QString::fromUtf8(c.names[i])) << i;
      EXPECT_EQ(page->SpdJyouken->GetText(2, 4 + i), QString::fromUtf8(c.values[i])) << i;
    }
    EXPECT_EQ(page->SpdJyouken->GetText(ui::kSpreadHeader, 1), "のり枠");
    EXPECT_EQ(page->SpdJyouken->GetText(ui::kSpreadHeader, 4), "形状");
  }
}

TEST_F(CataloguePageTest, SoilCreteMomentChecks) {
  struct Case {
    const char* what;
    int16_t syousa;
    double mSyousa, mr;
    int16_t hantei;
    // Column, row, expected text and expected text colour of one cell.
    std::vector<std::tuple<int, int, const char*, uint32_t>> cells;
    std::vector<int> hiddenCols;
    bool row2Hidden;
  };
  // Design method 0 compares a ratio with 1.0 in row 2. Any other value compares moments with the
  // resistance in row 1, which hides row 2 and columns 5 and 7.
  const Case cases[] = {
      {"limit state passes", 0, 0.912, kNoValue, -1, {{7, 1, "0.912", kBlack}, {7, 2, "≦ 1.0", kBlack}, {8, 1, "OK", kBlue}}, {}, false},
      {"limit state fails", 0, 1.05, kNoValue, 0, {{7, 2, "＞ 1.0", kBlack}, {8, 1, "OUT", kRed}}, {}, false},
      {"allowable stress passes", 1, kNoValue, 25.5, -1, {{6, 1, "≦    25.50", kBlack}, {8, 1, "OK", kBlue}}, {5, 7}, true},
      {"allowable stress fails, any non-zero design method", 2, kNoValue, 18, 0,
       {{6, 1, "＞    18.00", kBlack}, {8, 1, "OUT", kRed}}, {5, 7}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CurNoriNo = 3;
    CurSyousaType = c.syousa;
    // The stored judgements agree with this moment of 20: a resistance of 25.5 covers it and
    // passes, 18 does not and fails.
    N().DataMmtSdr().Mmax = 20;
    CDataKekkaKaniFukituke& k = N().DataKekka().KekkaKaniFukituke;
    // One case object serves all the rows of the table, so it goes back to its initial data before
    // the next values are set.
    k.InitData();
    k.MSyousa = c.mSyousa;
    k.Mr = c.mr;
    k.MHantei = c.hantei;
    auto page = SoilCrete();
    ui::Spread& g = *page->SpdKekka;
    for (const auto& [col, row, text, color] : c.cells) {
      EXPECT_EQ(g.GetText(col, row), QString::fromUtf8(text)) << col << "," << row;
      EXPECT_EQ(Fore(g, col, row), color) << col << "," << row;
    }
    // All eight columns are looked at, so a column hidden by mistake fails just as one left
    // visible does.
    for (int col = 1; col <= 8; ++col)
      EXPECT_EQ(g.ColHidden(col), std::count(c.hiddenCols.begin(), c.hiddenCols.end(), col) > 0) << col;
    EXPECT_EQ(g.RowHidden(2), c.row2Hidden);
    if (c.syousa != 0) {
      EXPECT_EQ(g.GetText(6, ui::kSpreadHeader), "抵抗\nモーメント\nMr");
    }
  }
}

TEST_F(CataloguePageTest, SoilCreteRockBoltSafetyFactor) {
  struct Case {
    const char* what;
    int16_t caseNo;
    int16_t kentouType;
    double fs, pfs;
    bool hidden;
    const char* limit;
    const char* judgement;
  };
  // The factor passes when it reaches the planned one, so 1.2 against 1.2 is OK and 1.1 is OUT.
  // Without a factor the columns stay but are empty; with KentouType 1, or in case 16, they are
  // hidden although both factors are set.
  const Case cases[] = {
      {"reinforced above planned", 4, 0, 1.35, 1.2, false, "≧    1.20", "OK"},
      {"equal passes", 4, 0, 1.2, 1.2, false, "≧    1.20", "OK"},
      {"below", 4, 0, 1.1, 1.2, false, "＜    1.20", "OUT"},
      {"no factor yet", 4, 0, kNoValue, 1.2, false, "", ""},
      {"newer guideline", 4, 1, 1.35, 1.2, true, "", ""},
      {"free shape", 16, 0, 1.35, 1.2, true, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CurNoriNo = c.caseNo;
    CDataYokusi& y = N().DataYokusi();
    y.KentouType = c.kentouType;
    y.HokyougoFs = c.fs;
    y.PFs = c.pfs;
    auto page = SoilCrete();
    ui::Spread& g = *page->SpdKekka;
    EXPECT_EQ(g.GetText(1, ui::kSpreadHeader), "ロックボルトの検討");
    for (int col = 1; col <= 3; ++col) EXPECT_EQ(g.ColHidden(col), c.hidden) << col;
    // What hidden columns contain is left open, so their texts are not compared.
    if (c.hidden) continue;
    EXPECT_EQ(g.GetText(2, 1), QString::fromUtf8(c.limit));
    EXPECT_EQ(g.GetText(3, 1), QString::fromUtf8(c.judgement));
    if (*c.judgement) {
      EXPECT_EQ(Fore(g, 3, 1), std::string(c.judgement) == "OK" ? kBlue : kRed);
    }
    EXPECT_EQ(g.ColWidth(3) < g.ColWidth(1), true) << "9, 9 and 6 characters";
  }
}

TEST_F(CataloguePageTest, EasyShelfFollowsTheOverallJudgement) {
  CurNoriNo = 3;
  N().DataMmtSdr().TateMmax = 12;
  CDataKekkaKaniFukituke& k = N().DataKekka().KekkaKaniFukituke;
  k.MTate = 15;
  // Only -1 counts as passed; 0 and 5 both give OUT. The moments stay at 12 against 15 throughout,
  // which shows that the judgement comes from TotalHantei and not from comparing them.
  for (int16_t total : {int16_t{-1}, int16_t{0}, int16_t{5}}) {
    k.TotalHantei = total;
    auto page = EasyShelf();
    EXPECT_EQ(page->SpdKekka->GetText(4, 1), "12.00");
    EXPECT_EQ(page->SpdKekka->GetText(5, 1), "15.00");
    EXPECT_EQ(page->SpdKekka->GetText(6, 1), total == -1 ? "OK" : "OUT");
    EXPECT_EQ(Fore(*page->SpdKekka, 6, 1), total == -1 ? kBlue : kRed);
    EXPECT_EQ(page->Frame1->title(), "枠の検討結果");
  }
}

TEST_F(CataloguePageTest, RTFrameCells) {
  CurNoriNo = 3;
  CDataNoriwaku& w = N().DataNoriwaku();
  CDataRTFrameItem item;
  item.KikakuNo = 1;
  item.KikakuName = "RT-300";
  item.b1 = 300;
  item.b2 = 250;
  item.h = 300;
  item.SyuTekkin = 2;
  item.SyuHonsuu = 2;
  // Without star wrap the catalogue entry brings no stirrups, so the stirrup columns and both rows
  // of column 10 show dashes.
  item.IsStarwrap = kFalse;
  w.RTFrameData().InitData();
  w.RTFrameData().AddNew().Copy(item);
  // Entries count from 1, so this selects the single entry added above.
  w.RTFrameSelectIndex = 1;
  CDataKekkaLineSeinou& L = N().DataKekka().TateInsKekkaLineSeinou;
  L.p = 0.0123;
  L.pb75 = 0.029;
  // The sign is stored beside the limit and printed in front of it: ≦ and 0.029 become ≦0.02900,
  // with five decimals.
  L.pb75Fugou = "≦";
  L.GanmaiM = 0.8;
  L.GanmaiMHantei = 1;
  L.CanHaiti = -1;
  auto page = RTFrame();
  ui::Spread& g = *page->SpdKekka;
  EXPECT_EQ(g.GetText(1, 1), "D16");
  EXPECT_EQ(g.GetText(2, ui::kSpreadHeader + 1), "本数");
  for (int col : {3, 4, 5}) EXPECT_EQ(g.GetText(col, 1), "－") << "no catalogue stirrups";
  EXPECT_EQ(g.GetText(10, 1), "－");
  EXPECT_EQ(g.GetText(10, 2), "－");
  EXPECT_EQ(g.GetText(7, 1), "－") << "no shear reference value";
  EXPECT_EQ(g.GetText(11, 1), "－");
  EXPECT_EQ(g.GetText(8, 2), "≦0.02900");
  EXPECT_EQ(g.GetText(9, 2), "≦1.00");
  EXPECT_EQ(g.GetText(12, 1), "OK");
  EXPECT_EQ(Fore(g, 12, 1), kBlue);
  EXPECT_EQ(page->SpdJyouken->GetText(2, 2), "300-250-300 (mm)");

  // Here -1 means not checked, which leaves the judgement empty. On the soil crete page the same
  // number in MHantei means passed, so the two must not be treated alike.
  L.GanmaiMHantei = -1;
  // The catalogue has one entry, so 40 finds none. The bar name stays empty and the count header
  // falls back to its longer form.
  w.RTFrameSelectIndex = 40;  // outside the catalogue
  auto page2 = RTFrame();
  EXPECT_EQ(page2->SpdKekka->GetText(12, 1), "") << "no judgement while not checked";
  EXPECT_EQ(page2->SpdKekka->GetText(1, 1), "");
  EXPECT_EQ(page2->SpdKekka->GetText(2, ui::kSpreadHeader + 1), "本数\n(片側)");
}

TEST_F(CataloguePageTest, ReadinessGatesTheReports) {
  // Each row: the page, the case and design method, what is set; whether
  // the reports start. A failed test shows the message and starts nothing.
  struct Case {
    const char* what;
    const char* page;
    int16_t caseNo, syousa;
    // Sets only what the row is about; everything else stays as a freshly created case has it.
    std::function<void(CNoriBase&)> set;
    bool ready;
  };
  // Each helper supplies what one design method needs. Pairing it with the other method, such as
  // this ratio with allowable stress, shows that a result of the wrong kind does not make a page
  // ready.
  const auto moment = [](CNoriBase& n) { n.DataKekka().KekkaKaniFukituke.MSyousa = 0.9; };
  const auto mmax = [](CNoriBase& n) { n.DataMmtSdr().Mmax = 9; };
  const Case cases[] = {
      {"limit state without its check", "soil", 3, 0, mmax, false},
      {"limit state with its check", "soil", 3, 0, moment, true},
      {"allowable stress without Mmax", "soil", 3, 1, moment, false},
      {"any non-zero design method is allowable stress", "soil", 3, 2, mmax, true},
      {"ground bearing checked without qa", "soil", 3, 0,
       [&](CNoriBase& n) {
         // The moment check is supplied first, so the missing qa is the one thing that can hold
         // the report back.
         moment(n);
         n.DataTeityaku().Jibanshiji = 1;
       },
       false},
      {"ground bearing checked with qa", "soil", 3, 0,
       [&](CNoriBase& n) {
         moment(n);
         n.DataTeityaku().Jibanshiji = 1;
         n.DataTeityaku().qa = 200;
       },
       true},
      {"case 0 takes the horizontal moment", "easy", 0, 1, mmax, false},
      {"case 0 with the horizontal moment", "easy", 0, 1, [](CNoriBase& n) { n.DataMmtSdr().YokoMmax = 5; }, true},
      {"main anchor bar used but incomplete", "easy", 3, 1,
       [&](CNoriBase& n) {
         // The moment is present here too, so the refusal comes from the anchor bar, which is
         // marked as used but has no further data.
         mmax(n);
         n.DataAncBar().IsAncBar = -1;
       },
       false},
      {"no lap length", "rt", 3, 0, [](CNoriBase&) {}, false},
      {"lap length, frame only", "rt", 3, 0,
       [](CNoriBase& n) { n.DataKekka().TateInsKekkaLineSeinou.Tugite.ld = 400; }, true},
      {"combined: plate bearing checked without its stress", "rt", 4, 0,
       [](CNoriBase& n) {
         // The lap length satisfies the frame's part of the check, as case 3 shows on its own.
         // What remains to decide in case 4 is the plate.
         n.DataKekka().TateInsKekkaLineSeinou.Tugite.ld = 400;
         n.DataPlate().IsSiatuOuryoku = -1;
         n.DataPlate().Siatu = 3;  // the allowable-stress one does not count
       },
       false},
      {"combined: plate bearing checked with its stress", "rt", 4, 0,
       [](CNoriBase& n) {
         n.DataKekka().TateInsKekkaLineSeinou.Tugite.ld = 400;
         n.DataPlate().IsSiatuOuryoku = -1;
         n.DataPlate().SiatuSeinou = 3;
       },
       true},
      {"combined: plate checked with one thickness", "rt", 4, 0,
       [](CNoriBase& n) {
         n.DataKekka().TateInsKekkaLineSeinou.Tugite.ld = 400;
         n.DataPlate().IsPlateKentou = -1;
         // One thickness alone is not enough once the plate check is switched on.
         n.DataPlate().Atusa = 9;
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // New cases for every row; otherwise a value set for an earlier row could make a later one
    // look ready.
    MainModule2::ReleaseDesignCases();
    MainModule2::CreateDesignCases();
    CurNoriNo = c.caseNo;
    CurSyousaType = c.syousa;
    c.set(N());
    std::unique_ptr<KekkaCataloguePage> page;
    const std::string p = c.page;
    if (p == "soil") page = SoilCrete();
    else if (p == "rt") page = RTFrame();
    else page = EasyShelf();
    shell::ReportRecorder reports;
    shell::WaitWindowRecorder waits;
    messages.Clear();
    // 7 is neither of the two values a started report may leave, so the check at the end proves
    // that it was written. Design method 2 is reported as 1, since any non-zero method counts as
    // allowable stress.
    ReportSyousaType = 7;
    // The two buttons have different indexes, so the arguments 1 and 0 below show that each passes
    // on its own.
    page->CmdPreview[1]->click();
    page->CmdWord[0]->click();
    if (!c.ready) {
      // Two clicks, two messages: the check is made anew for each button.
      ASSERT_EQ(messages.Shown().size(), 2u);
      EXPECT_EQ(messages.Shown()[0].text, KekkaCataloguePage::kNotReady);
      EXPECT_TRUE(reports.started.empty());
      EXPECT_TRUE(waits.windows.empty());
      continue;
    }
    EXPECT_TRUE(messages.Shown().empty());
    ASSERT_EQ(reports.started.size(), 2u);
    EXPECT_EQ(reports.started[0].report, "ShowPrintPreview");
    EXPECT_EQ(reports.started[0].argument, 1);
    EXPECT_EQ(reports.started[1].report, "PrintWordReport");
    EXPECT_EQ(reports.started[1].argument, 0);
    EXPECT_EQ(ReportSyousaType, c.syousa != 0 ? 1 : 0);
  }
}

TEST_F(CataloguePageTest, ReportsRunWithTheButtonsAndTheHostOffAndWordCanBeCancelled) {
  CurNoriNo = 3;
  CurSyousaType = 0;
  N().DataKekka().KekkaKaniFukituke.MSyousa = 0.9;
  QWidget host;
  auto page = SoilCrete();
  // The host is the window that has to be off while a report runs; without a parent there would be
  // none to look at.
  page->setParent(&host);
  shell::ReportRecorder reports;
  shell::WaitWindowRecorder waits;
  // Clears any Word state from before, so that the error number read below comes from this run. It
  // is released again afterwards for the tests that follow.
  shell::ReleaseWordOut();
  std::vector<bool> seen;  // buttons and host enabled while the report runs
  reports.whileRunning = [&](const shell::ReportRecorder::Started& r) {
    // One value for all of them: it is false only if the buttons looked at and the host are all
    // off.
    seen.push_back(page->CmdPreview[0]->isEnabled() || page->CmdWord[1]->isEnabled() || host.isEnabled());
    if (r.report == "PrintWordReport") {
      EXPECT_TRUE(waits.AnyOpen());
      EXPECT_TRUE(waits.PressCancel());
    }
  };
  page->CmdPreview[0]->click();
  page->CmdWord[1]->click();
  EXPECT_EQ(seen, (std::vector<bool>{false, false}));
  EXPECT_TRUE(page->CmdPreview[0]->isEnabled());
  EXPECT_TRUE(host.isEnabled());
  EXPECT_FALSE(waits.AnyOpen());
  // Two reports ran but only one wait window opened, so the preview runs without one. The window
  // belongs to the page itself, not to the host.
  ASSERT_EQ(waits.windows.size(), 1u);
  EXPECT_EQ(waits.windows[0]->owner.data(), static_cast<QWidget*>(page.get()));
  EXPECT_EQ(shell::WordOut().WordOutErr(), 2) << "cancelled";
  shell::ReleaseWordOut();
  // A Qt parent deletes its children, and the unique_ptr deletes the page too. Taking the page out
  // of the host leaves one owner.
  page->setParent(nullptr);
}

TEST_F(CataloguePageTest, InformationPanel) {
  TempProgramFolder folder;
  const QString base = shell::Install().techInfoBaseUrl;
  const QString notConnect = QString::fromStdString((folder / "html/indexNotConect.htm").string());
  const QString error = QString::fromStdString((folder / "html/indexError.htm").string());
  CurNoriNo = 3;

  // The document asks for the web page: the address, no browser.
  InternetFlag = -1;
  auto page = SoilCrete();
  ASSERT_EQ(panel->shown.size(), 1u);
  EXPECT_EQ(panel->shown[0], base + "SoilCrete/Syousai/index.htm");
  EXPECT_EQ(page->ChkInternet->Value(), 1);
  EXPECT_TRUE(launches.opened.empty());

  // Unticked: the local page, and every result page opens local.
  page->ChkInternet->SetValue(0);
  EXPECT_EQ(panel->shown.back(), notConnect);
  EXPECT_EQ(InternetFlag, 0);
  // Building this page replaces panel, so from here on it shows what the RT frame page was asked
  // for.
  auto rt = RTFrame();
  EXPECT_EQ(panel->shown.back(), notConnect);

  // Ticked by the user: the web page opens in the browser, once.
  rt->ChkInternet->SetValue(1);
  EXPECT_EQ(panel->shown.back(), base + "RTFrame/Syousai/index.htm");
  ASSERT_EQ(launches.opened.size(), 1u);
  EXPECT_EQ(launches.opened[0], (base + "RTFrame/Syousai/index.htm").toStdString());
  EXPECT_EQ(InternetFlag, -1);

  // A flag other than 0 or -1 reads as local.
  InternetFlag = 7;
  auto easy = EasyShelf();
  EXPECT_EQ(panel->shown.back(), notConnect);

  // A page that fails shows the error page; a missing error page the fixed
  // text, after one attempt.
  missing = {notConnect};
  InternetFlag = 0;
  auto failing = SoilCrete();
  EXPECT_EQ(panel->shown, (std::vector<QString>{notConnect, error}));
  missing = {notConnect, error};
  auto failing2 = SoilCrete();
  // The local page, the error page once, then the fixed text. A second try at the missing error
  // page would make the list longer, so the count guards against an endless loop.
  ASSERT_EQ(panel->shown.size(), 3u);
  EXPECT_EQ(panel->shown[1], error);
  EXPECT_TRUE(panel->shown[2].startsWith("text:"));
}

TEST_F(CataloguePageTest, RealPanelShowsLocalPagesAndNeverFetches) {
  TempProgramFolder folder;
  TempProgramFolder::Put(folder / "html/indexNotConect.htm", "<html><body><p>ローカルの案内</p></body></html>");
  // With the maker removed the page builds its real panel, whose widget is the text browser looked
  // for below.
  results::SetWebPanelMaker(nullptr);
  CurNoriNo = 3;
  InternetFlag = 0;
  auto page = SoilCrete();
  auto* browser = dynamic_cast<QTextBrowser*>(page->WebBrowser->Widget());
  ASSERT_NE(browser, nullptr);
  EXPECT_TRUE(browser->toPlainText().contains("ローカルの案内"));

  // The web page is a link; clicking it opens the desktop browser, other
  // schemes do nothing.
  page->ChkInternet->SetValue(1);
  EXPECT_TRUE(browser->toHtml().contains(shell::Install().techInfoBaseUrl + "SoilCrete/Syousai/index.htm"));
  // The tick itself was recorded as a launch. It is cleared so that the count below covers the two
  // link clicks alone.
  launches.opened.clear();
  emit browser->anchorClicked(QUrl("https://example.com/a"));
  emit browser->anchorClicked(QUrl("file:///etc/passwd"));
  ASSERT_EQ(launches.opened.size(), 1u);
  EXPECT_EQ(launches.opened[0], "https://example.com/a");

  // No error page either: the fixed text.
  page->ChkInternet->SetValue(0);
  std::filesystem::remove(folder / "html/indexNotConect.htm");
  // The box already stands at 0, so it is ticked and unticked to make the page look for the
  // removed file again.
  page->ChkInternet->SetValue(1);
  page->ChkInternet->SetValue(0);
  EXPECT_FALSE(browser->toPlainText().isEmpty());
}

TEST_F(CataloguePageTest, ResizeRules) {
  struct Case {
    int width, height;  // twips
    int browserWidth, browserHeight;
  };
  CurNoriNo = 3;
  auto page = SoilCrete();
  // Sizes are taken relative to the page's own start, so the table holds if the panel is placed
  // elsewhere on the form.
  const QRect start = page->BrowserTwips();
  // The width is the page width less 600: 9000 gives 8400 and 12000 gives 11400. The height is
  // what lies below the panel's top less 400: 5000 gives 4600. At 8000 wide, or with 2000 below
  // the top, the panel keeps its starting size instead of shrinking.
  const Case cases[] = {
      {8000, start.top() + 2000, start.width(), start.height()},
      {9000, start.top() + 2000, 8400, start.height()},
      {12000, start.top() + 5000, 11400, 4600},
  };
  for (const auto& c : cases) {
    page->ResizeTwips(c.width, c.height);
    EXPECT_EQ(page->BrowserTwips().width(), c.browserWidth) << c.width;
    EXPECT_EQ(page->BrowserTwips().height(), c.browserHeight) << c.height;
  }
  // The gap is compared in pixels, after conversion from 20 twips, because y() gives the position
  // in pixels.
  EXPECT_EQ(page->Line2->y() - page->Line1->y(), ui::TwipsToPixels(20));
  EXPECT_EQ(page->Line2->BorderWidth(), 2);
}

}  // namespace

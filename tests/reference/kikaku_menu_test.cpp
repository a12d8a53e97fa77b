/*
 * Tests the menus that edit standards and settings on a real MainFrame, with a RecordingCase in
 * place of the current page. A menu click or ToolClick runs the handler that SankouMenu installed,
 * the page logs its Check and Show calls, and a queued ModalRecorder answer acts as the user in
 * the dialog. Global tables, paths and the current case are shared state, so the fixture sets them
 * up before each test and resets them after it. A restart is played by putting the defaults back
 * in memory and reading the values again.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "cases/case_factory.h"
#include "core/app_path.h"
#include "core/catalogue/gtframe_setting_files.h"
#include "core/noribase_list.h"
#include "core/reference/reference_tables.h"
#include "core/reference/settings_file.h"
#include "core/shared_state.h"
#include "core/working_set.h"
#include "platform/ui/forms.h"
#include "platform/ui/im_text.h"
#include "platform/ui/message_service.h"
#include "reference/dlg_gt_frame.h"
#include "reference/dlg_kikaku_tekkin.h"
#include "reference/dlg_set_snow_depth.h"
#include "reference/sankou_menu.h"
#include "shell/document_file.h"
#include "shell/main_frame.h"
#include "tests/reference/dialog_driver.h"
#include "tests/shell/recording_case.h"

namespace {

class KikakuMenuTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    // Points the program at a temporary folder, so the settings of a test neither read nor change
    // a real installation. It has to be set before LoadSettings.
    AppPath = folder_.path().toStdString();
    ResetSharedState();
    IniModule::SetDefaultSettings();
    IniModule::LoadSettings();
    MainModule2::CreateDesignCases();
    FileModule::NewDocument();
    CurNoriNo = 3;
    recording_ = new RecordingCase;
    // The array owns the case from now on; recording_ only looks at it. The index has to match
    // CurNoriNo, or the frame would work with another page.
    NoriArray[3].reset(recording_);
    SankouMenu::Install();
    StartFrame();
  }
  void TearDown() override {
    // The window goes first, while the cases it works with still exist.
    frame_.reset();
    MainModule2::ReleaseDesignCases();
    for (auto& list : KouhouLists) list.reset();
    ResetSharedState();
    IniModule::SetDefaultSettings();
    // The folder is deleted together with the fixture, so neither path may go on pointing into it
    // for the next test.
    AppPath.clear();
    IniFilePath.clear();
  }
  void StartFrame() {
    frame_ = std::make_unique<MainFrame>();
    frame_->RefreshMainFrame();
    frame_->show();
    QApplication::processEvents();
    CurStepNo = 2;
    // Drops the calls made while the frame was built, so a test sees only what its own click
    // causes.
    recording_->calls.clear();
  }
  // The menu item under the top menu and sub-menus whose captions begin so.
  QAction* Item(std::vector<QString> path) {
    QList<QAction*> actions = frame_->menuBar()->actions();
    QAction* found = nullptr;
    for (const QString& caption : path) {
      found = nullptr;
      for (QAction* a : actions)
        if (a->text().startsWith(caption)) found = a;
      if (!found) return nullptr;
      // Goes down only where there is a sub-menu. The path may therefore end at an item on any
      // level, and nullptr means that one of its captions was not found.
      if (found->menu()) actions = found->menu()->actions();
    }
    return found;
  }

  QTemporaryDir folder_;
  ui::MessageRecorder messages_;
  RecordingCase* recording_ = nullptr;
  std::unique_ptr<MainFrame> frame_;
};

TEST_F(KikakuMenuTest, EachKeyCommitsOpensItsDialogAndRefreshesWhereThePageShowsTheValues) {
  struct Case {
    const char* key;
    const char* dialog;
    const char* title;
    // True where the page shows the edited values: it is then shown a second time after the dialog
    // has closed.
    bool refreshes;
  };
  const Case cases[] = {
      {"IDM_KIKAKU_TEKKIN", "DlgKikakuTekkin", "異形鉄筋の編集", true},
      {"IDM_KIKAKU_ROCKBOLT", "DlgKikakuRockbolt", "ロックボルト材の編集", true},
      {"IDM_KIKAKU_SOIL", "DlgSoilCrete", "ソイルクリート規格", false},
      {"IDM_KIKAKU_EASY", "DlgEasyShelf", "イージーシェルフ規格", false},
      {"IDM_KIKAKU_RT", "DlgRTFrame", "RTフレーム規格", false},
      {"IDM_KIKAKU_GTF_FRAME", "DlgGTFrame", "GTフレーム枠断面の編集", false},
      {"IDM_KIKAKU_GTF_GRID", "DlgGTFormGrid", "ジオグリッド（GTフォーム）の編集", false},
      {"IDM_SANKOU_GTF_ANZENKEISUU", "DlgAnzenKeisuu", "部分安全係数の編集", false},
      {"IDM_SANKOU_GTF_FUKITUKEATU", "DlgFukitukeAtu", "植生基材の吹付厚の編集", false},
      {"IDM_SET_SNOW_DEPTH", "DlgSetSnowDepth", "設計積雪深の設定", true},
      {"IDM_SET_MMT_SDR_ZENTOKUTEI", "DlgSetMomentSendan", "最大曲げモーメント・最大せん断力の算出式", true},
      {"IDM_SET_MMT_SDR_FREE_FRAME", "DlgSetMomentSendan", "最大曲げモーメント・最大せん断力の算出式", true},
      {"IDM_SET_MMT_SDR_KOUSIKI", "DlgSetMomentSendan", "最大曲げモーメント・最大せん断力の算出式", true},
      {"IDM_SET_SOILCRETE", "DlgSetMomentSoilCrete", "最大曲げモーメンの算出式", true},
      {"IDM_SET_HIPPARI_TEIGEN", "DlgSetHippariTeigen", "テンドン極限、降伏引張り力に対する低減率", true},
  };
  const std::vector<std::string> committed{"Check 2 0", "Show 2 2 0 0 -1"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    recording_->calls.clear();
    ui::ModalRecorder modal;
    std::vector<std::string> atShow;
    // Copies the log while the dialog is open, which proves that the page was committed before it
    // and not just at some time during the click.
    modal.Answer([&](QDialog&) { atShow = recording_->calls; });
    frame_->ToolClick(c.key);
    ASSERT_EQ(modal.shown.size(), 1u);
    EXPECT_EQ(modal.shown[0].name, c.dialog);
    EXPECT_EQ(modal.shown[0].title, c.title);
    EXPECT_EQ(atShow, committed);
    std::vector<std::string> expected = committed;
    if (c.refreshes) expected.push_back("Show 2 2 0 0 -1");
    EXPECT_EQ(recording_->calls, expected);
  }
}

// As a new user: 規格 › 異形鉄筋, D10's area 0.7, OK, open it again.
TEST_F(KikakuMenuTest, ABarAreaEditedThroughTheMenuIsShownAgain) {
  QAction* item = Item({"規格", "異形鉄筋"});
  ASSERT_NE(item, nullptr);
  ui::ModalRecorder modal;
  // Two answers are queued for two clicks: the first edits and confirms, the second only reads
  // what the reopened dialog shows.
  reference_test::Answer<DlgKikakuTekkin>(modal, [](DlgKikakuTekkin& d) {
    reference_test::Enter(*d.ssTekkin, 4, 1, "0.7");
    d.cmdOK->click();
  });
  QString shown;
  reference_test::Answer<DlgKikakuTekkin>(modal, [&](DlgKikakuTekkin& d) { shown = d.ssTekkin->GetText(4, 1); });
  item->trigger();
  item->trigger();
  // The grid shows four decimals, while the table keeps the plain number 0.7.
  EXPECT_EQ(shown, "0.7000");
  EXPECT_EQ(KikakuTekkin[0].Menseki, 0.7);
  EXPECT_TRUE(messages_.Shown().empty());
}

// 規格 › GTフレーム › GTフレーム: a width changed, OK; quit, start again,
// open it again.
TEST_F(KikakuMenuTest, AGTFrameWidthSurvivesARestart) {
  QAction* item = Item({"規格", "GTフレーム", "GTフレーム"});
  ASSERT_NE(item, nullptr);
  ui::ModalRecorder modal;
  reference_test::Answer<DlgGTFrame>(modal, [](DlgGTFrame& d) {
    reference_test::Enter(*d.SprdWaku, 1, 1, "0.45");
    d.cmdOK->click();
  });
  item->trigger();
  frame_.reset();
  IniFile::SetDefaultWaku();  // the next run starts from its built-in rows
  StartFrame();
  QString shown;
  reference_test::Answer<DlgGTFrame>(modal, [&](DlgGTFrame& d) { shown = d.SprdWaku->GetText(1, 1); });
  // Looked up again, because the earlier action belonged to the frame that was destroyed.
  Item({"規格", "GTフレーム", "GTフレーム"})->trigger();
  EXPECT_EQ(shown, "0.450");
}

// 設定 › 設計積雪深の設定: 1.20 as the first bound, OK; quit and start again.
TEST_F(KikakuMenuTest, SnowBoundsSurviveARestart) {
  QAction* item = Item({"設定", "設計積雪深の設定"});
  ASSERT_NE(item, nullptr);
  ui::ModalRecorder modal;
  modal.Answer([](QDialog& d) {
    auto& dialog = static_cast<DlgSetSnowDepth&>(d);
    // Typing needs a window that is active and has the focus. selectAll then lets the new text
    // replace the old one instead of being inserted into it.
    ASSERT_TRUE(qt_test::ShowActive(dialog));
    dialog.imKoubai[0]->setFocus();
    dialog.imKoubai[0]->selectAll();
    qt_test::Type(*dialog.imKoubai[0], "1.20");
    dialog.cmdOK->click();
  });
  item->trigger();
  ASSERT_TRUE(IniModule::SaveSettings());  // as the program does when it ends
  // Wipes the bounds in memory, so the values checked next can only come from the saved settings.
  IniModule::SetDefaultSettings();
  IniModule::LoadSettings();
  EXPECT_EQ(SnowDepthKoubai[0], 1.2);
  // Only the first bound was typed. The second is expected 0.01 above it, so 1.20 is followed by
  // 1.21.
  EXPECT_EQ(SnowDepthKoubai[1], 1.21);
  QString g0, g1;
  modal.Answer([&](QDialog& d) {
    g0 = static_cast<DlgSetSnowDepth&>(d).imKoubai[0]->Text();
    g1 = static_cast<DlgSetSnowDepth&>(d).imKoubai[1]->Text();
  });
  item->trigger();
  EXPECT_EQ(g0, "1.20");
  EXPECT_EQ(g1, "1.21");
}

}  // namespace

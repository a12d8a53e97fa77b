/*
 * Tests the reference value menus on a real MainFrame, from the key or menu item to the edited
 * table and the settings file. SankouMenuTest puts a RecordingCase in the current slot, and its
 * log shows whether the page was checked and shown before a dialog opened. SafetyFactorsMenu adds
 * a temporary folder with a settings file, for the tests that save or restart. Dialogs are
 * answered by callbacks queued in a ModalRecorder, which have to be in place before the click. The
 * tables are global, so both fixtures restore the shared state at the end.
 */
#include "reference/sankou_menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cases/case_factory.h"
#include "core/app_path.h"
#include "core/reference/settings_file.h"
#include "core/noribase_list.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "core/working_set.h"
#include "platform/ui/forms.h"
#include "platform/ui/message_service.h"
#include "reference/dlg_sankou_danmen.h"
#include "reference/dlg_sankou_hakonuki.h"
#include "reference/dlg_sankou_jyuuryo.h"
#include "shell/document_file.h"
#include "shell/main_frame.h"
#include "reference/dlg_sankou_anzen_keisuu.h"
#include "reference/dlg_sankou_masatu_rockbolt.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/shape_label.h"
#include "tests/reference/dialog_driver.h"
#include "tests/shell/recording_case.h"

namespace {

class SankouMenuTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    IniModule::SetDefaultSettings();
    MainModule2::CreateDesignCases();
    FileModule::NewDocument();
    CurNoriNo = 3;
    recording_ = new RecordingCase;
    // Hands the case over to the array; recording_ stays a plain pointer for reading the log. Slot
    // 3 is the one that CurNoriNo names.
    NoriArray[3].reset(recording_);
    SankouMenu::Install();
    frame_ = std::make_unique<MainFrame>();
    frame_->RefreshMainFrame();
    frame_->show();
    QApplication::processEvents();
    // Set after the frame has been shown, and the log is emptied after it, so "Check 2 0" in the
    // tests refers to this step and comes from the click alone.
    CurStepNo = 2;
    recording_->calls.clear();
  }
  void TearDown() override {
    // Destroyed before the cases are released, because the frame works with the current case.
    frame_.reset();
    MainModule2::ReleaseDesignCases();
    for (auto& list : KouhouLists) list.reset();
    ResetSharedState();
    IniModule::SetDefaultSettings();
  }

  ui::MessageRecorder messages_;
  RecordingCase* recording_ = nullptr;
  std::unique_ptr<MainFrame> frame_;
};

TEST_F(SankouMenuTest, EachKeyCommitsThePageOnceAndOpensItsDialogForEditing) {
  struct Case {
    const char* key;
    const char* dialog;
    const char* title;
    // Needed where one dialog serves several tables: the title is then the same, and only the
    // heading tells whether the key picked the right one.
    const char* heading = "";  // part of the heading, where the key picks a table
  };
  const Case cases[] = {
      {"IDM_SANKOU_MASATU_ROCKBOLT", "DlgSankouMasatuRockbolt", "参考値の編集"},
      {"IDM_SANKOU_MASATU_ANCHOR", "DlgSankouMasatuAnchor", "参考値の編集"},
      {"IDM_SANKOU_FUTYAKU_ROCKBOLT", "DlgSankouFutyakuRockbolt", "参考値の編集"},
      {"IDM_SANKOU_FUTYAKU_ANCHOR", "DlgSankouFutyakuAnchor", "参考値の編集"},
      {"IDM_SANKOU_HIKI_ANZEN_ROCKBOLT", "DlgSankouHikiAnzen", "参考値の編集", "ロックボルト工"},
      {"IDM_SANKOU_HIKI_ANZEN_ANCHOR", "DlgSankouHikiAnzen", "参考値の編集", "グラウンドアンカー工"},
      {"IDM_SANKOU_PLATE_MAGE", "DlgSankouPlateMage", "参考値の編集"},
      {"IDM_SANKOU_JIBANSHIJI", "DlgSankouJibanshiji", "参考値の編集"},
      {"IDM_SANKOU_OURYOKU", "DlgSankouOuryoku", "参考値の編集"},
      {"IDM_SANKOU_ZAI_OURYOKU_SYU_ANCHOR", "DlgSankouZaiOuryoku", "参考値の編集", "主アンカー"},
      {"IDM_SANKOU_ZAI_OURYOKU_ROCKBOLT", "DlgSankouZaiOuryoku", "参考値の編集", "ロックボルト"},
      {"IDM_SANKOU_SEINOU_ANZENKEISUU", "DlgSankouAnzenKeisuu", "参考値 編集"},
      {"IDM_SANKOU_SEINOU_TEKKIN", "DlgSankouTekkinKeisuu", "参考値 編集", "鉄筋の照査条件"},
      {"IDM_SANKOU_SEINOU_WAKU", "DlgSankouWakuZaiKeisuu", "参考値 編集", "モルタル/コンクリート"},
      {"IDM_SANKOU_DANMEN", "DlgSankouDanmen", "参考値の編集", "標準枠断面"},
      {"IDM_SANKOU_HAKONUKI", "DlgSankouHakonuki", "参考値の編集", "箱抜き径"},
      {"IDM_SANKOU_SPAN", "DlgSankouSpan", "参考値の編集", "標準枠スパン"},
      {"IDM_SANKOU_WEIGHT_DOKAI", "DlgSankouJyuuryo", "参考値の編集", "移動土塊"},
      {"IDM_SANKOU_WEIGHT_NORIWAKU", "DlgSankouJyuuryo", "参考値の編集", "のり枠"},
      {"IDM_SANKOU_WEIGHT_NAKATUME", "DlgSankouJyuuryo", "参考値の編集", "中詰め材"},
      {"IDM_SANKOU_WEIGHT_YUKI", "DlgSankouJyuuryo", "参考値の編集", "積雪"},
      {"IDM_SANKOU_GTF_GAMMA", "DlgSankouJyuuryo", "参考値の編集", "のり枠"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    recording_->calls.clear();
    ui::ModalRecorder modal;
    std::string heading;
    // The heading is read through the common base class, so one answer fits all dialogs of the
    // table. It is copied into a string because the dialog is gone when the comparison is made.
    modal.Answer([&](QDialog& d) { heading = static_cast<DlgSankouBase&>(d).ShapeLabel1->Caption().toStdString(); });
    frame_->ToolClick(c.key);
    // One check and one show in all: the page is committed once, and closing the dialog does not
    // show it again.
    EXPECT_EQ(recording_->calls, (std::vector<std::string>{"Check 2 0", "Show 2 2 0 0 -1"}));
    ASSERT_EQ(modal.shown.size(), 1u);
    EXPECT_EQ(modal.shown[0].name, c.dialog);
    EXPECT_EQ(modal.shown[0].title, c.title);
    EXPECT_NE(heading.find(c.heading), std::string::npos) << heading;
  }
}

// The safety factors go to the settings file as soon as the dialog closes
// with OK; キャンセル leaves table and file alone; a failed write says so.
class SafetyFactorsMenu : public SankouMenuTest {
 protected:
  void SetUp() override {
    SankouMenuTest::SetUp();
    ASSERT_TRUE(folder_.isValid());
    AppPath = folder_.path().toStdString();
    IniModule::LoadSettings();
    // Writes the file once beforehand, so that the tests have a text to compare with before the
    // first edit.
    ASSERT_TRUE(IniModule::SaveSettings());
  }
  void TearDown() override {
    // The paths are cleared before the base class cleans up, so nothing points into the temporary
    // folder that goes away with the fixture.
    AppPath.clear();
    IniFilePath.clear();
    SankouMenuTest::TearDown();
  }
  std::string FileText() const {
    // Read as binary, so line ends are not translated and the comparison with other text is exact
    // to the byte.
    std::ifstream in(IniFilePath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Edits ユーザ登録2 through the menu, then OK or キャンセル.
  void EditUserSet2(bool ok) {
    ui::ModalRecorder modal;
    modal.Answer([ok](QDialog& d) {
      auto& dialog = static_cast<DlgSankouAnzenKeisuu&>(d);
      // A failed ASSERT in a lambda leaves only the lambda, so the checks after the click still
      // run.
      ASSERT_TRUE(reference_test::Open(dialog, *dialog.SprdAnzenKeisuu));
      // Entry 2 of the list is the set at SankouAnzenKeisuu[3], and the cell in column 6, row 1 is
      // its Ganmaf[1]; the tests below look there for 1.35.
      dialog.CmbSelect->SetListIndex(2);
      reference_test::Enter(*dialog.SprdAnzenKeisuu, 6, 1, "1.35");
      (ok ? dialog.cmdOK : dialog.CmdClose)->click();
    });
    frame_->ToolClick("IDM_SANKOU_SEINOU_ANZENKEISUU");
  }

  QTemporaryDir folder_;
};

TEST_F(SafetyFactorsMenu, OkWritesTheSettingsFileAtOnce) {
  // A copy of another set, to show later that an edit of one set leaves its neighbour as it was.
  const AnzenKeisuuRec guideline = SankouAnzenKeisuu[1];
  const std::string before = FileText();
  // Cancelling comes first, while file and set are still untouched. After an OK with the same
  // value, a cancel that wrongly saved could not be told apart.
  EditUserSet2(false);
  EXPECT_EQ(FileText(), before);
  EXPECT_EQ(SankouAnzenKeisuu[3], AnzenKeisuuRec{});

  EditUserSet2(true);
  EXPECT_EQ(SankouAnzenKeisuu[3].Ganmaf[1], 1.35);
  EXPECT_EQ(SankouAnzenKeisuu[1], guideline);
  EXPECT_NE(FileText(), before);
  // The file has to match the text made from the tables in memory, which catches a write that left
  // out part of the settings.
  EXPECT_EQ(FileText(), IniModule::SettingsText());
  EXPECT_TRUE(messages_.Shown().empty());
}

TEST_F(SafetyFactorsMenu, AFailedWriteSaysSoAndKeepsTheSets) {
  // A folder where the file should be: it cannot be replaced.
  IniFilePath = folder_.path().toStdString() + "/Tarvo.ini.d";
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(IniFilePath)));
  EditUserSet2(true);
  // The edit stays in the table although the file could not be written; the user is told by a
  // single message and does not lose the values.
  EXPECT_EQ(SankouAnzenKeisuu[3].Ganmaf[1], 1.35);
  ASSERT_EQ(messages_.Shown().size(), 1u);
  EXPECT_EQ(messages_.Shown()[0].text, "ファイルに書き込めません。 :Tarvo.ini");
  EXPECT_EQ(messages_.Shown()[0].icon, ui::MsgIcon::Exclamation);
}

// As a new user: 参考値 › 極限周面摩擦抵抗 › ロックボルト, 0.8 in row 1, OK,
// open it again; quit and start again.
TEST_F(SafetyFactorsMenu, AFrictionEditedThroughTheMenuSurvivesARestart) {
  // Walks three levels by the beginning of the captions. The parent captions have to match as
  // well, since an item for rock bolts may also stand under another heading.
  QAction* item = nullptr;
  for (QAction* menu : frame_->menuBar()->actions())
    if (menu->text().startsWith("参考値") && menu->menu())
      for (QAction* sub : menu->menu()->actions())
        if (sub->text().startsWith("極限周面摩擦抵抗") && sub->menu())
          for (QAction* leaf : sub->menu()->actions())
            if (leaf->text().startsWith("ロックボルト")) item = leaf;
  ASSERT_NE(item, nullptr);

  ui::ModalRecorder modal;
  modal.Answer([](QDialog& d) {
    auto& dialog = static_cast<DlgSankouMasatuRockbolt&>(d);
    ASSERT_TRUE(reference_test::Open(dialog, *dialog.vaSpread1));
    reference_test::Click(*dialog.vaSpread1, 1, 1);
    reference_test::Type(*dialog.vaSpread1, "0.8");
    dialog.cmdOK->click();
  });
  QString shown;
  // Second answer, for the second click: it changes nothing and only reads the cell of the
  // reopened dialog, which shows two decimals.
  modal.Answer([&](QDialog& d) { shown = static_cast<DlgSankouMasatuRockbolt&>(d).vaSpread1->GetText(1, 1); });
  item->trigger();
  item->trigger();
  EXPECT_EQ(shown, "0.80");

  ASSERT_TRUE(IniModule::SaveSettings());  // as the program does when it ends
  IniModule::SetDefaultSettings();
  // Shows that the default is really back in memory. Without this check, the 0.8 below could be a
  // leftover of the edit and not the value read from the file.
  EXPECT_EQ(SankouMasatuRockbolt[0], 1.2);
  IniModule::LoadSettings();
  EXPECT_EQ(SankouMasatuRockbolt[0], 0.8);
}

// The keys that open one dialog for several tables pass their kind, RT
// index or method flag.
TEST_F(SankouMenuTest, KeysPassTheirKindRtIndexOrMethodFlag) {
  struct Case {
    const char* key;
    // The pair is what the dialog is expected to report. Both WEIGHT_NORIWAKU and GTF_GAMMA give
    // kind 1 and differ only in the second value, 0 or 1.
    int16_t sen, kousyu;  // unit weights; -1: the box-out dialog
  };
  const Case cases[] = {
      {"IDM_SANKOU_WEIGHT_DOKAI", 0, 0}, {"IDM_SANKOU_WEIGHT_NORIWAKU", 1, 0}, {"IDM_SANKOU_WEIGHT_NAKATUME", 2, 0},
      {"IDM_SANKOU_WEIGHT_YUKI", 3, 0},  {"IDM_SANKOU_GTF_GAMMA", 1, 1},       {"IDM_SANKOU_HAKONUKI", -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    recording_->calls.clear();
    ui::ModalRecorder modal;
    modal.Answer([&](QDialog& d) {
      // The marker decides which class the dialog is cast to. The cast is not checked at run time,
      // so a new row needs the value that fits its dialog.
      if (c.sen < 0) {
        auto& dialog = static_cast<DlgSankouHakonuki&>(d);
        EXPECT_EQ(dialog.RTIndex, 0);
        EXPECT_TRUE(dialog.IsEditMode());
      } else {
        auto& dialog = static_cast<DlgSankouJyuuryo&>(d);
        EXPECT_EQ(dialog.Sen(), c.sen);
        EXPECT_EQ(dialog.Kousyu(), c.kousyu);
        EXPECT_TRUE(dialog.IsEditMode());
      }
      // Leaves the dialog without confirming, so that no case changes the tables for the next one.
      d.reject();
    });
    frame_->ToolClick(c.key);
    EXPECT_EQ(recording_->calls, (std::vector<std::string>{"Check 2 0", "Show 2 2 0 0 -1"}));
    EXPECT_EQ(modal.shown.size(), 1u);
  }
}

// Through the menu as a user: an edit confirmed with OK is there when the
// dialog is opened again; the snow and GT-frame keys show their own tables.
TEST_F(SankouMenuTest, MenuEditsAreKeptWhenTheDialogIsOpenedAgain) {
  // One recorder serves all four openings, so its count at the end covers the whole test. Each
  // answer is queued just before the click that uses it, or before an earlier one.
  ui::ModalRecorder modal;
  reference_test::Answer<DlgSankouDanmen>(modal, [](DlgSankouDanmen& d) {
    // Column 1, row 2 is changed and read back from the same cell after the dialog has been opened
    // anew.
    reference_test::Enter(*d.SprdDanmenList, 1, 2, "250");
    d.cmdOK->click();
  });
  frame_->ToolClick("IDM_SANKOU_DANMEN");
  QString width;
  reference_test::Answer<DlgSankouDanmen>(modal, [&](DlgSankouDanmen& d) { width = d.SprdDanmenList->GetText(1, 2); });
  frame_->ToolClick("IDM_SANKOU_DANMEN");
  EXPECT_EQ(width, "250");

  bool compact = false;
  reference_test::Answer<DlgSankouJyuuryo>(modal, [&](DlgSankouJyuuryo& d) {
    // The snow table does without the literature: column 3 is hidden and the choice of sources is
    // not visible. Both have to hold for the flag to become true.
    compact = d.ssJyuuryo->ColHidden(3) && !d.ComboBunken->isVisible();
  });
  frame_->ToolClick("IDM_SANKOU_WEIGHT_YUKI");
  EXPECT_TRUE(compact);
  int literature = 0;
  reference_test::Answer<DlgSankouJyuuryo>(modal, [&](DlgSankouJyuuryo& d) { literature = d.ComboBunken->ListCount(); });
  frame_->ToolClick("IDM_SANKOU_GTF_GAMMA");
  // The key for the GT frame offers a single source, which tells its table apart from the others
  // that this dialog can show.
  EXPECT_EQ(literature, 1);
  EXPECT_EQ(modal.shown.size(), 4u);
}

}  // namespace

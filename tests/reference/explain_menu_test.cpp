// The crack-width table reached as a user reaches it: through the menus of
// the real main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "cases/case_factory.h"
#include "core/noribase_list.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "core/working_set.h"
#include "platform/ui/forms.h"
#include "platform/ui/message_service.h"
#include "reference/sankou_menu.h"
#include "shell/document_file.h"
#include "shell/main_frame.h"
#include "tests/shell/recording_case.h"

namespace {

// The menu item under the menu bar's titles, matched without their "&" keys.
QAction* MenuItem(QMainWindow& window, const QStringList& path) {
  // Goes down one level for each part of the path. A missing title, an inner item without a
  // sub-menu or an empty path gives nullptr. text() returns a copy, so taking out the "&" leaves
  // the menu as it is.
  QList<QAction*> actions = window.menuBar()->actions();
  for (int level = 0; level < path.size(); ++level) {
    QAction* found = nullptr;
    for (QAction* a : actions)
      if (a->text().remove(QLatin1Char('&')).startsWith(path[level])) found = a;
    if (!found) return nullptr;
    if (level == path.size() - 1) return found;
    if (!found->menu()) return nullptr;
    actions = found->menu()->actions();
  }
  return nullptr;
}

TEST(ExplainMenu, TheCrackWidthTableOpensFromTheMenuAndLeavesThePage) {
  ResetSharedState();
  IniModule::SetDefaultSettings();
  MainModule2::CreateDesignCases();
  FileModule::NewDocument();
  CurNoriNo = 3;
  // NoriArray takes ownership in the next line; this pointer only reads the log and must not be
  // used once the array has let the case go.
  auto* recording = new RecordingCase;
  NoriArray[3].reset(recording);
  SankouMenu::Install();
  {
    // Lives in a block of its own, so the window is gone before the design cases are released
    // below.
    MainFrame frame;
    frame.RefreshMainFrame();
    frame.show();
    QApplication::processEvents();
    CurStepNo = 2;
    // Building and showing the frame may already have called the page, so the log starts empty
    // right before the click.
    recording->calls.clear();

    QAction* item = MenuItem(frame, {"参考値", "限界状態設計法", "許容ひび割れ幅係数"});
    ASSERT_NE(item, nullptr);
    ui::MessageRecorder messages;
    ui::ModalRecorder modal;
    modal.Answer([](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("cmdClose"))->click(); });
    item->trigger();
    // Committed once before, not shown again after.
    EXPECT_EQ(recording->calls, (std::vector<std::string>{"Check 2 0", "Show 2 2 0 0 -1"}));
    ASSERT_EQ(modal.shown.size(), 1u);
    EXPECT_EQ(modal.shown[0].name, "DlgSankouHibiwarehabaKeisuu");
    EXPECT_EQ(modal.shown[0].title, "許容ひび割れ係数について");
    EXPECT_EQ(CurStepNo, 2);
    EXPECT_TRUE(messages.Shown().empty());

    // A page that refuses to be left keeps the table closed.
    recording->calls.clear();
    // Makes the recorded page answer its check with 0, which refuses the leaving. The log then
    // ends after "Check 2 0", and the count of shown dialogs stays at 1 from the first click.
    recording->checkResult = 0;
    item->trigger();
    EXPECT_EQ(modal.shown.size(), 1u);
    EXPECT_EQ(recording->calls, (std::vector<std::string>{"Check 2 0"}));
  }
  MainModule2::ReleaseDesignCases();
  for (auto& list : KouhouLists) list.reset();
  ResetSharedState();
  IniModule::SetDefaultSettings();
}

}  // namespace

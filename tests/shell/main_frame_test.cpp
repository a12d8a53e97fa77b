/*
 * Drives the main window through its commands, step buttons, shortcuts and sizes, with recorders
 * standing in for message boxes, the launcher and design case 3. The window reads the current
 * case, method and step from global variables, so tests set these and refresh the window, or act
 * on the window and read them back. The recording case logs its Check and Show calls in order,
 * which shows that a page is checked before it is left. Sizes are often given in twips and
 * converted to pixels.
 */
#include "shell/main_frame.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QRegularExpression>
#include <QShortcut>

#include "cases/case_factory.h"
#include "core/design_case.h"
#include "core/noribase_list.h"
#include "core/reference/settings_file.h"
#include "core/shared_state.h"
#include "core/step_tree.h"
#include "core/working_set.h"
#include "platform/ui/launcher.h"
#include "platform/ui/message_service.h"
#include "platform/ui/shape_label.h"
#include "platform/ui/twips.h"
#include "platform/ui/vb_color.h"
#include "shell/app_paths.h"
#include "shell/document_file.h"
#include "shell/install_settings.h"
#include "tests/shell/recording_case.h"

namespace {

class MainWindow : public testing::Test {
 protected:
  // The cases and a new document must exist before the window is built and refreshed. The log is
  // cleared last, so a test does not see the calls made by this first display.
  void SetUp() override {
    ResetSharedState();
    AppTitle = "Tarvo Version5";
    MainModule2::CreateDesignCases();
    FileModule::NewDocument();
    CurNoriNo = 3;
    recording_ = new RecordingCase;
    // NoriArray owns the recording case from here on; recording_ is a plain pointer for looking
    // into it and must not be deleted.
    NoriArray[3].reset(recording_);
    frame_ = std::make_unique<MainFrame>();
    frame_->RefreshMainFrame();
    frame_->show();
    QApplication::processEvents();
    recording_->calls.clear();
  }
  // The window goes first, while the case it shows still exists. The selection dialog is a static
  // hook and would otherwise carry over into the next test.
  void TearDown() override {
    frame_.reset();
    MainFrame::SetSelectionDialog(nullptr);
    MainModule2::ReleaseDesignCases();
    for (auto& list : KouhouLists) list.reset();
    ResetSharedState();
    CurFilePath.clear();
  }

  ui::MessageRecorder messages_;
  ui::LaunchRecorder launches_;
  RecordingCase* recording_ = nullptr;
  std::unique_ptr<MainFrame> frame_;
};

TEST_F(MainWindow, RefreshShowsTheCaseAndItsSteps) {
  EXPECT_EQ(frame_->windowTitle(), "Tarvo Version5　［無題］");
  EXPECT_EQ(frame_->lblSyousaType->text(), "《 限界状態設計法 》");
  EXPECT_EQ(frame_->lblKouhouType->text(), "【吹付枠工】");
  EXPECT_EQ(frame_->ShapeL_Sen[5]->Caption(), "性能照査の条件");
  // Case 3 shows steps 0 to 7, so index 7 is the last visible box, and Line1[6] the last visible
  // line of the column.
  EXPECT_TRUE(frame_->ShapeL_Sen[7]->isVisible());
  EXPECT_FALSE(frame_->ShapeL_Sen[8]->isVisible());
  EXPECT_TRUE(frame_->Line1[6]->isVisible());
  EXPECT_FALSE(frame_->Line1[7]->isVisible());

  CurNoriNo = 18;
  CurSyousaType = 1;
  // The globals alone change nothing on screen; the refresh brings the new case name and design
  // method into the labels.
  frame_->RefreshMainFrame();
  EXPECT_EQ(frame_->ShapeL_SenNori->text(), "ｸﾞﾗｳﾝﾄﾞｱﾝｶｰ工併用[上部斜面]");
  EXPECT_EQ(frame_->lblSyousaType->text(), "《 許容応力度法 》");
  CurNoriNo = 3;
}

// Covers the three looks of a step: one that can be chosen, the current one and a disabled one.
TEST_F(MainWindow, StepLooks) {
  struct Case {
    int16_t index;
    // Truth values follow the -1 and 0 convention, so they are compared with 0 and not with 1.
    int16_t enabled;
    uint32_t face, line, caption;
  };
  frame_->ChangeTreeBoxEnabled(2, 1, 0);
  const Case cases[] = {
      {0, -1, ui::Rgb(255, 255, 217), ui::Rgb(128, 0, 0), ui::Rgb(64, 0, 0)},
      {1, -1, ui::Rgb(221, 126, 21), ui::Rgb(128, 64, 0), ui::Rgb(255, 255, 255)},
      {2, 0, ui::Rgb(217, 216, 208), ui::Rgb(128, 128, 128), ui::Rgb(128, 128, 128)},
  };
  // Makes step 1 the current one and recolours the column; step 2, disabled above, must stay
  // disabled.
  frame_->EnableTreeItems(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    const ui::ShapeLabel* step = frame_->ShapeL_Sen[static_cast<std::size_t>(c.index)];
    EXPECT_EQ(step->BackColor(), ui::VbColor(c.face));
    EXPECT_EQ(step->BorderColor(), ui::VbColor(c.line));
    EXPECT_EQ(step->ForeColor(), ui::VbColor(c.caption));
    EXPECT_EQ(step->isEnabled(), c.enabled != 0);
  }
}

TEST_F(MainWindow, StepButtonsCheckThenMove) {
  // Set directly, so that no page check or page change gets into the log.
  CurStepNo = 2;
  frame_->ShapeL_Sen[2]->onClick();
  EXPECT_TRUE(recording_->calls.empty());  // the current step: not even a check

  recording_->checkResult = 0;
  frame_->ShapeL_Sen[4]->onClick();
  // The check is asked about the step being left, 2, not about the one clicked. When it fails, no
  // page is shown and the step number stays.
  EXPECT_EQ(recording_->calls, (std::vector<std::string>{"Check 2 0"}));
  EXPECT_EQ(CurStepNo, 2);

  recording_->calls.clear();
  recording_->checkResult = -1;
  frame_->ShapeL_Sen[4]->onClick();
  // After a passed check the page changes from step 2 to step 4, and the clicked button takes the
  // colour of the current step.
  EXPECT_EQ(recording_->calls, (std::vector<std::string>{"Check 2 0", "Show 2 4 0 0 -1"}));
  EXPECT_EQ(frame_->ShapeL_Sen[4]->BackColor(), ui::VbColor(ui::Rgb(221, 126, 21)));
}

TEST_F(MainWindow, CommandsLeaveTheBoxBeingEditedFirst) {
  auto* box = new QLineEdit(frame_->PageArea());
  box->show();
  std::vector<std::string> order;
  // A line edit sends this signal when it loses the focus, which is how its value would be taken
  // over. A command that did not move the focus would work on the old value.
  QObject::connect(box, &QLineEdit::editingFinished, [&] { order.push_back("box left"); });
  frame_->activateWindow();
  box->setFocus();
  QApplication::processEvents();
  // Without the focus the box could not be left, and the test would say nothing about the command.
  ASSERT_TRUE(box->hasFocus());
  box->setText("12");

  frame_->ToolClick("IDM_FILE_PRINT");
  order.insert(order.end(), recording_->calls.begin(), recording_->calls.end());
  EXPECT_EQ(order, (std::vector<std::string>{"box left", "Check 0 0", "Show 0 0 0 0 -1"}));
}

TEST_F(MainWindow, FailedCheckBlocksCommandsAndClosing) {
  recording_->checkResult = 0;
  // Even a help command has to pass the page check first: nothing is opened, and closing the
  // window is refused on the same ground.
  frame_->ToolClick("IDM_HELP_MELKO");
  EXPECT_TRUE(launches_.opened.empty());
  EXPECT_FALSE(frame_->close());
  EXPECT_TRUE(frame_->isVisible());

  recording_->checkResult = -1;
  frame_->ToolClick("IDM_HELP_MELKO");
  EXPECT_EQ(launches_.opened.size(), 1u);
}

TEST_F(MainWindow, ClosingAsksOnlyWhenChanged) {
  ModifyFlag = -1;
  // The answer is queued before the window is closed, because the question is put and answered
  // inside close(). Cancel has to keep the window open.
  messages_.Answer(ui::MsgResult::Cancel);
  EXPECT_FALSE(frame_->close());
  ASSERT_EQ(messages_.Shown().size(), 1u);
  EXPECT_EQ(messages_.Shown()[0].text, "データに変更があります。無題を保存しますか？");

  messages_.Clear();
  ModifyFlag = 0;
  EXPECT_TRUE(frame_->close());
  EXPECT_TRUE(messages_.Shown().empty());
}

// The settings keep the normal window size, whatever state the window is
// closed in.
TEST_F(MainWindow, ClosingKeepsTheNormalSize) {
  struct Case {
    const char* state;
    // A pointer to the member function that brings the window into the state under test.
    void (QWidget::*show)();
  };
  const Case cases[] = {{"normal", &QWidget::showNormal},
                        {"maximised", &QWidget::showMaximized},
                        {"minimised", &QWidget::showMinimized}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    ModifyFlag = 0;
    // The pass before left the window closed, and perhaps maximised or minimised, so it is shown
    // in the normal state again before the size is set.
    frame_->showNormal();
    frame_->resize(900, 640);
    QApplication::processEvents();
    (frame_.get()->*c.show)();
    QApplication::processEvents();
    ASSERT_TRUE(frame_->close());
    // The stored size is in twips and must match 900 by 640 pixels even when the window was
    // maximised or minimised on closing.
    EXPECT_EQ(MainWidth, ui::PixelsToTwips(900));
    EXPECT_EQ(MainHeight, ui::PixelsToTwips(640));
  }
}

TEST_F(MainWindow, RecentFileTools) {
  UsedFileCount = 3;
  // The list counts from 1, like the numbers in the tool keys.
  UsedFiles[1] = "/d/a.tv5";
  UsedFiles[2] = "/d/b.tv5";
  UsedFiles[3] = "/d/c.tv5";
  frame_->ShowRecentFiles();
  // All ten tools exist whatever the count; those above UsedFileCount are hidden, not removed.
  for (int i = 1; i <= 10; ++i) {
    QAction* tool = frame_->Tool(QString("IDM_FILE_USED_%1").arg(i));
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->isVisible(), i <= 3) << i;
  }
  EXPECT_EQ(frame_->Tool("IDM_FILE_USED_2")->text(), "&2 /d/b.tv5");

  messages_.Answer(ui::MsgResult::Ok);
  frame_->ToolClick("IDM_FILE_USED_DELETE");
  EXPECT_EQ(messages_.Shown().back().text, "メニューに表示している履歴ファイルリストを削除してもよろしいですか？");
  EXPECT_FALSE(frame_->Tool("IDM_FILE_USED_1")->isVisible());
  EXPECT_EQ(UsedFileCount, 0);
}

TEST_F(MainWindow, ScrollRangeFollowsTheColumnHeight) {
  // Steps 0 to 7: the column ends 300 twips below step 7; only the steps'
  // area below the header scrolls.
  const int columnTwips = 135 + 7 * 900 + 600 + 300;
  // The height of the window outside the step area. Adding it to a wanted area height gives the
  // window height that produces it.
  const int chrome = frame_->height() - frame_->FlowPic->height();
  frame_->resize(frame_->width(), ui::TwipsToPixels(columnTwips - 3000) + chrome);
  QApplication::processEvents();
  const int visible = ui::PixelsToTwips(frame_->FlowPic->height());
  // A tolerance of 15 twips is one pixel at 96 dots per inch, the most that rounding to whole
  // pixels should cost.
  EXPECT_NEAR(ui::PixelsToTwips(frame_->Pic_SenNori->height()), columnTwips, 15);
  // One scroll step is 500 twips, so the range is the hidden part of the column divided by 500.
  // With about 3000 twips hidden it comes to about 6, and the next line accepts 5 and more.
  EXPECT_EQ(frame_->VScroll1->maximum(), static_cast<int>(std::nearbyint((columnTwips - visible) / 500.0)));
  EXPECT_GE(frame_->VScroll1->maximum(), 5);

  // Now the area is 2000 twips higher than the column, and the range must fall to 0, not below.
  frame_->resize(frame_->width(), ui::TwipsToPixels(columnTwips + 2000) + chrome);
  QApplication::processEvents();
  EXPECT_EQ(frame_->VScroll1->maximum(), 0);
}

// The widget's rectangle in the pane's coordinates.
QRect InPane(const MainFrame& frame, const QWidget* w) {
  // The header and the steps have different parents, so their own positions cannot be compared;
  // mapped to the pane they can.
  return QRect(w->mapTo(frame.PainPic, QPoint(0, 0)), w->size());
}

// Scrolled to its last step, the column still shows the case, the design
// and construction methods and the selection button above the steps, and
// no step is drawn over them.
TEST_F(MainWindow, HeaderStaysInViewWhileTheStepsScroll) {
  // At the least height the column does not fit, so there is something to scroll.
  frame_->resize(frame_->width(), frame_->minimumHeight());
  QApplication::processEvents();
  ASSERT_GT(frame_->VScroll1->maximum(), 0);
  // Making step 7 current also has to scroll it into view, which puts the bar at its end.
  frame_->EnableTreeItems(7);
  QApplication::processEvents();
  EXPECT_EQ(frame_->VScroll1->value(), frame_->VScroll1->maximum());
  // The area itself stays in place while the column moves inside it, so this rectangle still holds
  // after the refresh below.
  const QRect steps = InPane(*frame_, frame_->FlowPic);
  EXPECT_TRUE(steps.contains(InPane(*frame_, frame_->ShapeL_Sen[7])));
  const std::vector<const QWidget*> headers = {frame_->ShapeL_SenNori, frame_->lblSyousaType, frame_->lblKouhouType,
                                               frame_->BtnNoriSelect};
  for (const QWidget* header : headers) {
    SCOPED_TRACE(header->objectName().toStdString());
    const QRect at = InPane(*frame_, header);
    EXPECT_TRUE(frame_->PainPic->rect().contains(at));
    EXPECT_LE(at.bottom(), steps.top());
    EXPECT_TRUE(header->isVisible());
  }

  // A case shown afresh starts on its first step, scrolled to it.
  frame_->RefreshMainFrame();
  QApplication::processEvents();
  EXPECT_EQ(frame_->VScroll1->value(), 0);
  EXPECT_TRUE(steps.contains(InPane(*frame_, frame_->ShapeL_Sen[0])));
}

// At the window's least size every step shows its caption whole, and the
// case's name breaks before its bracket, never inside it.
TEST_F(MainWindow, CaptionsShowWholeAtTheLeastSize) {
  struct Case {
    int16_t kouhou, caseNo, syousa;
  };
  for (const Case& c : {Case{0, 4, 1}, Case{0, 4, 0}, Case{5, 4, 0}, Case{1, 15, 1}}) {
    SCOPED_TRACE(c.caseNo);
    KouhouType = c.kouhou;
    CurSyousaType = c.syousa;
    // Takes the recording case out without deleting it. Until it is put back at the end of the
    // pass, recording_ is the sole pointer to it; a return in between would leave the slot empty
    // and the case undeleted. The cases shown here use other slots.
    NoriArray[3].release();
    CurNoriNo = c.caseNo;
    frame_->RefreshMainFrame();
    // Asked for after the refresh, because the least size depends on the captions now shown.
    frame_->resize(frame_->minimumSize());
    QApplication::processEvents();
    for (const ui::ShapeLabel* step : frame_->ShapeL_Sen) {
      if (step->isHidden()) continue;
      SCOPED_TRACE(step->Caption().toStdString());
      EXPECT_TRUE(step->CaptionFits(step->size()));
    }
    // Matches a line break that comes after an opening bracket and before its closing one.
    EXPECT_FALSE(frame_->ShapeL_SenNori->text().contains(QRegularExpression("\\[[^\\]]*\\n")));
    NoriArray[3].reset(recording_);
    CurNoriNo = 3;
  }
}

TEST(MainWindowTitle, BreaksOnlyBeforeABracket) {
  const QFontMetrics metrics(QApplication::font());
  const QString name = "ロックボルト工併用 [ 直線 ]";
  struct Case {
    int width;
    QString shown;
  };
  // Exactly this width is enough and leaves the name on one line; one pixel less brings the break,
  // which takes the place of the blank before the bracket.
  const int whole = metrics.horizontalAdvance(name);
  // In the last case even the first part is too wide for the space, but it is not broken any
  // further.
  for (const Case& c : {Case{whole, name}, Case{whole - 1, "ロックボルト工併用\n[ 直線 ]"},
                        Case{metrics.horizontalAdvance("ロック"), "ロックボルト工併用\n[ 直線 ]"}}) {
    SCOPED_TRACE(c.width);
    EXPECT_EQ(MainFrame::FitCaseTitle(name, metrics, c.width), c.shown);
  }
  const QString upper = "グラウンドアンカー工併用 ( 上部斜面 )[ 直線 ]";
  const int twoBrackets = metrics.horizontalAdvance("( 上部斜面 )[ 直線 ]");
  // The width holds the longer of the two parts, so one break is enough. It comes before the first
  // bracket, and the two brackets stay together on the second line.
  EXPECT_EQ(MainFrame::FitCaseTitle(upper, metrics, std::max(twoBrackets, metrics.horizontalAdvance("グラウンドアンカー工併用"))),
            "グラウンドアンカー工併用\n( 上部斜面 )[ 直線 ]");
}

// Ctrl+PageDown and Ctrl+PageUp lead through the steps that can be chosen,
// each with the page's check, and stop at the ends.
TEST_F(MainWindow, CtrlPageKeysMoveThroughTheSteps) {
  frame_->ChangeTreeBoxEnabled(1, 0, 0);
  // Sets off the matching shortcut objects directly instead of sending a key event, so the result
  // does not depend on which widget has the focus.
  auto press = [&](Qt::Key key) {
    for (QShortcut* shortcut : frame_->findChildren<QShortcut*>())
      if (shortcut->key() == QKeySequence(Qt::CTRL | key)) emit shortcut->activated();
  };
  CurStepNo = 0;
  press(Qt::Key_PageDown);
  EXPECT_EQ(CurStepNo, 2);  // step 1 is disabled
  EXPECT_EQ(recording_->calls.front(), "Check 0 0");
  press(Qt::Key_PageUp);
  EXPECT_EQ(CurStepNo, 0);
  press(Qt::Key_PageUp);
  EXPECT_EQ(CurStepNo, 0);
  // Ten presses are more than there are steps, so this also checks that nothing goes past the last
  // one. Step 8 is hidden for this case and must not be reached.
  for (int i = 0; i < 10; ++i) press(Qt::Key_PageDown);
  EXPECT_EQ(CurStepNo, 7);  // the last step shown
}

TEST_F(MainWindow, SelectionSwitchesCaseAndMethod) {
  // Entered while the old method is still current, so the switch has to store it before it loads
  // the data of the new method.
  NoriArray[10]->DataGenba().Tikumei = "sprayed frame";
  // Stands in for the selection dialog: it writes the choice through its reference parameters and
  // returns -1 for a confirmed one.
  MainFrame::SetSelectionDialog([](int16_t& kouhou, int16_t& syousa, int16_t& nori, int, int) -> int16_t {
    kouhou = kKouhouSoilCrete;
    syousa = 1;
    nori = 10;
    return -1;
  });
  frame_->SelectDesignCase();
  EXPECT_EQ(recording_->calls.front(), "Check 0 0");
  // The page check has come first. The page is then left with -1 in the place where a move between
  // steps names the step to go to.
  EXPECT_EQ(recording_->calls.at(1), "Show 0 -1 0 1 -1");
  EXPECT_EQ(CurNoriNo, 10);
  EXPECT_EQ(KouhouType, kKouhouSoilCrete);
  EXPECT_EQ(CurSyousaType, 1);
  // Items in a method's list are numbered one higher than the cases, so case 10 is item 11.
  EXPECT_EQ(KouhouLists[1]->Item(11).DataGenba().Tikumei, "sprayed frame");  // stored into the old method's list
  EXPECT_EQ(NoriArray[10]->DataGenba().Tikumei, "");                         // loaded from the new one
  EXPECT_EQ(NoriArray[10]->DataNoriwaku().KaniFrameIDKikakuNo, 0);
  // After a switch, each result of the new case is marked as needing calculation.
  for (int16_t f : CalcDirtyFlags[10]) EXPECT_EQ(f, -1);
  EXPECT_EQ(frame_->lblKouhouType->text(), "【ソイルクリート工法】");
  EXPECT_EQ(frame_->ShapeL_Sen[4]->Caption(), "計算結果");

  // Confirming the same choice changes nothing.
  recording_->calls.clear();
  // The flags are set to 0 first, so that a needless switch would show by setting them to -1
  // again.
  MainModule2::ClearCaseDirty(10);
  // Leaves the references as they came in, which is the same as confirming the current choice.
  MainFrame::SetSelectionDialog([](int16_t&, int16_t&, int16_t&, int, int) -> int16_t { return -1; });
  frame_->SelectDesignCase();
  for (int16_t f : CalcDirtyFlags[10]) EXPECT_EQ(f, 0);
}

// Each help command opens its file or page; a missing file, or a target the
// desktop cannot open, is named in a message and nothing is started.
TEST_F(MainWindow, HelpCommandsOpenTheirFileOrSayWhatIsMissing) {
  QTemporaryDir folder;
  shell::SetProgramFolder(folder.path());
  // The two targets are reached differently: the manual is opened through the desktop, the update
  // checker is started as a program.
  const std::string manual = (folder.path() + "/Help/manual.pdf").toStdString();
  const std::string checker = (folder.path() + "/Brisnel").toStdString();
  const std::string techInfo = shell::Install().techInfoUrl.toStdString();
  struct Case {
    const char* key;
    bool present;     // the file is there (a web page always is)
    bool openFails;   // the desktop has no handler
    std::string opened, started, message;  // what was opened, started, said (its first line, then the target)
  };
  const Case cases[] = {
      {"IDM_HELP_HELP", false, false, "", "", std::string(ui::kFileMissingText) + "\r" + manual},
      {"IDM_HELP_HELP", true, false, manual, "", ""},
      {"IDM_HELP_HELP", true, true, manual, "", std::string(ui::kCannotOpenText) + "\r" + manual},
      {"IDM_HELP_UPDATE", false, false, "", "", std::string(ui::kFileMissingText) + "\r" + checker},
      {"IDM_HELP_UPDATE", true, false, "", checker, ""},
      {"IDM_HELP_QUENBY", true, false, techInfo, "", ""},
      {"IDM_HELP_QUENBY", true, true, techInfo, "", std::string(ui::kCannotOpenText) + "\r" + techInfo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << (c.present ? " present" : " missing") << (c.openFails ? ", no handler" : ""));
    // Removes the files of the pass before, and the temporary folder with them. The next line
    // makes the folder again together with Help, so a pass without the file starts from an empty
    // one.
    QDir(folder.path()).removeRecursively();
    QDir().mkpath(folder.path() + "/Help");
    if (c.present) {
      for (const std::string& path : {manual, checker}) {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      }
    }
    // The recorders belong to the fixture and collect over the whole test, so they are emptied for
    // each pass.
    launches_.opened.clear();
    launches_.started.clear();
    launches_.openFails = c.openFails;
    messages_.Clear();
    frame_->ToolClick(c.key);
    // An attempt that finds no handler still counts as opened, so that case expects both the
    // target here and a message below. A missing file is noticed earlier and leaves no attempt.
    EXPECT_EQ(launches_.opened, c.opened.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.opened});
    ASSERT_EQ(launches_.started.size(), c.started.empty() ? 0u : 1u);
    if (!c.started.empty()) {
      EXPECT_EQ(launches_.started[0].program, c.started);
    }
    ASSERT_EQ(messages_.Shown().size(), c.message.empty() ? 0u : 1u);
    if (!c.message.empty()) {
      EXPECT_EQ(messages_.Shown()[0].text, c.message);
      EXPECT_EQ(messages_.Shown()[0].title, "Tarvo Version5");
    }
  }
  // The program folder is process-wide, so it must not keep pointing at the temporary one, which
  // is deleted when the test ends.
  shell::SetProgramFolder(QString());
}

}  // namespace

namespace {

TEST_F(MainWindow, PaneKeepsItsWidthWithinLimitsInTheNormalState) {
  auto* splitter = frame_->findChild<QSplitter*>("MainSplitter");
  ASSERT_NE(splitter, nullptr);
  frame_->resize(1200, 800);
  QApplication::processEvents();
  const int total = splitter->width();
  // Asks for 1500 twips, below the limit of 2000, so the splitter has to stop at the pane's least
  // width.
  splitter->setSizes({ui::TwipsToPixels(1500), total - ui::TwipsToPixels(1500)});
  QApplication::processEvents();
  // Not below 2000 twips, nor below what the steps and the selection button
  // need for their captions.
  EXPECT_GE(ui::PixelsToTwips(frame_->PainPic->width()), 2000 - 15);
  EXPECT_EQ(frame_->PainPic->width(), frame_->PainPic->minimumWidth());
  EXPECT_GE(frame_->BtnNoriSelect->width(), frame_->BtnNoriSelect->sizeHint().width());
  for (const ui::ShapeLabel* step : frame_->ShapeL_Sen) {
    if (step->isHidden()) continue;
    EXPECT_TRUE(step->CaptionFits(step->size())) << step->Caption().toStdString();
  }
  // Asks for 7000 twips, above the upper limit, and the pane has to stop at 6000. The other side
  // gets the rest of the width, so the sizes still add up to the whole.
  splitter->setSizes({ui::TwipsToPixels(7000), total - ui::TwipsToPixels(7000)});
  QApplication::processEvents();
  EXPECT_NEAR(ui::PixelsToTwips(frame_->PainPic->width()), 6000, 30);
}

}  // namespace

/*
 * Drives the print preview window as a user would, by clicking its toolbar tools, scrolling,
 * resizing and pressing the mouse on pages, then checks the view, the toolbar and the files
 * written. The fixture records a numbered document straight onto the preview's surface, so no
 * report script takes part. Tests that depend on the window's geometry compose first and then show
 * the window at a fixed size. Print and PDF output goes to files in a temporary folder, which are
 * read back for page count, paper size and text. Modal dialogs, file dialogs and messages are
 * caught by recorders, and the pause during printing is replaced by a function the test supplies.
 */
#include "report/print/engine/preview_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>

#include "cases/case_factory.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "platform/ui/fonts.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/forms.h"
#include "platform/ui/message_service.h"
#include "platform/ui/twips.h"
#include "shell/document_file.h"
#include "tests/platform/qt_test_util.h"
#include "tests/support/pdf_tools.h"

namespace {

// A preview of a composed document of `pages` pages, each saying which it is.
class Preview : public testing::Test {
 protected:
  // The title is set because the message test expects it on each message the preview shows.
  void SetUp() override { AppTitle = "Tarvo Version5"; }
  // The wait function is static and outlives the dialog. A test may install a lambda that captures
  // its locals by reference, so it has to be removed before the next test runs.
  void TearDown() override { PreviewDlg::SetWaitFunction(nullptr); }

  void Compose(int pages) {
    print::RecordingSurface& surface = dlg.vsPrint->Surface();
    surface.StartDoc();
    for (int i = 1; i <= pages; ++i) {
      // StartDoc already opens the first page, so a break comes only before the second and later
      // ones. For three pages NewPage runs twice; a break for page 1 as well would give four.
      if (i > 1) surface.NewPage();
      surface.SetFontName(ui::kMinchoFace);
      surface.SetCurrentX(1500);
      surface.SetCurrentY(1500);
      surface.Text(QStringLiteral("ページ%1の本文").arg(i));
    }
    surface.EndDoc();
  }
  // The index matters for the zoom list alone; the other tools are clicked with the default -1.
  void Click(const char* key, int comboIndex = -1) { dlg.SSActiveToolBars1->ClickTool(key, comboIndex); }
  bool Enabled(const char* key) const { return dlg.SSActiveToolBars1->ToolEnabled(key); }
  QString Status() const { return dlg.SSActiveToolBars1->ToolText(PreviewDlg::kPageText); }
  // Shown at a size, as the user sees it.
  void Show() {
    // The form loads maximised, so that state is cleared before the resize for the fixed size to
    // apply. The pending events are then processed so that the layout is settled before a test
    // reads the zoom or the scroll range.
    dlg.setWindowState(Qt::WindowNoState);
    dlg.resize(900, 700);
    qt_test::ShowActive(dlg);
    QApplication::processEvents();
  }

  PreviewDlg dlg;
  QTemporaryDir dir;
};

TEST_F(Preview, LoadsMaximisedOnTheWholePageWithItsToolsInOrder) {
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("印刷プレビュー"));
  EXPECT_TRUE(dlg.windowState() & Qt::WindowMaximized);
  EXPECT_EQ(dlg.vsPrint->Mode(), print::ZoomMode::WholePage);
  EXPECT_EQ(dlg.vsPrint->PageNumberFormat(), QStringLiteral("%d"));
  EXPECT_EQ(dlg.SSActiveToolBars1->ToolText(PreviewDlg::kCombo), QStringLiteral("ページ全体"));
  EXPECT_EQ(dlg.SSActiveToolBars1->font().family(), ui::kMinchoFace);

  struct Tool {
    const char* key;
    const char* caption;
    int alt;  // the key Alt opens the tool with, 0 for none
  };
  // The order is part of the check, since entry i is compared with action i. An empty key stands
  // for a separator, and the fifteen entries include four of them.
  const Tool tools[] = {
      {"ID_Back", "前ページ(&B)", Qt::Key_B},
      {"ID_Next", "次ページ(&N)", Qt::Key_N},
      {"ID_PageText", "PageText", 0},
      {"", "", 0},
      {"ID_Dawn", "縮小", 0},
      {"ID_Up", "拡大", 0},
      {"ID_Combo", "拡大率", 0},
      {"", "", 0},
      {"ID_Set", "設定(&T)...", Qt::Key_T},
      {"", "", 0},
      {"ID_Print", "印刷(&P)", Qt::Key_P},
      {"ID_PagePrint", "現在のページを印刷(&V)", Qt::Key_V},
      {"ID_Pdf", "PDF保存(&F)...", Qt::Key_F},
      {"", "", 0},
      {"ID_Close", "閉じる(&C)", Qt::Key_C},
  };
  const QList<QAction*> actions = dlg.SSActiveToolBars1->actions();
  // A fatal check, because the loop below runs over the actions and would read past the table if
  // the toolbar had more of them.
  ASSERT_EQ(actions.size(), static_cast<qsizetype>(std::size(tools)));
  for (int i = 0; i < actions.size(); ++i) {
    const Tool& t = tools[i];
    SCOPED_TRACE(t.key);
    if (!*t.key) {
      EXPECT_TRUE(actions[i]->isSeparator());
      continue;
    }
    EXPECT_EQ(actions[i]->objectName(), QString::fromUtf8(t.key));
    // Where the toolbar shows an action as a button, the caption is read from the button, and the
    // others are read from the action. The ampersand in a caption yields its Alt key: "前ページ(&B)"
    // gives Alt+B, while "縮小" has none and gives an empty sequence.
    if (auto* button = qobject_cast<QToolButton*>(dlg.SSActiveToolBars1->widgetForAction(actions[i]))) {
      EXPECT_EQ(button->text(), QString::fromUtf8(t.caption));
      EXPECT_EQ(QKeySequence::mnemonic(button->text()), t.alt ? QKeySequence(Qt::ALT | t.alt) : QKeySequence());
    } else {
      EXPECT_EQ(actions[i]->text(), QString::fromUtf8(t.caption));
    }
  }
  const auto* combo = qobject_cast<QComboBox*>(dlg.SSActiveToolBars1->ToolWidget(PreviewDlg::kCombo));
  ASSERT_NE(combo, nullptr);
  QStringList entries;
  for (int i = 0; i < combo->count(); ++i) entries << combo->itemText(i);
  // The order fixes the indexes with which the other tests choose an entry: 0 is the whole page, 3
  // the thumbnails, 4 is 150％ and 8 is 25％.
  EXPECT_EQ(entries, QStringList({"ページ全体", "ページ幅", "2ページ", "サムネイル", "150％", "100％", "75％", "50％",
                                  "25％"}));
}

TEST_F(Preview, PageStatusFollowsThePageShown) {
  struct Case {
    int pages, page;
    const char* action;  // "" for opening on the page
    bool back, next;
    const char* text;
  };
  // Besides the moves between pages, two rows press a tool at the end it cannot pass: back on page
  // 1 stays at "1/3" and next on page 3 stays at "3/3".
  const Case cases[] = {
      {1, 1, "", false, false, "1/1"},
      {3, 2, "", true, true, "2/3"},
      {3, 2, PreviewDlg::kNext, true, false, "3/3"},
      {3, 1, PreviewDlg::kBack, false, true, "1/3"},
      {3, 2, PreviewDlg::kBack, false, true, "1/3"},
      {3, 3, PreviewDlg::kNext, true, false, "3/3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pages << " pages, page " << c.page << " " << c.action);
    // Each row gets its own window, so no page or button state is left over from the row before.
    PreviewDlg one;
    print::RecordingSurface& surface = one.vsPrint->Surface();
    surface.StartDoc();
    for (int i = 1; i < c.pages; ++i) surface.NewPage();
    surface.EndDoc();
    one.vsPrint->SetPreviewPage(c.page);
    // This window is not shown in the test, so the activation handler is called by hand to bring
    // the buttons and the status up to date.
    one.Form_Activate();
    if (*c.action) one.SSActiveToolBars1->ClickTool(c.action);
    EXPECT_EQ(one.SSActiveToolBars1->ToolEnabled(PreviewDlg::kBack), c.back);
    EXPECT_EQ(one.SSActiveToolBars1->ToolEnabled(PreviewDlg::kNext), c.next);
    EXPECT_EQ(one.SSActiveToolBars1->ToolText(PreviewDlg::kPageText), QString::fromUtf8(c.text));
  }
}

TEST_F(Preview, ScrollingToAnotherPageUpdatesTheStatus) {
  Compose(3);
  Show();
  auto* view = dlg.vsPrint->findChild<print::PagesView*>();
  ASSERT_NE(view, nullptr);
  // Setting the value of a scroll bar signals the change before it returns, so the status can be
  // checked at once, without running the event loop.
  view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
  EXPECT_EQ(Status(), QStringLiteral("3/3"));
  EXPECT_TRUE(Enabled(PreviewDlg::kBack));
  EXPECT_FALSE(Enabled(PreviewDlg::kNext));
  // The step back starts from the page reached by scrolling, 3, and so gives 2. Had scrolling
  // changed the text without moving the current page, the result would be another one.
  Click(PreviewDlg::kBack);
  EXPECT_EQ(Status(), QStringLiteral("2/3"));
  view->verticalScrollBar()->setValue(0);
  EXPECT_EQ(Status(), QStringLiteral("1/3"));
  EXPECT_EQ(dlg.vsPrint->PreviewPage(), 1);
}

TEST_F(Preview, ZoomStepsByTenBetweenTenAndTwoHundred) {
  struct Case {
    int zoom;
    const char* tool;
    int expected;
  };
  // The limits apply to the zoom before the step, not to its result. 195 is below 200, so it may
  // still grow to 205, and 15 may shrink to 5, while exactly 200 and exactly 10 stay as they are.
  const Case cases[] = {
      {195, PreviewDlg::kUp, 205}, {200, PreviewDlg::kUp, 200},  {15, PreviewDlg::kDawn, 5},
      {10, PreviewDlg::kDawn, 10}, {100, PreviewDlg::kUp, 110}, {100, PreviewDlg::kDawn, 90},
  };
  Compose(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.zoom << " " << c.tool);
    dlg.vsPrint->SetZoom(c.zoom);
    Click(c.tool);
    EXPECT_EQ(dlg.vsPrint->Zoom(), c.expected);
  }
}

TEST_F(Preview, ComboEntriesSetTheirModeAndTheStatus) {
  struct Case {
    int index;
    print::ZoomMode mode;
    int percent;  // 0: a display mode
  };
  // The whole page comes last, so that choosing it has to leave a percentage again and cannot pass
  // merely because the window opens in that mode.
  const Case cases[] = {
      {1, print::ZoomMode::PageWidth, 0}, {2, print::ZoomMode::TwoPages, 0}, {3, print::ZoomMode::Thumbnails, 0},
      {4, print::ZoomMode::Percent, 150}, {5, print::ZoomMode::Percent, 100}, {6, print::ZoomMode::Percent, 75},
      {7, print::ZoomMode::Percent, 50},  {8, print::ZoomMode::Percent, 25},  {0, print::ZoomMode::WholePage, 0},
  };
  Compose(3);
  Show();
  dlg.vsPrint->SetPreviewPage(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // The status is overwritten before each click. Finding "2/3" afterwards proves that the click
    // wrote it anew, and that changing the mode kept page 2 current.
    dlg.SSActiveToolBars1->SetToolText(PreviewDlg::kPageText, QStringLiteral("-"));
    Click(PreviewDlg::kCombo, c.index);
    EXPECT_EQ(dlg.vsPrint->Mode(), c.mode);
    if (c.percent) {
      EXPECT_EQ(dlg.vsPrint->Zoom(), c.percent);
    }
    EXPECT_EQ(Status(), QStringLiteral("2/3"));
  }
}

TEST_F(Preview, ZoomIsTheEffectivePercentageInEveryMode) {
  Compose(3);
  Show();
  // Read before the mode changes, because Zoom reports the percentage of the mode in force, here
  // the one that fits the whole page.
  const int whole = dlg.vsPrint->Zoom();
  Click(PreviewDlg::kCombo, 1);
  const int width = dlg.vsPrint->Zoom();
  // A whole A4 page in 900 x 700 pixels is shown well below its size, its width larger.
  EXPECT_GT(whole, 10);
  EXPECT_LT(whole, 100);
  EXPECT_GT(width, whole);
  // The step starts from the percentage the page width had worked out to, not from the last one
  // set by hand. If the width showed at 120, the result would be 130, now as a fixed percentage.
  Click(PreviewDlg::kUp);
  EXPECT_EQ(dlg.vsPrint->Mode(), print::ZoomMode::Percent);
  EXPECT_EQ(dlg.vsPrint->Zoom(), width + 10);
}

// After a step the list reads the zoom in use, no longer the display mode
// it left: the entry of that percentage where there is one.
TEST_F(Preview, TheListShowsTheZoomInUseAfterAStep) {
  struct Case {
    int zoom;
    const char* tool;
    const char* text;
    int index;  // the entry chosen, -1 for none
  };
  // 90 plus 10 gives 100, which is entry 5, and 160 less 10 gives 150, entry 4. A result such as
  // 110 has no entry, so the list shows its text with nothing selected. At 200 and 10 the zoom
  // does not move, yet the text still leaves the display mode.
  const Case cases[] = {
      {90, PreviewDlg::kUp, "100％", 5},    {160, PreviewDlg::kDawn, "150％", 4}, {100, PreviewDlg::kUp, "110％", -1},
      {100, PreviewDlg::kDawn, "90％", -1}, {200, PreviewDlg::kUp, "200％", -1},  {10, PreviewDlg::kDawn, "10％", -1},
  };
  Compose(2);
  Show();
  const auto* combo = qobject_cast<QComboBox*>(dlg.SSActiveToolBars1->ToolWidget(PreviewDlg::kCombo));
  ASSERT_NE(combo, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.zoom << " " << c.tool);
    // Each row starts from a display mode, so the percentage read after the step must have been
    // put there by that step and not by an earlier row.
    Click(PreviewDlg::kCombo, 0);
    ASSERT_EQ(dlg.SSActiveToolBars1->ToolText(PreviewDlg::kCombo), QStringLiteral("ページ全体"));
    dlg.vsPrint->SetZoom(c.zoom);
    Click(c.tool);
    EXPECT_EQ(dlg.SSActiveToolBars1->ToolText(PreviewDlg::kCombo), QString::fromUtf8(c.text));
    EXPECT_EQ(combo->currentIndex(), c.index);
  }
  // Choosing an entry again shows that entry.
  Click(PreviewDlg::kCombo, 1);
  EXPECT_EQ(dlg.SSActiveToolBars1->ToolText(PreviewDlg::kCombo), QStringLiteral("ページ幅"));
  EXPECT_EQ(dlg.vsPrint->Mode(), print::ZoomMode::PageWidth);
}

TEST_F(Preview, WindowStaysAtLeastThreeThousandTwipsSquare) {
  dlg.setWindowState(Qt::WindowNoState);
  // Each side is raised on its own. 2000 by 2500 becomes 3000 by 3000, while 5000 by 2000 keeps
  // its width and becomes 5000 by 3000.
  dlg.resize(ui::TwipsToPixels(2000), ui::TwipsToPixels(2500));
  EXPECT_EQ(dlg.size(), QSize(ui::TwipsToPixels(3000), ui::TwipsToPixels(3000)));
  dlg.resize(ui::TwipsToPixels(5000), ui::TwipsToPixels(2000));
  EXPECT_EQ(dlg.size(), QSize(ui::TwipsToPixels(5000), ui::TwipsToPixels(3000)));
}

TEST_F(Preview, PrintsPortraitAfterLandscapeWasChosenInTheSetUp) {
  Compose(3);
  const QString file = dir.filePath(QStringLiteral("printed.pdf"));
  // Printing to a PDF file lets the test read the paper size and the text of what was printed.
  dlg.vsPrint->Printer().setOutputFormat(QPrinter::PdfFormat);
  dlg.vsPrint->Printer().setOutputFileName(file);
  ui::ModalRecorder modal;
  // The user picks printing to that file, in landscape.
  modal.Answer([&](QDialog& d) {
    d.accept();
    QPrinter* printer = static_cast<QPrintDialog&>(d).printer();
    printer->setOutputFileName(file);
    printer->setPageOrientation(QPageLayout::Landscape);
  });
  Click(PreviewDlg::kSet);
  ASSERT_EQ(modal.shown.size(), 1u);
  // Confirms that the landscape choice reached the preview. Without it the portrait pages below
  // would prove nothing.
  EXPECT_EQ(dlg.vsPrint->Orientation(), print::kLandscape);

  // The wait comes between the two portrait settings: turning the paper
  // during it changes nothing.
  std::vector<int> waits;
  // Stands in for the pause and looks at the state in the middle of the job. The paper must
  // already be portrait here; it is then turned to landscape, so portrait pages in the file show
  // that it is set once more after the wait.
  PreviewDlg::SetWaitFunction([&](int16_t seconds) {
    waits.push_back(seconds);
    EXPECT_EQ(dlg.vsPrint->Orientation(), print::kPortrait);
    dlg.vsPrint->SetOrientation(print::kLandscape);
  });
  ui::MessageRecorder messages;
  Click(PreviewDlg::kPrint);
  EXPECT_EQ(waits, std::vector<int>{1});
  // 595 x 842 points is A4 upright; a landscape page would read 842 x 595.
  EXPECT_EQ(pdf_tools::PageSizes(file), QStringList({"595 x 842", "595 x 842", "595 x 842"}));
  EXPECT_TRUE(pdf_tools::Text(file).contains(QStringLiteral("ページ3の本文")));

  dlg.vsPrint->SetPreviewPage(2);
  Click(PreviewDlg::kPagePrint);
  EXPECT_EQ(waits, (std::vector<int>{1, 1}));
  // The second job writes to the same file name, and its single page replaces the three of the
  // first job.
  EXPECT_EQ(pdf_tools::PageSizes(file), QStringList({"595 x 842"}));
  const QString text = pdf_tools::Text(file);
  EXPECT_TRUE(text.contains(QStringLiteral("ページ2の本文")));
  EXPECT_FALSE(text.contains(QStringLiteral("ページ1の本文")));
  // Each job printed to a file says where it went, and asks nothing more.
  ASSERT_EQ(messages.Shown().size(), 2u);
  for (const ui::Message& m : messages.Shown())
    EXPECT_EQ(m.text, "次のファイルに出力しました。\r" + QDir::toNativeSeparators(file).toStdString());
  // Still the one dialog from the set-up: neither print job opened another.
  EXPECT_EQ(modal.shown.size(), 1u);
}

// A click on a thumbnail shows that page whole and makes it the current
// page; of two pages side by side the one clicked becomes current.
TEST_F(Preview, AClickedPageBecomesTheCurrentOne) {
  Compose(6);
  Show();
  // Searches the viewport in steps of 4 pixels for a point the view assigns to the page, and sends
  // a left press there. It returns false when the page is nowhere in sight, which the callers
  // treat as fatal. The event is delivered directly, so its effect is complete on return.
  auto clickPage = [&](int page) {
    auto* view = dlg.vsPrint->findChild<print::PagesView*>();
    QWidget* viewport = view->viewport();
    for (int y = 0; y < viewport->height(); y += 4)
      for (int x = 0; x < viewport->width(); x += 4)
        if (view->PageAt(QPoint(x, y)) == page) {
          QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, y), viewport->mapToGlobal(QPointF(x, y)),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
          QApplication::sendEvent(viewport, &press);
          return true;
        }
    return false;
  };
  Click(PreviewDlg::kCombo, 3);  // サムネイル
  ASSERT_EQ(dlg.vsPrint->Mode(), print::ZoomMode::Thumbnails);
  ASSERT_TRUE(clickPage(4));
  EXPECT_EQ(dlg.vsPrint->Mode(), print::ZoomMode::WholePage);
  EXPECT_EQ(dlg.vsPrint->PreviewPage(), 4);
  EXPECT_EQ(Status(), QStringLiteral("4/6"));
  EXPECT_EQ(dlg.SSActiveToolBars1->ToolText(PreviewDlg::kCombo), QStringLiteral("ページ全体"));

  Click(PreviewDlg::kCombo, 2);  // 2ページ
  const int shown = dlg.vsPrint->PreviewPage();
  // Rows pair an odd page with the even one after it: page 4 stands beside 3, and page 3 beside 4.
  // Working from the current page makes sure that the click really changes it.
  const int beside = shown % 2 == 0 ? shown - 1 : shown + 1;  // the other page of its row
  ASSERT_TRUE(clickPage(beside));
  EXPECT_EQ(dlg.vsPrint->Mode(), print::ZoomMode::TwoPages);
  EXPECT_EQ(dlg.vsPrint->PreviewPage(), beside);
  EXPECT_EQ(Status(), QStringLiteral("%1/6").arg(beside));
}

TEST_F(Preview, WithoutAPrinterOrAWritablePdfSaysSoAndStaysOpen) {
  Compose(2);
  Show();
  // An empty wait spares the test the real pause.
  PreviewDlg::SetWaitFunction([](int16_t) {});
  dlg.vsPrint->Printer().setOutputFormat(QPrinter::PdfFormat);
  dlg.vsPrint->Printer().setOutputFileName(QString());
  ui::MessageRecorder messages;
  ui::FileDialogRecorder files;
  // The folder does not exist inside the temporary one, so the PDF cannot be created there.
  files.Answer(dir.filePath(QStringLiteral("no-such-folder/report.pdf")).toStdString());
  Click(PreviewDlg::kPrint);
  Click(PreviewDlg::kPagePrint);
  Click(PreviewDlg::kPdf);
  // One message for each of the three clicks, in that order, so index 2 below is that of the PDF.
  // The fatal check keeps that index in range.
  ASSERT_EQ(messages.Shown().size(), 3u);
  for (const ui::Message& m : messages.Shown()) {
    EXPECT_EQ(m.icon, ui::MsgIcon::Information);
    EXPECT_EQ(m.title, "Tarvo Version5");
  }
  EXPECT_NE(messages.Shown()[2].text.find("no-such-folder/report.pdf"), std::string::npos);
  EXPECT_TRUE(dlg.isVisible());
}

TEST_F(Preview, SavesThePdfUnderTheDocumentAndCaseName) {
  // The case number and the document path are globals shared with other tests, so both are kept
  // and put back at the end.
  const int16_t oldCase = CurNoriNo;
  const std::string oldPath = CurFilePath;
  CurFilePath = dir.filePath(QStringLiteral("現場A.tv5")).toStdString();
  // The proposed name contains the name of the current case, so the case objects must exist before
  // the PDF tool is clicked.
  MainModule2::CreateDesignCases();
  CurNoriNo = 1;
  Compose(3);
  ui::FileDialogRecorder files;
  const QString file = dir.filePath(QStringLiteral("saved.pdf"));
  files.Answer(file.toStdString());
  Click(PreviewDlg::kPdf);
  ASSERT_EQ(files.requests.size(), 1u);
  EXPECT_EQ(files.requests[0].kind, ui::FileDialogRequest::Kind::Save);
  // The document's extension is dropped and the case name added, so 現場A.tv5 is proposed as "現場A -
  // ", the case name and ".pdf", in the document's own folder.
  EXPECT_EQ(files.requests[0].fileName, "現場A - " + NoriArray[1]->NoriName() + ".pdf");
  EXPECT_EQ(files.requests[0].directory, dir.path().toStdString());
  EXPECT_EQ(pdf_tools::Pages(file), 3);
  files.AnswerCancel();
  Click(PreviewDlg::kPdf);  // cancelled: nothing written, nothing said
  CurFilePath = oldPath;
  CurNoriNo = oldCase;
}

}  // namespace

/*
 * Exercises modal dialogs, the lookup and closing of forms, and file dialogs without anyone at the
 * screen. ModalRecorder and FileDialogRecorder give scripted answers and keep what they were
 * asked, so a recorder is created and given its answers before the call it serves. Where real
 * geometry matters, a runner of the test's own shows the dialog briefly. The Qt file dialog is
 * built and questioned but not shown.
 */
#include "platform/ui/forms.h"

#include <gtest/gtest.h>

#include "tests/platform/qt_test_util.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>

#include "platform/ui/file_dialogs.h"

namespace {

TEST(ShowModal, AnswersMinusOneForOk) {
  ui::ModalRecorder modal;
  QDialog dialog;
  dialog.setObjectName("DlgSankouSpan");
  dialog.setWindowTitle("参考値の選択");
  // Each queued answer serves one ShowModal. OK comes back as -1, not as Qt's Accepted, which is
  // 1; cancel is 0.
  modal.AnswerOk();
  EXPECT_EQ(ui::ShowModal(dialog), -1);
  modal.AnswerCancel();
  EXPECT_EQ(ui::ShowModal(dialog), 0);
  EXPECT_EQ(ui::ShowModal(dialog), 0);  // no answer left: cancelled
  ASSERT_EQ(modal.shown.size(), 3u);
  EXPECT_EQ(modal.shown[0].name, "DlgSankouSpan");
  EXPECT_EQ(modal.shown[0].title, "参考値の選択");
}

TEST(Forms, UnloadClosesEveryFormButTheMainOne) {
  QWidget main;
  main.setObjectName("MainFrame");
  auto* page = new QWidget(&main);  // a page inside the main window
  page->setObjectName("frmTikeiLine");
  // The page is a child widget, not a window, and is registered by hand; the dialog is found by
  // its object name without that.
  ui::RegisterForm(page);
  QDialog dialog;
  dialog.setObjectName("DlgSankouSpan");
  main.show();
  page->show();
  dialog.show();
  EXPECT_EQ(ui::FindForm("frmTikeiLine"), page);
  EXPECT_EQ(ui::FindForm("DlgSankouSpan"), &dialog);

  // Forms are matched by object name. The page has to close although the window around it stays
  // open.
  ui::UnloadFormsExcept("MainFrame");
  EXPECT_TRUE(main.isVisible());
  EXPECT_FALSE(page->isVisible());
  EXPECT_FALSE(dialog.isVisible());
  main.close();
}

TEST(FileDialogs, RecorderAnswersFromItsScript) {
  ui::FileDialogRecorder dialogs;
  dialogs.Answer("/home/u/a.tv5");
  ui::FileDialogRequest request;
  request.filter = "Tarvo ファイル (*.tv5)|*.tv5|All Files (*.*)|*.*|";
  const ui::FileDialogResult first = ui::ShowFileDialog(request);
  EXPECT_TRUE(first.ok);
  EXPECT_EQ(first.path, "/home/u/a.tv5");
  // The single answer is used up, so the second call counts as cancelled, yet its request is
  // recorded too.
  EXPECT_FALSE(ui::ShowFileDialog(request).ok);
  ASSERT_EQ(dialogs.requests.size(), 2u);
  EXPECT_EQ(dialogs.requests[0].filter, request.filter);
}

TEST(FileDialogs, DesignFiltersBecomeQtFilters) {
  struct Case {
    const char* filter;
    std::vector<std::string> qt;
  };
  // The filter alternates label and patterns, and a closing bar adds no entry. Patterns already in
  // the label are not repeated, semicolons become spaces, and *.* becomes *, since as a glob it
  // would miss names without a dot.
  const Case cases[] = {
      {"Tarvo ファイル (*.tv5)|*.tv5|All Files (*.*)|*.*|", {"Tarvo ファイル (*.tv5)", "All Files (*)"}},
      {"図面|*.dxf;*.xml", {"図面 (*.dxf *.xml)"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.filter);
    EXPECT_EQ(ui::QtNameFilters(c.filter), c.qt);
  }
}

}  // namespace

namespace {

// A dialog opens over the window it belongs to: centred over it when it was
// not placed, where it was placed otherwise; its frame has no minimise or
// maximise button.
TEST(ShowModal, OpensOverItsWindowWithoutMinimiseOrMaximise) {
  // Takes the place of the blocking dialog loop: it shows the dialog, lets pending events settle
  // its position, copies the frame data while it is visible and answers as cancelled.
  struct Seen : ui::ModalRunner {
    int Run(QDialog& d) override {
      d.show();
      QApplication::processEvents();
      frame = d.geometry();
      at = d.pos();
      flags = d.windowFlags();
      d.hide();
      return QDialog::Rejected;
    }
    QRect frame;
    QPoint at;
    Qt::WindowFlags flags;
  } seen;
  // ShowModal now holds a pointer to a local object, so the runner is reset at the end, before
  // seen goes out of scope.
  ui::SetModalRunner(&seen);
  QWidget main;
  main.setGeometry(150, 120, 700, 500);
  main.show();
  QApplication::processEvents();

  QDialog centred;
  centred.resize(300, 200);
  ui::ShowModal(centred, &main);
  // Allows 4 pixels, across and down added together, between the two centres.
  EXPECT_LE((seen.frame.center() - main.geometry().center()).manhattanLength(), 4);
  EXPECT_FALSE(seen.flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(seen.flags & Qt::WindowCloseButtonHint);

  QDialog placed;
  placed.resize(300, 200);
  // This offset is well away from the centred one, about 200,150, so a dialog centred in spite of
  // its move would be noticed.
  placed.move(main.pos() + QPoint(20, 60));
  ui::ShowModal(placed, &main);
  EXPECT_EQ(seen.at, main.pos() + QPoint(20, 60));

  // A window that opens maximised keeps its buttons.
  QDialog preview;
  preview.setWindowState(Qt::WindowMaximized);
  const Qt::WindowFlags before = preview.windowFlags();
  ui::SetDialogFrame(preview);
  EXPECT_EQ(preview.windowFlags(), before);
  ui::SetModalRunner(nullptr);
}

TEST(FileDialogs, TheTypeColumnNamesTheFilesOfTheFilter) {
  QTemporaryDir folder;
  // The upper-case ending checks that files are matched to the filter without regard to case.
  for (const char* name : {"slope.tv5", "old.TSI"}) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\x01\x02binary");
  }
  ui::FileDialogRequest request;
  request.filter = "Tarvo Version5 ファイル (*.tv5)|*.tv5|Tarvo-SI ファイル (*.tsi)|*.tsi|All Files (*.*)|*.*|";
  request.directory = folder.path().toStdString();
  const auto dialog = ui::MakeQtFileDialog(request);
  ASSERT_NE(dialog->iconProvider(), nullptr);
  // Qt's file list takes its type column from the icon provider, so asking it directly is enough.
  // The expected name is the filter's label without the bracketed pattern.
  EXPECT_EQ(dialog->iconProvider()->type(QFileInfo(folder.filePath("slope.tv5"))), "Tarvo Version5 ファイル");
  EXPECT_EQ(dialog->iconProvider()->type(QFileInfo(folder.filePath("old.TSI"))), "Tarvo-SI ファイル");
  EXPECT_EQ(dialog->directory().absolutePath(), folder.path());
}

}  // namespace

#include "platform/ui/forms.h"

#include <gtest/gtest.h>

#include "tests/platform/qt_test_util.h"

#include <QDialog>
#include <QPointer>

#include "platform/ui/file_dialogs.h"

namespace {

TEST(ShowModal, AnswersMinusOneForOk) {
  ui::ModalRecorder modal;
  QDialog dialog;
  dialog.setObjectName("DlgSankouSpan");
  dialog.setWindowTitle("参考値の選択");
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
  ui::RegisterForm(page);
  QDialog dialog;
  dialog.setObjectName("DlgSankouSpan");
  main.show();
  page->show();
  dialog.show();
  EXPECT_EQ(ui::FindForm("frmTikeiLine"), page);
  EXPECT_EQ(ui::FindForm("DlgSankouSpan"), &dialog);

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
  EXPECT_FALSE(ui::ShowFileDialog(request).ok);
  ASSERT_EQ(dialogs.requests.size(), 2u);
  EXPECT_EQ(dialogs.requests[0].filter, request.filter);
}

TEST(FileDialogs, DesignFiltersBecomeQtFilters) {
  struct Case {
    const char* filter;
    std::vector<std::string> qt;
  };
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

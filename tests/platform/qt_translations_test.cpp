// Qt's standard dialogs in Japanese once the program's start-up loaded the
// translations: the real boxes and file dialogs, answered from a timer.
#include "platform/ui/qt_translations.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <functional>

#include "platform/ui/file_dialogs.h"
#include "platform/ui/fonts.h"
#include "platform/ui/message_service.h"
#include "tests/platform/qt_test_util.h"

namespace {

// Runs check on the modal window once it is up (and, for a file dialog, its
// folder listed), then closes it with close.
void WhenShown(std::function<bool(QWidget&)> ready, std::function<void(QWidget&)> check) {
  // Call this before the blocking call that opens the dialog: it returns at once, and the timer
  // fires inside the dialog's own event loop. The timer therefore lives on the heap and deletes
  // itself.
  auto* timer = new QTimer;
  // The lambda copies its captures and cannot change them, so the count sits behind a shared
  // pointer.
  auto tries = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [=] {
    QWidget* modal = QApplication::activeModalWidget();
    // Waiting for a window to appear is not counted. Once one is up, ready may fail 99 times; at
    // the 100th, after about 5 seconds, check runs anyway, so that its expectations fail instead
    // of the test hanging.
    if (!modal || (!ready(*modal) && ++*tries < 100)) return;
    // Stopped before check runs, because check may process events and a further tick would enter
    // it again.
    timer->stop();
    timer->deleteLater();
    check(*modal);
  });
  timer->start(50);
}

TEST(QtTranslations, AreFoundAndLoadedOnce) {
  EXPECT_TRUE(ui::InstallQtTranslations(QString()));
  // A repeated call still reports success.
  EXPECT_TRUE(ui::InstallQtTranslations(QString()));
  // The folder beside the program comes first in the search order.
  EXPECT_EQ(ui::QtTranslationFolders(QStringLiteral("/opt/tarvo")).front(), QStringLiteral("/opt/tarvo/translations"));
}

TEST(QtTranslations, AMessageBoxAnswersInJapanese) {
  ASSERT_TRUE(ui::InstallQtTranslations(QString()));
  struct Case {
    ui::MsgButtons buttons;
    QStringList texts;
    ui::MsgResult answer;
  };
  const Case cases[] = {
      {ui::MsgButtons::YesNoCancel, {"はい(&Y)", "いいえ(&N)", "キャンセル"}, ui::MsgResult::Cancel},
      {ui::MsgButtons::OkCancel, {"OK", "キャンセル"}, ui::MsgResult::Ok},
  };
  for (const Case& c : cases) {
    // The lambda below fills this by reference. That works because MsgBox returns only after the
    // click, while the variable is still in scope.
    QStringList texts;
    WhenShown([](QWidget&) { return true; },
              [&](QWidget& modal) {
                auto* box = qobject_cast<QMessageBox*>(&modal);
                ASSERT_NE(box, nullptr);
                for (QAbstractButton* b : box->findChild<QDialogButtonBox*>()->buttons()) texts << b->text();
                box->button(c.answer == ui::MsgResult::Cancel ? QMessageBox::Cancel : QMessageBox::Ok)->click();
              });
    EXPECT_EQ(ui::MsgBox("保存しますか？", c.buttons, ui::MsgIcon::Question, "Tarvo"), c.answer);
    // The order of the buttons depends on the platform's style, so both lists are sorted before
    // they are compared.
    texts.sort();
    QStringList expected = c.texts;
    expected.sort();
    EXPECT_EQ(texts, expected);
  }
}

TEST(QtTranslations, TheFileDialogsSpeakJapaneseAndShowTheirColumnsWhole) {
  ASSERT_TRUE(ui::InstallQtTranslations(QString()));
  // Column widths depend on the font, so they are measured with the one the program sets.
  QApplication::setFont(ui::DesignFont(ui::kUIGothicFace, 10));  // as at start-up
  QTemporaryDir dir;
  QFile file(dir.filePath(QStringLiteral("現場A.tv5")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // A file of some size gives the size column real text to fit, and its row is what the ready
  // check waits for.
  file.write(QByteArray(123456, 'x'));
  file.close();
  for (const auto kind : {ui::FileDialogRequest::Kind::Open, ui::FileDialogRequest::Kind::Save}) {
    const bool save = kind == ui::FileDialogRequest::Kind::Save;
    SCOPED_TRACE(save ? "save" : "open");
    QStringList labels;
    QString accept;
    std::vector<std::pair<int, int>> widths;  // each column's width and the width its contents need
    WhenShown(
        [](QWidget& modal) {
          // The view exists before the folder has been read, since the model lists it in the
          // background. Measuring earlier would see empty columns.
          auto* tree = modal.findChild<QTreeView*>(QStringLiteral("treeView"));
          return tree && tree->model()->rowCount(tree->rootIndex()) > 0;
        },
        [&](QWidget& modal) {
          auto* dialog = qobject_cast<QFileDialog*>(&modal);
          ASSERT_NE(dialog, nullptr);
          for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (label->isVisible()) labels << label->text();
          // The first button is only a fallback; the loop replaces it with the one that has the
          // accept role.
          accept = dialog->findChild<QDialogButtonBox*>()->buttons().front()->text();
          for (QAbstractButton* b : dialog->findChild<QDialogButtonBox*>()->buttons())
            if (dialog->findChild<QDialogButtonBox*>()->buttonRole(b) == QDialogButtonBox::AcceptRole) accept = b->text();
          auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
          // Lets pending layout and column changes take effect before the widths are read.
          QApplication::processEvents();
          // Starts at 1, so the name column is left out of the comparison.
          for (int c = 1; c < tree->header()->count(); ++c) {
            if (tree->isColumnHidden(c)) continue;
            // A column needs the larger of its header's and its cells' width. The cast is there
            // because QTreeView makes sizeHintForColumn protected while its base class has it
            // public.
            widths.emplace_back(tree->header()->sectionSize(c),
                                std::max(tree->header()->sectionSizeHint(c), static_cast<QAbstractItemView*>(tree)->sizeHintForColumn(c)));
          }
          dialog->reject();
        });
    ui::FileDialogRequest request;
    request.kind = kind;
    request.title = "ファイルを開く";
    request.filter = "文書 ファイル (*.tv5)|*.tv5|";
    request.directory = dir.path().toStdString();
    EXPECT_FALSE(ui::ShowFileDialog(request).ok);
    EXPECT_TRUE(labels.contains(QStringLiteral("ファイル名(&N):")) || labels.contains(QStringLiteral("ファイル名:")))
        << labels.join(" | ").toStdString();
    EXPECT_EQ(accept, save ? QStringLiteral("保存(&S)") : QStringLiteral("開く(&O)"));
    // Makes sure that columns were measured at all; with an empty list the loop below would pass
    // without checking anything.
    ASSERT_EQ(widths.size(), 3u);
    for (const auto& [width, needed] : widths) EXPECT_GE(width, needed);
  }
}

}  // namespace

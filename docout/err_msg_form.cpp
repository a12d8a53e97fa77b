/*
 * Builds a small modal window with two lines of text above a centred OK button that closes it.
 * WordStart shows it through the host when the main document cannot be made or opened.
 */
#include "docout/err_msg_form.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace docout {

ErrMsgForm::ErrMsgForm(QWidget* parent) : QDialog(parent) {
  setObjectName("ErrMsgForm");
  setWindowTitle("Word出力エラーメッセージ");
  // Above the calling program's windows.
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 20, 24, 16);
  layout->setSpacing(8);
  const char* const lines[] = {"Microsoft Word がインストールされていない可能性があります。",
                               "Microsoft Word 2000以上がインストールされていることを確認してください。"};
  // The dialog is the parent of the labels and the button, so Qt deletes them with it; the public
  // pointers must not be freed.
  for (int i = 0; i < 2; ++i) {
    Label1[i] = new QLabel(QString::fromUtf8(lines[i]), this);
    layout->addWidget(Label1[i]);
  }
  Command1 = new QPushButton("OK", this);
  Command1->setMinimumWidth(96);
  Command1->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Command1);
  buttons->addStretch();
  layout->addSpacing(8);
  layout->addLayout(buttons);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void ErrMsgForm::Command1_Click() { accept(); }

}  // namespace docout

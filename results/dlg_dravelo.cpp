/*
 * Builds a modal notice in code and makes one label in it behave like a link. The label's mouse
 * events reach the dialog through an event filter, which switches the hand cursor and underline
 * on. They go off again when the pointer leaves the label or moves over the dialog itself. A click
 * hands the label's caption to the desktop.
 */
#include "results/dlg_dravelo.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/forms.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "shell/install_settings.h"
#include "shell/shell_helpers.h"

DlgDravelo::DlgDravelo(QWidget* parent) : QDialog(parent) {
  setObjectName("DlgDravelo");
  setWindowTitle("Draveloで作図");
  ui::RegisterForm(this);
  // Without tracking, Qt delivers move events only while a button is held down, and mouseMoveEvent
  // could not clear the link's look.
  setMouseTracking(true);

  Picture1 = new ui::PictureBox(this);
  Picture1->setObjectName("Picture1");
  Picture1->SetImageListPicture("DlgDravelo", 1);
  Picture1->setFixedSize(160, 120);

  auto* text = new QVBoxLayout;
  for (const char* line : {"お使いのコンピュータには、「Dravelo」がインストールされていないため", "作図機能を使用することはできません。"})
    text->addWidget(new ui::Label(QString::fromUtf8(line), this));
  text->addSpacing(10);
  text->addWidget(new ui::Label("のり枠工作図システム「Dravelo」については以下をご覧下さい。", this));
  auto* link = new QHBoxLayout;
  link->addWidget(new ui::Label("製品情報ページ　：", this));
  // The caption is also the address that a click opens, so text added here for display would end
  // up in the address.
  LblLinkSoft = new ui::Label(shell::Install().draftingProductUrl, this);
  LblLinkSoft->setObjectName("LblLinkSoft");
  LblLinkSoft->SetForeColor(QColor(0, 0, 255));
  LblLinkSoft->setMouseTracking(true);
  LblLinkSoft->installEventFilter(this);
  LblLinkSoft->onClick = [this] { LblLinkSoft_Click(); };
  link->addWidget(LblLinkSoft);
  link->addStretch(1);
  text->addLayout(link);
  text->addStretch(1);

  OKButton = new QPushButton("OK", this);
  OKButton->setObjectName("OKButton");
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

  auto* body = new QHBoxLayout;
  body->addWidget(Picture1, 0, Qt::AlignTop);
  body->addSpacing(12);
  body->addLayout(text, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OKButton);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 16, 16, 12);
  layout->addLayout(body);
  layout->addSpacing(8);
  layout->addLayout(buttons);
}

void DlgDravelo::ShowForm() { ui::ShowModal(*this, parentWidget()); }

void DlgDravelo::LblLinkSoft_MouseMove() {
  LblLinkSoft->SetLinkCursor(true);
  QFont font = LblLinkSoft->font();
  font.setUnderline(true);
  LblLinkSoft->setFont(font);
}

void DlgDravelo::Form_MouseMove() {
  LblLinkSoft->SetLinkCursor(false);
  QFont font = LblLinkSoft->font();
  font.setUnderline(false);
  LblLinkSoft->setFont(font);
}

void DlgDravelo::LblLinkSoft_Click() { MainModule2::OpenWithShell(this, LblLinkSoft->Caption().toStdString()); }

// Enter and MouseMove both switch the link look on, so it also returns on the next move if
// something else cleared it while the pointer stayed over the label.
bool DlgDravelo::eventFilter(QObject* watched, QEvent* event) {
  if (watched == LblLinkSoft) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) LblLinkSoft_MouseMove();
    else if (event->type() == QEvent::Leave) Form_MouseMove();
  }
  // The event is passed on after the look has changed, so the label still gets its own mouse
  // handling, the click included.
  return QDialog::eventFilter(watched, event);
}

void DlgDravelo::mouseMoveEvent(QMouseEvent* event) {
  Form_MouseMove();
  QDialog::mouseMoveEvent(event);
}

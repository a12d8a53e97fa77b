/*
 * Builds the version dialog, with a picture, the title and the version text above a row of two
 * buttons. Everything is wired in the constructor: one button hands the readme to the shell, the
 * other ends the dialog through accept.
 */
#include "shell/dlg_version.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app_version.h"
#include "platform/ui/image_list.h"
#include "shell/app_paths.h"
#include "shell/shell_helpers.h"

DlgVersion::DlgVersion(QWidget* parent) : QDialog(parent) {
  setObjectName("DlgVersion");
  setWindowTitle("バージョン情報");

  auto* picture = new QLabel(this);
  picture->setPixmap(ui::ImageListPicture("frmSplash", 1, QSize(240, 150)));

  auto* title = new QLabel(kAppTitle, this);
  QFont titleFont = title->font();
  // The title grows in proportion to the label's own font, so a 10 point font gives 14 points.
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
  titleFont.setBold(true);
  title->setFont(titleFont);

  LabelVersion = new QLabel("Version " + QString::fromStdString(FileModule::AppVersionText(false)), this);
  LabelVersion->setObjectName("LabelVersion");

  CmdReadme = new QPushButton("Readme表示", this);
  CmdReadme->setObjectName("CmdReadme");
  CmdClose = new QPushButton("閉じる", this);
  CmdClose->setObjectName("CmdClose");
  // As the default button it takes the Enter key.
  CmdClose->setDefault(true);

  auto* text = new QVBoxLayout;
  text->addWidget(title);
  text->addWidget(LabelVersion);
  text->addStretch();

  auto* top = new QHBoxLayout;
  top->addWidget(picture);
  top->addSpacing(12);
  // Stretch 1 gives the text column the spare width, while the picture keeps its own.
  top->addLayout(text, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(CmdReadme);
  buttons->addWidget(CmdClose);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addSpacing(8);
  layout->addLayout(buttons);

  connect(CmdReadme, &QPushButton::clicked, this, [this] { CmdReadme_Click(); });
  connect(CmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

void DlgVersion::CmdReadme_Click() {
  // The dialog stays open; it is only passed along as the parent window.
  MainModule2::OpenWithShell(this, (shell::ProgramFolder() + "/Readme.txt").toStdString());
}

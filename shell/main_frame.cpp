#include "shell/main_frame.h"

#include <QCloseEvent>
#include <QMenuBar>

#include "core/shared_state.h"
#include "platform/ui/twips.h"
#include "shell/dlg_version.h"
#include "shell/document_file.h"
#include "shell/startup.h"

MainFrame::MainFrame() {
  setObjectName("MainFrame");
  resize(ui::TwipsToPixels(MainWidth), ui::TwipsToPixels(MainHeight));
  BuildMenu();
  UpdateCaption();
}

void MainFrame::UpdateCaption() {
  setWindowTitle(QString::fromStdString(CurFilePath.empty() ? AppTitle : MainModule2::MakeWindowCaption(CurFilePath)));
}

void MainFrame::BuildMenu() {
  QMenu* help = menuBar()->addMenu("ヘルプ(&H)");
  QAction* version = help->addAction("バージョン情報(&A)...");
  version->setObjectName("IDM_HELP_VERSION");
  connect(version, &QAction::triggered, this, [this] {
    DlgVersion dialog(this);
    dialog.exec();
  });
}

void MainFrame::closeEvent(QCloseEvent* event) {
  if (isMaximized() || isMinimized()) showNormal();
  MainWidth = ui::PixelsToTwips(width());
  MainHeight = ui::PixelsToTwips(height());
  event->accept();
}

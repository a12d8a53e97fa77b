// Renders the program's windows to PNG files, offscreen, so they can be
// looked at without a display:  page_snapshot OUTDIR
#include <QApplication>
#include <QDir>
#include <QWidget>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

#include "cases/case_factory.h"
#include "core/app_version.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "shell/app_paths.h"
#include "shell/dlg_version.h"
#include "shell/document_file.h"
#include "shell/frm_splash.h"
#include "shell/main_frame.h"

namespace {

// The window is shown and its pending events are handled before the grab, so that layout and
// painting have taken place. A failed save is printed and returned, not thrown.
bool Snapshot(QWidget& window, const QString& file) {
  window.show();
  QApplication::processEvents();
  const bool ok = window.grab().save(file);
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(file));
  window.close();
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  // Must precede the QApplication, which picks its platform plugin while it is constructed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: page_snapshot OUTDIR\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  // Creates missing parent folders too; if that fails, the saves below report FAILED.
  QDir().mkpath(out);

  AppTitle = kAppTitle;
  Pi = 4.0 * std::atan(1.0);
  IniModule::SetDefaultSettings();
  MainModule2::CreateDesignCases();
  FileModule::NewDocument();

  // Combined with &=, which does not short-circuit, so one failed picture does not stop the later
  // ones but still makes the exit code 1.
  bool ok = true;
  {
    frmSplash splash;
    ok &= Snapshot(splash, out + "/frmSplash.png");
  }
  // The main window of a few cases and methods, one step current.
  struct View {
    int16_t caseNo, method, syousaType, step;
    const char* name;
  };
  for (const View& v : {View{3, 0, 0, 0, "MainFrame_case3"}, View{4, 0, 1, 5, "MainFrame_case4"},
                        View{4, 1, 1, 2, "MainFrame_case4_soilcrete"}, View{17, 0, 0, 1, "MainFrame_case17"}}) {
    // The globals are set before the frame is built and refreshed, so it starts out on this view's
    // case and method.
    CurNoriNo = v.caseNo;
    KouhouType = v.method;
    CurSyousaType = v.syousaType;
    MainFrame frame;
    frame.resize(1000, 760);
    frame.RefreshMainFrame();
    frame.EnableTreeItems(v.step);
    ok &= Snapshot(frame, out + "/" + v.name + ".png");
  }
  {
    DlgVersion dialog;
    ok &= Snapshot(dialog, out + "/DlgVersion.png");
  }
  return ok ? 0 : 1;
}

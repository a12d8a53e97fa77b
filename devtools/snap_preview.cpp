// The print preview window on a three-page stand-in report of case 1, in
// its zoom entries.
#include <QApplication>
#include <cstdlib>

#include "core/shared_state.h"
#include "devtools/snap_scene.h"
#include "report/harness/stand_in_reports.h"
#include "report/print/engine/preview_dlg.h"

namespace {

// steps: 拡大 clicks after the entry is chosen (negative: 縮小).
SnapScene PreviewScene(const char* name, int comboIndex, int page, int steps = 0) {
  return {name,
          [=] {
            CurNoriNo = 1;
            auto dlg = std::make_unique<PreviewDlg>();
            dlg->setWindowState(Qt::WindowNoState);
            // The report lives on the builder's stack, so CurrentPrint may point to it just while
            // the pages are drawn and is cleared before any event is handled.
            CPrnStandIn script(3);
            CurrentPrint = &script;
            script.DrawReport(dlg->vsPrint->Surface(), 1, 0);
            CurrentPrint = nullptr;
            dlg->resize(1000, 760);
            dlg->show();
            // Showing the window and handling the pending events gives it its real size before the
            // first tool is clicked.
            QApplication::processEvents();
            // The zoom entry is chosen first, then the page, then the zoom steps, each on top of
            // the state before it.
            dlg->SSActiveToolBars1->ClickTool(PreviewDlg::kCombo, comboIndex);
            // Counts from 1 because the preview opens on page 1: page 1 needs no click and page 3
            // needs two.
            for (int i = 1; i < page; ++i) dlg->SSActiveToolBars1->ClickTool(PreviewDlg::kNext);
            for (int i = 0; i < std::abs(steps); ++i)
              dlg->SSActiveToolBars1->ClickTool(steps > 0 ? PreviewDlg::kUp : PreviewDlg::kDawn);
            return std::unique_ptr<QWidget>(std::move(dlg));
          },
          QSize(1000, 760)};
}

}  // namespace

std::vector<SnapScene> PreviewScenes() {
  return {
      PreviewScene("PreviewDlg", 0, 1),
      PreviewScene("PreviewDlg_pagewidth", 1, 2),
      PreviewScene("PreviewDlg_twopages", 2, 1),
      PreviewScene("PreviewDlg_thumbnails", 3, 3),
      PreviewScene("PreviewDlg_100", 5, 1),
      PreviewScene("PreviewDlg_zoomed", 0, 1, 2),
  };
}

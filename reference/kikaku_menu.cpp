// The standards, catalogue and setting menus: each key opens its dialog in
// edit mode; the main window refreshes the page afterwards where the
// changed values show on it.
#include <string>

#include "core/common/mlength.h"
#include "core/common/no_value.h"
#include "reference/dlg_anzen_keisuu.h"
#include "reference/dlg_easy_shelf.h"
#include "reference/dlg_fukituke_atu.h"
#include "reference/dlg_gt_form_grid.h"
#include "reference/dlg_gt_frame.h"
#include "reference/dlg_kikaku_rockbolt.h"
#include "reference/dlg_kikaku_tekkin.h"
#include "reference/dlg_rt_frame.h"
#include "reference/dlg_set_hippari_teigen.h"
#include "reference/dlg_set_moment_sendan.h"
#include "reference/dlg_set_moment_soil_crete.h"
#include "reference/dlg_set_snow_depth.h"
#include "reference/dlg_soil_crete.h"
#include "reference/sankou_menu.h"
#include "shell/main_frame.h"

namespace SankouMenu {

namespace {

// For dialogs that need no mode or arguments before Show. The dialog is a temporary that lives
// until Show returns, so each use of the menu starts with a new object and nothing carries over
// from the last one.
template <typename Dialog>
MainFrame::ToolHandler ShowDialog() {
  return [](MainFrame& frame) { Dialog(&frame).Show(); };
}

// The number is captured by value because the handler runs long after this function has returned.
// It is given to the dialog before Show, so the dialog already has it when it opens.
MainFrame::ToolHandler MomentSendan(int16_t bunken) {
  return [bunken](MainFrame& frame) {
    DlgSetMomentSendan dialog(&frame);
    dialog.SetBunken(bunken);
    dialog.Show();
  };
}

}  // namespace

// Only registers handlers; no dialog is made until the main window runs one of them with its
// frame.
void InstallKikaku() {
  constexpr int16_t kEdit = DlgSankouBase::kEditMode;
  MainFrame::SetToolHandler("IDM_KIKAKU_TEKKIN", [](MainFrame& frame) {
    DlgKikakuTekkin dialog(&frame);
    dialog.SetSankouMode(DlgSankouBase::kEditMode);
    dialog.Show();
  });
  MainFrame::SetToolHandler("IDM_KIKAKU_ROCKBOLT", [kEdit](MainFrame& frame) {
    // These locals exist only to fill ShowForm's parameters. Nothing reads them afterwards, so a
    // value chosen in the dialog goes no further than this handler.
    std::string kei;
    double ds = kNoValue, menseki = kNoValue;
    DlgKikakuRockbolt(&frame).ShowForm(kEdit, kei, ds, menseki);
  });
  MainFrame::SetToolHandler("IDM_KIKAKU_SOIL", ShowDialog<DlgSoilCrete>());
  MainFrame::SetToolHandler("IDM_KIKAKU_EASY", ShowDialog<DlgEasyShelf>());
  MainFrame::SetToolHandler("IDM_KIKAKU_RT", ShowDialog<DlgRTFrame>());
  // The GT-frame catalogues go to their files; nothing is handed back.
  MainFrame::SetToolHandler("IDM_KIKAKU_GTF_FRAME", [kEdit](MainFrame& frame) {
    MLength b, h;
    double a = kNoValue;
    DlgGTFrame(&frame).ShowForm(kEdit, b, h, a);
  });
  MainFrame::SetToolHandler("IDM_KIKAKU_GTF_GRID", [kEdit](MainFrame& frame) {
    std::string name;
    double haba = kNoValue, kyoudo = kNoValue;
    DlgGTFormGrid(&frame).ShowForm(kEdit, name, haba, kyoudo);
  });
  MainFrame::SetToolHandler("IDM_SANKOU_GTF_ANZENKEISUU", [kEdit](MainFrame& frame) {
    double g[DlgAnzenKeisuu::kFactors];
    // The seven arguments are g[0] to g[6], so kFactors must be at least 7 for these elements to
    // exist. A change in the number of factors has to be made in this call too.
    DlgAnzenKeisuu(&frame).ShowForm(kEdit, g[0], g[1], g[2], g[3], g[4], g[5], g[6]);
  });
  MainFrame::SetToolHandler("IDM_SANKOU_GTF_FUKITUKEATU", [kEdit](MainFrame& frame) {
    MLength atu;
    DlgFukitukeAtu(&frame).ShowForm(kEdit, atu);
  });
  MainFrame::SetToolHandler("IDM_SET_SNOW_DEPTH", ShowDialog<DlgSetSnowDepth>());
  // Three keys open the same dialog class and differ only in the number passed to SetBunken: 0, 1
  // or 2. A wrong number here would open the dialog with another key's setting.
  MainFrame::SetToolHandler("IDM_SET_MMT_SDR_ZENTOKUTEI", MomentSendan(0));
  MainFrame::SetToolHandler("IDM_SET_MMT_SDR_FREE_FRAME", MomentSendan(1));
  MainFrame::SetToolHandler("IDM_SET_MMT_SDR_KOUSIKI", MomentSendan(2));
  MainFrame::SetToolHandler("IDM_SET_SOILCRETE", ShowDialog<DlgSetMomentSoilCrete>());
  MainFrame::SetToolHandler("IDM_SET_HIPPARI_TEIGEN", ShowDialog<DlgSetHippariTeigen>());
}

}  // namespace SankouMenu

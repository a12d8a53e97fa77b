#include "app/register_pages.h"

#include "pages/conditions/register_conditions_pages.h"
#include "pages/frame/register_frame_pages.h"
#include "pages/terrain/register_terrain_pages.h"
#include "report/print/report_entries.h"
#include "report/print/scripts/anchor_scripts.h"
#include "report/print/scripts/frame_only_scripts.h"
#include "report/print/scripts/gtframe_scripts.h"
#include "report/print/scripts/rockbolt_scripts.h"
#include "report/sankou/print_sankou_report.h"
#include "report/word/classes/anchor_classes.h"
#include "report/word/classes/frame_only_classes.h"
#include "report/word/classes/gtframe_classes.h"
#include "report/word/classes/rockbolt_classes.h"
#include "report/word/print_word_module.h"
#include "results/register_result_pages.h"

namespace shell {

// Each page library adds its own registration call here (and links into
// tarvo_app).
void RegisterPages() {
  RegisterConditionsPages();
  RegisterFramePages();
  RegisterTerrainPages();
  RegisterResultPages();
  PrintModule::InstallPrintedReport();  // what the result pages print with
  PrintWordModule::InstallWordReport();   // and write their Word reports with
  // Each case's own report in place of its stand-in.
  scripts::InstallFrameOnlyScripts();
  classes::InstallFrameOnlyClasses();
  // The ground-anchor cases' own reports.
  scripts::InstallAnchorScripts();
  classes::InstallAnchorClasses();
  // The rock-bolt cases' own reports.
  scripts::InstallRockboltScripts();
  classes::InstallRockboltClasses();
  // The GT-frame cases' own reports.
  scripts::InstallGTFrameScripts();
  classes::InstallGTFrameClasses();
  // The reference study's report, printed and Word.
  PrintSankouModule::InstallSankouReports();
}

}  // namespace shell

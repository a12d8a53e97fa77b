#include "app/register_pages.h"

#include "pages/conditions/register_conditions_pages.h"
#include "pages/frame/register_frame_pages.h"
#include "pages/terrain/register_terrain_pages.h"
#include "report/report_registration.h"
#include "results/register_result_pages.h"

namespace shell {

// Each page library adds its own registration call here (and links into
// tarvo_app).
void RegisterPages() {
  RegisterConditionsPages();
  RegisterFramePages();
  RegisterTerrainPages();
  RegisterResultPages();
  // What the result pages print and write: the same reports the tools compose.
  report::RegisterReports();
}

}  // namespace shell

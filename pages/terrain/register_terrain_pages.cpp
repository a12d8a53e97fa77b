#include "pages/terrain/register_terrain_pages.h"

#include "pages/terrain/frm_tikei_enko.h"
#include "pages/terrain/frm_tikei_free.h"
#include "pages/terrain/frm_tikei_line.h"
#include "pages/terrain/frm_tikei_ryokuka.h"
#include "shell/pages.h"

void RegisterTerrainPages() {
  shell::RegisterPage<frmTikeiLine>();
  shell::RegisterPage<frmTikeiEnko>();
  shell::RegisterPage<frmTikeiRyokuka>();
  shell::RegisterPage<frmTikeiFree>();
}

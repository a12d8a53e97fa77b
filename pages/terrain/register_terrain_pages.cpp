/*
 * Registers the sixteen terrain page classes with the shell in a single call, one template call
 * for each class. It passes no object and no name, so what the shell needs to know about a page
 * has to come from the class itself.
 */
#include "pages/terrain/register_terrain_pages.h"

#include "pages/terrain/frm_tikei_enko.h"
#include "pages/terrain/frm_tikei_free.h"
#include "pages/terrain/frm_tikei_gt_frame_enko.h"
#include "pages/terrain/frm_tikei_gt_frame_kusabi.h"
#include "pages/terrain/frm_tikei_heiyou_jyobu_syamen.h"
#include "pages/terrain/frm_tikei_jyobu_syamen.h"
#include "pages/terrain/frm_tikei_jyobu_syamen_t.h"
#include "pages/terrain/frm_tikei_kusabi.h"
#include "pages/terrain/frm_tikei_kusabi1.h"
#include "pages/terrain/frm_tikei_kusabi2.h"
#include "pages/terrain/frm_tikei_kusabi_t1.h"
#include "pages/terrain/frm_tikei_kusabi_t2.h"
#include "pages/terrain/frm_tikei_line.h"
#include "pages/terrain/frm_tikei_norikata.h"
#include "pages/terrain/frm_tikei_norikata_t.h"
#include "pages/terrain/frm_tikei_ryokuka.h"
#include "shell/pages.h"

void RegisterTerrainPages() {
  // A new page needs two additions here: its header above, because the template needs the complete
  // class, and a line of its own in this list.
  shell::RegisterPage<frmTikeiLine>();
  shell::RegisterPage<frmTikeiEnko>();
  shell::RegisterPage<frmTikeiRyokuka>();
  shell::RegisterPage<frmTikeiFree>();
  shell::RegisterPage<frmTikeiKusabi>();
  shell::RegisterPage<frmTikeiKusabiT1>();
  shell::RegisterPage<frmTikeiKusabi1>();
  shell::RegisterPage<frmTikeiKusabiT2>();
  shell::RegisterPage<frmTikeiKusabi2>();
  shell::RegisterPage<frmTikeiNorikata>();
  shell::RegisterPage<frmTikeiNorikataT>();
  shell::RegisterPage<frmTikeiJyobuSyamen>();
  shell::RegisterPage<frmTikeiJyobuSyamenT>();
  shell::RegisterPage<frmTikeiHeiyouJyobuSyamen>();
  shell::RegisterPage<frmTikeiGTFrameEnko>();
  shell::RegisterPage<frmTikeiGTFrameKusabi>();
}

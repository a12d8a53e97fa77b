/*
 * Hands the form classes of the design-condition pages to the shell's page registry, one template
 * call per class.
 */
#include "pages/conditions/register_conditions_pages.h"

#include "pages/conditions/frm_anc_bar.h"
#include "pages/conditions/frm_anchor.h"
#include "pages/conditions/frm_antei_keisan.h"
#include "pages/conditions/frm_ganma.h"
#include "pages/conditions/frm_genba.h"
#include "pages/conditions/frm_kajyu.h"
#include "pages/conditions/frm_kentou_jouken.h"
#include "pages/conditions/frm_kyodo.h"
#include "pages/conditions/frm_plate.h"
#include "pages/conditions/frm_rockbolt.h"
#include "pages/conditions/frm_seinou_keisuu.h"
#include "pages/conditions/frm_shiatu.h"
#include "pages/conditions/frm_syousa.h"
#include "pages/conditions/frm_syousa_heiyou.h"
#include "shell/pages.h"

// The class is the only thing passed: no name or number stands here, so whatever the registry
// needs must come from the class itself. A further page therefore needs its include above and a
// line of its own here, and its type must be complete at that point.
void RegisterConditionsPages() {
  shell::RegisterPage<frmGenba>();
  shell::RegisterPage<frmGanma>();
  shell::RegisterPage<frmKyodo>();
  shell::RegisterPage<frmSeinouKeisuu>();
  shell::RegisterPage<frmKentouJouken>();
  shell::RegisterPage<frmRockbolt>();
  shell::RegisterPage<frmAnchor>();
  shell::RegisterPage<frmAncBar>();
  shell::RegisterPage<frmPlate>();
  shell::RegisterPage<frmShiatu>();
  shell::RegisterPage<frmAnteiKeisan>();
  shell::RegisterPage<frmKajyu>();
  shell::RegisterPage<frmSyousa>();
  shell::RegisterPage<frmSyousaHeiyou>();
}

/*
 * Hands each result page type to the shell's page registry, one call per type, so a further result
 * page needs both its include and its own line in this function.
 */
#include "results/register_result_pages.h"

#include "results/frm_gt_frame_kekka.h"
#include "results/frm_kekka.h"
#include "results/frm_kekka_easy_shelf.h"
#include "results/frm_kekka_rt_frame.h"
#include "results/frm_kekka_seinou.h"
#include "results/frm_kekka_soil_crete.h"
#include "results/frm_kentou_kekka.h"
#include "shell/pages.h"

void RegisterResultPages() {
  shell::RegisterPage<frmKekka>();
  shell::RegisterPage<frmKekkaSeinou>();
  shell::RegisterPage<frmKentouKekka>();
  shell::RegisterPage<frmKekkaSoilCrete>();
  shell::RegisterPage<frmKekkaEasyShelf>();
  shell::RegisterPage<frmKekkaRTFrame>();
  shell::RegisterPage<frmGTFrameKekka>();
}

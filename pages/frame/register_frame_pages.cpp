/*
 * Registers the frame page classes with the shell through one template call per class. The class
 * is the only thing passed, so whatever the shell needs to know about a page has to come from the
 * class itself. A page added here needs its include and its own call.
 */
#include "pages/frame/register_frame_pages.h"

#include "pages/frame/frm_gt_frame_haiti.h"
#include "pages/frame/frm_gt_frame_keisuu.h"
#include "pages/frame/frm_gt_frame_waku.h"
#include "pages/frame/frm_haiti.h"
#include "pages/frame/frm_haiti2.h"
#include "pages/frame/frm_haiti3.h"
#include "pages/frame/frm_jouken.h"
#include "pages/frame/frm_noriwaku.h"
#include "pages/frame/frm_noriwaku_daikei.h"
#include "pages/frame/frm_noriwaku_kani.h"
#include "pages/frame/frm_noriwaku_rt_frame.h"
#include "shell/pages.h"

void RegisterFramePages() {
  shell::RegisterPage<frmGTFrameWaku>();
  shell::RegisterPage<frmJouken>();
  shell::RegisterPage<frmNoriwaku>();
  shell::RegisterPage<frmNoriwakuKani>();
  shell::RegisterPage<frmHaiti>();
  shell::RegisterPage<frmHaiti2>();
  shell::RegisterPage<frmHaiti3>();
  shell::RegisterPage<frmNoriwakuRTFrame>();
  shell::RegisterPage<frmNoriwakuDaikei>();
  shell::RegisterPage<frmGTFrameKeisuu>();
  shell::RegisterPage<frmGTFrameHaiti>();
}

#include "pages/frame/register_frame_pages.h"

#include "pages/frame/frm_jouken.h"
#include "pages/frame/frm_noriwaku.h"
#include "shell/pages.h"

void RegisterFramePages() {
  shell::RegisterPage<frmJouken>();
  shell::RegisterPage<frmNoriwaku>();
}

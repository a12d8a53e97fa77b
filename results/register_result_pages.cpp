#include "results/register_result_pages.h"

#include "results/frm_kekka.h"
#include "results/frm_kekka_seinou.h"
#include "results/frm_kentou_kekka.h"
#include "shell/pages.h"

void RegisterResultPages() {
  shell::RegisterPage<frmKekka>();
  shell::RegisterPage<frmKekkaSeinou>();
  shell::RegisterPage<frmKentouKekka>();
}

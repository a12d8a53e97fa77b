#include "pages/conditions/register_conditions_pages.h"

#include "pages/conditions/frm_genba.h"
#include "shell/pages.h"

void RegisterConditionsPages() { shell::RegisterPage<frmGenba>(); }

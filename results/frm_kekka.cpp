#include "results/frm_kekka.h"

#include "results/uctrl_kekka_ouryoku.h"

frmKekka::frmKekka(QWidget* parent)
    : MemberResultPage(kFormName, parent), UCtrlKekkaOuryoku1(Host<UCtrlKekkaOuryoku>("UCtrlKekkaOuryoku1")) {}

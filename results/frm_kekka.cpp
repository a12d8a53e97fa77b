/*
 * Constructs the page base first, then the one control it hosts.
 */
#include "results/frm_kekka.h"

#include "results/uctrl_kekka_ouryoku.h"

frmKekka::frmKekka(QWidget* parent)
    : MemberResultPage(parent), UCtrlKekkaOuryoku1(Host<UCtrlKekkaOuryoku>("UCtrlKekkaOuryoku1")) {}

/*
 * Constructs the page base before Host supplies its single control.
 */
#include "results/frm_kekka_seinou.h"

#include "results/uctrl_kekka_seinou.h"

frmKekkaSeinou::frmKekkaSeinou(QWidget* parent)
    : MemberResultPage(parent), UCtrlKekkaSeinou1(Host<UCtrlKekkaSeinou>("UCtrlKekkaSeinou1")) {}

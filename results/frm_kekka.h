// The allowable-stress result page of a design case: one member-result
// control filling the form.
#pragma once

#include "results/member_result_page.h"
#include "shell/page_contract.h"

class UCtrlKekkaOuryoku;

class frmKekka : public MemberResultPage<shell::IfrmKekka> {
 public:
  explicit frmKekka(QWidget* parent = nullptr);

  UCtrlKekkaOuryoku* UCtrlKekkaOuryoku1;
};

// The limit-state result page of a design case: one member-result
// control filling the form.
#pragma once

#include "results/member_result_page.h"
#include "shell/page_contract.h"

class UCtrlKekkaSeinou;

class frmKekkaSeinou : public MemberResultPage<shell::IfrmKekkaSeinou> {
 public:
  explicit frmKekkaSeinou(QWidget* parent = nullptr);

  UCtrlKekkaSeinou* UCtrlKekkaSeinou1;
};

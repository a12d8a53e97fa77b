// The limit-state result page of a design case: one member-result
// control filling the form.
#pragma once

#include "results/member_result_page.h"
#include "shell/page_contract.h"

class UCtrlKekkaSeinou;

class frmKekkaSeinou : public MemberResultPage, public shell::IfrmKekkaSeinou {
 public:
  explicit frmKekkaSeinou(QWidget* parent = nullptr);

  void SetData(CDataKekka& DataKekka, CDataNoriwaku& DataNoriwaku, CDataStarrap& DataStarrap,
               CDataMmtSdr& DataMmtSdr, CDataSeinouKeisuu& DataSeinouKeisuu, CDataKyodo& DataKyodo) override {
    Fill(DataKekka, DataNoriwaku, DataStarrap, DataMmtSdr, DataSeinouKeisuu, DataKyodo);
  }
  void GetData(CDataKekka& DataKekka) override { Take(DataKekka); }

  UCtrlKekkaSeinou* UCtrlKekkaSeinou1;
};

// The allowable-stress result page of a design case: one member-result
// control filling the form.
#pragma once

#include "results/member_result_page.h"
#include "shell/page_contract.h"

class UCtrlKekkaOuryoku;

class frmKekka : public MemberResultPage, public shell::IfrmKekka {
 public:
  explicit frmKekka(QWidget* parent = nullptr);

  void SetData(CDataKekka& DataKekka, CDataNoriwaku& DataNoriwaku, CDataStarrap& DataStarrap,
               CDataMmtSdr& DataMmtSdr, CDataSeinouKeisuu& DataSeinouKeisuu, CDataKyodo& DataKyodo) override {
    Fill(DataKekka, DataNoriwaku, DataStarrap, DataMmtSdr, DataSeinouKeisuu, DataKyodo);
  }
  void GetData(CDataKekka& DataKekka) override { Take(DataKekka); }

  UCtrlKekkaOuryoku* UCtrlKekkaOuryoku1;
};

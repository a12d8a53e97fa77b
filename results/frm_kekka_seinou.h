// The limit-state result page of a design case: one member-result
// control filling the form.
#pragma once

#include <QWidget>

#include "shell/page_contract.h"

class UCtrlKekkaSeinou;

class frmKekkaSeinou : public QWidget, public shell::IfrmKekkaSeinou {
 public:
  explicit frmKekkaSeinou(QWidget* parent = nullptr);

  // Hands the case's own objects to the control (no copies) and fills it.
  void SetData(CDataKekka& DataKekka, CDataNoriwaku& DataNoriwaku, CDataStarrap& DataStarrap,
               CDataMmtSdr& DataMmtSdr, CDataSeinouKeisuu& DataSeinouKeisuu, CDataKyodo& DataKyodo) override;
  // The control's result object into DataKekka (normally the same object).
  void GetData(CDataKekka& DataKekka) override;

  UCtrlKekkaSeinou* UCtrlKekkaSeinou1;
};

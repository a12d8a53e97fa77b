#include "results/frm_kekka_seinou.h"

#include <QVBoxLayout>

#include "core/data/data_kekka.h"
#include "results/uctrl_kekka_seinou.h"

frmKekkaSeinou::frmKekkaSeinou(QWidget* parent) : QWidget(parent) {
  setObjectName(kFormName);
  setWindowTitle("計算結果");
  UCtrlKekkaSeinou1 = new UCtrlKekkaSeinou(this);
  UCtrlKekkaSeinou1->setObjectName("UCtrlKekkaSeinou1");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(UCtrlKekkaSeinou1);
}

void frmKekkaSeinou::SetData(CDataKekka& DataKekka, CDataNoriwaku& DataNoriwaku, CDataStarrap& DataStarrap,
                       CDataMmtSdr& DataMmtSdr, CDataSeinouKeisuu& DataSeinouKeisuu, CDataKyodo& DataKyodo) {
  UCtrlKekkaSeinou& c = *UCtrlKekkaSeinou1;
  c.DataKekka = &DataKekka;
  c.DataNoriwaku = &DataNoriwaku;
  c.DataStarrap = &DataStarrap;
  c.DataMmtSdr = &DataMmtSdr;
  c.DataSeinouKeisuu = &DataSeinouKeisuu;
  c.DataKyodo = &DataKyodo;
  c.myHandle = this;  // its window owns the wait window
  c.IsCmdSyousa = true;
  c.ShowForm();
}

void frmKekkaSeinou::GetData(CDataKekka& DataKekka) { UCtrlKekkaSeinou1->CopyResultsTo(DataKekka); }

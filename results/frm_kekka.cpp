#include "results/frm_kekka.h"

#include <QVBoxLayout>

#include "core/data/data_kekka.h"
#include "results/uctrl_kekka_ouryoku.h"

frmKekka::frmKekka(QWidget* parent) : QWidget(parent) {
  setObjectName(kFormName);
  setWindowTitle("計算結果");
  UCtrlKekkaOuryoku1 = new UCtrlKekkaOuryoku(this);
  UCtrlKekkaOuryoku1->setObjectName("UCtrlKekkaOuryoku1");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(UCtrlKekkaOuryoku1);
}

void frmKekka::SetData(CDataKekka& DataKekka, CDataNoriwaku& DataNoriwaku, CDataStarrap& DataStarrap,
                       CDataMmtSdr& DataMmtSdr, CDataSeinouKeisuu& DataSeinouKeisuu, CDataKyodo& DataKyodo) {
  UCtrlKekkaOuryoku& c = *UCtrlKekkaOuryoku1;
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

void frmKekka::GetData(CDataKekka& DataKekka) { UCtrlKekkaOuryoku1->CopyResultsTo(DataKekka); }

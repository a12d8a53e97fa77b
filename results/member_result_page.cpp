/*
 * A window whose margin-free layout holds one result control. Place adds the control and remembers
 * it, Fill passes it the case's objects and has it draw, and Take copies its results out. Fill and
 * Take use control_ untested, so Host must have run before either.
 */
#include "results/member_result_page.h"

#include <QVBoxLayout>

#include "core/data/data_kekka.h"
#include "results/uctrl_kekka_base.h"

MemberResultHost::MemberResultHost(const char* formName, QWidget* parent) : QWidget(parent) {
  setObjectName(formName);
  setWindowTitle("計算結果");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
}

void MemberResultHost::Place(UCtrlKekkaBase& control, const char* name) {
  control.setObjectName(name);
  layout()->addWidget(&control);
  control_ = &control;
}

void MemberResultHost::Fill(CDataKekka& DataKekka, CDataNoriwaku& DataNoriwaku, CDataStarrap& DataStarrap,
                            CDataMmtSdr& DataMmtSdr, CDataSeinouKeisuu& DataSeinouKeisuu, CDataKyodo& DataKyodo) {
  UCtrlKekkaBase& c = *control_;
  c.DataKekka = &DataKekka;
  c.DataNoriwaku = &DataNoriwaku;
  c.DataStarrap = &DataStarrap;
  c.DataMmtSdr = &DataMmtSdr;
  c.DataSeinouKeisuu = &DataSeinouKeisuu;
  c.DataKyodo = &DataKyodo;
  c.myHandle = this;  // its window owns the wait window
  c.IsCmdSyousa = true;
  // Comes last because it reads the pointers and IsCmdSyousa set above.
  c.ShowForm();
}

void MemberResultHost::Take(CDataKekka& DataKekka) const { control_->CopyResultsTo(DataKekka); }

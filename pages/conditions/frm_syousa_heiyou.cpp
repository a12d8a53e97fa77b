/*
 * Runs the verified-section page of the combined cases on the shared page base. SetData copies the
 * data sets in and fills the page, and Cal_MomentSendan derives the member forces from the copies
 * and shows their maxima.
 */
#include "pages/conditions/frm_syousa_heiyou.h"

#include "core/shared_state.h"
#include "platform/ui/picture_box.h"
#include "shell/page_helpers.h"

frmSyousaHeiyou::frmSyousaHeiyou(QWidget* parent) : SyousaPage(kFormName, QString(), parent) {
  setWindowTitle("応力度の照査条件");
  PicSyousaiti->SetImageListPicture("frmSyousaHeiyou/PicSyousaiti", 1);
}

void frmSyousaHeiyou::SetData(CDataSyousa& syousa, CDataNoriwaku& noriwaku, CDataHaiti& haiti, CDataKajyu& kajyu,
                              CDataMmtSdr& mmtSdr) {
  DataSyousa.Copy(syousa);
  DataNoriwaku.Copy(noriwaku);
  DataHaiti.Copy(haiti);
  DataKajyu.Copy(kajyu);
  DataMmtSdr.Copy(mmtSdr);
  FillShared();
  FillGrid();
  SetImMmaxSmax();
}

void frmSyousaHeiyou::GetData(CDataSyousa& syousa, CDataMmtSdr& mmtSdr) {
  page::Commit(syousa, DataSyousa);
  mmtSdr.Copy(DataMmtSdr);
}

int16_t frmSyousaHeiyou::CheckData() { return RecheckX() ? -1 : 0; }

void frmSyousaHeiyou::Cal_MomentSendan() {
  // The loads are used as SetData received them; GetData therefore returns only the section data
  // and the forces.
  DataMmtSdr.Cal_MmtSdrHeiyou(DataNoriwaku, DataHaiti, DataKajyu, DataSyousa);
  SetImMmaxSmax();
}

#include "results/kekka_kani_page.h"

void KekkaKaniPage::Keep(CDataTikei& DataTikei, CDataKekkaKaniFukituke& KekkaKaniFukituke,
                         CDataNoriwaku& DataNoriwaku, CDataKajyu& DataKajyu, CDataMmtSdr& DataMmtSdr,
                         CDataYokusi* DataYokusi) {
  tikei_ = &DataTikei;
  kani_ = &KekkaKaniFukituke;
  noriwaku_ = &DataNoriwaku;
  kajyu_ = &DataKajyu;
  mmtSdr_ = &DataMmtSdr;
  yokusi_ = DataYokusi;
  Fill();
}

bool KekkaKaniPage::HasData() const { return tikei_ && kani_ && noriwaku_ && kajyu_ && mmtSdr_; }

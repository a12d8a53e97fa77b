// What the soil-crete and easy-shelf result pages share: the case's own
// objects they read (no copies), kept by SetData before the page is filled.
#pragma once

#include "results/kekka_catalogue_page.h"

class CDataKajyu;
class CDataKekkaKaniFukituke;
class CDataMmtSdr;
class CDataNoriwaku;
class CDataTikei;
class CDataYokusi;

class KekkaKaniPage : public KekkaCataloguePage {
 protected:
  using KekkaCataloguePage::KekkaCataloguePage;

  // Keeps the objects and fills the page.
  void Keep(CDataTikei& DataTikei, CDataKekkaKaniFukituke& KekkaKaniFukituke, CDataNoriwaku& DataNoriwaku,
            CDataKajyu& DataKajyu, CDataMmtSdr& DataMmtSdr, CDataYokusi* DataYokusi);
  bool HasData() const override;

  CDataTikei* tikei_ = nullptr;
  CDataKekkaKaniFukituke* kani_ = nullptr;
  CDataNoriwaku* noriwaku_ = nullptr;
  CDataKajyu* kajyu_ = nullptr;
  CDataMmtSdr* mmtSdr_ = nullptr;
  CDataYokusi* yokusi_ = nullptr;  // the combined cases only
};

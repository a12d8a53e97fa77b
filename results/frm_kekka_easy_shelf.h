// The result page of the easy-shelf frames: the conditions and the
// catalogue moment of the frame against the vertical members' maximum
// moment.
#pragma once

#include "results/kekka_catalogue_page.h"
#include "shell/page_contract.h"

class CDataKajyu;
class CDataKekkaKaniFukituke;
class CDataMmtSdr;
class CDataNoriwaku;
class CDataYokusi;

class frmKekkaEasyShelf : public KekkaCataloguePage, public shell::IfrmKekkaEasyShelf {
 public:
  explicit frmKekkaEasyShelf(QWidget* parent = nullptr);

  // Keeps the case's own objects (no copies) and fills the page.
  void SetData(CDataTikei& DataTikei, CDataKekkaKaniFukituke& KekkaKaniFukituke, CDataNoriwaku& DataNoriwaku,
               CDataKajyu& DataKajyu, CDataMmtSdr& DataMmtSdr, CDataYokusi* DataYokusi) override;

 protected:
  bool HasData() const override;
  void SetSpreadJyouken() override;
  void SetSpreadKekka() override;
  bool IsPrintReady() const override;

 private:
  CDataTikei* tikei_ = nullptr;
  CDataKekkaKaniFukituke* kani_ = nullptr;
  CDataNoriwaku* noriwaku_ = nullptr;
  CDataKajyu* kajyu_ = nullptr;
  CDataMmtSdr* mmtSdr_ = nullptr;
  CDataYokusi* yokusi_ = nullptr;
};
